#include "masterdata/statement/LedgerColumns.h"

LedgerColumns::LedgerColumns(const Ledger& ledger)
{
    const bool cari = ledger == ledgers::cari;
    const QString plus = cari ? "Borç" : "Giriş";
    const QString minus = cari ? "Alacak" : "Çıkış";
    const QString rest = cari ? "Bakiye" : "Kalan";
    plusTotal = col::amount(plus, ledger.plusTotal);
    minusTotal = col::amount(minus, ledger.minusTotal);
    balance = col::amount(rest, cari ? "POZITIFBAKIYE" : ledger.balance);
    fineGold = col::amount("Has " + rest, "HASBAKIYE");
    plusAmount = col::amount(plus, ledger.plusAmount).summed();
    minusAmount = col::amount(minus, ledger.minusAmount).summed();
    runningBalance = col::amount(rest, ledger.balance);
}
