// The due, reference, status, contact, recommencement, supersession and stall searches headless
// over MariaDB and PostgreSQL, today pinned: the due-by date as a table; each page's rule over a
// small fixture around its date or link, the expected enrolments written by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/DueType.h"
#include "Application/OutsideServices.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "FailureText.h"
#include "Searches/SearchEnrolmentsAttributePages.h"
#include "Searches/SearchEnrolmentsByReferencePages.h"
#include "Searches/SearchEnrolmentsDuePages.h"
#include "Searches/SearchEnrolmentsFollowUpPages.h"
#include "Searches/SearchEnrolmentsWithUSIPage.h"
#include "Searches/SearchesPages.h"
#include "SpreadsheetTestSupport.h"
#include "StudentViewSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/ListGrid.h"
#include "records/TableWriter.h"
#include "schema/Localize.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

using namespace peopletest;

namespace searchpagestest {

using Item = framework::ModelOfChoiceItem;
using Columns = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;

// The month counts from 1, as a reader writes it: dayOf(2024, 3, 15) shows as 15/03/2024 further
// down.
com::Calendar dayOf(int year, int month, int day)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(day);
    return calendar;
}

// What a page's export hooks write: the criteria as "label=text", the headings with their widths,
// and the cells of the rows as text ("#n" a count, "days:n" days away, "" an empty cell).
class RecordingWriter : public fabrication::TableWriter {
public:
    // Answering Workbook goes with what headings() records, the workbook width of each column.
    Output output() const override { return Workbook; }
    void begin(const com::String&) override {}
    // The label keeps the colon the page gives it, so an entry reads "Due by:=15/02/2024". Entries
    // add up for the life of the writer, which is why each helper below starts with a new one.
    void criterion(const com::String& label, const com::String& text) override
    {
        criteria.push_back(std::string(label.cString()) + "=" + text.cString());
    }
    // Records that a period was written, not its two dates, so a check on such a row can tell its
    // label and its kind but not which days it covers.
    void period(const com::String& label, const com::Clock&, const com::Clock&) override
    {
        criteria.push_back(std::string(label.cString()) + "=period");
    }
    // Must be called before headings(), which looks up the width of each caption here by position.
    void columns(std::span<const Column> formats) override { columnFormats.assign(formats.begin(), formats.end()); }
    void headings(std::span<const Heading> written) override
    {
        // Pairs caption and format by index, so there must be at least as many formats as
        // headings. A caption "Due" over a column 10 wide becomes "Due/10".
        for (std::size_t at = 0; at < written.size(); ++at)
            headingsWritten.push_back(std::string(written[at].caption.cString()) + "/" +
                                      std::to_string(columnFormats[at].workbookWidth));
    }
    // Starting a row drops the cells of the one before, so a caller that needs them has to copy
    // them before it asks for the next.
    void row(std::int32_t) override { cells.clear(); }
    void totalRow(const com::String&) override {}
    // A null text becomes "", the same as a skipped cell, so an expectation need not know which of
    // the two the page wrote.
    void text(const com::String& text) override { cells.push_back(text.isNull() ? "" : text.cString()); }
    void count(std::int32_t count) override { cells.push_back("#" + std::to_string(count)); }
    void date(const com::Clock& date) override { cells.push_back(date.dateText()); }
    void money(std::int32_t) override {}
    void percent(std::int32_t) override {}
    void days(std::int32_t days) override { cells.push_back("days:" + std::to_string(days)); }
    // Adds one empty cell for each column passed over. The cells after it keep their positions,
    // which the checks that count cells from the end of a row rely on.
    void skip(int columns) override { cells.insert(cells.end(), columns, ""); }
    void end() override {}

    std::vector<std::string> criteria, cells, headingsWritten;
    std::vector<Column> columnFormats;
};

// The headings of an export as "caption/width": all of them, or the date columns alone, the page's
// or the base's.
enum class Headings { All, Dates, BaseDates };
// Takes the columns as the page has them at the call, so asking again after a tick or a policy
// change shows the change. The widths come from the same Column list that the export itself uses.
std::vector<std::string> headingsOf(SearchEnrolmentsBasePage& page, Headings which = Headings::All)
{
    using Column = SearchEnrolmentsBasePage::Column;
    // The base's date columns are copied into a vector so that the three choices have one type and
    // can go through the same writer.
    const std::vector<Column> columns = which == Headings::All ? page.workbookColumns()
        : which == Headings::Dates                             ? page.dateColumns()
                                   : std::vector<Column>(SearchEnrolmentsBasePage::baseDateColumns().begin(),
                                                         SearchEnrolmentsBasePage::baseDateColumns().end());
    RecordingWriter writer;
    fabrication::writeHeadings<SearchEnrolmentsBasePage::Rows>(writer, columns, page.workbookOptions(false));
    return writer.headingsWritten;
}

// The last n of them.
std::vector<std::string> last(const std::vector<std::string>& all, std::size_t n)
{
    // Clamped, because stepping back past the beginning is undefined. Asked for 2 of a list of 1
    // it returns that one, and the comparison in the test then fails with both lists printed
    // rather than crashing.
    return std::vector<std::string>(all.end() - std::min(n, all.size()), all.end());
}

// Each test starts from the same small set of rows (a course with a folder, a reporting body, a
// delivery location) and adds enrolments named by surname. The insert helpers remember which name
// belongs to which identity; listed() and exported() run a page's own query and translate the
// identities back, so an expectation is a list of surnames. The clock, the policy and the
// application are shared by all tests in the process, so whatever a test changes there has to be
// put back.
class SearchPagesServer : public StudentServerTest {
protected:
    void SetUp() override
    {
        StudentServerTest::SetUp();
        // A fatal assertion in the base's SetUp only returns from that function. Without this
        // check the inserts below would run on a fixture that never got its database.
        if (HasFatalFailure())
            return;
        // The policy is one global object and some tests change it with setPolicy(), so it is
        // loaded anew before a test as well as after it.
        Policy::global().load(nullptr);
        registerSearchesPages();
        // The dates in the tests are worked out from this Friday, 15 March 2024. A test that needs
        // another day pins it again, and does so before it makes its page, unless the move itself
        // is what it checks.
        pinToday(2024, 3, 15);
        // Qualified because the member int named course hides the base's function of that name.
        // The course comes first since the folder row below refers to it.
        course = StudentServerTest::course("BSB40120", "Certificate IV in Business");
        reportTo = insert(schema::table::ReportTo, {{"state", "2"}});
        folder = insert(schema::table::CourseFolder, {{"course", id(course)}, {"name", "'Core'"}, {"sequence", "1"}});
        unit = module();
        location = insert(schema::table::DeliveryLocation, {{"identifier", "'MEL'"}, {"name", "'Melbourne'"}});
    }
    void TearDown() override
    {
        // The page goes first, while the clock, the policy and what the base set up are still in
        // place. The pin and the policy are undone next because they outlive this object.
        shown.clear();
        com::pinLocalNow(0);
        Policy::global().load(nullptr);
        StudentServerTest::TearDown();
    }
    // Pins ten in the morning rather than midnight, so that now and today are different values. A
    // page that counted days from the raw time instead of from the day would be ten hours out.
    static void pinToday(int year, int month, int day)
    {
        com::pinLocalNow(com::Clock(dayOf(year, month, day)).value() + 10 * com::Clock::Hour);
    }
    // The insert helpers take every value as SQL text, so identities are turned into digits and
    // strings carry their own quotes.
    static std::string id(int identity) { return std::to_string(identity); }
    // A null pointer gives the bare word NULL, not a quoted string, so a seed can leave a date out
    // without a second form of the insert.
    static std::string date(const char* iso) { return iso == nullptr ? "NULL" : quoted(iso); }

    // An enrolment of a student of its own, named by the student's surname.
    int enrolment(const std::string& name, const Item* status, Columns columns = {})
    {
        // The counter gives each student a number of its own (S1, S2 and so on). The given name is
        // the same for all, which is why a grid row starts with, for example, "Complete14, Pat".
        const int student = storedStudent(name.c_str(), "Pat", ("S" + std::to_string(++students)).c_str());
        columns.emplace_back("student", id(student));
        return enrolmentOf(student, name, status, std::move(columns));
    }
    // Another enrolment of a student made before.
    int enrolmentOf(int student, const std::string& name, const Item* status, Columns columns = {})
    {
        // Tells whether the caller gave the column already. The defaults below are added only when
        // it did not, since both servers refuse an INSERT that names a column twice. That is how a
        // test replaces the fixture's course or reporting body with its own.
        auto has = [&](const char* column) {
            return std::any_of(columns.begin(), columns.end(), [&](const auto& each) { return each.first == column; });
        };
        if (!has("student"))
            columns.emplace_back("student", id(student));
        if (!has("course"))
            columns.emplace_back("course", id(course));
        if (!has("reportTo"))
            columns.emplace_back("reportTo", id(reportTo));
        if (!has("defaultDeliveryLocation"))
            columns.emplace_back("defaultDeliveryLocation", id(location));
        if (!has("employerIsPlacement"))
            columns.emplace_back("employerIsPlacement", "0");
        // The default date is chosen against by several expectations: it shows as 01/06/2023 in
        // the grids, lies before the due-by and cut-off dates' start of 2024, and is less than a
        // year before the pinned day. Moving it would change which enrolments some searches list.
        if (!has("enrolmentDate"))
            columns.emplace_back("enrolmentDate", "'2023-06-01'");
        // Always appended, so a caller must pass the status as the argument and never among the
        // columns. The cast is there because item() takes a pointer that is not const.
        columns.emplace_back("status", item(const_cast<Item*>(status)));
        const int made = insert(schema::table::Enrolment, columns);
        // The two maps are what listed(), exported() and bornOn() use to get from an identity to a
        // surname and a student. An enrolment inserted without this method would be listed with an
        // empty name.
        names[made] = name;
        studentOf[made] = student;
        return made;
    }
    int module()
    {
        // Counts up from BSB101, so no two modules of a test share an identifier. The fixture's
        // own unit takes the first.
        const std::string code = "'BSB" + std::to_string(100 + ++modules) + "'";
        return insert(schema::table::Module, {{"identifier", code}, {"name", "'Unit'"}, {"nominalHours", "20"}});
    }
    // A module enrolment of a module of its own.
    int moduleEnrolment(int ofEnrolment, const Item* status, Columns columns = {})
    {
        columns.emplace_back("enrolment", id(ofEnrolment));
        columns.emplace_back("folder", id(folder));
        // Makes a new module for each call, so an enrolment can be given several module enrolments
        // without two of them being for the same module.
        columns.emplace_back("module", id(module()));
        columns.emplace_back("status", item(const_cast<Item*>(status)));
        // A running number is enough here: it only has to differ from row to row within the test.
        columns.emplace_back("uuid", "'" + std::to_string(++uuids) + "'");
        columns.emplace_back("concessionType", "'Z'");
        return insert(schema::table::ModuleEnrolment, columns);
    }
    int event(int ofEnrolment, const Item* type, const char* on)
    {
        // The day is an ISO text, "2024-03-05". One enrolment may have several events, and the
        // searches that look at the most recent one depend on that.
        return insert(schema::table::Event,
                      {{"enrolment", id(ofEnrolment)}, {"type", item(const_cast<Item*>(type))}, {"date", date(on)}});
    }
    // A funding of the enrolment, its default, of the type.
    int defaultFunding(int ofEnrolment, int type, Columns columns = {})
    {
        columns.emplace_back("enrolment", id(ofEnrolment));
        columns.emplace_back("type", id(type));
        const int funding = insert(schema::table::Funding, columns);
        // The two rows refer to each other: the funding needs the enrolment's identity to be
        // inserted, and the enrolment can point at its default funding only once that exists.
        // Hence an insert followed by an update. A funding inserted without the second step
        // belongs to the enrolment but is not its default.
        other("update [Enrolment] set [defaultFunding] = " + id(funding) + " where [_identity] = " + id(ofEnrolment));
        return funding;
    }

