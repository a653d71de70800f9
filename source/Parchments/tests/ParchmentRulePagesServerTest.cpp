// The rule pages of the document kinds headless over MariaDB and PostgreSQL, read back with SQL of
// the test's own: the plain list (a certificate's) and the typed one (a letter's) with "Any" for an
// empty condition and the brand column following the policy, the two orders, the editor's form and
// its pickers, a rule saved with every condition empty and the three states of the flags, a brand
// kept while brands are off, the delete page, the rights of each kind's rule entry, and the
// management page's six lines opening their lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Courses/CoursesPages.h"
#include "Courses/ListCoursesPage.h"
#include "Events/Letter.h"
#include "Events/ParchmentKinds.h"
#include "Lookups/LetterTypePages.h"
#include "Lookups/LookupsPages.h"
#include "LookupsTestSupport.h"
#include "Parchments/ParchmentRulePages.h"
#include "Parchments/ParchmentsPages.h"
#include "Report/ReportPages.h"
#include "schema/Localize.h"

using namespace lookupstest;

namespace parchmentrulepagestest {

using Lines = std::vector<std::string>;

class ParchmentRulePagesServer : public LookupsServer {
protected:
    void SetUp() override
    {
        LookupsServer::SetUp();
        if (HasFatalFailure())
            return;
        if (!PageFactories::has("ManageParchmentRulesPage"))
            registerParchmentsPages();
        if (!PageFactories::has("SelectCoursePage"))
            registerCoursesPages();
        if (!PageFactories::has("SelectLetterTypePage"))
            registerLookupsPages();
        policy(R"({"brand": true, "letter": true})");
        reportTo = insert(schema::table::ReportTo, {{"identifier", "'0011'"}, {"state", "1"}});
        brand = named(schema::table::Brand, "North");
        diploma = insert(schema::table::Course, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
        certificate = insert(schema::table::Course, {{"identifier", "'BSB30120'"}, {"name", "'Zoo Keeping'"}});
        plain = report("Plain Certificate");
        fancy = report("Fancy Certificate");
        welcome = named(schema::table::LetterType, "Welcome");
        reminder = named(schema::table::LetterType, "Reminder");
    }
    int report(const std::string& name)
    {
        return insert(schema::table::Report,
                      {{"name", "'" + name + "'"},
                       {"type", std::to_string(schema::item::ReportType_rtf->identity())},
                       {"bulkOnly", "0"}});
    }
    // The grid's rows as the document shows them, after its heading row.
    Lines rows(const std::string& heading)
    {
        const Lines lines = document();
        for (size_t at = 0; at < lines.size(); ++at)
            if (lines[at] == heading)
                return Lines(lines.begin() + at + 1, lines.end());
        ADD_FAILURE() << heading << "\n" << ::testing::PrintToString(lines);
        return Lines();
    }
    // The rules in the order of the sort.
    static std::vector<int> sorted(fabrication::Query& query, fabrication::Sort& sort)
    {
        com::AutoreleaseScope scope;
        std::vector<int> found;
        query.selectSorted(&sort);
        while (query.fetch())
            found.push_back(query.identity());
        query.close();
        return found;
    }
    // The texts of the flag's menu, in order.
    static Lines offered(fabrication::BooleanEntry& flag)
    {
        Lines texts;
        qv::OptionItem* item = nullptr;
        for (int at = 0; flag.options().itemAt(at, item); ++at)
            texts.emplace_back(item->text().cString());
        return texts;
    }
    std::string stored(const char* table, const char* column, int row)
    {
        return single(std::string("select [") + column + "] from [" + table + "] where [_identity] = " + id(row));
    }

    int reportTo = 0, brand = 0, diploma = 0, certificate = 0, plain = 0, fancy = 0, welcome = 0, reminder = 0;
};

// The rows as a set: an empty course sorts first on MariaDB and last on PostgreSQL.
Lines unordered(Lines lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_P(ParchmentRulePagesServer, TheListsShowAnyForEmptyConditionsAndTheBrandByPolicy)
{
    insert(schema::table::CertificateRule, {{"report", id(plain)}});
    const int full = insert(schema::table::CertificateRule,
                            {{"reportTo", id(reportTo)},
                             {"brand", id(brand)},
                             {"course", id(diploma)},
                             {"isApprenticeship", "1"},
                             {"isDisclosed", "0"},
                             {"report", id(fancy)},
                             {"report2", id(plain)}});
    showPage(ManageParchmentRulesPage::create(Certificate::instance()));
    Lines lines = document();
    ASSERT_EQ(4u, lines.size()) << ::testing::PrintToString(lines);
    EXPECT_EQ("Certificate Rules", lines[0]);
    EXPECT_EQ("Report To|Brand|Course|Apprentice?|Disclosed?|Report|Report 2|Report 3", lines[1]);
    EXPECT_EQ(
        unordered({"Any|Any|Any|Any|Any|Plain Certificate||",
                   "New South Wales|North|BSB50120 Diploma of Business|Yes|No|Fancy Certificate|Plain Certificate|"}),
        unordered({lines[2], lines[3]}));
    const Lines menus = menuLines();
    for (const char* link : {"[Add a Certificate Rule]", "[Edit Certificate Rule]", "[Delete Certificate Rule]"})
        EXPECT_TRUE(has(menus, link)) << link << ::testing::PrintToString(menus);
    EXPECT_FALSE(mentions(menus, "View")) << ::testing::PrintToString(menus);

    // Brands off: the column goes, the brand stays stored.
    policy(R"({"brand": false})");
    showPage(ManageParchmentRulesPage::create(Certificate::instance()));
    lines = document();
    ASSERT_EQ(4u, lines.size()) << ::testing::PrintToString(lines);
    EXPECT_EQ("Report To|Course|Apprentice?|Disclosed?|Report|Report 2|Report 3", lines[1]);
    EXPECT_EQ(unordered({"Any|Any|Any|Any|Plain Certificate||",
                         "New South Wales|BSB50120 Diploma of Business|Yes|No|Fancy Certificate|Plain Certificate|"}),
              unordered({lines[2], lines[3]}));
    EXPECT_EQ(id(brand), stored("CertificateRule", "brand", full));

    // The letter's list: the type first, headed by the rule's type field, and sorted by it first.
    insert(schema::table::LetterRule, {{"letter", id(welcome)}, {"course", id(diploma)}, {"report", id(plain)}});
    insert(schema::table::LetterRule, {{"letter", id(reminder)}, {"report", id(fancy)}});
    showPage(ManageParchmentRulesPageWithType::create(Letter::instance()));
    EXPECT_EQ((Lines{"Letter Rules", "Letter|Report To|Course|Apprentice?|Disclosed?|Report|Report 2|Report 3",
                     "Reminder|Any|Any|Any|Any|Fancy Certificate||",
                     "Welcome|Any|BSB50120 Diploma of Business|Any|Any|Plain Certificate||"}),
              document());
    EXPECT_TRUE(has(menuLines(), "[Add a Letter Rule]")) << ::testing::PrintToString(menuLines());

    // Each form takes its own kind only.
    EXPECT_THROW(ManageParchmentRulesPage::create(Letter::instance()), e::Assertion);
    EXPECT_THROW(ManageParchmentRulesPageWithType::create(Certificate::instance()), e::Assertion);
}

// By the course's identifier then the two flags, or by its name then identifier and flags; the
// letter's both after the type's name.
TEST_P(ParchmentRulePagesServer, TheTwoOrdersAndTheTypeBeforeThem)
{
    const int zooApprentice = insert(schema::table::CertificateRule,
                                     {{"course", id(certificate)}, {"isApprenticeship", "1"}, {"report", id(plain)}});
    const int diplomaRule = insert(schema::table::CertificateRule, {{"course", id(diploma)}, {"report", id(plain)}});
    const int zooTrainee = insert(schema::table::CertificateRule,
                                  {{"course", id(certificate)}, {"isApprenticeship", "0"}, {"report", id(plain)}});
    ManageParchmentRulesPage& plainList = showPage(ManageParchmentRulesPage::create(Certificate::instance()));
    ManageParchmentRulesPage::Grid& grid = plainList.grid();
    EXPECT_EQ("{Course.identifier}", std::string(grid.byCode.title().cString()));
    EXPECT_EQ("identifier", std::string(grid.byCode.key()->text()));
    EXPECT_EQ("{Course.name}", std::string(grid.byName.title().cString()));
    EXPECT_EQ("name", std::string(grid.byName.key()->text()));
    EXPECT_EQ((std::vector<int>{zooTrainee, zooApprentice, diplomaRule}), sorted(grid.query, grid.byCode));
    EXPECT_EQ((std::vector<int>{diplomaRule, zooTrainee, zooApprentice}), sorted(grid.query, grid.byName));

    const int welcomeZoo = insert(schema::table::LetterRule,
                                  {{"letter", id(welcome)}, {"course", id(certificate)}, {"report", id(plain)}});
    const int welcomeDiploma =
        insert(schema::table::LetterRule, {{"letter", id(welcome)}, {"course", id(diploma)}, {"report", id(plain)}});
    const int reminderZoo = insert(schema::table::LetterRule,
                                   {{"letter", id(reminder)}, {"course", id(certificate)}, {"report", id(plain)}});
    ManageParchmentRulesPageWithType& typed = showPage(ManageParchmentRulesPageWithType::create(Letter::instance()));
    ManageParchmentRulesPageWithType::Grid& letters = typed.grid();
    EXPECT_EQ((std::vector<int>{reminderZoo, welcomeZoo, welcomeDiploma}), sorted(letters.query, letters.byCode));
    EXPECT_EQ((std::vector<int>{reminderZoo, welcomeDiploma, welcomeZoo}), sorted(letters.query, letters.byName));
}

// The editor's form for a plain kind and for the letter, with brands on and off.
TEST_P(ParchmentRulePagesServer, TheEditorsFormsFollowTheKindAndThePolicy)
{
    EditParchmentRulePage& adding = showPage(EditParchmentRulePage::create(Certificate::instance(), nullptr));
    EXPECT_EQ((Lines{"Add Certificate Rule",
                     "Conditions|Report To:||Brand:||Course:||Traineeship/Apprenticeship?:||Funding Disclosed?:||"
                     "Print Certificate with|Report*:||Report 2:||Report 3:|"}),
              document());
    // The flags offer their three states.
    for (fabrication::BooleanEntry* flag : {&adding.isApprenticeshipEntry, &adding.isDisclosedEntry})
        EXPECT_EQ((Lines{"Either", "No", "Yes"}), offered(*flag));
    leave(adding);
    policy(R"({"brand": false})");
    EditParchmentRulePage& noBrand = showPage(EditParchmentRulePage::create(Certificate::instance(), nullptr));
    EXPECT_EQ((Lines{"Add Certificate Rule",
                     "Conditions|Report To:||Course:||Traineeship/Apprenticeship?:||Funding Disclosed?:||"
                     "Print Certificate with|Report*:||Report 2:||Report 3:|"}),
              document());
    leave(noBrand);
    EditParchmentRulePage& letter = showPage(EditParchmentRulePage::create(Letter::instance(), nullptr));
    EXPECT_NE(nullptr, dynamic_cast<EditParchmentRulePageWithType*>(&letter));
    EXPECT_EQ((Lines{"Add Letter Rule",
                     "Conditions|Letter*:||Report To:||Course:||Traineeship/Apprenticeship?:||Funding Disclosed?:||"
                     "Print Letter with|Report*:||Report 2:||Report 3:|"}),
              document());
    leave(letter);
}

// The course entry opens the course picker, each report entry the report picker, the letter's type
// entry the letter type picker, all answering into their entries.
TEST_P(ParchmentRulePagesServer, TheEditorsEntriesOpenTheirPickers)
{
    auto& editor = static_cast<EditParchmentRulePageWithType&>(
        showPage(EditParchmentRulePage::create(Letter::instance(), nullptr)));
    // The picker the entry opens, then closed again.
    const auto pickerOf = [&](fabrication::ReferEntry& entry) -> qv::Page* {
        entry.openPicker();
        pump();
        qv::Page* picker = fore();
        if (picker != &editor) {
            picker->previousStep();
            pump();
        }
        return picker;
    };
    EXPECT_NE(nullptr, dynamic_cast<SelectCoursePage*>(pickerOf(editor.courseEntry)));
    for (ReportEntry* report : {&editor.reportEntry, &editor.report2Entry, &editor.report3Entry})
        EXPECT_NE(nullptr, dynamic_cast<reports::SelectReportPage*>(pickerOf(*report)));
    EXPECT_NE(nullptr, dynamic_cast<SelectLetterTypePage*>(pickerOf(editor.typeEntry)));
    // The brand and the reporting body are chosen in their entries: no page.
    EXPECT_EQ(nullptr, editor.pageFor(&editor.brandEntry, 0, 0));
    leave(editor);
}

// A rule with every condition empty is saved as such; each flag's three states are stored as null,
// false and true; a brand stored while brands are off stays through an edit.
TEST_P(ParchmentRulePagesServer, RulesAreSavedWithEmptyConditionsThreeStateFlagsAndKeptBrands)
{
    EditParchmentRulePage& adding = showPage(EditParchmentRulePage::create(Certificate::instance(), nullptr));
    adding.reportEntry.setIdentity(plain);
    pump();
    ASSERT_TRUE(adding.save()) << ::testing::PrintToString(document());
    pump();
    const int empty = adding.identity()->identity();
    ASSERT_NE(0, empty);
    EXPECT_EQ("1",
              count("CertificateRule",
                    "[_identity] = " + id(empty) +
                        " and [reportTo] is null and [brand] is null and [course] is null"
                        " and [isApprenticeship] is null and [isDisclosed] is null"
                        " and [report2] is null and [report3] is null and [report] = " +
                        id(plain)));

    struct Case {
        const char* chosen;
        const char* stored;
    } const states[] = {{"No", "0"}, {"Yes", "1"}, {"Either", ""}};
    for (const Case& each : states) {
        SCOPED_TRACE(each.chosen);
        EditParchmentRulePage& editor =
            showPage(EditParchmentRulePage::create(Certificate::instance(), var::Identity::create(empty)));
        for (fabrication::BooleanEntry* flag : {&editor.isApprenticeshipEntry, &editor.isDisclosedEntry}) {
            ASSERT_TRUE(flag->options().selectByText(com::String(each.chosen)));
            pump();
        }
        ASSERT_TRUE(editor.save()) << ::testing::PrintToString(document());
        pump();
        EXPECT_EQ(each.stored, stored("CertificateRule", "isApprenticeship", empty));
        EXPECT_EQ(each.stored, stored("CertificateRule", "isDisclosed", empty));
    }

    // A brand stored, then brands turned off: the editor shows no brand and keeps it.
    const int branded =
        insert(schema::table::CertificateRule, {{"brand", id(brand)}, {"course", id(diploma)}, {"report", id(plain)}});
    policy(R"({"brand": false})");
    EditParchmentRulePage& editor =
        showPage(EditParchmentRulePage::create(Certificate::instance(), var::Identity::create(branded)));
    EXPECT_FALSE(mentions(document(), "Brand")) << ::testing::PrintToString(document());
    editor.report2Entry.setIdentity(fancy);
    pump();
    ASSERT_TRUE(editor.save()) << ::testing::PrintToString(document());
    pump();
    EXPECT_EQ(id(brand), stored("CertificateRule", "brand", branded));
    EXPECT_EQ(id(fancy), stored("CertificateRule", "report2", branded));

    // A letter rule names its type.
    EditParchmentRulePage& letter = showPage(EditParchmentRulePage::create(Letter::instance(), nullptr));
    auto& typed = static_cast<EditParchmentRulePageWithType&>(letter);
    typed.typeEntry.setIdentity(reminder);
    typed.reportEntry.setIdentity(plain);
    pump();
    ASSERT_TRUE(letter.save()) << ::testing::PrintToString(document());
    pump();
    EXPECT_EQ(id(reminder), stored("LetterRule", "letter", letter.identity()->identity()));
}

// The delete page lists the rule as its editor does, the brand only while brands are on, and the
// confirmation deletes it.
TEST_P(ParchmentRulePagesServer, TheDeletePageListsTheRuleAndDeletesIt)
{
    const int certificateRule = insert(schema::table::CertificateRule,
                                       {{"reportTo", id(reportTo)},
                                        {"brand", id(brand)},
                                        {"course", id(diploma)},
                                        {"isApprenticeship", "1"},
                                        {"report", id(fancy)}});
    const int letterRule = insert(schema::table::LetterRule, {{"letter", id(welcome)}, {"report", id(plain)}});
    showPage(DeleteParchmentRulePage::create(Certificate::instance(), var::Identity::create(certificateRule)));
    EXPECT_EQ((Lines{"Delete Certificate Rule?",
                     "Conditions|Report To:|New South Wales|Brand:|North|Course:|BSB50120 Diploma of Business|"
                     "Traineeship/Apprenticeship?:|Yes|Funding Disclosed?:|Either|Print Certificate with|"
                     "Report:|Fancy Certificate|Report 2:||Report 3:|"}),
              document());
    policy(R"({"brand": false})");
    showPage(DeleteParchmentRulePage::create(Certificate::instance(), var::Identity::create(certificateRule)));
    EXPECT_EQ((Lines{"Delete Certificate Rule?",
                     "Conditions|Report To:|New South Wales|Course:|BSB50120 Diploma of Business|"
                     "Traineeship/Apprenticeship?:|Yes|Funding Disclosed?:|Either|Print Certificate with|"
                     "Report:|Fancy Certificate|Report 2:||Report 3:|"}),
              document());
    click("Confirm Delete");
    EXPECT_EQ("0", count("CertificateRule"));

    DeleteParchmentRulePage& letter =
        showPage(DeleteParchmentRulePage::create(Letter::instance(), var::Identity::create(letterRule)));
    EXPECT_NE(nullptr, dynamic_cast<DeleteParchmentRulePageWithType*>(&letter));
    EXPECT_EQ((Lines{"Delete Letter Rule?",
                     "Conditions|Letter:|Welcome|Report To:||Course:||Traineeship/Apprenticeship?:|Either|"
                     "Funding Disclosed?:|Either|Print Letter with|Report:|Plain Certificate|Report 2:||Report 3:|"}),
              document());
    click("Confirm Delete");
    EXPECT_EQ("0", count("LetterRule"));
}

// Each right of each kind's rule entry denied: its link greyed, the action driven directly refused,
// and a save or a delete left standing since the rights changed refused with nothing written.
TEST_P(ParchmentRulePagesServer, EveryActionAsksTheKindsRuleRights)
{
    const int certificateRule = insert(schema::table::CertificateRule, {{"report", id(plain)}});
    const int letterRule = insert(schema::table::LetterRule, {{"letter", id(welcome)}, {"report", id(plain)}});
    struct Case {
        const Parchment* kind;
        Right denied;
        const char* link;
    } const cases[] = {
        {&Certificate::instance(), Add, "Add a Certificate Rule"},
        {&Certificate::instance(), Edit, "Edit Certificate Rule"},
        {&Certificate::instance(), Delete, "Delete Certificate Rule"},
        {&Letter::instance(), Add, "Add a Letter Rule"},
        {&Letter::instance(), Edit, "Edit Letter Rule"},
        {&Letter::instance(), Delete, "Delete Letter Rule"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        const bool letter = each.kind->hasTypeTable();
        const int row = letter ? letterRule : certificateRule;
        const char* table = letter ? "LetterRule" : "CertificateRule";
        deny(each.kind->Entry_rule, false, each.denied);
        auto& list = showPage(static_cast<ManageParchmentRulesPage0*>(createManageParchmentRulesPage(*each.kind)));
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        expectGridsRefuse({&list.grid()}, each.denied, row);
        allowEverything();
        const std::string before = count(table);
        if (each.denied == Delete) {
            DeleteParchmentRulePage& remove =
                showPage(DeleteParchmentRulePage::create(*each.kind, var::Identity::create(row)));
            deny(each.kind->Entry_rule, false, each.denied);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
        } else {
            EditParchmentRulePage& editor = showPage(
                EditParchmentRulePage::create(*each.kind, var::Identity::create(each.denied == Edit ? row : 0)));
            if (letter)
                static_cast<EditParchmentRulePageWithType&>(editor).typeEntry.setIdentity(reminder);
            editor.reportEntry.setIdentity(fancy);
            pump();
            deny(each.kind->Entry_rule, false, each.denied);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        allowEverything();
        EXPECT_EQ(before, count(table));
        EXPECT_EQ("0", count(table, "[report] = " + id(fancy)));
    }
}

// The management page's six lines name the plain list with the kind's number: each opens its kind's
// list, the letter's the typed one; the typed name does the same.
TEST_P(ParchmentRulePagesServer, TheSixManagementLinesOpenTheirLists)
{
    struct Case {
        int number;
        const char* title;
        bool typed;
    } const cases[] = {
        {0, "Certificate Rules", false},
        {1, "Statement of Attainment Rules", false},
        {2, "Statement of Attendance Rules", false},
        {3, "Statement of Participation Rules", false},
        {4, "Academic Transcript Rules", false},
        {5, "Letter Rules", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.title);
        for (const char* name : {"ManageParchmentRulesPage", "ManageParchmentRulesPageWithType"}) {
            PageArguments arguments;
            arguments.number = each.number;
            arguments.text = Parchment::forKind(each.number)->tableName();
            com::Retained<qv::Page> made = PageFactories::makePage(name, arguments);
            auto* list = dynamic_cast<ManageParchmentRulesPage0*>(made.get());
            ASSERT_NE(nullptr, list) << name;
            EXPECT_EQ(Parchment::forKind(each.number), &list->kind());
            EXPECT_EQ(each.typed, dynamic_cast<ManageParchmentRulesPageWithType*>(list) != nullptr);
            com::String title;
            list->title(title);
            EXPECT_EQ(each.title, std::string(framework::localize(title).cString()));
        }
    }
}

ODBC_ON_BOTH_SERVERS(ParchmentRulePagesServer);

}  // namespace parchmentrulepagestest
