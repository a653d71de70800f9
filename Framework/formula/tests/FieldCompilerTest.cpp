// Formula and content fields read from a framework file and compiled in the scope of their table.
#include "formula/FieldCompiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassificationCatalogue.h"
#include "FunctionTestSupport.h"
#include "SchemaTestSupport.h"
#include "StreamTestSupport.h"
#include "XmlTestSupport.h"
#include "formula/ModelOfContent.h"

namespace field_compiler_test {

using namespace framework;
using formulatest::Library;

// Looks a field up in the tables that the test has just loaded. A name that isn't found only
// records an expectation failure and gives back null, and the callers dereference the result at
// once, so they must ask for names that their own text declares.
ModelOfTableField* field(const char* table, const char* name)
{
    ModelOfTableField* found = nullptr;
    EXPECT_TRUE(schematest::table(table)->findFieldByName(found, schematest::atom(name))) << name;
    return found;
}

// Puts two good fields beside faulty ones in a single load, to show that each fault is listed with
// its place and that the good fields of the same table still compile.
TEST(FieldCompiler, FormulaAndContentFieldsCompileInTheirTable)
{
    com::AutoreleaseScope pool;
    Library library;
    // Has to come before loadTables: the formula and content faults are expected in the library as
    // soon as the load returns.
    library.framework()->setCompiler(FormulaFieldCompiler::shared());
    schematest::loadTables(R"(<application>
<table name="Person" modified="no"><number-field name="age"/><formula-field name="adult"><value formula="age &gt;= 18"/></formula-field>
<formula-field name="empty"><value formula=" "/></formula-field><formula-field name="none"/>
<formula-field name="twice"><value formula="age"/><value formula="1"/></formula-field>
<content-field name="label"><value>Aged <value name="age"/></value></content-field>
<content-field name="doubled"><value>a</value><value>b</value></content-field><content-field name="missing"/></table>
<table name="Other" modified="no"><formula-field name="wrong"><value formula="nobody + 1"/></formula-field></table>
</application>)");
    // The vector comparison fixes the order too, and it isn't line order: Person's faults run by
    // field name, from doubled to twice, and Other's come last. The field empty is listed twice,
    // because a blank formula is a fault at its attribute and also leaves the field without a
    // value, which is reported at the field element, 3:1.
    EXPECT_EQ((std::vector<std::string>{
                  "6:47: Content value already set",
                  "3:36: Formula value is empty",
                  "3:1: Formula value is missing",
                  "6:79: Content value is missing",
                  "3:65: Formula value is missing",
                  "4:51: Formula value already set",
                  "7:70: Field, nobody, not found in Other",
              }),
              library.current().placed());
    ModelOfTableFormula* adult = nullptr;
    ASSERT_TRUE(field("Person", "adult")->asFormula(adult));
    ASSERT_NE(nullptr, adult->value());
    // Types are compared by address here and below, so a field must answer the shared type object
    // itself. The comparison with 18 makes this formula a boolean although age is a number.
    EXPECT_EQ(&frameworkType::boolean, &adult->type());
    // A formula that fails to compile still leaves a formula field behind: its value stays null
    // and its type falls back to any, so that code asking for the type gets an answer.
    ModelOfTableFormula* wrong = nullptr;
    ASSERT_TRUE(field("Other", "wrong")->asFormula(wrong));
    EXPECT_EQ(nullptr, wrong->value());
    EXPECT_EQ(&frameworkType::any, &wrong->type());
    ModelOfTableContent* label = nullptr;
    ASSERT_TRUE(field("Person", "label")->asContent(label));
    // The cast can give null, so the assertion after it has to stop the test before the children
    // are counted.
    auto* root = dynamic_cast<ModelOfContent*>(label->content());
    ASSERT_NE(nullptr, root);
    // The two children are the text before the inner value element and that element itself; the
    // outer value element is the root.
    EXPECT_EQ(2, root->ModelOfContent::Children::count());
    EXPECT_EQ(&frameworkType::content, &label->type());
    EXPECT_EQ(ModelOfTableField::formula, adult->group());
    EXPECT_EQ(ModelOfTableField::content, label->group());
}

// Formulas and templates read through aliases: after a failed alias anywhere, none is compiled,
// so that only the alias's fault is listed.
TEST(FieldCompiler, AFailedAliasBlocksEveryCompilation)
{
    com::AutoreleaseScope pool;
    Library library;
    library.framework()->setCompiler(FormulaFieldCompiler::shared());
    // Table B holds one formula that would compile, f, and two fields that name the unknown field
    // nobody. Only table A has the failed alias, so the block is shown to cross from one table to
    // another.
    schematest::loadTables(R"(<application>
<table name="A" modified="no"><alias-field name="lost" alias="nowhere.x"/></table>
<table name="B" modified="no"><number-field name="n"/><formula-field name="f"><value formula="n + 1"/></formula-field>
<formula-field name="wrong"><value formula="nobody"/></formula-field>
<content-field name="c"><value><value name="nobody"/></value></content-field></table>
</application>)");
    // The list has to match exactly, so a compilation of wrong or c would show up here as a
    // further fault about nobody.
    EXPECT_EQ((std::vector<std::string>{"2:56: Field, nowhere, not found in A"}), library.current().placed());
    ModelOfTableFormula* formula = nullptr;
    ASSERT_TRUE(field("B", "f")->asFormula(formula));
    // Nothing is wrong with f itself, yet it ends in the same state as a formula that failed: no
    // value, and the type any.
    EXPECT_EQ(nullptr, formula->value());
    EXPECT_EQ(&frameworkType::any, &formula->type());
}

// A framework file with every element a table may hold, each field kind at least once.
constexpr const char* everyElement = R"(<application>
<choice name="Gender"><item name="female"/><item name="male"/></choice>
<classification name="Country" length="4"/>
<table name="Organisation"><string-field name="name" length="40"><sample>Example Pty Ltd</sample><shortest length="5"/></string-field>
<unique name="byName"><field name="name"/></unique></table>
<table name="Person"><title>Person</title><abbreviation>Per</abbreviation><natural-name>Human Person</natural-name>
<names-field name="names"/><address-field prefix="postal"><prefix>Mailing</prefix></address-field><address-field null="yes"/>
<ABN-field name="abn"/><ACN-field name="acn"/><CHESSN-field name="chessn"/><email-field name="email"/>
<LUI-field name="lui"/><phone-field name="phone"/><postcode-field name="workPostcode"/><street-field name="workStreet"/>
<TFN-field name="tfn"/><URL-field name="url"/><USI-field name="usi"/><VSN-field name="vsn"/><year-field name="started"/>
<state-field name="workState"/><suburb-field name="workSuburb"><postcode name="workPostcode"/><state name="workState"/></suburb-field>
<string-field name="nickname" length="20" null="yes"><sample>Jo</sample><shortest length="2"/></string-field>
<identifier-field name="code" length="10"><sample>P000001</sample><shortest length="7"/></identifier-field>
<avetmiss-release-field name="release"/><avetmiss-state-field name="reportedIn"/><avetmiss-system-field name="system"/>
<binary-field name="photo"/><boolean-field name="active"/><choice-field name="gender" choice="Gender"/>
<classification-field name="birthCountry" classification="Country"/><date-field name="born"/><EFTSL-field name="load"/>
<memo-field name="notes"/><money-field name="fees"/><number-field name="age"/><percent-field name="share"/>
<time-field name="seen"/><timeOfDay-field name="callAt"/><sequence-field name="visit"/>
<container-field name="employer" table="Organisation"/><parent-field name="guardian" table="Person" null="yes"/>
<refer-field name="friend" table="Person" null="yes"/>
<formula-field name="adult"><value formula="age &gt;= 18"/></formula-field>
<content-field name="label"><value><value name="code"/> <value name="names"/></value></content-field>
<unique name="byCode"><field name="code"/></unique><unique name="byVisit"><field name="code"/><field name="visit"/></unique>
<summary><field name="names"/></summary><refer-summary><field name="code"/></refer-summary><refer-fields><field name="code"/></refer-fields>
<suggest identifier="code" names="names"/><affect table="Enrolment"><field name="note"/></affect></table>
<table name="Student"><super-field name="person" table="Person"/><alias-field name="studentNames" alias="person.names"/></table>
<table name="Enrolment"><refer-field name="person" table="Person"/><string-field name="note" length="9"><sample>x</sample><shortest length="1"/></string-field></table>
<table name="Branch"><extend-field name="organisation" table="Organisation"/>
<unique name="byOrganisation"><field name="organisation"/></unique></table>
</application>)";

