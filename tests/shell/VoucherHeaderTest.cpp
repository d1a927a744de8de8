// A voucher's header follows its live rows after every command on a single line or payment row, whether or not the
// window is saved afterwards.

#include "MainWindowTest.h"
#include "operations/bin/uSilinenKayitlar.h"
#include "support/Reports.h"
#include "vouchers/FisBooks.h"
#include "vouchers/uFisKayit.h"

#include <gmock/gmock.h>

namespace {

using enum FisTipi;
using testing::HasSubstr;

// Vouchers are set up with save() and then changed through the windows, while header() reads the
// stored row, so a total that is right only on screen does not pass.
struct VoucherHeader : WithFisBooks<MainWindowTest> {
    TfrmFisKayit* edit(int id)
    {
        frmMain.openVoucher(&frmMain, id, Mode::Edit);
        user.settle();
        return shown<TfrmFisKayit>();
    }

    // The key goes to whatever has the focus, so the grid is focused before its "Sil" cell is
    // chosen. `row` counts from 0. On a payment waiting for its replacement, a second call takes
    // the removal back.
    void remove(TfrmFisKayit* form, const char* grid, int row)
    {
        auto* rows = child<Grid>(form, grid);
        rows->setFocus();
        rows->setCurrentRow(row);
        rows->setCurrentField("Sil");
        user.press("Space");
    }

    /// Opens the row of a page of the recycle bin in the voucher form, and gives the form's command.
    void fromBin(const char* page, int row, const char* binCommand, const char* formCommand)
    {
        user.click(openFromBin(page, row, binCommand), formCommand);
    }

    // Stops before the form's own command, so that a test can look at the opened form first;
    // fromBin() goes on to press it.
    TfrmFisKayit* openFromBin(const char* page, int row, const char* binCommand)
    {
        user.click(&frmMain, "barSilinenKayitlar");
        auto* bin = shown<TfrmSilinenKayitlar>();
        child<Pages>(bin, "pcSilinenKayitlar")->setCurrentWidget(child<QWidget>(bin, page));
        user.settle();
        // The bin has a grid on more than one page, and only the one on the page just brought
        // forward may move. Visibility is right only after the settle() above.
        for (Grid* grid : bin->findChildren<Grid*>()) {
            if (grid->isVisible())
                grid->setCurrentRow(row);
        }
        user.click(bin, binCommand);
        user.screenshot(shown<TfrmFisKayit>(), QString("bin-entry-") + page + binCommand);
        return shown<TfrmFisKayit>();
    }

    /// What the window shows of its payments: rows in the grid, paid, remaining, and the text under the lines.
    QString payments(TfrmFisKayit* form)
    {
        const auto* state = child<QLabel>(form, "lblDurum");
        // The row count includes a struck-out payment, while the paid amount leaves it out: "2 |
        // 21.000,00 ₺ | 3.500,00 ₺" is two rows of which one counts. The texts are filled in by a
        // single arg() call, so a percent sign in one cannot be taken for a place marker.
        return QString("%1 | %2 | %3 | %4")
            .arg(child<Grid>(form, "grTahOdm")->rowCount())
            .arg(child<QLineEdit>(form, "txtTahOdmTutari")->text(), child<QLineEdit>(form, "txtKalanTutar")->text(),
                 state->isVisible() ? state->text() : QString());
    }

