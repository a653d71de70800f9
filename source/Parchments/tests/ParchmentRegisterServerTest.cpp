// The register of a plain document kind over MariaDB and PostgreSQL: its rows by its criteria as
// one table of cases, the period filling the dates, its workbook and the mail-merge workbook as
// python3's xlrd reads them, the links that open a row and the rights they ask again, and the
// names the home page asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Events/ParchmentKinds.h"
#include "Parchments/ManageParchmentRegisterPage.h"
#include "Parchments/ParchmentsPages.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "ViewEventTestSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace parchmentregistertest {

using Page = ManageParchmentRegisterPage;

// A null value reads as an empty string, so an absent column leaves only its separating space: an
// unprinted certificate of a student without an identifier lists as "01/03/2025  S0001 ", with two
// spaces where the number would be and one at the end.
std::string shownText(const com::String& text) { return text.isNull() ? std::string() : std::string(text.text()); }

// The view tests' enrolments of Jane Citizen (S0001, course BSB30120); enrolment 2 given to Joe
// Bloggs (S0002, course 2) with a birth date, both addresses and phones. Today is 15 March 2025.
class ParchmentRegisterServer : public vieweventtest::ViewEventServerTest {
protected:
    void SetUp() override
    {
        ViewEventServerTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // inserts below would still run on a half-built fixture.
        if (HasFatalFailure())
            return;
        com::Calendar today;
        today.setYear(2025);
        today.setMonth(3);
        today.setDay(15);
        // Now is 10:00 on 15 March 2025 for the whole test. The expected last month (February),
        // the five days of the mail merge (from 10 March) and the printed date all rest on it, so
        // changing it changes the expected values below.
        com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
        std::string sql;
        // Person 2 has a postal postcode (4000) but no first postal line. The mail merge must
        // therefore take the residential address whole, with postcode 2042, and not mix the two.
        sql += insertSql(schema::table::Person,
                         {{"_identity", "2"},
                          {"surname", "'Bloggs'"},
                          {"givenName", "'Joe'"},
                          {"middleNames", "'Peter'"},
                          {"dob", "'1990-07-14'"},
                          {"postalPostcode", "'4000'"},
                          {"residentialAddress1", "'1 High St'"},
                          {"residentialAddress2", "'Unit 2'"},
                          {"residentialSuburb", "'NEWTOWN'"},
                          {"residentialState", "1"},
                          {"residentialPostcode", "'2042'"},
                          {"homePhone", "'02 9999 0000'"},
                          {"workPhone", "'02 9999 0001'"},
                          {"mobile", "'0400 000 000'"}});
        sql += insertSql(schema::table::Student, {{"_identity", "2"}, {"person", "2"}, {"identifier", "'S0002'"}});
        sql += insertSql(schema::table::Course,
                         {{"_identity", "2"}, {"identifier", "'CHC33015'"}, {"name", "'Certificate III in Care'"}});
        // This comes after the inserts because it points enrolment 2 at the student and the course
        // they create. From here enrolment 1 means Jane in course 1 and enrolment 2 means Joe in
        // course 2.
        sql += "update [Enrolment] set [student] = 2, [course] = 2 where [_identity] = 2;\n";
        // Jane gets a first postal line, so her merge row shows the postal address; state 3 is
        // expected there as QLD, as Joe's state 1 is as NSW.
        sql += "update [Person] set [postalAddress1] = '9 Box Rd', [postalState] = 3, [postalPostcode] = '4001' "
               "where [_identity] = 1;\n";
        other(sql);
        // The factories are reached through static calls and can outlast one test, so the pages
        // are registered only when the name is not there yet.
        if (!PageFactories::has("ManageParchmentRegisterPage"))
            registerParchmentsPages();
    }
    void TearDown() override
    {
        // The page is let go before the base fixture is taken down, since it was shown in that
        // fixture's window.
        page.clear();
        // Replaces the time pinned by SetUp, so that 15 March is not carried into tests that run
        // later.
        com::pinLocalNow(0);
        ViewEventServerTest::TearDown();
    }

