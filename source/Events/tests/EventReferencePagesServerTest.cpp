// The event reference register and the reference book audit on MariaDB and PostgreSQL: the
// register's rows by its criteria, its select as SQL Server and Firebird read it, its workbook as
// python3's xlrd reads it; the book listing with its skipped numbers and messages, its grid, and
// its print as unrtf reads it; the rights that grey the export and the archive link; reference
// images of both pages.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Events/AuditEventReferenceBookPage.h"
#include "Events/EventReferenceType.h"
#include "Events/EventsPages.h"
#include "Events/ManageEventReferenceRegisterPage.h"
#include "EventsTestSupport.h"
#include "FailureText.h"
#include "Modules/ModulePages.h"
#include "Modules/ModulesPages.h"
#include "Modules/SelectModuleEnrolmentsPage.h"
#include "Modules/SelectModulePage.h"
#include "OutsideTool.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "ViewEventTestSupport.h"
#include "ViewServerSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcAnswers.h"
#include "odbc/odbcCommand.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comClock.h"

namespace referencetest {

using eventstest::expectSqlServerAndFirebirdText;
using eventstest::text;
using Register = ManageEventReferenceRegisterPage;
using Audit = AuditEventReferenceBookPage;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The event view tests' enrolments (the first two of Jane Citizen, S0001), the second given to a
// student with birth date, address and phones (Joe Bloggs, S0002); three module enrolments of the
// first enrolment; two reference types.
class ReferencePagesTest : public vieweventtest::ViewEventServerTest {
protected:
    void SetUp() override
    {
        ViewEventServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // Today is 3 March 2025 for "This Month", "Printed" and "Printed on".
        com::Calendar today;
        today.setYear(2025);
        today.setMonth(3);
        today.setDay(3);
        com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
        std::string sql;
        sql += insertSql(schema::table::Person,
                         {{"_identity", "2"},
                          {"surname", "'Bloggs'"},
                          {"givenName", "'Joe'"},
                          {"middleNames", "''"},
                          {"dob", "'1990-07-14'"},
                          {"residentialAddress1", "'1 High St'"},
                          {"residentialAddress2", "'Unit 2'"},
                          {"residentialSuburb", "'NEWTOWN'"},
                          {"residentialState", "1"},
                          {"residentialPostcode", "'2042'"},
                          {"residentialCountry", "'1101'"},
                          {"homePhone", "'02 9999 0000'"},
                          {"workPhone", "'02 9999 0001'"},
                          {"mobile", "'0400 000 000'"},
                          {"email", "'joe@example.com'"}});
        sql += insertSql(schema::table::Student, {{"_identity", "2"}, {"person", "2"}, {"identifier", "'S0002'"}});
        sql += "update [Person] set [middleNames] = 'Ann' where [_identity] = 1;\n";
        sql += "update [Enrolment] set [student] = 2 where [_identity] = 2;\n";
        for (int module = 1; module <= 3; ++module) {
            sql += insertSql(schema::table::Module,
                             {{"_identity", std::to_string(module)},
                              {"identifier", "'BSB0" + std::to_string(module) + "'"},
                              {"name", "'Unit " + std::to_string(module) + "'"}});
            sql += insertSql(schema::table::ModuleEnrolment,
                             {{"_identity", std::to_string(module)},
                              {"enrolment", "1"},
                              {"module", std::to_string(module)},
                              {"uuid", "'u" + std::to_string(module) + "'"}});
        }
        sql += insertSql(schema::table::EventReferenceType, {{"_identity", "1"}, {"name", "'Certificate'"}});
        sql += insertSql(schema::table::EventReferenceType, {{"_identity", "2"}, {"name", "'Licence'"}});
        other(sql);
        registerEventsPages();
    }
    void TearDown() override
    {
        registerPage.clear();
        auditPage.clear();
        com::pinLocalNow(0);
        ViewEventServerTest::TearDown();
    }

    int event(const std::string& date, int enrolment = 1)
    {
        return addEvent(CHOICE(EventType, training), {{"date", "'" + date + "'"}}, enrolment);
    }
    void moduleEvent(int event, int moduleEnrolment, framework::ModelOfChoiceItem* type)
    {
        insert(schema::table::ModuleEvent,
               {{"event", std::to_string(event)},
                {"moduleEnrolment", std::to_string(moduleEnrolment)},
                {"type", item(type)}});
    }
    void reference(int event, int type, const std::string& number)
    {
        insert(schema::table::EventReference,
               {{"event", std::to_string(event)}, {"type", std::to_string(type)}, {"number", "'" + number + "'"}});
    }
    // Every right allowed but the view right on the entry kind.
    void denyView(framework::ModelOfChoiceItem* entry, bool edit = false)
    {
        PermissionTables::Rows rows;
        rows.entry.push_back({entry, 1, Permission::Skip, Permission::Skip, edit ? Permission::Deny : Permission::Skip,
                              edit ? Permission::Skip : Permission::Deny});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }

