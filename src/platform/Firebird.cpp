/*
 * Loads the Firebird client library at run time, and runs statements through its object interface
 * while converting values both ways. An Attachment owns the long read transaction and a store of
 * idle prepared statements; a Statement borrows one by its SQL text and hands it back in finish().
 * Library calls report errors as FbException, which Attachment::call() turns into a DatabaseError
 * while noting whether the connection is lost. Everything must end in order: cursors, then
 * prepared statements, then transactions, then the attachment. A layout counter keeps statements
 * prepared before a change of the tables from being used again.
 */
#include "platform/Firebird.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QSaveFile>

#include <firebird/Interface.h>

#include <csignal>
#include <cstring>

using namespace Firebird;

namespace firebird {
namespace {

using Status = ThrowStatusWrapper;

/// Every write reserves this table, which holds no rows, for itself alone.
constexpr const char* lockTable = "TBLKILIT";
/// For every connection to a server: whatever answers at the typed address gets neither the old method's password hash
/// nor a session in clear.
constexpr const char* serverClientSettings = "AuthClient=Srp\nWireCrypt=Required\n";
/// Firebird counts days from 17 November 1858, and time in ten-thousandths of a second.
constexpr qint64 firstJulianDay = 2'400'001;
constexpr int ticksPerMsec = 10;

IMaster* master()
{
    // Runs once for the program; if it throws, the next call tries again. The environment must be
    // prepared before the library is loaded, because the engine takes its lock folder from there.
    // The bundled library is tried before the system's.
    static IMaster* const instance = [] {
        prepareEmbeddedEngine();
        for (const QString& name : {bundledFirebirdFolder() + "libfbclient.so.2",
                                    bundledFirebirdFolder() + "libfbclient.so", QString("libfbclient.so.2")}) {
            if (const QFunctionPointer entry = QLibrary::resolve(name, "fb_get_master_interface"))
                return reinterpret_cast<IMaster* (*)()>(entry)();
        }
        throw DatabaseError("Firebird istemci kitaplığı (libfbclient) bulunamadı.");
    }();
    return instance;
}

Status* status()
{
    // One status object per thread, so that calls on different threads cannot overwrite each
    // other's errors. The wrapper throws FbException when a call fails.
    thread_local struct Holder {
        Status wrapper{master()->getStatus()};
        ~Holder() { wrapper.dispose(); }
    } holder;
    return &holder.wrapper;
}

struct Release {
    // These interfaces count references, so an owner gives back its one reference instead of
    // deleting the object.
    void operator()(IReferenceCounted* object) const { object->release(); }
};
template <typename T>
using Owned = std::unique_ptr<T, Release>;

/// Ends a handle with `end`, which frees it on success. On a dead connection only releasing it is left.
template <typename Handle, typename End>
void endQuietly(Handle*& handle, End end)
{
    // The handle is cleared first, so ending it a second time does nothing. Statement::finish()
    // and Attachment::detach() rely on this, since both can run twice.
    if (Handle* ending = std::exchange(handle, nullptr)) {
        try {
            (ending->*end)(status());
        } catch (const FbException&) {
            ending->release();
        }
    }
}

/// `file` is the database's, for the errors that name it.
DatabaseError explain(const FbException& exception, const QString& file)
{
    using Cause = DatabaseError::Cause;
    struct Known {
        std::vector<ISC_STATUS> codes;
        const char* text;
        Cause cause = Cause::Other;
    };
    static const Known known[] = {
        {{isc_network_error, isc_net_connect_err, isc_net_read_err, isc_net_write_err, isc_lost_db_connection,
          isc_conn_lost, isc_att_shutdown, isc_shutdown},
         "Veritabanı sunucusuna ulaşılamıyor. Veritabanının bulunduğu bilgisayarda sunucuyu ./server.sh ile "
         "başlatınız.",
         Cause::ConnectionLost},
        {{isc_lock_timeout}, "Başka bir bilgisayarın kayıt işlemi sürüyor. Biraz sonra tekrar deneyiniz.", Cause::Busy},
        {{isc_login}, "Veritabanı sunucusu kullanıcı adını ya da şifreyi kabul etmedi (settings.ini)."},
        {{isc_bad_db_format, isc_wrong_ods, isc_db_corrupt}, "Dosya bozuk ya da bir veritabanı değil."},
        {{isc_already_opened},
         "%1 veritabanı dosyasını başka bir program kullanıyor. O programı kapatıp tekrar deneyiniz.",
         Cause::InUse},
        {{isc_io_error, isc_no_priv}, "Veritabanı dosyası bulunamadı, bozuk ya da dosyaya erişilemiyor."},
    };

    char details[1024];
    master()->getUtilInterface()->formatStatus(details, sizeof details, exception.getStatus());
    std::vector<ISC_STATUS> codes;
    // The status vector is a list of pairs, a kind and its value, except that a counted string
    // takes three places: kind, length and pointer. Stepping by two over one of those would read a
    // pointer as a kind.
    for (const ISC_STATUS* at = exception.getStatus()->getErrors(); *at != isc_arg_end;
         at += *at == isc_arg_cstring ? 3 : 2) {
        if (*at == isc_arg_gds)
            codes.push_back(at[1]);
    }
    // Must be tested before the table, where isc_no_priv alone stands for a database file that
    // cannot be opened.
    if (std::ranges::count(codes, isc_no_meta_update) > 0 &&
        (std::ranges::count(codes, isc_no_priv) > 0 || std::ranges::count(codes, isc_dyn_no_priv) > 0))
        return DatabaseError(details, Cause::NoRightToAlter);
    // The engine names the general failure first and the cause after it ("I/O error during lock", then "already
    // opened"), so the table's order decides: the first entry that any code matches wins, and general ones stand last.
    for (const Known& error : known) {
        if (std::ranges::none_of(codes, [&](ISC_STATUS code) { return std::ranges::count(error.codes, code) > 0; }))
            continue;
        QString text(error.text);
        // Which book it is tells the user which program to close.
        if (error.cause == Cause::InUse)
            text = text.arg(QFileInfo(file).fileName());
        return DatabaseError(text + "\n\n" + details, error.cause);
    }
    // An error that the table does not know keeps the engine's own words and the cause Other.
    return DatabaseError(details);
}

/// The client library takes over the signals that end a program, shuts itself down on them and leaves the program
/// running without it, which would hold up the desktop's log-out. This hands a signal back.
class SignalKeeper {
public:
    // A null new action changes nothing and just reads the present one.
    explicit SignalKeeper(int signal) : signal_(signal) { sigaction(signal_, nullptr, &before_); }
    ~SignalKeeper() { sigaction(signal_, &before_, nullptr); }

private:
    int signal_;
    struct sigaction before_;
};

/// A database or transaction parameter block.
struct ParameterBlock {
    QByteArray bytes;

