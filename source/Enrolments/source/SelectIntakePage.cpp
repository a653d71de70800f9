#include "Enrolments/SelectIntakePage.h"

#include <string>

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Courses/ListCoursesPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "toolkit/qvLink.h"
#include "values/varVariable.h"

namespace selectintake {

constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison AtMost = 4;

// The template an intake names.
class IntakeTemplate : public fabrication::Query {
public:
    IntakeTemplate() : Query(schema::table::Intake), courseTemplate(*this, schema::column::Intake_courseTemplate) {}
    fabrication::ReferValue courseTemplate;
};

std::int32_t identityOf(const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

// A page of the lookup tables for the identity, started from the grid; nothing while the table's
// module has not registered it.
qv::Page* lookupPage(const std::string& name, var::Identity* identity)
{
    if (!PageFactories::has(name))
        return nullptr;
    PageArguments arguments;
    arguments.object = identity;
    arguments.number = identity->identity();
    return PageFactories::makePage(name, arguments);
}

}  // namespace selectintake

// ---- Query --------------------------------------------------------------------------------------

SelectIntakePage::TemplateRefer::TemplateRefer(fabrication::ValueContainer& container,
                                               framework::ModelOfTableRefer* column)
    : ReferValue(container, column), reportTo(this, schema::column::CourseTemplate_reportTo)
{}

SelectIntakePage::TemplateRefer::~TemplateRefer() = default;

SelectIntakePage::Intakes::Intakes()
    : Query(schema::table::Intake), course(*this, schema::column::Intake_course),
      courseTemplate(*this, schema::column::Intake_courseTemplate),
      finishDate(*this, schema::column::Intake_finishDate), group(*this, schema::column::Intake_group),
      name(*this, schema::column::Intake_name), slot(*this, schema::column::Intake_slot),
      startDate(*this, schema::column::Intake_startDate),
      byStartDate(*this, com::String("{Intake.startDate}"), com::Atom::intern("startDate")),
      _startTerm(byStartDate, startDate)
{}

SelectIntakePage::Intakes::~Intakes() = default;

std::int32_t SelectIntakePage::templateOf(std::int32_t intake)
{
    if (intake == 0)
        return 0;
    selectintake::IntakeTemplate row;
    row.load(intake);
    return selectintake::identityOf(row.courseTemplate);
}

// ---- Grid ---------------------------------------------------------------------------------------

SelectIntakePage::Grid::Grid(SelectIntakePage& page)
    : SimpleGridEntry(page, com::String("{Intake}"), page.intakes, fabrication::GridLinkRights(), 1, 0), _page(page)
{
    addColumn(page.intakes.startDate);
    addColumn(page.intakes.finishDate);
    addCustomColumn(codeColumn);
    addColumn(page.intakes.name);
}

const fabrication::GridLinkRights& SelectIntakePage::Grid::linkRights()
{
    _rights.clear();
    fillEntryLinkRights(_rights, "intake");
    return _rights;
}

bool SelectIntakePage::Grid::rowObject(com::Object*& out)
{
    out = com::autorelease(new Detail(selectintake::identityOf(_page.intakes.group),
                                      selectintake::identityOf(_page.intakes.courseTemplate)));
    return true;
}

void SelectIntakePage::Grid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(com::String("{Intake.identifier}"));
}

void SelectIntakePage::Grid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    if (_page.intakes.group.isNull())
        writer.writeValue(_page.intakes.slot);
    else
        writer.writeValue(_page.intakes.group.identifier);
}

void SelectIntakePage::Grid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                        bool focused, int selectionState)
{
    const Policy& policy = Policy::global();
    writeSelectLink(writer, focused, selectionState, false, _page.pattern());
    writer.writeLink(rights.add, true, true, com::String("Add {a Intake}"));
    writer.linkAction().bind(this, &Grid::addIntake);
    writer.setLinkEnabled(
        {{policy.get(Policy::intakeNotGroup), "The policy does not let enrolments take intakes outside a group."}});
    writer.writeLink(rights.add, true, true, com::String("Add {a IntakeGroup}"));
    writer.linkAction().bind(this, &Grid::addIntakeGroup);
    writer.setLinkEnabled({{policy.get(Policy::intakeGroup), "The policy does not keep intake groups."}});
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, true);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

void SelectIntakePage::Grid::selectRecord(var::Identity* identity)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    com::Object* object = nullptr;
    int selected = 0;
    const Detail* row = nullptr;
    if (selectedIdentityNumber(selected) && selected == identity->identity() && selectedObject(object))
        row = dynamic_cast<const Detail*>(object);
    _page.choose(identity->identity(), row);
}

