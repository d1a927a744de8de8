/*
 * Reduces both needle and text to lower-case letters without accents, then searches one within the
 * other. The needle is folded once, in the constructor; foundIn() folds each text into a buffer
 * that it reuses, so two threads must not share a matcher.
 */
#include "platform/Text.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace {

std::u16string foldSlowly(QChar letter)
{
    // Lower-casing would turn "I" into "i" and lose that it may also mean "ı". "İ" does not stop
    // here: it decomposes to "I" and a dot, and ends as "i".
    if (letter == u'I')
        return u"I";
    if (letter.isSurrogate())
        return {letter.unicode()};
    std::u16string folded;
    for (const QChar part : QString(letter).normalized(QString::NormalizationForm_KD)) {
        if (part.category() != QChar::Mark_NonSpacing)
            folded += part.toLower().unicode();
    }
    return folded;
}

void fold(QStringView text, std::u16string& folded)
{
    // A search runs over every cell of a list, so the Latin letters are folded once. 0: not a single letter.
    static const auto latin = [] {
        std::array<char16_t, 0x180> table{};
        for (char16_t c = 0; c < table.size(); ++c) {
            // "ĳ" decomposes into two letters, so its entry stays 0 and fold() takes the slow way.
            if (const std::u16string letters = foldSlowly(c); letters.size() == 1)
                table[c] = letters[0];
        }
        return table;
    }();

    folded.clear();
    for (const QChar c : text) {
        if (c.unicode() < latin.size() && latin[c.unicode()])
            folded += latin[c.unicode()];
        else if (c == u'₺')
            folded += c.unicode();
        else
            folded += foldSlowly(c);
    }
}

bool sameLetter(char16_t a, char16_t b)
{
    // "I" equals both "i" and "ı", which do not equal each other, so no folding to a single letter
    // could replace this comparison.
    const auto smallI = [](char16_t c) { return c == u'i' || c == u'ı'; };
    return a == b || (a == u'I' && smallI(b)) || (b == u'I' && smallI(a));
}

} // namespace

QString turkishUpper(const QString& text)
{
    static const QLocale turkish(QLocale::Turkish);
    return turkish.toUpper(text);
}

TextMatcher::TextMatcher(QStringView needle)
{
    fold(needle.trimmed(), needle_);
}

bool TextMatcher::foundIn(QStringView text) const
{
    fold(text, folded_);
    // A needle that is empty or only spaces is found in any text.
    return isEmpty() ||
           std::search(folded_.begin(), folded_.end(), needle_.begin(), needle_.end(), sameLetter) != folded_.end();
}
