// The recalculation of derived values on real MariaDB and PostgreSQL servers over the whole
// schema: each kind puts back what SQL spoilt and writes no row that is right, a person's name
// index follows a name changed behind the program's back, an empty table is a step of no items,
// a stop keeps the rows done, and the console's page name opens the page of the kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/CalculateDatabasePage.h"
#include "Application/PageFactories.h"
#include "EntriesTestSupport.h"
#include "OdbcServerFixture.h"
#include "ProcessTestSupport.h"
#include "RecordClassesTestSupport.h"
#include "RecordServerSupport.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "recordclasses/raw/RawEvent.h"
#include "recordclasses/raw/RawModuleEnrolment.h"
#include "recordclasses/raw/RawPerson.h"
#include "recordclasses/raw/RawUnitOfStudyEnrolment.h"

namespace {

using namespace recordclassestest;

// Rows are made through the program's own save, spoilt or renamed with plain SQL, recalculated and
// then read back with SQL. The calculate helper runs a kind on the test's own thread and leaves
// its progress step in lastStep, while the stop test runs the same thread object's work on a
// worker so that it can be ended midway. Tests that check which rows were written rely on a first
// run having settled the values, or on the dates being null until a run.
class CalculateDatabaseServer : public SchemaServerTest {
protected:
    void save(fabrication::Record& record)
    {
        // The scope ends with each save, so what the save autoreleases is let go before the next
        // one and does not pile up over a test.
        com::AutoreleaseScope scope;
        saveReported(database, record);
    }
    template <class Raw>
    int made()
    {
        Raw record;
        fillWithRows(record);
        save(record);
        return record.identity();
    }
    // An enrolment with a training event on the day: its commencement date comes from it.
    int enrolmentTrainedOn(int day)
    {
        // The enrolment is saved first because the event refers to it by identity. Saving the
        // event leaves the commencement date null; a recalculation fills it in.
        const int enrolment = made<RawEnrolment>();
        RawEvent event;
        event.type.setItem(CHOICE(EventType, training));
        event.enrolment.setIdentity(enrolment);
        event.date.storage().setYear(2020);
        event.date.storage().setMonth(2);
        event.date.storage().setDay(day);
        fillWithRows(event);
        save(event);
        return enrolment;
    }

