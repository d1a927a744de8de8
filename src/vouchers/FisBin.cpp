// Into the recycle bin, out of it again, and gone for good.

#include "vouchers/Fis.h"
#include "vouchers/FisPosting.h"

namespace {

/// Whether any row of the voucher is left, live or in the recycle bin.
Query QryFisteKayitBul(int id)
{
    return {"SELECT 1 FROM TBLFISHRKT WHERE FISID = :FID UNION ALL SELECT 1 FROM TBLFISTAHODM WHERE FISID = :FID",
            {{"FID", id}}};
}

// The result refers into `rows` and is valid only as long as they are.
const Record& rowWithId(const std::vector<Record>& rows, int id)
{
    const auto found = std::ranges::find(rows, id, [](const Record& row) { return row["ID"].toInt(); });
    if (found == rows.end())
        throw Error("Fişin bu satırı bulunamadı.");
    return *found;
}

/// `alone` tells a row that goes to the bin by itself from one that goes with its voucher.
void flag(Transaction& tx, const QString& table, const Record& row, FisRows state, bool alone = false)
{
    // Both columns are written each time, so a row that comes back live also loses its mark of
    // having gone alone.
    tx.update(table, row["ID"].toInt(), {{"SILINDIID", state}, {"AYRISILINDIID", alone}});
}

void flagHeader(Transaction& tx, const StoredFis& fis, FisRows state)
{
    tx.update("TBLFIS", fis.id(), {{"SILINDIID", state}});
}

/// The total in lira belongs to the header, and goes wherever that goes.
void stepTransfer(Transaction& tx, const StoredFis& fis, FisPosting::Step step)
{
    // `step` is one of binMovement, restoreMovement and eraseMovement. An ID of 0 means that the
    // voucher has no such transfer, and nothing happens.
    if (const int id = fis.header["FISTLCARIHRKTID"].toInt())
        step(tx, ledgers::cari, id);
}

void binEach(Transaction& tx, const StoredFis& fis, const std::vector<Record>& lines,
             const std::vector<Record>& payments, bool alone)
{
    FisPosting posting(tx, fis.header);
    for (const Record& row : payments) {
        posting.binPayment(row);
        flag(tx, "TBLFISTAHODM", row, FisRows::Binned, alone);
    }
    for (const Record& line : lines) {
        posting.binLine(line);
        flag(tx, "TBLFISHRKT", line, FisRows::Binned, alone);
    }
}

void binRows(Transaction& tx, const StoredFis& fis, const std::vector<Record>& lines,
             const std::vector<Record>& payments, bool withHeader)
{
    // While the header stays, the rows are marked as gone alone, and settling follows the flagging
    // because it works from the rows that are still live. When the header goes too, its rows are
    // marked as gone with it, and no live voucher is left to settle.
    if (!withHeader) {
        binAlone(tx, fis, lines, payments);
        settleFis(tx, fis.header);
        return;
    }
    binEach(tx, fis, lines, payments, false);
    stepTransfer(tx, fis, binMovement);
    flagHeader(tx, fis, FisRows::Binned);
}

} // namespace

void binAlone(Transaction& tx, const StoredFis& loaded, const std::vector<Record>& lines,
              const std::vector<Record>& payments)
{
    binEach(tx, loaded, lines, payments, true);
}

void binFis(Transaction& tx, const StoredFis& loaded)
{
    // Checked in the same transaction as the writes and before the first of them, so that no
    // posting is taken back on the strength of outdated rows.
    requireAsLoaded(tx, loaded, FisRows::Live);
    binRows(tx, loaded, loaded.lines, loaded.payments, true);
}

void binFisHrkt(Transaction& tx, const StoredFis& loaded, int lineId)
{
    requireAsLoaded(tx, loaded, FisRows::Live);
    requireNoPayments(loaded.payments);
    // Of three lines, the chosen one goes alone and the header is settled for the other two. A
    // sole line takes the header along and is marked as gone with it, so it returns when the
    // voucher is restored. Passing no payments leaves none behind, as the check above has just
    // ruled them out.
    binRows(tx, loaded, {rowWithId(loaded.lines, lineId)}, {}, loaded.lines.size() == 1);
}

