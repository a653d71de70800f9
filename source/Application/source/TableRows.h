// Small helpers of the statements this module writes by hand, where no record class exists yet.
#pragma once

#include <cstdint>

#include "schema/Framework.h"
#include "schema/ModelOfTable.h"

namespace applicationrows {

constexpr std::int16_t Input = 1;  // SQL_PARAM_INPUT

// Whether the schema gives the table its created and modified times.
inline bool hasTimestamps(const char* table)
{
    framework::ModelOfTable* model = nullptr;
    return framework::Framework::current() && framework::findTable(model, com::Atom::intern(table)) &&
        model->createdField() != nullptr;
}

}  // namespace applicationrows
