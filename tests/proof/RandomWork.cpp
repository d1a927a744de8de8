/*
 * Plays random commands on the books from a shuffled deck. step() draws a card, play() picks a
 * document and prepares the command from what the books then hold, and run() sends it through the
 * replaceable write and counts the outcome. For a stale card, play() first lets a rival command
 * overtake the prepared one, which must then be turned away.
 */
#include "proof/RandomWork.h"

#include "data/Refusal.h"

namespace {

/// Whether the text tells the user that somebody else has got at the document.
bool tellsOfAnotherWindow(const QString& text)
{
    return text.contains("başka bir pencerede ya da bilgisayarda", Qt::CaseInsensitive);
}

/// What a window finds when the document has changed between its list and its loading.
bool tellsOfAnOldList(const QString& text)
{
    const char* signs[] = {"Geri Dönüşüm Kutusu", "satırı bulunamadı", "Hareketi Olan Fiş Silinemez",
                           "karşı hareketi bulunamadı", "stok açılışı değil"};
    return std::ranges::any_of(signs, [&](const char* sign) { return text.contains(sign); });
}

} // namespace

// The cards point into types_, so that list must not change once the deck is built. dice_ is
// declared before types_ and so is ready when documentTypes() takes it.
RandomWork::RandomWork(Connection& db, unsigned seed)
    : write([&db](const Attempt& attempt) { db.write(attempt.work); }), db_(db), dice_(seed),
      types_(documentTypes(db, dice_))
{
    for (const DocumentType& type : types_) {
        for (const Action& action : type.actions) {
            // An action of weight 3 gets three ordinary cards and, unless it makes a new document,
            // one stale card besides.
            deck_.insert(deck_.end(), action.weight, {&type, &action});
            if (action.view != Action::New)
                deck_.push_back({&type, &action, true});
        }
    }
    // Entering every kind at zero lets a caller see the kinds that have not succeeded yet.
    for (const Card& card : deck_)
        tally[card.kind()] = 0;
}

Query RandomWork::Card::documents(int lowestId, int highestId) const
{
    // An action's own condition replaces the SILINDIID test instead of adding to it.
    const QString byView = action->view == Action::Live ? "t.SILINDIID = 0" : "t.SILINDIID = 1";
    return {QString("SELECT t.ID FROM %1 t WHERE t.ID BETWEEN :LOW AND :HIGH AND %2 AND (%3) ORDER BY t.ID DESC")
                .arg(type->table, type->condition, action->condition.isEmpty() ? byView : action->condition),
            {{"LOW", lowestId}, {"HIGH", highestId}}};
}

RandomWork::Card RandomWork::draw()
{
    if (cardsLeft_ == 0)
        cardsLeft_ = int(deck_.size());
    // Drawn cards gather at the end. With 10 cards, the first draw swaps one of 0 to 9 into slot
    // 9, the next one of 0 to 8 into slot 8, so each card comes once before the deck starts over.
    --cardsLeft_;
    std::swap(deck_[dice_.between(0, cardsLeft_)], deck_[cardsLeft_]);
    return deck_[cardsLeft_];
}

/// Mostly a recent one, so that a document meets many commands, and stations meet each other. 0 when none fits.
int RandomWork::chooseDocument(const Card& card)
{
    constexpr int reach = 500;
    const int last = db_.scalar({"SELECT MAX(ID) FROM " + card.type->table}).toInt();
    // With a last ID of 2000, one draw in five ends its range anywhere from 500 to 2000; the
    // others look at 1500 to 2000.
    const int highest = last > reach && dice_.oneIn(5) ? dice_.between(reach, last) : last;
    Query query = card.documents(highest - reach, highest);
    query.sql += " ROWS 3";
    const std::vector<Record> found = db_.select(query).records();
    return found.empty() ? 0 : dice_.among(found)["ID"].toInt();
}

