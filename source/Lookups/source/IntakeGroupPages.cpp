/*
 * Lists, picks, shows, edits and deletes intake groups, and ties each group to its courses through
 * Intake rows. The list and the picker share a course criterion that narrows them to groups with
 * an intake of the chosen course. The editor keeps each course in two places, as a child in
 * `row.courses` and as an entry record in `_courses`, and rows() joins the two for the grid, the
 * check and the save. A save relies on beforeStore(), beforeSave() and afterSave() running in that
 * order, with `_numbered` and `_untaken` carrying the state of an automatic code between them.
 * Deleted courses stay in the editor's grid, greyed, so that they can be brought back.
 */
#include "Lookups/IntakeGroupPages.h"

#include <algorithm>

#include "Application/LinkRights.h"
#include "Courses/ListCoursesPage.h"
#include "Courses/ViewCoursePage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvGrid.h"

namespace intakegrouppages {

constexpr RowTable intakeGroups = {
    .table = "IntakeGroup",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditIntakeGroupPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteIntakeGroupPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewIntakeGroupPage::create(identity); },
};

const RowTableFamily intakeGroupRows(intakeGroups);

// Turns a null identity into one that holds 0, so the edit and delete pages can pass the result to
// setIdentity() without a test of their own. An identity that is given comes back as the same
// object, even if it holds 0.
var::Identity* orNewGroup(var::Identity* identity) { return identity != nullptr ? identity : var::Identity::create(0); }

}  // namespace intakegrouppages

using namespace intakegrouppages;

const RowFamily& intakeGroupFamily() { return intakeGroupRows; }

// ---- The list and the picker --------------------------------------------------------------------

IntakeGroupListQuery::IntakeGroupListQuery()
    : Query(schema::table::IntakeGroup), identifier(*this, schema::column::IntakeGroup_identifier),
      name(*this, schema::column::IntakeGroup_name), startDate(*this, schema::column::IntakeGroup_startDate),
      finishDate(*this, schema::column::IntakeGroup_finishDate),
      byIdentifier(*this, com::String("{IntakeGroup.identifier}"), com::Atom::intern("identifier")),
      byIdentifierTerm(byIdentifier, identifier),
      byName(*this, com::String("{IntakeGroup.name}"), com::Atom::intern("name")), byNameTerm(byName, name),
      byNameIdentifierTerm(byName, identifier)
{}

IntakeGroupListQuery::~IntakeGroupListQuery() = default;

IntakeGroupCourseCriterion::IntakeGroupCourseCriterion(fabrication::EntryContainer& page, SearchAlter& search)
    : _search(search), _course(page, search.course)
{}

// Adds nothing when no course is chosen, so the whole list stays. Otherwise it asks for groups
// that have an Intake row with the chosen course: a group with intakes for courses 4 and 9 is kept
// when 4 is chosen and dropped when 5 is. As an exists condition, it does not make a group appear
// once for each matching intake.
void IntakeGroupCourseCriterion::restrict(fabrication::Query& query)
{
    if (!_search.course.isNull())
        query.addExistsFieldEquals(schema::column::Intake_group, schema::column::Intake_course,
                                   _search.course.identity());
}

// The entry's own answer object goes to the picker, along with the text typed so far, so that the
// choice comes back to this entry and the search need not be typed again.
qv::Page* IntakeGroupCourseCriterion::picker()
{
    return SelectCoursePage::create(_course.selectionAnswer(), _course.text(), com::String("Select {}"), false);
}

ManageIntakeGroupsPage::Grid::Grid(ManageIntakeGroupsPage& page) : FamilyGrid(page, intakeGroupFamily(), query)
{
    addColumn(query.identifier);
    addColumn(query.name);
    addColumn(query.startDate);
    addColumn(query.finishDate);
}

ManageIntakeGroupsPage::ManageIntakeGroupsPage()
    : ManageRowsPage(intakeGroupFamily()), _group(*this, _search.intakeGroup), _course(*this, _search), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _group.setFilter(true);
}

ManageIntakeGroupsPage* ManageIntakeGroupsPage::create() { return com::autorelease(new ManageIntakeGroupsPage()); }

