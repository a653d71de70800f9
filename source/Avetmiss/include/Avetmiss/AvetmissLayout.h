// The NAT layouts of the ten NAT files: each kind's fields in line order with their widths, those
// of a release and system only where they apply.
//
// One walk serves every use: the line readers and writers, the measure of a line's length and
// the dumps of the tests. A visitor is called per field with the field's index in the kind's
// titles (AvetmissCollection::field) and its width:
//   text(title, com::String&, width)         number(title, int32_t&, bool& isNull, width)
//   state(title, com::State&)                 birthDate(title, com::Clock&)
//   key(title, record, width)                 link<Parent>(title, record, width)
//   date(title, com::Clock&)                  optionalLink<Parent>(title, record, width)
// An optional link's blank key links nothing (the activity's course).
// The RAPT kinds' fields are tab-separated, in title order, the width their longest text; they
// add two steps of their own:
//   strategy(title, com::String&)             two characters, written without leading zeros
//   glued(title, com::String&)                one character with no tab after it
// Every condition compares the identity exactly: Victoria is system 2 only, Western Australia 5
// only (never 12, its RAPT system).
#pragma once

#include <vector>

#include "Avetmiss/AvetmissRecord.h"
#include "Avetmiss/NatField.h"
#include "core/comException.h"

namespace avetmisslayout {

enum Release { Release61 = 1, Release70 = 2, Release80 = 3 };
enum System {
    NewSouthWales = 1,
    Victoria = 2,
    Queensland = 3,
    SouthAustralia = 4,
    WesternAustralia = 5,
    NewSouthWalesAPL = 10,
    RAPT = 12,
    NewSouthWalesEReporting = 14,
};

}  // namespace avetmisslayout

template <class Visitor>
void AvetmissOrganisation::visitFields(const AvetmissLineFormat& format, Visitor& visit)
{
    visit.key(0, *this, 10);
    visit.text(1, nameText, 100);
    visit.text(2, typeIdentifier, 2);
    visit.text(3, address1, 50);
    visit.text(4, address2, 50);
    visit.text(5, suburb, 50);
    visit.text(6, postcode, 4);
    visit.state(7, state);
    visit.text(8, contactName, 60);
    visit.text(9, telephone, 20);
    visit.text(10, facsimile, 20);
    visit.text(11, email, 80);
    if (format.on(avetmisslayout::Victoria)) {
        visit.text(12, vendorSoftware, 20);
        if (format.isNot(avetmisslayout::Release61))
            visit.text(13, vendorEmail, 80);
    }
    if (format.on(avetmisslayout::WesternAustralia))
        visit.text(14, publicPrivate, 1);
}

template <class Visitor>
void AvetmissLocation::visitFields(const AvetmissLineFormat& format, Visitor& visit)
{
    visit.template link<AvetmissOrganisation>(0, *this, 10);
    visit.key(1, *this, 10);
    visit.text(2, nameText, 100);
    visit.text(3, postcode, 4);
    visit.state(4, state);
    visit.text(5, suburb, 50);
    visit.text(6, countryIdentifier, 4);
    if (format.is(avetmisslayout::Release61))
        visit.text(7, statisticalLocalArea, 4);
    if (format.isNot(avetmisslayout::Release61) && format.on(avetmisslayout::Victoria)) {
        visit.text(8, building, 50);
        visit.text(9, flat, 30);
        visit.text(10, streetNumber, 15);
        visit.text(11, streetName, 70);
    }
}

template <class Visitor>
void AvetmissCourse::visitFields(const AvetmissLineFormat& format, Visitor& visit)
{
    visit.key(0, *this, 10);
    visit.text(1, nameText, 100);
    visit.number(2, nominalHours, nominalHoursNull, 4);
    visit.text(3, recognitionIdentifier, 2);
    visit.text(4, levelOfEducation, 3);
    visit.text(5, fieldOfEducation, 4);
    visit.text(6, anzsco, 6);
    visit.text(7, vetFlag, 1);
    if (format.on(avetmisslayout::WesternAustralia))
        visit.text(8, waCode, 10);
}

template <class Visitor>
void AvetmissModule::visitFields(const AvetmissLineFormat& format, Visitor& visit)
{
    if (format.isNot(avetmisslayout::Release80))
        visit.text(0, subjectFlag, 1);
    visit.key(1, *this, 12);
    visit.text(2, nameText, 100);
    visit.text(3, fieldOfEducation, 6);
    visit.text(4, vetFlag, 1);
    visit.number(5, nominalHours, nominalHoursNull, 4);
    if (format.on(avetmisslayout::WesternAustralia))
        visit.text(6, waCode, 12);
}

