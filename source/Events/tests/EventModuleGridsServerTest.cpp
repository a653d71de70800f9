// The module and unit-of-study grids of the event editor on MariaDB and PostgreSQL, through a
// small kind whose grids name their headers and cells: module rows filed under the course's
// folders in the three orders, with the rows no folder holds in a group of their own; the grid
// menu by selection; the bulk lightbox's gathering and its apply with one refresh; Delete and
// Un-delete rewriting only the affected rows; Add moving an existing row or making a new one
// through the module enrolments picker; the unit grid's groups, its menu and Move To; and the
// reference images of both grids (VANTO_UPDATE_GOLDEN=1 makes them anew).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Events/EditEventBulk.h"
#include "Events/EditEventModules.h"
#include "Events/EditEventPage.h"
#include "Events/EventsPages.h"
#include "Events/SelectUnitOfStudyEnrolmentsPage.h"
#include "EventsTestSupport.h"
#include "Modules/ModulesPages.h"
#include "Modules/SelectModuleEnrolmentsPage.h"
#include "PageTextSupport.h"
#include "ViewEventTestSupport.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvMenu.h"
#include "values/comClock.h"

using namespace vieweventtest;

namespace eventmodulegridstest {

using Lines = std::vector<std::string>;
using Rows = fabrication::EntryRecords<EditEventPage, EditEventDelegate::Module, EventAlter, EventAlter::Module>;
using Units =
    fabrication::EntryRecords<EditEventPage, EditEventDelegate::UnitOfStudy, EventAlter, EventAlter::UnitOfStudy>;

// What the kind's grids did, counted over a test.
struct Counts {
    int forms = 0;
    int cells = 0;
    int applied = 0;
    Lines gathered;
};

inline Counts& counts()
{
    static Counts kept;
    return kept;
}

// How the kind's grids behave in a test.
struct Choices {
    bool bulk = false;
    bool footer = false;
    bool always = false;
    bool moves = false;
    bool units = false;
};

inline Choices& choices()
{
    static Choices kept;
    return kept;
}

class TestBulk : public EditEventBulk {
public:
    using EditEventBulk::EditEventBulk;
    void gatherTrained(EventAlter::Module& row) override
    {
        counts().gathered.push_back(std::string(flag() ? "first " : "later ") +
                                    row.moduleEnrolment.module.identifier.displayText().text());
    }
    void writeTrainedForm(fabrication::SectWriter&, fabrication::FormWriter& form) override { form.writeEntry(_date); }

private:
    fabrication::DateEntry _date{*this, values.proposedStartDate};
};

// The proposed start of each row as the kind's own column, and a total as its footer.
class TestGrid : public EditEventDelegate::ModuleGrid {
public:
    using ModuleGrid::ModuleGrid;
    bool offersBulkEntry() override { return choices().bulk; }
    EditEventBulk* makeBulkLightbox() override
    {
        return com::autorelease(new TestBulk(CHOICE(EventType, training), type()));
    }
    void applyBulk(EditEventDelegate::Module& row, EditEventBulk& bulk) override
    {
        ++counts().applied;
        row.child().proposedStartDate.assign(bulk.values.proposedStartDate);
        page().requestRefresh();
    }
    void writeMoveChoices(qv::Elect& elect) override
    {
        writeMoveChoice(elect, CHOICE(ModuleEventType, trained), type());
        writeMoveChoice(elect, CHOICE(ModuleEventType, assessed), type());
    }
    void writeHeaders(fabrication::GridWriter& writer) override { writer.writeTextCell(com::String("Start")); }
    void writeCells(fabrication::GridWriter& writer, EditEventDelegate::Module& row, bool present) override
    {
        ++counts().cells;
        writer.writeValueCellMaybeGreyed(!present, row.child().proposedStartDate);
    }
    bool hasFooter() override { return choices().footer; }
    void writeFooter(fabrication::GridWriter& writer) override
    {
        writer.addRow();
        writer.writeTextCell(com::String("Total"));
    }
};

class TestUnitGrid : public EditEventDelegate::UnitOfStudyGrid {
public:
    using UnitOfStudyGrid::UnitOfStudyGrid;
    void writeHeaders(fabrication::GridWriter& writer) override { writer.writeTextCell(com::String("Census")); }
    void writeUnitCells(fabrication::GridWriter& writer, EditEventDelegate::UnitOfStudy& row, bool present) override
    {
        writer.writeValueCellMaybeGreyed(!present, row.child().censusDate);
    }
    void writeModuleCells(fabrication::GridWriter& writer, EditEventDelegate::Module&, bool, bool) override
    {
        writer.newCell();
    }
    bool hasFooter() override { return choices().footer; }
    void writeFooter(fabrication::GridWriter& writer) override
    {
        writer.addRow();
        writer.writeTextCell(com::String("Census total"));
    }
};

// The kind of the tests: a trained and an assessed grid over one row list, and the unit grid.
class GridKind : public EditEventDelegate {
public:
    GridKind(EditEventPage& page, Item* type)
        : EditEventDelegate(page, type), modules(page, page.record.modules), units(page, page.record.unitsOfStudy),
          trained(*this, folders, modules, CHOICE(ModuleEventType, trained)),
          assessed(*this, folders, modules, CHOICE(ModuleEventType, assessed)), unitGrid(*this, units, modules)
    {}
    static void create(EditEventPage& page, Item* type)
    {
        com::Retained<GridKind> delegate;
        delegate.adopt(new GridKind(page, type));
        delegate->attach();
    }
    bool canMoveModules() override { return choices().moves; }
    void moveModules(Item*, const std::vector<Module*>&) override {}
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override
    {
        ++counts().forms;
        writeDate(form);
        form.closeBlock();
        trained.writeSectionOrAddLink(section, choices().always);
        if (choices().units)
            unitGrid.writeSection(section);
    }

