#include "vouchers/Fis.h"
#include "vouchers/FisPosting.h"

#include "platform/Format.h"

namespace {

Record headerColumns(const FisInput& input)
{
    const FisTuru& turu = FisTuru::of(input.tipi);
    Record totals = fisTotals(input);
    return totals.with({{"DONEMID", 1},
                        {"CARIID", turu.hasCari() ? input.cariId : Value()},
                        {"TARIH", input.tarih},
                        {"SAAT", storedTime(input.saat)},
                        {"FISTIPIID", input.tipi},
                        {"ACIKLAMA", input.aciklama},
                        {"EVRAKNO", input.evrakNo},
                        {"GCKODID", turu.direction},
                        {"ILGILINOT", input.ilgiliNot},
                        {"VADESI", input.vade},
                        {"VADEDRMID", input.vade.isValid()},
                        {"FISTLHESAPLIID", input.tlAktar && turu.allowsTlAktar},
                        {"KARSIFIRID", input.karSifir}});
}

std::vector<int> savedIds(const std::vector<Record>& rows)
{
    std::vector<int> ids;
    for (const Record& row : rows) {
        if (row["ID"].toBool())
            ids.push_back(row["ID"].toInt());
    }
    return ids;
}

/// The saved rows that the window has taken out, to go to the recycle bin with this save: a cash voucher's payment
/// row, or the last line of a voucher, leaves only when something takes its place. The window cannot have brought
/// back or reordered any of them.
std::vector<Record> removedRows(const std::vector<Record>& loaded, const std::vector<Record>& input)
{
    const std::vector<int> kept = savedIds(input);
    std::vector<Record> removed;
    auto next = kept.begin();
    for (const Record& row : loaded) {
        if (next != kept.end() && *next == row["ID"].toInt())
            ++next;
        else
            removed.push_back(row);
    }
    if (next != kept.end())
        requireUnchanged(savedIds(loaded), kept);
    return removed;
}

/// The postings that stand were made for these, and an edit cannot move them elsewhere.
void requireSameVoucher(const Record& stored, const Record& edited)
{
    for (const char* column : {"FISTIPIID", "CARIID", "FISTLHESAPLIID"}) {
        if (stored[column].toInt() != edited[column].toInt())
            throw Refusal("Kayıtlı fişin tipi, carisi ve TL aktarımı değiştirilemez...");
    }
    if (stored["FISDURUMID"] != FisDurum::Beklemede && edited["FISDURUMID"] == FisDurum::Beklemede)
        throw Refusal("Hesaplara işlenmiş fiş beklemeye alınamaz...");
}

/// Returns the header as it is stored now.
Record saveHeader(Transaction& tx, const StoredFis& loaded, const FisInput& input)
{
    Record header = headerColumns(input);
    if (loaded.id() != 0) {
        requireSameVoucher(loaded.header, header);
        tx.update("TBLFIS", loaded.id(), header);
        return loaded.header.with(header);
    }
    // No posting will notice an account that has been deleted since it was chosen.
    if (header["FISDURUMID"] == FisDurum::Beklemede)
        tx.row("TBLCARI", input.cariId);
    header.set("KOD", NextFisCode(tx)).set("FISTLCARIHRKTID", {});
    return header.with({{"ID", tx.insert("TBLFIS", header)}});
}

/// An empty cell is stored as 0.
Record lineColumns(int fisId, const Record& line)
{
    Record columns{{"FISID", fisId}};
    for (const std::string& column : fisHrktColumns())
        columns.set(column, line[column].isNull() ? 0 : line[column]);
    for (const std::string column : {"STOKID", "ADETI", "GRAMI", "TOPMIKTAR"})
        columns.set("ONCEKI" + column, Value(columns[column]));
    return columns;
}

Record paymentColumns(int fisId, const Record& row)
{
    Record columns{{"FISID", fisId}, {"ACIKLAMA", storedDescription(row["ACIKLAMA"])}};
    for (const char* column : {"KASAID", "BNKHSPID"})
        columns.set(column, Value::orNull(row[column].toInt()));
    for (const char* column : {"STOKID", "URUNID", "HESAPBIRIMID", "ISLEMTIPIID"})
        columns.set(column, row[column].toInt());
    for (const char* column : {"ADETI", "GRAMI", "BIRIMFIYAT", "TUTAR"})
        columns.set(column, row[column].toDecimal());
    return columns;
}

} // namespace

int saveFis(Transaction& tx, const StoredFis& loaded, const FisInput& input)
{
    if (loaded.id() != 0)
        requireAsLoaded(tx, loaded, FisRows::Live);
    const std::vector<Record> removedLines = removedRows(loaded.lines, input.lines);
    const std::vector<Record> removedPayments = removedRows(loaded.payments, input.payments);
    if (!removedLines.empty())
        requireNoPayments(loaded.payments);
    checkFis(input);

    const Record header = saveHeader(tx, loaded, input);
    const int fisId = header["ID"].toInt();

    // What the removed rows posted, they posted under the header as it was.
    if (!removedLines.empty() || !removedPayments.empty())
        binAlone(tx, loaded, removedLines, removedPayments);

    // The movements of the goods keep a time of 00:00, which the header and the payments store as none.
    FisPosting goods(tx, header.with({{"SAAT", input.saat}}));
    auto stored = loaded.lines.begin();
    for (const Record& line : input.lines) {
        const int id = line["ID"].toInt();
        Record columns = lineColumns(fisId, line);
        while (id != 0 && (*stored)["ID"].toInt() != id)
            ++stored;
        if (id != 0 && !loaded.isOnHold())
            goods.FisUpdate(*stored, columns);
        else
            goods.FisInsert(columns);
        tx.save("TBLFISHRKT", id, columns);
    }
    if (header["FISTLHESAPLIID"] == 1)
        tx.update("TBLFIS", fisId, {{"FISTLCARIHRKTID", goods.CariHsbTLAktar()}});

    FisPosting money(tx, header);
    for (const Record& row : input.payments) {
        if (row["ID"].toBool())
            continue;
        const Record columns = paymentColumns(fisId, row);
        money.postPayment(columns.with({{"ID", tx.insert("TBLFISTAHODM", columns)}}));
    }
    return fisId;
}