    void add(char tag, const QByteArray& value)
    {
        // The length goes into a single byte, so a longer value would spoil everything that
        // follows it in the block.
        if (value.size() > 255)
            throw DatabaseError("Veritabanı ayarı çok uzun (settings.ini).");
        bytes.append(tag).append(char(value.size())).append(value);
    }
    void add(char tag, std::int32_t value)
    {
        // Numbers are sent lowest byte first, whatever the machine's own order: 15 becomes 0F 00
        // 00 00.
        add(tag,
            QByteArray(1, char(value)).append(char(value >> 8)).append(char(value >> 16)).append(char(value >> 24)));
    }
    const unsigned char* data() const { return reinterpret_cast<const unsigned char*>(bytes.constData()); }
};

/// Replaces each ":NAME" outside quotes by "?" and collects the names.
QByteArray positional(const QString& sql, std::vector<std::string>& names)
{
    const QByteArray text = sql.toUtf8();
    // Bytes of 128 and above belong to UTF-8 letters and end a name.
    const auto isNameLetter = [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '_'); };
    QByteArray result;
    bool quoted = false;
    for (const char* at = text.constData(); *at; ++at) {
        // A doubled quote inside a text flips this twice and so leaves it as it was. "A = :ID AND
        // B = ':X'" becomes "A = ? AND B = ':X'" with the one name ID.
        quoted ^= *at == '\'';
        if (quoted || *at != ':' || !isNameLetter(at[1])) {
            result += *at;
            continue;
        }
        // A name that is used twice is listed twice, because each "?" is a parameter of its own to
        // the server.
        std::string& name = names.emplace_back();
        while (isNameLetter(at[1]))
            name += *++at;
        result += '?';
    }
    return result;
}

struct Field {
    // The offsets count bytes within Message::buffer.
    std::string name;
    unsigned type;
    int scale;
    unsigned length;
    unsigned offset;
    unsigned nullOffset;
    /// A CHAR value, which the server pads with blanks: every CASE over literal texts gives one.
    bool padded;
};

/// The parameters or the result row of a statement, with the many wire types folded into a few.
struct Message {
    Owned<IMessageMetadata> metadata;
    std::vector<Field> fields;
    std::vector<unsigned char> buffer;

