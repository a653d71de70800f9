// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of DeliveryLocation with its values as plain as they are stored.
class RawDeliveryLocation : public fabrication::Record {
public:
    // The row of DeliveryLocationIsEmployer that extends this one.
    class IsEmployer : public fabrication::RecordExtend<RawDeliveryLocation> {
    public:
        explicit IsEmployer(RawDeliveryLocation* owner);
        ~IsEmployer() override;

        fabrication::ReferValue employer;
    };

    RawDeliveryLocation();
    ~RawDeliveryLocation() override;

    IsEmployer isEmployer;
    fabrication::AddressValue address;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};
