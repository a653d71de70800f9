// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/RecordExtend.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of DeliveryLocation.
class DeliveryLocationAlter : public fabrication::Record {
public:
    // The row of DeliveryLocationIsEmployer that extends this one.
    class IsEmployer : public fabrication::RecordExtend<DeliveryLocationAlter> {
    public:
        explicit IsEmployer(DeliveryLocationAlter& parent);
        ~IsEmployer() override;

        EmployerRefer employer;
    };

    DeliveryLocationAlter();
    ~DeliveryLocationAlter() override;

    IsEmployer isEmployer;
    fabrication::AddressValue address;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};
