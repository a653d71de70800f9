// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/Records.h"

#include "core/comException.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

AgentAlter::AgentAlter()
    : Record(schema::table::Agent),
      address(*this, schema::column::Agent_address),
      commission(*this, schema::column::Agent_commission),
      email(*this, schema::column::Agent_email),
      group(*this, schema::column::Agent_group),
      mailingAddress(*this, schema::column::Agent_mailingAddress),
      mailingAsAbove(*this, schema::column::Agent_mailingAsAbove),
      name(*this, schema::column::Agent_name),
      overseasAddress(*this, schema::column::Agent_overseasAddress),
      phone(*this, schema::column::Agent_phone),
      archived(*this, schema::table::Agent)
{
}

AgentAlter::~AgentAlter() = default;

DeliveryLocationAlter::IsEmployer::IsEmployer(DeliveryLocationAlter& parent)
    : RecordExtend(parent, schema::column::DeliveryLocationIsEmployer_deliveryLocation),
      employer(*this, schema::column::DeliveryLocationIsEmployer_employer)
{
}

DeliveryLocationAlter::IsEmployer::~IsEmployer() = default;

DeliveryLocationAlter::DeliveryLocationAlter()
    : Record(schema::table::DeliveryLocation),
      isEmployer(*this),
      address(*this, schema::column::DeliveryLocation_address),
      identifier(*this, schema::column::DeliveryLocation_identifier),
      name(*this, schema::column::DeliveryLocation_name),
      summary(*this, schema::column::DeliveryLocation_summary),
      archived(*this, schema::table::DeliveryLocation)
{
}

DeliveryLocationAlter::~DeliveryLocationAlter() = default;

LocadexAlter::LocadexAlter()
    : Record(schema::table::Locadex),
      data(*this, schema::column::Locadex_data),
      updated(*this, schema::column::Locadex_updated)
{
}

LocadexAlter::~LocadexAlter() = default;

TrainingPlanAlter::TrainingPlanAlter()
    : Record(schema::table::TrainingPlan)
{
}

TrainingPlanAlter::~TrainingPlanAlter() = default;

WordAlter::WordAlter()
    : Record(schema::table::Word),
      word(*this, schema::column::Word_word)
{
}

WordAlter::~WordAlter() = default;

PersonAlter::Name::Name(PersonAlter&)
    : RecordChild(schema::column::PersonNames_person),
      word(record(), schema::column::PersonNames_word)
{
}

PersonAlter::Name::~Name() = default;

PersonAlter::PersonAlter()
    : PersonAlter(static_cast<fabrication::SuperValue*>(nullptr))
{
}

PersonAlter::PersonAlter(fabrication::SuperValue* owner)
    : Record(schema::table::Person, owner),
      names(*this, [this] { return new Name(*this); }),
      dob(*this, schema::column::Person_dob),
      email(*this, schema::column::Person_email),
      emailAlternative(*this, schema::column::Person_emailAlternative),
      fullName(*this, schema::column::Person_fullName),
      gender(*this, schema::column::Person_gender),
      givenNames(*this, schema::column::Person_givenNames),
      homePhone(*this, schema::column::Person_homePhone),
      mobile(*this, schema::column::Person_mobile),
      name(*this, schema::column::Person_name),
      postalAddress(*this, schema::column::Person_postalAddress),
      postalAsAbove(*this, schema::column::Person_postalAsAbove),
      residentialAddress(*this, schema::column::Person_residentialAddress),
      shortName(*this, schema::column::Person_shortName),
      title(*this, schema::column::Person_title),
      workPhone(*this, schema::column::Person_workPhone)
{
}

PersonAlter::~PersonAlter() = default;

StudentAlter::Chessn::Chessn(StudentAlter& parent)
    : RecordExtend(parent, schema::column::CHESSN_student),
      chessn(*this, schema::column::CHESSN_chessn)
{
}

StudentAlter::Chessn::~Chessn() = default;

StudentAlter::Employee::Employee(StudentAlter& parent)
    : RecordExtend(parent, schema::column::Employee_student),
      number(*this, schema::column::Employee_number),
      startDate(*this, schema::column::Employee_startDate)
{
}

StudentAlter::Employee::~Employee() = default;

StudentAlter::TaxFileNumber::TaxFileNumber(StudentAlter& parent)
    : RecordExtend(parent, schema::column::TaxFileNumber_student),
      tfn(*this, schema::column::TaxFileNumber_tfn)
{
}

