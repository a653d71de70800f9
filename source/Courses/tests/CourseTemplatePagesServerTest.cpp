// The course template picker, view and delete on real servers: the picker as a step of a small
// process in enrol mode and outside it, its report-to filter against hand-written SQL and as SQL
// Server and Firebird receive it, its titles; the view's folders, units of study, state blocks and
// rights; the delete of a template with its rows; the pages by name; the view as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/Permissions.h"
#include "Courses/CourseTemplatePages.h"
#include "EditCourseTemplateTestSupport.h"
#include "Shared/AddEnrolmentDetail.h"
#include "records/SqlSelect.h"
#include "toolkit/qvProcess.h"

namespace coursetemplatetest {

class TemplatePagesServer : public EditCourseTemplateServer {
protected:
    void SetUp() override
    {
        EditCourseTemplateServer::SetUp();
        if (HasFatalFailure())
            return;
        electives =
            insert(schema::table::CourseFolder, {{"course", id(retail)}, {"name", "'Electives'"}, {"sequence", "2"}});
    }

    // Before, the picker, After: a process whose first step the test moves on from.
    SelectCourseTemplatePage* start(SelectCourseTemplatePage* picker)
    {
        steps = processAround(picker);
        return picker;
    }
    // Where the process stands: "Before", "picker" or "After".
    std::string standing(SelectCourseTemplatePage* picker)
    {
        if (fore() == picker)
            return "picker";
        if (fore() == steps->stepAtIndex(0))
            return "Before";
        if (fore() == steps->stepAtIndex(2))
            return "After";
        return "elsewhere";
    }
    AddEnrolmentDetail* detail(int reportTo = 0)
    {
        AddEnrolmentDetail* made = AddEnrolmentDetail::create();
        made->course()->setIdentity(retail);
        if (reportTo != 0)
            made->setReportTo(reportTo, avetmiss::AvetmissState(reportTo == victoria ? 2 : 3));
        made->courseTemplate()->setIdentity(-1);
        held = made;
        return made;
    }
    // A link of the side menus: "text" while enabled, "(text)" while greyed for now, "denied" when
    // written as a label, "" when not written.
    std::string link(const std::string& text)
    {
        if (qv::Link* found = findLink(text))
            return found->isEnabled() ? text : "(" + text + ")";
        const Lines lines = menuLines();
        return std::find(lines.begin(), lines.end(), text) != lines.end() ? "denied" : "";
    }
    // How many cells of the document show exactly the text.
    int cells(const std::string& text)
    {
        int found = 0;
        for (const std::string& line : document()) {
            size_t from = 0;
            for (size_t bar = 0;; from = bar + 1) {
                bar = line.find('|', from);
                if (line.substr(from, bar == std::string::npos ? std::string::npos : bar - from) == text)
                    ++found;
                if (bar == std::string::npos)
                    break;
            }
        }
        return found;
    }
    std::string archivedTick()
    {
        for (qv::MenuFrame* frame = window()->pageManager()->firstFrame(); frame != nullptr; frame = frame->next())
            for (qv::Tick* tick : shelltest::ticksIn(frame->body()))
                return tick->isEnabled() ? "tick" : "(tick)";
        return "";
    }
    ViewCourseTemplatePage* view(int owner)
    {
        leave();
        com::Retained<ViewCourseTemplatePage> page = ViewCourseTemplatePage::create(var::Identity::create(owner));
        held = page;
        show(page);
        return page;
    }
    Lines gridLines(fabrication::GridEntry& grid) { return viewtest::gridRows(grid.grid()); }
    int electives = 0;
    qv::Process* steps = nullptr;
    com::Retained<com::Object> held;
};

// In enrol mode: no template passes the picker by with none; one is chosen without showing the
// page; two show the grid with "Enrol with no"; a true skip flag passes it by and going back skips
// it too.
TEST_P(TemplatePagesServer, TheEnrolmentPickerPassesItselfBy)
{
    const std::string enrolWithNone = localized("Enrol with no {CourseTemplate}");
    const struct {
        const char* what;
        int templates;
        bool skip;
        std::string standing;
        bool chosenFirst;
    } cases[] = {
        {"no template", 0, false, "After", false},
        {"one template", 1, false, "After", true},
        {"two templates", 2, false, "picker", false},
        {"skip flag", 2, true, "After", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        other("delete from [CourseTemplate]");
        int first = 0;
        for (int made = 0; made < each.templates; ++made) {
            const int owner = courseTemplate("Plan " + id(made), CHOICE(CourseTemplateBehaviour, trainingPlan));
            if (first == 0)
                first = owner;
        }
        AddEnrolmentDetail* asked = detail();
        asked->skipTemplate()->setValue(each.skip);
        SelectCourseTemplatePage* picker =
            start(SelectCourseTemplatePage::createForEnrolment(asked, com::String(), false));
        forward();
        EXPECT_EQ(each.standing, standing(picker));
        const int answer = asked->courseTemplate()->identity();
        if (each.skip) {
            EXPECT_EQ(-1, answer);
        } else if (each.standing == "After") {
            EXPECT_EQ(each.chosenFirst ? first : 0, answer);
        }
        if (each.standing == "picker") {
            EXPECT_TRUE(showsText(enrolWithNone)) << ::testing::PrintToString(document());
            EXPECT_EQ((Lines{" Name", "*Plan 0", "*Plan 1"}), gridLines(picker->grid()));
            clickLink(enrolWithNone);
            EXPECT_EQ("After", standing(picker));
            EXPECT_EQ(0, asked->courseTemplate()->identity());
        }
        if (each.skip) {
            EXPECT_FALSE(picker->canBeRevisited());
            back();
            EXPECT_EQ("Before", standing(picker));
        }
    }
}

// Going back shows the page that chose by itself; its Cancel arms the pass-by for the next forward
// step. A picker from create never passes itself by and offers no "Enrol with no".
TEST_P(TemplatePagesServer, CancelArmsThePassByAgainAndThePlainPickerWaits)
{
    const int only = courseTemplate("Only", CHOICE(CourseTemplateBehaviour, trainingPlan));
    AddEnrolmentDetail* asked = detail();
    SelectCourseTemplatePage* picker = start(SelectCourseTemplatePage::createForEnrolment(asked, com::String(), false));
    forward();
    EXPECT_EQ("After", standing(picker));
    EXPECT_EQ(only, asked->courseTemplate()->identity());
    asked->courseTemplate()->setIdentity(-1);
    back();
    EXPECT_EQ("picker", standing(picker));
    EXPECT_EQ(-1, asked->courseTemplate()->identity());
    clickLink("Cancel");
    EXPECT_EQ("Before", standing(picker));
    forward();
    EXPECT_EQ("After", standing(picker));
    EXPECT_EQ(only, asked->courseTemplate()->identity());

    for (int templates : {0, 1}) {
        SCOPED_TRACE(templates);
        if (templates == 0)
            other("delete from [CourseTemplate]");
        else
            courseTemplate("Only again", CHOICE(CourseTemplateBehaviour, trainingPlan));
        com::Retained<var::Identity> answer = var::Identity::create(-1);
        picker = start(SelectCourseTemplatePage::create(var::Identity::create(retail), answer,
                                                        com::String("Apply {} to {Enrolment}"), false));
        forward();
        EXPECT_EQ("picker", standing(picker));
        EXPECT_EQ(-1, answer->identity());
        EXPECT_FALSE(showsText(localized("Enrol with no {CourseTemplate}")));
        clickLink("Cancel");
        forward();
        EXPECT_EQ("picker", standing(picker));
    }
    // The select link follows the pattern; choosing the row answers it and moves on.
    const std::string apply = localized("Apply highlighted {CourseTemplate} to {Enrolment}");
    picker->grid().focusGrid();
    pump();
    EXPECT_EQ(apply, link(apply)) << ::testing::PrintToString(menuLines());
    clickLink(apply);
    EXPECT_EQ("After", standing(picker));
    EXPECT_NE(0, dynamic_cast<var::Identity*>(picker->pageIdentity())->identity());
    EXPECT_THROW(picker->grid().selectRecord(nullptr), e::Assertion);
}

// With a report-to in the detail: templates of another report-to are absent, those of none listed,
// as hand-written SQL finds them; the select as SQL Server and Firebird receive it.
TEST_P(TemplatePagesServer, TheReportToFilterKeepsItsOwnAndThoseOfNone)
{
    courseTemplate("Any body", CHOICE(CourseTemplateBehaviour, trainingPlan));
    courseTemplate("Victorian", CHOICE(CourseTemplateBehaviour, trainingPlan), victoria);
    courseTemplate("Queensland", CHOICE(CourseTemplateBehaviour, trainingPlan), queensland);
    insert(schema::table::CourseTemplate,
           {{"course", id(business)},
            {"name", "'Elsewhere'"},
            {"behaviour", item(CHOICE(CourseTemplateBehaviour, trainingPlan))}});
    // A third template of no report-to keeps every picker below showing its rows.
    courseTemplate("Before all", CHOICE(CourseTemplateBehaviour, trainingPlan));
    for (int reportTo : {0, victoria, queensland}) {
        SCOPED_TRACE(reportTo);
        std::string where = "[course] = " + id(retail);
        if (reportTo != 0)
            where += " and ([reportTo] = " + id(reportTo) + " or [reportTo] is null)";
        Lines expected = {" Name"};
        for (const std::string& name : rows("select [name] from [CourseTemplate] where " + where + " order by [name]"))
            expected.push_back("*" + name);
        SelectCourseTemplatePage* picker =
            start(SelectCourseTemplatePage::createForEnrolment(detail(reportTo), com::String(), false));
        forward();
        ASSERT_EQ("picker", standing(picker));
        EXPECT_EQ(expected, gridLines(picker->grid()));
    }

    SelectCourseTemplatePage* picker =
        start(SelectCourseTemplatePage::createForEnrolment(detail(victoria), com::String(), false));
    forward();
    com::AutoreleaseScope scope;
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    auto& query = picker->grid().query;
    query.writeSelectText(select, *command, parameter, &query.byName, nullptr);
    const std::string condition = " where [CourseTemplate].[course] = ? and ([CourseTemplate].[reportTo] = ? or "
                                  "[CourseTemplate].[reportTo] is null) order by [CourseTemplate].[name]";
    const std::string sql = coursestest::textOf(select.text());
    EXPECT_NE(sql.find(condition), std::string::npos) << sql;
    EXPECT_EQ(coursestest::inDialect(odbc::SqlServer, sql), sql);
    EXPECT_EQ(coursestest::inDialect(odbc::Firebird, sql), coursestest::quoted(sql));
    command->reset();
}

TEST_P(TemplatePagesServer, TheTitleComesFromThePatternOrIsItsOwn)
{
    const struct {
        const char* pattern;
        bool ownTitle;
        const char* title;
    } cases[] = {
        {"Apply {} to {Enrolment}", false, "Apply {CourseTemplate|s} to {Enrolment}"},
        {"Apply {} to {Enrolment}", true, "Select {a CourseTemplate}"},
        {"", false, "Select {a CourseTemplate}"},
        {"Choose the plan", false, "Choose the plan"},
    };
    for (const auto& each : cases) {
        com::Retained<SelectCourseTemplatePage> picker = SelectCourseTemplatePage::create(
            var::Identity::create(retail), var::Identity::create(0), com::String(each.pattern), each.ownTitle);
        com::String title;
        picker->title(title);
        EXPECT_EQ(each.title, textOf(title)) << each.pattern << " " << each.ownTitle;
    }
    EXPECT_THROW(SelectCourseTemplatePage::create(nullptr, var::Identity::create(0), com::String(), false),
                 e::Assertion);
    EXPECT_THROW(SelectCourseTemplatePage::createForEnrolment(nullptr, com::String(), false), e::Assertion);
}

// Modules only under the course's folders, each start and end as its type gives it; the unit grid
// only for a loan course, even though the editor shows the template's unit rows either way.
TEST_P(TemplatePagesServer, TheViewShowsTheCoursesFoldersAndTheUnitsOfALoanCourse)
{
    const int owner = courseTemplate("Viewed", CHOICE(CourseTemplateBehaviour, trainingPlan));
    datedModuleRow(owner, m1, core, "2026-03-02", "2026-03-06");
    moduleRow(owner, m2, type("weeks"), "3", type("days"), "10");
    other("update [CourseTemplateHasModule] set [courseFolder] = " + id(electives) + " where [module] = " + id(m2));
    const int stray =
        insert(schema::table::CourseFolder, {{"course", id(business)}, {"name", "'Theirs'"}, {"sequence", "1"}});
    moduleRow(owner, m3, "null", "null", "null", "null");
    other("update [CourseTemplateHasModule] set [courseFolder] = " + id(stray) + " where [module] = " + id(m3));
    const int early = unitOfStudy("UOS1", "Early unit");
    templateUnit(owner, early, "2026-03-01", "2026-03-10", "2026-03-31");
    other("update [CourseTemplateHasModule] set [unitOfStudy] = " + id(early) + " where [module] = " + id(m1));

    ViewCourseTemplatePage* page = view(owner);
    EXPECT_EQ((Lines{" Code|Name|Start Date|End Date|Assign Trainer", "*|Core|||",
                     "*SIRXCEG001|>20 Engage the customer|02/03/2026|06/03/2026|", "*|Electives|||",
                     "*SIRXCOM002|>20 Work in a team|3 Weeks|10 Days|"}),
              gridLines(page->moduleGrid()));
    EXPECT_FALSE(page->wroteUnitsOfStudy());
    com::String detail;
    page->detail(detail);
    EXPECT_EQ("Viewed", textOf(detail));
    com::Retained<EditCourseTemplatePage> editor = EditCourseTemplatePage::create(var::Identity::create(owner));
    show(editor);
    EXPECT_NE(editor->unitOfStudyGrid().grid(), nullptr);
    leave();

    other("update [Course] set [vetFeeHelp] = 1 where [_identity] = " + id(retail));
    page = view(owner);
    EXPECT_TRUE(page->wroteUnitsOfStudy());
    EXPECT_EQ((Lines{" Code|Name|Start Date|Census|End Date", "*UOS1|Early unit|01/03/2026 |10/03/2026|31/03/2026",
                     "*>20 SIRXCEG001|>20 Engage the customer|02/03/2026||06/03/2026"}),
              gridLines(page->unitOfStudyGrid()));
}

// The Victorian block with " (PUSH)" and the Queensland block by the report-to; a loan course with
// Queensland shows its attendance under the loan heading only.
TEST_P(TemplatePagesServer, TheStateBlocksFollowTheReportTo)
{
    const std::string attendance = localized("{CourseTemplate.attendance}") + ":";
    // The report-to's own row names its state once; a block adds its heading.
    const struct {
        const char* what;
        int reportTo;
        bool loan;
        int victoria, queensland, attendances;
        bool push;
    } cases[] = {
        {"none", 0, false, 0, 0, 0, false},
        {"Victoria", victoria, false, 2, 0, 0, true},
        {"Queensland", queensland, false, 0, 2, 1, false},
        {"Queensland, loan", queensland, true, 0, 1, 1, false},
        {"Victoria, loan", victoria, true, 2, 0, 1, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        other(std::string("update [Course] set [vetFeeHelp] = ") + (each.loan ? "1" : "0") +
              " where [_identity] = " + id(retail));
        const int owner = courseTemplate(std::string("State ") + each.what,
                                         CHOICE(CourseTemplateBehaviour, trainingPlan), each.reportTo);
        view(owner);
        EXPECT_EQ(each.victoria, cells("Victoria")) << ::testing::PrintToString(document());
        EXPECT_EQ(each.queensland, cells("Queensland"));
        EXPECT_EQ(each.attendances, cells(attendance));
        EXPECT_EQ(each.push, cells(" (PUSH)") == 1);
        EXPECT_EQ(each.loan, cells(localized("{Title.vetFeeHelp}")) == 1);
    }
}

// Edit, Delete and the archived tick follow the course template permission; the print line is the
// reports' own.
TEST_P(TemplatePagesServer, TheViewsLinksFollowTheTemplatePermission)
{
    const int owner = courseTemplate("Rights", CHOICE(CourseTemplateBehaviour, trainingPlan));
    const std::string edit = localized("Edit {CourseTemplate}");
    const std::string remove = localized("Delete {CourseTemplate}");
    const std::string print = localized("Print {CourseTemplate}");
    view(owner);
    EXPECT_EQ((Lines{edit, remove, "tick", print}), (Lines{link(edit), link(remove), archivedTick(), link(print)}));

    PermissionTables::Rows denied;
    denied.entry.push_back(
        {CHOICE(Entry, courseTemplate), 1, Permission::Skip, Permission::Deny, Permission::Deny, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
    ViewCourseTemplatePage* page = view(owner);
    EXPECT_EQ((Lines{"denied", "denied", "(tick)", print}),
              (Lines{link(edit), link(remove), archivedTick(), link(print)}));
    com::Retained<DeleteCourseTemplatePage> deleting = DeleteCourseTemplatePage::create(var::Identity::create(owner));
    show(deleting);
    EXPECT_THROW(deleting->confirmDelete(), e::AccessDenied);
    EXPECT_EQ("1", count("CourseTemplate", "[_identity] = " + id(owner)));
    (void)page;
}

// The delete removes the template with its module and unit rows in one transaction: a template an
// intake refers to keeps every row; a template gone meanwhile shows "Record Not Found!".
TEST_P(TemplatePagesServer, TheDeleteTakesTheRowsInOneTransaction)
{
    const int owner = courseTemplate("Doomed", CHOICE(CourseTemplateBehaviour, trainingPlan));
    datedModuleRow(owner, m1, core, "2026-03-02", "2026-03-06");
    datedModuleRow(owner, m2, electives, "2026-03-02", "2026-03-06");
    templateUnit(owner, unitOfStudy("UOS1", "Unit"), "2026-03-01", "2026-03-10", "2026-03-31");
    const std::string mine = "[courseTemplate] = " + id(owner);
    auto left = [&]() {
        return count("CourseTemplate", "[_identity] = " + id(owner)) + " " + count("CourseTemplateHasModule", mine) +
            " " + count("CourseTemplateHasUnitOfStudy", mine);
    };

    const int intake = insert(
        schema::table::Intake,
        {{"course", id(retail)}, {"courseTemplate", id(owner)}, {"identifier", "'I1'"}, {"name", "'Intake one'"}});
    com::Retained<DeleteCourseTemplatePage> deleting = DeleteCourseTemplatePage::create(var::Identity::create(owner));
    show(deleting);
    EXPECT_EQ((Lines{localized("Delete {CourseTemplate}?"),
                     localized("{CourseTemplate.course}") + ":|SIR30212 Certificate III in Retail|" +
                         localized("{CourseTemplate.name}") + ":|Doomed"}),
              document());
    deleting->confirmDelete();
    pump();
    EXPECT_TRUE(deleting->inUse());
    EXPECT_TRUE(showsText("Unable to delete while record is in use")) << ::testing::PrintToString(document());
    EXPECT_EQ("1 2 1", left());
    leave();

    other("delete from [Intake] where [_identity] = " + id(intake));
    deleting = DeleteCourseTemplatePage::create(var::Identity::create(owner));
    show(deleting);
    deleting->confirmDelete();
    pump();
    EXPECT_FALSE(deleting->inUse());
    EXPECT_EQ("0 0 0", left());

    deleting = DeleteCourseTemplatePage::create(var::Identity::create(owner));
    show(deleting);
    EXPECT_TRUE(deleting->notFound());
    EXPECT_TRUE(showsText("Record Not Found!")) << ::testing::PrintToString(document());
}

TEST_P(TemplatePagesServer, ThePagesByName)
{
    const int owner = courseTemplate("Named", CHOICE(CourseTemplateBehaviour, trainingPlan));
    PageArguments arguments;
    arguments.number = owner;
    EXPECT_NE(dynamic_cast<ViewCourseTemplatePage*>(PageFactories::makePage("ViewCourseTemplatePage", arguments)),
              nullptr);
    EXPECT_NE(dynamic_cast<DeleteCourseTemplatePage*>(PageFactories::makePage("DeleteCourseTemplatePage", arguments)),
              nullptr);
    arguments.number = retail;
    arguments.text = "Apply {} to {Enrolment}";
    auto* plain =
        dynamic_cast<SelectCourseTemplatePage*>(PageFactories::makePage("SelectCourseTemplatePage", arguments));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->enrolMode());
    arguments.object = detail();
    auto* enrolling = dynamic_cast<SelectCourseTemplatePage*>(
        PageFactories::makePage("SelectCourseTemplatePage.createForEnrolment", arguments));
    ASSERT_NE(enrolling, nullptr);
    EXPECT_TRUE(enrolling->enrolMode());
    EXPECT_TRUE(enrolling->autoAdvance());
}

TEST_P(TemplatePagesServer, TheViewAsDrawn)
{
    const int owner = courseTemplate("Drawn", CHOICE(CourseTemplateBehaviour, trainingPlan), victoria);
    // The Details menu shows when the row was written: a fixed time draws the same every run.
    other("update [CourseTemplate] set [_created] = '2026-01-05 09:00:00', [_modified] = '2026-01-05 09:00:00' "
          "where [_identity] = " +
          id(owner));
    datedModuleRow(owner, m1, core, "2026-03-02", "2026-03-06");
    datedModuleRow(owner, m2, core, "2026-03-03", "2026-03-09");
    moduleRow(owner, m3, type("weeks"), "2", type("weeks"), "4");
    other("update [CourseTemplateHasModule] set [courseFolder] = " + id(electives) + " where [module] = " + id(m3));
    view(owner);
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "view-course-template.png",
                                                   "source/Courses/tests/data"));
}

ODBC_ON_BOTH_SERVERS(TemplatePagesServer);

}  // namespace coursetemplatetest
