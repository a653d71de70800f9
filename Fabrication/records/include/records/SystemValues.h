// The system columns of a row as values of a record or query: the times of creation, of the last
// change and of archiving. The record's own insert and update write the first two (the server's
// CURRENT_TIMESTAMP); these values only read them. The archive value also writes its column,
// since archiving is how the application hides a row without deleting it: a row is archived
// while its archive time is set.
//
// Each is made from the table model and binds itself to the table's system field of its kind
// (the assertion "model" when the table has none).
#pragma once

#include "odbc/odbcTransaction.h"
#include "records/StoredValue.h"

namespace framework {
class ModelOfTable;
}

namespace fabrication {

// The archive time, and the request the next save carries out: archive now (the column becomes
// the server's CURRENT_TIMESTAMP) or remove the mark (the column becomes null).
//
// A request to archive is done once the save that wrote it commits: the value takes part in the
// record's transaction and returns to no request when it was written, so a later save does not
// move the archive time on; a rollback puts the request back, and the repeated save writes it.
class ArchivedValue : public StoredValue<ArchivedValue, odbc::Time, framework::ModelOfTableField>,
                      public odbc::InTransaction {
public:
    enum Request : int { NoRequest = 0, ArchiveNow = 1, RemoveMark = 2 };

    ArchivedValue(ValueContainer& container, framework::ModelOfTable* table);
    ArchivedValue(ValueContainer* container, framework::ModelOfTable* table);

    odbc::Time& storage() { return _time; }
    const odbc::Time& storage() const { return _time; }
    Request request() const { return _request; }

    // Archive now: the local time at once, so that a page can show it, and the server's at save.
    void archive();

    framework::FrameworkValue* frameworkValue() override;
    void clear() override;
    // Removes the mark at the next save.
    void setNull() override;
    // "No", or "At " and the date and time.
    com::String displayText() const override;
    // From a null value of any kind: remove the mark; else archive now.
    void assign(const Value& value) override;
    bool lacksRequired() const override { return false; }
    void writeInsertColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;
    void writeInsertValue(com::String& text) override;
    void writeUpdateColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;
    void rollback() override;

private:
    // After a statement wrote the request to archive: done, unless the transaction rolls back.
    void written();

    Request _request = NoRequest;
    bool _writtenInTransaction = false;
    odbc::Time _time;
};

// The creation or change time: read only, shown as "At " and the time, and nothing while null
// (a record not saved yet).
class SystemTimeValue : public StoredValue<SystemTimeValue, odbc::Time, framework::ModelOfTableField> {
public:
    odbc::Time& storage() { return _time; }
    const odbc::Time& storage() const { return _time; }

    com::String displayText() const override;
    bool lacksRequired() const override { return false; }
    void writeInsertColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;
    void writeInsertValue(com::String& text) override;
    void writeUpdateColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;

protected:
    using StoredValue::StoredValue;

private:
    odbc::Time _time;
};

class CreatedValue : public SystemTimeValue {
public:
    CreatedValue(ValueContainer& container, framework::ModelOfTable* table);
    CreatedValue(ValueContainer* container, framework::ModelOfTable* table);
    void assign(const Value& value) override;
};

class ModifiedValue : public SystemTimeValue {
public:
    ModifiedValue(ValueContainer& container, framework::ModelOfTable* table);
    ModifiedValue(ValueContainer* container, framework::ModelOfTable* table);
    void assign(const Value& value) override;
};

}  // namespace fabrication
