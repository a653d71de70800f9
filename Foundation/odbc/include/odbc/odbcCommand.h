// One ODBC statement handle on one connection: all SQL of the program runs through it.
//
// SQL text is written with [bracketed] names and ? parameters. Just before execution the
// command rewrites the brackets into the quoting of its connection's product (back-quotes for
// MySQL, double quotes for PostgreSQL and Firebird), leaving string literals alone; paging and
// the identity of a new row follow the product's own forms. Failed statements are translated
// by the connection into the typed exceptions of the database layer.
//
// Calling order: bind parameters; bind columns or plan typed reads; execute; fetch until false,
// reading unbound columns in increasing order after each fetch; reset before the next statement.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/comCritical.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"
#include "odbc/odbcBuffer.h"

namespace e {
class Odbc;
}

namespace odbc {

class Blob;
class Connection;
class Error;
class Image;
class Memo;

// What odbc::Command::describeColumn tells of a result column.
struct ColumnDescription {
    char name[100];  // NUL-terminated, cut to 99 characters
    std::int16_t sqlType;
    std::uint32_t columnSize;  // the driver's size, at most 4294967295
    std::int16_t decimalDigits;
    bool nullable;  // the driver did not answer SQL_NO_NULLS
};

// The name of an SQL data type code as catalog results report it ("integer", "date/time");
// "#%d" for a code without a name, as a temporary text.
const char* sqlTypeName(std::int32_t code);

// The longest name (of a table, key, index or sequence) a product of the kind takes: Firebird 31,
// PostgreSQL 63, MySQL 64, SQL Server and the others 128.
int nameLimit(std::int32_t dbmsKind);
// The name `table` + `separator` + `name`, kept within `limit` characters. A longer one keeps
// the front of the table's name (at least 12 characters), the separator and the name, cut to
// `limit` - 5 characters, and ends in "_" and the first four hexadecimal digits of the MD5
// digest of the whole name, so that two long names that share their front still differ. A
// product that cut a long name itself would make a key that a later look-up by the whole
// name never finds.
com::String shortenedName(const com::String& table, const char* separator, const com::String& name, int limit);

class Command : public com::Object {
public:
    explicit Command(com::Critical* critical);

    Connection* connection() const { return _connection; }
    void* handle() const { return _handle; }
    // The DBMS kind of the connection, 0 without one.
    std::int32_t dbmsKind() const;
    // Whether an insert can give back its row's identity with a "returning" clause.
    bool insertReturnsRow() const;

    // A further command on the same connection, autoreleased.
    Command* newCommand();
    bool isAlter() const;
    // Made by Database::alterCommandForRun: its connection is held for a run while it lives.
    bool isForRun() const { return _forRun; }
    // The caller keeps state of its own in the session of the command's connection (a session
    // lock, which ends with its session): while the command lives with the mark, a lost
    // connection is not made again for the next command or reconnect, which fail as lost, so
    // that nothing goes on in a session that lacks that state. Once the command goes, the
    // connection is made again for its next user as any lost one is.
    void keepSession(bool keep = true) { _keepsSession = keep; }
    bool keepsSession() const { return _keepsSession; }
    void reconnect();
    void reset();
    void resetParameters();
    void unbindColumns();
    void closeCursor();
    void resetQuietly();
    std::int16_t unbindColumnsQuietly();
    std::int16_t resetParametersQuietly();

    // Runs the text once; nothingChanged tells whether a change statement touched no row.
    void executeDirect(const com::String& sql, bool& nothingChanged);
    // The same, raising e::NothingChanged when a change statement touched no row.
    void execute(const com::String& sql);
    // execute, always prepared and then executed: the parameters travel apart from the text. For a
    // statement of many parameters; psqlODBC writes the values of a directly executed one into
    // its text and cut a cast short ("timestam") in a long one.
    void executePrepared(const com::String& sql);
    // execute for a statement that runs again and again with other parameter values (the loads
    // of records): prepared once on a statement handle its connection keeps for the text, then
    // executed there each time, so that the server plans it once. PostgreSQL plans a select of
    // fifty joins in far longer than it runs it. Results are read from the command as after
    // execute; reset (or closeCursor) gives the handle back. Named parameters, which live on the
    // command's own handle, run as execute.
    void executeRepeated(const com::String& sql);
    // Prepares the text where executeRepeated keeps it, without running it, so that its first run
    // sends the execution alone.
    void prepareRepeated(const com::String& sql);
    // The bytes the input parameters bound now would send, each with its number and types, in the
    // order they were bound: two equal images send the same values. False, the image unfinished,
    // when a value is sent at execution or its length cannot be told from its binding.
    bool inputParameterImage(std::string& image) const;
    // Adds the product's paging to a select (the text is changed in place) and executes it.
    void executeLimited(com::String& sql, int limit, int skip);
    // The next row: false at the end. A character or binary value that the driver cut to its bound
    // column raises e::Truncated once the row is fetched; the next fetch goes on with the row after.
    bool fetch();
    bool moreResults();
    std::int16_t columnCount();
    std::int32_t rowCount();

