/*
 * Checks memory mapped in large pages, first by calling the mapping function directly and then
 * through a vector that uses the allocator built for such pages.
 */
#include "platform/LargePages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace platform;

TEST(LargePagesTest, MappingStartsOnALargePageAndIsZeroedAndWritableToItsEnd)
{
    std::size_t const length = 2 * system::LargePageSize;
    Result<void*> mapped = system::mapLargePages(length);
    ASSERT_TRUE(mapped) << mapped.error().message();
    auto* bytes = static_cast<unsigned char*>(*mapped);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % system::LargePageSize, 0u);
    // The first and last byte of both pages, each read as zero before it is written.
    for (std::size_t at : {std::size_t(0), system::LargePageSize - 1, system::LargePageSize, length - 1}) {
        EXPECT_EQ(bytes[at], 0) << at;
        bytes[at] = 0xA5;
        EXPECT_EQ(bytes[at], 0xA5) << at;
    }
    EXPECT_TRUE(system::munmap(bytes, length));
}

TEST(LargePagesTest, LengthThatIsNotWholeLargePagesIsRefused)
{
    // Nothing, less than one large page, and one byte too many.
    for (std::size_t length : {std::size_t(0), std::size_t(4096), system::LargePageSize + 1}) {
        Result<void*> mapped = system::mapLargePages(length);
        ASSERT_FALSE(mapped) << length;
        EXPECT_EQ(mapped.error().code(), EINVAL);
        EXPECT_STREQ(mapped.error().call(), "mmap");
    }
}

// Vectors below a large page live on the heap, larger ones in mappings of their own; either keeps
// its elements when it grows across the boundary and back.
TEST(LargePagesTest, AllocatorKeepsElementsAcrossTheLargePageBoundary)
{
    // Three large pages and 40 bytes more, so the growing vector moves from the heap into mappings
    // on the way.
    std::size_t const count = system::LargePageSize / sizeof(std::uint64_t) * 3 + 5;
    std::vector<std::uint64_t, system::LargePageAllocator<std::uint64_t>> values;
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(i * 7919);
    auto const* start = reinterpret_cast<const unsigned char*>(values.data());
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(start) % system::LargePageSize, 0u);
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_EQ(values[i], i * 7919) << i;
    // Ten elements are 80 bytes, so shrinking moves them back to the heap; the last one left is
    // index 9.
    values.resize(10);
    values.shrink_to_fit();
    EXPECT_EQ(values.back(), 9u * 7919);
    // A quarter of the largest size_t times 8 bytes does not fit in a size_t, so the count must be
    // refused before it is multiplied.
    EXPECT_THROW(system::LargePageAllocator<std::uint64_t>().allocate(std::size_t(-1) / 4), std::bad_array_new_length);
}
