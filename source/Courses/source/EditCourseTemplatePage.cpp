/*
 * Edits a course template: its form fields, its module rows and its unit-of-study rows. The
 * loading hooks fill one template record, either from a course or by copying another template, and
 * the entries and grids then work directly on that record's values. A change of behaviour or base
 * date flows from the form into the rows, where a start is computed first and an end counted from
 * it. Grid actions change the rows' records, then set the selection and rewrite the page. Deleting
 * a row only flags it as not present, so it can be brought back before saving. Bulk entry gathers
 * the highlighted modules into a lightbox and copies the applied columns back.
 */
#include "Courses/EditCourseTemplatePage.h"

#include <algorithm>
#include <deque>
#include <string>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/CourseFolderPages.h"
#include "Courses/DateOrderChecks.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "records/Query.h"
#include "records/SequenceValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvGrid.h"
#include "values/AvetmissState.h"

namespace {

// Why a link of the page cannot be followed now, beside its right.
const char* const NoUnits = "The template's behaviour adds no training plan, so it holds no units of study.";
const char* const ModulesOnly = "Highlight modules only: a unit of study is moved with its modules.";
const char* const UnitsOnly = "Highlight units of study only.";
const char* const HoldsModules = "The unit of study holds modules: move them out of it first.";

}  // namespace

namespace coursetemplate {

using Behaviour = const framework::ModelOfChoiceItem*;

// A null string becomes an empty one here, so callers can compare it, format it or put it in a
// caption without a null test.
std::string textOf(const com::String& text) { return text.isNull() ? std::string() : std::string(text.cString()); }

// Choice items are compared by address. A null behaviour, meaning none chosen, equals no item, so
// every rule built on this answers false for it.
bool isBehaviour(Behaviour behaviour, Behaviour item) { return behaviour != nullptr && behaviour == item; }

// The behaviours that add a training plan, whose enrolments may have units of study.
bool addsTrainingPlan(Behaviour behaviour)
{
    return isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, trainingPlan)) ||
        isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, noDates));
}

// The behaviours that fix a row's start (and for completion its end) to a count of days.
bool fixesDays(Behaviour behaviour)
{
    return isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, commencement)) ||
        isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, completion));
}

// The null test comes first, so a row with no type chosen is not a duration. Days, weeks and
// months are; other types, such as a plain date, are not.
bool isDuration(const fabrication::ChoiceValue& type)
{
    return !type.isNull() &&
        type.isOneOf(CHOICE(ProposedType, days), CHOICE(ProposedType, weeks), CHOICE(ProposedType, months));
}

// The date an entry holds while it is valid and not empty.
OptionalDate dateOf(const fabrication::DateEntry& entry)
{
    OptionalDate out;
    const auto& value = static_cast<const fabrication::DateValue&>(entry.value());
    // Both tests matter: an invalid entry may still hold a value, and a valid one may be empty. In
    // either case the result is returned with its date unassigned, and callers must look at set
    // before they use the date.
    if (entry.isValid() && !value.isNull()) {
        out.date.assign(value.date());
        out.set = true;
    }
    return out;
}

// One static object serves all the callers, so the reference stays good after the return and the
// date checks can keep hold of it while they run.
const odbc::Date& noEventDate()
{
    // A template has no event: its rows are checked against its proposed commencement alone.
    static const odbc::Date none;
    return none;
}

// The modes the behaviour gives a start and an end; none chosen leaves them as they are.
void applyModes(Behaviour behaviour, ProposedEntry& start, ProposedEntry& end)
{
    // The four behaviours split into two pairs. Training plan and no dates treat start and end
    // alike, while commencement fixes the start at zero days and leaves the end free, and
    // completion fixes both, with 0 for the start and 1 for the end. With no behaviour no branch
    // is taken, so entries keep the modes an earlier behaviour gave them.
    if (isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, trainingPlan))) {
        start.setMode(ProposedEntry::Free);
        end.setMode(ProposedEntry::Free);
    } else if (isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, commencement))) {
        start.setMode(ProposedEntry::FixedZeroDays);
        end.setMode(ProposedEntry::Free);
    } else if (isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, completion))) {
        start.setMode(ProposedEntry::FixedDays, 0);
        end.setMode(ProposedEntry::FixedDays, 1);
    } else if (isBehaviour(behaviour, CHOICE(CourseTemplateBehaviour, noDates))) {
        start.setMode(ProposedEntry::NoDates);
        end.setMode(ProposedEntry::NoDates);
    }
}

// A picker of another module by name, given the reference entry's answer and typed text; none
// until that module registers it, when the entry searches as the user types.
qv::Page* pickerByName(const char* name, fabrication::ReferEntry& entry, fabrication::ReferValue& value,
                       const char* caption = nullptr, std::int32_t number = -1)
{
    // Callers return this null straight from their pageFor, so a module that is absent at run time
    // costs the picker page and nothing else.
    if (!PageFactories::has(name))
        return nullptr;
    PageArguments arguments;
    arguments.object = entry.selectionAnswer();
    // An explicit number of zero or more wins over the entry's own identity. The funding picker
    // passes its report-to body this way: with none chosen it sends 0, not the identity of the
    // funding now in the entry. The default of -1 falls through to the current value, or to 0 if
    // that is null.
    arguments.number = number >= 0 ? number : value.isNull() ? 0 : value.identity();
    arguments.text = entry.text().isNull() ? std::string() : std::string(entry.text().text());
    if (caption != nullptr) {
        // The placeholder, until the picker is built, is titled as the picker would be.
        std::string title = caption;
        // The table's name goes in with braces round it, because localize takes names in that
        // form. With a table named Employer, "Select {}" becomes "Select {Employer}" and is
        // localized afterwards. Just the first pair of braces is filled, and a value with no refer
        // table leaves the text as it was.
        if (const size_t at = title.find("{}"); at != std::string::npos && value.referTable() != nullptr)
            title.replace(at, 2, std::string("{") + value.referTable()->name()->text() + "}");
        arguments.caption = framework::localize(com::String(title.c_str())).cString();
    }
    return PageFactories::makePage(name, arguments);
}

}  // namespace coursetemplate

// ---- The module rows ----------------------------------------------------------------------------

EditCourseTemplatePage::ModuleEntry::ModuleEntry(EditCourseTemplatePage& page, CourseTemplateAlter::Module& child)
    : EntryRecord(page, child),
      start(*this, child.proposedStartType, child.proposedStartCount, child.proposedStartDate),
      end(*this, child.proposedEndType, child.proposedEndCount, child.proposedEndDate),
      trainer(*this, child.assignTrainer), scheduledHours(*this, child.scheduledHours), _child(child)
{}

// The trainer is the one entry of a row whose picker is found by name; other entries keep the base
// class's page.
qv::Page* EditCourseTemplatePage::ModuleEntry::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &trainer)
        return coursetemplate::pickerByName("SelectTrainerPage", trainer, _child.assignTrainer);
    return EntryRecord::pageFor(entry, action, argument);
}

// The base check goes first, so the comparisons between dates see an entry that is acceptable by
// itself. Just the date parts are compared here. The type and count parts reach a date through
// endFromDate and pass with the base check alone.
bool EditCourseTemplatePage::ModuleEntry::accepts(fabrication::Entry* entry)
{
    if (!EntryRecord::accepts(entry))
        return false;
    EditCourseTemplatePage& page = ownerPage();
    // The page's commencement entry is handed over by address, so the check reads what the form
    // holds now and not what was loaded.
    if (entry == &start.datePart())
        return checkProposedStartDate(page, coursetemplate::noEventDate(), &page._commencement, start);
    if (entry == &end.datePart())
        return checkProposedEndDate(page, start, end);
    return true;
}

// Keeps a row's computed dates in step with what the user edits. A change to the start's duration
// moves the start and then the end, in that order, since the end counts from the start's date. A
// change to the start itself, or to the end's duration, moves the end alone. Changing a start from
// 2 to 3 weeks thus takes the first branch and recomputes both dates.
void EditCourseTemplatePage::ModuleEntry::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    ProposedDuration duration;
    if (start.durationOf(entry, duration)) {
        start.endFromDate(ownerPage().baseDate(), duration);
        endFromStart();
    } else if (entry == &start || end.durationOf(entry, duration)) {
        endFromStart();
    }
    // A change may be reported for the proposed entry itself or for its state, count or date part,
    // so all four are compared.
    auto partOf = [entry](ProposedEntry& proposed) {
        return entry == &proposed || entry == &proposed.statePart() || entry == &proposed.countPart() ||
            entry == &proposed.datePart();
    };
    // These are the entries that the menu's three availability flags depend on: durations for
    // simple dates, and the trainer and hours for their column ticks. Without this call a tick
    // would stay enabled after the first trainer was entered.
    if (partOf(start) || partOf(end) || entry == &trainer || entry == &scheduledHours)
        ownerPage()._moduleGrid.reviewAvailability();
}

// Recomputes the end when it is given as a duration. An end typed as a plain date gives no
// duration and is left as the user entered it.
void EditCourseTemplatePage::ModuleEntry::endFromStart()
{
    ProposedDuration duration;
    if (!end.duration(duration))
        return;
    // The end counts from the start's date as it is now, computed or typed.
    OptionalDate from;
    // With an empty start the unset date is still passed on, so the end is told that it has
    // nothing to count from and does not keep a result from an earlier start without being asked.
    if (!start.dateValue().isNull()) {
        from.date.assign(start.dateValue().date());
        from.set = true;
    }
    end.endFromDate(from, duration);
}

// Moves the row to a new base date. The end is recomputed even if the start is a typed date,
// because the end may be a duration by itself. Calling this again with the same base works from
// the same inputs, so afterPrepare, the behaviour change and newly added rows can all use it.
void EditCourseTemplatePage::ModuleEntry::applyBaseDate(const OptionalDate& base)
{
    ProposedDuration duration;
    if (start.duration(duration))
        start.endFromDate(base, duration);
    endFromStart();
}

// Called again each time a present row is written and each time the form's rules are applied, so
// it must stay repeatable. The modes are set first and the enabling comes after them.
void EditCourseTemplatePage::ModuleEntry::applyBehaviourModes(const framework::ModelOfChoiceItem* behaviour)
{
    coursetemplate::applyModes(behaviour, start, end);
    start.setEnabled(true);
    end.setEnabled(true);
}

void EditCourseTemplatePage::ModuleEntry::setSimpleDates(bool simpleDates)
{
    start.setSimpleDates(simpleDates);
    end.setSimpleDates(simpleDates);
}

// ---- The unit-of-study rows ---------------------------------------------------------------------

