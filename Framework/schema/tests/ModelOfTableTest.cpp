// The table model: system columns, typed accessors, the paths resolved into table variables and
// joins (made once, reused after), cousins, and the column list a table writes of itself.
#include "schema/ModelOfTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutsideTool.h"
#include "SchemaTestSupport.h"
#include "XmlTestSupport.h"
#include "schema/FrameworkContext.h"
#include "schema/ModelOfTableRefer.h"

namespace model_of_table_test {

using namespace framework;
using schematest::atom;
using schematest::CurrentFramework;
using schematest::failure;
using schematest::fieldNames;
using schematest::makeTable;
using schematest::readTables;
using schematest::text;

// The writer ends its lines with CR LF.
std::string crlf(std::string text)
{
    // Inserting the CR pushes the LF to at + 1, so the search goes on at at + 2; from at + 1 it
    // would find the same LF again and not end. "a\nb" has its LF at 1, becomes "a\r\nb", and the
    // next search starts at 3. The text must not hold CR LF yet, or the CR would be doubled.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, "\r");
    return text;
}

// The qualified name picks the list of variables, since a table is also a container of fields and
// has more than one count. Only direct entries are counted: after agent.name is resolved, the
// student counts 1 for the join and the join counts 1 for the name.
int variableCount(ModelOfTableVariableContainer* container)
{
    return container->ModelOfTableVariableContainer::Variables::count();
}

// The titles of a table's fields in list order, each with its null flag.
std::vector<std::string> systemColumns(ModelOfTable* table)
{
    std::vector<std::string> columns;
    ModelOfTable::Fields::Iterate walk(table);
    while (ModelOfTableField* field = walk.next()) {
        ModelOfTableSpecial* special = nullptr;
        // Expects a table with nothing but system columns; a field of another kind makes the
        // calling test fail here.
        EXPECT_TRUE(field->asSpecial(special));
        // The text is the name, the type's name, the quoted title, and " null" for a nullable
        // column, as in "_archived time 'Date Archived' null".
        columns.push_back(std::string(com::Atom::text(field->name())) + " " + com::Atom::text(field->type().name()) +
                          " '" + text(field->title()) + "'" + (field->nullable() ? " null" : ""));
    }
    return columns;
}

// Builds the same table under several combinations of the flags and compares its system columns.
// Their order is fixed and not by name: _ordinal, _singleton, _created, _modified, _archived, with
// those not wanted left out.
TEST(ModelOfTable, SystemColumnsForEachCombinationOfFlags)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    struct Case {
        // Given to makeTable in this order.
        bool modified, archived, singleton;
        std::vector<std::string> columns;
    };
    // The titles of _ordinal and _singleton hold the table's name in braces as a marker, not the
    // finished words. _archived is the one nullable system column, so a row that was not archived
    // has no date there.
    const std::vector<Case> cases = {
        {false, false, false, {"_ordinal ordinal '{CourseFolder} Ordinal'"}},
        {true,
         false,
         false,
         {"_ordinal ordinal '{CourseFolder} Ordinal'", "_created time 'Date Created'",
          "_modified time 'Date Modified'"}},
        // archived implies modified
        {false,
         true,
         false,
         {"_ordinal ordinal '{CourseFolder} Ordinal'", "_created time 'Date Created'", "_modified time 'Date Modified'",
          "_archived time 'Date Archived' null"}},
        {true,
         true,
         true,
         {"_ordinal ordinal '{CourseFolder} Ordinal'", "_singleton singleton '{CourseFolder} Singleton'",
          "_created time 'Date Created'", "_modified time 'Date Modified'", "_archived time 'Date Archived' null"}},
        {false,
         false,
         true,
         {"_ordinal ordinal '{CourseFolder} Ordinal'", "_singleton singleton '{CourseFolder} Singleton'"}},
    };
    for (Case const& each : cases) {
        // The rows share one framework and the name CourseFolder, so the table of the previous row
        // has to go before the next one is made.
        framework->Framework::Tables::removeAll();
        ModelOfTable* table = makeTable("CourseFolder", each.modified, each.archived, each.singleton);
        EXPECT_EQ(each.columns, systemColumns(table)) << each.modified << each.archived << each.singleton;
        // Archived alone makes the table modified as well, so the flag of the row cannot be
        // compared directly.
        EXPECT_EQ(each.archived || each.modified, table->isModified());
        EXPECT_EQ(each.archived, table->archivedField() != nullptr);
        EXPECT_EQ(each.singleton, table->singletonField() != nullptr);
        // Without a title or abbreviation of its own, the table derives both from its name, split
        // before the inner capital.
        EXPECT_EQ("Course Folder", text(table->title()));
        EXPECT_EQ("Course Folder", text(table->abbreviation()));
        // The ordinal counts as a user field although it is a system column, and it has no
        // abbreviation.
        EXPECT_TRUE(table->ordinalField()->isUserField());
        EXPECT_TRUE(table->ordinalField()->abbreviation().isEmpty());
    }
    // A field read later sorts behind the system columns.
    ModelOfTable* table = schematest::table("CourseFolder");
    // The table is the one left by the last row, which has just the singleton flag; hence _ordinal
    // and _singleton stand before alpha.
    schematest::addField<ModelOfTableStorage>(table, "alpha", &frameworkType::string);
    EXPECT_EQ("_ordinal _singleton alpha", fieldNames(table));
}

