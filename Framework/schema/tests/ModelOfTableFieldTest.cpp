// Fields, unique keys and references read from table snippets: each case gives the table's
// elements, the messages in the order reported and what the table holds afterwards.
#include "schema/ModelOfTableField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassificationCatalogue.h"
#include "SchemaTestSupport.h"
#include "StreamTestSupport.h"
#include "XmlTestSupport.h"
#include "reference/catSchema.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableSuggest.h"
#include "schema/ModelOfTableVariable.h"

namespace model_of_table_field_test {

using namespace framework;
using schematest::atom;
using schematest::CurrentFramework;
using schematest::readTables;
using schematest::text;

// The list's title "Sex" deliberately differs from its name "Gender". A choice field called gender
// that prints as 'Sex' has therefore taken its title from the list, because its own name would
// have given 'Gender'. Call this before reading tables whose fields say choice="Gender", as a
// field naming an undefined list is reported and dropped.
void addGender(Framework* framework)
{
    auto* gender = new ModelOfChoice(nullptr);
    gender->setName(atom("Gender"));
    gender->setTitle(com::String("Sex"));
    framework->addChoice(gender);
    // Gives up the reference that came with new. The list is still looked up by name afterwards,
    // so from here on it lives through the framework's hold on it, and this function must not
    // touch it again.
    gender->release();
}

// A catalogue with a flat list Country and a list Funding split by state, open while it lives,
// whose classifications a framework can take.
class Classifications : public schematest::OpenCatalogue {
public:
    // Both lists are handed to the base class at construction, so an object of this class is ready
    // for addTo as soon as it exists. It has to outlive the frameworks filled from it, which is
    // why the tests declare it ahead of them.
    Classifications() : OpenCatalogue({schematest::countryClassification(), funding()}) {}

private:
    static schematest::CatalogueClassification funding()
    {
        schematest::CatalogueClassification made("Funding", "Funding source", 3);
        // This flag makes the list usable only with a state restriction: a field on Funding that
        // lacks a valid one is reported with "Classification needs a state restriction", while
        // fields on Country need none.
        made.hasState = true;
        made.codes = {{"001", "Funded", 1 << 3}};
        return made;
    }
};

// One row of a table-driven test. The name appears in the failure output, so it should say what
// the row proves. The messages must match completely and in order; an empty list therefore asserts
// that reading reported nothing at all.
struct Case {
    const char* name;
    // A bare pointer that the row does not own. Literals always live long enough, but a caller
    // that builds the text at run time has to keep its string alive until the check has returned.
    const char* elements;  // the children of the table T
    std::vector<std::string> messages;
    std::string outcome;  // what T holds, as described below
};

// Spells a variable as the dotted path used in the snippets. It climbs from the last field to its
// parent joins and writes the outermost first: for other.owner the variable is owner, its parent
// join is other, so the recursion yields "other", then "." and "owner".
std::string path(ModelOfTableVariable* variable)
{
    // Null is an ordinary input here. A restriction to self, yes or no has no value variable, and
    // the dash keeps its place visible, as in "restrict flag=4:-".
    if (!variable)
        return "-";
    // Output argument of parentVariable, read only when that call answers true. A variable
    // directly on the table has no parent, which ends the recursion with an empty prefix.
    ModelOfTableVariableJoin* join = nullptr;
    std::string before = variable->parentVariable(join) ? path(join) + "." : "";
    return before + com::Atom::text(variable->name());
}

// Each field but the system columns: name, title and abbreviation, then what is set.
std::string describeFields(ModelOfTable* table)
{
    // The text is compared literally, so the order of the tests below is part of the format:
    // whatever order a snippet sets things in, they print in this fixed sequence. Fields
    // themselves come in name order, not in the order they were written. A new property should
    // print nothing when unset, or every expected outcome changes.
    std::string out;
    ModelOfTable::Fields::Iterate walk(table);
    while (ModelOfTableField* field = walk.next()) {
        // The downcast needs a variable to fill, though only its answer matters here. Skipping
        // these fields keeps columns such as the ordinal, which no snippet declares, out of every
        // outcome.
        ModelOfTableSpecial* special = nullptr;
        if (field->asSpecial(special))
            continue;
        out +=
            (out.empty() ? "" : "; ") + std::string(com::Atom::text(field->name())) + " '" + text(field->title()) + "'";
        // An abbreviation follows the title unless it is given, so it is printed only when it
        // differs. A field titled 'USI' shows just that, while address1 with its own abbreviation
        // shows 'Address 1'/'Addr'.
        if (field->abbreviation() != field->title())
            out += "/'" + text(field->abbreviation()) + "'";
        // The natural name is kept as a chain of atoms, one for each word, and has to be joined
        // again for printing. Spacing is normalised on the way: "street  line" with two blanks
        // comes back as "street line" with one.
        if (field->naturalName()) {
            com::String words;
            words.setAtomiChain(field->naturalName());
            out += " ~" + text(words);
        }
        // Set on the columns that an address makes for itself, such as address1 or suburb, but not
        // on the address field that owns them.
        if (field->isPart())
            out += " part";
        if (field->immutable())
            out += " immutable";
        if (field->memory())
            out += " memory";
        // Nullable and null-if are separate properties and may appear together: the second street
        // line of an address prints "null null-if address1", whereas its suburb prints the null-if
        // alone.
        if (field->nullable())
            out += " null";
        if (field->nullIf())
            out += std::string(" null-if ") + com::Atom::text(field->nullIf()->name());
        // "fixed" marks a list that comes with the kind of field instead of from a choice
        // attribute. A state-field is bound to State even when it says choice="Gender"; that
        // attribute is reported and has no effect.
        ModelOfTableChoice* choice = nullptr;
        if (field->asChoice(choice))
            out += std::string(" choice=") + com::Atom::text(choice->choice()->name()) +
                (choice->isFixed() ? " fixed" : "");
        // A classification shows the list it draws on and then the field that restricts it, if one
        // was accepted. A refused restriction leaves both pointers null, so its absence from the
        // outcome is itself part of the test.
        ModelOfTableClassification* classification = nullptr;
        if (field->asClassification(classification)) {
            out += std::string(" classification=") + com::Atom::text(classification->classification()->name());
            if (classification->state())
                out += " state=" + path(classification->state());
            if (classification->national())
                out += " national=" + path(classification->national());
        }
        // Everything after this point concerns references, and the loop moves on for other fields.
        // A property that any kind of field can have must be printed above this line, or it would
        // show for references alone.
        ModelOfTableRefer* refer = nullptr;
        if (!field->asRefer(refer))
            continue;
        // The referred table is used without a null check. That rests on the reader dropping a
        // reference whose table is absent or undefined: in the first reference case, lost and none
        // are reported and do not appear in the outcome.
        out += std::string(" ->") + com::Atom::text(refer->refer()->name());
        // Without a contained element the name falls back to the table that holds the field, hence
        // the "in T" on most references. An accepted element replaces it, as in "in Holders"; a
        // refused one leaves the fallback standing.
        if (refer->contained())
            out += std::string(" in ") + com::Atom::text(refer->contained());
        if (refer->hasNullDisplay())
            out += " null='" + text(refer->nullDisplay()) + "'";
        if (refer->preload())
            out += std::string(" preload ") + com::Atom::text(refer->preloadField()->name());
        // The mode prints as its number. The cases fix the values: 1 for self, 2 for another
        // field, 3 for no and 4 for yes. Only mode 2 has a value variable, so "restrict owner=1:-"
        // is a restriction to self and "restrict other.owner=2:sibling.owner" compares two paths.
        // Reordering the enumeration would break these outcomes.
        if (refer->restrictMode() != ModelOfTableRefer::RestrictNone)
            out += " restrict " + path(refer->restrictField()) + "=" + std::to_string(refer->restrictMode()) + ":" +
                path(refer->restrictValue());
        // Affected fields come in name order, not as written: an element listing other, flag, name
        // prints flag, name, other.
        ModelOfTableRefer::Affects::Iterate affects(refer);
        while (ModelOfTableReferAffect* affect = affects.next())
            out += std::string(" affects ") + com::Atom::text(affect->field()->name());
    }
    return out;
}

// Each key: name, title in brackets when given, "?" when it allows nulls, then its fields.
std::string describeUniques(ModelOfTable* table)
{
    // Keys print in name order, but the fields inside a key keep the order of the snippet, because
    // that order is part of the key. So zeta, declared first with b then a, prints after alpha and
    // still as "zeta: b a".
    std::string out;
    ModelOfTable::Uniques::Iterate walk(table);
    while (ModelOfTableUnique* unique = walk.next()) {
        out += (out.empty() ? "" : "; ") + std::string(com::Atom::text(unique->name()));
        // Unlike a field, a key gets no title derived from its name, so an empty title is the
        // normal state and prints nothing.
        if (!unique->title().isEmpty())
            out += "[" + text(unique->title()) + "]";
        if (unique->allowNulls())
            out += "?";
        out += ":";
        ModelOfTableUnique::Fields::Iterate fields(unique);
        while (ModelOfTableUniqueField* field = fields.next())
            out += std::string(" ") + com::Atom::text(field->field()->name());
    }
    return out;
}

// The indexes in their order, each with its fields; then how many unique keys the table has.
std::string describeIndexes(ModelOfTable* table)
{
    // Each entry ends in a colon even when no field follows. An index that lost all its fields is
    // still listed, as "none:", and can be told apart from one that was dropped.
    std::string out;
    ModelOfTable::Indexes::Iterate walk(table);
    while (ModelOfTableIndex* index = walk.next()) {
        out += (out.empty() ? "" : "; ") + std::string(com::Atom::text(index->name())) + ":";
        for (ModelOfTableField* field : index->fields())
            out += std::string(" ") + com::Atom::text(field->name());
    }
    // A table holds several collections, so the call is qualified to count the unique keys. The
    // number shows that indexes do not end up among the keys: with one key k and one index i the
    // outcome ends in "uniques 1".
    return out + " | uniques " + std::to_string(table->ModelOfTable::Uniques::count());
}

// Reads the case's table T beside a table Other (name, flag, a reference back to T) and checks
// the messages and T's description. The framework has its built-in choice lists, a list Gender
// and the classifications of the catalogue given, if any.
void check(Case const& each, std::string (*describe)(ModelOfTable*), Classifications const* classifications = nullptr)
{
    // Declared before the framework and so destroyed after it: objects autoreleased while the case
    // runs, or while the framework is torn down, are let go last. Keep this order.
    com::AutoreleaseScope scope;
    // Every case gets a framework of its own, so messages and tables of one case cannot leak into
    // the next. It is also the current one, which is how schematest::table finds T below without
    // being handed a framework.
    CurrentFramework framework;
    // The choice lists and classifications go in before the tables are read, since fields refer to
    // them by name. Added later, they would be reported as not defined and the fields would be
    // missing from the outcome.
    framework->addBuiltInChoices();
    addGender(framework.get());
    if (classifications)
        classifications->addTo(framework.get());
    // Other supplies one target for each sort of restriction: owner refers to T and suits self,
    // flag is a boolean for yes and no, other refers to its own table for sibling paths, and name
    // is a string that no restriction accepts. Its owner names T before T appears in the document,
    // so tables must be resolved after all of them have been read.
    readTables(std::string("<application>\n<table name=\"Other\"><string-field name=\"name\"/>"
                           "<boolean-field name=\"flag\"/><refer-field name=\"owner\" table=\"T\"/>"
                           "<refer-field name=\"other\" table=\"Other\"/></table>\n<table name=\"T\">") +
               each.elements + "</table>\n</application>");
    // Both comparisons are expectations rather than assertions, so a failing case shows its
    // messages and its outcome together, and the remaining cases still run.
    EXPECT_EQ(each.messages, framework.messages()) << each.name;
    EXPECT_EQ(each.outcome, describe(schematest::table("T"))) << each.name;
}

// Covers what every kind of field shares: name, flags, captions and null-if. The general pattern
// is that a bad name costs the whole field, while a bad attribute or child costs only itself and
// leaves the field in the table with its default.
TEST(ModelOfTableField, FieldsReadFromSnippets)
{
    // Some rows report more than they seem to. A field named "Bad" yields two messages, one for
    // the invalid name and one because no name is left, so two dropped fields make three messages.
    // In the cycle case each chain keeps its links until one would close the loop: d to e and e to
    // f are accepted, f back to d is refused, and f stays without a null-if.
    const std::vector<Case> cases = {
        {"missing and invalid names drop the field; the others stay",
         R"(<string-field/><string-field name="Bad"/><string-field name="good"/>)",
         {"Name is missing", "Name must start with a..z", "Name is missing"},
         "good 'Good'"},
        {"a second field of one name is dropped",
         R"(<string-field name="a"/><string-field name="a" null="yes"/>)",
         {"Duplicate field"},
         "a 'A'"},
        {"unexpected attributes and items are reported and passed over",
         R"(<string-field name="a" colour="red" null="maybe">text<colour/><!-- fine --></string-field>)",
         {"Unexpected attribute", "Invalid boolean value", "Unexpected item", "Unexpected element"},
         "a 'A'"},
        {"an item behind a comment is read; comments alone are nothing to read",
         R"(<string-field name="a"><!-- c -->text</string-field><string-field name="b"><!-- only --></string-field>)",
         {"Unexpected item"},
         "a 'A'; b 'B'"},
        {"flags",
         R"(<string-field name="a" immutable="yes" memory="true" null="yes"/><string-field name="b" null="no"/>)",
         {},
         "a 'A' immutable memory null; b 'B'"},
        {"titles from the name, abbreviations from the title",
         R"(<string-field name="dateOfBirth"/><string-field name="usiNumber"><title>USI</title></string-field>
            <string-field name="address1"><abbreviation>Addr</abbreviation><natural-name>street  line</natural-name></string-field>)",
         {},
         "address1 'Address 1'/'Addr' ~street line; dateOfBirth 'Date Of Birth'; usiNumber 'USI'"},
        {"captions set twice keep the first; an element without text is passed over",
         R"(<string-field name="a"><title>One</title><title>Two</title><abbreviation>X</abbreviation>
            <abbreviation>Y</abbreviation><natural-name>n</natural-name><natural-name>m</natural-name>
            <title/></string-field>)",
         {"Title already set", "Abbreviation already set", "Natural Name already set", "Title already set"},
         "a 'One'/'X' ~n"},
        {"captions of blanks",
         R"(<string-field name="a"><title>&#32;</title><abbreviation>&#9;</abbreviation>
            <natural-name>&#32;&#32;</natural-name></string-field>)",
         {"Title can not be empty", "Abbreviation can not be empty", "Natural Name can not be empty"},
         "a 'A'"},
        {"a null-if chain",
         R"(<string-field name="a"><null-if name="b"/></string-field><string-field name="b"><null-if name="c"/></string-field>
            <string-field name="c" null="yes"/>)",
         {},
         "a 'A' null-if b; b 'B' null-if c; c 'C' null"},
        {"null-if cycles: itself, and the second of two that name each other",
         R"(<string-field name="a"><null-if name="a"/></string-field><string-field name="b"><null-if name="c"/></string-field>
            <string-field name="c"><null-if name="b"/></string-field><string-field name="d"><null-if name="e"/></string-field>
            <string-field name="e"><null-if name="f"/></string-field><string-field name="f"><null-if name="d"/></string-field>)",
         {"Null-if is cyclic", "Null-if is cyclic", "Null-if is cyclic"},
         "a 'A'; b 'B' null-if c; c 'C'; d 'D' null-if e; e 'E' null-if f; f 'F'"},
        {"null-if set twice, missing, unnamed, invalid",
         R"(<string-field name="a"><null-if name="b"/><null-if name="c"/></string-field><string-field name="b"/>
            <string-field name="c"><null-if name="nothing"/><null-if/><null-if name="Bad"/></string-field>)",
         {"Null-if already set", "Null-if field not found", "Name must start with a..z"},
         "a 'A' null-if b; b 'B'; c 'C'"},
    };
    // Every row goes through a fresh framework, so rows can be added, removed or reordered
    // independently.
    for (Case const& each : cases)
        check(each, describeFields);
}

