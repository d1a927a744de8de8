#pragma once

#include <QString>

#include <stdexcept>

/// A failure whose text is fit to be shown to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
};