    com::Retained<Folder::List> folders;
    Rows modules;
    Units units;
    TestGrid trained;
    TestGrid assessed;
    TestUnitGrid unitGrid;
};

class EventModuleGridsServer : public ViewEventServerTest {
protected:
    void SetUp() override
    {
        ViewEventServerTest::SetUp();
        if (HasFatalFailure())
            return;
        registerEventsPages();
        registerModulesPages();
        counts() = Counts();
        choices() = Choices();
        // The signed-in user, and the rows that the enrolments' and module enrolments' columns name
        // (the fixture fills them with the first of each).
        insert(schema::table::Person, {{"_identity", "50"}, {"surname", "'Clerk'"}, {"givenName", "'Carol'"}});
        application->setLoginIdentity(
            insert(schema::table::User, {{"_identity", "50"}, {"login", "'clerk'"}, {"person", "50"}}));
        application->loadPreferences(application->queryCommand());
        insert(schema::table::DeliveryLocation, {{"_identity", "1"}, {"name", "'Campus'"}});
        insert(schema::table::DeliveryMethod, {{"_identity", "1"}, {"name", "'Classroom'"}});
        insert(schema::table::FundingType, {{"_identity", "1"}, {"name", "'Fee for service'"}});
        insert(schema::table::Funding, {{"_identity", "1"}, {"enrolment", "1"}, {"type", "1"}});
        core = insert(schema::table::CourseFolder,
                      {{"_identity", "1"}, {"course", "1"}, {"name", "'Core'"}, {"sequence", "1"}});
        electives = insert(schema::table::CourseFolder,
                           {{"_identity", "2"}, {"course", "1"}, {"name", "'Electives'"}, {"sequence", "2"}});
        // Module enrolments always have a folder; one of another course is in none of this one.
        insert(schema::table::Course, {{"_identity", "2"}, {"identifier", "'CHC30121'"}, {"name", "'Care'"}});
        foreign = insert(schema::table::CourseFolder,
                         {{"_identity", "3"}, {"course", "2"}, {"name", "'Foreign'"}, {"sequence", "1"}});
        // Old events are saved again without acknowledging that they are old.
        application->takeLoginSettings({{com::String("Policy"), com::String(R"({"eventBackDated":0})")}});
        EditEventDelegate::registerFactory(CHOICE(EventType, training), &GridKind::create);
    }
    void TearDown() override
    {
        editor.clear();
        EditEventDelegate::registerFactory(CHOICE(EventType, training), nullptr);
        ViewEventServerTest::TearDown();
    }

