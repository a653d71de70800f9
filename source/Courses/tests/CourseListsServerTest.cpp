// The course lists on MariaDB and PostgreSQL, each list compared with the same rows selected by
// hand: the management list's search and what choosing in it opens; the picker's modes (the
// qualification pair sharing its step holder, the recognition filter), its titles and its
// answer; the single-module picker; the course delete with its two kinds of refusal; the pages by
// name; and the management list as it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Courses/DeleteCoursePage.h"
#include "Courses/ListCoursesPage.h"
#include "EditCourseTestSupport.h"
#include "PageTextSupport.h"
#include "ToolkitTestSupport.h"
#include "odbc/odbcCommand.h"
#include "records/SqlSelect.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace courseliststest {

using Lines = std::vector<std::string>;

// Every test starts from the same five courses and one package, which SetUp() writes straight to
// the database. A test then shows a page, drives it through its search entry, its grid or a link,
// and calls pump() so that pending work is done before it looks at the result. Grids are read back
// through listed() and compared in order with selected(), which asks the database the same
// question in SQL written by hand. Pages that would open next are caught by an OpenedPages object,
// and a picker's result is read from the var::Identity it was given and from home->completions.
class CourseListsServer : public coursestest::EditCourseServer {
protected:
    // Builds one qualification with two courses based on it, one course standing alone and one
    // skill set. The tests count on this shape: a course with others based on it, courses with
    // none, and one course outside the package.
    void SetUp() override
    {
        EditCourseServer::SetUp();
        // A fatal assertion in the base SetUp() only returns from that function, so the failure
        // has to be asked for here; otherwise the inserts below would run on a fixture that is not
        // ready.
        if (HasFatalFailure())
            return;
        retail = package("SIR07", "Retail");
        qualification = course("SIR30212", "Certificate III in Retail");
        partA = course("SIR30212A", "Retail part A");
        partB = course("SIR30212B", "Retail part B");
        alone = course("BSB10120", "Certificate I in Workplace Skills");
        skillSet = course("SIRSS00014", "Sales skill set");
        // Only the two parts get a basedOn. SIR30212, BSB10120 and SIRSS00014 keep it null, which
        // is what the first step of the qualification pair lists.
        other("update [Course] set [basedOn] = " + std::to_string(qualification) + " where [_identity] in (" +
              std::to_string(partA) + ", " + std::to_string(partB) + ")");
        // The pattern takes in four courses: SIR30212, its two parts and SIRSS00014. BSB10120
        // stays outside, so a package filter has something to leave out.
        other("update [Course] set [package] = " + std::to_string(retail) + " where [identifier] like 'SIR%'");
        // SIR30212 and BSB10120 are put on '11' so that the filter for '14' has courses it must
        // drop.
        other("update [Course] set [recognition] = '11' where [_identity] in (" + std::to_string(qualification) + ", " +
              std::to_string(alone) + ")");
    }

