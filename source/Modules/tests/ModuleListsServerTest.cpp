// The module lists and the agreed nominal hours report on MariaDB and PostgreSQL: the manage
// list's search by package and module, its method columns by policy and tick, its links by right;
// the active list's rules, counts, register and version columns, its archiving one module a
// transaction, and its workbook as python3's xlrd reads it; the report's rows and workbook, its
// numbered folders, its Cancel and its failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Application/Policy.h"
#include "DialectText.h"
#include "EnvironmentScope.h"
#include "Modules/ListModulesPages.h"
#include "Modules/ReportAgreedNominalHoursPage.h"
#include "ModulesTestSupport.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "TgaFixture.h"
#include "formats/Json.h"
#include "records/SqlSelect.h"
#include "reference/catSchema.h"
#include "toolkit/qvTick.h"
#include "values/comClock.h"

using namespace modulestest;

namespace modulelisttest {

using Lines = std::vector<std::string>;

// Cells as text ("s:" a text, "n:" a number), bold ones marked, and the column widths.
const std::string workbookScript =
    std::string(spreadsheettest::xlrdFirstSheetRows) + spreadsheettest::xlrdFirstSheetWidths;

// Fixture for tests that show real pages against a real database. The policy, the pinned clock and
// the training register reach beyond one test object, so SetUp and the helpers change them and
// TearDown must put each back, or the next test would start from this one's state.
class ModuleListsServer : public ModulesServerTest {
protected:
    void SetUp() override
    {
        ModulesServerTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the lines below would go on with a home folder or database that was never made ready.
        if (HasFatalFailure())
            return;
        // The small register with two units of agreed hours besides its own: 40 hours and 0.
        const std::string path = std::string(privateHome.folder) + "/register.cff";
        // The stream is a temporary, so it is destroyed at the end of this statement. That closes
        // and flushes the file before Schema::create reads it.
        std::ofstream(path, std::ios::binary) << entriestest::tgaFixtureWithUnitsBytes(
            {{"HRS0001", "Hours differ", {}, 40}, {"ZERO001", "No hours agreed", {}, 0}});
        // The register already defined is withdrawn before the one built here is put in its place.
        fabrication::undefineTrainingRegister();
        catalogue = cat::Schema::create(com::String(path.c_str()));
        fabrication::defineTrainingRegister(catalogue);
        // Today is 3 March 2025 for "Printed on:".
        com::Calendar today;
        today.setYear(2025);
        today.setMonth(3);
        today.setDay(3);
        // The clock stands at a fixed moment, ten hours past the value of that date, so the
        // workbook's "Printed on:" cell can be compared with 2025-03-03 whatever day the tests
        // run.
        com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
    }
    // GoogleTest calls this even when SetUp stopped early, so the steps have to work with pages
    // and a catalogue that were never set. The pages go first, while the register and database
    // they were shown with still stand, and the base part goes last.
    void TearDown() override
    {
        active.clear();
        manage.clear();
        com::pinLocalNow(0);
        fabrication::undefineTrainingRegister();
        catalogue.clear();
        Policy::global().load(nullptr);
        ModulesServerTest::TearDown();
    }
    // Loads a policy made of this one boolean. TearDown loads nullptr to take it away again. The
    // method column test creates a new page after calling this rather than expecting an open one
    // to change.
    static void trainingPlanMethods(bool enabled)
    {
        com::Retained<json::JsonObject> policy = json::JsonObject::create();
        policy->replaceBoolean(Policy::name(Policy::trainingPlanMethod), enabled);
        Policy::global().load(policy);
    }
    // Writes the column directly, past the page's own archiving. The time is fixed and long past,
    // so a test can tell a module left alone from one archived a second time.
    void archive(int module)
    {
        other("update [Module] set [_archived] = '2020-01-01 00:00:00' where [_identity] = " + id(module));
    }
    // The tick's line is matched only at its start, leading space included, so the same words
    // further along another line do not count.
    bool showsTick() const
    {
        const Lines shown = menuLines();
        return std::any_of(shown.begin(), shown.end(), [](const std::string& line) {
            return line.find(" Show Delivery and Assessment Methods") == 0;
        });
    }
    // Compares whole lines, brackets included. A link that can be followed reads "[Add a Module]"
    // and a greyed one "Add a Module", so the two forms never match each other.
    bool inMenu(const std::string& line) const
    {
        const Lines lines = menuLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Every right allowed but the one denied on modules (add, delete, edit, view).
    void deny(int which)
    {
        // The index picks the position in the row: deny(0) gives Deny, Skip, Skip, Skip and takes
        // away the add right, while deny(2) takes away the edit right. The tests show a new page
        // after calling this.
        PermissionTables::Rows rows;
        Permission flags[4] = {Permission::Skip, Permission::Skip, Permission::Skip, Permission::Skip};
        flags[which] = Permission::Deny;
        rows.entry.push_back({CHOICE(Entry, module), 1, flags[0], flags[1], flags[2], flags[3]});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }
    static Lines codes(qv::Grid* grid)
    {
        Lines out;
        // Rows not starting with a star are passed over, the heading among them. For
        // "*BSBWHS201|Contribute..." the bar is at 10, so substr(1, 9) gives "BSBWHS201".
        for (const std::string& row : gridRows(grid))
            if (row[0] == '*')
                out.push_back(row.substr(1, row.find('|') - 1));
        return out;
    }
    std::string workbook(const file::Path& written) const
    {
        // The file is read back by a separate library rather than the code that wrote it. The
        // result is the script's printed text, one line for the sheet's name, one for each row and
        // a last one for the widths.
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + workbookScript, written.cString());
    }
    // The lines of a script's output.
    static Lines lines(const std::string& text)
    {
        Lines out;
        std::stringstream in(text);
        // getline drops the final newline but keeps empty lines: "a\n\nb\n" gives "a", "" and "b".
        // The report's blank row above its headings depends on this.
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }
    // The field keeps the page alive for the test. A second call replaces it, so a reference from
    // an earlier call should not be used afterwards.
    ActiveModulesPage& showActive()
    {
        active = ActiveModulesPage::create();
        show(active);
        return *active;
    }

