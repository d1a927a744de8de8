#pragma once

#include "masterdata/SecForm.h"

/// The picker of active accounts.
class TfrmCariSec : public SecForm {
    Q_OBJECT
public:
    TfrmCariSec();
};

/// Shows the picker and returns at once. `VeriAl` gets the account with the columns of QryCariList. It runs after the
/// picker has closed, so it may set the focus.
void pickCari(QWidget* owner, std::function<void(const Record&)> VeriAl);
