// Benchmark (not a test), on MariaDB: an edit page opened on an existing record, from the page's
// making to its first paint: the record loaded by identity, the entries prepared, the document
// written, laid out and painted in a headless page window of the tests. The page is a learner's:
// four strings (two of them an e-mail address and a phone number), an identifier, a date, a
// number, a choice and a memo, over a table of their columns in a database of its own on the
// server that tools/test-servers starts (export the lines it prints; tools/bench does it all).
// The figure is the best of the rounds' medians, in seconds; the target is 30 ms.
//
//     FONTCONFIG_FILE=$PWD/Foundation/ui/tests/data/fonts.conf build/bench/bench/edit_page_bench [opens]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "KindsTestSupport.h"
#include "PageTestSupport.h"
#include "creation/CreateDatabaseJob.h"
#include "creation/CreateDatabaseWorker.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/NumberEntries.h"
#include "entries/TextEntries.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "schema/ModelOfTableIdentifier.h"

namespace {

using Clock = std::chrono::steady_clock;

// The table model is built once and shared by every page the benchmark opens. The member
// initialisers run in declaration order and do the building: the framework first, then the table,
// then its fields. The constructor body then only sets properties on fields that already exist.
struct Tables {
    Tables()
    {
        // The text lengths given here and for the number (40, 40, 80, 20 and 10) match the varchar
        // columns that Bench::prepare() creates, so change both together.
        stringField(givenName, "Given Name", 40, false);
        stringField(surname, "Surname", 40, false);
        stringField(email, "Email", 80, true);
        stringField(phone, "Phone", 20, true);
        number->setLength(10);
        number->setNullable(true);
        number->setAutomate(true);
        number->setTitle("Learner Number");
        born->setNullable(true);
        born->setTitle("Date of Birth");
        hours->setNullable(true);
        hours->setTitle("Hours");
        status->setTitle("Status");
        notes->setNullable(true);
        notes->setTitle("Notes");
    }
    static void stringField(framework::ModelOfTableString* field, const char* title, int length, bool nullable)
    {
        field->setLength(length);
        field->setNullable(nullable);
        field->setTitle(title);
    }

    schematest::CurrentFramework framework;
    // The comma expression makes a member initialiser run addBuiltInChoices() after the framework
    // exists and before the table and its fields are made. The value itself is just true, so
    // moving or removing this member changes the set-up.
    bool builtInChoices = (framework->addBuiltInChoices(), true);
    framework::ModelOfTable* learner = [] {
        framework::ModelOfTable* table = schematest::makeTable("Learner", false);
        table->setTitle("Learner");
        return table;
    }();
    framework::ModelOfTableString* givenName =
        schematest::addField<framework::ModelOfTableString>(learner, "givenName", &framework::frameworkType::string);
    framework::ModelOfTableString* surname =
        schematest::addField<framework::ModelOfTableString>(learner, "surname", &framework::frameworkType::string);
    framework::ModelOfTableString* email =
        schematest::addField<framework::ModelOfTableString>(learner, "email", &framework::frameworkType::email);
    framework::ModelOfTableString* phone =
        schematest::addField<framework::ModelOfTableString>(learner, "phone", &framework::frameworkType::phone);
    framework::ModelOfTableIdentifier* number =
        schematest::addField<framework::ModelOfTableIdentifier>(learner, "number");
    framework::ModelOfTableDate* born = schematest::addField<framework::ModelOfTableDate>(learner, "born");
    framework::ModelOfTableNumber* hours = schematest::addField<framework::ModelOfTableNumber>(learner, "hours");
    framework::ModelOfChoice* statusList = kindstest::makeChoice("LearnerStatus",
                                                                 {{{"active", "Active", "Act", "A"}},
                                                                  {{"deferred", "Deferred", "Def", "D"}},
                                                                  {{"withdrawn", "Withdrawn", "Wd", "W"}},
                                                                  {{"completed", "Completed", "Cmp", "C"}}});
    // statusList has to be declared above this member, because its pointer is read here during
    // initialisation.
    framework::ModelOfTableChoice* status = kindstest::choiceField(learner, "status", statusList);
    framework::ModelOfTableMemo* notes = schematest::addField<framework::ModelOfTableMemo>(learner, "notes");
};

// Each value is tied to this record and to one field model of t, so t must be complete before a
// Learner is made. Every page makes a Learner of its own.
struct Learner : fabrication::Record {
    explicit Learner(Tables& t)
        : Record(t.learner), givenName(*this, t.givenName), surname(*this, t.surname), email(*this, t.email),
          phone(*this, t.phone), number(*this, t.number), born(*this, t.born), hours(*this, t.hours),
          status(*this, t.status), notes(*this, t.notes)
    {}
    fabrication::StringValue givenName, surname, email, phone;
    fabrication::IdentifierValue number;
    fabrication::DateValue born;
    fabrication::NumberValue hours;
    fabrication::ChoiceValue status;
    fabrication::MemoValue notes;
};

class LearnerEditPage : public fabrication::EditPage {
public:
    explicit LearnerEditPage(Tables& t)
        : EditPage(learner, com::String("{Add} {Learner}")), learner(t), givenName(*this, learner.givenName),
          surname(*this, learner.surname), email(*this, learner.email), phone(*this, learner.phone),
          number(*this, learner.number), born(*this, learner.born), hours(*this, learner.hours),
          status(*this, learner.status), notes(*this, learner.notes)
    {}
    // The order of these calls is the order in which the entries are written to the form, and it
    // differs from the order of the members. The section writer is not needed.
    void writeForm(fabrication::SectWriter&, fabrication::FormWriter& form) override
    {
        form.writeEntry(givenName);
        form.writeEntry(surname);
        form.writeEntry(number);
        form.writeEntry(born);
        form.writeEntry(email);
        form.writeEntry(phone);
        form.writeEntry(status);
        form.writeEntry(hours);
        form.writeEntry(notes);
    }

