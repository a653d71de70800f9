// The query model: names and titles, parents and withins, joins and their aliases, the
// resolution of paths and captions, descriptions, formula fields computed from their row, sorts
// and conditions, and every message of the query, join and sort elements at its place.
#include "query/ModelOfQuery.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FormulaTestSupport.h"
#include "QueryTestSupport.h"
#include "formula/FrameworkConstant.h"
#include "formula/ModelOfFormula.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"

namespace model_of_query_test {

using namespace framework;
using querytest::caption;
using querytest::no;
using querytest::QuerySchema;
using querytest::yes;
using schematest::atom;
using schematest::text;

// Copies the word chain into a com::String, because text() works on that type; a caption from
// naturalName() can then be compared with a plain literal.
std::string words(com::Atomi::Chain const* chain)
{
    com::String out;
    out.setAtomiChain(chain);
    return text(out);
}

// The query's joins as "alias:join name:required", in creation order.
std::string joins(ModelOfQuery* query)
{
    // The separator is written once out holds something, so there is no leading or trailing space.
    // A join that was given no name ends at its colon, as in "Student:", and a named, required one
    // reads "Course:unit:required".
    std::string out;
    ModelOfQuery::Joins::Iterate walk(query);
    while (ModelOfQueryTable* joined = walk.next())
        out += (out.empty() ? "" : " ") + std::string(com::Atom::text(joined->alias())) + ":" +
            com::Atom::text(joined->joinName()) + (joined->required() ? ":required" : "");
    return out;
}

// The withins as "description=value name".
std::string withins(ModelOfQuery* query)
{
    // The left side is the path description of the field, the right side the name of the value
    // that fixes it: a Student reference fixed by a value named pupil reads "Enrolment's
    // Student=pupil". A query without withins gives the empty string.
    std::string out;
    ModelOfQuery::Withins::Iterate walk(query);
    while (ModelOfQueryWithin* within = walk.next())
        out += (out.empty() ? "" : " ") + text(within->field()->pathText()) + "=" +
            com::Atom::text(within->value()->name());
    return out;
}

// A sort as "name (title): field desc, field".
std::string sortText(ModelOfQuerySort* sort)
{
    // A null sort gives "none", so a query that has no default sort shows up as a plain text
    // mismatch and does not crash the test run.
    if (!sort)
        return "none";
    std::string out = std::string(com::Atom::text(sort->name())) + " (" + text(sort->title()) + "):";
    ModelOfQuerySort::Fields::Iterate walk(sort);
    // Fields are set apart by a space alone, and each is shown by the name of its own table field,
    // not by the path that led to it: a sort on course.code shows as "code". Ascending fields
    // carry no mark.
    while (ModelOfQuerySortField* field = walk.next())
        out += std::string(" ") + com::Atom::text(field->field()->name()) + (field->descending() ? " desc" : "");
    return out;
}

using QueryNames = QuerySchema;

// The aliases of QuerySchema give each group of tests its own suite name on one fixture, so a
// group can be run alone with a filter such as QueryNames.*.
TEST_F(QueryNames, NameTitleAndCaptionWithAndWithoutName)
{
    ModelOfContentBuilder context;
    ModelOfQuery* plain = readQuery(R"(<query table="Enrolment"/>)", context);
    // With no name attribute the query takes its table's name with a small first letter, while its
    // title keeps the capital. The form by caption further down keeps the capital in the name as
    // well.
    EXPECT_STREQ("enrolment", com::Atom::text(plain->name()));
    EXPECT_EQ("Enrolment", text(plain->title()));
    EXPECT_EQ("Enrolment", words(plain->naturalName()));
    EXPECT_EQ(enrolment, plain->table());
    // Compared by address: the query must refer to the type object that its table owns, not to an
    // equal one of its own.
    EXPECT_EQ(&enrolment->queryType(), &plain->type());

    // Titles from names are spaced words with a capital first letter.
    ModelOfQuery* named = readQuery(R"(<query table="Enrolment" name="myEnrolments"/>)", context);
    EXPECT_STREQ("myEnrolments", com::Atom::text(named->name()));
    EXPECT_EQ("My Enrolments", text(named->title()));
    EXPECT_EQ("My Enrolments", words(named->naturalName()));

    // By caption (the text template's form): the table's own name, the alias's words.
    ModelOfQuery* aliased =
        ModelOfQuery::createByCaption(statement(), caption("Enrolment"), caption("Current  Ones"), nullptr);
    // The assertion stops the test here if creation failed, since the lines below read through the
    // pointer. The alias was written with two spaces and comes back with one, so the title is put
    // together again from its words.
    ASSERT_NE(nullptr, aliased);
    EXPECT_STREQ("Enrolment", com::Atom::text(aliased->name()));
    EXPECT_EQ("Current Ones", text(aliased->title()));
    EXPECT_EQ(nullptr, ModelOfQuery::createByCaption(statement(), caption("Nothing"), nullptr, nullptr));
    // errors() holds all messages since the last clear, so comparing the whole list also proves
    // that the successful creations above reported nothing. A message raised against statement()
    // has the place 0:0.
    EXPECT_EQ(std::vector<std::string>{"0:0: Table is not defined"}, errors());
}

TEST_F(QueryNames, QueryElementMessagesAtTheirAttributes)
{
    ModelOfContentBuilder context;
    // Starts as true so that the first EXPECT_FALSE can pass only if readQuery has written the
    // result.
    bool read = true;
    readQuery("<query name=\"x\"\n  colour=\"red\"/>", context, &read);
    EXPECT_FALSE(read);
    readQuery(R"(<query table="Nothing"/>)", context, &read);
    EXPECT_FALSE(read);
    // Fully qualified, the table is read as it is without the mark.
    readQuery(R"(<query table="@Enrolment"/>)", context, &read);
    EXPECT_TRUE(read);
    // One list for three reads: two messages from the first, one from the second and none from the
    // third, in the order in which they were raised.
    EXPECT_EQ((std::vector<std::string>{
                  "2:3: Unexpected attribute",
                  "1:1: ModelOfQuery table not set",
                  "1:1: Table is not defined",
              }),
              errors());
    clearErrors();

    // One error for a repeated attribute; the first is kept.
    ModelOfQuery* query = queryInCode([](xml::Item* element) {
        element->addAttribute("name", com::String("first"));
        element->addAttribute("name", com::String("second"));
        element->addAttribute("table", com::String("Course"));
    });
    EXPECT_STREQ("first", com::Atom::text(query->name()));
    EXPECT_EQ(enrolment, query->table());
    EXPECT_EQ((std::vector<std::string>{"0:0: ModelOfQuery name already set", "0:0: ModelOfQuery table already set"}),
              errors());
    clearErrors();

    // The part after the dot names the field that leads to an enclosing query. A query made by
    // this call has no enclosing one, so the dotted name is refused before any field is looked up
    // for it.
    EXPECT_EQ(nullptr, ModelOfQuery::createByName(statement(), atom("Enrolment.student"), nullptr, nullptr));
    EXPECT_EQ(std::vector<std::string>{"0:0: Top level (or global) query cannot specify a parent"}, errors());
}

using QueryParents = QuerySchema;

TEST_F(QueryParents, ExplicitImplicitAmbiguousAndNone)
{
    // An empty within means that the query must end up with none, and an empty error means that no
    // message may be reported.
    struct Case {
        const char* name;
        std::vector<const char*> outer;  // the tables of the enclosing queries, outermost first
        const char* element;
        bool succeeds;
        const char* within;
        const char* error;
    };
    // The table attribute is "table" or "table.field". With the field, the within must go through
    // it; without it, a reference field that fits an enclosing row is searched for. Finding none
    // is fine in the short form but an error in the dotted one. Student inside Student is
    // ambiguous because a student refers to other students twice, as mentor and as buddy, so one
    // outer row fits two fields.
    const Case cases[] = {
        {"explicit", {"Student"}, R"(<query table="Enrolment.student"/>)", true, "Enrolment's Student=student", ""},
        {"implicit", {"Student"}, R"(<query table="Enrolment"/>)", true, "Enrolment's Student=student", ""},
        {"two students, explicit",
         {"Student", "Student"},
         R"(<query table="Enrolment.student"/>)",
         false,
         "",
         "1:1: Parent is ambiguous"},
        {"two students, implicit",
         {"Student", "Student"},
         R"(<query table="Enrolment"/>)",
         false,
         "",
         "1:1: Parent is ambiguous"},
        {"two references to the outer table",
         {"Student"},
         R"(<query table="Student"/>)",
         false,
         "",
         "1:1: Parent is ambiguous"},
        {"none", {}, R"(<query table="Enrolment"/>)", true, "", ""},
        {"explicit without an outer row",
         {},
         R"(<query table="Enrolment.student"/>)",
         false,
         "",
         "1:1: Parent not found"},
        {"explicit through nothing",
         {"Student"},
         R"(<query table="Enrolment.nothing"/>)",
         false,
         "",
         "1:1: Parent not found"},
        {"explicit through a plain field",
         {"Student"},
         R"(<query table="Enrolment.title"/>)",
         false,
         "",
         "1:1: Parent is not a reference field"},
        // No Student row encloses it, but the student's person is one: the search goes on in the
        // parent's own fields.
        {"explicit, then the parent's fields",
         {"Person"},
         R"(<query table="Enrolment.student"/>)",
         true,
         "Enrolment's Student's Person=person",
         ""},
    };
    for (Case const& each : cases) {
        // A new context for each case, so that the enclosing queries pushed for one case cannot
        // act as parents in the next.
        ModelOfContentBuilder context;
        for (const char* table : each.outer)
            context.pushScope(queryOver(table));
        // Starts as false, the opposite of the first cases' result, so a success has to be written
        // by readQuery.
        bool read = false;
        ModelOfQuery* query = readQuery(each.element, context, &read);
        EXPECT_EQ(each.succeeds, read) << each.name;
        EXPECT_EQ(each.within, withins(query)) << each.name;
        // The first character tells whether a message is expected: an empty string starts with its
        // terminating zero, which gives an empty list rather than a list of one empty message.
        EXPECT_EQ(each.error[0] ? std::vector<std::string>{each.error} : std::vector<std::string>{}, errors())
            << each.name;
        // Without this the messages of one case would still be in the list when the next case
        // compares it.
        clearErrors();
    }
}

TEST_F(QueryParents, EveryWithinMessage)
{
    ModelOfQuery* query = queryOver("Enrolment");
    // Makes a value that has just a type and a name. The type decides which fields it may fix, and
    // the name is what withins() prints after the equals sign.
    auto value = [](FrameworkType const& of, char const* name) { return formulatest::TestModel::create(of, name); };
    // addWithinValue has to find the field from the type of the value alone. A string is no
    // reference, a person fits more than one field of Enrolment (agent and witness both lead to
    // Person), and no field takes a transcript. addWithinField is told the field and checks the
    // value against it.
    EXPECT_EQ(no, query->addWithinValue(statement(), value(frameworkType::string, "text")));
    EXPECT_EQ(no, query->addWithinValue(statement(), value(person->type(), "person")));
    EXPECT_EQ(no, query->addWithinValue(statement(), value(transcript->type(), "transcript")));
    EXPECT_EQ(no, query->addWithinField(statement(), caption("Student"), value(frameworkType::number, "n")));
    EXPECT_EQ(no, query->addWithinField(statement(), caption("Nothing"), value(student->type(), "student")));
    EXPECT_EQ(no, query->addWithinField(statement(), caption("Contact"), value(person->type(), "person")));
    EXPECT_EQ(no, query->addWithinField(statement(), caption("Course"), value(student->type(), "student")));
    // A caption that names the query itself names no field of it.
    EXPECT_EQ(no, query->addWithinField(statement(), nullptr, value(student->type(), "student")));
    EXPECT_EQ((std::vector<std::string>{
                  "0:0: Within must be a reference type",
                  "0:0: Within is ambiguous",
                  "0:0: Within does not match any fields",
                  "0:0: Within must be a reference type",
                  "0:0: Within field does not exist",
                  "0:0: Within field is ambiguous",
                  "0:0: Within field must match value type",
                  "0:0: Within field does not exist",
              }),
              errors());
    // A refused within leaves nothing behind, so the same query can be used for the successful
    // calls that follow.
    EXPECT_EQ("", withins(query));

    // Student needs no field name, since one field of Enrolment alone takes a student. The value's
    // name, pupil, differs from the field's on purpose, to show which of the two is printed where.
    EXPECT_EQ(yes, query->addWithinValue(statement(), value(student->type(), "pupil")));
    EXPECT_EQ(yes, query->addWithinField(statement(), caption("Course"), value(course->type(), "unit")));
    EXPECT_EQ("Enrolment's Student=pupil Enrolment's Course=unit", withins(query));

    // A field fixed by a within answers its value and is no candidate of a caption.
    ModelOfQueryField* entry = nullptr;
    ModelOfTableField* studentField = nullptr;
    ASSERT_TRUE(enrolment->findFieldByName(studentField, atom("student")));
    ASSERT_TRUE(query->findField(entry, studentField));
    EXPECT_TRUE(query->isWithinField(entry));
    ModelOfValue* answered = nullptr;
    // The reference answers with the value that was given to the within, so reading it needs no
    // join to Student.
    EXPECT_EQ(yes, query->valueOfField(answered, statement(), studentField));
    EXPECT_STREQ("pupil", com::Atom::text(answered->name()));
    ModelOfValueSet answers;
    // The look-up succeeds with no candidates. Success and count are separate answers throughout
    // these tests: finding nothing is not a failure by itself, and it is left to the caller to
    // report it.
    EXPECT_EQ(yes, query->findPath(answers, statement(), caption("Student"), false, false));
    EXPECT_EQ(0, answers.count());
}

using QueryJoins = QuerySchema;

TEST_F(QueryJoins, RepeatedTablesNumberTheirAliases)
{
    // Joins through two references of a table to itself, made as names reach them.
    ModelOfQuery* students = queryOver("Student");
    ModelOfQueryField* entry = nullptr;
    ASSERT_EQ(yes, students->findFieldByPath(students, entry, statement(), atom("mentor"), false));
    ASSERT_EQ(yes, students->findFieldByPath(students, entry, statement(), atom("buddy.mentor"), false));
    // The first join is already numbered because the query's own row has the plain alias Student.
    // The path mentor makes Student1, and buddy.mentor makes Student2 for buddy and Student3 for
    // that student's mentor. None of them has a join name, so nothing follows the colons.
    EXPECT_EQ("Student1: Student2: Student3:", joins(students));

    ModelOfContentBuilder context;
    ModelOfQuery* enrolments = readQuery(R"(<query table="Enrolment">
  <join table="agent"/>
  <join table="witness"/>
  <join table="student.person" name="who"/>
</query>)",
                                         context);
    // A join without a name attribute is named after its path, as with agent and witness. The path
    // student.person needs two joins: the step through student is made without a name, and the
    // name who goes to the last one. Person is numbered by table, so it reaches Person2 although a
    // Student join comes in between.
    EXPECT_EQ("Person:agent Person1:witness Student: Person2:who", joins(enrolments));
    EXPECT_EQ(std::vector<std::string>{}, errors());
}

