// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Course.
class CourseAlter : public fabrication::Record {
public:
    // A row of CourseSupersede that belongs to this one.
    class Supersede : public fabrication::RecordChild<CourseAlter> {
    public:
        // Takes its course by reference, so no row can be made without one, and explicit keeps a
        // course from being converted silently into a row.
        explicit Supersede(CourseAlter& parent);
        ~Supersede() override;

        // Holds one course per row, so a course that supersedes two others needs two rows in the
        // parent's list, which bears the same name as this single reference.
        CourseRefer supersedes;
    };

    CourseAlter();
    ~CourseAlter() override;

    fabrication::RecordChildren<CourseAlter, Supersede> supersedes;
    fabrication::ClassificationValue anzsco;
    // Points back into the Course table, so following it leads to a row that has a basedOn of its
    // own; code that walks the chain needs a condition to stop on.
    CourseRefer basedOn;
    fabrication::ChoiceValue countAs;
    fabrication::NumberValue defaultUniqueSupervisedHours;
    fabrication::ClassificationValue fieldOfEducation;
    fabrication::IdentifierValue identifier;
    IndustryRefer industry;
    fabrication::BooleanValue isVet;
    fabrication::ClassificationValue levelOfEducation;
    fabrication::StringValue name;
    fabrication::NumberValue nominalHours;
    PackageRefer package;
    fabrication::ClassificationValue recognition;
    fabrication::ChoiceValue reportAs;
    fabrication::MemoValue suggestedWords;
    fabrication::ContentValue summary;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::ArchivedValue archived;
};
