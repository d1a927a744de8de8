/*
 * Puts together the window of the accounts: list, balances, statement, movements and totals, each
 * a page with a grid and a query that is built anew whenever the page is read. description() tells
 * LedgerListForm about the statement and the movements, while the other pages are made here. The
 * account chosen in txtSecilen links the pages: activating a row or browsing in the picker sets
 * it, and the statement and its prints read it.
 */
#include "masterdata/cari/uCariList.h"

#include "data/Queries.h"
#include "masterdata/cari/CariPrints.h"
#include "masterdata/cari/uCariSec.h"
#include "masterdata/statement/LedgerColumns.h"
#include "masterdata/stok/HesapFilter.h"

#include <QMenu>

namespace {

// Adds the columns of the account itself to those of its ledger, for the pages that show accounts
// beside balances.
struct CariColumns : LedgerColumns {
    CariColumns() : LedgerColumns(ledgers::cari) {}

    Column cariKod = col::brief("Cari Kod", "KOD", 90);
    Column cariUnvan = col::text("Ünvan Şirket", "UNVANSIRKET", 240);
    Column telefon = col::phone("Telefon", "TELEFON");
    Column cariTipi = col::brief("Cari Tipi", "CARITIPI");
    Column grupAdi = col::text("Grup Adı", "GRUPADI", 110);
    Column mail = col::text("Mail Adres", "MAILADRES");
};

std::vector<Column> totalsColumns()
{
    // Only the mark and the unit come from the shared columns, as the totals have field names of
    // their own from QryCariUrunTop(). The total balance is shown without its sign, which c.durum
    // gives.
    const CariColumns c;
    return {
        col::text("Ürün Grup Adı", "URUNGRUPADI"),
        col::brief("Ürün Tipi", "URUNTIPI").hidden(),
        col::amount("Toplam Borç", "TOPLAMBORC").wide(125),
        col::amount("Toplam Alacak", "TOPLAMALACAK").wide(125),
        col::amount("Toplam Bakiye", "TOPLAMPOZITIFBAKIYE"),
        col::amount("Has Bakiye", "TOPLAMHASBAKIYE").summed(),
        c.durum,
        col::money("Alış Fiyatı", "ALISFIYATI").wide(105),
        col::money("Alış Tutarı (₺)", "TL_ALISTUTARI").wide(135),
        col::money("Satış Fiyatı", "SATISFIYATI").wide(105),
        col::money("Satış Tutarı (₺)", "TL_SATISTUTARI").wide(135),
        c.birim,
    };
}

} // namespace

// The texts in `movementOwner` and the first movement column belong together: the SQL must select
// the field that the column shows. The filter entries go to the HesapFilter of the movement page.
TfrmCariList::Description TfrmCariList::description()
{
    const CariColumns c;
    return {
        .ledger = ledgers::cari,
        .form = {"frmCariList", "Cari Liste"},
        .pages = "pcCari",
        .newCommand = {"barYeniCari", "Yeni Cari"},
        .newIcon = "list-add-user",
        .newMenuItem = "barYCariKyt",
        .refreshCommand = "barCariYenile",

        .statementPage = {"tsCariEkstre", "Cari Ekstre"},
        .chosen = {"txtSecilenCari", "Cari Seç"},
        .balanceRows = {"grCariUrun",
                        {c.hesapGrubu, c.plusTotal, c.minusTotal, c.balance, c.fineGold.summed(), c.durum, c.hesap,
                         c.birim}},
        .statement = {"grCUEkstre",
                      {c.hesapGrubu.hidden(), c.kod, c.tarih, c.stokAdi, c.islemTipi, c.aciklama.wide(420),
                       col::amount("Adeti", "ADETI").hidden(), c.grami.hidden(), c.iscilik.hidden(), c.plusAmount,
                       c.minusAmount, c.runningBalance, c.durum, c.birim, c.evrakNo, c.vadesi, c.ilgiliNot}},

        .movementPage = {"tsCariHrkt", "Cari Hareket"},
        .movements = {"grCariHrkt",
                      {col::text("Ünvan / Şirket", "UNVANSIRKET"), c.hesapGrubu, c.kod, c.tarih, c.stokAdi, c.islemTipi,
                       c.aciklama.wide(140), c.adeti, c.grami, c.iscilik, c.plusAmount.wide(100),
                       c.minusAmount.wide(100), c.birim, c.tipi, c.evrakNo, c.vadesi, c.ilgiliNot}},
        .movementOwner = "o.UNVANSIRKET",
        .filterSuffix = "CH",
        .filterGrid = "grStokGrup",
    };
}