TEST_F(QueryJoins, FirstNameKeptRequiredSticksAndBadBooleansStillJoin)
{
    ModelOfContentBuilder context;
    ModelOfQuery* query = readQuery(R"(<query table="Enrolment">
  <join table="course" name="unit"/>
  <join table="course" name="subject" required="yes"/>
  <join table="course" required="no"/>
  <join table="student" required="maybe"/>
</query>)",
                                    context);
    // The three elements for course share one join. The first gives the name unit, the second
    // turns required on but cannot rename it, and the third cannot turn required off again.
    EXPECT_EQ("Course:unit:required Student:student", joins(query));
    // The place is that of the required attribute, not of the element. The join to student is
    // still made, and it is not required.
    EXPECT_EQ(std::vector<std::string>{"5:25: Invalid boolean value"}, errors());
}

TEST_F(QueryJoins, JoinMessagesAtTheirPlaces)
{
    ModelOfContentBuilder context;
    readQuery(R"(<query table="Enrolment">
  <join name="nothing"/>
  <join table="nothing"/>
  <join table="course" name="course"/>
  <join table="title"/>
  <join table="title" colour="red"><sort/>text</join>
  <join table="enrolment"/>
  <other/>
</query>)",
              context);
    // Within one join the messages come in the order attribute, content, then the join itself:
    // 6:23, 6:36 and 6:43 stand before 6:3, as the path is resolved after the content has been
    // read. A bad join does not stop the reading of the ones after it.
    EXPECT_EQ((std::vector<std::string>{
                  "1:1: Join table not set",
                  "3:3: Join not found",
                  // The join named course looks for title too: two candidates.
                  "5:3: Join is ambiguous",
                  "6:23: Unexpected attribute",
                  "6:36: Unexpected element",
                  "6:43: Unexpected element",
                  "6:3: Join is ambiguous",
                  // The path that names the query itself names no field to join through.
                  "7:3: Join not found",
                  "8:3: Unexpected Element",
              }),
              errors());
    clearErrors();

    // A new query without the join to course, so title has a single candidate here. The same name
    // that was ambiguous above now gets as far as the check on its kind, and is refused as a field
    // that leads to no other row.
    ModelOfQuery* query = queryOver("Enrolment");
    EXPECT_EQ(no, query->joinByPath(statement(), atom("title"), nullptr, false));
    EXPECT_EQ(no, query->joinByCaption(statement(), caption("Enrolment"), nullptr, false, false));
    EXPECT_EQ(no, query->joinByCaption(statement(), caption("Contact"), nullptr, false, false));
    EXPECT_EQ(yes, query->joinByCaption(statement(), caption("Course"), caption("The Unit"), false, false));
    EXPECT_EQ((std::vector<std::string>{
                  "0:0: Field \"Title\" is not a refer or a cousin",
                  "0:0: Join not found",
                  "0:0: Join is ambiguous",
              }),
              errors());

    // Repeated join attributes: one error each, the first kept.
    clearErrors();
    // The second set of attributes differs from the first in all three values, so the text
    // "Course:unit:required" proves that none of them was replaced.
    ModelOfQuery* repeated = queryInCode([](xml::Item* element) {
        xml::Item* join = element->addElement("join");
        join->addAttribute("table", com::String("course"));
        join->addAttribute("name", com::String("unit"));
        join->addAttribute("required", com::String("yes"));
        join->addAttribute("table", com::String("student"));
        join->addAttribute("name", com::String("other"));
        join->addAttribute("required", com::String("no"));
    });
    // The student table named by the repeated attribute is not joined either: the list holds the
    // course join alone.
    EXPECT_EQ("Course:unit:required", joins(repeated));
    EXPECT_EQ((std::vector<std::string>{"0:0: Join table already set", "0:0: Join name already set",
                                        "0:0: Join required already set"}),
              errors());
}

