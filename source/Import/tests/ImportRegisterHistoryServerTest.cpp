// The register history of an older installation imported on MariaDB and PostgreSQL: folders of
// small history files written here (each showing one case) in a private temporary folder, the
// register tables read back through the server's own client, and the errors recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FailureText.h"
#include "ImportThreadSupport.h"
#include "StreamTestSupport.h"
#include "VSR/VSRSettingsFiles.h"
#include "VSR/VSRThread.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "schema/Localize.h"

using namespace importtest;

namespace importregisterhistory {

using Lines = std::vector<std::string>;

// Each test writes small text files into a temporary folder, runs the history import on them
// through a probe thread, and compares the register tables and the recorded errors with expected
// lines. The writers build the files, student and number add the rows an import looks up, and
// submissions, listed and numbers read the results back as text. Students and their numbers must
// be in the database before an import, because it reports an unknown one instead of adding it.
// Database rows and recorded errors both outlive an import within a test, so a test that runs
// several has to clear whatever it doesn't want to carry over.
class ImportRegisterHistoryServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        // A fatal assertion in the base class returns from its own SetUp and no further, so
        // without this check the thread would be made on a database that isn't there.
        if (HasFatalFailure())
            return;
        thread.adopt(new ProbeImportThread());
        errors.adopt(new adt::List<e::Trace>());
        // The thread records into the list the tests read, so the list has to be in place before
        // prepare and before an import.
        thread->setErrors(errors);
        thread->prepare();
    }
    // The thread and the list are let go before the base class takes down the environment they
    // were made in.
    void TearDown() override
    {
        thread.clear();
        errors.clear();
        ViewServerTest::TearDown();
    }
    // A file below the base folder ("/" between the names), its folders made.
    void write(const std::string& name, const std::string& text)
    {
        // The name is joined to the folder as a path, so "VSR/2016/11/0001.txt" gives three nested
        // folders; those already there are left as they are.
        const std::filesystem::path path = std::filesystem::path(base.native()) / name;
        std::filesystem::create_directories(path.parent_path());
        streamtest::writeFile(path.string(), text);
    }
    // Takes a single file or a whole folder with its contents; a name that doesn't exist is no
    // error.
    void remove(const std::string& name) { std::filesystem::remove_all(std::filesystem::path(base.native()) / name); }
    // The default lines give a Day-Due, so an import of them adds no warning about the usual day.
    // Tests that compare the whole error list rely on that.
    void settings(const std::string& lines = "User: reg-user\r\nPass: Pa55-w0rd\r\nDay-Due: 12\r\n",
                  const std::string& name = "VSR/Settings.txt")
    {
        write(name, "-- Settings\r\n" + lines + "-- End\r\n");
    }
    // Writes one version of a month's submission, with the same time for Created and Uploaded. The
    // identifiers needn't belong to students in the database. With end false the closing section
    // is left off, which makes the file incomplete.
    void submission(const std::string& name, const std::string& created, const std::vector<std::string>& students,
                    bool end = true)
    {
        // The count is of the identifiers written, so it also includes those the import will
        // refuse: three for S2, NOBODY and S3, of which two are stored.
        std::string text = "-- Header\r\nCreated: " + created + "\r\nUploaded: " + created +
            "\r\nNumber-of-Students: " + std::to_string(students.size()) + "\r\n";
        for (const std::string& student : students)
            text += "-- Student\r\nIdentifier: " + student + "\r\n";
        write(name, text + (end ? "-- End\r\n" : ""));
    }
    // The header and the student sections come as finished text, each line with its own line end,
    // because outstanding and notification lists carry different fields.
    void list(const std::string& name, const std::string& header, const std::string& students)
    {
        write(name, "-- Header\r\n" + header + students + "-- End\r\n");
    }
    // The person goes in first because the student's row refers to it. Returns the student's
    // identity, which number and the rows of the register tables need.
    int student(const std::string& identifier)
    {
        const int person = insert(schema::table::Person, {{"surname", "'" + identifier + "'"}});
        return insert(schema::table::Student, {{"identifier", "'" + identifier + "'"}, {"person", id(person)}});
    }
    // The allocated value is put into the SQL as it stands, so a date must bring its own quotes;
    // the default is an unallocated number.
    void number(int theStudent, const std::string& allocated = "NULL")
    {
        // Adding the student's identity to a fixed base gives each student a different nine-digit
        // number: identity 3 gives 100000003.
        insert(schema::table::VictorianStudentNumber,
               {{"student", id(theStudent)},
                {"vsn", "'" + std::to_string(100000000 + theStudent) + "'"},
                {"allocated", allocated},
                {"printed", "NULL"}});
    }
    void import() { thread->importRegisterHistory(base, nullptr); }
    // "month|started|uploaded|students" of each submission by month.
    Lines submissions()
    {
        // The students are counted in a subquery so that a month with none still gives a row
        // ending in 0; a join would drop it.
        return rows("select s.[month], s.[started], s.[uploaded], (select count(*) from [VSRStudent] v where "
                    "v.[submission] = s.[_identity]) from [VSRSubmission] s order by s.[month]");
    }
    // Takes the month as its first day, such as 2016-12-01, and gives its students' identifiers in
    // order with a space between, or an empty string. A student stored twice would show twice.
    std::string listed(const std::string& month)
    {
        std::string text;
        for (const std::string& line :
             rows("select t.[identifier] from [VSRStudent] v join [VSRSubmission] s on s.[_identity] = "
                  "v.[submission] join [Student] t on t.[_identity] = v.[student] where s.[month] = '" +
                  month + "' order by t.[identifier]"))
            text += (text.empty() ? "" : " ") + line;
        return text;
    }
    // "identifier|allocated|printed" of each number row.
    Lines numbers()
    {
        // A date and time to the second is 19 characters long, so the cast gives both servers'
        // values the same form. A null becomes "-", which keeps it apart from an empty text.
        return rows("select t.[identifier], coalesce(cast(n.[allocated] as char(19)), '-'), "
                    "coalesce(cast(n.[printed] as char(19)), '-') from [VictorianStudentNumber] n join [Student] t "
                    "on t.[_identity] = n.[student] order by t.[identifier]");
    }
    // The base path's text ends with its separator, so the name is added directly.
    std::string folder() const { return std::string(base.cString()) + "VSR"; }
    // The lines of a failure that ended the history import, after its first context.
    // The warning of the usual day put in for a settings file of that name that gives none.
    Lines usualDay(const std::string& name)
    {
        // The expected path repeats the name exactly as the test wrote it, including its case.
        return {"Warning: Imported with a value in place of one its source does not give", " - Field: Day-Due",
                " - Stored: 18, the usual day, as the settings file gives none",
                " - Read: " + std::string(base.cString()) + name + ", section Settings: no Day-Due"};
    }
    // Puts the two lines that open such a failure, the message and the folder, before the lines
    // given.
    Lines ended(const Lines& lines)
    {
        Lines all = {"Unable to import VSR details", " - Folder: " + folder()};
        all.insert(all.end(), lines.begin(), lines.end());
        return all;
    }

    streamtest::TemporaryFolder temporary;
    // Members are initialised in the order they are declared, so the temporary folder must stay
    // above the path taken from it.
    file::Path base = temporary.path();
    com::Retained<ProbeImportThread> thread;
    com::Retained<adt::List<e::Trace>> errors;
};

