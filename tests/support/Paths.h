#pragma once

#include <QByteArray>
#include <QString>

/// With a trailing "/".
QString sourceFolder();
QString buildFolder();

/// Empty when the file cannot be read.
QByteArray contentOf(const QString& path);
