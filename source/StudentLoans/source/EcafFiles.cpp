#include "StudentLoans/EcafFiles.h"

#include <string_view>

#include "Application/Application.h"
#include "StudentLoansSchema.h"
#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "platform/System.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "shell/FrameworkApplication.h"

namespace {

constexpr const char* FolderName = "VET Student Loans";

// The enrolment with everything its eCAF row shows.
class EcafEnrolment : public fabrication::Query {
public:
    EcafEnrolment()
        : Query(schema::table::Enrolment), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
          course(*this, schema::column::Enrolment_course), courseIdentifier(course, schema::column::Course_identifier),
          location(*this, schema::column::Enrolment_defaultDeliveryLocation),
          locationName(location, schema::column::DeliveryLocation_name),
          student(*this, schema::column::Enrolment_student),
          studentIdentifier(student, schema::column::Student_identifier),
          citizenship(student, schema::column::Student_citizenship), chessnRow(student, schema::column::CHESSN_student),
          chessn(chessnRow, schema::column::CHESSN_chessn),
          usiRow(student, schema::column::UniqueStudentIdentifier_student),
          usi(usiRow, schema::column::UniqueStudentIdentifier_usi), person(student, schema::column::Student_person),
          email(person, schema::column::Person_email), dob(person, schema::column::Person_dob),
          gender(person, schema::column::Person_gender), name(person, schema::column::Person_name),
          residential(person, schema::column::Person_residentialAddress),
          units(*this, schema::column::UnitOfStudyEnrolment_enrolment),
          unitCensus(units, schema::column::UnitOfStudyEnrolment_censusDate), earliestCensus(units, unitCensus)
    {}
    fabrication::DateValue enrolmentDate;
    fabrication::ReferValue course;
    fabrication::IdentifierValue courseIdentifier;
    fabrication::ReferValue location;
    fabrication::StringValue locationName;
    fabrication::ReferValue student;
    fabrication::IdentifierValue studentIdentifier;
    fabrication::ClassificationValue citizenship;
    fabrication::ReverseValue chessnRow;
    fabrication::StringValue chessn;
    fabrication::ReverseValue usiRow;
    fabrication::StringValue usi;
    fabrication::ReferValue person;
    fabrication::StringValue email;
    fabrication::DateValue dob;
    fabrication::ChoiceValue gender;
    fabrication::NamesValue name;
    fabrication::AddressValue residential;
    fabrication::SubQuery units;
    fabrication::DateValue unitCensus;
    fabrication::DateMinOf earliestCensus;
};

// The enrolments the progression file lists, by enrolment date.
class EcafProgression : public fabrication::Query {
public:
    EcafProgression()
        : Query(schema::table::Enrolment), ecafId(*this, schema::column::Enrolment_ecafId),
          enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
          status(*this, schema::column::Enrolment_status), course(*this, schema::column::Enrolment_course),
          courseIdentifier(course, schema::column::Course_identifier),
          student(*this, schema::column::Enrolment_student),
          studentIdentifier(student, schema::column::Student_identifier),
          person(student, schema::column::Student_person), email(person, schema::column::Person_email), byDate(*this),
          _dateTerm(byDate, enrolmentDate)
    {}
    fabrication::StringValue ecafId;
    fabrication::DateValue enrolmentDate;
    fabrication::ChoiceValue status;
    fabrication::ReferValue course;
    fabrication::IdentifierValue courseIdentifier;
    fabrication::ReferValue student;
    fabrication::IdentifierValue studentIdentifier;
    fabrication::ReferValue person;
    fabrication::StringValue email;
    fabrication::Sort byDate;

private:
    fabrication::SortBy _dateTerm;
};

com::String text(const fabrication::StringValue& value) { return value.storage().toString(); }

std::string isoDate(const odbc::Date& date)
{
    if (date.isNull())
        return std::string();
    return com::String::formatted("%04d-%02d-%02d", date.year(), date.month(), date.day()).text();
}

std::string fieldText(const com::String& value) { return ecaf::field(value).text(); }

// The citizenship titles eCAF knows, by the student's code.
const char* citizenshipOf(const com::String& code)
{
    const std::string_view given = code.text();
    if (given == "1")
        return "AustralianCitizen";
    if (given == "2")
        return "NewZealandCitizen";
    if (given == "8")
        return "PermanentHumanitarianVisa";
    return "";
}

// The file whole, for its owner alone, replacing an earlier one of its name.
void writeWhole(const std::string& path, const std::string& bytes)
{
    if (platform::Result<void> written = platform::writePrivateFile(path, bytes); !written) {
        e::Failure failure("Create/Truncate file for write");
        failure.add(" - File: %s", path.c_str());
        failure.add(" - %s: %s", written.error().call(), written.error().message().c_str());
        throw failure;
    }
}

// The name, cleaned, in the folder; an assertion should the cleaning ever leave a way out.
std::string inFolder(const std::string& folder, const com::String& name)
{
    const com::String safe = framework::FrameworkApplication::safeFileName(name);
    const std::string file = safe.text();
    if (file.find('/') != std::string::npos || file == "." || file == "..")
        throw e::Assertion("inFolder(name)", __FILE__, __LINE__);
    return folder + "/" + file;
}

}  // namespace

