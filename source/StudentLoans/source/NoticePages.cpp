/*
 * Builds four search pages over students' notices: assistance and invoice notices, each as those
 * still due and those already issued. A page pairs a query, whose constructor wires its fields and
 * sort orders, with a grid that reads each row through a table of column lambdas. Writing the body
 * clears the query, adds the page's fixed conditions and then those from the entries, and writes
 * the grid from the result. The grid hangs the enrolment's identity on every row, and its links
 * read that back from the selection to view the enrolment or, on the due pages, to add the notice
 * that is lacking.
 */
#include "StudentLoans/NoticePages.h"

#include <vector>

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Events/EditEventPage.h"
#include "StudentLoans/ExportHepcatCanPage.h"
#include "StudentLoansSchema.h"
#include "UnitOfStudyEnrolmentColumns.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "values/varVariable.h"

namespace notices {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;
constexpr Comparison Before = 3;
constexpr Comparison AtMost = 4;

// ---- The queries --------------------------------------------------------------------------------

Enrolment::Enrolment(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column), course(*this, schema::column::Enrolment_course),
      student(*this, schema::column::Enrolment_student)
{}

// Passing *this as the container hangs the date and the enrolment under the event reference, which
// is what lets a query walk event.enrolment.student without fields of its own for them.
Event::Event(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column), date(*this, schema::column::Event_date),
      enrolment(*this, schema::column::Event_enrolment)
{}

// Three orders with tie-breakers: date then identifier, identifier then date, and family, given
// and middle name then identifier then date. newestFirst turns the date wherever it takes part,
// also as a tie-breaker. C++ initialises members in the order the class declares them, whatever
// the order written here, so byDate, byIdentifier and byName must be declared ahead of the parts
// that are built on them.
NoticeSorts::NoticeSorts(fabrication::Query& query, const char* dateCaption, fabrication::DateValue& date,
                         bool newestFirst, StudentRefer& student)
    : byDate(query, com::String(dateCaption), com::Atom::intern("date")),
      byIdentifier(query, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(query, com::String("{Person.name}"), com::Atom::intern("name")), _date(byDate, date, newestFirst),
      _dateIdentifier(byDate, student.identifier), _identifier(byIdentifier, student.identifier),
      _identifierDate(byIdentifier, date, newestFirst),
      _names(byName, student.person.name.family, student.person.name.given, student.person.name.middle),
      _namesIdentifier(byName, student.identifier), _namesDate(byName, date, newestFirst)
{}

// Finds the assistance notices that refer back to the outer invoice notice. The due page asks that
// none exist.
InvoiceNotices::Answers::Answers(fabrication::ValueContainer& container)
    : SubQuery(container, schema::column::VetFeeHelpCan_in)
{}

// The sort orders take references to the event's date and student, so event has to be initialised
// before orders. The due page passes false to list the oldest notice first, the issued page true
// for the newest.
InvoiceNotices::InvoiceNotices(bool newestFirst)
    : Query(schema::table::VetFeeHelpIn), censusDate(*this, schema::column::VetFeeHelpIn_censusDate),
      event(*this, schema::column::VetFeeHelpIn_event), answers(*this),
      orders(*this, "{Event.date}", event.date, newestFirst, event.enrolment.student)
{}

InvoiceNotices::~InvoiceNotices() = default;

// Follows the assistance notice to the invoice notice it answers, because the census date shown
// for it is read from there.
AssistanceNotices::Answered::Answered(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::VetFeeHelpCan_in),
      censusDate(*this, schema::column::VetFeeHelpIn_censusDate)
{}

AssistanceNotices::AssistanceNotices()
    : Query(schema::table::VetFeeHelpCan), event(*this, schema::column::VetFeeHelpCan_event), in(*this),
      orders(*this, "{Event.date}", event.date, true, event.enrolment.student)
{}

AssistanceNotices::~AssistanceNotices() = default;

// Links invoice notice lines to a unit of study event, not to the unit's enrolment. Invoiced
// supplies that event, so the two sub-queries form a chain: unit enrolment, its events, their
// lines.
Units::Invoiced::Lines::Lines(fabrication::ValueContainer& container)
    : SubQuery(container, schema::column::VetFeeHelpInUnitOfStudy_unitOfStudy)
{}

Units::Invoiced::Invoiced(fabrication::ValueContainer& container)
    : SubQuery(container, schema::column::UnitOfStudyEvent_unitOfStudyEnrolment), lines(*this)
{}

// A row here is a unit with no invoice notice, so there is no notice event to go through: the
// student is reached from the enrolment directly, and the date order uses the unit's own census
// date, earliest first.
Units::Units()
    : Query(schema::table::UnitOfStudyEnrolment), censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      status(*this, schema::column::UnitOfStudyEnrolment_status),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy), invoiced(*this),
      orders(*this, "{UnitOfStudyEnrolment.censusDate}", censusDate, false, enrolment.student)
{}

Units::~Units() = default;

// ---- The columns --------------------------------------------------------------------------------

template <class Q>
using Column = fabrication::TableColumn<Q>;

// The shared columns go through q.event.enrolment, so they suit the two notice queries. Units has
// no event member and spells out its own columns below.
template <class Q>
constexpr Column<Q> Identifier{
    .value = [](Q& q) -> fabrication::Value& { return q.event.enrolment.student.identifier; }};
template <class Q>
constexpr Column<Q> Person{.value = [](Q& q) -> fabrication::Value& { return q.event.enrolment.student.person; },
                           .wrap = 40};
template <class Q>
constexpr Column<Q> Course{.value = [](Q& q) -> fabrication::Value& { return q.event.enrolment.course; }, .wrap = 40};
template <class Q>
constexpr Column<Q> Date{.value = [](Q& q) -> fabrication::Value& { return q.event.date; }};

constexpr Column<InvoiceNotices> InvoiceColumns[] = {
    Identifier<InvoiceNotices>,
    Person<InvoiceNotices>,
    Course<InvoiceNotices>,
    {.value = [](InvoiceNotices& q) -> fabrication::Value& { return q.censusDate; }},
    Date<InvoiceNotices>};

// Same layout as the invoice columns, except that the census date comes through the answered
// invoice notice.
constexpr Column<AssistanceNotices> AssistanceColumns[] = {
    Identifier<AssistanceNotices>,
    Person<AssistanceNotices>,
    Course<AssistanceNotices>,
    {.value = [](AssistanceNotices& q) -> fabrication::Value& { return q.in.censusDate; }},
    Date<AssistanceNotices>};

constexpr Column<Units> UnitColumns[] = {
    {.value = [](Units& q) -> fabrication::Value& { return q.enrolment.student.identifier; }},
    {.value = [](Units& q) -> fabrication::Value& { return q.enrolment.student.person; }, .wrap = 40},
    {.value = [](Units& q) -> fabrication::Value& { return q.enrolment.course; }, .wrap = 40},
    {.value = [](Units& q) -> fabrication::Value& { return q.unitOfStudy; }, .wrap = 40},
    {.value = [](Units& q) -> fabrication::Value& { return q.censusDate; }}};

// ---- The grids ----------------------------------------------------------------------------------

template <class Q>
NoticeGrid<Q>::NoticeGrid(NoticeSearchPage& page, const char* itemName, Q& query, Columns columns, Enrolment& enrolment,
                          framework::ModelOfChoiceItem* addsType, const char* addText)
    : fabrication::ListGrid<Q>(page, com::String(itemName), query, columns, entryLinkRights(CHOICE(Entry, enrolment)),
                               1, 0),
      _enrolment(enrolment), _addsType(addsType), _addText(addText)
{
    this->setShowRecordCount(true);
}

// The identity passed in is ignored, since both handlers read the selected row themselves. A null
// _addsType marks a grid without an add link, as on the issued pages; there the first link is the
// view of the enrolment. Neither handler tests a right of its own, so the refusal has to stay
// ahead of the call.
template <class Q>
void NoticeGrid<Q>::openRecord(var::Identity*)
{
    // Enter and a double click follow the grid's first link past it: its right first.
    if (_addsType != nullptr) {
        refuseRight(eventRight(_addsType, fabrication::Right::Add), _addText);
        addClicked();
    } else {
        this->refuseDenied(fabrication::GridLinkRights::View, "View {Enrolment}");
        viewEnrolmentClicked();
    }
}

// The row's object is the enrolment, whatever rowIdentity returns for the same row.
// selectedEnrolment casts it back to var::Identity, so the two must keep to the same type.
template <class Q>
bool NoticeGrid<Q>::rowObject(com::Object*& out)
{
    out = var::Identity::create(_enrolment.identity());
    return true;
}

// The add link has to stay first, because openRecord treats it as the grid's first link when there
// is one.
template <class Q>
void NoticeGrid<Q>::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                               int selectionState)
{
    if (_addsType != nullptr) {
        writer.linkStyled(eventRight(_addsType, fabrication::Right::Add), false, com::String(_addText));
        writer.linkAction().bind(this, &NoticeGrid::addClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    }
    writer.linkStyled(rights.view, false, com::String("View {Enrolment}"));
    writer.linkAction().bind(this, &NoticeGrid::viewEnrolmentClicked);
    // Without a selection the state handed on is 0, whatever the caller passed.
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, this->hasSelection() ? selectionState : 0)});
    this->writeSortMenu(writer);
}