    // A module enrolment of enrolment 1 in the folder, of the module of that code (made once).
    int moduleEnrolment(const std::string& code, const std::string& name, int folder,
                        const std::string& moduleDate = "2025-01-01")
    {
        int& row = _modules[code];
        if (row == 0)
            row = insert(schema::table::Module, {{"identifier", "'" + code + "'"}, {"name", "'" + name + "'"}});
        std::vector<std::pair<std::string, std::string>> values = {
            {"enrolment", "1"},
            {"module", std::to_string(row)},
            {"status", item(CHOICE(ModuleEnrolmentStatus, training))},
            {"moduleDate", "'" + moduleDate + "'"},
            {"uuid", "'uuid-" + std::to_string(++_uuids) + "'"},
            {"folder", std::to_string(folder)}};
        return insert(schema::table::ModuleEnrolment, std::move(values));
    }
    void moduleEvent(int event, int moduleEnrolment, framework::ModelOfChoiceItem* type, const std::string& start = "",
                     const std::string& end = "", int unit = 0)
    {
        std::vector<std::pair<std::string, std::string>> values = {{"event", std::to_string(event)},
                                                                   {"moduleEnrolment", std::to_string(moduleEnrolment)},
                                                                   {"type", item(type)}};
        if (!start.empty())
            values.emplace_back("proposedStartDate", "'" + start + "'");
        if (!end.empty())
            values.emplace_back("proposedEndDate", "'" + end + "'");
        if (unit != 0)
            values.emplace_back("unitOfStudyEnrolment", std::to_string(unit));
        insert(schema::table::ModuleEvent, std::move(values));
    }
    int unitEnrolment(const std::string& code, const std::string& name)
    {
        const int unit =
            insert(schema::table::UnitOfStudy, {{"identifier", "'" + code + "'"}, {"name", "'" + name + "'"}});
        return insert(schema::table::UnitOfStudyEnrolment,
                      {{"enrolment", "1"}, {"unitOfStudy", std::to_string(unit)}, {"unitOfStudyDate", "'2025-01-01'"}});
    }

    EditEventPage& openEvent(int event)
    {
        editor = EditEventPage::create(var::Identity::create(event));
        show(editor);
        if (editor.get() != fore()) {
            std::string shown;
            for (const std::string& line : document())
                shown += line + "\n";
            ADD_FAILURE() << "The event editor is not fore:\n" << shown;
        }
        return *editor;
    }
    GridKind& kind() const { return *dynamic_cast<GridKind*>(editor->delegate()); }
    Lines rows(fabrication::GridEntry& grid) const { return viewtest::gridRows(grid.grid()); }
    // The rows of the grid whose module identifiers are given, in that order.
    std::vector<EditEventDelegate::Module*> rowsOf(EditEventDelegate::ModuleGrid& grid, const Lines& codes)
    {
        std::vector<EditEventDelegate::Module*> found;
        for (const std::string& code : codes)
            for (EditEventDelegate::Module* row :
                 editeventmodules::rowsOf<EditEventDelegate::Module>(kind().modules, "module!=0"))
                if (row->child().moduleEnrolment.module.identifier.displayText().text() == code)
                    found.push_back(row);
        return found;
    }
    void select(EditEventDelegate::ModuleGrid& grid, const Lines& codes)
    {
        grid.selectRows(rowsOf(grid, codes));
        pump();
    }
    // The state of a link of the grid's menu, written as for a focused grid.
    std::string menuState(fabrication::GridEntry& grid, const std::string& text)
    {
        return fieldState(grid.makeGridMenu(true), text);
    }
    void clickInMenu(fabrication::GridEntry& grid, const std::string& text)
    {
        qv::Link* link = shelltest::findLink(grid.makeGridMenu(true), text);
        ASSERT_NE(nullptr, link) << text;
        link->action().call(link);
        pump();
    }
    // The event of six trained module rows: four in the first folder (one module twice), one in
    // the second, one in no folder.
    int folderEvent()
    {
        const int event = addEvent(CHOICE(EventType, training));
        const auto trained = CHOICE(ModuleEventType, trained);
        moduleEvent(event, moduleEnrolment("BSB101", "Zeta", core, "2025-02-01"), trained, "2025-03-01", "2025-04-01");
        moduleEvent(event, moduleEnrolment("BSB101", "Zeta", core, "2025-01-01"), trained, "2025-03-01", "2025-04-01");
        moduleEvent(event, moduleEnrolment("BSB102", "Alpha", core), trained, "2025-04-01");
        moduleEvent(event, moduleEnrolment("BSB103", "Beta", core), trained, "2025-02-01");
        moduleEvent(event, moduleEnrolment("BSB200", "Beta", electives), trained, "2025-01-15");
        moduleEvent(event, moduleEnrolment("ZZZ900", "Elsewhere", foreign), trained, "2025-05-01");
        return event;
    }

