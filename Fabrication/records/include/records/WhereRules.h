// The condition kinds of a Where: each writes its piece of SQL after the clause keyword or joiner
// of its level and binds its parameters in the order of its markers.
//
// The right-hand side is a "?" bound to a buffer, a second column, or literal text. A kind whose
// name ends in Const owns its buffer, filled once when the rule is added; a plain kind points at
// a buffer of another object (a value's storage, a record's identity) and compares with whatever
// that buffer holds when the statement runs. A column is written "[alias].[column]" with the
// value's table alias and its column name. The text does not depend on the product (the command
// turns the brackets into its quoting), save that a pattern match is written in the product's
// form that ignores case.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcBuffer.h"
#include "records/LikeIgnoringCase.h"
#include "records/Where.h"
#include "schema/ModelOfTableRefer.h"

namespace fabrication {

class DateMax;
class InjectValue;
class MoneySum;
class Query;
class ReferValue;
class SubQuery;
class SubQueryValue;
class Value;
class ValueContainer;

// "=", ">", ">=", "<", "<=", "<>", "like", "not like"; "<comparison>" for any other index.
const char* comparisonText(Comparison comparison);

// The operator of the kinds with an equal flag.
inline const char* equalText(bool equal) { return equal ? "=" : "<>"; }

// "[%s].[%s] <op> ?" with a parameter pointer, bound as the kind's buffer type.
template <class Buffer>
class WhereParameterRule : public WhereRule {
public:
    WhereParameterRule(Value& value, Buffer* parameter, const char* op) : _op(op), _parameter(parameter), _value(&value)
    {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;
    Buffer* parameter() const { return _parameter; }

protected:
    const char* _op;
    Buffer* _parameter;
    Value* _value;
};

// A comparison rule with its own buffer, which its parameter points at.
template <class Kind, class Buffer, class First>
class WhereConstCompare : public Kind {
public:
    template <class... BufferArguments>
    WhereConstCompare(First& first, Comparison comparison, BufferArguments&&... arguments)
        : Kind(first, comparison, &_own), _own(std::forward<BufferArguments>(arguments)...)
    {}
    Buffer& buffer() { return _own; }

private:
    Buffer _own;
};

// An equality rule with its own integer, which its parameter points at.
template <class Kind, class First>
class WhereConstEqual : public Kind {
public:
    WhereConstEqual(First& first, bool equal) : Kind(first, &_own, equal) {}
    odbc::Integer& buffer() { return _own; }

private:
    odbc::Integer _own;
};

class WhereBoolean : public WhereParameterRule<odbc::Integer> {
public:
    WhereBoolean(Value& value, odbc::Integer* parameter, bool equal)
        : WhereParameterRule(value, parameter, equalText(equal))
    {}
};
class WhereChoice : public WhereBoolean {
public:
    using WhereBoolean::WhereBoolean;
};
class WhereRefer : public WhereBoolean {
public:
    using WhereBoolean::WhereBoolean;
};

// The kinds of a comparison and a parameter.
class WhereClassification : public WhereParameterRule<odbc::CharT> {
public:
    WhereClassification(Value& value, Comparison comparison, odbc::CharT* parameter)
        : WhereParameterRule(value, parameter, comparisonText(comparison))
    {}
};
class WhereString : public WhereClassification {
public:
    using WhereClassification::WhereClassification;
};
class WhereDate : public WhereParameterRule<odbc::Date> {
public:
    WhereDate(Value& value, Comparison comparison, odbc::Date* parameter)
        : WhereParameterRule(value, parameter, comparisonText(comparison))
    {}
};
class WhereCreated : public WhereDate {
public:
    using WhereDate::WhereDate;
};
class WhereTime : public WhereParameterRule<odbc::Time> {
public:
    WhereTime(Value& value, Comparison comparison, odbc::Time* parameter)
        : WhereParameterRule(value, parameter, comparisonText(comparison))
    {}
};
class WhereNumber : public WhereParameterRule<odbc::Integer> {
public:
    WhereNumber(Value& value, Comparison comparison, odbc::Integer* parameter)
        : WhereParameterRule(value, parameter, comparisonText(comparison))
    {}
};
class WhereEFTSL : public WhereNumber {
public:
    using WhereNumber::WhereNumber;
};
class WhereMoney : public WhereNumber {
public:
    using WhereNumber::WhereNumber;
};

using WhereBooleanConst = WhereConstEqual<WhereBoolean, Value>;
using WhereChoiceConst = WhereConstEqual<WhereChoice, Value>;
using WhereReferConst = WhereConstEqual<WhereRefer, Value>;
using WhereClassificationConst = WhereConstCompare<WhereClassification, odbc::CharN, Value>;
using WhereStringConst = WhereConstCompare<WhereString, odbc::CharN, Value>;
using WhereDateConst = WhereConstCompare<WhereDate, odbc::Date, Value>;
using WhereCreatedConst = WhereConstCompare<WhereCreated, odbc::Date, Value>;
using WhereTimeConst = WhereConstCompare<WhereTime, odbc::Time, Value>;
using WhereNumberConst = WhereConstCompare<WhereNumber, odbc::Integer, Value>;
using WhereEFTSLConst = WhereConstCompare<WhereEFTSL, odbc::Integer, Value>;
using WhereMoneyConst = WhereConstCompare<WhereMoney, odbc::Integer, Value>;

// "[%s].[%s] <op> [%s].[%s]": two columns.
class WhereTwoColumns : public WhereRule {
public:
    WhereTwoColumns(Value& value, Value& other, const char* op) : _op(op), _other(&other), _value(&value) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    const char* _op;
    Value* _other;
    Value* _value;
};
class WhereChoiceIsValue : public WhereTwoColumns {
public:
    WhereChoiceIsValue(Value& value, Value& other, bool equal) : WhereTwoColumns(value, other, equalText(equal)) {}
};
class WhereEqualsValue : public WhereChoiceIsValue {
public:
    using WhereChoiceIsValue::WhereChoiceIsValue;
};
class WhereReferIsValue : public WhereChoiceIsValue {
public:
    using WhereChoiceIsValue::WhereChoiceIsValue;
};
class WhereStringIsValue : public WhereChoiceIsValue {
public:
    using WhereChoiceIsValue::WhereChoiceIsValue;
};
class WhereClassificationValue : public WhereTwoColumns {
public:
    WhereClassificationValue(Value& value, Comparison comparison, Value& other)
        : WhereTwoColumns(value, other, comparisonText(comparison))
    {}
};
class WhereDateValue : public WhereClassificationValue {
public:
    using WhereClassificationValue::WhereClassificationValue;
};
class WhereTimeValue : public WhereClassificationValue {
public:
    using WhereClassificationValue::WhereClassificationValue;
};

// "[%s].[%s] = ?" with the value's own content, bound by the value when the statement is written.
class WhereEquals : public WhereRule {
public:
    WhereEquals(Value& value, bool equal) : _equal(equal), _value(&value) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    bool _equal;
    Value* _value;
};

// "[%s].[%s] like ?" with its own pattern buffer, ignoring case on every product; an escaped
// pattern adds " escape '!'".
class WhereLike : public WhereRule {
public:
    WhereLike(Value& value, int capacity, bool like, bool escaped = false)
        : _escaped(escaped), _like(like), _pattern(capacity), _value(&value)
    {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;
    odbc::CharT& pattern() { return _pattern; }

private:
    bool _escaped;
    bool _like;
    odbc::CharN _pattern;
    Value* _value;
};

// "[%s].[_identity] <op> ?": the alias of the injected table.
class WhereInject : public WhereRule {
public:
    WhereInject(InjectValue& value, odbc::Integer* parameter, bool equal)
        : _parameter(parameter), _equal(equal), _value(&value)
    {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    odbc::Integer* _parameter;
    bool _equal;
    InjectValue* _value;
};
using WhereInjectConst = WhereConstEqual<WhereInject, InjectValue>;

// "[%s].[%s] <op> [%s].[_identity]": the query's row.
class WhereReferIsQuery : public WhereRule {
public:
    WhereReferIsQuery(Value& value, Query& query, bool equal) : _query(&query), _equal(equal), _value(&value) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    Query* _query;
    bool _equal;
    Value* _value;
};

// "[%s].[_identity] <op> ?" with the alias of the Where that holds the rule.
class WhereIdentity : public WhereRule {
public:
    explicit WhereIdentity(bool equal) : _equal(equal) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;
    odbc::Integer& identity() { return _identity; }

private:
    bool _equal;
    odbc::Integer _identity;
};

// "[%s].[%s] in (n, ...)" of a value, or of the identity of the Where that holds the rule (no
// value); "1 = 0" for an empty list.
class WhereInList : public WhereRule {
public:
    WhereInList(Value* value, std::vector<std::int32_t> identities) : _identities(std::move(identities)), _value(value)
    {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    std::vector<std::int32_t> _identities;
    Value* _value;
};

// "(sub-select) <op> n": a count written into the text.
class WhereSubQueryInt : public WhereRule {
public:
    WhereSubQueryInt(SubQueryValue& value, bool equal, std::int32_t number)
        : _number(number), _value(&value), _equal(equal)
    {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    std::int32_t _number;
    SubQueryValue* _value;
    bool _equal;
};

// "(sub-select) <op> ?" with a date parameter.
class WhereDateMaxOf : public WhereRule {
public:
    WhereDateMaxOf(SubQueryValue& value, Comparison comparison, odbc::Date* parameter)
        : _parameter(parameter), _comparison(comparison), _value(&value)
    {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    odbc::Date* _parameter;
    Comparison _comparison;
    SubQueryValue* _value;
};
using WhereDateMaxOfConst = WhereConstCompare<WhereDateMaxOf, odbc::Date, SubQueryValue>;

// "(sub-select) <op> [%s].[%s]".
class WhereDateMaxOfValue : public WhereRule {
public:
    WhereDateMaxOfValue(SubQueryValue& value, Comparison comparison, Value& other)
        : _other(&other), _comparison(comparison), _value(&value)
    {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    Value* _other;
    Comparison _comparison;
    SubQueryValue* _value;
};
class WhereMoneySumOf : public WhereDateMaxOfValue {
public:
    using WhereDateMaxOfValue::WhereDateMaxOfValue;
};
// "(sub-select) is null": an aggregate over no row, where a joined grouped sub-select already
// tells it without reading the rows again.
class WhereSubQueryValueNull : public WhereRule {
public:
    explicit WhereSubQueryValueNull(SubQueryValue& value) : _value(&value) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    SubQueryValue* _value;
};

// The latest-date aggregate's sub-select "<op> ?".
class WhereDateMax : public WhereRule {
public:
    WhereDateMax(DateMax& aggregate, Comparison comparison, odbc::Date* parameter)
        : _parameter(parameter), _comparison(comparison), _aggregate(&aggregate)
    {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    odbc::Date* _parameter;
    Comparison _comparison;
    DateMax* _aggregate;
};
using WhereDateMaxConst = WhereConstCompare<WhereDateMax, odbc::Date, DateMax>;

// "exists " or "not exists " and the aggregate's select-all sub-select.
class WhereDateMaxExist : public WhereRule {
public:
    WhereDateMaxExist(DateMax& aggregate, bool exists) : _exists(exists), _aggregate(&aggregate) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    bool _exists;
    DateMax* _aggregate;
};

// The sum's sub-select " <op> " and a second column.
class WhereMoneySum : public WhereRule {
public:
    WhereMoneySum(MoneySum& aggregate, Comparison comparison, Value& other)
        : _comparison(comparison), _aggregate(&aggregate), _other(&other)
    {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    Comparison _comparison;
    MoneySum* _aggregate;
    Value* _other;
};

class WhereMoneySumExist : public WhereRule {
public:
    WhereMoneySumExist(MoneySum& aggregate, bool exists) : _exists(exists), _aggregate(&aggregate) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    bool _exists;
    MoneySum* _aggregate;
};

// "exists (...)" or "not exists (...)" with the sub-query's select.
class WhereSubQueryExist : public WhereRule {
public:
    WhereSubQueryExist(SubQuery& subQuery, bool exists) : _exists(exists), _subQuery(&subQuery) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    bool _exists;
    SubQuery* _subQuery;
};

// Literal tests: "is null", "is not null", "[_archived] is null", and the login name of the
// connection, written in the dialect of the command (only SQL Server knows SYSTEM_USER).
class WhereNull : public WhereRule {
public:
    explicit WhereNull(Value& value) : _value(&value) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    Value* _value;
};
class WhereNotNull : public WhereRule {
public:
    explicit WhereNotNull(Value& value) : _value(&value) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    Value* _value;
};
class WhereNotArchived : public WhereRule {
public:
    void setAlias(com::Atom* alias) { _alias = alias; }
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    com::Atom* _alias = nullptr;
};
class WhereSYSTEM_USER : public WhereRule {
public:
    WhereSYSTEM_USER(Value& value, bool equal) : _equal(equal), _value(&value) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    bool _equal;
    Value* _value;
};

// "in (1, 2)" of choice item identities, written into the text. A filter is written over the
// column plus 0 ("[Event].[type] + 0 in (1, 2)"), which no index of the column serves: the rows
// are found by the query's other conditions and only tested against the list.
class WhereChoiceIn : public WhereRule {
public:
    WhereChoiceIn(Value& value, bool in, bool filter = false) : _in(in), _filter(filter), _value(&value) {}
    // At most ten items.
    void addItem(std::int32_t identity);
    int count() const { return _count; }
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    std::int32_t _array[10] = {};
    int _count = 0;
    bool _in;
    bool _filter;
    Value* _value;
};

// "in (?, ?)" of texts, each bound whole in the order of its marker: a text is never part of the
// statement, so no character of it (a backslash on MariaDB) can end its literal early.
class WhereClassificationIn : public WhereRule {
public:
    static constexpr int capacity = 4;

