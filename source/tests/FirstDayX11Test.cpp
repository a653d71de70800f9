// A new RTO's first day as a person walks it in the program, on a new database of each server:
// the guest makes a role and the first user (on LocalDB through the default data source, which
// asks for nothing at sign-in, so the user has no password; on PostgreSQL through the data source
// "Add ODBC Data Source" makes, whose logins are the server's, so the user takes the present one,
// offered when another is typed), who signs in again after a restart and sets up the RTO with
// its report to NCVER, a course with a module and a student; enrols her with a module enrolment,
// records her training, her assessed result, an invoice and its payment; exports to NCVER, whose
// files hold a line for each; completes the enrolment and prints its certificate from the shipped
// template, through a report, a certificate rule and the policy of a college without the USI
// service; prints the shipped welcome letter from the enrolment's page, every field of it filled
// in; on PostgreSQL, the first database's data source is switched from the server's logins to a
// shared login, its only administrator signing in with the password she gave herself before; then
// a second database, made and signed into from the pages, takes the exported files over
// through the console's import, whose end page counts what it imported. Each step is taken on the
// pages with keys and clicks, but for the lookups that have no pages yet; what the database holds
// is read with the server's own client.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ProgramWalk.h"
#include "RecordClassesTestSupport.h"
#include "ViewServerSupport.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/DeliveryLocationAlter.h"
#include "recordclasses/alter/DeliveryMethodAlter.h"
#include "recordclasses/alter/FundingTypeAlter.h"
#include "recordclasses/alter/MarkAlter.h"
#include "recordclasses/alter/PaymentMethodAlter.h"

namespace {

using program_walk::linesOf;

// Where the lock-out warning's "Save with" the present login stands on the user editor.
constexpr int LockOutPresentX = 660;
constexpr int LockOutPresentY = 246;

class FirstDay : public program_walk::ProgramWalk {
protected:
    void TearDown() override
    {
        ProgramWalk::TearDown();
        if (!exportedDatabase.empty())
            testsupport::dropDatabase(testsupport::Server::PostgreSQL, exportedDatabase);
    }
    // From the guest's home page to alice signed in on her own home page, whose window it answers
    // (the console's into `console`, when given); the guest's program has ended. The log-in page
    // of the next start is compared with the picture `loginPicture`, when named.
    std::string guestAddsAlice(std::size_t guest, const std::string& guestHome, std::string* console = nullptr,
                               const char* loginPicture = nullptr);
    // "Add a User" of the users page on LocalDB's default data source, which asks for nothing at
    // sign-in: the login must be the account's, refused where it is typed ("alice" first); the
    // password page starts with "Required?" unticked and says why, a password typed anyway is
    // refused there, and unticking it saves the user.
    void addAliceWithoutAPassword(const std::string& window);
    // "Add a User" on a data source of the server's logins, as a newcomer would: the editor says
    // the login must be one the server knows, and the save with "rowan", a login the server does
    // not know, stops before it saves, saying that the present login would then be refused; its
    // "Save with" the present login ("postgres") asks for no password and saves her.
    void addAliceWithTheServersLogin(const std::string& window);
    // Alice's login: the account's on LocalDB's default data source, the server's on a data source
    // of the server's logins, "alice" where the data source asks for one of Vanto's.
    std::string aliceLogin() const
    {
        if (postgresDatabase.empty())
            return platform::LocalDbServer::userName();
        return serversLogins ? std::string("postgres") : std::string("alice");
    }
    // Whether no Vanto password signs alice in: the data source hands none over.
    bool aliceWithoutPassword() const { return postgresDatabase.empty() || serversLogins; }
    // From the log-in page's Manage Data Sources: a second data source of the walk's kind, LocalDB
    // with its database made on the view page, or an ODBC one naming the DSN "VantoSecond", and
    // back on the log-in page, where the new one is chosen in the list.
    void addSecondDataSource(const std::string& login);
    // The day's data source of the server's logins switched to the shared login as docs/linux.md
    // gives it to a college whose only administrator signs in through them. Before the day ends:
    // on her own user's view, "Set Password" with "Required?" ticked, which the page takes while
    // saying that this data source then refuses her and which setting signs her in with it.
    void giveAliceAPassword(const std::string& homeWindow);
    // Then, at the next start: her login and that password refused on the login page as the page
    // said; Manage Data Sources > Edit Data Source with "Shared Authentication" and the shared
    // login's name and password, and "Log in" with her login and that password; the program ends
    // again.
    void switchToTheSharedLogin();
    // From alice's home page through Management and its link at x, y to the list page `list`, then
    // its add link at addX, addY to the page `adding`, ready for typing.
    void openAddPage(const std::string& homeWindow, int x, int y, const char* list, int addX, int addY,
                     const char* adding)
    {
        ASSERT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, managementY - homeRise, "Management", 20));
        click(homeWindow, x, y);
        ASSERT_EQ(std::string("Vanto - ") + list, waitForTitle(homeWindow, list, 20));
        click(homeWindow, addX, addY);
        ASSERT_EQ(std::string("Vanto - ") + adding, waitForTitle(homeWindow, adding, 20));
        pause(500);
    }
    // The RTO and its report to NCVER, from alice's home page back to it.
    void setUpTheRto(const std::string& homeWindow);
    // The course with a core module of its own, from alice's home page to the course's page.
    void addTheCourse(const std::string& homeWindow);
    // The student, from alice's home page back to it.
    void addTheStudent(const std::string& homeWindow);
    // "Add an Enrolment" from alice's home page: the student found again by the existing-person
    // check, her AVETMISS answers and the course, up to the enrolment's own page.
    void enrolTheStudent(const std::string& homeWindow);
    // On the new enrolment's page: its module enrolment, a training event and an assessment of
    // the module, an invoice of its hours and the payment of that invoice.
    void recordTheEnrolmentsEvents(const std::string& homeWindow);
    // The NCVER export of this year from alice's home page, up to its success page; the files it
    // wrote and their lines are checked.
    void exportToNcver(const std::string& homeWindow);
    // The exported NAT files taken over by an empty database, as another RTO's would: the guest
    // makes alice there on the pages, who imports the files from the console ("Import from
    // AVETMISS 8.0 files"); its end page counts each kind imported, the rows are there, and the
    // home page opened before the import shows the RTO's line after it.
    void importIntoAnEmptyDatabase();
    // One of the "Add Event" list's items (by its place in the list) opened, its editor saved as it
    // comes, and the enrolment's page again.
    void addEvent(const std::string& window, int itemY, const std::function<void()>& fill = {})
    {
        ASSERT_TRUE(clickForPopup(window, 54, 354)) << "no Add Event list";
        click(window, 60, itemY);
        ASSERT_EQ("Vanto - Add Event", waitForTitle(window, "Add Event", 20));
        pause(500);
        if (fill)
            fill();
        key({"ctrl+s"});
        ASSERT_EQ("Vanto - Enrolment", waitForTitle(window, "Enrolment", 20));
        pause(500);
    }
    // The rows of the lookups that no page makes yet: a delivery location, a delivery method, a
    // funding type reported to NCVER, a passing final mark and a payment method. They are written
    // through the record classes by an application of the test's own on the walk's database; once
    // the lookups' pages exist, the walk makes them there instead.
    void addLookupsThroughRecords();
    // Today as the date fields take it.
    static std::string today()
    {
        const std::time_t now = std::time(nullptr);
        char text[16];
        std::strftime(text, sizeof text, "%d/%m/%Y", std::localtime(&now));
        return text;
    }
    // Today as the shipped templates write a date ("# Day Month"): "1st January, 2027".
    static std::string todayInWords()
    {
        const std::time_t now = std::time(nullptr);
        const std::tm* date = std::localtime(&now);
        const int day = date->tm_mday;
        const char* suffix = day / 10 == 1 ? "th"
            : day % 10 == 1                ? "st"
            : day % 10 == 2                ? "nd"
            : day % 10 == 3                ? "rd"
                                           : "th";
        char monthYear[32];
        std::strftime(monthYear, sizeof monthYear, "%B, %Y", date);
        return std::to_string(day) + suffix + " " + monthYear;
    }
    // The text of a document as unrtf reads it, without the lines it heads the text with.
    static std::string rtfText(const std::string& document)
    {
        const std::string read = testing_support::runTool({"unrtf", "--text", "--nopict", document}).output;
        const std::size_t rule = read.find("-----\n");
        return rule == std::string::npos ? read : read.substr(rule + 6);
    }
    // From a page of alice's window, home, then "Search Enrolments" for the day's course and its one
    // enrolment's page.
    void openTheEnrolment(const std::string& homeWindow)
    {
        click(homeWindow, 40, 84);
        ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
        pause(1000);
        // The links stand as they stood when one was last followed, "Search Enrolments" below "Add
        // an Enrolment", whatever findings came and went above them.
        click(homeWindow, 366, 317 - homeRise);
        ASSERT_EQ("Vanto - Search Enrolments", waitForTitle(homeWindow, "Search Enrolments", 20));
        pause(500);
        type("BSB40120");
        key({"Return"});
        pause(2000);
        doubleClick(homeWindow, 400, 380);
        ASSERT_EQ("Vanto - Enrolment", waitForTitle(homeWindow, "Enrolment", 20));
        pause(1000);
    }
    // From Management, "Manage Reports" and "Add a Report" with the shipped template of the file
    // name given, named as its file and saved with its first version, up to the report's page.
    void addTheShippedReport(const std::string& homeWindow, const std::string& file);
    // A classification field given the text typed and the first thing it suggests.
    void classify(const std::string& window, int x, int y, const char* typed)
    {
        fill(window, x, y, typed);
        pause(1500);
        click(window, x - 180, y + 20);
        pause(500);
    }
    void walkTheDay(std::size_t guest, const std::string& guestHome);
    // The policy lets awards be issued without a verified USI, as a college without the USI service
    // needs, on the policy page from alice's home page to Management.
    void allowAwardsWithoutUsi(const std::string& homeWindow);
    // The shipped certificate template added as a report and a certificate rule printing with it,
    // from Management to the rules' list.
    void addTheCertificateReport(const std::string& homeWindow);
    // From the export's page: the enrolment completed successfully, its certificate event added and
    // printed from the shipped template, read back with unrtf and as LibreOffice's PDF.
    void printTheCertificate(const std::string& homeWindow);
    // From alice's home page back to it: the shipped welcome letter added as a report, then printed
    // from the enrolment's "Print Enrolment" and read back with unrtf, every field of it filled in
    // by what the day entered.
    void printTheWelcomeLetter(const std::string& homeWindow);

    // How far the home page's lines stand above the LocalDB home page's: an ODBC data source's has
    // no "LocalDB:" line.
    int homeRise = 0;
    // Where the home page's "Management" stands on LocalDB: where it stood when it was followed,
    // also once the RTO's line has come above it.
    int managementY = 295;
    // PostgreSQL's database of the day's export while the walk imports into another.
    std::string exportedDatabase;
    // The PostgreSQL data source signs in with the server's own logins (as "Add ODBC Data Source"
    // makes it), not the shared login's Vanto users.
    bool serversLogins = false;
    // The password the day's only administrator gives herself before the switch to the shared login.
    const char* const alicesPassword = "Wonder-3";
};