    // A certificate event of the enrolment, with its parchment row when a number is given.
    int certificate(const std::string& date, const char* number, int enrolment = 1,
                    const std::string& created = "2025-03-15 09:00:00")
    {
        // An event carries two times: "date", which the register filters and prints, and
        // "_created", which the mail merge filters. The default creation time lies one hour before
        // the pinned now, so only a test about the five days needs to give another.
        const int made = addEvent(CHOICE(EventType, certificate),
                                  {{"date", "'" + date + "'"}, {"_created", "'" + created + "'"}}, enrolment);
        // Without a number no Certificate row is made at all, which is how an event not yet
        // printed looks. The register has to list such an event although there is nothing to join
        // to it.
        if (number != nullptr)
            insert(schema::table::Certificate,
                   {{"event", std::to_string(made)}, {"number", std::string("'") + number + "'"}});
        // This is the event's identity, not the Certificate row's; the grid selects and opens rows
        // by it.
        return made;
    }

    Page& open()
    {
        PageArguments arguments;
        // The page name is shared by the document kinds, and the number alone tells the factory
        // which kind's register to build.
        arguments.number = Parchment::CertificateKind;
        page = dynamic_cast<Page*>(PageFactories::makePage("ManageParchmentRegisterPage", arguments));
        EXPECT_TRUE(page);
        show(page);
        return *page;
    }
    // The rows the register lists for its criteria: "date number student usi".
    std::vector<std::string> listed()
    {
        // Bounds the temporary objects made while the rows are read. The results are copied into
        // std::string first, so they outlive the scope.
        com::AutoreleaseScope scope;
        Page::Register& query = page->query;
        // The order matters: the criteria go into the query before it is selected, and the sort is
        // read from the grid at that moment, so a change a test makes to the form or the sort
        // counts from the next call.
        page->applyCriteria();
        std::vector<std::string> rows;
        query.selectSortedOrFirst(page->grid.currentSort());
        while (query.fetch())
            rows.push_back(shownText(query.date.displayText()) + " " + shownText(query.number.displayText()) + " " +
                           shownText(query.student.identifier.displayText()) + " " +
                           shownText(query.usi.displayText()));
        // The query belongs to the page and is selected again by the next call, so it is closed
        // once its rows are read.
        query.close();
        return rows;
    }
    void setUsi(int state)
    {
        // The criterion has three states: null lists students with or without an identifier, 0
        // only those without, 1 only those with. The value is set on the search itself and does
        // not pass through an entry.
        if (state < 0)
            page->search.usiExists.setNull();
        else
            page->search.usiExists.storage().set(state);
    }

    com::Retained<Page> page;
};

