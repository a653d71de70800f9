// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"

// A row of EventTemplate with its values as plain as they are stored.
class RawEventTemplate : public fabrication::Record {
public:
    // The row of EventTemplateBuiltin that extends this one.
    class Builtin : public fabrication::RecordExtend<RawEventTemplate> {
    public:
        explicit Builtin(RawEventTemplate* owner);
        ~Builtin() override;

        fabrication::BooleanValue isEnabled;
        fabrication::StringValue name;
    };

    RawEventTemplate();
    ~RawEventTemplate() override;

    Builtin builtin;
    fabrication::ReferValue mark;
    fabrication::ChoiceValue moduleType;
    fabrication::ChoiceValue modules;
    fabrication::StringValue name;
    fabrication::NumberValue proposedEndCount;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue proposedEndType;
    fabrication::NumberValue proposedStartCount;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue proposedStartType;
    fabrication::SequenceValue sequence;
    fabrication::StringValue subject;
    fabrication::ChoiceValue type;
};
