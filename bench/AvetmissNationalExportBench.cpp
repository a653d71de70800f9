// Benchmark (not a test), on MariaDB and on PostgreSQL: a whole national export (NCVER, Release
// 8.0, every report-to body of the organisation included) run as the export page runs its thread,
// from its start to its end: the history cleared, the collection gathered and simplified, the
// history row saved with its zip and the NAT files and "AVETMISS Files.zip" written. The database
// has the application's whole schema and is filled by the server: 20,000 students with their
// USIs and AVETMISS details, 25,000 enrolments of two report-to bodies with their fundings, fee,
// payment and certificate events, and 200,000 module enrolments of every status the export
// reports. The rows are valid: a run that stores an error, or writes no files, is a failure.
// Prints the median and the best of three runs, the statements a run sends and the peak resident
// memory. The servers are those tools/test-servers starts (export the two lines it prints);
// tools/bench does all of it.
//
// VANTO_NATIONAL_BENCH_ONLY=MariaDB (or PostgreSQL) runs on that server alone and
// VANTO_NATIONAL_BENCH_ROUNDS=N that many runs, for a profiler. With VANTO_NATIONAL_BENCH_SQL naming a file, the statements of the first run are written there
// and the databases are kept, so that they can be read by hand. VANTO_NATIONAL_BENCH_UNSHOWN set
// runs the export with no display of its progress: the difference is what showing it costs.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "AvetmissExport/AvetmissExport.h"
#include "AvetmissExport/AvetmissExportThread.h"
#include "BenchFiller.h"
#include "BenchMemory.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "ExportTestSupport.h"
#include "io/filePath.h"
#include "odbc/odbcBuffer.h"
#include "platform/System.h"

namespace {

constexpr int Year = 2024;
constexpr int Students = 20000;
constexpr int Enrolments = 25000;
constexpr int ModulesEach = 8;
constexpr int Courses = 50;
constexpr int Modules = Courses * ModulesEach;
constexpr int Locations = 10;
// One enrolment in five reports to the Queensland body, the others to the New South Wales one.
constexpr int QueenslandEvery = 5;

using bench::item;
using bench::peakMegabytes;

// The enrolment of series number n: its status by n % 10 (1 to 4 completed successfully, 5 to 8
// in training, 9 cancelled, 0 completed unsuccessfully).
std::string enrolmentStatus()
{
    return "case when {n} % 10 between 1 and 4 then " + item(CHOICE(EnrolmentStatus, completedSuccessfully)) +
        " when {n} % 10 between 5 and 8 then " + item(CHOICE(EnrolmentStatus, training)) + " when {n} % 10 = 9 then " +
        item(CHOICE(EnrolmentStatus, cancelled)) + " else " + item(CHOICE(EnrolmentStatus, completedUnsuccessfully)) +
        " end";
}

// A USI of the series number (below 32,768) that passes its check: six '2's, the number in three
// characters of the alphabet, and the check character.
std::string usiOf()
{
    const std::string alphabet = "'23456789ABCDEFGHJKLMNPQRSTUVWXYZ'";
    const std::string high = "(({n} {div} 1024) % 32)";
    const std::string middle = "(({n} {div} 32) % 32)";
    const std::string low = "({n} % 32)";
    // Characters at even places count twice, their digits summed in base 32.
    const std::string sum = "((2 * " + high + ") {div} 32 + (2 * " + high + ") % 32 + " + middle + " + (2 * " + low +
        ") {div} 32 + (2 * " + low + ") % 32)";
    auto character = [&](const std::string& value) { return "substr(" + alphabet + ", " + value + " + 1, 1)"; };
    return "concat('222222', " + character(high) + ", " + character(middle) + ", " + character(low) + ", " +
        character("((32 - " + sum + " % 32) % 32)") + ")";
}

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    const std::string n = "{n}";
    auto day = [postgres](const char* start, const std::string& days) {
        return bench::daysAfter(postgres, start, days);
    };
    const std::string enrolment = "1 + ({n} - 1) {div} " + std::to_string(ModulesEach);
    const std::string place = "({n} - 1) % " + std::to_string(ModulesEach);

