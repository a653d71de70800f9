// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of IntakeGroup with its values as plain as they are stored.
class RawIntakeGroup : public fabrication::Record {
public:
    // A row of Intake that belongs to this one; the list holds them.
    class Course : public fabrication::RecordChild<RawIntakeGroup> {
    public:
        explicit Course(RawIntakeGroup* owner);
        ~Course() override;

        fabrication::ReferValue course;
        fabrication::ReferValue courseTemplate;
        fabrication::ReferValue deliveryLocation;
        fabrication::DateValue finishDate;
        fabrication::StringValue identifier;
        fabrication::StringValue name;
        fabrication::StringValue slot;
        fabrication::DateValue startDate;
        fabrication::ReferValue studyMode;
        fabrication::ContentValue summary;
    };

    RawIntakeGroup();
    ~RawIntakeGroup() override;

    fabrication::RecordChildren<RawIntakeGroup, Course> course;
    fabrication::DateValue finishDate;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::DateValue startDate;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};
