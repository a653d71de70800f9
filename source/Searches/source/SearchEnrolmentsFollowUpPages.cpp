/*
 * Builds six enrolment search pages: due for contact, recommenced, superseded, should have
 * recommenced, should have superseded, and stalled. Each page owns a rows object, the query with
 * its joins and sub-queries, and a grid that shows and sorts it; criteria come either from entries
 * over the search record or as fixed lines. When a search runs, restrictQuery() lets the base page
 * add its conditions and then adds the page's own, while the criteria writers state the same rule
 * on the form and, where overridden, in the workbook. Sub-queries live as long as their page, so
 * the overrides that use one clear its conditions before adding them again. The page constructors
 * set their defaults and columns first and finish with prepareEntries().
 */
#include "Searches/SearchEnrolmentsFollowUpPages.h"

#include "Application/DueType.h"
#include "SearchPageMaking.h"
#include "Shared/NoContactPeriod.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableField.h"

namespace followup {

using fabrication::Comparison;
constexpr Comparison After = 1;
constexpr Comparison Before = 3;
constexpr Comparison AtMost = 4;

using fabrication::TableWriter;

// A workbook-only column for the stalled page, whose grid adds its own recent date column from the
// query.
constexpr searchmaking::Column RecentDate[] = {
    {.caption = "Recent Date",
     .cell =
         [](SearchEnrolmentsBasePage::Rows& q, TableWriter& out) {
             // The cast is unchecked. It holds because only the stalled page adds this table, and
             // that page's grid is built over StalledRows. Adding it to a page with another rows
             // type would read a member that isn't there.
             searchmaking::dateCell(out, static_cast<SearchEnrolmentsThatHaveStalledPage::StalledRows&>(q).recentDate);
         },
     .format = {10},
     .shown = TableWriter::Workbook},
};

}  // namespace followup

// ---- Due for contact ----------------------------------------------------------------------------

SearchEnrolmentsDueForContactPage::ContactRows::Events::Events(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::Event_enrolment), date(*this, schema::column::Event_date),
      type(*this, schema::column::Event_type)
{}

// latestContact is built from events and its date, so events has to be declared, and therefore
// constructed, before it.
SearchEnrolmentsDueForContactPage::ContactRows::ContactRows() : events(*this), latestContact(events, events.date)
{
    // Shown, tested and sorted by: the events are read once, not three times a row.
    latestContact.joinGrouped();
    // The enrolments read first and their students and persons found by identity: with inner
    // joins MariaDB walked every person to its enrolments and grouped the events of each anew.
    student.leftJoin = true;
    student.person.leftJoin = true;
}

// Returns false and leaves due untouched when no counted event gives the enrolment a latest
// contact, so a caller must test the result before reading due. What counts as a contact is
// decided by the event types set in restrictQuery().
bool SearchEnrolmentsDueForContactPage::ContactRows::dueDate(com::Clock& due)
{
    if (latestContact.isNull())
        return false;
    due = latestContact.storage().clock();
    return true;
}

// Sorts by latest contact, then by family, given and middle name, then by student identifier, so
// that enrolments last contacted on the same date keep a predictable order. Moving byDue to the
// front puts it ahead of the sorts the base grid brings.
SearchEnrolmentsDueForContactPage::Grid::Grid(SearchEnrolmentsDueForContactPage& page, ContactRows& query)
    : BaseGrid(page, query), byDue(query, com::String("Due"), com::Atom::intern("due")),
      _due(byDue, query.latestContact), _dueNames(byDue, query.student.person.name.family,
                                                  query.student.person.name.given, query.student.person.name.middle),
      _dueIdentifier(byDue, query.student.identifier)
{
    showDueColumn(true);
    byDue.moveToFront();
}

// The base receives a reference to _grid before that member is constructed, so it can keep the
// reference but can't use the grid yet. The same holds for the other pages here.
SearchEnrolmentsDueForContactPage::SearchEnrolmentsDueForContactPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), dueCountEntry(*this, searchRecord.dueCount),
      dueTypeEntry(*this, searchRecord.dueType), _grid(*this, _rows)
{
    // The search opens with a period of one month. The record is filled before prepareEntries(),
    // and the marker is bound before anything can ask for its text.
    searchRecord.dueCount.storage().set(1);
    searchRecord.dueType.setItem(CHOICE(DueType, months));
    sinceMarker.writer().bind(this, &SearchEnrolmentsDueForContactPage::writeSinceMarker);
    _today.setToday();
    _rows.countFrom = _today.dayNumber();
    addColumns(Place::Dates, searchmaking::RecentColumns);
    prepareEntries();
}