std::string FirstDay::guestAddsAlice(std::size_t guest, const std::string& guestHome, std::string* consoleOut,
                                     const char* loginPicture)
{
    // Management > "Manage User Roles": a role that no rule limits may do everything.
    EXPECT_EQ("Vanto - Management", clickForTitle(guestHome, 683, 347 - homeRise, "Management", 20));
    click(guestHome, 365, 267);
    EXPECT_EQ("Vanto - Roles", waitForTitle(guestHome, "Roles", 20));
    click(guestHome, 55, 288);
    EXPECT_EQ("Vanto - Add Role", waitForTitle(guestHome, "Add Role", 20));
    pause(500);
    type("Administrators");
    key({"ctrl+s"});
    EXPECT_EQ("Vanto - Roles", waitForTitle(guestHome, "Roles", 20));
    // Back to Management through "Where am I", then "Manage Users".
    click(guestHome, 62, 116);
    EXPECT_EQ("Vanto - Management", waitForTitle(guestHome, "Management", 20));
    click(guestHome, 351, 245);
    EXPECT_EQ("Vanto - Users", waitForTitle(guestHome, "Users", 20));
    pause(500);
    if (postgresDatabase.empty())
        addAliceWithoutAPassword(guestHome);
    else if (serversLogins)
        addAliceWithTheServersLogin(guestHome);
    else
        addUserThroughPages(guestHome, 288, "Smith", "Alice", "alice", "Administrators", "Wonder-1");
    if (HasFatalFailure())
        return {};
    EXPECT_EQ(aliceLogin() + " Administrators " + (aliceWithoutPassword() ? "$0$" : "$1$") + "\n",
              walkSql("select concat_ws(' ', login, \"Role\".name, substr(pass, 1, 3)) from \"User\" join \"Role\" on "
                      "\"Role\"._identity = \"User\".role"));
    // The day's organisation takes no employers: its enrolments are the student's own. (Written
    // while the program runs: LocalDB's server ends with it.)
    walkSql("insert into \"Setting\" (_ordinal, name, json) values (1, 'Policy', '{\"employer\": false}')");
    EXPECT_EQ("1\n", walkSql("select count(*) from \"Setting\" where name = 'Policy'"));
    EXPECT_EQ(0, exitThroughFileMenu(guest, guestHome));

    start();
    const std::string console = waitForWindow("Log in", 60);
    EXPECT_FALSE(console.empty());
    if (console.empty())
        return {};
    // The data source last signed in to is chosen; where it asks for nothing, Return signs in.
    if (loginPicture != nullptr) {
        // The page settles before it is drawn as its picture.
        pause(1000);
        EXPECT_EQ("ok\n", matchesGolden(console, loginPicture));
    }
    const std::string homeWindow = postgresDatabase.empty() ? signInWithEnter(console)
        : serversLogins                                     ? signIn(console, "postgres", "anything")
                                                            : signIn(console, "alice", "Wonder-1");
    EXPECT_FALSE(homeWindow.empty()) << titleOf(console);
    if (consoleOut != nullptr)
        *consoleOut = console;
    return homeWindow;
}

