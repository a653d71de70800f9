// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
// The record classes: a record over one table holding one value for each column it binds, in
// the order of the columns' names, with its extension parts first and its archive time last.
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/ScalarValues.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "records/SuperValue.h"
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

// A row of Word.
class WordAlter : public fabrication::Record {
public:
    WordAlter();
    ~WordAlter() override;

    fabrication::StringValue word;
};

// A row of Person.
class PersonAlter : public fabrication::Record {
public:
    // A row of PersonNames.
    class Name : public fabrication::RecordChild<PersonAlter> {
    public:
        explicit Name(PersonAlter& parent);
        ~Name() override;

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

// A row of StudentAvetmiss.
class StudentAvetmissAlter : public fabrication::Record {
public:
    // A row of StudentDisability, one for each code of disability when preloaded.
    class Disability : public fabrication::RecordChild<StudentAvetmissAlter> {
    public:
        explicit Disability(StudentAvetmissAlter& parent);
        ~Disability() override;

        fabrication::ClassificationValue disability;
    };

    // A row of StudentPriorEducation, one for each code of priorEducation when preloaded.
    class PriorEducation : public fabrication::RecordChild<StudentAvetmissAlter> {
    public:
        explicit PriorEducation(StudentAvetmissAlter& parent);
        ~PriorEducation() override;

        fabrication::ClassificationValue priorEducation;
        fabrication::ClassificationValue recognition;
    };

    StudentAvetmissAlter();
    ~StudentAvetmissAlter() override;

    fabrication::RecordChildren<StudentAvetmissAlter, Disability> disabilities;
    fabrication::RecordChildren<StudentAvetmissAlter, PriorEducation> priorEducations;
    fabrication::ClassificationValue atSchool;
    fabrication::ClassificationValue country;
    fabrication::BooleanValue disabilityAdvice;
    fabrication::BooleanValue employed;
    fabrication::ClassificationValue employmentStatus;
    fabrication::BooleanValue englishSpeakingAustralian;
    fabrication::ClassificationValue hasDisability;
    fabrication::ClassificationValue hasPriorEducation;
    fabrication::ClassificationValue highestSchoolLevel;
    fabrication::StringValue historicalIdentifier;
    fabrication::ClassificationValue indigenousStatus;
    fabrication::ClassificationValue industryOfEmployment;
    fabrication::ClassificationValue language;
    fabrication::ClassificationValue occupation;
    fabrication::ClassificationValue proficiencyInEnglish;
    fabrication::StringValue queenslandStudentNumber;
    StudentRefer student;
    fabrication::ClassificationValue surveyContactStatus;
    fabrication::StringValue waStudentNumber;
    fabrication::StringValue yearOfHighestSchoolLevel;
};

// A row of VictorianStudentNumber.
class VictorianStudentNumberAlter : public fabrication::Record {
public:
    VictorianStudentNumberAlter();
    ~VictorianStudentNumberAlter() override;

    fabrication::TimeValue allocated;
    fabrication::ChoiceValue is;
    fabrication::TimeValue printed;
    StudentRefer student;
    fabrication::NumberValue unique;
    fabrication::StringValue vsn;
};

// A row of UniqueStudentIdentifierMedicare.
class UniqueStudentIdentifierMedicareAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierMedicareAlter();
    ~UniqueStudentIdentifierMedicareAlter() override;

    fabrication::ChoiceValue cardColour;
    fabrication::StringValue cardNumber;
    fabrication::DateValue expiryDate;
    fabrication::NumberValue individualNumber;
    fabrication::StringValue nameLine1;
    fabrication::StringValue nameLine2;
    fabrication::StringValue nameLine3;
    fabrication::StringValue nameLine4;
    fabrication::BooleanValue nameOneLine;
};

// A row of UniqueStudentIdentifierBirthCertificate.
class UniqueStudentIdentifierBirthCertificateAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierBirthCertificateAlter();
    ~UniqueStudentIdentifierBirthCertificateAlter() override;

    fabrication::StringValue certificateNumber;
    fabrication::DateValue printedDate;
    fabrication::DateValue registrationDate;
    fabrication::StringValue registrationNumber;
    fabrication::StateValue registrationState;
    fabrication::StringValue registrationYear;
};

// A row of Contact.
class ContactAlter : public fabrication::Record {
public:
    ContactAlter();
    ~ContactAlter() override;

    UserRefer createdBy;
    fabrication::StringValue email;
    EmployerRefer employer;
    fabrication::StringValue facsimile;
    fabrication::StringValue mobile;
    UserRefer modifiedBy;
    fabrication::SuperValueOf<PersonAlter> person;
    fabrication::StringValue phone;
    fabrication::StringValue position;
    fabrication::ArchivedValue archived;
};

// A row of Trainer.
class TrainerAlter : public fabrication::Record {
public:
    TrainerAlter();
    ~TrainerAlter() override;

    UserRefer createdBy;
    fabrication::StringValue email;
    fabrication::StringValue mobile;
    UserRefer modifiedBy;
    fabrication::SuperValueOf<PersonAlter> person;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};

// A row of Employer.
class EmployerAlter : public fabrication::Record {
public:
    EmployerAlter();
    ~EmployerAlter() override;

    fabrication::AddressValue address;
    fabrication::StringValue email;
    fabrication::StringValue facsimile;
    EmployerGroupRefer group;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::StringValue phone;
    ContactRefer primaryContact;
    fabrication::BooleanValue useAsDeliveryLocation;
    fabrication::ArchivedValue archived;
};

// A row of User.
class UserAlter : public fabrication::Record {
public:
    UserAlter();
    ~UserAlter() override;

    fabrication::StringValue login;
    fabrication::StringValue pass;
    fabrication::SuperValueOf<PersonAlter> person;
    RoleRefer role;
    fabrication::ContentValue summary;
    fabrication::ChoiceValue type;
    fabrication::ArchivedValue archived;
};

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

    // A row of RoleInherit.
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

// A row of DefaultEntryPermission.
class DefaultEntryPermissionAlter : public fabrication::Record {
public:
    DefaultEntryPermissionAlter();
    ~DefaultEntryPermissionAlter() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    RoleRefer role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};

// A row of DefaultEventPermission.
class DefaultEventPermissionAlter : public fabrication::Record {
public:
    DefaultEventPermissionAlter();
    ~DefaultEventPermissionAlter() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    RoleRefer role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};

// A row of EntryPermission.
class EntryPermissionAlter : public fabrication::Record {
public:
    EntryPermissionAlter();
    ~EntryPermissionAlter() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    fabrication::ChoiceValue entry;
    RoleRefer role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};

// A row of EventPermission.
class EventPermissionAlter : public fabrication::Record {
public:
    EventPermissionAlter();
    ~EventPermissionAlter() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    fabrication::ChoiceValue event;
    RoleRefer role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};

// A row of VSRSubmission.
class VSRSubmissionAlter : public fabrication::Record {
public:
    // A row of VSRStudent.
    class Student : public fabrication::RecordChild<VSRSubmissionAlter> {
    public:
        explicit Student(VSRSubmissionAlter& parent);
        ~Student() override;

        StudentRefer student;
    };

    VSRSubmissionAlter();
    ~VSRSubmissionAlter() override;

    fabrication::RecordChildren<VSRSubmissionAlter, Student> students;
    fabrication::TimeValue collected;
    fabrication::DateValue month;
    fabrication::TimeValue started;
    fabrication::TimeValue uploaded;
};
