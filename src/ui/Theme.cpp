/*
 * Gives the application its look and language in apply(), and supplies icons to the windows. The
 * look is built in layers: Fusion as adjusted by FlatStyle, the colours of lightPalette(), and the
 * style sheet over both. icon() depends on the icon theme that apply() selects, while tile() reads
 * the SVG file itself and paints it. Both apply() and tile() need a QApplication to exist.
 */
#include "ui/Theme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QSvgRenderer>
#include <QTranslator>

namespace theme {
namespace {

// Serves both as a theme search path and as the start of the file path in tile(), so the two take
// their glyphs from the same place.
const QString iconFolder = "/usr/share/icons";

// Names in brackets, such as invalid or total, are dynamic properties that a widget sets; Qt does
// not restyle a widget by itself when one changes later. Between selectors of equal weight the
// later one wins, so an invalid field keeps its red border under focus. The prominent rule names
// :focus:!read-only as well, because the plain form would lose its background to the heavier focus
// rule above it.
constexpr const char* styleSheet = R"(
QToolBar { background: white; border: none; border-bottom: 1px solid #d5dae3; padding: 3px; spacing: 2px; }
QToolBar::separator { background: #d5dae3; width: 1px; margin: 5px 4px; }
QToolBar > QToolButton { border: none; border-radius: 4px; padding: 4px 5px; }
QToolBar > QToolButton[popupMode="1"], QToolBar > QToolButton[popupMode="2"] { padding-right: 14px; }
/* The overflow button is given the width of its arrow alone; any padding leaves the arrow no room. */
QToolBar > QToolButton#qt_toolbar_ext_button { padding: 0; }
QToolBar > QToolButton:hover { background: #e6ebf7; }
QToolBar > QToolButton:pressed { background: #d3dcf2; }
QMenuBar { background: white; }
QMenuBar::item { padding: 5px 10px; }
QMenuBar::item:selected { background: #e6ebf7; }
QStatusBar { background: white; border-top: 1px solid #d5dae3; }
QStatusBar::item { border: none; }
QLineEdit { background: white; border: 1px solid #c2c9d6; border-radius: 3px; padding: 3px 4px; }
QLineEdit:read-only, QLineEdit:disabled { background: #eff1f6; }
QLineEdit:focus { border-color: #2f55b8; }
QLineEdit:focus:!read-only { background: #fffdf2; }
QLineEdit[picks="true"]:enabled { background: white; }
QLineEdit[invalid="true"] { border-color: #c62828; color: #c62828; }
QTableView QLineEdit { border-radius: 0; padding: 0 2px; }
QHeaderView QLineEdit { border-color: #e1e5ec; }
QLineEdit[prominent="true"], QLineEdit[prominent="true"]:focus:!read-only { background: #ffffe1; font-weight: bold; }
QLineEdit[total="true"] { background: #142a66; color: white; border: none; font-size: 14pt; font-weight: bold; }
QPlainTextEdit { background: white; border: 1px solid #c2c9d6; border-radius: 3px; }
QPlainTextEdit:focus { border-color: #2f55b8; }
QPlainTextEdit:disabled { background: #eff1f6; }
QPushButton { background: white; border: 1px solid #c2c9d6; border-radius: 3px; padding: 4px 12px; }
QPushButton:hover { background: #e6ebf7; }
QPushButton:focus { border-color: #2f55b8; background: #e6ebf7; }
QPushButton:disabled { color: #8a93a3; background: #eff1f6; }
QPushButton[primary="true"]:enabled { background: #142a66; border-color: #142a66; color: white; font-weight: bold; }
QPushButton[primary="true"]:focus, QPushButton[primary="true"]:hover { background: #2f55b8; }
QMessageBox QPushButton { min-width: 60px; }
QGroupBox { border: 1px solid #d5dae3; border-radius: 4px; margin-top: 10px; padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: #142a66; }
QTabWidget::pane { border: none; border-top: 1px solid #d5dae3; }
QTabBar::tab { background: transparent; border-bottom: 2px solid transparent; padding: 5px 10px; }
QTabBar::tab:hover { background: #e6ebf7; }
QTabBar::tab:selected { background: white; color: #142a66; font-weight: bold; border-bottom-color: #b8861b; }
QTabBar::tab:disabled:!selected { color: #8a93a3; }
QTableView { border: 1px solid #d5dae3; gridline-color: #e6e9ef; }
QTableView:focus { border-color: #7f98d8; }
QLabel[heading="true"] { color: #142a66; font-size: 13pt; font-weight: bold; }
QLabel[caution="true"] { color: #8a5a00; font-weight: bold; }
)";

class FlatStyle : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        // Zero turns each of these off: a combo box drops its list below itself, dialog buttons
        // carry no icons, disabled text has no etched shadow, and a single click does not activate
        // a row. Other hints keep Fusion's answer.
        if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_EtchDisabledText ||
            hint == SH_ItemView_ActivateItemOnSingleClick)
            return false;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

QPalette lightPalette()
{
    const QColor text(0x1d, 0x23, 0x30);
    // This constructor takes the button and window colours and derives the other roles from them;
    // the calls below replace those that should differ.
    QPalette palette(Qt::white, QColor(0xf6, 0xf7, 0xfa));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf8, 0xf9, 0xfc));
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x55, 0xb8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, muted);
    // Without a colour group, setColor() writes the active, inactive and disabled colours alike.
    // The disabled ones below therefore have to come after this loop, or it would overwrite them.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, text);
    // The delete views are disabled as a whole, and must stay easy to read.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x4b, 0x54, 0x63));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6b, 0x74, 0x83));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, muted);
    return palette;
}

} // namespace

void apply()
{
    // Affects QLocale objects that are default-constructed from here on, whatever the system's own
    // locale is.
    QLocale::setDefault(QLocale(QLocale::Turkish));
    // Installing a translator does not pass on its ownership, so qApp is its parent and keeps it
    // alive. When the file is not found, Qt's own texts stay untranslated and start-up goes on.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_tr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // The folder is appended, so the paths that Qt already has stay in use.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << iconFolder);
    QIcon::setThemeName("breeze");
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(QFont("Noto Sans", 10));
    QApplication::setWindowIcon(tile("draw-star", gold));
    qApp->setStyleSheet(styleSheet);
}

QIcon icon(const QString& name)
{
    return QIcon::fromTheme(name);
}

QIcon tile(const QString& name, const QColor& colour)
{
    // The glyph is drawn on a pixmap of its own first, because turning it white must not touch the
    // tile behind it. A name without an SVG file gives a plain coloured tile.
    constexpr int side = 64;
    constexpr int glyphSide = 52;
    QPixmap glyph(glyphSide, glyphSide);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    // The theme never enlarges a glyph, and its large versions of some are filled pictures.
    QSvgRenderer(iconFolder + "/breeze/actions/22/" + name + ".svg").render(&painter);
    // SourceIn keeps the transparency of what is already drawn and replaces its colour, so the
    // fill whitens the glyph's strokes and leaves the gaps between them clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(glyph.rect(), Qt::white);
    // A painter can work on one device at a time, so it ends here before it begins on the tile.
    painter.end();

    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(picture.rect(), 12, 12);
    // The margin is (64 - 52) / 2 = 6 pixels on each side.
    painter.drawPixmap((side - glyphSide) / 2, (side - glyphSide) / 2, glyph);
    painter.end();
    return picture;
}

} // namespace theme
