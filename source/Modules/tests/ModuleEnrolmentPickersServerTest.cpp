// The two pickers of module enrolments on MariaDB and PostgreSQL: the picker of an enrolment's
// module enrolments (its title and select link by the opener's pattern, choosing by Enter or the
// link into the opener's set, "Cancel", and every module enrolment of the enrolment offered), and
// the internal transfer picker (the student's other module enrolments in the module under their
// enrolments, nested ones not to be chosen, and applying one in a transaction that refuses a
// module enrolment linked meanwhile).

#include <gtest/gtest.h>

#include <algorithm>

#include "Modules/SelectInternalTransferPage.h"
#include "Modules/SelectModuleEnrolmentsPage.h"
#include "ModulesTestSupport.h"
#include "core/comException.h"

using namespace modulestest;

namespace pickerstest {

using Lines = std::vector<std::string>;
using S = std::vector<std::pair<std::string, std::string>>;

// Holds the picker page under test and small readers for what the tests compare: set members, page
// title, menu lines and stored columns. The inherited fixture supplies the database, the home page
// and the enrolment, folders and courses used below.
class ModuleEnrolmentPickersServer : public ModulesServerTest {
protected:
    // The pages are let go first, while whatever the base fixture set up still stands; its own
    // teardown comes last.
    void TearDown() override
    {
        picker.clear();
        transfer.clear();
        ModulesServerTest::TearDown();
    }
    // The set is autoreleased, so a caller that needs it past the current step must retain it, as
    // ChoosingAddsToTheSetAndMovesOn does with its answer. An empty list gives an empty set, not
    // null.
    static adt::Set<unsigned int>* setOf(std::initializer_list<int> identities)
    {
        auto* set = com::autorelease(new adt::Set<unsigned int>);
        for (int each : identities)
            set->insert(static_cast<unsigned int>(each));
        return set;
    }
    // Copies the set and sorts the copy, so that a comparison doesn't hang on the order in which
    // the set is walked. Expected vectors must therefore be written in ascending order.
    static std::vector<unsigned int> members(adt::Set<unsigned int>& set)
    {
        std::vector<unsigned int> found;
        adt::Set<unsigned int>::Iterate walk(&set);
        for (unsigned int each = 0; walk.next(each);)
            found.push_back(each);
        std::sort(found.begin(), found.end());
        return found;
    }
    std::string title() const { return window()->document()->title().cString(); }
    // Compares whole menu lines, not parts of them. Links are listed in square brackets, so a
    // caller looking for a link has to add the brackets itself.
    bool inMenu(const std::string& line) const
    {
        const Lines lines = menuLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Reads the status through its table and returns the name, so that the tests can compare with
    // a word such as "training" instead of an identity.
    std::string statusOf(int identity)
    {
        return single("select s.[name] from [ModuleEnrolment] m join [ModuleEnrolmentStatus] s on s.[_identity] = "
                      "m.[status] where m.[_identity] = " +
                      id(identity));
    }
    // Reads the stored link straight from the database, not from a page. A module enrolment
    // without a link comes back as an empty string.
    std::string transferOf(int identity)
    {
        return single("select [internalTransfer] from [ModuleEnrolment] where [_identity] = " + id(identity));
    }
    // A selection made by code shows in the menu only after a refresh and a pump. The tests call
    // this between selecting rows and looking for the link whose wording depends on the selection.
    void reshow(fabrication::EntryPage& shown)
    {
        shown.refresh();
        pump();
    }

    // Assigning a new page here replaces the hold on the previous one, so a test can show several
    // pickers in turn.
    com::Retained<SelectModuleEnrolmentsPage> picker;
    com::Retained<SelectInternalTransferPage> transfer;
};

// ---- The module enrolment picker ----------------------------------------------------------------

TEST_P(ModuleEnrolmentPickersServer, ThePickersTitleAndSelectLinkFollowThePattern)
{
    // Two rows are needed, because the link has one wording for a single highlighted row and
    // another for several.
    const int accounts =
        datedModuleEnrolment(core, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, proposed));
    const int sales = datedModuleEnrolment(core, module("BSB103", "Sales"), CHOICE(ModuleEnrolmentStatus, proposed));
    // The "{}" becomes "Module Enrolments" in the title and "highlighted Module Enrolment" or its
    // plural in the link. With ownTitle the page keeps its standard title while the link still
    // follows the pattern. An empty pattern gives the "Select" wording throughout, and a pattern
    // without "{}" is used whole for the title and for both links.
    const struct {
        const char* pattern;
        bool ownTitle;
        const char* title;
        const char* one;
        const char* two;
    } cases[] = {
        {"Add {} to {Event}", false, "Add Module Enrolments to Event", "Add highlighted Module Enrolment to Event",
         "Add highlighted Module Enrolments to Event"},
        {"Add {} to {Event}", true, "Select Module Enrolments", "Add highlighted Module Enrolment to Event",
         "Add highlighted Module Enrolments to Event"},
        {"", false, "Select Module Enrolments", "Select highlighted Module Enrolment",
         "Select highlighted Module Enrolments"},
        {"Take these", false, "Take these", "Take these", "Take these"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.title);
        picker = SelectModuleEnrolmentsPage::create(enrolment, setOf({}), com::String(each.pattern), each.ownTitle);
        show(picker);
        EXPECT_EQ(title(), each.title);
        picker->grid().focusGrid();
        picker->grid().select(accounts, 1);
        reshow(*picker);
        EXPECT_TRUE(inMenu(std::string("[") + each.one + "]")) << ::testing::PrintToString(menuLines());
        // With both rows highlighted the same link must change to its plural wording.
        picker->grid().selectSet(setOf({accounts, sales}), 1);
        reshow(*picker);
        EXPECT_TRUE(inMenu(std::string("[") + each.two + "]")) << ::testing::PrintToString(menuLines());
        // Each case cancels its page and pumps before the next one is created, so every round
        // begins with a fresh picker.
        picker->cancel();
        pump();
    }
}

// Every module enrolment of the enrolment is offered, those in a folder of another course in the
// last group (the schema requires a folder); Enter and the select link both add to the opener's set, which keeps
// what it held, and move on; "Cancel" leaves the set as it was.
TEST_P(ModuleEnrolmentPickersServer, ChoosingAddsToTheSetAndMovesOn)
{
    const int accounts =
        datedModuleEnrolment(core, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, proposed));
    // Inserted before the BSB102 row but expected after it in the grid, so the last group is seen
    // to be ordered by code and not by insertion. The lower identity also puts it first in the
    // sorted set further down.
    const int foreignRow =
        datedModuleEnrolment(foreign, module("ZZZ900", "Elsewhere"), CHOICE(ModuleEnrolmentStatus, proposed));
    const int loose = datedModuleEnrolment(foreign, module("BSB102", "Loose"), CHOICE(ModuleEnrolmentStatus, training));
    // Retained because the one set serves several pickers and outlives many pumps. 7777 plays a
    // member the opener already held; it stays last in the sorted comparisons only while the
    // identities inserted here are below it.
    com::Retained<adt::Set<unsigned int>> answer = setOf({7777});

