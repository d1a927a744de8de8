#include "shell/definitions/uTanimlar.h"
#include "shell/uMain.h"

void TfrmMain::bindToolCommands()
{
    bind("barTanimKyt", [this] {
        auto* form = new TfrmTanimlar;
        form->setWindowTitle("Tanımlar");
        form->showFloating(this);
    });
}

void TfrmMain::pickDefinition(QWidget* owner, Definition kind, std::function<void(int id)> VeriAl)
{
    auto* form = new TfrmTanimlar;
    form->offer(kind == Definition::Banka      ? tanimlar::banka
                : kind == Definition::CariGrup ? tanimlar::cariGrup
                                               : tanimlar::stokGrup,
                std::move(VeriAl));
    form->showModal(owner);
}
