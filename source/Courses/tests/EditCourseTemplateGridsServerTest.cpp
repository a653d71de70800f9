// The course template editor's two grids on real servers: module rows under the course's folders
// in the chosen order, rows added from the pickers' answers, deleted and undeleted, moved to a
// folder or a unit of study; the optional columns and "Simple Dates?" by the rows; the unit grid
// with its modules; the bulk entry lightbox; the save of what the grids show; the grids as drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Courses/CourseFolderPages.h"
#include "EditCourseTemplateTestSupport.h"
#include "toolkit/qvElect.h"

namespace coursetemplatetest {

// The template course's folders Core and Electives, a template whose modules sit in them, and a
// folder of another course whose row the grid does not show.
class TemplateGridsServer : public EditCourseTemplateServer {
protected:
    void SetUp() override
    {
        EditCourseTemplateServer::SetUp();
        if (HasFatalFailure())
            return;
        electives =
            insert(schema::table::CourseFolder, {{"course", id(retail)}, {"name", "'Electives'"}, {"sequence", "2"}});
        owner = courseTemplate("Grids", CHOICE(CourseTemplateBehaviour, trainingPlan));
    }

    // A module row with a fixed start and end (ISO dates) in the folder.
    int datedRow(int module, int place, const std::string& start, const std::string& end)
    {
        return datedModuleRow(owner, module, place, start, end);
    }
    int unit(const std::string& code, const std::string& name) { return unitOfStudy(code, name); }
    // The grid's rows, a line each, "|" between cells (a field shows nothing).
    Lines gridLines(fabrication::GridEntry& grid)
    {
        pump();
        Lines lines;
        for (qv::Block* block = grid.grid() != nullptr ? grid.grid()->firstBlock() : nullptr; block != nullptr;
             block = block->nextBlock()) {
            std::string text;
            shelltest::collectText(block, text);
            while (!text.empty() && (text.back() == '\n' || text.back() == '|'))
                text.pop_back();
            lines.push_back(text);
        }
        return lines;
    }
    // The rows selected as the user selects them, the grid holding the focus.
    void selectRows(EditCourseTemplatePage& page, fabrication::GridEntry& grid, const std::vector<int>& keys,
                    int level = 0)
    {
        com::Retained<adt::Set<unsigned int>> set;
        set.adopt(new adt::Set<unsigned int>);
        for (int each : keys)
            set->insert(unsigned(each));
        grid.selectSet(set, level);
        page.setFocusGrid(&grid, false);
        page.refresh();
        pump();
        grid.focusGrid();
        pump();
    }
    EditCourseTemplatePage::ModuleEntry* rowOf(EditCourseTemplatePage& page, int module)
    {
        for (EditCourseTemplatePage::ModuleEntry* row : page.moduleRows())
            if (row->child().module.identity() == module)
                return row;
        ADD_FAILURE() << "no row of module " << module;
        return page.moduleRows().front();
    }
    // A link of the side menus: "text" while enabled, "(text)" while greyed, "" when not written.
    std::string link(const std::string& text)
    {
        qv::Link* found = findLink(text);
        return found == nullptr ? "" : found->isEnabled() ? text : "(" + text + ")";
    }
    // The module grid's three ticks, each "on"/"off" and greyed in parentheses.
    Lines ticks()
    {
        std::vector<qv::Tick*> found;
        for (qv::MenuFrame* frame = window()->pageManager()->firstFrame(); frame != nullptr; frame = frame->next())
            for (qv::Tick* tick : shelltest::ticksIn(frame->body()))
                found.push_back(tick);
        Lines out;
        for (qv::Tick* tick : found) {
            const std::string state = tick->value().isTicked() ? "on" : "off";
            out.push_back(tick->isEnabled() ? state : "(" + state + ")");
        }
        return out;
    }
    CourseModules* chosen(int place, const std::vector<int>& modules)
    {
        CourseModules* set = CourseModules::create(place);
        for (int each : modules)
            set->insert(unsigned(each));
        return set;
    }
    void pick(EditCourseTemplatePage& page, const std::vector<CourseModules*>& folders)
    {
        com::Retained<adt::Set<CourseModules>> returned;
        returned.adopt(new adt::Set<CourseModules>);
        for (CourseModules* each : folders)
            returned->insert(each);
        page.moduleGrid().modulesReturned(returned);
        pump();
    }
    // The module rows of the template as "module|folder|unit", unit 0 for none.
    Lines placed()
    {
        return rows("select [module], [courseFolder], coalesce([unitOfStudy], 0) from [CourseTemplateHasModule] "
                    "where [courseTemplate] = " +
                    id(owner) + " order by [module]");
    }

