// The column kinds read from table snippets: strings of each shape, suburbs, numbers with ranges,
// sequences and their keys, booleans and their display texts, and the column list of every kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutsideTool.h"
#include "SchemaTestSupport.h"
#include "XmlTestSupport.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableString.h"

namespace model_of_table_kinds_test {

using namespace framework;
using schematest::atom;
using schematest::CurrentFramework;
using schematest::text;

// One row of a table-driven test. Its elements are wrapped in a table T by check, which loads
// them, compares the reported messages with the expected list, and then compares the text that
// describe builds from the resulting fields. A row therefore covers both what is refused and what
// remains of the model after the refusal.
struct Case {
    const char* name;
    const char* elements;  // the children of the table T
    std::vector<std::string> messages;
    // The text of describe for T, with fields in name order rather than the order of the elements.
    // A field refused as a whole is absent: in "lengths" the elements b to f each draw a message
    // and just "a 250/'x'/250" is left.
    const char* outcome;
};

// Each field but the system columns with what its kind holds.
std::string describe(ModelOfTable* table)
{
    std::string out;
    ModelOfTable::Fields::Iterate walk(table);
    while (ModelOfTableField* field = walk.next()) {
        ModelOfTableSpecial* special = nullptr;
        // T is loaded without modified="no", so it also has _ordinal, _created and _modified.
        // Skipping the special fields keeps the expected texts down to the columns a row declares.
        if (field->asSpecial(special))
            continue;
        out += (out.empty() ? "" : "; ") + std::string(com::Atom::text(field->name()));
        ModelOfTableString* string = nullptr;
        // The checks from here on are separate ifs, not a chain of else-ifs, because one field can
        // answer to more than one kind. A suburb answers to asString and asSuburb, which gives "a
        // 50/'MELBOURNE'/7 postcode=p state=s" from two blocks.
        if (field->asString(string)) {
            out += " " + std::to_string(string->length()) + "/'" + text(string->sample()) + "'/" +
                std::to_string(string->shortest());
            if (string->notSpecified())
                out += " not-specified";
        }
        ModelOfTableSuburb* suburb = nullptr;
        if (field->asSuburb(suburb)) {
            // A link that was not set, or was refused, is null and prints nothing, so a suburb
            // without links reads like a plain string: "b 50/'MELBOURNE'/7".
            if (suburb->postcodeField())
                out += std::string(" postcode=") + com::Atom::text(suburb->postcodeField()->name());
            if (suburb->stateField())
                out += std::string(" state=") + com::Atom::text(suburb->stateField()->name());
            if (suburb->countryField())
                out += std::string(" country=") + com::Atom::text(suburb->countryField()->name());
        }
        ModelOfTableNumber* number = nullptr;
        // Width and sample are printed with or without a range. The bounds are read after range()
        // has answered true; otherwise the text says "no range".
        if (field->asNumber(number))
            out += (number->range()
                        ? " range " + std::to_string(number->minimum()) + ".." + std::to_string(number->maximum())
                        : std::string(" no range")) +
                " width " + std::to_string(number->width()) + " sample " + text(number->sample());
        // A null unique key prints as "-", so a sequence without its key can still be told from a
        // field that is no sequence.
        if (auto* sequence = dynamic_cast<ModelOfTableSequence*>(field))
            out += std::string(" unique=") + (sequence->unique() ? com::Atom::text(sequence->unique()->name()) : "-");
        ModelOfTableBoolean* boolean = nullptr;
        if (field->asBoolean(boolean))
            out += " '" + text(boolean->displayText(true)) + "'/'" + text(boolean->displayText(false)) + "'/'" +
                text(boolean->displayNull()) + "'";
    }
    return out;
}

// Each row gets its own framework. The rows share the table name T, and messages pile up in the
// framework, so a shared one would let an earlier row change the result of a later one.
void check(Case const& each)
{
    // Locals are destroyed in reverse order, so the scope, declared first, outlives the framework.
    // Swapping the two lines would end the scope while the framework still exists.
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    // The choices go in before the tables are read: a state-field is a choice field over the
    // choice State, and a suburb's state link is checked against that choice.
    framework->addBuiltInChoices();
    schematest::loadTables(std::string("<application><table name=\"T\">") + each.elements + "</table></application>");
    // The message lists must match in order and in number. EXPECT lets the row go on after a
    // mismatch, so a failure shows the messages and the model together, labelled with the row's
    // name.
    EXPECT_EQ(each.messages, framework.messages()) << each.name;
    EXPECT_EQ(each.outcome, describe(schematest::table("T"))) << each.name;
}

// The suburb rows show that links are checked once the table's fields are known, since p and s are
// declared after the suburb that names them. A link must pass in steps: the field exists, has the
// right type, has the right shape or choice, and is not a second one. For state, x and n are no
// choice fields, g is a choice but not State, the first s is taken and the second s is refused as
// already set.
TEST(ModelOfTableKinds, Strings)
{
    // A length outside 1 to 250 costs the field its place in the table, but an absent sample or
    // shortest does not: "a 40/''/0" stays, with two messages. Shaped fields such as phone-field
    // start with length, sample and shortest set, so length="30" is refused and 20 stands. The
    // shortest width must lie in 1 to length inclusive: for length 40, the values 0 and 41 are
    // refused and 40 is accepted. A refused value does not count as set, so a later good one is
    // still taken.
    const std::vector<Case> cases = {
        {"lengths",
         R"(<string-field name="a" length="250"><sample>x</sample><shortest length="250"/></string-field>
            <string-field name="b" length="0"/><string-field name="c" length="251"/><string-field name="d" length="-3"/>
            <string-field name="e"/><string-field name="f" length="ten"/>)",
         {"Length must be between 1 and 250", "Length must be between 1 and 250", "Length must be between 1 and 250",
          "Length is missing", "Invalid integer value"},
         "a 250/'x'/250"},
        {"shapes bring their defaults and refuse them again",
         R"(<phone-field name="a" length="30"><sample>1</sample><shortest length="3"/></phone-field>
            <email-field name="b"/><street-field name="c"/><URL-field name="d"/><ABN-field name="e"/>)",
         {"Length already set", "Sample already set", "Shortest length already set"},
         "a 20/'(03) 9000 0000'/12; b 100/'jane.s@example.au'/15; c 50/'12 Example Road'/12; "
         "d 200/'https://www.example.au'/20; e 14/'00 000 000 000'/14"},
        {"samples and shortest widths",
         R"(<string-field name="a" length="40"/><string-field name="b" length="40"><sample>&#32;</sample>
            <shortest length="0"/><shortest length="41"/><sample>wide</sample><shortest length="40"/></string-field>)",
         {"Sample is missing", "Shortest is missing", "Sample cannot be empty!",
          "Shortest length must be between 1 and length (40)", "Shortest length must be between 1 and length (40)"},
         "a 40/''/0; b 40/'wide'/40"},
        {"not-specified belongs to years",
         R"(<year-field name="a" not-specified="yes"/><year-field name="b" not-specified="no"/>
            <postcode-field name="c" not-specified="yes"/>)",
         {"Unexpected attribute"},
         "a 4/'@@@@'/4 not-specified; b 4/'2008'/4; c 4/'3000'/4"},
        {"a suburb and its postcode and state",
         R"(<suburb-field name="a"><postcode name="p"/><state name="s"/></suburb-field>
            <postcode-field name="p"/><state-field name="s"/><suburb-field name="b"/>)",
         {"Postcode is missing", "State is missing"},
         "a 50/'MELBOURNE'/7 postcode=p state=s; b 50/'MELBOURNE'/7; p 4/'3000'/4; s"},
        {"suburb links refused",
         R"(<suburb-field name="a"><postcode name="x"/><postcode name="n"/><postcode name="p"/><postcode name="p"/>
            <state name="x"/><state name="n"/><state name="g"/><state name="s"/><state name="s"/>
            <country name="x"/><country name="n"/><country name="Bad"/></suburb-field>
            <string-field name="n" length="4"><sample>0</sample><shortest length="1"/></string-field>
            <postcode-field name="p"/><state-field name="s"/><avetmiss-state-field name="g"/><number-field name="x"/>)",
         {"Postcode field must be of type string", "Postcode field must be of shape postcode", "Postcode already set",
          "State field must be of type choice", "State field must be of type choice",
          "State field must be of choice State", "State already set", "Country field must be of type classification",
          "Country field must be of type classification", "Name must start with a..z"},
         "a 50/'MELBOURNE'/7 postcode=p state=s; g; n 4/'0'/1; p 4/'3000'/4; s; x no range width 12 sample 100000"},
        {"suburb links to nothing",
         R"(<suburb-field name="a"><postcode name="none"/><state name="none"/><country name="none"/></suburb-field>)",
         {"Postcode field not found", "State field not found", "Country field not found", "Postcode is missing",
          "State is missing"},
         "a 50/'MELBOURNE'/7"},
    };
    for (Case const& each : cases)
        check(each);
}

