// The imported enrolment in memory, over the program's schema: what prepareUsage keeps and
// clears, the context lines, the data source rule, the usage maps, the date range, the funding
// rows, and the matching of delivery methods and funding types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportMatching.h"
#include "Import/ImportOptions.h"
#include "SchemaDefinitionSupport.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfClassification.h"

namespace importenrolmenttest {

using Lines = std::vector<std::string>;

// Walks the trace from its head and copies each line, so a test can compare the whole list at
// once. Context lines come before the reason: a failed lookup gives "Unable to lookup funding"
// first and "Funding type was not imported" last.
Lines linesOf(const com::Exception& exception)
{
    Lines lines;
    for (const e::Trace* line = exception.trace(); line != nullptr; line = line->next())
        lines.emplace_back(line->text().text());
    return lines;
}

// A test that wants a NULL date does not call this at all and leaves the date as prepareUsage made
// it.
void setDate(odbc::Date& date, int year, int month, int day)
{
    date.setYear(year);
    date.setMonth(month);
    date.setDay(day);
}

com::Clock clockOf(int year, int month, int day)
{
    odbc::Date date;
    setDate(date, year, month, day);
    return date.clock();
}

// Gives a null clock a word of its own, so that a missing date cannot pass for a real one. The
// text is day first: 2 January 2010 reads "02/01/2010".
std::string textOf(const com::Clock& clock)
{
    if (clock.isNull())
        return "none";
    odbc::Date date;
    date.setClock(clock);
    return date.toText().text();
}

// An enrolment over a data source of the name given, without an application.
class StagedEnrolment : public ImportEnrolment {
public:
    explicit StagedEnrolment(const char* dataSource = "Training")
        : ImportEnrolment(ImportOptions::create(), com::String(dataSource))
    {}
};

// A new module enrolment appended to the enrolment, which holds the only reference.
ImportModuleEnrolment* appendModule(ImportEnrolment& enrolment, uint32_t location = 1, uint32_t method = 0)
{
    // adopt takes over the reference that new made, and it is released when this function returns.
    // From then on the enrolment's own reference keeps the object alive, so the returned pointer
    // is good only until the enrolment lets go of it, as prepareUsage does. A test that needs the
    // module enrolment longer must retain it.
    com::Retained<ImportModuleEnrolment> module;
    module.adopt(new ImportModuleEnrolment());
    module->deliveryLocationIdentity = location;
    module->deliveryMethodIdentity = method;
    enrolment.add(module.get());
    return module.get();
}

// The schema has to be built before a test body runs, and ASSERT_TRUE in SetUp keeps the body from
// running without it. The scope is a member, so it exists before SetUp and outlasts the locals of
// the body, and the objects autoreleased in a test live until that test is over.
class ImportEnrolmentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(schemadefinitiontest::builtSchema()); }
    com::AutoreleaseScope scope;
};

// One enrolment object serves many source enrolments in turn. The values that belong to the whole
// step (report target, mark, state, default location and method) must survive prepareUsage, while
// a value of the enrolment before must not reach the next one.
TEST_F(ImportEnrolmentTest, PrepareUsageKeepsTheStepsValuesAndClearsTheEnrolments)
{
    StagedEnrolment enrolment;
    // This first call only brings the object into its starting state. The second call, after all
    // the fields are filled, is the one under test.
    enrolment.prepareUsage();
    ImportReportTo* reportTo = com::autorelease(new ImportReportTo());
    enrolment.reportTo = reportTo;
    enrolment.rplMarkIdentity = 5;
    enrolment.state = com::State(com::State::VIC);
    enrolment.defaultDeliveryLocationIdentity = 6;
    enrolment.defaultDeliveryMethodIdentity = 7;
    enrolment.setStudent(com::autorelease(new ImportStudent()));
    enrolment.setCourse(ImportCourse::create(3, com::String("514")));
    enrolment.enrolmentNumber.set(10);
    enrolment.yearReported.set(2009);
    setDate(enrolment.enrolmentDate, 2009, 3, 1);
    enrolment.bookingIdentifier.set("B1");
    enrolment.outcomeComment.set("Note");
    enrolment.isEnrolmentDateFixed = true;
    enrolment.intakeIdentity = enrolment.trainerIdentity = enrolment.employerIdentity = 8;
    enrolment.employerContactIdentity = enrolment.schoolIdentity = 8;
    enrolment.uniqueSupervisedHours = 4;
    enrolment.uuid = com::String("b5b0a8f2-0000-4000-8000-000000000001");
    enrolment.standIns.emplace_back(9, "Unique Supervised Hours", com::String(""), com::String("none"),
                                    com::String("NAT00130.txt line 2: none read"));
    enrolment._needsStudentContributionFee = enrolment._needsTrainingPlan = true;
    enrolment._needsModuleFeesInvoice = enrolment._needsHourlyTuitionInvoice = true;
    // The first two module enrolments are held by the enrolment alone. The third gets a second
    // reference through held, so it can still be asked for its parent after the enrolment has
    // dropped it.
    appendModule(enrolment);
    appendModule(enrolment);
    com::Retained<ImportModuleEnrolment> held(appendModule(enrolment));
    ASSERT_EQ(enrolment.count(), 3);

    enrolment.prepareUsage();

    EXPECT_EQ(enrolment.reportTo, reportTo);
    EXPECT_EQ(enrolment.rplMarkIdentity, 5u);
    EXPECT_EQ(enrolment.state.value(), com::State::VIC);
    EXPECT_EQ(enrolment.defaultDeliveryLocationIdentity, 6u);
    EXPECT_EQ(enrolment.defaultDeliveryMethodIdentity, 7u);
    EXPECT_EQ(enrolment.student.get(), nullptr);
    EXPECT_EQ(enrolment.course(), nullptr);
    EXPECT_TRUE(enrolment.enrolmentNumber.isNull());
    EXPECT_TRUE(enrolment.yearReported.isNull());
    EXPECT_TRUE(enrolment.enrolmentDate.isNull());
    EXPECT_TRUE(enrolment.bookingIdentifier.isNull());
    EXPECT_TRUE(enrolment.outcomeComment.isNull());
    EXPECT_FALSE(enrolment.isEnrolmentDateFixed);
    // All five identities were set to 8, so the sum is 0 only when each was cleared; a single one
    // left over would make it 8.
    EXPECT_EQ(enrolment.intakeIdentity + enrolment.trainerIdentity + enrolment.employerIdentity +
                  enrolment.employerContactIdentity + enrolment.schoolIdentity,
              0u);
    EXPECT_EQ(enrolment.uniqueSupervisedHours, 0);
    EXPECT_TRUE(enrolment.uuid.isEmpty());
    // The values put in for the enrolment before stand in for none of the next one's.
    EXPECT_TRUE(enrolment.standIns.empty());
    EXPECT_FALSE(enrolment._needsStudentContributionFee || enrolment._needsTrainingPlan ||
                 enrolment._needsModuleFeesInvoice || enrolment._needsHourlyTuitionInvoice);
    EXPECT_EQ(enrolment.count(), 0);
    // Dropping a module enrolment must also clear its parent. add demands a parent of null, so a
    // stale one would keep the object from joining another enrolment, which is what happens next.
    EXPECT_EQ(held->parent(), nullptr);

    StagedEnrolment second;
    second.add(held.get());
    EXPECT_EQ(held->parent(), &second);
    // The module enrolment now belongs to second, so adding it here has to trip the assertion.
    // FAIL returns from the test and throws nothing here, so the catch below sees only what add
    // raised.
    try {
        enrolment.add(held.get());
        FAIL() << "a module enrolment of another enrolment was taken";
    } catch (e::Assertion& failure) {
        EXPECT_EQ(linesOf(failure)[1], " - Assertion: item->_parent==0");
    }
    // The assertion comes before either list changes: the refused enrolment still has none and the
    // owner still has its one.
    EXPECT_EQ(enrolment.count(), 0);
    EXPECT_EQ(second.count(), 1);
}

