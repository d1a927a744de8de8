/*
 * Turns display patterns into NumberFormat values, and decimals into text with dots between
 * thousands and a comma before the fraction.
 */
#include "platform/Format.h"

NumberFormat NumberFormat::fromPattern(QStringView pattern)
{
    if (const qsizetype negativePart = pattern.indexOf(u';'); negativePart >= 0)
        pattern = pattern.first(negativePart);

    NumberFormat format{0, 0, false};
    bool fraction = false;
    qsizetype at = 0;
    // From ",0.0# kg" this gives grouping, one to two decimals and the suffix " kg"; digits before
    // the point are skipped.
    for (; at < pattern.size() && QStringView(u"#0,.").contains(pattern[at]); ++at) {
        if (pattern[at] == u',') {
            format.grouped = true;
        } else if (pattern[at] == u'.') {
            fraction = true;
        } else if (fraction && format.maxDecimals < Decimal::decimals) {
            ++format.maxDecimals;
            if (pattern[at] == u'0')
                format.minDecimals = format.maxDecimals;
        }
    }
    format.suffix = pattern.sliced(at).toString();
    return format;
}

QString NumberFormat::operator()(Decimal value) const
{
    // Rounding comes first, so a small negative that becomes zero gets no minus sign below.
    value = value.rounded(maxDecimals);
    const std::int64_t units = value.abs().units();

    QString text = QString::number(units / Decimal::scale);
    for (qsizetype at = text.size() - 3; grouped && at > 0; at -= 3)
        text.insert(at, u'.');

    // The padding restores the fraction's leading zeros, which the remainder as a number lacks.
    QString fraction = QString::number(units % Decimal::scale).rightJustified(Decimal::decimals, u'0');
    while (fraction.size() > minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u',' + fraction;

    if (value < 0)
        text.prepend(u'-');
    return text + suffix;
}
