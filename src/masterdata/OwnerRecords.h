#pragma once

#include "data/Ledger.h"
#include "ui/Mode.h"

class QWidget;

/// Opens the record form of an account, a cash register or a bank account.
void showOwnerRecord(QWidget* owner, const Ledger& ledger, Mode mode, int id = 0);
