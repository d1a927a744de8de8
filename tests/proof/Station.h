#pragma once

// What the proofs share: their size, their report and the stations that they start.

#include "support/Paths.h"

#include <QProcess>

#include <csignal>
#include <iostream>

inline int sized(int small, int full)
{
    return qEnvironmentVariableIsSet("ZIRKANO_FULL_SIZE") ? full : small;
}

inline void report(const QString& figures)
{
    std::cout << figures.toStdString() << std::endl;
}

/// The program of station.cpp.
class Station : public QProcess {
public:
    explicit Station(const QStringList& arguments)
    {
        setProcessChannelMode(ForwardedErrorChannel);
        start(buildFolder() + "tests/station", arguments);
    }

    /// Empty when none comes in time.
    QString nextLine(int milliseconds = 120'000)
    {
        while (!canReadLine() && waitForReadyRead(milliseconds)) {
        }
        return canReadLine() ? QString(readLine()).trimmed() : QString();
    }

    void send(int signal) const { ::kill(pid_t(processId()), signal); }
};
