/*
 * Lets the user choose, see and clear a small logo. A chosen file, data from setData() and the
 * remove button all end in setPicture(), which alone changes logo_ and the preview. png() encodes
 * logo_ anew at each call.
 */
#include "shell/definitions/LogoEdit.h"

#include "platform/Error.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/Theme.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImageReader>
#include <QPushButton>

namespace {

constexpr QSize logoSize(24, 24);

QPushButton* iconButton(const QString& name, const QString& icon, const QString& hint)
{
    auto* button = new QPushButton(theme::icon(icon), {});
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

} // namespace

LogoEdit::LogoEdit()
{
    txtAmplem->setObjectName("txtAmplem");
    // The box is 48 × 48 pixels, so the logo sits centred with a margin around it.
    txtAmplem->setFixedSize(2 * logoSize);
    txtAmplem->setAlignment(Qt::AlignCenter);
    txtAmplem->setStyleSheet("QLabel { background: white; border: 1px solid " + theme::line.name() + "; }");
    QPushButton* btnFimgEkle = iconButton("btnFimgEkle", "insert-image", "Amplem Ekle");
    QPushButton* btnFimgSil = iconButton("btnFimgSil", "edit-clear", "Amplemi Sil");
    connect(btnFimgEkle, &QPushButton::clicked, this, &LogoEdit::btnFimgEkleClick);
    connect(btnFimgSil, &QPushButton::clicked, this, [this] { setPicture({}); });
    setLayout(lay::row({txtAmplem, btnFimgEkle, btnFimgSil, lay::space}));
    layout()->setContentsMargins({});
}

QByteArray LogoEdit::png() const
{
    QBuffer buffer;
    // save() opens the closed buffer itself. Without a logo nothing is written and the result is
    // empty.
    if (!logo_.isNull())
        logo_.save(&buffer, "PNG");
    return buffer.data();
}

void LogoEdit::btnFimgEkleClick()
{
    auto* dialog =
        new QFileDialog(this, "Amplem", {}, "Resim Dosyaları (*.png *.jpg *.jpeg *.bmp *.gif *.ico);;Tüm Dosyalar (*)");
    // open() returns at once, so the dialog has to outlive this method and delete itself on
    // closing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // loadFile() can throw, and an exception must not pass from a slot into Qt's event loop.
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& path) { guarded(this, [&] { loadFile(path); }); });
    dialog->open();
}

void LogoEdit::loadFile(const QString& path)
{
    QImageReader reader(path);
    // Goes by the content and not the suffix, so a PNG named .jpg can still be read.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    // Thrown before setPicture(), so the former logo stays.
    if (picture.isNull())
        throw Error("Dosya resim olarak okunamadı: " + path);
    setPicture(picture);
}

void LogoEdit::setPicture(const QImage& picture)
{
    // The proportions are given up to fill the square: 200 × 100 is squeezed to 24 × 24. ARGB32
    // keeps transparency.
    logo_ = picture.isNull() ? QImage()
                             : picture.scaled(logoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_ARGB32);
    txtAmplem->setPixmap(QPixmap::fromImage(logo_));
}
