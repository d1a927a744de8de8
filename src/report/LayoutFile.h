#pragma once

#include "report/LayoutModel.h"

namespace report {

/// A missing file is an empty layout. Throws for one that is damaged or of another format.
Layout loadLayout(const QString& path);
/// Replaces the file in one step, so that it is never half written.
void saveLayout(const Layout& layout, const QString& path);

} // namespace report
