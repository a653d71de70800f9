// The links that complete the schema, read back from the built model: the table alias, every alias
// source, restriction and numbering path against the data file, the joins that equal paths share,
// the templates and formulas with their types, and the builder's assertions for misbuilt stacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "QueryTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "builder/FrameworkBuilder.h"
#include "containers/comAtom.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "formula/FrameworkConstant.h"
#include "formula/ModelOfContent.h"
#include "odbc/odbcException.h"
#include "query/FrameworkQuery.h"
#include "query/ModelOfQuery.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableVariable.h"

namespace {

using namespace framework;
using schemadefinitiontest::builtSchema;
using schemadefinitiontest::dataRecords;

// Looks a column up by the names the data file uses, turned into atoms first. When the table is
// not found the column is not looked for and the result is null, which the link test asserts
// against before it uses the column.
ModelOfTableField* columnNamed(const std::string& table, const std::string& column)
{
    ModelOfTable* found = nullptr;
    builtSchema()->findTableByName(found, com::Atom::intern(table.c_str()));
    ModelOfTableField* field = nullptr;
    if (found)
        found->findFieldByName(field, com::Atom::intern(column.c_str()));
    return field;
}

// A variable's path as the data file writes it: "Table.column" steps joined by ",", a step taken
// back through a reference of the other table marked "<".
std::string pathOf(ModelOfTableVariable* variable)
{
    // A variable knows the step before it but not the one after, so the steps are gathered from
    // the end of the path to its start and then written in reverse. A null variable gives an empty
    // path.
    std::vector<ModelOfTableVariable*> chain;
    for (ModelOfTableVariable* at = variable; at;) {
        chain.push_back(at);
        ModelOfTableVariableJoin* join = nullptr;
        // parentVariable answers whether there is a step before this one and hands it out through
        // join; at the first step it answers no and the walk ends.
        at = at->parentVariable(join) ? join : nullptr;
    }
    std::string path;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        ModelOfTableField* field = (*at)->field();
        // A step normally uses a column of the table it starts from. When the column belongs to
        // another table, the reference is followed against its direction: going from an enrolment
        // to its module enrolments would be written "<ModuleEnrolment.enrolment".
        bool backward = field->table() != (*at)->container()->containerTable();
        path += std::string(path.empty() ? "" : ",") + (backward ? "<" : "") + com::Atom::text(field->table()->name()) +
            "." + com::Atom::text(field->name());
    }
    return path;
}

// The data file's path with each step through an alias column replaced by that alias's own path,
// as the model follows it.
std::string followed(const std::string& path, const std::map<std::string, std::string>& aliases)
{
    // Replaces aliases recursively, since an alias's path may itself pass through an alias. If
    // Customer.label stands for "Customer.kind,Kind.name", then "Order.customer,Customer.label"
    // becomes "Order.customer,Customer.kind,Kind.name". Aliases must not lead back to themselves,
    // or the recursion has no end.
    std::string out;
    size_t start = 0;
    // The loop leaves by the break after the last step. An empty path passes through once with an
    // empty step and comes back empty.
    while (start <= path.size()) {
        size_t end = path.find(',', start);
        std::string step = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The whole step is the key, with any "<" in front, so a backward step does not match an
        // alias and is kept as it is.
        auto alias = aliases.find(step);
        out += (out.empty() ? "" : ",") + (alias == aliases.end() ? step : followed(alias->second, aliases));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

// A failed assertion in SetUp keeps the test body from running, so the tests below can use the
// schema and its column handles without asking again.
class SchemaLinks : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(builtSchema()); }
};

TEST_F(SchemaLinks, TheAliasNamesTheRefresherTable)
{
    ModelOfTable* table = nullptr;
    ASSERT_TRUE(builtSchema()->findTableByName(table, com::Atom::intern("RefresherModule")));
    // Compares pointers: the other name has to lead to the very table behind the handle, not to a
    // second one like it.
    EXPECT_EQ(schema::table::ModuleRefresher, table);
}

