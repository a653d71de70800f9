/*
 * Checks how SignOnSet keeps sign-ons in a registry key backed by a key store file, each
 * definition in a subkey named by its identity. Tests save through the set or write values
 * directly through Registry, then call reload(), so that they check what the file holds and not
 * what is in memory. The recent list lies in the subkey Recent: its default value is a string of
 * letters in order of use, and each letter names a slot holding an identity. One test runs the
 * test program again as a child, which finds the same file through VANTO_SIGNON_STORE.
 */
#include "odbc/odbcSignOnStore.h"
#include "EnvironmentScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ChildTests.h"
#include "ProtectTestSupport.h"
#include "StreamTestSupport.h"
#include "TestDatabase.h"
#include "core/comException.h"
#include "platform/KeyStore.h"
#include "platform/KnownFolders.h"
#include "system/comRegistry.h"

namespace odbc_sign_on_store_test {

using odbc::SignOn;
using odbc::SignOnSet;
using Root = platform::KeyStore::Root;

// Parent key of the definition subkeys and of Recent; the helpers below append to it.
const char* const KeyPath = "Software\\Tessaveron\\Vanto\\Sign-on";

// Points the current user's root at a file of its own for each test and offers ways to reach
// stored values without going through SignOnSet.
class OdbcSignOnStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only a child run finds this variable set; it then opens the parent's file instead of one
        // in its own folder.
        if (std::optional<std::string> shared = platform::system::environmentValue("VANTO_SIGNON_STORE")) {
            _keys = *shared;
        } else {
            _keys = _home.folder() + "/CurrentUser.keys";
        }
        platform::KeyStore::setPath(Root::CurrentUser, _keys);
    }
    // gtest also calls this after a fatal assertion, so the path does not stay set for the next
    // test.
    void TearDown() override { platform::KeyStore::setPath(Root::CurrentUser, ""); }

    // Forgets the store read so far, as another process would start.
    SignOnSet* reload()
    {
        // Setting the same path again is what drops the content read before; createAt alone is not
        // relied on for that.
        platform::KeyStore::setPath(Root::CurrentUser, _keys);
        return SignOnSet::createAt(KeyPath);
    }

    // Fills server, database and data source whatever the type, so tests can see which of them a
    // save leaves out. Mode and prompt stay as the constructor set them. The object is
    // autoreleased and lives as long as the fixture's scope.
    SignOn* newSignOn(SignOn::Type type, const char* name)
    {
        com::UUID identity;
        identity.generate();
        auto* s = com::autorelease(new SignOn(identity));
        s->setType(type);
        s->setName(name);
        s->setServer("server");
        s->setDatabase("db");
        s->setDataSource("dsn");
        return s;
    }

    // Opens the definition's own key so that a test can change a value without the set knowing.
    // The sign-on must have been saved before.
    com::Registry* keyOf(const SignOn* s)
    {
        com::Registry* key = com::Registry::create();
        key->openCurrentUser(com::String::formatted("%s\\%s", KeyPath, s->identity().toString()));
        return key;
    }

    // Reads a value as stored, with its kind. The result of the query is not looked at: for a
    // missing value the kind stays 0, which tests use as "not stored".
    platform::KeyValue rawValue(const SignOn* s, const char* name)
    {
        platform::KeyValue value;
        platform::KeyStore::root(Root::CurrentUser)
            .queryValue(std::string(KeyPath) + "\\" + s->identity().toString(), name, &value);
        return value;
    }

    std::string storeText() { return streamtest::readFile(_keys); }

    // Gives the trace of a failed load, or "loaded", a text that matches none of the expected
    // failures.
    std::string loadFailure()
    {
        try {
            reload();
        } catch (com::Exception& ex) {
            return ex.traceText().cString();
        }
        return "loaded";
    }

    PrivateDataHome _home;
    std::string _keys;
    com::AutoreleaseScope _scope;
};

