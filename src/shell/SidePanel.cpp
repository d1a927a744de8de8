/*
 * Builds a panel of three tabs, each a grid with its query, and reads a tab when it comes to the
 * front. addTab() stores a reader per tab and also runs it when matching data changes, provided
 * that the tab is in front. pcPanelMainChange() is the gate for switching: it checks the right to
 * read before it runs the reader. Activating a price or note row opens its record.
 */
#include "shell/SidePanel.h"

#include "data/Queries.h"
#include "masterdata/stok/uStokUrunKayit.h"
#include "shell/notes/uNotKayit.h"
#include "shell/prices/PriceStrip.h"

namespace {

// Must stay the index of the tab that is added first, since users without Right::Oku are sent back
// to it.
constexpr int pricesTab = 0;

/// Ordered by both columns of IX_FIS_VADE, so that the first rows come without a sort.
Query QryFisMain()
{
    // Leaves out deleted vouchers and stock openings. VADEDRMID is fixed by the condition, so the
    // rows come in order of due date.
    return {"SELECT ID, KOD, " + codes::fisTipi.sql("FISTIPIID") +
                " AS FISTIPI, VADESI FROM TBLFIS WHERE VADEDRMID = 1 AND FISTIPIID <> :ACILIS AND SILINDIID = 0 "
                "ORDER BY VADEDRMID, VADESI",
            {{"ACILIS", FisTipi::StokAcilis}}};
}

} // namespace

SidePanel::SidePanel() : Form("dxPanel1", {})
{
    grStokUrunFiyat->setColumns({
        col::text("Ürün Adı", "URUNGRUPADI"),
        col::money("Alış Fiyatı", "ALISFIYATI").wide(105),
        col::money("Satış Fiyatı", "SATISFIYATI").wide(105),
        col::brief("", "", 24),
    });
    grFisMain->setColumns({
        col::brief("Fiş Kod", "KOD", 120),
        col::text("Fiş Tipi", "FISTIPI"),
        col::date("Vadesi", "VADESI"),
    });
    grNotMain->setColumns({
        col::text("Ünvan /Şirket", "UNVANSIRKET", 110),
        col::moment("Başlama Tarih", "BASTARIHSAAT").hidden(),
        col::text("Başlangıç Notu", "BASNOTU", 130),
        col::moment("Sonuç Tarih", "SONUCTARIHSAAT").hidden(),
        col::text("Sonuç Notu", "SONUCNOTU", 90),
        col::date("Vadesi", "VADESI"),
    });
    addTab("tsFiyatlar", "Fiyatlar", lay::column({lay::grow(grStokUrunFiyat), makePriceStrip()}), grStokUrunFiyat,
           QryStokUrunLkp2(), Changed::StokUrun);
    addTab("tsFisler", "Fişler", lay::column({grFisMain}), grFisMain, QryFisMain(), Changed::Fis);
    addTab("tsNotlar", "Notlar", lay::column({lay::grow(grNotMain), noteButtons()}), grNotMain, QryNotMain(),
           Changed::Notlar);
    setContent(lay::column({pcPanelMain}));
    setFixedWidth(450);

    on(grStokUrunFiyat, &Grid::activated, [this] { editPrices(); });
    on(grNotMain, &Grid::activated, [this] { openNote(Mode::Edit); });
    // Connected after the tabs are added: the first page becomes current at once, and the handler
    // would then index readers_ while it is still empty. The direct call below does the first
    // reading instead.
    on(pcPanelMain, &Pages::currentChanged, [this] { pcPanelMainChange(); });
    pcPanelMainChange();
}

void SidePanel::addTab(const QString& name, const QString& caption, QLayout* content, Grid* grid, const Query& query,
                       Changes shows)
{
    QWidget* page = pcPanelMain->addPage(name, caption, content);
    // Readers are stored in the order of the tabs, so that a tab's index finds its reader. The
    // local is a copy, because a reference into the vector would not survive its growth.
    const Handler read = readers_.emplace_back([grid, query] { grid->refresh(query); });
    // A change behind another tab can be ignored, as that tab is read again when it is opened.
    listen(shows, [this, page, read] {
        if (pcPanelMain->currentWidget() == page)
            read();
    });
}

QLayout* SidePanel::noteButtons()
{
    return lay::row({
        button("btnYeniNot", "Yeni Not", "list-add", [this] { showRecord<TfrmNotKayit>(window(), Mode::New); }),
        button("bntNotDuzenle", "Düzenle", "document-edit", [this] { openNote(Mode::Edit); }),
        button("btnNotSil", "Sil", "edit-delete", [this] { openNote(Mode::Delete); }),
    });
}

void SidePanel::pcPanelMainChange()
{
    if (pcPanelMain->currentIndex() != pricesTab && !DM->login.has(Right::Oku)) {
        // Going back fires this handler again, which reads the prices; only then is the refusal
        // thrown. From tab 2 the index becomes 0, the inner call runs readers_[0], and the outer
        // one throws.
        pcPanelMain->setCurrentIndex(pricesTab);
        throw refusalOf(Right::Oku);
    }
    readers_[pcPanelMain->currentIndex()]();
}

void SidePanel::editPrices()
{
    // The record is opened for editing first and then locked except for its prices.
    showRecord<TfrmStokUrunKayit>(window(), Mode::Edit, grStokUrunFiyat->currentId())->lockAllButPrices();
}

void SidePanel::openNote(Mode mode)
{
    // An id of 0 means that there is no current note, and nothing opens.
    if (const int id = grNotMain->currentId())
        showRecord<TfrmNotKayit>(window(), mode, id);
}