void FirstDay::addAliceWithoutAPassword(const std::string& window)
{
    UserSteps steps;
    steps.beforePasswordPage = [&] {
        // Refused on the editor, which keeps what was typed and gives the login the focus.
        key({"ctrl+s"});
        pause(1500);
        EXPECT_EQ(0u, titleOf(window).rfind("Vanto - Add User", 0)) << titleOf(window);
        EXPECT_EQ("0\n", walkSql("select count(*) from \"User\""));
        key({"ctrl+a", "BackSpace"});
        type(aliceLogin());
    };
    steps.onPasswordPage = [&] {
        // The login shown is the account's. The page says why "Required?" starts unticked and what
        // a password given here would then need; the first user is saved without one.
        const Mask login = {405, 95, 311, 18};
        EXPECT_EQ("ok\n", matchesGolden(window, "first-day-password-unticked", {login}));
    };
    addUserThroughPages(window, 288, "Smith", "Alice", "alice", "Administrators", nullptr, steps);
}

void FirstDay::addAliceWithTheServersLogin(const std::string& window)
{
    UserSteps steps;
    steps.beforePasswordPage = [&] { EXPECT_EQ("ok\n", matchesGolden(window, "first-day-user-servers-login")); };
    steps.save = [&] {
        key({"ctrl+s"});
        pause(1500);
        EXPECT_EQ(0u, titleOf(window).rfind("Vanto - Add User", 0)) << titleOf(window);
        EXPECT_EQ("ok\n", matchesGolden(window, "first-day-user-lock-out"));
        EXPECT_EQ("0\n", walkSql("select count(*) from \"User\""));
        // "Save with "postgres"", the present login.
        click(window, LockOutPresentX, LockOutPresentY);
    };
    addUserThroughPages(window, 288, "Smith", "Alice", "rowan", "Administrators", nullptr, steps);
}

void FirstDay::addSecondDataSource(const std::string& login)
{
    click(login, 88, 208);
    ASSERT_EQ("Vanto - Manage Data Sources", waitForTitle(login, "Manage Data Sources", 20));
    pause(500);
    EXPECT_EQ("ok\n",
              matchesGolden(
                  login, postgresDatabase.empty() ? "first-day-data-sources-localdb" : "first-day-data-sources-odbc"));
    click(login, 70, 222);
    ASSERT_EQ("Vanto - Add Data Source", waitForTitle(login, "Add Data Source", 20));
    pause(500);
    if (postgresDatabase.empty()) {
        click(login, 430, 146);
        type("Second");
        key({"Tab"});
        type("SecondDb");
        key({"ctrl+s"});
        ASSERT_EQ("Vanto - View Data Source", waitForTitle(login, "View Data Source", 20));
        // "Create Database" makes it and shows the view again, "Backup Database" live now.
        click(login, 414, 244);
        const std::string dataFile = home + "/data/Tessaveron/Vanto/SecondDb_data.mdf";
        for (int i = 0; i < 300 && !std::filesystem::exists(dataFile); ++i)
            pause(100);
        ASSERT_TRUE(std::filesystem::exists(dataFile));
        ASSERT_EQ("Vanto - View Data Source", waitForTitle(login, "View Data Source", 60));
        EXPECT_EQ("ok\n", matchesGolden(login, "first-day-second-localdb-view", {{360, 175, 640, 36}}));
        localDatabase = "SecondDb";
    } else {
        click(login, 400, 410);
        type("Postgres 2");
        key({"Tab"});
        type("VantoSecond");
        EXPECT_TRUE(choose(login, 515, 170, 189));
        fill(login, 600, 216, "postgres");
        fill(login, 600, 239, sharedPassword);
        key({"ctrl+s"});
        ASSERT_EQ("Vanto - Manage Data Sources", waitForTitle(login, "Manage Data Sources", 20));
    }
    // "Log in" of "Where am I": the data source last signed in to stays chosen, the new one is
    // chosen in the list.
    click(login, 41, 116);
    ASSERT_EQ("Vanto - Log in", waitForTitle(login, "Log in", 20));
    pause(500);
    const char* kind = postgresDatabase.empty() ? "localdb" : "odbc";
    EXPECT_EQ("ok\n", matchesGolden(login, std::string("first-day-login-two-") + kind));
    ASSERT_TRUE(choose(login, 420, 105, 124));
    EXPECT_EQ("ok\n", matchesGolden(login, std::string("first-day-login-second-") + kind));
}

