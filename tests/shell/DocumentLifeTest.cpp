// Every kind of document goes through its whole life by the menu, the lists and the recycle bin.

#include "MainWindowTest.h"
#include "data/Posting.h"
#include "support/Audit.h"
#include "ui/LookupEdit.h"
#include "ui/RecordForm.h"

namespace {

/// What the user does to a control: types into an editor or into a grid's cell ("grid.FIELD"), picks a row from the
/// picker behind a command, or presses a key in the dialog behind it. "#" stands for the document's quantity.
struct Step {
    // The prefix of the name decides how perform() handles it: "txt" is an editor to fill, "gr" a
    // grid cell, and any other name a command to click. An empty name sends the input to whatever
    // has the focus.
    QString control;
    QString input;
};
using Steps = std::vector<Step>;

/// Where a document is listed. Statements are those of the first owner.
struct Place {
    // visit() clicks this item first, because the page and grid below are looked up on the desk
    // page that is in front afterwards.
    const char* menuItem;
    const char* page;
    const char* grid;
    // Null for pages that need no owner, such as the bins. visit() then reads neither
    // `balanceRows` nor `group`, so both may stay null too; with an owner, both must be set.
    const char* owner = nullptr;
    const char* balanceRows = nullptr;
    const char* group = nullptr;

    // Returns a copy that differs only in its product group, so one constant serves a ledger in
    // dollars and, as in `cash.in(lira)`, in lira.
    Place in(const char* productGroup) const { return {menuItem, page, grid, owner, balanceRows, productGroup}; }
};

constexpr Place account{"barCariList", "tsCariEkstre", "grCUEkstre", "txtSecilenCari", "grCariUrun", "22 AYAR"};
constexpr Place cash{"barKasaList", "tsKasaEkstre", "grKUEkstre", "txtSecilenKasa", "grKasaUrun", "DOLAR"};
constexpr Place bank{"barBankaHspList",  "tsBnkHspEkstre", "grBnkHspEkstre",
                     "txtSecilenBnkHsp", "grBnkHspUrun",   "DOLAR"};
constexpr Place stockOpenings{"barStokList", "tsStokAcilisFisleri", "grStokAcilis"};
constexpr const char* lira = "TÜRK LİRASI";

// The bin pages have no owner to choose: visit() only brings them to the front, and the document
// is expected to be the one row there.
constexpr Place accountBin{"barSilinenKayitlar", "tsCari", "grCariSilHrkt"};
constexpr Place cashBin{"barSilinenKayitlar", "tsKasa", "grKasaSilHrkt"};
constexpr Place bankBin{"barSilinenKayitlar", "tsBankaHesap", "grBnkHspSilHrkt"};
constexpr Place lineBin{"barSilinenKayitlar", "tsFisHrkt", "grFisSilHrkt"};
constexpr Place paymentBin{"barSilinenKayitlar", "tsFisTahOdmHrkt", "grFisSilTahOdm"};

struct Input {
    // Performed once, on the new form only, and without a quantity: a "#" in here would be
    // replaced by nothing.
    Steps choices;
    /// Gives the new document a quantity of 2 and, unless there is an `edit`, the edited one a quantity of 3.
    Steps quantity;
    // Takes the place of `quantity` at the second save. Whatever it does must bring the document
    // to 3, since the totals are checked against "3" in either case.
    Steps edit;
};

Input collection(const char* moneyEditor)
{
    // The step without a control types "22" and Enter into the control that has the focus once the
    // account picker has closed, so it must directly follow the pick.
    return {{{moneyEditor, " \n"}, {"barCariSec", "AYŞE"}, {"", "22\n"}}, {{"txtGrami", "#"}}};
}

Input entry(const char* amountEditor)
{
    return {{{"barStokSec", "DOLAR"}}, {{amountEditor, "#"}}};
}

Input transfer(const QString& page, const QString& out, const QString& outOwner, const QString& in,
               const QString& inOwner)
{
    // The names are put together from the page's prefix: "txtKV" with "KasaCikis" gives the
    // editors "txtKVKasaCikis" and "txtKVKasaCikisUrun", and the shared quantity is "txtKVAdeti".
    // The outgoing side is filled first.
    return {{{page + out, outOwner + '\n'},
             {page + out + "Urun", "DOLAR\n"},
             {page + in, inOwner + '\n'},
             {page + in + "Urun", "DOLAR\n"}},
            {{page + "Adeti", "#"}}};
}

Input opening(const char* ownerEditor, const QString& grid)
{
    return {{{ownerEditor, " \n"}, {"barStokSec", "DOLAR"}}, {{grid + ".ADETI", "#\n"}}};
}

// The "bnt" names do not start with "txt", so perform() clicks them and picks the account from the
// dialog; the product editors are filled directly.
const Input accountTransfer{{{"bntCVCikisCari", "AYŞE"},
                             {"txtCVCariCikisUrun", "22\n"},
                             {"bntCVGirisCari", "VELİ"},
                             {"txtCVCariGirisUrun", "22\n"}},
                            {{"txtCVGrami", "#"}}};
const Steps accountAndBracelet{{"barCariSec", "AYŞE"}, {"barStokSec", "BURMA"}};
const Input accountVoucher{accountAndBracelet, {{"grFisHrkt.GRAMI", "#\n"}}};

Input cashVoucher(const char* payCommand)
{
    // Grams are written out instead of "#" because the edit adds to the voucher: 2 grams when new
    // and 1 more in the edit make the 3 that the totals expect. Each line is paid by pressing F2
    // in the payment dialog, so the money follows: 2000, then 3000 lira.
    const auto paidLine = [&](const char* grams) {
        return Steps{{"barStokSec", "BURMA"}, {"grFisHrkt.GRAMI", grams}, {payCommand, "F2"}};
    };
    return {{}, paidLine("2\n"), paidLine("1\n")};
}

struct Kind {
    const char* menuItem;
    Input input;
    // The page must list nothing but this document: remove() expects it to have no rows left after
    // the deletion.
    Place listed;
    /// Openings have no stay in the recycle bin.
    std::optional<Place> binned;
    /// The caption without its " - DÜZENLE" or " - SİL".
    QString subject;
    /// Every balance and stock that is not 0. A gram costs 1000 lira.
    QString totals;
};

// GoogleTest finds this function by its argument type, and PrintToStringParamName builds the
// test's name from it. Menu items therefore have to be unique among the kinds and consist of
// letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.menuItem;
}

