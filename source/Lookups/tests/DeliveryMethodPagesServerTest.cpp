// The delivery methods' pages headless over MariaDB and PostgreSQL, read back with SQL of the test's
// own: the pages as one table with and without the RAPT and student loan sections, the editor's
// entry changes as a table, the codes a save stores for the hidden sections, the list's counts and
// its archive link, the picker as the module editor opens it, and the rights of the "fundingType"
// entry on every link and action. The editor with and without RAPT and the list with an archived
// method are held against their reference images (VANTO_UPDATE_GOLDEN=1 makes them anew, to be
// looked at).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/Policy.h"
#include "Lookups/DeliveryMethodPages.h"
#include "Lookups/LookupsPages.h"
#include "LookupsTestSupport.h"
#include "Modules/EditModulePage.h"
#include "PageTextSupport.h"
#include "ToolkitTestSupport.h"
#include "entries/DeletePage.h"
#include "formats/Json.h"

using namespace lookupstest;

namespace deliverymethodpagestest {

using Lines = std::vector<std::string>;

class DeliveryMethodPagesServer : public LookupsServer {
protected:
    void SetUp() override
    {
        LookupsServer::SetUp();
        studentLoans(false);
    }
    void TearDown() override
    {
        studentLoans(false);
        LookupsServer::TearDown();
    }
    // The policies as they start, VET student loans on or off.
    static void studentLoans(bool on)
    {
        com::Retained<json::JsonObject> policy = json::JsonObject::create();
        policy->replaceBoolean(Policy::name(Policy::vetFeeHelp), on);
        Policy::global().load(policy);
    }
    // The college reports to Western Australia, whose reporting system is RAPT.
    void reportToWesternAustralia() { application->reportToBodies().add(insert(schema::table::ReportTo, {}), 5); }
    // A method with every code set.
    int method(const std::string& name, bool archived = false)
    {
        const int row = insert(schema::table::DeliveryMethod,
                               {{"name", "'" + name + "'"},
                                {"predominant", "'E'"},
                                {"internal", "0"},
                                {"external", "1"},
                                {"workplace", "0"},
                                {"avetmiss7", "'20'"},
                                {"raptPredominant", "'Z'"},
                                {"raptSupplementary1", "'@'"},
                                {"raptSupplementary2", "'@'"},
                                {"rapt7", "'90'"},
                                {"help", "'2'"},
                                {"key", "'EXT'"}});
        if (archived)
            other("update [DeliveryMethod] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + id(row));
        return row;
    }
    int enrolment(int method, const char* date)
    {
        return insert(schema::table::Enrolment,
                      {{"defaultDeliveryMethod", id(method)}, {"enrolmentDate", std::string("'") + date + "'"}});
    }
    // The codes the entry offers, blank for the empty item, and the one selected after "=".
    static std::string offered(fabrication::ClassificationEntry& entry)
    {
        std::string codes;
        qv::OptionItem* item = nullptr;
        for (int at = 0; entry.options().itemAt(at, item); ++at)
            codes += std::string(at == 0 ? "" : ",") + (item->value() == 0 ? "" : item->code().cString());
        return codes + "=" + entry.text().cString();
    }
    static bool enabled(fabrication::EntryWithFocus& entry)
    {
        return entry.field() != nullptr && entry.field()->isEnabled();
    }
    void choose(fabrication::ClassificationEntry& entry, const char* code)
    {
        ASSERT_TRUE(entry.options().selectByCode(com::String(code))) << code << " in " << offered(entry);
        entry.optionChanged();
        pump();
    }
    void leave(EditDeliveryMethodPage& editor)
    {
        editor.discard();
        pump();
        if (findLink("Discard Changes") != nullptr)
            click("Discard Changes");
    }
    std::string stored(int row, const std::string& columns)
    {
        const Lines found = rows("select " + columns + " from [DeliveryMethod] where [_identity] = " + id(row));
        return found.empty() ? std::string() : found.front();
    }
    // The grid's rows as the document shows them, after its heading row.
    Lines gridRows()
    {
        const Lines lines = document();
        for (size_t at = 0; at < lines.size(); ++at)
            if (lines[at].rfind("Name|", 0) == 0 || lines[at] == "Name")
                return Lines(lines.begin() + at + 1, lines.end());
        return Lines();
    }
};

// Each page's document, as the family writes it for delivery methods: without RAPT and student
// loans their sections are nowhere; with them they follow AVETMISS 7.0, the RAPT rows labelled by
// their columns' names.
TEST_P(DeliveryMethodPagesServer, TheSectionsOfEveryPageFollowRaptAndStudentLoans)
{
    const int external = method("External");
    const std::string notApplicable = "Not applicable \x96 recognition of prior learning";
    for (bool inUse : {false, true}) {
        SCOPED_TRACE(inUse);
        if (inUse) {
            reportToWesternAustralia();
            studentLoans(true);
        }
        const std::string shownRapt = "Western Australia RAPT (2018 onwards)|Predominant:|Z " + notApplicable +
            " or credit transfer|Supplementary 1:|@ Not stated|Supplementary 2:|@ Not stated|Western Australia RAPT "
            "(up to 2017)|Delivery Strategy:|90 " +
            notApplicable +
            "/recognition of current competency/credit transfer|VET Student Loan|VET Student Loan Mode of "
            "Attendance:|2 External|";
        const std::string sections = "Name:|External|AVETMISS 8.0 (2018 onwards)|Internal:|No|External:|Yes|"
                                     "Workplace-based:|No|Predominant:|E External|AVETMISS 7.0 (up to 2017)|Delivery "
                                     "Mode:|20 Electronic-based|" +
            (inUse ? shownRapt : "") + "Printing|Key:|EXT";
        expectShown(ViewDeliveryMethodPage::create(var::Identity::create(external)), {"Delivery Method", sections},
                    {"[Edit Delivery Method]", "[Delete Delivery Method]", " Archived?"});
        expectShown(DeleteDeliveryMethodPage::create(var::Identity::create(external)),
                    {"Delete Delivery Method?", sections}, {});
        const std::string typedRapt = "Western Australia RAPT (2018 onwards)|Select the predominant mode of delivery "
                                      "and optionally up to two supplementary modes of delivery.|Predominant*:||"
                                      "Supplementary 1*:||Supplementary 2*:||Western Australia RAPT (up to "
                                      "2017)|Delivery Strategy*:||VET Student Loan|VET Student Loan Mode of "
                                      "Attendance*:||";
        expectShown(EditDeliveryMethodPage::create(var::Identity::create(0)),
                    {"Add Delivery Method",
                     "Name*:||AVETMISS 8.0 (2018 onwards)|Select the predominant mode of delivery.|Predominant*:||"
                     "Optionally, select additional delivery modes.|Internal:||External:||Workplace-based:||AVETMISS "
                     "7.0 (up to 2017)|Select the predominant mode of delivery.|Delivery Mode*:||" +
                         (inUse ? typedRapt : "") +
                         "Printing|Optionally used for printing, such as on Training Plans.|Key:|"},
                    {"[Save Changes]"});
        EXPECT_EQ("ok\n",
                  testing_support::clientMatchesGolden(
                      window(), win::Rect(), inUse ? "delivery-method-editor-rapt.png" : "delivery-method-editor.png",
                      "source/Lookups/tests/data"));
        leave(dynamic_cast<EditDeliveryMethodPage&>(*shown));
    }
}

// Saved where RAPT and student loans are not in use, a new method stores empty codes for their
// columns and an existing one keeps the codes it holds; the printing text left empty is an empty
// text, not null.
TEST_P(DeliveryMethodPagesServer, TheHiddenSectionsStoreEmptyCodesAndKeepHeldOnes)
{
    const int held = method("Held");
    EditDeliveryMethodPage& adding = showPage(EditDeliveryMethodPage::create(var::Identity::create(0)));
    type(adding.nameEntry, "Classroom");
    choose(adding.predominantEntry, "I");
    choose(adding.avetmiss7Entry, "10");
    control('S');
    ASSERT_NE(&adding, fore()) << ::testing::PrintToString(document());
    // A null shows as "-", which no code is.
    std::string columns = "[internal]";
    for (const char* column : {"predominant", "avetmiss7", "raptPredominant", "raptSupplementary1",
                               "raptSupplementary2", "rapt7", "help", "key"})
        columns += std::string(", coalesce([") + column + "], '-')";
    EXPECT_EQ(
        "1|I|10||||||",
        stored(std::stoi(single("select [_identity] from [DeliveryMethod] where [name] = 'Classroom'")), columns));

    EditDeliveryMethodPage& editing = showPage(EditDeliveryMethodPage::create(var::Identity::create(held)));
    type(editing.nameEntry, "Held Still");
    control('S');
    ASSERT_NE(&editing, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("0|E|20|Z|@|@|90|2|EXT", stored(held, columns));
}

// The editor's entries after each change, a row of the table each: the predominant mode ticks and
// greys its additional mode and lets the others be, keeping their ticks; the RAPT modes never
// offer a code chosen above them, the first supplementary mode gives way to the predominant one
// and takes the second's place, and the second opens only once the first is a mode.
TEST_P(DeliveryMethodPagesServer, TheEntriesFollowEachChange)
{
    reportToWesternAustralia();
    // Held before: no predominant RAPT mode, "Not applicable" then "Not stated" as supplementary.
    const int held = method("Held");
    other("update [DeliveryMethod] set [predominant] = 'N', [raptPredominant] = '', [raptSupplementary1] = 'Z', "
          "[raptSupplementary2] = '@' where [_identity] = " +
          id(held));
    EditDeliveryMethodPage& editor = showPage(EditDeliveryMethodPage::create(var::Identity::create(held)));
    enum Changed { Opened, Predominant, RaptPredominant, FirstSupplementary };
    struct Case {
        const char* what;
        Changed changed;
        const char* code;
        // Internal, external, workplace-based: "t" ticked or "-" not, "+" enabled or "x" greyed.
        const char* ticks;
        // Each RAPT mode's offered codes and "=" its selection, "+" enabled or "x" greyed.
        const char* predominantRapt;
        const char* firstRapt;
        const char* secondRapt;
    } const cases[] = {
        {"as stored", Opened, "", "-+t+-+", "@,Z=+", "@,Z=Zx", "@,Z=@+"},
        {"external", Predominant, "E", "-+tx-+", "@,Z=+", "@,Z=Zx", "@,Z=@+"},
        {"internal", Predominant, "I", "txt+-+", "@,Z=+", "@,Z=Zx", "@,Z=@+"},
        {"workplace-based", Predominant, "W", "t+t+tx", "@,Z=+", "@,Z=Zx", "@,Z=@+"},
        {"not applicable", Predominant, "N", "t+t+t+", "@,Z=+", "@,Z=Zx", "@,Z=@+"},
        {"predominant not stated", RaptPredominant, "@", "t+t+t+", "@,Z=@+", "Z=Z+", "=+"},
        {"predominant as the first", RaptPredominant, "Z", "t+t+t+", "@,Z=Z+", "@=@+", "@=@x"},
        {"first not stated", FirstSupplementary, "@", "t+t+t+", "@,Z=Z+", "@=@+", "@=@x"},
    };
    auto state = [](fabrication::ClassificationEntry& entry) { return offered(entry) + (enabled(entry) ? "+" : "x"); };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        switch (each.changed) {
        case Opened: break;
        case Predominant: choose(editor.predominantEntry, each.code); break;
        case RaptPredominant: choose(editor.raptPredominantEntry, each.code); break;
        case FirstSupplementary: choose(editor.raptSupplementary1Entry, each.code); break;
        }
        std::string ticks;
        for (fabrication::BooleanEntry* tick : {&editor.internalEntry, &editor.externalEntry, &editor.workplaceEntry})
            ticks += std::string(tick->booleanValue() ? "t" : "-") + (enabled(*tick) ? "+" : "x");
        EXPECT_EQ(each.ticks, ticks);
        EXPECT_EQ(each.predominantRapt, state(editor.raptPredominantEntry));
        EXPECT_EQ(each.firstRapt, state(editor.raptSupplementary1Entry));
        EXPECT_EQ(each.secondRapt, state(editor.raptSupplementary2Entry));
    }
    leave(editor);
}

// The list counts each method's enrolments with the first and last enrolment date, greys archived
// methods, archives and restores the one selected (read back), fails on a method gone meanwhile,
// and opens the search of the enrolments that use it.
TEST_P(DeliveryMethodPagesServer, TheListCountsArchivesAndOpensTheEnrolmentSearch)
{
    // With no row to select, the archive link reads as for an archived one and is greyed.
    showPage(ManageDeliveryMethodsPage::create());
    qv::Link* none = findLink("Un-archive Delivery Method");
    ASSERT_NE(nullptr, none) << ::testing::PrintToString(menuLines());
    EXPECT_FALSE(none->isEnabled());
    const int classroom = method("Classroom");
    const int online = method("Online");
    const int old = method("Old Way", true);
    enrolment(classroom, "2025-04-03");
    enrolment(classroom, "2024-02-01");
    enrolment(old, "2019-07-15");
    ManageDeliveryMethodsPage& list = showPage(ManageDeliveryMethodsPage::create());
    EXPECT_EQ("DeliveryMethodGrid", std::string(list.grid().classKey().cString()));
    EXPECT_EQ((Lines{"Classroom|2|01/02/2024|03/04/2025", "Online|0||"}), gridRows());
    list.grid().setArchivedTicked(true);
    list.grid().archivedChanged();
    pump();
    EXPECT_EQ((Lines{"Classroom|2|01/02/2024|03/04/2025", "Old Way|1|15/07/2019|15/07/2019", "Online|0||"}),
              gridRows());
    // The archived method greyed.
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "delivery-method-list.png",
                                                   "source/Lookups/tests/data"));

