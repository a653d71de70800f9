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

#include "comCritical.h"
#include "comObject.h"
#include "comString.h"
#include "comStream.h"
#include "odbcBuffer.h"

namespace odbc {

class Blob;
class Connection;
class Image;
class Memo;

class Command : public com::Object {
public:
    explicit Command(com::Critical* critical);

    Connection* connection() const { return _connection; }
    void* handle() const { return _handle; }
    // The DBMS kind of the connection, 0 without one.
    std::int32_t dbmsKind() const;

    // A further command on the same connection, autoreleased.
    Command* newCommand();
    bool isAlter() const;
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
    // Adds the product's paging to a select (the text is changed in place) and executes it.
    void executeLimited(com::String& sql, int limit, int skip);
    bool fetch();
    bool moreResults();
    std::int16_t columnCount();
    std::int32_t rowCount();

    void lastIdentity(const com::String& table, Integer& identity);
    bool nextIdentity(const com::String& table, Integer& identity);
    // The identity queries as text, for the product given (empty when none runs).
    com::String lastIdentityQuery(std::int32_t dbmsKind, const com::String& table) const;
    com::String nextIdentityQuery(std::int32_t dbmsKind, const com::String& table) const;
    // The paged form of a select for the product given.
    static com::String limitedText(std::int32_t dbmsKind, const com::String& sql, int limit, int skip);

    void bindColumn(std::uint16_t column, std::int16_t cType, void* buffer, Length bufferLength, Length* indicator);
    bool getData(std::uint16_t column, std::int16_t cType, void* buffer, Length bufferLength, Length* indicator);
    void bindParameter(std::uint16_t number, std::int16_t ioType, std::int16_t cType, std::int16_t sqlType,
                       std::uint64_t columnSize, std::int16_t decimalDigits, void* value, Length bufferLength,
                       Length* indicator);

    bool getInteger(std::uint16_t column, Integer& value);
    bool getDate(std::uint16_t column, Date& value);
    bool getTime(std::uint16_t column, Time& value);
    bool getChar(std::uint16_t column, CharT& value);
    bool getBinary(std::uint16_t column, DataT& value);
    void bindInteger(std::uint16_t column, Integer& value);
    void bindDate(std::uint16_t column, Date& value);
    void bindTime(std::uint16_t column, Time& value);
    void bindChar(std::uint16_t column, CharT& value);
    void bindData(std::uint16_t column, DataT& value);
    void bindIntegerParameter(std::uint16_t number, std::int16_t ioType, Integer& value);
    void bindDateParameter(std::uint16_t number, std::int16_t ioType, Date& value);
    void bindTimeParameter(std::uint16_t number, std::int16_t ioType, Time& value);
    void bindCharParameter(std::uint16_t number, std::int16_t ioType, CharT& value);
    void bindDataParameter(std::uint16_t number, std::int16_t ioType, DataT& value);

    // Long columns: memos and images in pieces of 4096 bytes, blobs poured in pieces of 16384.
    void getMemo(std::uint16_t column, Memo& memo);
    void getImage(std::uint16_t column, Image& image);
    void getBlob(std::uint16_t column, Blob& blob);
    void bindMemoParameter(std::uint16_t number, std::int16_t ioType, Memo& memo);
    void bindImageParameter(std::uint16_t number, std::int16_t ioType, Image& image);
    // The blob's content is sent piece by piece while the statement runs.
    void bindBlobParameter(std::uint16_t number, Blob& blob);

    // The text as a product of the kind given receives it: brackets rewritten (into the buffer
    // below) with the length, or the text itself with SQL_NTS.
    const char* dialectText(std::int32_t kind, const char* text, int& length);
    // Dialect rewriting into the command's buffer; valid until the next rewrite. Null gives null.
    const char* bracketsForMySql(const char* text, int& length);
    const char* bracketsForStandard(const char* text, int& length);
    // Whether the statement is an insert, update or delete (after white space and comments).
    static bool isChangeStatement(const char* text);

    void dealloc() override;

private:
    friend class Connection;
    const char* rewriteBrackets(const char* text, int& length, char quote);
    [[noreturn]] void raiseStatement(const com::String& function);
    [[noreturn]] void raiseFailure(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void bindBinding(std::uint16_t column, const Binding& binding);
    bool readBinding(std::uint16_t column, const Binding& binding);
    void bindParameterBinding(std::uint16_t number, std::int16_t ioType, const Binding& binding);
    // Sends the data of the data-at-execution parameters; the driver's answer after the last.
    std::int16_t sendDataAtExecution();

    com::Critical* _critical;
    Connection* _connection = nullptr;
    void* _handle = nullptr;
    Command* _next = nullptr;
    char* _rewrite = nullptr;
    std::int32_t _rewriteCapacity = 0;
};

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
    {
    }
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
