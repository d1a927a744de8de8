/*
 * Feeds rows and layout files to reports, prints, previews or exports them, and reads the
 * resulting PDF back as text or as a scanned barcode. Some tests use the shipped layouts with
 * made-up statements and labels; others write a small layout of their own, whose bands are put
 * together from strings. Layout errors are expected when the report is exported, not when it is
 * built. Exports made through the common helper share one PDF path, so a result has to be read
 * before the next export replaces it.
 */
#include "report/Report.h"
#include "platform/ProgramFolder.h"
#include "report/LayoutFile.h"
#include "report/Output.h"
#include "report/Preview.h"
#include "support/Paths.h"
#include "support/Reports.h"
#include "support/User.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPrinterInfo>
#include <QSpinBox>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

RowSet statementLines(int balanceRow, int count, RowSet lines = {})
{
    for (int line = 1; line <= count; ++line) {
        lines.append({{"CARIURUNID", balanceRow},
                      {"ISLEMTARIH", QDateTime(QDate(2026, 1, 1).addDays(line), QTime(9, 30))},
                      {"ISLEMTIPI", "Satış Fişi"},
                      {"STOKADI", QString("BİLEZİK %1/%2").arg(balanceRow).arg(line)},
                      {"ACIKLAMA", line == 3 ? QString("Düğün için ayrıldı, ").repeated(9) + "son" : QString()},
                      {"BORCMIKTAR", 10.25_d},
                      {"ALACAKMIKTAR", 0},
                      {"BAKIYE", 10.25_d * line},
                      {"BKYDURUM", "(B)"}});
    }
    return lines;
}

// The ID is what CARIURUNID in the statement lines refers to.
Record balance(int id, const QString& group, Decimal amount)
{
    return {{"ID", id},        {"URUNGRUPADI", group}, {"HESAPBIRIM", "Gram"},
            {"HASBAKIYE", {}}, {"BKYDURUM", "(B)"},    {"POZITIFBAKIYE", amount}};
}

class ReportTest : public FormTest {
protected:
    ReportTest() { installLayouts(); }

    static Report statement()
    {
        Report report("rpCariUrunAyrintili");
        report.bind("dbCari", RowSet::of({{{"KOD", "CR000007"}, {"UNVANSIRKET", "ŞÜKRÜ IŞIK"}, {"TELEFON", {}}}}));
        report.bind("dbCariUrunBkyTumu",
                    RowSet::of({balance(1, "22 AYAR", 1025), balance(2, "GÜMÜŞ", 0), balance(3, "HAS", 20.5_d)}));
        // The lines of balance row 3 come before those of row 1, so the report must pick them by
        // ID and not by their place. Row 2 has no lines at all.
        report.bind("dbCUEkstre", statementLines(1, 100, statementLines(3, 2)));
        return report;
    }

    static Report label(const QString& layout, const QString& code)
    {
        // Both code fields get the same value, so one helper serves the bar code and the square
        // code layouts.
        const Record item{{"STOKADI", "BURMA BİLEZİK"}, {"GRAMI", 12.5_d}, {"BARKOD", code}, {"QRKOD", code}};
        return Report(layout).bind("dbStok", RowSet::of({item}));
    }

    // Writes the bytes as they are, even broken ones, over the previous layout of the same name.
    // The two "a" rows are kept apart by "b" so that grouping has to gather them, and the middle
    // row has a zero and no date for the conditions to act on.
    static Report withFile(const QByteArray& content)
    {
        Report report("rpDeneme");
        QFile file(report.layoutPath());
        // ASSERT cannot be used in a function that returns a value. The file is flushed and closed
        // on return, before a caller exports the report.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return report.bind("db", RowSet::of({{{"AD", "a"}, {"N", 1000.5_d}, {"GUN", QDate(2026, 2, 3)}},
                                             {{"AD", "b"}, {"N", 0}},
                                             {{"AD", "a"}, {"N", 2}}}));
    }

    static QByteArray layoutOf(const QByteArray& bands)
    {
        return R"(<zirkanoReport version="1" width="210" height="297">)" + bands + "</zirkanoReport>";
    }

    // The attributes go to the band and the style to the text inside it, which matters for
    // printIf, as either of them can carry it.
    static QByteArray band(const QByteArray& kind, const QByteArray& attributes, const QByteArray& text,
                           const QByteArray& style = {})
    {
        return '<' + kind + R"( height="6" )" + attributes + R"(><text width="150" height="6" )" + style + '>' + text +
               "</text></" + kind + '>';
    }

    static QString pdfOf(const Report& report)
    {
        const QString path = ProgramYolu() + "report.pdf";
        report.exportPdf(path);
        return path;
    }
};

