// The plain record family on real MariaDB and PostgreSQL servers over the whole schema: the
// statements a plain record writes, the rows its save touches and none more, a record reused
// for the next row, and the parts that go in and out with their owner.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/raw/RawCancellationReason.h"
#include "recordclasses/raw/RawCourseFolderHasModule.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "recordclasses/raw/RawEvent.h"
#include "recordclasses/raw/RawPerson.h"
#include "recordclasses/raw/RawStudent.h"
#include "recordclasses/raw/RawStudentAvetmiss.h"
#include "recordclasses/raw/RawTrainingOrganisation.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace {

using namespace recordclassestest;
using fabrication::Value;

// Saves records to a live server and reads the tables back with hand-written SQL, so that what a
// save did is judged apart from the record's own loading. Rows that a record refers to are
// inserted and flushed first; then the record is filled, its parts are marked present or added,
// and the save runs. The fixture supplies a save that commits and a row count by identity, while a
// test that needs several saves in one transaction opens its own. Identities have to be noted
// while the record still holds them, since later checks look for rows after a reset or a removal.
class RawRecordsServer : public SchemaServerTest {
protected:
    void save(fabrication::Record& record)
    {
        // Each call is a transaction of its own, committed before the method returns, so the
        // counts that follow see the finished rows. If the save throws, the commit is not reached.
        odbc::Transaction transaction(database->alterCommand());
        record.save(transaction);
        transaction.commit();
    }

    // The number of rows of the table whose column holds the identity.
    int count(const std::string& table, const std::string& column, int identity)
    {
        // A count gives one row even when nothing matches, so a missing identity yields 0. An
        // empty result would make at() throw and fail the test instead of reading past the end.
        return std::stoi(
            rows(clientSql("select count(*) from [" + table + "] where [" + column + "] = " + std::to_string(identity)))
                .at(0)
                .at(0));
    }
};

// The column order of a plain record's statements is its members' order; its references bring
// no joins.
TEST_P(RawRecordsServer, StatementsListTheColumnsInTheMembersOrder)
{
    // The record comes from a factory, so it is built inside the loop and not while the table of
    // cases is being set up.
    struct Case {
        std::function<std::unique_ptr<fabrication::Record>()> make;
        const char* insert;
        const char* select;
    };
    // The system columns are written as literals and only the record's own values become
    // parameters. For TrainingOrganisation four literals stand before 14 question marks, one for
    // each column from abn to type.
    const Case cases[] = {
        // The address group between abn and contact; the summary is no column.
        {[] { return std::make_unique<RawTrainingOrganisation>(); },
         "insert into [TrainingOrganisation] ([_ordinal], [_created], [_modified], [_singleton], [abn], [address1], "
         "[address2], [country], [postcode], [state], [suburb], [contact], [email], [facsimile], [identifier], "
         "[name], [phone], [type]) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
         "?, ?, ?, ?)",
         "select [TrainingOrganisation].[_identity], [TrainingOrganisation].[_ordinal], [TrainingOrganisation].[abn], "
         "[TrainingOrganisation].[address1], [TrainingOrganisation].[address2], [TrainingOrganisation].[country], "
         "[TrainingOrganisation].[postcode], [TrainingOrganisation].[state], [TrainingOrganisation].[suburb], "
         "[TrainingOrganisation].[contact], [TrainingOrganisation].[email], [TrainingOrganisation].[facsimile], "
         "[TrainingOrganisation].[identifier], [TrainingOrganisation].[name], [TrainingOrganisation].[phone], "
         "[TrainingOrganisation].[type] from [TrainingOrganisation]"},
        {[] { return std::make_unique<RawCancellationReason>(); },
         "insert into [CancellationReason] ([_ordinal], [_created], [_modified], [formal], [name]) values (1, "
         "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, ?, ?)",
         "select [CancellationReason].[_identity], [CancellationReason].[_ordinal], [CancellationReason].[formal], "
         "[CancellationReason].[name] from [CancellationReason]"},
        // A reference with no values inside writes no join.
        {[] { return std::make_unique<RawCourseFolderHasModule>(); },
         "insert into [CourseFolderHasModule] ([_ordinal], [_created], [_modified], [course], [courseFolder], "
         "[module]) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, ?, ?, ?)",
         "select [CourseFolderHasModule].[_identity], [CourseFolderHasModule].[_ordinal], "
         "[CourseFolderHasModule].[course], [CourseFolderHasModule].[courseFolder], [CourseFolderHasModule].[module] "
         "from [CourseFolderHasModule]"},
    };
    for (const Case& each : cases) {
        com::AutoreleaseScope scope;
        std::unique_ptr<fabrication::Record> record = each.make();
        odbc::Command* command = database->queryCommand();
        com::String insert;
        std::uint16_t parameter = 0;
        record->writeInsert(insert, *command, parameter, false);
        EXPECT_EQ(each.insert, text(insert));
        // The command is reset and the parameter counter goes back to zero before the select is
        // written, so nothing numbered or bound for the insert carries over into it.
        command->reset();
        fabrication::SqlSelect select(false);
        parameter = 0;
        // The select of a load, as the record writes it.
        const std::string table = text(record->table()->text());
        // The order of calls makes the text: the head brings the identity and the ordinal,
        // writeSelectColumns puts the record's columns after them, and from() names the table
        // last.
        select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", table.c_str(), table.c_str());
        record->writeSelectColumns(select, *command, parameter);
        select.from(record->table());
        EXPECT_EQ(each.select, text(select.text()));
        command->reset();
    }
}

