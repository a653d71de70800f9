// The intakes' pages headless over MariaDB and PostgreSQL, read back with SQL of the test's own: the
// code built from the start date and the slot on every save and shown as the slot is typed, the
// editor's refusals, the list that leaves a group's intakes out, the view, the delete page's in-use
// counts, and the rights of the "intake" entry on every action. The editor is held against its
// reference image (VANTO_UPDATE_GOLDEN=1 makes it anew, to be looked at).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Courses/CourseTemplatePages.h"
#include "Courses/ListCoursesPage.h"
#include "Lookups/IntakePages.h"
#include "Lookups/LookupsPages.h"
#include "LookupsTestSupport.h"
#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "entries/DeletePage.h"
#include "schema/Localize.h"

using namespace lookupstest;

namespace intakepagestest {

using Lines = std::vector<std::string>;

class IntakePagesServer : public LookupsServer {
protected:
    void SetUp() override
    {
        LookupsServer::SetUp();
        welding = insert(schema::table::Course, {{"identifier", "'C1'"}, {"name", "'Welding'"}});
        rigging = insert(schema::table::Course, {{"identifier", "'C2'"}, {"name", "'Rigging'"}});
    }
    // An intake of the course starting on the day ('2025-03-07'), with the code given.
    int intake(int course, const std::string& starts, const std::string& code, int group = 0)
    {
        const int row = insert(schema::table::Intake,
                               {{"course", id(course)},
                                {"startDate", "'" + starts + "'"},
                                {"identifier", "'" + code + "'"},
                                {"name", "'" + code + " intake'"}});
        if (group != 0)
            other("update [Intake] set [group] = " + id(group) + " where [_identity] = " + id(row));
        return row;
    }
    int intakeGroup(const std::string& code)
    {
        return insert(schema::table::IntakeGroup, {{"identifier", "'" + code + "'"}, {"name", "'" + code + "'"}});
    }
    std::string of(int intake, const char* column)
    {
        return single("select [" + std::string(column) + "] from [Intake] where [_identity] = " + id(intake));
    }
    static std::string localized(const char* text) { return framework::localize(com::String(text)).cString(); }
    void policy(const std::string& json)
    {
        application->takeLoginSettings({{com::String("Policy"), com::String(json.c_str())}});
    }
    void leave(EditIntakePage& editor)
    {
        editor.discard();
        pump();
        if (findLink("Discard Changes") != nullptr)
            click("Discard Changes");
    }
    // The row of the document that starts with the label.
    std::string rowOf(const std::string& label)
    {
        for (const std::string& line : document())
            if (const size_t at = line.find(label); at != std::string::npos)
                return line.substr(at);
        return std::string();
    }