using QueryResolution = QuerySchema;

// Each case on a new query over its table, with a join named course where the table is Enrolment:
// how many candidates, and the description of the one.
TEST_F(QueryResolution, CandidatesOfPathsAndCaptions)
{
    // The flag path chooses between findName and findPath, and punctuated is passed on for
    // captions alone. A description is given where exactly one candidate is expected.
    struct Case {
        const char* table;
        bool path;  // a dotted path, else a caption of words
        const char* name;
        bool qualified;
        bool punctuated;
        com::Success* result;
        int count;
        const char* description;
        const char* error;
    };
    // With qualified set, a name must begin with the query itself: "student" finds nothing,
    // "enrolment.student.surname" finds one. Without it, named joins are searched too, so "code"
    // is reached through course, and "title" has two candidates, the enrolment's and the course's.
    // A first step with a capital names another table. In a punctuated caption 's marks a step
    // into a row and a colon marks such a table; without punctuation "Student Identifier" is split
    // by matching its words.
    const Case cases[] = {
        // Paths with the query name, join names and "@".
        {"Enrolment", true, "enrolment", false, false, yes, 1, "Enrolment", ""},
        {"Enrolment", true, "enrolment.student", false, false, yes, 1, "Enrolment's Student", ""},
        {"Enrolment", true, "student", false, false, yes, 1, "Enrolment's Student", ""},
        {"Enrolment", true, "student.names", false, false, yes, 1, "Enrolment's Student's Names", ""},
        {"Enrolment", true, "student", true, false, yes, 0, "", ""},
        {"Enrolment", true, "enrolment.student.surname", true, false, yes, 1, "Enrolment's Student's Surname", ""},
        {"Enrolment", true, "enrolment", true, false, yes, 1, "Enrolment", ""},
        {"Enrolment", true, "course.title", false, false, yes, 1, "Enrolment's Course's Title", ""},
        {"Enrolment", true, "code", false, false, yes, 1, "Enrolment's Course's Code", ""},
        {"Enrolment", true, "title", false, false, yes, 2, "", ""},
        {"Enrolment", true, "nothing", false, false, yes, 0, "", ""},
        {"Enrolment", true, "title.x", false, false, no, 0, "", "0:0: Field \"Title\" is not a refer or a cousin"},
        // Cousins through the first unique key.
        {"Enrolment", true, "Transcript.number", false, false, yes, 1, "Enrolment's Transcript : Number", ""},
        {"Enrolment", true, "Note.text", false, false, yes, 0, "", ""},
        {"Enrolment", true, "Nothing.text", false, false, no, 0, "", "0:0: ModelOfTable, Nothing, not found"},
        {"Enrolment", false, "Enrolment : Transcript 's Number", false, true, yes, 1, "Enrolment's Transcript : Number",
         ""},
        {"Enrolment", false, "Enrolment : No Such 's Number", false, true, no, 0, "",
         "0:0: ModelOfTable, No Such, not found"},
        // Punctuated and unpunctuated captions.
        {"Enrolment", false, "Enrolment", false, false, yes, 1, "Enrolment", ""},
        {"Enrolment", false, "Student 's Identifier", false, true, yes, 1, "Enrolment's Student's Identifier", ""},
        {"Enrolment", false, "Student Identifier", false, false, yes, 1, "Enrolment's Student's Identifier", ""},
        {"Enrolment", false, "Enrolment 's Student 's Surname", true, true, yes, 1, "Enrolment's Student's Surname",
         ""},
        {"Enrolment", false, "Student 's Surname", true, true, yes, 0, "", ""},
        {"Enrolment", false, "Student Nothing", false, false, yes, 0, "", ""},
        {"Enrolment", false, "Start Date", false, false, yes, 1, "Enrolment's Start Date", ""},
        {"Enrolment", false, "Contact", false, false, yes, 2, "", ""},
        // Super tables: the extending table's field hides the super table's of the same caption.
        {"Student", false, "Email", false, false, yes, 1, "Student's Email", ""},
        {"Student", false, "Notes", false, false, yes, 1, "Student's Person's Notes", ""},
        {"Student", false, "Person 's Email", false, true, yes, 1, "Student's Person's Email", ""},
        {"Person", false, "Person : Student 's Notes", false, true, yes, 1, "Person's Notes", ""},
        {"Person", false, "Person : Student 's Email", false, true, yes, 1, "Person's Student : Email", ""},
        {"Person", false, "Person : Student 's Identifier", false, true, yes, 1, "Person's Student : Identifier", ""},
        // Aliases stand for what they name; memory fields are never candidates.
        {"Student", false, "Family Name", false, false, yes, 1, "Student's Surname", ""},
        {"Student", true, "familyName", false, false, yes, 1, "Student's Surname", ""},
        {"Student", false, "Secret", false, false, yes, 0, "", ""},
    };
    for (Case const& each : cases) {
        // Each case needs a new query, because resolving a path through a reference adds joins and
        // entries to the query, and these would still be there for the next case.
        ModelOfQuery* query = queryOver(each.table);
        if (query->table() == enrolment) {
            ASSERT_EQ(yes, query->joinByPath(statement(), atom("course"), nullptr, false));
        }
        ModelOfValueSet answers;
        // The same loop serves both forms of name: an atom with dots goes to findName, a chain of
        // words to findPath.
        com::Success* result = each.path
            ? query->findName(answers, statement(), atom(each.name), each.qualified)
            : query->findPath(answers, statement(), caption(each.name), each.qualified, each.punctuated);
        EXPECT_EQ(each.result, result) << each.name;
        EXPECT_EQ(each.count, answers.count()) << each.name;
        ModelOfValue* only = nullptr;
        // Cases that expect none or two candidates have no description to compare; the count above
        // is their check.
        if (answers.single(only)) {
            EXPECT_EQ(each.description, text(only->pathText())) << each.name;
        }
        EXPECT_EQ(each.error[0] ? std::vector<std::string>{each.error} : std::vector<std::string>{}, errors())
            << each.name;
        clearErrors();
    }
}

