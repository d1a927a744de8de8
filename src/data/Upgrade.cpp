#include "data/Upgrade.h"

#include "data/Posting.h"
#include "data/Refusal.h"

#include <QDateTime>

namespace {

bool hasTable(Reader& db, const QString& table)
{
    return db.exists({"SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T", {{"T", table}}});
}

bool hasColumn(Reader& db, const QString& table, const QString& column)
{
    return db.exists({"SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND RDB$FIELD_NAME = :C",
                      {{"T", table}, {"C", column}}});
}

int storedVersion(Reader& db)
{
    return hasTable(db, "TBLSURUM") ? db.scalar({"SELECT MAX(SURUM) FROM TBLSURUM"}).toInt() : 0;
}

struct Work {
    const Upgrader& upgrader;
    QStringList undecided;

    void advance(int done, int of) const
    {
        if (upgrader.withinStep && of > 0)
            upgrader.withinStep(done, of);
    }
};

/// Goes through the rows of `tables` a range of IDs at a time, so that a step over ten years of rows can tell how far
/// it has come. `each` is given the table's index and the range as LOW and HIGH.
void bySlices(Transaction& tx, const Work& work, const QStringList& tables,
              const std::function<void(int table, const Record& range)>& each)
{
    constexpr qint64 slice = 20'000;
    std::vector<std::pair<qint64, qint64>> ranges;
    qint64 all = 0;
    for (const QString& table : tables) {
        // An empty table has no range.
        const Record range =
            *tx.first({QString("SELECT COALESCE(MIN(ID), 1) AS LOW, COALESCE(MAX(ID), 0) AS HIGH FROM %1").arg(table)});
        ranges.emplace_back(range["LOW"].toInt64(), range["HIGH"].toInt64());
        all += ranges.back().second - ranges.back().first + 1;
    }
    qint64 done = 0;
    for (int table = 0; table < int(tables.size()); ++table) {
        const auto [first, last] = ranges[table];
        for (qint64 low = first; low <= last; low += slice) {
            const qint64 high = std::min(low + slice - 1, last);
            each(table, {{"LOW", int(low)}, {"HIGH", int(high)}});
            done += high - low + 1;
            work.advance(int(done * 1000 / all), 1000);
        }
    }
}

/// Harmless to run again: a column that is there is left alone.
void addColumn(Transaction& tx, const QString& table, const QString& column, const QString& type)
{
    if (!hasColumn(tx, table, column))
        tx.execute({QString("ALTER TABLE %1 ADD %2 %3").arg(table, column, type)});
}

/// A program that checks no version would write the faults that the steps below put right into upgraded books, so
/// every table of the program's refuses a change of its rows unless the attachment names this version or a later one.
/// The guard sits on the program's own tables, and on nothing else, so that the shop's tools keep working: nbackup's
/// `ALTER DATABASE` and a restore's changes of the system tables are commits that change rows, too, and the books
/// cannot tell them from an older program's at the commit. Reading stays open to every tool.
/// Lays only what the books lack, so that each table is guarded once: books of version 0 get the guard with the first
/// step, and the step that moves it finds nothing left to do in them; books that the version before left behind its
/// guard on every commit get it there. A later step that adds a table guards it the same way.
void refuseOlderPrograms(Transaction& tx)
{
    // The guard of earlier versions, on every commit.
    const bool onEveryCommit = tx.exists({"SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'TBLSURUM_ESKISURUM'"});
    QStringList unguarded;
    for (const Record& table :
         tx.select({"SELECT TRIM(r.RDB$RELATION_NAME) AS NAME FROM RDB$RELATIONS r WHERE r.RDB$SYSTEM_FLAG = 0 AND "
                    "r.RDB$VIEW_BLR IS NULL AND r.RDB$RELATION_TYPE = 0 AND NOT EXISTS (SELECT 1 FROM RDB$TRIGGERS t "
                    "WHERE t.RDB$TRIGGER_NAME = 'ESKISURUM_' || TRIM(r.RDB$RELATION_NAME))"})
             .records())
        unguarded << table["NAME"].toString();
    if (unguarded.isEmpty() && !onEveryCommit)
        return;
    tx.execute({"CREATE OR ALTER EXCEPTION ESKISURUM 'Bu veritabanı programın yeni bir sürümüyle güncellenmiştir. "
                "Kayıt yapabilmek için bu bilgisayardaki programı da güncelleyiniz.'"});
    // Every trigger that may raise it is run with the rights of whoever writes, who may have been granted only the
    // tables.
    tx.execute({"GRANT USAGE ON EXCEPTION ESKISURUM TO PUBLIC"});
    if (onEveryCommit)
        tx.execute({"DROP TRIGGER TBLSURUM_ESKISURUM"});
    for (const QString& name : std::as_const(unguarded)) {
        tx.execute({QString("CREATE OR ALTER TRIGGER ESKISURUM_%1 FOR %1 ACTIVE BEFORE INSERT OR UPDATE OR DELETE AS "
                            "BEGIN "
                            "  IF (COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', '%2') AS INTEGER), 0) < "
                            "      (SELECT MAX(SURUM) FROM TBLSURUM)) "
                            "  THEN EXCEPTION ESKISURUM; "
                            "END")
                        .arg(name, layoutVariable)});
    }
}

/// A station attached before the books refused older programs keeps the trigger unseen until it attaches again, so
/// none may be attached while the rows are put right. Monitoring shows every attachment, with its context variables,
/// to the user who may change the tables; its picture is taken anew in each transaction.
void requireNoOlderStation(Transaction& tx)
{
    if (tx.scalar({"SELECT COUNT(*) FROM MON$ATTACHMENTS a WHERE a.MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND "
                   "a.MON$SYSTEM_FLAG = 0 AND NOT EXISTS (SELECT 1 FROM MON$CONTEXT_VARIABLES v WHERE "
                   "v.MON$ATTACHMENT_ID = a.MON$ATTACHMENT_ID AND v.MON$VARIABLE_NAME = :NAME)",
                   {{"NAME", layoutVariable}}})
            .toInt() > 0)
        throw Refusal("Bu veritabanı başka bir bilgisayarda programın önceki bir sürümüyle ya da başka bir programla "
                      "açık. Veritabanının güncellenebilmesi için önce orada programı kapatınız, sonra tekrar "
                      "deneyiniz.");
}

/// Older books stored "Karı Sıfırla" as a profit of 0 and no flag: a header that earns nothing while its lines earn
/// was zeroed by the staff.
void keepZeroedProfits(Transaction& tx, Work& work)
{
    bySlices(tx, work, {"TBLFIS"}, [&](int, const Record& range) {
        tx.execute({"UPDATE TBLFIS f SET f.KARSIFIRID = 1 WHERE f.ID BETWEEN :LOW AND :HIGH AND f.KARSIFIRID = 0 AND "
                    "f.KAZANCTUTAR = 0 AND f.FISTIPIID <> :OPENING AND (SELECT ROUND(SUM(CAST(h.KAZANCTUTAR AS "
                    "NUMERIC(18, 4))), 4) FROM TBLFISHRKT h WHERE h.FISID = f.ID AND h.SILINDIID = 0) <> 0",
                    range.with({{"OPENING", int(FisTipi::StokAcilis)}})});
    });
}

/// Before the column existed, every binned row of a live voucher had gone to the bin on its own.
void markRowsBinnedAlone(Transaction& tx, Work& work, const QString& table)
{
    bySlices(tx, work, {table}, [&](int, const Record& range) {
        tx.execute({"UPDATE " + table +
                        " r SET r.AYRISILINDIID = 1 WHERE r.ID BETWEEN :LOW AND :HIGH AND r.SILINDIID = 1 AND "
                        "r.AYRISILINDIID = 0 AND EXISTS (SELECT 1 FROM TBLFIS f WHERE f.ID = r.FISID AND "
                        "f.SILINDIID = 0)",
                    range});
    });
}

/// A voucher's payment for gold once opened a register's or bank account's lira row in grams, and every lira transfer
/// with another owner was then refused.
void countLiraInPieces(Transaction& tx, Work&)
{
    const Record parameters{{"LIRA", liraGroupId(tx)}, {"PIECES", int(HesapBirim::Adet)}};
    for (const Ledger* ledger : {&ledgers::kasa, &ledgers::bnkHsp}) {
        const QString inGrams =
            QString("FROM %1 WHERE URUNID = :LIRA AND HESAPBIRIMID <> :PIECES").arg(ledger->balanceTable);
        tx.execute(
            {QString("UPDATE %1 SET HESAPBIRIMID = :PIECES WHERE HESAPBIRIMID <> :PIECES AND %2 IN (SELECT ID %3)")
                 .arg(ledger->movementTable, ledger->balanceColumn, inGrams),
             parameters});
        tx.execute({QString("UPDATE %1 SET HESAPBIRIMID = :PIECES WHERE URUNID = :LIRA AND HESAPBIRIMID <> :PIECES")
                        .arg(ledger->balanceTable),
                    parameters});
    }
}

/// An older version filed a collection's account movement, and a voucher payment's money movement, under another
/// product group than the balance row that it moves.
void fileMovementsUnderTheirBalanceRows(Transaction& tx, Work& work)
{
    const Ledger* const all[] = {&ledgers::cari, &ledgers::kasa, &ledgers::bnkHsp};
    QStringList tables;
    for (const Ledger* ledger : all)
        tables << ledger->movementTable;
    bySlices(tx, work, tables, [&](int table, const Record& range) {
        const Ledger& ledger = *all[table];
        tx.execute({QString("UPDATE %1 m SET m.URUNID = (SELECT b.URUNID FROM %2 b WHERE b.ID = m.%3) WHERE "
                            "m.ID BETWEEN :LOW AND :HIGH AND m.URUNID <> (SELECT b.URUNID FROM %2 b WHERE b.ID = m.%3)")
                        .arg(ledger.movementTable, ledger.balanceTable, ledger.balanceColumn),
                    range});
    });
}

QString kinds(std::initializer_list<IslemTipi> list)
{
    QStringList numbers;
    for (const IslemTipi kind : list)
        numbers << QString::number(int(kind));
    return numbers.join(", ");
}

/// An older version counted a register's or bank account's opening of a currency in whole pieces, whereas its balance
/// took the kuruş. So the counters of every product group that such an opening moves, and of its stock items, are
/// counted again from the live rows that move them, as the posting moves them: each row rounded to the kuruş, and the
/// pieces of a stock opening to whole pieces. The other counters the older version kept as this one does, and counting
/// them all again would keep the login of ten years of books waiting.
void recountStock(Transaction& tx, Work& work)
{
    using enum IslemTipi;
    QStringList opened;
    for (const Record& row : tx.select({QString("SELECT URUNID FROM TBLKASAURUNHRKT WHERE ISLEMTIPIID = %1 UNION "
                                                "SELECT URUNID FROM TBLBNKHSPURUNHRKT WHERE ISLEMTIPIID = %2")
                                            .arg(int(KasaAcilis))
                                            .arg(int(HesapAcilis))})
                                 .records())
        opened << QString::number(row["URUNID"].toInt());
    if (opened.isEmpty())
        return;
    const QString groups = opened.join(", ");
    const Lira lira = Lira::named(tx);
    // What moves the counters, a source a table: voucher lines, voucher payments in lira, register and bank movements.
    // Each is read a range of its IDs at a time, so that the bar moves within the step, and summed here: every row is
    // rounded on its own, so the sums of the ranges add up to the sum of all.
    QStringList sources = {
        QString("SELECT h.STOKID, h.URUNID, h.HESAPBIRIMID AS UNIT, IIF(f.FISTIPIID IN (%1), 1, 0) AS ISIN, "
                "IIF(f.FISTIPIID IN (%2), -1, 1) * IIF(h.HESAPBIRIMID = %3, h.GRAMI, h.ADETI) AS AMOUNT, "
                "IIF(f.FISTIPIID = %4 AND h.HESAPBIRIMID = %5, 1, 0) AS WHOLE "
                "FROM TBLFISHRKT h JOIN TBLFIS f ON f.ID = h.FISID WHERE h.SILINDIID = 0 AND f.FISDURUMID <> %6 "
                "AND h.URUNID IN (%7) AND h.ID BETWEEN :LOW AND :HIGH")
            .arg(kinds({Alis, SatistanIade, EmanetGiris, EmanetGirisIade, StokAcilis, NakitAlis}),
                 kinds({EmanetGirisIade, EmanetCikisIade}), QString::number(int(HesapBirim::Gram)),
                 QString::number(int(StokAcilis)), QString::number(int(HesapBirim::Adet)),
                 QString::number(int(FisDurum::Beklemede)), groups),
        QString("SELECT %1 AS STOKID, %2 AS URUNID, %3 AS UNIT, IIF(f.FISTIPIID IN (%4), 1, 0) AS ISIN, "
                "p.TUTAR AS AMOUNT, 0 AS WHOLE FROM TBLFISTAHODM p JOIN TBLFIS f ON f.ID = p.FISID "
                "WHERE p.SILINDIID = 0 AND p.ISLEMTIPIID BETWEEN %5 AND %6 AND f.FISDURUMID <> %7 AND "
                "f.FISTIPIID IN (%8) AND %2 IN (%9) AND p.ID BETWEEN :LOW AND :HIGH")
            .arg(QString::number(lira.stokId), QString::number(lira.urunId), QString::number(int(HesapBirim::Adet)),
                 kinds({AlistanIade, Satis, NakitSatis}), QString::number(int(FisTahsilat)),
                 QString::number(int(FisKartOdeme)), QString::number(int(FisDurum::Beklemede)),
                 kinds({Alis, AlistanIade, Satis, SatistanIade, NakitAlis, NakitSatis}), groups),
    };
    QStringList tables = {"TBLFISHRKT", "TBLFISTAHODM"};
    const QString money = "SELECT STOKID, URUNID, IIF(ISLEMTIPIID IN (%1), HESAPBIRIMID, %2) AS UNIT, "
                          "IIF(ISLEMTIPIID IN (%3), 0, 1) AS ISIN, GIRISMIKTAR + CIKISMIKTAR AS AMOUNT, 0 AS WHOLE "
                          "FROM %4 WHERE SILINDIID = 0 AND ISLEMTIPIID IN (%5) AND URUNID IN (%6) AND "
                          "ID BETWEEN :LOW AND :HIGH";
    for (const Ledger* ledger : {&ledgers::kasa, &ledgers::bnkHsp}) {
        sources << money.arg(kinds({KasaAcilis, HesapAcilis}), QString::number(int(HesapBirim::Adet)),
                             kinds({KasaCikis, KasaOdeme, HesapCikis, GidenEft, KartOdeme}), ledger->movementTable,
                             kinds({KasaGiris, KasaCikis, KasaTahsilat, KasaOdeme, KasaAcilis, HesapGiris, HesapCikis,
                                    GelenEft, GidenEft, KartTahsilat, KartOdeme, HesapAcilis}),
                             groups);
        tables << ledger->movementTable;
    }
    // For each table, ID and unit: what comes in and what goes out.
    std::map<std::tuple<QString, int, int>, std::pair<Decimal, Decimal>> counted;
    bySlices(tx, work, tables, [&](int source, const Record& range) {
        const QString rounded = "SELECT STOKID, URUNID, UNIT, ISIN, CASE WHEN WHOLE = 0 THEN ROUND(AMOUNT, 2) "
                                "WHEN ABS(AMOUNT - TRUNC(AMOUNT)) = 0.5 THEN 2 * ROUND(AMOUNT / 2, 0) "
                                "ELSE ROUND(AMOUNT, 0) END AS AMOUNT FROM (SELECT STOKID, URUNID, UNIT, ISIN, WHOLE, "
                                "CAST(AMOUNT AS NUMERIC(18, 4)) AS AMOUNT FROM (" +
                                sources[source] + "))";
        for (const Record& row : tx.select({"SELECT STOKID, URUNID, UNIT, ISIN, SUM(AMOUNT) AS AMOUNT FROM (" +
                                                rounded + ") GROUP BY 1, 2, 3, 4",
                                            range})
                                     .records()) {
            for (const auto& [table, id] :
                 {std::pair("TBLSTOK", row["STOKID"]), std::pair("TBLSTOKURUN", row["URUNID"])}) {
                auto& [in, out] = counted[{table, id.toInt(), row["UNIT"].toInt()}];
                (row["ISIN"].toBool() ? in : out) += row["AMOUNT"].toDecimal();
            }
        }
    });
    for (const auto& [table, group] : {std::pair("TBLSTOK", "URUNID"), std::pair("TBLSTOKURUN", "ID")}) {
        for (const Record& stored : tx.select({QString("SELECT ID, GRAMGIRIS, GRAMCIKIS, GRAMKALAN, ADETGIRIS, "
                                                       "ADETCIKIS, ADETKALAN FROM %1 WHERE %2 IN (%3)")
                                                   .arg(table, group, groups)})
                                        .records()) {
            Record changed;
            for (const auto& [unit, name] :
                 {std::pair(HesapBirim::Gram, "GRAM"), std::pair(HesapBirim::Adet, "ADET")}) {
                const auto found = counted.find({table, stored["ID"].toInt(), int(unit)});
                const auto [in, out] = found == counted.end() ? std::pair<Decimal, Decimal>() : found->second;
                const std::pair<QString, Decimal> columns[] = {{"GIRIS", in}, {"CIKIS", out}, {"KALAN", in - out}};
                for (const auto& [column, value] : columns) {
                    const std::string full = (name + column).toStdString();
                    if (stored[full].toDecimal() != value)
                        changed.set(full, value);
                }
            }
            if (!changed.isEmpty())
                tx.update(table, stored["ID"].toInt(), changed);
        }
    }
}

/// What is left to decide is kept as notes, which the manager finds under Notlar.
void settleVouchers(Transaction& tx, Work& work)
{
    work.undecided = work.upgrader.settleVouchers(tx, [&](int done, int of) { work.advance(done, of); });
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& line : std::as_const(work.undecided)) {
        tx.insert("TBLNOTLAR", {{"UNVANSIRKET", upgradeNoteTitle},
                                {"BASTARIH", now.date()},
                                {"BASSAAT", QTime(now.time().hour(), now.time().minute())},
                                {"BASNOTU", line.left(200)}});
    }
}

