// The student view headless over MariaDB and PostgreSQL: its rows as a table of student profiles
// (USI and its verification, the VSN by the organisation's reporting, the employer and the
// pre-enrolments by policy), the page opened without grids, the enrolment view pushed first, the
// menus by context and rights, the grids' pages opened by name; the Moodle user export read back
// with python3's csv module, `file` and iconv; and the view against its reference image
// (VANTO_UPDATE_GOLDEN=1 makes it anew, for a change looked at by eye).

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Application/Installation.h"
#include "ExportTestSupport.h"
#include "People/MoodleExport.h"
#include "People/PeoplePages.h"
#include "People/PersonPages.h"
#include "People/ViewStudentAvetmissPage.h"
#include "People/ViewStudentPage.h"
#include "StudentViewSupport.h"
#include "ToolkitTestSupport.h"
#include "platform/System.h"

using namespace peopletest;

namespace studentviewtest {

// Shows ViewStudentPage over freshly stored rows and checks the text it draws, the menus it
// offers, the pages it opens and the file it exports. A case stores a student with the helpers of
// StudentServerTest, sets the policy and the Victorian reporting, and only then calls showView, so
// that the page is built from finished data. The texts come back through document() and
// menuLines(), opened pages through the opened list and opened folders through openedByDesktop().
// Policy is global to the process, so the fixture resets it on the way in and on the way out.
class StudentViewServer : public StudentServerTest {
protected:
    // A fatal assertion inside the base SetUp only returns from that function, so the failure has
    // to be asked for here before anything that needs a working application is touched.
    void SetUp() override
    {
        StudentServerTest::SetUp();
        if (HasFatalFailure())
            return;
        Policy::global().load(nullptr);
        reportToVictoria(false);
        recordOpenedDocuments(privateHome);
    }
    // The policy is cleared first because a case may have loaded its own and the next one in this
    // process would inherit it. The reporting can only be put back while there is an application,
    // which is missing when the set-up failed early, and this has to happen before the base class
    // takes things down.
    void TearDown() override
    {
        Policy::global().load(nullptr);
        if (application)
            reportToVictoria(false);
        StudentServerTest::TearDown();
    }

