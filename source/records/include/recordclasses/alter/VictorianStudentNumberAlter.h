// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"

// A row of VictorianStudentNumber.
class VictorianStudentNumberAlter : public fabrication::Record {
public:
    VictorianStudentNumberAlter();
    ~VictorianStudentNumberAlter() override;

    fabrication::TimeValue allocated;
    fabrication::ChoiceValue is;
    fabrication::TimeValue printed;
    StudentRefer student;
    fabrication::NumberValue unique;
    fabrication::StringValue vsn;
};