    WhereClassificationIn(Value& value, bool in);
    ~WhereClassificationIn() override;
    // At most four texts; a null text binds NULL.
    void addText(const com::String& text);
    int count() const { return _count; }
    const odbc::CharT& text(int index) const { return *_texts[index]; }
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    odbc::CharN* _texts[capacity] = {};
    int _count = 0;
    bool _in;
    Value* _value;
};
class WhereStringIn : public WhereClassificationIn {
public:
    using WhereClassificationIn::WhereClassificationIn;
};

// "[%s].[_identity] in (select ...)": the identities the other query's reference column holds in
// the rows that query selects. Its parameters are bound where its text stands.
class WhereIn : public WhereRule {
public:
    WhereIn(Query& query, ReferValue& refer) : _query(&query), _refer(&refer) {}
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    Query* _query;
    ReferValue* _refer;
};

// Whether rows of another table (x) point at the outer row: "exists (select * from [X] [x] ...)",
// optionally joined to a table y through a type or an extend field, and restricted by a field
// condition on x (or y). The outer row is the Where's own (under its alias), the column of a base
// value, or the row of a base row.
class WhereExistBase : public WhereRule {
public:
    // base: a reference value of the outer query whose column is compared instead of the outer
    // row; row: a value of the outer query whose alias names the row compared.
    WhereExistBase(bool positive, Value* base, Value* row) : _base(base), _row(row), _positive(positive) {}

