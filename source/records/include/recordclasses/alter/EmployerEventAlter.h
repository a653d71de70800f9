// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of EmployerEvent.
class EmployerEventAlter : public fabrication::Record {
public:
    EmployerEventAlter();
    ~EmployerEventAlter() override;

    fabrication::MemoValue comment;
    fabrication::DateValue date;
    EmployerRefer employer;
    fabrication::ReferValue event;
    fabrication::StringValue subject;
};
