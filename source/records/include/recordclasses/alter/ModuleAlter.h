// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Module.
class ModuleAlter : public fabrication::Record {
public:
    // A row of ModuleSupersede that belongs to this one.
    class Supersede : public fabrication::RecordChild<ModuleAlter> {
    public:
        explicit Supersede(ModuleAlter& parent);
        ~Supersede() override;

        fabrication::BooleanValue equivalent;
        ModuleRefer supersedes;
    };

    // A row of ModuleVariation that belongs to this one.
    class Variation : public fabrication::RecordChild<ModuleAlter> {
    public:
        explicit Variation(ModuleAlter& parent);
        ~Variation() override;

        fabrication::NumberValue nominalHours;
        ReportToRefer reportTo;
        fabrication::NumberValue scheduledHours;
    };

    ModuleAlter();
    ~ModuleAlter() override;

    fabrication::RecordChildren<ModuleAlter, Supersede> supersedes;
    fabrication::RecordChildren<ModuleAlter, Variation> variations;
    ModuleRefer basedOn;
    fabrication::ChoiceValue countAs;
    AssessmentMethodRefer defaultAssessmentMethod;
    DeliveryMethodRefer defaultDeliveryMethod;
    fabrication::ClassificationValue fieldOfEducation;
    fabrication::IdentifierValue identifier;
    fabrication::BooleanValue isVet;
    fabrication::StringValue name;
    fabrication::NumberValue nominalHours;
    PackageRefer package;
    fabrication::ChoiceValue reportAs;
    fabrication::NumberValue scheduledHours;
    fabrication::ContentValue summary;
    fabrication::ClassificationValue type;
    fabrication::ArchivedValue archived;
};
