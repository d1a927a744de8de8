#pragma once

#include "report/FilledBand.h"

namespace report {

struct PlacedBand {
    const FilledBand* band;
    std::shared_ptr<const Scope> scope;
    double height = 0;
    /// From the upper margin.
    double top = 0;
};
using Page = std::vector<PlacedBand>;

/// Runs through the rows and spreads the bands over pages of this height; there is always at least one.
std::vector<Page> buildPages(const std::vector<FilledBand>& bands, const Data& data, double pageHeight);

} // namespace report