    /// Total, profit and status.
    QString header(int id)
    {
        // In these tests the status is 4 for a voucher on hold, 2 for a cash sale paid in full and
        // 1 for a sale on account.
        return row(QString("SELECT FISTUTAR, KAZANCTUTAR, FISDURUMID FROM TBLFIS WHERE ID = %1").arg(id));
    }
    QString print(int id)
    {
        edit(id);
        user.click(shown<TfrmFisKayit>(), "barFisYazdir");
        return pdfText(printedPdf());
    }
};

TEST_F(VoucherHeader, ALineRemovedFromASaleInLiraTakesItsShareOfTheTransferAtOnce)
{
    // The three lines add up to the header: 21000 + 3500 + 4100,5 = 28600,5 in total and 1050 +
    // 100 + 100,5 = 1250,5 in profit. Each removal below must take off exactly its own pair.
    FisInput input = twoLines(Satis);
    input.lines.push_back(line(Satis, seeded::stokCeyrek));
    input.tlAktar = true;
    // Today's date lets the voucher appear in the daily list that is read at the end.
    input.tarih = QDate::currentDate();
    const int id = save(input);
    EXPECT_EQ(header(id), "28600,5|1250,5|1");

    // The coin goes to the bin at once, and the window is closed without saving.
    TfrmFisKayit* form = edit(id);
    remove(form, "grFisHrkt", 2);
    user.click(form, "barKapat");
    EXPECT_EQ(header(id), "24500|1150|1");
    // With tlAktar the cari owes the whole total in lira, so its balance has to fall together with
    // the header. Without it, as in later tests, the cari owes the goods themselves, such as "cari
    // 2|10,5|0".
    EXPECT_EQ(totals(), "cari 15|24500|0  kasa 16|0|100  gram 2|0|10  adet 16|0|100");

    // The dollars follow, and are then removed for good.
    form = edit(id);
    remove(form, "grFisHrkt", 1);
    user.click(form, "barKapat");
    fromBin("tsFisHrkt", 1, "barSil", "barTamSil");
    EXPECT_EQ(header(id), "21000|1050|1");
    EXPECT_EQ(totals(), "cari 15|21000|0  gram 2|0|10");
    // Of the three lines, the live one and one of the two in the bin are left.
    EXPECT_EQ(count("TBLFISHRKT"), 2);
    user.press("Ctrl+6");
    EXPECT_EQ(columnTexts(child<Grid>(&frmMain, "grFisGunluk"), "FISTUTAR"), QStringList("21.000,00 ₺"));
    // One question for each of the two removals and one for the final deletion; closing the window
    // asks nothing.
    EXPECT_EQ(user.messages().size(), 3);
}

TEST_F(VoucherHeader, ALineRestoredFromTheBinBringsItsShareBack)
{
    // print() is used only in this test, which installs the layouts before it.
    installLayouts();
    FisInput input = twoLines(Satis);
    input.tlAktar = true;
    const int id = save(input);
    TfrmFisKayit* form = edit(id);
    remove(form, "grFisHrkt", 1);
    // Saving after the removal must not take the share off a second time: 24500 - 3500 stays
    // 21000.
    user.press("F2");
    user.click(form, "barKapat");
    EXPECT_EQ(header(id), "21000|1050|1");

    fromBin("tsFisHrkt", 0, "barGeriYukle", "barGeriYukle");
    EXPECT_EQ(header(id), "24500|1150|1");
    EXPECT_EQ(totals(), "cari 15|24500|0  kasa 16|0|100  gram 2|0|10  adet 16|0|100");
    EXPECT_THAT(print(id).toStdString(), HasSubstr("Genel Toplam 24.500,00 ₺"));
    EXPECT_EQ(user.messages().size(), 2);
}

TEST_F(VoucherHeader, ALineRemovedBeforeTheVoucherWasDeletedStaysInTheBinWhenTheVoucherComesBack)
{
    const int id = save(twoLines(Satis));
    TfrmFisKayit* form = edit(id);
    remove(form, "grFisHrkt", 1);
    user.click(form, "barKapat");
    const QString withoutDollars = totals();
    EXPECT_EQ(withoutDollars, "cari 2|10,5|0  gram 2|0|10");

    frmMain.openVoucher(&frmMain, id, Mode::Delete);
    user.click(shown<TfrmFisKayit>(), "barKayitSil");
    EXPECT_EQ(totals(), "");
    // This entry brings back the voucher with what was deleted along with it, so the balances must
    // match those from just before the deletion, without the dollars.
    fromBin("tsFisHrkt", 0, "barGeriYukle", "barGeriYukle");
    EXPECT_EQ(totals(), withoutDollars);
    EXPECT_EQ(header(id), "21000|1050|1");
    EXPECT_EQ(count("TBLFISHRKT WHERE SILINDIID = 1"), 1);

    // The dollars are an entry of their own, and still come back.
    fromBin("tsFisHrkt", 0, "barGeriYukle", "barGeriYukle");
    EXPECT_EQ(header(id), "24500|1150|1");
    // The line's removal, the voucher's deletion and the two restorations ask once each.
    EXPECT_EQ(user.messages().size(), 4);
}

TEST_F(VoucherHeader, AReplacedCashRowNeverPaysTheVoucherTwice)
{
    FisInput input = twoLines(NakitSatis);
    // Each line gets a payment of its own, 21000 and 3500, so that one can be replaced while the
    // other stands.
    pay(input, 0, TahOdmTuru::Kasa);
    pay(input, 1, TahOdmTuru::Kasa);
    const int id = save(input);
    const QString paid = "kasa 15|24500|0  kasa 16|0|100  gram 2|0|10  adet 15|24500|0  adet 16|0|100";
    EXPECT_EQ(totals(), paid);

    // The register's row is replaced by one through the bank, and the voucher is deleted and restored.
    TfrmFisKayit* form = edit(id);
    remove(form, "grTahOdm", 1);
    EXPECT_EQ(user.message(), "Satır, fiş kaydedildiğinde Geri Dönüşüm Kutusuna gönderilecektir; o zamana kadar "
                              "geçerlidir. Kaldırılsın mı?");
    EXPECT_EQ(payments(form), "2 | 21.000,00 ₺ | 3.500,00 ₺ | Üzeri çizili satır fiş kaydedilene kadar geçerlidir: "
                              "Kaydet ile Geri Dönüşüm Kutusuna gider, Kapat ile yerinde kalır.");
    user.screenshot(form, "cash-row-awaiting-replacement");
    // The current line decides what the new payment is for: the keys add 3500 through the bank for
    // the dollars and then save the voucher.
    child<Grid>(form, "grFisHrkt")->setCurrentRow(1);
    user.press("Shift+F2");
    user.press("F2");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Kaydedildi...");
    user.click(form, "barKapat");
    // The 24500 is now split into 21000 in the register and 3500 in the bank, while the goods sold
    // are as before.
    const QString replaced =
        "kasa 15|21000|0  kasa 16|0|100  bank 15|3500|0  gram 2|0|10  adet 15|24500|0  adet 16|0|100";
    EXPECT_EQ(totals(), replaced);

    frmMain.openVoucher(&frmMain, id, Mode::Delete);
    user.click(shown<TfrmFisKayit>(), "barKayitSil");
    // Deleting the voucher put its two live payments in the bin beside the replaced one. This row
    // belongs to the voucher's entry, and restoring it must leave the replaced row behind.
    fromBin("tsFisTahOdmHrkt", 2, "barGeriYukle", "barGeriYukle");
    EXPECT_EQ(totals(), replaced);
    EXPECT_EQ(header(id), "24500|1150|2");

    // The replaced row cannot pay it again.
    user.messages();
    fromBin("tsFisTahOdmHrkt", 0, "barGeriYukle", "barGeriYukle");
    // The question and the refusal arrive joined by " / ". The voucher is already paid in full,
    // and 24500 + 3500 = 28000 would exceed its total.
    EXPECT_EQ(user.message(),
              "Satır fişine TEKRAR EKLENECEKTİR; fişin diğer satırları olduğu gibi kalır. EKLENSİN Mİ? / "
              "Tahsilat veya Ödeme işlemi Fiş Tutarından büyük olamaz...");
    EXPECT_EQ(totals(), replaced);
}

TEST_F(VoucherHeader, ACashSaleKeepsItsOnlyPaymentUntilAnotherTakesItsPlace)
{
    FisInput input = twoLines(NakitSatis);
    // Only the line of 21000 is left, so a single payment covers the whole voucher.
    input.lines.pop_back();
    pay(input, 0, TahOdmTuru::Kasa);
    const int id = save(input);
    const QString paid = totals();

    // The row waits for its replacement; pressed again, it stays after all.
    TfrmFisKayit* form = edit(id);
    const QString standing = payments(form);
    remove(form, "grTahOdm", 0);
    EXPECT_THAT(payments(form).toStdString(), testing::StartsWith("1 | 0,00 ₺ | 21.000,00 ₺ | Üzeri çizili"));
    remove(form, "grTahOdm", 0);
    EXPECT_EQ(payments(form), standing);
    // Struck out a third time, so the window closes with the removal pending; without a save the
    // payment stays as it was.
    remove(form, "grTahOdm", 0);
    user.click(form, "barKapat");
    EXPECT_EQ(totals(), paid);
    EXPECT_EQ(header(id), "21000|1050|2");
    // Only the first and third presses ask; taking the removal back does not.
    EXPECT_EQ(user.messages().size(), 2);

    form = edit(id);
    remove(form, "grTahOdm", 0);
    user.messages();
    // A cash sale has no cari to owe the open 21000, so saving without a replacement is refused
    // and the stored payment stays live.
    user.press("F2");
    EXPECT_EQ(user.message(), "Carisiz işlemlerde TAHSİLAT veya ÖDEME kaydı yapılmalıdır ve Kalan sıfır olmalıdır...");
    EXPECT_EQ(totals(), paid);
    EXPECT_EQ(count("TBLFISTAHODM WHERE SILINDIID = 0"), 1);
}

TEST_F(VoucherHeader, TheBinShowsALineRemovedOnItsOwnAndSaysThatTheVoucherStays)
{
    const int id = save(twoLines(Satis));
    TfrmFisKayit* form = edit(id);
    remove(form, "grFisHrkt", 1);
    user.click(form, "barKapat");
    user.messages();

    const struct {
        const char* command;
        const char* state;
        const char* question;
    } views[] = {
        {"barTamSil", "Fişten tek başına silinmiş satır: sistemden tamamen silinir, fiş ve diğer satırları kalır.",
         "Satır SİSTEMDEN TAMAMEN SİLİNECEKTİR; fiş ve diğer satırları kalır. SİLİNSİN Mİ?"},
        {"barGeriYukle",
         "Fişten tek başına silinmiş satır: fişine geri döner, fişin diğer satırları olduğu gibi kalır.",
         "Satır fişine TEKRAR EKLENECEKTİR; fişin diğer satırları olduğu gibi kalır. EKLENSİN Mİ?"},
    };
    for (const auto& [command, state, question] : views) {
        // Wrapped in a QString to compare the text, since == on two char pointers compares
        // addresses. The bin's barSil leads to the form's barTamSil.
        form = openFromBin("tsFisHrkt", 0, command == QString("barTamSil") ? "barSil" : "barGeriYukle");
        EXPECT_EQ(columnTexts(child<Grid>(form, "grFisHrkt"), "STOKADI"), QStringList("DOLAR"));
        EXPECT_EQ(child<QLabel>(form, "lblDurum")->text(), state);
        EXPECT_FALSE(child<QWidget>(form, "gbFisTutar")->isVisible());
        // Refusing keeps the line in the bin for the next view, and the header at 21000.
        user.answerNo();
        user.click(form, command);
        EXPECT_EQ(user.message(), question);
        user.click(form, "barKapat");
    }
    EXPECT_EQ(header(id), "21000|1050|1");
}

TEST_F(VoucherHeader, AWindowLeftBehindByAnotherSaysSoBeforeItAsks)
{
    FisInput input = twoLines(NakitSatis);
    pay(input, 0, TahOdmTuru::Kasa);
    pay(input, 1, TahOdmTuru::Kasa);
    const int id = save(input);
    // A null grid means that the case presses `command` instead of removing a row.
    const struct {
        Mode mode;
        const char* grid;
        const char* command;
    } cases[] = {
        {Mode::Edit, "grTahOdm", nullptr},
        {Mode::Delete, nullptr, "barKayitSil"},
    };
    for (const auto& [mode, grid, command] : cases) {
        frmMain.openVoucher(&frmMain, id, mode);
        user.settle();
        auto* form = shown<TfrmFisKayit>();
        // Another save of the same voucher slips in between opening the window and acting in it.
        // The added text makes it a real change in both passes.
        FisInput elsewhere = FisInput::of(live(id));
        elsewhere.aciklama += " ve nişan";
        save(elsewhere, live(id));
        grid ? remove(form, grid, 0) : user.click(form, command);
        EXPECT_THAT(user.message().toStdString(), testing::StartsWith("Kayıt, bu pencere açıldıktan sonra"))
            << int(mode);
        user.click(form, "barKapat");
    }
    // Two strings side by side, not the number twenty: "2" live payments and "0" for a voucher
    // that is not deleted.
    EXPECT_EQ(row("SELECT COUNT(*) FROM TBLFISTAHODM WHERE SILINDIID = 0") + row("SELECT SILINDIID FROM TBLFIS"), "20");
}

TEST_F(VoucherHeader, ALineRemovedWhileOnHoldComesBackIntoTheTotalOfTheReleasedVoucher)
{
    FisInput input = twoLines(Satis);
    input.beklemede = true;
    const int id = save(input);
    TfrmFisKayit* form = edit(id);
    remove(form, "grFisHrkt", 1);
    // The header follows the removal even on hold, and the status stays 4 until the box is cleared
    // and the voucher saved.
    EXPECT_EQ(header(id), "21000|1050|4");
    user.click(form, "chkFisBeklemede");
    user.press("F2");
    user.click(form, "barKapat");
    EXPECT_EQ(header(id), "21000|1050|1");

    fromBin("tsFisHrkt", 0, "barGeriYukle", "barGeriYukle");
    EXPECT_EQ(header(id), "24500|1150|1");
    // The restored line brings its own 100 back to the cari, the register and the piece count.
    EXPECT_EQ(totals(), "cari 2|10,5|0  cari 16|100|0  kasa 16|0|100  gram 2|0|10  adet 16|0|100");
    EXPECT_EQ(user.messages().size(), 2);
}

} // namespace
