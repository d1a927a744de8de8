#pragma once

// A movement is never changed in place: only the form of the document that wrote it knows what belongs to it.

#include "data/Ledger.h"
#include "ui/Mode.h"
#include "vouchers/Fis.h"

class QWidget;

/// Opens the document that a movement belongs to; nothing for a type that no form owns.
void showOwningForm(QWidget* owner, const Ledger& ledger, int movementId, Mode mode);
/// Opens a voucher, which for a stock opening is the opening form.
void showVoucher(QWidget* owner, int fisId, Mode mode, BinEntry binEntry = {});
