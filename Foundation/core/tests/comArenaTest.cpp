// The arena behind formula nodes, source ranges and workbook cells: every size keeps its bytes while other
// pieces come and go, a released piece is used again for its size and its way (apart or not), and
// threads share it. The batch arena of AVETMISS records: the same, and a chunk goes back to the
// system with its last piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "core/comArena.h"

using com::Arena;
using com::BatchArena;

namespace {

enum class Way { Small, Apart, Batch };

struct Piece {
    unsigned char* bytes;
    size_t size;
    unsigned char fill;
    Way way;
};

void* allocate(Way way, size_t size)
{
    switch (way) {
    case Way::Small: return Arena::allocate(size);
    case Way::Apart: return Arena::allocateApart(size);
    case Way::Batch: return BatchArena::allocate(size);
    }
    return nullptr;
}

void release(Piece const& piece)
{
    switch (piece.way) {
    case Way::Small: Arena::release(piece.bytes, piece.size); break;
    case Way::Apart: Arena::releaseApart(piece.bytes, piece.size); break;
    case Way::Batch: BatchArena::release(piece.bytes, piece.size); break;
    }
}

// A random mix of allocations and releases of every size up to past the largest; each live piece
// is filled with its own byte and checked when it goes. The batch pieces are a third of them, in
// sizes up to past a chunk's quarter.
void churn(unsigned seed, int steps, bool batch = false)
{
    std::mt19937 random(seed);
    std::vector<Piece> live;
    for (int step = 0; step < steps; ++step) {
        if (live.empty() || random() % 3 != 0) {
            const Way way = batch && random() % 3 == 0 ? Way::Batch : random() % 4 == 0 ? Way::Apart : Way::Small;
            const size_t largest =
                way == Way::Batch ? (random() % 500 == 0 ? BatchArena::Largest : 1000) : Arena::Largest;
            size_t size = 1 + random() % (largest + 40);
            auto fill = static_cast<unsigned char>(random());
            auto* bytes = static_cast<unsigned char*>(allocate(way, size));
            ASSERT_EQ(reinterpret_cast<uintptr_t>(bytes) % (way == Way::Batch ? 16 : alignof(void*)), 0u);
            std::memset(bytes, fill, size);
            live.push_back(Piece{bytes, size, fill, way});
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
        threads.emplace_back([seed] { churn(seed, 40000, seed % 2 == 1); });
    for (std::thread& thread : threads)
        thread.join();
}

TEST(BatchArena, PiecesKeepTheirBytesAmongOthers) { churn(31, 60000, true); }

TEST(BatchArena, AChunkGoesBackWithItsLastPieceAndTheNewestIsFilledAgain)
{
    // Ten thousand records of 600 bytes span three chunks and more; released in another order than
    // made, every chunk but the newest goes back.
    std::vector<void*> pieces;
    for (int i = 0; i < 10000; ++i)
        pieces.push_back(BatchArena::allocate(600));
    EXPECT_GE(BatchArena::chunks(), 3u);
    std::mt19937 random(7);
    std::shuffle(pieces.begin(), pieces.end(), random);
    for (void* piece : pieces)
        BatchArena::release(piece, 600);
    EXPECT_EQ(BatchArena::chunks(), 1u);
    // A set made and dropped takes the same place again, mapping nothing.
    void* first = BatchArena::allocate(88);
    BatchArena::release(first, 88);
    void* again = BatchArena::allocate(240);
    EXPECT_EQ(again, first);
    EXPECT_EQ(BatchArena::chunks(), 1u);
    BatchArena::release(again, 240);
    BatchArena::release(nullptr, 240);
}
