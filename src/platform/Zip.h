#pragma once

#include <QString>

#include <functional>
#include <vector>

struct ZipEntry {
    /// The path within the archive.
    QString name;
    /// The file to pack, or a folder, which gives an entry without content.
    QString source;
};

/// Writes a Deflate-compressed archive, which replaces a file of that name only once it is complete and on the disk.
/// Only its owner may read it.
/// `progress` gets the share that is done, from 0 to 1, and must not throw. Throws Error.
void writeZip(const QString& path, const std::vector<ZipEntry>& entries, std::function<void(double)> progress);

/// Returns when the file's content has reached the disk. Some volumes tell only now that they are full. Throws Error.
void flushToDisk(const QString& path);