StudentAlter::TaxFileNumber::~TaxFileNumber() = default;

StudentAlter::UniqueStudentIdentifier::UniqueStudentIdentifier(StudentAlter& parent)
    : RecordExtend(parent, schema::column::UniqueStudentIdentifier_student),
      created(*this, schema::column::UniqueStudentIdentifier_created),
      printed(*this, schema::column::UniqueStudentIdentifier_printed),
      usi(*this, schema::column::UniqueStudentIdentifier_usi),
      verified(*this, schema::column::UniqueStudentIdentifier_verified),
      verifiedBy(*this, schema::column::UniqueStudentIdentifier_verifiedBy),
      verifiedDob(*this, schema::column::UniqueStudentIdentifier_verifiedDob),
      verifiedGivenName(*this, schema::column::UniqueStudentIdentifier_verifiedGivenName),
      verifiedManually(*this, schema::column::UniqueStudentIdentifier_verifiedManually),
      verifiedSurname(*this, schema::column::UniqueStudentIdentifier_verifiedSurname)
{
}

StudentAlter::UniqueStudentIdentifier::~UniqueStudentIdentifier() = default;

StudentAlter::StudentAlter()
    : Record(schema::table::Student),
      chessn(*this),
      employee(*this),
      taxFileNumber(*this),
      uniqueStudentIdentifier(*this),
      citizenship(*this, schema::column::Student_citizenship),
      comment(*this, schema::column::Student_comment),
      createdBy(*this, schema::column::Student_createdBy),
      currentEmployer(*this, schema::column::Student_currentEmployer),
      identifier(*this, schema::column::Student_identifier),
      modifiedBy(*this, schema::column::Student_modifiedBy),
      person(*this, schema::column::Student_person),
      summary(*this, schema::column::Student_summary),
      archived(*this, schema::table::Student)
{
}

StudentAlter::~StudentAlter() = default;

StudentAvetmissAlter::Disability::Disability(StudentAvetmissAlter&)
    : RecordChild(schema::column::StudentDisability_studentAvetmiss),
      disability(record(), schema::column::StudentDisability_disability)
{
    setPreloadValue(disability);
}

StudentAvetmissAlter::Disability::~Disability() = default;

StudentAvetmissAlter::PriorEducation::PriorEducation(StudentAvetmissAlter&)
    : RecordChild(schema::column::StudentPriorEducation_studentAvetmiss),
      priorEducation(record(), schema::column::StudentPriorEducation_priorEducation),
      recognition(record(), schema::column::StudentPriorEducation_recognition)
{
    setPreloadValue(priorEducation);
}

StudentAvetmissAlter::PriorEducation::~PriorEducation() = default;

StudentAvetmissAlter::StudentAvetmissAlter()
    : Record(schema::table::StudentAvetmiss),
      disabilities(*this, [this] { return new Disability(*this); }),
      priorEducations(*this, [this] { return new PriorEducation(*this); }),
      atSchool(*this, schema::column::StudentAvetmiss_atSchool),
      country(*this, schema::column::StudentAvetmiss_country),
      disabilityAdvice(*this, schema::column::StudentAvetmiss_disabilityAdvice),
      employed(*this, schema::column::StudentAvetmiss_employed),
      employmentStatus(*this, schema::column::StudentAvetmiss_employmentStatus),
      englishSpeakingAustralian(*this, schema::column::StudentAvetmiss_englishSpeakingAustralian),
      hasDisability(*this, schema::column::StudentAvetmiss_hasDisability),
      hasPriorEducation(*this, schema::column::StudentAvetmiss_hasPriorEducation),
      highestSchoolLevel(*this, schema::column::StudentAvetmiss_highestSchoolLevel),
      historicalIdentifier(*this, schema::column::StudentAvetmiss_historicalIdentifier),
      indigenousStatus(*this, schema::column::StudentAvetmiss_indigenousStatus),
      industryOfEmployment(*this, schema::column::StudentAvetmiss_industryOfEmployment),
      language(*this, schema::column::StudentAvetmiss_language),
      occupation(*this, schema::column::StudentAvetmiss_occupation),
      proficiencyInEnglish(*this, schema::column::StudentAvetmiss_proficiencyInEnglish),
      queenslandStudentNumber(*this, schema::column::StudentAvetmiss_queenslandStudentNumber),
      student(*this, schema::column::StudentAvetmiss_student),
      surveyContactStatus(*this, schema::column::StudentAvetmiss_surveyContactStatus),
      waStudentNumber(*this, schema::column::StudentAvetmiss_waStudentNumber),
      yearOfHighestSchoolLevel(*this, schema::column::StudentAvetmiss_yearOfHighestSchoolLevel)
{
}

