#include "Events/BulkEventPages.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/CoursesPages.h"
#include "Events/BulkWorkshopPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"

namespace bulkeventpages {

namespace column = schema::column;

framework::ModelOfChoiceItem* itemOf(const fabrication::ChoiceValue& value, framework::ModelOfChoice* choice)
{
    framework::ModelOfChoiceItem* item = nullptr;
    if (value.isNull() || !choice->findItemByIdentity(item, value.itemNumber()))
        return nullptr;
    return item;
}

// The bulk event's place and what it is: the intake's course and the intake, or the intake group;
// the "Bulk %s" heading; the date, trainer, subject and comment.
void writeBulkEventForm(fabrication::FormWriter& form, IntakeRefer& intake, IntakeGroupRefer& intakeGroup,
                        BulkEventEditPage::IntakeCourse& intakeCourse, const fabrication::ChoiceValue& type,
                        fabrication::DateValue& date, TrainerRefer& trainer, fabrication::Value& subject,
                        fabrication::Value& comment)
{
    if (intakeGroup.isNull()) {
        intakeCourse.reset();
        if (!intake.isNull())
            intakeCourse.load(intake.identity());
        form.writeReferValueWithLabel(intakeCourse.course);
        form.writeReferValueWithLabel(intake);
    } else {
        form.writeReferValueWithLabel(intakeGroup);
    }
    form.writeHeading(com::String::formatted("Bulk %s", type.itemTitle().text()));
    form.writeValueWithLabel(date);
    form.writeReferValueWithLabel(trainer);
    form.writeValueWithLabel(subject);
    form.writeValueWithLabel(comment);
    form.closeBlock();
}

// A student's identifier and names, the names on one line cut at 30 characters.
void writeStudentCells(fabrication::GridWriter& writer, StudentRefer& student)
{
    writer.newCell();
    writer.writeValue(student.identifier);
    writer.newCell();
    writer.setNoWrap(30);
    writer.writeValue(student.person.name);
}

void writeHeadings(fabrication::GridWriter& writer, const char* first, const char* second)
{
    writer.addHeaderRow();
    writer.writeTextCell(com::String(first));
    writer.writeTextCell(com::String(second));
}

}  // namespace bulkeventpages

using namespace bulkeventpages;

// ---- BulkEventAlterPlus -------------------------------------------------------------------------

BulkEventAlterPlus::BulkEventAlterPlus() : events(*this, [] { return new Event(); }) {}

BulkEventAlterPlus::~BulkEventAlterPlus() = default;

// ---- BulkEventDeletePage ------------------------------------------------------------------------

BulkEventDeletePage::StudentGrid::StudentGrid(BulkEventDeletePage& page)
    : GridEntry(page, com::String("{Student|s}"), 1), _page(page)
{}

void BulkEventDeletePage::StudentGrid::writeGrid(fabrication::GridWriter& writer)
{
    decltype(_page.record.events)::Iterate walk(_page.record.events);
    bool first = true;
    while (BulkEventAlterPlus::Event* event = walk.next()) {
        if (first)
            writeHeadings(writer, "{Student.identifier}", "{Student.name}");
        first = false;
        writer.addRowForIdentity(event->identity(), 0);
        writeStudentCells(writer, event->enrolment.student);
    }
    if (first) {
        writer.addRow();
        writer.writeTextCell(com::String("No {Student|s}."));
    }
}

BulkEventDeletePage::BulkEventDeletePage() : DeletePage(record, com::String("Delete {BulkEvent}?")), studentGrid(*this)
{}

BulkEventDeletePage* BulkEventDeletePage::create(var::Identity* identity)
{
    BulkEventDeletePage* page = com::autorelease(new BulkEventDeletePage());
    page->setIdentity(identity);
    page->_kept = identity;
    return page;
}

