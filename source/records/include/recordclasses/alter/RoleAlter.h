// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Role.
class RoleAlter : public fabrication::Record {
public:
    // The row of RoleBuiltin that extends this one.
    class Builtin : public fabrication::RecordExtend<RoleAlter> {
    public:
        explicit Builtin(RoleAlter& parent);
        ~Builtin() override;

        fabrication::StringValue name;
    };

    // A row of RoleInherit that belongs to this one.
    class Inherit : public fabrication::RecordChild<RoleAlter> {
    public:
        explicit Inherit(RoleAlter& parent);
        ~Inherit() override;

        RoleRefer inherit;
    };

    RoleAlter();
    ~RoleAlter() override;

    Builtin builtin;
    fabrication::RecordChildren<RoleAlter, Inherit> inherits;
    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};