// A typed accessor does not return null for a wrong field: it throws an assertion whose text holds
// the failed expression. The test compares that text, so renaming a variable inside one of those
// assertions makes it fail.
TEST(ModelOfTable, TypedAccessorsThrowTheirAssertions)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    ModelOfTable* agent = makeTable("Agent");
    ModelOfTable* student = makeTable("Student");
    auto* name = schematest::addField<ModelOfTableStorage>(student, "name", &frameworkType::string);
    auto* agentRefer = schematest::addField<ModelOfTableRefer>(student, "agent", ModelOfTableRefer::Refer);
    // The reference needs its table before the rows below run: setting null is one of the failures
    // tested, and setSuper looks at the reference as well.
    agentRefer->setTable(agent);

    EXPECT_EQ(agentRefer, student->fieldRefer(atom("agent")));
    struct Case {
        const char* expression;
        std::function<void()> call;
    };
    // The rows for createdBy and modifiedBy depend on Student not having those fields yet;
    // createdBy is added further down. In the row for agent->setSuper, the reference is wrong
    // twice, as it belongs to Student and has strength Refer. The expected text shows that the
    // owner is checked before the strength.
    const std::vector<Case> cases = {
        {"findFieldByName(field, name)", [&] { student->fieldRefer(atom("missing")); }},
        {"field->asBoolean(answer)", [&] { student->fieldBoolean(atom("name")); }},
        {"field->asChoice(answer)", [&] { student->fieldChoice(atom("name")); }},
        {"field->asMoney(answer)", [&] { student->fieldMoney(atom("name")); }},
        {"field->asNumber(answer)", [&] { student->fieldNumber(atom("name")); }},
        {"field->asRefer(answer)", [&] { student->fieldRefer(atom("name")); }},
        {"findFieldByName(field, atom::createdBy) && field->asRefer(refer)", [&] { student->createdByField(); }},
        {"findFieldByName(field, atom::modifiedBy) && field->asRefer(refer)", [&] { student->modifiedByField(); }},
        {"as->strength()==ModelOfTableRefer::Super", [&] { student->setSuper(agentRefer); }},
        {"as->table()==this", [&] { agent->setSuper(agentRefer); }},
        {"as", [&] { agentRefer->setTable(nullptr); }},
    };
    // The line break after the expression makes the match exact at its end. Without it the short
    // expression "as" would also be found at the start of "as->table()==this".
    for (Case const& each : cases)
        EXPECT_NE(std::string::npos, failure(each.call).find(std::string("Assertion: ") + each.expression + "\n"))
            << each.expression;
    EXPECT_NE(nullptr, name);

    auto* super = schematest::addField<ModelOfTableRefer>(student, "person", ModelOfTableRefer::Super);
    super->setTable(agent);
    student->setSuper(super);
    EXPECT_EQ(super, student->super());
    // The super can be set once: a second call fails even with the same reference.
    EXPECT_NE(std::string::npos, failure([&] { student->setSuper(super); }).find("_super==0"));
    // A path through the super-field of another kind of reference: a reference to the table.
    auto* createdBy = schematest::addField<ModelOfTableRefer>(student, "createdBy", ModelOfTableRefer::Refer);
    createdBy->setTable(agent);
    EXPECT_EQ(createdBy, student->createdByField());
    ModelOfValueSet answers;
    EXPECT_NE(std::string::npos, failure([&] { student->checkScope(answers, nullptr, nullptr); }).find("ModelOfTable"));
}

