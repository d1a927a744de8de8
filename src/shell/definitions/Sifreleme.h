#pragma once

#include <QString>

/// Keeps the settings of the price services from standing readable in the database. It hides them from a glance, no
/// more. The stored form is shared by all stations, which must therefore have the same "Key" in section "Cipher" of
/// "settings.ini".
class TSifreleme {
public:
    TSifreleme() = delete;

    /// Only the low byte of a character is kept, so a text with others would not come back as it was.
    static bool canKeep(const QString& text);
    static QString Sifrele(const QString& AMetin);
    /// Empty for whatever cannot be deciphered.
    static QString Coz(const QString& ASifreli);
};