// A key survives its bad parts: unknown, unnamed, repeated or memory fields are dropped one by one
// and the rest of the key stands. Of the five entries in the fourth case four are reported and a
// alone remains.
TEST(ModelOfTableField, UniqueKeysReadFromSnippets)
{
    // In the last case the message order shows two steps. The invalid allow-nulls of the fourth
    // key is reported before the null conflict of the first, so attributes of all keys are read
    // before fields are checked. The conflicting key is reported but kept, and a null-if alone
    // does not count: b depends on the nullable a, yet "plain" passes without allow-nulls.
    const std::vector<Case> cases = {
        {"keys in name order; fields in their order; a title only when given",
         R"(<string-field name="a"/><string-field name="b"/>
            <unique name="zeta"><field name="b"/><field name="a"/></unique>
            <unique name="alpha"><title>First</title><field name="a"/></unique>)",
         {},
         "alpha[First]: a; zeta: b a"},
        {"a key without a name, a second of one name",
         R"(<string-field name="a"/><unique><field name="a"/></unique>
            <unique name="k"><field name="a"/></unique><unique name="k"/><unique name="K"/>)",
         {"Name is missing", "Duplicate unique", "Name must start with a..z", "Name is missing"},
         "k: a"},
        {"unexpected parts",
         R"(<string-field name="a"/><unique name="k" colour="red">words<colour/>
            <title>One</title><title>Two</title><field name="a" colour="red">x<colour/></field></unique>)",
         {"Unexpected attribute", "Unexpected item", "Unexpected element", "Title already set", "Unexpected item",
          "Unexpected element"},
         "k[One]: a"},
        {"fields that cannot be indexed are dropped",
         R"(<string-field name="a"/><string-field name="m" memory="yes"/>
            <unique name="k"><field name="nothing"/><field/><field name="a"/><field name="a"/><field name="m"/></unique>)",
         {"Field not defined", "Name is missing", "Field already in unique",
          "Memory fields cannot be used in a unique index"},
         "k: a"},
        {"a column that accepts null needs allow-nulls",
         R"(<string-field name="a" null="yes"/><string-field name="b"><null-if name="a"/></string-field>
            <unique name="bad"><field name="a"/></unique><unique name="good" allow-nulls="yes"><field name="a"/></unique>
            <unique name="plain"><field name="b"/></unique><unique name="wrong" allow-nulls="perhaps"><field name="b"/></unique>)",
         {"Invalid boolean value", "Unique contains nulls by allow-nulls is not set!"},
         "bad: a; good?: a; plain: b; wrong: b"},
    };
    for (Case const& each : cases)
        check(each, describeUniques);
}