TEST_F(OdbcSignOnStoreTest, DefinitionsAndSecretsPersist)
{
    SignOnSet* set = SignOnSet::createAt(KeyPath);
    EXPECT_EQ(set->count(), 0);

    SignOn* mysql = newSignOn(SignOn::MySQL, "Hosted");
    mysql->setMode(SignOn::SharedAuthentication);
    mysql->setPrompt(SignOn::PasswordOnly);
    mysql->setSharedUser("app");
    mysql->setSharedPassword("Pa55;word}");
    mysql->setSslCert("CERTBODY");
    mysql->setSslKey("PRIVATEKEYBODY");
    // Null as the first argument saves a new sign-on; the object passed in becomes the member
    // itself and is returned.
    EXPECT_EQ(set->save(nullptr, mysql), mysql);
    SignOn* odbc = newSignOn(SignOn::ODBC, "Students");
    set->save(nullptr, odbc);
    SignOn* local = newSignOn(SignOn::LocalDB, "local");
    set->save(nullptr, local);

    // Secrets are protected binary values; nothing of them is in the store in clear.
    EXPECT_EQ(rawValue(mysql, "Shared Pass").kind, platform::REG_BINARY);
    EXPECT_EQ(rawValue(mysql, "SSL Key").kind, platform::REG_BINARY);
    std::string text = storeText();
    EXPECT_EQ(text.find("Pa55"), std::string::npos);
    EXPECT_EQ(text.find("PRIVATEKEYBODY"), std::string::npos);
    // The certificate is no secret and is stored readable. Finding it also shows that the two
    // searches above would have found clear text.
    EXPECT_NE(text.find("CERTBODY"), std::string::npos);
    // newSignOn set these fields, but an ODBC sign-on stores no server and a LocalDB one no data
    // source.
    EXPECT_EQ(rawValue(odbc, "Server").kind, 0u);
    EXPECT_EQ(rawValue(local, "Data Source").kind, 0u);

    SignOnSet* loaded = reload();
    ASSERT_EQ(loaded->count(), 3);
    SignOn* back;
    ASSERT_TRUE(loaded->findByIdentity(mysql->identity(), back));
    EXPECT_EQ(back->name(), "Hosted");
    EXPECT_EQ(back->type(), SignOn::MySQL);
    EXPECT_EQ(back->mode(), SignOn::SharedAuthentication);
    EXPECT_EQ(back->prompt(), SignOn::PasswordOnly);
    EXPECT_EQ(back->sharedPassword(), "Pa55;word}");
    EXPECT_EQ(back->sharedUser(), "app");
    EXPECT_EQ(back->sslCert(), "CERTBODY");
    EXPECT_EQ(back->sslKey(), "PRIVATEKEYBODY");
    EXPECT_EQ(back->server(), "server");
    ASSERT_TRUE(loaded->findByName("Students", back));
    EXPECT_EQ(back->dataSource(), "dsn");
    EXPECT_TRUE(back->database().isEmpty());
    // Lookup by name is exact, unlike the sort order below.
    EXPECT_FALSE(loaded->findByName("students", back));

    // In name order, ignoring case.
    SignOnSet::Iterate iterate(loaded);
    std::string names;
    while (iterate.next(back))
        names += std::string(back->name().cString()) + ",";
    // Comparing plain bytes would put "local" last, since small letters come after capitals.
    EXPECT_EQ(names, "Hosted,local,Students,");

    // Another process reads the same store.
    platform::CapturedRun child;
    {
        // The child inherits the variable; the inner block takes it away again as soon as the
        // child has ended.
        testing_support::EnvironmentScope environment;
        environment.set("VANTO_SIGNON_STORE", _keys);
        child = testing_support::runChildTests("OdbcSignOnStoreChild.*");
    }
    EXPECT_EQ(child.exitCode, 0) << child.output;
    // A skipped test also ends with exit code 0, so the count of passed tests is what proves that
    // the child really read the store.
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;

    // The loop above ended with back still on its last sign-on, Students, so that is the one
    // removed.
    loaded->remove(back);
    EXPECT_EQ(loaded->count(), 2);
    EXPECT_FALSE(reload()->findByName("Students", back));
}

// A separate name lets the parent select just this test by filter; SetUp is inherited and takes
// the parent's path.
class OdbcSignOnStoreChild : public OdbcSignOnStoreTest {};

TEST_F(OdbcSignOnStoreChild, ReadsTheParentsStore)
{
    std::optional<std::string> store = platform::system::environmentValue("VANTO_SIGNON_STORE");
    // In an ordinary run there is no parent store to read.
    if (!store)
        GTEST_SKIP();
    // The parent's data folder holds the protection key: same user, same key.
    platform::system::setEnvironmentValue("XDG_DATA_HOME", store->substr(0, store->rfind('/'))).check();
    // Must come after the change of XDG_DATA_HOME, because loading has to unprotect the password
    // with the parent's key. For a store "/a/b/CurrentUser.keys" the folder set above is "/a/b".
    SignOnSet* set = SignOnSet::createAt(KeyPath);
    SignOn* s;
    ASSERT_TRUE(set->findByName("Hosted", s));
    EXPECT_EQ(s->sharedPassword(), "Pa55;word}");
}

