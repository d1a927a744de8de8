/*
 * Checks that the audit is silent on sound books and reports each listed kind of damage. One
 * generated book serves all cases, because every damage is made and audited inside a transaction
 * that is then rolled back.
 */
#include "support/Audit.h"
#include "support/Books.h"
#include "support/GeneratedBook.h"

namespace {

using Audit = BooksTest;

TEST_F(Audit, PassesSoundBooksAndNamesEachKindOfDamage)
{
    generateBook(dm.db, oneWeek);
    ASSERT_EQ(audit(dm.db), QStringList());

    // Each pair is a statement and a fragment of the message it must cause. The fixed ids rely on
    // the rows generateBook produces, so a change there can leave a statement without its target.
    const std::pair<const char*, const char*> damages[] = {
        {"UPDATE TBLCARIURUN SET BORC = BORC + 0.01, BAKIYE = BAKIYE + 0.01 WHERE ID = 1", "wrong balance: CARI 1"},
        {"UPDATE TBLKASAURUN SET KALAN = KALAN - 0.01", "wrong balance: KASA 1"},
        {"UPDATE TBLSTOK SET GRAMCIKIS = GRAMCIKIS + 0.01 WHERE ID = 20", "wrong counter: item 20"},
        {"UPDATE TBLSTOKURUN SET ADETKALAN = 0 WHERE ID = 15", "wrong counter: group 15"},
        {"UPDATE TBLCARIURUNHRKT SET CARIID = CARIID + 1 WHERE ID = 1", "movement without a balance row of its owner"},
        {"DELETE FROM TBLCARI WHERE ID = 1", "orphaned balance row"},
        {"DELETE FROM TBLFIS WHERE ID = 1", "orphaned movement"},
        {"UPDATE TBLKASAURUNHRKT SET FISID = 1, SILINDIID = 1 WHERE ID = 1", "orphaned movement: KASA 1"},
        {"DELETE FROM TBLFISHRKT WHERE FISID = 1", "orphaned voucher: 1"},
        {"UPDATE TBLFIS SET SILINDIID = 1 WHERE ID = 1", "orphaned or half-binned line"},
        {"UPDATE TBLFIS SET SILINDIID = 1 WHERE ID = 7", "orphaned or half-binned payment"},
        {"UPDATE TBLFISHRKT SET TOPMIKTAR = 99 WHERE ID = 1", "voucher and movement disagree: voucher 1"},
        {"UPDATE TBLKASAURUNHRKT SET SILINDIID = 1 WHERE ID = 1", "broken pair: KASA 1"},
        {"UPDATE TBLCARIURUNHRKT SET CONVIRMANID = 1 WHERE ISLEMTIPIID = 15", "broken pair: CARI"},
        {"UPDATE TBLFIS SET KOD = 'FK0000000001' WHERE ID = 2", "duplicate code: FK0000000001"},
        {"UPDATE TBLFIS SET FISTUTAR = FISTUTAR - 0.01 WHERE ID = 2", "wrong header: voucher 2 total"},
        {"UPDATE TBLFIS SET KAZANCTUTAR = 1 WHERE ID = 2", "wrong header: voucher 2 profit"},
        {"UPDATE TBLFIS SET FISDURUMID = 3 WHERE ID = (SELECT MIN(ID) FROM TBLFIS WHERE FISTIPIID = 62 AND SILINDIID = 0)",
         "status"},
        {"UPDATE TBLFIS SET FISDURUMID = 4 WHERE ID = (SELECT MIN(ID) FROM TBLFIS WHERE FISTIPIID = 62 AND SILINDIID = 0)",
         "on hold"},
        {"UPDATE TBLFIS SET FISTLHESAPLIID = 1 WHERE ID = 2", "wrong header: voucher 2 lira transfer"},
        {"UPDATE TBLKASAURUNHRKT SET URUNID = 2 WHERE ID = 1",
         "movement in another product group than its balance row: KASA row 1"},
    };
    for (const auto& [damage, problem] : damages) {
        // Declared outside the lambda to outlive the rollback, and anew for each damage. Should
        // the statement itself fail with Error, EXPECT_THROW would still pass, but this list stays
        // empty and the check below names the statement.
        QStringList found;
        const auto auditDamaged = [&](Transaction& tx) {
            tx.executeOne({damage});
            found = audit(tx);
            // Leaving by an exception undoes the damage; otherwise the next case would start from
            // books already broken and could pass on an earlier finding.
            throw Error("undone");
        };
        EXPECT_THROW(dm.db.write(auditDamaged), Error);
        // One damage may upset several rules at once, so other findings beside the expected one
        // are accepted.
        EXPECT_FALSE(found.filter(problem).isEmpty()) << damage;
    }
}

} // namespace