SearchEnrolmentsDueForContactPage::~SearchEnrolmentsDueForContactPage() = default;

SearchEnrolmentsDueForContactPage* SearchEnrolmentsDueForContactPage::create()
{
    return searchmaking::made(new SearchEnrolmentsDueForContactPage());
}

void SearchEnrolmentsDueForContactPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

// Turns the count and unit into the one date that the marker, the restriction and the workbook
// criterion all use, so the three agree. Today is read afresh on each call, and an empty count is
// passed on as 0.
com::Clock SearchEnrolmentsDueForContactPage::referenceDate() const
{
    com::Calendar today;
    today.setToday();
    const std::int32_t count = searchRecord.dueCount.isNull() ? 0 : searchRecord.dueCount.storage().value();
    return dueDateFrom(today, false, count, searchRecord.dueType.item());
}

// Called back through the binding made in the constructor, to put the resulting date in words
// after the two period entries.
void SearchEnrolmentsDueForContactPage::writeSinceMarker(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    com::Calendar since;
    since.setClock(referenceDate());
    writer.text(com::String::formatted(" since %s", since.relativeDateText(true)));
}

// The date in the marker depends on both count and unit, so a change to either rewrites it. The
// base handles the change first.
void SearchEnrolmentsDueForContactPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    SearchEnrolmentsBasePage::entryChanged(entry, empty, valid);
    if (entry == &dueCountEntry || entry == &dueTypeEntry)
        sinceMarker.rewrite(this);
}

// The unit completes the period, so leaving it runs the search instead of moving to the next
// entry. Leaving any other entry follows the base order.
void SearchEnrolmentsDueForContactPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &dueTypeEntry) {
        refresh();
        return;
    }
    SearchEnrolmentsBasePage::advanceFrom(after);
}

void SearchEnrolmentsDueForContactPage::writeCriteria(fabrication::FormWriter& form)
{
    writeNoContactPeriod(form, dueCountEntry, dueTypeEntry, sinceMarker);
    SearchEnrolmentsBasePage::writeCriteria(form);
}

// Lists an enrolment in one of two cases: it is still enrolled and its enrolment date is before
// the reference date, or it is in training and its latest contact is before that date. With a
// reference date of 1 May, one enrolled on 20 April is listed, while one in training last
// contacted on 10 May is not.
void SearchEnrolmentsDueForContactPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    const com::Clock since = referenceDate();
    // events outlives a single search; without the clear, each refresh would add the type
    // condition once more.
    _rows.events.Where::clear();
    // Other kinds of event don't count as contact and so can't move latestContact forward.
    _rows.events.addChoiceIn2(_rows.events.type, CHOICE(EventType, training), CHOICE(EventType, contact));
    // The outer group, opened with false, is met by either inner group; the inner ones, opened
    // with true, need both their conditions. The outer one can't require both, since a status
    // can't be enrolled and training at once.
    _rows.Where::open(false);
    _rows.Where::open(true);
    _rows.addChoiceEquals(_rows.status, CHOICE(EnrolmentStatus, enrolled));
    _rows.addDateCompare(_rows.enrolmentDate, followup::Before, since);
    _rows.Where::close();
    _rows.Where::open(true);
    _rows.addChoiceEquals(_rows.status, CHOICE(EnrolmentStatus, training));
    _rows.addDateMaxOfCompare(_rows.latestContact, followup::Before, since);
    _rows.Where::close();
    _rows.Where::close();
}

// Gives the calculated date rather than the count and unit, so the workbook still makes sense when
// it is read on a later day.
void SearchEnrolmentsDueForContactPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    searchmaking::dayCriterion(writer, "Due by:", referenceDate());
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

// ---- Recommenced and superseded -----------------------------------------------------------------

SearchEnrolmentsRecommencePage::LinkRows::LinkRows(framework::ModelOfTableRefer* column) : link(*this, column) {}

// The rows are told which reference column of the enrolment to follow, and restrictQuery() tests
// that link. The superseded page is built the same way and differs in its column and criterion
// label.
SearchEnrolmentsRecommencePage::SearchEnrolmentsRecommencePage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _rows(schema::column::Enrolment_recommence),
      _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsRecommencePage::~SearchEnrolmentsRecommencePage() = default;

