/*
 * Drives the voucher form through the main window with keys, clicks and direct calls, and checks
 * the messages, the form's fields and what reaches the books. The fixture puts the books of
 * WithFisBooks under the main window's tests, so a test can save a voucher in code and then open
 * it from the window. Results are compared as joined text, which shows a whole row or set of
 * totals at once.
 */
#include "MainWindowTest.h"
#include "vouchers/FisBooks.h"
#include "vouchers/uFisKayit.h"

namespace {

using Vouchers = WithFisBooks<MainWindowTest>;

TEST_F(Vouchers, ACashSaleNeedsNoMouse)
{
    user.press("Shift+1");
    user.type("8691\n8693\n");
    user.press("Shift+F1");
    user.press("F2");
    user.press("F2");
    EXPECT_EQ(user.message(), "Carisiz işlemlerde TAHSİLAT veya ÖDEME kaydı yapılmalıdır ve Kalan sıfır olmalıdır...");
    user.press("Down");
    user.press("Up");
    user.press("Shift+F3");
    user.press("F2");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Kaydedildi...");
    EXPECT_EQ(row("SELECT FISTIPIID, CARIID, FISDURUMID, FISTUTAR, KAZANCTUTAR FROM TBLFIS"),
              "62|null|2|25100,5|1150,5");
    // Cash and bank together must carry the voucher's total: 4100,5 + 21000 = 25100,5, the
    // FISTUTAR read above.
    EXPECT_EQ(totals(), "kasa 15|4100,5|0  bank 15|21000|0  gram 2|0|10  adet 7|0|1  adet 15|25100,5|0");
    user.screenshot(shown<TfrmFisKayit>(), "cash-sale");
}

TEST_F(Vouchers, OpenFromAStatementLineAndFromTheRecycleBin)
{
    const int id = save(twoLines(FisTipi::Alis));
    // Kept from before the deletion, because the restored voucher must bring back exactly these
    // totals.
    const QString posted = totals();
    frmMain.openMovement(&frmMain, ledgers::kasa, 1, Mode::Delete);
    user.click(shown<TfrmFisKayit>(), "barKayitSil");
    EXPECT_EQ(totals(), "");
    frmMain.openVoucher(&frmMain, id, Mode::Restore);
    user.click(shown<TfrmFisKayit>(), "barGeriYukle");
    EXPECT_EQ(user.messages().size(), 2);
    EXPECT_EQ(totals(), posted);
}

TEST_F(Vouchers, OpenOnTheAccountThatTheListShows)
{
    const struct {
        const char* item;
        const char* caption;
        const char* account;
    } cases[] = {
        {"barYNakitAlisFisKyt", "YENİ NAKİT ALIŞ FİŞ KAYIT", ""},
        {"barYSatisFisKyt", "YENİ SATIŞ FİŞ KAYIT", "AYŞE YILMAZ"},
        {"barYAlisFisKyt", "YENİ ALIŞ FİŞ KAYIT", "AYŞE YILMAZ"},
        {"barYEmanetCikisKyt", "YENİ EMANET ÇIKIŞ FİŞ KAYIT", "AYŞE YILMAZ"},
        {"barYEmanetCikisIadeKyt", "YENİ EMANET ÇIKIŞ İADE FİŞ KAYIT", "AYŞE YILMAZ"},
        {"barYEmanetGirisKyt", "YENİ EMANET GİRİŞ FİŞ KAYIT", "AYŞE YILMAZ"},
        {"barYEmanetGirisIadeKyt", "YENİ EMANET GİRİŞ İADE FİŞ KAYIT", "AYŞE YILMAZ"},
    };
    user.click(&frmMain, "barCariList");
    // The account list is open before the first click, yet the cash purchase must still come up
    // without an account.
    for (const auto& [item, caption, account] : cases) {
        user.click(&frmMain, item);
        auto* form = shown<TfrmFisKayit>();
        EXPECT_EQ(form->windowTitle(), caption);
        EXPECT_EQ(child<LookupEdit>(form, "txtSecilenCari")->text(), account);
        user.click(form, "barKapat");
    }
}

} // namespace
