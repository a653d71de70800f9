// The intake picker headless over MariaDB and PostgreSQL: the plain picker's intakes of one course
// by start date, narrowed by dates, with a grouped intake's group code; the choice written into
// the caller's identity object; and the add-enrolment form, which lists only intakes whose
// template reports to the enrolment's body or to none, settles an open template question from
// the chosen intake, and passes itself by when nothing is listed.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "EnrolmentServerSupport.h"
#include "Enrolments/SelectIntakePage.h"
#include "Shared/AddEnrolmentDetail.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/Localize.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace selectintaketest {

using Rows = std::vector<int>;

// Intakes of course 1: I1 (7 March, template 1 of body 1), I2 (3 February, slot 3000, template 2
// of body 2), I3 (1 April, of group G1, no template); of course 2: I4 (template 1).
class SelectIntakePageServer : public enrolmenttest::EnrolmentServerTest {
protected:
    void SetUp() override
    {
        EnrolmentServerTest::SetUp();
        if (HasFatalFailure())
            return;
        std::string sql;
        for (int body : {1, 2})
            sql += insertSql(schema::table::ReportTo,
                             {{"_identity", std::to_string(body)},
                              {"state", std::to_string(body)},
                              {"identifier", "'RT" + std::to_string(body) + "'"}});
        for (int course : {1, 2, 3})
            sql += insertSql(schema::table::Course,
                             {{"_identity", std::to_string(course)},
                              {"identifier", "'C" + std::to_string(course) + "'"},
                              {"name", "'Course " + std::to_string(course) + "'"}});
        for (int body : {1, 2})
            sql += insertSql(schema::table::CourseTemplate,
                             {{"_identity", std::to_string(body)},
                              {"course", "1"},
                              {"name", "'Of body " + std::to_string(body) + "'"},
                              {"reportTo", std::to_string(body)}});
        sql += insertSql(schema::table::IntakeGroup, {{"_identity", "1"}, {"identifier", "'G1'"}, {"name", "'Group'"}});
        struct Intake {
            int identity;
            int course;
            const char* start;
            const char* slot;
            const char* courseTemplate;
            const char* group;
        } const intakes[] = {{1, 1, "2025-03-07", "null", "1", "null"},
                             {2, 1, "2025-02-03", "'3000'", "2", "null"},
                             {3, 1, "2025-04-01", "null", "null", "1"},
                             {4, 2, "2025-03-07", "null", "1", "null"}};
        for (const Intake& each : intakes)
            sql += insertSql(schema::table::Intake,
                             {{"_identity", std::to_string(each.identity)},
                              {"course", std::to_string(each.course)},
                              {"identifier", "'I" + std::to_string(each.identity) + "'"},
                              {"name", "'Intake " + std::to_string(each.identity) + "'"},
                              {"startDate", std::string("'") + each.start + "'"},
                              {"finishDate", "'2025-12-12'"},
                              {"slot", each.slot},
                              {"courseTemplate", each.courseTemplate},
                              {"group", each.group}});
        other(sql);
    }
    // The identities the page's query lists, in its order.
    static Rows listed(SelectIntakePage& page)
    {
        Rows rows;
        page.setRules();
        page.intakes.selectSorted(&page.intakes.byStartDate);
        while (page.intakes.fetch())
            rows.push_back(page.intakes.identity());
        return rows;
    }
    // The page as the first step of a process started from a page of its own, a placeholder
    // "After" as the next step.
    void startInProcess(SelectIntakePage* page)
    {
        show(PageFactories::placeholder("Host"));
        after = PageFactories::placeholder("After");
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(page);
        steps->appendStep(after);
        fore()->startProcess(steps);
        pump();
    }
    void click(const std::string& text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(nullptr, link) << text << "\n" << joinedDocument() << joinedMenus();
        link->click();
        pump();
    }
    static std::string title(SelectIntakePage& page)
    {
        com::String out;
        page.title(out);
        return framework::localize(out).cString();
    }
    // A detail of course 1 for body 1, the template question open.
    static AddEnrolmentDetail* detailOf(int course, int body)
    {
        AddEnrolmentDetail* detail = AddEnrolmentDetail::create();
        detail->course()->setIdentity(course);
        detail->setReportTo(body, avetmiss::AvetmissState(body));
        return detail;
    }

    qv::Page* after = nullptr;
};

