// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/LongValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"

// A row of ReportVersion with its values as plain as they are stored.
class RawReportVersion : public fabrication::Record {
public:
    // A row of ReportAsk that belongs to this one; the list holds them.
    class Ask : public fabrication::RecordChild<RawReportVersion> {
    public:
        explicit Ask(RawReportVersion* owner);
        ~Ask() override;

        fabrication::StringValue name;
        fabrication::StringValue type;
        fabrication::StringValue typed;
    };

    RawReportVersion();
    ~RawReportVersion() override;

    fabrication::RecordChildren<RawReportVersion, Ask> ask;
    fabrication::MemoValue comment;
    fabrication::ReferValue report;
    fabrication::BinaryValue rtfGz;
    fabrication::NumberValue rtfSize;
    fabrication::TimeValue version;
};
