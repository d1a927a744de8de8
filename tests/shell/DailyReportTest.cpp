/*
 * Checks the daily report: how its date range moves, which rows it lists and sums for that range,
 * and what its print holds. The fixture fills a small book through addThreeDays, with amounts
 * chosen so that a wrong row or order shows up in the expected numbers. Tests that need these rows
 * add them before open(), because the report is read for today as soon as it opens. Dates are
 * counted in days from one shared today, both when rows are written and when the range is read
 * back.
 */
#include "MainWindowTest.h"

#include "shell/daily/uGunlukRapor.h"
#include "support/GeneratedBook.h"
#include "support/Reports.h"
#include "ui/GridParts.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DailyReport : public MainWindowTest {
protected:
    void open() { user.click(&frmMain, "btnGunlukRapor"); }
    Grid* grid(const QString& name) { return child<Grid>(&frmMain, name); }
    void showPage(const QString& pages, int index) { child<Pages>(&frmMain, pages)->setCurrentIndex(index); }
    // The date goes in as eight digits without separators, as it would be typed.
    void typeDay(const QString& editor, int day)
    {
        user.fill(&frmMain, editor, today.addDays(day).toString("ddMMyyyy"));
    }

    /// In days from today.
    std::pair<int, int> range()
    {
        const auto day = [&](const char* name) { return today.daysTo(child<DateEdit>(&frmMain, name)->value()); };
        return {day("barBaslamaTarih"), day("barBitisTarih")};
    }

    // The fields in each line are laid over a common bracelet row, so a line names just its
    // weight, its sum or its own bin mark. A type other than a sale is booked as incoming. The
    // voucher uses cari, which must be set first.
    void addVoucher(const char* code, int day, int hour, FisTipi type, const std::vector<Record>& lines, int binned = 0)
    {
        const GCKod direction = type == FisTipi::Satis ? GCKod::Cikis : GCKod::Giris;
        const int id = insert("TBLFIS", {{"DONEMID", 1},
                                         {"CARIID", cari},
                                         {"KOD", code},
                                         {"TARIH", today.addDays(day)},
                                         {"SAAT", QTime(hour, 0)},
                                         {"FISTIPIID", type},
                                         {"FISDURUMID", 1},
                                         {"GCKODID", direction},
                                         {"SILINDIID", binned}});
        const Record bracelet{{"FISID", id},       {"URUNID", seeded::urun22Ayar}, {"STOKID", seeded::stokBilezik},
                              {"HESAPBIRIMID", 1}, {"GCKODID", direction},         {"URUNTIPIID", 1}};
        for (const Record& line : lines)
            insert("TBLFISHRKT", bracelet.with(line));
    }

    /// The movement itself names the lira that were paid; its balance row counts 22 carat gold.
    void addMovement(const Ledger& ledger, int day, int hour, Decimal amount, int binned = 0)
    {
        const Record common{
            {"DONEMID", 1}, {ledger.ownerColumn, 1}, {"URUNID", seeded::urun22Ayar}, {"HESAPBIRIMID", 1}};
        // The movements of a ledger share one balance row. It is inserted with the first movement
        // and referred to as row 1 below, so the balance table must start out empty.
        if (count(ledger.balanceTable) == 0)
            insert(ledger.balanceTable, common);
        insert(ledger.movementTable, common.with({{ledger.balanceColumn, 1},
                                                  {"URUNID", seeded::urunLira},
                                                  {"CARIID", cari},
                                                  {"TARIH", today.addDays(day)},
                                                  {"SAAT", QTime(hour, 0)},
                                                  {"ISLEMTIPIID", IslemTipi::KasaTahsilat},
                                                  {"GCKODID", 1},
                                                  {ledger.plusAmount, amount},
                                                  {"SILINDIID", binned}}));
    }

    void addThreeDays()
    {
        // This comes before the vouchers and movements, which store the customer's key.
        cari = addCari("AYŞE ŞAHİN");
        const auto grams = [](Decimal weight) {
            // The price is 1000 a gram, so 10.125 grams make 10,125.00 and the sums can be
            // followed by eye.
            return Record{{"GRAMI", weight}, {"TOPMIKTAR", weight}, {"NETTUTAR", weight * 1000}};
        };
        // A weight of 500 marks what must stay out of the sums for yesterday and today: here a
        // binned line, further down an older voucher, an opening stock and a binned voucher.
        addVoucher("MORNING", 0, 9, FisTipi::Satis, {grams(10.125_d), grams(500).with({{"SILINDIID", 1}})});
        addVoucher("EVENING", 0, 18, FisTipi::Satis, {grams(0.2_d)});
        addVoucher("YESTERDAY", -1, 12, FisTipi::Alis, {grams(7)});
        addVoucher("EARLIER", -2, 23, FisTipi::Alis, {grams(500)});
        addVoucher("LONG AGO", -300, 12, FisTipi::Alis, {grams(20)});
        addVoucher("OPENING", 0, 10, FisTipi::StokAcilis, {grams(500)});
        addVoucher("BINNED", 0, 11, FisTipi::Satis, {grams(500)}, 1);
        // Each ledger gets its own hundred, so a row in the wrong grid is recognised. The last
        // digit is the place expected within yesterday and today; the rows are inserted out of
        // that order on purpose of the sort.
        Decimal base = 100;
        for (const Ledger* ledger : {&ledgers::cari, &ledgers::kasa, &ledgers::bnkHsp}) {
            addMovement(*ledger, 0, 17, base + 3);
            addMovement(*ledger, -1, 12, base + 2);
            addMovement(*ledger, 0, 9, base + 1);
            addMovement(*ledger, 0, 10, 500, 1);
            addMovement(*ledger, -2, 10, base + 4);
            base += 100;
        }
    }

    const QDate today = QDate::currentDate();
    int cari = 0;
};

