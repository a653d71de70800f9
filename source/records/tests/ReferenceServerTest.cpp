// Typed references on real MariaDB and PostgreSQL servers over the whole schema: their members
// arrive with the owner's row in one select, setting one copies nested members, and reading a
// referred row by identity.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "core/comException.h"
#include "odbc/odbcException.h"
#include "recordclasses/References.h"
#include "records/SqlSelect.h"

namespace {

using namespace recordclassestest;

// A row of InvoiceDue, whose invoice brings the invoice, its event, the event's enrolment and
// that enrolment's course, report-to body, student with person and trainer with person.
struct InvoiceDueRow : fabrication::Record {
    // The reference is handed the record that owns it and the column it fills. Nothing else in
    // this type tells the record about its member, yet the select and the load below reach the
    // whole chain through it.
    InvoiceDueRow() : Record(schema::table::InvoiceDue), invoice(*this, schema::column::InvoiceDue_invoice) {}
    InvoiceRefer invoice;
};

// An enrolment as a record of its own holds it: the members an EnrolmentRefer carries, the student
// typed or, to show what a source lacking members does, a bare identity.
template <class Student>
struct EnrolmentRow : fabrication::Record {
    // Works for both kinds of student because a StudentRefer and a plain ReferValue are
    // constructed from the same two arguments, the record and the column.
    EnrolmentRow()
        : Record(schema::table::Enrolment), course(*this, schema::column::Enrolment_course),
          enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
          reportTo(*this, schema::column::Enrolment_reportTo), student(*this, schema::column::Enrolment_student),
          trainer(*this, schema::column::Enrolment_trainer)
    {}
    CourseRefer course;
    fabrication::DateValue enrolmentDate;
    ReportToRefer reportTo;
    Student student;
    TrainerRefer trainer;
};

// Pads the year to four digits and the month and day to two, so that 2021, 3 and 4 give
// "2021-03-04", the form in which the client's rows are compared below.
std::string isoDate(const fabrication::DateValue& value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", value.date().year(), value.date().month(), value.date().day());
    return text;
}

// The tests write their rows with chain(), then read them back through typed references on the
// server the test's parameter stands for.
class ReferenceServer : public SchemaServerTest {
protected:
    // The identities of a chain of rows down from an invoice due.
    struct Chain {
        // The trainer's two identities are drawn even when the chain is made without a trainer.
        // They then name no inserted row.
        int due, invoice, event, enrolment, course, reportTo, student, studentPerson, trainer, trainerPerson;
    };

