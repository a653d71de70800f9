// The training organisation pages headless over MariaDB and PostgreSQL, read back with SQL of the
// test's own: the view with and without a row, its report-to grid (the report-to pages stand in
// by name) and its brand grid, the rights that make both read-only, the editor's ABN rule and its
// match with the small register of the entries' tests, and the delete. The view is held against
// its reference image (VANTO_UPDATE_GOLDEN=1 makes it anew, to be looked at).

#include <algorithm>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "People/TrainingOrganisationPages.h"
#include "RowPagesTestSupport.h"
#include "TgaFixture.h"
#include "ToolkitTestSupport.h"
#include "entries/DeletePage.h"
#include "formats/Json.h"
#include "recordclasses/raw/RawBrand.h"
#include "recordclasses/raw/RawReportTo.h"
#include "reference/catSchema.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvLink.h"

using namespace peopletest;

namespace trainingorganisationpagestest {

// Two things here belong to the whole process and not to the fixture: the page factories and the
// defined training register. SetUp installs both and TearDown takes them back, along with any
// policy a test loaded. The report-to pages are replaced by fakes that log each opening in
// reportToOpened, so a test can check which page was asked for and with what arguments.
class TrainingOrganisationPagesServer : public RowPagesServer {
protected:
    void SetUp() override
    {
        RowPagesServer::SetUp();
        // A fatal failure in the base only returns from the base's own function, so it has to be
        // asked about here. gtest skips the test body then but still calls TearDown, which
        // therefore also runs when none of the steps below did.
        if (HasFatalFailure())
            return;
        // The name is captured by value: the loop variable is gone when the factory is called,
        // while the literal it points to stays. The captured fixture does not outlive the test,
        // which is why TearDown must remove every one of these pages.
        for (const char* name : ReportToPages)
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                auto* row = dynamic_cast<var::Identity*>(given.object);
                // The log line is page name, number and identity. Viewing row 7 gives
                // "ViewReportToPage 7 7", adding under organisation 3 gives "EditReportToPage 3
                // 0", and a last number of -1 means the object given was no identity at all.
                reportToOpened.push_back(std::string(name) + " " + std::to_string(given.number) + " " +
                                         std::to_string(row != nullptr ? row->identity() : -1));
                return com::autorelease(new FakeViewPage(name, given));
            });
        // The small register of the entries' tests: 0001 known under several names, 0002 under one.
        const std::string path = std::string(privateHome.folder) + "/register.cff";
        // The stream is a temporary, so it is closed and its bytes are written out at the end of
        // this statement, before the schema is created from the same path.
        std::ofstream(path, std::ios::binary) << entriestest::tgaFixtureBytes();
        fabrication::undefineTrainingRegister();
        catalogue = cat::Schema::create(com::String(path.c_str()));
        fabrication::defineTrainingRegister(catalogue);
    }
    void TearDown() override
    {
        for (const char* name : ReportToPages)
            PageFactories::remove(name);
        // The definition goes before the fixture drops its own reference to the schema, so the
        // order holds whether or not the definition keeps a reference too.
        fabrication::undefineTrainingRegister();
        catalogue.clear();
        // A policy loaded by brandsEnabled would otherwise still be in force for the next test in
        // this process.
        Policy::global().load(nullptr);
        RowPagesServer::TearDown();
    }

    // Returns the new row's identity. Both texts are put between SQL quotes as they are, so
    // neither may contain an apostrophe.
    int organisation(const std::string& identifier, const std::string& name)
    {
        return insert(schema::table::TrainingOrganisation,
                      {{"identifier", "'" + identifier + "'"}, {"name", "'" + name + "'"}});
    }
    // Saves through the record class and commits before returning, so the row is in place for the
    // queries of a page shown or refreshed afterwards. The identity is read after the save, when
    // the row has one.
    int reportTo(int organisation, avetmiss::AvetmissState::Value state, const char* identifier)
    {
        com::AutoreleaseScope scope;
        RawReportTo row;
        row.trainingOrganisation.setIdentity(organisation);
        row.state.set(avetmiss::AvetmissState(state));
        row.identifier.set(com::String(identifier));
        odbc::Transaction transaction(application->database()->alterCommand());
        row.save(transaction);
        transaction.commit();
        return row.identity();
    }
    // Saved and committed like a report-to row, but without handing back an identity, as the brand
    // test looks for names only.
    void brand(const char* name)
    {
        com::AutoreleaseScope scope;
        RawBrand row;
        row.name.set(com::String(name));
        odbc::Transaction transaction(application->database()->alterCommand());
        row.save(transaction);
        transaction.commit();
    }
    // The policy holds the brand key alone and stays loaded until the next call or TearDown.
    static void brandsEnabled(bool enabled)
    {
        com::Retained<json::JsonObject> policy = json::JsonObject::create();
        policy->replaceBoolean(Policy::name(Policy::brand), enabled);
        Policy::global().load(policy);
    }
    // Identity 0 opens the editor for a new organisation, any other for that row. The reference is
    // good until the next showPage or the end of the test, because the fixture retains only the
    // page shown last.
    EditTrainingOrganisationPage& showEditor(int identity)
    {
        return showPage(EditTrainingOrganisationPage::create(var::Identity::create(identity)));
    }
    // Typing a national RTO number: the identifier entry reports every keystroke.
    void typeIdentifier(EditTrainingOrganisationPage& editor, const char* text)
    {
        // The text is set on the edit field itself and not through the entry's buffer, as type()
        // does it, so the entry hears of the change from its own field.
        auto* edit = dynamic_cast<qv::Edit*>(editor.identifierEntry.entry().field());
        // The assertion leaves only this helper on failure; the calling test goes on.
        ASSERT_NE(nullptr, edit);
        edit->text().setString(com::String(text));
        // As leaving the field checks it.
        editor.identifierEntry.entry().validate(false);
        pump();
    }
    static std::string text(fabrication::StringEntry& entry) { return entry.text().cString(); }

    // One list serves both the adding and the removing of the factories, so a name put in here is
    // also cleaned up.
    static constexpr const char* ReportToPages[] = {"EditReportToPage", "EditReportToPage.forNcver", "ViewReportToPage",
                                                    "DeleteReportToPage"};
    std::vector<std::string> reportToOpened;
    com::Retained<cat::Schema> catalogue;
};

