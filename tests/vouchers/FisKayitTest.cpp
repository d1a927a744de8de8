/*
 * Drives the voucher window with keys, clicks and scans, and checks both what it shows and what
 * the database then holds. A test opens the window with `open` or `create`, acts through `user`,
 * and compares shown texts, message boxes, stored rows and `totals()`. `form`, `lines` and
 * `payments` belong to the window opened last, so a test that still needs an earlier one keeps its
 * own pointer. The amounts follow from the prices in WithFisBooks: the bracelet sells for 10,5 x
 * 2.000 = 21.000 and is bought for 10,25 x 1.900 = 19.475.
 */
#include "FisBooks.h"
#include "support/Reports.h"
#include "vouchers/uFisKayit.h"
#include "vouchers/uFisTahOdmKayit.h"

#include <gmock/gmock.h>

#include <QKeyEvent>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

using enum IslemTipi;
using testing::HasSubstr;

struct FisKayit : WithFisBooks<FormTest> {
    // Looks up both grids anew for each window and lets it settle before the test goes on; the
    // account of the books is handed over whatever the mode.
    TfrmFisKayit* open(Mode mode, int id, FisTipi tipi = Satis)
    {
        form = showRecord<TfrmFisKayit>(nullptr, mode, id, tipi, cari);
        lines = child<Grid>(form, "grFisHrkt");
        payments = child<Grid>(form, "grTahOdm");
        user.settle();
        return form;
    }
    void create(FisTipi tipi) { open(Mode::New, 0, tipi); }

    void goTo(Grid* grid, int row, const char* field)
    {
        grid->setFocus();
        grid->setCurrentRow(row);
        grid->setCurrentField(field);
    }
    // Goes through the "Sil" cell and Space, so the window's own questions and refusals come up as
    // they do for a user.
    void remove(Grid* grid, int row)
    {
        goTo(grid, row, "Sil");
        user.press("Space");
    }

    /// Types with the pauses of a person; user.type() has none, like a scanner.
    void typeByHand(const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, c == u'\n' ? int(Qt::Key_Return) : c.unicode(), {}, QString(c));
            // The keys are 200 ms apart. `clock` runs on through the whole test, so the time
            // stamps also rise from one call to the next.
            key.setTimestamp(clock += 200);
            // An event built in code does not count as coming from the window system unless it is
            // marked so.
            QSpontaneKeyEvent::setSpontaneous(&key);
            // The focused widget is asked for again at each key, because a key may move the focus.
            qApp->notify(form->focusWidget(), &key);
        }
    }

    QString text(const char* editor) { return child<QLineEdit>(form, editor)->text(); }

    /// The commands that can be used.
    QString commands()
    {
        QStringList names;
        // Only the window's own actions count, not those of its grids and editors. The names come
        // in the order of the children, on which the expected texts rely, and lose their first
        // three letters: "barKaydet" gives "Kaydet".
        for (const QAction* action : form->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            if (action->isVisible() && action->isEnabled())
                names << action->objectName().mid(3);
        }
        return names.join(u' ');
    }

    QCheckBox* box(const char* name) { return child<QCheckBox>(form, name); }

    // These buttons are told apart by their tool tips. A hint that matches none throws, so that
    // the test fails naming the hint instead of using a null button.
    QToolButton* navigatorButton(const QString& hint)
    {
        for (QToolButton* button : payments->findChildren<QToolButton*>()) {
            if (button->toolTip() == hint)
                return button;
        }
        throw Error("No such navigator button: " + hint);
    }

    /// The ways to a payment that can be used: the toolbar's commands, the payment page's buttons and its navigator's.
    QString waysToPay()
    {
        // The order is fixed by the three lists, and the text is empty when no way is open.
        QStringList names;
        for (const char* name : {"barKasaIslem", "barHesapIslem", "barKKartIslem"}) {
            if (child<QAction>(form, name)->isEnabled())
                names << name;
        }
        for (const char* name : {"cxButton1", "cxButton2", "cxButton3"}) {
            if (child<QPushButton>(form, name)->isEnabled())
                names << name;
        }
        for (const char* hint : {"Kasa", "Banka Eft", "Kredi Kart"}) {
            if (navigatorButton(hint)->isEnabled())
                names << hint;
        }
        return names.join(", ");
    }

    // Becomes null by itself when the window is destroyed. The two grids below are plain pointers
    // into that window and must not be used after it is gone.
    QPointer<TfrmFisKayit> form;
    Grid* lines = nullptr;
    Grid* payments = nullptr;
    quint64 clock = 0;
};

