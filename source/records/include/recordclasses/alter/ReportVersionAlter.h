// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"

// A row of ReportVersion.
class ReportVersionAlter : public fabrication::Record {
public:
    // A row of ReportAsk that belongs to this one.
    class Ask : public fabrication::RecordChild<ReportVersionAlter> {
    public:
        explicit Ask(ReportVersionAlter& parent);
        ~Ask() override;

        fabrication::StringValue name;
        fabrication::StringValue type;
        fabrication::StringValue typed;
    };

    ReportVersionAlter();
    ~ReportVersionAlter() override;

    fabrication::RecordChildren<ReportVersionAlter, Ask> asks;
    fabrication::MemoValue comment;
    ReportRefer report;
    fabrication::BinaryValue rtfGz;
    fabrication::NumberValue rtfSize;
    fabrication::TimeValue version;
};
