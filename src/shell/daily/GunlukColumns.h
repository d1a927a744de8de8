#pragma once

// The columns of the daily report's grids.

#include "ui/Column.h"

namespace gunluk {
std::vector<Column> fisHrktColumns();
std::vector<Column> fisTopColumns(const QString& gramsCaption, const QString& directionCaption);
std::vector<Column> cariHrktColumns();
std::vector<Column> kasaHrktColumns();
std::vector<Column> bnkHspHrktColumns();
} // namespace gunluk
