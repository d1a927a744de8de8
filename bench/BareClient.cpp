/*
 * Runs a fixed set of statements straight through the Firebird client library. The constructor
 * attaches to the book, prepares each distinct statement once and encodes the parameters into
 * ready messages, so that a run only starts a transaction, executes the stored calls in the order
 * given and commits. Reading and writing share that path and differ only in their transaction
 * options. Library errors are thrown through one shared status object and leave as Error.
 */
#include "BareClient.h"

#include "data/Upgrade.h"

#include <QRegularExpression>

#include <firebird/Interface.h>

#include <cmath>
#include <cstring>

using namespace Firebird;

namespace {

using Status = ThrowStatusWrapper;

// Tag, length and value in a row: a tag with "UTF8" takes six bytes, the second of them 4. The
// length has one byte, so a value must stay below 256 bytes.
QByteArray item(char tag, const QByteArray& value)
{
    return QByteArray(1, tag) + char(value.size()) + value;
}

const unsigned char* bytes(const QByteArray& block)
{
    return reinterpret_cast<const unsigned char*>(block.constData());
}

const QByteArray readCommitted =
    QByteArray(1, isc_tpb_version3) + char(isc_tpb_read_committed) + char(isc_tpb_rec_version);
const QByteArray reading = readCommitted + char(isc_tpb_read);
// The table lock is requested when the transaction starts, so a writing run waits there while
// another transaction holds a conflicting lock on TBLKILIT.
const QByteArray writing = readCommitted + char(isc_tpb_write) + char(isc_tpb_wait) +
                           item(isc_tpb_lock_write, "TBLKILIT") + char(isc_tpb_protected);

template <typename T>
void put(char* place, T value)
{
    // Copying bytes makes no demand on the alignment of the place. The size of T decides how many
    // are written, hence the exact ISC types at the callers.
    std::memcpy(place, &value, sizeof value);
}

// Converts to the type the statement expects, whatever the value holds itself. The type must come
// without its nullable bit, or no case matches.
void encode(char* place, unsigned type, int scale, const Value& value)
{
    // The scale is a power of ten, negative for decimals: 12.34 at scale -2 becomes 12.34 * 100 =
    // 1234.
    const auto digits = [&] { return std::llround(value.toDecimal().toDouble() * std::pow(10, -scale)); };
    // Firebird counts days from 17 November 1858, so the 18th is 1.
    const auto date = [&] { return ISC_DATE(QDate(1858, 11, 17).daysTo(value.toDate())); };
    // Times count in ten-thousandths of a second: 1.5 seconds are 1500 ms and become 15000.
    const auto time = [&] { return ISC_TIME(value.toTime().msecsSinceStartOfDay() * 10); };
    switch (type) {
    case SQL_VARYING: {
        // The length in front counts UTF-8 bytes, not characters: "yüzük" has five letters and
        // gets 7.
        const QByteArray text = value.toString().toUtf8();
        std::ranges::copy(text, place + sizeof(ISC_USHORT));
        return put(place, ISC_USHORT(text.size()));
    }
    case SQL_SHORT:
        return put(place, ISC_SHORT(digits()));
    case SQL_LONG:
        return put(place, ISC_LONG(digits()));
    case SQL_INT64:
        return put(place, ISC_INT64(digits()));
    case SQL_DOUBLE:
        return put(place, value.toDecimal().toDouble());
    case SQL_TYPE_DATE:
        return put(place, date());
    case SQL_TYPE_TIME:
        return put(place, time());
    case SQL_TIMESTAMP:
        return put(place, ISC_TIMESTAMP{date(), time()});
    case SQL_NULL:
        return;
    }
    throw Error(QString("A parameter of SQL type %1 cannot be laid out").arg(type));
}

/// The client library's exception is no std::exception.
template <typename Call>
auto explained(Call call)
{
    try {
        return call();
    } catch (const FbException& exception) {
        char text[1024];
        fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text, exception.getStatus());
        throw Error(text);
    }
}

// The interfaces are reference-counted and released by Attached. A null handle marks an entry that
// is not prepared yet.
struct Statement {
    IStatement* handle;
    IMessageMetadata* in;
    IMessageMetadata* out;
    bool hasCursor;
};

// One execution with its message buffers. The reference points into the map of Attached, where
// entries stay in place when others are added.
struct Call {
    const Statement& statement;
    std::vector<char> parameters;
    std::vector<char> row;
};

} // namespace

struct BareClient::Attached {
    Status status{fb_get_master_interface()->getStatus()};
    IAttachment* attachment = nullptr;
    std::map<QString, Statement> statements;
    std::vector<Call> calls;