    explicit Message(IMessageMetadata* described)
    {
        // Takes over the caller's reference to the metadata.
        const Owned<IMessageMetadata> original(described);
        const unsigned count = original->getCount(status());
        const Owned<IMetadataBuilder> builder(original->getBuilder(status()));
        for (unsigned i = 0; i < count; ++i) {
            // The lowest bit of a type says that it may be null. It is removed for comparing and
            // set again for every field below, so that each one accepts a null.
            unsigned type = original->getType(status(), i) & ~1u;
            if (type == SQL_TEXT) {
                // CHAR becomes VARCHAR, which carries its real length. The small integers become
                // 64-bit and FLOAT becomes DOUBLE, so bind() and appendRow() need fewer cases. The
                // decimal scale stays as it was.
                type = SQL_VARYING;
            } else if (type == SQL_SHORT || type == SQL_LONG || type == SQL_FLOAT) {
                type = type == SQL_FLOAT ? SQL_DOUBLE : SQL_INT64;
                builder->setLength(status(), i, 8);
            }
            builder->setType(status(), i, type | 1);
        }
        metadata.reset(builder->getMetadata(status()));
        // Offsets must come from the new metadata, since the wider types have moved the fields.
        // Whether a field was CHAR can be learned from the original alone.
        for (unsigned i = 0; i < count; ++i) {
            fields.push_back({original->getAlias(status(), i), metadata->getType(status(), i) & ~1u,
                              metadata->getScale(status(), i), metadata->getLength(status(), i),
                              metadata->getOffset(status(), i), metadata->getNullOffset(status(), i),
                              (original->getType(status(), i) & ~1u) == SQL_TEXT});
        }
        buffer.resize(metadata->getMessageLength(status()));
    }

    // Null tells the library that there is no message, and tells execute() that no row comes back.
    IMessageMetadata* format() const { return fields.empty() ? nullptr : metadata.get(); }