TEST_P(ImportRegisterHistoryServer, TheMonthsImportInOrderWithTheirStudentsAndTheSettingsSealed)
{
    // NOBODY is left out on purpose: the December file names it to show an identifier without a
    // student.
    for (const char* each : {"S1", "S2", "S3"})
        student(each);
    settings();
    submission("VSR/2016/11/0001.txt", "2016-12-02T09:30:00", {"S1", "S2"});
    // Only the last version of a month counts.
    submission("VSR/2016/12/0001.txt", "2017-01-03T10:00:00", {"S1"});
    // The second version replaces the first: S1 goes, S2 and S3 are stored, and NOBODY is reported
    // without costing the month its other students.
    submission("VSR/2016/12/0002.txt", "2017-01-04T11:15:30", {"S2", "NOBODY", "S3"});
    // A month without students is still a submission, and gets its row with a count of 0.
    submission("VSR/2017/01/0001.txt", "2017-02-05T08:00:00", {});
    write("VSR/2017/01/notes.txt", "passed over");
    // A month folder needs two digits. This one holds no valid submission text, so reading it
    // would show up as an error.
    write("VSR/2017/1/0001.txt", "passed over");
    import();
    EXPECT_EQ((Lines{"2016-11-01|2016-12-02 09:30:00|2016-12-02 09:30:00|2",
                     "2016-12-01|2017-01-04 11:15:30|2017-01-04 11:15:30|2",
                     "2017-01-01|2017-02-05 08:00:00|2017-02-05 08:00:00|0"}),
              submissions());
    EXPECT_EQ("S2 S3", listed("2016-12-01"));
    EXPECT_EQ((std::vector<Lines>{{"In VSR submission", " - Year: 2016", " - Month: 12", "Could not import VSR student",
                                   " - Identifier: NOBODY", "Student not found", " - Identifier: NOBODY"}}),
              errorLines(errors));
    const Lines stored = rows("select [user], [pass], [dayDue] from [VSRSettings]");
    ASSERT_EQ(1u, stored.size());
    // The stored password must begin with the sealing mark, and the next check makes sure its
    // plain text is nowhere in the row.
    EXPECT_EQ(0u, stored[0].find("reg-user|sealed:"));
    EXPECT_EQ(std::string::npos, stored[0].find("Pa55-w0rd"));
    // Sealing has to be reversible, because the password is needed again in plain form.
    EXPECT_EQ(
        "Pa55-w0rd",
        std::string(VSRThread::openPassword(com::String(single("select [pass] from [VSRSettings]").c_str())).text()));
    EXPECT_EQ("12", single("select [dayDue] from [VSRSettings]"));

    // Imported again over itself: the month's students are those of its file, nothing twice.
    submission("VSR/2016/11/0002.txt", "2016-12-02T09:30:00", {"S3", "S3"});
    // Errors pile up over imports. After this the one entry expected below is December's NOBODY,
    // reported again; the repeated S3 adds none.
    errors->clear();
    import();
    // S1 and S2 came from the first version and are gone, and S3, named twice in the new file, has
    // one row.
    EXPECT_EQ("S3", listed("2016-11-01"));
    EXPECT_EQ(1u, errorLines(errors).size());
    EXPECT_EQ("3", single("select count(*) from [VSRSubmission]"));
}