EditCourseTemplatePage::UnitOfStudyEntry::UnitOfStudyEntry(EditCourseTemplatePage& page,
                                                           CourseTemplateAlter::UnitOfStudy& child)
    : EntryRecord(page, child), start(*this, child.proposedStartDate), census(*this, child.censusDate),
      end(*this, child.proposedEndDate), _child(child)
{}

// Unit rows hold plain dates, so there is no duration to follow. The census check gets the start
// and the end as well, and the end check gets the start and the census, which lets each compare
// the edited date with its neighbours.
bool EditCourseTemplatePage::UnitOfStudyEntry::accepts(fabrication::Entry* entry)
{
    if (!EntryRecord::accepts(entry))
        return false;
    EditCourseTemplatePage& page = ownerPage();
    if (entry == &start)
        return checkStartDate(page, coursetemplate::noEventDate(), &page._commencement, start);
    if (entry == &census)
        return checkCensusDate(page, start, census, end);
    if (entry == &end)
        return checkEndDate(page, start, census, end);
    return true;
}

// ---- The grids ----------------------------------------------------------------------------------

namespace coursetemplate {

// A unit's own modules.
class UnitModulesQuery : public fabrication::Query {
public:
    // Reads the link table between units and modules. assignModulesOfUnit filters on the unit
    // field and reads the module field of the rows it fetches.
    UnitModulesQuery()
        : Query(schema::table::UnitOfStudyHasModule), module(*this, schema::column::UnitOfStudyHasModule_module),
          unitOfStudy(*this, schema::column::UnitOfStudyHasModule_unitOfStudy)
    {}

    ModuleRefer module;
    UnitOfStudyRefer unitOfStudy;
};

// Names under which the sort order is stored. The position is the menu value less one, so choice 3
// is stored as "date", and fillSortMenu must turn the same words back into the same numbers.
// Changing a word here alone would make saved settings fall back to the identifier.
const char* const sortNames[] = {"code", "name", "date"};

// The three orders of both grids: identifier; name then identifier; start, end (null dates first,
// as the stored dates compare), then identifier.
template <class Row>
bool before(int choice, const Row& one, const Row& other)
{
    // A difference decides at once and a tie falls through to the next key, so two rows that share
    // a name under choice 2 are ordered by identifier. Choice 1 skips both blocks. The final
    // comparison is a strict less-than, as std::stable_sort requires: equal rows must answer false
    // both ways.
    if (choice == 2) {
        if (const int names = one.name().compare(other.name()); names != 0)
            return names < 0;
    } else if (choice == 3) {
        if (const int starts = one.startDate().compare(other.startDate()); starts != 0)
            return starts < 0;
        if (const int ends = one.endDate().compare(other.endDate()); ends != 0)
            return ends < 0;
    }
    return one.identifier().compare(other.identifier()) < 0;
}

// Gives a module record the four accessors that before() asks for, so one template function can
// order both kinds of row. It holds a reference and is built for the length of a single
// comparison.
struct ModuleKey {
    CourseTemplateAlter::Module& child;
    const fabrication::StringValue& name() const { return child.module.name; }
    const fabrication::StringValue& identifier() const { return child.module.identifier; }
    const fabrication::DateValue& startDate() const { return child.proposedStartDate; }
    const fabrication::DateValue& endDate() const { return child.proposedEndDate; }
};

// The same four accessors for a unit of study. The name and identifier come from the referred
// unit, while the dates are those proposed in this template.
struct UnitKey {
    CourseTemplateAlter::UnitOfStudy& child;
    const fabrication::StringValue& name() const { return child.unitOfStudy.name; }
    const fabrication::StringValue& identifier() const { return child.unitOfStudy.identifier; }
    const fabrication::DateValue& startDate() const { return child.proposedStartDate; }
    const fabrication::DateValue& endDate() const { return child.proposedEndDate; }
};

// The rows of the grid's selection (or of its focused field), in grid order, by their objects.
template <class Row>
std::vector<Row*> rowsActedOn(const fabrication::GridEntry& grid)
{
    // An entry with no grid behind it yields an empty list, which callers treat as nothing
    // highlighted.
    std::vector<Row*> rows;
    if (grid.grid() == nullptr)
        return rows;
    qv::Grid::IterateSelected walk(grid.grid());
    qv::Block* block = nullptr;
    // The cast picks rows by their type. Headings, and rows of the other kind in the mixed unit
    // grid, fail it and are passed over. That is how one selection can be asked first for its
    // modules and then for its units.
    while (walk.nextBlock(block))
        if (auto* row = dynamic_cast<Row*>(block->parameterObject()))
            rows.push_back(row);
    return rows;
}

bool holdsTrainer(EditCourseTemplatePage::ModuleEntry& row) { return !row.child().assignTrainer.isNull(); }

bool holdsHours(EditCourseTemplatePage::ModuleEntry& row)
{
    // A typed number reaches the value as it is typed.
    return !row.child().scheduledHours.isNull();
}

}  // namespace coursetemplate

// Returns an autoreleased object, so whoever keeps it must retain it, as the _folders list does.
// Being a com::Object lets a folder travel as an item of the move list and be cast back in
// folderChosen.
EditCourseTemplatePage::Folder* EditCourseTemplatePage::Folder::create(std::int32_t identity, const com::String& name)
{
    auto* folder = com::autorelease(new Folder());
    folder->identity = identity;
    folder->name = name;
    return folder;
}

// Zero is the value that permits editing. With another value folderList and unitList return empty
// lists, and the move links then open nothing.
bool EditCourseTemplatePage::mayEdit() { return Application::singleton()->entryRights("courseTemplate").edit == 0; }

EditCourseTemplatePage::ModuleGrid::ModuleGrid(EditCourseTemplatePage& page)
    : GridEntry(page, com::String("{CourseTemplateHasModule.module}"), 0), _page(page)
{}

std::vector<EditCourseTemplatePage::ModuleEntry*> EditCourseTemplatePage::ModuleGrid::actedRows() const
{
    return coursetemplate::rowsActedOn<ModuleEntry>(*this);
}

void EditCourseTemplatePage::ModuleGrid::fillSortMenu()
{
    // The menu is filled once, and later calls leave the user's selection alone. Several paths
    // call this first because sortChoice and selectByValue need the items to be there: both grids'
    // writing, the menu's writing and chooseSort.
    if (sortMenu.itemCount() > 0)
        return;
    sortMenu.addItem(1, framework::localize(com::String("{Module.identifier}")));
    sortMenu.addItem(2, framework::localize(com::String("{Module.name}")));
    sortMenu.addItem(3, framework::localize(com::String("Dates")));
    com::String stored;
    stringSettingOr(stored, "sortBy", com::String());
    const std::string kept = coursetemplate::textOf(stored);
    // The stored word becomes a menu value: "name" gives 2 and "date" gives 3. Other text,
    // including "code" and a setting that was not stored, gives 1.
    sortMenu.selectByValue(kept == "name" ? 2 : kept == "date" ? 3 : 1);
}

// Falls back to the identifier order while nothing is selected, so sorting has a valid choice even
// before the menu has been filled.
int EditCourseTemplatePage::ModuleGrid::sortChoice() const
{
    return sortMenu.isNothingSelected() ? 1 : sortMenu.selectedValue();
}

// Selects, stores and applies a sort order. A number outside 1 to 3 becomes 1, which also keeps
// the index into sortNames in bounds: 7 is stored as "code". The whole page is refreshed, not just
// this grid, because the unit grid sorts by the same choice.
void EditCourseTemplatePage::ModuleGrid::chooseSort(int choice)
{
    fillSortMenu();
    if (choice < 1 || choice > 3)
        choice = 1;
    if (sortMenu.isNothingSelected() || sortMenu.selectedValue() != choice)
        sortMenu.selectByValue(choice);
    setStringSetting("sortBy", com::String(coursetemplate::sortNames[choice - 1]));
    _page.refresh();
}

// The menu already shows the new choice at this point, so chooseSort finds nothing to select and
// goes on to store it and refresh.
void EditCourseTemplatePage::ModuleGrid::sortChanged(qv::OptionMenu*) { chooseSort(sortChoice()); }

// A refresh is enough, since writeGrid sorts afresh. The link exists for the date order, where
// editing a date changes a row's place but entryChanged does not rewrite the grid.
void EditCourseTemplatePage::ModuleGrid::sortAgainClicked(qv::Link*) { _page.refresh(); }

std::vector<EditCourseTemplatePage::ModuleEntry*> EditCourseTemplatePage::ModuleGrid::sortedRows() const
{
    // What is sorted is a copied list of pointers, so the records keep their own order. The stable
    // sort keeps rows with equal keys in that record order from one refresh to the next.
    std::vector<ModuleEntry*> rows = _page.moduleRows();
    const int choice = sortChoice();
    std::stable_sort(rows.begin(), rows.end(), [choice](ModuleEntry* one, ModuleEntry* other) {
        return coursetemplate::before(choice, coursetemplate::ModuleKey{one->child()},
                                      coursetemplate::ModuleKey{other->child()});
    });
    return rows;
}

// Rebuilds the folder list each time the grid is written, in the course's own sequence. folderList
// offers whatever was read here last, so the move list matches the headings on screen.
void EditCourseTemplatePage::ModuleGrid::readFolders()
{
    // Clearing comes before the early return, so that a template without a course shows no folders
    // left over from before.
    _folders.clear();
    if (_page._template.course.isNull())
        return;
    SelectCourseFolderPage::CourseFolderGrid::FolderQuery query;
    query.course.whereEquals(_page._template.course.identity());
    query.selectSorted(&query.bySequence);
    while (query.fetch())
        _folders.emplace_back(Folder::create(query.identity(), query.name.displayText()));
}

