// The module edit page on MariaDB and PostgreSQL: the typed code matched with the register, a
// module created from a register record (its fixed fields, its package inserted at once, the
// register's supersession chain with and without loops, the agreed hours), the variations per
// reporting system and the superseded grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "Application/Application.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Modules/EditModulePage.h"
#include "Modules/SelectModulePage.h"
#include "ModulesTestSupport.h"
#include "RecordingOpener.h"
#include "TgaFixture.h"
#include "formats/Json.h"
#include "reference/catSchema.h"
#include "toolkit/qvField.h"
#include "toolkit/qvLink.h"

using namespace modulestest;

namespace editmoduletest {

using Lines = std::vector<std::string>;

class EditModuleServer : public ModulesServerTest {
protected:
    void SetUp() override
    {
        ModulesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        sell = module("SIRXSLS001", "Sell to the retail customer");
        ncver = insert(schema::table::ReportTo, {{"state", "9"}, {"identifier", "'NCVER'"}});
        // The organisation reports to Victoria and to NCVER; NCVER is not shown without the policy.
        Application::singleton()->reportToBodies().clear();
        Application::singleton()->reportToBodies().add(reportTo, avetmiss::AvetmissState::Vic);
        Application::singleton()->reportToBodies().add(ncver, avetmiss::AvetmissState::NCVER);
        // The entries' small register and a chain of units of its own: A supersedes B
        // (equivalent), B supersedes C (not), C supersedes X (equivalent, no module), X supersedes
        // D (equivalent), and D loops back to B and to A.
        using entriestest::TgaFixtureUnit;
        const std::string path = std::string(privateHome.folder) + "/register.cff";
        std::ofstream(path, std::ios::binary) << entriestest::tgaFixtureWithUnitsBytes({
            TgaFixtureUnit{"CHAINA01", "Chain A", {{"CHAINB01", true}}},
            TgaFixtureUnit{"CHAINB01", "Chain B", {{"CHAINC01", false}}},
            TgaFixtureUnit{"CHAINC01", "Chain C", {{"CHAINX01", true}}},
            TgaFixtureUnit{"CHAINX01", "Chain X", {{"CHAIND01", true}}},
            TgaFixtureUnit{"CHAIND01", "Chain D", {{"CHAINB01", true}, {"CHAINA01", true}}},
            TgaFixtureUnit{"SELFLOOP1", "Loops on itself", {{"SELFLOOP1", true}, {"SIRXSLS001", true}}},
            TgaFixtureUnit{"CH&AIN 1", "Odd code", {}},
        });
        fabrication::undefineTrainingRegister();
        catalogue = cat::Schema::create(com::String(path.c_str()));
        fabrication::defineTrainingRegister(catalogue);
    }
    void TearDown() override
    {
        edit.clear();
        fabrication::undefineTrainingRegister();
        catalogue.clear();
        Application::singleton()->reportToBodies().clear();
        Policy::global().load(nullptr);
        ModulesServerTest::TearDown();
    }

