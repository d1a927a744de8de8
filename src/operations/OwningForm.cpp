#include "operations/OwningForm.h"

void showOwningForm(QWidget*, const Ledger&, int, Mode) {}

void showVoucher(QWidget*, int, Mode) {}
