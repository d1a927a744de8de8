#pragma once

#include <QLabel>

/// The firm's logo with its add and remove buttons. Whatever it is given becomes a PNG of 24 × 24 pixels.
class LogoEdit : public QWidget {
    Q_OBJECT
public:
    LogoEdit();

    /// Empty without a logo.
    QByteArray png() const;
    /// Data that is no picture leaves it empty.
    void setData(const QByteArray& data) { setPicture(QImage::fromData(data)); }

private:
    void btnFimgEkleClick();
    void loadFile(const QString& path);
    void setPicture(const QImage& picture);

    QLabel* txtAmplem = new QLabel;
    QImage logo_;
};
