#include "odbc/odbcException.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include <sql.h>
#include <sqlext.h>

#include "odbc/odbcAnswers.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"

namespace odbc {

namespace {

const Error::Diagnostic EmptyDiagnostic = {{0}, 0, ""};

using K = ErrorRule;

ErrorRule AccessRules[] = {
    {"23000", -1605, K::Duplicate, nullptr, nullptr},
    {"HY000", -1612, K::StillReferenced, nullptr, nullptr},
    {"-----", 0, K::End, nullptr, nullptr},
};

ErrorRule SqlServerRules[] = {
    {"23000", 2601, K::Duplicate, "Cannot insert duplicate key row in object '*' with unique index '$'", nullptr},
    {"23000", 547, K::StillReferenced, "statement conflicted with COLUMN REFERENCE constraint '$'", nullptr},
    {"23000", 547, K::StillReferenced, "statement conflicted with the REFERENCE constraint \"$\"", nullptr},
    {"23000", 547, K::ReferenceMissing, "statement conflicted with COLUMN FOREIGN KEY constraint '$'", nullptr},
    {"08S01", 0, K::LostConnection, nullptr, nullptr},
    {"-----", 0, K::End, nullptr, nullptr},
};

ErrorRule OpenRdaRules[] = {
    {"-----", 0, K::End, nullptr, nullptr},
};

// The first four rows are the older drivers' texts. psqlODBC 13 reports the server's own
// SQLSTATEs with native error 1 and the texts of PostgreSQL 9 and later; a terminated
// session answers 57P01 once and 08S01 after that, or HY000 with the client library's words when
// the statement was being prepared, or with its own ("The connection has been lost;Error while
// preparing parameters") when the link went before a prepared statement's parameters were sent.
ErrorRule PostgreSqlRules[] = {
    {"HY000", 7, K::Duplicate, "ERROR:  Cannot insert a duplicate key into unique index $", nullptr},
    {"HY000", 7, K::Duplicate, "ERROR:  duplicate key violates unique constraint \"$\"", nullptr},
    {"HY000", 7, K::StillReferenced, "ERROR:  $ referential integrity violation - key in * still referenced from ",
     nullptr},
    {"HY000", 7, K::ReferenceMissing, "ERROR:  $ referential integrity violation - key referenced from * not found in ",
     nullptr},
    {"23505", 0, K::Duplicate, "duplicate key value violates unique constraint \"$\"", nullptr},
    {"23505", 0, K::Duplicate, nullptr, nullptr},
    {"23503", 0, K::StillReferenced, "update or delete on table \"*\" violates foreign key constraint \"$\"", nullptr},
    {"23503", 0, K::ReferenceMissing, "insert or update on table \"*\" violates foreign key constraint \"$\"", nullptr},
    {"57P01", 0, K::LostConnection, nullptr, nullptr},
    {"08S01", 0, K::LostConnection, nullptr, nullptr},
    {"HY000", 0, K::LostConnection, "server closed the connection unexpectedly", nullptr},
    {"HY000", 0, K::LostConnection, "The connection has been lost", nullptr},
    {"-----", 0, K::End, nullptr, nullptr},
};

ErrorRule FirebirdRules[] = {
    {"23000", -803, K::Duplicate, "unique index \"$\"", nullptr},
    {"23000", -803, K::Duplicate, "constraint \"$\"", nullptr},
    {"23000", -530, K::ReferenceMissing, "constraint \"$\" on table \"*\"*Foreign key reference target does not exist",
     nullptr},
    {"23000", -530, K::StillReferenced,
     "constraint \"$\" on table \"*\"*Foreign key references are present for the record", nullptr},
    {"-----", 0, K::End, nullptr, nullptr},
};

// MariaDB names the key of a duplicate after the entry ("Duplicate entry 's1' for key
// 'Student_identifier'"; MySQL 8 puts the table and a dot before it), and its driver gives the key
// nowhere else: it is read from the end of the text, where no refused value can stand in for it. Connector/ODBC 3.1 reports
// 1451 and 1452 with SQLSTATE 23000, and a session killed by the server with 2013 (08S01), or 5014
// (HY000, "Write error") when the next statement is written to the closed socket; once the driver
// has seen the link go, every later call on the connection answers 08003 ("Connection not open").
ErrorRule MySqlRules[] = {
    {"23000", 1062, K::Duplicate, "Duplicate entry '*' for key '$'#", nullptr},
    {"23000", 1062, K::Duplicate, "Duplicate entry", nullptr},
    {"HY000", 1452, K::ReferenceMissing, "CONSTRAINT \"$\" FOREIGN KEY", nullptr},
    {"HY000", 1451, K::StillReferenced, "CONSTRAINT \"$\" FOREIGN KEY", nullptr},
    {"HY000", 1452, K::ReferenceMissing, "CONSTRAINT `$` FOREIGN KEY", nullptr},
    {"HY000", 1451, K::StillReferenced, "CONSTRAINT `$` FOREIGN KEY", nullptr},
    {"08S01", 2006, K::LostConnection, nullptr, nullptr},
    {"08S01", 2013, K::LostConnection, nullptr, nullptr},
    {"23000", 1452, K::ReferenceMissing, "CONSTRAINT `$` FOREIGN KEY", nullptr},
    {"23000", 1451, K::StillReferenced, "CONSTRAINT `$` FOREIGN KEY", nullptr},
    {"HY000", 2006, K::LostConnection, nullptr, nullptr},
    {"HY000", 2013, K::LostConnection, nullptr, nullptr},
    {"HY000", 5014, K::LostConnection, nullptr, nullptr},
    {"HY018", 1927, K::LostConnection, nullptr, nullptr},
    {"08003", 0, K::LostConnection, nullptr, nullptr},
    {"-----", 0, K::End, nullptr, nullptr},
};

ErrorRule* rulesOf(int kind)
{
    switch (kind) {
    case Access: return AccessRules;
    case SqlServer: return SqlServerRules;
    case OpenRdaDam: return OpenRdaRules;
    case PostgreSql: return PostgreSqlRules;
    case Firebird: return FirebirdRules;
    case MySql: return MySqlRules;
    default: return nullptr;
    }
}

std::once_flag internedRules[7];

// A pattern as the pieces it is made of: texts, each after a run of any characters ("*") or the
// capture ("$") before it; the first piece's text is found anywhere. Each piece is placed where it
// is first found after the one before (or, in a pattern tied to the message's end, last found
// before the one after): a wider run or capture never lets a later piece match where the first
// place does not, so no place is tried twice, and a text of n characters costs a pass or two.
struct PatternPiece {
    enum { Text, Any, Capture } kind;
    std::string_view text;
};

struct PatternPieces {
    std::vector<PatternPiece> pieces;
    bool atEnd = false;
};

PatternPieces piecesOf(std::string_view pattern)
{
    PatternPieces parsed;
    if (!pattern.empty() && pattern.back() == '#') {
        parsed.atEnd = true;
        pattern.remove_suffix(1);
    }
    size_t at = 0;
    while (at < pattern.size()) {
        // The first character is always a text's (a pattern begins with what is looked for).
        if (at > 0 && (pattern[at] == '*' || pattern[at] == '$')) {
            const auto kind = pattern[at] == '*' ? PatternPiece::Any : PatternPiece::Capture;
            if (parsed.pieces.empty() || parsed.pieces.back().kind == PatternPiece::Text)
                parsed.pieces.push_back({kind, {}});
            else if (kind == PatternPiece::Capture)
                parsed.pieces.back().kind = kind;
            ++at;
            continue;
        }
        size_t end = at + 1;
        while (end < pattern.size() && pattern[end] != '*' && pattern[end] != '$')
            ++end;
        parsed.pieces.push_back({PatternPiece::Text, pattern.substr(at, end - at)});
        at = end;
    }
    return parsed;
}

// Front to back: each text where it is first found after the piece before.
bool matchForward(const std::vector<PatternPiece>& pieces, std::string_view message, std::string_view& captured,
                  bool& capturedSet)
{
    size_t at = 0;
    const PatternPiece* open = nullptr;  // the run or capture before the next text
    size_t openedAt = 0;
    for (const PatternPiece& piece : pieces) {
        if (piece.kind != PatternPiece::Text) {
            open = &piece;
            openedAt = at;
            continue;
        }
        const size_t found = message.find(piece.text, at);
        if (found == std::string_view::npos)
            return false;
        if (open != nullptr && open->kind == PatternPiece::Capture && !capturedSet) {
            captured = message.substr(openedAt, found - openedAt);
            capturedSet = true;
        }
        open = nullptr;
        at = found + piece.text.size();
    }
    if (open != nullptr && open->kind == PatternPiece::Capture && !capturedSet) {
        captured = message.substr(openedAt);
        capturedSet = true;
    }
    return true;
}

// Back to front, the last text ending the message (but for blanks): each text where it is last
// found before the piece after, so that what stands before the capture (a refused value) cannot
// take the place of the text that ends it.
bool matchBackward(const std::vector<PatternPiece>& pieces, std::string_view message, std::string_view& captured,
                   bool& capturedSet)
{
    while (!message.empty() &&
           (message.back() == ' ' || message.back() == '\n' || message.back() == '\r' || message.back() == '\t'))
        message.remove_suffix(1);
    size_t end = message.size();
    const PatternPiece* open = nullptr;  // the run or capture after the text before it
    size_t openedEnd = end;
    // The first capture of the pattern wins: the one met last going back.
    for (size_t index = pieces.size(); index-- > 0;) {
        const PatternPiece& piece = pieces[index];
        if (piece.kind != PatternPiece::Text) {
            open = &piece;
            openedEnd = end;
            continue;
        }
        if (piece.text.size() > end)
            return false;
        size_t found;
        if (index + 1 == pieces.size()) {
            found = end - piece.text.size();
            if (message.substr(found, piece.text.size()) != piece.text)
                return false;
        } else {
            found = message.rfind(piece.text, end - piece.text.size());
            if (found == std::string_view::npos)
                return false;
        }
        if (open != nullptr && open->kind == PatternPiece::Capture) {
            captured = message.substr(found + piece.text.size(), openedEnd - found - piece.text.size());
            capturedSet = true;
        }
        open = nullptr;
        end = found;
    }
    if (open != nullptr && open->kind == PatternPiece::Capture) {
        captured = message.substr(0, openedEnd);
        capturedSet = true;
    }
    return true;
}

}  // namespace

DbmsKind dbmsKindOfName(const char* name)
{
    if (!name)
        return UnknownDbms;
    static const struct {
        const char* name;
        DbmsKind kind;
    } names[] = {
        {"Access", Access},          {"Microsoft SQL Server", SqlServer},
        {"OpenRDA DAM", OpenRdaDam}, {"PostgreSQL", PostgreSql},
        {"Firebird", Firebird},      {"MySQL", MySql},
        {"MariaDB", MySql},
    };
    com::String text(name);
    for (const auto& n : names)
        if (text.compareIgnoringCase(n.name) == 0)
            return n.kind;
    return UnknownDbms;
}

// ---------------------------------------------------------------------------------------------
// Error

void Error::allocate(int count, int textSize)
{
    _records = new Diagnostic[size_t(count > 0 ? count : 1)];
    // One byte more, which no message takes: it ends the empty message of a record whose text no
    // longer fits, never a text past the end.
    _textSize = (textSize > 0 ? textSize : 0) + 1;
    _text = new char[size_t(_textSize)];
    _text[0] = 0;
    _text[_textSize - 1] = 0;
}

void Error::addRecord(const char* state, int32_t native, int messageLength)
{
    Diagnostic& d = _records[_count++];
    std::memset(d.state, 0, sizeof d.state);
    std::strncpy(d.state, state, 5);
    d.native = native;
    d.message = _text + _textLength;
    _textLength = std::min(_textLength + messageLength + 1, _textSize - 1);
}

Error* Error::readStatement(Command* command)
{
    COM_ASSERT_VALID(command);
    return read(SQL_HANDLE_STMT, command->handle());
}

Error* Error::read(int16_t handleType, void* handle)
{
    auto* list = new Error();
    com::autorelease(list);
    SQLINTEGER count = 0;
    if (SQLGetDiagField(handleType, handle, 0, SQL_DIAG_NUMBER, &count, 0, nullptr) != SQL_SUCCESS || count <= 0)
        return list;

    // First learn the length of every message.
    long total = 0;
    for (SQLINTEGER i = 1; i <= count; ++i) {
        SQLCHAR scratch[200];
        SQLSMALLINT length = 0;
        SQLRETURN r = SQLGetDiagField(handleType, handle, SQLSMALLINT(i), SQL_DIAG_MESSAGE_TEXT, scratch,
                                      sizeof scratch, &length);
        if (r != SQL_SUCCESS && r != SQL_SUCCESS_WITH_INFO) {
            count = i - 1;
            break;
        }
        total += (length > 0 ? length : 0) + 1;
    }
    if (count <= 0)
        return list;
    long size = 2 * total;
    if (size > 0x7fffffff)
        size = 0x7fffffff;
    list->allocate(count, int(size));

    for (SQLINTEGER i = 1; i <= count; ++i) {
        SQLCHAR state[6] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        // At least the last byte: a record whose message is longer than its length said above
        // (psqlODBC's catalogue calls on a lost link) leaves those after it empty messages.
        int free = list->_textSize - list->_textLength;
        SQLSMALLINT room = SQLSMALLINT(free > 32767 ? 32767 : free);
        char* at = list->_text + list->_textLength;
        SQLRETURN r = SQLGetDiagRec(handleType, handle, SQLSMALLINT(i), state, &native, reinterpret_cast<SQLCHAR*>(at),
                                    room, &length);
        if (r != SQL_SUCCESS && r != SQL_SUCCESS_WITH_INFO)
            break;
        int stored = length < 0 ? 0 : (length < room ? length : room - 1);
        at[stored] = 0;
        list->addRecord(reinterpret_cast<const char*>(state), native, stored);
    }
    return list;
}

Error* Error::create(const Diagnostic* records, int count)
{
    auto* list = new Error();
    com::autorelease(list);
    if (!records || count <= 0)
        return list;
    long total = 0;
    for (int i = 0; i < count; ++i)
        total += long(std::strlen(records[i].message ? records[i].message : "")) + 1;
    list->allocate(count, int(total));
    for (int i = 0; i < count; ++i) {
        const char* message = records[i].message ? records[i].message : "";
        int length = int(std::strlen(message));
        std::memcpy(list->_text + list->_textLength, message, size_t(length) + 1);
        list->addRecord(records[i].state, records[i].native, length);
    }
    return list;
}

const Error::Diagnostic& Error::record(int index) const
{
    if (index < 0 || index >= _count)
        return EmptyDiagnostic;
    return _records[index];
}

void Error::dealloc()
{
    delete[] _records;
    _records = nullptr;
    delete[] _text;
    _text = nullptr;
    _count = 0;
    _textLength = 0;
    com::Object::dealloc();
}

// ---------------------------------------------------------------------------------------------
// Rules and translation

const ErrorRule* errorRules(int dbmsKind) { return rulesOf(dbmsKind); }

void internErrorRules(int dbmsKind)
{
    ErrorRule* rules = rulesOf(dbmsKind);
    if (!rules)
        return;
    std::call_once(internedRules[dbmsKind], [rules] {
        for (ErrorRule* rule = rules; rule->kind != ErrorRule::End; ++rule)
            rule->atom = com::Atom::intern(rule->state);
    });
}

bool matchErrorPattern(const char* pattern, const char* message, com::String& constraint)
{
    if (!pattern)
        return true;
    if (!message)
        return false;
    const PatternPieces parsed = piecesOf(pattern);
    std::string_view captured;
    bool capturedSet = false;
    const bool matched = parsed.atEnd ? matchBackward(parsed.pieces, message, captured, capturedSet)
                                      : matchForward(parsed.pieces, message, captured, capturedSet);
    if (matched && capturedSet)
        constraint.setCharacters(captured.data(), int(captured.size()));
    return matched;
}

int32_t translateErrors(int dbmsKind, const Error* list, com::String& constraint)
{
    constraint.clear();
    const ErrorRule* rules = rulesOf(dbmsKind);
    if (!rules || !list)
        return ErrorRule::End;
    internErrorRules(dbmsKind);
    for (int i = 0; i < list->count(); ++i) {
        const Error::Diagnostic& d = list->record(i);
        com::Atom* state = com::Atom::intern(d.state);
        for (const ErrorRule* rule = rules; rule->kind != ErrorRule::End; ++rule) {
            if (rule->atom != state)
                continue;
            if (rule->native != 0 && rule->native != d.native)
                continue;
            if (rule->kind < ErrorRule::Duplicate || rule->kind > ErrorRule::LostConnection)
                continue;
            com::String name;
            if (rule->pattern && (!d.message || !*d.message || !matchErrorPattern(rule->pattern, d.message, name)))
                continue;
            constraint = name;
            return rule->kind;
        }
    }
    return ErrorRule::End;
}

void raiseError(int dbmsKind, Error* list, const com::String& function, const std::function<void()>& markLost)
{
    e::Odbc error(function, list);
    com::String constraint;
    // The watch ended the connection's socket under this call: whatever the driver made of the end
    // of its stream (words no rule knows, in the client library's language, or none), the link is
    // gone.
    const int32_t kind =
        error.unansweredFor() > 0 ? int32_t(ErrorRule::LostConnection) : translateErrors(dbmsKind, list, constraint);
    switch (kind) {
    case ErrorRule::Duplicate: throw e::Duplicate(error.trace(), constraint);
    case ErrorRule::StillReferenced: throw e::StillReferenced(error.trace(), constraint);
    case ErrorRule::ReferenceMissing: throw e::ReferenceMissing(error.trace(), constraint);
    case ErrorRule::LostConnection:
        if (markLost)
            markLost();
        throw e::LostConnection(error);
    default: throw error;
    }
}

}  // namespace odbc

