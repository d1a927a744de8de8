/*
 * Builds the column lists of the daily report's grids, pairing captions with the field names that
 * the report's queries return, so a renamed alias there must be renamed here. The ledger lists are
 * put together from small runs of columns that they share, while the voucher lists are written out
 * whole. Nothing is kept between calls: the functions return new vectors.
 */
#include "shell/daily/GunlukColumns.h"

namespace gunluk {
namespace {

using Columns = std::vector<Column>;

const NumberFormat percent{1, 1, true, " %"};

// The parts are appended in the order given, which becomes the order of the columns.
Columns joined(std::initializer_list<Columns> parts)
{
    Columns all;
    for (const Columns& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The owner differs by ledger: the firm, the cash register or the bank, so its caption and field
// are passed in.
Columns ownerAndGroup(const QString& caption, const char* field)
{
    return {col::mark("G/C", "GC"), col::text(caption, field, 190), col::brief("Hesap Grubu", "URUNGRUPADI")};
}

Columns codeAndMoment()
{
    return {col::brief("Kod", "HRKTKOD"), col::moment("İşlem Tarihi", "ISLEMTARIH")};
}

Columns kindAndDescription()
{
    return {col::brief("İşlem Tipi", "ISLEMTIPI"), col::text("Açıklama", "ACIKLAMA")};
}

Columns goods()
{
    return joined({
        {col::text("Stok Adı", "STOKADI")},
        kindAndDescription(),
        {col::quantity("Adeti", "ADETI").wide(64), col::quantity("Gramı", "GRAMI").wide(70),
         col::quantity("İşçilik", "ISCILIK").wide(64)},
    });
}

// Shared by the cash and bank lists. Here UNVANSIRKET is the other party, which their queries join
// in through the movement's CARIID.
Columns money()
{
    return {col::amount("Giriş", "GIRISMIKTAR").summed(), col::amount("Çıkış", "CIKISMIKTAR").summed(),
            col::brief("Tipi", "URUNTIPI", 64), col::text("Ünvan /Şirket", "UNVANSIRKET", 190)};
}

Columns papers()
{
    return {col::brief("Evrak No", "EVRAKNO", 90), col::date("Vadesi", "VADETARIHI"),
            col::text("İlgili Not", "ILGILINOT")};
}

} // namespace

Columns fisHrktColumns()
{
    // The quantities pass a format of their own to summed(): Adeti shows formats::whole in its
    // rows but formats::amount in its sum.
    return {
        col::mark("G/C", "GC"),
        col::text("Ünvan / Şirket", "UNVANSIRKET", 190),
        col::brief("Fiş Kodu", "KOD"),
        col::moment("İşlem Tarihi", "ISLEMTARIH"),
        col::brief("Fiş Tipi", "FISTIPI"),
        col::brief("Hesap Grubu", "URUNGRUPADI"),
        col::text("Stok Adı", "STOKADI", 190),
        col::text("Açıklama", "ACIKLAMA"),
        col::number("Adeti", "ADETI", formats::whole, 60).summed(formats::amount),
        col::quantity("Gramı", "GRAMI").wide(70).summed(formats::amount),
        col::quantity("İşçilik", "ISCILIK").wide(70).summed(formats::amount),
        col::quantity("Miktar", "TOPMIKTAR").wide(70).summed(formats::amount),
        col::number("Birim Fiyat", "BIRIMFIYAT", formats::unitPrice),
        col::money("Tutar", "TUTAR").wide(110),
        col::number("İsk.%", "ISKORAN", percent, 56),
        col::money("İskonto", "ISKTUTAR").wide(86),
        col::number("Kdv", "KDVORAN", percent, 56),
        col::money("Kdv Tutar", "KDVTUTAR").wide(86),
        col::money("Net Tutar", "NETTUTAR").wide(110).summed(),
        col::money("Kar Tutarı", "KAZANCTUTAR").wide(100).summed(),
    };
}

Columns fisTopColumns(const QString& gramsCaption, const QString& directionCaption)
{
    // TOPLAM is the alias under which the totals query returns the sum of TOPMIKTAR. A totals grid
    // receives one direction only, so its GC column repeats the same mark.
    return {
        col::text("Hesap Grubu", "URUNGRUPADI"),        col::quantity("Adeti", "ADETI").wide(100),
        col::quantity(gramsCaption, "GRAMI").wide(100), col::quantity("İşçilik", "ISCILIK"),
        col::quantity("Miktar", "TOPLAM").wide(100),    col::mark(directionCaption, "GC"),
    };
}

Columns cariHrktColumns()
{
    // Debit and credit with their unit stand in place of money(), as the owner column already
    // names the firm.
    return joined({
        ownerAndGroup("Ünvan / Şirket", "UNVANSIRKET"),
        codeAndMoment(),
        goods(),
        {col::amount("Borç", "BORCMIKTAR").summed(), col::amount("Alacak", "ALACAKMIKTAR").summed(),
         col::brief("Birim", "HESAPBIRIM", 64), col::brief("Tipi", "URUNTIPI", 64)},
        papers(),
    });
}

Columns kasaHrktColumns()
{
    return joined({ownerAndGroup("Kasa Adı", "KASAADI"), codeAndMoment(), goods(), money(), papers()});
}

Columns bnkHspHrktColumns()
{
    // Without goods(), the kind and description have to be added directly.
    return joined({
        ownerAndGroup("Banka Adı", "BANKAADI"),
        {col::brief("Iban No", "IBANNO", 210)},
        codeAndMoment(),
        kindAndDescription(),
        money(),
        papers(),
    });
}

} // namespace gunluk