void EditCourseTemplatePage::ModuleGrid::writeGrid(fabrication::GridWriter& writer)
{
    // The menu must be filled before sortedRows asks for the choice, and the folders read before
    // the loop below. Otherwise the stored order would be ignored on the first writing.
    fillSortMenu();
    readFolders();
    const std::vector<ModuleEntry*> rows = sortedRows();
    const bool simple = simpleDatesTick.isTicked();
    writer.addHeaderRow();
    // A null title marks a column that is not shown, and the loop skips it. The conditions must
    // agree with those in writeRow, or the cells would drift away from their headings.
    const char* titles[] = {
        "{Module.identifier}",
        "{Module.name}",
        simple ? "{CourseTemplateHasModule.proposedStartDate-}" : "{CourseTemplateHasModule.proposedStartDate}",
        simple ? "{CourseTemplateHasModule.proposedEndDate-}" : "{CourseTemplateHasModule.proposedEndDate}",
        showTrainer.isTicked() ? "{CourseTemplateHasModule.assignTrainer}" : nullptr,
        showHours.isTicked() ? "{CourseTemplateHasModule.scheduledHours}" : nullptr,
    };
    for (const char* title : titles)
        if (title != nullptr)
            writer.writeTextCell(com::String(title));
    // Headings are written at level 1 and module rows at level 0, so a folder and a module that
    // share an identity number stay distinct keys. Selections made with selectSet(..., 0)
    // therefore refer to modules.
    for (const com::Retained<Folder>& folder : _folders) {
        // The heading cannot be selected: only module rows are acted on.
        writer.addPlainRowForIdentity(folder->identity, 1);
        writer.writeTextCell(com::String());
        writer.writeTextCell(folder->name);
        // The rows arrive sorted and are filtered once per folder, so the chosen order holds
        // inside each folder while the folders keep their sequence. Folders without modules still
        // get their heading.
        for (ModuleEntry* row : rows)
            if (row->child().courseFolder.identity() == folder->identity)
                writeRow(writer, *row);
    }
}

void EditCourseTemplatePage::ModuleGrid::writeRow(fabrication::GridWriter& writer, ModuleEntry& row)
{
    CourseTemplateAlter::Module& child = row.child();
    // The row is keyed by its module and not by its own record, which has no identity until it is
    // saved. That works because modulesReturned refuses a module that is already listed. The row
    // object goes along so that rowsActedOn can find it again from the selection.
    writer.addRowForIdentityAndObject(child.module.identity(), &row, 0);
    if (!row.present()) {
        writer.writeGreyedValueCell(child.module.identifier);
        writer.newIndentedCell(20);
        writer.writeGreyedValue(child.module.name);
        // A deleted row shows its identifier and name greyed, and then fills the remaining columns
        // with blanks. With the trainer column shown and the hours hidden this is 2 + 1 + 0 = 3
        // blanks, which with the first two cells matches the five titles.
        const int empty = 2 + (showTrainer.isTicked() ? 1 : 0) + (showHours.isTicked() ? 1 : 0);
        for (int cell = 0; cell < empty; ++cell)
            writer.writeTextCell(com::String());
        return;
    }
    writer.writeValueCell(child.module.identifier);
    writer.newIndentedCell(20);
    writer.writeValue(child.module.name);
    writer.newCell();
    row.start.writeColumns(writer);
    writer.newCell();
    row.end.writeColumns(writer);
    if (showTrainer.isTicked())
        writer.writeFieldCell(row.trainer);
    // The nominal hours follow in the same cell as the field, so 40 scheduled hours of a 50-hour
    // module read as 40 of 50. loadNominalHours must have run before the grid is written.
    if (showHours.isTicked()) {
        writer.writeFieldCell(row.scheduledHours);
        writer.writeFormat(" of %d", row.nominalHours);
    }
    // The modes go on once the fields are written, the same order that the bulk box's writeForm
    // keeps. Deleted rows have returned earlier, having written no fields.
    row.applyBehaviourModes(_page.behaviour());
}

void EditCourseTemplatePage::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    // Two counts drive the links. With three rows highlighted and one of them deleted, present is
    // 2, so the delete link is plural and the un-delete link, for 3 - 2 = 1 row, is singular.
    int selected = 0, present = 0;
    for (ModuleEntry* row : actedRows()) {
        ++selected;
        present += row->present() ? 1 : 0;
    }
    // The flags are stored as the menu is written, because reviewAvailability compares later
    // states with them. If they were not taken here, it would miss changes or rewrite the menu at
    // each keystroke.
    trainersAllEmpty = computeTrainersAllEmpty();
    hoursAllEmpty = computeHoursAllEmpty();
    simpleDatesAllowed = computeSimpleDatesAllowed();
    writer.link(fabrication::noRight(), com::String("Add {Module|s}"));
    writer.linkAction().bind(this, &ModuleGrid::addClicked);
    writer.link(fabrication::noRight(), com::String("Bulk Entry"));
    writer.linkAction().bind(this, &ModuleGrid::bulkClicked);
    // openBulkEntry counts the present rows again and does nothing with fewer than two.
    writer.setLinkEnabled({fabrication::rowsHighlighted(focused, present)});
    writer.linkWithClose(fabrication::noRight(), false, com::String("Move To Folder"));
    writer.linkAction().bind(this, &ModuleGrid::moveClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused, selected)});
    // With nothing highlighted the link is still written, though disabled, so the menu keeps its
    // shape. It is left out when the whole selection is already deleted.
    if (selected == 0 || present > 0) {
        writer.link(fabrication::noRight(), com::String(present < 2 ? "Delete {Module}" : "Delete {Module|s}"));
        writer.linkAction().bind(this, &ModuleGrid::deleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused, present)});
    }
    if (selected > 0 && present < selected) {
        writer.link(fabrication::noRight(),
                    com::String(selected - present > 1 ? "Un-delete {Module|s}" : "Un-delete {Module}"));
        writer.linkAction().bind(this, &ModuleGrid::undeleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    }
    writer.tick(com::String("Show Trainer Column"), showTrainer);
    writer.tickAction().bind(this, &ModuleGrid::columnTicked);
    // The tick is locked while a row holds a trainer. Hiding the column then would leave values on
    // the template that the user could not see.
    writer.setTickEnabled(trainersAllEmpty);
    writer.tick(com::String("Show Scheduled Hours Column"), showHours);
    writer.tickAction().bind(this, &ModuleGrid::columnTicked);
    writer.setTickEnabled(hoursAllEmpty);
    writer.tick(com::String("Simple Dates?"), simpleDatesTick);
    writer.tickAction().bind(this, &ModuleGrid::simpleDatesTicked);
    writer.setTickEnabled(simpleDatesAllowed);
    // The menu may be written before the grid, so the sort items are filled here too.
    fillSortMenu();
    writer.option(com::String("Sort by"), sortMenu);
    writer.optionAction().bind(this, &ModuleGrid::sortChanged);
    if (sortChoice() == 3) {
        writer.link(fabrication::noRight(), com::String("Sort again"));
        writer.linkAction().bind(this, &ModuleGrid::sortAgainClicked);
    }
}

// Serves both column ticks, so it tests both columns whichever one was clicked, and then refreshes
// the page to add or drop the column.
void EditCourseTemplatePage::ModuleGrid::columnTicked(qv::Tick*)
{
    // A column with values stays shown whatever the box was made to say.
    if (!computeTrainersAllEmpty())
        showTrainer.setTicked(true);
    if (!computeHoursAllEmpty())
        showHours.setTicked(true);
    _page.refresh();
}

// Simple dates have no place for a duration. They are refused while the behaviour fixes counts of
// days, or while a row's start or end uses a duration. Deleted rows count as well, since they can
// be brought back with their durations.
bool EditCourseTemplatePage::ModuleGrid::computeSimpleDatesAllowed() const
{
    if (coursetemplate::fixesDays(_page.behaviour()))
        return false;
    for (ModuleEntry* row : _page.moduleRows())
        if (row->start.usesDuration() || row->end.usesDuration())
            return false;
    return true;
}

// Looks at deleted rows too: one that still has a trainer keeps the column locked open, so the
// value is in view if the row is restored.
bool EditCourseTemplatePage::ModuleGrid::computeTrainersAllEmpty() const
{
    for (ModuleEntry* row : _page.moduleRows())
        if (coursetemplate::holdsTrainer(*row))
            return false;
    return true;
}

// Follows the same rule as the trainer column, with an entered 0 counting as a value because the
// test is for null.
bool EditCourseTemplatePage::ModuleGrid::computeHoursAllEmpty() const
{
    for (ModuleEntry* row : _page.moduleRows())
        if (coursetemplate::holdsHours(*row))
            return false;
    return true;
}

// Called on row edits, so it rewrites the menu just when an answer has changed. The first trainer
// entered turns trainersAllEmpty from true to false and refreshes the menu; the second leaves it
// false and costs no more than the three scans.
void EditCourseTemplatePage::ModuleGrid::reviewAvailability()
{
    if (computeSimpleDatesAllowed() != simpleDatesAllowed || computeTrainersAllEmpty() != trainersAllEmpty ||
        computeHoursAllEmpty() != hoursAllEmpty)
        refreshMenu();
}

void EditCourseTemplatePage::ModuleGrid::switchSimpleDates(bool simple)
{
    // The box can be ticked only while allowed; a stale click changes nothing.
    if (simple && !computeSimpleDatesAllowed()) {
        // The box has already changed on screen by the time the click arrives, so it is set back
        // and the page refreshed to show that. Turning simple dates off skips this test.
        simpleDatesTick.setTicked(false);
        _page.refresh();
        return;
    }
    simpleDatesTick.setTicked(simple);
    // Deleted rows are switched along with the others, so a row restored later shows its dates in
    // the same way as the rest of the grid.
    for (ModuleEntry* row : _page.moduleRows())
        row->setSimpleDates(simple);
    _page.refresh();
}

// ---- Adding, deleting and moving module rows ----------------------------------------------------

void EditCourseTemplatePage::ModuleGrid::addModules()
{
    // Without a registered picker the link does nothing.
    if (!PageFactories::has("SelectCourseModulesPage"))
        return;
    // One set plays two parts: the picker gets it in its arguments to fill, and
    // startPageWithReturn gets it as the answer passed to picked(). The Retained holder takes over
    // the reference made by new, so the set is released when this method ends unless someone else
    // has retained it.
    com::Retained<adt::Set<CourseModules>> results;
    results.adopt(new adt::Set<CourseModules>);
    PageArguments arguments;
    // The course limits what the picker can offer, and 0 stands for a template without one.
    arguments.number = _page._template.course.isNull() ? 0 : _page._template.course.identity();
    arguments.object = results.get();
    arguments.text = "Add {} to {CourseTemplate}";
    arguments.caption = coursetemplate::textOf(framework::localize(com::String("Add {Module|s} to {CourseTemplate}")));
    qv::Page* picker = PageFactories::makePage("SelectCourseModulesPage", arguments);
    if (picker != nullptr)
        startPageWithReturn(picker, qv::Page::Completion(this, &ModuleGrid::picked), results.get());
}

// An answer that is null or of another type fails the cast and is ignored, so leaving the picker
// without an answer changes nothing.
void EditCourseTemplatePage::ModuleGrid::picked(qv::Page*, com::Object* answer, bool&)
{
    if (auto* returned = dynamic_cast<adt::Set<CourseModules>*>(answer))
        modulesReturned(returned);
}

