// The RAPT export on MariaDB and PostgreSQL: the selection of the module enrolments, one RAPT
// student a student however many units, the funding contracts, the checks as stored, and the empty
// run.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "AvetmissExport/AvetmissExportRAPTThread.h"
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

class AvetmissExportRAPTServer : public exporttest::ExportServer {
public:
    // A row of the test's own, its identity above the fixture's rows on every server.
    int row(framework::ModelOfTable* table, std::vector<std::pair<std::string, std::string>> values)
    {
        values.emplace_back("_identity", number(++identities));
        return insert(table, values);
    }
    // A funding type of the fixture's body under the contract; its identity.
    int fundingType(const char* contract, const char* intake,
                    std::vector<std::pair<std::string, std::string>> more = {})
    {
        std::vector<std::pair<std::string, std::string>> values = {
            {"reportTo", number(reportTo)},   {"reportToAvetmiss", "1"}, {"isAcquitted", "0"},
            {"purchasingContract", contract}, {"intakeNumber", intake},  {"name", quoted("T" + number(++types))},
            {"isApprenticeship", "0"},        {"isFundingRemoved", "0"}};
        for (auto& each : more)
            for (auto& value : values)
                if (value.first == each.first)
                    value.second = each.second;
        return row(schema::table::FundingType, values);
    }
    // A student with complete AVETMISS details; its identity.
    int student(const std::string& identifier, const std::string& surname, const std::string& given)
    {
        const int person = row(schema::table::Person,
                               {{"surname", quoted(surname)},
                                {"givenName", quoted(given)},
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
                                {"postalPostcode", "'6000'"}});
        const int made = row(schema::table::Student, {{"identifier", quoted(identifier)}, {"person", number(person)}});
        row(schema::table::StudentAvetmiss,
            {{"student", number(made)},
             {"country", "'1101'"},
             {"language", "'1201'"},
             {"indigenousStatus", "'4'"},
             {"hasDisability", "'N'"},
             {"highestSchoolLevel", "'12'"},
             {"yearOfHighestSchoolLevel", "'2017'"},
             {"atSchool", "'N'"},
             {"hasPriorEducation", "'N'"},
             {"employmentStatus", "'01'"},
             {"surveyContactStatus", "'A'"}});
        return made;
    }
    int module(const std::string& identifier, int hours)
    {
        return row(schema::table::Module,
                   {{"identifier", quoted(identifier)},
                    {"name", quoted("Unit " + identifier)},
                    {"nominalHours", number(hours)}});
    }
    // An enrolment of the student funded by the type; its identity and its funding's.
    std::pair<int, int> enrolment(int of, int type, const char* studyReason = "'01'")
    {
        const int made = row(schema::table::Enrolment,
                             {{"student", number(of)},
                              {"enrolmentDate", "'2019-02-01'"},
                              {"course", number(500 + ++enrolments)},
                              {"reportTo", number(reportTo)},
                              {"uuid", quoted("E" + number(enrolments))},
                              {"studyReason", studyReason}});
        return {made, row(schema::table::Funding, {{"enrolment", number(made)}, {"type", number(type)}})};
    }
    int unit(std::pair<int, int> of, int moduleIdentity, const framework::ModelOfChoiceItem* status)
    {
        return row(schema::table::ModuleEnrolment,
                   {{"enrolment", number(of.first)},
                    {"funding", number(of.second)},
                    {"module", number(moduleIdentity)},
                    {"status", number(status->identity())},
                    {"deliveryMethod", number(method)},
                    {"deliveryLocation", number(location)},
                    {"concessionType", "'Z'"},
                    {"proposedStartDate", "'2019-02-01'"},
                    {"proposedEndDate", "'2019-12-31'"},
                    {"uuid", quoted("U" + number(++units))}});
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
        location = insert(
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

    com::Retained<RaptThread> thread;
    int method = 0;
    int location = 0;
    int units = 0;
    int types = 0;
    int enrolments = 0;
    int identities = 1000;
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
    const int learner = student("S1", "Smith", "Jo Anne");
    // A fault of the student's own, to be held once for its three units.
    other("UPDATE [StudentAvetmiss] SET [country] = '' WHERE [student] = " + number(learner));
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

ODBC_ON_BOTH_SERVERS(AvetmissExportRAPTServer);

}  // namespace avetmissexportrapttest