// A sequence needs exactly one unique key whose last field it is. byOne lists g then one, so "one"
// finds it. byMid lists mid first and ends in g, so "mid" is reported like "none", which is in no
// key. "two" ends both byTwo and byTwoToo: that is reported, and the first key is kept.
TEST(ModelOfTableKinds, NumbersSequencesAndBooleans)
{
    // For a range the sample is the maximum, and the width fits the longer bound: -5..10 gives
    // width 2 and sample 10, -90..-3 gives width 3 and sample -3. Equal bounds are accepted, as
    // 7..7 shows. For booleans, Yes and No stand until a display element is accepted: d sets just
    // "yes", so its text for "no" is empty and reported, while e, whose displays are all refused,
    // keeps Yes and No.
    const std::vector<Case> cases = {
        {"ranges",
         R"(<number-field name="a"><range minimum="-5" maximum="10"/></number-field>
            <number-field name="b"><range maximum="7" minimum="7"/><range minimum="1" maximum="2"/></number-field>
            <number-field name="c"><range maximum="7"/></number-field><number-field name="d"/>
            <number-field name="e"><range minimum="9" maximum="3"/></number-field>
            <number-field name="f"><range minimum="1" minimum2="2" maximum="x">t</range></number-field>
            <number-field name="g"><range minimum="-90" maximum="-3"/></number-field>)",
         {"Range already set", "Range must contain minimum and maximum", "Range minimum must be less than maximum",
          "Unexpected attribute", "Invalid integer value", "Unexpected item"},
         "a range -5..10 width 2 sample 10; b range 7..7 width 1 sample 7; c no range width 1 sample 100000; "
         "d no range width 12 sample 100000; e no range width 1 sample 100000; f range 1..2147483647 width 1 sample "
         "2147483647; g range -90..-3 width 3 sample -3"},
        {"sequences end a unique key",
         R"(<string-field name="g" length="5"><sample>x</sample><shortest length="1"/></string-field>
            <sequence-field name="one"/><sequence-field name="none"/><sequence-field name="two"/><sequence-field name="mid"/>
            <unique name="byOne"><field name="g"/><field name="one"/></unique>
            <unique name="byTwo"><field name="g"/><field name="two"/></unique><unique name="byTwoToo"><field name="two"/></unique>
            <unique name="byMid"><field name="mid"/><field name="g"/></unique>)",
         {"Cannot find a unique index that ends with this sequence",
          "Cannot find a unique index that ends with this sequence",
          "More than one unique index ends with this sequence"},
         "g 5/'x'/1; mid unique=-; none unique=-; one unique=byOne; two unique=byTwo"},
        {"display texts of booleans",
         R"(<boolean-field name="a"/><boolean-field name="b"><display value="yes">Ja</display><display value="no">Nein</display></boolean-field>
            <boolean-field name="c" null="yes"><display value="yes">Ja</display><display value="no">Nein</display></boolean-field>
            <boolean-field name="d"><display value="yes">On</display><display value="yes">Again</display></boolean-field>
            <boolean-field name="e"><display value="maybe">x</display><display value="Yes">x</display><display value="null">&#32;</display></boolean-field>)",
         {"Value for 'null' not supplied", "Display for value 'yes' already set", "Value for 'no' not supplied",
          "Unknown display value", "Name must start with a..z", "Display of value 'null' can not be empty"},
         "a 'Yes'/'No'/''; b 'Ja'/'Nein'/''; c 'Ja'/'Nein'/''; d 'On'/''/''; e 'Yes'/'No'/''"},
    };
    for (Case const& each : cases)
        check(each);
}