// ---- The files ----------------------------------------------------------------------------------

com::String ecaf::field(const com::String& value)
{
    std::string out;
    bool quoted = false;
    for (int at = 0; at < value.length(); ++at) {
        const char c = value.characterAtIndex(at);
        if (c == '\r' || c == '\n') {
            out += ' ';
            continue;
        }
        if (c == ',' || c == '"')
            quoted = true;
        out += c;
        if (c == '"')
            out += '"';
    }
    if (!quoted)
        return com::String(out.c_str());
    return com::String(("\"" + out + "\"").c_str());
}

std::string ecaf::exportFolder()
{
    file::Path path;
    Application::singleton()->documentsFolder(path, com::String(FolderName));
    return path.native();
}

std::string ecaf::writeEnrolmentFile(odbc::Command* command, std::int32_t enrolment, const com::String& providerName,
                                     const std::string& folder)
{
    com::AutoreleaseScope scope;
    EcafEnrolment row;
    row.loadUsing(command, enrolment);
    const com::String given = text(row.name.given);
    const com::String surname = text(row.name.family);
    const com::String identifier = text(row.studentIdentifier);
    const com::String name = given.isEmpty()
        ? com::String::formatted("eCAF Enrolment for %s (%s).csv", surname.text(), identifier.text())
        : com::String::formatted("eCAF Enrolment for %s %s (%s).csv", given.text(), surname.text(), identifier.text());
    const std::string path = inFolder(folder, name);

    static const char* const columns[] = {"InitialEmailAddress",
                                          "GivenNames",
                                          "FamilyName",
                                          "HasOneName",
                                          "DateOfBirth",
                                          "AgeCategory",
                                          "Gender",
                                          "ResidentialStreetAddress",
                                          "ResidentialSuburb",
                                          "ResidentialState",
                                          "ResidentialPostcode",
                                          "UniqueStudentIdentifier",
                                          "Chessn",
                                          "ProviderTradingName",
                                          "CampusName",
                                          "StudentIdentificationNumber",
                                          "CourseOfStudyCode",
                                          "EstimatedCourseCost",
                                          "CourseCap",
                                          "EnrolmentDate",
                                          "CensusDate",
                                          "EstimatedCourseDurationYears",
                                          "EstimatedCourseDurationMonths",
                                          "Citizenship",
                                          "AustralianResidentForDuration",
                                          "NewZealandSpecialCategoryVisaHolder",
                                          "NewZealandEnteredAustraliaAsChild",
                                          "NewZealandBecameResident10YearsBefore",
                                          "NewZealandBeenInAustralia8Of10Years",
                                          "NewZealandBeenInAustralia18MonthsOfLast2Years",
                                          "AdditionalProviderData"};
    std::string bytes;
    for (const char* column : columns)
        bytes += std::string(bytes.empty() ? "" : ",") + column;
    bytes += "\r\n";

    const com::String middle = text(row.name.middle);
    const com::String givenNames =
        middle.isEmpty() ? given : com::String::formatted("%s %s", given.text(), middle.text());
    const com::String street1 = text(row.residential.street1);
    const com::String street2 = text(row.residential.street2);
    const com::String street =
        street2.isEmpty() ? street1 : com::String::formatted("%s %s", street1.text(), street2.text());
    std::string gender;
    if (row.gender.is(CHOICE(Gender, notSpecified)))
        gender = "X";
    else if (!row.gender.isNull())
        gender = row.gender.identifier().text();
    const bool hasState = !row.residential.state.isNull();
    const std::string values[] = {fieldText(text(row.email)),
                                  fieldText(givenNames),
                                  fieldText(surname),
                                  given.isEmpty() ? "true" : "false",
                                  isoDate(row.dob.storage()),
                                  "",
                                  gender,
                                  fieldText(street),
                                  fieldText(row.residential.suburb.storage().toString()),
                                  hasState ? row.residential.state.get().code() : "",
                                  fieldText(text(row.residential.postcode)),
                                  fieldText(text(row.usi)),
                                  fieldText(text(row.chessn)),
                                  fieldText(providerName),
                                  fieldText(text(row.locationName)),
                                  fieldText(identifier),
                                  fieldText(text(row.courseIdentifier)),
                                  "",
                                  "",
                                  isoDate(row.enrolmentDate.storage()),
                                  isoDate(row.earliestCensus.storage()),
                                  "",
                                  "",
                                  citizenshipOf(row.citizenship.code()),
                                  "",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "",
                                  ""};
    for (const std::string& value : values)
        bytes += value + ",";
    // The last value, always empty, has no separator after it: the row ends with the one before it.
    bytes.pop_back();
    bytes += "\r\n";
    writeWhole(path, bytes);
    return path;
}

