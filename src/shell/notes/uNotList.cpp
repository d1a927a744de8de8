#include "shell/notes/uNotList.h"

#include "shell/notes/uNotKayit.h"

TfrmNotList::TfrmNotList() : ListForm("frmNotList", "Not Liste", Changed::Notlar)
{
    addCommand(
        "barYeniNot", "Yeni Not", "list-add", [this] { showRecord<TfrmNotKayit>(this, Mode::New); }, Qt::Key_F2);
    addOpenCommands([this](Mode mode) { openCurrent(mode); });
    addRefreshCommand();
    addCloseCommand();
    setContent(lay::column({cxTabControl1, lay::grow(grNotlar)}));

    grNotlar->setColumns({
        col::text("Ünvan /Şirket", "UNVANSIRKET"),
        col::moment("Başlama Tarihi", "BASTARIHSAAT"),
        col::text("Başlangıç Notu", "BASNOTU", 240),
        col::moment("Sonuç Tarihi", "SONUCTARIHSAAT"),
        col::text("Sonuç Notu", "SONUCNOTU", 240),
        col::date("Vadesi", "VADESI"),
        col::check("A/P", "AKTIFPASIFID"),
    });
    on(grNotlar, &Grid::activated, [this] { openCurrent(Mode::Edit); });
    on(cxTabControl1, &QTabBar::currentChanged, [this] { ApplySatinalmaTabFilter(); });
    ApplySatinalmaTabFilter();
}

void TfrmNotList::ApplySatinalmaTabFilter()
{
    grNotlar->refresh(QryNotlar(cxTabControl1->apid()));
}

void TfrmNotList::barYenileClick()
{
    grNotlar->clearFilter();
    grNotlar->refresh();
}

void TfrmNotList::openCurrent(Mode mode)
{
    if (const int id = grNotlar->currentId())
        showRecord<TfrmNotKayit>(this, mode, id);
}
