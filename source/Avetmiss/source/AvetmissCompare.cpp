/*
 * Compares two collections file by file and records what was added, changed or deleted. Each kind
 * of record has a key function, which writes the fields that identify it into a byte string, and a
 * match function, which hands its other compared fields to a Tally. compareFile pairs records with
 * equal keys and fills the counts of the with collection, while fieldDiffers runs the same match
 * functions on a single pair. Where a field belongs thus decides how a difference shows: in the
 * key it gives one deleted and one added record, in the match a changed one.
 */
#include "Avetmiss/AvetmissCompare.h"

#include <cstring>
#include <unordered_map>

// The counts of one file on the with collection, and whether the pair in hand differs: each
// compare call adds 1 to the count of every field number it is given when its values differ.
class AvetmissCompare::Tally {
public:
    // The counts are held by reference, so they must outlive the Tally and have a slot for every
    // field number passed in: hit does not check its index.
    explicit Tally(std::vector<int32_t>& counts) : _counts(counts) {}

    // The counts run on over all pairs of a file and cannot tell whether this pair differs, so the
    // flag does. A new Tally is made for each pair to start it at false.
    bool differs = false;

    // Used mostly for codes, where a change of letter case is a change. text below ignores case,
    // so "SMITH" against "Smith" counts as equal there.
    void exact(const com::String& a, const com::String& b, int field)
    {
        if (!a.equals(b))
            hit(field);
    }
    void text(const com::String& a, const com::String& b, int field)
    {
        if (!a.equalsIgnoringCase(b))
            hit(field);
    }
    // A value two positions of the field list name counts under both.
    void exact(const com::String& a, const com::String& b, int field, int twin)
    {
        if (!a.equals(b))
            hit(field, twin);
    }
    void text(const com::String& a, const com::String& b, int field, int twin)
    {
        if (!a.equalsIgnoringCase(b))
            hit(field, twin);
    }
    void state(const com::State& a, const com::State& b, int field)
    {
        if (!(a == b))
            hit(field);
    }
    void number(int32_t a, bool aNull, int32_t b, bool bNull, int field, int twin = -1)
    {
        // No value is not the same as zero: a null on one side alone counts as a difference even
        // when both numbers are 0.
        if (a != b || aNull != bNull)
            hit(field, twin);
    }
    void date(const com::Clock& a, const com::Clock& b, int field, int twin = -1)
    {
        if (!a.equals(b))
            hit(field, twin);
    }
    void reference(const AvetmissRecord* a, const AvetmissRecord* b, int field)
    {
        // !a != !b is true when just one reference is present. Two absent ones are equal, and two
        // present ones are compared by identifier, because records of two collections are separate
        // objects even when they describe the same student.
        if (!a != !b || (a && !a->identifier().equals(b->identifier())))
            hit(field);
    }

private:
    void hit(int field, int twin = -1)
    {
        // A value with a twin raises two counts but is still one difference: scheduled hours of 10
        // against 12 add 1 to field 10 and to field 29, and the pair is one changed record. A twin
        // of -1 means there is no second position.
        differs = true;
        ++_counts[size_t(field)];
        if (twin >= 0)
            ++_counts[size_t(twin)];
    }

    std::vector<int32_t>& _counts;
};

