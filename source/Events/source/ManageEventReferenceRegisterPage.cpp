/*
 * Searches events by reference type, period, number and module, and shows them in a grid or writes
 * them to a workbook. The page's entries fill its search values; applyCriteria turns these into
 * the query's conditions, and both the screen list and the workbook call it just before they write
 * rows. The grid and the workbook share one column table, where a column can be limited to either
 * output. From a row the user can go on to the event or to its enrolment, whose pages are opened
 * by name.
 */
#include "Events/ManageEventReferenceRegisterPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Events/EventReferenceType.h"
#include "Shared/PeriodEntries.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WorkbookColumns.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/comState.h"
#include "values/varVariable.h"

namespace registerpage {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;

// Opens another module's page by its registered name. Identity 0 means there is no record and
// nothing happens, so callers can pass on a missing row without testing it themselves.
void startByName(fabrication::EntryStart& start, const char* name, std::int32_t identity)
{
    if (identity == 0)
        return;
    PageArguments arguments;
    arguments.number = identity;
    start.startPageInProcess(PageFactories::makePage(name, arguments));
}

}  // namespace registerpage

// ---- The query ----------------------------------------------------------------------------------

ManageEventReferenceRegisterPage::Register::Register()
    : Query(schema::table::Event), date(*this, schema::column::Event_date),
      enrolment(*this, schema::column::Event_enrolment), student(enrolment, schema::column::Enrolment_student),
      dateOfBirth(student.person, schema::column::Person_dob),
      residentialAddress(student.person, schema::column::Person_residentialAddress),
      homePhone(student.person, schema::column::Person_homePhone),
      workPhone(student.person, schema::column::Person_workPhone),
      mobile(student.person, schema::column::Person_mobile), email(student.person, schema::column::Person_email),
      moduleEvent(*this, schema::column::ModuleEvent_event),
      moduleEventType(moduleEvent, schema::column::ModuleEvent_type),
      moduleEnrolment(moduleEvent, schema::column::ModuleEvent_moduleEnrolment),
      module(moduleEnrolment, schema::column::ModuleEnrolment_module),
      reference(*this, schema::column::EventReference_event), number(reference, schema::column::EventReference_number),
      type(reference, schema::column::EventReference_type),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")),
      byNumber(*this, com::String("{EventReference.number}"), com::Atom::intern("number")),
      _dateTerm(byDate, date, true), _dateNumberTerm(byDate, number, true), _numberTerm(byNumber, number, true)
{}

ManageEventReferenceRegisterPage::Register::~Register() = default;

// ---- The grid -----------------------------------------------------------------------------------