    int core = 0;
    int electives = 0;
    int foreign = 0;
    com::Retained<EditEventPage> editor;

private:
    int _uuids = 0;
    std::map<std::string, int> _modules;
};

// Rows under the course's folders in the three orders, the rows of no folder last in their own
// group; "Sort again" only in date order.
TEST_P(EventModuleGridsServer, RowsFiledUnderTheFoldersInEachOrder)
{
    const int event = folderEvent();
    const std::string zeta = "*BSB101|>20 Zeta|01/03/2025", alpha = "*BSB102|>20 Alpha|01/04/2025",
                      beta = "*BSB103|>20 Beta|01/02/2025";
    const Lines after = {" |Electives", "*BSB200|>20 Beta|15/01/2025", " |Not in a Course Folder",
                         "*ZZZ900|>20 Elsewhere|01/05/2025"};
    auto grid = [&](const Lines& first) {
        Lines all = {" Code|Name|Start", " |Core"};
        all.insert(all.end(), first.begin(), first.end());
        all.insert(all.end(), after.begin(), after.end());
        return all;
    };
    struct Case {
        int mode;
        Lines rows;
        const char* sortAgain;
    } const cases[] = {
        {EditEventDelegate::SortByIdentifier, grid({zeta, zeta, alpha, beta}), "-"},
        {EditEventDelegate::SortByName, grid({alpha, beta, zeta, zeta}), "-"},
        {EditEventDelegate::SortByDate, grid({beta, zeta, zeta, alpha}), "Sort again"},
    };
    EditEventPage& edit = openEvent(event);
    for (const Case& each : cases) {
        kind().setSortMode(each.mode);
        pump();
        EXPECT_EQ(each.rows, rows(kind().trained)) << each.mode;
        EXPECT_EQ(each.sortAgain, menuState(kind().trained, "Sort again")) << each.mode;
    }
    // In date order the rows of equal dates fall to the identifier, then to the module date.
    const std::vector<EditEventDelegate::Module*> sorted = kind().trained.sortedRows();
    Lines order;
    for (EditEventDelegate::Module* row : sorted)
        order.push_back(std::string(row->child().moduleEnrolment.module.identifier.displayText().text()) + " " +
                        row->child().moduleEnrolment.moduleDate.displayText().text());
    EXPECT_EQ((Lines{"BSB200 01/01/2025", "BSB103 01/01/2025", "BSB101 01/01/2025", "BSB101 01/02/2025",
                     "BSB102 01/01/2025", "ZZZ900 01/01/2025"}),
              order);
    // Every row of a course without folders is in the group of its own, selectable.
    other("update [CourseFolder] set [course] = 2, [sequence] = [sequence] + 10 where [course] = 1");
    edit.discard();
    pump();
    openEvent(event);
    const Lines unfiled = rows(kind().trained);
    ASSERT_EQ(8u, unfiled.size());
    EXPECT_EQ(" |Not in a Course Folder", unfiled[1]);
    for (size_t at = 2; at < unfiled.size(); ++at)
        EXPECT_EQ('*', unfiled[at][0]) << unfiled[at];
}

// An empty grid: the one line, or, with a footer, the headers, the spanning line and the footer;
// the section without rows is only the line that adds them.
TEST_P(EventModuleGridsServer, AnEmptyGridAndItsAddLine)
{
    const int event = addEvent(CHOICE(EventType, training));
    choices().always = true;
    openEvent(event);
    EXPECT_EQ((Lines{" No Modules."}), rows(kind().trained));
    choices().footer = true;
    editor->refresh();
    pump();
    EXPECT_EQ((Lines{" Code|Name|Start", " No Modules.", " Total"}), rows(kind().trained));
    choices() = Choices();
    editor->refresh();
    pump();
    EXPECT_EQ("Add Trained Modules", documentState("Add Trained Modules"));
    EXPECT_EQ(nullptr, kind().trained.grid());
}

// The links of the grid menu by the rows selected, present or deleted on the page.
TEST_P(EventModuleGridsServer, TheMenuFollowsTheSelection)
{
    choices().bulk = true;
    choices().moves = true;
    const int event = folderEvent();
    openEvent(event);
    rowsOf(kind().trained, {"BSB200"})[0]->child().record().setPresent(false);
    rowsOf(kind().trained, {"ZZZ900"})[0]->child().record().setPresent(false);
    struct Case {
        Lines selected;
        const char *bulk, *move, *removeText, *remove, *undeleteText, *undelete;
    } const cases[] = {
        {{"BSB102"}, "(Bulk Entry)", "Move To", "Delete Module", "Delete Module", "Un-delete Module", "-"},
        {{"BSB102", "BSB101"}, "Bulk Entry", "Move To", "Delete Modules", "Delete Modules", "Un-delete Module", "-"},
        {{"BSB102", "BSB200"},
         "(Bulk Entry)",
         "Move To",
         "Delete Module",
         "Delete Module",
         "Un-delete Module",
         "Un-delete Module"},
        {{"BSB102", "BSB103", "BSB200"},
         "Bulk Entry",
         "Move To",
         "Delete Modules",
         "Delete Modules",
         "Un-delete Module",
         "Un-delete Module"},
        {{"BSB200"}, "(Bulk Entry)", "Move To", "Delete Module", "-", "Un-delete Module", "Un-delete Module"},
        {{"BSB200", "ZZZ900"},
         "(Bulk Entry)",
         "Move To",
         "Delete Module",
         "-",
         "Un-delete Modules",
         "Un-delete Modules"},
    };
    for (const Case& each : cases) {
        select(kind().trained, each.selected);
        std::string label;
        for (const std::string& code : each.selected)
            label += code + " ";
        EXPECT_EQ(each.bulk, menuState(kind().trained, "Bulk Entry")) << label;
        EXPECT_EQ(each.move, menuState(kind().trained, "Move To")) << label;
        EXPECT_EQ(each.remove, menuState(kind().trained, each.removeText)) << label;
        EXPECT_EQ(each.undelete, menuState(kind().trained, each.undeleteText)) << label;
    }
    // Unfocused, nothing acts on the selection.
    EXPECT_EQ("(Bulk Entry)", fieldState(kind().trained.makeGridMenu(false), "Bulk Entry"));
    // Moving the selected rows to the assessed grid; the current type is not offered.
    select(kind().trained, {"BSB102"});
    qv::Link* move = shelltest::findLink(kind().trained.makeGridMenu(true), "Move To");
    ASSERT_NE(nullptr, move);
    qv::Elect* shown = qv::Elect::create();
    kind().trained.writeMoveChoices(*shown);
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"(Trained)", 0}, {"Assessed", 0}}),
              viewtest::electItems(shown));
    kind().trained.moveTo(CHOICE(ModuleEventType, assessed));
    pump();
    EXPECT_TRUE(rowsOf(kind().trained, {"BSB102"})[0]->child().type.is(CHOICE(ModuleEventType, assessed)));
    EXPECT_EQ(5u, kind().trained.sortedRows().size());
}

