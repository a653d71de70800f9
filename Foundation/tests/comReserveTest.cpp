/*
 * Tests the ring behind temporary texts: how far a kept or dropped reservation moves the pool's
 * offset, how large a reservation can get, and that one thread's texts survive another's.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "comReserve.h"

TEST(ComReserve, KeepMovesTheRing)
{
    com::ReservePool& pool = com::ReservePool::current();
    {
        com::Reserve reserve;
        std::strcpy(reserve.buffer(), "abcdefgh");
        int start = pool.offset();
        const char* text = reserve.keep(5);
        EXPECT_STREQ(text, "abcde");
        // Five characters and their terminating NUL take 6 bytes.
        EXPECT_EQ(pool.offset(), start + 6);
    }
    {
        int start = pool.offset();
        com::Reserve reserve;
        // A negative length keeps an empty text, which still uses one byte.
        EXPECT_STREQ(reserve.keep(-1), "");
        EXPECT_EQ(pool.offset(), start + 1);
    }
    {
        int start = pool.offset();
        { com::Reserve dropped; }
        EXPECT_EQ(pool.offset(), start);
    }
    com::Reserve big(500000);
    EXPECT_EQ(big.size(), 102400);
}

TEST(ComReserve, TemporaryTextsGrowAndBelongToTheirThread)
{
    std::string longText(50000, 'x');
    const char* text = com::Reserve::temporary("%s!", longText.c_str());
    EXPECT_EQ(std::strlen(text), 50001u);

    const char* mine = com::Reserve::temporary("main %d", 1);
    // The worker formats about 119,000 bytes in all, enough to overwrite the main thread's text if
    // a ring of 102400 bytes were shared.
    std::thread other([] {
        for (int i = 0; i < 10000; ++i)
            com::Reserve::temporary("worker %d", i);
    });
    other.join();
    EXPECT_STREQ(mine, "main 1");
}