/// The steps in their order: step N brings the books to version N. A step's `layout` changes the tables, commits on
/// its own, since a table's new column can be written only once it is committed, and must be harmless to make again;
/// its `rows` commit together with the move to its number. A step that adds a table guards it with
/// `refuseOlderPrograms`.
const struct Step {
    void (*layout)(Transaction& tx);
    void (*rows)(Transaction& tx, Work& work);
} steps[] = {
    // First, so that no older program writes back a fault that a later step has put right.
    {refuseOlderPrograms, nullptr},
    // "Karı Sıfırla": the header's profit stays 0 whatever its lines earn.
    {[](Transaction& tx) { addColumn(tx, "TBLFIS", "KARSIFIRID", "DZERO"); }, keepZeroedProfits},
    // A row that went to the recycle bin on its own, and not with its voucher.
    {[](Transaction& tx) { addColumn(tx, "TBLFISHRKT", "AYRISILINDIID", "DZERO"); },
     [](Transaction& tx, Work& work) { markRowsBinnedAlone(tx, work, "TBLFISHRKT"); }},
    {[](Transaction& tx) { addColumn(tx, "TBLFISTAHODM", "AYRISILINDIID", "DZERO"); },
     [](Transaction& tx, Work& work) { markRowsBinnedAlone(tx, work, "TBLFISTAHODM"); }},
    {nullptr, countLiraInPieces},
    {nullptr, fileMovementsUnderTheirBalanceRows},
    {nullptr, settleVouchers},
    {nullptr, recountStock},
    // The guard of the version before, on every commit, moves to the program's own tables and lets nbackup and
    // restores through. Books that got the guard with the first step have nothing left here.
    {refuseOlderPrograms, nullptr},
};