TEST_P(ImportRegisterHistoryServer, TheSettingsDayDueIsKeptOrTheUsualWhenTheFileHasNone)
{
    // No settings row exists yet and the file gives no day, so the new row gets 18.
    settings("User: first\r\n");
    import();
    EXPECT_EQ((Lines{"first|18"}), rows("select [user], [dayDue] from [VSRSettings]"));
    // A day other than 18 shows whether the next import keeps the row's value or puts in the usual
    // one again.
    other("update [VSRSettings] set [dayDue] = 9");
    settings("User: second\r\n");
    import();
    EXPECT_EQ((Lines{"second|9"}), rows("select [user], [dayDue] from [VSRSettings]"));
    settings("User: third\r\nDay-Due: x\r\n");
    import();
    // The bad day refuses the settings as a whole: the user "third" isn't stored either, and the
    // row stays as the second import left it.
    EXPECT_EQ((Lines{"second|9"}), rows("select [user], [dayDue] from [VSRSettings]"));
    // The usual day put in for the new row is said; the day a row keeps is no value put in.
    const std::vector<Lines> recorded = errorLines(errors);
    // The list wasn't cleared between the three imports: the first gave a warning, the second
    // nothing, the third a failure.
    ASSERT_EQ(2u, recorded.size());
    EXPECT_EQ(usualDay("VSR/Settings.txt"), recorded[0]);
    // Two lines from ended and the two given here make four; what the failure says after them
    // isn't compared.
    EXPECT_EQ(ended({"Unable to import VSR settings", "Invalid integer value in settings file"}),
              Lines(recorded[1].begin(), recorded[1].begin() + 4));
}

