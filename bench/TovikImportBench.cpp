// Benchmark (not a test), on MariaDB and on PostgreSQL: the Tovik import of a file of 20,000
// trainees, 25,000 course enrolments of ten courses and 200,000 module enrolments (eight a course
// enrolment, assessed competent) into an empty database, from the thread's start to its end. The
// file stands as a MariaDB database of the Tovik tables (the one the import reads a file into
// when no Access driver is there), made by the generator below with the server's sequences.
// Counted (elapsed, once): the thread's run; printed with the rows it wrote. The servers are those
// tools/test-servers starts; tools/bench does all of it and reads the peak memory.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Import/ImportBaseThread.h"
#include "Import/ImportOptions.h"
#include "Import/ImportTovikThread.h"
#include "ImportThreadSupport.h"
#include "TestDatabase.h"
#include "TovikFixture.h"
#include "ViewServerSupport.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"

namespace {

// VANTO_BENCH_DIVISOR makes the file that many times smaller, for a look at a debug build.
int divisor()
{
    const char* given = std::getenv("VANTO_BENCH_DIVISOR");
    return given != nullptr && std::atoi(given) > 0 ? std::atoi(given) : 1;
}
const int Trainees = 20000 / divisor();
const int CourseEnrolments = 25000 / divisor();
constexpr int ModulesEach = 8;
constexpr int Courses = 10;

// The Tovik file: a provider of New South Wales, a location, a mark, ten courses of eight modules;
// trainee t's first course enrolment for every trainee and a second for the first 5,000, each with
// its eight modules, all in the sequences' order.
std::string generator()
{
    const std::string trainees = std::to_string(Trainees);
    const std::string modules = std::to_string(CourseEnrolments * ModulesEach);
    const std::string each = std::to_string(ModulesEach);
    const std::string courses = std::to_string(Courses);
    // Course enrolment e: trainee ((e - 1) mod 20000) + 1, attempt ((e - 1) div 20000) + 1, course
    // (e mod 10) + 1; a second attempt starts a year after the first.
    return "UPDATE `Option` SET value = 'NSW' WHERE name = 'Report.To';"
           "INSERT INTO `Location` VALUES (1, 'L1', 'Main Campus', 1, 'SYDNEY', '2000', '01');"
           "INSERT INTO `Mark` VALUES (1, 'Competent', 'C', '20');"
           "INSERT INTO `Course` SELECT seq, 1, CONCAT('C', seq), CONCAT('Course ', seq), 1, '0803', '11', '514', "
           "'GEN19', 400 FROM seq_1_to_" +
        courses +
        ";"
        "INSERT INTO `Module` SELECT seq, 1, CONCAT('UNIT', 1000 + seq), CONCAT('Unit ', seq), 1, 1, '0803', 20 "
        "FROM seq_1_to_" +
        std::to_string(Courses * ModulesEach) +
        ";"
        "INSERT INTO `Attach` SELECT ((seq - 1) DIV " +
        each + ") + 1, NULL, seq FROM seq_1_to_" + std::to_string(Courses * ModulesEach) +
        ";"
        "INSERT INTO `Trainee` (iTrainee, isActive, ident, gender, dob, surname, firstname, street, suburb, "
        "postCode, state, email, highSchool, yearSchool, indigenous, language, country, employment, disability, "
        "priorEd, usi) SELECT seq, 1, CONCAT('T', 100000 + seq), IF(seq MOD 2 = 0, 'F', 'M'), "
        "DATE_ADD('1980-01-01', INTERVAL seq MOD 9000 DAY), CONCAT('SURNAME', seq), 'JANE MARIE', "
        "CONCAT(seq, ' HIGH ST'), 'SYDNEY', '2000', '01', CONCAT('T', seq, '@EXAMPLE.COM'), '12', '1998', '4', "
        "'1201', '1101', '01', IF(seq MOD 10 = 0, '11,12', NULL), IF(seq MOD 7 = 0, '410', NULL), "
        "CONCAT('USI', LPAD(seq, 7, '0')) FROM seq_1_to_" +
        trainees +
        ";"
        "INSERT INTO `SelCourse` (iSelCourse, iTrainee, attempt, iCourse, isFinished, studyReason, vetInSchools, "
        "eligibility, vetFeeHelp) SELECT seq, ((seq - 1) MOD " +
        trainees + ") + 1, ((seq - 1) DIV " + trainees + ") + 1, (seq MOD " + courses +
        ") + 1, 0, '11', 0, 'N', 'N' FROM seq_1_to_" + std::to_string(CourseEnrolments) +
        ";"
        "INSERT INTO `SelModule` (iSelModule, iTrainee, attempt, iCourse, iModule, delivery, fundingSource, "
        "iLocation, startDate, endDate, iMark, isParticipated) SELECT seq, (((seq - 1) DIV " +
        each + ") MOD " + trainees + ") + 1, (((seq - 1) DIV " + each + ") DIV " + trainees +
        ") + 1, ((((seq - 1) DIV " + each + ") + 1) MOD " + courses + ") + 1, (((((seq - 1) DIV " + each +
        ") + 1) MOD " + courses + ") * " + each + ") + ((seq - 1) MOD " + each +
        ") + 1, '10', '20', 1, DATE_ADD(DATE_ADD('2024-02-01', INTERVAL (seq - 1) MOD " + each +
        " WEEK), INTERVAL ((seq - 1) DIV " + each + ") DIV " + trainees +
        " YEAR), DATE_ADD(DATE_ADD('2024-03-01', INTERVAL (seq - 1) MOD " + each + " WEEK), INTERVAL ((seq - 1) DIV " +
        each + ") DIV " + trainees + " YEAR), 1, 1 FROM seq_1_to_" + modules +
        ";"
        // The keys a Tovik file's enrolments are indexed on.
        "CREATE INDEX SelModule_enrolment ON `SelModule` (iTrainee, attempt, iCourse);"
        "CREATE INDEX SelModule_course ON `SelModule` (iCourse);"
        "CREATE INDEX SelCourse_enrolment ON `SelCourse` (iTrainee, attempt, iCourse);"
        "INSERT INTO `GeneralHistory` SELECT seq, seq, '2024-05-01', 'Phone call', 'Called about the fees' "
        "FROM seq_1_to_" +
        std::to_string(Trainees / 10) + ";";
}

// The rows of each table, read in one statement.
std::vector<long> rowsOf(odbc::Command* command, const std::vector<const char*>& tables)
{
    std::string sql = "select ";
    for (const char* table : tables)
        sql += std::string(sql.size() > 7 ? ", " : "") + "(select count(*) from [" + table + "])";
    command->execute(com::String(sql.c_str()));
    std::vector<odbc::Integer> counts(tables.size());
    for (std::size_t i = 0; i < counts.size(); ++i)
        command->bindInteger(static_cast<std::uint16_t>(i + 1), counts[i]);
    if (!command->fetch())
        throw e::Failure("The target answered no counts");
    command->reset();
    std::vector<long> found;
    for (const odbc::Integer& count : counts)
        found.push_back(count.value());
    return found;
}

void runServer(testsupport::Server server, const char* name)
{
    const std::string source = testsupport::uniqueDatabaseName("vanto_tovik_source_bench");
    testsupport::createDatabase(testsupport::Server::MariaDB, source);
    testsupport::runSql(testsupport::Server::MariaDB, source, std::string(tovikfixture::TovikTables) + generator());
    const std::string file = "/bench/Tovik.mdb";
    ImportBaseThread::Database::installOpener([&](com::Critical* critical, const file::Path&) {
        const std::string text = testsupport::connectionString(testsupport::Server::MariaDB, source);
        return odbc::Database::open(critical, com::String(text.c_str()), com::String("Tovik"));
    });
    bench::onNewDatabase(server, "vanto_tovik_import_bench", [&](viewtest::ViewApplication& application) {
        odbc::Command* query = application.database()->queryCommand();
        query->execute("insert into [Brand] ([_ordinal], [_created], [_modified], [name]) values "
                       "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'Main')");
        query->reset();
        Application::singleton()->brands().clear();
        Application::singleton()->brands().add(static_cast<int32_t>(rowsOf(query, {"Brand"})[0]), com::String("Main"),
                                               false);
        com::AutoreleaseScope scope;
        com::Retained<adt::List<e::Trace>> errors;
        errors.adopt(new adt::List<e::Trace>());
        com::Retained<ImportTovikThread> thread =
            ImportTovikThread::create(nullptr, nullptr, ImportOptions::create(), errors, {com::String(file.c_str())});
        const bench::Clock::time_point start = bench::Clock::now();
        thread->run(nullptr);
        const double took = bench::seconds(start);
        thread.clear();
        const std::vector<long> written = rowsOf(query, {"Student", "Enrolment", "ModuleEnrolment", "Event"});
        const long students = written[0], enrolments = written[1], modules = written[2], events = written[3];
        for (const std::vector<std::string>& entry : importtest::errorLines(errors)) {
            std::string lines;
            for (const std::string& line : entry)
                lines += line + "\n";
            std::fprintf(stderr, "%s", lines.c_str());
        }
        // A warning says what was imported and how; it fails nothing.
        const int failures = int(importtest::failureLines(errors).size());
        if (failures > 0 || students != Trainees || enrolments != CourseEnrolments ||
            modules != CourseEnrolments * ModulesEach)
            throw e::Failure(com::String::formatted(
                "the import listed %d errors and wrote %ld students, %ld enrolments and %ld module enrolments",
                failures, students, enrolments, modules));
        std::printf("%-10s Tovik import of %d trainees, %d course enrolments and %d module enrolments: %.3f s; "
                    "%ld events\n",
                    name, Trainees, CourseEnrolments, CourseEnrolments * ModulesEach, took, events);
        std::printf("%s-tovik-import-seconds %.6f\n", name, took);  // tools/bench
        Application::singleton()->brands().clear();
    });
    ImportBaseThread::Database::installOpener({});
    testsupport::dropDatabase(testsupport::Server::MariaDB, source);
}

}  // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return bench::onBothServersHeadless([](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server,
                                           const char* name) { runServer(server, name); });
}
