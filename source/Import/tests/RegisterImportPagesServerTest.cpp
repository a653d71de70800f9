// The register import pages on MariaDB and PostgreSQL over the register fixture: what choosing a
// record answers for each kind (an existing row, the row a new editor saves, nothing when the
// editor is cancelled), the exact comparison of codes, the codes that cannot be ours, and the
// units page through the module list.

#include <gtest/gtest.h>

#include "FailureText.h"
#include "ImportTestSupport.h"
#include "Modules/ListModulesPages.h"
#include "Modules/ModulesPages.h"
#include "ViewServerSupport.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

using namespace importtest;

namespace registerimportserver {

class RegisterImportServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        registerImportPages();
        registerModulesPages();
        catalogue = openRegister(privateHome.folder);
    }
    void TearDown() override
    {
        page.clear();
        fabrication::undefineTrainingRegister();
        catalogue.clear();
        ViewServerTest::TearDown();
    }
    framework::ModelOfTable* tableOf(const RegisterKind& kind) const
    {
        return kind.answersModules ? schema::table::Module : schema::table::Course;
    }
    std::string rowCount(const RegisterKind& kind)
    {
        return single(std::string("select count(*) from [") + tableOf(kind)->name()->text() + "]");
    }
    int row(const RegisterKind& kind, const std::string& code)
    {
        return insert(tableOf(kind), {{"identifier", "'" + code + "'"}, {"name", "'Ours'"}});
    }
    // The page of the kind shown, searched for the code with the superseded records shown.
    RegisterImportPage& showSearched(RegisterKind::Kind kind, const std::string& code)
    {
        answer = var::Identity::create(0);
        units.adopt(new adt::Set<unsigned int>);
        if (kind == RegisterKind::Unit)
            page = ImportUnitsPage::create(units);
        else
            page = RegisterImportOnePage::create(kind, answer);
        show(page);
        page->codeText().setString(com::String(code.c_str()));
        page->supersededTick().setTicked(true);
        page->search();
        pump();
        return *page;
    }
    // Chooses the hit of the code: the one record, or the unit ticked and imported.
    void choose(const std::string& code)
    {
        const int at = rowOf(*page, code);
        ASSERT_GE(at, 0) << code;
        if (auto* one = dynamic_cast<RegisterImportOnePage*>(page.get())) {
            one->choose(at);
        } else {
            auto* unitsPage = dynamic_cast<ImportUnitsPage*>(page.get());
            ASSERT_TRUE(unitsPage->tick(com::String(code.c_str()), true));
            unitsPage->importTicked();
        }
        pump();
    }
    // The identity the page answered: its identity, or the first of its set.
    int answered() const
    {
        unsigned int first = 0;
        if (dynamic_cast<ImportUnitsPage*>(page.get()) != nullptr)
            return units->first(first) ? static_cast<int>(first) : 0;
        return answer->identity();
    }

    com::Retained<cat::Schema> catalogue;
    com::Retained<RegisterImportPage> page;
    com::Retained<var::Identity> answer;
    com::Retained<adt::Set<unsigned int>> units;
};

struct KindCase {
    RegisterKind::Kind kind;
    const char* code;
};
const KindCase kindCases[] = {
    {RegisterKind::Qualification, "SIR30212"},     {RegisterKind::SkillSet, "SIRSS00001"},
    {RegisterKind::AccreditedCourse, "10001NAT"},  {RegisterKind::Unit, "SIRXSLS001"},
    {RegisterKind::AccreditedModule, "NATSAF001"},
};

