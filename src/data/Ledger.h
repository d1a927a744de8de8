#pragma once

#include "data/Changes.h"
#include "data/RunningCodes.h"

/// The names under which one kind of owner keeps its balances and movements. Accounts, cash registers and bank
/// accounts differ in nothing else. "Plus" is the side that raises the balance: BORC or GIRIS.
struct Ledger {
    const char* ownerTable;
    const char* ownerName;   ///< the owner's title or name
    const char* ownerColumn; ///< in balance rows and movements
    const char* balanceTable;
    const char* balanceColumn; ///< in movements
    const char* movementTable;
    const char* plusTotal;
    const char* minusTotal;
    const char* balance;
    const char* plusAmount;
    const char* minusAmount;
    const char* plusSign;
    const char* minusSign;
    CodeSeries nextMovementCode;
    Changed changed;

    bool operator==(const Ledger& other) const { return this == &other; }

    /// An SQL expression for the sign text of `amount`; null at 0.
    QString signSql(const QString& amount) const
    {
        return QString("CASE WHEN %1 > 0 THEN '%2' WHEN %1 < 0 THEN '%3' END").arg(amount, plusSign, minusSign);
    }
};

namespace ledgers {
// clang-format off
inline constexpr Ledger cari{
    "TBLCARI", "UNVANSIRKET", "CARIID", "TBLCARIURUN", "CARIURUNID", "TBLCARIURUNHRKT",
    "BORC", "ALACAK", "BAKIYE", "BORCMIKTAR", "ALACAKMIKTAR", "(B)", "(A)", NextCariHrktCode, Changed::Cari};
inline constexpr Ledger kasa{
    "TBLKASA", "KASAADI", "KASAID", "TBLKASAURUN", "KASAURUNID", "TBLKASAURUNHRKT",
    "GIRIS", "CIKIS", "KALAN", "GIRISMIKTAR", "CIKISMIKTAR", "(+)", "(-)", NextKasaHrktCode, Changed::Kasa};
inline constexpr Ledger bnkHsp{
    "TBLBNKHSP", "HESAPADI", "BNKHSPID", "TBLBNKHSPURUN", "BNKHSPURUNID", "TBLBNKHSPURUNHRKT",
    "GIRIS", "CIKIS", "KALAN", "GIRISMIKTAR", "CIKISMIKTAR", "(+)", "(-)", NextBnkHspHrktCode, Changed::BnkHsp};
// clang-format on
} // namespace ledgers

/// The IDs and names of all owners, the passive included.
Query QryOwners(const Ledger& ledger);
/// One owner's balance rows with their product group's name, type and prices. Whatever the ledger, the absolute
/// balance is POZITIFBAKIYE, its fine gold HASBAKIYE and its sign BKYDURUM.
Query QryBalanceRows(const Ledger& ledger, int ownerId);
