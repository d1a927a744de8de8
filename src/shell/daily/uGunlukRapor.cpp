/*
 * Runs the daily report window, where a range of days drives the voucher lines, their totals and
 * the ledger page in front. The date commands go through showRange(), which sets both editors
 * without signals and then reads once. Totals are summed in slices: totalsDue_ holds the sum under
 * way, and the timer calls readTotalsIfShown() for the next slice while the totals page is in
 * front. Printing does not use that state; it sums the whole range itself and binds the queries of
 * all ledgers.
 */
#include "shell/daily/uGunlukRapor.h"

#include "data/uDm.h"
#include "report/Report.h"
#include "shell/daily/GunlukColumns.h"

#include <QToolBar>

namespace {

struct MovementPage {
    const Ledger& ledger;
    const char* caption;
    /// Names the page, its grid and the layout's dataset.
    QString stem;
    // Called while the pages are built, to give the grid its columns.
    std::vector<Column> (*columns)();
    bool sumsOnlyWhenFiltered = false;
};

// The order is that of the tabs, because barListeleClick() looks up the ledger by the index of the
// current tab. A stem of "GunCariHrkt" gives the page tsGunCariHrkt, the grid grGunCariHrkt and
// the dataset dbGunCariHrkt.
const MovementPage movementPages[] = {
    {ledgers::cari, "Cari Hareket", "GunCariHrkt", gunluk::cariHrktColumns, true},
    {ledgers::kasa, "Kasa Hareket", "GunKasaHrkt", gunluk::kasaHrktColumns},
    {ledgers::bnkHsp, "Banka Hesap Hareket", "GunBnkHspHrkt", gunluk::bnkHspHrktColumns},
};

} // namespace

TfrmGunlukRapor::TfrmGunlukRapor()
    : ListForm("frmGunlukRapor", "Günlük Rapor", Changed::Fis | Changed::Cari | Changed::Kasa | Changed::BnkHsp)
{
    addDateCommands();
    addSeparator();
    addCommand(
        "barListele", "Listele", "view-refresh", [this] { barListeleClick(); }, Qt::Key_F5);
    addCommand("barYazdir", "Yazdır", "document-print", [this] { barYazdirClick(); });
    addCloseCommand();
    addPages();
    // Reads at once, so the pages must exist by now. The signals are connected only afterwards, so
    // adding the tabs and setting the first dates cause no reading of their own.
    showRange({QDate::currentDate(), QDate::currentDate()});

    on(barBaslamaTarih, &DateEdit::valueChanged, [this] {
        const auto [first, last] = days();
        // A start moved past the end takes the end along: 10 May with an end of 5 May becomes 10
        // to 10 May. An empty end stays empty, and then nothing is read.
        showRange({first, last.isValid() ? std::max(first, last) : last});
    });
    on(barBitisTarih, &DateEdit::valueChanged, [this] { barListeleClick(); });
    on(pcCKHHareket, &QTabWidget::currentChanged, [this] { barListeleClick(); });
    on(pcFisHrktToplam, &QTabWidget::currentChanged, [this] { readTotalsIfShown(); });
    // The interval stays at zero, so the next slice starts as soon as waiting events are handled,
    // and the window keeps responding between slices.
    summing_.setSingleShot(true);
    on(&summing_, &QTimer::timeout, [this] { readTotalsIfShown(); });
}

void TfrmGunlukRapor::addDateCommands()
{
    const auto addEditor = [this](DateEdit* editor, const QString& caption) {
        editor->setPlaceholderText(caption);
        editor->setToolTip(caption);
        toolBar()->addWidget(editor);
    };
    const auto addStep = [this](const QString& name, const QString& hint, const QString& icon, Handler handler) {
        // An action of low priority shows only its icon.
        addCommand(name, hint, icon, std::move(handler))->setPriority(QAction::LowPriority);
    };
    // This one widens the range, the next one shifts it: 10 to 12 May becomes 9 to 12 here, but 9
    // to 11 with barOncekiT.
    addStep("barOncekiTT", "Önceki Tarih", "arrow-left-double", [this] { moveRange(-1, 0); });
    addStep("barOncekiT", "Önceki Gün", "arrow-left", [this] { moveRange(-1, -1); });
    addEditor(barBaslamaTarih, "Başlama");
    addEditor(barBitisTarih, "Bitiş");
    addStep("barSonrakiT", "Sonraki Gün", "arrow-right", [this] {
        if (endsBeforeToday())
            moveRange(1, 1);
    });
    // When the range already reaches today, it stays as it is and is only read again.
    addStep("barSonrakiTT", "Sonraki Tarih", "arrow-right-double", [this] { moveRange(0, endsBeforeToday() ? 1 : 0); });
    addStep("barBugun", "Bugün", "go-jump-today", [this] { showRange({QDate::currentDate(), QDate::currentDate()}); });
}