// The years and months are checked before the first month is stored, so a gap anywhere keeps out
// even the months in front of it.
TEST_P(ImportRegisterHistoryServer, AGapInTheYearsOrMonthsImportsNoMonth)
{
    student("S1");
    struct {
        std::vector<std::string> months;
        // Every gap is listed, not just the first. The history may begin in any month, so 2015/11
        // asks for nothing earlier, but a later year must begin with 01: 2017/02 alone lacks
        // January.
        Lines missing;
    } const cases[] = {
        {{"2016/11", "2017/01"}, {" - Missing month, 12, in year, 2016"}},
        {{"2015/12", "2017/01"}, {" - Missing year, 2016"}},
        {{"2015/11", "2015/12", "2017/02"}, {" - Missing year, 2016", " - Missing month, 01, in year, 2017"}},
    };
    for (const auto& each : cases) {
        // This removes the settings file too, so it is written again for each case. The submission
        // rows need no clearing, since no case stores one.
        remove("VSR");
        settings();
        for (const std::string& month : each.months)
            submission("VSR/" + month + "/0001.txt", "2017-03-01T00:00:00", {"S1"});
        errors->clear();
        import();
        EXPECT_EQ(Lines{}, submissions()) << each.months[0];
        Lines expected = ended({"Unable to import VSR submissions", "Incomplete submission history found!"});
        expected.insert(expected.end(), each.missing.begin(), each.missing.end());
        EXPECT_EQ(std::vector<Lines>{expected}, errorLines(errors)) << each.months[0];
    }
    // A year folder without months names the year.
    remove("VSR");
    settings();
    // The file is there to make the year folder; it is no month, so the year counts as empty.
    write("VSR/2016/readme.txt", "");
    errors->clear();
    import();
    EXPECT_EQ((std::vector<Lines>{ended({"Unable to import VSR submissions", "Incomplete submission history found!",
                                         " - Missing months in year, 2016"})}),
              errorLines(errors));
}

// Unlike a gap between months, a fault inside a month is found when its turn comes. Months already
// stored stay, while later months and the lists are not imported.
TEST_P(ImportRegisterHistoryServer, ABadMonthEndsTheHistoryThereKeepingTheMonthsBefore)
{
    const int first = student("S1");
    number(first);
    const std::string dir = folder() + "/2016/12/";
    struct {
        const char* name;
        // Kept as a function and run inside the loop, because files written while the table is
        // built would be removed at the start of the first case.
        std::function<void()> month;
        Lines failure;
    } const cases[] = {
        {"gap",
         [&] {
             // Versions count up from 1 without a gap, so two files whose last number is 3 mean
             // that one is lost.
             submission("VSR/2016/12/0001.txt", "2017-01-02T00:00:00", {"S1"});
             submission("VSR/2016/12/0003.txt", "2017-01-02T00:00:00", {"S1"});
         },
         {"Incomplete submission history", " - Count: 2", " - Last: 3"}},
        {"zero",
         [&] {
             // Numbering starts at 1, so a version 0 is refused by name even though version 1 is
             // there.
             submission("VSR/2016/12/0000.txt", "2017-01-02T00:00:00", {"S1"});
             submission("VSR/2016/12/0001.txt", "2017-01-02T00:00:00", {"S1"});
         },
         {"Not expecting submission history item", " - Item: 0000.txt"}},
        {"no end",
         [&] { submission("VSR/2016/12/0001.txt", "2017-01-02T00:00:00", {"S1"}, false); },
         {"Section not in settings file", " - File: " + dir + "0001.txt", " - Want: End", "End of File"}},
    };
    for (const auto& each : cases) {
        remove("VSR");
        // The students' rows refer to the submissions, so they are deleted first.
        other("delete from [VSRStudent]; delete from [VSRSubmission]");
        settings();
        submission("VSR/2016/11/0001.txt", "2016-12-01T00:00:00", {"S1"});
        each.month();
        submission("VSR/2017/01/0001.txt", "2017-02-01T00:00:00", {"S1"});
        // Not reached.
        list("VSR/Outstanding/000001.txt", "Updated: 2017-01-01T00:00:00\r\n", "-- Student\r\nIdentifier: S1\r\n");
        // S1 is in the first list and gone from the second, so reading the lists would date its
        // number 2017-02-01. The "-" in the numbers below shows that they weren't read.
        list("VSR/Outstanding/000002.txt", "Updated: 2017-02-01T00:00:00\r\n", "");
        errors->clear();
        import();
        EXPECT_EQ(Lines{"2016-11-01|2016-12-01 00:00:00|2016-12-01 00:00:00|1"}, submissions()) << each.name;
        Lines expected = ended(
            {"Unable to import VSR submissions", "Could not import VSR submission", " - Year: 2016", " - Month: 12"});
        expected.insert(expected.end(), each.failure.begin(), each.failure.end());
        EXPECT_EQ(std::vector<Lines>{expected}, errorLines(errors)) << each.name;
        EXPECT_EQ(Lines{"S1|-|-"}, numbers()) << each.name;
    }
}