TEST_F(DailyReport, TheDateCommandsMoveTheRangeButNeverPastToday)
{
    open();
    // Each step starts from the range that the one before it left, so the order matters.
    // barOncekiT and barSonrakiT shift both ends by a day, as from (-3, -2) to (-2, -1), while
    // barOncekiTT moves only the start back and barSonrakiTT only the end forward. A step forward
    // from today changes nothing.
    const struct {
        const char* command;
        std::pair<int, int> range;
    } steps[] = {
        {"barSonrakiT", {0, 0}},  {"barSonrakiTT", {0, 0}},  {"barOncekiTT", {-1, 0}},  {"barOncekiT", {-2, -1}},
        {"barOncekiT", {-3, -2}}, {"barSonrakiT", {-2, -1}}, {"barSonrakiTT", {-2, 0}}, {"barBugun", {0, 0}},
    };
    for (const auto& step : steps) {
        user.click(&frmMain, step.command);
        EXPECT_EQ(range(), step.range) << step.command;
    }
    // Typed dates may lie ahead. A start five days from now pulls the end along, since today would
    // lie before it, but an end typed before the start stays as typed.
    typeDay("barBaslamaTarih", 5);
    user.click(&frmMain, "barListele");
    EXPECT_EQ(range(), std::pair(5, 5));
    typeDay("barBitisTarih", 2);
    user.type("\n");
    EXPECT_EQ(range(), std::pair(5, 2));
}

