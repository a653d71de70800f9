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
#include "formats/Json.h"
#include "schema/ModelOfChoiceItem.h"

namespace avetmissexportrapttest {

using Lines = std::vector<std::string>;

// Column values are passed as SQL text, so identities and amounts have to be turned into strings
// first.
std::string number(int value) { return std::to_string(value); }
// Makes an SQL literal by adding the quotes and nothing else, so the text itself must hold no
// single quote.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

// Walks the records of one kind in the order in which the collection gives them; the tests compare
// lists built this way, so that order is part of what they check.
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
    // A name already there is changed in its place, a new one goes to the end: {a 1} with {a 2, b
    // 3} gives {a 2, b 3}. `values` is a copy, so the caller's defaults stay as they were. A new
    // name given twice in `more` is added once and then overwritten by its second value.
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

// Builds the rows of an export from the bottom up: funding type, student, module, enrolment with
// its funding, unit, and where needed a mark and an invoice. The defaults make a record that
// passes the checks, so a test names only the values it is about. `run` then exports the lot, and
// the tests read the thread's collection and held errors, or the files and tables it wrote.
class AvetmissExportRAPTServer : public exporttest::ExportServer {
public:
    // A row of the test's own, its identity above the fixture's rows on every server.
    int row(framework::ModelOfTable* table, Values values)
    {
        // The first row gets 1001. One counter serves the rows of every table made here, so no two
        // of them share an identity, and a value read from the wrong table cannot match by chance.
        values.emplace_back("_identity", number(++identities));
        return insert(table, values);
    }
    // A funding type of the fixture's body under the contract; its identity.
    int fundingType(const char* contract, const char* intake, const Values& more = {})
    {
        // The defaults meet what the selection asks for: the fixture's body, reported, not
        // acquitted. `contract` and `intake` go in as raw SQL with their own quotes, which lets a
        // caller pass NULL for a type without a contract.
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
        // Three rows in the order of their references: the person, the student that points to it,
        // and the AVETMISS details that point to the student. The phones are typed with signs and
        // spaces on purpose, to give the conversion of the export something to do.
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
        // The marker is looked for in the first entry only. In this case `lastDetails` keeps the
        // identity of an earlier student, so no list rows may be added for this one.
        if (!details.empty() && details[0].first == "none")
            return learner;
        // Kept in a member because disabilities and prior education hang on the details row, while
        // the caller gets the student's identity back.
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
        // The hours are the unit's own; a ModuleVariation row can give other hours for one body,
        // as in the golden fixture.
        return row(schema::table::Module,
                   with({{"identifier", quoted(identifier)},
                         {"name", quoted("Unit " + identifier)},
                         {"nominalHours", number(hours)}},
                        more));
    }
    // An enrolment of the student funded by the type; its identity and its funding's.
    std::pair<int, int> enrolment(int of, int type, const Values& more = {}, const Values& funding = {})
    {
        // An initializer list is evaluated from left to right, so the count is raised for the
        // course before the uuid reads it: the first enrolment gets course 501 and uuid E1. Each
        // enrolment thus has a course of its own.
        const int made = row(schema::table::Enrolment,
                             with({{"student", number(of)},
                                   {"enrolmentDate", "'2019-02-01'"},
                                   {"course", number(500 + ++enrolments)},
                                   {"reportTo", number(reportTo)},
                                   {"uuid", quoted("E" + number(enrolments))},
                                   {"studyReason", "'01'"}},
                                  more));
        // The funding is made after the enrolment because it needs its identity. Both are
        // returned, since a unit points to the two of them.
        return {made,
                row(schema::table::Funding,
                    with({{"enrolment", number(made)}, {"type", number(type)}, {"apprenticeshipContract", "''"}},
                         funding))};
    }
    // `of` is the pair from `enrolment`: its first number goes to the unit's enrolment, its second
    // to its funding, and through the funding the unit comes under a contract. Without changes in
    // `more` it uses the fixture's delivery method and location.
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
        // The outcome gives the code and the name too, so "20" makes the mark M20, "Mark 20". An
        // empty outcome is allowed and makes a mark whose outcome is blank.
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
        // An invoice is spread over four rows: the event of the enrolment, its line for the unit,
        // the invoice of the event, and the fees of the line. Each later row takes the identity of
        // an earlier one, so the order cannot be changed.
        const int event = row(schema::table::Event,
                              {{"enrolment", number(enrolmentIdentity)},
                               {"type", number(CHOICE(EventType, invoice)->identity())},
                               {"date", "'2019-02-01'"}});
        const int line =
            row(schema::table::ModuleEvent, {{"event", number(event)}, {"moduleEnrolment", number(unitIdentity)}});
        row(schema::table::Invoice,
            {{"event", number(event)}, {"tuitionFeeRate", "500"}, {"employerInvoiced", employer ? "1" : "0"}});
        // The column `module` takes the identity of the event's line here, not that of a module or
        // of a module enrolment.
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
        // The policy is global to the program, so it is loaded empty before each test: a switch
        // set by an earlier one would change the outcomes.
        Policy::global().load(nullptr);
        // The method units use by default, with a valid strategy for release 7.0 and valid
        // delivery modes for 8.0, so that one fixture passes under both.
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
    // System 12 is RAPT. The tests pass 2 for release 7.0 and 3 for release 8.0.
    AvetmissExportDetail* raptDetail(int release)
    {
        AvetmissExportDetail* made = detail();
        made->system.setIdentity(12);
        made->release.setIdentity(release);
        return made;
    }
    // Gives the run's failure as text, "" when it ended normally; faults in the data do not count
    // as a failure, they are held by the thread. The member is replaced on each call, so the
    // collection and errors of one run have to be read before the next one starts.
    std::string run(AvetmissExportDetail* detail)
    {
        thread.adopt(new RaptThread());
        thread->setDetail(detail);
        return runWorker(thread.get());
    }
    // The held errors, "type identity file/field: message".
    Lines errors() const
    {
        // Reads like "student 1003 RAPT Student/Country: ...". A fault of the whole record has no
        // field, and then the slash is followed directly by the colon. Warnings are listed too, as
        // nothing here sorts them out.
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
        // The thread is let go while the fixture it worked on still stands; the base is taken down
        // last.
        thread.clear();
        // Undoes a policy that the test loaded, so that it does not reach the tests of other
        // fixtures in the same program.
        Policy::global().load(nullptr);
        exporttest::ExportServer::TearDown();
    }

