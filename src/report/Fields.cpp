/*
 * Turns the bracketed fields in an item's text into values for one place of a report. Content
 * parses the text once into lines of pieces and checks its datasets and fields against the data,
 * so mistakes in a layout surface at construction. Later calls evaluate the pieces: a term finds
 * the scope of its dataset, reads a row or sums several, and formatted() makes text of the value.
 * Condition wraps a Content with a single field. The terms keep pointers to the datasets, so these
 * must outlive both.
 */
#include "report/Fields.h"

#include "platform/Error.h"

#include <QRegularExpression>

namespace report {
namespace {

// Looks from the innermost scope outwards; null means that no scope speaks of the dataset.
const Scope* scopeOf(const RowSet* dataset, const Scope* scope)
{
    while (scope && scope->dataset != dataset)
        scope = scope->outer.get();
    return scope;
}

Decimal amountOf(const Value& value)
{
    return value.isNumeric() ? value.toDecimal() : Decimal();
}

// The rows of a scope are positions in the dataset; without a scope the whole dataset is added up.
Decimal sum(const RowSet& dataset, int column, const Scope* scope)
{
    Decimal total;
    const int count = scope ? int(scope->rows->size()) : dataset.size();
    for (int index = 0; index < count; ++index)
        total += amountOf(dataset.value(scope ? (*scope->rows)[index] : index, column));
    return total;
}

bool isBlank(const Value& value)
{
    return value.isNumeric() ? value == 0 : value.toString().trimmed().isEmpty();
}

} // namespace

// In the order of Piece::Kind.
const QStringList systemFields{"[Sayfa]", "[ToplamSayfa]", "[Tarih]", "[Saat]"};

QString fieldText(const QString& dataset, const QString& field)
{
    return QString("[%1.%2]").arg(dataset, field);
}

QString sumText(const QString& dataset, const QString& field)
{
    return QString("[TOPLAM(%1.%2)]").arg(dataset, field);
}

const RowSet& findDataset(const Data& data, const QString& dataset)
{
    const auto found = data.datasets.find(dataset);
    if (found == data.datasets.end())
        throw Error(QString("Rapor tasarımında bilinmeyen veri kümesi: \"%1\"").arg(dataset));
    return *found->second;
}

int findField(const Data& data, const QString& dataset, const QString& field)
{
    const RowSet& rows = findDataset(data, dataset);
    const int column = rows.findColumn(field.toUpper().toStdString());
    // Rows that were gathered in memory have no columns until the first one arrives.
    if (column < 0 && !(rows.isEmpty() && rows.columns().empty()))
        throw Error("Rapor tasarımında bilinmeyen alan: " + fieldText(dataset, field));
    // For an empty dataset without columns this is -1; Term::value() gives a plain field an empty
    // value there before it would use the column.
    return column;
}

Content::Content(const Item& item, const Data& data) : hidesEmpty_(item.hidesEmpty)
{
    // The first character decides: "#,##0.00" is a number pattern, "dd.MM.yyyy" a date pattern.
    if (item.format.startsWith(u',') || item.format.startsWith(u'#') || item.format.startsWith(u'0'))
        numberFormat_ = NumberFormat::fromPattern(item.format);
    else
        dateFormat_ = item.format;

    // A text supplied under the item's name replaces the layout's own. It becomes a single piece
    // of words, so brackets in it stay as they are and hidesEmpty_ never drops it.
    if (const auto given = data.texts.find(item.name); given != data.texts.end()) {
        lines_ = {{{Piece::Kind::Words, given->second}}};
        return;
    }
    for (const QString& line : item.text.split(u'\n'))
        lines_.push_back(parse(line, data));
}

Content::Piece Content::parseField(const QString& bracketed, const Data& data)
{
    // "[Tarih]" is at index 2, which is Kind::Date.
    if (const qsizetype systemField = systemFields.indexOf(bracketed); systemField >= 0)
        return {Piece::Kind(systemField)};

    // Each match must start where the last one ended, the first at "[" and the others at a sign.
    // "[A.X - TOPLAM(B.Y)]" gives A.X, then B.Y as a subtracted sum. Both branches number the
    // dataset 3 and the field 4.
    static const QRegularExpression term(R"(\G([[+-]) *(?|(TOPLAM)\((\w+)\.(\w+)\)|()(\w+)\.(\w+)) *)");
    Piece piece{Piece::Kind::Terms};
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : term.globalMatch(bracketed)) {
        const QString dataset = match.captured(3);
        piece.terms.push_back({&findDataset(data, dataset), findField(data, dataset, match.captured(4)),
                               match.capturedLength(2) > 0, match.captured(1) == "-"});
        done = match.capturedEnd();
    }
    // Only the closing bracket may remain: "[A.X*2]" stops before "*2]" and is refused.
    if (bracketed.sliced(done) != "]")
        throw Error("Rapor tasarımında bilinmeyen alan: " + bracketed);
    return piece;
}