// Paths: a join is made once for its reference and once for each cousin, then found again; names
// that match nothing are reported where the path was written.
TEST(ModelOfTable, PathsMakeJoinsOnceAndReportAtTheirSource)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    readTables(R"(<application>
<table name="Agent"><string-field name="name"/><refer-field name="region" table="Region"/></table>
<table name="Region"><string-field name="summary"/><string-field name="code"/></table>
<table name="Student"><string-field name="name"/><refer-field name="agent" table="Agent"/></table>
<table name="Enrolment"><refer-field name="student" table="Student"/><string-field name="status"/>
 <unique name="byStudent"><field name="student"/></unique></table>
<table name="Note"><refer-field name="student" table="Student"/><string-field name="text"/>
 <unique name="byStudentAndText"><field name="student"/><field name="text"/></unique></table>
<table name="Paths"><string-field name="a" /><string-field name="b"/><string-field name="c"/><string-field name="d"/>
 <string-field name="e"/><string-field name="f"/></table>
</application>)");
    // The places tested below refer to this text, so it must load without messages of its own.
    ASSERT_EQ(std::vector<std::string>{}, framework.messages());
    ModelOfTable* student = schematest::table("Student");
    ModelOfTable* agent = schematest::table("Agent");
    // Each failing path has its own attribute, so that its error shows where it was written.
    xml::Item* paths = schematest::table("Paths")->xml();
    // Makes a source that points at the string-field of the given name in the table Paths. A
    // message reported against it then carries that element's line and column, so each failing
    // path can be recognised by its place. The last match wins, and an unknown name leaves the
    // item null. The source is autoreleased and depends on the scope at the top of the test.
    auto sourceOf = [&](const char* attribute) {
        xml::Item* item = nullptr;
        xml::Item* found = nullptr;
        xml::Item::Iterate walk(paths, xml::Element);
        while (walk.next(item))
            if (item->attributeText("name") == attribute)
                found = item;
        return com::autorelease(new FrameworkSourceXml(found));
    };

    ModelOfTableVariable* first = nullptr;
    ASSERT_EQ(&com::Success::succeeded, student->resolveVariable(first, sourceOf("a"), atom("agent.name")));
    // Just the join to Agent is listed in Student; the variable for the name is listed in that
    // join, as the count of 1 further down shows.
    EXPECT_EQ(1, variableCount(student));
    ModelOfTableVariableJoin* join = nullptr;
    ASSERT_TRUE(first->parentVariable(join));
    EXPECT_EQ(agent, join->joinedTable());
    EXPECT_EQ(student->fieldRefer(atom("agent")), join->field());
    EXPECT_EQ(1, variableCount(join));
    EXPECT_EQ("name", std::string(com::Atom::text(first->name())));
    EXPECT_EQ(3, first->valueLevel());
    ModelOfTableVariable* again = nullptr;
    ASSERT_EQ(&com::Success::succeeded, student->resolveVariable(again, sourceOf("a"), atom("agent.name")));
    // The same pointer and unchanged counts show that the second request found the join and the
    // variable and made neither again.
    EXPECT_EQ(first, again);
    EXPECT_EQ(1, variableCount(student));
    EXPECT_EQ(1, variableCount(join));
    ModelOfTableVariableJoin* top = nullptr;
    // The join hangs directly on Student, so there is no join above it, and parentVariable answers
    // false.
    EXPECT_FALSE(join->parentVariable(top));

    // A cousin: the Enrolment that a one-field unique key ties to the student; the same join the
    // second time, so a report run again does not grow the list.
    ModelOfTableVariable* status = nullptr;
    // A step that starts with a capital names a table and not a field. Enrolment qualifies as a
    // cousin because its unique key consists of the reference to Student alone, so a student has
    // at most one.
    ASSERT_EQ(&com::Success::succeeded, student->resolveVariable(status, sourceOf("a"), atom("Enrolment.status")));
    EXPECT_EQ(2, variableCount(student));
    ASSERT_TRUE(status->parentVariable(join));
    EXPECT_EQ(schematest::table("Enrolment"), join->joinedTable());
    ModelOfTableVariable* statusAgain = nullptr;
    ASSERT_EQ(&com::Success::succeeded, student->resolveVariable(statusAgain, sourceOf("a"), atom("Enrolment.status")));
    EXPECT_EQ(status, statusAgain);
    // One entry is the join to Agent and the other the reverse join to Enrolment. A third would
    // mean that the cousin join had been made twice.
    EXPECT_EQ(2, variableCount(student));
    // The reverse join's field is named "student", but it is no field of Student.
    ModelOfTableVariable* none = nullptr;
    EXPECT_EQ(&com::Success::failed, student->resolveVariable(none, sourceOf("b"), atom("student.status")));

    struct Failing {
        const char* attribute;
        const char* path;
    };
    // Each row fails at a different step: c at a field that Agent lacks, d because name is a
    // string and cannot be followed, e because Note's key has a second field and so does not tie
    // one note to a student, f at a table that does not exist.
    const std::vector<Failing> failing = {
        {"c", "agent.missing"},
        {"d", "name.first"},
        {"e", "Note.text"},
        {"f", "Nowhere.name"},
    };
    for (Failing const& each : failing) {
        ModelOfTableVariable* variable = nullptr;
        EXPECT_EQ(&com::Success::failed, student->resolveVariable(variable, sourceOf(each.attribute), atom(each.path)));
        // A failed path leaves the caller's pointer null and gives no half-resolved variable.
        EXPECT_EQ(nullptr, variable);
    }
    // The places are those of the elements in Paths, in the order of the calls. The <table
    // name="Paths"> tag takes 20 characters and the element a, with its extra blank, 25, so b
    // stands at 9:46.
    EXPECT_EQ((std::vector<std::string>{
                  "9:46: Field, student, not found in Student",
                  "9:70: Field, missing, not found in Agent",
                  "9:94: Field, name, is not a reference",
                  "10:2: Cousin table, Note, not found!",
                  "10:26: ModelOfTable, Nowhere, not found",
              }),
              framework.placed());

    // A name in the table's scope is a path; qualified and worded names are refused.
    ModelOfValueSet answers;
    // The name is resolved as a path and the variable made earlier is put in the set, which is why
    // the set contains first.
    EXPECT_EQ(&com::Success::succeeded, student->findName(answers, sourceOf("a"), atom("agent.name"), false));
    EXPECT_EQ(1, answers.count());
    EXPECT_TRUE(answers.contains(first));
    // Clears the messages of the failing paths, so that the comparison below sees those of the
    // three refused calls alone.
    framework.clearErrors();
    EXPECT_EQ(&com::Success::failed, student->findName(answers, sourceOf("a"), atom("name"), true));
    EXPECT_EQ(&com::Success::failed,
              student->findPath(answers, sourceOf("a"), com::String("Name").toAtomiChain(), false, true));
    EXPECT_EQ(&com::Success::failed,
              student->findPath(answers, sourceOf("a"), com::String("Name").toAtomiChain(), false, false));
    // Three calls fail but two messages are expected, so one of the refusals is silent and is seen
    // through its result alone.
    EXPECT_EQ((std::vector<std::string>{"Not expecting a fully qualified name", "Not expecting a punctuated name"}),
              framework.messages());
}