// clang-format off
const std::vector<Kind> kinds = {
    {"barKasaTahsilat", collection("txtSecilenKasa"), account, cashBin, "KASA TAHSİLAT KAYIT", "AYŞE -#, MERKEZ #000, TÜRK LİRASI #000"},
    {"barKasaOdeme", collection("txtSecilenKasa"), cash.in(lira), cashBin, "KASA ÖDEME KAYIT", "AYŞE #, MERKEZ -#000, TÜRK LİRASI -#000"},
    {"barBnkHspGelenEFT", collection("txtSecilenBnkHsp"), bank.in(lira), bankBin, "GELEN EFT KAYIT", "AYŞE -#, POS HESAP #000, TÜRK LİRASI #000"},
    {"barBnkHspGidenEFT", collection("txtSecilenBnkHsp"), account, bankBin, "GİDEN EFT KAYIT", "AYŞE #, POS HESAP -#000, TÜRK LİRASI -#000"},
    {"barBnkHspKKTahsilat", collection("txtSecilenBnkHsp"), account, bankBin, "KREDİ KART TAHSALAT KAYIT", "AYŞE -#, POS HESAP #000, TÜRK LİRASI #000"},
    {"barBnkHspKKOdeme", collection("txtSecilenBnkHsp"), bank.in(lira), bankBin, "KREDİ KART ÖDEME KAYIT", "AYŞE #, POS HESAP -#000, TÜRK LİRASI -#000"},

    {"barKasaGiris", entry("txtKAdeti"), cash, cashBin, "KASA GİRİŞ", "MERKEZ #, DOLAR #"},
    {"barKasaCikis", entry("txtKAdeti"), cash, cashBin, "KASA ÇIKIŞ", "MERKEZ -#, DOLAR -#"},
    {"barBnkHspGiris", entry("txtHAdeti"), bank, bankBin, "HESAP GİRİŞ", "POS HESAP #, DOLAR #"},
    {"barBnkHspCikis", entry("txtHAdeti"), bank, bankBin, "HESAP ÇIKIŞ", "POS HESAP -#, DOLAR -#"},

    {"barCariVirman", accountTransfer, account, accountBin, "CARİ VİRMAN KAYIT", "AYŞE -#, VELİ #"},
    {"barKasaVirman", transfer("txtKV", "KasaCikis", "VİTRİN", "KasaGiris", "MERKEZ"), cash, cashBin, "KASA VİRMAN KAYIT", "MERKEZ #, VİTRİN -#"},
    {"barBnkHspVirman", transfer("txtHV", "HesapCikis", "POS", "HesapGiris", "VADELİ"), bank, bankBin, "BANKA HESAP VİRMAN KAYIT", "POS HESAP -#, VADELİ #"},
    {"barKasadanHesabaVirman", transfer("txtKHV", "KasaCikis", "MERKEZ", "HesapGiris", "POS"), cash, bankBin, "KASADAN HESABA VİRMAN KAYIT", "MERKEZ -#, POS HESAP #"},
    {"barHesaptanKasayaVirman", transfer("txtHKV", "HesapCikis", "POS", "KasaGiris", "MERKEZ"), bank, cashBin, "HESAPTAN KASAYA VİRMAN KAYIT", "MERKEZ #, POS HESAP -#"},

    {"barCariAcilisFisi", {accountAndBracelet, {{"grCariAcilis.GRAMI", "#\n"}}}, account, {}, "CARİ AÇILIŞ KAYIT", "AYŞE #"},
    {"barKasaAcilisFisi", opening("txtSecilenKasaAcilis", "grKasaAcilis"), cash, {}, "KASA AÇILIŞ KAYIT", "MERKEZ #, DOLAR #"},
    {"barBnkHspAcilisFisi", opening("txtSecilenBnkHspAcilis", "grBnkHspAcilis"), bank, {}, "BANKA HESAP AÇILIŞ KAYIT", "POS HESAP #, DOLAR #"},
    {"barUrunGrupAcilisFisi", {{{"barStokSec", "BURMA"}}, {{"txtStokGrami", "#"}}}, stockOpenings, {}, "STOK AÇILIŞ KAYIT", "BURMA #"},

    {"barYSatisFisKyt", accountVoucher, account, lineBin, "FİŞ KAYIT", "AYŞE #, BURMA -#"},
    {"barYAlisFisKyt", accountVoucher, account, lineBin, "FİŞ KAYIT", "AYŞE -#, BURMA #"},
    {"barYEmanetCikisKyt", accountVoucher, account, lineBin, "FİŞ KAYIT", "AYŞE #, BURMA -#"},
    {"barYEmanetCikisIadeKyt", accountVoucher, account, lineBin, "FİŞ KAYIT", "AYŞE -#, BURMA #"},
    {"barYEmanetGirisKyt", accountVoucher, account, lineBin, "FİŞ KAYIT", "AYŞE -#, BURMA #"},
    {"barYEmanetGirisIadeKyt", accountVoucher, account, lineBin, "FİŞ KAYIT", "AYŞE #, BURMA -#"},
    {"barYNakitSatisFisKyt", cashVoucher("barKasaIslem"), cash.in(lira), paymentBin, "FİŞ KAYIT", "MERKEZ #000, BURMA -#, TÜRK LİRASI #000"},
    {"barYNakitAlisFisKyt", cashVoucher("barHesapIslem"), bank.in(lira), paymentBin, "FİŞ KAYIT", "POS HESAP -#000, BURMA #, TÜRK LİRASI -#000"},
};
// clang-format on

