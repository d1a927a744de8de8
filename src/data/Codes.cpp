/*
 * Turns the database's numeric codes into texts, either in memory or as a CASE expression within a
 * query. The tables are constants built at program start, and the narrower ones are derived from
 * islemTipi or from each other, so their order here matters: a table must be defined after the one
 * it copies.
 */
#include "data/Codes.h"

QString CodeTable::text(int value) const
{
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? QString() : found->text;
}

QStringList CodeTable::texts() const
{
    QStringList all;
    for (const Entry& entry : entries)
        all << entry.text;
    return all;
}

// For durum and a column X this gives CASE X WHEN 1 THEN 'Aktif' WHEN 0 THEN 'Pasif' END. The
// texts go between the quotes as they are, so an entry must not contain an apostrophe, and a table
// without entries gives no valid SQL.
QString CodeTable::sql(const QString& column) const
{
    QString expression = "CASE " + column;
    for (const Entry& entry : entries)
        expression += QString(" WHEN %1 THEN '%2'").arg(entry.value).arg(entry.text);
    return expression + " END";
}

namespace codes {
namespace {

// Takes the table by value, so the filter works on a copy and the source keeps its entries.
template <typename Keep>
CodeTable only(CodeTable table, Keep keep)
{
    std::erase_if(table.entries, [&](const CodeTable::Entry& entry) { return !keep(entry.value); });
    return table;
}

// Does not look for duplicates: for a value that is already there, text and sql would go on giving
// the earlier entry.
CodeTable plus(CodeTable table, std::initializer_list<CodeTable::Entry> more)
{
    table.entries.insert(table.entries.end(), more);
    return table;
}

} // namespace

// clang-format off
const CodeTable islemTipi{{
    {1, "Alış Fişi"}, {2, "Alıştan İade"}, {3, "Satış Fişi"}, {4, "Satıştan İade"},
    {5, "Emanet Giriş"}, {6, "Emanet Çıkış"}, {7, "Emanet Giriş İade"}, {8, "Emanet Çıkış İade"}, {9, "Stok Açılış"},
    {11, "Cari Açılış"}, {12, "Cari Borç"}, {13, "Cari Alacak"}, {14, "Cari Virman Çıkış"}, {15, "Cari Virman Giriş"},
    {21, "kasa Giriş"}, {22, "Kasa Çıkış"}, {23, "Kasa Tahsilat"}, {24, "Kasa Ödeme"},
    {25, "Kasa Virman Çıkış"}, {26, "Kasa Açılış"}, {27, "Kasadan Hesaba"}, {28, "Kasa Virman Giriş"},
    {31, "Hesap Giriş"}, {32, "Hesap Çıkış"}, {33, "Gelen Eft"}, {34, "Giden Eft"},
    {35, "Kart Tahsilat"}, {36, "Kart Ödeme"},
    {37, "Hesap Virman Çıkış"}, {38, "Hesap Açılış"}, {39, "Hesaptan Kasaya"}, {40, "Hesap Virman Giriş"},
    {51, "Fiş Tahsilat"}, {52, "Fiş Ödeme"}, {53, "Fiş Gelen EFT"}, {54, "Fiş Giden EFT"},
    {55, "Fiş KK Tahsilat"}, {56, "Fiş KK Ödeme"},
    {57, "Fiş Altın Alış"}, {58, "Fiş Altın Satış"}, {59, "Fiş Döviz Alış"}, {60, "Fiş Döviz Satış"},
    {61, "Nakit Alış Fişi"}, {62, "Nakit Satış Fişi"},
}};
// clang-format on

const CodeTable silinenIslemTipi = only(islemTipi, [](int value) { return value < 57 || value > 60; });
const CodeTable fisTahOdmTipi = only(islemTipi, [](int value) { return value >= 51 && value <= 56; });
// Built on the table that ends at 56, since 57 and 58 have other texts here than in islemTipi.
const CodeTable tahOdmTipi = plus(
    fisTahOdmTipi, {{57, "Fiş Hurda Alış"}, {58, "Fiş Hurda Satış"}, {59, "Fiş Döviz Alış"}, {60, "Fiş Döviz Satış"}});
// Leaves 1 to 9, 61 and 62.
const CodeTable fisTipi = only(islemTipi, [](int value) { return value <= 9 || value >= 61; });
const CodeTable fisDurum{{{1, "Açık"}, {2, "Kapalı"}, {3, "Parçalı"}, {4, "Beklemede"}}};
const CodeTable gcKod{{{1, "G"}, {2, "C"}}};
const CodeTable hesapBirim{{{1, "Gram"}, {2, "Adet"}}};
const CodeTable urunTipi{{{1, "Altın"}, {2, "Döviz"}, {3, "Gümüş"}, {4, "Elmas"}}};
const CodeTable stokYeri{{{1, "Vitrinde"}, {2, "Kasada"}, {3, "Tezgahta"}, {4, "Satıldı"}}};
const CodeTable cariTipi{{{1, "Müşteri"}, {2, "Toptancı"}}};
const CodeTable kullaniciTipi{{{1, "Yönetici"}, {2, "Kullanıcı"}, {3, "Misafir"}}};
const CodeTable varsayDurum{{{1, "Varsayılan"}, {0, "Diğer"}}};
const CodeTable durum{{{1, "Aktif"}, {0, "Pasif"}}};

} // namespace codes
