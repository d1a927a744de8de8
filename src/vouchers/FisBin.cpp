// Into the recycle bin, out of it again, and gone for good.

#include "vouchers/Fis.h"
#include "vouchers/FisPosting.h"

namespace {

Query QryFisteSilinmediBul(int id)
{
    return {"SELECT ID FROM TBLFISHRKT WHERE FISID = :FID AND SILINDIID = 0", {{"FID", id}}};
}

const Record& rowWithId(const std::vector<Record>& rows, int id)
{
    const auto found = std::ranges::find(rows, id, [](const Record& row) { return row["ID"].toInt(); });
    if (found == rows.end())
        throw Error("Fişin bu satırı bulunamadı.");
    return *found;
}

void flag(Transaction& tx, const QString& table, const Record& row, FisRows state)
{
    tx.update(table, row["ID"].toInt(), {{"SILINDIID", state}});
}

/// The total in lira belongs to the header, and goes wherever that goes.
void stepTransfer(Transaction& tx, const StoredFis& fis, FisPosting::Step step)
{
    if (const int id = fis.header["FISTLCARIHRKTID"].toInt())
        step(tx, ledgers::cari, id);
}

void binRows(Transaction& tx, const StoredFis& fis, const std::vector<Record>& lines,
             const std::vector<Record>& payments, bool withHeader)
{
    FisPosting posting(tx, fis.header);
    for (const Record& row : payments) {
        posting.binPayment(row);
        flag(tx, "TBLFISTAHODM", row, FisRows::Binned);
    }
    for (const Record& line : lines) {
        posting.binLine(line);
        flag(tx, "TBLFISHRKT", line, FisRows::Binned);
    }
    if (withHeader) {
        stepTransfer(tx, fis, binMovement);
        flag(tx, "TBLFIS", fis.header, FisRows::Binned);
    }
}

} // namespace

void binFis(Transaction& tx, const StoredFis& loaded)
{
    requireAsLoaded(tx, loaded, FisRows::Live);
    binRows(tx, loaded, loaded.lines, loaded.payments, true);
}

void binFisHrkt(Transaction& tx, const StoredFis& loaded, int lineId, bool hasUnsavedLines)
{
    requireAsLoaded(tx, loaded, FisRows::Live);
    requireNoPayments(loaded.payments);
    binRows(tx, loaded, {rowWithId(loaded.lines, lineId)}, {}, loaded.lines.size() == 1 && !hasUnsavedLines);
}

void binFisTahOdm(Transaction& tx, const StoredFis& loaded, int paymentId)
{
    requireAsLoaded(tx, loaded, FisRows::Live);
    binRows(tx, loaded, {}, {rowWithId(loaded.payments, paymentId)}, false);
}

void restoreFis(Transaction& tx, const StoredFis& loaded)
{
    requireAsLoaded(tx, loaded, FisRows::Binned);
    FisPosting posting(tx, loaded.header);
    for (const Record& row : loaded.payments) {
        posting.restorePayment(row);
        flag(tx, "TBLFISTAHODM", row, FisRows::Live);
    }
    for (Record line : loaded.lines) {
        posting.restoreLine(line);
        tx.update("TBLFISHRKT", line["ID"].toInt(),
                  {{"SILINDIID", FisRows::Live},
                   {"CARIURUNHRKTID", line["CARIURUNHRKTID"]},
                   {"KASAURUNHRKTID", line["KASAURUNHRKTID"]},
                   {"BNKHSPURUNHRKTID", line["BNKHSPURUNHRKTID"]}});
    }
    if (loaded.isBinned()) {
        stepTransfer(tx, loaded, restoreMovement);
        flag(tx, "TBLFIS", loaded.header, FisRows::Live);
    }
}

void eraseFis(Transaction& tx, const StoredFis& loaded)
{
    requireAsLoaded(tx, loaded, FisRows::Binned);
    FisPosting posting(tx, loaded.header);
    for (const Record& row : loaded.payments) {
        posting.erasePayment(row);
        tx.remove("TBLFISTAHODM", row["ID"].toInt());
    }
    for (const Record& line : loaded.lines) {
        posting.eraseLine(line);
        tx.remove("TBLFISHRKT", line["ID"].toInt());
    }
    if (!tx.exists(QryFisteSilinmediBul(loaded.id()))) {
        // A header is still live when its last line made room for one that was never saved.
        stepTransfer(tx, loaded, loaded.isBinned() ? eraseMovement : removeMovement);
        tx.remove("TBLFIS", loaded.id());
    }
}
