/*
 * Describes the window of the bank accounts; the pages and queries are made by MoneyListForm and
 * LedgerListForm. ownerPage() gives the first page, description() the statement and the movements.
 * Both are static, because they run before the base is constructed.
 */
#include "masterdata/money/uBankaHspList.h"

#include "masterdata/statement/LedgerColumns.h"

namespace {
// Used in the owner list and in the movements, so both queries must call the owner table `o`. As a
// subselect it gives null for an account without a bank and does not drop its row.
constexpr const char* bankName = "(SELECT BANKAADI FROM TBLBANKA WHERE ID = o.BANKAID) AS BANKAADI";
}

TfrmBankaHspList::TfrmBankaHspList() : MoneyListForm(description(), ownerPage()) {}

// An account with balances in two groups has two rows here, told apart by c.hesapGrubu. The
// looked-up name must be BANKAADI, the field of the bank column.
TfrmBankaHspList::OwnerPage TfrmBankaHspList::ownerPage()
{
    const LedgerColumns c(ledgers::bnkHsp);
    return {{"tsBnkHspList", "Banka Hesap Liste"},
            {"grBankaHsp",
             {col::brief("Hesap Kod", "BNKHSPKOD", 90), c.hesapGrubu, col::text("Banka Adı", "BANKAADI", 120),
              col::text("Hesap Adı", "HESAPADI"), col::brief("Iban no", "IBANNO", 230),
              col::brief("Swift Kodu", "SWIFTKODU").hidden(), c.plusTotal, c.minusTotal, c.balance, c.durum, c.hesap,
              c.aktif, col::brief("Durum", "VARSAYDRM", 90)}},
            bankName};
}

TfrmBankaHspList::Description TfrmBankaHspList::description()
{
    // The columns take their captions and fields from this ledger, so it must be the same as
    // `.ledger` below.
    const LedgerColumns c(ledgers::bnkHsp);
    return {
        .ledger = ledgers::bnkHsp,
        .form = {"frmBankaHspList", "Banka Hesap Liste"},
        .pages = "pcBankaHsp",
        .newCommand = {"barYeniBankaHesap", "Yeni Hesap"},
        .newIcon = "view-bank-add",
        .newMenuItem = "barYBankaHspKyt",
        .deleteCaption = "Kayıt Sil",

        .statementPage = {"tsBnkHspEkstre", "Banka Hesap Ekstre"},
        .chosen = {"txtSecilenBnkHsp", "Hesap Seç"},
        .balanceRows = {"grBnkHspUrun", {c.hesapGrubu, c.plusTotal, c.minusTotal, c.balance, c.durum, c.hesap}},
        .statement = {"grBnkHspEkstre",
                      {c.kod, c.tarih, c.stokAdi, c.islemTipi, c.aciklama, c.plusAmount, c.minusAmount,
                       c.runningBalance, c.durum, c.birim, c.unvan, c.evrakNo, c.vadesi, c.ilgiliNot}},

        .movementPage = {"tsBnkHspHrkt", "Banka Hesap Hareketler"},
        .movements = {"grBnkHspHrkt",
                      {col::text("Banka Adı", "BANKAADI", 110), c.hesapGrubu,
                       col::brief("Iban No", "IBANNO", 230).hidden(), c.kod, c.tarih, c.islemTipi, c.aciklama,
                       c.plusAmount, c.minusAmount, c.tipi, c.unvan, c.evrakNo, c.vadesi, c.ilgiliNot}},
        .movementOwner = QString("o.IBANNO, ") + bankName,
        .filterSuffix = "HH",
    };
}