    filler.fill("TrainingOrganisation", 1,
                {{"identifier", "'90001'"},
                 {"name", "'Acme Training'"},
                 {"type", "'91'"},
                 {"address1", "'1 Main Street'"},
                 {"suburb", "'PERTH'"},
                 {"postcode", "'6000'"},
                 {"state", "5"},
                 {"contact", "'Ann Lee'"},
                 {"phone", "'(08) 9123 4567'"},
                 {"email", "'office@acme.example'"},
                 {"abn", "'51 824 753 556'"}});
    // 1 New South Wales, 2 Queensland.
    filler.fill("ReportTo", 2,
                {{"identifier", "case when {n} = 1 then '0001' else '0003' end"},
                 {"state", "case when {n} = 1 then 1 else 3 end"},
                 {"trainingOrganisation", "1"}});
    filler.fill("FundingType", 2,
                {{"reportTo", n},
                 {"name", "concat('Funding ', {n})"},
                 {"reportToAvetmiss", "1"},
                 {"codeNational", "'20'"},
                 {"code", "''"}});
    // 1 competent, 2 not yet competent, 3 credit transfer, 4 recognition of prior learning.
    filler.fill("Mark", 4,
                {{"name", "concat('Mark ', {n})"},
                 {"code", "case {n} when 1 then 'C' when 2 then 'NYC' when 3 then 'CT' else 'RPL' end"},
                 {"outcome", "case {n} when 1 then '20' when 2 then '30' when 3 then '60' else '51' end"},
                 {"isSuccess", "case when {n} = 2 then 0 else 1 end"},
                 {"type", item(CHOICE(MarkType, finalAssessment))}});
    filler.fill("DeliveryMethod", 1,
                {{"name", "'Classroom'"},
                 {"key", "'K'"},
                 {"avetmiss7", "'10'"},
                 {"predominant", "'I'"},
                 {"internal", "1"},
                 {"external", "0"},
                 {"workplace", "0"},
                 {"rapt7", "'90'"}});
    filler.fill("DeliveryLocation", Locations,
                {{"identifier", "concat('L', {n})"},
                 {"name", "concat('Campus ', {n})"},
                 {"address1", "concat({n}, ' Main Street')"},
                 {"suburb", "'MELBOURNE'"},
                 {"postcode", "'3000'"},
                 {"state", "2"},
                 {"country", "'1101'"}});
    filler.fill("Course", Courses,
                {{"identifier", "concat('BSB4', 1000 + {n})"},
                 {"name", "concat('Certificate IV in Business ', {n})"},
                 {"nominalHours", "600"},
                 {"recognition", "'11'"},
                 {"levelOfEducation", "'514'"},
                 {"fieldOfEducation", "'0803'"},
                 {"anzsco", "'511111'"},
                 {"isVet", "1"},
                 {"reportAs", item(CHOICE(CourseReportAs, self))}});
    filler.fill("Module", Modules,
                {{"identifier", "concat('BSBOPS', 1000 + {n})"},
                 {"name", "concat('Coordinate business operations ', {n})"},
                 {"nominalHours", "50"},
                 {"type", "'C'"},
                 {"fieldOfEducation", "'080301'"},
                 {"isVet", "1"},
                 {"reportAs", item(CHOICE(ModuleReportAs, self))}});

