// The module picker, the module view page and the module delete page on MariaDB and PostgreSQL:
// the picker's search by code prefix or name, by package and by intake or intake group, what
// choosing and cancelling do to the answer; the view's alternatives greyed by what they would
// list; a delete that takes the variations and supersessions, or says why it was refused.

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>

#include "Application/Policy.h"
#include "Modules/EditModulePage.h"
#include "Modules/ListModulesPages.h"
#include "Modules/ModulePages.h"
#include "Modules/SelectModulePage.h"
#include "ModulesTestSupport.h"
#include "TgaFixture.h"
#include "formats/Json.h"
#include "reference/catSchema.h"
#include "toolkit/qvField.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvTick.h"

using namespace modulestest;

namespace modulepagestest {

using Lines = std::vector<std::string>;

// Each test starts from three modules, two of them in a package, and a small training register.
// The register and the policy belong to the process, not to the fixture, so TearDown has to take
// back what SetUp or a test has put there; otherwise the next test would begin with them.
class ModulePagesServer : public ModulesServerTest {
protected:
    void SetUp() override
    {
        ModulesServerTest::SetUp();
        // A fatal assertion in the base's SetUp only returns from that function. Without this
        // check the inserts below would run on a fixture that is half built and hide the first
        // failure behind others.
        if (HasFatalFailure())
            return;
        // The values are SQL literals, so text carries its own single quotes inside the C++
        // string, while identities go through id().
        retail = insert(schema::table::Package, {{"identifier", "'SIR07'"}, {"name", "'Retail'"}});
        sell = module("SIRXSLS001", "Sell to the retail customer");
        advise = module("SIRXSLS002", "Advise on products");
        // This module has "SIR" in its name but not in its code, and it stays outside the package.
        // A search for "SIR" can so find it by name alone, and a search by package must leave it
        // out.
        safety = module("BSBWHS201", "Contribute to SIR safety");
        other("update [Module] set [package] = " + id(retail) + " where [_identity] in (" + id(sell) + ", " +
              id(advise) + ")");
        // The small register of the entries' tests: it knows SIRXSLS001 and SIRXSLS002.
        const std::string path = std::string(privateHome.folder) + "/register.cff";
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before the catalogue is created from its path. Binary mode keeps the bytes as the
        // fixture gives them.
        std::ofstream(path, std::ios::binary) << entriestest::tgaFixtureBytes();
        // A register defined earlier is withdrawn before the test's own is defined. The member
        // catalogue holds a reference to the new one for as long as the test runs.
        fabrication::undefineTrainingRegister();
        catalogue = cat::Schema::create(com::String(path.c_str()));
        fabrication::defineTrainingRegister(catalogue);
    }
    void TearDown() override
    {
        // The register is undefined while the catalogue is still held here, and only then is the
        // reference let go, so the process-wide definition does not point at an object that has
        // been released.
        fabrication::undefineTrainingRegister();
        catalogue.clear();
        // This drops the policy that trainingPlanMethods may have loaded.
        Policy::global().load(nullptr);
        ModulesServerTest::TearDown();
    }
    // The module codes the picker's grid lists, in order.
    Lines listed(SelectModulePage& picker) const
    {
        Lines codes;
        // A row that holds a record begins with '*' and its cells are parted by '|'; the heading
        // begins with a blank and is passed over. From "*SIRXSLS001|Sell" the bar is found at 11,
        // so ten characters from position 1 give "SIRXSLS001".
        for (const std::string& row : gridRows(picker.grid().grid()))
            if (row[0] == '*')
                codes.push_back(row.substr(1, row.find('|') - 1));
        return codes;
    }
    // Does what a user does by typing and leaving the entry: the text goes in, the entry is told
    // that it changed, and the page is advanced from it, which runs the search. The pump lets
    // queued work finish, so that the grid can be read straight after.
    void type(SelectModulePage& picker, const char* text)
    {
        picker.moduleEntry().editText().setString(com::String(text));
        picker.moduleEntry().textChanged();
        picker.advanceFrom(&picker.moduleEntry());
        pump();
    }
    // The set is handed to com::autorelease, so callers keep a plain pointer and do not delete it.
    static adt::Set<unsigned int>* setOf(std::initializer_list<int> identities)
    {
        auto* set = com::autorelease(new adt::Set<unsigned int>);
        for (int each : identities)
            set->insert(static_cast<unsigned int>(each));
        return set;
    }
    // The result is sorted, so a comparison does not hang on the order in which the set is walked.
    // Expected vectors must therefore be written with rising identities: sell, advise, safety, the
    // order in which SetUp inserts them.
    static std::vector<int> members(const adt::Set<unsigned int>& set)
    {
        std::vector<int> out;
        adt::Set<unsigned int>::Iterate walk(&set);
        unsigned int each = 0;
        while (walk.next(each))
            out.push_back(static_cast<int>(each));
        std::sort(out.begin(), out.end());
        return out;
    }
    // The row of alternatives: links in brackets, greyed ones in parentheses, the current one bare.
    std::string alternatives() const
    {
        // The current alternative has no link of its own, which is why a link that is not found is
        // written bare. With the detail in front and nothing to list under the courses, the text
        // begins "Detail|(Courses)".
        std::string out;
        for (const char* text : {"Detail", "Courses", "Module Enrolments", "Course Templates"}) {
            qv::Link* link = findLink(text);
            out += std::string(out.empty() ? "" : "|") +
                (link == nullptr         ? text
                     : link->isEnabled() ? "[" + std::string(text) + "]"
                                         : "(" + std::string(text) + ")");
        }
        return out;
    }
    std::string title() const { return window()->document()->title().cString(); }
    bool shows(const std::string& part) const
    {
        const Lines lines = document();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    // The whole line has to match, unlike in shows, which looks for a part. The brackets therefore
    // count: "[Edit Module]" is a link that can be followed, "Edit Module" one that is greyed.
    bool inMenu(const std::string& line) const
    {
        const Lines lines = menuLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The object loaded holds this one switch and replaces the policy as a whole, so switches set
    // earlier do not last through a call.
    static void trainingPlanMethods(bool enabled)
    {
        com::Retained<json::JsonObject> policy = json::JsonObject::create();
        policy->replaceBoolean(Policy::name(Policy::trainingPlanMethod), enabled);
        Policy::global().load(policy);
    }
    int count(const std::string& table) { return std::stoi(single("select count(*) from [" + table + "]")); }

    int retail = 0, sell = 0, advise = 0, safety = 0;
    com::Retained<cat::Schema> catalogue;
};

// An empty search lists the three modules by code. Searching and narrowing must not count as
// choosing: the answer is still 0 at the end, although two of the searches change the list and one
// leaves a single row in it.
TEST_P(ModulePagesServer, ThePickerSearchesByCodePrefixOrNameAndByPackage)
{
    com::Retained<var::Identity> answer = var::Identity::create(0);
    com::Retained<SelectModulePage> picker =
        SelectModulePage::create(answer, com::String(), com::String("Select {}"), false);
    show(picker);
    EXPECT_EQ(title(), "Select Modules") << ::testing::PrintToString(document());
    EXPECT_EQ(listed(*picker), (Lines{"BSBWHS201", "SIRXSLS001", "SIRXSLS002"}));
    const struct {
        const char* typed;
        Lines codes;
    } cases[] = {
        {"SIR", {"SIRXSLS001", "SIRXSLS002"}},  // code prefix, and "SIR" is also in the safety module's name
        {"XSLS", {}},  // inside a code but at no start, and in no name
        {"retail", {"SIRXSLS001"}},  // part of a name, any case
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.typed);
        type(*picker, each.typed);
        // The picker stays in front even when the text leaves one module, as "retail" does. Typed
        // text searches; it takes a suggestion or a row of the grid to answer.
        EXPECT_EQ(fore(), picker.get());
        // The table names the codes found by their prefix. For "SIR" the safety module is found by
        // its name as well, and it goes to the front because BSBWHS201 sorts before SIRXSLS001.
        Lines expected = each.codes;
        if (std::string(each.typed) == "SIR")
            expected.insert(expected.begin(), "BSBWHS201");
        EXPECT_EQ(listed(*picker), expected);
    }
    // The package chosen restricts the list as the module list's does.
    type(*picker, "");
    // The search text was emptied just before, so the package alone narrows the list: three
    // modules become two, as the safety module has no package.
    picker->packageEntry().suggestionChosen(retail);
    picker->advanceFrom(&picker->packageEntry());
    pump();
    EXPECT_EQ(listed(*picker), (Lines{"SIRXSLS001", "SIRXSLS002"}));
    EXPECT_EQ(answer->identity(), 0);
}

TEST_P(ModulePagesServer, AnExactChoiceAnswersAtOnceAndCancelLeavesTheAnswer)
{
    // The answer starts as a real module rather than 0, so that a cancel which cleared it would be
    // noticed as well as one which changed it.
    com::Retained<var::Identity> answer = var::Identity::create(safety);
    com::Retained<SelectModulePage> picker =
        SelectModulePage::create(answer, com::String(), com::String("Supersede {}"), false);
    show(picker);
    EXPECT_EQ(title(), "Supersede Modules");
    ASSERT_NE(findLink("Cancel"), nullptr);
    findLink("Cancel")->click();
    pump();
    EXPECT_EQ(fore(), home.get());
    EXPECT_EQ(answer->identity(), safety);
    // The home page counts the pickers that completed. Cancelling adds nothing, the single choice
    // below makes it 1, and the two pickers that fill a set bring it to 3 at the end of the test.
    EXPECT_EQ(home->completions, 0);

    picker = SelectModulePage::create(answer, com::String(), com::String(), true);
    show(picker);
    EXPECT_EQ(title(), "Select a Module");
    // A suggestion names one module exactly, so moving on from the entry answers and closes the
    // picker without a row of the grid being selected.
    picker->moduleEntry().suggestionChosen(advise);
    picker->advanceFrom(&picker->moduleEntry());
    pump();
    EXPECT_EQ(fore(), home.get());
    EXPECT_EQ(answer->identity(), advise);
    EXPECT_EQ(home->completions, 1);

    // Several replace what the set held; one into a set empties it first.
    adt::Set<unsigned int>* chosen = setOf({safety});
    // In the pattern "{}" becomes the word for modules and "{Course}" the name of that table, so
    // "Add {} to {Course}" is shown as "Add Modules to Course".
    picker = SelectModulePage::createMany(chosen, com::String("Add {} to {Course}"), false);
    show(picker);
    EXPECT_EQ(title(), "Add Modules to Course");
    picker->grid().selectRecords(setOf({sell, advise}));
    pump();
    EXPECT_EQ(members(*chosen), (std::vector<int>{sell, advise}));
    picker = SelectModulePage::createIntoSet(chosen, com::String("Select {}"), false);
    show(picker);
    picker->grid().selectRecord(var::Identity::create(safety));
    pump();
    EXPECT_EQ(members(*chosen), (std::vector<int>{safety}));
    EXPECT_EQ(home->completions, 3);
}

// An import answers with the first module it brought; a module added from the picker is its
// answer once saved.
TEST_P(ModulePagesServer, AnImportAnswersTheFirstAndAnAddedModuleIsTheAnswer)
{
    adt::Set<unsigned int>* given = nullptr;
    com::Retained<qv::Page> importer;
    // The factory puts a placeholder page under the importer's name and catches the set that the
    // picker hands over. It captures locals by reference, so it must be removed before they go;
    // the placeholder is retained here because the factory returns a plain pointer.
    PageFactories::addPage("ImportUnitsPage", [&](const PageArguments& arguments) {
        // The cast gives null when the argument is anything but a set of identities, and the
        // assertion on the pointer below then stops the test.
        given = dynamic_cast<adt::Set<unsigned int>*>(arguments.object);
        importer = PageFactories::placeholder("ImportUnitsPage");
        return importer.get();
    });
    com::Retained<var::Identity> answer = var::Identity::create(0);
    com::Retained<SelectModulePage> picker = SelectModulePage::create(answer, com::String(), com::String(), false);
    show(picker);
    ASSERT_NE(findLink("Import Units of Competency"), nullptr) << ::testing::PrintToString(menuLines());
    findLink("Import Units of Competency")->click();
    pump();
    PageFactories::remove("ImportUnitsPage");
    ASSERT_NE(given, nullptr);
    ASSERT_EQ(fore(), importer.get());
    // advise goes in before sell although its identity is the higher one. The answer expected
    // below is advise, so "first" means the first brought in and not the lowest identity.
    given->insert(static_cast<unsigned int>(advise));
    given->insert(static_cast<unsigned int>(sell));
    // Finishing the importer has to finish the picker too: after the pump the home page is in
    // front, with no further click in the picker.
    importer->nextStep();
    pump();
    EXPECT_EQ(fore(), home.get());
    EXPECT_EQ(answer->identity(), advise);  // the first the import brought

    picker = SelectModulePage::create(answer, com::String(), com::String(), false);
    show(picker);
    ASSERT_NE(findLink("Add a Module"), nullptr) << ::testing::PrintToString(menuLines());
    findLink("Add a Module")->click();
    pump();
    auto* adding = dynamic_cast<EditModulePage*>(fore());
    ASSERT_NE(adding, nullptr);
    auto* codeField = dynamic_cast<qv::Edit*>(adding->code.entry().field());
    ASSERT_NE(codeField, nullptr);
    codeField->text().setString(com::String("NEW001"));
    adding->code.entry().validate(false);
    adding->name.entry().buffer().setString(com::String("A new module"));
    adding->reportAs.options().selectByValue(static_cast<int>(CHOICE(ModuleReportAs, self)->identity()));
    adding->countAs.options().selectByValue(static_cast<int>(CHOICE(ModuleCountAs, self)->identity()));
    adding->type.entry().setCode(com::String("C"));
    adding->nominalHours.buffer().setString(com::String("20"));
    adding->fieldOfEducation.entry().setCode(com::String("080301"));
    pump();
    ASSERT_NE(findLink("Save Changes"), nullptr);
    findLink("Save Changes")->click();
    pump();
    // The server gives the new row its identity, so it is read back by the code typed above and
    // then compared with the answer.
    const int added = std::stoi(single("select [_identity] from [Module] where [identifier] = 'NEW001'"));
    EXPECT_EQ(fore(), home.get());
    EXPECT_EQ(answer->identity(), added);
}

// Two intakes share one group. The first holds an enrolment with sell, the second one with advise,
// so the intake lists one module and the group both. The safety module is in neither and must not
// appear in any of the lists.
TEST_P(ModulePagesServer, TheIntakeAndGroupRestrictionsListOnlyTheirModules)
{
    const int group = insert(schema::table::IntakeGroup, {{"identifier", "'G1'"}, {"name", "'Group'"}});
    const int intake =
        insert(schema::table::Intake, {{"identifier", "'I1'"}, {"name", "'Intake'"}, {"group", id(group)}});
    const int otherIntake =
        insert(schema::table::Intake,
               {{"identifier", "'I2'"}, {"name", "'Other'"}, {"group", id(group)}, {"course", id(otherCourse)}});
    const int secondEnrolment = insert(schema::table::Enrolment, {{"course", id(course)}, {"student", id(student)}});
    other("update [Enrolment] set [intake] = " + id(intake) + " where [_identity] = " + id(enrolment));
    other("update [Enrolment] set [intake] = " + id(otherIntake) + " where [_identity] = " + id(secondEnrolment));
    moduleEnrolment(core, sell, CHOICE(ModuleEnrolmentStatus, proposed));
    // The helper used for sell writes to the fixture's own enrolment. This row belongs to the
    // second enrolment, so it is inserted directly, with a uuid of its own.
    insert(schema::table::ModuleEnrolment,
           {{"enrolment", id(secondEnrolment)},
            {"module", id(advise)},
            {"status", item(CHOICE(ModuleEnrolmentStatus, proposed))},
            {"uuid", "'other'"}});
    com::Retained<var::Identity> answer = var::Identity::create(0);
    com::Retained<SelectModulePage> picker =
        SelectModulePage::createForIntake(answer, intake, com::String("Select {}"), false);
    show(picker);
    EXPECT_EQ(listed(*picker), (Lines{"SIRXSLS001"}));
    // The search text does not bring back a module of another intake.
    type(*picker, "SIRXSLS002");
    EXPECT_EQ(listed(*picker), Lines{});
    picker = SelectModulePage::createForIntakeGroup(answer, group, com::String("Select {}"), false);
    show(picker);
    EXPECT_EQ(listed(*picker), (Lines{"SIRXSLS001", "SIRXSLS002"}));
}

// The test goes in two steps on one page. At first the module has only an archived course and an
// assessed enrolment, and three alternatives are greyed. Then a current course and a module
// enrolment in training are added, and two of them open up.
TEST_P(ModulePagesServer, TheViewGreysTheAlternativesThatWouldListNothing)
{
    const int archivedCourse = insert(schema::table::Course, {{"identifier", "'OLD'"}, {"name", "'Old'"}});
    other("update [Course] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + id(archivedCourse));
    // The module has to be in a folder of the archived course; without that the course would be
    // missing from the view for want of a connection and not because it is archived.
    const int oldFolder = folder(archivedCourse, "Old", 1);
    insert(schema::table::CourseFolderHasModule,
           {{"course", id(archivedCourse)}, {"courseFolder", id(oldFolder)}, {"module", id(sell)}});
    moduleEnrolment(core, sell, CHOICE(ModuleEnrolmentStatus, assessed));
    insert(schema::table::ModuleSupersede, {{"module", id(sell)}, {"supersedes", id(advise)}, {"equivalent", "1"}});

    com::Retained<ViewModulePage> view = ViewModulePage::create(sell);
    show(view);
    // An archived course and an ended module enrolment count for nothing.
    EXPECT_EQ(alternatives(), "Detail|(Courses)|(Module Enrolments)|(Course Templates)");
    EXPECT_EQ(findLink("training.gov.au")->isEnabled(), true);
    const Lines lines = document();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Variations"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Superseded Modules"), lines.end());
    EXPECT_EQ(gridRows(view->supersedeGrid.grid()),
              (Lines{" Supersedes|Equivalent?", "*SIRXSLS002 Advise on products|Yes"}));
    com::String detail;
    view->detail(detail);
    EXPECT_STREQ(detail.text(), "SIRXSLS001 Sell to the retail customer");