    // The generator (Firebird) or sequence (PostgreSQL) that numbers the table's identities: the
    // data source's identity prefix and suffix around the table's name ("_" after it on
    // Firebird, "___identities" on PostgreSQL by default), shortened to the product's limit.
    // Empty for the products whose tables number their own rows.
    com::String identitySequence(std::int32_t dbmsKind, const com::String& table) const;
    void lastIdentity(const com::String& table, Integer& identity);
    bool nextIdentity(const com::String& table, Integer& identity);
    // The identity queries as text, for the product given (empty when none runs).
    com::String lastIdentityQuery(std::int32_t dbmsKind, const com::String& table) const;
    com::String nextIdentityQuery(std::int32_t dbmsKind, const com::String& table) const;
    // The paged form of a select for the product given.
    static com::String limitedText(std::int32_t dbmsKind, const com::String& sql, int limit, int skip);

    void bindColumn(std::uint16_t column, std::int16_t cType, void* buffer, Length bufferLength, Length* indicator);
    // SQLGetData as it stands: a value longer than the buffer fills it and the indicator tells the
    // whole length, so that the long reads below take a column in parts. The typed reads never
    // take a cut value: they raise e::Truncated.
    bool getData(std::uint16_t column, std::int16_t cType, void* buffer, Length bufferLength, Length* indicator);
    void bindParameter(std::uint16_t number, std::int16_t ioType, std::int16_t cType, std::int16_t sqlType,
                       std::uint64_t columnSize, std::int16_t decimalDigits, void* value, Length bufferLength,
                       Length* indicator);

    // The typed reads and binds, one row a buffer: the buffer, its read, its column bind and its
    // parameter bind, which also has a named form (bindNamedParameter below). Each passes the
    // binding its buffer states (odbcBuffer.h).
#define ODBC_TYPED_BUFFER(Buffer, readName, bindName, parameterName)                                                   \
    bool readName(std::uint16_t column, Buffer& value) { return readBinding(column, value.columnBinding()); }          \
    void bindName(std::uint16_t column, Buffer& value) { bindBinding(column, value.columnBinding()); }                 \
    void parameterName(std::uint16_t number, std::int16_t ioType, Buffer& value)                                       \
    {                                                                                                                  \
        bindParameterBinding(number, ioType, value.parameterBinding());                                                \
    }                                                                                                                  \
    void parameterName(std::uint16_t number, std::int16_t ioType, Buffer& value, const char* name)                     \
    {                                                                                                                  \
        bindNamedBinding(number, ioType, value.parameterBinding(), name);                                              \
    }
    ODBC_TYPED_BUFFER(Integer, getInteger, bindInteger, bindIntegerParameter)
    ODBC_TYPED_BUFFER(Date, getDate, bindDate, bindDateParameter)
    ODBC_TYPED_BUFFER(Time, getTime, bindTime, bindTimeParameter)
    ODBC_TYPED_BUFFER(CharT, getChar, bindChar, bindCharParameter)
    ODBC_TYPED_BUFFER(DataT, getBinary, bindData, bindDataParameter)
    ODBC_TYPED_BUFFER(Bit, getBit, bindBit, bindBitParameter)
    ODBC_TYPED_BUFFER(Float, getFloat, bindFloat, bindFloatParameter)
    ODBC_TYPED_BUFFER(Double, getDouble, bindDouble, bindDoubleParameter)
    ODBC_TYPED_BUFFER(Bytes8, getBytes8, bindBytes8, bindBytes8Parameter)
    ODBC_TYPED_BUFFER(Bytes16, getBytes16, bindBytes16, bindBytes16Parameter)
#undef ODBC_TYPED_BUFFER

    // Named parameters: bound by number, then named in the implementation parameter
    // descriptor (for drivers that match a procedure's parameters by name).
    void bindNamedParameter(std::uint16_t number, std::int16_t ioType, std::int16_t cType, std::int16_t sqlType,
                            std::uint64_t columnSize, std::int16_t decimalDigits, void* value, Length bufferLength,
                            Length* indicator, const char* name);
    void bindMemoParameter(std::uint16_t number, std::int16_t ioType, Memo& memo, const char* name);
    void bindImageParameter(std::uint16_t number, std::int16_t ioType, Image& image, const char* name);