// Every link row of the data file: the model holds its path, step by step.
TEST_F(SchemaLinks, EveryLinkHoldsThePathOfTheDataFile)
{
    // Gathered in a pass of its own before any row is checked, because a path may go through an
    // alias whose row comes later in the file.
    std::map<std::string, std::string> aliases;
    for (const auto& record : dataRecords("link"))
        if (record[1] == "alias")
            aliases[record[2] + "." + record[3]] = record[4];
    int checked = 0;
    for (const auto& record : dataRecords("link")) {
        // In a link record, field 1 is the kind, 2 and 3 the table and column, 4 the path and, for
        // a reference restriction, 5 the path of the value or "self".
        const std::string& kind = record[1];
        std::string where = kind + " " + record[2] + "." + record[3];
        ModelOfTableField* column = columnNamed(record[2], record[3]);
        ASSERT_NE(nullptr, column) << where;
        if (kind == "alias") {
            auto* alias = dynamic_cast<ModelOfTableAlias*>(column);
            ASSERT_TRUE(alias && alias->aliasVariable()) << where;
            // Alias rows have their expected path expanded, as the model's variable runs on
            // through inner aliases. The other kinds are compared with the path just as the file
            // has it.
            EXPECT_EQ(followed(record[4], aliases), pathOf(alias->aliasVariable())) << where;
        } else if (kind == "state" || kind == "national") {
            auto* restricted = dynamic_cast<ModelOfTableClassification*>(column);
            ASSERT_NE(nullptr, restricted) << where;
            // The two kinds of restriction differ only in which of the column's paths is read.
            ModelOfTableVariable* path = kind == "state" ? restricted->state() : restricted->national();
            ASSERT_NE(nullptr, path) << where;
            EXPECT_EQ(record[4], pathOf(path)) << where;
        } else if (kind == "base") {
            auto* identifier = dynamic_cast<ModelOfTableIdentifier*>(column);
            ASSERT_TRUE(identifier && identifier->automateBase()) << where;
            EXPECT_EQ(record[4], pathOf(identifier->automateBase())) << where;
        } else if (kind == "share") {
            auto* identifier = dynamic_cast<ModelOfTableIdentifier*>(column);
            ASSERT_NE(nullptr, identifier) << where;
            // A share names one column and not a path, so the text is cut at its dot and the
            // column found is compared by pointer.
            size_t dot = record[4].find('.');
            EXPECT_EQ(columnNamed(record[4].substr(0, dot), record[4].substr(dot + 1)), identifier->automateShare())
                << where;
        } else {
            // Whatever is left must be a reference restriction; a kind unknown to this test stops
            // it here instead of being passed over.
            ASSERT_EQ("restrict", kind);
            auto* refer = dynamic_cast<ModelOfTableRefer*>(column);
            ASSERT_TRUE(refer && refer->restrictField()) << where;
            EXPECT_EQ(record[4], pathOf(refer->restrictField())) << where;
            // With "self" the restriction has a field and no value path. Otherwise there are two
            // paths, one to the field in the referred table and one to the value it is compared
            // with, and both are checked.
            if (record[5] == "self") {
                EXPECT_EQ(ModelOfTableRefer::RestrictSelf, refer->restrictMode()) << where;
                EXPECT_EQ(nullptr, refer->restrictValue()) << where;
            } else {
                EXPECT_EQ(ModelOfTableRefer::RestrictField, refer->restrictMode()) << where;
                ASSERT_NE(nullptr, refer->restrictValue()) << where;
                EXPECT_EQ(record[5], pathOf(refer->restrictValue())) << where;
            }
        }
        // Counted so that a data file with missing rows, or none, does not pass just because the
        // loop had less to do.
        ++checked;
    }
    // 77 aliases, 10 restrictions, 7 bases and 2 shares, 24 reference restrictions.
    EXPECT_EQ(120, checked);
}

