// Benchmark (not a test), on MariaDB and on PostgreSQL: the home page's data audits, every check its
// policy can ask for (participation statements, student loans and unpaid invoices switched on),
// added by the home page into one writer and run as the page runs them: one request of every
// check's counts, read back and written into a document. The database has the whole schema as the
// application prepares one and 20,000 enrolments made by the server, with their module enrolments,
// events, awards, invoices, payments, funding rows and pre-enrolments, spread so that every check
// finds something. Prints the median and the best of seven runs. The servers are those
// tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
//
// With VANTO_AUDIT_BENCH_SQL naming a file, the batch's text is written there and the databases
// are kept, so that their plans can be read by hand; with VANTO_AUDIT_BENCH_TRY naming one, its
// statements (an index to try, say) run over the filled database before the batch does.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "Audit/Audit.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Home/HomePage.h"
#include "ViewServerSupport.h"
#include "entries/SectWriter.h"
#include "toolkit/qvSect.h"

namespace {

constexpr int Rounds = 7;
constexpr int Enrolments = 20000;
constexpr int Courses = 20;
constexpr int ModulesEach = 8;
constexpr int Invoices = 6000;
constexpr int Payments = 3000;
constexpr int Awards = 14000;
constexpr int OtherEvents = 77000;
constexpr int UnenrolledStudents = 500;
constexpr int UnusedPersons = 1000;
constexpr int PreEnrolments = 2000;

using bench::cycle;
using bench::daysAfter;
using bench::item;

// The course of an enrolment is 1 + enrolment % Courses; its level by course % 4: certificate,
// statement of attainment, statement of participation, none.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    const std::string n = "{n}";
    filler.fill("Person", Enrolments + UnenrolledStudents + UnusedPersons, {});
    filler.fill("Student", Enrolments + UnenrolledStudents, {{"person", n}, {"identifier", "{text}"}});
    filler.fill("Course", Courses,
                {{"identifier", "{text}"},
                 {"levelOfEducation",
                  "case {n} % 4 when 0 then '511' when 1 then '991' when 2 then '912' else "
                  "'999' end"}});
    filler.fill("Module", 200, {{"identifier", "{text}"}});
    filler.fill("Mark", 2, {{"name", "{text}"}, {"isSuccess", "{n} % 2"}});
    filler.fill("FundingType", 3, {{"name", "{text}"}, {"vetFeeHelp", "case when {n} = 1 then 1 else 0 end"}});
    // Mostly completed; one in ten of the completed ones dated before the invoices are due.
    filler.fill("Enrolment", Enrolments,
                {{"student", n},
                 {"course", "1 + {n} % " + std::to_string(Courses)},
                 {"status",
                  "case when {n} % 10 < 5 then " + item(CHOICE(EnrolmentStatus, completedSuccessfully)) + " else " +
                      cycle("{n}",
                            {CHOICE(EnrolmentStatus, training), CHOICE(EnrolmentStatus, enrolled),
                             CHOICE(EnrolmentStatus, cancelled), CHOICE(EnrolmentStatus, completedUnsuccessfully),
                             CHOICE(EnrolmentStatus, didNotStart), CHOICE(EnrolmentStatus, suspended)}) +
                      " end"},
                 {"enrolmentDate", daysAfter(postgres, "2022-01-01", "{n} % 1000")},
                 {"completionDate", daysAfter(postgres, "2023-01-01", "{n} % 1000")},
                 {"vetFeeHelp", "case when {n} % 50 = 0 then 1 else 0 end"},
                 {"uuid", "{text}"}});
    // A student loan funded so, but one in a hundred loans on a funding type without one.
    filler.fill("Funding", Enrolments,
                {{"enrolment", n},
                 {"type", "case when {n} % 100 = 50 then 1 when {n} % 50 = 0 then 2 else 2 + {n} % 2 end"},
                 {"apprenticeshipContract", "{text}"}});
    // Eight modules an enrolment, one in 25 enrolments with none (deleted below): those of the
    // completed enrolments assessed but one in 200, the others passed, failed, in training or
    // proposed.
    filler.fill("ModuleEnrolment", Enrolments * ModulesEach,
                {{"enrolment", "1 + ({n} - 1) {div} " + std::to_string(ModulesEach)},
                 {"module", "1 + {n} % 200"},
                 {"moduleDate", daysAfter(postgres, "2022-01-01", "{n} % 1000")},
                 {"uuid", "{text}"},
                 {"status",
                  "case when (1 + ({n} - 1) {div} " + std::to_string(ModulesEach) +
                      ") % 10 < 5 and {n} % 200 <> 0 then " + item(CHOICE(ModuleEnrolmentStatus, assessed)) +
                      " when {n} % 10 < 7 then " + item(CHOICE(ModuleEnrolmentStatus, assessed)) +
                      " when {n} % 10 < 9 then " + item(CHOICE(ModuleEnrolmentStatus, training)) + " else " +
                      item(CHOICE(ModuleEnrolmentStatus, proposed)) + " end"},
                 {"mark", "case when {n} % 10 < 6 then 1 when {n} % 10 < 7 then 2 else null end"}});
    // The events by ranges of their identity: invoices of every third enrolment, payments of every
    // other invoice, the award events of the first 14,000 enrolments by their course's level (one
    // in eight deferred instead), then training, comments, completions and plans.
    const std::string award = "1 + ({n} - " + std::to_string(Invoices + Payments) + ") % " + std::to_string(Courses);
    const std::string awardType = "case when {n} % 8 = 0 then " + item(CHOICE(EventType, awardDeferred)) +
        " else case (" + award + ") % 4 when 0 then " + item(CHOICE(EventType, certificate)) + " when 1 then " +
        item(CHOICE(EventType, statementOfAttainment)) + " when 2 then " +
        item(CHOICE(EventType, statementOfParticipation)) + " else " + item(CHOICE(EventType, comment)) + " end end";
    const std::string firstAward = std::to_string(Invoices + Payments);
    const std::string firstOther = std::to_string(Invoices + Payments + Awards);
    filler.fill("Event", Invoices + Payments + Awards + OtherEvents,
                {{"enrolment",
                  "case when {n} <= " + std::to_string(Invoices) + " then {n} * 3 when {n} <= " + firstAward +
                      " then ({n} - " + std::to_string(Invoices) + ") * 6 when {n} <= " + firstOther + " then {n} - " +
                      firstAward + " else 1 + {n} % " + std::to_string(Enrolments) + " end"},
                 {"type",
                  "case when {n} <= " + std::to_string(Invoices) + " then " + item(CHOICE(EventType, invoice)) +
                      " when {n} <= " + firstAward + " then " + item(CHOICE(EventType, receivePayment)) +
                      " when {n} <= " + firstOther + " then " + awardType + " else " +
                      cycle("{n}",
                            {CHOICE(EventType, training), CHOICE(EventType, comment),
                             CHOICE(EventType, completeSuccessfully), CHOICE(EventType, trainingPlan)}) +
                      " end"},
                 {"date", daysAfter(postgres, "2023-06-01", "{n} % 900")},
                 {"subject", "'Event'"}});
    filler.fill(
        "Invoice", Invoices,
        {{"event", n}, {"total", "10000 + {n} % 7 * 2500"}, {"employerInvoiced", "{n} % 2"}, {"reference", "{text}"}});
    filler.fill("ReceivePayment", Payments,
                {{"event", std::to_string(Invoices) + " + {n}"}, {"total", "10000 + 2 * {n} % 7 * 2500"}});
    // Every other invoice paid, one in five of them only in part.
    filler.fill("ReceivePaymentInstallment", Payments,
                {{"receivePayment", n},
                 {"invoice", "2 * {n}"},
                 {"amount", "case when {n} % 5 = 0 then 5000 else 10000 + 2 * {n} % 7 * 2500 end"}});
    filler.fill("PreEnrolment", PreEnrolments,
                {{"student", std::to_string(Enrolments + 1) + " + {n} % " + std::to_string(UnenrolledStudents / 2)},
                 {"course", "1 + {n} % " + std::to_string(Courses)},
                 {"startDate", daysAfter(postgres, "2023-01-01", "{n}")},
                 {"status",
                  cycle("{n}",
                        {CHOICE(PreEnrolmentStatus, finished), CHOICE(PreEnrolmentStatus, started),
                         CHOICE(PreEnrolmentStatus, cancelled)})},
                 {"enrolment", "case when {n} % 4 = 0 then {n} else null end"}});
    // The statements of attainment of their events, one in ten interim.
    command->execute(("insert into [StatementOfAttainment] ([_identity], [_ordinal], [event], [isInterim], [number]) "
                      "select "
                      "[_identity], 1, [_identity], case when [_identity] % 10 = 0 then 1 else 0 end, " +
                      std::string(postgres ? "'S' || [_identity]" : "concat('S', [_identity])") +
                      " from [Event] where [type] = " + item(CHOICE(EventType, statementOfAttainment)))
                         .c_str());
    command->reset();
    command->execute("delete from [ModuleEnrolment] where [enrolment] % 25 = 0");
    command->reset();
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
    if (postgres) {
        command->execute("analyze [StatementOfAttainment]");
        command->reset();
    }
}