    int welding = 0;
    int rigging = 0;
};

// The code is the start date, then "@" and the slot when there is one; every save builds it anew
// over whatever was stored, and the code row follows each keystroke in the slot.
TEST_P(IntakePagesServer, TheCodeFollowsTheStartDateAndTheSlot)
{
    const int stored = intake(welding, "2025-01-01", "OLD");
    const struct {
        const char* starts;
        const char* slot;
        const char* code;
    } cases[] = {
        {"07/03/2025", "", "07/03/2025"},
        {"07/03/2025", "3000", "07/03/2025@3000"},
        {"08/03/2025", "3000", "08/03/2025@3000"},
        {"08/03/2025", "", "08/03/2025"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.code);
        EditIntakePage& editor = showPage(EditIntakePage::create(var::Identity::create(stored)));
        type(editor.startDateEntry, each.starts);
        type(editor.slotEntry, each.slot);
        EXPECT_EQ("Code:|" + std::string(each.code), rowOf("Code:").substr(0, 6 + std::string(each.code).size()))
            << ::testing::PrintToString(document());
        type(editor.finishDateEntry, "31/12/2025");
        control('S');
        ASSERT_NE(&editor, fore()) << ::testing::PrintToString(document()) << ::testing::PrintToString(menuLines());
        EXPECT_EQ(each.code, of(stored, "identifier"));
        EXPECT_EQ("2025-12-31", of(stored, "finishDate").substr(0, 10));
    }
    EXPECT_EQ(15u, std::string("07/03/2025@3000").size());
    EXPECT_EQ("1", count("Intake"));
}

// A finish before the start is refused at the finish date, whichever of the two was typed last, and
// nothing is stored; a finish on the start day is an intake of one day.
TEST_P(IntakePagesServer, AFinishDateBeforeTheStartIsRefusedAtTheField)
{
    const int stored = intake(welding, "2025-01-01", "OLD");
    const std::string refusal =
        localized("{Intake.finishDate}") + " cannot be before " + localized("{Intake.startDate}") + "!";
    EditIntakePage& editor = showPage(EditIntakePage::create(var::Identity::create(stored)));
    const struct {
        const char* starts;
        const char* finishes;
        bool saves;
    } cases[] = {
        {"07/03/2025", "06/03/2025", false},
        {"07/03/2026", "31/12/2025", false},
        {"07/03/2025", "07/03/2025", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.starts) + " " + each.finishes);
        type(editor.startDateEntry, each.starts);
        type(editor.finishDateEntry, each.finishes);
        control('S');
        if (each.saves) {
            EXPECT_NE(&editor, fore()) << ::testing::PrintToString(menuLines());
            EXPECT_EQ("2025-03-07", of(stored, "finishDate").substr(0, 10));
            break;
        }
        ASSERT_EQ(&editor, fore());
        EXPECT_TRUE(mentions(menuLines(), refusal)) << ::testing::PrintToString(menuLines());
        EXPECT_TRUE(editor.finishDateEntry.field()->hasFocus());
        EXPECT_EQ("", of(stored, "finishDate"));
    }
}

// A new intake needs a start date (refused before any database work); a second intake of the course
// with the same code is a duplicate and nothing is stored; another course may have that code.
TEST_P(IntakePagesServer, ANewIntakeNeedsAStartDateAndACodeOfItsOwn)
{
    intake(welding, "2025-03-07", "07/03/2025");
    ManageIntakesPage& list = showPage(ManageIntakesPage::create());
    for (int course : {welding, rigging}) {
        SCOPED_TRACE(course);
        list.grid().add();
        pump();
        auto* editor = dynamic_cast<EditIntakePage*>(fore());
        ASSERT_NE(nullptr, editor) << ::testing::PrintToString(document());
        EXPECT_EQ("Add Intake", document().at(0));
        editor->courseEntry.pickerReturned(course);
        pump();
        type(editor->nameEntry, "March");
        control('S');
        const std::string blank = localized("{Intake.startDate}") + " cannot be left blank!";
        EXPECT_TRUE(mentions(menuLines(), blank)) << ::testing::PrintToString(menuLines());
        EXPECT_EQ(editor, fore());
        EXPECT_EQ("1", count("Intake"));
        type(editor->startDateEntry, "07/03/2025");
        control('S');
        if (course == welding) {
            EXPECT_NE(nullptr, dynamic_cast<fabrication::DuplicatePage*>(fore()))
                << ::testing::PrintToString(document());
            EXPECT_EQ("1", count("Intake"));
            fore()->previousStep();
            pump();
            ASSERT_EQ(editor, fore());
            leave(*editor);
        } else {
            EXPECT_EQ(&list, fore()) << ::testing::PrintToString(document());
            EXPECT_EQ("1", count("Intake", "[course] = " + id(rigging) + " and [identifier] = '07/03/2025'"));
        }
    }
}