class DocumentLife : public MainWindowTest, public testing::WithParamInterface<Kind> {
protected:
    DocumentLife()
    {
        // Buying and selling at the same round price lets one pattern serve both directions:
        // "#000" becomes 2000 for 2 grams and 3000 for 3.
        execute("UPDATE TBLSTOKURUN SET ALISFIYATI = 1000, SATISFIYATI = 1000 WHERE ID = 2");
        // The steps pick this stock by the name and the totals print it, so all three must agree.
        execute("UPDATE TBLSTOK SET STOKADI = 'BURMA' WHERE ID = 1");
        addCari("AYŞE");
        addCari("VELİ");
        // A transfer needs two different owners in its ledger, hence a second cash box and a
        // second bank account beside the first ones.
        insert("TBLKASA", {{"KASAKOD", "KS000002"}, {"KASAADI", "VİTRİN"}});
        insert("TBLBNKHSP", {{"BNKHSPKOD", "HS000002"}, {"BANKAID", 2}, {"HESAPADI", "VADELİ"}});
        dm.db.write([](Transaction& tx) {
            // Owners 1 and 2 of each ledger are given the product that the transfers move: grams
            // of 22 carat for accounts, pieces of dollars for cash boxes and bank accounts.
            // visit() also looks these groups up by name.
            for (const int owner : {1, 2}) {
                balanceRow(tx, ledgers::cari, owner, seeded::urun22Ayar, HesapBirim::Gram);
                balanceRow(tx, ledgers::kasa, owner, seeded::urunDolar, HesapBirim::Adet);
                balanceRow(tx, ledgers::bnkHsp, owner, seeded::urunDolar, HesapBirim::Adet);
            }
        });
    }

