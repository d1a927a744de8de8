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

protected:
    Windows();
    ~Windows();
};