/// The version holder itself, which the first step needs.
void addVersionTable(Connection& db)
{
    if (!hasTable(db, "TBLSURUM")) {
        db.write([](Transaction& tx) {
            if (hasTable(tx, "TBLSURUM"))
                return;
            tx.execute({"CREATE TABLE TBLSURUM (SURUM INTEGER NOT NULL)"});
            // Every station reads it, whatever it was granted.
            tx.execute({"GRANT SELECT ON TBLSURUM TO PUBLIC"});
        });
        db.forgetPrepared();
    }
    db.write([](Transaction& tx) {
        if (!tx.exists({"SELECT 1 FROM TBLSURUM"}))
            tx.execute({"INSERT INTO TBLSURUM (SURUM) VALUES (0)"});
    });
}

} // namespace

int layoutVersion()
{
    return int(std::size(steps));
}

bool isUpToDate(Reader& db)
{
    return storedVersion(db) == layoutVersion();
}

QStringList upgradeBooks(Connection& db, const Upgrader& upgrader)
{
    const int latest = layoutVersion();
    const int found = storedVersion(db);
    if (found > latest)
        throw Refusal(QString("Bu veritabanı programın daha yeni bir sürümüyle açılmıştır (veritabanı sürümü %1, "
                              "programınki %2). Programı güncelleyiniz.")
                          .arg(found)
                          .arg(latest));
    if (found == latest)
        return {};
    const auto progress = [&](int done) {
        if (upgrader.progress)
            upgrader.progress(done, latest);
    };
    Work work{upgrader, {}};
    try {
        progress(found);
        addVersionTable(db);
        for (int number = found + 1; number <= latest; ++number) {
            const Step& step = steps[number - 1];
            if (step.layout) {
                db.write([&](Transaction& tx) {
                    if (storedVersion(tx) < number)
                        step.layout(tx);
                });
                // Another station may have changed the tables, too.
                db.forgetPrepared();
            }
            db.write([&](Transaction& tx) {
                if (storedVersion(tx) >= number)
                    return;
                if (number > 1)
                    requireNoOlderStation(tx);
                if (step.rows)
                    step.rows(tx, work);
                tx.execute({"UPDATE TBLSURUM SET SURUM = :N", {{"N", number}}});
            });
            progress(number);
        }
    } catch (const DatabaseError& error) {
        if (error.cause == DatabaseError::Cause::NoRightToAlter)
            throw Refusal(
                "Bu veritabanını programın önceki bir sürümü yazmıştır ve önce güncellenmesi gerekir; bu "
                "bilgisayarın veritabanı kullanıcısının buna yetkisi yoktur. Veritabanını önce, veritabanının "
                "bulunduğu bilgisayardaki programla açınız.");
        if (error.cause == DatabaseError::Cause::Busy)
            throw Refusal("Veritabanı başka bir bilgisayarda güncelleniyor. Biraz sonra tekrar deneyiniz.");
        throw;
    }
    return work.undecided;
}