    // The type chosen in the register's or the audit's option menu (0: none).
    static void choose(fabrication::ReferEntryAsOption& entry, fabrication::ReferValue& type, int identity)
    {
        if (identity == 0)
            type.setNull();
        else
            type.loadReferred(identity);
        entry.selectIdentity(identity);
    }
    void chooseType(int identity)
    {
        choose(registerPage->typeEntry, registerPage->search.eventReferenceType, identity);
    }

    Register& openRegister()
    {
        registerPage = dynamic_cast<Register*>(PageFactories::makePage(Register::FactoryName));
        EXPECT_TRUE(registerPage);
        show(registerPage);
        return *registerPage;
    }
    // The rows the register's query lists for its criteria: "date type number student module".
    std::vector<std::string> listed()
    {
        com::AutoreleaseScope scope;
        Register::Register& query = registerPage->query;
        registerPage->applyCriteria();
        std::vector<std::string> rows;
        query.selectSortedOrFirst(registerPage->grid.currentSort());
        while (query.fetch())
            rows.push_back(text(query.date.displayText()) + " " + text(query.type.name.displayText()) + " " +
                           text(query.number.displayText()) + " " + text(query.student.identifier.displayText()) + " " +
                           text(query.module.identifier.displayText()));
        query.close();
        return rows;
    }

    Audit& openAudit()
    {
        auditPage = dynamic_cast<Audit*>(PageFactories::makePage(Audit::FactoryName));
        EXPECT_TRUE(auditPage);
        show(auditPage);
        return *auditPage;
    }

