#pragma once

#include <QStringList>

/// The folder that holds the books, the settings and the layouts, with a trailing "/": the executable's own.
QString ProgramYolu();
/// The folder of the stored grid layouts, with a trailing "/".
QString GridAyarYolu();
/// Moves the program folder away from the executable, for tests and tools.
void setProgramYolu(const QString& folder);

/// The bare names of the files that match `mask`, in any letter case, in `folder` and its subfolders.
QStringList DosyaListele(const QString& folder, const QString& mask);
