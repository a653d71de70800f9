/*
 * Lists the issued parchments of one kind, lets the user search them and writes the result to a
 * workbook. The search values are the shared state: applyCriteria turns them into conditions on
 * the page's query, and both the on-screen list and the workbook call it before rows are read. The
 * base page handles the event type, the period and the course, and leaves further filters, search
 * fields and rows to two concrete pages, one searching by number and one by type. The numbered
 * register also has a mail-merge export, which builds its own query and ignores the search.
 */
#include "Parchments/ManageParchmentRegisterPage.h"

#include "ParchmentListing.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Shared/Documents.h"
#include "Shared/PeriodEntries.h"
#include "Shared/PickerRequest.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WorkbookColumns.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace parchmentregister {

using parchmentlisting::trimmedText;

using fabrication::Comparison;
// Passed with the lower bounds: the from date of the search and the start of the mail merge's
// window. AtMost goes with the thru date.
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;
// The mail merge takes what was entered since midnight this many days ago.
constexpr int MailMergeDays = 5;

}  // namespace parchmentregister

// ---- The queries --------------------------------------------------------------------------------

ManageParchmentRegisterPage0::Query0::Query0(const Parchment& kind)
    : Query(schema::table::Event), date(*this, schema::column::Event_date), type(*this, schema::column::Event_type),
      enrolment(*this, schema::column::Event_enrolment), student(enrolment, schema::column::Enrolment_student),
      course(enrolment, schema::column::Enrolment_course), parchment(*this, kind.P_event)
{}

ManageParchmentRegisterPage0::Query0::~Query0() = default;

// The date sort has a second term, the number, so parchments issued on one day still come out in
// number order. The USI row is joined through its own reference to the student, so a student may
// have no such row; applyExtraFilter relies on that when it tests the USI for null.
ManageParchmentRegisterPage::Register::Register(const Parchment& kind)
    : Query0(kind), number(parchment, kind.P_number), usiRow(student, schema::column::UniqueStudentIdentifier_student),
      usi(usiRow, schema::column::UniqueStudentIdentifier_usi),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")),
      byNumber(*this, parchmentlisting::kindCaption(kind, "{%s.number}"), com::Atom::intern("number")),
      _dateTerm(byDate, date, true), _dateNumberTerm(byDate, number, true), _numberTerm(byNumber, number, true)
{}

ManageParchmentRegisterPage::Register::~Register() = default;

// Two times matter here: date is the day of the event itself, while created, built from the table
// and not from a column, is when the event was entered. The export filters and sorts by created,
// so a parchment entered today but dated last month is still picked up.
ManageParchmentRegisterPage::MailMerge::MailMerge(const Parchment& kind)
    : Query(schema::table::Event), date(*this, schema::column::Event_date), type(*this, schema::column::Event_type),
      created(*this, schema::table::Event), parchment(*this, kind.P_event), number(parchment, kind.P_number),
      enrolment(*this, schema::column::Event_enrolment), course(enrolment, schema::column::Enrolment_course),
      student(enrolment, schema::column::Enrolment_student), dateOfBirth(student.person, schema::column::Person_dob),
      postalAddress(student.person, schema::column::Person_postalAddress),
      residentialAddress(student.person, schema::column::Person_residentialAddress),
      homePhone(student.person, schema::column::Person_homePhone),
      mobile(student.person, schema::column::Person_mobile),
      workPhone(student.person, schema::column::Person_workPhone),
      byEntered(*this, com::String("Entered"), com::Atom::intern("entered")), _createdTerm(byEntered, created, true),
      _numberTerm(byEntered, number, true)
{}

ManageParchmentRegisterPage::MailMerge::~MailMerge() = default;

// ---- The grids ----------------------------------------------------------------------------------

template <class Q>
void ManageParchmentRegisterPage0::Grid0<Q>::writeLinks(fabrication::MenuWriter& writer,
                                                        const fabrication::GridLinkRights& rights, bool focused,
                                                        int selectionState)
{
    this->writeViewLink(writer, rights.view, focused, selectionState, true);
    // The right asked for is the one to view enrolments, not the right to the parchment, because
    // the link leaves for the enrolment's page.
    writer.link(entryRight(CHOICE(Entry, enrolment), fabrication::Right::View), com::String("View {Enrolment}"));
    writer.linkAction().bind(this, &Grid0::viewEnrolment);
    // viewEnrolment passes on a single enrolment, so the link is usable just while one row is
    // highlighted in the focused grid.
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, selectionState)});
    this->writeSortMenu(writer);
}

