// Tables read from their elements: attributes, field order, captions, container and super rules
// and summaries; identifier fields with their automation; aliases; affects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SchemaTestSupport.h"
#include "schema/FrameworkIdentifier.h"
#include "schema/ModelOfTableAffect.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableIdentifier.h"

namespace model_of_table_read_test {

using namespace framework;
using schematest::atom;
using schematest::CurrentFramework;
using schematest::fieldNames;
using schematest::text;

// Joins the names with single blanks in the order of the vector, without sorting, so that the
// order chosen in a summary stays visible. An empty vector gives an empty string.
std::string names(std::vector<ModelOfTableField*> const& fields)
{
    std::string out;
    for (ModelOfTableField* field : fields)
        out += (out.empty() ? "" : " ") + std::string(com::Atom::text(field->name()));
    return out;
}

// A null summary becomes "-", which keeps a summary that was not set apart from one without
// fields.
std::string summaryText(ModelOfTableSummary* summary) { return summary ? names(summary->fields()) : "-"; }

// Every table of the framework with its captions, its fields, the fields it points at and its
// summaries.
std::string describeTables()
{
    std::string out;
    // Takes the tables from the singleton, so a CurrentFramework must be alive when this is
    // called. The walk goes in name order, which puts Q before T and T before Ta whatever the
    // order of the elements.
    Framework::Tables::Iterate walk(Framework::singleton());
    while (ModelOfTable* table = walk.next()) {
        out += std::string(out.empty() ? "" : "\n") + com::Atom::text(table->name()) + " '" + text(table->title()) +
            "'/'" + text(table->abbreviation()) + "'";
        // The natural name is optional and adds a third quoted part just when it is set. A refused
        // one leaves no trace: U, whose natural-name is blank, reads 'U'/'U'.
        if (table->naturalName()) {
            com::String words;
            // A natural name is held as a chain of atoms, one per word, and has to be turned back
            // into a string before it can be printed.
            words.setAtomiChain(table->naturalName());
            out += "/'" + text(words) + "'";
        }
        out += ": " + fieldNames(table);
        if (table->container())
            out += std::string("; container ") + com::Atom::text(table->container()->name());
        if (table->super())
            out += std::string("; super ") + com::Atom::text(table->super()->name());
        // If one of the three is set, all three places are printed, so their positions stay fixed:
        // "summaries b a/-/b" has a summary, no refer-summary and refer-fields of b.
        if (table->summary() || table->referSummary() || table->referFields())
            out += "; summaries " + summaryText(table->summary()) + "/" + summaryText(table->referSummary()) + "/" +
                summaryText(table->referFields());
    }
    return out;
}

// One row: table elements, the messages expected with their places, and the text of describeTables
// afterwards.
struct Case {
    const char* name;
    const char* tables;  // the children of the application element
    // Each message starts with the line and column it was reported at, counted in the text that is
    // loaded. Errors about an attribute point at the attribute, errors about an element at its
    // "<": for the table named lower these are 1:84 and 1:77.
    std::vector<std::string> messages;
    const char* outcome;
};

// Refused parts are dropped one at a time while the rest of the table is kept. An extra container-
// or extend-field disappears from the table, but an extra super-field stays as a field and is
// merely not the super: the outcome is "_ordinal a c d; container a; super c". Archived brings
// _created and _modified along, as table C shows.
TEST(ModelOfTableRead, TableElements)
{
    // The places depend on the layout of the raw strings. A continuation line is indented by 12
    // blanks, so its first element is at column 13; indenting the strings differently changes the
    // expected places. Among captions the first good one wins, outer blanks go and inner ones
    // stay, so " Nice  Title " becomes 'Nice  Title'. In a summary the repeated b and the unknown
    // nope are left out without a message, and the written order "b a" is kept.
    const std::vector<Case> cases = {
        {"fields go in name order after the system columns",
         R"(<table name="T"><boolean-field name="zeta"/><boolean-field name="alpha"/><boolean-field name="beta"/>
            <boolean-field name="Beta"/></table>)",
         {"2:28: Name must start with a..z", "2:13: Name is missing"},
         "T 'T'/'T': _ordinal _created _modified alpha beta zeta"},
        {"names of one first letter go by their later letters, a shorter name before its longer ones",
         R"(<table name="T" modified="no"><boolean-field name="beta"/><boolean-field name="b"/>
            <boolean-field name="bet"/><boolean-field name="be2"/><boolean-field name="ab"/><boolean-field name="be"/>
            </table><table name="Tb" modified="no"/><table name="Ta" modified="no"/><table name="Q" modified="no"/>)",
         {},
         "Q 'Q'/'Q': _ordinal\nT 'T'/'T': _ordinal ab b be be2 bet beta\nTa 'Ta'/'Ta': _ordinal\nTb 'Tb'/'Tb': "
         "_ordinal"},
        {"table attributes",
         R"(<table name="A"/><table name="A"/><table name="State"/><table/><table name="lower"/>
            <table name="C" memory="maybe" colour="red" archived="yes"/>)",
         {"1:31: Duplicate table name", "1:48: Duplicate table name (match with choice)", "1:69: Name is missing",
          "1:84: Name must start with A..Z", "1:77: Name is missing", "2:29: Invalid boolean value",
          "2:44: Unexpected attribute"},
         "A 'A'/'A': _ordinal _created _modified\nC 'C'/'C': _ordinal _created _modified _archived"},
        {"one container or extend field, one super field",
         R"(<table name="P" modified="no"/><table name="T" modified="no"><container-field name="a" table="P"/>
            <extend-field name="b" table="P"/><container-field name="e" table="P"/><super-field name="c" table="P"/>
            <super-field name="d" table="P"/></table>)",
         {"2:13: Table cannot have more than one container- or extend- field",
          "2:47: Table cannot have more than one container- or extend- field",
          "3:13: Cannot have more than one super-field"},
         "P 'P'/'P': _ordinal\nT 'T'/'T': _ordinal a c d; container a; super c"},
        {"captions",
         R"(<table name="T" modified="no"><title> Nice  Title </title><title/><abbreviation>&#32;</abbreviation>
            <abbreviation>NT</abbreviation><natural-name>Very Nice</natural-name><natural-name>Again</natural-name>
            </table><table name="U" modified="no"><title>&#32;</title><natural-name>&#32;</natural-name></table>)",
         {"1:94: Abbreviation can not be empty", "2:82: Natural Name already set", "3:58: Title can not be empty",
          "3:85: Natural Name can not be empty"},
         "T 'Nice  Title'/'NT'/'Very Nice': _ordinal\nU 'U'/'U': _ordinal"},
        {"summaries",
         R"(<table name="T" modified="no"><boolean-field name="a"/><boolean-field name="b"/>
            <summary><field name="b"/><field name="a"/><field name="b"/><field name="nope"/></summary>
            <summary><field name="a"/></summary><refer-summary><field name="nope"/></refer-summary>
            <refer-fields x="1"><field name="b"/><other/>text</refer-fields></table>)",
         {"3:13: Summary cannot be set more than once", "3:49: Summary is empty!", "4:27: Unexpected attribute found",
          "4:50: Unexpected element.", "4:58: Unexpected element."},
         "T 'T'/'T': _ordinal a b; summaries b a/-/b"},
        {"what is not a table's child; one suggest; an address needs the classification Country",
         R"(<table name="T" modified="no">text<!-- a comment --><address-field/><suggest/><suggest/><unknown/></table>)",
         {"1:44: Unexpected item", "1:66: Classification, Country, is not defined",
          "1:92: Suggest cannot be set more than once", "1:102: Unexpected element",
          "1:82: Either name, names or state must be set"},
         "T 'T'/'T': _ordinal"},
    };
    for (Case const& each : cases) {
        // Scope and framework are made afresh for each row, since the rows reuse table names such
        // as T and a name left over would be reported as a duplicate.
        com::AutoreleaseScope scope;
        CurrentFramework framework;
        // The built-in choices are part of what is tested: the table named State is refused
        // because a choice already has that name.
        framework->addBuiltInChoices();
        // The wrapper adds no line break, so a row's first line starts after the 13 characters of
        // <application>. A first element of 17 characters, <table name="A"/>, then puts the second
        // at column 31, as in "1:31: Duplicate table name".
        schematest::loadTables(std::string("<application>") + each.tables + "</application>");
        EXPECT_EQ(each.messages, framework.placed()) << each.name;
        EXPECT_EQ(each.outcome, describeTables()) << each.name;
    }
}