SearchEnrolmentsRecommencePage* SearchEnrolmentsRecommencePage::create()
{
    return searchmaking::made(new SearchEnrolmentsRecommencePage());
}

void SearchEnrolmentsRecommencePage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsRecommencePage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{Enrolment.recommence}", com::String("Yes"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

// An enrolment is listed when its recommence link is filled; which enrolment it points to makes no
// difference.
void SearchEnrolmentsRecommencePage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    _rows.addNotNull(_rows.link);
}

SearchEnrolmentsSupersedePage::SearchEnrolmentsSupersedePage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _rows(schema::column::Enrolment_supersede),
      _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsSupersedePage::~SearchEnrolmentsSupersedePage() = default;

SearchEnrolmentsSupersedePage* SearchEnrolmentsSupersedePage::create()
{
    return searchmaking::made(new SearchEnrolmentsSupersedePage());
}

void SearchEnrolmentsSupersedePage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsSupersedePage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{Enrolment.supersede}", com::String("Yes"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

// The mirror of the recommenced page's rule: a filled supersede link is enough.
void SearchEnrolmentsSupersedePage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    _rows.addNotNull(_rows.link);
}

// ---- Should have recommenced --------------------------------------------------------------------

using Family = SearchEnrolmentsRecommenceShouldPage::FamilyRows::Family;

// basedOn is read beside the course itself because family membership is decided by either of them.
Family::Course::Course(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::Enrolment_course), basedOn(*this, schema::column::Course_basedOn)
{}

// Only the type's code is read, as families are matched on the code and not on the identity of the
// funding or its type.
Family::Funding::Type::Type(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::Funding_type), code(*this, schema::column::FundingType_code)
{}

Family::Funding::Funding(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::Enrolment_defaultFunding), type(*this)
{}

// Reads the enrolment table a second time, as the members of an outer enrolment's family. _rows is
// kept so that writeDeferredJoin() can reach the three figures. The outer object is still under
// construction here, so its own members mustn't be used yet.
Family::Family(FamilyRows& enrolments)
    : SubQuery(enrolments, schema::table::Enrolment), course(*this), funding(*this),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      reportTo(*this, schema::column::Enrolment_reportTo), recommence(*this, schema::column::Enrolment_recommence),
      student(*this, schema::column::Enrolment_student), _rows(enrolments)
{}

namespace followup {

static const char* name(const framework::ModelOfTableField* column) { return com::Atom::text(column->name()); }

// Every enrolment's identity with the fields its family is told by, its course's basedOn and its
// default funding's type code beside its own: the body of the table both sides of the family's
// join read.
static com::String familyFields()
{
    using namespace schema::column;
    // The arguments must follow the placeholders exactly: seven columns for the select list, then
    // seven table and column names for the joins. The left joins keep an enrolment that has no
    // course or default funding, with null in basedOn or code. Those two columns keep their plain
    // names, by which the outer statement reads them.
    return com::String::formatted(
        "select [E].[_identity], [E].[%s], [E].[%s], [E].[%s], [C].[%s], [T].[%s], [E].[%s], [E].[%s] "
        "from [%s] [E] left join [%s] [C] on [C].[_identity] = [E].[%s] left join ([%s] [F] left join [%s] [T] on "
        "[T].[_identity] = [F].[%s]) on [F].[_identity] = [E].[%s]",
        name(Enrolment_student), name(Enrolment_reportTo), name(Enrolment_course), name(Course_basedOn),
        name(FundingType_code), name(Enrolment_enrolmentDate), name(Enrolment_recommence),
        com::Atom::text(schema::table::Enrolment->name()), com::Atom::text(schema::table::Course->name()),
        name(Enrolment_course), com::Atom::text(schema::table::Funding->name()),
        com::Atom::text(schema::table::FundingType->name()), name(Funding_type), name(Enrolment_defaultFunding));
}

}  // namespace followup