TEST_F(QueryResolution, EntriesAreMadeOnceAndCousinsAnswerTheirParentRow)
{
    ModelOfQuery* query = queryOver("Enrolment");
    ModelOfQueryField* first = nullptr;
    ModelOfQueryField* second = nullptr;
    ASSERT_EQ(yes, query->findFieldByPath(query, first, statement(), atom("student.identifier"), false));
    ASSERT_EQ(yes, query->findFieldByPath(query, second, statement(), atom("student.identifier"), false));
    // Compared by address: the second request returns the entry made by the first. Callers may
    // therefore use an entry as a key, as the row of the formula test does, and the path adds one
    // join to Student however often it is asked for.
    EXPECT_EQ(first, second);
    EXPECT_EQ("Student:", joins(query));

    // The transcript's own enrolment field is the enrolment row itself.
    ModelOfQueryField* cousin = nullptr;
    ASSERT_EQ(yes, query->findFieldByPath(query, cousin, statement(), atom("Transcript"), false));
    ModelOfQueryTable* joined = nullptr;
    // The path ends at the table itself rather than at one of its fields, so the entry is a joined
    // table, and isTable hands it out as one.
    ASSERT_TRUE(cousin->isTable(joined));
    EXPECT_TRUE(joined->isCousin());
    EXPECT_EQ(&transcript->type(), &joined->type());
    ModelOfTableField* back = nullptr;
    ASSERT_TRUE(transcript->findFieldByName(back, atom("enrolment")));
    ModelOfValue* row = nullptr;
    EXPECT_EQ(yes, joined->valueOfField(row, statement(), back));
    // The cousin was reached from this enrolment, so its reference back is answered by the query
    // itself and no second Enrolment join is made. The cast gives both sides of the comparison the
    // same pointer type.
    EXPECT_EQ(static_cast<ModelOfValue*>(query), row);
    // A path to that field has no entry to answer: nothing, not a failed check.
    ModelOfQueryField* nothing = nullptr;
    // The call answers yes while the entry stays null, so a caller of findFieldByPath has to test
    // the entry as well as the result before using it.
    EXPECT_EQ(yes, query->findFieldByPath(query, nothing, statement(), atom("Transcript.enrolment"), false));
    EXPECT_EQ(nullptr, nothing);
    // And a member look-up of the query with the cousin flag finds nothing either.
    ModelOfValueSet answers;
    EXPECT_EQ(yes, query->member(answers, statement(), caption("Transcript"), true, false));
    EXPECT_EQ(0, answers.count());
    EXPECT_EQ(std::vector<std::string>{}, errors());
}

