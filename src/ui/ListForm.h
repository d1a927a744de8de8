#pragma once

#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Mode.h"

/// A form that shows rows: usually a tab of the main window. Esc closes it.
class ListForm : public Form {
    Q_OBJECT
public:
    /// Reads the rows of the page in front again, keeping the current row. Runs by itself after the commits that
    /// touch what the list shows.
    virtual void barYenileClick() = 0;

protected:
    ListForm(const QString& name, const QString& caption, Changes shows);

    /// The grid that the "Bul" box searches; null when the page in front has none.
    virtual Grid* activeGrid() const = 0;

    /// "Düzenle" and "Sil" (Del), which open the current row in the edit and the delete view.
    void addOpenCommands(const std::function<void(Mode)>& openCurrent, const QString& deleteCaption = "Sil");
    /// "Yenile" (F5).
    QAction* addRefreshCommand(const QString& name = "barYenile");
    /// The toolbar's "Bul" box. Down and Enter lead from it into the grid.
    void addFindBox();
    /// Applies the box's text to the active grid; call it when another page comes to the front.
    void applyFind();

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QAction* barDuzenle = nullptr;
    QAction* barSil = nullptr;
    QLineEdit* barKayitBul = nullptr;
};
