// Read-only columns that the database computes from the rows of a child table: how many rows
// refer to the container's row, the latest or earliest date among them, the sum of a column.
// Each writes its own correlated sub-select into the select list (the child's reference field,
// the parent field, tied to the container's alias); the date kinds also allow a whole-table form
// without a parent field. They are never written back: inserts, updates and parameters leave
// them out, and setting one null or copying into one is a programming error. No rule of their own
// leaves archived child rows out.
//
// DateMax and MoneySum, which conditions also embed, are in records/ConditionValues.h.
#pragma once

#include <cstdint>

#include "odbc/odbcBuffer.h"
#include "records/ClassificationValue.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"

namespace framework {
class ModelOfTableRefer;
}

namespace fabrication {

// The common part: the parent field, a reference field of the child table to the container's
// table, or null for a whole-table aggregate.
class AggregateValue : public ComputedValue {
public:
    AggregateValue(ValueContainer& container, framework::ModelOfTableField* model,
                   framework::ModelOfTableRefer* parent);

    framework::ModelOfTableRefer* parentField() const { return _parent; }
    void bindColumnIfSelected(odbc::Command&, const SelectedValues&, std::uint16_t&) override {}

protected:
    // " where [T].[parent] = [alias].[_identity]" after " from [T]", or " from [T]" alone.
    void appendFrom(com::String& out, framework::ModelOfTable* table) const;

private:
    framework::ModelOfTableRefer* _parent;
};

// The kinds read back as one integer: counts and sums. The column, a sort by it and a condition on
// it all name the same figure: its correlated sub-select, or the grouped one's column.
class IntegerAggregate : public AggregateValue {
public:
    using AggregateValue::AggregateValue;

    const odbc::Integer& storage() const { return _value; }

    // Written once as a sub-select grouped by the parent field and left-joined on the parent's
    // identity, instead of a correlated sub-select per row: a list of many parents then reads the
    // child table once, where a server that runs each sub-select by the index (PostgreSQL) would
    // visit every child row's page again. A list of a few parents is better off without it: the
    // grouped form reads every child row. The figures stay those of the correlated form (a count
    // over no rows 0, a sum null). The join binds nothing and matches at most one row, so a count
    // leaves it out unless its conditions name the figure. Only in a query's select or count
    // (assertion "parentField()").
    void joinGrouped();
    bool joinsGrouped() const { return _grouped; }

    void clear() override { _value.setNull(); }
    bool isNull() const override { return _value.isNull(); }
    // "%d".
    com::String displayText() const override;
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;
    // No column, but the grouped join, which the conditions of a grouped count may name.
    void writeSelectColumnIfSelected(SqlSelect& select, const SelectedValues& selected) override;
    void columnReference(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;
    void writeJoin(SqlSelect& select) override;

protected:
    // The figure as the statement names it: the correlated sub-select, or the grouped column.
    void writeFigure(com::String& text, odbc::Command& command, std::uint16_t& parameter);
    // "(select ... )", correlated with the container's row.
    virtual void writeCorrelated(com::String& text, odbc::Command& command, std::uint16_t& parameter) = 0;
    // The aggregate over the child rows in the grouped sub-select ("count(*)", "sum([T].[f])"),
    // and its condition on the child rows, " where ..." or nothing.
    virtual com::String groupedAggregate() const = 0;
    virtual com::String groupedCondition() const { return com::String(); }
    // The grouped sub-select's alias, distinct for each figure a statement can hold.
    virtual com::String groupedAlias() const = 0;
    // Over no child rows the left join gives null, which a count reads as 0.
    virtual bool countsRows() const { return false; }

private:
    // The figure, its join asked for first.
    com::String joinedFigure(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter);

    odbc::Integer _value;
    bool _grouped = false;
};

// The kinds read back as one date, shown as its text or nothing when null.
class DateAggregate : public AggregateValue, public DateStorage {
public:
    using AggregateValue::AggregateValue;

    void clear() override { date().setNull(); }
    bool isNull() const override { return date().isNull(); }
    com::String displayText() const override;
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
};

// The number of child rows; 0 over none.
class CountValue : public IntegerAggregate {
public:
    CountValue(ValueContainer& container, framework::ModelOfTableRefer* parent);

    std::int32_t count() const { return storage().value(); }

protected:
    void writeCorrelated(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;
    com::String groupedAggregate() const override;
    com::String groupedAlias() const override;
    bool countsRows() const override { return true; }
};

// The latest of two date columns per row, the first where it is set and else the second.
class DateMax2 : public DateAggregate {
public:
    DateMax2(ValueContainer& container, framework::ModelOfTableRefer* parent, framework::ModelOfTableField* first,
             framework::ModelOfTableField* second);

    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column) override;

private:
    framework::ModelOfTableField* _second;
};

// The earliest date among the child rows.
class DateMin : public DateAggregate {
public:
    DateMin(ValueContainer& container, framework::ModelOfTableRefer* parent, framework::ModelOfTableField* date);

    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column) override;
};

// The sum of a number column; null over no rows.
class NumberSum : public IntegerAggregate {
public:
    NumberSum(ValueContainer& container, framework::ModelOfTableRefer* parent, framework::ModelOfTableField* number);

protected:
    void writeCorrelated(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;
    com::String groupedAggregate() const override;
    com::String groupedAlias() const override;
};

// The smallest classification code among the child rows, shown and looked up as any code.
class ClassificationMin : public ClassificationValue {
public:
    ClassificationMin(ValueContainer& container, framework::ModelOfTableRefer* parent,
                      framework::ModelOfTableClassification* model);

    framework::ModelOfTableRefer* parentField() const { return _parent; }

    void setNull() override;
    void assign(const Value& value) override;
    void bindColumnIfSelected(odbc::Command&, const SelectedValues&, std::uint16_t&) override {}
    void bindParameter(odbc::Command&, std::uint16_t&) override {}
    void writeSelectColumnIfSelected(SqlSelect&, const SelectedValues&) override {}
    void writeGroupByIfSelected(SqlSelect&, const SelectedValues&, bool&) override {}
    void writeInsertColumn(com::String&, odbc::Command&, std::uint16_t&) override {}
    void writeInsertValue(com::String&) override {}
    void writeUpdateColumn(com::String&, odbc::Command&, std::uint16_t&) override {}
    void writeWhereEquals(SqlSelect&, odbc::Command&, std::uint16_t&) override {}
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column) override;

private:
    framework::ModelOfTableRefer* _parent;
};

}  // namespace fabrication