// The two lookups treat the same key differently. By table name, a cousin needs a unique key made
// of the one reference; by natural name, it is enough that the reference comes first in the key.
// Note's key is student and text, so it passes the second and not the first.
TEST(ModelOfTable, CousinsByNameNeedAOneFieldKeyByNaturalNameTheFirstField)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    readTables(R"(<application>
<table name="Student"><string-field name="name"/></table>
<table name="Note"><refer-field name="student" table="Student"/><string-field name="text"/>
 <unique name="byStudentAndText"><field name="student"/><field name="text"/></unique></table>
</application>)");
    ModelOfTable* student = schematest::table("Student");
    ModelOfTable* note = schematest::table("Note");
    // Words keep the spelling they were first interned with, for the whole run: "Student" stays
    // capitalised for the tests that show it; "note" still differs from the "Note" looked up.
    note->setNaturalName(com::String("Student note").toAtomiChain());
    auto* source = com::autorelease(new FrameworkSourceXml(note->xml()));
    ModelOfTableRefer* refer = nullptr;
    // Not finding a fitting key still counts as success here, with refer left null and no message.
    // A caller has to look at refer as well as at the result.
    EXPECT_EQ(&com::Success::succeeded, student->findCousinRefer(refer, source, atom("Note")));
    EXPECT_EQ(nullptr, refer);
    // The natural name was set as "Student note" and is asked for as "Student Note": words are
    // matched without regard to case.
    EXPECT_EQ(&com::Success::succeeded,
              student->findCousinReferByNaturalName(refer, source, com::String("Student Note").toAtomiChain()));
    EXPECT_EQ(note->fieldRefer(atom("student")), refer);
    EXPECT_EQ(&com::Success::failed,
              student->findCousinReferByNaturalName(refer, source, com::String("no  such").toAtomiChain()));
    // The name was given with two blanks but is reported with one, since the chain keeps words and
    // not the spacing. That this is the one message also shows that the lookups above reported
    // nothing.
    EXPECT_EQ(std::vector<std::string>{"ModelOfTable, no such, not found"}, framework.messages());
    EXPECT_NE(std::string::npos,
              failure([&] { student->findCousinReferByNaturalName(refer, source, nullptr); }).find("name!=0"));
}