// An index is no key: a reference may lead it, and the table keeps it apart from its unique keys,
// though the two share their names (the database knows both under them).
TEST(ModelOfTableField, IndexesReadFromSnippets)
{
    // Names are settled for all keys and indexes before their contents are read, which is why the
    // stray element inside index i is reported last, after the clash with the later unique key i.
    // Whichever of a key and an index comes first keeps the name. A nullable column is accepted
    // here without any allow-nulls, and an index left empty is reported but stays in the table.
    const std::vector<Case> cases = {
        {"indexes in name order; fields in their order, a reference first",
         R"(<string-field name="a"/><date-field name="d" null="yes"/><refer-field name="other" table="Other"/>
            <index name="zeta"><field name="d"/><field name="a"/></index>
            <index name="byOther"><field name="other"/><field name="d"/></index>)",
         {},
         "byOther: other d; zeta: d a | uniques 0"},
        {"names missing, taken by an index or a unique key either way round, and unexpected parts",
         R"(<string-field name="a"/><unique name="k"><field name="a"/></unique>
            <index><field name="a"/></index><index name="k"><field name="a"/></index>
            <index name="i" colour="red"><field name="a"/><colour/></index><index name="i"><field name="a"/></index>
            <unique name="i"><field name="a"/></unique>)",
         {"Name is missing", "Duplicate index", "Unexpected attribute", "Duplicate index", "Duplicate unique",
          "Unexpected element"},
         "i: a | uniques 1"},
        {"fields that cannot be indexed are dropped; an index left without any is reported",
         R"(<string-field name="a"/><string-field name="m" memory="yes"/>
            <index name="k"><field name="nothing"/><field/><field name="a"/><field name="a"/><field name="m"/></index>
            <index name="none"><field name="m"/></index>)",
         {"Field not defined", "Name is missing", "Field already in index", "Memory fields cannot be used in an index",
          "Memory fields cannot be used in an index", "Index has no fields"},
         "k: a; none: | uniques 0"},
    };
    for (Case const& each : cases)
        check(each, describeIndexes);
}

