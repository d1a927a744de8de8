#pragma once

// Accounts, cash registers and bank accounts, as the owners of balance rows.

#include "data/Codes.h"
#include "data/Ledger.h"

/// The rules and words in which the three kinds of owner differ.
struct OwnerKind {
    const Ledger& ledger;
    CodeSeries nextCode;
    /// What the messages call the owner, its name and its balance rows.
    QString title;
    QString nameTitle;
    QString balanceRowTitle;
    const char* nameEditor;
    /// Whether the name of a passive owner may be given to another.
    bool passiveFreesName;
    /// The tables of a voucher that may name the owner.
    QStringList voucherTables;

    static const OwnerKind& of(const Ledger& ledger);
};

struct Owner {
    struct Group {
        int urunId;
        HesapBirim unit;
    };

    /// 0 for a new one.
    int id = 0;
    /// The columns of the ledger's owner table, without the running code.
    Record columns;
    /// The product groups that get an empty balance row, unless they have one by now.
    std::vector<Group> addedGroups;
};

/// Returns the ID. Refuses a name that another owner has.
int saveOwner(Transaction& tx, const Ledger& ledger, const Owner& owner);
/// Refuses an owner that has balance rows, or that a voucher names.
void requireOwnerDeletable(Reader& db, const Ledger& ledger, int id);
void deleteOwner(Transaction& tx, const Ledger& ledger, int id);

/// Refuses a balance row that has movements. Those in the recycle bin count, for they could not be restored.
void requireBalanceRowDeletable(Reader& db, const Ledger& ledger, int id);
void deleteBalanceRow(Transaction& tx, const Ledger& ledger, int id);
