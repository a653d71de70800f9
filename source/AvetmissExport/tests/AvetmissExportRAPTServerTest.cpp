// The RAPT export on MariaDB and PostgreSQL: the selection of the module enrolments, one RAPT
// student a student however many units, the funding contracts, the checks as stored, and the empty
// run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "AvetmissExport/AvetmissExportRAPTThread.h"
#include "AvetmissFixture.h"
#include "ExportTestSupport.h"
#include "OdbcServerFixture.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"

namespace avetmissexportrapttest {

using Lines = std::vector<std::string>;

std::string number(int value) { return std::to_string(value); }
std::string quoted(const std::string& text) { return "'" + text + "'"; }

template <class Kind, class Each>
void forEach(AvetmissCollection* collection, Each each)
{
    typename com::Contains<AvetmissCollection, Kind>::Iterate walk(collection);
    while (Kind* record = walk.next())
        each(record);
}

using RaptThread = exporttest::WithoutPage<AvetmissExportRAPTThread>;

using Values = std::vector<std::pair<std::string, std::string>>;

// The values with the changes of `more`, added when new.
Values with(Values values, const Values& more)
{
    for (const auto& each : more) {
        bool found = false;
        for (auto& value : values)
            if (value.first == each.first) {
                value.second = each.second;
                found = true;
            }
        if (!found)
            values.push_back(each);
    }
    return values;
}

class AvetmissExportRAPTServer : public exporttest::ExportServer {
public:
    // A row of the test's own, its identity above the fixture's rows on every server.
    int row(framework::ModelOfTable* table, Values values)
    {
        values.emplace_back("_identity", number(++identities));
        return insert(table, values);
    }
    // A funding type of the fixture's body under the contract; its identity.
    int fundingType(const char* contract, const char* intake, const Values& more = {})
    {
        return row(schema::table::FundingType,
                   with({{"reportTo", number(reportTo)},
                         {"reportToAvetmiss", "1"},
                         {"isAcquitted", "0"},
                         {"purchasingContract", contract},
                         {"intakeNumber", intake},
                         {"name", quoted("T" + number(++types))},
                         {"isApprenticeship", "0"},
                         {"isFundingRemoved", "0"}},
                        more));
    }
    // A student with complete AVETMISS details (none when `details` holds "none"); its identity.
    int student(const std::string& identifier, const std::string& surname, const std::string& given,
                const Values& person = {}, const Values& details = {})
    {
        const int made = row(schema::table::Person,
                             with({{"surname", quoted(surname)},
                                   {"givenName", quoted(given)},
                                   {"middleNames", "''"},
                                   {"gender", number(CHOICE(Gender, female)->identity())},
                                   {"dob", "'2000-05-06'"},
                                   {"email", "'a@example.com'"},
                                   {"homePhone", "'+61 8 9000 0000'"},
                                   {"mobile", "'(0412) 345-678'"},
                                   {"residentialAddress1", "'1 Hay Street'"},
                                   {"residentialSuburb", "'PERTH'"},
                                   {"residentialState", "5"},
                                   {"residentialPostcode", "'6000'"},
                                   {"postalAddress1", "'PO Box 1'"},
                                   {"postalSuburb", "'PERTH'"},
                                   {"postalState", "5"},
                                   {"postalPostcode", "'6000'"}},
                                  person));
        const int learner = row(schema::table::Student, {{"identifier", quoted(identifier)}, {"person", number(made)}});
        if (!details.empty() && details[0].first == "none")
            return learner;
        lastDetails = row(schema::table::StudentAvetmiss,
                          with({{"student", number(learner)},
                                {"country", "'1101'"},
                                {"language", "'1201'"},
                                {"indigenousStatus", "'4'"},
                                {"hasDisability", "'N'"},
                                {"highestSchoolLevel", "'12'"},
                                {"yearOfHighestSchoolLevel", "'2017'"},
                                {"atSchool", "'N'"},
                                {"hasPriorEducation", "'N'"},
                                {"employmentStatus", "'01'"},
                                {"surveyContactStatus", "'A'"}},
                               details));
        return learner;
    }
    int module(const std::string& identifier, int hours, const Values& more = {})
    {
        return row(schema::table::Module,
                   with({{"identifier", quoted(identifier)},
                         {"name", quoted("Unit " + identifier)},
                         {"nominalHours", number(hours)}},
                        more));
    }
    // An enrolment of the student funded by the type; its identity and its funding's.
    std::pair<int, int> enrolment(int of, int type, const Values& more = {}, const Values& funding = {})
    {
        const int made = row(schema::table::Enrolment,
                             with({{"student", number(of)},
                                   {"enrolmentDate", "'2019-02-01'"},
                                   {"course", number(500 + ++enrolments)},
                                   {"reportTo", number(reportTo)},
                                   {"uuid", quoted("E" + number(enrolments))},
                                   {"studyReason", "'01'"}},
                                  more));
        return {made,
                row(schema::table::Funding,
                    with({{"enrolment", number(made)}, {"type", number(type)}, {"apprenticeshipContract", "''"}},
                         funding))};
    }
    int unit(std::pair<int, int> of, int moduleIdentity, const framework::ModelOfChoiceItem* status,
             const Values& more = {})
    {
        return row(schema::table::ModuleEnrolment,
                   with({{"enrolment", number(of.first)},
                         {"funding", number(of.second)},
                         {"module", number(moduleIdentity)},
                         {"status", number(status->identity())},
                         {"deliveryMethod", number(method)},
                         {"deliveryLocation", number(location)},
                         {"concessionType", "'Z'"},
                         {"proposedStartDate", "'2019-02-01'"},
                         {"proposedEndDate", "'2019-12-31'"},
                         {"uuid", quoted("U" + number(++units))}},
                        more));
    }
    // A mark of the national outcome; its identity.
    int mark(const char* outcome, const framework::ModelOfChoiceItem* type = CHOICE(MarkType, finalAssessment))
    {
        return row(schema::table::Mark,
                   {{"code", quoted(std::string("M") + outcome)},
                    {"name", quoted(std::string("Mark ") + outcome)},
                    {"outcome", quoted(outcome)},
                    {"isSuccess", "1"},
                    {"type", number(type->identity())}});
    }
    // An invoice of the enrolment with one line for the unit, amounts in cents.
    void invoice(int enrolmentIdentity, int unitIdentity, int tuition, int resource, bool employer)
    {
        const int event = row(schema::table::Event,
                              {{"enrolment", number(enrolmentIdentity)},
                               {"type", number(CHOICE(EventType, invoice)->identity())},
                               {"date", "'2019-02-01'"}});
        const int line =
            row(schema::table::ModuleEvent, {{"event", number(event)}, {"moduleEnrolment", number(unitIdentity)}});
        row(schema::table::Invoice,
            {{"event", number(event)}, {"tuitionFeeRate", "500"}, {"employerInvoiced", employer ? "1" : "0"}});
        row(schema::table::InvoiceModule,
            {{"module", number(line)},
             {"type", number(CHOICE(FeeModuleType, normal)->identity())},
             {"tuitionFee", number(tuition)},
             {"resourceFee", number(resource)},
             {"otherFee", "0"},
             {"rplFee", "0"},
             {"creditTransferFee", "0"}});
    }
    void SetUp() override
    {
        exporttest::ExportServer::SetUp();
        if (HasFatalFailure())
            return;
        Policy::global().load(nullptr);
        method = row(schema::table::DeliveryMethod,
                     {{"name", "'Classroom'"},
                      {"rapt7", "'90'"},
                      {"raptPredominant", "'Z'"},
                      {"raptSupplementary1", "'@'"},
                      {"raptSupplementary2", "'@'"}});
        location = row(
            schema::table::DeliveryLocation,
            {{"identifier", "'PERTH1'"}, {"name", "'Perth Campus'"}, {"suburb", "'PERTH'"}, {"postcode", "'6000'"}});
    }
    AvetmissExportDetail* raptDetail(int release)
    {
        AvetmissExportDetail* made = detail();
        made->system.setIdentity(12);
        made->release.setIdentity(release);
        return made;
    }
    std::string run(AvetmissExportDetail* detail)
    {
        thread.adopt(new RaptThread());
        thread->setDetail(detail);
        return runWorker(thread.get());
    }
    // The held errors, "type identity file/field: message".
    Lines errors() const
    {
        Lines shown;
        for (const AvetmissHeldError& each : thread->held())
            shown.push_back(std::string(each.type->name()->text()) + " " + number(each.identity) + " " +
                            each.natFile.text() + "/" + each.natField.text() + ": " + each.message.text());
        return shown;
    }
    Lines enrolmentLines(int release)
    {
        Lines shown;
        forEach<AvetmissRAPTEnrolment>(thread->collection(), [&](AvetmissRAPTEnrolment* each) {
            com::String line;
            each->writeLine(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(12), line);
            shown.push_back(line.text());
        });
        return shown;
    }
    void TearDown() override
    {
        thread.clear();
        Policy::global().load(nullptr);
        exporttest::ExportServer::TearDown();
    }

