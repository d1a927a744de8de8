/*
 * Starts the program on one book, logs in, and offers the helpers with which the measures find and
 * operate its windows. The constructor leaves a main window ready for use and the login time
 * stored. Samples pass through record, which first makes sure that no message box has reported a
 * failure and then files them under the book's role.
 */
#include "Station.h"

#include "Stopwatch.h"
#include "platform/IniFile.h"
#include "shell/SidePanel.h"
#include "shell/login/uGiris.h"

Station::Station(const Book& book, Results& results) : book(book), results(results)
{
    // Book and user are saved before the main window exists, so the login form finds them.
    IniFile::named("DatabaseBaglan.ini").set("DatabaseAdi", "Adi", book.name).save();
    IniFile::named("SonKullanici.ini").set("Kullanici", "Adi", 1).save();
    const auto logIn = [this] {
        frmMain = std::make_unique<TfrmMain>();
        frmMain->start();
        user.click(shown<TfrmGiris>(), "btnGiris");
    };
    // The generated books keep Admin without a password, and the question to set one is declined.
    user.answerNo();
    loginTime = timeUntilPainted(logIn, [this] { return frmMain->centralWidget(); });
    user.settle();
    // Exactly this one message is expected; none, another or a second one stops the run.
    if (const QStringList messages = user.messages();
        messages.size() != 1 || !messages.front().startsWith("Bu kullanıcının şifresi yok"))
        throw Error("The program says: " + messages.join(" / "));
}

Station::~Station()
{
    // The window goes first, while the connection it uses is still open.
    frmMain.reset();
    DM->db.close();
}

void Station::record(const QString& name, const Limit& limit, double sample)
{
    requireNoMessage();
    results.add(name, limit, book.role, sample);
}

void Station::requireNoMessage()
{
    if (const QString message = user.message(); !message.isEmpty())
        throw Error("The program says: " + message);
}

QWidget* Station::openList(const QString& menuItem)
{
    frmMain->runMenuItem(menuItem);
    // An open side panel is returned whichever item was run, so it must be closed before another
    // list is opened.
    if (auto* panel = frmMain->findChild<SidePanel*>())
        return panel;
    return static_cast<Desk*>(frmMain->centralWidget())->currentWidget();
}

void Station::close(QWidget* form)
{
    // The panel's menu item is a toggle and closes it here.
    if (qobject_cast<SidePanel*>(form))
        frmMain->runMenuItem("barSagPanoAcKapa");
    else
        form->close();
    user.settle();
}

QList<Grid*> visibleGrids(QWidget* widget)
{
    if (auto* grid = qobject_cast<Grid*>(widget))
        return {grid};
    QList<Grid*> grids = widget->findChildren<Grid*>();
    // Drops grids on hidden pages and those in separate windows that are merely children of this
    // one.
    grids.removeIf(
        [widget](const Grid* grid) { return !grid->isVisibleTo(widget) || grid->window() != widget->window(); });
    return grids;
}

QWidget* frontWindow()
{
    QWidget* front = &dynamic_cast<TfrmMain&>(Windows::instance());
    // Later matches replace earlier ones; with no other window open, the main window remains.
    for (Form* form : front->findChildren<Form*>()) {
        if (form->isWindow() && form->isVisible())
            front = form;
    }
    return front;
}

void showPage(QWidget* form, const QString& name)
{
    auto* page = child<QWidget>(form, name);
    // QTabWidget keeps its pages in an inner stack, so the tab widget is the page's grandparent.
    // The name must belong to such a page, as the cast is not checked.
    static_cast<QTabWidget*>(page->parent()->parent())->setCurrentWidget(page);
}

void trigger(QWidget* form, const QString& command)
{
    child<QAction>(form, command)->trigger();
}
