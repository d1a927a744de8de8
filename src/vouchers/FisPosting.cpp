/*
 * Turns the goods lines and payment rows of one voucher into ledger movements and changes to the
 * stock counters, and later rewrites, bins, restores or erases them. The voucher type gives the
 * direction, and movement() builds the columns for goods, payments and the lira total alike. A
 * goods line carries the IDs of its movements in its own columns, while those of a payment are
 * found by its FISTAHODMID. Methods that take a line by plain reference may write new IDs into it,
 * so the caller must save the line afterwards. Everything runs in the caller's transaction.
 */
#include "vouchers/FisPosting.h"

#include "platform/Format.h"

namespace {

/// The column by which a line names its movement in each ledger.
constexpr struct {
    const Ledger& ledger;
    const char* column;
} links[] = {
    {ledgers::cari, "CARIURUNHRKTID"}, {ledgers::kasa, "KASAURUNHRKTID"}, {ledgers::bnkHsp, "BNKHSPURUNHRKTID"}};

/// The transfer of a total always goes to the lira that the seed made, whatever they are called by now.
constexpr Lira seededLira{15, 10};

QString lineText(const QString& kod, const Record& line)
{
    const auto show = [&](const NumberFormat& format, const char* column) { return format(line[column].toDecimal()); };
    const QString start = "Fiş Kodu:" + kod + ", Adeti:" + show(formats::plain, "ADETI");
    const QString price = ", Fiyat:" + show(formats::unitPrice, "BIRIMFIYAT") + ", Tutar:";
    // A gram line also shows its grams and labour, with the amount in the money format; a piece
    // line shows the amount in the unit price format. Any other unit gives an empty text.
    if (line["HESAPBIRIMID"] == HesapBirim::Gram) {
        return start + ", Gramı:" + show(formats::quantity, "GRAMI") +
               ", İşçilik:" + show(formats::quantity, "ISCILIK") + price + show(formats::money, "TUTAR");
    }
    return line["HESAPBIRIMID"] == HesapBirim::Adet ? start + price + show(formats::unitPrice, "TUTAR") : QString();
}

/// With the item and the product group that they were posted to.
Query QryTahOdmMovements(const Ledger& ledger, const Value& paymentId)
{
    // The left join still returns a movement whose balance row is gone, only without a product
    // group.
    return {QString("SELECT m.ID, m.STOKID, b.URUNID FROM %1 m LEFT JOIN %2 b ON b.ID = m.%3 WHERE m.FISTAHODMID = :ID")
                .arg(ledger.movementTable, ledger.balanceTable, ledger.balanceColumn),
            {{"ID", paymentId}}};
}

} // namespace

// The type is read from the member, because the parameter has already been moved from. This relies
// on header_ being declared before turu_ in the class.
FisPosting::FisPosting(Transaction& tx, Record header)
    : tx_(tx), header_(std::move(header)), turu_(FisTuru::of(header_["FISTIPIID"].as<FisTipi>()))
{
}

/// The columns that all movements of a voucher share. `row` is a line or a payment row.
Record FisPosting::movement(const Ledger& ledger, int ownerId, int urunId, const Record& row, GCKod direction,
                            Decimal amount)
{
    // The balance is chosen by `urunId`, not by the row's own URUNID: the two differ when
    // postPayment books lira for a row that names the goods.
    return movementAmounts(ledger, direction, amount)
        .with({{"CARIID", Value::orNull(cariId())},
               {ledger.ownerColumn, ownerId},
               {ledger.balanceColumn, balanceRow(tx_, ledger, ownerId, urunId, row["HESAPBIRIMID"].as<HesapBirim>())},
               {"TARIH", header_["TARIH"]},
               {"SAAT", header_["SAAT"]},
               {"FISID", header_["ID"]},
               {"ISLEMTIPIID", turu_.tipi},
               {"STOKID", row["STOKID"]},
               {"URUNID", row["URUNID"]},
               {"HESAPBIRIMID", row["HESAPBIRIMID"]},
               {"ADETI", row["ADETI"]},
               {"ONCEKIADETI", row["ADETI"]},
               {"GRAMI", row["GRAMI"]},
               {"ONCEKIGRAMI", row["GRAMI"]}});
}

// Goods lines

/// The counters leave the labour out, which the movements include.
StockEffect FisPosting::stockEffect(const Record& line) const
{
    // The sign shows whether the voucher moves goods the way its counter counts. Five pieces count
    // as 5 if the directions agree and as -5 if they do not, which lowers the same counter.
    return {line["URUNID"].toInt(), line["STOKID"].toInt(), line["HESAPBIRIMID"].as<HesapBirim>(), turu_.counter,
            turu_.counter == turu_.direction ? quantityOf(line) : -quantityOf(line)};
}

