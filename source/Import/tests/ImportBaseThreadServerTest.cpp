// Record and carry on, on MariaDB and PostgreSQL, through the small test import: the records that
// fail are recorded in order with their lines and leave no row (each record is its own
// transaction), the others are written; identical failures stay two entries; a stop ends the run
// with no entry; a step that fails as a whole is recorded and the next step runs; and a run of
// every value kind the base carries reads back equal through the server's own client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImportThreadSupport.h"
#include "ViewServerSupport.h"

using namespace importtest;

namespace importbaseserver {

using Lines = std::vector<std::string>;

class ImportBaseServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        other(ProbeTableSql);
        thread.adopt(new ProbeImportThread());
        errors.adopt(new adt::List<e::Trace>());
        thread->setErrors(errors);
        thread->coursesTable = "import_probe";
    }
    void TearDown() override
    {
        thread.clear();
        errors.clear();
        ViewServerTest::TearDown();
    }
    static ProbeRecord probe(int key, const char* identifier, const char* name, bool refuse = false)
    {
        ProbeRecord record;
        record.key = key;
        record.identifier = identifier;
        record.name = name;
        record.refuse = refuse;
        return record;
    }
    Lines written()
    {
        return rows("select source_key, identifier, coalesce(name, '(null)'), "
                    "coalesce(cast(started as char(10)), '(null)') from import_probe order by source_key");
    }
    static Lines refusal(const char* identifier, const char* name)
    {
        return {"Unable to import probe", std::string(" - Identifier: ") + identifier, std::string(" - Name: ") + name,
                "The probe was refused"};
    }
    com::Retained<ProbeImportThread> thread;
    com::Retained<adt::List<e::Trace>> errors;
};

TEST_P(ImportBaseServer, FailedRecordsAreRecordedInOrderAndTheOthersWritten)
{
    thread->records = {probe(1, "S1", "Avery, Jo"), probe(2, "S2", "Bell, Kim", true), probe(3, "S3", "Cho, Lee"),
                       probe(4, "S4", "Dunn, Max", true), probe(5, "S5", "Eyre, Ned")};
    thread->run(nullptr);
    EXPECT_EQ(thread->written, 3);
    EXPECT_EQ(written(), (Lines{"1|S1|Avery, Jo|(null)", "3|S3|Cho, Lee|(null)", "5|S5|Eyre, Ned|(null)"}));
    EXPECT_EQ(errorLines(errors), (std::vector<Lines>{refusal("S2", "Bell, Kim"), refusal("S4", "Dunn, Max")}));
}

TEST_P(ImportBaseServer, IdenticalFailuresAreTwoEntriesAndAStopRecordsNone)
{
    thread->records = {probe(7, "S7", "Same", true), probe(7, "S7", "Same", true), probe(8, "S8", "Kept")};
    ProbeRecord stop = probe(9, "S9", "Never");
    stop.stop = true;
    thread->records.push_back(stop);
    EXPECT_THROW(thread->run(nullptr), e::ThreadTerminated);
    EXPECT_EQ(errorLines(errors), (std::vector<Lines>{refusal("S7", "Same"), refusal("S7", "Same")}));
    EXPECT_EQ(written(), (Lines{"8|S8|Kept|(null)"}));
}

// A connection its server ends (as a server stopped mid-run would) is listed once, with the record
// it met, and ends the run as a stop does: the records after it are neither tried nor listed, those
// before stay written.
TEST_P(ImportBaseServer, ALostConnectionIsListedOnceAndEndsTheRun)
{
    for (int key = 1; key <= 5; ++key)
        thread->records.push_back(probe(key, ("S" + std::to_string(key)).c_str(), "Name"));
    thread->reached = [&](const ProbeRecord& record) {
        if (record.key != 3)
            return;
        endSessionOf(*thread->command());
    };
    EXPECT_THROW(thread->run(nullptr), e::ThreadTerminated);
    EXPECT_TRUE(thread->connectionLost());
    const std::vector<Lines> recorded = errorLines(errors);
    ASSERT_EQ(recorded.size(), 1u) << ::testing::PrintToString(recorded);
    ASSERT_GE(recorded[0].size(), 5u);
    EXPECT_EQ(Lines(recorded[0].begin(), recorded[0].begin() + 5),
              (Lines{"The import stopped: the connection to the database was lost", "Unable to import probe",
                     " - Identifier: S3", " - Name: Name", "Lost ODBC connection"}));
    EXPECT_EQ(written(), (Lines{"1|S1|Name|(null)", "2|S2|Name|(null)"}));
}

