#include "platform/Machine.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Runs between fork and exec. The engine opens files without close-on-exec, and clears the flag on some of those it
/// opened with it, at an attachment or later; only marking them here, in the child, is free of races with it. They are
/// marked rather than closed, so that a pipe through which the parent learns whether the exec failed still works.
void closeOnExecAllButStandardFiles() noexcept
{
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // Kernels before 5.11 know no such flag.
    rlimit limit{};
    const int highest = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                            ? int(std::min<rlim_t>(limit.rlim_cur, 1 << 20))
                            : 1 << 16;
    for (int file = 3; file < highest; ++file)
        fcntl(file, F_SETFD, FD_CLOEXEC);
}

/// What the program to start needs, made before the fork: afterwards only async-signal-safe calls may be made.
struct CommandLine {
    CommandLine(const QString& path, const QStringList& arguments) : words{QFile::encodeName(path)}
    {
        for (const QString& argument : arguments)
            words.push_back(argument.toLocal8Bit());
        for (QByteArray& word : words)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
    }

    std::vector<QByteArray> words;
    std::vector<char*> pointers;
};

/// Writes all of `size` bytes, or as many as a pipe to a parent that has gone takes.
void writeAll(int file, const void* data, size_t size) noexcept
{
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(file, at, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        at += written;
        size -= size_t(written);
    }
}

} // namespace

void passNoFiles(QProcess& process, std::function<void()> inChild)
{
    process.setChildProcessModifier([inChild = std::move(inChild)] {
        closeOnExecAllButStandardFiles();
        if (inChild)
            inChild();
    });
}

bool startDetached(const QString& program, const QStringList& arguments)
{
    // QProcess::startDetached leaves out a child process modifier, so this starts it as QProcess would, with it.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    CommandLine command(path, arguments);
    // The program's start closes the pipe; a failed exec writes its error number to it first.
    int failure[2];
    if (pipe2(failure, O_CLOEXEC) != 0)
        return false;
    // The program is started by a child that ends at once, so that it belongs to the system and not to this one.
    const pid_t starter = fork();
    if (starter == 0) {
        setsid();
        const pid_t started = fork();
        if (started == 0) {
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            signal(SIGPIPE, SIG_DFL);
            closeOnExecAllButStandardFiles();
            execve(command.pointers[0], command.pointers.data(), environ);
            const int error = errno;
            writeAll(failure[1], &error, sizeof error);
            _exit(127);
        }
        _exit(started > 0 ? 0 : 1);
    }
    close(failure[1]);
    const auto closeReadingEnd = qScopeGuard([&] { close(failure[0]); });
    if (starter < 0)
        return false;
    int status = 0;
    while (waitpid(starter, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    int error = 0;
    ssize_t told = 0;
    do
        told = read(failure[0], &error, sizeof error);
    while (told < 0 && errno == EINTR);
    return told == 0;
}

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
        if (startDetached(program))
            return;
    }
}