// Starts the page by its name, so this code doesn't depend on the page's class. It takes the
// enrolment from the selected row and makes no check of its own; the enabling rule in writeLinks
// is what ensures that a row is there.
template <class Q>
void ManageParchmentRegisterPage0::Grid0<Q>::viewEnrolment(qv::Link*)
{
    this->startByName("ViewEnrolmentPage", this->selectedEnrolment());
}

namespace parchmentregister {

using Register = ManageParchmentRegisterPage::Register;
using RegisterColumn = fabrication::TableColumn<Register>;
using fabrication::TableWriter;

// The grid shows the student and the course as one value each, the workbook their parts.
constexpr RegisterColumn PlainColumns[] = {
    {.caption = "Date",
     .value = [](Register& q) -> fabrication::Value& { return q.date; },
     .cell = [](Register& q, TableWriter& out) { out.date(q.date.storage().clock()); },
     .format = {10}},
    {.caption = "Number",
     .value = [](Register& q) -> fabrication::Value& { return q.number; },
     .cell = [](Register& q, TableWriter& out) { trimmedText(out, q.number.displayText()); },
     .format = {10}},
    {.value = [](Register& q) -> fabrication::Value& { return q.student; }, .shown = TableWriter::Screen, .wrap = 30},
    {.value = [](Register& q) -> fabrication::Value& { return q.usi; }, .shown = TableWriter::Screen},
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.student.identifier; },
                              trimmedText>("Identifier", 10),
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.student.person.name.family; },
                              trimmedText>("Surname", 20),
    {.caption = "Given Names",
     .cell = [](Register& q, TableWriter& out) { trimmedText(out, q.student.person.name.givenNames()); },
     .format = {25},
     .shown = TableWriter::Workbook},
    {.value = [](Register& q) -> fabrication::Value& { return q.course; }, .shown = TableWriter::Screen, .wrap = 40},
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.course.identifier; },
                              trimmedText>("Course Code", 15),
    fabrication::workbookText<Register, [](Register& q) -> fabrication::Value& { return q.course.name; }, trimmedText>(
        "Course Name", 40),
};

using MailMerge = ManageParchmentRegisterPage::MailMerge;
using MailMergeColumn = fabrication::TableColumn<MailMerge>;

// The postal address unless its first street line is empty: then the residential one, whole.
fabrication::AddressValue& mailingAddress(MailMerge& q)
{
    // The first street line alone decides. With a null street1 and a filled postcode in the postal
    // address, that postcode is passed over too. The four address columns each call this for the
    // same row and so agree on one address; a column that read postalAddress directly could mix
    // the two.
    return q.postalAddress.street1.isNull() ? q.residentialAddress : q.postalAddress;
}

