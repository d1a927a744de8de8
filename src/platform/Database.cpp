/*
 * Runs SQL on one Firebird attachment and gathers the rows. The Reader methods all end in the
 * virtual read(), which Connection answers from its long read transaction and Transaction from the
 * write in progress, so one set of methods serves both. A connection lost during openCursor(),
 * read() or write() goes through retrying(), where recoverFrom() decides on another run and
 * attachment() then makes the new attachment. open() must have succeeded before the first query,
 * and writing_ keeps writes from nesting.
 */
#include "platform/Database.h"

#include "platform/Firebird.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QScopedValueRollback>
#include <QStandardPaths>

#include <clocale>
#include <langinfo.h>
#include <limits>

using namespace firebird;

namespace {

constexpr int allRows = std::numeric_limits<int>::max();

[[noreturn]] void rowIsGone()
{
    throw Error("Kayıt bulunamadı. Başka bir pencerede ya da bilgisayarda silinmiş olabilir.");
}

RowSet fetchRows(Cursor cursor, int limit)
{
    RowSet rows = cursor.emptyRows();
    cursor.fetch(rows, limit);
    return rows;
}

QStringList names(const Record& columns)
{
    QStringList list;
    for (const Record::Field& field : columns)
        list << QString::fromStdString(field.name);
    return list;
}

} // namespace

// The statement is opened at once, so a failure shows here, inside the retry of openCursor() and
// read(), and not at the first fetch.
Cursor::Cursor(std::unique_ptr<Statement> statement, const Query& query)
    : statement_(std::move(statement)), query_(query)
{
    statement_->open(query.parameters);
}

// Moving and destroying need the complete Statement type, which the header merely declares.
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor::~Cursor() = default;

RowSet Cursor::emptyRows() const
{
    std::vector<std::string> columns = statement_->columnNames();
    // Derived columns must come last: Statement::appendRow() fills the cells by position, starting
    // at 0.
    columns.insert(columns.end(), query_.derivedColumns.begin(), query_.derivedColumns.end());
    return RowSet(std::move(columns));
}

bool Cursor::fetch(RowSet& rows, int count)
{
    // True means that the count was used up, not that more rows exist: with five rows, a fetch of
    // 5 gives true and the next one false.
    for (; count > 0; --count) {
        if (!statement_->fetchInto(rows))
            return false;
        if (query_.derive)
            query_.derive(rows, rows.size() - 1);
    }
    return true;
}

RowSet Reader::select(const Query& query)
{
    return read(query, allRows);
}

std::optional<Record> Reader::first(const Query& query)
{
    const RowSet rows = read(query, 1);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.record(0));
}

Value Reader::scalar(const Query& query)
{
    const RowSet rows = read(query, 1);
    // A null in the first column and a missing row look the same here; first() tells them apart.
    return rows.isEmpty() ? Value() : rows.value(0, 0);
}

Record Reader::row(const QString& table, int id)
{
    std::optional<Record> found = first({"SELECT * FROM " + table + " WHERE ID = :ID", {{"ID", id}}});
    if (!found)
        rowIsGone();
    return std::move(*found);
}

Transaction::Transaction(Connection& connection, TransactionHandle& handle) : connection_(connection), handle_(handle)
{
}

RowSet Transaction::read(const Query& query, int limit)
{
    if (connection_.observeWrite)
        connection_.observeWrite(query);
    auto statement = std::make_unique<Statement>(handle_, query.sql);
    // INSERT ... RETURNING has no cursor. Its row comes straight from execute(), without the limit
    // or the derived columns, and insert() gets its ID this way.
    if (statement->hasCursor())
        return fetchRows(Cursor(std::move(statement), query), limit);
    return statement->execute(query.parameters);
}

int Transaction::execute(const Query& query)
{
    if (connection_.observeWrite)
        connection_.observeWrite(query);
    Statement statement(handle_, query.sql);
    statement.execute(query.parameters);
    return statement.changedRows();
}

void Transaction::executeOne(const Query& query)
{
    if (execute(query) == 0)
        rowIsGone();
}

int Transaction::insert(const QString& table, const Record& columns)
{
    const QStringList list = names(columns);
    // Columns A and B give "INSERT INTO T (A, B) VALUES (:A, :B)". The names become SQL text; the
    // values alone travel as parameters.
    const QString sql = "INSERT INTO " + table + " (" + list.join(", ") + ") VALUES (:" + list.join(", :") + ")";
    return scalar({sql + " RETURNING ID", columns}).toInt();
}

void Transaction::update(const QString& table, int id, const Record& columns)
{
    QStringList assignments;
    for (const QString& name : names(columns))
        assignments << name + " = :" + name;
    executeOne({"UPDATE " + table + " SET " + assignments.join(", ") + " WHERE ID = :ID", columns.with({{"ID", id}})});
}

void Transaction::remove(const QString& table, int id)
{
    executeOne({"DELETE FROM " + table + " WHERE ID = :ID", {{"ID", id}}});
}

int Transaction::save(const QString& table, int id, const Record& columns)
{
    if (id == 0)
        return insert(table, columns);
    update(table, id, columns);
    return id;
}

