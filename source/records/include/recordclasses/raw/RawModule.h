// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Module with its values as plain as they are stored.
class RawModule : public fabrication::Record {
public:
    // A row of ModuleSupersede that belongs to this one; the list holds them.
    class Supersede : public fabrication::RecordChild<RawModule> {
    public:
        explicit Supersede(RawModule* owner);
        ~Supersede() override;

        fabrication::BooleanValue equivalent;
        fabrication::ReferValue supersedes;
    };

    // A row of ModuleVariation that belongs to this one; the list holds them.
    class Variation : public fabrication::RecordChild<RawModule> {
    public:
        explicit Variation(RawModule* owner);
        ~Variation() override;

        fabrication::NumberValue nominalHours;
        fabrication::ReferValue reportTo;
        fabrication::NumberValue scheduledHours;
    };

    RawModule();
    ~RawModule() override;

    fabrication::RecordChildren<RawModule, Supersede> supersede;
    fabrication::RecordChildren<RawModule, Variation> variation;
    fabrication::ReferValue basedOn;
    fabrication::ChoiceValue countAs;
    fabrication::ReferValue defaultAssessmentMethod;
    fabrication::ReferValue defaultDeliveryMethod;
    fabrication::ClassificationValue fieldOfEducation;
    fabrication::IdentifierValue identifier;
    fabrication::BooleanValue isVet;
    fabrication::StringValue name;
    fabrication::NumberValue nominalHours;
    fabrication::ReferValue package;
    fabrication::ChoiceValue reportAs;
    fabrication::NumberValue scheduledHours;
    fabrication::ContentValue summary;
    fabrication::ClassificationValue type;
    fabrication::ArchivedValue archived;
};
