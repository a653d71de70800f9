// The register import pages headless over the register fixture: the search by code prefix, name
// fragment and package for each kind, the superseded records shown only when asked for, "Cancel",
// the registered names, and the units page as it looks with two units ticked.

#include <gtest/gtest.h>

#include "ImportTestSupport.h"
#include "ViewServerSupport.h"
#include "toolkit/qvLink.h"

using namespace importtest;

namespace registerimportdesk {

using Codes = std::vector<std::string>;

// Drives the register import pages with a desk but no server: a test shows a page, sets its
// criteria, searches and compares the codes or grid rows it lists. The page member links the
// helpers, so showKind, or a test's own assignment followed by show, has to come before searched,
// which works on whatever page holds at that moment.
class RegisterImportDesk : public viewtest::ViewDesk {
protected:
    void SetUp() override
    {
        viewtest::ViewDesk::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is tested again
        // here; otherwise the pages and catalogue would be opened on a desk that was never set up.
        if (HasFatalFailure())
            return;
        registerImportPages();
        catalogue = openRegister(privateHome.folder);
    }
    void TearDown() override
    {
        // The fixture's members are destroyed only after TearDown has returned, so the page is let
        // go here, while its desk still exists.
        page.clear();
        viewtest::ViewDesk::TearDown();
        fabrication::undefineTrainingRegister();
        catalogue.clear();
    }
    RegisterImportPage& showKind(RegisterKind::Kind kind)
    {
        // The null answers suit tests that only search, tick or cancel. A test that chooses or
        // imports a record needs a real identity or set, as CancelCompletesNothing creates.
        if (kind == RegisterKind::Unit)
            page = ImportUnitsPage::create(nullptr);
        else
            page = RegisterImportOnePage::create(kind, nullptr);
        show(page);
        return *page;
    }
    // The codes the page lists after a search with these criteria.
    Codes searched(const char* prefix, const char* fragment, const char* package, bool superseded)
    {
        // Every criterion is set on each call, blanks included, so a second search on the same
        // page keeps nothing from the first.
        page->codeText().setString(com::String(prefix));
        page->nameText().setString(com::String(fragment));
        // A page without a package field drops the package argument silently, so a case that gives
        // a package means something only for a kind that has the field.
        if (page->packageField() != nullptr)
            page->packageField()->text().setString(com::String(package));
        page->supersededTick().setTicked(superseded);
        page->search();
        pump();
        return listedCodes(*page);
    }

