/*
 * Draws the next running code by counting up the trailing digits of the code in the newest
 * matching row.
 */
#include "data/RunningCodes.h"

namespace {

Query QryKodVer(const CodeSeries& series)
{
    // Newest means highest ID, not highest code; codes with another two-letter prefix are passed
    // over.
    return {QString("SELECT FIRST 1 %1 FROM %2 WHERE %1 STARTING WITH '%3' ORDER BY ID DESC")
                .arg(series.column, series.table, QString(series.firstCode).left(2))};
}

} // namespace

QString CodeSeries::after(QString lastCode) const
{
    qsizetype at = lastCode.size() - 1;
    for (; at >= 0 && lastCode[at] == u'9'; --at)
        lastCode[at] = u'0';
    if (at >= 0 && lastCode[at] >= u'0' && lastCode[at] < u'9') {
        lastCode[at] = QChar(lastCode[at].unicode() + 1);
        return lastCode;
    }
    // CR999999 is CR000000 by now and becomes CR1000000; an empty text becomes firstCode.
    const bool endedInDigits = at < lastCode.size() - 1;
    return lastCode.insert(at + 1, endedInDigits ? "1" : firstCode);
}

QString CodeSeries::operator()(Transaction& tx) const
{
    return after(tx.scalar(QryKodVer(*this)).toString());
}
