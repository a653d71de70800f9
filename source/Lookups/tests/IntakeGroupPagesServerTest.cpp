// The intake groups' pages headless over MariaDB and PostgreSQL, read back with SQL of the test's
// own: the editor that saves a group with its intakes as a whole (courses added, taken off and put
// back, the group's values written into every intake, a numbered code carried by the intakes too),
// the list and the picker by course and by name, the picker as each caller opens it by name, the
// view with the group's courses and reports, the delete page of a group in use, and the rights of
// the "intake" entry on every action. The editor with a course taken off is held against its
// reference image (VANTO_UPDATE_GOLDEN=1 makes it anew, to be looked at).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Courses/ListCoursesPage.h"
#include "Lookups/IntakeGroupPages.h"
#include "Lookups/LookupsPages.h"
#include "LookupsTestSupport.h"
#include "ShellPageSupport.h"
#include "ToolkitTestSupport.h"
#include "ViewPage/ReportContext.h"
#include "core/comException.h"
#include "entries/DeletePage.h"
#include "schema/Localize.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvField.h"
#include "toolkit/qvGrid.h"

using namespace lookupstest;

namespace intakegrouppagestest {

using Lines = std::vector<std::string>;

class IntakeGroupPagesServer : public LookupsServer {
protected:
    void SetUp() override
    {
        LookupsServer::SetUp();
        // Made in the reverse of their identifiers' order, so that a list by identifier shows.
        rigging = insert(schema::table::Course, {{"identifier", "'C2'"}, {"name", "'Rigging'"}});
        welding = insert(schema::table::Course, {{"identifier", "'C1'"}, {"name", "'Welding'"}});
        painting = insert(schema::table::Course, {{"identifier", "'C3'"}, {"name", "'Painting'"}});
    }
    int group(const std::string& code, const std::string& name, const std::string& starts = "2025-03-07")
    {
        return insert(schema::table::IntakeGroup,
                      {{"identifier", "'" + code + "'"},
                       {"name", "'" + name + "'"},
                       {"startDate", "'" + starts + "'"},
                       {"finishDate", "'2025-12-12'"}});
    }
    // The group's intake of the course, carrying the group's code and name.
    int intake(int group, int course, const std::string& code)
    {
        return insert(schema::table::Intake,
                      {{"course", id(course)},
                       {"group", id(group)},
                       {"identifier", "'" + code + "'"},
                       {"name", "'" + code + "'"},
                       {"startDate", "'2025-03-07'"}});
    }
    // The group's intakes as the server lists them, by course identifier: the course's identifier,
    // then the intake's code, name, start and finish.
    Lines intakeRows(int group)
    {
        Lines rows;
        const std::string where = "[group] = " + id(group);
        const int count = std::stoi(LookupsServer::count("Intake", where));
        for (int at = 0; at < count; ++at) {
            const std::string pick = " from [Intake] join [Course] on [Course].[_identity] = [Intake].[course] where " +
                std::string("[Intake].[group] = ") + id(group) + " order by [Course].[identifier] limit 1 offset " +
                std::to_string(at);
            std::string row;
            for (const char* column : {"[Course].[identifier]", "[Intake].[identifier]", "[Intake].[name]",
                                       "[Intake].[startDate]", "[Intake].[finishDate]"}) {
                std::string value = single(std::string("select ") + column + pick);
                if (std::string(column).find("Date") != std::string::npos)
                    value = value.substr(0, 10);
                row += (row.empty() ? "" : "|") + value;
            }
            rows.push_back(row);
        }
        return rows;
    }
    static std::string localized(const char* text) { return framework::localize(com::String(text)).cString(); }
    // The editor's course rows as drawn: the cells, and " (greyed)" for a row written greyed.
    Lines courseRows(EditIntakeGroupPage& editor)
    {
        Lines rows;
        qv::Grid* grid = editor.courseGrid().grid();
        if (grid == nullptr)
            return rows;
        for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock()) {
            std::string row;
            for (const std::string& line : shelltest::textLines(block))
                row += line;
            bool greyed = false;
            std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* glyph) {
                if (auto* label = dynamic_cast<qv::Label*>(glyph))
                    greyed = greyed || !label->isEnabled();
                if (qv::Glyph::Iterate* children = glyph->iterate())
                    while (qv::Glyph* child = children->next())
                        walk(child);
            };
            walk(block);
            rows.push_back(row + (greyed ? " (greyed)" : ""));
        }
        return rows;
    }
    // The course row selected in the editor's grid, by its course.
    void selectCourse(EditIntakeGroupPage& editor, int course)
    {
        editor.courseGrid().selectItem(course, 0);
        editor.courseGrid().applySelection();
        editor.courseGrid().focusGrid();
        pump();
    }

    int welding = 0;
    int rigging = 0;
    int painting = 0;
};

