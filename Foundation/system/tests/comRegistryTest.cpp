/*
 * Runs com::Registry against key files in a temporary folder, one file for each root, and checks
 * values, sub keys, enumeration, removal and access rights. SetUp points the KeyStore at the files
 * before a test touches the registry. A Registry object stays at the key it last opened or
 * created, and later reads and writes go there. What was written is read back through the same
 * object, by another process, or as stored bytes through rawValue.
 */
#include "system/comRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "FolderTestSupport.h"
#include "platform/System.h"

namespace com_registry_test {

using Root = com::Registry::Root;

std::string text(const com::String& s) { return s.text(); }

std::string failureText(const com::Exception& exception)
{
    com::AutoreleaseScope scope;
    return text(e::Trace::text(exception.trace()));
}

// Gives the sets plain byte order, in which case counts. "first" therefore comes before "second"
// in whatever order they were inserted.
int compareRefs(const com::String::Ref* a, const com::String::Ref* b)
{
    return std::strcmp(a->characters(), b->characters());
}

// Each item is copied by its length, not up to a NUL, so a stray NUL inside an item would show up
// in the comparison.
std::vector<std::string> items(com::Registry::StringSet* set)
{
    std::vector<std::string> result;
    com::Registry::StringSet::Iterate iterate(set);
    com::String::Ref* item;
    while (iterate.next(item))
        result.emplace_back(item->characters(), static_cast<std::size_t>(item->length()));
    return result;
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters with a unique ending, so each test starts with a
        // new folder and no keys from an earlier one.
        folder = platform::system::mkdtemp("/tmp/vanto-registry-XXXXXX").value();
        platform::KeyStore::setPath(Root::CurrentUser, folder + "/CurrentUser.keys");
        platform::KeyStore::setPath(Root::LocalMachine, folder + "/LocalMachine.keys");
        platform::KeyStore::setPath(Root::ClassesRoot, folder + "/ClassesRoot.keys");
    }
    void TearDown() override
    {
        // The KeyStore lets go of the files first, and only then is the folder removed.
        for (Root root : {Root::CurrentUser, Root::LocalMachine, Root::ClassesRoot})
            platform::KeyStore::setPath(root, "");
        testing_support::removeTree(folder);
    }

    // Reads the stored bytes past com::Registry, so a test can check terminators that
    // getStringList does not show. A failed query marks the test as failed but still returns, with
    // whatever the value then holds.
    std::string rawValue(const char* key, const char* name)
    {
        platform::KeyFile file(folder + "/CurrentUser.keys", false);
        platform::KeyValue value;
        EXPECT_EQ(file.queryValue(key, name, &value), platform::KeyFile::Success);
        return value.data;
    }

    std::string folder;
    // As a member the scope is closed after the test body and TearDown, so autoreleased objects
    // stay usable throughout a test.
    com::AutoreleaseScope scope;
};

TEST_F(RegistryTest, ValuesOfEveryKindRoundTripAcrossProcesses)
{
    // The child writes and the parent reads, so the values can only arrive through the file and
    // not through memory that both sides share.
    pid_t child = platform::system::fork().value();
    if (child == 0) {
        com::AutoreleaseScope childScope;
        com::Registry* registry = com::Registry::create();
        registry->createCurrentUser("Software\\Tessaveron\\Vanto");
        registry->setString("Recent User Name", "J\xe9r\xf4me");
        registry->setInteger("width", -2);
        // The zero byte and the 0xFF byte show that binary data is neither cut at a NUL nor
        // converted. That is why the length is passed separately.
        const char binary[] = {0, 1, 2, '\xff'};
        registry->setBinary("Proxy", binary, 4);
        auto* set = com::Registry::StringSet::create(compareRefs);
        set->insert(com::String("second").ref());
        set->insert(com::String("first").ref());
        registry->setStringList("List", set);
        // Leaves without running destructors or TearDown, which would delete the folder before the
        // parent has read it.
        std::_Exit(0);
    }
    int status = platform::system::waitpid(child).value();
    // Without a normal exit of the child, the checks below would only report missing values.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    com::Registry* registry = com::Registry::create();
    // The key is opened in other letter case than it was created with. Value names ignore case
    // too, as "recent user name" and "Width" show below.
    ASSERT_TRUE(registry->openCurrentUser("SOFTWARE\\tessaveron\\VANTO"));
    com::String value;
    EXPECT_TRUE(registry->getString(value, "recent user name"));
    EXPECT_EQ(text(value), "J\xe9r\xf4me");
    int32_t number = 0;
    EXPECT_TRUE(registry->getInteger(number, "Width"));
    EXPECT_EQ(number, -2);
    char binary[4] = {};
    // count goes in as the room in the buffer and comes back as the size of the value.
    int count = 4;
    EXPECT_TRUE(registry->getBinary(binary, count, "Proxy"));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(std::string(binary, 4), std::string("\0\1\2\xff", 4));
    auto* set = com::Registry::StringSet::create(compareRefs);
    EXPECT_TRUE(registry->getStringList(set, "List"));
    EXPECT_EQ(items(set), (std::vector<std::string>{"first", "second"}));
}