void ManageIntakeGroupsPage::start(fabrication::EntryStart& starter) { starter.startPageInProcess(create()); }

void ManageIntakeGroupsPage::writeSearchRow(fabrication::FormWriter& form)
{
    form.writeEntry(_course.entry());
    form.writeEntry(_group);
}

qv::Page* ManageIntakeGroupsPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // Compared by address: it has to be the same entry object that writeSearchRow() wrote. Other
    // entries are left to the base class.
    if (entry == &_course.entry())
        return _course.picker();
    return ManageRowsPage::pageFor(entry, action, argument);
}

SelectIntakeGroupPage::Grid::Grid(SelectIntakeGroupPage& page) : PatternPickerGrid(page, intakeGroupFamily(), query)
{
    addColumn(query.identifier);
    addColumn(query.name);
}

SelectIntakeGroupPage::SelectIntakeGroupPage(var::Identity* answer, const com::String& pattern, bool ownTitle)
    : PatternPickRowPage(intakeGroupFamily(), answer, pattern, ownTitle, com::String("{IntakeGroup}")),
      _group(*this, search.intakeGroup), _course(*this, search), _grid(*this)
{
    _group.setFilter(true);
}

// Makes the picker with no course set; create() builds on it and adds the course.
SelectIntakeGroupPage* SelectIntakeGroupPage::createPlain(var::Identity* answer, const com::String& typed,
                                                          const com::String& pattern, bool ownTitle)
{
    SelectIntakeGroupPage* page = com::autorelease(new SelectIntakeGroupPage(answer, pattern, ownTitle));
    if (!typed.isEmpty())
        page->_group.setSearchText(typed);
    return page;
}

SelectIntakeGroupPage* SelectIntakeGroupPage::create(var::Identity* answer, std::int32_t course,
                                                     const com::String& typed, const com::String& pattern,
                                                     bool ownTitle)
{
    SelectIntakeGroupPage* page = createPlain(answer, typed, pattern, ownTitle);
    // A course of 0 means no course, and nothing is loaded. Any other number is loaded into
    // `search.course`, the field the course criterion was built on, so the list opens already
    // narrowed to that course. A number with no row behind it throws, and the caller gets no page.
    if (course != 0 && !page->search.course.loadReferred(course))
        throw e::RecordNotFound();
    return page;
}

void SelectIntakeGroupPage::writeSearchRow(fabrication::FormWriter& form)
{
    form.writeEntry(_group);
    form.writeEntry(_course.entry());
}

qv::Page* SelectIntakeGroupPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &_course.entry())
        return _course.picker();
    return PatternPickRowPage::pageFor(entry, action, argument);
}

// ---- The view -----------------------------------------------------------------------------------

ViewIntakeGroupPage::IntakeGroupQuery::IntakeGroupQuery()
    : ArchivedQuery(schema::table::IntakeGroup), identifier(*this, schema::column::IntakeGroup_identifier),
      name(*this, schema::column::IntakeGroup_name), startDate(*this, schema::column::IntakeGroup_startDate),
      finishDate(*this, schema::column::IntakeGroup_finishDate)
{}

ViewIntakeGroupPage::IntakeGroupQuery::~IntakeGroupQuery() = default;

// Reads Intake rows, not Course rows, so the grid has a line for each intake and reaches the
// course's fields through the reference. `group` is here for the condition that writeBody() sets.
// Sorting by name has the identifier as its second term, which puts two courses of the same name
// in identifier order.
ViewIntakeGroupPage::CourseGrid::Intakes::Intakes()
    : Query(schema::table::Intake), course(*this, schema::column::Intake_course),
      group(*this, schema::column::Intake_group),
      byIdentifier(*this, com::String("{Course.identifier}"), com::Atom::intern("identifier")),
      byIdentifierTerm(byIdentifier, course.identifier),
      byName(*this, com::String("{Course.name}"), com::Atom::intern("name")), byNameTerm(byName, course.name),
      byNameIdentifierTerm(byName, course.identifier)
{}

ViewIntakeGroupPage::CourseGrid::Intakes::~Intakes() = default;

