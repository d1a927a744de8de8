/*
 * Builds the goods lines and payment rows of a voucher and works out their figures. newFisHrkt
 * copies a stock row into a zeroed line and hands it to vtFisHrktBeforePost, which derives
 * quantity, amounts and profit and checks each result with requireCalculable. newFisTahOdm takes
 * quantity, price and amount from such a line, so the line has to be calculated first. The kinds
 * of payment row come from a fixed table, searched by means and money direction or by type.
 */
#include "vouchers/FisRows.h"

#include "data/Queries.h"
#include "data/Refusal.h"

namespace {

using enum IslemTipi;
using enum GCKod;
using enum TahOdmTuru::Means;

// clang-format off
constexpr TahOdmTuru tahOdmTurleri[] = {
    {FisTahsilat,     Kasa,       Giris, "Fiş Tahsilat",            "YENİ KASA TAHSİLAT İŞLEMİ"},
    {FisOdeme,        Kasa,       Cikis, "Fiş Ödeme",               "YENİ KASA ÖDEME İŞLEMİ"},
    {FisGelenEft,     Banka,      Giris, "Fiş Gelen EFT",           "YENİ GELEN EFT İŞLEMİ"},
    {FisGidenEft,     Banka,      Cikis, "Fiş Giden EFT",           "YENİ GİDEN EFT İŞLEMİ"},
    {FisKartTahsilat, KrediKarti, Giris, "Fiş Kredi Kart Tahsilat", "YENİ KREDİ KART TAHSİLAT İŞLEMİ"},
    {FisKartOdeme,    KrediKarti, Cikis, "Fiş Kredi Kart Ödeme",    "YENİ KREDİ KART ÖDEME İŞLEMİ"},
};
// clang-format on

} // namespace

// The same list zeroes a new line and picks the columns that saveFis writes, so a name added here
// must be a column of TBLFISHRKT.
const std::vector<std::string>& fisHrktColumns()
{
    static const std::vector<std::string> columns{
        "URUNID",     "STOKID",       "ADETI",      "GRAMI",          "ISCILIK",        "TOPMIKTAR",
        "BIRIMFIYAT", "TUTAR",        "ISKORAN",    "ISKTUTAR",       "KDVORAN",        "KDVTUTAR",
        "NETTUTAR",   "HESAPBIRIMID", "GCKODID",    "CARIURUNHRKTID", "KASAURUNHRKTID", "BNKHSPURUNHRKTID",
        "KASAID",     "BNKHSPID",     "URUNTIPIID", "ALISFIYAT",      "ALISTUTAR",      "KAZANCTUTAR"};
    return columns;
}

Record newFisHrkt(Reader& db, const FisTuru& turu, const Record& stok)
{
    Record line{{"ID", {}}, {"STOKADI", stok["STOKADI"]}};
    // Zeroing comes first because the copies below overwrite part of it. A type without prices
    // keeps labour and unit price at 0, and so gets amounts of 0.
    for (const std::string& column : fisHrktColumns())
        line.set(column, 0);
    for (const char* column : {"URUNID", "ADETI", "GRAMI", "HESAPBIRIMID", "URUNTIPIID"})
        line.set(column, stok[column]);
    line.set("STOKID", stok["ID"]).set("GCKODID", turu.direction);
    if (turu.prices == FisTuru::AlisPrices)
        line.set("ISCILIK", stok["ALISISCILIK"]).set("BIRIMFIYAT", stok["ALISFIYATI"]);
    if (turu.prices == FisTuru::SatisPrices) {
        line.set("ISCILIK", stok["SATISISCILIK"]).set("BIRIMFIYAT", stok["SATISFIYATI"]);
        line.set("ALISFIYAT", stok["ALISFIYATI"]);
    }
    vtFisHrktBeforePost(db, turu, line);
    return line;
}