// Mail-merge documents name their fields by these headings, "Identifer" among them: they stay as
// they have always been written.
constexpr MailMergeColumn MailMergeColumns[] = {
    {.caption = "Entered",
     .cell =
         [](MailMerge& q, TableWriter& out) {
             // A null time gives an empty cell, and its parts are not read. Otherwise the day
             // comes before the month and each part is padded with zeros: the fifth of March at
             // seven past nine starts with 05/03 and ends with 09:07:00.
             const odbc::Time& at = q.created.storage();
             out.text(at.isNull() ? com::String()
                                  : com::String::formatted("%02d/%02d/%04d %02d:%02d:%02d", at.day(), at.month(),
                                                           at.year(), at.hour(), at.minute(), at.second()));
         },
     .format = {20}},
    fabrication::workbookText<MailMerge, [](MailMerge& q) -> fabrication::Value& { return q.number; }, trimmedText>(
        "Number", 10),
    {.caption = "Date",
     .cell = [](MailMerge& q, TableWriter& out) { out.date(q.date.storage().clock()); },
     .format = {10}},
    fabrication::workbookText<MailMerge, [](MailMerge& q) -> fabrication::Value& { return q.course.identifier; },
                              trimmedText>("Course", 10),
    fabrication::workbookText<MailMerge, [](MailMerge& q) -> fabrication::Value& { return q.student.identifier; },
                              trimmedText>("Identifer", 10),
    fabrication::workbookText<
        MailMerge, [](MailMerge& q) -> fabrication::Value& { return q.student.person.name.family; }, trimmedText>(
        "Surname", 20),
    {.caption = "Given Name",
     .cell = [](MailMerge& q, TableWriter& out) { trimmedText(out, q.student.person.name.givenNames()); },
     .format = {15}},
    {.caption = "DOB",
     .cell = [](MailMerge& q, TableWriter& out) { out.date(q.dateOfBirth.storage().clock()); },
     .format = {10}},
    {.caption = "Address 1",
     .cell = [](MailMerge& q, TableWriter& out) { trimmedText(out, mailingAddress(q).street1.displayText()); },
     .format = {20}},
    {.caption = "Address 2",
     .cell = [](MailMerge& q, TableWriter& out) { trimmedText(out, mailingAddress(q).street2.displayText()); },
     .format = {20}},
    {.caption = "State",
     .cell =
         [](MailMerge& q, TableWriter& out) {
             fabrication::AddressValue& address = mailingAddress(q);
             // The null test comes before get(), since without a chosen state there is no code to
             // write. The cell holds the state's code, not its display text as in the neighbouring
             // address columns.
             out.text(address.state.isNull() ? com::String() : com::String(address.state.get().code()));
         },
     .format = {10}},
    {.caption = "Postcode",
     .cell = [](MailMerge& q, TableWriter& out) { trimmedText(out, mailingAddress(q).postcode.displayText()); },
     .format = {10}},
    fabrication::workbookText<MailMerge, [](MailMerge& q) -> fabrication::Value& { return q.homePhone; }, trimmedText>(
        "Home Phone", 15),
    fabrication::workbookText<MailMerge, [](MailMerge& q) -> fabrication::Value& { return q.mobile; }, trimmedText>(
        "Mobile", 15),
    fabrication::workbookText<MailMerge, [](MailMerge& q) -> fabrication::Value& { return q.workPhone; }, trimmedText>(
        "Work Phone", 15),
};

}  // namespace parchmentregister

// ---- The base page ------------------------------------------------------------------------------

ManageParchmentRegisterPage0::ManageParchmentRegisterPage0(const Parchment& kind)
    // The register's workbook has always said "Printed:", and called itself a register when full.
    : ListPage(parchmentlisting::kindCaption(kind, "{%s} Register"), true, {.dated = "Printed:", .rows = "register"},
               fabrication::TableWriter::Workbook),
      datesTypeEntry(*this, search.datesType), datesFromEntry(*this, search.datesFrom),
      datesThruEntry(*this, search.datesThru), courseEntry(*this, search.course), _kind(kind)
{
    // The search opens on the custom period and this constructor sets neither date. As allowsNull
    // lets both stay empty, a list drawn with no dates has no date condition at all.
    search.datesType.setItem(CHOICE(DatesType, custom));
}

// Leaving the thru date or the course runs the search at once, as does leaving an entry that
// searchesOnAdvance accepts. From the others, such as the from date when it isn't accepted there,
// the focus simply moves on, so a period can be completed before the search runs.
void ManageParchmentRegisterPage0::advanceFrom(fabrication::Entry* after)
{
    if (after == &datesThruEntry || after == &courseEntry || searchesOnAdvance(after)) {
        searchClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

void ManageParchmentRegisterPage0::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    // The changed entry is handed on whichever it is, so it's the shared helper that decides
    // whether the change touches the period's type or its two dates.
    shared::followPeriodEntries(entry, datesTypeEntry, datesFromEntry, datesThruEntry);
}

qv::Page* ManageParchmentRegisterPage0::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // If titledPicker returns null, the course entry falls through to the base page's answer, like
    // an entry this page doesn't know.
    if (entry == &courseEntry)
        if (qv::Page* picker = titledPicker("SelectCoursePage", courseEntry, "Select {}"))
            return picker;
    return EntryPage::pageFor(entry, action, argument);
}

