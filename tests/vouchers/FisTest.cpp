/*
 * Checks the voucher rules on the database without a window: what a line comes to, what saving,
 * editing, binning, restoring and erasing post, and which writes are refused. A test loads a
 * voucher as a StoredFis, hands it to a command and compares `totals()` or the stored rows. A
 * loaded voucher is good only until the stored one changes, so each further command needs a fresh
 * one; `edit`, `removeLine` and `removePayment` load it themselves. The fixture audits the books
 * after each test, so a test has to leave them consistent.
 */
#include "FisBooks.h"
#include "data/Upgrade.h"

#include <gmock/gmock.h>

namespace {

using enum IslemTipi;
using namespace seeded;

struct Fis : WithFisBooks<BooksTest> {
    // Saves a change to the stored voucher as a window would: it fills an input from the live
    // rows, applies the change and saves against a fresh load.
    template <typename Change>
    void edit(int id, Change change)
    {
        FisInput input = FisInput::of(live(id));
        change(input);
        // The change sets plain fields such as ADETI; quantities and amounts must be worked out
        // again, or the old ones would be saved.
        for (Record& each : input.lines)
            vtFisHrktBeforePost(dm.db, FisTuru::of(input.tipi), each);
        save(input, live(id));
    }

    // `index` counts the live lines only, so it shifts once an earlier line has been binned.
    void removeLine(int id, int index)
    {
        const StoredFis fis = live(id);
        dm.db.write([&](Transaction& tx) { binFisHrkt(tx, fis, fis.lines[index]["ID"].toInt()); });
    }

    void removePayment(int id, int index)
    {
        const StoredFis fis = live(id);
        dm.db.write([&](Transaction& tx) { binFisTahOdm(tx, fis, fis.payments[index]["ID"].toInt()); });
    }

