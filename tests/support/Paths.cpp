#include "support/Paths.h"

#include <QFile>

QString sourceFolder()
{
    return SOURCE_DIR "/";
}

QString buildFolder()
{
    return BUILD_DIR "/";
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