namespace registerpage {

using Register = ManageEventReferenceRegisterPage::Register;
using Column = fabrication::TableColumn<Register>;
using fabrication::TableWriter;

// What a row lacks stays an empty cell, as the date of birth does; a fixed-width column's padding
// is no content.
void trimmed(TableWriter& out, const com::String& text)
{
    // Trimming changes the string in place, so it is done on a copy and the caller's text stays as
    // it was.
    com::String kept = text;
    kept.trimRight();
    out.text(kept);
}

// The workbook's options: its type's and its module's columns, which a chosen type or module, the
// same on every row, leaves out.
enum Options : unsigned { TypeColumn = 1, ModuleColumns = 2 };

// The grid shows the reference and the student and module as one value each; the workbook writes
// the student's contact details instead, the type's column first and the module's two last.
constexpr Column Columns[] = {
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.type.name; }, trimmed>(
        "Type", 20, TypeColumn),
    {.caption = "Date",
     .value = [](Register& q) -> fabrication::Value& { return q.date; },
     .cell = [](Register& q, TableWriter& out) { out.date(q.date.storage().clock()); },
     .format = {10}},
    {.value = [](Register& q) -> fabrication::Value& { return q.type; }, .shown = TableWriter::Screen},
    {.caption = "Number",
     .value = [](Register& q) -> fabrication::Value& { return q.number; },
     .cell = [](Register& q, TableWriter& out) { trimmed(out, q.number.displayText()); },
     .format = {10}},
    {.value = [](Register& q) -> fabrication::Value& { return q.student; }, .shown = TableWriter::Screen, .wrap = 30},
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.student.identifier; },
                              trimmed>("Identifier", 10),
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.student.person.name.family; },
                              trimmed>("Surname", 20),
    {.caption = "Given Names",
     .cell = [](Register& q, TableWriter& out) { trimmed(out, q.student.person.name.givenNames()); },
     .format = {25},
     .shown = TableWriter::Workbook},
    {.caption = "Date of Birth",
     .cell = [](Register& q, TableWriter& out) { out.date(q.dateOfBirth.storage().clock()); },
     .format = {10},
     .shown = TableWriter::Workbook},
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.residentialAddress.street1; },
                              trimmed>("Street 1", 20),
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.residentialAddress.street2; },
                              trimmed>("Street 2", 20),
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.residentialAddress.suburb; },
                              trimmed>("Suburb", 10),
    {.caption = "State",
     .cell =
         [](Register& q, TableWriter& out) {
             // The address belongs to the student's current row; the reference only shortens the
             // line below and copies nothing.
             fabrication::AddressValue& address = q.residentialAddress;
             // The state is written as its code, which can only be asked for when a state is set.
             // Both branches give a com::String, so an address without a state leaves an empty
             // cell.
             trimmed(out, address.state.isNull() ? com::String() : com::String(address.state.get().code()));
         },
     .format = {10},
     .shown = TableWriter::Workbook},
    fabrication::workbookText<
        Register, [](Register& q) -> fabrication::Value& { return q.residentialAddress.postcode; }, trimmed>(
        "Post Code", 10),
    {.caption = "Country",
     .cell =
         [](Register& q, TableWriter& out) {
             fabrication::AddressValue& address = q.residentialAddress;
             // The title is looked up only when a country is set; without one the cell stays
             // empty.
             trimmed(out, address.country.isNull() ? com::String() : address.country.lookupTitle());
         },
     .format = {10},
     .shown = TableWriter::Workbook},
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.homePhone; }, trimmed>(
        "Home Phone", 20),
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.workPhone; }, trimmed>(
        "Work Phone", 20),
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.mobile; }, trimmed>("Mobile",
                                                                                                              20),
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.email; }, trimmed>("Email",
                                                                                                             20),
    {.value = [](Register& q) -> fabrication::Value& { return q.module; }, .shown = TableWriter::Screen, .wrap = 40},
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.module.identifier; },
                              trimmed>("Module Code", 15, ModuleColumns),
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.module.name; }, trimmed>(
        "Module Name", 40, ModuleColumns),
};

}  // namespace registerpage

// The query belongs to the page and is passed in, so the conditions the page sets on it are the
// ones the grid lists by. The rights of the grid's links are those on module enrolments, although
// its rows are events.
ManageEventReferenceRegisterPage::Grid::Grid(ManageEventReferenceRegisterPage& page, Register& query)
    : ListGrid(page, com::String("{ModuleEnrolment}"), query, registerpage::Columns,
               entryLinkRights(CHOICE(Entry, moduleEnrolment)), 1, 0)
{
    setShowRecordCount(true);
}

// A null identity is turned into 0, which startByName ignores, so calling this without a row opens
// nothing.
void ManageEventReferenceRegisterPage::Grid::viewRecord(var::Identity* identity)
{
    registerpage::startByName(*this, "ViewEventPage", identity != nullptr ? identity->identity() : 0);
}

// A row is identified by its event, which is the record the view link opens.
std::int32_t ManageEventReferenceRegisterPage::Grid::rowIdentity() { return list().identity(); }

// Gives the row a second identity, that of its enrolment, beside the event's. viewEnrolmentClicked
// gets it back as the selected object; changing what is made here means changing the cast there.
bool ManageEventReferenceRegisterPage::Grid::rowObject(com::Object*& out)
{
    out = var::Identity::create(list().enrolment.identity());
    return true;
}

// Writes the links in the order they appear: the event's view link, the enrolment's link and the
// sort menu. The action and the enabling apply to the link written just before them, so those
// three calls have to stay together.
void ManageEventReferenceRegisterPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                                        const fabrication::GridLinkRights& rights, bool focused,
                                                        int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, true);
    // The right is asked for on enrolments, separately from the rights passed in, so a user may be
    // allowed one of the two view links and not the other.
    writer.link(entryRight(CHOICE(Entry, enrolment), fabrication::Right::View), com::String("View {Enrolment}"));
    writer.linkAction().bind(this, &Grid::viewEnrolmentClicked);
    // Opening an enrolment needs exactly one row to take it from, so the link is enabled only
    // while one row is highlighted.
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, selectionState)});
    writeSortMenu(writer);
}