void FirstDay::giveAliceAPassword(const std::string& homeWindow)
{
    ASSERT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, managementY - homeRise, "Management", 20));
    click(homeWindow, 351, 245);
    ASSERT_EQ("Vanto - Users", waitForTitle(homeWindow, "Users", 20));
    pause(1000);
    // Her row, the only one, and "View User".
    click(homeWindow, 500, 301);
    pause(500);
    click(homeWindow, 56, 310);
    ASSERT_EQ("Vanto - User (", waitForTitle(homeWindow, "User (", 20));
    pause(500);
    click(homeWindow, 62, 309);
    ASSERT_EQ("Vanto - Set Password", waitForTitle(homeWindow, "Set Password", 20));
    pause(500);
    // "Required?", then the password twice.
    click(homeWindow, 418, 170);
    fill(homeWindow, 590, 193, alicesPassword);
    fill(homeWindow, 590, 218, alicesPassword);
    pause(500);
    EXPECT_EQ("ok\n", matchesGolden(homeWindow, "first-day-password-before-switch"));
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - User (", waitForTitle(homeWindow, "User (", 20));
    EXPECT_EQ("postgres $1$\n", walkSql("select concat_ws(' ', login, substr(pass, 1, 3)) from \"User\""));
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
}

void FirstDay::switchToTheSharedLogin()
{
    const std::size_t program = start();
    const std::string login = waitForWindow("Log in", 60);
    ASSERT_FALSE(login.empty());
    // Until the switch, the data source of the server's logins refuses her, saying which setting
    // takes her password.
    typeLogin(login, "postgres", alicesPassword);
    ASSERT_EQ("Vanto - Error", waitForTitle(login, "Error", 60));
    EXPECT_EQ("ok\n", matchesGolden(login, "first-day-refused-before-switch"));
    click(login, 40, 116);
    ASSERT_EQ("Vanto - Log in", waitForTitle(login, "Log in", 20));
    pause(500);
    click(login, 88, 208);
    ASSERT_EQ("Vanto - Manage Data Sources", waitForTitle(login, "Manage Data Sources", 20));
    pause(500);
    // The day's data source, the only one, is chosen.
    click(login, 74, 272);
    ASSERT_EQ("Vanto - Edit Data Source", waitForTitle(login, "Edit Data Source", 20));
    pause(500);
    // "Mode:" opens its list with the chosen item over the box, "Shared Authentication" below it.
    ASSERT_TRUE(choose(login, 515, 170, 189));
    fill(login, 600, 216, "postgres");
    fill(login, 600, 239, sharedPassword);
    pause(500);
    EXPECT_EQ("ok\n", matchesGolden(login, "first-day-switch-to-shared"));
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Manage Data Sources", waitForTitle(login, "Manage Data Sources", 20));
    // "Log in" of "Where am I".
    click(login, 41, 116);
    ASSERT_EQ("Vanto - Log in", waitForTitle(login, "Log in", 20));
    pause(500);
    const std::string homeWindow = signIn(login, "postgres", alicesPassword);
    ASSERT_FALSE(homeWindow.empty()) << titleOf(login);
    // The session is her user's, signed in through the shared login.
    EXPECT_EQ("postgres\n",
              walkSql("select login from \"Session\" join \"User\" on \"User\"._identity = \"Session\".\"user\""));
    ASSERT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

void FirstDay::setUpTheRto(const std::string& homeWindow)
{
    openAddPage(homeWindow, 346, 157, "RTO", 49, 218, "Add RTO");
    if (HasFatalFailure())
        return;
    type("90001");
    // "Type": its list opens below the box, "91 Privately operated …" its eleventh item.
    ASSERT_TRUE(choose(homeWindow, 600, 147, 356));
    fill(homeWindow, 680, 172, "Walk Training");
    fill(homeWindow, 620, 222, "1 Main Street");
    // The suburb line suggests the suburbs of the postcode typed; SYDNEY is the seventh.
    key({"Tab", "Tab"});
    type("2000");
    pause(1500);
    click(homeWindow, 500, 399);
    pause(500);
    fill(homeWindow, 660, 310, "Jo Walker");
    fill(homeWindow, 500, 335, "02 9000 0000");
    fill(homeWindow, 680, 385, "office@walk.example");
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - RTO", waitForTitle(homeWindow, "RTO", 20));
    // "Add Report To NCVER" asks only for the number the body knows the RTO by.
    click(homeWindow, 88, 347);
    ASSERT_EQ("Vanto - Add Report To", waitForTitle(homeWindow, "Add Report To", 20));
    pause(500);
    type("90001");
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - RTO", waitForTitle(homeWindow, "RTO", 20));
    EXPECT_EQ("90001 Walk Training SYDNEY 2000\n",
              walkSql("select concat_ws(' ', identifier, name, suburb, postcode) from \"TrainingOrganisation\""));
    EXPECT_EQ("90001\n", walkSql("select identifier from \"ReportTo\""));
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
}

void FirstDay::addTheCourse(const std::string& homeWindow)
{
    openAddPage(homeWindow, 733, 179, "Courses", 62, 288, "Add Course");
    if (HasFatalFailure())
        return;
    type("BSB40120");
    fill(homeWindow, 686, 147, "Certificate IV in Business");
    // "Report As" and "Count As": "This course", the first item of each list.
    ASSERT_TRUE(choose(homeWindow, 590, 253, 272));
    ASSERT_TRUE(choose(homeWindow, 525, 278, 297));
    fill(homeWindow, 450, 334, "600");
    // "Recognition": "11 Nationally accredited qualification …".
    ASSERT_TRUE(choose(homeWindow, 680, 359, 378));
    // The classifications by their codes, as the national lists give them.
    classify(homeWindow, 680, 386, "514");
    classify(homeWindow, 680, 426, "0803");
    classify(homeWindow, 680, 466, "511111");
    click(homeWindow, 431, 487);
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Course", waitForTitle(homeWindow, "Course", 20));
    // The new course's common modules, "Core" chosen: a module made from there joins that folder.
    click(homeWindow, 92, 423);
    ASSERT_EQ("Vanto - Add Modules to Course", waitForTitle(homeWindow, "Add Modules to Course", 20));
    click(homeWindow, 63, 560);
    ASSERT_EQ("Vanto - Add Module", waitForTitle(homeWindow, "Add Module", 20));
    pause(500);
    type("BSBWHS411");
    fill(homeWindow, 690, 147, "Implement WHS");
    ASSERT_TRUE(choose(homeWindow, 535, 253, 272));
    ASSERT_TRUE(choose(homeWindow, 535, 278, 297));
    // "Type": "C Unit of competency".
    ASSERT_TRUE(choose(homeWindow, 515, 334, 353));
    fill(homeWindow, 455, 359, "40");
    classify(homeWindow, 690, 409, "080301");
    click(homeWindow, 436, 432);
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Course", waitForTitle(homeWindow, "Course", 20));
    EXPECT_EQ("BSB40120 600 514 0803 511111 1\n",
              walkSql("select concat_ws(' ', identifier, \"nominalHours\", \"levelOfEducation\", "
                      "\"fieldOfEducation\", anzsco, \"isVet\") from \"Course\""));
    EXPECT_EQ("BSBWHS411 40 080301 Core\n",
              walkSql("select concat_ws(' ', m.identifier, m.\"nominalHours\", m.\"fieldOfEducation\", f.name) from "
                      "\"Module\" m join \"CourseFolderHasModule\" c on c.module = m._identity join "
                      "\"CourseFolder\" f on f._identity = c.\"courseFolder\""));
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
}

void FirstDay::addTheStudent(const std::string& homeWindow)
{
    openAddPage(homeWindow, 362, 311, "Students", 66, 288, "Add Student");
    if (HasFatalFailure())
        return;
    type("Nguyen");
    fill(homeWindow, 570, 130, "Mai");
    ASSERT_TRUE(choose(homeWindow, 467, 180, 217));
    fill(homeWindow, 444, 205, "01/02/2000");
    // "Search for existing" finds nobody and opens the whole form, whose residential address
    // (white) stands where the first step has nothing.
    key({"ctrl+s"});
    ASSERT_TRUE(waitForWhite(homeWindow, 650, 280, 30)) << "no student form";
    type("S0001");
    fill(homeWindow, 650, 280, "2 George Street");
    key({"Tab", "Tab"});
    type("2000");
    pause(1500);
    click(homeWindow, 530, 457);
    pause(500);
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Students", waitForTitle(homeWindow, "Students", 20));
    EXPECT_EQ("S0001 Nguyen Mai SYDNEY\n",
              walkSql("select concat_ws(' ', s.identifier, p.surname, p.\"givenName\", p.\"residentialSuburb\") from "
                      "\"Student\" s join \"Person\" p on p._identity = s.person"));
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
}

void FirstDay::recordTheEnrolmentsEvents(const std::string& homeWindow)
{
    // "Add a Module Enrolment": the course's core module, chosen already.
    click(homeWindow, 97, 446);
    ASSERT_EQ("Vanto - Add Modules to Enrolment", waitForTitle(homeWindow, "Add Modules to Enrolment", 20));
    pause(500);
    click(homeWindow, 114, 474);
    ASSERT_EQ("Vanto - Enrolment", waitForTitle(homeWindow, "Enrolment", 20));
    pause(500);
    const std::string moduleEnrolment =
        "select concat_ws(' ', m.identifier, case when me.\"actualStartDate\" is null then 0 else 1 end, k.name) from "
        "\"ModuleEnrolment\" me "
        "join \"Module\" m on m._identity = me.module left join \"Mark\" k on k._identity = me.mark";
    EXPECT_EQ("BSBWHS411 0\n", walkSql(moduleEnrolment));
    // "Training" (third in the list) starts the module today; "Assessment" (fourth) gives it the
    // final mark, the only one.
    addEvent(homeWindow, 414);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ("BSBWHS411 1\n", walkSql(moduleEnrolment));
    addEvent(homeWindow, 433);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ("BSBWHS411 1 Competent\n", walkSql(moduleEnrolment));
    // "Invoice" (last): the module's forty hours at $37.50 an hour.
    addEvent(homeWindow, 566, [&] {
        fill(homeWindow, 652, 283, "37.50");
        key({"Tab"});
        pause(500);
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ("150000\n", walkSql("select total from \"Invoice\""));
    // The invoices tab, its invoice chosen: "Receive Payment" pays it whole, in cash.
    click(homeWindow, 731, 213);
    pause(1000);
    click(homeWindow, 74, 376);
    ASSERT_EQ("Vanto - Add Event", waitForTitle(homeWindow, "Add Event", 20));
    pause(500);
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Enrolment", waitForTitle(homeWindow, "Enrolment", 20));
    EXPECT_EQ("150000 Cash 150000\n",
              walkSql("select concat_ws(' ', r.total, m.name, i.amount) from \"ReceivePayment\" r join "
                      "\"PaymentMethod\" m on m._identity = r.method join \"ReceivePaymentInstallment\" i on "
                      "i.\"receivePayment\" = r._identity"));
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
}

void FirstDay::exportToNcver(const std::string& homeWindow)
{
    // The student has an enrolment now: the home page has the RTO's line but no "Students with no
    // Enrolments", and its links stand as they stood when "Search Enrolments" was followed.
    click(homeWindow, 720, 447 - homeRise);
    ASSERT_EQ("Vanto - NCVER AVETMISS Export History", waitForTitle(homeWindow, "NCVER AVETMISS Export History", 20));
    click(homeWindow, 60, 186);
    ASSERT_EQ("Vanto - NCVER AVETMISS Export Setup", waitForTitle(homeWindow, "NCVER AVETMISS Export Setup", 20));
    pause(500);
    // The test's RTO number is on no national register: "Allow differences", first in the list.
    ASSERT_TRUE(choose(homeWindow, 620, 226, 207));
    click(homeWindow, 72, 352);
    // The run ends on its success page, or on its errors page when it found any.
    ASSERT_EQ("Vanto - AVETMISS Export ", waitForTitle(homeWindow, "AVETMISS Export ", 120));
    ASSERT_EQ(0u, titleOf(homeWindow).rfind("Vanto - AVETMISS Export Success", 0)) << titleOf(homeWindow);
    // One line for each thing the day made, none for what it did not.
    const std::string folder = home + "/Desktop/Vanto Files/AVETMISS Export/";
    const std::pair<const char*, std::size_t> counts[] = {
        {"NAT00010", 1}, {"NAT00020", 1}, {"NAT00030", 1}, {"NAT00060", 1}, {"NAT00080", 1},
        {"NAT00085", 1}, {"NAT00090", 0}, {"NAT00100", 0}, {"NAT00120", 1}, {"NAT00130", 0}};
    for (const auto& [file, lines] : counts)
        EXPECT_EQ(lines, linesOf(testing_support::readFile(folder + file + ".txt")).size()) << file;
    const std::vector<std::string> enrolment = linesOf(testing_support::readFile(folder + "NAT00120.txt"));
    ASSERT_EQ(1u, enrolment.size());
    EXPECT_EQ(0u, enrolment[0].find("90001     CITY      S0001     BSBWHS411   BSB40120  ")) << enrolment[0];
    EXPECT_EQ("1 0\n",
              walkSql("select concat_ws(' ', count(*), sum(\"isDraft\")) from \"Avetmiss\" where zip is not null"));
}

void FirstDay::importIntoAnEmptyDatabase()
{
    const std::string exported = home + "/Desktop/Vanto Files/AVETMISS Export/";
    // The second database is made on the pages: LocalDB's on its view page; PostgreSQL's is made
    // on the server, as the college's own tools do, and named in a DSN of its own, whose data
    // source the pages add and whose first sign-in writes the schema.
    if (!postgresDatabase.empty()) {
        exportedDatabase = std::exchange(postgresDatabase, testsupport::uniqueDatabaseName("day2"));
        testsupport::createDatabase(testsupport::Server::PostgreSQL, postgresDatabase);
        writeDsn(postgresDatabase, "", "VantoSecond");
    }
    const std::size_t guest = start();
    const std::string login = waitForWindow("Log in", 60);
    ASSERT_FALSE(login.empty());
    addSecondDataSource(login);
    ASSERT_FALSE(HasFatalFailure());
    const std::string guestHome =
        postgresDatabase.empty() ? signInWithEnter(login, 180) : signIn(login, "alice", "anything", 180);
    ASSERT_FALSE(guestHome.empty()) << titleOf(login);
    // The second data source is the shared login's, whose Vanto users have passwords of their own.
    serversLogins = false;
    std::string console;
    const std::string homeWindow =
        guestAddsAlice(guest, guestHome, &console,
                       postgresDatabase.empty() ? "first-day-login-second-localdb" : "first-day-login-recent-odbc");
    ASSERT_FALSE(homeWindow.empty());
    EXPECT_EQ("0\n", walkSql("select count(*) from \"TrainingOrganisation\""));
    // The first database keeps its RTO.
    EXPECT_EQ("1\n",
              postgresDatabase.empty() ? localSql("FirstDb", "select count(*) from TrainingOrganisation")
                                       : testsupport::runSql(testsupport::Server::PostgreSQL, exportedDatabase,
                                                             "select count(*) from \"TrainingOrganisation\""));

    // "Import from AVETMISS 8.0 files", the export's NAT00010.txt typed into the drawn dialog, and
    // "Start Import" with the options as they come (NCVER).
    ASSERT_TRUE(showConsole(homeWindow, console));
    ASSERT_TRUE(clickForPopup(console, 116, 308)) << "no file dialog";
    pause(500);
    type(exported + "NAT00010.txt");
    key({"Return"});
    ASSERT_EQ("Vanto - Import Options", waitForTitle(console, "Import Options", 20));
    click(console, 60, 303);
    ASSERT_TRUE(sqlAnswers("select count(*) from \"ModuleEnrolment\"", "1\n", 120)) << titleOf(console);
    // The end page counts each kind it imported, and nothing it did not.
    EXPECT_EQ(0u, titleOf(console).rfind("Vanto - Import from AVETMISS", 0)) << titleOf(console);
    EXPECT_EQ("ok\n", matchesGolden(console, "first-day-import-summary"));
    EXPECT_EQ("90001 Walk Training|BSB40120 BSBWHS411|S0001 Nguyen Mai|1 1\n",
              walkSql("select concat((select concat_ws(' ', identifier, name) from \"TrainingOrganisation\"), '|', "
                      "(select concat_ws(' ', c.identifier, m.identifier) from \"Course\" c, \"Module\" m), '|', "
                      "(select concat_ws(' ', s.identifier, p.surname, p.\"givenName\") from \"Student\" s join "
                      "\"Person\" p on p._identity = s.person), '|', (select count(*) from \"Enrolment\"), ' ', "
                      "(select count(*) from \"ModuleEnrolment\"))"));
    // The home page opened before the import has the RTO's line now, which moves "Management" down.
    tool({"xdotool", "windowraise", homeWindow});
    EXPECT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, 316 - homeRise, "Management", 20));
    // "Done" ends the import's task.
    tool({"xdotool", "windowraise", console});
    EXPECT_EQ("Vanto - Console", clickForTitle(console, 40, 303, "Console", 20));
    EXPECT_EQ(0, exitThroughConsoleThenHome(programs.size() - 1, console, homeWindow));
}

void FirstDay::addLookupsThroughRecords()
{
    com::Process process;
    com::AutoreleaseScope scope;
    apptest::PrivateHome privateHome;
    shelltest::CommandLine commandLine("--catalogue=\"" + std::string(VANTO_CATALOGUE) + "\"");
    platform::WindowSystem::install(std::make_unique<platform::HeadlessWindowSystem>(&process.loop()));
    win::Display::installServices();
    testing_support::TestTheme theme;
    try {
        viewtest::ViewApplication application;
        application.initialize();
        // LocalDB's database is reached through the private server's socket while the program runs.
        application.connection = postgresDatabase.empty()
            ? "Driver={MariaDB Unicode};Socket={" + localSocket() + "};User=root;Database=FirstDb;CHARSET=latin1;"
            : testsupport::connectionString(testsupport::Server::PostgreSQL, postgresDatabase);
        com::UUID identity;
        com::Retained<odbc::SignOn> source;
        source.adopt(new odbc::SignOn(identity));
        source->setName("Walk Records");
        application.connect(source, "walk", "");
        {
            com::AutoreleaseScope saving;
            odbc::Transaction transaction(application.database()->alterCommand());
            DeliveryLocationAlter location;
            location.identifier.set("CITY");
            location.name.set("City Campus");
            location.address.street1.set("1 Main Street");
            location.address.suburb.set("SYDNEY");
            location.address.postcode.set("2000");
            location.address.state.setItemNumber(1);
            location.address.country.setAustralia();
            location.save(transaction);
            DeliveryMethodAlter method;
            method.name.set("Classroom");
            method.key.set("classroom");
            method.internal.storage().setBoolean(true);
            method.external.storage().setBoolean(false);
            method.workplace.storage().setBoolean(false);
            // Internal, as its box says; the other codes are the first of their lists.
            method.predominant.set("I");
            recordclassestest::fillRequiredCodes(method);
            method.save(transaction);
            FundingTypeAlter funding;
            funding.name.set("Fee for service");
            funding.reportTo.storeIdentity(1);
            funding.reportToAvetmiss.storage().setBoolean(true);
            // "20" Domestic client – fee for service, nationally and for the body.
            funding.codeNational.set("20");
            funding.code.set("20");
            for (fabrication::BooleanValue* flag :
                 {&funding.isAcquitted, &funding.isApprenticeship, &funding.isDisclosed, &funding.isFundingRemoved})
                flag->storage().setBoolean(false);
            funding.save(transaction);
            MarkAlter mark;
            mark.name.set("Competent");
            mark.code.set("C");
            mark.outcome.set("20");
            mark.isSuccess.storage().setBoolean(true);
            mark.type.setItem(CHOICE(MarkType, finalAssessment));
            mark.save(transaction);
            PaymentMethodAlter payment;
            payment.name.set("Cash");
            payment.save(transaction);
            transaction.commit();
        }
    } catch (com::Exception& failure) {
        ADD_FAILURE() << failure.traceText().text();
    }
    platform::WindowSystem::install(nullptr);
    theme.end();
    EXPECT_EQ("City Campus Classroom Fee for service Competent Cash\n",
              walkSql("select concat_ws(' ', l.name, m.name, f.name, k.name, p.name) from \"DeliveryLocation\" l, "
                      "\"DeliveryMethod\" m, \"FundingType\" f, \"Mark\" k, \"PaymentMethod\" p"));
}

void FirstDay::enrolTheStudent(const std::string& homeWindow)
{
    // The home page has the RTO's line and "Students with no Enrolments" now, above its links:
    // they stand where they stood as "Management" was followed, "Add an Enrolment" level with it.
    click(homeWindow, 363, 295 - homeRise);
    ASSERT_EQ("Vanto - Add Student", waitForTitle(homeWindow, "Add Student", 20));
    pause(500);
    type("Nguyen");
    fill(homeWindow, 570, 130, "Mai");
    ASSERT_TRUE(choose(homeWindow, 467, 180, 217));
    fill(homeWindow, 444, 205, "01/02/2000");
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Existing Person?", waitForTitle(homeWindow, "Existing Person?", 30));
    click(homeWindow, 105, 259);
    ASSERT_EQ("Vanto - Edit Student", waitForTitle(homeWindow, "Edit Student", 20));
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Add Student AVETMISS", waitForTitle(homeWindow, "Add Student AVETMISS", 20));
    pause(500);
    // "English Speaking Australian" gives the country and the language; then "4 No, neither …",
    // no disability, "12 Completed Year 12", not at school and no prior education.
    click(homeWindow, 541, 149);
    ASSERT_TRUE(choose(homeWindow, 700, 222, 298));
    ASSERT_TRUE(choose(homeWindow, 595, 247, 285));
    ASSERT_TRUE(choose(homeWindow, 625, 482, 596));
    ASSERT_TRUE(choose(homeWindow, 595, 507, 545));
    ASSERT_TRUE(choose(homeWindow, 595, 532, 570));
    // The save names the field left below the fold and scrolls to it: "01 Full-time employee".
    key({"ctrl+s"});
    pause(1500);
    ASSERT_TRUE(choose(homeWindow, 707, 663, 682));
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Select Course for Enrolment", waitForTitle(homeWindow, "Select Course for Enrolment", 20));
    pause(500);
    click(homeWindow, 500, 239);
    pause(300);
    click(homeWindow, 112, 495);
    // The course has no templates: its step is passed over.
    ASSERT_EQ("Vanto - Add Enrolment", waitForTitle(homeWindow, "Add Enrolment", 20));
    pause(500);
    // Today is the enrolment's date; "01 To get a job"; the campus and the funding type from what
    // their fields suggest, and the only delivery method chosen by itself.
    type(today());
    ASSERT_TRUE(choose(homeWindow, 640, 224, 243));
    // A person looks the page over before typing the campus: the connection its suggestions read
    // on lies unused long enough to be tested first, as the pool hands it out.
    pause(odbc::Connection::IdleBeforeTest + 1500);
    classify(homeWindow, 700, 270, "City");
    fill(homeWindow, 540, 376, "1500");
    classify(homeWindow, 700, 424, "Fee");
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Enrolment", waitForTitle(homeWindow, "Enrolment", 30));
    EXPECT_EQ("S0001 BSB40120 City Campus Classroom Fee for service\n",
              walkSql("select concat_ws(' ', s.identifier, c.identifier, l.name, m.name, t.name) from \"Enrolment\" e "
                      "join \"Student\" s on s._identity = e.student join \"Course\" c on c._identity = e.course "
                      "join \"DeliveryLocation\" l on l._identity = e.\"defaultDeliveryLocation\" join "
                      "\"DeliveryMethod\" m on m._identity = e.\"defaultDeliveryMethod\" join \"Funding\" f on "
                      "f.enrolment = e._identity join \"FundingType\" t on t._identity = f.type"));
    EXPECT_EQ("4 12\n",
              walkSql("select concat_ws(' ', \"indigenousStatus\", \"highestSchoolLevel\") from "
                      "\"StudentAvetmiss\""));
}

void FirstDay::allowAwardsWithoutUsi(const std::string& homeWindow)
{
    ASSERT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, managementY - homeRise, "Management", 20));
    click(homeWindow, 351, 135);
    ASSERT_EQ("Vanto - Policy", waitForTitle(homeWindow, "Policy", 20));
    pause(1000);
    // "USI" is the form's last heading but two: the wheel takes the page to its end.
    tool({"xdotool", "mousemove", "--window", homeWindow, "620", "400", "click", "--repeat", "150", "--delay", "10",
          "5"});
    pause(1000);
    // "Required to issue awards?": "Not required", the third of its list.
    ASSERT_TRUE(choose(homeWindow, 725, 513, 551));
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Management", waitForTitle(homeWindow, "Management", 20));
    EXPECT_NE(std::string::npos, walkSql("select json from \"Setting\" where name = 'Policy'").find("usiToIssue"));
}