// Adds the picked modules, which arrive grouped by folder. Modules already in the template are not
// added again, but they are highlighted with the new ones. If 12 is there and 15 is not, one row
// is added and both end up selected.
void EditCourseTemplatePage::ModuleGrid::modulesReturned(adt::Set<CourseModules>* returned)
{
    if (returned == nullptr)
        return;
    com::Retained<adt::Set<unsigned int>> selection;
    selection.adopt(new adt::Set<unsigned int>);
    adt::Set<CourseModules>::Iterate folders(returned);
    CourseModules* chosen = nullptr;
    while (folders.next(chosen)) {
        // A row of the folder gives the new rows its reference, or the first new row does.
        CourseTemplateAlter::Module* inFolder = nullptr;
        // Finds the first row already in this folder. Its loaded folder reference is then copied
        // to the new rows, so loadReferred runs at most once per folder, not once per module.
        for (ModuleEntry* row : _page.moduleRows())
            if (inFolder == nullptr && row->child().courseFolder.identity() == chosen->folder)
                inFolder = &row->child();
        adt::Set<unsigned int>::Iterate modules(chosen);
        unsigned int module = 0;
        while (modules.next(module)) {
            bool existing = false;
            // The search covers deleted rows as well. Picking a module whose row is deleted
            // therefore highlights that row, still deleted, and does not create a second row with
            // the same key.
            for (ModuleEntry* row : _page.moduleRows())
                existing = existing || row->child().module.identity() == std::int32_t(module);
            if (!existing) {
                CourseTemplateAlter::Module* child = nullptr;
                // The record is completed before a row is made for it: it is flagged present and
                // has its module and folder loaded, since the entries created next are bound to
                // these values.
                _page._template.modules.addNew(child);
                child->record().setPresent(true);
                child->module.loadReferred(std::int32_t(module));
                if (inFolder != nullptr)
                    child->courseFolder.assign(inFolder->courseFolder);
                else
                    child->courseFolder.loadReferred(chosen->folder);
                // With no earlier row in the folder, the first new row becomes the lender for
                // those that follow.
                if (inFolder == nullptr)
                    inFolder = child;
                // The order of these steps matters. The entries are prepared before anything is
                // set on them, and the base date comes last, because a behaviour's mode can fix a
                // count without reporting it and the dates have to follow the final counts.
                ModuleEntry* row = _page._modules.add(*child);
                row->prepareEntries();
                row->setSimpleDates(simpleDatesTick.isTicked());
                row->applyBehaviourModes(_page.behaviour());
                row->applyBaseDate(_page.baseDate());
            }
            selection->insert(module);
        }
    }
    // New rows start without hours, so they are read before the refresh writes them. The selection
    // is set before the refresh too, using level 0, at which module rows are written.
    _page.loadNominalHours();
    selectSet(selection, 0);
    _page.setFocusGrid(this, false);
    _page.refresh();
}

// Deletes or restores the highlighted modules by flag, leaving the records in the template. Rows
// already in the wanted state are not touched, but their keys are kept so the selection survives
// unchanged.
void EditCourseTemplatePage::ModuleGrid::markActed(bool present)
{
    const std::vector<ModuleEntry*> rows = actedRows();
    if (rows.empty())
        return;
    com::Retained<adt::Set<unsigned int>> keys;
    keys.adopt(new adt::Set<unsigned int>);
    for (ModuleEntry* row : rows) {
        keys->insert(unsigned(row->child().module.identity()));
        if (row->present() != present)
            row->child().record().setPresent(present);
    }
    // The rows stay selected, written again by their flag.
    selectSet(keys, 0);
    _page.setFocusGrid(this, false);
    _page.refresh();
    // The selection is the same as before while its rows' flags differ, so the menu is asked for
    // explicitly. Its delete and un-delete links depend on those flags.
    refreshMenu();
}

// Builds the list of folders that the highlighted modules can move to. Without the right to edit
// it comes back empty, and moveClicked then shows nothing.
qv::Elect* EditCourseTemplatePage::ModuleGrid::folderList() const
{
    qv::Elect* elect = qv::Elect::create();
    if (!mayEdit())
        return elect;
    const std::vector<ModuleEntry*> rows = actedRows();
    // The folder of the focus row (the first acted on) is where the rows are already.
    const std::int32_t current = rows.empty() ? 0 : rows.front()->child().courseFolder.identity();
    for (const com::Retained<Folder>& folder : _folders) {
        if (folder->identity == current)
            continue;
        // A refused item ends the loop. The three calls after it set up the item just added, so
        // running them without one would alter the previous folder's item.
        if (!elect->addItem(folder->name))
            break;
        elect->setItemValue(folder->identity);
        elect->setItemObject(folder.get());
        // The method is const but the choice changes rows later, hence the const_cast for the
        // action's receiver.
        elect->setItemClosure(qv::Elect::Action(const_cast<ModuleGrid*>(this), &ModuleGrid::folderChosen));
    }
    return elect;
}

void EditCourseTemplatePage::ModuleGrid::moveClicked(qv::Link* link)
{
    // An empty list is not shown, which covers a missing right as well as a course whose one
    // folder already holds the rows.
    qv::Elect* elect = folderList();
    if (elect->count() > 0)
        showElect(elect, link);
}

void EditCourseTemplatePage::ModuleGrid::folderChosen(int, com::Object* object)
{
    moveToFolder(dynamic_cast<Folder*>(object));
}

// Moves the highlighted modules, deleted ones included, and keeps them selected. Say modules 4 and
// 9 move into folder 3, which is empty: the row of 4 loads folder 3, and the row of 9 then copies
// the reference from it.
void EditCourseTemplatePage::ModuleGrid::moveToFolder(Folder* folder)
{
    if (folder == nullptr)
        return;
    const std::vector<ModuleEntry*> rows = actedRows();
    if (rows.empty())
        return;
    // A row already in the folder lends its reference; else the first moved row loads it.
    CourseTemplateAlter::Module* source = nullptr;
    for (ModuleEntry* row : _page.moduleRows())
        if (source == nullptr && row->child().courseFolder.identity() == folder->identity)
            source = &row->child();
    if (source == nullptr) {
        source = &rows.front()->child();
        source->courseFolder.loadReferred(folder->identity);
    }
    com::Retained<adt::Set<unsigned int>> keys;
    keys.adopt(new adt::Set<unsigned int>);
    for (ModuleEntry* row : rows) {
        // The lender may itself be one of the moved rows, so it is left out of the copying. It
        // already refers to the right folder.
        if (&row->child() != source)
            row->child().courseFolder.assign(source->courseFolder);
        keys->insert(unsigned(row->child().module.identity()));
    }
    selectSet(keys, 0);
    _page.refresh();
}

// ---- Bulk entry ---------------------------------------------------------------------------------

EditCourseTemplateBulk* EditCourseTemplatePage::ModuleGrid::makeBulk()
{
    // A fresh box is made at each opening, and adopting it lets go of the one before. The
    // behaviour, base date and simple-date setting are taken at this moment and stay fixed while
    // the box is open.
    _bulk.adopt(new EditCourseTemplateBulk(_page.behaviour(), _page.baseDate(), simpleDatesTick.isTicked()));
    for (ModuleEntry* row : actedRows())
        if (row->present()) {
            // What the user typed counts, stored or not.
            row->store();
            // gather reads the record's values and not the entries, which is why the row is stored
            // just before.
            _bulk->gather(row->child());
        }
    return _bulk;
}

// Opens the box for two or more present rows. The count comes first because makeBulk stores the
// rows' entries, which should not happen if no box is going to open.
void EditCourseTemplatePage::ModuleGrid::openBulkEntry()
{
    int present = 0;
    for (ModuleEntry* row : actedRows())
        present += row->present() ? 1 : 0;
    if (present < 2)
        return;
    EditCourseTemplateBulk* box = makeBulk();
    _page.showLightboxForAnswer(box, qv::Lightbox::Completion(this, &ModuleGrid::bulkApplied), nullptr, nullptr);
}

// Copies the box's applied columns into the present highlighted rows. Columns that were not
// applied leave the rows' own values alone, so rows can go on differing there.
void EditCourseTemplatePage::ModuleGrid::bulkApplied(qv::Lightbox* shown, com::Object* answer, bool&)
{
    // The lightbox is its own answer; it is not handed to itself as one, which would keep it alive.
    auto* box = dynamic_cast<EditCourseTemplateBulk*>(answer != nullptr ? answer : shown);
    if (box == nullptr)
        return;
    const coursetemplate::Behaviour chosen = _page.behaviour();
    // The columns' fields into their values, which the rows copy.
    box->store();
    for (ModuleEntry* row : actedRows()) {
        if (!row->present())
            continue;
        if (box->start.applies())
            row->start.copyFrom(box->start.entry());
        if (box->end.applies())
            row->end.copyFrom(box->end.entry());
        if (box->trainer.applies()) {
            // An applied but empty trainer column is a real choice: it clears the trainer on the
            // rows. That differs from a column that was not applied, which does not reach this
            // test.
            if (box->values.assignTrainer.isNull())
                row->trainer.clear();
            else
                row->trainer.setIdentity(box->values.assignTrainer.identity());
        }
        // The entries now hold what was copied from the box, so the behaviour's modes are put back
        // on them before the page is written.
        row->applyBehaviourModes(chosen);
    }
    // Trainers have just been set, so their column is shown. This keeps the rule that a column
    // with values is not hidden.
    if (box->trainer.applies() && !box->values.assignTrainer.isNull())
        showTrainer.setTicked(true);
    _page.setFocusGrid(this, false);
    _page.refresh();
    // Copied durations and trainers can change which menu ticks are available, so the menu is
    // written again.
    refreshMenu();
}

// ---- The unit-of-study grid ---------------------------------------------------------------------

EditCourseTemplatePage::UnitOfStudyGrid::UnitOfStudyGrid(EditCourseTemplatePage& page)
    : GridEntry(page, com::String("{CourseTemplateHasUnitOfStudy.unitOfStudy}"), 0), _page(page)
{}

std::vector<EditCourseTemplatePage::UnitOfStudyEntry*> EditCourseTemplatePage::UnitOfStudyGrid::sortedRows() const
{
    std::vector<UnitOfStudyEntry*> rows = _page.unitRows();
    // The choice comes from the module grid, which owns the sort menu, so both grids follow a
    // single setting.
    const int choice = _page._moduleGrid.sortChoice();
    std::stable_sort(rows.begin(), rows.end(), [choice](UnitOfStudyEntry* one, UnitOfStudyEntry* other) {
        return coursetemplate::before(choice, coursetemplate::UnitKey{one->child()},
                                      coursetemplate::UnitKey{other->child()});
    });
    return rows;
}

