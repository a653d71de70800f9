// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"
#include "records/TimeValue.h"

// A row of Student with its values as plain as they are stored.
class RawStudent : public fabrication::Record {
public:
    // The row of CHESSN that extends this one.
    class Chessn : public fabrication::RecordExtend<RawStudent> {
    public:
        explicit Chessn(RawStudent* owner);
        ~Chessn() override;

        fabrication::StringValue chessn;
    };

    // The row of Employee that extends this one.
    class Employee : public fabrication::RecordExtend<RawStudent> {
    public:
        explicit Employee(RawStudent* owner);
        ~Employee() override;

        fabrication::StringValue number;
        fabrication::DateValue startDate;
    };

    // The row of TaxFileNumber that extends this one.
    class TaxFileNumber : public fabrication::RecordExtend<RawStudent> {
    public:
        explicit TaxFileNumber(RawStudent* owner);
        ~TaxFileNumber() override;

        fabrication::StringValue tfn;
    };

    // The row of UniqueStudentIdentifier that extends this one.
    class UniqueStudentIdentifier : public fabrication::RecordExtend<RawStudent> {
    public:
        explicit UniqueStudentIdentifier(RawStudent* owner);
        ~UniqueStudentIdentifier() override;

        fabrication::TimeValue created;
        fabrication::TimeValue printed;
        fabrication::StringValue usi;
        fabrication::TimeValue verified;
        fabrication::ReferValue verifiedBy;
        fabrication::DateValue verifiedDob;
        fabrication::StringValue verifiedGivenName;
        fabrication::BooleanValue verifiedManually;
        fabrication::StringValue verifiedSurname;
    };

    RawStudent();
    ~RawStudent() override;

    Chessn chessn;
    Employee employee;
    TaxFileNumber taxFileNumber;
    UniqueStudentIdentifier uniqueStudentIdentifier;
    fabrication::ClassificationValue citizenship;
    fabrication::MemoValue comment;
    fabrication::ReferValue createdBy;
    fabrication::ReferValue currentEmployer;
    fabrication::IdentifierValue identifier;
    fabrication::ReferValue modifiedBy;
    fabrication::ReferValue person;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};
