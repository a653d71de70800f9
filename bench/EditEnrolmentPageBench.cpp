// Benchmark (not a test), on MariaDB and on PostgreSQL: saving a new enrolment in the enrolment
// editor with two fundings (from a pre-enrolment) and a survey. The save counts from the checks to
// the commit: the store, the one transaction that inserts the Enrolment row, its two Funding rows
// and its EnrolmentSurvey row, names the new default funding in the second save and links the
// pre-enrolment. Prints the median and the best of the rounds and the statements a save sends;
// the first save, which prepares the statements, is not counted. The database has the whole
// schema as the application prepares one. The servers are those tools/test-servers starts
// (export the two lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Enrolments/EditEnrolmentPage.h"
#include "ViewServerSupport.h"
#include "formats/Json.h"
#include "odbc/odbcCommand.h"
#include "values/AvetmissState.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace {

constexpr int Rounds = 31;

using bench::pump;

int statements = 0;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "4"}, {"identifier", "'SA'"}});
    filler.fill("Person", 1, {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
    filler.fill("Student", 1, {{"person", "1"}, {"identifier", "'S0001'"}});
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}, {"vetFeeHelp", "0"}});
    filler.fill("Brand", 1, {{"name", "'Main'"}});
    filler.fill("DeliveryLocation", 1, {{"identifier", "'CAMPUS'"}, {"name", "'Campus'"}});
    filler.fill("DeliveryMethod", 2, {{"name", "concat('Method ', {n})"}});
    filler.fill("FundingType", 2, {{"name", "concat('Funding ', {n})"}});
    filler.fill("HearAboutUs", 1, {{"name", "'Radio'"}, {"specify", "0"}});
    filler.fill("PreEnrolment", 1, {{"student", "1"}, {"course", "1"}, {"reportTo", "1"}});
    filler.fill("PreFunding", 2, {{"enrolment", "1"}, {"type", "{n}"}, {"apprenticeshipContract", "''"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// One new enrolment filled and saved: the seconds of the save, and its statements.
double addOne(com::Process& process, platform::HeadlessWindowSystem* headless, shelltest::HomePage& home, int round,
              int& sent)
{
    com::AutoreleaseScope scope;
    com::Retained<AddEnrolmentDetail> detail = AddEnrolmentDetail::create();
    detail->student()->setIdentity(1);
    detail->course()->setIdentity(1);
    detail->setReportTo(1, avetmiss::AvetmissState(4));
    detail->setPreEnrolment(var::Identity::create(1));
    com::Retained<EditEnrolmentPage> page = EditEnrolmentPage::createForAdd(detail);
    home.pushPageForAnswer(page.get(), qv::Page::Completion(&home, &shelltest::HomePage::completed), nullptr);
    pump(process, headless);
    if (page->record.fundings.count() != 2 || home.controller()->shownPage() != page.get())
        throw e::Failure("the enrolment editor did not open with two fundings");
    EditEnrolmentAlter& record = page->record;
    // A day of its own each round: an enrolment is unique by student, course and date.
    com::Calendar day;
    day.year = 2025;
    day.month = 1 + round / 28;
    day.day = 1 + round % 28;
    record.enrolmentDate.storage().setSystemTime(day);
    page->enrolmentDateEntry.refresh();
    record.studyReason.set(com::String("@@"));
    page->studyReasonEntry.refresh();
    record.brand.loadReferred(1);
    page->brandEntry.refresh();
    record.defaultDeliveryLocation.loadReferred(1);
    page->deliveryLocationEntry.refresh();
    record.defaultDeliveryMethod.loadReferred(1);
    page->deliveryMethodEntry.refresh();
    record.tuitionFee.storage().set(0);
    page->tuitionFeeEntry.refresh();
    page->surveyEntry.setTicked(true);
    record.survey.hearAboutUs.loadReferred(1);
    page->hearAboutUsEntry.refresh();
    statements = 0;
    odbc::Command::setStatementHook([](const char*) { ++statements; });
    const bench::Clock::time_point start = bench::Clock::now();
    const bool saved = page->save();
    const double took = bench::seconds(start);
    odbc::Command::setStatementHook(nullptr);
    sent = statements;
    if (!saved)
        throw e::Failure("the enrolment editor did not save");
    page->finish();
    pump(process, headless);
    return took;
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_edit_enrolment_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        json::JsonObject* policy = nullptr;
        if (json::Json::parse(com::String(R"({"enrolmentSurvey":true})"))->isObject(policy))
            Policy::global().load(policy);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, headless);
        int sent = 0;
        addOne(process, headless, *home, 0, sent);  // prepares the statements: not counted
        std::vector<double> saves;
        for (int round = 1; round <= Rounds; ++round)
            saves.push_back(addOne(process, headless, *home, round, sent));
        std::sort(saves.begin(), saves.end());
        std::printf("%-10s new enrolment with two fundings and a survey saved: median of %d %.2f ms, best %.2f ms, "
                    "%d statements\n",
                    name, Rounds, saves[Rounds / 2] * 1000, saves.front() * 1000, sent);
        std::printf("%s-edit-enrolment-save-seconds %.6f\n", name, saves[Rounds / 2]);  // tools/bench
        bench::closeHomePage(process, headless, home);
        Policy::global().load(nullptr);
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([](com::Process& process, platform::HeadlessWindowSystem& headless,
                                           testsupport::Server server,
                                           const char* name) { runServer(process, &headless, server, name); });
}