// References add the most rules: which table is meant, what the null reference shows, how the
// choice is restricted, which fields are affected and what is preloaded. Unless the table itself
// cannot be found, a refused part leaves a plain working reference behind, and the outcomes check
// exactly that.
TEST(ModelOfTableField, ReferencesReadFromSnippets)
{
    // A reference named after its table prints a title in braces, '{Other}', while boss gets
    // 'Boss' from its own name. Restriction paths start from different tables: field is looked up
    // in the referred table and value in the holder, hence "not found in Other" for one and "not
    // found in T" for the other. The unknown field path costs two messages, so seven refused
    // restrictions make eight. The keys byC and byB are there because an extend-field needs a key
    // consisting of that field alone; a key on b and d together does not count.
    const std::vector<Case> cases = {
        {"the referred table, and titles after it",
         R"(<refer-field name="other" table="Other"/><parent-field name="t" table="T"/><refer-field name="boss" table="Other"/>
            <refer-field name="lost" table="Nowhere"/><refer-field name="none"/>)",
         {"Table is not defined", "Table is missing"},
         "boss 'Boss' ->Other in T; other '{Other}' ->Other in T; t '{T}' ->T in T"},
        {"contained names belong to containers and extensions",
         R"(<container-field name="a" table="Other"><contained name="Holders"/><contained name="Again"/></container-field>
            <refer-field name="b" table="Other"><contained name="Holders"/></refer-field>
            <extend-field name="c" table="Other"><contained name="lower"/></extend-field>
            <unique name="byC"><field name="c"/></unique>)",
         {"Contained name already set", "Unexpected element", "Name must start with A..Z"},
         "a 'A' ->Other in Holders; b 'B' ->Other in T; c 'C' ->Other in T"},
        {"the display of the null reference",
         R"(<refer-field name="a" table="Other"><display value="null">(nobody)</display><display value="null">again</display></refer-field>
            <refer-field name="b" table="Other"><display value="empty">x</display><display value="null">&#32;</display></refer-field>)",
         {"Display for value 'null' already set", "Unknown display value", "Display of value 'null' can not be empty"},
         "a 'A' ->Other in T null='(nobody)'; b 'B' ->Other in T"},
        {"restrictions of every mode",
         R"(<refer-field name="owned" table="Other"><restrict field="owner" value="self"/></refer-field>
            <refer-field name="flagged" table="Other"><restrict field="flag" value="yes"/></refer-field>
            <refer-field name="unflagged" table="Other"><restrict field="flag" value="no"/></refer-field>
            <refer-field name="sibling" table="Other"><restrict field="other" value="sibling"/></refer-field>
            <refer-field name="deep" table="Other"><restrict field="other.owner" value="sibling.owner"/></refer-field>)",
         {},
         "deep 'Deep' ->Other in T restrict other.owner=2:sibling.owner; flagged 'Flagged' ->Other in T restrict "
         "flag=4:-; "
         "owned 'Owned' ->Other in T restrict owner=1:-; sibling 'Sibling' ->Other in T restrict other=2:sibling; "
         "unflagged 'Unflagged' ->Other in T restrict flag=3:-"},
        {"restrictions refused",
         R"(<refer-field name="a" table="Other"><restrict field="name" value="self"/></refer-field>
            <refer-field name="b" table="Other"><restrict field="owner" value="yes"/></refer-field>
            <refer-field name="c" table="Other"><restrict field="name" value="c"/></refer-field>
            <refer-field name="d" table="Other"><restrict field="owner" value="d"/></refer-field>
            <refer-field name="e" table="Other"><restrict field="owner"/></refer-field>
            <refer-field name="f" table="Other"><restrict value="self"/></refer-field>
            <refer-field name="g" table="Other"><restrict field="missing" value="self"/></refer-field>)",
         {"Restrict value must be same type as field", "Restrict value must be same type as field",
          "Restrict field must be of type refer or choice", "Restrict value must be same type as field",
          "Restrict value missing", "Restrict field missing", "Field, missing, not found in Other",
          "Restrict field missing"},
         "a 'A' ->Other in T; b 'B' ->Other in T; c 'C' ->Other in T; d 'D' ->Other in T; e 'E' ->Other in T; "
         "f 'F' ->Other in T; g 'G' ->Other in T"},
        {"a value path that names nothing sets no restriction",
         R"(<refer-field name="a" table="Other"><restrict field="other" value="missing"/></refer-field>)",
         {"Field, missing, not found in T"},
         "a 'A' ->Other in T"},
        {"a restriction once; unexpected parts",
         R"(<refer-field name="a" table="Other"><restrict field="owner" value="self" colour="red">x</restrict>
            <restrict field="flag" value="yes"/></refer-field>)",
         {"Unexpected attribute", "Unexpected item", "Restrict already set"},
         "a 'A' ->Other in T restrict owner=1:-"},
        {"affects, in the order of their fields",
         R"(<refer-field name="a" table="Other"><affect><field name="other"/><field name="flag"/><field name="name"/></affect></refer-field>
            <parent-field name="b" table="Other"><affect><field name="name"/></affect><affect><field name="flag"/></affect></parent-field>)",
         {"Affect already set"},
         "a 'A' ->Other in T affects flag affects name affects other; b 'B' ->Other in T affects name"},
        {"affects that name nothing",
         R"(<refer-field name="a" table="Other"><affect colour="red">x<other/><field name="missing"/><field/><field name="Bad"/></affect></refer-field>
            <refer-field name="b" table="Other"><affect><field name="name">x<colour/></field></affect></refer-field>)",
         {"Unexpected attribute", "Unexpected item", "Unexpected element", "Field not defined", "Name is missing",
          "Name must start with a..z", "Affect has not fields", "Unexpected item", "Unexpected element"},
         "a 'A' ->Other in T; b 'B' ->Other in T affects name"},
        {"affects belong to plain and parent references",
         R"(<container-field name="a" table="Other"><affect><field name="name"/></affect></container-field>
            <extend-field name="b" table="Other"><affect/></extend-field><super-field name="c" table="Other"><affect/></super-field>
            <unique name="byB"><field name="b"/></unique>)",
         {"Affect cannot be used in a container- or super- or extend-field",
          "Affect cannot be used in a container- or super- or extend-field",
          "Affect cannot be used in a container- or super- or extend-field"},
         "a 'A' ->Other in T; b 'B' ->Other in T; c 'C' ->Other in T"},
        {"preload fields that cannot preload",
         R"(<container-field name="a" table="Other"><preload name="b"/><preload name="missing"/></container-field>
            <string-field name="b"/><refer-field name="c" table="Other"><preload name="b"/></refer-field>)",
         {"Preload field must be of type classification", "Preload field not found", "Unexpected element"},
         "a 'A' ->Other in T; b 'B'; c 'C' ->Other in T"},
        {"an extend-field needs a key of its own",
         R"(<extend-field name="a" table="Other"/><extend-field name="b" table="Other"/><extend-field name="c" table="Other"/>
            <string-field name="d"/><unique name="byA"><field name="a"/></unique>
            <unique name="byBAndD"><field name="b"/><field name="d"/></unique>)",
         {"No unique found to support extend-field", "No unique found to support extend-field"},
         "a 'A' ->Other in T; b 'B' ->Other in T; c 'C' ->Other in T; d 'D'"},
    };
    for (Case const& each : cases)
        check(each, describeFields);
}