// A number counts as allocated when its student drops out of the outstanding lists, at the time of
// the first list without them. An allocation date already stored is kept, and a student's
// notification fills in the printed date.
TEST_P(ImportRegisterHistoryServer, TheListsSetWhenANumberWasAllocatedAndWhenTheStudentWasTold)
{
    number(student("A"));
    number(student("B"), "'2016-05-05 05:05:05'");
    number(student("C"), "'2016-06-06 06:06:06'");
    number(student("D"), "'2016-07-07 07:07:07'");
    number(student("E"));
    // F is a student without a number row, which the lists must report and not create.
    student("F");
    settings();
    const std::string a = "-- Student\r\nIdentifier: A\r\n", b = "-- Student\r\nIdentifier: B\r\n",
                      c = "-- Student\r\nIdentifier: C\r\n";
    list("VSR/Outstanding/000001.txt", "Updated: 2017-01-01T10:00:00\r\n", a + b);
    list("VSR/Outstanding/000002.txt", "Updated: 2017-02-01T10:00:00\r\n", a + b + "-- Student\r\nIdentifier: F\r\n");
    // A was in the first two lists and is missing here, so its number gets this list's time,
    // 2017-03-01 10:00. B and C are still listed and keep the dates they had.
    list("VSR/Outstanding/000003.txt", "Updated: 2017-03-01T10:00:00\r\n", b + c);
    // Only the last notification list is read.
    list("VSR/Notifications/000001.txt", "", "-- Student\r\nIdentifier: A\r\nNotified: 2017-04-01T00:00:00\r\n");
    // D has an allocation date, so its Uploaded time is ignored; E has none and takes 2017-03-21
    // 09:00. Z and F are refused, yet E after them is still read. A, named in the first list
    // alone, stays without a printed date.
    list("VSR/Notifications/000002.txt", "",
         "-- Student\r\nIdentifier: D\r\nNotified: 2017-04-02T09:00:00\r\nUploaded: 2017-03-20T09:00:00\r\n"
         "-- Student\r\nIdentifier: Z\r\nNotified: 2017-04-02T09:00:00\r\n"
         "-- Student\r\nIdentifier: F\r\nNotified: 2017-04-02T09:00:00\r\n"
         "-- Student\r\nIdentifier: E\r\nNotified: 2017-04-03T09:00:00\r\nUploaded: 2017-03-21T09:00:00\r\n");
    import();
    EXPECT_EQ((Lines{"A|2017-03-01 10:00:00|-", "B|2016-05-05 05:05:05|-", "C|2016-06-06 06:06:06|-",
                     "D|2016-07-07 07:07:07|2017-04-02 09:00:00", "E|2017-03-21 09:00:00|2017-04-03 09:00:00"}),
              numbers());
    // The message holds a term in braces that localizing replaces, so the expected text is made
    // the same way.
    const std::string noNumber = framework::localize(com::String("Student has no {VictorianStudentNumber}")).text();
    EXPECT_EQ(
        (std::vector<Lines>{
            {"Unable to import VSR outstanding", " - Outstanding: 2", " - Student: F", noNumber, " - Identifier: F"},
            {"Unable to import VSR notifications", " - Student: Z", "Student not found", " - Identifier: Z"},
            {"Unable to import VSR notifications", " - Student: F", noNumber, " - Identifier: F"}}),
        errorLines(errors));

    // A gap in the outstanding lists is reported and the lists there are read.
    remove("VSR/Outstanding/000001.txt");
    errors->clear();
    import();
    // Two files are left and the last is number 3. Just the first entry is compared, as the
    // refusals of the lists still read follow it.
    EXPECT_EQ((Lines{"Incomplete Outstanding history", " - Count: 2", " - Last: 3"}), errorLines(errors).at(0));
}

