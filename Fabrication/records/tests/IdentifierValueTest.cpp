// Identifier values on real servers: the next number shown in a new record, taken again on the
// insert's own command inside its transaction, global or numbered within a base row reached
// through references; typed and read texts are never renumbered.
#include <gtest/gtest.h>

#include <string>

#include "KindsTestSupport.h"
#include "RecordTestSupport.h"
#include "SignedInSupport.h"
#include "creation/CreateDatabaseJob.h"
#include "creation/CreateDatabaseWorker.h"
#include "odbc/odbcTransaction.h"
#include "records/IdentifierValue.h"
#include "records/RecordExtend.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableVariable.h"

namespace identifier_value_test {

using kindstest::referField;
using kindstest::stringField;
using schematest::makeTable;

framework::ModelOfTableIdentifier* identifierField(framework::ModelOfTable* table, const char* name, int length)
{
    auto* field = schematest::addField<framework::ModelOfTableIdentifier>(table, name);
    field->setLength(length);
    field->setNullable(true);
    field->setAutomate(true);
    return field;
}

// Students numbered over the whole table; enrolments numbered within the course their offering
// belongs to ("@-###": BSB-001, BSB-002, ABC-001).
struct Tables {
    Tables()
    {
        framework::ModelOfTableVariable* offeringVariable = nullptr;
        framework::ModelOfTableVariable* courseVariable = nullptr;
        framework::ModelOfTableVariable* codeVariable = nullptr;
        enrolment->variableFor(offeringVariable, framework->source(), enrolmentOffering);
        offeringVariable->variableFor(courseVariable, framework->source(), offeringCourse);
        courseVariable->variableFor(codeVariable, framework->source(), courseCode);
        enrolmentNumber->setAutomateBase(codeVariable);
    }

    schematest::CurrentFramework framework;
    framework::ModelOfTable* course = makeTable("Course", false);
    framework::ModelOfTableString* courseCode = stringField(course, "code", 10, true);
    framework::ModelOfTable* offering = makeTable("Offering", false);
    framework::ModelOfTableRefer* offeringCourse = referField(offering, "course", course, true);
    framework::ModelOfTable* enrolment = makeTable("Enrolment", false);
    framework::ModelOfTableRefer* enrolmentOffering = referField(enrolment, "offering", offering, true);
    framework::ModelOfTableIdentifier* enrolmentNumber = identifierField(enrolment, "number", 12);
    framework::ModelOfTable* student = makeTable("Student", false);
    framework::ModelOfTableIdentifier* studentNumber = identifierField(student, "number", 10);
    framework::ModelOfTableString* studentName = stringField(student, "name", 20, true);
};

struct Course : fabrication::Record {
    explicit Course(Tables& t) : Record(t.course), code(*this, t.courseCode) {}
    fabrication::StringValue code;
};

struct Offering : fabrication::Record {
    explicit Offering(Tables& t) : Record(t.offering), course(*this, t.offeringCourse) {}
    fabrication::ReferValue course;
};

struct Enrolment : fabrication::Record {
    explicit Enrolment(Tables& t)
        : Record(t.enrolment), offering(*this, t.enrolmentOffering), number(*this, t.enrolmentNumber)
    {}
    fabrication::ReferValue offering;
    fabrication::IdentifierValue number;
};

// An enrolment made as the extension of its offering: the offering is its parent record.
struct OfferingEnrolment : fabrication::RecordExtend<Offering> {
    OfferingEnrolment(Offering& parent, Tables& t)
        : RecordExtend(parent, t.enrolmentOffering), number(*this, t.enrolmentNumber)
    {}
    fabrication::IdentifierValue number;
};

struct Student : fabrication::Record {
    explicit Student(Tables& t) : Record(t.student), number(*this, t.studentNumber), name(*this, t.studentName) {}
    fabrication::IdentifierValue number;
    fabrication::StringValue name;
};

class IdentifierValueTest : public recordtest::ApplicationServerTest {
protected:
    void prepare() override
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        recordtest::createTable(*command, isMariaDB(), "Course", "[code] varchar(10) null");
        recordtest::createTable(*command, isMariaDB(), "Offering", "[course] integer null");
        recordtest::createTable(*command, isMariaDB(), "Enrolment",
                                "[offering] integer null, [number] varchar(12) null");
        recordtest::createTable(*command, isMariaDB(), "Student", "[number] varchar(10) null, [name] varchar(20) null");
        std::unique_ptr<framework::CreateDatabaseWorker> worker =
            framework::CreateDatabaseWorker::create(database->alterCommand());
        framework::CreateDatabaseJob::createFrameworkIdentifierTable(*worker);
    }

