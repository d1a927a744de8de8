/*
 * Sets a band's height without cutting off its items, and moves those at or below the old lower
 * edge along with it.
 */
#include "report/LayoutModel.h"

#include <algorithm>

namespace report {

void Band::resize(double wanted)
{
    // Keeps a copy of the old height, because `height` changes before the second loop asks.
    const auto isLowerEdge = [edge = height](const Item& item) { return item.box.top() >= edge; };
    height = std::clamp(wanted, 1.0, longestLength);
    for (const Item& item : items) {
        if (!isLowerEdge(item))
            height = std::max(height, item.box.bottom());
    }
    for (Item& item : items) {
        if (isLowerEdge(item))
            item.box.moveTop(height);
    }
}

} // namespace report