TEST_F(DailyReport, ListsTheLiveRowsOfTheRangeInTheirOrder)
{
    addThreeDays();
    open();
    EXPECT_THAT(columnTexts(grid("grGunFisHrkt"), "KOD"), ElementsAre("EVENING", "MORNING"));
    user.click(&frmMain, "barOncekiTT");
    EXPECT_THAT(columnTexts(grid("grGunFisHrkt"), "KOD"), ElementsAre("YESTERDAY", "EVENING", "MORNING"));
    showPage("pcFisHrktToplam", 1);
    // Purchases and sales are totalled apart: 7 grams came in yesterday, and 10.125 + 0.2 = 10.325
    // went out today.
    EXPECT_THAT(columnTexts(grid("grGunFisTopG"), "TOPLAM"), ElementsAre("7"));
    EXPECT_THAT(columnTexts(grid("grGunFisTopC"), "TOPLAM"), ElementsAre("10,325"));

    // Movements come by time of day, whatever their date: 9:00 today, 12:00 yesterday, 17:00
    // today.
    EXPECT_THAT(columnTexts(grid("grGunCariHrkt"), "BORCMIKTAR"), ElementsAre("101,00", "102,00", "103,00"));
    EXPECT_EQ(grid("grGunCariHrkt")->text(0, "URUNGRUPADI"), "22 AYAR");
    showPage("pcCKHHareket", 1);
    // 201 + 202 + 203; the binned 500 and the movement of two days ago are left out.
    EXPECT_EQ(grid("grGunKasaHrkt")->total("GIRISMIKTAR"), 606);
    EXPECT_EQ(grid("grGunKasaHrkt")->text(0, "UNVANSIRKET"), "AYŞE ŞAHİN");
    showPage("pcCKHHareket", 2);
    EXPECT_EQ(grid("grGunBnkHspHrkt")->text(0, "BANKAADI"), "AKBANK");

    // A range of years is read another way, and must come in the same order.
    typeDay("barBaslamaTarih", -1000);
    user.type("\n");
    EXPECT_THAT(columnTexts(grid("grGunBnkHspHrkt"), "GIRISMIKTAR"),
                ElementsAre("301,00", "304,00", "302,00", "303,00"));
    // The totals are waited for until they have a row. They now take in the older purchases: 7 +
    // 500 + 20 = 527.
    user.waitUntil([&] { return grid("grGunFisTopG")->rowCount() > 0; });
    EXPECT_THAT(columnTexts(grid("grGunFisTopG"), "TOPLAM"), ElementsAre("527"));

    user.fill(&frmMain, "barBitisTarih", "\n");
    user.click(&frmMain, "barYazdir");
    EXPECT_EQ(grid("grGunBnkHspHrkt")->rowCount(), 4);
}

TEST_F(DailyReport, SumsOfMixedGoodsShowOnlyUnderAFilter)
{
    generateBook(dm.db, oneWeek);
    open();
    const auto showsSums = [&](const char* name) {
        return std::ranges::any_of(grid(name)->children(), [](QObject* part) {
            const auto* footer = dynamic_cast<GridFooter*>(part);
            // isHidden() asks about the footer itself. isVisible() would also be false for a grid
            // on a page that is not in front, such as the cash grid below.
            return footer && !footer->isHidden();
        });
    };
    user.screenshot(&frmMain, "daily");
    EXPECT_TRUE(showsSums("grGunKasaHrkt"));
    for (const char* name : {"grGunFisHrkt", "grGunCariHrkt"}) {
        EXPECT_FALSE(showsSums(name));
        // The filter leaves one kind of goods, whose amounts can be added; clearing it must hide
        // the sums again.
        grid(name)->find("22 AYAR");
        EXPECT_TRUE(showsSums(name));
        grid(name)->find("");
        EXPECT_FALSE(showsSums(name));
    }
    showPage("pcFisHrktToplam", 1);
    for (const int page : {1, 2}) {
        showPage("pcCKHHareket", page);
        user.screenshot(&frmMain, QString("daily-%1").arg(page));
    }
}

TEST_F(DailyReport, ThePrintHoldsAllSixListsWhateverPageWasVisited)
{
    installLayouts();
    addThreeDays();
    open();
    user.click(&frmMain, "barOncekiTT");
    // No other page has been turned to before printing, so the lists behind the front pages must
    // be filled for the print as well.
    user.click(&frmMain, "barYazdir");
    const std::string text = previewText().toStdString();
    const QString days = today.addDays(-1).toString(formats::date) + " - " + today.toString(formats::date);
    EXPECT_THAT(text, HasSubstr(days.toStdString()));
    for (const char* line : {"7.000,00 ₺", "10.125,00 ₺", "22 AYAR 7 7", "22 AYAR 10,325 10,325",
                             "Toplam 22 AYAR 306,00", "Toplam 22 AYAR 606,00", "Toplam 22 AYAR 906,00"})
        EXPECT_THAT(text, HasSubstr(line));
    // Purchases and sales added together mean nothing, and the grid shows no such sum either.
    const std::string lines = text.substr(0, text.find("Girişler"));
    EXPECT_THAT(lines, Not(HasSubstr("Toplam")));
    EXPECT_THAT(lines, Not(HasSubstr("17.325,00")));
}

} // namespace
