#include "Lookups/IntakePages.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/CourseTemplatePages.h"
#include "Courses/ListCoursesPage.h"
#include "Courses/ViewCoursePage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/Marker.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTableNumber.h"
#include "toolkit/qvLink.h"

namespace intakepages {

constexpr RowTable intakes = {
    .table = "Intake",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditIntakePage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteIntakePage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewIntakePage::create(identity); },
};

const RowTableFamily intakeRows(intakes);

constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison AtMost = 4;

var::Identity* orNewIntake(var::Identity* identity)
{
    return identity != nullptr ? identity : var::Identity::create(0);
}

// The rows of a table that hold the intake, counted for the in-use headings.
int holders(framework::ModelOfTable* table, framework::ModelOfTableRefer* column, std::int32_t intake)
{
    fabrication::Query query(table);
    fabrication::ReferValue held(query, column);
    held.whereEquals(intake);
    return query.count(false);
}

}  // namespace intakepages

using namespace intakepages;

const RowFamily& intakeFamily() { return intakeRows; }

com::String intakeCode(const fabrication::DateValue& startDate, const com::String& slot)
{
    com::String code;
    if (!startDate.isNull()) {
        const odbc::Date& date = startDate.storage();
        code = com::String::formatted("%02d/%02d/%04d", date.day(), date.month(), date.year());
    }
    if (!slot.isEmpty())
        code = com::String::formatted("%s@%s", code.cString(), slot.cString());
    return code;
}

// ---- The list -----------------------------------------------------------------------------------

ManageIntakesPage::Grid::Intakes::Intakes()
    : Query(schema::table::Intake), course(*this, schema::column::Intake_course),
      finishDate(*this, schema::column::Intake_finishDate), group(*this, schema::column::Intake_group),
      identifier(*this, schema::column::Intake_identifier), name(*this, schema::column::Intake_name),
      startDate(*this, schema::column::Intake_startDate),
      byStartDate(*this, com::String("{Intake.startDate}"), com::Atom::intern("startDate")),
      byStartDateTerm(byStartDate, startDate), byStartDateCourseTerm(byStartDate, course.identifier),
      byCourse(*this, com::String("{Intake.course}"), com::Atom::intern("course")),
      byCourseTerm(byCourse, course.identifier), byCourseStartDateTerm(byCourse, startDate)
{}

ManageIntakesPage::Grid::Intakes::~Intakes() = default;

ManageIntakesPage::Grid::Grid(ManageIntakesPage& page) : FamilyGrid(page, intakeFamily(), query)
{
    addColumn(query.course);
    addColumn(query.startDate);
    addColumn(query.finishDate);
    addColumn(query.name);
}

ManageIntakesPage::ManageIntakesPage()
    : EntryPage(com::String("{Intake|s}")), _course(*this, _search.course), _from(*this, _search.datesFrom),
      _thru(*this, _search.datesThru), _grid(*this)
{}

ManageIntakesPage* ManageIntakesPage::create() { return com::autorelease(new ManageIntakesPage()); }

void ManageIntakesPage::start(fabrication::EntryStart& starter) { starter.startPageInProcess(create()); }

void ManageIntakesPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(_course);
        form.writeFieldLabel(com::String("{Intake.startDate}"), true);
        form.writeInlineEntry(_from);
        form.writeInlineEntry(_thru);
    }
    writer.heading(com::String("{Intake|s}"));
    Grid::Intakes& query = _grid.query;
    query.Where::clear();
    // A group's intakes are kept through the group.
    query.group.whereNull();
    _course.fillReferValue(query, query.course);
    if (!_search.datesFrom.isNull())
        query.addDateCompareValue(query.startDate, AtLeast, _search.datesFrom);
    if (!_search.datesThru.isNull())
        query.addDateCompareValue(query.startDate, AtMost, _search.datesThru);
    writer.writeGridEntry(_grid);
}

void ManageIntakesPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &ManageIntakesPage::searchClicked);
}

void ManageIntakesPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry == &_course || entry == &_thru)
        refresh();
    else
        EntryPage::advanceFrom(entry);
}

qv::Page* ManageIntakesPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry != &_course)
        return EntryPage::pageFor(entry, action, argument);
    return SelectCoursePage::create(_course.selectionAnswer(), _course.text(), com::String("Select {}"), false);
}

bool ManageIntakesPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &_from || entry == &_thru)
        return true;
    return EntryPage::allowsNull(entry);
}

// ---- The view -----------------------------------------------------------------------------------

ViewIntakePage::IntakeQuery::IntakeQuery()
    : ArchivedQuery(schema::table::Intake), course(*this, schema::column::Intake_course),
      finishDate(*this, schema::column::Intake_finishDate), identifier(*this, schema::column::Intake_identifier),
      name(*this, schema::column::Intake_name), startDate(*this, schema::column::Intake_startDate),
      studyMode(*this, schema::column::Intake_studyMode)
{}

ViewIntakePage::IntakeQuery::~IntakeQuery() = default;

ViewIntakePage::ViewIntakePage(var::Identity* row) : ViewRowPage(intakeFamily(), row) {}

ViewIntakePage* ViewIntakePage::create(var::Identity* identity)
{
    return com::autorelease(new ViewIntakePage(identity));
}

void ViewIntakePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void ViewIntakePage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void ViewIntakePage::writeBody(fabrication::SectWriter& section)
{
    IntakeQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    _detail =
        com::String::formatted("%s %s", query.identifier.displayText().cString(), query.name.displayText().cString());
    _course = query.course.isNull() ? 0 : query.course.identity();
    fabrication::FormWriter form(section, false);
    form.writeLabelOf(query.course);
    if (_course != 0) {
        form.writeValueLink(entryRight(schema::item::Entry_course, fabrication::Right::View), query.course,
                            com::String("View {Course}"));
        if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
            link->action().bind(this, &ViewIntakePage::courseClicked);
    }
    form.writeValueWithLabel(query.startDate);
    form.writeValueWithLabel(query.finishDate);
    form.writeValueWithLabel(query.identifier);
    form.writeValueWithLabel(query.name);
    form.writeSubheading(com::String("{Enrolment} Defaults"));
    if (Policy::global().get(Policy::studyMode))
        form.writeReferValueWithLabel(query.studyMode);
}

void ViewIntakePage::writeActionMenu(fabrication::MenuWriter& menu)
{
    ViewRowPage::writeActionMenu(menu);
    writePrintMenu(menu, "Intake", shown()->identity());
}

void ViewIntakePage::courseClicked(qv::Link*) { ViewCoursePage::open(*this, var::Identity::create(_course)); }

// ---- The editor ---------------------------------------------------------------------------------

EditIntakePage::EditIntakePage(var::Identity* identity)
    : EditRowPage(intakeFamily(), row), courseEntry(*this, row.course), startDateEntry(*this, row.startDate),
      finishDateEntry(*this, row.finishDate), slotEntry(*this, row.slot, true), nameEntry(*this, row.name),
      courseTemplateEntry(*this, row.courseTemplate), deliveryLocationEntry(*this, row.deliveryLocation),
      studyModeEntry(*this, row.studyMode, row.studyMode.name), identifierMarker(com::String("{Intake.identifier}"))
{
    identifierMarker.writer().bind(this, &EditIntakePage::writeIdentifierMarker);
    setIdentity(identity);
}

EditIntakePage* EditIntakePage::create(var::Identity* identity)
{
    return com::autorelease(new EditIntakePage(orNewIntake(identity)));
}

void EditIntakePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditIntakePage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void EditIntakePage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(courseEntry);
    form.writeEntryAs(startDateEntry, false);
    form.writeEntry(finishDateEntry);
    form.writeEntry(slotEntry);
    form.writeText(com::String(" Use only when there is more than one {Intake} per day."));
    form.writeMarkerWithLabel(identifierMarker);
    form.writeEntry(nameEntry);
    form.writeSubheading(com::String("{Enrolment} Defaults"));
    form.writeEntry(courseTemplateEntry);
    form.writeEntry(deliveryLocationEntry);
    if (Policy::global().get(Policy::studyMode))
        form.writeEntry(studyModeEntry);
}

