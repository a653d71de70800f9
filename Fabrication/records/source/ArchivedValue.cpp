/*
 * Keeps a record's archive mark as a time together with a pending request, which the statement
 * writers turn into SQL. archive() and setNull() make the request, the insert and update writers
 * act on it, and written() drops it once the value has joined the record's transaction. rollback()
 * then puts the request back, so that the next statement writes the mark again.
 */
#include "records/Record.h"
#include "records/SystemValues.h"
#include "schema/ModelOfTable.h"

namespace fabrication {

namespace {

framework::ModelOfTableField* archivedField(framework::ModelOfTable* table)
{
    return table ? table->archivedField() : nullptr;
}

}  // namespace

ArchivedValue::ArchivedValue(ValueContainer& container, framework::ModelOfTable* table)
    : StoredValue(container, archivedField(table))
{}

ArchivedValue::ArchivedValue(ValueContainer* container, framework::ModelOfTable* table)
    : StoredValue(container, archivedField(table))
{}

void ArchivedValue::archive()
{
    _request = ArchiveNow;
    // This time serves the display; the statements store the database's own CURRENT_TIMESTAMP, so
    // the two can differ.
    _time.setNow();
}

void ArchivedValue::clear()
{
    // Forgets the mark without asking for a change, whereas setNull() leaves a request that nulls
    // the stored column.
    _request = NoRequest;
    _writtenInTransaction = false;
    _time.setNull();
}

void ArchivedValue::setNull()
{
    _request = RemoveMark;
    _time.setNull();
}

com::String ArchivedValue::displayText() const
{
    if (_time.isNull())
        return "No";
    return com::String::formatted("At %s", _time.toText().cString());
}

void ArchivedValue::assign(const Value& value)
{
    if (value.isNull())
        setNull();
    else
        archive();
}

void ArchivedValue::writeInsertColumn(com::String& text, odbc::Command&, std::uint16_t&)
{
    text.appendFormat(", [%s]", com::Atom::text(name()));
}

void ArchivedValue::writeInsertValue(com::String& text)
{
    // writeInsertColumn() names the column in each case, so a value has to follow in each case
    // too.
    if (_request != ArchiveNow) {
        text.appendText(", null");
        return;
    }
    text.appendText(", CURRENT_TIMESTAMP");
    written();
}

void ArchivedValue::writeUpdateColumn(com::String& text, odbc::Command&, std::uint16_t&)
{
    const char* column = com::Atom::text(name());
    // With no request the column is left out and the stored mark stays.
    if (_request == ArchiveNow) {
        text.appendFormat(", [%s] = CURRENT_TIMESTAMP", column);
        written();
    } else if (_request == RemoveMark) {
        text.appendFormat(", [%s] = null", column);
    }
}

void ArchivedValue::written()
{
    // Outside a transaction nobody tells whether the statement took effect: the request stays.
    Record* record = nullptr;
    if (!container()->asRecord(record) || !record->transaction())
        return;
    record->transaction()->add(this);
    _request = NoRequest;
    _writtenInTransaction = true;
}

void ArchivedValue::rollback()
{
    if (!_writtenInTransaction)
        return;
    _writtenInTransaction = false;
    _request = ArchiveNow;
}

framework::FrameworkValue* ArchivedValue::frameworkValue() { COM_NOT_WRITTEN_YET(); }

}  // namespace fabrication
