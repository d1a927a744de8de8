#pragma once

#include "masterdata/stok/StokPickers.h"
#include "ui/LookupEdit.h"
#include "ui/PagedListForm.h"

/// What the stock list and the product-group list share: a page of active or passive rows, a page with the statement
/// of one of them, and their use as a picker.
class StokListForm : public PagedListForm {
    Q_OBJECT
public:
    /// Shows the list modally, with the cursor in the "Bul" box, where Enter takes the marked row.
    /// `VeriAl` gets that row's ID after the list has closed.
    void showAsPicker(QWidget* owner, std::function<void(int id)> VeriAl);

protected:
    struct Description {
        Label form;
        const char* pages;
        Label newCommand;
        const char* newIcon;

        Label listPage;
        const char* listGrid;
        Query (*listQuery)(int apid, UrunFilter filter);

        Label statementPage;
        const char* statementGrid;
        Query (*statementQuery)(Reader& db, int id);
        /// The editor that shows whose statement it is: `nameField` of a row of `table`.
        Label chosen;
        const char* table;
        const char* nameField;
        Label chooseButton;
        Label chooseCommand;
        QKeySequence chooseShortcut;
    };

    StokListForm(const Description& description, UrunFilter filter);

    virtual void openNew() = 0;
    virtual void openCurrent(Mode mode) = 0;
    /// Lets the user choose another row for the statement.
    virtual void choose() = 0;
    /// Takes away what a picker does not offer.
    virtual void restrictToPicking() = 0;

    bool isPicker() const { return bool(VeriAl_); }
    bool isInFront(const Grid* grid) const { return frontPage().grid == grid; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    const UrunFilter filter_;
    AktifPasifTabs* cxTabControl1 = new AktifPasifTabs("cxTabControl1");
    QWidget* gbAktifPasif = lay::panel(lay::row({cxTabControl1, lay::space}), "gbAktifPasif");
    Grid* grList;
    Grid* grEkstre;
    LookupEdit* txtSecilen;
    QAction* barYeni;
    QAction* barYenile;

private:
    void addListPage(const Description& description);
    void addStatementPage(const Description& description);
    void barKaydiAlClick();

    QAction* barKaydiAl;
    std::function<void(int id)> VeriAl_;
};
