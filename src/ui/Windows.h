#pragma once

#include "data/Ledger.h"
#include "ui/Mode.h"

class QWidget;

/// The lists of the definitions form that a record form can pick from.
enum class Definition { Banka, CariGrup, StokGrup };

/// How a form opens a window that belongs to a folder above its own. The main window implements it.
class Windows {
public:
    /// The main window's, while there is one.
    static Windows& instance();

    /// Shows one list of the definitions form modally. `VeriAl` gets the chosen row's ID after it has closed.
    virtual void pickDefinition(QWidget* owner, Definition kind, std::function<void(int id)> VeriAl) = 0;

    /// Runs an item of the main menu by its name, so that a form opened from a list is prepared as from the menu.
    virtual void runMenuItem(const QString& name) = 0;
    /// Opens the form of the document that a statement line belongs to; nothing for a type that no form owns.
    virtual void openMovement(QWidget* owner, const Ledger& ledger, int movementId, Mode mode) = 0;
    /// Opens a voucher in its form, which for a stock opening is the opening form.
    virtual void openVoucher(QWidget* owner, int fisId, Mode mode) = 0;

protected:
    Windows();
    ~Windows();
};