// Every certificate event, newest first (then the number), by dates inclusive, by course, by part
// of the number matched as written, and by whether the student has an identifier; an event not
// yet printed is listed without a number; other kinds' events never.
TEST_P(ParchmentRegisterServer, TheRegisterListsTheKindsEventsByItsCriteria)
{
    // The numbers are chosen to tell a text match from a numeric one: "12" is part of 0012, 1200
    // and 12, but "0012" is part of the first only, which a comparison as numbers would not keep
    // apart.
    certificate("2025-02-01", "0012");
    certificate("2025-02-10", "1200", 2);
    certificate("2025-02-20", "12");
    // In SQL's LIKE a bare "_" stands for one character of any kind and "%" for any run of them,
    // so a pattern passed on unescaped would match every numbered certificate. Only this number
    // holds a real underscore, and none holds a percent sign.
    certificate("2025-02-28", "1_2", 2);
    certificate("2025-03-01", nullptr);
    // Dated between the certificates, so that only its kind can keep it out of the lists.
    addEvent(CHOICE(EventType, statementOfAttainment), {{"date", "'2025-02-15'"}});
    // Only Joe gets an identifier, so his two certificates carry it in the rows and Jane's three
    // events end in an empty field.
    insert(schema::table::UniqueStudentIdentifier, {{"student", "2"}, {"usi", "'ABCDE12345'"}});
    Page& shown = open();

    // An empty text, -1 for usi and 0 for course each mean that the criterion is not set; the rows
    // are in the order expected from the default sort.
    struct Case {
        const char* name;
        const char* from;
        const char* thru;
        const char* number;
        int usi;  // -1 either, 0 no, 1 yes
        int course;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"everything",
         "",
         "",
         "",
         -1,
         0,
         {"01/03/2025  S0001 ", "28/02/2025 1_2 S0002 ABCDE12345", "20/02/2025 12 S0001 ",
          "10/02/2025 1200 S0002 ABCDE12345", "01/02/2025 0012 S0001 "}},
        {"from inclusive",
         "20/02/2025",
         "",
         "",
         -1,
         0,
         {"01/03/2025  S0001 ", "28/02/2025 1_2 S0002 ABCDE12345", "20/02/2025 12 S0001 "}},
        {"thru inclusive", "", "10/02/2025", "", -1, 0, {"10/02/2025 1200 S0002 ABCDE12345", "01/02/2025 0012 S0001 "}},
        {"both", "10/02/2025", "20/02/2025", "", -1, 0, {"20/02/2025 12 S0001 ", "10/02/2025 1200 S0002 ABCDE12345"}},
        {"12 anywhere in the number",
         "",
         "",
         "12",
         -1,
         0,
         {"20/02/2025 12 S0001 ", "10/02/2025 1200 S0002 ABCDE12345", "01/02/2025 0012 S0001 "}},
        {"0012 is not in 12", "", "", "0012", -1, 0, {"01/02/2025 0012 S0001 "}},
        {"an underscore only itself", "", "", "_", -1, 0, {"28/02/2025 1_2 S0002 ABCDE12345"}},
        {"a percent only itself", "", "", "%", -1, 0, {}},
        {"with an identifier",
         "",
         "",
         "",
         1,
         0,
         {"28/02/2025 1_2 S0002 ABCDE12345", "10/02/2025 1200 S0002 ABCDE12345"}},
        {"without", "", "", "", 0, 0, {"01/03/2025  S0001 ", "20/02/2025 12 S0001 ", "01/02/2025 0012 S0001 "}},
        {"the course", "", "", "", -1, 2, {"28/02/2025 1_2 S0002 ABCDE12345", "10/02/2025 1200 S0002 ABCDE12345"}},
    };
    for (const Case& each : cases) {
        // Each pass writes every criterion, the empty ones too, so nothing is left over from the
        // case before. The texts go in as typed and must pass check() before the list is read.
        shown.datesFromEntry.buffer().setString(com::String(each.from));
        shown.datesThruEntry.buffer().setString(com::String(each.thru));
        shown.numberEntry.buffer().setString(com::String(each.number));
        ASSERT_TRUE(shown.check()) << each.name;
        setUsi(each.usi);
        // Clearing is needed as much as loading: the page is the same for all cases, and a course
        // chosen in one would narrow the next.
        if (each.course == 0)
            shown.search.course.setNull();
        else
            shown.search.course.loadReferred(each.course);
        EXPECT_EQ(each.rows, listed()) << each.name;
    }

    // An empty identifier is none.
    other("update [UniqueStudentIdentifier] set [usi] = '' where [student] = 2");
    // Both dates at 10 February leave one candidate, certificate 1200 of Joe, so the two lists
    // below show only how his emptied identifier is judged. The course left by the last case is
    // cleared as well.
    shown.datesFromEntry.buffer().setString(com::String("10/02/2025"));
    shown.datesThruEntry.buffer().setString(com::String("10/02/2025"));
    shown.numberEntry.buffer().setString(com::String(""));
    ASSERT_TRUE(shown.check());
    shown.search.course.setNull();
    setUsi(0);
    EXPECT_EQ((std::vector<std::string>{"10/02/2025 1200 S0002 "}), listed());
    setUsi(1);
    EXPECT_EQ((std::vector<std::string>{}), listed());
}