    picker = SelectModuleEnrolmentsPage::create(enrolment, answer, com::String("Add {} to {Event}"), false);
    show(picker);
    // A star marks a row that can be chosen; the heading and the folder groups start with a space.
    // Groups without rows, such as Electives, are listed too.
    EXPECT_EQ(gridRows(picker->grid().grid()),
              (Lines{" Code|Name|Start Date|End Date|Mark", " |Electives|||", " |Core|||",
                     "*BSB101|>20 Accounts|||(Proposed)", " |Empty|||", " |Not in a Course Folder|||",
                     "*BSB102|>20 Loose|||(Started)", "*ZZZ900|>20 Elsewhere|||(Proposed)"}));
    const Lines lines = document();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Course:|BSB50120 Diploma of Business|Status:|Cancelled|Commencement Date:|11/01/2021"),
              lines.end())
        << ::testing::PrintToString(lines);

    // "Cancel": nothing added, no completion.
    const int completions = home->completions;
    picker->cancel();
    pump();
    EXPECT_EQ(members(*answer), (std::vector<unsigned int>{7777}));
    // The count of completions is compared with the value taken before the cancel, so what the
    // fixture did earlier has no effect. Enter then brings it to one more and the link to two
    // more.
    EXPECT_EQ(home->completions, completions);

    // Enter on a row.
    picker = SelectModuleEnrolmentsPage::create(enrolment, answer, com::String("Add {} to {Event}"), false);
    show(picker);
    picker->grid().focusGrid();
    picker->grid().select(loose, 1);
    reshow(*picker);
    picker->grid().activate();
    pump();
    EXPECT_EQ(members(*answer), (std::vector<unsigned int>{static_cast<unsigned int>(loose), 7777}));
    EXPECT_EQ(home->completions, completions + 1);

    // The select link with two rows, one of them already in the set: each stays once.
    picker = SelectModuleEnrolmentsPage::create(enrolment, answer, com::String("Add {} to {Event}"), false);
    show(picker);
    picker->grid().focusGrid();
    picker->grid().selectSet(setOf({loose, foreignRow}), 1);
    reshow(*picker);
    qv::Link* link = findLink("Add highlighted Module Enrolments to Event");
    // The link is missing if the wording or the selection is wrong, and the click below would then
    // go through a null pointer; the fatal check ends the test before that.
    ASSERT_NE(link, nullptr) << ::testing::PrintToString(menuLines());
    link->click();
    pump();
    EXPECT_EQ(
        members(*answer),
        (std::vector<unsigned int>{static_cast<unsigned int>(foreignRow), static_cast<unsigned int>(loose), 7777}));
    EXPECT_EQ(home->completions, completions + 2);
    (void)accounts;

    // A hand-over without a set is the program's own mistake.
    picker = SelectModuleEnrolmentsPage::create(enrolment, answer, com::String(), false);
    // The grid is called directly, without showing the page. The exception has to be e::Assertion,
    // the type the transfer test below keeps apart from the e::Failure a user may be told about.
    EXPECT_THROW(picker->grid().selectItems(nullptr), e::Assertion);
}

