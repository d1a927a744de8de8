/*
 * Fills the recycle bin with cash entries and works through its window: listing, searching,
 * opening an entry to restore or erase it, and fitting the screen. Entries are written through
 * dm.write with Changed::Silinenler, and an open bin window shows them without being reopened.
 * Restoring or erasing happens in the entry's own form, which the bin opens for the current row.
 */
#include "operations/MoneyMovement.h"
#include "operations/bin/uSilinenKayitlar.h"
#include "operations/giriscikis/uGirisCikisIslem.h"
#include "support/User.h"

#include <gmock/gmock.h>

#include <QHeaderView>
#include <QTableView>

namespace {

struct RecycleBin : FormTest {
    /// A cash entry of dollars on a day of March, in the bin unless it is `live`.
    void enter(int day, Decimal amount, bool live = false)
    {
        dm.write(Changed::Silinenler, [&](Transaction& tx) {
            // The entry is first posted and then binned in one transaction, so a binned one leaves
            // the register's balance as it was.
            const int id = insertGirisCikis(tx, {IslemTipi::KasaGiris,
                                                 QDate(2026, 3, day),
                                                 {},
                                                 seeded::kasa,
                                                 seeded::stokDolar,
                                                 seeded::urunDolar,
                                                 HesapBirim::Adet,
                                                 amount});
            if (!live)
                binMoneyMovement(tx, ledgers::kasa, tx.row("TBLKASAURUNHRKT", id));
        });
    }
};

TEST_F(RecycleBin, ListsOnlyWhatIsBinnedOldestFirstAndOpensTheCurrentRow)
{
    auto* bin = new TfrmSilinenKayitlar;
    bin->showFloating(nullptr);
    // With an empty bin there is no current row, so no form may open.
    user.click(bin, "barSil");
    EXPECT_FALSE(bin->findChild<RecordForm*>());

    auto* pages = child<Pages>(bin, "pcSilinenKayitlar");
    auto* grid = child<Grid>(bin, "grKasaSilHrkt");
    pages->setCurrentIndex(1);
    // The days are entered out of order, so the expected 250, 100 can come from the date but not
    // from the order of entry.
    enter(9, 100);
    enter(5, 250);
    enter(7, 30, true);
    EXPECT_EQ(columnTexts(grid, "GIRISMIKTAR"), QStringList({"250", "100"}));
    // No time was given, so midnight is shown. The company and amount columns add nothing for a
    // cash entry.
    EXPECT_EQ(grid->text(0, "ISLEMTARIH") + grid->text(0, "ISLEMTIPI") + grid->text(0, "KASAADI") +
                  grid->text(0, "UNVANSIRKET") + grid->text(0, "TUTAR"),
              "05.03.2026 00:00:00kasa GirişMERKEZ");

    // Sorted by amount the list would read 100, 250; leaving the page and coming back restores the
    // date order.
    grid->sortBy("GIRISMIKTAR");
    pages->setCurrentIndex(2);
    pages->setCurrentIndex(1);
    EXPECT_EQ(columnTexts(grid, "GIRISMIKTAR"), QStringList({"250", "100"}));

    user.fill(bin, "barKayitBul", "09.03");
    // The search takes effect after a delay, and restoring before that would open the wrong row.
    ASSERT_TRUE(user.waitUntil([&] { return grid->rowCount() == 1; }));
    user.click(bin, "barGeriYukle");
    auto* form = shown<TfrmGirisCikisIslem>();
    EXPECT_EQ(form->windowTitle(), "KASA GİRİŞ KAYIT - SİL");
    // The form is for viewing: its fields take no input, and opened for restoring it does not
    // offer to erase.
    EXPECT_THROW(user.fill(form, "txtKAdeti", "1"), Error);
    EXPECT_THROW(user.click(form, "barTamSil"), Error);
    user.click(form, "barGeriYukle");
    EXPECT_EQ(user.message(), "Kayıt SİSTEME TEKRAR EKLENECEKTİR. EKLENSİN Mİ?");
    // The live 30 plus the restored 100.
    EXPECT_EQ(row("SELECT KALAN FROM TBLKASAURUN"), "130");
    // The 250 is still in the bin but hidden by the search for 09.03.
    EXPECT_EQ(grid->rowCount(), 0);
}

TEST_F(RecycleBin, AWindowLeftBehindByAnotherSaysSoBeforeItAsks)
{
    enter(5, 250);
    auto* bin = new TfrmSilinenKayitlar;
    bin->showFloating(nullptr);
    child<Pages>(bin, "pcSilinenKayitlar")->setCurrentIndex(1);
    user.click(bin, "barSil");
    auto* form = shown<TfrmGirisCikisIslem>();
    // Stands in for another window that restores the entry while this form is open.
    dm.write(Changed::Silinenler,
             [](Transaction& tx) { restoreMoneyMovement(tx, ledgers::kasa, tx.row("TBLKASAURUNHRKT", 1)); });
    user.click(form, "barTamSil");
    // The check comes before the question, so the user is not asked to confirm something that can
    // no longer happen.
    EXPECT_THAT(user.message().toStdString(), testing::StartsWith("Kayıt, bu pencere açıldıktan sonra"));
    EXPECT_EQ(row("SELECT SILINDIID, KALAN FROM TBLKASAURUNHRKT, TBLKASAURUN"), "0|250");
}

TEST_F(RecycleBin, FitsASmallScreenAndShowsEveryColumnOnALargeOne)
{
    auto* bin = new TfrmSilinenKayitlar;
    bin->showFloating(nullptr);
    auto* pages = child<Pages>(bin, "pcSilinenKayitlar");
    for (const int width : {1366, 1920}) {
        bin->resize(width, 600);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            // Column widths must be settled before they are measured.
            user.settle();
            const QTableView* view = pages->currentWidget()->findChild<Grid*>()->view();
            // Columns may be hidden on the narrow screen to avoid scrolling sideways, but not on
            // the wide one.
            EXPECT_LE(view->horizontalHeader()->length(), view->viewport()->width()) << width << " " << page;
            if (width == 1920) {
                EXPECT_EQ(view->horizontalHeader()->hiddenSectionCount(), 0) << page;
            }
        }
    }
}

} // namespace