// The context lines run from enrolment to student, attempt, course and module, with each number
// ahead of the code and name that go with it. A value that is not known leaves its line out and
// does not print an empty one.
TEST_F(ImportEnrolmentTest, TheContextLinesNameWhatIsKnown)
{
    // objects attaches a student, a course and a module with their texts, keys sets the source's
    // own numbers, and module decides whether the module enrolment is handed to the printing. The
    // three are independent, so a row can have names without numbers or the reverse.
    struct Case {
        bool objects, keys, module;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {true,
         true,
         false,
         {" - Enrolment: # 11", " - Student: # 12", " - Student Identifier: S-1", " - Student Name: Smith, Ann",
          " - Attempt: # 2", " - Course: # 13", " - Course Code: BSB30120", " - Course Name: Certificate III"}},
        {true,
         true,
         true,
         {" - Enrolment: # 11", " - Module Enrolment: # 21", " - Student: # 12", " - Student Identifier: S-1",
          " - Student Name: Smith, Ann", " - Attempt: # 2", " - Course: # 13", " - Course Code: BSB30120",
          " - Course Name: Certificate III", " - Module: # 22", " - Module Code: BSBWHS311",
          " - Module Name: Assist with safety"}},
        {false, true, false, {" - Enrolment: # 11", " - Student: # 12", " - Attempt: # 2", " - Course: # 13"}},
        // A source without its own numbers (the AVETMISS files) names none: "# 0" would name nothing.
        {false, false, true, {}},
    };
    for (const Case& each : cases) {
        StagedEnrolment enrolment;
        enrolment.prepareUsage();
        com::Retained<ImportModuleEnrolment> module;
        module.adopt(new ImportModuleEnrolment());
        if (each.keys) {
            enrolment.enrolmentNumber.set(11);
            enrolment.studentNumber.set(12);
            enrolment.attemptNumber.set(2);
            enrolment.courseNumber.set(13);
            module->moduleEnrolmentNumber.set(21);
            module->moduleNumber.set(22);
        }
        // The module is attached even in rows that do not pass the module enrolment on. The first
        // row therefore also shows that no module line appears unless the module enrolment is
        // given as an argument.
        if (each.objects) {
            ImportStudent* student = com::autorelease(new ImportStudent());
            student->studentIdentifier = com::String("S-1");
            student->studentName = com::String("Smith, Ann");
            enrolment.setStudent(student);
            ImportCourse* course = ImportCourse::create(3, com::String("514"));
            course->code = com::String("BSB30120");
            course->name = com::String("Certificate III");
            enrolment.setCourse(course);
            ImportModule* found = com::autorelease(new ImportModule());
            found->code = com::String("BSBWHS311");
            found->name = com::String("Assist with safety");
            module->setModule(found);
        }
        // A failure without a message of its own, so its trace holds the context lines and nothing
        // else. In the last row the expected list is empty although a module enrolment is passed.
        e::Failure failure;
        ImportBaseThread::printEnrolmentContext(failure, enrolment, each.module ? module.get() : nullptr);
        EXPECT_EQ(linesOf(failure), each.lines) << each.objects << each.keys << each.module;
    }
}