void BulkEventDeletePage::open(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void BulkEventDeletePage::dealloc()
{
    _kept.clear();
    DeletePage::dealloc();
}

fabrication::LinkRule BulkEventDeletePage::deleteRule()
{
    return eventRight(itemOf(record.type, schema::EventType_), fabrication::Right::Delete);
}

void BulkEventDeletePage::writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeBulkEventForm(form, record.intake, record.intakeGroup, intakeCourse, record.type, record.date, record.trainer,
                       record.subject, record.comment);
    section.heading(com::String("{Student|s}"));
    section.writeGridEntry(studentGrid);
}

// ---- BulkEventSearchPage ------------------------------------------------------------------------

BulkEventSearchPage::Events::Events()
    : Query(schema::table::BulkEvent), date(*this, column::BulkEvent_date), intake(*this, column::BulkEvent_intake),
      intakeGroup(*this, column::BulkEvent_intakeGroup), subject(*this, column::BulkEvent_subject),
      moduleType(*this, column::BulkEvent_moduleType), trainer(*this, column::BulkEvent_trainer),
      type(*this, column::BulkEvent_type), byDate(*this, com::String("{BulkEvent.date}"), com::Atom::intern("date")),
      _dateTerm(byDate, date, true), _subjectTerm(byDate, subject)
{}

BulkEventSearchPage::Events::~Events() = default;

BulkEventSearchPage::EventGrid::EventGrid(BulkEventSearchPage& page)
    : SimpleGridEntry(page, com::String("{BulkEvent}"), page.events, eventLinkRights(CHOICE(EventType, training)), 1,
                      0),
      _page(page)
{
    addCustomColumn(typeColumn);
    addColumn(page.events.date);
    addColumn(page.events.subject);
    addColumn(page.events.trainer);
}

void BulkEventSearchPage::EventGrid::deleteRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        BulkEventDeletePage::open(_page, var::Identity::create(identity->identity()));
}

void BulkEventSearchPage::EventGrid::editRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        BulkEventEditPage::open(_page, var::Identity::create(identity->identity()));
}

void BulkEventSearchPage::EventGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        BulkEventViewPage::open(_page, var::Identity::create(identity->identity()), nullptr);
}

void BulkEventSearchPage::EventGrid::writeLinks(fabrication::MenuWriter& writer,
                                                const fabrication::GridLinkRights& rights, bool focused,
                                                int selectionState)
{
    writer.link(rights.add, com::String("Add an Assessment {Event}"));
    writer.linkAction().bind(this, &EventGrid::addAssessmentClicked);
    writer.link(rights.add, com::String("Add a Training {Event}"));
    writer.linkAction().bind(this, &EventGrid::addTrainingClicked);
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, false);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

void BulkEventSearchPage::EventGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeValueTitle(_page.events.type);
}

void BulkEventSearchPage::EventGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    Events& row = _page.events;
    writer.writeValue(row.type.is(CHOICE(EventType, training)) ? static_cast<fabrication::Value&>(row.moduleType)
                                                               : static_cast<fabrication::Value&>(row.type));
}

void BulkEventSearchPage::EventGrid::addFor(bool assessment)
{
    // A right refused greys the link; a click that reaches here anyway is refused.
    refuseDenied(fabrication::GridLinkRights::Add, assessment ? "Add an Assessment {Event}" : "Add a Training {Event}");
    if (!_page.checkCriteria())
        return;
    SearchAlter& criteria = _page.criteria;
    if (criteria.intakeGroup.isNull()) {
        const std::int32_t intake = criteria.intake.identity();
        if (assessment)
            BulkEventEditPage::openAssessmentForIntake(_page, intake);
        else
            BulkEventEditPage::openTrainingForIntake(_page, intake);
        return;
    }
    const std::int32_t group = criteria.intakeGroup.identity();
    if (assessment)
        BulkEventEditPage::openAssessmentForIntakeGroup(_page, group);
    else
        BulkEventEditPage::openTrainingForIntakeGroup(_page, group);
}

