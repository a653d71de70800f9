// A new RTO's first day as a person walks it in the program, on a new database of each server:
// the guest makes a role and the first user, who signs in and sets up the RTO with its report to
// NCVER, and goes on along the road to a first national export. Each step is taken on the pages
// with keys and clicks; what the database holds afterwards is read with the server's own client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramWalk.h"
#include "RecordClassesTestSupport.h"
#include "ViewServerSupport.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/DeliveryLocationAlter.h"
#include "recordclasses/alter/DeliveryMethodAlter.h"
#include "recordclasses/alter/FundingTypeAlter.h"
#include "recordclasses/alter/MarkAlter.h"

namespace {

using program_walk::linesOf;

class FirstDay : public program_walk::ProgramWalk {
protected:
    // From the guest's home page to alice signed in on her own home page, whose window it answers;
    // the guest's program has ended.
    std::string guestAddsAlice(std::size_t guest, const std::string& guestHome);
    // The RTO and its report to NCVER, from alice's home page back to it.
    void setUpTheRto(const std::string& homeWindow);
    // The course with a core module of its own, from alice's home page to the course's page.
    void addTheCourse(const std::string& homeWindow);
    // The student, from alice's home page back to it.
    void addTheStudent(const std::string& homeWindow);
    // "Add an Enrolment" from alice's home page: the student found again by the existing-person
    // check, her AVETMISS answers and the course, up to the enrolment's own page.
    void enrolTheStudent(const std::string& homeWindow);
    // The rows of the lookups that no page makes yet: a delivery location, a delivery method, a
    // funding type reported to NCVER and a passing final mark. They are written through the record
    // classes by an application of the test's own on the walk's database; once the lookups' pages
    // exist, the walk makes them there instead.
    void addLookupsThroughRecords();
    // A classification field given the text typed and the first thing it suggests.
    void classify(const std::string& window, int x, int y, const char* typed)
    {
        fill(window, x, y, typed);
        pause(1500);
        click(window, x - 180, y + 20);
        pause(500);
    }
    void walkTheDay(std::size_t guest, const std::string& guestHome);

    // How far the home page's lines stand above the LocalDB home page's: an ODBC data source's has
    // no "LocalDB:" line.
    int homeRise = 0;
};

std::string FirstDay::guestAddsAlice(std::size_t guest, const std::string& guestHome)
{
    // Management > "Manage User Roles": a role that no rule limits may do everything.
    click(guestHome, 683, 347 - homeRise);
    EXPECT_EQ("Vanto - Management", waitForTitle(guestHome, "Management", 20));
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
    addUserThroughPages(guestHome, 288, "Smith", "Alice", "alice", "Administrators", "Wonder-1");
    if (HasFatalFailure())
        return {};
    EXPECT_EQ("alice Administrators\n",
              walkSql("select concat_ws(' ', login, \"Role\".name) from \"User\" join \"Role\" on \"Role\"._identity = "
                      "\"User\".role"));
    EXPECT_EQ(0, exitThroughFileMenu(guest, guestHome));

    start();
    const std::string console = waitForWindow("Log in", 60);
    EXPECT_FALSE(console.empty());
    if (console.empty())
        return {};
    const std::string homeWindow = signIn(console, "alice", "Wonder-1");
    EXPECT_FALSE(homeWindow.empty()) << titleOf(console);
    return homeWindow;
}

void FirstDay::setUpTheRto(const std::string& homeWindow)
{
    click(homeWindow, 683, 295 - homeRise);
    ASSERT_EQ("Vanto - Management", waitForTitle(homeWindow, "Management", 20));
    click(homeWindow, 346, 157);
    ASSERT_EQ("Vanto - RTO", waitForTitle(homeWindow, "RTO", 20));
    click(homeWindow, 49, 218);
    ASSERT_EQ("Vanto - Add RTO", waitForTitle(homeWindow, "Add RTO", 20));
    pause(500);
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
    click(homeWindow, 683, 316 - homeRise);
    ASSERT_EQ("Vanto - Management", waitForTitle(homeWindow, "Management", 20));
    click(homeWindow, 733, 179);
    ASSERT_EQ("Vanto - Courses", waitForTitle(homeWindow, "Courses", 20));
    click(homeWindow, 62, 288);
    ASSERT_EQ("Vanto - Add Course", waitForTitle(homeWindow, "Add Course", 20));
    pause(500);
    type("BSB40120");
    fill(homeWindow, 686, 147, "Certificate IV in Business");
    // "Report As" and "Count As": "This course", the first item of each list.
    ASSERT_TRUE(choose(homeWindow, 590, 253, 272));
    ASSERT_TRUE(choose(homeWindow, 525, 278, 297));
    fill(homeWindow, 450, 334, "600");
    // "Recognition": "11 Nationally accredited qualification …".
    ASSERT_TRUE(choose(homeWindow, 680, 359, 378));
    classify(homeWindow, 680, 386, "514");
    classify(homeWindow, 680, 426, "Business");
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
    classify(homeWindow, 690, 409, "Business");
    click(homeWindow, 436, 432);
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Course", waitForTitle(homeWindow, "Course", 20));
    EXPECT_EQ("BSB40120 600 514 0803 511111 1\n",
              walkSql("select concat_ws(' ', identifier, \"nominalHours\", \"levelOfEducation\", "
                      "\"fieldOfEducation\", anzsco, \"isVet\") from \"Course\""));
    EXPECT_EQ("BSBWHS411 40 Core\n",
              walkSql("select concat_ws(' ', m.identifier, m.\"nominalHours\", f.name) from \"Module\" m join "
                      "\"CourseFolderHasModule\" c on c.module = m._identity join \"CourseFolder\" f on "
                      "f._identity = c.\"courseFolder\""));
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
}

void FirstDay::addTheStudent(const std::string& homeWindow)
{
    click(homeWindow, 683, 316 - homeRise);
    ASSERT_EQ("Vanto - Management", waitForTitle(homeWindow, "Management", 20));
    click(homeWindow, 362, 311);
    ASSERT_EQ("Vanto - Students", waitForTitle(homeWindow, "Students", 20));
    click(homeWindow, 66, 288);
    ASSERT_EQ("Vanto - Add Student", waitForTitle(homeWindow, "Add Student", 20));
    pause(500);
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
            recordclassestest::fillRequiredCodes(method);
            method.save(transaction);
            FundingTypeAlter funding;
            funding.name.set("Fee for service");
            funding.reportTo.storeIdentity(1);
            funding.reportToAvetmiss.storage().setBoolean(true);
            for (fabrication::BooleanValue* flag :
                 {&funding.isAcquitted, &funding.isApprenticeship, &funding.isDisclosed, &funding.isFundingRemoved})
                flag->storage().setBoolean(false);
            recordclassestest::fillRequiredCodes(funding);
            funding.save(transaction);
            MarkAlter mark;
            mark.name.set("Competent");
            mark.code.set("C");
            mark.outcome.set("20");
            mark.isSuccess.storage().setBoolean(true);
            mark.type.setItem(CHOICE(MarkType, finalAssessment));
            mark.save(transaction);
            transaction.commit();
        }
    } catch (com::Exception& failure) {
        ADD_FAILURE() << failure.traceText().text();
    }
    platform::WindowSystem::install(nullptr);
    theme.end();
    EXPECT_EQ("City Campus Classroom Fee for service Competent\n",
              walkSql("select concat_ws(' ', l.name, m.name, f.name, k.name) from \"DeliveryLocation\" l, "
                      "\"DeliveryMethod\" m, \"FundingType\" f, \"Mark\" k"));
}