TEST_P(TrainingOrganisationPagesServer, WithoutARowTheViewOffersTheAddAndAfterItShowsTheRowToEdit)
{
    ViewTrainingOrganisationPage& view = showPage(ViewTrainingOrganisationPage::create());
    // Identity 0 stands for no row yet; the same view must carry the real identity once the add is
    // saved.
    EXPECT_EQ(0, dynamic_cast<var::Identity*>(view.pageIdentity())->identity());
    EXPECT_TRUE(listed(view.reportToGrid().query).empty());
    EXPECT_TRUE(has(menuLines(), "[Add RTO]")) << ::testing::PrintToString(menuLines());
    EXPECT_FALSE(mentions(menuLines(), "Edit RTO"));
    EXPECT_TRUE(mentions(document(), "National RTO #:|")) << ::testing::PrintToString(document());
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "training-organisation-view.png",
                                                   "source/People/tests/data"));
    // Nothing a report-to row could belong to yet: both of its add links are greyed, and reached
    // all the same they open nothing and say why.
    for (const char* link : {"Add a Report To", "Add Report To NCVER"}) {
        // A live link is listed in brackets and a greyed one as bare text. As has() compares whole
        // lines, the first check finds the greyed form and the second rules out the live one.
        EXPECT_TRUE(has(menuLines(), link)) << link << ::testing::PrintToString(menuLines());
        EXPECT_FALSE(has(menuLines(), std::string("[") + link + "]")) << link;
    }
    // Calling the grid directly goes round the greyed link, which shows that the add itself
    // refuses too and does not rely on the link being out of reach.
    view.reportToGrid().add();
    pump();
    EXPECT_EQ(&view, fore());
    EXPECT_TRUE(reportToOpened.empty());
    EXPECT_TRUE(mentions(menuLines(), "Add the RTO first: each Report To belongs to it."))
        << ::testing::PrintToString(menuLines());

    click("Add RTO");
    auto* editor = dynamic_cast<EditTrainingOrganisationPage*>(fore());
    ASSERT_NE(nullptr, editor) << ::testing::PrintToString(document());
    EXPECT_TRUE(editor->isAdding());
    // Adding and editing are the one page over the view's identity, which holds the new row's.
    EXPECT_EQ(view.pageIdentity(), editor->pageIdentity());
    // The number is typed before type and name because a match with the register can overwrite and
    // lock the name. This one is meant to go unmatched, so what is typed next stays.
    typeIdentifier(*editor, "45678");
    editor->typeEntry.entry().setCode(com::String("91"));
    type(editor->nameEntry.entry(), "Harbour Skills");
    type(editor->addressEntry.line1, "12 Main Street");
    {
        // Sydney 2000, as a row of the test's own holds it.
        com::AutoreleaseScope scope;
        // This row is never saved; it only carries the values for the copy below.
        TrainingOrganisationAlter sydney;
        sydney.address.suburb.set(com::String("Sydney"));
        sydney.address.postcode.set(com::String("2000"));
        sydney.address.state.set(com::State(com::State::NSW));
        sydney.address.country.set(com::String("1101"));
        editor->addressEntry.suburb.copyFrom(sydney.address.suburb);
    }
    type(editor->contactEntry, "Jo Harbour");
    type(editor->phoneEntry, "0299999999");
    type(editor->emailEntry, "office@harbour.example");
    // The address's AVETMISS check is the address entry's (its lightbox): taken as passed.
    editor->addressEntry.setPassedCheck(true);
    control('S');
    // The same view object must be in front again, not a new one. If a check held the editor back,
    // the test stops here and prints the page instead of failing on the queries below.
    ASSERT_EQ(&view, fore()) << ::testing::PrintToString(document());
    // No condition is needed, since the editor's save is the only thing in this test that writes
    // an organisation.
    const int added = std::stoi(single("select [_identity] from [TrainingOrganisation]"));
    EXPECT_EQ(added, dynamic_cast<var::Identity*>(view.pageIdentity())->identity());
    com::String detail;
    view.detail(detail);
    EXPECT_STREQ("Harbour Skills", detail.cString());
    EXPECT_TRUE(mentions(document(), "45678")) << ::testing::PrintToString(document());
    EXPECT_TRUE(has(menuLines(), "[Edit RTO]")) << ::testing::PrintToString(menuLines());
    // Searching for part of a line rules out the add link in both its live and its greyed form.
    EXPECT_FALSE(mentions(menuLines(), "Add RTO"));
    EXPECT_TRUE(has(menuLines(), "[Add Report To NCVER]")) << ::testing::PrintToString(menuLines());
}

