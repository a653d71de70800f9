// ODBC diagnostics and the exceptions of the database layer.
//
// A failing ODBC call reads the diagnostic records of its handle into an odbc::Error list and
// raises e::Odbc with that list and the text of the failing call. A failed statement is
// translated through the rule table of the connection's database product into e::Duplicate,
// e::StillReferenced, e::ReferenceMissing or e::LostConnection, so callers react by type
// instead of parsing message texts. The three constraint exceptions are not e::Odbc: they
// carry the whole e::Odbc message as their detail lines. A commit that loses its link raises
// e::CommitOutcomeUnknown, a lost connection whose work may have been stored; its settle raises
// e::CommitNotYetKnown while the server may still be storing it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "containers/comAtom.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace odbc {

class Command;
class UnsettledCommit;

// Database products by the DBMS name their driver reports (SQL_DBMS_NAME).
enum DbmsKind : int32_t {
    UnknownDbms = 0,
    Access = 1,
    SqlServer = 2,
    OpenRdaDam = 3,
    PostgreSql = 4,
    Firebird = 5,
    MySql = 6,
};

// The kind of a DBMS name, ignoring case; MariaDB's driver names its server "MariaDB",
// which speaks the MySQL dialect.
DbmsKind dbmsKindOfName(const char* name);

// The diagnostic records of one handle.
class Error : public com::Object {
public:
    struct Diagnostic {
        char state[6];
        int32_t native;
        const char* message;
    };

    // All records of a handle (SQL_HANDLE_ENV, SQL_HANDLE_DBC or SQL_HANDLE_STMT), autoreleased.
    // Never fails because of the driver: a failing call only shortens the list.
    static Error* read(int16_t handleType, void* handle);
    // All records of a command's statement handle (the server's messages about a statement that
    // went well, or why one failed), autoreleased. A command that is not a live object raises
    // e::Assertion naming "command".
    static Error* readStatement(Command* command);
    // A list of given records, autoreleased (diagnostics that did not come from a driver).
    static Error* create(const Diagnostic* records, int count);

    int count() const { return _count; }
    // The record at the index, or the shared empty record outside 0 to count - 1.
    const Diagnostic& record(int index) const;

    void dealloc() override;

private:
    Error() = default;
    void allocate(int count, int textSize);
    // Stores a record whose message is already at the free end of the text buffer.
    void addRecord(const char* state, int32_t native, int messageLength);

    Diagnostic* _records = nullptr;
    int32_t _count = 0;
    char* _text = nullptr;
    int32_t _textLength = 0;
    int32_t _textSize = 0;
};

// One row of a product's diagnostic rule table.
struct ErrorRule {
    enum Kind : int32_t { End = 0, Duplicate = 1, StillReferenced = 2, ReferenceMissing = 3, LostConnection = 4 };

    char state[6];
    int32_t native;  // 0 matches any native error
    int32_t kind;
    const char* pattern;  // null: no pattern
    com::Atom* atom;  // the SQLSTATE interned, filled by internErrorRules
};

// The rule table of a product (ending with a row of kind End), or null for none.
const ErrorRule* errorRules(int dbmsKind);
// Interns the SQLSTATEs of a product's table; called when a connection to it is made, and
// safe to call from any thread any number of times.
void internErrorRules(int dbmsKind);

// Finds the pattern anywhere in the message ("*" any run, shortest first; "$" captures up to
// the text after it, or the whole rest at the end). The first "$" sets the constraint. A pattern
// ending in "#" ends where the message does (but for blanks), and is found from there: each run
// and capture is then the shortest before the text after it, so that a value the message quotes
// before the capture cannot stand in for what ends it. The first character is always taken as it
// is. The time is linear in the message's length.
bool matchErrorPattern(const char* pattern, const char* message, com::String& constraint);

// The kind of the first rule that applies to the first record any rule applies to, with the
// constraint name it captured; ErrorRule::End when none applies.
int32_t translateErrors(int dbmsKind, const Error* list, com::String& constraint);

// Throws the translated exception of a failed statement. markLost runs before e::LostConnection
// is thrown (the connection marks itself lost and its siblings suspect).
[[noreturn]] void raiseError(int dbmsKind, Error* list, const com::String& function,
                             const std::function<void()>& markLost);

}  // namespace odbc

namespace e {

class Odbc : public com::Exception {
public:
    explicit Odbc(const com::String& function, odbc::Error* errors = nullptr);
    // Reads the diagnostics of the handle.
    Odbc(const com::String& function, int16_t handleType, void* handle);
    Odbc(const Odbc& other);
    void describe(com::Retained<Trace>& list) const override;

    odbc::Error* errors() const { return _errors.get(); }
    const com::String& function() const { return _function; }
    // The limit in milliseconds of the wait for the server that the program ended under the call,
    // the server not having answered within it (odbcAnswers.h); 0 when it ended no wait. What the
    // call sent may have reached the server: it is not sent again by itself.
    int unansweredFor() const { return _unanswered; }
    // The wait was ended because the work was asked to stop (AnswerLimits::stopped).
    bool endedByStop() const override { return _stopped; }

private:
    com::Retained<odbc::Error> _errors;
    com::String _function;
    int _unanswered;
    bool _stopped;
};

// A character or binary value that the driver cut to the buffer it was read into (SQLSTATE 01004,
// "string data, right truncated"): never taken as the value. It names every column cut, with its
// table where the driver tells it, the row of the result (counted from 1) and how long the value
// was. A value read from another system's database arrives whole or fails so, with its place.
class Truncated : public Odbc {
public:
    struct Column {
        std::uint16_t number = 0;
        com::String table;  // empty when the driver does not tell it (an expression's column)
        com::String name;
        std::int64_t length = -1;  // -1: the driver could not tell
        std::int64_t room = 0;  // the longest value the buffer holds
    };

