// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ClassificationValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of StudentAvetmiss.
class StudentAvetmissAlter : public fabrication::Record {
public:
    // A row of StudentDisability that belongs to this one; the list starts with one for each code of its disability.
    class Disability : public fabrication::RecordChild<StudentAvetmissAlter> {
    public:
        explicit Disability(StudentAvetmissAlter& parent);
        ~Disability() override;

        fabrication::ClassificationValue disability;
    };

    // A row of StudentPriorEducation that belongs to this one; the list starts with one for each code of its priorEducation.
    class PriorEducation : public fabrication::RecordChild<StudentAvetmissAlter> {
    public:
        explicit PriorEducation(StudentAvetmissAlter& parent);
        ~PriorEducation() override;

        fabrication::ClassificationValue priorEducation;
        fabrication::ClassificationValue recognition;
    };

    StudentAvetmissAlter();
    ~StudentAvetmissAlter() override;

    fabrication::RecordChildren<StudentAvetmissAlter, Disability> disabilities;
    fabrication::RecordChildren<StudentAvetmissAlter, PriorEducation> priorEducations;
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
    StudentRefer student;
    fabrication::ClassificationValue surveyContactStatus;
    fabrication::StringValue waStudentNumber;
    fabrication::StringValue yearOfHighestSchoolLevel;
};