TEST_F(RegistryTest, MissingKeysAndValuesAnswerFalse)
{
    com::Registry* registry = com::Registry::create();
    EXPECT_TRUE(registry->createCurrentUser("Software\\Tessaveron\\Vanto"));
    // The answer tells whether the key was new, not whether the call worked: the object stands at
    // the key after both calls.
    EXPECT_FALSE(registry->createCurrentUser("Software\\Tessaveron\\Vanto"));
    EXPECT_FALSE(registry->openCurrentUser("Software\\Missing"));
    EXPECT_EQ(text(registry->path()), "Software\\Tessaveron\\Vanto");  // stays where it was

    // A missing string empties the variable and a missing integer sets it to 0, so an earlier
    // value cannot be mistaken for a stored one. A missing binary value leaves count as it was.
    com::String value("kept");
    EXPECT_FALSE(registry->getString(value, "Nothing"));
    EXPECT_TRUE(value.isEmpty());
    int32_t number = 9;
    EXPECT_FALSE(registry->getInteger(number, "Nothing"));
    EXPECT_EQ(number, 0);
    char buffer[4];
    int count = 4;
    EXPECT_FALSE(registry->getBinary(buffer, count, "Nothing"));
    EXPECT_EQ(count, 4);
    // Removing something that is not there counts as done and does not throw.
    EXPECT_NO_THROW(registry->removeValue("Nothing"));
    EXPECT_NO_THROW(registry->removeKey("Nothing"));

    // A new object works on the current user's root itself.
    com::Registry* root = com::Registry::create();
    root->setInteger("AtRoot", 5);
    EXPECT_TRUE(root->getInteger(number, "AtRoot"));
    EXPECT_EQ(number, 5);
}

TEST_F(RegistryTest, KindsMustMatchAndBuffersMustFit)
{
    com::Registry* registry = com::Registry::create();
    registry->createCurrentUser("Software\\Tessaveron\\Vanto\\Window\\Home");
    registry->setInteger("width", 640);
    com::String value;
    try {
        registry->getString(value, "width");
        FAIL();
    } catch (const e::Failure& failure) {
        // A value of another kind throws, while a missing value only answers false, so callers can
        // tell the two apart.
        EXPECT_EQ(failureText(failure), "Value is not a string\n - Value: width");
    }
    EXPECT_THROW(registry->getStringList(com::Registry::StringSet::create(compareRefs), "width"), e::Failure);

    std::string forty(40, 'x');
    registry->setBinary("Proxy", forty.data(), 40);
    char small[16];
    int count = 16;
    // A buffer that is too small also answers false, but count then holds the needed size: 16 goes
    // in and 40 comes out. The caller can try again with 40 bytes.
    EXPECT_FALSE(registry->getBinary(small, count, "Proxy"));
    EXPECT_EQ(count, 40);
    char large[40];
    EXPECT_TRUE(registry->getBinary(large, count, "Proxy"));
    EXPECT_EQ(std::string(large, 40), forty);

    // Values over the temporary-text limit cannot be read.
    registry->setString("Huge", com::String(std::string(200000, 'y').c_str()));
    try {
        registry->getString(value, "Huge");
        FAIL();
    } catch (const e::Win32& failure) {
        EXPECT_EQ(failure.code(), 234u);
        EXPECT_EQ(text(failure.function()), "Cannot read string value");
    }
}

TEST_F(RegistryTest, StringListsKeepTheSetsOrderAndDropEmptyStrings)
{
    com::Registry* registry = com::Registry::create();
    registry->createCurrentUser("Software\\Tessaveron\\Vanto");
    auto* set = com::Registry::StringSet::create(compareRefs);
    registry->setStringList("Empty", set);
    // An empty list is stored as two NUL bytes, and a null set gives the same. The expected string
    // needs its explicit length, as it would otherwise end at the first NUL.
    EXPECT_EQ(rawValue("Software\\Tessaveron\\Vanto", "Empty"), std::string("\0\0", 2));
    registry->setStringList("Null", nullptr);
    EXPECT_EQ(rawValue("Software\\Tessaveron\\Vanto", "Null"), std::string("\0\0", 2));
    // Reading a list replaces what the set held, so "stale" must be gone even though the stored
    // list is empty.
    set->insert(com::String("stale").ref());
    EXPECT_TRUE(registry->getStringList(set, "Empty"));
    EXPECT_TRUE(items(set).empty());

    for (const char* item : {"b", "a", ""})
        set->insert(com::String(item).ref());
    registry->setStringList("List", set);
    // Each item is followed by a NUL and one more ends the list: 2 + 2 + 1 = 5 bytes. An empty
    // item would look like that end, so it is left out.
    EXPECT_EQ(rawValue("Software\\Tessaveron\\Vanto", "List"), std::string("a\0b\0\0", 5));
    EXPECT_TRUE(registry->getStringList(set, "List"));
    EXPECT_EQ(items(set), (std::vector<std::string>{"a", "b"}));
}

