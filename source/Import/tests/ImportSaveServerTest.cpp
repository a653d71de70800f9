// Saving staged enrolments on both servers: the enrolment with its funding rows, module
// enrolments and events in one transaction, merged into an existing enrolment when asked, read
// back through each server's own client.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportMatching.h"
#include "Import/ImportOptions.h"
#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "StagedEnrolmentSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcException.h"
#include "recordclasses/raw/RawModuleEnrolment.h"

namespace importsaveserver {

using stagedenrolment::StagedEnrolment;

// Builds staged enrolments in memory, saves them the way an import does and selects the stored
// rows back, once a server. The fixture inserts the reference rows an enrolment points at and
// keeps their identities; staged() fills an enrolment with those, saveStaged() writes it over one
// shared command, and the tests compare what their queries return. Student, course and report-to
// are the same for all enrolments of a test, so the enrolment date is what keeps two of them
// apart. The options object is shared too: a field set on it counts for the saves that follow.
// Refusal tests compare counts() before and after the save to show that nothing stayed behind.
class ImportSaveServer : public recordclassestest::SchemaServerTest {
protected:
    void SetUp() override
    {
        SchemaServerTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts below would run against a database that may not be ready.
        if (HasFatalFailure())
            return;
        // Rows for every reference an enrolment and its module enrolments need.
        RawEnrolment enrolment;
        fillWithRows(enrolment);
        student = enrolment.student.identityBuffer().value();
        course = enrolment.course.identityBuffer().value();
        reportTo = enrolment.reportTo.identityBuffer().value();
        brand = enrolment.brand.identityBuffer().value();
        // addNew sets the pointer passed to it, so it is null only until that call. The record is
        // filled just for the funding type it brings, which the staged module enrolments name
        // later.
        RawEnrolment::Funding* funding = nullptr;
        enrolment.funding.addNew(funding);
        fillWithRows(funding->record());
        fundingType = funding->type.identityBuffer().value();
        // Four modules let fill() give up to four module enrolments a module of their own.
        // Location, method and folder are taken once, from the first round, as fill() uses one of
        // each.
        for (int each = 0; each < 4; ++each) {
            RawModuleEnrolment module;
            fillWithRows(module);
            modules.push_back(module.module.identityBuffer().value());
            if (each == 0) {
                location = module.deliveryLocation.identityBuffer().value();
                method = module.deliveryMethod.identityBuffer().value();
                folder = module.folder.identityBuffer().value();
            }
        }
        // Two trainers, so that assessments can be spread over them. eventLines shows them as A
        // and B by their place in this array, which keeps identities known only at run time out of
        // the expected lines.
        for (int& trainer : trainers) {
            trainer = newIdentity();
            insert("Trainer", trainer, {{"person", std::to_string(trainer)}});
        }
        flush();
        // staged() hands this one object to the stagings it makes, so a test changes how later
        // saves behave by setting a field here.
        options = ImportOptions::create();
        options->monthsWithoutActivity = 0;
    }

    // An enrolment of the student in the course with one module enrolment per result kind given,
    // reported to the state given.
    StagedEnrolment& staged(int state, const std::vector<int>& kinds, const char* date = "2024-03-01")
    {
        // Held by unique_ptr so that the reference returned stays valid when a later call grows
        // the vector.
        enrolments.emplace_back(std::make_unique<StagedEnrolment>(options));
        fill(*enrolments.back(), state, kinds, date);
        return *enrolments.back();
    }