// Gives 0 when nothing is selected or the object is not a var::Identity; the callers take 0 as
// nothing to do.
template <class Q>
std::int32_t NoticeGrid<Q>::selectedEnrolment() const
{
    com::Object* object = nullptr;
    if (!this->selectedObject(object))
        return 0;
    auto* enrolment = dynamic_cast<var::Identity*>(object);
    return enrolment != nullptr ? enrolment->identity() : 0;
}

// The page is looked up by name, and the click does nothing if no page is registered under it.
template <class Q>
void NoticeGrid<Q>::viewEnrolmentClicked(qv::Link*)
{
    const std::int32_t enrolment = selectedEnrolment();
    if (enrolment == 0 || !PageFactories::has("ViewEnrolmentPage"))
        return;
    PageArguments arguments;
    arguments.number = enrolment;
    this->startPageInProcess(PageFactories::makePage("ViewEnrolmentPage", arguments));
}

// Drops a click without a usable enrolment, so addNotice is called with a nonzero identity and
// need not test it again.
template <class Q>
void NoticeGrid<Q>::addClicked(qv::Link*)
{
    if (_addsType == nullptr)
        return;
    if (const std::int32_t enrolment = selectedEnrolment(); enrolment != 0)
        addNotice(enrolment);
}

// ---- The frame ----------------------------------------------------------------------------------