    static void setDay(fabrication::DateValue& value, int year, int month, int day)
    {
        // Writes the three parts into the value's storage, without going through the entry on the
        // form. A page that shows the value needs a refresh before its form follows.
        value.storage().setYear(year);
        value.storage().setMonth(month);
        value.storage().setDay(day);
    }
    // The enrolment's student born on the day (ISO).
    void bornOn(int ofEnrolment, const char* iso)
    {
        // The date of birth is kept on the person, so the way there is from enrolment to student
        // to person.
        other("update [Person] set [dob] = " + date(iso) +
              " where [_identity] = " + id(personOf(studentOf[ofEnrolment])));
    }

    // Keeps hold of the page in shown before showing it, and gives it back as its own type so that
    // a test can reach the entries only that page has.
    template <class Page>
    Page& showing(Page* made)
    {
        shown = made;
        show(made);
        return *made;
    }
    // The students' surnames of the enrolments the page's query lists now, in its first sort.
    Names listed(SearchEnrolmentsBasePage& searching, bool sorted = true)
    {
        com::AutoreleaseScope scope;
        SearchEnrolmentsBasePage::Rows& query = searching.rows();
        // The conditions are rebuilt from the page's current search record at each call. Without
        // the clear they would be added to those of the call before, and a test that changes a
        // criterion and lists again would see both at once.
        query.Where::clear();
        searching.restrictQuery();
        Names found;
        query.selectSortedOrFirst(nullptr);
        // A row is added for each one fetched, so an enrolment that a query returns twice appears
        // twice. Looking up an identity that is not in the map gives "", which then shows up in
        // the comparison.
        while (query.fetch())
            found.push_back(names[query.identity()]);
        query.close();
        // Most expectations are about which enrolments are found, so the names are put in
        // alphabetical order. Pass false to check the order in which the query returned them.
        if (sorted)
            std::sort(found.begin(), found.end());
        return found;
    }
    // The page's export of each listed enrolment by the student's surname: its row's cells, or
    // those of its date columns alone.
    std::map<std::string, std::vector<std::string>> exported(SearchEnrolmentsBasePage& searching,
                                                             bool datesOnly = false)
    {
        com::AutoreleaseScope scope;
        SearchEnrolmentsBasePage::Rows& query = searching.rows();
        // As in listed(), the old conditions go first, so the rows follow the criteria as they
        // stand now.
        query.Where::clear();
        searching.restrictQuery();
        std::map<std::string, std::vector<std::string>> rows;
        RecordingWriter writer;
        // Columns and options are read once, before the first fetch. A tick or a policy has to be
        // set before this call to have an effect on the cells.
        const std::vector<SearchEnrolmentsBasePage::Column> columns =
            datesOnly ? searching.dateColumns() : searching.workbookColumns();
        const unsigned options = searching.workbookOptions(false);
        query.selectSortedOrFirst(nullptr);
        while (query.fetch()) {
            writer.row(query.identity());
            fabrication::writeCells<SearchEnrolmentsBasePage::Rows>(writer, query, columns, options);
            // Copied before the next row() clears the writer. The map holds one row a surname, so
            // of two rows with the same name only the last fetched is kept; a test of such a page
            // narrows the search to one row first.
            rows[names[query.identity()]] = writer.cells;
        }
        query.close();
        return rows;
    }
    // The page's workbook as python3's xlrd reads its sheet: a line a row, its cells "|"-joined
    // ("date:" before a date, "bold:" before a bold cell).
    static std::vector<std::string> workbookLines(SearchEnrolmentsBasePage& searching)
    {
        // The export goes to a real file, whose path ends up in written, and python reads it back.
        // This covers what RecordingWriter cannot show, the cell types and the bold in the
        // finished sheet, and it needs python3 with xlrd on the machine.
        file::Path written;
        searching.exportToExcel(written, false);
        std::istringstream read(spreadsheettest::python(
            std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, written.native()));
        std::vector<std::string> lines;
        for (std::string line; std::getline(read, line);)
            lines.push_back(line);
        return lines;
    }
    // The first line of the workbook that holds the text, or "" when none does.
    static std::string lineWith(const std::vector<std::string>& lines, const std::string& text)
    {
        // The topmost line wins. Since the criteria stand above the headings, a search for
        // "|bold:s:" gives the first criterion, and "bold:s:Identifier" the heading line.
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return line;
        // With nothing found the empty string lets the following find() or comparison fail as an
        // ordinary expectation.
        return "";
    }
    static std::vector<std::string> criteriaOf(SearchEnrolmentsBasePage& searching)
    {
        // A new writer for each call, so the rows are those of the search as it is now and front()
        // is the first criterion of this export alone.
        RecordingWriter writer;
        searching.writeExcelCriteria(writer);
        return writer.criteria;
    }
    std::string form()
    {
        // Events that are still waiting are handled first, so the text is that of the form after
        // the last change.
        pump();
        std::string text = joined(document());
        // With the line ends turned into bars, a grid row can be matched as one string. A bar at
        // the end of the expected text fixes the end of a cell, and two bars in a row mean an
        // empty one.
        std::replace(text.begin(), text.end(), '\n', '|');
        return text;
    }

    // The page shown last. It is replaced by the next one and cleared in TearDown().
    com::Retained<SearchEnrolmentsBasePage> shown;
    // The identities of the fixture's rows, then the counters from which student numbers, uuids
    // and module identifiers are made. They start at 0 for each test, as gtest makes a new fixture
    // object each time.
    int course = 0, reportTo = 0, folder = 0, unit = 0, location = 0, students = 0, uuids = 0, modules = 0;
    std::map<int, std::string> names;
    std::map<int, int> studentOf;
};

TEST_P(SearchPagesServer, TheDueByDateMovesTodayByTheUnit)
{
    // The edges of calendar arithmetic. A month back from 31 March has no 31 February to land on,
    // so it is the month's last day: the 28th in 2023, the 29th in 2024. A year back from 29
    // February 2028 is 28 February 2027. Forward, two weeks from the 15th is the 29th and three
    // days is the 18th.
    const struct {
        com::Calendar today;
        bool within;
        int count;
        const Item* unit;
        const char* due;
    } cases[] = {
        {dayOf(2023, 3, 31), false, 1, schema::item::DueType_months, "28/02/2023"},
        {dayOf(2024, 3, 31), false, 1, schema::item::DueType_months, "29/02/2024"},
        {dayOf(2024, 3, 15), true, 2, schema::item::DueType_weeks, "29/03/2024"},
        {dayOf(2028, 2, 29), false, 1, schema::item::DueType_years, "28/02/2027"},
        {dayOf(2024, 3, 15), true, 3, schema::item::DueType_days, "18/03/2024"},
    };
    for (const auto& each : cases)
        EXPECT_STREQ(dueDateFrom(each.today, each.within, each.count, each.unit).dateText(), each.due) << each.due;
    // None of any unit either way is today.
    for (const bool within : {true, false})
        for (const Item* kind : {schema::item::DueType_days, schema::item::DueType_weeks, schema::item::DueType_months,
                                 schema::item::DueType_years})
            EXPECT_STREQ("15/03/2024", dueDateFrom(dayOf(2024, 3, 15), within, 0, kind).dateText())
                << kind->title().cString();
    // The page's own: "Overdue by 1 years" is a year back, not today; the form follows a change.
    SearchEnrolmentsDueToCompletePage& search = showing(SearchEnrolmentsDueToCompletePage::create());
    // A new page starts as overdue by one month, so from 15 March it gives 15 February.
    EXPECT_STREQ("15/02/2024", search.dueByDate().dateText());
    EXPECT_NE(std::string::npos, form().find(" Due before 15th of February 2024")) << form();
    search.searchRecord.dueType.setItem(CHOICE(DueType, years));
    search.searchRecord.dueCount.storage().set(1);
    // The form's sentence is built when the page is refreshed; the values were put straight into
    // the search record, so nothing else would redraw it.
    search.refresh();
    EXPECT_STREQ("15/03/2023", search.dueByDate().dateText());
    EXPECT_NE(std::string::npos, form().find(" Due before 15th of March 2023")) << form();
}

// Overdue by a month on 15 March: the due-by date is 15 February, and a date on it is not listed.
TEST_P(SearchPagesServer, TheDueSearchesListWhatFallsDueEarlierThanTheDueByDate)
{
    const Item* enrolled = CHOICE(EnrolmentStatus, enrolled);
    const Item* training = CHOICE(EnrolmentStatus, training);
    const Item* moduleTraining = CHOICE(ModuleEnrolmentStatus, training);
    // Due to commence: by the proposed commencement, else the enrolment date.
    enrolment("Before", enrolled, {{"proposedCommencementDate", "'2024-02-14'"}});
    // The 14th is earlier than the due-by date and is listed; the 15th is the date itself and is
    // not.
    enrolment("On", enrolled, {{"proposedCommencementDate", "'2024-02-15'"}});
    // Its enrolment date is well before 15 February, yet it must not be listed: the proposed
    // commencement of the 16th decides, and the enrolment date counts only where none is proposed,
    // as for "Enrolled" below.
    enrolment("After", enrolled, {{"proposedCommencementDate", "'2024-02-16'"}, {"enrolmentDate", "'2024-01-01'"}});
    enrolment("Enrolled", enrolled, {{"enrolmentDate", "'2024-02-14'"}});
    // The right date with the wrong status. Whoever is in training has commenced, so this search
    // leaves it out, but the next search picks it up.
    enrolment("Training", training, {{"proposedCommencementDate", "'2024-02-14'"}});
    EXPECT_EQ((Names{"Before", "Enrolled"}), listed(showing(SearchEnrolmentsDueToCommencePage::create())));

    // Due to complete: in training, by the proposed completion, else the latest open module end,
    // else always.
    enrolment("Complete14", training, {{"proposedCompletionDate", "'2024-02-14'"}});
    enrolment("Complete15", training, {{"proposedCompletionDate", "'2024-02-15'"}});
    moduleEnrolment(enrolment("Module14", training), moduleTraining, {{"proposedEndDate", "'2024-02-14'"}});
    // Ends a day after the due-by date, so it stays out, while "Module14" shows that a module's
    // end stands in for a missing proposed completion.
    moduleEnrolment(enrolment("Module16", training), moduleTraining, {{"proposedEndDate", "'2024-02-16'"}});
    // Its one module is assessed and so no longer open. With no proposed completion either there
    // is no date to compare, and such an enrolment is listed whatever the due-by date.
    const int bare = enrolment("Bare", training);
    moduleEnrolment(bare, CHOICE(ModuleEnrolmentStatus, assessed), {{"proposedEndDate", "'2024-03-01'"}});
    SearchEnrolmentsDueToCompletePage& complete = showing(SearchEnrolmentsDueToCompletePage::create());
    // "Training" was made for the commencement search above. It has neither a proposed completion
    // nor a module, so it is listed here for the same reason as "Bare".
    EXPECT_EQ((Names{"Bare", "Complete14", "Module14", "Training"}), listed(complete));
    // The due column: the proposed completion, else the latest open module end, else empty.
    complete.refresh();
    const std::string grid = form();
    EXPECT_NE(std::string::npos, grid.find("Complete14, Pat|Training[...]|01/06/2023|14/02/2024|14/02/2024|")) << grid;
    EXPECT_NE(std::string::npos, grid.find("Module14, Pat|Training[...]|01/06/2023|14/02/2024|14/02/2024|")) << grid;
    // The column before the due one shows 1 March, the end of the assessed module, while the due
    // column is empty because it looks at open modules alone. The two columns must not be taken
    // from the same value.
    EXPECT_NE(std::string::npos, grid.find("Bare, Pat|Training[...]|01/06/2023|01/03/2024||")) << grid;

    // Due for assessment: a module in training ending before, or with no end proposed.
    const int assess = enrolment("Assess", training);
    // Two modules, both due, give one row. Their ends differ so that the checks below can tell the
    // earliest from the latest.
    moduleEnrolment(assess, moduleTraining, {{"proposedEndDate", "'2024-02-10'"}});
    moduleEnrolment(assess, moduleTraining, {{"proposedEndDate", "'2024-01-20'"}});
    moduleEnrolment(enrolment("AssessOn", training), moduleTraining, {{"proposedEndDate", "'2024-02-15'"}});
    moduleEnrolment(enrolment("NoEnd", training), moduleTraining);
    // The end is long past, but the module is already assessed, so there is nothing left to
    // assess.
    moduleEnrolment(enrolment("Assessed", training), CHOICE(ModuleEnrolmentStatus, assessed),
                    {{"proposedEndDate", "'2024-01-01'"}});
    moduleEnrolment(enrolment("Early", training), moduleTraining, {{"proposedEndDate", "'2024-02-01'"}});
    SearchEnrolmentsDueForAssessmentPage& assessment = showing(SearchEnrolmentsDueForAssessmentPage::create());
    // "Module14" comes from the completion part above: its module is in training and ends on the
    // 14th. "Module16" and "AssessOn" end too late.
    EXPECT_EQ((Names{"Assess", "Early", "Module14", "NoEnd"}), listed(assessment));
    // The due column: the earliest end of those kept; empty with none proposed.
    assessment.refresh();
    const std::string ends = form();
    // The same row shows both ends: 10 February, the latest, as the completion, and 20 January,
    // the earliest, as the due date.
    EXPECT_NE(std::string::npos, ends.find("Assess, Pat|Training[...]|01/06/2023|10/02/2024|20/01/2024|")) << ends;
    EXPECT_NE(std::string::npos, ends.find("NoEnd, Pat|Training[...]|01/06/2023|||")) << ends;
    // Sorted by the earliest end first: the first end of "Assess" is 20 January. (Where an empty
    // end sorts is the server's.)
    Names due = listed(assessment, false);
    // The missing end of "NoEnd" is a NULL, which MariaDB puts first in ascending order and
    // PostgreSQL last, so its place cannot be part of a check that runs on both.
    due.erase(std::remove(due.begin(), due.end(), "NoEnd"), due.end());
    // The order is 20 January, 1 February, 14 February. Sorted by the latest end instead, "Assess"
    // with 10 February would come after "Early".
    EXPECT_EQ((Names{"Assess", "Early", "Module14"}), due);
}

