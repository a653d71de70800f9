// The employers' pages headless over MariaDB and PostgreSQL, read back with SQL of the test's own:
// the editor's delivery location in its three forms (made, linked from a delivery location, kept
// linked) and its group, the delete that takes the delivery location along, the contact export
// read by xlrd, the view with its contacts and primary contact, an employer group's view, and the
// rights of the "employer" entry. The editor's three forms and a view with contacts are held
// against their reference images (VANTO_UPDATE_GOLDEN=1 makes them anew, to be looked at).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ExportTestSupport.h"
#include "Lookups/ContactPages.h"
#include "Lookups/EmployerPages.h"
#include "Lookups/LookupsPages.h"
#include "Lookups/SimpleTypes.h"
#include "LookupsTestSupport.h"
#include "SpreadsheetTestSupport.h"
#include "ToolkitTestSupport.h"
#include "ViewPage/ReportContext.h"
#include "entries/DeletePage.h"
#include "odbc/odbcTransaction.h"
#include "toolkit/qvLink.h"

using namespace lookupstest;

namespace employerpagestest {

using Lines = std::vector<std::string>;

class EmployerPagesServer : public LookupsServer {
protected:
    void SetUp() override
    {
        LookupsServer::SetUp();
        if (HasFatalFailure())
            return;
        peopletest::recordOpenedDocuments(privateHome);
    }
    int staff(int employer, const char* surname, const char* given)
    {
        const int row = contact(person(surname, given), employer);
        other("update [Contact] set [phone] = '07 3000 0000', [mobile] = '0400 000 000', [email] = '" +
              std::string(surname) + "@example.com' where [_identity] = " + id(row));
        return row;
    }
    std::string personOf(int contact)
    {
        return single("select [person] from [Contact] where [_identity] = " + id(contact));
    }
    void makePrimary(int employer, int contact)
    {
        other("update [Employer] set [primaryContact] = " + id(contact) + " where [_identity] = " + id(employer));
    }
    static bool enabled(fabrication::EntryWithFocus& entry)
    {
        return entry.field() != nullptr && entry.field()->isEnabled();
    }
    static std::string text(fabrication::StringEntry& entry) { return entry.text().cString(); }
    void tick(fabrication::BooleanEntry& entry, bool ticked)
    {
        entry.tickState().setTicked(ticked);
        entry.tickChanged();
        pump();
    }
    void leave(fabrication::EditPage& editor)
    {
        editor.discard();
        pump();
        if (findLink("Discard Changes") != nullptr)
            click("Discard Changes");
    }
    // The addresses' AVETMISS check is the address entry's (its lightbox): taken as passed.
    void save(EditEmployerPage& editor)
    {
        editor.addressEntry.setPassedCheck(true);
        editor.mailingEntry.setPassedCheck(true);
        control('S');
    }
    // A new employer's name and street address (Sydney 2000, as the stored employer's), as typed.
    void fillNew(EditEmployerPage& editor, const char* name, int sydneyEmployer)
    {
        type(editor.nameEntry, name);
        type(editor.addressEntry.line1, "1 Beach Road");
        com::AutoreleaseScope scope;
        EmployerAlter sydney;
        sydney.load(sydneyEmployer);
        editor.addressEntry.suburb.copyFrom(sydney.address.suburb);
        pump();
        tick(editor.mailingAsAboveEntry, false);
        tick(editor.mailingAsAboveEntry, true);
    }
    // The delivery location's identifier typed in.
    void identify(EditEmployerPage& editor, const char* identifier)
    {
        editor.location.identifier.set(com::String(identifier));
        editor.identifierEntry.refresh();
        pump();
    }
    static Lines linesOf(const std::string& text)
    {
        Lines lines;
        std::string::size_type start = 0;
        while (start < text.size()) {
            const std::string::size_type end = text.find('\n', start);
            lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return lines;
    }
    std::string employerNamed(const std::string& name)
    {
        return single("select [_identity] from [Employer] where [name] = '" + name + "'");
    }
    // The delivery location linked to the employer: "identifier/name/street", empty for none.
    std::string linkedTo(const std::string& employer)
    {
        return single("select concat([DeliveryLocation].[identifier], '/', [DeliveryLocation].[name], '/', "
                      "[DeliveryLocation].[address1]) from [DeliveryLocation] inner join [DeliveryLocationIsEmployer] "
                      "on [DeliveryLocationIsEmployer].[deliveryLocation] = [DeliveryLocation].[_identity] where "
                      "[DeliveryLocationIsEmployer].[employer] = " +
                      (employer.empty() ? std::string("0") : employer));
    }
    // The grid's rows as the document shows them, after the heading row of its columns.
    Lines rowsAfter(const std::string& heading)
    {
        const Lines lines = document();
        for (size_t at = 0; at < lines.size(); ++at)
            if (lines[at] == heading)
                return Lines(lines.begin() + at + 1, lines.end());
        return Lines();
    }
    void golden(const char* file)
    {
        EXPECT_EQ("ok\n",
                  testing_support::clientMatchesGolden(window(), win::Rect(), file, "source/Lookups/tests/data"));
    }
    // The view's and the editor's created and modified facts as of a fixed day, for the images.
    void fixDays(const char* table, int row)
    {
        other("update [" + std::string(table) +
              "] set [_created] = '2026-01-05 09:00:00', [_modified] = '2026-01-05 09:00:00' where [_identity] = " +
              id(row));
    }
};

// A new employer with the policy on starts ticked; saved with an identifier it stores the
// employer, its delivery location of the same name and street and the link, in one transaction: a
// duplicate identifier stores none of the three. Without the policy the tick starts clear and
// ticking it asks for the identifier.
TEST_P(EmployerPagesServer, ANewEmployerIsMadeADeliveryLocationInOneTransaction)
{
    const int sydney = placedEmployer("Sydney Works");
    deliveryLocation("DL1", "Taken Place");
    policy(R"({"employerAsDeliveryLocation":true})");
    ManageEmployersPage& list = showPage(ManageEmployersPage::create());
    list.grid().add();
    pump();
    auto* editor = dynamic_cast<EditEmployerPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_TRUE(editor->locationEntry.booleanValue());
    EXPECT_TRUE(enabled(editor->identifierEntry));
    EXPECT_FALSE(enabled(editor->locationNameEntry));
    golden("employer-editor-new.png");
    fillNew(*editor, "Bondi Works", sydney);
    EXPECT_EQ("Bondi Works", text(editor->locationNameEntry));
    identify(*editor, "DL1");
    save(*editor);
    // Refused before any row goes in, at the identifier's entry.
    ASSERT_EQ(editor, fore());
    EXPECT_TRUE(has(menuLines(), "Identifier \"DL1\" is already used: another Delivery Location holds \"DL1\""))
        << ::testing::PrintToString(menuLines());
    EXPECT_EQ("", employerNamed("Bondi Works"));
    EXPECT_EQ("1", count("DeliveryLocation"));
    EXPECT_EQ("0", count("DeliveryLocationIsEmployer"));
    identify(*editor, "DL2");
    save(*editor);
    ASSERT_NE(editor, fore()) << ::testing::PrintToString(document());
    const std::string bondi = employerNamed("Bondi Works");
    ASSERT_NE("", bondi);
    EXPECT_EQ("DL2/Bondi Works/1 Beach Road", linkedTo(bondi));
    EXPECT_EQ("SYDNEY/2000",
              single("select concat([suburb], '/', [postcode]) from [DeliveryLocation] where [identifier] = 'DL2'"));

    policy("{}");
    EditEmployerPage& plain = showPage(EditEmployerPage::create(var::Identity::create(0)));
    EXPECT_FALSE(plain.locationEntry.booleanValue());
    EXPECT_FALSE(enabled(plain.identifierEntry));
    fillNew(plain, "Coogee Works", sydney);
    EXPECT_EQ("", text(plain.locationNameEntry));
    tick(plain.locationEntry, true);
    EXPECT_TRUE(enabled(plain.identifierEntry));
    EXPECT_EQ("Coogee Works", text(plain.locationNameEntry));
    tick(plain.locationEntry, false);
    EXPECT_EQ("", text(plain.locationNameEntry));
    save(plain);
    ASSERT_NE(&plain, fore()) << ::testing::PrintToString(document());
    const std::string coogee = employerNamed("Coogee Works");
    EXPECT_EQ("", linkedTo(coogee));
    EXPECT_EQ("2", count("DeliveryLocation"));

    // Ticked later, on the employer's own editor: its delivery location is made and linked then.
    EditEmployerPage& later = showPage(EditEmployerPage::create(var::Identity::create(std::stoi(coogee))));
    EXPECT_FALSE(later.locationEntry.booleanValue());
    tick(later.locationEntry, true);
    identify(later, "DL3");
    save(later);
    ASSERT_NE(&later, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("DL3/Coogee Works/1 Beach Road", linkedTo(coogee));
}

// Made from a delivery location: the employer takes its name and street address, the greyed
// location name follows the name as it is typed, and the save links the two. An employer with a
// delivery location renames it on save, and clearing its tick neither unlinks nor deletes it.
TEST_P(EmployerPagesServer, TheEmployerKeepsItsDeliveryLocationsNameAndAddress)
{
    const int dock = deliveryLocation("DL7", "Dock Workshop");
    EditEmployerPage& made =
        showPage(EditEmployerPage::createForDeliveryLocation(var::Identity::create(0), var::Identity::create(dock)));
    EXPECT_EQ("Dock Workshop", text(made.nameEntry));
    EXPECT_EQ("3 Dock Road", text(made.addressEntry.line1));
    EXPECT_EQ("DL7", std::string(made.identifierEntry.text().cString()));
    EXPECT_FALSE(enabled(made.locationNameEntry));
    golden("employer-editor-from-location.png");
    type(made.nameEntry, "Dock Works");
    EXPECT_EQ("Dock Works", text(made.locationNameEntry));
    tick(made.mailingAsAboveEntry, true);
    save(made);
    ASSERT_NE(&made, fore()) << ::testing::PrintToString(document());
    const std::string works = employerNamed("Dock Works");
    ASSERT_NE("", works);
    EXPECT_EQ("DL7/Dock Works/3 Dock Road", linkedTo(works));
    EXPECT_EQ("1", count("DeliveryLocation"));

    fixDays("Employer", std::stoi(works));
    EditEmployerPage& renamed = showPage(EditEmployerPage::create(var::Identity::create(std::stoi(works))));
    EXPECT_TRUE(renamed.locationEntry.booleanValue());
    EXPECT_EQ(nullptr, renamed.locationEntry.field()) << "no tick for a linked delivery location";
    golden("employer-editor-linked.png");
    type(renamed.nameEntry, "Harbour Works");
    tick(renamed.locationEntry, false);
    EXPECT_EQ("DL7", std::string(renamed.identifierEntry.text().cString()));
    save(renamed);
    ASSERT_NE(&renamed, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("DL7/Harbour Works/3 Dock Road", linkedTo(works));
    EXPECT_EQ("1", count("DeliveryLocationIsEmployer"));
}

// A group context presets a new employer's group; with the policy off the group rows and pickers
// are gone from the editor, the list and the picker, while the view and the delete still show a
// group that is set. "As Above?" follows the street address.
TEST_P(EmployerPagesServer, TheGroupFollowsThePolicyAndTheContext)
{
    const int builders = named(schema::table::EmployerGroup, "Builders");
    const int acme = placedEmployer("Acme Building", "12 Main Street", builders);
    com::Retained<var::Identity> holder = var::Identity::create(0);
    for (const bool groups : {true, false}) {
        SCOPED_TRACE(groups);
        policy(groups ? R"({"employerGroup":true})" : "{}");
        const std::string criteria = groups ? "Employer:||Employer Group:|" : "Employer:|";
        showPage(ManageEmployersPage::create());
        EXPECT_EQ(criteria, document().at(2));
        showPage(SelectEmployerPage::create(holder, com::String()));
        EXPECT_EQ(criteria, document().at(2));
        EditEmployerPage& editor = showPage(EditEmployerPage::create(var::Identity::create(acme)));
        EXPECT_EQ(groups, document().at(1).find("|Group:|") != std::string::npos) << document().at(1);
        leave(editor);
        showPage(ViewEmployerPage::create(var::Identity::create(acme)));
        EXPECT_EQ(0u, document().at(1).find("Group:|[Builders]|Name:|Acme Building")) << document().at(1);
        showPage(DeleteEmployerPage::create(var::Identity::create(acme)));
        EXPECT_EQ(0u, document().at(1).find("Name:|Acme Building|Group:|Builders")) << document().at(1);
    }
    EditEmployerPage& grouped =
        showPage(EditEmployerPage::createWithContext(var::Identity::create(0), var::Identity::create(builders)));
    EXPECT_EQ(builders, grouped.row.group.identity());
    type(grouped.addressEntry.line1, "9 Side Street");
    EXPECT_TRUE(grouped.mailingAsAboveEntry.booleanValue());
    EXPECT_EQ("9 Side Street", text(grouped.mailingEntry.line1));
    EXPECT_FALSE(enabled(grouped.mailingEntry.line1));
    tick(grouped.mailingAsAboveEntry, false);
    EXPECT_TRUE(enabled(grouped.mailingEntry.line1));
    leave(grouped);
}

// The delete names the delivery location that goes with the employer and takes it, its link and
// the employer together; an employer with contacts gets the in-use page and nothing goes.
TEST_P(EmployerPagesServer, TheDeleteTakesTheDeliveryLocationAlong)
{
    const int acme = placedEmployer("Acme Building");
    deliveryLocation("DL3", "Acme Building", acme);
    const int spare = deliveryLocation("DL4", "Spare Yard");
    DeleteEmployerPage& remove = showPage(DeleteEmployerPage::create(var::Identity::create(acme)));
    EXPECT_EQ((Lines{"Delete Employer?",
                     "Name:|Acme Building|Delivery Location|The following Delivery Location will "
                     "be deleted also.|Identifier:|DL3|Name:|Acme Building"}),
              document());
    remove.confirmDelete();
    pump();
    EXPECT_EQ("0", count("Employer"));
    EXPECT_EQ("0", count("DeliveryLocationIsEmployer"));
    EXPECT_EQ(id(spare), single("select [_identity] from [DeliveryLocation]"));

    const int bolt = placedEmployer("Bolt Electrical");
    deliveryLocation("DL5", "Bolt Electrical", bolt);
    staff(bolt, "Nguyen", "Lan");
    DeleteEmployerPage& used = showPage(DeleteEmployerPage::create(var::Identity::create(bolt)));
    used.confirmDelete();
    pump();
    EXPECT_NE(std::string::npos, peopletest::joined(document()).find("in use")) << ::testing::PrintToString(document());
    EXPECT_EQ("1", count("Employer"));
    EXPECT_EQ("DL5/Bolt Electrical/3 Dock Road", linkedTo(id(bolt)));
}

// The export: "Employers.xls" with the sheet "Employers", the fourteen headings and widths, then
// exactly the employers the search lists (every page of them) by name, the primary contact's
// details or empty cells, the state as its code; opened once.
TEST_P(EmployerPagesServer, TheContactExportListsTheSearchedEmployers)
{
    const int acme = placedEmployer("Acme Building", "1 Queen Street");
    other("update [Employer] set [email] = 'office@acme.example', [phone] = '07 3000 1111', [mailingAddress1] = "
          "'PO Box 9', [mailingSuburb] = 'Brisbane', [mailingPostcode] = '4000', [mailingState] = " +
          std::to_string(com::State::QLD) + " where [_identity] = " + id(acme));
    const int lee = staff(acme, "Lee", "Ann");
    other("update [Person] set [title] = 'Ms', [middleNames] = 'Maree' where [_identity] = " + personOf(lee));
    makePrimary(acme, lee);
    placedEmployer("Acme Plumbing");
    placedEmployer("Bolt Electrical");
    std::string sql;
    for (int at = 0; at < 101; ++at)
        sql += insertSql(schema::table::Employer, {{"name", "'Acme Unit " + std::to_string(100 + at) + "'"}});
    other(sql);

    ManageEmployersPage& list = showPage(ManageEmployersPage::create());
    list.picker().editText().setString(com::String("Acme"));
    list.picker().textChanged();
    click("Search");
    EXPECT_EQ(2, list.grid().pageCount());
    click("Export Contact Details to Excel");
    const Lines documents = linesOf(peopletest::openedDocuments(privateHome));
    ASSERT_EQ(1u, documents.size()) << ::testing::PrintToString(documents);
    EXPECT_NE(std::string::npos, documents[0].find("/Employers.xls")) << documents[0];
    const std::string book =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                    spreadsheettest::xlrdFirstSheetWidths,
                                documents[0]);
    const Lines lines = linesOf(book);
    ASSERT_EQ(106u, lines.size()) << book;
    EXPECT_EQ("sheet:Employers", lines[0]);
    EXPECT_EQ("bold:s:Employer|bold:s:Email|bold:s:Phone|bold:s:Contact Title|bold:s:Contact Surname|bold:s:Contact "
              "Given Names|bold:s:Contact Email|bold:s:Contact Mobile|bold:s:Contact Phone|bold:s:Postal Line "
              "1|bold:s:Postal Line 2|bold:s:Postal Suburb|bold:s:Postal State|bold:s:Postal Postcode",
              lines[1]);
    EXPECT_EQ("s:Acme Building|s:office@acme.example|s:07 3000 1111|s:Ms|s:Lee|s:Ann Maree|s:Lee@example.com|s:0400 "
              "000 000|s:07 3000 0000|s:PO Box 9||s:Brisbane|s:QLD|s:4000",
              lines[2]);
    EXPECT_EQ("s:Acme Plumbing|||||||||s:12 Main Street||s:SYDNEY|s:NSW|s:2000", lines[3]);
    EXPECT_EQ("s:Acme Unit 100", lines[4].substr(0, lines[4].find('|')));
    EXPECT_EQ("s:Acme Unit 200", lines[104].substr(0, lines[104].find('|')));
    EXPECT_EQ("widths:40,40,15,5,20,25,40,15,15,20,20,20,5,5", lines[105]);
}

// The view: the primary contact as a link to its view, the grid's " *" on it, "Set as Primary
// Contact" greyed for it and live for another, which it makes the primary contact; the print menu
// of the employer's reports.
TEST_P(EmployerPagesServer, TheViewListsTheContactsAndSetsThePrimaryOne)
{
    const int acme = placedEmployer("Acme Building");
    deliveryLocation("DL3", "Acme Building", acme);
    const int lee = staff(acme, "Lee", "Ann");
    const int nguyen = staff(acme, "Nguyen", "Lan");
    makePrimary(acme, lee);
    fixDays("Employer", acme);
    ViewEmployerPage& view = showPage(ViewEmployerPage::create(var::Identity::create(acme)));
    golden("employer-view.png");
    EXPECT_EQ((Lines{"Lee, Ann *|07 3000 0000|0400 000 000|Lee@example.com",
                     "Nguyen, Lan|07 3000 0000|0400 000 000|Nguyen@example.com"}),
              rowsAfter("Name|Phone|Mobile|Email"));
    EXPECT_NE(std::string::npos, document().at(1).find("Delivery Location|Identifier:|DL3|Name:|Acme Building"))
        << document().at(1);
    EXPECT_TRUE(has(menuLines(), "[Print Employer] as [PDF]")) << ::testing::PrintToString(menuLines());
    // The reports it lists are the employer's.
    qv::Link* print = findLink("Print Employer");
    ASSERT_NE(nullptr, print);
    auto* context = dynamic_cast<ReportContext*>(print->parameterObject());
    ASSERT_NE(nullptr, context);
    EXPECT_EQ("Employer", std::string(context->contextName().cString()));
    EXPECT_EQ(acme, context->identity());
    view.grid().select(lee, 0);
    view.refresh();
    pump();
    EXPECT_EQ("off", linkState("Set as Primary Contact"));
    view.grid().select(nguyen, 0);
    view.refresh();
    pump();
    EXPECT_EQ("on", linkState("Set as Primary Contact"));
    click("Set as Primary Contact");
    EXPECT_EQ(id(nguyen), single("select [primaryContact] from [Employer] where [_identity] = " + id(acme)));
    EXPECT_EQ((Lines{"Lee, Ann|07 3000 0000|0400 000 000|Lee@example.com",
                     "Nguyen, Lan *|07 3000 0000|0400 000 000|Nguyen@example.com"}),
              rowsAfter("Name|Phone|Mobile|Email"));

    click("Nguyen, Lan");
    auto* contact = dynamic_cast<ViewContactPage*>(fore());
    ASSERT_NE(nullptr, contact) << ::testing::PrintToString(document());
    EXPECT_EQ(nguyen, contact->shownIdentity());

    // Without the right to edit employers the link is greyed and the action refused.
    showPage(ViewEmployerPage::create(var::Identity::create(acme)));
    deny(schema::item::Entry_employer, false, Edit);
    auto& denied = showPage(ViewEmployerPage::create(var::Identity::create(acme)));
    denied.grid().select(lee, 0);
    denied.refresh();
    pump();
    EXPECT_EQ("greyed", linkState("Set as Primary Contact"));
    expectRefused("Set as Primary Contact");
    EXPECT_EQ(id(nguyen), single("select [primaryContact] from [Employer] where [_identity] = " + id(acme)));
}

// A group's view lists its employers, archived ones with the tick; its Add presets the group and
// the new employer comes back selected; the add right denied greys it. The enrolment view's name
// opens this page.
TEST_P(EmployerPagesServer, AGroupsViewListsAndAddsItsEmployers)
{
    const int builders = named(schema::table::EmployerGroup, "Builders");
    const int sydney = placedEmployer("Sydney Works", "12 Main Street", builders);
    const int old = named(schema::table::Employer, "Old Works", true);
    other("update [Employer] set [group] = " + id(builders) + " where [_identity] = " + id(old));
    placedEmployer("Other Works");
    registerLookupsPages();
    PageArguments arguments;
    arguments.number = builders;
    for (const char* name : {"ViewEmployerGroupPage", "ViewSimpleTypePage.EmployerGroup"})
        EXPECT_NE(nullptr, dynamic_cast<ViewEmployerGroupPage*>(PageFactories::makePage(name, arguments))) << name;

    ViewEmployerGroupPage& view = showPage(ViewEmployerGroupPage::create(var::Identity::create(builders)));
    EXPECT_EQ((Lines{"Sydney Works"}), rowsAfter("Name"));
    view.grid().setArchivedTicked(true);
    view.grid().archivedChanged();
    pump();
    EXPECT_EQ((Lines{"Old Works", "Sydney Works"}), rowsAfter("Name"));
    view.grid().add();
    pump();
    auto* editor = dynamic_cast<EditEmployerPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(builders, editor->row.group.identity());
    fillNew(*editor, "Bondi Works", sydney);
    save(*editor);
    ASSERT_EQ(&view, fore()) << ::testing::PrintToString(document());
    const std::string bondi = employerNamed("Bondi Works");
    EXPECT_EQ(id(builders), single("select [group] from [Employer] where [_identity] = " + bondi));
    var::Identity* selected = var::Identity::create(0);
    EXPECT_TRUE(view.grid().selectedIdentity(selected));
    EXPECT_EQ(bondi, id(selected->identity()));

    deny(schema::item::Entry_employer, false, Add);
    ViewEmployerGroupPage& denied = showPage(ViewEmployerGroupPage::create(var::Identity::create(builders)));
    EXPECT_EQ("Add an Employer", linkShown("Add an Employer"));
    expectGridsRefuse({&denied.grid()}, Add, 0);
}

// Opened by name as the enrolment editor and the report prompts open it: the typed text is the
// search, the held employer is not preselected, a group chosen lists its employers, and a row
// chosen comes back in the holder. The view opens by the number.
TEST_P(EmployerPagesServer, ThePickerOpenedByNameSearchesTheTypedText)
{
    const int builders = named(schema::table::EmployerGroup, "Builders");
    const int acme = placedEmployer("Acme Building", "12 Main Street", builders);
    const int plumbing = placedEmployer("Acme Plumbing");
    placedEmployer("Bolt Electrical");
    policy(R"({"employerGroup":true})");
    registerLookupsPages();
    com::Retained<var::Identity> holder = var::Identity::create(plumbing);
    PageArguments arguments;
    arguments.object = holder;
    arguments.number = plumbing;
    arguments.text = "Acme";
    auto* made = dynamic_cast<SelectEmployerPage*>(PageFactories::makePage("SelectEmployerPage", arguments));
    ASSERT_NE(nullptr, made);
    SelectEmployerPage& picker = showPage(made);
    EXPECT_EQ((std::vector<int>{acme, plumbing}), listed(picker.grid().query));
    int selected = 0;
    EXPECT_FALSE(picker.grid().selectedIdentityNumber(selected) && selected == plumbing);
    picker.groupPicker().suggestionChosen(builders);
    picker.advanceFrom(&picker.groupPicker());
    pump();
    EXPECT_EQ((std::vector<int>{acme}), listed(picker.grid().query));
    take(picker, false, acme);
    EXPECT_EQ(acme, holder->identity());

    PageArguments byNumber;
    byNumber.number = acme;
    auto* view = dynamic_cast<ViewEmployerPage*>(PageFactories::makePage("ViewEmployerPage", byNumber));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(acme, view->shown()->identity());
}

// Each right of the "employer" entry denied in turn: the list's, the picker's and the contact
// grid's actions and the editor's and the delete's own are refused, nothing written.
TEST_P(EmployerPagesServer, EveryActionAsksTheEmployerRightsAgain)
{
    const int acme = placedEmployer("Acme Building");
    const int lee = staff(acme, "Lee", "Ann");
    com::Retained<var::Identity> holder = var::Identity::create(0);
    for (const Right denied : {Add, Delete, Edit, View}) {
        SCOPED_TRACE(denied);
        deny(schema::item::Entry_employer, false, denied);
        ManageEmployersPage& list = showPage(ManageEmployersPage::create());
        SelectEmployerPage& picker = showPage(SelectEmployerPage::create(holder, com::String()));
        ViewEmployerPage& view = showPage(ViewEmployerPage::create(var::Identity::create(acme)));
        expectGridsRefuse({&list.grid(), &picker.grid()}, denied, acme);
        if (denied != View)
            expectGridsRefuse({&view.grid()}, denied, lee);
        allowEverything();
        if (denied == Edit || denied == Add) {
            EditEmployerPage& editor =
                showPage(EditEmployerPage::create(var::Identity::create(denied == Edit ? acme : 0)));
            type(editor.nameEntry, "Changed");
            deny(schema::item::Entry_employer, false, denied);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        if (denied == Delete) {
            DeleteEmployerPage& remove = showPage(DeleteEmployerPage::create(var::Identity::create(acme)));
            deny(schema::item::Entry_employer, false, Delete);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
            allowEverything();
        }
    }
    EXPECT_EQ("Acme Building", single("select [name] from [Employer] where [_identity] = " + id(acme)));
    EXPECT_EQ("1", count("Employer"));
}

ODBC_ON_BOTH_SERVERS(EmployerPagesServer);

}  // namespace employerpagestest
