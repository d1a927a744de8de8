#pragma once

#include "platform/Error.h"
#include "platform/RowSet.h"

#include <functional>
#include <memory>
#include <optional>

namespace firebird {
class Attachment;
class Statement;
class TransactionHandle;
} // namespace firebird

class DatabaseError : public Error {
public:
    enum class Cause {
        Other,
        ConnectionLost,
        /// Another station's write held the lock for longer than a write waits.
        Busy,
        /// The user may not change the tables.
        NoRightToAlter,
        /// Another program, with an engine of its own, has the file open.
        InUse,
    };

    explicit DatabaseError(const QString& text, Cause cause = Cause::Other) : Error(text), cause(cause) {}
    Cause cause;
};

/// A statement with its named parameters (":NAME"). A text parameter that is longer than the column it is compared
/// with fails the statement; CAST it to a wider type where free input is looked up.
struct Query {
    QString sql;
    Record parameters;

    /// Columns that the program adds to each row as it arrives, where SQL would be slow (a running balance).
    std::vector<std::string> derivedColumns;
    std::function<void(RowSet& rows, int row)> derive;
};

/// The rows of a query, taken in a few at a time.
class Cursor {
public:
    Cursor(std::unique_ptr<firebird::Statement> statement, const Query& query);
    Cursor(Cursor&&) noexcept;
    ~Cursor();

    /// No rows yet, but all the columns.
    RowSet emptyRows() const;
    /// Appends up to `count` rows; false once the last row has arrived.
    bool fetch(RowSet& rows, int count);

private:
    std::unique_ptr<firebird::Statement> statement_;
    Query query_;
};

/// What can be asked both outside a write and inside one.
class Reader {
public:
    RowSet select(const Query& query);
    std::optional<Record> first(const Query& query);
    /// The first column of the first row; null when there is no row.
    Value scalar(const Query& query);
    bool exists(const Query& query) { return first(query).has_value(); }
    /// Every column of the row with this ID. Throws when the row is gone.
    Record row(const QString& table, int id);

protected:
    ~Reader() = default;
    virtual RowSet read(const Query& query, int limit) = 0;
};

/// One write. It exists only inside Connection::write(), which commits it or rolls it back.
class Transaction final : public Reader {
public:
    /// Returns the number of rows changed.
    int execute(const Query& query);
    /// Returns the new row's ID.
    int insert(const QString& table, const Record& columns);
    /// These three throw when there is no row to change: a write that finds nothing has failed.
    void executeOne(const Query& query);
    void update(const QString& table, int id, const Record& columns);
    void remove(const QString& table, int id);
    /// Inserts when `id` is 0 and updates otherwise; returns the row's ID.
    int save(const QString& table, int id, const Record& columns);

private:
    friend class Connection;
    Transaction(class Connection& connection, firebird::TransactionHandle& handle);
    RowSet read(const Query& query, int limit) override;

    Connection& connection_;
    firebird::TransactionHandle& handle_;
};

struct ConnectionSettings {
    /// Empty: the file is opened by the embedded engine.
    QString host;
    int port = 3050;
    QString file;
    QString user = "SYSDBA";
    QString password;
    /// How long a write waits for the other stations.
    int lockTimeoutSeconds = 15;
    /// Context variables (USER_SESSION) that every attachment sets before its first statement, through which the
    /// books' own triggers can tell this program from another.
    std::vector<std::pair<QString, QString>> session;

    /// As the Firebird tools take it.
    QString connectionString() const;
};

/// Reads see whatever is committed, through one long read-only transaction, so open lists outlive every write.
class Connection final : public Reader {
public:
    Connection();
    ~Connection();

    void open(const ConnectionSettings& settings);
    void close();
    bool isOpen() const { return open_; }
    /// Those of the last open(), also after close().
    const ConnectionSettings& settings() const { return settings_; }

    Cursor openCursor(const Query& query);

    /// Runs `work` in a transaction of its own, after taking the lock that makes all stations write one after another.
    /// When the connection is lost before the commit, `work` may run again from its start, so it must change nothing
    /// but the database. Any exception rolls everything back.
    void write(const std::function<void(Transaction&)>& work);

    /// Whether the operation that failed with `error` should run again on a new connection.
    bool recoverFrom(const DatabaseError& error);
    /// After a change of the tables, by this connection or another one: the statements that were prepared before it
    /// describe the tables as they were.
    void forgetPrepared();
    /// Asked once for every lost connection.
    std::function<bool()> shouldReconnect;
    /// Sees every statement of a write before it runs, and may throw to fail it.
    std::function<void(const Query&)> observeWrite;

private:
    RowSet read(const Query& query, int limit) override;
    firebird::Attachment& attachment();
    void attach();
    Cursor cursorOnce(const Query& query);
    template <typename Operation>
    auto retrying(Operation operation);

    ConnectionSettings settings_;
    bool open_ = false;
    bool writing_ = false;
    std::shared_ptr<firebird::Attachment> attachment_;
};

/// The folder of the Firebird client library and tools that take precedence over the system's.
QString bundledFirebirdFolder();
/// Points FIREBIRD_LOCK at a folder of this user's, without which the embedded engine works only for root, and
/// sees to a UTF-8 locale, without which it cannot open a path with Turkish letters. Tools started afterwards inherit
/// it.
void prepareEmbeddedEngine();
/// A Firebird folder for the tools that the program runs against a server, to be named by FIREBIRD: the client
/// library's own files, with the settings that the program's own connections to a server take.
QString firebirdFolderForTools();