    // The page shown before is left first, so that only one edit page is open at a time.
    EditModulePage& open(EditModulePage* made)
    {
        // What a stored module needs to be saved again.
        other("update [Module] set [reportAs] = " + item(CHOICE(ModuleReportAs, self)) +
              ", [countAs] = " + item(CHOICE(ModuleCountAs, self)) + ", [type] = 'C', [fieldOfEducation] = '080301'");
        if (edit && fore() == edit.get()) {
            edit->discard();
            pump();
        }
        edit = made;
        show(made);
        return *edit;
    }
    EditModulePage& fromUnit(const char* code)
    {
        com::Retained<fabrication::TgaUnit> unit = fabrication::TgaUnit::create();
        EXPECT_TRUE(unit->find(com::String(code))) << code;
        return open(EditModulePage::createFromRegister(var::Identity::create(0), unit));
    }
    // Typed into the code field, character by character.
    void typeCode(const char* text)
    {
        ASSERT_TRUE(edit->code.entry().focus());
        pump();
        for (const char* c = text; *c != 0; ++c)
            headless->typeCharacter(static_cast<unsigned char>(*c));
        pump();
    }
    static bool enabled(fabrication::EntryWithFocus& entry)
    {
        return entry.field() != nullptr && entry.field()->isEnabled();
    }
    bool shows(const std::string& part) const
    {
        const Lines lines = document();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    int count(const std::string& table, const std::string& where = "1 = 1")
    {
        return std::stoi(single("select count(*) from [" + table + "] where " + where));
    }
    // The superseded grid's rows: code and equivalence.
    Lines superseded() const { return gridRows(edit->supersedeGrid.grid()); }

    int sell = 0, ncver = 0;
    com::Retained<cat::Schema> catalogue;
    com::Retained<EditModulePage> edit;
};

TEST_P(EditModuleServer, ATypedCodeIsMatchedWithTheRegister)
{
    EditModulePage& shown = open(EditModulePage::create(var::Identity::create(0)));
    EXPECT_EQ(shown.match(), nullptr);
    EXPECT_TRUE(enabled(shown.name.entry()));
    typeCode("NATSAF001");
    ASSERT_NE(shown.match(), nullptr);
    EXPECT_STREQ(shown.match()->name.text(), "Safety Basics");
    // The name typed so far differs: it stays open and offers the register's.
    EXPECT_TRUE(enabled(shown.name.entry()));
    ASSERT_NE(findLink("Safety Basics"), nullptr) << ::testing::PrintToString(document());
    findLink("Safety Basics")->click();
    pump();
    EXPECT_FALSE(enabled(shown.name.entry()));
    EXPECT_NE(findLink("Edit"), nullptr);
    typeCode("X");  // NATSAF001X
    EXPECT_EQ(shown.match(), nullptr);
    EXPECT_TRUE(enabled(shown.name.entry()));
    EXPECT_TRUE(enabled(shown.code.entry()));

    // An existing module whose code the register knows: the code and the equal name are locked.
    EditModulePage& existing = open(EditModulePage::create(var::Identity::create(sell)));
    ASSERT_NE(existing.match(), nullptr);
    EXPECT_FALSE(enabled(existing.code.entry()));
    EXPECT_FALSE(enabled(existing.name.entry()));
    EXPECT_TRUE(shows("Matches with ")) << ::testing::PrintToString(document());
}

TEST_P(EditModuleServer, FromTheRegisterTheFieldsAreFixedAndThePackageStays)
{
    EditModulePage& shown = fromUnit("SIRXSLS001");
    // The package is there at once, before any save.
    EXPECT_EQ(count("Package", "[identifier] = 'SIR07'"), 1);
    EXPECT_TRUE(shown.packageFixed());
    EXPECT_STREQ(shown.record.identifier.string().text(), "SIRXSLS001");
    EXPECT_STREQ(shown.record.name.string().text(), "Sell to the retail customer");
    EXPECT_STREQ(shown.record.type.code().text(), "C");
    EXPECT_STREQ(shown.record.fieldOfEducation.code().text(), "080301");
    EXPECT_EQ(shown.record.reportAs.item(), CHOICE(ModuleReportAs, self));
    EXPECT_EQ(shown.record.countAs.item(), CHOICE(ModuleCountAs, self));
    // Code and name are values, not fields.
    EXPECT_EQ(shown.code.entry().field(), nullptr);
    EXPECT_TRUE(shows("Nationally agreed nominal hours of 30")) << ::testing::PrintToString(document());
    ASSERT_NE(findLink("Discard Changes"), nullptr);
    findLink("Discard Changes")->click();
    pump();
    if (qv::Link* discard = findLink("Discard Changes")) {
        discard->click();
        pump();
    }
    EXPECT_EQ(count("Module", "[identifier] = 'SIRXSLS001'"), 1);  // the one of the fixture only
    EXPECT_EQ(count("Package", "[identifier] = 'SIR07'"), 1);

    // Opened again, the package is found, not added twice; "Apply" sets the agreed hours.
    other("delete from [Module] where [_identity] = " + id(sell));
    EditModulePage& again = fromUnit("SIRXSLS001");
    EXPECT_EQ(count("Package"), 1);
    ASSERT_NE(findLink("Apply"), nullptr);
    findLink("Apply")->click();
    pump();
    ASSERT_TRUE(again.save()) << ::testing::PrintToString(document()) << ::testing::PrintToString(menuLines());
    EXPECT_EQ(single("select [nominalHours] from [Module] where [identifier] = 'SIRXSLS001'"), "30");
    EXPECT_EQ(single("select count(*) from [Module] m join [Package] p on p.[_identity] = m.[package] where "
                     "p.[identifier] = 'SIR07' and m.[type] = 'C'"),
              "1");
}

TEST_P(EditModuleServer, NoAgreedHoursLineWithoutAgreedHours)
{
    com::Retained<fabrication::TgaAccreditedModule> accredited = fabrication::TgaAccreditedModule::create();
    ASSERT_TRUE(accredited->find(com::String("NATSAF001")));
    EditModulePage& shown = open(EditModulePage::createFromRegister(var::Identity::create(0), accredited));
    EXPECT_STREQ(shown.record.type.code().text(), "M");
    EXPECT_FALSE(shows("Nationally agreed")) << ::testing::PrintToString(document());
    EXPECT_EQ(findLink("Apply"), nullptr);
    fromUnit("SIRXSLS002");  // -1 hours: none
    EXPECT_FALSE(shows("Nationally agreed"));
    EXPECT_EQ(findLink("Apply"), nullptr);
}

TEST_P(EditModuleServer, TheRegisterChainGivesTheSupersededModules)
{
    const int a = module("CHAINA01", "Chain A, stored before");
    const int b = module("CHAINB01", "Chain B");
    const int c = module("CHAINC01", "Chain C");
    const int d = module("CHAIND01", "Chain D");
    const Lines chain{" Module|Equivalent?", "*CHAINB01 Chain B|Yes", "*CHAINC01 Chain C|No", "*CHAIND01 Chain D|No"};
    // Equivalent only while every link on the way is; X has no module and is passed through; the
    // loops back to B and to A end the walk, and the module of A's code is never listed.
    fromUnit("CHAINA01");
    EXPECT_EQ(superseded(), chain) << ::testing::PrintToString(document());
    // The register's list is fixed: nothing to add.
    edit->supersedeGrid.addSuperseded();
    pump();
    EXPECT_EQ(fore(), edit.get());

    // Saved, the new module supersedes the three.
    other("delete from [Module] where [_identity] = " + id(a));
    EditModulePage& shown = fromUnit("CHAINA01");
    EXPECT_EQ(superseded(), chain);
    shown.nominalHours.setNumber(10);
    shown.fieldOfEducation.entry().setCode(com::String("080301"));
    ASSERT_TRUE(shown.save()) << ::testing::PrintToString(document()) << ::testing::PrintToString(menuLines());
    EXPECT_EQ(single("select count(*) from [ModuleSupersede] s join [Module] m on m.[_identity] = s.[module] where "
                     "m.[identifier] = 'CHAINA01' and s.[supersedes] in (" +
                     id(b) + ", " + id(c) + ", " + id(d) + ")"),
              "3");

    // A unit that names itself: that link ends at once, the other stays.
    fromUnit("SELFLOOP1");
    EXPECT_EQ(superseded(), (Lines{" Module|Equivalent?", "*SIRXSLS001 Sell to the retail customer|Yes"}));
}

TEST_P(EditModuleServer, VariationsLiveWhileTheyHaveNominalHours)
{
    const int kept =
        insert(schema::table::ModuleVariation, {{"module", id(sell)}, {"reportTo", id(ncver)}, {"nominalHours", "12"}});
    insert(schema::table::ModuleVariation, {{"module", id(sell)}, {"reportTo", id(reportTo)}, {"nominalHours", "40"}});
    EditModulePage& shown = open(EditModulePage::create(var::Identity::create(sell)));
    // One row, for Victoria; NCVER is restricted.
    const std::vector<EditModulePage::Variation*> rows = shown.variationsGrid.rowsInOrder();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->child.reportTo.identity(), reportTo);
    EXPECT_TRUE(enabled(rows[0]->scheduledHours));
    rows[0]->nominalHours.buffer().setString(com::String());
    rows[0]->nominalHours.textChanged();
    pump();
    EXPECT_FALSE(enabled(rows[0]->scheduledHours));
    ASSERT_TRUE(shown.save()) << ::testing::PrintToString(document()) << ::testing::PrintToString(menuLines());
    EXPECT_EQ(count("ModuleVariation", "[reportTo] = " + id(reportTo)), 0);
    EXPECT_EQ(single("select [nominalHours] from [ModuleVariation] where [_identity] = " + id(kept)), "12");

