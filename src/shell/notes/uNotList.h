#pragma once

#include "ui/ListForm.h"
#include "ui/Pages.h"

class TfrmNotList : public ListForm {
    Q_OBJECT
public:
    TfrmNotList();

    void barYenileClick() override;

private:
    Grid* activeGrid() const override { return grNotlar; }
    void ApplySatinalmaTabFilter();
    void openCurrent(Mode mode);

    AktifPasifTabs* cxTabControl1 = new AktifPasifTabs("cxTabControl1");
    Grid* grNotlar = new Grid("grNotlar");
};
