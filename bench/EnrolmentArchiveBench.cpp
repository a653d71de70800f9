// Benchmark (not a test), on MariaDB and on PostgreSQL: the archive page's run and the enrolment
// statistics over a filled database. The archive run adds one archiveBox event to each of 1,000
// finished enrolments in one transaction, as the page's thread does (its work called on this
// thread, the application's alter command), each event's save bringing the box to its enrolment;
// three rounds over three sets of 1,000, the median and the worst printed. The statistics count
// 100,000 enrolments (about half of them current) of 20,000 students, four fifths with an AVETMISS row:
// the four grouped selects of the page, then the page written again with them, for every location
// and for one; the first writing, which prepares the statements, is not counted. The database has
// the whole schema as the application prepares one, filled by the server. The servers are those
// tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Enrolments/ArchiveEnrolmentsPage.h"
#include "Enrolments/EnrolmentStatisticsPage.h"
#include "Enrolments/EnrolmentsPages.h"
#include "ViewServerSupport.h"
#include "containers/adtSet.h"
#include "values/varVariable.h"

namespace {

constexpr int Archived = 1000;
constexpr int ArchiveRounds = 3;
constexpr int Enrolments = 100000;
constexpr int Students = 20000;
constexpr int StatisticsRounds = 7;

using bench::cycle;
using bench::item;
using bench::pump;

// Enrolments 1 to 3,000 finished and in no box (the archive rounds'); the rest current or
// finished by turns, over three delivery locations and both VET-in-schools flags.
void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "1"}, {"identifier", "'NSW'"}});
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
    filler.fill("DeliveryLocation", 3, {{"identifier", "concat('L', {n})"}, {"name", "concat('Campus ', {n})"}});
    filler.fill("ArchiveBox", 1, {{"number", "'B001'"}, {"name", "'Shelf A'"}});
    filler.fill(
        "Person", Students,
        {{"surname", "concat('Surname', {n})"},
         {"givenName", "'Jo'"},
         {"middleNames", "''"},
         {"gender",
          cycle("{n}",
                {CHOICE(Gender, male), CHOICE(Gender, female), CHOICE(Gender, other), CHOICE(Gender, notSpecified)})}});
    filler.fill("Student", Students, {{"person", "{n}"}, {"identifier", "concat('S', {n})"}});
    filler.fill("StudentAvetmiss", Students * 4 / 5,
                {{"student", "{n}"},
                 {"indigenousStatus", "case {n} % 4 when 0 then '1' when 1 then '2' when 2 then '4' else '@' end"},
                 {"language", "case {n} % 3 when 0 then '1201' when 1 then '2201' else '7100' end"}});
    const std::string status = "case when {n} <= " + std::to_string(3 * Archived) + " then " +
        item(CHOICE(EnrolmentStatus, completedSuccessfully)) + " else " +
        cycle("{n}",
              {CHOICE(EnrolmentStatus, enrolled), CHOICE(EnrolmentStatus, training),
               CHOICE(EnrolmentStatus, completedSuccessfully), CHOICE(EnrolmentStatus, cancelled)}) +
        " end";
    filler.fill("Enrolment", Enrolments,
                {{"student", "1 + {n} % " + std::to_string(Students)},
                 {"course", "1"},
                 {"reportTo", "1"},
                 {"status", status},
                 {"defaultDeliveryLocation", "1 + {n} % 3"},
                 {"vetInSchools", "{n} % 2"},
                 {"enrolmentDate", bench::daysAfter(postgres, "2000-01-01", "{n} {div} " + std::to_string(Students))},
                 {"completionDate", "date '2024-12-01'"},
                 {"archiveBox", "null"},
                 {"defaultFunding", "null"},
                 {"trainer", "null"},
                 {"uuid", "{text}"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string single(odbc::Command* command, const char* sql)
{
    command->execute(sql);
    odbc::CharN value(64);
    command->bindChar(1, value);
    std::string found = command->fetch() ? value.toString().cString() : "";
    command->reset();
    return found;
}

void archiveRounds(const char* name, odbc::Command* query)
{
    com::AutoreleaseScope scope;
    ArchiveEnrolmentsPage* page = ArchiveEnrolmentsPage::createForArchiveBox(var::Identity::create(1));
    std::vector<double> took;
    for (int round = 0; round < ArchiveRounds; ++round) {
        com::Retained<adt::Set<unsigned int>> chosen;
        chosen.adopt(new adt::Set<unsigned int>);
        for (int enrolment = 1; enrolment <= Archived; ++enrolment)
            chosen->insert(static_cast<unsigned int>(round * Archived + enrolment));
        ArchiveEnrolmentsThread* thread = ArchiveEnrolmentsThread::create(page, nullptr, chosen, page->shared);
        const bench::Clock::time_point start = bench::Clock::now();
        thread->archive(nullptr);
        took.push_back(bench::seconds(start));
    }
    const std::string boxed = single(query, "select count(*) from [Enrolment] where [archiveBox] = 1");
    if (boxed != std::to_string(ArchiveRounds * Archived))
        throw e::Failure(com::String::formatted("%s enrolments in the box after the runs", boxed.c_str()));
    std::printf("%-10s 1,000 enrolments archived in one run: median of %d %.3f s, worst %.3f s\n", name, ArchiveRounds,
                median(took), *std::max_element(took.begin(), took.end()));
    std::printf("%s-archive-seconds %.6f\n", name, median(took));  // tools/bench
}

void statisticsRounds(com::Process& process, platform::HeadlessWindowSystem* headless, const char* name,
                      odbc::Command* query)
{
    com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, headless);
    {
        com::AutoreleaseScope scope;
        EnrolmentStatisticsPage* page = EnrolmentStatisticsPage::create();
        bench::pushAndShow(process, headless, *home, page, "the statistics page");
        for (int location : {0, 2}) {
            if (location != 0) {
                page->searchRecord.deliveryLocation.loadReferred(location);
                page->deliveryLocationEntry.refresh();
            }
            std::vector<double> selects, pages;
            std::int64_t counted = 0;
            for (int round = 0; round < StatisticsRounds; ++round) {
                bench::Clock::time_point start = bench::Clock::now();
                counted = 0;
                for (int breakdown = 0; breakdown < EnrolmentStatisticsPage::BreakdownCount; ++breakdown)
                    for (const auto& group : page->groups(static_cast<EnrolmentStatisticsPage::Breakdown>(breakdown)))
                        counted += group.first;
                selects.push_back(bench::seconds(start));
                start = bench::Clock::now();
                page->search();
                pump(process, headless);
                pages.push_back(bench::seconds(start));
            }
            // The archive rounds' events gave their enrolments the status the events make (no
            // completion event among them): the database says how many are current now.
            std::string sql = "select count(*) from [Enrolment] where [status] in (" +
                item(CHOICE(EnrolmentStatus, enrolled)) + ", " + item(CHOICE(EnrolmentStatus, training)) + ")";
            if (location != 0)
                sql += " and [defaultDeliveryLocation] = " + std::to_string(location);
            const std::string current = single(query, sql.c_str());
            if (std::to_string(counted) != std::to_string(4 * std::stoll(current)))
                throw e::Failure(com::String::formatted("the breakdowns counted %lld enrolments, not 4 x %s",
                                                        static_cast<long long>(counted), current.c_str()));
            const char* where = location == 0 ? "all locations" : "one location";
            std::printf("%-10s statistics of %d enrolments, %s: the four selects median of %d %.1f ms, the page "
                        "written again %.1f ms\n",
                        name, Enrolments, where, StatisticsRounds, median(selects) * 1000, median(pages) * 1000);
            std::printf("%s-statistics-%s-seconds %.6f\n", name, location == 0 ? "all" : "location",
                        median(pages));  // tools/bench
        }
    }
    bench::closeHomePage(process, headless, home);
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name)
{
    bench::onNewDatabase(server, "vanto_enrolment_archive_bench", [&](viewtest::ViewApplication& application) {
        odbc::Command* query = application.database()->queryCommand();
        fill(query, server == testsupport::Server::PostgreSQL);
        registerEnrolmentsPages();
        archiveRounds(name, query);
        statisticsRounds(process, headless, name, query);
    });
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([](com::Process& process, platform::HeadlessWindowSystem& headless,
                                           testsupport::Server server,
                                           const char* name) { runServer(process, &headless, server, name); });
}