namespace e {

Odbc::Odbc(const com::String& function, odbc::Error* errors)
    : _errors(errors), _function(function), _unanswered(odbc::unansweredWait()), _stopped(odbc::stoppedWait())
{}

Odbc::Odbc(const com::String& function, int16_t handleType, void* handle)
    : _errors(odbc::Error::read(handleType, handle)), _function(function), _unanswered(odbc::unansweredWait()),
      _stopped(odbc::stoppedWait())
{}

Odbc::Odbc(const Odbc& other)
    : com::Exception(other), _errors(other._errors), _function(other._function), _unanswered(other._unanswered),
      _stopped(other._stopped)
{}

void Odbc::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Error accessing ODBC database");
    if (_stopped)
        writeLine(list,
                  " - The work was stopped while it waited for the database server: the connection to it was "
                  "ended");
    else if (_unanswered > 0) {
        const int seconds = _unanswered / 1000;
        const com::String within = _unanswered % 1000 != 0 ? com::String::formatted("%d ms", _unanswered)
            : seconds == 1                                 ? com::String("1 second")
                                                           : com::String::formatted("%d seconds", seconds);
        writeLine(list, " - The database server did not answer within %s: the connection to it was ended",
                  within.cString());
    }
    if (!_function.isEmpty())
        writeLine(list, " - Function: %s", _function.cString());
    if (!_errors)
        return;
    if (_errors->count() == 0) {
        writeLine(list, " - No further error information");
        return;
    }
    for (int i = 0; i < _errors->count(); ++i) {
        const odbc::Error::Diagnostic& d = _errors->record(i);
        writeLine(list, " - %s #%d, %s", d.state, d.native, d.message);
    }
}

