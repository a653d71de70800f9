// A reference column's value: the identity of the referred row (NULL when empty), and the values
// read through the reference from that row.
//
// As a value it writes its own column and, when it holds values of the referred row, the left
// join that brings them in under an alias of its own; as a container it holds those values and
// answers the query and condition faces by asking its own container, so that a joined value
// reaches the query that holds the reference. Its identity buffer may be filled by a load
// directly and bound by reference by conditions.
#pragma once

#include "odbc/odbcBuffer.h"
#include "records/Value.h"

namespace framework {
class ModelOfTableRefer;
}

namespace fabrication {

class ReferValue : public RestrictValue, public ValueContainer {
public:
    ReferValue(ValueContainer& container, framework::ModelOfTableRefer* model);
    ~ReferValue() override;

    framework::ModelOfTableRefer* referModel() const;
    // The referred table.
    framework::ModelOfTable* referTable() const;
    odbc::Integer& identityBuffer() { return _identity; }
    const odbc::Integer& identityBuffer() const { return _identity; }
    TableAlias& joined() { return _joined; }
    bool holdsValues() const { return Values::first() != nullptr; }

    // The Value face.
    std::int32_t key() const override { return _identity.value(); }
    void clear() override;
    bool isNull() const override { return _identity.isNull(); }
    void setNull() override { _identity.setNull(); }
    bool containsValue(const Value* value) const override;
    bool findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table) override;
    bool findReferTo(ReferValue*& refer, const framework::ModelOfTable* table) override;
    // This value for its own field, else the first of the referred row's values for the field.
    bool findValue(Value*& value, const framework::ModelOfTableField* model) override;
    com::Atom* valuesAlias() const override { return _joined.alias(); }
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void makeAliases(const TableAlias& naming, com::String& candidate) override;
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override;
    void assign(const Value& other) override;
    void writeJoin(SqlSelect& select) override;
    // The column, then (holding values) the join and the referred row's columns.
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;
    // The column alone, and its identity read alone.
    void writePlainColumn(SqlSelect& select);
    void getPlainData(odbc::Command& command, std::uint16_t& column);
    // The referred row's values: their columns, and their reading.
    void writeInnerColumns(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter);
    void getInnerData(odbc::Command& command, std::uint16_t& column);

    // The ValueContainer face of the referred row.
    void makeAlias(TableAlias& alias) override;
    std::int32_t identity() const override { return _identity.value(); }
    bool isNew() const override { return _identity.isNull(); }
    bool asQuery(Query*& query) override;
    bool asRecord(Record*& record) override;
    bool asWhere(Where*& where) override;
    bool isExtension() const override { return false; }
    void addSubQuery(SubQuery& subQuery) override { container()->addSubQuery(subQuery); }
    void removeSubQuery(SubQuery& subQuery) override { container()->removeSubQuery(subQuery); }
    com::Atom* alias() const override { return _joined.alias(); }
    com::Atom* identityColumn() const override;
    bool tableName(com::Atom*& table) const override { return _joined.tableName(table); }
    framework::ModelOfTable* model() const override { return referTable(); }

private:
    // " left join [table] [alias] on [alias].[_identity] = [holder].[column]".
    void writeOwnJoin(SqlSelect& select);

    odbc::Integer _identity;
    TableAlias _joined;
};

}  // namespace fabrication