    // Must stay declared before the entries: members are constructed in declaration order, and
    // each entry is given one of this record's values.
    Learner learner;
    fabrication::StringEntry givenName, surname, email, phone;
    fabrication::IdentifierEntry number;
    fabrication::DateEntry born;
    fabrication::NumberEntry hours;
    fabrication::ChoiceEntry status;
    fabrication::MemoEntry notes;
};

// A headless page window over a home page, with the application of the page tests connected to
// a database of the benchmark's own, as the page tests set them up.
class Bench {
public:
    Bench()
    {
        auto system = std::make_unique<platform::HeadlessWindowSystem>(&loop);
        // Keeps a plain pointer, because the next line moves ownership into install(). pump() and
        // open() use it until the destructor installs nullptr.
        headless = system.get();
        platform::WindowSystem::install(std::move(system));
        win::Display::installServices();
        theme = std::make_unique<testing_support::TestTheme>();
        // The database has to exist before the connection string is used to open it below.
        testsupport::createDatabase(server, name);
        application.connection = testsupport::connectionString(server, name);
        com::AutoreleaseScope opening;
        database = odbc::Database::open(&critical, application.connection.c_str(), "bench");
    }
    // Takes things down in dependency order: the window, the home page, the connection, the window
    // system, and last the database itself. Both pumps come before the window system is removed,
    // since pump() reads headless.
    ~Bench()
    {
        // The home page may have no controller, or its window may already be gone (a handle of 0).
        // In either case there is nothing to destroy.
        if (qv::PageWindow* shown = home->controller() ? home->controller()->window() : nullptr;
            shown != nullptr && shown->handle() != 0)
            shown->destroy();
        pump();
        home.clear();
        pump();
        // Lets go of the benchmark's own connection before the database is dropped.
        database.clear();
        platform::WindowSystem::install(nullptr);
        theme->end();
        testsupport::dropDatabase(server, name);
    }

    // Has to run before open() and before the destructor, since both go through home, which is set
    // here. It fills the database first, then connects the application and shows the home page.
    void prepare()
    {
        {
            com::AutoreleaseScope scope;
            odbc::Command* command = database->queryCommand();
            // The column names must equal the field names in Tables. _ordinal and _identity are
            // not in this list, though the statements below use them, so they have to come from
            // createTable().
            recordtest::createTable(*command, true, "Learner",
                                    "[givenName] varchar(40) not null, [surname] varchar(40) not null, [email] "
                                    "varchar(80) null, [phone] varchar(20) null, [number] varchar(10) null, [born] "
                                    "date null, [hours] integer null, [status] integer null, [notes] text null");
            std::unique_ptr<framework::CreateDatabaseWorker> worker =
                framework::CreateDatabaseWorker::create(database->alterCommand());
            framework::CreateDatabaseJob::createFrameworkIdentifierTable(*worker);
            // The name joins the table and field names of Tables. The format, an L and five #
            // signs, fits the number 'L01000' inserted below, and the previous value 1000 agrees
            // with its digits.
            run("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) "
                "values (1, 'Learner.number', 'L#####', 1000, 1)");
            // Twelve copies of a 73-character sentence make a memo of 876 characters. The sentence
            // holds no apostrophe, so it can be joined into the SQL literal as it is.
            std::string notes;
            for (int line = 0; line < 12; ++line)
                notes += "Attended the induction; workplace assessment booked with the supervisor. ";
            // The doubled apostrophe in O''Brien is SQL quoting. The stored surname is O'Brien,
            // which open() compares with to prove that the record was loaded.
            run("insert into [Learner] ([_ordinal], [givenName], [surname], [email], [phone], [number], [born], "
                "[hours], [status], [notes]) values (1, 'Zoe', 'O''Brien', 'zoe.obrien@example.edu.au', "
                "'0412 345 678', 'L01000', '1998-04-17', 640, 1, '" +
                notes + "')");
            // The server assigns no identity that this code assumes: it is read back from the
            // table's single row, and open() uses it each time.
            identity = std::stoi(recordtest::firstColumn(database, "select [_identity] from [Learner]"));
        }
        com::UUID id;
        com::Retained<odbc::SignOn> source;
        source.adopt(new odbc::SignOn(id));
        application.connect(source, "tester", "");
        home.adopt(new shelltest::HomePage());
        home->startToInteract();
        // Works off what showing the home page queued, so that it is not counted in the first
        // open().
        pump();
    }

