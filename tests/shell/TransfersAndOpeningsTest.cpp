/*
 * Drives the main window with clicks and keys and checks how transfers and opening entries are
 * saved, found again in their ledgers, edited, deleted and restored. A test brings a list page
 * forward, opens an operation from it, runs a command there and compares the caption and notice,
 * and in some tests the rows or balances in the database. The books are audited after each test,
 * so a command must leave them consistent as well as show the right text.
 */
#include "MainWindowTest.h"
#include "operations/acilis/uAcilisKayit.h"
#include "operations/virman/uVirmanIslem.h"
#include "support/Audit.h"
#include "ui/Pages.h"

namespace {

/// The way from the menu to a statement, and from there and from the recycle bin back to the form.
struct TransfersAndOpenings : MainWindowTest {
    void TearDown() override { EXPECT_THAT(audit(dm.db), testing::IsEmpty()); }

    /// Brings a list and one of its pages to the front.
    QWidget* goTo(const QString& menuItem, const QString& pageName)
    {
        user.click(&frmMain, menuItem);
        auto* page = child<QWidget>(&frmMain, pageName);
        // The climb starts at the page itself and ends at the nearest enclosing Form, so the named
        // page must lie inside one.
        QWidget* list = page;
        while (!qobject_cast<Form*>(list))
            list = list->parentWidget();
        list->findChild<Pages*>()->setCurrentWidget(page);
        user.settle();
        return list;
    }
    /// Runs a command of the operation that is open, and tells its caption and the notice.
    QString finish(const QString& command)
    {
        auto* form = shown<OperationForm>();
        // Read before the command runs, because the expected texts name the state before it: a
        // first save still reports "YENİ ...".
        const QString caption = form->windowTitle();
        user.click(form, command);
        user.messages();
        return caption + "|" + user.notice();
    }
    // Leaves the operation open and unsaved with 1000 lira typed in; the caller saves it, through
    // finish() or F2.
    void openLira(const QString& menuItem)
    {
        user.click(&frmMain, menuItem);
        user.press("F9");
        user.type("türk\n1000");
    }
};

TEST_F(TransfersAndOpenings, EachTransferItemOpensItsPage)
{
    // The first element is spelled std::pair because the list's type is deduced from it; the
    // braced ones then convert to it.
    for (const auto& [item, page] : {std::pair("barCariVirman", "tsCariVirman"),
                                     {"barKasaVirman", "tsKasaVirman"},
                                     {"barBnkHspVirman", "tsHesapVirman"},
                                     {"barKasadanHesabaVirman", "tsKasadanHesaba"},
                                     {"barHesaptanKasayaVirman", "tsHesaptanKasaya"}}) {
        user.click(&frmMain, item);
        EXPECT_TRUE(shown<TfrmVirmanIslem>()->findChild<QWidget*>(page)) << item;
        user.click(shown<TfrmVirmanIslem>(), "barKapat");
    }
}

TEST_F(TransfersAndOpenings, AnOpeningStartsFromItsListAndIsFoundThere)
{
    addCari("AHMET YILMAZ");
    const struct {
        const char *list, *listPage, *foundOn, *menuItem;
        QString subject;
    } cases[] = {
        {"barCariList", "tsCariListe", "tsCariEkstre", "barCariAcilisFisi", "CARİ AÇILIŞ KAYIT"},
        {"barKasaList", "tsKasaList", "tsKasaEkstre", "barKasaAcilisFisi", "KASA AÇILIŞ KAYIT"},
        {"barBankaHspList", "tsBnkHspList", "tsBnkHspEkstre", "barBnkHspAcilisFisi", "BANKA HESAP AÇILIŞ KAYIT"},
    };
    for (const auto& [list, listPage, foundOn, menuItem, subject] : cases) {
        goTo(list, listPage);
        openLira(menuItem);
        EXPECT_EQ(finish("barKaydet"), "YENİ " + subject + "|Kaydedildi...");
        // The ledger page shows one account, chosen here by id. The choice is not repeated before
        // the deletion, so it has to survive the saving of the edit.
        child<QWidget>(goTo(list, foundOn), foundOn)->findChild<LookupEdit*>()->setValue(1);
        user.click(goTo(list, foundOn), "barDuzenle");
        EXPECT_EQ(finish("barKaydet"), subject + " - DÜZENLE|Kaydedildi...");
        user.click(goTo(list, foundOn), "barSil");
        EXPECT_EQ(finish("barKayitSil"), subject + " - SİL|Silindi...");
    }
}

TEST_F(TransfersAndOpenings, AStockOpeningIsFoundInTheStockListAndTheVoucherList)
{
    // The current row of the list decides which stock the opening is for, as only the quantity is
    // typed afterwards.
    child<Grid>(goTo("barStokList", "tsStokList"), "grStoklar")->setCurrentId(seeded::stokCeyrek);
    user.click(&frmMain, "barUrunGrupAcilisFisi");
    user.type("2");
    EXPECT_EQ(finish("barKaydet"), "YENİ STOK AÇILIŞ KAYIT|Kaydedildi...");
    EXPECT_EQ(row("SELECT STOKID, GRAMI FROM TBLFISHRKT"), "3|3,5");
    user.click(goTo("barFisList", "tsFisAcilis"), "barDuzenle");
    user.type("4");
    EXPECT_EQ(finish("barKaydet"), "STOK AÇILIŞ KAYIT - DÜZENLE|Kaydedildi...");
    // The edit replaces the quantity: 2 pieces weighed 3,5, so 4 weigh 7, and the earlier weight
    // is not added on top.
    EXPECT_EQ(row("SELECT STOKID, GRAMI FROM TBLFISHRKT"), "3|7");
    user.click(goTo("barStokList", "tsStokAcilisFisleri"), "barSil");
    EXPECT_EQ(finish("barKayitSil"), "STOK AÇILIŞ KAYIT - SİL|Silindi...");
}

TEST_F(TransfersAndOpenings, ATransferIsReachedFromBothLedgers)
{
    for (const auto& [list, item] :
         {std::pair("barKasaList", "barKasaAcilisFisi"), {"barBankaHspList", "barBnkHspAcilisFisi"}}) {
        user.click(&frmMain, list);
        openLira(item);
        user.press("F2");
    }
    user.click(&frmMain, "barKasadanHesabaVirman");
    user.type("mer\n\ntürk\n\n"
              "pos\n\ntürk\n\n"
              "250");
    EXPECT_EQ(finish("barKaydet"), "YENİ KASADAN HESABA VİRMAN|Kaydedildi...");
    // The join has no condition and gives a single row only while each table holds one balance:
    // 1000 - 250 = 750 in the register and 1000 + 250 = 1250 in the bank.
    const auto remaining = [&] { return row("SELECT k.KALAN, b.KALAN FROM TBLKASAURUN k, TBLBNKHSPURUN b"); };
    EXPECT_EQ(remaining(), "750|1250");

    const auto run = [&](const char* list, const char* page, const char* listCommand, const char* formCommand) {
        QWidget* form = goTo(list, page);
        for (Grid* grid : child<QWidget>(form, page)->findChildren<Grid*>()) {
            // In a ledger the opening was saved first and the transfer second, hence id 2. Grids
            // with other names keep their current row.
            if (grid->objectName().endsWith("Ekstre"))
                grid->setCurrentId(2);
        }
        user.click(form, listCommand);
        // Stored first because the operands of + may be evaluated in either order, and the
        // balances must be read after the command.
        const QString told = finish(formCommand);
        return told + " " + remaining();
    };
    const QString caption = "KASADAN HESABA VİRMAN KAYIT - SİL|";
    EXPECT_EQ(run("barBankaHspList", "tsBnkHspEkstre", "barSil", "barKayitSil"), caption + "Silindi... 1000|1000");
    EXPECT_EQ(run("barSilinenKayitlar", "tsKasa", "barGeriYukle", "barGeriYukle"), caption + "Güncellendi... 750|1250");
    EXPECT_EQ(run("barKasaList", "tsKasaEkstre", "barSil", "barKayitSil"), caption + "Silindi... 1000|1000");
    // The transfer is already in the bin, so removing it for good leaves both balances at 1000.
    EXPECT_EQ(run("barSilinenKayitlar", "tsBankaHesap", "barSil", "barTamSil"), caption + "Silindi... 1000|1000");
    // One opening row remains in each table; both sides of the transfer are gone.
    EXPECT_EQ(count("TBLKASAURUNHRKT") + count("TBLBNKHSPURUNHRKT"), 2);
}

} // namespace