void TfrmGunlukRapor::addPages()
{
    // Grams and lira of all kinds add up to nothing that means anything until the rows have been narrowed.
    grGunFisHrkt->setColumns(gunluk::fisHrktColumns());
    grGunFisHrkt->showFooterOnlyWhenFiltered();
    grGunFisTopG->setColumns(gunluk::fisTopColumns("Gramı", "G"));
    grGunFisTopC->setColumns(gunluk::fisTopColumns("Grami", "C"));
    pcFisHrktToplam->addPage("tsFisHrkt", "Fiş Hareketleri", lay::column({grGunFisHrkt}));
    pcFisHrktToplam->addPage("tsFisToplam", "Giriş ve Çıkış Toplamları",
                             lay::row({lay::group("Girişler", lay::column({grGunFisTopG})),
                                       lay::group("Çıkışlar", lay::column({grGunFisTopC}))}));
    for (const MovementPage& page : movementPages) {
        auto* grid = new Grid("gr" + page.stem, listFeatures);
        grid->setColumns(page.columns());
        if (page.sumsOnlyWhenFiltered)
            grid->showFooterOnlyWhenFiltered();
        pcCKHHareket->addPage("ts" + page.stem, page.caption, lay::column({grid}));
    }
    setContent(lay::column({lay::split(Qt::Vertical, pcFisHrktToplam, 1, pcCKHHareket, 1)}));
}

bool TfrmGunlukRapor::endsBeforeToday() const
{
    return days().last.isValid() && days().last < QDate::currentDate();
}

void TfrmGunlukRapor::showRange(DayRange range)
{
    {
        // Without the blockers, setting the start would call showRange() again through its signal,
        // and setting the end would read once more. They end with the inner block, before the
        // reading starts.
        const QSignalBlocker quietStart(barBaslamaTarih), quietEnd(barBitisTarih);
        barBaslamaTarih->setValue(range.first);
        barBitisTarih->setValue(range.last);
    }
    barListeleClick();
}

void TfrmGunlukRapor::moveRange(int startBy, int endBy)
{
    // An empty date stays empty, since addDays() on an invalid QDate gives an invalid one.
    showRange({days().first.addDays(startBy), days().last.addDays(endBy)});
}

void TfrmGunlukRapor::barListeleClick()
{
    if (!hasRange())
        return;
    grGunFisHrkt->load(QryGunFisHrkt(days(), ColumnsFor::Grid));
    // Replaces a sum still under way for the former range, so slices of two ranges never mix.
    totalsDue_.emplace(days());
    readTotalsIfShown();
    const Ledger& ledger = movementPages[pcCKHHareket->currentIndex()].ledger;
    // Relies on the page holding its one Grid as a child, as addPages() builds it.
    pcCKHHareket->currentWidget()->findChild<Grid*>()->load(QryGunHrkt(ledger, days(), ColumnsFor::Grid));
}

void TfrmGunlukRapor::barYenileClick()
{
    grGunFisHrkt->refresh();
    if (hasRange())
        totalsDue_.emplace(days());
    readTotalsIfShown();
    pcCKHHareket->currentWidget()->findChild<Grid*>()->refresh();
}

void TfrmGunlukRapor::readTotalsIfShown()
{
    // A sum interrupted by a change of page stays in totalsDue_ and goes on from its next slice
    // when the page returns.
    if (!totalsDue_ || !pcFisHrktToplam->currentWidget()->isAncestorOf(grGunFisTopG))
        return;
    const bool more = totalsDue_->addSomeDays(DM->db);
    // Neither half a sum nor that of other days may pass for the answer.
    grGunFisTopG->setRows(more ? RowSet() : totalsDue_->rows(GCKod::Giris));
    grGunFisTopC->setRows(more ? RowSet() : totalsDue_->rows(GCKod::Cikis));
    // An empty totalsDue_ means that the totals shown are complete, and further calls return at
    // once.
    more ? summing_.start() : totalsDue_.reset();
}

void TfrmGunlukRapor::barYazdirClick()
{
    if (!hasRange())
        return;
    GunFisTop totals(days());
    // The report needs finished sums, so all slices are added here without returning to the event
    // loop.
    while (totals.addSomeDays(DM->db)) {
    }
    Report report("rpGunlukRapor");
    report.bind("dbGunFisHrkt", QryGunFisHrkt(days(), ColumnsFor::Print))
        .bind("dbGunFisTopG", totals.rows(GCKod::Giris))
        .bind("dbGunFisTopC", totals.rows(GCKod::Cikis))
        .setText("mmTarih", days().first.toString(formats::date) + " - " + days().last.toString(formats::date));
    for (const MovementPage& page : movementPages)
        report.bind("db" + page.stem, QryGunHrkt(page.ledger, days(), ColumnsFor::Print));
    report.preview(this);
}