// Due within two months on 15 March: before 15 May, of an apprenticeship in training or suspended.
TEST_P(SearchPagesServer, TheTraineeshipSearchNeedsAnApprenticeshipInTrainingOrSuspended)
{
    const int apprenticeship =
        insert(schema::table::FundingType, {{"name", "'Apprenticeship'"}, {"isApprenticeship", "1"}});
    const int fee = insert(schema::table::FundingType, {{"name", "'Fee for service'"}, {"isApprenticeship", "0"}});
    // Each row but the first two fails on one point: a date that is the due-by date itself, a
    // status that is neither training nor suspended, a funding type that is no apprenticeship, and
    // no funding at all.
    const struct {
        const char* name;
        const Item* status;
        int type;
        const char* completion;
    } seeds[] = {
        {"Training", CHOICE(EnrolmentStatus, training), apprenticeship, "2024-05-14"},
        {"Suspended", CHOICE(EnrolmentStatus, suspended), apprenticeship, "2024-04-01"},
        {"OnTheDay", CHOICE(EnrolmentStatus, training), apprenticeship, "2024-05-15"},
        {"Enrolled", CHOICE(EnrolmentStatus, enrolled), apprenticeship, "2024-04-01"},
        {"Fee", CHOICE(EnrolmentStatus, training), fee, "2024-04-01"},
        {"NoFunding", CHOICE(EnrolmentStatus, training), 0, nullptr},
    };
    for (const auto& seed : seeds) {
        const int made = enrolment(seed.name, seed.status);
        // Type 0 stands for no funding, so no row is inserted and the enrolment keeps no default.
        // The null completion date of that seed is never used.
        if (seed.type != 0)
            defaultFunding(made, seed.type, {{"apprenticeshipCompletionDate", date(seed.completion)}});
    }
    SearchEnrolmentsApprenticeshipDueToCompletePage& search =
        showing(SearchEnrolmentsApprenticeshipDueToCompletePage::create());
    // This page starts as due within two months, so its date lies ahead of today, where the
    // completion search starts a month back.
    EXPECT_STREQ("15/05/2024", search.dueByDate().dateText());
    EXPECT_EQ((Names{"Suspended", "Training"}), listed(search));
}

TEST_P(SearchPagesServer, TheReferenceAndStatusSearches)
{
    const Item* training = CHOICE(EnrolmentStatus, training);
    const int agent = insert(schema::table::Agent, {{"name", "'Agency'"}});
    const int otherAgent = insert(schema::table::Agent, {{"name", "'Other'"}});
    const int classroom = insert(schema::table::DeliveryMethod, {{"name", "'Classroom'"}});
    const int online = insert(schema::table::DeliveryMethod, {{"name", "'Online'"}});
    const int subcontractor = insert(schema::table::Subcontractor, {{"name", "'Sub One'"}});
    const int otherSubcontractor = insert(schema::table::Subcontractor, {{"name", "'Sub Two'"}});
    const int trainer = insert(schema::table::Trainer, {{"person", id(person("Teach", "Terry"))}});
    // Qualified because the new local variable already hides the base's function of the same name
    // in its own initializer.
    const int employer = StudentServerTest::employer("Acme");
    const int agented =
        enrolment("Agented", training, {{"agent", id(agent)}, {"defaultDeliveryMethod", id(classroom)}});
    enrolment("OtherAgent", CHOICE(EnrolmentStatus, enrolled), {{"agent", id(otherAgent)}, {"trainer", id(trainer)}});
    // Has the same agent as "Agented" but is completed. It shows that the agent pages keep to
    // active enrolments even when the chosen agent matches.
    enrolment("Completed", CHOICE(EnrolmentStatus, completedSuccessfully), {{"agent", id(agent)}});
    const int plain = enrolment("Plain", training);
    const int placed = enrolment("Placed", training, {{"employer", id(employer)}, {"employerIsPlacement", "1"}});
    // Same employer as "Placed", but employed there rather than placed. Only the flag tells the
    // two apart, which the placement search at the end depends on.
    const int employed = enrolment("Employed", training, {{"employer", id(employer)}, {"employerIsPlacement", "0"}});
    moduleEnrolment(agented, CHOICE(ModuleEnrolmentStatus, training), {{"subcontractor", id(subcontractor)}});
    // One enrolment with a module for each of the two subcontractors, so the count in the grid is
    // 2 for any subcontractor and 1 for a chosen one.
    moduleEnrolment(agented, CHOICE(ModuleEnrolmentStatus, assessed), {{"subcontractor", id(otherSubcontractor)}});
    moduleEnrolment(plain, CHOICE(ModuleEnrolmentStatus, assessed));
    // Moves every other enrolment to the online method, so that "Agented" is the only one left
    // with the classroom method. It has to run after the enrolments are made.
    other("update [Enrolment] set [defaultDeliveryMethod] = " + id(online) + " where [_identity] <> " + id(agented));
    moduleEnrolment(placed, CHOICE(ModuleEnrolmentStatus, assessed), {{"subcontractor", id(subcontractor)}});
    (void)employed;

    SearchEnrolmentsByAgentPage& byAgent = showing(SearchEnrolmentsByAgentPage::create());
    EXPECT_TRUE(byAgent.searchRecord.enrolmentIs.is(CHOICE(EnrolmentIs, active)));
    // With no agent chosen the page does not ask for one: "Employed", "Placed" and "Plain" have
    // none and are listed all the same. Only "Completed" is missing, for its status.
    EXPECT_EQ((Names{"Agented", "Employed", "OtherAgent", "Placed", "Plain"}), listed(byAgent));
    byAgent.agentEntry.setIdentity(agent);
    EXPECT_EQ((Names{"Agented"}), listed(byAgent));

    SearchEnrolmentsNoAgentPage& noAgent = showing(SearchEnrolmentsNoAgentPage::create());
    EXPECT_EQ((Names{"Employed", "Placed", "Plain"}), listed(noAgent));
    EXPECT_NE(std::string::npos, form().find("None assigned")) << form();

    // The status with a module of the module status; never one without module enrolments.
    SearchEnrolmentsByStatusPage& byStatus =
        showing(SearchEnrolmentsByStatusPage::create(training, CHOICE(ModuleEnrolmentStatus, assessed)));
    // "Employed" is in training too, but has no module enrolment, so it cannot have one that is
    // assessed. "Agented" has one of each status, and one match is enough.
    EXPECT_EQ((Names{"Agented", "Placed", "Plain"}), listed(byStatus));
    EXPECT_EQ(std::string::npos, form().find(framework::localize(com::String("{Search.enrolmentIs}")).cString()));
    // This page does not offer the enrolment-is choice, and the choice must not work behind its
    // back: set to completed, it would otherwise empty a list of enrolments in training.
    byStatus.searchRecord.enrolmentIs.setItem(CHOICE(EnrolmentIs, completed));
    EXPECT_EQ((Names{"Agented", "Placed", "Plain"}), listed(byStatus));
    // By name, as the analysis of statuses asks for it: the names of its two items.
    PageArguments statuses;
    statuses.text = "training assessed";
    // The factory returns a general page, so the cast checks that the name led to this type. The
    // fatal assertion keeps a null pointer from being followed on the next line.
    auto* byName = dynamic_cast<SearchEnrolmentsByStatusPage*>(
        PageFactories::makePage(SearchEnrolmentsByStatusPage::FactoryName, statuses));
    ASSERT_NE(nullptr, byName);
    EXPECT_EQ((Names{"Agented", "Placed", "Plain"}), listed(showing(byName)));

    // The delivery method by name, with the method as the number; 0 for those without one.
    PageArguments method;
    method.number = classroom;
    // Put into shown directly, since showing() would need a pointer to the concrete page; show()
    // is then called by hand.
    shown =
        dynamic_cast<SearchEnrolmentsBasePage*>(PageFactories::makePage("SearchEnrolmentsDeliveryMethodPage", method));
    ASSERT_NE(nullptr, shown.get());
    show(shown.get());
    EXPECT_EQ((Names{"Agented"}), listed(*shown));
    EXPECT_NE(std::string::npos, form().find("Classroom")) << form();
    method.number = 0;
    shown =
        dynamic_cast<SearchEnrolmentsBasePage*>(PageFactories::makePage("SearchEnrolmentsDeliveryMethodPage", method));
    ASSERT_NE(nullptr, shown.get());
    // The column is required, so none lacks one.
    EXPECT_EQ((Names{}), listed(*shown));
    // A method no longer there: the form fails as a record not found.
    showing(SearchEnrolmentsDeliveryMethodPage::create(online + 1000));
    EXPECT_NE(std::string::npos, form().find("Record Not Found")) << form();

    // Subcontracted modules, by any subcontractor or the chosen one; the last column counts them.
    SearchEnrolmentsSubcontractorPage& subcontracted = showing(SearchEnrolmentsSubcontractorPage::create());
    EXPECT_EQ((Names{"Agented", "Placed"}), listed(subcontracted));
    subcontracted.refresh();
    std::string grid = form();
    EXPECT_NE(std::string::npos,
              grid.find("Agented, Pat|Training[...]|01/06/2023||BSB40120 Certificate IV in Business[...]|2|"))
        << grid;
    // The choice narrows the count as well as the list: "Agented" keeps its row, but its last
    // column goes from 2 to 1.
    subcontracted.subcontractorEntry.setIdentity(subcontractor);
    EXPECT_EQ((Names{"Agented", "Placed"}), listed(subcontracted));
    subcontracted.refresh();
    grid = form();
    EXPECT_NE(std::string::npos,
              grid.find("Agented, Pat|Training[...]|01/06/2023||BSB40120 Certificate IV in Business[...]|1|"))
        << grid;
    subcontracted.subcontractorEntry.setIdentity(otherSubcontractor);
    EXPECT_EQ((Names{"Agented"}), listed(subcontracted));

    // No trainer: a trainer chosen before is ignored.
    SearchEnrolmentsWithNoTrainerPage& noTrainer = showing(SearchEnrolmentsWithNoTrainerPage::create());
    noTrainer.trainerEntry.setIdentity(trainer);
    // Everyone but "OtherAgent", who has the trainer. "Completed" is among them, so this page does
    // not start on active enrolments as the agent pages do.
    EXPECT_EQ((Names{"Agented", "Completed", "Employed", "Placed", "Plain"}), listed(noTrainer));

    // The placement search starts on "Placement"; cleared it lists the employment enrolments (an
    // enrolment without an employer is not a placement).
    SearchEnrolmentsWithPlacementPage& placement = showing(SearchEnrolmentsWithPlacementPage::create());
    EXPECT_TRUE(placement.employerIsMode());
    EXPECT_EQ((Names{"Placed"}), listed(placement));
    placement.searchRecord.employerIsPlacement.setNull();
    EXPECT_EQ((Names{"Agented", "Completed", "Employed", "OtherAgent", "Plain"}), listed(placement));
    // "Employer Is?" cleared: the enrolments without an employer.
    placement.searchRecord.employerIs.storage().set(0);
    EXPECT_EQ((Names{"Agented", "Completed", "OtherAgent", "Plain"}), listed(placement));
}