    // The same into an enrolment staged before, as an importer fills it for the next enrolment.
    void fill(StagedEnrolment& staging, int state, const std::vector<int>& kinds, const char* date)
    {
        // Has to come before the fields are set: the refusal test fills one staging twice, and
        // nothing below takes out the module enrolments of an earlier use.
        staging.prepareUsage();
        staging.brandIdentity = brand;
        ImportCourse* imported = ImportCourse::create(static_cast<unsigned>(course), com::String("511"));
        imported->defaultFolder = static_cast<unsigned>(folder);
        staging.setCourse(imported);
        ImportStudent* person = com::autorelease(new ImportStudent());
        person->identity = static_cast<unsigned>(student);
        staging.setStudent(person);
        ImportReportTo* to = com::autorelease(new ImportReportTo());
        to->identity = static_cast<unsigned>(reportTo);
        // The save picks its state-dependent fields by this number; the tests here stage 1, 2, 3
        // and 5.
        to->avetmissState.setValue(state);
        staging.reportTo = to;
        for (size_t row = 0; row < kinds.size(); ++row) {
            // Kind 0 is given no end date. The other kinds end on 2024-06-30, which is why the
            // expected assessments and completions carry that day while the training events carry
            // the enrolment's date.
            ImportModuleEnrolment& module =
                staging.addModule(kinds[row], date, kinds[row] == 0 ? nullptr : "2024-06-30");
            ImportModule* unit = com::autorelease(new ImportModule());
            // The identity goes round the four modules while the code follows the row: a fifth row
            // would be module 0 again, under the code UNIT4.
            unit->identity = static_cast<unsigned>(modules[row % modules.size()]);
            unit->code = com::String::formatted("UNIT%zu", row);
            module.setModule(unit);
            module.deliveryLocationIdentity = static_cast<uint32_t>(location);
            module.deliveryMethodIdentity = static_cast<uint32_t>(method);
            module.fundingTypeIdentity = static_cast<uint32_t>(fundingType);
            module.concessionType.set("");
            // These 20 hours come back in the invoice items: an hourly 1500 gives 30000 for 20
            // hours.
            module.scheduledHours.set(20);
        }
    }

    // Saves the enrolment, naming the failure when there is one.
    void saveStaged(StagedEnrolment& enrolment)
    {
        // FAIL() leaves only this function, so the tests wrap the call in ASSERT_NO_FATAL_FAILURE
        // to stop there as well.
        try {
            enrolment.save(writer());
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().cString();
        }
    }

public:
    // Public because eventLines is a free function and cannot reach the protected helpers of the
    // fixture.
    std::vector<std::vector<std::string>> selectRows(const std::string& sql) { return rows(clientSql(sql)); }
    // Public for the case lambdas: inside a TEST_P class a protected member cannot be reached
    // through a reference to the base fixture.
    int trainers[2] = {0, 0};

protected:
    // The importer's write command, one for the test.
    odbc::Command* writer()
    {
        // Made at the first call and handed out again afterwards, so a save that follows a refused
        // one goes over the same command.
        if (_writer == nullptr)
            _writer = database->alterCommand();
        return _writer;
    }

    // The query must give at least one row with a number in its first column; at() and stoi throw
    // otherwise.
    int countOf(const std::string& sql) { return std::stoi(rows(clientSql(sql)).at(0).at(0)); }

    // Rows of the enrolment and of everything saved with it.
    std::vector<int> counts()
    {
        // The order counts: the merge test compares only the first three numbers and leaves the
        // events out.
        return {countOf("select count(*) from [Enrolment]"), countOf("select count(*) from [Funding]"),
                countOf("select count(*) from [ModuleEnrolment]"), countOf("select count(*) from [Event]"),
                countOf("select count(*) from [ModuleEvent]")};
    }

    // Follows the trace from its head along next(), so the last element is the innermost line,
    // where the tests look for the reason.
    std::vector<std::string> lines(const com::Exception& failure)
    {
        std::vector<std::string> found;
        for (const e::Trace* line = failure.trace(); line != nullptr; line = line->next())
            found.emplace_back(line->text().text());
        return found;
    }

