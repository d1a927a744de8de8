/*
 * Builds the starting rows in memory and writes them only into tables that have none. A row's ID
 * is its position in its list, counted from 1, and rows refer to each other by these numbers, so
 * inserting or moving an entry means changing the references to all that follow it. seedBaseTables
 * checks first without a write and, if a table is empty, checks each one again inside the write
 * before filling it.
 */
#include "data/Seed.h"

#include "data/Codes.h"
#include "data/RunningCodes.h"

namespace {

// The name is spliced into the SQL, also as part of GEN_name_ID, so each table listed needs a
// generator named that way.
struct BaseTable {
    QString name;
    std::vector<Record> rows;
};

std::vector<Record> named(const char* column, const QStringList& names)
{
    std::vector<Record> rows;
    for (const QString& name : names)
        rows.push_back({{column, name}});
    return rows;
}

constexpr HesapBirim gram = HesapBirim::Gram;
constexpr HesapBirim adet = HesapBirim::Adet;

std::vector<Record> productGroups()
{
    using enum UrunTipi;
    // The position gives the ID: "22 AYAR" is 2 and "TÜRK LİRASI" is 15. Lira looks up the latter
    // by its exact name, here and among the stock items, so that text must not change.
    const struct {
        const char* name;
        // Parts per thousand. For gold, sql::fineGold multiplies by it and divides by 1000: one
        // ÇEYREK gives 1.75 * 916 / 1000 = 1.603 grams.
        int milyem;
        // Grams in one piece; 0 for currencies and for groups counted in grams.
        Decimal pieceWeight;
        UrunTipi type;
        HesapBirim unit;
    } groups[] = {
        {"HAS (GRAM) ALTIN", 995, 0, Altin, gram},
        {"22 AYAR", 916, 0, Altin, gram},
        {"18 AYAR", 750, 0, Altin, gram},
        {"14 AYAR", 585, 0, Altin, gram},
        {"8 AYAR", 333, 0, Altin, gram},
        {"GRAM ALTIN", 916, 1.75_d, Altin, adet},
        {"ÇEYREK", 916, 1.75_d, Altin, adet},
        {"YARIM", 916, 3.5_d, Altin, adet},
        {"TAM", 916, 7, Altin, adet},
        {"ATA", 916, 7.216_d, Altin, adet},
        {"22 AYAR HURDA", 916, 0, Altin, gram},
        {"18 AYAR HURDA", 750, 0, Altin, gram},
        {"14 AYAR HURDA", 585, 0, Altin, gram},
        {"8 AYAR HURDA", 333, 0, Altin, gram},
        {"TÜRK LİRASI", 1, 0, Doviz, adet},
        {"DOLAR", 1, 0, Doviz, adet},
        {"EURO", 1, 0, Doviz, adet},
        {"925 AYAR GÜMÜŞ", 925, 0, Gumus, gram},
        {"800 AYAR GÜMÜŞ", 800, 0, Gumus, gram},
    };
    std::vector<Record> rows;
    // Starts empty, for which after() gives the first code, SU0000001; the nineteenth group gets
    // SU0000019. No stored code is read, which is right only because the table is empty when these
    // rows are written.
    QString code;
    for (const auto& group : groups) {
        code = NextStokUrunCode.after(code);
        rows.push_back({{"KOD", code},
                        {"URUNGRUPADI", group.name},
                        {"MILYEMDEGERI", group.milyem},
                        {"ADETGRAMI", group.pieceWeight},
                        {"URUNTIPIID", group.type},
                        {"HESAPBIRIMID", group.unit},
                        {"VRSYLNID", 1}});
    }
    return rows;
}

std::vector<Record> stockItems()
{
    const struct {
        // Position in productGroups(), so 7 is "ÇEYREK".
        int urunId;
        const char* name;
        // Position in the TBLSTOKGRUP names in baseTables(): 1 is "Bilezik", 7 "Hurda", 8
        // "Adetli".
        int stokGrupId;
        Decimal weight;
        HesapBirim unit;
    } items[] = {
        {2, "22 AYAR BURMALI BİLEZİK", 1, 0, gram},
        {6, "GRAM ALTIN", 8, 1.75_d, adet},
        {7, "ÇEYREK ALTIN", 8, 1.75_d, adet},
        {8, "YARIM ALTIN", 8, 3.5_d, adet},
        {9, "TAM ALTIN", 8, 7.216_d, adet},
        {10, "ATA ALTIN", 8, 7.216_d, adet},
        {11, "22 AYAR HURDA ALTIN", 7, 0, gram},
        {12, "18 AYAR HURDA ALTIN", 7, 0, gram},
        {13, "14 AYAR HURDA ALTIN", 7, 0, gram},
        {15, "TÜRK LİRASI", 8, 0, adet},
        {16, "DOLAR", 8, 0, adet},
        {17, "EURO", 8, 0, adet},
    };
    std::vector<Record> rows;
    QString code;
    for (const auto& item : items) {
        code = NextStokCode.after(code);
        rows.push_back({{"KOD", code},
                        {"URUNID", item.urunId},
                        {"STOKADI", item.name},
                        {"STOKGRUPID", item.stokGrupId},
                        {"ADETI", 1},
                        {"GRAMI", item.weight},
                        {"STOKYERIID", 1},
                        {"HESAPBIRIMID", item.unit},
                        {"VRSYLNID", 1}});
    }
    return rows;
}

std::vector<BaseTable> baseTables()
{
    // The year comes from the clock of the station that fills the table. Later years add no period
    // here, as the table is no longer empty.
    const int year = QDate::currentDate().year();
    const Record period{{"BASLAMA", QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC)},
                        {"BITIS", QDateTime(QDate(year, 12, 31), QTime(23, 59, 59, 999), Qt::UTC)},
                        {"ACIKLAMA", "1.Dönem"},
                        {"DURUMID", 1}};
    // The code is the first of NextKasaCode's series, so the next register drawn gets KS000002.
    // KULLANICIID 1 is the "Admin" row.
    const Record kasa{{"KASAKOD", "KS000001"}, {"KASAADI", "MERKEZ"}, {"KULLANICIID", 1}, {"VARSAYDRMID", 1}};
    const Record bankaHesabi{{"BNKHSPKOD", "HS000001"},
                             {"BANKAID", 1},
                             {"HESAPADI", "POS HESAP"},
                             {"IBANNO", "TR000000000000000000000000"},
                             {"VARSAYDRMID", 1}};
    // Tables that others refer to come before them: users before registers, banks before bank
    // accounts, product and stock groups before stock items. The units take their names from
    // codes::hesapBirim, so their IDs follow the order of that list.
    return {
        {"TBLKULLANICI", named("KULLANICIADI", {"Admin"})},
        {"TBLDONEM", {period}},
        {"TBLBANKA", named("BANKAADI", {"AKBANK", "YAPI KREDİ", "ZİRAAT", "GRANTİ", "VAKIFBANK"})},
        {"TBLHESAPBIRIM", named("HESAPBRMADI", codes::hesapBirim.texts())},
        {"TBLBNKHSPTIPI", named("HESAPTIPADI", {"TL", "DOLAR", "EURO", "ALTIN", "GÜMÜŞ"})},
        {"TBLSTOKURUN", productGroups()},
        {"TBLSTOKGRUP", named("GRUPADI", {"Bilezik", "Yüzük", "Küpe", "Kolye", "Kordon", "Kemer", "Hurda", "Adetli"})},
        {"TBLSTOK", stockItems()},
        {"TBLKASA", {kasa}},
        {"TBLBNKHSP", {bankaHesabi}},
    };
}

