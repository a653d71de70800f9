// The completed tasks search headless over MariaDB and PostgreSQL, today pinned: the events of the
// period and process, or of a chosen task whatever the process, the period's presets and "custom",
// an empty bound, the derived start and end, and the workbook as python3's xlrd reads it, its
// criteria and rows those on the screen even when "Search" was not clicked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LookupsTestSupport.h"
#include "PreEnrolments/SearchTasksCompletePage.h"
#include "SpreadsheetTestSupport.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

using namespace lookupstest;

namespace taskscompletetest {

using Identities = std::vector<int>;

// Checks a search for completed tasks against four events on two enrolments, with the clock held
// at 15 June 2025 so that relative periods give fixed dates. SetUp inserts the rows and keeps the
// identities that tests compare. A test calls showSearch first, changes criteria on the page, and
// then reads the query through found, the grid's rows through listed, or the exported sheet
// through workbook. The clock must be pinned before the page is created, because the page works
// out its first period as it opens. TearDown releases the page and puts the clock back.
class SearchTasksCompleteServer : public LookupsServer {
protected:
    void SetUp() override
    {
        LookupsServer::SetUp();
        if (HasFatalFailure())
            return;
        com::Calendar today;
        // Clearing first leaves no stray time of day in the fields that are not set below.
        today.clear();
        today.year = 2025;
        today.month = 6;
        today.day = 15;
        com::pinLocalNow(com::Clock(today).value());
        const int certificate3 =
            insert(schema::table::Course, {{"identifier", "'BSB30120'"}, {"name", "'Certificate III'"}});
        const int certificate4 =
            insert(schema::table::Course, {{"identifier", "'BSB40120'"}, {"name", "'Certificate IV'"}});
        const int trainer = insert(schema::table::Trainer, {{"person", id(person("Teach", "Terry"))}});
        const int location =
            insert(schema::table::DeliveryLocation, {{"identifier", "'MEL'"}, {"name", "'Melbourne'"}});
        // Two tasks belong to the enrolment process and one to commencement, so a search by
        // process and a search by task can give different answers.
        induction = task(CHOICE(Process, enrolment), "Induction");
        signOff = task(CHOICE(Process, enrolment), "Sign-off");
        welcome = task(CHOICE(Process, commencement), "Welcome");
        // This enrolment has only proposed dates, and the workbook shows them as its start and
        // end: 1 April and 1 December 2025.
        proposed = insert(schema::table::Enrolment,
                          {{"student", id(student(person("Adams", "Kim"), "S02"))},
                           {"course", id(certificate3)},
                           {"enrolmentDate", "'2025-03-01'"},
                           {"proposedCommencementDate", "'2025-04-01'"},
                           {"proposedCompletionDate", "'2025-12-01'"},
                           {"trainer", id(trainer)},
                           {"defaultDeliveryLocation", id(location)},
                           {"status", item(CHOICE(EnrolmentStatus, enrolled))},
                           {"uuid", "''"}});
        // Here no commencement is proposed, so the enrolment date of 1 February stands as the
        // start, while the end is the actual completion date. There is no trainer either, which
        // gives an empty cell in the workbook. Despite the field's name its status is training;
        // the enrolled status belongs to the enrolment above.
        enrolled = insert(schema::table::Enrolment,
                          {{"student", id(student(person("Young", "Pat"), "S01"))},
                           {"course", id(certificate4)},
                           {"enrolmentDate", "'2025-02-01'"},
                           {"completionDate", "'2025-05-30'"},
                           {"defaultDeliveryLocation", id(location)},
                           {"status", item(CHOICE(EnrolmentStatus, training))},
                           {"uuid", "''"}});
        // The first three events fall in May, the month before the pinned day, and the fourth in
        // April. Welcome is in May but of the other process, so period and process each have an
        // event to leave out.
        completes(proposed, induction, "2025-05-10");
        completes(proposed, signOff, "2025-05-20");
        completes(enrolled, welcome, "2025-05-05");
        completes(enrolled, induction, "2025-04-28");
    }
    void TearDown() override
    {
        page.clear();
        // The pinned time does not belong to the page, so releasing the page would leave it at
        // June 2025 for whatever test runs next.
        com::pinLocalNow(0);
        LookupsServer::TearDown();
    }
    static std::string item(framework::ModelOfChoiceItem* chosen) { return std::to_string(chosen->identity()); }
    int task(framework::ModelOfChoiceItem* of, const char* name)
    {
        return insert(
            schema::table::Task,
            {{"process", item(of)}, {"name", "'" + std::string(name) + "'"}, {"introductionDate", "'2024-01-01'"}});
    }
    // A completion takes two rows: an event of the taskComplete type that carries the date, and a
    // link from it to the task. The event goes in first because the link needs its identity.
    void completes(int enrolment, int completed, const char* date)
    {
        const int event = insert(schema::table::Event,
                                 {{"enrolment", id(enrolment)},
                                  {"type", item(CHOICE(EventType, taskComplete))},
                                  {"date", "'" + std::string(date) + "'"}});
        insert(schema::table::EventTask, {{"event", id(event)}, {"task", id(completed)}});
    }
    SearchTasksCompletePage& showSearch()
    {
        page = SearchTasksCompletePage::create();
        return showPage(page.get());
    }
    // A row's identity is that of the enrolment, not of the event, so an enrolment that completed
    // two tasks appears twice. The rows come by event date, and the conditions are rebuilt from
    // the criteria before the select.
    Identities found()
    {
        page->restrictQuery();
        com::AutoreleaseScope scope;
        Identities rows;
        page->query.selectSorted(&page->query.byEventDate);
        while (page->query.fetch())
            rows.push_back(page->query.identity());
        page->query.close();
        return rows;
    }
    // A null date becomes an empty text, so a comparison with an expected day fails plainly
    // instead of formatting a date that is not there.
    static std::string dateOf(const fabrication::DateValue& value)
    {
        return value.isNull() ? std::string() : std::string(value.displayText().cString());
    }
    // A failed export is recorded with its trace and returns an empty text, so the comparison in
    // the test fails too, but with the cause already in the output.
    std::string workbook()
    {
        file::Path written;
        try {
            page->writeWorkbook(written);
        } catch (const com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
            return std::string();
        }
        EXPECT_EQ("Tasks Completed.xls", written.native().substr(written.native().rfind('/') + 1));
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) +
                                           spreadsheettest::xlrdFirstSheetRows + spreadsheettest::xlrdFirstSheetWidths,
                                       written.native());
    }

    com::Retained<SearchTasksCompletePage> page;
    int induction = 0, signOff = 0, welcome = 0, proposed = 0, enrolled = 0;
};