void FirstDay::enrolTheStudent(const std::string& homeWindow)
{
    // The home page has the RTO's line and "Students with no Enrolments" now.
    click(homeWindow, 363, 368 - homeRise);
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
    EXPECT_EQ("4 12\n",
              walkSql("select concat_ws(' ', \"indigenousStatus\", \"highestSchoolLevel\") from "
                      "\"StudentAvetmiss\""));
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
    // The enrolment's page asks for a delivery location, a delivery method and a funding type,
    // which no page of the program makes yet; the walk stops here until those pages exist.
}

TEST_F(FirstDay, OnLocalDB)
{
    const std::size_t guest = start();
    const std::string console = reachKindPage();
    ASSERT_FALSE(console.empty()) << "no data source kind page";
    addLocalDB(console, true);
    ASSERT_FALSE(HasFatalFailure());
    // No user yet: any login name signs in as the guest.
    const std::string guestHome = signIn(console, "alice", "anything", 180);
    ASSERT_FALSE(guestHome.empty()) << titleOf(console);
    walkTheDay(guest, guestHome);
}

// Through an ODBC data source in shared authentication mode, so that the login page asks for the
// Vanto user's name and password.
TEST_F(FirstDay, OnPostgreSQL)
{
    postgresDatabase = testsupport::uniqueDatabaseName("day");
    testsupport::createDatabase(testsupport::Server::PostgreSQL, postgresDatabase);
    writeDsn(postgresDatabase, "");
    homeRise = 21;
    const std::size_t guest = start();
    const std::string console = reachKindPage();
    ASSERT_FALSE(console.empty()) << "no data source kind page";
    nameOdbcSource(console);
    // "Mode:" opens its list with the chosen item over the box, "Shared Authentication" below it.
    ASSERT_TRUE(choose(console, 515, 170, 189));
    fill(console, 600, 216, "postgres");
    fill(console, 600, 239, "Shared-7");
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Log in", waitForTitle(console, "Log in", 20));
    const std::string guestHome = signIn(console, "alice", "anything", 180);
    ASSERT_FALSE(guestHome.empty()) << titleOf(console);
    walkTheDay(guest, guestHome);
}

}  // namespace