// A secret table or field is refused wherever outside text names it, by name or caption, directly,
// through a reference or as a cousin, at the name; the model itself still holds it.
TEST_F(QueryResolution, SecretsAreRefusedAtEveryName)
{
    ModelOfContentBuilder context;
    EXPECT_EQ(nullptr, ModelOfQuery::createByCaption(statement(), caption("Vault"), nullptr, nullptr));
    EXPECT_EQ(nullptr, ModelOfQuery::createByName(statement(), atom("Vault"), nullptr, nullptr));
    // Set to true beforehand, so the refusal must have been written by readQuery.
    bool read = true;
    readQuery(R"(<query table="Vault"/>)", context, &read);
    EXPECT_FALSE(read);
    EXPECT_EQ(
        (std::vector<std::string>{"0:0: Vault is not available to reports", "0:0: Vault is not available to reports",
                                  "1:1: Vault is not available to reports"}),
        errors());
    clearErrors();

    // There is no column for the result or the count, because every case here must fail and leave
    // no candidate.
    struct Case {
        const char* table;
        bool path;
        const char* name;
        bool punctuated;
        const char* error;
    };
    // The message repeats the name as it was asked for, not the name of the secret behind it: the
    // alias pw is refused as "pw", and its caption as "Pw". A longer path stops at the first
    // secret step, so student.vault.code is refused at vault and code is not reached.
    const Case cases[] = {
        {"Student", true, "password", false, "0:0: password is not available to reports"},
        {"Student", false, "Password", false, "0:0: Password is not available to reports"},
        {"Enrolment", true, "student.password", false, "0:0: password is not available to reports"},
        {"Enrolment", false, "Student 's Password", true, "0:0: Password is not available to reports"},
        {"Enrolment", false, "Student Password", false, "0:0: Password is not available to reports"},
        {"Enrolment", true, "Vault.code", false, "0:0: Vault is not available to reports"},
        {"Enrolment", false, "Enrolment : Vault 's Code", true, "0:0: Vault is not available to reports"},
        // Names that are no secrets themselves but stand for one or lead to one.
        {"Student", true, "pw", false, "0:0: pw is not available to reports"},
        {"Enrolment", false, "Student 's Pw", true, "0:0: Pw is not available to reports"},
        {"Enrolment", true, "student.vault.code", false, "0:0: vault is not available to reports"},
        {"Student", true, "vault", false, "0:0: vault is not available to reports"},
        {"Enrolment", false, "Student Vault Code", false, "0:0: Vault is not available to reports"},
    };
    for (Case const& each : cases) {
        ModelOfQuery* query = queryOver(each.table);
        ModelOfValueSet answers;
        com::Success* result = each.path
            ? query->findName(answers, statement(), atom(each.name), false)
            : query->findPath(answers, statement(), caption(each.name), false, each.punctuated);
        EXPECT_EQ(no, result) << each.name;
        EXPECT_EQ(0, answers.count()) << each.name;
        EXPECT_EQ(std::vector<std::string>{each.error}, errors()) << each.name;
        clearErrors();
    }
    // A condition or a within on the secret field is refused the same way.
    ModelOfQuery* students = queryOver("Student");
    // The secret is refused before the within looks at types. Otherwise the message would be about
    // the value, since password is not a reference that could hold a student.
    EXPECT_EQ(no, students->addWithinField(statement(), caption("Password"), students));
    EXPECT_EQ(std::vector<std::string>{"0:0: Password is not available to reports"}, errors());
    clearErrors();

    // The program's own code reaches both.
    ModelOfTableField* password = nullptr;
    // The mark is kept on the field and does not hide it from findFieldByName. The && keeps the
    // test from reading through a null pointer if the field is not found.
    EXPECT_TRUE(student->findFieldByName(password, atom("password")) && password->secret());
    EXPECT_TRUE(vault->isSecret());
    ModelOfTable* found = nullptr;
    EXPECT_TRUE(Framework::singleton()->findTableByName(found, atom("Vault")) && found == vault);
}

