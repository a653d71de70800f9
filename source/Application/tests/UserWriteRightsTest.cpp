// What a writer in a user's name keeps of the rows it made: their identities as runs, whatever the
// order they come in.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "Application/UserWriteRights.h"

namespace {

// Feeds identity lists from a table to a new UserWriteRights::Identities, then checks how many
// runs it reports and which numbers it holds. The expected results depend on the set of numbers
// added, not on their order or on repeats: 1, 3, 2 ends as the single run 1 to 3.
TEST(UserWriteRightsIdentities, RowsMadeAreHeldAsRunsInAnyOrder)
{
    const struct {
        const char* what;
        std::vector<std::int32_t> added;
        std::size_t runs;
        // notHeld mostly names the numbers right beside a run or in a gap, where a run stretched
        // or joined one too far would show.
        std::vector<std::int32_t> held, notHeld;
    } cases[] = {
        {"none", {}, 0, {}, {0, 1}},
        {"one after another", {1, 2, 3, 4, 5}, 1, {1, 3, 5}, {0, 6}},
        {"with gaps", {1, 2, 4, 7}, 3, {1, 2, 4, 7}, {3, 5, 6, 8}},
        {"a gap filled joins both sides", {1, 3, 2}, 1, {1, 2, 3}, {0, 4}},
        {"before the first", {10, 11, 5}, 2, {5, 10, 11}, {4, 6, 9, 12}},
        {"before, touching the first", {10, 11, 9}, 1, {9, 10, 11}, {8, 12}},
        {"after a run in the middle", {1, 5, 9, 6}, 3, {1, 5, 6, 9}, {2, 7, 8}},
        {"before a run in the middle", {1, 5, 9, 4}, 3, {1, 4, 5, 9}, {2, 3, 6}},
        {"one already held", {1, 2, 3, 2, 1}, 1, {1, 2, 3}, {4}},
        {"going back", {5, 4, 3, 2, 1}, 1, {1, 3, 5}, {0, 6}},
        {"the ends of the numbers",
         {INT_MAX, INT_MIN, INT_MAX - 1},
         2,
         {INT_MAX, INT_MAX - 1, INT_MIN},
         {INT_MIN + 1, 0}},
    };
    for (const auto& each : cases) {
        UserWriteRights::Identities identities;
        for (std::int32_t identity : each.added)
            identities.add(identity);
        // Only the count shows neighbours left unjoined, since holds would answer the same for 1,
        // 2, 3 kept as three runs.
        EXPECT_EQ(identities.runs(), each.runs) << each.what;
        for (std::int32_t identity : each.held)
            EXPECT_TRUE(identities.holds(identity)) << each.what << ": " << identity;
        for (std::int32_t identity : each.notHeld)
            EXPECT_FALSE(identities.holds(identity)) << each.what << ": " << identity;
    }
}

}  // namespace