    void setRefer(framework::ModelOfTableRefer* refer) { _refer = refer; }
    void setType(framework::ModelOfTableRefer* type) { _type = type; }
    void setExtend(framework::ModelOfTableRefer* extend) { _extend = extend; }
    void setField(framework::ModelOfTableField* field) { _field = field; }

    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;
    // The field condition after "[x].[field]".
    virtual void writeCondition(com::String& text, odbc::Command& command, std::uint16_t& parameter) = 0;
    void dealloc() override;

private:
    Value* _base;
    Value* _row;
    bool _positive;
    com::Retained<framework::ModelOfTableRefer> _extend;
    com::Retained<framework::ModelOfTableField> _field;
    com::Retained<framework::ModelOfTableRefer> _refer;
    com::Retained<framework::ModelOfTableRefer> _type;
};

// "= ?" or "<> ?" bound to an integer of another object (a record's identity, a reference's).
class WhereExist : public WhereExistBase {
public:
    WhereExist(bool positive, Value* base, Value* row, odbc::Integer* parameter, bool notEqual)
        : WhereExistBase(positive, base, row), _parameter(parameter), _notEqual(notEqual)
    {}
    void writeCondition(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;

private:
    odbc::Integer* _parameter;
    bool _notEqual;
};

// The same with its own integer.
class WhereExistConst : public WhereExist {
public:
    WhereExistConst(bool positive, Value* base, Value* row, bool notEqual)
        : WhereExist(positive, base, row, &_own, notEqual)
    {}
    odbc::Integer& buffer() { return _own; }

private:
    odbc::Integer _own;
};

// " in (1, 2)" of choice item identities.
class WhereExistIn : public WhereExistBase {
public:
    WhereExistIn(bool positive, Value* base, bool in) : WhereExistBase(positive, base, nullptr), _in(in) {}
    // At most ten items.
    void addItem(std::int32_t identity);
    void writeCondition(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;

private:
    std::int32_t _array[10] = {};
    int _count = 0;
    bool _in;
};

// " = [%s].[%s]": a column of the outer query.
class WhereExistValue : public WhereExistBase {
public:
    WhereExistValue(bool positive, Value* base, Value& value) : WhereExistBase(positive, base, nullptr), _value(&value)
    {}
    void writeCondition(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;

private:
    Value* _value;
};

// A word search over a person's or student's names: the word pattern is bound.
class WhereNameWord : public WhereRule {
public:
    WhereNameWord(ValueContainer& container, int capacity, const NameWords& words)
        : _pattern(capacity), _container(&container), _words(words)
    {}
    odbc::CharT& pattern() { return _pattern; }
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level) override;

private:
    odbc::CharN _pattern;
    ValueContainer* _container;
    NameWords _words;
};
class WherePersonName : public WhereNameWord {
public:
    WherePersonName(ValueContainer& container, int capacity) : WhereNameWord(container, capacity, PersonNameWords) {}
};
class WhereStudentName : public WhereNameWord {
public:
    WhereStudentName(ValueContainer& container, int capacity) : WhereNameWord(container, capacity, StudentNameWords) {}
};

}  // namespace fabrication