    void prepare(ITransaction* transaction, const Query& query)
    {
        // Quoted text is matched first and skipped, so in "A = ':x' AND B = :id" only :id is a
        // parameter.
        static const QRegularExpression parameter(R"('[^']*'(*SKIP)(*FAIL)|:(\w+))");
        Statement& statement = statements[query.sql];
        // A text given twice is prepared once, yet each occurrence gets its own Call with its own
        // values.
        if (!statement.handle) {
            const QByteArray sql = QString(query.sql).replace(parameter, "?").toUtf8();
            IStatement* handle = attachment->prepare(&status, transaction, 0, sql.constData(), SQL_DIALECT_V6, 0);
            statement = {handle, handle->getInputMetadata(&status), handle->getOutputMetadata(&status),
                         (handle->getFlags(&status) & IStatement::FLAG_HAS_CURSOR) != 0};
        }
        IMessageMetadata* in = statement.in;
        std::vector<char> message(in->getMessageLength(&status));
        // Counts question marks, not names: a name used twice in the SQL fills two places.
        unsigned i = 0;
        for (const QRegularExpressionMatch& name : parameter.globalMatch(query.sql)) {
            const Value& value = query.parameters[name.captured(1).toStdString()];
            put(&message[in->getNullOffset(&status, i)], ISC_SHORT(value.isNull() ? -1 : 0));
            // The lowest bit of the type only says that null is allowed. A null value is told by
            // its flag alone, and its bytes stay zero.
            if (!value.isNull())
                encode(&message[in->getOffset(&status, i)], in->getType(&status, i) & ~1u, in->getScale(&status, i),
                       value);
            ++i;
        }
        calls.push_back({statement, std::move(message), std::vector<char>(statement.out->getMessageLength(&status))});
    }

    int execute(ITransaction* transaction, Call& call)
    {
        const auto& [handle, in, out, hasCursor] = call.statement;
        if (!hasCursor) {
            // A row returned without a cursor lands in the buffer but is not counted.
            handle->execute(&status, transaction, in, call.parameters.data(), out, call.row.data());
            return 0;
        }
        IResultSet* cursor = handle->openCursor(&status, transaction, in, call.parameters.data(), out, 0);
        int rows = 0;
        while (cursor->fetchNext(&status, call.row.data()) == IStatus::RESULT_OK)
            ++rows;
        cursor->close(&status);
        return rows;
    }

    // Entries whose preparation failed still hold null pointers. The status goes last because the
    // calls made through the other interfaces report to it.
    ~Attached()
    {
        for (const auto& [sql, statement] : statements) {
            for (IReferenceCounted* part :
                 std::initializer_list<IReferenceCounted*>{statement.in, statement.out, statement.handle}) {
                if (part)
                    part->release();
            }
        }
        if (attachment)
            attachment->release();
        status.dispose();
    }
};

BareClient::BareClient(const QString& file, const std::vector<Query>& statements) : attached_(new Attached)
{
    explained([&] {
        Status* status = &attached_->status;
        // The file name is marked as UTF-8 to match the encoding in which it is passed below.
        const QByteArray options = QByteArray(1, isc_dpb_version1) + item(isc_dpb_utf8_filename, {}) +
                                   item(isc_dpb_lc_ctype, "UTF8") + item(isc_dpb_user_name, "SYSDBA");
        IProvider* provider = fb_get_master_interface()->getDispatcher();
        attached_->attachment =
            provider->attachDatabase(status, file.toUtf8().constData(), options.size(), bytes(options));
        provider->release();
        ITransaction* transaction = attached_->attachment->startTransaction(status, reading.size(), bytes(reading));
        // The books take writes only from an attachment that names their version, as the program's does.
        const QByteArray version =
            QString("EXECUTE BLOCK AS DECLARE x INTEGER; BEGIN x = RDB$SET_CONTEXT('USER_SESSION', "
                    "'%1', '%2'); END")
                .arg(layoutVariable)
                .arg(layoutVersion())
                .toUtf8();
        // A USER_SESSION variable belongs to the attachment, so setting it once serves all later
        // transactions.
        attached_->attachment->execute(status, transaction, 0, version.constData(), SQL_DIALECT_V6, nullptr, nullptr,
                                       nullptr, nullptr);
        for (const Query& query : statements)
            attached_->prepare(transaction, query);
        // The prepared statements belong to the attachment too and outlive this transaction.
        transaction->commit(status);
    });
}

// Defined here because unique_ptr can delete Attached only where that type is complete.
BareClient::~BareClient() = default;

int BareClient::read()
{
    return run(reading);
}

void BareClient::write()
{
    run(writing);
}

int BareClient::run(const QByteArray& transactionOptions)
{
    return explained([&] {
        ITransaction* transaction = attached_->attachment->startTransaction(
            &attached_->status, transactionOptions.size(), bytes(transactionOptions));
        int rows = 0;
        for (Call& call : attached_->calls)
            rows += attached_->execute(transaction, call);
        transaction->commit(&attached_->status);
        return rows;
    });
}
