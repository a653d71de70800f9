// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Course with its values as plain as they are stored.
class RawCourse : public fabrication::Record {
public:
    // A row of CourseSupersede that belongs to this one; the list holds them.
    class Supersede : public fabrication::RecordChild<RawCourse> {
    public:
        explicit Supersede(RawCourse* owner);
        ~Supersede() override;

        fabrication::ReferValue supersedes;
    };

    RawCourse();
    ~RawCourse() override;

    fabrication::RecordChildren<RawCourse, Supersede> supersede;
    fabrication::ClassificationValue anzsco;
    fabrication::ReferValue basedOn;
    fabrication::ChoiceValue countAs;
    fabrication::NumberValue defaultUniqueSupervisedHours;
    fabrication::ClassificationValue fieldOfEducation;
    fabrication::IdentifierValue identifier;
    fabrication::ReferValue industry;
    fabrication::BooleanValue isVet;
    fabrication::ClassificationValue levelOfEducation;
    fabrication::StringValue name;
    fabrication::NumberValue nominalHours;
    fabrication::ReferValue package;
    fabrication::ClassificationValue recognition;
    fabrication::ChoiceValue reportAs;
    fabrication::MemoValue suggestedWords;
    fabrication::ContentValue summary;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::ArchivedValue archived;
};