// ---- The internal transfer picker ---------------------------------------------------------------

class InternalTransferServer : public ModuleEnrolmentPickersServer {
protected:
    // Gives the student two enrolments with module enrolments in the same module, covering the
    // ways the grid shows dates and marks, plus rows it must leave out.
    void SetUp() override
    {
        ModuleEnrolmentPickersServer::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before anything is inserted on top of it.
        if (HasFatalFailure())
            return;
        accounts = module("BSB101", "Accounts");
        const int marketing = module("BSB102", "Marketing");
        // An earlier enrolment of the student in another course, listed first.
        const int first = enrolment;
        // Inserted after the fixture's enrolment yet expected above it in the grid: it commenced
        // on 8 June 2020, the other on 11 January 2021.
        earlier = insert(schema::table::Enrolment,
                         {{"course", id(otherCourse)},
                          {"student", id(student)},
                          {"reportTo", id(reportTo)},
                          {"enrolmentDate", "'2020-06-01'"},
                          {"commencementDate", "'2020-06-08'"},
                          {"completionDate", "'2020-12-01'"}});
        const int otherPerson = insert(schema::table::Person, {{"surname", "'Other'"}});
        const int otherStudent =
            insert(schema::table::Student, {{"person", id(otherPerson)}, {"identifier", "'S0002'"}});
        // Same course and same module as the student's own rows, so only the student sets its
        // module enrolment apart.
        const int stranger = insert(schema::table::Enrolment,
                                    {{"course", id(course)},
                                     {"student", id(otherStudent)},
                                     {"reportTo", id(reportTo)},
                                     {"enrolmentDate", "'2020-01-01'"}});
        // The rows of the two enrolments interleaved, so that the grid must group them.
        own = datedModuleEnrolment(core, accounts, CHOICE(ModuleEnrolmentStatus, proposed));
        // The helper takes no enrolment argument; rows go to whichever enrolment this member names
        // at the time. It is switched before each change of enrolment, and a row moved across one
        // of these lines would land under the wrong heading.
        enrolment = earlier;
        started = datedModuleEnrolment(foreign, accounts, CHOICE(ModuleEnrolmentStatus, training),
                                       S{{"actualStartDate", "'2020-06-10'"}, {"proposedEndDate", "'2020-09-01'"}});
        enrolment = first;
        // An assessed row shows its mark plain, as "Competent". The row in training with the same
        // mark, added further down, shows it in brackets.
        assessed = datedModuleEnrolment(
            core, accounts, CHOICE(ModuleEnrolmentStatus, assessed),
            S{{"mark", id(competent)}, {"actualStartDate", "'2021-02-01'"}, {"actualEndDate", "'2021-03-01'"}});
        enrolment = earlier;
        proposed = datedModuleEnrolment(foreign, accounts, CHOICE(ModuleEnrolmentStatus, proposed),
                                        S{{"proposedStartDate", "'2020-07-01'"}, {"proposedEndDate", "'2020-08-01'"}});
        // Already linked to another module enrolment, which is what makes the grid show it as
        // "Nested" and refuse to select it. The row it points to must be inserted first, since its
        // identity is used here.
        nested = datedModuleEnrolment(foreign, accounts, CHOICE(ModuleEnrolmentStatus, internalTransfer),
                                      S{{"internalTransfer", id(started)}});
        // The identity isn't kept, as the row only has to appear in the grid as "Withdrawn".
        datedModuleEnrolment(foreign, accounts, CHOICE(ModuleEnrolmentStatus, withdrawn),
                             S{{"actualStartDate", "'2020-06-10'"}, {"actualEndDate", "'2020-06-20'"}});
        enrolment = first;
        marked = datedModuleEnrolment(core, accounts, CHOICE(ModuleEnrolmentStatus, training),
                                      S{{"mark", id(competent)}, {"actualStartDate", "'2021-02-01'"}});
        // Not listed: another module of the student, the module of another student.
        datedModuleEnrolment(core, marketing, CHOICE(ModuleEnrolmentStatus, proposed));
        enrolment = stranger;
        datedModuleEnrolment(core, accounts, CHOICE(ModuleEnrolmentStatus, proposed));
        // Put back to the student's own enrolment, so that anything added after SetUp doesn't go
        // to the other student.
        enrolment = first;
    }
    // The reference lasts only as long as the member holds the page. A second call replaces that
    // page, so references from an earlier call must not be used afterwards.
    SelectInternalTransferPage& showTransfer(int of)
    {
        transfer = SelectInternalTransferPage::create(of);
        show(transfer);
        return *transfer;
    }