    // Saves on the application's connection, or on the test's own one (another user).
    void save(fabrication::Record& record, bool elsewhere = false)
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(elsewhere ? database->alterCommand() : application.alterCommand());
        record.save(transaction);
        transaction.commit();
    }
    std::int32_t saveCourse(const char* code)
    {
        Course course(tables);
        course.code.set(code);
        save(course);
        return course.identity();
    }
    std::int32_t saveOffering(std::int32_t course)
    {
        Offering offering(tables);
        offering.course.setIdentity(course);
        save(offering);
        return offering.identity();
    }
    void numbering(const char* name, const char* format, int previous = 0)
    {
        run(("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) values (1, '" +
             std::string(name) + "', '" + format + "', " + std::to_string(previous) + ", 1)")
                .c_str());
    }
    std::string single(const char* sql) { return recordtest::firstColumn(database, sql); }
    static std::string text(const fabrication::IdentifierValue& value) { return kindstest::text(value.string()); }

    Tables tables;
};

TEST_P(IdentifierValueTest, GlobalNumbersAreTakenInTheInsertsTransaction)
{
    numbering("Student.number", "S####");
    Student ours(tables);
    ours.number.propose(true);
    EXPECT_EQ("S0001", text(ours.number));
    EXPECT_TRUE(ours.number.isAutomaticText());
    EXPECT_TRUE(ours.number.isAutomatic());
    ours.number.set("S0001");  // the same text: still a proposal
    EXPECT_TRUE(ours.number.isAutomaticText());

    // Another user saves in between and takes the proposed number; ours takes the next one.
    Student other(tables);
    other.name.set("Other");
    save(other, true);
    EXPECT_EQ("S0001", text(other.number));
    save(ours);
    EXPECT_EQ("S0002", text(ours.number));
    EXPECT_FALSE(ours.number.isAutomaticText());
    EXPECT_EQ("2", single("select count(distinct [number]) from [Student]"));

    // A number taken in a transaction that rolls back is given back with it.
    {
        com::AutoreleaseScope scope;
        Student lost(tables);
        odbc::Transaction transaction(application.alterCommand());
        lost.save(transaction);
        EXPECT_EQ("S0003", text(lost.number));
    }
    EXPECT_EQ("2", single("select [previous] from [FrameworkIdentifier] where [name] = 'Student.number'"));

    // Read back the text is the record's own: saving again does not renumber it.
    Student read(tables);
    read.load(ours.identity());
    EXPECT_EQ("S0002", text(read.number));
    EXPECT_FALSE(read.number.isAutomaticText());
    read.number.propose(true);  // saved: only the definition is read again
    EXPECT_EQ("S0002", text(read.number));
    read.name.set("Renamed");
    save(read);
    EXPECT_EQ(
        "S0002",
        single(("select [number] from [Student] where [_identity] = " + std::to_string(ours.identity())).c_str()));

    // A typed identifier replaces the proposal and is never replaced.
    Student typed(tables);
    typed.number.propose(true);
    EXPECT_EQ("S0003", text(typed.number));
    typed.number.set("MINE");
    EXPECT_FALSE(typed.number.isAutomaticText());
    save(typed);
    EXPECT_EQ("MINE", text(typed.number));
    EXPECT_EQ("2", single("select [previous] from [FrameworkIdentifier] where [name] = 'Student.number'"));

    // Copies carry the flag; another kind is refused.
    Student copy(tables);
    copy.number.propose(true);
    Student target(tables);
    target.number.assign(copy.number);
    EXPECT_TRUE(target.number.isAutomaticText());
    EXPECT_EQ("S0003", text(target.number));
    try {
        target.number.assign(target.name);
        ADD_FAILURE() << "another kind was assigned";
    } catch (e::Assertion& failure) {
        EXPECT_STREQ("(as=dynamic_cast<IdentifierValue const*>(&value))!=0", failure.expression());
    }

    // Numbering turned off: nothing proposed, nothing taken.
    run("update [FrameworkIdentifier] set [isEnabled] = 0");
    Student plain(tables);
    plain.number.propose(true);
    EXPECT_TRUE(plain.number.isNull());
    EXPECT_FALSE(plain.number.isAutomatic());
    save(plain);
    EXPECT_TRUE(plain.number.isNull());
}