TEST_F(ReportTest, FieldsAreFormattedSummedAndGrouped)
{
    const QByteArray rows = R"(dataset="db")";
    const QByteArray lira = R"(format=",0.00 ₺")";
    // The field name is found in lower case too. hideEmpty drops the row with 0, leaving two
    // "satır" lines. In the footer db.N is the last row's 2, so 1002.5 - 2 = 1000.5. Grouping
    // gives a: 1000.5 + 2 and b: 0. In the last band printIf drops row b, and the third row, which
    // has no date, prints its name without the number.
    Report report = withFile(layoutOf(band("title", "", "[db.gun]", R"(format="d MMMM yyyy")") +
                                      band("title", "", "yok", R"(name="mmNot")") +
                                      band("data", rows, "satır [db.N]", lira + R"( hideEmpty="1")") +
                                      band("footer", rows, "fark [TOPLAM(db.N) - db.N]", lira) +
                                      band("data", rows + R"( groupBy="AD")", "[db.AD]: [TOPLAM(db.N)]") +
                                      R"(<data height="6" dataset="db" printIf="db.N">)"
                                      R"(<text width="20" height="6">[db.AD]</text>)"
                                      R"(<text x="20" width="20" height="6" printIf="db.GUN">[db.N]</text></data>)"));
    // Text set from code is printed as it stands, brackets included, and a name that the layout
    // lacks is ignored.
    report.setText("mmNot", "[db.AD] olduğu gibi").setText("mmYok", "görünmez");

    EXPECT_EQ(pdfText(pdfOf(report)), "3 Şubat 2026\n[db.AD] olduğu gibi\nsatır 1.000,50 ₺\nsatır 2,00 ₺\n"
                                      "fark 1.000,50 ₺\na: 1002,5\nb: 0\na 1000,5\na\n\f");
}

TEST_F(ReportTest, EachMasterRowGetsItsOwnLinesAndEveryPageItsHeadings)
{
    insert("TBLFIRMABIL", {{"FIRMAADI", "ÇAĞLAYAN KUYUMCULUK"}});
    const QString text = pdfText(pdfOf(statement()));

    // The text has a form feed after each page, so the empty part behind the last one is left out.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    for (int page = 0; page < pages.size(); ++page) {
        EXPECT_THAT(pages[page].toStdString(), HasSubstr("ÇAĞLAYAN KUYUMCULUK"));
        EXPECT_THAT(pages[page].toStdString(), HasSubstr("22 AYAR · Birim: Gram\nTarih İşlem Tipi"));
        EXPECT_TRUE(pages[page].contains(QString("Sayfa %1 / 3").arg(page + 1)));
    }
    EXPECT_EQ(text.count("BİLEZİK 1/"), 100);
    EXPECT_EQ(text.count("ayrıldı,"), 9);
    // A dot stands for each parenthesis. The last line's balance is 100 × 10.25 = 1025, row 2
    // prints its heading with nothing below it, and row 3 ends at 2 × 10.25 = 20.50.
    EXPECT_THAT(pages.last().toStdString(),
                testing::ContainsRegex("BİLEZİK 1/100 10,25 1.025,00 .B.\nToplam 1.025,00 0,00 1.025,00 .B.\n"
                                       "GÜMÜŞ Bakiye: 0,00 .B.\nHAS Bakiye: 20,50 .*3/1 .*3/2 .*Toplam 20,50 "));
}

