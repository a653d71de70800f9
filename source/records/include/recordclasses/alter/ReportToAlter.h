// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"

// A row of ReportTo.
class ReportToAlter : public fabrication::Record {
public:
    ReportToAlter();
    ~ReportToAlter() override;

    fabrication::IdentifierValue identifier;
    fabrication::AvetmissStateValue state;
    TrainingOrganisationRefer trainingOrganisation;
};
