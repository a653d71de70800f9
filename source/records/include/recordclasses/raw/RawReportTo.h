// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "records/ReferValue.h"

// A row of ReportTo with its values as plain as they are stored.
class RawReportTo : public fabrication::Record {
public:
    RawReportTo();
    ~RawReportTo() override;

    fabrication::IdentifierValue identifier;
    fabrication::AvetmissStateValue state;
    fabrication::ReferValue trainingOrganisation;
};
