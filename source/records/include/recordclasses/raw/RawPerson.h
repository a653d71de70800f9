// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/ContentValue.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of Person with its values as plain as they are stored.
class RawPerson : public fabrication::Record {
public:
    // A row of PersonNames that belongs to this one; the list holds them.
    class Name : public fabrication::RecordChild<RawPerson> {
    public:
        explicit Name(RawPerson* owner);
        ~Name() override;

        fabrication::StringValue givenName;
        fabrication::StringValue head;
        fabrication::StringValue middleNames;
        fabrication::StringValue surname;
        fabrication::ReferValue word;
    };

    RawPerson();
    ~RawPerson() override;

    fabrication::RecordChildren<RawPerson, Name> nameList;
    fabrication::DateValue dob;
    fabrication::StringValue email;
    fabrication::StringValue emailAlternative;
    fabrication::ContentValue fullName;
    fabrication::ChoiceValue gender;
    fabrication::ContentValue givenNames;
    fabrication::StringValue homePhone;
    fabrication::StringValue mobile;
    fabrication::NamesValue name;
    fabrication::AddressValue postalAddress;
    fabrication::BooleanValue postalAsAbove;
    fabrication::AddressValue residentialAddress;
    fabrication::ContentValue shortName;
    fabrication::StringValue title;
    fabrication::StringValue workPhone;
};