// A period fills both dates from today; typing a date sets the period back to custom and keeps
// the other date.
TEST_P(ParchmentRegisterServer, LastMonthFillsTheDatesAndATypedDateMakesItCustom)
{
    Page& shown = open();
    EXPECT_TRUE(shown.search.datesType.is(CHOICE(DatesType, custom)));
    shown.search.datesType.setItem(CHOICE(DatesType, lastMonth));
    // The change is reported by hand, as the item was set on the search directly. From the pinned
    // 15 March the page works out the whole month before: 1 to 28 February, 2025 being no leap
    // year.
    shown.entryChanged(&shown.datesTypeEntry, false, true);
    EXPECT_EQ("01/02/2025", shownText(shown.search.datesFrom.displayText()));
    EXPECT_EQ("28/02/2025", shownText(shown.search.datesThru.displayText()));
    shown.datesFromEntry.buffer().setString(com::String("15/02/2025"));
    // The typed date is handled through the same call as the period, but this time only the period
    // changes; the other date must survive, as the check on 28 February shows.
    shown.entryChanged(&shown.datesFromEntry, false, true);
    EXPECT_TRUE(shown.search.datesType.is(CHOICE(DatesType, custom)));
    EXPECT_EQ("28/02/2025", shownText(shown.search.datesThru.displayText()));
    // Either end of the period may stay empty, which is what the open-ended cases of the
    // register's criteria rely on.
    EXPECT_TRUE(shown.allowsNull(&shown.datesFromEntry));
    EXPECT_TRUE(shown.allowsNull(&shown.datesThruEntry));
}

// One script serves the tests that read a workbook back. In its output the cells of a row are
// joined by "|", a text starts with "s:", a date with "date:", and a bold cell has "bold:" in
// front, so the expected lines check type and style as well as content.
const std::string workbookScript = std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
    spreadsheettest::xlrdFirstSheetRuns + spreadsheettest::xlrdFirstSheetWidths;

// The head with the criteria set, the headings and widths, and every row in the grid's sort.
TEST_P(ParchmentRegisterServer, TheWorkbookAsXlrdReadsIt)
{
    // Stands in for the program that would open a file during the whole test. The last check finds
    // nothing recorded: writeWorkbook writes the file and leaves opening it to its caller.
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    // The numbers run against the dates, so the two sorts give opposite orders: by date 0001 (20
    // February) comes before 0002 (10 February), and by number 0002 comes first.
    certificate("2025-02-10", "0002", 2);
    certificate("2025-02-20", "0001");
    certificate("2025-02-21", nullptr);
    Page& shown = open();

    file::Path written;
    // The path is filled in by the call. The slash in the text looked for below ensures that the
    // file's name is exactly this and not just the end of a longer one.
    shown.writeWorkbook(written);
    EXPECT_NE(std::string::npos, std::string(written.cString()).find("/Certificate Register.xls")) << written.cString();
    std::string book = spreadsheettest::python(workbookScript, written.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"sheet:Certificate Register", "bold:s:Certificate Register", "|bold:s:Printed:|date:2025-03-15",
         "bold:s:Date|bold:s:Number|bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Course Code|"
         "bold:s:Course Name",
         "date:2025-02-21||s:S0001|s:Citizen|s:Jane|s:BSB30120|s:Certificate III in Business",
         "date:2025-02-20|s:0001|s:S0001|s:Citizen|s:Jane|s:BSB30120|s:Certificate III in Business",
         "date:2025-02-10|s:0002|s:S0002|s:Bloggs|s:Joe Peter|s:CHC33015|s:Certificate III in Care",
         "widths:10,10,10,20,25,15,40"}))
        << book;
    // A criterion that is not set has no line in the head, not even an empty one.
    EXPECT_EQ(std::string::npos, book.find("USI:")) << book;

    // By number, every row the number holds.
    shown.grid.sortOption().selectByValue(1);
    // Makes sure that option 1 is the number sort before the expected rows below depend on it.
    ASSERT_EQ(&shown.query.byNumber, shown.grid.currentSort());
    shown.numberEntry.buffer().setString(com::String("000"));
    ASSERT_TRUE(shown.check());
    shown.writeWorkbook(written);
    book = spreadsheettest::python(workbookScript, written.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"|bold:s:Number:|s:000",
         "date:2025-02-10|s:0002|s:S0002|s:Bloggs|s:Joe Peter|s:CHC33015|s:Certificate III in Care",
         "date:2025-02-20|s:0001|s:S0001|s:Citizen|s:Jane|s:BSB30120|s:Certificate III in Business"}))
        << book;
    // The unprinted certificate has no number to hold "000", so the number criterion drops it,
    // although the workbook without criteria listed it.
    EXPECT_EQ(std::string::npos, book.find("date:2025-02-21")) << book;

    // The criteria in the head.
    shown.datesFromEntry.buffer().setString(com::String("01/02/2025"));
    shown.datesThruEntry.buffer().setString(com::String("28/02/2025"));
    ASSERT_TRUE(shown.check());
    // No student in this test has an identifier, so this adds the line to the head without
    // dropping a row. It is course 1 that removes Joe's certificate 0002.
    setUsi(0);
    shown.search.course.loadReferred(1);
    shown.writeWorkbook(written);
    book = spreadsheettest::python(workbookScript, written.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"|bold:s:USI:|s:No", "|bold:s:Number:|s:000", "|bold:s:Issued:|bold:s:from 01/02/2025 thru 28/02/2025",
         "|bold:s:Course:|s:BSB30120 Certificate III in Business", "|bold:s:Printed:|date:2025-03-15",
         "date:2025-02-20|s:0001|s:S0001|s:Citizen|s:Jane|s:BSB30120|s:Certificate III in Business",
         "runs:from */01/02/2025/ thru */28/02/2025"}))
        << book;
    // The "s:" is needed in the text looked for: it ties the match to a cell starting with 0002,
    // where the bare digits would also be found in the identifier S0002.
    EXPECT_EQ(std::string::npos, book.find("s:0002")) << book;
    EXPECT_EQ("", opener.opened());
}

