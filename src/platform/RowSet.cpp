/*
 * Holds a table as one 64-bit cell and one type per field, row after row, in two parallel arrays.
 * The type decides what the cell means: the value itself, an index into the blobs, or the packed
 * place of a text in the shared blocks. Setters encode a Value and end in store(); value() decodes
 * it again by the same type. Texts and blobs are only ever appended, so overwriting a cell or
 * removing a row leaves the old content in memory until the set goes.
 */
#include "platform/RowSet.h"

#include "platform/Error.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// A text cell packs its block, its start and its length.
constexpr int placeBits = 22;
// 22 bits hold a start or a length up to 4,194,303; the block number takes the bits above the
// lower 44.
constexpr std::int64_t placeMask = (1 << placeBits) - 1;
constexpr qsizetype blockLength = 1 << 18;

constexpr std::int64_t msecsPerDay = 86'400'000;

} // namespace

RowSet RowSet::of(const std::vector<Record>& records)
{
    RowSet rows;
    // The first record fixes the columns, so a later record with any other name makes append()
    // throw.
    for (const Record& record : records)
        rows.append(record);
    return rows;
}

int RowSet::findColumn(std::string_view name) const
{
    // Scans the names on each call, so a loop over many rows does better to look the index up
    // once.
    const auto found = std::ranges::find(columns_, name);
    return found == columns_.end() ? -1 : int(found - columns_.begin());
}

int RowSet::column(std::string_view name) const
{
    const int index = findColumn(name);
    if (index < 0)
        throw Error("Alan bulunamadı: " + QString::fromUtf8(name.data(), name.size()));
    return index;
}

Value RowSet::value(int row, int column) const
{
    const std::int64_t cell = cells_[at(row, column)];
    switch (type(row, column)) {
    case Value::Type::Null:
        break;
    case Value::Type::Integer:
        return cell;
    case Value::Type::Number:
        return Decimal::fromUnits(cell);
    case Value::Type::Text:
        return text(row, column).toString();
    case Value::Type::Date:
        return QDate::fromJulianDay(cell);
    case Value::Type::Time:
        return QTime::fromMSecsSinceStartOfDay(int(cell));
    case Value::Type::DateTime:
        // Undoes setMoment(): the quotient is the Julian day, the remainder the milliseconds since
        // midnight.
        return QDateTime(QDate::fromJulianDay(cell / msecsPerDay),
                         QTime::fromMSecsSinceStartOfDay(int(cell % msecsPerDay)), Qt::UTC);
    case Value::Type::Bytes:
        return blobs_[cell];
    }
    return {};
}

Record RowSet::record(int row) const
{
    Record record;
    record.fields_.reserve(columns_.size());
    // Fills the fields directly rather than through Record::set(), which would scan for the name
    // each time and merge columns of the same name.
    for (int column = 0; column < int(columns_.size()); ++column)
        record.fields_.push_back({columns_[column], value(row, column)});
    return record;
}

std::vector<Record> RowSet::records() const
{
    std::vector<Record> all;
    all.reserve(size_);
    for (int row = 0; row < size_; ++row)
        all.push_back(record(row));
    return all;
}

QStringView RowSet::text(int row, int column) const
{
    if (type(row, column) != Value::Type::Text)
        return {};
    const std::int64_t cell = cells_[at(row, column)];
    // Shifting by 44 gives the block, by 22 and masking the start, masking alone the length. The
    // view points into the block, and a later append may move the last block's characters.
    return QStringView(textBlocks_[cell >> 2 * placeBits]).sliced((cell >> placeBits) & placeMask, cell & placeMask);
}

std::int64_t RowSet::ordinal(int row, int column) const
{
    const std::int64_t cell = cells_[at(row, column)];
    // Whole numbers are scaled to decimal units, so that 2 and 2.5 order correctly within one
    // column. A null's cell is 0 and orders like the number 0.
    return type(row, column) == Value::Type::Integer ? Decimal::fromWhole(cell).units() : cell;
}

