#pragma once

#include "masterdata/stok/StokListForm.h"

class TfrmStokList : public StokListForm {
    Q_OBJECT
public:
    explicit TfrmStokList(UrunFilter filter = UrunFilter::All);

    /// The item that a new opening starts with: the current row, or the one whose statement is shown; else 0.
    int preselectedId() const;

private:
    void openNew() override;
    void openCurrent(Mode mode) override;
    void choose() override;
    void restrictToPicking() override;
    Grid* activeGrid() const override;

    void addMovementsPage();

    Grid* grStokHrkt = new Grid("grStokHrkt");
    Grid* grStokAcilis = new Grid("grStokAcilis");
};
