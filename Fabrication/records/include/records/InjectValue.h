// A second, unrelated table brought into a select by a cross join, so that every row of the query
// is combined with every row of that table, usually narrowed to one row by an identity condition.
// Values constructed inside the inject value stand for the injected table's columns and are read
// through the cross join; an inject value without inner values adds nothing to a select.
//
// The injected row's identity is read with the row when there are inner values; the conditions
// that narrow the join land in the Where of the query that holds the value.
#pragma once

#include <cstdint>

#include "odbc/odbcBuffer.h"
#include "records/Value.h"

namespace framework {
class ModelOfTable;
}

namespace fabrication {

class ReverseValue;

class InjectValue : public Value, public ValueContainer {
public:
    // The injected table (assertion "model").
    InjectValue(ValueContainer& container, framework::ModelOfTable* model);
    InjectValue(ValueContainer* container, framework::ModelOfTable* model);
    ~InjectValue() override;

    framework::ModelOfTable* injectedTable() const { return _table; }
    TableAlias& joined() { return _joined; }
    com::Atom* injectedAlias() const { return _joined.alias(); }
    odbc::Integer& identityBuffer() { return _identity; }
    const odbc::Integer& identityBuffer() const { return _identity; }
    std::int32_t identity() const override { return _identity.value(); }
    bool holdsValues() const { return Values::first() != nullptr; }

    // The injected row is the one of this identity (0 matches no row), the record's or the
    // reference's identity when the statement runs, or the one the reverse value holds now.
    void whereEquals(std::int32_t identity);
    void whereEqualsRecord(Record& record);
    void whereEqualsRefer(ReferValue& refer);
    void whereEqualsReverse(const ReverseValue& reverse);

    // The Value face.
    void clear() override;
    bool containsValue(const Value* value) const override;
    com::Atom* tableAlias() const override { return _joined.alias(); }
    bool findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table) override;
    bool findValue(Value*& value, const framework::ModelOfTableField* model) override;
    bool isNull() const override { return _identity.isNull(); }
    void setNull() override;
    com::Atom* valuesAlias() const override { return _joined.table(); }
    // "#%d", nothing when null.
    com::String displayText() const override;
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void bindColumnIfSelected(odbc::Command& command, const SelectedValues& selected, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void makeAliases(const TableAlias& naming, com::String& candidate) override;
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override;
    void assign(const Value& other) override;
    void writeJoin(SqlSelect& select) override;
    void writeSelectColumnIfSelected(SqlSelect& select, const SelectedValues& selected) override;
    void writeGroupByIfSelected(SqlSelect& select, const SelectedValues& selected, bool& first) override;
    // Never stored.
    void writeInsertColumn(com::String&, odbc::Command&, std::uint16_t&) override {}
    void writeInsertValue(com::String&) override {}
    void writeUpdateColumn(com::String&, odbc::Command&, std::uint16_t&) override {}
    void writeWhereEquals(SqlSelect&, odbc::Command&, std::uint16_t&) override {}
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;

    // The ValueContainer face of the injected row.
    void makeAlias(TableAlias& alias) override;
    bool isNew() const override { return _identity.isNull(); }
    bool asQuery(Query*& query) override;
    bool asRecord(Record*& record) override;
    bool asWhere(Where*& where) override;
    bool isExtension() const override { return false; }
    void addSubQuery(SubQuery& subQuery) override;
    void removeSubQuery(SubQuery& subQuery) override;
    com::Atom* alias() const override { return _joined.alias(); }
    com::Atom* identityColumn() const override;
    bool tableName(com::Atom*& table) const override { return _joined.tableName(table); }
    framework::ModelOfTable* model() const override { return _table; }

private:
    void construct();
    // " cross join [table] [alias]", or " cross join [table]".
    void writeCrossJoin(SqlSelect& select);

    framework::ModelOfTable* _table;
    TableAlias _joined;
    odbc::Integer _identity;
};

}  // namespace fabrication
