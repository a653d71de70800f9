/*
 * Builds two pages about student numbers, each showing one grid over a query. The outstanding page
 * lists students, with a tick that changes its restriction. The notification page lists supplied
 * numbers, prints a chosen report for one of them and stamps the row's printed time when the print
 * page answers; the Recent filter selects on that stamp. Changing a filter refreshes the page, and
 * writeBody applies the restriction before it writes the grid. The report choice is kept in an
 * application setting that load reads and reportChosen writes.
 */
#include "VSR/VSRStudentPages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "People/StudentAge.h"
#include "Shared/StudentLink.h"
#include "VSR/VSRSubmissionPages.h"
#include "ViewPage/ReportContext.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "formats/Json.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/VictorianStudentNumberAlter.h"
#include "toolkit/qvPage.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/varVariable.h"

// ---- VSROutstandingPage -------------------------------------------------------------------------

VSROutstandingPage::OutstandingGrid::OutstandingQuery::OutstandingQuery()
    : firstMonth(listed, listed.submission.month),
      bySubmission(*this, com::String("Submission"), com::Atom::intern("submission")),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Student.name}"), com::Atom::intern("name")),
      _submissionMonth(bySubmission, firstMonth), _submissionIdentifier(bySubmission, identifier),
      _identifier(byIdentifier, identifier),
      _names(byName, person.names.family, person.names.given, person.names.middle)
{}

VSROutstandingPage::OutstandingGrid::OutstandingQuery::~OutstandingQuery() = default;

VSROutstandingPage::OutstandingGrid::OutstandingGrid(VSROutstandingPage& page)
    : SimpleGridEntry(page, com::String("{Student}"), query, vsrStudentGridRights(), 1, 0)
{
    // A custom column has no query value behind it; writeCustomHeader and writeCustomCell supply
    // its text and tell the columns apart by address.
    addCustomColumn(firstSubmission);
    addColumn(query.identifier);
    addColumn(query.person.names);
    addCustomColumnAligned(age, 2);
    addColumn(query.vsn.status);
}

VSROutstandingPage::OutstandingGrid::~OutstandingGrid() = default;

// The row's identity is passed on as the student's, unlike in the notification grid, whose rows
// are numbers. A null identity becomes 0.
void VSROutstandingPage::OutstandingGrid::viewRecord(var::Identity* identity)
{
    shared::openStudent(*this, identity != nullptr ? identity->identity() : 0);
}

void VSROutstandingPage::OutstandingGrid::writeLinks(fabrication::MenuWriter& writer,
                                                     const fabrication::GridLinkRights& rights, bool focused,
                                                     int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeSortMenu(writer);
    writer.tick(com::String("Show Over-age {Student|s}?"), overAge);
    writer.tickAction().bind(this, &OutstandingGrid::overAgeChanged);
}

// Only redraws: writeBody reads the tick itself and hands it to the query.
void VSROutstandingPage::OutstandingGrid::overAgeChanged(qv::Tick*)
{
    if (qv::Page* host = page())
        host->refresh();
}

// Any key other than firstSubmission is taken as age, so a third custom column would need its own
// case here and in writeCustomCell.
void VSROutstandingPage::OutstandingGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    writer.writeText(com::String(&key == &firstSubmission ? "First Submission" : "Age"));
}

// The age is worked out from the birth date as the cell is written; without a birth date nothing
// is written.
void VSROutstandingPage::OutstandingGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &firstSubmission)
        writer.writeText(vsrMonthText(query.firstMonth.storage()));
    else if (!query.person.dob.isNull())
        writer.writeFormat("%d", studentAge(query.person.dob));
}

VSROutstandingPage::VSROutstandingPage() : EntryPage(com::String("Outstanding {Student|s}")), _grid(*this) {}

VSROutstandingPage::~VSROutstandingPage() = default;

VSROutstandingPage* VSROutstandingPage::create() { return com::autorelease(new VSROutstandingPage()); }

void VSROutstandingPage::dealloc() { EntryPage::dealloc(); }

void VSROutstandingPage::writeBody(fabrication::SectWriter& writer)
{
    _grid.query.restrict(_grid.overAge.isTicked());
    writer.writeGridEntry(_grid);
}

// ---- VSRNotificationPage ------------------------------------------------------------------------

VSRNotificationPage::NotificationGrid::NotificationQuery::Student::Student(fabrication::ValueContainer& number)
    : ReferValue(number, schema::column::VictorianStudentNumber_student),
      identifier(*this, schema::column::Student_identifier), person(*this)
{}

