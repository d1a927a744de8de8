#pragma once

#include "platform/Record.h"

#include <deque>

/// Rows in memory, packed tightly enough for half a million of them: nine bytes a cell, texts in common blocks.
class RowSet {
public:
    RowSet() = default;
    explicit RowSet(std::vector<std::string> columns) : columns_(std::move(columns)) {}
    /// The columns are those of the first record.
    static RowSet of(const std::vector<Record>& records);

    const std::vector<std::string>& columns() const { return columns_; }
    /// -1 when there is no such column.
    int findColumn(std::string_view name) const;
    /// Throws when there is no such column.
    int column(std::string_view name) const;
    int size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }

    Value value(int row, int column) const;
    Value value(int row, std::string_view name) const { return value(row, column(name)); }
    Record record(int row) const;
    std::vector<Record> records() const;

    Value::Type type(int row, int column) const { return types_[at(row, column)]; }
    /// A text cell without a copy, empty for other cells; valid until the rows change.
    QStringView text(int row, int column) const;
    /// A number that orders the cells of a column that holds no text.
    std::int64_t ordinal(int row, int column) const;

    /// Appends a row of nulls and returns its index.
    int appendRow();
    /// A set without columns takes those of `record`; columns that the record lacks stay null.
    void append(const Record& record);
    void remove(int row);
    void set(int row, const Record& record);
    void set(int row, int column, const Value& value);
    void setUtf8(int row, int column, QByteArrayView text);
    void setMoment(int row, int column, QDate date, QTime time);

    bool operator==(const RowSet& other) const { return records() == other.records(); }

private:
    std::size_t at(int row, int column) const { return std::size_t(row) * columns_.size() + column; }
    void store(int row, int column, Value::Type type, std::int64_t cell);
    QString& blockFor(qsizetype length);
    void storeText(int row, int column, qsizetype start);

    std::vector<std::string> columns_;
    int size_ = 0;
    std::deque<std::int64_t> cells_;
    std::vector<Value::Type> types_;
    std::vector<QString> textBlocks_;
    std::vector<QByteArray> blobs_;
};