TEST_F(RegistryTest, SubKeysEnumerationAndRemoval)
{
    com::Registry* parent = com::Registry::create();
    parent->createCurrentUser("Software\\Tessaveron\\Vanto\\Sign-on");
    com::Registry* child = com::Registry::create();
    EXPECT_TRUE(child->createSubKey(parent, "{b}"));
    child->setString("Name", "Second");
    child->setInteger("Type", 2);
    child->setString("Server", "db");
    // The same object moves from {b} to {a}, as the new key is found from parent and not from
    // where child stands. The form without a parent goes down from the object's own key, here to
    // {a}\Deeper.
    EXPECT_TRUE(child->createSubKey(parent, "{a}"));
    EXPECT_TRUE(child->createSubKey("Deeper"));
    EXPECT_EQ(text(child->path()), "Software\\Tessaveron\\Vanto\\Sign-on\\{a}\\Deeper");
    EXPECT_FALSE(child->openSubKey(parent, "{missing}"));
    // Returns child to {b}, whose three values are listed below. The failed open just before has
    // not moved it.
    EXPECT_TRUE(child->openSubKey(parent, "{B}"));
    EXPECT_THROW(child->openSubKey(nullptr, "x"), e::Assertion);

    std::vector<std::string> keys;
    com::String name, value;
    com::Registry::IterateKeys iterateKeys(parent);
    while (iterateKeys.next(name))
        keys.push_back(text(name));
    // The keys come out as {a} then {b}, although {b} was created first.
    EXPECT_EQ(keys, (std::vector<std::string>{"{a}", "{b}"}));

    std::vector<std::string> strings;
    com::Registry::IterateValues iterateValues(*child);
    // next gives only string values and passes over the integer Type, while nextName lists all
    // three names. Both follow the order in which the values were set.
    while (iterateValues.next(name, value))
        strings.push_back(text(name) + "=" + text(value));
    EXPECT_EQ(strings, (std::vector<std::string>{"Name=Second", "Server=db"}));
    std::vector<std::string> names;
    com::Registry::IterateValues iterateNames(child);
    while (iterateNames.nextName(name))
        names.push_back(text(name));
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Type", "Server"}));

    try {
        // {a} still holds Deeper, so its removal is refused. The sub key has to go first, as the
        // two calls after this block do.
        parent->removeKey("{a}");
        FAIL();
    } catch (const e::Win32& failure) {
        // The system's own wording is taken from the failure, so the check does not depend on how
        // the platform phrases it.
        EXPECT_EQ(failureText(failure),
                  "Win32 error\n - " + text(failure.systemText()) +
                      "\n - Win32 # 5\n - Function: Cannot remove key\n - Key: {a}");
    }
    parent->removeKey("{a}\\Deeper");
    parent->removeKey("{a}");
    com::Registry::IterateKeys again(parent);
    ASSERT_TRUE(again.next(name));
    EXPECT_EQ(text(name), "{b}");
    EXPECT_FALSE(again.next(name));
}

TEST_F(RegistryTest, TheLocalMachineIsReadOnly)
{
    {
        // The key is written straight into the file, because a Registry object may not write to
        // this root. The block closes the file before the registry opens it.
        platform::KeyFile machine(folder + "/LocalMachine.keys", true);
        ASSERT_EQ(machine.createKey("Software\\Tessaveron\\Vanto"), platform::KeyFile::Success);
        // The four bytes are stored lowest first, so 1, 0, 0, 0 reads back as the integer 1.
        ASSERT_EQ(machine.setValue("Software\\Tessaveron\\Vanto", "Export to My Documents", platform::REG_DWORD,
                                   std::string("\1\0\0\0", 4)),
                  platform::KeyFile::Success);
    }
    com::Registry* registry = com::Registry::create();
    EXPECT_FALSE(registry->openLocalMachine("Software\\Tessaveron\\Other"));
    ASSERT_TRUE(registry->openLocalMachine("Software\\Tessaveron\\Vanto"));
    int32_t value = 0;
    EXPECT_TRUE(registry->getInteger(value, "Export to My Documents"));
    EXPECT_EQ(value, 1);
    try {
        // Opening and reading the key worked, and only the write is refused.
        registry->setInteger("Export to My Documents", 0);
        FAIL();
    } catch (const e::Win32& failure) {
        EXPECT_EQ(failure.code(), 5u);
        EXPECT_EQ(text(failure.function()), "Cannot write integer value");
    }
    // The classes root is writable.
    EXPECT_TRUE(registry->createClassesRoot(".vanto"));
    registry->setString("", "Vanto.Document");
    // From here on text is this string and hides the helper function of the same name.
    com::String text;
    EXPECT_TRUE(registry->openClassesRoot(".VANTO"));
    EXPECT_TRUE(registry->getString(text, ""));
    EXPECT_STREQ(text.cString(), "Vanto.Document");
}

}  // namespace com_registry_test
