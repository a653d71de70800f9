// Four threads descrambling at once, the first in the process: the shared table is built once and
// each thread reads it whole (the thread build runs this under ThreadSanitizer).
#include <gtest/gtest.h>

#include <cstdint>
#include <latch>
#include <thread>
#include <vector>

#include "Import/ImportVantoDescrambler.h"

namespace sitecodethread {

TEST(SiteCodeThread, FourThreadsDescramblingAtOnceBuildTheTableOnce)
{
    ASSERT_EQ(scrambleTableBuilds(), 0);
    SiteCodeKey key;
    key.letters = "QuovisKey";
    key.tableStart = 17;
    key.firstChaining = 201;
    key.secondChaining = 88;
    const std::vector<std::uint8_t> scrambled = {0x4b, 0x91, 0x03, 0xfe, 0x77, 0x20, 0xc5, 0x19, 0x6a, 0xd0};
    std::vector<std::vector<std::uint8_t>> results(4, scrambled);
    std::latch start(4);
    std::vector<std::thread> threads;
    for (auto& result : results)
        threads.emplace_back([&] {
            start.arrive_and_wait();
            descramble(result.data(), result.size(), key);
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(scrambleTableBuilds(), 1);
    for (const auto& result : results)
        EXPECT_EQ(result, results[0]);
    EXPECT_NE(results[0], scrambled);
}

}  // namespace sitecodethread
