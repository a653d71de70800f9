// Sub-queries: a nested select over a second table declared inside a record or query (its parent
// container), usually tied to the parent's row through a reference field of the second table. It
// holds values and conditions of its own and serves as an existence condition of the parent, or
// as the source of a SubQueryValue: a column of the parent computed by an aggregate over the
// sub-query's rows.
//
// A sub-query over its parent's own table is aliased (Person1) and answers that alias to its
// conditions, so that they name its rows and not the outer row. Its parameters are bound while
// its text is written, on the outer statement's command and counter, so the parameters of the
// whole statement are numbered in the order their markers stand in the text.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "containers/comContains.h"
#include "odbc/odbcBuffer.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/SqlSelect.h"
#include "records/TimeValue.h"
#include "records/Value.h"
#include "records/Where.h"

namespace framework {
class ModelOfTable;
class ModelOfTableRefer;
}  // namespace framework

namespace fabrication {

class SubQueryValue;

class SubQuery : public com::DisableCopying,
                 public com::Contains<Record, SubQuery>::Item,
                 public ValueContainer,
                 public Where,
                 public DeferredJoin {
public:
    // Uncorrelated, over the table (assertion "model").
    SubQuery(ValueContainer& container, framework::ModelOfTable* model);
    // Over the table that holds the field, which must refer to the container's table (assertions
    // "parent", then "parent->refer()==container.tableModel()").
    SubQuery(ValueContainer& container, framework::ModelOfTableRefer* parent);
    // The same; a null container fails first ("container").
    SubQuery(ValueContainer* container, framework::ModelOfTableRefer* parent);
    ~SubQuery() override;

    ValueContainer* container() const { return _container; }
    framework::ModelOfTable* table() const { return _table; }
    framework::ModelOfTableRefer* parentField() const { return _parentField; }
    TableAlias& tableAlias() { return _alias; }

    // Ties the sub-query's rows to the parent's row on one more pair of fields: "[own] = [parent]"
    // beside the reference to the parent, or in place of it, so that a sub-query can be keyed on
    // several columns of the parent (the same student, body and code). Like every equality a null
    // matches nothing. The own value must be the sub-query's ("containsValue(&own)") and the other
    // its parent's ("container()->containsValue(&parent)").
    void matchOn(Value& own, Value& parent);
    // The same against the parent's own identity: "[own] = [P].[_identity]", for a sub-query that
    // reaches its parent through a row it joins (a module enrolment's funding row's type).
    void matchOnIdentity(Value& own);
    bool isMatched() const { return !_matches.empty(); }

    // The ValueContainer face.
    void makeAlias(TableAlias& alias) override;
    bool findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table) override;
    bool findParentByField(Record*& record, const framework::ModelOfTableField* field) override;
    std::int32_t identity() const override;
    bool isNew() const override;
    bool asQuery(Query*& query) override;
    bool asRecord(Record*& record) override;
    bool asWhere(Where*& where) override;
    bool isExtension() const override { return false; }
    bool isQuery(const Query* query) const override;
    void nextInSequence(odbc::Command& command, SequenceValue& value) override;
    void moveDownInSequence(SequenceValue& value) override;
    void moveUpInSequence(SequenceValue& value) override;
    com::Atom* alias() const override { return _alias.alias(); }
    com::Atom* identityColumn() const override;
    bool tableName(com::Atom*& table) const override { return _alias.tableName(table); }
    framework::ModelOfTable* model() const override { return _table; }
    void addSubQuery(SubQuery& subQuery) override { _container->addSubQuery(subQuery); }
    void removeSubQuery(SubQuery& subQuery) override { _container->removeSubQuery(subQuery); }

    // The Where face: the conditions name the sub-query's own alias.
    framework::ModelOfTable* whereModel() const override { return _table; }
    com::Atom* whereAlias() const override { return _alias.alias(); }
    bool whereValueIsValid(const Value* value) const override { return containsValue(value); }

