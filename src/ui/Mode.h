#pragma once

/// The views of a record form. The last two are those of the recycle bin.
enum class Mode { New, Edit, Delete, Restore, Erase };
