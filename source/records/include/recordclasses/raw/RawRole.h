// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Role with its values as plain as they are stored.
class RawRole : public fabrication::Record {
public:
    // The row of RoleBuiltin that extends this one.
    class Builtin : public fabrication::RecordExtend<RawRole> {
    public:
        explicit Builtin(RawRole* owner);
        ~Builtin() override;

        fabrication::StringValue name;
    };

    // A row of RoleInherit that belongs to this one; the list holds them.
    class Inherit : public fabrication::RecordChild<RawRole> {
    public:
        explicit Inherit(RawRole* owner);
        ~Inherit() override;

        fabrication::ReferValue inherit;
    };

    RawRole();
    ~RawRole() override;

    Builtin builtin;
    fabrication::RecordChildren<RawRole, Inherit> inherit;
    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};