// The list never shows a group's intakes; "From" and "Thru" bound the start date, each alone or
// both; the course restricts; the two sorts.
TEST_P(IntakePagesServer, TheListLeavesGroupsOutAndBoundsTheStartDate)
{
    const int january = intake(welding, "2025-01-10", "10/01/2025");
    const int march = intake(welding, "2025-03-01", "01/03/2025");
    const int june = intake(welding, "2025-06-01", "01/06/2025");
    const int february = intake(rigging, "2025-02-01", "01/02/2025");
    intake(welding, "2025-03-01", "G1", intakeGroup("G1"));
    intake(rigging, "2025-01-01", "G2", intakeGroup("G2"));
    const struct {
        const char* from;
        const char* thru;
        int course;
        std::vector<int> listed;
    } cases[] = {
        {"", "", 0, {january, february, march, june}},
        {"01/03/2025", "", 0, {march, june}},
        {"", "01/03/2025", 0, {january, february, march}},
        {"01/02/2025", "01/03/2025", 0, {february, march}},
        {"", "", rigging, {february}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.from) + " - " + each.thru);
        ManageIntakesPage& list = showPage(ManageIntakesPage::create());
        type(list.fromEntry(), each.from);
        type(list.thruEntry(), each.thru);
        if (each.course != 0)
            list.courseEntry().suggestionChosen(each.course);
        list.advanceFrom(&list.thruEntry());
        pump();
        EXPECT_EQ(each.listed, listed(list.grid().query));
    }
    ManageIntakesPage::Grid::Intakes query;
    EXPECT_EQ("{Intake.startDate}", std::string(query.byStartDate.title().cString()));
    EXPECT_EQ("{Intake.course}", std::string(query.byCourse.title().cString()));
    EXPECT_EQ(&query.byStartDate, query.firstSort());
    showPage(ManageIntakesPage::create());
    EXPECT_EQ((Lines{"Intakes", "Search for", "Course:||Start Date:| From:  Thru: ", "Intakes",
                     "Course|Start Date|Finish Date|Name", "C1 Welding|10/01/2025||10/01/2025 intake",
                     "C2 Rigging|01/02/2025||01/02/2025 intake", "C1 Welding|01/03/2025||01/03/2025 intake",
                     "C1 Welding|01/06/2025||01/06/2025 intake"}),
              document());
    EXPECT_TRUE(has(menuLines(), "[Search]")) << ::testing::PrintToString(menuLines());
}

