// The letter types' pages headless over MariaDB and PostgreSQL, read back with SQL of the test's
// own: the list's search by part of a name and its chosen type's view, the picker's answer (chosen,
// opened, added or cancelled), the letter kind's request for the registered picker, the view's
// empty "Not sent since", and the "letterType" entry's rights on the list and the view as on the
// picker.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Events/Letter.h"
#include "Lookups/LetterTypePages.h"
#include "Lookups/LookupsPages.h"
#include "LookupsTestSupport.h"
#include "entries/DeletePage.h"

using namespace lookupstest;

namespace lettertypepagestest {

using Lines = std::vector<std::string>;

class LetterTypePagesServer : public LookupsServer {
protected:
    int letterType(const std::string& name, const std::string& notSentSince = std::string())
    {
        const int row = named(schema::table::LetterType, name);
        if (!notSentSince.empty())
            other("update [LetterType] set [notSentSince] = '" + notSentSince + "' where [_identity] = " + id(row));
        return row;
    }
};

// Part of a name typed in the list's picker lists the types whose name holds it; a type chosen
// there opens its view, whose "Not sent since" row is empty without a date.
TEST_P(LetterTypePagesServer, TheListSearchesByPartOfANameAndOpensTheChosenType)
{
    const int goods = letterType("Dangerous Goods in Storage");
    const int welcome = letterType("Welcome", "2024-03-01");
    letterType("Reminder");
    ManageLetterTypesPage& list = showPage(ManageLetterTypesPage::create());
    EXPECT_EQ((Lines{"Letter Types", "Search for", "Type:|", "Letter Types", "Name", "Dangerous Goods in Storage",
                     "Reminder", "Welcome"}),
              document());
    list.picker().editText().setString(com::String("oo"));
    list.picker().textChanged();
    click("Search");
    EXPECT_EQ((std::vector<int>{goods}), listed(list.grid().query));

    list.picker().suggestionChosen(goods);
    list.advanceFrom(&list.picker());
    pump();
    auto* view = dynamic_cast<ViewLetterTypePage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    EXPECT_EQ(goods, view->shown()->identity());
    EXPECT_EQ((Lines{"Letter Type", "Name:|Dangerous Goods in Storage|Not sent since:|"}), document());
    EXPECT_EQ("[Edit Letter Type]", linkShown("Edit Letter Type"));
    EXPECT_EQ("[Delete Letter Type]", linkShown("Delete Letter Type"));
    showPage(ViewLetterTypePage::create(var::Identity::create(welcome)));
    EXPECT_TRUE(mentions(document(), "Not sent since:|01/03/2024")) << ::testing::PrintToString(document());
}

// The picker answers a chosen, opened or added type at once; "Cancel" leaves the answer as it was.
// The letter kind asks for the registered picker with the asking entry's answer.
TEST_P(LetterTypePagesServer, ThePickerAnswersAtOnceAndCancelLeavesTheAnswer)
{
    const int goods = letterType("Dangerous Goods in Storage");
    enum { Chosen, Opened, Added, Cancelled };
    for (int way : {Chosen, Opened, Added, Cancelled}) {
        SCOPED_TRACE(way);
        com::Retained<var::Identity> holder = var::Identity::create(way == Cancelled ? goods : 0);
        const int before = completed();
        SelectLetterTypePage& picker = showPage(SelectLetterTypePage::create(holder, com::String()));
        EXPECT_EQ("Select a Letter Type", document().at(0));
        int expected = goods;
        switch (way) {
        case Chosen: take(picker, true, goods); break;
        case Opened: take(picker, false, goods); break;
        case Added: {
            picker.grid().add();
            pump();
            auto* editor = dynamic_cast<EditLetterTypePage*>(fore());
            ASSERT_NE(nullptr, editor);
            type(editor->nameEntry, "Overdue Fees");
            control('S');
            expected = std::stoi(single("select [_identity] from [LetterType] where [name] = 'Overdue Fees'"));
            break;
        }
        case Cancelled: click("Cancel"); break;
        }
        EXPECT_EQ(expected, holder->identity());
        EXPECT_EQ(before + (way != Cancelled ? 1 : 0), completed()) << ::testing::PrintToString(document());
    }

    registerLookupsPages();
    com::Retained<var::Identity> answer = var::Identity::create(0);
    PageArguments request;
    request.object = answer;
    auto* asked = dynamic_cast<SelectLetterTypePage*>(Letter::instance().createSelectTypePage(request));
    ASSERT_NE(nullptr, asked);
    SelectLetterTypePage& picker = showPage(asked);
    take(picker, false, goods);
    EXPECT_EQ(goods, answer->identity());
    for (const char* name :
         {"ManageLetterTypesPage", "ViewLetterTypePage", "EditLetterTypePage", "DeleteLetterTypePage"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(PageFactories::has(name));
    }
}

// Each right of the "letterType" entry denied in turn: the link greyed on the list, the picker and
// the view alike, and the action driven directly refused, nothing written; a view's delete leaves
// the view.
TEST_P(LetterTypePagesServer, EveryLinkAndActionFollowsTheLetterTypeRights)
{
    const int goods = letterType("Dangerous Goods in Storage");
    struct Case {
        Right denied;
        const char* link;
    } const cases[] = {{Add, "Add a Letter Type"},
                       {Delete, "Delete Letter Type"},
                       {Edit, "Edit Letter Type"},
                       {View, "View Letter Type"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        deny(schema::item::Entry_letterType, false, each.denied);
        com::Retained<var::Identity> holder = var::Identity::create(0);
        ManageLetterTypesPage& list = showPage(ManageLetterTypesPage::create());
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        SelectLetterTypePage& picker = showPage(SelectLetterTypePage::create(holder, com::String()));
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        expectGridsRefuse({&list.grid(), &picker.grid()}, each.denied, goods);
        if (each.denied == Edit || each.denied == Delete) {
            showPage(ViewLetterTypePage::create(var::Identity::create(goods)));
            EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        }
        if (each.denied == Add || each.denied == Edit) {
            allowEverything();
            EditLetterTypePage& editor =
                showPage(EditLetterTypePage::create(var::Identity::create(each.denied == Add ? 0 : goods)));
            type(editor.nameEntry, "Changed");
            deny(schema::item::Entry_letterType, false, each.denied);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        if (each.denied == Delete) {
            allowEverything();
            DeleteLetterTypePage& remove = showPage(DeleteLetterTypePage::create(var::Identity::create(goods)));
            deny(schema::item::Entry_letterType, false, Delete);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
        }
        allowEverything();
        EXPECT_EQ("1", count("LetterType"));
        EXPECT_EQ("Dangerous Goods in Storage",
                  single("select [name] from [LetterType] where [_identity] = " + id(goods)));
    }

    ManageLetterTypesPage& list = showPage(ManageLetterTypesPage::create());
    list.picker().suggestionChosen(goods);
    list.advanceFrom(&list.picker());
    pump();
    ASSERT_NE(nullptr, dynamic_cast<ViewLetterTypePage*>(fore()));
    click("Delete Letter Type");
    EXPECT_EQ((Lines{"Delete Letter Type?", "Name:|Dangerous Goods in Storage"}), document());
    click("Confirm Delete");
    EXPECT_EQ(&list, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("0", count("LetterType"));
}

ODBC_ON_BOTH_SERVERS(LetterTypePagesServer);

}  // namespace lettertypepagestest
