#pragma once

#include <QString>

/// Upper case by Turkish rules: "iğne" becomes "İĞNE".
QString turkishUpper(const QString& text);

/// Finds a text regardless of case and accents. "ı" and "i" stay different letters; a capital "I" stands for either.
class TextMatcher {
public:
    explicit TextMatcher(QStringView needle = {});

    bool isEmpty() const { return needle_.empty(); }
    bool foundIn(QStringView text) const;

private:
    std::u16string needle_;
    mutable std::u16string folded_;
};