TEST_F(FisKayit, EveryScanGivesALineAndLeavesTheFocusInTheBox)
{
    // Item 4 gets the bracelet's barcode as its QR code, and item 5 is inactive.
    execute("UPDATE TBLSTOK SET QRKOD = '8691', BARKOD = '' WHERE ID = 4");
    execute("UPDATE TBLSTOK SET BARKOD = '555', AKTIFPASIFID = 0 WHERE ID = 5");
    create(NakitSatis);
    // The empty entry adds nothing, spaces around a code are ignored, and both 8691 find the
    // bracelet by its barcode, not item 4 by its QR code. The inactive 555 adds no line and stays
    // in the box.
    user.type("\n 8691 \n8691\n555\n");
    EXPECT_EQ(text("txtBarKareKod"), "555");
    EXPECT_EQ(lines->currentField(), "GRAMI");
    // The 555 left in the box does not get mixed into the next scan: QR3 finds the coin.
    user.type("QR3\n");
    EXPECT_EQ(columnTexts(lines, "TUTAR"), QStringList({"21.000,00 ₺", "21.000,00 ₺", "4.100,50 ₺"}));
    EXPECT_EQ(focusedName(), "txtBarKareKod");
    EXPECT_EQ(lines->currentField(), "ADETI");

    user.press("Down");
    // Down leads from the box to the new line. Three coins of 1,75 g weigh 5,25 g, and 2 x 21.000
    // + 3 x 4.000 = 54.000. The profit is 1.050 for each bracelet; the coins, sold at their
    // purchase price, add none.
    user.type("3\n4000\n");
    EXPECT_EQ(lines->text(2, "GRAMI"), "5,25");
    EXPECT_EQ(text("txtFisTutari") + text("txtKazancTutar"), "54.000,00 ₺2.100,00 ₺");
    goTo(lines, 0, "GRAMI");
    // A weight too large to calculate with is refused, and the voucher's amounts stay as they
    // were.
    user.type("99999999\n");
    EXPECT_EQ(user.message(), "Miktar veya tutar hesaplanamayacak kadar büyük...");
    EXPECT_EQ(text("txtKalanTutar"), "54.000,00 ₺");
}

TEST_F(FisKayit, AScanGivesALineWhereverTheFormHasLeftTheFocus)
{
    // The register's name starts with the first digit of the scans, so a lookup of registers could
    // take that digit as a choice. The scan over the empty KASAID cell further down must leave the
    // cell empty.
    execute("UPDATE TBLKASA SET KASAADI = '8. KASA'");
    create(Satis);
    // Leaves the focus in the new line's quantity, where the digits of a scan could be taken for a
    // number.
    const auto pickCoin = [&] {
        user.press("F9");
        user.type("çeyrek altın\n");
    };
    pickCoin();
    user.type("8691\n");
    pickCoin();
    // The 3 typed slowly stays as the quantity of the coin, while the quick digits after it become
    // a scan.
    typeByHand("3");
    user.type("8691\n");
    pickCoin();
    // An unknown code adds no line, but its digits go to the box and not into the coin's quantity.
    user.type("8690000000017\n");
    EXPECT_EQ(focusedName() + text("txtBarKareKod"), "txtBarKareKod8690000000017");
    pickCoin();
    // The same digits at a person's pace are a quantity: 8.691 coins and no bracelet.
    typeByHand("8691\n");
    EXPECT_EQ(columnTexts(lines, "TOPMIKTAR"), QStringList({"1", "10,5", "3", "10,5", "1", "8.691"}));

    user.fill(form, "txtBarKareKod", "86911\n");
    goTo(lines, 6, "KASAID");
    user.type("8691\n");
    EXPECT_EQ(lines->text(6, "KASAID"), "");
    for (const char* control : {"cxButton1", "btnCariSec", "txtSecilenCari", "chkFisBeklemede", "grTahOdm"}) {
        const int before = lines->rowCount();
        child<QWidget>(form, control)->setFocus();
        // The space before Enter would press a button or toggle a check box that had the focus.
        // Each control must pass it on with the scan, which the untouched box after the loop
        // confirms.
        user.type("8691 \n");
        EXPECT_EQ(lines->rowCount(), before + 1) << control;
        EXPECT_EQ(focusedName(), "txtBarKareKod") << control;
    }
    EXPECT_FALSE(child<QCheckBox>(form, "chkFisBeklemede")->isChecked());
}

