// Benchmark (not a test), on MariaDB and on PostgreSQL: the VETtrak import of a VETtrak database
// of 20,000 clients, 25,000 enrolments and 200,000 unit enrolments (400 qualifications of eight of
// 3,000 units, ten locations), which this program makes on the MariaDB server, into an empty
// database. Counted (elapsed, once): the whole run; printed with the rows written, the errors
// listed and the peak resident memory of the process so far. The data source "VETtrak" is defined
// in an ODBCINI file of this program's own. The servers are those tools/test-servers starts;
// tools/bench does all of it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Application/Application.h"
#include "BenchFiller.h"
#include "BenchMemory.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Import/ImportOptions.h"
#include "Import/ImportVettrakThread.h"
#include "ImportThreadSupport.h"
#include "VettrakTables.h"
#include "ViewServerSupport.h"
#include "odbc/odbcCommand.h"

namespace {

// VANTO_BENCH_DIVISOR makes the clients and enrolments that many times fewer, for the test build's
// run to the end.
int divisor()
{
    const char* given = std::getenv("VANTO_BENCH_DIVISOR");
    return given != nullptr && std::atoi(given) > 0 ? std::atoi(given) : 1;
}
const int Clients = 20000 / divisor();
const int Enrolments = 25000 / divisor();
const int UnitEnrolments = 200000 / divisor();
constexpr int Units = 3000;
constexpr int Qualifications = 400;
const int UnitsEach = UnitEnrolments / Enrolments;
constexpr int Locations = 10;

std::string sourceRows()
{
    const auto n = [](int count) { return " FROM seq_1_to_" + std::to_string(count) + ";"; };
    return std::string(vettraktables::Tables) +
        "INSERT INTO LOCATION SELECT seq, concat('L', seq), concat('Campus ', seq)" + n(Locations) +
        "INSERT INTO ADDRESS SELECT seq, 'Sydney', '2000', 1" + n(Locations) +
        "INSERT INTO OUTCOME VALUES (1, '20'); INSERT INTO RESULTTYPE VALUES (1, 'Competent', 'C', NULL, 1, 1, 1);"
        "INSERT INTO QUUNTYPE VALUES (1, 'Core', 1);"
        "INSERT INTO UNIT SELECT seq, 0, concat('BSBU', 10000 + seq), concat('Unit ', seq), 0, 0, 1" +
        n(Units) + "INSERT INTO UNITSTAT SELECT seq, 1, 20" + n(Units) +
        "INSERT INTO QUALIFICATION SELECT seq, 0, concat('BSB', 10000 + seq), concat('Qualification ', seq), 0, 1, 1, "
        "1, 1" +
        n(Qualifications) + "INSERT INTO QUALSTAT SELECT seq, 1, 400" + n(Qualifications) +
        "INSERT INTO QUALQUTY SELECT seq, 1" + n(Qualifications) + "INSERT INTO QUALUNIT SELECT (seq - 1) DIV " +
        std::to_string(UnitsEach) + " + 1, 1, (seq - 1) MOD " + std::to_string(Units) + " + 1" +
        n(Qualifications * UnitsEach) +
        "INSERT INTO CLIENT (CLIE_ID, CLIE_CODE, CLIE_GENDER, CLIE_DOB, CLIE_SURNAME, CLIE_GIVEN, CLIE_RSTAT_ID, "
        "CLIE_PSTAT_ID, CLIE_DISABILITY, CLIE_USI) SELECT seq, concat('C', 100000 + seq), 1 + seq MOD 2, "
        "'1990-05-01', concat('Surname', seq), 'Jo', 1, 1, 2, NULL" +
        n(Clients) + "INSERT INTO ENROLMENT SELECT seq, (seq - 1) MOD " + std::to_string(Clients) +
        " + 1, (seq - 1) MOD " + std::to_string(Qualifications) + " + 1, 3, (seq - 1) MOD " +
        // A client's second enrolment in a qualification starts a month after the first.
        std::to_string(Locations) + " + 1, DATE_ADD('2024-02-01', INTERVAL (seq - 1) DIV " + std::to_string(Clients) +
        " MONTH), '2024-11-30', 'I', 1, NULL, NULL, NULL, '0', 1" + n(Enrolments) +
        // Unit enrolment n of enrolment e takes the n-th unit of e's qualification.
        "INSERT INTO ENROUNIT SELECT seq, (seq - 1) DIV " + std::to_string(UnitsEach) + " + 1, (((seq - 1) DIV " +
        std::to_string(UnitsEach) + ") MOD " + std::to_string(Qualifications) + " * " + std::to_string(UnitsEach) +
        " + (seq - 1) MOD " + std::to_string(UnitsEach) + ") MOD " + std::to_string(Units) + " + 1, (seq - 1) DIV " +
        std::to_string(UnitsEach) + " MOD " + std::to_string(Locations) +
        " + 1, DATE_ADD('2024-02-01', INTERVAL (seq - 1) DIV " + std::to_string(UnitsEach * Clients) +
        " MONTH), '2024-06-30', NULL, 'I', 1, 20, NULL, NULL, NULL, 1, NULL" + n(UnitEnrolments) +
        // The keys a VETtrak database has on the columns the nested reads select by.
        "CREATE INDEX ENROUNIT_ENRO ON ENROUNIT (ENRO_ID); CREATE INDEX ENROPRIC_ENUN ON ENROPRIC (ENUN_ID);"
        "CREATE INDEX CLIEDISA_CLIE ON CLIEDISA (CLIE_ID); CREATE INDEX CLIEPRED_CLIE ON CLIEPRED (CLIE_ID);"
        "CREATE INDEX QUALQUTY_QUAL ON QUALQUTY (QUAL_ID); CREATE INDEX QUALUNIT_QUAL ON QUALUNIT (QUAL_ID, QUTY_ID);"
        "CREATE INDEX UNITSTAT_UNIT ON UNITSTAT (UNIT_ID); CREATE INDEX QUALSTAT_QUAL ON QUALSTAT (QUAL_ID);"
        "CREATE INDEX ENROLMENT_LOCA ON ENROLMENT (LOCA_ID); CREATE INDEX ENROUNIT_RETY ON ENROUNIT (RETY_ID);";
}

void runServer(testsupport::Server server, const char* name)
{
    bench::onNewDatabase(server, "vanto_vettrak_bench", [&](viewtest::ViewApplication& application) {
        odbc::Command* query = application.database()->queryCommand();
        {
            const bool postgres = server == testsupport::Server::PostgreSQL;
            bench::Filler filler(query, postgres);
            filler.fill("Brand", 1, {{"name", "'Main'"}});
            query->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
            query->reset();
        }
        Application::singleton()->brands().add(1, com::String("Main"), false);
        com::Retained<adt::List<e::Trace>> errors;
        errors.adopt(new adt::List<e::Trace>());
        const bench::Clock::time_point start = bench::Clock::now();
        {
            com::AutoreleaseScope scope;
            com::Retained<ImportVettrakThread> thread =
                ImportVettrakThread::create(nullptr, nullptr, ImportOptions::create(), errors);
            thread->run(nullptr);
        }
        const double took = bench::seconds(start);
        const long students = bench::rowCount(query, "Student");
        const long enrolments = bench::rowCount(query, "Enrolment");
        const long modules = bench::rowCount(query, "ModuleEnrolment");
        // A warning says what was imported and how; it fails nothing.
        const std::vector<std::vector<std::string>> listed = importtest::failureLines(errors);
        if (!listed.empty() || students != Clients || enrolments != Enrolments || modules != UnitEnrolments) {
            for (std::size_t i = 0; i < listed.size() && i < 3; ++i)
                for (const std::string& line : listed[i])
                    std::fprintf(stderr, "%s\n", line.c_str());
            throw e::Failure(com::String::formatted("the import listed %d errors and wrote %ld students, %ld "
                                                    "enrolments and %ld module enrolments",
                                                    int(listed.size()), students, enrolments, modules));
        }
        std::printf("%-10s VETtrak import of %d clients, %d enrolments and %d unit enrolments: %.3f s; peak %.0f MiB "
                    "so far\n",
                    name, Clients, Enrolments, UnitEnrolments, took, bench::peakMegabytes());
        std::printf("%s-vettrak-import-seconds %.6f\n", name, took);  // tools/bench
        std::printf("%s-vettrak-import-peak-mib %.1f\n", name, bench::peakMegabytes());  // tools/bench
    });
}

}  // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The data source "VETtrak" of this run, defined before anything asks unixODBC for one.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vettrak-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string source = testsupport::uniqueDatabaseName("vettrak_bench_source");
    testsupport::createDatabase(testsupport::Server::MariaDB, source);
    testsupport::runSql(testsupport::Server::MariaDB, source, sourceRows());
    std::ofstream(folder / "odbc.ini") << "[VETtrak]\nDriver=MariaDB Unicode\nSocket="
                                       << testsupport::serverAddress(testsupport::Server::MariaDB)
                                       << "\nUser=root\nDatabase=" << source << "\nCHARSET=latin1\n";
    ::setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
    const int status =
        bench::onBothServersHeadless([&](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server,
                                         const char* name) { runServer(server, name); });
    testsupport::dropDatabase(testsupport::Server::MariaDB, source);
    std::filesystem::remove_all(folder);
    return status;
}
