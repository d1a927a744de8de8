#include "shell/definitions/uTanimlar.h"

#include "shell/definitions/TanimPage.h"
#include "ui/WriteFrame.h"

TfrmTanimlar::TfrmTanimlar() : Form("frmTanimlar", "Tanımlar")
{
    addCommand(
        "barYeniKayit", "&Yeni Kayıt", "list-add", [this] { page()->clear(); }, Qt::CTRL | Qt::Key_Y);
    addCommand(
        "barKaydet", "&Kaydet", "document-save", [this] { barKaydetClick(); }, Qt::Key_F2);
    barKayitSil = addCommand("barKayitSil", "&Sil", "edit-delete", [this] { barKayitSilClick(); });
    addSeparator();
    addCommand("barYenile", "Yenile", "view-refresh", [this] { barYenileClick(); });
    barKaydiAl = addCommand("barKaydiAl", "Kaydı Al", "dialog-ok-apply", [this] { barKaydiAlClick(); });
    barKaydiAl->setEnabled(false);
    addCloseCommand();

    using namespace tanimlar;
    for (const TanimTuru* kind : {&firma, &banka, &cariGrup, &stokGrup, &metin, &api})
        addPage(*kind);
    pcTanim->setUsesScrollButtons(false);
    setContent(lay::column({pcTanim}));
    resize(560, 610);

    on(pcTanim, &Pages::currentChanged, [this] { pcTanimChange(); });
    listen(Changed::Tanimlar, [this] {
        if (page()->grid)
            page()->grid->refresh();
    });
    pcTanimChange();
}

void TfrmTanimlar::addPage(const TanimTuru& kind)
{
    auto* added = new TanimPage(kind);
    pcTanim->addTab(added, kind.tabCaption);
    on(added, &TanimPage::idChanged, [this] { barKayitSil->setEnabled(page()->id() != 0); });
    if (!added->grid)
        return;
    const auto editCurrent = [added] { added->showRow(added->grid->current().value()); };
    on(added->grid, &Grid::clicked, editCurrent);
    on(added->grid, &Grid::enterPressed, [this, editCurrent] { VeriAl ? barKaydiAlClick() : editCurrent(); });
    if (&kind != &tanimlar::api)
        on(added->grid, &Grid::doubleClicked, [this] { barKaydiAlClick(); });
}

TanimPage* TfrmTanimlar::page() const
{
    return static_cast<TanimPage*>(pcTanim->currentWidget());
}

void TfrmTanimlar::offer(const TanimTuru& kind, std::function<void(int id)> picked)
{
    VeriAl = std::move(picked);
    barKaydiAl->setEnabled(true);
    pcTanim->setCurrentWidget(findChild<TanimPage*>(kind.tab));
    pcTanim->tabBar()->hide();
    // Ctrl+Tab would still reach them.
    for (int tab = 0; tab < pcTanim->count(); ++tab)
        pcTanim->setTabEnabled(tab, tab == pcTanim->currentIndex());
}

void TfrmTanimlar::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    setFixedSize(size());
}

void TfrmTanimlar::pcTanimChange()
{
    setWindowTitle(page()->kind.formCaption);
    barKayitSil->setEnabled(page()->id() != 0);
    page()->load();
    page()->setFocus();
}

void TfrmTanimlar::barKaydetClick()
{
    const TanimTuru& kind = page()->kind;
    const int id = page()->id();
    const Record columns = page()->readEditors();
    int savedId = 0;
    if (runWrite(this, id == 0 ? writes::insert : writes::resave, kind.changes,
                 [&](Transaction& tx) { savedId = saveTanim(tx, kind, id, columns); }) != Outcome::Done)
        return;
    if (!page()->grid)
        return page()->setId(savedId);
    // A row is often added only to be picked next.
    page()->grid->setCurrentId(savedId);
    page()->clear();
}

void TfrmTanimlar::barKayitSilClick()
{
    const TanimTuru& kind = page()->kind;
    const int id = page()->id();
    // Nobody is asked about a row that cannot go.
    DM->login.require(Right::Sil);
    requireTanimUnused(DM->db, kind, id);
    if (runWrite(this, writes::remove, kind.changes, [&](Transaction& tx) { deleteTanim(tx, kind, id); }) ==
        Outcome::Done)
        page()->clear();
}

void TfrmTanimlar::barYenileClick()
{
    if (page()->grid)
        page()->grid->load(page()->kind.query());
}

void TfrmTanimlar::barKaydiAlClick()
{
    const int id = page()->grid->currentId();
    close();
    if (VeriAl && id != 0)
        VeriAl(id);
}