    const char* given = "case {n} % 5 when 0 then 'Ann' when 1 then 'Bo' when 2 then 'Chloe' when 3 then 'Dev' else "
                        "'Eli' end";
    filler.fill("Person", Students,
                {{"surname", "concat('Smith', substr('ABCDEFGHIJKLMNOPQRSTUVWXYZ', 1 + {n} % 26, 1))"},
                 {"givenName", given},
                 {"middleNames", "''"},
                 {"title", "'Ms'"},
                 {"dob", day("1980-01-01", "{n} % 9000")},
                 {"gender", item(CHOICE(Gender, female))},
                 {"residentialAddress1", "concat(1 + {n} % 200, ' Hay Street')"},
                 {"residentialAddress2", "''"},
                 {"residentialSuburb", "'PERTH'"},
                 {"residentialState", "5"},
                 {"residentialPostcode", "'6000'"},
                 {"residentialCountry", "'1101'"},
                 {"postalAddress1", "concat(1 + {n} % 200, ' Hay Street')"},
                 {"postalAddress2", "''"},
                 {"postalSuburb", "'PERTH'"},
                 {"postalState", "5"},
                 {"postalPostcode", "'6000'"},
                 {"postalCountry", "'1101'"},
                 {"email", "concat('student', {n}, '@example.com')"},
                 {"homePhone", "'(08) 9123 4567'"},
                 {"mobile", "'0412 345 678'"}});
    filler.fill("Student", Students, {{"person", n}, {"identifier", "concat('T', {n})"}});
    filler.fill("UniqueStudentIdentifier", Students, {{"student", n}, {"usi", usiOf()}});
    filler.fill("StudentAvetmiss", Students,
                {{"student", n},
                 {"highestSchoolLevel", "'12'"},
                 {"yearOfHighestSchoolLevel", "'2017'"},
                 {"indigenousStatus", "'4'"},
                 {"language", "'1201'"},
                 {"employmentStatus", "'01'"},
                 {"country", "'1101'"},
                 {"hasDisability", "'N'"},
                 {"hasPriorEducation", "'N'"},
                 {"atSchool", "'N'"},
                 {"proficiencyInEnglish", "''"},
                 {"surveyContactStatus", "'A'"},
                 {"industryOfEmployment", "'C'"},
                 {"occupation", "'1'"}});

