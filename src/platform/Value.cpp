/*
 * Converts a variant between the kinds of value a cell can have. type() is the variant's index, so
 * the enumerators and the alternatives must stay in the same order. Numbers convert by way of
 * toDecimal() and dates and times by way of toDateTime(); a kind that does not fit gives 0, an
 * empty text or an invalid date, not an exception.
 */
#include "platform/Value.h"

#include "platform/Format.h"

Value::Value(QDate date)
{
    // Otherwise the variant keeps its first alternative, which is null.
    if (date.isValid())
        data_ = date;
}

Value::Value(QTime time)
{
    if (time.isValid())
        data_ = time;
}

Value::Value(const QDateTime& moment)
{
    // A moment is what the shop's clock showed. Calling it UTC keeps daylight-saving rules away from it.
    if (moment.isValid())
        data_ = QDateTime(moment.date(), moment.time(), Qt::UTC);
}

std::int64_t Value::toInt64() const
{
    if (const auto* whole = std::get_if<std::int64_t>(&data_))
        return *whole;
    // Rounding comes first because the integer division would cut the fraction off: 2.7 gives 3,
    // not 2.
    return toDecimal().rounded(0).units() / Decimal::scale;
}

Decimal Value::toDecimal() const
{
    switch (type()) {
    case Type::Integer:
        return Decimal::fromWhole(std::get<std::int64_t>(data_));
    case Type::Number:
        return std::get<Decimal>(data_);
    case Type::Text:
        // Text that is no number counts as 0.
        return Decimal::parse(std::get<QString>(data_)).value_or(0);
    default:
        return 0;
    }
}

QString Value::toString() const
{
    switch (type()) {
    case Type::Integer:
        return QString::number(toInt64());
    case Type::Number:
        return formats::plain(toDecimal());
    case Type::Text:
        return std::get<QString>(data_);
    case Type::Date:
        return toDate().toString(formats::date);
    case Type::Time:
        return toTime().toString(formats::time);
    case Type::DateTime:
        return toDateTime().toString(formats::dateTime);
    default:
        return {};
    }
}

QDate Value::toDate() const
{
    const auto* date = std::get_if<QDate>(&data_);
    return date ? *date : toDateTime().date();
}

QTime Value::toTime() const
{
    const auto* time = std::get_if<QTime>(&data_);
    // A plain date gives midnight, since toDateTime() adds 00:00.
    return time ? *time : toDateTime().time();
}

QDateTime Value::toDateTime() const
{
    if (const auto* date = std::get_if<QDate>(&data_))
        return {*date, QTime(0, 0), Qt::UTC};
    const auto* moment = std::get_if<QDateTime>(&data_);
    return moment ? *moment : QDateTime();
}

QByteArray Value::toBytes() const
{
    const auto* bytes = std::get_if<QByteArray>(&data_);
    return bytes ? *bytes : toString().toUtf8();
}

bool Value::operator==(const Value& other) const
{
    // The whole number 2 equals the decimal 2.00, but not the text "2". Two nulls are equal,
    // unlike in SQL.
    if (type() != other.type() && isNumeric() && other.isNumeric())
        return toDecimal() == other.toDecimal();
    return data_ == other.data_;
}
