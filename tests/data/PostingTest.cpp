/*
 * Posts, bins, restores, rewrites and erases movements in the account ledger and reads the stored
 * totals back as text after the steps. Helper steps run in write transactions of their own, so the
 * totals compared are committed ones. Stock postings are checked the same way, on an item and its
 * group together.
 */
#include "data/Posting.h"
#include "support/Books.h"

namespace {

struct Posting : BooksTest {
    Record sale(Transaction& tx, int ownerId, Decimal grams)
    {
        // CARIURUNID has to be the balance row of the same owner, group and unit as the fields
        // below it. balanceRow supplies it even for an owner who has no balance yet.
        return movementAmounts(ledgers::cari, GCKod::Cikis, grams)
            .with({{"CARIURUNID", balanceRow(tx, ledgers::cari, ownerId, seeded::urun22Ayar, HesapBirim::Gram)},
                   {"CARIID", ownerId},
                   {"URUNID", seeded::urun22Ayar},
                   {"HESAPBIRIMID", HesapBirim::Gram},
                   {"ISLEMTIPIID", IslemTipi::Satis}});
    }

    int post(Decimal grams)
    {
        int id = 0;
        dm.db.write([&](Transaction& tx) { id = insertMovement(tx, ledgers::cari, sale(tx, ali, grams)); });
        return id;
    }

    void apply(void (*step)(Transaction&, const Ledger&, int), int id)
    {
        dm.db.write([&](Transaction& tx) { step(tx, ledgers::cari, id); });
    }

    QStringList totals() { return rows("SELECT BORC, ALACAK, BAKIYE FROM TBLCARIURUN ORDER BY CARIID"); }

    const int ali = addCari("ALİ");
    const int veli = addCari("VELİ");
};

TEST_F(Posting, WhatIsTakenBackIsWhatWasAdded)
{
    // The total takes 10.125 as 10.13, so binning must take back the rounded figure: subtracting
    // 10.125 would leave 0.005 behind.
    const int id = post(10.125_d);
    EXPECT_EQ(totals(), QStringList{"10,13|0|10,13"});
    apply(binMovement, id);
    EXPECT_EQ(totals(), QStringList{"0|0|0"});
    apply(restoreMovement, id);

    // The rewrite changes the owner too: 10.13 leaves ALİ, VELİ gains 0.005 rounded to 0.01, and
    // the movement itself keeps 0.005.
    dm.db.write([&](Transaction& tx) { rewriteMovement(tx, ledgers::cari, id, sale(tx, veli, 0.005_d)); });
    EXPECT_EQ(totals(), QStringList({"0|0|0", "0,01|0|0,01"}));
    EXPECT_EQ(row("SELECT HRKTKOD, BORCMIKTAR FROM TBLCARIURUNHRKT"), "CH0000000001|0,005");
    apply(removeMovement, id);
    EXPECT_EQ(totals(), QStringList({"0|0|0", "0|0|0"}));
}

TEST_F(Posting, AStepOutOfTurnOrOnAnotherOwnersRowFails)
{
    const int id = post(5);
    EXPECT_THROW(apply(restoreMovement, id), Error);
    EXPECT_THROW(apply(eraseMovement, id), Error);
    EXPECT_THROW(dm.db.write([&](Transaction& tx) {
        // This names a new owner without that owner's balance row, so the two would disagree.
        rewriteMovement(tx, ledgers::cari, id, {{"CARIID", veli}});
    }),
                 Error);
    apply(binMovement, id);
    EXPECT_THROW(apply(binMovement, id), Error);
    apply(eraseMovement, id);
    EXPECT_THROW(apply(restoreMovement, id), Error);
    EXPECT_EQ(totals(), QStringList{"0|0|0"});
}

TEST_F(Posting, AnItemAndItsGroupMoveTogether)
{
    const StockEffect sold{seeded::urun22Ayar, seeded::stokBilezik, HesapBirim::Gram, GCKod::Cikis, 10.125_d};
    const QString counters = "SELECT s.GRAMCIKIS, s.GRAMKALAN, u.GRAMCIKIS, u.GRAMKALAN, s.ADETKALAN "
                             "FROM TBLSTOK s JOIN TBLSTOKURUN u ON u.ID = s.URUNID WHERE s.ID = 1";
    dm.db.write([&](Transaction& tx) { postStock(tx, sold); });
    EXPECT_EQ(row(counters), "10,13|-10,13|10,13|-10,13|0");
    dm.db.write([&](Transaction& tx) { takeBackStock(tx, sold); });
    EXPECT_EQ(row(counters), "0|0|0|0|0");

    // The group is still there, but a posting whose item is gone must fail as a whole.
    execute("DELETE FROM TBLSTOK WHERE ID = 1");
    EXPECT_THROW(dm.db.write([&](Transaction& tx) { postStock(tx, sold); }), Error);
}

} // namespace
