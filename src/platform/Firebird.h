#pragma once

// The thin layer over the Firebird client library. Only Database.cpp includes it.

#include "platform/Database.h"

#include <unordered_map>
#include <unordered_set>

namespace Firebird {
class IAttachment;
class IResultSet;
class ITransaction;
} // namespace Firebird

namespace firebird {

struct Prepared;

/// Rolls back unless committed.
class TransactionHandle {
public:
    enum Kind { Read, Write };

    TransactionHandle(Attachment& attachment, Kind kind);
    TransactionHandle(const TransactionHandle&) = delete;
    ~TransactionHandle();

    void commit();

private:
    friend class Statement;
    Attachment& attachment_;
    Firebird::ITransaction* handle_ = nullptr;
    /// A statement of this transaction has changed the tables, which takes effect when it ends.
    bool changesLayout_ = false;
};

class Attachment : public std::enable_shared_from_this<Attachment> {
public:
    explicit Attachment(const ConnectionSettings& settings);
    ~Attachment();

    /// Ends the statements that are still open, too: using one afterwards throws.
    void detach();
    bool isLost() const { return lost_; }
    TransactionHandle& reading();
    /// Statements prepared before a change of the tables describe them as they were, so none of them is used again.
    void forgetPrepared();

private:
    friend class Statement;
    friend class TransactionHandle;
    /// Calls the client library and turns its errors into DatabaseError.
    template <typename Call>
    auto call(Call function);

    Firebird::IAttachment* handle_ = nullptr;
    /// Named by the errors that are about the file itself.
    QString file_;
    int lockTimeoutSeconds_;
    bool lost_ = false;
    /// Counts the commits that changed the tables; a statement prepared before the last one is not kept.
    int layout_ = 0;
    std::unique_ptr<TransactionHandle> reading_;
    std::unordered_multimap<QString, std::unique_ptr<Prepared>> idle_;
    std::unordered_set<Statement*> inUse_;
};

/// One use of a prepared statement, which is borrowed from the attachment and handed back for the next use.
class Statement {
public:
    Statement(TransactionHandle& transaction, const QString& sql);
    Statement(const Statement&) = delete;
    ~Statement();

    bool hasCursor() const;
    std::vector<std::string> columnNames() const;

    /// Runs a statement without a cursor; the result holds its RETURNING row, if any.
    RowSet execute(const Record& parameters);
    int changedRows();

    void open(const Record& parameters);
    bool fetchInto(RowSet& rows);

private:
    friend class Attachment;
    void bind(const Record& parameters);
    void appendRow(RowSet& rows);
    void finish();

    std::shared_ptr<Attachment> attachment_;
    TransactionHandle& owner_;
    Firebird::ITransaction* transaction_;
    QString sql_;
    std::unique_ptr<Prepared> prepared_;
    Firebird::IResultSet* cursor_ = nullptr;
};

} // namespace firebird
