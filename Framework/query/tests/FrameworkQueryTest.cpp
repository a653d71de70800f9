// Running queries written as SQL text (no server): the worked example, joins and their nesting,
// empty, required and cousin joins, repeated tables, conditions with their parameters, the type
// restriction, what cannot become SQL; and the report's model variables.
#include "query/FrameworkQuery.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "QueryTestSupport.h"
#include "formula/FrameworkConstant.h"
#include "formula/FrameworkConstantIdentity.h"
#include "query/ModelOfVariable.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "values/comCalendar.h"

namespace framework_query_test {

using namespace framework;
using querytest::day;
using querytest::RuntimeSchema;
using querytest::Values;
using querytest::yes;
using schematest::atom;
using schematest::text;

// Checks the SQL text of queries without running them. A test collects fields, joins, sorts and
// conditions in a model, and FrameworkQuery::prepare writes the statement for a given database
// product, which sqlOf returns as plain text for comparison. A model can be extended and prepared
// again, and each statement shows the model as it stands at that call. Values that parameters need
// come from the context, keyed by variable or by outer query. The later fixtures cover formula
// fields written as SQL and the variables a report declares.
std::string sqlOf(FrameworkQuery* query) { return text(query->statement()); }

using QuerySql = RuntimeSchema;

TEST_F(QuerySql, TheWorkedExample)
{
    Values context;
    ModelOfQuery* query = queryOver("T", {"a", "r.b"});
    ASSERT_EQ(yes, query->addSortField(statement(), querytest::caption("A"), true));
    com::Retained<ModelOfVariable> d;
    d.adopt(new ModelOfVariable(statement(), &frameworkType::date, 3));
    d->setCaptionText(com::String("D"));
    context.values[d] = FrameworkConstantDate::create(day("2024-01-31"));
    // The condition refers to the variable and not to its date, so the statement holds a question
    // mark and the value comes from the context when the query is prepared.
    query->addCondition(call(">", {entry(query, "a"), d}));

    FrameworkQuery* running = FrameworkQuery::prepare(query, nullptr, &context, odbc::MySql);
    EXPECT_EQ("select [T].[_identity], [T].[a], [T].[r], [U].[b] from [T] left join [U] on [U].[_identity] = "
              "[T].[r] where ([T].[a] > ?) order by [T].[a] desc",
              sqlOf(running));
    // One bind for the one question mark: the reference and the join are written with column names
    // and need no parameter.
    EXPECT_EQ(1, running->bindCount());
    // The columns: a date, the reference, the string, numbered from 2.
    std::vector<std::string> columns;
    FrameworkQuery::Fields::Iterate walk(running);
    while (FrameworkQueryField* column = walk.next())
        columns.push_back(std::to_string(column->column()) + " " + text(column->asValue()->valueType().title()));
    // The identity that opens every select list takes column 1, which leaves 2 for a. The
    // reference r comes next, because reaching r.b selects the column the join goes through, and b
    // of U is last.
    EXPECT_EQ((std::vector<std::string>{"2 Date", "3 Table of U", "4 String"}), columns);

    // A second join nests the first in brackets.
    entry(query, "s.c");
    // Asking for s.c extended the model that was already prepared, and a new prepare shows it. The
    // new columns follow the earlier ones, and the condition and the sort are unchanged.
    EXPECT_EQ("select [T].[_identity], [T].[a], [T].[r], [U].[b], [T].[s], [V].[c] from ([T] left join [U] on "
              "[U].[_identity] = [T].[r]) left join [V] on [V].[_identity] = [T].[s] where ([T].[a] > ?) order by "
              "[T].[a] desc",
              sqlOf(FrameworkQuery::prepare(query, nullptr, &context, odbc::MySql)));

    // An inner query within the current row of the outer one.
    ModelOfQuery* inner = queryOver("W", {"e"});
    // Finding the field for the within also adds it to the model, which is why t appears in the
    // select list although the query was made with e alone.
    ModelOfQueryField* parent = entry(inner, "t");
    inner->addWithin(statement(), parent, query);
    // No outer query is running here, so the context is given identity 7 as its current row. The
    // text shows only the question mark for it.
    context.values[query] = FrameworkConstantIdentity::create(7, t->queryType());
    EXPECT_EQ("select [W].[_identity], [W].[e], [W].[t] from [W] where [W].[t] = ?",
              sqlOf(FrameworkQuery::prepare(inner, nullptr, &context, odbc::MySql)));
}

TEST_F(QuerySql, JoinsAsText)
{
    Values context;
    struct Case {
        std::vector<char const*> paths;
        bool required;  // the join through r
        const char* sql;
    };
    // The case of r alone has no join because a left join to U on its primary key can neither drop
    // nor repeat a row of T. An inner join can drop rows, so the required form is written out. A
    // cousin is matched on a column that is not its key, and its own identity is selected as well.
    const Case cases[] = {
        {{"n"}, false, "select [T].[_identity], [T].[n] from [T]"},
        // A join without fields of its own selects the reference only; a required one still
        // filters the rows.
        {{"r"}, false, "select [T].[_identity], [T].[r] from [T]"},
        {{"r"}, true, "select [T].[_identity], [T].[r] from [T] inner join [U] on [U].[_identity] = [T].[r]"},
        {{"r.b", "s.c", "u2.b"},
         false,
         "select [T].[_identity], [T].[r], [U].[b], [T].[s], [V].[c], [T].[u2], [U1].[b] from (([T] left join [U] on "
         "[U].[_identity] = [T].[r]) left join [V] on [V].[_identity] = [T].[s]) left join [U] [U1] on "
         "[U1].[_identity] = [T].[u2]"},
        {{"W.e"},
         false,
         "select [T].[_identity], [W].[_identity], [W].[e] from [T] left join [W] on [W].[t] = [T].[_identity]"},
        // A cousin is joined even without fields of its own.
        {{"W"}, false, "select [T].[_identity], [W].[_identity] from [T] left join [W] on [W].[t] = [T].[_identity]"},
    };
    for (Case const& each : cases) {
        ModelOfQuery* query = queryOver("T", each.paths);
        if (each.required) {
            // The path was already added by queryOver as an ordinary join; asking again with true
            // makes that same join required instead of adding a second one.
            ASSERT_EQ(yes, query->joinByPath(statement(), atom("r"), nullptr, true));
        }
        // Joins and column names are written alike for both products, so a single expected text
        // serves both.
        for (odbc::DbmsKind kind : {odbc::MySql, odbc::PostgreSql})
            EXPECT_EQ(each.sql, sqlOf(FrameworkQuery::prepare(query, nullptr, &context, kind))) << each.sql;
    }
}

TEST_F(QuerySql, ARepeatedTableIsSortedAndJoinedThroughItsOwnAlias)
{
    Values context;
    // Sorted by the b of the second U, whose alias is U1.
    ModelOfQuery* looped = queryOver("T", {"u2.b"});
    ASSERT_EQ(yes, looped->addSortField(statement(), querytest::caption("U 2 B"), false));
    // The path goes through u2, but U occurs once in this query and so keeps its plain name, also
    // in the sort.
    EXPECT_EQ("select [T].[_identity], [T].[u2], [U].[b] from [T] left join [U] on [U].[_identity] = [T].[u2] "
              "order by [U].[b]",
              sqlOf(FrameworkQuery::prepare(looped, nullptr, &context, odbc::MySql)));
    ModelOfQuery* twice = queryOver("T", {"r.b", "u2.b"});
    ASSERT_EQ(yes, twice->addSortField(statement(), querytest::caption("U 2 B"), true));
    // The join through r comes first and takes the name U, so the one through u2 becomes U1. The
    // sort has to follow the path to U1: sorting by [U].[b] would be valid SQL that orders by the
    // wrong row.
    EXPECT_EQ("select [T].[_identity], [T].[r], [U].[b], [T].[u2], [U1].[b] from ([T] left join [U] on "
              "[U].[_identity] = [T].[r]) left join [U] [U1] on [U1].[_identity] = [T].[u2] order by [U1].[b] desc",
              sqlOf(FrameworkQuery::prepare(twice, nullptr, &context, odbc::MySql)));
    // A cousin of a joined copy of T joins that copy, not the table's first instance.
    ModelOfQuery* cousin = queryOver("W", {"t.W.e"});
    // W is both the table of the query and the cousin of the joined T, so the second one is W1.
    // Its condition compares with the identity of T, which is the row reached through t, and not
    // with that of the first W.
    EXPECT_EQ("select [W].[_identity], [W].[t], [W1].[_identity], [W1].[e] from ([W] left join [T] on [T].[_identity] "
              "= [W].[t]) left join [W] [W1] on [W1].[t] = [T].[_identity]",
              sqlOf(FrameworkQuery::prepare(cousin, nullptr, &context, odbc::MySql)));
}

TEST_F(QuerySql, ConditionsWriteColumnsFunctionsAndParameters)
{
    Values context;
    // Every field the conditions read is listed here, so the select list stays the same for all
    // cases and just the where part differs.
    ModelOfQuery* query = queryOver("T", {"n", "note", "status", "flag", "m", "a"});
    auto constant = [&](ModelOfValue* value) { return value; };
    struct Case {
        ModelOfValue* condition;
        const char* mysql;
        const char* postgresql;
        FrameworkQueryBind::Kind kind;  // of the one parameter, when there is one
    };
    ModelOfChoiceItem* items[] = {enrolled, withdrawn};
    // Membership writes the items' identities into the text as plain numbers, in the order of the
    // array, so this case has no parameters.
    const std::string inList =
        "[T].[status] in (" + std::to_string(enrolled->identity()) + ", " + std::to_string(withdrawn->identity()) + ")";
    // Boolean fields are number columns, so they are compared with 0 to give a condition, and the
    // parameter gets the same treatment. For division MySQL needs DIV to get a whole number, while
    // PostgreSQL divides integers that way with a slash. NULLIF turns a divisor of 0 into null, so
    // the result is null instead of an error.
    const Case cases[] = {
        // Text, dates and times are parameters, never literals: a quote or a backslash of a
        // template cannot end a quoted text.
        {call("==", {entry(query, "note"), constant(FrameworkConstantString::create(com::String("it's \\")))}),
         "[T].[note] = ?", "[T].[note] = ?", FrameworkQueryBind::Text},
        {call("<", {entry(query, "a"), FrameworkConstantDate::create(day("2024-03-01"))}), "[T].[a] < ?", "[T].[a] < ?",
         FrameworkQueryBind::Date},
        {call("==", {entry(query, "status"), FrameworkConstantChoice::create(withdrawn)}), "[T].[status] = ?",
         "[T].[status] = ?", FrameworkQueryBind::Choice},
        {call("==", {entry(query, "flag"), FrameworkConstantBoolean::create(true)}), "([T].[flag] <> 0) = (? <> 0)",
         "([T].[flag] <> 0) = (? <> 0)", FrameworkQueryBind::Boolean},
        {call("!", {entry(query, "flag")}), "not ([T].[flag] <> 0)", "not ([T].[flag] <> 0)",
         FrameworkQueryBind::Number},
        {call("isNull", {entry(query, "a")}), "[T].[a] is null", "[T].[a] is null", FrameworkQueryBind::Number},
        {ModelOfFormulaIn::create(statement(), entry(query, "status"), items, 2), inList.c_str(), inList.c_str(),
         FrameworkQueryBind::Number},
        // The template of the connection's product.
        {call(">",
              {call("/", {entry(query, "n"), FrameworkConstantNumber::create(2)}), FrameworkConstantNumber::create(1)}),
         "[T].[n] DIV NULLIF(?, 0) > ?", "[T].[n] / NULLIF(?, 0) > ?", FrameworkQueryBind::Number},
    };
    for (Case const& each : cases) {
        for (odbc::DbmsKind kind : {odbc::MySql, odbc::PostgreSql}) {
            com::Retained<ModelOfQuery> conditioned;
            conditioned = query;
            query->ModelOfQueryConditionContainer::Items::removeAll();
            // The model is shared by all cases, and its conditions are removed before each one is
            // added. Without that they would add up from case to case.
            query->addCondition(each.condition);
            FrameworkQuery* running = FrameworkQuery::prepare(query, nullptr, &context, kind);
            std::string expected = kind == odbc::MySql ? each.mysql : each.postgresql;
            EXPECT_EQ("select [T].[_identity], [T].[n], [T].[note], [T].[status], [T].[flag], [T].[m], [T].[a] from "
                      "[T] where (" +
                          expected + ")",
                      sqlOf(running));
            // The kind is compared only where there is exactly one parameter. The kinds given for
            // isNull, not and the membership, which have none, and for the division, which has
            // two, are not looked at.
            if (running->bindCount() == 1) {
                EXPECT_EQ(each.kind, running->Binds::first()->kind()) << expected;
            }
        }
    }
    // Money has no comparison of its own; its values still travel as parameters.
    EXPECT_EQ(FrameworkQueryBind::Money,
              FrameworkQueryBind::create(&context, FrameworkConstantMoney::create(500))->kind());
    // The same day gives a Date bind in the case above and a Time bind here: the type of the
    // constant decides the kind, not the value.
    EXPECT_EQ(FrameworkQueryBind::Time,
              FrameworkQueryBind::create(&context, FrameworkConstantTime::create(day("2024-03-01")))->kind());
}

TEST_F(QuerySql, RestrictionsAndWhatCannotBecomeSql)
{
    Values context;
    ModelOfQuery* query = queryOver("T", {"n"});
    ASSERT_EQ(yes, query->restrictType(t->fieldChoice(atom("status")), withdrawn));
    query->addCondition(call("notNull", {entry(query, "n")}));
    // The restriction brings the status column into the select list although nobody asked for it.
    // It is written before the conditions, with the item's identity as a number in the text
    // instead of a parameter.
    EXPECT_EQ("select [T].[_identity], [T].[n], [T].[status] from [T] where [T].[status] = " +
                  std::to_string(withdrawn->identity()) + " and ([T].[n] is not null)",
              sqlOf(FrameworkQuery::prepare(query, nullptr, &context, odbc::MySql)));

    // One record: its identity is the parameter; a null one makes the query empty without SQL.
    ModelOfQuery* plain = queryOver("T", {"n"});
    FrameworkQuery* single =
        FrameworkQuery::prepare(plain, FrameworkConstantIdentity::create(3, t->type()), &context, odbc::MySql);
    EXPECT_EQ("select [T].[_identity], [T].[n] from [T] where [T].[_identity] = ?", sqlOf(single));
    FrameworkQuery* none =
        FrameworkQuery::prepare(plain, FrameworkConstantIdentity::createNull(t->type()), &context, odbc::MySql);
    // A null identity matches no record, so the count is known to be 0 and this test can ask for
    // it although there is no server.
    EXPECT_EQ(0, none->count());
    EXPECT_TRUE(none->isEmpty());

    // Prepares a fresh model for the condition and returns the text of the refusal. When nothing
    // is thrown it returns a text that contains none of the expected messages, so the check fails
    // by itself.
    auto failure = [&](ModelOfValue* condition) {
        ModelOfQuery* failing = queryOver("T", {"n", "note"});
        failing->addCondition(condition);
        try {
            FrameworkQuery::prepare(failing, nullptr, &context, odbc::MySql);
        } catch (e::Failure const& refused) {
            return std::string(refused.traceText().cString());
        }
        return std::string("no failure");
    };
    ModelOfQuery* other = queryOver("T", {"note", "scratch"});
    // The comparison around it has a SQL form, so the message must name the inner function, the
    // part that stops the translation.
    EXPECT_NE(
        std::string::npos,
        failure(call("==", {call("lower", {entry(other, "note")}), FrameworkConstantString::create(com::String("x"))}))
            .find("The condition calls lower, which has no SQL form"));
    ModelOfQuery* memory = queryOver("T", {"scratch"});
    // Here isNull can be written as SQL, and it is the field, kept in memory without a column,
    // that causes the refusal. The message therefore names the table and the field.
    memory->addCondition(call("isNull", {entry(memory, "scratch")}));
    try {
        FrameworkQuery::prepare(memory, nullptr, &context, odbc::MySql);
        ADD_FAILURE() << "a memory field became SQL";
    } catch (e::Failure const& refused) {
        EXPECT_NE(std::string::npos,
                  std::string(refused.traceText().cString()).find("T's Scratch, which has no SQL form"))
            << refused.traceText().cString();
    }
}

// Formula fields asked for in SQL: their formulas in the select list, the schema's texts as
// literals (a quote doubled, a backslash too where MySQL reads it as an escape); in a condition
// the formula stands in place of the field.
class QueryFormulas : public querytest::QuerySchema {
protected:
    // The entry of the path with what its formula reads, as a report makes it.
    ModelOfQueryField* entry(ModelOfQuery* query, char const* path)
    {
        ModelOfQueryField* found = nullptr;
        EXPECT_EQ(yes, query->findFieldByPath(query, found, statement(), atom(path), false));
        // Finding the field adds just the field. Its formula reads other fields, and require adds
        // those to the query, so that the formula can be computed from the row when it is not
        // written as SQL.
        EXPECT_EQ(yes, found->require(statement()));
        return found;
    }
};

TEST_F(QueryFormulas, FormulaFieldsAsSql)
{
    Values context;
    ModelOfQuery* query = queryOver("Student");
    entry(query, "label");
    entry(query, "greeting");
    // Computed from the row unless asked otherwise.
    EXPECT_EQ(std::string::npos, sqlOf(FrameworkQuery::prepare(query, nullptr, &context, odbc::MySql)).find("CONCAT"));
    // The switch applies to statements prepared from now on; the same model gave no CONCAT a
    // moment ago.
    query->setFormulasInSql(true);
    struct Case {
        odbc::DbmsKind kind;
        const char* label;
        const char* greeting;
    } const cases[] = {
        {odbc::MySql, "CONCAT([Student].[identifier], [Student].[surname])", "[Student].[surname] = 'it''s \\\\'"},
        {odbc::PostgreSql, "([Student].[identifier] || [Student].[surname])", "[Student].[surname] = 'it''s \\'"},
    };
    // The C++ text doubles each backslash once more, so the SQL has two backslashes for MySQL and
    // one for PostgreSQL.
    for (Case const& each : cases) {
        std::string sql = sqlOf(FrameworkQuery::prepare(query, nullptr, &context, each.kind));
        EXPECT_NE(std::string::npos, sql.find(std::string(", ") + each.label + ",")) << sql;
        // A boolean formula has three outcomes. A true one gives 1 and a false one 0, but with a
        // null surname neither the comparison nor its negation is true, so the CASE has no branch
        // left and gives null. An ELSE 0 would turn that null into false.
        EXPECT_NE(
            std::string::npos,
            sql.find(std::string("CASE WHEN ") + each.greeting + " THEN 1 WHEN NOT (" + each.greeting + ") THEN 0 END"))
            << sql;
    }
    ModelOfQuery* filtered = queryOver("Student");
    filtered->addCondition(entry(filtered, "greeting"));
    // This model was not told to write formulas as SQL, yet its condition is the formula: the
    // setting governs the select list, while a where clause has no computed field to refer to.
    EXPECT_NE(std::string::npos,
              sqlOf(FrameworkQuery::prepare(filtered, nullptr, &context, odbc::PostgreSql))
                  .find("where (([Student].[surname] = 'it''s \\'))"));
}

TEST_F(QueryFormulas, ColumnsOnlyFormulasReadAreLeftToTheirSql)
{
    // A formula over a memory field, which has no SQL form.
    FrameworkBuilder build;
    ModelOfTableField* secret = nullptr;
    student->findFieldByName(secret, atom("secret"));
    ModelOfTableVariable* variable = nullptr;
    build.joinVariable(variable, secret);
    FrameworkValueStack values;
    values.push(variable);
    // The formula of hint is the one variable on the stack, which reads secret. That makes hint a
    // formula that has to be computed in memory whatever the query asks for.
    build.setFormula(&values, build.addFormulaField(student, atom("hint")));

    // What label becomes as SQL. It reads identifier and surname, and the cases differ in whether
    // these two columns are still selected beside it.
    const std::string concat = "CONCAT([Student].[identifier], [Student].[surname])";
    // A column goes only when it was added for a formula's sake and no formula is computed from
    // the row. With label alone both columns go. Adding identifier by name keeps that one and
    // still drops surname, and adding hint brings both back.
    struct Case {
        const char* table;
        std::vector<const char*> paths;
        bool inSql;
        std::string select;
    } const cases[] = {
        {"Student", {"label"}, true, "[Student].[_identity], " + concat},
        // Asked for by name after the formula made it, or before: the column stays.
        {"Student", {"label", "identifier"}, true, "[Student].[_identity], " + concat + ", [Student].[identifier]"},
        {"Student", {"identifier", "label"}, true, "[Student].[_identity], [Student].[identifier], " + concat},
        // One formula is computed from the row: it needs every column.
        {"Student",
         {"label", "hint"},
         true,
         "[Student].[_identity], " + concat + ", [Student].[identifier], [Student].[surname]"},
        {"Student", {"label"}, false, "[Student].[_identity], [Student].[identifier], [Student].[surname]"},
        // The join a formula reads through stays; the joined column goes.
        {"Transcript",
         {"heading"},
         true,
         "[Transcript].[_identity], [Enrolment].[title], [Transcript].[enrolment] from [Transcript] left join "
         "[Enrolment] on [Enrolment].[_identity] = [Transcript].[enrolment]"},
    };
    Values context;
    for (Case const& each : cases) {
        ModelOfQuery* query = queryOver(each.table);
        for (const char* path : each.paths)
            entry(query, path);
        query->setFormulasInSql(each.inSql);
        std::string sql = sqlOf(FrameworkQuery::prepare(query, nullptr, &context, odbc::MySql));
        std::string expected = "select " + each.select;
        // Cases without a join give just the select list and get the from part here. The
        // Transcript case already contains its own, because its join belongs to what is checked.
        if (expected.find(" from ") == std::string::npos)
            expected += std::string(" from [") + each.table + "]";
        EXPECT_EQ(expected, sql) << each.paths.back();
    }
}

using ModelVariables = querytest::QuerySchema;

TEST_F(ModelVariables, FoundByCaptionNotByDottedName)
{
    com::Retained<ModelOfVariable> declared;
    declared.adopt(new ModelOfVariable(statement(), &frameworkType::date, 3));
    declared->setCaptionText(com::String("Start Of Term"));
    ModelOfContentBuilder context;
    context.pushScope(declared);
    ModelOfValue* found = nullptr;
    // The caption is found although it is written in lower case here and with capitals in the
    // declaration.
    EXPECT_EQ(yes, context.findPath(found, statement(), querytest::caption("start of term"), false, false));
    EXPECT_EQ(static_cast<ModelOfValue*>(declared.get()), found);
    // A caption does not give the variable a dotted name, so this lookup fails. It also records
    // the first error of the list at the end, with position 0:0.
    EXPECT_EQ(&com::Success::failed, context.findName(found, statement(), atom("startOfTerm"), false));
    EXPECT_TRUE(declared->isNullable());
    // Never the parent of a nested query.
    ModelOfValueSet values;
    EXPECT_EQ(yes, declared->checkScope(values, statement(), student));
    // The check succeeds without adding anything, so the set is still empty when the named
    // variable is looked up further down.
    EXPECT_EQ(0, values.count());
    EXPECT_THROW(declared->member(values, statement(), querytest::caption("Year"), false, false), e::NotWrittenYet);

    // Read from elements.
    auto read = [&](char const* xmlText, bool table) {
        com::Retained<xml::Item> document;
        document = schematest::readXml(xmlText);
        // The variable's source points into the document, so the fixture keeps the document after
        // the lambda has returned.
        documents.push_back(document);
        auto* variable = com::autorelease(
            new ModelOfVariable(com::autorelease(new FrameworkSourceXml(document->body())), &frameworkType::any, 3));
        com::Success* result = table ? variable->readTableVariable() : variable->readName();
        // Children are checked after the name, so an unexpected child is recorded as an error but
        // does not change the result of reading the name.
        variable->readNoElements();
        return std::make_pair(result, variable);
    };
    // With a table and no name, the variable takes the table's name with a small first letter,
    // while its title and type are those of the table.
    auto [tableResult, pupil] = read(R"(<ask table="Student"/>)", true);
    EXPECT_EQ(yes, tableResult);
    EXPECT_STREQ("student", com::Atom::text(pupil->name()));
    EXPECT_EQ("Student", text(pupil->title()));
    EXPECT_EQ(&student->type(), &pupil->type());
    auto [namedResult, named] = read(R"(<declare name="termStart"><x/></declare>)", false);
    EXPECT_EQ(yes, namedResult);
    // The title comes from the name, split at the capital letter: termStart gives Term Start. The
    // child element x is reported at column 27 and does no harm to this result.
    EXPECT_EQ("Term Start", text(named->title()));
    EXPECT_EQ(yes, named->findName(values, statement(), atom("termStart"), false));
    // A found variable is appended to the set, which was empty until now.
    EXPECT_EQ(1, values.count());
    // An attribute that is not recognised is reported where it stands, at column 10, and then the
    // missing name at the start of the element: one faulty element can give two errors.
    read(R"(<declare colour="red"/>)", false);
    read(R"(<ask table="Nothing" name="x"/>)", true);
    read(R"(<ask name="x" other="y"/>)", true);
    // Errors collect in the order of the calls, so this list follows the test from top to bottom.
    // The unknown table gives one error, as its name is present, and the last element gives two:
    // the attribute at column 15 and the missing table.
    EXPECT_EQ((std::vector<std::string>{
                  "0:0: Name not found",
                  "1:27: Unexpected element",
                  "1:10: Unknown attribute",
                  "1:1: ModelOfVariable name not set",
                  "1:6: ModelOfTable is not defined",
                  "1:15: Unexpected attribute",
                  "1:1: ModelOfVariable table name not set",
              }),
              errors());
}

}  // namespace framework_query_test
