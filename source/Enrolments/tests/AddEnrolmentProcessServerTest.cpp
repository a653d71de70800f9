// The add-enrolment task headless over MariaDB and PostgreSQL: which steps a detail's facts leave
// out (the report-to bodies, non-AVETMISS, the qualification steps, a pre-enrolment's course and
// intake, intakes off), a whole task with injected choices for a new and for an existing student,
// ending on the enrolment's view (over the new student's view, and under a chosen course template's
// first event page) or on the enrolment's alone, and whole tasks whose new student is typed into the
// People module's own student editor, one of them started by the bulk enrolment page.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Courses/CoursesPages.h"
#include "EnrolmentServerSupport.h"
#include "Enrolments/AddEnrolmentProcess.h"
#include "Enrolments/BulkEnrolmentPage.h"
#include "Enrolments/EditEnrolmentPage.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Events/EditEventPage.h"
#include "Events/EventTemplateCache.h"
#include "Events/EventsPages.h"
#include "NewStudentTyping.h"
#include "People/EditStudentPage.h"
#include "People/PeoplePages.h"
#include "People/ViewStudentPage.h"
#include "definition/schemaHandles.h"
#include "values/AvetmissState.h"

namespace addenrolmenttest {

using Names = std::vector<std::string>;

constexpr const char* Stubbed[] = {"SelectReportToPage",
                                   "EditStudentPage",
                                   "EditStudentAvetmissPage",
                                   "SelectCoursePage.createQualificationStep",
                                   "SelectCoursePage.createWithinQualificationStep",
                                   "SelectCoursePage.createWithRecognitionFilter",
                                   "SelectIntakePage.createForEnrolment",
                                   "SelectCourseTemplatePage.createForEnrolment"};

class AddEnrolmentProcessServer : public enrolmenttest::EnrolmentServerTest {
protected:
    void SetUp() override
    {
        EnrolmentServerTest::SetUp();
        if (HasFatalFailure())
            return;
        registerPages();
        for (const char* name : Stubbed)
            if (stubbed(name))
                PageFactories::addPage(name, [this, name](const PageArguments& given) {
                    asked.push_back(name);
                    objects.push_back(given.object);
                    texts.push_back(given.text);
                    numbers.push_back(given.number);
                    qv::Page* page = PageFactories::placeholder(name);
                    made.emplace_back(page, name);
                    return page;
                });
        bodies({1});
    }
    void TearDown() override
    {
        for (const char* name : Stubbed)
            PageFactories::remove(name);
        Application::singleton()->reportToBodies().clear();
        EnrolmentServerTest::TearDown();
    }
    // Whether the step of that name is stood in for by a placeholder that records its arguments.
    virtual bool stubbed(const char*) const { return true; }
    // The real pages a test uses, registered with the application before the stand-ins.
    virtual void registerPages() {}
    // The organisation's report-to bodies, of those states, identities 1 up.
    static void bodies(const std::vector<int>& states)
    {
        ReportToTable& table = Application::singleton()->reportToBodies();
        table.clear();
        int identity = 0;
        for (int state : states)
            table.add(++identity, state);
    }
    // The pages the task appends by name, in order, and whether its last step is the editor.
    Names stepsOf(AddEnrolmentProcess* task)
    {
        qv::Page* last = task->stepAtIndex(task->stepCount() - 1);
        EXPECT_NE(nullptr, dynamic_cast<EditEnrolmentPage*>(last));
        EXPECT_EQ(static_cast<int>(asked.size()) + 1, task->stepCount());
        return asked;
    }