// A new group of two courses writes its code, name and dates into an intake of each, the courses
// listed by identifier; the editor compares no dates; without courses the grid says so, and the
// course picker adds to the group under its own title.
TEST_P(IntakeGroupPagesServer, ANewGroupWritesItselfIntoAnIntakeOfEachCourse)
{
    var::Identity* added = var::Identity::create(0);
    EditIntakeGroupPage& editor = showPage(EditIntakeGroupPage::create(added));
    EXPECT_EQ("Add Intake Group", document().at(0));
    EXPECT_TRUE(has(document(), "No courses")) << ::testing::PrintToString(document());
    type(editor.identifierEntry, "SPRING");
    type(editor.nameEntry, "Spring start");
    type(editor.startDateEntry, "07/03/2025");
    type(editor.finishDateEntry, "01/03/2025");
    editor.courseGrid().addCourse();
    pump();
    auto* picker = dynamic_cast<SelectCoursePage*>(fore());
    ASSERT_NE(nullptr, picker) << ::testing::PrintToString(document());
    EXPECT_EQ(localized("Add highlighted {Course} to {IntakeGroup}"), document().at(0));
    dynamic_cast<var::Identity*>(picker->pageIdentity())->setIdentity(rigging);
    picker->nextStep();
    pump();
    ASSERT_EQ(&editor, fore());
    editor.courseGrid().courseChosen(var::Identity::create(welding));
    pump();
    EXPECT_EQ((Lines{"Code|Name", "C1|Welding", "C2|Rigging"}), courseRows(editor));
    EXPECT_EQ("0", count("Intake"));
    control('S');
    ASSERT_NE(&editor, fore()) << ::testing::PrintToString(menuLines());
    ASSERT_NE(0, added->identity());
    EXPECT_EQ("SPRING", single("select [identifier] from [IntakeGroup]"));
    EXPECT_EQ("Spring start", single("select [name] from [IntakeGroup]"));
    EXPECT_EQ((Lines{"C1|SPRING|Spring start|2025-03-07|2025-03-01", "C2|SPRING|Spring start|2025-03-07|2025-03-01"}),
              intakeRows(added->identity()));
    EditIntakeGroupPage& again = showPage(EditIntakeGroupPage::create(var::Identity::create(added->identity())));
    EXPECT_EQ((Lines{"Code|Name", "C1|Welding", "C2|Rigging"}), courseRows(again));
    leave(again);
}

// A changed group rewrites the code, name and dates of its intakes and nothing else of theirs.
TEST_P(IntakeGroupPagesServer, AChangedGroupRewritesOnlyWhatItsIntakesTakeFromIt)
{
    const int spring = group("SPRING", "Spring");
    const int template_ = insert(schema::table::CourseTemplate, {{"course", id(welding)}, {"name", "'Plan'"}});
    const int location = insert(schema::table::DeliveryLocation, {{"identifier", "'L1'"}, {"name", "'North'"}});
    const int mode = insert(schema::table::StudyMode, {{"name", "'Day'"}});
    const int dayMode = insert(schema::table::CourseStudyMode, {{"course", id(welding)}, {"studyMode", id(mode)}});
    const int first = intake(spring, welding, "SPRING");
    other("update [Intake] set [slot] = '3000', [courseTemplate] = " + id(template_) + ", [deliveryLocation] = " +
          id(location) + ", [studyMode] = " + id(dayMode) + " where [_identity] = " + id(first));
    const int second = intake(spring, rigging, "SPRING");
    // What the intakes keep of their own: slot, template, delivery location and study mode.
    auto keptOf = [&](int intake) {
        std::string row;
        for (const char* column : {"slot", "courseTemplate", "deliveryLocation", "studyMode"})
            row += single("select [" + std::string(column) + "] from [Intake] where [_identity] = " + id(intake)) + "|";
        return row;
    };
    const std::string before = keptOf(first) + " " + keptOf(second);
    EditIntakeGroupPage& editor = showPage(EditIntakeGroupPage::create(var::Identity::create(spring)));
    type(editor.identifierEntry, "AUTUMN");
    type(editor.nameEntry, "Autumn");
    type(editor.startDateEntry, "01/04/2025");
    control('S');
    ASSERT_NE(&editor, fore()) << ::testing::PrintToString(menuLines());
    EXPECT_EQ((Lines{"C1|AUTUMN|Autumn|2025-04-01|2025-12-12", "C2|AUTUMN|Autumn|2025-04-01|2025-12-12"}),
              intakeRows(spring));
    EXPECT_EQ(before, keptOf(first) + " " + keptOf(second));
    EXPECT_NE(std::string::npos, before.find("3000|")) << before;
}