    // Identities filled by SetUp: accounts is a module, earlier an enrolment, and the others are
    // module enrolments in that module.
    int accounts = 0, earlier = 0, own = 0, started = 0, assessed = 0, proposed = 0, nested = 0, marked = 0;
};

TEST_P(InternalTransferServer, TheStudentsOtherModuleEnrolmentsInTheModuleByEnrolment)
{
    SelectInternalTransferPage& shown = showTransfer(own);
    EXPECT_EQ(title(), "Apply Internal Transfer");
    const Lines lines = document();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Student:|S0001 Citizen, Jane v|Module:|BSB101 Accounts"),
              lines.end())
        << ::testing::PrintToString(lines);
    // The page's own module enrolment, the proposed one without dates, is absent. Actual dates
    // stand plain and proposed ones in brackets: the started row has 10/06/2020 as its actual
    // start and (01/09/2020) as its proposed end. The rows of each enrolment stand together
    // although they were inserted in turns.
    EXPECT_EQ(gridRows(shown.grid().grid()),
              (Lines{
                  " Enrolment|Start Date|End Date|Mark",
                  " CHC30121 Early Childhood|08/06/2020|01/12/2020|Cancelled",
                  "*BSB101 Accounts|10/06/2020|(01/09/2020)|(Started)",
                  "*BSB101 Accounts|(01/07/2020)|(01/08/2020)|(Proposed)",
                  " BSB101 Accounts|||Nested",
                  "*BSB101 Accounts|10/06/2020|20/06/2020|Withdrawn",
                  " BSB50120 Diploma of Business|11/01/2021||Cancelled",
                  "*BSB101 Accounts|01/02/2021|01/03/2021|Competent",
                  "*BSB101 Accounts|01/02/2021||(Competent)",
              }));
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "internal-transfer.png",
                                                   "source/Modules/tests/data"),
              "ok\n");
    // The nested row takes no selection.
    shown.grid().focusGrid();
    shown.grid().select(nested, 0);
    reshow(shown);
    int selected = 0;
    // Passes when no single row is selected or when the selected one is another row; the number is
    // compared only if the call reports a selection.
    EXPECT_TRUE(!shown.grid().selectedIdentityNumber(selected) || selected != nested);
}

