// The existing-person page headless over MariaDB and PostgreSQL: its searching state and Cancel,
// the answers of add and merge mode, the contact list, the answers given on a view page, and the
// listed page drawn in both modes against its reference images (VANTO_UPDATE_GOLDEN=1 makes them
// anew, for a change looked at by eye).

#include <gtest/gtest.h>

#include <algorithm>

#include "PeopleTestSupport.h"
#include "ToolkitTestSupport.h"
#include "toolkit/qvElect.h"

using namespace peopletest;

namespace {

// The page with its search held back while `held` is set, and the pop-up lists it shows kept.
class HeldPage : public ExistingPersonPage {
public:
    HeldPage(ExistingPerson* probe, bool mergeMode, int excluded)
        : ExistingPersonPage(probe, mergeMode, excluded,
                             com::String(mergeMode ? "Merge {Trainer} into ..." : "Existing {Person}?"))
    {}
    // A null thread means no search gets started, so the page stays in its searching state for as
    // long as held is set.
    qv::Thread* makeThread() override { return held ? nullptr : ExistingPersonPage::makeThread(); }
    // Keeps the list instead of passing it on to the base class, so a test can read its items and
    // run one directly.
    void showElect(qv::Elect* elect, qv::Link*) override { shown = elect; }

    bool held = false;
    com::Retained<qv::Elect> shown;
};

// The page with the searches it starts counted.
class CountingPage : public ExistingPersonPage {
public:
    explicit CountingPage(ExistingPerson* probe)
        : ExistingPersonPage(probe, false, 0, com::String("Existing {Person}?"))
    {}
    qv::Thread* makeThread() override
    {
        qv::Thread* made = ExistingPersonPage::makeThread();
        // Adds 1 for a thread and 0 for null, so a request the page refuses leaves the count
        // alone.
        searches += made != nullptr;
        return made;
    }