// One month without contact on 31 March: the reference date is the last day of February.
TEST_P(SearchPagesServer, TheContactSearchListsWhomNobodyReachedSinceTheReferenceDate)
{
    // A month back from the 31st also tests the short month: the page has to land on 29 February,
    // neither on a day that does not exist nor in March.
    pinToday(2024, 3, 31);
    const Item* training = CHOICE(EnrolmentStatus, training);
    event(enrolment("Before", training), CHOICE(EventType, training), "2024-02-28");
    event(enrolment("OnTheDay", training), CHOICE(EventType, contact), "2024-02-29");
    // An old contact and a recent training. The later of the two decides, so the contact of
    // January must not bring it onto the list.
    const int later = enrolment("Later", training);
    event(later, CHOICE(EventType, contact), "2024-01-10");
    event(later, CHOICE(EventType, training), "2024-03-21");
    // In training with no event at all, and not listed. "OtherKind" is left out in the same way,
    // because an invoice is not one of the events that count as contact.
    enrolment("Never", training);
    event(enrolment("OtherKind", training), CHOICE(EventType, invoice), "2024-01-01");
    // Not yet in training, so with no event the enrolment date takes its place: 1 February is
    // before the 29th and is listed, while "Newly" on the 29th itself is not.
    enrolment("Enrolled", CHOICE(EnrolmentStatus, enrolled), {{"enrolmentDate", "'2024-02-01'"}});
    enrolment("Newly", CHOICE(EnrolmentStatus, enrolled), {{"enrolmentDate", "'2024-02-29'"}});
    SearchEnrolmentsDueForContactPage& search = showing(SearchEnrolmentsDueForContactPage::create());
    EXPECT_STREQ("29/02/2024", search.referenceDate().dateText());
    EXPECT_EQ((Names{"Before", "Enrolled"}), listed(search));
    EXPECT_STREQ("due", search.rows().firstSort()->key()->text());
    EXPECT_NE(std::string::npos, form().find(" since 29th of February 2024")) << form();
    // Ten days: the latest of the two events shows under "Recent".
    search.searchRecord.dueType.setItem(CHOICE(DueType, days));
    // Five days back from 31 March is the 26th. The training of 21 March is now too long ago, so
    // "Later" joins, as do the two that fell exactly on 29 February.
    search.searchRecord.dueCount.storage().set(5);
    search.refresh();
    EXPECT_EQ((Names{"Before", "Enrolled", "Later", "Newly", "OnTheDay"}), listed(search));
    const std::string grid = form();
    EXPECT_NE(std::string::npos, grid.find("|Recent|")) << grid;
    EXPECT_NE(std::string::npos, grid.find("21/03/2024")) << grid;
    // Years move a year back rather than staying today.
    search.searchRecord.dueType.setItem(CHOICE(DueType, years));
    search.searchRecord.dueCount.storage().set(1);
    EXPECT_STREQ("31/03/2023", search.referenceDate().dateText());
}

TEST_P(SearchPagesServer, TheRecommencementAndSupersessionSearches)
{
    const Item* training = CHOICE(EnrolmentStatus, training);
    const int code = insert(schema::table::FundingType, {{"name", "'Government'"}, {"code", "'20'"}});
    // One student with two enrolments in one course under one funding type code, which is what
    // makes them a family here. The earlier one is cancelled and is still part of it.
    const int student = storedStudent("Family", "Pat", "F1");
    const int earlier =
        enrolmentOf(student, "Earlier", CHOICE(EnrolmentStatus, cancelled), {{"enrolmentDate", "'2023-01-01'"}});
    const int laterOne = enrolmentOf(student, "Later", training, {{"enrolmentDate", "'2024-01-01'"}});
    defaultFunding(earlier, code);
    defaultFunding(laterOne, code);
    // Alone in its family, and one without a funding type code: the second is listed.
    defaultFunding(enrolment("Alone", training), code);
    // It has no default funding, hence no funding type and no code to form a family by.
    enrolment("NoCode", training);
    // A second family, newer.
    const int newer = storedStudent("Newer", "Pat", "F2");
    // The last argument names the course this one is based on. "NewerA" is in that base course and
    // "NewerB" in this one, so they are tied through the base and not by an equal course.
    const int basedOn = StudentServerTest::course("BSB40121", "Certificate IV in Business (2)", course);
    defaultFunding(enrolmentOf(newer, "NewerA", training, {{"enrolmentDate", "'2024-02-01'"}}), code);
    defaultFunding(enrolmentOf(newer, "NewerB", training, {{"enrolmentDate", "'2024-03-01'"}, {"course", id(basedOn)}}),
                   code);
    // A sibling course, based on the same course as NewerB's, joins the family through the shared
    // base; a course of no line of theirs makes a family of one, not listed.
    const int sibling = StudentServerTest::course("BSB40122", "Certificate IV in Business (3)", course);
    defaultFunding(enrolmentOf(newer, "NewerC", training, {{"enrolmentDate", "'2024-02-15'"}, {"course", id(sibling)}}),
                   code);
    const int unrelated = StudentServerTest::course("CHC30121", "Certificate III in Early Childhood");
    defaultFunding(
        enrolmentOf(newer, "Unrelated", training, {{"enrolmentDate", "'2024-04-01'"}, {"course", id(unrelated)}}),
        code);

    SearchEnrolmentsRecommenceShouldPage& should = showing(SearchEnrolmentsRecommenceShouldPage::create());
    // Newest family first, each family together, newest member first; an enrolment without a
    // family (no funding type code) is listed too, where the server sorts its empty date.
    auto withoutNoCode = [](Names found) {
        // Checks that "NoCode" is listed, then takes it out, because its place among the others
        // depends on how the server sorts an empty date.
        const auto at = std::find(found.begin(), found.end(), "NoCode");
        EXPECT_NE(found.end(), at);
        // The expectation above does not stop the lambda, and erasing end() is undefined, so a
        // missing name has to be skipped here.
        if (at != found.end())
            found.erase(at);
        return found;
    };
    // The newer student's family leads because its newest date is 1 March; within it the dates run
    // 1 March, 15 February, 1 February. The other family follows with 2024 before 2023. "Alone"
    // and "Unrelated" are families of one and stay out.
    EXPECT_EQ((Names{"NewerB", "NewerC", "NewerA", "Later", "Earlier"}), withoutNoCode(listed(should, false)));
    // One link settles the whole family: after it neither "Later" nor "Earlier" is listed, while
    // the other family is untouched.
    other("update [Enrolment] set [recommence] = " + id(earlier) + " where [_identity] = " + id(laterOne));
    EXPECT_EQ((Names{"NewerB", "NewerC", "NewerA"}), withoutNoCode(listed(should, false)));
    SearchEnrolmentsRecommencePage& recommenced = showing(SearchEnrolmentsRecommencePage::create());
    // The counterpart of the page above: it lists the enrolment that carries the link, not the one
    // it points to.
    EXPECT_EQ((Names{"Later"}), listed(recommenced));

    // A course that supersedes another: the enrolment in it should have superseded, unless it
    // already recommences one.
    const int superseding = StudentServerTest::course("BSB50120", "Diploma of Business");
    insert(schema::table::CourseSupersede, {{"course", id(superseding)}, {"supersedes", id(course)}});
    // This student has "NewerA" in the superseded course, which makes the new enrolment a
    // candidate. No link is set yet.
    const int moved = enrolmentOf(newer, "Moved", training, {{"course", id(superseding)}});
    defaultFunding(moved, code);
    const int recommencing = enrolmentOf(student, "Recommencing", training, {{"course", id(superseding)}});
    defaultFunding(recommencing, code);
    // With this link the enrolment already continues an earlier one, so it is kept off the list
    // although its course supersedes in the same way as that of "Moved".
    other("update [Enrolment] set [recommence] = " + id(earlier) + " where [_identity] = " + id(recommencing));
    SearchEnrolmentsSupersedeShouldPage& supersede = showing(SearchEnrolmentsSupersedeShouldPage::create());
    EXPECT_EQ((Names{"Moved"}), listed(supersede));
    // Setting the link moves the enrolment from one page to the other: off those that should have
    // superseded, onto those that have.
    other("update [Enrolment] set [supersede] = " + id(laterOne) + " where [_identity] = " + id(moved));
    EXPECT_EQ((Names{}), listed(supersede));
    EXPECT_EQ((Names{"Moved"}), listed(showing(SearchEnrolmentsSupersedePage::create())));
}