void binFisTahOdm(Transaction& tx, const StoredFis& loaded, int paymentId)
{
    requireAsLoaded(tx, loaded, FisRows::Live);
    // The header stays even when this was the last payment, and is settled for the rows that
    // remain.
    binRows(tx, loaded, {}, {rowWithId(loaded.payments, paymentId)}, false);
}

void restoreFis(Transaction& tx, const StoredFis& loaded)
{
    requireAsLoaded(tx, loaded, FisRows::Binned);
    // A row cannot go live under a binned header, so for a binned voucher only the entry that
    // brings back the header as well is accepted.
    if (loaded.isBinned() && loaded.entry.kind != BinEntry::WithVoucher)
        throw Refusal("Fiş Geri Dönüşüm Kutusunda. Önce fişin kendisini geri yükleyiniz...");
    FisPosting posting(tx, loaded.header);
    for (const Record& row : loaded.payments) {
        posting.restorePayment(row);
        flag(tx, "TBLFISTAHODM", row, FisRows::Live);
    }
    // Each line is a copy, because the three movement IDs stored below are those it holds after
    // restoreLine(). The update therefore has to follow that call.
    for (Record line : loaded.lines) {
        posting.restoreLine(line);
        tx.update("TBLFISHRKT", line["ID"].toInt(),
                  {{"SILINDIID", FisRows::Live},
                   {"AYRISILINDIID", 0},
                   {"CARIURUNHRKTID", line["CARIURUNHRKTID"]},
                   {"KASAURUNHRKTID", line["KASAURUNHRKTID"]},
                   {"BNKHSPURUNHRKTID", line["BNKHSPURUNHRKTID"]}});
    }
    // A row that returns to a live voucher finds the header and its transfer in place, so both are
    // left alone.
    if (loaded.isBinned()) {
        stepTransfer(tx, loaded, restoreMovement);
        flagHeader(tx, loaded, FisRows::Live);
    }
    // `loaded` may still describe the header as binned, whereas settleFis() expects it as it now
    // stands in the transaction, hence the changed copy. It runs last so that the restored rows
    // count.
    settleFis(tx, loaded.header.with({{"SILINDIID", FisRows::Live}}));
}

BinEntry erasedWith(BinEntry entry)
{
    // Only WithVoucher is widened; a single line or payment, and All, stay as they are.
    return entry.kind == BinEntry::WithVoucher ? BinEntry{BinEntry::All} : entry;
}

void eraseFis(Transaction& tx, const StoredFis& loaded)
{
    requireAsLoaded(tx, loaded, FisRows::Binned);
    // The check above has seen every row of the voucher in the bin, so those that go along are as the window knew.
    const BinEntry entry = erasedWith(loaded.entry);
    // Reads again only when the entry was widened, since `loaded` then lacks the rows that had
    // been removed one by one.
    const StoredFis erased = entry == loaded.entry ? loaded : loadFis(tx, loaded.id(), FisRows::Binned, entry);
    FisPosting posting(tx, erased.header);
    for (const Record& row : erased.payments) {
        posting.erasePayment(row);
        tx.remove("TBLFISTAHODM", row["ID"].toInt());
    }
    for (const Record& line : erased.lines) {
        posting.eraseLine(line);
        tx.remove("TBLFISHRKT", line["ID"].toInt());
    }
    // Asked after the removals above, so that the erased rows no longer count. Erasing one line of
    // a binned voucher keeps the header while other rows remain, and a live voucher keeps its
    // header in either case.
    if (erased.isBinned() && !tx.exists(QryFisteKayitBul(erased.id()))) {
        stepTransfer(tx, erased, eraseMovement);
        tx.remove("TBLFIS", erased.id());
    }
}
