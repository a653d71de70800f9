#include "platform/LargePages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

using namespace platform;

TEST(LargePagesTest, MappingStartsOnALargePageAndIsZeroedAndWritableToItsEnd)
{
    std::size_t const length = 2 * system::LargePageSize;
    Result<void*> mapped = system::mapLargePages(length);
    ASSERT_TRUE(mapped) << mapped.error().message();
    auto* bytes = static_cast<unsigned char*>(*mapped);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % system::LargePageSize, 0u);
    for (std::size_t at : {std::size_t(0), system::LargePageSize - 1, system::LargePageSize, length - 1}) {
        EXPECT_EQ(bytes[at], 0) << at;
        bytes[at] = 0xA5;
        EXPECT_EQ(bytes[at], 0xA5) << at;
    }
    EXPECT_TRUE(system::munmap(bytes, length));
}

TEST(LargePagesTest, LengthThatIsNotWholeLargePagesIsRefused)
{
    for (std::size_t length : {std::size_t(0), std::size_t(4096), system::LargePageSize + 1}) {
        Result<void*> mapped = system::mapLargePages(length);
        ASSERT_FALSE(mapped) << length;
        EXPECT_EQ(mapped.error().code(), EINVAL);
        EXPECT_STREQ(mapped.error().call(), "mmap");
    }
}
