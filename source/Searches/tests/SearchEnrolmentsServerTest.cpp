// The enrolment search headless over MariaDB and PostgreSQL: the enrolment-is rules with and
// without dates against hand-written SQL over twenty enrolments, the other criteria, the default
// criteria, the form's rows by policy, and the grid's start column.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Searches/SearchEnrolmentsPage.h"
#include "StudentViewSupport.h"
#include "definition/schemaHandles.h"
#include "schema/Localize.h"

using namespace peopletest;

namespace searchestest {

using Item = framework::ModelOfChoiceItem;

// Fills a date value from text of the form "2024-03-01" by fixed position: characters 0 to 3 are
// the year, 5 and 6 the month, 8 and 9 the day. std::stoi reads base ten, so "08" gives 8. Empty
// text means no date and must return before the parsing, because stoi throws on an empty string.
void setIsoDay(fabrication::DateValue& value, const std::string& iso)
{
    if (iso.empty()) {
        value.setNull();
        return;
    }
    value.storage().setYear(std::stoi(iso.substr(0, 4)));
    value.storage().setMonth(std::stoi(iso.substr(5, 2)));
    value.storage().setDay(std::stoi(iso.substr(8, 2)));
}

// One seeded enrolment: its status and dates ("" for none).
struct Seed {
    // A pointer to the shared choice item, so that a seed names its status by meaning and the SQL
    // gets its identity through item().
    Item* status;
    // An absent date is the empty string and must not be a null pointer, because date() reads the
    // first character without a test.
    const char *enrolled, *commenced, *completed, *suspended, *proposedCommencement, *proposedCompletion,
        *proposedResume;
};

// A search whose employer criterion asks whether the enrolment has an employer at all.
class EmployerIsSearch : public SearchEnrolmentsBasePage {
public:
    // The base is constructed before the members, so it is handed a reference to a grid that does
    // not exist yet. The entries and the default criteria therefore wait for the constructor's
    // body, when both members are there.
    EmployerIsSearch()
        : SearchEnrolmentsBasePage(_grid, com::String("Search {Enrolment|s} by Employer"), true), _grid(*this, _rows)
    {
        prepareEntries();
        setDefaultCriteria();
    }

private:
    // Must stay declared before _grid: members are constructed in order of declaration, and the
    // grid's constructor takes these rows. They are also destroyed in reverse, so the grid goes
    // before the rows it was given.
    Rows _rows;
    BaseGrid _grid;
};

// Holds the page under test and the identities of the seeded rows. A test usually writes its rows,
// opens the page with showSearch(), sets criteria, and compares searched(), the page's own query,
// with identities(), the same question put as plain SQL.
class SearchEnrolmentsServer : public StudentServerTest {
protected:
    void SetUp() override
    {
        StudentServerTest::SetUp();
        // A fatal assertion in the base's SetUp returns from that function alone, so without this
        // test the set-up would carry on here after it had failed.
        if (HasFatalFailure())
            return;
        // The policies are global and outlive a test, so they are loaded with null both here and
        // in TearDown. Otherwise what one test sets with setPolicy could reach the next.
        Policy::global().load(nullptr);
    }
    void TearDown() override
    {
        // The page is released first, while what the base's SetUp prepared is still there. The
        // order is the reverse of SetUp.
        search.clear();
        Policy::global().load(nullptr);
        StudentServerTest::TearDown();
    }

    // Runs a hand-written condition through other() and reads the identities out of the text it
    // returns. The condition stands alone after "where", so it may hold an "or" at its top level
    // without brackets. The ascending order matches the sort in searched(), which lets the two
    // vectors be compared directly.
    std::vector<int> identities(const std::string& where)
    {
        std::vector<int> found;
        std::istringstream lines(other("select [_identity] from [Enrolment] where " + where + " order by [_identity]"));
        std::string line;
        while (std::getline(lines, line))
            if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
                found.push_back(std::stoi(line));
        return found;
    }
    // Gives a seed's date as SQL: "" becomes the bare word NULL, anything else a quoted literal.
    static std::string date(const char* iso) { return *iso == 0 ? "NULL" : quoted(iso); }