// An identifier element with the string parts it needs.
std::string identifier(const char* name, const char* attributes, const char* inner)
{
    // Length, sample and shortest are supplied here so that the messages of the test concern the
    // automation alone. The attributes and inner text are pasted in as they are, so they must be
    // ready XML or empty strings.
    return std::string("<identifier-field name=\"") + name + "\" length=\"10\" " + attributes +
        "><sample>x</sample><shortest length=\"1\"/>" + inner + "</identifier-field>";
}

// Covers the three automation parts (format, base and share), what refuses them, and the
// identifier object an automated field makes. Each part can be set once, and only on a field whose
// automate attribute is true; "yes" and "true" both count.
TEST(ModelOfTableRead, IdentifiersAndTheirAutomation)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    const std::string tables =
        R"(<table name="Person" modified="no"><string-field name="name" length="9"><sample>x</sample><shortest length="1"/></string-field></table>
<table name="Staff" modified="no">)" +
        identifier("number", "automate=\"yes\"", "") +
        R"(<string-field name="label" length="9"><sample>x</sample><shortest length="1"/></string-field>)" + R"(</table>
<table name="Student" modified="no"><refer-field name="person" table="Person"/>
)" +
        identifier("code", "automate=\"yes\"",
                   R"(<automate format="S####"/><automate format="T"/><automate-base field="person.name"/>
<automate-share table="Staff" field="number"/><automate-share table="Staff" field="number"/>)") +
        "\n" +
        identifier(
            "e1", "",
            R"(<automate format="x"/><automate-base field="x"/><automate-share table="Staff" field="number"/>)") +
        "\n" +
        identifier(
            "e2", "automate=\"yes\"",
            R"(<automate format=" "/><automate-base/><automate-base other="b" field="nope"/><automate-base field="x"/>)") +
        "\n" +
        identifier(
            "e3", "automate=\"true\"",
            R"(<automate-share table="Staff"/><automate-share table="Nope" field="x"/><automate-share table="Staff" field="nope"/><automate-share table="Staff" field="label"/>)") +
        "\n" + identifier("e4", "automate=\"maybe\"", R"(<automate-base field="person"/>)") + "</table>";
    schematest::loadTables("<application>" + tables + "</application>");
    // The order shows the stages of reading. The bad boolean at 9:41 comes first although it is
    // written last, because attributes are read before the automation children. The base path
    // "nope" of e2 comes last, as paths are resolved at the end. Until then it counts as set,
    // which is why the next base at 7:173 is refused as a second one.
    EXPECT_EQ((std::vector<std::string>{
                  "9:41: Invalid boolean value",
                  "4:124: Automate format already set",
                  "5:47: Automate share is already set",
                  "6:82: Automate format can only be set if automate=yes",
                  "6:104: Automate base can only be set if automate=yes",
                  "6:130: Automate share can only be set if automate=yes",
                  "7:1: Automate format cannot be empty",
                  "7:118: Automate base missing field=",
                  "7:149: Unexpected attribute",
                  "7:173: Automate base is already set",
                  "8:97: Automate share missing one of table=, field=",
                  "8:128: Automate share table not found",
                  "8:168: Automate share field not found",
                  "8:212: Automate share field is not of type identifier",
                  "9:98: Automate base can only be set if automate=yes",
                  "7:159: Field, nope, not found in Student",
              }),
              framework.placed());

    ModelOfTable* student = schematest::table("Student");
    // Gives null both for a name that is not found and for a field that is no identifier. The
    // EXPECT inside does not stop the test, so a caller that dereferences the result relies on the
    // field being there.
    auto field = [&](const char* name) {
        ModelOfTableField* found = nullptr;
        EXPECT_TRUE(student->findFieldByName(found, atom(name))) << name;
        return dynamic_cast<ModelOfTableIdentifier*>(found);
    };
    ModelOfTableIdentifier* code = field("code");
    ASSERT_NE(nullptr, code);
    EXPECT_TRUE(code->automate());
    // The second automate element, with format T, was refused, so the first format stands.
    EXPECT_EQ("S####", text(code->automateFormat()));
    ASSERT_NE(nullptr, code->automateBase());
    // The base runs through the join of the reference.
    EXPECT_EQ("person.name", schematest::variablePath(code->automateBase()));
    // The variable belongs to the join that the reference opens, so its container's table is
    // Person, where the name lives, and not Student, where the path starts.
    EXPECT_EQ(schematest::table("Person"), code->automateBase()->container()->containerTable());
    ASSERT_NE(nullptr, code->automateShare());
    EXPECT_EQ("number", std::string(com::Atom::text(code->automateShare()->name())));
    // The path of e2 counted as set during reading but could not be resolved, so no base variable
    // remains.
    EXPECT_EQ(nullptr, field("e2")->automateBase());
    // automate="maybe" is reported as an invalid boolean, and the field is then treated as not
    // automated. That is also why its automate-base is refused.
    EXPECT_FALSE(field("e4")->automate());

    com::Retained<FrameworkIdentifier> holder;
    // Fills the empty holder with an identifier named by table and field, "Student.code", that
    // carries over the field's base variable and its name as the column.
    code->makeIdentifier(holder);
    ASSERT_TRUE(holder);
    EXPECT_EQ("Student.code", text(holder->name()));
    EXPECT_EQ(code->automateBase(), holder->baseField());
    EXPECT_EQ(atom("code"), holder->column());
    // The plain pointer remembers which object the holder has, to be compared after the second
    // call.
    FrameworkIdentifier* first = holder;
    code->makeIdentifier(holder);
    EXPECT_EQ(first, holder.get());  // a holder that holds one keeps it

    com::Retained<FrameworkIdentifier> empty;
    // e1 has no automate attribute, so no identifier is made and the holder stays empty.
    field("e1")->makeIdentifier(empty);
    EXPECT_FALSE(empty);

    // Notes the visits from the most specific kind to the most general. Each override adds its
    // word before calling the base method, so the text shows the order of descent; without the
    // base calls it would end at " identifier".
    struct Chain : public ModelOfTableVisitor {
        std::string seen;
        void visitField(ModelOfTableField&) override { seen += " field"; }
        void visitStorage(ModelOfTableStorage& field) override
        {
            seen += " storage";
            ModelOfTableVisitor::visitStorage(field);
        }
        void visitIdentifier(ModelOfTableIdentifier& field) override
        {
            seen += " identifier";
            ModelOfTableVisitor::visitIdentifier(field);
        }
    } chain;
    code->accept(chain);
    EXPECT_EQ(" identifier storage field", chain.seen);
}

