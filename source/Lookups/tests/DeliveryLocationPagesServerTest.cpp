// The delivery locations' pages headless over MariaDB and PostgreSQL, read back with SQL of the
// test's own: the list's "{Employer}?" column and its employer actions as one table of rows
// selected, the rights the separation needs on both entries, the editor of a linked delivery
// location (its employer's name taken anew), the separation saved or cancelled, the delete of a
// linked one, the pickers' sorts, the pages opened by name and the rights of the "deliveryLocation"
// entry on every action.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lookups/DeliveryLocationPages.h"
#include "Lookups/EmployerPages.h"
#include "Lookups/LookupsPages.h"
#include "LookupsTestSupport.h"

using namespace lookupstest;

namespace deliverylocationpagestest {

using Lines = std::vector<std::string>;

class DeliveryLocationPagesServer : public LookupsServer {
protected:
    std::string linkOf(int location)
    {
        return single("select [employer] from [DeliveryLocationIsEmployer] where [deliveryLocation] = " + id(location));
    }
    std::string stored(int location)
    {
        return single("select concat([name], '/', [address1]) from [DeliveryLocation] where [_identity] = " +
                      id(location));
    }
    // The list with the row highlighted and the grid focused (none for 0), as the user leaves it.
    ManageDeliveryLocationsPage& listOn(int row)
    {
        ManageDeliveryLocationsPage& list = showPage(ManageDeliveryLocationsPage::create());
        if (row != 0) {
            list.grid().select(row, 0);
            list.refresh();
            pump();
            EXPECT_TRUE(list.grid().focusGrid());
            pump();
        }
        return list;
    }
    void leave(fabrication::EditPage& editor)
    {
        editor.discard();
        pump();
        if (findLink("Discard Changes") != nullptr)
            click("Discard Changes");
    }
    static std::string orderOf(const std::string& sql) { return sql.substr(sql.find(" order by ")); }
};

// The list's rows with their "{Employer}?"; with a linked row, a plain row or none highlighted the
// employer actions are live as the row allows, and each does what its link says.
TEST_P(DeliveryLocationPagesServer, TheListsEmployerActionsFollowTheRowHighlighted)
{
    const int acme = placedEmployer("Acme Building");
    const int linked = deliveryLocation("DL1", "Acme Building", acme);
    const int plain = deliveryLocation("DL2", "Spare Yard");
    showPage(ManageDeliveryLocationsPage::create());
    EXPECT_EQ((Lines{"Delivery Locations", "Delivery Location:|", "Identifier|Name|Employer?", "DL1|Acme Building|Yes",
                     "DL2|Spare Yard|No"}),
              document());
    struct Case {
        const char* what;
        int row;
        const char* saveAs;
        const char* editEmployer;
        const char* separate;
    } const cases[] = {
        {"linked", linked, "off", "on", "on"},
        {"plain", plain, "on", "off", "off"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        listOn(each.row);
        EXPECT_EQ(each.saveAs, linkState("Save as Employer"));
        EXPECT_EQ(each.editEmployer, linkState("Edit Employer"));
        EXPECT_EQ(each.separate, linkState("Separate from Employer"));
    }
    // None to act on: a search that lists nothing.
    ManageDeliveryLocationsPage& none = showPage(ManageDeliveryLocationsPage::create());
    none.picker().editText().setString(com::String("Nowhere"));
    none.picker().textChanged();
    click("Search");
    for (const char* link : {"Save as Employer", "Edit Employer", "Separate from Employer"})
        EXPECT_EQ("off", linkState(link)) << link;

    listOn(linked).grid().editEmployer();
    pump();
    auto* employerEditor = dynamic_cast<EditEmployerPage*>(fore());
    ASSERT_NE(nullptr, employerEditor) << ::testing::PrintToString(document());
    EXPECT_EQ(acme, employerEditor->row.identity());
    leave(*employerEditor);
    listOn(plain).grid().saveAsEmployer();
    pump();
    auto* made = dynamic_cast<EditEmployerPage*>(fore());
    ASSERT_NE(nullptr, made) << ::testing::PrintToString(document());
    EXPECT_TRUE(made->fromLocation());
    EXPECT_EQ("Spare Yard", std::string(made->nameEntry.text().cString()));
    made->mailingAsAboveEntry.tickState().setTicked(true);
    made->mailingAsAboveEntry.tickChanged();
    made->addressEntry.setPassedCheck(true);
    made->mailingEntry.setPassedCheck(true);
    control('S');
    ASSERT_NE(made, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("DL2|Spare Yard|Yes", document().back());
    const std::string spare = single("select [_identity] from [Employer] where [name] = 'Spare Yard'");
    EXPECT_EQ(spare, linkOf(plain));
    listOn(linked).grid().separateFromEmployer();
    pump();
    auto* separating = dynamic_cast<EditDeliveryLocationPage*>(fore());
    ASSERT_NE(nullptr, separating) << ::testing::PrintToString(document());
    EXPECT_TRUE(separating->separating());
    leave(*separating);
    EXPECT_EQ(id(acme), linkOf(linked));
}

// Separating saves the delivery location: a user who may edit employers but not delivery
// locations sees the link greyed on the list and on the view, and its actions and the save are
// refused, the link kept.
TEST_P(DeliveryLocationPagesServer, SeparatingNeedsTheEditRightOnBoth)
{
    const int acme = placedEmployer("Acme Building");
    const int linked = deliveryLocation("DL1", "Acme Building", acme);
    deny(schema::item::Entry_deliveryLocation, false, Edit);
    listOn(linked);
    EXPECT_EQ("greyed", linkState("Separate from Employer"));
    EXPECT_EQ("on", linkState("Edit Employer"));
    expectRefused("Separate from Employer");
    showPage(ViewDeliveryLocationPage::create(var::Identity::create(linked)));
    EXPECT_EQ("greyed", linkState("Separate from Employer"));
    EXPECT_EQ("greyed", linkState("Edit Delivery Location"));
    EXPECT_EQ("on", linkState("Edit Employer"));
    expectRefused("Separate from Employer");
    allowEverything();
    EditDeliveryLocationPage& separating =
        showPage(EditDeliveryLocationPage::createSeparating(var::Identity::create(linked)));
    deny(schema::item::Entry_employer, false, Edit);
    EXPECT_THROW(separating.save(), e::AccessDenied);
    allowEverything();
    leave(separating);
    EXPECT_EQ(id(acme), linkOf(linked));

    // Editing employers denied: "Edit {Employer}" and the separation greyed and refused on both.
    deny(schema::item::Entry_employer, false, Edit);
    listOn(linked);
    EXPECT_EQ("greyed", linkState("Edit Employer"));
    EXPECT_EQ("greyed", linkState("Separate from Employer"));
    expectRefused("Edit Employer");
    expectRefused("Separate from Employer");
    showPage(ViewDeliveryLocationPage::create(var::Identity::create(linked)));
    EXPECT_EQ("greyed", linkState("Edit Employer"));
    expectRefused("Edit Employer");
    expectRefused("Separate from Employer");
    allowEverything();

    // Adding employers denied: "Save as {Employer}" greyed and refused on both.
    const int plain = deliveryLocation("DL2", "Spare Yard");
    deny(schema::item::Entry_employer, false, Add);
    listOn(plain);
    EXPECT_EQ("greyed", linkState("Save as Employer"));
    expectRefused("Save as Employer");
    showPage(ViewDeliveryLocationPage::create(var::Identity::create(plain)));
    EXPECT_EQ("greyed", linkState("Save as Employer"));
    expectRefused("Save as Employer");
    EXPECT_EQ("1", count("Employer"));
}

// A linked delivery location: the view shows its employer, the editor no name or address entries
// and, after the employer was renamed elsewhere, saves the new name. Separating then cancelling
// keeps the link; separating and saving deletes the link row only, the name and address kept and
// now editable. Deleting a linked one deletes its link and keeps the employer.
TEST_P(DeliveryLocationPagesServer, ALinkedDeliveryLocationFollowsItsEmployerUntilSeparated)
{
    const int acme = placedEmployer("Acme Building");
    const int linked = deliveryLocation("DL1", "Acme Building", acme);
    ViewDeliveryLocationPage& view = showPage(ViewDeliveryLocationPage::create(var::Identity::create(linked)));
    EXPECT_EQ(
        (Lines{"Delivery Location", "Identifier:|DL1|Employer:|Acme Building|Address:|3 Dock RoadSYDNEY NSW 2000"}),
        document());
    EXPECT_EQ("off", linkState("Save as Employer"));
    EXPECT_EQ(acme, view.employer());

    EditDeliveryLocationPage& editor = showPage(EditDeliveryLocationPage::create(var::Identity::create(linked)));
    EXPECT_EQ("Identifier*:||Edit the Employer to change the Name and Address.|Employer:|Acme Building|Address:|12 "
              "Main StreetSYDNEY NSW 2000",
              document().at(1));
    other("update [Employer] set [name] = 'Acme Construction' where [_identity] = " + id(acme));
    control('S');
    ASSERT_NE(&editor, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("Acme Construction/12 Main Street", stored(linked));

    EditDeliveryLocationPage& cancelled =
        showPage(EditDeliveryLocationPage::createSeparating(var::Identity::create(linked)));
    EXPECT_EQ(0u, document().at(1).find("Identifier*:||Name*:||Address*:|")) << document().at(1);
    leave(cancelled);
    EXPECT_EQ(id(acme), linkOf(linked));
    EditDeliveryLocationPage& separating =
        showPage(EditDeliveryLocationPage::createSeparating(var::Identity::create(linked)));
    separating.addressEntry.setPassedCheck(true);
    control('S');
    ASSERT_NE(&separating, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("", linkOf(linked));
    EXPECT_EQ("Acme Construction", single("select [name] from [Employer] where [_identity] = " + id(acme)));
    EXPECT_EQ("Acme Construction/12 Main Street", stored(linked));
    EditDeliveryLocationPage& plain = showPage(EditDeliveryLocationPage::create(var::Identity::create(linked)));
    EXPECT_EQ(0u, document().at(1).find("Identifier*:||Name*:||Address*:|")) << document().at(1);
    leave(plain);

    const int other = deliveryLocation("DL2", "Acme Construction", acme);
    DeleteDeliveryLocationPage& remove = showPage(DeleteDeliveryLocationPage::create(var::Identity::create(other)));
    EXPECT_EQ((Lines{"Delete Delivery Location?", "Name:|Acme Construction"}), document());
    remove.confirmDelete();
    pump();
    EXPECT_EQ("0", count("DeliveryLocationIsEmployer"));
    EXPECT_EQ("0", count("DeliveryLocation", "[_identity] = " + id(other)));
    EXPECT_EQ("1", count("Employer"));
}

// The list sorts by name then identifier, the picker by name only; the picker opened by name
// searches the typed text and does not preselect the held row, and the view opens by number.
TEST_P(DeliveryLocationPagesServer, ThePickersSortAndThePagesOpenedByName)
{
    const int depot = deliveryLocation("B2", "Depot");
    const int first = deliveryLocation("A1", "Depot");
    deliveryLocation("C3", "Wharf");
    ManageDeliveryLocationsPage& list = showPage(ManageDeliveryLocationsPage::create());
    EXPECT_NE(std::string::npos,
              orderOf(selectForEveryProduct(list.grid().query, &list.grid().query.byName)).find("identifier"));
    const std::vector<int> rows = listed(list.grid().query);
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ((std::vector<int>{first, depot}), std::vector<int>(rows.begin(), rows.begin() + 2));
    registerLookupsPages();
    com::Retained<var::Identity> holder = var::Identity::create(depot);
    PageArguments arguments;
    arguments.object = holder;
    arguments.number = depot;
    arguments.text = "Wh";
    auto* picker =
        dynamic_cast<SelectDeliveryLocationPage*>(PageFactories::makePage("SelectDeliveryLocationPage", arguments));
    ASSERT_NE(nullptr, picker);
    showPage(picker);
    EXPECT_EQ(std::string::npos,
              orderOf(selectForEveryProduct(picker->grid().query, &picker->grid().query.byName)).find("identifier"));
    EXPECT_EQ("C3|Wharf", document().back()) << ::testing::PrintToString(document());
    int selected = 0;
    EXPECT_FALSE(picker->grid().selectedIdentityNumber(selected) && selected == depot);

    PageArguments byNumber;
    byNumber.number = first;
    auto* view = dynamic_cast<ViewDeliveryLocationPage*>(PageFactories::makePage("ViewDeliveryLocationPage", byNumber));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(first, view->shown()->identity());
}

// Each right of the "deliveryLocation" entry denied in turn: the list's and the picker's actions
// and the editor's and the delete's own are refused past their greyed links, nothing written.
TEST_P(DeliveryLocationPagesServer, EveryActionAsksTheDeliveryLocationRightsAgain)
{
    const int depot = deliveryLocation("DL1", "Depot");
    com::Retained<var::Identity> holder = var::Identity::create(0);
    for (const Right denied : {Add, Delete, Edit, View}) {
        SCOPED_TRACE(denied);
        deny(schema::item::Entry_deliveryLocation, false, denied);
        ManageDeliveryLocationsPage& list = showPage(ManageDeliveryLocationsPage::create());
        SelectDeliveryLocationPage& picker = showPage(SelectDeliveryLocationPage::create(holder, com::String()));
        expectGridsRefuse({&list.grid(), &picker.grid()}, denied, depot);
        allowEverything();
        if (denied == Edit || denied == Add) {
            EditDeliveryLocationPage& editor =
                showPage(EditDeliveryLocationPage::create(var::Identity::create(denied == Edit ? depot : 0)));
            type(editor.nameEntry, "Changed");
            deny(schema::item::Entry_deliveryLocation, false, denied);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        if (denied == Delete) {
            DeleteDeliveryLocationPage& remove =
                showPage(DeleteDeliveryLocationPage::create(var::Identity::create(depot)));
            deny(schema::item::Entry_deliveryLocation, false, Delete);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
            allowEverything();
        }
    }
    EXPECT_EQ("Depot/3 Dock Road", stored(depot));
    EXPECT_EQ("1", count("DeliveryLocation"));
}

ODBC_ON_BOTH_SERVERS(DeliveryLocationPagesServer);

}  // namespace deliverylocationpagestest