    Names asked;
    std::vector<com::Object*> objects;
    std::vector<std::string> texts;
    std::vector<int> numbers;
    std::vector<std::pair<qv::Page*, std::string>> made;
};

TEST_P(AddEnrolmentProcessServer, TheStepsFollowTheDetail)
{
    const Names all = {"SelectReportToPage",
                       "EditStudentPage",
                       "EditStudentAvetmissPage",
                       "SelectCoursePage.createWithRecognitionFilter",
                       "SelectIntakePage.createForEnrolment",
                       "SelectCourseTemplatePage.createForEnrolment"};
    struct Case {
        const char* name;
        std::vector<int> states;
        const char* policy;
        std::function<void(AddEnrolmentDetail&)> fill;
        Names expected;
    };
    const auto without = [&](std::vector<int> leftOut) {
        Names kept;
        for (size_t at = 0; at < all.size(); ++at)
            if (std::find(leftOut.begin(), leftOut.end(), static_cast<int>(at)) == leftOut.end())
                kept.push_back(all[at]);
        return kept;
    };
    const std::vector<Case> cases = {
        {"one body", {1}, R"({"intakeGroup":true})", {}, without({0})},
        {"a body and NCVER", {2, 9}, R"({"intakeGroup":true})", {}, without({0})},
        {"two bodies", {1, 2}, R"({"intakeGroup":true})", {}, all},
        {"NCVER reported too", {2, 9}, R"({"intakeGroup":true,"reportToNCVER":true})", {}, all},
        {"intakes off", {1}, "{}", {}, without({0, 4})},
        {"non-AVETMISS",
         {1},
         R"({"intakeNotGroup":true})",
         [](AddEnrolmentDetail& detail) { detail.setNonAvetmiss(true); },
         without({0, 2})},
        {"based on",
         {1},
         R"({"enrolmentBasedOn":true})",
         {},
         {"EditStudentPage", "EditStudentAvetmissPage", "SelectCoursePage.createQualificationStep",
          "SelectCoursePage.createWithinQualificationStep", "SelectCourseTemplatePage.createForEnrolment"}},
        {"course and intake known",
         {1},
         R"({"intakeGroup":true})",
         [](AddEnrolmentDetail& detail) {
             detail.courseKnown()->setValue(true);
             detail.intakeKnown()->setValue(true);
         },
         {"EditStudentPage", "EditStudentAvetmissPage", "SelectCourseTemplatePage.createForEnrolment"}},
        {"template known",
         {1},
         "{}",
         [](AddEnrolmentDetail& detail) { detail.courseTemplateKnown()->setValue(true); },
         without({0, 4, 5})},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        policy(each.policy);
        bodies(each.states);
        asked.clear();
        AddEnrolmentDetail* detail = AddEnrolmentDetail::create(nullptr, nullptr);
        if (each.fill)
            each.fill(*detail);
        EXPECT_EQ(each.expected, stepsOf(AddEnrolmentProcess::create(detail)));
    }
}

TEST_P(AddEnrolmentProcessServer, TheStepsShareTheDetailsHolders)
{
    policy(R"({"enrolmentBasedOn":true,"intakeGroup":true})");
    bodies({1});
    AddEnrolmentDetail* detail = AddEnrolmentDetail::create(nullptr, nullptr);
    EXPECT_EQ(1, detail->reportTo()->identity());
    EXPECT_EQ(1, detail->reportToState().value());
    AddEnrolmentProcess* task = AddEnrolmentProcess::create(detail);
    EXPECT_EQ("Add Enrolment", std::string(task->name().cString()));
    ASSERT_EQ(6u, objects.size());
    EXPECT_EQ(detail->student(), objects[0]);
    EXPECT_EQ(detail, objects[1]);
    for (int step : {2, 3}) {
        auto* request = dynamic_cast<SelectCourseRequest*>(objects[step]);
        ASSERT_NE(nullptr, request);
        EXPECT_EQ(detail->course(), request->answer.get());
        EXPECT_EQ(detail->qualification(), request->stepHolder.get());
    }
    EXPECT_EQ("Select Qualification for {Enrolment}", texts[2]);
    EXPECT_EQ("Select {} for {Enrolment}", texts[3]);
    EXPECT_EQ(detail, objects[4]);
    EXPECT_EQ(detail, objects[5]);
    EXPECT_EQ("Select {} for {Enrolment}", texts[5]);

    // Non-AVETMISS asks the plain picker for courses recognised as "14" only.
    asked.clear();
    objects.clear();
    policy("{}");
    AddEnrolmentDetail* other = AddEnrolmentDetail::create(nullptr, nullptr);
    other->setNonAvetmiss(true);
    AddEnrolmentProcess::create(other);
    ASSERT_EQ(3u, objects.size());
    auto* request = dynamic_cast<SelectCourseRequest*>(objects[1]);
    ASSERT_NE(nullptr, request);
    EXPECT_TRUE(request->recognitionFilter);
}

TEST_P(AddEnrolmentProcessServer, APreEnrolmentGivesItsStudentCourseAndIntake)
{
    const int person = insert(schema::table::Person, {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
    const int student = insert(schema::table::Student, {{"person", std::to_string(person)}, {"identifier", "'S1'"}});
    const int course = insert(schema::table::Course, {{"identifier", "'BSB30120'"}, {"name", "'Business'"}});
    const int intake = insert(schema::table::Intake, {{"course", std::to_string(course)}});
    const int both = insert(
        schema::table::PreEnrolment,
        {{"student", std::to_string(student)}, {"course", std::to_string(course)}, {"intake", std::to_string(intake)}});
    const int otherPerson = insert(schema::table::Person, {{"surname", "'Other'"}, {"givenName", "'Joe'"}});
    const int other = insert(schema::table::Student, {{"person", std::to_string(otherPerson)}, {"identifier", "'S2'"}});
    // The course a pre-enrolment always has; the intake it may leave out.
    const int neither =
        insert(schema::table::PreEnrolment, {{"student", std::to_string(other)}, {"course", std::to_string(course)}});

    AddEnrolmentDetail* detail = AddEnrolmentProcess::detailFromPreEnrolment(both);
    EXPECT_EQ(student, detail->student()->identity());
    EXPECT_EQ(both, detail->preEnrolment()->identity());
    EXPECT_EQ(course, detail->course()->identity());
    EXPECT_TRUE(detail->courseKnown()->value());
    EXPECT_EQ(intake, detail->intake()->identity());
    EXPECT_TRUE(detail->intakeKnown()->value());

    AddEnrolmentDetail* bare = AddEnrolmentProcess::detailFromPreEnrolment(neither);
    EXPECT_EQ(other, bare->student()->identity());
    EXPECT_EQ(0, bare->intake()->identity());
    EXPECT_FALSE(bare->intakeKnown()->value());
}

TEST_P(AddEnrolmentProcessServer, TheNamedStartsOfTheHomePageAndTheStudentView)
{
    policy("{}");
    bodies({1});
    qv::Process* plain = PageFactories::makeProcess("AddEnrolmentProcess");
    // Student, AVETMISS, course and template, then the editor.
    EXPECT_EQ(5, plain->stepCount());
    asked.clear();
    PageArguments nonAvetmiss;
    nonAvetmiss.number = 1;
    qv::Process* marked = PageFactories::makeProcess("AddEnrolmentProcess", nonAvetmiss);
    EXPECT_EQ((Names{"EditStudentPage", "SelectCoursePage.createWithRecognitionFilter",
                     "SelectCourseTemplatePage.createForEnrolment"}),
              asked);
    EXPECT_EQ(4, marked->stepCount());
    asked.clear();
    objects.clear();
    PageArguments forStudent;
    forStudent.number = 7;
    forStudent.object = var::Identity::create(0);
    PageFactories::makeProcess("AddEnrolmentProcess", forStudent);
    ASSERT_FALSE(objects.empty());
    auto* student = dynamic_cast<var::Identity*>(objects[0]);
    ASSERT_NE(nullptr, student);
    EXPECT_EQ(7, student->identity());
}

ODBC_ON_BOTH_SERVERS(AddEnrolmentProcessServer);

// The rows a whole task needs beside the student: the body of state 1, a course and what the
// editor's form requires.
class AddEnrolmentWholeServer : public AddEnrolmentProcessServer {
protected:
    void SetUp() override
    {
        AddEnrolmentProcessServer::SetUp();
        if (HasFatalFailure())
            return;
        EventTemplateCache::reset();
        std::string sql;
        sql += insertSql(schema::table::ReportTo, {{"_identity", "1"}, {"state", "1"}, {"identifier", "'RT1'"}});
        sql += insertSql(schema::table::Course,
                         {{"_identity", "1"},
                          {"identifier", "'BSB30120'"},
                          {"name", "'Certificate III in Business'"},
                          {"vetFeeHelp", "0"},
                          {"defaultUniqueSupervisedHours", "null"}});
        sql += insertSql(schema::table::DeliveryLocation,
                         {{"_identity", "1"}, {"identifier", "'CAMPUS'"}, {"name", "'Campus'"}});
        sql += insertSql(schema::table::FundingType, {{"_identity", "1"}, {"name", "'Fee for service'"}});
        sql += insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'Main'"}});
        sql += insertSql(schema::table::DeliveryMethod, {{"_identity", "1"}, {"name", "'Classroom'"}});
        other(sql);
        policy("{}");
        bodies({1});
    }
    void TearDown() override
    {
        EventTemplateCache::reset();
        AddEnrolmentProcessServer::TearDown();
    }
    // The course template's event pages are the Events module's own.
    void registerPages() override { registerEventsPages(); }
    int newStudent()
    {
        const int person =
            insert(schema::table::Person, {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}, {"middleNames", "''"}});
        return insert(
            schema::table::Student,
            {{"person", std::to_string(person)}, {"identifier", "'S000" + std::to_string(++_students) + "'"}});
    }
    // Runs the task from a page of its own: each stubbed step takes its injected choice and moves
    // on (the student step adds a student when its holder is empty, the template step takes
    // chosenTemplate), the editor saves.
    void run(AddEnrolmentDetail* detail)
    {
        show(PageFactories::placeholder("Host"));
        host = fore();
        drive(detail, [&] { host->startProcess(AddEnrolmentProcess::create(detail)); });
    }
    // The task that start begins from the fore page, driven to the editor's save; the detail is
    // null when the starting page makes its own.
    void drive(AddEnrolmentDetail* detail, const std::function<void()>& start)
    {
        try {
            steps(detail, start);
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }
    void steps(AddEnrolmentDetail* detail, const std::function<void()>& start)
    {
        start();
        pump();
        for (int guard = 0; guard < 10; ++guard) {
            if (auto* editor = dynamic_cast<EditEnrolmentPage*>(fore())) {
                enrolmenttest::fillRequired(*editor);
                ASSERT_TRUE(editor->save()) << joinedMenus();
                pump();
                if (fore() == editor)
                    editor->nextStep();
                pump();
                return;
            }
            if (auto* student = dynamic_cast<EditStudentPage*>(fore())) {
                addStudent(*student);
                if (HasFatalFailure())
                    return;
                continue;
            }
            std::string step;
            for (const auto& [page, name] : made)
                if (page == fore())
                    step = name;
            if (detail != nullptr && step == "EditStudentPage" && detail->student()->identity() == 0)
                detail->student()->setIdentity(newStudent());
            if (detail != nullptr && step == "SelectCoursePage.createWithRecognitionFilter")
                detail->course()->setIdentity(1);
            if (detail != nullptr && step == "SelectCourseTemplatePage.createForEnrolment")
                detail->courseTemplate()->setIdentity(chosenTemplate);
            fore()->nextStep();
            pump();
        }
        FAIL() << "the task did not reach the editor";
    }
    // The student editor's new student typed in as a user would.
    void addStudent(EditStudentPage& form)
    {
        enrolmenttest::StudentTyping typing(process, *headless);
        ASSERT_EQ("", typing.type(*controller(), form, {"Nguyen", "Anh", "01/02/2000", "N100"})) << joinedDocument();
    }
    // A template of course 1 whose first page is a training plan.
    void trainingPlanTemplate()
    {
        other(insertSql(schema::table::CourseTemplate,
                        {{"_identity", "1"},
                         {"course", "1"},
                         {"name", "'Plan'"},
                         {"behaviour", std::to_string(CHOICE(CourseTemplateBehaviour, trainingPlan)->identity())}}));
    }
    // The pages a new student's enrolment ends on, fore first: the template's first event page
    // (when the enrolment has a template), the enrolment's view and the student's view, then the
    // page the task was started from.
    void expectNewStudentsPages(int student, int enrolment, bool withTemplate, qv::Page* from)
    {
        qv::Page* at = fore();
        if (withTemplate) {
            auto* event = dynamic_cast<EditEventPage*>(at);
            ASSERT_NE(nullptr, event) << joinedDocument();
            EXPECT_EQ(CHOICE(EventType, trainingPlan), event->eventType());
            EXPECT_EQ(enrolment, event->record.enrolment.identity());
            ASSERT_TRUE(at->parentPage(at));
        }
        auto* view = dynamic_cast<ViewEnrolmentPage*>(at);
        ASSERT_NE(nullptr, view) << joinedDocument();
        EXPECT_EQ(enrolment, view->common.enrolment->identity());
        ASSERT_TRUE(at->parentPage(at));
        auto* students = dynamic_cast<ViewStudentPage*>(at);
        ASSERT_NE(nullptr, students);
        EXPECT_EQ(student, students->shownIdentity());
        ASSERT_TRUE(at->parentPage(at));
        EXPECT_EQ(from, at);
    }

    qv::Page* host = nullptr;
    int chosenTemplate = 0;

private:
    int _students = 0;
};

// The new student's view with the new enrolment's view over it, and with a course template chosen,
// that template's first event page over both.
TEST_P(AddEnrolmentWholeServer, ANewStudentEndsOnTheStudentsViewWithTheEnrolmentOpen)
{
    trainingPlanTemplate();
    for (const int chosen : {0, 1}) {
        SCOPED_TRACE(chosen);
        chosenTemplate = chosen;
        AddEnrolmentDetail* detail = AddEnrolmentDetail::create(nullptr, nullptr);
        run(detail);
        if (HasFatalFailure())
            return;
        const int enrolment = detail->enrolment()->identity();
        EXPECT_NE(0, enrolment);
        EXPECT_EQ(std::to_string(enrolment),
                  single("select [_identity] from [Enrolment] where [student] = " +
                         std::to_string(detail->student()->identity())));
        expectNewStudentsPages(detail->student()->identity(), enrolment, chosen != 0, host);
        if (HasFatalFailure())
            return;
    }
}

TEST_P(AddEnrolmentWholeServer, AnExistingStudentEndsOnTheEnrolmentsView)
{
    com::Retained<var::Identity> student = var::Identity::create(newStudent());
    AddEnrolmentDetail* detail = AddEnrolmentDetail::create(student, nullptr);
    run(detail);
    if (HasFatalFailure())
        return;
    EXPECT_EQ("1", single("select count(*) from [Student]"));
    EXPECT_EQ("1", single("select count(*) from [Enrolment]"));
    EXPECT_NE(nullptr, dynamic_cast<ViewEnrolmentPage*>(fore()));
    qv::Page* beneath = nullptr;
    ASSERT_TRUE(fore()->parentPage(beneath));
    EXPECT_EQ(host, beneath);
}

ODBC_ON_BOTH_SERVERS(AddEnrolmentWholeServer);

// The whole task with the People module's own student editor as its student step.
class AddEnrolmentStudentServer : public AddEnrolmentWholeServer {
protected:
    void SetUp() override
    {
        AddEnrolmentWholeServer::SetUp();
        // The students typed have no address.
        policy(R"({"studentAddressesAreMandatory":false})");
    }
    void registerPages() override
    {
        AddEnrolmentWholeServer::registerPages();
        registerPeoplePages();
    }
    bool stubbed(const char* name) const override { return std::string(name) != "EditStudentPage"; }
};

// Each add of the bulk page, whose intake fixes the course template, ends for the new student on
// the template's first event page over the enrolment and the student, and the bulk page comes back
// with its choices when those are left.
TEST_P(AddEnrolmentStudentServer, ABulkAddsNewStudentStartsTheCourseTemplate)
{
    trainingPlanTemplate();
    other(insertSql(schema::table::Intake,
                    {{"_identity", "1"}, {"course", "1"}, {"identifier", "'I1'"}, {"courseTemplate", "1"}}));
    policy(R"({"intakeGroup":true,"studentAddressesAreMandatory":false})");
    com::Retained<BulkEnrolmentPage> bulk = BulkEnrolmentPage::create();
    show(bulk);
    SearchAlter& chosen = bulk->searchRecord;
    for (auto [value, entry] :
         {std::pair<fabrication::ReferValue*, fabrication::Entry*>{&chosen.course, &bulk->courseEntry},
          {&chosen.intake, &bulk->intakeEntry},
          {&chosen.reportTo, &bulk->reportToEntry}}) {
        ASSERT_TRUE(value->loadReferred(1));
        entry->refresh();
        bulk->entryChanged(entry, false, true);
        pump();
    }
    ASSERT_EQ(1, chosen.courseTemplate.identity());
    drive(nullptr, [&] { bulk->addEnrolment(); });
    if (HasFatalFailure())
        return;
    const int student = std::stoi(single("select [_identity] from [Student] where [identifier] = 'N100'"));
    const int enrolment = std::stoi(single("select [_identity] from [Enrolment]"));
    expectNewStudentsPages(student, enrolment, true, bulk.get());
    if (HasFatalFailure())
        return;
    for (int back = 0; back < 3; ++back) {
        fore()->previousStep();
        pump();
    }
    EXPECT_EQ(bulk.get(), fore());
    EXPECT_EQ(nullptr, controller()->lightbox());
    EXPECT_EQ(1, bulk->searchRecord.intake.identity());
}

TEST_P(AddEnrolmentStudentServer, ANewStudentTypedIntoTheStudentEditorIsEnrolled)
{
    AddEnrolmentDetail* detail = AddEnrolmentDetail::create(nullptr, nullptr);
    run(detail);
    if (HasFatalFailure())
        return;
    const std::string student = single("select [_identity] from [Student] where [identifier] = 'N100'");
    EXPECT_EQ(std::to_string(detail->student()->identity()), student);
    EXPECT_EQ("Nguyen",
              single("select [surname] from [Person] inner join [Student] on [Student].[person] = "
                     "[Person].[_identity]"));
    EXPECT_EQ("1", single("select count(*) from [Enrolment]"));
    EXPECT_EQ(student, single("select [student] from [Enrolment]"));
    EXPECT_EQ(std::to_string(detail->enrolment()->identity()), single("select [_identity] from [Enrolment]"));
    expectNewStudentsPages(detail->student()->identity(), detail->enrolment()->identity(), false, host);
}

ODBC_ON_BOTH_SERVERS(AddEnrolmentStudentServer);

}  // namespace addenrolmenttest