// Rows are number records, so a row's identity is the number's, and the student is reached through
// a reference. byAllocated takes the student identifier as its second key.
VSRNotificationPage::NotificationGrid::NotificationQuery::NotificationQuery()
    : Query(schema::table::VictorianStudentNumber), allocated(*this, schema::column::VictorianStudentNumber_allocated),
      status(*this, schema::column::VictorianStudentNumber_is), vsn(*this, schema::column::VictorianStudentNumber_vsn),
      printed(*this, schema::column::VictorianStudentNumber_printed), student(*this),
      byAllocated(*this, com::String("Allocated"), com::Atom::intern("time")),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Student.name}"), com::Atom::intern("name")), _allocated(byAllocated, allocated),
      _allocatedIdentifier(byAllocated, student.identifier), _identifier(byIdentifier, student.identifier),
      _names(byName, student.person.names.family, student.person.names.given, student.person.names.middle)
{}

VSRNotificationPage::NotificationGrid::NotificationQuery::~NotificationQuery() = default;

VSRNotificationPage::NotificationGrid::NotificationGrid(VSRNotificationPage& page)
    : SimpleGridEntry(page, com::String("{Student}"), query, vsrStudentGridRights(), 1, 0), _page(page)
{
    addColumn(query.allocated);
    addColumn(query.student.identifier);
    addColumn(query.student.person.names);
    addColumn(query.vsn);
}

VSRNotificationPage::NotificationGrid::~NotificationGrid() = default;

void VSRNotificationPage::NotificationGrid::openRecord(var::Identity* identity)
{
    if (identity != nullptr)
        _page.print(identity->identity());
}

// Ignores the argument, which identifies the number and not the student. The student comes from
// the selected row's object, the kind rowObject makes; with no selection, or an object of another
// type, 0 is passed.
void VSRNotificationPage::NotificationGrid::viewRecord(var::Identity*)
{
    com::Object* object = nullptr;
    auto* student = selectedObject(object) ? dynamic_cast<var::Identity*>(object) : nullptr;
    shared::openStudent(*this, student != nullptr ? student->identity() : 0);
}

bool VSRNotificationPage::NotificationGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(query.student.identity());
    return true;
}

void VSRNotificationPage::NotificationGrid::writeLinks(fabrication::MenuWriter& writer,
                                                       const fabrication::GridLinkRights& rights, bool focused,
                                                       int selectionState)
{
    // linkAction and setLinkEnabled name no link and apply to the one just written, so these calls
    // must stay together in this order.
    writer.writeLink(_page.chosenReportRight(), true, false, com::String("Print {Student}"));
    writer.linkAction().bind(this, &NotificationGrid::printClicked);
    writer.setLinkEnabled({{_page.reportVersion != 0, "Choose the report to print with first."},
                           fabrication::oneRowHighlighted(focused, selectionState)});
    writeViewLink(writer, rights.view, focused, selectionState, false);
    // Filled only while empty; filling it on a later draw would repeat the items and put the
    // user's choice back to None.
    if (recent.itemCount() == 0) {
        recent.addItem(None, com::String("None"));
        recent.addItem(Today, com::String("Today"));
        recent.addItem(Yesterday, com::String("Yesterday"));
        recent.addItem(LastWeek, com::String("Last Week"));
        recent.selectByValue(None);
    }
    writer.option(com::String("Recent"), recent);
    writer.optionAction().bind(this, &NotificationGrid::recentChanged);
    writeSortMenu(writer);
}

// Takes the number from the grid's selection, where openRecord is handed it; without a selection
// nothing is printed.
void VSRNotificationPage::NotificationGrid::printClicked(qv::Link*)
{
    int number = 0;
    if (selectedIdentityNumber(number))
        _page.print(number);
}

void VSRNotificationPage::NotificationGrid::recentChanged(qv::OptionMenu*)
{
    if (qv::Page* host = page())
        host->refresh();
}