    com::Retained<Register> registerPage;
    com::Retained<Audit> auditPage;
};

// ---- The register -------------------------------------------------------------------------------

// Every referenced event, newest first, one row per module event and reference; an event with no
// reference is not listed. A type keeps its references only; type and module together also list
// the module's assessed events whatever their references.
TEST_P(ReferencePagesTest, TheRegisterListsEachPairOfModuleEventAndReference)
{
    const int twoByThree = event("2025-02-10");
    for (int module = 1; module <= 3; ++module)
        moduleEvent(twoByThree, module, CHOICE(ModuleEventType, trained));
    reference(twoByThree, 1, "C100");
    reference(twoByThree, 2, "L200");
    const int newer = event("2025-02-20", 2);
    reference(newer, 1, "C101");
    const int assessed = event("2025-02-05");
    moduleEvent(assessed, 2, CHOICE(ModuleEventType, assessed));
    reference(assessed, 2, "L201");
    moduleEvent(event("2025-02-28"), 2, CHOICE(ModuleEventType, assessed));  // no reference

    Register& shown = openRegister();
    // Newest first, then the higher number; the module events of one reference in no set order.
    std::vector<std::string> rows = listed();
    ASSERT_EQ(8u, rows.size());
    EXPECT_EQ("20/02/2025 Certificate C101 S0002 ", rows[0]);
    std::vector<std::string> pairs(rows.begin() + 1, rows.begin() + 7);
    std::sort(pairs.begin(), pairs.begin() + 3);
    std::sort(pairs.begin() + 3, pairs.end());
    EXPECT_EQ((std::vector<std::string>{
                  "10/02/2025 Licence L200 S0001 BSB01", "10/02/2025 Licence L200 S0001 BSB02",
                  "10/02/2025 Licence L200 S0001 BSB03", "10/02/2025 Certificate C100 S0001 BSB01",
                  "10/02/2025 Certificate C100 S0001 BSB02", "10/02/2025 Certificate C100 S0001 BSB03"}),
              pairs);
    EXPECT_EQ("05/02/2025 Licence L201 S0001 BSB02", rows[7]);

    chooseType(1);
    EXPECT_EQ(3u + 1u, listed().size());
    for (const std::string& row : listed())
        EXPECT_NE(std::string::npos, row.find(" Certificate ")) << row;

    // The module alone: its referenced events; with the type: its assessed events too.
    shown.moduleEntry.setIdentity(2);
    chooseType(0);
    EXPECT_EQ(
        (std::vector<std::string>{"10/02/2025 Licence L200 S0001 BSB02", "10/02/2025 Certificate C100 S0001 BSB02",
                                  "05/02/2025 Licence L201 S0001 BSB02"}),
        listed());
    chooseType(1);
    EXPECT_EQ((std::vector<std::string>{"28/02/2025   S0001 BSB02", "10/02/2025 Certificate C100 S0001 BSB02",
                                        "05/02/2025 Licence L201 S0001 BSB02"}),
              listed());

    // The grid shows the rows with its count.
    chooseType(0);
    shown.moduleEntry.clear();
    shown.searchClicked();
    pump();
    bool counted = false;
    for (const std::string& line : document())
        counted = counted || line.find("8 records.") != std::string::npos;
    EXPECT_TRUE(counted);
}

// The module entry's picker opens on what was typed, and is titled as before.
TEST_P(ReferencePagesTest, TheModulePickerSearchesForWhatWasTyped)
{
    registerModulesPages();
    Register& shown = openRegister();
    for (const char* typed : {"mod", ""}) {
        SCOPED_TRACE(typed);
        shown.moduleEntry.editText().setString(com::String(typed));
        shown.moduleEntry.textChanged();
        pump();
        com::Retained<qv::Page> made = shown.pageFor(&shown.moduleEntry, 0, 0);
        auto* picker = dynamic_cast<SelectModulePage*>(made.get());
        ASSERT_NE(nullptr, picker);
        EXPECT_EQ(std::string(typed), std::string(picker->moduleEntry().text().cString()));
        com::String title;
        picker->title(title);
        EXPECT_EQ("Select {Module|s}", std::string(title.cString()));
    }
}

// The number is found anywhere in the reference's number as typed: "%" and "_" match themselves.
TEST_P(ReferencePagesTest, TheNumberIsContainedAsTyped)
{
    const struct {
        const char* number;
        const char* date;
    } stored[] = {{"1200", "2025-02-01"}, {"0412", "2025-02-02"}, {"AB12C", "2025-02-03"}, {"1300", "2025-02-04"},
                  {"1%", "2025-02-05"},   {"100", "2025-02-06"},  {"1_2", "2025-02-07"}};
    for (const auto& each : stored)
        reference(event(each.date), 1, each.number);
    Register& shown = openRegister();
    auto numbers = [&](const char* typed) {
        shown.numberEntry.buffer().setString(com::String(typed));
        std::vector<std::string> found;
        for (const std::string& row : listed())
            found.push_back(row.substr(std::string("dd/mm/yyyy Certificate ").size(),
                                       row.find(" S0001") - std::string("dd/mm/yyyy Certificate ").size()));
        return found;
    };
    EXPECT_EQ((std::vector<std::string>{"AB12C", "0412", "1200"}), numbers("12"));
    EXPECT_EQ((std::vector<std::string>{"1%"}), numbers("1%"));
    EXPECT_EQ((std::vector<std::string>{"1_2"}), numbers("1_2"));
    EXPECT_EQ(7u, numbers("").size());
}

// A period fills both dates from today; typing a date sets the period back to custom and keeps
// the date; the dates bound the events listed.
TEST_P(ReferencePagesTest, APeriodFillsTheDatesAndATypedDateMakesItCustom)
{
    reference(event("2025-02-28"), 1, "C1");
    reference(event("2025-03-01"), 1, "C2");
    reference(event("2025-03-31"), 1, "C3");
    reference(event("2025-04-01"), 1, "C4");
    Register& shown = openRegister();
    EXPECT_TRUE(shown.search.datesType.is(CHOICE(DatesType, custom)));
    shown.search.datesType.setItem(CHOICE(DatesType, thisMonth));
    shown.entryChanged(&shown.datesTypeEntry, false, true);
    EXPECT_EQ("01/03/2025", text(shown.search.datesFrom.displayText()));
    EXPECT_EQ("31/03/2025", text(shown.search.datesThru.displayText()));
    EXPECT_EQ((std::vector<std::string>{"31/03/2025 Certificate C3 S0001 ", "01/03/2025 Certificate C2 S0001 "}),
              listed());
    shown.datesFromEntry.buffer().setString(com::String("15/03/2025"));
    shown.entryChanged(&shown.datesFromEntry, false, true);
    EXPECT_TRUE(shown.search.datesType.is(CHOICE(DatesType, custom)));
    EXPECT_TRUE(shown.allowsNull(&shown.datesFromEntry));
    EXPECT_TRUE(shown.allowsNull(&shown.datesThruEntry));
}

// Cases whose text or drawing is the same on every server: run on one.
class ReferencePagesMariaDB : public ReferencePagesTest {};

// SQL Server and Firebird run nowhere here: the register's select as they would get it, the
// number's pattern with its escape.
TEST_P(ReferencePagesMariaDB, TheRegisterSelectAsSqlServerAndFirebirdReadIt)
{
    Register& shown = openRegister();
    shown.numberEntry.buffer().setString(com::String("1%"));
    chooseType(1);
    shown.moduleEntry.setIdentity(2);
    shown.applyCriteria();
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    shown.query.writeSelectText(select, *command, parameter, &shown.query.byDate, nullptr);
    command->reset();
    const std::string sql = text(select.text());
    for (const char* part : {" from [Event] ", "left join [ModuleEvent] on [ModuleEvent].[event] = [Event].[_identity]",
                             "left join [EventReference] on [EventReference].[event] = [Event].[_identity]",
                             "[EventReference].[number] like ? escape '!'", " or ",
                             " order by [Event].[date] DESC, [EventReference].[number] DESC"})
        EXPECT_NE(std::string::npos, sql.find(part)) << part << "\n" << sql;
    expectSqlServerAndFirebirdText(*command, sql);
}

// The rows, then each cell's runs of text ("*" after a bold run), then the column widths.
const std::string workbookScript = std::string(spreadsheettest::xlrdFirstSheetRows) +
    spreadsheettest::xlrdFirstSheetRuns + spreadsheettest::xlrdFirstSheetWidths;

// With a type, dates, number and module: the criteria lines, no type or module columns; without:
// the page's title, the type column first and the module columns last. The date cells are dates,
// an empty birth date an empty cell, the state its short code.
TEST_P(ReferencePagesTest, TheWorkbookAsXlrdReadsIt)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    const int first = event("2025-02-10");
    moduleEvent(first, 1, CHOICE(ModuleEventType, trained));
    reference(first, 1, "C100");
    const int second = event("2025-02-12", 2);
    reference(second, 2, "L200");
    Register& shown = openRegister();