    // "exists (...)" or "not exists (...)" for this sub-query in the parent's Where; nothing when
    // the parent has none.
    void whereExists();
    void whereNotExists();
    // The inner select of the existence rules, and the aggregate sub-select of a value.
    void writeExists(com::String& text, odbc::Command& command, std::uint16_t& parameter);
    void writeAggregate(com::String& text, odbc::Command& command, std::uint16_t& parameter, SubQueryValue& value,
                        const char* function);
    // The same aggregate of every parent at once: "(select parent as [_parent], f(inner) as
    // [_value] from ... group by parent)", for a join on the parent's identity.
    void writeGroupedAggregate(com::String& text, odbc::Command& command, std::uint16_t& parameter,
                               SubQueryValue& value, const char* function);
    // Raises the candidate past the sub-query's own alias and its values' aliases.
    void makeAliases(const TableAlias& naming, com::String& candidate);

    // The grouped form of a matched sub-query: every grouped value of it in one sub-select that
    // joins a copy of the parent's rows (with the joins to one row its conditions name) to the
    // sub-query's rows on the matched pairs, groups by the parent's identity and is left-joined on
    // it: "left join (select [P].[_identity] as [_parent], f([x]) as [_value1], ... from [P] ...
    // inner join [S] ... on [S].[a] = [P].[b] and ... where ... group by [P].[_identity])
    // [S_grouped] on ...". The conditions may name the parent's values: inside the sub-select they
    // name the copy. The parent must be a query (assertion "container()->asQuery(query)").
    void writeDeferredJoin(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;
    // The grouped form without the copy of the parent's rows, grouped by the one column that
    // links a row to its parent's identity (the parent field, or the one match on the identity):
    // "left join (select [F].[type] as [_parent], ... from [S] ... group by [F].[type])". MariaDB
    // read the copy's rows one parent after the other, the sub-query's rows of each through the
    // index of the link, a look-up a row: a million module enrolments of sixty funding types took
    // five seconds so, against three and a half read in their own order. The link and the
    // conditions must name no value of the parent (assertions "one link to the parent's
    // identity", "the grouped conditions name the parent").
    void groupByLink() { _groupedByLink = true; }
    // The grouped values listed for it and their column, 1 for the first.
    int addGrouped(SubQueryValue& value);
    void removeGrouped(SubQueryValue& value);
    com::String groupedAlias() const;

private:
    struct Match {
        Value* own;
        Value* parent;  // null: the parent's identity
    };
    void attach();
    // "[own] = [parent] and ..." of the matched pairs.
    void writeMatches(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter);
    // The joins of its values and the from clause.
    void writeFrom(SqlSelect& select);
    // The from clause, the correlation and the conditions.
    void writeRest(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter);

    ValueContainer* _container;
    framework::ModelOfTable* _table;
    framework::ModelOfTableRefer* _parentField;
    TableAlias _alias;
    std::vector<Match> _matches;
    std::vector<SubQueryValue*> _grouped;
    bool _groupedByLink = false;
    void writeGroupedByLink(SqlSelect& outer, odbc::Command& command, std::uint16_t& parameter);
    // "select <parent> as [_parent], f(x) as [_value1], ..." of the grouped values.
    void writeGroupedHead(SqlSelect& select, const com::String& parent, odbc::Command& command,
                          std::uint16_t& parameter);
};

// A column computed by the statement: never inserted, updated, grouped or bound as a parameter,
// and not written back.
class ComputedValue : public Value {
public:
    using Value::Value;

    void setNull() override;
    void assign(const Value& other) override;
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override;
    void writeSelectColumnIfSelected(SqlSelect& select, const SelectedValues& selected) override;
    void writeGroupByIfSelected(SqlSelect& select, const SelectedValues& selected, bool& first) override;
    bool lacksRequired() const override { return false; }
    void writeInsertColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;
    void writeInsertValue(com::String& text) override;
    void writeUpdateColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;
    void writeWhereEquals(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;
};

// A column of the parent container computed by an aggregate over the sub-query's rows; its kind
// reads the result.
class SubQueryValue : public ComputedValue, public DeferredJoin {
public:
    // A value of the sub-query's parent container, typed like the inner value's field.
    SubQueryValue(SubQuery& subQuery, Value& inner);
    ~SubQueryValue() override;

