// The archive boxes', assessment methods' and cancellation reasons' pages headless over MariaDB and
// PostgreSQL, read back with SQL of the test's own: the boxes' count of archive events and their
// search by number and name, the method picker as its callers open it by name (on the held method,
// titled by their pattern), the printing text kept as an empty text, the reasons' formal column,
// and each table's rights asked again on every action.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lookups/ArchiveBoxPages.h"
#include "Lookups/AssessmentMethodPages.h"
#include "Lookups/CancellationReasonPages.h"
#include "Lookups/LookupsPages.h"
#include "LookupsTestSupport.h"
#include "core/comException.h"
#include "entries/DeletePage.h"
#include "schema/Localize.h"
#include "toolkit/qvEdit.h"

using namespace lookupstest;

namespace referencelistpagestest {

using Lines = std::vector<std::string>;

class ReferenceListPagesServer : public LookupsServer {
protected:
    int box(const std::string& number, const std::string& name)
    {
        return insert(schema::table::ArchiveBox, {{"number", "'" + number + "'"}, {"name", "'" + name + "'"}});
    }
    int method(const std::string& name, bool archived = false)
    {
        return named(schema::table::AssessmentMethod, name, archived);
    }
    int reason(const std::string& name, bool formal)
    {
        return insert(schema::table::CancellationReason, {{"name", "'" + name + "'"}, {"formal", formal ? "1" : "0"}});
    }
    static std::string localized(const char* text) { return framework::localize(com::String(text)).cString(); }
    void focus(fabrication::SimpleGridEntry& grid, int row)
    {
        grid.select(row, 0);
        grid.applySelection();
        grid.focusGrid();
        pump();
    }
};

// The list counts the archive events into each box, none for a new one; the list and the picker
// find boxes by the start of the number or a part of the name; a number is one box's alone.
TEST_P(ReferenceListPagesServer, ArchiveBoxesAreCountedFoundAndNumberedOnce)
{
    const int shelf = box("A100", "Shelf by the door");
    const int basement = box("B200", "Basement");
    // The counts of archive events, an enrolment moved on to another box among them, are held
    // where the enrolments are (the view's tests).
    const int fresh = box("A101", "Spare");
    showPage(ManageArchiveBoxesPage::create());
    EXPECT_EQ((Lines{"Archive Boxes", "Search for", "Archive Box:|", "Archive Boxes", "Number|Name|Enrolments",
                     "A100|Shelf by the door|0", "A101|Spare|0", "B200|Basement|0"}),
              document());
    const struct {
        const char* typed;
        std::vector<int> listed;
    } cases[] = {{"A1", {shelf, fresh}}, {"door", {shelf}}, {"200", {}}, {"as", {basement}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.typed);
        ManageArchiveBoxesPage& list = showPage(ManageArchiveBoxesPage::create());
        list.picker().setSearchText(com::String(each.typed));
        list.advanceFrom(&list.picker());
        pump();
        EXPECT_EQ(each.listed, listed(list.grid().query));
        SelectArchiveBoxPage& picker =
            showPage(SelectArchiveBoxPage::create(var::Identity::create(0), com::String(each.typed)));
        EXPECT_EQ(each.listed, listed(picker.grid().query));
    }
    // Asked for by name with the held box as the number: opened on it.
    registerLookupsPages();
    com::Retained<var::Identity> answer = var::Identity::create(0);
    PageArguments arguments;
    arguments.object = answer;
    arguments.number = basement;
    auto* held = dynamic_cast<SelectArchiveBoxPage*>(PageFactories::makePage("SelectArchiveBoxPage", arguments));
    ASSERT_NE(nullptr, held);
    showPage(held);
    int selected = 0;
    EXPECT_TRUE(held->grid().selectedIdentityNumber(selected));
    EXPECT_EQ(basement, selected);
    EXPECT_EQ(basement, take(*held, false, basement));

    ManageArchiveBoxesPage& again = showPage(ManageArchiveBoxesPage::create());
    again.grid().add();
    pump();
    auto* editor = dynamic_cast<EditArchiveBoxPage*>(fore());
    ASSERT_NE(nullptr, editor) << ::testing::PrintToString(document());
    type(editor->numberEntry, "A100");
    type(editor->nameEntry, "Another");
    control('S');
    EXPECT_EQ(shelltest::attentionLines(window()),
              (std::vector<std::string>{"Number \"A100\" is already used: another Archive Box holds \"A100\""}));
    EXPECT_EQ("1", count("ArchiveBox", "[number] = 'A100'"));
    leave(*editor);
}

// The view the list opens is the enrolments' page, by name with the box; every action asks the
// "archiveBox" rights again.
TEST_P(ReferenceListPagesServer, ArchiveBoxActionsAskTheirRightsAndTheViewIsFoundByName)
{
    const int shelf = box("A100", "Shelf");
    std::vector<int> viewed;
    PageFactories::addPage("ViewArchiveBoxPage", [&viewed](const PageArguments& given) {
        viewed.push_back(given.number);
        return PageFactories::placeholder("ViewArchiveBoxPage");
    });
    ManageArchiveBoxesPage& list = showPage(ManageArchiveBoxesPage::create());
    list.grid().viewRecord(var::Identity::create(shelf));
    pump();
    EXPECT_EQ(std::vector<int>{shelf}, viewed);
    PageFactories::remove("ViewArchiveBoxPage");
    for (Right denied : {Add, Delete, Edit, View}) {
        SCOPED_TRACE(denied);
        deny(schema::item::Entry_archiveBox, false, denied);
        ManageArchiveBoxesPage& boxes = showPage(ManageArchiveBoxesPage::create());
        com::Retained<SelectArchiveBoxPage> picker =
            SelectArchiveBoxPage::create(var::Identity::create(0), com::String());
        expectGridsRefuse({&boxes.grid(), &picker->grid()}, denied, shelf);
        allowEverything();
    }
    EditArchiveBoxPage& editor = showPage(EditArchiveBoxPage::create(var::Identity::create(shelf)));
    type(editor.nameEntry, "Changed");
    deny(schema::item::Entry_archiveBox, false, Edit);
    EXPECT_THROW(editor.save(), e::AccessDenied);
    allowEverything();
    leave(editor);
    deny(schema::item::Entry_archiveBox, false, Delete);
    DeleteArchiveBoxPage& remove = showPage(DeleteArchiveBoxPage::create(var::Identity::create(shelf)));
    EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
    allowEverything();
    EXPECT_EQ("Shelf", single("select [name] from [ArchiveBox] where [_identity] = " + id(shelf)));
}

// The method picker asked for by name as its callers ask: the module editor (its answer holding the
// module's method, the pattern as the caption) and the enrolment view's module grid (an empty
// answer, the enrolment as the number, no text). Opened on the held method, archived or not, with
// the keyboard on the grid; titled by the pattern with the plural caption; the method chosen is the
// answer.
TEST_P(ReferenceListPagesServer, TheMethodPickerOpensOnTheHeldMethodAndAnswersTheChoice)
{
    registerLookupsPages();
    const int observed = method("Observation", true);
    const int written = method("Written test");
    method("Oral questions");
    const struct {
        const char* caller;
        int held;
        int number;
        const char* caption;
    } callers[] = {{"module editor", observed, 0, "Select {}"}, {"enrolment view", 0, 99, ""}};
    for (const auto& each : callers) {
        SCOPED_TRACE(each.caller);
        com::Retained<var::Identity> answer = var::Identity::create(each.held);
        PageArguments arguments;
        arguments.object = answer;
        arguments.number = each.number;
        arguments.caption = each.caption;
        auto* picker =
            dynamic_cast<SelectAssessmentMethodPage*>(PageFactories::makePage("SelectAssessmentMethodPage", arguments));
        ASSERT_NE(nullptr, picker);
        showPage(picker);
        EXPECT_EQ(localized("Select {AssessmentMethod|s}"), document().at(0));
        if (each.held != 0) {
            int selected = 0;
            EXPECT_TRUE(picker->grid().selectedIdentityNumber(selected));
            EXPECT_EQ(each.held, selected);
            EXPECT_TRUE(mentions(document(), "Observation")) << ::testing::PrintToString(document());
            // Enabled only with a row highlighted and the keyboard on the grid.
            EXPECT_EQ("on", menu(localized("Select highlighted {AssessmentMethod}")))
                << ::testing::PrintToString(menuLines());
        } else {
            // Archived and not held: left out.
            EXPECT_FALSE(mentions(document(), "Observation")) << ::testing::PrintToString(document());
        }
        take(*picker, false, written);
        EXPECT_EQ(written, answer->identity());
        EXPECT_NE(picker, fore());
    }
    // Typed text with no held method is the search; without a pattern, or with the own title, the
    // page's own title.
    SelectAssessmentMethodPage& typed = showPage(
        SelectAssessmentMethodPage::create(var::Identity::create(0), com::String("Writ"), com::String(), false));
    EXPECT_EQ(localized("Select {a AssessmentMethod}"), document().at(0));
    EXPECT_EQ(std::vector<int>{written}, listed(typed.grid().query));
    showPage(
        SelectAssessmentMethodPage::create(var::Identity::create(0), com::String(), com::String("Select {}"), true));
    EXPECT_EQ(localized("Select {a AssessmentMethod}"), document().at(0));
}

// The printing text left empty is stored as an empty text; the view's delete closes the view; the
// "fundingType" edit right greys the Edit links of both grids and of the view, and every action
// asks the rights again.
TEST_P(ReferenceListPagesServer, AssessmentMethodsFollowTheFundingTypeRights)
{
    ManageAssessmentMethodsPage& list = showPage(ManageAssessmentMethodsPage::create());
    EXPECT_EQ((Lines{"Assessment Methods", "Assessment Method:|", "No Assessment Methods found."}), document());
    list.grid().add();
    pump();
    auto* editor = dynamic_cast<EditAssessmentMethodPage*>(fore());
    ASSERT_NE(nullptr, editor) << ::testing::PrintToString(document());
    type(editor->nameEntry, "Portfolio");
    control('S');
    ASSERT_EQ(&list, fore()) << ::testing::PrintToString(menuLines());
    EXPECT_EQ("1", count("AssessmentMethod", "[name] = 'Portfolio' and [key] = '' and [key] is not null"));
    const int portfolio = std::stoi(single("select [_identity] from [AssessmentMethod]"));

    deny(schema::item::Entry_fundingType, false, Edit);
    showPage(ManageAssessmentMethodsPage::create());
    focus(dynamic_cast<ManageAssessmentMethodsPage*>(fore())->grid(), portfolio);
    EXPECT_EQ("off", menu(localized("Edit {AssessmentMethod}"))) << ::testing::PrintToString(menuLines());
    SelectAssessmentMethodPage& picker = showPage(SelectAssessmentMethodPage::create(
        var::Identity::create(portfolio), com::String(), com::String("Select {}"), false));
    EXPECT_EQ("off", menu(localized("Edit {AssessmentMethod}"))) << ::testing::PrintToString(menuLines());
    showPage(ViewAssessmentMethodPage::create(var::Identity::create(portfolio)));
    EXPECT_EQ("off", menu(localized("Edit {AssessmentMethod}"))) << ::testing::PrintToString(menuLines());
    EXPECT_EQ("on", menu(localized("Delete {AssessmentMethod}")));
    allowEverything();
    for (Right denied : {Add, Delete, Edit, View}) {
        SCOPED_TRACE(denied);
        deny(schema::item::Entry_fundingType, false, denied);
        ManageAssessmentMethodsPage& methods = showPage(ManageAssessmentMethodsPage::create());
        expectGridsRefuse({&methods.grid(), &picker.grid()}, denied, portfolio);
        allowEverything();
    }

    ManageAssessmentMethodsPage& again = showPage(ManageAssessmentMethodsPage::create());
    again.grid().viewRecord(var::Identity::create(portfolio));
    pump();
    ASSERT_NE(nullptr, dynamic_cast<ViewAssessmentMethodPage*>(fore()));
    EXPECT_TRUE(mentions(document(), "|Printing|Key:|")) << ::testing::PrintToString(document());
    click(localized("Delete {AssessmentMethod}"));
    auto* deleting = dynamic_cast<DeleteAssessmentMethodPage*>(fore());
    ASSERT_NE(nullptr, deleting) << ::testing::PrintToString(document());
    deleting->confirmDelete();
    pump();
    EXPECT_EQ("0", count("AssessmentMethod"));
    EXPECT_EQ(&again, fore()) << ::testing::PrintToString(document());
}

// The list's second column names the formal value; the view offers no archived tick; with the
// "mark" rights denied in turn the links are greyed and the actions, driven directly, refused.
TEST_P(ReferenceListPagesServer, CancellationReasonsShowTheirFormalValueAndFollowTheMarkRights)
{
    const int formal = reason("Withdrawn by employer", true);
    reason("Stopped attending", false);
    showPage(ManageCancellationReasonsPage::create());
    EXPECT_EQ(
        (Lines{"Cancellation Reasons", "Search for", "Cancellation Reason:|", "Cancellation Reasons", "Name|Formal?",
               "Stopped attending|Discontinued - no formal cancellation", "Withdrawn by employer|Cancelled formally"}),
        document());
    showPage(ViewCancellationReasonPage::create(var::Identity::create(formal)));
    EXPECT_TRUE(mentions(document(), "Cancelled formally")) << ::testing::PrintToString(document());
    for (const std::string& line : menuLines())
        EXPECT_EQ(std::string::npos, line.find("Archived")) << line;

    const struct {
        Right denied;
        const char* link;
    } cases[] = {{Add, "Add a {CancellationReason}"},
                 {Delete, "Delete {CancellationReason}"},
                 {Edit, "Edit {CancellationReason}"},
                 {View, "View {CancellationReason}"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.link);
        deny(schema::item::Entry_mark, false, each.denied);
        ManageCancellationReasonsPage& list = showPage(ManageCancellationReasonsPage::create());
        focus(list.grid(), formal);
        EXPECT_EQ("off", menu(localized(each.link))) << ::testing::PrintToString(menuLines());
        expectGridsRefuse({&list.grid()}, each.denied, formal);
        if (each.denied == Edit || each.denied == Delete) {
            showPage(ViewCancellationReasonPage::create(var::Identity::create(formal)));
            EXPECT_EQ("off", menu(localized(each.link))) << ::testing::PrintToString(menuLines());
        }
        if (each.denied == Edit) {
            allowEverything();
            EditCancellationReasonPage& editor =
                showPage(EditCancellationReasonPage::create(var::Identity::create(formal)));
            type(editor.nameEntry, "Renamed");
            deny(schema::item::Entry_mark, false, Edit);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        if (each.denied == Delete) {
            DeleteCancellationReasonPage& remove =
                showPage(DeleteCancellationReasonPage::create(var::Identity::create(formal)));
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
        }
        allowEverything();
        EXPECT_EQ("Withdrawn by employer",
                  single("select [name] from [CancellationReason] where [_identity] = " + id(formal)));
    }
    registerLookupsPages();
    for (const char* name : {"ManageCancellationReasonsPage", "ViewCancellationReasonPage",
                             "EditCancellationReasonPage", "DeleteCancellationReasonPage"}) {
        PageArguments arguments;
        arguments.number = formal;
        com::Retained<qv::Page> made = PageFactories::makePage(name, arguments);
        EXPECT_NE(nullptr, made.get()) << name;
    }
}

ODBC_ON_BOTH_SERVERS(ReferenceListPagesServer);

}  // namespace referencelistpagestest