TEST_F(FisKayit, ABackdatedSaleGoesToThePickedAccountInLira)
{
    const int other = addCari("MEHMET KAYA");
    create(Satis);
    user.press("F11");
    user.type("mehmet\n\n");
    user.type("8691\n");
    // The date cannot be typed until chkAktifPasif has been clicked.
    EXPECT_TRUE(child<DateEdit>(form, "txtFisTarih")->isReadOnly());
    user.click(form, "chkAktifPasif");
    user.fill(form, "txtFisTarih", "05.03.2025");
    user.fill(form, "txtFisSaat", "0000");
    user.click(form, "chkCariHsbTLAktar");
    EXPECT_EQ(commands(), "Kaydet StokSec CariSec FisOnizle FisYazdir Kapat");
    EXPECT_FALSE(child<QCheckBox>(form, "chkFisBeklemede")->isEnabled());
    user.press("F2");
    // Midnight is stored as null; opened again, the voucher shows it as 00:00.
    EXPECT_EQ(row("SELECT CARIID, TARIH, SAAT, FISTLHESAPLIID FROM TBLFIS"),
              QString::number(other) + "|05.03.2025|null|1");
    // The account owes 10,5 x 2.000 = 21.000 under product 15, the lira, and no gold, while the
    // gram counter still gives out the 10 g.
    EXPECT_EQ(totals(), "cari 15|21000|0  gram 2|0|10");
    open(Mode::Edit, form->id());
    EXPECT_EQ(text("txtFisTarih").left(10) + " " + text("txtFisSaat"), "05.03.2025 00:00");
    user.screenshot(form, "midnight");
}

TEST_F(FisKayit, TheLastLineThatMakesRoomForANewOneLeavesWithTheSave)
{
    FisInput input = twoLines(Satis);
    input.lines.pop_back();
    input.tlAktar = true;
    const int id = save(input);
    const QString posted = totals();
    // The coin is scanned first because removing the only line would send the whole voucher to the
    // bin, as RowsAreRemovedByWhatIsStored shows.
    const auto replace = [&] {
        open(Mode::Edit, id);
        user.type("8693\n");
        remove(lines, 0);
    };
    // Closed without saving, the voucher keeps its line: it is never left without one. Until then it is in sight,
    // counting for nothing.
    replace();
    EXPECT_EQ(user.message(), "Satır, fiş kaydedildiğinde Geri Dönüşüm Kutusuna gönderilecektir; o zamana kadar "
                              "geçerlidir. Kaldırılsın mı?");
    // Both rows are still in the grid, but the total and the footer count the coin alone.
    EXPECT_EQ(QString("%1 %2 %3").arg(lines->rowCount()).arg(text("txtFisTutari"), lines->footerText("TUTAR")),
              "2 4.100,50 ₺ 4.100,50 ₺");
    EXPECT_TRUE(child<QLabel>(form, "lblDurum")->isVisible());
    user.screenshot(form, "line-awaiting-replacement");
    user.click(form, "barKapat");
    EXPECT_EQ(totals(), posted);
    EXPECT_EQ(count("TBLFISHRKT WHERE SILINDIID = 0"), 1);

    replace();
    user.press("F2");
    EXPECT_EQ(totals(), "cari 15|4100,5|0  adet 7|0|1");
    EXPECT_EQ(row("SELECT FISTUTAR, FISDURUMID FROM TBLFIS"), "4100,5|1");
    // The second flag tells that the line was binned on its own and not together with its voucher.
    EXPECT_EQ(row("SELECT SILINDIID, AYRISILINDIID FROM TBLFISHRKT WHERE STOKID = 1"), "1|1");
    EXPECT_EQ(lines->rowCount(), 1);
    EXPECT_FALSE(child<QLabel>(form, "lblDurum")->isVisible());
    // The one box not yet read is the question of the second removal, so neither closing nor
    // saving has asked anything.
    EXPECT_EQ(user.messages().size(), 1);
}

