/*
 * Checks that a thread holding a com::Critical may enter it again while others are refused until
 * every enter is undone, and that SafeHandle can give its memory block away.
 */
#include "core/comCritical.h"
#include "system/comHandle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

TEST(ComCritical, ReentersOnItsThreadAndRefusesOthersUntilLeft)
{
    com::Critical critical;
    // The attempt needs a thread of its own, because the holder would be let in again. Enter
    // reports through entered instead of blocking, and the join makes the result readable.
    auto tryFromAnotherThread = [&] {
        bool entered = false;
        std::thread other([&] { com::Critical::Enter attempt(critical, entered); });
        other.join();
        return entered;
    };
    {
        com::Critical::Enter outer(critical);
        {
            com::Critical::Enter inner(critical);  // does not block
            bool entered = false;
            com::Critical::Enter again(critical, entered);
            EXPECT_TRUE(entered && again.entered());
        }
        EXPECT_FALSE(tryFromAnotherThread());  // still held once
    }
    EXPECT_TRUE(tryFromAnotherThread());  // two leaves balanced two enters
}

TEST(ComHandle, ABlockGivenAwayIsNotFreedByItsHolder)
{
    void* given;
    {
        com::SafeHandle handle(6);
        com::SafeLock lock(handle.handle());
        // Six bytes hold the five letters and the closing NUL.
        std::memcpy(lock.text(), "hello", 6);
        // After release the handle is null, so its destructor leaves the block alone and the new
        // owner has to free it.
        given = handle.release();
        EXPECT_EQ(handle.handle(), nullptr);
    }
    EXPECT_STREQ(static_cast<char*>(given), "hello");
    com::SafeHandle::free(given);
    com::SafeLock none(nullptr);
    EXPECT_EQ(none.pointer(), nullptr);
}