// Six months back from 15 March is 15 September; emptied, the months are 99.
TEST_P(SearchPagesServer, TheStalledSearchByItsCutOff)
{
    const Item* training = CHOICE(EnrolmentStatus, training);
    // Here the day itself counts: a recent date equal to the cut-off of 15 September is listed and
    // the 16th is not. The due searches above leave their own date out.
    enrolment("Stalled", training, {{"recentDate", "'2023-09-15'"}, {"commencementDate", "'2023-01-01'"}});
    enrolment("Recent", training, {{"recentDate", "'2023-09-16'"}, {"commencementDate", "'2023-01-01'"}});
    enrolment("Completed", CHOICE(EnrolmentStatus, completedSuccessfully), {{"recentDate", "'2023-01-01'"}});
    const int assessed = enrolment("Assessed", training, {{"commencementDate", "'2023-01-01'"}});
    // A training event in January with an assessed module. It is after the cut-off, so the
    // enrolment is not stalled, whether training counts or assessments alone.
    const int training1 = event(assessed, CHOICE(EventType, training), "2024-01-10");
    insert(schema::table::ModuleEvent,
           {{"event", id(training1)},
            {"type", item(CHOICE(ModuleEventType, assessed))},
            {"moduleEnrolment", id(moduleEnrolment(assessed, CHOICE(ModuleEnrolmentStatus, assessed)))}});
    const int attended = enrolment("Attended", training, {{"commencementDate", "'2023-01-01'"}});
    const int session = event(attended, CHOICE(EventType, training), "2024-01-10");
    // The same session without an assessment: the module was trained, not assessed. This is the
    // enrolment that tells the two settings of the search apart.
    insert(schema::table::ModuleEvent,
           {{"event", id(session)},
            {"type", item(CHOICE(ModuleEventType, trained))},
            {"moduleEnrolment", id(moduleEnrolment(attended, CHOICE(ModuleEnrolmentStatus, training)))}});
    // Has no activity either, but commenced after the cut-off, so it has not had time to stall and
    // appears in neither list.
    enrolment("New", training, {{"commencementDate", "'2024-01-01'"}});
    SearchEnrolmentsThatHaveStalledPage& search = showing(SearchEnrolmentsThatHaveStalledPage::create());
    EXPECT_STREQ("15/09/2023", search.cutOff().dateText());
    EXPECT_EQ((Names{"Stalled"}), listed(search));
    search.searchRecord.onlyAssessments.storage().set(1);
    // With assessments alone counting, the session of "Attended" and the recent date of "Recent"
    // no longer help, and both join. "Assessed" stays out by its assessment of January.
    EXPECT_EQ((Names{"Attended", "Recent", "Stalled"}), listed(search));
    search.monthsEntry.clear();
    EXPECT_EQ(99, search.months());
    // 99 months are 8 years and 3 months, which takes 15 March 2024 back to 15 December 2015.
    EXPECT_STREQ("15/12/2015", search.cutOff().dateText());
}

// The due search's export: "Due by:" first; "Days" and "Due" after the base's dates, empty for an
// enrolment with nothing due; the traineeship one's contract dates after them by the policy.
TEST_P(SearchPagesServer, TheDueExportsAddTheDueByDateTheDaysAndTheDue)
{
    const Item* training = CHOICE(EnrolmentStatus, training);
    enrolment("Complete14", training, {{"proposedCompletionDate", "'2024-02-14'"}});
    enrolment("Bare", training);
    SearchEnrolmentsDueToCompletePage& complete = showing(SearchEnrolmentsDueToCompletePage::create());
    const std::vector<std::string> criteria = criteriaOf(complete);
    ASSERT_FALSE(criteria.empty());
    EXPECT_EQ("Due by:=15/02/2024", criteria.front());
    // Straight after the base's date columns (the suspension ones among them when the enrolment-is
    // choice asks for them), which stand together among all the columns.
    for (const Item* enrolmentIs : {CHOICE(EnrolmentIs, all), CHOICE(EnrolmentIs, suspended)}) {
        // The base adds its suspension columns for one of these two choices, so the expected
        // headings are read from the base each time and not written out.
        complete.searchRecord.enrolmentIs.setItem(const_cast<Item*>(enrolmentIs));
        std::vector<std::string> expected = headingsOf(complete, Headings::BaseDates);
        expected.insert(expected.end(), {"Days/16", "Due/10"});
        const std::vector<std::string> dates = headingsOf(complete, Headings::Dates), all = headingsOf(complete);
        EXPECT_EQ(expected, dates);
        // Looks for the date headings as one unbroken run among all the columns. It fails if
        // another column gets in between or the order differs, even with every heading present.
        EXPECT_NE(all.end(), std::search(all.begin(), all.end(), dates.begin(), dates.end()));
    }
    // Back to all, so that the enrolments in training are in the exports that follow.
    complete.searchRecord.enrolmentIs.setItem(CHOICE(EnrolmentIs, all));
    // Counted from the day the page was made, even after midnight.
    pinToday(2024, 3, 16);
    // The workbook as xlrd reads it: "Due by:" the first criterion (from today), "Days" and "Due"
    // after "Completion Date", the days a signed number from the page's day, and nothing for an
    // enrolment with nothing due.
    std::vector<std::string> book = workbookLines(complete);
    // The due-by date follows the clock, now pinned to 16 March, and is therefore 16 February; the
    // criterion read earlier from the same page said the 15th.
    EXPECT_EQ("|bold:s:Due by:|date:2024-02-16", lineWith(book, "|bold:s:"));
    EXPECT_NE(
        std::string::npos,
        lineWith(book, "bold:s:Identifier").find("|bold:s:Completion Date|bold:s:Days|bold:s:Due|bold:s:Course Code|"));
    // From 15 March back to 14 February is 30 days, as February 2024 has 29. Counted from the new
    // day it would be 31, so this number shows that the page held on to the day it was made.
    EXPECT_NE(std::string::npos,
              lineWith(book, "|s:Complete14|").find("|date:2024-02-14|n:-30|date:2024-02-14|s:BSB40120|"));
    // Four empty cells follow the enrolment date. The two added columns have to be written as
    // empties, or the course code would slide under another heading.
    EXPECT_NE(std::string::npos, lineWith(book, "|s:Bare|").find("|date:2023-06-01|||||s:BSB40120|"));
    auto rows = exported(complete, true);
    EXPECT_EQ((std::vector<std::string>{"days:-30", "14/02/2024"}), last(rows["Complete14"], 2));
    EXPECT_EQ((std::vector<std::string>{"", ""}), last(rows["Bare"], 2));

    const int apprenticeship =
        insert(schema::table::FundingType, {{"name", "'Apprenticeship'"}, {"isApprenticeship", "1"}});
    // The contract ends on 15 April, 30 days after 16 March. This page is made after the clock was
    // moved, so that is the day it counts from.
    defaultFunding(
        enrolment("Contract", training), apprenticeship,
        {{"apprenticeshipCommencementDate", "'2023-05-01'"}, {"apprenticeshipCompletionDate", "'2024-04-15'"}});
    SearchEnrolmentsApprenticeshipDueToCompletePage& contracts =
        showing(SearchEnrolmentsApprenticeshipDueToCompletePage::create());
    // Read before the policy is set, to show that the two contract columns are absent without it.
    EXPECT_EQ((std::vector<std::string>{"Days/16", "Due/10"}), last(headingsOf(contracts, Headings::Dates), 2));
    setPolicy(R"({"apprenticeshipDates": true})");
    EXPECT_EQ((std::vector<std::string>{"Days/16", "Due/10", "AAC Commencement/10", "AAC Completion/10"}),
              last(headingsOf(contracts, Headings::Dates), 4));
    book = workbookLines(contracts);
    EXPECT_NE(std::string::npos,
              lineWith(book, "bold:s:Identifier")
                  .find("|bold:s:Days|bold:s:Due|bold:s:AAC Commencement|bold:s:AAC Completion|bold:s:Course Code|"));
    // 15 April appears twice, once as the due date and once as the contract's completion, with the
    // contract's commencement between them.
    EXPECT_NE(std::string::npos,
              lineWith(book, "|s:Contract|").find("|n:30|date:2024-04-15|date:2023-05-01|date:2024-04-15|"));
    rows = exported(contracts, true);
    EXPECT_EQ((std::vector<std::string>{"days:30", "15/04/2024", "01/05/2023", "15/04/2024"}),
              last(rows["Contract"], 4));
}