TEST_F(FisKayit, ASaleOnAccountIsPickedPartlyPaidSavedAndEdited)
{
    create(Satis);
    user.press("Shift+F1");
    EXPECT_EQ(user.message(), "Bu işlem için fiş hareketi olmalıdır.");
    user.press("F9");
    user.type("çeyrek altın\n");
    user.type("2\n");
    user.press("Shift+F3");
    auto* dialog = shown<TfrmFisTahOdmKayit>();
    EXPECT_EQ(dialog->windowTitle(), "YENİ KREDİ KART TAHSİLAT İŞLEMİ");
    user.fill(dialog, "txtHTutar", "1000\n");
    user.screenshot(dialog, "payment");
    // Without a bank account the dialog refuses and stays open with its input, so the second F2
    // below can succeed.
    child<LookupEdit>(dialog, "txtHSecilenBnkHsp")->setValue(0);
    user.press("F2");
    EXPECT_EQ(user.message(), "BANKA HESAP bilgisi yazılmalıdır...");
    child<LookupEdit>(dialog, "txtHSecilenBnkHsp")->setValue(seeded::bnkHsp);
    user.press("F2");
    // The quantity is worked back from the amount: 1.000 / 4.100,50 gives 0,24 coins.
    EXPECT_TRUE(payments->text(0, "ACIKLAMA").endsWith(" ÇEYREK ALTIN, Adeti:0,24, Fiyat:4.100 ₺, Tutar:1.000,00 ₺"));

    user.fill(form, "txtBarKareKod", "86911\n8691\n");
    user.press("Shift+F1");
    user.fill(shown<TfrmFisTahOdmKayit>(), "txtKGrami", "2,5");
    // The first F2 closes the payment dialog, the second saves the voucher, which is refused for
    // its dollar line.
    user.press("F2");
    user.press("F2");
    EXPECT_EQ(user.message(), "Döviz işlemlerinde KASA veya BANKA HESAP seçilmelidir...");
    // The refusal has put the cursor on the line that caused it.
    EXPECT_EQ(lines->currentRow(), 1);
    // Both cells are picked in turn, the register last; in the totals below only the register
    // gives out the dollar.
    for (const char* field : {"BNKHSPID", "KASAID"}) {
        goTo(lines, 1, field);
        user.press("F4");
        user.press("Down");
        user.type("\n");
    }
    user.press("F2");
    EXPECT_EQ(user.notice(), "Kaydedildi...");
    // 2 x 4.100,50 + 35 + 21.000 = 29.236, less 1.000 by card and 2,5 g x 2.000 = 5.000 in cash.
    EXPECT_EQ(text("txtFisKod") + text("txtKalanTutar"), "FK000000000123.236,00 ₺");
    EXPECT_EQ(totals(), "cari 2|10,5|2,5  cari 7|2|0,24  cari 16|1|0  kasa 15|5000|0  kasa 16|0|1  bank 15|1000|0  "
                        "gram 2|0|10  adet 7|0|2  adet 15|6000|0  adet 16|0|1");
    user.screenshot(form, "sale");

    child<Pages>(form, "pcFisAltBolum")->setCurrentIndex(1);
    user.click(form, "chkKariHesaplama");
    user.fill(form, "txtVadesi", "01.02.2030");
    user.screenshot(form, "details");
    user.press("F2");
    // Status 3 is a voucher paid in part; with chkKariHesaplama ticked the profit is stored as 0.
    EXPECT_EQ(rows("SELECT FISDURUMID, VADESI, VADEDRMID, KAZANCTUTAR FROM TBLFIS"), QStringList("3|01.02.2030|1|0"));
    // The voucher is stored by now, so another save is an edit and needs the right to edit.
    dm.login.YetkiDuzenle = false;
    user.press("F2");
    EXPECT_EQ(user.message(), "Kayıt DÜZENLEME Yetkisine Sahip Değilsiniz..,Kayıt Düzenleme");
}

