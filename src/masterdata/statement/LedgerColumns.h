/*
 * Holds ready-made columns with caption, field and format, so that the grids of a ledger agree. A
 * form makes one for its ledger and copies the columns it wants, adapting some with calls such as
 * hidden() or wide(), which leave a const set unchanged.
 */
#pragma once

#include "data/Ledger.h"
#include "ui/Column.h"

/// The columns from which the grids of one ledger's balances and movements choose.
struct LedgerColumns {
    // Fills the members that have no initialiser below, as these depend on the ledger.
    explicit LedgerColumns(const Ledger& ledger);

    Column hesapGrubu = col::text("Hesap Grubu", "URUNGRUPADI", 130);
    Column durum = col::mark("D", "BKYDURUM");
    Column birim = col::brief("Birim", "HESAPBIRIM", 56);

    // Balance rows
    Column plusTotal;
    Column minusTotal;
    Column balance;
    Column fineGold;
    // Reads the same field as `tipi`, which has another caption and width for the movements.
    Column hesap = col::brief("Hesap", "URUNTIPI", 70);
    Column aktif = col::check("A/P", "AKTIFPASIFID");

    // Movements
    Column kod = col::brief("Kod", "HRKTKOD").hidden();
    Column tarih = col::moment("İşlem Tarihi", "ISLEMTARIH");
    Column stokAdi = col::text("Stok Adı", "STOKADI", 150);
    Column islemTipi = col::text("İşlem Tipi", "ISLEMTIPI", 120);
    Column aciklama = col::text("Açıklama", "ACIKLAMA", 200);
    Column adeti = col::number("Adeti", "ADETI", formats::whole, 60);
    Column grami = col::quantity("Gramı", "GRAMI").wide(70);
    Column iscilik = col::quantity("İşçilik", "ISCILIK").wide(60);
    // This and the next are summed, unlike the totals of the balance rows, where a form asks for
    // the sum itself.
    Column plusAmount;
    Column minusAmount;
    Column runningBalance;
    Column tipi = col::brief("Tipi", "URUNTIPI", 56);
    Column unvan = col::text("Ünvan /Şirket", "UNVANSIRKET", 150);
    Column evrakNo = col::brief("Evrak No", "EVRAKNO").hidden();
    Column vadesi = col::date("Vadesi", "VADETARIHI").hidden();
    Column ilgiliNot = col::text("İlgili Not", "ILGILINOT").hidden();
};
