#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>

namespace {

/// The files of the claim, without their extensions. They lie in a folder that only this OS user may enter, so that no
/// other account can hold the claim or answer in its place.
QString claimPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Empty when the system's folder for it is missing or open to others.
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/zirkano";
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // ZIRKANO_INSTANCE lets the tests run the program beside a copy that is in use. It may be a path.
    const QByteArray instance = qgetenv("ZIRKANO_INSTANCE");
    return folder + "/Diverududu" +
           (instance.isEmpty() ? QString()
                               : '-' + QCryptographicHash::hash(instance, QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace

SingleInstance::SingleInstance()
{
    const QString path = claimPath();
    name_ = path + ".socket";
    // The lock ends with its process, however that ends: the descriptor is never closed before.
    const int lock = ::open(QFile::encodeName(path + ".lock"), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0)
        return;
    // What is left of a copy that was killed.
    QLocalServer::removeServer(name_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name_);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        delete server_.nextPendingConnection();
        emit woken();
    });
}

void SingleInstance::wakeFirst() const
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    socket.waitForConnected(1000);
}