void FirstDay::addTheShippedReport(const std::string& homeWindow, const std::string& file)
{
    click(homeWindow, 357, 507);
    ASSERT_EQ("Vanto - Reports", waitForTitle(homeWindow, "Reports", 20));
    // "Add a Report" asks for the template in the drawn open dialog; the report takes its name.
    ASSERT_TRUE(clickForPopup(homeWindow, 62, 288)) << "no file dialog";
    pause(500);
    type(std::string(VANTO_SOURCE_DIR) + "/docs/templates/" + file);
    key({"Return"});
    ASSERT_EQ("Vanto - Add Report", waitForTitle(homeWindow, "Add Report", 20));
    pause(500);
    key({"ctrl+s"});
    pause(1500);
    // The first version, with its comment.
    type("As shipped");
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Report", waitForTitle(homeWindow, "Report", 20));
}

void FirstDay::addTheCertificateReport(const std::string& homeWindow)
{
    addTheShippedReport(homeWindow, "Certificate.rtf");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ("Certificate Event certificate\n",
              walkSql("select concat_ws(' ', r.name, a.type, a.typed) from \"Report\" r join \"ReportAsk\" a on "
                      "a.report = r.current"));
    // "Manage Certificate Rules": a rule of every condition "Any", printing with the report.
    click(homeWindow, 62, 116);
    ASSERT_EQ("Vanto - Management", waitForTitle(homeWindow, "Management", 20));
    click(homeWindow, 383, 529);
    ASSERT_EQ("Vanto - Certificate Rules", waitForTitle(homeWindow, "Certificate Rules", 20));
    click(homeWindow, 88, 218);
    ASSERT_EQ("Vanto - Add Certificate Rule", waitForTitle(homeWindow, "Add Certificate Rule", 20));
    pause(500);
    classify(homeWindow, 720, 267, "Certificate");
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Certificate Rules", waitForTitle(homeWindow, "Certificate Rules", 20));
    EXPECT_EQ("Certificate\n",
              walkSql("select r.name from \"CertificateRule\" c join \"Report\" r on r._identity = "
                      "c.report"));
}