TEST_F(OdbcSignOnStoreTest, PlainLegacySecretsAreRewrittenProtected)
{
    SignOnSet* set = SignOnSet::createAt(KeyPath);
    SignOn* s = newSignOn(SignOn::SQLServer, "Old");
    s->setMode(SignOn::ServerAuthentication);
    // With this mode and prompt the load reads the shared password, which the test depends on.
    s->setPrompt(SignOn::Nothing);
    s->setSharedUser("sa");
    s->setSharedPassword("x");
    set->save(nullptr, s);
    // Replaces the protected binary value by a plain string, as the next check confirms.
    keyOf(s)->setString("Shared Pass", "legacy secret");
    EXPECT_EQ(rawValue(s, "Shared Pass").kind, platform::REG_SZ);

    SignOn* back;
    // The load itself rewrites the value: no save is called before the checks of the file below.
    ASSERT_TRUE(reload()->findByName("Old", back));
    EXPECT_EQ(back->sharedPassword(), "legacy secret");
    EXPECT_EQ(rawValue(s, "Shared Pass").kind, platform::REG_BINARY);
    EXPECT_EQ(storeText().find("legacy secret"), std::string::npos);
    // Loading once more shows that the rewritten, protected value can be read back.
    ASSERT_TRUE(reload()->findByName("Old", back));
    EXPECT_EQ(back->sharedPassword(), "legacy secret");

    // A protected value changed on disk fails the load clearly.
    platform::KeyValue blob = rawValue(s, "Shared Pass");
    // Flipping one bit is certain to change the byte and keeps the length, so only the content is
    // damaged.
    blob.data[blob.data.size() - 1] ^= 1;
    keyOf(s)->setBinary("Shared Pass", blob.data.data(), int(blob.data.size()));
    // The trace runs from the outside in: the whole load, the sign-on, the value, then the cause.
    EXPECT_EQ(loadFailure(),
              "Cannot load Data Sources from registry\nCannot load Sign-on: Old\n - Value: Shared Pass\n"
              "Could not unprotect data\n - The protected data was changed or damaged");
}

TEST_F(OdbcSignOnStoreTest, NamesAndRenames)
{
    SignOnSet* set = SignOnSet::createAt(KeyPath);
    SignOn* a = newSignOn(SignOn::ODBC, "beta");
    // Names that differ only in case count as different, so both are accepted; the third, an exact
    // repeat of "beta", is refused although its identity is new.
    SignOn* b = newSignOn(SignOn::ODBC, "Beta");
    set->save(nullptr, a);
    set->save(nullptr, b);
    EXPECT_EQ(set->count(), 2);
    SignOn* again = newSignOn(SignOn::ODBC, "beta");
    try {
        set->save(nullptr, again);
        FAIL();
    } catch (e::Failure& ex) {
        EXPECT_EQ(ex.traceText(), "Cannot save Sign-on\nDuplicate Sign-on");
    }
    // The refused sign-on must not stay in the set.
    EXPECT_EQ(set->count(), 2);

    // Editing through a copy: the member takes the copy's fields and moves to its new place.
    SignOn* c = newSignOn(SignOn::ODBC, "gamma");
    set->save(nullptr, c);
    com::Retained<SignOn> copy;
    copy.adopt(new SignOn(*c));
    copy->setName("Alpha");
    copy->setDataSource("other");
    // The result is c and not the copy, so pointers to the member stay valid after an edit.
    EXPECT_EQ(set->save(c, copy), c);
    EXPECT_EQ(c->name(), "Alpha");
    EXPECT_EQ(c->dataSource(), "other");
    EXPECT_TRUE(set->has(c));
    SignOnSet::Iterate iterate(set);
    SignOn* s;
    std::string names;
    while (iterate.next(s))
        names += std::string(s->name().cString()) + ",";
    // The renamed member moved from last to first. Beta and beta are equal without case; Beta
    // comes first although beta was saved before it.
    EXPECT_EQ(names, "Alpha,Beta,beta,");

    // Saving a copy as new, or of another type, is a programming error.
    EXPECT_THROW(set->save(nullptr, copy), e::Assertion);
    // The member c still has type ODBC, so this alone makes the next save invalid.
    copy->setType(SignOn::MySQL);
    EXPECT_THROW(set->save(c, copy), e::Assertion);
    // Read again from the file: the two refused saves added and removed nothing.
    EXPECT_EQ(reload()->count(), 3);
}

