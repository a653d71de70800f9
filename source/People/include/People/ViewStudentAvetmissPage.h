// A student's AVETMISS details shown read-only: every classification, the disabilities and prior
// educational achievements, and the identifiers of the state systems (the Queensland learner
// unique identifier, the Victorian student number with its allocation and printing, the WA
// student number), whichever states the student's enrolments report to.
//
// Opened without a page context the page offers "Edit {StudentAvetmiss}", greyed without the edit
// right on the "avetmiss" entry; with one (the existing-person check's question) it offers only
// what the context writes. The page rebuilds from the database each time it becomes fore and
// keeps only the student's identity (retained) and the detail line of the last build. GUI thread
// only.
#pragma once

#include <cstdint>

#include "entries/EntryPage.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

class ViewStudentAvetmissPage : public fabrication::EntryPage {
public:
    fabrication::Right pageRight() override;
    // The student's Victorian student number row, found through its student reference.
    class VsnOfStudent : public fabrication::ReverseValue {
    public:
        explicit VsnOfStudent(fabrication::ValueContainer& student);

        fabrication::ChoiceValue is;
        fabrication::TimeValue allocated;
        fabrication::StringValue vsn;
        fabrication::TimeValue printed;
    };
    // The student with its identifier, its person's names and its VSN row.
    class AvetmissStudent : public StudentRefer {
    public:
        AvetmissStudent(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);

        VsnOfStudent vsnRow;
    };
    class StudentAvetmissQuery : public fabrication::Query {
    public:
        StudentAvetmissQuery();
        ~StudentAvetmissQuery() override;

        fabrication::ClassificationValue atSchool;
        fabrication::ClassificationValue country;
        fabrication::BooleanValue disabilityAdvice;
        fabrication::ClassificationValue employmentStatus;
        fabrication::ClassificationValue hasDisability;
        fabrication::ClassificationValue hasPriorEducation;
        fabrication::ClassificationValue highestSchoolLevel;
        fabrication::ClassificationValue indigenousStatus;
        fabrication::ClassificationValue industryOfEmployment;
        fabrication::ClassificationValue language;
        fabrication::ClassificationValue occupation;
        fabrication::ClassificationValue proficiencyInEnglish;
        fabrication::StringValue queenslandStudentNumber;
        AvetmissStudent student;
        fabrication::ClassificationValue surveyContactStatus;
        fabrication::StringValue waStudentNumber;
        fabrication::StringValue yearOfHighestSchoolLevel;
    };
    class StudentDisabilityQuery : public fabrication::Query {
    public:
        StudentDisabilityQuery();
        ~StudentDisabilityQuery() override;

        fabrication::ClassificationValue disability;
        fabrication::ReferValue studentAvetmiss;
    };
    class StudentPriorEducationQuery : public fabrication::Query {
    public:
        StudentPriorEducationQuery();
        ~StudentPriorEducationQuery() override;

        fabrication::ClassificationValue priorEducation;
        fabrication::ReferValue studentAvetmiss;
        fabrication::ClassificationValue recognition;
    };

    // A new page for the student (autoreleased) with the page context (or none).
    static ViewStudentAvetmissPage* create(var::Identity* student, fabrication::PageContext* context);
    // Such a page pushed on the page.
    static void open(qv::Page* page, var::Identity* student, fabrication::PageContext* context);

    void dealloc() override;
    com::Object* pageIdentity() override { return _student; }
    void detail(com::String& out) override { out = _detail; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

    std::int32_t studentIdentity() const { return _student ? _student->identity() : 0; }

private:
    explicit ViewStudentAvetmissPage(var::Identity* student);
    void editClicked(qv::Link*);

    com::Retained<var::Identity> _student;
    com::String _detail;
};