void ManageEventReferenceRegisterPage::Grid::viewEnrolmentClicked(qv::Link*)
{
    // Stays null unless a selected object is found; without one the click does nothing.
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return;
    // The cast checks that the object is the identity made by rowObject. An event without an
    // enrolment leads to 0 at most, which startByName ignores.
    if (auto* enrolment = dynamic_cast<var::Identity*>(object))
        registerpage::startByName(*this, "ViewEnrolmentPage", enrolment->identity());
}

// ---- The page -----------------------------------------------------------------------------------

ManageEventReferenceRegisterPage* ManageEventReferenceRegisterPage::create()
{
    // The page is returned autoreleased, so a caller that wants to keep it has to retain it.
    return com::autorelease(new ManageEventReferenceRegisterPage());
}

void ManageEventReferenceRegisterPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ManageEventReferenceRegisterPage::ManageEventReferenceRegisterPage()
    // The register's workbook has always said "Printed:", and called itself a register when full.
    : ListPage(com::String("{EventReference} Register"), true, {.dated = "Printed:", .rows = "register"},
               fabrication::TableWriter::Workbook),
      typeEntry(*this, search.eventReferenceType, search.eventReferenceType.name),
      datesTypeEntry(*this, search.datesType), datesFromEntry(*this, search.datesFrom),
      datesThruEntry(*this, search.datesThru), numberEntry(*this, search.number), moduleEntry(*this, search.module),
      grid(*this, query)
{
    // The dates type gets its starting value before the entries are prepared, so that they are
    // prepared with it already in place.
    search.datesType.setItem(CHOICE(DatesType, custom));
    prepareEntries();
}

// Leaving the type, the last date, the number or the module starts the search at once. The dates
// type and the first date are not in the test, so from these the user moves on through the period
// and the search waits for its end.
void ManageEventReferenceRegisterPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &typeEntry || after == &datesThruEntry || after == &numberEntry || after == &moduleEntry) {
        searchClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

// Keeps the three period entries in step with each other: a change in one of them may call for a
// change in the others. The two flags are not needed for this.
void ManageEventReferenceRegisterPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    shared::followPeriodEntries(entry, datesTypeEntry, datesFromEntry, datesThruEntry);
}

// Supplies the selection page for an entry. The type's picker is made directly and the module's by
// name; whatever is neither goes to the base class.
qv::Page* ManageEventReferenceRegisterPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The picker is given the identity now chosen, which is 0 when no type has been chosen yet.
    if (entry == &typeEntry)
        return EventReferenceType::instance()->createSelectPage(
            var::Identity::create(search.eventReferenceType.identity()), nullptr);
    if (entry == &moduleEntry) {
        // The module picker is the modules module's, found by name.
        PageArguments arguments;
        // The entry's own answer object goes along, so the picker has a place to put the chosen
        // module.
        arguments.object = moduleEntry.selectionAnswer();
        // What was typed goes on as the picker's search text.
        arguments.text = moduleEntry.text().isNull() ? std::string() : std::string(moduleEntry.text().text());
        // The picker's text is tested for null before a std::string is built from it; an empty
        // entry gives an empty search text.
        arguments.caption = "Select {}";
        return PageFactories::makePage("SelectModulePage", arguments);
    }
    return EntryPage::pageFor(entry, action, argument);
}

// Either date may be left empty, which leaves the period open at that end. For other entries the
// entry's own rule holds.
bool ManageEventReferenceRegisterPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &datesFromEntry || entry == &datesThruEntry)
        return true;
    return entry->allowsNull();
}

// The heading has to be written before the base class writes the body, so that it stands above the
// search entries.
void ManageEventReferenceRegisterPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    ListPage::writeBody(writer);
}

// The order of the calls is the order on the form. The dates type and both dates are written as
// one period under a single caption.
void ManageEventReferenceRegisterPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(typeEntry);
    form.writePeriod(com::String("Issued"), true, datesTypeEntry, datesFromEntry, datesThruEntry);
    form.writeEntry(numberEntry);
    form.writeEntry(moduleEntry);
}

void ManageEventReferenceRegisterPage::writeList(fabrication::SectWriter& writer)
{
    writer.heading(com::String("{EventReference|s}"));
    // The conditions are set before the grid is written, since the grid reads its rows through the
    // same query.
    applyCriteria();
    writer.writeGridEntry(grid);
}

// The workbook holds students' addresses, phone numbers and email, which the screen grid leaves
// out, so exporting is tied to the right to view students and not to a right on events.
fabrication::Right ManageEventReferenceRegisterPage::exportRight()
{
    return entryRight(CHOICE(Entry, student), fabrication::Right::View);
}

