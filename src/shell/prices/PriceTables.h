#pragma once

// How fetched prices get into the books.

#include "platform/Database.h"

#include <span>

struct ApiFiyat {
    QString symbol;
    Value name;
    Decimal alis;
    Decimal satis;
};

/// Which product group a service's price belongs to.
struct ApiEsleme {
    const char* symbol;
    const char* name;
    const char* urunGrupAdi;
};

void replacePrices(Transaction& tx, const std::vector<ApiFiyat>& prices);
/// Gives the stored prices to the product groups; symbols and group names are compared exactly.
void applyBySymbol(Transaction& tx, std::span<const ApiEsleme> map);
/// Stores `prices` in place of the last ones and `map` with them, and gives them to the product groups: a price matches
/// by its symbol or its name, and a group in any letter case.
void replaceAndApplyByMap(Transaction& tx, const std::vector<ApiFiyat>& prices, std::span<const ApiEsleme> map);
/// Sets the prices of all product groups to 0.
void clearPrices(Transaction& tx);
