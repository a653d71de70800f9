// Benchmark (not a test), on MariaDB and on PostgreSQL: the fee block of a new invoice with 200
// normal module rows, tuition by rate per hour. Counts one change of a row's hours as the row
// reports it: the block's recalculation of the totals, the five fee kinds and the other-fee spread
// over every row, with the rows' entries shown again. Prints the median and the best of the
// rounds; the servers are those tools/test-servers starts (export the two lines it prints);
// tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "EnrolModuleFill.h"
#include "Events/EditEventPage.h"
#include "Fees/EditEventFeeGrids.h"
#include "Fees/EditEventFeeKinds.h"
#include "ViewServerSupport.h"
#include "containers/adtSet.h"
#include "values/varVariable.h"

namespace {

// Odd, so that the median is a measured round: of 31 sorted times it is index 15, the sixteenth.
constexpr int Rounds = 31;
// Sets the number of rows filled, of identities chosen and of rows the block must then hold, so
// the three stay equal.
constexpr int ModuleRows = 200;

using bench::item;
using bench::pump;

// The owner of the block: the invoice's fee fields and row lists, nothing of its own.
class FeesOwner : public EditEventFees {
public:
    // A module row is given the same invoiceFeesLocal() as the block itself, so rows and totals
    // work on one set of fee fields.
    class Row : public EditEventFees::Module {
    public:
        Row(EditEventPage& page, EventAlter::Module& record) : Module(page, record, invoiceFeesLocal()) {}
    };
    class Other : public EditEventFees::OtherFee {
    public:
        Other(EditEventPage& page, EventAlter::Invoice::OtherFee& child)
            : OtherFee(page, child, child.amount, child.type)
        {}
    };

    // The base is constructed before moduleRows and otherFeeRows, so its constructor may do no
    // more than bind references to them.
    FeesOwner(EditEventPage& page, Item* type)
        : EditEventFees(page, type, invoiceFeesLocal(), moduleRows, otherFeeRows),
          moduleRows(page, page.record.modules), otherFeeRows(page, page.record.invoice.otherFees)
    {}
    // The factory runServer registers. The local Retained gives up its reference on return, so
    // attach() has to leave the page holding the object; runServer finds it again through
    // page->delegate().
    static void create(EditEventPage& page, Item* type)
    {
        com::Retained<FeesOwner> delegate;
        delegate.adopt(new FeesOwner(page, type));
        delegate->attach();
    }
    // The cast to a reference throws std::bad_cast for a child that is not an invoice's other fee.
    void addOtherFeeRow(OtherFee*& out, fabrication::RecordChild_& child) override
    {
        out = otherFeeRows.add(dynamic_cast<EventAlter::Invoice::OtherFee&>(child));
    }
    // A child without a row, or an entry that is not an Other, gives a null out and false.
    bool otherFeesFind(OtherFee*& out, fabrication::RecordChild_& child) override
    {
        fabrication::EntryRecord_* entry = nullptr;
        out = otherFeeRows.findRecord(entry, &child) ? dynamic_cast<Other*>(entry) : nullptr;
        return out != nullptr;
    }

