#pragma once

#include "data/Posting.h"
#include "vouchers/FisRows.h"

/// What the rows of one voucher do to the books: which movements and which counters they stand for. It writes the
/// movements and the totals; the voucher's own rows are its caller's.
class FisPosting {
public:
    /// binMovement, restoreMovement or eraseMovement.
    using Step = void (*)(Transaction&, const Ledger&, int id);

    /// `header` is the voucher's row of TBLFIS.
    FisPosting(Transaction& tx, Record header);

    /// Posts a line for the first time, and writes the IDs of its movements into it.
    void FisInsert(Record& line);
    /// Posts `line` in place of `stored`. Movements that it still calls for keep their rows.
    void FisUpdate(const Record& stored, Record& line);
    void binLine(const Record& stored);
    /// A line that went to the bin while the voucher was on hold may get its movements only now.
    void restoreLine(Record& stored);
    void eraseLine(const Record& stored) { stepLine(stored, eraseMovement); }

    void postPayment(const Record& row);
    void binPayment(const Record& stored);
    void restorePayment(const Record& stored);
    void erasePayment(const Record& stored) { stepPayment(stored, eraseMovement); }

    /// Posts the header's total to the account in lira, or renews that posting; returns the movement's ID.
    int CariHsbTLAktar();

private:
    bool isOnHold() const { return header_["FISDURUMID"] == FisDurum::Beklemede; }
    int cariId() const { return header_["CARIID"].toInt(); }
    Record movement(const Ledger& ledger, int ownerId, int urunId, const Record& row, GCKod direction, Decimal amount);

    StockEffect stockEffect(const Record& line) const;
    int ownerFor(const Ledger& ledger, const Record& line) const;
    Record lineMovement(const Ledger& ledger, const Record& line);
    void insertMissingMovements(Record& line);
    void stepLine(const Record& stored, Step step);
    std::optional<StockEffect> stepPayment(const Record& stored, Step step);

    Transaction& tx_;
    Record header_;
    const FisTuru& turu_;
    std::optional<Lira> lira_;
};
