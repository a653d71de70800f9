// The marks' pages headless over MariaDB and PostgreSQL, read back with SQL of the test's own: the
// type's rules on the editor as the type changes and as a mark loads, the view's rows by type, the
// delete from the view, and the "mark" entry's rights.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lookups/LookupsPages.h"
#include "Lookups/MarkPages.h"
#include "LookupsTestSupport.h"
#include "entries/DeletePage.h"

using namespace lookupstest;

namespace markpagestest {

using Lines = std::vector<std::string>;

class MarkPagesServer : public LookupsServer {
protected:
    int mark(const std::string& name, framework::ModelOfChoiceItem* type, const std::string& outcome, bool success)
    {
        return insert(schema::table::Mark,
                      {{"name", "'" + name + "'"},
                       {"code", "'" + name.substr(0, 1) + "'"},
                       {"type", std::to_string(type->identity())},
                       {"outcome", "'" + outcome + "'"},
                       {"isSuccess", success ? "1" : "0"}});
    }
    static bool enabled(fabrication::ValueEntry& entry)
    {
        return entry.field() != nullptr && entry.field()->isEnabled();
    }
    void choose(EditMarkPage& editor, framework::ModelOfChoiceItem* type)
    {
        editor.typeEntry.options().selectByValue(static_cast<int>(type->identity()));
        editor.typeEntry.selectionChanged();
        pump();
    }
};

// The type's rules, one change after another on a final mark that was successful, and the outcome's
// on the final type; then a loaded interim mark.
TEST_P(MarkPagesServer, TheTypeRulesTheOutcomeAndTheSuccessfulTick)
{
    const int competent = mark("Competent", CHOICE(MarkType, finalAssessment), "20", true);
    const int interim = mark("Interim", CHOICE(MarkType, interimAssessment), "70", false);
    EditMarkPage& editor = showPage(EditMarkPage::create(var::Identity::create(competent)));
    EXPECT_TRUE(editor.successEntry.booleanValue());
    EXPECT_TRUE(enabled(editor.successEntry));
    EXPECT_TRUE(enabled(editor.outcomeEntry));
    struct Step {
        framework::ModelOfChoiceItem* type;
        const char* outcome;
        bool outcomeEnabled;
        bool ticked;
        bool tickEnabled;
    } const steps[] = {
        {CHOICE(MarkType, interimAssessment), "20", true, false, false},
        {CHOICE(MarkType, finalAssessment), "20", true, false, true},
        {CHOICE(MarkType, rplAssessmentUnderway), "52", false, false, false},
        {CHOICE(MarkType, finalAssessment), "52", true, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.type->name()->text());
        choose(editor, step.type);
        EXPECT_EQ(step.outcome, std::string(editor.outcomeEntry.text().cString()));
        EXPECT_EQ(step.outcomeEnabled, enabled(editor.outcomeEntry));
        EXPECT_EQ(step.ticked, editor.successEntry.booleanValue());
        EXPECT_EQ(step.tickEnabled, enabled(editor.successEntry));
    }
    // On the final assessment, an outcome that says whether the unit was attained sets the tick;
    // one that does not say leaves it.
    struct Outcome {
        const char* code;
        bool ticked;
    } const outcomes[] = {{"20", true}, {"30", false}, {"60", true}, {"70", true}, {"40", false}, {"51", true}};
    for (const Outcome& outcome : outcomes) {
        // As a person chooses it: from the menu of the short national list.
        ASSERT_TRUE(editor.outcomeEntry.usesOptions());
        editor.outcomeEntry.options().selectByCode(com::String(outcome.code));
        editor.outcomeEntry.optionChanged();
        pump();
        EXPECT_EQ(outcome.ticked, editor.successEntry.booleanValue()) << outcome.code;
    }
    choose(editor, CHOICE(MarkType, rplAssessmentUnderway));
    control('S');
    EXPECT_NE(&editor, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("52", single("select [outcome] from [Mark] where [_identity] = " + id(competent)));
    EXPECT_EQ("0", single("select [isSuccess] from [Mark] where [_identity] = " + id(competent)));

    EditMarkPage& loaded = showPage(EditMarkPage::create(var::Identity::create(interim)));
    EXPECT_FALSE(enabled(loaded.successEntry));
    EXPECT_TRUE(enabled(loaded.outcomeEntry));
    leave(loaded);
}

// The list's columns; the view's rows by type; the delete from the view leaves it once confirmed
// and stays on it when cancelled.
TEST_P(MarkPagesServer, TheViewShowsWhatTheTypeMeansAndTheDeleteLeavesIt)
{
    const int competent = mark("Competent", CHOICE(MarkType, finalAssessment), "20", true);
    const int interim = mark("Interim", CHOICE(MarkType, interimAssessment), "70", false);
    const int underway = mark("Underway", CHOICE(MarkType, rplAssessmentUnderway), "52", false);
    expectShown(ManageMarksPage::create(),
                {"Marks", "Mark:|", "Name|Code|Type|Successful?", "Competent|C|Final Assessment|Yes",
                 "Interim|I|Interim Assessment|No", "Underway|U|RPL Assessment Underway|No"},
                {"[Search]", "[Add a Mark]", "[View Mark]", "[Edit Mark]", "[Delete Mark]"});
    struct Case {
        int mark;
        bool outcome;
        bool successful;
    } const cases[] = {{competent, true, true}, {interim, true, false}, {underway, false, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.mark);
        showPage(ViewMarkPage::create(var::Identity::create(each.mark)));
        const Lines lines = document();
        EXPECT_EQ(each.outcome, mentions(lines, "Outcome")) << ::testing::PrintToString(lines);
        EXPECT_EQ(each.successful, mentions(lines, "Successful?:")) << ::testing::PrintToString(lines);
        EXPECT_TRUE(mentions(lines, "Code:|")) << ::testing::PrintToString(lines);
    }

    ManageMarksPage& list = showPage(ManageMarksPage::create());
    list.picker().suggestionChosen(interim);
    list.advanceFrom(&list.picker());
    pump();
    auto* view = dynamic_cast<ViewMarkPage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    click("Delete Mark");
    ASSERT_NE(nullptr, dynamic_cast<DeleteMarkPage*>(fore()));
    EXPECT_EQ("Delete Mark?", document().at(0));
    fore()->previousStep();
    pump();
    EXPECT_EQ(view, fore());
    EXPECT_EQ("3", count("Mark"));
    click("Delete Mark");
    click("Confirm Delete");
    EXPECT_EQ(&list, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("0", count("Mark", "[_identity] = " + id(interim)));
}

// Each right of the "mark" entry denied in turn: the link greyed on the list and the view, and the
// action driven directly refused, the mark unchanged; the pages by their registered names.
TEST_P(MarkPagesServer, EveryLinkAndActionFollowsTheMarkRights)
{
    const int competent = mark("Competent", CHOICE(MarkType, finalAssessment), "20", true);
    struct Case {
        Right denied;
        const char* link;
    } const cases[] = {{Add, "Add a Mark"}, {Delete, "Delete Mark"}, {Edit, "Edit Mark"}, {View, "View Mark"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        deny(schema::item::Entry_mark, false, each.denied);
        ManageMarksPage& list = showPage(ManageMarksPage::create());
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        expectGridsRefuse({&list.grid()}, each.denied, competent);
        if (each.denied == Edit || each.denied == Delete) {
            showPage(ViewMarkPage::create(var::Identity::create(competent)));
            EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        }
        if (each.denied == Add || each.denied == Edit) {
            allowEverything();
            EditMarkPage& editor =
                showPage(EditMarkPage::create(var::Identity::create(each.denied == Add ? 0 : competent)));
            type(editor.nameEntry, "Changed");
            deny(schema::item::Entry_mark, false, each.denied);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        if (each.denied == Delete) {
            allowEverything();
            DeleteMarkPage& remove = showPage(DeleteMarkPage::create(var::Identity::create(competent)));
            deny(schema::item::Entry_mark, false, Delete);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
        }
        allowEverything();
        EXPECT_EQ("1", count("Mark"));
        EXPECT_EQ("Competent", single("select [name] from [Mark] where [_identity] = " + id(competent)));
    }
    registerLookupsPages();
    PageArguments byNumber;
    byNumber.number = competent;
    EXPECT_NE(nullptr, dynamic_cast<ManageMarksPage*>(PageFactories::makePage("ManageMarksPage", byNumber)));
    auto* view = dynamic_cast<ViewMarkPage*>(PageFactories::makePage("ViewMarkPage", byNumber));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(competent, view->shown()->identity());
    EXPECT_NE(nullptr, dynamic_cast<EditMarkPage*>(PageFactories::makePage("EditMarkPage", byNumber)));
    EXPECT_NE(nullptr, dynamic_cast<DeleteMarkPage*>(PageFactories::makePage("DeleteMarkPage", byNumber)));
    EXPECT_FALSE(PageFactories::has("SelectMarkPage"));
}

ODBC_ON_BOTH_SERVERS(MarkPagesServer);

}  // namespace markpagestest