    com::Retained<cat::Schema> catalogue;
    com::Retained<RegisterImportPage> page;
};

struct SearchCase {
    RegisterKind::Kind kind;
    const char* prefix;
    const char* fragment;
    const char* package;
    bool superseded;
    // Compared as a whole vector, so the order of the codes counts as well as which ones are
    // found.
    Codes listed;
};

// Each kind narrowed by code prefix and by name fragment, both ignoring case, and by package; the
// superseded records only when asked for.
TEST_F(RegisterImportDesk, TheSearchNarrowsByCodeNameAndPackage)
{
    // Neighbouring rows isolate one criterion. "old" finds no skill set until superseded records
    // are asked for, then SIRSS00002, so the tick alone hid it. "BSB" with the retail package
    // finds nothing although each finds records by itself, so the criteria must all hold together.
    const SearchCase cases[] = {
        {RegisterKind::Qualification, "", "", "", false, {"BSB40207", "SIR30212"}},
        {RegisterKind::Qualification, "", "", "", true, {"BSB40207", "SIR30207", "SIR30212"}},
        {RegisterKind::Qualification, "sir", "", "", false, {"SIR30212"}},
        {RegisterKind::Qualification, "", "CERTIFICATE iv", "", true, {"BSB40207"}},
        {RegisterKind::Qualification, "", "", "retail services training package", true, {"SIR30207", "SIR30212"}},
        {RegisterKind::Qualification, "BSB", "", "Retail Services Training Package", true, {}},
        {RegisterKind::SkillSet, "sirss", "", "", false, {"SIRSS00001"}},
        {RegisterKind::SkillSet, "", "old", "", false, {}},
        {RegisterKind::SkillSet, "", "old", "", true, {"SIRSS00002"}},
        {RegisterKind::AccreditedCourse, "10001", "", "", false, {"10001NAT"}},
        {RegisterKind::AccreditedCourse, "", "in safety", "", false, {"10001NAT"}},
        {RegisterKind::AccreditedCourse, "10002", "", "", false, {}},
        {RegisterKind::Unit, "", "", "", false, {LongUnitCode, "BSBWHS201", "SIRXSLS001"}},
        {RegisterKind::Unit, "sirx", "", "", true, {"SIRXSLS001", "SIRXSLS002"}},
        {RegisterKind::Unit, "", "HEALTH", "", false, {"BSBWHS201"}},
        {RegisterKind::Unit, "", "", "Retail Services Training Package", false, {"SIRXSLS001"}},
        {RegisterKind::AccreditedModule, "nat", "basics", "", false, {"NATSAF001"}},
        {RegisterKind::AccreditedModule, "", "advanced", "", false, {}},
    };
    for (const SearchCase& each : cases) {
        // A new page for each case, cancelled at the end of the round so that pages do not pile up
        // on the desk.
        showKind(each.kind);
        EXPECT_EQ(searched(each.prefix, each.fragment, each.package, each.superseded), each.listed)
            << page->kind().title << " \"" << each.prefix << "\" \"" << each.fragment << "\" \"" << each.package
            << "\" " << each.superseded;
        page->cancel();
        pump();
    }
}

// The grid marks the superseded records once they are shown; with nothing found it says so.
TEST_F(RegisterImportDesk, TheGridShowsWhatWasFound)
{
    showKind(RegisterKind::Qualification);
    // Before any search the grid already has its header and the "None" row.
    EXPECT_EQ(viewtest::gridRows(page->grid()), (Codes{" Code|Name", " None"}));
    searched("SIR", "", "", true);
    EXPECT_EQ(viewtest::gridRows(page->grid()),
              (Codes{" Code|Name|Superseded?", "*SIR30207|Certificate III in Retail|Yes",
                     "*SIR30212|Certificate III in Retail|"}));
    // The same page searched again without superseded records loses SIR30207 and the "Superseded?"
    // column with it, so the column follows the latest search.
    searched("SIR", "", "", false);
    EXPECT_EQ(viewtest::gridRows(page->grid()), (Codes{" Code|Name", "*SIR30212|Certificate III in Retail"}));
}

// "Cancel" leaves the page without completing, the answer untouched.
TEST_F(RegisterImportDesk, CancelCompletesNothing)
{
    com::Retained<var::Identity> answer = var::Identity::create(0);
    page = ImportQualificationPage::create(answer);
    show(page);
    // The search puts a record on the page, so Cancel is tried with something there to choose.
    searched("SIR", "", "", false);
    findLink("Cancel")->click();
    pump();
    // The test still holds the page, so its pointer can be compared after the page has left the
    // front.
    EXPECT_NE(fore(), page.get());
    EXPECT_EQ(home->completions, 0);
    EXPECT_EQ(answer->identity(), 0);

    com::Retained<adt::Set<unsigned int>> units;
    units.adopt(new adt::Set<unsigned int>);
    page = ImportUnitsPage::create(units);
    show(page);
    searched("", "", "", false);
    // The tick has to succeed first, or the empty set below would prove nothing; with it, the set
    // shows that ticking alone does not reach the answer.
    ASSERT_TRUE(static_cast<ImportUnitsPage*>(page.get())->tick(com::String("BSBWHS201"), true));
    findLink("Cancel")->click();
    pump();
    // The count runs on from the first half, so zero here covers both cancelled pages.
    EXPECT_EQ(home->completions, 0);
    EXPECT_EQ(units->count(), 0);
}

// The names the course list and the module list open.
TEST_F(RegisterImportDesk, ThePagesOpenByName)
{
    for (const char* name : {"ImportQualificationPage", "ImportSkillSetPage", "ImportAccreditedCoursePage",
                             "ImportUnitsPage", "ImportAccreditedModulePage"}) {
        ASSERT_TRUE(PageFactories::has(name)) << name;
        com::Retained<var::Identity> answer = var::Identity::create(0);
        com::Retained<adt::Set<unsigned int>> units;
        units.adopt(new adt::Set<unsigned int>);
        PageArguments arguments;
        // The units page answers a set and the others a single identity; the cast gives both
        // branches a common type.
        arguments.object = std::string(name) == "ImportUnitsPage" ? static_cast<com::Object*>(units.get()) : answer;
        qv::Page* made = PageFactories::makePage(name, arguments);
        auto* import = dynamic_cast<RegisterImportPage*>(made);
        // A null page and a page of another class both end here, since dynamic_cast gives null for
        // either.
        ASSERT_NE(import, nullptr) << name;
        // Pointers are compared, not values: the page must hold the caller's own object, or its
        // answer would never reach the caller.
        if (auto* one = dynamic_cast<RegisterImportOnePage*>(import))
            EXPECT_EQ(one->answer(), answer.get()) << name;
        else
            EXPECT_EQ(static_cast<ImportUnitsPage*>(import)->answer(), units.get());
    }
}

// The units page with two units ticked, the Import link live.
TEST_F(RegisterImportDesk, TheUnitsPageLooksAsItsPicture)
{
    showKind(RegisterKind::Unit);
    // Superseded records are included because SIRXSLS002 is listed only with them, and the second
    // tick depends on it.
    searched("", "", "", true);
    auto& units = static_cast<ImportUnitsPage&>(*page);
    ASSERT_TRUE(units.tick(com::String("BSBWHS201"), true));
    ASSERT_TRUE(units.tick(com::String("SIRXSLS002"), true));
    pump();
    std::vector<std::string> ticked;
    for (const com::String& code : units.tickedCodes())
        ticked.emplace_back(code.text());
    EXPECT_EQ(ticked, (Codes{"BSBWHS201", "SIRXSLS002"}));
    qv::Link* import = findLink("Import Modules");
    // On failure the menu's lines are printed, showing which links were there instead.
    ASSERT_NE(import, nullptr) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(import->isEnabled());
    // The picture comes after the checks on ticks and link, so a wrong state is reported in words
    // before the image is compared.
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(page->findWindow(), win::Rect(), "units.png", "source/Import/tests/data"));
}

}  // namespace registerimportdesk