TEST_P(ImportRegisterHistoryServer, AFolderCopiedFromWindowsIsFoundInAnyCaseAndAMissingOneImportsNothing)
{
    // The first import finds no VSR folder at all, the next one a folder without Settings.txt.
    // Neither stores settings or records an error.
    student("S1");
    import();
    settings("User: nobody\r\n", "VSR/Other.txt");
    import();
    EXPECT_EQ(Lines{}, rows("select [user] from [VSRSettings]"));
    EXPECT_EQ(std::vector<Lines>{}, errorLines(errors));
    // Where the file system tells case apart, this folder would otherwise stand beside the
    // lower-case one and leave two to choose from.
    remove("VSR");

    settings("User: copied\r\n", "vsr/settings.txt");
    submission("vsr/2016/11/0001.TXT", "2016-12-02T09:30:00", {"S1"});
    list("vsr/outstanding/000001.txt", "Updated: 2017-01-01T10:00:00\r\n", "");
    import();
    EXPECT_EQ(Lines{"copied"}, rows("select [user] from [VSRSettings]"));
    EXPECT_EQ(Lines{"2016-11-01|2016-12-02 09:30:00|2016-12-02 09:30:00|1"}, submissions());
    // The one entry is the warning for the missing Day-Due, and its path has the case found on
    // disk.
    EXPECT_EQ(std::vector<Lines>{usualDay("vsr/settings.txt")}, errorLines(errors));

    // Beside a file: the folder before its last separator, of either kind.
    other("delete from [VSRSettings]");
    // The settings row was just deleted, so "copied" can come from this call alone. The file named
    // needn't exist; its path is used to find the folder.
    thread->importRegisterHistoryBeside(com::String((std::string(base.cString()) + "data.mdb").c_str()), nullptr);
    EXPECT_EQ(Lines{"copied"}, rows("select [user] from [VSRSettings]"));
    // A name without a separator gives no folder to look in, so the call must fail.
    EXPECT_NE("",
              testing_support::failureText([&] { thread->importRegisterHistoryBeside(com::String("x"), nullptr); }));
}

