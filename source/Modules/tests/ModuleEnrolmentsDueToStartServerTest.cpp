// The proposed module enrolments due to start and the assessed ones not verified, on MariaDB and
// PostgreSQL with today pinned to 15 March 2024: which rows each lists, the due column and the
// workbook's date cells (read with python3's xlrd, formats and grey dates included), and the
// criteria of the frame narrowing the not-verified list.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "Modules/ModuleEnrolmentsDueToStartPage.h"
#include "Modules/ModuleEnrolmentsNotVerifiedPage.h"
#include "ModulesTestSupport.h"
#include "SpreadsheetTestSupport.h"
#include "formats/Json.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

using namespace modulestest;

namespace duetostarttest {

using Lines = std::vector<std::string>;

// The date cells of the first sheet: "date:" or "grey:" and the day, numbers with their format.
const char* const dateCells = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
sheet = book.sheet_by_index(0)
for r in range(sheet.nrows):
    cells = []
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        value = cell_value(cell) or ''
        xf = book.xf_list[cell.xf_index]
        if cell.ctype == xlrd.XL_CELL_DATE:
            grey = book.font_list[xf.font_index].colour_index not in (8, 0x7FFF)
            value = ('grey:' if grey else 'date:') + '%04d-%02d-%02d' % xlrd.xldate_as_tuple(cell.value, book.datemode)[:3]
        elif cell.ctype == xlrd.XL_CELL_NUMBER and book.format_map[xf.format_key].format_str != 'General':
            value += '@' + book.format_map[xf.format_key].format_str
        cells.append(value)
    print('|'.join(cells).rstrip('|'))
print('widths:' + ','.join(str(sheet.colinfo_map[c].width // 256) for c in sorted(sheet.colinfo_map)))
)";

class StartAndVerifyServer : public ModulesServerTest {
protected:
    void SetUp() override
    {
        ModulesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        com::pinLocalNow(com::Clock(dayOf(2024, 3, 15)).value() + 10 * com::Clock::Hour);
        other("update [Person] set [middleNames] = '' where [_identity] = " + id(person));
    }
    void TearDown() override
    {
        shown.clear();
        com::pinLocalNow(0);
        Policy::global().load(nullptr);
        ModulesServerTest::TearDown();
    }
    // A module enrolment of its own module, of the enrolment given (the fixture's for 0).
    int row(const char* code, const framework::ModelOfChoiceItem* status,
            std::vector<std::pair<std::string, std::string>> columns = {}, int ofEnrolment = 0)
    {
        return moduleEnrolmentIn(ofEnrolment != 0 ? ofEnrolment : enrolment, core, module(code, "Unit"), status,
                                 std::move(columns));
    }
    // Another enrolment of the fixture's student, with the columns given.
    int enrolmentWith(std::vector<std::pair<std::string, std::string>> columns)
    {
        columns.emplace_back("course", id(course));
        columns.emplace_back("reportTo", id(reportTo));
        columns.emplace_back("student", id(student));
        return insert(schema::table::Enrolment, std::move(columns));
    }
    template <class Page>
    Page& showPage()
    {
        com::Retained<Page> made = Page::create();
        shown = made.get();
        show(made);
        return *made;
    }
    Lines grid() const { return gridRows(shown->grid().grid()); }
    Lines listed() const { return unitCodes(grid()); }
    void search()
    {
        shown->searchClicked();
        pump();
    }
    std::string written(ModuleEnrolmentsBySheetPage& analysis)
    {
        file::Path path;
        analysis.writeWorkbook(path);
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + dateCells, path.cString());
    }
    static const framework::ModelOfChoiceItem* proposed() { return schema::item::ModuleEnrolmentStatus_proposed; }
    static const framework::ModelOfChoiceItem* assessed() { return schema::item::ModuleEnrolmentStatus_assessed; }

    com::Retained<ModuleEnrolmentsBySheetPage> shown;
};

// Due before 15 February (overdue by a month): the effective start from the module enrolment,
// else its enrolment's proposed commencement, else its enrolment date; strictly before; proposed
// rows only. Overdue by 0 days: everything before today.
TEST_P(StartAndVerifyServer, DueToStartListsTheProposedRowsBeforeTheDueDate)
{
    const int commencing =
        enrolmentWith({{"enrolmentDate", "'2021-02-01'"}, {"proposedCommencementDate", "'2024-02-10'"}});
    const int later = enrolmentWith({{"enrolmentDate", "'2021-02-02'"}, {"proposedCommencementDate", "'2024-02-20'"}});
    const struct {
        const char* code;
        const framework::ModelOfChoiceItem* status;
        const char* proposedStart;
        int ofEnrolment;
        bool monthBack;
        bool today;
    } cases[] = {
        {"BSB101", proposed(), "'2024-02-14'", 0, true, true},  // its own start the day before
        {"BSB102", proposed(), "'2024-02-15'", 0, false, true},  // on the due date
        {"BSB103", proposed(), nullptr, 0, true, true},  // the enrolment date, 2021
        {"BSB104", proposed(), nullptr, commencing, true, true},  // the commencement, 10 February
        {"BSB105", proposed(), nullptr, later, false, true},  // the commencement, 20 February
        {"BSB106", proposed(), "'2024-03-14'", 0, false, true},  // yesterday
        {"BSB107", proposed(), "'2024-03-15'", 0, false, false},  // today
        {"BSB108", schema::item::ModuleEnrolmentStatus_training, "'2020-01-01'", 0, false, false},
        {"BSB109", assessed(), nullptr, 0, false, false},
    };
    for (const auto& each : cases) {
        std::vector<std::pair<std::string, std::string>> columns;
        if (each.proposedStart != nullptr)
            columns.emplace_back("proposedStartDate", each.proposedStart);
        row(each.code, each.status, columns, each.ofEnrolment);
    }
    auto& due = showPage<ModuleEnrolmentsDueToStartPage>();
    Lines monthBack, today;
    for (const auto& each : cases) {
        if (each.monthBack)
            monthBack.push_back(each.code);
        if (each.today)
            today.push_back(each.code);
    }
    Lines got = listed();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, monthBack) << ::testing::PrintToString(grid());
    // In order of the effective start; the due column plain from the module enrolment, greyed
    // from the enrolment; no end column.
    const Lines rows = grid();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], " Identifier|Person|Module|Due|Scheduled Hours|Trainer");
    EXPECT_EQ(rows[1], "*S0001|Citizen, Jane|BSB103 Unit|(04/01/2021)|1|");
    EXPECT_EQ(rows[2], "*S0001|Citizen, Jane|BSB104 Unit|(10/02/2024)|1|");
    EXPECT_EQ(rows[3], "*S0001|Citizen, Jane|BSB101 Unit|14/02/2024|1|");
    // Drawn as the reference image shows it (VANTO_UPDATE_GOLDEN=1 makes it anew).
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "due-to-start.png", "source/Modules/tests/data"),
        "ok\n");

    due.search.dueCount.storage().set(0);
    due.dueCountEntry.refresh();
    due.search.dueType.setItem(schema::item::DueType_days);
    due.dueTypeEntry.refresh();
    search();
    got = listed();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, today) << ::testing::PrintToString(grid());
}