// The containers: variableFor on a reverse join, variableLike over two joins, and the summary.
TEST(ModelOfTable, VariablesOfContainersAndTheSummary)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    // The tables form the chain Student, Agent, Region by their references, and Other points at
    // both Student and Agent. Region has a field called summary and Agent has none, which the
    // summary checks rely on.
    readTables(R"(<application>
<table name="Agent"><string-field name="name"/><refer-field name="region" table="Region"/></table>
<table name="Region"><string-field name="summary"/><string-field name="code"/></table>
<table name="Student"><string-field name="name"/><refer-field name="agent" table="Agent"/></table>
<table name="Other"><refer-field name="agent" table="Agent"/><refer-field name="student" table="Student"/></table>
</application>)");
    ModelOfTable* student = schematest::table("Student");
    ModelOfTable* agent = schematest::table("Agent");
    ModelOfTable* other = schematest::table("Other");
    auto* source = com::autorelease(new FrameworkSourceXml(student->xml()));

    // A reference of Student used from Agent joins back to the students.
    ModelOfTableVariable* reverse = nullptr;
    // The field belongs to Student and not to Agent, which is allowed because it refers to Agent.
    // The result is a reverse join whose target table is Student.
    agent->variableFor(reverse, source, student->fieldRefer(atom("agent")));
    ModelOfTable* joined = nullptr;
    ModelOfTableVariableContainer* container = nullptr;
    ASSERT_TRUE(reverse->joinTarget(joined, container));
    EXPECT_EQ(student, joined);
    EXPECT_EQ(student, container->containerTable());
    ModelOfTableField* name = nullptr;
    ASSERT_TRUE(agent->findFieldByName(name, atom("name")));
    // The name belongs to Agent and is no reference, so asking Student for it breaks the rule that
    // a plain field must belong to the container's table.
    EXPECT_NE(std::string::npos, failure([&] {
                                     ModelOfTableVariable* wrong = nullptr;
                                     student->variableFor(wrong, source, name);
                                 }).find("field->table()==containerTable()"));
    // A reference may be used from its own table or from the table it refers to. Student's agent
    // joins Student and Agent, and Other is neither.
    EXPECT_NE(std::string::npos, failure([&] {
                                     ModelOfTableVariable* wrong = nullptr;
                                     other->variableFor(wrong, source, student->fieldRefer(atom("agent")));
                                 }).find("field->table()==containerTable() || refer->refer()==containerTable()"));
    ModelOfTableVariable* plain = nullptr;
    ASSERT_EQ(&com::Success::succeeded, student->resolveVariable(plain, source, atom("name")));
    // A variable of a plain string is no join and so cannot hold further variables.
    EXPECT_NE(std::string::npos, failure([&] {
                                     ModelOfTableVariable* wrong = nullptr;
                                     plain->variableFor(wrong, source, name);
                                 }).find("Should not get here"));

    // A path of Student over two joins (an alias field's target) is made again under Other's join
    // to Student, reusing the steps that exist.
    ModelOfTableVariable* code = nullptr;
    ASSERT_EQ(&com::Success::succeeded, student->resolveVariable(code, source, atom("agent.region.code")));
    ModelOfTableVariable* direct = nullptr;
    // Resolved beforehand on purpose: it puts the step agent below Other's join to Student, so
    // that variableLike has something to reuse.
    ASSERT_EQ(&com::Success::succeeded, other->resolveVariable(direct, source, atom("student.agent")));
    ModelOfTableVariable* throughStudent = nullptr;
    ASSERT_EQ(&com::Success::succeeded, other->resolveVariable(throughStudent, source, atom("student")));
    ModelOfTableVariable* likeCode = nullptr;
    ModelOfTableVariableJoin* studentJoin = nullptr;
    ASSERT_TRUE(throughStudent->joinTarget(joined, container));
    // Walks the steps of code, which start at Student, again from the container of Other's join to
    // Student. The result is a different variable for the same field.
    container->variableLike(likeCode, source, code);
    EXPECT_EQ(code->field(), likeCode->field());
    // In spite of its name, studentJoin receives the join directly above the copied variable,
    // which is the one to Region.
    ASSERT_TRUE(likeCode->parentVariable(studentJoin));
    EXPECT_EQ(schematest::table("Region"), studentJoin->joinedTable());
    EXPECT_EQ(1, variableCount(container)) << "the join to Agent was there already";
    ModelOfTableVariable* resolved = nullptr;
    ASSERT_EQ(&com::Success::succeeded, other->resolveVariable(resolved, source, atom("student.agent.region.code")));
    // Resolving the whole path from Other arrives at the variable made by variableLike, so both
    // ways share the same steps.
    EXPECT_EQ(likeCode, resolved);
    EXPECT_NE(std::string::npos, failure([&] { container->variableLike(likeCode, source, nullptr); }).find("alias!=0"));

    // The summary of a reference goes through the referred table's "summary" field; other
    // variables leave the caller's value alone.
    ModelOfTableVariable* region = nullptr;
    ASSERT_EQ(&com::Success::succeeded, student->resolveVariable(region, source, atom("agent.region")));
    ModelOfValue* shown = nullptr;
    // Region has a field named summary, so the variable for the reference gives that field's
    // variable as the value to show.
    EXPECT_EQ(&com::Success::succeeded, region->summaryValue(shown, source));
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("summary", std::string(com::Atom::text(shown->name())));
    // Preset to a known variable, so that a call which writes to it would be noticed. The variable
    // code is a string, so there is no referred table to take a summary from.
    ModelOfValue* untouched = code;
    EXPECT_EQ(&com::Success::succeeded, code->summaryValue(untouched, source));
    EXPECT_EQ(code, untouched);
    ModelOfTableVariable* agentVariable = nullptr;
    ASSERT_EQ(&com::Success::succeeded, student->resolveVariable(agentVariable, source, atom("agent")));
    untouched = code;
    // Here the variable is a reference, but its table Agent has no summary field. The call
    // succeeds and again leaves the value alone.
    EXPECT_EQ(&com::Success::succeeded, agentVariable->summaryValue(untouched, source));
    EXPECT_EQ(code, untouched);

    // The value faces: type and title of the field, the context's value, the suburb parts.
    EXPECT_EQ(&schematest::table("Agent")->type(), &agentVariable->type());
    // The title is still the marker for the table's name in braces, not the expanded words.
    EXPECT_EQ("{Agent}", text(agentVariable->title()));
    EXPECT_FALSE(agentVariable->isNullable());
    ModelOfValue* postcode = code;
    ModelOfValue* state = code;
    // For a variable that is no suburb, suburbParts succeeds and sets both outputs to null. This
    // differs from summaryValue, which leaves its output as it was; presetting both to code makes
    // the clearing visible.
    EXPECT_EQ(&com::Success::succeeded, code->suburbParts(postcode, state, source));
    EXPECT_EQ(nullptr, postcode);
    EXPECT_EQ(nullptr, state);
    FrameworkContext context;
    FrameworkValue* value = nullptr;
    // The context is empty, so findValue answers false. value, further down, treats the same
    // situation as an error and throws.
    EXPECT_FALSE(code->findValue(value, &context));
    EXPECT_NE(std::string::npos, failure([&] { code->findValue(value, nullptr); }).find("context!=0"));
    EXPECT_NE(std::string::npos, failure([&] { code->valueFrom(value, 0, nullptr); }).find("Assertion: in\n"));
    EXPECT_NE(std::string::npos, failure([&] { code->value(&context); }).find("Data value not found!"));
}