    file::Path written;
    shown.writeWorkbook(written);
    EXPECT_NE(std::string::npos, std::string(written.cString()).find("/Event Reference Register.xls"))
        << written.cString();
    std::string book =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + workbookScript, written.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"sheet:Event Reference Register", "bold:s:Event Reference Register", "|bold:s:Printed:|date:2025-03-03",
         "bold:s:Type|bold:s:Date|bold:s:Number|bold:s:Identifier|bold:s:Surname|bold:s:Given Names|"
         "bold:s:Date of Birth|bold:s:Street 1|bold:s:Street 2|bold:s:Suburb|bold:s:State|bold:s:Post Code|"
         "bold:s:Country|bold:s:Home Phone|bold:s:Work Phone|bold:s:Mobile|bold:s:Email|bold:s:Module Code|"
         "bold:s:Module Name",
         "s:Licence|date:2025-02-12|s:L200|s:S0002|s:Bloggs|s:Joe|date:1990-07-14|s:1 High St|s:Unit 2|"
         "s:NEWTOWN|s:NSW|s:2042|s:Australia|s:02 9999 0000|s:02 9999 0001|s:0400 000 000|s:joe@example.com",
         "s:Certificate|date:2025-02-10|s:C100|s:S0001|s:Citizen|s:Jane Ann||||||||||||s:BSB01|s:Unit 1",
         "widths:20,10,10,10,20,25,10,20,20,10,10,10,10,20,20,20,20,15,40"}))
        << book;

    chooseType(1);
    shown.moduleEntry.setIdentity(1);
    shown.numberEntry.buffer().setString(com::String("C1"));
    shown.datesThruEntry.buffer().setString(com::String("28/02/2025"));
    ASSERT_TRUE(shown.check());
    shown.writeWorkbook(written);
    EXPECT_NE(std::string::npos, std::string(written.cString()).find("/Certificate Register.xls"));
    book = spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + workbookScript, written.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"sheet:Certificate Register", "bold:s:Certificate Register", "|bold:s:Type:|s:Certificate",
         "|bold:s:Issued:|bold:s:thru 28/02/2025", "|bold:s:Number:|s:C1", "|bold:s:Module:|s:BSB01 Unit 1",
         "|bold:s:Printed:|date:2025-03-03",
         "bold:s:Date|bold:s:Number|bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Date of Birth|"
         "bold:s:Street 1|bold:s:Street 2|bold:s:Suburb|bold:s:State|bold:s:Post Code|bold:s:Country|"
         "bold:s:Home Phone|bold:s:Work Phone|bold:s:Mobile|bold:s:Email",
         "date:2025-02-10|s:C100|s:S0001|s:Citizen|s:Jane Ann", "runs:thru */28/02/2025"}))
        << book;
    EXPECT_EQ(std::string::npos, book.find("Module Code")) << book;

    shown.datesFromEntry.buffer().setString(com::String("01/02/2025"));
    ASSERT_TRUE(shown.check());
    shown.writeWorkbook(written);
    book = spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + workbookScript, written.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(book, {"runs:from */01/02/2025/ thru */28/02/2025"})) << book;
    EXPECT_EQ("", opener.opened());
}

// A type name of 40 characters with "/" in it gives a file of the temporary folder and a sheet
// name Excel takes.
TEST_P(ReferencePagesTest, ATypeNameWithASlashGivesASafeFileAndSheet)
{
    const std::string name = "Licence/Permit ../" + std::string(22, 'x');
    ASSERT_EQ(40u, name.size());
    other("update [EventReferenceType] set [name] = '" + name + "' where [_identity] = 2");
    reference(event("2025-02-12"), 2, "L1");
    Register& shown = openRegister();
    chooseType(2);
    file::Path written;
    shown.writeWorkbook(written);
    const std::string path = written.cString();
    EXPECT_NE(std::string::npos, path.find("/00/Licence_Permit .._" + std::string(22, 'x') + " Register.xls")) << path;
    const std::string book =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + workbookScript, written.cString());
    EXPECT_TRUE(
        spreadsheettest::hasLines(book, {"sheet:Licence_Permit .._xxxxxxxxxxxxx", "bold:s:" + name + " Register"}))
        << book;
}