    // The page is noted in shown before it is shown. The reference handed back lets a case call
    // the page directly, for its grids or its export, while the helpers read what is in front.
    ViewStudentPage& showView(ViewStudentPage* made)
    {
        shown = made;
        show(made);
        return *made;
    }
    ViewStudentPage& showView(int student, fabrication::PageContext* context = nullptr)
    {
        return showView(ViewStudentPage::create(var::Identity::create(student), context));
    }
    std::string openedByDesktop() { return openedDocuments(privateHome); }
    // Stores a new module at each call, so the uuid built from the module's identity differs from
    // row to row. The identity returned is that of the module enrolment, ready to be given as
    // internalTransfer of a later one; 0 there is stored as NULL, meaning no transfer.
    int moduleEnrolment(int enrolment, const char* code, const char* name, framework::ModelOfChoiceItem* status,
                        int internalTransfer = 0)
    {
        const int module = insert(schema::table::Module, {{"identifier", quoted(code)}, {"name", quoted(name)}});
        return insert(schema::table::ModuleEnrolment,
                      {{"enrolment", std::to_string(enrolment)},
                       {"module", std::to_string(module)},
                       {"status", item(status)},
                       {"uuid", quoted("uuid-" + std::to_string(module))},
                       {"internalTransfer", internalTransfer != 0 ? std::to_string(internalTransfer) : "NULL"}});
    }
    // The fields of each row as python3's csv module reads the file with a TAB delimiter, one
    // row a line, fields joined by "|".
    static std::string readByPython(const std::string& path)
    {
        // Each printed line starts with the number of fields, so the header reads "9
        // username|password|...". With newline='' the csv module sees the line ends as they are in
        // the file. The path stands in single quotes for the shell, so it must not contain one
        // itself.
        return run("python3 -c \"import csv,sys\nfor row in csv.reader(open(sys.argv[1], newline='', "
                   "encoding='cp1252'), delimiter='\\t'): print(len(row), '|'.join(row))\" '" +
                   path + "'");
    }
};

// Table-driven: each profile gets its own student, because the rows of earlier profiles stay in
// the database while the later ones run.
TEST_P(StudentViewServer, TheRowsOfEachProfile)
{
    const int tess = person("Ter", "Tess");
    const int checker = user(tess, "tess");
    const int employer = StudentServerTest::employer("Acme Pty Ltd");
    // make receives the identity of the new student and adds what the profile needs. Every text in
    // shown must occur in the drawn page and none in absent may.
    struct Profile {
        const char* name;
        std::function<void(int)> make;
        const char* policy;
        bool victoria;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    const std::vector<Profile> profiles = {
        {"no USI", [](int) {}, "{}", false, {"USI:|"}, {"USI Verified", "VSN", "Employer"}},
        {"a USI not verified",
         [&](int s) {
             // A USI with NULL in verified draws the verification row as "Not verified", whereas a
             // student with no USI at all has no such row.
             insert(schema::table::UniqueStudentIdentifier,
                    {{"student", std::to_string(s)},
                     {"usi", quoted("USI" + std::to_string(s))},
                     {"verified", "NULL"},
                     {"verifiedManually", "0"}});
         },
         "{}",
         false,
         {"USI:|USI", "USI Verified:|Not verified"},
         {"MANUALLY"}},
        {"a USI verified by hand",
         [&](int s) {
             // The stored 2024-02-03 09:30:00 is drawn day first, as 03/02/2024 09:30:00, followed
             // by the name of the person behind the user in verifiedBy.
             insert(schema::table::UniqueStudentIdentifier,
                    {{"student", std::to_string(s)},
                     {"usi", quoted("USI" + std::to_string(s))},
                     {"verified", "'2024-02-03 09:30:00'"},
                     {"verifiedBy", std::to_string(checker)},
                     {"verifiedManually", "1"}});
         },
         "{}",
         false,
         {"USI Verified:|MANUALLY 03/02/2024 09:30:00 by Ter, Tess"},
         {"Not verified"}},
        {"a new VSN in Victoria",
         [&](int s) { vsn(s, schema::item::VictorianStudentNumberIs_new, ""); },
         "{}",
         true,
         {"|New|"},
         {"Printed"}},
        {"a supplied and printed VSN in Victoria",
         [&](int s) { vsn(s, schema::item::VictorianStudentNumberIs_supplied, "987654321", "2024-02-03 09:30:00"); },
         "{}",
         true,
         {"987654321", "Printed"},
         {}},
        {"a VSN where the organisation does not report to Victoria",
         [&](int s) { vsn(s, schema::item::VictorianStudentNumberIs_supplied, "987654320"); },
         "{}",
         false,
         {},
         {"987654320", "VSN"}},
        {"the employer shown by policy, though there is none",
         [](int) {},
         R"({"currentEmployer":true})",
         false,
         {"Current Employer:|"},
         {"Acme"}},
        {"a current employer with the policy off",
         [&](int s) {
             // The policy adds the employer row for a student without one; an employer that is set
             // is drawn even with the policy off.
             other("update [Student] set [currentEmployer] = " + std::to_string(employer) +
                   " where [_identity] = " + std::to_string(s));
         },
         "{}",
         false,
         {"Acme Pty Ltd"},
         {}},
        {"pre-enrolments off",
         [&](int s) { preEnrolment(s, course("PRE1", "Pre"), "2024-05-01"); },
         "{}",
         false,
         {"Enrolments"},
         {"Pre-Enrolments", "PRE1"}},
        {"pre-enrolments on",
         [&](int s) { preEnrolment(s, course("PRE2", "Pre"), "2024-05-01"); },
         R"({"preEnrolment":true})",
         false,
         {"Enrolments", "PRE2"},
         {}},
    };
    // Gives the students the codes S1, S2 and so on, so that no two profiles share one.
    int number = 0;
    for (const Profile& each : profiles) {
        SCOPED_TRACE(each.name);
        const int student = storedStudent("Smith", "John", ("S" + std::to_string(++number)).c_str());
        // The row, the policy and the reporting must all be in place before showView, since the
        // text is read straight after it.
        each.make(student);
        setPolicy(each.policy);
        reportToVictoria(each.victoria);
        showView(student);
        // The parts are joined with "|", so "USI:|" matches a label followed by the start of its
        // value, and "|New|" matches only a part that is exactly New.
        const std::string all = joined(document());
        for (const std::string& text : each.shown)
            EXPECT_NE(std::string::npos, all.find(text)) << text << "\n" << all;
        for (const std::string& text : each.absent)
            EXPECT_EQ(std::string::npos, all.find(text)) << text << "\n" << all;
    }
}

// One enrolment, in a course that has the diploma as its parent, is viewed through the full page,
// the page without grids and the page that opens an enrolment at once.
TEST_P(StudentViewServer, TheGridsByHowThePageWasOpened)
{
    const int student = storedStudent("Smith", "John", "S1");
    const int diploma = course("DIP1", "Diploma");
    const int enrolled = enrolment(student, course("UNIT1", "Part of the diploma", diploma), "2024-01-10");
    setPolicy(R"({"preEnrolment":true,"enrolmentBasedOn":true})");
    ViewStudentPage& full = showView(student);
    std::string all = joined(document());
    EXPECT_NE(std::string::npos, all.find("Part of")) << all;
    EXPECT_NE(std::string::npos, all.find("DIP1")) << all;
    EXPECT_NE(std::string::npos, all.find("Pre-Enrolments")) << all;
    // Not commenced: the enrolment date greyed in the commencement column.
    EXPECT_NE(std::string::npos, all.find("10/01/2024")) << all;
    // The grid is called directly instead of being clicked. pump() lets the opening finish before
    // the opened list is read.
    full.enrolmentGrid.viewRecord(var::Identity::create(enrolled));
    pump();
    EXPECT_EQ(std::vector<std::string>{"ViewEnrolmentPage " + std::to_string(enrolled)}, opened);
    // Going back brings the student view to the front again, so that the next step starts from it.
    fore()->previousStep();
    pump();
    // Adding an enrolment is started for the student, so the identity expected after the name is
    // the student's and not that of a row in the grid.
    full.enrolmentGrid.add();
    pump();
    EXPECT_EQ("AddEnrolmentProcess " + std::to_string(student), opened.back());
    fore()->previousStep();
    pump();

    // The policy and the stored enrolment are the same as above, so only the way the page was made
    // can explain the missing grids.
    showView(ViewStudentPage::createWithoutGrids(var::Identity::create(student)));
    all = joined(document());
    EXPECT_EQ(std::string::npos, all.find("UNIT1")) << all;
    EXPECT_EQ(std::string::npos, all.find("Enrolments")) << all;

    // After an enrolment was added its view comes first, the student beneath it; with a course
    // template (not with template 0) the view is the one that starts the template's event pages.
    for (const auto& [courseTemplate, view] :
         {std::pair{0, "ViewEnrolmentPage "}, std::pair{4, "ViewEnrolmentPage.createForCourseTemplate "}}) {
        SCOPED_TRACE(courseTemplate);
        // The whole list is compared below, so the pages opened by earlier steps have to go first.
        opened.clear();
        ViewStudentPage& beneath = showView(
            ViewStudentPage::createOpeningEnrolment(var::Identity::create(student), var::Identity::create(enrolled),
                                                    var::Identity::create(courseTemplate), nullptr));
        EXPECT_EQ(std::vector<std::string>{view + std::to_string(enrolled)}, opened);
        EXPECT_NE(&beneath, fore());
        fore()->previousStep();
        pump();
        EXPECT_EQ(&beneath, fore());
        EXPECT_NE(std::string::npos, joined(document()).find("UNIT1"));
        // Still one entry after going back: drawing the student view again does not push the
        // enrolment a second time.
        EXPECT_EQ(1u, opened.size());
    }
}

// In the menu lines a link that can be clicked stands in square brackets and a greyed one stands
// without them. "[Delete Student]" and "Delete Student" are therefore two different states of the
// same link.
TEST_P(StudentViewServer, TheMenusFollowTheContextAndTheRights)
{
    const int student = storedStudent("Smith", "John", "S1");
    showView(student);
    std::vector<std::string> menus = menuLines();
    for (const char* link : {"[View Student AVETMISS]", "[Edit Student]", "[Edit Student AVETMISS]", "[Delete Student]",
                             "[Refresher Letters]"})
        EXPECT_TRUE(holdsLine(menus, link)) << link << "\n" << joined(menus);
    // The export link is absent here and appears further down, once the "Moodle Export" machine
    // value is set to 1.
    EXPECT_FALSE(holdsText(menus, "Export to Moodle"));
    click("View Student AVETMISS");
    ASSERT_NE(nullptr, dynamic_cast<ViewStudentAvetmissPage*>(fore()));
    fore()->previousStep();
    pump();
    click("Refresher Letters");
    EXPECT_EQ("RefresherLetterHomePage " + std::to_string(student), opened.back());
    fore()->previousStep();
    pump();

    // Opened with a page context, the view keeps its link to the AVETMISS page but loses those
    // that edit or delete.
    showView(student, fabrication::PageContext::create());
    menus = menuLines();
    EXPECT_TRUE(holdsLine(menus, "[View Student AVETMISS]")) << joined(menus);
    EXPECT_FALSE(holdsText(menus, "Edit Student")) << joined(menus);
    EXPECT_FALSE(holdsText(menus, "Delete Student"));

    // Without the right to delete students the delete is greyed; the refresher letters follow the
    // right to view them, and are greyed and refused without it.
    PermissionTables::Rows rows;
    // The entry names the student, role 1 and then four rights. Deny in the second place takes
    // away the delete, and Skip leaves the others undecided, which still permits editing below.
    rows.entry.push_back(
        {schema::item::Entry_student, 1, Permission::Skip, Permission::Deny, Permission::Skip, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    privateHome.setMachineValue("Moodle Export", 1);
    showView(student);
    menus = menuLines();
    EXPECT_TRUE(holdsLine(menus, "Delete Student")) << joined(menus);
    EXPECT_TRUE(holdsLine(menus, "[Refresher Letters]"));
    EXPECT_TRUE(holdsLine(menus, "[Edit Student]"));
    EXPECT_TRUE(holdsLine(menus, "[Export to Moodle]"));
    // A link reached after the right went (a greyed one cannot be clicked) asks again.
    com::Retained<qv::Link> letters = findLink("Refresher Letters");
    ASSERT_NE(nullptr, letters.get());
    // Added to the same rows, so the denied delete stays in force when the rights are resolved
    // again.
    rows.event.push_back({schema::item::EventType_refresherLetter, 1, Permission::Skip, Permission::Skip,
                          Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    EXPECT_THROW(letters->click(), e::AccessDenied);
    showView(student);
    menus = menuLines();
    EXPECT_TRUE(holdsLine(menus, "Refresher Letters")) << joined(menus);
}

// Without the right to view students the view shows nothing of the student, however it was
// made: one made while the right was there and shown after it went, or drawn again after it went,
// refuses its build in its own title; a person's "Other roles" link to the student, drawn live,
// asks the right at its click.
TEST_P(StudentViewServer, WithoutTheRightTheViewShowsNoStudent)
{
    const int student = storedStudent("Smith", "John", "S1");
    // Compared with the whole document and not searched for, so any text of the student left on
    // the page would fail the case.
    const std::vector<std::string> refused = {"Student", "Access Denied", "Access denied to: Student",
                                              "Your Roles do not give the right to view Students."};
    // Here Deny stands in the fourth place, the right to view. Both lambdas replace the rights of
    // the running application, so a page already made or drawn meets them at its next build or
    // click.
    auto withdraw = [&] {
        PermissionTables::Rows rows;
        rows.entry.push_back(
            {schema::item::Entry_student, 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    };
    // Resolving with no rows at all gives the view back, as the page drawn after it shows.
    auto allow = [&] { application->permissions().resolve({1}, PermissionTables::schemaItems(), {}); };

    // Made while the right is there but not yet shown; the Retained keeps the page alive until it
    // is.
    com::Retained<ViewStudentPage> made = ViewStudentPage::create(var::Identity::create(student), nullptr);
    withdraw();
    showView(made.get());
    EXPECT_EQ(refused, document());
    EXPECT_FALSE(holdsText(menuLines(), "Edit Student")) << joined(menuLines());

    allow();
    ViewStudentPage& drawn = showView(student);
    EXPECT_TRUE(holdsText(document(), "Smith, John")) << joined(document());
    withdraw();
    // The same page object drew the student a moment ago; building it again has to replace that
    // text with the refusal.
    drawn.refresh();
    pump();
    EXPECT_EQ(refused, document());

    allow();
    show(ViewPersonPage::create(var::Identity::create(personOf(student)), nullptr));
    com::Retained<qv::Link> role = findLink("Smith, John");
    ASSERT_NE(nullptr, role.get()) << joined(document());
    withdraw();
    EXPECT_THROW(role->click(), e::AccessDenied);
    // The refusal comes before any page is pushed, so the person's page is still in front.
    EXPECT_EQ(nullptr, dynamic_cast<ViewStudentPage*>(fore()));
}

// The first enrolment has a commencement date and the second has none, so both ways of drawing
// that column are in the image, and the policy brings in the pre-enrolment grid.
TEST_P(StudentViewServer, TheViewWithBothGridsAgainstItsImage)
{
    const int student = storedStudent("Smith", "John", "S1", "Paul");
    insert(schema::table::UniqueStudentIdentifier,
           {{"student", std::to_string(student)},
            {"usi", "'ABCDEFGHJK'"},
            {"verified", "NULL"},
            {"verifiedManually", "0"}});
    enrolment(student, course("BSB40120", "Certificate IV in Business"), "2024-01-10", "2024-02-01");
    enrolment(student, course("BSB50120", "Diploma of Business"), "2024-06-10");
    preEnrolment(student, course("BSB60120", "Advanced Diploma of Business"), "2025-02-01");
    setPolicy(R"({"preEnrolment":true})");
    showView(student);
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "student-view.png", "source/People/tests/data"));
}

// ---- The Moodle export ---------------------------------------------------------------------------------

TEST_P(StudentViewServer, TheMoodleFileHasALineForEachCurrentModule)
{
    const int student = storedStudent("Smith", "John", "S1", "Paul");
    // The suburb and the state are exported together in the city column: Carlton and state 2 come
    // out as "Carlton Victoria".
    other("update [Person] set [residentialSuburb] = 'Carlton', [residentialState] = 2 where [_identity] = " +
          std::to_string(personOf(student)));
    const int enrolled = enrolment(student, course("BSB1", "Business"), "2024-01-10");
    ViewStudentPage& view = showView(student);
    file::Path written;
    // exportToMoodle hands back the path it wrote to; the checks read that file.
    view.exportToMoodle(written);
    // No module enrolment: the header alone.
    EXPECT_EQ("username\tpassword\tfirstname\tlastname\temail\tcountry\tcity\tcourse1\ttype1\r\n",
              contents(written.native()));
    EXPECT_NE(std::string::npos, std::string(written.cString()).find("/Moodle/Smith, John Paul.txt"))
        << written.cString();
    // The desktop is asked to open the Moodle folder, not the file inside it.
    file::Path folder;
    application->documentsFolder(folder, com::String("Moodle"));
    EXPECT_EQ(std::string(folder.cString()) + "\n", openedByDesktop());

    // Its identity is kept because BSBOPS405 below names it as its internal transfer.
    const int training = moduleEnrolment(enrolled, "BSBOPS401", "Coordinate business operations",
                                         schema::item::ModuleEnrolmentStatus_training);
    // Of the five module enrolments, the proposed one and the two in training are exported. The
    // assessed one and the one with an internal transfer are left out, so three lines and the
    // header make the four rows expected below.
    moduleEnrolment(enrolled, "BSBOPS402", "Coordinate", schema::item::ModuleEnrolmentStatus_proposed);
    moduleEnrolment(enrolled, "BSBOPS403", "Lead", schema::item::ModuleEnrolmentStatus_training);
    moduleEnrolment(enrolled, "BSBOPS404", "Done", schema::item::ModuleEnrolmentStatus_assessed);
    moduleEnrolment(enrolled, "BSBOPS405", "Moved", schema::item::ModuleEnrolmentStatus_training, training);
    // The second export has the same student and so the same file name; exactly four rows also
    // shows that it replaced the first file and did not add to it.
    view.exportToMoodle(written);
    const std::string read = readByPython(written.native());
    std::vector<std::string> rows;
    std::stringstream lines(read);
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    ASSERT_EQ(4u, rows.size()) << read;
    std::string password;
    // Starts at 1 to pass over the header.
    for (size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        EXPECT_EQ(0u, rows[i].find("9 S1|"));
        // "9 S1|" is five characters long, so the password starts at 5 and runs to the next "|".
        // With twelve characters that bar is at 17, and 17 - 5 gives 12.
        const std::string mine = rows[i].substr(5, rows[i].find('|', 5) - 5);
        EXPECT_EQ(size_t(MoodleExport::PasswordLength), mine.size());
        // The first line sets the password and the others must repeat it: a student has one
        // account however many modules are listed.
        if (password.empty())
            password = mine;
        EXPECT_EQ(password, mine);
        EXPECT_NE(std::string::npos, rows[i].find("|John Paul|Smith|jo@example.com|AU|Carlton Victoria|"));
        // The last "|1" has to start two characters before the end, which makes type1 the last
        // field and 1 its whole value.
        EXPECT_EQ(rows[i].size() - 2, rows[i].rfind("|1"));
    }
    EXPECT_NE(std::string::npos, read.find("|Coordinate business operations (BSBOPS401)|"));
    EXPECT_EQ(std::string::npos, read.find("BSBOPS404"));
    EXPECT_EQ(std::string::npos, read.find("BSBOPS405"));
    EXPECT_NE(std::string::npos, run("file '" + written.native() + "'").find("CRLF"));
    EXPECT_EQ("ok", run("iconv -f WINDOWS-1252 -t UTF-8 '" + written.native() + "' > /dev/null && printf ok"));
    struct stat status {};
    ASSERT_EQ(0, ::stat(written.native().c_str(), &status));
    // The file holds passwords, so only its owner may read or write it. The mask drops the bits
    // for the kind of file and leaves the permissions.
    EXPECT_EQ(0600u, status.st_mode & 0777u);
}

TEST_P(StudentViewServer, OutsideValuesCannotAddColumnsLinesOrFolders)
{
    const int student = storedStudent("Smith", "John", "S1");
    const int person = personOf(student);
    // No e-mail, no state; a TAB, a CR LF and a path in the names.
    other(clientSql("update [Person] set [email] = NULL, [residentialSuburb] = 'Carl\tton', [surname] = 'Sm:it/h', "
                    "[givenName] = " +
                    std::string(isMariaDB() ? "concat('Jo', char(13), char(10), 'x\tpw\t')" : "E'Jo\\r\\nx\\tpw\\t'") +
                    " where [_identity] = " + std::to_string(person)));
    moduleEnrolment(enrolment(student, course("BSB1", "Business"), "2024-01-10"), "BSBOPS401", "Coordinate",
                    schema::item::ModuleEnrolmentStatus_training);
    ViewStudentPage& view = showView(student);
    file::Path written;
    view.exportToMoodle(written);
    // In the file name the characters are dropped: "Sm:it/h" becomes "Smith", and the given name
    // with its CR, LF and TABs becomes "Joxpw". The slash can therefore not lead into another
    // folder.
    EXPECT_NE(std::string::npos, std::string(written.cString()).find("/Moodle/Smith, Joxpw.txt")) << written.cString();
    const std::string read = readByPython(written.native());
    EXPECT_EQ(0u, read.find("9 username|")) << read;
    const size_t line = read.find("\n9 S1|");
    ASSERT_NE(std::string::npos, line) << read;
    // Inside a field each control character becomes one space, so CR LF gives two. The NULL e-mail
    // leaves an empty field, and the missing state leaves the space after "Carl ton".
    EXPECT_NE(std::string::npos, read.find("|Jo  x pw |Sm:it/h||AU|Carl ton |Coordinate (BSBOPS401)|1\n")) << read;
    // The header and the one line: nothing more.
    EXPECT_EQ(2, std::count(read.begin(), read.end(), '\n')) << read;
}

// The export is made to fail at the moment of writing, by a folder that already has the file's
// name.
TEST_P(StudentViewServer, AFailingExportSaysWhereAndOpensNothing)
{
    const int student = storedStudent("Smith", "John", "S1");
    ViewStudentPage& view = showView(student);
    file::Path folder;
    application->documentsFolder(folder, com::String("Moodle"));
    // A folder where the file should be.
    file::Path blocking;
    blocking.setFolderAndName(folder, com::String("Smith, John.txt"));
    blocking.createFolder();
    file::Path written;
    // Stays empty if nothing is thrown, and the check on the message then fails.
    std::string text;
    try {
        view.exportToMoodle(written);
    } catch (const com::Exception& failure) {
        text = failure.traceText().text();
    }
    // Position 0 means the message begins with what was attempted, the folder and the file;
    // whatever follows is not compared.
    EXPECT_EQ(0u,
              text.find("Could not export to Moodle\n - Folder: " + std::string(folder.cString()) +
                        "\n - File: " + std::string(blocking.cString()) + "\n"))
        << text;
    // The folder is opened only after the file was written, so a failure leaves the record empty.
    EXPECT_EQ("", openedByDesktop());
}

// Needs no database, so it is a plain TEST outside the fixture and does not run once per server.
TEST(MoodleExport, APasswordHasTwelveLettersDigitsAndSymbols)
{
    std::set<std::string> seen;
    // A password that merely drew at random could lack a digit or a symbol now and then; two
    // hundred draws make such a gap likely to show. They must also all differ.
    for (int draw = 0; draw < 200; ++draw) {
        const std::string password = MoodleExport::initialPassword().text();
        ASSERT_EQ(12u, password.size());
        EXPECT_NE(std::string::npos, password.find_first_of("0123456789")) << password;
        EXPECT_NE(std::string::npos, password.find_first_of("!#$%&*+-=?@^_~")) << password;
        EXPECT_NE(std::string::npos, password.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
            << password;
        EXPECT_EQ(std::string::npos, password.find_first_of(" \t\r\n")) << password;
        seen.insert(password);
    }
    EXPECT_EQ(200u, seen.size());
    EXPECT_EQ("ab c d.txt", std::string(MoodleExport::fileName(com::String("a\\b/ c:*?\"<>| d")).cString()));
}

// A TEST_P case runs only for the parameters its suite is instantiated with; this line supplies
// them for the cases of the fixture.
ODBC_ON_BOTH_SERVERS(StudentViewServer);

}  // namespace studentviewtest