StudentAvetmissAlter::~StudentAvetmissAlter() = default;

VictorianStudentNumberAlter::VictorianStudentNumberAlter()
    : Record(schema::table::VictorianStudentNumber),
      allocated(*this, schema::column::VictorianStudentNumber_allocated),
      is(*this, schema::column::VictorianStudentNumber_is),
      printed(*this, schema::column::VictorianStudentNumber_printed),
      student(*this, schema::column::VictorianStudentNumber_student),
      unique(*this, schema::column::VictorianStudentNumber_unique),
      vsn(*this, schema::column::VictorianStudentNumber_vsn)
{
}

VictorianStudentNumberAlter::~VictorianStudentNumberAlter() = default;

UniqueStudentIdentifierMedicareAlter::UniqueStudentIdentifierMedicareAlter()
    : Record(schema::table::UniqueStudentIdentifierMedicare),
      cardColour(*this, schema::column::UniqueStudentIdentifierMedicare_cardColour),
      cardNumber(*this, schema::column::UniqueStudentIdentifierMedicare_cardNumber),
      expiryDate(*this, schema::column::UniqueStudentIdentifierMedicare_expiryDate),
      individualNumber(*this, schema::column::UniqueStudentIdentifierMedicare_individualNumber),
      nameLine1(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine1),
      nameLine2(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine2),
      nameLine3(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine3),
      nameLine4(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine4),
      nameOneLine(*this, schema::column::UniqueStudentIdentifierMedicare_nameOneLine)
{
}

UniqueStudentIdentifierMedicareAlter::~UniqueStudentIdentifierMedicareAlter() = default;

UniqueStudentIdentifierBirthCertificateAlter::UniqueStudentIdentifierBirthCertificateAlter()
    : Record(schema::table::UniqueStudentIdentifierBirthCertificate),
      certificateNumber(*this, schema::column::UniqueStudentIdentifierBirthCertificate_certificateNumber),
      printedDate(*this, schema::column::UniqueStudentIdentifierBirthCertificate_printedDate),
      registrationDate(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationDate),
      registrationNumber(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationNumber),
      registrationState(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationState),
      registrationYear(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationYear)
{
}

UniqueStudentIdentifierBirthCertificateAlter::~UniqueStudentIdentifierBirthCertificateAlter() = default;

ContactAlter::ContactAlter()
    : Record(schema::table::Contact),
      createdBy(*this, schema::column::Contact_createdBy),
      email(*this, schema::column::Contact_email),
      employer(*this, schema::column::Contact_employer),
      facsimile(*this, schema::column::Contact_facsimile),
      mobile(*this, schema::column::Contact_mobile),
      modifiedBy(*this, schema::column::Contact_modifiedBy),
      person(*this, schema::column::Contact_person),
      phone(*this, schema::column::Contact_phone),
      position(*this, schema::column::Contact_position),
      archived(*this, schema::table::Contact)
{
}

ContactAlter::~ContactAlter() = default;

TrainerAlter::TrainerAlter()
    : Record(schema::table::Trainer),
      createdBy(*this, schema::column::Trainer_createdBy),
      email(*this, schema::column::Trainer_email),
      mobile(*this, schema::column::Trainer_mobile),
      modifiedBy(*this, schema::column::Trainer_modifiedBy),
      person(*this, schema::column::Trainer_person),
      phone(*this, schema::column::Trainer_phone),
      archived(*this, schema::table::Trainer)
{
}

TrainerAlter::~TrainerAlter() = default;

EmployerAlter::EmployerAlter()
    : Record(schema::table::Employer),
      address(*this, schema::column::Employer_address),
      email(*this, schema::column::Employer_email),
      facsimile(*this, schema::column::Employer_facsimile),
      group(*this, schema::column::Employer_group),
      mailingAddress(*this, schema::column::Employer_mailingAddress),
      mailingAsAbove(*this, schema::column::Employer_mailingAsAbove),
      name(*this, schema::column::Employer_name),
      phone(*this, schema::column::Employer_phone),
      primaryContact(*this, schema::column::Employer_primaryContact),
      useAsDeliveryLocation(*this, schema::column::Employer_useAsDeliveryLocation),
      archived(*this, schema::table::Employer)
{
}