// Equal paths from one table are one chain of joins; paths from another table stay apart.
TEST_F(SchemaLinks, EqualPathsShareTheirJoins)
{
    using namespace schema::column;
    // This variable is the yardstick: the other columns of the same table must return the same
    // pointer, since equal text in two separate chains would not show that the joins are shared.
    ModelOfTableVariable* state = Enrolment_defaultConcessionType->state();
    ASSERT_NE(nullptr, state);
    for (ModelOfTableClassification* column : {Enrolment_eligibilityExemption, Enrolment_enrolmentCategory,
                                               Enrolment_trainingPlanDeveloped, Enrolment_trainingType})
        EXPECT_EQ(state, column->state()) << com::Atom::text(column->name());
    ModelOfTableVariable* own = ModuleEnrolment_concessionType->state();
    ASSERT_NE(nullptr, own);
    EXPECT_NE(state, own);
    // Used twice. It first receives the last join of the enrolment's path, and is overwritten
    // further down, so the comparison with viaEnrolment has to come before that.
    ModelOfTableVariableJoin* reportTo = nullptr;
    ASSERT_TRUE(state->parentVariable(reportTo));
    ModelOfTableVariableJoin* viaEnrolment = nullptr;
    ASSERT_TRUE(own->parentVariable(viaEnrolment));
    EXPECT_NE(reportTo, viaEnrolment);
    // One step further up, the module enrolment's path is at its reference to the enrolment. That
    // extra first step is why its chain is separate from the enrolment's own. The condition is
    // evaluated before reportTo is read, so the field comes from the newly fetched join.
    EXPECT_EQ(ModuleEnrolment_enrolment, viaEnrolment->parentVariable(reportTo) ? reportTo->field() : nullptr);

    // The default funding is offered among the enrolment's own fundings, with no value path.
    EXPECT_EQ(ModelOfTableRefer::RestrictSelf, Enrolment_defaultFunding->restrictMode());
    EXPECT_EQ(nullptr, Enrolment_defaultFunding->restrictValue());
    // The path starts in the referred table, Funding, and not in the table that holds the
    // reference.
    EXPECT_EQ("Funding.enrolment", pathOf(Enrolment_defaultFunding->restrictField()));

    // Statements of attainment and participation count on with the certificates, on their own
    // bases; the bases of one table share the joins of the path their tables share.
    EXPECT_EQ(Certificate_number, StatementOfAttainment_number->automateShare());
    EXPECT_EQ(Certificate_number, StatementOfParticipation_number->automateShare());
    // The certificate's number shares with no other column, so the sharing of the other two ends
    // here and does not go round.
    EXPECT_EQ(nullptr, Certificate_number->automateShare());
    EXPECT_EQ("StatementOfAttainment.event,Event.enrolment,Enrolment.student,Student.identifier",
              pathOf(StatementOfAttainment_number->automateBase()));
    // A shared count does not mean a shared base: each number has a base path that starts from its
    // own table.
    EXPECT_NE(StatementOfAttainment_number->automateBase(), Certificate_number->automateBase());

    // An alias over an alias ends where the inner alias's path ends.
    EXPECT_EQ(CourseStudyMode_name->aliasVariable(), CourseStudyMode_summary->aliasVariable());
}

// The templates have their trees and the formulas their values, typed by the formula.
TEST_F(SchemaLinks, TemplatesAndFormulasAreBuilt)
{
    using namespace schema::column;
    // Counts the template columns in the data file, where field 2 of a column record is the kind.
    // The list of handles below has the same 18, so a template added to the schema fails this
    // count until it is added to the list as well.
    int templates = 0;
    for (const auto& record : dataRecords("column"))
        if (record[2] == "content")
            ++templates;
    EXPECT_EQ(18, templates);
    for (ModelOfTableContent* column :
         {ArchiveBox_summary, Course_summary, DeliveryLocation_summary, Intake_summary, IntakeGroup_summary,
          Module_summary, ModuleEnrolment_endDate, ModuleEnrolment_markOrStatus, ModuleEnrolment_startDate,
          ModuleEnrolment_trainerOrAssessor, Package_summary, Person_fullName, Person_givenNames, Person_shortName,
          Student_summary, TrainingOrganisation_summary, UnitOfStudy_summary, User_summary}) {
        // The cast also fails for a null content, so a column without a template stops the test
        // before root is used.
        auto* root = dynamic_cast<ModelOfContent*>(column->content());
        ASSERT_NE(nullptr, root);
        // A root alone is not enough: a template that was begun but never filled has no first
        // child.
        EXPECT_NE(nullptr, root->first()) << com::Atom::text(column->name());
    }
    struct Formula {
        ModelOfTableFormula* column;
        const FrameworkType& type;
    } const formulas[] = {
        {Enrolment_loanFeeApplicable, frameworkType::boolean},
        {Mark_isCredit, frameworkType::boolean},
        {Mark_isFinalAssessment, frameworkType::boolean},
        {Mark_isRpl, frameworkType::boolean},
        {ModuleEnrolment_actualHours, frameworkType::number},
        {ModuleEnrolment_markOrStatusCode, frameworkType::string},
        {ModuleEnrolment_startedHours, frameworkType::number},
    };
    for (const Formula& formula : formulas) {
        // Asserts the value before the type, so a column whose formula was never set is reported
        // as such and not as one of the wrong type.
        ASSERT_NE(nullptr, formula.column->value()) << com::Atom::text(formula.column->name());
        EXPECT_TRUE(formula.column->type().typeIs(formula.type)) << com::Atom::text(formula.column->name());
    }
}