// The register tables written out in the history's layout with the register's own writer, then
// imported into a database whose register tables are empty again, read back the same.
TEST_P(ImportRegisterHistoryServer, TheRegisterTablesWrittenOutAndImportedReadBackTheSame)
{
    // A was allocated and told, B still waits, and C was allocated but not told, which covers the
    // states the lists can express.
    const int a = student("A"), b = student("B"), c = student("C");
    number(a, "'2017-02-01 10:00:00'");
    number(b);
    number(c, "'2016-12-20 08:00:00'");
    other("update [VictorianStudentNumber] set [printed] = '2017-02-03 12:30:00' where [student] = " + id(a));
    other(insertSql(schema::table::VSRSettings,
                    {{"_singleton", "0"},
                     {"user", "'reg-user'"},
                     {"pass", "'" + std::string(VSRThread::sealPassword(com::String("Pa55-w0rd")).text()) + "'"},
                     {"dayDue", "21"}}));
    // The started and collected columns get the same time because a history file has one Created
    // time for both. December has no upload time and January no students.
    struct {
        const char* month;
        const char* at;
        const char* uploaded;
        std::vector<int> students;
    } const months[] = {{"2016-11-01", "2016-12-02 09:30:00", "2016-12-03 10:00:00", {a, b}},
                        {"2016-12-01", "2017-01-04 11:15:30", "NULL", {a, b, c}},
                        {"2017-01-01", "2017-02-05 08:00:00", "2017-02-06 08:00:00", {}}};
    for (const auto& each : months) {
        const std::string uploaded =
            std::string(each.uploaded) == "NULL" ? "NULL" : "'" + std::string(each.uploaded) + "'";
        const int made = insert(schema::table::VSRSubmission,
                                {{"month", "'" + std::string(each.month) + "'"},
                                 {"started", "'" + std::string(each.at) + "'"},
                                 {"collected", "'" + std::string(each.at) + "'"},
                                 {"uploaded", uploaded}});
        for (int listed : each.students)
            insert(schema::table::VSRStudent, {{"submission", id(made)}, {"student", id(listed)}});
    }
    // The password isn't part of this comparison; it is checked at the end by opening it.
    const std::string settingsSql = "select [user], [dayDue] from [VSRSettings]";
    const std::string submissionsSql =
        "select [month], [started], [collected], coalesce(cast([uploaded] as char(19)), '-') from [VSRSubmission] "
        "order by [month]";
    const std::string studentsSql = "select s.[month], t.[identifier] from [VSRStudent] v join [VSRSubmission] s on "
                                    "s.[_identity] = v.[submission] join [Student] t on t.[_identity] = v.[student] "
                                    "order by s.[month], t.[identifier]";
    // Taken before the tables are emptied, as these rows are what the import must bring back.
    const Lines settingsRows = rows(settingsSql), submissionRows = rows(submissionsSql),
                studentRows = rows(studentsSql), numberRows = numbers();

    // Written out: the settings with the password opened, a file for each month, and the lists
    // that tell when each number was allocated (A after the second list, C after the first; B
    // still waits) and when A was told.
    const auto iso = [](std::string time) { return time.replace(10, 1, "T"); };
    // The folder is the name up to its last slash. The bodies write no End section, though the
    // import demands one, so the writer has to supply it.
    const auto writeFile = [&](const std::string& name, const std::function<void(VSRWriteSettings&)>& body) {
        std::filesystem::create_directories(std::filesystem::path(base.native()) / name.substr(0, name.rfind('/')));
        VSRWriteSettings writer;
        writer.create(file::Path((std::string(base.cString()) + name).c_str()));
        body(writer);
        writer.commit();
    };
    writeFile("VSR/Settings.txt", [&](VSRWriteSettings& writer) {
        writer.section("Settings");
        writer.write("User", "reg-user");
        // The file holds the password in plain form, and the import seals it again.
        writer.writeString("Pass",
                           VSRThread::openPassword(com::String(single("select [pass] from [VSRSettings]").c_str())));
        writer.writeInteger("Day-Due", 21);
    });
    for (const auto& each : months) {
        const std::string month = each.month;
        // A month such as 2016-11-01 is cut into 2016 and 11 for the folders.
        writeFile("VSR/" + month.substr(0, 4) + "/" + month.substr(5, 2) + "/0001.txt", [&](VSRWriteSettings& writer) {
            writer.section("Header");
            writer.write("Created", iso(each.at).c_str());
            // The field is left out for December, and its absence must come back as a null.
            if (std::string(each.uploaded) != "NULL")
                writer.write("Uploaded", iso(each.uploaded).c_str());
            writer.writeInteger("Number-of-Students", int(each.students.size()));
            for (int listed : each.students) {
                writer.section("Student");
                writer.write("Identifier",
                             single("select [identifier] from [Student] where [_identity] = " + id(listed)).c_str());
            }
        });
    }
    const auto outstanding = [&](const char* name, const char* updated, const std::vector<const char*>& students) {
        writeFile(std::string("VSR/Outstanding/") + name, [&](VSRWriteSettings& writer) {
            writer.section("Header");
            writer.write("Updated", updated);
            for (const char* each : students) {
                writer.section("Student");
                writer.write("Identifier", each);
            }
        });
    };
    // C is missing from the second list and so gets 2016-12-20 08:00, A from the third and gets
    // 2017-02-01 10:00. B is in the last list and stays unallocated. The first list's own time
    // dates nothing.
    outstanding("000001.txt", "2016-12-01T00:00:00", {"A", "B", "C"});
    outstanding("000002.txt", "2016-12-20T08:00:00", {"A", "B"});
    outstanding("000003.txt", "2017-02-01T10:00:00", {"B"});
    writeFile("VSR/Notifications/000001.txt", [&](VSRWriteSettings& writer) {
        writer.section("Header");
        writer.section("Student");
        writer.write("Identifier", "A");
        writer.write("Notified", "2017-02-03T12:30:00");
        // The same time as the third outstanding list, so both sources agree on A's allocation.
        writer.write("Uploaded", "2017-02-01T10:00:00");
    });

    // Students and number rows stay, since the import fills in dates but adds neither. The dates
    // must be cleared, because a stored allocation date would be kept and prove nothing.
    other("delete from [VSRStudent]; delete from [VSRSubmission]; delete from [VSRSettings]; update "
          "[VictorianStudentNumber] set [allocated] = NULL, [printed] = NULL");
    import();
    // An empty list also shows that the day 21 was read from the file, since a missing day would
    // have left a warning.
    EXPECT_EQ(std::vector<Lines>{}, errorLines(errors));
    EXPECT_EQ(settingsRows, rows(settingsSql));
    EXPECT_EQ(submissionRows, rows(submissionsSql));
    EXPECT_EQ(studentRows, rows(studentsSql));
    EXPECT_EQ(numberRows, numbers());
    const std::string pass = single("select [pass] from [VSRSettings]");
    EXPECT_EQ(0u, pass.find("sealed:"));
    EXPECT_EQ("Pa55-w0rd", std::string(VSRThread::openPassword(com::String(pass.c_str())).text()));
}

ODBC_ON_BOTH_SERVERS(ImportRegisterHistoryServer);

}  // namespace importregisterhistory
