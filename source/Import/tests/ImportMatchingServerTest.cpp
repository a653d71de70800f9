// The delivery methods, funding types and the "RPL Underway" mark an import makes, on MariaDB and
// PostgreSQL: a key the database lacks gets a row of its own, committed at once; a second run
// (a set loaded afresh) finds that row and makes none; codes the program cannot take fail naming
// them under the key's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportMatching.h"
#include "ImportThreadSupport.h"
#include "PreparedThreadServer.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/raw/RawReportTo.h"
#include "recordclasses/raw/RawTrainingOrganisation.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"
#include "values/AvetmissState.h"
#include "values/AvetmissSystem.h"

using namespace importtest;

namespace importmatchingserver {

using Lines = std::vector<std::string>;

// It takes the base class com::Exception, so any failure of the import can be passed in. The lines
// keep the order of the trace: the outermost message, the lines of the key, then the cause.
Lines linesOf(const com::Exception& failure)
{
    Lines found;
    for (const e::Trace* line = failure.trace(); line != nullptr; line = line->next())
        found.emplace_back(line->text().text());
    return found;
}

// Rows are written through the command of the import thread, the same one the sets under test load
// with. A second set made by create stands for the next run, since what it knows can only come
// from the tables.
class ImportMatchingServer : public importtest::PreparedThreadServer {
protected:
    // A report-to of the state, of the one training organisation (made on first use).
    unsigned int reportToOf(int state)
    {
        // One transaction covers the organisation and the report-to, so both are stored by the
        // single commit at the end.
        odbc::Transaction transaction(thread->command());
        // 0 means that no organisation exists yet. Google Test builds a new fixture for each test,
        // so the first call in a test makes the row and later calls only refer to it.
        if (_organisation == 0) {
            RawTrainingOrganisation organisation;
            organisation.identifier.set(com::String("90001"));
            organisation.name.set(com::String("Test RTO"));
            organisation.contact.set(com::String("Jo Bloggs"));
            organisation.phone.set(com::String("0390000000"));
            organisation.email.set(com::String("office@example.com"));
            organisation.type.set(com::String("91"));
            organisation.address.street1.set(com::String("1 Main St"));
            organisation.address.suburb.set(com::String("MELBOURNE"));
            organisation.address.postcode.set(com::String("3000"));
            organisation.address.state.set(com::State(2));
            organisation.address.country.setAustralia();
            organisation.save(transaction);
            // The identity is read after the save, since the report-to below needs it as its
            // reference.
            _organisation = organisation.identity();
        }
        RawReportTo reportTo;
        reportTo.identifier.set(com::String("90001"));
        avetmiss::AvetmissState reported;
        reported.setValue(state);
        reportTo.state.set(reported);
        reportTo.trainingOrganisation.setIdentity(_organisation);
        reportTo.save(transaction);
        transaction.commit();
        return static_cast<unsigned int>(reportTo.identity());
    }

    // A key of those codes and flags, filled anew on each call.
    const ImportBaseThread::DeliveryMethod& method(const char* avetmiss7, const char* predominant, bool internal,
                                                   bool external, bool workplace)
    {
        // The same key object is refilled and returned by reference, so a result holds only until
        // the next call. Every use passes it straight to one look-up and never keeps two at a
        // time. Each field is set again, the empty ones too, so nothing remains from the call
        // before.
        ImportBaseThread::DeliveryMethod& key = _key;
        key.avetmiss7 = com::String(avetmiss7);
        key.predominant = com::String(predominant);
        key.internal = internal;
        key.external = external;
        key.workplace = workplace;
        key.help = com::String("");
        key.name = com::String("");
        return key;
    }