TEST_F(FisKayit, AGramLinePaidInFullAsOfferedSettlesItsLabourToo)
{
    // All three vouchers go to the same account, so `settled` grows by 10,5 g on both sides each
    // time while the balance stays 0.
    const struct {
        const char* keys;
        QString page, settled;
    } means[] = {
        {"Shift+F1", "txtK", "10,5|10,5|0"}, {"Shift+F2", "txtH", "21|21|0"}, {"Shift+F3", "txtH", "31,5|31,5|0"}};
    for (const auto& [keys, page, settled] : means) {
        SCOPED_TRACE(keys);
        create(Satis);
        user.type("8691\n");
        user.press(keys);
        const auto* dialog = shown<TfrmFisTahOdmKayit>();
        // The dialog offers the labour along with the gold: 10 g + 0,5 = 10,5 g, worth 21.000.
        EXPECT_EQ(child<NumberEdit>(dialog, page + "Grami")->shownText() + " " +
                      child<NumberEdit>(dialog, page + "Tutar")->shownText(),
                  "10,50 21.000,00 ₺");
        user.press("F2");
        user.press("F2");
        EXPECT_EQ(user.notice(), "Kaydedildi...");
        const QString voucher = QString::number(form->id());
        EXPECT_EQ(row("SELECT p.GRAMI, p.TUTAR, f.FISDURUMID FROM TBLFISTAHODM p JOIN TBLFIS f ON f.ID = p.FISID "
                      "WHERE f.ID = " +
                      voucher),
                  "10,5|21000|" + QString::number(int(FisDurum::Kapali)));
        EXPECT_EQ(row("SELECT BORC, ALACAK, BAKIYE FROM TBLCARIURUN WHERE URUNID = 2"), settled);
        user.click(form, "barKapat");
    }
}

TEST_F(FisKayit, AFailedSaveKeepsTheInputAndCanBeRepeated)
{
    create(NakitAlis);
    user.type("8691\n");
    user.press("Shift+F1");
    user.press("F2");
    // The payment is booked in lira, product 15, so the save fails as long as that is inactive.
    execute("UPDATE TBLSTOKURUN SET AKTIFPASIFID = 0 WHERE ID = 15");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Dikkat Kaydedilmedi...");
    EXPECT_TRUE(user.message().startsWith("Hata Mesajı :\"TÜRK LİRASI\""));
    // Nothing of the failed save remains: the window shows no voucher code and no total has moved.
    EXPECT_EQ(text("txtFisKod") + totals(), "");

    execute("UPDATE TBLSTOKURUN SET AKTIFPASIFID = 1");
    // The line and its payment are still in the window, so F2 alone repeats the save.
    user.press("F2");
    EXPECT_EQ(user.notice(), "Kaydedildi...");
    EXPECT_EQ(totals(), "kasa 15|0|19475  gram 2|10|0  adet 15|0|19475");
}

TEST_F(FisKayit, IsPutOnHoldAndReleased)
{
    create(Satis);
    user.type("8691\n");
    user.click(form, "chkFisBeklemede");
    EXPECT_EQ(commands(), "Kaydet StokSec CariSec FisOnizle FisYazdir Kapat");
    EXPECT_FALSE(child<QCheckBox>(form, "chkCariHsbTLAktar")->isEnabled());
    user.press("F2");
    // Status 4 is on hold; the empty totals behind it show that nothing was posted.
    EXPECT_EQ(row("SELECT FISDURUMID FROM TBLFIS") + totals(), "4");

    open(Mode::Edit, form->id());
    user.press("F11");
    EXPECT_EQ(user.message(), "Cari seçimi yapılmış olduğundan değişiklik yapılamaz...");
    user.click(form, "chkFisBeklemede");
    user.press("Shift+F1");
    user.press("F2");
    user.press("F2");
    // Status 2 is paid in full, after which a further payment is refused.
    EXPECT_EQ(row("SELECT FISDURUMID FROM TBLFIS"), "2");
    user.press("Shift+F1");
    EXPECT_EQ(user.message(), "Kalan Tutar sıfır olduğu için ekleme yapılamaz.");
}

