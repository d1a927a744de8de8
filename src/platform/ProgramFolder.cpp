/*
 * Builds the paths under one program folder, which is the executable's until setProgramYolu
 * replaces it, and lists files by mask.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString chosenFolder;
}

QString ProgramYolu()
{
    return (chosenFolder.isEmpty() ? QCoreApplication::applicationDirPath() : chosenFolder) + u'/';
}

QString GridAyarYolu()
{
    return ProgramYolu() + "iniFile/iniGrid/";
}

void setProgramYolu(const QString& folder)
{
    // An empty folder stays empty here and so brings the executable's folder back.
    chosenFolder = QDir::cleanPath(folder);
}

QStringList DosyaListele(const QString& folder, const QString& mask)
{
    const QDir dir(folder);
    QStringList names = dir.entryList({mask}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    // Links to folders are not followed, so a link to a parent cannot make this recursion endless.
    for (const QString& subfolder : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        names += DosyaListele(dir.filePath(subfolder), mask);
    return names;
}