    Truncated(const com::String& function, odbc::Error* errors, std::int64_t row, std::vector<Column> columns);
    Truncated(const Truncated&) = default;
    void describe(com::Retained<Trace>& list) const override;

    std::int64_t row() const { return _row; }
    const std::vector<Column>& columns() const { return _columns; }

private:
    std::int64_t _row;
    std::vector<Column> _columns;
};

class LostConnection : public Odbc {
public:
    explicit LostConnection(const Odbc& other) : Odbc(other) {}
    LostConnection(const LostConnection&) = default;
    void describe(com::Retained<Trace>& list) const override;
};

// The link went while the server committed: the client never heard whether the work was stored.
// It is a lost connection (the connection is re-established before its next command), but its
// work must not simply be done again: the participants of the transaction keep what they wrote
// until a read of their rows settles the commit (odbc::UnsettledCommit, held here and by them).
class CommitOutcomeUnknown : public LostConnection {
public:
    explicit CommitOutcomeUnknown(const Odbc& other);
    CommitOutcomeUnknown(const CommitOutcomeUnknown& other);
    ~CommitOutcomeUnknown() override;
    void describe(com::Retained<Trace>& list) const override;

    // Null until the transaction has handed its participants over.
    odbc::UnsettledCommit* commit() const;
    void setCommit(odbc::UnsettledCommit* commit);

private:
    com::Retained<odbc::UnsettledCommit> _commit;
};

// The session of a commit whose answer was lost is still on the server: the server may yet finish
// that commit, so what its rows show now tells nothing. Or the commit's mark is older than the
// marks are kept and has been cleared: nothing tells any more. The commit stays unsettled.
class CommitNotYetKnown : public com::Exception {
public:
    enum Cleared { MarkCleared };
    explicit CommitNotYetKnown(int waitedMilliseconds) : _waited(waitedMilliseconds) {}
    explicit CommitNotYetKnown(Cleared) : _cleared(true) {}
    CommitNotYetKnown(const CommitNotYetKnown&) = default;
    void describe(com::Retained<Trace>& list) const override;
    int waited() const { return _waited; }
    bool markCleared() const { return _cleared; }

private:
    int _waited = 0;
    bool _cleared = false;
};

// Base of the three constraint failures (not an e::Odbc).
class ConstraintFailure : public com::Exception {
public:
    const com::String& constraint() const { return _constraint; }

protected:
    ConstraintFailure() = default;
    explicit ConstraintFailure(const com::String& constraint) : _constraint(constraint) {}
    ConstraintFailure(Trace* lines, const com::String& constraint) : Exception(lines), _constraint(constraint) {}
    ConstraintFailure(const ConstraintFailure&) = default;
    void describeWith(com::Retained<Trace>& list, const char* first) const;

private:
    com::String _constraint;
};

class Duplicate : public ConstraintFailure {
public:
    Duplicate() = default;
    explicit Duplicate(const com::String& constraint) : ConstraintFailure(constraint) {}
    Duplicate(Trace* lines, const com::String& constraint) : ConstraintFailure(lines, constraint) {}
    Duplicate(const Duplicate&) = default;
    void describe(com::Retained<Trace>& list) const override;
};

class ReferenceMissing : public ConstraintFailure {
public:
    ReferenceMissing() = default;
    explicit ReferenceMissing(const com::String& constraint) : ConstraintFailure(constraint) {}
    ReferenceMissing(Trace* lines, const com::String& constraint) : ConstraintFailure(lines, constraint) {}
    ReferenceMissing(const ReferenceMissing&) = default;
    void describe(com::Retained<Trace>& list) const override;
};

class StillReferenced : public ConstraintFailure {
public:
    StillReferenced() = default;
    explicit StillReferenced(const com::String& constraint) : ConstraintFailure(constraint) {}
    StillReferenced(Trace* lines, const com::String& constraint) : ConstraintFailure(lines, constraint) {}
    StillReferenced(const StillReferenced&) = default;
    void describe(com::Retained<Trace>& list) const override;
};

class AccessDenied : public com::Exception {
public:
    AccessDenied() = default;
    explicit AccessDenied(const com::String& subject) : _subject(subject) {}
    AccessDenied(const AccessDenied&) = default;
    void describe(com::Retained<Trace>& list) const override;
    const com::String& subject() const { return _subject; }

private:
    com::String _subject;
};

class RecordHasChanged : public com::Exception {
public:
    RecordHasChanged() = default;
    RecordHasChanged(const RecordHasChanged&) = default;
    void describe(com::Retained<Trace>& list) const override;
};

class RecordNotFound : public com::Exception {
public:
    RecordNotFound() = default;
    RecordNotFound(const RecordNotFound&) = default;
    void describe(com::Retained<Trace>& list) const override;
};

class NothingChanged : public com::Exception {
public:
    NothingChanged() = default;
    NothingChanged(const NothingChanged&) = default;
    void describe(com::Retained<Trace>& list) const override;
};

}  // namespace e
