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
#include <initializer_list>
#include <vector>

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
class ModelOfTableField;
class ModelOfTableRefer;
}  // namespace framework

namespace fabrication {

class BooleanValue;
class ChoiceValue;
class ClassificationValue;
class CountOf;
class CountOfNull;
class CreatedValue;
class DateMax;
class DateStorage;
class DateValue;
class EFTSLValue;
class InjectValue;
class MoneySum;
class MoneyValue;
class NumberValue;
class Query;
class Record;
class ReferValue;
class Sort;
class StringValue;
class SubQuery;
class SubQueryValue;
class TimeValue;
class Value;
class ValueContainer;
class Where;

// A comparison operator by index: 0 "=", 1 ">", 2 ">=", 3 "<", 4 "<=", 5 "<>", 6 "like",
// 7 "not like".
using Comparison = std::int32_t;

// One condition of a Where, one class per kind of condition.
class WhereRule;

// The identities among which a query's rows must be (Where::driveBy): a select of one column,
// "_identity", written with its parameters bound as it stands in the statement.
class WhereDriver : public com::Object {
public:
    virtual void write(com::String& text, odbc::Command& command, std::uint16_t& parameter) = 0;
    // For a limited select in the sort's order (null when it names none) that reads its first
    // `rows` rows (the skip and the limit): identities that hold at least those rows, where the
    // driver finds them for less than all of its own; all of them by default.
    virtual void writeForRows(com::String& text, odbc::Command& command, std::uint16_t& parameter, const Sort* sort,
                              int rows);
    // Whether writeForRows narrows a page in the sort's order so far that the page no longer
    // costs what the count does: Query::countWithPageOn then gives way, and the count is apart.
    virtual bool narrowsPagesUnder(const Sort* sort) const;
};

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

    // Releases every rule and the driver; no bracket open, no identity.
    void clear();
    // A query reads the driver's identities first and joins its table to them by identity, ahead
    // of its own joins and conditions: an "or" of two conditions that each an index answers, as a
    // union of its sides, finds the few rows they choose where the "or" tested every row. Made for
    // this Where (reference count 1), which becomes its only owner; it replaces any driver before.
    void driveBy(WhereDriver* driver);
    WhereDriver* driver() const { return _driver.get(); }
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
    // "(sub-select) is null" over the value of a sub-query: with a joined grouped sum, no row of
    // the sub-query (when the summed column is never null) read from the join already made.
    void addSubQueryValueNull(SubQueryValue& value);

    // Conditions about one value of this Where's query. Each checks first that the value (and a
    // second value or sub-query it names) belongs to this Where: e::Assertion
    // "whereValueIsValid(value)" and the Where unchanged otherwise. A constant is copied into the
    // rule: a zero clock, a null item, a null text and (for references and injected rows)
    // identity 0 become SQL NULL, which matches no row. A text constant is kept whole, even when
    // longer than its column, so that it never equals a stored value that is only its beginning.
    void addClassificationCompare(ClassificationValue& value, Comparison comparison, const com::String& code);
    void addCreatedCompare(CreatedValue& value, Comparison comparison, const com::Clock& clock);
    void addDateCompare(DateValue& value, Comparison comparison, const com::Clock& clock);
    // Another value of this query: two columns; else the other's date as it is now.
    void addDateCompareValue(DateValue& value, Comparison comparison, DateValue& other);
    void addDateMaxCompare(DateMax& value, Comparison comparison, const com::Clock& clock);
    void addDateMaxOfCompare(SubQueryValue& value, Comparison comparison, const com::Clock& clock);
    void addDateMaxOfCompareValue(SubQueryValue& value, Comparison comparison, DateValue& other);
    void addEFTSLCompare(EFTSLValue& value, Comparison comparison, std::int32_t number);
    void addMoneyCompare(MoneyValue& value, Comparison comparison, std::int32_t amount);
    void addMoneySumCompare(MoneySum& value, Comparison comparison, MoneyValue& with);
    void addMoneySumOfCompare(SubQueryValue& value, Comparison comparison, MoneyValue& with);
    void addNumberCompare(NumberValue& value, Comparison comparison, std::int32_t number);
    void addStringCompare(StringValue& value, Comparison comparison, const com::String& text);
    void addTimeCompare(TimeValue& value, Comparison comparison, const com::Clock& clock);
    void addTimeCompareValue(TimeValue& value, Comparison comparison, TimeValue& other);

