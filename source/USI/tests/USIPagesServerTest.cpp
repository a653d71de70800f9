// The student identifier pages over the whole schema on real MariaDB and PostgreSQL servers,
// signed in, with the python stand-in for the helper program answering from its table or from the
// answers a test sets: the log-in step (one credential, a helper already logged in, a refused
// password, an invalid credential, "Cancel" while loading), the key store settings (the empty
// grid, an import stored and listed, a refused import, the right it needs), the request steps and
// the bulk verification, and the create and locate forms with what each sends.
#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Application/OutsideServicePages.h"
#include "Application/OutsideServices.h"
#include "EnvironmentScope.h"
#include "FailureText.h"
#include "OdbcServerFixture.h"
#include "OutsidePagesFixture.h"
#include "USI/USIPages.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "recordclasses/alter/PersonAlter.h"
#include "recordclasses/alter/StudentAlter.h"
#include "toolkit/qvPageController.h"

namespace {

// The line a refusal ends with in the guest's session these tests sign in to.
const std::string GuestRefused = "\nSigned in as the guest, who may manage only Users and Roles: sign in again as your "
                                 "User (File > Exit, then start again) for the rights of its Role.";

// A file that does not exist reads as an empty string. requests() uses that to find its end, and
// the password check at the end of the first log-in test passes over diagnostic files that were
// not written.
std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The empty logged-in element says that no credential is logged in yet, so the log-in step has to
// stop and ask for the password.
const char* const OneCredential =
    "<response><logged-in></logged-in><credential><alias>college</alias><device-name>Office</device-name>"
    "<organisation-abn>12345678901</organisation-abn><organisation-legal-name>College Pty Ltd"
    "</organisation-legal-name><not-after>2027-06-30</not-after><is-valid>true</is-valid></credential></response>";

// The second credential differs in the values the pages show and act on: another ABN and device, a
// date in the past and is-valid false. Its row has index 1 in the grid.
const char* const TwoCredentials =
    "<response><logged-in></logged-in><credential><alias>college</alias><device-name>Office</device-name>"
    "<organisation-abn>12345678901</organisation-abn><organisation-legal-name>College Pty Ltd"
    "</organisation-legal-name><not-after>2027-06-30</not-after><is-valid>true</is-valid></credential>"
    "<credential><alias>old</alias><device-name>Attic</device-name><organisation-abn>98765432109"
    "</organisation-abn><organisation-legal-name>Old Name Pty Ltd</organisation-legal-name>"
    "<not-after>2019-01-31</not-after><is-valid>false</is-valid></credential></response>";

// The nine characters with the check character that makes them a valid identifier.
std::string validUsi(const std::string& nine)
{
    for (const char c : std::string("ABCDEFGHJKLMNPQRSTUVWXYZ23456789")) {
        const std::string usi = nine + c;
        try {
            com::String(usi.c_str()).validateUSI();
            return usi;
        } catch (const com::Exception&) {
        }
    }
    // Reached when no character fits. The question mark is not in the list above, so such a result
    // stands out in a failure message.
    return nine + "?";
}

// The open dialog answers the path a test sets, or cancels without one.
class ChosenFile : public file::Path::Dialogs {
public:
    // Title and filter are noted before the decision to cancel, so a test can check what a
    // cancelled dialog asked. An empty asked afterwards proves that no dialog was opened at all.
    bool run(Kind, file::Path& path, platform::WindowHandle, const com::String& title, const com::String& filter,
             const com::String&) override
    {
        asked = title.cString();
        askedFilter = filter.cString();
        if (chosen.empty())
            return false;
        path = file::Path(chosen.c_str());
        return true;
    }
    std::string chosen;
    std::string asked;
    std::string askedFilter;
};

class USIPagesServerTest : public apptest::OutsidePagesTest {
protected:
    // The base set-up comes first. The folder variable and the helper path must be in place before
    // anything starts the helper, and the pause of 0 lets the bulk run go through without waiting
    // two seconds after each request.
    void SetUp() override
    {
        OutsidePagesTest::SetUp();
        (void)platform::makeFolders(fake);
        helperFolder.set("USI_FAKE_DIR", fake);
        USIService::setHelperForTesting(VANTO_SOURCE_DIR "/source/Application/tests/support/usi_fake_helper.py");
        USIRequestThread::setBulkPauseForTesting(0);
        previousDialogs = file::Path::installDialogs(&dialogs);
        showStart();
    }
    // Undoes SetUp while the application still exists, so the base comes last. The test for a null
    // application covers a set-up that ended early.
    void TearDown() override
    {
        if (application)
            application->usiService()->disconnect();
        file::Path::installDialogs(previousDialogs);
        // Any negative value puts the normal pause of 2000 milliseconds back.
        USIRequestThread::setBulkPauseForTesting(-1);
        USIService::setHelperForTesting(nullptr);
        OutsidePagesTest::TearDown();
    }