template <class Visitor>
void AvetmissStudent::visitFields(const AvetmissLineFormat& format, Visitor& visit)
{
    // Release 8.0 leaves out the year of the highest school level and the spoken English.
    const bool before80 = format.isNot(avetmisslayout::Release80);
    const bool since70 = format.isNot(avetmisslayout::Release61);
    visit.key(0, *this, 10);
    visit.text(1, nameText, 60);
    visit.text(2, highestSchoolLevel, 2);
    if (before80)
        visit.text(3, yearHighestSchoolLevel, 4);
    visit.text(4, gender, 1);
    visit.birthDate(5, dateOfBirth);
    visit.text(6, postcode, 4);
    visit.text(7, indigenousStatus, 1);
    visit.text(8, language, 4);
    visit.text(9, employmentStatus, 2);
    visit.text(10, countryIdentifier, 4);
    visit.text(11, disabilityFlag, 1);
    visit.text(12, priorEducationFlag, 1);
    visit.text(13, atSchoolFlag, 1);
    if (before80)
        visit.text(14, proficiencyInSpokenEnglish, 1);
    visit.text(15, suburb, 50);
    if (since70) {
        visit.text(16, uniqueStudentIdentifier, 10);
        visit.state(17, state);
        visit.text(18, building, 50);
        visit.text(19, flat, 30);
        visit.text(20, streetNumber, 15);
        visit.text(21, streetName, 70);
    }
    if (format.is(avetmisslayout::Release80))
        visit.text(22, surveyContactStatus, 1);
    const int system = format.system.identity();
    if (format.everyField ||
        (since70 && system != avetmisslayout::Queensland && system != avetmisslayout::NewSouthWalesAPL &&
         system != avetmisslayout::NewSouthWalesEReporting)) {
        visit.text(23, statisticalArea1, 11);
        visit.text(24, statisticalArea2, 9);
    }
    if (format.on(avetmisslayout::Victoria)) {
        visit.text(25, victorianStudentNumber, 9);
        if (since70) {
            visit.text(26, industryOfEmployment, 1);
            visit.text(27, occupation, 1);
        }
    }
    if (format.on(avetmisslayout::Queensland))
        visit.text(28, learnerUniqueIdentifier, 10);
    if (format.on(avetmisslayout::WesternAustralia)) {
        visit.text(29, englishMainLanguage, 1);
        visit.text(30, educationIdentifier, 15);
    }
}

template <class Visitor>
void AvetmissPostal::visitFields(const AvetmissLineFormat& format, Visitor& visit)
{
    visit.template link<AvetmissStudent>(0, *this, 10);
    visit.text(1, title, 4);
    visit.text(2, givenNames, 40);
    visit.text(3, surname, 40);
    if (format.is(avetmisslayout::Release61)) {
        visit.text(4, address1, 50);
        visit.text(5, address2, 50);
    }
    if (format.isNot(avetmisslayout::Release61)) {
        visit.text(6, building, 50);
        visit.text(7, flat, 30);
        visit.text(8, streetNumber, 15);
        visit.text(9, streetName, 70);
        visit.text(10, deliveryBox, 22);
    }
    visit.text(11, suburb, 50);
    visit.text(12, postcode, 4);
    visit.state(13, state);
    visit.text(14, phoneHome, 20);
    visit.text(15, phoneWork, 20);
    visit.text(16, mobile, 20);
    visit.text(17, email, 80);
    if (format.is(avetmisslayout::Release80))
        visit.text(18, emailAlternative, 80);
}

template <class Visitor>
void AvetmissDisability::visitFields(const AvetmissLineFormat&, Visitor& visit)
{
    visit.template link<AvetmissStudent>(0, *this, 10);
    visit.text(1, disabilityType, 2);
}

template <class Visitor>
void AvetmissPriorEducation::visitFields(const AvetmissLineFormat& format, Visitor& visit)
{
    visit.template link<AvetmissStudent>(0, *this, 10);
    visit.text(1, priorEducation, 3);
    if (format.isNot(avetmisslayout::Release61) && format.on(avetmisslayout::Victoria))
        visit.text(2, recognition, 1);
}

