// The titles of the codes of the organisation, location, program, subject, client and RAPT records,
// looked up in the schema's classifications over the shipped catalogue for the state of the
// collection's reporting system.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Avetmiss/AvetmissCollection.h"
#include "SchemaDefinitionSupport.h"
#include "support/AvetmissTestSupport.h"

namespace {

using avetmisstest::text;

// No title is written out here. Each code is looked up straight in its classification for the
// state paired with the system, and the record's own title method must answer the same text, so a
// change of wording in the catalogue does not break the test.
TEST(AvetmissTitles, CodesGiveTheirCatalogueTitleForTheSystemsState)
{
    framework::Framework* schema = schemadefinitiontest::builtSchema();
    // Leaves the test at once on null, as every look-up below goes through this pointer.
    ASSERT_TRUE(schema);
    // The system and the state its titles are looked up for.
    const struct {
        int system;
        // Used for the expected side and to choose the concession code; the collection is never
        // given it and must arrive at it from the system. For 1, 2, 5 and 9 the two numbers agree,
        // while 10 and 14 take the titles of state 1, 11 those of state 3 and 12 those of state 5.
        int state;
    } systems[] = {{1, 1}, {2, 2}, {5, 5}, {9, 9}, {10, 1}, {11, 3}, {12, 5}, {14, 1}};
    for (const auto& reporting : systems) {
        // Release 3 throughout, so only the system varies. A new collection for each system keeps
        // the codes stored for one out of the next.
        AvetmissCollection* collection =
            AvetmissCollection::create(avetmiss::AvetmissRelease(3), avetmiss::AvetmissSystem(reporting.system));
        AvetmissOrganisation* organisation = collection->addOrganisation();
        AvetmissLocation* location = collection->addLocation();
        AvetmissCourse* course = collection->addCourse();
        AvetmissModule* module = collection->addModule();
        AvetmissStudent* student = collection->addStudent();
        AvetmissDisability* disability = collection->addDisability();
        AvetmissPriorEducation* prior = collection->addPriorEducation();
        AvetmissActivity* activity = collection->addActivity();
        AvetmissRAPTStudent* raptStudent = collection->addRAPTStudent();
        AvetmissRAPTEnrolment* enrolment = collection->addRAPTEnrolment();
        // One row per title method. Several rows share a classification, such as Country for the
        // location, the student and the RAPT student, because each record has a method of its own
        // that could look in the wrong place.
        const struct {
            const char* classification;
            // Points into the record itself, so that what the loop stores is what the title method
            // reads.
            com::String* field;
            const char* code;
            // Called twice per row, with the code stored and then with one that has no title, so
            // it must be a call and not a text fetched while the table is built, before the fields
            // are set.
            std::function<com::String()> title;
        } lookUps[] = {
            {"TrainingOrganisationType", &organisation->typeIdentifier, "91",
             [&] { return organisation->typeTitle(); }},
            {"Country", &location->countryIdentifier, "1101", [&] { return location->countryTitle(); }},
            {"Recognition", &course->recognitionIdentifier, "11", [&] { return course->recognitionTitle(); }},
            {"LevelOfEducation", &course->levelOfEducation, "514", [&] { return course->levelOfEducationTitle(); }},
            {"FieldOfEducation4", &course->fieldOfEducation, "0803", [&] { return course->fieldOfEducationTitle(); }},
            {"Anzsco", &course->anzsco, "511111", [&] { return course->anzscoTitle(); }},
            {"FieldOfEducation6", &module->fieldOfEducation, "080301", [&] { return module->fieldOfEducationTitle(); }},
            {"HighestSchoolLevelCompleted", &student->highestSchoolLevel, "12",
             [&] { return student->highestSchoolLevelTitle(); }},
            {"Gender", &student->gender, "F", [&] { return student->genderTitle(); }},
            {"IndigenousStatus", &student->indigenousStatus, "4", [&] { return student->indigenousStatusTitle(); }},
            {"Language", &student->language, "1201", [&] { return student->languageTitle(); }},
            {"EmploymentStatus", &student->employmentStatus, "01", [&] { return student->employmentStatusTitle(); }},
            {"Country", &student->countryIdentifier, "1101", [&] { return student->countryTitle(); }},
            {"ProficiencyInSpokenEnglish", &student->proficiencyInSpokenEnglish, "1",
             [&] { return student->proficiencyInSpokenEnglishTitle(); }},
            {"SurveyContactStatus", &student->surveyContactStatus, "A",
             [&] { return student->surveyContactStatusTitle(); }},
            {"VicIndustryOfEmployment", &student->industryOfEmployment, "A",
             [&] { return student->industryOfEmploymentTitle(); }},
            {"VicOccupation", &student->occupation, "1", [&] { return student->occupationTitle(); }},
            {"Disability", &disability->disabilityType, "11", [&] { return disability->disabilityTitle(); }},
            {"PriorEducation", &prior->priorEducation, "410", [&] { return prior->priorEducationTitle(); }},
            {"PriorEducationRecognition", &prior->recognition, "A", [&] { return prior->recognitionTitle(); }},
            {"DeliveryMode7", &activity->deliveryMode, "10", [&] { return activity->deliveryModeTitle(); }},
            {"DeliveryModeCombination", &activity->deliveryModeCombination, "YNN",
             [&] { return activity->deliveryModeCombinationTitle(); }},
            {"OutcomeNational", &activity->outcomeNational, "20", [&] { return activity->outcomeNationalTitle(); }},
            {"FundingSourceNational", &activity->fundingNational, "11",
             [&] { return activity->fundingNationalTitle(); }},
            {"CommencingCourse", &activity->commencingCourse, "3", [&] { return activity->commencingCourseTitle(); }},
            {"StudyReason", &activity->studyReason, "01", [&] { return activity->studyReasonTitle(); }},
            {"SchoolType", &activity->schoolType, "21", [&] { return activity->schoolTypeTitle(); }},
            {"DeliveryModePredominant", &activity->predominantDeliveryMode, "I",
             [&] { return activity->predominantDeliveryModeTitle(); }},
            {"DeliveryMode", &activity->deliveryModeWA, "10", [&] { return activity->deliveryModeWATitle(); }},
            {"Gender", &raptStudent->gender, "F", [&] { return raptStudent->genderTitle(); }},
            {"Country", &raptStudent->country, "1101", [&] { return raptStudent->countryTitle(); }},
            {"Language", &raptStudent->language, "1201", [&] { return raptStudent->languageTitle(); }},
            {"ProficiencyInSpokenEnglish", &raptStudent->proficiencyInSpokenEnglish, "1",
             [&] { return raptStudent->proficiencyInSpokenEnglishTitle(); }},
            {"IndigenousStatus", &raptStudent->indigenousStatus, "4",
             [&] { return raptStudent->indigenousStatusTitle(); }},
            {"Disability", &raptStudent->disability, "11", [&] { return raptStudent->disabilityTitle(); }},
            {"HighestSchoolLevelCompleted", &raptStudent->highestSchoolLevel, "12",
             [&] { return raptStudent->highestSchoolLevelTitle(); }},
            {"PriorEducation", &raptStudent->priorEducation, "410", [&] { return raptStudent->priorEducationTitle(); }},
            {"EmploymentStatus", &raptStudent->employmentStatus, "01",
             [&] { return raptStudent->employmentStatusTitle(); }},
            {"StudyReason", &raptStudent->studyReason, "01", [&] { return raptStudent->studyReasonTitle(); }},
            {"RAPTDeliveryStrategy", &enrolment->deliveryStrategy, "90",
             [&] { return enrolment->deliveryStrategyTitle(); }},
            {"ConcessionType", &enrolment->concessionType, reporting.state == 5 ? "Z" : "N",
             [&] { return enrolment->concessionTypeTitle(); }},
            {"WaOutcome", &enrolment->outcome, "1", [&] { return enrolment->outcomeTitle(); }},
            {"RAPTDeliveryMode", &enrolment->deliveryModePredominant, "Z",
             [&] { return enrolment->deliveryModePredominantTitle(); }},
            {"RAPTDeliveryMode", &enrolment->deliveryModeSupplementary1, "@",
             [&] { return enrolment->deliveryModeSupplementary1Title(); }},
            {"RAPTDeliveryMode", &enrolment->deliveryModeSupplementary2, "Z",
             [&] { return enrolment->deliveryModeSupplementary2Title(); }},
            {"SurveyContactStatus", &enrolment->surveyContactStatus, "A",
             [&] { return enrolment->surveyContactStatusTitle(); }},
        };
        for (const auto& lookUp : lookUps) {
            // Reads as "Gender system 9". Rows that share a classification share this text too, so
            // it does not tell the student's row from the RAPT student's.
            SCOPED_TRACE(std::string(lookUp.classification) + " system " + std::to_string(reporting.system));
            framework::ModelOfClassification* classification = nullptr;
            // An unknown name ends the whole test, the remaining systems included, since the
            // pointer it should have filled is used next.
            ASSERT_TRUE(schema->findClassificationByName(classification, com::Atom::intern(lookUp.classification)));
            com::String expected;
            // False where the code has no title for this state, which is no failure by itself: the
            // title method is then expected to answer an empty text.
            const bool known =
                classification->findTitle(com::String(lookUp.code), expected, com::State(reporting.state));
            *lookUp.field = com::String(lookUp.code);
            EXPECT_EQ(known ? text(expected) : std::string(), text(lookUp.title()));
            // The concession types are those of a few states only, Western Australia's among them.
            const bool concession = lookUp.field == &enrolment->concessionType;
            // Without this the comparison above could pass with nothing found, empty against
            // empty. System 9 must therefore know the code of every row but the concession type,
            // and system 12, whose state 5 makes that row's code "Z", must know the concession
            // type. For the other systems a missing title is accepted.
            if ((reporting.system == 9 && !concession) || (reporting.system == 12 && concession)) {
                EXPECT_TRUE(known) << lookUp.code;
            }
            *lookUp.field = com::String("%%");
            // The same record, asked again after its code has changed, must answer empty and not
            // the title it gave before. The field keeps "%%" afterwards, which disturbs no later
            // row because no two rows point at the same field.
            EXPECT_EQ("", text(lookUp.title()));
        }
    }
}

}  // namespace
