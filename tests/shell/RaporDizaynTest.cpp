/*
 * Opens the report layouts from the launcher window in the designer, previews or edits them, and
 * checks the text that comes out. The constructor installs the layouts and sets launcher, which
 * design() then needs for its clicks. The layouts are files in the program folder: a saved change
 * must reach the next print, and a damaged or missing file must be met without failing.
 */
#include "platform/ProgramFolder.h"
#include "report/designer/Canvas.h"
#include "report/designer/Designer.h"
#include "shell/MainWindowTest.h"
#include "shell/reports/uRaporDizayn.h"
#include "support/GeneratedBook.h"
#include "support/Reports.h"
#include "vouchers/FisReport.h"

#include <QBuffer>
#include <QTest>

namespace {

class RaporDizaynTest : public MainWindowTest {
protected:
    RaporDizaynTest()
    {
        installLayouts();
        user.click(&frmMain, "barRaporDizayn");
        launcher = shown<TfrmRaporDizayn>();
    }

    report::Designer* design(const QString& button)
    {
        user.click(launcher, button);
        return shown<report::Designer>();
    }

    void addFirmCard()
    {
        QBuffer logo;
        // The window icon serves as the firm's logo; AMPLEM takes the bytes of a PNG image.
        QApplication::windowIcon().pixmap(64).save(&logo, "PNG");
        insert("TBLFIRMABIL", {{"FIRMAADI", "ÇAĞLAYAN KUYUMCULUK"},
                               {"ADRES", "Kapalıçarşı, Kalpakçılar Cad. No: 18"},
                               {"ILCE", "Fatih"},
                               {"IL", "İstanbul"},
                               {"TELEFON", "0212 555 01 18"},
                               {"AMPLEM", logo.data()}});
    }

    TfrmRaporDizayn* launcher;
};

TEST_F(RaporDizaynTest, EveryLayoutOpensAndPreviewsInEmptyAndInBusyBooks)
{
    // Pairs each button with words its preview must contain once the books are filled. The line
    // break before "Cari Hesap Ekstresi" demands that the words begin a line.
    const std::pair<const char*, const char*> layouts[] = {{"btnCariUrunBakiye", "Cari Ürün Bakiyeleri"},
                                                           {"btnCariUrunBakiyeAyr", "\nCari Hesap Ekstresi"},
                                                           {"btnCariUrunAyrintiliBky", "Ayrıntılı Cari"},
                                                           {"btnBakiyeList", "Hesap Grubu Toplamları"},
                                                           {"btnFisKayitsiz", "Kayıtsız Fiş"},
                                                           {"btnFisKayitli", "Genel Toplam"},
                                                           {"btnStokBarkodEtiket", "BAR-1"},
                                                           {"btnStokKareKodEtiket", "QR-1"}};
    const auto preview = [this](const QString& button) {
        report::Designer* designer = design(button);
        user.screenshot(designer, button);
        user.click(designer, "barOnizle");
        const QString text = previewText();
        // Closed before the lambda returns, so that the next design() finds its own designer and
        // not this one.
        user.click(designer, "barKapat");
        return text;
    };
    user.screenshot(launcher, "launcher");
    // The first pass, over empty books, ignores the words: there it is enough that each layout
    // opens and previews.
    for (const auto& [button, words] : layouts)
        preview(button);

    addFirmCard();
    generateBook(dm.db, oneWeek);
    // Gives the newest active item known codes, because the two label layouts are recognised by
    // "BAR-1" and "QR-1".
    execute("UPDATE TBLSTOK SET BARKOD = 'BAR-1', QRKOD = 'QR-1' WHERE ID = (SELECT MAX(ID) FROM TBLSTOK "
            "WHERE AKTIFPASIFID = 1)");
    for (const auto& [button, words] : layouts)
        EXPECT_THAT(preview(button).toStdString(), testing::HasSubstr(words));
}

TEST_F(RaporDizaynTest, AChangeShowsInTheNextPrint)
{
    report::Designer* designer = design("btnFisKayitli");
    auto* canvas = child<report::Canvas>(designer, "pnlSayfa");
    // toCanvas() turns the layout rectangle into canvas coordinates. Clicking its centre selects
    // the item there, and txtMetin then edits that item's text.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->toCanvas(0, {0, 0, 60, 8}).center().toPoint());
    user.fill(designer, "txtMetin", "Güle güle kullanınız");
    user.screenshot(designer, "designer-item");
    user.press("Ctrl+S");

    // A report created after the save has to read the changed layout. The edited item lies at the
    // top, so its text opens the page.
    rpFisKayit(0).print();
    EXPECT_TRUE(pdfText(printedPdf()).startsWith("Güle güle kullanınız\n"));
}

TEST_F(RaporDizaynTest, AFileOfAnotherFormatIsNotOpenedAndAMissingOneStartsEmpty)
{
    QFile file(ProgramYolu() + "raporlar/rpCariBakiye.fr3");
    // Ten bytes remain, too few for a layout. The file exists, so it must be refused and not
    // treated as a missing one.
    ASSERT_TRUE(file.resize(10));
    user.click(launcher, "btnBakiyeList");
    EXPECT_EQ(user.message(), "Rapor dosyası bu programın biçiminde değil: " + file.fileName());
    EXPECT_FALSE(findShown<report::Designer>());

    file.remove();
    user.click(design("btnBakiyeList"), "barOnizle");
    // A page without items yields only the form feed that ends it.
    EXPECT_EQ(previewText(), "\f");
}

} // namespace