    // Held for as long as the register is defined with it; TearDown undefines the register before
    // letting this go.
    com::Retained<cat::Schema> catalogue;
    com::Retained<ManageModulesPage> manage;
    com::Retained<ActiveModulesPage> active;
};

// ---- The manage list ----------------------------------------------------------------------------

TEST_P(ModuleListsServer, TheManageListSearchesByPackageAndAChosenModuleOpensItsView)
{
    // The values are pasted into the SQL as they stand, so text carries its own single quotes.
    const int retail = insert(schema::table::Package, {{"identifier", "'SIR07'"}, {"name", "'Retail'"}});
    const int sell = module("SIRXSLS001", "Sell to the retail customer");
    const int advise = module("SIRXSLS002", "Advise on products");
    module("BSBWHS201", "Contribute to health and safety");
    other("update [Module] set [package] = " + id(retail) + " where [_identity] in (" + id(sell) + ", " + id(advise) +
          ")");
    manage = ManageModulesPage::create();
    show(manage);
    // BSBWHS201 was inserted last and comes first, which shows that the list is ordered by code
    // and not by insertion.
    EXPECT_EQ(codes(manage->grid.grid()), (Lines{"BSBWHS201", "SIRXSLS001", "SIRXSLS002"}));
    EXPECT_EQ(gridRows(manage->grid.grid())[0], " Code|Name|Nominal Hours");

    manage->packageEntry.setIdentity(retail);
    // Setting an entry's identity is not enough; the page acts when told which entry was advanced
    // from. For the package it narrows the grid, and for the module, below, it opens the view.
    // pump lets the queued work finish before the grid is read.
    manage->advanceFrom(&manage->packageEntry);
    pump();
    EXPECT_EQ(codes(manage->grid.grid()), (Lines{"SIRXSLS001", "SIRXSLS002"}));

    manage->moduleEntry.setIdentity(sell);
    manage->advanceFrom(&manage->moduleEntry);
    pump();
    auto* view = dynamic_cast<ViewModulePage*>(fore());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->module(), sell);
}

