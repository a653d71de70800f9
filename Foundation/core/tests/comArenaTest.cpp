// The arena behind formula nodes, source ranges and workbook cells: every size keeps its bytes while other
// pieces come and go, a released piece is used again for its size and its way (apart or not), and
// threads share it.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "core/comArena.h"

using com::Arena;

namespace {

struct Piece {
    unsigned char* bytes;
    size_t size;
    unsigned char fill;
    bool apart;
};

void release(Piece const& piece)
{
    if (piece.apart)
        Arena::releaseApart(piece.bytes, piece.size);
    else
        Arena::release(piece.bytes, piece.size);
}

// A random mix of allocations and releases of every size up to past the largest; each live piece
// is filled with its own byte and checked when it goes.
void churn(unsigned seed, int steps)
{
    std::mt19937 random(seed);
    std::vector<Piece> live;
    for (int step = 0; step < steps; ++step) {
        if (live.empty() || random() % 3 != 0) {
            size_t size = 1 + random() % (Arena::Largest + 40);
            auto fill = static_cast<unsigned char>(random());
            bool const apart = random() % 4 == 0;
            auto* bytes = static_cast<unsigned char*>(apart ? Arena::allocateApart(size) : Arena::allocate(size));
            ASSERT_EQ(reinterpret_cast<uintptr_t>(bytes) % alignof(void*), 0u);
            std::memset(bytes, fill, size);
            live.push_back(Piece{bytes, size, fill, apart});
            continue;
        }
        size_t at = random() % live.size();
        Piece piece = live[at];
        live[at] = live.back();
        live.pop_back();
        for (size_t i = 0; i < piece.size; ++i)
            ASSERT_EQ(piece.bytes[i], piece.fill) << "size " << piece.size << " byte " << i;
        release(piece);
    }
    for (const Piece& piece : live)
        release(piece);
}

}  // namespace

TEST(Arena, PiecesKeepTheirBytesAmongOthers) { churn(29, 200000); }

TEST(Arena, AReleasedPieceServesTheNextOfItsSize)
{
    void* first = Arena::allocate(40);
    Arena::release(first, 40);
    void* again = Arena::allocate(37);  // the same step of 8 bytes
    EXPECT_EQ(again, first);
    Arena::release(again, 37);
    Arena::release(nullptr, 40);
}

TEST(Arena, APieceApartServesOnlyThoseApart)
{
    void* apart = Arena::allocateApart(40);
    Arena::releaseApart(apart, 40);
    void* near = Arena::allocate(40);
    EXPECT_NE(near, apart);
    void* again = Arena::allocateApart(33);
    EXPECT_EQ(again, apart);
    Arena::releaseApart(again, 33);
    Arena::release(near, 40);
    Arena::releaseApart(nullptr, 40);
}

TEST(Arena, ThreadsShareIt)
{
    std::vector<std::thread> threads;
    for (unsigned seed = 0; seed < 6; ++seed)
        threads.emplace_back([seed] { churn(seed, 40000); });
    for (std::thread& thread : threads)
        thread.join();
}