TEST_P(TrainingOrganisationPagesServer, TheNcverAddIsGreyedWhileAnNcverRowExistsAndTheGridOpensTheReportToPages)
{
    const int ours = organisation("45678", "Harbour Skills");
    // A row for another state must leave the NCVER link live; only a row whose state is NCVER
    // greys it.
    reportTo(ours, avetmiss::AvetmissState::Vic, "V123");
    ViewTrainingOrganisationPage& view = showPage(ViewTrainingOrganisationPage::create());
    EXPECT_EQ(1u, listed(view.reportToGrid().query).size());
    const std::string ncver = "Add Report To NCVER";
    EXPECT_TRUE(has(menuLines(), "[" + ncver + "]")) << ::testing::PrintToString(menuLines());
    click(ncver);
    ASSERT_EQ(1u, reportToOpened.size());
    // The number passed is the organisation the new row will belong to, and identity 0 marks the
    // row as new.
    EXPECT_EQ("EditReportToPage.forNcver " + std::to_string(ours) + " 0", reportToOpened.back());
    fore()->previousStep();
    pump();
    ASSERT_EQ(&view, fore());
    view.reportToGrid().add();
    pump();
    EXPECT_EQ("EditReportToPage " + std::to_string(ours) + " 0", reportToOpened.back());
    fore()->previousStep();
    pump();

    const int national = reportTo(ours, avetmiss::AvetmissState::NCVER, "N1");
    // The row was written behind the page's back, so the view learns of it only by being
    // refreshed.
    view.refresh();
    pump();
    // The bare text matches as a whole line only when the link is greyed.
    EXPECT_TRUE(has(menuLines(), ncver)) << ::testing::PrintToString(menuLines());
    view.reportToGrid().viewRecord(var::Identity::create(national));
    pump();
    EXPECT_EQ("ViewReportToPage " + std::to_string(national) + " " + std::to_string(national), reportToOpened.back());
    fore()->previousStep();
    pump();

    other("delete from [ReportTo] where [_identity] = " + std::to_string(national));
    view.refresh();
    pump();
    EXPECT_TRUE(has(menuLines(), "[" + ncver + "]")) << ::testing::PrintToString(menuLines());
}

