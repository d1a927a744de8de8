/*
 * Sets the columns whose caption or field depends on the ledger. Accounts speak of Borç, Alacak
 * and Bakiye, the other ledgers of Giriş, Çıkış and Kalan.
 */
#include "masterdata/statement/LedgerColumns.h"

LedgerColumns::LedgerColumns(const Ledger& ledger)
{
    const bool cari = ledger == ledgers::cari;
    const QString plus = cari ? "Borç" : "Giriş";
    const QString minus = cari ? "Alacak" : "Çıkış";
    const QString rest = cari ? "Bakiye" : "Kalan";
    // What has passed through a register over the years runs into billions.
    const auto figure = [cari](const QString& caption, const char* field) {
        return col::amount(caption, field).wide(cari ? 110 : 130);
    };
    plusTotal = figure(plus, ledger.plusTotal);
    minusTotal = figure(minus, ledger.minusTotal);
    // An account's balance of -50 shows as 50, with its side in `durum`; the other ledgers show
    // their own balance field.
    balance = figure(rest, cari ? "POZITIFBAKIYE" : ledger.balance);
    fineGold = col::amount("Has " + rest, "HASBAKIYE");
    plusAmount = figure(plus, ledger.plusAmount).summed();
    minusAmount = figure(minus, ledger.minusAmount).summed();
    runningBalance = figure(rest, ledger.balance);
}