QString ConnectionSettings::connectionString() const
{
    // For example "server/3050:/data/book.fdb", or just the path for the embedded engine.
    return host.isEmpty() ? file : host + u'/' + QString::number(port) + u':' + file;
}

Connection::Connection() = default;

Connection::~Connection()
{
    close();
}

void Connection::open(const ConnectionSettings& settings)
{
    close();
    settings_ = settings;
    attach();
    // Set last, so that isOpen() stays false when attaching throws.
    open_ = true;
}

void Connection::close()
{
    open_ = false;
    // A list may still hold a cursor; the file must be let go all the same.
    if (const auto attachment = std::exchange(attachment_, nullptr))
        attachment->detach();
}

Attachment& Connection::attachment()
{
    if (!open_)
        throw DatabaseError("Veritabanı bağlantısı açık değil.");
    // A lost attachment is replaced on the next use. Cursors on the old one keep it alive through
    // their own shared pointers.
    if (!attachment_ || attachment_->isLost())
        attach();
    return *attachment_;
}

void Connection::attach()
{
    attachment_ = std::make_shared<Attachment>(settings_);
    for (const auto& [name, value] : settings_.session) {
        const Query set{
            "SELECT RDB$SET_CONTEXT('USER_SESSION', CAST(:NAME AS VARCHAR(80)), CAST(:VALUE AS VARCHAR(255))) "
            "FROM RDB$DATABASE",
            {{"NAME", name}, {"VALUE", value}}};
        // RDB$DATABASE has exactly one row, so the function runs once, and it runs as that row is
        // fetched; opening the cursor would not be enough. attachment() cannot be used here, since
        // open() has not yet set open_.
        fetchRows(Cursor(std::make_unique<Statement>(attachment_->reading(), set.sql), set), 1);
    }
}

void Connection::forgetPrepared()
{
    if (attachment_)
        attachment_->forgetPrepared();
}

bool Connection::recoverFrom(const DatabaseError& error)
{
    // The callback stands last, so nobody is asked about a loss that could not be retried anyway.
    // During a write, a read through the connection itself must fail, or it would reconnect
    // beneath the running transaction.
    return error.cause == DatabaseError::Cause::ConnectionLost && open_ && !writing_ && shouldReconnect &&
           shouldReconnect();
}

template <typename Operation>
auto Connection::retrying(Operation operation)
{
    for (;;) {
        try {
            return operation();
        } catch (const DatabaseError& error) {
            if (!recoverFrom(error))
                throw;
        }
    }
}

Cursor Connection::cursorOnce(const Query& query)
{
    return Cursor(std::make_unique<Statement>(attachment().reading(), query.sql), query);
}

Cursor Connection::openCursor(const Query& query)
{
    // Only the opening is repeated. A loss during a later fetch reaches the caller, who may
    // already have shown some rows.
    return retrying([&] { return cursorOnce(query); });
}

RowSet Connection::read(const Query& query, int limit)
{
    // The rows are collected anew inside each run, so a retry cannot repeat any.
    return retrying([&] { return fetchRows(cursorOnce(query), limit); });
}

void Connection::write(const std::function<void(Transaction&)>& work)
{
    if (writing_)
        throw DatabaseError("Önceki kayıt işlemi henüz bitmedi.");
    retrying([&] {
        // The guard is undone as an exception leaves this function, before retrying() calls
        // recoverFrom(), which would refuse while writing_ is true.
        const QScopedValueRollback guard(writing_, true);
        attachment();
        // Declared before the handle so that it is destroyed after it: the rollback in the
        // handle's destructor still needs the attachment.
        const std::shared_ptr<Attachment> attached = attachment_;
        TransactionHandle handle(*attached, TransactionHandle::Write);
        Transaction transaction(*this, handle);
        work(transaction);
        try {
            handle.commit();
        } catch (const DatabaseError& error) {
            if (error.cause != DatabaseError::Cause::ConnectionLost)
                throw;
            // The commit may have gone through, so running the write again could post it twice.
            throw DatabaseError("Kayıt onaylanırken sunucu bağlantısı koptu. İşlem kaydedilmiş olabilir; "
                                "tekrar girmeden önce listeden kontrol ediniz.");
        }
    });
}

QString bundledFirebirdFolder()
{
    return ProgramYolu() + "FbDb502/";
}

void prepareEmbeddedEngine()
{
    // A null result means that the locale named by the environment is not installed. LC_ALL
    // overrides the other locale variables, here and in tools started later.
    if (!std::setlocale(LC_CTYPE, "") || qstrcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        qputenv("LC_ALL", "C.UTF-8");
        std::setlocale(LC_CTYPE, "");
    }
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    // The first folder that can be made and written to wins. If neither can, FIREBIRD_LOCK stays
    // unset.
    for (const QString& base :
         {QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), ProgramYolu()}) {
        const QString folder = base + "/zirkano-lock";
        if (QDir().mkpath(folder) && QFileInfo(folder).isWritable()) {
            // The engine makes its files writable by the group, and this folder may lie in the program folder.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
            return;
        }
    }
}
