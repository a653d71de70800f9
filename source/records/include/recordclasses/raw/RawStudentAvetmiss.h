// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ClassificationValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of StudentAvetmiss with its values as plain as they are stored.
class RawStudentAvetmiss : public fabrication::Record {
public:
    // A row of StudentDisability that belongs to this one; the list holds them.
    class Disability : public fabrication::RecordChild<RawStudentAvetmiss> {
    public:
        explicit Disability(RawStudentAvetmiss* owner);
        ~Disability() override;

        fabrication::ClassificationValue disability;
    };

    // A row of StudentPriorEducation that belongs to this one; the list holds them.
    class PriorEducation : public fabrication::RecordChild<RawStudentAvetmiss> {
    public:
        explicit PriorEducation(RawStudentAvetmiss* owner);
        ~PriorEducation() override;

        fabrication::ClassificationValue priorEducation;
        fabrication::ClassificationValue recognition;
    };

    RawStudentAvetmiss();
    ~RawStudentAvetmiss() override;

    fabrication::RecordChildren<RawStudentAvetmiss, Disability> disability;
    fabrication::RecordChildren<RawStudentAvetmiss, PriorEducation> priorEducation;
    fabrication::ClassificationValue atSchool;
    fabrication::ClassificationValue country;
    fabrication::BooleanValue disabilityAdvice;
    fabrication::BooleanValue employed;
    fabrication::ClassificationValue employmentStatus;
    fabrication::BooleanValue englishSpeakingAustralian;
    fabrication::ClassificationValue hasDisability;
    fabrication::ClassificationValue hasPriorEducation;
    fabrication::ClassificationValue highestSchoolLevel;
    fabrication::StringValue historicalIdentifier;
    fabrication::ClassificationValue indigenousStatus;
    fabrication::ClassificationValue industryOfEmployment;
    fabrication::ClassificationValue language;
    fabrication::ClassificationValue occupation;
    fabrication::ClassificationValue proficiencyInEnglish;
    fabrication::StringValue queenslandStudentNumber;
    fabrication::ReferValue student;
    fabrication::ClassificationValue surveyContactStatus;
    fabrication::StringValue waStudentNumber;
    fabrication::StringValue yearOfHighestSchoolLevel;
};