template <class Visitor>
void AvetmissActivity::visitFields(const AvetmissLineFormat& format, Visitor& visit)
{
    const bool is80 = format.is(avetmisslayout::Release80);
    const bool before80 = format.isNot(avetmisslayout::Release80);
    const bool since70 = format.isNot(avetmisslayout::Release61);
    const int system = format.system.identity();
    // New South Wales leaves out the state block; its later fields move forward.
    const bool stateBlock = format.everyField || system != avetmisslayout::NewSouthWales;
    if (is80)
        visit.template link<AvetmissOrganisation>(0, *this, 10);
    visit.template link<AvetmissLocation>(1, *this, 10);
    visit.template link<AvetmissStudent>(2, *this, 10);
    visit.template link<AvetmissModule>(3, *this, 12);
    visit.template optionalLink<AvetmissCourse>(4, *this, 10);
    visit.date(5, startDate);
    visit.date(6, endDate);
    if (before80) {
        visit.text(7, deliveryMode, 2);
        visit.text(9, outcomeNational, 2);
        visit.number(10, scheduledHours, scheduledHoursNull, 4);
    }
    if (is80) {
        visit.text(8, deliveryModeCombination, 3);
        visit.text(9, outcomeNational, 2);
    }
    visit.text(11, fundingNational, 2);
    visit.text(12, commencingCourse, 1);
    visit.text(13, apprenticeContract, 10);
    visit.text(14, apprenticeStudent, 10);
    visit.text(15, studyReason, 2);
    visit.text(16, vetInSchools, 1);
    if (since70)
        visit.text(17, specificFunding, 10);
    if (is80)
        visit.text(18, schoolType, 2);
    if (stateBlock) {
        visit.text(19, outcomeOrganisation, 3);
        visit.text(20, fundingState, 3);
        if (before80) {
            visit.number(21, tuitionFee, tuitionFeeNull, 4);
            visit.text(23, concessionType, 1);
        }
        if (is80) {
            visit.number(22, tuitionFee, tuitionFeeNull, 5);
            visit.text(24, concessionType, 2);
        }
        visit.text(25, purchasingContract, 12);
        visit.text(26, purchasingSchedule, 3);
        visit.number(27, attendedHours, attendedHoursNull, 4);
    }
    if (since70)
        visit.text(28, associatedCourse, 10);
    if (is80) {
        visit.number(29, scheduledHours, scheduledHoursNull, 4);
        visit.text(30, predominantDeliveryMode, 1);
    }
    // The system block. New South Wales has none, nor, before 8.0, the plain systems' special
    // program; the claim systems 11, 13 and 14 are plain systems here.
    if (format.on(avetmisslayout::Victoria)) {
        visit.date(33, commencementDate);
        visit.text(34, eligibilityExemption, 1);
        visit.text(35, vetFeeHelp, 1);
        visit.text(36, industryCode, 2);
        if (since70) {
            visit.date(37, enrolmentDate);
            visit.text(38, enrolmentIdentifier, 50);
            visit.number(39, otherFees, otherFeesNull, 5);
            visit.text(40, deliveryABN, 11);
            visit.text(41, fundingEligibilityKey, 10);
        }
        if (is80)
            visit.template link<AvetmissQualification>(42, *this, 50);
    }
    if (format.on(avetmisslayout::Queensland))
        visit.text(43, fullTimeAttendance, 1);
    if (format.on(avetmisslayout::NewSouthWalesAPL)) {
        visit.text(44, bookingId, 10);
        visit.text(45, courseSiteId, 10);
        visit.text(46, trainingPlanDeveloped, 1);
    }
    if (format.on(avetmisslayout::WesternAustralia)) {
        visit.text(47, enrolledSchool, 10);
        visit.text(48, trainingType, 1);
        visit.text(49, deliveryModeWA, 2);
        visit.text(50, rollIdentifier, 10);
        visit.text(51, enrolmentCategory, 1);
    }
    if (format.is(avetmisslayout::Release61) &&
        (format.everyField ||
         (system != avetmisslayout::NewSouthWales && system != avetmisslayout::Victoria &&
          system != avetmisslayout::Queensland && system != avetmisslayout::WesternAustralia &&
          system != avetmisslayout::NewSouthWalesAPL)))
        visit.text(31, specialProgram, 10);
}