    // Equality and its inequality twin ("<>", "not exists").
    void addEquals(Value& value);
    void addNotEquals(Value& value);
    void addBooleanEquals(BooleanValue& value, bool flag);
    void addBooleanNotEquals(BooleanValue& value, bool flag);
    void addChoiceEquals(ChoiceValue& value, const framework::ModelOfChoiceItem* item);
    void addChoiceNotEquals(ChoiceValue& value, const framework::ModelOfChoiceItem* item);
    void addChoiceEqualsState(ChoiceValue& value, const com::State& state);
    void addChoiceEqualsAvetmissState(ChoiceValue& value, const avetmiss::AvetmissState& state);
    void addChoiceNotEqualsAvetmissState(ChoiceValue& value, const avetmiss::AvetmissState& state);
    void addChoiceEqualsSystem(ChoiceValue& value, const avetmiss::AvetmissSystem& system);
    void addChoiceNotEqualsSystem(ChoiceValue& value, const avetmiss::AvetmissSystem& system);
    void addChoiceEqualsRelease(ChoiceValue& value, const avetmiss::AvetmissRelease& release);
    void addChoiceNotEqualsRelease(ChoiceValue& value, const avetmiss::AvetmissRelease& release);
    // Another value of this query (or, in a sub-query, of its query): two columns; else the
    // other's storage, compared with what it holds when the statement runs.
    void addChoiceEqualsValue(ChoiceValue& value, ChoiceValue& other);
    void addChoiceNotEqualsValue(ChoiceValue& value, ChoiceValue& other);
    void addClassificationEquals(ClassificationValue& value, const com::String& code);
    void addClassificationNotEquals(ClassificationValue& value, const com::String& code);
    void addClassificationEqualsValue(ClassificationValue& value, ClassificationValue& other);
    void addDateEquals(DateValue& value, const com::Clock& clock);
    void addDateNotEquals(DateValue& value, const com::Clock& clock);
    // Nothing for a zero clock: an empty date puts no restriction on the query.
    void addDateEqualsIfSet(DateValue& value, const com::Clock& clock);
    void addDateEqualsBound(DateValue& value, DateStorage& storage);
    void addDateNotEqualsBound(DateValue& value, DateStorage& storage);
    void addEqualsValue(DateValue& value, DateValue& other);
    void addEFTSLEquals(EFTSLValue& value, std::int32_t number);
    void addEFTSLNotEquals(EFTSLValue& value, std::int32_t number);
    void addMoneyEquals(MoneyValue& value, std::int32_t amount);
    void addMoneyNotEquals(MoneyValue& value, std::int32_t amount);
    void addNumberEquals(NumberValue& value, std::int32_t number);
    void addNumberNotEquals(NumberValue& value, std::int32_t number);
    void addStringEquals(StringValue& value, const com::String& text);
    void addStringNotEquals(StringValue& value, const com::String& text);
    void addStringEqualsValue(StringValue& value, StringValue& other);
    void addTimeEquals(TimeValue& value, const com::Clock& clock);
    void addTimeNotEquals(TimeValue& value, const com::Clock& clock);
    void addTimeEqualsBound(TimeValue& value, TimeValue& other);
    void addTimeNotEqualsBound(TimeValue& value, TimeValue& other);
    void addReferEquals(ReferValue& value, std::int32_t identity);
    void addReferNotEquals(ReferValue& value, std::int32_t identity);
    void addReferEqualsValue(ReferValue& value, ReferValue& other);
    void addReferNotEqualsValue(ReferValue& value, ReferValue& other);
    // The record's identity as it is when the statement runs; none matches no row.
    void addReferNotEqualsRecord(ReferValue& value, Record& record);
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
    // The rows whose reference, or whose own identity, is one of the list ("in", the numbers
    // written into the text); an empty list matches no row. For reading many rows at once.
    void addReferInList(ReferValue& value, std::vector<std::int32_t> identities);
    void addIdentityInList(std::vector<std::int32_t> identities);

    // Patterns, bound as text: as passed, "%text%" (contains) or "text%" (starts with). The
    // classification's starts-with keeps the code length: a text that fills it gets no "%".
    void addLike(Value& value, const com::String& text);
    void addNotLike(Value& value, const com::String& text);
    void addLikeContains(Value& value, const com::String& text);
    // The text typed by a user found anywhere in the column as written: its "%", "_" and "[" match
    // only themselves (likeLiteral, " escape '!'").
    void addLikeContainsText(Value& value, const com::String& text);
    void addNotLikeContains(Value& value, const com::String& text);
    void addLikeStartsWith(Value& value, const com::String& text);
    void addNotLikeStartsWith(Value& value, const com::String& text);
    void addClassificationLikeStartsWith(ClassificationValue& value, const com::String& text);
    void addClassificationNotLikeStartsWith(ClassificationValue& value, const com::String& text);

