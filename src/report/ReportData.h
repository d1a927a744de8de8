#pragma once

#include "platform/RowSet.h"

#include <map>
#include <memory>

namespace report {

/// What the program hands to a layout. Copies share the rows.
struct Data {
    std::map<QString, std::shared_ptr<const RowSet>> datasets;
    /// By the name of the item whose content they replace.
    std::map<QString, QString> texts;
};

} // namespace report