// SQL Server and Firebird run nowhere here: the seven formulas as the query writes them for them,
// in the select list, as text.
TEST_F(SchemaLinks, FormulasAsSqlServerAndFirebirdWriteThem)
{
    // The formulas are asked for in the order given, and both expected texts list their
    // expressions in that order.
    struct Case {
        const char* table;
        std::vector<const char*> formulas;
        std::string sqlServer, firebird;
    };
    // The identities are read from the choice items, so the expected texts follow if an item gets
    // another number.
    auto id = [](ModelOfChoiceItem* item) { return std::to_string(item->identity()); };
    const std::string final = id(CHOICE(MarkType, finalAssessment)),
                      assessed = id(CHOICE(ModuleEnrolmentStatus, assessed)),
                      didNotStart = id(CHOICE(ModuleEnrolmentStatus, didNotStart)),
                      training = id(CHOICE(ModuleEnrolmentStatus, training)),
                      withdrawn = id(CHOICE(ModuleEnrolmentStatus, withdrawn));
    // A truth value becomes 1, 0 or NULL; a code compared with a text is the empty text when
    // missing (Firebird leaves the text alone). The columns the formulas read are not selected
    // apart; the references their joins follow are.
    auto truth = [](const std::string& test) {
        // Testing both the condition and its negation gives the third outcome: when a column in
        // the test is NULL, the test and its NOT are both NULL, neither branch is taken and, with
        // no ELSE, the result is NULL.
        return "CASE WHEN " + test + " THEN 1 WHEN NOT (" + test + ") THEN 0 END";
    };
    auto code = [](const char* column, const char* op, const char* text, bool firebird) {
        // For outcome 60 SQL Server gets COALESCE([Mark].[outcome], '') = COALESCE('60', '') and
        // Firebird COALESCE([Mark].[outcome], '') = '60'. A missing code thus counts as the empty
        // text, and the comparison is true or false but not NULL.
        return std::string("COALESCE(") + column + ", '') " + op + " " +
            (firebird ? std::string("'") + text + "'" : std::string("COALESCE('") + text + "', '')");
    };
    // The two code tests therefore give 1 or 0, while the test of the type, which has no COALESCE,
    // gives NULL for a mark without a type.
    auto marks = [&](bool firebird) {
        return "select [Mark].[_identity], " + truth(code("[Mark].[outcome]", "=", "60", firebird)) + ", " +
            truth(code("[Mark].[outcome]", "=", "51", firebird)) + ", " + truth("[Mark].[type] = " + final) +
            " from [Mark]";
    };
    auto enrolments = [&](bool firebird) {
        // The left joins keep enrolments that have no default funding. For those the national code
        // is NULL and becomes the empty text, which differs from '11', so the formula gives 1. The
        // two references followed, defaultFunding and the funding's type, appear in the select
        // list after the formula.
        return "select [Enrolment].[_identity], " + truth(code("[FundingType].[codeNational]", "<>", "11", firebird)) +
            ", [Enrolment].[defaultFunding], [Funding].[type] from ([Enrolment] left join [Funding] on "
            "[Funding].[_identity] = [Enrolment].[defaultFunding]) left join [FundingType] on "
            "[FundingType].[_identity] = [Funding].[type]";
    };
    // A mark with outcome 60 counts no hours. Any other outcome takes the ELSE and gives the
    // scheduled hours, and so does a module enrolment without a mark, as NULL does not match '60'.
    const std::string byOutcome =
        "(CASE [Mark].[outcome] WHEN '60' THEN 0 ELSE [ModuleEnrolment].[scheduledHours] END)";
    // The mark reference stands after the first formula because that one already needs the join;
    // the later two use it again and add no second column. The two hours formulas part ways at the
    // status: in training, the first falls through to the outcome while the second takes the
    // scheduled hours directly, and a status not named gives NULL only in the second.
    const std::string moduleEnrolments =
        "select [ModuleEnrolment].[_identity], (CASE [ModuleEnrolment].[status] WHEN " + withdrawn +
        " THEN [ModuleEnrolment].[attendedHours] WHEN " + didNotStart + " THEN NULL ELSE " + byOutcome +
        " END), [ModuleEnrolment].[mark], (CASE [ModuleEnrolment].[status] WHEN " + withdrawn +
        " THEN [ModuleEnrolment].[attendedHours] WHEN " + assessed + " THEN " + byOutcome + " WHEN " + training +
        " THEN [ModuleEnrolment].[scheduledHours] ELSE NULL END), (CASE [ModuleEnrolment].[status] WHEN " + withdrawn +
        " THEN 'W' WHEN " + didNotStart +
        " THEN 'DNS' ELSE [Mark].[code] END) from [ModuleEnrolment] left join [Mark] on [Mark].[_identity] = "
        "[ModuleEnrolment].[mark]";
    // The module enrolment formulas contain no comparison of a code with a text, so one expected
    // text serves both databases.
    const Case cases[] = {
        {"Mark", {"isCredit", "isRpl", "isFinalAssessment"}, marks(false), marks(true)},
        {"Enrolment", {"loanFeeApplicable"}, enrolments(false), enrolments(true)},
        {"ModuleEnrolment", {"actualHours", "startedHours", "markOrStatusCode"}, moduleEnrolments, moduleEnrolments},
    };
    querytest::Values context;
    FrameworkSource* source = builtSchema()->source();
    for (const Case& each : cases) {
        // Objects autoreleased in a round are let go at its end; the statements are copied into
        // std::string before that.
        com::AutoreleaseScope scope;
        ModelOfQuery* model = ModelOfQuery::createByName(source, com::Atom::intern(each.table), nullptr, nullptr);
        ASSERT_NE(nullptr, model);
        // Each formula is found by name and then asked to require what it reads. Both must succeed
        // before the query is prepared, since the joins in the expected text come from those
        // entries.
        for (const char* formula : each.formulas) {
            ModelOfQueryField* entry = nullptr;
            ASSERT_EQ(&com::Success::succeeded,
                      model->findFieldByPath(model, entry, source, com::Atom::intern(formula), false));
            // As a report does once a name is resolved: the entries the formula reads.
            ASSERT_EQ(&com::Success::succeeded, entry->require(source));
        }
        // Set before the two prepare calls, as the expected texts have the formulas worked out in
        // the SQL itself.
        model->setFormulasInSql(true);
        // The database is just an argument here, so the same model is written out once for each
        // dialect and nothing is executed.
        std::string sqlServer =
            FrameworkQuery::prepare(model, nullptr, &context, odbc::SqlServer)->statement().cString();
        std::string firebird = FrameworkQuery::prepare(model, nullptr, &context, odbc::Firebird)->statement().cString();
        EXPECT_EQ(each.sqlServer, sqlServer) << each.table;
        EXPECT_EQ(each.firebird, firebird) << each.table;
    }
}