// The import lock is the session's and ends with it: an import whose session the server ends
// between two records goes on in no other session, so it writes nothing more and stops at the next
// record with the loss listed; an import begun once that session had gone finds the lock free
// and runs whole.
TEST_P(ImportBaseServer, AnImportWhoseSessionEndedGoesOnNowhereAndTheNextRuns)
{
    for (int key = 1; key <= 4; ++key)
        thread->records.push_back(probe(key, ("S" + std::to_string(key)).c_str(), "Name"));
    com::Retained<adt::List<e::Trace>> nextErrors;
    nextErrors.adopt(new adt::List<e::Trace>());
    com::Retained<ProbeImportThread> next;
    next.adopt(new ProbeImportThread());
    next->setErrors(nextErrors);
    next->coursesTable = "import_probe";
    next->records = {probe(10, "N10", "Next"), probe(11, "N11", "Next")};
    thread->reached = [&](const ProbeRecord& record) {
        if (record.key != 3)
            return;
        endSessionOf(*thread->command(), true);
        next->run(nullptr);
    };
    EXPECT_THROW(thread->run(nullptr), e::ThreadTerminated);
    EXPECT_EQ(errorLines(nextErrors), std::vector<Lines>{});
    const std::vector<Lines> recorded = errorLines(errors);
    ASSERT_EQ(recorded.size(), 1u) << ::testing::PrintToString(recorded);
    ASSERT_GE(recorded[0].size(), 3u);
    EXPECT_EQ(Lines(recorded[0].begin(), recorded[0].begin() + 3),
              (Lines{"The import stopped: the connection to the database was lost", "Unable to import probe",
                     " - Identifier: S3"}));
    EXPECT_EQ(written(), (Lines{"1|S1|Name|(null)", "2|S2|Name|(null)", "10|N10|Next|(null)", "11|N11|Next|(null)"}));
}

TEST_P(ImportBaseServer, AFailedStepIsRecordedAndTheNextStepRuns)
{
    thread->coursesTable = "import_course_missing";
    thread->records = {probe(1, "S1", "Avery, Jo")};
    thread->run(nullptr);
    const std::vector<Lines> recorded = errorLines(errors);
    ASSERT_EQ(recorded.size(), 1u);
    ASSERT_GE(recorded[0].size(), 2u) << "the server's lines follow the step's";
    EXPECT_EQ(recorded[0][0], "Unable to import courses");
    EXPECT_EQ(written(), (Lines{"1|S1|Avery, Jo|(null)"}));
}

TEST_P(ImportBaseServer, EveryValueKindReadsBackEqual)
{
    const std::string wide20 = "ABCDEFGHIJ'K,LMNOPQR";  // the identifier's full width
    const std::string wide60 = "O'Brien, \"Jo\", of Smith & Sons; 50% off, 60 characters long!";
    ASSERT_EQ(wide20.size(), 20u);
    ASSERT_EQ(wide60.size(), 60u);
    Lines expected;
    for (int key = 1; key <= 20; ++key) {
        ProbeRecord record = probe(key, ("K" + std::to_string(key)).c_str(), ("Name, " + std::to_string(key)).c_str());
        if (key == 1)
            record.identifier = wide20;
        if (key == 2)
            record.name = wide60;
        if (key == 5)
            record.name = "Caf\xe9 \x96 \x93Jo\x94 \x80";  // Windows-1252, as the program's texts are
        if (key % 3 == 0)
            record.name = NullText;
        if (key % 4 == 0) {
            record.year = 1990 + key;
            record.month = key % 12 + 1;
            record.day = key;
        }
        if (key == 10) {
            record.year = 1899;
            record.month = 1;
            record.day = 1;
        }
        record.refuse = key == 13;
        thread->records.push_back(record);
        if (record.refuse)
            continue;
        std::string started = "(null)";
        if (key % 4 == 0) {
            char text[16];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", record.year, record.month, record.day);
            started = text;
        }
        std::string name = record.name == NullText ? "(null)" : record.name;
        if (key == 5)
            name = "Caf\u00e9 \u2013 \u201cJo\u201d \u20ac";  // as the server's client shows them
        expected.push_back(std::to_string(key) + "|" + record.identifier + "|" + name + "|" + started);
    }
    thread->run(nullptr);
    EXPECT_EQ(written(), expected);
    EXPECT_EQ(errorLines(errors),
              (std::vector<Lines>{{"Invalid Start Date in the past", " - Date: 01/01/1899", " - Identifier: K10"},
                                  refusal("K13", "Name, 13")}));
}

// The test import on a thread of its own, as a page runs it: the list made here before the start
// and read here after the end arrived.
class FinishingProbeThread : public ProbeImportThread {
public:
    void didFinish(e::Trace* trace) override
    {
        finished = true;
        ended = trace != nullptr ? e::Trace::text(trace).text() : "";
        ProbeImportThread::didFinish(trace);
    }
    bool finished = false;
    std::string ended;
};

TEST_P(ImportBaseServer, ARunOnItsOwnThreadRecordsIntoTheListHandedOver)
{
    com::Retained<FinishingProbeThread> worker;
    worker.adopt(new FinishingProbeThread());
    worker->setErrors(errors);
    worker->coursesTable = "import_probe";
    worker->records = {probe(1, "S1", "Avery, Jo"), probe(2, "S2", "Bell, Kim", true)};
    worker->threadStart();
    for (int i = 0; i < 6000 && !worker->finished; ++i) {
        testing_support::pumpMessages(process.loop());
        process.loop().wait(10);
    }
    ASSERT_TRUE(worker->finished);
    EXPECT_EQ(worker->ended, "");
    EXPECT_EQ(errorLines(errors), (std::vector<Lines>{refusal("S2", "Bell, Kim")}));
    EXPECT_EQ(written(), (Lines{"1|S1|Avery, Jo|(null)"}));
}

ODBC_ON_BOTH_SERVERS(ImportBaseServer);

}  // namespace importbaseserver
