#include "recordclasses/ImportStandInRows.h"

#include <cctype>
#include <string>
#include <vector>

#include "containers/comAtom.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcTransaction.h"
#include "records/Numbering.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace {

// A column's handle as the field it is.
const framework::ModelOfTableField* the(const framework::ModelOfTableField* field) { return field; }

// How a row of a table other than the record's gives the records the export writes of it.
const char* const PersonStudent = "select [_identity] from [Student] where [person] = ?";
// These queries come in pairs, one for each direction: from the row that holds the column to the
// records, and from a record back to that row. Each has exactly one placeholder, because deleteOf
// binds a single identity for it.
const char* const StudentPerson = "select [person] from [Student] where [_identity] = ?";
// The details row refers to its student, so here the record is read from the row and the row is
// searched by the record.
const char* const DetailsStudent = "select [student] from [StudentAvetmiss] where [_identity] = ?";
const char* const StudentDetails = "select [_identity] from [StudentAvetmiss] where [student] = ?";
const char* const EnrolmentModules = "select [_identity] from [ModuleEnrolment] where [enrolment] = ?";
const char* const ModuleEnrolment = "select [enrolment] from [ModuleEnrolment] where [_identity] = ?";
// Likewise one funding can lead to several module enrolments.
const char* const FundingModules = "select [_identity] from [ModuleEnrolment] where [funding] = ?";
const char* const ModuleFunding = "select [funding] from [ModuleEnrolment] where [_identity] = ?";
// Goes through Funding, since a module enrolment refers to its funding and only the funding refers
// to the type. A value of the type therefore reaches the module enrolments of all fundings of that
// type.
const char* const TypeModules = "select m.[_identity] from [ModuleEnrolment] m join [Funding] f on f.[_identity] = "
                                "m.[funding] where f.[type] = ?";
// The same join walked the other way, from one module enrolment to the type of its funding.
const char* const ModuleType = "select f.[type] from [Funding] f join [ModuleEnrolment] m on m.[funding] = "
                               "f.[_identity] where m.[_identity] = ?";
const char* const FundingEnrolment = "select [enrolment] from [Funding] where [_identity] = ?";
// The aggregate settles on one row, the funding with the lowest identity, when an enrolment has
// several; with none it gives a single null and not an empty result.
const char* const EnrolmentFunding = "select min([_identity]) from [Funding] where [enrolment] = ?";
// The certificate is tied to an enrolment only through its event here, hence the join.
const char* const CertificateEnrolment = "select e.[enrolment] from [Event] e join [Certificate] c on c.[event] = "
                                         "e.[_identity] where c.[_identity] = ?";
// An enrolment may have been given several certificates; the highest identity stands for the
// newest.
const char* const EnrolmentCertificate = "select max(c.[_identity]) from [Certificate] c join [Event] e on "
                                         "e.[_identity] = c.[event] where e.[enrolment] = ?";
// Statements of attainment follow the same route as certificates, through their event.
const char* const StatementEnrolment = "select e.[enrolment] from [Event] e join [StatementOfAttainment] s on "
                                       "s.[event] = e.[_identity] where s.[_identity] = ?";
// Takes the highest identity, as for certificates.
const char* const EnrolmentStatement = "select max(s.[_identity]) from [StatementOfAttainment] s join [Event] e on "
                                       "e.[_identity] = s.[event] where e.[enrolment] = ?";
const char* const UsiStudent = "select [student] from [UniqueStudentIdentifier] where [_identity] = ?";
const char* const StudentUsi = "select [_identity] from [UniqueStudentIdentifier] where [student] = ?";
const char* const VsnStudent = "select [student] from [VictorianStudentNumber] where [_identity] = ?";
// Takes the number with the highest identity where a student has more than one row.
const char* const StudentVsn = "select max([_identity]) from [VictorianStudentNumber] where [student] = ?";
// Two steps up: a prior education belongs to the student's details row, and that row refers to the
// student.
const char* const PriorStudent = "select a.[student] from [StudentAvetmiss] a join [StudentPriorEducation] p on "
                                 "p.[studentAvetmiss] = a.[_identity] where p.[_identity] = ?";