// Either end of the period may be left open: a from date alone lists everything since that day, a
// thru date alone everything up to it. Other entries answer for themselves.
bool ManageParchmentRegisterPage0::allowsNull(fabrication::Entry* entry)
{
    if (entry == &datesFromEntry || entry == &datesThruEntry)
        return true;
    return entry->allowsNull();
}

void ManageParchmentRegisterPage0::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    ListPage::writeBody(writer);
}

void ManageParchmentRegisterPage0::writeCriteria(fabrication::FormWriter& form)
{
    // The concrete page's own fields come first in the form, above the period and the course that
    // both registers share.
    writeSearchFields(form);
    form.writePeriod(com::String("Issued"), true, datesTypeEntry, datesFromEntry, datesThruEntry);
    form.writeEntry(courseEntry);
}

void ManageParchmentRegisterPage0::writeList(fabrication::SectWriter& writer)
{
    writer.heading(parchmentlisting::kindCaption(_kind, "{%s|s}"));
    // The grid reads the same query object that applyCriteria fills, so the conditions have to be
    // in place before the grid is written.
    applyCriteria();
    writer.writeGridEntry(gridEntry());
}

void ManageParchmentRegisterPage0::applyCriteria()
{
    // The base type of the query matters here. The typed register's query declares a type of its
    // own, which hides this one; through Query0 the name means the event's type, and the condition
    // below needs exactly that.
    Query0& query = registerQuery();
    // The query lives as long as the page, so the conditions of the previous draw are still on it.
    // Without the clear they would add up: a search for one course followed by a search for
    // another would ask for both at once and find nothing.
    query.Where::clear();
    query.addChoiceEquals(query.type, _kind.EventType_parchment);
    // Runs after the clear, which would otherwise wipe out what the concrete page adds. The filter
    // must leave any group it opens closed again, because the date and course conditions follow on
    // the same query.
    applyExtraFilter();
    // Each date is tested for itself, so a single one gives a half-open period. With the 1st and
    // the 31st of a month both conditions apply.
    if (!search.datesFrom.isNull())
        query.addDateCompare(query.date, parchmentregister::AtLeast, search.datesFrom.storage().clock());
    if (!search.datesThru.isNull())
        query.addDateCompare(query.date, parchmentregister::AtMost, search.datesThru.storage().clock());
    // Identity 0 stands for no course chosen; comparing with it would look for events of a course
    // 0 instead of leaving the course open.
    if (search.course.identity() != 0)
        query.addReferEquals(query.course, search.course.identity());
}

// Writes title, filters and rows between begin and end. The filter lines say how the rows were
// chosen, so a condition added to applyCriteria or applyExtraFilter needs its line here or in
// writeExportFilters.
void ManageParchmentRegisterPage0::writeTo(fabrication::TableWriter& writer)
{
    writer.begin(framework::localize(parchmentlisting::kindCaption(_kind, "{%s} Register")));
    writeExportFilters(writer);
    // One date is enough for the line; the other is then passed on as it is, null.
    if (!search.datesFrom.isNull() || !search.datesThru.isNull()) {
        // One cell of rich text: the words bold, the dates plain.
        writer.criterionParts(com::String("Issued:"),
                              fabrication::TableWriter::periodParts(search.datesFrom.storage().clock(),
                                                                    search.datesThru.storage().clock(), "from", "thru",
                                                                    true));
    }
    if (search.course.identity() != 0)
        writer.criterion(framework::localize(com::String("{Course}:")),
                         com::String::formatted("%s %s", search.course.identifier.displayText().cString(),
                                                search.course.name.displayText().cString()));
    // The conditions are set again rather than taken from the last draw, so the rows match the
    // search values that the filter lines above were just written from.
    applyCriteria();
    writeRows(writer);
    writer.end();
}

// ---- The plain register -------------------------------------------------------------------------

ManageParchmentRegisterPage* ManageParchmentRegisterPage::create(const Parchment& kind)
{
    return com::autorelease(new ManageParchmentRegisterPage(parchmentlisting::plainKind(kind)));
}

