#pragma once

// Reading and writing vouchers, without any widget.
//
// Every write takes the voucher as its window loaded it, and fails unless the stored rows are still the same.

#include "data/Refusal.h"
#include "vouchers/FisRows.h"

/// The values of SILINDIID.
enum class FisRows { Live = 0, Binned = 1 };

/// A voucher's header, with either its live rows or those in the recycle bin.
struct StoredFis {
    /// Empty for a voucher that has not been saved yet.
    Record header;
    std::vector<Record> lines;
    std::vector<Record> payments;

    int id() const { return header.isEmpty() ? 0 : header["ID"].toInt(); }
    bool isOnHold() const { return !header.isEmpty() && header["FISDURUMID"] == FisDurum::Beklemede; }
    bool isBinned() const { return header["SILINDIID"] == FisRows::Binned; }
    bool operator==(const StoredFis&) const = default;
};

/// Throws when the voucher is gone.
StoredFis loadFis(Reader& db, int id, FisRows rows = FisRows::Live);
/// Throws unless `loaded` is still what is stored, and is in a state to be worked on: a live voucher, or rows in the
/// bin.
void requireAsLoaded(Reader& db, const StoredFis& loaded, FisRows rows);

/// What the user has entered. The type, the account and `tlAktar` are fixed by the first save.
struct FisInput {
    FisTipi tipi{};
    int cariId = 0;
    QDate tarih;
    QTime saat;
    QString aciklama;
    QString evrakNo;
    QString ilgiliNot;
    QDate vade;
    /// On hold nothing is posted. A voucher that has been posted cannot go on hold.
    bool beklemede = false;
    /// The account gets the total in lira, in place of the goods.
    bool tlAktar = false;
    /// The header's profit; without one, that of the lines.
    std::optional<Decimal> kazanc;
    /// All the saved rows, and the new ones.
    std::vector<Record> lines;
    std::vector<Record> payments;

    /// The input that would save `stored` as it is.
    static FisInput of(const StoredFis& stored);
};

/// A refusal that is about one of the lines.
struct LineRefusal : Refusal {
    LineRefusal(const QString& text, int line) : Refusal(text), line(line) {}
    int line;
};

/// Throws the Refusal of the first rule that the input breaks.
void checkFis(const FisInput& input);

/// Checks, saves and posts; returns the voucher's ID. For a new voucher `loaded` is empty.
int saveFis(Transaction& tx, const StoredFis& loaded, const FisInput& input);

/// These three take the live rows, take their postings back and put them into the recycle bin.
void binFis(Transaction& tx, const StoredFis& loaded);
/// The header goes with its last line, unless the window holds unsaved lines that are to take its place.
void binFisHrkt(Transaction& tx, const StoredFis& loaded, int lineId, bool hasUnsavedLines = false);
void binFisTahOdm(Transaction& tx, const StoredFis& loaded, int paymentId);
/// Lines stay for as long as something has been paid for them.
void requireNoPayments(const std::vector<Record>& payments);

/// These two take the rows in the recycle bin.
void restoreFis(Transaction& tx, const StoredFis& loaded);
/// The header is removed too when no live line remains.
void eraseFis(Transaction& tx, const StoredFis& loaded);