// On MariaDB this joins the family table to itself, with P as the enrolment and M as each member
// of its family, and groups by P to give one row of figures per enrolment. The on clause repeats
// the matchOn() keys of FamilyRows and the where clause repeats the four course conditions of
// restrictQuery(), so a change to either place must be made here too. No parameter is bound, so
// the parameter counter stays as it was.
void Family::writeDeferredJoin(fabrication::SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    // MariaDB looked each member's course and funding up again for every enrolment of its family
    // (400,000 look-ups of each over 200,000 enrolments); the rule is the same as the
    // restriction's conditions that the grouped form writes elsewhere.
    if (command.dbmsKind() != odbc::MySql) {
        SubQuery::writeDeferredJoin(select, command, parameter);
        return;
    }
    using namespace schema::column;
    // The strings are held in locals because appendText() is given pointers into their text, which
    // must stay valid until it returns.
    const com::String fields = followup::familyFields();
    const com::String alias = groupedAlias();
    const char* studentColumn = followup::name(Enrolment_student);
    const char* reportToColumn = followup::name(Enrolment_reportTo);
    const char* codeColumn = followup::name(FundingType_code);
    const char* courseColumn = followup::name(Enrolment_course);
    const char* basedOnColumn = followup::name(Course_basedOn);
    // MariaDB fills a derived table, and a common table expression, once for each time the
    // statement reads it (two fills of 0.5 s over 200,000 enrolments), but a recursive one once
    // for all its readers; the recursive part adds no row.
    select.appendText(
        " left join (with recursive [_family] as (%s union all select * from [_family] where 1 = 0) "
        "select [P].[_identity] as [_parent], count([M].[%s]) as [_value%d], "
        "count(*)-count([M].[%s]) as [_value%d], max([M].[%s]) as [_value%d] from [_family] [P] inner join "
        "[_family] [M] on "
        "[M].[%s] = [P].[%s] and [M].[%s] = [P].[%s] and [M].[%s] = [P].[%s] where ([M].[%s] = [P].[%s] or "
        "[M].[%s] = [P].[%s] or [M].[%s] = [P].[%s] or [M].[%s] = [P].[%s]) group by [P].[_identity]) [%s] on "
        "[%s].[_parent] = [%s].[%s]",
        fields.text(), courseColumn, addGrouped(_rows.withCourse), followup::name(Enrolment_recommence),
        addGrouped(_rows.notRecommencing), followup::name(Enrolment_enrolmentDate), addGrouped(_rows.latestEnrolment),
        studentColumn, studentColumn, reportToColumn, reportToColumn, codeColumn, codeColumn, basedOnColumn,
        basedOnColumn, basedOnColumn, courseColumn, courseColumn, basedOnColumn, courseColumn, courseColumn,
        alias.text(), alias.text(), com::Atom::text(container()->alias()),
        com::Atom::text(container()->identityColumn()));
}

// The three figures are built over family and its columns, so family must be declared before them.
SearchEnrolmentsRecommenceShouldPage::FamilyRows::FamilyRows()
    : courseBasedOn(course, schema::column::Course_basedOn), family(*this), withCourse(family, family.course),
      notRecommencing(family, family.recommence), latestEnrolment(family, family.enrolmentDate)
{
    // Keyed on the student, the body and the code, the family is grouped once for every
    // enrolment, where a sub-select for each enrolment and figure read the enrolments again and
    // again; the course line stays a condition of the restriction.
    family.matchOn(family.student, student);
    family.matchOn(family.reportTo, reportTo);
    // Two enrolments under different fundings still belong together when their funding types share
    // a code.
    family.matchOn(family.funding.type.code, funding.type.code);
    // The first two figures are tested by the restriction and the third is sorted by. All three
    // are grouped so that the single join supplies them, and they are the same three that
    // writeDeferredJoin() writes out.
    withCourse.joinGrouped();
    notRecommencing.joinGrouped();
    latestEnrolment.joinGrouped();
    // The enrolments read first and their courses and students found by identity: with inner
    // joins MariaDB walked every course to its enrolments and grouped each one's family anew.
    course.leftJoin = true;
    student.leftJoin = true;
    // Likewise inside the family: with the inner join MariaDB started from the courses and read
    // each course's enrolments before their students; every enrolment has its course, so the
    // rows are the same.
    family.course.leftJoin = true;
}

// Sorting first on the family's latest date brings its members together: enrolments of 2021 and
// 2023 in one family both carry the 2023 date. The student identifier then separates families that
// share a date, and the enrolment's own date orders the members within one.
SearchEnrolmentsRecommenceShouldPage::Grid::Grid(SearchEnrolmentsRecommenceShouldPage& page, FamilyRows& query)
    : BaseGridNotSorted(page, query),
      byEnrolmentDate(query, com::String("Recent {Enrolment.enrolmentDate}"), com::Atom::intern("enrolmentDate")),
      _latest(byEnrolmentDate, query.latestEnrolment, true), _identifier(byEnrolmentDate, query.student.identifier),
      _own(byEnrolmentDate, query.enrolmentDate, true)
{}

