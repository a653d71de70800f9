// The hear-about-us sources' pages headless over MariaDB and PostgreSQL, read back with SQL of the
// test's own: the list's two columns, the duplicate name, the delete from the view, no archived
// tick, and the "apprenticeshipCentre" entry's rights on the list as on the picker.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lookups/HearAboutUsPages.h"
#include "Lookups/LookupsPages.h"
#include "LookupsTestSupport.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"

using namespace lookupstest;

namespace hearaboutuspagestest {

using Lines = std::vector<std::string>;

class HearAboutUsPagesServer : public LookupsServer {
protected:
    int source(const std::string& name, bool specify)
    {
        return insert(schema::table::HearAboutUs, {{"name", "'" + name + "'"}, {"specify", specify ? "1" : "0"}});
    }
};

// The list's columns, the picker, the view and the delete as the family writes them for the sources,
// with no archived tick anywhere; the pages by their registered names, the picker under none.
TEST_P(HearAboutUsPagesServer, ThePagesShowNameAndPleaseSpecifyWithoutArchiving)
{
    const int radio = source("Radio", true);
    source("Friend", false);
    com::Retained<var::Identity> holder = var::Identity::create(0);
    expectShown(ManageHearAboutUssPage::create(),
                {"How did you hear about us?", "Search for", "How did you hear about us?:|",
                 "How did you hear about us?", "Name|Please specify?", "Friend|No", "Radio|Yes"},
                {"[Search]"});
    EXPECT_FALSE(mentions(menuLines(), "Archived"));

    showPage(ViewHearAboutUsPage::create(var::Identity::create(radio)));
    EXPECT_EQ((Lines{"How did you hear about us?", "Name:|Radio|Please specify?:|Yes"}), document());
    EXPECT_FALSE(mentions(menuLines(), "Archived")) << ::testing::PrintToString(menuLines());

    EditHearAboutUsPage& editor = showPage(EditHearAboutUsPage::create(var::Identity::create(0)));
    EXPECT_FALSE(mentions(document(), "Archived")) << ::testing::PrintToString(document());
    leave(editor);

    registerLookupsPages();
    SelectHearAboutUsPage& shownPicker = showPage(SelectHearAboutUsPage::create(holder, com::String("adi")));
    EXPECT_EQ((std::vector<int>{radio}), listed(shownPicker.grid().query));
    EXPECT_EQ(radio, take(shownPicker, false, radio));
    EXPECT_EQ(radio, holder->identity());
    for (const char* name :
         {"ManageHearAboutUssPage", "ViewHearAboutUsPage", "EditHearAboutUsPage", "DeleteHearAboutUsPage"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(PageFactories::has(name));
    }
    // Nothing opens the picker by name.
    EXPECT_FALSE(PageFactories::has("SelectHearAboutUsPage"));
}

// A second source of a name gets the duplicate page; deleting from the view returns to the page
// before the view.
TEST_P(HearAboutUsPagesServer, TheDuplicateNameAndTheDeleteFromTheView)
{
    const int radio = source("Radio", false);
    ManageHearAboutUssPage& list = showPage(ManageHearAboutUssPage::create());
    list.grid().add();
    pump();
    auto* editor = dynamic_cast<EditHearAboutUsPage*>(fore());
    ASSERT_NE(nullptr, editor);
    type(editor->nameEntry, "Radio");
    control('S');
    EXPECT_EQ(shelltest::attentionLines(window()),
              (std::vector<std::string>{"Name \"Radio\" is already used: another How did you hear about us? holds "
                                        "\"Radio\""}));
    EXPECT_EQ("1", count("HearAboutUs"));
    ASSERT_EQ(editor, fore());
    leave(*editor);
    ASSERT_EQ(&list, fore());

    list.picker().suggestionChosen(radio);
    list.advanceFrom(&list.picker());
    pump();
    ASSERT_NE(nullptr, dynamic_cast<ViewHearAboutUsPage*>(fore())) << ::testing::PrintToString(document());
    click("Delete How did you hear about us?");
    ASSERT_NE(nullptr, dynamic_cast<DeleteHearAboutUsPage*>(fore())) << ::testing::PrintToString(document());
    EXPECT_EQ((Lines{"Delete How did you hear about us??", "Name:|Radio"}), document());
    click("Confirm Delete");
    EXPECT_EQ(&list, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("0", count("HearAboutUs"));
}

// Each right of the "apprenticeshipCentre" entry denied in turn: the link greyed on the list, the
// picker and the view alike, and the action driven directly refused, nothing written.
TEST_P(HearAboutUsPagesServer, EveryLinkAndActionFollowsTheApprenticeshipCentreRights)
{
    const int radio = source("Radio", false);
    const std::string item = "How did you hear about us?";
    struct Case {
        Right denied;
        std::string link;
    } const cases[] = {
        {Add, "Add an " + item}, {Delete, "Delete " + item}, {Edit, "Edit " + item}, {View, "View " + item}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        deny(schema::item::Entry_apprenticeshipCentre, false, each.denied);
        com::Retained<var::Identity> holder = var::Identity::create(0);
        ManageHearAboutUssPage& list = showPage(ManageHearAboutUssPage::create());
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        SelectHearAboutUsPage& picker = showPage(SelectHearAboutUsPage::create(holder, com::String()));
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        expectGridsRefuse({&list.grid(), &picker.grid()}, each.denied, radio);
        if (each.denied == Edit || each.denied == Delete) {
            showPage(ViewHearAboutUsPage::create(var::Identity::create(radio)));
            EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        }
        if (each.denied == Add || each.denied == Edit) {
            allowEverything();
            EditHearAboutUsPage& editor =
                showPage(EditHearAboutUsPage::create(var::Identity::create(each.denied == Add ? 0 : radio)));
            type(editor.nameEntry, "Changed");
            deny(schema::item::Entry_apprenticeshipCentre, false, each.denied);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        if (each.denied == Delete) {
            allowEverything();
            DeleteHearAboutUsPage& remove = showPage(DeleteHearAboutUsPage::create(var::Identity::create(radio)));
            deny(schema::item::Entry_apprenticeshipCentre, false, Delete);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
        }
        allowEverything();
        EXPECT_EQ("1", count("HearAboutUs"));
        EXPECT_EQ("Radio", single("select [name] from [HearAboutUs] where [_identity] = " + id(radio)));
    }
}

ODBC_ON_BOTH_SERVERS(HearAboutUsPagesServer);

}  // namespace hearaboutuspagestest