/// Whose balance the line moves in this ledger; 0 for nobody's.
int FisPosting::ownerFor(const Ledger& ledger, const Record& line) const
{
    // With FISTLHESAPLIID at 1 no line touches the account; CariHsbTLAktar is the posting that
    // goes by the total.
    if (ledger == ledgers::cari)
        return header_["FISTLHESAPLIID"] == 1 ? 0 : cariId();
    // Only a currency line moves a register or bank account. One with register 2 and no bank
    // account gives 2 for the register ledger and 0 for the bank's.
    return line["URUNTIPIID"] == UrunTipi::Doviz ? line[ledger.ownerColumn].toInt() : 0;
}

Record FisPosting::lineMovement(const Ledger& ledger, const Record& line)
{
    Record columns = movement(ledger, ownerFor(ledger, line), line["URUNID"].toInt(), line, turu_.direction,
                              line["TOPMIKTAR"].toDecimal());
    columns.set("ISCILIK", line["ISCILIK"]).set("ACIKLAMA", lineText(header_["KOD"].toString().trimmed(), line));
    // The account's movement also notes the register and bank account of the line; in the other
    // two ledgers the owner column already names the owner.
    if (ledger == ledgers::cari)
        columns.set("KASAID", line["KASAID"].toInt()).set("BNKHSPID", line["BNKHSPID"].toInt());
    return columns;
}

void FisPosting::insertMissingMovements(Record& line)
{
    for (const auto& [ledger, column] : links) {
        // A ledger whose ID is already in the line is skipped, so calling this again does not post
        // twice.
        if (ownerFor(ledger, line) != 0 && !line[column].toBool())
            line.set(column, insertMovement(tx_, ledger, lineMovement(ledger, line)));
    }
}

void FisPosting::stepLine(const Record& stored, Step step)
{
    // The stored IDs decide, not ownerFor: what was posted is stepped, even if the line would call
    // for something else today.
    for (const auto& [ledger, column] : links) {
        if (const int id = stored[column].toInt())
            step(tx_, ledger, id);
    }
}

void FisPosting::FisInsert(Record& line)
{
    // Old IDs in the line would make insertMissingMovements take it for posted. A line on hold
    // keeps these zeros.
    for (const auto& link : links)
        line.set(link.column, 0);
    if (isOnHold()) {
        // No posting will notice an item that has been deleted since it was scanned.
        tx_.row("TBLSTOK", line["STOKID"].toInt());
        return;
    }
    insertMissingMovements(line);
    postStock(tx_, stockEffect(line));
}

void FisPosting::FisUpdate(const Record& stored, Record& line)
{
    // The old quantity goes out in full before the new one comes in, which also covers a change of
    // item: 3 pieces turned into 5 give -3 and +5. There is no check for a voucher on hold here,
    // so `stored` must have been posted.
    takeBackStock(tx_, stockEffect(stored));
    postStock(tx_, stockEffect(line));
    for (const auto& [ledger, column] : links) {
        const int id = stored[column].toInt();
        const bool stays = ownerFor(ledger, line) != 0;
        // The ID comes from `stored`, whatever `line` brought. If a currency line goes from a
        // register to a bank account, its register movement is removed and that column becomes 0;
        // the bank column is 0 as well, and insertMissingMovements fills it after the loop.
        line.set(column, stays ? id : 0);
        if (id != 0 && stays)
            rewriteMovement(tx_, ledger, id, lineMovement(ledger, line));
        else if (id != 0)
            removeMovement(tx_, ledger, id);
    }
    insertMissingMovements(line);
}

void FisPosting::binLine(const Record& stored)
{
    // On hold, FisInsert posted nothing, so there is nothing to take back.
    if (isOnHold())
        return;
    takeBackStock(tx_, stockEffect(stored));
    stepLine(stored, binMovement);
}

void FisPosting::restoreLine(Record& stored)
{
    if (isOnHold())
        return;
    // The counters lack the line in either case: binLine took it out, or it was never posted.
    // Movements with an ID come back first, and only the ledgers still without one get a new
    // movement.
    postStock(tx_, stockEffect(stored));
    stepLine(stored, restoreMovement);
    insertMissingMovements(stored);
}

// Payment rows

