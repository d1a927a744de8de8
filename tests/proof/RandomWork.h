#pragma once

#include "proof/Documents.h"

#include <map>

/// A seeded sequence of commands of every kind, on books that furnishShop() has prepared.
class RandomWork {
public:
    /// One command on its way into the books.
    struct Attempt {
        /// Such as "Kasa Virman: restore (stale)".
        QString kind;
        QString table;
        /// 0 for a new document.
        int id;
        bool stale;
        std::function<int(Transaction&)> work;
    };

    RandomWork(Connection& db, unsigned seed);

    /// Runs the next command; for one from a stale window, first the command that overtakes it. Throws when a stale
    /// command succeeds, or another fails for any reason but its rule.
    void step();
    /// Takes every document out of the books, by the commands that a user has.
    void deleteEverything();

    /// Writes an attempt, and lets what it throws pass.
    std::function<void(const Attempt&)> write;
    /// Other stations are at work, so any window may turn out to be stale.
    bool shared = false;

    /// For every kind, how often it has succeeded; for a stale one, how often it has been turned away.
    std::map<QString, int> tally;
    int commands = 0;
    int refused = 0;
    int overtaken = 0;

private:
    struct Card {
        const DocumentType* type;
        const Action* action;
        bool stale = false;

        QString kind() const { return type->name + ": " + action->name + (stale ? " (stale)" : ""); }
        Query documents(int lowestId, int highestId) const;
    };

    Card draw();
    int chooseDocument(const Card& card);
    void play(const Card& card);
    bool run(const Card& card, int id, const Command& command);

    Connection& db_;
    Dice dice_;
    std::vector<DocumentType> types_;
    /// Drawing from a deck brings every kind up soon.
    std::vector<Card> deck_;
    int cardsLeft_ = 0;
};

/// Changes whenever a row of the books is inserted, updated or deleted.
QString fingerprint(Reader& db);
