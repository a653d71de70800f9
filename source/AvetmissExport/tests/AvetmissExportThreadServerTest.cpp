// The national and state export thread on MariaDB and PostgreSQL: its steps by system, the
// training organisation record and its checks, the report-to selection and the funding types it
// takes, the special marks and the mark rows, the release 8.0 file choices, the warnings of the
// Simplify pass at the rows their records came from, and a stop during a collect step.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "NationalExportSupport.h"
#include "OdbcServerFixture.h"
#include "definition/schemaHandles.h"
#include "system/comApplication.h"
#include "system/comProgress.h"

namespace avetmissexportthreadtest {

using nationaltest::TestNationalThread;
using Lines = std::vector<std::string>;

// The warning's whole text, compared letter for letter, so a change to its wording or its list of
// files has to be made here as well. The two literals join with nothing between them, which is why
// the first ends in a space.
const char* const NoActivity = "No training activity in the export's period: NAT00020, NAT00030, NAT00060, NAT00080, "
                               "NAT00085, NAT00090, NAT00100, NAT00120 and NAT00130 hold no lines";

// The base class gives the tests runNational, national and insert, and keeps the last run's thread
// in national_. That thread can be read inside the collector while records are being made, or
// after the run for what was held and stored.
class AvetmissExportThreadServer : public nationaltest::NationalServer {
protected:
    // A run whose collector does what the test gives it; the run must end normally.
    void collect(AvetmissExportDetail* made, std::function<void(TestNationalThread&)> body)
    {
        // The empty string is what a run returns when it ends normally, so any other trace fails
        // here and is printed. The progress argument is dropped; a test that needs it calls
        // runNational itself.
        EXPECT_EQ(runNational(made, [&](TestNationalThread& thread, com::Progress*) { body(thread); }), "");
    }
    // Adds a report-to body under the fixture's training organisation and returns its identity.
    // The identifier is placed between SQL quotes as it stands, so it must not hold a quote
    // itself.
    int addReportTo(int state, const char* identifier)
    {
        return insert(schema::table::ReportTo,
                      {{"identifier", std::string("'") + identifier + "'"},
                       {"state", std::to_string(state)},
                       {"trainingOrganisation", std::to_string(organisation)}});
    }
    // Adds a funding type under the given report-to body and returns its identity. The values are
    // column and SQL literal pairs, so a text value brings its own quotes, as in 'W1'.
    int addFundingType(int body, std::vector<std::pair<std::string, std::string>> values)
    {
        // The vector was taken by value, so the caller's pairs are left as they were. The counter
        // gives each type of a test its own name: F1, then F2. It runs on even when a test deletes
        // its rows, and starts at 0 with the new fixture object that GoogleTest makes for each
        // test.
        values.insert(values.end(),
                      {{"reportTo", std::to_string(body)}, {"name", "'F" + std::to_string(++fundings) + "'"}});
        return insert(schema::table::FundingType, values);
    }
    int fundings = 0;
};

TEST_P(AvetmissExportThreadServer, TheStepsOfEachSystemQueenslandAloneCollectingAdministrationPayments)
{
    // The steps are compared as one ordered list, so a step that is missing, doubled or out of
    // place fails, not just a wrong name.
    const Lines common = {"Clear AVETMISS History", "Clear AVETMISS Files", "Collect Organisation",
                          "Collect Module Enrolments", "Collect Qualification Completions"};
    const Lines closing = {"Simplify", "Collect Fundings", "Collect Outcomes", "Save AVETMISS History",
                           "Save AVETMISS Files"};
    // Only system 3 expects an additional step: 11 steps against 10 for the others.
    for (int system : {1, 2, 3, 5, 9, 10, 14}) {
        // The display records the captions a run shows, and a new one is made for each system so
        // that the steps of one run don't run into the next.
        com::Retained<exporttest::CaptionDisplay> display = com::autorelease(new exporttest::CaptionDisplay());
        EXPECT_EQ(runNational(national(system), nullptr, display), "") << system;
        Lines expected = common;
        // Added between the two lists, which fixes its place as well: after the qualification
        // completions and before Simplify, so the pass sees what the step collected.
        if (system == 3)
            expected.push_back("Collect Administration Payments");
        expected.insert(expected.end(), closing.begin(), closing.end());
        Lines steps;
        // Captions that are not steps are left out. Finding the word at position 0 makes it a
        // prefix test, while Simplify must match whole. A step whose caption starts with another
        // word would be skipped here and needs its own condition.
        for (const std::string& caption : display->captions)
            if (caption.rfind("Clear", 0) == 0 || caption.rfind("Collect", 0) == 0 || caption == "Simplify" ||
                caption.rfind("Save", 0) == 0)
                steps.push_back(caption);
        EXPECT_EQ(steps, expected) << system;
        EXPECT_TRUE(national_->saved) << system;
    }
}

TEST_P(AvetmissExportThreadServer, TheOrganisationRecordBySystem)
{
    // The first three members are what the run is given; the last three are what the record must
    // hold. The phone is written to both the phone and the facsimile column, so one expected value
    // serves both.
    struct Case {
        int system;
        const char* stateRto;
        const char* phone;
        const char* identifier;
        const char* telephone;
        const char* publicPrivate;
    };
    // System 2 fills the identifier up to ten digits, 1234 becoming 0000001234, while the others
    // keep it as stored. Spaces, brackets and hyphens leave the numbers, (03) 9123 4567 becoming
    // 0391234567, but the number with a plus sign in the system 1 case stays as typed. Only system
    // 5 reports a public or private value.
    const Case cases[] = {
        {2, "1234", "(03) 9123 4567", "0000001234", "0391234567", ""},
        {1, "1234", "+61 3 9123 4567", "1234", "+61 3 9123 4567", ""},
        {5, "1234", "08 9123-4567", "1234", "0891234567", "2"},
        {9, "41234", "(08) 9123 4567", "41234", "0891234567", ""},
    };
    for (const Case& each : cases) {
        // Neither update has a where clause, so each changes every row of its table and holds
        // until the next case overwrites it.
        other(std::string("update [ReportTo] set [identifier] = '") + each.stateRto + "'");
        other(std::string("update [TrainingOrganisation] set [phone] = '") + each.phone + "', [facsimile] = '" +
              each.phone + "'");
        collect(national(each.system), [&](TestNationalThread& thread) {
            AvetmissOrganisation* made = thread.organisation();
            // An ASSERT inside the lambda leaves only the lambda: the run goes on to its end and
            // the next case still follows.
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(std::string(made->identifier().text()), each.identifier) << each.system;
            EXPECT_EQ(std::string(made->telephone.text()), each.telephone) << each.system;
            EXPECT_EQ(std::string(made->facsimile.text()), each.telephone) << each.system;
            EXPECT_EQ(std::string(made->publicPrivate.text()), each.publicPrivate) << each.system;
            EXPECT_EQ(std::string(made->nameText.text()), "Acme Training");
            EXPECT_EQ(std::string(made->typeIdentifier.text()), "91");
            const std::string product = made->vendorSoftware.text();
            const std::string prefix = std::string(com::Application::name()) + " (";
            EXPECT_EQ(product.rfind(prefix, 0), 0u) << product;
            int parts[4] = {-1, -1, -1, -1};
            // sscanf returns how many numbers it converted, so 4 means that each part was there
            // and numeric.
            EXPECT_EQ(std::sscanf(product.c_str() + prefix.size(), "%d.%d.%d.%d)", &parts[0], &parts[1], &parts[2],
                                  &parts[3]),
                      4)
                << product;
            EXPECT_EQ(std::string(made->vendorEmail.text()), "");
            // Valid data must pass the organisation checks without a single held row, the
            // counterpart of the next test.
            EXPECT_EQ(nationaltest::heldLines(thread), Lines{}) << each.system;
            // The ABN is kept on the thread and not on the organisation record, and is checked for
            // system 2 alone, which uses it for its activities.
            if (each.system == 2) {
                EXPECT_EQ(std::string(thread.organisationAbn().text()), "51824753556");
            }
        });
    }
}

TEST_P(AvetmissExportThreadServer, EachOrganisationCheckStoresOneRowAtItsField)
{
    other("update [ReportTo] set [identifier] = ''");
    // The type, facsimile and email are filled in but wrong, because a blank would bring the "must
    // not be blank" message or none. The other fields are blank. Together they reach both kinds of
    // message.
    other("update [TrainingOrganisation] set [name] = '', [type] = 'ZZ', [address1] = '', [suburb] = '', "
          "[contact] = '', [phone] = '', [facsimile] = '12', [email] = 'not an address', [abn] = NULL");
    // One line for each field, in the order the checks run. The whole list is compared, so a
    // second row for the same field, such as blank and invalid at once, would fail.
    const Lines common = {"NAT00010/RTO #: The State RTO # must not be blank",
                          "NAT00010/Name: The Name must not be blank",
                          "NAT00010/Type: The Type must be valid",
                          "NAT00010/Address 1: The Address 1 must not be blank",
                          "NAT00010/Suburb: The Suburb must not be blank",
                          "NAT00010/Contact: The Contact must not be blank",
                          "NAT00010/Phone: The Phone must not be blank",
                          "NAT00010/Facsimile: The Facsimile must be valid",
                          "NAT00010/Email: The Email must be valid"};
    // The ABN is null in both runs, so system 5 also shows that its absence is not reported there.
    for (int system : {5, 2}) {
        Lines expected = common;
        // Victoria reports the ABN as the delivery ABN of its activities.
        if (system == 2)
            expected.push_back("NAT00120/Delivery ABN: The ABN must not be blank");
        collect(national(system), [&](TestNationalThread& thread) {
            EXPECT_EQ(nationaltest::heldLines(thread), expected) << system;
            for (const AvetmissHeldError& held : thread.held()) {
                // The rows belong to the training organisation and not to a collected record, so
                // they carry its type with identity 0.
                EXPECT_EQ(held.type, CHOICE(AvetmissErrorType, trainingOrganisation));
                EXPECT_EQ(held.identity, 0);
            }
        });
    }
}

TEST_P(AvetmissExportThreadServer, TheReportToSelectionAndTheFundingTypesItTakes)
{
    const int nsw = addReportTo(1, "N1");
    const int qld = addReportTo(3, "Q1");
    const int ncver = addReportTo(9, "C1");
    // The selection works from the application's own list of bodies and their states, so the new
    // bodies must be added there as well as to the table. The fixture's entries are cleared first,
    // which leaves exactly one body for each of the states 5, 1, 3 and 9.
    application->reportToBodies().clear();
    application->reportToBodies().add(reportTo, 5);
    application->reportToBodies().add(nsw, 1);
    application->reportToBodies().add(qld, 3);
    application->reportToBodies().add(ncver, 9);
    // The three types cover a body each. The New South Wales type has a booking and the Queensland
    // one has national code 11, both of which count as claims on a row; the exports below show
    // that they don't keep the type itself out.
    const int waType = addFundingType(reportTo, {{"code", "'W1'"}, {"codeNational", "'20'"}});
    const int nswType = addFundingType(nsw, {{"code", "'N1'"}, {"codeNational", "'11'"}, {"bookingId", "'B1'"}});
    const int qldType =
        addFundingType(qld, {{"code", "'AP3'"}, {"codeNational", "'11'"}, {"specificFundingCode", "'S9'"}});

    using Facts = AvetmissExportThread::FundingFacts;
    // One question to rowBelongs: the facts of a row, and whether the export must take it.
    struct Row {
        const char* what;
        Facts facts;
        bool belongs;
    };
    // Builds the facts in the order of the members: body, booking, course site, commitment,
    // contract, national code. An empty string means that the row has no such value.
    auto facts = [](int body, const char* booking, const char* site, const char* commitment, const char* contract,
                    const char* code) {
        return Facts{body,
                     com::String(booking),
                     com::String(site),
                     com::String(commitment),
                     com::String(contract),
                     com::String(code)};
    };
    const framework::ModelOfChoiceItem* everything = CHOICE(AvetmissSetupInclude, everything);
    const framework::ModelOfChoiceItem* nonClaims = CHOICE(AvetmissSetupInclude, nonClaims);
    const framework::ModelOfChoiceItem* nothing = CHOICE(AvetmissSetupInclude, nothing);
    // One run with its setup. The third include choice is Queensland's, as the last export shows.
    // The types are listed in the order they were inserted, and the thread's own order must agree
    // with it.
    struct Export {
        const char* what;
        int system;
        const framework::ModelOfChoiceItem* include[3];
        std::vector<Row> rows;
        std::vector<int> types;
    };
    // A state export takes its own body's rows and nobody else's, whatever their contract or code.
    // For NCVER, without claims, a booking, course site or commitment keeps out a New South Wales
    // row, while a contract doesn't. A contract keeps out a Western Australian row, while a
    // booking doesn't. A Queensland row stays with code 20 or 30 and goes with 11, whatever its
    // booking. NCVER's own body is never taken, even with everything included.
    const Export exports[] = {
        {"state export",
         5,
         {everything, everything, everything},
         {{"own", facts(reportTo, "B", "S", "C", "P", "11"), true},
          {"other body", facts(nsw, "", "", "", "", "20"), false}},
         {waType}},
        {"NCVER, everything",
         9,
         {everything, everything, everything},
         {{"WA claim", facts(reportTo, "", "", "", "P", "11"), true},
          {"NSW claim", facts(nsw, "B", "", "", "", "11"), true},
          {"NCVER's own body", facts(ncver, "", "", "", "", "20"), false}},
         {waType, nswType, qldType}},
        {"NCVER, everything except claims",
         9,
         {nonClaims, nonClaims, nonClaims},
         {{"NSW booking", facts(nsw, "B", "", "", "", "20"), false},
          {"NSW course site", facts(nsw, "", "S", "", "", "20"), false},
          {"NSW commitment", facts(nsw, "", "", "C", "", "20"), false},
          {"NSW no claim", facts(nsw, "", "", "", "P", "11"), true},
          {"WA contract", facts(reportTo, "", "", "", "P", "20"), false},
          {"WA no contract", facts(reportTo, "B", "", "", "", "11"), true},
          {"Qld 20", facts(qld, "B", "", "", "P", "20"), true},
          {"Qld 30", facts(qld, "", "", "", "", "30"), true},
          {"Qld 11", facts(qld, "", "", "", "", "11"), false}},
         {waType, nswType, qldType}},
        {"NCVER, Queensland not included",
         9,
         {everything, nonClaims, nothing},
         {{"Qld", facts(qld, "", "", "", "", "20"), false}, {"NSW", facts(nsw, "", "", "", "", "20"), true}},
         {waType, nswType}},
    };
    for (const Export& each : exports) {
        AvetmissExportDetail* made = national(each.system);
        // The include choices must be on the detail before the run starts, because the thread
        // selects its bodies and funding types from them.
        for (int index = 0; index < 3; ++index)
            made->include[index] = each.include[index];
        collect(made, [&](TestNationalThread& thread) {
            // The rows are asked about directly and never stored, so the selection is tested apart
            // from the collect steps that use it.
            for (const Row& row : each.rows)
                EXPECT_EQ(thread.rowBelongs(row.facts), row.belongs) << each.what << ": " << row.what;
            std::vector<int> taken;
            // Excluding claims leaves all three types in the map, as a claim is decided row by
            // row. Only a body set to nothing loses its types: the last export takes the types of
            // Western Australia and New South Wales and drops Queensland's.
            for (const auto& [identity, funding] : thread.fundings())
                taken.push_back(identity);
            EXPECT_EQ(taken, each.types) << each.what;
        });
    }

    // The funding's fields, its state by its body for NCVER.
    AvetmissExportDetail* made = national(9);
    for (int index = 0; index < 3; ++index)
        made->include[index] = everything;
    collect(made, [&](TestNationalThread& thread) {
        // The export is system 9, yet the type counts as listed for Queensland, because the state
        // is taken from the type's own body, which is 3, and not from the export.
        AvetmissExportThread::Funding* queensland = thread.fundings().at(qldType);
        EXPECT_EQ(std::string(queensland->_stateCode.text()), "AP3");
        EXPECT_EQ(std::string(queensland->_nationalCode.text()), "11");
        EXPECT_EQ(std::string(queensland->_specificFunding.text()), "S9");
        EXPECT_TRUE(queensland->_queenslandListed);
        EXPECT_FALSE(queensland->_victorianCode11);
        AvetmissExportThread::Funding* westernAustralia = thread.fundings().at(waType);
        // The type was inserted without a specific funding code, and that must read as empty text.
        EXPECT_EQ(std::string(westernAustralia->_specificFunding.text()), "");
        EXPECT_FALSE(westernAustralia->_queenslandListed);
    });
}

TEST_P(AvetmissExportThreadServer, TheListedQueenslandAndVictorianCode11Flags)
{
    // The code and the national code are given apart, because each flag looks at only one of them.
    struct Case {
        int system;
        const char* code;
        const char* national;
        bool listed;
        bool code11;
    };
    // The Queensland flag needs state 3 and a listed code: AP3 has it even with national code 20,
    // XX1 doesn't. The Victorian flag needs state 2 and national code 11, whatever the state code,
    // so AP3 with 11 sets it and LSG with 20 doesn't. The last case has both AP3 and 11 in state 5
    // and sets neither.
    const Case cases[] = {{3, "AP3", "20", true, false},
                          {3, "XX1", "11", false, false},
                          {2, "AP3", "11", false, true},
                          {2, "LSG", "20", false, false},
                          {5, "AP3", "11", false, false}};
    for (const Case& each : cases) {
        // Removes the previous case's type, so that each run has just the one under test. The new
        // row gets its own identity, which is why the lookup below uses the value returned by this
        // pass's insert.
        other("delete from [FundingType]");
        // The body moves to the state being exported. A state export takes only its own body's
        // types, so without this the type would be missing from the map.
        other("update [ReportTo] set [state] = " + std::to_string(each.system));
        const int type = addFundingType(
            reportTo,
            {{"code", std::string("'") + each.code + "'"}, {"codeNational", std::string("'") + each.national + "'"}});
        collect(national(each.system), [&](TestNationalThread& thread) {
            AvetmissExportThread::Funding* funding = thread.fundings().at(type);
            EXPECT_EQ(funding->_queenslandListed, each.listed) << each.system << each.code;
            EXPECT_EQ(funding->_victorianCode11, each.code11) << each.system << each.code;
            // Expected for every system, although the insert gives no value for it: a type reports
            // to AVETMISS unless told otherwise.
            EXPECT_TRUE(funding->_reportToAvetmiss);
        });
    }
}

TEST_P(AvetmissExportThreadServer, TheSpecialMarksBySystemReleaseAndYearAndTheMarkRows)
{
    // What a run must make of its special marks. A null notStarted means that there is no mark
    // object at all, while an empty text means a mark whose outcome is blank. The two are checked
    // differently below.
    struct Case {
        int system;
        int release;
        int year;
        const char* continuing;
        const char* notStarted;  // null: no such mark
        const char* notStartedCode;
        const char* noFinal;
        bool rpl;
    };
    // For system 5 the outcome without a final mark is 90 in 2016 and 70 from 2017. Its
    // not-started mark appears with release 3, as 85. System 14 has that mark in release 2
    // already, but with a blank outcome, and system 10 gives it outcome 66 and code DNS. Only
    // system 2 has a mark for recognition under way.
    const Case cases[] = {
        {5, 2, 2016, "70", nullptr, "", "90", false}, {5, 2, 2017, "70", nullptr, "", "70", false},
        {5, 3, 2019, "70", "85", "", "70", false},    {10, 2, 2019, "", "66", "DNS", "70", false},
        {14, 2, 2019, "70", "", "", "70", false},     {14, 3, 2019, "70", "85", "", "70", false},
        {2, 2, 2019, "70", nullptr, "", "70", true},
    };
    // The marks are inserted once and read by each run, so the same rows must be mapped
    // differently as the system changes.
    const int final1 = insert(schema::table::Mark,
                              {{"code", "'C'"},
                               {"name", "'Competent'"},
                               {"isSuccess", "1"},
                               {"outcome", "'20'"},
                               {"type", item(CHOICE(MarkType, finalAssessment))}});
    // An interim assessment gives no final result, so this row must lead to the mark used when
    // there is none.
    const int interim =
        insert(schema::table::Mark,
               {{"code", "'I'"}, {"name", "'Interim'"}, {"type", item(CHOICE(MarkType, interimAssessment))}});
    // Two rows of this type, to show that they share one mark object and which of them gives it
    // its code.
    const int rpl1 =
        insert(schema::table::Mark,
               {{"code", "'RA1'"}, {"name", "'Underway 1'"}, {"type", item(CHOICE(MarkType, rplAssessmentUnderway))}});
    const int rpl2 =
        insert(schema::table::Mark,
               {{"code", "'RA2'"}, {"name", "'Underway 2'"}, {"type", item(CHOICE(MarkType, rplAssessmentUnderway))}});
    for (const Case& each : cases) {
        collect(national(each.system, each.release, each.year), [&](TestNationalThread& thread) {
            const std::string at =
                std::to_string(each.system) + "/" + std::to_string(each.release) + "/" + std::to_string(each.year);
            EXPECT_EQ(std::string(thread.continuingMark()->_outcome.text()), each.continuing) << at;
            EXPECT_EQ(std::string(thread.continuingMark()->_code.text()), "") << at;
            // A null pointer can't be read for its outcome, so the absence of the mark is checked
            // on its own.
            if (each.notStarted == nullptr) {
                EXPECT_EQ(thread.notStartedMark(), nullptr) << at;
            } else {
                ASSERT_NE(thread.notStartedMark(), nullptr) << at;
                EXPECT_EQ(std::string(thread.notStartedMark()->_outcome.text()), each.notStarted) << at;
                EXPECT_EQ(std::string(thread.notStartedMark()->_code.text()), each.notStartedCode) << at;
            }
            EXPECT_EQ(std::string(thread.noFinalMark()->_outcome.text()), each.noFinal) << at;
            EXPECT_EQ(std::string(thread.withdrawnMark()->_outcome.text()), "40") << at;
            EXPECT_EQ(std::string(thread.withdrawnMark()->_code.text()), "W") << at;
            // Identity 0 stands for an enrolment without a mark. Having it in the map lets such a
            // row be looked up like any other. The pointers are compared, as it must be the same
            // object and not one with equal texts.
            EXPECT_EQ(thread.marks().at(0).get(), thread.noFinalMark()) << at;
            // A final assessment gets a mark of its own, with the code, outcome and success flag
            // of its row.
            AvetmissExportThread::Mark* final = thread.marks().at(final1);
            EXPECT_EQ(std::string(final->_code.text()), "C");
            EXPECT_EQ(std::string(final->_outcome.text()), "20");
            EXPECT_TRUE(final->_isSuccess);
            EXPECT_EQ(thread.marks().at(interim).get(), thread.noFinalMark()) << at;
            // For system 2 both rows lead to the one shared mark, with outcome 50. Its code is
            // RA2, not RA1: the later row's code stays.
            if (each.rpl) {
                ASSERT_NE(thread.rplUnderwayMark(), nullptr);
                EXPECT_EQ(thread.marks().at(rpl1).get(), thread.rplUnderwayMark());
                EXPECT_EQ(thread.marks().at(rpl2).get(), thread.rplUnderwayMark());
                EXPECT_EQ(std::string(thread.rplUnderwayMark()->_code.text()), "RA2");
                EXPECT_EQ(std::string(thread.rplUnderwayMark()->_outcome.text()), "50");
            } else {
                EXPECT_EQ(thread.rplUnderwayMark(), nullptr) << at;
                // Without such a mark, recognition under way is treated like an interim assessment
                // and has no final result.
                EXPECT_EQ(thread.marks().at(rpl1).get(), thread.noFinalMark()) << at;
            }
        });
    }
}

TEST_P(AvetmissExportThreadServer, TheReleaseEightFileChoices)
{
    // One run: the recognition identifier of each course it collects, and the file names it must
    // then choose.
    struct Case {
        int system;
        std::vector<const char*> recognitions;
        const char* organisationFile;
        const char* programFile;
    };
    // The first two cases differ by one course: 11, 12 and 13 keep NAT00030, while a single 14
    // beside an 11 turns the whole file into NAT00030A. System 8 takes NAT00030A even with 11
    // alone, where system 2 keeps NAT00030.
    const Case cases[] = {
        {5, {"11", "12", "13"}, "NAT00010.txt", "NAT00030.txt"},
        {5, {"11", "14"}, "NAT00010.txt", "NAT00030A.txt"},
        {2, {"11"}, "NAT00010.txt", "NAT00030.txt"},
        {8, {"11"}, "NAT00010.txt", "NAT00030A.txt"},
    };
    for (const Case& each : cases) {
        collect(national(each.system, 3), [&](TestNationalThread& thread) {
            for (const char* recognition : each.recognitions) {
                // The courses share identity 1, as only their texts matter here. The identifier is
                // made from the recognition, such as C11, and must not be blank or the course
                // would be passed over.
                AvetmissCourse* course = thread.addRecord<AvetmissCourse>(CHOICE(AvetmissErrorType, course), 1);
                course->setIdentifier(com::String::formatted("C%s", recognition));
                course->recognitionIdentifier.setText(recognition);
            }
            // A course without code is not looked at.
            thread.addRecord<AvetmissCourse>(CHOICE(AvetmissErrorType, course), 1)->recognitionIdentifier.setText("14");
            // Rows held before the choice name the files the run writes.
            thread.addError(CHOICE(AvetmissErrorType, trainingOrganisation), 0, AvetmissTarget{0, 1}, "Organisation");
            // The first number of the target is the file's index, the same as in fileName below: 0
            // for the organisation, 2 for the programs. The second is the field, which comes out
            // as Name in both files. The rows hold numbers and not names, so the file can still be
            // chosen later.
            thread.addError(CHOICE(AvetmissErrorType, course), 1, AvetmissTarget{2, 1}, "Course");
        });
        AvetmissCollection* made = national_->collection();
        EXPECT_EQ(std::string(made->fileName(0).text()), each.organisationFile) << each.system;
        EXPECT_EQ(std::string(made->fileName(2).text()), each.programFile) << each.system;
        const std::string organisationFile(each.organisationFile), programFile(each.programFile);
        // The Simplify pass's warnings follow.
        Lines held = nationaltest::heldLines(*national_);
        // Keeps the two rows added above, which were held first. The minimum matters when fewer
        // are held: resize alone would fill the list up with empty lines and blur the failure.
        held.resize(std::min<size_t>(held.size(), 2));
        // Cutting four characters takes off the extension, so NAT00030A.txt becomes NAT00030A. The
        // held row must show the name chosen by the run and not the one that applied when it was
        // added.
        EXPECT_EQ(held,
                  (Lines{organisationFile.substr(0, organisationFile.size() - 4) + "/Name: Organisation",
                         programFile.substr(0, programFile.size() - 4) + "/Name: Course"}))
            << each.system;
    }
}

// A day of March 2019.
com::Clock marchDay(int day)
{
    com::Calendar calendar;
    calendar.setYear(2019);
    calendar.setMonth(3);
    calendar.setDay(day);
    return com::Clock(calendar.clock());
}

TEST_P(AvetmissExportThreadServer, EachSimplifyNoticeIsAWarningAtTheRowItsRecordCameFrom)
{
    const framework::ModelOfChoiceItem* moduleEnrolment = CHOICE(AvetmissErrorType, moduleEnrolment);
    const framework::ModelOfChoiceItem* enrolment = CHOICE(AvetmissErrorType, enrolment);
    // Two enrolments of one student in one course completed alike, each with a module enrolment.
    auto duplicates = [&](TestNationalThread& thread) {
        AvetmissOrganisation* body = thread.organisation();
        AvetmissLocation* location =
            thread.addRecord<AvetmissLocation>(CHOICE(AvetmissErrorType, deliveryLocation), 21);
        // The records point to each other directly; the identifiers are what the files print, and
        // the messages name the course and client by them.
        location->setIdentifier(com::String("L1"));
        location->setOrganisation(body);
        AvetmissCourse* course = thread.addRecord<AvetmissCourse>(CHOICE(AvetmissErrorType, course), 31);
        course->setIdentifier(com::String("BSB40120"));
        AvetmissModule* module = thread.addRecord<AvetmissModule>(CHOICE(AvetmissErrorType, module), 41);
        module->setIdentifier(com::String("BSBOPS401"));
        AvetmissStudent* student = thread.addRecord<AvetmissStudent>(CHOICE(AvetmissErrorType, student), 11);
        student->setIdentifier(com::String("S11"));
        // Two parallel chains, each with its own completed program and activity. The second has
        // identities 102 and 77, and those are where the warnings must stand, as the first chain
        // is the one kept.
        for (int index : {0, 1}) {
            AvetmissQualification* completed = thread.addRecord<AvetmissQualification>(enrolment, index == 0 ? 3 : 102);
            // Release 7.0 programs completed carry no enrolment identifier.
            completed->setOrganisation(body);
            completed->setCourse(course);
            completed->setStudent(student);
            completed->year.setText("2019");
            completed->issued.setText("Y");
            AvetmissActivity* activity = thread.addRecord<AvetmissActivity>(moduleEnrolment, index == 0 ? 51 : 77);
            activity->setOrganisation(body);
            activity->setLocation(location);
            activity->setStudent(student);
            activity->setModule(module);
            activity->setCourse(course);
            // Each activity starts out on its own completed program. When the second program is
            // merged into the first, the second activity would be left pointing to a removed
            // record, so the pass has to move it.
            activity->setQualification(completed);
            activity->outcomeNational.setText("20");
            // A day apart: each activity is unique on its client, subject, program and start.
            activity->startDate = marchDay(1 + index);
        }
    };
    collect(national(5), duplicates);
    std::vector<std::string> rows;
    // Written out here with the record type and identity, since the point of the test is the row
    // that each warning leads back to.
    for (const AvetmissHeldError& held : national_->held())
        rows.push_back(std::string(held.isWarning ? "w " : "e ") + std::to_string(held.type->identity()) + "/" +
                       std::to_string(held.identity) + " " + held.natFile.text() + "/" + held.natField.text() + ": " +
                       held.message.text());
    // The type numbers are read from the choice items, so the expected lines don't depend on how
    // the types are numbered.
    const std::string enrolmentType = std::to_string(enrolment->identity());
    const std::string moduleEnrolmentType = std::to_string(moduleEnrolment->identity());
    // The merge stands at the key's last field and names both enrolments, by the fixture's dates.
    EXPECT_EQ(rows,
              (Lines{"w " + enrolmentType +
                         "/102 NAT00130/Year: Merged by Simplify: the completions of BSB40120 by client S11, enrolled "
                         "01/01/2020 and 01/01/2020, write the same line, which is written once",
                     "w " + moduleEnrolmentType +
                         "/77 NAT00120/Course: Moved by Simplify to an earlier program completed that is the same"}));
    EXPECT_TRUE(national_->saved);
    // Warnings don't stop the export: both are stored, and the run still has its zip file.
    EXPECT_EQ(single("select count(*) from [AvetmissError] where [isWarning] = 1"), "2");
    EXPECT_EQ(single("select count(*) from [Avetmiss] where [zipSize] > 0"), "1");
    AvetmissCollection* made = national_->collection();
    // Counted after the pass: both activities remain in NAT00120, at index 8, and the two
    // completions have become one in NAT00130, at index 9.
    EXPECT_EQ(made->counts(8).records, 2);
    EXPECT_EQ(made->counts(9).records, 1);

    // Records nothing uses, each warned at its own row in the pass's order, then the run's want of
    // training activity; a run with nothing removed stores that warning alone.
    collect(national(5), [&](TestNationalThread& thread) {
        // Each record here has no activity, so each must go. The identities differ from the first
        // run's, which shows that the warnings come from this one. The organisation is used by
        // nothing either, but stays and is not warned about.
        AvetmissLocation* location =
            thread.addRecord<AvetmissLocation>(CHOICE(AvetmissErrorType, deliveryLocation), 22);
        location->setIdentifier(com::String("L2"));
        location->setOrganisation(thread.organisation());
        thread.addRecord<AvetmissCourse>(CHOICE(AvetmissErrorType, course), 100)->setIdentifier(com::String("C100"));
        thread.addRecord<AvetmissModule>(CHOICE(AvetmissErrorType, module), 103)->setIdentifier(com::String("M103"));
        AvetmissStudent* student = thread.addRecord<AvetmissStudent>(CHOICE(AvetmissErrorType, student), 105);
        student->setIdentifier(com::String("S105"));
        // The postal record has its student's identity, 105, and goes only because the student
        // goes. It gets its own warning at NAT00085, right after the client's.
        thread.addRecord<AvetmissPostal>(CHOICE(AvetmissErrorType, student), 105)->setStudent(student);
    });
    Lines warned;
    // The last line carries identity 0, because the want of activity concerns the run and not a
    // record.
    for (const AvetmissHeldError& held : national_->held()) {
        EXPECT_TRUE(held.isWarning);
        warned.push_back(std::to_string(held.identity) + " " + held.natFile.text() + ": " + held.message.text());
    }
    EXPECT_EQ(warned,
              (Lines{"22 NAT00020: Removed by Simplify: delivery location without training activities",
                     "100 NAT00030: Removed by Simplify: program without training activities or programs completed",
                     "103 NAT00060: Removed by Simplify: subject without training activities",
                     "105 NAT00080: Removed by Simplify: client without training activities or programs completed",
                     "105 NAT00085: Removed by Simplify with its client", "0 NAT00120: " + std::string(NoActivity)}));
    // With nothing collected there is nothing to remove, so the pass itself must add no warnings.
    collect(national(5), [](TestNationalThread&) {});
    EXPECT_EQ(nationaltest::heldLines(*national_), Lines{"(w) NAT00120/: " + std::string(NoActivity)});
}

// A finished run's row keeps the lines of each of its files, which the view page shows; a run that
// collected no training activity says so in a warning and is saved all the same.
TEST_P(AvetmissExportThreadServer, TheRowKeepsEachFilesLinesAndARunWithoutActivitySaysSo)
{
    collect(national(5), [](TestNationalThread& thread) {
        AvetmissLocation* location =
            thread.addRecord<AvetmissLocation>(CHOICE(AvetmissErrorType, deliveryLocation), 21);
        location->setIdentifier(com::String("L1"));
        location->setOrganisation(thread.organisation());
        AvetmissModule* module = thread.addRecord<AvetmissModule>(CHOICE(AvetmissErrorType, module), 41);
        module->setIdentifier(com::String("BSBOPS401"));
        AvetmissStudent* student = thread.addRecord<AvetmissStudent>(CHOICE(AvetmissErrorType, student), 11);
        student->setIdentifier(com::String("S11"));
        thread.addRecord<AvetmissPostal>(CHOICE(AvetmissErrorType, student), 11)->setStudent(student);
        // Both activities use the same records and differ in their start, identity less 50 giving
        // 1 and 2 March, so they remain two lines.
        for (int identity : {51, 52}) {
            AvetmissActivity* activity =
                thread.addRecord<AvetmissActivity>(CHOICE(AvetmissErrorType, moduleEnrolment), identity);
            activity->setOrganisation(thread.organisation());
            activity->setLocation(location);
            activity->setStudent(student);
            activity->setModule(module);
            activity->startDate = marchDay(identity - 50);
        }
    });
    // Everything collected is used by an activity, so neither Simplify nor the activity check has
    // anything to warn about.
    EXPECT_EQ(nationaltest::heldLines(*national_), Lines{});
    // Identities grow, so the highest is the row this run has just stored.
    const std::string row = single("select max([_identity]) from [Avetmiss]");
    // One line each for the organisation, location, subject, client and postal record, and two for
    // the activities. Files without records are listed with 0 and not left out, so the text always
    // names all ten.
    EXPECT_EQ(single("select [lineCounts] from [Avetmiss] where [_identity] = " + row),
              "NAT00010 1, NAT00020 1, NAT00030 0, NAT00060 1, NAT00080 1, NAT00085 1, NAT00090 0, NAT00100 0, "
              "NAT00120 2, NAT00130 0");

    collect(national(5), [](TestNationalThread&) {});
    EXPECT_TRUE(national_->saved);
    EXPECT_EQ(nationaltest::heldLines(*national_), Lines{"(w) NAT00120/: " + std::string(NoActivity)});
    // Counted over both runs: a result of 1 also shows that the first run, which had activities,
    // stored no such warning.
    EXPECT_EQ(single("select count(*) from [AvetmissError] where [isWarning] = 1 and [natFile] = 'NAT00120'"), "1");
    // The highest identity is looked up again, as this run has added a row of its own. Only the
    // organisation's line is left.
    EXPECT_EQ(single("select [lineCounts] from [Avetmiss] where [_identity] = (select max([_identity]) from "
                     "[Avetmiss])"),
              "NAT00010 1, NAT00020 0, NAT00030 0, NAT00060 0, NAT00080 0, NAT00085 0, NAT00090 0, NAT00100 0, "
              "NAT00120 0, NAT00130 0");
}

TEST_P(AvetmissExportThreadServer, AStopDuringACollectStepEndsTheThreadQuietlyWithNothingStored)
{
    // Calls runNational directly, because the body needs the progress object to bring about the
    // stop.
    const std::string trace = runNational(national(3), [&](TestNationalThread& thread, com::Progress* progress) {
        // A record and an error are held before the stop. Without them, the empty tables below
        // would prove nothing.
        thread.lookupLocation(21);
        thread.addError(CHOICE(AvetmissErrorType, deliveryLocation), 21, AvetmissTarget{}, "Bad");
        // The stop is requested first and then met at the progress check, the way a collect step
        // would come upon it in the middle of its work.
        thread.terminate();
        progress->checkTerminated();
    });
    // A stopped run returns the same empty trace as a finished one, so the stop is not reported as
    // a failure. Only the saved flag tells the two apart.
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(national_->saved);
    // The whole tables can be counted, because this is the only run of the test.
    EXPECT_EQ(single("select count(*) from [Avetmiss]"), "0");
    EXPECT_EQ(single("select count(*) from [AvetmissError]"), "0");
    // What was collected before the stop is still in memory, the location at index 1, which shows
    // that the body really ran and that only the storing was left out.
    EXPECT_EQ(national_->collection()->counts(1).records, 1);
}

// Tests written with TEST_P run only when their suite is instantiated, so a new suite in this file
// would need a line like this one.
ODBC_ON_BOTH_SERVERS(AvetmissExportThreadServer);

}  // namespace avetmissexportthreadtest
