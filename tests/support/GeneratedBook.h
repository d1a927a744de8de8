#pragma once

#include "platform/Database.h"

struct BookSize {
    int accounts;
    int items;
    int vouchers;
    int days;
};
inline constexpr BookSize oneWeek{50, 200, 384, 7};
inline constexpr BookSize tenYears{5'000, 20'000, 200'000, 3'650};

/// Fills freshly seeded books with the work of book.sql. The connection is closed meanwhile.
void generateBook(Connection& db, BookSize size);
