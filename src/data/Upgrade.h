#pragma once

#include "platform/Database.h"

#include <QStringList>

/// The version of the books' layout that this program writes. The books keep theirs in TBLSURUM; books without that
/// table are of version 0.
int layoutVersion();

/// The USER_SESSION variable in which every attachment of this program names the layout version it writes. The
/// program's tables refuse a change of their rows from an attachment that names an older version or none.
inline constexpr const char* layoutVariable = "ZIRKANO_SURUM";

/// How far a piece of work has come: parts done, of how many.
using Progress = std::function<void(int done, int of)>;

/// What the upgrade needs from the rooms above this one, and what it tells them.
struct Upgrader {
    /// Puts every live voucher's header right, telling `progress` how far it has come, and returns one line for each
    /// voucher that only a person can put right.
    std::function<QStringList(Transaction& tx, const Progress& progress)> settleVouchers;
    /// Told before every step and once at the end: steps done, of how many. Never told for books that are up to date.
    Progress progress;
    /// Told again and again during every step that goes through many rows, the settling of the vouchers among them,
    /// so that a bar can move within them: the parts of the current step done, of how many.
    Progress withinStep;
};

/// Whether the books are of this program's layout, so that opening them needs no upgrade.
bool isUpToDate(Reader& db);

/// Brings books that an older version of the program wrote up to this one's layout, one numbered step at a time.
/// Each step's changes commit together with the move to its number, except for the changes of the tables, which commit
/// first and are harmless to make again; so an opening that is killed or fails at any statement is finished by the
/// next one. Stations upgrade one after another: a step begins by checking, under the lock of every write, that no
/// other station has done it.
/// Throws a Refusal for books of a newer version, for a user who may not change the tables of older books, while an
/// older program is attached to them, and when another station's upgrade holds them for longer than a write waits.
/// Returns what was left for a person to decide, when this call has finished the step that finds it.
QStringList upgradeBooks(Connection& db, const Upgrader& upgrader);

/// The texts of the notes in which the upgrade keeps what was left to decide.
inline constexpr const char* upgradeNoteTitle = "SÜRÜM YÜKSELTME";
