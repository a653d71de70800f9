// Benchmark (not a test), on MariaDB and on PostgreSQL: bulk enrolment of 1,000 new students into
// one intake, each through the whole add-enrolment task headless. The bulk page holds the course
// and the intake (whose template fixes the template and, through it, the report-to); each round
// clicks "Add Enrolment", types the new student into the People module's student editor (the
// check for a person alike included), saves the student's AVETMISS details as the policy's
// not-stated codes fill them, fills and saves the enrolment editor, and steps back from the new
// student's view to the bulk page. Prints the whole run and the median and worst of the rounds;
// the rows made are checked at the end. The servers are those tools/test-servers starts (export
// the two lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Courses/CoursesPages.h"
#include "EnrolmentFormFilling.h"
#include "Enrolments/BulkEnrolmentPage.h"
#include "Enrolments/EditEnrolmentPage.h"
#include "Enrolments/EnrolmentsPages.h"
#include "NewStudentTyping.h"
#include "People/EditStudentAvetmissPage.h"
#include "People/PeoplePages.h"
#include "People/ViewStudentPage.h"
#include "ViewServerSupport.h"
#include "formats/Json.h"
#include "odbc/odbcCommand.h"
#include "values/comCalendar.h"

namespace {

int Students = 1000;

// The seconds each part of the task took over the run, for the line that shows where they went.
struct Phases {
    double student = 0;
    double avetmiss = 0;
    double enrolment = 0;
    double view = 0;
} phases;

using bench::pump;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "1"}, {"identifier", "'NSW'"}});
    filler.fill("Course", 1,
                {{"identifier", "'BSB30120'"},
                 {"name", "'Certificate III in Business'"},
                 {"vetFeeHelp", "0"},
                 {"defaultUniqueSupervisedHours", "null"}});
    filler.fill("CourseTemplate", 1, {{"course", "1"}, {"name", "'Full time'"}, {"reportTo", "1"}});
    filler.fill("Intake", 1,
                {{"course", "1"},
                 {"courseTemplate", "1"},
                 {"identifier", "'03/02/2025'"},
                 {"name", "'February'"},
                 {"startDate", "date '2025-02-03'"},
                 {"group", "null"}});
    filler.fill("Brand", 1, {{"name", "'Main'"}});
    filler.fill("DeliveryLocation", 1, {{"identifier", "'CAMPUS'"}, {"name", "'Campus'"}});
    filler.fill("DeliveryMethod", 1, {{"name", "'Classroom'"}});
    filler.fill("FundingType", 1, {{"name", "'Fee for service'"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

std::string shownText(qv::PageController& controller)
{
    std::string shown;
    for (const std::string& line : shelltest::textLines(controller.window()->document()))
        shown += "\n" + line;
    return shown;
}

void expect(bool holds, qv::PageController& controller, const char* what)
{
    if (!holds)
        throw e::Failure(com::String::formatted("%s:%s", what, shownText(controller).c_str()));
}

// The new student of a round: a surname of its own, a given name of a common few and a date of
// birth spread over twenty years, so that the check for a person alike finds few candidates, as
// in an intake of real people.
enrolmenttest::NewStudent studentOf(int round)
{
    static const char* const syllables[] = {"ka", "lo", "mi", "ne", "ru", "sa", "to", "vi", "we", "zo",
                                            "ba", "de", "fi", "go", "hu", "ja", "ke", "ly", "mo", "pa"};
    static const char* const given[] = {"Alex",  "Sam",   "Jordan", "Taylor",  "Chris", "Jamie", "Morgan", "Casey",
                                        "Riley", "Jesse", "Robin",  "Drew",    "Ash",   "Kim",   "Lee",    "Pat",
                                        "Quinn", "Avery", "Blake",  "Cameron", "Dana",  "Eden",  "Finn",   "Harper"};
    std::string surname;
    for (int n = round, count = 0; count < 3; n /= 20, ++count)
        surname += syllables[n % 20];
    surname[0] = static_cast<char>(surname[0] - 'a' + 'A');
    char dob[16];
    std::snprintf(dob, sizeof dob, "%02d/%02d/%04d", 1 + round / 240 % 28, 1 + round / 20 % 12, 1980 + round % 20);
    char identifier[16];
    std::snprintf(identifier, sizeof identifier, "B%05d", round);
    return {surname + "s", given[round % 24], dob, identifier};
}

// One enrolment of a new student through the whole task, from the bulk page back to it: seconds.
double addOne(com::Process& process, platform::HeadlessWindowSystem& headless, qv::PageController& controller,
              BulkEnrolmentPage& bulk, int round)
{
    com::AutoreleaseScope scope;
    const bench::Clock::time_point start = bench::Clock::now();
    bulk.addEnrolment();
    pump(process, &headless);
    auto* student = dynamic_cast<EditStudentPage*>(controller.shownPage());
    expect(student != nullptr, controller, "the task did not open the student editor");
    enrolmenttest::StudentTyping typing(process, headless);
    bench::Clock::time_point part = bench::Clock::now();
    const std::string typed = typing.type(controller, *student, studentOf(round));
    expect(typed.empty(), controller, typed.c_str());
    expect(dynamic_cast<EditStudentAvetmissPage*>(controller.shownPage()) != nullptr, controller,
           "the student editor did not lead to the AVETMISS details");
    phases.student += bench::seconds(part);
    part = bench::Clock::now();
    headless.typeKey('S', false, true);
    pump(process, &headless);
    pump(process, &headless);
    auto* enrolment = dynamic_cast<EditEnrolmentPage*>(controller.shownPage());
    expect(enrolment != nullptr, controller, "the AVETMISS details did not lead to the enrolment editor");
    phases.avetmiss += bench::seconds(part);
    part = bench::Clock::now();
    enrolmenttest::fillRequired(*enrolment);
    expect(enrolment->save(), controller, "the enrolment editor did not save");
    pump(process, &headless);
    if (controller.shownPage() == enrolment)
        enrolment->nextStep();
    pump(process, &headless);
    qv::Page* view = controller.shownPage();
    expect(dynamic_cast<ViewStudentPage*>(view) != nullptr, controller, "the task did not end on the student's view");
    phases.enrolment += bench::seconds(part);
    part = bench::Clock::now();
    view->previousStep();
    pump(process, &headless);
    expect(controller.shownPage() == &bulk, controller, "the bulk page is not fore again");
    phases.view += bench::seconds(part);
    return bench::seconds(start);
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_bulk_enrolment_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        odbc::Command* command = application->database()->queryCommand();
        fill(command, server == testsupport::Server::PostgreSQL);
        // The organisation's one body, as connecting would have read it.
        application->reportToBodies().clear();
        application->reportToBodies().add(1, 1);
        json::JsonObject* policy = nullptr;
        if (json::Json::parse(com::String(R"({"intakeNotGroup":true,"studentAvetmissNotSpecified":true})"))
                ->isObject(policy))
            Policy::global().load(policy);
        registerPeoplePages();
        registerCoursesPages();
        registerEnrolmentsPages();
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);
        com::Retained<BulkEnrolmentPage> bulk = BulkEnrolmentPage::create();
        bench::pushAndShow(process, &headless, *home, bulk, "the bulk enrolment page");
        bulk->searchRecord.course.loadReferred(1);
        bulk->courseEntry.refresh();
        bulk->searchRecord.intake.loadReferred(1);
        bulk->intakeEntry.refresh();
        bulk->entryChanged(&bulk->intakeEntry, false, true);
        pump(process, &headless);
        std::vector<double> rounds;
        phases = Phases();
        const bench::Clock::time_point start = bench::Clock::now();
        for (int round = 0; round < Students; ++round)
            rounds.push_back(addOne(process, headless, *home->controller(), *bulk, round));
        const double whole = bench::seconds(start);
        std::string sql = "select count(*) from [Enrolment] e join [Student] s on s.[_identity] = e.[student] "
                          "where e.[intake] = 1 and e.[course] = 1 and e.[reportTo] = 1";
        for (char& c : sql)
            if (c == '[' || c == ']')
                c = server == testsupport::Server::PostgreSQL ? '"' : '`';
        std::string made = testsupport::runSql(server, database, sql);
        made = made.substr(0, made.find_first_of("\t|\n"));
        if (made != std::to_string(Students))
            throw e::Failure(com::String::formatted("%s enrolments made, not %d", made.c_str(), Students));
        std::sort(rounds.begin(), rounds.end());
        std::printf("%-10s bulk enrolment of %d new students into one intake, each through the whole task: %.1f s, "
                    "median enrolment %.1f ms, worst %.1f ms\n",
                    name, Students, whole, rounds[rounds.size() / 2] * 1000, rounds.back() * 1000);
        std::printf("%-10s of which the student editor %.1f s, the AVETMISS details %.1f s, the enrolment editor to "
                    "the student's view %.1f s, back to the bulk page %.1f s\n",
                    name, phases.student, phases.avetmiss, phases.enrolment, phases.view);
        std::printf("%s-bulk-enrolment-seconds %.6f\n", name, whole);  // tools/bench
        std::printf("%s-bulk-enrolment-median-seconds %.6f\n", name, rounds[rounds.size() / 2]);
        bulk->setFinished();
        bulk.clear();
        application->reportToBodies().clear();
        bench::closeHomePage(process, &headless, home);
        Policy::global().load(nullptr);
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

// An optional count of students in place of the 1,000, for a quick look.
int main(int count, char** arguments)
{
    if (count > 1)
        Students = std::max(1, std::atoi(arguments[1]));
    return bench::onBothServersHeadless([](com::Process& process, platform::HeadlessWindowSystem& headless,
                                           testsupport::Server server,
                                           const char* name) { runServer(process, headless, server, name); });
}