    USIService* service() const { return application->usiService(); }
    // Leaves the answer in a file named after the operation. Without keep it serves one request,
    // after which the helper answers from its table again; the tests use that for a refusal
    // followed by a success. With keep it goes on answering, as the listing of credentials needs
    // when a page asks more than once.
    void answer(const std::string& operation, const std::string& text, bool keep = false) const
    {
        std::ofstream(fake + "/answer-" + operation + (keep ? ".keep" : ""), std::ios::binary) << text;
    }
    // The requests the helper read, in order, as their XML text.
    std::vector<std::string> requests() const
    {
        std::vector<std::string> all;
        // The files are numbered from 1 without gaps, so the first one that is missing or empty
        // ends the list.
        for (int n = 1;; ++n) {
            std::string text = fileText(fake + "/request-" + std::to_string(n) + ".bin");
            if (text.empty())
                return all;
            // The XML starts after the first three bytes of the file, which are cut off here.
            all.push_back(text.substr(3));
        }
    }
    std::string lastRequest() const
    {
        const std::vector<std::string> all = requests();
        return all.empty() ? std::string() : all.back();
    }
    // Looks for the whole opening tag, with or without content, so "login" does not count a
    // "<logged-in>". A request counts once however often the tag occurs in it.
    int countOf(const std::string& operation) const
    {
        int n = 0;
        for (const std::string& request : requests())
            n += request.find("<" + operation + ">") != std::string::npos ||
                request.find("<" + operation + "/>") != std::string::npos;
        return n;
    }
    // A helper that holds a key store whose credentials are listed without one logged in.
    void keyStore(const char* listed = OneCredential)
    {
        service()->saveKeyStore("<key-store/>");
        // Kept, because the list can be read again during a test, for example after a refused
        // password.
        answer("list-credentials", listed, true);
    }
    // A request to verify Jane Citizen's identifier, autoreleased.
    static USIVerify* verifyRequest()
    {
        // The caller must hold the result in a com::Retained, as the tests do, since it is still
        // read after the process has run and scopes have ended.
        USIVerify* request = USIVerify::create();
        request->usi = "ABCDE23456";
        request->surname = "Citizen";
        request->givenName = "Jane";
        request->dateOfBirth.setIsoDate("1990-01-02");
        return request;
    }
    // A helper with the key store and a credential this service logged in.
    void loggedIn()
    {
        service()->saveKeyStore("<key-store/>");
        // A failed ASSERT leaves this method alone and not the test that called it, so the test
        // goes on and fails further down as well.
        ASSERT_EQ(0, service()->login("college", "secret"));
    }
    // Settles until the fore page stays and no thread runs.
    void settleAll()
    {
        // One thread's end can open a page that starts the next thread: listing the credentials,
        // logging in, sending the request, completing. A single settle may stop between two of
        // these, hence a fixed eight rounds.
        for (int i = 0; i < 8; ++i)
            settle();
    }
    // The completion has to be set before the process starts, because with a helper already logged
    // in the process can run to its end inside settleAll. The start page counts the completions.
    void startProcess(qv::Process* steps, com::Object* answerObject)
    {
        steps->setCompletion(qv::Page::Completion(start.get(), &shelltest::HomePage::completed), answerObject);
        start->startProcess(steps);
        settleAll();
    }
    std::string title() const { return fore() ? std::string(fore()->title().cString()) : std::string(); }
    bool has(const std::string& text) const { return document().find(text) != std::string::npos; }
    void type(fabrication::StringEntry& entry, const char* text) { entry.buffer().setString(com::String(text)); }
    void typeDate(fabrication::DateEntry& entry, const char* text) { entry.buffer().setString(com::String(text)); }

    // A student with a USI and its person's names and date of birth; its identity.
    int student(const char* surname, const char* given, const char* dob, const char* usi)
    {
        com::AutoreleaseScope scope;
        StudentAlter row;
        PersonAlter& person = row.person.superRecord();
        person.name.family.set(com::String(surname));
        person.name.given.set(com::String(given));
        // An empty text and not null, in the same way as the verified names further down.
        person.name.middle.set(com::String(""));
        person.gender.setItem(schema::item::Gender_female);
        // Without a date the person's date of birth stays null, which is what keeps a student out
        // of the bulk run.
        if (dob != nullptr) {
            com::Clock clock;
            clock.setIsoDate(dob);
            person.dob.storage().setClock(clock);
        }
        // Built from the given name, so "Amy" gives "SAmy". Two students of one test need
        // different given names to get different identifiers.
        row.identifier.set(com::String::formatted("S%s", given));
        StudentAlter::UniqueStudentIdentifier& identifier = row.uniqueStudentIdentifier;
        identifier.usi.set(com::String(usi));
        // Empty to begin with, so a name found here later must have been written by the
        // verification. The verified time is left unset, which makes the row one of those still to
        // verify.
        identifier.verifiedGivenName.set(com::String(""));
        identifier.verifiedSurname.set(com::String(""));
        identifier.setPresent(true);
        try {
            odbc::Transaction transaction(application->database()->alterCommand());
            row.save(transaction);
            transaction.commit();
        } catch (com::Exception& failure) {
            // Reported as a failure with its trace, and 0 is returned instead of an identity, so
            // that the test does not end in an exception.
            ADD_FAILURE() << failure.traceText().text();
            return 0;
        }
        return row.identity();
    }
    // Gives the time of verification as "yes" or "no", since the time itself differs from run to
    // run. The tests look for "yes" in the whole row, so their names must not contain that word.
    std::string verifiedRow(int studentIdentity)
    {
        return other("select " + quoted("verifiedSurname") + ", " + quoted("verifiedGivenName") + ", " +
                     quoted("verifiedManually") + ", case when " + quoted("verified") +
                     " is null then 'no' else 'yes' end from " + quoted("UniqueStudentIdentifier") + " where " +
                     quoted("student") + " = " + std::to_string(studentIdentity));
    }

