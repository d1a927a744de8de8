#pragma once

// The two backups. Both keep the windows painted while they work, and throw Error without leaving a partial file.
// They hold the whole books, so, like the books, only their owner may read them.

#include "platform/Database.h"

/// A full backup by Firebird's nbackup, whose output goes to `onOutput` as it arrives. With the embedded engine the
/// program's own connection must be closed.
void NBackupYedekAl(const ConnectionSettings& database, const QString& backupFile,
                    const std::function<void(const QString&)>& onOutput);

/// Packs the data folder. Books that other stations have open go in as a consistent copy, taken through `server`.
void zipDataFolder(const ConnectionSettings& server, const QString& archive,
                   const std::function<void(double done)>& onProgress);

/// Makes the folder with those missing above it, and lets only the owner into it. False when there is none.
bool makeBackupFolder(const QString& path);