TEST_P(IdentifierValueTest, NumbersWithinTheBaseRow)
{
    numbering("Enrolment.number", "@-###");
    std::int32_t bsb = saveCourse("BSB");
    std::int32_t abc = saveCourse("ABC");
    std::int32_t first = saveOffering(bsb);
    std::int32_t second = saveOffering(bsb);
    std::int32_t third = saveOffering(abc);

    // The base row is not known yet: nothing to show, and an insert fails naming the field and
    // the base table, leaving no row.
    Enrolment early(tables);
    early.number.propose(true);
    EXPECT_TRUE(early.number.isNull());
    EXPECT_FALSE(early.number.isAutomaticText());
    try {
        save(early);
        ADD_FAILURE() << "numbered without its base";
    } catch (e::Failure& failure) {
        std::string trace = failure.traceText().cString();
        EXPECT_NE(std::string::npos, trace.find("Enrolment.number")) << trace;
        EXPECT_NE(std::string::npos, trace.find("Numbered within: Course")) << trace;
    }
    EXPECT_EQ("0", single("select count(*) from [Enrolment]"));

    early.offering.setIdentity(first);
    early.number.propose(true);
    EXPECT_EQ("BSB-001", text(early.number));
    save(early);
    EXPECT_EQ("BSB-001", text(early.number));

    // Another offering of the same course: another user's enrolment comes in between.
    Enrolment later(tables);
    later.offering.setIdentity(second);
    later.number.propose(true);
    EXPECT_EQ("BSB-002", text(later.number));
    Enrolment between(tables);
    between.offering.setIdentity(first);
    save(between, true);
    EXPECT_EQ("BSB-002", text(between.number));
    save(later);
    EXPECT_EQ("BSB-003", text(later.number));

    Enrolment elsewhere(tables);
    elsewhere.offering.setIdentity(third);
    save(elsewhere);
    EXPECT_EQ("ABC-001", text(elsewhere.number));

    // Through a parent record not saved yet: its own reference tells the course; without one
    // nothing is shown.
    Offering fresh(tables);
    OfferingEnrolment extension(fresh, tables);
    extension.number.propose(true);
    EXPECT_TRUE(extension.number.isNull());
    fresh.course.setIdentity(abc);
    extension.number.propose(true);
    EXPECT_EQ("ABC-002", text(extension.number));
    std::int32_t identity = 0;
    framework::ModelOfTableField* reference = nullptr;
    ASSERT_TRUE(extension.number.findScope(identity, reference));
    EXPECT_EQ(abc, identity);
    EXPECT_EQ(tables.offeringCourse, reference);
    EXPECT_EQ("3", single("select count(distinct [number]) from [Enrolment] where [number] like 'BSB%'"));
}

// A global format on a field with a base needs no base row: it is proposed and taken as usual.
TEST_P(IdentifierValueTest, GlobalFormatOfAFieldWithABase)
{
    numbering("Enrolment.number", "E###", 4);
    Enrolment enrolment(tables);
    enrolment.number.propose(true);
    EXPECT_EQ("E005", text(enrolment.number));
    save(enrolment);
    EXPECT_EQ("E005", text(enrolment.number));
}

ODBC_ON_BOTH_SERVERS(IdentifierValueTest);

}  // namespace identifier_value_test
