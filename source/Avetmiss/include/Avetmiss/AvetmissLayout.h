// The NAT layouts of the organisation, location, program, subject and client files: each kind's
// fields in line order with their widths, those of a release and system only where they apply.
//
// One walk serves every use: the line readers and writers, the measure of a line's length and
// the dumps of the tests. A visitor is called per field with the field's index in the kind's
// titles (AvetmissCollection::field) and its width:
//   text(title, com::String&, width)         number(title, int32_t&, bool& isNull, width)
//   state(title, com::State&)                 birthDate(title, com::Clock&)
//   key(title, record, width)                 link<Parent>(title, record, width)
// Every condition compares the identity exactly: Victoria is system 2 only, Western Australia 5
// only (never 12, its RAPT system).
#pragma once

#include "Avetmiss/AvetmissRecord.h"

namespace avetmisslayout {

enum Release { Release61 = 1, Release70 = 2, Release80 = 3 };
enum System {
    Victoria = 2,
    Queensland = 3,
    WesternAustralia = 5,
    NewSouthWalesAPL = 10,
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