template <class Visitor>
void AvetmissQualification::visitFields(const AvetmissLineFormat& format, Visitor& visit)
{
    visit.template link<AvetmissOrganisation>(0, *this, 10);
    visit.template link<AvetmissCourse>(1, *this, 10);
    visit.template link<AvetmissStudent>(2, *this, 10);
    if (format.isNot(avetmisslayout::Release80)) {
        visit.text(3, year, 4);
        visit.text(5, issued, 1);
        // South Australia: the number before its date here, the date first in 8.0.
        if (format.on(avetmisslayout::SouthAustralia)) {
            visit.text(8, parchmentNumber, 25);
            visit.date(9, parchmentIssued);
        }
        if (format.isNot(avetmisslayout::Release61) && format.on(avetmisslayout::Victoria)) {
            visit.date(10, commencementDate);
            visit.date(11, proposedCompletionDate);
            visit.number(12, uniqueSupervisedHours, uniqueSupervisedHoursNull, 5);
        }
    }
    if (format.is(avetmisslayout::Release80)) {
        visit.date(4, completionDate);
        visit.text(5, issued, 1);
        visit.date(6, parchmentIssued);
        visit.text(7, parchmentNumber, 25);
        if (format.on(avetmisslayout::Victoria)) {
            visit.date(10, commencementDate);
            visit.date(11, proposedCompletionDate);
            visit.number(12, uniqueSupervisedHours, uniqueSupervisedHoursNull, 5);
            visit.text(13, enrolmentStatus, 2);
            visit.key(14, *this, 50);
        }
    }
}

template <class Visitor>
void AvetmissRAPTStudent::visitFields(const AvetmissLineFormat&, Visitor& visit)
{
    visit.key(0, *this, 20);
    visit.text(1, surname, 64);
    visit.text(2, givenNames, 64);
    visit.date(3, dateOfBirth);
    visit.text(4, gender, 1);
    visit.text(5, email, 64);
    visit.text(6, residentialLine1, 60);
    visit.text(7, residentialLine2, 60);
    visit.text(8, residentialSuburb, 80);
    visit.state(9, residentialState);
    visit.text(10, residentialPostcode, 4);
    visit.text(11, postalLine1, 60);
    visit.text(12, postalLine2, 60);
    visit.text(13, postalSuburb, 80);
    visit.state(14, postalState);
    visit.text(15, postalPostcode, 4);
    visit.text(16, homePhone, 16);
    visit.text(17, workPhone, 16);
    visit.text(18, mobile, 16);
    visit.text(19, country, 4);
    visit.text(20, languageIsEnglish, 1);
    visit.text(21, language, 4);
    visit.text(22, proficiencyInSpokenEnglish, 1);
    visit.text(23, indigenousStatus, 1);
    visit.text(24, disability, 2);
    visit.text(25, highestSchoolLevel, 2);
    visit.text(26, yearHighestSchoolLevel, 4);
    visit.text(27, atSchool, 1);
    visit.text(28, priorEducation, 3);
    visit.text(29, employmentStatus, 2);
    visit.text(30, studyReason, 2);
}

template <class Visitor>
void AvetmissRAPTEnrolment::visitFields(const AvetmissLineFormat& format, Visitor& visit)
{
    visit.text(0, contractedProgramOfStudy, 8);
    visit.text(1, intake, 20);
    visit.text(2, unitCode, 20);
    visit.text(3, unitName, 255);
    visit.number(4, unitHours, unitHoursNull, 3);
    visit.strategy(5, deliveryStrategy);
    visit.text(6, concessionType, 1);
    visit.text(7, outcome, 3);
    visit.date(8, startDate);
    visit.date(9, endDate);
    visit.text(10, locationSuburb, 80);
    visit.text(11, locationPostcode, 4);
    visit.text(12, trsNumber, 10);
    visit.template link<AvetmissRAPTStudent>(13, *this, 20);
    visit.text(14, surname, 64);
    visit.text(15, givenNames, 64);
    visit.date(16, dateOfBirth);
    visit.text(17, qualificationIssued, 1);
    visit.number(18, courseFee, courseFeeNull, 5);
    visit.number(19, resourceFee, resourceFeeNull, 5);
    visit.number(20, incomeContingentLoanLiability, incomeContingentLoanLiabilityNull, 5);
    visit.text(21, uniqueStudentNumber, 10);
    if (format.is(avetmisslayout::Release80)) {
        visit.text(22, deliveryModePredominant, 1);
        visit.glued(23, deliveryModeSupplementary1);
        visit.text(24, deliveryModeSupplementary2, 1);
        visit.date(25, completionDate);
        visit.text(26, employerInvoiced, 1);
        visit.text(27, fundingRemoved, 1);
        visit.text(28, surveyContactStatus, 1);
    }
}

