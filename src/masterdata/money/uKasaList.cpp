/*
 * Describes the window of the cash registers for MoneyListForm, which builds it. The two static
 * functions make their columns from the ledger: ownerPage() those of the first page, description()
 * those of the statement and the movements. Fields named here must match what the queries select.
 */
#include "masterdata/money/uKasaList.h"

#include "masterdata/statement/LedgerColumns.h"

TfrmKasaList::TfrmKasaList() : MoneyListForm(description(), ownerPage()) {}

// A register appears once for each product group in which it has a balance. The last entry is SQL
// for the hidden user column; it gives null where no user is found, so the register stays listed.
TfrmKasaList::OwnerPage TfrmKasaList::ownerPage()
{
    const LedgerColumns c(ledgers::kasa);
    return {{"tsKasaList", "Kasa Liste"},
            {"grKasalar",
             {col::brief("Kasa Kod", "KASAKOD"), col::text("Kasa Adı", "KASAADI"), c.hesapGrubu, c.plusTotal,
              c.minusTotal, c.balance, c.durum, c.hesap, col::text("Kullanıcı Adı", "KULLANICIADI").hidden(), c.aktif,
              col::brief("Durum", "VARSAYDRM", 90)}},
            "(SELECT KULLANICIADI FROM TBLKULLANICI WHERE ID = o.KULLANICIID) AS KULLANICIADI"};
}

// The statement has a running balance, because its lines belong to one balance row. The movements
// mix registers and groups, so they show the register and the group instead. `movementOwner`
// selects the KASAADI that their first column needs.
TfrmKasaList::Description TfrmKasaList::description()
{
    const LedgerColumns c(ledgers::kasa);
    return {
        .ledger = ledgers::kasa,
        .form = {"frmKasaList", "Kasa Liste"},
        .pages = "pcKasa",
        .newCommand = {"barYeniKasa", "Yeni Kasa"},
        .newIcon = "list-add",
        .newMenuItem = "barYKasaKyt",

        .statementPage = {"tsKasaEkstre", "Kasa Ekstre"},
        .chosen = {"txtSecilenKasa", "Kasa Seç"},
        .balanceRows = {"grKasaUrun",
                        {c.hesapGrubu, c.plusTotal, c.minusTotal, c.balance, c.fineGold.hidden(), c.durum, c.hesap}},
        .statement = {"grKUEkstre",
                      {c.hesapGrubu.hidden(), c.kod, c.tarih, c.stokAdi, c.islemTipi, c.aciklama, c.adeti.hidden(),
                       c.grami.hidden(), c.iscilik.hidden(), c.plusAmount, c.minusAmount, c.runningBalance, c.durum,
                       c.birim, c.unvan, c.evrakNo, c.vadesi, col::text("ilgili Not", "ILGILINOT").hidden()}},

        .movementPage = {"tsKasaHrkt", "Kasa Hareketler"},
        .movements = {"grKasaHrkt",
                      {col::text("Kasa Adı", "KASAADI", 110), c.hesapGrubu, c.kod, c.tarih, c.stokAdi, c.islemTipi,
                       c.aciklama, c.adeti.hidden(), c.grami.hidden(), c.iscilik.hidden(), c.plusAmount, c.minusAmount,
                       c.tipi, c.unvan, c.evrakNo, c.vadesi, c.ilgiliNot}},
        .movementOwner = "o.KASAADI",
        .filterSuffix = "KH",
    };
}