// The column list of a small table, as the structure's hash sees it.
TEST(ModelOfTable, ColumnListEqualsItsStoredTextAndIsWellFormed)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    // Holds the cases in which the written list differs from what was declared: a memory table, a
    // memory field, null-if, keys with allow-nulls, and a table that is archived without saying
    // modified.
    readTables(R"(<application>
<table name="Agent" modified="no"><string-field name="name"/></table>
<table name="Student" archived="yes">
 <string-field name="first"><null-if name="second"/></string-field>
 <string-field name="second" null="no"><null-if name="third"/></string-field>
 <string-field name="third" null="yes"/>
 <string-field name="scratch" memory="yes"/>
 <refer-field name="agent" table="Agent" null="yes"/>
 <unique name="byName" allow-nulls="yes"><title>By name</title><field name="third"/><field name="second"/></unique>
 <unique name="byAgent" allow-nulls="yes"><field name="agent"/></unique>
 <index name="agentFirst"><field name="agent"/><field name="first"/></index>
</table>
<table name="Scratch" memory="yes"><string-field name="name"/></table>
</application>)");
    ASSERT_EQ(std::vector<std::string>{}, framework.messages());
    xml::Item* document = xml::Item::createDocument();
    xml::Item* root = document->addElement("ddl");
    Framework::Tables::Iterate walk(framework.get());
    while (ModelOfTable* table = walk.next())
        table->writeXml(root);
    const std::string written = xmltest::written(document);
    // The memory field scratch is left out. The field first carries a null-if and stays not null,
    // while second, which it names, is written as nullable in spite of null="no". Keys are sorted
    // by name, byAgent before byName, but the fields inside keep their key order, third before
    // second. Neither the title of a key nor allow-nulls is written.
    EXPECT_EQ(crlf("<ddl>\n"
                   "  <table name=\"Agent\">\n"
                   "    <field type=\"ordinal\" name=\"_ordinal\"/>\n"
                   "    <field type=\"string\" name=\"name\"/>\n"
                   "  </table>\n"
                   "  <table name=\"Student\" archived=\"yes\" modified=\"yes\">\n"
                   "    <field type=\"ordinal\" name=\"_ordinal\"/>\n"
                   "    <field type=\"time\" name=\"_created\"/>\n"
                   "    <field type=\"time\" name=\"_modified\"/>\n"
                   "    <field type=\"time\" name=\"_archived\" null=\"yes\"/>\n"
                   "    <field type=\"refer\" name=\"agent\" null=\"yes\" refer=\"Agent\"/>\n"
                   "    <field type=\"string\" name=\"first\"/>\n"
                   "    <field type=\"string\" name=\"second\" null=\"yes\"/>\n"
                   "    <field type=\"string\" name=\"third\" null=\"yes\"/>\n"
                   "    <unique name=\"byAgent\">\n"
                   "      <field name=\"agent\"/>\n"
                   "    </unique>\n"
                   "    <unique name=\"byName\">\n"
                   "      <field name=\"third\"/>\n"
                   "      <field name=\"second\"/>\n"
                   "    </unique>\n"
                   "    <index name=\"agentFirst\">\n"
                   "      <field name=\"agent\"/>\n"
                   "      <field name=\"first\"/>\n"
                   "    </index>\n"
                   "  </table>\n"
                   "</ddl>\n"),
              written);
    // The comparison above fixes the exact text; this checks independently that an XML parser
    // accepts it.
    platform::CapturedRun lint = testing_support::runTool({"xmllint", "--noout", "-"}, written);
    EXPECT_EQ(0, lint.exitCode) << lint.output;
}

