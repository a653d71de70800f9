// The values only conditions and computed columns name: the injected row of another table, and
// the latest date and the sum of an amount over another table's rows.
#pragma once

#include <cstdint>

#include "odbc/odbcBuffer.h"
#include "records/ScalarValues.h"
#include "records/StoredValue.h"
#include "records/SubQueryValue.h"
#include "records/Where.h"

namespace framework {
class ModelOfTable;
class ModelOfTableRefer;
}  // namespace framework

namespace fabrication {

// A value that injects one row of another table: the alias under which that table is joined, and
// the identity of the injected row.
class InjectValue : public StoredValue<InjectValue, odbc::Integer, framework::ModelOfTableField> {
public:
    InjectValue(ValueContainer& container, framework::ModelOfTableField* model, framework::ModelOfTable* injected);
    odbc::Integer& storage() { return _identity; }
    const odbc::Integer& storage() const { return _identity; }
    com::Atom* injectedAlias() const { return _injected.alias(); }
    std::int32_t identity() const { return _identity.value(); }
    void makeAliases(const TableAlias& naming, com::String& candidate) override;
    void assign(const Value& other) override;

private:
    TableAlias _injected;
    odbc::Integer _identity;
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
    // The date, nothing when null.
    com::String displayText() const override;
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
    // The amount; a sum over no rows shows "$0.00".
    com::String displayText() const override;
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