    // A current module enrolment and a course not archived: the course view lists the course; the
    // module enrolment alternative opens the search for the code and the page stays where it was.
    moduleEnrolment(electives, sell, CHOICE(ModuleEnrolmentStatus, training), {{"moduleDate", "'2021-02-01'"}});
    insert(schema::table::CourseFolderHasModule,
           {{"course", id(course)}, {"courseFolder", id(core)}, {"module", id(sell)}});
    OpenedPages pages({"SearchModuleEnrolmentsPage.openForModule"});
    view->selectView(ViewModulePage::Courses);
    pump();
    EXPECT_EQ(gridRows(view->courseGrid.grid()), (Lines{" Code|Name", "*BSB50120|Diploma of Business"}));
    // The detail is now a link because it is no longer the current view. The course templates stay
    // greyed, as the test adds none.
    EXPECT_EQ(alternatives(), "[Detail]|Courses|[Module Enrolments]|(Course Templates)");
    view->selectView(ViewModulePage::ModuleEnrolments);
    pump();
    ASSERT_EQ(pages.opened.size(), 1u);
    // Opening the search for module enrolments goes to another page, so the view must not take
    // that alternative as its own: it is still on the courses chosen before.
    EXPECT_EQ(view->currentView(), ViewModulePage::Courses);
}

// The view's detail: the training plan's methods with the policy alone, the register's link only
// for a code the register knows; Edit, Delete and "Archived?" by the user's rights.
TEST_P(ModulePagesServer, TheViewWritesItsSectionsAndLinksByPolicyRegisterAndRights)
{
    // The code is not in the test's register, and the link to it is then left out altogether
    // rather than greyed. This first view is also shown before any policy is loaded or rights are
    // granted, for comparison with the second.
    com::Retained<ViewModulePage> view = ViewModulePage::create(module("LOCAL01", "Made here"));
    show(view);
    EXPECT_EQ(findLink("training.gov.au"), nullptr);  // no code of the register
    EXPECT_FALSE(shows("Training Plan")) << ::testing::PrintToString(document());
    EXPECT_TRUE(inMenu("[Edit Module]")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(inMenu("[Delete Module]"));
    ASSERT_NE(findTick(), nullptr);
    EXPECT_TRUE(findTick()->isEnabled());

    // The policy and the rights change before the second view is created. With them the training
    // plan's section appears, while Edit and the "Archived?" tick are greyed and Delete remains a
    // link.
    trainingPlanMethods(true);
    viewtest::grantRights(*application, {schema::item::Entry_module});
    other("update [Module] set [type] = 'C', [fieldOfEducation] = '080301', [defaultDeliveryMethod] = " + id(method) +
          " where [_identity] = " + id(sell));
    // Times of its own, so that the drawing does not hang on the clock.
    other("update [Module] set [_created] = '2021-03-01 09:30:00', [_modified] = '2021-03-02 10:45:00' where "
          "[_identity] = " +
          id(sell));
    view = ViewModulePage::create(sell);
    show(view);
    EXPECT_NE(findLink("training.gov.au"), nullptr);
    EXPECT_TRUE(shows("Training Plan")) << ::testing::PrintToString(document());
    // A greyed link is written as its text alone.
    EXPECT_TRUE(inMenu("Edit Module")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(inMenu("[Delete Module]"));
    EXPECT_FALSE(findTick()->isEnabled());
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "view-module.png", "source/Modules/tests/data"),
        "ok\n");
}

TEST_P(ModulePagesServer, ADeleteTakesVariationsAndSupersessionsOrSaysWhyNot)
{
    insert(schema::table::ModuleVariation, {{"module", id(sell)}, {"reportTo", id(reportTo)}, {"nominalHours", "30"}});
    insert(schema::table::ModuleSupersede, {{"module", id(sell)}, {"supersedes", id(advise)}});
    com::Retained<DeleteModulePage> deleting = DeleteModulePage::create(var::Identity::create(sell));
    show(deleting);
    EXPECT_EQ(document(), (Lines{"Delete Module?", "Code:|SIRXSLS001|Name:|Sell to the retail customer"}));
    deleting->confirmDelete();
    pump();
    // SetUp inserts three modules and the fixture adds none, so 2 are left. The module that was
    // superseded stays: only the row joining the two goes.
    EXPECT_EQ(count("Module"), 2);
    EXPECT_EQ(count("ModuleVariation"), 0);
    EXPECT_EQ(count("ModuleSupersede"), 0);

    // Held by a module enrolment: how many.
    moduleEnrolment(core, safety, CHOICE(ModuleEnrolmentStatus, proposed));
    deleting = DeleteModulePage::create(var::Identity::create(safety));
    show(deleting);
    deleting->confirmDelete();
    pump();
    ASSERT_TRUE(deleting->inUse());
    Lines lines = document();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Unable to delete while 1 module enrolment exists."), lines.end())
        << ::testing::PrintToString(lines);

    // Held by another module that supersedes it: no "0 module enrolments", the constraint instead.
    insert(schema::table::ModuleSupersede, {{"module", id(safety)}, {"supersedes", id(advise)}});
    deleting = DeleteModulePage::create(var::Identity::create(advise));
    show(deleting);
    deleting->confirmDelete();
    pump();
    ASSERT_TRUE(deleting->inUse());
    lines = document();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Unable to delete while record is in use"), lines.end())
        << ::testing::PrintToString(lines);
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("0 module enrolments"), std::string::npos) << line;
    // Both refusals must leave the table as it was, with the 2 modules that remained after the
    // first delete.
    EXPECT_EQ(count("Module"), 2);
}

