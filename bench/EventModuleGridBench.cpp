// Benchmark (not a test), on MariaDB and on PostgreSQL: the trained module grid of the event
// editor over a training event of 300 module rows in 5 course folders. Writing counts one pass of
// the grid's rows into a new grid (the folder headings, the sorted rows with their cells), as every
// rebuild of the page does it before the page is laid out. Deleting counts Delete on 50 selected
// rows of the page as shown, which writes those rows again in place, and the page's relayout that
// follows; Un-delete puts them back between rounds, uncounted. The benchmark's kind shows
// the proposed start and end of each row, as the training grids do. Prints the median and the
// best of the rounds; the servers are those tools/test-servers starts (export the two lines it
// prints); tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Events/EditEventModules.h"
#include "Events/EditEventPage.h"
#include "ViewServerSupport.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvGrid.h"
#include "values/varVariable.h"

namespace {

constexpr int Rounds = 31;
constexpr int ModuleRows = 300;
constexpr int Folders = 5;
constexpr int Deleted = 50;

using bench::daysAfter;
using bench::item;
using bench::pump;

using Rows = fabrication::EntryRecords<EditEventPage, EditEventDelegate::Module, EventAlter, EventAlter::Module>;

class DatesGrid : public EditEventDelegate::ModuleGrid {
public:
    using ModuleGrid::ModuleGrid;
    void writeHeaders(fabrication::GridWriter& writer) override
    {
        writer.writeTextCell(com::String("{ModuleEvent.proposedStartDate}"));
        writer.writeTextCell(com::String("{ModuleEvent.proposedEndDate}"));
    }
    void writeCells(fabrication::GridWriter& writer, EditEventDelegate::Module& row, bool present) override
    {
        writer.writeValueCellMaybeGreyed(!present, row.child().proposedStartDate);
        writer.writeValueCellMaybeGreyed(!present, row.child().proposedEndDate);
    }
};

class GridDelegate : public EditEventDelegate {
public:
    GridDelegate(EditEventPage& page, Item* type)
        : EditEventDelegate(page, type), modules(page, page.record.modules),
          trained(*this, folders, modules, CHOICE(ModuleEventType, trained))
    {}
    static void create(EditEventPage& page, Item* type)
    {
        com::Retained<GridDelegate> delegate;
        delegate.adopt(new GridDelegate(page, type));
        delegate->attach();
    }
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override
    {
        writeDate(form);
        trained.writeSection(section);
    }

    com::Retained<Folder::List> folders;
    Rows modules;
    DatesGrid trained;
};

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("ReportTo", 1, {{"state", "3"}, {"identifier", "'QLD'"}});
    filler.fill("Person", 1, {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
    filler.fill("Student", 1, {{"person", "1"}, {"identifier", "'S0001'"}});
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
    filler.fill("CourseFolder", Folders, {{"course", "1"}, {"name", "concat('Folder ', {n})"}, {"sequence", "{n}"}});
    filler.fill("DeliveryLocation", 1, {{"name", "'Campus'"}});
    filler.fill("FundingType", 1, {{"name", "'Fee for service'"}});
    filler.fill("Funding", 1, {{"enrolment", "1"}, {"type", "1"}});
    filler.fill("Enrolment", 1,
                {{"student", "1"},
                 {"course", "1"},
                 {"reportTo", "1"},
                 {"defaultDeliveryLocation", "1"},
                 {"defaultFunding", "1"},
                 {"enrolmentDate", "date '2025-02-03'"},
                 {"uuid", "{text}"}});
    filler.fill("Module", ModuleRows,
                {{"identifier", "concat('BSBOPS', 1000 + {n})"},
                 {"name", "concat('Manage business operations and records, part ', {n})"}});
    filler.fill("ModuleEnrolment", ModuleRows,
                {{"enrolment", "1"},
                 {"folder", "1 + mod({n}, " + std::to_string(Folders) + ")"},
                 {"module", "{n}"},
                 {"deliveryLocation", "1"},
                 {"funding", "1"},
                 {"moduleDate", daysAfter(postgres, "2025-02-03", "{n}")},
                 {"uuid", "{text}"}});
    filler.fill("Event", 1,
                {{"enrolment", "1"},
                 {"type", item(CHOICE(EventType, training))},
                 {"date", "date '2025-03-04'"},
                 {"subject", "'Week 4 training'"}});
    filler.fill("ModuleEvent", ModuleRows,
                {{"event", "1"},
                 {"moduleEnrolment", "{n}"},
                 {"type", item(CHOICE(ModuleEventType, trained))},
                 {"proposedStartDate", daysAfter(postgres, "2025-03-10", "{n}")},
                 {"proposedEndDate", daysAfter(postgres, "2025-06-30", "{n}")}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

double median(std::vector<double>& values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_event_grid_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        EditEventDelegate::registerFactory(CHOICE(EventType, training), &GridDelegate::create);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, headless);
        com::Retained<EditEventPage> page = EditEventPage::create(var::Identity::create(1));
        home->pushPageForAnswer(page.get(), qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
        pump(process, headless);
        auto* delegate = dynamic_cast<GridDelegate*>(page->delegate());
        if (delegate == nullptr || page->record.modules.count() != ModuleRows || delegate->trained.grid() == nullptr)
            throw e::Failure("the event editor did not open with its module grid");
        DatesGrid& grid = delegate->trained;
        // Writing, as a rebuild of the page does it: into a new grid of its own, not yet laid out.
        std::vector<double> writes, deletes;
        for (int round = 0; round <= Rounds; ++round) {
            com::AutoreleaseScope pass;
            const bench::Clock::time_point start = bench::Clock::now();
            grid.setGrid(qv::Grid::create(0), true);
            const double wrote = bench::seconds(start);
            if (round > 0)  // the first pass prepares what is made once: not counted
                writes.push_back(wrote);
        }
        page->refresh();
        pump(process, headless);
        // Every sixth row, 50 in all, across the folders, deleted on the page as it is shown; the
        // page's one relayout afterwards is counted too.
        std::vector<EditEventDelegate::Module*> chosen;
        const std::vector<EditEventDelegate::Module*> sorted = grid.sortedRows();
        for (size_t at = 0; at < sorted.size() && chosen.size() < Deleted; at += ModuleRows / Deleted)
            chosen.push_back(sorted[at]);
        grid.selectRows(chosen);
        pump(process, headless);
        if (grid.selectedRows().size() != static_cast<size_t>(Deleted))
            throw e::Failure("the rows to delete were not selected");
        for (int round = 0; round <= Rounds; ++round) {
            com::AutoreleaseScope pass;
            const bench::Clock::time_point start = bench::Clock::now();
            grid.deleteSelected();
            const double deleted = bench::seconds(start);
            grid.undeleteSelected();
            if (round > 0)
                deletes.push_back(deleted);
        }
        const double write = median(writes);
        const double remove = median(deletes);
        std::printf("%-10s module grid of %d rows in %d folders written: median of %d %.2f ms, best %.2f ms\n", name,
                    ModuleRows, Folders, Rounds, write * 1000, writes.front() * 1000);
        std::printf("%-10s %d selected module rows deleted in place: median of %d %.2f ms, best %.2f ms\n", name,
                    Deleted, Rounds, remove * 1000, deletes.front() * 1000);
        std::printf("%s-module-grid-write-seconds %.6f\n", name, write);  // tools/bench
        std::printf("%s-module-grid-delete-seconds %.6f\n", name, remove);
        page->discard();
        pump(process, headless);
        page.clear();
        bench::closeHomePage(process, headless, home);
        EditEventDelegate::registerFactory(CHOICE(EventType, training), nullptr);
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