// Each misbuilt stack stops with the assertion the builder names for it; nothing of the schema
// changes.
TEST_F(SchemaLinks, MisbuiltStacksGiveTheirAssertions)
{
    using namespace schema::column;
    namespace type = frameworkType;
    // One builder serves all the cases, while the stacks it works on are made anew for each, so
    // values left over from one failure do not reach the next.
    FrameworkBuilder builder;
    auto atom = [](const char* name) { return com::Atom::intern(name); };
    // The expression is compared character by character with the text the assertion carries.
    // Rewording a condition in the builder, or renaming a variable in it, means changing the text
    // here.
    struct Case {
        const char* expression;
        std::function<void(FrameworkContentStack*, FrameworkValueStack*)> build;
    };
    auto text = [&](FrameworkValueStack* values, const char* characters) {
        builder.pushString(values, com::String(characters));
    };
    // The cases go through the builder's checks in turn: content added with no parent on the
    // stack, values missing for content and formulas, then for functions and choices, unknown
    // functions, and a join that does not connect. Where several values are popped, successive
    // cases supply one more each time, so that every case reaches the next pop.
    const Case cases[] = {
        {"stack->peek(parent)", [&](FrameworkContentStack* c, FrameworkValueStack*) { builder.addBold(c); }},
        {"stack->peek(parent)", [&](FrameworkContentStack* c, FrameworkValueStack*) { builder.addText(c, "x"); }},
        {"values->pop(value)",
         [&](FrameworkContentStack* c, FrameworkValueStack* v) {
             // The parent is there this time, so the check for it passes and the missing value is
             // what stops the call.
             c->push(com::autorelease(new ModelOfContent()));
             builder.addValue(c, v, 1);
         }},
        {"values->pop(value)",
         [&](FrameworkContentStack*, FrameworkValueStack* v) { builder.setFormula(v, Mark_isCredit); }},
        {"value->pop(test)",
         [&](FrameworkContentStack* c, FrameworkValueStack* v) {
             c->push(com::autorelease(new ModelOfContent()));
             builder.addIf(c, v);
         }},
        {"value->pop(test)",
         [&](FrameworkContentStack* c, FrameworkValueStack* v) {
             c->push(com::autorelease(new ModelOfContent()));
             builder.addCase(c, v);
         }},
        {"value->pop(parameter[0])",
         [&](FrameworkContentStack*, FrameworkValueStack* v) { builder.pushFunction(v, atom("!"), type::boolean); }},
        {"value->pop(parameter[1])",
         [&](FrameworkContentStack*, FrameworkValueStack* v) {
             // The stack is empty and parameter 1 is the one reported: parameters are popped from
             // the last to the first.
             builder.pushFunction(v, atom("=="), type::classification, type::string);
         }},
        {"value->pop(parameter[0])",
         [&](FrameworkContentStack*, FrameworkValueStack* v) {
             // The one value present is taken as parameter 1, which leaves parameter 0 without a
             // value.
             text(v, "60");
             builder.pushFunction(v, atom("=="), type::classification, type::string);
         }},
        {"value->pop(choiceElse)", [&](FrameworkContentStack*, FrameworkValueStack* v) { builder.pushChoice(v, 1); }},
        {"value->pop(choiceThen[i])",
         [&](FrameworkContentStack*, FrameworkValueStack* v) {
             // A choice is popped from its end. The 0 is taken as the else value, and the result
             // of the branch is missing.
             builder.pushNumber(v, 0);
             builder.pushChoice(v, 1);
         }},
        {"value->pop(choiceIs[i])",
         [&](FrameworkContentStack*, FrameworkValueStack* v) {
             // Now 0 is the else value and 1 the branch's result, and the value the branch is
             // compared with is missing.
             builder.pushNumber(v, 1);
             builder.pushNumber(v, 0);
             builder.pushChoice(v, 1);
         }},
        {"value->pop(choiceIf)",
         [&](FrameworkContentStack*, FrameworkValueStack* v) {
             // With "60" as the value to compare with, 1 as the result and 0 as the else value,
             // everything is there except the value the choice is made on, which is popped last
             // and so must be pushed first.
             text(v, "60");
             builder.pushNumber(v, 1);
             builder.pushNumber(v, 0);
             builder.pushChoice(v, 1);
         }},
        {"Framework::singleton().findFunctionByNameAndTypes(function, name, parameterType, 1)",
         [&](FrameworkContentStack*, FrameworkValueStack* v) {
             // A value is supplied, so the failure can only come from the lookup: there is no
             // isEmpty that takes a number.
             text(v, "x");
             builder.pushFunction(v, atom("isEmpty"), type::number);
         }},
        {"Framework::singleton().findFunctionByNameAndTypes(function, name, parameterType, 2)",
         [&](FrameworkContentStack*, FrameworkValueStack* v) {
             // Nothing is on the stack, yet the lookup is what fails, which shows that the
             // function is sought before its parameters are popped.
             builder.pushFunction(v, atom("!="), type::choice, type::string);
         }},
        {"field->table()==containerTable() || refer->refer()==containerTable()",
         [&](FrameworkContentStack*, FrameworkValueStack*) {
             // The null variable starts a path, and the first join takes it from ModuleEnrolment
             // to Mark. The second column neither belongs to Mark nor refers to it, so the path
             // cannot go on through it in either direction.
             ModelOfTableVariable* variable = nullptr;
             builder.joinVariable(variable, ModuleEnrolment_mark);
             builder.joinVariable(variable, Enrolment_course);
         }},
    };
    for (const Case& each : cases) {
        // Declared before the stacks and so destroyed after them: the contents pushed with
        // autorelease outlive the stack that holds them.
        com::AutoreleaseScope scope;
        com::Retained<FrameworkContentStack> contents;
        contents.adopt(new FrameworkContentStack());
        FrameworkValueStack values;
        // Stays empty when the call returns normally, which then differs from the expected
        // expression; a case that raises no assertion is thus a failure.
        std::string failed;
        try {
            each.build(contents, &values);
        } catch (e::Assertion& assertion) {
            // The assertion may carry no expression, and a std::string must not be made from null.
            failed = assertion.expression() ? assertion.expression() : "";
        }
        EXPECT_EQ(each.expression, failed);
    }
    // One case called setFormula on this column with an empty stack. Its formula must still be
    // there, so the assertion has to come before the column is touched.
    EXPECT_TRUE(Mark_isCredit->value() != nullptr);
}

}  // namespace
