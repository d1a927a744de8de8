/*
 * Declares a list form around one grid, which activeGrid() makes known to the base class.
 */
#pragma once

#include "ui/ListForm.h"

class TfrmKullaniciList : public ListForm {
    Q_OBJECT
public:
    TfrmKullaniciList();

    void barYenileClick() override;

private:
    Grid* activeGrid() const override { return grKullanicilar; }
    void closeEvent(QCloseEvent* event) override;
    void openCurrent(Mode mode);

    Grid* grKullanicilar = new Grid("grKullanicilar");
};