// An alias is a field that stands for a path, so it has no type of its own: it takes the type of
// the variable its path reaches. The test follows aliases that resolve, that fail, and that lead
// to another alias.
TEST(ModelOfTableRead, AliasesStandForTheirPaths)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    schematest::loadTables(R"(<application>
<table name="Person" modified="no"><date-field name="born"/></table>
<table name="Student" modified="no"><refer-field name="person" table="Person"/>
<alias-field name="born" alias="person.born"/><alias-field name="missing"/>
<alias-field name="nope" alias="person.nope"/><alias-field name="qualified" alias="@person.born"/>
<alias-field name="through" alias="born"/></table>
<table name="Enrolment" modified="no"><refer-field name="student" table="Student"/></table>
</application>)");
    // The first message concerns an alias without a path, and that field is dropped. The other two
    // concern paths that do not resolve; nope and qualified remain in the table as fields without
    // a variable.
    EXPECT_EQ((std::vector<std::string>{
                  "4:47: Alias field is missing",
                  "5:26: Field, nope, not found in Person",
                  "5:77: Name (path) can not be fully qualified (start with an @ character)",
              }),
              framework.placed());

    ModelOfTable* student = schematest::table("Student");
    // The && asks for the alias only after the field was found, so found is not dereferenced while
    // null. A failure gives null, and the callers dereference the result directly.
    auto alias = [&](const char* name) {
        ModelOfTableField* found = nullptr;
        ModelOfTableAlias* as = nullptr;
        EXPECT_TRUE(student->findFieldByName(found, atom(name)) && found->asAlias(as)) << name;
        return as;
    };
    EXPECT_EQ("_ordinal born nope person qualified through", fieldNames(student));
    // Resolved, an alias takes the type of what its path reaches; failed, it stays any.
    EXPECT_EQ(&frameworkType::date, &alias("born")->type());
    EXPECT_EQ(&frameworkType::any, &alias("nope")->type());
    EXPECT_EQ(nullptr, alias("nope")->aliasVariable());
    // Aliases form a group of their own and are not counted as user fields, although they stand in
    // the table's field list beside the others.
    EXPECT_EQ(ModelOfTableField::alias, alias("born")->group());
    EXPECT_FALSE(alias("born")->isUserField());
    // An alias of an alias reaches the end of both paths.
    EXPECT_EQ(&frameworkType::date, &alias("through")->type());
    // The path is flattened: through names born, which itself names person.born, and the variable
    // is the one at the end, without a step for the alias in between.
    EXPECT_EQ("person.born", schematest::variablePath(alias("through")->aliasVariable()));

    // The variable of an alias is its path's, in whatever container it is asked for.
    ModelOfTableVariable* here = nullptr;
    student->variableFor(here, nullptr, alias("born"));
    EXPECT_EQ(alias("born")->aliasVariable(), here);
    ModelOfTableVariable* fromEnrolment = nullptr;
    // Starting from Enrolment, the alias path is made again below the join to Student, so the
    // result is "student.person.born" and not Student's own variable for person.born.
    ASSERT_EQ(&com::Success::succeeded,
              schematest::table("Enrolment")->resolveVariable(fromEnrolment, nullptr, atom("student.born")));
    EXPECT_EQ("student.person.born", schematest::variablePath(fromEnrolment));
    EXPECT_EQ(&frameworkType::date, &fromEnrolment->type());
    ModelOfTableVariable* again = nullptr;
    ASSERT_EQ(&com::Success::succeeded,
              schematest::table("Enrolment")->resolveVariable(again, nullptr, atom("student.person.born")));
    // Writing the path out in full finds the variable the alias made, so the two spellings share
    // their joins and do not add a second set.
    EXPECT_EQ(fromEnrolment, again);

    // Built in code, an alias is of type any until its variable is set.
    com::Retained<ModelOfTableAlias> built;
    built.adopt(new ModelOfTableAlias(nullptr));
    EXPECT_EQ(&frameworkType::any, &built->type());
    // The type is looked up through the variable at the time of asking, so setting the variable is
    // enough to change it from any to date.
    built->setAliasVariable(alias("born")->aliasVariable());
    EXPECT_EQ(&frameworkType::date, &built->type());
}

