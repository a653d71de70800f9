// An import writes in the name of the signed-in user, on MariaDB and PostgreSQL: a role that may not
// add or edit what a data set holds gets none of it made or changed, each record refused in the one
// wording of a refusal with the lines that locate it, and counted as not imported; what the role
// may do is imported beside it, and a record the set leaves as it stands asks nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/TableRights.h"
#include "Application/UserWriteRights.h"
#include "AvetmissImportSupport.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoiceItem.h"

using namespace avetmissimporttest;

namespace importrightsserver {

class ImportRightsServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        other(insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'Main'"}}));
        application->brands().add(1, com::String("Main"), false);
        ASSERT_EQ(writeSet("avetmiss-enrolments.json", "7.0", 9, set.native()), "");
    }
    void TearDown() override
    {
        errors.clear();
        tally.clear();
        ViewServerTest::TearDown();
    }
    // The role's rules on entries (deny, skip or allow for add, delete, edit, view), the rest
    // allowed, as a sign-in resolves them.
    void withRules(const std::vector<PermissionTables::EntryRow>& rules)
    {
        PermissionTables::Rows rows;
        rows.entry = rules;
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }
    static PermissionTables::EntryRow denying(framework::ModelOfChoiceItem* entry, bool add, bool edit)
    {
        const Permission addRule = add ? Permission::Deny : Permission::Skip;
        const Permission editRule = edit ? Permission::Deny : Permission::Skip;
        return {entry, 1, addRule, Permission::Skip, editRule, Permission::Skip};
    }
    void import()
    {
        errors.adopt(new adt::List<e::Trace>());
        tally = ImportTally::create();
        // The run's commands go with its thread.
        com::AutoreleaseScope scope;
        runImport(set.native(), 2, 9, errors, false, tally);
    }
    // Each refusal listed: the record's first two lines (what failed, its identifier) and the
    // refusal's two.
    std::vector<Lines> refusals()
    {
        std::vector<Lines> found;
        for (const Lines& lines : importtest::errorLines(errors))
            for (size_t i = 0; i + 1 < lines.size(); ++i)
                if (lines[i].rfind(" - Access denied to: ", 0) == 0 && lines.size() > 1) {
                    found.push_back({lines[0], lines[1], lines[i], lines[i + 1]});
                    break;
                }
        return found;
    }
    std::string count(const char* table) { return single(std::string("select count(*) from [") + table + "]"); }

    streamtest::TemporaryFolder set;
    com::Retained<adt::List<e::Trace>> errors;
    com::Retained<ImportTally> tally;
};

Lines refusal(const char* record, const char* identifier, const char* kind, const char* kinds, const char* action)
{
    const std::string caption = std::string(action) + " " + kind;
    std::string verb(action);
    verb[0] = static_cast<char>(verb[0] - 'A' + 'a');
    return {std::string("Unable to import ") + record, std::string(" - Identifier: ") + identifier,
            " - Access denied to: " + caption, "Your Roles do not give the right to " + verb + " " + kinds + "."};
}

// Courses, modules and students the role may not add: none is made (a student's person neither),
// each refused at its record, and what needs them fails for want of them; the organisation and
// the location, which it may add, are imported.
TEST_P(ImportRightsServer, ARoleThatMayNotAddCoursesModulesOrStudentsGetsNoneMade)
{
    withRules({denying(CHOICE(Entry, course), true, true), denying(CHOICE(Entry, module), true, true),
               denying(CHOICE(Entry, student), true, false)});
    import();
    for (const char* table : {"Course", "Module", "Student", "Person", "Enrolment", "ModuleEnrolment"})
        EXPECT_EQ(count(table), "0") << table;
    EXPECT_EQ(refusals(),
              (std::vector<Lines>{refusal("Module", "UNITA", "Module", "Modules", "Add"),
                                  refusal("Module", "UNITB", "Module", "Modules", "Add"),
                                  refusal("Module", "UNITC", "Module", "Modules", "Add"),
                                  refusal("Course", "P1", "Course", "Courses", "Add"),
                                  refusal("Student", "S1", "Student", "Students", "Add"),
                                  refusal("Student", "S2", "Student", "Students", "Add")}));
    const std::vector<std::string> counted = importtest::tallyLines(*tally);
    for (const char* line : {"Training Organisation 1/0", "Delivery Locations 1/0", "Modules 0/3", "Courses 0/1",
                             "Students 0/3", "Enrolments 0/1"})
        EXPECT_NE(std::find(counted.begin(), counted.end(), line), counted.end()) << line;
}

// Imported once with every right, the set again under a role that may not edit courses or modules
// changes none: the course and module whose names the database has otherwise keep them, refused
// at their records, and those the set leaves as they stand ask nothing.
TEST_P(ImportRightsServer, ARoleThatMayNotEditCoursesOrModulesChangesNone)
{
    import();
    ASSERT_EQ(refusals(), std::vector<Lines>{});
    ASSERT_EQ(count("Course"), "2");
    other("update [Course] set [name] = 'Old course' where [identifier] = 'P1'");
    other("update [Module] set [name] = 'Old unit' where [identifier] = 'UNITA'");
    withRules({denying(CHOICE(Entry, course), false, true), denying(CHOICE(Entry, module), false, true)});
    import();
    EXPECT_EQ(refusals(),
              (std::vector<Lines>{refusal("Module", "UNITA", "Module", "Modules", "Edit"),
                                  refusal("Course", "P1", "Course", "Courses", "Edit")}));
    EXPECT_EQ(rows("select [identifier], [name] from [Course] order by [identifier]"),
              (Lines{"P1|Old course", "SINGLE0001|Unit C (UNITC)"}));
    EXPECT_EQ(rows("select [identifier], [name] from [Module] order by [identifier]"),
              (Lines{"UNITA|Old unit", "UNITB|Unit B", "UNITC|Unit C"}));
}