// Records the visit each kind reaches and passes it on, so the chain of defaults shows.
class Recorder : public ModelOfTableVisitor {
public:
    // Holds the visits in call order, across several accept calls, so one vector can show the
    // whole chain for each field in turn.
    std::vector<std::string> visits;
    void visitField(ModelOfTableField&) override { visits.push_back("field"); }
    // Records first and then calls the base version, whose default goes on to visitField. Without
    // that call the list would stop at "storage" and say nothing about the link between the two.
    void visitStorage(ModelOfTableStorage& field) override
    {
        visits.push_back("storage");
        ModelOfTableVisitor::visitStorage(field);
    }
};

// Handles system fields itself and does not pass them on, so a special field leaves one entry.
// Other storage fields find no override until they reach visitField, which shows that overriding
// one kind does not disturb the rest.
class SpecialOnly : public ModelOfTableVisitor {
public:
    std::vector<std::string> visits;
    void visitField(ModelOfTableField&) override { visits.push_back("field"); }
    void visitSpecial(ModelOfTableSpecial&) override { visits.push_back("special"); }
};

// Checks that a visitor may override just the level it cares about. A reference and the ordinal
// have no override of their own in Recorder, so both fall back to the storage visit and from there
// to the field visit: three fields, two entries each.
TEST(ModelOfTableField, VisitorDefaultsChainToTheMoreGeneralVisit)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    ModelOfTable* table = schematest::makeTable("Agent");
    auto* storage = schematest::addField<ModelOfTableStorage>(table, "name", &frameworkType::string);
    auto* refer = schematest::addField<ModelOfTableRefer>(table, "agent", ModelOfTableRefer::Refer);
    // The reference points back at its own table, so a single table is enough to check below that
    // a reference takes the type of the table it refers to.
    refer->setTable(table);

    Recorder recorder;
    storage->accept(recorder);
    refer->accept(recorder);
    // The ordinal field is not added by the test; it comes with the table, and serves as the
    // example of a special field.
    table->ordinalField()->accept(recorder);
    EXPECT_EQ((std::vector<std::string>{"storage", "field", "storage", "field", "storage", "field"}), recorder.visits);
    SpecialOnly special;
    table->ordinalField()->accept(special);
    refer->accept(special);
    EXPECT_EQ((std::vector<std::string>{"special", "field"}), special.visits);

    // The downcasts of what exists; the other kinds answer false.
    ModelOfTableStorage* asStorage = nullptr;
    ModelOfTableRefer* asRefer = nullptr;
    ModelOfTableSpecial* asSpecial = nullptr;
    ModelOfTableBoolean* asBoolean = nullptr;
    EXPECT_TRUE(refer->asStorage(asStorage));
    EXPECT_EQ(refer, asStorage);
    EXPECT_TRUE(refer->asRefer(asRefer));
    // A failed downcast must leave its argument alone. The pointer was filled by the successful
    // call just before, and the comparison on the next line would fail if this refusal had reset
    // it to null.
    EXPECT_FALSE(storage->asRefer(asRefer));
    EXPECT_EQ(refer, asRefer);
    EXPECT_FALSE(refer->asSpecial(asSpecial));
    EXPECT_TRUE(table->ordinalField()->asSpecial(asSpecial));
    EXPECT_FALSE(refer->asBoolean(asBoolean));
    EXPECT_EQ(ModelOfTableField::storage, refer->group());
    // Compares addresses, not contents: the reference hands out the very type object of the table
    // it refers to, not an equal one.
    EXPECT_EQ(&table->type(), &refer->type());
    // Calling readAttribute without a source breaks its precondition. The helper runs the call and
    // returns the failure text, which is searched for the violated condition, so changing that
    // condition's wording breaks this check.
    EXPECT_NE(std::string::npos,
              schematest::failure([&] { storage->readAttribute(table, nullptr, atom("null")); }).find("source!=0"));
}

TEST(ModelOfTableField, ChoiceAndClassificationFieldsReadFromSnippets)
{
    // One catalogue serves all cases, opened once and declared outside the loop. Each case adds
    // its classifications to its own framework, and the catalogue outlives them all.
    Classifications catalogue;
    // An absent or unknown list drops the field, so the second case ends with an empty outcome. A
    // bad restriction does not: a to e of the refused case stay. There f and g are reported first
    // although they are written last, because lists are resolved for all fields before any
    // restriction is checked. Fields b and c get two messages each, one for what they tried and
    // one because the state restriction is still lacking.
    const std::vector<Case> cases = {
        {"lists by attribute and by element; a field named after its list takes its title",
         R"(<choice-field name="gender" choice="Gender"/><choice-field name="sex" choice="Gender"/>
            <state-field name="state" choice="Gender"/><avetmiss-state-field name="reportedIn"/>
            <avetmiss-system-field name="system"/><avetmiss-release-field name="release"/>)",
         {"Unexpected attribute"},
         "gender 'Sex' choice=Gender; release 'Release' choice=AvetmissRelease fixed; reportedIn 'Reported In' "
         "choice=AvetmissState fixed; sex 'Sex' choice=Gender; state 'State' choice=State fixed; system 'System' "
         "choice=AvetmissSystem fixed"},
        {"lists that are missing or unknown",
         R"(<choice-field name="a"/><choice-field name="b" choice="Colour"/>)",
         {"Choice is missing", "Choice is not defined"},
         ""},
        {"classifications, and the restriction of one split by state",
         R"(<classification-field name="country" classification="Country"/><avetmiss-state-field name="reportedIn"/>
            <classification-field name="funding" classification="Funding"><restrict state="reportedIn"/></classification-field>
            <classification-field name="national" classification="Country"><restrict national="country"/></classification-field>)",
         {},
         "country 'Country' classification=Country; funding 'Funding' classification=Funding state=reportedIn; "
         "national 'National' classification=Country national=country; reportedIn 'Reported In' "
         "choice=AvetmissState fixed"},
        {"restrictions refused",
         R"(<state-field name="where"/><string-field name="text"/>
            <classification-field name="a" classification="Funding"/>
            <classification-field name="b" classification="Funding"><restrict national="where"/></classification-field>
            <classification-field name="c" classification="Funding"><restrict state="where"/></classification-field>
            <classification-field name="d" classification="Country"><restrict national="text"/><restrict national="where"/></classification-field>
            <classification-field name="e" classification="Country"><restrict national="missing"/></classification-field>
            <classification-field name="f" classification="Colour"/><classification-field name="g"/>)",
         {"Classification is not defined", "Classification is missing", "Classification needs a state restriction",
          "Expecting state=''", "Classification needs a state restriction",
          "Restrict (state) must be of type AvetmissState", "Classification needs a state restriction",
          "Restrict (national) must be of type classification", "Restrict (national) must be of type classification",
          "Field, missing, not found in T"},
         "a 'A' classification=Funding; b 'B' classification=Funding; c 'C' classification=Funding; "
         "d 'D' classification=Country; e 'E' classification=Country; text 'Text'; where 'Where' choice=State fixed"},
        {"a restriction once",
         R"(<classification-field name="a" classification="Country"/>
            <classification-field name="b" classification="Country"><restrict national="a"/><restrict national="a"/></classification-field>)",
         {"Restrict already set"},
         "a 'A' classification=Country; b 'B' classification=Country national=a"},
        {"a container preloads the codes of a classification field once",
         R"(<container-field name="a" table="Other"><preload name="b"/><preload name="b"/></container-field>
            <classification-field name="b" classification="Country"/>)",
         {"Prefer already set"},
         "a 'A' ->Other in T preload b; b 'B' classification=Country"},
    };
    // Passing the catalogue is what puts Country and Funding into the framework; without it every
    // classification field here would be reported as not defined.
    for (Case const& each : cases)
        check(each, describeFields, &catalogue);
}

