#pragma once

#include "platform/Database.h"

struct BookSize {
    int accounts;
    int items;
    int vouchers;
    int days;
};
inline constexpr BookSize oneWeek{50, 200, 384, 7};
/// Leaves 200,000 vouchers, 500,000 lines and 500,000 account movements outside the recycle bin.
inline constexpr BookSize tenYears{5'000, 20'000, 202'000, 3'650};

/// Fills freshly seeded books with the work of book.sql. The connection is closed meanwhile.
void generateBook(Connection& db, BookSize size);