// The grid mixes modules and units, so its selection is walked twice and sorted into two lists by
// row type. Headings fall into neither.
void EditCourseTemplatePage::UnitOfStudyGrid::actedRows(std::vector<ModuleEntry*>& modules,
                                                        std::vector<UnitOfStudyEntry*>& units) const
{
    modules = coursetemplate::rowsActedOn<ModuleEntry>(*this);
    units = coursetemplate::rowsActedOn<UnitOfStudyEntry>(*this);
}

void EditCourseTemplatePage::UnitOfStudyGrid::writeGrid(fabrication::GridWriter& writer)
{
    // On a page with both grids this one is written first, so it fills the shared sort menu
    // itself; sortedRows below depends on it.
    _page._moduleGrid.fillSortMenu();
    writer.addHeaderRow();
    for (const char* title :
         {"{UnitOfStudy.identifier}", "{UnitOfStudy.name}", "{CourseTemplateHasUnitOfStudy.proposedStartDate-}",
          "{CourseTemplateHasUnitOfStudy.censusDate}", "{CourseTemplateHasUnitOfStudy.proposedEndDate-}"})
        writer.writeTextCell(com::String(title));
    const std::vector<UnitOfStudyEntry*> units = sortedRows();
    // A template without units gets the header row alone. Its modules are in the module grid and
    // would merely be repeated here.
    if (units.empty())
        return;
    const std::vector<ModuleEntry*> modules = _page._moduleGrid.sortedRows();
    // The heading for loose modules is written when the first one turns up. A template whose
    // modules all belong to units therefore shows no empty heading.
    bool headed = false;
    for (ModuleEntry* row : modules) {
        if (!row->child().unitOfStudy.isNull())
            continue;
        if (!headed) {
            // The heading takes level 3 with identity 0, apart from the units at level 1 and the
            // modules at level 2. It carries no row object, so rowsActedOn passes over it.
            writer.addPlainRowForIdentity(0, 3);
            writer.writeTextCell(com::String());
            writer.writeGreyedTextCell(com::String("{Module|s} not in a {UnitOfStudy}"));
            headed = true;
        }
        writeModule(writer, *row, true);
    }
    for (UnitOfStudyEntry* unit : units) {
        CourseTemplateAlter::UnitOfStudy& child = unit->child();
        // Keyed by the unit, which is in the template once: new rows have no identity yet.
        writer.addRowForIdentityAndObject(child.unitOfStudy.identity(), unit, 1);
        const bool deleted = !unit->present();
        writer.writeValueCellMaybeGreyed(deleted, child.unitOfStudy.identifier);
        writer.writeValueCellMaybeGreyed(deleted, child.unitOfStudy.name);
        // A deleted unit shows blanks in place of its three date fields, which also keeps those
        // dates from being edited.
        for (fabrication::DateEntry* date : {&unit->start, &unit->census, &unit->end}) {
            if (deleted)
                writer.writeTextCell(com::String());
            else
                writer.writeFieldCell(*date);
        }
        // Modules are listed under their unit even when the unit is deleted, so they remain
        // visible and can be highlighted and moved elsewhere.
        for (ModuleEntry* row : modules)
            if (!row->child().unitOfStudy.isNull() &&
                row->child().unitOfStudy.identity() == child.unitOfStudy.identity())
                writeModule(writer, *row, false);
    }
}

// Writes a module as plain values, not fields: its dates are edited in the module grid and just
// shown here. The greyed flag is for modules outside the units, and a deleted module stops after
// its name.
void EditCourseTemplatePage::UnitOfStudyGrid::writeModule(fabrication::GridWriter& writer, ModuleEntry& row,
                                                          bool greyed)
{
    CourseTemplateAlter::Module& child = row.child();
    // Levels apart from the units': a module and a unit may share an identity number.
    writer.addRowForIdentityAndObject(child.module.identity(), &row, 2);
    writer.newIndentedCell(20);
    writer.writeValueMaybeGreyed(greyed, child.module.identifier);
    writer.newIndentedCell(20);
    writer.writeValueMaybeGreyed(greyed, child.module.name);
    if (!row.present())
        return;
    writer.writeValueCellMaybeGreyed(greyed, child.proposedStartDate);
    // Modules have no census date. The blank keeps the end date under its own heading.
    writer.writeTextCell(com::String());
    writer.writeValueCellMaybeGreyed(greyed, child.proposedEndDate);
}

void EditCourseTemplatePage::UnitOfStudyGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    std::vector<ModuleEntry*> modules;
    std::vector<UnitOfStudyEntry*> units;
    actedRows(modules, units);
    // k counts the highlighted modules, j the units, and i the units not deleted. With two units
    // highlighted and one deleted, j is 2 and i is 1, so both the delete and the un-delete links
    // appear, the latter in the singular because 2 - 1 is 1.
    const int k = int(modules.size()), j = int(units.size());
    int i = 0;
    UnitOfStudyEntry* lastPresent = nullptr;
    for (UnitOfStudyEntry* unit : units)
        if (unit->present()) {
            ++i;
            lastPresent = unit;
        }
    const bool allowed = _page.unitsAllowed();
    writer.link(fabrication::noRight(), com::String("Add {UnitOfStudy|s}"));
    writer.linkAction().bind(this, &UnitOfStudyGrid::addClicked);
    // Each condition comes with the text that explains it when it does not hold. The behaviour is
    // tested first in this menu's links, since without a training plan none of them applies.
    writer.setLinkEnabled({{allowed, NoUnits}});
    writer.linkWithClose(fabrication::noRight(), false, com::String("Move To {UnitOfStudy}"));
    writer.linkAction().bind(this, &UnitOfStudyGrid::moveClicked);
    writer.setLinkEnabled({{allowed, NoUnits}, {j == 0, ModulesOnly}, fabrication::aRowHighlighted(focused, k)});
    // The link also appears, disabled, when no unit is highlighted; it disappears when the
    // highlighted units are all deleted already.
    if (j == 0 || i > 0) {
        // A unit that still holds modules keeps them from being left in a deleted unit.
        bool holdsModules = false;
        if (lastPresent != nullptr)
            for (ModuleEntry* row : _page.moduleRows())
                holdsModules = holdsModules ||
                    (!row->child().unitOfStudy.isNull() &&
                     row->child().unitOfStudy.identity() == lastPresent->child().unitOfStudy.identity());
        writer.link(fabrication::noRight(), com::String("Delete {UnitOfStudy}"));
        writer.linkAction().bind(this, &UnitOfStudyGrid::deleteClicked);
        writer.setLinkEnabled({{allowed, NoUnits},
                               {k == 0, UnitsOnly},
                               fabrication::aRowHighlighted(focused && lastPresent != nullptr),
                               {!holdsModules, HoldsModules}});
    }
    // Written as soon as one highlighted unit is deleted, even among present ones.
    if (j > 0 && i < j) {
        writer.link(fabrication::noRight(),
                    com::String(j - i > 1 ? "Un-delete {UnitOfStudy|s}" : "Un-delete {UnitOfStudy}"));
        writer.linkAction().bind(this, &UnitOfStudyGrid::undeleteClicked);
        writer.setLinkEnabled({{allowed, NoUnits}, {k == 0, UnitsOnly}, fabrication::aRowHighlighted(focused)});
    }
}

// Works like addModules, with a flat set of unit identities as the answer, since units are not
// kept in folders.
void EditCourseTemplatePage::UnitOfStudyGrid::addUnits()
{
    if (!PageFactories::has("SelectCourseUnitsOfStudyPage"))
        return;
    com::Retained<adt::Set<unsigned int>> results;
    results.adopt(new adt::Set<unsigned int>);
    PageArguments arguments;
    arguments.number = _page._template.course.isNull() ? 0 : _page._template.course.identity();
    arguments.object = results.get();
    arguments.text = "Add {} to {CourseTemplate}";
    arguments.caption =
        coursetemplate::textOf(framework::localize(com::String("Add {UnitOfStudy|s} to {CourseTemplate}")));
    qv::Page* picker = PageFactories::makePage("SelectCourseUnitsOfStudyPage", arguments);
    if (picker != nullptr)
        startPageWithReturn(picker, qv::Page::Completion(this, &UnitOfStudyGrid::picked), results.get());
}

void EditCourseTemplatePage::UnitOfStudyGrid::picked(qv::Page*, com::Object* answer, bool&)
{
    if (auto* returned = dynamic_cast<adt::Set<unsigned int>*>(answer))
        unitsReturned(returned);
}

void EditCourseTemplatePage::UnitOfStudyGrid::unitsReturned(adt::Set<unsigned int>* returned)
{
    // Picked units are added once each, and those already listed are just highlighted, deleted
    // ones included.
    if (returned == nullptr)
        return;
    com::Retained<adt::Set<unsigned int>> selection;
    selection.adopt(new adt::Set<unsigned int>);
    adt::Set<unsigned int>::Iterate walk(returned);
    unsigned int unit = 0;
    while (walk.next(unit)) {
        bool existing = false;
        for (UnitOfStudyEntry* row : _page.unitRows())
            existing = existing || row->child().unitOfStudy.identity() == std::int32_t(unit);
        if (!existing) {
            CourseTemplateAlter::UnitOfStudy* child = nullptr;
            _page._template.unitsOfStudy.addNew(child);
            child->record().setPresent(true);
            child->unitOfStudy.loadReferred(std::int32_t(unit));
            _page._unitsOfStudy.add(*child)->prepareEntries();
            // Runs for new units alone. Picking a unit that is already there does not pull back
            // modules the user has moved out of it.
            _page.assignModulesOfUnit(std::int32_t(unit));
        }
        selection->insert(unit);
    }
    // Units are written at level 1, so the selection is set there; level 2 would name modules.
    selectSet(selection, 1);
    _page.setFocusGrid(this, false);
    // The first unit takes two behaviours out of the menu and may clear the chosen one, so this
    // goes before the refresh that writes the form.
    _page.refreshBehaviourChoices();
    _page.refresh();
}

// Deletes or restores the highlighted units by flag. Highlighted modules are ignored, and a
// selection without units changes nothing.
void EditCourseTemplatePage::UnitOfStudyGrid::markActed(bool present)
{
    std::vector<ModuleEntry*> modules;
    std::vector<UnitOfStudyEntry*> units;
    actedRows(modules, units);
    if (units.empty())
        return;
    com::Retained<adt::Set<unsigned int>> keys;
    keys.adopt(new adt::Set<unsigned int>);
    for (UnitOfStudyEntry* unit : units) {
        keys->insert(unsigned(unit->child().unitOfStudy.identity()));
        unit->child().record().setPresent(present);
    }
    selectSet(keys, 1);
    _page.setFocusGrid(this, false);
    // Deleting the last present unit brings the removed behaviours back, and restoring one takes
    // them away again.
    _page.refreshBehaviourChoices();
    _page.refresh();
    refreshMenu();
}