    // Counts live and binned rows alike, in the voucher's three tables and the three movement
    // tables, so 0 means that nothing at all is left behind.
    int rowsLeft()
    {
        return count("TBLFIS") + count("TBLFISHRKT") + count("TBLFISTAHODM") + count("TBLCARIURUNHRKT") +
               count("TBLKASAURUNHRKT") + count("TBLBNKHSPURUNHRKT");
    }
};

// Puts a line's results into one text: grams, total quantity, amount, discount, tax, net amount
// and profit.
QString figures(const Record& line)
{
    QStringList texts;
    for (const char* column : {"GRAMI", "TOPMIKTAR", "TUTAR", "ISKTUTAR", "KDVTUTAR", "NETTUTAR", "KAZANCTUTAR"})
        texts << line[column].toString();
    return texts.join(u'|');
}

TEST_F(Fis, LinesAreCalculatedExactly)
{
    const Record bracelet{{"GRAMI", 10.5_d}, {"ISCILIK", 1.25_d}, {"ISKORAN", 10}, {"KDVORAN", 20}};
    // 10,5 g + 1,25 labour = 11,75, times 2.000 = 23.500. The discount of 10 % takes 2.350, the
    // tax of 20 % is reckoned on the remaining 21.150, and the profit is 25.380 - 11,75 x 1.900 =
    // 3.055.
    EXPECT_EQ(figures(line(Satis, stokBilezik, bracelet)), "10,5|11,75|23500|2350|4230|25380|3055");
    // Without a purchase price the profit is 0, not the whole amount.
    EXPECT_EQ(figures(line(Satis, stokBilezik, {{"ALISFIYAT", 0}})), "10|10,5|21000|0|0|21000|0");
    // A returned sale counts its profit the other way round: taken back at 18.900 against a cost
    // of 19.950, it gains 1.050.
    EXPECT_EQ(figures(line(SatistanIade, stokBilezik, {{"BIRIMFIYAT", 1800}})), "10|10,5|18900|0|0|18900|1050");
    EXPECT_EQ(figures(line(Alis, stokBilezik)), "10|10,25|19475|0|0|19475|0");
    // A consignment has neither labour nor money, only the quantity.
    EXPECT_EQ(figures(line(EmanetGiris, stokBilezik)), "10|10|0|0|0|0|0");
    // An item counted in pieces gets its grams from the count, 3 x 7,216 = 21,648, and its total
    // quantity is the 3 pieces, to which the labour adds nothing.
    EXPECT_EQ(figures(line(Alis, 5, {{"ADETI", 3}, {"ISCILIK", 9}})), "21,648|3|0|0|0|0|0");
    // Amounts keep four decimals: 1,2345 x 0,5 = 0,61725 becomes 0,6172.
    EXPECT_EQ(line(Alis, stokBilezik, {{"GRAMI", 1.2345_d}, {"ISCILIK", 0}, {"BIRIMFIYAT", 0.5_d}})["TUTAR"], 0.6172_d);
    // An amount beyond what can be stored is a Refusal, not a rounded or wrapped number.
    EXPECT_THROW(line(Alis, stokBilezik, {{"GRAMI", 99999999}, {"BIRIMFIYAT", 9000000}}), Refusal);
}

TEST_F(Fis, EveryTypeIsSavedEditedBinnedRestoredAndErased)
{
    // Saved: 10 g and 100 dollars; where there are payments, the bracelet is paid in cash, and on a cash voucher the
    // dollars by card. Edited: 12,125 g, 60 dollars through the bank, and a coin; a cash voucher pays them anew.
    const struct {
        FisTipi tipi;
        const char* saved;
        const char* edited;
    } cases[] = {
        {Alis,
         "cari 2|10,25|10,25  cari 16|0|100  kasa 15|0|19475  kasa 16|100|0  gram 2|10|0  adet 15|0|19475  adet 16|100|0",
         "cari 2|10,25|12,38  cari 7|0|1  cari 16|0|60  kasa 15|0|19475  bank 16|60|0  gram 2|12,13|0  adet 7|1|0  "
         "adet 15|0|19475  adet 16|60|0"},
        {AlistanIade,
         "cari 2|10,25|10,25  cari 16|100|0  kasa 15|19475|0  kasa 16|0|100  gram 2|0|10  adet 15|19475|0  adet 16|0|100",
         "cari 2|12,38|10,25  cari 7|1|0  cari 16|60|0  kasa 15|19475|0  bank 16|0|60  gram 2|0|12,13  adet 7|0|1  "
         "adet 15|19475|0  adet 16|0|60"},
        {Satis,
         "cari 2|10,5|10,5  cari 16|100|0  kasa 15|21000|0  kasa 16|0|100  gram 2|0|10  adet 15|21000|0  adet 16|0|100",
         "cari 2|12,63|10,5  cari 7|1|0  cari 16|60|0  kasa 15|21000|0  bank 16|0|60  gram 2|0|12,13  adet 7|0|1  "
         "adet 15|21000|0  adet 16|0|60"},
        {SatistanIade,
         "cari 2|10,5|10,5  cari 16|0|100  kasa 15|0|21000  kasa 16|100|0  gram 2|10|0  adet 15|0|21000  adet 16|100|0",
         "cari 2|10,5|12,63  cari 7|0|1  cari 16|0|60  kasa 15|0|21000  bank 16|60|0  gram 2|12,13|0  adet 7|1|0  "
         "adet 15|0|21000  adet 16|60|0"},
        {EmanetGiris, "cari 2|0|10  cari 16|0|100  kasa 16|100|0  gram 2|10|0  adet 16|100|0",
         "cari 2|0|12,13  cari 7|0|1  cari 16|0|60  bank 16|60|0  gram 2|12,13|0  adet 7|1|0  adet 16|60|0"},
        {EmanetCikis, "cari 2|10|0  cari 16|100|0  kasa 16|0|100  gram 2|0|10  adet 16|0|100",
         "cari 2|12,13|0  cari 7|1|0  cari 16|60|0  bank 16|0|60  gram 2|0|12,13  adet 7|0|1  adet 16|0|60"},
        {EmanetGirisIade, "cari 2|10|0  cari 16|100|0  kasa 16|0|100  gram 2|-10|0  adet 16|-100|0",
         "cari 2|12,13|0  cari 7|1|0  cari 16|60|0  bank 16|0|60  gram 2|-12,13|0  adet 7|-1|0  adet 16|-60|0"},
        {EmanetCikisIade, "cari 2|0|10  cari 16|0|100  kasa 16|100|0  gram 2|0|-10  adet 16|0|-100",
         "cari 2|0|12,13  cari 7|0|1  cari 16|0|60  bank 16|60|0  gram 2|0|-12,13  adet 7|0|-1  adet 16|0|-60"},
        {NakitAlis, "kasa 15|0|19475  kasa 16|100|0  bank 15|0|3400  gram 2|10|0  adet 15|0|22875  adet 16|100|0",
         "bank 15|0|29552,5  bank 16|60|0  gram 2|12,13|0  adet 7|1|0  adet 15|0|29552,5  adet 16|60|0"},
        {NakitSatis, "kasa 15|21000|0  kasa 16|0|100  bank 15|3500|0  gram 2|0|10  adet 15|24500|0  adet 16|0|100",
         "bank 15|31450,5|0  bank 16|0|60  gram 2|0|12,13  adet 7|0|1  adet 15|31450,5|0  adet 16|0|60"},
    };
    for (const auto& [tipi, saved, edited] : cases) {
        SCOPED_TRACE(int(tipi));
        const FisTuru& turu = FisTuru::of(tipi);
        const auto expectTotals = [this](const QString& expected) {
            EXPECT_EQ(totals(), expected);
            EXPECT_EQ(audit(dm.db), QStringList());
        };

        FisInput input = twoLines(tipi);
        if (turu.hasPayments())
            pay(input, 0, TahOdmTuru::Kasa);
        // A voucher without an account must be paid in full, so here the second line needs a
        // payment as well.
        if (!turu.hasCari())
            pay(input, 1, TahOdmTuru::KrediKarti);
        const int id = save(input);
        expectTotals(saved);

        input = FisInput::of(live(id));
        // A cash voucher's payments leave with the save that pays it anew.
        if (!turu.hasCari())
            input.payments.clear();
        input.lines[0].set("GRAMI", 12.125_d);
        // The dollars move from the register to the bank account; the register is emptied because
        // a line goes through one of the two.
        input.lines[1].set("ADETI", 60).set("KASAID", {}).set("BNKHSPID", bnkHsp);
        input.lines.push_back(line(tipi, stokCeyrek));
        // Each line is worked out again before it is paid, since the payment is made from the
        // line's figures.
        for (int i = 0; i < 3; ++i) {
            vtFisHrktBeforePost(dm.db, turu, input.lines[i]);
            if (!turu.hasCari())
                pay(input, i, TahOdmTuru::Banka);
        }
        save(input, live(id));
        expectTotals(edited);

        // Binning takes back everything posted and restoring posts it again, with the edited
        // figures and not the first ones.
        run(binFis, live(id));
        expectTotals("");
        run(restoreFis, binned(id));
        expectTotals(edited);
        run(binFis, live(id));
        // `erasable` is loaded after the voucher has been binned again, because erasing works on
        // what is in the bin.
        run(eraseFis, erasable(id));
        expectTotals("");
        EXPECT_EQ(rowsLeft(), 0);
    }
}

TEST_F(Fis, RowsAreStoredWithTheirCodesTextsAndLinks)
{
    FisInput input = twoLines(Satis);
    // 11,75 x 2.000 = 23.500 and 3.500 for the dollars make the 27.000 stored in the header; the
    // profit is 1.175 + 100 = 1.275.
    input.lines[0] = line(Satis, stokBilezik, {{"GRAMI", 10.5_d}, {"ISCILIK", 1.25_d}});
    // Midnight is stored as null, in the header and in the movements alike.
    input.saat = QTime(0, 0);
    input.evrakNo = "A-7";
    pay(input, 0, TahOdmTuru::Banka);
    const int id = save(input);

    EXPECT_EQ(row("SELECT KOD, SAAT, FISDURUMID, GCKODID, VADEDRMID, FISTUTAR, KAZANCTUTAR FROM TBLFIS"),
              "FK0000000001|null|3|2|0|27000|1275");
    // Each line holds the IDs of its movements, 0 where there is none: both have one on the
    // account, and only the dollars have one in the register.
    EXPECT_EQ(rows("SELECT ONCEKISTOKID, ONCEKIGRAMI, ONCEKITOPMIKTAR, CARIURUNHRKTID, KASAURUNHRKTID, "
                   "BNKHSPURUNHRKTID, KASAID, BNKHSPID FROM TBLFISHRKT ORDER BY ID"),
              QStringList({"1|10,5|11,75|1|0|0|0|0", "11|0|100|2|1|0|1|0"}));
    // The first two movements come from the lines, in goods. The third is the payment in lira, on
    // the opposite side and without a text.
    EXPECT_EQ(rows("SELECT HRKTKOD, ISLEMTIPIID, GCKODID, STOKID, KASAID, ISCILIK, TUTAR, ACIKLAMA "
                   "FROM TBLCARIURUNHRKT ORDER BY ID"),
              QStringList({"CH0000000001|3|2|1|0|1,25|0|Fiş Kodu:FK0000000001, Adeti:1, Gramı:10,5, İşçilik:1,25, "
                           "Fiyat:2.000 ₺, Tutar:23.500,00 ₺",
                           "CH0000000002|3|2|11|1|0|0|Fiş Kodu:FK0000000001, Adeti:100, Fiyat:35 ₺, Tutar:3.500 ₺",
                           "CH0000000003|53|1|10|null|null|23500|"}));
    // The payment's movement carries the line's 11,75 as well as the 23.500 received, and the
    // voucher's document number.
    EXPECT_EQ(
        row("SELECT HRKTKOD, SAAT, FISTAHODMID, STOKID, URUNID, HESAPBIRIMID, GRAMI, GIRISMIKTAR, EVRAKNO, CARIID "
            "FROM TBLBNKHSPURUNHRKT"),
        "HH0000000001|null|1|10|15|2|11,75|23500|A-7|1");

    // A movement keeps its row and its code, also when it moves to another register.
    const int other = insert("TBLKASA", {{"KASAKOD", "KS000002"}, {"KASAADI", "VİTRİN"}});
    // One edit changes a stored line and adds a new one, so that a movement kept and a movement
    // created can be compared.
    edit(id, [&](FisInput& fis) {
        fis.lines[1].set("KASAID", other).set("ADETI", 120);
        fis.lines.push_back(line(Satis, stokDolar, {{"KASAID", kasa}}));
    });
    // The first movement is still row 1 with its code, now in the other register with 120 dollars;
    // the added line gets the next code.
    EXPECT_EQ(rows("SELECT ID, HRKTKOD, KASAID, CIKISMIKTAR, GCKODID FROM TBLKASAURUNHRKT ORDER BY ID"),
              QStringList({"1|KH0000000001|2|120|2", "2|KH0000000002|1|1|2"}));
    // Saving again has not stored the payment a second time.
    EXPECT_EQ(count("TBLFISTAHODM"), 1);
}

TEST_F(Fis, IsRefusedByTheFirstRuleThatItBreaks)
{
    const auto paid = [](FisInput& fis) { pay(fis, 0, TahOdmTuru::Kasa); };
    // Several inputs break two rules at once, and the expected text belongs to the rule that is
    // checked first: a missing currency register, for instance, comes before a missing date. Two
    // payments of 21.000 exceed the total of 24.500, while on the cash sale a single one falls
    // short of it.
    const struct {
        FisTipi tipi;
        std::function<void(FisInput&)> spoil;
        const char* text;
    } cases[] = {
        {Satis, [&](FisInput& fis) { paid(fis), fis.beklemede = true, fis.cariId = 0; }, "Beklemeye Alınan"},
        {Satis, [&](FisInput& fis) { paid(fis), fis.tlAktar = true; }, "Hesaba TL olarak"},
        {EmanetCikis, paid, "Emanet fişlerinde"},
        {Satis, [&](FisInput& fis) { paid(fis), paid(fis); }, "Tahsilat veya Ödeme işlemi Fiş Tutarından büyük"},
        {Satis, [](FisInput& fis) { fis.lines.clear(), fis.cariId = 0; }, "Fiş hareketi olmalıdır"},
        {EmanetGiris, [](FisInput& fis) { fis.cariId = 0; }, "CARİ bilgisi"},
        {NakitSatis, paid, "Carisiz işlemlerde"},
        {Alis, [](FisInput& fis) { fis.lines[1].set("KASAID", 0), fis.tarih = {}; }, "Döviz işlemlerinde"},
        {Alis, [](FisInput& fis) { fis.tarih = {}; }, "FİŞ TARİHİ"},
    };
    for (const auto& each : cases) {
        FisInput input = twoLines(each.tipi);
        each.spoil(input);
        // Only the start of the text is compared, which is enough to tell the rules apart.
        EXPECT_THAT([&] { save(input); }, testing::ThrowsMessage<Refusal>(testing::StartsWith(each.text)));
    }
    // No refused voucher has left a row behind, not even a header.
    EXPECT_EQ(rowsLeft(), 0);
}

TEST_F(Fis, OnHoldPostsNothingUntilItIsReleased)
{
    FisInput input = twoLines(Satis);
    input.beklemede = true;
    const int id = save(input);
    // Binning, restoring and removing a line all happen while the voucher is on hold, and none of
    // them may post or take back anything.
    run(binFis, live(id));
    run(restoreFis, binned(id));
    removeLine(id, 1);
    EXPECT_EQ(totals(), "");

    edit(id, [](FisInput& fis) { fis.beklemede = false; });
    // The release posts the bracelet only, as the dollar line is in the bin.
    EXPECT_EQ(totals(), "cari 2|10,5|0  gram 2|0|10");
    // The voucher itself is not binned, so `binned` gives the line that went on its own; restored
    // to a released voucher, it is posted at once.
    run(restoreFis, binned(id));
    EXPECT_EQ(totals(), "cari 2|10,5|0  cari 16|100|0  kasa 16|0|100  gram 2|0|10  adet 16|0|100");
    // A voucher that has been posted cannot go back on hold.
    EXPECT_THROW(edit(id, [](FisInput& fis) { fis.beklemede = true; }), Refusal);
}

TEST_F(Fis, OnlyACurrencyLineMovesItsRegister)
{
    FisInput input = twoLines(Alis);
    // A silver line that nevertheless names a register. Saving, binning and restoring must all
    // pass over the register, or its total would be left off balance.
    input.lines = {line(Alis, stokBilezik, {{"URUNTIPIID", UrunTipi::Gumus}, {"KASAID", kasa}})};
    const int id = save(input);
    run(binFis, live(id));
    run(restoreFis, binned(id));
    EXPECT_EQ(totals(), "cari 2|0|10,25  gram 2|10|0");
}

TEST_F(Fis, TheTotalInLiraMovesWithTheHeaderOnly)
{
    // STOKID 10 is the lira. The ID and the code are read too, to show that an edit changes the
    // transfer in place and does not write a new one.
    const QString transfer = "SELECT ID, HRKTKOD, BORCMIKTAR, STOKID, ACIKLAMA, SILINDIID FROM TBLCARIURUNHRKT";
    FisInput input = twoLines(Satis);
    input.tlAktar = true;
    const int id = save(input);
    // The account owes 21.000 + 3.500 = 24.500 in lira and no goods, while register and counters
    // still move line by line.
    EXPECT_EQ(totals(), "cari 15|24500|0  kasa 16|0|100  gram 2|0|10  adet 16|0|100");
    edit(id, [](FisInput& fis) { fis.lines[1].set("ADETI", 200); });
    // With 200 dollars the total is 21.000 + 7.000 = 28.000.
    EXPECT_EQ(rows(transfer), QStringList("1|CH0000000001|28000|10|Fiş Kodu:FK0000000001, Düğün|0"));

    // The transfer follows the lines at once, whatever becomes of them in the bin.
    removeLine(id, 1);
    EXPECT_EQ(totals(), "cari 15|21000|0  gram 2|0|10");
    run(restoreFis, binned(id));
    EXPECT_EQ(totals(), "cari 15|28000|0  kasa 16|0|200  gram 2|0|10  adet 16|0|200");
    removeLine(id, 1);
    // Erasing the binned line leaves the live voucher and its transfer as they are.
    run(eraseFis, binned(id));
    EXPECT_EQ(totals(), "cari 15|21000|0  gram 2|0|10");
    // The header follows the lines as well: the bracelet alone is worth 21.000 with a profit of
    // 1.050.
    EXPECT_EQ(row("SELECT FISTUTAR, KAZANCTUTAR FROM TBLFIS"), "21000|1050");

    // With the last line the transfer goes too; restoring brings both back, but not the dollar
    // line that was erased.
    removeLine(id, 0);
    EXPECT_EQ(totals(), "");
    run(restoreFis, binned(id));
    EXPECT_EQ(totals(), "cari 15|21000|0  gram 2|0|10");
    run(binFis, live(id));
    run(eraseFis, erasable(id));
    EXPECT_EQ(rowsLeft(), 0);
}

TEST_F(Fis, AVoucherRemovedForGoodTakesAlongTheRowsRemovedFromItOneByOne)
{
    FisInput input = twoLines(Satis);
    pay(input, 0, TahOdmTuru::Kasa);
    const int id = save(input);
    // Both rows go to the bin on their own, before the voucher does.
    removePayment(id, 0);
    removeLine(id, 1);
    run(binFis, live(id));
    // `binned` loads only the rows that went with the voucher, yet erasing it must also remove the
    // payment and the line binned earlier.
    run(eraseFis, binned(id));
    EXPECT_EQ(rowsLeft(), 0);
}

TEST_F(Fis, NeedsTheLiraToBePaidButNotToBeTakenBack)
{
    FisInput input = twoLines(Satis);
    pay(input, 0, TahOdmTuru::Kasa);
    const int id = save(input);
    // Item 10 is the lira, in which the payment is booked.
    execute("UPDATE TBLSTOK SET AKTIFPASIFID = 0 WHERE ID = 10");
    // This saves a second, new voucher; its payment fails on the inactive lira.
    EXPECT_THAT([&] { save(input); }, testing::ThrowsMessage<Error>(testing::HasSubstr("TÜRK LİRASI")));
    // Taking back the payment already posted must still work, or the stored voucher could no
    // longer be binned.
    run(binFis, live(id));
    EXPECT_EQ(totals(), "");
}

TEST_F(Fis, StaleWindowsChangeNothing)
{
    const int id = save(twoLines(Satis));
    // Stands for a window opened before the edit that follows.
    const StoredFis first = live(id);
    edit(id, [](FisInput& fis) { fis.lines[0].set("ADETI", 2); });
    EXPECT_THROW(save(FisInput::of(first), first), Error);
    EXPECT_THROW(run(binFis, first), Error);

    run(binFis, live(id));
    // This load is up to date, so the refusal does not come from an old copy: a voucher in the bin
    // cannot be saved, even with new lines.
    FisInput refilled = FisInput::of(live(id));
    refilled.lines = twoLines(Satis).lines;
    EXPECT_THROW(save(refilled, live(id)), Error);

    const StoredFis inBin = binned(id);
    run(restoreFis, inBin);
    // The same load cannot be used twice, since the restore has changed the voucher.
    EXPECT_THROW(run(restoreFis, inBin), Error);
    EXPECT_THROW(run(eraseFis, inBin), Error);
    // Loaded afresh, but with nothing in the bin any more: a live voucher cannot be erased.
    EXPECT_THROW(run(eraseFis, binned(id)), Error);
    // The edit to 2 pieces does not show here, because the bracelet is booked by its weight and
    // not by its count.
    EXPECT_EQ(totals(), "cari 2|10,5|0  cari 16|100|0  kasa 16|0|100  gram 2|0|10  adet 16|0|100");
}

TEST_F(Fis, BooksOfAnOlderVersionGetTheirHeadersPutRightAndKeepWhatTheStaffChose)
{
    const int behind = save(twoLines(Satis));
    // One line is binned on its own, so the right header is 21.000 with a profit of 1.050; the old
    // figures are written back below.
    removeLine(behind, 1);
    const int zeroed = save(twoLines(Satis));
    FisInput paidInFull = twoLines(NakitSatis);
    pay(paidInFull, 0, TahOdmTuru::Kasa);
    pay(paidInFull, 1, TahOdmTuru::Kasa);
    const int overpaid = save(paidInFull);
    // The ID of the dollar line, whose worth is lowered to 3.000 below: the voucher then comes to
    // 24.000 against payments of 24.500.
    const int dollars = live(overpaid).lines[1]["ID"].toInt();
    // As an older version left them: no step done, a header behind its lines, a profit zeroed by "Karı Sıfırla" with no
    // flag, a line worth less than its payment, and no column for the rows binned on their own.
    execute(QString("UPDATE TBLFIS SET FISTUTAR = 24500, KAZANCTUTAR = 1150 WHERE ID = %1").arg(behind));
    execute(QString("UPDATE TBLFIS SET KAZANCTUTAR = 0 WHERE ID = %1").arg(zeroed));
    execute(QString("UPDATE TBLFISHRKT SET NETTUTAR = 3000 WHERE ID = %1").arg(dollars));
    execute("UPDATE TBLFISHRKT SET AYRISILINDIID = 0");
    execute("UPDATE TBLSURUM SET SURUM = 0");
    for (const QString column :
         {"TBLFIS DROP KARSIFIRID", "TBLFISHRKT DROP AYRISILINDIID", "TBLFISTAHODM DROP AYRISILINDIID"})
        dm.db.write([&](Transaction& tx) { tx.execute({"ALTER TABLE " + column}); });

    // Only the voucher that is paid beyond its total is reported; the other two are put right
    // without a person.
    const QStringList undecided = upgradeBooks(dm.db, {settleEveryFis});
    EXPECT_EQ(undecided, QStringList(QString("Fiş %1 (05.03.2025): tutar 24.000,00 ₺, tahsilat/ödeme 24.500,00 ₺. "
                                             "Tahsilat veya Ödeme işlemi Fiş Tutarından büyük olamaz...")
                                         .arg(live(overpaid).header["KOD"].toString())));
    // The same text is also left as a note in the books.
    EXPECT_EQ(rows("SELECT UNVANSIRKET || ': ' || BASNOTU FROM TBLNOTLAR"),
              QStringList("SÜRÜM YÜKSELTME: " + undecided.value(0)));
    // The first header follows its live line again. The second keeps its profit of 0 and gets the
    // flag that says so. The third takes the total of its lines but stays overpaid.
    EXPECT_EQ(rows("SELECT FISTUTAR, KAZANCTUTAR, KARSIFIRID, FISDURUMID FROM TBLFIS ORDER BY ID"),
              QStringList({"21000|1050|0|1", "24500|0|1|1", "24000|1150|0|3"}));
    // The flag is worked out anew: a line in the bin while its voucher is live must have been
    // binned on its own.
    EXPECT_EQ(rows(QString("SELECT SILINDIID, AYRISILINDIID FROM TBLFISHRKT WHERE FISID = %1 ORDER BY ID").arg(behind)),
              QStringList({"0|0", "1|1"}));
    EXPECT_EQ(audit(dm.db).join(u'|').trimmed(), "wrong header: voucher 3 overpaid");
    // A second run finds no step to do, reports nothing and adds no second note.
    EXPECT_EQ(upgradeBooks(dm.db, {settleEveryFis}), QStringList());
    EXPECT_EQ(count("TBLNOTLAR"), 1);

    // What a person decides.
    execute(QString("UPDATE TBLFISHRKT SET NETTUTAR = 3500 WHERE ID = %1").arg(dollars));
    // With the line back at 3.500 the payments fit the total again. The header has to be settled
    // here, as the audit at the end of the test would otherwise find it overpaid.
    dm.db.write([&](Transaction& tx) { settleFis(tx, tx.row("TBLFIS", overpaid)); });
}

TEST_F(Fis, UpgradedBooksRefuseTheWritesOfAnOlderProgramAndAnOlderProgramRefusesNewerBooks)
{
    // Opens a second connection to the same books that announces the given layout version, or none
    // at all, like a program that does not know of it.
    const auto station = [&](std::optional<int> version) {
        ConnectionSettings settings = dm.db.settings();
        settings.session.clear();
        if (version)
            settings.session = {{layoutVariable, QString::number(*version)}};
        auto other = std::make_unique<Connection>();
        other->open(settings);
        return other;
    };
    const auto note = [](Transaction& tx) { tx.insert("TBLNOTLAR", {{"BASNOTU", "eski program"}}); };
    // Books that no step has yet brought to this version, as the older program left them.
    execute("UPDATE TBLSURUM SET SURUM = 0");
    // One that was at work before the books refused it keeps them from being upgraded until it closes.
    auto atWork = station({});
    EXPECT_THAT(
        [&] { upgradeBooks(dm.db, {settleEveryFis}); },
        testing::ThrowsMessage<Refusal>(testing::HasSubstr("önceki bir sürümüyle ya da başka bir programla açık")));
    // Closing the connection is what lets the upgrade go ahead.
    atWork.reset();
    upgradeBooks(dm.db, {settleEveryFis});
    // A program that announces no version and one that announces the version before are both
    // refused.
    for (const std::optional<int> older : {std::optional<int>(), std::optional(layoutVersion() - 1)}) {
        const auto program = station(older);
        // Reading stays possible for an older program; only its writes fail.
        EXPECT_EQ(program->scalar({"SELECT COUNT(*) FROM TBLFIS"}), 0);
        EXPECT_THAT([&] { program->write(note); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("programın yeni bir sürümüyle güncellenmiştir")));
        // What changes no row passes.
        EXPECT_NO_THROW(program->write([](Transaction& tx) { tx.select({"SELECT * FROM TBLFIS"}); }));
    }
    EXPECT_NO_THROW(station(layoutVersion())->write(note));
    // The one note is that of the current version, so the refused writes have left nothing.
    EXPECT_EQ(count("TBLNOTLAR"), 1);

    // A newer program may write, and here raises the version of the books. This program must then
    // refuse them instead of upgrading.
    station(layoutVersion() + 1)->write([](Transaction& tx) { tx.execute({"UPDATE TBLSURUM SET SURUM = SURUM + 1"}); });
    EXPECT_THAT([&] { upgradeBooks(dm.db, {settleEveryFis}); },
                testing::ThrowsMessage<Refusal>(testing::HasSubstr("daha yeni bir sürümüyle açılmıştır")));
}

} // namespace
