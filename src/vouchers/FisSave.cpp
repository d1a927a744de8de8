#include "vouchers/Fis.h"
#include "vouchers/FisPosting.h"

namespace {

FisDurum statusOf(const FisInput& input)
{
    if (input.beklemede && !input.tlAktar && FisTuru::of(input.tipi).hasCari())
        return FisDurum::Beklemede;
    const Decimal paid = totalOf(input.payments, "TUTAR");
    if (paid != 0 && paid == totalOf(input.lines, "NETTUTAR"))
        return FisDurum::Kapali;
    return paid > 0 ? FisDurum::Parcali : FisDurum::Acik;
}

Record headerColumns(const FisInput& input)
{
    const FisTuru& turu = FisTuru::of(input.tipi);
    return {{"DONEMID", 1},
            {"CARIID", turu.hasCari() ? input.cariId : Value()},
            {"TARIH", input.tarih},
            {"SAAT", storedTime(input.saat)},
            {"FISTIPIID", input.tipi},
            {"ACIKLAMA", input.aciklama},
            {"FISDURUMID", statusOf(input)},
            {"EVRAKNO", input.evrakNo},
            {"GCKODID", turu.direction},
            {"ILGILINOT", input.ilgiliNot},
            {"VADESI", input.vade},
            {"VADEDRMID", input.vade.isValid()},
            {"FISTUTAR", totalOf(input.lines, "NETTUTAR")},
            {"FISTLHESAPLIID", input.tlAktar && turu.allowsTlAktar},
            {"KAZANCTUTAR", input.kazanc.value_or(totalOf(input.lines, "KAZANCTUTAR"))}};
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
    requireUnchanged(savedIds(loaded.lines), savedIds(input.lines));
    requireUnchanged(savedIds(loaded.payments), savedIds(input.payments));
    checkFis(input);

    const Record header = saveHeader(tx, loaded, input);
    const int fisId = header["ID"].toInt();

    // The movements of the goods keep a time of 00:00, which the header and the payments store as none.
    FisPosting goods(tx, header.with({{"SAAT", input.saat}}));
    auto stored = loaded.lines.begin();
    for (const Record& line : input.lines) {
        const int id = line["ID"].toInt();
        Record columns = lineColumns(fisId, line);
        if (id != 0 && !loaded.isOnHold())
            goods.FisUpdate(*stored++, columns);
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
