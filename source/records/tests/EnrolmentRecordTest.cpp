// The enrolment records on real MariaDB and PostgreSQL servers: what an enrolment's statements
// and its module enrolment rows' name, the two records over one module enrolment agreeing, and
// enrolments, pre-enrolments and pre-events with their parts and lists going in and coming back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnrolmentWorld.h"
#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/EnrolmentAlter.h"
#include "recordclasses/alter/ModuleEnrolmentAlter.h"
#include "recordclasses/alter/PreEnrolmentAlter.h"
#include "recordclasses/alter/PreEventAlter.h"
#include "records/SqlSelect.h"

namespace {

using namespace recordclassestest;

// Checks records against live servers by saving them through one object and reading them back
// through a fresh one, so that what is compared has been through the database. makeWorld()
// supplies the rows that references point to, and fill() turns them into an enrolment ready to
// save. The first test looks at statement text alone: statements() has a record write its insert
// and its select, and ownColumns() picks the record's own names out of the select. The later tests
// store, save, load and compare in that order, since each record needs its identity before another
// can load it.
std::vector<std::string> ownColumns(const std::string& sql, const std::string& table)
{
    std::vector<std::string> names;
    // Both brackets belong to the prefix, so "[Enrolment].[" does not match inside
    // "[ModuleEnrolment].[", and columns of joined tables are passed over.
    std::string own = "[" + table + "].[";
    for (size_t at = sql.find(own); at != std::string::npos; at = sql.find(own, at + 1)) {
        // In "[Enrolment].[agent]" the prefix is 13 characters long and the closing bracket is at
        // 18, so the name is the 18 - 0 - 13 = 5 characters from 13, "agent".
        std::string name = sql.substr(at + own.size(), sql.find(']', at + own.size()) - at - own.size());
        if (name[0] != '_')
            names.push_back(name);
    }
    return names;
}

// Adds to the world fixture the two helpers the tests below share: one that reads column names out
// of a record's statements and one that fills an enrolment.
class EnrolmentServer : public EnrolmentWorldTest {
protected:
    // The columns of the record's insert and of its select, the system columns left out.
    std::pair<std::vector<std::string>, std::vector<std::string>> statements(fabrication::Record& record)
    {
        // The vectors handed back hold std::string copies, so nothing the caller receives depends
        // on objects that go with this scope.
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        com::String insert;
        std::uint16_t parameter = 0;
        record.writeInsert(insert, *command, parameter, false);
        std::string sql = text(insert);
        // Only the table and column list before the values is wanted. If " values " were not
        // found, find() would give npos and substr() would keep the whole text.
        sql = sql.substr(0, sql.find(" values "));
        std::vector<std::string> inserted;
        // The first name is the table's.
        for (size_t at = sql.find('[', sql.find(']')); at != std::string::npos; at = sql.find('[', at + 1)) {
            // The outer search begins after the table's closing bracket, so each opening bracket
            // met here starts a column name, which runs to the next closing one.
            std::string name = sql.substr(at + 1, sql.find(']', at) - at - 1);
            if (name[0] != '_')
                inserted.push_back(name);
        }
        // One command serves both builders, so it is reset between them and once more after the
        // select. Neither statement is executed here; only the text is read.
        command->reset();
        fabrication::SqlSelect select(false);
        std::uint16_t column = 0;
        record.writeValueColumns(select, *command, column);
        command->reset();
        // The table name comes from the record's model, which lets the same helper serve an
        // enrolment and the rows of its list.
        return {inserted, ownColumns(text(select.text()), text(record.model()->name()->text()))};
    }

