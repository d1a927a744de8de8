#pragma once

#include "shell/daily/GunlukRapor.h"
#include "ui/ListForm.h"
#include "ui/Pages.h"

#include <QTimer>

/// Everything that happened in a range of days: the voucher lines and their totals above, the movements below.
class TfrmGunlukRapor : public ListForm {
    Q_OBJECT
public:
    TfrmGunlukRapor();

    void barYenileClick() override;

private:
    /// Two lists share the screen, so the room of the navigator goes to the rows.
    static constexpr int listFeatures = Grid::List & ~Grid::Navigator;

    Grid* activeGrid() const override { return grGunFisHrkt; }
    void addDateCommands();
    void addPages();

    DayRange days() const { return {barBaslamaTarih->value(), barBitisTarih->value()}; }
    bool hasRange() const { return days().first.isValid() && days().last.isValid(); }
    bool endsBeforeToday() const;
    void showRange(DayRange range);
    void moveRange(int startBy, int endBy);
    void barListeleClick();
    void readTotalsIfShown();
    void barYazdirClick();

    DateEdit* barBaslamaTarih = new DateEdit("barBaslamaTarih");
    DateEdit* barBitisTarih = new DateEdit("barBitisTarih");
    Pages* pcFisHrktToplam = new Pages("pcFisHrktToplam");
    Pages* pcCKHHareket = new Pages("pcCKHHareket");
    Grid* grGunFisHrkt = new Grid("grGunFisHrkt", listFeatures);
    Grid* grGunFisTopG = new Grid("grGunFisTopG", Grid::Sorting);
    Grid* grGunFisTopC = new Grid("grGunFisTopC", Grid::Sorting);
    /// The totals that have yet to be shown. They are summed only while their page is in front.
    std::optional<GunFisTop> totalsDue_;
    QTimer summing_;
};