    template <typename T>
    T get(unsigned offset) const
    {
        T value;
        // Copied byte by byte because the buffer is a plain byte array, which must not be read
        // through a pointer to another type.
        std::memcpy(&value, &buffer[offset], sizeof value);
        return value;
    }
    template <typename T>
    void put(unsigned offset, T value)
    {
        std::memcpy(&buffer[offset], &value, sizeof value);
    }
};

std::int64_t powerOfTen(int exponent)
{
    return exponent <= 0 ? 1 : 10 * powerOfTen(exponent - 1);
}

Decimal fromScaled(std::int64_t digits, int scale)
{
    // Scales are negative powers of ten. 1250 with scale -2 has two decimals fewer than Decimal,
    // so it is multiplied by 100 to give 12.50. 1234567 with scale -6 has two too many and is
    // divided, which rounds it to 1.2346.
    const int extraDecimals = -scale - Decimal::decimals;
    if (extraDecimals > 0)
        return Decimal::fromUnits(digits) / Decimal::fromWhole(powerOfTen(extraDecimals));
    return Decimal::fromUnits(digits) * Decimal::fromWhole(powerOfTen(-extraDecimals));
}

std::int64_t toScaled(const Value& value, int scale)
{
    // The reverse way: 12.5 for a column of scale -2 is sent as 1250. Whole numbers skip Decimal,
    // whose range is 10,000 times smaller.
    return scale == 0 ? value.toInt64() : Value(value.toDecimal() * Decimal::fromWhole(powerOfTen(-scale))).toInt64();
}

ISC_DATE encode(QDate date)
{
    // 18 November 1858 is Julian day 2,400,002 and becomes 1.
    return ISC_DATE(date.toJulianDay() - firstJulianDay);
}

ISC_TIME encode(QTime time)
{
    return ISC_TIME(time.msecsSinceStartOfDay() * ticksPerMsec);
}

QDate decodeDate(ISC_DATE date)
{
    return QDate::fromJulianDay(date + firstJulianDay);
}

QTime decodeTime(ISC_TIME time)
{
    // The division drops what is finer than a millisecond: 15 ticks give 1 ms.
    return QTime::fromMSecsSinceStartOfDay(int(time / ticksPerMsec));
}

constexpr unsigned segmentSize = 32'000;

ISC_QUAD writeBlob(IAttachment* attachment, ITransaction* transaction, const QByteArray& bytes)
{
    ISC_QUAD id;
    Owned<IBlob> blob(attachment->createBlob(status(), transaction, &id, 0, nullptr));
    // 70,000 bytes go out as segments of 32,000, 32,000 and 6,000. Empty bytes write no segment
    // but still make a blob, which is not the same as null.
    for (qsizetype at = 0; at < bytes.size(); at += segmentSize)
        blob->putSegment(status(), unsigned(std::min<qsizetype>(segmentSize, bytes.size() - at)), bytes.data() + at);
    blob->close(status());
    (void)blob.release(); // closing has freed it
    return id;
}

QByteArray readBlob(IAttachment* attachment, ITransaction* transaction, ISC_QUAD id)
{
    Owned<IBlob> blob(attachment->openBlob(status(), transaction, &id, 0, nullptr));
    QByteArray bytes;
    char segment[segmentSize];
    unsigned length = 0;
    // A segment larger than the buffer arrives in parts under another result code, so the loop
    // must run until there is no data, not just while the result is OK.
    while (blob->getSegment(status(), segmentSize, segment, &length) != IStatus::RESULT_NO_DATA)
        bytes.append(segment, length);
    blob->close(status());
    (void)blob.release(); // closing has freed it
    return bytes;
}

} // namespace

struct Prepared {
    // Must stay the first member: the initializers below ask the handle for their values, and
    // members are initialized in the order of declaration.
    Owned<IStatement> handle;
    std::vector<std::string> parameterNames;
    Message in{handle->getInputMetadata(status())};
    Message out{handle->getOutputMetadata(status())};
    bool hasCursor = handle->getFlags(status()) & IStatement::FLAG_HAS_CURSOR;
    bool changesLayout = handle->getType(status()) == isc_info_sql_stmt_ddl;
    // The value of Attachment::layout_ when this was prepared; finish() compares the two.
    int layout = 0;
};

template <typename Call>
auto Attachment::call(Call function)
{
    try {
        return function();
    } catch (const FbException& exception) {
        // Only library errors are translated. A DatabaseError thrown inside the function, as
        // bind() does for a text that is too long, passes through unchanged.
        const DatabaseError error = explain(exception, file_);
        // Once set, this stays set. Connection::attachment() sees it and makes a new attachment.
        lost_ |= error.cause == DatabaseError::Cause::ConnectionLost;
        throw error;
    }
}