    int electives = 0, owner = 0;
};

// Rows under their folders in sequence order, each folder's rows in the chosen order; a row in a
// folder of another course is not shown. The choice is kept in the page's settings.
TEST_P(TemplateGridsServer, RowsStandUnderTheirFoldersInTheChosenOrder)
{
    const int stranger =
        insert(schema::table::CourseFolder, {{"course", id(business)}, {"name", "'Elsewhere'"}, {"sequence", "1"}});
    const int m4 = module("AAA001", "Zebra studies", 5);
    datedRow(m1, electives, "2026-03-01", "2026-03-05");
    datedRow(m2, core, "2026-03-02", "2026-03-04");
    datedRow(m3, core, "2026-03-01", "2026-03-09");
    datedRow(m4, stranger, "2026-03-01", "2026-03-09");
    EditCourseTemplatePage* page = edit(owner);
    const std::string header = "Code|Name|Start Date|End Date";
    const struct {
        int choice;
        Lines expected;
    } cases[] = {
        {1,
         {header, "|Core", "SIRXCOM002|Work in a team", "SIRXIND001|Work effectively", "|Electives",
          "SIRXCEG001|Engage the customer"}},
        {2,
         {header, "|Core", "SIRXIND001|Work effectively", "SIRXCOM002|Work in a team", "|Electives",
          "SIRXCEG001|Engage the customer"}},
        {3,
         {header, "|Core", "SIRXIND001|Work effectively", "SIRXCOM002|Work in a team", "|Electives",
          "SIRXCEG001|Engage the customer"}},
    };
    for (const auto& each : cases) {
        page->moduleGrid().chooseSort(each.choice);
        pump();
        EXPECT_EQ(each.expected, gridLines(page->moduleGrid())) << each.choice;
    }
    EXPECT_EQ((Lines{"Core", "Electives"}), [&] {
        Lines names;
        for (const auto& each : page->moduleGrid().folders())
            names.push_back(textOf(each->name));
        return names;
    }());
    // The choice is the grid's page setting.
    com::String stored;
    ASSERT_TRUE(page->moduleGrid().getStringSetting(stored, "sortBy"));
    EXPECT_EQ("date", textOf(stored));
    // Sorted by dates, the rows can be sorted again.
    page->moduleGrid().focusGrid();
    pump();
    EXPECT_EQ("Sort again", link("Sort again"));
}

// Sorted by dates, a row whose start changes stays where it was until "Sort again".
TEST_P(TemplateGridsServer, AChangedDateWaitsForSortAgain)
{
    datedRow(m2, core, "2026-03-02", "2026-03-04");
    datedRow(m3, core, "2026-03-03", "2026-03-09");
    EditCourseTemplatePage* page = edit(owner);
    page->moduleGrid().chooseSort(3);
    pump();
    const Lines before = {"Code|Name|Start Date|End Date", "|Core", "SIRXCOM002|Work in a team",
                          "SIRXIND001|Work effectively", "|Electives"};
    EXPECT_EQ(before, gridLines(page->moduleGrid()));
    coursestest::type(rowOf(*page, m3)->start.datePart(), "01/03/2026");
    pump();
    EXPECT_EQ(before, gridLines(page->moduleGrid()));
    ASSERT_NE(findLink("Sort again"), nullptr) << ::testing::PrintToString(menuLines());
    findLink("Sort again")->click();
    pump();
    EXPECT_EQ((Lines{before[0], before[1], before[3], before[2], before[4]}), gridLines(page->moduleGrid()));
}

// A module picked twice, in two folders or twice in one, is one row, in the folder it was first
// picked in; picking it again only selects it. A new row goes into the folder it was picked in.
TEST_P(TemplateGridsServer, AModulePickedTwiceIsOneRow)
{
    datedRow(m1, core, "2026-03-01", "2026-03-05");
    EditCourseTemplatePage* page = edit(owner);
    pick(*page, {chosen(electives, {m2, m3}), chosen(core, {m2})});
    ASSERT_EQ(3u, page->moduleRows().size());
    EXPECT_EQ(electives, rowOf(*page, m2)->child().courseFolder.identity());
    EXPECT_EQ(electives, rowOf(*page, m3)->child().courseFolder.identity());
    EXPECT_EQ((Lines{"SIRXCOM002|Work in a team", "SIRXIND001|Work effectively"}), [&] {
        Lines lines = gridLines(page->moduleGrid());
        return Lines(lines.end() - 2, lines.end());
    }());
    pick(*page, {chosen(core, {m1, m3})});
    EXPECT_EQ(3u, page->moduleRows().size());
    adt::Set<unsigned int> selected;
    ASSERT_TRUE(page->moduleGrid().selection(&selected));
    EXPECT_TRUE(selected.contains(unsigned(m1)) && selected.contains(unsigned(m3)));
    EXPECT_FALSE(selected.contains(unsigned(m2)));
    EXPECT_EQ(electives, rowOf(*page, m3)->child().courseFolder.identity());
}

// "Add Modules" and "Add Units Of Study" ask the course's pickers by name, each with an empty
// answer and the title pattern.
TEST_P(TemplateGridsServer, TheAddLinksAskThePickersByName)
{
    std::vector<PageArguments> asked;
    for (const char* name : {"SelectCourseModulesPage", "SelectCourseUnitsOfStudyPage"}) {
        registered.push_back(name);
        // No page: the grid starts nothing, the question is all that is looked at.
        PageFactories::addPage(name, [&asked](const PageArguments& given) -> qv::Page* {
            asked.push_back(given);
            return nullptr;
        });
    }
    EditCourseTemplatePage* page = edit(owner);
    page->moduleGrid().addModules();
    page->unitOfStudyGrid().addUnits();
    ASSERT_EQ(2u, asked.size());
    for (const PageArguments& each : asked) {
        EXPECT_EQ(retail, each.number);
        EXPECT_EQ("Add {} to {CourseTemplate}", each.text);
    }
    EXPECT_NE(nullptr, dynamic_cast<adt::Set<CourseModules>*>(asked[0].object));
    EXPECT_NE(nullptr, dynamic_cast<adt::Set<unsigned int>*>(asked[1].object));
}

// With completion "Simple Dates?" is greyed and a new row starts at 0 days and ends at 1 day.
TEST_P(TemplateGridsServer, CompletionGivesNewRowsDays)
{
    other("update [CourseTemplate] set [behaviour] = " + item(CHOICE(CourseTemplateBehaviour, completion)) +
          " where [_identity] = " + id(owner));
    EditCourseTemplatePage* page = edit(owner);
    pick(*page, {chosen(core, {m1})});
    EXPECT_EQ("(Days) 0 (-)", shown(rowOf(*page, m1)->start));
    EXPECT_EQ("(Days) 1 (-)", shown(rowOf(*page, m1)->end));
    EXPECT_EQ((Lines{"off", "off", "(off)"}), ticks());
    // With a training plan the tick is offered again only while no row counts in days.
    choose(*page, CHOICE(CourseTemplateBehaviour, trainingPlan));
    page->refresh();
    pump();
    EXPECT_EQ((Lines{"off", "off", "(off)"}), ticks());
    coursestest::choose(rowOf(*page, m1)->start.statePart(), CHOICE(ProposedType, date));
    coursestest::choose(rowOf(*page, m1)->end.statePart(), CHOICE(ProposedType, date));
    pump();
    page->refresh();
    pump();
    EXPECT_EQ((Lines{"off", "off", "off"}), ticks());
}

// Unticking "Simple Dates?" gives every row its type, count and date; ticking it again the date
// alone, with the start and end headers to match.
TEST_P(TemplateGridsServer, SimpleDatesSwitchEveryRow)
{
    datedRow(m1, core, "2026-03-01", "2026-03-05");
    datedRow(m2, electives, "2026-03-02", "2026-03-04");
    EditCourseTemplatePage* page = edit(owner);
    ASSERT_TRUE(page->moduleGrid().simpleDatesTick.isTicked());
    const struct {
        bool simple;
        std::string header;
        Lines starts;
    } cases[] = {
        {false, "Code|Name|Proposed Start Date|Proposed End Date", {"Date (-) 01/03/2026", "Date (-) 02/03/2026"}},
        {true, "Code|Name|Start Date|End Date", {"01/03/2026", "02/03/2026"}},
    };
    for (const auto& each : cases) {
        page->moduleGrid().switchSimpleDates(each.simple);
        pump();
        EXPECT_EQ(each.header, gridLines(page->moduleGrid()).front());
        EXPECT_EQ(each.starts, (Lines{shown(rowOf(*page, m1)->start), shown(rowOf(*page, m2)->start)}));
    }
}

// Deleting greys the rows and empties their cells; undeleting brings them back with the dates
// as they were; the menu names what the selection allows.
TEST_P(TemplateGridsServer, DeleteThenUndeleteKeepsTheDates)
{
    datedRow(m1, core, "2026-03-01", "2026-03-05");
    datedRow(m2, core, "2026-03-02", "2026-03-04");
    EditCourseTemplatePage* page = edit(owner);
    selectRows(*page, page->moduleGrid(), {m1});
    EXPECT_EQ("Delete Module", link("Delete Module"));
    EXPECT_EQ("(Bulk Entry)", link("Bulk Entry"));
    page->moduleGrid().markActed(false);
    pump();
    EXPECT_FALSE(rowOf(*page, m1)->present());
    EXPECT_EQ(nullptr, rowOf(*page, m1)->start.datePart().field());
    EXPECT_EQ("Un-delete Module", link("Un-delete Module"));
    EXPECT_EQ("", link("Delete Module"));
    page->moduleGrid().markActed(true);
    pump();
    EXPECT_TRUE(rowOf(*page, m1)->present());
    EXPECT_EQ("01/03/2026", shown(rowOf(*page, m1)->start.datePart()));
    EXPECT_EQ("05/03/2026", shown(rowOf(*page, m1)->end.datePart()));
    selectRows(*page, page->moduleGrid(), {m1, m2});
    EXPECT_EQ("Delete Modules", link("Delete Modules"));
    EXPECT_EQ("Bulk Entry", link("Bulk Entry"));
    // One of the two deleted: one present row is too few for bulk entry.
    selectRows(*page, page->moduleGrid(), {m2});
    page->moduleGrid().markActed(false);
    selectRows(*page, page->moduleGrid(), {m1, m2});
    EXPECT_EQ("(Bulk Entry)", link("Bulk Entry"));
    EXPECT_EQ("Un-delete Module", link("Un-delete Module"));
}

// "Move To Folder" offers the other folders, the first 20 by sequence, and none without the edit
// right; a chosen folder takes every selected row.
TEST_P(TemplateGridsServer, MoveToFolderOffersTheFirstTwentyOthers)
{
    std::vector<int> more;
    for (int sequence = 3; sequence <= 23; ++sequence)
        more.push_back(
            insert(schema::table::CourseFolder,
                   {{"course", id(retail)}, {"name", "'Folder " + id(sequence) + "'"}, {"sequence", id(sequence)}}));
    datedRow(m1, core, "2026-03-01", "2026-03-05");
    datedRow(m2, core, "2026-03-02", "2026-03-04");
    datedRow(m3, electives, "2026-03-02", "2026-03-04");
    EditCourseTemplatePage* page = edit(owner);
    selectRows(*page, page->moduleGrid(), {m1, m2});
    com::Retained<qv::Elect> list = page->moduleGrid().folderList();
    auto items = viewtest::electItems(list);
    ASSERT_EQ(20u, items.size());
    EXPECT_EQ("Electives", items.front().first);
    EXPECT_EQ(electives, items.front().second);
    EXPECT_EQ("Folder 21", items.back().first);
    // Into a folder that holds no row yet.
    list->item(1).run();
    pump();
    EXPECT_EQ(more[0], rowOf(*page, m1)->child().courseFolder.identity());
    EXPECT_EQ(more[0], rowOf(*page, m2)->child().courseFolder.identity());
    // Into one that holds a row.
    selectRows(*page, page->moduleGrid(), {m1});
    list = page->moduleGrid().folderList();
    EXPECT_EQ("Core", viewtest::electItems(list).front().first);
    page->moduleGrid().moveToFolder(page->moduleGrid().folders()[1]);
    pump();
    EXPECT_EQ(electives, rowOf(*page, m1)->child().courseFolder.identity());
    EXPECT_EQ(more[0], rowOf(*page, m2)->child().courseFolder.identity());

    viewtest::grantRights(*application, {CHOICE(Entry, courseTemplate)});
    list = page->moduleGrid().folderList();
    EXPECT_EQ(0, list->count());
}

// The trainer and hours ticks are greyed while a row holds a value; clearing the last one frees
// them.
TEST_P(TemplateGridsServer, AColumnWithValuesStaysShown)
{
    const int person = insert(schema::table::Person, {{"surname", "'Smith'"}, {"givenName", "'Ann'"}});
    const int ann = insert(schema::table::Trainer, {{"person", id(person)}});
    datedRow(m1, core, "2026-03-01", "2026-03-05");
    datedRow(m2, core, "2026-03-01", "2026-03-05");
    other("update [CourseTemplateHasModule] set [assignTrainer] = " + id(ann) + " where [module] = " + id(m1));
    EditCourseTemplatePage* page = edit(owner);
    selectRows(*page, page->moduleGrid(), {m1});
    EXPECT_EQ((Lines{"(on)", "off", "on"}), ticks());
    rowOf(*page, m1)->trainer.clear();
    page->refresh();
    pump();
    EXPECT_EQ((Lines{"on", "off", "on"}), ticks());
    page->moduleGrid().showHours.setTicked(true);
    page->refresh();
    pump();
    coursestest::type(rowOf(*page, m2)->scheduledHours, "7");
    rowOf(*page, m2)->scheduledHours.validate(false);
    pump();
    EXPECT_EQ((Lines{"on", "(on)", "on"}), ticks());
    coursestest::type(rowOf(*page, m2)->scheduledHours, "");
    rowOf(*page, m2)->scheduledHours.validate(false);
    pump();
    EXPECT_EQ((Lines{"on", "on", "on"}), ticks());
}

// Without unit rows the unit grid is its header and "Move To Unit of Study" offers nothing.
// With units: the modules in no unit first under their heading, then each unit with its own.
TEST_P(TemplateGridsServer, TheUnitGridShowsEachUnitWithItsModules)
{
    other("update [Course] set [vetFeeHelp] = 1 where [_identity] = " + id(retail));
    datedRow(m1, core, "2026-03-01", "2026-03-05");
    datedRow(m2, core, "2026-03-02", "2026-03-04");
    datedRow(m3, core, "2026-03-03", "2026-03-04");
    EditCourseTemplatePage* page = edit(owner);
    const std::string header = "Code|Name|Start Date|Census Date|End Date";
    EXPECT_EQ((Lines{header}), gridLines(page->unitOfStudyGrid()));
    EXPECT_EQ(0, com::Retained<qv::Elect>(page->unitOfStudyGrid().unitList())->count());

    const int late = unit("UOS2", "Later unit"), early = unit("UOS1", "Early unit");
    insert(schema::table::UnitOfStudyHasModule, {{"unitOfStudy", id(early)}, {"module", id(m2)}});
    insert(schema::table::UnitOfStudyHasModule, {{"unitOfStudy", id(early)}, {"module", id(m3)}});
    insert(schema::table::UnitOfStudyHasModule, {{"unitOfStudy", id(late)}, {"module", id(m3)}});
    com::Retained<adt::Set<unsigned int>> picked;
    picked.adopt(new adt::Set<unsigned int>);
    picked->insert(unsigned(late));
    picked->insert(unsigned(early));
    page->unitOfStudyGrid().unitsReturned(picked);
    pump();
    // The late unit came first and took m3; the early one took only m2.
    EXPECT_EQ((Lines{header, localized("|{Module|s} not in a {UnitOfStudy}"),
                     "SIRXCEG001|Engage the customer|01/03/2026||05/03/2026", "UOS1|Early unit",
                     "SIRXCOM002|Work in a team|02/03/2026||04/03/2026", "UOS2|Later unit",
                     "SIRXIND001|Work effectively|03/03/2026||04/03/2026"}),
              gridLines(page->unitOfStudyGrid()));
    EXPECT_TRUE(page->hasUnits());

    // m1 into the early unit, then back out; the unit of the focus row is not offered.
    selectRows(*page, page->unitOfStudyGrid(), {m2}, 2);
    auto items = viewtest::electItems(com::Retained<qv::Elect>(page->unitOfStudyGrid().unitList()));
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{
                  {localized("Not in a {UnitOfStudy}"), 0}, {"(UOS1 Early unit)", early}, {"UOS2 Later unit", late}}),
              items);
    selectRows(*page, page->unitOfStudyGrid(), {m1}, 2);
    EXPECT_EQ(localized("Move To {UnitOfStudy}"), link(localized("Move To {UnitOfStudy}")));
    page->unitOfStudyGrid().moveToUnit(early);
    pump();
    EXPECT_EQ(early, rowOf(*page, m1)->child().unitOfStudy.identity());
    page->unitOfStudyGrid().moveToUnit(0);
    pump();
    EXPECT_TRUE(rowOf(*page, m1)->child().unitOfStudy.isNull());

    // A unit that holds modules cannot be deleted.
    selectRows(*page, page->unitOfStudyGrid(), {early}, 1);
    EXPECT_EQ(localized("(Delete {UnitOfStudy})"), link(localized("Delete {UnitOfStudy}")));
}

