// Benchmark (not a test), on MariaDB and on PostgreSQL: the upgrade of a version-100 database by the
// creation job with the application's hooks. The database is made with the present schema, given
// the old columns that the upgrade reads (the fixtures of the upgrade's tests) and filled by the
// server: 20,000 students, 25,000 enrolments and 200,000 module enrolments with old delivery modes
// and no UUIDs, 5,000 tuition fee events with 40,000 module events, and 60,000 events naming an
// archive box. Counted once: the whole job (elapsed), the time from each caption it shows to the
// next (those of a hundredth of a second or more), the statements it ran and the peak resident
// memory. The servers are those tools/test-servers starts (export the two lines it prints);
// tools/bench does all of it.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchFiller.h"
#include "BenchMemory.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "ProcessTestSupport.h"
#include "UpgradeFixtures.h"
#include "ViewServerSupport.h"
#include "creation/CreateDatabaseJob.h"
#include "definition/schemaHandles.h"

namespace {

constexpr int Students = 20000;
constexpr int Enrolments = 25000;
constexpr int ModuleEnrolments = 200000;
constexpr int TuitionFeeEvents = 5000;
constexpr int TuitionFeeModules = 40000;
constexpr int BoxEvents = 60000;
constexpr int Boxes = 200;
constexpr int TuitionFeeType = 1000;

// The statements of an upgrade test's fixture script, for the product.
void runScript(odbc::Command* command, bool postgres, const char* file)
{
    bool found = false;
    for (const std::string& line : apptest::fixtureStatements(file, postgres, found)) {
        bool nothingChanged = false;
        command->executeDirect(com::String(line.c_str()), nothingChanged);
        command->reset();
    }
    if (!found)
        throw e::Failure(com::String::formatted("no fixture %s", file));
}

void run(odbc::Command* command, const std::string& sql)
{
    command->execute(sql.c_str());
    command->reset();
}

void fill(odbc::Command* command, bool postgres)
{
    for (const char* script : {"upgrade-tuition-100.sql", "upgrade-fillins-100.sql", "upgrade-data-100.sql"})
        runScript(command, postgres, script);
    // An old database had no UUIDs.
    for (const char* table : {"Enrolment", "ModuleEnrolment"})
        run(command,
            postgres ? std::string("alter table [") + table + "] alter column [uuid] drop not null"
                     : std::string("alter table [") + table + "] modify [uuid] varchar(50) null");
    run(command,
        "insert into [EventType] ([_identity], [_ordinal], [abbreviation], [abbreviationIsCustom], [name], "
        "[title], [titleIsCustom]) values (" +
            std::to_string(TuitionFeeType) + ", 1, 'Tuition Fee', 0, 'tuitionFee', 'Tuition Fee', 0)");
    bench::Filler filler(command, postgres);
    const std::string students = std::to_string(Students), enrolments = std::to_string(Enrolments);
    const std::string tuition = std::to_string(TuitionFeeEvents);
    filler.fill("Person", Students, {{"surname", "concat('Surname', {n})"}, {"givenName", "'Jane'"}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "concat('S', 100000 + {n})"}});
    filler.fill("StudentAvetmiss", Students, {{"student", "{n}"}});
    // One row of each table that the rows below refer to with their required references.
    for (const char* table : {"TrainingOrganisation", "Brand", "DeliveryLocation", "DeliveryMethod", "ReportTo",
                              "CourseFolder", "FundingType", "Funding"})
        filler.fill(table, 1, {});
    filler.fill("Course", 1, {{"identifier", "'BSB'"}, {"name", "'Business'"}});
    filler.fill("Module", 1, {{"identifier", "'BSB1'"}, {"name", "'Module'"}});
    filler.fill("ArchiveBox", Boxes, {{"number", "concat('B', {n})"}});
    filler.fill("Enrolment", Enrolments,
                {{"student", "1 + ({n} - 1) % " + students},
                 {"course", "1"},
                 {"enrolmentDate", bench::daysAfter(postgres, "2010-01-01", "{n}")},
                 {"uuid", "NULL"},
                 {"attendance", "''"},
                 {"defaultDeliveryMode", "'10'"},
                 {"fullTimeAttendance", "'Y'"}});
    filler.fill("ModuleEnrolment", ModuleEnrolments,
                {{"enrolment", "1 + ({n} - 1) % " + enrolments},
                 {"module", "1"},
                 {"moduleDate", bench::daysAfter(postgres, "2014-01-01", "(({n} - 1) {div} " + enrolments + ")")},
                 {"uuid", "NULL"},
                 {"deliveryMode", "'10'"}});
    // The tuition fee events first, then the events that name an archive box.
    filler.fill(
        "Event", TuitionFeeEvents + BoxEvents,
        {{"enrolment", "1 + ({n} - 1) % " + enrolments},
         {"type",
          "case when {n} <= " + tuition + " then " + std::to_string(TuitionFeeType) + " else " +
              bench::item(CHOICE(EventType, archiveBox)) + " end"},
         {"archiveBox", "case when {n} <= " + tuition + " then NULL else 1 + {n} % " + std::to_string(Boxes) + " end"},
         {"tuitionFeeRate", "case when {n} <= " + tuition + " then 1500 else NULL end"},
         {"subject", "case when {n} <= " + tuition + " then 'Tuition Fee for May' else 'Box' end"},
         {"date", bench::daysAfter(postgres, "2014-01-01", "({n} % 3000)")}});
    filler.fill("ModuleEvent", TuitionFeeModules,
                {{"event", "1 + ({n} - 1) % " + tuition}, {"moduleEnrolment", "{n}"}, {"attendedHours", "2"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

void upgrade(com::Process& process, testsupport::Server server, const char* name, const std::string& database)
{
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        const bool postgres = server == testsupport::Server::PostgreSQL;
        fill(application->database()->queryCommand(), postgres);

        std::vector<std::string> log;
        std::vector<std::pair<std::string, double>> began;
        const bench::Clock::time_point start = bench::Clock::now();
        processtest::Worker* worker = com::autorelease(new processtest::Worker([&](com::Progress* progress) {
            com::AutoreleaseScope inner;
            framework::CreateDatabaseJob job(application->framework(), application.get());
            job.setStatementLog(&log);
            job.run(application->database()->alterCommand(), progress, com::String());
        }));
        querytest::StepDisplay* display = com::autorelease(new querytest::StepDisplay());
        // A step's caption without its count of items, as each new one shows.
        display->onCaption = [&](const std::string& caption) {
            const std::string step = caption.substr(0, caption.find(" [# "));
            if (began.empty() || began.back().first != step)
                began.emplace_back(step, bench::seconds(start));
        };
        worker->setProgress(display->rootProgress());
        worker->threadStart();
        processtest::pumpUntil(
            process, [&] { return worker->finished.load(); }, 3600000);
        const double took = bench::seconds(start);
        if (!worker->trace_.empty())
            throw e::Failure(com::String(worker->trace_.c_str()));
        std::printf("%-10s upgrade from version 100 of %d students, %d enrolments, %d module enrolments: %.3f s, "
                    "%zu statements, peak %.0f MiB\n",
                    name, Students, Enrolments, ModuleEnrolments, took, log.size(), bench::peakMegabytes());
        // The steps of a hundredth of a second or more; the rest are the job's checks of what is there.
        for (std::size_t each = 0; each < began.size(); ++each) {
            const double spent = (each + 1 < began.size() ? began[each + 1].second : took) - began[each].second;
            if (spent >= 0.01)
                std::printf("%-10s   %-40s %8.3f s\n", name, began[each].first.c_str(), spent);
        }
        std::printf("%s-upgrade-seconds %.6f\n", name, took);  // tools/bench
        std::printf("%s-upgrade-peak-mib %.1f\n", name, bench::peakMegabytes());  // tools/bench
        // The first server's figures stay when the second's run is cut short.
        std::fflush(stdout);
        scope.pool()->drain();
        application.reset();
    }
}

// The run on a new database of the server, which goes afterwards whatever the run's outcome: a
// whole filled database is too big to leave behind.
void runServer(com::Process& process, testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_upgrade_bench");
    testsupport::createDatabase(server, database);
    try {
        upgrade(process, server, name, database);
    } catch (...) {
        testsupport::dropDatabase(server, database);
        throw;
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([](com::Process& process, platform::HeadlessWindowSystem&,
                                           testsupport::Server server,
                                           const char* name) { runServer(process, server, name); });
}