// The last five days' entries whatever the form says, newest entered first: five days ago at
// midnight is in, a second before it out; the postal address unless its first line is empty,
// then the residential one whole; no birth date an empty cell with the later columns in place.
// A certificate without its number, which the policy numbers, is left out, as every print of it
// refuses it, and the page says which and why once the workbook is opened.
TEST_P(ParchmentRegisterServer, TheMailMergeAsXlrdReadsIt)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    // Five days before 15 March is 10 March, so this one is entered at the first second that
    // counts and 0003 below one second too early. The events' own dates, all in early March, play
    // no part.
    certificate("2025-03-01", "0001", 1, "2025-03-10 00:00:00");
    certificate("2025-03-02", "0002", 2, "2025-03-15 08:30:05");
    certificate("2025-03-03", "0003", 1, "2025-03-09 23:59:59");
    // Entered well inside the five days, so the missing number is the only reason to leave it out.
    certificate("2025-03-04", nullptr, 2, "2025-03-14 10:00:00");
    Page& shown = open();
    // This number would keep only 0003, the one entered too early, and the date below is no date
    // at all. The merge must neither apply the form nor stop at it.
    shown.numberEntry.buffer().setString(com::String("0003"));
    shown.datesFromEntry.buffer().setString(com::String("99/99/9999"));

    shown.mailMergeClicked();
    pump();
    EXPECT_EQ(shelltest::attentionLines(window()),
              (std::vector<std::string>{"This Certificate has no Certificate #, and the policy numbers them (\"Manage "
                                        "Policy\", \"Certificate\", \"Numbered?\"): type its number with \"Edit "
                                        "Event\" on its page, then print it again",
                                        " - S0002 Bloggs, Joe Peter"}));
    const std::string openedLine = opener.opened(true);
    EXPECT_NE(std::string::npos, openedLine.find("/Certificate Register.xls")) << openedLine;

    file::Path written;
    com::String why;
    std::vector<com::String> leftOut;
    // The click gives no path back, so the merge is written again directly to read the file. The
    // reason and the events left out come back through the last two arguments, which the page
    // turns into its message.
    shown.writeMailMerge(written, why, leftOut);
    EXPECT_EQ(1u, leftOut.size());
    EXPECT_NE(std::string::npos, std::string(written.cString()).find("/Certificate Register.xls")) << written.cString();
    const std::string book = spreadsheettest::python(workbookScript, written.cString());
    // Jane's row shows how empty cells read: nothing between the bars for her birth date and
    // second address line, and no cells after the postcode, as she has no phones here.
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"sheet:Certificate Register", "bold:s:Certificate Register", "|bold:s:Entered:|s:Over last 5 days",
         "|bold:s:Printed:|date:2025-03-15",
         "bold:s:Entered|bold:s:Number|bold:s:Date|bold:s:Course|bold:s:Identifer|bold:s:Surname|bold:s:Given Name|"
         "bold:s:DOB|bold:s:Address 1|bold:s:Address 2|bold:s:State|bold:s:Postcode|bold:s:Home Phone|"
         "bold:s:Mobile|bold:s:Work Phone",
         "s:15/03/2025 08:30:05|s:0002|date:2025-03-02|s:CHC33015|s:S0002|s:Bloggs|s:Joe Peter|date:1990-07-14|"
         "s:1 High St|s:Unit 2|s:NSW|s:2042|s:02 9999 0000|s:0400 000 000|s:02 9999 0001",
         "s:10/03/2025 00:00:00|s:0001|date:2025-03-01|s:BSB30120|s:S0001|s:Citizen|s:Jane||s:9 Box Rd||s:QLD|"
         "s:4001",
         "widths:20,10,10,10,10,20,15,10,20,20,10,10,15,15,15"}))
        << book;
    EXPECT_EQ(std::string::npos, book.find("0003")) << book;
    // An event without a number can only be looked for by its date.
    EXPECT_EQ(std::string::npos, book.find("date:2025-03-04")) << book;
}

