// The unit-of-study enrolments as the student loan lists show them: each with its enrolment's
// state, course and student, its unit, dates, status and mark, and the orders the lists offer
// (by student identifier, by name, by start, by end). The search and the due-for-assessment list
// derive it with the conditions of their own.
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"

class UnitOfStudyEnrolmentRows : public fabrication::Query {
public:
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& container);
        fabrication::ChoiceValue status;
        CourseRefer course;
        StudentRefer student;
    };

    UnitOfStudyEnrolmentRows();
    ~UnitOfStudyEnrolmentRows() override;

    Enrolment enrolment;
    fabrication::DateValue actualEndDate;
    fabrication::DateValue censusDate;
    fabrication::ChoiceValue mark;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue status;
    UnitOfStudyRefer unitOfStudy;
    fabrication::Sort byIdentifier, byName, byStartDate, byEndDate;

private:
    fabrication::SortBy _identifier, _identifierStart;
    fabrication::SortByNames _names;
    fabrication::SortBy _namesIdentifier, _namesStart;
    fabrication::SortBy _start;
    fabrication::SortByNames _startNames;
    fabrication::SortBy _startIdentifier;
    fabrication::SortByCoalesce2 _end;
    fabrication::SortByNames _endNames;
    fabrication::SortBy _endIdentifier;
};
