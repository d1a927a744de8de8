#pragma once

#include "ui/Grid.h"

/// The panel beside a grid of lines or balances that narrows them to one product group. Their sums mean something only
/// within one group, so the box also switches the grid's footer.
class HesapFilter : public QWidget {
    Q_OBJECT
public:
    /// `suffix` ends the names of the box and the button.
    HesapFilter(const QString& suffix, Grid* lines, const QString& gridName = "grStokUrun",
                int gridFeatures = Grid::Sorting);

    void readGroups();
    /// 0 for all groups.
    int urunId() const { return chkHesapFilter->isChecked() ? grStokUrun->currentId() : 0; }

signals:
    /// The box has been checked or unchecked; changed() follows.
    void switched();
    /// The lines are to be listed again.
    void changed();

private:
    QCheckBox* chkHesapFilter;
    Grid* grStokUrun;
};