    void pickRow(const QString& text)
    {
        for (Grid* grid : QApplication::activeWindow()->findChildren<Grid*>()) {
            if (grid->isVisible()) {
                // The row is found before Return is pressed, and the grid gets the focus in
                // between, because the key goes to the focused control. Only the first visible
                // grid of the dialog is used.
                grid->find(text);
                grid->setFocus();
                return user.press("Return");
            }
        }
        // Reached when the active window has no visible grid, for instance because the command
        // opened no picker.
        throw Error("No picker for " + text);
    }

    void perform(QWidget* form, const Steps& steps, const QString& quantity = {})
    {
        // Each step is copied, not referenced, since the "#" is replaced in place and the steps
        // belong to constants that the next save uses again.
        for (auto [control, input] : steps) {
            input.replace(u'#', quantity);
            if (control.isEmpty()) {
                user.type(input);
            } else if (control.startsWith("txt")) {
                user.fill(form, control, input);
            } else if (control.startsWith("gr")) {
                // "grFisHrkt.GRAMI" is split at the dot into the grid "grFisHrkt" and the field
                // "GRAMI". The field is made current before typing, so that the input lands in
                // that cell.
                auto* grid = child<Grid>(form, control.section(u'.', 0, 0));
                grid->setFocus();
                grid->setCurrentField(control.section(u'.', 1).toStdString());
                user.type(input);
            } else {
                user.click(form, control);
                input == "F2" ? user.press("F2") : pickRow(input);
            }
        }
    }

    /// Brings the page to the front and returns its grid.
    Grid* visit(const Place& place)
    {
        user.click(&frmMain, place.menuItem);
        auto* page = child<QWidget>(&frmMain, place.page);
        child<Pages>(child<Desk>(&frmMain, {})->currentWidget(), {})->setCurrentWidget(page);
        if (place.owner) {
            // The owner comes before the group: the balance rows searched next are those of the
            // chosen owner.
            child<LookupEdit>(page, place.owner)->setValue(1);
            auto* groups = child<Grid>(page, place.balanceRows);
            // The row is found by the group's text, so its position among the balances does not
            // matter.
            groups->setCurrentRow(int(columnTexts(groups, "URUNGRUPADI").indexOf(place.group)));
        }
        user.settle();
        return child<Grid>(page, place.grid);
    }

    /// Runs a command of the list on the document's row, and returns the form that opens.
    RecordForm* open(const Place& place, const char* command)
    {
        // Stops with the page's name when there is no row for the command to work on.
        if (visit(place)->rowCount() == 0)
            throw Error(QString("Nothing is listed on ") + place.page);
        // The command is searched only on the desk page in front, as names such as "barSil" occur
        // both on the lists and in the recycle bin.
        user.click(child<Desk>(&frmMain, {})->currentWidget(), command);
        return shown<RecordForm>();
    }

    void save(RecordForm* form, const Steps& steps, const QString& quantity)
    {
        perform(form, steps, quantity);
        // Saving may close and delete the form. The QPointer then turns null, where a plain
        // pointer would dangle; a form that is still there is closed by its own command.
        const QPointer stillOpen = form;
        user.click(form, "barKaydet");
        // The confirmation may arrive as a message or as a notice. Joining the two accepts either,
        // but not both and nothing besides.
        EXPECT_EQ(user.message() + user.notice(), "Kaydedildi...");
        if (stillOpen)
            user.click(form, "barKapat");
        expectTotals(quantity);
    }

    /// Answers the command's one question with "Evet".
    void confirm(RecordForm* form, const char* command, const char* notice)
    {
        user.click(form, command);
        // Exactly one: a command that asks nothing fails here, and so does one that asks twice.
        EXPECT_THAT(user.messages(), testing::SizeIs(1));
        EXPECT_EQ(user.notice(), notice);
        EXPECT_FALSE(findShown<RecordForm>());
    }