ManageParchmentRegisterPage::ManageParchmentRegisterPage(const Parchment& kind)
    : ManageParchmentRegisterPage0(kind), query(kind), usiEntry(*this, search.usiExists),
      numberEntry(*this, search.number), grid(*this, query, parchmentregister::PlainColumns)
{
    // Called here and not in the base constructor, because the base is built first, when this
    // page's entries and grid do not exist yet. The typed register does the same.
    prepareEntries();
}

// The USI choice has three states: null adds no condition, yes asks for a filled identifier, and
// no asks for a missing one. The number, if typed, narrows the result further.
void ManageParchmentRegisterPage::applyExtraFilter()
{
    if (!search.usiExists.isNull()) {
        if ((search.usiExists.storage().value() != 0)) {
            // Both tests are needed, since an identifier can be missing in two ways: no value at
            // all, or a row holding an empty string.
            query.addNotNull(query.usi);
            query.addStringNotEquals(query.usi, com::String(""));
        } else {
            // A row with an empty identifier is no identifier.
            query.Where::open(false);
            // A value can't be null and equal to an empty string at once, so these two are
            // alternatives. The group around them keeps that choice apart from the event type's
            // condition already on the query.
            query.addNull(query.usi);
            query.addStringEquals(query.usi, com::String(""));
            // The group ends before the number is added; inside it, the number would become a
            // third alternative instead of a further restriction.
            query.Where::close();
        }
    }
    // Reads the text of the entry itself, as writeExportFilters does, so the filter and the line
    // that describes it use the same value. The match is on any part of the number: 12 finds 4125.
    const com::String typed = numberEntry.text();
    if (!typed.isEmpty())
        query.addLikeContainsText(query.number, typed);
}

void ManageParchmentRegisterPage::writeSearchFields(fabrication::FormWriter& form)
{
    form.writeEntry(usiEntry);
    form.writeEntry(numberEntry);
}

// Mirrors the tests of applyExtraFilter, so a filter that is not set leaves no line in the
// workbook.
void ManageParchmentRegisterPage::writeExportFilters(fabrication::TableWriter& writer)
{
    if (!search.usiExists.isNull())
        writer.criterion(framework::localize(com::String("USI:")),
                         com::String((search.usiExists.storage().value() != 0) ? "Yes" : "No"));
    const com::String typed = numberEntry.text();
    if (!typed.isEmpty())
        writer.criterion(com::String("Number:"), typed);
}

void ManageParchmentRegisterPage::writeRows(fabrication::TableWriter& writer)
{
    // The workbook follows the sort now chosen in the grid, with the query's first sort as the
    // fallback.
    grid.writeTable(writer, query.sortOrFirst(grid.currentSort()));
}

void ManageParchmentRegisterPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    ManageParchmentRegisterPage0::writeActionMenu(writer);
    writer.link(fabrication::noRight(), com::String("Export last 5 days to Excel for mail merge"));
    // The caption names the days as plain text, as does the Entered line of the workbook. A change
    // to MailMergeDays has to be made in both texts too.
    writer.linkAction().bind(this, &ManageParchmentRegisterPage::mailMergeClicked);
}

void ManageParchmentRegisterPage::mailMergeClicked(qv::Link*)
{
    // The search form plays no part: no check of its entries.
    com::String why;
    std::vector<com::String> leftOut;
    // The lambda fills why and leftOut by reference while the workbook is being written, and the
    // lines after this call depend on its having run.
    shared::openWritten(*this, [&](file::Path& written) { writeMailMerge(written, why, leftOut); });
    if (leftOut.empty())
        return;
    // The failure is not thrown: it merely carries the message. Its first line is the reason kept
    // in why, and a line for each row left out follows.
    e::Failure said(why);
    // The row's text goes in as an argument of %s, so a percent sign in a name is printed and not
    // read as a format.
    for (const com::String& line : leftOut)
        said.add(" - %s", line.cString());
    showAttentionForException(said);
}

