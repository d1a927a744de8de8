#pragma once

#include "platform/Record.h"

#include <functional>

class QWidget;

/// Which product groups, or the items of which, a picker offers.
enum class UrunFilter { All, OnlyDoviz, NotDoviz };

/// Shows the stock list as a picker of active items and returns at once. `VeriAl` gets the item with the columns of
/// QryStokLkp2. It runs after the picker has closed, so it may set the focus; what it throws is shown.
void pickStok(QWidget* owner, UrunFilter filter, std::function<void(const Record&)> VeriAl);
/// The same with the product-group list; `VeriAl` gets the row of TBLSTOKURUN.
void pickStokUrun(QWidget* owner, UrunFilter filter, std::function<void(const Record&)> VeriAl);
