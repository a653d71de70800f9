// The program completions and the Queensland administration payments of the national export on
// MariaDB and PostgreSQL: which completed enrolments are reported, the missing-USI warning, the
// payments against the pseudo-modules in both releases, a payment funded under another report-to
// body's funding type, and the apprenticeship client derived from the training contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ModuleEnrolmentRowsSupport.h"
#include "OdbcServerFixture.h"
#include "definition/schemaHandles.h"
#include "values/comCalendar.h"

namespace avetmissexportcompletionstest {

using nationaltest::quoted;
using nationaltest::TestNationalThread;
using nationaltest::Values;
using Lines = std::vector<std::string>;

// Tests in this fixture insert rows straight into the database, run the export with runNational,
// then read the records still held by national_->collection() and the messages in
// national_->held(). Both readers describe the latest run, so a test that loops over releases must
// check inside the loop.
class AvetmissExportCompletionsServer : public nationaltest::ModuleEnrolmentRowsServer {
protected:
    // The reporting body is a parameter rather than the fixture's reportTo so that a test can
    // create a type under a second body. The name is quoted here, so callers pass it plain.
    int fundingType(int body, const std::string& name)
    {
        return insert(schema::table::FundingType,
                      {{"reportTo", std::to_string(body)}, {"name", quoted(name)}, {"reportToAvetmiss", "1"}});
    }
    // Returns the event's identity, because certificates, statements of attainment and payments
    // are separate rows that point at an event. The date is passed unquoted, as year-month-day.
    int event(int enrolmentIdentity, const framework::ModelOfChoiceItem* type, const std::string& date)
    {
        return insert(schema::table::Event,
                      {{"enrolment", std::to_string(enrolmentIdentity)}, {"type", item(type)}, {"date", quoted(date)}});
    }
    // A payment has no kind or date of its own here: both sit on the event created for it, so the
    // event type and date are what decide whether and how it is reported.
    void payment(int enrolmentIdentity, const framework::ModelOfChoiceItem* type, const std::string& date)
    {
        insert(schema::table::AdministrationPayment, {{"event", std::to_string(event(enrolmentIdentity, type, date))}});
    }
    // The pointers are to the collection's own records, not copies, so read them before starting
    // another run. They keep the order of the walk, which the payments test relies on.
    std::vector<AvetmissActivity*> activities()
    {
        std::vector<AvetmissActivity*> found;
        com::Contains<AvetmissCollection, AvetmissActivity>::Iterate walk(national_->collection());
        while (AvetmissActivity* each = walk.next())
            found.push_back(each);
        return found;
    }
    // The course identifier of each program completed record, sorted.
    Lines completedCourses()
    {
        // A record without a course is listed as "-" instead of being dereferenced, so it shows up
        // as a mismatch in the comparison. Sorting makes the expected list independent of the
        // order in which the records were added.
        Lines found;
        com::Contains<AvetmissCollection, AvetmissQualification>::Iterate walk(national_->collection());
        while (AvetmissQualification* each = walk.next())
            found.push_back(each->course() ? each->course()->identifier().text() : "-");
        std::sort(found.begin(), found.end());
        return found;
    }
};

// Enrolments on either side of the period are run in both releases. A completion is expected when
// it, or its certificate, falls in the period, and the student without a USI is expected to give a
// single warning for two completions.
TEST_P(AvetmissExportCompletionsServer, CompletionsOfThePeriodAndACertificateOfThePeriodWithOneUsiWarning)
{
    const int type = fundingType(reportTo, "F1");
    // The third argument is the USI. The second student has none and gets two completed enrolments
    // below, which separates a warning per student from a warning per enrolment.
    const int withUsi = student({}, {}, "ABCDE12345");
    const int withoutUsi = student({});
    const std::string done = item(CHOICE(EnrolmentStatus, completedSuccessfully));
    struct Row {
        const char* course;
        int student;
        std::string status;
        const char* completion;
        const char* certificate;
    };
    // THIS completes in the period. LASTCERT completed before it, on 2018-11-01, but its
    // certificate of 2019-02-01 brings it in, while the certificate of 2018-12-01 leaves LASTOLD
    // out. LATER completes after the period, and TRAINING has a date inside it but not the
    // completed status.
    const Row rows[] = {
        {"THIS", withUsi, done, "2019-03-01", nullptr},
        {"LASTCERT", withUsi, done, "2018-11-01", "2019-02-01"},
        {"LASTOLD", withUsi, done, "2018-11-01", "2018-12-01"},
        {"LATER", withUsi, done, "2019-09-01", nullptr},
        {"TRAINING", withUsi, item(CHOICE(EnrolmentStatus, training)), "2019-03-01", nullptr},
        {"NOUSI1", withoutUsi, done, "2019-04-01", nullptr},
        {"NOUSI2", withoutUsi, done, "2019-05-01", nullptr},
    };
    for (const Row& each : rows) {
        const int made = enrolment(each.student, course({{"identifier", each.course}}), type,
                                   {{"status", each.status}, {"completionDate", quoted(each.completion)}});
        // A null certificate means that no event is added, so the completion date alone decides
        // for that row.
        if (each.certificate != nullptr)
            event(made, CHOICE(EventType, certificate), each.certificate);
    }
    for (int release : {2, 3}) {
        EXPECT_EQ(runNational(national(1, release), nullptr), "") << release;
        EXPECT_EQ(completedCourses(), (Lines{"LASTCERT", "NOUSI1", "NOUSI2", "THIS"})) << release;
        int warnings = 0;
        for (const AvetmissHeldError& held : national_->held()) {
            // Other messages may be held by the same run, so the USI warning is picked out by a
            // word of its text and the rest are ignored.
            if (std::string(held.message.text()).find("exemption") == std::string::npos)
                continue;
            ++warnings;
            EXPECT_TRUE(held.isWarning);
            EXPECT_EQ(held.type, CHOICE(AvetmissErrorType, student));
            // The warning stands at the student, not at either enrolment, which is why two
            // completions can share it.
            EXPECT_EQ(held.identity, withoutUsi);
            EXPECT_EQ(std::string(held.natFile.text()), "NAT00080");
            EXPECT_EQ(std::string(held.natField.text()), "Unique Student Identifier");
            EXPECT_EQ(std::string(held.message.text()), "USI is missing and no exemption applies");
        }
        // The checks in the loop above pass when no warning is found at all, so this count is what
        // proves that one was given.
        EXPECT_EQ(warnings, 1) << release;
        com::Contains<AvetmissCollection, AvetmissQualification>::Iterate walk(national_->collection());
        while (AvetmissQualification* each = walk.next()) {
            // The two releases fill different fields: release 3 must have a completion date,
            // release 2 a year as text. An empty year gives an empty substring, which fails the
            // comparison without throwing.
            if (release == 3) {
                EXPECT_FALSE(each->completionDate.isNull());
            } else {
                EXPECT_EQ(std::string(each->year.text()).substr(0, 2), "20");
            }
        }
    }
}

TEST_P(AvetmissExportCompletionsServer, TheIssuedFlagAndParchmentOfEachCompletionFromItsNewestEvent)
{
    // The events of all the run's completions are read together: each completion still takes its
    // own enrolment's newest event of its course's kind, and its number.
    const int type = fundingType(reportTo, "F1");
    const int learner = student({}, {}, "ABCDE12345");
    const std::string done = item(CHOICE(EnrolmentStatus, completedSuccessfully));
    // Learner, funding type, status and completion date are the same for each call, so differences
    // in the results come from the course's level and the events added afterwards.
    auto completed = [&](const char* identifier, const char* level) {
        return enrolment(learner, course({{"identifier", identifier}, {"levelOfEducation", level}}), type,
                         {{"status", done}, {"completionDate", "'2019-03-01'"}});
    };
    // TWO has two certificates, C1 of 2019-02-01 and C2 of 2019-05-01. The later event must supply
    // both number and date, so release 3 reports C2 with 01/05/2019.
    const int two = completed("TWO", "514");
    insert(schema::table::Certificate,
           {{"event", std::to_string(event(two, CHOICE(EventType, certificate), "2019-02-01"))}, {"number", "'C1'"}});
    insert(schema::table::Certificate,
           {{"event", std::to_string(event(two, CHOICE(EventType, certificate), "2019-05-01"))}, {"number", "'C2'"}});
    const int unnumbered = completed("UNNUMBERED", "514");
    // This certificate event has no Certificate row, so there is no number to report. The
    // completion still counts as issued and keeps the event's date.
    event(unnumbered, CHOICE(EventType, certificate), "2019-04-02");
    // The level 991 course takes its parchment from a statement of attainment. The certificate
    // event added to it below is dated 2019-06-01, later than the statement of 2019-03-04, so
    // choosing the newest event without regard to kind would lose S9.
    const int statement = completed("STATEMENT", "991");
    insert(schema::table::StatementOfAttainment,
           {{"event", std::to_string(event(statement, CHOICE(EventType, statementOfAttainment), "2019-03-04"))},
            {"number", "'S9'"}});
    // A certificate does not issue a statement course's completion, nor a statement a qualification's.
    event(statement, CHOICE(EventType, certificate), "2019-06-01");
    // The statement event is of the wrong kind for a level 514 course, so this completion must be
    // reported as not issued.
    event(completed("NONE", "514"), CHOICE(EventType, statementOfAttainment), "2019-03-05");
    struct Case {
        int release;
        Lines issued;
    };
    // A line is course, flag, number and date joined by single spaces, so empty parts leave spaces
    // behind. Release 2 expects neither number nor date and its lines end in two spaces;
    // UNNUMBERED in release 3 has two spaces where its number would be.
    const Case cases[] = {
        {2, {"NONE N  ", "STATEMENT Y  ", "TWO Y  ", "UNNUMBERED Y  "}},
        {3, {"NONE N  ", "STATEMENT Y S9 04/03/2019", "TWO Y C2 01/05/2019", "UNNUMBERED Y  02/04/2019"}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(runNational(national(1, each.release), nullptr), "") << each.release;
        Lines issued;
        com::Contains<AvetmissCollection, AvetmissQualification>::Iterate walk(national_->collection());
        while (AvetmissQualification* record = walk.next())
            issued.push_back(std::string(record->course()->identifier().text()) + " " + record->issued.text() + " " +
                             record->parchmentNumber.text() + " " + record->parchmentIssued.dateText());
        std::sort(issued.begin(), issued.end());
        EXPECT_EQ(issued, each.issued) << each.release;
    }
}

// Two enrolments of a client in one program completed on one day: the whole run, its Simplify step
// included. Where each has a certificate of its own the release 8.0 line holds two parchments: an
// error at each enrolment naming both, the client, the program and the fields, and nothing written;
// release 7.0 holds no parchment, nor do two completions without certificates, and the lines are
// one, merged with a warning naming both enrolments.
TEST_P(AvetmissExportCompletionsServer, CompletionsOfAProgramTheFileCannotTellApartAreRefusedUnlessTheirLinesAreOne)
{
    const int type = fundingType(reportTo, "F1");
    const int learner = student({}, {}, "BNGH7C75FN");
    // The student helper returns the row's identity, but the messages name the client by
    // identifier, so that is read back from the database.
    const std::string client =
        single("select [identifier] from [Student] where [_identity] = " + std::to_string(learner));
    const int program = course({{"identifier", "TWICE"}, {"levelOfEducation", "514"}});
    const std::string done = item(CHOICE(EnrolmentStatus, completedSuccessfully));
    std::vector<int> enrolments;
    // Only the enrolment and commencement dates differ between the two. The order matters later:
    // index 0 is the enrolment of 10 January and index 1 that of 20 January, where the merge is
    // expected to be held.
    for (const char* enrolled : {"'2019-01-10'", "'2019-01-20'"})
        enrolments.push_back(enrolment(learner, program, type,
                                       {{"status", done},
                                        {"completionDate", "'2019-03-01'"},
                                        {"enrolmentDate", enrolled},
                                        {"commencementDate", enrolled}}));
    struct Case {
        const char* what;
        int release;
        bool certificates;
        Lines held;
    };
    // The "%s" stands for the field name, which differs between the releases. The mergedAt lambda
    // below replaces it in a copy, so this text can be reused for each case.
    const std::string merged = "(w) NAT00130/%s: Merged by Simplify: the completions of TWICE by client " + client +
        ", enrolled 10/01/2019 and 20/01/2019, write the same line, which is written once";
    const std::string refused = "NAT00130/Parchment Issued: 2 completions of TWICE by client " + client +
        " would be one NAT00130 record but differ in Parchment Issued and Parchment Number: enrolled 10/01/2019 "
        "and 20/01/2019";
    auto mergedAt = [&](const char* field) { return std::string(merged).replace(merged.find("%s"), 2, field); };
    // The order of the cases matters. The first needs a database without certificates; the second
    // adds them and they stay for the third. Two expected messages mark a refused run, one marks a
    // merge, and the checks below use that count.
    const Case cases[] = {
        {"release 8.0, no certificates", 3, false, {mergedAt("Completion Date")}},
        {"release 8.0, a certificate each", 3, true, {refused, refused}},
        {"release 7.0, a certificate each", 2, true, {mergedAt("Year")}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A refused run keeps the set before it: each case's folder starts empty.
        for (const std::string& name : exporttest::namesIn(folder()))
            std::filesystem::remove(folder() + "/" + name);
        // The certificates are inserted once, when the first case that wants them finds the table
        // empty. Without the count the third case would add a second pair. Their dates and numbers
        // differ, which is what makes the two release 8.0 records distinct.
        if (each.certificates && single("select count(*) from [Certificate]") == "0")
            for (size_t index = 0; index < enrolments.size(); ++index)
                insert(schema::table::Certificate,
                       {{"event",
                         std::to_string(event(enrolments[index], CHOICE(EventType, certificate),
                                              index == 0 ? "2019-03-02" : "2019-03-05"))},
                        {"number", index == 0 ? "'C1'" : "'C2'"}});
        // The returned text is empty even for the refused run: a refusal is reported through the
        // held errors and the absence of files, so this check alone does not show that anything
        // was written.
        EXPECT_EQ(runNational(national(1, each.release), nullptr), "");
        Lines held;
        for (const std::string& line : nationaltest::heldLines(*national_))
            if (line.find("NAT00130") != std::string::npos)
                held.push_back(line);
        EXPECT_EQ(held, each.held);
        // Each refusal stands at its own enrolment; the merge at the enrolment merged.
        std::vector<int> at;
        // The identities are compared in the order held, so a refusal must name the first
        // enrolment and then the second, and a merge the second alone.
        for (const AvetmissHeldError& row : national_->held())
            if (std::string(row.natFile.text()) == "NAT00130")
                at.push_back(row.identity);
        EXPECT_EQ(at, each.held.size() == 2 ? enrolments : std::vector<int>{enrolments[1]});
        // A refused run writes no files.
        EXPECT_EQ(exporttest::namesIn(folder()).empty(), each.held.size() == 2);
        // A refusal leaves both records counted, while a merge leaves one.
        EXPECT_EQ(national_->collection()->counts(9).records, int(each.held.size() == 2 ? 2 : 1));
    }
}

TEST_P(AvetmissExportCompletionsServer, QueenslandPaymentsAgainstThePseudoModulesInBothReleases)
{
    const int type = fundingType(reportTo, "Q1");
    // The contract number is given without a client number, so the 12345678 expected in the
    // records has to be derived from "12345678/1" by dropping the separator and the last digit.
    const int made =
        enrolment(student({}, {}, "ABCDE12345"), course({}), type, {}, {{"apprenticeshipContract", "'12345678/1'"}});
    // Two payments fall inside the period. The other two, of 2018-12-31 and 2019-07-16, lie
    // outside it on either side and must add no record, which leaves two expected lines.
    payment(made, CHOICE(EventType, prepareForTraining), "2019-03-01");
    payment(made, CHOICE(EventType, completeSuccessfully), "2019-05-01");
    payment(made, CHOICE(EventType, prepareForTraining), "2018-12-31");
    payment(made, CHOICE(EventType, completeSuccessfully), "2019-07-16");
    for (int release : {2, 3}) {
        EXPECT_EQ(runNational(national(3, release), nullptr), "") << release;
        Lines found;
        for (AvetmissActivity* each : activities()) {
            // The delivery mode is read from a different field in each release. The lines are not
            // sorted, so the order of the records, SRTO1 before SRTO2, is part of what is checked.
            found.push_back(std::string(each->module()->identifier().text()) + " " + each->outcomeNational.text() +
                            " " + each->outcomeOrganisation.text() + " " + std::to_string(each->scheduledHours) + " " +
                            each->apprenticeStudent.text() + " " + each->fullTimeAttendance.text() + " " +
                            (release == 3 ? each->deliveryModeCombination : each->deliveryMode).text());
            // Only the release 3 records are linked to an organisation; in release 2 the pointer
            // must be null.
            EXPECT_EQ(each->organisation() != nullptr, release == 3);
        }
        const char* mode = release == 3 ? "NNN" : "90";
        EXPECT_EQ(
            found,
            (Lines{std::string("SRTO1 81 81 0 12345678 Y ") + mode, std::string("SRTO2 81 81 0 12345678 Y ") + mode}))
            << release << "\n"
            << ::testing::PrintToString(nationaltest::heldLines(*national_));
    }
    // The national funding source the payments report must be a national one.
    other("update [FundingType] set [codeNational] = 'ST' where [_identity] = " + std::to_string(type));
    // The same rows are run again with nothing changed but the funding type's national code, so
    // the error looked for below comes from that code.
    EXPECT_EQ(runNational(national(3, 3), nullptr), "");
    // The message is expected at the enrolment paid for, although the wrong value is on the
    // funding type. It is searched for in the list because other messages may be held there too.
    const Lines held = heldAt(CHOICE(AvetmissErrorType, enrolment), made);
    EXPECT_NE(std::find(held.begin(), held.end(),
                        "NAT00120/Funding National: The Funding Type National Funding Code must be valid"),
              held.end())
        << ::testing::PrintToString(held);
}

TEST_P(AvetmissExportCompletionsServer, APaymentFundedUnderAnotherBodysTypeIsAnErrorOfTheEnrolment)
{
    // A second reporting body, whose funding type is given to an enrolment that belongs to the
    // fixture's own body.
    const int otherBody = insert(schema::table::ReportTo, {{"identifier", "'0002'"}, {"state", "3"}});
    const int foreign = fundingType(otherBody, "Elsewhere");
    // The enrolment is created with the foreign type, then the update sets its own body to the
    // fixture's, so enrolment and funding type disagree. The update has no where clause and
    // touches every enrolment in the table; this test creates just one.
    const int made = enrolment(student({}, {}, "ABCDE12345"), course({}), foreign);
    other("update [Enrolment] set [reportTo] = " + std::to_string(reportTo));
    payment(made, CHOICE(EventType, prepareForTraining), "2019-03-01");
    EXPECT_EQ(runNational(national(3, 2), nullptr), "");
    // The payment must not become an activity record; the error at the enrolment takes its place.
    EXPECT_TRUE(activities().empty());
    bool found = false;
    for (const AvetmissHeldError& held : national_->held())
        if (held.identity == made && held.type == CHOICE(AvetmissErrorType, enrolment) && !held.isWarning) {
            EXPECT_NE(std::string(held.message.text()).find("Elsewhere belongs to another"), std::string::npos)
                << held.message.text();
            // The expectation inside the loop is skipped when no error matches, so this flag makes
            // a missing error fail the test.
            found = true;
        }
    EXPECT_TRUE(found) << ::testing::PrintToString(nationaltest::heldLines(*national_));
}

// Turns a clock into text such as 2019-03-01 for comparison, with "-" for a null clock so that a
// missing date is visible in the line.
std::string dayOf(const com::Clock& clock)
{
    if (clock.isNull())
        return "-";
    com::Calendar day;
    day.setClock(clock);
    char text[32];
    // The casts are needed because %d reads an int from the variable arguments, whatever types the
    // calendar's fields have. A usual date takes ten characters and the terminator, and snprintf
    // never writes past the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int(day.year), int(day.month), int(day.day));
    return text;
}

TEST_P(AvetmissExportCompletionsServer, TheVictorianProgramStatusOverTheEnrolmentAndThoseRecommencingIt)
{
    const int type = fundingType(reportTo, "V1");
    const int person = student({}, {}, "ABCDE12345");
    const std::string done = item(CHOICE(EnrolmentStatus, completedSuccessfully));
    const std::string completed = item(CHOICE(CompletionType, completed));
    // The values are taken by copy, so the status and uuid added here do not reach the caller. The
    // parameter named course hides the fixture's method of that name, hence this->course below.
    auto enrol = [&](const char* course, const char* level, Values values, int hours) {
        // A status given by the caller wins, otherwise the enrolment is completed. The right side
        // of an assignment is evaluated first since C++17, so count sees the map before the left
        // side adds an empty entry for the key.
        values["status"] = values.count("status") ? values["status"] : done;
        // Course and hours together keep the uuids apart, as in U-CHAIN10 and U-CHAINB5.
        values["uuid"] = quoted(std::string("U-") + course + std::to_string(hours));
        const int made =
            enrolment(person, this->course({{"identifier", course}, {"levelOfEducation", level}}), type, values);
        // Zero means that the funding is left without hours, which the expected lines show as "-"
        // rather than 0. The update relies on a Funding row already existing for the enrolment.
        if (hours > 0)
            other("update [Funding] set [uniqueSupervisedHours] = " + std::to_string(hours) +
                  " where [enrolment] = " + std::to_string(made));
        return made;
    };
    // Recommenced by a cancelled enrolment that ends later: the hours of both, its end and its code.
    const int chain = enrol("CHAIN", "514", {{"completionDate", "'2019-03-01'"}, {"completionType", completed}}, 10);
    // CHAINB points back at CHAIN and gets no line of its own in the result. Its 5 hours are added
    // to CHAIN's 10 to give 15, and its later end, 2019-05-01 against 2019-03-01, makes its
    // withdrawal decide the status, 40.
    enrol("CHAINB", "514",
          {{"status", item(CHOICE(EnrolmentStatus, cancelled))},
           {"completionDate", "'2019-05-01'"},
           {"completionType", item(CHOICE(CompletionType, withdrawnOfficial))},
           {"recommence", std::to_string(chain)}},
          5);
    // Recommenced by one still training: "30".
    const int training = enrol("TRAIN", "514", {{"completionDate", "'2019-03-01'"}, {"completionType", completed}}, 0);
    // This enrolment has no completion date, only a proposed one of 2019-12-01, which is later
    // than TRAIN's completion. The status becomes 30 although TRAIN itself is completed.
    enrol("TRAINB", "514",
          {{"status", item(CHOICE(EnrolmentStatus, training))},
           {"proposedCompletionDate", "'2019-12-01'"},
           {"recommence", std::to_string(training)}},
          0);
    // The remaining enrolments have no successor and share a completion date, so the status
    // depends on the enrolment itself: 10 with a certificate event, 20 without one, 25 for the
    // level 991 course and 85 when the completion type is missing.
    const int issued = enrol("ISSUED", "514", {{"completionDate", "'2019-04-01'"}, {"completionType", completed}}, 0);
    event(issued, CHOICE(EventType, certificate), "2019-04-02");
    enrol("QUAL", "514", {{"completionDate", "'2019-04-01'"}, {"completionType", completed}}, 0);
    enrol("SOA", "991", {{"completionDate", "'2019-04-01'"}, {"completionType", completed}}, 0);
    const int untyped = enrol("UNTYPED", "514", {{"completionDate", "'2019-04-01'"}}, 0);

    EXPECT_EQ(runNational(national(2, 3), nullptr), "");
    Lines found;
    com::Contains<AvetmissCollection, AvetmissQualification>::Iterate walk(national_->collection());
    // Hours are read only when their null flag is clear, so a missing value cannot pass for a real
    // zero.
    while (AvetmissQualification* each = walk.next())
        found.push_back(std::string(each->course()->identifier().text()) + " " + each->enrolmentStatus.text() + " " +
                        (each->uniqueSupervisedHoursNull ? "-" : std::to_string(each->uniqueSupervisedHours)) + " " +
                        dayOf(each->proposedCompletionDate) + " " + dayOf(each->completionDate));
    std::sort(found.begin(), found.end());
    // The later end of the chain picks the row whose status is reported; the record's own dates are
    // then the completion date of the enrolment completed.
    EXPECT_EQ(found,
              (Lines{"CHAIN 40 15 2019-03-01 2019-03-01", "ISSUED 10 - 2019-04-01 2019-04-01",
                     "QUAL 20 - 2019-04-01 2019-04-01", "SOA 25 - 2019-04-01 2019-04-01",
                     "TRAIN 30 - 2019-03-01 2019-03-01", "UNTYPED 85 - 2019-04-01 2019-04-01"}));
    Lines untypedErrors;
    for (const AvetmissHeldError& held : national_->held())
        if (held.identity == untyped && held.type == CHOICE(AvetmissErrorType, enrolment))
            untypedErrors.push_back(std::string(held.natFile.text()) + "/" + held.natField.text() + ": " +
                                    held.message.text());
    // The enrolment without a completion type is reported with status 85 and also holds this
    // error, its only one.
    EXPECT_EQ(untypedErrors, (Lines{"NAT00130/Enrolment Status: The Completion Type must not be blank"}));
}

// The TEST_P bodies above are patterns that run only once instantiated with parameters. This
// supplies the two servers; the plain TEST below needs no database and stands apart from it.
ODBC_ON_BOTH_SERVERS(AvetmissExportCompletionsServer);

TEST(AvetmissExportApprenticeshipClient, TakenFromAContractEndingInASeparatorAndADigit)
{
    struct Case {
        const char* contract;
        const char* client;
        const char* derived;
    };
    // A client is derived when the contract ends in a separator and a digit with something before
    // them: slash, backslash and T count, X does not. "1234T5" gives 1234, while "12345678/A"
    // lacks the digit and "/1" has nothing left, so both stay blank. A client already entered,
    // 999, is kept.
    const Case cases[] = {
        {"12345678/1", "", "12345678"},
        {"12345678\\2", "", "12345678"},
        {"1234T5", "", "1234"},
        {"12345678/A", "", ""},
        {"/1", "", ""},
        {"12345678X1", "", ""},
        {"12345678/1", "999", "999"},
    };
    com::Retained<AvetmissCollection> collection = AvetmissCollection::create();
    for (const Case& each : cases) {
        // A fresh record for each case matters, because a client left over from the case before
        // would count as entered and suppress the derivation.
        AvetmissActivity* activity = collection->add<AvetmissActivity>();
        activity->apprenticeContract.setText(each.contract);
        activity->apprenticeStudent.setText(each.client);
        // The function is static and changes the record in place, so it can be tested without a
        // thread, a run or a connection.
        AvetmissExportThread::deriveApprenticeshipClient(activity);
        EXPECT_EQ(std::string(activity->apprenticeStudent.text()), each.derived) << each.contract;
    }
}

}  // namespace avetmissexportcompletionstest