    SubQuery& subQuery() const { return *_subQuery; }
    Value& inner() const { return *_inner; }

    // Written once as a grouped sub-select left-joined on the parent's identity, which the
    // column, the conditions and the sort name, instead of a correlated sub-select at each of
    // them: a list that shows, tests and sorts by it reads the child rows once, not three times
    // a row. Only for a sub-query over a reference to its parent or matched on fields of it, in a
    // query's select or count (assertion "subQuery().parentField() || subQuery().isMatched()"); a
    // matched sub-query writes all its grouped values in one sub-select (SubQuery::matchOn).
    void joinGrouped();
    // Back to the correlated sub-select, for the next statements of a few parents.
    void joinCorrelated();
    bool joinsGrouped() const { return _grouped; }
    // Its column ("[_page].[_gN]") in the page of a counted paged select, which its query's outer
    // select reads instead of joining the grouped sub-select again (Query::readsGroupedFromPage).
    void setPageColumn(int column) { _pageColumn = column; }

    // The complete sub-select, its parameters bound on the command.
    virtual void writeSubSelect(com::String& text, odbc::Command& command, std::uint16_t& parameter) = 0;
    // The aggregate function of a value the grouped form can write; none by default.
    virtual const char* groupedFunction() const { return nullptr; }
    // Whether it counts rows, so that a parent without any reads 0 from the grouped join.
    bool counts() const;
    // The aggregate over the sub-query's rows as it stands in a select list: "f([inner])"; the
    // conditional kinds narrow the rows it takes.
    virtual void writeAggregated(com::String& text, odbc::Command& command, std::uint16_t& parameter,
                                 const char* function);
    void writeAggregate(com::String& text, odbc::Command& command, std::uint16_t& parameter, const char* function);

    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column) override;
    void columnReference(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;
    void writeJoin(SqlSelect& select) override;
    void writeDeferredJoin(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;

private:
    friend class SubQuery;
    // The grouped sub-select's alias: the sub-query's and the function's.
    com::String groupedAlias(const char* function) const;

    Value* _inner;
    SubQuery* _subQuery;
    bool _grouped = false;
    // Its column in the matched sub-query's grouped sub-select; 0 for the form of its own.
    int _groupedColumn = 0;
    int _pageColumn = 0;
    // Whether the statement being written reads it from the page's column.
    bool readsFromPage() const;
};

// The storage of the kinds that count or sum: one integer (cents for money).
class IntegerStorage {
public:
    virtual ~IntegerStorage();

    odbc::Integer& integer() { return _integer; }
    const odbc::Integer& integer() const { return _integer; }

private:
    odbc::Integer _integer;
};

inline odbc::Integer& bufferOf(IntegerStorage& storage) { return storage.integer(); }
inline odbc::Date& bufferOf(DateStorage& storage) { return storage.date(); }
inline odbc::Time& bufferOf(TimeStorage& storage) { return storage.time(); }

// The aggregates: each names its function and reads its result into the buffer of its storage,
// the same storage as the stored kinds of its type, so comparisons of dates and times work on it.
template <class Storage>
class AggregateOf : public SubQueryValue, public Storage {
public:
    AggregateOf(SubQuery& subQuery, Value& inner, const char* function)
        : SubQueryValue(subQuery, inner), _function(function)
    {}

    auto& storage() { return bufferOf(static_cast<Storage&>(*this)); }
    const auto& storage() const { return bufferOf(const_cast<AggregateOf&>(*this)); }
    const char* function() const { return _function; }

    void writeSubSelect(com::String& text, odbc::Command& command, std::uint16_t& parameter) override
    {
        writeAggregate(text, command, parameter, _function);
    }
    // A count of nulls is no single function: it has no alias of its own, but a matched sub-query
    // names its columns by number.
    const char* groupedFunction() const override
    {
        return std::strchr(_function, '(') && !subQuery().isMatched() ? nullptr : _function;
    }
    void clear() override { storage().setNull(); }
    bool isNull() const override { return storage().isNull(); }
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;

private:
    const char* _function;
};

// A count or a number sum, shown as its integer text.
class IntegerOf : public AggregateOf<IntegerStorage> {
public:
    using AggregateOf::AggregateOf;
    com::String displayText() const override;
};

// The number of rows with the inner column set; CountOfNull the number without it. A count can
// also restrict the rows of the query that holds it, "(sub-select) = n" or "<> n" in the
// holder's Where; nothing when the holder has none.
class CountOf : public IntegerOf {
public:
    CountOf(SubQuery& subQuery, Value& inner) : IntegerOf(subQuery, inner, "count") {}
    void whereEquals(std::int32_t count);
    void whereNotEquals(std::int32_t count);
};

class CountOfNull : public IntegerOf {
public:
    CountOfNull(SubQuery& subQuery, Value& inner) : IntegerOf(subQuery, inner, "count(*)-count") {}
    void whereEquals(std::int32_t count);
    void whereNotEquals(std::int32_t count);
};

// The date text, nothing when null.
class DateOf : public AggregateOf<DateStorage> {
public:
    using AggregateOf::AggregateOf;
    com::String displayText() const override;
};

class DateMaxOf : public DateOf {
public:
    DateMaxOf(SubQuery& subQuery, Value& inner) : DateOf(subQuery, inner, "max") {}
};

class DateMinOf : public DateOf {
public:
    DateMinOf(SubQuery& subQuery, Value& inner) : DateOf(subQuery, inner, "min") {}
};

// Cents, shown as money: a sum over no rows shows "$0.00".
class MoneySumOf : public AggregateOf<IntegerStorage> {
public:
    MoneySumOf(SubQuery& subQuery, Value& inner) : AggregateOf(subQuery, inner, "sum") {}
    com::String displayText() const override;
};

class NumberSumOf : public IntegerOf {
public:
    NumberSumOf(SubQuery& subQuery, Value& inner) : IntegerOf(subQuery, inner, "sum") {}
};

// The latest date and time, read as a timestamp; its text, nothing when null.
class TimeMaxOf : public AggregateOf<TimeStorage> {
public:
    TimeMaxOf(SubQuery& subQuery, Value& inner) : AggregateOf(subQuery, inner, "max") {}
    com::String displayText() const override;
};

// The conditions of a conditional aggregate, over the rows and values of its sub-query: the rows
// it takes of those the sub-query chooses.
class AggregateCondition : public Where {
public:
    explicit AggregateCondition(SubQuery& subQuery) : _subQuery(&subQuery) {}
    ~AggregateCondition() override;

    framework::ModelOfTable* whereModel() const override { return _subQuery->table(); }
    com::Atom* whereAlias() const override { return _subQuery->alias(); }
    bool whereValueIsValid(const Value* value) const override { return _subQuery->containsValue(value); }
    // "case when <conditions> then <column> end", or the column alone without conditions; the
    // parameters bound as the text stands.
    com::String caseOf(const com::String& column, odbc::Command& command, std::uint16_t& parameter);

private:
    SubQuery* _subQuery;
};

// A sum and a count over only those of the sub-query's rows that their own conditions (`when`)
// choose as well. Several of them over one matched sub-query, each grouped, are one grouped
// sub-select: a single pass over the child rows gives every measure, where a sub-query a measure
// reads the child rows once for each.
class NumberSumWhen : public NumberSumOf {
public:
    NumberSumWhen(SubQuery& subQuery, Value& inner) : NumberSumOf(subQuery, inner), when(subQuery) {}
    void writeAggregated(com::String& text, odbc::Command& command, std::uint16_t& parameter,
                         const char* function) override;

    AggregateCondition when;
};

class CountWhen : public CountOf {
public:
    // With distinct, the number of different inner values among those rows.
    CountWhen(SubQuery& subQuery, Value& inner, bool distinct = false)
        : CountOf(subQuery, inner), when(subQuery), _distinct(distinct)
    {}
    void writeAggregated(com::String& text, odbc::Command& command, std::uint16_t& parameter,
                         const char* function) override;

    AggregateCondition when;

private:
    bool _distinct;
};

extern template class AggregateOf<IntegerStorage>;
extern template class AggregateOf<DateStorage>;
extern template class AggregateOf<TimeStorage>;

}  // namespace fabrication
