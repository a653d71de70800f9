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

namespace com {
class Clock;
class State;
}  // namespace com

namespace avetmiss {
class AvetmissRelease;
class AvetmissState;
class AvetmissSystem;
}  // namespace avetmiss

namespace framework {
class ModelOfChoiceItem;
class ModelOfTable;
}  // namespace framework

namespace fabrication {

class ClassificationValue;
class CountOf;
class CountOfNull;
class DateMax;
class DateStorage;
class InjectValue;
class MoneySum;
class Query;
class Record;
class ReferValue;
class SubQuery;
class SubQueryValue;
class TimeValue;
class Value;
class Where;

// A comparison operator by index: 0 "=", 1 ">", 2 ">=", 3 "<", 4 "<=", 5 "<>", 6 "like",
// 7 "not like".
using Comparison = std::int32_t;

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

    // Conditions about one value of this Where's query. Each checks first that the value (and a
    // second value or sub-query it names) belongs to this Where: e::Assertion
    // "whereValueIsValid(value)" and the Where unchanged otherwise. A constant is copied into the
    // rule: a zero clock, a null item, a null text and (for references and injected rows)
    // identity 0 become SQL NULL, which matches no row. A text constant is kept whole, even when
    // longer than its column, so that it never equals a stored value that is only its beginning.
    void addClassificationCompare(ClassificationValue& value, Comparison comparison, const com::String& code);
    void addCreatedCompare(Value& value, Comparison comparison, const com::Clock& clock);
    void addDateCompare(Value& value, Comparison comparison, const com::Clock& clock);
    // Another value of this query: two columns; else the other's date as it is now.
    void addDateCompareValue(Value& value, Comparison comparison, Value& other);
    void addDateMaxCompare(DateMax& value, Comparison comparison, const com::Clock& clock);
    void addDateMaxOfCompare(SubQueryValue& value, Comparison comparison, const com::Clock& clock);
    void addDateMaxOfCompareValue(SubQueryValue& value, Comparison comparison, Value& other);
    void addEFTSLCompare(Value& value, Comparison comparison, std::int32_t number);
    void addMoneyCompare(Value& value, Comparison comparison, std::int32_t amount);
    void addMoneySumCompare(MoneySum& value, Comparison comparison, Value& with);
    void addMoneySumOfCompare(SubQueryValue& value, Comparison comparison, Value& with);
    void addNumberCompare(Value& value, Comparison comparison, std::int32_t number);
    void addStringCompare(Value& value, Comparison comparison, const com::String& text);
    void addTimeCompare(Value& value, Comparison comparison, const com::Clock& clock);
    void addTimeCompareValue(Value& value, Comparison comparison, Value& other);

