// Benchmark (not a test), on MariaDB and on PostgreSQL: a college's year of certificates, 20,000
// certificate events of 2,000 students each with its numbered certificate row, a quarter of them
// sent. Counted (elapsed, median of 7 and best): the certificate register's first page written as
// its page writes it (its conditions, the count, 100 rows), on a new page each round; its export
// to the workbook with no criteria (every row, median of 5); the not-sent list's first page. The
// first export, which prepares the statement, is not counted. The servers are those
// tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Events/ParchmentKinds.h"
#include "Parchments/ManageParchmentNotSentPage.h"
#include "Parchments/ManageParchmentRegisterPage.h"
#include "ViewServerSupport.h"
#include "entries/SectWriter.h"
#include "toolkit/qvSect.h"
#include "values/comCalendar.h"

namespace {

constexpr int PageRounds = 7;
constexpr int ExportRounds = 5;
constexpr int Students = 2000;
constexpr int Certificates = 20000;
constexpr int Sent = Certificates / 4;

using bench::daysAfter;
using bench::item;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("Person", Students,
                {{"surname", "concat('Surname', {n})"},
                 {"givenName", "'Jane'"},
                 {"middleNames", "'Ann'"},
                 {"dob", daysAfter(postgres, "1980-01-01", "{n}")}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "concat('S', 10000 + {n})"}});
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
    filler.fill("Enrolment", Students,
                {{"student", "{n}"}, {"course", "1"}, {"enrolmentDate", "date '2024-02-05'"}, {"uuid", "{text}"}});
    // The certificates, then the sendings' own events, each sending naming one certificate.
    const std::string certificates = std::to_string(Certificates);
    filler.fill("Event", Certificates + Sent,
                {{"enrolment", "1 + ({n} - 1) % " + std::to_string(Students)},
                 {"type",
                  "case when {n} <= " + certificates + " then " + item(CHOICE(EventType, certificate)) + " else " +
                      item(CHOICE(EventType, sent)) + " end"},
                 {"date", daysAfter(postgres, "2024-01-01", "({n} % 360)")}});
    filler.fill("Certificate", Certificates, {{"event", "{n}"}, {"number", "concat('C', 100000 + {n})"}});
    filler.fill("Sent", Sent, {{"event", certificates + " + {n}"}, {"sent", "4 * {n}"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

double median(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The page's body written into a new document, as the page window writes it.
double writtenOnce(qv::Page* page, fabrication::EntryPage& body)
{
    com::AutoreleaseScope each;
    com::Retained<qv::Document> document = qv::Document::create();
    const bench::Clock::time_point start = bench::Clock::now();
    fabrication::PageWriter section(document);
    body.writeBody(section);
    return bench::seconds(start);
}

void runServer(testsupport::Server server, const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_parchment_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        const Parchment& kind = Certificate::instance();

        std::vector<double> times;
        for (int round = 0; round < PageRounds; ++round) {
            com::Retained<ManageParchmentRegisterPage> page = ManageParchmentRegisterPage::create(kind);
            times.push_back(writtenOnce(page.get(), *page));
            if (round == 0 && page->grid.recordCount() != Certificates)
                throw e::Failure(com::String::formatted("the register counts %d rows", page->grid.recordCount()));
        }
        const double first = median(times);
        std::printf("%-10s certificate register, first page of %d: median of %d %.1f ms, best %.1f ms\n", name,
                    Certificates, PageRounds, first * 1000, times.front() * 1000);
        std::printf("%s-parchment-register-page-seconds %.6f\n", name, first);  // tools/bench

        com::Retained<ManageParchmentRegisterPage> exporting = ManageParchmentRegisterPage::create(kind);
        auto exportOnce = [&]() {
            com::AutoreleaseScope each;
            const bench::Clock::time_point start = bench::Clock::now();
            file::Path written;
            exporting->writeWorkbook(written);
            const double took = bench::seconds(start);
            written.deleteFile();
            return took;
        };
        exportOnce();  // prepares the statement: not counted
        times.clear();
        for (int round = 0; round < ExportRounds; ++round)
            times.push_back(exportOnce());
        const double exported = median(times);
        std::printf("%-10s certificate register of %d rows exported to its workbook: median of %d %.3f s, best "
                    "%.3f s\n",
                    name, Certificates, ExportRounds, exported, times.front());
        std::printf("%s-parchment-register-export-seconds %.6f\n", name, exported);  // tools/bench
        exporting.clear();

        com::Calendar since;
        since.clear();
        since.setYear(2024);
        since.setMonth(1);
        since.setDay(1);
        times.clear();
        for (int round = 0; round < PageRounds; ++round) {
            com::Retained<ManageParchmentNotSentPage> page =
                ManageParchmentNotSentPage::create(kind, since.dayNumber());
            times.push_back(writtenOnce(page.get(), *page));
            if (round == 0 && page->grid.recordCount() != Certificates - Sent)
                throw e::Failure(com::String::formatted("the not-sent list counts %d rows", page->grid.recordCount()));
        }
        const double notSent = median(times);
        std::printf("%-10s certificates not sent, first page of %d: median of %d %.1f ms, best %.1f ms\n", name,
                    Certificates - Sent, PageRounds, notSent * 1000, times.front() * 1000);
        std::printf("%s-parchment-not-sent-page-seconds %.6f\n", name, notSent);  // tools/bench
        scope.pool()->drain();
        application.reset();
    }
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([](com::Process&, platform::HeadlessWindowSystem&, testsupport::Server server,
                                           const char* name) { runServer(server, name); });
}