// The census of a unit from 1 to 31 March 2021 may be no earlier than 7 March; the end not before
// the census.
TEST_P(TemplateGridsServer, TheCensusFollowsTheTwentyPerCentRule)
{
    templateUnit(owner, unit("UOS9", "March unit"), "2021-03-01", "2021-03-10", "2021-03-31");
    datedRow(m1, core, "2021-03-01", "2021-03-05");
    EditCourseTemplatePage* page = edit(owner);
    ASSERT_EQ(1u, page->unitRows().size());
    EditCourseTemplatePage::UnitOfStudyEntry& row = *page->unitRows()[0];
    typeEach({
        {&row.census, "06/03/2021",
         "Census Date can be no earlier than 20 per cent of the way through a unit of study, 07/03/2021"},
        {&row.census, "07/03/2021", ""},
        {&row.end, "06/03/2021", "End Date must be on or after Census Date"},
        {&row.end, "31/03/2021", ""},
    });
}

// The lightbox folds the selected present rows: one row gives every column its value with no tick;
// rows of different dates leave the column empty and greyed behind an unticked tick; rows counted
// in days with equal counts agree whatever their dates. Applied, only the columns that agree or
// were ticked reach the present selected rows.
TEST_P(TemplateGridsServer, TheBulkEntryAppliesOnlyWhatAgreesOrIsTicked)
{
    datedRow(m1, core, "2026-03-01", "2026-03-05");
    datedRow(m2, core, "2026-03-02", "2026-03-05");
    moduleRow(owner, m3, type("days"), "4", type("days"), "9");
    EditCourseTemplatePage* page = edit(owner);
    auto state = [](BulkEntry& column, ProposedEntry* proposed) {
        const std::string tick = column.tickEntry().field() == nullptr ? "no tick"
            : column.tickEntry().field()->isEnabled()                  ? "tick"
                                                                       : "(tick)";
        return tick + " " + (proposed != nullptr ? shown(*proposed) : std::string());
    };
    auto open = [&](const std::vector<int>& modules) -> EditCourseTemplateBulk& {
        selectRows(*page, page->moduleGrid(), modules);
        EditCourseTemplateBulk* box = page->moduleGrid().makeBulk();
        page->showLightboxForAnswer(
            box, qv::Lightbox::Completion(&page->moduleGrid(), &EditCourseTemplatePage::ModuleGrid::bulkApplied),
            nullptr, nullptr);
        pump();
        return *box;
    };

    // One row: the values, no tick.
    EditCourseTemplateBulk* box = &open({m1});
    EXPECT_EQ("no tick Date (-) 01/03/2026", state(box->start, &box->start.entry()));
    EXPECT_EQ("no tick Date (-) 05/03/2026", state(box->end, &box->end.entry()));
    box->cancel();
    pump();

    // Two rows of different starts and one end.
    box = &open({m1, m2});
    EXPECT_EQ("tick (Date) (-) (-)", state(box->start, &box->start.entry()));
    EXPECT_EQ("no tick Date (-) 05/03/2026", state(box->end, &box->end.entry()));
    EXPECT_FALSE(box->start.applies());
    // Ticking enables the column.
    box->start.tickEntry().tickState().setTicked(true);
    pump();
    EXPECT_EQ("tick Date (-) -", state(box->start, &box->start.entry()));
    coursestest::type(box->start.entry().datePart(), "02/02/2026");
    coursestest::type(box->end.entry().datePart(), "28/02/2026");
    pump();
    box->apply();
    pump();
    EXPECT_EQ("02/02/2026", shown(rowOf(*page, m1)->start.datePart()));
    EXPECT_EQ("02/02/2026", shown(rowOf(*page, m2)->start.datePart()));
    EXPECT_EQ("28/02/2026", shown(rowOf(*page, m2)->end.datePart()));
    EXPECT_EQ("Days 4 (-)", shown(rowOf(*page, m3)->start));

    // Days with equal counts agree; a greyed column greys its tick.
    other("update [CourseTemplateHasModule] set [proposedStartType] = " + type("days") +
          ", [proposedStartCount] = 4, [proposedEndType] = " + type("days") +
          ", [proposedEndCount] = 6 where "
          "[module] = " +
          id(m1));
    page = edit(owner);
    box = &open({m1, m3});
    EXPECT_EQ("no tick Days 4 (-)", state(box->start, &box->start.entry()));
    EXPECT_EQ("tick (Days) (-) (-)", state(box->end, &box->end.entry()));
    box->end.setEnabled(false);
    pump();
    EXPECT_EQ("(tick) (Days) (-) (-)", state(box->end, &box->end.entry()));
    // Closed without "Apply Changes": nothing changes.
    coursestest::type(box->start.entry().countPart(), "8");
    pump();
    box->cancel();
    pump();
    EXPECT_EQ("Days 4 (-)", shown(rowOf(*page, m1)->start));
    EXPECT_EQ("Days 4 (-)", shown(rowOf(*page, m3)->start));
}