// The row of a running query: a value for each entry the test sets.
class Row : public com::Object, public ModelOfQueryRow {
public:
    // Keyed by the address of the entry, so the test must store a value under the very entry that
    // the query uses. This works because a query makes an entry once and returns it again for the
    // same path.
    std::map<ModelOfQueryField const*, FrameworkValue*> values;

    bool findValueOfField(FrameworkValue*& out, ModelOfQueryField const* field) override
    {
        auto found = values.find(field);
        // An entry the test did not set gives false and leaves out untouched, so a value read
        // through an unexpected entry shows up as a failed look-up.
        if (found == values.end())
            return false;
        out = found->second;
        return true;
    }
    bool isNull() const override { return false; }
    bool nullable() const override { return false; }
    com::String title() const override { return com::String("Row"); }
    FrameworkType const& valueType() const override { return frameworkType::query; }
    int identity() const override { return 1; }
    void setIdentity(int, ModelOfTable*) override {}
    // The answers below describe a result of exactly one row with the query standing on it: it is
    // first, last and the only one, not in the middle, not finished, and nothing follows it.
    bool isEmpty() override { return false; }
    bool isFinished() override { return false; }
    bool isFirst() override { return true; }
    bool isLast() override { return true; }
    bool isMiddle() override { return false; }
    bool hasNext() override { return false; }
    bool isOnly() override { return true; }
    bool next() override { return false; }
    void rewind() override {}
};

// A context in which one query stands on one row.
class RowContext : public FrameworkContext {
public:
    RowContext(ModelOfQuery* query, Row* row) : _query(query), _row(row) { reset(); }

protected:
    // Answers for the one query this context was made with, compared by address. A different query
    // gets false even when it is over the same table, which the last check of the formula test
    // relies on.
    bool findGlobalValueOfModel(FrameworkValue*& out, ModelOfObject const* model) override
    {
        if (model != _query)
            return false;
        out = _row;
        return true;
    }

private:
    // Both are plain pointers, so query and row must outlive the context. In the test the rows are
    // held by com::Retained variables declared before their contexts, and are therefore released
    // after them.
    ModelOfQuery* _query;
    Row* _row;
};

