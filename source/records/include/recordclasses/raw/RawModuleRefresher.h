// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of ModuleRefresher with its values as plain as they are stored.
class RawModuleRefresher : public fabrication::Record {
public:
    // A row of ModuleRefresherInclude that belongs to this one; the list holds them.
    class Include : public fabrication::RecordChild<RawModuleRefresher> {
    public:
        explicit Include(RawModuleRefresher* owner);
        ~Include() override;

        fabrication::ReferValue include;
        fabrication::BooleanValue isOptional;
    };

    RawModuleRefresher();
    ~RawModuleRefresher() override;

    fabrication::RecordChildren<RawModuleRefresher, Include> include;
    fabrication::ReferValue module;
    fabrication::NumberValue refreshCount;
    fabrication::ChoiceValue refreshType;
    fabrication::StringValue shortName;
    fabrication::ReferValue supersededBy;
    fabrication::ArchivedValue archived;
};