void EditIntakePage::writeIdentifierMarker(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    writer.text(intakeCode(row.startDate, slotEntry.text()));
}

void EditIntakePage::beforeSave(odbc::Transaction& transaction)
{
    // Whatever code was stored goes: the code always follows the start date and the slot.
    row.identifier.set(intakeCode(row.startDate, row.slot.isNull() ? com::String() : row.slot.displayText()));
    EditRowPage::beforeSave(transaction);
}

void EditIntakePage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    EditRowPage::entryChanged(entry, empty, valid);
    if (entry == &startDateEntry || entry == &slotEntry)
        identifierMarker.rewriteOn(this);
}

qv::Page* EditIntakePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &courseEntry)
        return SelectCoursePage::create(courseEntry.selectionAnswer(), courseEntry.text(), com::String("Select {}"),
                                        false);
    if (entry == &courseTemplateEntry) {
        var::Identity* course = var::Identity::create(row.course.isNull() ? 0 : row.course.identity());
        return SelectCourseTemplatePage::create(course, courseTemplateEntry.selectionAnswer(), com::String("Select {}"),
                                                false);
    }
    if (entry == &deliveryLocationEntry && PageFactories::has("SelectDeliveryLocationPage")) {
        PageArguments arguments;
        arguments.object = deliveryLocationEntry.selectionAnswer();
        arguments.text = deliveryLocationEntry.text().isNull() ? std::string() : deliveryLocationEntry.text().cString();
        return PageFactories::makePage("SelectDeliveryLocationPage", arguments);
    }
    return EditRowPage::pageFor(entry, action, argument);
}

bool EditIntakePage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &startDateEntry)
        return false;
    return EditRowPage::allowsNull(entry);
}

bool EditIntakePage::accepts(fabrication::Entry* entry)
{
    if (entry == &finishDateEntry && !row.finishDate.isNull() && !row.startDate.isNull() &&
        row.finishDate.isBefore(row.startDate))
        return showAttention(com::String("{Intake.finishDate} cannot be before {Intake.startDate}!"));
    return EditRowPage::accepts(entry);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteIntakePage::DeleteIntakePage() : DeleteRowPage(intakeFamily(), row) {}

DeleteIntakePage* DeleteIntakePage::create(var::Identity* identity)
{
    DeleteIntakePage* page = com::autorelease(new DeleteIntakePage());
    page->_shown = orNewIntake(identity);
    page->setIdentity(page->_shown);
    return page;
}

void DeleteIntakePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteIntakePage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void DeleteIntakePage::dealloc()
{
    _shown.clear();
    DeleteRowPage::dealloc();
}

void DeleteIntakePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(row.course);
    form.writeValueWithLabel(row.identifier);
    form.writeValueWithLabel(row.name);
    form.writeValueWithLabel(row.startDate);
    form.writeValueWithLabel(row.finishDate);
}

void DeleteIntakePage::writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form, const com::String&)
{
    writeQuestion(section, form);
    const std::int32_t intake = _shown->identity();
    const struct {
        framework::ModelOfTable* table;
        framework::ModelOfTableRefer* column;
        const char* format;
    } holding[] = {
        {schema::table::Enrolment, schema::column::Enrolment_intake, "Unable to delete while %d {Enrolment|s} exist."},
        {schema::table::PreEnrolment, schema::column::PreEnrolment_intake,
         "Unable to delete while %d {PreEnrolment|s} exist."},
        {schema::table::CourseTemplate, schema::column::CourseTemplate_intake,
         "Unable to delete while %d {CourseTemplate|s} exist."},
    };
    // All three, even those at 0: the user sees at once which kind holds the intake.
    form.closeBlock();
    for (const auto& held : holding)
        section.heading(com::String::formatted(held.format, holders(held.table, held.column, intake)));
}
