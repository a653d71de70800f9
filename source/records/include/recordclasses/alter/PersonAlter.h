// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ContentValue.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of Person.
class PersonAlter : public fabrication::Record {
public:
    // A row of PersonNames that belongs to this one.
    class Name : public fabrication::RecordChild<PersonAlter> {
    public:
        explicit Name(PersonAlter& parent);
        ~Name() override;

        fabrication::StringValue givenName;
        fabrication::StringValue head;
        fabrication::StringValue middleNames;
        fabrication::StringValue surname;
        WordRefer word;
    };

    PersonAlter();
    // The super record of a row that extends this table's row.
    explicit PersonAlter(fabrication::SuperValue* owner);
    ~PersonAlter() override;

    void beforeSave(odbc::Transaction& transaction) override;

    fabrication::RecordChildren<PersonAlter, Name> names;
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
