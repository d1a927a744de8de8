#include "platform/Zip.h"

#include "platform/Error.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <zip.h>

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Progress = std::function<void(double)>;

/// Somebody waits for the archive, and the higher levels take many times as long for a few per cent.
constexpr int compressionLevel = 3;

Archive create(const QString& path)
{
    int code = 0;
    if (zip_t* archive = zip_open(QFile::encodeName(path), ZIP_CREATE | ZIP_TRUNCATE, &code))
        return {archive, zip_discard};
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const auto release = qScopeGuard([&] { zip_error_fini(&error); });
    throw Error(path + ": " + zip_error_strerror(&error));
}

bool add(zip_t* archive, const ZipEntry& entry)
{
    const QByteArray name = entry.name.toUtf8();
    if (QFileInfo(entry.source).isDir())
        return zip_dir_add(archive, name, ZIP_FL_ENC_UTF_8) >= 0;
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(entry.source), 0, 0);
    const zip_int64_t index = source ? zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0)
        zip_source_free(source);
    return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, compressionLevel) == 0;
}

} // namespace

void writeZip(const QString& path, const std::vector<ZipEntry>& entries, Progress progress)
{
    const QString draft = path + ".part";
    const auto removeDraft = qScopeGuard([&] { QFile::remove(draft); });

    Archive archive = create(draft);
    for (const ZipEntry& entry : entries) {
        if (!add(archive.get(), entry))
            throw Error(entry.source + ": " + zip_strerror(archive.get()));
    }
    constexpr double progressStep = 0.002;
    zip_register_progress_callback_with_state(
        archive.get(), progressStep, [](zip_t*, double done, void* state) { (*static_cast<Progress*>(state))(done); },
        nullptr, &progress);
    // Only this reads the files; when it succeeds it also frees the archive.
    if (zip_close(archive.get()) != 0)
        throw Error(path + ": " + zip_strerror(archive.get()));
    archive.release();

    // It holds what its files hold. A drive that keeps no permissions, such as a memory stick, still takes it.
    QFile::setPermissions(draft, QFile::ReadOwner | QFile::WriteOwner);
    flushToDisk(draft);
    if (std::rename(QFile::encodeName(draft), QFile::encodeName(path)) != 0)
        throw Error(path + ": " + qt_error_string(errno));
}

void flushToDisk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(path + ": " + file.errorString());
    if (fsync(file.handle()) != 0)
        throw Error(path + ": " + qt_error_string(errno));
}
