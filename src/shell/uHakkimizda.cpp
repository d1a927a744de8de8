/*
 * Builds a fixed form of two rows, each a picture beside a text. The gem in the first row is
 * painted from a table of polygons when the form is made, at the form's own pixel ratio, while the
 * second row takes its icon from the theme. Everything is set up in the constructor.
 */
#include "shell/uHakkimizda.h"

#include "ui/Theme.h"

#include <QPainter>

namespace {

QPixmap gem(qreal pixelRatio)
{
    const struct {
        QPolygon facet;
        const char* colour;
    } facets[] = {
        {{{-150, -30}, {-90, -110}, {-55, -30}}, "#d9b457"}, {{{-90, -110}, {0, -110}, {-55, -30}}, "#ecd594"},
        {{{0, -110}, {55, -30}, {-55, -30}}, "#e2c272"},     {{{0, -110}, {90, -110}, {55, -30}}, "#ecd594"},
        {{{90, -110}, {150, -30}, {55, -30}}, "#cfa53f"},    {{{-150, -30}, {-55, -30}, {0, 140}}, "#c99b31"},
        {{{-55, -30}, {55, -30}, {0, 140}}, "#d9b457"},      {{{55, -30}, {150, -30}, {0, 140}}, "#b8861b"},
    };
    QPixmap picture(QSize(96, 80) * pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The facets span x -150 to 150 and y -110 to 140, so this window leaves a margin for the pen.
    // Its 312 by 260 has the 6:5 shape of the 96 by 80 picture, which keeps the gem unstretched.
    painter.setWindow(-156, -115, 312, 260);
    painter.setPen(QPen(Qt::white, 3));
    for (const auto& [facet, colour] : facets) {
        painter.setBrush(QColor(colour));
        painter.drawPolygon(facet);
    }
    painter.end();
    // At a ratio of 2 the 192 by 160 pixels count as 96 by 80 from here on.
    picture.setDevicePixelRatio(pixelRatio);
    return picture;
}

QLayout* illustrated(const QPixmap& picture, const QString& text)
{
    auto* image = new QLabel;
    image->setPixmap(picture);
    image->setAlignment(Qt::AlignCenter);
    image->setFixedWidth(130);
    return lay::row({image, lay::grow(new QLabel(text))});
}

} // namespace

TfrmHakkimizda::TfrmHakkimizda() : Form("frmHakkimizda", "Hakkımızda")
{
    setContent(lay::column({
        illustrated(gem(devicePixelRatio()),
                    "<div style='font-size:26pt; letter-spacing:6px; color:#142a66'>ZIRKANO</div>"
                    "<div style='color:#5b6474'>KUYUMCULUK YÖNETİM SİSTEMİ</div>"),
        illustrated(theme::tile("help-about", theme::navy).pixmap(32),
                    "Kuyumcunun cari, stok, kasa ve banka hesaplarını\ngramıyla, adediyle ve kuruşuyla tutar.\n\n"
                    "Qt ve Firebird ile geliştirilmiştir."),
    }));
    setClosesOnEscape();
    resize(500, 250);
}
