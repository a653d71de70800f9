// The Worksafe Victoria export on MariaDB and PostgreSQL: the rows it takes (the course, the
// enrolments completed successfully, the statements of the period, both days included), the
// elements of each student with the postal delivery boxes, the file checked by xmllint and by a
// comparison of its tree with a golden one, its mode, the earlier file removed when nothing is
// found; and the page with its period, its checks and its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Application/PageFactories.h"
#include "AvetmissExport/AvetmissExportPages.h"
#include "AvetmissExport/WorksafeVictoriaExport.h"
#include "RecordedOpener.h"
#include "ViewServerSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/ReferEntries.h"
#include "io/filePath.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvOptionValue.h"
#include "values/comCalendar.h"

namespace worksafevictoriaexporttest {

using Values = std::vector<std::pair<std::string, std::string>>;

// A pure text check that needs no server, hence a plain TEST beside the fixture. Each row gives a
// postal line, whether a delivery prefix is found, and the two parts expected afterwards.
TEST(WorksafePostalDelivery, ThePrefixesAndTheirNormalForms)
{
    struct Case {
        const char* line;
        bool recognised;
        const char* type;
        const char* rest;
    };
    // Case, dots, inner blanks and trailing blanks vary on purpose: "P.O. Box   8  " must give the
    // type "PO BOX" and the rest "8". A prefix with nothing after it, as in "PO Box", doesn't
    // count, and the line then stays as it was.
    const Case cases[] = {
        {"po box 123", true, "PO BOX", "123"},
        {"Locked Bag 7 ", true, "LOCKED BAG", "7"},
        {"GPO Box 9", true, "GPO BOX", "9"},
        {"POBox 5", true, "PO BOX", "5"},
        {"P.O Box 6", true, "PO BOX", "6"},
        {"P.O. Box   8  ", true, "PO BOX", "8"},
        {"p o box 4", true, "PO BOX", "4"},
        {"PRIVATE BAG 3", true, "PRIVATE BAG", "3"},
        {"PO Box", false, "", "PO Box"},
        {"12 High Street", false, "", "12 High Street"},
        {"", false, "", ""},
    };
    for (const Case& each : cases) {
        // splitPostalDelivery works on its arguments: it cuts the prefix off `line` and puts the
        // normal form in `type`. Both are made anew for each row, so an unrecognised line must
        // leave `type` empty.
        com::String line(each.line);
        com::String type;
        EXPECT_EQ(each.recognised, splitPostalDelivery(line, type)) << each.line;
        EXPECT_EQ(std::string(each.type), type.isEmpty() ? "" : type.text()) << each.line;
        EXPECT_EQ(std::string(each.rest), line.isEmpty() ? "" : line.text()) << each.line;
    }
}

// Prepares two courses, the expected place of the exported file and a recorder in place of the
// desktop's opener. The helpers below add students, run the export directly or through its page,
// and gather what came out.
class WorksafeVictoriaExportServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        // A fatal failure in the base class ends just that function, so it is asked for here
        // before anything is inserted.
        if (HasFatalFailure())
            return;
        file::Path path;
        // The folder is worked out from the export's own constants, so the tests look where the
        // export writes.
        Application::singleton()->documentsFolder(path, com::String(WorksafeVictoriaExportThread::FolderName));
        folder = path.native();
        file = folder + "/" + WorksafeVictoriaExportThread::FileName;
        apptest::recordDesktopOpener(privateHome);
        registerAvetmissExportPages();
        // The values are SQL text, which is why strings carry their own quotes. The returned key
        // is kept for the enrolments that refer to the course.
        course = insert(schema::table::Course, {{"identifier", "'WS1'"}, {"name", "'Work safely'"}});
        otherCourse = insert(schema::table::Course, {{"identifier", "'WS2'"}, {"name", "'Other'"}});
    }

    void TearDown() override
    {
        PageFactories::remove(WorksafeVictoriaExportPage::FactoryName);
        ViewServerTest::TearDown();
    }

    static std::string quoted(const std::string& text) { return text.empty() ? "''" : "'" + text + "'"; }
    // Keeps a missing value apart from an empty one: "NULL" goes in as SQL NULL, while "" goes in
    // as ''. Student S3 with its empty second street line, against S4 with none, depends on this.
    static std::string orNull(const std::string& text) { return text == "NULL" ? text : quoted(text); }
    static std::string item(const framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }

    // What varies from student to student; the defaults give an ordinary person without a postal
    // address, so a test names just the fields it is about.
    struct Student {
        // Also goes into the e-mail address and the statement's number, which makes it a mark to
        // search for in the written file.
        std::string identifier;
        std::string surname = "Citizen";
        std::string given = "Jane";
        // Empty means that no date of birth is stored.
        std::string dob = "1990-05-17";
        std::string street2 = "NULL";
        std::string postal1 = "NULL";
        // Decides the rest of the postal address too: when empty, the postcode is stored as '' and
        // the state as NULL, otherwise they are 3053 and Victoria.
        std::string postalSuburb = "";
    };
    // A student with a statement of attainment of the course dated `date`; the enrolment
    // completed successfully unless said otherwise.
    void statement(const Student& who, const std::string& date, int inCourse = 0,
                   framework::ModelOfChoiceItem* status = CHOICE(EnrolmentStatus, completedSuccessfully))
    {
        // The rows are inserted from person to student, enrolment, event and statement, since each
        // one needs the key of the one before.
        const int person = insert(schema::table::Person,
                                  {{"title", "'Ms'"},
                                   {"givenName", quoted(who.given)},
                                   {"middleNames", "'Anne'"},
                                   {"surname", quoted(who.surname)},
                                   {"dob", who.dob.empty() ? "NULL" : quoted(who.dob)},
                                   {"workPhone", "'03 9000 0001'"},
                                   {"homePhone", "NULL"},
                                   {"email", quoted(who.identifier + "@example.com")},
                                   {"residentialAddress1", "'1 Main Street'"},
                                   {"residentialAddress2", orNull(who.street2)},
                                   {"residentialSuburb", "'Melbourne'"},
                                   {"residentialPostcode", "'3000'"},
                                   {"residentialState", item(CHOICE(State, victoria))},
                                   {"postalAddress1", orNull(who.postal1)},
                                   {"postalAddress2", "''"},
                                   {"postalSuburb", quoted(who.postalSuburb)},
                                   {"postalPostcode", who.postalSuburb.empty() ? "''" : "'3053'"},
                                   {"postalState", who.postalSuburb.empty() ? "NULL" : item(CHOICE(State, victoria))}});
        const int student =
            insert(schema::table::Student, {{"person", id(person)}, {"identifier", quoted(who.identifier)}});
        // An `inCourse` of 0 stands for the fixture's main course, because a default argument
        // can't name a non-static member.
        const int enrolment = insert(
            schema::table::Enrolment,
            {{"student", id(student)}, {"course", id(inCourse != 0 ? inCourse : course)}, {"status", item(status)}});
        // The date of the statement sits on its event, and that is the date the export's period is
        // held against.
        const int event = insert(schema::table::Event,
                                 {{"enrolment", id(enrolment)},
                                  {"type", item(CHOICE(EventType, statementOfAttainment))},
                                  {"date", quoted(date)}});
        insert(schema::table::StatementOfAttainment,
               {{"event", id(event)}, {"number", quoted("SOA-" + who.identifier)}});
    }
    static com::Clock day(int year, int month, int dayOfMonth)
    {
        com::Calendar calendar;
        // Clearing has to come before the three assignments, or it would wipe them. Months count
        // from 1, so day(2025, 3, 1) is the first of March.
        calendar.clear();
        calendar.year = year;
        calendar.month = month;
        calendar.day = dayOfMonth;
        return com::Clock(calendar);
    }
    // The export of the course over March 2025; the failure's text, empty when it wrote the file.
    std::string exportMarch()
    {
        // The exception becomes text so that a test can compare it with "" or search it for the
        // expected message. Other exception types pass through and fail the test.
        try {
            file::Path path;
            // The path is handed back through the last argument; the check after it doesn't stop
            // the run, it marks the test as failed.
            WorksafeVictoriaExportThread::exportApplications(course, day(2025, 3, 1), day(2025, 3, 31), path);
            EXPECT_EQ(path.native(), file);
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
        return std::string();
    }
    std::string opened(bool expected = true) const { return apptest::desktopOpened(privateHome, expected); }
    // Error output is merged into the result and the exit status is dropped, so callers judge a
    // command by its text alone.
    static std::string commandOutput(const std::string& command)
    {
        std::string out;
        if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
            char buffer[4096];
            std::size_t read = 0;
            // A read may return fewer bytes than the buffer holds, so exactly the count read is
            // appended; 0 ends the loop.
            while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
                out.append(buffer, read);
            pclose(pipe);
        }
        return out;
    }
    WorksafeVictoriaExportPage& showPage()
    {
        // A placeholder goes underneath first, so that the export page has something to step back
        // to. It is kept in `homePage` for that comparison.
        show(PageFactories::placeholder("Home"));
        homePage = fore();
        fore()->pushPage(PageFactories::makePage(WorksafeVictoriaExportPage::FactoryName, PageArguments()));
        pump();
        auto* page = dynamic_cast<WorksafeVictoriaExportPage*>(fore());
        // ASSERT macros can't be used in a function that returns a value, so a wrong page is
        // reported by throwing, which GoogleTest counts as a failure.
        if (page == nullptr)
            throw std::runtime_error("The Worksafe Victoria export page did not open");
        return *page;
    }

    std::string folder;
    std::string file;
    int course = 0;
    int otherCourse = 0;
    // Null until showPage() has run.
    qv::Page* homePage = nullptr;
};