NoticeSearchPage::NoticeSearchPage(const char* title, bool issued)
    : EntryPage(com::String(title)), courseEntry(*this, search.course)
{
    // The two date entries are made together or not at all. Other methods rely on this: they test
    // one pointer and then use both.
    if (issued) {
        datesFromEntry = std::make_unique<fabrication::DateEntry>(*this, search.datesFrom);
        datesThruEntry = std::make_unique<fabrication::DateEntry>(*this, search.datesThru);
    }
}

void NoticeSearchPage::writeBody(fabrication::SectWriter& writer)
{
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(courseEntry);
        if (datesFromEntry) {
            form.writeFieldLabel(com::String("Issued"), true);
            form.makeDocument(*datesFromEntry);
            form.writeInlineEntry(*datesThruEntry);
        }
    }
    // The grid is written from the query, so the conditions must be in place before it.
    applyCriteria();
    writer.writeGridEntry(noticeGrid());
}

void NoticeSearchPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &NoticeSearchPage::searchClicked);
}

// Adds no conditions itself: writeBody applies them each time it writes the page. Entries that
// fail the check leave the page as it is.
void NoticeSearchPage::searchClicked(qv::Link*)
{
    if (check())
        refresh();
}

// Moving on from the course or from the last date starts the search at once, while the from date
// goes on to the next entry in the ordinary way.
void NoticeSearchPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &courseEntry || (datesThruEntry && after == datesThruEntry.get())) {
        searchClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

// Without a picker for the course the request falls through to the base class.
qv::Page* NoticeSearchPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &courseEntry)
        if (qv::Page* picker = unitofstudycolumns::coursePicker(courseEntry, search.course))
            return picker;
    return EntryPage::pageFor(entry, action, argument);
}