    // The codes a course list's grid shows, in order.
    Lines listed(ListCoursesPage& page) const
    {
        Lines codes;
        // Rows of records begin with '*', while headings and notices begin with something else and
        // are skipped. The code runs from the second character to the first bar: for "*ONE|..."
        // the bar is at 4, so three characters are taken, giving "ONE".
        for (const std::string& row : viewtest::gridRows(page.courseGrid().grid()))
            if (row[0] == '*')
                codes.push_back(row.substr(1, row.find('|') - 1));
        return codes;
    }
    // The codes of the courses a condition keeps, in code order, as the server's client selects them.
    Lines selected(const std::string& where)
    {
        // The condition is pasted in as it stands, so text values must bring their own quotes. The
        // sort matters because the lists are compared as vectors: the same codes in another order
        // would fail.
        return rows("select [identifier] from [Course] where " + where + " order by [identifier]");
    }
    // Plays a user who types into the search entry and then leaves it. The text is set first,
    // textChanged() tells the entry of it, and advanceFrom() accepts it; pump() lets the list
    // follow before the caller reads it.
    void type(ListCoursesPage& page, const char* text)
    {
        page.searchEntry().editText().setString(com::String(text));
        page.searchEntry().textChanged();
        page.advanceFrom(&page.searchEntry());
        pump();
    }
    std::string title() const { return window()->document()->title().cString(); }
    // Looks for a whole line of the page's text, not a part of one. The cells of a row are joined
    // by bars, so a row must be given complete, empty cells included.
    bool shows(const std::string& line) const
    {
        const Lines lines = document();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Identities of the rows SetUp() makes. They stay 0 if it returns early, and since GoogleTest
    // builds a new fixture object for each test, no test sees another's values.
    int retail = 0, qualification = 0, partA = 0, partB = 0, alone = 0, skillSet = 0;
};

TEST_P(CourseListsServer, TheManagementListSearchesByCodeAndOpensAPickedCoursesView)
{
    // Catches the opening of the named page and records it, so the test can check which course was
    // asked for.
    viewtest::OpenedPages views({"ViewCoursePage"});
    com::Retained<ManageCoursesPage> page = ManageCoursesPage::create();
    show(page);
    EXPECT_EQ(title(), "Courses");
    EXPECT_EQ(listed(*page), selected("1 = 1"));
    type(*page, "SIR302");
    EXPECT_EQ(listed(*page), selected("[identifier] like 'SIR302%' or [name] like '%SIR302%'"));
    // The fixed count keeps the comparison above from passing on two empty lists. "SIR302" fits
    // SIR30212, SIR30212A and SIR30212B, but not SIRSS00014.
    EXPECT_EQ(listed(*page).size(), 3u);

    page->searchEntry().suggestionChosen(partB);
    page->advanceFrom(&page->searchEntry());
    pump();
    // An ASSERT, not an EXPECT, because the next line indexes the list and must not run when it is
    // empty.
    ASSERT_EQ(views.opened.size(), 1u);
    EXPECT_EQ(views.opened[0].number, partB);

    // Cleared and accepted: the whole list again, and nothing more opened.
    show(page = ManageCoursesPage::create());
    type(*page, "SIR302");
    type(*page, "");
    EXPECT_EQ(listed(*page), selected("1 = 1"));
    // The count still includes the view opened earlier for partB, so 1 means that neither typing
    // nor clearing opened another.
    EXPECT_EQ(views.opened.size(), 1u);

    // The package filter keeps that package's courses.
    page->packageFilter().suggestionChosen(retail);
    page->advanceFrom(&page->packageFilter());
    pump();
    EXPECT_EQ(listed(*page), selected("[package] = " + id(retail)));
}

TEST_P(CourseListsServer, TheGridOffersTheCourseLinksGreyedWithoutTheAddRight)
{
    // The grid's links as the menu lists them, from the add link to the delete link.
    auto links = [&] {
        const Lines all = menuLines();
        // Matches part of the line, since the add link appears in brackets when it can be used and
        // without them when it is greyed. One search serves both halves of the test.
        const auto first = std::find_if(all.begin(), all.end(), [](const std::string& line) {
            return line.find("Add a Course") != std::string::npos;
        });
        return Lines(first, std::min(all.end(), first + 9));
    };
    show(ManageCoursesPage::create());
    EXPECT_EQ(links(),
              (Lines{"[Add a Course]", "[Add Course Based On...]", "[Add Course from single Module]",
                     "[Import Qualification] from a Training Package", "[Import Skill Set] from a Training Package",
                     "[Import Accredited Course]", "[View Course]", "[Edit Course]", "[Delete Course]"}));

    PermissionTables::Rows rows;
    // Denies the first of the four rights for courses, the one for adding, and leaves the other
    // three at Skip. The expectations below show that viewing, editing and deleting do not depend
    // on it.
    rows.entry.push_back(
        {CHOICE(Entry, course), 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    // A new page is made after the rights are resolved, so its links are drawn under the new
    // rights and not left over from the first page.
    show(ManageCoursesPage::create());
    // Greyed without the add right; the others as they were.
    EXPECT_EQ(links(),
              (Lines{"Add a Course", "Add Course Based On...", "Add Course from single Module",
                     "Import Qualification from a Training Package", "Import Skill Set from a Training Package",
                     "Import Accredited Course", "[View Course]", "[Edit Course]", "[Delete Course]"}));
}

// Runs the whole chain with both outside pages caught: the grid asks for a module, the test
// answers in the picker's place, and the grid then makes the course and opens its view on the
// templates.
TEST_P(CourseListsServer, ACourseOfASingleModuleIsMadeFromTheModulePickersAnswer)
{
    const int module = insert(schema::table::Module, {{"identifier", "'BSBWHS201'"}, {"name", "'Safety'"}});
    viewtest::OpenedPages pages({"SelectModulePage", "ViewCoursePage.openOnTemplates"});
    com::Retained<ManageCoursesPage> page = ManageCoursesPage::create();
    show(page);
    page->courseGrid().addFromSingleModule();
    pump();
    ASSERT_EQ(pages.opened.size(), 1u);
    // The caught page's object is the identity the picker would write its choice into. Setting it
    // without completing the step would leave the grid waiting.
    auto* answer = dynamic_cast<var::Identity*>(pages.opened[0].object);
    ASSERT_NE(answer, nullptr);
    // The module picker answers as a picker does: its choice, then its step completes.
    answer->setIdentity(module);
    fore()->nextStep();
    pump();
    ASSERT_EQ(pages.opened.size(), 2u);
    EXPECT_EQ(pages.opened[1].name, "ViewCoursePage.openOnTemplates");
    // The new course takes its code from the module, which is how the test finds it. single()
    // gives text, so the number is turned into text by id() before the two are compared.
    EXPECT_EQ(id(pages.opened[1].number), single("select [_identity] from [Course] where [identifier] = 'BSBWHS201'"));
    // The course must also contain the module, not just share its code: exactly one placement row
    // may name it.
    EXPECT_EQ(count("CourseFolderHasModule", "[module] = " + id(module)), "1");
}

// What an import started from a course grid brings back: in the management list the course's
// view, in a picker the choice.
TEST_P(CourseListsServer, AnImportedCourseOpensItsViewOrIsThePickersChoice)
{
    viewtest::OpenedPages pages({"ImportSkillSetPage", "ViewCoursePage"});
    // Starts the import from a page's grid and answers for the import page. It takes the last
    // opened page because the record of openings grows over both uses. An ASSERT inside a lambda
    // leaves only the lambda, so the checks after each call are still reached.
    auto imported = [&](ListCoursesPage& page) {
        page.courseGrid().importCourse("ImportSkillSetPage");
        pump();
        auto* answer = dynamic_cast<var::Identity*>(pages.opened.back().object);
        ASSERT_NE(answer, nullptr);
        answer->setIdentity(skillSet);
        fore()->nextStep();
        pump();
    };
    com::Retained<ManageCoursesPage> list = ManageCoursesPage::create();
    show(list);
    imported(*list);
    ASSERT_EQ(pages.opened.size(), 2u);
    EXPECT_EQ(pages.opened[1].name, "ViewCoursePage");
    EXPECT_EQ(pages.opened[1].number, skillSet);

    com::Retained<var::Identity> answer = var::Identity::create(0);
    com::Retained<SelectCoursePage> picker =
        SelectCoursePage::create(answer, com::String(), com::String("Select {}"), false);
    show(picker);
    imported(*picker);
    EXPECT_EQ(answer->identity(), skillSet);
    EXPECT_EQ(home->completions, 1);
    // Three openings in all: the import and the view for the management list, then one import for
    // the picker. A fourth would mean that the picker had opened a view as well.
    EXPECT_EQ(pages.opened.size(), 3u);
}

TEST_P(CourseListsServer, TheQualificationPairSharesItsHolderAndPassesTheSecondStepByWhenEmpty)
{
    // The holder is given to both steps and carries the chosen qualification from the first to the
    // second. The two answers are separate, so the test can tell what each step wrote.
    com::Retained<var::Identity> holder = var::Identity::create(0);
    com::Retained<var::Identity> qualificationAnswer = var::Identity::create(0);
    com::Retained<var::Identity> courseAnswer = var::Identity::create(0);
    auto start = [&] {
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(SelectCoursePage::createQualificationStep(
            qualificationAnswer, com::String("Select Qualification for {Enrolment}"), holder));
        steps->appendStep(SelectCoursePage::createWithinQualificationStep(
            courseAnswer, com::String("Select {} for {Enrolment}"), holder));
        // A plain page as third step gives the process somewhere to arrive, so the test can see
        // whether the second step was shown or passed by.
        steps->appendStep(PageFactories::placeholder("After"));
        steps->setCompletion(qv::Page::Completion(home.get(), &shelltest::HomePage::completed), courseAnswer);
        show(PageFactories::placeholder("Before"));
        fore()->startProcess(steps);
        pump();
        return steps;
    };

    qv::Process* steps = start();
    auto* first = dynamic_cast<SelectCoursePage*>(fore());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(title(), "Select Qualification for Enrolment");
    // Only courses not based on another are offered as qualifications: BSB10120, SIR30212 and
    // SIRSS00014, in code order.
    EXPECT_EQ(listed(*first), selected("[basedOn] is null"));
    first->courseGrid().selectRecord(var::Identity::create(qualification));
    pump();
    EXPECT_EQ(qualificationAnswer->identity(), qualification);
    EXPECT_EQ(holder->identity(), qualification);
    auto* second = dynamic_cast<SelectCoursePage*>(fore());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(title(), "Select Course for Enrolment");
    EXPECT_TRUE(shows("Part of:|SIR30212 Certificate III in Retail|Course:||Package:|"))
        << ::testing::PrintToString(document());
    // The qualification itself may be chosen as well as the courses based on it, so three codes
    // are listed: SIR30212, SIR30212A and SIR30212B.
    EXPECT_EQ(listed(*second), selected("[_identity] = " + id(qualification) + " or [basedOn] = " + id(qualification)));
    second->courseGrid().selectRecord(var::Identity::create(partA));
    pump();
    EXPECT_EQ(courseAnswer->identity(), partA);
    // Steps are counted from 0, so index 2 is the "After" page.
    EXPECT_EQ(fore(), steps->stepAtIndex(2));

    // A qualification with nothing based on it: the holder is emptied, the second step passes
    // itself by, and going back from the step after it returns to the first.
    steps = start();
    first = dynamic_cast<SelectCoursePage*>(fore());
    ASSERT_NE(first, nullptr);
    first->courseGrid().selectRecord(var::Identity::create(alone));
    pump();
    EXPECT_EQ(qualificationAnswer->identity(), alone);
    EXPECT_EQ(holder->identity(), 0);
    EXPECT_EQ(fore(), steps->stepAtIndex(2));
    // Going back must pass the second step by too. If it did not, the user would land on an empty
    // list, or be sent forward again and never reach the first step.
    fore()->previousStep();
    pump();
    EXPECT_EQ(fore(), first);
}

// In a pattern, {} becomes the name of the course record and a name in braces becomes that
// record's label. An empty pattern or the fixed flag gives "Select a Course" instead: "Select {}
// to Merge into" would fill in like the others, but with the flag set it is not used.
TEST_P(CourseListsServer, APickerIsTitledByItsPatternUnlessItsTitleIsFixed)
{
    const struct {
        const char* pattern;
        bool fixed;
        const char* shown;
    } cases[] = {
        {"Select {}", false, "Select Course"},
        {"Select {} for {Enrolment}", false, "Select Course for Enrolment"},
        {"", false, "Select a Course"},
        {"Supersede {}", true, "Select a Course"},
        {"Select {} to Merge into", true, "Select a Course"},
    };
    for (const auto& each : cases) {
        // Adds the pattern to any failure message, since all cases fail at the same line.
        SCOPED_TRACE(each.pattern);
        com::Retained<var::Identity> answer = var::Identity::create(0);
        show(SelectCoursePage::create(answer, com::String(), com::String(each.pattern), each.fixed));
        EXPECT_EQ(title(), each.shown);
    }
}

TEST_P(CourseListsServer, ThePickerAnswersItsChoiceAndCancelLeavesTheAnswer)
{
    // The answer begins at BSB10120 and not at 0, so the check after Cancel can tell an answer
    // left alone from one that was reset.
    com::Retained<var::Identity> answer = var::Identity::create(alone);
    com::Retained<SelectCoursePage> picker =
        SelectCoursePage::create(answer, com::String("SIRSS"), com::String("Select {}"), false);
    show(picker);
    // The text given is typed text: it searches.
    EXPECT_EQ(listed(*picker), selected("[identifier] like 'SIRSS%'"));
    findLink("Cancel")->click();
    pump();
    EXPECT_EQ(fore(), home.get());
    EXPECT_EQ(answer->identity(), alone);
    EXPECT_EQ(home->completions, 0);

    // With the recognition filter only courses recognised as "14" are listed; a course picked in
    // the search entry is the answer at once.
    picker = SelectCoursePage::createWithRecognitionFilter(answer, com::String("Select {} for {Enrolment}"), true);
    show(picker);
    const Lines recognised = listed(*picker);
    EXPECT_EQ(recognised, selected("[recognition] = '14'"));
    // SIR30212 is set to '11' by the fixture. Checking for it by name shows that the filter
    // dropped a course that was there to be dropped.
    EXPECT_EQ(std::count(recognised.begin(), recognised.end(), "SIR30212"), 0);
    picker->searchEntry().suggestionChosen(skillSet);
    picker->advanceFrom(&picker->searchEntry());
    pump();
    EXPECT_EQ(answer->identity(), skillSet);
    // The count was 0 after Cancel, so 1 shows that picking a suggestion and leaving the entry
    // finished the picker without a choice in the grid.
    EXPECT_EQ(home->completions, 1);
    // The same form with its last argument false does not filter: every course is listed again,
    // whatever its recognition.
    picker = SelectCoursePage::createWithRecognitionFilter(answer, com::String("Select {} for {PreEnrolment}"), false);
    show(picker);
    EXPECT_EQ(listed(*picker), selected("1 = 1"));
}

// Each course built here breaks at most one of the picker's rules: TWO has two modules, NOTEMPLATE
// has no template, and ASKING meets both conditions but is the course that asks. ONE and ONEMORE
// remain, the latter showing that more than one template is allowed.
TEST_P(CourseListsServer, TheSingleModulePickerListsCoursesOfOneModuleWithATemplateButNotTheAsker)
{
    const int moduleA = insert(schema::table::Module, {{"identifier", "'MODA'"}, {"name", "'A'"}});
    const int moduleB = insert(schema::table::Module, {{"identifier", "'MODB'"}, {"name", "'B'"}});
    // A course, its one folder, its modules in it and its templates.
    auto shaped = [&](const char* code, std::vector<int> modules, int templates) {
        const int made = course(code);
        // A placement row names a folder as well as a course, so the folder has to exist before
        // the modules are put in it.
        const int core = insert(schema::table::CourseFolder, {{"course", id(made)}, {"name", "'Core'"}});
        for (int module : modules)
            insert(schema::table::CourseFolderHasModule,
                   {{"course", id(made)}, {"courseFolder", id(core)}, {"module", id(module)}});
        for (int each = 0; each < templates; ++each)
            insert(schema::table::CourseTemplate,
                   {{"course", id(made)}, {"name", "'Template " + std::to_string(each) + "'"}});
        return made;
    };
    const int oneModule = shaped("ONE", {moduleA}, 1);
    shaped("ONEMORE", {moduleB}, 2);
    shaped("TWO", {moduleA, moduleB}, 1);
    shaped("NOTEMPLATE", {moduleA}, 0);
    const int asking = shaped("ASKING", {moduleA}, 1);

    com::Retained<var::Identity> answer = var::Identity::create(0);
    com::Retained<SelectSingleCoursePage> picker = SelectSingleCoursePage::create(
        answer, var::Identity::create(asking), com::String("Clone {CourseTemplate|s} from {}"), false);
    show(picker);
    // "{CourseTemplate|s}" gives the plural label "Course Templates", and {} gives "Course".
    EXPECT_EQ(title(), "Clone Course Templates from Course");
    EXPECT_EQ(listed(*picker),
              selected("(select count([module]) from [CourseFolderHasModule] where [course] = [Course].[_identity]) = 1"
                       " and (select count(*) from [CourseTemplate] where [course] = [Course].[_identity]) <> 0"
                       " and [_identity] <> " +
                       id(asking)));
    // The codes are also written out, so that a mistake shared by the picker and the condition
    // above cannot go unnoticed.
    EXPECT_EQ(listed(*picker), (Lines{"ONE", "ONEMORE"}));
    picker->courseGrid().selectRecord(var::Identity::create(oneModule));
    pump();
    EXPECT_EQ(answer->identity(), oneModule);
    EXPECT_EQ(home->completions, 1);

    // A null asker is refused when the picker is made, not later when its list is read.
    EXPECT_THROW(SelectSingleCoursePage::create(answer, nullptr, com::String(), false), e::Assertion);
}

// The statements SQL Server and Firebird would receive for the within-qualification step and the
// single-module picker: the same conditions in each product's quoting, the picker's counts read
// once for the list (grouped), not once a course.
TEST_P(CourseListsServer, TheStepAndSingleModuleSelectsInTheOtherDialects)
{
    com::Retained<var::Identity> holder = var::Identity::create(qualification);
    com::Retained<SelectCoursePage> within =
        SelectCoursePage::createWithinQualificationStep(var::Identity::create(0), com::String("Select {}"), holder);
    com::Retained<SelectSingleCoursePage> single =
        SelectSingleCoursePage::create(var::Identity::create(0), var::Identity::create(alone), com::String(), true);
    show(within);
    show(single);
    // Writes a page's select into a command and returns its text for SQL Server first and Firebird
    // second; the loop below relies on that order. The statement is translated but not run here.
    auto written = [&](ListCoursesPage& page) {
        com::AutoreleaseScope scope;
        odbc::Command* command = application->queryCommand();
        fabrication::SqlSelect select(false);
        std::uint16_t parameter = 0;
        auto& query = page.courseGrid().query;
        query.writeSelectText(select, *command, parameter, &query.byIdentifier, nullptr);
        std::vector<std::string> texts;
        for (std::int32_t kind : {odbc::SqlServer, odbc::Firebird}) {
            int length = 0;
            const char* text = command->dialectText(kind, select.text().text(), length);
            // A negative length means that the text ends at its null character; otherwise exactly
            // that many characters are taken. Either way the text is copied before the command is
            // reset.
            texts.push_back(length >= 0 ? std::string(text, size_t(length)) : std::string(text));
        }
        command->reset();
        return texts;
    };
    // SQL Server keeps the brackets; Firebird quotes with double quotes.
    auto quoted = [](std::string text, std::size_t product) {
        for (char& c : text)
            if (product == 1 && (c == '[' || c == ']'))
                c = '"';
        return text;
    };
    const std::vector<std::string> step = written(*within);
    const std::vector<std::string> one = written(*single);
    for (std::size_t product = 0; product < 2; ++product) {
        // The search starts at " where ", so the list of columns can change without breaking the
        // test. Both placeholders stand for the qualification: once as the course itself, once as
        // what others are based on.
        EXPECT_NE(step[product].find(quoted(" where ([Course].[_identity] = ? or [Course].[basedOn] = ?) order by "
                                            "[Course].[identifier]",
                                            product)),
                  std::string::npos)
            << step[product];
        EXPECT_NE(
            one[product].find(quoted(" where [Course].[_identity] in (select [CourseFolderHasModule].[course] from "
                                     "[CourseFolderHasModule] group by [CourseFolderHasModule].[course] having "
                                     "count([CourseFolderHasModule].[module]) = 1) and [Course].[_identity] in "
                                     "(select [CourseTemplate].[course] from [CourseTemplate] group by "
                                     "[CourseTemplate].[course] having count(*) <> 0) and [Course].[_identity] "
                                     "<> ? order by [Course].[identifier]",
                                     product)),
            std::string::npos)
            << one[product];
    }
}

TEST_P(CourseListsServer, ADeleteSaysHowManyEnrolmentsOrNamesTheConstraintOrTakesTheFolders)
{
    // Two enrolments: their number.
    for (const char* date : {"'2021-02-01'", "'2021-03-01'"})
        insert(schema::table::Enrolment, {{"course", id(alone)}, {"enrolmentDate", date}});
    com::Retained<DeleteCoursePage> deleting = DeleteCoursePage::create(var::Identity::create(alone));
    show(deleting);
    EXPECT_EQ(document(), (Lines{"Delete Course?", "Code:|BSB10120|Name:|Certificate I in Workplace Skills"}));
    deleting->confirmDelete();
    pump();
    ASSERT_TRUE(deleting->inUse());
    EXPECT_TRUE(shows("Unable to delete while 2 enrolments exist.")) << ::testing::PrintToString(document());

    // A folder holding a module: the constraint, never "0 enrolments"; the supersession and the
    // folders that went first are back, the transaction rolled back.
    const int module = insert(schema::table::Module, {{"identifier", "'MODA'"}, {"name", "'A'"}});
    const int core = insert(schema::table::CourseFolder, {{"course", id(skillSet)}, {"name", "'Core'"}});
    insert(schema::table::CourseFolder, {{"course", id(skillSet)}, {"name", "'Electives'"}, {"sequence", "2"}});
    insert(schema::table::CourseFolderHasModule,
           {{"course", id(skillSet)}, {"courseFolder", id(core)}, {"module", id(module)}});
    insert(schema::table::CourseSupersede, {{"course", id(skillSet)}, {"supersedes", id(alone)}});
    deleting = DeleteCoursePage::create(var::Identity::create(skillSet));
    show(deleting);
    deleting->confirmDelete();
    pump();
    ASSERT_TRUE(deleting->inUse());
    ASSERT_FALSE(deleting->constraint().isEmpty());
    EXPECT_TRUE(shows("Unable to delete while record is in use")) << ::testing::PrintToString(document());
    // What holds the course, in words, not the name of its key.
    EXPECT_TRUE(shows("Record in use by " + coursestest::textOf(deleting->holderInWords()) + "."))
        << ::testing::PrintToString(document());
    EXPECT_NE(deleting->holderInWords(), deleting->constraint());
    for (const std::string& line : document())
        EXPECT_EQ(line.find("0 enrolments"), std::string::npos) << line;
    // Both folders are counted, the empty "Electives" too: a delete that removed what it could and
    // then stopped would leave fewer than 2.
    EXPECT_EQ(count("CourseFolder", "[course] = " + id(skillSet)), "2");
    EXPECT_EQ(count("CourseSupersede", "[course] = " + id(skillSet)), "1");

    // Folders and supersessions alone: all go with the course; the superseded course stays.
    other("delete from [CourseFolderHasModule]");
    deleting = DeleteCoursePage::create(var::Identity::create(skillSet));
    show(deleting);
    deleting->confirmDelete();
    pump();
    EXPECT_FALSE(deleting->inUse());
    EXPECT_EQ(count("Course", "[_identity] = " + id(skillSet)), "0");
    EXPECT_EQ(count("CourseFolder", "[course] = " + id(skillSet)), "0");
    EXPECT_EQ(count("CourseSupersede"), "0");
    EXPECT_EQ(count("Course", "[_identity] = " + id(alone)), "1");

    // From the course's view: once the course is gone the view steps back too.
    show(PageFactories::placeholder("ViewCoursePage"));
    DeleteCoursePage::pushThenBack(*fore(), var::Identity::create(partB));
    pump();
    deleting = dynamic_cast<DeleteCoursePage*>(fore());
    ASSERT_NE(deleting, nullptr);
    deleting->confirmDelete();
    pump();
    EXPECT_EQ(count("Course", "[_identity] = " + id(partB)), "0");
    EXPECT_EQ(fore(), home.get());
}

TEST_P(CourseListsServer, TheListsOpenByName)
{
    PageArguments arguments;
    // dynamic_cast gives null for a null pointer as well as for a page of another type, so one
    // check covers an unknown name and a wrong page.
    EXPECT_NE(dynamic_cast<ManageCoursesPage*>(PageFactories::makePage("ManageCoursesPage", arguments)), nullptr);
    arguments.number = alone;
    EXPECT_NE(dynamic_cast<DeleteCoursePage*>(PageFactories::makePage("DeleteCoursePage", arguments)), nullptr);

    // The answer alone, as a picker entry of another module asks: the choice reaches that answer.
    com::Retained<var::Identity> answer = var::Identity::create(0);
    arguments.number = 0;
    arguments.object = answer;
    arguments.text = "BSB";
    auto* picker = dynamic_cast<SelectCoursePage*>(PageFactories::makePage("SelectCoursePage", arguments));
    ASSERT_NE(picker, nullptr);
    show(picker);
    EXPECT_EQ(title(), "Select a Course");
    // The text "BSB" is taken as a search, and of the fixture's courses only BSB10120 fits it.
    EXPECT_EQ(listed(*picker), (Lines{"BSB10120"}));
    picker->courseGrid().selectRecord(var::Identity::create(alone));
    pump();
    EXPECT_EQ(answer->identity(), alone);
    // A title pattern given as the text titles the picker and searches nothing: all are listed.
    arguments.text = "Select {}";
    auto* titled = dynamic_cast<SelectCoursePage*>(PageFactories::makePage("SelectCoursePage", arguments));
    ASSERT_NE(titled, nullptr);
    show(titled);
    EXPECT_EQ(title(), "Select Course");
    EXPECT_NE(listed(*titled), (Lines{}));

    // The request packs the answer, the search text, the title pattern and the flag into the
    // single object that the arguments can carry. The holder is set apart, for the two step forms
    // that need one.
    com::Retained<SelectCourseRequest> request =
        SelectCourseRequest::create(answer, com::String(), com::String("Select {} for {Enrolment}"), false);
    request->stepHolder = var::Identity::create(qualification);
    arguments.object = request;
    for (const char* name :
         {"SelectCoursePage.createQualificationStep", "SelectCoursePage.createWithinQualificationStep",
          "SelectCoursePage.createWithRecognitionFilter"}) {
        // These forms are only made, not shown: the test is about the names reaching a page of the
        // right type.
        auto* form = dynamic_cast<SelectCoursePage*>(PageFactories::makePage(name, arguments));
        ASSERT_NE(form, nullptr) << name;
    }
    arguments.number = alone;
    EXPECT_NE(dynamic_cast<SelectSingleCoursePage*>(PageFactories::makePage("SelectSingleCoursePage", arguments)),
              nullptr);
}

TEST_P(CourseListsServer, TheManagementListAsDrawn)
{
    // The picture shows the fixture's own rows, so changing a code or name in SetUp() also changes
    // what the reference image must contain.
    show(ManageCoursesPage::create());
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "manage-courses.png", "source/Courses/tests/data"));
}

// Tests written with TEST_P run only for the parameters they are instantiated with, so without
// this line none of the tests above would run.
ODBC_ON_BOTH_SERVERS(CourseListsServer);

}  // namespace courseliststest
