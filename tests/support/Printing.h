/*
 * GoogleTest picks these overloads by the type of the value when it describes a failed check, so
 * they must be visible wherever such values are compared.
 */
#pragma once

// Lets GoogleTest print the program's values.

#include "platform/Format.h"
#include "platform/Record.h"

#include <gmock/gmock.h>

// The quotes make empty texts and blanks at the ends visible.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(Decimal amount, std::ostream* out)
{
    *out << formats::plain(amount).toStdString();
}

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.isNull() ? "null" : value.toString().toStdString());
}

inline void PrintTo(QDate date, std::ostream* out)
{
    PrintTo(Value(date), out);
}

inline void PrintTo(const Record::Field& field, std::ostream* out)
{
    *out << field.name << '=' << testing::PrintToString(field.value);
}