    viewtest::OpenedPages search({"SearchEnrolmentsDeliveryMethodPage"});
    struct Case {
        int row;
        const char* link;
        const char* archived;
    } const cases[] = {{old, "Un-archive Delivery Method", ""}, {classroom, "Archive Delivery Method", "archived"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        list.grid().select(each.row, 0);
        list.refresh();
        pump();
        click(each.link);
        EXPECT_EQ(each.archived,
                  single("select case when [_archived] is null then '' else 'archived' end from "
                         "[DeliveryMethod] where [_identity] = " +
                         id(each.row)));
        list.grid().select(each.row, 0);
        list.refresh();
        pump();
        click("Enrolments using Delivery Method");
        ASSERT_FALSE(search.opened.empty());
        EXPECT_EQ(each.row, search.opened.back().number);
        fore()->previousStep();
        pump();
        ASSERT_EQ(&list, fore());
    }
    // A method deleted by another user since the list was made: the archive fails and writes nothing.
    list.grid().select(online, 0);
    list.refresh();
    pump();
    other("delete from [DeliveryMethod] where [_identity] = " + id(online));
    EXPECT_THROW(list.grid().toggleArchived(), com::Exception);
    EXPECT_EQ("0", count("DeliveryMethod", "[_identity] = " + id(online)));
}

// Opened by name as the module editor opens it (its held method as the answer, the pattern as the
// caption), the picker is titled by the pattern, holds the method selected even when archived and
// the keyboard on the grid, and its select link follows the pattern; a typed text searches, and a
// chosen method comes back in the holder. The family's other pages open by name too.
TEST_P(DeliveryMethodPagesServer, ThePickerAsTheModuleEditorOpensIt)
{
    const int classroom = method("Classroom");
    const int old = method("Old Way", true);
    method("Online");
    registerLookupsPages();
    com::Retained<var::Identity> holder = var::Identity::create(old);
    PageArguments arguments;
    arguments.object = holder;
    arguments.caption = "Select {}";
    auto* held =
        dynamic_cast<SelectDeliveryMethodPage*>(PageFactories::makePage("SelectDeliveryMethodPage", arguments));
    ASSERT_NE(nullptr, held);
    showPage(held);
    EXPECT_EQ((Lines{"Select Delivery Methods", "Search for", "Delivery Method:|", "Select from", "Name", "Classroom",
                     "Old Way", "Online"}),
              document());
    var::Identity* selected = var::Identity::create(0);
    EXPECT_TRUE(held->grid().selectedIdentity(selected));
    EXPECT_EQ(old, selected->identity());
    qv::Glyph* focus = nullptr;
    EXPECT_TRUE(window()->focus(focus));
    EXPECT_EQ(held->grid().grid(), focus);
    EXPECT_EQ("[Select highlighted Delivery Method]", linkShown("Select highlighted Delivery Method"))
        << ::testing::PrintToString(menuLines());

    com::Retained<var::Identity> typed = var::Identity::create(0);
    arguments.object = typed;
    arguments.text = "room";
    SelectDeliveryMethodPage& search = showPage(
        dynamic_cast<SelectDeliveryMethodPage*>(PageFactories::makePage("SelectDeliveryMethodPage", arguments)));
    EXPECT_EQ((std::vector<int>{classroom}), listed(search.grid().query));
    const int before = completed();
    take(search, false, classroom);
    EXPECT_EQ(classroom, typed->identity());
    EXPECT_EQ(before + 1, completed());

    SelectDeliveryMethodPage& own =
        showPage(SelectDeliveryMethodPage::create(holder, com::String(), com::String(), true));
    EXPECT_EQ("Select a Delivery Method", document().at(0));
    EXPECT_THROW(own.grid().selectRecord(nullptr), e::Assertion);

    // The other pages by their names, the method as the number.
    PageArguments row;
    row.number = classroom;
    EXPECT_NE(nullptr, dynamic_cast<ManageDeliveryMethodsPage*>(PageFactories::makePage("ManageDeliveryMethodsPage")));
    auto* view = dynamic_cast<ViewDeliveryMethodPage*>(PageFactories::makePage("ViewDeliveryMethodPage", row));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(classroom, view->shown()->identity());
    EXPECT_NE(nullptr, dynamic_cast<EditDeliveryMethodPage*>(PageFactories::makePage("EditDeliveryMethodPage", row)));
    EXPECT_NE(nullptr,
              dynamic_cast<DeleteDeliveryMethodPage*>(PageFactories::makePage("DeleteDeliveryMethodPage", row)));
}

// Each right of the "fundingType" entry denied in turn: the matching links greyed on the list, the
// picker and the view, and each action driven directly refused, the row unchanged; without the
// right to edit the archive link is greyed and the archive refused, without the right to view
// enrolments their link is greyed and refused.
TEST_P(DeliveryMethodPagesServer, EveryLinkAndActionFollowsTheFundingTypeRights)
{
    const int classroom = method("Classroom");
    struct Case {
        framework::ModelOfChoiceItem* item;
        Right denied;
        const char* link;
    } const cases[] = {{schema::item::Entry_fundingType, Add, "Add a Delivery Method"},
                       {schema::item::Entry_fundingType, Delete, "Delete Delivery Method"},
                       {schema::item::Entry_fundingType, Edit, "Edit Delivery Method"},
                       {schema::item::Entry_fundingType, View, "View Delivery Method"},
                       {schema::item::Entry_enrolment, View, "Enrolments using Delivery Method"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        deny(each.item, false, each.denied);
        const bool methods = each.item == schema::item::Entry_fundingType;
        com::Retained<var::Identity> holder = var::Identity::create(0);
        ManageDeliveryMethodsPage& list = showPage(ManageDeliveryMethodsPage::create());
        list.grid().select(classroom, 0);
        list.refresh();
        pump();
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        const std::string archive = "Archive Delivery Method";
        EXPECT_EQ(each.denied == Edit ? archive : "[" + archive + "]", linkShown(archive));
        if (each.denied == Edit) {
            expectRefused(archive);
        }
        if (!methods) {
            expectRefused(each.link);
            allowEverything();
            continue;
        }
        SelectDeliveryMethodPage& picker =
            showPage(SelectDeliveryMethodPage::create(holder, com::String(), com::String(), false));
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        expectGridsRefuse({&list.grid(), &picker.grid()}, each.denied, classroom);
        ViewDeliveryMethodPage& view = showPage(ViewDeliveryMethodPage::create(var::Identity::create(classroom)));
        if (each.denied == Edit || each.denied == Delete) {
            EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        }
        if (each.denied == Edit) {
            EXPECT_THROW(view.archivedTicked(nullptr), e::AccessDenied);
            allowEverything();
            EditDeliveryMethodPage& editor = showPage(EditDeliveryMethodPage::create(var::Identity::create(classroom)));
            type(editor.nameEntry, "Changed");
            deny(schema::item::Entry_fundingType, false, Edit);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        if (each.denied == Delete) {
            allowEverything();
            DeleteDeliveryMethodPage& remove =
                showPage(DeleteDeliveryMethodPage::create(var::Identity::create(classroom)));
            deny(schema::item::Entry_fundingType, false, Delete);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
        }
        allowEverything();
        EXPECT_EQ("Classroom|", stored(classroom, "[name], case when [_archived] is null then '' else 'archived' end"));
    }
}

ODBC_ON_BOTH_SERVERS(DeliveryMethodPagesServer);

}  // namespace deliverymethodpagestest
