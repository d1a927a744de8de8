#include "operations/OwningForm.h"
#include "shell/uMain.h"

void TfrmMain::openMovement(QWidget* owner, const Ledger& ledger, int movementId, Mode mode)
{
    showOwningForm(owner, ledger, movementId, mode);
}

void TfrmMain::openVoucher(QWidget* owner, int fisId, Mode mode)
{
    showVoucher(owner, fisId, mode);
}