// The method columns and their tick exist only with the training plan's methods; the tick shows
// and hides both.
TEST_P(ModuleListsServer, TheMethodColumnsFollowThePolicyAndTheTick)
{
    module("BSBWHS201", "Contribute to health and safety");
    other("update [Module] set [defaultDeliveryMethod] = " + id(method) +
          ", [defaultAssessmentMethod] = " + id(assessment));
    manage = ManageModulesPage::create();
    show(manage);
    // With no policy loaded, neither the tick nor the columns appear, even though the module has
    // both methods set.
    EXPECT_FALSE(showsTick()) << ::testing::PrintToString(menuLines());
    EXPECT_EQ(gridRows(manage->grid.grid())[0], " Code|Name|Nominal Hours");

    trainingPlanMethods(true);
    manage = ManageModulesPage::create();
    show(manage);
    EXPECT_TRUE(showsTick()) << ::testing::PrintToString(menuLines());
    // The policy only makes the tick available. It starts unticked, so the columns stay hidden
    // until the user asks for them.
    EXPECT_FALSE(manage->grid.methodsTick.isTicked());
    EXPECT_EQ(gridRows(manage->grid.grid())[0], " Code|Name|Nominal Hours");
    manage->grid.methodsTick.setTicked(true);
    pump();
    EXPECT_EQ(gridRows(manage->grid.grid()),
              (Lines{" Code|Name|Nominal Hours|Assessment|Delivery",
                     "*BSBWHS201|Contribute to health and safety|20|Observation|Classroom"}));
    manage->grid.methodsTick.setTicked(false);
    pump();
    EXPECT_EQ(gridRows(manage->grid.grid())[0], " Code|Name|Nominal Hours");
}