    // The body is a member of its own so that the test can wrap it in a try block. It returns void
    // because the ASSERT macros leave a function by a plain return.
    void fundingTypesAreKeptAndFound();

private:
    ImportBaseThread::DeliveryMethod _key;
    int32_t _organisation = 0;
};

TEST_P(ImportMatchingServer, DeliveryMethodsAreMadeOnceAndFoundByTheNextRun)
{
    const std::vector<std::pair<const char*, const char*>> keys = {{"10", ""}, {"", "E"}, {"", "W"}};
    // The identities are kept in the order of making: 0 for code "10", 1 for "E", 2 for "W". The
    // second half compares against them, which shows that the same rows are found and not merely
    // equal ones.
    std::vector<uint32_t> made;
    {
        com::AutoreleaseScope scope;
        ImportDeliveryMethods* methods = ImportDeliveryMethods::create(thread->command(), avetmiss::AvetmissSystem(2));
        made.push_back(methods->ensure(method("10", "", false, false, false), thread->command())->identity);
        made.push_back(methods->ensure(method("", "E", true, true, true), thread->command())->identity);
        made.push_back(methods->ensure(method("", "W", false, false, true), thread->command())->identity);
        // Code "90" gets no method and no failure: the answer is null, whatever the three flags
        // say. A caller has to expect null from ensure.
        EXPECT_EQ(methods->ensure(method("90", "", true, true, true), thread->command()), nullptr);
        // Release 8.0's credit transfer: no mode and the predominant one not applicable.
        EXPECT_EQ(methods->ensure(method("", "N", false, false, false), thread->command()), nullptr);
    }
    com::String classroom;
    // The title of code "10" is read from the catalogue, so the expected name follows its wording.
    ASSERT_TRUE(schema::DeliveryMode_->findTitle(com::String("10"), classroom, com::State(9)));
    // The coalesce makes a null visible as "(null)". The blanks expected for the code columns
    // therefore mean stored empty texts. In the names, the letters after the predominant mode are
    // the flags for internal, external and workplace: all three set give "E-YYY", workplace alone
    // gives "W-NNY".
    const Lines stored = rows("select [name], coalesce([avetmiss7], '(null)'), coalesce([predominant], '(null)'), "
                              "[rapt7], [key] from [DeliveryMethod] order by [name]");
    EXPECT_EQ(stored,
              (Lines{std::string("10 ") + classroom.text() + "|10|||",
                     "E-YYY External with internal and workplace||E||", "W-NNY Workplace only||W||"}));

    com::AutoreleaseScope scope;
    ImportDeliveryMethods* again = ImportDeliveryMethods::create(thread->command(), avetmiss::AvetmissSystem(2));
    ImportModuleEnrolment module;
    // findOrCreate puts the identity of the method into the module enrolment. As the row for "W"
    // exists, this must be made[2].
    again->findOrCreate(&module, method("", "W", false, false, true), thread->command());
    EXPECT_EQ(module.deliveryMethodIdentity, made[2]);
    EXPECT_EQ(again->ensure(method("10", "", false, false, false), thread->command())->identity, made[0]);
    EXPECT_EQ(single("select count(*) from [DeliveryMethod]"), "3");

    // Predominant "N" gave null above with all flags off; with internal set, it is a contradiction
    // and fails. FAIL leaves the test by returning, so the catch below does not take it for the
    // expected failure.
    try {
        again->ensure(method("", "N", true, false, false), thread->command());
        FAIL() << "an unknown predominant mode made a method";
    } catch (e::Failure& failure) {
        // The lines of the key come before the cause, and the flags are written as Yes and No. An
        // empty value still gets its line, so the number of lines does not depend on the key.
        EXPECT_EQ(linesOf(failure),
                  (Lines{"Unable to lookup import method", " - AVETMISS 7: ", " - Predominant: N", " - Internal?: Yes",
                         " - External?: No", " - Workplace?: No", " - HELP: ", "Unknown Delivery Method",
                         " - Predominant: 'N'"}));
    }
    // The refused key has left no row behind.
    EXPECT_EQ(single("select count(*) from [DeliveryMethod]"), "3");
    // A system number outside the known ones is a mistake of the caller and asserts, unlike the
    // codes from a file, which fail.
    EXPECT_THROW(ImportDeliveryMethods::create(thread->command(), avetmiss::AvetmissSystem(12)), e::Assertion);
}

TEST_P(ImportMatchingServer, FundingTypesKeepTheirStateOrNationalCodeAndAreFoundAgain)
{
    // Caught here, an exception from the database or a look-up is reported with its full trace
    // text.
    try {
        fundingTypesAreKeptAndFound();
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().text();
    }
}

void ImportMatchingServer::fundingTypesAreKeptAndFound()
{
    // A Victorian state code with a national code of its own, when the catalogue maps them.
    framework::ModelOfClassification* source = schema::FundingSource_;
    ASSERT_NE(source, nullptr);
    com::String victorian, national, title;
    // The loop stops at the first Victorian code with a national one, leaving both in the
    // variables. If there is none, national stays empty, and the Victorian row is neither made nor
    // expected.
    if (source->hasNational())
        for (framework::ModelOfClassification::CodeIterate each(source, com::State(2)); each.next(victorian, title);)
            if (source->findNational(victorian, national, com::State(2)) && !national.isEmpty())
                break;
    const bool mapped = !national.isEmpty();

    const unsigned int newSouthWales = reportToOf(1);
    const unsigned int victoria = reportToOf(2);
    // This key has no contract, so its row must show null for contract and schedule, while the
    // contracted key below fills both.
    ImportBaseThread::FundingType smartAndSkilled;
    smartAndSkilled.fundingCode = com::String("11");
    smartAndSkilled.commitmentId = com::String("C1");
    ImportBaseThread::FundingType contracted;
    contracted.fundingCode = victorian;
    contracted.purchasingContract = com::String("PC9");
    contracted.purchasingSchedule = com::String("S1");
    contracted.apprenticeship = true;
    Lines expected;
    {
        com::AutoreleaseScope scope;
        ImportReportTo* nsw = ImportReportTo::create(newSouthWales, 1, thread->command());
        nsw->fundingTypes()->ensure(smartAndSkilled, thread->command());
        if (mapped) {
            ImportReportTo* vic = ImportReportTo::create(victoria, 2, thread->command());
            vic->fundingTypes()->ensure(contracted, thread->command());
            // The name is built from the code, the apprenticeship and "contract / schedule"; the
            // columns after it hold the same values one by one.
            expected.push_back(std::string("Imported ") + victorian.text() + ", Apprenticeship, PC9 / S1|" +
                               victorian.text() + "|" + national.text() + "|1|PC9|S1|1");
        }
    }
    // For New South Wales the code "11" is stored as the national code, and the state code stays
    // empty. The line comes last because the query sorts by name, and a code from the catalogue is
    // expected to sort before "Smart".
    expected.push_back("Imported Smart & Skilled 11, Non-Apprenticeship||11|0|(null)|(null)|1");
    EXPECT_EQ(rows("select [name], coalesce([code], '(null)'), [codeNational], [isApprenticeship], "
                   "coalesce([purchasingContract], '(null)'), coalesce([purchasingSchedule], '(null)'), "
                   "[reportToAvetmiss] from [FundingType] order by [name]"),
              expected);

    com::AutoreleaseScope scope;
    ImportReportTos* reportTos = ImportReportTos::create();
    // The set keeps the report-to it makes: find gives back this very object, not a second one.
    ImportReportTo* nsw = reportTos->addReportTo(newSouthWales, 1, thread->command());
    ImportReportTo* found = nullptr;
    ASSERT_TRUE(reportTos->find(1, found));
    EXPECT_EQ(found, nsw);
    ImportModuleEnrolment module;
    // The type was stored by the set in the block above, so this one has to find it in the table;
    // the count further down shows that no row was added.
    nsw->fundingTypes()->findOrCreate(&module, smartAndSkilled, thread->command());
    EXPECT_NE(module.fundingTypeIdentity, 0u);
    EXPECT_FALSE(module.usesBookingIdentifier) << "a row without a course site identifier";
    ImportReportTo* vic = ImportReportTo::create(victoria, 2, thread->command());
    if (mapped)
        vic->fundingTypes()->ensure(contracted, thread->command());
    // The count is 2 when a mapped Victorian code exists and 1 otherwise. Asking again through new
    // sets must not change it.
    EXPECT_EQ(single("select count(*) from [FundingType]"), std::to_string(expected.size()));

    ImportBaseThread::FundingType unknown;
    unknown.fundingCode = com::String("ZZ9");
    try {
        vic->fundingTypes()->ensure(unknown, thread->command());
        FAIL() << "a code without a national code made a funding type";
    } catch (e::Failure& failure) {
        const Lines lines = linesOf(failure);
        // The size is asserted first, because the lines are then read by index. The cause stands
        // last, at index 9, behind the lines of the key.
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines[0], "Unable to import funding");
        EXPECT_EQ(lines[1], " - State Funding Code: ZZ9");
        EXPECT_EQ(lines[5], " - Commitment ID: No");
        EXPECT_EQ(lines[9], std::string("Funding code ZZ9 has no national code in ") + com::State(2).name());
    }

