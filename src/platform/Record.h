#pragma once

#include "platform/Value.h"

#include <string>
#include <string_view>
#include <vector>

/// Named values in order: one row, the columns of an insert, or the parameters of a statement.
class Record {
public:
    struct Field {
        std::string name;
        Value value;
        bool operator==(const Field&) const = default;
    };

    Record() = default;
    Record(std::initializer_list<Field> fields) : fields_(fields) {}

    bool has(std::string_view name) const { return find(name) != nullptr; }
    const Value* find(std::string_view name) const;
    /// Throws for an unknown name: a misspelt column must not read as 0.
    const Value& operator[](std::string_view name) const;

    Record& set(std::string_view name, Value value);
    /// This record with the fields of `other` added or replaced.
    Record with(const Record& other) const;

    bool isEmpty() const { return fields_.empty(); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }
    bool operator==(const Record&) const = default;

private:
    friend class RowSet;
    std::vector<Field> fields_;
};
