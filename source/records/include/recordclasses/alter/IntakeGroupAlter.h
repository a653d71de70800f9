// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of IntakeGroup.
class IntakeGroupAlter : public fabrication::Record {
public:
    // A row of Intake that belongs to this one.
    class Course : public fabrication::RecordChild<IntakeGroupAlter> {
    public:
        explicit Course(IntakeGroupAlter& parent);
        ~Course() override;

        CourseRefer course;
        CourseTemplateRefer courseTemplate;
        DeliveryLocationRefer deliveryLocation;
        fabrication::DateValue finishDate;
        fabrication::StringValue identifier;
        fabrication::StringValue name;
        fabrication::StringValue slot;
        fabrication::DateValue startDate;
        CourseStudyModeRefer studyMode;
        fabrication::ContentValue summary;
    };

    IntakeGroupAlter();
    ~IntakeGroupAlter() override;

    fabrication::RecordChildren<IntakeGroupAlter, Course> courses;
    fabrication::DateValue finishDate;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::DateValue startDate;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};
