#pragma once

#include "platform/Database.h"

/// The problems that audit.sql finds in the books; none when they are sound.
QStringList audit(Reader& db);
