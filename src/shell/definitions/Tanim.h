#pragma once

#include "data/Changes.h"
#include "platform/Database.h"

/// One text of a definition.
struct TanimAlani {
    enum Flag { None = 0, Memo = 1, UpperCase = 2, Enciphered = 4, Masked = 8, NotShownAgain = 16 };

    const char* editor;
    const char* caption;
    const char* column;
    int maxLength;
    int flags = None;
};

/// One kind of definition, and so one tab of the definitions form.
struct TanimTuru {
    const char* tab;
    const char* tabCaption;
    const char* formCaption;
    const char* table;
    Query (*query)();
    Changes changes;
    /// The first is the name: it is required, and it is what the grid lists.
    std::vector<TanimAlani> fields;
    const char* nameMissing;
    /// None for the firm card, which is a single row and has a logo instead.
    const char* grid = nullptr;
    /// The table and column that refer to such a row, if any.
    const char* usedBy = nullptr;
    const char* usedAs = nullptr;
};

namespace tanimlar {
extern const TanimTuru firma, banka, cariGrup, stokGrup, metin, api;
} // namespace tanimlar

/// `columns` holds the plain texts. Inserts when `id` is 0; returns the row's ID.
int saveTanim(Transaction& tx, const TanimTuru& kind, int id, Record columns);
void requireTanimUnused(Reader& db, const TanimTuru& kind, int id);
void deleteTanim(Transaction& tx, const TanimTuru& kind, int id);
