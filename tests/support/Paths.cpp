/*
 * Locates the source and build folders and reads files, the search path and the open files of a
 * process for the tests.
 */
#include "support/Paths.h"

#include <QFile>

#include <filesystem>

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

ProgramsFirstFrom::ProgramsFirstFrom(const QString& folder) : path_(qgetenv("PATH"))
{
    qputenv("PATH", QFile::encodeName(folder) + ':' + path_);
}

ProgramsFirstFrom::~ProgramsFirstFrom()
{
    qputenv("PATH", path_);
}

std::map<int, QString> openFiles(int pid)
{
    std::map<int, QString> files;
    std::error_code gone;
    // With an error code the walk simply ends when the process does, instead of throwing.
    for (std::filesystem::directory_iterator file("/proc/" + std::to_string(pid) + "/fd", gone), end;
         !gone && file != end; file.increment(gone)) {
        // Kept apart from the other code, so one closed file does not end the walk.
        std::error_code closed;
        files[std::stoi(file->path().filename())] =
            QString::fromStdString(std::filesystem::read_symlink(file->path(), closed).string());
    }
    return files;
}