    // Initialised while the fixture is constructed, before SetUp, from the home folder of the base
    // class, which is constructed earlier.
    const std::string fake = home.folder + "/usi-fake";
    // Where the stand-in helper works, for this test only.
    testing_support::EnvironmentScope helperFolder;
    // Installed by address, so it has to live until TearDown puts the previous dialogs back.
    ChosenFile dialogs;
    file::Path::Dialogs* previousDialogs = nullptr;
};

// ---- The log-in step ---------------------------------------------------------------------------

TEST_P(USIPagesServerTest, OneCredentialIsChosenAtOnceAndAWrongPasswordComesBack)
{
    keyStore();
    com::Retained<USIVerify> held(verifyRequest());
    USIVerify* request = held;
    // Serves the first log-in and no more; the second one is answered from the helper's table and
    // succeeds.
    answer("login", "<response><wrong-password/></response>");
    startProcess(USIVerifingPage::createProcess(request), request);

    auto* login = dynamic_cast<USILoginPage*>(fore());
    ASSERT_NE(nullptr, login) << title();
    EXPECT_EQ(USILoginPage::Ready, login->state());
    // A single credential is selected without a click, which is why the password can be typed at
    // once.
    EXPECT_EQ(0, login->selected());
    // No grid with one credential: the heading, the five details and the password.
    EXPECT_FALSE(has("Select AUSkey")) << document();
    EXPECT_TRUE(has("Please enter your AUSkey password")) << document();
    EXPECT_TRUE(has("ABN:|12345678901")) << document();
    EXPECT_TRUE(has("Legal Name:|College Pty Ltd")) << document();
    EXPECT_TRUE(has("Is Valid:|Yes")) << document();
    EXPECT_TRUE(has("Not After:|2027-06-30")) << document();
    EXPECT_EQ("Log in", link("Log in"));

    type(login->passwordEntry(), "not-this-one");
    click("Log in");
    settleAll();
    // Compares the page objects: after the refusal the same page is in front again, with its
    // selection kept, and not a new one.
    ASSERT_EQ(login, fore()) << title();
    EXPECT_TRUE(login->wrongPassword());
    EXPECT_TRUE(has("Wrong password, please try again")) << document();
    EXPECT_EQ(0, login->selected());

    type(login->passwordEntry(), "s3cret-pass");
    click("Log in");
    settleAll();
    // The log-in went through and the verification completed the process.
    EXPECT_EQ(1, start->completions) << title() << "\n" << document();
    EXPECT_EQ(USIVerify::Valid, request->status);
    EXPECT_EQ(1, countOf("verify"));
    // The password reached the helper and nothing else: no page, no diagnostic file.
    EXPECT_NE(std::string::npos, lastRequest().find("ABCDE23456"));
    bool sent = false;
    // The log-in is not the last request, because the verification follows it, so all of them are
    // searched.
    for (const std::string& each : requests())
        sent = sent || each.find("<password>s3cret-pass</password>") != std::string::npos;
    EXPECT_TRUE(sent);
    file::Path folder;
    application->documentsFolder(folder, "USI");
    for (const char* name : {"error.xml", "login-response.xml", "login-request.xml"})
        EXPECT_EQ(std::string::npos, fileText(folder.native() + "/" + name).find("s3cret-pass")) << name;
}

TEST_P(USIPagesServerTest, AHelperLoggedInAlreadyPassesTheStep)
{
    // The helper lists the credential this service logged in.
    loggedIn();
    // Held beyond the process, since the request object is also where the answer would be read.
    com::Retained<USIVerify> held(verifyRequest());
    USIVerify* request = held;
    startProcess(USIVerifingPage::createProcess(request), request);
    EXPECT_EQ(1, start->completions) << title() << "\n" << document();
    // Only the log-in of the set-up went out.
    EXPECT_EQ(1, countOf("login"));
    // The step found the logged-in credential in the list and moved on by itself, so the
    // verification went out without a click.
    EXPECT_EQ(1, countOf("verify"));
}

TEST_P(USIPagesServerTest, TwoCredentialsShowTheGridAndAnInvalidOneClosesThePassword)
{
    keyStore(TwoCredentials);
    // Stays empty, because this process is cancelled at the log-in step and the request is never
    // sent.
    com::Retained<USIVerify> request(USIVerify::create());
    startProcess(USIVerifingPage::createProcess(request), request);
    auto* login = dynamic_cast<USILoginPage*>(fore());
    ASSERT_NE(nullptr, login) << title();
    EXPECT_TRUE(has("Select AUSkey")) << document();
    EXPECT_TRUE(has("ABN|Legal Name|Device Name")) << document();
    EXPECT_TRUE(has("98765432109|[Old Name Pty Ltd]|Attic")) << document();
    // With two credentials none is chosen in advance: -1 means no selection, where the single
    // credential of the first test gave 0.
    EXPECT_EQ(-1, login->selected());
    // The parentheses are how link() shows a greyed link. The handler is then called directly,
    // past the greyed link, to show that it checks the selection for itself.
    EXPECT_EQ("(Log in)", link("Log in"));
    // Log in without a credential does nothing.
    login->loginClicked(nullptr);
    EXPECT_EQ(USILoginPage::Ready, login->state());

    click("Old Name Pty Ltd");
    EXPECT_EQ(1, login->selected());
    EXPECT_TRUE(has("Is Valid:|No")) << document();
    // Selecting opens the entry until the page is written again.
    EXPECT_TRUE(login->passwordEntry().field() && login->passwordEntry().field()->isEnabled());
    EXPECT_EQ("Log in", link("Log in"));
    // The entry is opened or closed for the selected credential when the page is written, so the
    // invalid one closes it from here on.
    login->refresh();
    pump();
    ASSERT_NE(nullptr, login->passwordEntry().field());
    EXPECT_FALSE(login->passwordEntry().field()->isEnabled());

    // "Cancel" in state 1 leaves the process without completing it.
    click("Cancel");
    settleAll();
    EXPECT_EQ(0, start->completions);
    EXPECT_NE(login, fore());
}

TEST_P(USIPagesServerTest, CancelWhileLoadingStopsTheThreadAndKeepsTheState)
{
    keyStore();
    // Makes the helper slow to answer, so that the thread is still running when "Cancel" is
    // clicked.
    std::ofstream(fake + "/delay") << "3000";
    com::Retained<USIVerify> request(USIVerify::create());
    // Starts the process by hand, because startProcess settles afterwards and would wait for the
    // very thread that has to be caught running.
    qv::Process* steps = USIVerifingPage::createProcess(request);
    steps->setCompletion(qv::Page::Completion(start.get(), &shelltest::HomePage::completed), request);
    start->startProcess(steps);
    pump();
    auto* login = dynamic_cast<USILoginPage*>(fore());
    ASSERT_NE(nullptr, login) << title();
    ASSERT_NE(nullptr, start->controller()->foreThread());
    EXPECT_EQ("Cancel", link("Cancel"));
    click("Cancel");
    EXPECT_EQ(nullptr, start->controller()->foreThread());
    EXPECT_EQ(login, fore());
    // Cancelling the thread leaves the page in front and still in its loading state; it does not
    // go back a step, as "Cancel" does once the page is ready.
    EXPECT_EQ(USILoginPage::Loading, login->state());
    EXPECT_EQ(0, start->completions);
}

// ---- The settings page -------------------------------------------------------------------------

TEST_P(USIPagesServerTest, TheSettingsPageListsAndImportsTheKeyStore)
{
    // Reads both columns at once, so one comparison shows that neither the key store nor the
    // counter was changed.
    auto stored = [&] {
        return other("select " + quoted("keyStore") + ", " + quoted("requestGenerator") + " from " +
                     quoted("UniqueStudentIdentifierSettings"));
    };
    // No key store stored: nothing is sent and the grid says so.
    open(USISettingsPage::create());
    EXPECT_EQ("USI Settings", title());
    EXPECT_TRUE(has("AUSkeys")) << document();
    EXPECT_TRUE(has("No AUSkey found.")) << document();
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ("Import AUSkey", link("Import AUSkey"));

    // A cancelled dialog changes nothing.
    auto* page = dynamic_cast<USISettingsPage*>(fore());
    ASSERT_NE(nullptr, page);
    // The dialog has no path set at this point and therefore cancels.
    page->importKey(nullptr);
    EXPECT_EQ("Select an AUSkey", dialogs.asked);
    EXPECT_EQ("AUSkey (*.xml)|*.xml", dialogs.askedFilter);
    EXPECT_EQ(USISettingsPage::Ready, page->state());

    // An import stores the file's key store as it is and lists its credentials.
    const std::string keyFile = home.folder + "/college.xml";
    // The escaped ampersand would come out differently if the text were parsed and written again,
    // so it shows that the file is stored as it is.
    const std::string keyText = "<key-store><credential>c&amp;1</credential></key-store>";
    std::ofstream(keyFile, std::ios::binary) << keyText;
    dialogs.chosen = keyFile;
    // Kept, since the credentials are listed again after each import below.
    answer("list-credentials", TwoCredentials, true);
    click("Import AUSkey");
    settleAll();
    EXPECT_EQ(USISettingsPage::Ready, page->state());
    EXPECT_TRUE(has("ABN|Legal Name|Device Name|Valid?|Not After")) << document();
    EXPECT_TRUE(has("98765432109|Old Name Pty Ltd|Attic|No|2019-01-31")) << document();
    const std::string once = stored();
    // MariaDB gives the column back as text and can be compared in full. PostgreSQL gives it back
    // in hexadecimal form, where the beginning is enough to recognise it.
    EXPECT_NE(std::string::npos, once.find(isMariaDB() ? keyText : std::string("\\x3c6b6579"))) << once;

    // Twice does no harm, and the request counter is not reset.
    other("update " + quoted("UniqueStudentIdentifierSettings") + " set " + quoted("requestGenerator") + " = 7");
    click("Import AUSkey");
    settleAll();
    const std::string twice = stored();
    EXPECT_NE(std::string::npos, twice.find("7")) << twice;
    // Cuts each row at the first separator and so compares the key store alone, because the
    // counter was changed on purpose in between.
    EXPECT_EQ(once.substr(0, once.find_first_of("\t|")), twice.substr(0, twice.find_first_of("\t|")));

    // A key store the helper refuses leaves the stored one as it was.
    std::ofstream(keyFile, std::ios::binary) << "<other/>";
    // The refusal comes from the helper, after the file has been read, and has to stop the import
    // before anything is stored.
    answer("set-key-store", "<response><error>not a key store</error></response>");
    click("Import AUSkey");
    settleAll();
    EXPECT_EQ(twice, stored());
}

TEST_P(USIPagesServerTest, AnImportNeedsTheEditRightOnUsers)
{
    application->permissions().makeReadOnly();
    open(USISettingsPage::create());
    EXPECT_EQ("(Import AUSkey)", link("Import AUSkey"));
    auto* page = dynamic_cast<USISettingsPage*>(fore());
    ASSERT_NE(nullptr, page);
    dialogs.chosen = home.folder + "/college.xml";
    std::ofstream(dialogs.chosen) << "<key-store/>";
    EXPECT_EQ(std::string("Access Denied\n - Access denied to: Import AUSkey") + GuestRefused,
              shelltest::followGreyed(window(), "Import AUSkey"));
    // The refusal came before the dialog: a path was ready, yet nobody asked for it.
    EXPECT_EQ("", dialogs.asked);
    EXPECT_EQ(USISettingsPage::Ready, page->state());
    // The thread itself throws the refusal the page made for such a user.
    std::exception_ptr refused;
    // Makes the refusal here and carries it to the thread as an exception pointer. It must be
    // taken inside the handler, while the exception is still current.
    try {
        refuseRight(outsidePages::settingsRight(), "Import AUSkey");
    } catch (const e::AccessDenied&) {
        refused = std::current_exception();
    }
    ASSERT_TRUE(refused);
    com::Retained<USICredentialList> list(USICredentialList::create());
    com::Retained<USISettingsThread> thread(
        USISettingsThread::create(page, nullptr, file::Path(dialogs.chosen.c_str()), list, refused));
    // run is called directly on this thread, so the exception reaches the test instead of an error
    // page. It is thrown before any request goes to the helper.
    EXPECT_THROW(thread->run(nullptr), e::AccessDenied);
    EXPECT_TRUE(requests().empty());
}

// ---- The request steps -------------------------------------------------------------------------

TEST_P(USIPagesServerTest, EachStepCompletesWithTheAnswerAndSendsAgainAfterAnError)
{
    loggedIn();
    // A create answer "Failure" still completes its process.
    com::Retained<USICreate> create(USICreate::create());
    create->surname = "Citizen";
    create->givenName = "Jane";
    create->gender = "female";
    create->dateOfBirth.setIsoDate("1990-01-02");
    USIPassport* passport = USIPassport::create();
    passport->number = "PA1234567";
    create->document = passport;
    // A refusal by the register is still an answer. Only an exception counts as a failed exchange
    // for the step, so this result completes the process and is left to whoever started it.
    answer("create",
           "<response><create><usi></usi><result>Failure</result><verified>NotRequired</verified><error>"
           "<code>E1</code><message>First</message></error></create></response>");
    startProcess(USICreatingPage::createProcess(create), create);
    EXPECT_EQ(1, start->completions) << title() << "\n" << document();
    EXPECT_EQ(USICreate::Failure, create->result);

    // A failed exchange shows an error page; coming back to the step sends the request again.
    com::Retained<USILocate> locate(USILocate::create());
    locate->surname = "Citizen";
    locate->givenName = "Jane";
    locate->gender = "female";
    locate->dateOfBirth.setIsoDate("1990-01-02");
    // An error in place of a locate element makes the service throw. It is used up by the first
    // attempt, so the repeat gets the helper's own answer.
    answer("locate", "<response><error>service down</error></response>");
    startProcess(USILocatingPage::createProcess(locate), locate);
    // Still the one completion of the create process above; the failed locate has added none.
    EXPECT_EQ(1, start->completions);
    ASSERT_NE(nullptr, dynamic_cast<qv::Error*>(fore())) << title();
    EXPECT_EQ(1, countOf("locate"));
    // Going back from the error page builds the locating page again. As that page was never
    // answered, makeThread starts a second thread, which brings the count of locate requests to
    // two.
    fore()->previousStep();
    settleAll();
    EXPECT_EQ(2, start->completions) << title();
    EXPECT_EQ(2, countOf("locate"));
    EXPECT_EQ(USILocate::Exact, locate->result);
    EXPECT_EQ("ABCDE23456", std::string(locate->usi.cString()));
}

TEST_P(USIPagesServerTest, VerifyingAllWalksTheUnverifiedByNameAndStoresTheValid)
{
    loggedIn();
    // The bulk run validates each identifier before it sends it, so these two need a correct check
    // character.
    const std::string zedUsi = validUsi("ABCDE2345"), adamsUsi = validUsi("BCDEF3456");
    const int zed = student("Zed", "Amy", "1990-01-02", zedUsi.c_str());
    const int adams = student("Adams", "Bob", "1991-02-03", adamsUsi.c_str());
    // Passes the query, since it is set and the person has a date of birth, and is then dropped by
    // validateUSI.
    const int wrong = student("Brown", "Cat", "1992-03-04", "not-a-usi");
    // Its identifier is valid, so the missing date of birth is the one reason it is not asked. By
    // surname it would have come first.
    const int noDob = student("Able", "Dan", nullptr, validUsi("CDEFG4567").c_str());
    // Adams answers partly valid, Zed valid.
    answer("verify",
           "<response><verify><status>PartlyValid</status><surname>Match</surname><given-name>NoMatch"
           "</given-name><date-of-birth>Match</date-of-birth></verify></response>");
    // There is no single request to hand back, so the start page itself serves as the answer
    // object.
    startProcess(USIVerifingPage::createProcessForAll(), start.get());
    EXPECT_EQ(1, start->completions) << title() << "\n" << document();
    std::vector<std::string> sent;
    // Takes the ten characters that follow "<usi>", a tag of five characters, from each verify
    // request. Log-in and listing requests are passed over.
    for (const std::string& each : requests())
        if (each.find("<verify>") != std::string::npos)
            sent.push_back(each.substr(each.find("<usi>") + 5, 10));
    // In order of surname; the identifier of the wrong form and the person without a date of birth
    // are not asked.
    EXPECT_EQ((std::vector<std::string>{adamsUsi, zedUsi}), sent);
    // The one set answer went to the first request, and Adams sorts before Zed. Partly valid is
    // not valid, so nothing was stored for Adams.
    EXPECT_EQ(std::string::npos, verifiedRow(adams).find("yes")) << verifiedRow(adams);
    const std::string zedRow = verifiedRow(zed);
    // student() left the verified names empty, so these can only come from storeVerification.
    EXPECT_NE(std::string::npos, zedRow.find("Zed")) << zedRow;
    EXPECT_NE(std::string::npos, zedRow.find("Amy")) << zedRow;
    EXPECT_NE(std::string::npos, zedRow.find("yes")) << zedRow;
    EXPECT_EQ(std::string::npos, verifiedRow(wrong).find("yes"));
    EXPECT_EQ(std::string::npos, verifiedRow(noDob).find("yes"));
}

// ---- The create form ---------------------------------------------------------------------------

class USICreateFormTest : public USIPagesServerTest {
protected:
    USICreatePage* openForm()
    {
        // Being logged in already lets the log-in step pass by itself when the form sends its
        // request.
        loggedIn();
        USICreate* request = USICreate::create();
        request->surname = "Citizen";
        request->givenName = "Jane";
        request->gender = "female";
        request->dateOfBirth.setIsoDate("1990-01-02");
        request->residentialCountryCode = "1101";
        request->residentialCountryName = "Australia";
        // Retained before the page opens, so the test can read the answer after the form has gone.
        held = request;
        open(USICreatePage::create(request));
        auto* page = dynamic_cast<USICreatePage*>(fore());
        // Not an ASSERT, because that cannot be used in a function that returns a value. The tests
        // check the returned pointer instead.
        EXPECT_NE(nullptr, page) << title();
        return page;
    }
    void choose(fabrication::ChoiceEntry& entry, framework::ModelOfChoiceItem* item)
    {
        const bool found = entry.options().selectByValue(item->identity());
        // Setting the option in code does not tell the page, so the change is announced by hand.
        // The pump then lets the page write the entries that belong to the new choice.
        entry.selectionChanged();
        pump();
        EXPECT_TRUE(found) << entry.options().itemCount();
    }
    void chooseState(fabrication::StateEntry& entry, int state)
    {
        entry.options().selectByValue(state);
        entry.selectionChanged();
        pump();
    }
    // Fills the entries of the person that the request leaves open, so that a form which is not
    // sent was held back by its document.
    void fillPerson(USICreatePage& page)
    {
        page.countryEntry.setCode(com::String("1101"));
        type(page.townEntry, "MELBOURNE");
    }
    // The document element the last create request sent.
    std::string sentDocument() const
    {
        const std::string request = lastRequest();
        const size_t from = request.find("<town-or-city-of-birth>");
        const size_t to = request.find("<request-id>");
        // Without both marks the whole request is returned, so that the failing comparison prints
        // what was really sent.
        if (from == std::string::npos || to == std::string::npos)
            return request;
        // 24 is the length of the closing tag, so the cut begins right behind it and ends before
        // the request id. What lies between is the document element.
        const size_t after = request.find("</town-or-city-of-birth>", from) + 24;
        return request.substr(after, to - after);
    }
    com::Retained<USICreate> held;
};

TEST_P(USICreateFormTest, TheBirthCertificateRulesFollowTheState)
{
    USICreatePage* page = openForm();
    ASSERT_NE(nullptr, page);
    choose(page->documentEntry, schema::item::UniqueStudentIdentifierDocument_birthCertificate);
    struct Case {
        int state;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    // One row for each state, with labels that must appear and labels that must not. In the labels
    // an asterisk marks an entry that is always needed, while the others name the date from which
    // they are needed or say that they are optional.
    const std::vector<Case> cases = {
        {3,
         {"Registration Date*:", "Registration Number if Registration Date on or after 2nd of July 1996:",
          "Registration Year OPTIONAL:"},
         {"Printed Date", "Certificate Number"}},
        {8,
         {"Registration Number*:", "Printed Date*:", "Certificate Number if Printed Date on or after 1st of May 2002:"},
         {"Registration Date", "Registration Year"}},
        {6,
         {"Registration Date*:", "Registration Number if Registration Date on or after 1st of November 1999:",
          "Registration Year if Registration Date on or after 1st of November 1999:"},
         {"Printed Date"}},
        {7, {"Certificate Number if Printed Date on or after 12th of July 1999:"}, {"Registration Date"}},
        {1, {"Registration Number*:", "Registration Year*:"}, {"Printed Date", "Registration Date"}},
    };
    for (const Case& each : cases) {
        // The same page is used for all the rows, so each one also checks that the entries of the
        // state before are gone.
        chooseState(page->registrationStateEntry, each.state);
        for (const std::string& text : each.shown)
            EXPECT_TRUE(has(text)) << each.state << ": " << text << "\n" << document();
        for (const std::string& text : each.absent)
            EXPECT_FALSE(has(text)) << each.state << ": " << text << "\n" << document();
    }
    // The conditional certificate number of the capital territory: optional before the threshold.
    chooseState(page->registrationStateEntry, 8);
    typeDate(page->printedDateEntry, "30/04/2002");
    // Validating takes the typed text over as the entry's value, which allowsNull then compares
    // with the threshold. The last day before it, 30 April 2002, leaves the number optional; 1 May
    // 2002 itself already requires it.
    ASSERT_TRUE(page->printedDateEntry.validate(false));
    EXPECT_TRUE(page->allowsNull(&page->certificateNumberEntry));
    typeDate(page->printedDateEntry, "01/05/2002");
    ASSERT_TRUE(page->printedDateEntry.validate(false));
    EXPECT_FALSE(page->allowsNull(&page->certificateNumberEntry));
    // Queensland without a registration date leaves the number optional.
    chooseState(page->registrationStateEntry, 3);
    typeDate(page->registrationDateEntry, "");
    // Takes over the empty text, so that the date counts as missing. The result does not matter
    // here.
    page->registrationDateEntry.validate(false);
    EXPECT_TRUE(page->allowsNull(&page->registrationNumberEntry));
    EXPECT_TRUE(page->allowsNull(&page->registrationYearEntry));

    // Other or Overseas is refused with its message, and shows no further entries.
    chooseState(page->registrationStateEntry, 9);
    EXPECT_FALSE(has("Registration Number")) << document();
    EXPECT_FALSE(page->accepts(&page->registrationStateEntry));
    pump();
    EXPECT_NE(std::string::npos, menus().find("Registration State cannot be Other or Overseas")) << menus();
    // The person's entries are filled in so that the refused state is what remains to stop the
    // request.
    page->countryEntry.setCode(com::String("1101"));
    type(page->townEntry, "MELBOURNE");
    const size_t sentBefore = requests().size();
    // Called directly, past the link, to show that the form itself refuses to send. The count of
    // requests then stays the same.
    page->createUSI();
    pump();
    EXPECT_EQ(sentBefore, requests().size());
}

TEST_P(USICreateFormTest, OnlyTheChosenDocumentIsSentAndTheAnswerDecides)
{
    USICreatePage* page = openForm();
    ASSERT_NE(nullptr, page);
    fillPerson(*page);
    // A birth certificate begun, then a passport chosen: only the passport goes out.
    choose(page->documentEntry, schema::item::UniqueStudentIdentifierDocument_birthCertificate);
    chooseState(page->registrationStateEntry, 2);
    // This entry keeps its text when the document is changed; the comparison below shows that it
    // does not go out.
    type(page->registrationNumberEntry, "12345");
    choose(page->documentEntry, schema::item::UniqueStudentIdentifierDocument_passport);
    type(page->passportNumberEntry, "PA1234567");
    answer("create",
           "<response><create><usi></usi><result>Failure</result><verified>NotRequired</verified>"
           "<error><code>E1</code><message>First fault</message></error><error><code>E2</code>"
           "<message>Second fault</message></error></create></response>");
    click("Create USI");
    settleAll();
    // Compares the whole element, so anything left over from the birth certificate would show up
    // here.
    EXPECT_EQ("<passport><number>PA1234567</number></passport>", sentDocument()) << lastRequest();
    // A failure keeps the form with the answer at its top.
    ASSERT_EQ(page, fore()) << title();
    EXPECT_TRUE(page->showsFailure());
    EXPECT_TRUE(has("Failure")) << document();
    EXPECT_TRUE(has("Document Verified:|Not verified")) << document();
    EXPECT_TRUE(has("Error:|E1 First fault")) << document();
    EXPECT_TRUE(has("Error:|E2 Second fault")) << document();
    // Unlike the creating step on its own, which completes with any answer, the form looks at the
    // result and stays open on a failure.
    EXPECT_EQ(0, start->completions);

    // A match found returns like a success, with the identifier.
    answer("create",
           "<response><create><usi>BCDEF34567</usi><result>MatchFound</result><verified>True</verified>"
           "</create></response>");
    click("Create USI");
    settleAll();
    EXPECT_EQ(1, start->completions) << title() << "\n" << document();
    // The identifier arrives in the request object the form was opened with, which is where the
    // caller reads it.
    EXPECT_EQ("BCDEF34567", std::string(held->usi.cString()));
}

TEST_P(USICreateFormTest, TheMedicareNameLinesFollowTheAnswerAndDisabledOnesAreSentEmpty)
{
    USICreatePage* page = openForm();
    ASSERT_NE(nullptr, page);
    fillPerson(*page);
    choose(page->documentEntry, schema::item::UniqueStudentIdentifierDocument_medicare);
    EXPECT_TRUE(has("Does the name appear on one line?:")) << document();
    ASSERT_NE(nullptr, page->nameLine2Entry.field());
    EXPECT_FALSE(page->nameLine2Entry.field()->isEnabled());
    type(page->cardNumberEntry, "2123456701");
    typeDate(page->expiryDateEntry, "01/09/2030");
    type(page->nameLine1Entry, "JANE CITIZEN");
    // Goes straight into the buffer of a disabled entry, which a user could not do. The text has
    // to be there to show that it is left out later.
    type(page->nameLine2Entry, "typed before");
    // More than one line opens lines 2 to 4.
    page->medicare.nameOneLine.storage().setBoolean(false);
    // The value was set in the record and not through the control, so the page has to be told of
    // the change by hand.
    page->entryChangedOwn(&page->nameOneLineEntry, false, true);
    EXPECT_TRUE(page->nameLine2Entry.field()->isEnabled());
    page->medicare.nameOneLine.storage().setBoolean(true);
    page->entryChangedOwn(&page->nameOneLineEntry, false, true);
    EXPECT_FALSE(page->nameLine4Entry.field()->isEnabled());
    click("Create USI");
    settleAll();
    const std::string sent = sentDocument();
    EXPECT_NE(std::string::npos, sent.find("<medicare>")) << sent;
    EXPECT_NE(std::string::npos, sent.find("JANE CITIZEN")) << sent;
    // The second line is disabled again but may still hold its text, so sending goes by whether
    // the entry is enabled and not by what it contains.
    EXPECT_EQ(std::string::npos, sent.find("typed before")) << sent;
    EXPECT_EQ(1, start->completions) << title() << "\n" << document();
}

// ---- The locate form ---------------------------------------------------------------------------

class USILocateFormTest : public USIPagesServerTest {
protected:
    // The three arguments decide how the form starts: without a given name it shows a single name,
    // and an empty e-mail address or mobile number leaves its tick closed.
    USILocatePage* openForm(const char* given, const char* email, const char* mobile)
    {
        loggedIn();
        USILocate* request = USILocate::create();
        request->surname = "Citizen";
        request->givenName = given;
        request->gender = "female";
        request->email = email;
        request->mobile = mobile;
        request->dateOfBirth.setIsoDate("1990-01-02");
        held = request;
        open(USILocatePage::create(request));
        auto* page = dynamic_cast<USILocatePage*>(fore());
        EXPECT_NE(nullptr, page) << title();
        return page;
    }
    com::Retained<USILocate> held;
};

TEST_P(USILocateFormTest, ASingleNameWithoutContactsNeedsTheTownTicked)
{
    USILocatePage* page = openForm("", "", "");
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(has("Single Name:|Citizen")) << document();
    EXPECT_FALSE(has("Given Name")) << document();
    // The date 1990-01-02 is written with the day first, the form that dayMonthYear gives.
    EXPECT_TRUE(has("D.O.B.:|02/01/1990")) << document();
    ASSERT_NE(nullptr, page->emailTick.field());
    // There is no address or number to send, so these ticks cannot be set and the town is the one
    // contact detail left to choose.
    EXPECT_FALSE(page->emailTick.field()->isEnabled());
    EXPECT_FALSE(page->mobileTick.field()->isEnabled());
    EXPECT_FALSE(page->townEntry.field()->isEnabled());
    const size_t sentBefore = requests().size();
    click("Existing USI Search");
    pump();
    EXPECT_NE(std::string::npos, menus().find("At least one optional detail must be ticked!")) << menus();
    // The click was answered with a message in the menu, and the form stopped before it sent
    // anything.
    EXPECT_EQ(sentBefore, requests().size());

    // Ticked, the town is enabled and may not stay empty.
    page->townTick.setValue(true);
    EXPECT_TRUE(page->townEntry.field()->isEnabled());
    EXPECT_FALSE(page->allowsNull(&page->townEntry));
    // A tick alone is not enough: the town is ticked but still empty, so the check fails until the
    // text below is typed.
    EXPECT_FALSE(page->checkOptionalDetails());
    type(page->townEntry, "MELBOURNE");
    // An answer with errors keeps the form with its list.
    answer("locate",
           "<response><locate><usi></usi><result>NoMatch</result><message></message><error><code>L1</code><message>Bad "
           "town"
           "</message></error></locate></response>");
    click("Existing USI Search");
    settleAll();
    // The answer arrived, but it lists an error, so the form stays in front for a correction and
    // the process is not completed.
    ASSERT_EQ(page, fore()) << title();
    EXPECT_TRUE(has("Error:|L1 Bad town")) << document();
    EXPECT_NE(std::string::npos, lastRequest().find("MELBOURNE")) << lastRequest();
    // "NoMatch" without errors completes with result 4, the list cleared.
    answer("locate", "<response><locate><usi></usi><result>NoMatch</result><message></message></locate></response>");
    click("Existing USI Search");
    settleAll();
    EXPECT_EQ(1, start->completions) << title() << "\n" << document();
    EXPECT_EQ(USILocate::NoMatch, held->result);
    // The error list of the attempt before must not outlive an answer that has none.
    EXPECT_FALSE(page->showsFailure());
}

TEST_P(USILocateFormTest, TheTicksStartFromTheDetailsAndGoOutAsSent)
{
    USILocatePage* page = openForm("Jane", "jane@example.org", "");
    ASSERT_NE(nullptr, page);
    // Each tick starts set where the request brings a value: the given name and the e-mail address
    // do, while middle names, mobile number and town are empty.
    EXPECT_TRUE(page->givenNameTick.booleanValue());
    EXPECT_FALSE(page->middleNamesTick.booleanValue());
    EXPECT_TRUE(page->emailTick.booleanValue());
    EXPECT_FALSE(page->mobileTick.booleanValue());
    EXPECT_FALSE(page->townTick.booleanValue());
    click("Existing USI Search");
    settleAll();
    EXPECT_EQ(1, start->completions) << title() << "\n" << document();
    // The ticks are copied into the request when it is sent, so the caller can see afterwards
    // which details were used for the search.
    EXPECT_TRUE(held->sendEmail);
    EXPECT_TRUE(held->sendGivenName);
    EXPECT_FALSE(held->sendMobile);
    EXPECT_FALSE(held->sendTownOrCityOfBirth);
    EXPECT_EQ(USILocate::Exact, held->result);
}

// Each fixture needs its own line, because googletest runs parameterised tests only for the suites
// that are instantiated. The two form fixtures do not repeat the tests of the class they derive
// from.
ODBC_ON_BOTH_SERVERS(USIPagesServerTest);
ODBC_ON_BOTH_SERVERS(USICreateFormTest);
ODBC_ON_BOTH_SERVERS(USILocateFormTest);

}  // namespace
