/*
 * Drives the item form through its label buttons and reads the codes back from the generated PDFs.
 * The fixture opens one seeded item for editing, and both tests go through the same dialog to
 * generate a code. The first test follows that code from the form into preview, print and a cash
 * sale; the second checks that a closed period covering today blocks it.
 */
#include "MainWindowTest.h"
#include "masterdata/stok/uStokKayit.h"
#include "support/Reports.h"
#include "vouchers/uFisKayit.h"

namespace {

struct StokLabels : MainWindowTest {
    StokLabels()
    {
        installLayouts();
        form = showRecord<TfrmStokKayit>(&frmMain, Mode::Edit, seeded::stokCeyrek);
    }

    // Returns what the dialog left in the editor, which is empty when generation was refused. The
    // wait is needed because the editor may only be read once the dialog has gone.
    QString generate(const char* button, const char* editor)
    {
        user.click(form, button);
        user.press("F2");
        user.screenshot(shown<TfrmBarKodOls>(), button);
        user.press("Alt+A");
        EXPECT_TRUE(user.waitUntil([] { return !findShown<TfrmBarKodOls>(); }));
        return child<QLineEdit>(form, editor)->text();
    }

    // The trailing newline plays the scanner's Enter key, which makes the sale look the code up.
    // The rows are copied before the sale is closed, because its grid goes with it.
    QStringList itemsAfterScanning(const QString& label)
    {
        user.click(&frmMain, "barYNakitSatisFisKyt");
        auto* sale = shown<TfrmFisKayit>();
        user.fill(sale, "txtBarKareKod", scanBarcode(label) + u'\n');
        const QStringList items = columnTexts(child<Grid>(sale, "grFisHrkt"), "STOKADI");
        sale->close();
        return items;
    }

    TfrmStokKayit* form;
};

TEST_F(StokLabels, CarryTheSavedCodesSoThatAScannerReadsThem)
{
    const QDateTime before = QDateTime::currentDateTime();
    const QString barcode = generate("btnBarkodEkle", "txtBarkod");
    const QString qrCode = generate("btnKareKodEkle", "txtKareKod");
    // Both codes are the moment of their making. The barcode's 13 digits run from month to
    // millisecond (MMddHHmmsszzz), so the year is put in front to reach the 17 digits that the QR
    // code has by itself.
    for (const QString& digits : {before.toString("yyyy") + barcode, qrCode}) {
        const QDateTime made = QDateTime::fromString(digits, "yyyyMMddHHmmsszzz");
        EXPECT_TRUE(before <= made && made <= QDateTime::currentDateTime()) << digits.toStdString();
    }
    // Labels are made from the stored record, so codes that are generated but not yet saved give a
    // preview without a barcode.
    user.click(form, "btnBarkodOnizle");
    EXPECT_EQ(scanBarcode(previewPdf()), "");

    user.click(form, "barKaydet");
    user.screenshot(form, "stok-labels");
    for (const auto& [preview, print, code] : {std::tuple("btnBarkodOnizle", "btnBarkodYaz", barcode),
                                               std::tuple("btnKarekodOnizle", "btnKareKodYaz", qrCode)}) {
        user.click(form, preview);
        const QString pdf = previewPdf();
        EXPECT_EQ(scanBarcode(pdf), code);
        // The label text joins the name and the weight in grams, written with a decimal comma.
        EXPECT_THAT(pdfText(pdf).toStdString(), testing::HasSubstr("ÇEYREK ALTIN - 1,75"));
        user.click(form, print);
        EXPECT_EQ(scanBarcode(printedPdf()), code);
        EXPECT_EQ(itemsAfterScanning(printedPdf()), QStringList{"ÇEYREK ALTIN"});
    }

    // Once the item is saved as passive, its label preview has no text at all.
    user.click(form, "chkAktifPasif");
    user.click(form, "barKaydet");
    user.click(form, "btnBarkodOnizle");
    EXPECT_EQ(previewText().trimmed(), "");
}

TEST_F(StokLabels, NoCodeIsGeneratedWhileTodayIsClosed)
{
    const QDate today = QDate::currentDate();
    // The closed period ends yesterday, so today is still open and a full 13-digit barcode comes
    // out.
    insert("TBLKESINLESTIR", {{"BASTARIH", today.addDays(-9)}, {"BITTARIH", today.addDays(-1)}, {"DURUM", 1}});
    EXPECT_EQ(generate("btnBarkodEkle", "txtBarkod").size(), 13);

    // Moving the end by one day makes it today, which shows that the last day of a closed period
    // is itself closed.
    execute("UPDATE TBLKESINLESTIR SET BITTARIH = BITTARIH + 1");
    EXPECT_EQ(generate("btnBarkodEkle", "txtBarkod"), "");
    EXPECT_EQ(user.message(), "Kesinleştirilen tarih aralığında EKLEME, DÜZENLEME ve SİLME yapılamaz...");
}

} // namespace
