#pragma once

// Reading and writing vouchers, without any widget.
//
// Every write takes the voucher as its window loaded it, and fails unless the stored rows are still the same.

#include "data/Refusal.h"
#include "data/Upgrade.h"
#include "vouchers/FisRows.h"

/// The values of SILINDIID.
enum class FisRows { Live = 0, Binned = 1 };

/// Which of a voucher's rows in the recycle bin a window holds. A line or payment row that was removed on its own is
/// an entry of its own there: it goes neither with the voucher's "Fişi Sil" nor with its "Geri Yükle".
struct BinEntry {
    enum Kind {
        /// The rows that went to the bin with the voucher.
        WithVoucher,
        /// Every binned row, as the final delete of a binned voucher takes them all.
        All,
        Line,
        Payment,
    };
    Kind kind = WithVoucher;
    /// The line or payment row.
    int rowId = 0;

    bool operator==(const BinEntry&) const = default;
};

/// A voucher's header, with either its live rows or those in the recycle bin.
struct StoredFis {
    /// Empty for a voucher that has not been saved yet.
    Record header;
    std::vector<Record> lines;
    std::vector<Record> payments;
    /// Which binned rows these are; nothing for live ones.
    BinEntry entry;
    /// Every row of the voucher that is in the bin, by ID (payment rows negative): a window that holds one entry is
    /// stale once another has come or gone.
    std::vector<Record> inBin;

    int id() const { return header.isEmpty() ? 0 : header["ID"].toInt(); }
    bool isOnHold() const { return !header.isEmpty() && header["FISDURUMID"] == FisDurum::Beklemede; }
    bool isBinned() const { return header["SILINDIID"] == FisRows::Binned; }
    bool operator==(const StoredFis&) const = default;
};

/// Throws when the voucher is gone.
StoredFis loadFis(Reader& db, int id, FisRows rows = FisRows::Live, BinEntry entry = {});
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
    /// "Karı Sıfırla": the header's profit is 0 whatever the lines earn.
    bool karSifir = false;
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

/// The header's total, profit and status (FISTUTAR, KAZANCTUTAR, FISDURUMID) that these live rows call for. Throws
/// the save's Refusal when the payment rows do not fit the voucher.
Record fisTotals(const FisInput& input);
/// The same figures without the checks, for rows that stand whether they fit or not.
Record headerTotals(const FisInput& input);
/// The checks alone: throws the save's Refusal when the payment rows do not fit the voucher.
void checkRowsFit(const FisInput& input);
/// Brings a live voucher's header, and its transfer in lira, to what its live rows now call for. Every command that
/// changes a saved voucher's rows calls it in its own transaction, so the header never waits for a later save.
/// `header` is the row as it stands in `tx`.
void settleFis(Transaction& tx, const Record& header);
/// Settles every live voucher of books in which an older version let headers fall behind, also one whose payment rows
/// do not fit it: its header follows the rows that stand. Returns a line for each voucher whose rows break a rule of
/// the save, which only a person can put right.
/// Tells `progress` of every voucher it has gone past: ten years of books take seconds.
QStringList settleEveryFis(Transaction& tx, const Progress& progress);

/// Checks, saves and posts; returns the voucher's ID. For a new voucher `loaded` is empty.
int saveFis(Transaction& tx, const StoredFis& loaded, const FisInput& input);

/// These three take the live rows, take their postings back and put them into the recycle bin.
void binFis(Transaction& tx, const StoredFis& loaded);
/// The header goes with its last line. A window that holds new lines to take its place leaves the last one to the save.
void binFisHrkt(Transaction& tx, const StoredFis& loaded, int lineId);
/// Refused where it would leave a cash voucher unpaid: there the save that replaces a row removes it.
void binFisTahOdm(Transaction& tx, const StoredFis& loaded, int paymentId);
/// Takes back what these saved rows of `loaded` posted, and puts them into the bin as entries of their own. The header
/// is the caller's.
void binAlone(Transaction& tx, const StoredFis& loaded, const std::vector<Record>& lines,
              const std::vector<Record>& payments);
/// Lines stay for as long as something has been paid for them.
void requireNoPayments(const std::vector<Record>& payments);

/// These two take the rows in the recycle bin that `loaded` holds. A row that went on its own comes back only to a
/// live voucher, and only while the voucher is not paid more than its total.
void restoreFis(Transaction& tx, const StoredFis& loaded);
/// The header is removed too when no row of the voucher remains, live or binned. The rows of `erasedWith()` go.
void eraseFis(Transaction& tx, const StoredFis& loaded);
/// The rows in the bin that a final delete of `entry` takes: those of a voucher that went to the bin with it take
/// along the rows that were removed from it one by one, which could never come back without it.
BinEntry erasedWith(BinEntry entry);
