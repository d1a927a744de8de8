/*
 * Builds the column descriptions that a grid is set up with. The functions of col fill in a Column
 * for each kind of data, and the refining methods return an altered copy, so calls can be chained
 * and one column can be the base of several others. Nothing is drawn or added up here; the flags,
 * formats and functions are only recorded.
 */
#include "ui/Column.h"

namespace {

// T is deduced from the member and from the value, and the two must agree. That is why
// showingSumOf() turns its const char* into a std::string before passing it.
template <typename T>
Column changed(Column column, T Column::*member, T value)
{
    column.*member = std::move(value);
    return column;
}

QString phoneText(const Value& value)
{
    const QString text = value.toString();
    const bool bareDigits = text.size() == 10 && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
    // Text of another length, or with a space or sign in it, is shown as stored: 05321234567 has
    // eleven digits and stays whole.
    return bareDigits ? u'(' + text.left(3) + u')' + text.mid(3, 3) + u'-' + text.mid(6) : text;
}

} // namespace

Column Column::hidden() const
{
    return changed(*this, &Column::isHidden, true);
}

Column Column::summed(std::optional<NumberFormat> shownAs) const
{
    // The format is written even when none is given, so a later call without one clears the format
    // set by an earlier call.
    return changed(changed(*this, &Column::isSummed, true), &Column::footerFormat, std::move(shownAs));
}

Column Column::averaged(std::optional<NumberFormat> shownAs) const
{
    // Goes through summed(), so an averaged column has isSummed set as well.
    return changed(summed(std::move(shownAs)), &Column::isAveraged, true);
}

Column Column::showingSumOf(const char* field) const
{
    return changed(*this, &Column::footerSumOf, std::string(field));
}

Column Column::editable(int maxLength) const
{
    return changed(changed(*this, &Column::isEditable, true), &Column::maxTypedLength, maxLength);
}

Column Column::wide(int pixels) const
{
    return changed(*this, &Column::width, pixels);
}

Column Column::shownAs(std::function<QString(const Value&)> text) const
{
    // Replaces a function given earlier: used on a phone() column, it drops the grouping of the
    // digits.
    return changed(*this, &Column::show, std::move(text));
}

namespace col {

Column text(const QString& caption, const char* field, int width)
{
    return {.caption = caption, .field = field, .width = width, .stretches = true};
}

Column brief(const QString& caption, const char* field, int width)
{
    return {.caption = caption, .field = field, .width = width};
}

Column mark(const QString& caption, const char* field)
{
    return {.caption = caption, .field = field, .width = 40, .isCentered = true};
}

Column date(const QString& caption, const char* field)
{
    return brief(caption, field, 86);
}

Column moment(const QString& caption, const char* field)
{
    return brief(caption, field, 140);
}

Column phone(const QString& caption, const char* field)
{
    return brief(caption, field, 116).shownAs(phoneText);
}

Column number(const QString& caption, const char* field, const NumberFormat& format, int width)
{
    return {.caption = caption, .field = field, .kind = Column::Kind::Number, .width = width, .format = format};
}

Column amount(const QString& caption, const char* field)
{
    return number(caption, field, formats::amount, 110);
}

Column money(const QString& caption, const char* field)
{
    return number(caption, field, formats::money, 120);
}

Column quantity(const QString& caption, const char* field)
{
    return number(caption, field, formats::quantity, 80);
}

Column check(const QString& caption, const char* field)
{
    return {.caption = caption, .field = field, .kind = Column::Kind::Check, .width = 44, .isCentered = true};
}

Column lookup(const QString& caption, const char* field, Query source, const char* sourceField, int width)
{
    return {.caption = caption,
            .field = field,
            .kind = Column::Kind::Lookup,
            .width = width,
            .stretches = true,
            .source = std::move(source),
            .sourceField = sourceField};
}

Column button(const QString& caption, const char* name, const QString& icon, const QString& hint,
              std::function<void()> onClick)
{
    return {.caption = caption,
            .field = name,
            .kind = Column::Kind::Button,
            .width = 30,
            .isCentered = true,
            .icon = icon,
            .hint = hint,
            .onClick = std::move(onClick)};
}

} // namespace col