ViewIntakeGroupPage::CourseGrid::CourseGrid(ViewIntakeGroupPage& page)
    : SimpleGridEntry(page, com::String("{Course}"), query, fabrication::GridLinkRights(), 1, 0)
{
    addColumn(query.course);
}

// The rows are intakes, but each answers with the number of its course, because viewRecord() opens
// a course page with it. An intake without a course answers 0, which viewRecord() ignores.
std::int32_t ViewIntakeGroupPage::CourseGrid::rowIdentity()
{
    return query.course.isNull() ? 0 : query.course.identity();
}

const fabrication::GridLinkRights& ViewIntakeGroupPage::CourseGrid::linkRights()
{
    // The rights are those of the course entry, not the group's, since the links lead to courses.
    // They are worked out on each call and kept in `_rights` because the method returns a
    // reference, which a local could not back.
    _rights = entryLinkRights(schema::item::Entry_course);
    return _rights;
}

// Offers viewing and sorting only; a group's courses are added and taken off in the editor.
void ViewIntakeGroupPage::CourseGrid::writeLinks(fabrication::MenuWriter& writer,
                                                 const fabrication::GridLinkRights& rights, bool focused,
                                                 int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeSortMenu(writer);
}

void ViewIntakeGroupPage::CourseGrid::viewRecord(var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    ViewCoursePage::open(*this, var::Identity::create(identity->identity()));
}

ViewIntakeGroupPage::ViewIntakeGroupPage(var::Identity* row) : ViewRowPage(intakeGroupFamily(), row), _courses(*this) {}

ViewIntakeGroupPage* ViewIntakeGroupPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewIntakeGroupPage(identity));
}

void ViewIntakeGroupPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void ViewIntakeGroupPage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void ViewIntakeGroupPage::writeBody(fabrication::SectWriter& section)
{
    IntakeGroupQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    // Joins code and name with a space: "A1" and "Autumn" give "A1 Autumn". The texts from
    // displayText() last until the end of the statement, so the pointers taken from them hold for
    // the call.
    _detail =
        com::String::formatted("%s %s", query.identifier.displayText().cString(), query.name.displayText().cString());
    {
        // The braces around the form destroy it before the subheading and the grid are written to
        // the same section.
        fabrication::FormWriter form(section, false);
        form.writeValueWithLabel(query.identifier);
        form.writeValueWithLabel(query.name);
        form.writeValueWithLabel(query.startDate);
        form.writeValueWithLabel(query.finishDate);
    }
    section.subheading(com::String("{Course|s}"));
    // The query belongs to the grid and lives on between calls, so the group condition of an
    // earlier call is cleared before a new one is set. Without this, conditions would pile up each
    // time the page is written.
    _courses.query.Where::clear();
    _courses.query.group.whereEquals(shown()->identity());
    section.writeGridEntry(_courses);
}

void ViewIntakeGroupPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    ViewRowPage::writeActionMenu(menu);
    // The group's own reports: an intake's would be handed a group's number as an intake's.
    writePrintMenu(menu, "IntakeGroup", shown()->identity());
}

// ---- The editor ---------------------------------------------------------------------------------

EditIntakeGroupPage::Course::Course(EditIntakeGroupPage& page, IntakeGroupAlter::Course& child)
    : EntryRecord(page, child), _child(child)
{}

EditIntakeGroupPage::CourseGrid::CourseGrid(EditIntakeGroupPage& page)
    : GridEntry(page, com::String("{Course}"), 1), _page(page)
{}

// Sorts a copy of the pointers, so the order of `row.courses` is not touched. The sort is stable:
// B2, A1, B2 becomes A1, B2, B2 with the two B2 rows still in list order.
std::vector<EditIntakeGroupPage::Course*> EditIntakeGroupPage::CourseGrid::sortedRows() const
{
    std::vector<Course*> rows = _page.rows();
    std::stable_sort(rows.begin(), rows.end(), [](Course* one, Course* other) {
        return one->child().course.identifier.compare(other->child().course.identifier) < 0;
    });
    return rows;
}