namespace avetmisslayout {

// The key and the links of a record as the texts its line holds, for a visitor (Writer) whose
// text(title, value, width) writes them.
template <class Writer>
class KeysAsText {
public:
    template <class Kind>
    void key(int title, const Kind& record, int width)
    {
        static_cast<Writer*>(this)->text(title, record.identifier(), width);
    }
    template <class Parent, class Self>
    void link(int title, const Self& record, int width)
    {
        Parent* parent = record.template parentOf<Parent>();
        static_cast<Writer*>(this)->text(title, parent ? parent->identifier() : com::String(""), width);
    }
    template <class Parent, class Self>
    void optionalLink(int title, const Self& record, int width)
    {
        link<Parent>(title, record, width);
    }
};

// The fields (their titles, in key order) on which the published layouts make each record of a
// NAT file unique; none for the RAPT files. Victoria's layouts of Release 8.0 carry the program
// enrolment identifier in the training activities and programs completed, which tells two
// enrolments of one client in one program apart, and it joins their keys.
std::vector<int> uniqueKey(int file, const AvetmissLineFormat& format);

// The key of one record: its file's, and for a program completed of Victoria's Release 7.0 layout
// still under way ("@@@@", which every program enrolment not completed reports) also its
// commencement date from the state block. The file tells two such enrolments of one client in one
// program apart by it, as the program's own duplicate rule does (AvetmissQualification::sameAs);
// a completed program's year stays the national key.
template <class Kind>
std::vector<int> uniqueKeyOf(const Kind&, const AvetmissLineFormat& format)
{
    return uniqueKey(Kind::File, format);
}
std::vector<int> uniqueKeyOf(const AvetmissQualification& record, const AvetmissLineFormat& format);

// The titles of a file that bear the name (AvetmissCollection::field), in their order: a field
// named in one release is found by its name in a record of another.
std::vector<int> titlesNamed(int file, const com::String& name);

// The text of some fields of a record as its line holds them, trailing blanks cut: a field the
// layout leaves out stays empty.
class KeyTexts : public KeysAsText<KeyTexts> {
public:
    explicit KeyTexts(const std::vector<int>& titles) : _titles(titles), texts(titles.size()) {}

    void text(int title, const com::String& value, int width)
    {
        if (const int at = place(title); at >= 0) {
            com::String written;
            try {
                NatField::writeText(written, value, width);
            } catch (com::Exception&) {
                // A text the writer refuses is an error of its own; the key holds it as stored.
                written = value;
            }
            set(at, written);
        }
    }
    void number(int title, int32_t value, bool isNull, int width)
    {
        if (const int at = place(title); at >= 0) {
            com::String written;
            NatField::writeNumber(written, value, isNull, width);
            set(at, written);
        }
    }
    void state(int title, const com::State& value)
    {
        if (const int at = place(title); at >= 0) {
            com::String written;
            NatField::writeState(written, value);
            set(at, written);
        }
    }
    void birthDate(int title, const com::Clock& value)
    {
        // As the line writer writes it: an unknown date of birth has its own form.
        if (value.isNull()) {
            if (const int at = place(title); at >= 0)
                set(at, com::String("@@@@@@@@"));
            return;
        }
        date(title, value);
    }
    void date(int title, const com::Clock& value)
    {
        if (const int at = place(title); at >= 0) {
            com::String written;
            NatField::writeDate(written, value);
            set(at, written);
        }
    }
    void strategy(int title, const com::String& value) { text(title, value, 2); }
    void glued(int title, const com::String& value) { text(title, value, 1); }

private:
    int place(int title) const
    {
        for (size_t at = 0; at < _titles.size(); ++at)
            if (_titles[at] == title)
                return int(at);
        return -1;
    }
    void set(int at, const com::String& written)
    {
        int length = written.length();
        while (length > 0 && written.characterAtIndex(length - 1) == ' ')
            --length;
        texts[size_t(at)].setLeft(written, length);
    }

    const std::vector<int>& _titles;

public:
    std::vector<com::String> texts;
};

// The titles of the fields that the lines of two programs completed hold differently, in title
// order: none when the two lines are the same.
std::vector<int> differingFields(AvetmissQualification& one, AvetmissQualification& other,
                                 const AvetmissLineFormat& format);

}  // namespace avetmisslayout
