// The process-wide template set shared across threads: workers ask for built-in subjects while the
// GUI thread resets the set as the template list page does on every draw, and the bulk workshop's
// run (its subject read on the GUI thread) writes on its worker beside the resets. Under
// ThreadSanitizer a race on the set, or a set freed under a reader, fails the test; in the other
// builds a reader would see a wrong subject or a freed set.
//
// A program of its own over the schema and a database, without the toolkit: the fonts a page
// fixture loads start a thread of the text library's own that ThreadSanitizer cannot follow.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Events/BulkWorkshopRun.h"
#include "Events/EventTemplateCache.h"
#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "query/ApplicationDatabase.h"

using recordclassestest::text;

namespace threadtest {

class EventTemplateCacheThreadServerTest : public recordclassestest::SchemaServerTest {
protected:
    void SetUp() override
    {
        SchemaServerTest::SetUp();
        if (HasFatalFailure())
            return;
        framework::ApplicationDatabase::set(database);
        EventTemplateCache::reset();
    }
    void TearDown() override
    {
        EventTemplateCache::reset();
        framework::ApplicationDatabase::release(database);
    }
    // A template row with its built-in row; the sequence and names are the identity's, so that
    // the rows of the test program's tests never clash.
    void addBuiltin(const std::string& key, bool enabled, const std::string& subject)
    {
        const int identity = newIdentity();
        insert("EventTemplate", identity,
               {{"name", "'" + key + std::to_string(identity) + "'"},
                {"sequence", std::to_string(identity)},
                {"type", std::to_string(CHOICE(EventType, training)->identity())},
                {"subject", "'" + subject + "'"}});
        insert("EventTemplateBuiltin", newIdentity(),
               {{"eventTemplate", std::to_string(identity)},
                {"name", "'" + key + "'"},
                {"isEnabled", enabled ? "1" : "0"}});
        flush();
    }

    com::Process process;
    com::AutoreleaseScope processScope;
};

TEST_P(EventTemplateCacheThreadServerTest, ReadersOnFourThreadsAndTenThousandResets)
{
    addBuiltin("assessment", true, "Workplace assessment");
    addBuiltin("contact", false, "Phone call");
    std::atomic<bool> resetting{true};
    std::atomic<int> wrong{0};
    std::atomic<int> reads{0};
    std::vector<std::thread> readers;
    for (int each = 0; each < 4; ++each)
        readers.emplace_back([&] {
            // A worker reads at least a few times, also after the resets have ended.
            for (int round = 0; resetting.load() || round < 20; ++round) {
                com::AutoreleaseScope scope;
                const bool right = text(EventTemplateCache::assessmentSubject()) == "Workplace assessment" &&
                    text(EventTemplateCache::builtinSubject(com::String("contact"))) == "Phone call" &&
                    text(EventTemplateCache::trainingSubject()) == "training";
                if (!right)
                    ++wrong;
                ++reads;
            }
        });
    for (int round = 0; round < 10000; ++round) {
        EventTemplateCache::reset();
        std::this_thread::yield();
    }
    resetting = false;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(0, wrong.load());
    EXPECT_GE(reads.load(), 80);
}

// The bulk workshop's run on a worker while this thread resets the set and reads its subjects: the
// run gets the subject and the user handed in and writes on a command of its own, so its rows carry
// the subject read before it started.
TEST_P(EventTemplateCacheThreadServerTest, AWorkshopRunOnAWorkerWhileTheSetIsReset)
{
    addBuiltin("assessment", true, "Workshop assessment");
    // A course of the test's own, so that the rows of the shared database never clash.
    const int course = newIdentity(), folder = newIdentity(), module = newIdentity(), mark = newIdentity();
    const int location = newIdentity(), method = newIdentity(), funding = newIdentity();
    insert("Course", course, {{"identifier", "'W" + std::to_string(course) + "'"}});
    insert("CourseFolder", folder, {{"course", std::to_string(course)}, {"name", "'Core'"}});
    insert("Module", module, {{"identifier", "'M" + std::to_string(module) + "'"}, {"nominalHours", "8"}});
    insert("Mark", mark, {{"name", "'Competent" + std::to_string(mark) + "'"}});
    insert("DeliveryLocation", location, {{"identifier", "'L" + std::to_string(location) + "'"}});
    insert("DeliveryMethod", method, {{"name", "'Method" + std::to_string(method) + "'"}});
    com::Retained<adt::Set<unsigned int>> enrolments;
    enrolments.adopt(new adt::Set<unsigned int>);
    int first = 0;
    for (int day = 1; day <= 3; ++day) {
        const int enrolment = newIdentity();
        if (first == 0)
            first = enrolment;
        insert("Enrolment", enrolment,
               {{"course", std::to_string(course)},
                {"enrolmentDate", "'2025-03-0" + std::to_string(day) + "'"},
                {"defaultDeliveryLocation", std::to_string(location)},
                {"defaultDeliveryMethod", std::to_string(method)},
                {"defaultFunding", std::to_string(funding)}});
        enrolments->insert(static_cast<unsigned int>(enrolment));
    }
    insert("Funding", funding, {{"enrolment", std::to_string(first)}});
    flush();

    BulkWorkshopRun run;
    run.folder = folder;
    run.module = module;
    run.date.date().setYear(2025);
    run.date.date().setMonth(5);
    run.date.date().setDay(20);
    run.mark = mark;
    run.subject = EventTemplateCache::assessmentSubject();
    run.enrolments = enrolments;
    std::atomic<bool> running{true};
    std::string failure;
    std::thread worker([&] {
        try {
            run.enrol(nullptr);
        } catch (com::Exception& refused) {
            failure = refused.traceText().text();
        }
        running = false;
    });
    int resets = 0;
    while (running.load() || resets < 20) {
        com::AutoreleaseScope scope;
        EventTemplateCache::reset();
        EXPECT_EQ(std::string(EventTemplateCache::assessmentSubject().text()), run.subject.text());
        ++resets;
    }
    worker.join();
    ASSERT_EQ(failure, "");
    const auto made = rows(clientSql("select count(*), min(e.[subject]), max(e.[subject]) from [Event] e join "
                                     "[ModuleEvent] me on me.[event] = e.[_identity] join [ModuleEnrolment] m on "
                                     "m.[_identity] = me.[moduleEnrolment] where m.[folder] = " +
                                     std::to_string(folder)));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], (std::vector<std::string>{"3", run.subject.text(), run.subject.text()}));
}

ODBC_ON_BOTH_SERVERS(EventTemplateCacheThreadServerTest);

}  // namespace threadtest
