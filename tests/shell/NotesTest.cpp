/*
 * Follows one note from the empty list through adding, changing and closing to its deletion,
 * checking the form, the list and the stored row after each step. Each part builds on the row the
 * part before left behind.
 */
#include "MainWindowTest.h"
#include "shell/notes/uNotKayit.h"

namespace {

using Notes = MainWindowTest;

TEST_F(Notes, AreAddedClosedAndDeletedThroughTheList)
{
    addCari("AYŞE YILDIZ");
    user.click(&frmMain, "barNotlar");
    auto* grid = child<Grid>(&frmMain, "grNotlar");
    user.press("Del");
    EXPECT_FALSE(findShown<TfrmNotKayit>());

    user.press("F2");
    auto* form = shown<TfrmNotKayit>();
    // The same key opens the form from the list and saves within the form, where the empty note is
    // refused.
    user.press("F2");
    EXPECT_EQ(user.message(), "BAŞLANGIÇ NOT Bilgisini Belirtiniz...");
    user.fill(form, "txtBaslamaTarih", "5.3.2026\n0930");
    user.click(form, "btnCariSec");
    user.type("ayşe\n");
    user.type("Yüzük 14 numaraya küçültülecek");
    user.fill(form, "txtVadeTarih", "9.3.2026");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Kaydedildi...");
    EXPECT_EQ(row("SELECT UNVANSIRKET, BASNOTU, SONUCTARIH, VADESI FROM TBLNOTLAR"),
              "AYŞE YILDIZ|Yüzük 14 numaraya küçültülecek|null|09.03.2026");
    EXPECT_EQ(columnTexts(grid, "BASTARIHSAAT"), QStringList{"05.03.2026 09:30:00"});
    user.screenshot(form, "note");
    user.screenshot(&frmMain, "notes");

    // Four zeros clear the time, which is stored as null; the joined date and time in the list is
    // then empty.
    user.fill(form, "txtBaslamaSaat", "0000");
    user.fill(form, "txtSonucNotu", "Teslim edildi");
    user.click(form, "chkAktifPasif");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Güncellendi...");
    // Reaching back one day keeps the check valid when midnight passes during the test.
    EXPECT_EQ(count("TBLNOTLAR WHERE BASSAAT IS NULL AND SONUCTARIH >= CURRENT_DATE - 1"), 1);
    EXPECT_EQ(grid->rowCount(), 0);
    form->close();

    child<QTabBar>(&frmMain, "cxTabControl1")->setCurrentIndex(1);
    EXPECT_EQ(columnTexts(grid, "BASTARIHSAAT"), QStringList{""});
    user.press("Del");
    form = shown<TfrmNotKayit>();
    EXPECT_EQ(form->windowTitle(), "NOT KAYIT - SİL");
    EXPECT_EQ(child<MemoEdit>(form, "txtSonucNotu")->value(), "Teslim edildi");
    user.click(form, "barKayitSil");
    EXPECT_EQ(user.message(), "KAYIT SİLİNECEKTİR. SİLİNSİN Mİ?");
    EXPECT_EQ(grid->rowCount(), 0);
}

} // namespace