// A register longer than an Excel sheet is refused, the mail merge as the export, with what holds
// it, not cut short; no file is left.
TEST_P(ParchmentRegisterServer, ARegisterLongerThanASheetIsRefused)
{
    // The title, the printed line, an empty row and the headings leave 65,532 rows; the series is
    // each server's own.
    const std::string series = isMariaDB() ? " from seq_1_to_65533;" : " from generate_series(1, 65533) as seq;";
    // Turns an insert of values into an insert from a select: "values (seq, 'x');" becomes "select
    // seq, 'x'" followed by the series. The last ");" is sought from the end, so the closing
    // bracket of a concat inside the values stays. Both servers name the series' column seq.
    auto fromSequence = [&](std::string sql) {
        sql.replace(sql.find(" values ("), 9, " select ");
        sql.replace(sql.rfind(");"), 2, series);
        return sql;
    };
    // The series supplies the identities, so certificate n belongs to event n without reading any
    // back. With 65,533 rows there is one more than fits, and the creation time on 14 March puts
    // them all within the mail merge's five days too.
    other(fromSequence(insertSql(schema::table::Event,
                                 {{"_identity", "seq"},
                                  {"type", item(CHOICE(EventType, certificate))},
                                  {"enrolment", "1"},
                                  {"date", "'2025-02-10'"},
                                  {"_created", "'2025-03-14 09:00:00'"}})) +
          fromSequence(insertSql(schema::table::Certificate,
                                 {{"_identity", "seq"}, {"event", "seq"}, {"number", "concat('N', seq)"}})));
    Page& shown = open();
    for (bool merge : {false, true}) {
        // A new path for each pass, so the check after the catch concerns the file of this pass
        // alone.
        file::Path written;
        try {
            com::String why;
            std::vector<com::String> leftOut;
            if (merge)
                shown.writeMailMerge(written, why, leftOut);
            else
                shown.writeWorkbook(written);
            // Reached only if the workbook was written after all; FAIL records that and leaves the
            // test.
            FAIL() << "written";
        } catch (const e::Failure& failure) {
            const std::string lines = failure.traceText().text();
            EXPECT_NE(std::string::npos, lines.find("The register has more rows than an Excel sheet holds")) << lines;
        }
        EXPECT_FALSE(written.fileExists());
    }
}