TEST_F(OdbcSignOnStoreTest, LoadChecks)
{
    com::Registry* root = com::Registry::create();
    root->createCurrentUser(KeyPath);
    com::Registry* notSignOn = com::Registry::create();
    // A subkey whose name is not a UUID is passed over; its type would otherwise fail the load.
    notSignOn->createSubKey(root, "Not a UUID");
    notSignOn->setString("Type", "Nonsense");
    EXPECT_EQ(reload()->count(), 0);

    com::UUID identity;
    identity.generate();
    com::Registry* key = com::Registry::create();
    key->createSubKey(root, identity.asString());
    // A null value writes nothing, so the first step loads a key that is still empty.
    struct Step {
        const char* value;
        const char* text;
        const char* failure;
    };
    // Each step adds or replaces one value and keeps those before it, so the rows cannot be
    // reordered. "Oracle" is an unknown type; replaced by "SQL Server" it passes, and the missing
    // name is reported next. The last step reports the prompt although the shared user is still
    // missing, so the prompt is checked first.
    const Step steps[] = {
        {nullptr, nullptr, "Missing Sign-on type"},
        {"Type", "Oracle", "Unknown Sign-on type"},
        {"Type", "SQL Server", "Missing Sign-on name"},
        {"Name", "", "Empty Sign-on name"},
        {"Name", "Main", "Missing Sign-on mode"},
        {"Mode", "Shared Authentication", "Missing Sign-on server"},
        {"Server", "", "Empty Sign-on server"},
        {"Server", "srv", "Missing Sign-on database"},
        {"Database", "db", "Missing Sign-on shared pass"},
        {"Shared Pass", "pw", "Missing Sign-on shared user"},
        {"Prompt", "Sometimes", "Unknown Sign-on prompt"},
    };
    for (const Step& step : steps) {
        if (step.value)
            key->setString(step.value, step.text);
        std::string failure = loadFailure();
        EXPECT_NE(failure.find(step.failure), std::string::npos) << failure;
        EXPECT_EQ(failure.find("Cannot load Data Sources from registry\nCannot load Sign-on: "), 0u) << failure;
    }
    // The bad prompt is still stored, so the load still fails; with a name present, the trace uses
    // it.
    EXPECT_NE(loadFailure().find("Cannot load Sign-on: Main\n"), std::string::npos);
    // Removes the bad prompt, and the next line adds the missing shared user, so the definition
    // can load at last.
    key->removeValue("Prompt");
    key->setString("Shared User", "app");
    // Without a prompt, shared authentication asks for the password only.
    SignOn* s;
    SignOnSet* set = reload();
    ASSERT_TRUE(set->findByName("Main", s));
    EXPECT_EQ(s->prompt(), SignOn::PasswordOnly);
    EXPECT_EQ(s->sharedPassword(), "pw");

    // A second definition with the same exact name fails the load.
    com::UUID other;
    other.generate();
    com::Registry* twin = com::Registry::create();
    // The twin is complete in itself, so only its name can fail the load. Both are called Main, so
    // the text is the same whichever is loaded second.
    twin->createSubKey(root, other.asString());
    twin->setString("Type", "ODBC");
    twin->setString("Name", "Main");
    twin->setString("Mode", "Single Sign-on");
    twin->setString("Data Source", "d");
    EXPECT_NE(loadFailure().find("Cannot load Sign-on: Main\nDuplicate Sign-on name"), std::string::npos);
}

// Covers modes stored without a prompt; shared authentication is covered by the test above.
TEST_F(OdbcSignOnStoreTest, PromptDefaultsOfModes)
{
    struct Row {
        const char* mode;
        SignOn::Prompt prompt;
    };
    const Row rows[] = {{"Server Authentication", SignOn::UserNameAndPassword},
                        {"Single Sign-on (Shared)", SignOn::UserNameAndPassword},
                        {"Single Sign-on", SignOn::Nothing}};
    com::Registry* root = com::Registry::create();
    root->createCurrentUser(KeyPath);
    int i = 0;
    for (const Row& r : rows) {
        com::UUID identity;
        identity.generate();
        com::Registry* key = com::Registry::create();
        key->createSubKey(root, identity.asString());
        key->setString("Type", "ODBC");
        // Earlier rows stay in the store, and a repeated name would fail the load, so the names
        // run n0, n1, n2.
        key->setString("Name", com::String::formatted("n%d", i++));
        key->setString("Mode", r.mode);
        key->setString("Data Source", "d");
        key->setString("Shared User", "u");
        SignOn* s;
        ASSERT_TRUE(reload()->findByIdentity(identity, s)) << r.mode;
        EXPECT_EQ(s->prompt(), r.prompt) << r.mode;
    }
}