void FirstDay::printTheCertificate(const std::string& homeWindow)
{
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
    pause(1000);
    allowAwardsWithoutUsi(homeWindow);
    ASSERT_FALSE(HasFatalFailure());
    addTheCertificateReport(homeWindow);
    ASSERT_FALSE(HasFatalFailure());
    openTheEnrolment(homeWindow);
    ASSERT_FALSE(HasFatalFailure());
    // "Complete Successfully", eighth in the list; then "Certificate" stands in its place.
    addEvent(homeWindow, 509);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ("completedSuccessfully\n",
              walkSql("select i.name from \"Enrolment\" e join \"EnrolmentStatus\" i on i._identity = e.status"));
    standInOpener("certificate.rtf");
    // With no automatic identifier for certificates the number is typed. Saved, the certificate is
    // printed at once: the rule picks the report, which hands its document to the desktop.
    addEvent(homeWindow, 509, [&] { fill(homeWindow, 500, 245, "0001"); });
    ASSERT_FALSE(HasFatalFailure());
    const std::string opened = openedDocuments(60);
    ASSERT_EQ(1u, linesOf(opened).size()) << opened;
    const std::string number = walkSql("select number from \"Certificate\"");
    ASSERT_EQ(1u, linesOf(number).size()) << number;
    const std::string written = "CERTIFICATE\n\nThis is to certify that\nMai Nguyen\nhas fulfilled the requirements "
                                "for\nBSB40120 Certificate IV in Business\n\nCertificate number " +
        linesOf(number)[0] + ", issued on " + todayInWords() + ".\n";
    const std::string document = home + "/certificate.rtf";
    EXPECT_EQ(written, rtfText(document));
    // As LibreOffice prints it, compared without white space: the PDF's text breaks lines where the
    // page does, and parts a raised "st" from its number.
    testing_support::runTool({"soffice", "-env:UserInstallation=file://" + home + "/office", "--headless",
                              "--convert-to", "pdf", "--outdir", home, document});
    auto words = [](const std::string& text) {
        std::string out;
        for (char c : text)
            if (c != ' ' && c != '\n' && c != '\t' && c != '\f')
                out += c;
        return out;
    };
    const std::string printed = words(testing_support::runTool({"pdftotext", home + "/certificate.pdf", "-"}).output);
    EXPECT_NE(std::string::npos, printed.find(words(written))) << printed;
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
}

