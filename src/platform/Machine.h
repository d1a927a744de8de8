#pragma once

// What the program asks of the computer that it runs on.

#include <QStringList>

#include <functional>
#include <vector>

class QProcess;

/// The IPv4 address under which the other stations reach this one; empty when it has none.
QString YerelIpAdresi();

struct Drive {
    QString caption;
    QString path;
};

/// Where this user can keep files: the home folder first, then the mounted volumes.
std::vector<Drive> writableDrives();

/// Every program that this one starts goes through one of the two below. A started program gets none of this one's
/// files but its standard input, output and error, whatever the database engine opened and whenever: a calculator or
/// a browser that held the books or the engine's lock files would keep the engine out of them, this program's own next
/// attachment included, for as long as it runs.

/// Prepares `process`, before its start, to pass on nothing more; `inChild` runs in the started process before the
/// program replaces it, where only async-signal-safe calls may be made.
void passNoFiles(QProcess& process, std::function<void()> inChild = {});

/// Starts `program`, found on PATH, with `arguments`, to run on by itself even after this one has ended; whether it
/// started.
bool startDetached(const QString& program, const QStringList& arguments = {});

/// Starts the desktop's calculator, if it has one.
void startCalculator();
