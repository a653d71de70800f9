// The process-wide template set shared across threads: workers ask for built-in subjects (the
// bulk workshop does so on its thread) while the GUI thread resets the set as the template list
// page does on every draw. Under ThreadSanitizer a race on the set, or a set freed under a reader,
// fails the test; in the other builds a reader would see a wrong subject or a freed set.
//
// A program of its own over the schema and a database, without the toolkit: the fonts a page
// fixture loads start a thread of the text library's own that ThreadSanitizer cannot follow.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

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

ODBC_ON_BOTH_SERVERS(EventTemplateCacheThreadServerTest);

}  // namespace threadtest