TEST_F(ReportTest, LabelsScanBackFromALabelPrinter)
{
    // The bar codes cover long digits, a single digit and mixed text; the square codes add Turkish
    // letters and 150 characters, which the bar code layout could not take.
    const std::pair<const char*, QString> cases[] = {
        {"rpStokBarKod", "1226143805123"},      {"rpStokBarKod", "7"},         {"rpStokBarKod", "ZK-22a/BLZ-0001-x"},
        {"rpStokKareKod", "20261226143805123"}, {"rpStokKareKod", "YÜZÜK-ış"}, {"rpStokKareKod", QString(150, u'x')}};
    // The page size follows from 72 points to an inch of 25.4 mm: 80 mm is 226.8 and 40 mm is
    // 113.4, rounded to 227 and 113.
    for (const auto& [layout, code] : cases) {
        label(layout, code).print();
        EXPECT_EQ(scanBarcode(printedPdf()), code);
        EXPECT_THAT(pdfText(printedPdf()).simplified().toStdString(), HasSubstr("BURMA BİLEZİK - 12,50"));
        // 80 × 40 mm in points, and one label only.
        EXPECT_TRUE(contentOf(printedPdf()).contains("MediaBox [0 0 227.000000 113.000000]"));
        EXPECT_EQ(pdfText(printedPdf()).count(u'\f'), 1);
    }
    // An empty code leaves the bars out and is no error.
    EXPECT_EQ(scanBarcode(pdfOf(label("rpStokBarKod", ""))), "");
}

TEST_F(ReportTest, BadInputGivesAClearMessageAndLeavesTheFilesAlone)
{
    const QByteArray sound = layoutOf(band("title", "", "x"));
    // Cutting five characters breaks the closing tag. Qt reads "nan" as a number, so it has to be
    // refused apart from text that is none. A left margin of 30 on paper 20 wide leaves nothing to
    // print on, and printIf takes a bare field name, so brackets are refused there.
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "biçiminde değil"},
        {"\x1f\x8b\x08 packed", "biçiminde değil"},
        {"<Report><Page/></Report>", "biçiminde değil"},
        {sound.chopped(5), "bozuk"},
        {layoutOf("<script/>"), "\"script\" bilinmiyor"},
        {layoutOf(band("title", "", "x", R"(size="nan")")), "\"size\" değeri geçersiz"},
        {R"(<zirkanoReport version="1" width="20" height="20" left="30"/>)", "yer bırakmıyor"},
        {layoutOf(band("title", "", "[db.YOK]")), "bilinmeyen alan: [db.YOK]"},
        {layoutOf(band("title", "", "[db.N * 2]")), "bilinmeyen alan: [db.N * 2]"},
        {layoutOf(band("title", R"(printIf="[db.N]")", "x")), "geçersiz koşul: [db.N]"},
        {layoutOf(band("title", "", "x", R"(printIf="db.YOK")")), "bilinmeyen alan: [db.YOK]"},
        {layoutOf(band("data", R"(dataset="dbYok")", "x")), "bilinmeyen veri kümesi: \"dbYok\""},
        {layoutOf(band("detail", R"(dataset="db")", "x")), "üstünde veri bandı yok"},
    };
    // The failing exports below aim at this same file, whose bytes must be unchanged after them.
    const QString earlier = pdfOf(withFile(sound));
    const QByteArray earlierContent = contentOf(earlier);
    for (const auto& [content, message] : cases) {
        const Report report = withFile(content);
        EXPECT_THAT([&] { report.exportPdf(earlier); }, ThrowsMessage<Error>(HasSubstr(message)));
        EXPECT_EQ(contentOf(report.layoutPath()), content);
    }
    EXPECT_EQ(contentOf(earlier), earlierContent);

    // The bar code refuses the Turkish letters that the square code takes, and 50 characters are
    // too wide for the label.
    EXPECT_THAT([] { label("rpStokBarKod", "YÜZÜK").preview(nullptr); }, ThrowsMessage<Error>(HasSubstr("Türkçe")));
    EXPECT_THAT([] { label("rpStokBarKod", QString(50, u'x')).print(); }, ThrowsMessage<Error>(HasSubstr("sığmıyor")));
    EXPECT_THAT([] { statement().exportPdf(ProgramYolu() + "yok/a.pdf"); },
                ThrowsMessage<Error>(HasSubstr("PDF dosyası yazılamadı")));
}

