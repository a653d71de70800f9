/*
 * Checks a registry-like key store kept in one text file: what it writes, what it refuses and what
 * survives a crash or a second writer. The fixture gives a test a fresh folder and a file path in
 * it, and removes the folder afterwards. Tests write through a KeyFile and then read back through
 * another KeyFile or look at the raw file text, so results come from the disk and not from memory.
 * Where separate processes matter, the test forks, and the children report only through their exit
 * status. The last test leaves KeyFile aside and checks which paths KeyStore picks for its roots.
 */
#include "platform/KeyStore.h"
#include "platform/System.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FolderTestSupport.h"

using namespace platform;

namespace {

class KeyStoreTest : public ::testing::Test {
protected:
    // The `sub` folder is named but not made, so a store that writes first has to create it; tests
    // that write the file by hand create it themselves.
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X's in place; the finished name is read
        // back from it.
        char pattern[] = "/tmp/vanto-keystore-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        path = folder + "/sub/CurrentUser.keys";
    }
    void TearDown() override { testing_support::removeTree(folder); }

    // Reads the bytes as they are on disk. A file that cannot be opened gives an empty string and
    // no failure.
    std::string fileText() const
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs `body` in a child process and returns its exit status (-signal when killed).
    template <typename Body>
    static int inChild(Body body)
    {
        pid_t pid = ::fork();
        if (pid == 0) {
            // `body` returns before the exit, so a KeyFile local to it is destroyed normally
            // first.
            int code = body();
            // Leaves without running the fixture's TearDown or the rest of the test program, which
            // would otherwise remove the parent's folder and run the tests twice.
            std::_Exit(code);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Exit codes are 0 to 255, so a negative result can only mean a signal: a child killed by
        // SIGKILL (9) gives -9.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    std::string folder;
    std::string path;
};

TEST_F(KeyStoreTest, ValuesOfEveryKindRoundTripThroughAnotherProcess)
{
    // The length is given because the data starts with a zero byte; without it the string would be
    // empty. The quote, backslash and newline are characters a quoted text format has to escape.
    const std::string binary("\x00\x01\xff\"\\x\n", 7);
    const std::string multi("a\0b\0\0", 5);
    int status = inChild([&] {
        KeyFile store(path, true);
        bool created = false;
        if (store.createKey("Software\\Tessaveron\\Vanto", &created) != KeyFile::Success || !created)
            return 1;
        // The four bytes of 0x8000002A, lowest first: zero bytes in the middle and the top bit
        // set.
        const std::string dword("\x2a\x00\x00\x80", 4);
        // The chain relies on Success being zero: the first call with another status stops it, and
        // the child exits with 2 instead of 1, which tells the parent which step failed.
        if (store.setValue("Software\\Tessaveron\\Vanto", "Recent User Name", REG_SZ, std::string("b\xe9n\0", 4)) ||
            store.setValue("Software\\Tessaveron\\Vanto", "width", REG_DWORD, dword) ||
            store.setValue("Software\\Tessaveron\\Vanto", "Proxy", REG_BINARY, binary) ||
            store.setValue("Software\\Tessaveron\\Vanto", "", REG_MULTI_SZ, multi))
            return 2;
        return 0;
    });
    ASSERT_EQ(status, 0);

    // This process has never held the values, so what it finds was read from the file the child
    // left.
    KeyFile store(path, false);
    KeyValue value;
    // Keys and value names match whatever their case, but the name handed back is spelled as it
    // was first stored.
    ASSERT_EQ(store.queryValue("software\\TESSAVERON\\vanto", "recent user name", &value), KeyFile::Success);
    EXPECT_EQ(value.kind, REG_SZ);
    EXPECT_EQ(value.name, "Recent User Name");
    EXPECT_EQ(value.data, std::string("b\xe9n\0", 4));
    ASSERT_EQ(store.queryValue("Software\\Tessaveron\\Vanto", "WIDTH", &value), KeyFile::Success);
    EXPECT_EQ(value.kind, REG_DWORD);
    EXPECT_EQ(value.data, std::string("\x2a\x00\x00\x80", 4));
    ASSERT_EQ(store.queryValue("Software\\Tessaveron\\Vanto", "Proxy", &value), KeyFile::Success);
    EXPECT_EQ(value.kind, REG_BINARY);
    EXPECT_EQ(value.data, binary);
    // An empty name is a value of its own, found like a named one.
    ASSERT_EQ(store.queryValue("Software\\Tessaveron\\Vanto", "", &value), KeyFile::Success);
    EXPECT_EQ(value.kind, REG_MULTI_SZ);
    EXPECT_EQ(value.data, multi);

    // The file is private to the user, and plain text.
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Printable characters stand as they are and others as \xNN, so the bytes b, E9, n, 00 become
    // b\xe9n\x00. The 1 between name and data is the kind, REG_SZ.
    EXPECT_NE(fileText().find("\"Recent User Name\" 1 \"b\\xe9n\\x00\""), std::string::npos);
}

TEST_F(KeyStoreTest, MissingKeysAndValuesAndTheirDeletion)
{
    KeyFile store(path, true);
    KeyValue value;
    EXPECT_EQ(store.openKey("Software\\Missing"), KeyFile::NotFound);
    EXPECT_EQ(store.openKey(""), KeyFile::Success);  // the root always exists
    // A value asked of a missing key gives KeyDeleted; NotFound is kept for a key that exists
    // without that value, as with A\B below.
    EXPECT_EQ(store.queryValue("Software\\Missing", "x", &value), KeyFile::KeyDeleted);

    bool created = true;
    ASSERT_EQ(store.createKey("A\\B", &created), KeyFile::Success);
    EXPECT_TRUE(created);
    // The flag is still true from the first call, so this shows that createKey also writes false
    // when the key was there already.
    ASSERT_EQ(store.createKey("a\\b", &created), KeyFile::Success);
    EXPECT_FALSE(created);
    EXPECT_EQ(store.queryValue("A\\B", "x", &value), KeyFile::NotFound);
    EXPECT_EQ(store.deleteValue("A\\B", "x"), KeyFile::NotFound);

    // A key with sub keys cannot be deleted; a leaf can, by either spelling.
    EXPECT_EQ(store.deleteKey("", "A"), KeyFile::AccessDenied);
    EXPECT_EQ(store.deleteKey("A", "b"), KeyFile::Success);
    EXPECT_EQ(store.deleteKey("A", "b"), KeyFile::NotFound);
    EXPECT_EQ(store.openKey("A\\B"), KeyFile::NotFound);
    EXPECT_EQ(store.setValue("A\\B", "x", REG_SZ, "y"), KeyFile::KeyDeleted);

    // A is still there, since only its sub key went, so the refusal is about kind 11 and not about
    // a missing key.
    EXPECT_EQ(store.setValue("A", "x", 11, "y"), KeyFile::InvalidParameter);
    // A single level, so it is the length of the name that is refused and not the nesting.
    EXPECT_EQ(store.createKey(std::string(256, 'k')), KeyFile::InvalidParameter);
}

TEST_F(KeyStoreTest, EnumerationOrderAndInfo)
{
    KeyFile store(path, true);
    for (const char* name : {"Zeta", "alpha", "Mid"})
        ASSERT_EQ(store.createKey(std::string("Root\\") + name), KeyFile::Success);
    for (const char* name : {"second", "First", "third"})
        ASSERT_EQ(store.setValue("Root", name, REG_SZ, std::string(name) + '\0'), KeyFile::Success);
    ASSERT_EQ(store.setValue("Root", "FIRST", REG_SZ, "again"), KeyFile::Success);  // replaces, keeps place

    std::vector<std::string> keys;
    std::string name;
    for (std::uint32_t i = 0; store.enumKey("Root", i, &name) == KeyFile::Success; ++i)
        keys.push_back(name);
    // Keys come sorted without regard to case, not in the order made; plain byte order would put
    // alpha last.
    EXPECT_EQ(keys, (std::vector<std::string>{"alpha", "Mid", "Zeta"}));
    // The loop above ends on any status but Success, so this checks that it ended because index 3
    // is past the last key.
    EXPECT_EQ(store.enumKey("Root", 3, &name), KeyFile::NoMoreItems);

    std::vector<std::string> values;
    KeyValue value;
    for (std::uint32_t i = 0; store.enumValue("Root", i, &value) == KeyFile::Success; ++i)
        values.push_back(value.name + "=" + value.data);
    // Values keep the order in which they were first set. The lengths 14 and 12 count the closing
    // zero byte; `again` was stored without one and comes back without one.
    EXPECT_EQ(values,
              (std::vector<std::string>{std::string("second=second\0", 14), "First=again",
                                        std::string("third=third\0", 12)}));
    std::size_t subKeys = 0, longest = 0, count = 0, longestValue = 0;
    ASSERT_EQ(store.queryInfo("Root", &subKeys, &longest, &count, &longestValue), KeyFile::Success);
    EXPECT_EQ(subKeys, 3u);
    // The length of `alpha`.
    EXPECT_EQ(longest, 5u);
    EXPECT_EQ(count, 3u);
    // Counts the name `second`, not its data, which is 7 bytes with the closing zero.
    EXPECT_EQ(longestValue, 6u);
}

TEST_F(KeyStoreTest, AReadOnlyStoreRefusesChangesButReadsWhatExists)
{
    {
        KeyFile writer(path, true);
        ASSERT_EQ(writer.createKey("Software\\Tessaveron\\Vanto"), KeyFile::Success);
        ASSERT_EQ(writer.setValue("Software\\Tessaveron\\Vanto", "Export to My Documents", REG_DWORD,
                                  std::string("\x01\0\0\0", 4)),
                  KeyFile::Success);
    }
    KeyFile machine(path, false);
    EXPECT_EQ(machine.createKey("Software\\Tessaveron\\Vanto"), KeyFile::Success);  // exists: opens
    EXPECT_EQ(machine.createKey("Software\\Other"), KeyFile::AccessDenied);
    // The key exists, so the denial comes from the store being read-only.
    EXPECT_EQ(machine.setValue("Software\\Tessaveron\\Vanto", "x", REG_SZ, "y"), KeyFile::AccessDenied);
    KeyValue value;
    EXPECT_EQ(machine.queryValue("Software\\Tessaveron\\Vanto", "Export to My Documents", &value), KeyFile::Success);
}

TEST_F(KeyStoreTest, TwoProcessesWritingAtOnceBothKeepTheirValues)
{
    {
        // Made and closed before the fork, so the children share only the file and not an open
        // store.
        KeyFile store(path, true);
        ASSERT_EQ(store.createKey("Shared"), KeyFile::Success);
    }
    constexpr int perProcess = 40;
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = ::fork();
        if (children[child] == 0) {
            // Both children rewrite the same file. A store that saved only what it had read at the
            // start would drop the other child's values.
            KeyFile store(path, true);
            for (int i = 0; i < perProcess; ++i) {
                std::string name = "p" + std::to_string(child) + "-" + std::to_string(i);
                if (store.setValue("Shared", name, REG_SZ, name) != KeyFile::Success)
                    std::_Exit(1);
            }
            // Without this exit the first child would go on with the loop and fork children of its
            // own.
            std::_Exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // EXPECT and not ASSERT, so the second child is waited for even when the first one failed.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    KeyFile store(path, false);
    KeyValue value;
    for (int child = 0; child < 2; ++child)
        for (int i = 0; i < perProcess; ++i) {
            std::string name = "p" + std::to_string(child) + "-" + std::to_string(i);
            ASSERT_EQ(store.queryValue("Shared", name, &value), KeyFile::Success) << name;
            EXPECT_EQ(value.data, name);
        }
}

TEST_F(KeyStoreTest, AWriteKilledHalfWayLeavesThePreviousFileReadable)
{
    {
        KeyFile store(path, true);
        ASSERT_EQ(store.createKey("Key"), KeyFile::Success);
        ASSERT_EQ(store.setValue("Key", "kept", REG_SZ, "old"), KeyFile::Success);
    }
    const std::string before = fileText();
    int status = inChild([&] {
        // Dies when the new file is written and synced, before it replaces the old one.
        system::replaceCalls({nullptr, nullptr, [](int, const char*, int, const char*, unsigned) -> int {
                                  ::raise(SIGKILL);
                                  // Never reached, as SIGKILL cannot be caught; the lambda only
                                  // needs a return value.
                                  return -1;
                              }});
        KeyFile store(path, true);
        store.setValue("Key", "kept", REG_SZ, "new");
        // Reached only if the replaced call was never made; the parent then sees 0 instead of
        // -SIGKILL and the test fails.
        return 0;
    });
    EXPECT_EQ(status, -SIGKILL);
    EXPECT_EQ(fileText(), before);

    KeyFile store(path, true);
    KeyValue value;
    ASSERT_EQ(store.queryValue("Key", "kept", &value), KeyFile::Success);
    EXPECT_EQ(value.data, "old");
    // The next writer clears what the dead one left behind.
    ASSERT_EQ(store.setValue("Key", "other", REG_SZ, "v"), KeyFile::Success);
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/sub"))
        EXPECT_EQ(entry.path().filename().string().find("tmp"), std::string::npos) << entry.path();
}

// A key line nested `depth` levels deep, below the header, with a value in the deepest key.
std::string nestedFile(std::size_t depth)
{
    // Depth 2 gives the key line K "k" "k" under the header, and the V line after it belongs to
    // that innermost key.
    std::string line = "K";
    for (std::size_t i = 0; i < depth; ++i)
        line += " \"k\"";
    return "VantoKeyStore 1\n" + line + "\nV \"v\" 1 \"deep\"\n";
}

// The key path of `depth` levels named `name`.
std::string nestedPath(std::size_t depth, const char* name)
{
    // The separator goes only between names: depth 3 of k gives k\k\k.
    std::string keyPath;
    for (std::size_t i = 0; i < depth; ++i)
        keyPath += std::string(keyPath.empty() ? "" : "\\") + name;
    return keyPath;
}

// A file the store did not write is corrupt: a key name holding a backslash (no key path reaches
// it), and keys nested deeper than the registry's 512 levels (a hundred thousand levels overflowed
// the stack when the store wrote the tree out).
TEST_F(KeyStoreTest, ACorruptFileIsReportedAndNotOverwritten)
{
    std::filesystem::create_directories(folder + "/sub");
    // In the second text the file holds a\\b, which reads back as the name a\b.
    for (const std::string& text :
         {std::string("not a store\n"), std::string("VantoKeyStore 1\nK \"Software\" \"a\\\\b\"\n"),
          nestedFile(KeyFile::MaxKeyDepth + 1), nestedFile(100000)}) {
        // The stream is a temporary, closed at the end of this statement, so the store opens a
        // complete file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        KeyFile store(path, true);
        // The message is cut to 40 characters because the deepest case is some 400,000 long.
        EXPECT_EQ(store.openKey("A"), KeyFile::Corrupt) << text.substr(0, 40);
        EXPECT_EQ(store.createKey("A"), KeyFile::Corrupt) << text.substr(0, 40);
        EXPECT_EQ(fileText(), text);
    }
}

// The deepest keys the registry allows read and are made; the store makes none deeper, so it never
// writes a file it would refuse.
TEST_F(KeyStoreTest, KeysNestTo512Levels)
{
    std::filesystem::create_directories(folder + "/sub");
    std::ofstream(path, std::ios::binary) << nestedFile(KeyFile::MaxKeyDepth);
    KeyFile store(path, true);
    KeyValue value;
    ASSERT_EQ(store.queryValue(nestedPath(KeyFile::MaxKeyDepth, "k"), "v", &value), KeyFile::Success);
    EXPECT_EQ(value.data, "deep");
    EXPECT_EQ(store.createKey(nestedPath(KeyFile::MaxKeyDepth, "a")), KeyFile::Success);
    EXPECT_EQ(store.createKey(nestedPath(KeyFile::MaxKeyDepth + 1, "b")), KeyFile::InvalidParameter);
    EXPECT_EQ(store.openKey(nestedPath(KeyFile::MaxKeyDepth, "A")), KeyFile::Success);
    // The refused path left nothing behind, not even its top level.
    EXPECT_EQ(store.openKey("b"), KeyFile::NotFound);
}

TEST_F(KeyStoreTest, RootsFollowTheEnvironment)
{
    ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (folder + "/machine:/etc/xdg").c_str(), 1);
    // The user's roots lie under the config home; the machine root takes the first folder of the
    // colon-separated list.
    EXPECT_EQ(KeyStore::defaultPath(KeyStore::Root::CurrentUser), folder + "/config/Tessaveron/CurrentUser.keys");
    EXPECT_EQ(KeyStore::defaultPath(KeyStore::Root::ClassesRoot), folder + "/config/Tessaveron/ClassesRoot.keys");
    EXPECT_EQ(KeyStore::defaultPath(KeyStore::Root::LocalMachine), folder + "/machine/Tessaveron/LocalMachine.keys");
    KeyStore::setPath(KeyStore::Root::LocalMachine, path);
    // The machine root stays read-only even when its path lies in a folder this user can write to.
    EXPECT_FALSE(KeyStore::root(KeyStore::Root::LocalMachine).writable());
    EXPECT_EQ(KeyStore::root(KeyStore::Root::LocalMachine).path(), path);
    KeyStore::setPath(KeyStore::Root::LocalMachine, "");
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_CONFIG_DIRS");
}

}  // namespace
