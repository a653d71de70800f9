// The course editor on real servers: the reporting checks, what each adding mode and a failing save
// write, the superseded-course grid, imports from the register (a chain of supersessions through
// codes that are not courses, and one that leads back to itself), matching a typed code against the
// register, and a course made of a single module; read back with the servers' own clients.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "EditCourseTestSupport.h"
#include "toolkit/qvField.h"
#include "toolkit/qvProcess.h"

namespace {

using Lines = std::vector<std::string>;
using coursestest::textOf;

class EditCoursePageServer : public coursestest::EditCourseServer {
protected:
    bool enabled(fabrication::EntryWithFocus& entry) { return entry.field() != nullptr && entry.field()->isEnabled(); }
};

// Every rule by its inputs: the code's length, how the course is reported and counted, and whether
// it is based on another; only the first failing rule shows.
TEST_P(EditCoursePageServer, TheReportingRulesRefuseOnlyWhatTheyName)
{
    const int source = course("BASE01", "Base course");
    const std::string tooLong = "Code cannot be more than 10 characters if reported or counted!";
    const std::string noBase = "Based On cannot be left blank if reported or counted!";
    const struct {
        const char* code;
        framework::ModelOfChoiceItem* reportAs;
        framework::ModelOfChoiceItem* countAs;
        bool basedOn;
        std::string refused;
    } cases[] = {
        {"ABCDEFGHIJK", CHOICE(CourseReportAs, blank), CHOICE(CourseCountAs, nothing), false, ""},
        {"ABCDEFGHIJK", CHOICE(CourseReportAs, blank), CHOICE(CourseCountAs, self), false, tooLong},
        {"ABCDEFGHIJK", CHOICE(CourseReportAs, self), CHOICE(CourseCountAs, nothing), false, tooLong},
        {"ABCDEFGHIJ", CHOICE(CourseReportAs, self), CHOICE(CourseCountAs, self), false, ""},
        {"ABCDEFGHIJK", CHOICE(CourseReportAs, basedOn), CHOICE(CourseCountAs, nothing), true, ""},
        {"ABCDEFGHIJ", CHOICE(CourseReportAs, basedOnNoCompletion), CHOICE(CourseCountAs, nothing), false, noBase},
        {"ABCDEFGHIJ", CHOICE(CourseReportAs, blank), CHOICE(CourseCountAs, basedOn), false, noBase},
        {"ABCDEFGHIJ", CHOICE(CourseReportAs, basedOn), CHOICE(CourseCountAs, self), true, ""},
        {"ABCDEFGHIJK", CHOICE(CourseReportAs, basedOn), CHOICE(CourseCountAs, self), false, tooLong},
    };
    for (const auto& each : cases) {
        EditCoursePage* page = open(EditCoursePage::create(var::Identity::create(0)));
        typeCode(*page, each.code);
        fillClassification(*page);
        choose(*page, each.reportAs, each.countAs);
        if (each.basedOn)
            page->basedOnEntry().setIdentity(source);
        pump();
        const bool passed = page->check();
        pump();
        const std::string what = std::string(each.code) + " " + textOf(each.reportAs->name()->text()) + " " +
            textOf(each.countAs->name()->text()) + (each.basedOn ? " based" : "");
        EXPECT_EQ(each.refused.empty(), passed) << what;
        EXPECT_EQ(each.refused, attention()) << what;
        page->discard();
        pump();
    }
}

// In import mode the code is the register's and read-only: its length is never refused.
TEST_P(EditCoursePageServer, AnImportNeverRefusesTheCodeLength)
{
    auto* qualification = fabrication::TgaQualification::create();
    ASSERT_TRUE(qualification->find(com::String("SIR30212")));
    qualification->identifier.setText("SIR30212XYZ");
    EditCoursePage* page = open(EditCoursePage::createForQualification(var::Identity::create(0), qualification));
    EXPECT_EQ("SIR30212XYZ", textOf(page->course().identifier.displayText()));
    page->nominalHoursEntry().buffer().setString(com::String("300"));
    page->anzscoEntry().entry().setCode(com::String("GEN19"));
    page->fieldOfEducationEntry().entry().setCode(com::String("1201"));
    page->levelOfEducationEntry().entry().setCode(com::String("991"));
    pump();
    EXPECT_TRUE(page->check()) << attention();
    page->discard();
    pump();
}

// Each adding mode leaves "Core" then "Electives"; an edit adds none.
TEST_P(EditCoursePageServer, EveryAddingModeLeavesTwoFoldersAndAnEditNone)
{
    const int source = course("BASE01", "Base course");
    auto* qualification = fabrication::TgaQualification::create();
    ASSERT_TRUE(qualification->find(com::String("BSB40207")));
    const struct {
        const char* mode;
        std::function<EditCoursePage*(var::Identity*)> make;
        const char* code;
    } modes[] = {
        {"plain", [](var::Identity* identity) { return EditCoursePage::create(identity); }, "PLAIN01"},
        {"based on", [&](var::Identity* identity) { return EditCoursePage::createBasedOn(identity, source); },
         "BASED01"},
        {"import",
         [&](var::Identity* identity) { return EditCoursePage::createForQualification(identity, qualification); },
         nullptr},
    };
    for (const auto& each : modes) {
        var::Identity* identity = var::Identity::create(0);
        EditCoursePage* page = open(each.make(identity));
        if (each.code != nullptr) {
            typeCode(*page, each.code);
            fillClassification(*page);
            if (std::string(each.mode) == "plain")
                choose(*page, CHOICE(CourseReportAs, self), CHOICE(CourseCountAs, self));
        } else {
            // BSB40207 has no codes: the entries take them.
            page->nominalHoursEntry().buffer().setString(com::String("100"));
            page->anzscoEntry().entry().setCode(com::String("GEN19"));
            page->fieldOfEducationEntry().entry().setCode(com::String("1201"));
            page->levelOfEducationEntry().entry().setCode(com::String("991"));
            pump();
        }
        SCOPED_TRACE(each.mode);
        save(*page);
        if (HasFatalFailure())
            return;
        ASSERT_NE(0, identity->identity()) << each.mode;
        EXPECT_EQ((Lines{"Core|1", "Electives|2"}),
                  rows("select [name], [sequence] from [CourseFolder] where [course] = " +
                       std::to_string(identity->identity()) + " order by [sequence]"))
            << each.mode;
    }
    // The based-on course took over the source's reporting and part of its classification.
    EXPECT_EQ((Lines{"BASED01|" + std::to_string(source) + "|14|991"}),
              rows("select [identifier], [basedOn], [recognition], [levelOfEducation] from [Course] where "
                   "[identifier] = 'BASED01'"));
    const std::string folders = count("CourseFolder");
    EditCoursePage* edit = open(EditCoursePage::create(var::Identity::create(source)));
    typeName(*edit, "Base course renamed");
    save(*edit);
    EXPECT_EQ(folders, count("CourseFolder"));
    EXPECT_EQ("0", count("CourseFolder", "[course] = " + std::to_string(source)));
}

// A save that fails (a code another course has; the entry types it in capitals without trailing
// blanks) writes no course, superseded row or folder; the code's entry says why, on every server.
TEST_P(EditCoursePageServer, AFailingSaveWritesNothing)
{
    course("TAKEN01");
    const int superseded = course("OLD01");
    for (const char* typed : {"TAKEN01", "taken01 "}) {
        SCOPED_TRACE(typed);
        EditCoursePage* page = open(EditCoursePage::create(var::Identity::create(0)));
        typeCode(*page, typed);
        fillClassification(*page);
        choose(*page, CHOICE(CourseReportAs, self), CHOICE(CourseCountAs, self));
        page->supersedeGrid().courseChosen(superseded);
        pump();
        EXPECT_FALSE(page->save());
        pump();
        bool said = false;
        for (const std::string& line : menuLines())
            said = said || line == "Code \"TAKEN01\" is already used: another Course holds \"TAKEN01\"";
        EXPECT_TRUE(said) << ::testing::PrintToString(menuLines());
        EXPECT_EQ("2", count("Course"));
        EXPECT_EQ("0", count("CourseSupersede"));
        EXPECT_EQ("0", count("CourseFolder"));
        page->discard();
        pump();
    }
}

// Choosing the course itself does nothing; a listed course, deleted or not, only selects its row;
// delete then discard leaves the row, delete then save removes it.
TEST_P(EditCoursePageServer, TheSupersedeGridTouchesTheDatabaseOnlyOnSave)
{
    const int edited = course("NEW01", "New course");
    const int old1 = course("OLD01", "Old one"), old2 = course("OLD02", "Old two");
    insert(schema::table::CourseSupersede, {{"course", std::to_string(edited)}, {"supersedes", std::to_string(old1)}});
    const std::string before = other("select [course], [supersedes] from [CourseSupersede]");
    EditCoursePage* page = open(EditCoursePage::create(var::Identity::create(edited)));
    EditCoursePage::SupersedeGrid& grid = page->supersedeGrid();
    grid.courseChosen(edited);
    pump();
    EXPECT_EQ(1, page->course().supersedes.count());
    grid.courseChosen(old2);
    pump();
    EXPECT_EQ(2, page->course().supersedes.count());
    selectRow(*page, old1);
    grid.deleteSelected();
    pump();
    selectRow(*page, old2);
    grid.courseChosen(old1);
    pump();
    EXPECT_EQ(2, page->course().supersedes.count());
    ASSERT_NE(nullptr, grid.selectedRow());
    EXPECT_EQ(old1, grid.selectedRow()->child().supersedes.identity());
    EXPECT_FALSE(grid.selectedRow()->present());
    page->discard();
    pump();
    EXPECT_EQ(before, other("select [course], [supersedes] from [CourseSupersede]"));

    page = open(EditCoursePage::create(var::Identity::create(edited)));
    selectRow(*page, old1);
    page->supersedeGrid().deleteSelected();
    pump();
    save(*page);
    EXPECT_EQ("0", count("CourseSupersede"));
}

// The grid as text, its menu by the selection, and the add link opening the course picker.
TEST_P(EditCoursePageServer, TheSupersedeGridListsByCodeAndGreysADeletedRow)
{
    const int edited = course("NEW01", "New course");
    const int b = course("OLDB", "Old B"), a = course("OLDA", "Old A");
    for (int each : {b, a})
        insert(schema::table::CourseSupersede,
               {{"course", std::to_string(edited)}, {"supersedes", std::to_string(each)}});
    EditCoursePage* page = open(EditCoursePage::create(var::Identity::create(edited)));
    std::vector<int> order;
    for (EditCoursePage::Supersede* row : page->supersedeGrid().rowsInOrder())
        order.push_back(row->child().supersedes.identity());
    EXPECT_EQ((std::vector<int>{a, b}), order);
    selectRow(*page, a);
    page->supersedeGrid().deleteSelected();
    pump();
    EXPECT_FALSE(page->supersedeGrid().selectedRow()->present());
    page->supersedeGrid().undeleteSelected();
    pump();
    EXPECT_TRUE(page->supersedeGrid().selectedRow()->present());
    page->supersedeGrid().addSupersede();
    pump();
    EXPECT_NE(page, fore());
    page->discard();
}

// The courses the course's superseded rows name, in their order.
std::vector<int> supersededBy(CourseAlter& made)
{
    std::vector<int> superseded;
    fabrication::RecordChildren<CourseAlter, CourseAlter::Supersede>::Iterate children(made.supersedes);
    while (CourseAlter::Supersede* child = children.next())
        superseded.push_back(child->supersedes.identity());
    return superseded;
}

// An import fills the course from the register: codes, title, flags and recognition read-only, the
// missing package made and kept, the local courses anywhere on the chain superseded.
TEST_P(EditCoursePageServer, AnImportFillsTheCourseAndFollowsTheChain)
{
    const int sir30207 = course("SIR30207", "Old retail");
    const int bsb = course("BSB40207", "Older business");
    auto* qualification = fabrication::TgaQualification::create();
    ASSERT_TRUE(qualification->find(com::String("SIR30212")));
    var::Identity* identity = var::Identity::create(0);
    EditCoursePage* page = open(EditCoursePage::createForQualification(identity, qualification));
    CourseAlter& made = page->course();
    EXPECT_EQ("SIR30212", textOf(made.identifier.displayText()));
    EXPECT_EQ("Certificate III in Retail", textOf(made.name.displayText()));
    EXPECT_EQ("11", textOf(made.recognition.code()));
    EXPECT_TRUE(made.reportAs.is(CHOICE(CourseReportAs, self)));
    EXPECT_TRUE(made.countAs.is(CHOICE(CourseCountAs, self)));
    EXPECT_TRUE(made.isVet.storage().isTrue());
    // Code, name and recognition are written as values, not entries; the VET flag is the register's.
    EXPECT_EQ(nullptr, page->codeEntry().entry().field());
    EXPECT_EQ(nullptr, page->nameEntry().entry().field());
    EXPECT_EQ(nullptr, page->recognitionEntry().entry().field());
    EXPECT_EQ(nullptr, page->isVetEntry().entry().field());
    EXPECT_EQ(nullptr, page->packageEntry().field());
    // SIR30212 has no codes of its own: the entries stay.
    EXPECT_NE(nullptr, page->anzscoEntry().entry().field());
    EXPECT_EQ((Lines{"SIR07|Retail Services Training Package"}), rows("select [identifier], [name] from [Package]"));
    EXPECT_EQ((std::vector<int>{sir30207, bsb}), supersededBy(made));
    // Discarded, the package stays.
    page->discard();
    pump();
    EXPECT_EQ("0", count("Course", "[identifier] = 'SIR30212'"));
    EXPECT_EQ("1", count("Package"));

    // Again, saved: the existing package is taken, the supersessions stored.
    page = open(EditCoursePage::createForQualification(identity, qualification));
    page->nominalHoursEntry().buffer().setString(com::String("300"));
    page->anzscoEntry().entry().setCode(com::String("GEN19"));
    page->fieldOfEducationEntry().entry().setCode(com::String("1201"));
    page->levelOfEducationEntry().entry().setCode(com::String("991"));
    pump();
    save(*page);
    EXPECT_EQ("1", count("Package"));
    EXPECT_EQ("2", count("CourseSupersede", "[course] = " + std::to_string(identity->identity())));
}

// The register's codes are ours in another case: the package stored as "sir07" is the course's, and
// the course stored as "sir30207" is superseded; no second package is made.
TEST_P(EditCoursePageServer, AnImportTakesOurPackageAndCoursesInAnotherCase)
{
    const int sir = package("sir07", "Retail");
    const int sir30207 = course("sir30207", "Old retail");
    auto* qualification = fabrication::TgaQualification::create();
    ASSERT_TRUE(qualification->find(com::String("SIR30212")));
    EditCoursePage* page = open(EditCoursePage::createForQualification(var::Identity::create(0), qualification));
    CourseAlter& made = page->course();
    EXPECT_EQ(sir, made.package.identity());
    EXPECT_EQ((Lines{"sir07|Retail"}), rows("select [identifier], [name] from [Package]"));
    EXPECT_EQ((std::vector<int>{sir30207}), supersededBy(made));
    page->discard();
    pump();
}

// A chain that leads back to itself adds each local course once and ends.
// Making the register's package is adding one: without that right the import makes none, and the
// course comes without it, its package entry left to the user.
TEST_P(EditCoursePageServer, WithoutTheRightToAddPackagesAnImportMakesNone)
{
    PermissionTables::Rows rules;
    rules.entry.push_back(
        {schema::item::Entry_package, 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rules);
    auto* qualification = fabrication::TgaQualification::create();
    ASSERT_TRUE(qualification->find(com::String("SIR30212")));
    EditCoursePage* page = open(EditCoursePage::createForQualification(var::Identity::create(0), qualification));
    EXPECT_EQ("0", count("Package"));
    EXPECT_EQ(0u, page->course().package.identity());
    EXPECT_NE(nullptr, page->packageEntry().field());
}

TEST_P(EditCoursePageServer, ACyclicChainEnds)
{
    const int loop2 = course("LOOP0002", "Looping B");
    const int sir30207 = course("SIR30207", "Old retail");
    auto* qualification = fabrication::TgaQualification::create();
    ASSERT_TRUE(qualification->find(com::String("LOOP0001")));
    EditCoursePage* page = open(EditCoursePage::createForQualification(var::Identity::create(0), qualification));
    EXPECT_EQ((std::vector<int>{loop2, sir30207}), supersededBy(page->course()));
    page->discard();
}

// A skill set and an accredited course: the VET flag is fixed only by the skill set.
TEST_P(EditCoursePageServer, SkillSetsAndAccreditedCoursesImportToo)
{
    const int old = course("SIRSS00002", "Old skills");
    auto* skillSet = fabrication::TgaSkillSet::create();
    ASSERT_TRUE(skillSet->find(com::String("SIRSS00001")));
    EditCoursePage* page = open(EditCoursePage::createForSkillSet(var::Identity::create(0), skillSet));
    EXPECT_EQ("13", textOf(page->course().recognition.code()));
    EXPECT_EQ("991", textOf(page->course().levelOfEducation.code()));
    EXPECT_EQ(nullptr, page->levelOfEducationEntry().entry().field());
    ASSERT_EQ(1, page->course().supersedes.count());
    EXPECT_EQ(old, page->course().supersedes.first()->supersedes.identity());
    page->discard();
    pump();
    auto* accredited = fabrication::TgaAccreditedCourse::create();
    ASSERT_TRUE(accredited->find(com::String("10001NAT")));
    page = open(EditCoursePage::createForAccreditedCourse(var::Identity::create(0), accredited));
    EXPECT_EQ("12", textOf(page->course().recognition.code()));
    EXPECT_EQ("351311", textOf(page->course().anzsco.code()));
    EXPECT_EQ(nullptr, page->anzscoEntry().entry().field());
    EXPECT_NE(nullptr, page->isVetEntry().entry().field());
    EXPECT_EQ(0, page->course().supersedes.count());
    // The skill set's package, made by its import; the accredited course names none.
    EXPECT_EQ("1", count("Package"));
    page->discard();
}

// Editing a course whose code is a register code: the code is locked, a name that differs stays
// editable; typing a new register code fills the form, typing the same one again keeps changes.
TEST_P(EditCoursePageServer, EditingMatchesTheCodeAgainstTheRegister)
{
    const int edited = course("SIR30207", "Retail, our wording");
    EditCoursePage* page = open(EditCoursePage::create(var::Identity::create(edited)));
    ASSERT_NE(nullptr, page->registerMatch());
    EXPECT_FALSE(enabled(page->codeEntry().entry()));
    EXPECT_TRUE(enabled(page->nameEntry().entry()));

    typeCode(*page, "SIR30212");
    ASSERT_NE(nullptr, page->registerMatch());
    EXPECT_EQ("Certificate III in Retail", textOf(page->nameEntry().entry().text()));
    EXPECT_FALSE(enabled(page->nameEntry().entry()));
    EXPECT_TRUE(enabled(page->codeEntry().entry()));

    page->nameEntry().unlockClicked(nullptr);
    typeName(*page, "Retail, typed again");
    typeCode(*page, "SIR30212");
    EXPECT_EQ("Retail, typed again", textOf(page->nameEntry().entry().text()));
    EXPECT_TRUE(enabled(page->nameEntry().entry()));

    typeCode(*page, "NOTINREG");
    EXPECT_EQ(nullptr, page->registerMatch());
    EXPECT_TRUE(enabled(page->nameEntry().entry()));
    page->discard();
}

// A module whose code is a course's, as codes compare (in capitals, without trailing blanks, on
// every server), opens that course and writes nothing; otherwise the course, its folder "Core" and
// the module's row in it, together; the view opens on the templates tab.
TEST_P(EditCoursePageServer, ACourseOfASingleModule)
{
    const int sir = package("SIR07", "Retail");
    struct Case {
        const char* module;
        const char* course;
    };
    for (const Case& each : {Case{"TAKEN01", "TAKEN01"}, Case{"taken02", "TAKEN02"}, Case{"TAKEN03", "taken03 "}}) {
        SCOPED_TRACE(each.module);
        const int taken =
            insert(schema::table::Module, {{"identifier", std::string("'") + each.module + "'"}, {"name", "'Taken'"}});
        const int existing = course(each.course, "Taken course");
        var::Identity* identity = var::Identity::create(0);
        try {
            EXPECT_FALSE(EditCoursePage::makeCourseFromModule(identity, taken));
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
        EXPECT_EQ(existing, identity->identity());
        EXPECT_EQ("0", count("CourseFolder"));
    }
    const int module = insert(schema::table::Module,
                              {{"identifier", "'MOD01'"},
                               {"name", "'Single module'"},
                               {"nominalHours", "40"},
                               {"package", std::to_string(sir)}});
    var::Identity* identity = var::Identity::create(0);
    PageArguments arguments;
    arguments.number = module;
    arguments.object = identity;
    com::Retained<qv::Process> steps;
    try {
        steps = PageFactories::makeProcess("EditCoursePage.addCourseFromModule", arguments);
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().text();
    }
    const int made = identity->identity();
    ASSERT_NE(0, made);
    EXPECT_EQ((Lines{"MOD01|Single module|40|" + std::to_string(sir) + "|14|991|1201|GEN19"}),
              rows("select [identifier], [name], [nominalHours], [package], [recognition], [levelOfEducation], "
                   "[fieldOfEducation], [anzsco] from [Course] where [_identity] = " +
                   std::to_string(made)));
    EXPECT_EQ((Lines{"Core"}), rows("select [name] from [CourseFolder] where [course] = " + std::to_string(made)));
    EXPECT_EQ("1",
              count("CourseFolderHasModule",
                    "[course] = " + std::to_string(made) + " and [module] = " + std::to_string(module)));
    EXPECT_TRUE(steps->hasGotAtLeastOneStep());
}

// A failure keeps none of the three rows: the server refuses the folder's module row.
TEST_P(EditCoursePageServer, ACourseOfAModuleIsAllOrNothing)
{
    const int module = insert(schema::table::Module, {{"identifier", "'MOD02'"}, {"name", "'Doomed'"}});
    if (isMariaDB())
        other("create trigger [refuse] before insert on [CourseFolderHasModule] for each row "
              "signal sqlstate '45000' set message_text = 'refused'");
    else
        other("create function refuse() returns trigger language plpgsql as $$ begin raise exception 'refused'; "
              "end $$; create trigger refuse before insert on [CourseFolderHasModule] for each row execute "
              "function refuse()");
    var::Identity* identity = var::Identity::create(0);
    EXPECT_THROW(EditCoursePage::makeCourseFromModule(identity, module), com::Exception);
    EXPECT_EQ(0, identity->identity());
    EXPECT_EQ("0", count("Course"));
    EXPECT_EQ("0", count("CourseFolder"));
}

// The industry picker is the simple lookup's, asked for by the name it is registered under with what
// was typed.
TEST_P(EditCoursePageServer, TheIndustryPickerIsAskedForByItsRegisteredName)
{
    std::vector<std::string> asked;
    PageFactories::addPage("SelectSimpleTypePage.Industry", [&asked](const PageArguments& given) -> qv::Page* {
        asked.push_back(given.text);
        return PageFactories::placeholder("SelectSimpleTypePage.Industry");
    });
    EditCoursePage* page = open(EditCoursePage::create(var::Identity::create(0)));
    page->industryEntry().editText().setString(com::String("Min"));
    page->industryEntry().textChanged();
    EXPECT_NE(nullptr, page->pageFor(&page->industryEntry(), 0, 0));
    EXPECT_EQ(Lines{"Min"}, asked);
    PageFactories::remove("SelectSimpleTypePage.Industry");
}

ODBC_ON_BOTH_SERVERS(EditCoursePageServer);

}  // namespace
