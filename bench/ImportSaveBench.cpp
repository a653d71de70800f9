// Benchmark (not a test), on MariaDB and on PostgreSQL: 2,000 staged enrolments of eight module
// enrolments each saved through the importer's save on one write command, as an import step
// saves them: each module enrolment assessed with a mark, the first four starting on one date and
// the others a month later, the trainers alternating, and half of the enrolments carrying hourly
// tuition (so an invoice besides the training plan, training and assessment events). Counted
// (elapsed, once): the 2,000 saves; printed with the statements they sent and the rows written.
// The servers are those tools/test-servers starts; tools/bench does all of it.
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportOptions.h"
#include "StagedEnrolmentSupport.h"
#include "ViewServerSupport.h"
#include "odbc/odbcCommand.h"

namespace {

constexpr int Enrolments = 2000;
// Staging splits these into two equal halves by start date, and the module table is filled with
// exactly this many rows.
constexpr int ModulesEach = 8;
constexpr int Trainers = 2;

// Counts only while the hook is set, which is for the span of the timed saves.
std::atomic<long> statementCount{0};
void countStatement(const char*) { ++statementCount; }

// Makes the rows that the staged enrolments name by identity: the course, folder, funding, mark
// and the rest are each row 1 of their table. No enrolments are made here, so the counts after the
// run are the work of the saves alone.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    // Persons 1 to 2,000 are the students, and the two after them the trainers.
    filler.fill("Person", Enrolments + Trainers, {{"surname", "concat('Surname', {n})"}, {"givenName", "'Jane'"}});
    filler.fill("Student", Enrolments, {{"person", "{n}"}, {"identifier", "concat('S', 10000 + {n})"}});
    // Trainer 1 is person 2,001 and trainer 2 is person 2,002, so no trainer is also a student.
    filler.fill("Trainer", Trainers, {{"person", std::to_string(Enrolments) + " + {n}"}});
    filler.fill("Course", 1, {{"identifier", "'BSB40120'"}, {"name", "'Certificate IV in Business'"}});
    filler.fill("CourseFolder", 1, {{"course", "1"}, {"name", "'Core'"}, {"sequence", "1"}});
    // Gives BSBOPS401 to BSBOPS408 for identities 1 to 8; the staging builds the same pairs and
    // has to stay in step.
    filler.fill("Module", ModulesEach,
                {{"identifier", "concat('BSBOPS', 400 + {n})"}, {"name", "concat('Unit ', {n})"}});
    filler.fill("TrainingOrganisation", 1, {{"identifier", "'90001'"}, {"name", "'Acme Training'"}, {"state", "1"}});
    filler.fill("ReportTo", 1, {{"identifier", "'0001'"}, {"state", "1"}, {"trainingOrganisation", "1"}});
    filler.fill("DeliveryLocation", 1,
                {{"identifier", "'L1'"}, {"name", "'Campus'"}, {"state", "1"}, {"postcode", "'2000'"}});
    filler.fill("DeliveryMethod", 1, {{"name", "'Classroom'"}, {"key", "'K'"}, {"avetmiss7", "'10'"}});
    filler.fill("FundingType", 1, {{"reportTo", "1"}, {"name", "'Government funded'"}, {"code", "'11'"}});
    filler.fill("Brand", 1, {{"name", "'Main'"}});
    filler.fill("Mark", 1, {{"name", "'Competent'"}, {"isSuccess", "1"}});
    // Foreign keys are enforced again before the saves, so their checks are part of the time
    // measured.
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// Enrolment n of student n, staged as an import fills it.
void stage(stagedenrolment::StagedEnrolment& enrolment, int n)
{
    // One staged enrolment object serves all 2,000 saves, so this comes before any field is set.
    // Modules left over from the enrolment before would show in the row count checked after the
    // run.
    enrolment.prepareUsage();
    enrolment.brandIdentity = 1;
    ImportCourse* course = ImportCourse::create(1, com::String("511"));
    course->defaultFolder = 1;
    enrolment.setCourse(course);
    // Autoreleased into the scope of the loop that calls this, so it lasts until the save of this
    // enrolment is over.
    ImportStudent* student = com::autorelease(new ImportStudent());
    student->identity = static_cast<unsigned>(n);
    enrolment.setStudent(student);
    ImportReportTo* to = com::autorelease(new ImportReportTo());
    to->identity = 1;
    to->avetmissState.setValue(1);
    enrolment.reportTo = to;
    for (int row = 0; row < ModulesEach; ++row) {
        // Rows 0 to 3 start in March and rows 4 to 7 in April.
        const bool later = row >= ModulesEach / 2;
        ImportModuleEnrolment& module =
            enrolment.addModule(4, later ? "2024-04-01" : "2024-03-01", later ? "2024-06-30" : "2024-05-31");
        ImportModule* unit = com::autorelease(new ImportModule());
        unit->identity = static_cast<unsigned>(row + 1);
        // Row 0 is BSBOPS401 with identity 1, and row 7 is BSBOPS408 with identity 8, as in the
        // module table.
        unit->code = com::String::formatted("BSBOPS%d", 401 + row);
        module.setModule(unit);
        module.deliveryLocationIdentity = 1;
        module.deliveryMethodIdentity = 1;
        module.fundingTypeIdentity = 1;
        module.concessionType.set("");
        module.scheduledHours.set(20);
        // Even rows get trainer 1 and odd rows trainer 2, so each start date has two modules with
        // each trainer.
        module.trainerIdentity = static_cast<uint32_t>(1 + row % Trainers);
        module.markIdentity = 1;
        module.isPassed = true;
        // Even-numbered enrolments, 1,000 of the 2,000, carry the tuition, so the two kinds
        // alternate through the run.
        if (n % 2 == 0) {
            module.hasHourlyTuition = true;
            module.tuitionFee.set(1500);
        }
    }
}

// Fills a new database, times the saves, checks what they wrote, and then takes everything down in
// a fixed order: the staged enrolment, the autoreleased objects, the application and last the
// database.
void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_import_save_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        ImportOptions* options = ImportOptions::create();
        options->monthsWithoutActivity = 0;
        odbc::Command* writer = application->database()->alterCommand();
        // Made once and before the clock starts, so its construction is not in the time.
        auto enrolment = std::make_unique<stagedenrolment::StagedEnrolment>(options);
        // Set only after the fill, so the statements that made the tables and rows are not
        // counted.
        odbc::Command::setStatementHook(countStatement);
        statementCount = 0;
        const bench::Clock::time_point start = bench::Clock::now();
        for (int n = 1; n <= Enrolments; ++n) {
            // Frees what each enrolment staged and saved before the next begins, so memory does
            // not grow over the 2,000 rounds.
            com::AutoreleaseScope each;
            // Staging runs inside the timed span, so the figure is for staging and saving
            // together.
            stage(*enrolment, n);
            enrolment->save(writer);
        }
        const double took = bench::seconds(start);
        // Copied, and the hook then removed, before the row counts below send statements of their
        // own.
        const long statements = statementCount;
        odbc::Command::setStatementHook(nullptr);
        enrolment.reset();
        odbc::Command* query = application->database()->queryCommand();
        const long enrolments = bench::rowCount(query, "Enrolment");
        const long modules = bench::rowCount(query, "ModuleEnrolment");
        const long events = bench::rowCount(query, "Event");
        const long items = bench::rowCount(query, "ModuleEvent");
        // Expects 2,000 enrolments and 16,000 module enrolments. A save that skipped or repeated
        // rows would make the time meaningless, so the run fails before any figure is printed.
        if (enrolments != Enrolments || modules != Enrolments * ModulesEach)
            throw e::Failure(com::String::formatted("the saves wrote %ld enrolments and %ld module enrolments",
                                                    enrolments, modules));
        std::printf("%-10s import save of %d enrolments of %d module enrolments: %.3f s; %ld statements "
                    "(%.1f an enrolment); %ld events with %ld module items\n",
                    name, Enrolments, ModulesEach, took, statements, double(statements) / Enrolments, events, items);
        std::printf("%s-import-save-seconds %.6f\n", name, took);  // tools/bench
        // The application is declared after the scope and would be destroyed before it. Draining
        // by hand releases the autoreleased objects while the application still exists, and only
        // then is it reset.
        scope.pool()->drain();
        application.reset();
    }
    // Runs once the application and its connections are gone, since PostgreSQL will not drop a
    // database that is in use.
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    // Has to come before the first output on the stream; each server's lines then show as they are
    // printed, even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return bench::onBothServersHeadless([](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server,
                                           const char* name) { runServer(server, name); });
}