// Selects by printed time. If today is 15 March, Today means after 15 March 00:00, Yesterday means
// after 14 March 00:00 up to and including 15 March 00:00, and Last Week means after 8 March 00:00
// with no upper end, so it takes in today as well.
void VSRNotificationPage::NotificationGrid::restrict()
{
    constexpr fabrication::Comparison After = 1;
    constexpr fabrication::Comparison AtMost = 4;
    // Starts from nothing, since this runs each time the body is written and old conditions would
    // otherwise pile up.
    query.Where::clear();
    query.addChoiceEquals(query.status, CHOICE(VictorianStudentNumberIs, supplied));
    com::Calendar now;
    now.setToday();
    // Only year, month and day are carried over, so the current time of day does not shift the
    // limits.
    com::Calendar midnight;
    midnight.setYear(now.year);
    midnight.setMonth(now.month);
    midnight.setDay(now.day);
    const com::Clock today(midnight);
    com::Clock since = today;
    switch (recent.selectedValue()) {
    case Today: query.addTimeCompare(query.printed, After, today); break;
    case Yesterday:
        since.addDays(-1);
        query.addTimeCompare(query.printed, AtMost, today);
        query.addTimeCompare(query.printed, After, since);
        break;
    case LastWeek:
        since.addDays(-7);
        query.addTimeCompare(query.printed, After, since);
        break;
    // None, and any value without a case above, selects the numbers that have no printed time yet.
    default: query.addNull(query.printed); break;
    }
}

VSRNotificationPage::VSRNotificationPage() : ViewPage(com::String("{Student|s} to Notify")), _grid(*this)
{
    // print passes this type along with the identity of a VictorianStudentNumber row, so the two
    // must agree.
    setReportType(com::String("VictorianStudentNumber"));
}

VSRNotificationPage::~VSRNotificationPage() = default;

VSRNotificationPage* VSRNotificationPage::create() { return com::autorelease(new VSRNotificationPage()); }

void VSRNotificationPage::dealloc() { ViewPage::dealloc(); }

// The order of the tests matters: stored is read only after loading has succeeded and given an
// object. Without a saved version no report is chosen here.
void VSRNotificationPage::load()
{
    json::JsonObject* stored = nullptr;
    std::int32_t version = 0;
    if (Application::singleton()->settingLoad(stored, com::String(SettingName)) && stored != nullptr &&
        stored->findNumber(version, "printWithVersion"))
        chooseReport(version);
}

void VSRNotificationPage::writeBody(fabrication::SectWriter& writer)
{
    writer.openParagraph();
    writeReportChooser(writer, com::String("Print with"));
    writer.endParagraph();
    writer.heading(com::String("{Student|s}"));
    _grid.restrict();
    writer.writeGridEntry(_grid);
}

// Loads the setting before changing it, so other entries in the same object survive the save. If
// there is none, a new object is started.
void VSRNotificationPage::reportChosen()
{
    Application* application = Application::singleton();
    json::JsonObject* stored = nullptr;
    if (!application->settingLoad(stored, com::String(SettingName)) || stored == nullptr)
        stored = json::JsonObject::create();
    if (stored->contains("printWithVersion"))
        stored->replaceNumber("printWithVersion", reportVersion);
    else
        stored->addNumber("printWithVersion", reportVersion);
    application->settingSave(com::String(SettingName), stored);
    refresh();
}

// number is the identity of a VictorianStudentNumber row, neither the student's identity nor the
// vsn. The printed time is not set here but in printed, once the report page answers.
void VSRNotificationPage::print(std::int32_t number)
{
    // Nothing to print with: the link is disabled and Enter prints nothing. Greyed by the right
    // to run the report, which a page drawn before it went still has live.
    if (number == 0 || reportVersion == 0)
        return;
    // Enter prints too, past the link: the right to run the report.
    refuseRight(chosenReportRight(), "Print {Student}");
    // Two numbers travel here: arguments.number is the report's version, while the row's identity
    // goes inside the context object.
    PageArguments arguments;
    arguments.number = reportVersion;
    arguments.object = ReportContext::createForIdentity(reportType, number);
    pushPageForAnswer(PageFactories::makePage("ExecuteReportPage", arguments),
                      qv::Page::Completion(this, &VSRNotificationPage::printed), var::Identity::create(number));
}

// Stamps the row only if the answer is an Identity other than 0; otherwise the printed time stays
// as it was. A stamped row stops matching None and comes under Today.
void VSRNotificationPage::printed(qv::Page*, com::Object* answer, bool&)
{
    auto* number = dynamic_cast<var::Identity*>(answer);
    if (number == nullptr || number->identity() == 0)
        return;
    odbc::Transaction transaction(Application::singleton()->alterCommand());
    VictorianStudentNumberAlter row;
    row.loadInTransaction(transaction, number->identity());
    // This is the time of the answer, not of the click, and printing the same number again
    // replaces the earlier time.
    row.printed.storage().setNow();
    row.save(transaction);
    transaction.commit();
}
