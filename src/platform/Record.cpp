/*
 * Keeps the fields in a vector in the order they were added and finds a name by an exact,
 * case-sensitive scan from the front.
 */
#include "platform/Record.h"

#include "platform/Error.h"

const Value* Record::find(std::string_view name) const
{
    for (const Field& field : fields_) {
        if (field.name == name)
            return &field.value;
    }
    return nullptr;
}

const Value& Record::operator[](std::string_view name) const
{
    if (const Value* value = find(name))
        return *value;
    throw Error("Alan bulunamadı: " + QString::fromUtf8(name.data(), name.size()));
}

Record& Record::set(std::string_view name, Value value)
{
    // A known name keeps its position and only its value changes, so the column order survives
    // repeated sets.
    for (Field& field : fields_) {
        if (field.name == name) {
            field.value = std::move(value);
            return *this;
        }
    }
    fields_.push_back({std::string(name), std::move(value)});
    return *this;
}

Record Record::with(const Record& other) const
{
    // Works on a copy; on a clash the value from `other` wins.
    Record merged = *this;
    for (const Field& field : other)
        merged.set(field.name, field.value);
    return merged;
}