    // A new row with hours is inserted; one left empty is not.
    EditModulePage& again = open(EditModulePage::create(var::Identity::create(sell)));
    EditModulePage::Variation* row = again.variationsGrid.rowsInOrder().at(0);
    row->nominalHours.buffer().setString(com::String("25"));
    row->nominalHours.textChanged();
    pump();
    EXPECT_TRUE(enabled(row->scheduledHours));
    ASSERT_TRUE(again.save()) << ::testing::PrintToString(document()) << ::testing::PrintToString(menuLines());
    EXPECT_EQ(single("select [nominalHours] from [ModuleVariation] where [reportTo] = " + id(reportTo)), "25");
}

TEST_P(EditModuleServer, TheSupersededGridPicksDeletesAndUndeletes)
{
    const int advise = module("SIRXSLS002", "Advise on products");
    EditModulePage& shown = open(EditModulePage::create(var::Identity::create(sell)));
    EXPECT_EQ(superseded(), (Lines{" No supersedes"}));
    shown.supersedeGrid.supersedeReturned(sell);  // itself: nothing
    shown.supersedeGrid.supersedeReturned(0);
    EXPECT_EQ(superseded(), (Lines{" No supersedes"}));
    shown.supersedeGrid.supersedeReturned(advise);
    shown.supersedeGrid.supersedeReturned(advise);  // listed: selected, not added again
    pump();
    EXPECT_EQ(superseded(), (Lines{" Module|Equivalent?", "*SIRXSLS002 Advise on products|"}))
        << ::testing::PrintToString(document());
    ASSERT_NE(shown.supersedeGrid.selectedRow(), nullptr);
    shown.supersedeGrid.deleteSelected();
    pump();
    EXPECT_EQ(superseded(), (Lines{" Module|Equivalent?", "*(SIRXSLS002)( )(Advise on products)|()"}));
    EXPECT_NE(findLink("Un-delete superseded Module"), nullptr);
    shown.supersedeGrid.undeleteSelected();
    pump();
    ASSERT_TRUE(shown.save()) << ::testing::PrintToString(document()) << ::testing::PrintToString(menuLines());
    EXPECT_EQ(count("ModuleSupersede", "[module] = " + id(sell) + " and [supersedes] = " + id(advise)), 1);
}

// An existing module the register knows, its name and field of education as the register has
// them, "Is VET?" not: locked entries with "Edit", a differing one offering the register's value.
TEST_P(EditModuleServer, TheEditPageWithItsMarkersLooksAsBefore)
{
    open(EditModulePage::create(var::Identity::create(sell)));
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "edit-module.png", "source/Modules/tests/data"),
        "ok\n");
}