// Tables that join each other retain each other through their joins; the framework lets them go.
TEST(ModelOfTable, TablesThatJoinEachOtherAreReleasedWithTheFramework)
{
    com::AutoreleaseScope scope;
    // Declared outside the block so that it keeps the table Agent alive after the framework is
    // gone and the table can be inspected.
    com::Retained<ModelOfTable> kept;
    {
        CurrentFramework framework;
        readTables(R"(<application>
<table name="Agent"><refer-field name="student" table="Student"/></table>
<table name="Student"><refer-field name="agent" table="Agent"/></table>
</application>)");
        ModelOfTableVariable* variable = nullptr;
        // The path goes from Student to Agent, back to Student and to Agent again, so joins arise
        // in both directions and each table ends up held by a join that belongs to the other.
        ASSERT_EQ(&com::Success::succeeded,
                  schematest::table("Student")->resolveVariable(variable, nullptr, atom("agent.student.agent")));
        kept = schematest::table("Agent");
    }
    // When the framework went, it emptied the lists of fields and variables of its tables. Without
    // that, the joins would go on holding the tables in a ring that no longer has an owner. The
    // table itself is still there, because kept retains it.
    EXPECT_EQ(0, kept->ModelOfTable::Fields::count());
    EXPECT_EQ(0, variableCount(kept));
}

