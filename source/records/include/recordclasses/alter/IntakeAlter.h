// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ContentValue.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Intake.
class IntakeAlter : public fabrication::Record {
public:
    IntakeAlter();
    ~IntakeAlter() override;

    CourseRefer course;
    CourseTemplateRefer courseTemplate;
    DeliveryLocationRefer deliveryLocation;
    fabrication::DateValue finishDate;
    fabrication::ReferValue group;
    fabrication::StringValue identifier;
    fabrication::StringValue name;
    fabrication::StringValue slot;
    fabrication::DateValue startDate;
    CourseStudyModeRefer studyMode;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};
