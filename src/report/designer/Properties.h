#pragma once

#include "report/ReportData.h"
#include "report/designer/Design.h"

class QWidget;

namespace report {

/// The properties of the selected items or, when there are none, those of the selected band and of the page.
QWidget* propertyPanel(Design& design, const Data& data);

} // namespace report