void FirstDay::printTheWelcomeLetter(const std::string& homeWindow)
{
    ASSERT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, managementY - homeRise, "Management", 20));
    addTheShippedReport(homeWindow, "Welcome letter.rtf");
    ASSERT_FALSE(HasFatalFailure());
    openTheEnrolment(homeWindow);
    ASSERT_FALSE(HasFatalFailure());
    // "Print Enrolment" lists the reports that ask for an enrolment: the letter alone. Chosen, it
    // runs for this enrolment and hands its document to the desktop.
    (void)platform::removeFile(home + "/opened");
    standInOpener("letter.rtf");
    ASSERT_TRUE(clickForPopup(homeWindow, 70, 262)) << "no report list";
    pause(500);
    click(homeWindow, 60, 283);
    const std::string opened = openedDocuments(60);
    ASSERT_EQ(1u, linesOf(opened).size()) << opened;
    // The day's enrolment date, its fee and its one unit: no field of the letter is left empty.
    EXPECT_EQ("Dear Mai,\n\nWelcome to Certificate IV in Business. You enrolled on " + todayInWords() +
                  ", and your tuition fee is $1,500.00.\n\nYour units, in the order they start:\nBSBWHS411 "
                  "Implement WHS\nYours sincerely,\n",
              rtfText(home + "/letter.rtf"));
    EXPECT_EQ("Vanto - Enrolment", waitForTitle(homeWindow, "Enrolment", 20));
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
}

