// The value kinds the conditions name, in the form the records need of them: each keeps its
// content in one storage buffer that its bindParameter binds and that two-value conditions may
// bind by reference. The kinds' own behaviour (entry, formulas, checks) is not here.
#pragma once

#include <cstdint>

#include "odbc/odbcBuffer.h"
#include "records/StorageValue.h"
#include "records/SubQueryValue.h"
#include "records/Where.h"

namespace framework {
class ModelOfTable;
class ModelOfTableRefer;
}  // namespace framework

namespace fabrication {

// A text column, in a buffer of the column's declared length.
class StringValue : public StorageValue<odbc::CharN> {
public:
    StringValue(ValueContainer& container, framework::ModelOfTableField* model);
    // The column's declared length (0 for a field without one).
    static int columnLength(const framework::ModelOfTableField* model);
};

// A choice column: the number of the chosen item.
class ChoiceValue : public StorageValue<odbc::Integer, RestrictValue> {
public:
    using StorageValue::StorageValue;
    std::int32_t key() const override { return storage().value(); }
};

// A date-and-time column.
class TimeValue : public StorageValue<odbc::Time> {
public:
    using StorageValue::StorageValue;
};

// Holds the odbc::Date of a date, which a date condition may bind by reference.
class DateStorage {
public:
    virtual ~DateStorage() = default;
    odbc::Date& date() { return _date; }
    const odbc::Date& date() const { return _date; }

private:
    odbc::Date _date;
};

// A value that injects one row of another table: the alias under which that table is joined, and
// the identity of the injected row.
class InjectValue : public StorageValue<odbc::Integer> {
public:
    InjectValue(ValueContainer& container, framework::ModelOfTableField* model, framework::ModelOfTable* injected);
    com::Atom* injectedAlias() const { return _injected.alias(); }
    std::int32_t identity() const { return storage().value(); }
    void makeAliases(const TableAlias& naming, com::String& candidate) override;

private:
    TableAlias _injected;
};

// The latest date of a column over the rows of another table, of those that refer to the row of
// its container when it has a reference field; its own conditions restrict those rows.
class DateMax : public ComputedValue, public DateStorage, public Where {
public:
    DateMax(ValueContainer& container, framework::ModelOfTableField* date, framework::ModelOfTableRefer* refer);
    ~DateMax() override;

    // "(select max(...)" or, select-all, "(select *", the from clause, the correlation and the
    // conditions, ")"; the conditions' parameters bound on the command.
    void writeSelect(com::String& text, odbc::Command& command, std::uint16_t& parameter, bool selectAll);

    void clear() override { date().setNull(); }
    bool isNull() const override { return date().isNull(); }
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column) override;

    framework::ModelOfTable* whereModel() const override { return _table; }
    com::Atom* whereAlias() const override;
    bool whereValueIsValid(const Value*) const override { return false; }

private:
    framework::ModelOfTable* _table;
    framework::ModelOfTableRefer* _refer;
};

// The sum of an amount column over the rows of another table (those that refer to the row of its
// container when it has a reference field), leaving out the rows whose exclusion column holds a
// given number.
class MoneySum : public ComputedValue {
public:
    MoneySum(ValueContainer& container, framework::ModelOfTableField* amount, framework::ModelOfTableRefer* refer,
             framework::ModelOfTableField* exclusion = nullptr, std::int32_t excluded = 0);

    // "(select sum(...)" or "(select *", the from clause and correlation, the exclusion, ")";
    // binds nothing.
    void writeSelect(com::String& text, odbc::Command& command, std::uint16_t& parameter, bool selectAll);

    const odbc::Integer& storage() const { return _sum; }
    void clear() override { _sum.setNull(); }
    bool isNull() const override { return _sum.isNull(); }
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column) override;

private:
    framework::ModelOfTable* _table;
    framework::ModelOfTableRefer* _refer;
    framework::ModelOfTableField* _exclusion;
    std::int32_t _excluded;
    odbc::Integer _sum;
};

}  // namespace fabrication