// Writes the workbook directly from a query of its own, without a grid. Refused rows are reported
// through why and leftOut rather than by an exception, so the remaining rows still reach the
// workbook.
void ManageParchmentRegisterPage::writeMailMerge(file::Path& written, com::String& why,
                                                 std::vector<com::String>& leftOut)
{
    MailMerge merge(kind());
    // The window starts at midnight, not at the present hour. Run on the 20th at any time, it
    // begins with the 15th at 00:00 and so covers five whole days and today so far.
    com::Clock since;
    since.setToday();
    since.subtractDays(parchmentregister::MailMergeDays);
    merge.addChoiceEquals(merge.type, kind().EventType_parchment);
    merge.addCreatedCompare(merge.created, parchmentregister::AtLeast, since);
    WorkbookTableWriter book(written, workbookLayout());
    book.begin(framework::localize(parchmentlisting::kindCaption(kind(), "{%s} Register")));
    book.criterion(com::String("Entered:"), com::String("Over last 5 days"));
    // The rows a mail merge would print without the number they need are left out, as every print
    // of one refuses it.
    const Policy& policy = Policy::global();
    // Headings and cells are written from this one span, which keeps each cell under its own
    // heading.
    const std::span<const parchmentregister::MailMergeColumn> columns(parchmentregister::MailMergeColumns);
    fabrication::writeHeadings(book, columns);
    merge.selectSorted(&merge.byEntered);
    {
        // Closes the query when this block is left, also when writing a row throws, and so before
        // the workbook is ended.
        fabrication::QueryClosing closing(merge);
        while (merge.fetch()) {
            // Temporary objects made for a row are released at the end of its turn, so their
            // number doesn't grow with the length of the export.
            com::AutoreleaseScope row;
            // An empty answer means that the number may be printed; anything else is the reason
            // for the refusal.
            const com::String refused = kind().refusalToPrint(merge.number.displayText(), policy);
            if (!refused.isEmpty()) {
                why = refused;
                leftOut.push_back(com::String::formatted("%s %s, %s", merge.student.identifier.displayText().cString(),
                                                         merge.student.person.name.family.displayText().cString(),
                                                         merge.student.person.name.givenNames().cString()));
                // Leaves before book.row() has begun a row, so a refused parchment makes no blank
                // line in the workbook.
                continue;
            }
            book.row(merge.identity());
            fabrication::writeCells(book, merge, columns);
        }
    }
    book.end();
}

// ---- The typed register -------------------------------------------------------------------------

ManageParchmentRegisterPageWithType::Register::Register(const Parchment& kind)
    : Query0(kind), type(parchment, kind.P_type), typeName(type, kind.T_name),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")), _dateTerm(byDate, date, true)
{}

ManageParchmentRegisterPageWithType::Register::~Register() = default;

namespace parchmentregister {

using TypedRegister = ManageParchmentRegisterPageWithType::Register;
using TypedColumn = fabrication::TableColumn<TypedRegister>;

// The workbook's type column, which a chosen type, the same on every row, leaves out.
constexpr unsigned TypeColumn = 1;

// The type column's headings are the kind's: the page sets them.
constexpr TypedColumn TypedColumns[] = {
    {.caption = "Date",
     .value = [](TypedRegister& q) -> fabrication::Value& { return q.date; },
     .cell = [](TypedRegister& q, TableWriter& out) { out.date(q.date.storage().clock()); },
     .format = {10}},
    {.cell = [](TypedRegister& q, TableWriter& out) { trimmedText(out, q.typeName.displayText()); },
     .shown = TableWriter::Screen},
    {.cell = [](TypedRegister& q, TableWriter& out) { trimmedText(out, q.typeName.displayText()); },
     .format = {20},
     .shown = TableWriter::Workbook,
     .option = TypeColumn},
    {.value = [](TypedRegister& q) -> fabrication::Value& { return q.student; },
     .shown = TableWriter::Screen,
     .wrap = 30},
    fabrication::workbookText<
        TypedRegister, [](TypedRegister& q) -> fabrication::Value& { return q.student.identifier; }, trimmedText>(
        "Identifier", 10),
    fabrication::workbookText<TypedRegister,
                              [](TypedRegister& q) -> fabrication::Value& { return q.student.person.name.family; },
                              trimmedText>("Surname", 20),
    {.caption = "Given Names",
     .cell = [](TypedRegister& q, TableWriter& out) { trimmedText(out, q.student.person.name.givenNames()); },
     .format = {25},
     .shown = TableWriter::Workbook},
    {.value = [](TypedRegister& q) -> fabrication::Value& { return q.course; },
     .shown = TableWriter::Screen,
     .wrap = 40},
    fabrication::workbookText<TypedRegister,
                              [](TypedRegister& q) -> fabrication::Value& { return q.course.identifier; }, trimmedText>(
        "Course Code", 15),
    fabrication::workbookText<TypedRegister, [](TypedRegister& q) -> fabrication::Value& { return q.course.name; },
                              trimmedText>("Course Name", 40),
};

// The columns with the type column's headings of the kind (the screen's, then the workbook's).
std::span<const TypedColumn> headedColumns(std::vector<TypedColumn>& columns, const std::string& screen,
                                           const std::string& workbook)
{
    // Positions 1 and 2 are the screen's and the workbook's type column in TypedColumns, so moving
    // a column there means changing these indexes. The captions use the characters of the two
    // strings, which must therefore outlive the columns and stay unchanged; the page keeps them as
    // members.
    columns[1].caption = screen.c_str();
    columns[2].caption = workbook.c_str();
    // The result is a view of the caller's vector, not a copy. Growing or destroying the vector
    // would leave the grid with a dangling view.
    return columns;
}

}  // namespace parchmentregister

