// The apprenticeship centres' pages headless over MariaDB and PostgreSQL, read back with SQL of the
// test's own: what the family writes for them (the list without headings, the six rows of the view,
// the editor's rows), the search by part of a name, the pages opened by name as the enrolment pages
// open them, "As Above?" on load and save, and the rights of the "apprenticeshipCentre" entry on
// every link and action.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lookups/ApprenticeshipCentrePages.h"
#include "Lookups/LookupsPages.h"
#include "LookupsTestSupport.h"
#include "ToolkitTestSupport.h"
#include "entries/DeletePage.h"
#include "odbc/odbcTransaction.h"

using namespace lookupstest;

namespace apprenticeshipcentrepagestest {

using Lines = std::vector<std::string>;

class ApprenticeshipCentrePagesServer : public LookupsServer {
protected:
    // A centre in Sydney 2000 whose mailing address is the street given, stored with the tick given.
    int placedCentre(const char* name, const char* mailingStreet, bool storedAsAbove)
    {
        com::AutoreleaseScope scope;
        ApprenticeshipCentreAlter row;
        row.name.set(com::String(name));
        row.phone.set(com::String("02 9999 1111"));
        row.facsimile.set(com::String("02 9999 2222"));
        row.email.set(com::String("office@centre.example"));
        peopletest::placeInSydney(row.address, "12 Main Street", "2000");
        peopletest::placeInSydney(row.mailingAddress, mailingStreet, "2000");
        row.mailingAsAbove.storage().set(storedAsAbove ? 1 : 0);
        odbc::Transaction transaction(application->database()->alterCommand());
        row.save(transaction);
        transaction.commit();
        return row.identity();
    }
    int centre(const std::string& name, bool archived = false)
    {
        return named(schema::table::ApprenticeshipCentre, name, archived);
    }
    static bool enabled(fabrication::EntryWithFocus& entry)
    {
        return entry.field() != nullptr && entry.field()->isEnabled();
    }
    void leave(EditApprenticeshipCentrePage& editor)
    {
        editor.discard();
        pump();
        if (findLink("Discard Changes") != nullptr)
            click("Discard Changes");
    }
    // The grid's rows as the document shows them, after the heading row of its one column.
    Lines rows()
    {
        const Lines lines = document();
        for (size_t at = 0; at < lines.size(); ++at)
            if (lines[at] == "Name")
                return Lines(lines.begin() + at + 1, lines.end());
        return Lines();
    }
};

// Each page's title, document and links, as the family writes them for the centres.
TEST_P(ApprenticeshipCentrePagesServer, TheFamilysPagesAsOneTable)
{
    const int north = placedCentre("North Centre", "PO Box 7", false);
    centre("Acme Apprenticeships");
    centre("Old Centre", true);
    com::Retained<var::Identity> holder = var::Identity::create(0);
    struct Case {
        const char* what;
        std::function<qv::Page*()> make;
        Lines document;
        Lines links;
    } const cases[] = {
        {"list",
         [] { return ManageApprenticeshipCentresPage::create(); },
         {"AACs", "AAC:|", "Name", "Acme Apprenticeships", "North Centre"},
         {"[Search]", "[Add an AAC]", "[View AAC]", "[Edit AAC]", "[Delete AAC]"}},
        {"picker",
         [&] { return SelectApprenticeshipCentrePage::create(holder, com::String()); },
         {"Select an AAC", "Search for", "AAC:|", "Select from", "Name", "Acme Apprenticeships", "North Centre"},
         {"[Search]", "[Cancel]", "[Select highlighted AAC]", "[Add an AAC]", "[View AAC]", "[Edit AAC]",
          "[Delete AAC]"}},
        {"view",
         [&] { return ViewApprenticeshipCentrePage::create(var::Identity::create(north)); },
         {"AAC",
          "Name:|North Centre|Address:|12 Main StreetSYDNEY NSW 2000|Mailing Address:|PO Box 7SYDNEY NSW "
          "2000|Phone:|02 9999 1111|Facsimile:|02 9999 2222|Email:|office@centre.example"},
         {"AACNorth Centre", "[Edit AAC]", "[Delete AAC]", " Archived?"}},
        {"delete",
         [&] { return DeleteApprenticeshipCentrePage::create(var::Identity::create(north)); },
         {"Delete AAC?", "Name:|North Centre"},
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        expectShown(each.make(), each.document, each.links);
    }

    ApprenticeshipCentreListQuery query;
    EXPECT_EQ("{ApprenticeshipCentre.name}", std::string(query.byName.title().cString()));
    EXPECT_EQ(&query.byName, query.firstSort());

    for (int edited : {0, north}) {
        SCOPED_TRACE(edited);
        EditApprenticeshipCentrePage& editor =
            showPage(EditApprenticeshipCentrePage::create(var::Identity::create(edited)));
        EXPECT_EQ(edited == 0 ? "Add AAC" : "Edit AAC", document().at(0));
        if (edited == 0) {
            EXPECT_EQ("Name*:||Address:| [AVETMISS release 7.0]|Mailing Address:| As Above? [AVETMISS release "
                      "7.0]|Phone:||Facsimile:||Email:|",
                      document().at(1));
        }
        leave(editor);
    }
}

// Part of a name typed in the list's picker lists the centres whose name holds it, archived ones
// only with the tick; a chosen centre opens its view.
TEST_P(ApprenticeshipCentrePagesServer, TheListSearchesByPartOfANameAndOpensTheChosen)
{
    const int north = centre("North Centre");
    centre("Northern Apprenticeships");
    centre("Acme Apprenticeships");
    centre("Old North", true);
    ManageApprenticeshipCentresPage& list = showPage(ManageApprenticeshipCentresPage::create());
    EXPECT_EQ("ApprenticeshipCentreGrid", std::string(list.grid().classKey().cString()));
    list.picker().editText().setString(com::String("orth"));
    list.picker().textChanged();
    click("Search");
    EXPECT_EQ((Lines{"North Centre", "Northern Apprenticeships"}), rows());
    list.grid().setArchivedTicked(true);
    list.grid().archivedChanged();
    pump();
    EXPECT_EQ((Lines{"North Centre", "Northern Apprenticeships", "Old North"}), rows());

    list.picker().suggestionChosen(north);
    list.advanceFrom(&list.picker());
    pump();
    auto* view = dynamic_cast<ViewApprenticeshipCentrePage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    EXPECT_EQ(north, view->shown()->identity());
}

// The pages by their registered names, as the enrolment editor's funding row (the answer as the
// object, the typed text) and the enrolment view (the centre as the number) ask for them: the
// picker lists what the text names and answers with the chosen or selected centre.
TEST_P(ApprenticeshipCentrePagesServer, ThePagesOpenedByNameAsTheEnrolmentPagesOpenThem)
{
    const int north = centre("North Centre");
    const int northern = centre("Northern Apprenticeships");
    centre("Acme Apprenticeships");
    registerLookupsPages();
    for (bool named : {true, false}) {
        SCOPED_TRACE(named);
        com::Retained<var::Identity> holder = var::Identity::create(0);
        PageArguments arguments;
        arguments.object = holder;
        arguments.text = "orth";
        auto* made = dynamic_cast<SelectApprenticeshipCentrePage*>(
            PageFactories::makePage("SelectApprenticeshipCentrePage", arguments));
        ASSERT_NE(nullptr, made);
        const int before = completed();
        SelectApprenticeshipCentrePage& picker = showPage(made);
        EXPECT_EQ((std::vector<int>{north, northern}), listed(picker.grid().query));
        EXPECT_EQ(northern, take(picker, named, northern));
        EXPECT_EQ(northern, holder->identity());
        EXPECT_EQ(before + 1, completed());
    }
    PageArguments byNumber;
    byNumber.number = north;
    struct Case {
        const char* name;
        std::function<bool(qv::Page*)> is;
    } const cases[] = {
        {"ManageApprenticeshipCentresPage",
         [](qv::Page* made) { return dynamic_cast<ManageApprenticeshipCentresPage*>(made) != nullptr; }},
        {"ViewApprenticeshipCentrePage",
         [&](qv::Page* made) {
             auto* view = dynamic_cast<ViewApprenticeshipCentrePage*>(made);
             return view != nullptr && view->shown()->identity() == north;
         }},
        {"EditApprenticeshipCentrePage",
         [](qv::Page* made) { return dynamic_cast<EditApprenticeshipCentrePage*>(made) != nullptr; }},
        {"DeleteApprenticeshipCentrePage",
         [](qv::Page* made) { return dynamic_cast<DeleteApprenticeshipCentrePage*>(made) != nullptr; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_TRUE(each.is(PageFactories::makePage(each.name, byNumber)));
    }
}

// "As Above?" from the two addresses alone, whatever was stored: equal ones open ticked with the
// mailing address greyed; ticking a differing one copies the street address, which is saved.
TEST_P(ApprenticeshipCentrePagesServer, TheMailingAddressFollowsTheStreetAddressAsAbove)
{
    const int same = placedCentre("North Centre", "12 Main Street", false);
    const int differing = placedCentre("South Centre", "PO Box 7", true);
    EditApprenticeshipCentrePage& equal = showPage(EditApprenticeshipCentrePage::create(var::Identity::create(same)));
    EXPECT_TRUE(equal.mailingAsAboveEntry.booleanValue());
    EXPECT_FALSE(enabled(equal.mailingEntry.line1));
    leave(equal);

    EditApprenticeshipCentrePage& editor =
        showPage(EditApprenticeshipCentrePage::create(var::Identity::create(differing)));
    EXPECT_FALSE(editor.mailingAsAboveEntry.booleanValue());
    EXPECT_TRUE(enabled(editor.mailingEntry.line1));
    editor.mailingAsAboveEntry.tickState().setTicked(true);
    editor.mailingAsAboveEntry.tickChanged();
    pump();
    EXPECT_FALSE(enabled(editor.mailingEntry.line1));
    type(editor.addressEntry.line1, "14 Main Street");
    EXPECT_EQ("14 Main Street", std::string(editor.mailingEntry.line1.text().cString()));
    editor.addressEntry.setPassedCheck(true);
    editor.mailingEntry.setPassedCheck(true);
    control('S');
    EXPECT_NE(&editor, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("14 Main Street",
              single("select [mailingAddress1] from [ApprenticeshipCentre] where [_identity] = " + id(differing)));
}

// Each right of the "apprenticeshipCentre" entry denied in turn: the matching links greyed on both
// grids and the view, and each action driven directly refused, the row unchanged.
TEST_P(ApprenticeshipCentrePagesServer, EveryLinkAndActionFollowsTheCentreRights)
{
    const int north = placedCentre("North Centre", "12 Main Street", true);
    struct Case {
        Right denied;
        const char* link;
    } const cases[] = {{Add, "Add an AAC"}, {Delete, "Delete AAC"}, {Edit, "Edit AAC"}, {View, "View AAC"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        deny(schema::item::Entry_apprenticeshipCentre, false, each.denied);
        com::Retained<var::Identity> holder = var::Identity::create(0);
        ManageApprenticeshipCentresPage& list = showPage(ManageApprenticeshipCentresPage::create());
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        SelectApprenticeshipCentrePage& picker =
            showPage(SelectApprenticeshipCentrePage::create(holder, com::String()));
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        ViewApprenticeshipCentrePage& view =
            showPage(ViewApprenticeshipCentrePage::create(var::Identity::create(north)));
        if (each.denied == Edit || each.denied == Delete) {
            EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        }
        expectGridsRefuse({&list.grid(), &picker.grid()}, each.denied, north);
        if (each.denied == Edit) {
            EXPECT_THROW(view.archivedTicked(nullptr), e::AccessDenied);
            allowEverything();
            EditApprenticeshipCentrePage& editor =
                showPage(EditApprenticeshipCentrePage::create(var::Identity::create(north)));
            type(editor.nameEntry, "Changed");
            deny(schema::item::Entry_apprenticeshipCentre, false, Edit);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        if (each.denied == Delete) {
            allowEverything();
            DeleteApprenticeshipCentrePage& remove =
                showPage(DeleteApprenticeshipCentrePage::create(var::Identity::create(north)));
            deny(schema::item::Entry_apprenticeshipCentre, false, Delete);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
        }
        allowEverything();
        EXPECT_EQ("North Centre", single("select [name] from [ApprenticeshipCentre] where [_identity] = " + id(north)));
        EXPECT_EQ("", single("select [_archived] from [ApprenticeshipCentre] where [_identity] = " + id(north)));
    }
}

ODBC_ON_BOTH_SERVERS(ApprenticeshipCentrePagesServer);

}  // namespace apprenticeshipcentrepagestest
