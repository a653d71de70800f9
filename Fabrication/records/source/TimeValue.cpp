/*
 * Handles a time field that can take its value from the database server's clock. stampNow() sets a
 * flag, and the next insert or update then writes CURRENT_TIMESTAMP where a bound parameter would
 * stand. The insert column has to be written before the insert value, because writing the value
 * clears the flag.
 */
#include "records/TimeValue.h"

#include "records/SqlSelect.h"
#include "schema/ModelOfTableNumber.h"

namespace fabrication {

TimeStorage::~TimeStorage() = default;

void TimeValue::stampNow()
{
    _stamp = true;
    // The local clock fills the value in memory; the server's own time is what the statement
    // stores.
    time().setNow();
}

com::String TimeValue::displayText() const
{
    if (time().isNull())
        return com::String();
    return time().toText();
}

void TimeValue::assign(const Value& value)
{
    // Accepts another value that has a TimeStorage, whether or not it is a TimeValue.
    const TimeStorage* as = nullptr;
    if ((as = dynamic_cast<TimeStorage const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<TimeStorage const*>(&value))!=0", __FILE__, __LINE__);
    time().assign(as->time());
}

void TimeValue::writeInsertColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter)
{
    if (isMemory())
        return;
    // A stamped column is named but binds no parameter, because no "?" will be written for it.
    if (_stamp)
        text.appendFormat(", [%s]", com::Atom::text(name()));
    else
        Value::writeInsertColumn(text, command, parameter);
}

void TimeValue::writeInsertValue(com::String& text)
{
    if (isMemory())
        return;
    if (!_stamp) {
        Value::writeInsertValue(text);
        return;
    }
    text.appendText(", CURRENT_TIMESTAMP");
    _stamp = false;
}

void TimeValue::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column)
{
    // A field without a column is never read: it selects nothing, server time or not.
    if (serverTime && !isMemory())
        select.addColumn(", CURRENT_TIMESTAMP");
    else
        Value::writeSelectColumn(select, command, column);
}

void TimeValue::writeUpdateColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter)
{
    if (isMemory())
        return;
    if (!_stamp) {
        Value::writeUpdateColumn(text, command, parameter);
        return;
    }
    text.appendFormat(", [%s] = CURRENT_TIMESTAMP", com::Atom::text(name()));
    // Cleared once used, so the next update binds the value held in memory again unless stampNow()
    // is called.
    _stamp = false;
}

framework::FrameworkValue* TimeValue::frameworkValue() { COM_NOT_WRITTEN_YET(); }

}  // namespace fabrication