EmployerAlter::~EmployerAlter() = default;

UserAlter::UserAlter()
    : Record(schema::table::User),
      login(*this, schema::column::User_login),
      pass(*this, schema::column::User_pass),
      person(*this, schema::column::User_person),
      role(*this, schema::column::User_role),
      summary(*this, schema::column::User_summary),
      type(*this, schema::column::User_type),
      archived(*this, schema::table::User)
{
}

UserAlter::~UserAlter() = default;

RoleAlter::Builtin::Builtin(RoleAlter& parent)
    : RecordExtend(parent, schema::column::RoleBuiltin_role),
      name(*this, schema::column::RoleBuiltin_name)
{
}

RoleAlter::Builtin::~Builtin() = default;

RoleAlter::Inherit::Inherit(RoleAlter&)
    : RecordChild(schema::column::RoleInherit_role),
      inherit(record(), schema::column::RoleInherit_inherit)
{
}

RoleAlter::Inherit::~Inherit() = default;

RoleAlter::RoleAlter()
    : Record(schema::table::Role),
      builtin(*this),
      inherits(*this, [this] { return new Inherit(*this); }),
      name(*this, schema::column::Role_name),
      archived(*this, schema::table::Role)
{
}

RoleAlter::~RoleAlter() = default;

DefaultEntryPermissionAlter::DefaultEntryPermissionAlter()
    : Record(schema::table::DefaultEntryPermission),
      add(*this, schema::column::DefaultEntryPermission_add),
      drop(*this, schema::column::DefaultEntryPermission_drop),
      edit(*this, schema::column::DefaultEntryPermission_edit),
      role(*this, schema::column::DefaultEntryPermission_role),
      sequence(*this, schema::column::DefaultEntryPermission_sequence),
      view(*this, schema::column::DefaultEntryPermission_view)
{
}

DefaultEntryPermissionAlter::~DefaultEntryPermissionAlter() = default;

DefaultEventPermissionAlter::DefaultEventPermissionAlter()
    : Record(schema::table::DefaultEventPermission),
      add(*this, schema::column::DefaultEventPermission_add),
      drop(*this, schema::column::DefaultEventPermission_drop),
      edit(*this, schema::column::DefaultEventPermission_edit),
      role(*this, schema::column::DefaultEventPermission_role),
      sequence(*this, schema::column::DefaultEventPermission_sequence),
      view(*this, schema::column::DefaultEventPermission_view)
{
}

DefaultEventPermissionAlter::~DefaultEventPermissionAlter() = default;

EntryPermissionAlter::EntryPermissionAlter()
    : Record(schema::table::EntryPermission),
      add(*this, schema::column::EntryPermission_add),
      drop(*this, schema::column::EntryPermission_drop),
      edit(*this, schema::column::EntryPermission_edit),
      entry(*this, schema::column::EntryPermission_entry),
      role(*this, schema::column::EntryPermission_role),
      sequence(*this, schema::column::EntryPermission_sequence),
      view(*this, schema::column::EntryPermission_view)
{
}

EntryPermissionAlter::~EntryPermissionAlter() = default;

EventPermissionAlter::EventPermissionAlter()
    : Record(schema::table::EventPermission),
      add(*this, schema::column::EventPermission_add),
      drop(*this, schema::column::EventPermission_drop),
      edit(*this, schema::column::EventPermission_edit),
      event(*this, schema::column::EventPermission_event),
      role(*this, schema::column::EventPermission_role),
      sequence(*this, schema::column::EventPermission_sequence),
      view(*this, schema::column::EventPermission_view)
{
}

EventPermissionAlter::~EventPermissionAlter() = default;

VSRSubmissionAlter::Student::Student(VSRSubmissionAlter&)
    : RecordChild(schema::column::VSRStudent_submission),
      student(record(), schema::column::VSRStudent_student)
{
}

VSRSubmissionAlter::Student::~Student() = default;

VSRSubmissionAlter::VSRSubmissionAlter()
    : Record(schema::table::VSRSubmission),
      students(*this, [this] { return new Student(*this); }),
      collected(*this, schema::column::VSRSubmission_collected),
      month(*this, schema::column::VSRSubmission_month),
      started(*this, schema::column::VSRSubmission_started),
      uploaded(*this, schema::column::VSRSubmission_uploaded)
{
}

VSRSubmissionAlter::~VSRSubmissionAlter() = default;