// "Delete {Course}" and "Un-delete {Course}" grey the row and put it back at once, writing nothing;
// the save deletes the intake of a course taken off and keeps one put back as it was. A course
// already listed, taken off or not, is selected rather than added; a group left with no course is
// refused.
TEST_P(IntakeGroupPagesServer, ACourseTakenOffGoesWithTheSaveAndOnePutBackStays)
{
    for (bool putBack : {false, true}) {
        SCOPED_TRACE(putBack ? "put back" : "taken off");
        other("delete from [Intake]");
        other("delete from [IntakeGroup]");
        const int spring = group("SPRING", "Spring");
        const int kept = intake(spring, welding, "SPRING");
        const int dropped = intake(spring, rigging, "SPRING");
        other("update [Intake] set [slot] = 'AB' where [_identity] = " + id(dropped));
        EditIntakeGroupPage& editor = showPage(EditIntakeGroupPage::create(var::Identity::create(spring)));
        selectCourse(editor, rigging);
        EXPECT_EQ("on", menu(localized("Delete {Course}"))) << ::testing::PrintToString(menuLines());
        qv::Grid* drawn = editor.courseGrid().grid();
        editor.courseGrid().deleteCourse();
        pump();
        EXPECT_EQ(drawn, editor.courseGrid().grid());
        EXPECT_EQ((Lines{"Code|Name", "C1|Welding", "C2|Rigging (greyed)"}), courseRows(editor));
        EXPECT_EQ("on", menu(localized("Un-delete {Course}"))) << ::testing::PrintToString(menuLines());
        EXPECT_EQ("-", menu(localized("Delete {Course}")));
        EXPECT_EQ("2", count("Intake"));
        if (!putBack) {
            selectCourse(editor, welding);
            EXPECT_EQ("ok\n",
                      testing_support::clientMatchesGolden(window(), win::Rect(), "intake-group-editor.png",
                                                           "source/Lookups/tests/data"));
        }
        // Chosen again, the course taken off is only selected, and stays taken off.
        for (int course : {rigging, welding}) {
            editor.courseGrid().courseChosen(var::Identity::create(course));
            pump();
            EXPECT_EQ((Lines{"Code|Name", "C1|Welding", "C2|Rigging (greyed)"}), courseRows(editor));
            int selected = 0;
            EXPECT_TRUE(editor.courseGrid().selectedIdentityNumber(selected));
            EXPECT_EQ(course, selected);
        }
        EXPECT_EQ(2, editor.row.courses.count());
        selectCourse(editor, rigging);
        drawn = editor.courseGrid().grid();
        if (putBack) {
            editor.courseGrid().undeleteCourse();
            pump();
            EXPECT_EQ(drawn, editor.courseGrid().grid());
            EXPECT_EQ((Lines{"Code|Name", "C1|Welding", "C2|Rigging"}), courseRows(editor));
        }
        control('S');
        ASSERT_NE(&editor, fore()) << ::testing::PrintToString(menuLines());
        EXPECT_EQ(putBack ? "2" : "1", count("Intake", "[group] = " + id(spring)));
        EXPECT_EQ("1", count("Intake", "[_identity] = " + id(kept)));
        EXPECT_EQ(putBack ? "AB" : "",
                  putBack ? single("select [slot] from [Intake] where [_identity] = " + id(dropped)) : std::string());
    }
    // Every course taken off: refused, nothing written.
    const int autumn = group("AUTUMN", "Autumn");
    intake(autumn, painting, "AUTUMN");
    EditIntakeGroupPage& editor = showPage(EditIntakeGroupPage::create(var::Identity::create(autumn)));
    selectCourse(editor, painting);
    editor.courseGrid().deleteCourse();
    pump();
    type(editor.nameEntry, "Renamed");
    control('S');
    EXPECT_EQ(&editor, fore());
    EXPECT_TRUE(mentions(menuLines(), localized("{IntakeGroup} must contain some {Course|s}")))
        << ::testing::PrintToString(menuLines());
    EXPECT_EQ("Autumn", single("select [name] from [IntakeGroup] where [_identity] = " + id(autumn)));
    EXPECT_EQ("1", count("Intake", "[group] = " + id(autumn)));
    leave(editor);
}