// A student may have several prior educations; the one with the lowest identity is the row given.
const char* const StudentPrior = "select min(p.[_identity]) from [StudentPriorEducation] p join [StudentAvetmiss] a "
                                 "on a.[_identity] = p.[studentAvetmiss] where a.[student] = ?";

// The fields of a record a page saves, each with the NAT file and the fields of it that write its
// value as it stands, of the error type the export names their record by.
struct Saved {
    // Points at a literal, as natFields does, so the entries can be copied and returned freely
    // without owning the text.
    const char* natFile;
    const framework::ModelOfChoiceItem* type;
    // Compared by address in endGiven, so it has to be the handle the schema holds at that moment.
    const framework::ModelOfTableField* field;
    // More than one where the file splits a value: a person's name is written to "Given Name" and
    // "Surname" in NAT00085.
    std::vector<const char*> natFields;
    // Query that takes the identity of the column's row and gives the records its value is written
    // for. Empty means the row is itself the record. It is a string and not a pointer because the
    // two award queries are put together inside savedFields, and pointers to their text would
    // dangle once it returns.
    std::string recordOf = {};
    // The opposite query, from the record to the row that holds the value, empty in the same case.
    // Here it is only passed on, through standInFields.
    std::string rowOf = {};
};

// Made at each ask, of the handles the schema holds now (a test program builds it again).
std::vector<Saved> savedFields()
{
    namespace col = schema::column;
    // The events of the awards the export writes of an enrolment (its newest), by their types'
    // names: by the event's identity, its enrolment; by the enrolment's, its newest.
    const std::string awards = " and [type] in (select [_identity] from [EventType] where [name] in "
                               "('certificate', 'statementOfAttainment'))";
    // The condition on the type begins with "and", so it can only follow a query that already has
    // a where. For the date of an event of another type, say a training, the query gives no
    // enrolment and nothing is deleted.
    const std::string AwardEnrolment = "select [enrolment] from [Event] where [_identity] = ?" + awards;
    // With the same condition, the highest identity among the enrolment's award events, or null
    // when it has none.
    const std::string EnrolmentAward = "select max([_identity]) from [Event] where [enrolment] = ?" + awards;
    const auto* organisation = CHOICE(AvetmissErrorType, trainingOrganisation);
    const auto* location = CHOICE(AvetmissErrorType, deliveryLocation);
    const auto* course = CHOICE(AvetmissErrorType, course);
    const auto* module = CHOICE(AvetmissErrorType, module);
    const auto* student = CHOICE(AvetmissErrorType, student);
    const auto* enrolment = CHOICE(AvetmissErrorType, enrolment);
    const auto* activity = CHOICE(AvetmissErrorType, moduleEnrolment);
    // The part that the street addresses of NAT00020, NAT00080 and NAT00085 have in common; each
    // entry adds the rest of its own fields.
    const std::vector<const char*> street = {"Building", "Flat", "Street Number", "Street Name"};
    // Takes its lists by value, so street itself stays unchanged for the next entry. For the
    // delivery location it gives the four street fields followed by "Suburb", "Postcode", "State"
    // and "Country", eight in all.
    const auto with = [](std::vector<const char*> fields, std::vector<const char*> more) {
        fields.insert(fields.end(), more.begin(), more.end());
        return fields;
    };
    return {
        {"NAT00010",
         organisation,
         the(col::TrainingOrganisation_address),
         {"Address 1", "Address 2", "Suburb", "Postcode", "State"}},
        {"NAT00010", organisation, the(col::TrainingOrganisation_name), {"Name"}},
        {"NAT00010", organisation, the(col::TrainingOrganisation_type), {"Type"}},
        {"NAT00010", organisation, the(col::TrainingOrganisation_contact), {"Contact"}},
        {"NAT00010", organisation, the(col::TrainingOrganisation_phone), {"Phone"}},
        {"NAT00010", organisation, the(col::TrainingOrganisation_facsimile), {"Facsimile"}},
        {"NAT00010", organisation, the(col::TrainingOrganisation_email), {"Email"}},
        {"NAT00020", location, the(col::DeliveryLocation_address),
         with(street, {"Suburb", "Postcode", "State", "Country"})},
        {"NAT00020", location, the(col::DeliveryLocation_name), {"Name"}},
        {"NAT00030", course, the(col::Course_name), {"Name"}},
        {"NAT00030", course, the(col::Course_nominalHours), {"Nominal Hours"}},
        {"NAT00030", course, the(col::Course_recognition), {"Recognition"}},
        {"NAT00030", course, the(col::Course_levelOfEducation), {"Level Of Education"}},
        {"NAT00030", course, the(col::Course_fieldOfEducation), {"Field Of Education"}},
        {"NAT00030", course, the(col::Course_anzsco), {"Anzsco"}},
        {"NAT00030", course, the(col::Course_isVet), {"Is Vet"}},
        {"NAT00060", module, the(col::Module_name), {"Name"}},
        {"NAT00060", module, the(col::Module_type), {"Flag"}},
        {"NAT00060", module, the(col::Module_fieldOfEducation), {"Field Of Education"}},
        {"NAT00060", module, the(col::Module_isVet), {"Is Vet"}},
        {"NAT00060", module, the(col::Module_nominalHours), {"Nominal Hours"}},
        {"NAT00080", student, the(col::Person_residentialAddress), with(street, {"Suburb", "Postcode", "State"}),
         PersonStudent, StudentPerson},
        {"NAT00080", student, the(col::Person_name), {"Name"}, PersonStudent, StudentPerson},
        {"NAT00080", student, the(col::Person_gender), {"Gender"}, PersonStudent, StudentPerson},
        {"NAT00080", student, the(col::Person_dob), {"Date of Birth"}, PersonStudent, StudentPerson},
        {"NAT00080",
         student,
         the(col::StudentAvetmiss_highestSchoolLevel),
         {"Highest School Level Completed"},
         DetailsStudent,
         StudentDetails},
        {"NAT00080",
         student,
         the(col::StudentAvetmiss_yearOfHighestSchoolLevel),
         {"Year Highest School Level Completed"},
         DetailsStudent,
         StudentDetails},
        {"NAT00080",
         student,
         the(col::StudentAvetmiss_indigenousStatus),
         {"Indigenous Status"},
         DetailsStudent,
         StudentDetails},
        {"NAT00080", student, the(col::StudentAvetmiss_language), {"Language"}, DetailsStudent, StudentDetails},
        {"NAT00080",
         student,
         the(col::StudentAvetmiss_employmentStatus),
         {"Employment Status"},
         DetailsStudent,
         StudentDetails},
        {"NAT00080", student, the(col::StudentAvetmiss_country), {"Country"}, DetailsStudent, StudentDetails},
        {"NAT00080", student, the(col::StudentAvetmiss_hasDisability), {"Disability"}, DetailsStudent, StudentDetails},
        {"NAT00080",
         student,
         the(col::StudentAvetmiss_hasPriorEducation),
         {"Prior Education"},
         DetailsStudent,
         StudentDetails},
        {"NAT00080", student, the(col::StudentAvetmiss_atSchool), {"At School"}, DetailsStudent, StudentDetails},
        {"NAT00080",
         student,
         the(col::StudentAvetmiss_proficiencyInEnglish),
         {"Proficiency In Spoken English"},
         DetailsStudent,
         StudentDetails},
        {"NAT00080",
         student,
         the(col::StudentAvetmiss_surveyContactStatus),
         {"Survey Contact Status"},
         DetailsStudent,
         StudentDetails},
        {"NAT00080",
         student,
         the(col::StudentAvetmiss_industryOfEmployment),
         {"Industry Of Employment"},
         DetailsStudent,
         StudentDetails},
        {"NAT00080", student, the(col::StudentAvetmiss_occupation), {"Occupation"}, DetailsStudent, StudentDetails},
        {"NAT00080",
         student,
         the(col::StudentAvetmiss_queenslandStudentNumber),
         {"Learner Unique Identifier"},
         DetailsStudent,
         StudentDetails},
        {"NAT00080",
         student,
         the(col::UniqueStudentIdentifier_usi),
         {"Unique Student Identifier"},
         UsiStudent,
         StudentUsi},
        {"NAT00080",
         student,
         the(col::VictorianStudentNumber_vsn),
         {"Victorian Student Number"},
         VsnStudent,
         StudentVsn},
        {"NAT00100", student, the(col::StudentPriorEducation_recognition), {"Recognition"}, PriorStudent, StudentPrior},
        {"NAT00085", student, the(col::Person_postalAddress),
         with(street, {"Address 1", "Address 2", "Delivery Box", "Suburb", "Postcode", "State"}), PersonStudent,
         StudentPerson},
        {"NAT00085", student, the(col::Person_name), {"Given Name", "Surname"}, PersonStudent, StudentPerson},
        {"NAT00085", student, the(col::Person_title), {"Title"}, PersonStudent, StudentPerson},
        {"NAT00085", student, the(col::Person_homePhone), {"Phone Home"}, PersonStudent, StudentPerson},
        {"NAT00085", student, the(col::Person_workPhone), {"Phone Work"}, PersonStudent, StudentPerson},
        {"NAT00085", student, the(col::Person_mobile), {"Mobile"}, PersonStudent, StudentPerson},
        {"NAT00085", student, the(col::Person_email), {"Email"}, PersonStudent, StudentPerson},
        {"NAT00085", student, the(col::Person_emailAlternative), {"Email Alternative"}, PersonStudent, StudentPerson},
        {"NAT00120", activity, the(col::ModuleEnrolment_actualStartDate), {"Start Date"}},
        {"NAT00120", activity, the(col::ModuleEnrolment_actualEndDate), {"End Date"}},
        {"NAT00120", activity, the(col::ModuleEnrolment_scheduledHours), {"Scheduled Hours"}},
        {"NAT00120", activity, the(col::ModuleEnrolment_attendedHours), {"Attended Hours"}},
        {"NAT00120", activity, the(col::ModuleEnrolment_uuid), {"Enrolment Identifier"}},
        {"NAT00120", activity, the(col::ModuleEnrolment_concessionType), {"Concession Type"}},
        {"NAT00120", activity, the(col::ModuleEnrolment_deliveryMethod), {"Delivery Mode"}},
        {"NAT00120", activity, the(col::ModuleEnrolment_funding), {"Funding", "Funding National"}},
        {"NAT00120", activity, the(col::ModuleEnrolment_mark), {"Outcome", "Outcome National"}},
        {"NAT00120", activity, the(col::Enrolment_studyReason), {"Study Reason"}, EnrolmentModules, ModuleEnrolment},
        {"NAT00120", activity, the(col::Enrolment_vetInSchools), {"Vet In Schools"}, EnrolmentModules, ModuleEnrolment},
        {"NAT00120", activity, the(col::Enrolment_vetFeeHelp), {"Vet Fee Help"}, EnrolmentModules, ModuleEnrolment},
        {"NAT00120", activity, the(col::Enrolment_tuitionFee), {"Tuition Fee"}, EnrolmentModules, ModuleEnrolment},
        {"NAT00120",
         activity,
         the(col::Enrolment_eligibilityExemption),
         {"Eligibility Exemption"},
         EnrolmentModules,
         ModuleEnrolment},
        {"NAT00120",
         activity,
         the(col::Enrolment_attendance),
         {"Full Time Attendance"},
         EnrolmentModules,
         ModuleEnrolment},
        {"NAT00120", activity, the(col::Funding_industryCode), {"Industry Code"}, FundingModules, ModuleFunding},
        {"NAT00120",
         activity,
         the(col::Funding_apprenticeshipContract),
         {"Apprentice Contract"},
         FundingModules,
         ModuleFunding},
        {"NAT00120",
         activity,
         the(col::Funding_apprenticeshipStudent),
         {"Apprentice Student"},
         FundingModules,
         ModuleFunding},
        {"NAT00120",
         activity,
         the(col::FundingType_purchasingContract),
         {"Purchasing Contract"},
         TypeModules,
         ModuleType},
        {"NAT00120",
         activity,
         the(col::FundingType_purchasingSchedule),
         {"Purchasing Schedule"},
         TypeModules,
         ModuleType},
        {"NAT00120", activity, the(col::FundingType_bookingId), {"Booking ID"}, TypeModules, ModuleType},
        {"NAT00120", activity, the(col::FundingType_courseSiteId), {"Course/Site ID"}, TypeModules, ModuleType},
        {"NAT00120",
         activity,
         the(col::Enrolment_trainingPlanDeveloped),
         {"Training Plan Developed"},
         EnrolmentModules,
         ModuleEnrolment},
        {"NAT00130",
         enrolment,
         the(col::Funding_uniqueSupervisedHours),
         {"Unique Supervised Hours"},
         FundingEnrolment,
         EnrolmentFunding},
        {"NAT00120",
         activity,
         the(col::Enrolment_enrolmentDate),
         {"Enrolment Date"},
         EnrolmentModules,
         ModuleEnrolment},
        {"NAT00120",
         activity,
         the(col::Enrolment_commencementOverride),
         {"Commencement Date"},
         EnrolmentModules,
         ModuleEnrolment},
        {"NAT00120",
         activity,
         the(col::Funding_commencementOverride),
         {"Commencement Date"},
         FundingModules,
         ModuleFunding},
        {"NAT00130", enrolment, the(col::Enrolment_commencementOverride), {"Commencement Date"}},
        {"NAT00130",
         enrolment,
         the(col::Funding_commencementOverride),
         {"Commencement Date"},
         FundingEnrolment,
         EnrolmentFunding},
        {"NAT00130", enrolment, the(col::Event_date), {"Parchment Issued"}, AwardEnrolment, EnrolmentAward},
        {"NAT00130",
         enrolment,
         the(col::Certificate_number),
         {"Parchment Number"},
         CertificateEnrolment,
         EnrolmentCertificate},
        {"NAT00130",
         enrolment,
         the(col::StatementOfAttainment_number),
         {"Parchment Number"},
         StatementEnrolment,
         EnrolmentStatement},
        {"NAT00130", enrolment, the(col::Enrolment_completionDate), {"Completion Date"}},
        {"NAT00130", enrolment, the(col::Enrolment_proposedCompletionDate), {"Proposed Completion Date"}},
        // RAPT's files, whose module enrolments' dates and hours an import stands in for as their
        // NAT00120 fields.
        {"RAPT Student", student, the(col::Person_name), {"Surname", "Given Names"}, PersonStudent, StudentPerson},
        {"RAPT Student", student, the(col::Person_dob), {"Date of Birth"}, PersonStudent, StudentPerson},
        {"RAPT Student", student, the(col::Person_gender), {"Gender"}, PersonStudent, StudentPerson},
        {"RAPT Student", student, the(col::Person_email), {"Email"}, PersonStudent, StudentPerson},
        {"RAPT Student",
         student,
         the(col::Person_residentialAddress),
         {"Residential Line 1", "Residential Line 2", "Residential Suburb", "Residential State",
          "Residential Postcode"},
         PersonStudent,
         StudentPerson},
        {"RAPT Student",
         student,
         the(col::Person_postalAddress),
         {"Postal Line 1", "Postal Line 2", "Postal Suburb", "Postal State", "Postal Postcode"},
         PersonStudent,
         StudentPerson},
        {"RAPT Student", student, the(col::Person_homePhone), {"Home Phone"}, PersonStudent, StudentPerson},
        {"RAPT Student", student, the(col::Person_workPhone), {"Work Phone"}, PersonStudent, StudentPerson},
        {"RAPT Student", student, the(col::Person_mobile), {"Mobile"}, PersonStudent, StudentPerson},
        {"RAPT Student", student, the(col::StudentAvetmiss_country), {"Country"}, DetailsStudent, StudentDetails},
        {"RAPT Student",
         student,
         the(col::StudentAvetmiss_language),
         {"Language Is English", "Language"},
         DetailsStudent,
         StudentDetails},
        {"RAPT Student",
         student,
         the(col::StudentAvetmiss_proficiencyInEnglish),
         {"Proficiency In Spoken English"},
         DetailsStudent,
         StudentDetails},
        {"RAPT Student",
         student,
         the(col::StudentAvetmiss_indigenousStatus),
         {"Indigenous Status"},
         DetailsStudent,
         StudentDetails},
        {"RAPT Student",
         student,
         the(col::StudentAvetmiss_hasDisability),
         {"Disability"},
         DetailsStudent,
         StudentDetails},
        {"RAPT Student",
         student,
         the(col::StudentAvetmiss_highestSchoolLevel),
         {"Highest School Level Completed"},
         DetailsStudent,
         StudentDetails},
        {"RAPT Student",
         student,
         the(col::StudentAvetmiss_yearOfHighestSchoolLevel),
         {"Year Highest School Level Completed"},
         DetailsStudent,
         StudentDetails},
        {"RAPT Student", student, the(col::StudentAvetmiss_atSchool), {"At School"}, DetailsStudent, StudentDetails},
        {"RAPT Student",
         student,
         the(col::StudentAvetmiss_hasPriorEducation),
         {"Prior Education"},
         DetailsStudent,
         StudentDetails},
        {"RAPT Student",
         student,
         the(col::StudentAvetmiss_employmentStatus),
         {"Employment Status"},
         DetailsStudent,
         StudentDetails},
        {"RAPT Enrolment", activity, the(col::ModuleEnrolment_scheduledHours), {"Unit Hours"}},
        {"RAPT Enrolment", activity, the(col::ModuleEnrolment_concessionType), {"Concession Type"}},
        {"RAPT Enrolment", activity, the(col::ModuleEnrolment_mark), {"Outcome"}},
        {"RAPT Enrolment", activity, the(col::ModuleEnrolment_actualStartDate), {"Start Date"}},
        {"RAPT Enrolment", activity, the(col::ModuleEnrolment_actualEndDate), {"End Date"}},
        {"RAPT Enrolment", activity, the(col::ModuleEnrolment_deliveryMethod), {"Delivery Strategy"}},
    };
}

