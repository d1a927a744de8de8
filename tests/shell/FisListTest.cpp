/*
 * Checks which vouchers the main window lists for today, for a range of dates, line by line and as
 * openings, and which form each list opens. The fixture stores vouchers whose codes tell their
 * case, then opens the lists with a key, so the rows exist before anything is loaded. The tests
 * compare the codes in the order shown, which pins down the sorting as well as the filter.
 */
#include "VoucherRowsTest.h"
#include "vouchers/uFisKayit.h"
#include "vouchers/uFisList.h"

namespace {

struct FisList : VoucherRowsTest {
    FisList()
    {
        // The third argument counts days back from today, so -1 is tomorrow. At 30 days this one
        // can be listed under today only because it is on hold.
        addFis("held", FisTipi::Satis, 30, "10:00", {{"FISDURUMID", FisDurum::Beklemede}});
        addFis("eight", FisTipi::Alis, 8, "00:00");
        // This voucher and "late" lie at the two ends of the same day, which is the first of the
        // default range: the time of day must not push either out.
        addFis("midnight", FisTipi::Alis, 7, "00:00", {}, ceyrek);
        addFis("late", FisTipi::Alis, 7, "23:59:59.500");
        addFis("noon", FisTipi::NakitSatis, 0, "12:00", {{"FISTUTAR", 1000.5_d}, {"KAZANCTUTAR", 40}});
        addFis("morning", FisTipi::Satis, 0, "09:00", {{"FISTUTAR", 200}, {"CARIID", addCari("AYŞE")}}, ceyrek);
        addFis("binned", FisTipi::Satis, 0, "13:00", binned, binned);
        addFis("opening", FisTipi::StokAcilis, 0, "08:00");
        addFis("tomorrow", FisTipi::Satis, -1, "00:00");
        user.press("Ctrl+6");
    }
};

TEST_F(FisList, TodayHasTheLiveVouchersOfTheDayAndAllOnHold)
{
    EXPECT_EQ(codes("grFisGunluk"), "noon morning held");
    // 1000.5 + 200; the voucher on hold was given no amount.
    EXPECT_EQ(grid("grFisGunluk")->total("FISTUTAR"), 1200.5_d);
    EXPECT_EQ(columnTexts(grid("grFisGunluk"), "FISDURUM"), QStringList({"Açık", "Açık", "Beklemede"}));

    addFis("new", FisTipi::Alis, 0, "15:00");
    emit dm.changed(Changed::Fis);
    EXPECT_EQ(codes("grFisGunluk"), "new noon morning held");
    // The new voucher is inserted above, yet the current row stays on the same voucher instead of
    // the same position.
    EXPECT_EQ(grid("grFisGunluk")->current().value()["KOD"], "noon");

    user.fill(&frmMain, "barKayitBul", "ayşe");
    EXPECT_EQ(codes("grFisGunluk"), "morning");
    showPage("pcFis", "tsFisAcilis");
    // The search does not hide the opening, and it is still in force on returning to today's page.
    EXPECT_EQ(codes("grFisAcilis"), "opening");
    showPage("pcFis", "tsFisGunluk");
    EXPECT_EQ(codes("grFisGunluk"), "morning");
}

TEST_F(FisList, TheRangeStartsWithLastWeekAndFollowsItsButtons)
{
    showPage("pcFis", "tsFisTumu");
    EXPECT_EQ(codes("grFisTumu"), "late midnight noon morning");
    // Each button starts from the range the previous one left. One day back reaches "eight", today
    // narrows the range, one day on adds "tomorrow", and a week back from today includes the
    // seventh day but not the eighth.
    const std::pair<const char*, const char*> steps[] = {
        {"btnOncekiT", "eight late midnight noon morning"},
        {"btnBugun", "noon morning"},
        {"btnSonrakiT", "noon morning tomorrow"},
        {"btnOncekiTT", "late midnight noon morning tomorrow"},
    };
    for (const auto& [button, listed] : steps) {
        user.click(&frmMain, button);
        EXPECT_EQ(codes("grFisTumu"), listed) << button;
    }
    user.fill(&frmMain, "txtFBitisTarih", "");
    user.click(&frmMain, "btnFisListele");
    // Without an end date nothing is listed, rather than everything.
    EXPECT_EQ(codes("grFisTumu"), "");
}

TEST_F(FisList, TheLinesKeepTheirProductGroupWhenTheDatesChange)
{
    showPage("pcFis", "tsFisHrkt");
    EXPECT_EQ(codes("grFisHrkt"), "late midnight noon morning");
    user.click(&frmMain, "chkHesapFilterFH");
    // With the filter on but no group chosen yet, no line matches; Down then chooses a group.
    EXPECT_EQ(codes("grFisHrkt"), "");
    user.press("Down");
    EXPECT_EQ(codes("grFisHrkt"), "late noon");
    user.click(&frmMain, "btnOncekiTf");
    // The earlier day adds "eight", while "midnight" and "morning" stay filtered out.
    EXPECT_EQ(codes("grFisHrkt"), "eight late noon");
    user.click(&frmMain, "chkHesapFilterFH");
    EXPECT_EQ(codes("grFisHrkt"), "eight late midnight noon morning");
    user.click(&frmMain, "barSil");
    // Deleting is not offered for a single line: no form has opened over the main window.
    EXPECT_EQ(QApplication::activeWindow(), &frmMain);
}

TEST_F(FisList, OpensVouchersAndOpeningsInTheirOwnForms)
{
    const auto openedBy = [&](const char* command) {
        user.click(&frmMain, command);
        QWidget* form = QApplication::activeWindow();
        const QString opened = form->windowTitle() + u' ' + child<QLineEdit>(form, "txtFisKod")->text();
        form->close();
        return opened;
    };
    // A line and its voucher must not be taken for each other.
    execute("UPDATE TBLFISHRKT SET ID = ID + 100");
    EXPECT_EQ(openedBy("barDuzenle"), "FİŞ KAYIT - DÜZENLE noon");
    showPage("pcFis", "tsFisTumu");
    EXPECT_EQ(openedBy("barSil"), "FİŞ KAYIT - SİL late");
    showPage("pcFis", "tsFisAcilis");
    EXPECT_EQ(openedBy("barSil"), "STOK AÇILIŞ KAYIT - SİL opening");

    user.click(&frmMain, "barYeniEmanetGiris");
    EXPECT_EQ(child<QLineEdit>(shown<TfrmFisKayit>(), "txtIslemTipi")->text(), "Cari Emanet Giriş");
}

TEST_F(FisList, AConsignmentShowsItsLabourOnlyWhenOpenedFromTheRange)
{
    addFis("consignment", FisTipi::EmanetCikis, 0, "18:00");
    for (const QString page : {"Tumu", "Gunluk"}) {
        showPage("pcFis", "tsFis" + page);
        // The codes are in display order, so the position of a code is its row.
        grid("grFis" + page)->setCurrentRow(int(codes("grFis" + page).split(u' ').indexOf("consignment")));
        user.click(&frmMain, "barDuzenle");
        auto* form = shown<TfrmFisKayit>();
        EXPECT_EQ(child<Grid>(form, "grFisHrkt")->isColumnVisible("ISCILIK"), page == "Tumu");
        user.click(form, "barKapat");
    }
}

} // namespace