    // Enrolment n: student 1 + (n - 1) % 20,000 (so 5,000 students have two), course
    // 1 + n % 50, one in seven commenced the year before, the completed ones ended in the second
    // half of the year; funding n its default funding.
    const std::string queensland = "{n} % " + std::to_string(QueenslandEvery) + " = 0";
    filler.fill("Enrolment", Enrolments,
                {{"student", "1 + ({n} - 1) % " + std::to_string(Students)},
                 {"course", "1 + {n} % " + std::to_string(Courses)},
                 {"reportTo", "case when " + queensland + " then 2 else 1 end"},
                 {"defaultDeliveryLocation", "1 + {n} % " + std::to_string(Locations)},
                 {"defaultFunding", n},
                 {"studyReason", "'01'"},
                 {"vetInSchools", "0"},
                 {"attendance", "'F'"},
                 {"trainingPlanDeveloped", "'Y'"},
                 {"tuitionFee", "({n} % 2000) * 100 + {n} % 100"},
                 {"status", enrolmentStatus()},
                 {"enrolmentDate",
                  "case when {n} % 7 = 0 then " + day("2023-06-01", "{n} % 150") + " else " +
                      day("2024-01-01", "{n} % 150") + " end"},
                 {"commencementDate",
                  "case when {n} % 7 = 0 then " + day("2023-06-01", "{n} % 150") + " else " +
                      day("2024-01-01", "{n} % 150") + " end"},
                 {"completionDate",
                  "case when {n} % 10 between 5 and 8 then null else " + day("2024-08-01", "{n} % 120") + " end"},
                 {"uuid", "concat('E', {n})"}});
    filler.fill("Funding", Enrolments,
                {{"enrolment", n},
                 {"type", "case when " + queensland + " then 2 else 1 end"},
                 {"apprenticeshipContract", "''"},
                 {"apprenticeshipStudent", "''"}});
    // Module enrolment m of enrolment 1 + (m - 1) / 8, the course's own eight modules: those of
    // completed enrolments assessed (one in twenty a credit transfer, one in twenty recognised, one
    // in thirteen not yet competent); of enrolments in training the first five assessed and the
    // rest in training; of cancelled ones withdrawn with their attended hours.
    const std::string training = "(" + enrolment + ") % 10 between 5 and 8";
    const std::string withdrawn = "(" + enrolment + ") % 10 = 9";
    const std::string inTraining = training + " and " + place + " >= 5";
    const std::string start = day("2024-01-01", "(" + enrolment + ") % 150 + " + place + " * 10");
    filler.fill(
        "ModuleEnrolment", Enrolments * ModulesEach,
        {{"enrolment", enrolment},
         {"module",
          "1 + ((" + enrolment + ") % " + std::to_string(Courses) + ") * " + std::to_string(ModulesEach) + " + " +
              place},
         {"moduleDate", start},
         {"funding", enrolment},
         {"deliveryLocation", "1 + (" + enrolment + ") % " + std::to_string(Locations)},
         {"deliveryMethod", "1"},
         {"deliveryMethodIsDefault", "0"},
         {"status",
          "case when " + inTraining + " then " + item(CHOICE(ModuleEnrolmentStatus, training)) + " when " + withdrawn +
              " then " + item(CHOICE(ModuleEnrolmentStatus, withdrawn)) + " else " +
              item(CHOICE(ModuleEnrolmentStatus, assessed)) + " end"},
         {"mark",
          "case when " + inTraining + " or " + withdrawn +
              " then null when {n} % 20 = 0 then 3 when {n} % 20 = 1 then 4 when {n} % 13 = 0 then 2 else 1 end"},
         {"actualStartDate", start},
         {"actualEndDate",
          "case when " + inTraining + " then null else " +
              bench::daysAfter(postgres, "2024-01-21", "(" + enrolment + ") % 150 + " + place + " * 10") + " end"},
         {"scheduledHours", "10 + {n} % 40"},
         {"attendedHours", "case when " + withdrawn + " then {n} % 40 else null end"},
         {"concessionType", "'N'"},
         {"uuid", "concat('M', {n})"}});