// Statements of a file (brackets for quotes, one a line, "--" lines left out) run over the filled
// database and then its statistics made again: an index to try before the schema has it.
void tryStatements(odbc::Command* command, bool postgres, const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw e::Failure(com::String::formatted("cannot read %s", path.c_str()));
    std::vector<std::string> tables;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.rfind("--", 0) == 0)
            continue;
        command->execute(line.c_str());
        command->reset();
        if (size_t on = line.find(" on ["); on != std::string::npos)
            tables.push_back(line.substr(on + 4, line.find(']', on) - on - 3));
    }
    for (const std::string& table : tables) {
        command->execute(((postgres ? "analyze " : "analyze table ") + table).c_str());
        while (command->fetch()) {
        }
        command->reset();
    }
}

std::vector<std::string> statements;
void keepStatement(const char* sql) { statements.emplace_back(sql); }

// The audit block of one write of the page, as text.
std::string runBatch(HomePage* page)
{
    com::AutoreleaseScope scope;
    com::Retained<qv::Document> document = qv::Document::create();
    fabrication::PageWriter section(document);
    AuditWriter writer(section);
    page->addAudits(writer);
    writer.run();
    std::string text;
    for (const std::string& line : shelltest::textLines(document))
        text += line + "\n";
    return text;
}