// A register longer than an Excel sheet is refused with what holds it, not cut short.
TEST_P(ReferencePagesTest, ARegisterLongerThanASheetIsRefused)
{
    // The title, the printed line, an empty row and the headings leave 65,532 rows.
    other(insertSeriesSql(schema::table::Event, 1, 65533,
                          {{"_identity", "seq"},
                           {"type", item(CHOICE(EventType, training))},
                           {"enrolment", "1"},
                           {"date", "'2025-02-10'"}}) +
          insertSeriesSql(schema::table::EventReference, 1, 65533,
                          {{"_identity", "seq"}, {"event", "seq"}, {"type", "1"}, {"number", "concat('N', seq)"}}));
    Register& shown = openRegister();
    file::Path written;
    try {
        // The sheet's limit is what is asked here, not how long a loaded machine's server takes
        // over a sheet's rows.
        const odbc::UnboundedWaits unbounded;
        shown.writeWorkbook(written);
        FAIL() << "written";
    } catch (const e::Failure& failure) {
        const std::string lines = failure.traceText().text();
        EXPECT_NE(std::string::npos, lines.find("The register has more rows than an Excel sheet holds")) << lines;
        EXPECT_NE(std::string::npos, lines.find(" - Rows: at most 65532")) << lines;
    }
    EXPECT_FALSE(written.fileExists());
}

// The workbook tells of students: without the view right on students its link is greyed and it
// is refused; the grid's enrolment link follows the view right on enrolments.
TEST_P(ReferencePagesTest, TheExportFollowsTheViewRightOnStudents)
{
    Register& shown = openRegister();
    auto state = [&](const std::string& link) { return fieldState(shown.makeActionMenu(), link); };
    EXPECT_EQ("Export to Excel", state("Export to Excel"));
    denyView(CHOICE(Entry, student));
    EXPECT_EQ("(Export to Excel)", state("Export to Excel"));
    com::Retained<qv::Menu> menu = shown.makeActionMenu();
    qv::Link* link = shelltest::findLink(menu, "Export to Excel", true);
    ASSERT_NE(nullptr, link);
    EXPECT_THROW(link->click(), e::AccessDenied);
}

// The grid's row opens its event, and "View Enrolment" the row's enrolment, by name; Enter on the
// Thru date or the number searches; "Export to Excel" checks the entries, writes and opens.
TEST_P(ReferencePagesTest, TheGridOpensTheEventAndTheEnrolment)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    const int referenced = event("2025-02-12", 2);
    reference(referenced, 1, "C1");
    std::vector<std::string> asked;
    for (const char* name : {"ViewEventPage", "ViewEnrolmentPage"})
        PageFactories::addPage(name, [&asked, name](const PageArguments& given) {
            asked.push_back(std::string(name) + " " + std::to_string(given.number));
            return PageFactories::placeholder(name);
        });
    Register& shown = openRegister();
    shown.grid.select(referenced, 1);
    shown.grid.focusGrid();
    pump();
    com::Retained<qv::Menu> menu = shown.makeGridMenu(shown.grid.grid(), true);
    EXPECT_EQ("View Enrolment", fieldState(menu, "View Enrolment"));
    EXPECT_EQ("View Module Enrolment", fieldState(menu, "View Module Enrolment"));
    shown.grid.viewEnrolmentClicked(nullptr);
    pump();
    shown.becomeFore();
    pump();
    var::Identity* row = var::Identity::create(referenced);
    shown.grid.openRecord(row);
    pump();
    shown.becomeFore();
    pump();
    EXPECT_EQ((std::vector<std::string>{"ViewEnrolmentPage 2", "ViewEventPage " + std::to_string(referenced)}), asked);
    for (const char* name : {"ViewEventPage", "ViewEnrolmentPage"})
        PageFactories::remove(name);

    // A date that is no day stops the export with the entry's message.
    shown.datesFromEntry.buffer().setString(com::String("32/13/2025"));
    shown.exportToExcelClicked();
    pump();
    EXPECT_EQ("", opener.opened());
    shown.datesFromEntry.buffer().setString(com::String(""));
    shown.exportToExcelClicked();
    pump();
    const std::string opened = opener.opened(true);
    EXPECT_NE(std::string::npos, opened.find("1|")) << opened;
    EXPECT_NE(std::string::npos, opened.find("/Event Reference Register.xls")) << opened;
}

// ---- Rights asked at the click ---------------------------------------------------------------------