// A greyed link can still be reached through a short cut or a page left standing since the rights
// changed: every action asks the intake rights again, a group's too.
void SelectIntakePage::Grid::startAdd(const char* name)
{
    refuseDenied(fabrication::GridLinkRights::Add, "Add {a Intake}");
    var::Identity* added = var::Identity::create(0);
    PageArguments arguments;
    arguments.object = added;
    startPageForIdentity(added, PageFactories::makePage(name, arguments));
}

void SelectIntakePage::Grid::addIntake(qv::Link*)
{
    refuseDenied(fabrication::GridLinkRights::Add, "Add {a Intake}");
    startAdd("EditIntakePage");
}

void SelectIntakePage::Grid::addIntakeGroup(qv::Link*)
{
    refuseDenied(fabrication::GridLinkRights::Add, "Add {a IntakeGroup}");
    // The group's number comes back, not an intake's: it must not reach selectRecord.
    var::Identity* added = var::Identity::create(0);
    PageArguments arguments;
    arguments.object = added;
    startPageWithReturn(PageFactories::makePage("EditIntakeGroupPage", arguments),
                        qv::Page::Completion(this, &Grid::groupAdded), added);
}

void SelectIntakePage::Grid::groupAdded(qv::Page*, com::Object* answer, bool&)
{
    auto* group = dynamic_cast<var::Identity*>(answer);
    if (group == nullptr || group->identity() == 0)
        return;
    fabrication::Query intakes(schema::table::Intake);
    fabrication::ReferValue ofGroup(intakes, schema::column::Intake_group);
    fabrication::ReferValue ofCourse(intakes, schema::column::Intake_course);
    ofGroup.whereEquals(group->identity());
    ofCourse.whereEquals(selectintake::identityOf(_page.searchRecord.course));
    intakes.select();
    const std::int32_t intake = intakes.fetch() ? intakes.identity() : 0;
    intakes.close();
    if (intake == 0) {
        _page.refresh();
        return;
    }
    // Settled as for any grouped row: from the intake's own template.
    _page.choose(intake, nullptr);
}

void SelectIntakePage::Grid::startRowPage(fabrication::GridLinkRights::Link action, const char* intakePage,
                                          const char* groupPage, var::Identity* identity)
{
    com::Object* object = nullptr;
    const Detail* row = selectedObject(object) ? dynamic_cast<const Detail*>(object) : nullptr;
    if (row == nullptr || identity == nullptr || identity->identity() == 0)
        return;
    refuseDenied(action);
    qv::Page* page = row->group != 0 ? selectintake::lookupPage(groupPage, var::Identity::create(row->group))
                                     : selectintake::lookupPage(intakePage, identity);
    if (page != nullptr)
        startPage(page);
}

void SelectIntakePage::Grid::viewRecord(var::Identity* identity)
{
    startRowPage(fabrication::GridLinkRights::View, "ViewIntakePage", "ViewIntakeGroupPage", identity);
}

void SelectIntakePage::Grid::editRecord(var::Identity* identity)
{
    startRowPage(fabrication::GridLinkRights::Edit, "EditIntakePage", "EditIntakeGroupPage", identity);
}

void SelectIntakePage::Grid::deleteRecord(var::Identity* identity)
{
    startRowPage(fabrication::GridLinkRights::Delete, "DeleteIntakePage", "DeleteIntakeGroupPage", identity);
}

// ---- Page ---------------------------------------------------------------------------------------

SelectIntakePage::SelectIntakePage(var::Identity* answer, const com::String& pattern, bool ownTitle)
    : EntryPage(com::String("Select {a Intake}")), fromEntry(*this, searchRecord.datesFrom),
      thruEntry(*this, searchRecord.datesThru), grid(*this), _answer(answer), _pattern(pattern), _ownTitle(ownTitle)
{}

SelectIntakePage::~SelectIntakePage() = default;

SelectIntakePage* SelectIntakePage::create(var::Identity* answer, std::int32_t course, const com::String& pattern,
                                           bool ownTitle)
{
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    auto* page = com::autorelease(new SelectIntakePage(answer, pattern, ownTitle));
    if (course != 0 && !page->searchRecord.course.loadReferred(course))
        throw e::RecordNotFound();
    return page;
}

SelectIntakePage* SelectIntakePage::createForEnrolment(AddEnrolmentDetail* detail, const com::String& pattern,
                                                       bool ownTitle)
{
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    auto* page = com::autorelease(new SelectIntakePage(detail->intake(), pattern, ownTitle));
    page->_detail = detail;
    page->_courseSource = detail->course();
    page->_settleTemplate = !detail->courseTemplateKnown()->value();
    return page;
}

void SelectIntakePage::dealloc()
{
    _detail.clear();
    _courseSource.clear();
    _answer.clear();
    EntryPage::dealloc();
}