// The view's detail is the code and the name; the study mode only under its policy; "Delete" shows
// who holds the intake, all three kinds, and deletes nothing.
TEST_P(IntakePagesServer, TheViewAndTheDeletePageOfAnIntakeInUse)
{
    const int morning = intake(welding, "2025-03-07", "07/03/2025@3000");
    other("update [Intake] set [name] = 'Morning', [slot] = '3000' where [_identity] = " + id(morning));
    for (bool studyModes : {false, true}) {
        SCOPED_TRACE(studyModes);
        policy(studyModes ? R"({"studyMode":true})" : "{}");
        ViewIntakePage& view = showPage(ViewIntakePage::create(var::Identity::create(morning)));
        com::String detail;
        view.detail(detail);
        EXPECT_EQ("07/03/2025@3000 Morning", std::string(detail.cString()));
        const Lines lines = document();
        EXPECT_EQ(studyModes, mentions(lines, localized("{Intake.studyMode}") + ":"))
            << ::testing::PrintToString(lines);
        EXPECT_TRUE(mentions(lines, "[C1 Welding]")) << ::testing::PrintToString(lines);
        EXPECT_TRUE(has(menuLines(), "[Edit Intake]")) << ::testing::PrintToString(menuLines());
        EditIntakePage& editor = showPage(EditIntakePage::create(var::Identity::create(morning)));
        EXPECT_EQ(studyModes, mentions(document(), localized("{Intake.studyMode}") + ":"))
            << ::testing::PrintToString(document());
        // The pickers of the form: the course's, and the templates of the intake's course.
        editor.courseEntry.openPicker();
        pump();
        EXPECT_NE(nullptr, dynamic_cast<SelectCoursePage*>(fore())) << ::testing::PrintToString(document());
        fore()->previousStep();
        pump();
        editor.courseTemplateEntry.openPicker();
        pump();
        EXPECT_NE(nullptr, dynamic_cast<SelectCourseTemplatePage*>(fore())) << ::testing::PrintToString(document());
        fore()->previousStep();
        pump();
        ASSERT_EQ(&editor, fore());
        leave(editor);
    }
    for (const char* date : {"'2025-03-10'", "'2025-03-11'"})
        insert(schema::table::Enrolment, {{"course", id(welding)}, {"intake", id(morning)}, {"enrolmentDate", date}});
    insert(schema::table::CourseTemplate, {{"course", id(welding)}, {"name", "'Plan'"}, {"intake", id(morning)}});
    com::Retained<DeleteIntakePage> deleting = DeleteIntakePage::create(var::Identity::create(morning));
    show(deleting);
    EXPECT_EQ("Delete Intake?", document().at(0));
    deleting->confirmDelete();
    pump();
    ASSERT_TRUE(deleting->inUse()) << ::testing::PrintToString(document());
    const Lines lines = document();
    for (const char* heading :
         {"Unable to delete while %d {Enrolment|s} exist.", "Unable to delete while %d {PreEnrolment|s} exist.",
          "Unable to delete while %d {CourseTemplate|s} exist."}) {
        const int held = std::string(heading).find("{Enrolment") != std::string::npos ? 2
            : std::string(heading).find("{Course") != std::string::npos               ? 1
                                                                                      : 0;
        const std::string expected = framework::localize(com::String::formatted(heading, held)).cString();
        EXPECT_TRUE(has(lines, expected)) << expected << "\n" << ::testing::PrintToString(lines);
    }
    EXPECT_EQ("1", count("Intake"));
}

// Every action of the list's grid and the view asks the "intake" entry's rights again and writes
// nothing when refused; the pages are reached by name.
TEST_P(IntakePagesServer, EveryActionAsksTheIntakeRights)
{
    const int march = intake(welding, "2025-03-07", "07/03/2025");
    registerLookupsPages();
    for (const char* name : {"ManageIntakesPage", "ViewIntakePage", "EditIntakePage", "DeleteIntakePage"}) {
        PageArguments arguments;
        arguments.number = march;
        com::Retained<qv::Page> made = PageFactories::makePage(name, arguments);
        EXPECT_NE(nullptr, made.get()) << name;
    }
    const struct {
        Right denied;
        const char* link;
    } cases[] = {{Add, "Add an Intake"}, {Delete, "Delete Intake"}, {Edit, "Edit Intake"}, {View, "View Intake"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.link);
        deny(schema::item::Entry_intake, false, each.denied);
        ManageIntakesPage& list = showPage(ManageIntakesPage::create());
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        expectGridsRefuse({&list.grid()}, each.denied, march);
        if (each.denied == Edit) {
            allowEverything();
            EditIntakePage& editor = showPage(EditIntakePage::create(var::Identity::create(march)));
            type(editor.slotEntry, "9");
            deny(schema::item::Entry_intake, false, Edit);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        if (each.denied == Delete) {
            allowEverything();
            DeleteIntakePage& remove = showPage(DeleteIntakePage::create(var::Identity::create(march)));
            deny(schema::item::Entry_intake, false, Delete);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
        }
        allowEverything();
        EXPECT_EQ("07/03/2025", of(march, "identifier"));
        EXPECT_EQ("", of(march, "slot"));
    }
    EditIntakePage& editor = showPage(EditIntakePage::create(var::Identity::create(march)));
    type(editor.slotEntry, "3000");
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "intake-editor.png", "source/Lookups/tests/data"));
    leave(editor);
}

ODBC_ON_BOTH_SERVERS(IntakePagesServer);

}  // namespace intakepagestest