Attachment::Attachment(const ConnectionSettings& settings)
    : file_(settings.file), lockTimeoutSeconds_(settings.lockTimeoutSeconds)
{
    constexpr int connectTimeoutSeconds = 10;
    ParameterBlock block{QByteArray(1, isc_dpb_version1)};
    // Has no value: its presence says that the file name and the other texts in the block are
    // UTF-8.
    block.add(isc_dpb_utf8_filename, QByteArray());
    block.add(isc_dpb_lc_ctype, "UTF8");
    block.add(isc_dpb_user_name, settings.user.toUtf8());
    if (settings.host.isEmpty()) {
        // Otherwise a file that cannot be opened is tried on a local server, whose error hides the real one.
        block.add(isc_dpb_config, "Providers=Engine12,Engine13");
    } else {
        block.add(isc_dpb_password, settings.password.toUtf8());
        block.add(isc_dpb_connect_timeout, connectTimeoutSeconds);
        block.add(isc_dpb_config, serverClientSettings);
    }
    // They must live until the attach call has returned, as it may load the engine. Their
    // destructors restore the handlers even when it throws.
    const SignalKeeper interrupt(SIGINT), terminate(SIGTERM);
    handle_ = call([&] {
        const Owned<IProvider> provider(master()->getDispatcher());
        return provider->attachDatabase(status(), settings.connectionString().toUtf8().constData(), block.bytes.size(),
                                        block.data());
    });
}

Attachment::~Attachment()
{
    detach();
}

void Attachment::detach()
{
    // Closes the cursors that lists still hold; their next fetch then reports a lost connection.
    // The set is emptied first, so the destructors of those statements find nothing to erase
    // later.
    for (Statement* statement : std::exchange(inUse_, {}))
        statement->finish();
    // Must follow the loop, because finish() puts prepared statements back among the idle ones.
    idle_.clear();
    reading_.reset();
    endQuietly(handle_, &IAttachment::detach<Status>);
}

void Attachment::forgetPrepared()
{
    // Idle statements are dropped at once. Those in use still carry the old number, so finish()
    // frees them instead of keeping them.
    ++layout_;
    idle_.clear();
}

TransactionHandle& Attachment::reading()
{
    // Started by the first read and kept until detach().
    if (!reading_)
        reading_ = std::make_unique<TransactionHandle>(*this, TransactionHandle::Read);
    return *reading_;
}

TransactionHandle::TransactionHandle(Attachment& attachment, Kind kind) : attachment_(attachment)
{
    ParameterBlock block;
    // Read committed with record versions: each statement sees the last committed version of a row
    // and does not wait for a writer's uncommitted one.
    block.bytes.append(isc_tpb_version3).append(isc_tpb_read_committed).append(isc_tpb_rec_version);
    if (kind == Read) {
        block.bytes.append(isc_tpb_read);
    } else {
        block.bytes.append(isc_tpb_write).append(isc_tpb_wait);
        block.add(isc_tpb_lock_timeout, attachment.lockTimeoutSeconds_);
        // The table is reserved while the transaction starts, so a second writer waits here,
        // before any of its work has run. When the timeout passes, the start fails with
        // isc_lock_timeout, which becomes Busy. The protected tag must come directly after the
        // table that it qualifies.
        block.add(isc_tpb_lock_write, lockTable);
        block.bytes.append(isc_tpb_protected);
    }
    handle_ = attachment.call(
        [&] { return attachment.handle_->startTransaction(status(), block.bytes.size(), block.data()); });
}

TransactionHandle::~TransactionHandle()
{
    // Does nothing after a successful commit, which has cleared the handle.
    endQuietly(handle_, &ITransaction::rollback<Status>);
    // Needed after a rollback too: statements prepared inside the transaction may describe tables
    // that were never committed.
    if (changesLayout_)
        attachment_.forgetPrepared();
}

void TransactionHandle::commit()
{
    attachment_.call([&] { handle_->commit(status()); });
    // A successful commit has freed the handle. If it threw, the handle is kept and the destructor
    // ends it.
    handle_ = nullptr;
    if (std::exchange(changesLayout_, false))
        attachment_.forgetPrepared();
}

Statement::Statement(TransactionHandle& transaction, const QString& sql)
    : attachment_(transaction.attachment_.shared_from_this()), owner_(transaction), transaction_(transaction.handle_),
      sql_(sql)
{
    // Taken out of the store, not shared: a second statement with the same text that is alive at
    // the same time prepares its own.
    if (auto idle = attachment_->idle_.extract(sql)) {
        prepared_ = std::move(idle.mapped());
    } else {
        attachment_->call([&] {
            std::vector<std::string> names;
            const QByteArray text = positional(sql, names);
            Owned<IStatement> handle(attachment_->handle_->prepare(
                status(), transaction_, 0, text.constData(), SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA));
            prepared_.reset(new Prepared{std::move(handle), std::move(names)});
            prepared_->layout = attachment_->layout_;
        });
    }
    // Comes last, so a failed prepare leaves no dead pointer in the set, for the destructor does
    // not run then.
    attachment_->inUse_.insert(this);
}