    // One chain, every row with texts of its own.
    Chain chain(bool withTrainer)
    {
        // A braced list is evaluated from left to right, so the identities are drawn in the order
        // in which Chain declares its members.
        Chain c{newIdentity(), newIdentity(), newIdentity(), newIdentity(), newIdentity(),
                newIdentity(), newIdentity(), newIdentity(), newIdentity(), newIdentity()};
        // Keeps the texts of one chain apart from those of another: with 40 as the identity of the
        // invoice due, the surname is Smith40, the student S40 and the course C40. The values
        // below are SQL text, which is why strings carry their own quotes.
        std::string tag = std::to_string(c.due);
        // From here down to the invoice due, a row that names another row of the chain is inserted
        // after it.
        insert("Person", c.studentPerson, {{"givenName", "'Ann'"}, {"surname", "'Smith" + tag + "'"}});
        insert("Student", c.student, {{"identifier", "'S" + tag + "'"}, {"person", std::to_string(c.studentPerson)}});
        if (withTrainer) {
            insert("Person", c.trainerPerson, {{"givenName", "'Bob'"}, {"surname", "'Jones" + tag + "'"}});
            insert("Trainer", c.trainer, {{"person", std::to_string(c.trainerPerson)}});
        }
        // A body a state for each organisation: the organisation is the chain's own.
        insert(
            "ReportTo", c.reportTo,
            {{"identifier", "'R" + tag + "'"}, {"state", "2"}, {"trainingOrganisation", std::to_string(c.reportTo)}});
        insert("Course", c.course, {{"identifier", "'C" + tag + "'"}, {"name", "'Course " + tag + "'"}});
        // Without a trainer the column holds an SQL null, so a left join to Trainer finds no row
        // and the trainer's members are read as null.
        insert("Enrolment", c.enrolment,
               {{"course", std::to_string(c.course)},
                {"student", std::to_string(c.student)},
                {"reportTo", std::to_string(c.reportTo)},
                {"trainer", withTrainer ? std::to_string(c.trainer) : "null"},
                {"enrolmentDate", "'2021-03-04'"}});
        // Dated one day after the enrolment, so that a reader that mixes up the two dates is
        // caught.
        insert("Event", c.event, {{"enrolment", std::to_string(c.enrolment)}, {"date", "'2021-03-05'"}, {"type", "3"}});
        insert("Invoice", c.invoice, {{"event", std::to_string(c.event)}});
        insert("InvoiceDue", c.due, {{"invoice", std::to_string(c.invoice)}});
        flush();
        return c;
    }
};

// The nine are Invoice, Event, Enrolment, Course, ReportTo, Student, Trainer, and Person twice,
// for the student and for the trainer. The first half only looks at the text of the select; the
// second loads the row and compares it with a join written by hand.
TEST_P(ReferenceServer, AnInvoiceReferenceReadsItsNineTablesInTheOwnersOneSelect)
{
    Chain c = chain(true);
    com::AutoreleaseScope scope;
    InvoiceDueRow due;
    {
        odbc::Command* command = database->queryCommand();
        fabrication::SqlSelect select(false);
        std::uint16_t column = 0;
        due.writeSelectColumns(select, *command, column);
        select.from(due.table());
        std::string sql = text(select.text());
        size_t joins = 0;
        // The blanks on both sides keep the search to the keyword, and " left join " is counted
        // once. Each search starts one character after the last hit, so the loop moves on and ends
        // at npos.
        for (size_t at = sql.find(" join "); at != std::string::npos; at = sql.find(" join ", at + 1))
            ++joins;
        EXPECT_EQ(9u, joins) << sql;
        // The same select as SQL Server and Firebird receive it: the joins are the values', the
        // quoting the product's; the second person is joined under an alias of its own.
        struct Product {
            std::int32_t kind;
            const char* trainerPerson;
        } products[] = {
            {odbc::SqlServer, " left join [Person] [Person1] on [Person1].[_identity] = [Trainer].[person]"},
            {odbc::Firebird, " left join \"Person\" \"Person1\" on \"Person1\".\"_identity\" = \"Trainer\".\"person\""},
        };
        for (const Product& product : products) {
            int length = 0;
            // Only translates the text; nothing is sent to a server of that product. A negative
            // length means that the result ends at its null character, otherwise the length says
            // how much of it counts.
            const char* written = command->dialectText(product.kind, sql.c_str(), length);
            std::string dialect = length >= 0 ? std::string(written, size_t(length)) : std::string(written);
            EXPECT_NE(std::string::npos, dialect.find(product.trainerPerson)) << dialect;
        }
        // The select was written on the command but not run, so what that left there is cleared
        // before the load below asks for a query command.
        command->reset();
    }
    due.loadUsing(database->queryCommand(), c.due);

    // Read without the typed references, as an independent answer. Its fourteen columns must stay
    // in the order of the read list below, since the two are compared by position.
    auto expected = rows(clientSql(
        "select i.[_identity], ev.[_identity], ev.[date], ev.[type], en.[_identity], en.[enrolmentDate], "
        "c.[identifier], c.[name], r.[state], s.[identifier], sp.[givenName], sp.[surname], tp.[givenName], "
        "tp.[surname] from [InvoiceDue] d join [Invoice] i on i.[_identity] = d.[invoice] "
        "join [Event] ev on ev.[_identity] = i.[event] join [Enrolment] en on en.[_identity] = ev.[enrolment] "
        "join [Course] c on c.[_identity] = en.[course] join [ReportTo] r on r.[_identity] = en.[reportTo] "
        "join [Student] s on s.[_identity] = en.[student] join [Person] sp on sp.[_identity] = s.[person] "
        "left join [Trainer] t on t.[_identity] = en.[trainer] left join [Person] tp on tp.[_identity] = t.[person] "
        "where d.[_identity] = " +
        std::to_string(c.due)));
    // Fatal, because front() on an empty result would be undefined.
    ASSERT_EQ(1u, expected.size());
    const std::vector<std::string>& row = expected.front();
    // References into the loaded record, not copies: what is compared is what the one load filled.
    EventRefer& event = due.invoice.event;
    EnrolmentRefer& enrolment = event.enrolment;
    std::vector<std::string> read = {std::to_string(due.invoice.identity()),
                                     std::to_string(event.identity()),
                                     isoDate(event.date),
                                     std::to_string(event.type.key()),
                                     std::to_string(enrolment.identity()),
                                     isoDate(enrolment.enrolmentDate),
                                     text(enrolment.course.identifier.displayText()),
                                     text(enrolment.course.name.displayText()),
                                     std::to_string(enrolment.reportTo.state.key()),
                                     text(enrolment.student.identifier.displayText()),
                                     text(enrolment.student.person.name.given.displayText()),
                                     text(enrolment.student.person.name.family.displayText()),
                                     text(enrolment.trainer.person.name.given.displayText()),
                                     text(enrolment.trainer.person.name.family.displayText())};
    EXPECT_EQ(row, read);
}

TEST_P(ReferenceServer, SettingFromAnEnrolmentCopiesTheNestedMembers)
{
    Chain c = chain(true);
    com::AutoreleaseScope scope;
    EnrolmentRow<StudentRefer> source;
    source.loadUsing(database->queryCommand(), c.enrolment);
    // Never loaded, so whatever its nested reference holds after set() can only have come from the
    // source.
    InvoiceDueRow owner;
    EnrolmentRefer& refer = owner.invoice.event.enrolment;
    refer.set(source);
    EXPECT_EQ(c.enrolment, refer.identity());
    EXPECT_EQ(c.course, refer.course.identity());
    EXPECT_EQ("C" + std::to_string(c.due), text(refer.course.identifier.displayText()));
    EXPECT_EQ("2021-03-04", isoDate(refer.enrolmentDate));
    EXPECT_EQ(2, refer.reportTo.state.key());
    EXPECT_EQ(c.studentPerson, refer.student.person.identity());
    EXPECT_EQ("Smith" + std::to_string(c.due), text(refer.student.person.name.family.displayText()));
    EXPECT_EQ("Jones" + std::to_string(c.due), text(refer.trainer.person.name.family.displayText()));

    // A source whose student is a bare identity lacks the student's members.
    EnrolmentRow<fabrication::ReferValue> plain;
    // The same row as before, but its student carries an identity alone, with no identifier or
    // person to copy.
    plain.loadUsing(database->queryCommand(), c.enrolment);
    // Starts with nothing in it, so what it holds after the refused set() shows how far the
    // copying got.
    EnrolmentRefer fresh(owner, schema::column::Event_enrolment);
    try {
        fresh.set(plain);
        // Reached only if set() did not throw. It returns from the test, so the checks after the
        // handler run only when the copying was refused.
        FAIL() << "set from a plain student";
    } catch (e::Assertion& failure) {
        // The trace has to lead to the gap: it names the table and the first field that the source
        // could not supply, here the student's identifier.
        std::string trace = failure.traceText().text();
        EXPECT_NE(std::string::npos, trace.find("Refer value not found in ReferValue::set()")) << trace;
        EXPECT_NE(std::string::npos, trace.find(" - Table: Student")) << trace;
        EXPECT_NE(std::string::npos, trace.find(" - Field: identifier")) << trace;
    }
    // The identity, and the members before the student, were already copied.
    EXPECT_EQ(c.enrolment, fresh.identity());
    // A refused set() is not rolled back: the reference is left with a new identity and course but
    // without the student's members, so a caller that catches the failure must not go on using it
    // as whole.
    EXPECT_EQ(c.course, fresh.course.identity());
}

TEST_P(ReferenceServer, ReadingAMissingRowAnswersFalseAndChangesNothing)
{
    Chain c = chain(false);
    com::AutoreleaseScope scope;
    InvoiceDueRow owner;
    EnrolmentRefer& refer = owner.invoice.event.enrolment;
    // Fatal, because the rest of the test compares against the values that this first read leaves
    // behind.
    ASSERT_TRUE(refer.selectReferred(database->queryCommand(), c.enrolment));
    EXPECT_EQ("S" + std::to_string(c.due), text(refer.student.identifier.displayText()));
    // Without a trainer its members are null.
    EXPECT_TRUE(refer.trainer.isNull());
    // The null goes all the way down: no trainer means no person, and so no surname.
    EXPECT_TRUE(refer.trainer.person.name.family.isNull());

    // A fresh identity that no row was inserted under. The members may be written only once a row
    // is found, so the values of the first read must still stand afterwards.
    EXPECT_FALSE(refer.selectReferred(database->queryCommand(), newIdentity()));
    EXPECT_EQ(c.enrolment, refer.identity());
    EXPECT_EQ("S" + std::to_string(c.due), text(refer.student.identifier.displayText()));
    EXPECT_EQ("Smith" + std::to_string(c.due), text(refer.student.person.name.family.displayText()));
}

TEST_P(ReferenceServer, ACourseStudyModeFillsBothNamesOfItsStudyMode)
{
    int studyMode = newIdentity(), course = newIdentity(), courseStudyMode = newIdentity();
    std::string name = "Mode " + std::to_string(studyMode);
    insert("StudyMode", studyMode, {{"name", "'" + name + "'"}});
    insert("Course", course, {{"identifier", "'C" + std::to_string(course) + "'"}});
    // The row links a course and a study mode and is given no name of its own, so the name read
    // through it below must come from the StudyMode row.
    insert("CourseStudyMode", courseStudyMode,
           {{"course", std::to_string(course)}, {"studyMode", std::to_string(studyMode)}});
    flush();
    com::AutoreleaseScope scope;
    // Only the owner that the reference needs: the intake is neither saved nor loaded, and the row
    // is found by the identity passed to selectReferred.
    fabrication::Record intake(schema::table::Intake);
    CourseStudyModeRefer refer(intake, schema::column::Intake_studyMode);
    ASSERT_TRUE(refer.selectReferred(database->queryCommand(), courseStudyMode));
    EXPECT_EQ(course, refer.course.identity());
    EXPECT_EQ(studyMode, refer.studyMode.identity());
    EXPECT_EQ(name, text(refer.studyMode.name.displayText()));
    // The reference's own name and the one in its nested study mode are separate values, and one
    // read has to fill both.
    EXPECT_EQ(name, text(refer.name.displayText()));
}

// Gives the tests above their two servers. A TEST_P body runs only for the parameters it is
// instantiated with.
ODBC_ON_BOTH_SERVERS(ReferenceServer);

}  // namespace