    int student = 0, brand = 0, course = 0, reportTo = 0, fundingType = 0, location = 0, method = 0, folder = 0;
    std::vector<int> modules;
    ImportOptions* options = nullptr;
    std::vector<std::unique_ptr<StagedEnrolment>> enrolments;

private:
    odbc::Command* _writer = nullptr;
};

// Only state, date and the full-time answer differ between the cases. A fee of 500 is stored as
// 50000 except in state 2, which stores 0 and an exemption of N; attendance is filled in state 3
// alone, N becoming P and Y becoming F.
TEST_P(ImportSaveServer, TheStateDecidesTheEnrolmentsFields)
{
    struct Case {
        int state;
        const char* date;
        const char* attendanceGiven;
        std::vector<std::string> expected;  // tuitionFee, attendance, eligibilityExemption
    };
    const std::vector<Case> cases = {
        {2, "2024-03-01", "N", {"0", "", "N", "end"}},
        {1, "2024-03-02", "N", {"50000", "", "", "end"}},
        {3, "2024-03-03", "N", {"50000", "P", "", "end"}},
        {3, "2024-03-04", "Y", {"50000", "F", "", "end"}},
    };
    for (const Case& each : cases) {
        StagedEnrolment& enrolment = staged(each.state, {4}, each.date);
        enrolment.tuitionFee.set(500);
        enrolment.isFullTimeAttendance.set(each.attendanceGiven);
        ASSERT_NO_FATAL_FAILURE(saveStaged(enrolment));
        const int identity = enrolment._record.identity();
        // The constant 'end' closes the row, so an empty last column still has something behind it
        // when the rows are compared.
        EXPECT_EQ(
            rows(clientSql("select [tuitionFee], [attendance], [eligibilityExemption], 'end' from [Enrolment] where "
                           "[_identity] = " +
                           std::to_string(identity))),
            std::vector<std::vector<std::string>>{each.expected})
            << each.date;
    }
}

// The first module enrolment loses its dates and method while the second keeps both. The stored
// first row then holds the method the second one names, flagged as a default, and a fixed module
// date.
TEST_P(ImportSaveServer, AModuleEnrolmentWithoutDatesOrMethodTakesTheDefaults)
{
    StagedEnrolment& enrolment = staged(1, {5, 4});
    ImportModuleEnrolment* first = enrolment.first();
    first->actualStartDate.setNull();
    first->actualEndDate.setNull();
    // Identity 0 is how a missing method is staged.
    first->deliveryMethodIdentity = 0;
    ASSERT_NO_FATAL_FAILURE(saveStaged(enrolment));
    const std::string module = std::to_string(first->_record.identity());
    const auto found = rows(clientSql("select [moduleDate], [deliveryMethod], [deliveryMethodIsDefault] from "
                                      "[ModuleEnrolment] where [_identity] = " +
                                      module));
    // Asserted because the lines below index the first row.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0][0], "1900-01-01");
    EXPECT_EQ(found[0][1], std::to_string(method));
    // A boolean arrives as the text 1 from one server and t from the other.
    EXPECT_TRUE(found[0][2] == "1" || found[0][2] == "t") << found[0][2];
    // The only funding row is the most used one.
    EXPECT_EQ(rows(clientSql("select count(*) from [Enrolment] e join [Funding] f on f.[_identity] = "
                             "e.[defaultFunding] where e.[_identity] = " +
                             std::to_string(enrolment._record.identity()))),
              (std::vector<std::vector<std::string>>{{"1"}}));
}

// Saves the same student, course and date three times: the first makes the rows, the second is
// refused, and the third, with merging on, ends on the identities the first one made.
TEST_P(ImportSaveServer, AMergedEnrolmentKeepsItsRowsAndAnotherIsADuplicate)
{
    StagedEnrolment& first = staged(1, {4, 2});
    ASSERT_NO_FATAL_FAILURE(saveStaged(first));
    const std::vector<int> before = counts();
    const int identity = first._record.identity();
    const int module = first.first()->_record.identity();

    StagedEnrolment& duplicate = staged(1, {4, 2});
    try {
        duplicate.save(writer());
        ADD_FAILURE() << "a second enrolment of the same date was saved";
    } catch (e::Duplicate& failure) {
        const std::vector<std::string> found = lines(failure);
        // The message is searched for rather than taken by position; the line right after it must
        // give the date, so the iterator is checked before it is advanced and read.
        const auto line = std::find(found.begin(), found.end(), "Same course enrolled more than once on same date");
        ASSERT_NE(line, found.end()) << failure.traceText().cString();
        ASSERT_NE(line + 1, found.end());
        EXPECT_EQ(*(line + 1), " - Enrolment Date: 01/03/2024");
    }
    EXPECT_EQ(counts(), before);

    // Switched on only now: with merging on from the start, the second save would have been merged
    // instead of refused.
    options->mergeEnrolments = true;
    StagedEnrolment& merged = staged(1, {4, 2});
    ASSERT_NO_FATAL_FAILURE(saveStaged(merged));
    EXPECT_EQ(merged._record.identity(), identity);
    EXPECT_EQ(merged.first()->_record.identity(), module);
    const std::vector<int> after = counts();
    // Events are left out, so the merged save is held to adding no enrolment, funding row or
    // module enrolment.
    EXPECT_EQ(std::vector<int>(after.begin(), after.begin() + 3), std::vector<int>(before.begin(), before.begin() + 3));
}

TEST_P(ImportSaveServer, AnEnrolmentHoldingAModuleTwiceIsNotMerged)
{
    StagedEnrolment& first = staged(1, {4, 4, 4});  // the first and third share a module
    first.last()->setModule(first.first()->module.get());
    // An enrolment can hold a module twice only on different days, so the third row needs another
    // start date for this first save to pass.
    stagedenrolment::setDate(first.last()->actualStartDate, "2024-03-05");
    ASSERT_NO_FATAL_FAILURE(saveStaged(first));
    const std::vector<int> before = counts();
    options->mergeEnrolments = true;
    // The one module enrolment staged here is of UNIT0, which two stored rows match, so there is
    // no single row to merge it into.
    StagedEnrolment& merged = staged(1, {4});
    try {
        merged.save(writer());
        ADD_FAILURE() << "an enrolment holding a module twice was merged";
    } catch (e::Failure& failure) {
        EXPECT_EQ(lines(failure).back(), "The {Enrolment} holds {Module} UNIT0 more than once")
            << failure.traceText().cString();
    }
    EXPECT_EQ(counts(), before);
}

TEST_P(ImportSaveServer, TwoReportTosFailBeforeAnythingIsWritten)
{
    StagedEnrolment& enrolment = staged(1, {4, 4});
    // Both report-tos carry the same identity, and the save still refuses them: two objects are
    // enough, whatever they point at.
    ImportReportTo* other = com::autorelease(new ImportReportTo());
    other->identity = static_cast<unsigned>(reportTo);
    ImportReportTo* one = com::autorelease(new ImportReportTo());
    one->identity = static_cast<unsigned>(reportTo);
    enrolment.first()->reportTo = one;
    enrolment.last()->reportTo = other;
    const std::vector<int> before = counts();
    try {
        enrolment.save(writer());
        ADD_FAILURE() << "an enrolment reporting to two states was saved";
    } catch (e::Failure& failure) {
        EXPECT_EQ(lines(failure).back(), "Enrolment reporting to multiple states!");
    }
    EXPECT_EQ(counts(), before);
}

// "subject date trainer items" for each event of the enrolment, then "subject contribution
// tuition hours attended" for each of its module items, in the order saved.
std::vector<std::string> eventLines(ImportSaveServer& test, int enrolment, const std::vector<int>& trainers)
{
    std::vector<std::string> found;
    const std::string of = std::to_string(enrolment);
    // Turns an empty trainer into "-" and the two known ones into A and B; another identity is
    // shown as it is, so that it stands out in a failure. The loop reads two elements, so the
    // caller must pass at least two.
    auto trainerName = [&](const std::string& identity) {
        for (int each = 0; each < 2; ++each)
            if (identity == std::to_string(trainers[each]))
                return std::string(each == 0 ? "A" : "B");
        return identity.empty() ? std::string("-") : identity;
    };
    for (const auto& row : test.selectRows("select e.[subject], e.[date], e.[trainer], (select count(*) from "
                                           "[ModuleEvent] m where m.[event] = e.[_identity]), 'end' from [Event] e "
                                           "where e.[enrolment] = " +
                                           of + " order by e.[_identity]"))
        found.push_back(row.at(0) + " " + row.at(1) + " " + trainerName(row.at(2)) + " " + row.at(3));
    // Only invoice items have an InvoiceModule row, hence the left join. Items without fee or
    // hours are dropped, and a null prints as nothing: "/30000/20/" has neither contribution nor
    // attended hours.
    for (const auto& row : test.selectRows(
             "select e.[subject], m.[studentContributionFee], i.[tuitionFee], i.[hours], m.[attendedHours], 'end' "
             "from [Event] e join [ModuleEvent] m on m.[event] = e.[_identity] left join [InvoiceModule] i on "
             "i.[module] = m.[_identity] where e.[enrolment] = " +
             of +
             " and (m.[studentContributionFee] is not null or i.[tuitionFee] is not null or m.[attendedHours] "
             "is not null) order by e.[_identity], m.[_identity]"))
        found.push_back("  " + row.at(0) + " " + row.at(1) + "/" + row.at(2) + "/" + row.at(3) + "/" + row.at(4));
    return found;
}

// The whole event list is compared in order, so an event too many fails a case just as a missing
// one does.
TEST_P(ImportSaveServer, TheEnrolmentsHistoryIsMadeFromItsDatesAndFees)
{
    struct Case {
        const char* name;
        std::vector<int> kinds;
        std::function<void(StagedEnrolment&, ImportSaveServer&)> stage;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"hourly rates",
         {0, 0, 0},
         [](StagedEnrolment& e, ImportSaveServer&) {
             // Over 20 hours the rate 1500 gives 30000 and 3000 gives 60000. Modules one and three
             // share a rate and so one invoice of two items; module two gets its own.
             int rates[] = {1500, 3000, 1500}, row = 0;
             ImportEnrolment::Iterate each(&e);
             while (ImportModuleEnrolment* module = each.next()) {
                 module->hasHourlyTuition = true;
                 module->tuitionFee.set(rates[row++]);
             }
         },
         {"Training Plan 2024-03-01 - 3", "Invoice 2024-03-01 - 2", "Invoice 2024-03-01 - 1", "Training 2024-03-01 - 3",
          "  Invoice /30000/20/", "  Invoice /30000/20/", "  Invoice /60000/20/"}},
        {"contribution fee over four",
         {0, 0, 0, 0},
         [](StagedEnrolment& e, ImportSaveServer&) {
             // 250 is stored as 25000, and 25000 / 4 = 6250 goes into four parts without a
             // remainder.
             e.tuitionFee.set(250);
             ImportEnrolment::Iterate each(&e);
             while (ImportModuleEnrolment* module = each.next())
                 module->hasStudentContributionFee = true;
         },
         {"Training Plan 2024-03-01 - 4", "Student Contribution Fee 2024-03-01 - 4", "Training 2024-03-01 - 4",
          "  Student Contribution Fee 6250///", "  Student Contribution Fee 6250///",
          "  Student Contribution Fee 6250///", "  Student Contribution Fee 6250///"}},
        {"contribution fee over three",
         {0, 0, 0},
         [](StagedEnrolment& e, ImportSaveServer&) {
             // 25000 / 3 leaves 1 over: two items take 8333 and the last 8334, so that the parts
             // still add up to the fee.
             e.tuitionFee.set(250);
             ImportEnrolment::Iterate each(&e);
             while (ImportModuleEnrolment* module = each.next())
                 module->hasStudentContributionFee = true;
         },
         {"Training Plan 2024-03-01 - 3", "Student Contribution Fee 2024-03-01 - 3", "Training 2024-03-01 - 3",
          "  Student Contribution Fee 8333///", "  Student Contribution Fee 8333///",
          "  Student Contribution Fee 8334///"}},
        {"assessments by trainer",
         {4, 4, 4},
         [](StagedEnrolment& e, ImportSaveServer& test) {
             // The assessments share one date and are split by trainer, two for A and one for B,
             // while the training event stays whole.
             uint32_t by[] = {uint32_t(test.trainers[0]), uint32_t(test.trainers[0]), uint32_t(test.trainers[1])};
             int row = 0;
             ImportEnrolment::Iterate each(&e);
             while (ImportModuleEnrolment* module = each.next())
                 module->trainerIdentity = by[row++];
         },
         {"Training 2024-03-01 - 3", "Assessment 2024-06-30 A 2", "Assessment 2024-06-30 B 1"}},
        {"withdrawals and the cancellation",
         {2, 2, 4},
         [](StagedEnrolment& e, ImportSaveServer&) {
             // The first module ends on the cancellation date and goes under the cancellation; the
             // second ended on 2024-04-01 and gets a withdrawal event. Its 9999 attended hours are
             // stored as 0, the first one's unset hours as -1.
             stagedenrolment::setDate(e.cancellationDate, "2024-06-30");
             e.withdrawalType = CHOICE(CompletionType, withdrawnOfficial);
             ImportModuleEnrolment* second = e.first()->next();
             stagedenrolment::setDate(second->actualEndDate, "2024-04-01");
             second->attendedHours.set(9999);
         },
         {"Training Plan 2024-03-01 - 3", "Training 2024-03-01 - 3", "Assessment 2024-06-30 - 1",
          "Withdrawal 2024-04-01 - 1", "Cancelled 2024-06-30 - 1", "  Withdrawal ///0", "  Cancelled ///-1"}},
        {"a qualification's certificate",
         {4},
         [](StagedEnrolment& e, ImportSaveServer&) {
             e.completionKind.set(2);
             e.completionType = CHOICE(CompletionType, completed);
             e.isParchmentIssued.set(1);
             e.parchmentNumber.set("P-1");
             e.first()->isPassed = true;
         },
         {"Training 2024-03-01 - 1", "Assessment 2024-06-30 - 1", "Completed Successfully 2024-06-30 - 0",
          "Certificate 2024-06-30 - 1"}},
    };
    int day = 1;
    for (const Case& each : cases) {
        const std::string date = "2024-03-0" + std::to_string(day++);
        // One enrolment date a case, for the key over student, course and date.
        StagedEnrolment& enrolment = staged(1, each.kinds, date.c_str());
        each.stage(enrolment, *this);
        ASSERT_NO_FATAL_FAILURE(saveStaged(enrolment)) << each.name;
        std::vector<std::string> expected = each.expected;
        // The cases are written for 2024-03-01, so that date alone is moved to the case's own day;
        // the end dates stay as written.
        for (std::string& line : expected)
            if (size_t at = line.find("2024-03-01"); at != std::string::npos)
                line.replace(at, 10, date);
        EXPECT_EQ(eventLines(*this, enrolment._record.identity(), {trainers[0], trainers[1]}), expected) << each.name;
        // A completion type staged (of a completion, or of a withdrawal for a cancellation)
        // reaches both the enrolment and its outcome event.
        const bool typed = enrolment.completionType != nullptr || enrolment.withdrawalType != nullptr;
        // In SQL two nulls are not equal, so an enrolment without a completion type joins no event
        // and counts 0.
        EXPECT_EQ(selectRows("select count(*) from [Enrolment] e join [Event] v on v.[enrolment] = e.[_identity] "
                             "where e.[completionType] = v.[completionType] and e.[_identity] = " +
                             std::to_string(enrolment._record.identity())),
                  (std::vector<std::vector<std::string>>{{typed ? "1" : "0"}}))
            << each.name;
        if (enrolment._certificateDate.isNull())
            continue;
        EXPECT_EQ(selectRows("select c.[number] from [Certificate] c join [Event] e on c.[event] = e.[_identity] "
                             "where e.[enrolment] = " +
                             std::to_string(enrolment._record.identity())),
                  (std::vector<std::vector<std::string>>{{"P-1"}}));
    }
}

