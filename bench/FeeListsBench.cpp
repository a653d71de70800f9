// Benchmark (not a test), on MariaDB and on PostgreSQL: 50,000 invoices of 20,000 enrolments paid
// by 80,000 instalments of 40,000 payments, and 100,000 module enrolments of those enrolments, one
// in four assessed within the last six months, some on an invoice. The invoice search ("Due?"
// ticked) and the enrolments due to be invoiced drawn as the pages show them (the first hundred
// rows and their count). Prints the median and the best (elapsed). An argument of the number of
// invoices scales every table. The servers are those
// tools/test-servers starts; tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Fees/DueToInvoicePage.h"
#include "Fees/SearchInvoicesPage.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace {

// Set by the program's first argument, the number of invoices: every table grows in proportion.
int Enrolments = 20000;
int Invoices = 50000;
int Payments = 40000;
int Installments = 80000;
int ModuleEnrolments = 100000;
constexpr int Rounds = 5;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    const std::string enrolments = std::to_string(Enrolments);
    filler.fill("Course", 50, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill("ReportTo", 1, {{"state", "3"}, {"identifier", "'QLD'"}});
    filler.fill("Person", Enrolments, {{"surname", "{text}"}, {"givenName", "{text}"}});
    filler.fill("Student", Enrolments, {{"person", "{n}"}, {"identifier", "{text}"}});
    filler.fill("Enrolment", Enrolments,
                {{"course", "1 + {n} % 50"},
                 {"student", "{n}"},
                 {"uuid", "{text}"},
                 {"reportTo", "1"},
                 {"status", std::to_string(schema::item::EnrolmentStatus_enrolled->identity())},
                 {"enrolmentDate", bench::daysAfter(postgres, "2023-01-01", "{n} % 700")}});
    // The invoices' events first, then the payments'.
    filler.fill("Event", Invoices + Payments,
                {{"enrolment", "1 + {n} % " + enrolments},
                 {"type",
                  "case when {n} <= " + std::to_string(Invoices) + " then " +
                      std::to_string(schema::item::EventType_invoice->identity()) + " else " +
                      std::to_string(schema::item::EventType_receivePayment->identity()) + " end"},
                 {"date", bench::daysAfter(postgres, "2023-01-01", "{n} % 900")}});
    filler.fill("Invoice", Invoices, {{"event", "{n}"}, {"total", "10000 + ({n} * 37) % 90000"}});
    filler.fill("ReceivePayment", Payments, {{"event", std::to_string(Invoices) + " + {n}"}, {"total", "5000"}});
    filler.fill("ReceivePaymentInstallment", Installments,
                {{"receivePayment", "1 + {n} % " + std::to_string(Payments)},
                 {"invoice", "1 + {n} % " + std::to_string(Invoices)},
                 {"amount", "2500 + ({n} * 13) % 20000"}});
    filler.fill("Module", 500, {{"identifier", "{text}"}, {"name", "{text}"}});
    filler.fill(
        "ModuleEnrolment", ModuleEnrolments,
        {{"enrolment", "1 + {n} % " + enrolments},
         {"module", "1 + {n} % 500"},
         {"status",
          bench::cycle("{n}",
                       {schema::item::ModuleEnrolmentStatus_training, schema::item::ModuleEnrolmentStatus_assessed,
                        schema::item::ModuleEnrolmentStatus_training, schema::item::ModuleEnrolmentStatus_training})},
         {"actualEndDate", bench::daysAfter(postgres, "2024-07-01", "{n} % 365")},
         {"uuid", "{text}"},
         {"moduleDate", bench::daysAfter(postgres, "2000-01-01", "{n}")}});
    // One module enrolment in five is on an invoice.
    filler.fill("ModuleEvent", ModuleEnrolments / 5,
                {{"event", "1 + {n} % " + std::to_string(Invoices)}, {"moduleEnrolment", "{n} * 5"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

double median(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The page shown, then drawn again as "Search" does it; the median and best of the draws.
template <class Page>
void measure(com::Process& process, platform::HeadlessWindowSystem& headless, shelltest::HomePage* home, Page* page,
             const char* name, const char* what, const char* key)
{
    home->pushPageForAnswer(page, qv::Page::Completion(home, &shelltest::HomePage::completed), nullptr);
    bench::pump(process, &headless);
    std::vector<double> drawn;
    for (int round = 0; round < Rounds; ++round) {
        com::AutoreleaseScope each;
        const bench::Clock::time_point start = bench::Clock::now();
        page->refresh();
        bench::pump(process, &headless);
        drawn.push_back(bench::seconds(start));
    }
    const double seconds = median(drawn);
    std::printf("%-10s %s (%d listed): page drawn, median of %d %.3f s, best %.3f s\n", name, what,
                page->grid.recordCount(), Rounds, seconds, drawn.front());
    std::printf("%s-%s-seconds %.6f\n", name, key, seconds);  // tools/bench
    std::fflush(stdout);
    page->previousStep();
    bench::pump(process, &headless);
}

void runServer(com::Process& process, platform::HeadlessWindowSystem& headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_fee_lists_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, &headless);
        {
            com::Retained<SearchInvoicesPage> search = SearchInvoicesPage::create();
            search->search.invoiceDue.storage().setBoolean(true);
            const std::string what = "invoice search, Due?, over " + std::to_string(Invoices) + " invoices and " +
                std::to_string(Installments) + " instalments";
            measure(process, headless, home.get(), search.get(), name, what.c_str(), "invoice-search-page");
        }
        {
            com::Retained<DueToInvoicePage> due = DueToInvoicePage::create();
            const std::string what = "enrolments due to be invoiced over " + std::to_string(Enrolments) +
                " enrolments and " + std::to_string(ModuleEnrolments) + " module enrolments";
            measure(process, headless, home.get(), due.get(), name, what.c_str(), "due-to-invoice-page");
        }
        bench::closeHomePage(process, &headless, home);
        scope.pool()->drain();
        application.reset();
    }
    bench::dropOrKeepDatabase(server, database, name);
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--keep")
            bench::keepDatabases() = true;
        else if (const int invoices = std::atoi(argv[i]); invoices >= 5000) {
            const double scale = invoices / 50000.0;
            for (int* count : {&Enrolments, &Payments, &Installments, &ModuleEnrolments})
                *count = static_cast<int>(*count * scale);
            Invoices = invoices;
        }
    // Today is 30 June 2025: the module enrolments end over the year before and after it.
    com::Calendar today;
    today.setYear(2025);
    today.setMonth(6);
    today.setDay(30);
    com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
    return bench::onBothServersHeadless([&](com::Process& process, platform::HeadlessWindowSystem& headless,
                                            testsupport::Server server,
                                            const char* name) { runServer(process, headless, server, name); });
}