TEST_F(OdbcSignOnStoreTest, RecentList)
{
    SignOnSet* set = SignOnSet::createAt(KeyPath);
    // The index matches the name: all[8] is s8.
    std::vector<SignOn*> all;
    for (int i = 0; i < 10; ++i) {
        all.push_back(newSignOn(SignOn::ODBC, com::String::formatted("s%d", i).cString()));
        set->save(nullptr, all.back());
    }
    // Lists the names in the order in which the set gives them.
    auto recent = [](SignOnSet* s) {
        std::string text;
        SignOnSet::IterateRecent iterate(s);
        SignOn* signOn;
        while (iterate.next(signOn))
            text += std::string(signOn->name().cString()) + ",";
        return text;
    };
    // Reads the stored order of slot letters, so it shows what was written and not what the set
    // holds in memory.
    auto order = [&] {
        com::Registry* key = com::Registry::create();
        key->openCurrentUser(com::String::formatted("%s\\Recent", KeyPath));
        com::String text;
        key->getString(text, "");
        return std::string(text.cString());
    };
    // Adding appends and setting moves to the front. s0, s1 and s2 take the slots a, b and c, so
    // the order is "cab".
    set->addRecent("s0");
    set->addRecent("s1");
    set->setRecent("s2");
    EXPECT_EQ(recent(set), "s2,s0,s1,");
    EXPECT_EQ(order(), "cab");
    // Only the order changes, not the slots: b moves to the front of "cab", which gives "bca".
    set->setRecent("s1");
    EXPECT_EQ(recent(set), "s1,s2,s0,");
    EXPECT_EQ(order(), "bca");
    // An entry that is already in the list keeps its place when added again.
    set->addRecent("s0");
    EXPECT_EQ(recent(set), "s1,s2,s0,");
    // s3 to s7 take the slots d to h, which fills all eight.
    for (int i = 3; i < 8; ++i)
        set->addRecent(com::String::formatted("s%d", i));
    EXPECT_EQ(recent(set), "s1,s2,s0,s3,s4,s5,s6,s7,");
    // Full: the least recent entry's slot takes the newcomer, which keeps the last place.
    set->addRecent("s8");
    EXPECT_EQ(recent(set), "s1,s2,s0,s3,s4,s5,s6,s8,");
    com::Registry* key = com::Registry::create();
    key->openCurrentUser(com::String::formatted("%s\\Recent", KeyPath));
    // Slot h held s7 and must now hold the identity of s8.
    com::String slotH;
    key->getString(slotH, "h");
    EXPECT_EQ(slotH, all[8]->identity().asString());
    // The list is full, so s9 takes slot h from s8, the last entry, and that letter moves to the
    // front.
    set->setRecent("s9");
    EXPECT_EQ(recent(set), "s9,s1,s2,s0,s3,s4,s5,s6,");
    EXPECT_EQ(order(), "hbcadefg");

    // The first entry again writes nothing.
    key->setString("", "hb");
    set->setRecent("s9");
    EXPECT_EQ(order(), "hb");
    EXPECT_EQ(recent(reload()), "s9,s1,");

    // Bad letters, empty slots and repeats are skipped; no more than eight are taken.
    key->setString("", "zhXbbcadefgh");
    key->removeValue("c");
    EXPECT_EQ(recent(reload()), "s9,s1,s0,s3,s4,s5,s6,");

    try {
        // A name that is not in the set is refused, and the trace says which name it was.
        set->addRecent("nobody");
        FAIL();
    } catch (e::Failure& ex) {
        EXPECT_EQ(ex.traceText(), "Cannot add recent Sign-on\n - Sign-on: nobody\nSign-on does not exist!");
    }
    EXPECT_TRUE(set->hasMoreThanEight());
}

}  // namespace odbc_sign_on_store_test