// Each step reads figures that an earlier one put into the line, so their order matters. For a
// gram line, 10 g with 0.5 labour at 100 gives a quantity of 10.5 and an amount of 1050; a 10%
// discount takes off 105, 20% KDV on the remaining 945 adds 189, and the net is 1134.
void vtFisHrktBeforePost(Reader& db, const FisTuru& turu, Record& line)
{
    const auto get = [&](const char* column) { return line[column].toDecimal(); };
    const auto put = [&](const char* column, Decimal figure) {
        requireCalculable(figure);
        line.set(column, figure);
    };

    if (line["HESAPBIRIMID"] == HesapBirim::Gram) {
        put("TOPMIKTAR", get("GRAMI") + get("ISCILIK"));
    } else if (line["HESAPBIRIMID"] == HesapBirim::Adet) {
        // A piece line takes its weight from the stock row, whatever GRAMI held before; if no
        // stock row is found, the weight becomes 0.
        const std::optional<Record> stok = db.first(QryStokIdBul(line["STOKID"].toInt()));
        put("GRAMI", stok ? get("ADETI") * (*stok)["GRAMI"].toDecimal() : 0);
        put("TOPMIKTAR", get("ADETI"));
    }
    put("TUTAR", get("TOPMIKTAR") * get("BIRIMFIYAT"));
    put("ISKTUTAR", get("ISKORAN") * get("TUTAR") / 100);
    put("KDVTUTAR", get("KDVORAN") * (get("TUTAR") - get("ISKTUTAR")) / 100);
    put("NETTUTAR", get("TUTAR") - get("ISKTUTAR") + get("KDVTUTAR"));
    put("ALISTUTAR", get("TOPMIKTAR") * get("ALISFIYAT"));
    if (turu.prices == FisTuru::SatisPrices) {
        // With a net of 1134 and a cost of 840, a sale earns 294 and a return of sold goods gets
        // -294. Without a purchase price the profit is 0, not the whole net amount.
        const Decimal profit = get("ALISFIYAT").isZero() ? 0 : get("NETTUTAR") - get("ALISTUTAR");
        put("KAZANCTUTAR", turu.direction == Cikis ? profit : -profit);
    }
}

// Labour is left out for a goods line: 10 g with 0.5 labour gives 10, while the payment row that
// newFisTahOdm makes from it holds 10.5.
Decimal quantityOf(const Record& row)
{
    return row[row["HESAPBIRIMID"] == HesapBirim::Gram ? "GRAMI" : "ADETI"].toDecimal();
}

Decimal totalOf(const std::vector<Record>& rows, std::string_view column)
{
    Decimal sum;
    for (const Record& row : rows)
        sum += row[column].toDecimal();
    return sum.rounded();
}

void requireCalculable(Decimal figure)
{
    // A floating-point column holds four exact decimals up to about nine times this.
    if (figure.abs() >= 100000000000.0_d)
        throw Refusal("Miktar veya tutar hesaplanamayacak kadar büyük...");
}

const TahOdmTuru& TahOdmTuru::of(const FisTuru& turu, Means means)
{
    // The result is dereferenced untested, so the table must keep a row for each means in both
    // directions. A sale sends goods out, so its money comes in and Kasa finds FisTahsilat.
    return *std::ranges::find_if(tahOdmTurleri, [&](const TahOdmTuru& kind) {
        return kind.means == means && kind.direction == turu.moneyDirection();
    });
}

const TahOdmTuru* TahOdmTuru::find(IslemTipi tipi)
{
    const auto found = std::ranges::find(tahOdmTurleri, tipi, &TahOdmTuru::tipi);
    return found == std::end(tahOdmTurleri) ? nullptr : found;
}

Record newFisTahOdm(const TahOdmTuru& kind, int ownerId, const Record& line)
{
    Record row{{"ID", {}},
               {"KASAID", {}},
               {"BNKHSPID", {}},
               {"ISLEMTIPIID", kind.tipi},
               {"ISLEMTIPI", codes::fisTahOdmTipi.text(int(kind.tipi))},
               {"ACIKLAMA", ""},
               {"ADETI", 0},
               {"GRAMI", 0}};
    for (const char* column : {"STOKID", "URUNID", "HESAPBIRIMID", "BIRIMFIYAT", "TUTAR"})
        row.set(column, line[column]);
    // The amount is that of the line's whole quantity, the labour of a gram line included.
    row.set(line["HESAPBIRIMID"] == HesapBirim::Gram ? "GRAMI" : "ADETI", line["TOPMIKTAR"]);
    return row.set(kind.ledger().ownerColumn, ownerId);
}