Truncated::Truncated(const com::String& function, odbc::Error* errors, std::int64_t row, std::vector<Column> columns)
    : Odbc(function, errors), _row(row), _columns(std::move(columns))
{}

void Truncated::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "A value read from the database is longer than its buffer");
    if (!function().isEmpty())
        writeLine(list, " - Function: %s", function().cString());
    if (errors())
        for (int i = 0; i < errors()->count(); ++i) {
            const odbc::Error::Diagnostic& d = errors()->record(i);
            writeLine(list, " - %s #%d, %s", d.state, d.native, d.message);
        }
    for (const Column& column : _columns) {
        if (!column.table.isEmpty())
            writeLine(list, " - Table: %s", column.table.cString());
        if (column.name.isEmpty())
            writeLine(list, " - Column: #%d", int(column.number));
        else
            writeLine(list, " - Column: %s", column.name.cString());
        if (column.length >= 0)
            writeLine(list, " - Length: %lld, at most %lld", (long long)column.length, (long long)column.room);
        else
            writeLine(list, " - Length: more than %lld", (long long)column.room);
    }
    if (_row > 0)
        writeLine(list, " - Row of the result: %lld", (long long)_row);
}

void LostConnection::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Lost ODBC connection");
    Odbc::describe(list);
}

CommitOutcomeUnknown::CommitOutcomeUnknown(const Odbc& other) : LostConnection(other) {}

