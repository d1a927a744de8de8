/*
 * Finds the form that wrote a movement and opens it. showOwningForm() reads the movement, then
 * looks up its ledger and type in a table whose rows point to small adapter functions. Each
 * adapter passes on what its form needs: the movement's ID, or the voucher's ID for goods and
 * payment rows of a voucher. showVoucher() makes one further choice, between the stock opening and
 * the ordinary voucher form.
 */
#include "operations/OwningForm.h"

#include "operations/acilis/uAcilisKayit.h"
#include "operations/giriscikis/uGirisCikisIslem.h"
#include "operations/tahodm/uTahOdmIslem.h"
#include "operations/virman/uVirmanIslem.h"
#include "vouchers/uFisKayit.h"

namespace {

using ledgers::bnkHsp, ledgers::cari, ledgers::kasa;
using enum IslemTipi;

// Gives the adapters one common signature. It refers to the ledger instead of copying it, so it is
// valid only during the call.
struct Request {
    QWidget* owner;
    const Ledger& ledger;
    Record movement;
    Mode mode;

    int id() const { return movement["ID"].toInt(); }
    IslemTipi type() const { return movement["ISLEMTIPIID"].as<IslemTipi>(); }
};

void collectionForm(const Request& it)
{
    showRecord<TfrmTahOdmIslem>(it.owner, it.mode, it.id(), it.type(), it.ledger);
}

void entryForm(const Request& it)
{
    showRecord<TfrmGirisCikisIslem>(it.owner, it.mode, it.id(), it.type());
}

void transferForm(const Request& it)
{
    showVirman(it.owner, it.ledger, it.id(), it.mode);
}

void openingForm(const Request& it)
{
    showAcilis(it.owner, it.ledger, it.id(), it.mode);
}

void voucherForm(const Request& it)
{
    // The form is opened on FISID, as the movement is only one row of what the voucher has
    // written.
    showVoucher(it.owner, it.movement["FISID"].toInt(), it.mode);
}

// A row applies when both lists match: KasaGiris in `kasa` leads to entryForm, whereas the same
// type in `cari` matches no row and opens nothing.
struct Ownership {
    void (*form)(const Request&);
    std::vector<const Ledger*> ledgers;
    std::vector<IslemTipi> types;
};

// clang-format off
const Ownership ownerships[] = {
    {openingForm,    {&cari, &kasa, &bnkHsp}, {CariAcilis, KasaAcilis, HesapAcilis}},
    {transferForm,   {&cari, &kasa, &bnkHsp}, {CariVirmanCikis, CariVirmanGiris, KasaVirmanCikis, KasaVirmanGiris,
                                               HesapVirmanCikis, HesapVirmanGiris, KasadanHesaba, HesaptanKasaya}},
    {collectionForm, {&cari, &kasa, &bnkHsp}, {KasaTahsilat, KasaOdeme, GelenEft, GidenEft, KartTahsilat, KartOdeme}},
    {entryForm,      {&kasa, &bnkHsp},        {KasaGiris, KasaCikis, HesapGiris, HesapCikis}},
    {voucherForm,    {&cari, &kasa, &bnkHsp}, {Alis, AlistanIade, Satis, SatistanIade,
                                               EmanetGiris, EmanetCikis, EmanetGirisIade, EmanetCikisIade}},
    {voucherForm,    {&kasa, &bnkHsp},        {NakitAlis, NakitSatis}},
    // A voucher's payment rows lead to it from the money's side only; on the account its goods lines do.
    {voucherForm,    {&kasa},                 {FisTahsilat, FisOdeme}},
    {voucherForm,    {&bnkHsp},               {FisGelenEft, FisGidenEft, FisKartTahsilat, FisKartOdeme}},
};
// clang-format on

} // namespace

void showOwningForm(QWidget* owner, const Ledger& ledger, int movementId, Mode mode)
{
    const Request request{owner, ledger, DM->db.row(ledger.movementTable, movementId), mode};
    for (const auto& [form, ledgers, types] : ownerships) {
        // Ledgers are compared by address, so the caller has to pass the object from `ledgers`
        // itself; a copy would match no row. The first matching row wins.
        if (std::ranges::count(ledgers, &ledger) > 0 && std::ranges::count(types, request.type()) > 0)
            return form(request);
    }
}

void showVoucher(QWidget* owner, int fisId, Mode mode, BinEntry binEntry)
{
    // The type is read from the stored voucher, so callers need not know it. The stock opening
    // form takes no binEntry, which is dropped on that path.
    if (DM->db.row("TBLFIS", fisId)["FISTIPIID"] == StokAcilis)
        showStokAcilis(owner, fisId, mode);
    else
        showRecord<TfrmFisKayit>(owner, mode, fisId, FisTipi::Satis, 0, binEntry);
}