TEST_P(SelectIntakePageServer, ThePlainPickerListsTheCoursesIntakesAndWritesTheChoice)
{
    com::Retained<var::Identity> answer = var::Identity::create(0);
    SelectIntakePage* page = SelectIntakePage::create(answer, 1, com::String("Select {}"), false);
    show(page);
    EXPECT_EQ("Select Intakes", title(*page));
    EXPECT_EQ((Rows{2, 1, 3}), listed(*page));
    // The code column: the slot, or a grouped intake's group code.
    const std::string shown = joinedDocument();
    EXPECT_NE(std::string::npos, shown.find("3000")) << shown;
    EXPECT_NE(std::string::npos, shown.find("G1")) << shown;

    // Days of 2025 as month * 100 + day; 0 for none. The bounds count as inside.
    struct Case {
        int from;
        int thru;
        Rows expected;
    } const ranges[] = {{301, 0, {1, 3}}, {0, 307, {2, 1}}, {301, 331, {1}}, {501, 0, {}}};
    for (const Case& each : ranges) {
        SCOPED_TRACE(std::to_string(each.from) + " " + std::to_string(each.thru));
        for (auto [value, day] : {std::pair{&page->searchRecord.datesFrom, each.from},
                                  std::pair{&page->searchRecord.datesThru, each.thru}}) {
            if (day == 0) {
                value->setNull();
                continue;
            }
            com::Calendar calendar;
            calendar.year = 2025;
            calendar.month = day / 100;
            calendar.day = day % 100;
            value->storage().setSystemTime(calendar);
        }
        EXPECT_EQ(each.expected, listed(*page));
    }
    page->searchRecord.datesFrom.setNull();
    page->searchRecord.datesThru.setNull();
    page->refresh();
    pump();

    const int completions = home->completions;
    highlightRows(*page, page->grid, {1});
    click("Select highlighted Intake");
    EXPECT_EQ(1, answer->identity());
    EXPECT_EQ(completions + 1, home->completions);
    EXPECT_NE(page, fore());
}

