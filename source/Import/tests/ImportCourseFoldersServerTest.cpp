// The course folders, single-module courses and register packages an import gives its courses
// and modules, on MariaDB and PostgreSQL: the default folder, the folder of a key or a name, one
// link a module, the next single-module number past those the database holds, and the package of
// the register fixture's records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Import/ImportMaps.h"
#include "ImportTestSupport.h"
#include "ImportThreadSupport.h"
#include "PreparedThreadServer.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/raw/RawCourse.h"
#include "recordclasses/raw/RawCourseFolder.h"
#include "recordclasses/raw/RawIntakeGroup.h"
#include "recordclasses/raw/RawModule.h"

namespace importcoursefoldersserver {

using Lines = std::vector<std::string>;

// Drives the import thread's folder, single-module course, package and intake steps on a real
// database, then reads the tables back with SQL to compare them. The helpers save their rows in
// transactions of their own and commit them, so a step under test finds them already stored and
// can refer to them by identity. In the folder tests importCourseFolders comes before
// placeModuleInFolder, on the same ImportCourse and in the same transaction. Results are read from
// three places: the tables, the import objects, and the thread's own defaultCourseFolder and
// highestSingleModuleNumber.
class ImportCourseFoldersServer : public importtest::PreparedThreadServer {
protected:
    // A course row of that identifier, saved on its own.
    unsigned int course(const char* identifier)
    {
        odbc::Transaction transaction(thread->command());
        RawCourse row;
        row.identifier.set(com::String(identifier));
        row.name.set(com::String(identifier));
        row.isVet.storage().setBoolean(true);
        row.fieldOfEducation.set(com::String("1201"));
        row.recognition.set(com::String("14"));
        row.levelOfEducation.set(com::String("991"));
        row.anzsco.set(com::String("GEN19"));
        row.nominalHours.storage().set(10);
        // Held courses count and report as themselves, unlike the course makeSingleModuleCourse
        // stores, which the single-module test expects with the choices nothing and blank.
        row.countAs.setItem(CHOICE(CourseCountAs, self));
        row.reportAs.setItem(CHOICE(CourseReportAs, self));
        row.vetFeeHelp.storage().setBoolean(false);
        row.save(transaction);
        transaction.commit();
        return static_cast<unsigned int>(row.identity());
    }
    ImportModule* module(const char* identifier, const char* name = "A module")
    {
        odbc::Transaction transaction(thread->command());
        RawModule row;
        row.identifier.set(com::String(identifier));
        row.name.set(com::String(name));
        row.isVet.storage().setBoolean(true);
        row.fieldOfEducation.set(com::String("1201"));
        row.nominalHours.storage().set(10);
        row.countAs.setItem(CHOICE(ModuleCountAs, self));
        row.reportAs.setItem(CHOICE(ModuleReportAs, self));
        row.type.set(com::String("C"));
        row.save(transaction);
        transaction.commit();
        // The import's view of the row just saved, with the same identity, code and name. It is
        // autoreleased, so callers pass the pointer on and do not delete it.
        ImportModule* made = com::autorelease(new ImportModule());
        made->identity = static_cast<unsigned int>(row.identity());
        made->code = com::String(identifier);
        made->name = com::String(name);
        return made;
    }
    void folder(unsigned int course, const char* name, int sequence)
    {
        odbc::Transaction transaction(thread->command());
        RawCourseFolder row;
        row.course.setIdentity(static_cast<int32_t>(course));
        row.name.set(com::String(name));
        row.save(transaction);
        transaction.commit();
        // The sequence is written by plain SQL once the row is committed, replacing whatever the
        // save left there, so a test can give folders an order that differs from the order they
        // were made in.
        other("update [CourseFolder] set [sequence] = " + std::to_string(sequence) +
              " where [_identity] = " + std::to_string(row.identity()));
    }
    // Expects the identity of a stored folder; a caller whose identity may be 0, for no folder,
    // tests for that first.
    std::string nameOfFolder(unsigned int identity)
    {
        return single("select [name] from [CourseFolder] where [_identity] = " + std::to_string(identity));
    }

