#include "Parchments/ManageParchmentDeferredPage.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "ParchmentListing.h"
#include "Shared/PickerRequest.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WorkbookColumns.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/varVariable.h"

namespace parchmentdeferred {

// Levels of education (AVETMISS): other non-award courses; statements of attainment and bridging
// courses not identifiable by level; education not elsewhere classified.
constexpr const char* OtherNonAward = "912";
constexpr const char* StatementNotByLevel = "991";
constexpr const char* BridgingNotByLevel = "992";
constexpr const char* NotElsewhere = "999";

using Deferred = ManageParchmentDeferredPage::Deferred;
using fabrication::TableWriter;
using parchmentlisting::trimmedText;

constexpr fabrication::TableColumn<Deferred> Columns[] = {
    {.caption = "Date",
     .value = [](Deferred& q) -> fabrication::Value& { return q.date; },
     .cell = [](Deferred& q, TableWriter& out) { out.date(q.date.storage().clock()); },
     .format = {10}},
    {.value = [](Deferred& q) -> fabrication::Value& { return q.student; }, .shown = TableWriter::Screen, .wrap = 30},
    fabrication::workbookText<Deferred, [](Deferred& q) -> fabrication::Value& { return q.student.identifier; },
                              trimmedText>("Identifier", 10),
    fabrication::workbookText<Deferred, [](Deferred& q) -> fabrication::Value& { return q.student.person.name.family; },
                              trimmedText>("Surname", 20),
    {.caption = "Given Names",
     .cell = [](Deferred& q, TableWriter& out) { trimmedText(out, q.student.person.name.givenNames()); },
     .format = {25},
     .shown = TableWriter::Workbook},
    {.value = [](Deferred& q) -> fabrication::Value& { return q.course; }, .shown = TableWriter::Screen, .wrap = 40},
    fabrication::workbookText<Deferred, [](Deferred& q) -> fabrication::Value& { return q.course.identifier; },
                              trimmedText>("Course Code", 15),
    fabrication::workbookText<Deferred, [](Deferred& q) -> fabrication::Value& { return q.course.name; }, trimmedText>(
        "Course Name", 40),
    {.value = [](Deferred& q) -> fabrication::Value& { return q.subject; }, .shown = TableWriter::Screen, .wrap = 30},
};

const Parchment& deferrableKind(const Parchment& kind)
{
    if (!kind.isDeferrable())
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    return kind;
}

// The level is one of the codes (all "or"), or none of them (all "and"); a course without a level
// (null or the empty code) is neither.
void levelIn(Deferred& query, std::initializer_list<const char*> codes)
{
    query.Where::open(false);
    for (const char* code : codes)
        query.addClassificationEquals(query.level, com::String(code));
    query.Where::close();
}

void levelNotIn(Deferred& query, std::initializer_list<const char*> codes)
{
    query.addNotNull(query.level);
    query.addClassificationNotEquals(query.level, com::String(""));
    for (const char* code : codes)
        query.addClassificationNotEquals(query.level, com::String(code));
}

}  // namespace parchmentdeferred

ManageParchmentDeferredPage::Deferred::Deferred()
    : Query(schema::table::Event), date(*this, schema::column::Event_date), type(*this, schema::column::Event_type),
      subject(*this, schema::column::Event_subject), enrolment(*this, schema::column::Event_enrolment),
      status(enrolment, schema::column::Enrolment_status), course(enrolment, schema::column::Enrolment_course),
      level(course, schema::column::Course_levelOfEducation), student(enrolment, schema::column::Enrolment_student),
      modules(enrolment, schema::column::ModuleEnrolment_enrolment),
      moduleStatus(modules, schema::column::ModuleEnrolment_status),
      mark(modules, schema::column::ModuleEnrolment_mark), markIsSuccess(mark, schema::column::Mark_isSuccess),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")), _dateTerm(byDate, date, true)
{}

ManageParchmentDeferredPage::Deferred::~Deferred() = default;

// The item reads "Deferral": "View Deferral".
ManageParchmentDeferredPage::Grid::Grid(ManageParchmentDeferredPage& page, Deferred& query)
    : ListGrid(page, com::String("Deferral"), query, parchmentdeferred::Columns,
               eventLinkRights(CHOICE(EventType, awardDeferred)), 1, 0)
{
    setShowRecordCount(true);
}

void ManageParchmentDeferredPage::Grid::viewRecord(var::Identity* identity)
{
    parchmentlisting::startPageByName(*this, "ViewEventPage", identity != nullptr ? identity->identity() : 0);
}

bool ManageParchmentDeferredPage::Grid::rowObject(com::Object*& out)
{
    out = var::Identity::create(list().enrolment.identity());
    return true;
}

void ManageParchmentDeferredPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                                   const fabrication::GridLinkRights& rights, bool focused,
                                                   int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, true);
    writer.link(enrolmentRight(), com::String("View {Enrolment}"));
    writer.linkAction().bind(this, &Grid::viewEnrolment);
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, selectionState)});
    writeSortMenu(writer);
}