TEST_P(TrainingOrganisationPagesServer, TheBrandGridShowsWhenBrandsAreEnabledOrThereIsMoreThanOne)
{
    organisation("45678", "Harbour Skills");
    brand("Harbour");
    struct Case {
        bool enabled;
        bool secondBrand;
        bool shown;
    };
    // The order matters because brands stay in the table from one round to the next. The first two
    // rounds have one brand and differ only in the policy; the last turns the policy off again, so
    // only the second brand can make the grid appear.
    for (const Case& each : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(std::to_string(each.enabled) + " " + std::to_string(each.secondBrand));
        brandsEnabled(each.enabled);
        if (each.secondBrand)
            brand("Coastal");
        showPage(ViewTrainingOrganisationPage::create());
        EXPECT_EQ(each.shown, has(document(), "Brands")) << ::testing::PrintToString(document());
        EXPECT_EQ(each.shown, has(document(), "Harbour")) << ::testing::PrintToString(document());
    }
}

TEST_P(TrainingOrganisationPagesServer, WithoutTheEditRightBothGridsAreReadOnly)
{
    const int ours = organisation("45678", "Harbour Skills");
    const int victoria = reportTo(ours, avetmiss::AvetmissState::Vic, "V123");
    brandsEnabled(true);
    PermissionTables::Rows rows;
    // The one denial is on the organisation's entry, none on report-to rows or brands, so the
    // grids must take their rights from the organisation.
    rows.entry.push_back({schema::item::Entry_trainingOrganisation, 1, Permission::Skip, Permission::Skip,
                          Permission::Deny, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    ViewTrainingOrganisationPage& view = showPage(ViewTrainingOrganisationPage::create());
    for (fabrication::SimpleGridEntry* grid :
         std::vector<fabrication::SimpleGridEntry*>{&view.reportToGrid(), &view.brandGrid()}) {
        // A value other than 0 means the right is refused: add, edit and remove are, while view
        // stays 0 and open.
        const fabrication::GridLinkRights& rights = grid->linkRights();
        EXPECT_NE(0, rights.add);
        EXPECT_NE(0, rights.edit);
        EXPECT_NE(0, rights.remove);
        EXPECT_EQ(0, rights.view);
    }
    // The refusal must also hold when the action is reached without its link, so both calls are
    // made directly and have to throw.
    EXPECT_THROW(viewtest::followGridLink(view.reportToGrid(), fabrication::GridLinkRights::Edit, victoria),
                 e::AccessDenied);
    EXPECT_THROW(view.reportToGrid().add(), e::AccessDenied);
    view.reportToGrid().viewRecord(var::Identity::create(victoria));
    pump();
    EXPECT_EQ("ViewReportToPage " + std::to_string(victoria) + " " + std::to_string(victoria), reportToOpened.back());
    // One opening in all, the view just made, proves that the two refused actions opened nothing
    // before they threw.
    EXPECT_TRUE(reportToOpened.size() == 1u) << ::testing::PrintToString(reportToOpened);
}

TEST_P(TrainingOrganisationPagesServer, TheAbnIsRequiredOnlyWhileReportingToVictoria)
{
    const int ours = organisation("45678", "Harbour Skills");
    const int body = reportTo(ours, avetmiss::AvetmissState::NSW, "S1");
    for (bool victorian : {false, true}) {
        SCOPED_TRACE(victorian);
        // The same row is switched between the states, 1 and then 2, so the two rounds differ in
        // nothing but whether the organisation reports to Victoria.
        other(std::string("update [ReportTo] set [state] = ") + (victorian ? "2" : "1") +
              " where [_identity] = " + std::to_string(body));
        // As the view does at every draw.
        application->reloadTrainingOrganisation();
        EditTrainingOrganisationPage& editor = showEditor(ours);
        EXPECT_EQ(victorian, mentions(document(), "ABN*:")) << ::testing::PrintToString(document());
        EXPECT_EQ(!victorian, editor.allowsNull(&editor.abnEntry));
        // The organisation was inserted without an ABN, so the check passes exactly when an empty
        // one is allowed.
        EXPECT_EQ(!victorian, editor.abnEntry.check());
        editor.discard();
        pump();
    }
}

TEST_P(TrainingOrganisationPagesServer, TheTypedNumberIsMatchedWithTheRegister)
{
    // The outcomes follow from the name typed first. A sole registered name replaces whatever was
    // there and is locked. With several names, one that is among them ("Beta College") is kept and
    // locked, while one that is not ("Harbour Skills") is cleared and left open for a choice. An
    // unknown number changes nothing.
    struct Case {
        const char* number;
        const char* nameBefore;
        const char* nameAfter;
        bool matched;
        bool nameEditable;
    };
    // 0002 is known as "Solo Training" alone, 0001 under several names, 7777 not at all.
    const Case cases[] = {
        {"0002", "", "Solo Training", true, false},
        {"0002", "Harbour Skills", "Solo Training", true, false},
        {"0001", "Harbour Skills", "", true, true},
        {"0001", "Beta College", "Beta College", true, false},
        {"7777", "Harbour Skills", "Harbour Skills", false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.number) + " " + each.nameBefore);
        EditTrainingOrganisationPage& editor = showEditor(0);
        // The name has to be there before the number, as it is the typed number that sets off the
        // match against it.
        type(editor.nameEntry.entry(), each.nameBefore);
        typeIdentifier(editor, each.number);
        EXPECT_EQ(each.nameAfter, text(editor.nameEntry.entry()));
        EXPECT_EQ(each.matched, editor.matchSource() != nullptr);
        EXPECT_EQ(each.nameEditable, editor.nameEntry.editable());
        if (!each.matched) {
            EXPECT_TRUE(editor.typeEntry.editable());
            EXPECT_FALSE(mentions(document(), "Matches with")) << ::testing::PrintToString(document());
        }
        editor.discard();
        pump();
    }

    // A stored number the register knows locks it on the next edit; the name is among its names.
    const int ours = organisation("0001", "Acme Institute");
    // Nothing is typed this time: the match must come from the stored number when the editor
    // opens.
    EditTrainingOrganisationPage& editor = showEditor(ours);
    EXPECT_NE(nullptr, editor.matchSource());
    EXPECT_FALSE(editor.identifierEntry.editable());
    EXPECT_FALSE(editor.nameEntry.editable());
}

TEST_P(TrainingOrganisationPagesServer, AReferencedOrganisationStaysAndWithoutOneTheDeleteIsGreyed)
{
    showPage(ViewTrainingOrganisationPage::create());
    // A greyed link is written as plain text.
    EXPECT_EQ(nullptr, findLink("Delete RTO"));
    // Finding no link could also mean that the entry is missing, so its plain text is looked for
    // as well.
    const std::vector<std::string> lines = menuLines();
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "Delete RTO")) << ::testing::PrintToString(lines);

    const int ours = organisation("45678", "Harbour Skills");
    reportTo(ours, avetmiss::AvetmissState::Vic, "V123");
    // A new view is made because the first was created while the table was still empty.
    showPage(ViewTrainingOrganisationPage::create());
    click("Delete RTO");
    ASSERT_NE(nullptr, dynamic_cast<DeleteTrainingOrganisationPage*>(fore())) << ::testing::PrintToString(document());
    EXPECT_TRUE(mentions(document(), "Harbour Skills")) << ::testing::PrintToString(document());
    // The report-to row still refers to the organisation, so the confirmed delete must be refused
    // with a message and the count below must stay at 1.
    click("Confirm Delete");
    EXPECT_TRUE(mentions(document(), "Record in use by ")) << ::testing::PrintToString(document());
    EXPECT_EQ("1", count("TrainingOrganisation"));
}

// Supplies the parameter values for the tests above; without it none of them would run against a
// server.
ODBC_ON_BOTH_SERVERS(TrainingOrganisationPagesServer);

}  // namespace trainingorganisationpagestest