// With the code numbered, a new group and its intakes are stored with the one number taken, inside
// the save: the intakes never go in without a code.
TEST_P(IntakeGroupPagesServer, ANumberedCodeIsTheGroupsAndItsIntakes)
{
    other("delete from [FrameworkIdentifier] where [name] = 'IntakeGroup.identifier'");
    other("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) values (1, "
          "'IntakeGroup.identifier', 'G####', 0, 1)");
    group("G0001", "Taken by hand");
    var::Identity* added = var::Identity::create(0);
    EditIntakeGroupPage& editor = showPage(EditIntakeGroupPage::create(added));
    type(editor.nameEntry, "Numbered");
    type(editor.startDateEntry, "07/03/2025");
    for (int course : {welding, rigging})
        editor.courseGrid().courseChosen(var::Identity::create(course));
    pump();
    control('S');
    // The number shown was taken by hand meanwhile: said at the code, and nothing stored.
    EXPECT_EQ(shelltest::attentionLines(window()),
              (std::vector<std::string>{"Code \"G0001\" is already used: another Intake Group holds \"G0001\""}));
    EXPECT_EQ("0", count("Intake"));
    EXPECT_EQ("0", single("select [previous] from [FrameworkIdentifier] where [name] = 'IntakeGroup.identifier'"));
    ASSERT_EQ(&editor, fore());
    // Saved again, the next number is taken, once.
    other("update [FrameworkIdentifier] set [previous] = 1 where [name] = 'IntakeGroup.identifier'");
    control('S');
    ASSERT_NE(&editor, fore()) << ::testing::PrintToString(document()) << ::testing::PrintToString(menuLines());
    EXPECT_EQ("G0002", single("select [identifier] from [IntakeGroup] where [_identity] = " + id(added->identity())));
    EXPECT_EQ((Lines{"C1|G0002|Numbered|2025-03-07|", "C2|G0002|Numbered|2025-03-07|"}), intakeRows(added->identity()));
    EXPECT_EQ("2", single("select [previous] from [FrameworkIdentifier] where [name] = 'IntakeGroup.identifier'"));
}

// The list and the picker: a course lists the groups holding an intake of it, typed text filters by
// name; a group named in the list's picker opens its view, in the picker's it is the answer.
TEST_P(IntakeGroupPagesServer, TheListAndThePickerSearchByCourseAndName)
{
    const int spring = group("SPRING", "Spring start");
    const int autumn = group("AUTUMN", "Autumn start");
    const int winter = group("WINTER", "Winter");
    intake(spring, welding, "SPRING");
    intake(spring, rigging, "SPRING");
    intake(autumn, rigging, "AUTUMN");
    const struct {
        int course;
        const char* typed;
        std::vector<int> listed;
    } cases[] = {
        {0, "", {autumn, spring, winter}}, {welding, "", {spring}},
        {rigging, "", {autumn, spring}},   {painting, "", {}},
        {0, "start", {autumn, spring}},    {rigging, "Aut", {autumn}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.course) + " " + each.typed);
        ManageIntakeGroupsPage& list = showPage(ManageIntakeGroupsPage::create());
        if (each.course != 0) {
            list.courseEntry().suggestionChosen(each.course);
            list.advanceFrom(&list.courseEntry());
            pump();
        }
        list.picker().setSearchText(com::String(each.typed));
        list.advanceFrom(&list.picker());
        pump();
        EXPECT_EQ(each.listed, listed(list.grid().query));
        SelectIntakeGroupPage& picker = showPage(SelectIntakeGroupPage::create(
            var::Identity::create(0), each.course, com::String(each.typed), com::String("Select {}"), false));
        EXPECT_EQ(each.listed, listed(picker.grid().query));
    }
    showPage(ManageIntakeGroupsPage::create());
    EXPECT_EQ((Lines{"Intake Groups", "Search for", "Course:||Intake Group:|", "Intake Groups",
                     "Code|Name|Start Date|Finish Date", "AUTUMN|Autumn start|07/03/2025|12/12/2025",
                     "SPRING|Spring start|07/03/2025|12/12/2025", "WINTER|Winter|07/03/2025|12/12/2025"}),
              document());
    IntakeGroupListQuery query;
    EXPECT_EQ(&query.byIdentifier, query.firstSort());
    EXPECT_EQ("{IntakeGroup.name}", std::string(query.byIdentifier.next()->title().cString()));

    ManageIntakeGroupsPage& list = showPage(ManageIntakeGroupsPage::create());
    list.picker().suggestionChosen(spring);
    list.advanceFrom(&list.picker());
    pump();
    auto* view = dynamic_cast<ViewIntakeGroupPage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    EXPECT_EQ(spring, view->shown()->identity());

    com::Retained<var::Identity> answer = var::Identity::create(0);
    SelectIntakeGroupPage& picker =
        showPage(SelectIntakeGroupPage::createPlain(answer, com::String(), com::String("Select {}"), false));
    EXPECT_EQ(autumn, take(picker, true, autumn));
    EXPECT_EQ(autumn, answer->identity());
    EXPECT_NE(&picker, fore());
}