TEST_F(FisKayit, EachStatusBoxRulesOutTheOtherAndThePaymentsUntilItIsUnticked)
{
    const QString all = "barKasaIslem, barHesapIslem, barKKartIslem, cxButton1, cxButton2, cxButton3, "
                        "Kasa, Banka Eft, Kredi Kart";
    create(Satis);
    user.type("8691\n");
    EXPECT_EQ(waysToPay(), all);
    // The same steps run with the two boxes in either role.
    for (const auto& [clicked, other] :
         {std::pair{"chkFisBeklemede", "chkCariHsbTLAktar"}, std::pair{"chkCariHsbTLAktar", "chkFisBeklemede"}}) {
        user.click(form, clicked);
        EXPECT_FALSE(box(other)->isEnabled()) << clicked;
        EXPECT_EQ(waysToPay(), "") << clicked;
        user.screenshot(form, QString("ticked-") + clicked);
        user.click(form, clicked);
        EXPECT_TRUE(box(other)->isEnabled()) << clicked;
        EXPECT_EQ(waysToPay(), all) << clicked;
    }
    navigatorButton("Banka Eft")->click();
    shown<TfrmFisTahOdmKayit>()->close();

    // A voucher saved on hold can be released in the same window, and then no longer go back on hold.
    user.click(form, "chkFisBeklemede");
    user.press("F2");
    EXPECT_EQ(row("SELECT FISDURUMID FROM TBLFIS") + totals(), "4");
    // On a voucher stored on hold this box stays usable, since it is the way to release it.
    EXPECT_TRUE(box("chkFisBeklemede")->isEnabled());
    EXPECT_FALSE(box("chkCariHsbTLAktar")->isEnabled());
    EXPECT_EQ(waysToPay(), "");
    user.screenshot(form, "saved-on-hold");
    user.click(form, "chkFisBeklemede");
    // Unticking hold brings the payments back at once, but not the transfer in lira.
    EXPECT_FALSE(box("chkCariHsbTLAktar")->isEnabled());
    EXPECT_EQ(waysToPay(), all);
    user.press("F2");
    EXPECT_EQ(row("SELECT FISDURUMID FROM TBLFIS") + totals(), "1cari 2|10,5|0  gram 2|0|10");
    EXPECT_FALSE(box("chkFisBeklemede")->isEnabled());
    user.screenshot(form, "released");
}

TEST_F(FisKayit, RowsAreRemovedByWhatIsStored)
{
    FisInput input = twoLines(Satis);
    pay(input, 0, TahOdmTuru::Kasa);
    open(Mode::Edit, save(input));
    user.type("8693\n");
    // The coin was never saved, so it goes without a box: the only message is the refusal to
    // remove the stored bracelet while the voucher has a payment.
    remove(lines, 2);
    remove(lines, 0);
    EXPECT_EQ(user.message(), "Tahsilat veya Ödeme Hareketi Olan Fiş Silinemez...");

    remove(payments, 0);
    EXPECT_EQ(user.message(), "Kayıt SİSTEMDEN TAMAMEN SİLİNECEKTİR. SİLİNSİN Mİ?");
    goTo(lines, 0, "GRAMI");
    // The 77 g are typed but not saved. Removing the line takes back the stored 10 g, so no gram
    // total is left over.
    user.type("77\n");
    remove(lines, 0);
    EXPECT_EQ(user.notice(), "Silindi...");
    // Removing a stored row is posted straight away, without F2.
    EXPECT_EQ(totals(), "cari 16|100|0  kasa 16|0|100  adet 16|0|100");
    EXPECT_EQ(text("txtKalanTutar"), "3.500,00 ₺");

    // The answer No holds for the next question only. The removal after it is accepted and, as
    // this is the last line, bins the voucher and closes its window.
    user.answerNo();
    remove(lines, 0);
    EXPECT_EQ(lines->rowCount(), 1);
    remove(lines, 0);
    EXPECT_EQ(user.messages().size(), 3);
    EXPECT_FALSE(findShown<TfrmFisKayit>());
    EXPECT_EQ(row("SELECT SILINDIID FROM TBLFIS") + totals(), "1");
}

TEST_F(FisKayit, EachViewOffersOnlyItsOwnCommand)
{
    const int id = save(twoLines(EmanetCikis));
    const QString posted = totals();
    open(Mode::Edit, id);
    EXPECT_EQ(commands(), "Kaydet StokSec CariSec FisOnizle FisYazdir Kapat");
    user.screenshot(form, "consignment");
    // `form` is about to point to the next window, and this one is used again after the voucher
    // has been binned elsewhere.
    TfrmFisKayit* stale = form;

    open(Mode::Delete, id);
    EXPECT_EQ(form->windowTitle() + ": " + commands(), "FİŞ KAYIT - SİL: KayitSil Kapat");
    user.press("Del");
    EXPECT_EQ(user.message(), "Kayıt Geri Dönüşüm Kutusuna Gönderilecektir. Gönderilsin mi?");
    // This window still holds the voucher as it was before the deletion; its save must be refused
    // and post nothing.
    user.click(stale, "barKaydet");
    EXPECT_THAT(user.message().toStdString(), HasSubstr("değiştirilmiş veya silinmiş"));
    EXPECT_EQ(totals(), "");

    open(Mode::Restore, id);
    EXPECT_EQ(commands(), "GeriYukle Kapat");
    EXPECT_EQ(columnTexts(lines, "STOKADI"), QStringList({"22 AYAR BURMALI BİLEZİK", "DOLAR"}));
    user.screenshot(form, "restore");
    user.click(form, "barGeriYukle");
    EXPECT_EQ(user.notice(), "Güncellendi...");
    EXPECT_EQ(totals(), posted);

    run(binFis, live(id));
    user.click(open(Mode::Erase, id), "barTamSil");
    EXPECT_EQ(user.messages().size(), 2);
    EXPECT_EQ(count("TBLFIS"), 0);
}