// The add link and the two imports follow the add right; a module added opens its view, an
// import selects the first module it brought.
TEST_P(ModuleListsServer, TheAddAndImportLinksFollowTheAddRight)
{
    const int first = module("BSBWHS201", "Contribute to health and safety");
    // Records the opening of these two pages with the object each was handed. The test plays the
    // user's part: it puts a result in that object and steps the front page on.
    OpenedPages pages({"EditModulePage", "ImportUnitsPage"});
    manage = ManageModulesPage::create();
    show(manage);
    EXPECT_TRUE(inMenu("[Add a Module]")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(inMenu("[Import Units of Competency] from a Training Package"));
    EXPECT_TRUE(inMenu("[Import Accredited Module]"));

    findLink("Add a Module")->click();
    pump();
    ASSERT_EQ(pages.opened.size(), 1u);
    auto* holder = dynamic_cast<var::Identity*>(pages.opened[0].object);
    ASSERT_NE(holder, nullptr);
    // Zero stands for a module that does not exist yet. The edit page gives its result back
    // through this shared holder, so the test stores the identity of a newly inserted row in it
    // before nextStep.
    EXPECT_EQ(holder->identity(), 0);
    holder->setIdentity(module("NEW001", "A new module"));
    fore()->nextStep();
    pump();
    auto* view = dynamic_cast<ViewModulePage*>(fore());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->module(), holder->identity());
    // Going back from the view must land on the same manage page object, not on the finished edit
    // page.
    view->previousStep();
    pump();
    ASSERT_EQ(fore(), manage.get());

    findLink("Import Units of Competency")->click();
    pump();
    ASSERT_EQ(pages.opened.size(), 2u);
    auto* imported = dynamic_cast<adt::Set<unsigned int>*>(pages.opened[1].object);
    ASSERT_NE(imported, nullptr);
    // An import answers through a set of identities, as it can bring several modules. Here an
    // existing module is put in, and the manage page must come forward with that row selected.
    imported->insert(static_cast<unsigned int>(first));
    fore()->nextStep();
    pump();
    EXPECT_EQ(fore(), manage.get());
    int selected = 0;
    EXPECT_TRUE(manage->grid.selectedIdentityNumber(selected));
    EXPECT_EQ(selected, first);

    // Without the right the three entries are still in the menu, but as plain text without
    // brackets.
    deny(0);
    manage = ManageModulesPage::create();
    show(manage);
    EXPECT_TRUE(inMenu("Add a Module")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(inMenu("Import Units of Competency from a Training Package"));
    EXPECT_TRUE(inMenu("Import Accredited Module"));
}

// ---- The active list ----------------------------------------------------------------------------

// One table of modules: what is listed, the counts, the register's superseded unit and the
// version letters; the register is asked once a module for the grid and the workbook together.
TEST_P(ModuleListsServer, TheActiveListShowsWhatStillUsesEachModule)
{
    const int archivedCourse = insert(schema::table::Course, {{"identifier", "'OLD'"}, {"name", "'Old'"}});
    other("update [Course] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + id(archivedCourse));
    const int oldFolder = folder(archivedCourse, "Old", 1);
    auto holds = [&](int ofCourse, int inFolder, int ofModule) {
        insert(schema::table::CourseFolderHasModule,
               {{"course", id(ofCourse)}, {"courseFolder", id(inFolder)}, {"module", id(ofModule)}});
    };
    // Each call makes a template of its own, so calling it twice for one module gives that module
    // two templates to count.
    auto usedByTemplate = [&](int ofModule, int ofCourse, bool archived) {
        const int made = insert(schema::table::CourseTemplate,
                                {{"course", id(ofCourse)}, {"name", "'T" + std::to_string(ofModule) + "'"}});
        if (archived)
            other("update [CourseTemplate] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + id(made));
        insert(schema::table::CourseTemplateHasModule, {{"courseTemplate", id(made)}, {"module", id(ofModule)}});
    };
    const int inCourse = module("ARCH01", "Archived in a course");
    archive(inCourse);
    holds(course, core, inCourse);
    const int inTraining = module("ARCH02", "Archived in training");
    archive(inTraining);
    moduleEnrolment(core, inTraining, CHOICE(ModuleEnrolmentStatus, training));
    // Everything that refers to this module has itself ended: an archived course, an assessed
    // enrolment and an archived template. None of them keeps an archived module in the list, so
    // ARCH03 must be missing from both the grid and the workbook.
    const int onlyOld = module("ARCH03", "Archived in an old course");
    archive(onlyOld);
    holds(archivedCourse, oldFolder, onlyOld);
    moduleEnrolment(core, onlyOld, CHOICE(ModuleEnrolmentStatus, assessed), {{"moduleDate", "'2021-05-01'"}});
    usedByTemplate(onlyOld, course, true);
    // Counted from two courses, one proposed and one training enrolment, and templates of two
    // courses. This row therefore checks the plural of all three counts.
    const int busy = module("BSB100A", "Busy, version A");
    holds(course, core, busy);
    holds(otherCourse, foreign, busy);
    moduleEnrolment(core, busy, CHOICE(ModuleEnrolmentStatus, proposed), {{"moduleDate", "'2021-02-01'"}});
    moduleEnrolment(electives, busy, CHOICE(ModuleEnrolmentStatus, training), {{"moduleDate", "'2021-03-01'"}});
    usedByTemplate(busy, course, false);
    usedByTemplate(busy, otherCourse, false);
    const int versionB = module("BSB100B", "Version B");
    usedByTemplate(versionB, course, false);
    usedByTemplate(versionB, archivedCourse, false);  // a template of an archived course counts for nothing
    // BSB100A and BSB100B share the base BSB100 and show their letters. The bare base has no
    // letter to show, and LONE01C also ends in a letter but has no sibling, so its version stays
    // blank.
    module("BSB100", "The bare base");
    module("LONE01C", "A lone lettered code");
    module("SIRXSLS001", "Sell to the retail customer");
    module("SIRXSLS002", "Advise on products");

    ActiveModulesPage& shown = showActive();
    // A count of nothing is an empty cell rather than a zero, and one is written in the singular:
    // "1 Course" against "2 Courses".
    const Lines expected{
        " Code|Name|Archived?|In Course?|Enrolled?|Superseded?|In Template?|Version?",
        "*ARCH01|Archived in a course|Archived|1 Course||||",
        "*ARCH02|Archived in training|Archived||1 Enrolment|||",
        "*BSB100|The bare base||||||",
        "*BSB100A|Busy, version A||2 Courses|2 Enrolments||2 Templates|A",
        "*BSB100B|Version B|||||1 Template|B",
        "*LONE01C|A lone lettered code||||||",
        "*SIRXSLS001|Sell to the retail customer||||||",
        "*SIRXSLS002|Advise on products||||Superseded||",
    };
    EXPECT_EQ(gridRows(shown.grid.grid()), expected);
    // Eight modules are listed and eight look-ups made; the unlisted ARCH03 costs none.
    EXPECT_EQ(shown.registerLookups(), 8);

    file::Path written;
    shown.writeWorkbook(written);
    shown.refresh();
    pump();
    // Writing the workbook and refreshing the grid leave the number at eight, so the answers are
    // kept on the page instead of being asked for again.
    EXPECT_EQ(shown.registerLookups(), 8);
    EXPECT_NE(std::string::npos, std::string(written.cString()).find("/Active Modules.xls")) << written.cString();
    // In the text read back, empty cells at the end of a row are left out, so ARCH01 stops after
    // "1 Course", while empty cells between filled ones still show as "||".
    const std::string book = workbook(written);
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"sheet:Active Modules", "bold:s:Active Modules", "bold:s:Printed on:|date:2025-03-03",
         "bold:s:Code|bold:s:Name|bold:s:Archived?|bold:s:Course?|bold:s:Enrolled?|bold:s:Superseded?|"
         "bold:s:Template?|bold:s:Version?",
         "s:ARCH01|s:Archived in a course|s:Archived|s:1 Course",
         "s:ARCH02|s:Archived in training|s:Archived||s:1 Enrolment", "s:BSB100|s:The bare base",
         "s:BSB100A|s:Busy, version A||s:2 Courses|s:2 Enrolments||s:2 Templates|s:A",
         "s:BSB100B|s:Version B|||||s:1 Template|s:B", "s:LONE01C|s:A lone lettered code",
         "s:SIRXSLS001|s:Sell to the retail customer", "s:SIRXSLS002|s:Advise on products||||s:Superseded",
         "widths:14,60,13,13,13,13,13,13"}))
        << book;
    EXPECT_EQ(std::string::npos, book.find("ARCH03")) << book;
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "active-modules.png", "source/Modules/tests/data"),
        "ok\n");
}