// One column of every kind so far, as the structure's hash sees them.
TEST(ModelOfTableKinds, ColumnListOfEveryKind)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    framework->addBuiltInChoices();
    // Agent has to exist for the refer-field and for the alias through agent._ordinal, and the
    // unique key has to exist for the sequence. With modified="no" the table has _ordinal as its
    // one system column.
    schematest::loadTables(R"(<application><table name="Agent" modified="no"/><table name="Every" modified="no">
<string-field name="aString" length="40"><sample>x</sample><shortest length="1"/></string-field>
<email-field name="email" null="yes"/><suburb-field name="suburb"><postcode name="postcode"/><state name="state"/></suburb-field>
<postcode-field name="postcode"/><state-field name="state"/><memo-field name="memo"/><number-field name="number"/>
<percent-field name="percent"/><money-field name="money"/><EFTSL-field name="load"/><sequence-field name="sequence"/>
<date-field name="date"/><time-field name="time"/><timeOfDay-field name="timeOfDay"/><boolean-field name="flag"/>
<refer-field name="agent" table="Agent"/><unique name="bySequence"><field name="sequence"/></unique>
<identifier-field name="code" length="12" automate="yes"><sample>x</sample><shortest length="1"/></identifier-field>
<binary-field name="photo"/><alias-field name="agentOrdinal" alias="agent._ordinal"/>
</table></application>)");
    // An assertion, because a field dropped with an error would make the long comparison below
    // fail without showing why.
    ASSERT_EQ(std::vector<std::string>{}, framework.messages());
    xml::Item* document = xml::Item::createDocument();
    xml::Item* root = document->addElement("ddl");
    schematest::table("Every")->writeXml(root);
    const std::string written = xmltest::written(document, 2);
    // After _ordinal the columns follow name order by character code, so "aString" comes before
    // "agent". The alias agentOrdinal is not written, as it stands for a path and not a column. A
    // percent-field is written as type number and a state-field as type choice. Defaults brought
    // by a shape appear too, such as length 100 for the email.
    EXPECT_EQ(
        "<ddl><table name=\"Every\"><field type=\"ordinal\" name=\"_ordinal\"/>"
        "<field type=\"string\" name=\"aString\" length=\"40\"/>"
        "<field type=\"refer\" name=\"agent\" refer=\"Agent\"/>"
        "<field type=\"identifier\" name=\"code\" length=\"12\"/><field type=\"date\" name=\"date\"/>"
        "<field type=\"email\" name=\"email\" null=\"yes\" length=\"100\"/><field type=\"boolean\" name=\"flag\"/>"
        "<field type=\"EFTSL\" name=\"load\"/><field type=\"memo\" name=\"memo\"/>"
        "<field type=\"money\" name=\"money\"/><field type=\"number\" name=\"number\"/>"
        "<field type=\"number\" name=\"percent\"/><field type=\"binary\" name=\"photo\"/>"
        "<field type=\"postcode\" name=\"postcode\" length=\"4\"/>"
        "<field type=\"sequence\" name=\"sequence\"/><field type=\"choice\" name=\"state\" choice=\"State\"/>"
        "<field type=\"suburb\" name=\"suburb\" length=\"50\"/><field type=\"time\" name=\"time\"/>"
        "<field type=\"timeOfDay\" name=\"timeOfDay\"/><unique name=\"bySequence\"><field name=\"sequence\"/>"
        "</unique></table></ddl>",
        written);
    // xmllint reads the text from standard input ("-") and, with --noout, prints nothing but its
    // complaints. Exit code 0 means the text is well formed; the output is added to a failure to
    // show the reason.
    platform::CapturedRun lint = testing_support::runTool({"xmllint", "--noout", "-"}, written);
    EXPECT_EQ(0, lint.exitCode) << lint.output;

    // A suburb's variable finds the postcode and state beside it.
    ModelOfTableVariable* suburb = nullptr;
    // The outcome is a pointer to a shared Success object, so it is compared by address. ASSERT is
    // needed because suburb is dereferenced next and would still be null after a failure.
    ASSERT_EQ(&com::Success::succeeded, schematest::table("Every")->resolveVariable(suburb, nullptr, atom("suburb")));
    ModelOfValue* postcode = nullptr;
    ModelOfValue* state = nullptr;
    EXPECT_EQ(&com::Success::succeeded, suburb->suburbParts(postcode, state, nullptr));
    ASSERT_NE(nullptr, postcode);
    ASSERT_NE(nullptr, state);
    // Both names go into one string, so the test also fails if the two output arguments are filled
    // the wrong way round.
    EXPECT_EQ("postcode state", std::string(com::Atom::text(postcode->name())) + " " + com::Atom::text(state->name()));

    // Records the order in which the visitor's methods are reached. It does not override a method
    // for suburbs, so " string" can appear only if the base visitor passes a suburb on to
    // visitString.
    struct Chain : public ModelOfTableVisitor {
        std::string seen;
        void visitField(ModelOfTableField&) override { seen += " field"; }
        void visitString(ModelOfTableString& field) override
        {
            seen += " string";
            // The base method passes the field on to the next more general visit. Without this
            // call the suburb would add " string" and no " field".
            ModelOfTableVisitor::visitString(field);
        }
    } chain;
    ModelOfTableField* field = nullptr;
    ASSERT_TRUE(schematest::table("Every")->findFieldByName(field, atom("suburb")));
    field->accept(chain);
    ModelOfTableField* percent = nullptr;
    ASSERT_TRUE(schematest::table("Every")->findFieldByName(percent, atom("percent")));
    ModelOfTableNumber* number = nullptr;
    // Although its column is written as type number, a percent field does not answer to asNumber.
    // Its visit goes to visitField without passing visitString, which adds the last " field".
    EXPECT_FALSE(percent->asNumber(number));
    percent->accept(chain);
    // The same visitor saw both fields: " string field" comes from the suburb and the final "
    // field" from percent.
    EXPECT_EQ(" string field field", chain.seen);
}

}  // namespace model_of_table_kinds_test