    // Runs the kind's recalculation on this thread; the failure text, empty when it went through.
    std::string calculate(int kind)
    {
        com::AutoreleaseScope scope;
        com::Retained<querytest::StepDisplay> display;
        display.adopt(new querytest::StepDisplay());
        display->rootProgress()->start();
        try {
            CalculateDatabaseThread::create(nullptr, display->rootProgress(), kind, database)
                ->run(display->rootProgress());
            // Retained in the fixture because the display and the scope end with this call. A
            // failed run does not reach this line and leaves the step of an earlier run, so
            // callers check for an empty failure text before they read it.
            lastStep = display->rootProgress()->child();
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
        return "";
    }

    // The first column of the first row. No row and a null both give an empty text, so an expected
    // "" does not tell them apart.
    std::string value(const std::string& sql)
    {
        const auto found = rows(clientSql(sql));
        return found.empty() || found[0].empty() ? "" : found[0][0];
    }
    // Joins for an SQL in list: 4 and 5 give "4, 5". An empty vector gives an empty text, which is
    // no valid list between the brackets.
    std::string identities(const std::vector<int>& of)
    {
        std::string list;
        for (int identity : of)
            list += (list.empty() ? "" : ", ") + std::to_string(identity);
        return list;
    }

    com::Retained<com::Progress> lastStep;
};

// What a kind reads and the derived column that SQL spoils: its right value is what a first run
// gives, and a spoilt one is put back.
struct KindCase {
    int kind;
    const char* table;
    const char* column;
    // An SQL literal with its quotes, pasted as it stands into the update. It has to differ from
    // the right value, or the second run would have nothing to write.
    const char* spoilt;
};

TEST_P(CalculateDatabaseServer, EachKindPutsBackWhatWasSpoiltAndWritesOnlyThoseRows)
{
    const KindCase cases[] = {
        {CalculateDatabasePage::Enrolments, "Enrolment", "commencementDate", "'2001-01-01'"},
        {CalculateDatabasePage::ModuleEnrolments, "ModuleEnrolment", "actualStartDate", "'2001-01-01'"},
        {CalculateDatabasePage::UnitOfStudyEnrolments, "UnitOfStudyEnrolment", "censusDate", "'2001-01-01'"},
    };
    const std::vector<int> enrolments = {enrolmentTrainedOn(3), enrolmentTrainedOn(4), made<RawEnrolment>()};
    const std::vector<int> modules = {made<RawModuleEnrolment>(), made<RawModuleEnrolment>()};
    const std::vector<int> units = {made<RawUnitOfStudyEnrolment>(), made<RawUnitOfStudyEnrolment>()};
    for (const KindCase& each : cases) {
        SCOPED_TRACE(each.table);
        // Hides the made template inside the loop. Its first identity is the row that gets spoilt.
        const std::vector<int>& made = each.kind == CalculateDatabasePage::Enrolments ? enrolments
            : each.kind == CalculateDatabasePage::ModuleEnrolments                    ? modules
                                                                                      : units;
        const std::string table = std::string("[") + each.table + "]";
        const std::string column = std::string("[") + each.column + "]";
        // Settles every row first. Without this run the second one would also write rows that had
        // never been calculated, and the count of one update would not hold.
        ASSERT_EQ("", calculate(each.kind));
        ASSERT_TRUE(lastStep);
        // Compared with the table's own count, not with the number of rows made above, since
        // filling other records may add rows to the table.
        EXPECT_EQ(value("select count(*) from " + table), std::to_string(lastStep->itemTotal()));
        const std::string right =
            value("select " + column + " from " + table + " where [_identity] = " + std::to_string(made[0]));
        // The first row spoilt, every row's time of change put back: only the spoilt row is written.
        run("update " + table + " set " + column + " = " + each.spoilt +
            " where [_identity] = " + std::to_string(made[0]));
        // Comes after the spoiling, so the spoilt row's time is put back too, and before the run,
        // so a later time can only come from the recalculation.
        run("update " + table + " set [_modified] = '2001-01-01 00:00:00'");
        {
            // Lives in a block of its own so that it sees the recalculation's statements and not
            // the checks that follow.
            Statements statements;
            ASSERT_EQ("", calculate(each.kind));
            const std::string update = "update " + std::string(table) + " set";
            EXPECT_EQ(1u, statements.holding(update).size());
            // The rows are read in identity order whatever the table's own order.
            std::vector<std::string> ordered;
            // Takes the text from the order clause to the end of the statement. Exactly one read
            // of the table is expected, with nothing after the identity.
            for (const std::string& sql : statements.holding(" order by "))
                if (sql.find("from " + table) != std::string::npos)
                    ordered.push_back(sql.substr(sql.find(" order by ")));
            EXPECT_EQ(std::vector<std::string>{" order by " + table + ".[_identity]"}, ordered);
        }
        EXPECT_EQ(right,
                  value("select " + column + " from " + table + " where [_identity] = " + std::to_string(made[0])));
        // The limit lies between the time put back, 2001, and the time of the run, so it counts
        // the rows written, whatever statement wrote them.
        EXPECT_EQ("1", value("select count(*) from " + table + " where [_modified] > '2002-01-01'"));
    }
    // The enrolments' own values: each trained one commences on its training day.
    EXPECT_EQ("2020-02-03",
              value("select [commencementDate] from [Enrolment] where [_identity] = " + std::to_string(enrolments[0]))
                  .substr(0, 10));
    EXPECT_EQ("2020-02-04",
              value("select [commencementDate] from [Enrolment] where [_identity] = " + std::to_string(enrolments[1]))
                  .substr(0, 10));
    // The third enrolment was made without a training event, so its date stays null, which reads
    // as an empty text.
    EXPECT_EQ("",
              value("select [commencementDate] from [Enrolment] where [_identity] = " + std::to_string(enrolments[2])));
}

TEST_P(CalculateDatabaseServer, PersonNamesFollowANameChangedBySql)
{
    const int pat = made<RawPerson>();
    const int kim = made<RawPerson>();
    run("update [Person] set [givenName] = 'Pat', [middleNames] = '', [surname] = 'Quokka' where [_identity] = " +
        std::to_string(pat));
    run("update [Person] set [givenName] = 'Kim', [middleNames] = '', [surname] = 'Numbat' where [_identity] = " +
        std::to_string(kim));
    // The person's indexed words in lower case and sorted, each followed by a space: Pat Quokka
    // gives "pat quokka ". Comparing the whole list also shows a word left over from an old name.
    const auto words = [&](int person) {
        std::string list;
        for (const auto& row : rows(clientSql("select lower(w.[word]) from [PersonNames] n join [Word] w on "
                                              "w.[_identity] = n.[word] where n.[person] = " +
                                              std::to_string(person) + " order by lower(w.[word])")))
            list += row.at(0) + " ";
        return list;
    };
    ASSERT_EQ("", calculate(CalculateDatabasePage::PersonNames));
    EXPECT_EQ("pat quokka ", words(pat));
    EXPECT_EQ("kim numbat ", words(kim));
    run("update [Person] set [surname] = 'Wombat' where [_identity] = " + std::to_string(pat));
    ASSERT_EQ("", calculate(CalculateDatabasePage::PersonNames));
    EXPECT_EQ("pat wombat ", words(pat));
    EXPECT_EQ("kim numbat ", words(kim));
}

TEST_P(CalculateDatabaseServer, AnEmptyTableIsAStepOfNoItems)
{
    // The test means something only while no row of this table exists; the step must still be
    // made, with a total of 0.
    ASSERT_EQ("0", value("select count(*) from [UnitOfStudyEnrolment]"));
    ASSERT_EQ("", calculate(CalculateDatabasePage::UnitOfStudyEnrolments));
    ASSERT_TRUE(lastStep);
    EXPECT_EQ(0, lastStep->itemTotal());
}

TEST_P(CalculateDatabaseServer, AStopKeepsTheRowsDoneAndLeavesTheRest)
{
    const std::vector<int> enrolments = {enrolmentTrainedOn(5), enrolmentTrainedOn(6), enrolmentTrainedOn(7)};
    // The stop comes while the first row is written: the run ends before the next row.
    com::AutoreleaseScope scope;
    com::Retained<querytest::StepDisplay> display;
    display.adopt(new querytest::StepDisplay());
    odbc::Database* shared = database;
    processtest::Worker* worker = com::autorelease(new processtest::Worker([shared](com::Progress* progress) {
        CalculateDatabaseThread::create(nullptr, progress, CalculateDatabasePage::Enrolments, shared)->run(progress);
    }));
    Statements statements;
    // Set before the worker starts, and called as the first update is issued. That row is still
    // finished and kept; the stop takes effect before the second, so of the three enrolments one
    // has a date and two stay null.
    Statements::onEach() = [worker](const std::string& sql) {
        if (sql.rfind("update [Enrolment]", 0) == 0)
            worker->terminate();
    };
    worker->setProgress(display->rootProgress());
    worker->threadStart();
    ASSERT_TRUE(processtest::pumpUntil(
        process, [&] { return worker->finished.load(); }, 60000));
    // The hook holds the worker's pointer, so it is cleared once the worker has finished and
    // before the queries below.
    Statements::onEach() = nullptr;
    EXPECT_NE(std::string::npos, worker->trace_.find("Thread has been terminated")) << worker->trace_;
    EXPECT_EQ("1",
              value("select count(*) from [Enrolment] where [commencementDate] is not null and [_identity] in (" +
                    identities(enrolments) + ")"));
    // Rows are taken in identity order, so the one row done has to be the first enrolment made.
    EXPECT_NE("",
              value("select [commencementDate] from [Enrolment] where [_identity] = " + std::to_string(enrolments[0])));
}

TEST_P(CalculateDatabaseServer, TheConsolesPageNameOpensThePageOfTheKind)
{
    CalculateDatabasePage::registerFactory();
    for (int kind = 0; kind < 4; ++kind) {
        PageFactories::Arguments arguments;
        arguments.number = kind;
        com::AutoreleaseScope scope;
        auto* page = dynamic_cast<CalculateDatabasePage*>(PageFactories::makePage("CalculateDatabasePage", arguments));
        ASSERT_NE(nullptr, page) << kind;
        EXPECT_EQ(kind, page->kind());
        EXPECT_EQ("Calculate Database", std::string(page->title().text()));
    }
    // The kinds run from 0 to 3, so 4 is the first number out of range and has to fail with a
    // message that names the kind.
    EXPECT_NE(std::string::npos, entriestest::failureOf([] { CalculateDatabaseThread::stepCaption(4); }).find("kind"));
}

// Value-parameterized tests run only when instantiated; this runs each test above on both servers.
ODBC_ON_BOTH_SERVERS(CalculateDatabaseServer);

}  // namespace
