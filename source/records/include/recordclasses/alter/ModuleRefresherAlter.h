// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of ModuleRefresher.
class ModuleRefresherAlter : public fabrication::Record {
public:
    // A row of ModuleRefresherInclude that belongs to this one.
    class Include : public fabrication::RecordChild<ModuleRefresherAlter> {
    public:
        explicit Include(ModuleRefresherAlter& parent);
        ~Include() override;

        ModuleRefresherRefer include;
        fabrication::BooleanValue isOptional;
    };

    ModuleRefresherAlter();
    ~ModuleRefresherAlter() override;

    fabrication::RecordChildren<ModuleRefresherAlter, Include> includes;
    ModuleRefer module;
    fabrication::NumberValue refreshCount;
    fabrication::ChoiceValue refreshType;
    fabrication::StringValue shortName;
    ModuleRefresherRefer supersededBy;
    fabrication::ArchivedValue archived;
};
