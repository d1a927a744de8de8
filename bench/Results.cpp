/*
 * Gathers samples by measure name and judges the median of each measure against its limit. Figures
 * and yardsticks arrive separately and meet only under the same name, so printing comes after
 * both; a limit with a yardstick but no such sample makes the median throw.
 */
#include "Results.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    // An odd count takes the middle twice, 5 samples giving index 2 and 2; 4 samples give 2 and 1.
    return (samples.at(samples.size() / 2) + samples.at((samples.size() - 1) / 2)) / 2;
}

QString withUnit(double figure, const Limit& limit)
{
    return QString::number(figure, 'f', figure < 100 ? 1 : 0) + u' ' + limit.unit;
}

void printLine(const QString& name, const QString& figure, const QString& limit, const QString& verdict)
{
    std::puts(
        qUtf8Printable(QString("%1 %2  %3 %4").arg(name, -66).arg(figure, 9).arg(limit, -34).arg(verdict).trimmed()));
}

} // namespace

void Results::add(const QString& name, const Limit& limit, Role role, double sample)
{
    auto found = std::ranges::find(measures_, name, &Measure::name);
    if (found == measures_.end())
        found = measures_.insert(found, {name, limit});
    found->samples[role].push_back(sample);
}

bool Results::print() const
{
    printLine("Measure, on the ten-year book", "Figure", "Limit", {});
    bool allWithin = true;
    for (const auto& [name, limit, samples] : measures_) {
        const double figure = median(samples[Figure]);
        const double yardstick = limit.yardstick ? median(samples[Yardstick]) : 0;
        QStringList bounds;
        if (limit.yardstick)
            bounds << QString("%1 x %2 (%3)").arg(limit.factor).arg(withUnit(yardstick, limit), limit.yardstick);
        if (limit.absolute > 0)
            bounds << withUnit(limit.absolute, limit);
        // The looser bound decides: with factor 3 and absolute 100, a yardstick of 20 allows 100
        // and one of 50 allows 150.
        const bool within = figure <= std::max(limit.factor * yardstick, limit.absolute);
        printLine(name, withUnit(figure, limit), bounds.join(" or "), within ? "ok" : "over");
        allWithin &= within;
    }
    return allWithin;
}