// Every element of a table declaration in one file: it loads without a fault, and the structure's
// fingerprint covers the columns the composites make.
TEST(FieldCompiler, AFileWithEveryFieldElementLoadsCleanly)
{
    com::AutoreleaseScope scope;
    // Declared outside the lambda, so that the catalogue is open during both loads; the text
    // declares the classification Country and has a field that uses it.
    schematest::OpenCatalogue catalogue({schematest::countryClassification()});
    streamtest::TemporaryFolder folder;
    // The built-ins are set for the whole process, not for one framework, so they are taken away
    // again at the end. An ASSERT that failed in between would return early and skip that step,
    // which is why the checks here are EXPECTs.
    installBuiltIns();
    // Writes the text to the same file each time, loads it, expects no faults, and hands back the
    // structure's hash as the result and its XML through the second parameter. Both are standard
    // strings, so they outlive the framework they came from.
    auto load = [&](std::string const& text, std::string& document) {
        // A scope of its own for each load, so that what the first load autoreleases is gone
        // before the second begins.
        com::AutoreleaseScope inner;
        streamtest::writeFile(folder.file("Schema.xml").native(), text);
        com::Retained<Framework> framework = Framework::loadFromFile(folder.file("Schema.xml"));
        EXPECT_EQ(std::vector<std::string>{}, schematest::placedErrors(framework));
        document = xmltest::written(framework->ddlXml()->parentItem(), 1);
        com::String hash;
        framework->ddlHash(hash);
        // The hash was already written into a separate string, so it can still be read once the
        // framework is let go.
        framework.clear();
        return std::string(hash.cString());
    };
    std::string document;
    const std::string hash = load(everyElement, document);
    // None of these names is declared in the text: they can only come from the names field, the
    // address field with the prefix postal and the one without a prefix. The search includes the
    // quotes, so a longer name that merely starts the same way doesn't count.
    for (const char* column : {"givenName", "middleNames", "surname", "postalAddress1", "postalAddress2",
                               "postalCountry", "postalPostcode", "postalState", "postalSuburb", "address1", "suburb"})
        EXPECT_NE(std::string::npos, document.find(std::string("name=\"") + column + "\"")) << column;
    // The parts' null flags follow street 1's.
    std::string changed = everyElement;
    // 27 is the length of the element being replaced, and the two must change together. If the
    // element were no longer in the text, find would give npos and replace would throw.
    changed.replace(changed.find("<address-field null=\"yes\"/>"), 27, "<address-field/>");
    std::string other;
    // Only the hash matters here; the second document is filled but not read. The load also checks
    // that the changed text has no faults.
    EXPECT_NE(hash, load(changed, other));
    Framework::setBuiltIns(nullptr);
}

}  // namespace field_compiler_test