TEST_F(FisKayit, TheGoodsFooterShowsTheTotalUnderTheAmounts)
{
    const struct {
        FisTipi tipi;
        const char* total;
        const char* profit;
    } cases[] = {
        {Satis, "28.700,00 ₺", "5.350,00 ₺"},
        {Alis, "26.770,00 ₺", ""},
    };
    for (const auto& [tipi, total, profit] : cases) {
        // With tax, so that the net amounts differ from the amounts.
        FisInput input = twoLines(tipi);
        // The sale comes to 21.000 x 1,2 + 3.500 = 28.700 and the purchase to 19.475 x 1,2 + 3.400
        // = 26.770. The footer under TUTAR shows these totals, not the sum of the amounts without
        // tax. The sale's profit is 25.200 - 19.950 + 100 = 5.350; a purchase shows none.
        input.lines[0] = line(tipi, seeded::stokBilezik, {{"KDVORAN", 20}});
        open(Mode::Edit, save(input));
        EXPECT_EQ(lines->footerText("TUTAR") + " " + text("txtFisTutari"), QString(total) + " " + total);
        EXPECT_EQ(lines->footerText("KAZANCTUTAR"), profit);
        user.screenshot(form, QString("footer-%1").arg(int(tipi)));
    }
}

TEST_F(FisKayit, AConsignmentPrintsNoPricesAndNoTotals)
{
    installLayouts();
    const struct {
        FisTipi tipi;
        std::vector<const char*> printed;
        std::vector<const char*> left;
    } cases[] = {
        {Satis, {"Birim Fiyat", "Tutar", "Genel Toplam 24.500,00 ₺"}, {}},
        {EmanetGiris,
         {"BURMALI BİLEZİK 22 AYAR 1 10 10\n", "DOLAR DOLAR 100 100\n"},
         {"Birim Fiyat", "Tutar", "Toplam", "₺"}},
    };
    for (const auto& [tipi, printed, left] : cases) {
        open(Mode::Edit, save(twoLines(tipi)));
        user.click(form, "barFisYazdir");
        const QString text = pdfText(printedPdf());
        // The line break at the end of the consignment's texts proves that nothing is printed
        // after the quantities.
        for (const char* part : printed)
            EXPECT_THAT(text.toStdString(), HasSubstr(part)) << int(tipi);
        for (const char* part : left)
            EXPECT_FALSE(text.contains(part)) << int(tipi) << " " << part;
    }
}

TEST_F(FisKayit, PrintsWhatWasLastSaved)
{
    installLayouts();
    create(Satis);
    user.click(form, "barFisOnizle");
    // Preview and print each refuse a voucher that was never saved; message() joins the two texts
    // with " / ".
    user.click(form, "barFisYazdir");
    EXPECT_EQ(user.message(), "Fiş Kayıtlı Olmalıdır... / Fiş Kayıtlı Olmaldır...");

    FisInput input = twoLines(Satis);
    pay(input, 0, TahOdmTuru::Kasa);
    pay(input, 1, TahOdmTuru::Banka);
    open(Mode::Edit, save(input));
    user.type("8693\n");
    remove(payments, 1);
    // Drops the question asked by the removal, so that it is not taken for a message of the
    // printing.
    user.messages();
    user.click(form, "barFisYazdir");
    const QString printed = pdfText(printedPdf());
    for (const char* part : {"FK0000000001", "AYŞE YILMAZ", "BURMALI BİLEZİK", "24.500,00 ₺", "Fiş Tahsilat"})
        EXPECT_THAT(printed.toStdString(), HasSubstr(part));
    // Neither the unsaved line and the removed payment, nor the purchase price and the profit.
    for (const char* part : {"ÇEYREK", "EFT", "1.900", "1.050", "1.150"})
        EXPECT_FALSE(printed.contains(part)) << part;
    // The preview shows the stored total too, without the coin's 4.100,50.
    user.click(form, "barFisOnizle");
    EXPECT_THAT(previewText().toStdString(), HasSubstr("24.500,00 ₺"));
}

} // namespace