// Builds the list of units the highlighted modules can move to, with an entry for leaving them
// outside one. It is empty when there are no units or the right to edit is missing.
qv::Elect* EditCourseTemplatePage::UnitOfStudyGrid::unitList() const
{
    qv::Elect* elect = qv::Elect::create();
    const std::vector<UnitOfStudyEntry*> units = sortedRows();
    if (units.empty() || !mayEdit())
        return elect;
    std::vector<ModuleEntry*> modules;
    std::vector<UnitOfStudyEntry*> selectedUnits;
    actedRows(modules, selectedUnits);
    // The first highlighted module decides which item counts as the present place, and 0 stands
    // for no unit. With several modules from different units, just the first one's unit is
    // disabled in the list.
    const std::int32_t current = modules.empty() || modules.front()->child().unitOfStudy.isNull()
        ? 0
        : modules.front()->child().unitOfStudy.identity();
    const qv::Elect::Action chosen(const_cast<UnitOfStudyGrid*>(this), &UnitOfStudyGrid::unitChosen);
    elect->addItem(framework::localize(com::String("Not in a {UnitOfStudy}")));
    // The value 0 is what moveToUnit reads as taking the modules out of their unit.
    elect->setItemValue(0);
    elect->setItemEnabled(current != 0);
    elect->setItemClosure(chosen);
    for (UnitOfStudyEntry* unit : units) {
        // Deleted units are not offered, so modules cannot be moved into a unit that is going
        // away.
        if (!unit->present())
            continue;
        CourseTemplateAlter::UnitOfStudy& child = unit->child();
        if (!elect->addItemFormat("%s %s", coursetemplate::textOf(child.unitOfStudy.identifier.displayText()).c_str(),
                                  coursetemplate::textOf(child.unitOfStudy.name.displayText()).c_str()))
            break;
        elect->setItemValue(child.unitOfStudy.identity());
        elect->setItemEnabled(child.unitOfStudy.identity() != current);
        elect->setItemClosure(chosen);
    }
    return elect;
}

void EditCourseTemplatePage::UnitOfStudyGrid::moveClicked(qv::Link* link)
{
    qv::Elect* elect = unitList();
    if (elect->count() > 0)
        showElect(elect, link);
}

// Puts the highlighted modules into the unit, or with 0 sets their unit to null. Highlighted units
// are collected but not used.
void EditCourseTemplatePage::UnitOfStudyGrid::moveToUnit(std::int32_t unitOfStudy)
{
    std::vector<ModuleEntry*> modules;
    std::vector<UnitOfStudyEntry*> units;
    actedRows(modules, units);
    for (ModuleEntry* row : modules) {
        if (unitOfStudy == 0)
            row->child().unitOfStudy.setNull();
        else
            row->child().unitOfStudy.loadReferred(unitOfStudy);
    }
    _page.refresh();
}

// Places a newly added unit's modules under it, as far as they are in the template. A module that
// already has a unit stays there, so if module 5 belongs to two units, whichever of them is added
// first gets it.
void EditCourseTemplatePage::assignModulesOfUnit(std::int32_t unitOfStudy)
{
    coursetemplate::UnitModulesQuery query;
    query.unitOfStudy.whereEquals(unitOfStudy);
    // The unit's modules are read into a list first, so the query is finished with before the rows
    // are compared and their references loaded.
    std::vector<std::int32_t> own;
    query.select();
    while (query.fetch())
        own.push_back(query.module.identity());
    for (ModuleEntry* row : moduleRows()) {
        CourseTemplateAlter::Module& child = row->child();
        if (child.unitOfStudy.isNull() && std::find(own.begin(), own.end(), child.module.identity()) != own.end())
            child.unitOfStudy.loadReferred(unitOfStudy);
    }
}

// ---- The bulk lightbox --------------------------------------------------------------------------

EditCourseTemplateBulk::EditCourseTemplateBulk(const framework::ModelOfChoiceItem* behaviour, const OptionalDate& base,
                                               bool simpleDates)
    : start(*this, values.proposedStartChange, values.proposedStartType, values.proposedStartCount,
            values.proposedStartDate, ProposedEntry::Free, 0),
      end(*this, values.proposedEndChange, values.proposedEndType, values.proposedEndCount, values.proposedEndDate,
          ProposedEntry::Free, 1),
      trainer(*this, values.assignTrainerChange, values.assignTrainer), _behaviour(behaviour), _base(base)
{
    // The box takes over the grid's setting, so dates are entered in the same form as in the rows
    // they will be copied to.
    start.entry().setSimpleDates(simpleDates);
    end.entry().setSimpleDates(simpleDates);
}

EditCourseTemplateBulk::~EditCourseTemplateBulk() = default;

void EditCourseTemplateBulk::dealloc() { BulkLightbox::dealloc(); }

// Called once for each present highlighted row, with values already stored from its entries. Each
// column takes the row's values in turn, and the row itself is not changed.
void EditCourseTemplateBulk::gather(CourseTemplateAlter::Module& row)
{
    start.gather(row.proposedStartType, row.proposedStartCount, row.proposedStartDate);
    end.gather(row.proposedEndType, row.proposedEndCount, row.proposedEndDate);
    trainer.gather(row.assignTrainer);
    clearFlag();
}

void EditCourseTemplateBulk::applyBehaviourModes()
{
    // Uses the rows' own rule, so the box does not accept a type or count that the behaviour would
    // fix in the rows.
    coursetemplate::applyModes(_behaviour, start.entry(), end.entry());
}

void EditCourseTemplateBulk::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // The columns are written first, and then their modes are set and the two date columns
    // enabled. This is the same order the module rows follow.
    start.write(form);
    end.write(form);
    trainer.write(form);
    applyBehaviourModes();
    start.setEnabled(true);
    end.setEnabled(true);
}

// Keeps the box's own dates in step, as ModuleEntry does for a row. The end is recomputed after a
// changed start duration just if the start's date could be worked out from the base date.
void EditCourseTemplateBulk::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    ProposedDuration duration;
    auto endFromStart = [this]() {
        // A variable of its own is needed here, because duration in the enclosing method holds
        // whichever span was changed.
        ProposedDuration span;
        if (!end.entry().duration(span))
            return;
        OptionalDate from;
        if (!values.proposedStartDate.isNull()) {
            from.date.assign(values.proposedStartDate.date());
            from.set = true;
        }
        end.entry().endFromDate(from, span);
    };
    if (start.entry().durationOf(entry, duration)) {
        // The base date is the one captured when the box was opened. It may be unset, if the
        // template has neither a commencement nor an enrolment date.
        if (start.entry().endFromDate(_base, duration))
            endFromStart();
    } else if (end.entry().durationOf(entry, duration)) {
        endFromStart();
    }
}

qv::Page* EditCourseTemplateBulk::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The trainer entry sits inside its bulk column, so the column's entry is compared and not the
    // column.
    if (entry == &trainer.entry())
        return coursetemplate::pickerByName("SelectTrainerPage", trainer.entry(), values.assignTrainer);
    return BulkLightbox::pageFor(entry, action, argument);
}

// ---- Factories ----------------------------------------------------------------------------------

EditCourseTemplatePage* EditCourseTemplatePage::create(var::Identity* identity)
{
    // The page is autoreleased, so the caller has to push, start or retain it. No course or source
    // is given, so this way is for an existing template: afterLoad throws if such a page turns out
    // to be adding.
    return com::autorelease(new EditCourseTemplatePage(identity, nullptr, nullptr));
}

