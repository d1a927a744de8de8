#pragma once

#include <QColor>
#include <QIcon>

namespace theme {

inline const QColor navy{0x14, 0x2a, 0x66};
inline const QColor gold{0xb8, 0x86, 0x1b};
inline const QColor line{0xd5, 0xda, 0xe3};
inline const QColor band{0xec, 0xef, 0xf5};
inline const QColor muted{0x8a, 0x93, 0xa3};

/// The flat, light look, the font, the icons and the Turkish texts of Qt's own buttons and dialogs.
void apply();

/// An icon of the Breeze theme.
QIcon icon(const QString& name);
/// The same glyph in white on a coloured tile, for the large buttons of the main toolbar.
QIcon tile(const QString& name, const QColor& colour);

} // namespace theme