CommitOutcomeUnknown::CommitOutcomeUnknown(const CommitOutcomeUnknown& other)
    : LostConnection(other), _commit(other._commit)
{}

CommitOutcomeUnknown::~CommitOutcomeUnknown() = default;

void CommitOutcomeUnknown::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Lost ODBC connection during commit");
    // Once settled, what the read found.
    if (!_commit || !_commit->isSettled())
        writeLine(list, " - The changes may have been stored: read them again before making them again");
    else if (_commit->wasStored())
        writeLine(list, " - The changes were stored, as a read once the connection was back found");
    else
        writeLine(list, " - The changes were not stored, as a read once the connection was back found");
    Odbc::describe(list);
}

odbc::UnsettledCommit* CommitOutcomeUnknown::commit() const { return _commit.get(); }

void CommitOutcomeUnknown::setCommit(odbc::UnsettledCommit* commit) { _commit = commit; }

void CommitNotYetKnown::describe(com::Retained<Trace>& list) const
{
    if (_cleared) {
        writeLine(list, "The mark of the commit whose connection was lost has been cleared as old");
        writeLine(list, " - Whether the changes were stored can no longer be told: read them again");
        return;
    }
    writeLine(list, "The server has not yet ended the session of the commit whose connection was lost");
    writeLine(list, " - Whether the changes were stored is not yet known: read them again later");
    writeLine(list, " - Waited: %d ms", _waited);
}

void ConstraintFailure::describeWith(com::Retained<Trace>& list, const char* first) const
{
    writeLine(list, "%s", first);
    if (!_constraint.isEmpty())
        writeLine(list, " - Found by constraint: %s", _constraint.cString());
}

void Duplicate::describe(com::Retained<Trace>& list) const
{
    describeWith(list, "Cannot save record because it would create a duplicate");
}

void ReferenceMissing::describe(com::Retained<Trace>& list) const
{
    describeWith(list, "Cannot save record while it has a reference to another non-existant record");
}

void StillReferenced::describe(com::Retained<Trace>& list) const
{
    describeWith(list, "Cannot delete record while it is still referenced");
}

void AccessDenied::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Access Denied");
    if (!_subject.isEmpty())
        writeLine(list, " - Access denied to: %s", _subject.cString());
}

void RecordHasChanged::describe(com::Retained<Trace>& list) const { writeLine(list, "Record Has Changed"); }

void RecordNotFound::describe(com::Retained<Trace>& list) const { writeLine(list, "Record Not Found"); }

void NothingChanged::describe(com::Retained<Trace>& list) const { writeLine(list, "No records affected"); }

}  // namespace e
