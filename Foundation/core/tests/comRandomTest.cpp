#include "core/comRandom.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstdint>

namespace {

TEST(Random, BoundedIntegersStayInRangeAndCoverIt)
{
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(com::randomInteger(0), 0u);

    std::bitset<10> seen;
    for (int i = 0; i < 2000; ++i) {
        const uint32_t value = com::randomInteger(9);
        ASSERT_LE(value, 9u);
        seen.set(value);
    }
    EXPECT_TRUE(seen.all());

    // The full range is allowed; two draws agree with a chance of 1 in 4 billion.
    EXPECT_NE(com::randomInteger(UINT32_MAX), com::randomInteger(UINT32_MAX));
}

TEST(Random, BytesCoverTheirRange)
{
    std::bitset<256> seen;
    for (int i = 0; i < 8192; ++i)
        seen.set(com::randomByte());
    // 8,192 draws miss some value with a chance of about 3 in a million million.
    EXPECT_TRUE(seen.all());
}

}  // namespace