// A code that is already ours answers its row, as codes compare (in capitals, without trailing
// blanks) on every server: no editor, no row written.
TEST_P(RegisterImportServer, ACodeAlreadyOursAnswersItsRow)
{
    auto lower = [](std::string code) {
        for (char& c : code)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return code;
    };
    for (const KindCase& each : kindCases)
        for (const std::string& stored : {std::string(each.code), lower(each.code)}) {
            SCOPED_TRACE(stored);
            const RegisterKind& kind = RegisterKind::of(each.kind);
            const int ours = row(kind, stored);
            FakeEditors editors;
            showSearched(each.kind, each.code);
            const std::string before = rowCount(kind);
            const int completions = home->completions;
            choose(each.code);
            EXPECT_TRUE(editors.opened.empty()) << kind.title;
            EXPECT_EQ(answered(), ours) << kind.title;
            EXPECT_EQ(home->completions, completions + 1) << kind.title;
            EXPECT_EQ(rowCount(kind), before) << kind.title;
            other(std::string("delete from [") + tableOf(kind)->name()->text() + "]");
        }
}

// A code that is not ours opens the kind's editor by name with the code; the row it saves is the
// answer. A longer code of ours that begins with it is not the same code.
TEST_P(RegisterImportServer, ANewCodeOpensTheEditorAndAnswersTheSavedRow)
{
    for (const KindCase& each : kindCases) {
        const RegisterKind& kind = RegisterKind::of(each.kind);
        const int longer = row(kind, std::string(each.code) + "5");
        FakeEditors editors;
        showSearched(each.kind, each.code);
        const int completions = home->completions;
        choose(each.code);
        ASSERT_EQ(editors.opened.size(), 1u) << kind.title;
        EXPECT_EQ(editors.opened[0].name, kind.editor);
        EXPECT_EQ(editors.opened[0].code, each.code);
        EXPECT_EQ(editors.opened[0].number, kind.editorNumber) << kind.title;
        ASSERT_NE(editors.opened[0].holder, nullptr);
        EXPECT_EQ(home->completions, completions) << kind.title;
        // The editor saves its row and completes.
        const int saved = row(kind, each.code);
        editors.opened[0].holder->setIdentity(saved);
        fore()->nextStep();
        pump();
        EXPECT_NE(saved, longer);
        EXPECT_EQ(answered(), saved) << kind.title;
        EXPECT_EQ(home->completions, completions + 1) << kind.title;
        other(std::string("delete from [") + tableOf(kind)->name()->text() + "]");
    }
}

