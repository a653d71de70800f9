// The process-wide template set shared across threads: workers ask for built-in subjects (the
// bulk workshop does so on its thread) while the GUI thread resets the set as the template list
// page does on every draw. Under ThreadSanitizer a race on the set, or a set freed under a reader,
// fails the test; in the other builds a reader would see a wrong subject or a freed set.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "EventsTestSupport.h"

using namespace eventstest;

namespace threadtest {

using EventTemplateCacheThreadServerTest = TemplateServerTest;

TEST_P(EventTemplateCacheThreadServerTest, ReadersOnFourThreadsAndTenThousandResets)
{
    addTemplate("Workplace assessment", 1, CHOICE(EventType, training), "assessment", true, "Workplace assessment");
    addTemplate("Contact", 2, CHOICE(EventType, contact), "contact", false, "Phone call");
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
