#pragma once

#include "platform/Decimal.h"

#include <QByteArray>
#include <QDateTime>

#include <concepts>
#include <variant>

/// One cell of a row or one parameter of a statement. A null reads as 0, as an empty text or as an invalid date.
class Value {
public:
    enum class Type : std::uint8_t { Null, Integer, Number, Text, Date, Time, DateTime, Bytes };

    Value() = default;
    template <typename T>
    Value(T number) requires std::integral<T> || std::is_enum_v<T> : data_(static_cast<std::int64_t>(number))
    {
    }
    Value(double) = delete;
    Value(Decimal number) : data_(number) {}
    Value(const char* text) : data_(QString::fromUtf8(text)) {}
    Value(QString text) : data_(std::move(text)) {}
    Value(QByteArray bytes) : data_(std::move(bytes)) {}
    /// An invalid date or time is null.
    Value(QDate date);
    Value(QTime time);
    Value(const QDateTime& moment);

    /// A reference that is stored as null, rather than as 0, when there is none.
    static Value orNull(int id) { return id == 0 ? Value() : Value(id); }

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumeric() const { return type() == Type::Integer || type() == Type::Number; }

    std::int64_t toInt64() const;
    int toInt() const { return static_cast<int>(toInt64()); }
    bool toBool() const { return toInt64() != 0; }
    template <typename Enum>
    Enum as() const
    {
        return static_cast<Enum>(toInt());
    }
    Decimal toDecimal() const;
    /// Numbers and dates come in their plain Turkish form.
    QString toString() const;
    QDate toDate() const;
    QTime toTime() const;
    QDateTime toDateTime() const;
    QByteArray toBytes() const;

    /// Numbers compare by amount, whether whole or not.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, std::int64_t, Decimal, QString, QDate, QTime, QDateTime, QByteArray> data_;
};