Statement::~Statement()
{
    attachment_->inUse_.erase(this);
    finish();
}

void Statement::finish()
{
    // The cursor must be closed before the prepared statement goes back, since a statement can
    // have just one cursor open.
    endQuietly(cursor_, &IResultSet::close<Status>);
    if (prepared_ && prepared_->layout == attachment_->layout_)
        attachment_->idle_.emplace(sql_, std::move(prepared_));
    prepared_.reset();
}

bool Statement::hasCursor() const
{
    return prepared_->hasCursor;
}

std::vector<std::string> Statement::columnNames() const
{
    std::vector<std::string> names;
    for (const Field& field : prepared_->out.fields)
        names.push_back(field.name);
    return names;
}

void Statement::bind(const Record& parameters)
{
    Message& in = prepared_->in;
    for (std::size_t i = 0; i < in.fields.size(); ++i) {
        const Field& field = in.fields[i];
        // The i-th field belongs to the i-th "?", whose name positional() stored at the same
        // index.
        const Value& value = parameters[prepared_->parameterNames.at(i)];
        // The buffer keeps the values of the previous use, so the null mark is written for every
        // field, with -1 meaning null.
        in.put<ISC_SHORT>(field.nullOffset, value.isNull() ? -1 : 0);
        if (value.isNull())
            continue;
        switch (field.type) {
        case SQL_VARYING: {
            const QByteArray text = value.toString().toUtf8();
            // Both sizes are in bytes, not characters: "ş" counts as two.
            if (text.size() > field.length)
                throw DatabaseError("Metin alanına sığmıyor: " + QString::fromStdString(prepared_->parameterNames[i]));
            // A VARCHAR is a two-byte length followed by the text.
            in.put(field.offset, ISC_USHORT(text.size()));
            std::memcpy(&in.buffer[field.offset] + sizeof(ISC_USHORT), text.constData(), text.size());
            break;
        }
        case SQL_INT64:
            in.put(field.offset, toScaled(value, field.scale));
            break;
        case SQL_DOUBLE:
            in.put(field.offset, value.toDecimal().toDouble());
            break;
        case SQL_TYPE_DATE:
            in.put(field.offset, encode(value.toDate()));
            break;
        case SQL_TYPE_TIME:
            in.put(field.offset, encode(value.toTime()));
            break;
        case SQL_TIMESTAMP:
            in.put(field.offset, ISC_TIMESTAMP{encode(value.toDate()), encode(value.toTime())});
            break;
        case SQL_BOOLEAN:
            in.put(field.offset, FB_BOOLEAN(value.toBool()));
            break;
        case SQL_BLOB:
            // The blob is written first, in this same transaction, and the field carries just its
            // id.
            in.put(field.offset, writeBlob(attachment_->handle_, transaction_, value.toBytes()));
            break;
        }
    }
}

