// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of UnitOfStudy.
class UnitOfStudyAlter : public fabrication::Record {
public:
    UnitOfStudyAlter();
    ~UnitOfStudyAlter() override;

    fabrication::EFTSLValue eftsl;
    fabrication::ClassificationValue fieldOfEducation;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::ContentValue summary;
    fabrication::MoneyValue tuitionFee;
    fabrication::MoneyValue tuitionFeeSubsidised;
    fabrication::ArchivedValue archived;
};