namespace avetmisscompare {

using Tally = AvetmissCompare::Tally;

// Key parts, each length-prefixed so that no two different keys write the same text.
void keyExact(const com::String& value, std::string& key)
{
    // Without the length, "AB" followed by "C" would give the same bytes as "A" followed by "BC".
    // The length goes in as raw machine bytes, which is enough because keys are compared within
    // one run and not stored.
    const uint32_t length = uint32_t(value.length());
    key.append(reinterpret_cast<const char*>(&length), sizeof length);
    key.append(value.text(), length);
}

void keyText(const com::String& value, std::string& key)
{
    const size_t from = key.size();
    keyExact(value, key);
    // Starts past the four length bytes. A value 65 characters long has the byte 'A' in its
    // length, and lowering that would turn it into another length. Bytes outside A to Z are left
    // as they are.
    for (size_t at = from + sizeof(uint32_t); at < key.size(); ++at)
        if (key[at] >= 'A' && key[at] <= 'Z')
            key[at] = char(key[at] - 'A' + 'a');
}

void keyDate(const com::Clock& value, std::string& key)
{
    // A date takes eight bytes whatever its value, so it needs no length prefix to stay apart from
    // the next part.
    const int64_t count = value.value();
    key.append(reinterpret_cast<const char*>(&count), sizeof count);
}

// An absent reference differs from every present one, the empty identifier too.
void keyReference(const AvetmissRecord* value, std::string& key)
{
    // Two records that both lack the reference do share this part of the key and can be paired.
    key.push_back(value ? '\1' : '\0');
    if (value)
        keyExact(value->identifier(), key);
}

// Identifiers go in with their exact case, so "ab1" against "AB1" is not a change but one deleted
// and one added record.
void keyIdentifier(const AvetmissRecord* record, std::string& key) { keyExact(record->identifier(), key); }

void keyOrganisation(const AvetmissOrganisation* record, std::string& key) { keyIdentifier(record, key); }

void matchOrganisation(const AvetmissOrganisation* b, const AvetmissOrganisation* w, Tally& t)
{
    // In all the match functions the base record comes first and the last numbers are positions in
    // the file's titles. Field 0 is missing here because it is the key. The numbers must agree
    // with Titles: a wrong one counts the change under another title, and one beyond the file's
    // count would write outside the vector.
    t.text(b->nameText, w->nameText, 1);
    t.exact(b->typeIdentifier, w->typeIdentifier, 2);
    t.text(b->address1, w->address1, 3);
    t.text(b->address2, w->address2, 4);
    t.text(b->suburb, w->suburb, 5);
    t.text(b->postcode, w->postcode, 6);
    t.state(b->state, w->state, 7);
    t.text(b->contactName, w->contactName, 8);
    t.text(b->telephone, w->telephone, 9);
    t.text(b->facsimile, w->facsimile, 10);
    t.text(b->email, w->email, 11);
    t.text(b->vendorSoftware, w->vendorSoftware, 12);
    t.text(b->vendorEmail, w->vendorEmail, 13);
    t.text(b->publicPrivate, w->publicPrivate, 14);
}

void keyLocation(const AvetmissLocation* record, std::string& key)
{
    // The organisation is part of the key, so equal location identifiers under two organisations
    // are not paired with each other.
    keyReference(record->organisation(), key);
    keyIdentifier(record, key);
}

void matchLocation(const AvetmissLocation* b, const AvetmissLocation* w, Tally& t)
{
    t.text(b->nameText, w->nameText, 2);
    t.text(b->postcode, w->postcode, 3);
    t.state(b->state, w->state, 4);
    t.text(b->suburb, w->suburb, 5);
    t.exact(b->countryIdentifier, w->countryIdentifier, 6);
    t.text(b->statisticalLocalArea, w->statisticalLocalArea, 7);
    t.text(b->building, w->building, 8);
    t.text(b->flat, w->flat, 9);
    t.text(b->streetNumber, w->streetNumber, 10);
    t.text(b->streetName, w->streetName, 11);
}

void keyCourse(const AvetmissCourse* record, std::string& key) { keyIdentifier(record, key); }

void matchCourse(const AvetmissCourse* b, const AvetmissCourse* w, Tally& t)
{
    t.text(b->nameText, w->nameText, 1);
    t.number(b->nominalHours, b->nominalHoursNull, w->nominalHours, w->nominalHoursNull, 2);
    t.exact(b->recognitionIdentifier, w->recognitionIdentifier, 3);
    t.exact(b->levelOfEducation, w->levelOfEducation, 4);
    t.exact(b->fieldOfEducation, w->fieldOfEducation, 5);
    t.exact(b->anzsco, w->anzsco, 6);
    t.text(b->vetFlag, w->vetFlag, 7);
    t.text(b->waCode, w->waCode, 8);
}

void keyModule(const AvetmissModule* record, std::string& key) { keyIdentifier(record, key); }

void matchModule(const AvetmissModule* b, const AvetmissModule* w, Tally& t)
{
    // The module's identifier is field 1, so field 0 is compared here. Field 6 is the second title
    // "Code" of this file and belongs to waCode.
    t.text(b->subjectFlag, w->subjectFlag, 0);
    t.text(b->nameText, w->nameText, 2);
    t.exact(b->fieldOfEducation, w->fieldOfEducation, 3);
    t.text(b->vetFlag, w->vetFlag, 4);
    t.number(b->nominalHours, b->nominalHoursNull, w->nominalHours, w->nominalHoursNull, 5);
    t.text(b->waCode, w->waCode, 6);
}

void keyStudent(const AvetmissStudent* record, std::string& key) { keyIdentifier(record, key); }

void matchStudent(const AvetmissStudent* b, const AvetmissStudent* w, Tally& t)
{
    // Fields 1 to 30 are each compared once, which with the identifier in field 0 covers all 31
    // titles. A title added to this file needs a call here or a part in the key, or its changes go
    // unnoticed.
    t.text(b->nameText, w->nameText, 1);
    t.exact(b->highestSchoolLevel, w->highestSchoolLevel, 2);
    t.text(b->yearHighestSchoolLevel, w->yearHighestSchoolLevel, 3);
    t.exact(b->gender, w->gender, 4);
    t.date(b->dateOfBirth, w->dateOfBirth, 5);
    t.text(b->postcode, w->postcode, 6);
    t.exact(b->indigenousStatus, w->indigenousStatus, 7);
    t.exact(b->language, w->language, 8);
    t.exact(b->employmentStatus, w->employmentStatus, 9);
    t.exact(b->countryIdentifier, w->countryIdentifier, 10);
    // This and the next line compare just the flags; the disabilities and prior educations
    // themselves are compared as files 6 and 7.
    t.text(b->disabilityFlag, w->disabilityFlag, 11);
    t.text(b->priorEducationFlag, w->priorEducationFlag, 12);
    t.text(b->atSchoolFlag, w->atSchoolFlag, 13);
    t.exact(b->proficiencyInSpokenEnglish, w->proficiencyInSpokenEnglish, 14);
    t.text(b->suburb, w->suburb, 15);
    t.text(b->uniqueStudentIdentifier, w->uniqueStudentIdentifier, 16);
    t.state(b->state, w->state, 17);
    t.text(b->building, w->building, 18);
    t.text(b->flat, w->flat, 19);
    t.text(b->streetNumber, w->streetNumber, 20);
    t.text(b->streetName, w->streetName, 21);
    t.exact(b->surveyContactStatus, w->surveyContactStatus, 22);
    t.text(b->statisticalArea1, w->statisticalArea1, 23);
    t.text(b->statisticalArea2, w->statisticalArea2, 24);
    t.text(b->victorianStudentNumber, w->victorianStudentNumber, 25);
    t.exact(b->industryOfEmployment, w->industryOfEmployment, 26);
    t.exact(b->occupation, w->occupation, 27);
    t.text(b->learnerUniqueIdentifier, w->learnerUniqueIdentifier, 28);
    t.text(b->englishMainLanguage, w->englishMainLanguage, 29);
    t.text(b->educationIdentifier, w->educationIdentifier, 30);
}

// The student is the whole key, so several postal records of one student are paired by their order
// in the list, first with first.
void keyPostal(const AvetmissPostal* record, std::string& key) { keyReference(record->student(), key); }

void matchPostal(const AvetmissPostal* b, const AvetmissPostal* w, Tally& t)
{
    t.text(b->title, w->title, 1);
    t.text(b->givenNames, w->givenNames, 2);
    t.text(b->surname, w->surname, 3);
    t.text(b->address1, w->address1, 4);
    t.text(b->address2, w->address2, 5);
    t.text(b->building, w->building, 6);
    t.text(b->flat, w->flat, 7);
    t.text(b->streetNumber, w->streetNumber, 8);
    t.text(b->streetName, w->streetName, 9);
    t.text(b->deliveryBox, w->deliveryBox, 10);
    t.text(b->suburb, w->suburb, 11);
    t.text(b->postcode, w->postcode, 12);
    t.state(b->state, w->state, 13);
    t.text(b->phoneHome, w->phoneHome, 14);
    t.text(b->phoneWork, w->phoneWork, 15);
    t.text(b->mobile, w->mobile, 16);
    t.text(b->email, w->email, 17);
    t.text(b->emailAlternative, w->emailAlternative, 18);
}

void keyDisability(const AvetmissDisability* record, std::string& key)
{
    // The type is folded to lower case, so a difference in case alone still pairs the two records
    // and, with nothing left to match, is not reported.
    keyReference(record->student(), key);
    keyText(record->disabilityType, key);
}

// Every field of a disability is in its key.
void matchDisability(const AvetmissDisability*, const AvetmissDisability*, Tally&) {}

void keyPriorEducation(const AvetmissPriorEducation* record, std::string& key)
{
    // priorEducation tells apart the several records one student may have. With the student alone
    // as key, a mere change of their order would show up as changes.
    keyReference(record->student(), key);
    keyText(record->priorEducation, key);
}

void matchPriorEducation(const AvetmissPriorEducation* b, const AvetmissPriorEducation* w, Tally& t)
{
    t.exact(b->recognition, w->recognition, 2);
}

void keyActivity(const AvetmissActivity* record, std::string& key)
{
    // The commencement date separates two attempts by one student at the same module in the same
    // course. If it moves, the result is one deleted and one added activity, whereas a moved start
    // date, field 5, is a change.
    keyReference(record->student(), key);
    keyReference(record->module(), key);
    keyReference(record->course(), key);
    keyDate(record->commencementDate, key);
}

// Hours (field 32) is worked out from the outcome and the hours compared here.
void matchActivity(const AvetmissActivity* b, const AvetmissActivity* w, Tally& t)
{
    // Fields 2, 3, 4 and 33 are missing below because they make up the key. Organisation and
    // location are not in it, so an activity moved to another location shows as changed.
    t.reference(b->organisation(), w->organisation(), 0);
    t.reference(b->location(), w->location(), 1);
    t.date(b->startDate, w->startDate, 5);
    t.date(b->endDate, w->endDate, 6);
    t.exact(b->deliveryMode, w->deliveryMode, 7);
    t.exact(b->deliveryModeCombination, w->deliveryModeCombination, 8);
    t.exact(b->outcomeNational, w->outcomeNational, 9);
    // Scheduled hours, tuition fee and concession type each stand at two positions, so their calls
    // pass a second number: 10 with 29, 21 with 22 and 23 with 24.
    t.number(b->scheduledHours, b->scheduledHoursNull, w->scheduledHours, w->scheduledHoursNull, 10, 29);
    t.exact(b->fundingNational, w->fundingNational, 11);
    t.exact(b->commencingCourse, w->commencingCourse, 12);
    t.text(b->apprenticeContract, w->apprenticeContract, 13);
    t.text(b->apprenticeStudent, w->apprenticeStudent, 14);
    t.exact(b->studyReason, w->studyReason, 15);
    t.text(b->vetInSchools, w->vetInSchools, 16);
    t.text(b->specificFunding, w->specificFunding, 17);
    t.exact(b->schoolType, w->schoolType, 18);
    t.text(b->outcomeOrganisation, w->outcomeOrganisation, 19);
    t.exact(b->fundingState, w->fundingState, 20);
    t.number(b->tuitionFee, b->tuitionFeeNull, w->tuitionFee, w->tuitionFeeNull, 21, 22);
    t.exact(b->concessionType, w->concessionType, 23, 24);
    t.text(b->purchasingContract, w->purchasingContract, 25);
    t.text(b->purchasingSchedule, w->purchasingSchedule, 26);
    t.number(b->attendedHours, b->attendedHoursNull, w->attendedHours, w->attendedHoursNull, 27);
    t.text(b->associatedCourse, w->associatedCourse, 28);
    t.exact(b->predominantDeliveryMode, w->predominantDeliveryMode, 30);
    t.text(b->specialProgram, w->specialProgram, 31);
    t.text(b->eligibilityExemption, w->eligibilityExemption, 34);
    t.text(b->vetFeeHelp, w->vetFeeHelp, 35);
    t.exact(b->industryCode, w->industryCode, 36);
    t.date(b->enrolmentDate, w->enrolmentDate, 37);
    t.text(b->enrolmentIdentifier, w->enrolmentIdentifier, 38);
    t.number(b->otherFees, b->otherFeesNull, w->otherFees, w->otherFeesNull, 39);
    t.text(b->deliveryABN, w->deliveryABN, 40);
    t.text(b->fundingEligibilityKey, w->fundingEligibilityKey, 41);
    // Compares the identifier of the qualification and whether there is one. Changes within the
    // qualification are counted under its own file.
    t.reference(b->qualification(), w->qualification(), 42);
    t.text(b->fullTimeAttendance, w->fullTimeAttendance, 43);
    t.text(b->bookingId, w->bookingId, 44);
    t.text(b->courseSiteId, w->courseSiteId, 45);
    t.text(b->trainingPlanDeveloped, w->trainingPlanDeveloped, 46);
    t.text(b->enrolledSchool, w->enrolledSchool, 47);
    t.exact(b->trainingType, w->trainingType, 48);
    t.exact(b->deliveryModeWA, w->deliveryModeWA, 49);
    t.text(b->rollIdentifier, w->rollIdentifier, 50);
    t.exact(b->enrolmentCategory, w->enrolmentCategory, 51);
}

void keyQualification(const AvetmissQualification* record, std::string& key)
{
    // The key is made of fields 0, 1, 2, 10 and 14. Unlike an activity, a qualification moved to
    // another organisation therefore shows as deleted and added, not as changed.
    keyReference(record->organisation(), key);
    keyReference(record->course(), key);
    keyReference(record->student(), key);
    keyDate(record->commencementDate, key);
    keyIdentifier(record, key);
}

void matchQualification(const AvetmissQualification* b, const AvetmissQualification* w, Tally& t)
{
    t.text(b->year, w->year, 3);
    t.date(b->completionDate, w->completionDate, 4);
    t.text(b->issued, w->issued, 5);
    // The parchment's date and number each have two positions, 6 with 9 and 7 with 8. Field 10 is
    // passed over because the commencement date is in the key.
    t.date(b->parchmentIssued, w->parchmentIssued, 6, 9);
    t.text(b->parchmentNumber, w->parchmentNumber, 7, 8);
    t.date(b->proposedCompletionDate, w->proposedCompletionDate, 11);
    t.number(b->uniqueSupervisedHours, b->uniqueSupervisedHoursNull, w->uniqueSupervisedHours,
             w->uniqueSupervisedHoursNull, 12);
    t.exact(b->enrolmentStatus, w->enrolmentStatus, 13);
}

void keyRAPTStudent(const AvetmissRAPTStudent* record, std::string& key) { keyIdentifier(record, key); }

void matchRAPTStudent(const AvetmissRAPTStudent* b, const AvetmissRAPTStudent* w, Tally& t)
{
    // Fields 1 to 30 follow in order; the identifier, field 0, is the key. Both addresses are
    // compared line by line, so a move can raise several counts for one changed student.
    t.text(b->surname, w->surname, 1);
    t.text(b->givenNames, w->givenNames, 2);
    t.date(b->dateOfBirth, w->dateOfBirth, 3);
    t.exact(b->gender, w->gender, 4);
    t.text(b->email, w->email, 5);
    t.text(b->residentialLine1, w->residentialLine1, 6);
    t.text(b->residentialLine2, w->residentialLine2, 7);
    t.text(b->residentialSuburb, w->residentialSuburb, 8);
    t.state(b->residentialState, w->residentialState, 9);
    t.text(b->residentialPostcode, w->residentialPostcode, 10);
    t.text(b->postalLine1, w->postalLine1, 11);
    t.text(b->postalLine2, w->postalLine2, 12);
    t.text(b->postalSuburb, w->postalSuburb, 13);
    t.state(b->postalState, w->postalState, 14);
    t.text(b->postalPostcode, w->postalPostcode, 15);
    t.text(b->homePhone, w->homePhone, 16);
    t.text(b->workPhone, w->workPhone, 17);
    t.text(b->mobile, w->mobile, 18);
    t.exact(b->country, w->country, 19);
    t.text(b->languageIsEnglish, w->languageIsEnglish, 20);
    t.exact(b->language, w->language, 21);
    t.exact(b->proficiencyInSpokenEnglish, w->proficiencyInSpokenEnglish, 22);
    t.exact(b->indigenousStatus, w->indigenousStatus, 23);
    t.exact(b->disability, w->disability, 24);
    t.exact(b->highestSchoolLevel, w->highestSchoolLevel, 25);
    t.text(b->yearHighestSchoolLevel, w->yearHighestSchoolLevel, 26);
    t.text(b->atSchool, w->atSchool, 27);
    t.exact(b->priorEducation, w->priorEducation, 28);
    t.exact(b->employmentStatus, w->employmentStatus, 29);
    t.exact(b->studyReason, w->studyReason, 30);
}

void keyRAPTEnrolment(const AvetmissRAPTEnrolment* record, std::string& key)
{
    // The student, field 13, is the last part, so each student of the same unit and intake has a
    // key of their own. It comes last in the key although its title stands later than many
    // compared fields; the order is free as long as both sides use the same one.
    keyExact(record->contractedProgramOfStudy, key);
    keyExact(record->intake, key);
    keyExact(record->unitCode, key);
    keyReference(record->student(), key);
}

void matchRAPTEnrolment(const AvetmissRAPTEnrolment* b, const AvetmissRAPTEnrolment* w, Tally& t)
{
    t.text(b->unitName, w->unitName, 3);
    t.number(b->unitHours, b->unitHoursNull, w->unitHours, w->unitHoursNull, 4);
    t.exact(b->deliveryStrategy, w->deliveryStrategy, 5);
    t.exact(b->concessionType, w->concessionType, 6);
    t.exact(b->outcome, w->outcome, 7);
    t.date(b->startDate, w->startDate, 8);
    t.date(b->endDate, w->endDate, 9);
    t.text(b->locationSuburb, w->locationSuburb, 10);
    t.text(b->locationPostcode, w->locationPostcode, 11);
    t.text(b->trsNumber, w->trsNumber, 12);
    // The enrolment carries its own copy of the student's name and birth date, and that copy is
    // compared here. A correction made on the student record alone is counted under the RAPT
    // student file.
    t.text(b->surname, w->surname, 14);
    t.text(b->givenNames, w->givenNames, 15);
    t.date(b->dateOfBirth, w->dateOfBirth, 16);
    t.text(b->qualificationIssued, w->qualificationIssued, 17);
    // Going from no fee to a fee of 0 counts as a change, since the null flags are compared too.
    // The same holds for the next two amounts.
    t.number(b->courseFee, b->courseFeeNull, w->courseFee, w->courseFeeNull, 18);
    t.number(b->resourceFee, b->resourceFeeNull, w->resourceFee, w->resourceFeeNull, 19);
    t.number(b->incomeContingentLoanLiability, b->incomeContingentLoanLiabilityNull, w->incomeContingentLoanLiability,
             w->incomeContingentLoanLiabilityNull, 20);
    t.text(b->uniqueStudentNumber, w->uniqueStudentNumber, 21);
    t.exact(b->deliveryModePredominant, w->deliveryModePredominant, 22);
    t.exact(b->deliveryModeSupplementary1, w->deliveryModeSupplementary1, 23);
    t.exact(b->deliveryModeSupplementary2, w->deliveryModeSupplementary2, 24);
    t.date(b->completionDate, w->completionDate, 25);
    t.text(b->employerInvoiced, w->employerInvoiced, 26);
    t.text(b->fundingRemoved, w->fundingRemoved, 27);
    t.exact(b->surveyContactStatus, w->surveyContactStatus, 28);
}

// One pair's counts apart from any collection, for the one field asked.
template <class Kind>
bool pairFieldDiffers(const Kind* base, const Kind* with, int field, void (*match)(const Kind*, const Kind*, Tally&))
{
    com::Object::assertValid(base, "base", __FILE__, __LINE__);
    com::Object::assertValid(with, "with", __FILE__, __LINE__);
    // An unknown field number is answered with false, unlike AvetmissCollection::field, which
    // throws. The test has to come before the number is used as an index below.
    if (field < 0 || field >= AvetmissCollection::fieldCount(Kind::File))
        return false;
    // The counts are a scratch vector, so asking about a pair leaves the totals of the collection
    // alone. The whole pair is matched to answer for one field, and a caller that asks field by
    // field repeats that work each time.
    std::vector<int32_t> counts(size_t(AvetmissCollection::fieldCount(Kind::File)), 0);
    Tally tally(counts);
    match(base, with, tally);
    // match does not see the key fields, so they give false even when they differ: field 0 of two
    // different organisations, for instance. This is meant for pairs that compareFile has joined
    // by key.
    return counts[size_t(field)] != 0;
}

void clearCounts(AvetmissCollection* with, int file)
{
    AvetmissCollection::FileCounts& counts = with->counts(file);
    counts.added = 0;
    counts.changed = 0;
    counts.deleted = 0;
    // assign sets the length as well as the zeros, so that Tally can index by any field number of
    // the file.
    counts.fieldChanges.assign(size_t(AvetmissCollection::fieldCount(file)), 0);
}

}  // namespace avetmisscompare