    // Long columns: memos and images in pieces of 4096 bytes, blobs poured in pieces of 16384.
    void getMemo(std::uint16_t column, Memo& memo);
    void getImage(std::uint16_t column, Image& image);
    // One read into a buffer of at least the length given: longer values are cut to the buffer.
    void getMemoSized(std::uint16_t column, Memo& memo, int length);
    void getImageSized(std::uint16_t column, Image& image, int length);
    void getBlob(std::uint16_t column, Blob& blob);
    void bindMemoParameter(std::uint16_t number, std::int16_t ioType, Memo& memo);
    void bindImageParameter(std::uint16_t number, std::int16_t ioType, Image& image);
    // The blob's content is sent piece by piece while the statement runs.
    void bindBlobParameter(std::uint16_t number, Blob& blob);

    // Catalog functions: each opens a result set to fetch. A null argument means "any"; while
    // catalogByPattern() holds, the name arguments the driver takes as patterns treat "_" and
    // "%" as wild cards, so a name from elsewhere goes through escapePattern first.
    void getTypeInfo(std::int16_t sqlType);
    void tables(const char* catalog, const char* schema, const char* table, const char* tableType);
    void columns(const char* catalog, const char* schema, const char* table, const char* column);
    // The foreign keys of the referring table.
    void foreignKeys(const char* catalog, const char* schema, const char* table);
    void statistics(const char* catalog, const char* schema, const char* table, bool uniqueOnly);
    void primaryKeys(const char* catalog, const char* schema, const char* table);
    void procedures(const char* catalog, const char* schema, const char* procedure);
    void procedureColumns(const char* catalog, const char* schema, const char* procedure, const char* column);
    void describeColumn(std::uint16_t column, ColumnDescription& description);
    // Whether catalog arguments are patterns (the statement's metadata-id attribute is off).
    // Turned off, names match exactly; on MySQL connections, whose driver cannot take names as
    // identifiers, the command escapes them as patterns instead.
    bool catalogByPattern();
    void setCatalogByPattern(bool byPattern);
    // The name with the driver's search-pattern escape before every "_", "%" and escape
    // character, so that as a pattern it matches only itself. Null gives the empty text.
    com::String escapePattern(const char* name);
    // The same with the escape character given (none: the name unchanged).
    static com::String escapePattern(const char* name, const com::String& escape);

    // The text as a product of the kind given receives it: brackets rewritten (into the buffer
    // below) with the length, or the text itself with SQL_NTS.
    const char* dialectText(std::int32_t kind, const char* text, int& length);
    // Dialect rewriting into the command's buffer; valid until the next rewrite. Null gives null.
    const char* bracketsForMySql(const char* text, int& length);
    const char* bracketsForStandard(const char* text, int& length);
    // Whether the statement is an insert, update or delete (after white space and comments).
    static bool isChangeStatement(const char* text);
    // A test hook: called with the text of every statement a command runs, as written (before
    // the dialect's rewriting), on the thread that runs it; null to stop. It hears the program's
    // statements, not the layer's own that a commit runs for its mark (odbcTransaction.h), which
    // belong to the commit as its SQLEndTran does.
    using StatementHook = void (*)(const char* sql);
    static void setStatementHook(StatementHook hook);
    // While one lives, the hook hears nothing of the statements of its thread.
    class Unheard {
    public:
        Unheard();
        ~Unheard();
        Unheard(const Unheard&) = delete;
        Unheard& operator=(const Unheard&) = delete;
    };