// A row opens its event, and "View Enrolment" the row's enrolment; each asks its right again
// when run, as a greyed link can still be reached.
TEST_P(ParchmentRegisterServer, TheLinksOpenTheRowAndAskTheirRightsAgain)
{
    const int issued = certificate("2025-02-12", "0001", 2);
    // The factories below keep a reference to this list, so it must live as long as they are
    // registered; they are removed at the end of the test. The name is captured by value, as the
    // loop variable changes.
    std::vector<std::string> asked;
    for (const char* name : {"ViewEventPage", "ViewEnrolmentPage"})
        PageFactories::addPage(name, [&asked, name](const PageArguments& given) {
            asked.push_back(std::string(name) + " " + std::to_string(given.number));
            return PageFactories::placeholder(name);
        });
    Page& shown = open();
    // The row is selected and the grid focused before the menu is built, because viewEnrolment()
    // takes no argument and finds the enrolment through the current row.
    shown.grid.select(issued, 1);
    shown.grid.focusGrid();
    pump();
    com::Retained<qv::Menu> menu = shown.makeGridMenu(shown.grid.grid(), true);
    EXPECT_EQ("View Enrolment", fieldState(menu, "View Enrolment"));
    EXPECT_EQ("View Certificate", fieldState(menu, "View Certificate"));
    shown.grid.viewEnrolment();
    pump();
    // The placeholder page is in front after the link has run; the register is brought back before
    // its next link is used.
    shown.becomeFore();
    pump();
    shown.grid.openRecord(var::Identity::create(issued));
    pump();
    shown.becomeFore();
    pump();
    // Each page gets the identity of its own record: the enrolment's is 2, the event's is the one
    // the insert returned.
    EXPECT_EQ((std::vector<std::string>{"ViewEnrolmentPage 2", "ViewEventPage " + std::to_string(issued)}), asked);

    PermissionTables::Rows rows;
    rows.entry.push_back(
        {CHOICE(Entry, enrolment), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    rows.event.push_back(
        {CHOICE(EventType, certificate), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    // The rights change while the page stays open, so what was allowed when it was opened no
    // longer counts. Only the enrolment entry and the certificate event type are denied.
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    {
        // The menu is built anew under the changed rights. Its link is still found, and it is the
        // click that refuses.
        com::Retained<qv::Menu> denied = shown.makeGridMenu(shown.grid.grid(), true);
        qv::Link* view = shelltest::findLink(denied, "View Enrolment", true);
        ASSERT_NE(nullptr, view);
        EXPECT_THROW(view->click(), e::AccessDenied);
    }
    // This goes straight to the grid, as opening a row does without the menu, and must meet the
    // same refusal.
    EXPECT_THROW(shown.grid.openRecord(var::Identity::create(issued)), e::AccessDenied);
    // Still the two from before: the right is asked before the page is made, so a refused link
    // never reaches the factory.
    EXPECT_EQ(2u, asked.size());
    for (const char* name : {"ViewEventPage", "ViewEnrolmentPage"})
        PageFactories::remove(name);
}

// The home page's name takes the kind's number: none for a number that is no kind.
TEST_P(ParchmentRegisterServer, TheRegisterTakesTheKindsNumber)
{
    PageArguments arguments;
    arguments.number = 99;
    EXPECT_EQ(nullptr, dynamic_cast<Page*>(PageFactories::makePage("ManageParchmentRegisterPage", arguments)));
    arguments.number = Parchment::StatementOfAttainmentKind;
    auto* statement = dynamic_cast<Page*>(PageFactories::makePage("ManageParchmentRegisterPage", arguments));
    ASSERT_NE(nullptr, statement);
    // The kinds are compared by address, as each kind is a single shared instance.
    EXPECT_EQ(&StatementOfAttainment::instance(), &statement->kind());
}

// The letters' register: the type of each letter (none for a letter not printed), by type; the
// workbook's type column headed by the kind without a type chosen, left out with one, whose name
// the head gives instead.
TEST_P(ParchmentRegisterServer, TheTypedRegisterListsAndExportsTheTypes)
{
    for (const char* type : {"1", "2"})
        insert(schema::table::LetterType, {{"_identity", type}, {"name", std::string("'Type ") + type + "'"}});
    // A letter without a type gets no Letter row, just as a certificate without a number gets no
    // Certificate row.
    const auto letter = [&](const std::string& date, const char* type, int enrolment) {
        const int made = addEvent(CHOICE(EventType, letter), {{"date", "'" + date + "'"}}, enrolment);
        if (type != nullptr)
            insert(schema::table::Letter, {{"event", std::to_string(made)}, {"type", type}});
    };
    letter("2025-02-01", "1", 1);
    letter("2025-02-10", "2", 2);
    letter("2025-02-20", nullptr, 1);
    // Dated between the letters, so a register that mixed the kinds would show it in the middle of
    // the rows.
    certificate("2025-02-15", "0001");

    PageArguments arguments;
    arguments.number = Parchment::LetterKind;
    // The page name is the one used for certificates; for a kind with types the factory answers
    // with the other page class, which adds the type's picker and column.
    com::Retained<ManageParchmentRegisterPageWithType> typed = dynamic_cast<ManageParchmentRegisterPageWithType*>(
        PageFactories::makePage("ManageParchmentRegisterPage", arguments));
    ASSERT_TRUE(typed);
    show(typed);
    // Takes the same steps as listed(), for a page of the other class and with the type in place
    // of the number.
    auto rows = [&]() {
        com::AutoreleaseScope scope;
        typed->applyCriteria();
        std::vector<std::string> found;
        typed->query.selectSortedOrFirst(typed->grid.currentSort());
        while (typed->query.fetch())
            found.push_back(shownText(typed->query.date.displayText()) + " " +
                            shownText(typed->query.typeName.displayText()) + " " +
                            shownText(typed->query.student.identifier.displayText()));
        typed->query.close();
        return found;
    };
    EXPECT_EQ((std::vector<std::string>{"20/02/2025  S0001", "10/02/2025 Type 2 S0002", "01/02/2025 Type 1 S0001"}),
              rows());

    file::Path written;
    typed->writeWorkbook(written);
    EXPECT_NE(std::string::npos, std::string(written.cString()).find("/Letter Register.xls")) << written.cString();
    std::string book = spreadsheettest::python(workbookScript, written.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"sheet:Letter Register", "|bold:s:Printed:|date:2025-03-15",
         "bold:s:Date|bold:s:Letter|bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Course Code|"
         "bold:s:Course Name",
         "date:2025-02-20||s:S0001|s:Citizen|s:Jane|s:BSB30120|s:Certificate III in Business",
         "date:2025-02-10|s:Type 2|s:S0002|s:Bloggs|s:Joe Peter|s:CHC33015|s:Certificate III in Care",
         "widths:10,20,10,20,25,15,40"}))
        << book;

    // Choosing a type also drops the letter without one. The workbook then has six columns instead
    // of seven, the one 20 wide after the date being gone.
    typed->searchType.loadReferred(2);
    EXPECT_EQ((std::vector<std::string>{"10/02/2025 Type 2 S0002"}), rows());
    typed->writeWorkbook(written);
    book = spreadsheettest::python(workbookScript, written.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"|bold:s:Letter:|s:Type 2", "|bold:s:Printed:|date:2025-03-15",
         "bold:s:Date|bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Course Code|bold:s:Course Name",
         "date:2025-02-10|s:S0002|s:Bloggs|s:Joe Peter|s:CHC33015|s:Certificate III in Care",
         "widths:10,10,20,25,15,40"}))
        << book;
    typed.clear();
}

// Runs every test above once for each server; the one with the long register asks isMariaDB()
// because the two make a series of numbers differently.
ODBC_ON_BOTH_SERVERS(ParchmentRegisterServer);

}  // namespace parchmentregistertest