// A double click or Enter goes past the link: it asks the link's right.
void ManageParchmentDeferredPage::Grid::openRecord(var::Identity*)
{
    refuseRight(enrolmentRight(), "View {Enrolment}");
    viewEnrolment();
}

fabrication::Right ManageParchmentDeferredPage::Grid::enrolmentRight()
{
    return entryRight(CHOICE(Entry, enrolment), fabrication::Right::View);
}

void ManageParchmentDeferredPage::Grid::viewEnrolment(qv::Link*)
{
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return;
    if (auto* enrolment = dynamic_cast<var::Identity*>(object))
        parchmentlisting::startPageByName(*this, "ViewEnrolmentPage", enrolment->identity());
}

ManageParchmentDeferredPage* ManageParchmentDeferredPage::create(const Parchment& kind)
{
    return com::autorelease(new ManageParchmentDeferredPage(parchmentdeferred::deferrableKind(kind)));
}

ManageParchmentDeferredPage::ManageParchmentDeferredPage(const Parchment& kind)
    : ListPage(parchmentlisting::kindCaption(kind, "{%s} not issued"), true, {.dated = "Printed:"},
               fabrication::TableWriter::Workbook),
      courseEntry(*this, search.course), grid(*this, query), _kind(kind)
{
    prepareEntries();
}

void ManageParchmentDeferredPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &courseEntry) {
        searchClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

qv::Page* ManageParchmentDeferredPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &courseEntry)
        if (qv::Page* picker = titledPicker("SelectCoursePage", courseEntry, "Select {}"))
            return picker;
    return EntryPage::pageFor(entry, action, argument);
}

void ManageParchmentDeferredPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    ListPage::writeBody(writer);
}

void ManageParchmentDeferredPage::writeCriteria(fabrication::FormWriter& form) { form.writeEntry(courseEntry); }

void ManageParchmentDeferredPage::writeList(fabrication::SectWriter& writer)
{
    writer.heading(parchmentlisting::kindCaption(_kind, "{%s|s} not issued"));
    applyCriteria();
    writer.writeGridEntry(grid);
}

void ManageParchmentDeferredPage::applyCriteria()
{
    using namespace parchmentdeferred;
    query.Where::clear();
    query.modules.Where::clear();
    query.addChoiceEquals(query.type, CHOICE(EventType, awardDeferred));
    if (search.course.identity() != 0)
        query.addReferEquals(query.course, search.course.identity());
    query.enrolment.whereNotExistsChoiceEquals(schema::column::Event_enrolment, schema::column::Event_type,
                                               _kind.EventType_parchment);
    switch (_kind.kind()) {
    case Parchment::CertificateKind:
        query.addChoiceEquals(query.status, CHOICE(EnrolmentStatus, completedSuccessfully));
        levelNotIn(query, {OtherNonAward, StatementNotByLevel, BridgingNotByLevel, NotElsewhere});
        break;
    case Parchment::StatementOfAttainmentKind:
        query.modules.addBooleanEquals(query.markIsSuccess, true);
        query.modules.addChoiceEquals(query.moduleStatus, CHOICE(ModuleEnrolmentStatus, assessed));
        query.Where::open(false);
        {
            query.Where::open(true);
            query.addChoiceEquals(query.status, CHOICE(EnrolmentStatus, completedSuccessfully));
            levelIn(query, {StatementNotByLevel, BridgingNotByLevel});
            query.Where::close();
            query.Where::open(true);
            query.Where::open(false);
            query.addChoiceEquals(query.status, CHOICE(EnrolmentStatus, cancelled));
            query.addChoiceEquals(query.status, CHOICE(EnrolmentStatus, completedUnsuccessfully));
            query.Where::close();
            levelNotIn(query, {OtherNonAward, NotElsewhere});
            query.addSubQueryExists(query.modules);
            query.Where::close();
        }
        query.Where::close();
        break;
    case Parchment::StatementOfParticipationKind:
        query.addChoiceEquals(query.status, CHOICE(EnrolmentStatus, completedSuccessfully));
        query.addClassificationEquals(query.level, com::String(OtherNonAward));
        break;
    default: throw e::ShouldNotGetHere(__FILE__, __LINE__);
    }
}

void ManageParchmentDeferredPage::writeTo(fabrication::TableWriter& writer)
{
    writer.begin(framework::localize(parchmentlisting::kindCaption(_kind, "{%s} not issued")));
    if (search.course.identity() != 0)
        writer.criterion(framework::localize(com::String("{Course}:")),
                         com::String::formatted("%s %s", search.course.identifier.displayText().cString(),
                                                search.course.name.displayText().cString()));
    applyCriteria();
    grid.writeTable(writer, query.sortOrFirst(grid.currentSort()));
    writer.end();
}
