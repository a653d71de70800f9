// The import base without a database: the year and date checks with their bound in the future,
// the address kept unchecked, the source files resolved under the source folder (and refused
// when their path would leave it), a failed open naming the file as given, and the "VETtrak"
// data source missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ImportThreadSupport.h"
#include "ViewServerSupport.h"
#include "odbc/odbcSignOn.h"
#include "platform/LocalDbServer.h"
#include "recordclasses/alter/AgentAlter.h"
#include "values/comCalendar.h"

using namespace importtest;

namespace importbasedesk {

// Walks the exception's chain of traces from its first line to its last and copies each text, so
// the result stays usable once the exception is gone.
std::vector<std::string> linesOf(const com::Exception& exception)
{
    std::vector<std::string> lines;
    for (const e::Trace* line = exception.trace(); line != nullptr; line = line->next())
        lines.emplace_back(line->text().text());
    return lines;
}

using Lines = std::vector<std::string>;

// One row drives either check: a year text goes to checkYear, a null one sends day, month and
// yearOfDate to checkDate. The lines are compared only when invalid is true; a passing row expects
// the failure to be left as it was.
struct ValueCase {
    const char* year;  // null: a date case
    int day, month, yearOfDate;
    bool invalid;
    Lines lines;
};

TEST(ImportBaseChecks, YearsAndDatesPassOrGiveTheirLines)
{
    // The rows sit on both sides of each bound: 1900 and 2030 pass, 1899 and 2031 fail. A
    // malformed value gets the plain "Invalid" line without "past" or "future", as "-5" shows: it
    // is refused for its form, not as an early year.
    const std::vector<ValueCase> cases = {
        {"1900", 0, 0, 0, false, {}},
        {"2030", 0, 0, 0, false, {}},
        {"", 0, 0, 0, false, {}},  // NULL
        {"1899", 0, 0, 0, true, {"Invalid Year Completed in the past", " - Year: 1899"}},
        {"2031", 0, 0, 0, true, {"Invalid Year Completed in the future", " - Year: 2031"}},
        {"19x5", 0, 0, 0, true, {"Invalid Year Completed", " - Year: 19x5"}},
        {"-5", 0, 0, 0, true, {"Invalid Year Completed", " - Year: -5"}},
        {nullptr, 1, 1, 1900, false, {}},
        {nullptr, 31, 12, 2030, false, {}},
        {nullptr, 0, 0, 0, false, {}},  // NULL
        {nullptr, 31, 2, 2015, true, {"Invalid Year Completed", " - Date: 31/02/2015"}},
        {nullptr, 1, 1, 1899, true, {"Invalid Year Completed in the past", " - Date: 01/01/1899"}},
        {nullptr, 1, 1, 2031, true, {"Invalid Year Completed in the future", " - Date: 01/01/2031"}},
    };
    // A day of 2026, whose latest year is the bound's least, 2030: the cases hold whatever today is.
    com::Calendar day;
    day.setYear(2026);
    day.setMonth(6);
    day.setDay(1);
    // The pin must be in place before latestYear and the checks run, and it holds until
    // pinLocalNow(0) below. The expectations in between are non-fatal, so a failed row still
    // reaches that reset.
    com::pinLocalNow(day.clock());
    const int latest = ImportBaseThread::latestYear();
    for (const ValueCase& each : cases) {
        // A marker text: a check that passes must not touch the failure, and one that refuses must
        // replace the marker, since the whole list of lines is compared.
        e::Failure failure("untouched");
        bool invalid = false;
        if (each.year != nullptr) {
            odbc::Char<8> year;
            // An empty text is not set at all, which leaves the field NULL; NULL counts as valid.
            if (*each.year != '\0')
                year.set(each.year);
            invalid = ImportBaseThread::checkYear(failure, year, "Year Completed");
        } else {
            odbc::Date date;
            // Year 0 marks the NULL date: none of the three parts is set. The row for 31/02/2015
            // does set them, so the check meets a date that no calendar has.
            if (each.yearOfDate != 0) {
                date.setYear(each.yearOfDate);
                date.setMonth(each.month);
                date.setDay(each.day);
            }
            invalid = ImportBaseThread::checkDate(failure, date, "Year Completed");
        }
        const std::string label = each.year ? each.year : std::to_string(each.yearOfDate);
        EXPECT_EQ(invalid, each.invalid) << label;
        EXPECT_EQ(linesOf(failure), each.invalid ? each.lines : Lines{"untouched"}) << label;
    }
    com::pinLocalNow(0);
    EXPECT_EQ(latest, 2030);
}

// The upper bound is not fixed: a today in 2026 gives 2030, while one in 2031 gives 2032. The year
// equal to the bound is still accepted.
TEST(ImportBaseChecks, TheLatestYearMovesWithToday)
{
    com::Calendar day;
    day.setYear(2031);
    day.setMonth(6);
    day.setDay(1);
    com::pinLocalNow(day.clock());
    const int latest = ImportBaseThread::latestYear();
    odbc::Char<8> year;
    year.set("2032");
    e::Failure failure;
    const bool invalid = ImportBaseThread::checkYear(failure, year, "Year");
    com::pinLocalNow(0);
    EXPECT_EQ(latest, 2032);
    EXPECT_FALSE(invalid);
}

TEST(ImportBaseChecks, FourDigits)
{
    EXPECT_TRUE(ImportBaseThread::isFourDigits(com::String("3171")));
    // Too short, too long, one letter among digits, empty, and the right length with no digit at
    // all.
    for (const char* text : {"317", "31710", "31a1", "", "OSPC"})
        EXPECT_FALSE(ImportBaseThread::isFourDigits(com::String(text))) << text;
}

class ImportBaseDesk : public viewtest::ViewDesk {
protected:
    void SetUp() override
    {
        viewtest::ViewDesk::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before going on.
        if (HasFatalFailure())
            return;
        thread.adopt(new ProbeImportThread());
        errors.adopt(new adt::List<e::Trace>());
        thread->setErrors(errors);
    }
    void TearDown() override
    {
        // The opener is installed for the Database class, not for one object. It is emptied after
        // each test because a test's opener may capture that test's local variables by reference.
        ImportBaseThread::Database::installOpener({});
        thread.clear();
        errors.clear();
        viewtest::ViewDesk::TearDown();
    }
    com::Retained<ProbeImportThread> thread;
    com::Retained<adt::List<e::Trace>> errors;
};

TEST_F(ImportBaseDesk, AnAddressTheListingRefusedIsRecordedAndKeptUnchecked)
{
    AgentAlter agent;
    agent.address.street1.set(com::String("12 Main Road"));
    agent.address.suburb.set(com::String("SPRINGVALE"));
    agent.address.postcode.set(com::String("3171"));
    e::Failure failure("Suburb not found in the postcode listing");
    // The refusal is recorded with the address lines added to it, and the address is then changed
    // so that it can be kept: the postcode is joined to the suburb, and state and country get
    // fixed values.
    thread->keepAddressUnchecked(agent.address, failure);
    EXPECT_EQ(errorLines(errors),
              (std::vector<Lines>{{"Suburb not found in the postcode listing", " - Address: 12 Main Road",
                                   " - Suburb: SPRINGVALE", " - Postcode: 3171"}}));
    EXPECT_EQ(std::string(agent.address.suburb.string().text()), "SPRINGVALE 3171");
    EXPECT_EQ(agent.address.state.get().value(), 99);
    EXPECT_EQ(std::string(agent.address.country.code().text()), "0001");
}

TEST_F(ImportBaseDesk, SourceFilesAreResolvedUnderTheSourceFolder)
{
    std::vector<std::string> opened;
    // Takes the place of the real open: it notes the resolved path and throws, so a path that
    // passes the folder check ends in "No such database" and a refused one never gets here. The
    // return type is spelled out because a body that only throws would be deduced as void.
    ImportBaseThread::Database::installOpener([&](com::Critical*, const file::Path& file) -> odbc::Database* {
        opened.emplace_back(file.text());
        throw e::Failure("No such database");
    });
    struct Case {
        const char* folder;
        const char* path;
        Lines lines;  // after the two context lines
    };
    // Backslashes count as separators, and ".." is allowed while the path stays inside:
    // "institut\north\..\south" never climbs above the folder, whereas "data\..\..\x.mdb" goes
    // down one level and up two. Absolute and drive paths are refused.
    const std::vector<Case> cases = {
        {"/old", "data\\control.mdb", {"No such database"}},
        {"/old/", "data\\control.mdb", {"No such database"}},
        {"", "data\\control.mdb", {"No such database"}},
        {"/old", "institut\\north\\..\\south/x.mdb", {"No such database"}},
        {"/old", "/etc/passwd", {"The file lies outside the source folder"}},
        {"/old", "..\\..\\x.mdb", {"The file lies outside the source folder"}},
        {"/old", "data\\..\\..\\x.mdb", {"The file lies outside the source folder"}},
        {"/old", "C:\\Windows\\x.mdb", {"The file lies outside the source folder"}},
    };
    for (const Case& each : cases) {
        thread->setSourceFolder(file::Path(each.folder));
        ImportBaseThread::Database database(thread);
        try {
            database.openFile(com::String(each.path));
            ADD_FAILURE() << each.path << " opened";
        } catch (e::Failure& failure) {
            // The message carries the path as it was given, backslashes included, not the resolved
            // one.
            Lines expected = {"Unable to open Vanto database", std::string(" - File: ") + each.path};
            expected.insert(expected.end(), each.lines.begin(), each.lines.end());
            EXPECT_EQ(linesOf(failure), expected) << each.path;
        }
        // After a failed open the object holds neither a database nor a command.
        EXPECT_EQ(database.database(), nullptr);
        EXPECT_EQ(database.command(), nullptr);
    }
    // Four of the eight paths reach the opener. The folder's trailing slash is not doubled, an
    // empty folder leaves the path relative, and an inner ".." is passed on as it stands.
    EXPECT_EQ(opened,
              (Lines{"/old/data/control.mdb", "/old/data/control.mdb", "data/control.mdb",
                     "/old/institut/north/../south/x.mdb"}));
}

// A file of Vanto's own kind that is not there fails naming it as the import names it, before the
// copy's server is started.
TEST_F(ImportBaseDesk, WithoutTheDriverAFileFailsNamingItAsGiven)
{
    thread->setSourceFolder(file::Path("/nonexistent-import-folder"));
    ImportBaseThread::Database database(thread);
    try {
        database.openFile(com::String("data\\control.mdb"));
        ADD_FAILURE() << "opened";
    } catch (com::Exception& failure) {
        const Lines lines = linesOf(failure);
        // The two context lines come first and at least one line of the cause must follow; its
        // wording is not checked.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "Unable to open Vanto database");
        EXPECT_EQ(lines[1], " - File: data\\control.mdb");
    }
    // A file that cannot be read starts no server for its copy (one was left running past the
    // test's home).
    EXPECT_FALSE(platform::LocalDbServer::isAnswering(odbc::SignOn::localDBInstance()));
    database.close();  // again: nothing to release
}

TEST_F(ImportBaseDesk, WithoutTheVettrakDataSourceNothingOpens)
{
    ImportBaseThread::Database database(thread);
    try {
        database.openVettrak();
        ADD_FAILURE() << "opened";
    } catch (com::Exception& failure) {
        const Lines lines = linesOf(failure);
        ASSERT_GE(lines.size(), 2u) << "the driver's lines follow";
        EXPECT_EQ(lines[0], "Unable to open VETtrak database");
    }
    EXPECT_EQ(database.database(), nullptr);
    // A failed open is only thrown; nothing is put in the thread's error list by the open itself.
    EXPECT_TRUE(errors->isEmpty());
}

TEST_F(ImportBaseDesk, OwnMistakesAreAssertions)
{
    // Both calls pass null where an object is required: an error list for the thread, and a thread
    // for the database.
    for (const std::function<void()>& call : std::vector<std::function<void()>>{
             [&] { thread->setErrors(nullptr); }, [] { ImportBaseThread::Database(nullptr); }}) {
        try {
            call();
            ADD_FAILURE() << "no assertion";
        } catch (e::Assertion& assertion) {
            // The file name shows that the import base itself caught the mistake, rather than some
            // code further down that was handed the null.
            EXPECT_STREQ(assertion.file(), "source/Import/source/ImportBaseThread.cpp");
        }
    }
}

}  // namespace importbasedesk