BulkEventSearchPage::BulkEventSearchPage()
    : EntryPage(com::String("{BulkEvent|s}")), intakeGroupEntry(*this, criteria.intakeGroup),
      courseEntry(*this, criteria.course), intakeEntry(*this, criteria.intake), grid(*this)
{}

BulkEventSearchPage::~BulkEventSearchPage() = default;

BulkEventSearchPage* BulkEventSearchPage::create() { return com::autorelease(new BulkEventSearchPage()); }

void BulkEventSearchPage::open(qv::Page& home) { home.pushPage(create()); }

void BulkEventSearchPage::writeBody(fabrication::SectWriter& writer)
{
    const bool groups = Policy::global().get(Policy::intakeGroup);
    const bool intakes = Policy::global().get(Policy::intakeNotGroup);
    writer.heading(com::String("Search for / Add to"));
    {
        fabrication::FormWriter form(writer, false);
        if (groups)
            form.writeEntry(intakeGroupEntry);
        if (intakes) {
            if (groups)
                form.writeSubheading(com::String("or"));
            form.writeEntry(courseEntry);
            form.writeEntry(intakeEntry);
            if (groups)
                courseEntry.setEnabled(intakeGroupEntry.text().isEmpty());
        }
    }
    writer.heading(com::String("{BulkEvent|s}"));
    setRules();
    writer.writeGridEntry(grid);
}

void BulkEventSearchPage::setRules()
{
    events.Where::clear();
    if (!criteria.intakeGroup.isNull()) {
        events.addReferEquals(events.intakeGroup, criteria.intakeGroup.identity());
    } else if (criteria.intake.isNull()) {
        events.addNull(events.intakeGroup);
        events.addNull(events.intake);
    } else {
        events.addReferEquals(events.intake, criteria.intake.identity());
    }
}

void BulkEventSearchPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &BulkEventSearchPage::searchClicked);
}

void BulkEventSearchPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &intakeGroupEntry && Policy::global().get(Policy::intakeNotGroup))
        courseEntry.setEnabled(intakeGroupEntry.text().isEmpty());
}

void BulkEventSearchPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &intakeGroupEntry || after == &intakeEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

qv::Page* BulkEventSearchPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    auto* refer = dynamic_cast<fabrication::ReferEntry*>(entry);
    if (refer == nullptr || (entry != &intakeGroupEntry && entry != &courseEntry && entry != &intakeEntry))
        return EntryPage::pageFor(entry, action, argument);
    if (entry == &courseEntry)
        return selectCoursePage(refer->selectionAnswer(), refer->text(), com::String("Select {}"), false);
    // The intake and intake group pickers are the lookup tables' (found by name); without one
    // registered the entry searches as the user types.
    const char* name = entry == &intakeEntry ? "SelectIntakePage" : "SelectIntakeGroupPage";
    if (!PageFactories::has(name))
        return EntryPage::pageFor(entry, action, argument);
    PageArguments arguments;
    arguments.object = refer->selectionAnswer();
    arguments.text = "Select {}";
    if (entry == &intakeEntry)
        arguments.number = criteria.course.isNull() ? 0 : criteria.course.identity();
    return PageFactories::makePage(name, arguments);
}

bool BulkEventSearchPage::checkCriteria()
{
    const bool groups = Policy::global().get(Policy::intakeGroup);
    const bool intakes = Policy::global().get(Policy::intakeNotGroup);
    if (groups) {
        if (!intakeGroupEntry.validate(false))
            return false;
        if (!criteria.intakeGroup.isNull())
            return true;
    }
    if (intakes) {
        if (!courseEntry.validate(false) || !intakeEntry.validate(false))
            return false;
        if (!criteria.intake.isNull())
            return true;
    }
    if (groups) {
        intakeGroupEntry.focus();
        return showAttention(com::String(intakes ? "Must enter an {Search.intakeGroup} or {Search.intake}"
                                                 : "Must enter an {Search.intakeGroup}"));
    }
    // The intake entry is greyed until its course is given: the message and the focus go to what
    // can be filled first.
    if (criteria.course.isNull()) {
        courseEntry.focus();
        return showAttention(com::String(IntakeNeedsCourse));
    }
    intakeEntry.focus();
    return showAttention(com::String("Must enter an {Search.intake}"));
}