com::Object* SelectIntakePage::pageIdentity() { return _answer; }

void SelectIntakePage::title(com::String& out)
{
    if (_ownTitle || _pattern.isEmpty()) {
        EntryPage::title(out);
        return;
    }
    fillTitle(out, _pattern, com::String("{Intake|s}"));
}

bool SelectIntakePage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &fromEntry || entry == &thruEntry)
        return true;
    return entry->allowsNull();
}

void SelectIntakePage::writeBody(fabrication::SectWriter& writer)
{
    if (forEnrolment()) {
        // Answers the picker: the enrolment's own pages ask their rights.
        writer.headingLink(fabrication::noRight(), com::String("Enrol with no {Intake}"));
        if (qv::Link* link = writer.lastLink())
            link->action().bind(this, &SelectIntakePage::chooseNoIntake);
    }
    // An earlier step may have chosen the course since the page was built, or changed it.
    if (_courseSource && _courseSource->identity() != selectintake::identityOf(searchRecord.course)) {
        if (_courseSource->identity() == 0)
            searchRecord.course.setNull();
        else
            searchRecord.course.loadReferred(_courseSource->identity());
    }
    writer.heading(com::String("Search for"));
    {
        fabrication::FormWriter form(writer, false);
        form.writeReferValueWithLabel(searchRecord.course);
        form.writeFieldLabel(com::String("{Intake.startDate}"), true);
        form.writeInlineEntry(fromEntry);
        form.writeInlineEntry(thruEntry);
    }
    writer.heading(com::String("Select from"));
    setRules();
    writer.writeGridEntry(grid);
    if (!forEnrolment())
        return;
    bool none = false;
    bool one = false;
    _passedBy = grid.rowCountState(none, one) && none;
    if (_passedBy) {
        com::Retained<SelectIntakePage> keep = this;
        chooseNoIntake();
    }
}

void SelectIntakePage::setRules()
{
    intakes.Where::clear();
    const std::int32_t course = selectintake::identityOf(searchRecord.course);
    // The enrolment form always has a course; the plain picker of no course lists every intake.
    if (course != 0 || forEnrolment())
        intakes.addReferEquals(intakes.course, course);
    if (forEnrolment()) {
        intakes.Where::open(false);
        intakes.addReferEquals(intakes.courseTemplate.reportTo, _detail->reportTo()->identity());
        intakes.addNull(intakes.courseTemplate.reportTo);
        intakes.Where::close();
    }
    if (!searchRecord.datesFrom.isNull())
        intakes.addDateCompareValue(intakes.startDate, selectintake::AtLeast, searchRecord.datesFrom);
    if (!searchRecord.datesThru.isNull())
        intakes.addDateCompareValue(intakes.startDate, selectintake::AtMost, searchRecord.datesThru);
}

void SelectIntakePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &SelectIntakePage::searchClicked);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectIntakePage::cancelClicked);
}

void SelectIntakePage::advanceFrom(fabrication::Entry* after)
{
    if (after == &thruEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

void SelectIntakePage::choose(std::int32_t intake, const Detail* row)
{
    if (_detail && _settleTemplate) {
        const std::int32_t courseTemplate = row != nullptr ? row->courseTemplate : templateOf(intake);
        _detail->courseTemplate()->setIdentity(courseTemplate);
        _detail->courseTemplateKnown()->setValue(courseTemplate != 0);
    }
    _answer->setIdentity(intake);
    com::Retained<SelectIntakePage> keep = this;
    nextStep();
}

void SelectIntakePage::chooseNoIntake(qv::Link*)
{
    if (_detail && _settleTemplate) {
        _detail->courseTemplate()->setIdentity(0);
        _detail->courseTemplateKnown()->setValue(false);
    }
    _answer->setIdentity(0);
    com::Retained<SelectIntakePage> keep = this;
    nextStep();
}

void registerSelectIntakePage()
{
    PageFactories::addPage("SelectIntakePage", [](const PageArguments& given) -> qv::Page* {
        auto* answer = dynamic_cast<var::Identity*>(given.object);
        // The callers hand either the title pattern or the text typed in the entry, which the
        // picker, searching by dates, does not use.
        const bool pattern = given.text.find("{}") != std::string::npos;
        return SelectIntakePage::create(answer != nullptr ? answer : var::Identity::create(0), given.number,
                                        com::String(pattern ? given.text.c_str() : "Select {}"), false);
    });
    PageFactories::addPage("SelectIntakePage.createForEnrolment", [](const PageArguments& given) -> qv::Page* {
        return SelectIntakePage::createForEnrolment(dynamic_cast<AddEnrolmentDetail*>(given.object),
                                                    com::String(given.text.c_str()), given.number != 0);
    });
}