// Builds the conditions from the search values as they are now. The conditions for dates and
// number apply in all cases; those for type and module depend on which of the two are chosen.
void ManageEventReferenceRegisterPage::applyCriteria()
{
    // The query object lives as long as the page and is used for one search after another. Without
    // clearing, the conditions of earlier searches would still apply.
    query.Where::clear();
    // Each date is tested on its own, so a search with only a first date has no upper bound, and
    // one with neither covers all dates.
    if (!search.datesFrom.isNull())
        query.addDateCompare(query.date, registerpage::AtLeast, search.datesFrom.storage().clock());
    if (!search.datesThru.isNull())
        query.addDateCompare(query.date, registerpage::AtMost, search.datesThru.storage().clock());
    // The text as typed in the entry is used, as it is in the workbook's heading, so both speak of
    // the same number.
    const com::String typed = numberEntry.text();
    if (!typed.isEmpty())
        query.addLikeContainsText(query.number, typed);
    const std::int32_t type = search.eventReferenceType.identity();
    const std::int32_t module = search.module.identity();
    // Without a type the list is limited to events that have a reference at all, and a chosen
    // module narrows it further.
    if (type == 0) {
        query.addNotNull(query.reference);
        if (module != 0)
            query.addReferEquals(query.module, module);
    } else if (module == 0) {
        // No separate test for a reference is needed here: an event without one has no type that
        // could equal the chosen one.
        query.addReferEquals(query.type, type);
    } else {
        // The module's assessed events are listed too, with or without a reference of the type.
        query.addReferEquals(query.module, module);
        // The group holds alternatives, so the conditions read: module is the chosen one, and
        // either the reference has the type or the module event is an assessment. An assessed
        // event of the module without a reference is listed; one of another module is not. Without
        // the group the module would not bind both alternatives.
        query.Where::open(false);
        query.addReferEquals(query.type, type);
        query.addChoiceEquals(query.moduleEventType, CHOICE(ModuleEventType, assessed));
        // Must match the open above, or later conditions would fall inside the group.
        query.Where::close();
    }
}

// With a type chosen the title takes its name, so a type named "Card" gives "Card Register";
// otherwise the general title is used, localized.
com::String ManageEventReferenceRegisterPage::workbookTitle() const
{
    if (typeChosen())
        return com::String::formatted("%s Register", search.eventReferenceType.name.displayText().cString());
    return framework::localize(com::String("{EventReference} Register"));
}

// Writes title, criteria and rows in that order between begin and end. Criteria that are not set
// get no line, so the heading tells exactly what the rows were limited by.
void ManageEventReferenceRegisterPage::writeTo(fabrication::TableWriter& writer)
{
    writer.begin(workbookTitle());
    if (typeChosen())
        writer.criterion(com::String("Type:"), search.eventReferenceType.name.displayText());
    // One date is enough for the line. Both are passed on even so, and periodParts makes the words
    // and dates for the cell.
    if (!search.datesFrom.isNull() || !search.datesThru.isNull()) {
        // One cell of rich text: the words bold, the dates plain.
        writer.criterionParts(com::String("Issued:"),
                              fabrication::TableWriter::periodParts(search.datesFrom.storage().clock(),
                                                                    search.datesThru.storage().clock(), "from", "thru",
                                                                    true));
    }
    const com::String typed = numberEntry.text();
    if (!typed.isEmpty())
        writer.criterion(com::String("Number:"), typed);
    // With a module chosen its columns are left out of the rows, so this line is where its
    // identifier and name appear.
    if (moduleChosen())
        writer.criterion(framework::localize(com::String("{Module}:")),
                         com::String::formatted("%s %s", search.module.identifier.displayText().cString(),
                                                search.module.name.displayText().cString()));
    // The conditions are set again here, so the workbook does not depend on the list having been
    // drawn since the last change.
    applyCriteria();
    // Adds up the columns to write. With nothing chosen the value is 1 | 2 = 3 and all are
    // written; with only a type chosen it is 2, the module columns alone; with both chosen it is
    // 0.
    const unsigned options =
        (typeChosen() ? 0u : registerpage::TypeColumn) | (moduleChosen() ? 0u : registerpage::ModuleColumns);
    // The rows follow the order the user has set in the grid, or the query's first sort when there
    // is none.
    grid.writeTable(writer, query.sortOrFirst(grid.currentSort()), options);
    writer.end();
}