SearchEnrolmentsRecommenceShouldPage::SearchEnrolmentsRecommenceShouldPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsRecommenceShouldPage::~SearchEnrolmentsRecommenceShouldPage() = default;

SearchEnrolmentsRecommenceShouldPage* SearchEnrolmentsRecommenceShouldPage::create()
{
    return searchmaking::made(new SearchEnrolmentsRecommenceShouldPage());
}

void SearchEnrolmentsRecommenceShouldPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsRecommenceShouldPage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{Enrolment.recommence}", com::String("Should have?"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

// A family is the enrolments of one student with the same body and funding type code whose courses
// are related, seen from each enrolment in turn. An enrolment with a course matches itself, so a
// family of one has a count of 1. The relation doesn't chain: if course B is based on A and A on
// X, an enrolment in A is related to both, but those in B and X aren't related to each other
// through it.
void SearchEnrolmentsRecommenceShouldPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    Family& family = _rows.family;
    family.Where::clear();
    // Any one of the four conditions makes the courses related. For an enrolment in course 7,
    // which is based on course 3, the members are enrolments in 3 or 7 and those in courses based
    // on 3 or 7.
    family.Where::open(false);
    family.addReferEqualsValue(family.course.basedOn, _rows.courseBasedOn);
    family.addReferEqualsValue(family.course.basedOn, _rows.course);
    family.addReferEqualsValue(family.course, _rows.courseBasedOn);
    family.addReferEqualsValue(family.course, _rows.course);
    family.Where::close();
    // Drops an enrolment that has no relative but itself, since it has nothing to recommence from.
    _rows.addCountNotEquals(_rows.withCourse, 1);
    // In a properly linked family only the first enrolment lacks a recommence link, giving 1, and
    // such a family is left out. Two enrolments with no link between them give 2, and both are
    // listed.
    _rows.addCountNullNotEquals(_rows.notRecommencing, 1);
}

// ---- Should have superseded ---------------------------------------------------------------------

using Others = SearchEnrolmentsSupersedeShouldPage::OthersRows::Others;

// Walks the supersession records backwards: from a course to the records that name it as
// superseded, and from those to the course that takes its place.
SearchEnrolmentsSupersedeShouldPage::OthersRows::Superseding::Superseding(fabrication::ValueContainer& superseded)
    : ReverseValue(superseded, schema::column::CourseSupersede_supersedes),
      course(*this, schema::column::CourseSupersede_course)
{}

// The same backward step is offered from the base course, so that a supersession recorded against
// the base also reaches the courses based on it.
Others::BasedOn::BasedOn(fabrication::ValueContainer& course)
    : ReferValue(course, schema::column::Course_basedOn), supersededBy(*this)
{}

Others::Course::Course(fabrication::ValueContainer& enrolment)
    : ReferValue(enrolment, schema::column::Enrolment_course), basedOn(*this), supersededBy(*this)
{}

// Other enrolments from the same table, tied to the outer one only by the conditions that
// restrictQuery() adds. There is no grouped join here, as the page asks only whether one exists.
Others::Others(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::table::Enrolment), course(*this), funding(*this),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      reportTo(*this, schema::column::Enrolment_reportTo), student(*this, schema::column::Enrolment_student)
{}

SearchEnrolmentsSupersedeShouldPage::OthersRows::OthersRows()
    : courseBasedOn(course, schema::column::Course_basedOn), recommence(*this, schema::column::Enrolment_recommence),
      supersede(*this, schema::column::Enrolment_supersede), others(*this)
{}

// With no family figures to sort by, the enrolment's own date leads and the student identifier
// settles ties.
SearchEnrolmentsSupersedeShouldPage::Grid::Grid(SearchEnrolmentsSupersedeShouldPage& page, OthersRows& query)
    : BaseGridNotSorted(page, query),
      byEnrolmentDate(query, com::String("Recent {Enrolment.enrolmentDate}"), com::Atom::intern("enrolmentDate")),
      _date(byEnrolmentDate, query.enrolmentDate, true), _identifier(byEnrolmentDate, query.student.identifier)
{}

SearchEnrolmentsSupersedeShouldPage::SearchEnrolmentsSupersedeShouldPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsSupersedeShouldPage::~SearchEnrolmentsSupersedeShouldPage() = default;