TEST_P(ModulePagesServer, ThePagesOpenByName)
{
    PageArguments arguments;
    // The view and the delete page take the module from the number. The picker takes its answer
    // from the object instead.
    arguments.number = sell;
    EXPECT_NE(dynamic_cast<ViewModulePage*>(PageFactories::makePage("ViewModulePage", arguments)), nullptr);
    EXPECT_NE(dynamic_cast<DeleteModulePage*>(PageFactories::makePage("DeleteModulePage", arguments)), nullptr);
    arguments.object = var::Identity::create(0);
    arguments.text = "Add {} to {Course}";
    EXPECT_NE(dynamic_cast<SelectModulePage*>(PageFactories::makePage("SelectModulePage", arguments)), nullptr);
    // The type of the object decides between one module and several, not what it holds: an empty
    // set still makes a picker of several, while the var::Identity above makes one of a single
    // module.
    arguments.object = setOf({});
    auto* several = dynamic_cast<SelectModulePage*>(PageFactories::makePage("SelectModulePage", arguments));
    ASSERT_NE(several, nullptr);
    EXPECT_TRUE(several->several());
}

// Asked for by name, the picker takes its title from the text or the caption that holds "{}" and
// searches for any other text, as typed.
TEST_P(ModulePagesServer, ThePickerByNameTakesItsPatternAndWhatWasTyped)
{
    // Only "{}" marks a pattern. In the fourth case the caption holds "{Module}" but no "{}", so
    // the text gives the title and nothing is searched for. In the second the caption is the
    // pattern and "SIRX" is left as the search.
    const struct {
        const char* text;
        const char* caption;
        const char* searched;
        const char* title;
    } cases[] = {
        {"SIRX", "", "SIRX", "Select Modules"},
        {"SIRX", "Select {}", "SIRX", "Select Modules"},
        {"Select {}", "", "", "Select Modules"},
        {"Add {Course} from single {}", "Add {Course} from single {Module}", "", "Add Course from single Modules"},
        {"", "", "", "Select a Module"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        com::Retained<var::Identity> answer = var::Identity::create(0);
        PageArguments arguments;
        arguments.object = answer;
        arguments.text = each.text;
        arguments.caption = each.caption;
        com::Retained<SelectModulePage> picker =
            dynamic_cast<SelectModulePage*>(PageFactories::makePage("SelectModulePage", arguments));
        ASSERT_NE(picker.get(), nullptr);
        show(picker);
        EXPECT_EQ(each.title, title());
        EXPECT_EQ(each.searched, std::string(picker->moduleEntry().text().cString()));
        // The text passed in has already narrowed the list when the page is first shown, without
        // anything being typed or advanced.
        if (std::string(each.searched) == "SIRX") {
            EXPECT_EQ(listed(*picker), (Lines{"SIRXSLS001", "SIRXSLS002"}));
        }
    }
}

// Started from a grid, the picker of several modules hands the grid's completion the set with
// every module highlighted in it.
TEST_P(ModulePagesServer, SeveralModulesStartedFromAGridComeBackToIt)
{
    // A grid entry that only notes what comes back to it. The identities are copied into a vector
    // during the call, so the check below sees what the completion was given and not what the set
    // may hold later.
    class Returning : public fabrication::SimpleGridEntry {
    public:
        Returning(ManageModulesPage& page)
            : SimpleGridEntry(page, com::String("{Module}"), page.grid.query, fabrication::GridLinkRights(), 2, 0)
        {}
        void recordsReturned(adt::Set<unsigned int>* identities) override { returned = members(*identities); }
        std::vector<int> returned;
    };
    com::Retained<ManageModulesPage> list = ManageModulesPage::create();
    show(list);
    // The entry is built on the list page and its query, so the page must outlive it. Declaring it
    // after the page sees to that, as locals are destroyed in reverse order.
    Returning grid(*list);
    adt::Set<unsigned int>* chosen = setOf({safety});
    SelectModulePage::startMultiple(grid, chosen, com::String("Add {} to {Course}"), false);
    pump();
    auto* picker = dynamic_cast<SelectModulePage*>(fore());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(title(), "Add Modules to Course");
    picker->grid().selectRecords(setOf({sell, advise}));
    pump();
    EXPECT_EQ(fore(), list.get());
    // The same two modules are expected in the caller's set, where they have replaced the safety
    // module, and in what the grid was told.
    EXPECT_EQ(members(*chosen), (std::vector<int>{sell, advise}));
    EXPECT_EQ(grid.returned, (std::vector<int>{sell, advise}));
}

// Tests written with TEST_P run only once their suite is instantiated. This line does so, with one
// parameter for each of the two servers.
ODBC_ON_BOTH_SERVERS(ModulePagesServer);

}  // namespace modulepagestest
