#pragma once

#include "data/Ledger.h"
#include "ui/Mode.h"

class QWidget;

/// How a form opens a window that belongs to a folder above its own. The main window implements it.
class Windows {
public:
    /// The main window's, while there is one.
    static Windows& instance();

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