using namespace avetmisscompare;

AvetmissCompare::AvetmissCompare(AvetmissCollection* base, AvetmissCollection* with) : _base(base), _with(with)
{
    // Both are checked once here, as compareFile uses them without a test. Both are also written
    // to: base records get the deleted mark, and with records get the changed mark, their base and
    // the counts.
    com::Object::assertValid(base, "base", __FILE__, __LINE__);
    com::Object::assertValid(with, "with", __FILE__, __LINE__);
}

bool AvetmissCompare::compare(const std::atomic<bool>* stopRequest)
{
    _stopRequest = stopRequest;
    // && ends the run at the first file that returns false, so after a stop request the remaining
    // files are not read.
    const bool whole = compareOrganisations() && compareLocations() && compareCourses() && compareModules() &&
        compareStudents() && comparePostals() && compareDisabilities() && comparePriorEducations() &&
        compareActivities() && compareQualifications() && compareRAPTStudents() && compareRAPTEnrolments();
    // The pointer is dropped, so the caller's flag need not live longer than this call.
    _stopRequest = nullptr;
    // A stop leaves some files counted and others not. Zeroing all twelve keeps a partial result
    // from being read as a whole one.
    if (!whole)
        for (int file = 0; file < AvetmissCollection::FileCount; ++file)
            clearCounts(_with, file);
    return whole;
}

