#pragma once

#include "data/Codes.h"
#include "platform/Database.h"

/// A stock item as its record form edits it.
struct Stok {
    int id = 0;
    int urunId = 0;
    QString adi;
    int grupId = 0;
    QString barkod;
    QString qrKod;
    Decimal grami;
    Decimal alisIscilik;
    Decimal satisIscilik;
    int yeriId = 1;
    bool aktif = true;

    /// Only read; a save leaves them as they are stored.
    QString kod;
    bool builtIn = false;
};

/// An item's counting unit follows the name of its stock group, not its product group.
HesapBirim unitOfStokGrup(const QString& grupAdi);

Stok loadStok(Reader& db, int id);
/// Returns the item's ID. An edit gives the item's product group its active flag.
int saveStok(Transaction& tx, const Stok& item);
/// Refuses an item that is built in, or that a movement or a voucher line refers to, be it in the recycle bin.
void requireStokDeletable(Reader& db, int id);
void deleteStok(Transaction& tx, int id);
