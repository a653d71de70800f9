// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of CourseTemplate.
class CourseTemplateAlter : public fabrication::Record {
public:
    // A row of CourseTemplateHasModule that belongs to this one.
    class Module : public fabrication::RecordChild<CourseTemplateAlter> {
    public:
        explicit Module(CourseTemplateAlter& parent);
        ~Module() override;

        // The template has an assignTrainer too, so a trainer can be held for a single module as
        // well as for the template as a whole; be sure which of the two a change means.
        TrainerRefer assignTrainer;
        CourseFolderRefer courseFolder;
        ModuleRefer module;
        // Count, date and choice together describe one proposed end, and three more fields do the
        // same for the start. Copying the date without its count and type loses part of what was
        // entered.
        fabrication::NumberValue proposedEndCount;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue proposedEndType;
        fabrication::NumberValue proposedStartCount;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue proposedStartType;
        fabrication::NumberValue scheduledHours;
        // Refers to the unit itself, not to the template's own UnitOfStudy row, so the type does
        // not ensure that the unit is also listed in unitsOfStudy.
        UnitOfStudyRefer unitOfStudy;
    };

    // A row of CourseTemplateHasUnitOfStudy that belongs to this one.
    class UnitOfStudy : public fabrication::RecordChild<CourseTemplateAlter> {
    public:
        explicit UnitOfStudy(CourseTemplateAlter& parent);
        ~UnitOfStudy() override;

        // Plain dates, without the count and type that a template's module has, so nothing here
        // can express a date relative to another.
        fabrication::DateValue censusDate;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        UnitOfStudyRefer unitOfStudy;
    };

    CourseTemplateAlter();
    ~CourseTemplateAlter() override;

    fabrication::RecordChildren<CourseTemplateAlter, Module> modules;
    fabrication::RecordChildren<CourseTemplateAlter, UnitOfStudy> unitsOfStudy;
    TrainerRefer assignTrainer;
    fabrication::ClassificationValue attendance;
    fabrication::ChoiceValue behaviour;
    CourseRefer course;
    DeliveryLocationRefer deliveryLocation;
    DeliveryMethodRefer deliveryMethod;
    EmployerRefer employer;
    fabrication::DateValue enrolmentDate;
    FundingTypeRefer funding;
    IntakeRefer intake;
    MarkRefer mark;
    fabrication::StringValue name;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    ReportToRefer reportTo;
    fabrication::NumberValue uniqueSupervisedHours;
    fabrication::ArchivedValue archived;
};
