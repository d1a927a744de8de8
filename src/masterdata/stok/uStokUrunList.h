#pragma once

#include "masterdata/stok/StokListForm.h"

class TfrmStokUrunList : public StokListForm {
    Q_OBJECT
public:
    explicit TfrmStokUrunList(UrunFilter filter = UrunFilter::All);

    /// Only the list page is refreshed; the statement follows the chosen group instead.
    void barYenileClick() override;

private:
    void openNew() override;
    void openCurrent(Mode mode) override;
    void choose() override;
    void restrictToPicking() override;
};
