/*
 * Keeps the fixed table of voucher types that the form can open, and looks a type up in it. Goods
 * and counter directions differ only for the two consignment returns: EmanetGirisIade sends goods
 * out but moves the Giris counter. The lookup hands out a reference into the table, so a caller
 * such as the voucher window may keep its address for the whole run.
 */
#include "vouchers/FisTuru.h"

#include "platform/Error.h"

namespace {

using enum IslemTipi;
using enum GCKod;
using enum FisTuru::Family;
using enum FisTuru::Prices;

// clang-format off
constexpr FisTuru fisTurleri[] = {
    // type           family  goods  counter prices      in lira
    {Alis,            Cari,   Giris, Giris, AlisPrices,  true,  "Cari Alış Fişi",         "Cari Alış Fişi",          "YENİ ALIŞ FİŞ KAYIT"},
    {AlistanIade,     Cari,   Cikis, Cikis, AlisPrices,  false, "Cari Alıştan İade Fişi", "",                        ""},
    {Satis,           Cari,   Cikis, Cikis, SatisPrices, true,  "Cari Satış Fişi",        "Cari Satış Fişi",         "YENİ SATIŞ FİŞ KAYIT"},
    {SatistanIade,    Cari,   Giris, Giris, SatisPrices, false, "Cari Satıştan İade Fişi", "",                       ""},
    {EmanetGiris,     Emanet, Giris, Giris, NoPrices,    false, "Cari Emanet Giriş",      "Emanet Giriş Fişi",       "YENİ EMANET GİRİŞ FİŞ KAYIT"},
    {EmanetCikis,     Emanet, Cikis, Cikis, NoPrices,    false, "Cari Emanet Çıkış ",     "Emanet Çıkış Fişi",       "YENİ EMANET ÇIKIŞ FİŞ KAYIT"},
    {EmanetGirisIade, Emanet, Cikis, Giris, NoPrices,    false, "Cari Emanet Giriş İade", "Emanet Giriş İade Fişi",  "YENİ EMANET GİRİŞ İADE FİŞ KAYIT"},
    {EmanetCikisIade, Emanet, Giris, Cikis, NoPrices,    false, "Cari Emanet Çıkış İade", "Emanet Çıkış İade Fişi",  "YENİ EMANET ÇIKIŞ İADE FİŞ KAYIT"},
    {NakitAlis,       Nakit,  Giris, Giris, AlisPrices,  false, "Nakit Alış Fişi",        "Nakit Alış Fişi",         "YENİ NAKİT ALIŞ FİŞ KAYIT"},
    {NakitSatis,      Nakit,  Cikis, Cikis, SatisPrices, false, "Nakit Satış Fişi",       "Nakit Satış Fişi",        "YENİ NAKİT SATIŞ FİŞ KAYIT"},
};
// clang-format on

} // namespace

const FisTuru& FisTuru::of(FisTipi tipi)
{
    const auto found = std::ranges::find(fisTurleri, tipi, &FisTuru::tipi);
    // A type without a row here, such as StokAcilis, ends in an Error and not in a default. Saving
    // asks for the type as well, so saveFis stops on it too.
    if (found == std::end(fisTurleri))
        throw Error("Bu fiş tipi fiş formunda açılamaz.");
    return *found;
}