// A single row of any kind makes a table count as filled, so a list that the shop has shortened is
// not topped up, but one emptied completely gets its starting rows again.
bool isEmpty(Reader& db, const BaseTable& table)
{
    return !db.exists({"SELECT FIRST 1 1 FROM " + table.name});
}

// Expects an empty table, since it numbers the rows from 1 itself. With 19 rows, a generator at 0
// is moved on by 19, while one at 40 is moved by MAXVALUE(0, 19 - 40) = 0 and stays.
void fill(Transaction& tx, const BaseTable& table)
{
    int id = 0;
    for (const Record& row : table.rows)
        tx.insert(table.name, row.with({{"ID", ++id}}));
    // Moves the generator past these rows, and never back.
    tx.scalar({QString("SELECT GEN_ID(GEN_%1_ID, MAXVALUE(0, %2 - GEN_ID(GEN_%1_ID, 0))) FROM RDB$DATABASE")
                   .arg(table.name)
                   .arg(id)});
}

} // namespace

void seedBaseTables(Connection& db)
{
    const std::vector<BaseTable> tables = baseTables();
    // An everyday login must not wait for the write lock.
    if (std::ranges::none_of(tables, [&](const BaseTable& table) { return isEmpty(db, table); }))
        return;
    // Each table is checked again here because another station may have filled it between the
    // first look and this write; without that, its IDs would be inserted twice.
    db.write([&](Transaction& tx) {
        for (const BaseTable& table : tables) {
            if (isEmpty(tx, table))
                fill(tx, table);
        }
    });
}
