// The look-ups of the national export on MariaDB and PostgreSQL: delivery locations with their
// names and street parts, courses and their report-as chains, modules with their variations and
// loops, the pseudo-modules, the students with their checks, and each row read once a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "NationalRowsSupport.h"
#include "OdbcServerFixture.h"
#include "RecordServerSupport.h"
#include "definition/schemaHandles.h"
#include "recordclasses/alter/DeliveryLocationAlter.h"
#include "records/ClassificationValue.h"
#include "records/NamesValue.h"
#include "records/SuburbValue.h"

namespace avetmissexportlookupstest {

using nationaltest::TestNationalThread;
using Lines = std::vector<std::string>;
using nationaltest::quoted;
using nationaltest::Values;

// Adds nothing of its own: the helpers that write rows and run a collection are inherited. The
// separate type gives these tests a suite name to be instantiated under.
class AvetmissExportLookupsServer : public nationaltest::RowsServer {};

// The reads of a row of the table itself (its own select head) among the statements.
int rowReads(const recordclassestest::Statements& statements, const std::string& table)
{
    int count = 0;
    // holding() also finds statements with this text somewhere inside them. The rfind at position
    // 0 is a starts-with test that keeps those where the table's own select comes first.
    for (const std::string& sql : statements.holding("select " + table + ".[_identity]"))
        count += sql.rfind("select " + table + ".[_identity]", 0) == 0 ? 1 : 0;
    return count;
}

TEST_P(AvetmissExportLookupsServer, TheDeliveryLocationByNameCaseAndStreetParts)
{
    struct Case {
        // The system decides the spelling and the street parts. Here 1 and 5 keep the name as
        // entered, while 2 and 9 put it in upper case, accented letters included: the byte E9
        // becomes C9.
        int system;
        // 1 stands for release 6.1, 2 for 7.0 and 3 for 8.0.
        int release;
        const char* name;
        const char* line1;
        const char* reportedName;
        Lines parts;  // building, flat, number, street name
        Lines errors;
    };
    // For cases in which the address is not split. That is so for systems 1, 5 and 9 here, for
    // system 2 under release 1, and for a PO box under release 3, which is an error as well.
    const Lines none = {"", "", "", ""};
    const Case cases[] = {
        {5, 2, "Caf\xE9 Campus", "12 Collins Street", "Caf\xE9 Campus", none, {}},
        {1, 3, "Caf\xE9 Campus", "PO Box 12", "Caf\xE9 Campus", none, {}},
        {9, 2, "Caf\xE9 Campus", "12 Collins Street", "CAF\xC9 CAMPUS", none, {}},
        {2, 1, "Caf\xE9 Campus", "PO Box 12", "CAF\xC9 CAMPUS", none, {}},
        {2, 2, "City", "12 Collins Street", "CITY", {"", "", "12", "Collins Street"}, {}},
        {2, 3, "City", "Unit 3, 12 Collins Street", "CITY", {"", "Unit 3", "12", "Collins Street"}, {}},
        {2, 3, "City", "PO Box 12", "CITY", none, {"NAT00020/Street Name: Invalid address"}},
    };
    // Moves on by one letter with each case, giving abc12a, abc12b and so on, so the locations do
    // not share a code.
    char own = 'a';
    for (const Case& each : cases) {
        // Each case's code of its own, in lower case.
        const std::string code = std::string("abc12") + own++;
        const int identity = location(code, each.name, each.line1);
        collect(national(each.system, each.release), [&](TestNationalThread& thread) {
            AvetmissLocation* made = thread.lookupLocation(identity);
            const std::string at = std::to_string(each.system) + "/" + std::to_string(each.release) + " " + each.line1;
            // Taking 0x20 from a lower-case ASCII letter gives its capital, so abc12a is expected
            // as ABC12A whatever the system does with names.
            EXPECT_EQ(std::string(made->identifier().text()), "ABC12" + std::string(1, char(code.back() - 0x20))) << at;
            EXPECT_EQ(std::string(made->nameText.text()), each.reportedName) << at;
            EXPECT_EQ(
                (Lines{made->building.text(), made->flat.text(), made->streetNumber.text(), made->streetName.text()}),
                each.parts)
                << at;
            EXPECT_EQ(std::string(made->postcode.text()), "3000");
            EXPECT_EQ(std::string(made->countryIdentifier.text()), "1101");
            EXPECT_EQ(made->organisation(), thread.organisation());
            // A second look-up must hand back the same object. As the errors are compared only
            // afterwards, this also shows that the checks did not run twice.
            EXPECT_EQ(thread.lookupLocation(identity), made);
            EXPECT_EQ(nationaltest::heldLines(thread), each.errors) << at;
        });
    }
}

TEST_P(AvetmissExportLookupsServer, TheCourseRecordItsChecksAndItsCompletionKind)
{
    struct Case {
        const char* what;
        int system;
        int release;
        // Values laid over the defaults of course(), so a case lists just what differs from a
        // valid VET qualification.
        Values row;
        // May be null where the errors alone matter.
        std::function<void(AvetmissExportThread::Course*)> check;
        Lines errors;
    };
    // Out-of-range hours come in two degrees: 3001 gives an error but is still stored, while 12000
    // gives the same error and is stored as null. Blank level, field and ANZSCO codes are errors
    // under the default recognition 11, but not under 13 or 16.
    const Case cases[] = {
        {"a VET qualification",
         5,
         2,
         {{"identifier", "bsb40120"}},
         [](AvetmissExportThread::Course* made) {
             AvetmissCourse* record = made->_avetmissCourse;
             // The identifier is put in upper case, while the Western Australian code further down
             // keeps the spelling that was entered.
             EXPECT_EQ(std::string(record->identifier().text()), "BSB40120");
             EXPECT_EQ(std::string(record->nameText.text()), "Certificate IV in Business");
             EXPECT_EQ(record->nominalHours, 600);
             EXPECT_EQ(std::string(record->recognitionIdentifier.text()), "11");
             EXPECT_EQ(std::string(record->levelOfEducation.text()), "514");
             EXPECT_EQ(std::string(record->fieldOfEducation.text()), "0803");
             EXPECT_EQ(std::string(record->vetFlag.text()), "Y");
             EXPECT_EQ(std::string(record->anzsco.text()), "511111");
             EXPECT_EQ(std::string(record->waCode.text()), "bsb40120");
             EXPECT_FALSE(made->_isBlank);
             EXPECT_TRUE(made->_isVet);
             // The completion kind follows the level of education: this qualification at level 514
             // has 3, level 991 has 2, and level 912 has 2 under release 7.0 but 0 under 6.1.
             EXPECT_EQ(made->_completionKind, 3);
         },
         {}},
        {"a non-VET course, upper-case names",
         2,
         2,
         {{"isVet", "0"}, {"name", "First aid"}},
         [](AvetmissExportThread::Course* made) {
             EXPECT_EQ(std::string(made->_avetmissCourse->vetFlag.text()), "N");
             // A course outside VET gets this word in place of its own ANZSCO code.
             EXPECT_EQ(std::string(made->_avetmissCourse->anzsco.text()), "NONVET");
             EXPECT_EQ(std::string(made->_avetmissCourse->nameText.text()), "FIRST AID");
             EXPECT_EQ(std::string(made->_avetmissCourse->waCode.text()), "");
             EXPECT_FALSE(made->_isVet);
         },
         {}},
        {"an 11-character code and 3,001 hours",
         5,
         2,
         {{"identifier", "BSB40120XYZ"}, {"nominalHours", "3001"}},
         [](AvetmissExportThread::Course* made) { EXPECT_EQ(made->_avetmissCourse->nominalHours, 3001); },
         {"NAT00030/Code: The Code cannot be longer than 10 characters",
          "NAT00030/Nominal Hours: The Nominal Hours (3001) must be between 0 and 3000"}},
        {"hours beyond what the file holds: the range error, no hours",
         5,
         2,
         {{"nominalHours", "12000"}},
         [](AvetmissExportThread::Course* made) { EXPECT_TRUE(made->_avetmissCourse->nominalHoursNull); },
         {"NAT00030/Nominal Hours: The Nominal Hours (12000) must be between 0 and 3000"}},
        {"blank codes of a qualification",
         5,
         2,
         {{"levelOfEducation", ""}, {"fieldOfEducation", ""}, {"anzsco", ""}, {"name", ""}},
         nullptr,
         {"NAT00030/Name: The Name must not be blank",
          "NAT00030/Level Of Education: The Level of Education must not be blank",
          "NAT00030/Field Of Education: The Field of Education must not be blank",
          "NAT00030/Anzsco: The Anzsco must not be blank"}},
        {"recognition 13 without levels",
         5,
         2,
         {{"recognition", "13"}, {"levelOfEducation", ""}, {"fieldOfEducation", ""}, {"anzsco", ""}},
         nullptr,
         {}},
        {"recognition 16 without levels",
         5,
         2,
         {{"recognition", "16"}, {"levelOfEducation", ""}, {"fieldOfEducation", ""}, {"anzsco", ""}},
         nullptr,
         {}},
        {"912 under 6.1",
         5,
         1,
         {{"levelOfEducation", "912"}},
         [](AvetmissExportThread::Course* made) { EXPECT_EQ(made->_completionKind, 0); },
         {}},
        {"912 under 7.0",
         5,
         2,
         {{"levelOfEducation", "912"}},
         [](AvetmissExportThread::Course* made) { EXPECT_EQ(made->_completionKind, 2); },
         {}},
        {"991",
         5,
         2,
         {{"levelOfEducation", "991"}},
         [](AvetmissExportThread::Course* made) { EXPECT_EQ(made->_completionKind, 2); },
         {}},
    };
    for (const Case& each : cases) {
        // Each case has its own course and its own run, because a run keeps the courses and errors
        // it has already met.
        const int identity = course(each.row);
        collect(national(each.system, each.release), [&](TestNationalThread& thread) {
            AvetmissExportThread::Course* made = thread.lookupCourse(identity);
            if (each.check)
                each.check(made);
            EXPECT_EQ(thread.lookupCourse(identity), made) << each.what;
            EXPECT_EQ(nationaltest::heldLines(thread), each.errors) << each.what;
        });
    }
}

TEST_P(AvetmissExportLookupsServer, TheReportAsChainsOfCourses)
{
    const int qualification = course({});
    // Reports as another course but names none, which is the blank based-on error.
    const int blankBasedOn = course({{"identifier", "X1"}, {"reportAs", item(CHOICE(CourseReportAs, basedOn))}});
    // Inserted without a based-on course, since B1 does not exist yet. The update below closes the
    // loop from A1 to B1 and back once both identities are known.
    const int a = course({{"identifier", "A1"}, {"reportAs", item(CHOICE(CourseReportAs, basedOn))}});
    const int b = course(
        {{"identifier", "B1"}, {"reportAs", item(CHOICE(CourseReportAs, basedOn))}, {"basedOn", std::to_string(a)}});
    other("update [Course] set [basedOn] = " + std::to_string(b) + " where [_identity] = " + std::to_string(a));
    // Reported as the qualification, but with its completion held back; the second half of the
    // test follows this one.
    const int withheld = course({{"identifier", "W1"},
                                 {"reportAs", item(CHOICE(CourseReportAs, basedOnNoCompletion))},
                                 {"basedOn", std::to_string(qualification)}});
    // Blank by choice, so it ends at the blank course without an error.
    const int blank = course({{"identifier", "K1"}, {"reportAs", item(CHOICE(CourseReportAs, blank))}});

    collect(national(5), [&](TestNationalThread& thread) {
        // Blank based-on: one error, however often it is met.
        AvetmissExportThread::Course* first = thread.lookupCourse(blankBasedOn);
        EXPECT_TRUE(first->_isBlank);
        EXPECT_EQ(std::string(first->_avetmissCourse->identifier().text()), "");
        EXPECT_EQ(first->_completionKind, 0);
        EXPECT_EQ(thread.lookupCourse(blankBasedOn), first);
        // A loop: one error, both the blank course.
        EXPECT_EQ(thread.lookupCourse(a), first);
        // B1 lies in the same loop and adds no second error: the loop was already reported when A1
        // was looked up.
        EXPECT_EQ(thread.lookupCourse(b), first);
        EXPECT_EQ(thread.lookupCourse(blank), first);
        // Four identities were looked up and all four are remembered, though they lead to one and
        // the same course object.
        EXPECT_EQ(thread.courses().size(), 4u);
        EXPECT_EQ(nationaltest::heldLines(thread),
                  (Lines{"NAT00030/Code: Based On field is blank",
                         "NAT00030/Code: Based On field is cyclic (refers to self directly or indirectly)"}));
        // The loop is reported on the course from which it was entered, here A1.
        EXPECT_EQ(thread.held()[1].identity, a);
        // Index 2 counts the course records. The four courses share a single blank record.
        EXPECT_EQ(thread.collection()->counts(2).records, 1);
    });
    struct Case {
        int system;
        int release;
        int kind;
    };
    // A held-back completion has kind 1 in Victoria from release 7.0 on. Under 6.1, and in system
    // 1, it is 0.
    for (const Case& each : {Case{2, 2, 1}, Case{2, 3, 1}, Case{2, 1, 0}, Case{1, 2, 0}}) {
        collect(national(each.system, each.release), [&](TestNationalThread& thread) {
            AvetmissExportThread::Course* itself = thread.lookupCourse(qualification);
            AvetmissExportThread::Course* without = thread.lookupCourse(withheld);
            EXPECT_EQ(without->_completionKind, each.kind) << each.system << "/" << each.release;
            EXPECT_EQ(itself->_completionKind, 3);
            // Two course objects stand over one exported record: the completion kind differs
            // between them, while the record must not be written twice.
            EXPECT_EQ(without->_avetmissCourse.get(), itself->_avetmissCourse.get());
            EXPECT_TRUE(without->_isVet);
            EXPECT_FALSE(without->_isBlank);
            EXPECT_EQ(thread.collection()->counts(2).records, 1);
        });
    }
}

TEST_P(AvetmissExportLookupsServer, TheModulesTheirVariationsLoopsAndPseudoModules)
{
    // insert() takes SQL literals, so texts bring their own quotes; module(), course() and
    // student() take plain values.
    const int otherBody = insert(schema::table::ReportTo, {{"identifier", "'0002'"}, {"state", "2"}});
    // \x65 is simply the letter e, so the name is "Cafe skills", which the run for system 9 at the
    // end expects as "CAFE SKILLS".
    const int varied = module({{"identifier", "bsbops401"}, {"name", "Caf\x65 skills"}});
    insert(schema::table::ModuleVariation,
           {{"module", std::to_string(varied)}, {"reportTo", std::to_string(otherBody)}, {"nominalHours", "20"}});
    // Of the two variations, the one for the body reported to must win over the one with 20 hours.
    // Its 1600 hours are over the limit of 1500, so the value is reported and kept all the same.
    insert(schema::table::ModuleVariation,
           {{"module", std::to_string(varied)}, {"reportTo", std::to_string(reportTo)}, {"nominalHours", "1600"}});
    const int plain = module({{"identifier", "M2"}, {"type", "M"}, {"isVet", "0"}});
    const int nothing = module({{"identifier", "N1"}, {"reportAs", item(CHOICE(ModuleReportAs, nothing))}});
    // Leads through based-on to a module that is not reported, so it must come out as unreported
    // too.
    const int toNothing = module({{"identifier", "N2"},
                                  {"reportAs", item(CHOICE(ModuleReportAs, basedOn))},
                                  {"basedOn", std::to_string(nothing)}});
    const int loop1 = module({{"identifier", "L1"}, {"reportAs", item(CHOICE(ModuleReportAs, basedOn))}});
    const int loop2 = module({{"identifier", "L2"},
                              {"reportAs", item(CHOICE(ModuleReportAs, basedOn))},
                              {"basedOn", std::to_string(loop1)}});
    // Closes the loop between L1 and L2, which cannot be done while inserting because each needs
    // the other's identity.
    other("update [Module] set [basedOn] = " + std::to_string(loop2) + " where [_identity] = " + std::to_string(loop1));
    const int blank = module({{"identifier", "B1"}, {"reportAs", item(CHOICE(ModuleReportAs, basedOn))}});

    collect(national(5), [&](TestNationalThread& thread) {
        AvetmissModule* made = thread.lookupModule(varied);
        EXPECT_EQ(std::string(made->identifier().text()), "BSBOPS401");
        EXPECT_EQ(std::string(made->subjectFlag.text()), "C");
        EXPECT_EQ(std::string(made->fieldOfEducation.text()), "080301");
        EXPECT_EQ(std::string(made->vetFlag.text()), "Y");
        EXPECT_EQ(made->nominalHours, 1600);
        EXPECT_EQ(std::string(made->waCode.text()), "bsbops401");
        AvetmissModule* other = thread.lookupModule(plain);
        EXPECT_EQ(other->nominalHours, 50);
        EXPECT_EQ(std::string(other->vetFlag.text()), "N");
        // A module that reports as nothing is a null pointer, not an error, and callers have to
        // expect it. It has no entry in modules() either, and the chain that ends at it behaves
        // likewise.
        EXPECT_EQ(thread.lookupModule(nothing), nullptr);
        EXPECT_EQ(thread.lookupModule(toNothing), nullptr);
        EXPECT_EQ(thread.modules().count(nothing), 0u);
        EXPECT_EQ(thread.modules().count(toNothing), 0u);
        AvetmissModule* error = thread.lookupModule(loop1);
        EXPECT_EQ(std::string(error->identifier().text()), "ERRORMODULE");
        EXPECT_EQ(std::string(error->nameText.text()), "ERROR MODULE");
        EXPECT_EQ(std::string(error->fieldOfEducation.text()), "129999");
        EXPECT_EQ(std::string(error->subjectFlag.text()), "M");
        EXPECT_EQ(error->nominalHours, 1);
        EXPECT_EQ(thread.lookupModule(loop2), error);
        EXPECT_EQ(thread.lookupModule(blank), error);
        // Three records: the varied module, the plain one and the shared error module. The two
        // that report as nothing add none.
        EXPECT_EQ(thread.collection()->counts(3).records, 3);
        EXPECT_EQ(nationaltest::heldLines(thread),
                  (Lines{"NAT00060/Nominal Hours: The Nominal Hours (1600) must be between 0 and 1500",
                         "NAT00060/Code: Based On field is cyclic (refers to self directly or indirectly)",
                         "NAT00060/Code: Based On field is blank"}));

        // The pseudo-modules: one each, found again in a collection that holds them.
        AvetmissModule* prepare = thread.pseudoModule(1);
        // Asking again must find the module made by the first call and not add another.
        EXPECT_EQ(thread.pseudoModule(1), prepare);
        EXPECT_EQ(std::string(prepare->identifier().text()), "SRTO1");
        EXPECT_EQ(std::string(prepare->nameText.text()), "Prepare for training");
        EXPECT_EQ(prepare->nominalHours, 0);
        AvetmissModule* completion = thread.pseudoModule(2);
        EXPECT_EQ(std::string(completion->nameText.text()), "Apprentice/Trainee completion");
        // The three from before and the two pseudo-modules, each counted once although the first
        // was asked for twice.
        EXPECT_EQ(thread.collection()->counts(3).records, 5);
    });
    collect(national(9), [&](TestNationalThread& thread) {
        // Puts a record with the pseudo-module's identifier into the collection by hand.
        // pseudoModule(2) must find it by that identifier instead of making a second one.
        AvetmissModule* held = thread.addRecord<AvetmissModule>(CHOICE(AvetmissErrorType, module), 41);
        held->setIdentifier(com::String("SRTO2"));
        EXPECT_EQ(thread.pseudoModule(2), held);
        EXPECT_EQ(std::string(thread.lookupModule(varied)->nameText.text()), "CAFE SKILLS");
        EXPECT_EQ(thread.lookupModule(varied)->nominalHours, 1600);
    });
}

TEST_P(AvetmissExportLookupsServer, TheStudentRecordsAndChecks)
{
    struct Case {
        const char* what;
        int system;
        int release;
        int year;
        Values person;
        // Values laid over the defaults of the AVETMISS details; the single entry "-" leaves the
        // student without a details row.
        Values details;
        std::string usi;
        std::function<void(TestNationalThread&, AvetmissExportThread::Student*, AvetmissPostal*)> check;
        Lines errors;
    };
    using Student = AvetmissExportThread::Student;
    // Makes a check for one expected code. The inner lambda captures the code by value because it
    // is called long after this function has returned.
    auto gender = [](const char* code) {
        return [code](TestNationalThread&, Student* made, AvetmissPostal*) {
            EXPECT_EQ(std::string(made->_student->gender.text()), code);
        };
    };
    // How this gender is reported depends on the year and the system: "@" in 2016, "X" in Victoria
    // but "@" in New South Wales in 2017, and "X" in 2019.
    const std::string other = item(CHOICE(Gender, other));
    const Case cases[] = {
        {"valid, Western Australia",
         5,
         2,
         2019,
         {},
         {},
         "",
         [](TestNationalThread& thread, Student* made, AvetmissPostal* postal) {
             AvetmissStudent* client = made->_student;
             EXPECT_EQ(std::string(client->nameText.text()), "Smith, Ann");
             EXPECT_EQ(std::string(client->postcode.text()), "6000");
             EXPECT_EQ(client->state.value(), 5);
             EXPECT_EQ(std::string(client->streetNumber.text()), "12");
             EXPECT_EQ(std::string(client->streetName.text()), "Hay Street");
             EXPECT_EQ(std::string(client->englishMainLanguage.text()), "@");
             EXPECT_EQ(std::string(client->educationIdentifier.text()), "W123");
             // Proficiency is asked only of those who speak another language. For an English
             // speaker it is empty, even where the details hold a value; for another language
             // without a value it is "@".
             EXPECT_EQ(std::string(client->proficiencyInSpokenEnglish.text()), "");
             EXPECT_EQ(std::string(postal->givenNames.text()), "Ann");
             EXPECT_EQ(std::string(postal->phoneHome.text()), "0891234567");
             EXPECT_EQ(std::string(postal->mobile.text()), "0412345678");
             EXPECT_EQ(std::string(postal->streetName.text()), "Hay Street");
             EXPECT_FALSE(made->_overseas);
             // The state starts at 0 for a student without a USI. The exemptions then write a code
             // in place of the number: 3 with SHORT for a short course, 4 with INTOFF for
             // offshore.
             EXPECT_EQ(made->_usiState, 0);
             made->exemptShortCourse();
             EXPECT_EQ(made->_usiState, 3);
             EXPECT_EQ(std::string(client->uniqueStudentIdentifier.text()), "SHORT");
             // The offshore exemption replaces the short-course one set just before.
             made->exemptOffshore();
             EXPECT_EQ(made->_usiState, 4);
             EXPECT_EQ(std::string(client->uniqueStudentIdentifier.text()), "INTOFF");
             (void)thread;
         },
         {}},
        {"no AVETMISS details",
         5,
         3,
         2019,
         {},
         {{"-", ""}},
         "",
         [](TestNationalThread& thread, Student* made, AvetmissPostal*) {
             EXPECT_EQ(std::string(made->_student->highestSchoolLevel.text()), "");
             EXPECT_EQ(std::string(made->_student->language.text()), "");
             EXPECT_EQ(std::string(made->_student->proficiencyInSpokenEnglish.text()), "@");
             // A student without details is reported as an error but still gets a record.
             EXPECT_EQ(thread.collection()->counts(4).records, 1);
         },
         {"NAT00080/: AVETMISS details are missing"}},
        {"other gender 2016", 1, 2, 2016, {{"gender", other}}, {}, "", gender("@"), {}},
        {"other gender Victoria 2017",
         2,
         2,
         2017,
         {{"gender", other}},
         {{"industryOfEmployment", "C"}},
         "",
         gender("X"),
         {}},
        {"other gender NSW 2017", 1, 2, 2017, {{"gender", other}}, {}, "", gender("@"), {}},
        {"other gender 2019", 1, 2, 2019, {{"gender", other}}, {}, "", gender("X"), {}},
        {"overseas",
         5,
         2,
         2019,
         {{"residentialCountry", "2100"}, {"postalCountry", "2100"}},
         {},
         "",
         [](TestNationalThread&, Student* made, AvetmissPostal* postal) {
             // An address abroad has no Australian postcode or state, so fixed codes stand in for
             // them, and the street parts read "Not specified" instead of being left empty.
             EXPECT_EQ(std::string(made->_student->postcode.text()), "OSPC");
             EXPECT_EQ(made->_student->state.value(), 99);
             EXPECT_EQ(std::string(made->_student->streetNumber.text()), "Not specified");
             EXPECT_EQ(std::string(made->_student->streetName.text()), "Not specified");
             EXPECT_EQ(std::string(postal->postcode.text()), "OSPC");
             EXPECT_EQ(std::string(postal->streetName.text()), "Not specified");
             EXPECT_TRUE(made->_overseas);
         },
         {}},
        {"another language without proficiency",
         5,
         2,
         2019,
         {},
         {{"language", "7100"}},
         "",
         [](TestNationalThread&, Student* made, AvetmissPostal*) {
             EXPECT_EQ(std::string(made->_student->proficiencyInSpokenEnglish.text()), "@");
         },
         {}},
        {"English with a proficiency",
         5,
         2,
         2019,
         {},
         {{"proficiencyInEnglish", "1"}},
         "",
         [](TestNationalThread&, Student* made, AvetmissPostal*) {
             EXPECT_EQ(std::string(made->_student->proficiencyInSpokenEnglish.text()), "");
         },
         {}},
        {"a postal delivery box",
         5,
         2,
         2019,
         {{"postalAddress1", "PO Box 12"}},
         {},
         "",
         [](TestNationalThread&, Student*, AvetmissPostal* postal) {
             // A PO box goes to its own field, and both street fields must then stay empty.
             EXPECT_EQ(std::string(postal->deliveryBox.text()), "PO Box 12");
             EXPECT_EQ(std::string(postal->streetNumber.text()), "");
             EXPECT_EQ(std::string(postal->streetName.text()), "");
         },
         {}},
        {"a bad USI",
         5,
         2,
         2019,
         {},
         {},
         "BADUSI",
         [](TestNationalThread&, Student* made, AvetmissPostal*) {
             EXPECT_EQ(std::string(made->_student->uniqueStudentIdentifier.text()), "BADUSI");
         },
         {"NAT00080/Unique Student Identifier: USI can only contain the following digits and letters: "
          "23456789ABCDEFGHJKLMNPQRSTUVWXYZ"}},
        {"a valid USI",
         5,
         2,
         2019,
         {},
         {},
         "BNGH7C75FN",
         [](TestNationalThread&, Student* made, AvetmissPostal*) {
             // State 5 marks a valid USI. Both exemptions must leave it alone, or a real number
             // would be overwritten by SHORT or INTOFF.
             EXPECT_EQ(made->_usiState, 5);
             made->exemptShortCourse();
             made->exemptOffshore();
             EXPECT_EQ(made->_usiState, 5);
             EXPECT_EQ(std::string(made->_student->uniqueStudentIdentifier.text()), "BNGH7C75FN");
         },
         {}},
        {"eReporting without title, e-mail or phone",
         14,
         2,
         2019,
         {{"title", ""}, {"email", "NULL"}, {"homePhone", "NULL"}, {"mobile", "NULL"}},
         {},
         "",
         nullptr,
         {"NAT00085/Title: The Title must not be blank", "NAT00085/Email: The Email must not be blank",
          "NAT00085/Phone Home: At least one of Home Phone, Work Phone or Mobile must not be blank"}},
        {"every code invalid",
         5,
         2,
         2019,
         {},
         {{"highestSchoolLevel", "99"},
          {"indigenousStatus", "8"},
          {"language", "0"},
          {"employmentStatus", "99"},
          {"country", "0"},
          {"hasDisability", "Z"},
          {"hasPriorEducation", "Z"},
          {"atSchool", "Z"},
          {"proficiencyInEnglish", "9"}},
         "",
         nullptr,
         {"NAT00080/Highest School Level Completed: The Highest School Level must be valid",
          "NAT00080/Indigenous Status: The Indigenous Status must be valid",
          "NAT00080/Language: The Language (Spoken at Home) must be valid",
          "NAT00080/Employment Status: The Employment Status must be valid",
          "NAT00080/Country: The Country (of Birth) must be valid",
          "NAT00080/Disability: The Has Disability must be valid",
          "NAT00080/Prior Education: The Has Prior Education must be valid",
          "NAT00080/At School: The Still attending secondary school? must be valid",
          "NAT00080/Proficiency In Spoken English: The Proficiency In English must be valid"}},
    };
    for (const Case& each : cases) {
        const int identity = student(each.person, each.details, each.usi);
        collect(national(each.system, each.release, each.year), [&](TestNationalThread& thread) {
            Student* made = thread.lookupStudent(identity);
            AvetmissPostal* postal = made->_student->children<AvetmissPostal>().first();
            // The postal record is a child of the student's record. If it were missing, the checks
            // below would go through a null pointer.
            ASSERT_NE(postal, nullptr) << each.what;
            if (each.check)
                each.check(thread, made, postal);
            // Comes before the errors are compared, so a second look-up that ran the checks again
            // would show as doubled errors.
            EXPECT_EQ(thread.lookupStudent(identity), made) << each.what;
            EXPECT_EQ(nationaltest::heldLines(thread), each.errors) << each.what;
        });
    }
}

TEST_P(AvetmissExportLookupsServer, TheVictorianIndustryOccupationAndPriorEducations)
{
    // An employed student without industry or occupation, and with a prior education that has no
    // recognition: the three gaps that either an error or a default must fill.
    const int employed =
        student({}, {{"industryOfEmployment", "NULL"}, {"occupation", "NULL"}, {"hasPriorEducation", "Y"}});
    // Prior educations and disabilities hang on the details row, not on the student, hence
    // detailsOf().
    insert(schema::table::StudentPriorEducation,
           {{"studentAvetmiss", std::to_string(detailsOf(employed))}, {"priorEducation", "'410'"}});
    insert(schema::table::StudentDisability,
           {{"studentAvetmiss", std::to_string(detailsOf(employed))}, {"disability", "'12'"}});
    const int enrolment =
        insert(schema::table::Enrolment,
               {{"_identity", "3000"}, {"student", std::to_string(employed)}, {"enrolmentDate", "'2016-03-01'"}});
    struct Case {
        const char* what;
        bool errorOn;
        const char* enrolmentDate;
        // The industry expected. An empty text also tells the assertions below that this case gets
        // errors instead of defaults.
        const char* industry;
        Lines errors;
    };
    // Errors come only with the switches on and an enrolment since 2015. In the third case the
    // switches are on, but the enrolment is from 2014, so the defaults are used as if they were
    // off.
    const Case cases[] = {
        {"error on",
         true,
         "2016-03-01",
         "",
         {"NAT00080/Industry Of Employment: The Industry Of Employment must not be blank",
          "NAT00080/Occupation: The Occupation must not be blank",
          "NAT00100/Recognition: The Prior Education Recognition must not be blank"}},
        {"error off", false, "2016-03-01", "C", {}},
        {"no enrolment since 2015", true, "2014-03-01", "C", {}},
    };
    for (const Case& each : cases) {
        // The student and the enrolment are shared by the cases; only the date moves, which must
        // happen before the run reads it.
        other("update [Enrolment] set [enrolmentDate] = '" + std::string(each.enrolmentDate) +
              "' where [_identity] = " + std::to_string(enrolment));
        AvetmissExportDetail* made = national(2, 2, 2016);
        made->industryOfEmploymentError = made->occupationError = made->recognitionError = each.errorOn;
        made->industryOfEmploymentDefault = com::String("C");
        made->occupationDefault = com::String("2");
        made->recognitionDefault = com::String("A");
        collect(made, [&](TestNationalThread& thread) {
            AvetmissStudent* client = thread.lookupStudent(employed)->_student;
            EXPECT_EQ(std::string(client->industryOfEmployment.text()), each.industry) << each.what;
            // The second default is used unless the case expects errors, which needs the switch on
            // and an empty industry.
            EXPECT_EQ(std::string(client->occupation.text()), each.errorOn && each.industry[0] == 0 ? "" : "2");
            AvetmissPriorEducation* prior = client->children<AvetmissPriorEducation>().first();
            ASSERT_NE(prior, nullptr);
            EXPECT_EQ(std::string(prior->priorEducation.text()), "410");
            EXPECT_EQ(std::string(prior->recognition.text()), each.industry[0] == 0 ? "" : "A");
            AvetmissDisability* disability = client->children<AvetmissDisability>().first();
            ASSERT_NE(disability, nullptr);
            EXPECT_EQ(std::string(disability->disabilityType.text()), "12");
            EXPECT_EQ(nationaltest::heldLines(thread), each.errors) << each.what;
        });
    }
}

TEST_P(AvetmissExportLookupsServer, EachRowIsReadOnceARun)
{
    const int person = student({});
    const int qualification = course({});
    const int unit = module({});
    const int unreported = module({{"identifier", "N1"}, {"reportAs", item(CHOICE(ModuleReportAs, nothing))}});
    collect(national(5), [&](TestNationalThread& thread) {
        // Made inside the run, so that statements from its start-up are not among those counted.
        recordclassestest::Statements statements;
        for (int time = 0; time < 30; ++time)
            thread.lookupStudent(person);
        for (int time = 0; time < 200; ++time)
            thread.lookupCourse(qualification);
        for (int time = 0; time < 500; ++time)
            thread.lookupModule(unit);
        // A null answer has to be remembered as well. If the run kept only the modules it found,
        // this loop would read the same row 50 times.
        for (int time = 0; time < 50; ++time)
            EXPECT_EQ(thread.lookupModule(unreported), nullptr);
        auto reads = [&](const std::string& table) { return rowReads(statements, table); };
        EXPECT_EQ(reads("[Student]"), 1) << testing::PrintToString(statements.holding("from [Student]"));
        EXPECT_EQ(reads("[Course]"), 1);
        // One read for the reported module and one for the module that reports as nothing.
        EXPECT_EQ(reads("[Module]"), 2) << testing::PrintToString(statements.holding("from [Module]"));
        EXPECT_EQ(reads("[StudentAvetmiss]"), 1);
        EXPECT_EQ(thread.collection()->counts(4).records, 1);
        EXPECT_EQ(thread.collection()->counts(2).records, 1);
        // The unreported module was looked up 50 times and left no record.
        EXPECT_EQ(thread.collection()->counts(3).records, 1);
    });
}

// The students a collector plans are read together, in a few statements for all of them, and each
// answers as it does read alone: the same records, children and errors, in the order met. A
// planned student whose row is gone fails only when it is met.
TEST_P(AvetmissExportLookupsServer, PlannedStudentsAreReadTogetherAndAnswerAsAlone)
{
    const int ann = student({{"surname", "Ann"}}, {{"hasDisability", "Y"}});
    insert(schema::table::StudentDisability,
           {{"studentAvetmiss", std::to_string(detailsOf(ann))}, {"disability", "'12'"}});
    insert(schema::table::StudentDisability,
           {{"studentAvetmiss", std::to_string(detailsOf(ann))}, {"disability", "'14'"}});
    const int bare = student({{"surname", "Bare"}}, {{"-", ""}});
    // Carries faults in both files, a bad e-mail address and phone number and an invalid language,
    // so that the order of the errors can be compared too.
    const int bob = student({{"surname", "Bob"}, {"email", "not an address"}, {"homePhone", "12"}},
                            {{"hasPriorEducation", "Y"}, {"language", "0"}});
    insert(schema::table::StudentPriorEducation,
           {{"studentAvetmiss", std::to_string(detailsOf(bob))}, {"priorEducation", "'410'"}});
    // An identity without a row, used to plan a student that no longer exists.
    const int gone = 99999;
    // Differs from the order in which the students were inserted, so answers given in table order
    // would be noticed.
    const std::vector<int> met = {bob, bare, ann};
    // What each look-up gives: the client's identifier and surname, its children, then every
    // error held so far.
    auto answers = [&](TestNationalThread& thread) {
        std::vector<std::string> seen;
        for (int identity : met) {
            AvetmissStudent* client = thread.lookupStudent(identity)->_student;
            std::string line = std::string(client->identifier().text()) + " " +
                client->children<AvetmissPostal>().first()->surname.text();
            com::Contains<AvetmissStudent, AvetmissDisability>::Iterate disabilities(client);
            while (AvetmissDisability* each = disabilities.next())
                line += " D" + std::string(each->disabilityType.text());
            com::Contains<AvetmissStudent, AvetmissPriorEducation>::Iterate priors(client);
            while (AvetmissPriorEducation* each = priors.next())
                line += " P" + std::string(each->priorEducation.text());
            seen.push_back(line);
        }
        // The errors come after all look-ups, in the order in which they were held: Bob's three
        // first, then the one for Bare.
        for (const std::string& error : nationaltest::heldLines(thread))
            seen.push_back(error);
        return seen;
    };
    std::vector<std::string> alone;
    // The run without a plan is the yardstick. It is first compared with a written-out list, so
    // that two equally wrong runs could not pass as equal.
    collect(national(1, 3, 2019), [&](TestNationalThread& thread) { alone = answers(thread); });
    const std::vector<std::string> expected = {"T1003 Bob P410",
                                               "T1002 Bare",
                                               "T1001 Ann D12 D14",
                                               "NAT00085/Email: The Email must be valid",
                                               "NAT00085/Phone Home: The Home Phone must be valid",
                                               "NAT00080/Language: The Language (Spoken at Home) must be valid",
                                               "NAT00080/: AVETMISS details are missing"};
    EXPECT_EQ(alone, expected);
    collect(national(1, 3, 2019), [&](TestNationalThread& thread) {
        recordclassestest::Statements statements;
        // The plan has its own order, names Bob twice and includes the missing student. None of
        // this may change the answers or raise an error at this point.
        thread.planStudents({bob, gone, bare, bob, ann});
        EXPECT_EQ(answers(thread), alone);
        auto reads = [&](const std::string& table) { return rowReads(statements, table); };
        // One statement for the whole batch. Reading the three students one by one would give
        // three.
        EXPECT_EQ(reads("[Student]"), 1) << testing::PrintToString(statements.holding("from [Student]"));
        EXPECT_EQ(reads("[StudentAvetmiss]"), 1);
        EXPECT_EQ(statements.holding("[StudentDisability]").size(), 1u);
        EXPECT_EQ(statements.holding("[StudentPriorEducation]").size(), 1u);
        try {
            // The missing row surfaces here, at the look-up, as an exception whose trace names the
            // student's identity.
            thread.lookupStudent(gone);
            ADD_FAILURE() << "a student whose row is gone was looked up";
        } catch (com::Exception& failure) {
            const std::string trace = com::Thread::messageText(failure.trace());
            EXPECT_NE(trace.find("Unable to export Student"), std::string::npos) << trace;
            EXPECT_NE(trace.find(" - Identity: # 99999"), std::string::npos) << trace;
        }
    });

    // Victoria reads the student numbers and the enrolments since 2015 of the batch as well: Bob,
    // enrolled in 2016 and employed without an industry, stores its error; Ann, enrolled in 2014,
    // takes the default.
    other("update [StudentAvetmiss] set [industryOfEmployment] = NULL, [employmentStatus] = '01'");
    insert(schema::table::Enrolment, {{"student", std::to_string(bob)}, {"enrolmentDate", "'2016-03-01'"}});
    insert(schema::table::Enrolment, {{"student", std::to_string(ann)}, {"enrolmentDate", "'2014-03-01'"}});
    insert(schema::table::VictorianStudentNumber, {{"student", std::to_string(ann)}, {"vsn", "'123456789'"}});
    // Builds a new detail on each call, so the unplanned and the planned run start from equal
    // settings.
    auto victorian = [&] {
        AvetmissExportDetail* made = national(2, 3, 2019);
        made->industryOfEmploymentError = true;
        made->industryOfEmploymentDefault = com::String("C");
        return made;
    };
    auto victorianAnswers = [&](TestNationalThread& thread) {
        std::vector<std::string> seen = answers(thread);
        // Looks the students up once more in the same run to read two further fields, which adds
        // neither records nor errors.
        for (int identity : met) {
            AvetmissStudent* client = thread.lookupStudent(identity)->_student;
            seen.push_back(std::string(client->victorianStudentNumber.text()) + "/" +
                           client->industryOfEmployment.text());
        }
        return seen;
    };
    collect(victorian(), [&](TestNationalThread& thread) { alone = victorianAnswers(thread); });
    // Ann's student number with the default industry, since her enrolment is from 2014. The lone
    // slash checked next is an answer with neither a number nor an industry, as expected of Bob.
    EXPECT_NE(std::find(alone.begin(), alone.end(), "123456789/C"), alone.end()) << testing::PrintToString(alone);
    EXPECT_NE(std::find(alone.begin(), alone.end(), "/"), alone.end()) << testing::PrintToString(alone);
    collect(victorian(), [&](TestNationalThread& thread) {
        recordclassestest::Statements statements;
        thread.planStudents({bob, bare, ann});
        EXPECT_EQ(victorianAnswers(thread), alone);
        // Both tables that Victoria adds are read for the whole batch too, with one statement
        // each.
        EXPECT_EQ(statements.holding("from [VictorianStudentNumber]").size(), 1u);
        EXPECT_EQ(statements.holding("from [Enrolment]").size(), 1u)
            << testing::PrintToString(statements.holding("from [Enrolment]"));
    });
}

TEST_P(AvetmissExportLookupsServer, TheLookedUpRecordsOfAnActivityAreWrittenWithoutAnError)
{
    // What the look-ups fill must be what the writers take: a national release 8.0 run of one
    // activity over them ends with its files and no error. The location's name, upper-cased to
    // "CAF\xC9 CAMPUS", is written in its ASCII form with a warning that says so.
    const int place = location("mel01", "Caf\xE9 Campus", "12 Collins Street");
    const int program = course({{"isVet", "0"}});
    const int unit = module({});
    // Overseas, so that the fixed address codes pass through the writer, and with a valid USI,
    // which must reach the file unchanged.
    const int person = student({{"residentialCountry", "2100"}, {"postalCountry", "2100"}},
                               {{"industryOfEmployment", "C"}, {"occupation", "1"}}, "BNGH7C75FN");
    AvetmissExportDetail* made = national(9, 3, 2019);
    collect(made, [&](TestNationalThread& thread) {
        // An activity ties the looked-up records together: it points at the organisation,
        // location, course, module and student, as an exported enrolment would.
        AvetmissActivity* activity = thread.addRecord<AvetmissActivity>(CHOICE(AvetmissErrorType, moduleEnrolment), 51);
        activity->setOrganisation(thread.organisation());
        activity->setLocation(thread.lookupLocation(place));
        activity->setCourse(thread.lookupCourse(program)->_avetmissCourse);
        activity->setModule(thread.lookupModule(unit));
        activity->setStudent(thread.lookupStudent(person)->_student);
        activity->outcomeNational.setText("70");
    });
    // The files are written after the lambda returns, so warnings and results are read from the
    // collection that the fixture still holds. The "(w)" marks a warning, which does not stop the
    // files from being saved.
    EXPECT_EQ(nationaltest::heldLines(*national_),
              Lines{"(w) NAT00020/Name: The Name \"CAF\xC9 CAMPUS\" is written as \"CAFE CAMPUS\""});
    EXPECT_TRUE(national_->saved);
    // Read as binary, so the bytes are searched just as they were written.
    auto file = [&](const char* name) {
        std::ifstream in(folder() + "/" + name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    // The code was entered as mel01 and must be in the file in capitals.
    EXPECT_NE(file("NAT00020.txt").find("MEL01"), std::string::npos);
    EXPECT_NE(file("NAT00020.txt").find("CAFE CAMPUS"), std::string::npos);
    EXPECT_NE(file("NAT00080.txt").find("OSPC"), std::string::npos);
    EXPECT_NE(file("NAT00080.txt").find("BNGH7C75FN"), std::string::npos);
    EXPECT_NE(file("NAT00030.txt").find("NONVET"), std::string::npos);
}

// Without this line the suite has no parameters, and none of the tests above would run on a
// server.
ODBC_ON_BOTH_SERVERS(AvetmissExportLookupsServer);

}  // namespace avetmissexportlookupstest