TEST_P(SearchPagesServer, TheReferenceAndFollowUpExportsAddTheirRowsAndColumns)
{
    const Item* training = CHOICE(EnrolmentStatus, training);
    const int agent = insert(schema::table::Agent, {{"name", "'Agency'"}});
    const int subcontractor = insert(schema::table::Subcontractor, {{"name", "'Sub One'"}});
    const int trainer = insert(schema::table::Trainer, {{"person", id(person("Teach", "Terry"))}});
    // The recent date plays no part until the stalled search near the end, which lists this
    // enrolment by it.
    const int agented = enrolment("Agented", training, {{"agent", id(agent)}, {"recentDate", "'2023-01-01'"}});
    moduleEnrolment(agented, CHOICE(ModuleEnrolmentStatus, training), {{"subcontractor", id(subcontractor)}});
    moduleEnrolment(agented, CHOICE(ModuleEnrolmentStatus, assessed), {{"subcontractor", id(subcontractor)}});
    // Ten days before the pinned 15 March, which gives the -10 in the contact export.
    event(agented, CHOICE(EventType, contact), "2024-03-05");

    SearchEnrolmentsByAgentPage& byAgent = showing(SearchEnrolmentsByAgentPage::create());
    byAgent.agentEntry.setIdentity(agent);
    // Text in braces is replaced by the installation's own word, so the expected label goes
    // through the same replacement instead of being spelled out.
    EXPECT_EQ(framework::localize(com::String("{Agent}:=Agency")).cString(), criteriaOf(byAgent).front());
    EXPECT_EQ(std::string::npos, joined(headingsOf(byAgent)).find("Agent/20"));
    // The column appears only when ticked, and the tick belongs to this page's own grid class. The
    // cast to a reference throws if the page has another grid, so a wrong type cannot go
    // unnoticed.
    dynamic_cast<SearchEnrolmentsByAgentPage::Grid&>(byAgent.grid()).exportAgent.setTicked(true);
    EXPECT_EQ((std::vector<std::string>{"Agent/20"}), last(headingsOf(byAgent), 1));
    EXPECT_EQ((std::vector<std::string>{"Agency"}), last(exported(byAgent)["Agented"], 1));

    SearchEnrolmentsNoAgentPage& noAgent = showing(SearchEnrolmentsNoAgentPage::create());
    EXPECT_EQ("Agent:=None assigned", criteriaOf(noAgent).front());
    EXPECT_EQ("|bold:s:Agent:|s:None assigned", lineWith(workbookLines(noAgent), "|bold:s:"));

    // The two statuses first, and no enrolment-is row.
    SearchEnrolmentsByStatusPage& byStatus =
        showing(SearchEnrolmentsByStatusPage::create(training, CHOICE(ModuleEnrolmentStatus, assessed)));
    const std::vector<std::string> statuses = criteriaOf(byStatus);
    // Fatal, because the lines below index the first two entries.
    ASSERT_LE(2u, statuses.size());
    EXPECT_EQ(std::string(framework::localize(com::String("{EnrolmentStatus}:")).cString()) + "=" +
                  training->title().cString(),
              statuses[0]);
    EXPECT_EQ(std::string(framework::localize(com::String("{ModuleEnrolmentStatus}:")).cString()) + "=" +
                  CHOICE(ModuleEnrolmentStatus, assessed)->title().cString(),
              statuses[1]);
    const std::string enrolmentIs = std::string(byStatus.searchRecord.enrolmentIs.itemTitle().cString()) + ":";
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the row begins with that label.
    for (const std::string& each : statuses)
        EXPECT_NE(0u, each.rfind(enrolmentIs, 0)) << each;

    SearchEnrolmentsSubcontractorPage& subcontracted = showing(SearchEnrolmentsSubcontractorPage::create());
    EXPECT_EQ(framework::localize(com::String("{Module|s}/10")).cString(), last(headingsOf(subcontracted), 1).front());
    EXPECT_EQ((std::vector<std::string>{"#2"}), last(exported(subcontracted)["Agented"], 1));

    SearchEnrolmentsWithNoTrainerPage& noTrainer = showing(SearchEnrolmentsWithNoTrainerPage::create());
    // The chosen trainer must not reach the export either: the row still reads "None assigned".
    noTrainer.trainerEntry.setIdentity(trainer);
    EXPECT_EQ((std::vector<std::string>{"Trainer:=None assigned"}), last(criteriaOf(noTrainer), 1));

    SearchEnrolmentsWithPlacementPage& placement = showing(SearchEnrolmentsWithPlacementPage::create());
    EXPECT_EQ(framework::localize(com::String("{Search.employerIsPlacement}:=Placement")).cString(),
              criteriaOf(placement).front());

    // A contact ten days ago: -10 days, and its date as the recent one.
    SearchEnrolmentsDueForContactPage& contact = showing(SearchEnrolmentsDueForContactPage::create());
    // With a count of 0 the reference date is today, so the contact of 5 March is before it. At
    // the page's own start of one month the date would be 15 February and "Agented" would not be
    // listed.
    contact.searchRecord.dueCount.storage().set(0);
    EXPECT_EQ("Due by:=15/03/2024", criteriaOf(contact).front());
    EXPECT_EQ((std::vector<std::string>{"Days/16", "Recent/10"}), last(headingsOf(contact, Headings::Dates), 2));
    EXPECT_EQ((std::vector<std::string>{"days:-10", "05/03/2024"}), last(exported(contact, true)["Agented"], 2));
    // The same workbooks as xlrd reads them: the criteria rows, the added columns and cells.
    const std::string agentLabel = framework::localize(com::String("{Agent}")).cString();
    // The agent chosen and the column ticked earlier still hold for this page, so its workbook has
    // both the criterion and the column.
    std::vector<std::string> book = workbookLines(byAgent);
    EXPECT_EQ("|bold:s:" + agentLabel + ":|s:Agency", lineWith(book, "|bold:s:"));
    EXPECT_NE(std::string::npos, lineWith(book, "bold:s:Identifier").rfind("|bold:s:" + agentLabel));
    EXPECT_NE(std::string::npos, lineWith(book, "|s:Agented|").rfind("|s:Agency"));
    book = workbookLines(subcontracted);
    EXPECT_NE(std::string::npos,
              lineWith(book, "bold:s:Identifier")
                  .rfind(std::string("|bold:s:") + framework::localize(com::String("{Module|s}")).cString()));
    EXPECT_NE(std::string::npos, lineWith(book, "|s:Agented|").rfind("|n:2"));
    book = workbookLines(contact);
    EXPECT_EQ("|bold:s:Due by:|date:2024-03-15", lineWith(book, "|bold:s:"));
    EXPECT_NE(std::string::npos,
              lineWith(book, "bold:s:Identifier")
                  .find("|bold:s:Completion Date|bold:s:Days|bold:s:Recent|bold:s:Course Code|"));
    EXPECT_NE(std::string::npos, lineWith(book, "|s:Agented|").find("|n:-10|date:2024-03-05|s:BSB40120|"));

    SearchEnrolmentsThatHaveStalledPage& stalled = showing(SearchEnrolmentsThatHaveStalledPage::create());
    const std::vector<std::string> stalledFor = criteriaOf(stalled);
    ASSERT_LE(3u, stalledFor.size());
    EXPECT_EQ("Stalled with:=No training or assessments", stalledFor[0]);
    EXPECT_EQ("Stalled for:=6 months", stalledFor[1]);
    // The unit follows the number: "1 month", but "6 months" and "99 months".
    stalled.monthsEntry.setNumber(1);
    EXPECT_EQ("Stalled for:=1 month", criteriaOf(stalled)[1]);
    stalled.monthsEntry.clear();
    EXPECT_EQ("Stalled for:=99 months", criteriaOf(stalled)[1]);
    EXPECT_EQ("|bold:s:Stalled for:|s:99 months", lineWith(workbookLines(stalled), "|bold:s:Stalled for:"));
    EXPECT_EQ(std::string(framework::localize(com::String("{EnrolmentStatus}:")).cString()) + "=" +
                  CHOICE(EnrolmentStatus, training)->title().cString(),
              criteriaOf(stalled)[2]);
    EXPECT_EQ((std::vector<std::string>{"Recent Date/10"}), last(headingsOf(stalled, Headings::Dates), 1));
    // While the entry is empty the months count as 99 and the cut-off lies in 2015, before the
    // recent date of "Agented". At 6 it is 15 September 2023 and the row is there to export.
    stalled.monthsEntry.setNumber(6);
    EXPECT_EQ((std::vector<std::string>{"01/01/2023"}), last(exported(stalled, true)["Agented"], 1));
    book = workbookLines(stalled);
    EXPECT_NE(
        std::string::npos,
        lineWith(book, "bold:s:Identifier").find("|bold:s:Completion Date|bold:s:Recent Date|bold:s:Course Code|"));
    EXPECT_NE(std::string::npos, lineWith(book, "|s:Agented|").find("||date:2023-01-01|s:BSB40120|"));
    stalled.monthsEntry.setNumber(1);
    EXPECT_EQ("|bold:s:Stalled for:|s:1 month", lineWith(workbookLines(stalled), "|bold:s:Stalled for:"));
}

TEST_P(SearchPagesServer, TheAgeSearchesCountFromToday)
{
    const Item* enrolled = CHOICE(EnrolmentStatus, enrolled);
    const int queensland = insert(schema::table::ReportTo, {{"state", "3"}});
    // Eighteen years before the pinned day is 15 March 2006. The dates stand on either side of
    // that day and of the start of that year, because the two pages draw the line at different
    // places.
    const struct {
        const char* name;
        const char* born;
        const char* learnerNumber;
    } seeds[] = {
        {"Born15Mar", "2006-03-15", nullptr}, {"Born14Mar", "2006-03-14", nullptr}, {"Born1Jan", "2006-01-01", nullptr},
        {"Born31Dec", "2005-12-31", nullptr}, {"HasLui", "2006-06-01", "'Q123'"},
    };
    for (const auto& seed : seeds) {
        const int made = enrolment(seed.name, enrolled, {{"reportTo", id(queensland)}});
        bornOn(made, seed.born);
        // Only "HasLui" gets a row with a number. The others have no such row at all, which the
        // search has to treat as having no number.
        if (seed.learnerNumber != nullptr)
            insert(schema::table::StudentAvetmiss,
                   {{"student", id(studentOf[made])}, {"queenslandStudentNumber", seed.learnerNumber}});
    }
    // Born on 15 March 2006 is still listed although that student turns 18 today; a day older is
    // not.
    EXPECT_EQ((Names{"Born15Mar", "HasLui"}), listed(showing(SearchEnrolmentsUnder18Page::create())));

    // Without a body reporting to Queensland there is no such page.
    ReportToTable& bodies = Application::singleton()->reportToBodies();
    // The list belongs to the application and not to the fixture, so it is filled here as the test
    // needs it and emptied again at the end.
    bodies.clear();
    EXPECT_EQ(
        nullptr,
        dynamic_cast<SearchEnrolmentsBasePage*>(PageFactories::makePage(SearchEnrolmentsWithNoLUIPage::FactoryName)));
    EXPECT_THROW(SearchEnrolmentsWithNoLUIPage::create(), e::Assertion);
    bodies.add(reportTo, 2);
    bodies.add(queensland, 3);
    SearchEnrolmentsWithNoLUIPage& noLui = showing(SearchEnrolmentsWithNoLUIPage::create());
    // The page looks up the Queensland body by itself; nothing in the call names it.
    EXPECT_EQ(queensland, noLui.searchRecord.reportTo.identity());
    EXPECT_TRUE(noLui.searchRecord.enrolmentIs.is(CHOICE(EnrolmentIs, active)));
    // The line here is the year: "Born1Jan" and "Born14Mar" are listed and "Born31Dec" of 2005 is
    // not, although the criterion reads "Under 18" as well. "HasLui" is young enough but has a
    // number.
    EXPECT_EQ((Names{"Born14Mar", "Born15Mar", "Born1Jan"}), listed(noLui));
    EXPECT_NE(std::string::npos, form().find("Queensland")) << form();
    EXPECT_EQ("Age:=Under 18", criteriaOf(noLui).front());
    EXPECT_EQ((std::vector<std::string>{"Date of Birth/10", "Highest School Level/10", "Year of School Level/10",
                                        "Still at School/10"}),
              last(headingsOf(noLui), 4));
    EXPECT_EQ((std::vector<std::string>{"15/03/2006", "", "", ""}), last(exported(noLui)["Born15Mar"], 4));
    // Otherwise the next test would find bodies whose rows are not in its own database.
    bodies.clear();
}

TEST_P(SearchPagesServer, TheStudentLoanAndTaxFileNumberSearches)
{
    const Item* training = CHOICE(EnrolmentStatus, training);
    const int loanCourse = StudentServerTest::course("BSB50120", "Diploma of Business");
    // The flags stored as 1 unless told otherwise.
    other("update [Course] set [vetFeeHelp] = 0 where [_identity] <> " + id(loanCourse));
    const int loanType = insert(schema::table::FundingType, {{"name", "'Loan'"}, {"vetFeeHelp", "1"}});
    // There are three ways to count as a loan enrolment, and each seed uses one: the course's
    // flag, the type of the default funding, and the enrolment's own flag.
    enrolment("CourseOnly", training, {{"course", id(loanCourse)}});
    const int byType = enrolment("ByType", training);
    defaultFunding(byType, loanType);
    // A row that holds an empty number. It has to count as no number, the same as having no row.
    insert(schema::table::TaxFileNumber, {{"student", id(studentOf[byType])}, {"tfn", "''"}});
    const int byEnrolment = enrolment("ByEnrolment", training, {{"vetFeeHelp", "1"}});
    insert(schema::table::TaxFileNumber, {{"student", id(studentOf[byEnrolment])}, {"tfn", "'123456782'"}});
    const int noRow = enrolment("NoTfnRow", CHOICE(EnrolmentStatus, enrolled), {{"vetFeeHelp", "1"}});
    enrolment("Plain", training);
    // Has to come after all the enrolments are made, since it clears the flag on each one except
    // the two that are meant to have it. "CourseOnly" and "ByType" must be found by the other two
    // ways.
    other("update [Enrolment] set [vetFeeHelp] = 0 where [_identity] not in (" + id(byEnrolment) + ", " + id(noRow) +
          ")");

    EXPECT_EQ((Names{"ByEnrolment", "ByType", "CourseOnly", "NoTfnRow"}),
              listed(showing(SearchVetFeeHelpEnrolmentsPage::create())));
    SearchEnrolmentsWithNoTFNPage& noTfn = showing(SearchEnrolmentsWithNoTFNPage::create());
    EXPECT_TRUE(noTfn.searchRecord.enrolmentIs.is(CHOICE(EnrolmentIs, active)));
    // "CourseOnly" has no number either, yet it is not listed: for this search the flag on the
    // course alone is not enough.
    EXPECT_EQ((Names{"ByType", "NoTfnRow"}), listed(noTfn));
    // The empty number shows as an empty column.
    auto& rows = dynamic_cast<SearchEnrolmentsWithNoTFNPage::TfnRows&>(noTfn.rows());
    // The query is run by hand because the check is on the joined number, which listed() does not
    // return. The steps and their order are the same as there.
    rows.Where::clear();
    noTfn.restrictQuery();
    rows.selectSortedOrFirst(nullptr);
    int fetched = 0;
    while (rows.fetch()) {
        ++fetched;
        EXPECT_EQ("", std::string(rows.number.tfn.displayText().cString()));
        // Tells the two kinds of missing number apart: "ByType" has a row with an identity,
        // "NoTfnRow" has none and reads as identity 0.
        EXPECT_EQ(names[rows.identity()] == "ByType", rows.number.identity() != 0);
    }
    rows.close();
    // Without this count the checks inside the loop would also pass if no row came back.
    EXPECT_EQ(2, fetched);
}