void EditCourseTemplatePage::open(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void EditCourseTemplatePage::startFromGrid(fabrication::Entry& grid, var::Identity* identity)
{
    grid.startPage(create(identity));
}

EditCourseTemplatePage* EditCourseTemplatePage::createInCourse(var::Identity* identity, var::Identity* course)
{
    // Fails at once, where the caller can be seen. Passing the null on would surface later, as the
    // assertion in afterLoad.
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    return com::autorelease(new EditCourseTemplatePage(identity, course, nullptr));
}

void EditCourseTemplatePage::startInCourse(fabrication::Entry& grid, var::Identity* identity, var::Identity* course)
{
    grid.startPage(createInCourse(identity, course));
}

EditCourseTemplatePage* EditCourseTemplatePage::createClone(var::Identity* identity, var::Identity* source)
{
    // A clone without a source has nothing to copy, so this stops before a page is made.
    if (source == nullptr)
        throw e::Assertion("source", __FILE__, __LINE__);
    return com::autorelease(new EditCourseTemplatePage(identity, nullptr, source));
}

void EditCourseTemplatePage::startClone(fabrication::Entry& grid, var::Identity* identity, var::Identity* source)
{
    grid.startPage(createClone(identity, source));
}

EditCourseTemplatePage::EditCourseTemplatePage(var::Identity* identity, var::Identity* addIntoCourse,
                                               var::Identity* cloneTemplate)
    : EditPage(_template, com::String("{Add} {CourseTemplate}")), _addIntoCourse(addIntoCourse),
      _cloneTemplate(cloneTemplate), _name(*this, _template.name), _reportTo(*this, _template.reportTo),
      _intake(*this, _template.intake), _employer(*this, _template.employer),
      _deliveryLocation(*this, _template.deliveryLocation),
      _deliveryMethod(*this, _template.deliveryMethod, _template.deliveryMethod.name),
      _funding(*this, _template.funding), _assignTrainer(*this, _template.assignTrainer),
      _behaviour(*this, _template.behaviour), _enrolmentDate(*this, _template.enrolmentDate),
      _commencement(*this, _template.proposedCommencementDate), _completion(*this, _template.proposedCompletionDate),
      _mark(*this, _template.mark, _template.mark.name), _attendance(*this, _template.attendance),
      _uniqueSupervisedHours(*this, _template.uniqueSupervisedHours), _modules(*this, _template.modules),
      _unitsOfStudy(*this, _template.unitsOfStudy), _moduleGrid(*this), _unitOfStudyGrid(*this)
{
    // Without an identity the page gets a new one of 0, so the base page has an identity object to
    // work with in either case.
    setIdentity(identity != nullptr ? identity : var::Identity::create(0));
}

EditCourseTemplatePage::~EditCourseTemplatePage() = default;

void EditCourseTemplatePage::dealloc()
{
    // The page's two references are released before the base class tears down the rest.
    _addIntoCourse.clear();
    _cloneTemplate.clear();
    EditPage::dealloc();
}

// ---- Reading the page ---------------------------------------------------------------------------

const framework::ModelOfChoiceItem* EditCourseTemplatePage::behaviour() const
{
    // Turns the stored value into one of four known items, which the rules can compare by address.
    // The answer is null when nothing is chosen or the value is none of the four, and the rules
    // then treat the template as having no behaviour.
    for (coursetemplate::Behaviour item :
         {CHOICE(CourseTemplateBehaviour, trainingPlan), CHOICE(CourseTemplateBehaviour, commencement),
          CHOICE(CourseTemplateBehaviour, completion), CHOICE(CourseTemplateBehaviour, noDates)})
        if (_template.behaviour.is(item))
            return item;
    return nullptr;
}

bool EditCourseTemplatePage::isLoanCourse() const
{
    // The stored flag can be null, for example when no course is loaded, and value() is read after
    // that has been ruled out. Null counts as no loan.
    const odbc::Integer& flag = _template.course.vetFeeHelp.storage();
    return !flag.isNull() && flag.value() != 0;
}

// Returns 0 both for a missing report-to body and for one without a state. writeForm tests for 2
// and 3, so neither state's block is written then.
int EditCourseTemplatePage::reportToState() const
{
    if (_template.reportTo.isNull())
        return 0;
    const odbc::Integer& stored = _template.reportTo.state.storage();
    return stored.isNull() ? 0 : stored.value();
}

// Lists the rows in record order, deleted ones included; callers that care must test present().
// The static_cast relies on _modules holding nothing but ModuleEntry rows.
std::vector<EditCourseTemplatePage::ModuleEntry*> EditCourseTemplatePage::moduleRows() const
{
    std::vector<ModuleEntry*> rows;
    fabrication::EntryRecords_::Rows::Iterate walk(&_modules);
    while (fabrication::EntryRecord_* row = walk.next())
        rows.push_back(static_cast<ModuleEntry*>(row));
    return rows;
}

// The unit counterpart of moduleRows, again with deleted rows in the list.
std::vector<EditCourseTemplatePage::UnitOfStudyEntry*> EditCourseTemplatePage::unitRows() const
{
    std::vector<UnitOfStudyEntry*> rows;
    fabrication::EntryRecords_::Rows::Iterate walk(&_unitsOfStudy);
    while (fabrication::EntryRecord_* row = walk.next())
        rows.push_back(static_cast<UnitOfStudyEntry*>(row));
    return rows;
}

// The date from which start durations count: the commencement if it is filled in and valid, else
// the enrolment date. The result may be unset, and users must allow for that.
OptionalDate EditCourseTemplatePage::baseDate() const
{
    OptionalDate base = coursetemplate::dateOf(_commencement);
    if (!base.set)
        base = coursetemplate::dateOf(_enrolmentDate);
    return base;
}

// ---- Loading and preparing ----------------------------------------------------------------------

void EditCourseTemplatePage::afterLoad()
{
    // A new template must come from somewhere, either a course to belong to or a template to copy.
    // The course wins if both are given, and having neither is a programming error, hence the
    // throw.
    if (isAdding()) {
        if (_addIntoCourse) {
            _template.course.loadReferred(_addIntoCourse->identity());
        } else if (_cloneTemplate) {
            // The source is a temporary record that ends with this block. cloneRows must therefore
            // copy whatever the new template needs from it.
            CourseTemplateAlter source;
            source.load(_cloneTemplate->identity());
            cloneRows(source);
        } else {
            throw e::Assertion("_addIntoCourse || _cloneTemplate", __FILE__, __LINE__);
        }
    }
    // This scan comes after a possible clone, so copied trainers and hours open their columns too.
    // It reads the records directly and sets the ticks just when a value is found.
    bool anyTrainer = false, anyHours = false;
    CourseTemplateAlter::Module* child = nullptr;
    for (fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::Module>::Iterate walk(_template.modules);
         (child = walk.next()) != nullptr;) {
        anyTrainer = anyTrainer || !child->assignTrainer.isNull();
        anyHours = anyHours || !child->scheduledHours.isNull();
    }
    if (anyTrainer)
        _moduleGrid.showTrainer.setTicked(true);
    if (anyHours)
        _moduleGrid.showHours.setTicked(true);
    decideSimpleDates();
}

void EditCourseTemplatePage::cloneRows(CourseTemplateAlter& source)
{
    // The template's own fields are copied here, and the loops below then create the child rows
    // one by one. makeNew comes last, when the copied rows are in place and can be turned into new
    // ones with the template.
    _template.assign(source);
    CourseTemplateAlter::Module* module = nullptr;
    for (fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::Module>::Iterate walk(source.modules);
         (module = walk.next()) != nullptr;) {
        CourseTemplateAlter::Module* copy = nullptr;
        _template.modules.addNew(copy);
        // Assigning brings over the source row's state along with its values, so the present flag
        // is set afterwards.
        copy->record().assign(module->record());
        copy->record().setPresent(true);
    }
    CourseTemplateAlter::UnitOfStudy* unit = nullptr;
    for (fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::UnitOfStudy>::Iterate walk(
             source.unitsOfStudy);
         (unit = walk.next()) != nullptr;) {
        CourseTemplateAlter::UnitOfStudy* copy = nullptr;
        _template.unitsOfStudy.addNew(copy);
        copy->record().assign(unit->record());
        copy->record().setPresent(true);
    }
    // A new template with new rows: the source keeps its own.
    _template.makeNew(true);
}

void EditCourseTemplatePage::decideSimpleDates()
{
    // Decides how dates are first shown, strictest rule first. Fixed days or a duration in a row
    // rule out simple dates, whatever the policy says; next the policy can ask for them. Failing
    // that, they are used for a template that has modules and a behaviour other than no dates. So
    // three modules with plain dates start ticked, and a template without modules starts unticked.
    const coursetemplate::Behaviour chosen = behaviour();
    bool durations = false;
    CourseTemplateAlter::Module* child = nullptr;
    for (fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::Module>::Iterate walk(_template.modules);
         (child = walk.next()) != nullptr;)
        durations = durations || coursetemplate::isDuration(child->proposedStartType) ||
            coursetemplate::isDuration(child->proposedEndType);
    if (coursetemplate::fixesDays(chosen) || durations)
        _moduleGrid.simpleDatesTick.setTicked(false);
    else if (Policy::global().get(Policy::simpleDates))
        _moduleGrid.simpleDatesTick.setTicked(true);
    else
        _moduleGrid.simpleDatesTick.setTicked(
            _template.modules.count() > 0 &&
            !coursetemplate::isBehaviour(chosen, CHOICE(CourseTemplateBehaviour, noDates)));
}

void EditCourseTemplatePage::afterPrepare()
{
    // Recorded now so that applyBehaviourRules can tell a real change from the first writing.
    _unitsAllowed = coursetemplate::addsTrainingPlan(behaviour());
    refreshBehaviourChoices();
    loadNominalHours();
    const OptionalDate base = baseDate();
    // Dates given as durations are computed afresh on opening, so rows agree with the current base
    // date even if they were stored with another.
    for (ModuleEntry* row : moduleRows()) {
        row->setSimpleDates(_moduleGrid.simpleDatesTick.isTicked());
        row->applyBaseDate(base);
    }
}

// Commencement and completion behaviours cannot go with units of study, so they leave the menu
// while a unit is present. Deleted units do not count.
void EditCourseTemplatePage::refreshBehaviourChoices()
{
    bool present = false;
    for (UnitOfStudyEntry* row : unitRows())
        present = present || row->present();
    // Acts just on the change between having units and having none. Adding a second unit stops
    // here, so the items are not removed twice.
    if (present == _hasUnits)
        return;
    _hasUnits = present;
    if (_hasUnits) {
        for (coursetemplate::Behaviour item :
             {CHOICE(CourseTemplateBehaviour, commencement), CHOICE(CourseTemplateBehaviour, completion)}) {
            // The menu shows nothing where the removed item was chosen: the template follows it.
            if (_template.behaviour.is(item))
                _template.behaviour.setNull();
            _behaviour.removeItem(item);
        }
    } else {
        // Preparing the entry again brings back the full list of items. A behaviour that was
        // cleared when the units came is not restored, so the user has to choose again.
        _behaviour.prepare(isAdding());
        _behaviour.refresh();
    }
}

// ---- Nominal hours ------------------------------------------------------------------------------

com::String EditCourseTemplatePage::nominalHoursQuery(int modules)
{
    // Builds the query for a given number of modules. The first parameter is the report-to body,
    // in the join, and the module identities follow; 3 modules give "(?, ?, ?)" and 4 parameters
    // in total. The left join keeps modules without a variation, whose third column is then null.
    // The number must be at least 1, since SQL does not accept an empty list.
    com::String sql("select [Module].[_identity], [Module].[nominalHours], [ModuleVariation].[nominalHours] from "
                    "[Module] left join [ModuleVariation] on [ModuleVariation].[module] = [Module].[_identity] and "
                    "[ModuleVariation].[reportTo] = ? where [Module].[_identity] in (");
    for (int each = 0; each < modules; ++each)
        sql.appendText(each == 0 ? "?" : ", ?");
    sql.appendText(")");
    return sql;
}

void EditCourseTemplatePage::loadNominalHours()
{
    const std::vector<ModuleEntry*> rows = moduleRows();
    std::vector<std::int32_t> modules;
    for (ModuleEntry* row : rows) {
        // Hours are reset first, so a module the query does not return shows 0 and not the hours
        // of an earlier report-to body.
        row->nominalHours = 0;
        if (!row->child().module.isNull())
            modules.push_back(row->child().module.identity());
    }
    if (modules.empty())
        return;
    com::AutoreleaseScope scope;
    odbc::Command& command = *Application::singleton()->queryCommand();
    // No report-to matches no variation: identity 0 is never a row's.
    odbc::Integer reportTo(_template.reportTo.isNull() ? 0 : _template.reportTo.identity());
    // The modules go in batches, which bounds the number of parameters in one statement. One
    // module more than NominalHoursBatch makes two rounds, the second with a single module.
    for (size_t first = 0; first < modules.size(); first += NominalHoursBatch) {
        const size_t count = std::min(modules.size() - first, size_t(NominalHoursBatch));
        // The bound parameters stay where they are while the select runs; the guard, made after
        // them, unbinds them before they go.
        std::deque<odbc::Integer> identities;
        odbc::CommandResetting resetting(command);
        std::uint16_t parameter = 0;
        command.bindIntegerParameter(++parameter, fabrication::InputParameter, reportTo);
        for (size_t each = 0; each < count; ++each) {
            // A deque is used because adding at its end leaves the earlier elements where they
            // are. A vector could move them when it grows, and the addresses already bound would
            // then point to freed memory.
            identities.emplace_back(modules[first + each]);
            command.bindIntegerParameter(++parameter, fabrication::InputParameter, identities.back());
        }
        command.execute(nominalHoursQuery(int(count)));
        while (command.fetch()) {
            odbc::Integer module, own, variation;
            command.getInteger(1, module);
            command.getInteger(2, own);
            command.getInteger(3, variation);
            // The variation for the report-to body takes precedence over the module's own hours.
            // With 50 on the module and 40 on the variation the row gets 40, without a variation
            // 50, and 0 if both are null.
            const odbc::Integer& hours = variation.isNull() ? own : variation;
            for (ModuleEntry* row : rows)
                if (!module.isNull() && row->child().module.identity() == module.value())
                    row->nominalHours = hours.isNull() ? 0 : hours.value();
        }
    }
}

// ---- The form -----------------------------------------------------------------------------------

void EditCourseTemplatePage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    // Writes the form's fields and then the grids. Policy decides about the intake and employer
    // fields, and the course and report-to body about the blocks further down.
    const Policy& policy = Policy::global();
    form.writeReferValueWithLabel(_template.course);
    form.writeEntry(_name);
    form.writeEntry(_reportTo);
    if (policy.intakesEnabled())
        form.writeEntry(_intake);
    if (policy.get(Policy::employer))
        form.writeEntry(_employer);
    form.writeEntry(_deliveryLocation);
    form.writeEntry(_deliveryMethod);
    form.writeEntry(_funding);
    form.writeEntry(_assignTrainer);
    form.writeEntry(_behaviour);
    form.writeEntry(_enrolmentDate);
    form.writeEntry(_commencement);
    form.writeEntry(_completion);
    form.writeEntry(_mark);
    const bool loan = isLoanCourse();
    if (loan) {
        form.writeHeading(com::String("{Title.vetFeeHelp}"));
        form.writeEntry(_attendance);
    }
    const int state = reportToState();
    if (state == 2) {
        form.writeSubheading(com::String(avetmiss::AvetmissState(state).title()));
        form.writeEntry(_uniqueSupervisedHours);
        // Follows the supervised hours on the same line of the form.
        form.writeText(com::String(" (PUSH)"));
    } else if (state == 3 && !loan) {
        // Attendance is one entry that can be called for by the loan block or by this state.
        // Testing for the loan here keeps it from being written twice.
        form.writeSubheading(com::String(avetmiss::AvetmissState(state).title()));
        form.writeEntry(_attendance);
    }
    // Runs once the fields are written and before the grids, so the grids are written with the
    // simple-date setting that the behaviour allows.
    applyBehaviourRules();
    form.closeBlock();
    // The unit grid is there for loan courses, and for other templates that already have units, so
    // existing units do not vanish from view if the course is no longer a loan course.
    if (loan || _template.unitsOfStudy.count() > 0) {
        section.heading(com::String("{UnitOfStudy|s}"));
        section.writeGridEntry(_unitOfStudyGrid);
    }
    section.heading(com::String("{Module|s}"));
    section.writeGridEntry(_moduleGrid);
}

