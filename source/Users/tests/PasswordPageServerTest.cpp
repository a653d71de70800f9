// The password page on real servers over the whole schema, as one table of requests and what is
// typed: the hash it makes (checked with openssl under its own salt) or keeps, what it writes, the
// message and the focus of a refusal; then the hashes accepted by the sign-in, a 40-character
// password and the typed text kept out of the page's document.
#include <gtest/gtest.h>

#include <string>

#include "ShellPageSupport.h"
#include "Users/SetPasswordPage.h"
#include "UsersTestSupport.h"
#include "crypto/comPass.h"
#include "odbc/odbcSignOn.h"

namespace {

class PasswordPageServer : public userstest::UsersServer {
protected:
    void type(fabrication::StringEntry& entry, const std::string& text)
    {
        entry.buffer().setString(com::String(text.c_str()));
        pump();
    }
    static std::string hashOf(const char* password)
    {
        com::String made;
        com::Pass::hash(made, com::String(password));
        return made.text();
    }
    // The entry whose field has the keyboard focus, else the one marked to take it.
    static fabrication::Entry* focused(SetPasswordPage& page)
    {
        fabrication::Entry* entry = nullptr;
        if (page.focusedEntry(entry) && entry != nullptr)
            return entry;
        return page.focusEntry();
    }
    // The page's save, a failure reported, and what it showed drawn.
    bool trySave(SetPasswordPage& page)
    {
        bool saved = false;
        try {
            saved = page.save();
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
        pump();
        return saved;
    }
    // The session's data source set to the mode and prompt until the object goes.
    class SourceAs {
    public:
        SourceAs(odbc::SignOn& source, odbc::SignOn::Mode mode, odbc::SignOn::Prompt prompt)
            : _source(source), _mode(source.mode()), _prompt(source.prompt())
        {
            source.setMode(mode);
            source.setPrompt(prompt);
        }
        ~SourceAs()
        {
            _source.setMode(_mode);
            _source.setPrompt(_prompt);
        }

    private:
        odbc::SignOn& _source;
        odbc::SignOn::Mode _mode;
        odbc::SignOn::Prompt _prompt;
    };
    static std::string enabled(SetPasswordPage& page)
    {
        return std::string(page.oldEntry().fieldCanTakeFocus() ? "old" : "-") + " " +
            (page.newEntry().fieldCanTakeFocus() ? "new" : "-") + " " +
            (page.verifyEntry().fieldCanTakeFocus() ? "verify" : "-");
    }
};

TEST_P(PasswordPageServer, TheRequestsHashWriteOrRefuse)
{
    // A data source whose server checks the login and which hands the password typed to Vanto (the
    // machine's own login, "Password only"): a user may have a password, or go without one.
    ASSERT_NE(nullptr, application->dataSource());
    SourceAs takesBoth(*application->dataSource(), odbc::SignOn::SingleSignOn, odbc::SignOn::PasswordOnly);
    const std::string known = hashOf("old-one");
    enum Kind { New, Set, Reset };
    const struct {
        const char* what;
        Kind kind;
        std::string stored;  // the user's hash before; none for a new user
        bool required;
        const char* old;
        const char* change;
        const char* verify;
        const char* entries;  // which entries may be typed in
        bool saved;
        const char* password;  // the hash accepts it; "" for "$0$", null for unchanged
        const char* message;
        bool focusNew;  // the refusal's focus: "New Password", else "Old Password"
    } cases[] = {
        {"new user, matching", New, "", true, "", "secret-1", "secret-1", "- new verify", true, "secret-1", "", false},
        {"new user, unticked", New, "", false, "", "", "", "- - -", true, "", "", false},
        {"new user, differing", New, "", true, "", "secret-1", "secret-2", "- new verify", false, nullptr,
         "New Password does not match!", true},
        {"set on a user without one", Set, "$0$", true, "", "secret-3", "secret-3", "- new verify", true, "secret-3",
         "", false},
        {"set with a wrong old password", Set, known, true, "wrong", "secret-4", "secret-4", "old new verify", false,
         nullptr, "Permission denied!", false},
        {"set with the right one", Set, known, true, "old-one", "secret-5", "secret-5", "old new verify", true,
         "secret-5", "", false},
        {"set to none with the right one", Set, known, false, "old-one", "", "", "old - -", true, "", "", false},
        {"reset asks no old password", Reset, known, true, "", "secret-6", "secret-6", "- new verify", true, "secret-6",
         "", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        int stored = 0;
        SetPassword* request = SetPassword::forNewUser(com::String("carol"), com::String("Smith, Carol"));
        if (each.kind != New) {
            stored = user(("u" + std::to_string(&each - cases)).c_str(),
                          role(("R" + std::to_string(&each - cases)).c_str()), each.stored.c_str());
            request = each.kind == Set ? SetPassword::forUser(stored) : SetPassword::forReset(stored);
        }
        SetPasswordPage* page = SetPasswordPage::create(request);
        open(page);
        if (!each.required) {
            page->requiredEntry().setValue(false);
            pump();
        }
        EXPECT_EQ(each.entries, enabled(*page));
        // "Old Password" is marked only where it is asked for.
        const bool asksOld = std::string(each.entries).compare(0, 3, "old") == 0;
        EXPECT_EQ(asksOld, document().find("Old Password*:") != std::string::npos) << document();
        EXPECT_EQ(!asksOld, document().find("Old Password:") != std::string::npos) << document();
        type(page->oldEntry(), each.old);
        type(page->newEntry(), each.change);
        type(page->verifyEntry(), each.verify);
        const bool saved = trySave(*page);
        EXPECT_EQ(each.saved, saved);
        EXPECT_EQ(each.message, attention());
        if (*each.message != 0) {
            EXPECT_EQ(each.focusNew ? static_cast<fabrication::Entry*>(&page->newEntry()) : &page->oldEntry(),
                      focused(*page));
        }
        const std::string after = each.kind == New ? std::string(request->hash.text()) : passOf(stored);
        if (each.password == nullptr) {
            EXPECT_EQ(each.kind == New ? "$0$" : each.stored, after);
        } else if (*each.password == 0) {
            EXPECT_EQ("$0$", after);
        } else {
            EXPECT_TRUE(userstest::opensslAgrees(after, each.password)) << after;
        }
        // The typed passwords are gone from the page's form and fields once it is left.
        page->previousStep();
        pump();
        EXPECT_TRUE(page->form().change.isNull());
        EXPECT_EQ(0, page->newEntry().buffer().length());
    }
}

// The password is the Vanto user's only where the data source hands over what its login page
// typed. Where it asks for nothing, or the password it asks for is the server's, "Required?"
// starts unticked and the page says why; whoever signs in next through it may still be given one,
// and is told, before it is given, which setting signs them in with it, as someone else may.
TEST_P(PasswordPageServer, WhereNoPasswordCanBeGivenRequiredStartsUntickedAndSaysWhy)
{
    odbc::SignOn* source = application->dataSource();
    ASSERT_NE(nullptr, source);
    const odbc::SignOn::Mode mode = source->mode();
    const odbc::SignOn::Prompt prompt = source->prompt();
    const char* const elsewhere =
        "Given one, this User is refused here (\"Password not supplied\") and signs in with it "
        "once you set ";
    const struct {
        const char* what;
        odbc::SignOn::Prompt prompt;
        odbc::SignOn::Mode mode;
        bool signsInHere;
        const char* note;  // in the page's text; "" for none, and "Required?" then starts ticked
        const char* setting;  // the setting the note names to whoever signs in next; "" for none
    } cases[] = {
        {"the Vanto user's password", odbc::SignOn::UserNameAndPassword, odbc::SignOn::SharedAuthentication, true, "",
         ""},
        {"a prompt for nothing", odbc::SignOn::Nothing, odbc::SignOn::SingleSignOn, true,
         "This data source asks for nothing at sign-in (\"Prompt for:\" is \"Nothing\"), so no password could be "
         "given there. A user with a password cannot sign in through it (\"Password not supplied\"), so "
         "\"Required?\" starts unticked.",
         "\"Prompt for:\" to \"User name and password\" in Manage Data Sources > Edit Data Source on the login page."},
        {"the server's password", odbc::SignOn::UserNameAndPassword, odbc::SignOn::ServerAuthentication, true,
         "The password this data source asks for at sign-in is the database server's own (\"Mode:\" is \"Server "
         "Authentication\"), so no Vanto password could be given there.",
         "\"Mode:\" to \"Shared Authentication\", with the server's login as its shared one in Manage Data Sources > "
         "Edit Data Source on the login page."},
        {"the server's, asked for nothing", odbc::SignOn::Nothing, odbc::SignOn::ServerAuthentication, true,
         "This data source asks for nothing at sign-in",
         "\"Mode:\" to \"Shared Authentication\", with the server's login as its shared one, and \"Prompt for:\" to "
         "\"User name and password\" in Manage Data Sources"},
        {"someone else through a prompt for nothing", odbc::SignOn::Nothing, odbc::SignOn::SingleSignOn, false,
         "A user with a password cannot sign in through it", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        source->setPrompt(each.prompt);
        source->setMode(each.mode);
        SetPassword* request = SetPassword::forNewUser(com::String("carol"), com::String("Smith, Carol"));
        request->signsInHere = each.signsInHere;
        SetPasswordPage* page = SetPasswordPage::create(request);
        open(page);
        const std::string text = document();
        if (*each.note == 0) {
            EXPECT_EQ(std::string::npos, text.find("could be given there")) << text;
        } else {
            EXPECT_NE(std::string::npos, text.find(each.note)) << text;
        }
        if (*each.setting == 0) {
            EXPECT_EQ(std::string::npos, text.find(elsewhere)) << text;
        } else {
            EXPECT_NE(std::string::npos, text.find(elsewhere + std::string(each.setting))) << text;
        }
        EXPECT_EQ(*each.note == 0, page->requiredEntry().booleanValue());
        EXPECT_EQ(*each.note == 0 ? "- new verify" : "- - -", enabled(*page));
        page->requiredEntry().setValue(true);
        pump();
        type(page->newEntry(), "secret-8");
        type(page->verifyEntry(), "secret-8");
        EXPECT_TRUE(trySave(*page)) << attention();
        EXPECT_TRUE(userstest::opensslAgrees(request->hash.text(), "secret-8")) << request->hash.text();
        page->previousStep();
        pump();
    }
    source->setPrompt(prompt);
    source->setMode(mode);
}

// Where the Vanto password alone checks the login (a shared server login, or a user name typed that
// the server did not check), the page says that a user without one cannot sign in through the data
// source and "Required?" starts ticked; unticked, the save is refused on the page, for whoever signs
// in next through it as for anyone else.
TEST_P(PasswordPageServer, WhereThePasswordAloneChecksTheLoginNoneKeepsItsUserOut)
{
    odbc::SignOn* source = application->dataSource();
    ASSERT_NE(nullptr, source);
    const odbc::SignOn::Mode mode = source->mode();
    const odbc::SignOn::Prompt prompt = source->prompt();
    const char* const alone = "This data source leaves the check of a login to its Vanto password: a User without "
                              "one cannot sign in through it.";
    const struct {
        odbc::SignOn::Mode mode;
        odbc::SignOn::Prompt prompt;
        bool signsInHere;
        const char* refusal;  // "" when saved without a password
    } cases[] = {
        {odbc::SignOn::SharedAuthentication, odbc::SignOn::UserNameAndPassword, true,
         "Without a password this User could not sign in again: tick \"Required?\" and give one."},
        {odbc::SignOn::SingleSignOn, odbc::SignOn::UserNameAndPassword, true,
         "Without a password this User could not sign in again"},
        {odbc::SignOn::SharedAuthentication, odbc::SignOn::Nothing, true,
         "and set \"Prompt for:\" to \"User name and password\""},
        {odbc::SignOn::SharedAuthentication, odbc::SignOn::UserNameAndPassword, false,
         "Without a password this User could not sign in through it: tick \"Required?\" and give one."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(::testing::Message() << each.mode << " " << each.prompt << " " << each.signsInHere);
        source->setMode(each.mode);
        source->setPrompt(each.prompt);
        SetPassword* request = SetPassword::forNewUser(com::String("carol"), com::String("Smith, Carol"));
        request->signsInHere = each.signsInHere;
        SetPasswordPage* page = SetPasswordPage::create(request);
        open(page);
        EXPECT_NE(std::string::npos, document().find(alone)) << document();
        EXPECT_TRUE(page->requiredEntry().booleanValue());
        page->requiredEntry().setValue(false);
        pump();
        const bool saved = trySave(*page);
        EXPECT_EQ(*each.refusal == 0, saved);
        if (*each.refusal != 0) {
            EXPECT_NE(std::string::npos, attention().find(alone)) << attention();
            EXPECT_NE(std::string::npos, attention().find(each.refusal)) << attention();
        }
        EXPECT_STREQ("$0$", request->hash.text());
        page->previousStep();
        pump();
    }
    source->setPrompt(prompt);
    source->setMode(mode);
}

TEST_P(PasswordPageServer, AnEmptyVerifyIsTheEntryChecksBeforeTheSave)
{
    const int stored = user("dora", role("Office"), hashOf("old-one").c_str());
    const std::string before = passOf(stored);
    SetPasswordPage* page = SetPasswordPage::create(SetPassword::forReset(stored));
    open(page);
    type(page->newEntry(), "secret-7");
    EXPECT_FALSE(page->save());
    pump();
    EXPECT_NE("New Password does not match!", attention());
    EXPECT_EQ(before, passOf(stored));
}

TEST_P(PasswordPageServer, TheHashIsReadAgainWhenTheSaveRuns)
{
    // Asked for no old password when it opened; a password set meanwhile by another session
    // is not replaced without it.
    const int stored = user("erin", role("Office"));
    SetPasswordPage* page = SetPasswordPage::create(SetPassword::forUser(stored));
    open(page);
    EXPECT_EQ("- new verify", enabled(*page));
    const std::string meanwhile = hashOf("theirs");
    other("update " + quoted("User") + " set " + quoted("pass") + " = '" + meanwhile + "'");
    type(page->newEntry(), "mine-1");
    type(page->verifyEntry(), "mine-1");
    EXPECT_FALSE(page->save());
    pump();
    EXPECT_EQ("Permission denied!", attention());
    EXPECT_EQ(meanwhile, passOf(stored));

    // A stored text that is no MD5-crypt hash fails the save with its context, and is kept.
    other("update " + quoted("User") + " set " + quoted("pass") + " = 'plain text'");
    page = SetPasswordPage::create(SetPassword::forUser(stored));
    open(page);
    type(page->oldEntry(), "plain text");
    type(page->newEntry(), "mine-2");
    type(page->verifyEntry(), "mine-2");
    try {
        page->save();
        ADD_FAILURE() << "saved";
    } catch (com::Exception& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("Could not set password!"))
            << failure.traceText().text();
    }
    EXPECT_EQ("plain text", passOf(stored));
}

TEST_P(PasswordPageServer, TwoHashesOfOnePasswordDifferAndBothSignIn)
{
    const int stored = user("fred", role("Office"));
    const std::string password(40, 'x');
    std::string hashes[2];
    for (std::string& hash : hashes) {
        SetPasswordPage* page = SetPasswordPage::create(SetPassword::forReset(stored));
        open(page);
        type(page->newEntry(), password);
        type(page->verifyEntry(), password);
        // Masked: the text typed is nowhere in the page's document.
        EXPECT_EQ(std::string::npos, document().find("xxxxxxxx")) << document();
        try {
            EXPECT_TRUE(page->save());
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
        page->previousStep();
        pump();
        hash = passOf(stored);
        EXPECT_TRUE(userstest::opensslAgrees(hash, password)) << hash;
        // The whole of it signs in, its first 16 characters do not.
        EXPECT_NE("", signInWith("fred", password.substr(0, 16).c_str()));
        ASSERT_EQ("", signInWith("fred", password.c_str()));
        EXPECT_EQ(stored, application->loginIdentity());
    }
    EXPECT_NE(hashes[0], hashes[1]);
}

// The labels as a person reads them: the tick is never empty and carries no mark; the new password and its check are marked exactly
// while the tick asks for them, through a data source that takes a password or none.
TEST_P(PasswordPageServer, TheTickAsksWithoutTheRequiredMarkAndTheNewPasswordIsMarkedWhileAsked)
{
    ASSERT_NE(nullptr, application->dataSource());
    SourceAs takesBoth(*application->dataSource(), odbc::SignOn::SingleSignOn, odbc::SignOn::PasswordOnly);
    SetPasswordPage* page = SetPasswordPage::create(SetPassword::forNewUser(com::String("gail"), com::String("G")));
    open(page);
    std::string text = document();
    EXPECT_NE(std::string::npos, text.find("|Required?:|")) << text;
    EXPECT_EQ(std::string::npos, text.find("?*")) << text;
    for (bool required : {true, false, true}) {
        SCOPED_TRACE(required);
        page->requiredEntry().setValue(required);
        pump();
        text = document();
        EXPECT_EQ(required, text.find("|New Password*:|") != std::string::npos) << text;
        EXPECT_EQ(required, text.find("|Verify Password*:|") != std::string::npos) << text;
        EXPECT_EQ(!required, text.find("|New Password:|") != std::string::npos) << text;
        EXPECT_EQ(required ? "- new verify" : "- - -", enabled(*page));
    }
}

TEST_P(PasswordPageServer, TheFieldsTakeFortyCharacters)
{
    SetPasswordPage* page = SetPasswordPage::create(SetPassword::forNewUser(com::String("gail"), com::String("G")));
    open(page);
    for (fabrication::PasswordEntry* entry : {&page->oldEntry(), &page->newEntry(), &page->verifyEntry()}) {
        for (int i = 0; i < 41; ++i)
            entry->buffer().typeInsert('y');
        EXPECT_EQ(40, entry->buffer().length());
    }
}

ODBC_ON_BOTH_SERVERS(PasswordPageServer);

}  // namespace
