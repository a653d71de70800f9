// The event record with its parts and lists: its shape before any row, its one select against the
// products' limits, and on real MariaDB and PostgreSQL servers an invoice event saved whole in one
// transaction, read back into a fresh record, changed, refused when stale and removed.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "EnrolmentWorld.h"
#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "RecordTableName.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/EnrolmentAlter.h"
#include "recordclasses/alter/EventAlter.h"
#include "recordclasses/alter/ModuleEnrolmentAlter.h"
#include "recordclasses/alter/PreEventAlter.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/SqlSelect.h"

namespace {

using namespace recordclassestest;

using recordtablename::tableOf;

// Exercises the event record at three depths, each with its own fixture. EventShape walks the
// objects a blank record builds and checks who owns whom, with no server. EventSelect assembles
// the reading statement as text and measures it without executing it. EventServer takes one event
// through its whole life: fill, save, load, compare, change, refuse a stale copy, remove.
// partTables() and listTables() give the expected structure as table names, and the select test
// uses the first again to look for a join for each part.
std::vector<std::string> partTables(fabrication::Record& record)
{
    std::vector<std::string> tables;
    fabrication::Record::Extensions::Iterate parts(&record);
    // next() gives null after the last part. Only the record's direct parts are met: InvoiceNumber
    // is listed for the invoice and not for the event.
    while (fabrication::RecordExtend_* part = parts.next())
        tables.push_back(tableOf(*part));
    return tables;
}

// Takes each table from the list's helper record instead of from a row, so a list with no rows is
// named as well.
std::vector<std::string> listTables(fabrication::Record& record)
{
    std::vector<std::string> tables;
    fabrication::Record::Children::Iterate lists(&record);
    while (fabrication::RecordChildren_* list = lists.next())
        tables.push_back(tableOf(list->helper().record()));
    return tables;
}

// The two number parts are classes of their own, each over its own table.
static_assert(!std::is_same_v<EventAlter::Invoice::Number, EventAlter::ReceivePayment::Number>);
// The module enrolments of an enrolment follow its defaults through plain references; the module
// enrolment's own record reaches the same rows through typed ones.
static_assert(std::is_same_v<decltype(EnrolmentAlter::ModuleEnrolment::assessmentMethod), fabrication::ReferValue>);
static_assert(std::is_same_v<decltype(ModuleEnrolmentAlter::assessmentMethod), AssessmentMethodRefer>);

// For tests that need the schema but no server.
class EventShape : public ::testing::Test {
protected:
    // A fatal assertion in SetUp() keeps the test body from running, so no record is built when
    // the schema could not be.
    void SetUp() override { ASSERT_TRUE(schemadefinitiontest::builtSchema()); }
    // As a member it exists before the test body starts and goes after the body's own records have
    // been destroyed.
    com::AutoreleaseScope scope;
};

TEST_F(EventShape, ABlankEventHoldsEveryPartAndListAndEachRowItsLines)
{
    // The parts and lists are members, so they can be walked and asked for their owners before
    // anything is loaded or stored.
    EventAlter event;
    EXPECT_EQ(
        (std::vector<std::string>{"AcademicTranscript", "AdministrationPayment", "Certificate", "EventTask", "Invoice",
                                  "Letter", "PlacementHours", "QueenslandEmploymentSurvey", "ReceivePayment",
                                  "RefresherLetter", "Sent", "StatementOfAttainment", "StatementOfAttendance",
                                  "StatementOfFees", "StatementOfParticipation", "VetFeeHelpCan", "VetFeeHelpIn"}),
        partTables(event));
    EXPECT_EQ((std::vector<std::string>{"EmployerEvent", "EventReference", "ModuleEvent", "UnitOfStudyEvent"}),
              listTables(event));
    // The structure is complete while its content is empty: the list exists with no rows, and the
    // invoice object exists but is not marked present.
    EXPECT_EQ(0, event.modules.count());
    EXPECT_FALSE(event.invoice.isPresent());
    EXPECT_EQ(&event, &event.vetFeeHelpCan.parent());

    // The parts' own parts and lists.
    EXPECT_EQ((std::vector<std::string>{"InvoiceNumber"}), partTables(event.invoice));
    EXPECT_EQ((std::vector<std::string>{"InvoiceDue", "InvoiceDueAt", "InvoiceInstallment", "InvoiceOtherFee"}),
              listTables(event.invoice));
    EXPECT_EQ((std::vector<std::string>{"ReceiptNumber"}), partTables(event.receivePayment));
    EXPECT_EQ((std::vector<std::string>{"ReceivePaymentInstallment"}), listTables(event.receivePayment));
    EXPECT_EQ((std::vector<std::string>{"StatementOfFeesDue", "StatementOfFeesDueAt", "StatementOfFeesOtherFee"}),
              listTables(event.statementOfFees));
    EXPECT_EQ((std::vector<std::string>{"RefresherLetterSuggestion"}), listTables(event.refresherLetter));
    // A part of a part sits in the record of the part that holds it, so the invoice's number
    // belongs to the invoice and not directly to the event.
    EXPECT_EQ(&event.invoice, event.invoice.number.record());
    EXPECT_EQ(&event.receivePayment, event.receivePayment.number.record());

    // A row made at run time, as the list's factory makes it, holds its lines, which belong to
    // the row and sit in its record.
    com::Retained<fabrication::RecordChild_> made;
    // adopt() takes over the reference newChild() returns, so the row is released when the holder
    // goes.
    made.adopt(event.modules.newChild());
    auto* module = dynamic_cast<EventAlter::Module*>(made.get());
    // Stops the test if the factory made some other type, since the lines below use the pointer.
    ASSERT_TRUE(module);
    EXPECT_EQ(&event, &module->owner());
    EXPECT_EQ((std::vector<std::string>{"InvoiceModule", "StatementOfFeesModule"}), partTables(module->record()));
    EXPECT_EQ(module, &module->invoice.parent());
    // The row and its record are two objects: parent() leads to the typed row, record() to the
    // record inside it. Both are checked because a line has to reach each of them.
    EXPECT_EQ(&module->record(), module->statementOfFees.record());
    com::Retained<fabrication::RecordChild_> unit;
    unit.adopt(event.unitsOfStudy.newChild());
    auto* unitOfStudy = dynamic_cast<EventAlter::UnitOfStudy*>(unit.get());
    ASSERT_TRUE(unitOfStudy);
    EXPECT_EQ((std::vector<std::string>{"VetFeeHelpInUnitOfStudy"}), partTables(unitOfStudy->record()));
    EXPECT_EQ(unitOfStudy, &unitOfStudy->vetFeeHelpIn.parent());

    // Affect links, each over the row its reference leads to, in the order they were built: the
    // event's enrolment before its placement; a row's own with the row's record.
    std::vector<std::pair<std::string, fabrication::ReferValue*>> affects;
    // Each link is noted as its table with the address of its reference, so the comparison shows
    // that it uses that very member and not another reference to the same table.
    fabrication::Record::Affects::Iterate walk(&event);
    while (fabrication::RecordAffect_* affect = walk.next())
        affects.emplace_back(tableOf(*affect), &affect->refer());
    EXPECT_EQ((std::vector<std::pair<std::string, fabrication::ReferValue*>>{{"Enrolment", &event.enrolment},
                                                                             {"Placement", &event.placement}}),
              affects);
    EXPECT_EQ(&event, &event.placementAffect.owner());
    EXPECT_EQ(module, &module->moduleEnrolmentAffect.owner());
    // The qualified call reaches the base class's owner(), which the typed one hides. The typed
    // one gives the row, the base one the row's record.
    EXPECT_EQ(&module->record(), module->moduleEnrolmentAffect.RecordAffect_::owner());
    EXPECT_EQ(&module->moduleEnrolment, &module->moduleEnrolmentAffect.refer());
    EXPECT_EQ("UnitOfStudyEnrolment", tableOf(unitOfStudy->unitOfStudyEnrolmentAffect));

    // The pre-event follows the same pattern with its own enrolment reference, which leads to a
    // pre-enrolment.
    PreEventAlter preEvent;
    EXPECT_EQ("PreEnrolment", tableOf(preEvent.preEnrolmentAffect));
    EXPECT_EQ(&preEvent.enrolment, &preEvent.preEnrolmentAffect.refer());
    EXPECT_EQ((std::vector<std::string>{"PreEventTask"}), partTables(preEvent));
}

// The select that reads an event with its parts, as each product receives it.
class EventSelect : public SchemaServerTest {};

// Builds the statement in the order head, columns, from, where, and then examines the finished
// text for table count, join kind and name length.
TEST_P(EventSelect, TheRowWithItsPartsIsOneSelectWithinEveryProductsLimits)
{
    com::AutoreleaseScope scope;
    EventAlter event;
    odbc::Command* command = database->queryCommand();
    fabrication::SqlSelect select(false);
    // The 2 agrees with the two columns written out in the head; the record's own columns are
    // added after them.
    select.setHead(2, "select [Event].[_identity], [Event].[_ordinal]");
    std::uint16_t column = 0;
    event.writeSelectColumns(select, *command, column);
    select.from(event.table());
    select.appendText(" where [Event].[_identity] = ?");
    // The command was needed only while the columns were written. The statement is not executed,
    // so the identity parameter never gets a value.
    command->reset();
    std::string sql = text(select.text());
    // Starts at 1 for the event's own table, and each " join " adds one, so three joins would mean
    // four tables. A left join is counted too, as it contains the same text.
    int tables = 1;
    for (size_t at = sql.find(" join "); at != std::string::npos; at = sql.find(" join ", at + 1))
        ++tables;
    // MariaDB takes at most 61 tables in one select; the others allow more.
    RecordProperty("EventSelectTables", tables);
    std::printf("The event's select reads %d tables.\n", tables);
    EXPECT_LE(tables, 61) << sql;
    // A part may have no row. With an inner join an event lacking any one of its parts would not
    // be read at all, so each has to be a left join.
    for (const std::string& part : partTables(event))
        EXPECT_NE(std::string::npos, sql.find(" left join [" + part + "]")) << part;

    struct Product {
        std::int32_t kind;
        // These two are checked by their text alone: dialectText() is given the product's kind, so
        // neither needs a server.
        char open, close;
    } products[] = {{odbc::SqlServer, '[', ']'}, {odbc::Firebird, '"', '"'}};
    for (const Product& product : products) {
        SCOPED_TRACE(product.kind);
        int length = 0;
        std::string written = command->dialectText(product.kind, sql.c_str(), length);
        // The records write names in square brackets, so the text must come through unchanged for
        // SQL Server and must differ for Firebird, which uses double quotes.
        EXPECT_EQ(product.open == '[', written == sql);
        EXPECT_NE(std::string::npos,
                  written.find(std::string(" left join ") + product.open + "Invoice" + product.close));
        // Every name, the joins' aliases among them, within what the product takes.
        for (size_t at = written.find(product.open); at != std::string::npos;
             at = written.find(product.open, written.find(product.close, at + 1) + 1)) {
            // In a text starting select "Event" the opening mark is at 7 and the closing one at
            // 13, which leaves 13 - 7 - 1 = 5 characters. The next search starts beyond the
            // closing mark, because with double quotes both marks are the same character and a
            // closing one would otherwise be taken for an opening one.
            std::string name = written.substr(at + 1, written.find(product.close, at + 1) - at - 1);
            EXPECT_LE(int(name.size()), odbc::nameLimit(product.kind)) << name;
        }
    }
}

ODBC_ON_BOTH_SERVERS(EventSelect);

// Adds nothing to the world fixture; it gives these tests a suite name of their own to
// instantiate.
class EventServer : public EnrolmentWorldTest {};

TEST_P(EventServer, AnInvoiceEventRoundTripsWholeAndGoesWhole)
{
    traced([&] {
        World world = makeWorld();
        // Has to be set before the number is proposed. In the pattern @ becomes the base and ### a
        // three-digit counter, so the first number is the student's identifier followed by /001.
        numbering("InvoiceNumber.number", "@/###");
        com::AutoreleaseScope scope;
        EventAlter event;
        event.enrolment.storeIdentity(world.enrolment);
        choose(event.type, "invoice");
        event.subject.set("Invoice for the first term");
        day(event.date, 2024, 2, 1);
        // Equals the sum of the two module rows added further down, 2 * 6000.
        event.studentContributionFeeTotal.storage().set(12000);

        EventAlter::Invoice& invoice = event.invoice;
        invoice.setPresent(true);
        invoice.reference.set("PO-77");
        // The totals agree with each other, 200000 + 50000 = 250000, and the tuition part with the
        // two module lines of 100000 each.
        invoice.total.storage().set(250000);
        invoice.tuitionFeeTotal.storage().set(200000);
        invoice.otherFeeTotal.storage().set(50000);
        for (int month : {3, 6}) {
            EventAlter::Invoice::Due& due = addRow(invoice.dues);
            // Derived from the month so that the rows differ: 30000 due on 1 March and 60000 on 1
            // June.
            due.amount.storage().set(month * 10000);
            day(due.date, 2024, month, 1);
            choose(due.dateType, "date");
            choose(due.repeat, "once");
        }
        EventAlter::Invoice::DueAt& at = addRow(invoice.duesAt);
        at.amount.storage().set(5000);
        day(at.date, 2024, 4, 15);
        for (int statement : world.statementsOfFees) {
            EventAlter::Invoice::Installment& installment = addRow(invoice.installments);
            // The remainder keeps the amount below 1000 and ties it to its statement: an identity
            // of 41007 would give 7.
            installment.amount.storage().set(statement % 1000);
            installment.statementOfFees.storeIdentity(statement);
        }
        for (int fee : {0, 1}) {
            EventAlter::Invoice::OtherFee& other = addRow(invoice.otherFees);
            // Gives 2500 for the first fee and 5000 for the second.
            other.amount.storage().set(2500 * (fee + 1));
            other.type.storeIdentity(world.otherFees[fee]);
        }
        completeRequired(invoice);
        invoice.number.setPresent(true);
        // Reads through the query command, outside the transaction that later saves the event. The
        // resulting number is checked after that save.
        invoice.number.number.proposeUsing(database->queryCommand(), true);
        for (int each : {0, 1}) {
            EventAlter::Module& module = addRow(event.modules);
            module.moduleEnrolment.storeIdentity(world.moduleEnrolments[each]);
            choose(module.type, "scheduled");
            module.studentContributionFee.storage().set(6000);
            // The module's invoice line is a part of the row and needs its own mark; the invoice
            // being present on the event does not set it.
            module.invoice.setPresent(true);
            module.invoice.hours.storage().set(20 + each);
            module.invoice.tuitionFee.storage().set(100000);
            choose(module.invoice.type, "normal");
        }
        event.letter.setPresent(true);
        completeRequired(event);
        // Stored after completeRequired(), so the world's letter type is the last value set,
        // whatever was filled in before.
        event.letter.type.storeIdentity(world.letterType);
        {
            // One transaction covers the event with all its parts and rows. The block ends it
            // before anything is read back.
            odbc::Transaction transaction(database->alterCommand());
            event.save(transaction);
            transaction.commit();
        }
        // Numbered within the student: the base is the student's identifier.
        EXPECT_EQ(world.studentIdentifier + "/001", text(event.invoice.number.number.displayText()));

        EventAlter read;
        read.loadUsing(database->queryCommand(), event.identity());
        expectSame(event, read);
        EXPECT_EQ(2, read.modules.count());
        EXPECT_EQ(3, read.invoice.installments.count());
        // Only the enrolment's identity was stored; the course identifier is read through two
        // references.
        EXPECT_EQ(world.courseIdentifier, text(read.enrolment.course.identifier.displayText()));

        // A part made absent goes with the next save; a stale copy's save is refused.
        EventAlter stale;
        // Must be loaded before the other copy is saved, so that it holds the event as it was
        // before that change.
        stale.loadUsing(database->queryCommand(), event.identity());
        read.letter.setPresent(false);
        save(read);
        EXPECT_EQ("0", count("Letter", "event", event.identity()));
        // A third copy, loaded after the change, shows that only the letter went. It is also
        // current, which the removal below relies on.
        EventAlter again;
        again.loadUsing(database->queryCommand(), event.identity());
        EXPECT_FALSE(again.letter.isPresent());
        EXPECT_TRUE(again.invoice.isPresent());
        stale.subject.set("Changed meanwhile");
        {
            odbc::Transaction transaction(database->alterCommand());
            // No commit follows, and the copy loaded just before stays up to date.
            EXPECT_THROW(stale.save(transaction), e::RecordHasChanged);
        }

        // Removal takes every part and row with the event.
        std::vector<std::pair<std::string, int>> stored = storedRows(again);
        // Event, invoice and number make 3; two dues, one due at, three installments and two other
        // fees make 8; two modules with an invoice line each make 4. That is 3 + 8 + 4 = 15, with
        // the letter already gone.
        EXPECT_EQ(15u, stored.size());
        {
            odbc::Transaction transaction(database->alterCommand());
            again.remove(transaction);
            transaction.commit();
        }
        // The identities were collected before the removal. Looking each row up by its own
        // identity also finds one left behind without its event.
        for (const auto& [table, identity] : stored)
            EXPECT_EQ("0", count(table, "_identity", identity)) << table;
    });
}

ODBC_ON_BOTH_SERVERS(EventServer);

}  // namespace