// An affect names another table and some of its fields, and looks in that table for the reference
// back to its own. The refer back may be absent or ambiguous; both are reported and the affect is
// kept. An affect whose table is unknown or not given is dropped.
TEST(ModelOfTableRead, AffectsFindTheirReferBackAndKeepFieldsInNameOrder)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    // Enrolment has two references to Course, written as second and then course, to show that the
    // choice goes by name order and not by the order of the elements. Person has none.
    schematest::loadTables(R"(<application>
<table name="Course" modified="no">
<affect table="Module" ignored="1"><field name="zeta"/><field name="alpha"/><field name="nope"/><other/>text</affect>
<affect table="Enrolment"><field name="a"/></affect><affect table="Nowhere"/><affect/>
<affect table="Person"><field/><field name="x" name2="y"><x/></field></affect></table>
<table name="Module" modified="no"><refer-field name="course" table="Course"/><boolean-field name="alpha"/>
<boolean-field name="zeta"/></table>
<table name="Enrolment" modified="no"><refer-field name="second" table="Course"/><refer-field name="course" table="Course"/>
<boolean-field name="a"/></table>
<table name="Person" modified="no"><boolean-field name="x"/></table>
</application>)");
    EXPECT_EQ((std::vector<std::string>{
                  "4:53: Table is missing",
                  "4:78: Table is missing",
                  "3:84: Field not defined",
                  "3:97: Unexpected element",
                  "3:105: Unexpected item",
                  "4:1: Affected table has more than one refer back to this table!",
                  "5:1: Affected table does not have a refer back to this table!",
                  "5:24: Name is missing",
                  "5:58: Unexpected element",
              }),
              framework.placed());

    std::string affects;
    ModelOfTable::Affects::Iterate walk(schematest::table("Course"));
    while (ModelOfTableAffect* affect = walk.next()) {
        // The affected table can be dereferenced because an affect without one was not kept. The
        // refer back can be null and is then shown as "-".
        affects += std::string(affects.empty() ? "" : "; ") + com::Atom::text(affect->affectedTable()->name()) +
            " by " + (affect->referBack() ? com::Atom::text(affect->referBack()->name()) : "-") + ":";
        ModelOfTableAffect::Fields::Iterate fields(affect);
        while (ModelOfTableAffectField* field = fields.next())
            affects += std::string(" ") + com::Atom::text(field->field()->name());
    }
    // Affects keep the order in which they were written, while the fields inside each go by name:
    // Module lists zeta first but shows "alpha zeta".
    EXPECT_EQ("Module by course: alpha zeta; Enrolment by course: a; Person by -: x", affects);
}

}  // namespace model_of_table_read_test