// What the grids show after adding, deleting, moving and a unit is what the save writes.
TEST_P(TemplateGridsServer, TheSaveWritesTheRowsTheGridsShow)
{
    datedRow(m1, core, "2026-03-01", "2026-03-05");
    datedRow(m2, core, "2026-03-02", "2026-03-04");
    const int only = unit("UOS1", "Early unit");
    insert(schema::table::UnitOfStudyHasModule, {{"unitOfStudy", id(only)}, {"module", id(m3)}});
    EditCourseTemplatePage* page = edit(owner);
    pick(*page, {chosen(electives, {m3})});
    selectRows(*page, page->moduleGrid(), {m1});
    page->moduleGrid().markActed(false);
    selectRows(*page, page->moduleGrid(), {m2});
    page->moduleGrid().moveToFolder(page->moduleGrid().folders()[1]);
    com::Retained<adt::Set<unsigned int>> picked;
    picked.adopt(new adt::Set<unsigned int>);
    picked->insert(unsigned(only));
    page->unitOfStudyGrid().unitsReturned(picked);
    pump();
    ASSERT_EQ(1u, page->unitRows().size());
    ASSERT_NE(nullptr, page->unitRows()[0]->start.field()) << ::testing::PrintToString(document());
    typeDate(page->unitRows()[0]->start, "01/03/2026");
    typeDate(page->unitRows()[0]->census, "10/03/2026");
    typeDate(page->unitRows()[0]->end, "31/03/2026");
    ASSERT_TRUE(page->moduleGrid().simpleDatesTick.isTicked());
    typeDate(rowOf(*page, m3)->start.datePart(), "03/03/2026");
    ASSERT_TRUE(saved(*page)) << ::testing::PrintToString(menuLines());
    EXPECT_EQ((Lines{id(m2) + "|" + id(electives) + "|0", id(m3) + "|" + id(electives) + "|" + id(only)}), placed());
    EXPECT_EQ((Lines{id(only) + "|2026-03-01|2026-03-10|2026-03-31"}),
              rows("select [unitOfStudy], [proposedStartDate], [censusDate], [proposedEndDate] from "
                   "[CourseTemplateHasUnitOfStudy] where [courseTemplate] = " +
                   id(owner)));
}