// Works in three passes: base records are marked deleted and filed by key, each with record claims
// the next free base record of its key, and base records still marked are counted. With three base
// and two with records of one key, the first two pair up in list order and the third counts as
// deleted; the other way round, the third counts as added. The map keeps the work in step with the
// length of the lists, not with their product.
template <class Kind>
bool AvetmissCompare::compareFile(void (*key)(const Kind*, std::string&),
                                  void (*match)(const Kind*, const Kind*, Tally&))
{
    if (stopped())
        return false;
    clearCounts(_with, Kind::File);
    AvetmissCollection::FileCounts& counts = _with->counts(Kind::File);

    // Each key's base records in list order, and the first of them not matched yet: a matched
    // record is never unmatched again, so the pairing takes them strictly in turn.
    struct Candidates {
        std::vector<Kind*> records;
        size_t next = 0;
    };
    std::unordered_map<std::string, Candidates> byKey;
    std::string text;
    {
        typename com::Contains<AvetmissCollection, Kind>::Iterate walk(_base);
        while (Kind* record = walk.next()) {
            // Each base record is taken as deleted until a match clears the mark, which also
            // overwrites what an earlier run left.
            record->deleted = true;
            // One string serves for all keys and has to be emptied each time, because the key
            // functions append.
            text.clear();
            key(record, text);
            byKey[text].records.push_back(record);
        }
    }

    typename com::Contains<AvetmissCollection, Kind>::Iterate walk(_with);
    int32_t done = 0;
    while (Kind* record = walk.next()) {
        // Marks of an earlier comparison of this collection would show changes against files no
        // longer compared.
        record->changed = false;
        record->setBase(nullptr);
        // The low ten bits of done are zero once in 1024 records, so the request is looked at
        // often enough to stop a long file without being read for every record.
        if ((++done & 1023) == 0 && stopped())
            return false;
        text.clear();
        key(record, text);
        // find is used because [] would put an empty entry into the map for every added record.
        auto found = byKey.find(text);
        if (found == byKey.end() || found->second.next == found->second.records.size()) {
            ++counts.added;
            continue;
        }
        // The increment uses up the candidate at once, so no base record is paired twice.
        Kind* base = found->second.records[found->second.next++];
        base->deleted = false;
        // Unchanged pairs get their base as well, so after a full run a record without one is an
        // added record.
        record->setBase(base);
        Tally tally(counts.fieldChanges);
        match(base, record, tally);
        if (tally.differs) {
            // Three differing fields raise changed by one and the field counts by at least three,
            // so the sum of the field counts can exceed the number of changed records.
            record->changed = true;
            ++counts.changed;
        }
    }

    typename com::Contains<AvetmissCollection, Kind>::Iterate left(_base);
    // This has to wait until the with list has been read to its end, since its last record may
    // still claim a base record.
    while (Kind* record = left.next())
        if (record->deleted)
            ++counts.deleted;
    return true;
}