// The marker's link opens the register's page of the stored code through xdg-open, the code
// percent-encoded in the one argument.
TEST_P(EditModuleServer, TheRegisterLinkOpensTheEscapedAddress)
{
    const int odd = module("CH&AIN 1", "Odd code");
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    open(EditModulePage::create(var::Identity::create(odd)));
    ASSERT_NE(edit->match(), nullptr);
    qv::Link* link = findLink("training.gov.au");
    ASSERT_NE(link, nullptr) << ::testing::PrintToString(document());
    link->click();
    pump();
    EXPECT_EQ(opener.opened(true), "1|https://training.gov.au/Training/Details/CH%26AIN%201\n");
}

// The typed code matched: the locked entries and the register's offers, drawn as before.
TEST_P(EditModuleServer, TheTypedCodeStateLooksAsBefore)
{
    open(EditModulePage::create(var::Identity::create(0)));
    typeCode("NATSAF001");
    ASSERT_NE(edit->match(), nullptr);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "edit-module-typed.png",
                                                   "source/Modules/tests/data"),
              "ok\n");
}

// The training plan's two method entries are there with the policy alone; each opens its own
// picker where the program has one, on the method the module holds, and the "based on" entry opens
// the module picker.
TEST_P(EditModuleServer, TheTrainingPlanRowsFollowThePolicyAndTheEntriesOpenTheirPickers)
{
    other("update [Module] set [defaultDeliveryMethod] = " + id(method) + " where [_identity] = " + id(sell));
    open(EditModulePage::create(var::Identity::create(sell)));
    EXPECT_FALSE(shows("Training Plan")) << ::testing::PrintToString(document());
    com::Retained<json::JsonObject> policy = json::JsonObject::create();
    policy->replaceBoolean(Policy::name(Policy::trainingPlanMethod), true);
    Policy::global().load(policy);
    open(EditModulePage::create(var::Identity::create(sell)));
    EXPECT_TRUE(shows("Training Plan")) << ::testing::PrintToString(document());
    EXPECT_NE(edit->defaultDeliveryMethod.field(), nullptr);
    EXPECT_NE(edit->defaultAssessmentMethod.field(), nullptr);

    OpenedPages pages({"SelectDeliveryMethodPage", "SelectAssessmentMethodPage"});
    edit->pageFor(&edit->defaultDeliveryMethod, 0, 0);
    edit->pageFor(&edit->defaultAssessmentMethod, 0, 0);
    ASSERT_EQ(pages.opened.size(), 2u);
    EXPECT_EQ(pages.opened[0].name, "SelectDeliveryMethodPage");
    EXPECT_EQ(pages.opened[1].name, "SelectAssessmentMethodPage");
    for (const auto& [opened, held] : {std::pair{pages.opened[0], method}, {pages.opened[1], 0}}) {
        auto* answer = dynamic_cast<var::Identity*>(opened.object);
        ASSERT_NE(nullptr, answer) << opened.name;
        EXPECT_EQ(held, answer->identity()) << opened.name;
    }
    edit->basedOn.openPicker();
    pump();
    EXPECT_NE(dynamic_cast<SelectModulePage*>(fore()), nullptr);
    EXPECT_EQ(std::string(window()->document()->title().cString()), "Select Modules");
}

// Making the register's package is adding one: without that right the module comes without it,
// its package entry left open to choose.
TEST_P(EditModuleServer, WithoutTheRightToAddPackagesTheRegisterMakesNone)
{
    PermissionTables::Rows rules;
    rules.entry.push_back(
        {schema::item::Entry_package, 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
    Application::singleton()->permissions().resolve({1}, PermissionTables::schemaItems(), rules);
    other("delete from [Module] where [_identity] = " + id(sell));
    EditModulePage& shown = fromUnit("SIRXSLS001");
    EXPECT_EQ(count("Package"), 0);
    EXPECT_FALSE(shown.packageFixed());
    EXPECT_EQ(shown.record.package.identity(), 0u);
    shown.discard();
    pump();
}

TEST_P(EditModuleServer, TheEditPageOpensByName)
{
    PageArguments arguments;
    arguments.object = var::Identity::create(sell);
    EXPECT_NE(dynamic_cast<EditModulePage*>(PageFactories::makePage("EditModulePage", arguments)), nullptr);
}

ODBC_ON_BOTH_SERVERS(EditModuleServer);

}  // namespace editmoduletest