    fabrication::EntryRecords<EditEventPage, Row, EventAlter, EventAlter::Module> moduleRows;
    fabrication::EntryRecords<EditEventPage, Other, EventAlter::Invoice, EventAlter::Invoice::OtherFee> otherFeeRows;
};

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    bench::fillEnrolmentAndModules(filler, ModuleRows);
    // Scheduled hours run from 10 to 49: {n} = 39 gives 49, {n} = 40 gives 10 again.
    filler.fill("ModuleEnrolment", ModuleRows,
                {{"enrolment", "1"},
                 {"folder", "1"},
                 {"module", "{n}"},
                 {"deliveryLocation", "1"},
                 {"funding", "1"},
                 {"scheduledHours", "10 + mod({n}, 40)"},
                 {"moduleDate", "date '2025-02-03'"},
                 {"uuid", "{text}"}});
    // Restores the session's foreign key enforcement, which on PostgreSQL is done by triggers that
    // the origin role fires. Neither server checks the rows already inserted.
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

// Sorts the caller's vector in place, which runServer relies on to read the best time from
// front(). The vector must not be empty; an even count would give the upper of the two middle
// values.
double median(std::vector<double>& values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name)
{
    const std::string database = testsupport::uniqueDatabaseName("vanto_fee_recalculate_bench");
    testsupport::createDatabase(server, database);
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<viewtest::ViewApplication> application = bench::connectedApplication(server, database);
        fill(application->database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        // Registered before the page is created, so that the invoice editor gets a FeesOwner; the
        // dynamic_cast below checks that it did.
        EditEventDelegate::registerFactory(CHOICE(EventType, invoice), &FeesOwner::create);
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, headless);
        com::Retained<EditEventPage> page =
            EditEventPage::createAddOfType(nullptr, var::Identity::create(1), CHOICE(EventType, invoice));
        home->pushPageForAnswer(page.get(), qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
        pump(process, headless);
        auto* fees = dynamic_cast<FeesOwner*>(page->delegate());
        if (fees == nullptr)
            throw e::Failure("the invoice editor did not open with its fee block");
        // The identities 1 to 200 are those of the module enrolments just filled, which holds
        // because the database is new.
        com::Retained<adt::Set<unsigned int>> chosen;
        chosen.adopt(new adt::Set<unsigned int>);
        for (unsigned int enrolled = 1; enrolled <= ModuleRows; ++enrolled)
            chosen->insert(enrolled);
        fees->normalGrid().modulesChosen(*chosen);
        pump(process, headless);
        fees->tuition().rate.setAmount(1250);
        fees->tuition().rateChanged();
        // The row pointers are kept for all rounds, so nothing in the loop may add or remove rows.
        // A total that is no longer null shows that the block has calculated.
        const std::vector<EditEventFees::Module*> rows = fees->modules();
        if (rows.size() != static_cast<size_t>(ModuleRows) || page->record.invoice.total.storage().isNull())
            throw e::Failure("the fee block did not take its module rows");
        std::vector<double> rounds;
        // Runs 32 passes, 0 to 31, of which 31 are counted. Each changes a different row, as there
        // are 200.
        for (int round = 0; round <= Rounds; ++round) {
            com::AutoreleaseScope pass;
            EditEventFees::Module& row = *rows[static_cast<size_t>(round) % rows.size()];
            // Hours cycle from 20 to 26: round 6 stores 26, round 7 stores 20. The value is stored
            // before the clock starts, so only the row's report of the change is timed.
            row.child().invoice.hours.storage().set(20 + round % 7);
            const bench::Clock::time_point start = bench::Clock::now();
            // No events are pumped between the two clock readings, so work left to the event loop
            // is not in the figure.
            row.entryChanged(&row.hours, false, true);
            const double took = bench::seconds(start);
            if (round > 0)  // the first pass prepares what is made once: not counted
                rounds.push_back(took);
        }
        // Must come before the printf, since the sort is what puts the fastest round at the front.
        const double recalculated = median(rounds);
        std::printf("%-10s fees of %d module rows recalculated after an hours change: median of %d %.3f ms, best "
                    "%.3f ms\n",
                    name, ModuleRows, Rounds, recalculated * 1000, rounds.front() * 1000);
        std::printf("%s-fee-recalculate-seconds %.6f\n", name, recalculated);  // tools/bench
        page->discard();
        pump(process, headless);
        page.clear();
        bench::closeHomePage(process, headless, home);
        // The registration is made outside this run's objects, so it is taken back here; the run
        // on the next server registers again.
        EditEventDelegate::registerFactory(CHOICE(EventType, invoice), nullptr);
        Policy::global().load(nullptr);
        // Autoreleased objects go while the application they were made under still exists.
        scope.pool()->drain();
        application.reset();
    }
    // Stands outside the block, so the application is gone by now: PostgreSQL refuses to drop a
    // database that still has sessions.
    testsupport::dropDatabase(server, database);
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([](com::Process& process, platform::HeadlessWindowSystem& headless,
                                           testsupport::Server server,
                                           const char* name) { runServer(process, &headless, server, name); });
}
