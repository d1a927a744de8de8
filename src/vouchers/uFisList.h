#pragma once

#include "ui/PagedListForm.h"

class TfrmFisList : public PagedListForm {
    Q_OBJECT
public:
    TfrmFisList();

private:
    /// The two dates above a grid, and the row that holds them with their buttons.
    struct Range {
        DateEdit* first;
        DateEdit* last;
        QLayout* row;

        void startWithLastWeek() const;
    };

    void addNewCommands();
    void addDayPage();
    void addRangePage();
    void addLinesPage();
    /// `prefix` begins the names of the editors, `suffix` ends those of the buttons that move them.
    Range makeRange(const QString& prefix, const QString& suffix, const QString& listName, const QString& listCaption);
    void openCurrent(Mode mode);

    Grid* grFisGunluk = new Grid("grFisGunluk");
    Grid* grFisTumu = new Grid("grFisTumu");
    Grid* grFisHrkt = new Grid("grFisHrkt");
    Grid* grFisAcilis = new Grid("grFisAcilis");
    /// "Günlük Fişler" stays on the day on which it came to the front.
    QDate day_;
};