void FisPosting::postPayment(const Record& row)
{
    const TahOdmTuru* kind = TahOdmTuru::find(row["ISLEMTIPIID"].as<IslemTipi>());
    if (!kind)
        return;
    // Looked up at the first payment and kept for the rest of this object's life.
    if (!lira_)
        lira_ = Lira::find(tx_);
    // The row must have its ID by now, since stepPayment finds both movements through FISTAHODMID
    // alone.
    const Record shared{{"FISTAHODMID", row["ID"]},         {"ISLEMTIPIID", kind->tipi},
                        {"STOKID", lira_->stokId},          {"ISCILIK", {}},
                        {"BIRIMFIYAT", row["BIRIMFIYAT"]},  {"TUTAR", row["TUTAR"]},
                        {"ACIKLAMA", row["ACIKLAMA"]},      {"EVRAKNO", header_["EVRAKNO"]},
                        {"ILGILINOT", header_["ILGILINOT"]}};

    // The register or bank account gets the lira; the account is settled in the goods that they pay for.
    const Ledger& ledger = kind->ledger();
    const Decimal tutar = row["TUTAR"].toDecimal();
    Record money = movement(ledger, row[ledger.ownerColumn].toInt(), lira_->urunId, row, kind->direction, tutar);
    // movement() copied the group and unit of the goods from the row; a movement of money carries
    // the lira's group and counts in pieces.
    money.set("URUNID", lira_->urunId).set("HESAPBIRIMID", HesapBirim::Adet);
    insertMovement(tx_, ledger, money.with(shared));
    postStock(tx_, lira_->effect(turu_.moneyDirection(), tutar));
    // A payment of 5000 puts 5000 into the register or bank ledger, but quantityOf(row) of the
    // goods into the account's. A voucher without an account has the first movement only.
    if (turu_.hasCari()) {
        insertMovement(tx_, ledgers::cari,
                       movement(ledgers::cari, cariId(), row["URUNID"].toInt(), row, kind->direction, quantityOf(row))
                           .with(shared));
    }
}

/// Returns what the row did to the lira counters when it was posted.
std::optional<StockEffect> FisPosting::stepPayment(const Record& stored, Step step)
{
    const TahOdmTuru* kind = TahOdmTuru::find(stored["ISLEMTIPIID"].as<IslemTipi>());
    if (!kind)
        return {};
    const auto stepIn = [&](const Ledger& ledger) {
        const std::optional<Record> movement = tx_.first(QryTahOdmMovements(ledger, stored["ID"]));
        // A payment of a known kind was posted with its movements, so a missing one stops the work
        // instead of leaving the ledgers and counters apart.
        if (!movement)
            throw Error("Tahsilat veya ödemenin hareketi bulunamadı.");
        step(tx_, ledger, (*movement)["ID"].toInt());
        return *movement;
    };
    if (turu_.hasCari())
        stepIn(ledgers::cari);
    const Record money = stepIn(kind->ledger());
    // The lira is taken from the movement itself, not from Lira::find, so the counters changed are
    // those of the lira it was posted with.
    return Lira{money["URUNID"].toInt(), money["STOKID"].toInt()}.effect(turu_.moneyDirection(),
                                                                         stored["TUTAR"].toDecimal());
}

void FisPosting::binPayment(const Record& stored)
{
    if (const auto effect = stepPayment(stored, binMovement))
        takeBackStock(tx_, *effect);
}

void FisPosting::restorePayment(const Record& stored)
{
    if (const auto effect = stepPayment(stored, restoreMovement))
        postStock(tx_, *effect);
}

// The total in lira

int FisPosting::CariHsbTLAktar()
{
    const Record lira{{"STOKID", seededLira.stokId},
                      {"URUNID", seededLira.urunId},
                      {"HESAPBIRIMID", HesapBirim::Adet},
                      {"ADETI", 0},
                      {"GRAMI", 0}};
    const QString text = "Fiş Kodu:" + header_["KOD"].toString().trimmed() + ", " + header_["ACIKLAMA"].toString();
    const Record columns =
        movement(ledgers::cari, cariId(), seededLira.urunId, lira, turu_.direction, header_["FISTUTAR"].toDecimal())
            .with({{"ISCILIK", 0}, {"ACIKLAMA", text}, {"KASAID", 0}, {"BNKHSPID", 0}});
    // An ID in the header means that the total has been posted, and that movement is rewritten,
    // not doubled. A new ID is not put into header_, so the caller has to store the one returned.
    const int id = header_["FISTLCARIHRKTID"].toInt();
    if (id == 0)
        return insertMovement(tx_, ledgers::cari, columns);
    rewriteMovement(tx_, ledgers::cari, id, columns);
    return id;
}
