// The import lookup maps without a database: the mark kinds and passes, the award of a level, the
// memory of failed keys, the messages of absent keys (a contract the source names but does not
// hold is a failure of the source, not of the program), the module folders, exact codes, and the
// caller's own mistakes as assertions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Import/ImportMaps.h"
#include "core/comException.h"

namespace importmaps {

using Lines = std::vector<std::string>;

// The trace is walked from its head through next(), so the lead message comes first and the " -
// Key: value" lines follow in order. Each text is copied into a std::string, so the list stays
// usable after the exception is gone. A call that throws nothing yields the marker line, which
// makes a missing failure show up as an ordinary mismatch.
template <class Call>
Lines failureLines(Call call)
{
    try {
        call();
    } catch (e::Failure& failure) {
        Lines lines;
        for (const e::Trace* line = failure.trace(); line != nullptr; line = line->next())
            lines.emplace_back(line->text().text());
        return lines;
    }
    return {"(no failure)"};
}

// The answer joins the asserted expression as it is written in the source with the file it stands
// in. Rewording an assertion in ImportMaps.cpp or moving it to another file therefore changes the
// expected texts below; moving it within that file does not.
template <class Call>
std::string assertionOf(Call call)
{
    try {
        call();
    } catch (e::Assertion& assertion) {
        return std::string(assertion.expression()) + " in " + assertion.file();
    }
    return "(no assertion)";
}

TEST(ImportMaps, MarkKindsPassesAndAwards)
{
    // Kind and pass are separate answers: "20" and "30" are both kind 4, yet below only "20"
    // passes. Codes without a kind, the empty one included, give 0 and no failure.
    const std::vector<std::pair<const char*, int>> kinds = {{"99", 1}, {"42", 1}, {"40", 2}, {"12", 3},
                                                            {"14", 3}, {"20", 4}, {"30", 4}, {"70", 0},
                                                            {"90", 0}, {"@@", 0}, {"", 0}};
    for (const auto& [code, kind] : kinds)
        EXPECT_EQ(ImportMark::kindOf(com::String(code)), kind) << code;
    for (const char* code : {"20", "25", "50", "51", "53", "60", "81"})
        EXPECT_TRUE(ImportMark::isPassed(com::String(code))) << code;
    for (const char* code : {"30", "40", "70", ""})
        EXPECT_FALSE(ImportMark::isPassed(com::String(code))) << code;
    // The whole level counts, not its first digits: "992" and "991" give 1, but "999" gives 0. An
    // empty level is treated like "511" and gives 2.
    const std::vector<std::pair<const char*, int>> awards = {{"992", 1}, {"991", 1}, {"511", 2},
                                                             {"", 2},    {"912", 0}, {"999", 0}};
    for (const auto& [level, award] : awards)
        EXPECT_EQ(ImportCourses::makeCourse(5, com::String(level))->award, award) << level;
}

TEST(ImportMaps, FailedKeysAreRememberedAndAbsentKeysNamed)
{
    com::Retained<ImportCourses> courses = ImportCourses::create();
    courses->addUnavailable(3);
    EXPECT_EQ(failureLines([&] { courses->findAvailable(3); }), Lines{"Course not available due to earlier error"});
    // A failed key is kept as an entry with identity 0. find hands that entry out, and only
    // findAvailable turns it into a failure, so a caller of find has to look at the identity
    // itself.
    EXPECT_EQ(courses->find(3)->identity, 0u);
    EXPECT_EQ(failureLines([&] { courses->findAvailable(4); }), Lines{"Course not found!"});
    // An entry once made wins over whatever comes later under its key: marking 5 as unavailable
    // does not spoil it, and a second add with identity 51 gives back the same object, still
    // holding 50.
    ImportCourse* held = courses->add(5, 50, com::String("511"));
    courses->addUnavailable(5);
    EXPECT_EQ(courses->findAvailable(5), held);
    EXPECT_EQ(courses->add(5, 51, com::String("511")), held) << "the first entry stays";

    com::Retained<ImportModules> modules = ImportModules::create();
    modules->addUnavailable(8);
    EXPECT_EQ(failureLines([&] { modules->findAvailable(8); }), Lines{"Module not available due to earlier error"});
    // For modules, find itself fails on a key that was never added.
    EXPECT_EQ(failureLines([&] { modules->find(9); }), Lines{"Module not found!"});

    com::Retained<ImportIdentities> folders = ImportIdentities::create("Course Folder");
    // The title given to create leads the message, and the identity follows as a line of its own.
    EXPECT_EQ(failureLines([&] { folders->findAvailable(17); }),
              (Lines{"Course Folder not found!", " - Identity: 17"}));
    // On an absent key, ensure leaves an entry without a target, so the message changes from "not
    // found" to "not available".
    folders->ensure(18);
    EXPECT_EQ(failureLines([&] { folders->findAvailable(18); }),
              (Lines{"Course Folder not available due to earlier error", " - Identity: 18"}));
    // add tells whether the key was new. The refused second call leaves 190 in place.
    EXPECT_TRUE(folders->add(19, 190));
    EXPECT_FALSE(folders->add(19, 191));
    EXPECT_EQ(folders->findAvailable(19), 190u);

    com::Retained<ImportDetContracts> contracts = ImportDetContracts::create();
    contracts->add(2, com::String("B-2"), true, com::String("Booked"));
    EXPECT_EQ(std::string(contracts->find(2)->bookingIdentifier.text()), "B-2");
    EXPECT_EQ(failureLines([&] { contracts->find(6); }), (Lines{"Det Contract not found!", " - Identity: 6"}));

    com::Retained<ImportIntakeGroups> groups = ImportIntakeGroups::create();
    ImportIntakeGroup* group = nullptr;
    // An absent group is an ordinary false, but a group that failed earlier throws from the same
    // call. Callers need to handle both.
    EXPECT_FALSE(groups->find(1, group));
    groups->addUnavailable(1);
    EXPECT_EQ(failureLines([&] { groups->find(1, group); }), Lines{"Intake not available due to earlier error"});
    // Adding after a failure makes the key usable again, here with identity 11.
    EXPECT_EQ(groups->add(1, 11)->identity, 11u);
    ASSERT_TRUE(groups->find(1, group));
    EXPECT_STREQ(group->intakes()->name(), "Intake");
}

TEST(ImportMaps, StudentsTakeTheirIdentityOnce)
{
    com::Retained<ImportStudents> students = ImportStudents::create();
    // The failed entry has no identity yet, so the add below may still complete it with 40.
    students->addUnavailable(4);
    EXPECT_EQ(failureLines([&] { students->findAvailable(4); }), Lines{"Student not available due to earlier error"});
    EXPECT_EQ(students->add(4, 40)->identity, 40u);
    EXPECT_EQ(students->findAvailable(4)->identity, 40u);
    // By now the identity is 40, so a second add breaks the rule that it must still be 0. The
    // course map answers the same situation by returning its first entry.
    EXPECT_EQ(assertionOf([&] { students->add(4, 41); }), "exist->_identity==0 in source/Import/source/ImportMaps.cpp");
    // The employer follows the same rule: 7 is taken once, and the next call is refused whatever
    // it brings.
    students->addEmployer(4, 7, 8);
    EXPECT_EQ(assertionOf([&] { students->addEmployer(4, 9, 0); }),
              "exist->_employer==0 in source/Import/source/ImportMaps.cpp");
    EXPECT_EQ(failureLines([&] { students->findAvailable(5); }), Lines{"Student not found!"});
}

TEST(ImportMaps, ModuleFoldersAndExactCodes)
{
    ImportCourse* course = ImportCourses::makeCourse(12, com::String("511"));
    // A module's own mapping is tried first, then the default folder: 30 gives 300, and 31 falls
    // back to 99. With the default at 0 there is nothing left to fall back on, and the failure
    // names both course and module.
    course->moduleFolders()->insert(30, 300);
    course->defaultFolder = 99;
    EXPECT_EQ(course->folderOfModule(30), 300u);
    EXPECT_EQ(course->folderOfModule(31), 99u);
    course->defaultFolder = 0;
    EXPECT_EQ(failureLines([&] { course->folderOfModule(31); }),
              (Lines{"Module to folder mapping not found!", " - Course: 12", " - Module: 31"}));

    com::Retained<ImportCoursesByCode> byCode = ImportCoursesByCode::create();
    byCode->add(12, com::String("BSB40215"), com::String("Certificate IV in Business"), com::String("514"));
    EXPECT_TRUE(byCode->contains(com::String("BSB40215")));
    // Codes are compared with their case, so the lower-case spelling is another key and the
    // message repeats it as it was asked for.
    EXPECT_FALSE(byCode->contains(com::String("bsb40215")));
    EXPECT_EQ(failureLines([&] { byCode->find(com::String("bsb40215")); }),
              (Lines{"Course not found!", " - Course: bsb40215"}));

    com::Retained<ImportModulesByCode> modules = ImportModulesByCode::create();
    EXPECT_EQ(modules->addRecord(3, com::String("BSBWHS411"), com::String("Safety"))->identity, 3u);
    // A unit refused is tried once: what names it fails on its look-up, named by its code.
    modules->addUnavailable(com::String("BSBWHS412"));
    modules->addUnavailable(com::String("BSBWHS411"));
    EXPECT_EQ(modules->findAvailable(com::String("BSBWHS411"))->identity, 3u);
    EXPECT_EQ(failureLines([&] { modules->findAvailable(com::String("BSBWHS412")); }),
              (Lines{"Module not available due to earlier error", " - Module: BSBWHS412"}));
    EXPECT_EQ(failureLines([&] { modules->findAvailable(com::String("bsbwhs411")); }),
              (Lines{"Module not found!", " - Module: bsbwhs411"}));
    // An empty code and an identity of 0 are mistakes of the caller, so they surface as assertions
    // and not as failures with a trace.
    EXPECT_EQ(assertionOf([&] { modules->add(com::String(""), 4); }),
              "!from.isEmpty() in source/Import/source/ImportMaps.cpp");
    EXPECT_EQ(assertionOf([&] { ImportCourses::makeCourse(0, com::String("511")); }),
              "identity>0 in source/Import/source/ImportMaps.cpp");
    EXPECT_EQ(assertionOf([&] { course->makeDerived(0, com::String("511")); }),
              "identity>0 in source/Import/source/ImportMaps.cpp");
    // The derived course takes its award from its own level, "992", and not from the "511" of the
    // course it is made from.
    EXPECT_EQ(course->makeDerived(13, com::String("992"))->award, 1);
}

TEST(ImportMaps, MarksAreFoundInOrder)
{
    com::Retained<ImportMarks> marks = ImportMarks::create();
    // Both marks share code and abbreviation. The look-up by those two gives the one added first,
    // and the second, mark 101, is reached through its source key 2.
    ImportMark* first = marks->add(1, com::String("20"), com::String("C"), 100);
    marks->add(2, com::String("20"), com::String("C"), 101);
    ImportMark* underway = marks->addRplUnderway(102);
    ImportMark* found = nullptr;
    ASSERT_TRUE(marks->find(com::String("20"), com::String("C"), found));
    EXPECT_EQ(found, first);
    EXPECT_TRUE(first->passed);
    EXPECT_EQ(first->kind, 4);
    // The abbreviation is compared with its case too.
    EXPECT_FALSE(marks->find(com::String("20"), com::String("c"), found));
    ASSERT_TRUE(marks->findBySourceKey(2, found));
    EXPECT_EQ(found->mark, 101u);
    EXPECT_EQ(underway->kind, 3);
    EXPECT_EQ(std::string(underway->abbreviation.text()), "RAU");
    // Here the kind is given outright, with no code to derive it from.
    EXPECT_EQ(marks->addOfKind(5)->kind, 5);
}

TEST(ImportMaps, InstitutesKeepTheirFolder)
{
    com::Retained<ImportInstitutes> institutes = ImportInstitutes::create();
    ImportInstitute* institute = institutes->add(6, com::String("North"), com::String("north\\files"));
    // The folder is the given text behind a fixed prefix; the backslash in it is kept as it came.
    EXPECT_EQ(std::string(institute->folder.text()), "institut/north\\files");
    EXPECT_EQ(institute->identity, 6u);
    EXPECT_NE(institute->courses(), nullptr);
    EXPECT_EQ(institutes->find(6), institute);
    EXPECT_EQ(failureLines([&] { institutes->find(7); }), Lines{"Institute not found!"});
}

}  // namespace importmaps