    // Runs after the edit and again after the restore, so a restored document has to be as
    // deletable as a fresh one.
    void remove()
    {
        RecordForm* form = open(GetParam().listed, "barSil");
        EXPECT_EQ(form->windowTitle(), GetParam().subject + " - SİL");
        user.screenshot(form, QString(GetParam().menuItem) + "-delete");
        confirm(form, "barKayitSil", "Silindi...");
        expectTotals({});
        EXPECT_EQ(visit(GetParam().listed)->rowCount(), 0);
    }

    /// Without a quantity everything must be back at 0. The audit sees to both sides of each total.
    void expectTotals(const QString& quantity)
    {
        // Rows come by owner ID within a ledger, ledgers in the order of the loop, stocks last.
        // `Kind::totals` must name them in that order, and leave out what nets to 0, such as the
        // dollars of a transfer between two cash boxes.
        const QString owners = "SELECT o.%1, b.%2 FROM %3 b JOIN %4 o ON o.ID = b.%5 WHERE b.%2 <> 0 ORDER BY o.ID";
        QStringList totals;
        for (const Ledger* l : {&ledgers::cari, &ledgers::kasa, &ledgers::bnkHsp})
            totals << rows(owners.arg(l->ownerName, l->balance, l->balanceTable, l->ownerTable, l->ownerColumn));
        totals << rows("SELECT STOKADI, GRAMKALAN + ADETKALAN FROM TBLSTOK WHERE GRAMKALAN <> 0 OR ADETKALAN <> 0 "
                       "ORDER BY ID");
        // A row reads "AYŞE|-2", and the bar becomes a space. For a collection of 2 grams the
        // result is "AYŞE -2, MERKEZ 2000, TÜRK LİRASI 2000".
        EXPECT_EQ(totals.join(", ").replace(u'|', u' '),
                  quantity.isEmpty() ? QString() : QString(GetParam().totals).replace(u'#', quantity));
        EXPECT_THAT(audit(dm.db), testing::IsEmpty());
    }
};

// The stages depend on each other: entered with 2, edited to 3, deleted, restored from the bin,
// deleted again and finally removed from the bin. Totals are checked after each change, so a
// failure shows at the stage that caused it.
TEST_P(DocumentLife, EndsWhereItBegan)
{
    const Kind& kind = GetParam();
    user.click(&frmMain, kind.menuItem);
    auto* form = shown<RecordForm>();
    perform(form, kind.input.choices);
    save(form, kind.input.quantity, "2");

    form = open(kind.listed, "barDuzenle");
    EXPECT_EQ(form->windowTitle(), kind.subject + " - DÜZENLE");
    save(form, kind.input.edit.empty() ? kind.input.quantity : kind.input.edit, "3");

    remove();
    if (kind.binned) {
        form = open(*kind.binned, "barGeriYukle");
        user.screenshot(&frmMain, QString(kind.menuItem) + "-bin");
        // Not every bin has a product group column; where there is one, the deleted row must still
        // show its group.
        if (Grid* listed = child<Grid>(&frmMain, kind.binned->grid); listed->record(0).has("URUNGRUPADI")) {
            EXPECT_NE(listed->text(0, "URUNGRUPADI"), "");
        }
        confirm(form, "barGeriYukle", "Güncellendi...");
        // The restore has to bring back the edited quantity, not the 2 of the first save.
        expectTotals("3");
        EXPECT_EQ(child<Grid>(&frmMain, kind.binned->grid)->rowCount(), 0);

        // The restore emptied the bin, so the document is deleted once more to have something to
        // remove for good.
        remove();
        confirm(open(*kind.binned, "barSil"), "barTamSil", "Silindi...");
        expectTotals({});
        EXPECT_EQ(child<Grid>(&frmMain, kind.binned->grid)->rowCount(), 0);
    }
    // Zero balances are not enough: no movement, voucher, line or payment may be left behind. This
    // holds for openings too, which get here straight after remove().
    for (const char* table :
         {"TBLCARIURUNHRKT", "TBLKASAURUNHRKT", "TBLBNKHSPURUNHRKT", "TBLFIS", "TBLFISHRKT", "TBLFISTAHODM"})
        EXPECT_EQ(count(table), 0) << table;
}

// The names come out as "Menu/DocumentLife.EndsWhereItBegan/barKasaTahsilat", so a single kind can
// be run with a filter.
INSTANTIATE_TEST_SUITE_P(Menu, DocumentLife, testing::ValuesIn(kinds), testing::PrintToStringParamName());

} // namespace
