/*
 * Turns text into base64 lines under a repeating XOR key, and back. Both directions use
 * xorWithKey(), as a second XOR with the same key undoes the first, so text written under one key
 * cannot be read under another. Only the low byte of a character is kept; canKeep() tells
 * beforehand whether that loses anything.
 */
#include "shell/definitions/Sifreleme.h"

#include "platform/Error.h"
#include "platform/IniFile.h"

#include <QRegularExpression>

namespace {

constexpr const char* defaultKey = "Tz4%Nq8&Wb2^Lx6!Rm9@Vh3*Fk7#Gd5$Q";
// 57 bytes make 76 base64 characters, without padding inside the text.
constexpr qsizetype bytesPerLine = 57;

QByteArray xorWithKey(QByteArray bytes)
{
    QString key = IniFile::settings().read("Cipher", "Key");
    if (key.isEmpty())
        key = defaultKey;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ key[i % key.size()].cell());
    return bytes;
}

} // namespace

bool TSifreleme::canKeep(const QString& text)
{
    // "ü" (U+00FC) passes, "ş" (U+015F) does not.
    return std::ranges::all_of(text, [](QChar c) { return c.row() == 0; });
}

QString TSifreleme::Sifrele(const QString& AMetin)
{
    QByteArray lowBytes;
    for (const QChar c : AMetin)
        lowBytes += char(c.cell());
    const QByteArray bytes = xorWithKey(lowBytes);

    QByteArray lines;
    for (qsizetype start = 0; start < bytes.size(); start += bytesPerLine) {
        const QByteArray line = bytes.mid(start, bytesPerLine);
        lines += line.toBase64() + (line.size() == bytesPerLine ? "\r\n" : "");
    }
    return QString::fromLatin1(lines);
}

QString TSifreleme::Coz(const QString& ASifreli)
{
    static const QRegularExpression outsideAlphabet("[^A-Za-z0-9+/=]");
    // Drops the line breaks that Sifrele() put in.
    const QByteArray base64 = QString(ASifreli).remove(outsideAlphabet).toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    // An empty result can mean unreadable input or an empty original.
    if (base64.size() % 4 != 0 || !decoded)
        return {};
    try {
        const QByteArray plain = xorWithKey(*decoded);
        return QString::fromLatin1(plain.constData(), plain.size());
    } catch (const Error&) {
        return {};
    }
}