TfrmCariList::TfrmCariList() : LedgerListForm(description())
{
    // The pages are added before showFirstPage(), which needs them to be there.
    addListPage();
    addBalancePage();
    addCariStatementPage();
    addMovementPage();
    addTotalsPage();
    addPrintMenu();
    addFindBox();
    addCloseCommand();
    showFirstPage();
}

void TfrmCariList::addListPage()
{
    const CariColumns c;
    auto* grid = new Grid("grCariListe");
    grid->setColumns({c.cariKod, c.cariUnvan, c.telefon, c.cariTipi, c.grupAdi, c.mail, c.aktif});
    auto* cxTabControl1 = new AktifPasifTabs("cxTabControl1");
    // The page's query reads the tab anew on each call, so asking the front page for it after a
    // change gives the accounts of the tab just chosen.
    on(cxTabControl1, &QTabBar::currentChanged, [this, grid] { grid->refresh(frontPage().query()); });
    addOwnerPage({"tsCariListe", "Cari Liste"}, lay::column({lay::row({cxTabControl1, lay::space}), lay::grow(grid)}),
                 {grid, [cxTabControl1] { return QryCariList(cxTabControl1->apid()); }});
}

// Lists balances by product group and by sign. The two filters work together in one query: group 5
// with Borç checked gives QryCariBky(BakDurum::Borc, 5).
void TfrmCariList::addBalancePage()
{
    const CariColumns c;
    auto* grid = new Grid("grCariBky");
    grid->setColumns({c.cariKod, c.cariUnvan, c.telefon, c.cariTipi.hidden(), c.grupAdi.hidden(), c.hesapGrubu,
                      c.plusTotal.summed(), c.minusTotal.summed(), c.balance.summed(), c.durum, c.hesap,
                      c.mail.hidden(), c.aktif});
    grid->setFooterVisible(false);

    auto* filter = new HesapFilter("CB", grid, "grStokUrun", Grid::NoHeader);
    // A switch in the group filter drops the sign filter. This alone lists nothing, because the
    // boxes are unchecked with their signals blocked.
    on(filter, &HesapFilter::switched, [this] { uncheckSignsBut(nullptr); });
    on(filter, &HesapFilter::changed, [this] { listAgain(); });
    QBoxLayout* side = lay::column({lay::grow(filter)});
    for (const auto& sign : signs_) {
        side->addWidget(sign.first);
        // With Borç checked, a click on Alacak first unchecks Borç silently and then lists once,
        // with BakDurum::Alacak. A click that unchecks the only checked box lists all balances
        // again.
        on(sign.first, &QCheckBox::toggled, [this, box = sign.first] {
            uncheckSignsBut(box);
            listAgain();
        });
    }
    // Prints with the query of the page, so the paper has the same group and sign filter as the
    // screen.
    side->addWidget(button("btnYazdir", "Bakiye Yazdır", "document-print",
                           [this] { Report("rpCariBakiye").bind("dbCariBakiye", frontPage().query()).preview(this); }));
    addOwnerPage({"tsCariBakiye", "Cari Bakiye"}, lay::row({side, lay::grow(grid)}),
                 {grid, [this, filter] { return QryCariBky(bakDurum(), filter->urunId()); },
                  [filter] { filter->readGroups(); }});
}

