#pragma once

// The fields in square brackets, and the rows that they stand for at one place of a report.

#include "platform/Format.h"
#include "report/LayoutModel.h"
#include "report/ReportData.h"

namespace report {

/// The rows of one dataset that a band speaks of. A dataset that no scope names stands at its first row.
struct Scope {
    const RowSet* dataset;
    int current;
    /// What a sum adds up.
    std::shared_ptr<const std::vector<int>> rows;
    std::shared_ptr<const Scope> outer;
};

struct Place {
    const Scope* scope = nullptr;
    int page = 1;
    int pageCount = 1;
    QDateTime printedAt;
};

/// These two throw an Error that names what the layout asks for in vain.
const RowSet& findDataset(const Data& data, const QString& dataset);
int findField(const Data& data, const QString& dataset, const QString& field);

/// An item's text, taken apart once and filled in for every row.
class Content {
public:
    Content(const Item& item, const Data& data);

    QString text(const Place& place) const;
    /// The first field as it is stored.
    Value value(const Place& place) const;

private:
    /// A field or its sum.
    struct Term {
        const RowSet* dataset;
        int column;
        bool isSum;
        bool isSubtracted;

        Value value(const Scope* scope) const;
    };
    struct Piece {
        enum class Kind { Page, PageCount, Date, Time, Terms, Words };
        Kind kind;
        QString words;
        std::vector<Term> terms;

        Value value(const Place& place) const;
    };
    using Line = std::vector<Piece>;

    static Piece parseField(const QString& bracketed, const Data& data);
    static Line parse(const QString& text, const Data& data);
    QString formatted(const Value& value) const;

    std::vector<Line> lines_;
    std::optional<NumberFormat> numberFormat_;
    QString dateFormat_;
    bool hidesEmpty_;
};

/// What a band or an item prints on: a field that is neither empty nor zero.
class Condition {
public:
    /// Without a field it always holds.
    Condition(const QString& field, const Data& data);

    bool holds(const Place& place) const;

private:
    std::optional<Content> field_;
};

/// The fields that need no dataset: page number, page count, date and time.
extern const QStringList systemFields;
QString fieldText(const QString& dataset, const QString& field);
QString sumText(const QString& dataset, const QString& field);

} // namespace report
