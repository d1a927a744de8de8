#pragma once

#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Mode.h"
#include "ui/Pages.h"

/// The main window's right-hand panel: prices, vouchers with a due date, and active notes. It exists only while it is
/// shown, and only the tab in front is read and follows changes.
class SidePanel : public Form {
    Q_OBJECT
public:
    SidePanel();

private:
    void addTab(const QString& name, const QString& caption, QLayout* content, Grid* grid, const Query& query,
                Changes shows);
    QLayout* noteButtons();
    void pcPanelMainChange();
    void editPrices();
    void openNote(Mode mode);

    Pages* pcPanelMain = new Pages("pcPanelMain", 100);
    Grid* grStokUrunFiyat = new Grid("grStokUrunFiyat", Grid::FindPanel | Grid::Navigator);
    Grid* grFisMain = new Grid("grFisMain", Grid::FindPanel | Grid::Navigator);
    Grid* grNotMain = new Grid("grNotMain", Grid::FindPanel | Grid::ColumnChooser);
    /// For each tab, what reads its rows.
    std::vector<Handler> readers_;
};
