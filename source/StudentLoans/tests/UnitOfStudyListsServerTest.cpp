// The master list of units of study on MariaDB and PostgreSQL, read back with the server's own
// client: the list's search and grid, the editor's add and its duplicate code, the delete page of a
// unit still enrolled and of one only a course holds; the picker's answers and titles; the course
// pages' openers reaching the real pages by name; and the rights of the student loans' delete pages.
#include <gtest/gtest.h>

#include "schema/Localize.h"

#include <set>
#include <string>
#include <vector>

#include "Courses/UnitOfStudyOpeners.h"
#include "FailureText.h"
#include "StudentLoans/UnitOfStudyPages.h"
#include "StudentLoans/VetFeeHelpUcPages.h"
#include "StudentLoans/ViewUnitOfStudyPage.h"
#include "ToolkitTestSupport.h"
#include "UnitOfStudyPagesFixture.h"
#include "entries/EditPage.h"
#include "toolkit/qvProcess.h"

namespace unitofstudyliststest {

using studentloanstest::UnitOfStudyPagesServer;

// Each test starts from the same three units. Two codes begin with UOS10 and the third with UOS2,
// so a search can be seen to keep some rows and drop others.
class UnitOfStudyListsServer : public UnitOfStudyPagesServer {
protected:
    void SetUp() override
    {
        UnitOfStudyPagesServer::SetUp();
        // A fatal failure in gtest only returns from the function it happened in, so the base
        // set-up can fail and still come back here. Without this check the inserts below would run
        // on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // Values are given as stored: EFTSL in billionths and fees in cents. So 125000000 reads as
        // 0.125000000 in the grid, and 150000 as $1,500.00.
        policy = unit("UOS101", "Workplace policy",
                      {{"eftsl", "125000000"}, {"tuitionFee", "150000"}, {"tuitionFeeSubsidised", "90000"}});
        safety = unit("UOS102", "Workplace safety");
        sales = unit("UOS201", "Sales");
    }

    // Copies a toolkit set into a std::set of int, so that it compares with the fixture's int
    // identities whatever order the iteration gives.
    static std::set<int> members(adt::Set<unsigned int>* set)
    {
        std::set<int> out;
        adt::Set<unsigned int>::Iterate each(set);
        // next() both fills the value and says whether there was one, so the starting 0 is not
        // itself inserted and an empty set gives an empty result.
        for (unsigned int value = 0; each.next(value);)
            out.insert(static_cast<int>(value));
        return out;
    }
    // A unit's every field, as typed.
    void fill(EditUnitOfStudyPage& editor, const char* code, const char* name)
    {
        // Entries are filled but nothing is saved: a caller presses Control+S, or does whatever
        // else the test is about.
        typeInto(editor.codeEntry, code);
        typeInto(editor.nameEntry, name);
        // The typed numbers are scaled on the way to the table: 0.125 is stored as 125000000, 1500
        // as 150000 and 900.50 as 90050, which the add test reads back.
        typeNumber(editor.eftslEntry, "0.125");
        typeNumber(editor.fullFeeEntry, "1500");
        typeNumber(editor.subsidisedFeeEntry, "900.50");
        editor.fieldOfEducationEntry.setCode(com::String("080301"));
        pump();
    }
    static std::vector<std::string> firstRows(std::vector<std::string> all, size_t count)
    {
        // The minimum lets resize only shorten. A plain resize to count would pad a short list
        // with empty strings and blur the failure message.
        all.resize(std::min(all.size(), count));
        return all;
    }
    static void typeSearch(UnitOfStudyEntry& entry, const char* text)
    {
        // The text is set in the control directly, so the entry is then told of the change by
        // hand, as it would be after typing.
        entry.editText().setString(com::String(text));
        entry.textChanged();
    }