// Natural names come from titles, brace markers expanded; a given one stays.
TEST(ModelOfTable, CompleteNamesTakesTheWordsOfLocalisedTitles)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    // The references have no titles of their own. One is named like the table it points at and the
    // other is not, so their words come from different places.
    readTables(R"(<application>
<table name="Agent"><string-field name="name"><natural-name>known as</natural-name></string-field></table>
<table name="CourseFolder"><refer-field name="agent" table="Agent"/><refer-field name="boss" table="Agent"/></table>
</application>)");
    ModelOfTable* folder = schematest::table("CourseFolder");
    schematest::table("Agent")->completeNames();
    // Fills in the natural names that were not given, for the table and for its fields; before
    // this call there are none here to read.
    folder->completeNames();
    std::vector<std::string> names;
    ModelOfTable::Fields::Iterate walk(folder);
    while (ModelOfTableField* field = walk.next()) {
        com::String words;
        words.setAtomiChain(field->naturalName());
        names.push_back(text(words));
    }
    // The marker in "{CourseFolder} Ordinal" has been replaced by the table's words, giving
    // "Course Folder Ordinal". The reference boss takes its words from its own name, not from the
    // table Agent it refers to.
    EXPECT_EQ((std::vector<std::string>{"Course Folder Ordinal", "Date Created", "Date Modified", "Agent", "Boss"}),
              names);
    com::String words;
    words.setAtomiChain(folder->naturalName());
    EXPECT_EQ("Course Folder", text(words));
    ModelOfTableField* name = nullptr;
    ASSERT_TRUE(schematest::table("Agent")->findFieldByName(name, atom("name")));
    // The name "known as" given in the XML was kept by completeNames and is found under another
    // capitalisation.
    EXPECT_TRUE(schematest::table("Agent")->hasFieldNaturallyNamed(com::String("Known As").toAtomiChain()));
    // The search covers the table's own fields and does not follow its references, although both
    // point at Agent, which has such a field.
    EXPECT_FALSE(folder->hasFieldNaturallyNamed(com::String("Known As").toAtomiChain()));
}

}  // namespace model_of_table_test