    // The files' national code: of an activity without a state code, kept without one and found
    // again by it; beside a state code its listing maps to none, taken as the row's national code.
    ImportBaseThread::FundingType nationalOnly;
    // Code and national code are the same text, and isNational says that it is no state code. The
    // row therefore gets an empty code and "20" as its national code.
    nationalOnly.fundingCode = com::String("20");
    nationalOnly.isNational = true;
    nationalOnly.nationalCode = com::String("20");
    // The key refused a moment ago becomes acceptable through its national code. The same set
    // takes it, so an earlier refusal is not held against it.
    unknown.nationalCode = com::String("11");
    vic->fundingTypes()->ensure(nationalOnly, thread->command());
    vic->fundingTypes()->ensure(unknown, thread->command());
    // Leaving out rows with a contract drops the mapped Victorian type, so the same two rows are
    // expected whether or not the catalogue had a mapping.
    EXPECT_EQ(rows("select [name], coalesce([code], '(null)'), [codeNational] from [FundingType] where [reportTo] = " +
                   std::to_string(victoria) + " and [purchasingContract] is null order by [name]"),
              (Lines{"Imported 20, Non-Apprenticeship||20", "Imported ZZ9, Non-Apprenticeship|ZZ9|11"}));
    // A new set has to recognise both types from their stored columns alone; the unchanged count
    // shows that it does.
    ImportReportTo* reloaded = ImportReportTo::create(victoria, 2, thread->command());
    const std::string before = single("select count(*) from [FundingType]");
    reloaded->fundingTypes()->findOrCreate(&module, nationalOnly, thread->command());
    reloaded->fundingTypes()->findOrCreate(&module, unknown, thread->command());
    EXPECT_EQ(single("select count(*) from [FundingType]"), before);
    // A state code of the same text as a national code is another type.
    ImportBaseThread::FundingType stateTwenty;
    // isNational is not set here, so "20" is a state code. The stored row with national code "20"
    // has an empty state code and must not match.
    stateTwenty.fundingCode = com::String("20");
    stateTwenty.nationalCode = com::String("20");
    ImportFundingType* foundType = nullptr;
    EXPECT_FALSE(reloaded->fundingTypes()->find(foundType, stateTwenty));
    EXPECT_THROW(ImportReportTo::create(victoria, 77, thread->command()), e::Failure);

