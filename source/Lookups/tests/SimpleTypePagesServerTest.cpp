// The simple lookup kinds and their five pages headless over MariaDB and PostgreSQL: the eight kinds
// as one table (table, name length, captions, where the rights come from, the archived tick), each
// kind's pages opened by their names with a search, a held row and a chosen row; the delete of a
// row in use and from the view; and the rights of a kind on every link and action.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Events/EventReferenceType.h"
#include "Fees/EditEventFeeGrids.h"
#include "Fees/EditEventReceivePayment.h"
#include "Lookups/AgentPages.h"
#include "Lookups/LookupsPages.h"
#include "Lookups/SimpleTypePages.h"
#include "Lookups/SimpleTypes.h"
#include "LookupsTestSupport.h"
#include "entries/DeletePage.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"

using namespace lookupstest;

namespace simpletypepagestest {

using Lines = std::vector<std::string>;

class SimpleTypePagesServer : public LookupsServer {
protected:
    void SetUp() override
    {
        LookupsServer::SetUp();
        if (HasFatalFailure())
            return;
        registerLookupsPages();
        registerSimpleTypePages<EventReferenceType>("EventReferenceType");
        registerSimpleTypePages<OtherFee>("OtherFee");
        registerSimpleTypePages<PaymentMethod>("PaymentMethod");
    }
    static std::string shown(const com::String& caption) { return framework::localize(caption).cString(); }
    template <class Page>
    Page* open(SimpleType& kind, const char* which, int row, var::Identity* holder = nullptr, const char* text = "")
    {
        PageArguments arguments;
        arguments.number = row;
        arguments.object = holder;
        arguments.text = text;
        auto* made = dynamic_cast<Page*>(PageFactories::makePage(kind.pageName(which), arguments));
        EXPECT_NE(nullptr, made) << kind.pageName(which);
        return made;
    }
    // The grid's rows as the document shows them, after its heading row.
    Lines rows()
    {
        const Lines lines = document();
        for (size_t at = 0; at < lines.size(); ++at)
            if (lines[at] == "Name")
                return Lines(lines.begin() + at + 1, lines.end());
        return Lines();
    }
};

struct Kind {
    SimpleType* (*instance)();
    const char* table;
    int length;
    framework::ModelOfChoiceItem* const* rights;
    bool isEvent;
    bool archivable;
};

const Kind kinds[] = {
    {[]() -> SimpleType* { return Industry::instance(); }, "Industry", 100, &schema::item::Entry_course, false, false},
    {[]() -> SimpleType* { return PaymentMethod::instance(); }, "PaymentMethod", 100, &schema::item::EventType_invoice,
     true, true},
    {[]() -> SimpleType* { return Program::instance(); }, "Program", 100, &schema::item::Entry_course, false, true},
    {[]() -> SimpleType* { return StudyMode::instance(); }, "StudyMode", 100, &schema::item::Entry_course, false,
     false},
    {[]() -> SimpleType* { return AgentGroup::instance(); }, "AgentGroup", 100, &schema::item::Entry_agent, false,
     true},
    {[]() -> SimpleType* { return EmployerGroup::instance(); }, "EmployerGroup", 100, &schema::item::Entry_employer,
     false, true},
    {[]() -> SimpleType* { return OtherFee::instance(); }, "OtherFee", 100, &schema::item::EventType_invoice, true,
     true},
    {[]() -> SimpleType* { return EventReferenceType::instance(); }, "EventReferenceType", 40,
     &schema::item::Entry_eventReferenceType, false, false},
};

// Each kind's descriptor, its rights and its five pages opened by name: a typed search, a held row
// (archived where the table archives) selected and focused, a row chosen in the list's box opening
// its view, and the archived tick exactly where the table archives.
TEST_P(SimpleTypePagesServer, TheEightKindsAsOneTable)
{
    for (const Kind& each : kinds) {
        SCOPED_TRACE(each.table);
        SimpleType& kind = *each.instance();
        EXPECT_EQ(std::string(each.table), kind.table()->name()->text());
        EXPECT_EQ(each.length, kind.nameField()->length());
        EXPECT_EQ(each.archivable, kind.table()->isArchived());
        const std::string name = each.table;
        const Lines captions = {"Delete {" + name + "}?", "{Add} {" + name + "}", "{" + name + "|s}",
                                "{" + name + "}",         "{" + name + ".name}",  "{" + name + "|s}",
                                "{" + name + "}",         "{" + name + ".name}",  "Select {a " + name + "}",
                                "Delete {" + name + "}",  "Edit {" + name + "}",  "{" + name + "}"};
        for (int at = 0; at < SimpleType::Captions; ++at)
            EXPECT_EQ(captions[at], kind.caption(SimpleType::Caption(at)).cString()) << at;
        deny(*each.rights, each.isEvent, Edit);
        EXPECT_EQ(1, kind.permission().edit);
        EXPECT_EQ(0, kind.permission().add);
        allowEverything();
        EXPECT_EQ(0, kind.permission().edit);

        const int alpha = named(kind.table(), "Alpha One");
        named(kind.table(), "Beta Two");
        const int gamma = named(kind.table(), "Gamma Old", each.archivable);
        ManageSimpleTypesPage& list = showPage(open<ManageSimpleTypesPage>(kind, "ManageSimpleTypesPage", 0));
        EXPECT_EQ(shown(kind.caption(SimpleType::ManageTitle)), document().at(0));
        EXPECT_EQ(each.archivable ? (Lines{"Alpha One", "Beta Two"}) : (Lines{"Alpha One", "Beta Two", "Gamma Old"}),
                  rows());
        list.searching.box.editText().setString(com::String("Two"));
        list.searching.box.textChanged();
        click("Search");
        EXPECT_EQ((Lines{"Beta Two"}), rows());
        list.searching.box.suggestionChosen(alpha);
        list.advanceFrom(&list.searching.box);
        pump();
        auto* view = dynamic_cast<ViewSimpleTypePage*>(fore());
        ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
        EXPECT_EQ(alpha, view->shown()->identity());
        EXPECT_EQ(shown(kind.caption(SimpleType::ViewTitle)), document().at(0));
        EXPECT_TRUE(mentions(document(), "Alpha One")) << ::testing::PrintToString(document());
        EXPECT_EQ(each.archivable, has(menuLines(), " Archived?")) << ::testing::PrintToString(menuLines());

        com::Retained<var::Identity> holder = var::Identity::create(gamma);
        SelectSimpleTypePage& held =
            showPage(open<SelectSimpleTypePage>(kind, "SelectSimpleTypePage", gamma, holder, "Alpha"));
        EXPECT_EQ(shown(kind.caption(SimpleType::SelectTitle)), document().at(0));
        EXPECT_TRUE(has(rows(), "Gamma Old")) << ::testing::PrintToString(document());
        var::Identity* selected = var::Identity::create(0);
        EXPECT_TRUE(held.grid().selectedIdentity(selected));
        EXPECT_EQ(gamma, selected->identity());
        com::Retained<var::Identity> empty = var::Identity::create(0);
        showPage(open<SelectSimpleTypePage>(kind, "SelectSimpleTypePage", 0, empty, "Alpha"));
        EXPECT_EQ((Lines{"Alpha One"}), rows());

        EXPECT_NE(nullptr, open<EditSimpleTypePage>(kind, "EditSimpleTypePage", alpha));
        EXPECT_NE(nullptr, open<DeleteSimpleTypePage>(kind, "DeleteSimpleTypePage", alpha));
    }
}

// A row chosen, added or cancelled in the picker; a second row of a name is a duplicate.
TEST_P(SimpleTypePagesServer, ThePickerAnswersWithTheChosenOrAddedRow)
{
    SimpleType& kind = *Program::instance();
    const int alpha = named(kind.table(), "Alpha One");
    enum { Chosen, Selected, Added, Cancelled };
    for (int way : {Chosen, Selected, Added, Cancelled}) {
        SCOPED_TRACE(way);
        com::Retained<var::Identity> holder = var::Identity::create(0);
        const int before = completed();
        SelectSimpleTypePage& picker = showPage(open<SelectSimpleTypePage>(kind, "SelectSimpleTypePage", 0, holder));
        int expected = 0;
        switch (way) {
        case Chosen: expected = take(picker, true, alpha); break;
        case Selected: expected = take(picker, false, alpha); break;
        case Added: {
            picker.grid().add();
            pump();
            auto* editor = dynamic_cast<EditSimpleTypePage*>(fore());
            ASSERT_NE(nullptr, editor);
            EXPECT_EQ("Add Program", document().at(0));
            type(editor->nameEntry, "Alpha One");
            control('S');
            EXPECT_EQ(
                shelltest::attentionLines(window()),
                (std::vector<std::string>{"Name \"Alpha One\" is already used: another Program holds \"Alpha One\""}));
            ASSERT_EQ(editor, fore());
            type(editor->nameEntry, "Delta Four");
            control('S');
            expected = std::stoi(single("select [_identity] from [Program] where [name] = 'Delta Four'"));
            break;
        }
        case Cancelled: click("Cancel"); break;
        }
        EXPECT_EQ(expected, holder->identity());
        EXPECT_EQ(before + (expected != 0 ? 1 : 0), completed()) << ::testing::PrintToString(document());
    }
    SelectSimpleTypePage& picker =
        showPage(SelectSimpleTypePage::create(kind, var::Identity::create(0), com::String()));
    EXPECT_THROW(picker.grid().selectRecord(nullptr), e::Assertion);
}

// A row others use shows "Unable to Delete!" and stays; a free one deleted from its view closes
// the view.
TEST_P(SimpleTypePagesServer, DeletingFromTheViewInUseAndFree)
{
    SimpleType& kind = *Industry::instance();
    const int used = named(kind.table(), "Mining");
    insert(schema::table::Course, {{"industry", id(used)}});
    const int free = named(kind.table(), "Farming");
    for (int each : {used, free}) {
        SCOPED_TRACE(each);
        ViewSimpleTypePage& view = showPage(ViewSimpleTypePage::create(kind, var::Identity::create(each)));
        click("Delete Industry");
        ASSERT_NE(nullptr, dynamic_cast<DeleteSimpleTypePage*>(fore()));
        EXPECT_EQ("Delete Industry?", document().at(0));
        click("Confirm Delete");
        const std::string left = count("Industry", "[_identity] = " + id(each));
        if (each == used) {
            EXPECT_TRUE(mentions(document(), "Unable to Delete!")) << ::testing::PrintToString(document());
            EXPECT_EQ("1", left);
        } else {
            EXPECT_NE(&view, fore());
            EXPECT_EQ(nullptr, dynamic_cast<DeleteSimpleTypePage*>(fore()));
            EXPECT_EQ("0", left);
        }
    }
}

// Each right of a kind that follows an event type denied in turn: the matching links greyed on the
// list, the picker and the view, and each action driven directly refused, the row unchanged.
TEST_P(SimpleTypePagesServer, EveryLinkAndActionFollowsTheKindsRights)
{
    SimpleType& kind = *PaymentMethod::instance();
    const int cash = named(kind.table(), "Cash");
    struct Case {
        Right denied;
        const char* link;
    } const cases[] = {{Add, "Add a Payment Method"},
                       {Delete, "Delete Payment Method"},
                       {Edit, "Edit Payment Method"},
                       {View, "View Payment Method"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        deny(schema::item::EventType_invoice, true, each.denied);
        com::Retained<var::Identity> holder = var::Identity::create(0);
        ManageSimpleTypesPage& list = showPage(ManageSimpleTypesPage::create(kind));
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        SelectSimpleTypePage& picker = showPage(SelectSimpleTypePage::create(kind, holder, com::String()));
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        ViewSimpleTypePage& view = showPage(ViewSimpleTypePage::create(kind, var::Identity::create(cash)));
        if (each.denied == Edit || each.denied == Delete) {
            EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        }
        expectGridsRefuse({&list.grid(), &picker.grid()}, each.denied, cash);
        if (each.denied == Edit) {
            // The tick greyed and refused by the invoice rights, not by an entry's.
            EXPECT_EQ(1, view.archiveRights());
            EXPECT_THROW(view.archivedTicked(nullptr), e::AccessDenied);
            allowEverything();
            EXPECT_EQ(0, view.archiveRights());
            EditSimpleTypePage& editor = showPage(EditSimpleTypePage::create(kind, var::Identity::create(cash)));
            type(editor.nameEntry, "Changed");
            deny(schema::item::EventType_invoice, true, Edit);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            editor.discard();
            pump();
            if (findLink("Discard Changes") != nullptr)
                click("Discard Changes");
        }
        if (each.denied == Delete) {
            allowEverything();
            DeleteSimpleTypePage& remove = showPage(DeleteSimpleTypePage::create(kind, var::Identity::create(cash)));
            deny(schema::item::EventType_invoice, true, Delete);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
        }
        allowEverything();
        EXPECT_EQ("Cash", single("select [name] from [PaymentMethod] where [_identity] = " + id(cash)));
        EXPECT_EQ("", single("select [_archived] from [PaymentMethod] where [_identity] = " + id(cash)));
    }
}

ODBC_ON_BOTH_SERVERS(SimpleTypePagesServer);

}  // namespace simpletypepagestest