namespace {

/// The amounts of the live lines and payment rows of the vouchers that `which` picks, with their voucher's ID.
Query QryLiveAmounts(const QString& which, const Record& parameters)
{
    return {"SELECT FISID, 0 AS PAYMENT, NETTUTAR, KAZANCTUTAR FROM TBLFISHRKT WHERE " + which +
                " AND SILINDIID = 0 UNION ALL SELECT FISID, 1, TUTAR, 0 FROM TBLFISTAHODM WHERE " + which +
                " AND SILINDIID = 0",
            parameters};
}

void addAmounts(StoredFis& fis, const Record& row)
{
    if (row["PAYMENT"].toBool())
        fis.payments.push_back({{"TUTAR", row["NETTUTAR"]}});
    else
        fis.lines.push_back(row);
}

/// What the header of `live` must become; nothing while it agrees with its rows.
std::optional<Record> unsettled(const StoredFis& live, const Record& totals)
{
    const auto differs = [&](const char* column) {
        return totals[column].toDecimal() != live.header[column].toDecimal();
    };
    if (differs("FISTUTAR") || differs("KAZANCTUTAR") ||
        totals["FISDURUMID"].toInt() != live.header["FISDURUMID"].toInt())
        return totals;
    return {};
}

void settle(Transaction& tx, const StoredFis& live, const Record& totals)
{
    const Record& header = live.header;
    tx.update("TBLFIS", header["ID"].toInt(), totals);
    // The transfer is posted with the time of the goods, which keep 00:00 where the header stores none.
    if (totals["FISTUTAR"].toDecimal() != header["FISTUTAR"].toDecimal() && header["FISTLHESAPLIID"] == 1)
        FisPosting(tx, header.with(totals).with({{"SAAT", FisInput::of(live).saat}})).CariHsbTLAktar();
}

/// The voucher, its date, its total and what its rows pay, and the rule they break.
QString undecided(const StoredFis& live, const Record& totals, const QString& rule)
{
    const Record& header = live.header;
    return QString("Fiş %1 (%2): tutar %3, tahsilat/ödeme %4. %5")
        .arg(header["KOD"].toString(), header["TARIH"].toDate().toString(formats::date),
             formats::money(totals["FISTUTAR"].toDecimal()), formats::money(totalOf(live.payments, "TUTAR")), rule);
}

} // namespace

void settleFis(Transaction& tx, const Record& header)
{
    if (header["SILINDIID"] == FisRows::Binned)
        return;
    StoredFis live{header};
    for (const Record& row : tx.select(QryLiveAmounts("FISID = :FID", {{"FID", header["ID"]}})).records())
        addAmounts(live, row);
    if (const std::optional<Record> totals = unsettled(live, fisTotals(FisInput::of(live))))
        settle(tx, live, *totals);
}

QStringList settleEveryFis(Transaction& tx, const Progress& progress)
{
    // Read in slices: ten years of books hold hundreds of thousands.
    constexpr int slice = 5'000;
    QStringList left;
    const int last = tx.scalar({"SELECT MAX(ID) FROM TBLFIS"}).toInt();
    for (int low = 1; low <= last; low += slice) {
        const Record range{{"LOW", low}, {"HIGH", low + slice - 1}, {"OPENING", int(FisTipi::StokAcilis)}};
        std::map<int, StoredFis> vouchers;
        for (const Record& header : tx.select({"SELECT * FROM TBLFIS WHERE ID BETWEEN :LOW AND :HIGH AND "
                                               "SILINDIID = 0 AND FISTIPIID <> :OPENING",
                                               range})
                                        .records())
            vouchers[header["ID"].toInt()].header = header;
        for (const Record& row : tx.select(QryLiveAmounts("FISID BETWEEN :LOW AND :HIGH", range)).records()) {
            if (const auto found = vouchers.find(row["FISID"].toInt()); found != vouchers.end())
                addAmounts(found->second, row);
        }
        for (const auto& [id, live] : vouchers) {
            const FisInput input = FisInput::of(live);
            const Record totals = headerTotals(input);
            try {
                if (input.lines.empty())
                    throw Refusal("Fişin satırı kalmamış: fiş silinmeli ya da satır eklenmelidir.");
                checkRowsFit(input);
            } catch (const Refusal& rule) {
                left << undecided(live, totals, rule.what());
            }
            if (unsettled(live, totals))
                settle(tx, live, totals);
            if (progress)
                progress(id, last);
        }
        if (progress)
            progress(std::min(low + slice - 1, last), last);
    }
    return left;
}