TEST_P(SearchPagesServer, TheVetInSchoolsSearchBySuccessfulModules)
{
    const Item* training = CHOICE(EnrolmentStatus, training);
    const Item* assessed = CHOICE(ModuleEnrolmentStatus, assessed);
    const int competent = insert(schema::table::Mark, {{"name", "'Competent'"}, {"isSuccess", "1"}});
    const int notYet = insert(schema::table::Mark, {{"name", "'Not yet competent'"}, {"isSuccess", "0"}});
    const int school = insert(schema::table::School, {{"name", "'High School'"}});
    const int passed = enrolment("Passed", training, {{"vetInSchools", "1"}, {"school", id(school)}});
    moduleEnrolment(passed, assessed, {{"mark", id(competent)}});
    // One success and one failure in the same enrolment: a single successful module is enough to
    // pass.
    moduleEnrolment(passed, assessed, {{"mark", id(notYet)}});
    moduleEnrolment(enrolment("Failed", training, {{"vetInSchools", "1"}}), assessed, {{"mark", id(notYet)}});
    enrolment("NoModules", training, {{"vetInSchools", "1"}});
    // Has a successful module but is no school enrolment, so it is missing from all three results.
    moduleEnrolment(enrolment("NotVet", training, {{"vetInSchools", "0"}}), assessed, {{"mark", id(competent)}});

    SearchEnrolmentsVETInSchoolsPage& vet = showing(SearchEnrolmentsVETInSchoolsPage::create());
    // The base's tick says nothing here.
    vet.searchRecord.vetInSchools.storage().set(0);
    const struct {
        int successful;  // -1 empty
        Names expected;
    } cases[] = {
        {-1, {"Failed", "NoModules", "Passed"}},
        {1, {"Passed"}},
        {0, {"Failed", "NoModules"}},
    };
    // Empty asks nothing about modules, 1 asks for a successful one, 0 for none. "NoModules"
    // belongs with 0, as an enrolment without modules has no successful one.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.successful);
        if (each.successful < 0)
            vet.searchRecord.successfulModules.setNull();
        else
            vet.searchRecord.successfulModules.storage().set(each.successful);
        EXPECT_EQ(each.expected, listed(vet));
    }
    // The policy decides whether the school column is there, and it comes first, so front() is
    // looked at before and after the policy is set.
    EXPECT_NE("School/25", headingsOf(vet).front());
    setPolicy(R"({"school": true})");
    EXPECT_EQ("School/25", headingsOf(vet).front());
    vet.searchRecord.successfulModules.storage().set(1);
    EXPECT_EQ("High School", exported(vet)["Passed"].front());
}

TEST_P(SearchPagesServer, TheMissingApprenticeshipNumbersSearchOneRowAFunding)
{
    const Item* training = CHOICE(EnrolmentStatus, training);
    const int newSouthWales = insert(schema::table::ReportTo, {{"state", "1"}});
    const int apprenticeship =
        insert(schema::table::FundingType, {{"name", "'Apprenticeship'"}, {"isApprenticeship", "1"}});
    const int otherApprenticeship =
        insert(schema::table::FundingType, {{"name", "'Apprenticeship 2'"}, {"isApprenticeship", "1"}});
    const int fee = insert(schema::table::FundingType, {{"name", "'Fee for service'"}, {"isApprenticeship", "0"}});
    // Inserts a funding without making it the enrolment's default, unlike defaultFunding(). The
    // rows expected below are therefore found through the funding itself.
    auto funding = [&](int ofEnrolment, int type, const char* contract, const char* student) {
        insert(schema::table::Funding,
               {{"enrolment", id(ofEnrolment)},
                {"type", id(type)},
                {"apprenticeshipContract", contract},
                {"apprenticeshipStudent", student}});
    };
    const int twice = enrolment("Twice", training);
    // Two fundings lacking their numbers give two rows with the same surname, so the expected list
    // holds it twice.
    funding(twice, apprenticeship, "''", "''");
    funding(twice, otherApprenticeship, "''", "''");
    // A contract number without a student number. Under the fixture's reporting body this is still
    // incomplete and listed; under the New South Wales body on the next line the contract number
    // alone is enough.
    funding(enrolment("VicContract", training), apprenticeship, "'C1'", "''");
    funding(enrolment("NswContract", training, {{"reportTo", id(newSouthWales)}}), apprenticeship, "'C1'", "''");
    funding(enrolment("NswNone", training, {{"reportTo", id(newSouthWales)}}), apprenticeship, "''", "''");
    funding(enrolment("Numbered", training), apprenticeship, "'C1'", "'S1'");
    funding(enrolment("Fee", training), fee, "''", "''");
    // The search goes back one year from 15 March 2024 and includes that day: 15 March 2023 is
    // listed and the 14th is not.
    funding(enrolment("YearAgo", training, {{"enrolmentDate", "'2023-03-15'"}}), apprenticeship, "''", "''");
    funding(enrolment("Older", training, {{"enrolmentDate", "'2023-03-14'"}}), apprenticeship, "''", "''");
    enrolment("NoFunding", training);

    EXPECT_EQ((Names{"NswNone", "Twice", "Twice", "VicContract", "YearAgo"}),
              listed(showing(SearchEnrolmentsWithNoApprenticeshipNumbersPage::create())));
}

TEST_P(SearchPagesServer, TheSurveyInterimAndModuleSearches)
{
    const Item* training = CHOICE(EnrolmentStatus, training);
    const int surveyed = enrolment("Surveyed", training);
    event(surveyed, CHOICE(EventType, queenslandEmploymentSurvey), "2024-01-10");
    const int contacted = enrolment("Contacted", training);
    // Has an event, but not a survey, so the search has to look at the kind of event and not just
    // for the presence of one.
    event(contacted, CHOICE(EventType, contact), "2024-01-10");

    SearchEnrolmentsWithQueenslandEmploymentSurveyPage& survey =
        showing(SearchEnrolmentsWithQueenslandEmploymentSurveyPage::create());
    EXPECT_TRUE(survey.employerIsMode());
    EXPECT_EQ(framework::localize(com::String("{Search.queenslandEmploymentSurvey}:=Yes")).cString(),
              criteriaOf(survey).front());
    EXPECT_EQ((Names{"Surveyed"}), listed(survey));
    survey.searchRecord.queenslandEmploymentSurvey.storage().set(0);
    EXPECT_EQ((Names{"Contacted"}), listed(survey));
    // An empty answer lists the same as "No".
    survey.searchRecord.queenslandEmploymentSurvey.setNull();
    EXPECT_EQ((Names{"Contacted"}), listed(survey));

    // Interim assessments: one row a training event holding one.
    const int interim =
        insert(schema::table::Mark, {{"name", "'Progressing'"}, {"type", item(CHOICE(MarkType, interimAssessment))}});
    const int otherInterim =
        insert(schema::table::Mark, {{"name", "'Behind'"}, {"type", item(CHOICE(MarkType, interimAssessment))}});
    const int final = insert(schema::table::Mark, {{"name", "'Competent'"}, {"isSuccess", "1"}});
    // An assessment hangs on a module event, which joins an event and a module enrolment, so both
    // are made first. Each call makes a pair of its own, and with that one possible row in the
    // result.
    auto assessedOn = [&](int ofEnrolment, const Item* type, const char* on, int mark) {
        const int held = insert(schema::table::Event,
                                {{"enrolment", id(ofEnrolment)},
                                 {"type", item(const_cast<Item*>(type))},
                                 {"date", date(on)},
                                 {"subject", "'Theory'"}});
        const int module = moduleEnrolment(ofEnrolment, CHOICE(ModuleEnrolmentStatus, training));
        insert(schema::table::ModuleEvent,
               {{"event", id(held)},
                {"moduleEnrolment", id(module)},
                {"mark", id(mark)},
                {"type", item(CHOICE(ModuleEventType, assessed))}});
    };
    const int twice = enrolment("TwoEvents", training);
    assessedOn(twice, CHOICE(EventType, training), "2024-02-01", interim);
    assessedOn(twice, CHOICE(EventType, training), "2024-03-01", interim);
    // A training event with a mark that is no interim one. "AtContact" below is the reverse, an
    // interim mark at an event that is no training; neither is listed.
    assessedOn(enrolment("FinalOnly", training), CHOICE(EventType, training), "2024-02-01", final);
    assessedOn(enrolment("AtContact", training), CHOICE(EventType, contact), "2024-02-01", interim);

    SearchEnrolmentsWithInterimAssessmentsPage& assessments =
        showing(SearchEnrolmentsWithInterimAssessmentsPage::create());
    EXPECT_EQ((Names{"TwoEvents", "TwoEvents"}), listed(assessments));
    // Leaves the event of 1 March and drops that of 1 February. One row is left, so the export,
    // which keeps one row a surname, shows that event and no other.
    setDay(assessments.assessment.datesFrom, 2024, 2, 15);
    EXPECT_EQ((Names{"TwoEvents"}), listed(assessments));
    EXPECT_EQ((std::vector<std::string>{"01/03/2024", "Theory"}), last(exported(assessments)["TwoEvents"], 2));
    EXPECT_EQ((std::vector<std::string>{"Date/10", "Subject/40"}), last(headingsOf(assessments), 2));
    // The assessment row reads as the base's dates row does.
    const std::vector<std::string> withAssessment = criteriaOf(assessments);
    // The base's own dates are set only now, after the criteria were read, so that their row is
    // not among those. With the same day in both, the two rows should differ in nothing but the
    // label.
    setDay(assessments.searchRecord.datesFrom, 2024, 2, 15);
    RecordingWriter base;
    assessments.writeExcelDateCriteria(base);
    ASSERT_EQ(1u, base.criteria.size());
    // Takes the base's row from its equals sign on and puts the other label in front.
    EXPECT_EQ("Assessment:" + base.criteria[0].substr(base.criteria[0].find('=')), withAssessment.back());
    assessments.searchRecord.datesFrom.setNull();
    // Both ranges are emptied so that the mark alone decides in the checks that follow.
    assessments.assessment.datesFrom.setNull();
    // An interim mark that nobody was given: it finds nothing, while the one that was given finds
    // both events again.
    assessments.assessment.mark.storeIdentity(otherInterim);
    EXPECT_EQ(Names{}, listed(assessments));
    assessments.assessment.mark.storeIdentity(interim);
    EXPECT_EQ((Names{"TwoEvents", "TwoEvents"}), listed(assessments));
}

TEST_P(SearchPagesServer, TheModuleSearchesFindNoneOrNoneRemaining)
{
    const Item* training = CHOICE(EnrolmentStatus, training);
    enrolment("None", training);
    moduleEnrolment(enrolment("AllDone", training), CHOICE(ModuleEnrolmentStatus, assessed));
    const int remaining = enrolment("OneLeft", training);
    moduleEnrolment(remaining, CHOICE(ModuleEnrolmentStatus, assessed));
    // One assessed and one still in training, so a module remains and the enrolment is on neither
    // list.
    moduleEnrolment(remaining, CHOICE(ModuleEnrolmentStatus, training));
    // A module that is only proposed still counts as remaining.
    moduleEnrolment(enrolment("Proposed", training), CHOICE(ModuleEnrolmentStatus, proposed));
    enrolment("Finished", CHOICE(EnrolmentStatus, completedSuccessfully));

    SearchEnrolmentsWithNoModulesPage& none = showing(SearchEnrolmentsWithNoModulesPage::create());
    // "Finished" has no modules either, but it is completed and the page keeps to active
    // enrolments.
    EXPECT_EQ((Names{"None"}), listed(none));
    EXPECT_EQ("Modules:=None enrolled", criteriaOf(none).front());
    SearchEnrolmentsWithNoRemainingModulesPage& noneLeft =
        showing(SearchEnrolmentsWithNoRemainingModulesPage::create());
    // "None" is here as well: an enrolment without modules has none remaining.
    EXPECT_EQ((Names{"AllDone", "None"}), listed(noneLeft));
    EXPECT_EQ("Modules:=None remaining", criteriaOf(noneLeft).front());
}