// A student refers to its person by identity alone: the save writes the student and no person,
// and a reference set from a person not yet saved stays null.
TEST_P(RawRecordsServer, AStudentWritesNoPersonRow)
{
    com::AutoreleaseScope scope;
    // The person goes in directly and ahead of the save, so the student has a row to refer to and
    // the count taken below already includes it.
    int person = newIdentity();
    insert("Person", person, {});
    flush();
    RawPerson unsaved;
    RawStudent student;
    student.person.set(unsaved);
    EXPECT_TRUE(student.person.isNull());
    // Set before the fill, so the checks at the end hold only if the fill leaves a reference that
    // is already set as it is.
    student.person.setIdentity(person);
    fillWithRows(student);
    // The whole table is counted, because a person written by mistake would carry an identity the
    // test does not know.
    int persons = std::stoi(rows(clientSql("select count(*) from [Person]")).at(0).at(0));
    save(student);
    // The identity used for the load below means something only once the save has turned the new
    // record into a stored one, hence an assertion that ends the test.
    ASSERT_FALSE(student.isNew());
    EXPECT_EQ(persons, std::stoi(rows(clientSql("select count(*) from [Person]")).at(0).at(0)));
    EXPECT_EQ(1, count("Student", "person", person));

    // A second, empty record does the loading, so the person's identity it shows can only have
    // come from the row.
    RawStudent read;
    read.loadUsing(database->queryCommand(), student.identity());
    EXPECT_EQ(person, read.person.identity());
}

// One record serves row after row in one transaction: each reset row goes in as a new row with
// its own child, and the rows before keep theirs.
TEST_P(RawRecordsServer, AResetRecordInsertsTheNextRowWithItsOwnChildren)
{
    com::AutoreleaseScope scope;
    const int fundingType = newIdentity();
    insert("FundingType", fundingType, {});
    flush();
    RawEnrolment enrolment;
    std::vector<int> enrolments, fundings;
    // Opened here instead of through the fixture's save, because the three rows have to share one
    // transaction and one commit.
    odbc::Transaction transaction(database->alterCommand());
    for (int row = 0; row < 3; ++row) {
        // The first pass resets a record that is still new, which changes nothing. From the second
        // pass on, the reset makes the stored enrolment new again and drops the funding of the row
        // before; without it the next save would not be the insert of a new row.
        enrolment.reset();
        EXPECT_TRUE(enrolment.isNew());
        EXPECT_EQ(0, enrolment.funding.count());
        fillWithRows(enrolment);
        // The row number goes into the enrolment and its funding alike, so a row overwritten or a
        // child moved by a later pass shows up: the second pass must leave "row 1" with "booking
        // 1".
        enrolment.ecafId.set(("row " + std::to_string(row)).c_str());
        RawEnrolment::Funding* funding = nullptr;
        enrolment.funding.addNew(funding);
        fillWithRows(funding->record());
        funding->type.setIdentity(fundingType);
        funding->bookingId.set(("booking " + std::to_string(row)).c_str());
        enrolment.save(transaction);
        // Both identities are copied out now, because the next reset clears the enrolment's and
        // empties the list that holds the funding.
        enrolments.push_back(enrolment.identity());
        fundings.push_back(funding->record().identity());
    }
    transaction.commit();

    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // The full result is compared, not just its first row: a lost child would give no rows,
        // and a child taken over from another enrolment would give two.
        EXPECT_EQ(
            (std::vector<std::vector<std::string>>{{std::to_string(fundings[row]), "booking " + std::to_string(row)}}),
            rows(clientSql("select [_identity], [bookingId] from [Funding] where [enrolment] = " +
                           std::to_string(enrolments[row]))));
        EXPECT_EQ(
            "row " + std::to_string(row),
            rows(clientSql("select [ecafId] from [Enrolment] where [_identity] = " + std::to_string(enrolments[row])))
                .at(0)
                .at(0));
    }
    EXPECT_NE(enrolments[0], enrolments[1]);
    EXPECT_NE(fundings[1], fundings[2]);
}