    // Twenty enrolments of one course around the range 1 March to 30 June 2024: of every status,
    // started before, in and after it, some without the proposed dates.
    void writeEnrolments()
    {
        // The qualification is needed: the fixture's own integer member course hides the base's
        // function of the same name.
        course = StudentServerTest::course("BSB40120", "Certificate IV in Business");
        otherCourse = StudentServerTest::course("CHC33015", "Certificate III in Individual Support");
        reportTo = insert(schema::table::ReportTo, {{"state", "2"}});
        location = insert(schema::table::DeliveryLocation, {{"identifier", "'MEL'"}, {"name", "'Melbourne'"}});
        // The rows are known later by their position here, counted from 0, so a row put in the
        // middle would shift the numbers used in the tests. Several dates lie just inside or
        // outside the range: row 4 enrolled on 1 March itself, and row 15 was suspended on 20
        // February, before it begins. Rows 17 and 18 are the odd ones, a training enrolment that
        // has no commencement date and one still entering.
        const Seed seeds[] = {
            {CHOICE(EnrolmentStatus, enrolled), "2024-02-01", "", "", "", "2024-04-01", "", ""},
            {CHOICE(EnrolmentStatus, enrolled), "2024-05-01", "", "", "", "", "", ""},
            {CHOICE(EnrolmentStatus, enrolled), "2024-08-01", "", "", "", "2024-09-01", "2024-12-01", ""},
            {CHOICE(EnrolmentStatus, training), "2023-12-01", "2024-01-15", "", "", "", "2024-05-01", ""},
            {CHOICE(EnrolmentStatus, training), "2024-03-01", "2024-04-10", "", "", "", "", ""},
            {CHOICE(EnrolmentStatus, training), "2024-06-01", "2024-07-15", "", "", "", "2024-10-01", ""},
            {CHOICE(EnrolmentStatus, cancelled), "2023-11-01", "2023-12-01", "2024-02-15", "", "", "", ""},
            {CHOICE(EnrolmentStatus, cancelled), "2024-01-01", "2024-02-01", "2024-04-20", "", "", "", ""},
            {CHOICE(EnrolmentStatus, completedSuccessfully), "2023-10-01", "2023-11-01", "2024-05-30", "", "", "", ""},
            {CHOICE(EnrolmentStatus, completedSuccessfully), "2023-01-01", "2023-02-01", "2023-12-01", "", "", "", ""},
            {CHOICE(EnrolmentStatus, completedUnsuccessfully), "2024-01-10", "2024-02-10", "2024-07-10", "", "", "",
             ""},
            {CHOICE(EnrolmentStatus, completedUnsuccessfully), "2024-02-10", "2024-03-10", "2024-06-10", "", "", "",
             ""},
            {CHOICE(EnrolmentStatus, didNotStart), "2024-02-01", "", "2024-03-15", "", "", "", ""},
            {CHOICE(EnrolmentStatus, didNotStart), "2024-04-01", "", "", "", "", "", ""},
            {CHOICE(EnrolmentStatus, suspended), "2023-12-01", "2024-01-10", "", "2024-04-01", "", "", "2024-05-15"},
            {CHOICE(EnrolmentStatus, suspended), "2024-01-01", "2024-02-10", "", "2024-02-20", "", "", ""},
            {CHOICE(EnrolmentStatus, suspended), "2024-05-01", "2024-05-20", "", "2024-08-01", "", "", "2024-09-01"},
            {CHOICE(EnrolmentStatus, training), "2024-02-01", "", "", "", "2024-03-05", "", ""},
            {CHOICE(EnrolmentStatus, entering), "2024-04-15", "", "", "", "", "", ""},
            {CHOICE(EnrolmentStatus, enrolled), "2023-06-01", "", "", "", "2024-12-01", "", ""},
        };
        int n = 0;
        for (const Seed& seed : seeds) {
            char identifier[8];
            // Raises n before it is used, so n runs from 1 to 20 below and the row at position 0
            // is student S01. With n % 4 == 0 the other course goes to positions 3, 7, 11, 15 and
            // 19.
            std::snprintf(identifier, sizeof identifier, "S%02d", ++n);
            const int student = storedStudent(Surnames[n % 5], "Pat", identifier);
            // Inserted one by one so that enrolments[i] is the identity of seeds[i]. The tests
            // rely on this to name rows by position.
            enrolments.push_back(insert(schema::table::Enrolment,
                                        {{"student", std::to_string(student)},
                                         {"course", std::to_string(n % 4 == 0 ? otherCourse : course)},
                                         {"reportTo", std::to_string(reportTo)},
                                         {"defaultDeliveryLocation", std::to_string(location)},
                                         {"status", item(seed.status)},
                                         {"enrolmentDate", date(seed.enrolled)},
                                         {"commencementDate", date(seed.commenced)},
                                         {"completionDate", date(seed.completed)},
                                         {"suspendedDate", date(seed.suspended)},
                                         {"proposedCommencementDate", date(seed.proposedCommencement)},
                                         {"proposedCompletionDate", date(seed.proposedCompletion)},
                                         {"proposedResumeDate", date(seed.proposedResume)}}));
        }
    }

    // Makes a new page and puts it in place of the one held before. A test that changes the policy
    // or the reporting bodies needs a new page, since the defaults and the form are looked at on a
    // page opened afterwards.
    SearchEnrolmentsPage& showSearch()
    {
        search = SearchEnrolmentsPage::create();
        show(search);
        return *search;
    }
    // Sets the enrolment-is choice and the two dates in the record itself, then refreshes the
    // three entries so that they agree with it. An empty string clears that end of the range.
    void criteria(Item* is, const std::string& from, const std::string& thru)
    {
        search->searchRecord.enrolmentIs.setItem(is);
        setIsoDay(search->searchRecord.datesFrom, from);
        setIsoDay(search->searchRecord.datesThru, thru);
        search->enrolmentIsEntry.refresh();
        search->datesFromEntry.refresh();
        search->datesThruEntry.refresh();
    }
    // The enrolments the grid's query lists with the criteria now, by identity.
    std::vector<int> searched() { return searched(*search); }
    // Asks the page's own query without going through the grid or through check(), so a test that
    // cares about mandatory dates must call check() itself. It takes the base class so that it
    // serves both the ordinary page and EmployerIsSearch.
    static std::vector<int> searched(SearchEnrolmentsBasePage& searching)
    {
        // Objects autoreleased during the query are let go when this call ends. That matters in
        // the loops, which call this dozens of times in one test.
        com::AutoreleaseScope scope;
        SearchEnrolmentsBasePage::Rows& query = searching.rows();
        // The query belongs to the page and is used again for the next criteria. Without the
        // clear, restrictQuery() would add its conditions to those left from the call before, and
        // the list would shrink from case to case.
        query.Where::clear();
        searching.restrictQuery();
        std::vector<int> found;
        query.select();
        while (query.fetch())
            found.push_back(query.identity());
        query.close();
        // The page lists in its own order, which is not what is being compared here.
        std::sort(found.begin(), found.end());
        return found;
    }