    // The hand-made fixture of the golden files: two students, four units under two contracts, a
    // module's hours for the body, an invoiced unit, a recognition and a withdrawal for an informal
    // reason.
    void goldenFixture()
    {
        // The golden copies depend on each value below: a change here, or in a default of the
        // builders above, changes the bytes and needs new copies.
        const int contractA = fundingType("'A1'", "'1'");
        const int contractB = fundingType("'B2'", "'2'", {{"isFundingRemoved", "1"}});
        const int jo = student("S1", "Smith", "Jo", {{"middleNames", "'Anne'"}});
        // The second student takes the other side of the choices: a work phone with no home phone,
        // a language other than English with its proficiency, a disability flagged with rows, and
        // prior education not stated.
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
        // Has to follow the making of this student directly, since `lastDetails` is that of the
        // last one made. The codes go in with the higher first; for the same pair the table of
        // student fields further down expects 12.
        for (const char* code : {"'13'", "'12'"})
            row(schema::table::StudentDisability, {{"studentAvetmiss", number(lastDetails)}, {"disability", code}});
        const int ua = module("UA", 20);
        // The module has 20 hours of its own and 25 for this body.
        row(schema::table::ModuleVariation,
            {{"module", number(ua)}, {"reportTo", number(reportTo)}, {"nominalHours", "25"}});
        const int ub = module("UB", 40);
        // The first student is enrolled twice, once under each contract, with different dates and
        // study reasons. Together with the second student's one enrolment this gives two student
        // records and four enrolment records, the counts checked when the files are read back.
        const auto joA = enrolment(jo, contractA, {{"enrolmentDate", "'2019-03-01'"}, {"studyReason", "'04'"}});
        const auto joB = enrolment(jo, contractB);
        unit(joA, ua, CHOICE(ModuleEnrolmentStatus, training));
        const int invoiced = unit(
            joA, ub, CHOICE(ModuleEnrolmentStatus, assessed),
            {{"mark", number(mark("20"))}, {"actualStartDate", "'2019-03-04'"}, {"actualEndDate", "'2019-06-28'"}});
        // In cents: 123.45 of tuition and 50.00 of resource fee, invoiced to the employer.
        invoice(joA.first, invoiced, 12345, 5000, true);
        // The same module as in the first enrolment, now under the other contract and with outcome
        // 51, the recognition.
        const int recognised = unit(
            joB, ua, CHOICE(ModuleEnrolmentStatus, assessed),
            {{"mark", number(mark("51"))}, {"actualStartDate", "'2019-02-04'"}, {"actualEndDate", "'2019-02-05'"}});
        invoice(joB.first, recognised, 2000, 0, false);
        const int informal = row(schema::table::CancellationReason, {{"name", "'Moved away'"}, {"formal", "0"}});
        // The enrolment is completed and has a reason that is not formal, while its one unit below
        // is withdrawn.
        const auto lanA = enrolment(lan, contractA,
                                    {{"status", number(CHOICE(EnrolmentStatus, completedSuccessfully)->identity())},
                                     {"completionDate", "'2019-06-30'"},
                                     {"cancellationReason", number(informal)}});
        unit(lanA, ub, CHOICE(ModuleEnrolmentStatus, withdrawn), {{"actualEndDate", "'2019-04-30'"}});
    }
    static std::string bytesOf(const std::string& path)
    {
        // Opened as binary, so that line ends reach the comparison as they were written. A file
        // that cannot be opened gives an empty string, not a failure.
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    // Holds the last run's thread after it has ended, because its collection and its held errors
    // are what the tests read.
    com::Retained<RaptThread> thread;
    int method = 0;
    int location = 0;
    int units = 0;
    int types = 0;
    int enrolments = 0;
    int identities = 1000;
    // The details row of the last student made with details, for the list rows that belong to it.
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
    // Each of the four fails just one condition and meets the rest: another body, not reported, no
    // contract, acquitted. A selection that dropped one of its conditions would let exactly one
    // more unit in.
    const int excluded[] = {fundingType("'X1'", "'1'", {{"reportTo", number(otherBody)}}),
                            fundingType("'X2'", "'1'", {{"reportToAvetmiss", "0"}}), fundingType("NULL", "'1'"),
                            fundingType("'X4'", "'1'", {{"isAcquitted", "1"}})};
    // A fault of the student's own, to be held once for its three units.
    const int learner = student("S1", "Smith", "Jo Anne", {}, {{"country", "''"}});
    const int unitA = module("UA", 20);
    const int unitB = module("UB", 30);
    const auto first = enrolment(learner, contractA);
    const auto second = enrolment(learner, contractB);
    // Three different statuses, one of them a unit that did not start, to show that the status
    // does not decide the selection.
    unit(first, unitA, CHOICE(ModuleEnrolmentStatus, training));
    unit(first, unitB, CHOICE(ModuleEnrolmentStatus, proposed));
    unit(second, unitA, CHOICE(ModuleEnrolmentStatus, didNotStart));
    // The same student and module as the units that are taken, so only the funding type can keep
    // these out. If they were taken, there would be seven enrolment records in place of three.
    for (int type : excluded)
        unit(enrolment(learner, type), unitA, CHOICE(ModuleEnrolmentStatus, training));

    ASSERT_EQ(run(raptDetail(2)), "");
    AvetmissCollection* collection = thread->collection();
    ASSERT_NE(collection, nullptr);
    // In these tests 10 is the number of the RAPT student file in the collection and 11 that of
    // the RAPT enrolment file.
    EXPECT_EQ(collection->counts(10).records, 1);
    EXPECT_EQ(collection->counts(11).records, 3);
    Lines fundings;
    forEach<AvetmissRAPTFunding>(collection, [&](AvetmissRAPTFunding* each) {
        fundings.push_back(std::string(each->contractedProgramOfStudy.text()) + "/" + each->intake.text() + " " +
                           number(each->enrolmentCount));
    });
    // Contract, intake and number of enrolments: two units of the first enrolment under A1, one of
    // the second under B2. The count is one of units, not of enrolment rows.
    EXPECT_EQ(fundings, (Lines{"A1/1 2", "B2/2 1"}));
    // The country is wrong once for the student, and the three units that lead to the student must
    // not repeat it.
    EXPECT_EQ(
        errors(),
        (Lines{"student " + number(learner) + " RAPT Student/Country: The Country (of Birth) must not be blank"}));
}

// No row under a matching contract: the run ends normally, writes two empty files and saves its
// finished history row.
TEST_P(AvetmissExportRAPTServer, NoMatchingRowGivesTwoEmptyFiles)
{
    // Nothing is added to the fixture, so there is no unit under a contract and the selection is
    // empty.
    ASSERT_EQ(run(raptDetail(3)), "");
    EXPECT_EQ(thread->collection()->counts(10).records, 0);
    // Valid files all the same: a warning, no error.
    ASSERT_EQ(thread->held().size(), 1u);
    EXPECT_TRUE(thread->held()[0].isWarning);
    EXPECT_EQ(std::string(thread->held()[0].message.text()),
              "No training activity in the export's period: RAPT Student and RAPT Enrolment hold no lines");
    // A count of 0 is written out for both files, not left blank.
    EXPECT_EQ(single("select [lineCounts] from [Avetmiss]"), "RAPT Student 0, RAPT Enrolment 0");
    for (const char* name : {"RAPT Student.txt", "RAPT Enrolment.txt"}) {
        std::ifstream file(folder() + "/" + name, std::ios::binary);
        // An empty file and a missing one both read as "", so the opening is checked before the
        // content.
        ASSERT_TRUE(file.good()) << name;
        std::stringstream bytes;
        bytes << file.rdbuf();
        EXPECT_EQ(bytes.str(), "") << name;
    }
    // The history row is finished and holds an archive of some size, although the two files in it
    // have no lines.
    EXPECT_EQ(single("select count(*) from [Avetmiss] where [zipSize] > 0"), "1");
}

// The hand-made fixture's two files under releases 7.0 and 8.0, byte for byte the same as their
// golden copies (VANTO_UPDATE_GOLDEN=1 makes them anew) on both servers, read back by the
// collection's reader without a problem and line by line by the layout script.
TEST_P(AvetmissExportRAPTServer, TheGoldenFilesOfAHandMadeFixture)
{
    // Built once for both releases: a run leaves the source rows as they are, so the second
    // release exports the same data.
    goldenFixture();
    for (int release : {2, 3}) {
        const std::string name = release == 2 ? "7.0" : "8.0";
        ASSERT_EQ(run(raptDetail(release)), "") << name;
        ASSERT_EQ(errors(), Lines{}) << name;
        const std::string golden = VANTO_SOURCE_DIR "/source/AvetmissExport/tests/data/rapt-" + name + "/";
        // The sixth character of the name, `file[5]`, is S for the student file and E for the
        // enrolment file; the number of tabs below is chosen by it.
        for (const char* file : {"RAPT Student.txt", "RAPT Enrolment.txt"}) {
            const std::string written = bytesOf(folder() + "/" + file);
            // With the variable set, the copy is overwritten by what this run wrote, so the
            // comparison after it passes by itself. Such a run proves nothing about the bytes: the
            // changed copies have to be read before they are kept. The test runs on both servers,
            // and the later one writes last.
            if (std::getenv("VANTO_UPDATE_GOLDEN") != nullptr) {
                std::filesystem::create_directories(golden);
                std::ofstream(golden + file, std::ios::binary) << written;
            }
            EXPECT_EQ(written, bytesOf(golden + file)) << name << " " << file;
            // 30 tabs a student line; 21 an enrolment line, 27 from release 8.0 (one field glued).
            const size_t tabs = file[5] == 'S' ? 30 : release == 2 ? 21 : 27;
            // A line with a tab too many or too few would still match a golden copy made from it,
            // so the layout is counted apart from the bytes.
            std::istringstream lines(written);
            for (std::string line; std::getline(lines, line);)
                EXPECT_EQ(size_t(std::count(line.begin(), line.end(), '\t')), tabs) << name << " " << line;
        }
        int status = 0;
        // The script is a second reader, independent of the collection's own, and its output is
        // shown when it does not end with 0.
        const std::string read = avetmisstest::natfiles({"read", name, "12", folder()}, &status);
        EXPECT_EQ(status, 0) << read;
        // The collection reads back what was just written. It has to be told the release and the
        // system, since the lines of 7.0 and 8.0 differ in length.
        com::Retained<AvetmissCollection> back =
            AvetmissCollection::createFromFolder(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(12),
                                                 file::Path::fromNative(folder()), nullptr);
        EXPECT_EQ(avetmisstest::problemsOf(back), "") << name;
        // The two students and four units of the fixture, counted from the files this time.
        EXPECT_EQ(back->counts(10).records, 2) << name;
        EXPECT_EQ(back->counts(11).records, 4) << name;
        // Takes the history row of this release away, so that the run for the next one starts from
        // an empty history as this one did.
        other("delete from [Avetmiss]");
    }
}

// Every check of the export as one row: the fixture's fault, and the errors as stored (type,
// file/field: message). A release 7.0 export runs none of the release 8.0 checks; a study reason
// its check refused is not converted, and the run ends normally.
TEST_P(AvetmissExportRAPTServer, EveryCheckAsOneRow)
{
    // The changes are given by position, one list for each row of the fixture, so a case that
    // changes a late one needs empty braces for those before it. New fields belong at the end, or
    // the lists of the cases would move to the wrong rows.
    struct Case {
        const char* what;
        int release;
        // The full list in the order in which the errors are held; an empty one says that the
        // fault must go unnoticed.
        Lines errors;
        Values person = {}, details = {}, unit = {}, module = {}, method = {}, location = {}, type = {}, funding = {};
        const char* outcome = nullptr;  // the mark's national outcome; none without
    };
    // Some cases come in pairs, to show where a check applies: predominant mode Q is refused under
    // 8.0 and passes under 7.0. The hours show two limits at work: 10000 breaks both the module's
    // 9999 and the field's 999 and gives two errors, while 1000 breaks only the field's and gives
    // one. An outcome of 99 is likewise refused twice, a blank one once.
    const Case cases[] = {
        {"delivery strategy blank",
         2,
         {"moduleEnrolment RAPT Enrolment/Delivery Strategy: The RAPT Delivery Strategy must not be blank"},
         {},
         {},
         {},
         {},
         {{"rapt7", "''"}}},
        {"delivery strategy invalid",
         2,
         {"moduleEnrolment RAPT Enrolment/Delivery Strategy: The RAPT Delivery Strategy must be valid"},
         {},
         {},
         {},
         {},
         {{"rapt7", "'Q1'"}}},
        {"predominant mode invalid, 8.0",
         3,
         {"moduleEnrolment RAPT Enrolment/Delivery Mode Predominant: The RAPT Predominant must be valid"},
         {},
         {},
         {},
         {},
         {{"raptPredominant", "'Q'"}}},
        {"predominant mode invalid, 7.0: not checked", 2, {}, {}, {}, {}, {}, {{"raptPredominant", "'Q'"}}},
        {"supplementary modes invalid, 8.0",
         3,
         {"moduleEnrolment RAPT Enrolment/Delivery Mode Supplementary 1: The RAPT Supplementary 1 must be valid",
          "moduleEnrolment RAPT Enrolment/Delivery Mode Supplementary 2: The RAPT Supplementary 2 must be valid"},
         {},
         {},
         {},
         {},
         {{"raptSupplementary1", "'Q'"}, {"raptSupplementary2", "'Q'"}}},
        {"concession type blank",
         2,
         {"moduleEnrolment RAPT Enrolment/Concession Type: The Concession Type must not be blank"},
         {},
         {},
         {{"concessionType", "''"}}},
        {"concession type invalid",
         2,
         {"moduleEnrolment RAPT Enrolment/Concession Type: The Concession Type must be valid"},
         {},
         {},
         {{"concessionType", "'Q'"}}},
        {"assessed, outcome invalid",
         2,
         {"moduleEnrolment RAPT Enrolment/Outcome: The Outcome must be valid",
          "moduleEnrolment RAPT Enrolment/Outcome: Outcome is not valid"},
         {},
         {},
         {{"status", number(CHOICE(ModuleEnrolmentStatus, assessed)->identity())}},
         {},
         {},
         {},
         {},
         {},
         "99"},
        {"assessed, outcome blank",
         2,
         {"moduleEnrolment RAPT Enrolment/Outcome: Outcome is not valid"},
         {},
         {},
         {{"status", number(CHOICE(ModuleEnrolmentStatus, assessed)->identity())}},
         {},
         {},
         {},
         {},
         {},
         ""},
        {"outcome 53, 8.0",
         3,
         {"moduleEnrolment RAPT Enrolment/Outcome: Recognition of current competency not allowed in AVETMISS release "
          "8.0"},
         {},
         {},
         {{"status", number(CHOICE(ModuleEnrolmentStatus, assessed)->identity())}},
         {},
         {},
         {},
         {},
         {},
         "53"},
        {"outcome 54, 7.0: allowed",
         2,
         {},
         {},
         {},
         {{"status", number(CHOICE(ModuleEnrolmentStatus, assessed)->identity())}},
         {},
         {},
         {},
         {},
         {},
         "54"},
        {"unit code blank",
         2,
         {"module RAPT Enrolment/Unit Code: The Code must not be blank"},
         {},
         {},
         {},
         {{"identifier", "''"}}},
        {"unit name blank",
         2,
         {"module RAPT Enrolment/Unit Name: The Name must not be blank"},
         {},
         {},
         {},
         {{"name", "''"}}},
        {"nominal hours beyond 9999",
         2,
         {"module RAPT Enrolment/Unit Hours: The Nominal Hours (10000) must be between 0 and 9999",
          "module RAPT Enrolment/Unit Hours: The Unit Hours (10000) must be between 0 and 999"},
         {},
         {},
         {},
         {{"nominalHours", "10000"}}},
        {"nominal hours beyond the field",
         2,
         {"module RAPT Enrolment/Unit Hours: The Unit Hours (1000) must be between 0 and 999"},
         {},
         {},
         {},
         {{"nominalHours", "1000"}}},
        {"intake blank",
         2,
         {"enrolment RAPT Enrolment/Intake: The Intake Number must not be blank"},
         {},
         {},
         {},
         {},
         {},
         {},
         {{"intakeNumber", "''"}}},
        {"program of study blank",
         2,
         {"enrolment RAPT Enrolment/Contracted Program Of Study: The Purchasing Contract must not be blank"},
         {},
         {},
         {},
         {},
         {},
         {},
         {{"purchasingContract", "''"}}},
        {"apprenticeship without its contract",
         2,
         {"enrolment RAPT Enrolment/TRS Number: The Apprenticeship Contract must not be blank"},
         {},
         {},
         {},
         {},
         {},
         {},
         {{"isApprenticeship", "1"}}},
        {"survey contact status blank, 8.0",
         3,
         {"enrolment RAPT Enrolment/Survey Contact Status: The Survey Contact Status must not be blank"},
         {},
         {{"surveyContactStatus", "''"}}},
        {"survey contact status invalid, 8.0",
         3,
         {"enrolment RAPT Enrolment/Survey Contact Status: The Survey Contact Status must be valid"},
         {},
         {{"surveyContactStatus", "'Q'"}}},
        {"survey contact status invalid, 7.0: not checked", 2, {}, {}, {{"surveyContactStatus", "'Q'"}}},
        {"location suburb and postcode blank",
         2,
         {"deliveryLocation RAPT Enrolment/Location Suburb: The Suburb must not be blank",
          "deliveryLocation RAPT Enrolment/Location Postcode: The Postcode must not be blank"},
         {},
         {},
         {},
         {},
         {},
         {{"suburb", "''"}, {"postcode", "''"}}},
        {"student surname blank",
         2,
         {"student RAPT Student/Surname: The Surname must not be blank"},
         {{"surname", "''"}}},
        {"email invalid", 2, {"student RAPT Student/Email: The Email must be valid"}, {{"email", "'not an address'"}}},
        {"residential line and postal suburb blank",
         2,
         {"student RAPT Student/Residential Line 1: The Residential Address 1 must not be blank",
          "student RAPT Student/Postal Suburb: The Postal Suburb must not be blank"},
         {{"residentialAddress1", "''"}, {"postalSuburb", "''"}}},
        {"phones invalid",
         2,
         {"student RAPT Student/Home Phone: The Home Phone must be valid",
          "student RAPT Student/Work Phone: The Work Phone must be valid"},
         {{"homePhone", "'12'"}, {"workPhone", "'abc'"}}},
        {"no AVETMISS details", 2, {"student RAPT Student/: AVETMISS details are missing"}, {}, {{"none", ""}}},
        {"country invalid, language blank",
         2,
         {"student RAPT Student/Country: The Country (of Birth) must be valid",
          "student RAPT Student/Language: The Language (Spoken at Home) must not be blank"},
         {},
         {{"country", "'QQQQ'"}, {"language", "''"}, {"proficiencyInEnglish", "'1'"}}},
        {"proficiency blank for another language",
         2,
         {"student RAPT Student/Proficiency In Spoken English: The Proficiency In English must not be blank"},
         {},
         {{"language", "'6303'"}, {"proficiencyInEnglish", "''"}}},
        {"proficiency blank for @@@@: not checked",
         2,
         {},
         {},
         {{"language", "'@@@@'"}, {"proficiencyInEnglish", "''"}}},
        {"indigenous status and highest school level blank",
         2,
         {"student RAPT Student/Indigenous Status: The Indigenous Status must not be blank",
          "student RAPT Student/Highest School Level Completed: The Highest School Level must not be blank"},
         {},
         {{"indigenousStatus", "''"}, {"highestSchoolLevel", "''"}}},
        {"disability and prior education flagged without rows",
         2,
         {"student RAPT Student/Disability: The Disability must not be blank",
          "student RAPT Student/Prior Education: The Prior Education must not be blank"},
         {},
         {{"hasDisability", "'Y'"}, {"hasPriorEducation", "'Y'"}}},
        {"year, at school and employment status blank",
         2,
         {"student RAPT Student/Year Highest School Level Completed: The Year Of Highest School Level must not be "
          "blank",
          "student RAPT Student/At School: The Still attending secondary school? must not be blank",
          "student RAPT Student/Employment Status: The Employment Status must not be blank"},
         {},
         {{"yearOfHighestSchoolLevel", "''"}, {"atSchool", "''"}, {"employmentStatus", "''"}}},
        {"study reason blank", 2, {"student RAPT Student/Study Reason: The Study Reason must not be blank"}},
        {"study reason invalid", 2, {"student RAPT Student/Study Reason: The Study Reason must be valid"}},
    };
    // Numbers the cases, so that the names and codes of their rows differ: the first case makes
    // C1, P1, M1, D1 and L1.
    int at = 0;
    for (const Case& each : cases) {
        ++at;
        // Each case gets its own type, student, module, method and location, since a fault in a
        // shared row would show in the cases after it.
        const int type = fundingType("'A1'", "'1'", with({{"name", quoted("C" + number(at))}}, each.type));
        const int learner = student("P" + number(at), "Smith", "Jo", each.person, each.details);
        const int unitModule = module("M" + number(at), 20, each.module);
        const int own = row(schema::table::DeliveryMethod,
                            with({{"name", quoted("D" + number(at))},
                                  {"rapt7", "'90'"},
                                  {"raptPredominant", "'Z'"},
                                  {"raptSupplementary1", "'@'"},
                                  {"raptSupplementary2", "'@'"}},
                                 each.method));
        const int place = row(schema::table::DeliveryLocation,
                              with({{"identifier", quoted("L" + number(at))},
                                    {"name", quoted("L" + number(at))},
                                    {"suburb", "'PERTH'"},
                                    {"postcode", "'6000'"}},
                                   each.location));
        const std::string what = each.what;
        // The study reason belongs to the enrolment, for which the case has no list of changes, so
        // these two cases are known by their text. Whoever rewords one of them has to do so here
        // as well, or it runs with the valid '01' and the expected error does not come.
        const char* reason = what == "study reason blank" ? "''" : what == "study reason invalid" ? "'QQ'" : "'01'";
        Values unitValues = with({{"deliveryMethod", number(own)}, {"deliveryLocation", number(place)}}, each.unit);
        // A null outcome and an empty one are different cases: null gives a unit without a mark,
        // "" a unit with a mark whose outcome is blank.
        if (each.outcome != nullptr)
            unitValues.emplace_back("mark", number(mark(each.outcome)));
        // The status passed here is only a default: a case whose unit values hold a status of
        // their own replaces it, as those with the status "assessed" do.
        unit(enrolment(learner, type, {{"studyReason", reason}}, each.funding), unitModule,
             CHOICE(ModuleEnrolmentStatus, training), unitValues);
        ASSERT_EQ(run(raptDetail(each.release)), "") << each.what;
        Lines shown;
        // Like `errors`, but without the identity, which is different in each case and could not
        // stand in the table.
        for (const AvetmissHeldError& error : thread->held())
            shown.push_back(std::string(error.type->name()->text()) + " " + error.natFile.text() + "/" +
                            error.natField.text() + ": " + error.message.text());
        EXPECT_EQ(shown, each.errors) << each.what;
        // The units are what the selection starts from, so deleting them is enough to keep this
        // case out of the next run; its student, type and module may stay. The errors go before
        // the history row.
        other("delete from [AvetmissError]; delete from [Avetmiss]; delete from [ModuleEnrolment]");
    }
}

// The student fields the details decide, one student a row: "Language Is English", the
// proficiency, "Disability", "Prior Education", the phones and the converted study reason.
TEST_P(AvetmissExportRAPTServer, TheStudentFieldsAsATable)
{
    // Unlike the checks above, the students of this table are exported together in one run, and
    // their order is that of the expected lines.
    struct Case {
        const char* what;
        Values person, details;
        std::vector<std::pair<const char*, const char*>> lists;  // a list's table and code
        std::string fields;  // English, language, proficiency, disability, prior, home, mobile, reason
    };
    // The phones show the conversion: "(0412) 345-678" loses its signs and becomes 0412345678,
    // "(08) 9000-1234" becomes 0890001234, but a number beginning with +61 is kept as typed. "+61
    // 8 9000 0000" has 15 characters and fits the field, "+61 (412) 345 678" has 17 and is
    // reported. Without details the four fields between "N" and the home phone are empty, which
    // gives the five spaces in the last line.
    const Case cases[] = {
        {"English", {}, {}, {}, "Y 1201 9 0 000 +61 8 9000 0000 0412345678 01"},
        {"not stated",
         {},
         {{"language", "'@@@@'"},
          {"proficiencyInEnglish", "''"},
          {"hasDisability", "'@'"},
          {"hasPriorEducation", "'@'"}},
         {},
         "@ @@@@ 9 @ @@@ +61 8 9000 0000 0412345678 01"},
        {"another language, lists",
         {{"homePhone", "'(08) 9000-1234'"}, {"mobile", "'+61 (412) 345 678'"}},
         {{"language", "'6303'"},
          {"proficiencyInEnglish", "'3'"},
          {"hasDisability", "'Y'"},
          {"hasPriorEducation", "'Y'"}},
         {{"StudentDisability", "'13'"},
          {"StudentDisability", "'12'"},
          {"StudentPriorEducation", "'514'"},
          {"StudentPriorEducation", "'410'"}},
         "N 6303 3 12 410 0890001234 +61 (412) 345 678 01"},
        {"no details", {}, {{"none", ""}}, {}, "N     +61 8 9000 0000 0412345678 01"},
    };
    const int type = fundingType("'A1'", "'1'");
    const int unitModule = module("UA", 20);
    // After the loop `learner` is the student of the last case and `listed` the one with list
    // rows. The errors expected below name these two, so the case without details has to stay
    // last, and only one case may have lists.
    int learner = 0, listed = 0;
    for (const Case& each : cases) {
        // `each` refers into the array, so the difference of the addresses is the index of the
        // case: the students are P0 to P3.
        learner = student("P" + number(int(&each - cases)), "Smith", "Jo", each.person, each.details);
        if (!each.lists.empty())
            listed = learner;
        for (const auto& [table, code] : each.lists) {
            // Both table names begin with "Student", seven letters, so the eighth tells them
            // apart: D for StudentDisability, P for StudentPriorEducation.
            const bool disability = table[7] == 'D';
            row(disability ? schema::table::StudentDisability : schema::table::StudentPriorEducation,
                {{"studentAvetmiss", number(lastDetails)}, {disability ? "disability" : "priorEducation", code}});
        }
        // A student reaches the export only through a unit, so each one gets its own enrolment in
        // the same module.
        unit(enrolment(learner, type), unitModule, CHOICE(ModuleEnrolmentStatus, training));
    }
    ASSERT_EQ(run(raptDetail(2)), "");
    // The mobile as typed is one character past the field: written cut it would be another number.
    EXPECT_EQ(
        errors(),
        (Lines{"student " + number(learner) + " RAPT Student/: AVETMISS details are missing",
               "student " + number(listed) + " RAPT Student/Mobile: The Mobile cannot be longer than 16 characters"}));
    Lines shown, expected;
    // The fields are joined by single spaces, so an empty one shows as two spaces in a row and
    // cannot pass unseen.
    forEach<AvetmissRAPTStudent>(thread->collection(), [&](AvetmissRAPTStudent* each) {
        shown.push_back(std::string(each->languageIsEnglish.text()) + " " + each->language.text() + " " +
                        each->proficiencyInSpokenEnglish.text() + " " + each->disability.text() + " " +
                        each->priorEducation.text() + " " + each->homePhone.text() + " " + each->mobile.text() + " " +
                        each->studyReason.text());
    });
    for (const Case& each : cases)
        expected.push_back(each.fields);
    EXPECT_EQ(shown, expected);
}

// The outcome of a unit in the thread: a training unit without a mark under the policy's switch
// and without it, a withdrawal without a cancellation reason, a recognition under release 8.0
// with its delivery modes in place of the method's, and outcome 60 with its fees zeroed.
TEST_P(AvetmissExportRAPTServer, TheOutcomesWithTheRecognitionOverride)
{
    const int type = fundingType("'A1'", "'1'");
    const int unitModule = module("UA", 20);
    const int learner = student("P1", "Smith", "Jo");
    // The fixture's method has the modes Z, @, @, which is just what a recognition is given. With
    // them the override could not be seen; so the method is turned round to @, Z, Z, and a line
    // with "Z@@" can only come from the override.
    other(
        "update [DeliveryMethod] set [raptPredominant] = '@', [raptSupplementary1] = 'Z', [raptSupplementary2] = 'Z'");
    const auto first = enrolment(learner, type);
    // No mark, so the outcome depends on the policy: 5 without the switch and 55 with it. The
    // withdrawn unit after it gives 10 both times.
    unit(first, unitModule, CHOICE(ModuleEnrolmentStatus, training));
    unit(first, module("UB", 20), CHOICE(ModuleEnrolmentStatus, withdrawn));
    const int recognised =
        unit(first, module("UC", 20), CHOICE(ModuleEnrolmentStatus, assessed),
             {{"mark", number(mark("52"))}, {"actualStartDate", "'2019-02-04'"}, {"actualEndDate", "'2019-02-05'"}});
    invoice(first.first, recognised, 0, 0, false);
    // Mark 60 is exported as 9 and is invoiced to the employer with 500.00 and 30.00. The expected
    // line has 0 for both fees and N for the employer: what was invoiced must not reach the file.
    const int zeroed =
        unit(first, module("UD", 20), CHOICE(ModuleEnrolmentStatus, assessed),
             {{"mark", number(mark("60"))}, {"actualStartDate", "'2019-02-04'"}, {"actualEndDate", "'2019-02-05'"}});
    invoice(first.first, zeroed, 50000, 3000, true);
    // Declared outside the loop, so that it gathers the lines of both runs: four without the
    // switch, then the same four units with it.
    Lines shown;
    for (bool interim : {false, true}) {
        json::JsonObject* policy = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(interim ? R"({"raptEvidenceViaInterimMark": true})" : "{}"))
                        ->isObject(policy));
        // Loaded before the thread is made and run, as its outcomes depend on it; the empty object
        // of the first pass stands for a policy without the switch.
        Policy::global().load(policy);
        ASSERT_EQ(run(raptDetail(3)), "");
        EXPECT_EQ(errors(), Lines{});
        // Outcome, strategy, the three modes run together, course fee, resource fee, employer. "7
        // 90 Z@@ 0 0 N" is thus the unit with mark 52, its modes overridden and its strategy still
        // that of the method.
        forEach<AvetmissRAPTEnrolment>(thread->collection(), [&](AvetmissRAPTEnrolment* each) {
            shown.push_back(std::string(each->outcome.text()) + " " + each->deliveryStrategy.text() + " " +
                            each->deliveryModePredominant.text() + each->deliveryModeSupplementary1.text() +
                            each->deliveryModeSupplementary2.text() + " " + number(each->courseFee) + " " +
                            number(each->resourceFee) + " " + each->employerInvoiced.text());
        });
        other("delete from [Avetmiss]");
    }
    // The lines follow the order in which the units were made. Only the first of each four differs
    // between the two runs, so the switch must touch nothing but the unit in training.
    EXPECT_EQ(shown,
              (Lines{"5 90 @ZZ 0 0 N", "10 90 @ZZ 0 0 N", "7 90 Z@@ 0 0 N", "9 90 Z@@ 0 0 N", "55 90 @ZZ 0 0 N",
                     "10 90 @ZZ 0 0 N", "7 90 Z@@ 0 0 N", "9 90 Z@@ 0 0 N"}));
}

ODBC_ON_BOTH_SERVERS(AvetmissExportRAPTServer);

}  // namespace avetmissexportrapttest