// Only the parts marked present go in with their owner; a part marked absent goes out at the
// next save with everything below it.
TEST_P(RawRecordsServer, AnEventWritesItsPresentPartsAndRemovesAnAbsentOne)
{
    com::AutoreleaseScope scope;
    RawEvent event;
    event.type.setItem(CHOICE(EventType, invoice));
    event.subject.set("Invoice");
    fillWithRows(event);
    // Presence is marked level by level: the invoice here and its number further down. The due
    // children need no mark, because addNew makes them present.
    event.invoice.setPresent(true);
    fillWithRows(event.invoice);
    event.invoice.reference.set("INV-1");
    for (int due = 0; due < 2; ++due) {
        RawEvent::Invoice::Due* added = nullptr;
        event.invoice.due.addNew(added);
        fillWithRows(added->record());
        // The two passes give 1000 and 2000. The query below sorts by amount, so the order in
        // which the rows were inserted does not matter.
        added->amount.storage().set(1000 * (due + 1));
    }
    event.invoice.number.setPresent(true);
    event.invoice.number.number.set("N-1");
    save(event);

    // Noted before the invoice is removed, since the counts after the second save still need the
    // identity it had in order to find rows left behind.
    const int identity = event.identity(), invoice = event.invoice.identity();
    EXPECT_EQ(1, count("Event", "_identity", identity));
    EXPECT_EQ(1, count("Invoice", "event", identity));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"1000"}, {"2000"}}),
              rows(clientSql("select [amount] from [InvoiceDue] where [invoice] = " + std::to_string(invoice) +
                             " order by [amount]")));
    EXPECT_EQ(1, count("InvoiceNumber", "invoice", invoice));
    // These are the event's 20 other parts, extensions and child lists alike. An empty or unmarked
    // part must leave no row in its table.
    for (const char* other : {"AcademicTranscript",
                              "AdministrationPayment",
                              "Certificate",
                              "EmployerEvent",
                              "EventReference",
                              "EventTask",
                              "Letter",
                              "ModuleEvent",
                              "PlacementHours",
                              "QueenslandEmploymentSurvey",
                              "ReceivePayment",
                              "RefresherLetter",
                              "Sent",
                              "StatementOfAttainment",
                              "StatementOfAttendance",
                              "StatementOfFees",
                              "StatementOfParticipation",
                              "UnitOfStudyEvent",
                              "VetFeeHelpCan",
                              "VetFeeHelpIn"})
        EXPECT_EQ(0, count(other, "event", identity)) << other;

    // Only the invoice is unmarked. Its due list and number are left as they were, so their rows
    // can go only because their owner goes.
    event.invoice.setPresent(false);
    save(event);
    EXPECT_EQ(1, count("Event", "_identity", identity));
    EXPECT_EQ(0, count("Invoice", "event", identity));
    EXPECT_EQ(0, count("InvoiceDue", "invoice", invoice));
    EXPECT_EQ(0, count("InvoiceNumber", "invoice", invoice));
}

// A preloaded list holds a child for every code, none present: only the codes marked go in, and
// a code unmarked goes out.
TEST_P(RawRecordsServer, APreloadedListWritesTheMarkedCodesOnly)
{
    com::AutoreleaseScope scope;
    RawStudentAvetmiss avetmiss;
    fillWithRows(avetmiss);
    avetmiss.disability.preload();
    avetmiss.priorEducation.preload();
    // With more than two children, marking two still leaves some unmarked, and marked[1] further
    // down is sure to exist.
    ASSERT_GT(avetmiss.disability.count(), 2);
    save(avetmiss);
    const int identity = avetmiss.identity();
    EXPECT_EQ(0, count("StudentDisability", "studentAvetmiss", identity));
    EXPECT_EQ(0, count("StudentPriorEducation", "studentAvetmiss", identity));

    // The pointers are kept across both later saves: the children stay in the list whether or not
    // they have a row.
    std::vector<RawStudentAvetmiss::Disability*> marked;
    fabrication::RecordChildren<RawStudentAvetmiss, RawStudentAvetmiss::Disability>::Iterate walk(avetmiss.disability);
    while (RawStudentAvetmiss::Disability* child = walk.next())
        if (marked.size() < 2)
            marked.push_back(child);
    for (RawStudentAvetmiss::Disability* child : marked)
        child->record().setPresent(true);
    save(avetmiss);
    auto stored = [&] {
        std::vector<std::string> codes;
        for (const auto& row : rows(clientSql("select [disability] from [StudentDisability] where "
                                              "[studentAvetmiss] = " +
                                              std::to_string(identity) + " order by [disability]")))
            codes.push_back(row.at(0));
        return codes;
    };
    // The query returns the codes sorted, so this comparison also needs the list's first two
    // children to stand in the order of their codes.
    const std::string first = text(marked[0]->disability.code()), second = text(marked[1]->disability.code());
    EXPECT_EQ((std::vector<std::string>{first, second}), stored());
    EXPECT_EQ(0, count("StudentPriorEducation", "studentAvetmiss", identity));

    marked[0]->record().setPresent(false);
    save(avetmiss);
    EXPECT_EQ(std::vector<std::string>{second}, stored());
    // Unmarking takes the row away but not the child, which stays in memory with its code and can
    // be marked again.
    EXPECT_EQ(first, text(marked[0]->disability.code()));
}

// Parameterised tests run only through an instantiation; this one gives the suite its run on each
// of the two servers.
ODBC_ON_BOTH_SERVERS(RawRecordsServer);

}  // namespace