    // Five names for the n % 5 in writeEnrolments(). The grid test indexes it with n directly,
    // from 1 to 3, so it needs at least four.
    static constexpr const char* Surnames[] = {"Jones", "Brown", "Smith", "Adams", "Young"};
    com::Retained<SearchEnrolmentsPage> search;
    int course = 0, otherCourse = 0, reportTo = 0, location = 0;
    // Identities in the order of the seeds, not sorted. Sort a copy before comparing it with
    // searched().
    std::vector<int> enrolments;
};

// A condition's text with the range's dates, each a literal or NULL where it is not given.
std::string withDates(std::string where, const std::string& from, const std::string& thru)
{
    where = std::regex_replace(where, std::regex("\\{F\\}"), from.empty() ? "NULL" : "'" + from + "'");
    // An end that is not given becomes the word NULL without quotes, which makes its half of a
    // condition true. With no thru date, "({T} is null or c <= {T})" turns into "(NULL is null or
    // c <= NULL)", and the first part holds for each row.
    return std::regex_replace(where, std::regex("\\{T\\}"), thru.empty() ? "NULL" : "'" + thru + "'");
}

// Runs each rule four times, without dates, with either one and with both, and compares the page's
// list with that of separate SQL. A second pass checks four rules against lists worked out by
// hand, so that a mistake made alike in the page and in the SQL would still show.
TEST_P(SearchEnrolmentsServer, TheEnrolmentIsRulesListWhatTheirSqlLists)
{
    writeEnrolments();
    showSearch();
    auto status = [](Item* s) { return std::to_string(s->identity()); };
    // The statuses that count as having started. Cancelled and suspended belong here, while
    // enrolled, entering and did not start do not.
    const std::string started = "[status] in (" + status(CHOICE(EnrolmentStatus, training)) + "," +
        status(CHOICE(EnrolmentStatus, cancelled)) + "," + status(CHOICE(EnrolmentStatus, completedSuccessfully)) +
        "," + status(CHOICE(EnrolmentStatus, completedUnsuccessfully)) + "," +
        status(CHOICE(EnrolmentStatus, suspended)) + ")";
    auto is = [&](Item* s) { return "[status] = " + status(s); };
    // Both ends are inclusive. A row whose column is null drops out as soon as one end is given,
    // because a comparison with null is not true. The due rules add "is null or" to keep such
    // rows, and need brackets around the range for it.
    auto range = [](const std::string& column) {
        return "({F} is null or " + column + " >= {F}) and ({T} is null or " + column + " <= {T})";
    };
    const std::string enrolled = is(CHOICE(EnrolmentStatus, enrolled));
    const std::string enrolledOrTraining = "[status] in (" + status(CHOICE(EnrolmentStatus, enrolled)) + "," +
        status(CHOICE(EnrolmentStatus, training)) + ")";
    // A cancelled enrolment counts as completed: its completion date is when it ended.
    const std::string completedAny = "[status] in (" + status(CHOICE(EnrolmentStatus, cancelled)) + "," +
        status(CHOICE(EnrolmentStatus, completedSuccessfully)) + "," +
        status(CHOICE(EnrolmentStatus, completedUnsuccessfully)) + ")";
    // Still running at the start of the range: not completed, or completed on the first day or
    // later. With 1 March, row 6, completed on 15 February, is out and row 7, completed on 20
    // April, is in.
    const std::string runningFrom = "({F} is null or [completionDate] is null or [completionDate] >= {F})";
    struct Case {
        Item* is;
        // Kept apart from the dated text because a range can change the meaning of a rule, not
        // just narrow it. Training without dates is the one status, but with dates it takes
        // whatever had started and was running, such as row 8, which was completed successfully on
        // 30 May 2024.
        std::string undated;  // without either date
        std::string dated;  // with one or both: {F} and {T} stand for them
    };
    // Active shows the widest change. Without dates it is enrolled or training. From 1 March to 30
    // June it also takes row 7, cancelled within the range, and row 14, suspended on 1 April, but
    // not row 15, suspended on 20 February. The two continuing rules read one date each and leave
    // their undated text empty, since the loop never gets to it. Continuing from needs a
    // commencement strictly before the first day, and continuing through a completion strictly
    // after the last.
    const std::vector<Case> cases = {
        {CHOICE(EnrolmentIs, all), "1 = 1", "1 = 1"},
        {CHOICE(EnrolmentIs, active), enrolledOrTraining,
         "(" + enrolled + " and ({T} is null or [enrolmentDate] <= {T})) or ([status] in (" +
             status(CHOICE(EnrolmentStatus, training)) + "," + status(CHOICE(EnrolmentStatus, cancelled)) + "," +
             status(CHOICE(EnrolmentStatus, completedSuccessfully)) + "," +
             status(CHOICE(EnrolmentStatus, completedUnsuccessfully)) + ") and " + runningFrom +
             " and ({T} is null or [commencementDate] <= {T})) or (" + is(CHOICE(EnrolmentStatus, suspended)) +
             " and ({F} is null or [suspendedDate] >= {F}) and ({T} is null or [commencementDate] <= {T}))"},
        {CHOICE(EnrolmentIs, cancelled), is(CHOICE(EnrolmentStatus, cancelled)),
         is(CHOICE(EnrolmentStatus, cancelled)) + " and " + range("[completionDate]")},
        {CHOICE(EnrolmentIs, commenced), started, started + " and " + range("[commencementDate]")},
        {CHOICE(EnrolmentIs, completed), completedAny, completedAny + " and " + range("[completionDate]")},
        {CHOICE(EnrolmentIs, completedSuccessfully), is(CHOICE(EnrolmentStatus, completedSuccessfully)),
         is(CHOICE(EnrolmentStatus, completedSuccessfully)) + " and " + range("[completionDate]")},
        {CHOICE(EnrolmentIs, completedUnsuccessfully), is(CHOICE(EnrolmentStatus, completedUnsuccessfully)),
         is(CHOICE(EnrolmentStatus, completedUnsuccessfully)) + " and " + range("[completionDate]")},
        {CHOICE(EnrolmentIs, continuingFrom), "",
         started + " and [commencementDate] < {F} and ([completionDate] is null or [completionDate] >= {F})"},
        {CHOICE(EnrolmentIs, continuingThru), "",
         started + " and [commencementDate] <= {T} and ([completionDate] is null or [completionDate] > {T})"},
        {CHOICE(EnrolmentIs, didNotStart), is(CHOICE(EnrolmentStatus, didNotStart)),
         is(CHOICE(EnrolmentStatus, didNotStart)) + " and " + range("[completionDate]")},
        {CHOICE(EnrolmentIs, dueToCommence), enrolled,
         enrolled + " and ([proposedCommencementDate] is null or (" + range("[proposedCommencementDate]") + "))"},
        {CHOICE(EnrolmentIs, dueToComplete), enrolledOrTraining,
         enrolledOrTraining + " and ([proposedCompletionDate] is null or (" + range("[proposedCompletionDate]") + "))"},
        {CHOICE(EnrolmentIs, dueToResume), is(CHOICE(EnrolmentStatus, suspended)),
         is(CHOICE(EnrolmentStatus, suspended)) + " and ([proposedResumeDate] is null or (" +
             range("[proposedResumeDate]") + "))"},
        // With a range, the enrolment date alone decides, whatever the status.
        {CHOICE(EnrolmentIs, enrolled), enrolled, range("[enrolmentDate]")},
        {CHOICE(EnrolmentIs, suspended), is(CHOICE(EnrolmentStatus, suspended)),
         is(CHOICE(EnrolmentStatus, suspended)) + " and " + range("[suspendedDate]")},
        {CHOICE(EnrolmentIs, training), is(CHOICE(EnrolmentStatus, training)),
         started + " and " + runningFrom + " and ({T} is null or [commencementDate] <= {T})"},
    };
    const std::string From = "2024-03-01", Thru = "2024-06-30";
    // Each pair is a from and a thru date, "" for an open end.
    const std::vector<std::pair<std::string, std::string>> ranges = {{"", ""}, {From, ""}, {"", Thru}, {From, Thru}};
    for (const Case& each : cases)
        for (const auto& [from, thru] : ranges) {
            SCOPED_TRACE(std::string(each.is->name()->text()) + " from '" + from + "' thru '" + thru + "'");
            criteria(each.is, from, thru);
            // Continuing from lacks its date in two of the four ranges, the one without dates and
            // the one with a thru date alone. Continuing through lacks its own in two likewise.
            const bool needsFrom = each.is == CHOICE(EnrolmentIs, continuingFrom) && from.empty();
            const bool needsThru = each.is == CHOICE(EnrolmentIs, continuingThru) && thru.empty();
            if (needsFrom || needsThru) {
                // The mandatory date stops the search before the query runs.
                EXPECT_FALSE(search->check());
                continue;
            }
            EXPECT_TRUE(search->check());
            // One date is enough for the dated wording. The undated one holds only when both are
            // missing.
            const std::string& where = from.empty() && thru.empty() ? each.undated : each.dated;
            EXPECT_EQ(identities(withDates(where, from, thru)), searched());
        }
    // The rules' plain words, by hand over the seeds: with a range, "enrolled" takes whoever
    // enrolled in it, whatever the status; the due rules keep an empty proposed date; "all" is
    // every enrolment.
    auto seeds = [&](std::initializer_list<int> at) {
        std::vector<int> found;
        for (int n : at)
            found.push_back(enrolments[n]);
        std::sort(found.begin(), found.end());
        return found;
    };
    struct ByHand {
        Item* is;
        std::vector<int> found;
    };
    // The range is 1 March to 30 June. Enrolled takes row 4 on the first day itself, row 13, which
    // did not start, and row 18, still entering. Due to commence takes row 0, proposed for 1
    // April, and row 1, which has no proposed date, but not rows 2 and 19, proposed for September
    // and December. Due to resume takes row 14, and row 15 for its empty date, but not row 16, due
    // in September.
    const ByHand byHand[] = {
        {CHOICE(EnrolmentIs, enrolled), seeds({1, 4, 5, 13, 16, 18})},
        {CHOICE(EnrolmentIs, dueToCommence), seeds({0, 1})},
        {CHOICE(EnrolmentIs, dueToComplete), seeds({0, 1, 3, 4, 17, 19})},
        {CHOICE(EnrolmentIs, dueToResume), seeds({14, 15})},
    };
    for (const ByHand& each : byHand) {
        SCOPED_TRACE(std::string(each.is->name()->text()) + " by hand");
        criteria(each.is, From, Thru);
        EXPECT_EQ(each.found, searched());
    }
    criteria(CHOICE(EnrolmentIs, all), "", "");
    // Compared with the identities noted at insertion rather than with SQL, so a row that the
    // page's query drops for a missing date or detail would be noticed.
    std::vector<int> every = enrolments;
    std::sort(every.begin(), every.end());
    EXPECT_EQ(every, searched());
}

// A continuing search without its date does not run: the entry says what it lacks and the grid
// keeps what it listed before.
TEST_P(SearchEnrolmentsServer, AContinuingSearchWithoutItsDateKeepsTheGrid)
{
    writeEnrolments();
    showSearch();
    pump();
    const char* listed = "Page 1 of 1: First Previous 1 Next Last, 20 records.";
    // Fatal on purpose: unless the twenty records are listed before the search, finding the same
    // line afterwards would prove nothing.
    ASSERT_TRUE(holdsText(document(), listed)) << joined(document());
    for (Item* is : {CHOICE(EnrolmentIs, continuingFrom), CHOICE(EnrolmentIs, continuingThru)}) {
        SCOPED_TRACE(is->name()->text());
        criteria(is, "", "");
        // Goes through the page's own search, unlike searched(), because what is tested is that
        // the missing date stops it.
        search->search();
        pump();
        EXPECT_TRUE(holdsText(document(), listed)) << joined(document());
        // Gathers the lines that carry the message, so the test does not depend on where in the
        // menu it stands. On a failure the whole menu is printed.
        std::string said;
        for (const std::string& line : menuLines())
            if (line.find("cannot be left blank") != std::string::npos)
                said += line;
        EXPECT_FALSE(said.empty()) << ::testing::PrintToString(menuLines());
    }
}

// Gives chosen rows the details that the other criteria ask for, then takes the criteria one at a
// time on a single page, clearing the form in between. The enrolment-is choice stays at all
// without dates, so the criterion under test alone decides the list.
TEST_P(SearchEnrolmentsServer, TheOtherCriteriaListWhatTheirSqlLists)
{
    writeEnrolments();
    auto id = [](int identity) { return std::to_string(identity); };
    auto at = [&](int n) { return id(enrolments[n]); };
    const int secondBody = insert(schema::table::ReportTo, {{"state", "3"}});
    // One group over two intakes of different courses. Searching by the group must list rows 0, 2
    // and 3, which neither intake would give by itself.
    const int group = insert(schema::table::IntakeGroup, {{"identifier", "'G1'"}, {"name", "'Group'"}});
    const int intake =
        insert(schema::table::Intake,
               {{"course", id(course)}, {"identifier", "'I1'"}, {"name", "'March'"}, {"group", id(group)}});
    const int otherIntake =
        insert(schema::table::Intake,
               {{"course", id(otherCourse)}, {"identifier", "'I2'"}, {"name", "'May'"}, {"group", id(group)}});
    const int fundingType = insert(schema::table::FundingType, {{"name", "'Fee for service'"}});
    const int employerGroup = insert(schema::table::EmployerGroup, {{"name", "'Builders'"}});
    // Acme is in the employer group and Bolt, below, is not. The case that chooses both a group
    // and an employer depends on this difference.
    const int acme = insert(schema::table::Employer, {{"name", "'Acme'"}, {"group", id(employerGroup)}});
    const int bolt = insert(schema::table::Employer, {{"name", "'Bolt'"}});
    const int school = insert(schema::table::School, {{"name", "'High'"}});
    const int trainer = insert(schema::table::Trainer, {{"person", id(person("Teach", "Terry"))}});
    const int sydney = insert(schema::table::DeliveryLocation, {{"identifier", "'SYD'"}, {"name", "'Sydney'"}});
    // The funding rows: the second funding of an enrolment counts as much as its default one.
    other(insertSql(schema::table::Funding, {{"enrolment", at(1)}, {"type", id(fundingType)}}) +
          insertSql(schema::table::Funding, {{"enrolment", at(6)}, {"type", id(fundingType)}}) +
          "update [Enrolment] set [intake] = " + id(intake) + " where [_identity] in (" + at(0) + "," + at(2) + ");" +
          "update [Enrolment] set [intake] = " + id(otherIntake) + " where [_identity] = " + at(3) + ";" +
          "update [Enrolment] set [reportTo] = " + id(secondBody) + " where [_identity] in (" + at(4) + "," + at(5) +
          ");" + "update [Enrolment] set [employer] = " + id(acme) + " where [_identity] in (" + at(7) + "," + at(8) +
          ");" + "update [Enrolment] set [employer] = " + id(bolt) + " where [_identity] = " + at(9) + ";" +
          "update [Student] set [currentEmployer] = " + id(bolt) +
          " where [_identity] in (select [student] from [Enrolment] where [_identity] in (" + at(8) + "," + at(10) +
          "));" + "update [Enrolment] set [school] = " + id(school) + ", [vetInSchools] = 1 where [_identity] in (" +
          at(11) + "," + at(12) + ");" + "update [Enrolment] set [vetInSchools] = 0 where [_identity] = " + at(13) +
          ";" + "update [Enrolment] set [trainer] = " + id(trainer) + " where [_identity] in (" + at(14) + "," +
          at(15) + ");" + "update [Enrolment] set [defaultDeliveryLocation] = " + id(sydney) +
          " where [_identity] = " + at(16) + ";");
    showSearch();
    SearchEnrolmentsPage& searching = *search;
    // Brings the form back to asking nothing, since the cases share one page and a criterion left
    // behind would narrow the next list.
    auto reset = [&]() {
        const std::vector<fabrication::ReferEntry*> entries = {
            &searching.courseEntry,           &searching.intakeEntry,   &searching.intakeGroupEntry,
            &searching.fundingTypeEntry,      &searching.employerEntry, &searching.employerGroupEntry,
            &searching.deliveryLocationEntry, &searching.schoolEntry,   &searching.trainerEntry};
        for (fabrication::ReferEntry* entry : entries) {
            // Both the identity and the typed text are cleared, because one case types a course
            // without choosing it. textChanged() then tells the entry that its text is different.
            entry->setIdentity(0);
            entry->editText().setString(com::String(""));
            entry->textChanged();
        }
        searching.searchRecord.reportTo.setNull();
        searching.reportToEntry.refresh();
        // The tick goes back to 0, its default, while VET in schools goes back to null, because
        // there 0 is an answer of its own and null means the question is not asked.
        searching.searchRecord.employerCurrent.storage().set(0);
        searching.searchRecord.vetInSchools.setNull();
        criteria(CHOICE(EnrolmentIs, all), "", "");
    };
    auto yes = [](fabrication::BooleanValue& flag, bool on) { flag.storage().set(on ? 1 : 0); };
    struct Case {
        const char* name;
        // Run after reset() and not while the table is built, so the choices of one case cannot
        // mix with those of another.
        std::function<void()> choose;
        std::string where;
    };
    const std::vector<Case> cases = {
        {"course", [&] { searching.courseEntry.setIdentity(otherCourse); }, "[course] = " + id(otherCourse)},
        {"a course only typed, by the entry's own rule",
         [&] {
             // The text occurs in the name of one of the two courses, "Certificate III in
             // Individual Support", so typing it must give the same list as choosing that course.
             searching.courseEntry.editText().setString(com::String("Individual"));
             searching.courseEntry.textChanged();
         },
         "[course] = " + id(otherCourse)},
        {"intake", [&] { searching.intakeEntry.setIdentity(intake); }, "[intake] = " + id(intake)},
        {"intake group, through the intake", [&] { searching.intakeGroupEntry.setIdentity(group); },
         "[intake] in (" + id(intake) + "," + id(otherIntake) + ")"},
        {"report-to",
         [&] {
             searching.searchRecord.reportTo.storeIdentity(secondBody);
             searching.reportToEntry.refresh();
         },
         "[reportTo] = " + id(secondBody)},
        {"funding type, through any funding", [&] { searching.fundingTypeEntry.setIdentity(fundingType); },
         "[_identity] in (select [enrolment] from [Funding] where [type] = " + id(fundingType) + ")"},
        {"employer of the enrolment", [&] { searching.employerEntry.setIdentity(bolt); }, "[employer] = " + id(bolt)},
        {"current employer of the student",
         [&] {
             // Bolt is the employer of row 9, but the current employer of the students of rows 8
             // and 10. The tick must therefore change the list from the one to the other two.
             searching.employerEntry.setIdentity(bolt);
             yes(searching.searchRecord.employerCurrent, true);
         },
         "[student] in (select [_identity] from [Student] where [currentEmployer] = " + id(bolt) + ")"},
        {"an employer group over the employer",
         [&] {
             // The group takes the place of the employer and is not combined with it. Its one
             // member, Acme, has rows 7 and 8. Bolt is outside the group, so both conditions
             // together would list nothing.
             searching.employerEntry.setIdentity(bolt);
             searching.employerGroupEntry.setIdentity(employerGroup);
         },
         "[employer] in (select [_identity] from [Employer] where [group] = " + id(employerGroup) + ")"},
        {"delivery location", [&] { searching.deliveryLocationEntry.setIdentity(sydney); },
         "[defaultDeliveryLocation] = " + id(sydney)},
        {"school", [&] { searching.schoolEntry.setIdentity(school); }, "[school] = " + id(school)},
        {"trainer", [&] { searching.trainerEntry.setIdentity(trainer); }, "[trainer] = " + id(trainer)},
        {"VET in schools", [&] { yes(searching.searchRecord.vetInSchools, true); }, "[vetInSchools] = 1"},
        {"not VET in schools", [&] { yes(searching.searchRecord.vetInSchools, false); }, "[vetInSchools] = 0"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        reset();
        each.choose();
        const std::vector<int> expected = identities(each.where);
        // Guards the case itself: two empty lists would be equal and the comparison below would
        // pass without testing anything.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(expected, searched());
    }
}

TEST_P(SearchEnrolmentsServer, TheDefaultsTakeTheOnlyReportingBodyAndAll)
{
    reportTo = insert(schema::table::ReportTo, {{"state", "2"}});
    // The bodies as the sign-in reads them.
    application->reportToBodies().clear();
    // The second argument is the state, the same 2 that was written to the table above.
    application->reportToBodies().add(reportTo, 2);
    showSearch();
    EXPECT_TRUE(search->searchRecord.enrolmentIs.is(CHOICE(EnrolmentIs, all)));
    EXPECT_EQ(reportTo, search->searchRecord.reportTo.identity());
    EXPECT_EQ(0, search->searchRecord.employerCurrent.storage().value());
    EXPECT_EQ(1, search->searchRecord.employerIs.storage().value());
    // With two bodies none is the obvious one.
    application->reportToBodies().add(insert(schema::table::ReportTo, {{"state", "3"}}), 3);
    // A new page is needed to see the change, because the defaults are looked at as they stand on
    // a page just created.
    search = SearchEnrolmentsPage::create();
    // Either form counts as no choice, a null value or the identity 0.
    EXPECT_TRUE(search->searchRecord.reportTo.isNull() || search->searchRecord.reportTo.identity() == 0);
    // Leaves the application's list empty again after the two bodies added here.
    application->reportToBodies().clear();
}

// A fake page stands in for the picker and notes the number it was asked for, which shows whether
// a picker was made and for which body.
TEST_P(SearchEnrolmentsServer, TheFundingTypePickerIsTheChosenBodysAndNoneWithout)
{
    std::vector<int> asked;
    // The factory holds a reference to the local vector asked, so it has to be removed before the
    // test ends. The checks in between are EXPECT, which carry on after a failure and so still
    // reach the removal.
    PageFactories::addPage("SelectFundingTypePage", [&](const PageArguments& given) -> qv::Page* {
        asked.push_back(given.number);
        return com::autorelease(new FakeViewPage("SelectFundingTypePage", given));
    });
    reportTo = insert(schema::table::ReportTo, {{"state", "2"}});
    const int secondBody = insert(schema::table::ReportTo, {{"state", "3"}});
    showSearch();
    // No body chosen: no picker, rather than a picker that cannot know its funding types.
    EXPECT_EQ(nullptr, search->pageFor(&search->fundingTypeEntry, 0, 0));
    EXPECT_TRUE(asked.empty());
    // The second body is chosen, not the first, so that a picker which simply took the first one
    // would be caught.
    search->searchRecord.reportTo.storeIdentity(secondBody);
    EXPECT_NE(nullptr, search->pageFor(&search->fundingTypeEntry, 0, 0));
    EXPECT_EQ(std::vector<int>{secondBody}, asked);
    PageFactories::remove("SelectFundingTypePage");
}

TEST_P(SearchEnrolmentsServer, AGroupGreysTheEmployerAndTheCurrentEmployerTick)
{
    // Set before the page is opened, so that the three employer entries have fields to look at.
    setPolicy(R"({"employer": true, "employerGroup": true, "currentEmployer": true})");
    const int employerGroup = insert(schema::table::EmployerGroup, {{"name", "'Builders'"}});
    showSearch();
    // Fatal because the fields are dereferenced right below.
    ASSERT_NE(nullptr, search->employerEntry.field());
    ASSERT_NE(nullptr, search->employerCurrentEntry.field());
    EXPECT_TRUE(search->employerEntry.field()->isEnabled());
    search->employerGroupEntry.setIdentity(employerGroup);
    // The greying is looked for after a refresh and a pump, not straight after the identity is
    // set.
    search->refresh();
    pump();
    EXPECT_FALSE(search->employerEntry.field()->isEnabled());
    EXPECT_FALSE(search->employerCurrentEntry.field()->isEnabled());
    // Taking the group away must give both fields back, so the greying is not a one-way step.
    search->employerGroupEntry.setIdentity(0);
    search->refresh();
    pump();
    EXPECT_TRUE(search->employerEntry.field()->isEnabled());
    EXPECT_TRUE(search->employerCurrentEntry.field()->isEnabled());
}

TEST_P(SearchEnrolmentsServer, TheGridCountsOnOnePageAndShowsTheDatesOfItsView)
{
    course = StudentServerTest::course("BSB40120", "Certificate IV in Business");
    reportTo = insert(schema::table::ReportTo, {{"state", "2"}});
    location = insert(schema::table::DeliveryLocation, {{"identifier", "'MEL'"}, {"name", "'Melbourne'"}});
    // Commenced; only proposed to commence; neither, and suspended with a resume date.
    const char* dates[][4] = {{"'2024-02-03'", "'2024-03-04'", "NULL", "NULL"},
                              {"'2024-02-05'", "NULL", "'2024-04-06'", "NULL"},
                              {"'2024-02-07'", "NULL", "NULL", "'2024-05-08'"}};
    int n = 0;
    for (const auto& each : dates) {
        char identifier[8];
        // With n raised first, the students are S01 to S03 and the surnames are those at 1 to 3.
        std::snprintf(identifier, sizeof identifier, "S%02d", ++n);
        insert(schema::table::Enrolment,
               {{"student", std::to_string(storedStudent(Surnames[n], "Pat", identifier))},
                {"course", std::to_string(course)},
                {"reportTo", std::to_string(reportTo)},
                {"defaultDeliveryLocation", std::to_string(location)},
                {"status", item(CHOICE(EnrolmentStatus, suspended))},
                {"enrolmentDate", each[0]},
                {"commencementDate", each[1]},
                {"proposedCommencementDate", each[2]},
                {"suspendedDate", "'2024-06-01'"},
                {"proposedResumeDate", each[3]}});
    }
    showSearch();
    pump();
    const std::vector<std::string> lines = document();
    EXPECT_TRUE(holdsText(lines, "Page 1 of 1: First Previous 1 Next Last, 3 records.")) << joined(lines);
    // The start column: the commencement, else the proposed commencement, else the enrolment date.
    for (const char* start : {"04/03/2024", "06/04/2024", "07/02/2024"})
        EXPECT_TRUE(holdsText(lines, start)) << start << "\n" << joined(lines);
    // The three rows were suspended on 1 June, yet the ordinary view must not show that date. It
    // belongs to the view for suspended enrolments, tested further down.
    EXPECT_FALSE(holdsText(lines, "01/06/2024"));
    // "Show {Employer}" shows the employer column at once.
    other("update [Enrolment] set [employer] = " + std::to_string(employer("Acme Builders")));
    search->refresh();
    pump();
    // The employer is in the data by now and the page has been refreshed, so its absence here is
    // due to the column being hidden.
    EXPECT_FALSE(holdsText(document(), "Acme Builders"));
    search->grid().showEmployer.setTicked(true);
    // Called directly after the tick is set, with no refresh of the page in between. The column
    // must come from this handler alone.
    search->grid().showEmployerChanged();
    pump();
    EXPECT_TRUE(holdsText(document(), "Acme Builders")) << joined(document());
    // Suspended: the suspension's dates under their own headings.
    criteria(CHOICE(EnrolmentIs, suspended), "", "");
    search->refresh();
    pump();
    const std::vector<std::string> suspended = document();
    // The heading is looked up by its key, so the check holds whatever words the localization
    // gives.
    EXPECT_TRUE(holdsText(suspended, framework::localize(com::String("{Enrolment.suspendedDate}")).cString()))
        << joined(suspended);
    EXPECT_TRUE(holdsText(suspended, "01/06/2024"));
    EXPECT_TRUE(holdsText(suspended, "08/05/2024"));
    // The first row's commencement date is gone although the row itself is listed, so the
    // suspension dates replace the start column rather than stand beside it.
    EXPECT_FALSE(holdsText(suspended, "04/03/2024"));
}

TEST_P(SearchEnrolmentsServer, TheFormFollowsThePolicies)
{
    struct Case {
        const char* policy;
        // Whether each row of the form is expected. The intake row follows the policy
        // intakeNotGroup, and the others follow the policy of the same name.
        bool intakeGroup, intake, school, vetInSchools;
    };
    const Case cases[] = {
        {R"({"intakeGroup": false, "intakeNotGroup": true, "school": false, "vetInSchools": false})", false, true,
         false, false},
        {R"({"intakeGroup": true, "intakeNotGroup": true, "school": true, "vetInSchools": true})", true, true, true,
         true},
        {R"({"intakeGroup": true, "intakeNotGroup": false, "school": false, "vetInSchools": true})", true, false, false,
         true},
    };
    const std::string intakeGroup = framework::localize(com::String("{IntakeGroup}")).cString();
    const std::string intake = framework::localize(com::String("{Intake}")).cString();
    const std::string school = framework::localize(com::String("{School}")).cString();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.policy);
        // Has to come before showSearch(), which opens a new page for each case under the policy
        // just set.
        setPolicy(each.policy);
        showSearch();
        pump();
        // The form is one line of labels and fields, each label after a field's end.
        std::string form = "|" + joined(document());
        // With a bar in front of the text and one for each line break, a label can be looked for
        // as "|Label:". It then has to match from the start of its line, so the end of a longer
        // label is not mistaken for it.
        std::replace(form.begin(), form.end(), '\n', '|');
        auto at = [&](const std::string& label) {
            const std::size_t found = form.find("|" + label + ":");
            // Minus one means the label is missing. Zero is a true position, since the text begins
            // with a bar, so the checks below ask for >= 0.
            return found == std::string::npos ? -1 : int(found);
        };
        EXPECT_EQ(each.intakeGroup, at(intakeGroup) >= 0) << form;
        EXPECT_EQ(each.intake, at(intake) >= 0) << form;
        EXPECT_EQ(each.school, at(school) >= 0) << form;
        EXPECT_EQ(each.vetInSchools, at("VET in Schools?") >= 0) << form;
        // The order can be compared just where both rows are present, which is the second case. A
        // missing label's -1 would otherwise count as standing first.
        if (each.intakeGroup && each.intake) {
            EXPECT_LT(at(intakeGroup), at(intake));
        }
    }
}

