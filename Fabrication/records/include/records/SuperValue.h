// The row of a super table that a record's row extends: a student row, a trainer row, a user row
// each belong to one person row and carry the person's details only through it. The record's
// reference column holds the identity of that row, and the value binds the whole super record.
//
// The super value owns nothing: the super record is built beside it in the same record class,
// after it and with it as its owner (Record's owner constructor), which takes the record's alias
// from the holder's statement at once; the caller owns the record and keeps it alive as long as
// the value. As a select column the value writes the inner join of the super table and the super
// record's columns, and binds and reads the super record with them, so one fetch fills both; the
// holder saves the super record before its own row, so the reference column's identity exists
// when the holder's row is written.
#pragma once

#include <utility>

#include "containers/comContains.h"
#include "records/Record.h"
#include "schema/FrameworkValue.h"

namespace framework {
class ModelOfTableRefer;
}

namespace fabrication {

class SuperValue : public Value, public com::Contains<Record, SuperValue>::Item {
public:
    // The holder's reference field to the super table: a field ("model") that never holds null
    // ("!model->nullable()"), in a container that is a record ("container.inRecord(record)", the
    // pointer form "container->inRecord(record)"). The record is only kept here.
    SuperValue(ValueContainer& container, framework::ModelOfTableRefer* model, Record& record);
    SuperValue(ValueContainer* container, framework::ModelOfTableRefer* model, Record& record);
    ~SuperValue() override;

    Record& record() { return *_record; }
    const Record& record() const { return *_record; }
    Record* holder() const;
    framework::ModelOfTableRefer* referModel() const;

    framework::FrameworkValue* frameworkValue() override { return &_face; }
    void clear() override;
    bool isNull() const override;
    void setNull() override;
    bool findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table) override;
    com::Atom* valuesAlias() const override { return record().table(); }
    // "#%d" with the super record's identity: "#0" while it is new.
    com::String displayText() const override;
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void makeAliases(const TableAlias& naming, com::String& candidate) override;
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override;
    // From another super value: the super row of its identity is loaded (e::RecordNotFound when
    // it is gone); another kind fails "(as=dynamic_cast<SuperValue const*>(&value))!=0".
    void assign(const Value& other) override;
    // The inner join of the super table and the super record's columns.
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;

private:
    // The formula face: the identity of the super row, never null once saved; a formula cannot set
    // it.
    class Face : public framework::FrameworkValueIdentity {
    public:
        explicit Face(SuperValue& super) : _super(super) {}
        bool isNull() const override { return _super.isNull(); }
        bool nullable() const override { return false; }
        void setNull() override { _super.record().reset(); }
        com::String title() const override;
        framework::FrameworkType const& valueType() const override;
        int identity() const override { return _super.record().identity(); }
        void setIdentity(int identity, framework::ModelOfTable* table) override;

    private:
        SuperValue& _super;
    };

    void attach(Record& holder);

    Record* _record;
    Face _face{*this};
};

// A super value that holds its super record as a member: the record class of the super table is
// constructed after the value with the arguments that follow the field, and the value as its
// owner.
template <class SuperRecord>
class SuperValueOf : public SuperValue {
public:
    template <class... Arguments>
    SuperValueOf(Record& holder, framework::ModelOfTableRefer* field, Arguments&&... arguments)
        : SuperValue(holder, field, _superRecord), _superRecord(std::forward<Arguments>(arguments)..., this)
    {}
    SuperRecord& superRecord() { return _superRecord; }

private:
    SuperRecord _superRecord;
};

}  // namespace fabrication