// Each caller asks for the picker by name as it does: the archive page with the course and "Select
// {}", the bulk event search with no course, the report question with the typed text and its
// caption. Each gets its title, its restriction and its search text.
TEST_P(IntakeGroupPagesServer, EachCallerGetsItsTitleAndRestriction)
{
    const int spring = group("SPRING", "Spring start");
    const int autumn = group("AUTUMN", "Autumn start");
    intake(spring, welding, "SPRING");
    intake(autumn, rigging, "AUTUMN");
    registerLookupsPages();
    const struct {
        const char* caller;
        int course;
        const char* text;
        const char* caption;
        const char* searched;
        std::vector<int> listed;
    } cases[] = {
        {"archive page", welding, "Select {}", "", "", {spring}},
        {"bulk event search", 0, "Select {}", "", "", {autumn, spring}},
        {"report question", 0, "Aut", "Select {IntakeGroup}", "Aut", {autumn}},
        {"report question, nothing typed", 0, "", "Select {IntakeGroup}", "", {autumn, spring}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.caller);
        com::Retained<var::Identity> answer = var::Identity::create(0);
        PageArguments arguments;
        arguments.object = answer;
        arguments.number = each.course;
        arguments.text = each.text;
        arguments.caption = each.caption;
        auto* picker =
            dynamic_cast<SelectIntakeGroupPage*>(PageFactories::makePage("SelectIntakeGroupPage", arguments));
        ASSERT_NE(nullptr, picker);
        showPage(picker);
        EXPECT_EQ(localized("Select {IntakeGroup}"), document().at(0));
        EXPECT_EQ(each.listed, listed(picker->grid().query));
        EXPECT_EQ(each.searched, std::string(picker->picker().text().cString()));
        take(*picker, false, each.listed.front());
        EXPECT_EQ(each.listed.front(), answer->identity());
    }
}