void EditIntakeGroupPage::CourseGrid::writeGrid(fabrication::GridWriter& writer)
{
    const std::vector<Course*> rows = sortedRows();
    if (rows.empty()) {
        // This line is written without an identity or an object, as there is no course behind it
        // to select.
        writer.addRow();
        writer.writeTextCell(com::String("No courses"));
        return;
    }
    writer.addHeaderRow();
    writer.writeTextCell(com::String("{Course.identifier}"));
    writer.writeTextCell(com::String("{Course.name}"));
    for (Course* row : rows) {
        // Both keys are needed later: courseChosen() selects a row by the course's number, while
        // selectedRow() and rewriteRow() find it by the Course object.
        writer.addRowForIdentityAndObject(row->child().course.identity(), row, 0);
        writeRowCells(writer, *row);
    }
}

// Shared by writeGrid() and rewriteRow(), so a row written again has the same cells in the same
// order as when the grid was first written. It adds no row itself; the caller has already done
// that.
void EditIntakeGroupPage::CourseGrid::writeRowCells(fabrication::GridWriter& writer, Course& row)
{
    const bool greyed = !row.kept();
    writer.writeValueCellMaybeGreyed(greyed, row.child().course.identifier);
    writer.writeValueCellMaybeGreyed(greyed, row.child().course.name);
}

// Gives null when nothing is selected and also when the selected object is not a Course, so
// callers have one test to make.
EditIntakeGroupPage::Course* EditIntakeGroupPage::CourseGrid::selectedRow() const
{
    com::Object* object = nullptr;
    return selectedObject(object) ? dynamic_cast<Course*>(object) : nullptr;
}

void EditIntakeGroupPage::CourseGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writer.link(fabrication::noRight(), com::String("Add {Course}"));
    writer.linkAction().bind(this, &CourseGrid::addClicked);
    Course* selected = selectedRow();
    // Only one of the two links is written, by the state of the selected row. With no selection
    // the menu falls to the delete link, which is then disabled.
    if (selected != nullptr && !selected->kept()) {
        writer.link(fabrication::noRight(), com::String("Un-delete {Course}"));
        writer.linkAction().bind(this, &CourseGrid::undeleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    } else {
        writer.link(fabrication::noRight(), com::String("Delete {Course}"));
        writer.linkAction().bind(this, &CourseGrid::deleteClicked);
        // The null test is needed here because this branch also runs with no selection; in the
        // branch above, `selected` is known to be set.
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused && selected != nullptr)});
    }
}

void EditIntakeGroupPage::CourseGrid::addCourse()
{
    // One object serves as the picker's answer and as the value handed to picked(). It starts at
    // 0, and if it is still 0 on return, courseChosen() does nothing.
    var::Identity* chosen = var::Identity::create(0);
    startPageWithReturn(
        SelectCoursePage::create(chosen, com::String(), com::String("Add highlighted {} to {IntakeGroup}"), false),
        qv::Page::Completion(this, &CourseGrid::picked), chosen);
}

void EditIntakeGroupPage::CourseGrid::picked(qv::Page*, com::Object* answer, bool&)
{
    courseChosen(dynamic_cast<var::Identity*>(answer));
}

// Adds the course, or selects it if the group already has it. Choosing course 7 while its row is
// greyed selects that row and leaves it greyed; the user brings it back with the un-delete link.
void EditIntakeGroupPage::CourseGrid::courseChosen(var::Identity* course)
{
    if (course == nullptr || course->identity() == 0)
        return;
    const std::int32_t chosen = course->identity();
    fabrication::EntryRecord_* found = nullptr;
    IntakeGroupAlter::Course* existing = nullptr;
    IntakeGroupAlter::Course* child = nullptr;
    IntakeGroupAlter::Course* held = nullptr;
    // Looks through the children themselves, so courses that were taken off are found too. The
    // null test comes first because a child without a course has no number to compare.
    for (decltype(_page.row.courses)::Iterate walk(_page.row.courses); (held = walk.next()) != nullptr;)
        if (!held->course.isNull() && held->course.identity() == chosen)
            existing = held;
    // Each course once: one already on the list, taken off or not, is the one selected.
    if (existing != nullptr) {
        if (!_page._courses.findRecord(found, existing))
            throw e::Assertion("_courses.find(entry, alter)", __FILE__, __LINE__);
    } else {
        // Holds the new child until the list has it. If the course cannot be loaded, the throw
        // releases the child and neither `row.courses` nor `_courses` has changed.
        com::Retained<fabrication::RecordChild_> made;
        made.adopt(_page.row.courses.newChild());
        child = static_cast<IntakeGroupAlter::Course*>(made.get());
        if (!child->course.loadReferred(chosen))
            throw e::RecordNotFound();
        // The child has to be in both collections: rows() walks `row.courses` and skips a child
        // that has no record in `_courses`, so the grid, the check and the copying in beforeSave()
        // would pass it by.
        _page.row.courses.add(child);
        _page._courses.add(*child);
    }
    selectItem(chosen, 0);
    _page.setFocusGrid(this, false);
    _page.refresh();
}

