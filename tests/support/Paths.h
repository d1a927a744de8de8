#pragma once

#include <QByteArray>
#include <QString>

#include <map>

/// With a trailing "/".
QString sourceFolder();
QString buildFolder();

/// Empty when the file cannot be read.
QByteArray contentOf(const QString& path);

/// Puts `folder` first on PATH while it lives, so that the programs in it stand in for the system's.
class ProgramsFirstFrom {
public:
    explicit ProgramsFirstFrom(const QString& folder);
    ~ProgramsFirstFrom();
    ProgramsFirstFrom(const ProgramsFirstFrom&) = delete;
    ProgramsFirstFrom& operator=(const ProgramsFirstFrom&) = delete;

private:
    QByteArray path_;
};

/// The files that process `pid` holds open, by number, each as the file it names (empty for one closed meanwhile);
/// none once the process has ended.
std::map<int, QString> openFiles(int pid);
