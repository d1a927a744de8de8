#pragma once

// The columns of the grids that show voucher lines, over the rows of QryFisLines().

#include "ui/Column.h"

namespace formats {
inline const NumberFormat weight{0, 3, true, " gr"};
inline const NumberFormat wholeRate{0, 0, true, " %"};
} // namespace formats

/// A figure with its sum in the footer, where every sum has two decimals.
Column summedFigure(const QString& caption, const char* field, const NumberFormat& format, int width = 70);
/// The columns that say whose line it is, followed by `figures`.
std::vector<Column> lineColumns(const std::vector<Column>& figures);
/// The statement of an item, and the movements of all items.
std::vector<Column> stokLineColumns();
std::vector<Column> stokUrunLineColumns();
std::vector<Column> acilisColumns(const QString& groupCaption);
