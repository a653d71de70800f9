// The row of a super table that a record's row extends: the record's column holds the identity of
// that row, and the value holds the whole super record.
//
// The super record is a member of SuperValueOf, of the super table's record class, constructed with
// this value as its owner, which asks the holding record at once for the super record's alias. As a select column the value writes the inner join
// of the super table and the super record's columns, and binds and reads the super record with
// them; the holder saves the super record before its own row, so the column's identity exists
// when the holder's row is written.
#pragma once

#include <utility>

#include "containers/comContains.h"
#include "records/Record.h"

namespace fabrication {

class SuperValue : public Value, public com::Contains<Record, SuperValue>::Item {
public:
    // The holder's field that refers to the super table's row.
    SuperValue(Record& holder, framework::ModelOfTableField* field);
    ~SuperValue() override;

    virtual Record& record() = 0;
    const Record& record() const { return const_cast<SuperValue*>(this)->record(); }
    Record* holder() const;

    void clear() override;
    bool isNull() const override;
    void setNull() override;
    bool findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table) override;
    com::Atom* valuesAlias() const override { return record().alias(); }
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void makeAliases(const TableAlias& naming, com::String& candidate) override;
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override;
    void assign(const Value& other) override;
    // The inner join of the super table and the super record's columns.
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column) override;
};

// The super value over a record class of the super table, which takes this value as the last
// argument of its constructor and passes it on to Record.
template <class SuperRecord>
class SuperValueOf : public SuperValue {
public:
    template <class... Arguments>
    SuperValueOf(Record& holder, framework::ModelOfTableField* field, Arguments&&... arguments)
        : SuperValue(holder, field), _record(std::forward<Arguments>(arguments)..., this)
    {}
    Record& record() override { return _record; }
    SuperRecord& superRecord() { return _record; }

private:
    SuperRecord _record;
};

}  // namespace fabrication