TEST_P(SearchEnrolmentsServer, InEmployerIsModeTheTickAsksForAnEmployerAtAll)
{
    writeEnrolments();
    const int acme = employer("Acme");
    // Rows 2 and 5 get the employer, which leaves eighteen enrolments without one.
    other("update [Enrolment] set [employer] = " + std::to_string(acme) + " where [_identity] in (" +
          std::to_string(enrolments[2]) + "," + std::to_string(enrolments[5]) + ")");
    // Held by a local, because the fixture's search has the type of the ordinary page. Retained
    // keeps the page alive after the autorelease.
    com::Retained<EmployerIsSearch> byEmployer = com::autorelease(new EmployerIsSearch());
    show(byEmployer);
    EXPECT_TRUE(byEmployer->employerIsMode());
    EXPECT_EQ(1, byEmployer->searchRecord.employerIs.storage().value());
    struct Case {
        const char* name;
        int employerIs;  // -1 for null
        int chosen;
        std::string where;
    };
    // At 0 the list is the eighteen without an employer, and an employer chosen earlier must not
    // count. At 1 the chosen employer decides, here rows 2 and 5, and with none chosen the list is
    // the full twenty.
    const std::vector<Case> cases = {
        {"no employer", 0, 0, "[employer] is null"},
        {"no employer, one chosen before", 0, acme, "[employer] is null"},
        {"an employer, none chosen", 1, 0, "1 = 1"},
        {"that employer", 1, acme, "[employer] = " + std::to_string(acme)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        byEmployer->searchRecord.employerIs.storage().set(each.employerIs);
        byEmployer->employerEntry.setIdentity(each.chosen);
        EXPECT_EQ(identities(each.where), searched(*byEmployer));
    }
    byEmployer.clear();
}

// A TEST_P suite runs only once it is instantiated. This line does that for the tests above.
ODBC_ON_BOTH_SERVERS(SearchEnrolmentsServer);

}  // namespace searchestest