TEST_P(SelectIntakePageServer, TheEnrolmentFormFillsTheDetailsIntakeAndSettlesAnOpenTemplate)
{
    struct Case {
        const char* name;
        int chosen;  // 0: "Enrol with no {Intake}"
        int templateBefore;  // set and known before the page is built; 0 leaves the question open
        int intake;
        int courseTemplate;
        bool known;
    } const cases[] = {
        {"an intake with a template", 1, 0, 1, 1, true},
        {"an intake without one", 3, 0, 3, 0, false},
        {"no intake", 0, 0, 0, 0, false},
        {"the template settled before", 1, 2, 1, 2, true},
        {"no intake, the template settled before", 0, 2, 0, 2, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        AddEnrolmentDetail* detail = detailOf(1, 1);
        detail->intake()->setIdentity(99);
        if (each.templateBefore != 0) {
            detail->courseTemplate()->setIdentity(each.templateBefore);
            detail->courseTemplateKnown()->setValue(true);
        }
        SelectIntakePage* page =
            SelectIntakePage::createForEnrolment(detail, com::String("Select {} for {Enrolment}"), false);
        startInProcess(page);
        ASSERT_EQ(page, fore());
        EXPECT_EQ("Select Intakes for Enrolment", title(*page));
        // Not the intake whose template reports to the other body.
        EXPECT_EQ((Rows{1, 3}), listed(*page));
        if (each.chosen == 0) {
            click("Enrol with no Intake");
        } else {
            highlightRows(*page, page->grid, {each.chosen});
            click("Select highlighted Intake for Enrolment");
        }
        EXPECT_EQ(after, fore());
        EXPECT_EQ(each.intake, detail->intake()->identity());
        EXPECT_EQ(each.courseTemplate, detail->courseTemplate()->identity());
        EXPECT_EQ(each.known, detail->courseTemplateKnown()->value());
    }
}

TEST_P(SelectIntakePageServer, TheEnrolmentFormFollowsTheCourseAndPassesByAnEmptyList)
{
    // Built before the course step chose; course 2's only intake has a template of body 1.
    AddEnrolmentDetail* detail = detailOf(0, 2);
    detail->intake()->setIdentity(99);
    detail->courseTemplate()->setIdentity(5);
    SelectIntakePage* page =
        SelectIntakePage::createForEnrolment(detail, com::String("Select {} for {Enrolment}"), false);
    detail->course()->setIdentity(2);
    startInProcess(page);
    EXPECT_EQ(after, fore()) << joinedDocument();
    EXPECT_EQ(2, page->searchRecord.course.identity());
    EXPECT_EQ(0, detail->intake()->identity());
    EXPECT_EQ(0, detail->courseTemplate()->identity());
    EXPECT_FALSE(detail->courseTemplateKnown()->value());
    EXPECT_FALSE(page->canBeRevisited());
}

// A group added with "Add {a IntakeGroup}" answers its intake of the picker's course, never the
// intake that happens to have the group's number; a group without one lists anew and chooses
// nothing; an editor left without saving changes nothing.
TEST_P(SelectIntakePageServer, AGroupAddedFromThePickerChoosesItsIntakeOfTheCourse)
{
    com::Retained<var::Identity> handed;
    PageFactories::addPage("EditIntakeGroupPage", [&handed](const PageArguments& given) {
        handed = dynamic_cast<var::Identity*>(given.object);
        return PageFactories::placeholder("EditIntakeGroupPage");
    });
    // Group 2 holds intake 5 of course 1 (template 2); group 3 only intake 6 of course 2. Intakes 2
    // and 3 carry those groups' numbers.
    other(insertSql(schema::table::IntakeGroup, {{"_identity", "2"}, {"identifier", "'G2'"}, {"name", "'Two'"}}) +
          insertSql(schema::table::IntakeGroup, {{"_identity", "3"}, {"identifier", "'G3'"}, {"name", "'Three'"}}) +
          insertSql(schema::table::Intake,
                    {{"_identity", "5"},
                     {"course", "1"},
                     {"identifier", "'G2'"},
                     {"startDate", "'2025-05-05'"},
                     {"courseTemplate", "2"},
                     {"group", "2"}}) +
          insertSql(schema::table::Intake,
                    {{"_identity", "6"},
                     {"course", "2"},
                     {"identifier", "'G3'"},
                     {"startDate", "'2025-06-06'"},
                     {"group", "3"}}));
    const struct {
        int group;
        int answered;
        int courseTemplate;
    } cases[] = {{2, 5, 2}, {3, 9, 0}, {0, 9, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.group);
        AddEnrolmentDetail* detail = detailOf(1, 2);
        detail->intake()->setIdentity(9);
        SelectIntakePage* picker = SelectIntakePage::createForEnrolment(detail, com::String("Select {}"), false);
        startInProcess(picker);
        ASSERT_EQ(picker, fore());
        picker->grid.addIntakeGroup();
        pump();
        ASSERT_TRUE(handed);
        ASSERT_NE(picker, fore());
        handed->setIdentity(each.group);
        fore()->nextStep();
        pump();
        EXPECT_EQ(each.answered, detail->intake()->identity());
        EXPECT_EQ(each.courseTemplate, detail->courseTemplate()->identity());
        EXPECT_EQ(each.group == 2 ? after : picker, fore()) << joinedDocument();
        handed.clear();
    }
    PageFactories::remove("EditIntakeGroupPage");
}

// Each action of the picker's grid asks the intake rights again, for a grouped row too, and opens
// nothing when refused.
TEST_P(SelectIntakePageServer, EveryGridActionAsksTheIntakeRights)
{
    com::Retained<var::Identity> answer = var::Identity::create(0);
    enum Right { Add, Delete, Edit, View };
    for (Right denied : {Add, Delete, Edit, View}) {
        for (int row : {1, 3}) {
            SCOPED_TRACE(std::to_string(denied) + " on " + std::to_string(row));
            const Permission rights[4] = {denied == Add ? Permission::Deny : Permission::Skip,
                                          denied == Delete ? Permission::Deny : Permission::Skip,
                                          denied == Edit ? Permission::Deny : Permission::Skip,
                                          denied == View ? Permission::Deny : Permission::Skip};
            PermissionTables::Rows rows;
            rows.entry.push_back({schema::item::Entry_intake, 1, rights[0], rights[1], rights[2], rights[3]});
            application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
            SelectIntakePage* picker = SelectIntakePage::create(answer, 1, com::String("Select {}"), false);
            show(picker);
            picker->grid.select(row, 0);
            var::Identity* chosen = var::Identity::create(row);
            auto act = [&] {
                switch (denied) {
                case Add: row == 1 ? picker->grid.addIntake() : picker->grid.addIntakeGroup(); break;
                case Delete: picker->grid.deleteRecord(chosen); break;
                case Edit: picker->grid.editRecord(chosen); break;
                case View: picker->grid.viewRecord(chosen); break;
                }
            };
            EXPECT_THROW(act(), e::AccessDenied);
            EXPECT_EQ(picker, fore());
        }
    }
    application->permissions().resolve({1}, PermissionTables::schemaItems(), {});
}

TEST_P(SelectIntakePageServer, BothFormsOpenByName)
{
    com::Retained<var::Identity> answer = var::Identity::create(0);
    for (const char* text : {"Select {}", "typed"}) {
        PageArguments arguments;
        arguments.object = answer;
        arguments.number = 1;
        arguments.text = text;
        auto* page = dynamic_cast<SelectIntakePage*>(PageFactories::makePage("SelectIntakePage", arguments));
        ASSERT_NE(nullptr, page) << text;
        EXPECT_EQ(answer.get(), page->answer());
        EXPECT_EQ(1, page->searchRecord.course.identity());
        EXPECT_FALSE(page->forEnrolment());
        EXPECT_EQ("Select Intakes", title(*page)) << text;
    }
    PageArguments forEnrolment;
    AddEnrolmentDetail* detail = detailOf(1, 1);
    forEnrolment.object = detail;
    forEnrolment.text = "Select {} for {Enrolment}";
    auto* page =
        dynamic_cast<SelectIntakePage*>(PageFactories::makePage("SelectIntakePage.createForEnrolment", forEnrolment));
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->forEnrolment());
    EXPECT_EQ(detail->intake(), page->answer());
    try {
        SelectIntakePage::createForEnrolment(nullptr, com::String(), false);
        FAIL() << "no assertion";
    } catch (e::Assertion& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("detail"));
    }
}

ODBC_ON_BOTH_SERVERS(SelectIntakePageServer);

}  // namespace selectintaketest