void runServer(testsupport::Server server, const char* name, const std::optional<std::string>& sqlFile,
               const std::optional<std::string>& tryFile)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_audit_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        const bool postgres = server == testsupport::Server::PostgreSQL;
        fill(application->database()->queryCommand(), postgres);
        if (tryFile)
            tryStatements(application->database()->queryCommand(), postgres, *tryFile);
        application->takeLoginSettings(
            {{com::String("Policy"),
              com::String(R"({"statementOfParticipation":true,"vetFeeHelp":true,"invoiceDueSince":"2024-07-01"})")}});

        com::Retained<HomePage> page = HomePage::create();
        statements.clear();
        odbc::Command::setStatementHook(keepStatement);
        const std::string findings = runBatch(page);  // the first run, which prepares, is not counted
        odbc::Command::setStatementHook(nullptr);
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round) {
            bench::Clock::time_point start = bench::Clock::now();
            if (runBatch(page) != findings)
                throw e::Failure("the findings differ between runs");
            times.push_back(bench::seconds(start));
        }
        std::sort(times.begin(), times.end());
        const double median = times[Rounds / 2];
        std::printf("%-10s home page audits over %d enrolments, one batch: median of %d %.3f s, best %.3f s\n%s", name,
                    Enrolments, Rounds, median, times.front(), findings.c_str());
        std::printf("%s-audits-seconds %.6f\n", name, median);  // tools/bench
        if (sqlFile) {
            std::ofstream out(*sqlFile + "." + name);
            out << "-- database " << database << "\n";
            for (const std::string& sql : statements)
                out << sql << "\n;;\n";
        }
        page.clear();
        Policy::global().load(nullptr);
        scope.pool()->drain();
        application.reset();
    }
    if (!sqlFile)
        testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    const std::optional<std::string> sqlFile = platform::system::environmentValue("VANTO_AUDIT_BENCH_SQL");
    const std::optional<std::string> tryFile = platform::system::environmentValue("VANTO_AUDIT_BENCH_TRY");
    return bench::onBothServersHeadless([&](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server,
                                            const char* name) { runServer(server, name, sqlFile, tryFile); });
}