// The stand-ins of the records given (the row's own identity, or those `recordOf` gives by it), of
// the NAT field when one is named.
void deleteOf(odbc::Transaction& transaction, const framework::ModelOfChoiceItem* kind, const std::string& recordOf,
              std::int32_t identity, const char* natFile, const char* natField)
{
    // The transaction's own command, so the delete belongs to the same transaction as the caller's
    // other work and is undone with it.
    odbc::Command& command = *transaction.command();
    // Stands before the first bind, so that what this delete binds to the shared command is reset
    // when the method ends.
    odbc::CommandResetting resetting(command);
    odbc::Integer type(kind->identity()), row(identity);
    // Declared out here and not in the branch that fills them, because ODBC reads a bound
    // parameter's memory at execution and they must still exist then.
    odbc::Char<20> file;
    odbc::Char<60> field;
    // Raised before each use, as ODBC counts parameters from 1.
    std::uint16_t parameter = 0;
    command.bindIntegerParameter(++parameter, fabrication::InputParameter, type);
    // The placeholders have to appear in the text in the order of the binds: type, record, then
    // file and field.
    std::string sql = "delete from [ImportStandIn] where [type] = ? and [record] ";
    // For a person's email this makes "[record] in (select [_identity] from [Student] where
    // [person] = ?)"; for a course's name it is simply "[record] = ?". Using "in" lets one delete
    // cover several records, or none.
    sql += !recordOf.empty() ? "in (" + recordOf + ")" : std::string("= ?");
    // Fills the one placeholder of either form: the record's identity in the plain one, the
    // identity of the column's row in the subquery.
    command.bindIntegerParameter(++parameter, fabrication::InputParameter, row);
    if (natField != nullptr) {
        file.set(natFile);
        field.set(natField);
        sql += " and [natFile] = ? and [natField] = ?";
        command.bindCharParameter(++parameter, fabrication::InputParameter, file);
        command.bindCharParameter(++parameter, fabrication::InputParameter, field);
    }
    // No row of the record is nothing to delete.
    bool none = false;
    command.executeDirect(com::String(sql.c_str()), none);
}

}  // namespace