// Delete and Un-delete write the affected rows again in place and rebuild nothing; a bulk apply
// of three rows refreshes the page once; the gather sees the first-row flag once.
TEST_P(EventModuleGridsServer, InPlaceRewritesAndOneRefreshAfterABulkApply)
{
    choices().bulk = true;
    const int event = folderEvent();
    openEvent(event);
    select(kind().trained, {"BSB102", "BSB200", "ZZZ900"});
    counts().cells = 0;
    counts().forms = 0;
    clickInMenu(kind().trained, "Delete Modules");
    EXPECT_EQ(3, counts().cells);
    EXPECT_EQ(0, counts().forms);
    EXPECT_EQ((Lines{" Code|Name|Start", " |Core", "*BSB101|>20 Zeta|01/03/2025", "*BSB101|>20 Zeta|01/03/2025",
                     "*(BSB102)|>20 (Alpha)|(01/04/2025)", "*BSB103|>20 Beta|01/02/2025", " |Electives",
                     "*(BSB200)|>20 (Beta)|(15/01/2025)", " |Not in a Course Folder",
                     "*(ZZZ900)|>20 (Elsewhere)|(01/05/2025)"}),
              rows(kind().trained));
    select(kind().trained, {"BSB102", "BSB101"});
    counts().cells = 0;
    counts().forms = 0;
    clickInMenu(kind().trained, "Un-delete Module");
    EXPECT_EQ(1, counts().cells);
    EXPECT_EQ(0, counts().forms);
    EXPECT_TRUE(rowsOf(kind().trained, {"BSB102"})[0]->present());
    // Bulk entry over three present rows: one gather each, the first alone with the flag.
    select(kind().trained, {"BSB102", "BSB101", "ZZZ900"});
    counts().forms = 0;
    com::Retained<EditEventBulk> bulk = kind().trained.makeBulkLightbox();
    for (EditEventDelegate::Module* row : kind().trained.selectedRows())
        if (row->present())
            bulk->gather(row->child());
    EXPECT_EQ((Lines{"first BSB101", "later BSB101", "later BSB102"}), counts().gathered);
    bulk->values.proposedStartDate.assign(editor->record.date);
    kind().trained.applyBulkEntry(*bulk);
    pump();
    EXPECT_EQ(3, counts().applied);
    EXPECT_EQ(1, counts().forms);
    // The lightbox as the grid shows it: its form between the heading and the apply link.
    counts().gathered.clear();
    clickInMenu(kind().trained, "Bulk Entry");
    EXPECT_EQ(3u, counts().gathered.size());
}