void FirstDay::walkTheDay(std::size_t guest, const std::string& guestHome)
{
    const std::string homeWindow = guestAddsAlice(guest, guestHome);
    ASSERT_FALSE(homeWindow.empty());
    setUpTheRto(homeWindow);
    ASSERT_FALSE(HasFatalFailure());
    addTheCourse(homeWindow);
    ASSERT_FALSE(HasFatalFailure());
    addTheStudent(homeWindow);
    ASSERT_FALSE(HasFatalFailure());
    addLookupsThroughRecords();
    ASSERT_FALSE(HasFatalFailure());
    enrolTheStudent(homeWindow);
    ASSERT_FALSE(HasFatalFailure());
    recordTheEnrolmentsEvents(homeWindow);
    ASSERT_FALSE(HasFatalFailure());
    exportToNcver(homeWindow);
    ASSERT_FALSE(HasFatalFailure());
    printTheCertificate(homeWindow);
    ASSERT_FALSE(HasFatalFailure());
    printTheWelcomeLetter(homeWindow);
    ASSERT_FALSE(HasFatalFailure());
    if (serversLogins) {
        giveAliceAPassword(homeWindow);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(0, exitThroughFileMenu(programs.size() - 1, homeWindow));
    if (serversLogins) {
        switchToTheSharedLogin();
        ASSERT_FALSE(HasFatalFailure());
    }
    importIntoAnEmptyDatabase();
}

TEST_F(FirstDay, OnLocalDB)
{
    std::size_t guest = 0;
    const std::string guestHome = guestOnNewLocalDB(guest, false);
    ASSERT_FALSE(guestHome.empty());
    walkTheDay(guest, guestHome);
}

// Through an ODBC data source as "Add ODBC Data Source" makes it, which signs in with the server's
// own logins: the first user takes the present login, offered when another is typed, and signs in
// with it after the restart. At the end of the day she gives herself a Vanto password, and the
// data source is switched to a shared login, through which she signs in with it. The second
// database's data source is a shared login's, whose login page asks for the Vanto user's name and
// password.
TEST_F(FirstDay, OnPostgreSQL)
{
    homeRise = 21;
    serversLogins = true;
    std::size_t guest = 0;
    const std::string guestHome = guestOnNewPostgreSQL(guest, "day", {}, false);
    ASSERT_FALSE(guestHome.empty());
    walkTheDay(guest, guestHome);
}

}  // namespace