    void dealloc() override;

private:
    friend class Connection;
    friend class Database;
    friend class CommandSink;
    void executeText(const com::String& sql, bool& nothingChanged, bool prepareFirst);
    // After a statement ran: whether a change statement touched no row, or its failure raised.
    void finishExecution(std::int16_t rc, const char* text, const com::String& sql, bool& nothingChanged);
    // The command's own statement handle, made by its connection.
    void adoptHandle(void* statement)
    {
        _handle = _ownHandle = statement;
        _holdsResult = false;
        for (ColumnBind& b : _columnBinds)
            b.waiting = true;
    }
    // Back from a kept statement handle (executeRepeated) to the command's own, with the binds
    // made since the last reset.
    void leaveKeptStatement();
    // Binds the parameters again on the handle; the columns wait for its next result.
    void replayBinds();
    // A statement or catalog call has run on the handle: the columns bound before it are bound now.
    void resultArrived();
    const char* rewriteBrackets(const char* text, int& length, char quote);
    // The statement handle for a call of the driver's. A command has none once its connection was
    // found lost (the connection takes every handle made on it out of use at once) or made again
    // for another command: nothing more is sent on its part of the session that went, and the call
    // fails as the loss it is.
    void* statement(const char* function);
    // After a failed execution on the command's own handle: the handle is not used again, a new one
    // takes its binds. MariaDB Connector/ODBC 3.1 keeps the parameter array of a direct execution
    // that failed (the link lost, the text refused) and copies the next one's parameters into it,
    // past its end where they are more (libmariadb's mysql_stmt_bind_param), or into memory it freed.
    void renewAfterFailure();
    [[noreturn]] void raiseStatement(const com::String& function);
    struct ColumnBind;
    // Raises e::Truncated for the columns given whose value the driver cut to its buffer; nothing
    // when none was cut.
    void refuseCutValues(const char* function, const ColumnBind* binds, std::size_t count);
    [[noreturn]] void raiseFailure(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void bindBinding(std::uint16_t column, const Binding& binding);
    bool readBinding(std::uint16_t column, const Binding& binding);
    void bindParameterBinding(std::uint16_t number, std::int16_t ioType, const Binding& binding);
    void bindNamedBinding(std::uint16_t number, std::int16_t ioType, const Binding& binding, const char* name);
    // Forgets what the parameters were bound to, and first the names they were given.
    void forgetParameters();
    // Names the text parameters that hold a byte Windows-1252 leaves undefined, below a
    // PostgreSQL refusal to convert one (22P05): which column the refused text was for. False
    // when the list holds no such refusal or no parameter holds such a byte.
    bool nameUntranslatableText(e::Odbc& failure, const Error* list) const;
    // Frees the statement handle, and first the names its parameters were given.
    void freeHandle();
    // A pattern argument of a catalog call, escaped while names are to match exactly.
    const char* patternArgument(const char* name, com::String& escaped);
    Binding memoBinding(Memo& memo);
    Binding imageBinding(Image& image);
    // Sends the data of the data-at-execution parameters; the driver's answer after the last.
    std::int16_t sendDataAtExecution();

    com::Critical* _critical;
    Connection* _connection = nullptr;
    // The handle statements run on: the command's own, or while the result of executeRepeated is
    // read, the kept one of its text.
    void* _handle = nullptr;
    void* _ownHandle = nullptr;
    Command* _next = nullptr;
    char* _rewrite = nullptr;
    std::int32_t _rewriteCapacity = 0;
    // The highest parameter number named since the parameters were last reset.
    std::uint16_t _namedParameters = 0;
    // Catalog names are to match exactly where the driver cannot take them as identifiers.
    bool _exactNames = false;
    bool _forRun = false;
    bool _keepsSession = false;
    // The text (SQL_C_CHAR) input parameters bound since the parameters were last reset.
    struct TextParameter {
        std::uint16_t number;
        const char* value;
        Length bufferLength;
        const Length* indicator;
        std::string name;
    };
    std::vector<TextParameter> _textParameters;
    // The parameters and columns bound since they were last reset, as bound: executeRepeated
    // binds them again on the kept handle it runs on.
    struct ParameterBind {
        std::uint16_t number;
        std::int16_t ioType, cType, sqlType;
        std::uint64_t columnSize;
        std::int16_t decimalDigits;
        void* value;
        Length bufferLength;
        Length* indicator;
    };
    struct ColumnBind {
        std::uint16_t column;
        std::int16_t cType;
        void* buffer;
        Length bufferLength;
        Length* indicator;
        // Not yet on the handle: bound before the statement it is for had run.
        bool waiting;
    };
    std::vector<ParameterBind> _parameterBinds;
    std::vector<ColumnBind> _columnBinds;
    // Whether the handle holds the result of the statement run last, which columns bind to at once.
    bool _holdsResult = false;
    // Rows fetched of the current result, for naming the row of a cut value.
    std::int64_t _rowsFetched = 0;
};

// Closes the statement handle's cursor, then frees it.
void closeAndFree(void* statement);

// Sends each piece written into it to the server (SQLPutData) while a statement runs.
class CommandSink : public com::Sink {
public:
    explicit CommandSink(Command* command) : _command(command) {}
    void write(const void* data, std::int32_t count, std::int32_t& taken) override;
    // Sends an empty value when nothing was written, so the value is empty rather than missing.
    void finish();

private:
    Command* _command;
    bool _nothingWritten = true;
};

// Pours a long result column from the driver in pieces of 16384 bytes.
class CommandWell : public com::Well {
public:
    static constexpr int PieceSize = 16384;

    CommandWell(Command* command, std::uint16_t column, std::int16_t cType)
        : _command(command), _column(column), _cType(cType)
    {}
    // Asks for the total length without taking data; true for NULL.
    bool isNull();
    void writeTo(com::Sink& sink, com::Progress* progress) override;

private:
    Command* _command;
    std::uint16_t _column;
    Length _indicator = NullData;
    std::int16_t _cType;
};

}  // namespace odbc