// A lightbox of a module event type whose operations the kind leaves alone writes only its
// heading and its link; a type outside the five is an internal error.
TEST_P(EventModuleGridsServer, ABulkLightboxWithoutFormOperations)
{
    com::Retained<EditEventBulk> bulk;
    bulk.adopt(new EditEventBulk(CHOICE(EventType, contact), CHOICE(ModuleEventType, referenced)));
    show(editor = EditEventPage::create(var::Identity::create(addEvent(CHOICE(EventType, training)))));
    editor->showLightboxForAnswer(bulk, qv::Lightbox::Completion(), nullptr, nullptr);
    pump();
    EXPECT_EQ((Lines{"Bulk Entry", "[Apply Changes]", "[Discard Changes]"}),
              shelltest::textLines(window()->pageManager()->lightbox()));
    EventAlter::Module row(editor->record);
    com::Retained<EditEventBulk> other;
    other.adopt(new EditEventBulk(CHOICE(EventType, contact), nullptr));
    EXPECT_THROW(other->gather(row), e::ShouldNotGetHere);
    EXPECT_TRUE(other->flag());
}

// Add: a module enrolment already on the event under another type moves its row into the grid,
// a new one makes a row, the picker lists only the enrolment's module enrolments, and an Add that
// ends without an answer changes nothing.
TEST_P(EventModuleGridsServer, AddMovesAnExistingRowAndMakesNewOnes)
{
    const int event = addEvent(CHOICE(EventType, training));
    const int assessed = moduleEnrolment("BSB101", "Zeta", core);
    const int fresh = moduleEnrolment("BSB102", "Alpha", core);
    moduleEnrolment("BSB103", "Omega", electives);
    insert(schema::table::ModuleEnrolment,
           {{"enrolment", "2"},
            {"module", "1"},
            {"status", item(CHOICE(ModuleEnrolmentStatus, training))},
            {"uuid", "'uuid-other'"}});
    moduleEvent(event, assessed, CHOICE(ModuleEventType, assessed));
    choices().always = true;
    EditEventPage& edit = openEvent(event);
    // Cancelled: nothing changes.
    kind().trained.add();
    pump();
    auto* picker = dynamic_cast<SelectModuleEnrolmentsPage*>(fore());
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ((Lines{" Code|Name|Start Date|End Date|Mark", " |Core|||", "*BSB101|>20 Zeta|||(Started)",
                     "*BSB102|>20 Alpha|||(Started)", " |Electives|||", "*BSB103|>20 Omega|||(Started)"}),
              rows(picker->grid()));
    picker->cancel();
    pump();
    EXPECT_EQ(&edit, fore());
    EXPECT_EQ(1, edit.record.modules.count());
    // Chosen: the assessed row moves, the new one is made trained.
    kind().trained.add();
    pump();
    picker = dynamic_cast<SelectModuleEnrolmentsPage*>(fore());
    ASSERT_NE(nullptr, picker);
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    chosen->insert(static_cast<unsigned int>(assessed));
    chosen->insert(static_cast<unsigned int>(fresh));
    picker->choose(*chosen);
    pump();
    EXPECT_EQ(&edit, fore());
    EXPECT_EQ(2, edit.record.modules.count());
    EXPECT_EQ(2u, kind().trained.sortedRows().size());
    EXPECT_TRUE(kind().assessed.isEmpty());
    EXPECT_EQ(2u, kind().trained.selectedRows().size());
    ASSERT_TRUE(edit.save());
    EXPECT_EQ("2",
              single("select count(*) from [ModuleEvent] where [event] = " + std::to_string(event) +
                     " and [type] = " + item(CHOICE(ModuleEventType, trained))));
}