void EditCourseTemplatePage::applyBehaviourRules()
{
    const coursetemplate::Behaviour chosen = behaviour();
    const bool allowed = coursetemplate::addsTrainingPlan(chosen);
    // The unit menu depends on just this answer, so it is rewritten when the answer changes. The
    // module menu below also depends on fixed days and is rewritten each time.
    if (allowed != _unitsAllowed) {
        _unitsAllowed = allowed;
        _unitOfStudyGrid.refreshMenu();
    }
    _moduleGrid.refreshMenu();
    _commencement.setEnabled(allowed);
    _completion.setEnabled(allowed);
    _mark.setEnabled(coursetemplate::isBehaviour(chosen, CHOICE(CourseTemplateBehaviour, completion)));
    // Worked out before the loop and used in both places, with the tick cleared at the end. Rows
    // leave simple dates before their modes are set, because a behaviour that fixes days needs the
    // duration fields.
    const bool leaveSimpleDates = _moduleGrid.simpleDatesTick.isTicked() && coursetemplate::fixesDays(chosen);
    for (ModuleEntry* row : moduleRows()) {
        if (leaveSimpleDates)
            row->setSimpleDates(false);
        row->applyBehaviourModes(chosen);
    }
    if (leaveSimpleDates)
        _moduleGrid.simpleDatesTick.setTicked(false);
}

void EditCourseTemplatePage::recomputeDurations(const OptionalDate& base)
{
    // Moves just the rows whose start is a duration. A typed start does not depend on the base
    // date, and so its end, which counts from that start, does not move either.
    for (ModuleEntry* row : moduleRows()) {
        ProposedDuration duration;
        if (!row->start.duration(duration))
            continue;
        row->start.endFromDate(base, duration);
        row->endFromStart();
    }
}

void EditCourseTemplatePage::entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid)
{
    // Passes a change in the form on to the rows. A new behaviour sets the modes first and then
    // recomputes the dates; a changed date recomputes the durations; a new report-to body reloads
    // the hours.
    if (entry == &_behaviour) {
        applyBehaviourRules();
        // A mode that fixes a count does not report it: the dates follow the new counts here.
        const OptionalDate base = baseDate();
        for (ModuleEntry* row : moduleRows())
            row->applyBaseDate(base);
    } else if (entry == &_enrolmentDate) {
        // The commencement takes precedence as the base date, so while it is filled in the
        // enrolment date has no influence on the rows.
        if (coursetemplate::dateOf(_commencement).set)
            return;
        OptionalDate base = coursetemplate::dateOf(_enrolmentDate);
        // An empty or invalid enrolment date counts as today here, so the durations still give
        // dates. baseDate itself has no such fallback and would return an unset date.
        if (!base.set) {
            base.date.setToday();
            base.set = true;
        }
        recomputeDurations(base);
    } else if (entry == &_commencement) {
        // If the commencement was cleared, baseDate falls back to the enrolment date and the rows
        // move to that.
        recomputeDurations(baseDate());
    } else if (entry == &_reportTo) {
        // The hours are read before the refresh, which writes them in the grid and also rewrites
        // the block that depends on the report-to body's state.
        loadNominalHours();
        refresh();
    }
}

qv::Page* EditCourseTemplatePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // Chooses the picker by entry. A caption with {} is filled in with the table's name, while
    // entries without one leave the caption argument unset.
    if (entry == &_deliveryLocation)
        return coursetemplate::pickerByName("SelectDeliveryLocationPage", _deliveryLocation, _template.deliveryLocation,
                                            "Select {}");
    if (entry == &_employer)
        return coursetemplate::pickerByName("SelectEmployerPage", _employer, _template.employer);
    if (entry == &_funding)
        // The funding types of the template's report-to body.
        return coursetemplate::pickerByName("SelectFundingTypePage", _funding, _template.funding, "Select {}",
                                            _template.reportTo.isNull() ? 0 : _template.reportTo.identity());
    if (entry == &_assignTrainer)
        return coursetemplate::pickerByName("SelectTrainerPage", _assignTrainer, _template.assignTrainer);
    if (entry == &_intake)
        // The intakes of the template's course only.
        return coursetemplate::pickerByName("SelectIntakePage", _intake, _template.intake, "Select {}",
                                            _template.course.isNull() ? 0 : _template.course.identity());
    return EditPage::pageFor(entry, action, argument);
}

// ---- Checking and the rows ----------------------------------------------------------------------

bool EditCourseTemplatePage::check()
{
    // The base checks come first, and the rules across rows are tried after they pass.
    if (!EditPage::check())
        return false;
    bool anyPresent = false;
    const bool completion = coursetemplate::isBehaviour(behaviour(), CHOICE(CourseTemplateBehaviour, completion));
    for (ModuleEntry* row : moduleRows()) {
        if (!row->present())
            continue;
        anyPresent = true;
        // Deleted rows are passed over, so one with an end in weeks does not block the saving of a
        // completion template. For a present row days are required, and a row without an end type
        // fails as well.
        if (completion && !row->child().proposedEndType.is(CHOICE(ProposedType, days)))
            return showAttention(com::String(
                "{CourseTemplateHasModule.proposedEndDate} must be in {ProposedType.days} if Behaviour is Completion"));
    }
    // A template whose modules have all been deleted counts as empty, just like one that never had
    // modules.
    if (!anyPresent)
        return showAttention(com::String("{CourseTemplate} must contain some {Module|s}"));
    return true;
}

// Sets the flag of one given row, without touching the selection as markActed does.
void EditCourseTemplatePage::markModule(ModuleEntry& row, bool present)
{
    row.child().record().setPresent(present);
    refresh();
}

// The behaviour choices are reviewed as well, since this may be the first or last present unit.
void EditCourseTemplatePage::markUnitOfStudy(UnitOfStudyEntry& row, bool present)
{
    row.child().record().setPresent(present);
    refreshBehaviourChoices();
    refresh();
}

// ---- By name ------------------------------------------------------------------------------------

namespace coursetemplate {

// Takes the identity handed over by the caller, so the caller's object is the one the page works
// on. An object that is null or of another type gives a new identity of 0.
var::Identity* receiverOf(const PageArguments& given)
{
    if (auto* identity = dynamic_cast<var::Identity*>(given.object))
        return identity;
    return var::Identity::create(0);
}

}  // namespace coursetemplate

// Registers three ways to open the page by name; makePage can find them once this has run. For the
// plain name, number is the template's own identity. For the other two it is the course or the
// template to copy, and the new template's identity comes from object. So createInCourse with
// number 12 adds a template to course 12.
void registerCourseTemplatePages()
{
    PageFactories::addPage("EditCourseTemplatePage", [](const PageArguments& given) -> qv::Page* {
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        // An identity object wins over the number, so a caller can share its own object with the
        // page.
        return EditCourseTemplatePage::create(identity != nullptr ? identity : var::Identity::create(given.number));
    });
    PageFactories::addPage("EditCourseTemplatePage.createInCourse", [](const PageArguments& given) -> qv::Page* {
        return EditCourseTemplatePage::createInCourse(coursetemplate::receiverOf(given),
                                                      var::Identity::create(given.number));
    });
    PageFactories::addPage("EditCourseTemplatePage.createClone", [](const PageArguments& given) -> qv::Page* {
        return EditCourseTemplatePage::createClone(coursetemplate::receiverOf(given),
                                                   var::Identity::create(given.number));
    });
}

// Saving a new template asks for the right to add and saving an existing one for the right to
// edit, so a user may have one without the other.
fabrication::LinkRule EditCourseTemplatePage::saveRule()
{
    return entryRight("courseTemplate", isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}