// The workbook's "Days" from the module enrolment's own proposed start only ("Unknown" without
// one), 1 away for tomorrow and 1 overdue (red) for yesterday; "Due" in the date style from the
// module enrolment, in the grey date style from its enrolment.
TEST_P(StartAndVerifyServer, DueToStartWorkbookDates)
{
    row("BSB101", proposed(), {{"proposedStartDate", "'2024-03-16'"}});
    row("BSB102", proposed(), {{"proposedStartDate", "'2024-03-14'"}});
    row("BSB103", proposed());
    auto& due = showPage<ModuleEnrolmentsDueToStartPage>();
    due.search.due.storage().setBoolean(true);
    due.dueEntry.refresh();
    due.search.dueType.setItem(schema::item::DueType_weeks);
    due.dueTypeEntry.refresh();
    search();
    ASSERT_EQ(listed(), Lines({"BSB103", "BSB102", "BSB101"}));
    const std::string book = written(due);
    const std::string days = "@0 \"days away\";[Red]0 \"days overdue\"";
    EXPECT_TRUE(spreadsheettest::hasLines(book,
                                          {"s:Identifier|s:Student|s:Module|s:Days|s:Due|s:SCH",
                                           "s:S0001|s:Citizen, Jane|s:BSB103 Unit|s:Unknown|grey:2021-01-04|n:1",
                                           "s:S0001|s:Citizen, Jane|s:BSB102 Unit|n:-1" + days + "|date:2024-03-14|n:1",
                                           "s:S0001|s:Citizen, Jane|s:BSB101 Unit|n:1" + days + "|date:2024-03-16|n:1",
                                           "widths:10,20,60,16,10,6"}))
        << book;
}