// Cases whose text or drawing is the same on every server: run on one.
class ModuleListsMariaDB : public ModuleListsServer {};

// The three counts are sub-selects of the one select, beside the existence rules of the or-bracket;
// SQL Server and Firebird read the same text.
TEST_P(ModuleListsMariaDB, TheActiveSelectCountsInSubSelectsAsEveryServerReadsIt)
{
    ActiveModulesPage& shown = showActive();
    // The conditions must be on the query before its text is written, or the or-bracket looked for
    // below would not be there.
    shown.applyConditions();
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    shown.grid.query.writeSelectText(select, *command, parameter, &shown.grid.query.byIdentifier, nullptr);
    // The select is written but not run here. The command is reset so that nothing left by the
    // writing carries over into the check that uses it next.
    command->reset();
    const std::string sql = select.text().text();
    // The first three parts stop right after the table's name, so whatever the writer puts there,
    // such as a suffix for an alias, does not matter.
    for (const char* part : {"select count([CourseFolderHasModule", "select count([ModuleEnrolment",
                             "select count([CourseTemplateHasModule", "[Module].[_archived] is null or exists (",
                             " order by [Module].[identifier]"})
        EXPECT_NE(std::string::npos, sql.find(part)) << part << "\n" << sql;
    testsupport::expectSqlServerAndFirebirdText(*command, sql);
}