    // Equality and its inequality twin ("<>", "not exists").
    void addEquals(Value& value);
    void addNotEquals(Value& value);
    void addBooleanEquals(Value& value, bool flag);
    void addBooleanNotEquals(Value& value, bool flag);
    void addChoiceEquals(Value& value, const framework::ModelOfChoiceItem* item);
    void addChoiceNotEquals(Value& value, const framework::ModelOfChoiceItem* item);
    void addChoiceEqualsState(Value& value, const com::State& state);
    void addChoiceEqualsAvetmissState(Value& value, const avetmiss::AvetmissState& state);
    void addChoiceNotEqualsAvetmissState(Value& value, const avetmiss::AvetmissState& state);
    void addChoiceEqualsSystem(Value& value, const avetmiss::AvetmissSystem& system);
    void addChoiceNotEqualsSystem(Value& value, const avetmiss::AvetmissSystem& system);
    void addChoiceEqualsRelease(Value& value, const avetmiss::AvetmissRelease& release);
    void addChoiceNotEqualsRelease(Value& value, const avetmiss::AvetmissRelease& release);
    // Another value of this query (or, in a sub-query, of its query): two columns; else the
    // other's storage, compared with what it holds when the statement runs.
    void addChoiceEqualsValue(Value& value, Value& other);
    void addChoiceNotEqualsValue(Value& value, Value& other);
    void addClassificationEquals(ClassificationValue& value, const com::String& code);
    void addClassificationNotEquals(ClassificationValue& value, const com::String& code);
    void addClassificationEqualsValue(ClassificationValue& value, Value& other);
    void addDateEquals(Value& value, const com::Clock& clock);
    void addDateNotEquals(Value& value, const com::Clock& clock);
    // Nothing for a zero clock: an empty date puts no restriction on the query.
    void addDateEqualsIfSet(Value& value, const com::Clock& clock);
    void addDateEqualsBound(Value& value, DateStorage& storage);
    void addDateNotEqualsBound(Value& value, DateStorage& storage);
    void addEqualsValue(Value& value, Value& other);
    void addEFTSLEquals(Value& value, std::int32_t number);
    void addEFTSLNotEquals(Value& value, std::int32_t number);
    void addMoneyEquals(Value& value, std::int32_t amount);
    void addMoneyNotEquals(Value& value, std::int32_t amount);
    void addNumberEquals(Value& value, std::int32_t number);
    void addNumberNotEquals(Value& value, std::int32_t number);
    void addStringEquals(Value& value, const com::String& text);
    void addStringNotEquals(Value& value, const com::String& text);
    void addStringEqualsValue(Value& value, Value& other);
    void addTimeEquals(Value& value, const com::Clock& clock);
    void addTimeNotEquals(Value& value, const com::Clock& clock);
    void addTimeEqualsBound(Value& value, TimeValue& other);
    void addTimeNotEqualsBound(Value& value, TimeValue& other);
    void addReferEquals(ReferValue& value, std::int32_t identity);
    void addReferNotEquals(ReferValue& value, std::int32_t identity);
    void addReferEqualsValue(ReferValue& value, ReferValue& other);
    void addReferNotEqualsValue(ReferValue& value, ReferValue& other);
    // This query (or the query a sub-query belongs to): the correlation to its identity column;
    // another query: the identity of the row it stands on when the statement runs.
    void addReferInQuery(ReferValue& value, Query& query);
    void addReferNotInQuery(ReferValue& value, Query& query);
    void addInjectEquals(InjectValue& value, std::int32_t identity);
    void addInjectNotEquals(InjectValue& value, std::int32_t identity);
    void addInjectEqualsRecord(InjectValue& value, Record& record);
    void addInjectNotEqualsRecord(InjectValue& value, Record& record);
    void addInjectEqualsRefer(InjectValue& value, ReferValue& refer);
    void addInjectNotEqualsRefer(InjectValue& value, ReferValue& refer);
    void addCountEquals(CountOf& value, std::int32_t count);
    void addCountNotEquals(CountOf& value, std::int32_t count);
    void addCountNullEquals(CountOfNull& value, std::int32_t count);
    void addCountNullNotEquals(CountOfNull& value, std::int32_t count);
    void addMoneySumExists(MoneySum& value);
    void addMoneySumNotExists(MoneySum& value);
    // The row of this identity (0 stays 0); on any Where.
    void addIdentityEquals(std::int32_t identity);
    void addIdentityNotEquals(std::int32_t identity);

    // Patterns, bound as text: as passed, "%text%" (contains) or "text%" (starts with). The
    // classification's starts-with keeps the code length: a text that fills it gets no "%".
    void addLike(Value& value, const com::String& text);
    void addNotLike(Value& value, const com::String& text);
    void addLikeContains(Value& value, const com::String& text);
    void addNotLikeContains(Value& value, const com::String& text);
    void addLikeStartsWith(Value& value, const com::String& text);
    void addNotLikeStartsWith(Value& value, const com::String& text);
    void addClassificationLikeStartsWith(ClassificationValue& value, const com::String& text);
    void addClassificationNotLikeStartsWith(ClassificationValue& value, const com::String& text);

private:
    // e::Assertion "whereValueIsValid(value)" (or the expression given) for a value of another
    // query.
    void checkValue(const Value* value, const char* expression = "whereValueIsValid(value)") const;
    // Whether the other value belongs to this Where's query, so that two columns compare.
    bool otherIsOfQuery(Value& other) const;
    void addDateCompareWith(Value& value, Comparison comparison, const com::Clock& clock);
    void addStringRule(Value& value, Comparison comparison, const com::String& text);
    void addClassificationRule(ClassificationValue& value, Comparison comparison, const com::String& text);
    void addLikeRule(Value& value, const com::String& text, bool like, bool before, bool after);
    void addCountRule(SubQueryValue& value, bool equal, std::int32_t count);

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