void EditIntakeGroupPage::CourseGrid::deleteCourse() { mark(false); }

void EditIntakeGroupPage::CourseGrid::undeleteCourse() { mark(true); }

// Does nothing with no selection or when the row is already in the wanted state, so a repeated
// click does not write the row again.
void EditIntakeGroupPage::CourseGrid::mark(bool kept)
{
    Course* selected = selectedRow();
    if (selected == nullptr || selected->kept() == kept)
        return;
    {
        // One relayout of the page for the row written again, when the lock ends.
        qv::Glyph::PaintLock lock(grid());
        // Declared after the lock and so destroyed before it: what the rewriting autoreleased is
        // gone by the time the lock ends.
        com::AutoreleaseScope scope;
        selected->child().record().setPresent(kept);
        rewriteRow(*selected);
    }
    // The state of the row has changed, so the menu has to swap its delete link for the un-delete
    // link, or the reverse.
    refreshMenu();
}

// Replaces the cells of one row in place, leaving the other rows alone. The row is found by the
// object that writeGrid() attached to it, so it must have been written to the grid before;
// otherwise this throws.
void EditIntakeGroupPage::CourseGrid::rewriteRow(Course& row)
{
    qv::Block* block = nullptr;
    if (grid() == nullptr || !grid()->findBlockByParameterObject(block, &row))
        throw e::Assertion("grid()->findBlockByParameterObject(block, course)", __FILE__, __LINE__);
    fabrication::GridWriter::rewriteRow(*this, *block,
                                        [&](fabrication::GridWriter& writer) { writeRowCells(writer, row); });
}

// A record with the identifier alone, used to remember what that field held before a number was
// taken for it.
EditIntakeGroupPage::Untaken::Untaken()
    : Record(schema::table::IntakeGroup), identifier(*this, schema::column::IntakeGroup_identifier)
{}

EditIntakeGroupPage::EditIntakeGroupPage(var::Identity* identity)
    : EditRowPage(intakeGroupFamily(), row), identifierEntry(*this, row.identifier), nameEntry(*this, row.name),
      startDateEntry(*this, row.startDate), finishDateEntry(*this, row.finishDate), _courses(*this, row.courses),
      _courseGrid(*this)
{
    setIdentity(identity);
}

EditIntakeGroupPage* EditIntakeGroupPage::create(var::Identity* identity)
{
    return com::autorelease(new EditIntakeGroupPage(orNewGroup(identity)));
}

void EditIntakeGroupPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditIntakeGroupPage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

// Returns the entry records in the order of `row.courses`, including courses that were taken off,
// so a caller that wants the remaining ones has to test kept(). Children with no entry record are
// skipped.
std::vector<EditIntakeGroupPage::Course*> EditIntakeGroupPage::rows() const
{
    std::vector<Course*> rows;
    IntakeGroupAlter::Course* child = nullptr;
    for (decltype(row.courses)::Iterate walk(row.courses); (child = walk.next()) != nullptr;) {
        fabrication::EntryRecord_* found = nullptr;
        if (_courses.findRecord(found, child))
            rows.push_back(static_cast<Course*>(found));
    }
    return rows;
}

