// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Report with its values as plain as they are stored.
class RawReport : public fabrication::Record {
public:
    // The row of ReportBuiltin that extends this one.
    class Builtin : public fabrication::RecordExtend<RawReport> {
    public:
        explicit Builtin(RawReport* owner);
        ~Builtin() override;

        fabrication::StringValue name;
    };

    RawReport();
    ~RawReport() override;

    Builtin builtin;
    fabrication::BooleanValue bulkOnly;
    fabrication::ReferValue current;
    fabrication::StringValue name;
    fabrication::ChoiceValue type;
    fabrication::ArchivedValue archived;
};
