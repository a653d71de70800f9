// The value of a date-and-time column. Besides the usual read and write it can let the database
// server supply the moment: stampNow makes the next insert or update write the server's
// CURRENT_TIMESTAMP instead of a parameter (the value keeps the workstation's time of the call
// until the row is read again), and serverTime makes a select read CURRENT_TIMESTAMP in place of
// the column. TimeStorage is the timestamp holder shared with the maximum over child rows.
#pragma once

#include "records/StoredValue.h"
#include "records/Where.h"
#include "values/comClock.h"

namespace framework {
class ModelOfTableTime;
}

namespace fabrication {

class TimeStorage {
public:
    virtual ~TimeStorage();

    odbc::Time& time() { return _time; }
    const odbc::Time& time() const { return _time; }

private:
    odbc::Time _time;
};

class TimeValue : public StoredValue<TimeValue, odbc::Time, framework::ModelOfTableTime>, public TimeStorage {
public:
    using StoredValue::StoredValue;

    odbc::Time& storage() { return time(); }
    const odbc::Time& storage() const { return time(); }

    // The local time now, and the next insert or update writes the server's time instead.
    void stampNow();
    bool isStamped() const { return _stamp; }

    framework::FrameworkValue* frameworkValue() override;
    // Nothing for null, else "%02d/%02d/%04d %02d:%02d:%02d".
    com::String displayText() const override;
    // From any value that holds a TimeStorage.
    void assign(const Value& value) override;
    // A stamped value takes the server's time: never missing.
    bool lacksRequired() const override { return !_stamp && nullInRequiredColumn(); }
    void writeInsertColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;
    void writeInsertValue(com::String& text) override;
    void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column) override;
    void writeUpdateColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;

    // Conditions in the Where of the query that holds the value (nothing without one). A zero
    // clock binds NULL, which matches no row.
    void whereEquals(const com::Clock& clock);
    void whereNotEquals(const com::Clock& clock);
    void whereCompare(Comparison comparison, const com::Clock& clock);
    // Another time of the same query compares the two columns; any other its time as it is now.
    void whereCompareValue(Comparison comparison, TimeValue& other);
    // The other value's timestamp itself is bound: what it holds when the statement runs counts.
    void whereEqualsStorage(TimeValue& other);
    void whereNotEqualsStorage(TimeValue& other);

    // Selects read the server's current time instead of the column.
    bool serverTime = false;

private:
    // Armed by stampNow, disarmed by the statement that writes the server's time.
    bool _stamp = false;
};

}  // namespace fabrication