std::string ecaf::writeProgressionFile(odbc::Command* command, const com::Clock& today, const std::string& folder)
{
    com::AutoreleaseScope scope;
    com::Clock cutOff(today);
    cutOff.addMonths(-4);
    const std::string path =
        inFolder(folder, com::String::formatted("eCAF Progression for %s.csv", today.isoDateText()));
    std::string bytes = "\"EcafId\",\"StudentIdentificationNumber\",\"CourseOfStudyCode\",\"EmailAddress\"\r\n";
    EcafProgression rows;
    rows.enrolmentDate.whereCompare(4, cutOff);
    rows.addStringNotEquals(rows.ecafId, com::String(""));
    rows.status.whereIn2(CHOICE(EnrolmentStatus, training), CHOICE(EnrolmentStatus, suspended));
    auto quoted = [](const com::String& value) {
        // Always between quotes, as the layout has them; a quote inside is doubled.
        const std::string field = fieldText(value);
        return field.size() >= 2 && field.front() == '"' && field.back() == '"' ? field : "\"" + field + "\"";
    };
    rows.selectUsing(command, &rows.byDate, nullptr, 0, 0);
    while (rows.fetch())
        bytes += fieldText(text(rows.ecafId)) + "," + quoted(text(rows.studentIdentifier)) + "," +
            quoted(text(rows.courseIdentifier)) + "," + quoted(text(rows.email)) + "\r\n";
    rows.close();
    writeWhole(path, bytes);
    return path;
}

void writeEcafEnrolmentFile(std::int32_t enrolment)
{
    Application* application = Application::singleton();
    ecaf::writeEnrolmentFile(application->queryCommand(), enrolment, application->trainingOrganisationName(),
                             ecaf::exportFolder());
}

void writeEcafProgressionFile(file::Path& path)
{
    com::Clock today;
    today.setToday();
    path = file::Path::fromNative(
        ecaf::writeProgressionFile(Application::singleton()->queryCommand(), today, ecaf::exportFolder()));
}

void exportEcafProgression()
{
    file::Path path;
    writeEcafProgressionFile(path);
    path.openDocument();
}

// ---- The page of the enrolment file -------------------------------------------------------------

ExportEcafEnrolmentThread::ExportEcafEnrolmentThread(qv::Page* page, std::int32_t enrolment,
                                                     const com::String& providerName)
    : qv::Thread(page), _enrolment(enrolment), _providerName(providerName)
{}

ExportEcafEnrolmentThread* ExportEcafEnrolmentThread::create(qv::Page* page, com::Progress* progress,
                                                             std::int32_t enrolment)
{
    auto* thread = com::autorelease(
        new ExportEcafEnrolmentThread(page, enrolment, Application::singleton()->trainingOrganisationName()));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

std::int32_t ExportEcafEnrolmentThread::run(com::Progress*)
{
    com::AutoreleaseScope scope;
    try {
        ecaf::writeEnrolmentFile(Application::singleton()->alterCommand(), _enrolment, _providerName,
                                 ecaf::exportFolder());
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("%s", "Could not export to eCAF");
        throw;
    }
    return 0;
}

ExportEcafEnrolmentPage::ExportEcafEnrolmentPage(std::int32_t enrolment)
    : ThreadStepPage(com::String("Export to eCAF")), _enrolment(enrolment)
{}

ExportEcafEnrolmentPage* ExportEcafEnrolmentPage::create(std::int32_t enrolment)
{
    return com::autorelease(new ExportEcafEnrolmentPage(enrolment));
}

qv::Thread* ExportEcafEnrolmentPage::newThread(com::Progress* progress)
{
    return ExportEcafEnrolmentThread::create(this, progress, _enrolment);
}