// Binding a preset list by code, unlike reading a snippet, treats an absent list as a programming
// error: it fails instead of reporting a message. The second half shows how bound fields appear as
// types, as columns and to a visitor.
TEST(ModelOfTableField, PresetListsMustExistAndColumnsNameTheirLists)
{
    com::AutoreleaseScope scope;
    Classifications catalogue;
    {
        // A framework without the built-in lists. It lives in a block of its own so that it is
        // gone before the next one becomes current.
        CurrentFramework empty;
        com::Retained<ModelOfTableChoice> choice;
        // Adopt takes over the reference that came with new without adding another, so the field
        // is released once, at the end of the block.
        choice.adopt(new ModelOfTableChoice(nullptr));
        EXPECT_NE(std::string::npos,
                  schematest::failure([&] { choice->bindState(); }).find("findChoiceByName(choice, atom::State)"));
        EXPECT_NE(std::string::npos, schematest::failure([&] {
                                         choice->bindAvetmissRelease();
                                     }).find("findChoiceByName(choice, atom::AvetmissRelease)"));
        // Classifications follow the same rule as choice lists: an open catalogue is not enough,
        // its lists must have been added to the framework, and this one has received none.
        com::Retained<ModelOfTableClassification> country;
        country.adopt(new ModelOfTableClassification(nullptr));
        EXPECT_NE(std::string::npos, schematest::failure([&] {
                                         country->bindCountry();
                                     }).find("findClassificationByName(_classification, atom::Country)"));
    }
    CurrentFramework framework;
    framework->addBuiltInChoices();
    catalogue.addTo(framework.get());
    ModelOfTable* table = schematest::makeTable("Address", false);
    auto* country = schematest::addField<ModelOfTableClassification>(table, "country");
    country->bindCountry();
    auto* state = schematest::addField<ModelOfTableChoice>(table, "state");
    state->bindState();
    // Makes the two columns differ: state is written with null="yes", while country, left as it
    // was made, has no null attribute.
    state->setNullable(true);
    EXPECT_EQ("Classification of Country", text(country->type().title()));
    EXPECT_EQ("Choice of State", text(state->type().title()));
    xml::Item* document = xml::Item::createDocument();
    table->writeXml(document->addElement("ddl"));
    // A classification's type keeps the default name "type"; its column is known by its length.
    EXPECT_EQ("<ddl><table name=\"Address\"><field type=\"ordinal\" name=\"_ordinal\"/>"
              "<field type=\"type\" name=\"country\" length=\"4\"/>"
              "<field type=\"choice\" name=\"state\" null=\"yes\" choice=\"State\"/></table></ddl>",
              xmltest::written(document, 2));

    // Overrides the choice visit without passing it on, to show that a classification is not
    // treated as a kind of choice. State adds " choice" alone, and country, with no override that
    // fits it better, arrives at the general visit and adds " field".
    struct Kinds : public ModelOfTableVisitor {
        std::string seen;
        void visitField(ModelOfTableField&) override { seen += " field"; }
        void visitChoice(ModelOfTableChoice&) override { seen += " choice"; }
    } kinds;
    state->accept(kinds);
    country->accept(kinds);
    EXPECT_EQ(" choice field", kinds.seen);
}

// Reads the case's table T through the framework's own reader and passes, with the built-in lists
// and the classifications of the catalogue; checks the messages and T's fields.
void checkLoaded(Case const& each, Classifications const& classifications)
{
    // The same set-up order as in check, without Gender and without a second table: the scope
    // outlives the framework, and the lists are present before anything is read.
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    framework->addBuiltInChoices();
    classifications.addTo(framework.get());
    // With modified="no" T writes no system column but the ordinal, as the column lists further
    // down show. Messages here come from all of the reader's passes, so a snippet must be complete
    // enough not to trigger unrelated ones.
    schematest::loadTables(std::string("<application>\n<table name=\"T\" modified=\"no\">") + each.elements +
                           "</table>\n</application>");
    EXPECT_EQ(each.messages, framework.messages()) << each.name;
    EXPECT_EQ(each.outcome, describeFields(schematest::table("T"))) << each.name;
}

// An address's fields as describeFields shows them: named from the prefix ("" for none), titled
// from the title prefix, street 1 with its flags.
std::string addressFields(std::string prefix, std::string title, std::string street1Flags = "")
{
    // With a prefix the plain name loses its small initial and is appended: "homeDelivery" and
    // "address1" give "homeDeliveryAddress1". The argument is taken by value, so changing its
    // first letter affects the copy alone.
    auto name = [&](std::string plain) {
        if (prefix.empty())
            return plain;
        plain[0] = char(std::toupper(plain[0]));
        return prefix + plain;
    };
    // Titles are joined with a blank instead of by capitalisation: "Home Delivery" and "Address 1"
    // give 'Home Delivery Address 1'. Name prefix and title prefix are separate arguments because
    // a prefix element can change the titles while the names stay.
    auto titled = [&](const char* plain) { return "'" + (title.empty() ? "" : title + " ") + plain + "'"; };
    // All parts but the first street line depend on that line, under its prefixed name:
    // postalSuburb is null-if postalAddress1, not address1.
    const std::string nullIf = " null-if " + name("address1");
    // The parts are written in name order, as describeFields lists them; a common prefix does not
    // change their order among themselves. The flags of street 1 follow " part" directly, so they
    // must be given in the order describeFields prints them, such as " immutable null". Street 2
    // is always nullable.
    return name("address") + " " + titled("Address") + "; " + name("address1") + " " + titled("Address 1") + " part" +
        street1Flags + "; " + name("address2") + " " + titled("Address 2") + " part null" + nullIf + "; " +
        name("country") + " " + titled("Country") + " part" + nullIf + " classification=Country; " + name("postcode") +
        " " + titled("Postcode") + " part" + nullIf + "; " + name("state") + " " + titled("State") + " part" + nullIf +
        " choice=State fixed; " + name("suburb") + " " + titled("Suburb") + " part" + nullIf;
}

