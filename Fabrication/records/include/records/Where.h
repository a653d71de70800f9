// The condition part of every selection: an ordered list of conditions that may be grouped in
// brackets, and an optional restriction to one row identity.
//
// Queries and sub-queries derive from Where, and so do aggregate values and picker entries that
// select. When the owner writes its select or count, Where::write appends the where clause and
// binds the conditions' parameters to the command in the order their "?" markers stand in the
// text. The Where holds the only reference on each of its rules; rules hold none on the values,
// queries and sub-queries they name, which belong to the same owner and outlive its use of them.
//
// Brackets are written lazily: an open bracket writes nothing until the first condition inside
// it, which writes the "(" and the pending text of every enclosing level; later conditions write
// the level's joiner first; a close writes ")" only when something was written inside. So an
// empty bracket leaves no trace. Writing is repeatable: the same Where and starting counter give
// the same text and parameter numbers. The first write closes brackets still open.
#pragma once

#include <cstdint>

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcBuffer.h"

namespace odbc {
class Command;
}

namespace framework {
class ModelOfTable;
}

namespace fabrication {

class Query;
class SubQuery;
class SubQueryValue;
class Value;
class Where;

// One condition of a Where, one class per kind of condition.
class WhereRule;

class Where : public com::Contains<Where, WhereRule> {
public:
    using Rules = com::Contains<Where, WhereRule>;

    // One bracket level while a clause is written.
    class Stack : public com::DisableCopying {
    public:
        Stack(const char* pending, const char* joiner, Stack* parent)
            : _pending(pending), _joiner(joiner), _parent(parent)
        {}

        // Before a condition of this level: the pending text (after the enclosing levels' own),
        // or the joiner once something was written.
        void beginCondition(com::String& text);
        // Makes this bracket the current level, its "(" pending again.
        void push(Stack*& level);
        // Closes this bracket (")" when something was written in it); the enclosing level is
        // current again.
        void pop(com::String& text, Stack*& level);

    private:
        const char* _pending;
        const char* _joiner;
        Stack* _parent;
    };

    Where();
    virtual ~Where();

    // The table the conditions apply to.
    virtual framework::ModelOfTable* whereModel() const = 0;
    // Appends the where clause and binds its parameters; whereWritten tells that the statement
    // already has a where clause, so the first condition follows " and ".
    virtual void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, bool whereWritten);
    // The alias of the owner's table in the statement being written.
    virtual com::Atom* whereAlias() const = 0;
    // Whether the query is the one this Where's two-column conditions may name.
    virtual bool isQuery(const Query* query) const;
    // Whether the value may take part in a condition of this Where.
    virtual bool whereValueIsValid(const Value* value) const = 0;

    // Releases every rule; no bracket open, no identity.
    void clear();
    // The row with this identity alone; 0 lifts the restriction.
    void setIdentity(std::int32_t identity);
    const odbc::Integer& whereIdentity() const { return _identity; }
    // A bracket whose conditions are joined by " and " (all) or " or ".
    void open(bool all);
    // Closes the innermost open bracket; nothing when none is open.
    void close();
    void closeAll();
    int depth() const { return _depth; }

    // Appends a condition made for this Where (reference count 1): the Where becomes its only
    // owner.
    void addRule(WhereRule* rule);

    // Whether the sub-query is one of this Where's own (its container answers this Where);
    // e::Assertion "subQuery.container().inWhere(where)" when its container has no Where.
    bool containsSubQuery(const SubQuery& subQuery) const;
    // "exists (...)" / "not exists (...)" over a sub-query of this Where, or over the sub-query
    // of a sub-query value.
    void addSubQueryExists(SubQuery& subQuery);
    void addSubQueryNotExists(SubQuery& subQuery);
    void addSubQueryValueExists(SubQueryValue& value);
    void addSubQueryValueNotExists(SubQueryValue& value);

private:
    std::int32_t _depth = 0;
    odbc::Integer _identity;
};

class WhereRule : public com::Object, public com::Contains<Where, WhereRule>::Item {
public:
    // Appends the condition and binds its parameters; every kind but the brackets first calls
    // beginCondition on the current level.
    virtual void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) = 0;
};

// Opens a bracket: writes nothing itself, only makes its level current.
class WhereOpen : public WhereRule {
public:
    explicit WhereOpen(bool all);
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    Where::Stack _level;
};

class WhereClose : public WhereRule {
public:
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;
};

}  // namespace fabrication