// The unit grid: modules in no unit first, greyed; each unit with its modules; "Move To" with
// "Not in a {UnitOfStudy}" clears the rows' unit, and so they are saved; a unit with modules under
// it cannot be deleted as the last selected unit; an existing unit is selected, not made again.
TEST_P(EventModuleGridsServer, TheUnitGridGroupsMovesAndGuardsItsUnits)
{
    choices().units = true;
    choices().always = true;
    const int event = addEvent(CHOICE(EventType, training));
    const int diploma = unitEnrolment("UOS1", "Business");
    const int empty = unitEnrolment("UOS2", "Empty");
    insert(schema::table::UnitOfStudyEvent,
           {{"event", std::to_string(event)}, {"unitOfStudyEnrolment", std::to_string(diploma)}});
    insert(schema::table::UnitOfStudyEvent,
           {{"event", std::to_string(event)}, {"unitOfStudyEnrolment", std::to_string(empty)}});
    moduleEvent(event, moduleEnrolment("BSB101", "Zeta", core), CHOICE(ModuleEventType, trained), "", "", diploma);
    moduleEvent(event, moduleEnrolment("BSB102", "Alpha", core), CHOICE(ModuleEventType, trained), "", "", diploma);
    moduleEvent(event, moduleEnrolment("BSB103", "Omega", core), CHOICE(ModuleEventType, trained));
    EditEventPage& edit = openEvent(event);
    TestUnitGrid& grid = kind().unitGrid;
    EXPECT_EQ((Lines{" Code|Name|Census", " |(Modules not in a Unit Of Study)", "*>20 (BSB103)|>20 (Omega)|",
                     "*UOS1|>20 Business|", "*>20 BSB101|>20 Zeta|", "*>20 BSB102|>20 Alpha|", "*UOS2|>20 Empty|"}),
              rows(grid));
    std::vector<EditEventDelegate::UnitOfStudy*> units = grid.sortedUnits();
    ASSERT_EQ(2u, units.size());
    struct Case {
        std::vector<com::Object*> selected;
        std::string move, remove;
    } const cases[] = {
        {{units[0]}, "(Move To Unit Of Study)", "(Delete Unit Of Study)"},
        {{units[1]}, "(Move To Unit Of Study)", "Delete Unit Of Study"},
        {{units[1], units[0]}, "(Move To Unit Of Study)", "(Delete Unit Of Study)"},
        {{grid.sortedModules(units[0])[0], units[1]}, "(Move To Unit Of Study)", "(Delete Unit Of Study)"},
        {{grid.sortedModules(units[0])[0]}, "Move To Unit Of Study", "(Delete Unit Of Study)"},
    };
    int at = 0;
    for (const Case& each : cases) {
        grid.selectRows(each.selected);
        pump();
        EXPECT_EQ(each.move, menuState(grid, "Move To Unit Of Study")) << at;
        EXPECT_EQ(each.remove, menuState(grid, "Delete Unit Of Study")) << at;
        ++at;
    }
    // Both modules of the first unit out of every unit: the choice list, then its first choice.
    grid.selectRows({grid.sortedModules(units[0])[0], grid.sortedModules(units[0])[1]});
    pump();
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{
                  {"Not in a Unit Of Study", 0}, {"UOS1 Business", 1}, {"UOS2 Empty", 1}}),
              viewtest::electItems(grid.makeMoveChoices()));
    grid.moveSelectedTo(nullptr);
    pump();
    EXPECT_EQ(3u, grid.sortedModules(nullptr).size());
    // Emptied, the first unit can go: written again greyed in place, and back.
    grid.selectRows({units[0]});
    pump();
    clickInMenu(grid, "Delete Unit Of Study");
    EXPECT_FALSE(units[0]->present());
    EXPECT_EQ("*(UOS1)|>20 (Business)|()", rows(grid).at(5));
    clickInMenu(grid, "Un-delete Unit Of Study");
    EXPECT_TRUE(units[0]->present());
    EXPECT_EQ("*UOS1|>20 Business|", rows(grid).at(5));
    // Adding a unit already on the event selects its row and makes nothing.
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    chosen->insert(static_cast<unsigned int>(empty));
    grid.unitsChosen(*chosen);
    pump();
    EXPECT_EQ(2, edit.record.unitsOfStudy.count());
    std::vector<EditEventDelegate::UnitOfStudy*> selectedUnits;
    std::vector<EditEventDelegate::Module*> selectedModules;
    grid.selectedRows(selectedUnits, selectedModules);
    ASSERT_EQ(1u, selectedUnits.size());
    EXPECT_EQ(units[1], selectedUnits[0]);
    ASSERT_TRUE(edit.save());
    EXPECT_EQ("0",
              single("select count(*) from [ModuleEvent] where [event] = " + std::to_string(event) +
                     " and [unitOfStudyEnrolment] is not null"));
}

// The reference images: a module grid of two folders and the group of no folder; the unit grid
// with its footer.
TEST_P(EventModuleGridsServer, TheGridsMatchTheirImages)
{
    const int event = folderEvent();
    openEvent(event);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "event-module-grid.png",
                                                   "source/Events/tests/data"),
              "ok\n");
    editor->discard();
    pump();
    choices().units = true;
    choices().footer = true;
    const int unit = unitEnrolment("UOS1", "Business");
    insert(schema::table::UnitOfStudyEvent,
           {{"event", std::to_string(event)},
            {"unitOfStudyEnrolment", std::to_string(unit)},
            {"censusDate", "'2025-03-31'"}});
    openEvent(event);
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "event-unit-grid.png", "source/Events/tests/data"),
        "ok\n");
}

ODBC_ON_BOTH_SERVERS(EventModuleGridsServer);

}  // namespace eventmodulegridstest