    // An enrolment of the world's student in its course on the date, with every column it must have.
    void fill(EnrolmentAlter& enrolment, const World& w, int month)
    {
        // References are stored by identity alone, so the rows they name must already exist in the
        // world when the enrolment is saved.
        enrolment.student.storeIdentity(w.student);
        enrolment.course.storeIdentity(w.course);
        enrolment.reportTo.storeIdentity(w.reportTo);
        enrolment.brand.storeIdentity(w.brand);
        enrolment.defaultDeliveryLocation.storeIdentity(w.deliveryLocation);
        enrolment.defaultDeliveryMethod.storeIdentity(w.deliveryMethod);
        // Only the month varies between calls: month 5 gives 3 May 2025. Two enrolments filled
        // with the same month therefore share student, course and date.
        day(enrolment.enrolmentDate, 2025, month, 3);
        choose(enrolment.status, "enrolled");
        for (fabrication::ClassificationValue* code :
             {&enrolment.attendance, &enrolment.defaultConcessionType, &enrolment.eligibilityExemption,
              &enrolment.enrolmentCategory, &enrolment.studyReason, &enrolment.trainingPlanDeveloped,
              &enrolment.trainingType})
            code->set("1");
        enrolment.ecafId.set("E-1");
        // Built from a new identity on each call, so enrolments that agree in student, course and
        // date still differ here, and a clash between them does not come from this column.
        enrolment.uuid.set(("u-" + std::to_string(newIdentity())).c_str());
        enrolment.tuitionFee.storage().set(150000);
        enrolment.vetFeeHelp.storage().set(0);
        enrolment.vetInSchools.storage().set(1);
        enrolment.employerIsPlacement.storage().set(0);
    }
};

// Needs no stored rows: a blank record can write both statements, and the database is used just
// for its command.
TEST_P(EnrolmentServer, StatementsNameTheBoundColumnsInOrderAndTheDefaultRowsOnlyTheirOwn)
{
    EnrolmentAlter enrolment;
    // The names are in alphabetical order and comparing vectors checks position as well as
    // content, so a new column has to be added at its sorted place. Names with a leading
    // underscore do not belong here, because both readers drop them.
    std::vector<std::string> columns = {"agent",
                                        "archiveBox",
                                        "attendance",
                                        "brand",
                                        "cancellationReason",
                                        "commencementDate",
                                        "commencementOverride",
                                        "completionDate",
                                        "completionType",
                                        "concessionReference",
                                        "course",
                                        "createdBy",
                                        "defaultAssessmentMethod",
                                        "defaultConcessionType",
                                        "defaultDeliveryLocation",
                                        "defaultDeliveryMethod",
                                        "defaultFunding",
                                        "ecafId",
                                        "eligibilityExemption",
                                        "employer",
                                        "employerContact",
                                        "employerIsPlacement",
                                        "employmentAgency",
                                        "enrolmentCategory",
                                        "enrolmentDate",
                                        "intake",
                                        "modifiedBy",
                                        "program",
                                        "proposedCommencementDate",
                                        "proposedCompletionDate",
                                        "proposedResumeDate",
                                        "recentDate",
                                        "recommence",
                                        "reportTo",
                                        "school",
                                        "status",
                                        "student",
                                        "studyMode",
                                        "studyReason",
                                        "supersede",
                                        "suspendedDate",
                                        "trainer",
                                        "trainingPlanDeveloped",
                                        "trainingType",
                                        "tuitionFee",
                                        "uuid",
                                        "vetFeeHelp",
                                        "vetInSchools"};
    auto [inserted, selected] = statements(enrolment);
    EXPECT_EQ(columns, inserted);
    EXPECT_EQ(columns, selected);

    // The list's helper gives a record to write statements with although the enrolment has no
    // module enrolment rows yet.
    auto [rowInserted, rowSelected] = statements(enrolment.moduleEnrolments.helper().record());
    EXPECT_EQ(moduleEnrolmentDefaults, rowInserted);
    EXPECT_EQ(moduleEnrolmentDefaults, rowSelected);
}

// Two classes write the same stored row in turn, and after each save the other class loads it, so
// a column bound differently in one of them shows up as a disagreement.
TEST_P(EnrolmentServer, TheModuleEnrolmentAndTheEnrolmentsDefaultRowAgreeOnTheirTenColumns)
{
    traced([&] {
        World w = makeWorld();
        int assessment = newIdentity(), funding = newIdentity();
        // Values are given as SQL text: strings carry their own single quotes, while the
        // identities in the funding row below are written without any.
        insert("AssessmentMethod", assessment, {{"name", "'Observation " + std::to_string(assessment) + "'"}});
        insert("Funding", funding,
               {{"enrolment", std::to_string(w.enrolment)},
                {"type", std::to_string(w.fundingTypes[0])},
                {"apprenticeshipContract", "'A" + std::to_string(funding) + "'"}});
        // Comes after the inserts and before any record is loaded or saved, because the records
        // below refer to both new rows.
        flush();
        com::AutoreleaseScope scope;
        // Compares four references, one classification code and five default flags, which makes
        // the ten columns: 4 + 1 + 5.
        auto agree = [&](ModuleEnrolmentAlter& whole, EnrolmentAlter::ModuleEnrolment& row) {
            EXPECT_EQ(whole.assessmentMethod.identity(), row.assessmentMethod.identity());
            EXPECT_EQ(whole.deliveryLocation.identity(), row.deliveryLocation.identity());
            EXPECT_EQ(whole.deliveryMethod.identity(), row.deliveryMethod.identity());
            EXPECT_EQ(whole.funding.identity(), row.funding.identity());
            EXPECT_EQ(text(whole.concessionType.code()), text(row.concessionType.code()));
            // Only the first pair names its type. The others are built to match it, which works
            // because the flags have one type on both sides.
            for (auto [a, b] : {std::pair{&whole.assessmentMethodIsDefault, &row.assessmentMethodIsDefault},
                                {&whole.concessionTypeIsDefault, &row.concessionTypeIsDefault},
                                {&whole.deliveryLocationIsDefault, &row.deliveryLocationIsDefault},
                                {&whole.deliveryMethodIsDefault, &row.deliveryMethodIsDefault},
                                {&whole.fundingIsDefault, &row.fundingIsDefault}})
                EXPECT_EQ(a->storage().value(), b->storage().value());
        };

        // Written whole, read through the enrolment's row.
        ModuleEnrolmentAlter whole;
        // Loading first makes the later save a change to the world's existing row. The flags not
        // set below keep their loaded values and are still compared.
        whole.loadUsing(database->queryCommand(), w.moduleEnrolments[0]);
        whole.assessmentMethod.storeIdentity(assessment);
        whole.assessmentMethodIsDefault.storage().set(1);
        whole.concessionType.set("2");
        whole.deliveryLocation.storeIdentity(w.deliveryLocation);
        whole.deliveryMethod.storeIdentity(w.deliveryMethod);
        whole.deliveryMethodIsDefault.storage().set(1);
        whole.funding.storeIdentity(funding);
        whole.fundingIsDefault.storage().set(0);
        // Not among the columns the enrolment's row binds; it is set here so that the end of the
        // test can show it survived a save through that row.
        day(whole.moduleDate, 2024, 7, 9);
        save(whole);
        EnrolmentAlter enrolment;
        com::Retained<EnrolmentAlter::ModuleEnrolment> made;
        // The row is made by hand with the enrolment as its owner instead of through the list.
        // adopt() takes over the reference that new gives, and the enrolment is declared earlier
        // so that it outlives the row.
        made.adopt(new EnrolmentAlter::ModuleEnrolment(enrolment));
        EnrolmentAlter::ModuleEnrolment& row = *made;
        row.record().loadUsing(database->queryCommand(), w.moduleEnrolments[0]);
        // The enrolment object was never loaded, so this identity comes from the stored row.
        EXPECT_EQ(w.enrolment, row.refer().identity());
        agree(whole, row);

        // Written through the row, read whole: the columns the row does not bind stay as they were.
        row.assessmentMethod.setNull();
        // These changes reverse the first half: a reference becomes null, and fundingIsDefault
        // goes from 0 to 1 along with a different funding.
        row.concessionTypeIsDefault.storage().set(1);
        row.deliveryLocationIsDefault.storage().set(1);
        row.funding.storeIdentity(w.funding);
        row.fundingIsDefault.storage().set(1);
        // Saves the row's record by itself; the blank enrolment that owns it is not written. From
        // here on the first record holds outdated values, so a new one is loaded for the
        // comparison.
        save(row.record());
        ModuleEnrolmentAlter back;
        back.loadUsing(database->queryCommand(), w.moduleEnrolments[0]);
        agree(back, row);
        // Asked for separately because the comparison above looks at identities and does not ask
        // either side whether it is null.
        EXPECT_TRUE(back.assessmentMethod.isNull());
        EXPECT_EQ(w.funding, back.funding.identity());
        EXPECT_EQ(w.module, back.module.identity());
        // The display text puts day before month, so 2024, 7, 9 reads back as 09/07/2024.
        EXPECT_EQ("09/07/2024", text(back.moduleDate.displayText()));
    });
}

TEST_P(EnrolmentServer, AnEnrolmentKeepsItsSurveyAndFundingsAndIsOneAStudentCourseAndDate)
{
    traced([&] {
        World w = makeWorld();
        com::AutoreleaseScope scope;
        EnrolmentAlter enrolment;
        fill(enrolment, w, 5);
        enrolment.concessionReference.set("CR-9");
        // The part must be marked present for its values to be stored with the enrolment.
        enrolment.survey.setPresent(true);
        enrolment.survey.hearAboutUs.storeIdentity(w.hearAboutUs);
        enrolment.survey.hearAboutUsSpecify.set("A friend");
        // The two rows differ in their contract alone, so that is what tells them apart when the
        // lists are compared.
        for (const char* contract : {"AC-1", "AC-2"}) {
            EnrolmentAlter::Funding& funding = addRow(enrolment.fundings);
            funding.apprenticeshipContract.set(contract);
            funding.type.storeIdentity(w.fundingTypes[0]);
            funding.tuitionFeeRate.storage().set(1250);
        }
        save(enrolment);

        EnrolmentAlter read;
        read.loadUsing(database->queryCommand(), enrolment.identity());
        expectSame(enrolment, read);
        EXPECT_EQ(2, read.fundings.count());
        EXPECT_EQ("A friend", text(read.survey.hearAboutUsSpecify.displayText()));

        // Has neither survey nor fundings and carries another uuid, but repeats the student, the
        // course and 3 May 2025.
        EnrolmentAlter twice;
        fill(twice, w, 5);
        // Opened here instead of using the save() helper, because the save is expected to throw
        // and no commit may follow it.
        odbc::Transaction transaction(database->alterCommand());
        EXPECT_THROW(twice.save(transaction), e::Duplicate);
    });
}

TEST_P(EnrolmentServer, APreEnrolmentWithFundingsAndAPreEventWithItsTaskRoundTrip)
{
    traced([&] {
        World w = makeWorld();
        com::AutoreleaseScope scope;
        PreEnrolmentAlter pre;
        pre.student.storeIdentity(w.student);
        pre.course.storeIdentity(w.course);
        pre.brand.storeIdentity(w.brand);
        pre.reportTo.storeIdentity(w.reportTo);
        day(pre.startDate, 2025, 2, 10);
        choose(pre.status, "started");
        pre.vetInSchools.storage().set(0);
        // There is one funding for each of the world's two types, and the booking text contains
        // the type's identity, so a booking read back with the wrong type would show.
        for (int type : w.fundingTypes) {
            PreEnrolmentAlter::Funding& funding = addRow(pre.fundings);
            funding.bookingId.set(("B-" + std::to_string(type)).c_str());
            funding.type.storeIdentity(type);
        }
        // Has to come before the event is filled, because the event refers to the pre-enrolment by
        // the identity it has once saved.
        save(pre);
        PreEnrolmentAlter preRead;
        preRead.loadUsing(database->queryCommand(), pre.identity());
        expectSame(pre, preRead);
        EXPECT_EQ(2, preRead.fundings.count());

        PreEventAlter event;
        event.enrolment.storeIdentity(pre.identity());
        day(event.date, 2025, 2, 11);
        event.subject.set("Documents received");
        choose(event.type, "taskComplete");
        // The task is a part of the event, and the reference inside it leads to the world's task
        // row.
        event.task.setPresent(true);
        event.task.task.storeIdentity(w.preTask);
        save(event);
        PreEventAlter eventRead;
        eventRead.loadUsing(database->queryCommand(), event.identity());
        expectSame(event, eventRead);
        EXPECT_TRUE(eventRead.task.isPresent());
        // Only the task's identity was stored in the event. The name has to come from the row it
        // refers to, read along with the event.
        EXPECT_EQ("PreTask " + std::to_string(w.preTask), text(eventRead.task.task.name.displayText()));
        // Reaches two references away, from the event to the pre-enrolment and on to its student.
        EXPECT_EQ(w.studentIdentifier, text(eventRead.enrolment.student.identifier.displayText()));
    });
}

// Parameterised tests run only once their suite is instantiated, so leaving this out would leave
// every test above unrun.
ODBC_ON_BOTH_SERVERS(EnrolmentServer);

}  // namespace
