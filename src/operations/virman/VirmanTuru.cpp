/*
 * Defines the five kinds of transfer as constant entries and builds the names of their editors. An
 * entry pairs each side's ledger with the movement type its rows carry, and adds the texts for the
 * form and its refusals. Posting, loading and the form all take their differences from these
 * entries, which are filled by position and so must follow the member order of the struct.
 */
#include "operations/virman/VirmanTuru.h"

namespace virmanTurleri {
namespace {

// The sides hold references to these, so they have to live as long as the kinds do.
constexpr VirmanTuru::Owner account{ledgers::cari, "Cari", "Cari"};
constexpr VirmanTuru::Owner cash{ledgers::kasa, "Kasa", "Kasa"};
constexpr VirmanTuru::Owner bank{ledgers::bnkHsp, "Hesap", "Banka Hesap"};

} // namespace

using enum IslemTipi;

// clang-format off
constexpr VirmanTuru cari{
    "Cari Virman", "tsCariVirman", "CV", "btnCariHesapEkle",
    {account, CariVirmanCikis}, {account, CariVirmanGiris},
    "Giriş ve Çıkış için Cari Kayıt seçilmelidir...",
    "Giriş ve Çıkış için Cariler farklı olmalıdır....",
    "Giriş ve Çıkış için Cari Ürün bilgisi eşit olmalıdır...."};

constexpr VirmanTuru kasa{
    "Kasa Virman", "tsKasaVirman", "KV", "btnKasaHesapEkle",
    {cash, KasaVirmanCikis}, {cash, KasaVirmanGiris},
    "Giriş ve Çıkış için Kasa Kayıt seçilmelidir...",
    "Giriş ve Çıkış için Kasalar farklı olmalıdır....",
    "Giriş ve Çıkış için Kasa Ürün bilgisi eşit olmalıdır...."};

constexpr VirmanTuru hesap{
    "Banka Hesap Virman", "tsHesapVirman", "HV", "btnBankaHesapEkle",
    {bank, HesapVirmanCikis}, {bank, HesapVirmanGiris},
    "Giriş ve Çıkış için Hesap Kayıt seçilmelidir...",
    "Giriş ve Çıkış için Banka Hesaplar farklı olmalıdır....",
    "Giriş ve Çıkış için Hesap Ürün bilgisi eşit olmalıdır...."};

// Both sides carry the same type, so only the ledger tells the out row from the in row.
constexpr VirmanTuru kasadanHesaba{
    "Kasadan Hesaba Virman", "tsKasadanHesaba", "KHV", "btnBankaHesap2Ekle",
    {cash, KasadanHesaba}, {bank, KasadanHesaba},
    "Giriş ve Çıkış için Kasa ve Hesap kayıtları seçilmelidir...",
    nullptr,
    "Giriş ve Çıkış için Kasa ve Banka Hesap Ürün bilgisi eşit olmalıdır...."};

constexpr VirmanTuru hesaptanKasaya{
    "Hesaptan Kasaya Virman", "tsHesaptanKasaya", "HKV", "btnKasaHesap2Ekle",
    {bank, HesaptanKasaya}, {cash, HesaptanKasaya},
    "Giriş ve Çıkış için Banka Hesap ve Kasa kayıtları seçilmelidir...",
    nullptr,
    "Giriş ve Çıkış için Banka Hesap ve Kasa Ürün bilgisi eşit olmalıdır....",
    /*describesOwnSide=*/true};
// clang-format on

} // namespace virmanTurleri

// The in side of `hesaptanKasaya` gives "txtHKVKasaGiris". Refusals point at an editor by this
// name, so the form must name its editors through the same method.
QString VirmanTuru::ownerEditor(GCKod direction) const
{
    return QString("txt") + initials + side(direction).owner.noun + sideName(direction);
}

QString sideName(GCKod direction)
{
    return direction == GCKod::Cikis ? "Cikis" : "Giris";
}
