// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
// The record classes: a record over one table holding one value for each column it binds, in
// the order of the columns' names, with its extension parts first and its archive time last.
#pragma once

#include "recordclasses/References.h"
#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/RecordExtend.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"
#include "records/TimeValue.h"
#include "definition/schemaHandles.h"

// A row of Agent.
class AgentAlter : public fabrication::Record {
public:
    AgentAlter();
    ~AgentAlter() override;

    fabrication::AddressValue address;
    fabrication::StringValue commission;
    fabrication::StringValue email;
    AgentGroupRefer group;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::AddressValue overseasAddress;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};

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

// A row of Locadex.
class LocadexAlter : public fabrication::Record {
public:
    LocadexAlter();
    ~LocadexAlter() override;

    fabrication::BinaryValue data;
    fabrication::TimeValue updated;
};

// A row of TrainingPlan.
class TrainingPlanAlter : public fabrication::Record {
public:
    TrainingPlanAlter();
    ~TrainingPlanAlter() override;
};
