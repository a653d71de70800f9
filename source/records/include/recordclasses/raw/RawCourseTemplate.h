// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of CourseTemplate with its values as plain as they are stored.
class RawCourseTemplate : public fabrication::Record {
public:
    // A row of CourseTemplateHasModule that belongs to this one; the list holds them.
    class Module : public fabrication::RecordChild<RawCourseTemplate> {
    public:
        explicit Module(RawCourseTemplate* owner);
        ~Module() override;

        fabrication::ReferValue assignTrainer;
        fabrication::ReferValue courseFolder;
        fabrication::ReferValue module;
        fabrication::NumberValue proposedEndCount;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue proposedEndType;
        fabrication::NumberValue proposedStartCount;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue proposedStartType;
        fabrication::NumberValue scheduledHours;
        fabrication::ReferValue unitOfStudy;
    };

    // A row of CourseTemplateHasUnitOfStudy that belongs to this one; the list holds them.
    class UnitOfStudy : public fabrication::RecordChild<RawCourseTemplate> {
    public:
        explicit UnitOfStudy(RawCourseTemplate* owner);
        ~UnitOfStudy() override;

        fabrication::DateValue censusDate;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        fabrication::ReferValue unitOfStudy;
    };

    RawCourseTemplate();
    ~RawCourseTemplate() override;

    fabrication::RecordChildren<RawCourseTemplate, Module> module;
    fabrication::RecordChildren<RawCourseTemplate, UnitOfStudy> unitOfStudy;
    fabrication::ReferValue assignTrainer;
    fabrication::ClassificationValue attendance;
    fabrication::ChoiceValue behaviour;
    fabrication::ReferValue course;
    fabrication::ReferValue deliveryLocation;
    fabrication::ReferValue deliveryMethod;
    fabrication::ReferValue employer;
    fabrication::DateValue enrolmentDate;
    fabrication::ReferValue funding;
    fabrication::ReferValue intake;
    fabrication::ReferValue mark;
    fabrication::StringValue name;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    fabrication::ReferValue reportTo;
    fabrication::NumberValue uniqueSupervisedHours;
    fabrication::ArchivedValue archived;
};