// Takes the first checked box, which is enough as long as uncheckSignsBut() keeps the others
// clear. Without a checked box no sign is filtered.
BakDurum TfrmCariList::bakDurum() const
{
    for (const auto& [box, durum] : signs_) {
        if (box->isChecked())
            return durum;
    }
    return BakDurum::All;
}

void TfrmCariList::uncheckSignsBut(const QCheckBox* kept)
{
    for (const auto& [box, durum] : signs_) {
        // Without the blocker, each box unchecked here would run its own toggled handler, which
        // calls this method and lists again.
        const QSignalBlocker listedOnceAfterwards(box);
        if (box != kept)
            box->setChecked(false);
    }
}

// Adds the statement page with a picker for its account, reached by a button on the page and by a
// command with F11.
void TfrmCariList::addCariStatementPage()
{
    // The statement follows the cursor of the picker: lead() sets txtSecilen, and its change loads
    // the balance rows. Looking through accounts therefore changes the chosen one even before a
    // row is picked.
    const Handler choose = [this] {
        auto* picker = new TfrmCariSec;
        picker->lead(txtSecilen);
        picker->showModal(this);
    };
    QAction* barCariSec = addCommand("barCariSec", "Cari Seç", "edit-find-user", choose, Qt::Key_F11);
    barCariSec->setVisible(false);
    // The command is shown on the statement page only. Qt also turns off the shortcut of a hidden
    // action, so elsewhere F11 does not open the picker through it.
    on(pages, &Pages::currentChanged, [this, barCariSec] { barCariSec->setVisible(showsStatement()); });
    // The account is changed through the picker or by activating a row on an owner page, not in
    // the box itself.
    txtSecilen->setLocked(true);
    // No handler for choosing an owner is passed, so returning to the page keeps the account that
    // was chosen last.
    addStatementPage(button("btnCariSec", "Cari F11", "edit-find-user", choose));
}

void TfrmCariList::addTotalsPage()
{
    auto* grid = new Grid("grCariUrunTop");
    grid->setColumns(totalsColumns());
    // The query function itself is handed over and takes no filter, so each reading of the page
    // adds up the balances of all accounts.
    addPage("tsCariUrunTop", "Cari Ürün Toplam", lay::column({grid}), {grid, QryCariUrunTop});
}

void TfrmCariList::addPrintMenu()
{
    QMenu* bpmYazdir = addMenuCommand("barCariYazdir", "Ya&zdır", "document-print");
    bpmYazdir->setObjectName("bpmYazdir");
    // `add` may capture by reference because it is used only within this method. The command
    // inside it runs later from the menu, so it holds its own copy of `report`.
    const auto add = [&](const char* name, const char* caption, const std::function<Report(int cariId)>& report) {
        addMenuItem(bpmYazdir, name, caption, "document-print-preview", [this, report] { printStatement(report); });
    };
    add("barCariUrunBkyYaz", "Ürün Bakiye Yazdır", rpCariUrunBakiye);
    // The balance row is asked for when the command runs, so the print has the row that is current
    // then, not the one at the time the menu was built.
    add("barCariUrunAyrYaz", "Ürünü Ayrıntılı Yazdır",
        [this](int cariId) { return rpCariUrunBkyAyr(cariId, grUrun->currentId()); });
    add("barCariUrunTumYaz", "Tümünü Ayrıntılı Yazdır", rpCariUrunAyrintili);
}

// Prints only from the statement page. Elsewhere it says so and goes there without printing, so
// that the user sees the account before giving the command again. Without a chosen account nothing
// happens.
void TfrmCariList::printStatement(const std::function<Report(int cariId)>& report)
{
    if (!showsStatement()) {
        inform(this, "Cari Ekstre sekmesine geçip yazdırma komutlarını uygulayınız.", {});
        goToStatement();
    } else if (chosenId() != 0) {
        report(chosenId()).preview(this);
    }
}