// The grids of three areas through their base: each link written live while the user had the
// right, which is then withdrawn with the page still open, is refused at its click in its own name
// with the right the roles do not give, and leaves its page fore; the rights the grids were made
// with do not count.
TEST_P(ReferencePagesTest, AGridsActionAsksItsRightAtTheClick)
{
    const int referenced = event("2025-02-12", 2);
    reference(referenced, 1, "C1");
    other(insertSql(schema::table::CourseFolder,
                    {{"_identity", "1"}, {"course", "1"}, {"name", "'Core'"}, {"sequence", "1"}}) +
          insertSql(schema::table::CourseFolderHasModule, {{"course", "1"}, {"module", "1"}, {"courseFolder", "1"}}));
    registerModulesPages();
    struct Case {
        const char* name;
        // Shows the page with the grid's one row selected and focused; the page and its grid menu.
        std::function<std::pair<qv::Page*, com::Retained<qv::Menu>>()> show;
        const char* link;
        // The entry whose view right is withdrawn.
        framework::ModelOfChoiceItem* entry;
        const char* refusal;
    };
    com::Retained<qv::Page> shown;
    auto gridMenu = [&](qv::Page* opened, fabrication::GridEntry& grid, int row, int level) {
        show(opened);
        shown = opened;
        grid.select(row, level);
        grid.focusGrid();
        pump();
        return std::pair<qv::Page*, com::Retained<qv::Menu>>{opened, opened->makeGridMenu(grid.grid(), true)};
    };
    auto registerMenu = [&] {
        auto* opened = dynamic_cast<Register*>(PageFactories::makePage(Register::FactoryName));
        return gridMenu(opened, opened->grid, referenced, 0);
    };
    const Case cases[] = {
        {"the register's row", registerMenu, "View Module Enrolment", CHOICE(Entry, moduleEnrolment),
         "View Module Enrolment\nYour Roles do not give the right to view Module Enrolments."},
        {"the register's enrolment", registerMenu, "View Enrolment", CHOICE(Entry, enrolment),
         "View Enrolment\nYour Roles do not give the right to view Enrolments."},
        {"a module's courses",
         [&] {
             ViewModulePage* opened = ViewModulePage::create(1);
             opened->selectView(ViewModulePage::Courses);
             return gridMenu(opened, opened->courseGrid, 1, 0);
         },
         "View Course", CHOICE(Entry, course), "View Course\nYour Roles do not give the right to view Courses."},
        {"an enrolment's module enrolments",
         [&] {
             com::Retained<adt::Set<unsigned int>> answer;
             answer.adopt(new adt::Set<unsigned int>);
             auto* opened = SelectModuleEnrolmentsPage::create(1, answer, com::String("Add {}"), false);
             return gridMenu(opened, opened->grid(), 1, 1);
         },
         "View Module Enrolment", CHOICE(Entry, moduleEnrolment),
         "View Module Enrolment\nYour Roles do not give the right to view Module Enrolments."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        application->permissions().resolve({1}, PermissionTables::schemaItems(), {});
        auto [opened, menu] = each.show();
        ASSERT_NE(nullptr, menu.get()) << ::testing::PrintToString(document());
        com::Retained<qv::Link> drawn = shelltest::findLink(menu, each.link);
        ASSERT_NE(nullptr, drawn.get()) << each.link;
        PermissionTables::Rows rows;
        rows.entry.push_back({each.entry, 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
        EXPECT_EQ(std::string("Access Denied\n - Access denied to: ") + each.refusal,
                  testing_support::failureText([&] { drawn->click(); }));
        pump();
        EXPECT_EQ(opened, fore());
        EXPECT_TRUE(caught.empty());
    }
}

// ---- The book audit -----------------------------------------------------------------------------

// The listing as the writer calls it.
class RecordingWriter : public Audit::Writer {
public:
    void writeMessage(const com::String& message) override { lines.push_back("message " + text(message)); }
    void writeHeadings() override { lines.push_back("headings"); }
    void writeMissing(const com::String& expected) override { lines.push_back("- " + text(expected)); }
    void writeFound(const com::String& expected, std::int32_t enrolment) override
    {
        lines.push_back(text(expected) + " " + text(references.number.displayText()) + " #" +
                        std::to_string(enrolment));
    }
    std::vector<std::string> lines;
};

TEST(ReferenceBook, TheNextNumberCountsItsDigitsOnly)
{
    const struct {
        const char* number;
        const char* next;
    } cases[] = {{"1000", "1001"},   {"0999", "1000"}, {"9999", "0000"}, {"AB-0999", "AB-1000"},
                 {"12-99", "13-00"}, {"A9B9", "A0B0"}, {"X19Y", "X20Y"}, {"ABCD", "ABCD"}};
    for (const auto& each : cases) {
        std::string number = each.number;
        Audit::Writer::incrementExpected(number);
        EXPECT_EQ(each.next, number) << each.number;
    }
}

// Start 1000, size 10: the listing runs to the last number issued of the book, skipping what no
// reference uses; a number that begins with the expected one counts; other types never appear;
// the restriction leaves out enrolments with an archive box event.
TEST_P(ReferencePagesTest, TheBookListsItsNumbersUpToTheLastIssued)
{
    auto issue = [&](std::vector<std::string> numbers, int type = 1, int enrolment = 1) {
        for (const std::string& number : numbers)
            reference(event("2025-02-10", enrolment), type, number);
    };
    issue({"1000", "1001", "1003", "1004"});
    issue({"1002"}, 2);
    issue({"0999"});
    auto listing = [&](int size, const char* start, bool restricted = false) {
        RecordingWriter writer;
        writer.write(1, size, com::String(start), restricted);
        return writer.lines;
    };
    EXPECT_EQ((std::vector<std::string>{"headings", "1000 1000 #1", "1001 1001 #1", "- 1002", "1003 1003 #1",
                                        "1004 1004 #1"}),
              listing(10, "1000"));
    issue({"1002A", "1005", "1006", "1007", "1008", "1009", "1010", "1011", "1012"});
    std::vector<std::string> lines = listing(10, "1000");
    ASSERT_EQ(11u, lines.size());
    EXPECT_EQ("1002 1002A #1", lines[3]);
    EXPECT_EQ("1009 1009 #1", lines.back());

    EXPECT_EQ((std::vector<std::string>{"headings"}), listing(10, "2000"));
    EXPECT_EQ((std::vector<std::string>{"message Book size must be between 10 and 100"}), listing(9, "1000"));
    EXPECT_EQ((std::vector<std::string>{"message Book size must be between 10 and 100"}), listing(101, "1000"));
    EXPECT_EQ((std::vector<std::string>{"message Book starting number must 4 characters or longer"}),
              listing(10, "100"));

    // The second student's enrolment has its number archived in a box.
    other("delete from [EventReference] where [number] = '1001'");
    issue({"1001"}, 1, 2);
    addEvent(CHOICE(EventType, archiveBox), {}, 2);
    lines = listing(10, "1000");
    EXPECT_EQ("1001 1001 #2", lines[2]);
    lines = listing(10, "1000", true);
    EXPECT_EQ("- 1001", lines[2]);
}

// The page's grid: a row keyed by the enrolment for each number used, 0 for a skipped one; the
// archive link follows the edit right on enrolments, and its page gets the book.
TEST_P(ReferencePagesTest, TheAuditGridAndItsLinks)
{
    for (const char* number : {"1000", "1002"})
        reference(event("2025-02-10", 2), 1, number);
    Audit& shown = openAudit();
    EXPECT_EQ(50, shown.book.size.storage().value());
    choose(shown.typeEntry, shown.book.type, 1);
    shown.startsWithEntry.buffer().setString(com::String("1000"));
    shown.searchClicked();
    pump();
    std::vector<std::string> rows;
    for (const std::string& line : document())
        if (line.rfind("10", 0) == 0 || line.rfind("Number", 0) == 0)
            rows.push_back(line);
    EXPECT_EQ((std::vector<std::string>{
                  "Number|Date|Student|Course|Trainer",
                  "1000|10/02/2025|S0002 Bloggs, Joe[...]|BSB30120 Certificate III in Business[...]", "1001",
                  "1002|10/02/2025|S0002 Bloggs, Joe[...]|BSB30120 Certificate III in Business[...]"}),
              rows);

    std::vector<PageArguments> asked;
    PageFactories::addPage("ArchiveEnrolmentsPage", [&](const PageArguments& given) {
        asked.push_back(given);
        return PageFactories::placeholder("ArchiveEnrolmentsPage");
    });
    auto state = [&](const std::string& link) {
        com::Retained<qv::Menu> menu = shown.makeGridMenu(shown.grid.grid(), true);
        return fieldState(menu, link);
    };
    EXPECT_EQ("Archive Enrolments", state("Archive Enrolments"));
    shown.grid.archiveClicked();
    pump();
    ASSERT_EQ(1u, asked.size());
    auto* book = dynamic_cast<Audit::Book*>(asked[0].object);
    ASSERT_NE(nullptr, book);
    EXPECT_EQ(1, book->type);
    EXPECT_EQ(50, book->size);
    EXPECT_EQ("1000", text(book->startsWith));
    shown.becomeFore();
    pump();
    denyView(CHOICE(Entry, enrolment), true);
    EXPECT_EQ("(Archive Enrolments)", state("Archive Enrolments"));
    {
        com::Retained<qv::Menu> menu = shown.makeGridMenu(shown.grid.grid(), true);
        qv::Link* archive = shelltest::findLink(menu, "Archive Enrolments", true);
        ASSERT_NE(nullptr, archive);
        EXPECT_THROW(archive->click(), e::AccessDenied);
    }
    pump();
    EXPECT_EQ(1u, asked.size());
    PageFactories::remove("ArchiveEnrolmentsPage");
}

// The print: its title, the printed line, the bold header row repeated on each page, the rows; in
// landscape. The size and starting-number messages stand in place of the table.
TEST_P(ReferencePagesTest, ThePrintAsUnrtfReadsIt)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    other(insertSql(schema::table::Person,
                    {{"_identity", "3"}, {"surname", "'Trainer'"}, {"givenName", "'Tom'"}, {"middleNames", "''"}}) +
          insertSql(schema::table::Trainer, {{"_identity", "1"}, {"person", "3"}}));
    const int trainer = 1;
    const int used = event("2025-02-10", 2);
    other("update [Event] set [trainer] = " + std::to_string(trainer) + " where [_identity] = " + std::to_string(used));
    reference(used, 1, "1000");
    reference(event("2025-02-11"), 1, "1002");
    Audit& shown = openAudit();
    choose(shown.typeEntry, shown.book.type, 1);
    shown.startsWithEntry.buffer().setString(com::String("1000"));
    shown.printClicked();
    pump();
    const std::string opened = opener.opened(true);
    ASSERT_EQ(0u, opened.find("1|")) << opened;
    const std::string path = opened.substr(2, opened.find('\n') - 2);
    EXPECT_NE(std::string::npos, path.find("/Audit Event Reference Book.rtf")) << path;
    const std::string rtf = readFile(path);
    for (const char* control : {"\\landscape", "\\trhdr", "\\qc\\b Audit Event Reference Book"})
        EXPECT_NE(std::string::npos, rtf.find(control)) << control;
    platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", path});
    EXPECT_EQ(0, parsed.exitCode) << parsed.output;
    size_t at = 0;
    for (const char* expected :
         {"Audit Event Reference Book", "Printed on 3rd of March 2025", "Number", "Date", "Student", "Course",
          "Trainer", "1000", "10/02/2025", "S0002", "Bloggs, Joe", "BSB30120", "Certificate III in Business",
          "Trainer, Tom", "1001", "1002", "11/02/2025", "S0001", "Citizen, Jane Ann"}) {
        at = parsed.output.find(expected, at);
        EXPECT_NE(std::string::npos, at) << expected << "\n" << parsed.output;
        if (at == std::string::npos)
            break;
    }

    shown.book.size.storage().set(9);
    file::Path written;
    shown.writePrint(written);
    parsed = testing_support::runTool({"unrtf", "--text", written.cString()});
    EXPECT_NE(std::string::npos, parsed.output.find("Book size must be between 10 and 100")) << parsed.output;
    EXPECT_EQ(std::string::npos, parsed.output.find("Number")) << parsed.output;
    shown.book.size.storage().set(10);
    shown.startsWithEntry.buffer().setString(com::String("100"));
    shown.writePrint(written);
    parsed = testing_support::runTool({"unrtf", "--text", written.cString()});
    EXPECT_NE(std::string::npos, parsed.output.find("Book starting number must 4 characters or longer"))
        << parsed.output;
}

// A failure while writing adds its line and opens nothing.
TEST_P(ReferencePagesTest, AFailedPrintSaysSoAndOpensNothing)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    Audit& shown = openAudit();
    choose(shown.typeEntry, shown.book.type, 1);
    shown.startsWithEntry.buffer().setString(com::String("1000"));
    other("drop table [EventReference]");
    file::Path written;
    try {
        shown.writePrint(written);
        FAIL() << "no failure";
    } catch (const com::Exception& failure) {
        const std::string lines = failure.traceText().text();
        EXPECT_NE(std::string::npos, lines.find("Could not write book items")) << lines;
    }
    EXPECT_TRUE(written.isEmpty());
    shown.printClicked();
    pump();
    EXPECT_EQ("", opener.opened());
}

// ---- Reference images ---------------------------------------------------------------------------

TEST_P(ReferencePagesMariaDB, ReferenceImagesOfBothPages)
{
    const int first = event("2025-02-10");
    moduleEvent(first, 1, CHOICE(ModuleEventType, trained));
    reference(first, 1, "1000");
    reference(event("2025-02-12", 2), 1, "1002");
    openRegister();
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "reference-register.png",
                                                   "source/Events/tests/data"),
              "ok\n");
    Audit& audit = openAudit();
    choose(audit.typeEntry, audit.book.type, 1);
    audit.startsWithEntry.buffer().setString(com::String("1000"));
    audit.searchClicked();
    pump();
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "reference-book-audit.png",
                                                   "source/Events/tests/data"),
              "ok\n");
}

ODBC_ON_BOTH_SERVERS(ReferencePagesTest);
ODBC_ON_MARIADB(ReferencePagesMariaDB);

}  // namespace referencetest