    // The events by ranges of their identity: an invoice of every enrolment, a payment of every
    // other one, and a certificate of every enrolment completed successfully.
    const int payments = Enrolments / 2;
    const int certificates = Enrolments / 10 * 4;
    const std::string firstPayment = std::to_string(Enrolments);
    const std::string firstCertificate = std::to_string(Enrolments + payments);
    // Certificate i (from 1) of enrolment 10 * ((i - 1) / 4) + 1 + (i - 1) % 4.
    const std::string certified =
        "10 * (({n} - " + firstCertificate + " - 1) {div} 4) + 1 + ({n} - " + firstCertificate + " - 1) % 4";
    filler.fill("Event", Enrolments + payments + certificates,
                {{"enrolment",
                  "case when {n} <= " + firstPayment + " then {n} when {n} <= " + firstCertificate +
                      " then 2 * ({n} - " + firstPayment + ") else " + certified + " end"},
                 {"type",
                  "case when {n} <= " + firstPayment + " then " + item(CHOICE(EventType, invoice)) +
                      " when {n} <= " + firstCertificate + " then " + item(CHOICE(EventType, receivePayment)) +
                      " else " + item(CHOICE(EventType, certificate)) + " end"},
                 {"date",
                  "case when {n} <= " + firstCertificate + " then " + day("2024-02-01", "{n} % 200") + " else " +
                      day("2024-08-01", "(" + certified + ") % 120") + " end"},
                 {"subject", "'Event'"}});
    filler.fill("Invoice", Enrolments,
                {{"event", n}, {"total", "100000 + {n} % 7 * 2500"}, {"reference", "concat('I', {n})"}});
    filler.fill("ReceivePayment", payments, {{"event", firstPayment + " + {n}"}, {"total", "100000"}});
    filler.fill("Certificate", certificates, {{"event", firstCertificate + " + {n}"}, {"number", "concat('C', {n})"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// The captions of a run with the seconds from the start at which each first showed.
class TimedCaptions : public com::ProgressDisplay {
public:
    void progressDidChange() override
    {
        ++tellings;
        com::ProgressChange change;
        while (takeChange(change)) {
            const std::string caption = change.caption.text();
            if (caption.empty() || caption == "#" || std::find(seen.begin(), seen.end(), caption) != seen.end())
                continue;
            seen.push_back(caption);
            shown.push_back(caption + " " + std::to_string(bench::seconds(start)));
        }
    }
    bench::Clock::time_point start = bench::Clock::now();
    std::vector<std::string> seen;
    std::vector<std::string> shown;
    long tellings = 0;
};

std::atomic<long> statementCount{0};
std::mutex keptLock;
std::vector<std::string> kept;
bool keeping = false;
void countStatement(const char* sql)
{
    ++statementCount;
    if (keeping) {
        std::lock_guard<std::mutex> hold(keptLock);
        kept.emplace_back(sql);
    }
}

struct Outcome {
    double seconds = 0;
    long statements = 0;
    long natBytes = 0;
    int activities = 0;
    long tellings = 0;
};

// One whole export: its seconds, after checking that it stored no error and wrote its files.
Outcome exportOnce(com::Process& process, platform::HeadlessWindowSystem* headless, odbc::Command* command)
{
    com::AutoreleaseScope scope;
    AvetmissExportDetail* detail = AvetmissExportDetail::createForYearAndReportTo(Year, 1);
    detail->system.setIdentity(9);
    detail->release.setIdentity(3);
    detail->include[0] = CHOICE(AvetmissSetupInclude, everything);
    detail->include[1] = CHOICE(AvetmissSetupInclude, everything);
    // The register of the shipped catalogue does not hold the generated codes.
    detail->kadastraError = false;
    com::Retained<exporttest::WithoutPage<AvetmissExportThread>> thread;
    thread.adopt(new exporttest::WithoutPage<AvetmissExportThread>());
    thread->setDetail(detail);
    com::Retained<TimedCaptions> display = com::autorelease(new TimedCaptions());
    thread->setProgress(display->rootProgress());
    // For a measure of what the progress shown costs: the steps still count, nothing is shown.
    if (platform::system::environmentValue("VANTO_NATIONAL_BENCH_UNSHOWN"))
        display->detach();
    statementCount = 0;
    Outcome outcome;
    const bench::Clock::time_point start = bench::Clock::now();
    thread->threadStart();
    while (!thread->finished) {
        bench::pump(process, headless);
        process.loop().wait(1);
    }
    outcome.seconds = bench::seconds(start);
    for (const std::string& step : display->shown)
        std::fprintf(stderr, "  %s\n", step.c_str());
    outcome.statements = statementCount;
    outcome.tellings = display->tellings;
    if (!thread->trace_.empty())
        throw e::Failure(com::String(thread->trace_.c_str()));
    if (detail->avetmiss() == nullptr)
        throw e::Failure("the export saved no history row");
    const std::string row = std::to_string(detail->avetmiss()->identity());
    const long errors = bench::countAnswer(
        command, "select count(*) from [AvetmissError] where coalesce([isWarning], 0) = 0 and [avetmiss] = " + row);
    if (errors != 0) {
        std::string shown;
        for (const AvetmissHeldError& held : thread->held())
            if (!held.isWarning && shown.size() < 2000)
                shown += std::string("\n  ") + held.natFile.text() + "/" + held.natField.text() + ": " +
                    held.message.text() + " (" + std::to_string(held.identity) + ")";
        throw e::Failure(com::String::formatted("the export stored %ld errors:%s", errors, shown.c_str()));
    }
    if (bench::countAnswer(command,
                           "select count(*) from [Avetmiss] where [isDraft] = 0 and [zipSize] > 0 and [_identity] = " +
                               row) != 1)
        throw e::Failure("the history row holds no zip");
    file::Path folder, zip;
    avetmissExportFolder(folder, zip);
    // The files a collection may write; those of every record kind the database holds must be there.
    for (const char* name : {"NAT00010", "NAT00010A", "NAT00020", "NAT00030", "NAT00030A", "NAT00060", "NAT00080",
                             "NAT00085", "NAT00090", "NAT00100", "NAT00120", "NAT00130"}) {
        std::ifstream file(folder.native() + "/" + name + ".txt", std::ios::binary | std::ios::ate);
        const bool needed = std::string(name) == "NAT00020" || std::string(name) == "NAT00060" ||
            std::string(name) == "NAT00080" || std::string(name) == "NAT00085" || std::string(name) == "NAT00120" ||
            std::string(name) == "NAT00130";
        if (!file && needed)
            throw e::Failure(com::String::formatted("the export wrote no %s.txt", name));
        if (file)
            outcome.natBytes += long(file.tellg());
    }
    if (!std::ifstream(zip.native()))
        throw e::Failure("the export wrote no zip");
    com::Contains<AvetmissCollection, AvetmissActivity>::Iterate walk(thread->collection());
    while (walk.next())
        ++outcome.activities;
    return outcome;
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name, const std::optional<std::string>& sqlFile)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_national_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        const bool postgres = server == testsupport::Server::PostgreSQL;
        odbc::Command* command = application->database()->queryCommand();
        const bench::Clock::time_point filling = bench::Clock::now();
        fill(command, postgres);
        const double filled = bench::seconds(filling);
        application->reportToBodies().clear();
        application->reportToBodies().add(1, 1);
        application->reportToBodies().add(2, 3);

        odbc::Command::setStatementHook(countStatement);
        const std::optional<std::string> rounds = platform::system::environmentValue("VANTO_NATIONAL_BENCH_ROUNDS");
        const int Rounds = rounds ? std::max(1, std::atoi(rounds->c_str())) : 3;
        std::vector<double> times;
        Outcome first;
        for (int round = 0; round < Rounds; ++round) {
            keeping = sqlFile.has_value() && round == 0;
            const Outcome outcome = exportOnce(process, headless, command);
            keeping = false;
            if (round == 0)
                first = outcome;
            times.push_back(outcome.seconds);
            std::fprintf(stderr, "%s run %d: %.3f s, %ld statements, %ld progress calls\n", name, round + 1,
                         outcome.seconds, outcome.statements, outcome.tellings);
        }
        odbc::Command::setStatementHook(nullptr);
        const double median = bench::median(times);
        std::printf("%-10s national export of %d students, %d enrolments, %d module enrolments (filled in %.1f s): "
                    "median of %d %.3f s, best %.3f s; %ld statements a run; %d activities, NAT files %.1f MB; "
                    "peak resident %.0f MB\n",
                    name, Students, Enrolments, Enrolments * ModulesEach, filled, Rounds, median,
                    *std::min_element(times.begin(), times.end()), first.statements, first.activities,
                    double(first.natBytes) / 1e6, peakMegabytes());
        std::printf("%s-national-export-seconds %.6f\n", name, median);  // tools/bench
        std::fflush(stdout);
        if (sqlFile) {
            std::ofstream out(*sqlFile + "." + name);
            out << "-- database " << database << "\n";
            for (const std::string& sql : kept)
                out << sql << "\n;;\n";
            kept.clear();
        }
        scope.pool()->drain();
        application.reset();
    }
    if (!sqlFile)
        testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    const std::optional<std::string> sqlFile = platform::system::environmentValue("VANTO_NATIONAL_BENCH_SQL");
    const std::optional<std::string> only = platform::system::environmentValue("VANTO_NATIONAL_BENCH_ONLY");
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server, const char* name) {
        if (!only || *only == name)
            runServer(process, &headless, server, name, sqlFile);
    });
}