// The name must match the setting over its full length, with upper and lower case taken as equal.
// "VETtrak Live 2" and "VETtrak" both fail against "VETtrak Live", one being longer and one
// shorter.
TEST_F(ImportEnrolmentTest, OnlyTheNamedDataSourceTakesTheCompletionFromTheModules)
{
    struct Case {
        const char* name;
        const char* setting;
        bool derives;
    };
    // An empty setting switches the rule off. It must not match an empty name, or a source without
    // a name would take its completion from the modules with nothing configured.
    const std::vector<Case> cases = {
        {"VETtrak Live", "vettrak live", true},
        {"VETtrak Live", "VETtrak Live", true},
        {"VETtrak Live 2", "VETtrak Live", false},
        {"VETtrak", "VETtrak Live", false},
        {"", "", false},
        {"Training", "", false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(ImportEnrolment::derivesCompletionFromModules(com::String(each.name), com::String(each.setting)),
                  each.derives)
            << each.name << " / " << each.setting;
    // Nothing is configured on a test machine.
    EXPECT_FALSE(StagedEnrolment("Training")._derivesCompletionFromModules);
}

TEST_F(ImportEnrolmentTest, TheMostUsedValueWinsAndEqualsGoToTheFirst)
{
    // On an empty map, common returns false and sets the number to 0, here replacing 99. A caller
    // can use 0 as "no identity" without looking at the result.
    com::Retained<ImportEnrolment::UsageMap> locations(ImportEnrolment::UsageMap::create());
    unsigned int location = 99;
    EXPECT_FALSE(locations->common(location));
    EXPECT_EQ(location, 0u);
    // 12 and 7 are both counted twice. 7 wins although 12 was added first, so the order of adding
    // does not decide a tie in favour of the earlier value.
    for (unsigned int each : {12u, 7u, 12u, 7u})
        locations->add(each);
    EXPECT_TRUE(locations->common(location));
    EXPECT_EQ(location, 7u);

    // The map of texts differs from the map of numbers when it is empty: it returns false and
    // leaves the argument as it was. A caller has to give the text its starting value itself.
    com::Retained<ImportEnrolment::StringUsageMap> concessions(ImportEnrolment::StringUsageMap::create());
    com::String concession("untouched");
    EXPECT_FALSE(concessions->common(concession));
    EXPECT_STREQ(concession.text(), "untouched");
    // Texts made apart are one key when they are equal.
    for (const char* each : {"02", "01", "01"})
        concessions->add(com::String(std::string(each).c_str()));
    EXPECT_TRUE(concessions->common(concession));
    EXPECT_STREQ(concession.text(), "01");

    // Through the aggregation: concession types of the module enrolments, none at all, no method.
    StagedEnrolment enrolment;
    enrolment.prepareUsage();
    // The module enrolments below carry method 0, which is not counted as a used method. With no
    // method left to count, aggregate falls back to this default of 31.
    enrolment.defaultDeliveryMethodIdentity = 31;
    for (const char* each : {"01", "01", "02"})
        appendModule(enrolment, 4)->concessionType.set(each);
    enrolment.aggregate();
    EXPECT_STREQ(enrolment._concessionType.text(), "01");
    EXPECT_EQ(enrolment._deliveryMethodIdentity, 31u);
    EXPECT_EQ(enrolment._deliveryLocationIdentity, 4u);
    // A second round on the same object. The counts and results of the first must be gone, or the
    // concession "01" would show again, but the default method 31 is still set.
    enrolment.prepareUsage();
    appendModule(enrolment, 4, 8);
    appendModule(enrolment, 4, 9);
    appendModule(enrolment, 5, 9);
    // Methods 8, 9, 9 give 9, which takes precedence over the default 31. Locations 4, 4, 5 give
    // 4. No module enrolment has a concession type, so that text comes out empty.
    enrolment.aggregate();
    EXPECT_STREQ(enrolment._concessionType.text(), "");
    EXPECT_EQ(enrolment._deliveryMethodIdentity, 9u);
    EXPECT_EQ(enrolment._deliveryLocationIdentity, 4u);
}

// A location of 0 is not counted, so two module enrolments with location 0 leave aggregate with no
// location, and it fails. Having module enrolments matters here: the rows with none in the date
// range test aggregate without this failure.
TEST_F(ImportEnrolmentTest, ModuleEnrolmentsWithoutALocationAreAGapOfTheSource)
{
    StagedEnrolment enrolment;
    enrolment.prepareUsage();
    appendModule(enrolment, 0, 3);
    appendModule(enrolment, 0, 3);
    try {
        enrolment.aggregate();
        FAIL() << "aggregated without a delivery location";
    } catch (e::Failure& failure) {
        EXPECT_EQ(linesOf(failure),
                  (Lines{"Unable to aggregate enrolment details", "No {ModuleEnrolment} names a {DeliveryLocation}"}));
    }
}

// An unfixed start is the earliest of the enrolment date, the proposed commencement and the module
// starts; a fixed one stays at the enrolment date. The end comes from the module enrolments
// whether the start is fixed or not, and without any module enrolment it equals the start.
TEST_F(ImportEnrolmentTest, TheDateRangeFollowsTheModuleEnrolmentsUnlessTheDateIsFixed)
{
    struct Case {
        const char* name;
        int enrolmentDay, enrolmentMonth;  // 1 2009; 0: NULL
        bool fixed;
        int moduleStartMonth, moduleEndMonth;  // day 1 (the end: day 30), 2009; 0: none; -1: no module
        int proposedMonth;  // proposed commencement 15th, 2009; 0: NULL
        int yearReported;  // 0: NULL
        std::string start, end;
    };
    // With an enrolment date of 1 March and a module start of 1 February, the unfixed row starts
    // on 1 February and the fixed one on 1 March. The reported year serves only when there is
    // neither a date nor a module enrolment. One module enrolment without dates is enough to give
    // 1900, even though that row reports 2009.
    const std::vector<Case> cases = {
        {"fixed keeps its start", 1, 3, true, 2, 6, 0, 0, "01/03/2009", "30/06/2009"},
        {"unfixed starts earlier", 1, 3, false, 2, 6, 0, 0, "01/02/2009", "30/06/2009"},
        {"proposed earlier, unfixed", 1, 3, false, 4, 6, 1, 0, "15/01/2009", "30/06/2009"},
        {"proposed earlier, fixed", 1, 3, true, 4, 6, 1, 0, "01/03/2009", "30/06/2009"},
        {"nothing but the year", 0, 0, false, -1, 0, 0, 2009, "01/01/2009", "01/01/2009"},
        {"year 1900", 0, 0, false, -1, 0, 0, 1900, "01/01/1900", "01/01/1900"},
        {"no year", 0, 0, false, -1, 0, 0, 0, "01/01/1900", "01/01/1900"},
        {"proposed without modules", 1, 3, false, -1, 0, 1, 2009, "15/01/2009", "15/01/2009"},
        {"fixed without modules", 1, 3, true, -1, 0, 1, 2009, "01/03/2009", "01/03/2009"},
        {"module without dates", 0, 0, false, 0, 0, 0, 2009, "01/01/1900", "01/01/1900"},
    };
    for (const Case& each : cases) {
        StagedEnrolment enrolment;
        enrolment.prepareUsage();
        // A zero skips the call, so the date stays NULL and is not set to a day that does not
        // exist. The proposed date and the year below are left NULL in the same way.
        if (each.enrolmentDay != 0)
            setDate(enrolment.enrolmentDate, 2009, each.enrolmentMonth, each.enrolmentDay);
        enrolment.isEnrolmentDateFixed = each.fixed;
        if (each.proposedMonth != 0)
            setDate(enrolment.proposedCommencementDate, 2009, each.proposedMonth, 15);
        if (each.yearReported != 0)
            enrolment.yearReported.set(each.yearReported);
        // Here -1 and 0 differ: -1 appends no module enrolment, while 0 appends one whose start
        // stays NULL. The last row depends on that difference.
        if (each.moduleStartMonth >= 0) {
            ImportModuleEnrolment* module = appendModule(enrolment);
            if (each.moduleStartMonth > 0)
                setDate(module->actualStartDate, 2009, each.moduleStartMonth, 1);
            // The day is fixed at 30, so a row added to the table must not end in February.
            if (each.moduleEndMonth > 0)
                setDate(module->proposedEndDate, 2009, each.moduleEndMonth, 30);
        }
        enrolment.aggregate();
        EXPECT_EQ(textOf(enrolment._startDate), each.start) << each.name;
        EXPECT_EQ(textOf(enrolment._endDate), each.end) << each.name;
    }
}

// Keeps NULL apart from an empty text. Both occur in the funding rows: a contract that was not
// given comes out as "", a commitment that was not given as "NULL".
std::string fundingText(const fabrication::StringValue& value)
{
    return value.isNull() ? "NULL" : value.displayText().text();
}

// findOrAddFunding reuses a row when the arrangement is the same and otherwise adds one. Four
// module enrolments give three rows: the two for K100 share one, while K200 and A9 get their own.
TEST_F(ImportEnrolmentTest, ModuleEnrolmentsOfOneArrangementShareAFundingRow)
{
    StagedEnrolment enrolment;
    enrolment.prepareUsage();
    enrolment.bookingIdentifier.set("BK7");
    enrolment.anzsic.set("72");
    enrolment.tuitionFee.set(150);
    enrolment.uniqueSupervisedHours = 12;
    setDate(enrolment.apprenticeshipCommencementDate, 2009, 2, 2);
    // Funding type and commitment are the same throughout, so what separates the rows is the
    // contract, the student number and the two flags passed in.
    auto module = [&](const char* contract, const char* student, bool booking, bool industry) {
        ImportModuleEnrolment* made = appendModule(enrolment);
        made->fundingTypeIdentity = 40;
        made->commitmentId = com::String("C-1");
        made->apprenticeshipContract.set(contract);
        made->apprenticeshipStudent.set(student);
        made->usesBookingIdentifier = booking;
        made->usesIndustryCode = industry;
        made->hasStudentContributionFee = true;
        return made;
    };
    // The blanks around " K100 " are trimmed before rows are compared. Without that, the first two
    // module enrolments would not meet in one row.
    ImportModuleEnrolment* first = module(" K100 ", "", false, false);
    ImportModuleEnrolment* second = module("K100", "", false, false);
    ImportModuleEnrolment* third = module("K200", "", true, true);
    ImportModuleEnrolment* fourth = module("", "  A9 ", false, false);
    for (ImportModuleEnrolment* each : {first, second, third, fourth})
        enrolment.findOrAddFunding(*each);

    ASSERT_EQ(enrolment._record.funding.count(), 3);
    EXPECT_EQ(first->_funding, second->_funding);
    EXPECT_NE(third->_funding, first->_funding);
    int count = 0;
    // The usage map counts module enrolments per row and is keyed by the row's address. The shared
    // row was used twice and the other two once each, so it is also the most common one.
    ASSERT_TRUE(enrolment._fundingUsage->find(count, first->_funding));
    EXPECT_EQ(count, 2);
    RawEnrolment::Funding* common = nullptr;
    ASSERT_TRUE(enrolment._fundingUsage->common(common));
    EXPECT_EQ(common, first->_funding);

    // The enrolment has booking BK7 and industry code 72, but both stay NULL in this row because
    // its module enrolments do not use them. The supervised hours and the commencement date are
    // taken from the enrolment without such a flag.
    RawEnrolment::Funding& shared = *first->_funding;
    EXPECT_TRUE(shared.record().isPresent());
    EXPECT_EQ(shared.type.identity(), 40);
    EXPECT_EQ(fundingText(shared.commitmentId), "C-1");
    EXPECT_EQ(fundingText(shared.apprenticeshipContract), "K100");
    EXPECT_EQ(fundingText(shared.apprenticeshipStudent), "NULL");
    EXPECT_EQ(fundingText(shared.bookingId), "NULL");
    EXPECT_TRUE(shared.industryCode.isNull());
    EXPECT_EQ(shared.uniqueSupervisedHours.storage().value(), 12);
    EXPECT_EQ(shared.apprenticeshipCommencementDate.date().toText().text(), std::string("02/02/2009"));
    EXPECT_TRUE(shared.apprenticeshipCompletionDate.isNull());

    RawEnrolment::Funding& booked = *third->_funding;
    EXPECT_EQ(fundingText(booked.bookingId), "BK7");
    EXPECT_EQ(booked.industryCode.code().text(), std::string("72"));

    // When the contract is blank, the trimmed student number takes its place: "" and "  A9 " give
    // a contract of A9. The student column itself then stays NULL.
    RawEnrolment::Funding& apprentice = *fourth->_funding;
    EXPECT_EQ(fundingText(apprentice.apprenticeshipContract), "A9");
    EXPECT_EQ(fundingText(apprentice.apprenticeshipStudent), "NULL");
    EXPECT_TRUE(enrolment._needsStudentContributionFee);
}

// The module enrolment asks for the fee in each row, so only the tuition fee decides the outcome:
// 150 needs a fee, while NULL and -5 do not.
TEST_F(ImportEnrolmentTest, AContributionFeeIsNeededOnlyForANewRowWithATuitionFee)
{
    struct Case {
        int tuitionFee;  // 0: NULL
        int hours;
        bool needs;
    };
    for (const Case& each : std::vector<Case>{{150, 0, true}, {0, -3, false}, {-5, 0, false}}) {
        StagedEnrolment enrolment;
        enrolment.prepareUsage();
        if (each.tuitionFee != 0)
            enrolment.tuitionFee.set(each.tuitionFee);
        enrolment.uniqueSupervisedHours = each.hours;
        ImportModuleEnrolment* module = appendModule(enrolment);
        module->hasStudentContributionFee = true;
        enrolment.findOrAddFunding(*module);
        EXPECT_EQ(enrolment._needsStudentContributionFee, each.needs) << each.tuitionFee;
        // Supervised hours of 0 or -3 are stored as NULL. The row of the test above got its 12
        // because that number is positive.
        EXPECT_TRUE(module->_funding->uniqueSupervisedHours.isNull());
        EXPECT_EQ(fundingText(module->_funding->apprenticeshipContract), "");
        EXPECT_EQ(fundingText(module->_funding->commitmentId), "NULL");
    }
}

// Fills five fields and leaves external and workplace as they are. A key that is filled again
// therefore keeps a workplace flag set earlier.
void setDeliveryKey(ImportBaseThread::DeliveryMethod& key, const char* avetmiss7, const char* name)
{
    key.avetmiss7 = com::String(avetmiss7);
    key.predominant = com::String("I");
    key.help = com::String("1");
    key.internal = true;
    key.name = com::String(name);
}

// Schedule, course site and intake are not touched and stay empty in a new key, which is why the
// failure text of a lookup shows them as ''.
void setFundingKey(ImportBaseThread::FundingType& key, const char* booking, const char* commitment)
{
    key.fundingCode = com::String("11");
    key.apprenticeship = false;
    key.purchasingContract = com::String("PC1");
    key.bookingId = com::String(booking);
    key.commitmentId = com::String(commitment);
}

// Delivery keys compare the code with case and ignore the name: "10" Classroom equals "10"
// Lecture, but "1A" is not "1a". assign still copies the name, since it is part of the value
// though not of the comparison.
TEST_F(ImportEnrolmentTest, KeysCompareAsTheirKindsDo)
{
    struct DeliveryCase {
        const char *code, *name, *otherCode, *otherName;
        bool equal;
    };
    for (const DeliveryCase& each : std::vector<DeliveryCase>{{"10", "Classroom", "10", "Lecture", true},
                                                              {"1A", "Online", "1a", "Online", false}}) {
        ImportBaseThread::DeliveryMethod one, other;
        setDeliveryKey(one, each.code, each.name);
        setDeliveryKey(other, each.otherCode, each.otherName);
        EXPECT_EQ(one.equals(other), each.equal) << each.code << each.otherCode;
    }
    ImportBaseThread::DeliveryMethod one, workplace;
    setDeliveryKey(one, "10", "Classroom");
    workplace.assign(one);
    EXPECT_TRUE(workplace.equals(one));
    EXPECT_STREQ(workplace.name.text(), "Classroom");
    workplace.workplace = true;
    EXPECT_FALSE(workplace.equals(one));

    struct FundingCase {
        const char *booking, *commitment, *otherBooking, *otherCommitment;
        bool equal;
    };
    // Booking ids compare without case. For the commitment only its presence counts: X and Y are
    // equal, X and an empty one are not. One imported funding type can so serve many commitments.
    for (const FundingCase& each : std::vector<FundingCase>{
             {"ABC", "", "abc", "", true}, {"B", "X", "B", "Y", true}, {"B", "X", "B", "", false}}) {
        ImportBaseThread::FundingType key, other;
        setFundingKey(key, each.booking, each.commitment);
        setFundingKey(other, each.otherBooking, each.otherCommitment);
        EXPECT_EQ(key.equals(other), each.equal) << each.booking << each.commitment;
    }
    ImportBaseThread::FundingType key, copy;
    setFundingKey(key, "B", "X");
    key.description = com::String("Funded");
    copy.assign(key);
    EXPECT_TRUE(copy.equals(key));
    EXPECT_STREQ(copy.commitmentId.text(), "X");
    // The description is neither compared nor copied: the copy equals its source while its own
    // description is empty.
    EXPECT_TRUE(copy.description.isEmpty());
}

// A lookup writes the identity of the row it finds into the module enrolment. A key without a row
// raises a failure that lists the parts of the key, so that the gap can be found in the source.
TEST_F(ImportEnrolmentTest, LookupsGiveTheRowsOrNameTheMissingKey)
{
    ImportDeliveryMethods* methods = ImportDeliveryMethods::create();
    ImportDeliveryMethod* classroom = com::autorelease(new ImportDeliveryMethod());
    setDeliveryKey(classroom->key, "10", "Classroom");
    classroom->identity = 17;
    methods->insert(classroom);
    ImportReportTo* reportTo = com::autorelease(new ImportReportTo());
    ImportFundingTypes* fundings = ImportFundingTypes::create(reportTo);
    EXPECT_EQ(fundings->reportTo(), reportTo);
    ImportFundingType* funded = com::autorelease(new ImportFundingType());
    setFundingKey(funded->key, "", "");
    funded->identity = 23;
    funded->isCourseSiteFunding = funded->isQueenslandListedFunding = true;
    fundings->insert(funded);

    com::Retained<ImportModuleEnrolment> module;
    module.adopt(new ImportModuleEnrolment());
    module->deliveryMethodIdentity = 5;
    module->hasOwnFees = true;
    ImportBaseThread::DeliveryMethod key;
    // The name differs from the inserted row's "Classroom", yet the row is found, because the name
    // is no part of the key. Its identity 17 replaces the 5 that stood there.
    setDeliveryKey(key, "10", "Lecture");
    methods->lookup(module.get(), key);
    EXPECT_EQ(module->deliveryMethodIdentity, 17u);
    // No row with code 90 was inserted, and still this is no failure: the identity is set to 0, so
    // that aggregate can fall back to the default method. With this key a null module enrolment is
    // accepted as well.
    setDeliveryKey(key, "90", "");
    methods->lookup(module.get(), key);
    EXPECT_EQ(module->deliveryMethodIdentity, 0u);
    methods->lookup(nullptr, key);

    ImportBaseThread::FundingType funding;
    setFundingKey(funding, "", "CM-4");
    try {
        fundings->lookup(module.get(), funding);
        FAIL() << "a commitment matched a row without one";
    } catch (e::Failure& failure) {
        EXPECT_EQ(linesOf(failure),
                  (Lines{"Unable to lookup funding", " - State Funding Code: 11", " - Is Apprenticeship?: No",
                         " - Purchasing Contract: 'PC1'", " - Purchasing Schedule: ''", " - Course Site Id: ''",
                         " - Booking Id: ''", " - Intake Number: ''", "Funding type was not imported"}));
    }
    EXPECT_EQ(module->fundingTypeIdentity, 0u);
    // The commitment text itself does not matter, only that the row now has one. The key is
    // changed in place after the insert, and the row must still be found under it.
    funded->key.commitmentId = com::String("any");
    fundings->lookup(module.get(), funding);
    EXPECT_EQ(module->fundingTypeIdentity, 23u);
    // The module enrolment receives the commitment of the key looked up, CM-4, and not the row's
    // "any". The flags follow from the two set on the row, while hasOwnFees, set by hand above, is
    // left alone.
    EXPECT_STREQ(module->commitmentId.text(), "CM-4");
    EXPECT_TRUE(module->usesBookingIdentifier);
    EXPECT_FALSE(module->usesIndustryCode);
    EXPECT_TRUE(module->hasStudentContributionFee);
    EXPECT_FALSE(module->hasHourlyTuition);
    EXPECT_TRUE(module->hasOwnFees);

    setDeliveryKey(key, "20", "");
    // Set after the key is filled, because setDeliveryKey does not touch this flag. The failure
    // text below therefore reads "Workplace?: Yes".
    key.workplace = true;
    try {
        methods->lookup(module.get(), key);
        FAIL() << "an unknown delivery key was taken";
    } catch (e::Failure& failure) {
        EXPECT_EQ(
            linesOf(failure),
            (Lines{"Unable to lookup delivery method", " - AVETMISS 7: 20", " - Predominant: I", " - Internal?: Yes",
                   " - External?: No", " - Workplace?: Yes", " - HELP: 1", "Delivery method was not imported"}));
    }
    EXPECT_EQ(module->deliveryMethodIdentity, 0u);
}

// Every staged value of a module enrolment, as one text.
std::string stagedText(const ImportModuleEnrolment& module)
{
    // Each value ends in a bar, so 1 and 23 cannot read like 12 and 3, and NULL is spelled out to
    // keep it apart from 0 and from an empty text. The row pointer _funding is left out, because
    // findOrAddFunding does set that.
    std::string text;
    for (const odbc::Integer* each :
         {&module.moduleEnrolmentNumber, &module.moduleNumber, &module.isAvetmiss, &module.deliveryLocationNumber,
          &module.scheduledHours, &module.mark, &module.isStarted, &module.attendedHours, &module.tuitionFee,
          &module.resourceFee})
        text += (each->isNull() ? "NULL" : std::to_string(each->value())) + "|";
    for (const odbc::Date* each :
         {&module.actualStartDate, &module.actualEndDate, &module.proposedStartDate, &module.proposedEndDate})
        text += std::string(each->toText().text()) + "|";
    // Naming the element type lets each pointer convert to odbc::CharT. A bare list in a
    // range-based for needs all its elements to be of one type.
    for (const odbc::CharT* each : std::initializer_list<const odbc::CharT*>{
             &module.deliveryMode, &module.fundingSource, &module.concessionType, &module.purchasingContract,
             &module.purchasingSchedule, &module.stateSpecific, &module.code, &module.localCode,
             &module.apprenticeshipContract, &module.apprenticeshipStudent, &module.assessor})
        text += (each->isNull() ? std::string("NULL") : std::string(each->toString().text())) + "|";
    for (uint32_t each : {module.deliveryLocationIdentity, module.deliveryMethodIdentity, module.fundingTypeIdentity,
                          module.markIdentity, module.trainerIdentity})
        text += std::to_string(each) + "|";
    // The last six flags have no bar between them. Each is a single digit, so its position tells
    // them apart.
    text += std::string(module.commitmentId.text()) + "|" + module.uuid.text() + "|" +
        std::to_string(module.state.value()) + "|" + std::to_string(module.kind) + "|" +
        std::to_string(module.isPassed) + std::to_string(module.usesBookingIdentifier) +
        std::to_string(module.hasOwnFees) + std::to_string(module.usesIndustryCode) +
        std::to_string(module.hasStudentContributionFee) + std::to_string(module.hasHourlyTuition);
    return text;
}

// Aggregating and adding funding rows must write their results beside the staged values and not
// over them. The second half checks that a failed lookup changes nothing either and that its trace
// names the module enrolment concerned.
TEST_F(ImportEnrolmentTest, AggregatingKeepsWhatWasStagedAndAFailedLookupNamesTheModuleEnrolment)
{
    StagedEnrolment enrolment;
    enrolment.prepareUsage();
    enrolment.enrolmentNumber.set(501);
    enrolment.studentNumber.set(502);
    enrolment.courseNumber.set(503);
    setDate(enrolment.enrolmentDate, 2010, 2, 10);
    setDate(enrolment.proposedCommencementDate, 2010, 1, 2);
    enrolment.defaultDeliveryLocationIdentity = 90;
    enrolment.defaultDeliveryMethodIdentity = 91;
    struct Staged {
        int startMonth, endMonth;
        uint32_t location, method, funding;
        const char* concession;
    };
    // The rows leave gaps on purpose: the fourth has no start, no method and no concession, the
    // fifth no end. Such gaps must not count as values or pull the dates.
    const std::vector<Staged> staged = {{3, 5, 11, 21, 31, "01"},
                                        {1, 4, 12, 22, 31, "02"},
                                        {6, 9, 11, 22, 32, "02"},
                                        {0, 12, 13, 0, 33, nullptr},
                                        {2, 0, 11, 23, 31, "02"}};
    std::vector<ImportModuleEnrolment*> modules;
    std::vector<std::string> before;
    int number = 11;
    for (const Staged& each : staged) {
        ImportModuleEnrolment* module = appendModule(enrolment, each.location, each.method);
        // The number goes up between the two lines, so the first module enrolment is 11 with
        // module 112 and the third is 13 with module 114. The context lines further down rely on
        // those last two.
        module->moduleEnrolmentNumber.set(number++);
        module->moduleNumber.set(number + 100);
        if (each.startMonth != 0)
            setDate(module->actualStartDate, 2010, each.startMonth, 3);
        if (each.endMonth != 0)
            setDate(module->proposedEndDate, 2010, each.endMonth, 25);
        module->fundingTypeIdentity = each.funding;
        if (each.concession != nullptr)
            module->concessionType.set(each.concession);
        module->apprenticeshipContract.set("K1");
        module->code.set("20");
        module->assessor.set("Lee, Sam");
        module->attendedHours.set(9999);
        modules.push_back(module);
        // The copy is taken once the module enrolment is completely filled and before aggregate
        // runs, so any later write to a staged value shows up as a difference.
        before.push_back(stagedText(*module));
    }
    enrolment.aggregate();
    for (ImportModuleEnrolment* each : modules)
        enrolment.findOrAddFunding(*each);
    for (std::size_t i = 0; i < modules.size(); ++i)
        EXPECT_EQ(stagedText(*modules[i]), before[i]) << i;
    // The candidates are 10 February, the proposed 2 January and the earliest module start, 3
    // January, so 2 January wins. The end, 25 December, comes from the fourth module enrolment,
    // which has no start.
    EXPECT_EQ(textOf(enrolment._startDate), "02/01/2010");
    EXPECT_EQ(textOf(enrolment._endDate), "25/12/2010");
    // Location 11 occurs three times against one each for 12 and 13. Method 22 occurs twice, the 0
    // is not counted, and concession "02" leads with three to one.
    EXPECT_EQ(enrolment._deliveryLocationIdentity, 11u);
    EXPECT_EQ(enrolment._deliveryMethodIdentity, 22u);
    EXPECT_STREQ(enrolment._concessionType.text(), "02");
    // The contract K1 is the same for all five, so the funding types 31, 32 and 33 alone make the
    // three rows.
    EXPECT_EQ(enrolment._record.funding.count(), 3);
    EXPECT_EQ(enrolment.enrolmentDate.toText().text(), std::string("10/02/2010"));
    EXPECT_EQ(enrolment.proposedCommencementDate.toText().text(), std::string("02/01/2010"));
    EXPECT_EQ(enrolment.defaultDeliveryLocationIdentity, 90u);
    EXPECT_EQ(enrolment.defaultDeliveryMethodIdentity, 91u);

    // The module enrolment step of an import: a key the run lacks costs that module enrolment.
    ImportDeliveryMethods* methods = ImportDeliveryMethods::create();
    ImportFundingTypes* fundings = ImportFundingTypes::create(nullptr);
    ImportBaseThread::DeliveryMethod deliveryKey;
    setDeliveryKey(deliveryKey, "10", "Classroom");
    ImportBaseThread::FundingType fundingKey;
    setFundingKey(fundingKey, "", "");
    // This one already has method 22 and funding type 32. A lookup that cleared the identity
    // before finding that the key is missing would change its staged text.
    ImportModuleEnrolment* third = modules[2];
    const std::string staged3 = stagedText(*third);
    for (int kind = 0; kind < 2; ++kind) {
        try {
            if (kind == 0)
                methods->lookup(third, deliveryKey);
            else
                fundings->lookup(third, fundingKey);
            FAIL() << "a key the run lacks was taken";
        } catch (com::Exception& failure) {
            // Lines printed after this call go ahead of those the failure already has. The five
            // context lines therefore come first, and the lookup's own message is at index 5.
            failure.beginContext();
            ImportBaseThread::printEnrolmentContext(failure, enrolment, third);
            Lines lines = linesOf(failure);
            // The source's numbers it gives; the attempt it leaves without is no line.
            ASSERT_GE(lines.size(), 6u);
            EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
                      (Lines{" - Enrolment: # 501", " - Module Enrolment: # 13", " - Student: # 502",
                             " - Course: # 503", " - Module: # 114"}));
            EXPECT_EQ(lines[5], kind == 0 ? "Unable to lookup delivery method" : "Unable to lookup funding");
            EXPECT_EQ(lines.back(), kind == 0 ? "Delivery method was not imported" : "Funding type was not imported");
        }
        EXPECT_EQ(stagedText(*third), staged3);
    }
}

// A name comes either from a national code or from the predominant mode with its three flags. Keys
// that give both, neither usable form, or modes that contradict each other are refused with a
// failure and get no invented name.
TEST_F(ImportEnrolmentTest, AMadeDeliveryMethodIsNamedFromItsModes)
{
    struct Case {
        const char* avetmiss7;
        const char* predominant;
        bool internal, external, workplace;
        const char* help;
        Lines expected;  // the name, or the failure's lines
    };
    com::String classroom;
    // The title is read from the schema, so the expected name in the first row follows the
    // classification and is not written out a second time here.
    ASSERT_TRUE(schema::DeliveryMode_->findTitle(com::String("10"), classroom, com::State(9)));
    // The letters after the dash stand for internal, external and workplace in that order.
    // External alone gives "E-NYN External only"; with predominant I, internal and workplace give
    // "I-YNY Internal with workplace". Predominant W without the workplace flag is a contradiction
    // and fails.
    const std::vector<Case> cases = {
        {"10", "", false, false, false, "", {std::string("10 ") + classroom.text()}},
        {"", "E", true, true, true, "", {"E-YYY External with internal and workplace"}},
        {"", "E", false, true, false, "", {"E-NYN External only"}},
        {"", "I", true, true, false, "", {"I-YYN Internal with external"}},
        {"", "I", true, false, true, "", {"I-YNY Internal with workplace"}},
        {"", "W", false, false, true, "", {"W-NNY Workplace only"}},
        {"", "W", true, true, true, "", {"W-YYY Workplace with internal and external"}},
        {"", "N", true, false, false, "", {"Unknown Delivery Method", " - Predominant: 'N'"}},
        {"", "W", true, false, false, "", {"The predominant delivery mode W is not among the activity's modes"}},
        {"77", "", false, false, false, "", {"Delivery mode 77 is not a national code"}},
        {"10", "I", true, false, false, "", {"Delivery mode 10 is given beside the predominant delivery mode I"}},
        {"10", "", false, false, false, "Y", {"A delivery method with HELP code Y has no name of its own"}},
    };
    for (const Case& each : cases) {
        ImportBaseThread::DeliveryMethod key;
        key.avetmiss7 = com::String(each.avetmiss7);
        key.predominant = com::String(each.predominant);
        key.internal = each.internal;
        key.external = each.external;
        key.workplace = each.workplace;
        key.help = com::String(each.help);
        // The name or the lines of the failure go into the same list, so one comparison covers
        // both outcomes, and a key that should fail but gets a name is caught as well.
        Lines found;
        try {
            found.emplace_back(ImportDeliveryMethods::nameOf(key).text());
        } catch (e::Failure& failure) {
            found = linesOf(failure);
        }
        EXPECT_EQ(found, each.expected) << each.avetmiss7 << each.predominant;
    }
}

// The form of the text depends on which parts of the key are filled. A commitment leads to the
// "Smart & Skilled" form even when a course site is given too, as the second row shows with C1 and
// CS1.
TEST_F(ImportEnrolmentTest, AMadeFundingTypeIsDescribedFromItsKey)
{
    struct Case {
        const char* code;
        bool apprenticeship;
        const char* contract;
        const char* schedule;
        const char* commitment;
        const char* courseSite;
        const char* booking;
        const char* intake;
        const char* expected;
    };
    // Code 20 with contract PC9 and schedule S1 ends in "PC9 / S1", and without the schedule in
    // "PC9" alone. The course site and booking forms leave out the funding code, and the booking
    // form leaves out the apprenticeship as well.
    const std::vector<Case> cases = {
        {"11", false, "", "", "C1", "", "", "", "Imported Smart & Skilled 11, Non-Apprenticeship"},
        {"11", true, "", "", "C1", "CS1", "", "", "Imported Smart & Skilled 11, Apprenticeship"},
        {"11", false, "", "123", "", "", "", "7", "Imported 11, Non-Apprenticeship,/ 123 Intake 7"},
        {"20", true, "PC9", "S1", "", "", "", "", "Imported 20, Apprenticeship, PC9 / S1"},
        {"20", false, "PC9", "", "", "", "", "", "Imported 20, Non-Apprenticeship, PC9"},
        {"11", false, "", "", "", "CS42", "", "", "Imported Course Site Id CS42 - Desc Non-Apprenticeship"},
        {"11", true, "", "", "", "", "B7", "", "Imported Booking Id B7 - Desc"},
    };
    for (const Case& each : cases) {
        ImportBaseThread::FundingType key;
        key.fundingCode = com::String(each.code);
        key.apprenticeship = each.apprenticeship;
        key.purchasingContract = com::String(each.contract);
        key.purchasingSchedule = com::String(each.schedule);
        key.commitmentId = com::String(each.commitment);
        key.courseSiteId = com::String(each.courseSite);
        key.bookingId = com::String(each.booking);
        key.intakeNumber = com::String(each.intake);
        // Set for all rows, although only the course site and booking forms use it. The other rows
        // thereby show that the description does not slip into their text.
        key.description = com::String("Desc");
        EXPECT_STREQ(ImportFundingTypes::describe(key).text(), each.expected);
    }
}

}  // namespace importenrolmenttest
