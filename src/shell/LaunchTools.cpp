/*
 * Binds the definitions, the notes and the side panel's switch, and offers the definitions form as
 * a picker to other forms. The side panel has no stored on/off flag: its dock exists while it is
 * shown and is deleted when it is hidden.
 */
#include "shell/SidePanel.h"
#include "shell/definitions/uTanimlar.h"
#include "shell/notes/uNotList.h"
#include "shell/uMain.h"

#include <QDockWidget>

void TfrmMain::bindToolCommands()
{
    bind("barTanimKyt", [this] {
        auto* form = new TfrmTanimlar;
        form->setWindowTitle("Tanımlar");
        form->showFloating(this);
    });
    bindList<TfrmNotList>("barNotlar");
    bind("barSagPanoAcKapa", [this] { barSagPanoAcKapaClick(); });
}

void TfrmMain::barSagPanoAcKapaClick()
{
    auto* dock = findChild<QDockWidget*>("SidePanelDock", Qt::FindDirectChildrenOnly);
    const bool opening = !dock;
    if (opening) {
        auto* panel = new SidePanel;
        dock = new QDockWidget;
        // The lookup above finds the dock by this name. If the two differed, another click would
        // add a second dock instead of removing the first.
        dock->setObjectName("SidePanelDock");
        dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        // An empty widget takes the place of the dock's own title bar.
        dock->setTitleBarWidget(lay::panel(lay::row({})));
        dock->setWidget(panel);
        addDockWidget(Qt::RightDockWidgetArea, dock);
    } else {
        // Deletes the SidePanel inside it too.
        delete dock;
    }
    // The menu item and the toolbar button run the same command, so both captions change together.
    action("barSagPanoAcKapa")->setText(opening ? "Sağ Pano Kapat" : "Sağ Pano Aç");
    action("btnPanel")->setText(opening ? "Panel Kapat" : "Panel Aç");
}

void TfrmMain::pickDefinition(QWidget* owner, Definition kind, std::function<void(int id)> VeriAl)
{
    auto* form = new TfrmTanimlar;
    // The form must know what to offer and whom to tell before it is shown. A kind other than
    // Banka or CariGrup gets the stock groups, so a new kind needs its own branch.
    form->offer(kind == Definition::Banka      ? tanimlar::banka
                : kind == Definition::CariGrup ? tanimlar::cariGrup
                                               : tanimlar::stokGrup,
                std::move(VeriAl));
    form->showModal(owner);
}
