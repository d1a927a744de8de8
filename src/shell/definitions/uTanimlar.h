#pragma once

#include "shell/definitions/Tanim.h"
#include "ui/Form.h"
#include "ui/Pages.h"

class TanimPage;

/// The firm card and the shop's small lists, a tab for each.
class TfrmTanimlar : public Form {
    Q_OBJECT
public:
    TfrmTanimlar();

    /// Makes it the picker of one kind. `picked` gets the chosen row's ID after the form has closed.
    void offer(const TanimTuru& kind, std::function<void(int id)> picked);

private:
    void addPage(const TanimTuru& kind);
    TanimPage* page() const;
    void showEvent(QShowEvent* event) override;

    void pcTanimChange();
    void barKaydetClick();
    void barKayitSilClick();
    void barYenileClick();
    void barKaydiAlClick();

    Pages* pcTanim = new Pages("pcTanim", 105);
    QAction* barKayitSil;
    QAction* barKaydiAl;
    std::function<void(int id)> VeriAl;
};