// Archive and Unarchive change only the modules that need it, each in a transaction of its own;
// a module the server refuses stops the run there, with its code, the ones before it staying done.
TEST_P(ModuleListsServer, ArchivingChangesOnlyWhatNeedsItOneModuleATransaction)
{
    // Already archived before the run, and held by a course folder, one of the uses that keep an
    // archived module in the list.
    const int old = module("OLD001", "Archived long ago");
    archive(old);
    insert(schema::table::CourseFolderHasModule,
           {{"course", id(course)}, {"courseFolder", id(core)}, {"module", id(old)}});
    const int current = module("CUR001", "Current");
    const int failing = module("FAIL01", "Refused by the server");
    const int last = module("ZZZ001", "After the refused one");
    ActiveModulesPage& shown = showActive();
    auto archivedAt = [&](int ofModule) {
        return single("select [_archived] from [Module] where [_identity] = " + id(ofModule));
    };
    // Taken before the run: an equal text afterwards proves that the module was not written again
    // with a new time.
    const std::string oldTime = archivedAt(old);

    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    chosen->insert(static_cast<unsigned int>(old));
    chosen->insert(static_cast<unsigned int>(current));
    shown.grid.archiveRecords(chosen);
    pump();
    EXPECT_EQ(archivedAt(old), oldTime);  // left as it was
    EXPECT_NE(archivedAt(current), "");
    EXPECT_NE(archivedAt(current).find("20"), std::string::npos);

    shown.grid.unarchiveRecords(chosen);
    pump();
    EXPECT_EQ(archivedAt(old), "");
    EXPECT_EQ(archivedAt(current), "");

    // The trigger refuses updates of FAIL01 alone, so the other modules can still be archived. Its
    // body contains semicolons, hence the changed delimiter on MariaDB and the $$ quoting on
    // PostgreSQL, where the trigger also needs a function to call.
    if (isMariaDB())
        other("delimiter $$\ncreate trigger [refuse] before update on [Module] for each row if new.[identifier] = "
              "'FAIL01' then signal sqlstate '45000' set message_text = 'refused'; end if$$\ndelimiter ;");
    else
        other("create function refuse() returns trigger language plpgsql as $$ begin if new.identifier = 'FAIL01' "
              "then raise exception 'refused'; end if; return new; end $$; create trigger refuse before update on "
              "[Module] for each row execute function refuse()");
    chosen->removeAll();
    for (int each : {current, failing, last})
        chosen->insert(static_cast<unsigned int>(each));
    try {
        // Called directly rather than through the grid's archiveRecords, so that the exception
        // reaches the test and its trace can be read.
        shown.setArchived(*chosen, true);
        // Reached only if nothing was thrown; without it a run that swallowed the refusal would
        // skip the checks in the catch.
        ADD_FAILURE() << "no failure";
    } catch (const com::Exception& failure) {
        const std::string trace = failure.traceText().text();
        EXPECT_NE(trace.find("Could not archive the module FAIL01"), std::string::npos) << trace;
        EXPECT_NE(trace.find("refused"), std::string::npos) << trace;
    }
    // CUR001 came before the refusal and stays archived, FAIL01 was turned back, and ZZZ001 was
    // never reached.
    EXPECT_NE(archivedAt(current), "");
    EXPECT_EQ(archivedAt(failing), "");
    EXPECT_EQ(archivedAt(last), "");

    // Without the edit right the links are greyed, and followed they are refused, nothing changed.
    deny(2);
    showActive();
    EXPECT_FALSE(inMenu("[Archive Module]") || inMenu("[Unarchive Module]")) << ::testing::PrintToString(menuLines());
    qv::Link* unarchive = shelltest::findWindowLink(window(), "Unarchive highlighted Module", true);
    ASSERT_NE(nullptr, unarchive) << ::testing::PrintToString(menuLines());
    // Clicking the link object goes past its greyed look, so this shows that the right is checked
    // again when the link is followed. CUR001 is still archived from the run above, so an
    // unarchiving that got through would show in the next line.
    EXPECT_THROW(unarchive->click(), e::AccessDenied);
    EXPECT_NE(archivedAt(current), "");
}