// All three cases stage the same values and the state decides which arrive: the fee of 123 as
// 12300 in states 1 and 5 but 0 in state 2, the training plan only in state 1, the override and
// exemption only in state 2, the training type only in state 5.
TEST_P(ImportSaveServer, WhatIsStagedIsWhatTheColumnsHold)
{
    struct Case {
        int state;
        const char* date;
        std::vector<std::string> expected;
    };
    const char* columns = "select [enrolmentDate], [commencementDate], [recentDate], [proposedCommencementDate], "
                          "[proposedCompletionDate], [studyReason], [tuitionFee], [vetInSchools], [vetFeeHelp], "
                          "[trainingPlanDeveloped], [commencementOverride], [eligibilityExemption], [trainingType], "
                          "[uuid], [ecafId], 'end' from [Enrolment] where [_identity] = ";
    // Each case its own texts, for the unique keys over them.
    const std::string uuid = "01234567-0089-4abc-8def-0123456789a";
    const std::vector<Case> cases = {
        {1,
         "2024-03-01",
         {"2024-03-01", "2024-03-01", "2024-07-31", "2024-02-01", "2024-12-31", "11", "12300", "1", "1", "Y", "", "",
          "", uuid, "", "end"}},
        {2,
         "2024-03-02",
         {"2024-03-02", "2024-03-02", "2024-07-31", "2024-02-01", "2024-12-31", "11", "0", "1", "1", "", "2024-02-15",
          "Y", "", uuid, "", "end"}},
        {5,
         "2024-03-03",
         {"2024-03-03", "2024-03-03", "2024-07-31", "2024-02-01", "2024-12-31", "11", "12300", "1", "1", "", "", "",
          "W", uuid, "", "end"}},
    };
    for (const Case& each : cases) {
        StagedEnrolment& enrolment = staged(each.state, {4}, each.date);
        enrolment.isEnrolmentDateFixed = true;
        stagedenrolment::setDate(enrolment.enrolmentDate, each.date);
        stagedenrolment::setDate(enrolment.proposedCommencementDate, "2024-02-01");
        stagedenrolment::setDate(enrolment.proposedCompletionDate, "2024-12-31");
        // Stored only as the override of state 2; commencementDate itself comes back as the
        // enrolment's date in all three cases.
        stagedenrolment::setDate(enrolment.commencementDate, "2024-02-15");
        enrolment.studyReason.set("11");
        enrolment.tuitionFee.set(123);
        enrolment.vetInSchools.set(1);
        enrolment.vetFeeHelp.set("Y");
        enrolment.trainingPlan.set("Y");
        enrolment.eligibilityExemption.set("Y");
        enrolment.trainingType.set("W");
        enrolment.uuid = com::String((uuid + std::to_string(each.state)).c_str());
        ImportModuleEnrolment* module = enrolment.first();
        module->uuid = com::String(("fedcba98-7654-4321-8123-456789abcde" + std::to_string(each.state)).c_str());
        stagedenrolment::setDate(module->proposedStartDate, "2024-02-20");
        // Later than the actual end of 2024-06-30, this is the date that comes back in the
        // enrolment's recentDate.
        stagedenrolment::setDate(module->proposedEndDate, "2024-07-31");
        ASSERT_NO_FATAL_FAILURE(saveStaged(enrolment));
        std::vector<std::string> expected = each.expected;
        // Index 13 is the uuid column. The text above is one digit short of a uuid, and the state
        // number completes it.
        expected[13] += std::to_string(each.state);
        EXPECT_EQ(selectRows(columns + std::to_string(enrolment._record.identity())),
                  std::vector<std::vector<std::string>>{expected})
            << each.state;
        EXPECT_EQ(selectRows("select [uuid], [proposedStartDate], [proposedEndDate], [actualStartDate], "
                             "[actualEndDate], [scheduledHours], [moduleDate] from [ModuleEnrolment] where "
                             "[_identity] = " +
                             std::to_string(module->_record.identity())),
                  (std::vector<std::vector<std::string>>{
                      {"fedcba98-7654-4321-8123-456789abcde" + std::to_string(each.state), "2024-02-20", "2024-07-31",
                       each.date, "2024-06-30", "20", each.date}}))
            << each.state;
    }
}