Content::Line Content::parse(const QString& text, const Data& data)
{
    static const QRegularExpression field(R"(\[[^][]*\])");
    Line line;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : field.globalMatch(text)) {
        // Words go in even if empty, so a line alternates between words and fields, and a line
        // with fields has its first one at index 1. value() and text() rely on this.
        line.push_back({Piece::Kind::Words, text.sliced(done, match.capturedStart() - done)});
        line.push_back(parseField(match.captured(), data));
        done = match.capturedEnd();
    }
    line.push_back({Piece::Kind::Words, text.sliced(done)});
    return line;
}

Value Content::Term::value(const Scope* scope) const
{
    scope = scopeOf(dataset, scope);
    if (isSum)
        return sum(*dataset, column, scope);
    return dataset->isEmpty() ? Value() : dataset->value(scope ? scope->current : 0, column);
}

Value Content::Piece::value(const Place& place) const
{
    switch (kind) {
    case Kind::Page:
        return QString::number(place.page);
    case Kind::PageCount:
        return QString::number(place.pageCount);
    case Kind::Date:
        return place.printedAt.date();
    case Kind::Time:
        return place.printedAt.toString(formats::time);
    case Kind::Words:
        return words;
    case Kind::Terms:
        break;
    }
    // A lone term keeps its type and its precision, which dates and pictures need.
    if (terms.size() == 1)
        return terms.front().value(place.scope);
    // The terms are rounded as they are printed, so that the figures on the paper add up.
    Decimal total;
    for (const Term& term : terms) {
        const Decimal amount = amountOf(term.value(place.scope)).rounded();
        total += term.isSubtracted ? -amount : amount;
    }
    return total;
}

QString Content::formatted(const Value& value) const
{
    if (value.isNumeric() && numberFormat_)
        return (*numberFormat_)(value.toDecimal());
    if (!dateFormat_.isEmpty()) {
        if (value.type() == Value::Type::Time)
            return value.toTime().toString(dateFormat_);
        if (value.type() == Value::Type::Date || value.type() == Value::Type::DateTime)
            return QLocale(QLocale::Turkish).toString(value.toDateTime(), dateFormat_);
    }
    return value.type() == Value::Type::Bytes ? QString() : value.toString();
}

QString Content::text(const Place& place) const
{
    QStringList lines;
    for (const Line& line : lines_) {
        QString text;
        // A line of words alone stays; one with fields stays if at least one of them is not blank.
        // With hidesEmpty_, "Tel: [A.X]" vanishes for an empty X.
        bool filled = line.size() == 1;
        for (const Piece& piece : line) {
            const Value value = piece.value(place);
            filled = filled || (piece.kind != Piece::Kind::Words && !isBlank(value));
            text += formatted(value);
        }
        if (filled || !hidesEmpty_)
            lines << text;
    }
    return lines.join(u'\n');
}

Value Content::value(const Place& place) const
{
    // Splitting an empty text still yields one line, so front() exists.
    const Line& line = lines_.front();
    return line.size() > 1 ? line[1].value(place) : Value();
}

Condition::Condition(const QString& field, const Data& data)
{
    if (field.isEmpty())
        return;
    static const QRegularExpression oneField(QRegularExpression::anchoredPattern(R"(\w+\.\w+)"));
    if (!oneField.match(field).hasMatch())
        throw Error("Rapor tasarımında geçersiz koşul: " + field);
    field_.emplace(Item{.text = u'[' + field + u']'}, data);
}

bool Condition::holds(const Place& place) const
{
    return !field_ || !isBlank(field_->value(place));
}

} // namespace report