void RandomWork::step()
{
    const Card card = draw();
    try {
        play(card);
    } catch (const DatabaseError&) {
        throw;
    } catch (const Error& error) {
        // Only among several stations may an ordinary command meet these texts. It then counts as
        // overtaken, not as refused.
        if (!shared || !(tellsOfAnotherWindow(error.what()) || tellsOfAnOldList(error.what())))
            throw Error(QString("Command %1, at \"%2\": %3").arg(commands).arg(card.kind(), error.what()));
        ++overtaken;
    }
}

void RandomWork::play(const Card& card)
{
    const bool isNew = card.action->view == Action::New;
    const int id = isNew ? 0 : chooseDocument(card);
    // Nothing fits, so the card is dropped without counting as a command.
    if (!isNew && id == 0)
        return;
    // Prepared before the rival runs: this order is what makes the window stale.
    const Command command = card.action->prepare(id);
    if (card.stale) {
        std::vector<Card> rivals;
        for (const Action& action : card.type->actions) {
            // The card's own action may be its rival too, so the list is empty only if the
            // document has changed since it was chosen.
            if (const Card rival{card.type, &action};
                action.view == card.action->view && db_.exists(rival.documents(id, id)))
                rivals.push_back(rival);
        }
        if (rivals.empty())
            return;
        // A rival refused by its rule has changed nothing, so the prepared command would not be
        // stale.
        if (const Card rival = dice_.among(rivals); !run(rival, id, rival.action->prepare(id)))
            return;
    }
    run(card, id, command);
}

bool RandomWork::run(const Card& card, int id, const Command& command)
{
    // Counted before the outcome is known. A stale card that gets this far adds two, its rival's
    // and its own.
    ++commands;
    try {
        write({card.kind(), card.type->table, id, card.stale, command.work});
    } catch (const Error& error) {
        // The text must equal the rule that the command named; any other refusal is passed on as a
        // failure.
        if (dynamic_cast<const Refusal*>(&error) && command.rule == error.what())
            ++refused;
        else if (card.stale && tellsOfAnotherWindow(error.what()))
            ++tally[card.kind()];
        else
            throw;
        return false;
    }
    // Another station may have put the document back as it was.
    if (card.stale && !shared)
        throw Error("It was written from a stale window.");
    ++tally[card.kind()];
    return true;
}

void RandomWork::deleteEverything()
{
    // Openings can only go last.
    for (const char* name : {"bin", "final delete", "delete"}) {
        // Each command goes through all the types before the next one starts.
        for (const DocumentType& type : types_) {
            const auto action = std::ranges::find(type.actions, name, &Action::name);
            if (action == type.actions.end())
                continue;
            const Query all = Card{&type, &*action}.documents(1, std::numeric_limits<int>::max());
            // Goes straight to db_, so neither write nor the counters notice.
            for (const Record& row : db_.select(all).records())
                db_.write(action->prepare(row["ID"].toInt()).work);
        }
    }
}

// Joins a count and a sum for each table into one text. Rows 1 and 2, written by transactions 10
// and 11, give 2/32; rewriting row 2 in transaction 12 gives 2/34. COALESCE is needed because the
// sum over an empty table is null, which would turn the whole text into null.
QString fingerprint(Reader& db)
{
    // A row's version is the number of the transaction that wrote it last.
    QStringList parts;
    for (const char* table :
         {"TBLCARI", "TBLKASA", "TBLBNKHSP", "TBLSTOK", "TBLSTOKURUN", "TBLCARIURUN", "TBLKASAURUN", "TBLBNKHSPURUN",
          "TBLCARIURUNHRKT", "TBLKASAURUNHRKT", "TBLBNKHSPURUNHRKT", "TBLFIS", "TBLFISHRKT", "TBLFISTAHODM"})
        parts << QString("(SELECT COUNT(*) || '/' || COALESCE(SUM(ID * RDB$RECORD_VERSION), 0) FROM %1)").arg(table);
    return db.scalar({"SELECT " + parts.join(" || ',' || ") + " FROM RDB$DATABASE"}).toString();
}