void EditIntakeGroupPage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    form.writeEntry(identifierEntry);
    form.writeEntry(nameEntry);
    form.writeEntry(startDateEntry);
    form.writeEntry(finishDateEntry);
    // Ends the form's block before the section writes the subheading and the grid below it.
    form.closeBlock();
    section.subheading(com::String("{Course|s}"));
    section.writeGridEntry(_courseGrid);
}

// A group needs at least one course that is kept. Rows taken off do not count: with three courses
// all deleted the save is refused just as with an empty list, and bringing one back lets it
// through. The base class's checks come first, so this message is not shown on top of theirs.
bool EditIntakeGroupPage::check()
{
    if (!EditRowPage::check())
        return false;
    for (Course* each : rows())
        if (each->kept())
            return true;
    showAttention(com::String("{IntakeGroup} must contain some {Course|s}"));
    return false;
}

void EditIntakeGroupPage::beforeStore()
{
    EditRowPage::beforeStore();
    // The last save took a number and then rolled back, giving it back: this one numbers again.
    if (_numbered) {
        row.identifier.copyFrom(_untaken.identifier);
        _numbered = false;
    }
}

void EditIntakeGroupPage::beforeSave(odbc::Transaction& transaction)
{
    // A code the numbering gives is taken now, inside the save's transaction, so that the intakes
    // written with the group carry it: numbered with the group's own insert, they would be written
    // with no code.
    if (row.isNew() && (row.identifier.isNull() || row.identifier.isAutomaticText())) {
        // Copied before beforeInsert() can change the field, since this is the state that
        // beforeStore() has to restore.
        _untaken.identifier.copyFrom(row.identifier);
        row.identifier.beforeInsert(*transaction.command());
        if (row.identifier.isAutomaticText()) {
            // The group's insert keeps the number taken here instead of taking the next.
            row.identifier.setTyped(row.identifier.string());
            _numbered = true;
        }
    }
    // Each course that is kept gets the group's code, name and dates, on every save, so a change
    // to the group reaches its intakes. This has to follow the numbering above, or a new group's
    // intakes would copy the code as it was before.
    for (Course* each : rows()) {
        if (!each->kept())
            continue;
        IntakeGroupAlter::Course& child = each->child();
        child.identifier.assign(row.identifier);
        child.name.assign(row.name);
        child.startDate.assign(row.startDate);
        child.finishDate.assign(row.finishDate);
    }
    // Comes last, so that the base class finds the code and the intakes already filled in.
    EditRowPage::beforeSave(transaction);
}

void EditIntakeGroupPage::afterSave(odbc::Transaction& transaction)
{
    EditRowPage::afterSave(transaction);
    // The number now belongs to the saved group, so the next beforeStore() must leave it in place.
    _numbered = false;
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteIntakeGroupPage::DeleteIntakeGroupPage() : DeleteRowPage(intakeGroupFamily(), row) {}

DeleteIntakeGroupPage* DeleteIntakeGroupPage::create(var::Identity* identity)
{
    DeleteIntakeGroupPage* page = com::autorelease(new DeleteIntakeGroupPage());
    page->setIdentity(orNewGroup(identity));
    return page;
}

void DeleteIntakeGroupPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteIntakeGroupPage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void DeleteIntakeGroupPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.identifier);
    form.writeValueWithLabel(row.name);
}

// Replaces the question when the group cannot be deleted: it names the group in the same way and
// then says how many enrolments hold it. The text passed in is not used, as the heading is built
// here from the count.
void DeleteIntakeGroupPage::writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                                       const com::String&)
{
    writeQuestion(section, form);
    fabrication::Query enrolments(schema::table::Enrolment);
    IntakeRefer intake(enrolments, schema::column::Enrolment_intake);
    // An enrolment refers to an intake and the intake to a group, so the condition goes through
    // both. A group with two intakes of 3 and 4 enrolments counts 7.
    enrolments.addReferEquals(intake.group, dynamic_cast<var::Identity*>(pageIdentity())->identity());
    const int held = enrolments.count(false);
    form.closeBlock();
    section.heading(inUseHeading(held, "enrolment", "enrolments"));
}