// The module grid with its folders and a deleted row; then, for a loan course, the unit grid with
// a unit and the modules in none, as drawn.
TEST_P(TemplateGridsServer, TheGridsAsDrawn)
{
    datedRow(m1, core, "2026-03-01", "2026-03-05");
    datedRow(m2, core, "2026-03-02", "2026-03-04");
    datedRow(m3, electives, "2026-03-03", "2026-03-09");
    EditCourseTemplatePage* page = edit(owner);
    selectRows(*page, page->moduleGrid(), {m1});
    page->moduleGrid().markActed(false);
    pump();
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "edit-course-template-modules.png",
                                                   "source/Courses/tests/data"));

    other("update [Course] set [vetFeeHelp] = 1 where [_identity] = " + id(retail));
    const int only = unit("UOS1", "Early unit");
    templateUnit(owner, only, "2026-03-01", "2026-03-10", "2026-03-31");
    other("update [CourseTemplateHasModule] set [unitOfStudy] = " + id(only) + " where [module] = " + id(m2));
    page = edit(owner);
    selectRows(*page, page->unitOfStudyGrid(), {only}, 1);
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "edit-course-template-units.png",
                                                   "source/Courses/tests/data"));
}

ODBC_ON_BOTH_SERVERS(TemplateGridsServer);

}  // namespace coursetemplatetest