TEST_F(QueryResolution, AFormulaFieldIsComputedFromItsRowInAFormulaScope)
{
    ModelOfQuery* query = queryOver("Student");
    ModelOfQueryField* computed = nullptr;
    ASSERT_EQ(yes, query->findFieldByPath(query, computed, statement(), atom("label"), false));
    // require prepares the fields that the formula reads. It has to come before the look-up of
    // surname below, which succeeds although the test itself has not asked for that field.
    ASSERT_EQ(yes, computed->require(statement()));
    ModelOfQueryField* identifierEntry = nullptr;
    ModelOfQueryField* surnameEntry = nullptr;
    ASSERT_EQ(yes, query->findFieldByPath(query, identifierEntry, statement(), atom("identifier"), false));
    ASSERT_TRUE(query->findField(surnameEntry, names->surname())) << "prepared with the formula";

    com::Retained<Row> row;
    row.adopt(new Row());
    // The row gets values for the two parts but none for the label entry itself. The text "S7
    // Nguyen" can then come only from computing the formula, "S7 " followed by "Nguyen".
    row->values[identifierEntry] = FrameworkConstantString::create(com::String("S7 "));
    row->values[surnameEntry] = FrameworkConstantString::create(com::String("Nguyen"));
    RowContext context(query, row);
    FrameworkValue* value = nullptr;
    ASSERT_TRUE(computed->findValue(value, &context));
    EXPECT_EQ("S7 Nguyen", text(dynamic_cast<FrameworkValueString*>(value)->string()));
    // Computing the formula opens a scope on the context. It must be closed again afterwards, or
    // later look-ups in the same context would still run inside the formula.
    EXPECT_FALSE(context.hasScopesOfContent());
    EXPECT_TRUE(surnameEntry->findValue(value, &context));

    com::Retained<ModelOfQueryFieldScope> scope;
    scope.adopt(new ModelOfQueryFieldScope(&context, computed));
    EXPECT_EQ("Formula", text(scope->scopeName()));

    // A formula of a cousin that reads through the cousin's own joining field reads the row above.
    ModelOfQuery* enrolments = queryOver("Enrolment");
    ModelOfQueryField* cousinHeading = nullptr;
    ASSERT_EQ(yes,
              enrolments->findFieldByPath(enrolments, cousinHeading, statement(), atom("Transcript.heading"), false));
    // The heading is a formula of the transcript that reads the enrolment's title through the
    // reference back. That reference is the query's own row, so the value stored under the title
    // entry, "Diploma", is found without a value for the transcript.
    ASSERT_EQ(yes, cousinHeading->require(statement()));
    ModelOfQueryField* title = nullptr;
    ASSERT_EQ(yes, enrolments->findFieldByPath(enrolments, title, statement(), atom("title"), false));
    com::Retained<Row> enrolmentRow;
    enrolmentRow.adopt(new Row());
    enrolmentRow->values[title] = FrameworkConstantString::create(com::String("Diploma"));
    RowContext enrolmentContext(enrolments, enrolmentRow);
    ASSERT_TRUE(cousinHeading->findValue(value, &enrolmentContext));
    EXPECT_EQ("Diploma", text(dynamic_cast<FrameworkValueString*>(value)->string()));

    // A query that is not running has no values.
    RowContext elsewhere(queryOver("Student"), row);
    EXPECT_FALSE(identifierEntry->findValue(value, &elsewhere));
}

using QuerySorts = QuerySchema;

TEST_F(QuerySorts, FieldOrderTitlesAndTheDefaultInNameOrder)
{
    ModelOfContentBuilder context;
    ModelOfQuery* query = readQuery(R"(<query table="Enrolment">
  <sort name="byStart"><field name="startDate"/></sort>
  <sort name="alpha">
    <field name="title"/>
    <field name="startDate" order="desc"/>
    <field name="course.code" order="Desc"/>
    <title>  </title>
  </sort>
  <sort name="late"><title>Latest first</title><field name="startDate" order="descending"/></sort>
</query>)",
                                    context);
    // The default is the first sort by name, alpha, although byStart was written before it. The
    // fields come out as code, startDate, title and not as written. The order "Desc" is rejected
    // for its capital letter, but the field is kept and sorts upwards.
    EXPECT_EQ("alpha (Alpha): code startDate desc title", sortText(query->defaultSort()));
    ModelOfQuerySort* sort = nullptr;
    ASSERT_TRUE(query->findSort(atom("late"), sort));
    EXPECT_EQ("late (Latest first): startDate desc", sortText(sort));
    ASSERT_TRUE(query->findSort(atom("byStart"), sort));
    EXPECT_EQ("byStart (By Start): startDate", sortText(sort));
    // The blank title is reported and then ignored, so the sort falls back on the title made from
    // its name, "Alpha".
    EXPECT_EQ((std::vector<std::string>{
                  // At the attribute; at the text of the title, the value that was read.
                  "6:31: Sort order must be one of: asc, ascending, desc, or descending",
                  "7:12: Title can not be empty",
              }),
              errors());
}

TEST_F(QuerySorts, SortByElements)
{
    ModelOfContentBuilder context;
    ModelOfQuery* chosen = readQuery(R"(<query table="Enrolment">
  <sort name="b"><field name="title"/></sort>
  <sort by="b"/>
  <sort name="a"><field name="startDate"/></sort>
</query>)",
                                     context);
    // By name order the default would be a. The by attribute overrides that, and a sort read after
    // it does not take the place back.
    EXPECT_EQ("b (B): title", sortText(chosen->defaultSort()));

    ModelOfQuery* made = readQuery(R"(<query table="Enrolment">
  <sort name="a"><field name="title"/></sort>
  <sort by="x"><field name="startDate" order="desc"/></sort>
  <sort by="y"/>
</query>)",
                                   context);
    // A by that names no existing sort makes one from its own fields. The first by is kept and the
    // second is reported.
    EXPECT_EQ("x (X): startDate desc", sortText(made->defaultSort()));

    ModelOfQuery* empty = readQuery(R"(<query table="Enrolment">
  <sort by="x"/>
</query>)",
                                    context);
    // Without fields the sort is reported but still made, so the query has a default sort with an
    // empty field list. Code that walks a default sort must cope with that.
    EXPECT_EQ("x (X):", sortText(empty->defaultSort()));
    // The places belong to different texts: 4:3 is the second by of the query before, 2:3 the by
    // without fields in this one.
    EXPECT_EQ((std::vector<std::string>{"4:3: Sort by already set!", "2:3: Expecting at least one field"}), errors());
}