    // The hand-made fixture of the golden files: two students, four units under two contracts, a
    // module's hours for the body, an invoiced unit, a recognition and a withdrawal for an informal
    // reason.
    void goldenFixture()
    {
        const int contractA = fundingType("'A1'", "'1'");
        const int contractB = fundingType("'B2'", "'2'", {{"isFundingRemoved", "1"}});
        const int jo = student("S1", "Smith", "Jo", {{"middleNames", "'Anne'"}});
        const int lan = student("S2", "Nguyen", "Lan",
                                {{"gender", number(CHOICE(Gender, male)->identity())},
                                 {"homePhone", "NULL"},
                                 {"workPhone", "'08 9111 2222'"},
                                 {"mobile", "'+61 412 345 678'"}},
                                {{"language", "'6303'"},
                                 {"proficiencyInEnglish", "'2'"},
                                 {"hasDisability", "'Y'"},
                                 {"hasPriorEducation", "'@'"},
                                 {"surveyContactStatus", "'O'"}});
        for (const char* code : {"'13'", "'12'"})
            row(schema::table::StudentDisability, {{"studentAvetmiss", number(lastDetails)}, {"disability", code}});
        const int ua = module("UA", 20);
        row(schema::table::ModuleVariation,
            {{"module", number(ua)}, {"reportTo", number(reportTo)}, {"nominalHours", "25"}});
        const int ub = module("UB", 40);
        const auto joA = enrolment(jo, contractA, {{"enrolmentDate", "'2019-03-01'"}, {"studyReason", "'04'"}});
        const auto joB = enrolment(jo, contractB);
        unit(joA, ua, CHOICE(ModuleEnrolmentStatus, training));
        const int invoiced = unit(
            joA, ub, CHOICE(ModuleEnrolmentStatus, assessed),
            {{"mark", number(mark("20"))}, {"actualStartDate", "'2019-03-04'"}, {"actualEndDate", "'2019-06-28'"}});
        invoice(joA.first, invoiced, 12345, 5000, true);
        const int recognised = unit(
            joB, ua, CHOICE(ModuleEnrolmentStatus, assessed),
            {{"mark", number(mark("51"))}, {"actualStartDate", "'2019-02-04'"}, {"actualEndDate", "'2019-02-05'"}});
        invoice(joB.first, recognised, 2000, 0, false);
        const int informal = row(schema::table::CancellationReason, {{"name", "'Moved away'"}, {"formal", "0"}});
        const auto lanA = enrolment(lan, contractA,
                                    {{"status", number(CHOICE(EnrolmentStatus, completedSuccessfully)->identity())},
                                     {"completionDate", "'2019-06-30'"},
                                     {"cancellationReason", number(informal)}});
        unit(lanA, ub, CHOICE(ModuleEnrolmentStatus, withdrawn), {{"actualEndDate", "'2019-04-30'"}});
    }
    static std::string bytesOf(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    com::Retained<RaptThread> thread;
    int method = 0;
    int location = 0;
    int units = 0;
    int types = 0;
    int enrolments = 0;
    int identities = 1000;
    int lastDetails = 0;
};

// Only the module enrolments under a purchasing contract of the body, reported, not acquitted are
// taken, whatever their status or period; a student with three units under two contracts is one
// RAPT student whose errors are held once, with three enrolments in two funding contracts.
TEST_P(AvetmissExportRAPTServer, TheSelectionAndOneStudentUnderTwoContracts)
{
    const int contractA = fundingType("'A1'", "'1'");
    const int contractB = fundingType("'B2'", "'2'");
    const int otherBody = row(schema::table::ReportTo, {{"identifier", "'0002'"}, {"state", "1"}});
    const int excluded[] = {fundingType("'X1'", "'1'", {{"reportTo", number(otherBody)}}),
                            fundingType("'X2'", "'1'", {{"reportToAvetmiss", "0"}}), fundingType("NULL", "'1'"),
                            fundingType("'X4'", "'1'", {{"isAcquitted", "1"}})};
    // A fault of the student's own, to be held once for its three units.
    const int learner = student("S1", "Smith", "Jo Anne", {}, {{"country", "''"}});
    const int unitA = module("UA", 20);
    const int unitB = module("UB", 30);
    const auto first = enrolment(learner, contractA);
    const auto second = enrolment(learner, contractB);
    unit(first, unitA, CHOICE(ModuleEnrolmentStatus, training));
    unit(first, unitB, CHOICE(ModuleEnrolmentStatus, proposed));
    unit(second, unitA, CHOICE(ModuleEnrolmentStatus, didNotStart));
    for (int type : excluded)
        unit(enrolment(learner, type), unitA, CHOICE(ModuleEnrolmentStatus, training));

    ASSERT_EQ(run(raptDetail(2)), "");
    AvetmissCollection* collection = thread->collection();
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->counts(10).records, 1);
    EXPECT_EQ(collection->counts(11).records, 3);
    Lines fundings;
    forEach<AvetmissRAPTFunding>(collection, [&](AvetmissRAPTFunding* each) {
        fundings.push_back(std::string(each->contractedProgramOfStudy.text()) + "/" + each->intake.text() + " " +
                           number(each->enrolmentCount));
    });
    EXPECT_EQ(fundings, (Lines{"A1/1 2", "B2/2 1"}));
    EXPECT_EQ(
        errors(),
        (Lines{"student " + number(learner) + " RAPT Student/Country: The Country (of Birth) must not be blank"}));
}

// No row under a matching contract: the run ends normally, writes two empty files and saves its
// finished history row.
TEST_P(AvetmissExportRAPTServer, NoMatchingRowGivesTwoEmptyFiles)
{
    ASSERT_EQ(run(raptDetail(3)), "");
    EXPECT_EQ(thread->collection()->counts(10).records, 0);
    EXPECT_EQ(thread->held().size(), 0u);
    for (const char* name : {"RAPT Student.txt", "RAPT Enrolment.txt"}) {
        std::ifstream file(folder() + "/" + name, std::ios::binary);
        ASSERT_TRUE(file.good()) << name;
        std::stringstream bytes;
        bytes << file.rdbuf();
        EXPECT_EQ(bytes.str(), "") << name;
    }
    EXPECT_EQ(single("select count(*) from [Avetmiss] where [zipSize] > 0"), "1");
}

// The hand-made fixture's two files under releases 7.0 and 8.0, byte for byte the same as their
// golden copies (VANTO_UPDATE_GOLDEN=1 makes them anew) on both servers, read back by the
// collection's reader without a problem and line by line by the layout script.
TEST_P(AvetmissExportRAPTServer, TheGoldenFilesOfAHandMadeFixture)
{
    goldenFixture();
    for (int release : {2, 3}) {
        const std::string name = release == 2 ? "7.0" : "8.0";
        ASSERT_EQ(run(raptDetail(release)), "") << name;
        ASSERT_EQ(errors(), Lines{}) << name;
        const std::string golden = VANTO_SOURCE_DIR "/source/AvetmissExport/tests/data/rapt-" + name + "/";
        for (const char* file : {"RAPT Student.txt", "RAPT Enrolment.txt"}) {
            const std::string written = bytesOf(folder() + "/" + file);
            if (std::getenv("VANTO_UPDATE_GOLDEN") != nullptr) {
                std::filesystem::create_directories(golden);
                std::ofstream(golden + file, std::ios::binary) << written;
            }
            EXPECT_EQ(written, bytesOf(golden + file)) << name << " " << file;
            // 30 tabs a student line; 21 an enrolment line, 27 from release 8.0 (one field glued).
            const size_t tabs = file[5] == 'S' ? 30 : release == 2 ? 21 : 27;
            std::istringstream lines(written);
            for (std::string line; std::getline(lines, line);)
                EXPECT_EQ(size_t(std::count(line.begin(), line.end(), '\t')), tabs) << name << " " << line;
        }
        int status = 0;
        const std::string read = avetmisstest::natfiles({"read", name, "12", folder()}, &status);
        EXPECT_EQ(status, 0) << read;
        com::Retained<AvetmissCollection> back =
            AvetmissCollection::createFromFolder(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(12),
                                                 file::Path::fromNative(folder()), nullptr);
        EXPECT_EQ(avetmisstest::problemsOf(back), "") << name;
        EXPECT_EQ(back->counts(10).records, 2) << name;
        EXPECT_EQ(back->counts(11).records, 4) << name;
        other("delete from [Avetmiss]");
    }
}

ODBC_ON_BOTH_SERVERS(AvetmissExportRAPTServer);

}  // namespace avetmissexportrapttest