// The view lists the group's courses, whose View opens the course; its print line is the group's
// reports, handed the group. The delete page counts the enrolments in the group's intakes and
// deletes nothing while there are any; then it deletes the group with its intakes.
TEST_P(IntakeGroupPagesServer, TheViewAndTheDeleteOfAGroupInUse)
{
    const int spring = group("SPRING", "Spring start");
    const int first = intake(spring, rigging, "SPRING");
    intake(spring, welding, "SPRING");
    const int autumn = group("AUTUMN", "Autumn");
    const int other_ = intake(autumn, painting, "AUTUMN");
    ViewIntakeGroupPage& view = showPage(ViewIntakeGroupPage::create(var::Identity::create(spring)));
    com::String detail;
    view.detail(detail);
    EXPECT_EQ("SPRING Spring start", std::string(detail.cString()));
    EXPECT_EQ((Lines{"Intake Group", "Code:|SPRING|Name:|Spring start|Start Date:|07/03/2025|Finish Date:|12/12/2025",
                     "Courses", "Course", "C1 Welding", "C2 Rigging"}),
              document());
    std::vector<int> rows;
    view.courseGrid().query.select();
    while (view.courseGrid().query.fetch())
        rows.push_back(view.courseGrid().rowIdentity());
    view.courseGrid().query.close();
    EXPECT_EQ((std::vector<int>{welding, rigging}), rows);
    qv::Link* print = findLink(localized("Print {IntakeGroup}"));
    ASSERT_NE(nullptr, print) << ::testing::PrintToString(menuLines());
    auto* context = dynamic_cast<ReportContext*>(print->parameterObject());
    ASSERT_NE(nullptr, context);
    EXPECT_STREQ("IntakeGroup", context->contextName().text());
    EXPECT_EQ(spring, context->identity());
    EXPECT_EQ(nullptr, findLink(localized("Print {Intake}")));

    insert(schema::table::Enrolment,
           {{"course", id(rigging)}, {"intake", id(first)}, {"enrolmentDate", "'2025-03-10'"}});
    insert(schema::table::Enrolment,
           {{"course", id(painting)}, {"intake", id(other_)}, {"enrolmentDate", "'2025-03-10'"}});
    com::Retained<DeleteIntakeGroupPage> deleting = DeleteIntakeGroupPage::create(var::Identity::create(spring));
    show(deleting);
    EXPECT_EQ((Lines{localized("Delete {IntakeGroup}?"), "Code:|SPRING|Name:|Spring start"}), document());
    deleting->confirmDelete();
    pump();
    ASSERT_TRUE(deleting->inUse()) << ::testing::PrintToString(document());
    EXPECT_TRUE(has(document(), "Unable to delete while 1 enrolment exists.")) << ::testing::PrintToString(document());
    EXPECT_EQ("2", count("Intake", "[group] = " + id(spring)));
    EXPECT_EQ("1", count("IntakeGroup", "[_identity] = " + id(spring)));
    other("delete from [Enrolment] where [intake] = " + id(first));
    deleting = DeleteIntakeGroupPage::create(var::Identity::create(spring));
    show(deleting);
    deleting->confirmDelete();
    pump();
    EXPECT_FALSE(deleting->inUse()) << ::testing::PrintToString(document());
    EXPECT_EQ("0", count("Intake", "[group] = " + id(spring)));
    EXPECT_EQ("0", count("IntakeGroup", "[_identity] = " + id(spring)));
    EXPECT_EQ("1", count("Intake", "[_identity] = " + id(other_)));
    ViewIntakeGroupPage& again = showPage(ViewIntakeGroupPage::create(var::Identity::create(autumn)));
    // The course's view is started for the course (this fixture holds no register data for it
    // to show): its process is the course's.
    again.courseGrid().viewRecord(var::Identity::create(painting));
    pump();
    EXPECT_TRUE(has(menuLines(), "[Course]C3 Painting")) << ::testing::PrintToString(menuLines());
}

// Every action of the list's and the picker's grids, the editor's save and the delete ask the
// "intake" entry's rights again and write nothing when refused; the pages are reached by name.
TEST_P(IntakeGroupPagesServer, EveryActionAsksTheIntakeRights)
{
    const int spring = group("SPRING", "Spring");
    intake(spring, welding, "SPRING");
    registerLookupsPages();
    for (const char* name : {"ManageIntakeGroupsPage", "SelectIntakeGroupPage", "ViewIntakeGroupPage",
                             "EditIntakeGroupPage", "DeleteIntakeGroupPage"}) {
        PageArguments arguments;
        arguments.number = spring;
        com::Retained<qv::Page> made = PageFactories::makePage(name, arguments);
        EXPECT_NE(nullptr, made.get()) << name;
    }
    for (Right denied : {Add, Delete, Edit, View}) {
        SCOPED_TRACE(denied);
        deny(schema::item::Entry_intake, false, denied);
        ManageIntakeGroupsPage& list = showPage(ManageIntakeGroupsPage::create());
        com::Retained<SelectIntakeGroupPage> picker = SelectIntakeGroupPage::createPlain(
            var::Identity::create(0), com::String(), com::String("Select {}"), false);
        expectGridsRefuse({&list.grid(), &picker->grid()}, denied, spring);
        if (denied == Edit || denied == Add) {
            allowEverything();
            EditIntakeGroupPage& editor =
                showPage(EditIntakeGroupPage::create(var::Identity::create(denied == Edit ? spring : 0)));
            type(editor.nameEntry, "Changed");
            type(editor.identifierEntry, "NEW");
            editor.courseGrid().courseChosen(var::Identity::create(rigging));
            deny(schema::item::Entry_intake, false, denied);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        if (denied == Delete) {
            allowEverything();
            DeleteIntakeGroupPage& remove = showPage(DeleteIntakeGroupPage::create(var::Identity::create(spring)));
            deny(schema::item::Entry_intake, false, Delete);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
        }
        allowEverything();
        EXPECT_EQ("Spring", single("select [name] from [IntakeGroup] where [_identity] = " + id(spring)));
        EXPECT_EQ("1", count("IntakeGroup"));
        EXPECT_EQ("1", count("Intake"));
    }
}

ODBC_ON_BOTH_SERVERS(IntakeGroupPagesServer);

}  // namespace intakegrouppagestest
