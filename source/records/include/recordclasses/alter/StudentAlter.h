// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "recordclasses/alter/PersonAlter.h"
#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/RecordExtend.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SuperValue.h"
#include "records/SystemValues.h"
#include "records/TimeValue.h"

// A row of Student.
class StudentAlter : public fabrication::Record {
public:
    // The row of CHESSN that extends this one.
    class Chessn : public fabrication::RecordExtend<StudentAlter> {
    public:
        explicit Chessn(StudentAlter& parent);
        ~Chessn() override;

        fabrication::StringValue chessn;
    };

    // The row of Employee that extends this one.
    class Employee : public fabrication::RecordExtend<StudentAlter> {
    public:
        explicit Employee(StudentAlter& parent);
        ~Employee() override;

        fabrication::StringValue number;
        fabrication::DateValue startDate;
    };

    // The row of TaxFileNumber that extends this one.
    class TaxFileNumber : public fabrication::RecordExtend<StudentAlter> {
    public:
        explicit TaxFileNumber(StudentAlter& parent);
        ~TaxFileNumber() override;

        fabrication::StringValue tfn;
    };

    // The row of UniqueStudentIdentifier that extends this one.
    class UniqueStudentIdentifier : public fabrication::RecordExtend<StudentAlter> {
    public:
        explicit UniqueStudentIdentifier(StudentAlter& parent);
        ~UniqueStudentIdentifier() override;

        fabrication::TimeValue created;
        fabrication::TimeValue printed;
        fabrication::StringValue usi;
        fabrication::TimeValue verified;
        UserRefer verifiedBy;
        fabrication::DateValue verifiedDob;
        fabrication::StringValue verifiedGivenName;
        fabrication::BooleanValue verifiedManually;
        fabrication::StringValue verifiedSurname;
    };

    StudentAlter();
    ~StudentAlter() override;

    void afterSave(odbc::Transaction& transaction) override;

    Chessn chessn;
    Employee employee;
    TaxFileNumber taxFileNumber;
    UniqueStudentIdentifier uniqueStudentIdentifier;
    fabrication::ClassificationValue citizenship;
    fabrication::MemoValue comment;
    UserRefer createdBy;
    EmployerRefer currentEmployer;
    fabrication::IdentifierValue identifier;
    UserRefer modifiedBy;
    fabrication::SuperValueOf<PersonAlter> person;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};