// Opened: last month's events that completed an enrolment task, by event date, two for the
// enrolment that completed two; a chosen task whatever the process; the period's presets.
TEST_P(SearchTasksCompleteServer, ThePeriodProcessAndTaskChooseTheEvents)
{
    showSearch();
    EXPECT_EQ("01/05/2025", dateOf(page->search.datesFrom));
    EXPECT_EQ("31/05/2025", dateOf(page->search.datesThru));
    EXPECT_EQ((Identities{proposed, proposed}), found());
    EXPECT_EQ((Identities{proposed, proposed}), listed(page->query));
    // Welcome is a commencement task, yet it is found while the process criterion still says
    // enrolment: a chosen task takes the place of the process. Setting the task back to 0 brings
    // the process into force again.
    page->taskEntry.setIdentity(welcome);
    EXPECT_EQ((Identities{enrolled}), found());
    page->taskEntry.setIdentity(0);
    EXPECT_EQ((Identities{proposed, proposed}), found());
    page->search.datesType.setItem(CHOICE(DatesType, thisYear));
    // Setting the item alone does not move the dates; the change notice makes the page fill them
    // in. The period must still be "this year" afterwards, so dates filled in by a preset must not
    // count as typed ones.
    page->entryChanged(&page->datesTypeEntry, false, true);
    EXPECT_EQ("01/01/2025", dateOf(page->search.datesFrom));
    EXPECT_EQ("31/12/2025", dateOf(page->search.datesThru));
    EXPECT_TRUE(page->search.datesType.is(CHOICE(DatesType, thisYear)));
    // The whole year brings in the induction of 28 April, while Welcome stays out because the
    // process is enrolment.
    EXPECT_EQ((Identities{enrolled, proposed, proposed}), found());
    page->datesFromEntry.buffer().setString(com::String("01/05/2025"));
    page->entryChanged(&page->datesFromEntry, false, true);
    page->searchClicked();
    pump();
    // Typing a date over a preset turns the period into "custom". The thru date keeps the 31
    // December of the preset, and the new From of 1 May drops the April event again.
    EXPECT_TRUE(page->search.datesType.is(CHOICE(DatesType, custom)));
    EXPECT_EQ((Identities{proposed, proposed}), found());
    // Cleared, From lets the search run and it lists nothing, as does the workbook.
    page->datesFromEntry.buffer().setString(com::String(""));
    page->entryChanged(&page->datesFromEntry, true, true);
    EXPECT_TRUE(page->check());
    page->search.datesFrom.setNull();
    // An empty bound here matches no event, rather than leaving that side of the period open.
    EXPECT_EQ((Identities{}), found());
    file::Path written;
    ASSERT_NO_THROW(page->writeWorkbook(written));
    const std::string read = spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, written.native());
    // The empty bound an empty cell, and no row.
    EXPECT_TRUE(
        spreadsheettest::hasLines(read, {"|bold:s:Completed:||date:2025-12-31", "|bold:s:Printed:|date:2025-06-15"}))
        << read;
    // Student identifiers begin with "S0", so the absence of such a cell shows that no event row
    // was written.
    EXPECT_EQ(std::string::npos, read.find("s:S0")) << read;
}

