#pragma once

#include "platform/Database.h"
#include "platform/Format.h"

/// One column of a Grid. Made with the functions of `col`, and refined by chaining.
struct Column {
    enum class Kind { Text, Number, Check, Lookup, Button };

    QString caption;
    /// The column of the rows; for a button or a blank column, only a name.
    std::string field;
    Kind kind = Kind::Text;
    /// In pixels. Columns that stretch share the room that is left in proportion to it.
    int width = 160;
    bool stretches = false;
    bool isHidden = false;
    bool isSummed = false;
    bool isAveraged = false;
    bool isEditable = false;
    bool isCentered = false;
    NumberFormat format;
    std::optional<NumberFormat> footerFormat;
    /// A hidden summed column whose sum the footer shows under this one.
    std::string footerSumOf;
    int maxTypedLength = 0;
    std::function<QString(const Value&)> show;
    Query source;
    std::string sourceField;
    QString icon;
    QString hint;
    std::function<void()> onClick;

    Column hidden() const;
    /// Adds its sum, or its mean, to the footer; in the column's own format unless another is given.
    Column summed(std::optional<NumberFormat> shownAs = {}) const;
    Column averaged(std::optional<NumberFormat> shownAs = {}) const;
    /// Shows the sum of a hidden summed column in the footer under this one.
    Column showingSumOf(const char* field) const;
    /// For number and look-up columns of rows held in memory.
    Column editable(int maxLength = 0) const;
    Column wide(int pixels) const;
    Column shownAs(std::function<QString(const Value&)> text) const;
};

namespace col {
/// Names and descriptions; takes a share of the spare room.
Column text(const QString& caption, const char* field, int width = 160);
/// Codes, kinds and other short texts.
Column brief(const QString& caption, const char* field, int width = 110);
/// A sign such as "(B)".
Column mark(const QString& caption, const char* field);
Column date(const QString& caption, const char* field);
Column moment(const QString& caption, const char* field);
/// Ten digits as (532)123-4567.
Column phone(const QString& caption, const char* field);
Column number(const QString& caption, const char* field, const NumberFormat& format, int width = 100);
Column amount(const QString& caption, const char* field);
Column money(const QString& caption, const char* field);
Column quantity(const QString& caption, const char* field);
Column check(const QString& caption, const char* field);
/// Shows `sourceField` of the row of `source` whose ID the cell holds. For short lists; join long ones in SQL.
Column lookup(const QString& caption, const char* field, Query source, const char* sourceField, int width = 120);
/// Clicking it, or Space on it, makes its row the current one and runs `onClick`.
Column button(const QString& caption, const char* name, const QString& icon, const QString& hint,
              std::function<void()> onClick);
} // namespace col