    int searches = 0;
};

class ExistingPersonPageServer : public ExistingPersonServerTest {
protected:
    HeldPage* held(ExistingPerson* made, bool mergeMode = false, int excluded = 0)
    {
        return com::autorelease(new HeldPage(made, mergeMode, excluded));
    }
    // The row of the person highlighted, as a click on it leaves it.
    void highlight(int identity)
    {
        // Selecting the row is followed by applySelection, and the page's answers and view methods
        // are called only after both.
        page->grid().select(identity, 0);
        page->grid().applySelection();
    }
    bool hasLine(const std::vector<std::string>& lines, const std::string& text)
    {
        // Compares whole lines, so "[Cancel]" and "Cancel" are different entries.
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
};

TEST_P(ExistingPersonPageServer, SearchingOffersOnlyCancelWhichAnswersNothing)
{
    person("Smith", "John");
    ExistingPerson* made = probe("Smith", "John");
    HeldPage* shown = held(made);
    // Set before the page is shown, because a search requested during show would otherwise get a
    // real thread.
    shown->held = true;
    page = shown;
    show(shown);
    EXPECT_TRUE(shown->searching());
    EXPECT_TRUE(hasLine(document(), "Searching...")) << ::testing::PrintToString(document());
    const std::vector<std::string> menu = menuLines();
    // A choice that can be clicked is listed in brackets. A greyed one appears as bare text and
    // findLink returns null for it, as the merge test below relies on.
    EXPECT_TRUE(hasLine(menu, "[Cancel]")) << ::testing::PrintToString(menu);
    EXPECT_EQ(nullptr, findLink("Yes, Use Existing Person"));
    click("Cancel");
    // Cancelling during the search takes the page from the front without completing the check, and
    // the probe keeps identity 0.
    EXPECT_EQ(0, completed());
    EXPECT_EQ(0, made->identity);
    EXPECT_NE(fore(), shown);
}

TEST_P(ExistingPersonPageServer, ThePageSearchesOnceHoweverOftenItIsBuilt)
{
    const int john = person("Smith", "John");
    {
        // Asked with no controller to start them: the search of the probe stands while it runs,
        // and only one the controller stopped (the page gone from the window) is made again.
        com::Retained<CountingPage> alone = com::autorelease(new CountingPage(probe("Smith", "John")));
        qv::Thread* first = alone->makeThread();
        ASSERT_NE(nullptr, first);
        EXPECT_EQ(nullptr, alone->makeThread());
        EXPECT_EQ(nullptr, alone->makeThread());
        // Terminating the first thread is what allows another. Of the four requests made here, the
        // first and the last give a thread, hence the count of 2.
        first->terminate();
        EXPECT_NE(nullptr, alone->makeThread());
        EXPECT_EQ(2, alone->searches);
    }
    auto* shown = com::autorelease(new CountingPage(probe("Smith", "John")));
    page = shown;
    show(shown);
    // Rebuilds the page up to three times while the search is still running. A rebuild that
    // started its own search would raise the count above 1.
    for (int build = 0; build < 3 && shown->searching(); ++build)
        shown->refresh();
    ASSERT_TRUE(processtest::pumpUntil(
        process, [&] { return !shown->searching(); }, 60000));
    pump();
    EXPECT_EQ(1, shown->searches);
    ASSERT_NE(nullptr, shown->grid().list());
    EXPECT_FALSE(shown->grid().list()->isEmpty());
    highlight(john);
    click("Yes, Use Existing Person");
    EXPECT_EQ(john, shown->probe()->identity);
}

TEST_P(ExistingPersonPageServer, AddModeAnswersWithTheHighlightedPersonOrNone)
{
    // Nobody similar: the check completes at once, the probe unchanged.
    person("Brown", "Ann");
    ExistingPerson* nobody = probe("Zed", "Zoe");
    showPage(ExistingPersonPage::createForAdding(nobody));
    // The completion count runs on through the whole test: 1 here without a click, then 2 and 3
    // after the two answers below.
    EXPECT_EQ(1, completed());
    EXPECT_EQ(0, nobody->identity);

    const int john = person("Smith", "John");
    student(john, "S7");
    ExistingPerson* made = probe("Smith", "John");
    showPage(ExistingPersonPage::createForAdding(made));
    // Still 1, since a page that found somebody waits for an answer instead of completing at once.
    EXPECT_EQ(1, completed());
    highlight(john);
    click("Yes, Use Existing Person");
    EXPECT_EQ(2, completed());
    EXPECT_EQ(john, made->identity);
    // Accepting the person also fills in the student identifier from that person's student row,
    // which the probe was not given.
    EXPECT_STREQ("S7", made->studentIdentifier.text());
    EXPECT_STREQ("Smith", made->surname.text());

    ExistingPerson* again = probe("Smith", "John");
    showPage(ExistingPersonPage::createForAdding(again));
    click("No, Continue Adding Person");
    EXPECT_EQ(3, completed());
    EXPECT_EQ(0, again->identity);
}

TEST_P(ExistingPersonPageServer, MergeModeWithNobodyShowsNoneFoundAndGreysTheMerge)
{
    const int viewed = person("Smith", "John");
    ExistingPerson* made = probe("Smith", "John");
    // The viewed person is the only one matching the probe and is passed as the excluded identity,
    // so the search has nobody left to list.
    showPage(ExistingPersonPage::createForMerging(made, viewed, com::String("Merge {Trainer} into ...")));
    // Unlike add mode, an empty result does not complete the check in merge mode; the page stays
    // up to say so.
    EXPECT_EQ(0, completed());
    EXPECT_TRUE(hasLine(document(), "None found.")) << ::testing::PrintToString(document());
    EXPECT_TRUE(hasLine(menuLines(), "Merge with highlighted Person")) << ::testing::PrintToString(menuLines());
    EXPECT_EQ(nullptr, findLink("Merge with highlighted Person"));
    click("Cancel");
    // Once the search is over, Cancel does complete the check, with identity 0 as the sign that
    // nobody was chosen.
    EXPECT_EQ(1, completed());
    EXPECT_EQ(0, made->identity);
}

TEST_P(ExistingPersonPageServer, TheContactListOffersTwentyEmployersAtMost)
{
    const int many = person("Smith", "John");
    // Makes 21 employers, A to U, one more than the list offers. Index 19 gives T, the last one
    // expected, and index 20 gives U, which must be left out.
    for (int index = 0; index < 21; ++index)
        contact(many, employer("Employer " + std::string(1, char('A' + index))));
    const int none = person("Smith", "Johnny");
    HeldPage* shown = held(probe("Smith", "John"));
    page = shown;
    show(shown);
    ASSERT_TRUE(processtest::pumpUntil(
        process, [&] { return !shown->searching(); }, 60000));
    pump();

    highlight(many);
    shown->viewContacts(nullptr);
    ASSERT_TRUE(shown->shown);
    ASSERT_EQ(20, shown->shown->count());
    EXPECT_STREQ("@ Employer A", shown->shown->item(0).text().text());
    EXPECT_STREQ("@ Employer T", shown->shown->item(19).text().text());
    shown->shown->item(0).run();
    pump();
    ASSERT_FALSE(opened.empty());
    // Finding the text at position 0 makes this a prefix test, so the contact's row number after
    // the name does not matter.
    EXPECT_EQ(0u, opened.back().rfind("ViewContactPage ", 0)) << opened.back();
    // Goes back from the contact page so that the existing-person page is in front again for the
    // second half.
    fore()->previousStep();
    pump();

    highlight(none);
    // Drops the first list, so the check after the next call can only pass on a newly shown one.
    shown->shown.clear();
    shown->viewContacts(nullptr);
    ASSERT_TRUE(shown->shown);
    ASSERT_EQ(1, shown->shown->count());
    EXPECT_STREQ("No contacts found!", shown->shown->item(0).text().text());
    // The message is itself an item of the list, disabled so that it cannot be chosen.
    EXPECT_FALSE(shown->shown->item(0).enabled());
}

TEST_P(ExistingPersonPageServer, AViewPageAnswersForTheCheck)
{
    const int john = person("Smith", "John");
    const int studentRow = student(john, "S9");
    person("Smith", "Johnny");

    ExistingPerson* made = probe("Smith", "John");
    showPage(ExistingPersonPage::createForAdding(made));
    highlight(john);
    page->viewStudent(nullptr);
    pump();
    // Comparing the whole vector also proves that just one page was opened, and for the
    // highlighted person's student row.
    ASSERT_EQ((std::vector<std::string>{"ViewStudentPage " + std::to_string(studentRow)}), opened);
    // This click lands on the student page, yet it completes the check and fills the probe with
    // both the person and the student row.
    click("Yes, Use Existing Person");
    EXPECT_EQ(1, completed());
    EXPECT_EQ(john, made->identity);
    EXPECT_EQ(studentRow, made->student);

    ExistingPerson* other = probe("Smith", "John");
    showPage(ExistingPersonPage::createForAdding(other));
    highlight(john);
    page->viewPerson(nullptr);
    pump();
    click("No, Continue Adding Person");
    EXPECT_EQ(2, completed());
    EXPECT_EQ(0, other->identity);
}

TEST_P(ExistingPersonPageServer, TheListedPageMatchesItsReferenceImages)
{
    // The probe below carries the same birth date as this person, while the second person has
    // none.
    const int john = person("Smith", "John", "Paul", day(3, 4, 1990));
    student(john, "S1");
    trainer(person("Smithson", "Johnny"));
    showPage(ExistingPersonPage::createForAdding(probe("Smith", "John", "", day(3, 4, 1990))));
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "existing-add.png", "source/People/tests/data"));
    click("No, Continue Adding Person");
    // Here john is the excluded person, which leaves Smithson as the only other person in the
    // data.
    showPage(
        ExistingPersonPage::createForMerging(probe("Smith", "John"), john, com::String("Merge {Trainer} into ...")));
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "existing-merge.png", "source/People/tests/data"));
}

// Parameterised tests run only once their suite is instantiated, so without this line none of the
// cases above would execute.
ODBC_ON_BOTH_SERVERS(ExistingPersonPageServer);

}  // namespace