TEST_P(InternalTransferServer, ApplyingLinksTheModuleEnrolmentInOneTransaction)
{
    SelectInternalTransferPage& shown = showTransfer(own);
    const int completions = home->completions;
    // Two rows selected: nothing.
    shown.grid().focusGrid();
    // Applying needs exactly one row. With two, the page stays in front and the link stays empty.
    shown.grid().selectSet(setOf({proposed, assessed}), 0);
    reshow(shown);
    shown.grid().apply();
    pump();
    EXPECT_EQ(transferOf(own), "");
    EXPECT_EQ(fore(), &shown);
    // One row by the link: the page's module enrolment points to it, the chosen one is unchanged.
    shown.grid().select(proposed, 0);
    reshow(shown);
    qv::Link* link = findLink("Apply Module Enrolment");
    ASSERT_NE(link, nullptr) << ::testing::PrintToString(menuLines());
    link->click();
    pump();
    // Two columns of the page's own row change, the link and the status. The chosen row is read as
    // well, so that a write to the wrong end of the link would show.
    EXPECT_EQ(transferOf(own), id(proposed));
    EXPECT_EQ(statusOf(own), "internalTransfer");
    EXPECT_EQ(transferOf(proposed), "");
    EXPECT_EQ(statusOf(proposed), "proposed");
    EXPECT_EQ(home->completions, completions + 1);

    // Linked meanwhile by another user: the user is told and nothing is saved.
    SelectInternalTransferPage& late = showTransfer(marked);
    late.grid().focusGrid();
    late.grid().select(assessed, 0);
    reshow(late);
    // Runs after the page was loaded, so the page still believes the row has no link. It links to
    // the started row while the page has the assessed one selected, which lets the later check
    // tell whose write is stored.
    other("update [ModuleEnrolment] set [internalTransfer] = " + id(started) + " where [_identity] = " + id(marked));
    // Handlers are tried in order, so an assertion is reported under its own message before the
    // ordinary failure is considered. ADD_FAILURE doesn't end the test, and the stored values are
    // checked in every case.
    try {
        late.grid().apply();
        ADD_FAILURE() << "applied over a link";
    } catch (e::Assertion&) {
        ADD_FAILURE() << "a row changed by another user is no mistake of the program";
    } catch (e::Failure& failure) {
        const std::string text = failure.traceText().text();
        EXPECT_NE(text.find("The Module Enrolment is already an internal transfer (record_internalTransfer.isNull())"),
                  std::string::npos)
            << text;
    }
    EXPECT_EQ(transferOf(marked), id(started));
    // The other user's update set only the link, so a status still at "training" shows that the
    // refused apply left none of its own change behind.
    EXPECT_EQ(statusOf(marked), "training");
    EXPECT_EQ(fore(), &late);
    // "Cancel" stores nothing.
    findLink("Cancel")->click();
    pump();
    EXPECT_EQ(home->completions, completions + 1);
}

// TEST_P bodies run only for a fixture that has been instantiated. The derived fixture needs its
// own line, and the tests of the base fixture are not repeated under it.
ODBC_ON_BOTH_SERVERS(ModuleEnrolmentPickersServer);
ODBC_ON_BOTH_SERVERS(InternalTransferServer);

}  // namespace pickerstest