// The workbook: the title and sheet, "Completed:" with its two days, the process, "Printed:"
// today, eleven headings with their widths, and a row per event with the derived dates; the
// criteria changed without "Search" export the rows they name.
TEST_P(SearchTasksCompleteServer, TheWorkbookReadsBackAsTheSearchFoundIt)
{
    showSearch();
    const std::string enrolmentProcess = framework::localize(CHOICE(Process, enrolment)->title()).text();
    const std::string status = framework::localize(CHOICE(EnrolmentStatus, enrolled)->title()).text();
    const std::string headings =
        "bold:s:Student ID|bold:s:Student Name|bold:s:Status|bold:s:Commencement Date|bold:s:Completion "
        "Date|bold:s:Course Code|bold:s:Course Name|bold:s:Task|bold:s:Completed|bold:s:Trainer|bold:s:Location";
    // Both of Adams's rows share these first seven cells and differ only in the task and its day.
    const std::string adams =
        "s:S02|s:Adams, Kim|s:" + status + "|date:2025-04-01|date:2025-12-01|s:BSB30120|s:Certificate III|";
    const std::string rows = adams + "s:Induction|date:2025-05-10|s:Teach, Terry|s:Melbourne\n" + adams +
        "s:Sign-off|date:2025-05-20|s:Teach, Terry|s:Melbourne\n";
    EXPECT_EQ("sheet:Tasks Completed\nbold:s:Tasks Completed\n|bold:s:Completed:|date:2025-05-01|date:2025-05-31\n"
              "|bold:s:Process:|s:" +
                  enrolmentProcess + "\n|bold:s:Printed:|date:2025-06-15\n\n" + headings + "\n" + rows +
                  "widths:10,30,10,10,10,10,30,30,10,30,30\n",
              workbook());
    // Only the search record changes, from 1 May to 1 April, with no entry refreshed and no search
    // run. The export must therefore read the record itself, and the event of 28 April then
    // appears beside the two from May.
    page->search.datesFrom.storage().setYear(2025);
    page->search.datesFrom.storage().setMonth(4);
    page->search.datesFrom.storage().setDay(1);
    const std::string read = workbook();
    EXPECT_TRUE(spreadsheettest::hasLines(
        read,
        {"|bold:s:Completed:|date:2025-04-01|date:2025-05-31",
         std::string("s:S01|s:Young, Pat|s:") + framework::localize(CHOICE(EnrolmentStatus, training)->title()).text() +
             "|date:2025-02-01|date:2025-05-30|s:BSB40120|s:Certificate IV|s:Induction|date:2025-04-28||s:"
             "Melbourne",
         adams + "s:Sign-off|date:2025-05-20|s:Teach, Terry|s:Melbourne"}))
        << read;
}

// Without this line the tests above would be defined but not run on either server.
ODBC_ON_BOTH_SERVERS(SearchTasksCompleteServer);

}  // namespace taskscompletetest
