#pragma once

#include "platform/Decimal.h"

#include <QDateTime>

/// How a number is shown. The separators are always Turkish, whatever the machine's locale.
struct NumberFormat {
    int minDecimals = 0;
    int maxDecimals = Decimal::decimals;
    bool grouped = true;
    QString suffix;

    /// Reads a pattern such as ",0.00 ₺;-,0.00 ₺" or "#,##0.###".
    static NumberFormat fromPattern(QStringView pattern);
    /// Rounds half away from zero to `maxDecimals`.
    QString operator()(Decimal value) const;
};

namespace formats {
inline const NumberFormat plain{0, 4, false};
inline const NumberFormat whole{0, 0};
inline const NumberFormat amount{2, 2};
inline const NumberFormat money{2, 2, true, " ₺"};
inline const NumberFormat unitPrice{0, 4, true, " ₺"};
inline const NumberFormat quantity{0, 3};
inline const NumberFormat grams{2, 2, true, " gr"};
inline const NumberFormat pieces{0, 0, true, " ad"};
inline const NumberFormat rate{2, 2, true, " %"};

inline const QString date = "dd.MM.yyyy";
inline const QString time = "HH:mm";
inline const QString dateTime = "dd.MM.yyyy HH:mm:ss";
} // namespace formats