TEST_F(ReportTest, AMissingLayoutIsEmptyButAMissingPrinterIsReported)
{
    // With a real printer the statement at the end would come out on paper instead of failing.
    if (!QPrinterInfo::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "This machine has a printer";
    report::redirectPrinter({});
    // There is no printer here, yet neither call may throw: a report without a layout has nothing
    // to send, and its preview is one blank page.
    Report("rpYok").print();
    Report("rpYok").preview(nullptr);
    EXPECT_EQ(previewText(), "\f");

    EXPECT_THAT([] { statement().print(); }, ThrowsMessage<Error>(HasSubstr("yazıcı bulunamadı")));
}

TEST_F(ReportTest, ThePreviewPagesZoomsAndExports)
{
    // Keeps the file dialog's settings out of the user's own home. The name typed below without a
    // folder is expected in this one.
    qputenv("HOME", ProgramYolu().toUtf8());
    qputenv("XDG_CONFIG_HOME", ProgramYolu().toUtf8());
    QWidget owner;
    statement().preview(&owner);
    auto* preview = shown<report::Preview>();
    user.screenshot(preview, "preview");

    // Each command starts from the page the one before left, and the two zoom commands must not
    // change it.
    const std::pair<const char*, const char*> steps[] = {{"barSonrakiSayfa", "2 / 3"}, {"barYakinlastir", "2 / 3"},
                                                         {"barSonSayfa", "3 / 3"},     {"barTumSayfa", "3 / 3"},
                                                         {"barOncekiSayfa", "2 / 3"},  {"barIlkSayfa", "1 / 3"}};
    for (const auto& [command, page] : steps) {
        user.click(preview, command);
        EXPECT_EQ(child<QSpinBox>(preview, "txtSayfa")->text(), page) << command;
    }
    // The whole page was fitted last, which needs less than full size. The first character of the
    // label is the sign before the number.
    EXPECT_LT(child<QLabel>(preview, "lblYakinlik")->text().sliced(1).toInt(), 100);

    // Two exports in quick succession must give two files, not one written over.
    user.click(preview, "barHizliAktar");
    user.click(preview, "barHizliAktar");
    EXPECT_EQ(QDir(ProgramYolu()).entryList({"rpCariUrunAyrintili_*.pdf"}).size(), 2);

    user.click(preview, "barDisaAktar");
    // The line break acts as Enter and accepts the dialog, and the ".pdf" ending is added to the
    // name.
    user.fill(shown<QFileDialog>(), "fileNameEdit", "ekstre\n");
    EXPECT_TRUE(pdfText(ProgramYolu() + "ekstre.pdf").contains("Sayın ŞÜKRÜ IŞIK"));

    user.press("Esc");
    EXPECT_FALSE(findShown<report::Preview>());
}

TEST_F(ReportTest, TheShippedLayoutsSurviveBeingSaved)
{
    const QFileInfoList files = QDir(sourceFolder() + "layouts").entryInfoList({"*.fr3"});
    // Without this count an empty folder would pass the loop below. A layout added to or removed
    // from the folder needs the number changed.
    EXPECT_EQ(files.size(), 9);
    for (const QFileInfo& file : files) {
        const report::Layout layout = report::loadLayout(file.filePath());
        report::saveLayout(layout, ProgramYolu() + "copy.fr3");
        // Compares the loaded layouts and not the bytes, so the saved file may be written
        // differently.
        EXPECT_TRUE(report::loadLayout(ProgramYolu() + "copy.fr3") == layout) << file.fileName().toStdString();
    }
}

} // namespace