bool AvetmissCompare::compareOrganisations()
{
    // This method and the eleven after it each tie a kind to its key and match function. The kind
    // is named in the call, so functions written for another kind do not compile.
    return compareFile<AvetmissOrganisation>(keyOrganisation, matchOrganisation);
}
bool AvetmissCompare::compareLocations() { return compareFile<AvetmissLocation>(keyLocation, matchLocation); }
bool AvetmissCompare::compareCourses() { return compareFile<AvetmissCourse>(keyCourse, matchCourse); }
bool AvetmissCompare::compareModules() { return compareFile<AvetmissModule>(keyModule, matchModule); }
bool AvetmissCompare::compareStudents() { return compareFile<AvetmissStudent>(keyStudent, matchStudent); }
bool AvetmissCompare::comparePostals() { return compareFile<AvetmissPostal>(keyPostal, matchPostal); }
bool AvetmissCompare::compareDisabilities() { return compareFile<AvetmissDisability>(keyDisability, matchDisability); }
bool AvetmissCompare::comparePriorEducations()
{
    return compareFile<AvetmissPriorEducation>(keyPriorEducation, matchPriorEducation);
}
bool AvetmissCompare::compareActivities() { return compareFile<AvetmissActivity>(keyActivity, matchActivity); }
bool AvetmissCompare::compareQualifications()
{
    return compareFile<AvetmissQualification>(keyQualification, matchQualification);
}
bool AvetmissCompare::compareRAPTStudents()
{
    return compareFile<AvetmissRAPTStudent>(keyRAPTStudent, matchRAPTStudent);
}
bool AvetmissCompare::compareRAPTEnrolments()
{
    return compareFile<AvetmissRAPTEnrolment>(keyRAPTEnrolment, matchRAPTEnrolment);
}