// Assessed rows that ended on or after the policy date without an "Evidence Verified" event, by
// end date; the frame's delivery location, employer and trainer narrow the list.
TEST_P(StartAndVerifyServer, NotVerifiedListsTheAssessedRowsSinceThePolicyDate)
{
    com::Retained<json::JsonObject> policy = json::JsonObject::create();
    policy->replaceString(Policy::name(Policy::evidenceVerifiedSince), com::String("2024-02-01"));
    Policy::global().load(policy);
    const int zed = insert(schema::table::Person, {{"surname", "'Adams'"}, {"givenName", "'Zed'"}});
    const int adams = insert(schema::table::Trainer, {{"person", id(zed)}});
    const int employer = insert(schema::table::Employer, {{"name", "'Acme Pty Ltd'"}});
    const int employed = enrolmentWith({{"enrolmentDate", "'2021-02-01'"}, {"employer", id(employer)}});
    auto event = [&](int moduleEnrolment, const framework::ModelOfChoiceItem* type) {
        const int made = insert(schema::table::Event,
                                {{"enrolment", id(enrolment)}, {"type", item(type)}, {"date", "'2024-02-20'"}});
        insert(schema::table::ModuleEvent, {{"event", id(made)}, {"moduleEnrolment", id(moduleEnrolment)}});
    };
    row("BSB101", assessed(), {{"actualEndDate", "'2024-02-12'"}, {"trainer", id(adams)}});
    row("BSB102", assessed(), {{"actualEndDate", "'2024-01-31'"}});
    row("BSB103", assessed());
    event(row("BSB104", assessed(), {{"actualEndDate", "'2024-02-10'"}}), schema::item::EventType_evidenceVerified);
    event(row("BSB105", assessed(), {{"actualEndDate", "'2024-02-01'"}}), schema::item::EventType_contact);
    row("BSB106", schema::item::ModuleEnrolmentStatus_training, {{"actualEndDate", "'2024-02-05'"}});
    row("BSB107", schema::item::ModuleEnrolmentStatus_withdrawn, {{"actualEndDate", "'2024-02-06'"}});
    row("BSB108", assessed(), {{"actualEndDate", "'2024-03-01'"}}, employed);
    other("update [ModuleEnrolment] set [deliveryLocation] = " + id(otherLocation) +
          " where [enrolment] = " + id(employed));

    auto& unverified = showPage<ModuleEnrolmentsNotVerifiedPage>();
    EXPECT_EQ(listed(), Lines({"BSB105", "BSB101", "BSB108"})) << ::testing::PrintToString(grid());
    const struct {
        fabrication::ReferValue& value;
        fabrication::Entry& entry;
        int chosen;
        Lines rows;
    } filters[] = {{unverified.search.deliveryLocation, unverified.deliveryLocationEntry, otherLocation, {"BSB108"}},
                   {unverified.search.employer, unverified.employerEntry, employer, {"BSB108"}},
                   {unverified.search.trainer, unverified.trainerEntry, adams, {"BSB101"}}};
    for (const auto& each : filters) {
        SCOPED_TRACE(each.rows.front());
        ASSERT_TRUE(each.value.loadReferred(each.chosen));
        each.entry.refresh();
        search();
        EXPECT_EQ(listed(), each.rows) << ::testing::PrintToString(grid());
        each.value.clear();
        each.entry.refresh();
    }
    // A verification added later takes the row off.
    event(row("BSB109", assessed(), {{"actualEndDate", "'2024-02-02'"}}), schema::item::EventType_contact);
    search();
    EXPECT_EQ(listed(), Lines({"BSB105", "BSB109", "BSB101", "BSB108"}));
    const std::string lastVerified = single("select max([_identity]) from [ModuleEnrolment]");
    event(std::stoi(lastVerified), schema::item::EventType_evidenceVerified);
    search();
    EXPECT_EQ(listed(), Lines({"BSB105", "BSB101", "BSB108"}));
}

ODBC_ON_BOTH_SERVERS(StartAndVerifyServer);

}  // namespace duetostarttest