// ---- The report ---------------------------------------------------------------------------------

// Rows only where the register's unit has agreed hours that differ; the workbook's title rows and
// headings; a second run beside the first in another numbered folder.
TEST_P(ModuleListsServer, TheReportListsOnlyTheHoursThatDiffer)
{
    // Takes the place of the program that would open the workbook and notes what it was given, so
    // the test can read the path and no office program starts.
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    const Lines heading{"sheet:Unit of Competency",
                        "bold:s:Nationally agreed nominal hours",
                        "s:Units of Competency with nominal hours differing from the nationally agreed.",
                        "s:NOTE: Do not blindly follow these agreed hours, for example: you may intentionally have "
                        "different hours if you have a funding contract.",
                        "",
                        "bold:s:Code|bold:s:Unit of Competency|bold:s:Vanto|bold:s:NCVER",
                        "widths:15,50,10,10"};
    // Runs one whole report. After a run that succeeds the page leaves by itself, so the home page
    // must be in front. The report object is still held here, which lets the written path be read
    // from its thread.
    auto run = [&]() {
        com::Retained<ReportAgreedNominalHoursPage> report = ReportAgreedNominalHoursPage::create();
        show(report);
        waitForThread();
        EXPECT_EQ(fore(), home.get());
        return report->thread() ? report->thread()->written() : file::Path();
    };

    // With no modules at all, a workbook is still written, holding the titles, headings and widths
    // but no rows.
    file::Path none = run();
    std::string book = workbook(none);
    EXPECT_EQ(lines(book), heading) << book;

    // One module for each reason to be left out: no such unit in the register, a unit without
    // agreed hours, an accredited module, and equal hours (30 against 30). Of those after them,
    // ZERO001 agrees at 0 and 0, while BSBWHS201 (0 against 20) and HRS0001 (35 against 40) differ
    // and are listed.
    module("LOCAL01", "Not in the register", 10);
    module("SIRXSLS002", "A unit without agreed hours", 12);
    module("NATSAF001", "An accredited module", 5);
    module("SIRXSLS001", "Equal hours", 30);
    // The schema keeps no module without hours: none reads as 0 anyway.
    module("BSBWHS201", "Empty against 20", 0);
    module("ZERO001", "Empty against 0", 0);
    module("HRS0001", "Hours differ", 35);
    archive(module("HRS0001X", "Archived, not in the register"));
    const file::Path written = run();
    EXPECT_NE(std::string(written.cString()), std::string(none.cString()));
    EXPECT_NE(std::string::npos, std::string(written.cString()).find("/01/Nationally agreed nominal hours.xls"))
        << written.cString();
    book = workbook(written);
    Lines expected = heading;
    // The widths are the last line of the output, so the two rows go in just before it. They are
    // in order of code.
    expected.insert(expected.end() - 1,
                    {"s:BSBWHS201|s:Empty against 20|n:0|n:20", "s:HRS0001|s:Hours differ|n:35|n:40"});
    EXPECT_EQ(lines(book), expected) << book;
    EXPECT_NE(opener.opened(true).find(written.cString()), std::string::npos) << opener.opened();
}

