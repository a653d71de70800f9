// The derived values that conditions also embed: the latest date and the sum of an amount over
// the rows of a child table. Besides their column in the select list, their sub-select can stand
// in a where clause, compared with a date or a column, or under "exists" in its select-all form.
//
// A DateMax is also the container and the Where of the child rows it reads: values constructed
// inside it stand for the child table's columns (named by the table's name, which has no alias
// inside the sub-select), and their conditions restrict the rows it takes the latest date of. Its
// conditions' parameters are bound while its sub-select is written, on the statement's command
// and counter, so a DateMax with conditions belongs to the statement it is written into.
#pragma once

#include <cstdint>

#include "records/AggregateValues.h"
#include "records/InjectValue.h"
#include "records/Where.h"

namespace fabrication {

class MoneyValue;

class DateMax : public DateAggregate, public ValueContainer, public Where {
public:
    // The parent field or none (the whole table), and the date field; a parent of another table
    // than the date fails "parent==0 || parent->table()==model->table()".
    DateMax(ValueContainer& container, framework::ModelOfTableRefer* parent, framework::ModelOfTableField* date);
    ~DateMax() override;

    // "(select max([T].[date])" or, with the star, "(select *"; " from [T] where [T].[parent] =
    // [outer].[_identity]" and the own conditions after " and ", or " from [T]" and the conditions
    // after " where "; ")".
    void writeSubSelect(com::String& text, odbc::Command& command, std::uint16_t& parameter, bool star);

    // The Value face.
    void clear() override { date().setNull(); }
    bool containsValue(const Value* value) const override;
    bool findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table) override;
    bool findValue(Value*& value, const framework::ModelOfTableField* model) override;
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;

    // The container of the child rows' values: their conditions land in this Where. What a select
    // never asks of it fails e::NotWrittenYet.
    void makeAlias(TableAlias& alias) override;
    std::int32_t identity() const override;
    bool isNew() const override;
    bool asQuery(Query*& query) override;
    bool asRecord(Record*& record) override;
    bool asWhere(Where*& where) override;
    bool isExtension() const override;
    bool isQuery(const Query*) const override { return false; }
    com::Atom* alias() const override;
    com::Atom* identityColumn() const override;
    bool tableName(com::Atom*& table) const override;
    framework::ModelOfTable* model() const override;

    // The Where of the child rows.
    framework::ModelOfTable* whereModel() const override { return childTable(); }
    com::Atom* whereAlias() const override { return alias(); }
    bool whereValueIsValid(const Value* value) const override { return containsValue(value); }

    framework::ModelOfTable* childTable() const;
};

// The sum of a money column over the child rows, leaving out the rows whose skip column holds the
// skip number (and those where it is null) when a skip field and a number other than 0 are given.
// A sum over no rows is null and shows "$0.00". Its sub-select binds nothing.
class MoneySum : public IntegerAggregate {
public:
    // Fields of the parent field's table: "parent->table()==model->table()", and
    // "skip->table()==model->table()" for the skip field.
    MoneySum(ValueContainer& container, framework::ModelOfTableRefer* parent, framework::ModelOfTableField* money,
             framework::ModelOfTableField* skip = nullptr, std::int32_t skipNumber = 0);

    // "(select sum([T].[money])" or, with the star, "(select *"; the correlation; the skip clause;
    // ")". Grouped, the sum form is the grouped column; the star form stays correlated, as an
    // existence test by the index is cheap.
    void writeSubSelect(com::String& text, odbc::Command& command, std::uint16_t& parameter, bool star);

    // Conditions in the holder's Where (nothing when it has none): the sum compared with another
    // value's column, and whether a child row exists at all.
    void whereCompareValue(Comparison comparison, MoneyValue& other);
    void whereExists();
    void whereNotExists();

    com::String displayText() const override;

protected:
    void writeCorrelated(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;
    com::String groupedAggregate() const override;
    com::String groupedCondition() const override;
    com::String groupedAlias() const override;

private:
    // The skip clause after "and" or "where", or nothing.
    void appendSkip(com::String& text, const char* joining) const;

    framework::ModelOfTableField* _skip;
    std::int32_t _skipNumber;
};

}  // namespace fabrication
