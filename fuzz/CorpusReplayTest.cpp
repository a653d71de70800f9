// Every file of every fuzz target's corpus (fuzz/corpus/<target>/: its seeds, each input that ever
// crashed a reader or made it misbehave, and those a merge kept for the branches they reach) goes
// through its target again, under the sanitizers of the test build, so that a fault once found
// stays found. A target without a corpus fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "EnvironmentScope.h"
#include "FolderTestSupport.h"
#include "FuzzReplay.h"
#include "FuzzSupport.h"
#include "platform/KnownFolders.h"
#include "platform/System.h"

namespace fuzz {

void fault(const char* what, const std::string& detail) { throw Fault{what, detail}; }

}  // namespace fuzz

namespace {

std::vector<std::string> corpusFiles(const std::string& folder)
{
    std::vector<std::string> names;
    auto listing = platform::Folder::open(folder);
    if (!listing)
        return names;
    std::string name;
    while (listing->next(name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

class CorpusReplay : public ::testing::TestWithParam<int> {};

TEST_P(CorpusReplay, EveryFileReadsWithoutFault)
{
    const fuzz::Target& target = fuzz::targets[GetParam()];
    const std::string folder = std::string(VANTO_SOURCE_DIR) + "/fuzz/corpus/" + target.name + "/";
    const std::vector<std::string> names = corpusFiles(folder);
    ASSERT_FALSE(names.empty()) << "no corpus in " << folder;
    for (const std::string& name : names) {
        auto file = platform::system::open(folder + name, O_RDONLY);
        ASSERT_TRUE(file) << name << ": " << file.error().message();
        auto bytes = platform::system::readAll(file->get());
        ASSERT_TRUE(bytes) << name << ": " << bytes.error().message();
        try {
            target.entry(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
        } catch (const fuzz::Fault& fault) {
            ADD_FAILURE() << name << ": " << fault.what << "\n" << fault.detail;
        } catch (...) {
            ADD_FAILURE() << name << ": an exception escaped the reader";
        }
    }
}

std::string targetName(const ::testing::TestParamInfo<int>& target) { return fuzz::targets[target.param].name; }

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, ::testing::Range(0, fuzz::targetCount), targetName);

// fuzz/README.md's table names every target with the reader it reads.
TEST(CorpusReplayTargets, EachIsListedInTheReadme)
{
    auto file = platform::system::open(std::string(VANTO_SOURCE_DIR) + "/fuzz/README.md", O_RDONLY);
    ASSERT_TRUE(file) << file.error().message();
    auto text = platform::system::readAll(file->get());
    ASSERT_TRUE(text) << text.error().message();
    for (int at = 0; at < fuzz::targetCount; ++at)
        EXPECT_NE(text->find(std::string("| `") + fuzz::targets[at].name + "` |"), std::string::npos)
            << fuzz::targets[at].name;
}

// Targets whose readers take files write each input to the process's private temporary folder,
// and the key store and sign-on files they write are synced to disk on every write: the replay
// keeps them in a folder of its own, in memory where there is a memory file system, and removes it.
class TemporaryFiles : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!platform::system::access("/dev/shm", W_OK))
            return;
        if (auto folder = platform::system::mkdtemp("/dev/shm/vanto-replay-XXXXXX")) {
            _folder = *folder;
            _environment.set("TMPDIR", _folder);
        }
    }
    void TearDown() override
    {
        testing_support::removeTree(platform::privateTemporaryFolder());
        if (!_folder.empty())
            testing_support::removeTree(_folder);
    }

private:
    std::string _folder;
    testing_support::EnvironmentScope _environment;
};
::testing::Environment* const temporaryFiles = ::testing::AddGlobalTestEnvironment(new TemporaryFiles);

}  // namespace
