#pragma once

// Every kind of command that writes a document, with random input.

#include "platform/Database.h"

#include <random>

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + int(engine_() % unsigned(high - low + 1)); }
    bool oneIn(int times) { return between(1, times) == 1; }
    template <typename List>
    auto among(const List& list)
    {
        return list[between(0, int(std::size(list)) - 1)];
    }

private:
    std::mt19937 engine_;
};

/// What a window is about to write, made from what it has loaded.
struct Command {
    /// A save or an edit raises the number in the document's ILGILINOT by one and returns its ID; the others return 0.
    std::function<int(Transaction&)> work;
    /// The one rule of the shop that may refuse it.
    QString rule;
};

struct Action {
    enum View { New, Live, Binned };

    QString name;
    View view;
    /// How often it is drawn.
    int weight;
    std::function<Command(int id)> prepare;
    /// SQL that tells whether it applies to the row "t"; without any, the row's SILINDIID does.
    QString condition;
};

struct DocumentType {
    QString name;
    QString table;
    /// SQL that tells whether the row "t" is of this type.
    QString condition;
    std::vector<Action> actions;
};

/// Adds to seeded books the few owners, items and prices that all the work is done on.
void furnishShop(Transaction& tx);
std::vector<DocumentType> documentTypes(Reader& db, Dice& dice);