bool AvetmissCompare::fieldDiffers(const AvetmissOrganisation* base, const AvetmissOrganisation* with, int field)
{
    // There is one overload per kind, and the type of the records picks the match function. The
    // base record goes first, as in compareFile.
    return pairFieldDiffers(base, with, field, matchOrganisation);
}
bool AvetmissCompare::fieldDiffers(const AvetmissLocation* base, const AvetmissLocation* with, int field)
{
    return pairFieldDiffers(base, with, field, matchLocation);
}
bool AvetmissCompare::fieldDiffers(const AvetmissCourse* base, const AvetmissCourse* with, int field)
{
    return pairFieldDiffers(base, with, field, matchCourse);
}
bool AvetmissCompare::fieldDiffers(const AvetmissModule* base, const AvetmissModule* with, int field)
{
    return pairFieldDiffers(base, with, field, matchModule);
}
bool AvetmissCompare::fieldDiffers(const AvetmissStudent* base, const AvetmissStudent* with, int field)
{
    return pairFieldDiffers(base, with, field, matchStudent);
}
bool AvetmissCompare::fieldDiffers(const AvetmissPostal* base, const AvetmissPostal* with, int field)
{
    return pairFieldDiffers(base, with, field, matchPostal);
}
bool AvetmissCompare::fieldDiffers(const AvetmissDisability* base, const AvetmissDisability* with, int field)
{
    // matchDisability compares nothing, so the answer is false for every field.
    return pairFieldDiffers(base, with, field, matchDisability);
}
bool AvetmissCompare::fieldDiffers(const AvetmissPriorEducation* base, const AvetmissPriorEducation* with, int field)
{
    return pairFieldDiffers(base, with, field, matchPriorEducation);
}
bool AvetmissCompare::fieldDiffers(const AvetmissActivity* base, const AvetmissActivity* with, int field)
{
    // Field 32 gives false whatever the hours, since matchActivity passes it over. Positions that
    // share a value, such as 10 and 29, give the same answer.
    return pairFieldDiffers(base, with, field, matchActivity);
}
bool AvetmissCompare::fieldDiffers(const AvetmissQualification* base, const AvetmissQualification* with, int field)
{
    return pairFieldDiffers(base, with, field, matchQualification);
}
bool AvetmissCompare::fieldDiffers(const AvetmissRAPTStudent* base, const AvetmissRAPTStudent* with, int field)
{
    return pairFieldDiffers(base, with, field, matchRAPTStudent);
}
bool AvetmissCompare::fieldDiffers(const AvetmissRAPTEnrolment* base, const AvetmissRAPTEnrolment* with, int field)
{
    // Fields 0, 1, 2 and 13 give false here, being the key that joined the pair.
    return pairFieldDiffers(base, with, field, matchRAPTEnrolment);
}