// Cancel while the run waits on the register: it stops at the next module, the page stays and no
// workbook is saved or opened. A failed run shows its trace on the error page.
TEST_P(ModuleListsServer, ACancelledOrFailedReportSavesNothing)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    module("BSBWHS201", "First", 0);
    module("HRS0001", "Second", 35);
    com::Retained<ReportAgreedNominalHoursPage> report = ReportAgreedNominalHoursPage::create();
    {
        // The run cannot get past its first look-up while the test holds the register.
        fabrication::TgaLock holding;
        show(report);
        ASSERT_NE(report->thread(), nullptr);
        // Asked for while the thread is still held up by the lock. The closing brace then releases
        // the register, and only after that may the test wait: waiting inside the braces would
        // never end, as the thread needs the lock to reach its next check.
        report->cancel();
    }
    waitForThread();
    EXPECT_TRUE(report->thread()->endedByStop());
    // Unlike a finished run, a cancelled one does not leave the page.
    EXPECT_EQ(fore(), report.get());
    EXPECT_TRUE(std::string(report->thread()->written().cString()).empty());
    EXPECT_EQ(opener.opened(), "");
    file::Path folder;
    // The folder offered is still number 00, so the cancelled run has not used one up.
    application->temporaryFilePath(folder, com::String("Nationally agreed nominal hours.xls"));
    EXPECT_NE(std::string::npos, std::string(folder.cString()).find("/00/")) << folder.cString();

    // Saved but not opened: the page that offers the folder of the workbook.
    {
        testing_support::EnvironmentScope environment;
        // PATH names a folder that does not exist, so no opening program can be found. The scope
        // ends with this block, and the failing run below has its usual environment again.
        environment.set("PATH", std::string(privateHome.folder) + "/nowhere");
        report = ReportAgreedNominalHoursPage::create();
        show(report);
        waitForThread();
        auto* notOpened = dynamic_cast<fabrication::DocumentNotOpenedPage*>(fore());
        ASSERT_NE(notOpened, nullptr);
        EXPECT_NE(std::string::npos,
                  std::string(report->thread()->written().cString()).find(notOpened->folder().cString()));
        // The workbook lies in the program's own temporary folder, which the page says goes.
        const Lines shown = document();
        EXPECT_TRUE(std::find(shown.begin(), shown.end(), "[Open the folder]") != shown.end())
            << ::testing::PrintToString(shown);
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& line) {
            // rfind with position 0 tests only the start of the line. The middle of the sentence
            // is left open.
            return line.rfind("The folder is emptied when ", 0) == 0 && line.find("closes") != std::string::npos;
        })) << ::testing::PrintToString(shown);
        notOpened->previousStep();
        pump();
    }

    // Renaming the column makes the report's select fail on the server, a real database error
    // inside the thread. The servers need different statements for it.
    other(isMariaDB() ? "alter table [Module] change [nominalHours] [hours] int"
                      : "alter table [Module] rename column [nominalHours] to [hours]");
    report = ReportAgreedNominalHoursPage::create();
    show(report);
    waitForThread();
    ASSERT_NE(dynamic_cast<qv::Error*>(fore()), nullptr);
    const Lines shown = document();
    // The trace has to carry the server's own message, which names the column it could not find.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& line) {
        return line.find("nominalHours") != std::string::npos;
    })) << ::testing::PrintToString(shown);
    EXPECT_TRUE(std::string(report->thread()->written().cString()).empty());
    // Still empty after all three runs: one cancelled, one saved without an opener to be found,
    // one failed.
    EXPECT_EQ(opener.opened(), "");
}

// TEST_P cases run only for the parameters given here. The derived class has a suite of its own,
// so the cases of ModuleListsServer are not repeated by the line for ModuleListsMariaDB.
ODBC_ON_BOTH_SERVERS(ModuleListsServer);
ODBC_ON_MARIADB(ModuleListsMariaDB);

}  // namespace modulelisttest
