/*
 * Declares the list of product groups, which fills in the hooks of StokListForm and adds no state
 * of its own.
 */
#pragma once

#include "masterdata/stok/StokListForm.h"

class TfrmStokUrunList : public StokListForm {
    Q_OBJECT
public:
    explicit TfrmStokUrunList(UrunFilter filter = UrunFilter::All);

private:
    void openNew() override;
    void openCurrent(Mode mode) override;
    void choose() override;
    void restrictToPicking() override;
};