    // One page opened on the row until its first paint, then discarded (not timed).
    double open()
    {
        com::AutoreleaseScope scope;
        // The clock starts before the page is made, so constructing the record and its nine
        // entries is part of the figure.
        Clock::time_point start = Clock::now();
        com::Retained<LearnerEditPage> page;
        page.adopt(new LearnerEditPage(tables));
        // Set before the page is pushed, so that it opens on the stored row; the isAdding() check
        // below confirms it.
        page->setIdentity(var::Identity::create(identity));
        home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
        pump();
        // Read before the checks and the closing key, so neither is counted.
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Stops the run if another page is shown, the page is adding, or the surname is wrong,
        // because a time for a page that loaded nothing would mislead.
        if (home->controller()->shownPage() != page.get() || page->isAdding() ||
            entriestest::text(page->learner.surname.displayText()) != "O'Brien") {
            std::fprintf(stderr, "the page did not open on the learner\n");
            std::exit(1);
        }
        // Sends the key that discards the page, so that the next open() pushes a new one over the
        // home page.
        headless->typeKey('D', false, true);
        pump();
        pump();
        return seconds;
    }

private:
    void run(const std::string& sql)
    {
        // Drains the objects of each statement as soon as it has run.
        com::AutoreleaseScope scope;
        database->queryCommand()->execute(sql.c_str());
    }
    // The window's loop, then the process's, until the window has nothing left to do (the paint
    // that showing the page posted among it).
    void pump()
    {
        // The limit of 1000 rounds ends the loop even if input keeps arriving.
        for (int round = 0; round < 1000; ++round) {
            // Sampled before pumping, so the loop ends only after a round that began with no input
            // queued. With one key waiting, the first round handles it and the second finds none,
            // pumps both loops once more and stops.
            const bool waiting = headless->queuedInput() > 0;
            testing_support::pumpMessages(loop);
            testing_support::pumpMessages(process.loop());
            if (!waiting)
                break;
        }
    }

    const testsupport::Server server = testsupport::Server::MariaDB;
    const std::string name = "vanto_edit_page_bench";
    // Declaration order matters: the process and its scope are constructed before the members
    // below and destroyed after them, and the loop is there before the window system is given its
    // address.
    com::Process process;
    com::AutoreleaseScope processScope;
    platform::MessageLoop loop;
    platform::HeadlessWindowSystem* headless = nullptr;
    std::unique_ptr<testing_support::TestTheme> theme;
    com::Critical critical;
    com::Retained<odbc::Database> database;
    Tables tables;
    entriestest::PageApplication application;
    com::Retained<shelltest::HomePage> home;
    std::int32_t identity = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    // Checked before a Bench is made, because its constructor already needs the server.
    if (!platform::system::environmentValue("VANTO_TEST_MARIADB_SOCKET")) {
        std::fprintf(stderr, "VANTO_TEST_MARIADB_SOCKET is not set (tools/test-servers start DIR prints it)\n");
        return 1;
    }
    // atoi gives 0 for text that is not a number, so a missing, zero, negative or unreadable
    // argument means 100 opens. At least one sample is therefore taken in each round.
    const int opens = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 100;
    const int rounds = 3;
    auto bench = std::make_unique<Bench>();
    bench->prepare();
    bench->open();  // the fonts' width tables and the first statements
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> times;
        for (int i = 0; i < opens; ++i)
            times.push_back(bench->open());
        std::sort(times.begin(), times.end());
        // With 100 sorted times this takes index 50, the upper of the two middle ones; with a
        // single time it takes index 0. Medians of 24, 22 and 23 ms would give a best of 22.
        best = std::min(best, times[times.size() / 2]);
    }
    // Closes the window and drops the database before the figures are printed.
    bench.reset();
    std::printf("MariaDB    edit page of 9 entries opened on a record (load, document, layout, paint), median of %d, "
                "best of %d rounds: %.2f ms (target 30)\n",
                opens, rounds, best * 1000);
    std::printf("seconds %.6f\n", best);  // tools/bench
    return 0;
}