TEST_P(SearchPagesServer, TheIdentifierSearchByWhetherThereIsOneAndItsVerification)
{
    const Item* training = CHOICE(EnrolmentStatus, training);
    const int verified = enrolment("Verified", training);
    insert(schema::table::UniqueStudentIdentifier,
           {{"student", id(studentOf[verified])}, {"usi", "'VVVVVVVVVV'"}, {"verified", "'2024-01-05 09:00:00'"}});
    const int unverified = enrolment("Unverified", training);
    insert(schema::table::UniqueStudentIdentifier, {{"student", id(studentOf[unverified])}, {"usi", "'UUUUUUUUUU'"}});
    const int empty = enrolment("EmptyUsi", training);
    // A row with an empty identifier. With "NoRow" it makes the two ways of having none, and the
    // search has to treat them alike.
    insert(schema::table::UniqueStudentIdentifier, {{"student", id(studentOf[empty])}, {"usi", "''"}});
    enrolment("NoRow", training);
    enrolment("Finished", CHOICE(EnrolmentStatus, completedSuccessfully));

    SearchEnrolmentsWithUSIPage& usi = showing(SearchEnrolmentsWithUSIPage::create());
    pump();
    EXPECT_TRUE(usi.searchRecord.usiExists.isNull());
    // Whether an identifier is verified can be asked only once "USI?" is answered with yes.
    EXPECT_FALSE(usi.usiVerifiedEntry.field()->isEnabled());
    EXPECT_EQ((Names{"EmptyUsi", "NoRow", "Unverified", "Verified"}), listed(usi));
    // The menu is made again at each call, as the links are enabled or greyed by the state of the
    // page at that moment. A link that is not found counts as off, so the checks for false do not
    // prove that it is in the menu.
    auto linkOn = [&](const char* text) {
        com::Retained<qv::Menu> menu = usi.grid().makeGridMenu(true);
        qv::Link* link = shelltest::findLink(menu, text);
        return link != nullptr && link->isEnabled();
    };
    EXPECT_FALSE(linkOn("Verify All USI"));

    // The value is put into the record behind the entry's back. The entry and the page are
    // refreshed and the events pumped before the enabling of the second entry can be checked.
    usi.searchRecord.usiExists.storage().set(1);
    usi.usiExistsEntry.refresh();
    usi.refresh();
    pump();
    EXPECT_TRUE(usi.usiVerifiedEntry.field()->isEnabled());
    EXPECT_EQ((Names{"Unverified", "Verified"}), listed(usi));
    const std::vector<std::string> either = criteriaOf(usi);
    ASSERT_LE(2u, either.size());
    EXPECT_EQ((std::vector<std::string>{"USI:=Yes", "USI Verified:=Either"}),
              std::vector<std::string>(either.begin(), either.begin() + 2));
    EXPECT_EQ((std::vector<std::string>{"USI/10"}), last(headingsOf(usi), 1));
    EXPECT_EQ((std::vector<std::string>{"VVVVVVVVVV"}), last(exported(usi)["Verified"], 1));
    EXPECT_TRUE(linkOn("Verify All USI"));
    // "Verify USI" works on one student and needs a selected row; "Verify All USI" was already on
    // without one.
    usi.grid().select(verified, 1);
    usi.refresh();
    pump();
    EXPECT_TRUE(linkOn("Verify USI"));
    // A row selected, but "USI?" not "Yes": both greyed.
    usi.searchRecord.usiExists.setNull();
    usi.refresh();
    pump();
    EXPECT_FALSE(linkOn("Verify USI"));
    EXPECT_FALSE(linkOn("Verify All USI"));
    // Back to yes, since the criterion of verification applies only then.
    usi.searchRecord.usiExists.storage().set(1);

    usi.searchRecord.usiVerified.storage().set(0);
    EXPECT_EQ((Names{"Unverified"}), listed(usi));
    EXPECT_EQ("USI Verified:=Not yet verified", criteriaOf(usi)[1]);

    usi.searchRecord.usiExists.storage().set(0);
    // The verification criterion is still set to not verified, but plays no part for enrolments
    // without an identifier.
    EXPECT_EQ((Names{"EmptyUsi", "NoRow"}), listed(usi));
    EXPECT_EQ("USI:=No", criteriaOf(usi)[0]);

    // Without the edit right on students both are refused when run.
    PermissionTables::Rows denied;
    // A table of rights with one entry: the right to edit students is denied to role 1 and the
    // others are left as they are.
    denied.entry.push_back(
        {CHOICE(Entry, student), 1, Permission::Skip, Permission::Skip, Permission::Deny, Permission::Skip});
    Application::singleton()->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
    // Greyed, each says why when followed, and starts nothing.
    com::Retained<qv::Menu> menu = usi.grid().makeGridMenu(true);
    for (const char* caption : {"Verify USI", "Verify All USI"}) {
        qv::Link* link = shelltest::findLink(menu, caption, true);
        ASSERT_NE(nullptr, link) << caption;
        // Following a greyed link has to fail with the reason, so the text is read from the
        // failure. It names the link as well as the missing right.
        EXPECT_EQ(std::string("Access Denied\n - Access denied to: ") + caption +
                      "\nYour Roles do not give the right to edit Students.",
                  testing_support::failureText([&] { link->click(); }));
    }
    // The permissions belong to the application and would otherwise still be denied in the tests
    // that follow.
    Application::singleton()->permissions().resolve({1}, PermissionTables::schemaItems(), {});
}

TEST_P(SearchPagesServer, AVerificationIsStoredForTheStudentAskedForWithTheValuesSent)
{
    const Item* training = CHOICE(EnrolmentStatus, training);
    const int asked = enrolment("Asked", training);
    const int elsewhere = enrolment("Other", training);
    // The other student's identifier differs: identifiers are unique.
    insert(schema::table::UniqueStudentIdentifier, {{"student", id(studentOf[asked])}, {"usi", "'ABCDEFGHJK'"}});
    insert(schema::table::UniqueStudentIdentifier, {{"student", id(studentOf[elsewhere])}, {"usi", "'KJHGFEDCBA'"}});
    SearchEnrolmentsWithUSIPage& usi = showing(SearchEnrolmentsWithUSIPage::create());
    auto& grid = dynamic_cast<SearchEnrolmentsWithUSIPage::Grid&>(usi.grid());
    // Builds an answer as it comes back from the service: the values that were sent, with the
    // status it gave them.
    auto request = [](int status) {
        USIVerify* made = USIVerify::create();
        made->usi = com::String("ABCDEFGHJK");
        made->surname = com::String("Asked");
        made->givenName = com::String("Pat");
        made->dateOfBirth = com::Clock(dayOf(1990, 4, 3));
        made->status = status;
        return made;
    };
    // Gives the stored surname only if the row is marked verified, and "" otherwise, so one call
    // tells both whether and with what it was stored.
    auto stored = [&](int ofEnrolment) {
        return single("select [verifiedSurname] from [UniqueStudentIdentifier] where [student] = " +
                      id(studentOf[ofEnrolment]) + " and [verified] is not null");
    };
    // Renamed and another row selected while the service answered: the values sent, for the
    // student asked for.
    other("update [Person] set [surname] = 'Renamed' where [_identity] = " + id(personOf(studentOf[asked])));
    usi.grid().select(1, 0);
    // None of these three answers may mark the identifier as verified, a partly valid one
    // included.
    for (int status : {USIVerify::Invalid, USIVerify::PartlyValid, USIVerify::Deactivated}) {
        bool accepted = true;
        grid.verified(nullptr,
                      SearchEnrolmentsWithUSIPage::Grid::Verification::create(studentOf[asked], request(status)),
                      accepted);
        EXPECT_EQ("", stored(asked)) << status;
    }
    bool accepted = true;
    grid.verified(nullptr,
                  SearchEnrolmentsWithUSIPage::Grid::Verification::create(studentOf[asked], request(USIVerify::Valid)),
                  accepted);
    // The surname on record is "Renamed" by now. What must be stored is the name the service
    // confirmed, "Asked", taken from the request.
    EXPECT_EQ("Asked", stored(asked));
    EXPECT_EQ(
        "Pat",
        single("select [verifiedGivenName] from [UniqueStudentIdentifier] where [student] = " + id(studentOf[asked])));
    // Cut to ten characters so that a time of day after the date, should the server return one,
    // does not matter.
    EXPECT_EQ("1990-04-03",
              single("select [verifiedDob] from [UniqueStudentIdentifier] where [student] = " + id(studentOf[asked]))
                  .substr(0, 10));
    // The answer went to one student alone, the one named in the verification.
    EXPECT_EQ("", stored(elsewhere));

    // A row gone meanwhile stays gone.
    other("delete from [UniqueStudentIdentifier] where [student] = " + id(studentOf[elsewhere]));
    grid.verified(
        nullptr,
        SearchEnrolmentsWithUSIPage::Grid::Verification::create(studentOf[elsewhere], request(USIVerify::Valid)),
        accepted);
    EXPECT_EQ("0",
              single("select count(*) from [UniqueStudentIdentifier] where [student] = " + id(studentOf[elsewhere])));
}

TEST_P(SearchPagesServer, TheHomePageTargetsOpenByName)
{
    // The names are plain text here, as they would be in a link, so renaming a page class without
    // keeping its name fails this test. Each page has to be possible to make without arguments.
    for (const char* name : {"SearchEnrolmentsDueForAssessmentPage",
                             "SearchEnrolmentsDueToCommencePage",
                             "SearchEnrolmentsDueToCompletePage",
                             "SearchEnrolmentsApprenticeshipDueToCompletePage",
                             "SearchEnrolmentsByAgentPage",
                             "SearchEnrolmentsNoAgentPage",
                             "SearchEnrolmentsSubcontractorPage",
                             "SearchEnrolmentsWithNoTrainerPage",
                             "SearchEnrolmentsWithPlacementPage",
                             "SearchEnrolmentsDueForContactPage",
                             "SearchEnrolmentsRecommencePage",
                             "SearchEnrolmentsRecommenceShouldPage",
                             "SearchEnrolmentsSupersedePage",
                             "SearchEnrolmentsSupersedeShouldPage",
                             "SearchEnrolmentsThatHaveStalledPage",
                             "SearchEnrolmentsDeliveryMethodPage",
                             "SearchEnrolmentsUnder18Page",
                             "SearchVetFeeHelpEnrolmentsPage",
                             "SearchEnrolmentsWithNoTFNPage",
                             "SearchEnrolmentsVETInSchoolsPage",
                             "SearchEnrolmentsWithNoApprenticeshipNumbersPage",
                             "SearchEnrolmentsWithQueenslandEmploymentSurveyPage",
                             "SearchEnrolmentsWithInterimAssessmentsPage",
                             "SearchEnrolmentsWithNoModulesPage",
                             "SearchEnrolmentsWithNoRemainingModulesPage",
                             "SearchEnrolmentsWithUSIPage"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(PageFactories::has(name));
        // The cast fails for a null pointer and for a page of another kind alike, so a name that
        // leads to the wrong page is caught too.
        EXPECT_NE(nullptr, dynamic_cast<SearchEnrolmentsBasePage*>(PageFactories::makePage(name)));
    }
}

// Tests written with TEST_P run only when the suite is instantiated. This does so for both
// servers, and each expectation above has to hold on the two of them.
ODBC_ON_BOTH_SERVERS(SearchPagesServer);

}  // namespace searchpagestest
