// The row of another table that refers to the row of its container: for a person, the trainer
// row whose person column holds the person's identity. It mirrors a reference: instead of
// following a column of its own row it joins the table that owns the reference column, and the
// values constructed inside it stand for that row's columns, read through the same join.
//
// The join is left while the outer flag is set (after construction), or where the reference
// allows null or the holder stands in an outer-joined row; otherwise inner, so that rows without
// a referring row drop out. A unique key of the referring table narrows the join to the rows
// whose other key columns are null; a condition field narrows it to one literal number. Several
// referring rows give one result row each.
#pragma once

#include <cstdint>

#include "odbc/odbcBuffer.h"
#include "records/SummaryWriter.h"
#include "records/Value.h"

namespace framework {
class ModelOfTableRefer;
class ModelOfTableUnique;
}  // namespace framework

namespace var {
class Identity;
}

namespace fabrication {

class ReverseValue : public Value, public ValueContainer {
public:
    // The reference field of the referring table (assertion "model"), and a unique key of that
    // table or none.
    ReverseValue(ValueContainer& container, framework::ModelOfTableRefer* model,
                 framework::ModelOfTableUnique* unique = nullptr);
    ReverseValue(ValueContainer* container, framework::ModelOfTableRefer* model,
                 framework::ModelOfTableUnique* unique = nullptr);
    ~ReverseValue() override;

    framework::ModelOfTableRefer* referModel() const;
    // The referring table.
    framework::ModelOfTable* referringTable() const;
    TableAlias& joined() { return _joined; }
    // The identity of the referring row found, 0 when none.
    std::int32_t identity() const override { return _identity.value(); }
    const odbc::Integer& identityBuffer() const { return _identity; }
    var::Identity* newIdentity() const;
    // Cleared, the join is inner unless the reference allows null or the holder is outer-joined.
    bool outer = true;
    // The join also requires the field (of the referring table, assertion
    // "_model->table()==andModel->table()") to hold the number.
    void setAndCondition(framework::ModelOfTableField* field, std::int32_t number);
    // No row of a third table may refer to the row found: "not exists (...)" in the holder's Where.
    void whereNotExists(framework::ModelOfTableRefer* refer);
    // Written into a form as a plain value.
    virtual void writeSummary(SummaryWriter& writer);

    // The Value face.
    framework::FrameworkValue* frameworkValue() override;
    void clear() override;
    bool isNull() const override { return _identity.isNull(); }
    void setNull() override;
    bool containsValue(const Value* value) const override;
    com::Atom* tableAlias() const override { return _joined.alias(); }
    bool findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table) override;
    bool findValue(Value*& value, const framework::ModelOfTableField* model) override;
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
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;

    // The ValueContainer face of the referring row.
    void makeAlias(TableAlias& alias) override { container()->makeAlias(alias); }
    bool isNew() const override { return _identity.isNull(); }
    bool asQuery(Query*& query) override { return container()->asQuery(query); }
    bool asRecord(Record*& record) override { return container()->asRecord(record); }
    bool asWhere(Where*& where) override { return container()->asWhere(where); }
    bool isExtension() const override;
    void addSubQuery(SubQuery& subQuery) override { container()->addSubQuery(subQuery); }
    void removeSubQuery(SubQuery& subQuery) override { container()->removeSubQuery(subQuery); }
    com::Atom* alias() const override { return _joined.alias(); }
    com::Atom* identityColumn() const override;
    bool tableName(com::Atom*& table) const override { return _joined.tableName(table); }
    framework::ModelOfTable* model() const override { return referringTable(); }

private:
    void construct();
    void writeOwnJoin(SqlSelect& select);

    framework::ModelOfTableField* _andField = nullptr;
    std::int32_t _andNumber = 0;
    framework::ModelOfTableUnique* _unique;
    TableAlias _joined;
    odbc::Integer _identity;
};

}  // namespace fabrication