    // Identities of the three rows, zero until SetUp has inserted them. Tests use them both to
    // open pages and to check the table.
    int policy = 0, safety = 0, sales = 0;
};

TEST_P(UnitOfStudyListsServer, TheListSearchesByWhatIsTypedAndOpensTheChosenUnit)
{
    // Records the openings of the named page, with the number each was given. It must be in place
    // before the step that opens the page.
    viewtest::OpenedPages views({"ViewUnitOfStudyPage"});
    ManageUnitsOfStudyPage& list = showPage(ManageUnitsOfStudyPage::create());
    const std::vector<std::string> lines = document();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("Units Of Study", lines[0]);
    EXPECT_EQ("on", linkState("Search")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(mentions(lines, "Unit Of Study")) << ::testing::PrintToString(lines);
    EXPECT_EQ((std::vector<int>{policy, safety, sales}), listed(list.grid().query));
    // The first string is the heading row and the second the first unit, cells joined by bars. The
    // unit is the one with explicit figures, so its stored cents can be checked as dollars: 90000
    // shows as $900.00.
    EXPECT_EQ((std::vector<std::string>{" Code|Name|EFTSL|Full Fee|Subsidised",
                                        "*UOS101|Workplace policy|0.125000000|$1,500.00|$900.00"}),
              firstRows(viewtest::gridRows(list.grid().grid()), 2));

    // Text alone, with no suggestion chosen, is a filter: advancing from the entry keeps the list
    // in front, narrows it to the two UOS10 units and opens nothing.
    typeSearch(list.picker(), "UOS1");
    list.advanceFrom(&list.picker());
    pump();
    EXPECT_EQ(&list, fore());
    EXPECT_EQ((std::vector<int>{policy, safety}), listed(list.grid().query));
    EXPECT_TRUE(views.opened.empty());

    // With a suggestion chosen, the same advance opens that unit instead. Sales is outside the
    // UOS1 filter still in force, so the choice does not depend on the rows listed.
    list.picker().suggestionChosen(sales);
    list.advanceFrom(&list.picker());
    pump();
    ASSERT_EQ(1u, views.opened.size());
    EXPECT_EQ(sales, views.opened[0].number);
}

TEST_P(UnitOfStudyListsServer, TheEditorAddsAUnitAndRefusesADuplicateCodeKeepingWhatWasTyped)
{
    viewtest::OpenedPages views({"ViewUnitOfStudyPage"});
    ManageUnitsOfStudyPage& list = showPage(ManageUnitsOfStudyPage::create());
    list.grid().add();
    pump();
    auto* editor = dynamic_cast<EditUnitOfStudyPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ("Add Unit Of Study", document()[0]);
    EXPECT_EQ("Code*:||Name*:||EFTSL*:||Full Fee*:||Subsidised*:||Field of Education*:|", document()[1]);
    fill(*editor, "UOS301", "Marketing");
    control('S');
    // Only the address is compared, since the editor has been left by now and should not be used
    // through this pointer again.
    EXPECT_NE(editor, fore()) << ::testing::PrintToString(document());
    // The columns are read straight from the table, so this checks what was stored and not how a
    // page would format it.
    EXPECT_EQ((std::vector<std::string>{"125000000|150000|90050|080301|Marketing"}),
              rows("select [eftsl], [tuitionFee], [tuitionFeeSubsidised], [fieldOfEducation], [name] from "
                   "[UnitOfStudy] where [identifier] = 'UOS301'"));
    // The unit just added is shown.
    ASSERT_EQ(1u, views.opened.size());
    // The server assigns the identity, so it is looked up by code and then compared with the
    // number the view page was opened with.
    EXPECT_EQ(std::stoi(single("select [_identity] from [UnitOfStudy] where [identifier] = 'UOS301'")),
              views.opened[0].number);

    // A second unit of the same code: the duplicate page, and the editor as typed behind it.
    fore()->previousStep();
    pump();
    // Fatal because the steps below add through this list, and they mean nothing if another page
    // is in front.
    ASSERT_EQ(&list, fore()) << ::testing::PrintToString(document());
    list.grid().add();
    pump();
    // The pointer is fetched anew: this is a second editor, and the first one went with its save.
    editor = dynamic_cast<EditUnitOfStudyPage*>(fore());
    ASSERT_NE(nullptr, editor);
    fill(*editor, "UOS101", "Another policy");
    control('S');
    // The message names the code typed and the record that holds it. Once it has been read, the
    // checks below expect the editor in front again and still just one UOS101 in the table.
    EXPECT_EQ(shelltest::attentionLines(window()),
              (std::vector<std::string>{"Code \"UOS101\" is already used: another Unit Of Study holds \"UOS101\""}));
    EXPECT_EQ("1", count("UnitOfStudy", "[identifier] = 'UOS101'"));
    ASSERT_EQ(editor, fore());
    EXPECT_EQ("UOS101", std::string(editor->codeEntry.text().text()));
    EXPECT_EQ("Another policy", std::string(editor->nameEntry.text().text()));
}

TEST_P(UnitOfStudyListsServer, AUnitEnrolledOrInACourseStaysAndAnUnusedOneGoes)
{
    // Three enrolments on different dates, 2020-01-01, 2020-02-01 and 2020-03-01, so that the
    // refusal has a count to state. Values passed to insert are SQL text, which is why the dates
    // carry their own quotes.
    for (int each = 0; each < 3; ++each)
        insert(schema::table::UnitOfStudyEnrolment,
               {{"unitOfStudy", id(policy)}, {"unitOfStudyDate", "'2020-0" + std::to_string(each + 1) + "-01'"}});
    showPage(DeleteUnitOfStudyPage::create(var::Identity::create(policy)));
    EXPECT_EQ("Delete Unit Of Study?", document()[0]);
    EXPECT_TRUE(mentions(document(), "UOS101")) << ::testing::PrintToString(document());
    EXPECT_TRUE(mentions(document(), "Workplace policy"));
    click("Confirm Delete");
    EXPECT_TRUE(mentions(document(), "Unable to delete while 3 enrolments exist."))
        << ::testing::PrintToString(document());
    // The refusal is drawn on the same page: the unit is still named, but "Confirm Delete" is now
    // neither on nor greyed, so the delete cannot simply be repeated.
    EXPECT_TRUE(mentions(document(), "UOS101"));
    EXPECT_EQ("", linkState("Confirm Delete"));
    EXPECT_EQ("1", count("UnitOfStudy", "[_identity] = " + id(policy)));

    // The record of a unit has no dependants: a course's link holds it, and the page names it.
    const int course = insert(schema::table::Course, {{"identifier", "'BSB50120'"}, {"name", "'Diploma'"}});
    insert(schema::table::CourseHasUnitOfStudy, {{"course", id(course)}, {"unitOfStudy", id(safety)}});
    showPage(DeleteUnitOfStudyPage::create(var::Identity::create(safety)));
    click("Confirm Delete");
    // The expected name goes through the same localization as the page's, so the check follows the
    // wording in use instead of fixing it here.
    EXPECT_TRUE(mentions(document(),
                         "Record in use by " +
                             std::string(framework::localize(com::String("{a CourseHasUnitOfStudy}")).text()) + "."))
        << ::testing::PrintToString(document());
    EXPECT_EQ("1", count("UnitOfStudy", "[_identity] = " + id(safety)));

    // A unit nothing refers to goes.
    const int before = completed();
    // completed() is a running count, so it is the rise by one that shows this delete finished its
    // page, as well as the row being gone.
    showPage(DeleteUnitOfStudyPage::create(var::Identity::create(sales)));
    click("Confirm Delete");
    EXPECT_EQ(before + 1, completed()) << ::testing::PrintToString(document());
    EXPECT_EQ("0", count("UnitOfStudy", "[_identity] = " + id(sales)));
}

TEST_P(UnitOfStudyListsServer, AddIsGreyedInBothGridsWithoutTheAddRight)
{
    // A true flag takes a right away. The order is add, delete, edit, as the tables of cases
    // further down pass them, so only adding is denied here.
    denyRights(schema::item::Entry_unitOfStudy, true, false, false, false);
    ManageUnitsOfStudyPage& list = showPage(ManageUnitsOfStudyPage::create());
    // The grid is given the focus before its add link is looked for in the menu. The picker below
    // needs the same step.
    ASSERT_TRUE(list.grid().focusGrid());
    pump();
    EXPECT_EQ("greyed", linkState("Add a Unit Of Study")) << ::testing::PrintToString(menuLines());
    // Greying is not the only guard: following the link directly, past its greyed state, is
    // refused as well.
    EXPECT_THROW(viewtest::followGridLink(list.grid(), fabrication::GridLinkRights::Add, 0), e::AccessDenied);

    com::Retained<var::Identity> answer = var::Identity::create(0);
    SelectUnitOfStudyPage& picker = showPage(SelectUnitOfStudyPage::createSingle(answer, com::String(), false));
    ASSERT_TRUE(picker.grid().focusGrid());
    pump();
    EXPECT_EQ("greyed", linkState("Add a Unit Of Study")) << ::testing::PrintToString(menuLines());
}

TEST_P(UnitOfStudyListsServer, ThePickerAnswersOneUnitOrReplacesTheSet)
{
    // One unit: the selected row completes it.
    {
        // The caller and the page share this object. It starts at 0, and the page writes the
        // chosen identity into it, so the answer can be read once the page has completed.
        com::Retained<var::Identity> answer = var::Identity::create(0);
        const int before = completed();
        SelectUnitOfStudyPage& picker = showPage(SelectUnitOfStudyPage::createSingle(answer, com::String(), false));
        EXPECT_EQ("Select a Unit Of Study", document()[0]);
        EXPECT_TRUE(mentions(menuLines(), "from Master list")) << ::testing::PrintToString(menuLines());
        picker.grid().openRecord(var::Identity::create(safety));
        pump();
        EXPECT_EQ(safety, answer->identity());
        EXPECT_EQ(before + 1, completed());
    }
    // Several: Select replaces the whole set; Enter on one row makes a set of that one.
    com::Retained<adt::Set<unsigned int>> answers;
    answers.adopt(new adt::Set<unsigned int>);
    // Sales is put in first so that replacing can be told from adding: the result must be policy
    // and safety alone, not all three.
    answers->insert(static_cast<unsigned int>(sales));
    {
        SelectUnitOfStudyPage& picker =
            showPage(SelectUnitOfStudyPage::createMultiple(answers, com::String("Add {} to {Course}"), false));
        // In a title, {} becomes the page's own noun, plural here, and {Course} the name of that
        // record, so "Add {} to {Course}" reads "Add Units Of Study to Course".
        EXPECT_EQ("Add Units Of Study to Course", document()[0]);
        com::Retained<adt::Set<unsigned int>> highlighted;
        highlighted.adopt(new adt::Set<unsigned int>);
        highlighted->insert(static_cast<unsigned int>(policy));
        highlighted->insert(static_cast<unsigned int>(safety));
        picker.grid().selectRecords(highlighted);
        pump();
        EXPECT_EQ((std::set<int>{policy, safety}), members(answers));
    }
    {
        // The same set is passed again, now holding policy and safety. Opening the sales row must
        // leave sales alone, so a single row replaces the set too.
        SelectUnitOfStudyPage& picker = showPage(SelectUnitOfStudyPage::createMultiple(answers, com::String(), true));
        EXPECT_EQ("Select a Unit Of Study", document()[0]);
        picker.grid().openRecord(var::Identity::create(sales));
        pump();
        EXPECT_EQ((std::set<int>{sales}), members(answers));
    }
    // Typed text only narrows; a unit chosen in the entry is the answer.
    {
        com::Retained<var::Identity> answer = var::Identity::create(0);
        SelectUnitOfStudyPage& picker =
            showPage(SelectUnitOfStudyPage::createSingleWithSearch(answer, com::String("UOS2"), com::String(), false));
        // The search text was handed in at creation and no suggestion is chosen, so this advance
        // must leave the picker open with just UOS201 listed.
        picker.advanceFrom(&picker.picker());
        pump();
        EXPECT_EQ(&picker, fore());
        EXPECT_EQ((std::vector<int>{sales}), listed(picker.grid().query));
        // Policy is UOS101, which the UOS2 filter hides. It is accepted all the same, because a
        // chosen suggestion counts and not the rows on show.
        picker.picker().suggestionChosen(policy);
        picker.advanceFrom(&picker.picker());
        pump();
        EXPECT_EQ(policy, answer->identity());
    }
}

TEST_P(UnitOfStudyListsServer, AUnitAddedFromThePickerIsTheAnswer)
{
    com::Retained<var::Identity> answer = var::Identity::create(0);
    const int before = completed();
    SelectUnitOfStudyPage& picker = showPage(SelectUnitOfStudyPage::createSingle(answer, com::String(), false));
    picker.grid().add();
    pump();
    auto* editor = dynamic_cast<EditUnitOfStudyPage*>(fore());
    ASSERT_NE(nullptr, editor);
    fill(*editor, "UOS401", "Finance");
    control('S');
    // One save ends the whole errand: the new unit's identity lands in the picker's answer, and
    // the completion count rises by one, not once for the editor and again for the picker.
    EXPECT_EQ(std::stoi(single("select [_identity] from [UnitOfStudy] where [identifier] = 'UOS401'")),
              answer->identity());
    EXPECT_EQ(before + 1, completed()) << ::testing::PrintToString(document());
}

TEST_P(UnitOfStudyListsServer, TheCoursePagesOpenersReachTheRealPages)
{
    com::Retained<adt::Set<unsigned int>> answers;
    answers.adopt(new adt::Set<unsigned int>);
    show(unitsofstudy::selectIntoSet(answers, com::String("Add {} to {Course}"), false));
    // The opener does not give the page's class away, so the cast is the real check: it yields
    // null if the name led to some other page.
    auto* picker = dynamic_cast<SelectUnitOfStudyPage*>(fore());
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ("Add Units Of Study to Course", document()[0]);
    picker->grid().openRecord(var::Identity::create(policy));
    pump();
    EXPECT_EQ((std::set<int>{policy}), members(answers));

    com::Retained<var::Identity> answer = var::Identity::create(0);
    // The text in the entry becomes the picker's search, so UOS10 lists policy and safety but not
    // UOS201.
    show(unitsofstudy::selectForEntry(answer, com::String("UOS10"), com::String("Change {}"), false));
    picker = dynamic_cast<SelectUnitOfStudyPage*>(fore());
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ("Change Units Of Study", document()[0]);
    EXPECT_EQ((std::vector<int>{policy, safety}), listed(picker->grid().query));
    // Left without an answer, so that the picker is not in front when the openers below are tried.
    picker->previousStep();
    pump();

    // The push openers need a page in front to push from. This plain one serves, and previousStep
    // returns to it between them.
    show(PageFactories::placeholder("Viewing"));
    unitsofstudy::pushEditor(*fore(), var::Identity::create(sales));
    auto* editor = dynamic_cast<EditUnitOfStudyPage*>(fore());
    ASSERT_NE(nullptr, editor);
    // The code shows that the editor loaded the unit asked for and did not open as a blank add.
    EXPECT_EQ("UOS201", std::string(editor->codeEntry.text().text()));
    editor->previousStep();
    pump();
    unitsofstudy::pushDelete(*fore(), var::Identity::create(sales));
    ASSERT_NE(nullptr, dynamic_cast<DeleteUnitOfStudyPage*>(fore()));
    EXPECT_TRUE(mentions(document(), "Sales"));
    fore()->previousStep();
    pump();
    unitsofstudy::pushManage(*fore());
    EXPECT_NE(nullptr, dynamic_cast<ManageUnitsOfStudyPage*>(fore()));
}

// A delete page of a unit, of a unit's link to a module or of a completion submission, reached
// without its right (by name, or past a greyed link) or left open as the right went: drawn with
// "Confirm Delete" greyed, and the delete driven past it refused, nothing deleted. A link to a
// module is a part of its unit, deleted as its grid allows: while the unit may be added or edited.
TEST_P(UnitOfStudyListsServer, ADeletePageDrawnWithoutItsRightGreysItsLinkAndRefuses)
{
    // One row for each kind of page. The link hangs on sales, so that unit and its link are both
    // watched through all the cases.
    const int module = insert(schema::table::Module, {{"identifier", "'BSBWHS201'"}, {"name", "'Contribute'"}});
    const int link = insert(schema::table::UnitOfStudyHasModule, {{"unitOfStudy", id(sales)}, {"module", id(module)}});
    const int submission = insert(schema::table::VetFeeHelpUc, {{"date", "'2019-03-31'"}});
    enum Shown { Unit, ModuleLink, Submission };
    // The three flags are the rights taken away. Module link cases lose add and edit together,
    // because either one left would still allow the delete; the refusal then speaks of edit.
    struct Case {
        const char* what;
        Shown shown;
        framework::ModelOfChoiceItem* entry;
        bool add, drop, edit;
        bool deniedWhileOpen;
        const char* refusal;
    } const cases[] = {
        {"a unit's delete by name", Unit, schema::item::Entry_unitOfStudy, false, true, false, false,
         "Confirm Delete\nYour Roles do not give the right to delete Units Of Study."},
        {"a unit's delete left open", Unit, schema::item::Entry_unitOfStudy, false, true, false, true,
         "Confirm Delete\nYour Roles do not give the right to delete Units Of Study."},
        {"a module link's delete reached", ModuleLink, schema::item::Entry_unitOfStudy, true, false, true, false,
         "Confirm Delete\nYour Roles do not give the right to edit Units Of Study."},
        {"a module link's delete left open", ModuleLink, schema::item::Entry_unitOfStudy, true, false, true, true,
         "Confirm Delete\nYour Roles do not give the right to edit Units Of Study."},
        {"a submission's delete reached", Submission, schema::item::Entry_vetFeeHelp, false, true, false, false,
         "Confirm Delete\nYour Roles do not give the right to delete VET Student Loan."},
        {"a submission's delete left open", Submission, schema::item::Entry_vetFeeHelp, false, true, false, true,
         "Confirm Delete\nYour Roles do not give the right to delete VET Student Loan."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A "reached" case loses the right before the page is built. A "left open" case builds it
        // with the right still held and loses it further down.
        if (!each.deniedWhileOpen)
            denyRights(each.entry, each.add, each.drop, each.edit, false);
        fabrication::DeletePage* page = nullptr;
        switch (each.shown) {
        // Built by its factory name with just a number, the way a page is reached by name, while
        // the other two kinds are created directly.
        case Unit: {
            PageArguments arguments;
            arguments.number = sales;
            page = &showPage(dynamic_cast<fabrication::DeletePage*>(
                PageFactories::makePage(DeleteUnitOfStudyPage::FactoryName, arguments)));
            break;
        }
        case ModuleLink: page = &showPage(DeleteUnitOfStudyModulePage::create(var::Identity::create(link))); break;
        case Submission: page = &showPage(DeleteVetFeeHelpUcPage::create(var::Identity::create(submission))); break;
        }
        if (each.deniedWhileOpen) {
            denyRights(each.entry, each.add, each.drop, each.edit, false);
            // The open page was drawn under the old rights, so it is redrawn to take up the new
            // ones before it is checked.
            page->refresh();
            pump();
        }
        EXPECT_TRUE(page->deleteRule().greys());
        const std::string refused = std::string("Access Denied\n - Access denied to: ") + each.refusal;
        // Drawn without the right, reached so or redrawn as the right went, the page refuses its
        // own build, and its delete asks again.
        EXPECT_TRUE(page->buildRefused()) << ::testing::PrintToString(document());
        // The delete is called on the page itself, since a greyed link gives no way to it. The
        // whole text is compared, so a failure for some other reason would not pass.
        EXPECT_EQ(refused, testing_support::failureText([page] { page->confirmDelete(); }));
        // Gives the rights back before the next case. Otherwise a "left open" case would be built
        // already refused and would test nothing new.
        denyRights(each.entry, false, false, false, false);
        // The cases share these rows, so a delete that slipped through would show here at once.
        EXPECT_EQ("1", count("UnitOfStudy", "[_identity] = " + id(sales)));
        EXPECT_EQ("1", count("UnitOfStudyHasModule"));
        EXPECT_EQ("1", count("VetFeeHelpUc"));
    }

    // Without the unit's delete right alone its links to modules go too: the grid that offers
    // them is denied its delete by that right as well as by its view, and so is the page.
    denyRights(schema::item::Entry_unitOfStudy, false, true, false, false);
    auto* unlink = DeleteUnitOfStudyModulePage::create(var::Identity::create(link));
    showPage(unlink);
    EXPECT_TRUE(unlink->buildRefused()) << ::testing::PrintToString(document());
    EXPECT_EQ("1", count("UnitOfStudyHasModule"));
    // With the rights restored the same link is deleted, which shows that the refusals above came
    // from the rights and not from the page or the row.
    denyRights(schema::item::Entry_unitOfStudy, false, false, false, false);
    showPage(DeleteUnitOfStudyModulePage::create(var::Identity::create(link)));
    EXPECT_EQ("on", linkState("Confirm Delete"));
    click("Confirm Delete");
    EXPECT_EQ("0", count("UnitOfStudyHasModule"));
}

// The editor drawn without its right, reached so or left open as the right went: "Save Changes"
// greyed, and the save driven past it refused in the unit's words, nothing written. The changed page
// is left with its question answered.
TEST_P(UnitOfStudyListsServer, TheEditorDrawnWithoutItsRightGreysSaveAndRefuses)
{
    // Row 0 stands for a unit not yet added, and another number for the unit to edit. The add case
    // loses the add right alone and the edit cases the edit right alone.
    struct Case {
        const char* what;
        int row;
        bool add, edit;
        bool deniedWhileOpen;
        const char* refusal;
    } const cases[] = {
        {"an add reached", 0, true, false, false,
         "Save Changes\nYour Roles do not give the right to add Units Of Study."},
        {"an edit reached", sales, false, true, false,
         "Save Changes\nYour Roles do not give the right to edit Units Of Study."},
        {"an edit left open", sales, false, true, true,
         "Save Changes\nYour Roles do not give the right to edit Units Of Study."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        if (!each.deniedWhileOpen)
            denyRights(schema::item::Entry_unitOfStudy, each.add, false, each.edit, false);
        EditUnitOfStudyPage& editor = showPage(EditUnitOfStudyPage::create(var::Identity::create(each.row)));
        // Typed even where saving is already denied, so that there is a change to lose. For the
        // edits it would turn UOS201 "Sales" into UOS301 "Marketing".
        fill(editor, "UOS301", "Marketing");
        if (each.deniedWhileOpen) {
            denyRights(schema::item::Entry_unitOfStudy, each.add, false, each.edit, false);
            editor.refresh();
            pump();
        }
        EXPECT_EQ("greyed", linkState("Save Changes")) << ::testing::PrintToString(menuLines());
        // Follows the link in spite of its greying and gives back the text of the refusal, which
        // must name the right that this case lacks.
        EXPECT_EQ(std::string("Access Denied\n - Access denied to: ") + each.refusal,
                  shelltest::followGreyed(window(), "Save Changes"));
        editor.discard();
        pump();
        // The question comes up only if the page holds changes to discard, so its link is looked
        // for before it is clicked.
        if (findLink("Discard Changes") != nullptr)
            click("Discard Changes");
        denyRights(schema::item::Entry_unitOfStudy, false, false, false, false);
        // No UOS301 means that neither an add nor a changed code was written. The name is checked
        // as well, in case an edit was stored in part.
        EXPECT_EQ("0", count("UnitOfStudy", "[identifier] = 'UOS301'"));
        EXPECT_EQ("Sales", single("select [name] from [UnitOfStudy] where [_identity] = " + id(sales)));
    }
}

// A TEST_P does not run until its suite is instantiated. This does so for both servers, so a new
// test above needs no registration of its own.
ODBC_ON_BOTH_SERVERS(UnitOfStudyListsServer);

}  // namespace unitofstudyliststest