    // Lists. The choice lists write the items' identities into the text: 2 to 7 items, or 1 to 9
    // from an array (e::Assertion "items", "count>0 && count<sizeOfArray(WhereChoiceIn::_array)");
    // each item is checked as a live object under its argument's name. The text lists bind their
    // texts; a text holding a single quote is refused ("!a.has('\\'')" for the first, and so on).
    using Item = framework::ModelOfChoiceItem;
    void addChoiceIn2(ChoiceValue& value, const Item* a, const Item* b);
    void addChoiceIn3(ChoiceValue& value, const Item* a, const Item* b, const Item* c);
    void addChoiceIn4(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d);
    void addChoiceIn5(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d, const Item* e);
    void addChoiceIn6(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d, const Item* e,
                      const Item* f);
    void addChoiceIn7(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d, const Item* e,
                      const Item* f, const Item* g);
    void addChoiceInArray(ChoiceValue& value, const Item* const* items, int count);
    // The same list as a filter of the rows the other conditions find ("[c] + 0 in (...)"): no
    // index of the column can lead the plan, so a server whose statistics count the items as rare
    // (PostgreSQL, analyzed before any row had them) never walks every row of them instead.
    void addChoiceFilterInArray(ChoiceValue& value, const Item* const* items, int count);
    void addChoiceNotIn2(ChoiceValue& value, const Item* a, const Item* b);
    void addChoiceNotIn3(ChoiceValue& value, const Item* a, const Item* b, const Item* c);
    void addChoiceNotIn4(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d);
    void addChoiceNotIn5(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d, const Item* e);
    void addChoiceNotIn6(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d, const Item* e,
                         const Item* f);
    void addChoiceNotInArray(ChoiceValue& value, const Item* const* items, int count);
    void addClassificationIn2(ClassificationValue& value, const com::String& a, const com::String& b);
    void addClassificationIn3(ClassificationValue& value, const com::String& a, const com::String& b,
                              const com::String& c);
    void addClassificationIn4(ClassificationValue& value, const com::String& a, const com::String& b,
                              const com::String& c, const com::String& d);
    void addClassificationNotIn2(ClassificationValue& value, const com::String& a, const com::String& b);
    void addClassificationNotIn3(ClassificationValue& value, const com::String& a, const com::String& b,
                                 const com::String& c);
    void addClassificationNotIn4(ClassificationValue& value, const com::String& a, const com::String& b,
                                 const com::String& c, const com::String& d);
    void addStringIn2(StringValue& value, const com::String& a, const com::String& b);
    void addStringIn3(StringValue& value, const com::String& a, const com::String& b, const com::String& c);
    void addStringIn4(StringValue& value, const com::String& a, const com::String& b, const com::String& c,
                      const com::String& d);
    void addStringNotIn2(StringValue& value, const com::String& a, const com::String& b);
    void addStringNotIn3(StringValue& value, const com::String& a, const com::String& b, const com::String& c);
    void addStringNotIn4(StringValue& value, const com::String& a, const com::String& b, const com::String& c,
                         const com::String& d);
    // This Where's row identity among the refer column of the rows the other query selects; the
    // caller keeps that query alive while this Where may be written. e::Assertion
    // "query.containsValue(refer)", then "refer.model()->refer()==whereModel()".
    void addInQuery(Query& query, ReferValue& refer);

    // Null, archive and login tests, and the name word searches.
    // The alias of this Where as it is now: a later change of alias does not reach the rule.
    void addNotArchived();
    void addNull(Value& value);
    void addNotNull(Value& value);
    // The login name the connection signed on with; the value is not checked.
    void addSystemUserEquals(Value& value);
    void addSystemUserNotEquals(Value& value);
    void addDateMaxNotExists(DateMax& value);
    // A name word of the person (student) row of the container that starts with the text; "%"
    // and "_" in the text act as wildcards.
    void addPersonNameLike(ValueContainer& person, const com::String& text);
    void addStudentNameLike(ValueContainer& student, const com::String& text);

