// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"

// A row of VictorianStudentNumber with its values as plain as they are stored.
class RawVictorianStudentNumber : public fabrication::Record {
public:
    RawVictorianStudentNumber();
    ~RawVictorianStudentNumber() override;

    fabrication::TimeValue allocated;
    fabrication::ChoiceValue is;
    fabrication::TimeValue printed;
    fabrication::ReferValue student;
    fabrication::NumberValue unique;
    fabrication::StringValue vsn;
};
