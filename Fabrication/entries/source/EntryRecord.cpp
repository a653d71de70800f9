/*
 * Lets a list of child records, each with a row of entries, take part in the page like a single
 * entry. Calls on the list are passed down to its rows and their entries, while questions from a
 * row go up through the list to the container around it. Each row belongs to one child record, and
 * prepare and refresh first make the rows that are lacking. Searches go through rows and entries
 * in order and end at the first one that answers yes.
 */
#include "entries/EntryRecord.h"

#include <cstdarg>

#include "core/comException.h"
#include "entries/EntryPage.h"
#include "records/Record.h"

namespace fabrication {

namespace {

template <class Visit>
void eachRow(const EntryRecords_& rows, Visit visit)
{
    EntryRecords_::Rows::Iterate walk(&rows);
    while (EntryRecord_* row = walk.next())
        visit(*row);
}

// Ends at the first row that passes, so later rows are not asked; an empty list gives false.
template <class Test>
bool anyRow(const EntryRecords_& rows, Test test)
{
    EntryRecords_::Rows::Iterate walk(&rows);
    while (EntryRecord_* row = walk.next())
        if (test(*row))
            return true;
    return false;
}

template <class Visit>
void eachEntryOf(const EntryContainer& row, Visit visit)
{
    EntryContainer::Iterate walk(&row);
    while (Entry* entry = walk.next())
        visit(*entry);
}

// The same for the entries of one row. Nested in anyRow, a hit here ends the walk over the rows
// too.
template <class Test>
bool anyEntryOf(const EntryContainer& row, Test test)
{
    EntryContainer::Iterate walk(&row);
    while (Entry* entry = walk.next())
        if (test(*entry))
            return true;
    return false;
}

}  // namespace

// ---- EntryRecord_ -------------------------------------------------------------------------------

EntryRecord_::~EntryRecord_()
{
    // A dying row takes itself out of its list, so that no later walk meets it. A row in no list
    // has nothing to undo.
    if (EntryRecords_* rows = list())
        rows->Rows::remove(this);
}

// For calls that need a list: a row without one raises an assertion. numberRange, allowsNull and
// accepts use list() instead, because they have an answer for a row that stands alone.
EntryRecords_& EntryRecord_::attached() const
{
    EntryRecords_* rows = list();
    if (rows == nullptr)
        throw e::Assertion("Parent::parent()", __FILE__, __LINE__);
    return *rows;
}

// Goes up two levels, to the list and then its container. The result is null when the list is in
// no container.
EntryBase* EntryRecord_::base()
{
    EntryContainer* container = attached().parent();
    return container != nullptr ? container->base() : nullptr;
}

qv::Page* EntryRecord_::pageFor(Entry* entry, int action, int argument)
{
    return attached().askParentPageFor(entry, action, argument);
}

// False means that no range is given; without a container minimum and maximum stay untouched.
bool EntryRecord_::numberRange(Entry* entry, std::int32_t& minimum, std::int32_t& maximum)
{
    EntryContainer* container = list() != nullptr ? list()->parent() : nullptr;
    return container != nullptr && container->numberRange(entry, minimum, maximum);
}

// Only a container can forbid an empty value. Without one the answer is yes, and accepts below
// follows the same rule.
bool EntryRecord_::allowsNull(Entry* entry)
{
    EntryContainer* container = list() != nullptr ? list()->parent() : nullptr;
    return container == nullptr || container->allowsNull(entry);
}

bool EntryRecord_::accepts(Entry* entry)
{
    EntryContainer* container = list() != nullptr ? list()->parent() : nullptr;
    return container == nullptr || container->accepts(entry);
}

// The first entry that fails ends the check, so the entries after it are not checked. A row
// without entries passes.
bool EntryRecord_::check()
{
    return !anyEntryOf(*this, [](Entry& entry) { return !entry.check(); });
}

// Null when the page is not an EntryPage, which prepareEntries then takes as not adding.
EntryPage* EntryRecord_::hostPage() { return dynamic_cast<EntryPage*>(attached().page()); }

qv::Page* EntryRecord_::page() { return attached().page(); }

void EntryRecord_::prepareEntries()
{
    EntryPage* host = hostPage();
    const bool adding = host != nullptr && host->isAdding();
    eachEntryOf(*this, [adding](Entry& entry) { entry.prepare(adding); });
}

bool EntryRecord_::showAttention(const com::String& text) { return attached().showAttention(text); }

bool EntryRecord_::showAttentionForException(const com::Exception& exception)
{
    return attached().showAttentionForException(exception);
}

bool EntryRecord_::showAttentionLines(e::Trace* lines) { return attached().showAttentionLines(lines); }

// Arguments reach the formatter unconverted, as in printf: they must match the format, and a
// com::String has to be passed as its text().
bool EntryRecord_::showAttentionFormat(const char* format, ...)
{
    com::String text;
    va_list arguments;
    va_start(arguments, format);
    text.formatList(format, arguments);
    va_end(arguments);
    return showAttention(text);
}

// ---- EntryRecords_ ------------------------------------------------------------------------------

bool EntryRecords_::findRecord(EntryRecord_*& out, const RecordChild_* child) const
{
    out = nullptr;
    // Compares addresses, not keys: a row matches only if it holds this very child object.
    return anyRow(*this, [&](EntryRecord_& row) {
        if (&row.record() != child)
            return false;
        out = &row;
        return true;
    });
}

// Children that already have a row are passed over, so repeated calls do not double the rows. A
// row counts as made only once it is in the list, where findRecord looks.
void EntryRecords_::addMissingRows()
{
    RecordChildren_::Children::Iterate walk(&_children);
    while (RecordChild_* child = walk.next()) {
        EntryRecord_* row = nullptr;
        if (!findRecord(row, child))
            makeRecordEntries(row, child);
    }
}

bool EntryRecords_::check()
{
    // A row whose record is not present is skipped and cannot fail the list. The first failing row
    // ends the check.
    return !anyRow(*this, [](EntryRecord_& row) { return row.record().record().isPresent() && !row.check(); });
}

void EntryRecords_::entryChanged(Entry* changed, bool empty, bool valid)
{
    // The change is told to the entries of all rows, not just those of the row it came from, and
    // the changed entry hears of it too.
    eachRow(*this, [&](EntryRecord_& row) {
        eachEntryOf(row, [&](Entry& entry) { entry.entryChanged(changed, empty, valid); });
        // The row's own reaction, as its class gives it.
        row.entryChanged(changed, empty, valid);
    });
}

bool EntryRecords_::entryForField(Entry*& out, qv::Glyph* field)
{
    return anyRow(*this, [&](EntryRecord_& row) {
        return anyEntryOf(row, [&](Entry& entry) { return entry.entryForField(out, field); });
    });
}

bool EntryRecords_::focusedEntry(Entry*& out)
{
    return anyRow(*this, [&](EntryRecord_& row) {
        return anyEntryOf(row, [&](Entry& entry) { return entry.focusedEntry(out); });
    });
}

void EntryRecords_::prepare(bool adding)
{
    // Comes first, so that the entries of children added since are prepared with the others.
    addMissingRows();
    eachRow(*this, [adding](EntryRecord_& row) {
        eachEntryOf(row, [adding](Entry& entry) { entry.prepare(adding); });
        // The qualified call bypasses virtual dispatch: the version of EntryContainerWithBehaviour
        // runs even where the row's class overrides prepare. The entries have had their turn by
        // then.
        row.EntryContainerWithBehaviour::prepare(adding);
    });
}

void EntryRecords_::afterWrite()
{
    eachRow(*this, [](EntryRecord_& row) {
        eachEntryOf(row, [](Entry& entry) { entry.afterWrite(); });
        row.EntryBehaviour::afterWrite();
    });
}

void EntryRecords_::releaseFields()
{
    eachRow(*this, [](EntryRecord_& row) {
        eachEntryOf(row, [](Entry& entry) { entry.releaseFields(); });
        row.EntryContainerWithBehaviour::releaseFields();
    });
}

void EntryRecords_::refresh()
{
    // Children may have come in since the last pass; rows that exist already are kept and
    // refreshed.
    addMissingRows();
    eachRow(*this, [](EntryRecord_& row) {
        eachEntryOf(row, [](Entry& entry) { entry.refresh(); });
        row.EntryContainerWithBehaviour::refresh();
    });
}

bool EntryRecords_::focusAfter(Entry*& current)
{
    // The same reference goes through all rows in order, so what one entry does to current is seen
    // by the next, also from the last entry of one row to the first of the following row.
    // fieldAfter below works alike.
    return anyRow(*this, [&](EntryRecord_& row) {
        return anyEntryOf(row, [&](Entry& entry) { return entry.focusAfter(current); });
    });
}

bool EntryRecords_::fieldAfter(Entry*& current, qv::Glyph*& out)
{
    return anyRow(*this, [&](EntryRecord_& row) {
        return anyEntryOf(row, [&](Entry& entry) { return entry.fieldAfter(current, out); });
    });
}

void EntryRecords_::store()
{
    // Calls the rows alone; the entries are not visited from here as they are in the other calls.
    eachRow(*this, [](EntryRecord_& row) { row.EntryContainerWithBehaviour::store(); });
}

}  // namespace fabrication