// One address element makes seven fields, all or none. The cases cover how they are named and
// titled, which attributes reach street 1, what happens when a name is taken, and how the parts
// refer to each other.
TEST(ModelOfTableField, AddressesMakeTheirPartsFromSnippets)
{
    Classifications catalogue;
    // Pins the helper to a literal once, with no prefix. The cases below build their expectations
    // with it, so a mistake in the helper shows here and not as a puzzling failure of the reader.
    EXPECT_EQ("address 'Address'; address1 'Address 1' part; address2 'Address 2' part null null-if address1; "
              "country 'Country' part null-if address1 classification=Country; "
              "postcode 'Postcode' part null-if address1; state 'State' part null-if address1 choice=State fixed; "
              "suburb 'Suburb' part null-if address1",
              addressFields("", ""));
    // When a prefix is refused the address falls back to the plain names. In the fifth case
    // "Postal" is invalid and its address then collides with the one before it, which explains
    // both "Name must start with a..z" and "Duplicate field". A blank prefix element is refused
    // too, and the titles still come from the attribute. In the last case length, sample and
    // shortest are reported as already set, because street 1 brings its own values.
    const std::vector<Case> cases = {
        {"no attributes: the plain names and titles", "<address-field/>", {}, addressFields("", "")},
        {"a prefix names the fields and, spelled as words, titles them",
         R"(<address-field prefix="homeDelivery"/>)",
         {},
         addressFields("homeDelivery", "Home Delivery")},
        {"a title prefix titles them while the names stay",
         R"(<address-field prefix="postal"><prefix> Mailing </prefix></address-field>)",
         {},
         addressFields("postal", "Mailing")},
        {"a second plain address is refused; a prefixed one beside it is accepted",
         R"(<address-field/><address-field/><address-field prefix="postal"/>)",
         {"Duplicate field"},
         // In name order: "address" to "country", then postal's fields, then "postcode" on.
         "address 'Address'; address1 'Address 1' part; address2 'Address 2' part null null-if address1; "
         "country 'Country' part null-if address1 classification=Country; " +
             addressFields("postal", "Postal") +
             "; postcode 'Postcode' part null-if address1; state 'State' part null-if address1 choice=State fixed; "
             "suburb 'Suburb' part null-if address1"},
        {"name and title refused; the title prefix once and not blank; a prefix that is no name",
         R"(<address-field name="home"><title>Home</title><prefix>Home</prefix><prefix>Work</prefix></address-field>
            <address-field prefix="Postal"/><address-field prefix="other"><prefix>&#32;</prefix></address-field>)",
         {"Use prefix instead", "Name must start with a..z", "Duplicate field", "Use prefix instead",
          "Prefix already set", "Prefix can not be empty"},
         // In name order: "address" to "country", then other's fields, then "postcode" on.
         "address 'Home Address'; address1 'Home Address 1' part; address2 'Home Address 2' part null null-if "
         "address1; country 'Home Country' part null-if address1 classification=Country; " +
             addressFields("other", "Other") +
             "; postcode 'Home Postcode' part null-if address1; state 'Home State' part null-if address1 "
             "choice=State fixed; suburb 'Home Suburb' part null-if address1"},
        {"attributes and elements but the prefixes are street 1's",
         R"(<address-field null="yes" immutable="yes" length="9" colour="red"><sample>1 Long Road</sample>
            <shortest length="3"/></address-field>)",
         {"Length already set", "Unexpected attribute", "Sample already set", "Shortest length already set"},
         addressFields("", "", " immutable null")},
    };
    for (Case const& each : cases)
        checkLoaded(each, catalogue);
    // The first name the table has already is the one reported; the address and its parts stay out.
    for (auto [taken, title] :
         {std::pair{"address1", "Address 1"}, std::pair{"address2", "Address 2"}, std::pair{"country", "Country"},
          std::pair{"postcode", "Postcode"}, std::pair{"state", "State"}, std::pair{"suburb", "Suburb"}}) {
        // Kept in a named string because the case stores just the pointer from c_str; the text has
        // to live until checkLoaded returns.
        const std::string elements = std::string("<boolean-field name=\"") + taken + "\"/><address-field/>";
        // The taken name may be any of the six parts, even the last in order. The outcome holds
        // the boolean field alone, so all names must be free before the address adds its first
        // field. A clash on a part names it in brackets, as in "Duplicate field (suburb)".
        checkLoaded({taken,
                     elements.c_str(),
                     {std::string("Duplicate field (") + taken + ")"},
                     std::string(taken) + " '" + title + "'"},
                    catalogue);
    }

    // The parts' columns: null whenever street 1 may be, street 2 always; the address has none.
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    framework->addBuiltInChoices();
    catalogue.addTo(framework.get());
    // Two addresses that differ in one flag: the plain one may be null, the postal one may not. In
    // the columns this makes country, postcode, state and suburb nullable through their null-if on
    // address1, while the same parts of postal are not.
    schematest::loadTables(R"(<application><table name="T" modified="no"><address-field null="yes"/>
<address-field prefix="postal"/></table></application>)");
    // Asserts instead of expecting, as the column list and the pointers below mean little if the
    // tables did not load without messages.
    ASSERT_EQ(std::vector<std::string>{}, framework.messages());
    xml::Item* document = xml::Item::createDocument();
    // Twelve columns follow the ordinal, six for each address. The address fields themselves hold
    // no data and must not appear, neither as "address" nor as "postalAddress".
    schematest::table("T")->writeXml(document->addElement("ddl"));
    EXPECT_EQ("<ddl><table name=\"T\"><field type=\"ordinal\" name=\"_ordinal\"/>"
              "<field type=\"street\" name=\"address1\" null=\"yes\" length=\"50\"/>"
              "<field type=\"street\" name=\"address2\" null=\"yes\" length=\"50\"/>"
              "<field type=\"type\" name=\"country\" null=\"yes\" length=\"4\"/>"
              "<field type=\"street\" name=\"postalAddress1\" length=\"50\"/>"
              "<field type=\"street\" name=\"postalAddress2\" null=\"yes\" length=\"50\"/>"
              "<field type=\"type\" name=\"postalCountry\" length=\"4\"/>"
              "<field type=\"postcode\" name=\"postalPostcode\" length=\"4\"/>"
              "<field type=\"choice\" name=\"postalState\" choice=\"State\"/>"
              "<field type=\"suburb\" name=\"postalSuburb\" length=\"50\"/>"
              "<field type=\"postcode\" name=\"postcode\" null=\"yes\" length=\"4\"/>"
              "<field type=\"choice\" name=\"state\" null=\"yes\" choice=\"State\"/>"
              "<field type=\"suburb\" name=\"suburb\" null=\"yes\" length=\"50\"/></table></ddl>",
              xmltest::written(document, 2));
    ModelOfTableField* found = nullptr;
    ASSERT_TRUE(schematest::table("T")->findFieldByName(found, atom("postalAddress")));
    // The lookup returns the general field type. The cast confirms that the field is an address,
    // and the assertion stops the test before a null pointer is used.
    auto* address = dynamic_cast<ModelOfTableAddress*>(found);
    ASSERT_NE(nullptr, address);
    // The suburb must point at the country, postcode and state of its own address. Comparing
    // pointers on the postal address matters, as the table has a second set under the plain names
    // that an unprefixed lookup would find. The casts bring both sides to the type that the suburb
    // hands out.
    EXPECT_EQ(static_cast<ModelOfTableClassification*>(address->country()), address->suburb()->countryField());
    EXPECT_EQ(static_cast<ModelOfTableString*>(address->postcode()), address->suburb()->postcodeField());
    EXPECT_EQ(static_cast<ModelOfTableChoice*>(address->state()), address->suburb()->stateField());
    EXPECT_EQ(&frameworkType::content, &address->type());
    // Expected preset texts of one part. The shortest length is set independently of the sample:
    // "12 Example Road" has 15 characters with a shortest of 12, and "MELBOURNE" has 9 with a
    // shortest of 7.
    struct Shape {
        ModelOfTableString* part;
        const char* sample;
        int shortest;
    };
    for (Shape const& each : {Shape{address->street2(), "12 Example Road", 12}, Shape{address->postcode(), "3000", 4},
                              Shape{address->suburb(), "MELBOURNE", 7}}) {
        EXPECT_EQ(each.sample, text(each.part->sample()));
        EXPECT_EQ(each.shortest, each.part->shortest());
    }
}

