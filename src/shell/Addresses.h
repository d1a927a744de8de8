#pragma once

#include <QString>

/// A web address of section "Addresses" in "settings.ini"; empty when it is not set. The keys are "Support", "Video",
/// "Harem", "GoldPage" and "CurrencyPage".
QString configuredAddress(const QString& key);
/// Opens it in the desktop's browser; an empty one opens nothing.
void openConfiguredAddress(const QString& key);