TEST_F(QuerySorts, SortMessagesAtTheirPlaces)
{
    ModelOfContentBuilder context;
    readQuery(R"(<query table="Enrolment">
  <sort name="a" colour="red"><field name="title"/></sort>
  <sort name="a"><field name="title"/></sort>
  <sort><field name="title"/></sort>
  <sort name="Capital"/>
  <sort name="b">
    <field name="nothing"/>
    <field order="asc"/>
    <field name="title" colour="red"><x/></field>
    <title>One</title>
    <title>Two</title>
    <other/>
    text
  </sort>
</query>)",
              context);
    EXPECT_EQ((std::vector<std::string>{
                  "2:18: Unexpected attribute",
                  "3:3: Duplicate sort",
                  "4:3: Name is missing",
                  "5:9: Name must start with a..z",
                  "5:3: Name is missing",
                  "7:5: Field name is missing",
                  "8:5: Field name is missing",
                  "9:25: Unexpected attribute",
                  "9:38: Unexpected element",
                  "11:5: Title is already set",
                  "12:5: Unexpected Element",
                  "12:13: Unexpected Element",
              }),
              errors());

    // Repeated attributes: one error each, the first kept.
    clearErrors();
    // Built in code for the same reason as the repeated attributes of query and join: the text
    // form cannot hold them.
    ModelOfQuery* query = queryInCode([](xml::Item* element) {
        xml::Item* sortElement = element->addElement("sort");
        sortElement->addAttribute("name", com::String("a"));
        sortElement->addAttribute("name", com::String("b"));
        xml::Item* field = sortElement->addElement("field");
        field->addAttribute("name", com::String("title"));
        field->addAttribute("name", com::String("startDate"));
    });
    EXPECT_EQ("a (A): title", sortText(query->defaultSort()));
    EXPECT_EQ((std::vector<std::string>{"0:0: Name already set", "0:0: Field name already set"}), errors());
}

TEST_F(QuerySorts, SortStatementsAddToTheDefaultSort)
{
    ModelOfQuery* query = queryOver("Enrolment");
    ModelOfQuerySort* before = nullptr;
    ASSERT_EQ(yes, query->joinByPath(statement(), atom("course"), nullptr, false));
    // A query does not start with a sort named Default; the first addSortField below makes it.
    EXPECT_FALSE(query->findSort(atom("Default"), before));
    EXPECT_EQ(yes, query->addSortField(statement(), caption("Start Date"), true));
    // Adding a field that is already in the sort succeeds but changes nothing. The first direction
    // stays, so startDate is listed once and still descending.
    EXPECT_EQ(yes, query->addSortField(statement(), caption("Start Date"), false));
    EXPECT_EQ(yes, query->addSortField(statement(), caption("Student Names"), true));
    EXPECT_EQ(no, query->addSortField(statement(), caption("Nothing"), false));
    EXPECT_EQ(no, query->addSortField(statement(), caption("Contact"), false));
    // A null caption stands for the query itself, which is no field to sort by, so the message is
    // the same as for an unknown name.
    EXPECT_EQ(no, query->addSortField(statement(), nullptr, false));
    // A names field sorts by its parts in the order it shows them, all in one direction.
    EXPECT_EQ("Default (Default): startDate desc surname desc givenName desc middleNames desc",
              sortText(query->defaultSort()));
    EXPECT_EQ((std::vector<std::string>{"0:0: Field not found", "0:0: Field is ambiguous", "0:0: Field not found"}),
              errors());

    // A sort read before keeps its place as the default.
    ModelOfContentBuilder context;
    // The query already has the default sort a from its text. The field added by the statement
    // goes into a separate sort named Default, which exists beside it but is not chosen.
    ModelOfQuery* read =
        readQuery(R"(<query table="Enrolment"><sort name="a"><field name="title"/></sort></query>)", context);
    EXPECT_EQ(yes, read->addSortField(statement(), caption("Title"), false));
    EXPECT_EQ("a (A): title", sortText(read->defaultSort()));
    ASSERT_TRUE(read->findSort(atom("Default"), before));
    EXPECT_EQ("Default (Default): title", sortText(before));
    // The result tells whether the default has changed: false for the sort that is the default
    // already, true for a different one.
    EXPECT_FALSE(read->setDefaultSort(read->defaultSort()));
    EXPECT_TRUE(read->setDefaultSort(before));
}

using QueryRestrictions = QuerySchema;

TEST_F(QueryRestrictions, TypeAndConditions)
{
    ModelOfQuery* query = queryOver("Enrolment");
    EXPECT_EQ(yes, query->restrictType(type, award));
    ASSERT_NE(nullptr, query->typeField());
    EXPECT_EQ(type, query->typeField()->tableField());
    EXPECT_EQ(award, query->typeItem());

    // The value is wrapped in a function made with statement(), which gives it a place in the
    // source. The bare constant at the end of this test has none and is refused.
    ModelOfValue* value = ModelOfFormulaFunction::createNot(statement(), FrameworkConstantBoolean::create(false));
    ModelOfQueryCondition* condition = query->addCondition(value);
    EXPECT_EQ(value, condition->condition());
    EXPECT_EQ(query, condition->query());
    ModelOfQueryConditionContainer* group = query->addConditions(statement(), 2);
    EXPECT_EQ(2, group->kind());
    EXPECT_EQ(query, group->query());
    // The condition and the group count as one item each. Both went into the query's own condition
    // list, since the query is itself a condition container.
    EXPECT_EQ(2, query->ModelOfQueryConditionContainer::Items::count());
    // Entries outside any query have no list to prepare their fields in.
    ModelOfTableRefer* studentField = enrolment->fieldRefer(atom("student"));
    // An entry and a join made directly, without being added to a query. Both calls on them report
    // the lack of a table or query and answer no, so a caller sees an ordinary failure instead of
    // a null pointer being followed.
    com::Retained<ModelOfQueryField> lonely;
    lonely.adopt(new ModelOfQueryField(statement(), label));
    EXPECT_EQ(no, lonely->require(statement()));
    com::Retained<ModelOfQueryTable> unjoined;
    unjoined.adopt(new ModelOfQueryTable(statement(), studentField, student, false));
    EXPECT_EQ(no, unjoined->addFormulaVariables(statement(), label->value()));
    EXPECT_EQ((std::vector<std::string>{"0:0: ModelOfQueryField::table==0", "0:0: ModelOfQueryTable::query==0"}),
              errors());

    // A condition must say where it was written.
    EXPECT_THROW(query->addCondition(FrameworkConstantBoolean::create(true)), e::Assertion);
}

}  // namespace model_of_query_test