// A suggest's type fixed by the fields it names, each of the kind its attribute needs.
TEST(ModelOfTableField, SuggestsTakeTheirTypeFromTheFieldsTheyName)
{
    Classifications catalogue;
    // Separate from Case because a suggest is a single object with a type and up to five members,
    // which the field descriptions do not show.
    struct SuggestCase {
        // Pasted as it stands into the suggest element, so it may hold several attributes, unknown
        // ones or none.
        const char* attributes;
        std::vector<std::string> messages;
        const char* outcome;  // the type, then each member set with its path
    };
    // A refused combination still keeps what was read: with name and names both set the type stays
    // Name and both members remain. A field of the wrong kind or an unknown one is not stored, so
    // the suggest can end up with nothing and is then reported a second time; its type is Name in
    // that state. A state-field may serve as a choice, but an ordinary choice field is refused as
    // a state. Suburb, address1 and state are parts made by the address-field.
    const std::vector<SuggestCase> cases = {
        {R"(name="name")", {}, "Name name=name"},
        {R"(identifier="code" name="name")", {}, "IdentifierAndName identifier=code name=name"},
        {R"(identifier="code" names="names")", {}, "IdentifierAndNames identifier=code names=names"},
        {R"(names="names")", {}, "Names names=names"},
        {R"(state="where")", {}, "State state=where"},
        {R"(choice="gender")", {}, "Choice choice=gender"},
        {R"(identifier="surname" name="other.label")", {}, "IdentifierAndName identifier=surname name=other.label"},
        {R"(identifier="suburb" name="address1")", {}, "IdentifierAndName identifier=suburb name=address1"},
        {R"(choice="state")", {}, "Choice choice=state"},
        {R"(choice="gender" name="name")",
         {"Cannot mix a choice field with identifier, name, names or state"},
         "Choice choice=gender name=name"},
        {R"(state="where" identifier="code")",
         {"Cannot mix a state field with choice, identifier, name or names"},
         "State identifier=code state=where"},
        {R"(name="name" names="names")", {"Cannot use names if using name"}, "Name name=name names=names"},
        {R"(identifier="code" name="name" names="names")",
         {"Cannot use names if using name"},
         "IdentifierAndName identifier=code name=name names=names"},
        {R"(identifier="code")", {"Either name, names or state must be set"}, "Name identifier=code"},
        {"", {"Either name, names or state must be set"}, "Name"},
        {R"(name="born")", {"Field is not of type string", "Either name, names or state must be set"}, "Name"},
        {R"(state="gender" names="name" choice="code")",
         {"Field is not of type state", "Field is not of type names", "Field is not of type choice",
          "Either name, names or state must be set"},
         "Name"},
        {R"(name="missing" colour="red")",
         {"Field, missing, not found in T", "Unexpected item", "Either name, names or state must be set"},
         "Name"},
    };
    // Hides the function of the same name above for the rest of this test, so paths are spelled by
    // the shared helper.
    auto path = [](ModelOfTableVariable* variable) { return schematest::variablePath(variable); };
    for (SuggestCase const& each : cases) {
        com::AutoreleaseScope scope;
        CurrentFramework framework;
        framework->addBuiltInChoices();
        addGender(framework.get());
        catalogue.addTo(framework.get());
        // T has a field of each kind that a suggest can ask for, plus born, a date that fits none
        // of them, and O provides label for a path across a reference. The fields carry lengths,
        // samples and shortest values so that they load without messages; otherwise the rows
        // expecting none would fail for reasons unrelated to the suggest.
        schematest::loadTables(std::string(R"(<application><table name="O" modified="no">
<string-field name="label" length="9"><sample>x</sample><shortest length="1"/></string-field></table>
<table name="T" modified="no"><string-field name="name" length="9"><sample>x</sample><shortest length="1"/></string-field>
<identifier-field name="code" length="9"><sample>x</sample><shortest length="1"/></identifier-field>
<names-field name="names"/><choice-field name="gender" choice="Gender"/><state-field name="where"/>
<date-field name="born"/><address-field/><refer-field name="other" table="O"/><suggest )") +
                               each.attributes + "/></table></application>");
        EXPECT_EQ(each.messages, framework.messages()) << each.attributes;
        ModelOfTableSuggest* suggest = schematest::table("T")->suggest();
        // Holds for the refused rows as well: an invalid suggest is reported but stays on the
        // table, so its type and members can be compared.
        ASSERT_NE(nullptr, suggest);
        std::string outcome = ModelOfTableSuggest::typeName(suggest->type());
        // The members print in this fixed order whatever order the attributes had, so
        // state="where" identifier="code" gives "State identifier=code state=where". Members that
        // were not set are left out.
        for (auto [member, variable] :
             {std::pair{"choice", suggest->choice()}, std::pair{"identifier", suggest->identifier()},
              std::pair{"name", suggest->name()}, std::pair{"names", suggest->names()},
              std::pair{"state", suggest->state()}})
            if (variable)
                outcome += std::string(" ") + member + "=" + path(variable);
        EXPECT_EQ(each.outcome, outcome) << each.attributes;
    }
    // A child of the element is no attribute.
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    schematest::loadTables(R"(<application><table name="T" modified="no"><string-field name="name" length="9">
<sample>x</sample><shortest length="1"/></string-field><suggest name="name"><name/>text</suggest></table></application>)");
    // Here the positions count, as line and column. On the second line the sample takes 18
    // characters, the shortest element 22, the closing tag 15 and the suggest's opening tag 21, 76
    // in all, so the child starts at column 77. It is 7 characters long, which puts the text at
    // 84. Any change to the spacing of the snippet moves these numbers.
    EXPECT_EQ((std::vector<std::string>{"2:77: Unexpected item", "2:84: Unexpected item"}), framework.placed());
    // The stray contents do not disturb the attribute, which has already decided the type.
    EXPECT_EQ(ModelOfTableSuggest::Name, schematest::table("T")->suggest()->type());
}

}  // namespace model_of_table_field_test