namespace importstandins {

// Gives one entry for each NAT field, so a column that writes two fields appears twice with the
// same queries. The list is built anew at each call and follows the order of the table above.
std::vector<StandInField> standInFields()
{
    std::vector<StandInField> fields;
    for (const Saved& saved : savedFields())
        for (const char* natField : saved.natFields)
            fields.push_back({saved.natFile, natField, saved.type, saved.field, saved.recordOf, saved.rowOf});
    return fields;
}

// Takes the identity of a row of the given table and treats it as the record's own, without any of
// the subqueries. For a table whose name matches no error type the walk finds nothing and no
// statement is run.
void forgetRecord(odbc::Transaction& transaction, const framework::ModelOfTable& table, std::int32_t identity)
{
    // The error types are named after the tables of their records ("moduleEnrolment" of
    // ModuleEnrolment): the delete of such a row takes the stand-ins of its record.
    std::string name = com::Atom::text(table.name());
    // An empty name has no first letter to lower and could match no table's record.
    if (name.empty())
        return;
    // Only the first letter differs between the two spellings. The cast matters because tolower is
    // undefined for a negative char.
    name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
    // The student item serves only as a way to the choice it belongs to; the walk then goes over
    // all the items of that choice.
    com::Contains<framework::ModelOfChoice, framework::ModelOfChoiceItem>::Iterate walk(
        CHOICE(AvetmissErrorType, student)->choice());
    while (framework::ModelOfChoiceItem* type = walk.next())
        if (name == com::Atom::text(type->name()))
            deleteOf(transaction, type, std::string(), identity, nullptr, nullptr);
}

// The identity is that of the row holding the field, not of the record. Saving the name of person
// 12 runs five deletes for that person's student: "Name" in NAT00080, "Given Name" and "Surname"
// in NAT00085, "Surname" and "Given Names" in RAPT Student. A field that is not in the table runs
// none.
void endGiven(odbc::Transaction& transaction, const framework::ModelOfTableField& field, std::int32_t identity)
{
    // Goes through the whole table without stopping at the first match, since the same column can
    // be listed for several files.
    for (const Saved& saved : savedFields())
        if (saved.field == &field)
            for (const char* natField : saved.natFields)
                deleteOf(transaction, saved.type, saved.recordOf, identity, saved.natFile, natField);
}

bool standsInAlready(odbc::Transaction& transaction, const framework::ModelOfChoiceItem* type, std::int32_t record,
                     const com::String& natFile, const com::String& natField, const com::String& written)
{
    odbc::Command& command = *transaction.command();
    odbc::Integer kind(type->identity()), row(record);
    // One set of buffers serves both statements, so they are filled once here and must outlive the
    // two executions.
    odbc::Char<20> file;
    odbc::Char<60> field;
    odbc::Char<100> value;
    file.setString(natFile);
    field.setString(natField);
    value.setString(written);
    // Binds in the order of the placeholders in the shared condition, with the value last because
    // each statement appends its own test of it at the end. It is called once for each statement,
    // as the reset between them takes the earlier binds away.
    const auto bind = [&](bool withValue) {
        std::uint16_t parameter = 0;
        command.bindIntegerParameter(++parameter, fabrication::InputParameter, kind);
        command.bindIntegerParameter(++parameter, fabrication::InputParameter, row);
        command.bindCharParameter(++parameter, fabrication::InputParameter, file);
        command.bindCharParameter(++parameter, fabrication::InputParameter, field);
        if (withValue)
            command.bindCharParameter(++parameter, fabrication::InputParameter, value);
    };
    // Begins at "from" so that both "select count(*)" and "delete" can be put in front, which
    // keeps the two statements on the same rows.
    const char* const where = " from [ImportStandIn] where [type] = ? and [record] = ? and [natFile] = ? and "
                              "[natField] = ?";
    bool held = false;
    {
        // The inner block ends the select and its bindings before the delete below uses the same
        // command.
        odbc::CommandResetting resetting(command);
        bind(true);
        command.execute(com::String(std::string("select count(*)").append(where).append(" and [written] = ?").c_str()));
        odbc::Integer count;
        // Bound before the fetch, which is what writes the number into the variable.
        command.bindInteger(1, count);
        // The order of the tests matters: the count has no value until the fetch has succeeded.
        held = command.fetch() && !count.isNull() && count.value() > 0;
    }
    // A second guard for the delete, whose parameters are bound afresh.
    odbc::CommandResetting resetting(command);
    bind(true);
    bool none = false;
    // Spares the rows that were counted, so the answer still holds afterwards. With "3000" stored
    // and "3001" written, the count is 0, "3000" is deleted and the result is false; with "3001"
    // stored already, it stays and the result is true.
    command.executeDirect(com::String(std::string("delete").append(where).append(" and [written] <> ?").c_str()), none);
    return held;
}

}  // namespace importstandins
