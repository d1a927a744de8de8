#pragma once

#include "Results.h"
#include "shell/uMain.h"
#include "support/GeneratedBook.h"
#include "support/User.h"

struct Book {
    const char* name;
    BookSize size;
    Results::Role role;

    QString file() const { return name + QString(".FDB"); }
};
inline constexpr Book smallBook{"HAFTA", oneWeek, Results::Yardstick};
inline constexpr Book largeBook{"ONYIL", tenYears, Results::Figure};

/// The program from its start: a new main window, logged in through the login form on a new connection, which has no
/// page cached and no statement prepared.
class Station {
public:
    Station(const Book& book, Results& results);
    ~Station();

    /// A sample that counts as the figure or as its yardstick, depending on the book.
    void record(const QString& name, const Limit& limit, double sample);
    /// Throws when a message box has come up: what was timed has failed.
    void requireNoMessage();

    /// Opens a list, or brings it to the front, and returns it.
    QWidget* openList(const QString& menuItem);
    void close(QWidget* form);

    const Book& book;
    Results& results;
    User user;
    double loginTime = 0;
    std::unique_ptr<TfrmMain> frmMain;
};

/// Of a form or page; or the grid itself.
QList<Grid*> visibleGrids(QWidget* widget);
/// The window that was shown last and is still open.
QWidget* frontWindow();
/// Brings the page with this name to the front.
void showPage(QWidget* form, const QString& name);
void trigger(QWidget* form, const QString& command);