TEST_P(ImportSaveServer, ACommentIsAddedToASavedEnrolment)
{
    StagedEnrolment& enrolment = staged(1, {4});
    ASSERT_NO_FATAL_FAILURE(saveStaged(enrolment));
    // Needs the identity the save left in the staging, so the save comes first. The event takes
    // the date passed here, not the enrolment's.
    enrolment.addComment(writer(), stagedenrolment::clockOf("2024-08-01"), com::String("Imported from the old system"));
    EXPECT_EQ(selectRows("select [date], [subject] from [Event] where [enrolment] = " +
                         std::to_string(enrolment._record.identity()) + " and [subject] like 'Imported%'"),
              (std::vector<std::vector<std::string>>{{"2024-08-01", "Imported from the old system"}}));
}

// The refusal comes after the enrolment, its funding, its module enrolments and the earlier events
// are written, so unchanged counts show that the whole transaction went back.
TEST_P(ImportSaveServer, AFailureAtTheLastEventLeavesNothingOfTheEnrolment)
{
    // The server refuses the cancellation event, the last one the enrolment below makes.
    if (isMariaDB()) {
        run("create trigger importRefusesCancelled before insert on [Event] for each row begin if new.[subject] = "
            "'Cancelled' then signal sqlstate '45000' set message_text = 'refused'; end if; end");
    } else {
        // PostgreSQL triggers run a function, which has to exist before the trigger naming it is
        // made.
        run("create function importRefusesCancelled() returns trigger as $$ begin if new.[subject] = 'Cancelled' "
            "then raise exception 'refused'; end if; return new; end $$ language plpgsql");
        run("create trigger importRefusesCancelled before insert on [Event] for each row execute function "
            "importRefusesCancelled()");
    }
    const std::vector<int> before = counts();
    StagedEnrolment& enrolment = staged(1, {2, 4});
    stagedenrolment::setDate(enrolment.cancellationDate, "2024-06-30");
    // With the contribution flag below, this fee adds an event that is written before the refused
    // one.
    enrolment.tuitionFee.set(100);
    enrolment.first()->hasStudentContributionFee = true;
    try {
        enrolment.save(writer());
        ADD_FAILURE() << "the refused event was saved";
    } catch (com::Exception& failure) {
        // The trigger's own text shows that it was the trigger that stopped the save and not some
        // other fault.
        EXPECT_NE(std::string(failure.traceText().cString()).find("refused"), std::string::npos)
            << failure.traceText().cString();
    }
    EXPECT_EQ(counts(), before);
    // The staging is as it was, for the importer's context lines.
    EXPECT_EQ(stagedenrolment::textOf(enrolment.cancellationDate), "30/06/2024");
    EXPECT_EQ(stagedenrolment::textOf(enrolment.first()->actualStartDate), "01/03/2024");
    EXPECT_EQ(enrolment.count(), 2);

    // Filled again without a cancellation, the same staging over the same command must save: the
    // rollback left both fit for use.
    fill(enrolment, 1, {4}, "2024-03-09");
    ASSERT_NO_FATAL_FAILURE(saveStaged(enrolment));
    EXPECT_EQ(
        countOf("select count(*) from [Enrolment] where [_identity] = " + std::to_string(enrolment._record.identity())),
        1);
}

// TEST_P bodies run only for the parameters a suite is instantiated with; this line supplies the
// two servers.
ODBC_ON_BOTH_SERVERS(ImportSaveServer);

}  // namespace importsaveserver