SearchEnrolmentsSupersedeShouldPage* SearchEnrolmentsSupersedeShouldPage::create()
{
    return searchmaking::made(new SearchEnrolmentsSupersedeShouldPage());
}

void SearchEnrolmentsSupersedeShouldPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsSupersedeShouldPage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{Enrolment.supersede}", com::String("Should have?"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

// Lists the enrolment in the newer course, when it has neither link and the same student, body and
// funding type code also has an enrolment in a course that the newer one supersedes. If course 12
// supersedes course 9, a student enrolled in both has the enrolment in 12 listed, and that record
// doesn't bring in the one in 9.
void SearchEnrolmentsSupersedeShouldPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    Others& others = _rows.others;
    others.Where::clear();
    // One match is enough, taking either course or its base on both sides: the superseding course
    // may be the outer enrolment's own or the one it is based on.
    others.Where::open(false);
    others.addReferEqualsValue(others.course.basedOn.supersededBy.course, _rows.courseBasedOn);
    others.addReferEqualsValue(others.course.basedOn.supersededBy.course, _rows.course);
    others.addReferEqualsValue(others.course.supersededBy.course, _rows.courseBasedOn);
    others.addReferEqualsValue(others.course.supersededBy.course, _rows.course);
    others.Where::close();
    others.addClassificationEqualsValue(others.funding.type.code, _rows.funding.type.code);
    others.addReferEqualsValue(others.reportTo, _rows.reportTo);
    others.addReferEqualsValue(others.student, _rows.student);
    // A filled recommence link also rules the enrolment out, as it is then already tied to an
    // earlier one.
    _rows.addNull(_rows.recommence);
    _rows.addNull(_rows.supersede);
    // Being an existence test and not a join, this lists an enrolment once however many others
    // match.
    _rows.addSubQueryExists(others);
}

// ---- Stalled ------------------------------------------------------------------------------------

SearchEnrolmentsThatHaveStalledPage::StalledRows::ModuleEvents::ModuleEvents(fabrication::ValueContainer& events)
    : ReverseValue(events, schema::column::ModuleEvent_event), type(*this, schema::column::ModuleEvent_type)
{}

// The module events hang below each event, so a condition on their type applies within the same
// sub-query as the event's date and type.
SearchEnrolmentsThatHaveStalledPage::StalledRows::Events::Events(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::Event_enrolment), date(*this, schema::column::Event_date),
      type(*this, schema::column::Event_type), moduleEvents(*this)
{}

// recentDate is a stored column of the enrolment, so the plain form of this search needs no events
// at all; events serves the assessments-only form.
SearchEnrolmentsThatHaveStalledPage::StalledRows::StalledRows()
    : events(*this), recentDate(*this, schema::column::Enrolment_recentDate)
{}

// Sorts by recent date, then by name, then by student identifier.
SearchEnrolmentsThatHaveStalledPage::Grid::Grid(SearchEnrolmentsThatHaveStalledPage& page, StalledRows& query)
    : BaseGrid(page, query),
      byRecentDate(query, com::String("{Enrolment.recentDate}"), com::Atom::intern("recentDate")),
      _recent(byRecentDate, query.recentDate, true),
      _recentNames(byRecentDate, query.student.person.name.family, query.student.person.name.given,
                   query.student.person.name.middle),
      _recentIdentifier(byRecentDate, query.student.identifier)
{
    addColumn(query.recentDate);
}

// The search opens counting all activity, not only assessments, over 6 months.
SearchEnrolmentsThatHaveStalledPage::SearchEnrolmentsThatHaveStalledPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), onlyAssessmentsEntry(*this, searchRecord.onlyAssessments),
      monthsEntry(*this, searchRecord.months), _grid(*this, _rows)
{
    addColumns(Place::Dates, followup::RecentDate);
    searchRecord.onlyAssessments.storage().set(0);
    searchRecord.months.storage().set(6);
    prepareEntries();
}

SearchEnrolmentsThatHaveStalledPage::~SearchEnrolmentsThatHaveStalledPage() = default;

SearchEnrolmentsThatHaveStalledPage* SearchEnrolmentsThatHaveStalledPage::create()
{
    return searchmaking::made(new SearchEnrolmentsThatHaveStalledPage());
}

void SearchEnrolmentsThatHaveStalledPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