    // Runs the body, naming a failure of ours with its lines.
    template <class Body>
    void guarded(Body&& body)
    {
        try {
            body();
        } catch (com::Exception& failure) {
            // FAIL returns from this function only, not from the test that called it. Tests
            // therefore put their whole body inside guarded, so that nothing runs on after a
            // failure.
            FAIL() << failure.traceText().text();
        }
    }
};

TEST_P(ImportCourseFoldersServer, TheDefaultFolderIsTheFirstBySequenceOrANewCore)
{
    com::AutoreleaseScope scope;
    const unsigned int sorted = course("C1");
    // Late is saved first but has the higher sequence, 3 against 1, so picking the first folder
    // made would give Late and fail the case.
    folder(sorted, "Late", 3);
    folder(sorted, "Early", 1);
    const unsigned int bare = course("C2");
    struct Case {
        unsigned int course;
        bool createDefault;
        std::string folder;  // of the default, "" for none
    };
    // The order matters for the bare course: it is loaded first without leave to create, which
    // must leave it with no folder, and then with leave, which makes Core.
    const std::vector<Case> cases = {{sorted, true, "Early"}, {bare, false, ""}, {bare, true, "Core"}};
    for (const Case& each : cases) {
        odbc::Transaction transaction(thread->command());
        ImportCourse* imported = ImportCourse::create(each.course, com::String("991"));
        thread->importCourseFolders(transaction, imported, each.createDefault);
        transaction.commit();
        // The default is kept both on the course and on the thread, and the two must agree, also
        // when there is none and both are 0.
        EXPECT_EQ(imported->defaultFolder, thread->defaultCourseFolder);
        EXPECT_EQ(thread->defaultCourseFolder == 0 ? "" : nameOfFolder(thread->defaultCourseFolder), each.folder);
    }
    // One folder after both loads of the bare course: the load without leave added nothing and the
    // other added only Core.
    EXPECT_EQ(single("select count(*) from [CourseFolder] where [course] = " + std::to_string(bare)), "1");
}

TEST_P(ImportCourseFoldersServer, AKeyFindsItsFolderOnceAndAModuleIsLinkedOnce)
{
    guarded([&] {
        com::AutoreleaseScope scope;
        const unsigned int identity = course("C3");
        ImportModule* unit = module("M1");
        odbc::Transaction transaction(thread->command());
        ImportCourse* imported = ImportCourse::create(identity, com::String("991"));
        thread->importCourseFolders(transaction, imported, true);
        odbc::Integer key(7);
        odbc::Char<100> name;
        name.set("");
        // With a key and an empty name the folder is named from the key, 7 giving Folder#7, and
        // that name is written back into the caller's variable.
        thread->placeModuleInFolder(transaction, imported, key, name, unit);
        EXPECT_STREQ(name.toString().text(), "Folder#7") << "the caller's name is the folder's";
        odbc::Char<100> other;
        other.set("Electives");
        // The key was met before, so it decides over the new name: the module stays in Folder#7
        // and gets no second link.
        thread->placeModuleInFolder(transaction, imported, key, other, unit);
        for (int second : {8, 9}) {
            odbc::Integer differentKey(second);
            odbc::Char<100> same;
            same.set("Electives");
            // No module is passed, so these calls make or find a folder without linking anything,
            // and the link count below stays that of the one unit.
            thread->placeModuleInFolder(transaction, imported, differentKey, same, nullptr);
        }
        transaction.commit();
        const std::string of = std::to_string(identity);
        // Every folder of the course is listed, not just distinct names, so a second Electives
        // made for key 9 would show as a fourth line.
        EXPECT_EQ(rows("select [name] from [CourseFolder] where [course] = " + of + " order by [name], [_identity]"),
                  (Lines{"Core", "Electives", "Folder#7"}))
            << "two keys of one name share its folder";
        EXPECT_EQ(single("select count(*) from [CourseFolderHasModule] where [course] = " + of), "1");

        // Loaded again, the link keeps the module in its folder.
        odbc::Transaction again(thread->command());
        // A new object knows nothing of the placements above, so what its moduleFolders holds
        // after the load comes from the stored links.
        ImportCourse* reloaded = ImportCourse::create(identity, com::String("991"));
        thread->importCourseFolders(again, reloaded, true);
        unsigned int held = 0;
        // The map goes from a module's identity to its folder's identity, which find writes into
        // held.
        ASSERT_TRUE(reloaded->moduleFolders()->find(held, unit->identity));
        EXPECT_EQ(nameOfFolder(held), "Folder#7");
    });
}

TEST_P(ImportCourseFoldersServer, SingleModuleCoursesAreNumberedPastThoseHeld)
{
    guarded([&] {
        com::AutoreleaseScope scope;
        ImportCourses* courses = ImportCourses::create();
        // Two identifiers end in four digits, 3 and 12; the third has digits and letters after the
        // prefix and must count neither as a course nor towards the highest number.
        for (const char* identifier : {"SINGLE0003", "SINGLE0012", "SINGLE12AB"}) {
            const unsigned int held = course(identifier);
            odbc::Transaction transaction(thread->command());
            ImportCourse* imported = ImportCourse::create(held, com::String("991"));
            thread->importCourseFolders(transaction, imported, true);
            odbc::Integer none;
            none.setNull();
            odbc::Char<100> name;
            name.set("");
            // Skipping the six letters of SINGLE leaves the rest as the module's code, so
            // SINGLE0003 holds module 0003 and each course has a different module.
            thread->placeModuleInFolder(transaction, imported, none, name, module(identifier + 6));
            transaction.commit();
        }
        thread->loadSingleModuleCourses(courses);
        EXPECT_EQ(thread->highestSingleModuleNumber, 12);
        EXPECT_EQ(courses->count(), 2) << "the course that does not end in four digits is passed over";

        // 98 characters leave room for just two more, the space and bracket of the suffix, before
        // the expected course name stops at 100.
        const std::string longName(98, 'N');
        ImportModule* unit = module("NEWCODE", longName.c_str());
        thread->makeSingleModuleCourse(courses, com::String("NEWCODE"), com::String(longName.c_str()), 25, unit);
        // The same call again must find the course made by the first one and not go on to
        // SINGLE0014.
        thread->makeSingleModuleCourse(courses, com::String("NEWCODE"), com::String(longName.c_str()), 25, unit);
        // The number is one past the highest loaded, 12 + 1 = 13, padded to four digits. The hours
        // are the 25 passed in, while the level 991 is not among the arguments.
        EXPECT_EQ(rows("select [identifier], [name], [nominalHours], [levelOfEducation], [countAs], [reportAs] from "
                       "[Course] where [identifier] = 'SINGLE0013'"),
                  (Lines{"SINGLE0013|" + (longName + " (") + "|25|991|" +
                         std::to_string(CHOICE(CourseCountAs, nothing)->identity()) + "|" +
                         std::to_string(CHOICE(CourseReportAs, blank)->identity())}));
        // Three courses held before plus the one made; a fifth would mean the repeated call made
        // its own.
        EXPECT_EQ(single("select count(*) from [Course] where [identifier] like 'SINGLE%'"), "4");
        // Courses are looked up here by the identity of their module, not by their own identity or
        // identifier.
        ImportCourse* made = courses->find(unit->identity);
        ASSERT_NE(made, nullptr);
        // The join gives a line for each link, so a single Core shows both that the unit sits in
        // the default folder and that it was linked once.
        EXPECT_EQ(rows("select [CourseFolder].[name] from [CourseFolderHasModule] join [CourseFolder] on "
                       "[CourseFolder].[_identity] = [CourseFolderHasModule].[courseFolder] where "
                       "[CourseFolderHasModule].[course] = " +
                       std::to_string(made->identity)),
                  (Lines{"Core"}));
    });
}

TEST_P(ImportCourseFoldersServer, ARegisterRecordGivesItsPackageOnce)
{
    com::Retained<cat::Schema> catalogue = importtest::openRegister(privateHome.folder);
    struct Case {
        const char* identifier;
        bool isCourse;
        bool packaged;
    };
    // A course and a module share the prefix SIR and should get the same package; the two BSB
    // records should be left without one.
    const std::vector<Case> cases = {
        {"SIR30212", true, true}, {"BSB40207", true, false}, {"SIRXSLS001", false, true}, {"BSBWHS201", false, false}};
    for (const Case& each : cases) {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(thread->command());
        RawCourse course;
        RawModule unit;
        // Only the record of the case's kind is filled, and it is never saved: the package is set
        // on the row in memory, and the commit is there for the Package row.
        if (each.isCourse) {
            course.identifier.set(com::String(each.identifier));
            thread->setCoursePackage(transaction, course);
        } else {
            unit.identifier.set(com::String(each.identifier));
            thread->setModulePackage(transaction, unit);
        }
        transaction.commit();
        fabrication::ReferValue& package = each.isCourse ? course.package : unit.package;
        EXPECT_EQ(!package.isNull(), each.packaged) << each.identifier;
    }
    // Two of the cases are packaged but one row is stored, so the module's case reused the package
    // the course's case had committed.
    EXPECT_EQ(rows("select [identifier], [name] from [Package]"), (Lines{"SIR07|Retail Services Training Package"}));
    // The checks above are EXPECT, which carry on after a failure, so the register is still
    // undefined when one of them fails.
    fabrication::undefineTrainingRegister();
}

// An intake group gives one intake a course however often its enrolments ask, each committed as
// it is made, and another for a second course.
TEST_P(ImportCourseFoldersServer, AnIntakeGroupMakesOneIntakeACourse)
{
    RawIntakeGroup row;
    // The try stands in the test itself, not in guarded, so that FAIL leaves the test before the
    // lines below use a row that was not saved.
    try {
        odbc::Transaction transaction(thread->command());
        row.identifier.set(com::String("G1"));
        row.name.set(com::String("Group"));
        row.save(transaction);
        transaction.commit();
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().text();
    }
    ImportIntakeGroup* group = com::autorelease(new ImportIntakeGroup());
    group->identity = static_cast<unsigned int>(row.identity());
    const unsigned int first = course("C1"), second = course("C2");
    unsigned int intake = 0;
    try {
        intake = group->intakeForCourse(thread->command(), first);
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().text();
    }
    // Asking again for the first course must give the same identity, without a second intake.
    EXPECT_EQ(intake, group->intakeForCourse(thread->command(), first));
    const unsigned int other = group->intakeForCourse(thread->command(), second);
    EXPECT_NE(intake, other);
    // The whole table is read, so an intake too many would show as an extra line; sorting by
    // identity puts the first course's intake ahead of the second's.
    EXPECT_EQ(rows("select [_identity], [course], [group] from [Intake] order by [_identity]"),
              (Lines{std::to_string(intake) + "|" + std::to_string(first) + "|" + std::to_string(group->identity),
                     std::to_string(other) + "|" + std::to_string(second) + "|" + std::to_string(group->identity)}));
}

ODBC_ON_BOTH_SERVERS(ImportCourseFoldersServer);

}  // namespace importcoursefoldersserver
