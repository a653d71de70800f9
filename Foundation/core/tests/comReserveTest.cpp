/*
 * Checks the per-thread ring that short-lived texts are written into. A reservation claims room in
 * the ring, the caller fills it, and keep() advances the offset past the text actually used;
 * dropping the reservation leaves the offset where it was. The tests cover size limits, nesting,
 * growth, the wrap at the end of the ring and the wide variant.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

#include "core/comReserve.h"

TEST(ComReserve, KeepMovesTheRing)
{
    com::ReservePool& pool = com::ReservePool::current();
    {
        com::Reserve reserve;
        std::strcpy(reserve.buffer(), "abcdefgh");
        int start = pool.offset();
        // Cuts the text to 5 characters and writes a terminator behind them, so the ring moves by
        // 6 bytes and not by the size reserved.
        const char* text = reserve.keep(5);
        EXPECT_STREQ(text, "abcde");
        EXPECT_EQ(pool.offset(), start + 6);
    }
    {
        int start = pool.offset();
        com::Reserve reserve;
        // A negative length counts as an empty text, which still takes one byte for its
        // terminator.
        EXPECT_STREQ(reserve.keep(-1), "");
        EXPECT_EQ(pool.offset(), start + 1);
    }
    {
        int start = pool.offset();
        {
            com::Reserve dropped;
        }
        EXPECT_EQ(pool.offset(), start);
    }
    com::Reserve big(500000);
    // A request above the maximum is reduced without an error, so callers must read size() before
    // writing.
    EXPECT_EQ(big.size(), 102400);
}

TEST(ComReserve, TemporaryTextsGrowAndBelongToTheirThread)
{
    std::string longText(50000, 'x');
    const char* text = com::Reserve::temporary("%s!", longText.c_str());
    EXPECT_EQ(std::strlen(text), 50001u);

    const char* mine = com::Reserve::temporary("main %d", 1);
    // The worker writes far more than the ring position of one text, yet "main 1" survives because
    // each thread has its own ring.
    std::thread other([] {
        for (int i = 0; i < 10000; ++i)
            com::Reserve::temporary("worker %d", i);
    });
    other.join();
    EXPECT_STREQ(mine, "main 1");
}

TEST(ComReserve, WrapsToTheStartWhenTheRestIsTooShort)
{
    // A new thread starts with its own ring, so the offset can be steered without regard to
    // earlier tests.
    std::thread fresh([] {
        com::ReservePool& pool = com::ReservePool::current();
        // Fill the ring up to 10,000 bytes before its end.
        const int target = com::ReservePool::RingSize - 10000;
        while (pool.offset() < target) {
            int n = std::min(com::ReservePool::MaximumSize, target - pool.offset());
            com::Reserve filler(n);
            // Filling n - 1 characters plus the terminator makes keep() advance by exactly n, so
            // the loop ends right on the target.
            std::memset(filler.buffer(), 'f', size_t(n - 1));
            filler.buffer()[n - 1] = 0;
            filler.keep();
        }
        ASSERT_EQ(pool.offset(), target);
        // 20,000 bytes don't fit into the remaining 10,000. The reservation has to be one piece,
        // so it starts again at the front of the ring.
        com::Reserve reserve(20000);
        EXPECT_EQ(reserve.buffer(), pool.ring());
        std::strcpy(reserve.buffer(), "wrapped");
        const char* kept = reserve.keep();
        EXPECT_EQ(kept, pool.ring());
        com::Reserve next;
        // "wrapped" takes 7 characters and a terminator, so the next reservation begins at 8.
        EXPECT_EQ(next.buffer(), pool.ring() + 8);
    });
    fresh.join();
}

TEST(ComReserve, NestedReservationsDoNotOverlap)
{
    com::Reserve outer;
    std::strcpy(outer.buffer(), "outer");
    const char* inner = com::Reserve::temporary("%s", "inner");
    EXPECT_GE(inner, outer.buffer() + outer.size());
    EXPECT_STREQ(outer.keepFormat("%s+%s", "outer", inner), "outer+inner");

    // Growing never moves over a text kept by a nested reservation.
    com::Reserve growing;
    const char* argument = com::Reserve::temporary("%s", "argument");
    // The result needs 20,000 + 8 characters and outgrows its first room, while its argument lies
    // in the same ring just behind it. Growing must leave that argument readable until it has been
    // formatted.
    const char* text = growing.keepFormat("%20000d%s", 1, argument);
    EXPECT_EQ(std::strlen(text), 20008u);
    EXPECT_STREQ(text + 20000, "argument");
}

TEST(ComReserve, WideReservations)
{
    com::ReservePool& pool = com::ReservePool::current();
    com::WideReserve reserve;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(reserve.buffer()) % 2, 0u);
    EXPECT_EQ(reserve.size(), 20480);
    reserve.buffer()[0] = u'a';
    reserve.buffer()[1] = u'b';
    reserve.buffer()[2] = u'c';
    reserve.buffer()[3] = 0;
    // Measured from the buffer rather than from the pool's offset, because aligning to two bytes
    // may skip one byte.
    int start = int(reinterpret_cast<char*>(reserve.buffer()) - pool.ring());
    const char16_t* text = reserve.keepAll();
    EXPECT_EQ(std::u16string(text), u"abc");
    // Three characters and the terminator, two bytes each.
    EXPECT_EQ(pool.offset(), start + 8);
    com::WideReserve large(500000);
    EXPECT_EQ(large.units(), 102400);
}