// A role that may add everything but edit nothing imports a new set whole: a row the run made is
// its own to go on writing (a course given its folders, a student its postal details, an enrolment
// its funding), in whichever step it comes to it again.
TEST_P(ImportRightsServer, ARoleThatMayAddButEditNothingImportsANewSetWhole)
{
    PermissionTables::Rows rows;
    rows.defaultEntry = {{nullptr, 1, Permission::Skip, Permission::Skip, Permission::Deny, Permission::Skip}};
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    import();
    EXPECT_EQ(refusals(), std::vector<Lines>{});
    for (const char* table : {"Course", "CourseFolder", "Module", "Student", "Enrolment", "Funding", "ModuleEnrolment"})
        EXPECT_NE(count(table), "0") << table;
}

ODBC_ON_BOTH_SERVERS(ImportRightsServer);

// What looks after a row of each table the imports write, in the application's schema: its own
// item, the item of the pages that keep it, or the item of the row it belongs to, through any
// number of rows; events by their type; a setting nothing.
class ImportRightsGuards : public viewtest::ViewDesk {};

TEST_F(ImportRightsGuards, EachTableTheImportsWriteIsLookedAfter)
{
    const struct {
        const char* table;
        const char* guard;
    } cases[] = {
        {"TrainingOrganisation", "trainingOrganisation"},
        {"ReportTo", "trainingOrganisation"},
        {"DeliveryLocation", "deliveryLocation"},
        {"DeliveryMethod", "fundingType"},
        {"Mark", "mark"},
        {"FundingType", "fundingType"},
        {"Module", "module"},
        {"Course", "course"},
        {"CourseFolder", "course"},
        {"CourseFolderHasModule", "course"},
        {"Package", "package"},
        {"Employer", "employer"},
        {"Person", "student"},
        {"Student", "student"},
        {"StudentAvetmiss", "student"},
        {"StudentDisability", "student"},
        {"VictorianStudentNumber", "student"},
        {"Employee", "student"},
        {"Enrolment", "enrolment"},
        {"Funding", "enrolment"},
        {"ModuleEnrolment", "moduleEnrolment"},
        {"Intake", "intake"},
        {"School", "school"},
        {"Task", "task"},
        {"VSRSettings", "vsrSettings"},
        {"VSRSubmission", "vsrSubmission"},
        {"VSRStudent", "vsrSubmission"},
        {"Event", "events"},
        {"ModuleEvent", "events"},
        {"EventTask", "events"},
        {"Setting", "-"},
    };
    for (const auto& each : cases) {
        framework::ModelOfTable* table = nullptr;
        ASSERT_TRUE(framework::findTable(table, com::Atom::intern(each.table))) << each.table;
        const UserWriteRights::Guard guard = UserWriteRights::guardOf(table);
        const std::string found = guard.events ? "events" : guard.entry ? com::Atom::text(guard.entry->name()) : "-";
        EXPECT_EQ(found, each.guard) << each.table;
    }
}

// Every table of the schema is guarded by a right, or stands on the list of those that need none
// with its reason, so that a table added later is never written unasked; the lists name tables
// of the schema that need them, and the items they give.
TEST_F(ImportRightsGuards, EveryTableOfTheSchemaHasItsRightOrItsReason)
{
    std::vector<std::string> unguarded;
    framework::Framework::Tables::Iterate walk(framework::Framework::current());
    while (framework::ModelOfTable* table = walk.next())
        if (!tablerights::guardOf(table).any() && !tablerights::needsNoRight(table))
            unguarded.emplace_back(com::Atom::text(table->name()));
    std::string named;
    for (const std::string& table : unguarded)
        named += (named.empty() ? "" : ", ") + table;
    EXPECT_EQ(named, "") << "guarded by no right and on no list";
    int count = 0;
    const tablerights::Named* kept = tablerights::lookedAfter(count);
    for (int at = 0; at < count; ++at) {
        framework::ModelOfTable* table = nullptr;
        ASSERT_TRUE(framework::findTable(table, com::Atom::intern(kept[at].table))) << kept[at].table;
        const tablerights::Guard guard = tablerights::ownGuard(table);
        EXPECT_TRUE(guard.entry != nullptr || guard.events) << kept[at].table << " by " << kept[at].by;
        EXPECT_TRUE(guard.eventType != nullptr || std::string(kept[at].by).rfind("event:", 0) != 0) << kept[at].by;
    }
    const tablerights::Named* needing = tablerights::unguarded(count);
    for (int at = 0; at < count; ++at) {
        framework::ModelOfTable* table = nullptr;
        ASSERT_TRUE(framework::findTable(table, com::Atom::intern(needing[at].table))) << needing[at].table;
        EXPECT_FALSE(tablerights::guardOf(table).any()) << needing[at].table << " is guarded: off the list";
    }
}

}  // namespace importrightsserver