int RowSet::appendRow()
{
    // The new elements are zero, and zero is Type::Null, so the row starts out as nulls.
    cells_.resize(cells_.size() + columns_.size());
    types_.resize(types_.size() + columns_.size());
    return size_++;
}

void RowSet::append(const Record& record)
{
    if (columns_.empty()) {
        for (const Record::Field& field : record)
            columns_.push_back(field.name);
    }
    set(appendRow(), record);
}

void RowSet::remove(int row)
{
    // Later rows move up by one, which makes row indexes held elsewhere stale.
    cells_.erase(cells_.begin() + at(row, 0), cells_.begin() + at(row + 1, 0));
    types_.erase(types_.begin() + at(row, 0), types_.begin() + at(row + 1, 0));
    --size_;
}

void RowSet::set(int row, const Record& record)
{
    // Columns that the record does not name keep their cells; a name unknown to the set throws.
    for (const Record::Field& field : record)
        set(row, column(field.name), field.value);
}

void RowSet::set(int row, int column, const Value& value)
{
    switch (value.type()) {
    case Value::Type::Null:
    case Value::Type::Integer:
        return store(row, column, value.type(), value.toInt64());
    case Value::Type::Number:
        return store(row, column, value.type(), value.toDecimal().units());
    case Value::Type::Text: {
        const QString text = value.toString();
        // The reference is to the last block, and storeText() measures up to that block's end, so
        // nothing may be appended between the two.
        QString& block = blockFor(text.size());
        block += text;
        return storeText(row, column, block.size() - text.size());
    }
    case Value::Type::Date:
        return store(row, column, value.type(), value.toDate().toJulianDay());
    case Value::Type::Time:
        return store(row, column, value.type(), value.toTime().msecsSinceStartOfDay());
    case Value::Type::DateTime:
        return setMoment(row, column, value.toDate(), value.toTime());
    case Value::Type::Bytes:
        blobs_.push_back(value.toBytes());
        return store(row, column, value.type(), std::int64_t(blobs_.size()) - 1);
    }
}

void RowSet::setUtf8(int row, int column, QByteArrayView text)
{
    // UTF-8 never decodes to more UTF-16 units than it has bytes, so the byte count is an upper
    // bound: "ş" takes two bytes and one unit. The text is decoded in place at the block's end,
    // and the surplus is then cut off, because storeText() takes the length from the block's size.
    QString& block = blockFor(text.size());
    const qsizetype start = block.size();
    block.resize(start + text.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* end = decoder.appendToBuffer(block.data() + start, text);
    block.resize(end - block.constData());
    storeText(row, column, start);
}

void RowSet::setMoment(int row, int column, QDate date, QTime time)
{
    // Day 2,460,000 at 01:00 becomes 212,544,003,600,000, so cells order by time.
    store(row, column, Value::Type::DateTime, date.toJulianDay() * msecsPerDay + time.msecsSinceStartOfDay());
}

void RowSet::store(int row, int column, Value::Type type, std::int64_t cell)
{
    types_[at(row, column)] = type;
    cells_[at(row, column)] = cell;
}

QString& RowSet::blockFor(qsizetype length)
{
    // A longer text would spill over the 22 bits of its length into those of its start.
    if (length > placeMask)
        throw Error("Metin çok uzun.");
    if (textBlocks_.empty())
        return textBlocks_.emplace_back();
    // With 262,000 characters in the block, a text of 200 would pass 262,144 and opens a new one.
    // A text longer than a block gets one to itself, and the next text starts another, so starts
    // stay far below the 22-bit limit.
    if (textBlocks_.back().size() + length > blockLength)
        textBlocks_.emplace_back().reserve(blockLength);
    return textBlocks_.back();
}

/// The text runs from `start` to the end of the last block.
void RowSet::storeText(int row, int column, qsizetype start)
{
    const std::int64_t block = std::int64_t(textBlocks_.size()) - 1;
    const std::int64_t length = textBlocks_.back().size() - start;
    store(row, column, Value::Type::Text, block << 2 * placeBits | start << placeBits | length);
}
