#include "platform/Machine.h"

#include <QDir>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QProcess>
#include <QStorageInfo>

QString YerelIpAdresi()
{
    const auto reachable = [](const QHostAddress& address) {
        return address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback();
    };
    const QList<QHostAddress> resolved = QHostInfo::fromName(QHostInfo::localHostName()).addresses();
    if (const auto last = std::find_if(resolved.rbegin(), resolved.rend(), reachable); last != resolved.rend())
        return last->toString();
    // Most installations resolve their own name to a loopback address, which is of no use to a terminal.
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    const auto first = std::ranges::find_if(own, reachable);
    return first == own.end() ? QString() : first->toString();
}

std::vector<Drive> writableDrives()
{
    std::vector<Drive> drives;
    const auto offer = [&](const QString& caption, const QString& path) {
        if (QFileInfo(path).isDir() && std::ranges::count(drives, path, &Drive::path) == 0)
            drives.push_back({caption, path});
    };
    offer("Ev Klasörü", QDir::homePath());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const bool inMemory = volume.fileSystemType().endsWith("tmpfs");
        if (!inMemory && !volume.isReadOnly() && QFileInfo(volume.rootPath()).isWritable())
            offer(volume.displayName(), volume.rootPath());
    }
    return drives;
}

void startCalculator()
{
    QStringList programs{"gnome-calculator", "mate-calc", "galculator", "kcalc", "qalculate-gtk", "xcalc"};
    if (qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains("KDE"))
        programs.prepend("kcalc");
    for (const QString& program : programs) {
        if (QProcess::startDetached(program, {}))
            return;
    }
}