void Statement::appendRow(RowSet& rows)
{
    const Message& out = prepared_->out;
    const int row = rows.appendRow();
    for (int column = 0; column < int(out.fields.size()); ++column) {
        const Field& field = out.fields[column];
        if (out.get<ISC_SHORT>(field.nullOffset) != 0)
            continue;
        switch (field.type) {
        case SQL_VARYING: {
            QByteArrayView text(&out.buffer[field.offset] + sizeof(ISC_USHORT), out.get<ISC_USHORT>(field.offset));
            // A CASE that yields 'A' or 'BCD' is a CHAR(3), so 'A' arrives with two blanks behind
            // it. VARCHAR values keep their trailing blanks.
            while (field.padded && text.endsWith(' '))
                text.chop(1);
            rows.setUtf8(row, column, text);
            break;
        }
        case SQL_INT64: {
            const auto digits = out.get<std::int64_t>(field.offset);
            // Columns without decimals stay integers and keep the full 64-bit range; the others
            // become Decimal.
            rows.set(row, column, field.scale == 0 ? Value(digits) : Value(fromScaled(digits, field.scale)));
            break;
        }
        case SQL_DOUBLE:
            rows.set(row, column, Decimal::fromDouble(out.get<double>(field.offset)));
            break;
        case SQL_TYPE_DATE:
            rows.set(row, column, decodeDate(out.get<ISC_DATE>(field.offset)));
            break;
        case SQL_TYPE_TIME:
            rows.set(row, column, decodeTime(out.get<ISC_TIME>(field.offset)));
            break;
        case SQL_TIMESTAMP: {
            const auto moment = out.get<ISC_TIMESTAMP>(field.offset);
            rows.setMoment(row, column, decodeDate(moment.timestamp_date), decodeTime(moment.timestamp_time));
            break;
        }
        case SQL_BOOLEAN:
            rows.set(row, column, out.get<FB_BOOLEAN>(field.offset));
            break;
        case SQL_BLOB:
            rows.set(row, column, readBlob(attachment_->handle_, transaction_, out.get<ISC_QUAD>(field.offset)));
            break;
        }
    }
}

RowSet Statement::execute(const Record& parameters)
{
    return attachment_->call([&] {
        bind(parameters);
        // The names are bound by position and must follow the order of Prepared's members.
        auto& [handle, names, in, out, hasCursor, changesLayout, layout] = *prepared_;
        // Marked before the run, so the prepared statements are also forgotten when the change
        // fails halfway.
        owner_.changesLayout_ |= changesLayout;
        handle->execute(status(), transaction_, in.format(), in.buffer.data(), out.format(), out.buffer.data());
        RowSet returned(columnNames());
        if (out.format())
            appendRow(returned);
        return returned;
    });
}

int Statement::changedRows()
{
    // Counts the latest run of the prepared statement, so it has meaning only after execute().
    return attachment_->call([&] { return int(prepared_->handle->getAffectedRecords(status())); });
}

void Statement::open(const Record& parameters)
{
    attachment_->call([&] {
        bind(parameters);
        auto& [handle, names, in, out, hasCursor, changesLayout, layout] = *prepared_;
        // Passing the output format makes the rows arrive in the folded types that appendRow()
        // expects.
        cursor_ = handle->openCursor(status(), transaction_, in.format(), in.buffer.data(), out.format(), 0);
    });
}

bool Statement::fetchInto(RowSet& rows)
{
    // The cursor is gone once detach() has finished this statement, and the prepared statement
    // with it, so this must be tested before anything else is touched.
    if (!cursor_)
        throw DatabaseError("Veritabanı bağlantısı kapatıldı.", DatabaseError::Cause::ConnectionLost);
    return attachment_->call([&] {
        // Every row lands in the same buffer, so appendRow() has to copy it out before the next
        // fetch.
        if (cursor_->fetchNext(status(), prepared_->out.buffer.data()) != IStatus::RESULT_OK)
            return false;
        appendRow(rows);
        return true;
    });
}

} // namespace firebird

QString firebirdFolderForTools()
{
    // Asking for the library comes first: loading it also prepares the environment from which
    // FIREBIRD_LOCK is read below.
    const QString installed = QFile::decodeName(firebird::master()->getConfigManager()->getRootDirectory()) + u'/';
    const QString folder = qEnvironmentVariable("FIREBIRD_LOCK") + "/tools/";
    QDir().mkpath(folder);
    for (const char* shared : {"plugins", "intl", "plugins.conf", "firebird.msg"}) {
        // A link cannot be made over an existing name. Renewing it each time makes it follow the
        // library that is loaded now.
        QFile::remove(folder + shared);
        QFile::link(installed + shared, folder + shared);
    }
    // QSaveFile puts the file in place on commit, so a tool that starts meanwhile does not read
    // half of it.
    QSaveFile settings(folder + "firebird.conf");
    if (!settings.open(QIODevice::WriteOnly) || settings.write(firebird::serverClientSettings) < 0 ||
        !settings.commit())
        throw Error(settings.fileName() + ": " + settings.errorString());
    return folder;
}