// Both trees with the applications in order of their first reference, a leaf's text compared as it
// stands (none as empty), the layout's white space between elements left out.
const char* compareTrees = R"(
import sys, xml.etree.ElementTree as T
def shape(e):
    kids = list(e)
    if not kids:
        return (e.tag, sorted(e.attrib.items()), e.text or '')
    if e.tag == 'ciApplications':
        kids.sort(key=lambda k: k.findtext('ciApplicationDetails/rtoReference1'))
    return (e.tag, sorted(e.attrib.items()), [shape(k) for k in kids])
a, b = (shape(T.parse(p).getroot()) for p in sys.argv[1:3])
print('same' if a == b else 'differ\n%r\n%r' % (a, b))
)";

// S1 and S2 sit on the last and first day of the period, so both ends are shown to count. The five
// students also cover a second street line that is filled, empty or NULL, a missing date of birth,
// and postal lines with and without a delivery prefix.
TEST_P(WorksafeVictoriaExportServer, TheFileOfTheCoursesStatementsInThePeriod)
{
    statement({.identifier = "S1", .street2 = "Unit 2", .postal1 = "po box 123", .postalSuburb = "Carlton"},
              "2025-03-31");
    statement({.identifier = "S2", .dob = "", .postal1 = "Locked Bag 7 ", .postalSuburb = "Carlton"}, "2025-03-01");
    statement({.identifier = "S3", .street2 = "", .postal1 = "GPO Box 9", .postalSuburb = "Carlton"}, "2025-03-15");
    statement({.identifier = "S4", .postal1 = "PO Box", .postalSuburb = "Carlton"}, "2025-03-15");
    statement({.identifier = "S5", .postal1 = "12 High Street", .postalSuburb = "Carlton"}, "2025-03-15");
    // Left out: the day after the period, an enrolment not completed successfully, another course.
    statement({.identifier = "X1"}, "2025-04-01");
    // The 0 keeps the main course and is passed to reach the status parameter. The date lies
    // inside the period, so the status alone keeps X2 out.
    statement({.identifier = "X2"}, "2025-03-15", 0, CHOICE(EnrolmentStatus, training));
    // Completed and within the period, so the course alone keeps X3 out.
    statement({.identifier = "X3"}, "2025-03-15", otherCourse);

    EXPECT_EQ("", exportMarch());
    ASSERT_TRUE(std::filesystem::exists(file));
    // It is the folder that is opened, not the file.
    EXPECT_EQ(opened(), folder + "\n");
    platform::Result<unsigned> mode = platform::filePermissions(file);
    ASSERT_TRUE(mode);
    // Read and write for the owner and nothing for others, as the file holds personal details such
    // as birth dates.
    EXPECT_EQ(*mode, 0600u);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can match nowhere but at the start, so this tests that
    // the file begins with the declaration.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>", 0), 0u) << bytes;
    EXPECT_EQ(bytes.find("X1"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("X2"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("X3"), std::string::npos) << bytes;

    // With --noout, xmllint prints nothing for a well-formed file, so any text is a failure and
    // appears in the message.
    EXPECT_EQ("", commandOutput("xmllint --noout '" + file + "'"));
    const std::string golden =
        std::string(VANTO_SOURCE_DIR) + "/source/AvetmissExport/tests/data/worksafe-applications.xml";
    // With the variable set to 1 the fresh file replaces the golden one before the comparison,
    // which then compares equal files. Such a run renews the golden file and proves nothing about
    // its content.
    if (platform::system::environmentValue("VANTO_UPDATE_GOLDEN").value_or("") == "1")
        std::filesystem::copy_file(file, golden, std::filesystem::copy_options::overwrite_existing);
    const std::string script = privateHome.folder + "/compare.py";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before Python reads it.
    std::ofstream(script) << compareTrees;
    EXPECT_EQ("same\n", commandOutput("python3 '" + script + "' '" + file + "' '" + golden + "'"));
}

TEST_P(WorksafeVictoriaExportServer, NothingFoundRemovesTheEarlierFile)
{
    statement({.identifier = "S1"}, "2025-03-10");
    ASSERT_EQ("", exportMarch());
    ASSERT_TRUE(std::filesystem::exists(file));
    // Moves every event to the day before the period, so the same export now finds no row while
    // the file of the first run is still there.
    other("update [Event] set [date] = '2025-02-28'");
    // The message is searched for within the text, which may hold more than the message itself.
    EXPECT_NE(exportMarch().find(WorksafeVictoriaExportThread::NothingFound), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
    // Once more, with no file to remove.
    EXPECT_NE(exportMarch().find(WorksafeVictoriaExportThread::NothingFound), std::string::npos);
}

TEST_P(WorksafeVictoriaExportServer, ThePageFillsThePeriodChecksItsEntriesAndStepsBackWhenDone)
{
    WorksafeVictoriaExportPage& page = showPage();
    EXPECT_EQ(page.search.datesType.item(), CHOICE(DatesType, lastMonth));
    com::Calendar from, thru;
    from.clear();
    thru.clear();
    periodDateRange(CHOICE(DatesType, lastMonth), from, thru);
    // Compared as whole days, so a time of day plays no part.
    EXPECT_EQ(page.search.datesFrom.storage().clock().days(), com::Clock(from).days());
    EXPECT_EQ(page.search.datesThru.storage().clock().days(), com::Clock(thru).days());

    // "Last Year" fills both dates; a typed date makes the period custom.
    page.datesTypeEntry.options().selectByValue(int(CHOICE(DatesType, lastYear)->identity()));
    pump();
    const int lastYear = com::currentYear() - 1;
    EXPECT_EQ(page.search.datesFrom.storage().clock().days(), day(lastYear, 1, 1).days());
    EXPECT_EQ(page.search.datesThru.storage().clock().days(), day(lastYear, 12, 31).days());
    page.datesFromEntry.buffer().setString(com::String("15/02/2025"));
    // The text is put in the buffer by code, so the page is told of the change by hand, as typing
    // would do.
    page.entryChanged(&page.datesFromEntry, false, true);
    EXPECT_EQ(page.search.datesType.item(), CHOICE(DatesType, custom));

    // The course is picked on the course picker, titled "Select {}".
    std::string asked;
    PageFactories::addPage("SelectCoursePage", [&asked](const PageArguments& given) {
        asked = given.text;
        return PageFactories::placeholder("SelectCoursePage");
    });
    EXPECT_NE(page.pageFor(&page.courseEntry, fabrication::ReferEntry::SelectionPage, 0), nullptr);
    PageFactories::remove("SelectCoursePage");
    EXPECT_EQ(asked, "Select {}");

    // Without a course nothing starts.
    page.startExport();
    pump();
    EXPECT_FALSE(page.started());
    EXPECT_EQ(controller()->foreThread(), nullptr);
    EXPECT_EQ(fore(), &page);

    // The export runs, the page steps back and the folder opens.
    statement({.identifier = "S1"}, "2025-03-10");
    // The dates are set straight in the page's search, replacing last year's end and the typed
    // February day, so that the statement of 10 March falls inside.
    page.search.datesFrom.storage().setClock(day(2025, 3, 1));
    page.search.datesThru.storage().setClock(day(2025, 3, 31));
    page.search.course.loadReferred(course);
    // The search was changed behind the entries, so each is refreshed to show the new value. The
    // list's type is spelled out because the entries are of different classes.
    for (fabrication::Entry* entry :
         std::initializer_list<fabrication::Entry*>{&page.datesFromEntry, &page.datesThruEntry, &page.courseEntry})
        entry->refresh();
    pump();
    qv::Link* start = findLink("Export");
    ASSERT_NE(start, nullptr);
    // Goes through the link the user would click, where the refused start above called the method
    // directly.
    start->click();
    pump();
    // The export runs on a thread of its own, so the page, the file and the opened folder are
    // checked after it has ended.
    waitForForeThread();
    EXPECT_EQ(fore(), homePage) << ::testing::PrintToString(menuLines()) << ::testing::PrintToString(document());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(opened(), folder + "\n");
}

TEST_P(WorksafeVictoriaExportServer, AnExportThatFindsNothingShowsWhy)
{
    WorksafeVictoriaExportPage& page = showPage();
    // This course has no enrolments, so nothing is found whatever period the page has filled in.
    page.search.course.loadReferred(otherCourse);
    page.courseEntry.refresh();
    page.startExport();
    pump();
    waitForForeThread();
    std::string all;
    for (const std::string& line : document())
        all += line + "\n";
    EXPECT_NE(all.find(WorksafeVictoriaExportThread::NothingFound), std::string::npos) << all;
    // With nothing exported, no folder may be opened.
    EXPECT_EQ(opened(false), "");
}

// A TEST_P runs just for the parameters it is instantiated with; this line supplies the servers
// for the tests above.
ODBC_ON_BOTH_SERVERS(WorksafeVictoriaExportServer);

}  // namespace worksafevictoriaexporttest