// Either issued date may be left empty, which leaves that end of the range open in applyCriteria.
bool NoticeSearchPage::allowsNull(fabrication::Entry* entry)
{
    if (datesFromEntry && (entry == datesFromEntry.get() || entry == datesThruEntry.get()))
        return true;
    return EntryPage::allowsNull(entry);
}

// Clearing comes first, or each new search would add its conditions to those of the last. The
// fixed conditions are then put back, as the clearing removed them too. A null issuedDate means no
// date range. With a from date of 1 March and no thru date, just the lower bound is added, and a
// notice dated 1 March itself is found.
void NoticeSearchPage::applyCriteria()
{
    fabrication::Query& query = noticeQuery();
    query.Where::clear();
    addFixedConditions();
    courseEntry.fillReferValue(query, noticeCourse());
    if (fabrication::DateValue* date = issuedDate()) {
        if (!search.datesFrom.storage().isNull())
            query.addDateCompare(*date, AtLeast, search.datesFrom.storage().clock());
        if (!search.datesThru.storage().isNull())
            query.addDateCompare(*date, AtMost, search.datesThru.storage().clock());
    }
}

com::Clock today()
{
    com::Clock now;
    now.setToday();
    return now;
}

// The template's member functions are defined in this source file, so they are instantiated here
// for the classes that use them elsewhere. A grid over another query type needs its own line.
template class NoticeGrid<InvoiceNotices>;
template class NoticeGrid<AssistanceNotices>;
template class NoticeGrid<Units>;

}  // namespace notices

// ---- The assistance notices due -----------------------------------------------------------------

SearchVetFeeHelpCanDuePage::Grid::Grid(SearchVetFeeHelpCanDuePage& page, notices::InvoiceNotices& query)
    : NoticeGrid(page, "{VetFeeHelpIn}", query, notices::InvoiceColumns, query.event.enrolment,
                 CHOICE(EventType, vetFeeHelpCan), "Add {EventType.vetFeeHelpCan}")
{}

// Each row carries two keys: the invoice notice's event as its identity and the enrolment as its
// object. addNotice needs both.
std::int32_t SearchVetFeeHelpCanDuePage::Grid::rowIdentity() { return list().event.identity(); }

void SearchVetFeeHelpCanDuePage::Grid::addNotice(std::int32_t enrolment)
{
    int event = 0;
    if (!selectedIdentityNumber(event) || event == 0)
        return;
    EditEventPage::openVetFeeHelpCan(*this, var::Identity::create(enrolment), var::Identity::create(event));
}

// Today's date is taken once, when the page is made, and later searches on the same page compare
// with it.
SearchVetFeeHelpCanDuePage::SearchVetFeeHelpCanDuePage()
    : NoticeSearchPage(Title, false), notices(false), grid(*this, notices), _today(notices::today())
{
    prepareEntries();
}

SearchVetFeeHelpCanDuePage* SearchVetFeeHelpCanDuePage::create()
{
    return com::autorelease(new SearchVetFeeHelpCanDuePage());
}

// An invoice notice is due an answer when no assistance notice refers to it and its census date
// has come. If today is 10 March, a census date of 10 March is listed and one of 11 March is not.
// The answers sub-query gets no conditions of its own here, so it needs no clearing.
void SearchVetFeeHelpCanDuePage::addFixedConditions()
{
    notices.addSubQueryNotExists(notices.answers);
    // A notice without a census date compares to nothing in SQL, and is never due.
    notices.addDateCompare(notices.censusDate, notices::AtMost, _today);
}

// ---- The assistance notices issued --------------------------------------------------------------

SearchVetFeeHelpCansPage::SearchVetFeeHelpCansPage()
    : NoticeSearchPage(Title, true),
      grid(*this, "{VetFeeHelpCan}", notices, notices::AssistanceColumns, notices.event.enrolment, nullptr)
{
    prepareEntries();
}

SearchVetFeeHelpCansPage* SearchVetFeeHelpCansPage::create()
{
    return com::autorelease(new SearchVetFeeHelpCansPage());
}

void SearchVetFeeHelpCansPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    NoticeSearchPage::writeActionMenu(writer);
    writer.link(fabrication::noRight(), com::String("Export all to HEPCAT"));
    writer.linkAction().bind(this, &SearchVetFeeHelpCansPage::exportClicked);
}

// Applies the criteria afresh, so the export follows the entries as they stand now, even if they
// were changed after the last search. The check therefore has to come first, as it does for
// Search.
void SearchVetFeeHelpCansPage::exportClicked(qv::Link*)
{
    if (!check())
        return;
    applyCriteria();
    std::vector<ExportHepcatCanThread::Notice> chosen;
    {
        // Reads the notices in the order the grid is sorted by. The inner block ends the closing
        // guard's life before the export page starts, and also if a fetch throws. When nothing
        // matches, the page is still started, with an empty list.
        notices.selectSortedOrFirst(grid.currentSort());
        fabrication::QueryClosing closing(notices);
        while (notices.fetch())
            chosen.emplace_back(notices.event.enrolment.identity(), notices.event.identity());
    }
    // The export replaces the earlier files on its thread, only once every notice is written.
    startPageInProcess(ExportHepcatCanPage::create(std::move(chosen)));
}

// ---- The invoice notices due --------------------------------------------------------------------

SearchVetFeeHelpInDuePage::Grid::Grid(SearchVetFeeHelpInDuePage& page, notices::Units& query)
    : NoticeGrid(page, "{UnitOfStudyEnrolment}", query, notices::UnitColumns, query.enrolment,
                 CHOICE(EventType, vetFeeHelpIn), "Add {EventType.vetFeeHelpIn}")
{}

// Hands on the enrolment alone; the unit of study that was selected is not passed to the event
// page.
void SearchVetFeeHelpInDuePage::Grid::addNotice(std::int32_t enrolment)
{
    EditEventPage::openAddVetFeeHelpIn(*this, var::Identity::create(0), var::Identity::create(enrolment));
}

// The cut-off is worked out once, and addFixedConditions compares strictly before it. If DaysAhead
// were 14 and today 1 March, the cut-off would be 15 March and the last census date listed 14
// March. There is no lower bound, so units whose census date has passed without a notice stay on
// the list.
SearchVetFeeHelpInDuePage::SearchVetFeeHelpInDuePage() : NoticeSearchPage(Title, false), grid(*this, units)
{
    _cutOff = notices::today();
    _cutOff.setDays(_cutOff.days() + DaysAhead);
    prepareEntries();
}

SearchVetFeeHelpInDuePage* SearchVetFeeHelpInDuePage::create()
{
    return com::autorelease(new SearchVetFeeHelpInDuePage());
}

// The inner sub-query keeps its conditions between searches, and clearing the outer query does not
// reach it; without its own clearing, every search would add the line condition once more.
void SearchVetFeeHelpInDuePage::addFixedConditions()
{
    // On no invoice notice: none of the unit's events has an invoice notice line.
    units.invoiced.Where::clear();
    units.invoiced.addSubQueryExists(units.invoiced.lines);
    // Drops a unit if even one of its events has an invoice notice line. A unit with no events, or
    // with events that have no such line, stays.
    units.addSubQueryNotExists(units.invoiced);
    units.addDateCompare(units.censusDate, notices::Before, _cutOff);
    // In SQL, so that a row without a status is left out too.
    units.addChoiceNotEquals(units.status, CHOICE(UnitOfStudyEnrolmentStatus, didNotStart));
}

// ---- The invoice notices issued -----------------------------------------------------------------

SearchVetFeeHelpInsPage::SearchVetFeeHelpInsPage()
    : NoticeSearchPage(Title, true), notices(true),
      grid(*this, "{VetFeeHelpIn}", notices, notices::InvoiceColumns, notices.event.enrolment, nullptr)
{
    // Called by each page's own constructor, once the query and grid it declares exist.
    prepareEntries();
}

SearchVetFeeHelpInsPage* SearchVetFeeHelpInsPage::create() { return com::autorelease(new SearchVetFeeHelpInsPage()); }