// ---- BulkEventViewPage --------------------------------------------------------------------------

BulkEventViewPage::BulkEventQuery::BulkEventQuery()
    : ModifiedByQuery(schema::table::BulkEvent), comment(*this, column::BulkEvent_comment),
      date(*this, column::BulkEvent_date), intake(*this, column::BulkEvent_intake),
      intakeGroup(*this, column::BulkEvent_intakeGroup), moduleType(*this, column::BulkEvent_moduleType),
      subject(*this, column::BulkEvent_subject), trainer(*this, column::BulkEvent_trainer),
      type(*this, column::BulkEvent_type)
{}

BulkEventViewPage::BulkEventQuery::~BulkEventQuery() = default;

BulkEventViewPage::ModuleEvents::ModuleEvents()
    : Query(schema::table::ModuleEvent), event(*this, column::ModuleEvent_event), bulk(event, column::Event_bulk),
      enrolment(event, column::Event_enrolment), student(enrolment, column::Enrolment_student),
      mark(*this, column::ModuleEvent_mark), moduleEnrolment(*this, column::ModuleEvent_moduleEnrolment),
      module(moduleEnrolment, column::ModuleEnrolment_module)
{}

BulkEventViewPage::ModuleEvents::~ModuleEvents() = default;

BulkEventViewPage::ModuleGrid::ModuleGrid(BulkEventViewPage& page)
    : GridEntry(page, com::String("{Module|s}"), 1),
      byName(query, com::String("{Module.name}"), com::Atom::intern("name")), _nameTerm(byName, query.module.name),
      _page(page)
{}

void BulkEventViewPage::ModuleGrid::writeGrid(fabrication::GridWriter& writer)
{
    _page._moduleCount = 0;
    query.Where::clear();
    query.addReferEquals(query.bulk, _page.bulkIdentity());
    // Grouped by the module: a module of several students is listed once.
    query.selectValue(query.module.identifier);
    query.selectValue(query.module.name);
    query.selectSorted(&byName);
    while (query.fetch()) {
        if (_page._moduleCount == 0)
            writeHeadings(writer, "{Module.identifier}", "{Module.name}");
        writer.addRow();
        writer.writeValueCell(query.module.identifier);
        writer.writeValueCell(query.module.name);
        ++_page._moduleCount;
    }
    query.selectAllValues();
    if (_page._moduleCount == 0) {
        writer.addRow();
        writer.writeTextCell(com::String("No {Module|s}."));
    }
}

BulkEventViewPage::StudentGrid::StudentGrid(BulkEventViewPage& page)
    : GridEntry(page, com::String("{Student|s}"), 1),
      byName(query, com::String("{Student.name}"), com::Atom::intern("name")),
      _namesTerm(byName, query.student.person.name.family, query.student.person.name.given,
                 query.student.person.name.middle),
      _identifierTerm(byName, query.student.identifier), _moduleTerm(byName, query.module.name), _page(page)
{}