    // Existence of rows of the refer field's table X that point at the outer row: this Where's
    // row (under its alias), the column of a base reference value of the query, or the row a
    // base row value found (under that value's alias). A type field of X joins the table it
    // refers to, an extend field the table that extends X; the field condition then applies to
    // that table. Checks, in this order, with e::Assertion naming the failed expression: refer
    // (live, and pointing at the outer row's table), type, extend, field (of the table the
    // condition applies to), then the choice items of the forms without type.
    using Refer = framework::ModelOfTableRefer;
    using Field = framework::ModelOfTableField;
    // What an existence operation was given (the operations below fill it).
    struct Exist;
    void addExists(Refer* refer);
    void addNotExists(Refer* refer);
    void addExistsFor(ReferValue& base, Refer* refer);
    void addNotExistsFor(ReferValue& base, Refer* refer);
    void addNotExistsForReverse(Value& row, Refer* refer);
    void addNotExistsExtended(Refer* refer, Refer* extend);
    void addExistsFieldEquals(Refer* refer, Field* field, std::int32_t number);
    void addNotExistsFieldEquals(Refer* refer, Field* field, std::int32_t number);
    void addNotExistsFieldNotEquals(Refer* refer, Field* field, std::int32_t number);
    void addExistsForFieldEquals(ReferValue& base, Refer* refer, Field* field, std::int32_t number);
    void addNotExistsForFieldEquals(ReferValue& base, Refer* refer, Field* field, std::int32_t number);
    void addExistsChoiceEquals(Refer* refer, Field* field, const Item* as);
    void addNotExistsChoiceEquals(Refer* refer, Field* field, const Item* as);
    void addExistsForChoiceEquals(ReferValue& base, Refer* refer, Field* field, const Item* as);
    void addNotExistsForChoiceEquals(ReferValue& base, Refer* refer, Field* field, const Item* as);
    void addExistsChoiceIn2(Refer* refer, Field* field, const Item* a, const Item* b);
    void addExistsTypeFieldEquals(Refer* refer, Refer* type, Field* field, bool flag);
    void addNotExistsTypeFieldEquals(Refer* refer, Refer* type, Field* field, bool flag);
    void addExistsForTypeFieldEquals(ReferValue& base, Refer* refer, Refer* type, Field* field, bool flag);
    void addNotExistsForTypeFieldEquals(ReferValue& base, Refer* refer, Refer* type, Field* field, bool flag);
    // The item is not checked against the field's list; a null item binds NULL.
    void addExistsTypeChoiceEquals(Refer* refer, Refer* type, Field* field, const Item* as);
    void addNotExistsTypeChoiceEquals(Refer* refer, Refer* type, Field* field, const Item* as);
    void addNotExistsExtendedFieldEquals(Refer* refer, Refer* extend, Field* field, std::int32_t number);
    // A value of this query: its column; else the identity it holds now.
    void addNotExistsExtendedFieldEqualsValue(Refer* refer, Refer* extend, Field* field, InjectValue& value);
    // The identity the record (the reference) holds when the statement runs; none matches no row.
    void addExistsFieldEqualsRecord(Refer* refer, Field* field, Record& record);
    void addNotExistsFieldEqualsRecord(Refer* refer, Field* field, Record& record);
    void addExistsFieldEqualsRef(Refer* refer, Field* field, ReferValue& value);
    void addNotExistsFieldEqualsRef(Refer* refer, Field* field, ReferValue& value);
    void addExistsForFieldEqualsRecord(ReferValue& base, Refer* refer, Field* field, Record& record);
    void addNotExistsForFieldEqualsRecord(ReferValue& base, Refer* refer, Field* field, Record& record);
    void addExistsForFieldEqualsRef(ReferValue& base, Refer* refer, Field* field, ReferValue& value);
    void addNotExistsForFieldEqualsRef(ReferValue& base, Refer* refer, Field* field, ReferValue& value);

private:
    // e::Assertion "whereValueIsValid(value)" (or the expression given) for a value of another
    // query.
    void checkValue(const Value* value, const char* expression = "whereValueIsValid(value)") const;
    // Whether the other value belongs to this Where's query, so that two columns compare.
    bool otherIsOfQuery(Value& other) const;
    void addDateCompareWith(Value& value, Comparison comparison, const com::Clock& clock);
    void addStringRule(Value& value, Comparison comparison, const com::String& text);
    void addClassificationRule(ClassificationValue& value, Comparison comparison, const com::String& text);
    void addLikeRule(Value& value, const com::String& text, bool like, bool before, bool after, bool escaped = false);
    void addCountRule(SubQueryValue& value, bool equal, std::int32_t count);
    void addChoiceList(ChoiceValue& value, bool in, std::initializer_list<const Item*> items);
    void addChoiceListArray(ChoiceValue& value, bool in, const Item* const* items, int count, bool filter = false);
    void addTextList(Value& value, bool classification, bool in, std::initializer_list<const com::String*> texts);
    // The existence forms: checks as listed above, then the rule appended.
    void addExist(const Exist& exist);

    std::int32_t _depth = 0;
    odbc::Integer _identity;
    com::Retained<WhereDriver> _driver;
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
