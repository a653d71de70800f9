// The installation's postcode cache and which listing is in use as a sign-in meets the
// database's: small listings compiled from CSV text, dated by their file names.
#include <gtest/gtest.h>

#include <string>

#include "Application/PostcodeCache.h"
#include "ApplicationTestSupport.h"
#include "FolderTestSupport.h"
#include "LocadexFixture.h"
#include "io/comMemoryStream.h"
#include "platform/KeyStore.h"

namespace {

using apptest::PrivateHome;
using apptest::TestApplication;

using testing_support::readFile;

class PostcodeCacheTest : public ::testing::Test {
protected:
    // A listing dated by its national file name ("...pc001_DDMMYYYY.csv").
    static com::Locadex::Memory* listing(const char* date)
    {
        std::string name = std::string("standard_postcode_file_pc001_") + date + ".csv";
        return com::Locadex::Memory::fromData(
            locadextest::compileText(locadextest::csv(locadextest::SmallCsv), name.c_str()));
    }
    // The image bytes of a listing as a stream, as the database hands them over.
    static com::Stream* imageOf(com::Locadex::Memory* store)
    {
        std::string bytes = locadextest::bytesOf(store->data());
        com::MemoryStream* stream = com::MemoryStream::create(static_cast<std::int32_t>(bytes.size()));
        stream->writeAll(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        stream->seekFromBeginning(0);
        return stream;
    }
    std::string cachePath()
    {
        file::Path path;
        EXPECT_TRUE(locadexCachePath(path));
        return path.text();
    }
    void TearDown() override { com::Locadex::Store::setShared(nullptr); }

    com::AutoreleaseScope scope;
    PrivateHome home;
};

TEST_F(PostcodeCacheTest, OneCacheFileForEachInstallation)
{
    file::Path path("untouched");
    com::String identity;
    EXPECT_FALSE(installationIdentity(identity));
    EXPECT_FALSE(locadexCachePath(path));
    EXPECT_STREQ("untouched", path.text());
    std::string first;
    {
        TestApplication application;
        ASSERT_TRUE(installationIdentity(identity));
        EXPECT_EQ(36, identity.length());
        first = cachePath();
        EXPECT_EQ(home.folder + "/data/Tessaveron/Locadex/" + identity.text() + ".cache", first);
        EXPECT_TRUE(file::Path((home.folder + "/data/Tessaveron/Locadex").c_str()).folderExists());
    }
    // The identity is kept: the next run of the program finds the same cache.
    TestApplication again;
    EXPECT_EQ(first, cachePath());
    // Another installation (another user's key store) has a cache of its own, and does not read
    // this one.
    writeLocadexCache(listing("06022020"));
    platform::KeyStore::setPath(platform::KeyStore::Root::CurrentUser, home.folder + "/Other.keys");
    EXPECT_NE(first, cachePath());
    com::Locadex::Memory* cached = nullptr;
    EXPECT_FALSE(readLocadexCache(cached));
    EXPECT_EQ(nullptr, cached);
}

TEST_F(PostcodeCacheTest, TheCacheHoldsTheImageAndADamagedOneIsNone)
{
    TestApplication application;
    com::Locadex::Memory* cached = nullptr;
    EXPECT_FALSE(readLocadexCache(cached));
    com::Locadex::Memory* written = listing("06022020");
    writeLocadexCache(written);
    EXPECT_EQ(locadextest::bytesOf(written->data()), readFile(cachePath()));
    ASSERT_TRUE(readLocadexCache(cached));
    EXPECT_EQ(written->date(), cached->date());
    std::ofstream(cachePath(), std::ios::binary) << "not a listing";
    EXPECT_FALSE(readLocadexCache(cached));
    EXPECT_EQ(nullptr, cached);
}

// The listing in use after the first step of a sign-in, and whether the database's is fetched.
TEST_F(PostcodeCacheTest, TheCacheIsUsedAndTheDatabasesListingOnlyWhenNewer)
{
    TestApplication application;
    com::Locadex::Memory* older = listing("06022020");
    com::Locadex::Memory* newer = listing("07032021");
    com::Locadex::Store* library = com::Locadex::Store::shared();
    // The database has no listing: nothing changes.
    EXPECT_FALSE(PostcodeListing::takeCached(0));
    EXPECT_EQ(library, com::Locadex::Store::shared());
    // No cache: the database's listing is fetched.
    EXPECT_TRUE(PostcodeListing::takeCached(newer->date()));
    EXPECT_EQ(library, com::Locadex::Store::shared());
    // An older cache is used at once, and the database's listing still fetched.
    writeLocadexCache(older);
    EXPECT_TRUE(PostcodeListing::takeCached(newer->date()));
    EXPECT_EQ(older->date(), com::Locadex::Store::shared()->date());
    // Fetched: cached with the database's bytes and in use.
    EXPECT_TRUE(PostcodeListing::takeFromDatabase(imageOf(newer)));
    EXPECT_EQ(locadextest::bytesOf(newer->data()), readFile(cachePath()));
    EXPECT_EQ(newer->date(), com::Locadex::Store::shared()->date());
    // A cache as new as the database's listing: nothing to fetch.
    EXPECT_FALSE(PostcodeListing::takeCached(newer->date()));
    EXPECT_EQ(newer->date(), com::Locadex::Store::shared()->date());
}

TEST_F(PostcodeCacheTest, ADamagedListingInTheDatabaseLeavesTheOneInUse)
{
    TestApplication application;
    com::Locadex::Memory* older = listing("06022020");
    writeLocadexCache(older);
    PostcodeListing::takeCached(older->date() + 1);
    std::string bytes = locadextest::bytesOf(listing("07032021")->data());
    bytes.resize(bytes.size() / 2);
    com::MemoryStream* damaged = com::MemoryStream::create(static_cast<std::int32_t>(bytes.size()));
    damaged->writeAll(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    damaged->seekFromBeginning(0);
    EXPECT_FALSE(PostcodeListing::takeFromDatabase(damaged));
    EXPECT_EQ(older->date(), com::Locadex::Store::shared()->date());
    EXPECT_EQ(locadextest::bytesOf(older->data()), readFile(cachePath()));
}

}  // namespace