void BulkEventViewPage::StudentGrid::writeGrid(fabrication::GridWriter& writer)
{
    query.Where::clear();
    query.addReferEquals(query.bulk, _page.bulkIdentity());
    query.selectSorted(&byName);
    const bool assessed = _page._moduleType == CHOICE(ModuleEventType, assessed);
    // One module: the rows are the students; several: each student's row, then its modules.
    const bool single = _page._moduleCount == 1;
    bool first = true;
    std::int32_t student = 0;
    while (query.fetch()) {
        if (first) {
            writeHeadings(writer, "{Student.identifier}", "{Student.name}");
            if (assessed)
                writer.writeTextCell(com::String("{Mark}"));
        }
        first = false;
        if (single) {
            writer.addRowForIdentity(query.identity(), 0);
            writeStudentCells(writer, query.student);
        } else {
            if (query.student.identity() != student) {
                student = query.student.identity();
                writer.addRow();
                writeStudentCells(writer, query.student);
                if (assessed)
                    writer.newCell();
            }
            writer.addRowForIdentity(query.identity(), 0);
            writer.writeValueCell(query.module.identifier);
            writer.newCell();
            writer.setNoWrap(30);
            writer.writeValue(query.module.name);
        }
        if (assessed)
            writer.writeValueCell(query.mark);
    }
    if (first) {
        writer.addRow();
        writer.writeTextCell(com::String("No {Student|s}."));
    }
}

BulkEventViewPage::BulkEventViewPage(var::Identity* bulk)
    : ViewPage(com::String("{BulkEvent}")), moduleGrid(*this), studentGrid(*this), _identity(bulk)
{}

BulkEventViewPage::~BulkEventViewPage() = default;

BulkEventViewPage* BulkEventViewPage::create(var::Identity* identity, fabrication::PageContext* context)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    BulkEventViewPage* page = com::autorelease(new BulkEventViewPage(identity));
    if (context != nullptr)
        page->setContext(context);
    return page;
}

void BulkEventViewPage::open(qv::Page& page, var::Identity* identity, fabrication::PageContext* context)
{
    page.pushPage(create(identity, context));
}

void BulkEventViewPage::dealloc()
{
    _identity.clear();
    _moduleType = nullptr;
    _type = nullptr;
    _moduleCount = 0;
    ViewPage::dealloc();
}

void BulkEventViewPage::writeBody(fabrication::SectWriter& section)
{
    bulkEvent.load(bulkIdentity());
    loadHeader(bulkEvent);
    _moduleType = itemOf(bulkEvent.moduleType, schema::ModuleEventType_);
    _type = itemOf(bulkEvent.type, schema::EventType_);
    {
        fabrication::FormWriter form(section, false);
        writeBulkEventForm(form, bulkEvent.intake, bulkEvent.intakeGroup, intakeCourse, bulkEvent.type, bulkEvent.date,
                           bulkEvent.trainer, bulkEvent.subject, bulkEvent.comment);
    }
    section.heading(com::String("{Module|s}"));
    section.writeGridEntry(moduleGrid);
    section.heading(com::String("{Student|s}"));
    section.writeGridEntry(studentGrid);
}

void BulkEventViewPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (pageContext() != nullptr)
        return;
    writer.link(eventRight(_type, fabrication::Right::Edit), com::String("Edit {BulkEvent}"));
    writer.linkAction().bind(this, &BulkEventViewPage::editClicked);
    writer.link(eventRight(_type, fabrication::Right::Delete), com::String("Delete {BulkEvent}"));
    writer.linkAction().bind(this, &BulkEventViewPage::deleteClicked);
    writePrintMenu(writer, "BulkEvent", bulkIdentity());
}

void BulkEventViewPage::editClicked(qv::Link*)
{
    if (pageContext() != nullptr)
        return;
    BulkEventEditPage::open(*this, var::Identity::create(bulkIdentity()));
}

void BulkEventViewPage::deleteClicked(qv::Link*)
{
    if (pageContext() != nullptr)
        return;
    BulkEventDeletePage::open(*this, var::Identity::create(bulkIdentity()));
}

// ---- Registration -------------------------------------------------------------------------------

void registerBulkEventPages()
{
    PageFactories::addPage(BulkEventSearchPage::FactoryName,
                           [](const PageArguments&) { return BulkEventSearchPage::create(); });
    PageFactories::addPage(BulkEventViewPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return BulkEventViewPage::create(var::Identity::create(given.number),
                                         dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage(BulkEventDeletePage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return BulkEventDeletePage::create(var::Identity::create(given.number));
    });
    registerBulkWorkshopPage();
}