// When the entry holds no number, 99 months stand in, which reaches back 8 years and 3 months and
// so leaves only very old enrolments. cutOff() and the workbook criterion both take the figure
// from here and so agree.
std::int32_t SearchEnrolmentsThatHaveStalledPage::months() const
{
    std::int32_t months = 0;
    return monthsEntry.numberIfSet(months) ? months : 99;
}

// Counts back from today on each call: with 6 months, 15 October gives 15 April.
com::Clock SearchEnrolmentsThatHaveStalledPage::cutOff() const
{
    com::Calendar today;
    today.setToday();
    today.addMonths(-months());
    return com::Clock(today);
}

// The number of months completes the criterion, so leaving it runs the search.
void SearchEnrolmentsThatHaveStalledPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &monthsEntry) {
        refresh();
        return;
    }
    SearchEnrolmentsBasePage::advanceFrom(after);
}

void SearchEnrolmentsThatHaveStalledPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeFieldLabel(com::String("Stalled with"), true);
    form.makeDocument(onlyAssessmentsEntry);
    form.writeText(com::String(" for:"));
    form.makeDocument(monthsEntry);
    form.writeText(com::String(" months"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

// Takes the place of the base's date criteria without calling them: restrictQuery() accepts only
// enrolments in training, so that status is shown as a fixed line.
void SearchEnrolmentsThatHaveStalledPage::writeDateCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{EnrolmentStatus}", CHOICE(EnrolmentStatus, training)->title());
}

// Works in two forms, both limited to enrolments in training. The plain form compares the stored
// recent date with the cut-off; the other looks for the absence of any assessed training event
// after it. In both, activity on the cut-off day itself still counts as stalled, because the first
// test includes that day and the second looks only later.
void SearchEnrolmentsThatHaveStalledPage::restrictQuery()
{
    const com::Clock cut = cutOff();
    SearchEnrolmentsBasePage::restrictQuery();
    _rows.addChoiceEquals(_rows.status, CHOICE(EnrolmentStatus, training));
    // An empty choice is read as no, which selects the plain form.
    const bool onlyAssessments =
        !searchRecord.onlyAssessments.isNull() && searchRecord.onlyAssessments.storage().value() != 0;
    if (!onlyAssessments) {
        // Returning here keeps the events sub-query out of the statement, so conditions left in it
        // from an earlier search have no effect.
        _rows.addDateCompare(_rows.recentDate, followup::AtMost, cut);
        return;
    }
    StalledRows::Events& events = _rows.events;
    events.Where::clear();
    events.addChoiceEquals(events.type, CHOICE(EventType, training));
    events.addDateCompare(events.date, followup::After, cut);
    events.addChoiceEquals(events.moduleEvents.type, CHOICE(ModuleEventType, assessed));
    // The sub-query describes progress, so an enrolment is kept when none is found.
    _rows.addSubQueryNotExists(events);
    // Without this, a recent starter would be listed for lacking assessments: with a cut-off of 15
    // April, someone who commenced on 1 June has not yet had the full period.
    _rows.addDateCompare(_rows.commencementDate, followup::AtMost, cut);
}

// Uses months() and not the entry's text, so an empty entry appears as the 99 months that were
// searched. The plural is dropped only for 1.
void SearchEnrolmentsThatHaveStalledPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    writer.criterion(com::String("Stalled with:"), searchRecord.onlyAssessments.displayText());
    const std::int32_t n = months();
    writer.criterion(com::String("Stalled for:"), com::String::formatted("%d month%s", n, n == 1 ? "" : "s"));
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

// The workbook counterpart of writeDateCriteria(), likewise replacing the base's lines with the
// fixed status.
void SearchEnrolmentsThatHaveStalledPage::writeExcelDateCriteria(fabrication::TableWriter& writer)
{
    writer.criterion(framework::localize(com::String("{EnrolmentStatus}:")),
                     CHOICE(EnrolmentStatus, training)->title());
}

// Each page type is added by its own call, so a new page in this group needs one here as well.
void registerSearchesFollowUpPages()
{
    searchmaking::addPage<SearchEnrolmentsDueForContactPage>();
    searchmaking::addPage<SearchEnrolmentsRecommencePage>();
    searchmaking::addPage<SearchEnrolmentsRecommenceShouldPage>();
    searchmaking::addPage<SearchEnrolmentsSupersedePage>();
    searchmaking::addPage<SearchEnrolmentsSupersedeShouldPage>();
    searchmaking::addPage<SearchEnrolmentsThatHaveStalledPage>();
}