// A new row is made only with the right to add it: without it, a code that is not ours is
// refused in the one wording before any editor opens, and a code of ours is still answered.
TEST_P(RegisterImportServer, WithoutTheRightToAddANewCodeIsRefusedBeforeItsEditor)
{
    PermissionTables::Rows rows;
    for (framework::ModelOfChoiceItem* entry : {CHOICE(Entry, course), CHOICE(Entry, module)})
        rows.entry.push_back({entry, 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    for (const KindCase& each : kindCases) {
        const RegisterKind& kind = RegisterKind::of(each.kind);
        const char* noun = kind.answersModules ? "Module" : "Course";
        FakeEditors editors;
        showSearched(each.kind, each.code);
        EXPECT_EQ(testing_support::failureText([&] { choose(each.code); }),
                  std::string("Access Denied\n - Access denied to: Add ") + noun +
                      "\nYour Roles do not give the right to add " + noun + "s.")
            << kind.title;
        EXPECT_TRUE(editors.opened.empty()) << kind.title;
        EXPECT_EQ(rowCount(kind), "0") << kind.title;
        const int ours = row(kind, each.code);
        showSearched(each.kind, each.code);
        choose(each.code);
        EXPECT_EQ(answered(), ours) << kind.title;
        other(std::string("delete from [") + tableOf(kind)->name()->text() + "]");
    }
}

// A cancelled editor leaves the answer empty: the one-record pages stay for another choice, the
// units page leaves the unit out and, with none left, completes with an empty set.
TEST_P(RegisterImportServer, ACancelledEditorLeavesNothing)
{
    for (const KindCase& each : kindCases) {
        const RegisterKind& kind = RegisterKind::of(each.kind);
        FakeEditors editors;
        showSearched(each.kind, each.code);
        const int completions = home->completions;
        choose(each.code);
        ASSERT_EQ(editors.opened.size(), 1u) << kind.title;
        fore()->cancelProcess();
        pump();
        EXPECT_EQ(answered(), 0) << kind.title;
        if (each.kind == RegisterKind::Unit) {
            EXPECT_EQ(home->completions, completions + 1);
            EXPECT_EQ(units->count(), 0);
        } else {
            EXPECT_EQ(fore(), page.get()) << kind.title;
            EXPECT_EQ(home->completions, completions) << kind.title;
            page->cancel();
            pump();
        }
        EXPECT_EQ(rowCount(kind), "0") << kind.title;
    }
}

// A register code that cannot be one of our codes is refused on the page, never cut.
TEST_P(RegisterImportServer, ACodeThatDoesNotFitIsRefused)
{
    FakeEditors editors;
    row(RegisterKind::of(RegisterKind::Unit), std::string(LongUnitCode).substr(0, 12));
    showSearched(RegisterKind::Unit, LongUnitCode);
    choose(LongUnitCode);
    EXPECT_TRUE(editors.opened.empty());
    EXPECT_EQ(fore(), page.get());
    EXPECT_EQ(units->count(), 0);
    const std::string refused = std::string("The code ") + LongUnitCode + " does not fit Code";
    bool shown = false;
    for (const std::string& line : menuLines())
        shown = shown || line.find(refused) != std::string::npos;
    EXPECT_TRUE(shown) << ::testing::PrintToString(menuLines());

    const RegisterKind& qualification = RegisterKind::of(RegisterKind::Qualification);
    EXPECT_EQ(existingRowOfCode(qualification, com::String("")), -1);
    EXPECT_EQ(existingRowOfCode(qualification, com::String("ABCDEFGHIJKLMNOPQ")), -1);
    const int sixteen = row(qualification, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(existingRowOfCode(qualification, com::String("ABCDEFGHIJKLMNOP")), sixteen);
}

// Three ticked units from the module list, the middle one already a module: two editors one after
// the other, then the set of the three in the grid's order; the list selects the first.
TEST_P(RegisterImportServer, TheUnitsPageTakesTheTickedUnitsInOrder)
{
    const RegisterKind& unit = RegisterKind::of(RegisterKind::Unit);
    const int existing = row(unit, "SIRXSLS001");
    FakeEditors editors;
    com::Retained<ManageModulesPage> list = ManageModulesPage::create();
    show(list);
    findLink("Import Units of Competency")->click();
    pump();
    com::Retained<ImportUnitsPage> importer = dynamic_cast<ImportUnitsPage*>(fore());
    ASSERT_NE(importer, nullptr);
    importer->supersededTick().setTicked(true);
    importer->search();
    pump();
    EXPECT_EQ(listedCodes(*importer),
              (std::vector<std::string>{LongUnitCode, "BSBWHS201", "SIRXSLS001", "SIRXSLS002"}));
    for (const char* code : {"SIRXSLS002", "BSBWHS201", "SIRXSLS001"})
        ASSERT_TRUE(importer->tick(com::String(code), true));
    // The list's own set, which outlives the page.
    com::Retained<adt::Set<unsigned int>> answered = importer->answer();
    importer->importTicked();
    pump();
    std::vector<int> saved;
    for (const char* code : {"BSBWHS201", "SIRXSLS002"}) {
        ASSERT_EQ(editors.opened.size(), saved.size() + 1);
        EXPECT_EQ(editors.opened.back().code, code);
        saved.push_back(row(unit, code));
        editors.opened.back().holder->setIdentity(saved.back());
        fore()->nextStep();
        pump();
    }
    EXPECT_EQ(editors.opened.size(), 2u);
    ASSERT_EQ(fore(), list.get());
    int selected = 0;
    EXPECT_TRUE(list->grid.selectedIdentityNumber(selected));
    EXPECT_EQ(selected, saved[0]);
    // The set the page answered, as the list received it.
    std::vector<int> taken;
    unsigned int each = 0;
    for (adt::Set<unsigned int>::Iterate walk(answered.get()); walk.next(each);)
        taken.push_back(static_cast<int>(each));
    EXPECT_EQ(taken, (std::vector<int>{saved[0], existing, saved[1]}));
}

ODBC_ON_BOTH_SERVERS(RegisterImportServer);

}  // namespace registerimportserver