ManageParchmentRegisterPageWithType* ManageParchmentRegisterPageWithType::create(const Parchment& kind)
{
    return com::autorelease(new ManageParchmentRegisterPageWithType(parchmentlisting::typedKind(kind)));
}

// TypedColumns is constant and the same for all kinds, so each page copies it and puts its own
// headings into the copy. The grid's argument does that work, which requires the headings and the
// copy to be built before the grid. A table named X gets the workbook heading {X}.
ManageParchmentRegisterPageWithType::ManageParchmentRegisterPageWithType(const Parchment& kind)
    : ManageParchmentRegisterPage0(kind), _typeHeading(parchmentlisting::typeFieldHeading(kind)),
      _kindHeading(std::string("{") + kind.tableName() + "}"),
      _columns(std::begin(parchmentregister::TypedColumns), std::end(parchmentregister::TypedColumns)), query(kind),
      searchType(parchmentlisting::searchTypeOf(search, kind)),
      searchTypeName(parchmentlisting::typeNameOf(searchType, kind)), typeEntry(*this, searchType, searchTypeName),
      grid(*this, query, parchmentregister::headedColumns(_columns, _typeHeading, _kindHeading))
{
    prepareEntries();
}

qv::Page* ManageParchmentRegisterPageWithType::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The type is the one entry this page adds; the course still gets its picker from the base
    // page.
    if (entry != &typeEntry)
        return ManageParchmentRegisterPage0::pageFor(entry, action, argument);
    PageArguments arguments;
    arguments.object = typeEntry.selectionAnswer();
    // A null text is passed as an empty string, and just a non-null one is read through text().
    arguments.text = typeEntry.text().isNull() ? std::string() : std::string(typeEntry.text().text());
    return kind().createSelectTypePage(arguments);
}

void ManageParchmentRegisterPageWithType::applyExtraFilter()
{
    // Here type is the reference from the parchment to its type, declared by this page's Register.
    // It hides the event type of the same name that applyCriteria compares.
    if (typeChosen())
        query.addReferEquals(query.type, searchType.identity());
}

void ManageParchmentRegisterPageWithType::writeSearchFields(fabrication::FormWriter& form)
{
    form.writeEntry(typeEntry);
}

void ManageParchmentRegisterPageWithType::writeExportFilters(fabrication::TableWriter& writer)
{
    if (typeChosen())
        writer.criterion(framework::localize(parchmentlisting::kindCaption(kind(), "{%s}:")),
                         searchTypeName.displayText());
}

void ManageParchmentRegisterPageWithType::writeRows(fabrication::TableWriter& writer)
{
    // With a type chosen, option 0 leaves out the workbook's type column, as writeExportFilters
    // has already named the type above the rows. Both use the same test, so the type appears
    // either there or in the column.
    grid.writeTable(writer, query.sortOrFirst(grid.currentSort()), typeChosen() ? 0u : parchmentregister::TypeColumn);
}