    // A body of national codes keeps a state code the files give apart from the national code
    // beside it (once, the state code cut into the national one), and finds each type again by
    // both: the same state code beside another national code, or the national code alone, is
    // another type.
    const unsigned int ncver = reportToOf(9);
    // The three keys overlap on purpose: the first two share the state code "ST3", the first and
    // the third the national code "11". Matching by one code alone would merge two of them and
    // leave fewer than three rows.
    ImportBaseThread::FundingType listed;
    listed.fundingCode = com::String("ST3");
    listed.nationalCode = com::String("11");
    ImportBaseThread::FundingType listedTwenty;
    listedTwenty.fundingCode = com::String("ST3");
    listedTwenty.nationalCode = com::String("20");
    ImportBaseThread::FundingType eleven;
    eleven.fundingCode = com::String("11");
    eleven.isNational = true;
    eleven.nationalCode = com::String("11");
    {
        com::AutoreleaseScope inner;
        ImportReportTo* nationalBody = ImportReportTo::create(ncver, 9, thread->command());
        // Pointers are listed so that the keys themselves are not copied into the initializer
        // list.
        for (const ImportBaseThread::FundingType* key : {&listed, &listedTwenty, &eleven})
            nationalBody->fundingTypes()->ensure(*key, thread->command());
    }
    // Only the rows of this report-to count, as the earlier ones are still in the table. Sorting
    // by both columns fixes the order of the two "ST3" rows.
    const std::string rowsOfNcver = "select coalesce([code], '(null)'), [codeNational] from [FundingType] where "
                                    "[reportTo] = " +
        std::to_string(ncver) + " order by 1, 2";
    EXPECT_EQ(rows(rowsOfNcver), (Lines{"|11", "ST3|11", "ST3|20"}));
    ImportReportTo* again = ImportReportTo::create(ncver, 9, thread->command());
    // The second set looks up the same three keys. Any key it failed to recognise would add a
    // fourth row to the list compared next.
    for (const ImportBaseThread::FundingType* key : {&listed, &listedTwenty, &eleven})
        again->fundingTypes()->findOrCreate(&module, *key, thread->command());
    EXPECT_EQ(rows(rowsOfNcver), (Lines{"|11", "ST3|11", "ST3|20"}));
}

TEST_P(ImportMatchingServer, TheRplUnderwayMarkIsMadeOnce)
{
    // Each run begins with an empty set of marks and the thread's mark reset to 0, as a new import
    // would. The second run can then get its mark only from the database, and one row must remain
    // after both.
    for (int run = 0; run < 2; ++run) {
        com::AutoreleaseScope scope;
        ImportMarks* marks = ImportMarks::create();
        thread->rplUnderwayMark = 0;
        thread->setupRplUnderway(marks);
        EXPECT_NE(thread->rplUnderwayMark, 0u);
    }
    const std::string no = "0";
    // The type is taken from the choice list by name, so the expected row does not depend on the
    // number of that choice.
    EXPECT_EQ(rows("select [name], [code], [outcome], [isSuccess], [type] from [Mark]"),
              (Lines{"RPL Underway|RAU|52|" + no + "|" +
                     std::to_string(CHOICE(MarkType, rplAssessmentUnderway)->identity())}));
    // Neither run may have reported an error on the way, even if the row came out right.
    EXPECT_EQ(errorLines(errors), std::vector<Lines>{});
}

ODBC_ON_BOTH_SERVERS(ImportMatchingServer);

}  // namespace importmatchingserver
