// Making the framework: from a file with includes, with every fault of the file listed in one run;
// empty; the names completed; the structure document and its fingerprint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassificationCatalogue.h"
#include "OutsideTool.h"
#include "SchemaTestSupport.h"
#include "StreamTestSupport.h"
#include "XmlTestSupport.h"
#include "io/comFileStream.h"
#include "reference/catSchema.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"

namespace framework_load_test {

using namespace framework;
using schematest::atom;
using schematest::text;

// A folder of framework files and a catalogue of one classification, open while the test runs.
class FrameworkFiles : public ::testing::Test {
protected:
    // Every load in this fixture may meet a classification element, and those are looked up in the
    // catalogue, so it has to be written, opened and handed to ModelOfClassification before a test
    // runs. It holds Fruit and nothing else, which is why Vegetable in the faults test is reported
    // as not found.
    void SetUp() override
    {
        schematest::CatalogueClassification fruit("Fruit", "Fruit", 2);
        fruit.codes = {{"01", "Apple"}, {"02", "Banana"}};
        streamtest::writeFile(folder.file("catalogue.cff").native(), schematest::classificationCatalogue({fruit}));
        catalogue = cat::Schema::create(folder.file("catalogue.cff"));
        ModelOfClassification::setCatalogue(catalogue);
    }
    // The framework goes before its catalogue. Dropping it here also matters for the next test:
    // while a framework is current, loadFromFile answers that one instead of reading a file.
    void TearDown() override
    {
        framework.clear();
        // The catalogue is set for the class and not for one framework, while the member that
        // holds it ends with the fixture, so the setting is taken back here.
        ModelOfClassification::setCatalogue(nullptr);
    }

    void write(const char* name, const std::string& text) { streamtest::writeFile(folder.file(name).native(), text); }
    // The result is kept in the member, so it outlives any inner autorelease scope. A test that
    // loads twice has to clear the member in between, or the second call answers the first
    // framework.
    Framework* load(const char* name)
    {
        framework = Framework::loadFromFile(folder.file(name));
        return framework;
    }
    // Each error as "file:line:column: message".
    std::vector<std::string> errors() const
    {
        // The errors come in the order they were recorded, which is not the order of their
        // positions. The tests expect an empty location for a fault in the loaded file itself and
        // the file's name for a fault in an included one, as in ":1:14: ..." against
        // "Extra.xml:2:48: ...".
        std::vector<std::string> lines;
        FrameworkErrorContainer::Iterate walk(framework.get());
        while (FrameworkError* error = walk.next())
            lines.push_back(text(error->location()) + ":" + std::to_string(error->line()) + ":" +
                            std::to_string(error->column()) + ": " + text(error->message()));
        return lines;
    }

    // Members are destroyed in reverse order of declaration: the framework and the catalogue
    // release first, then the folder goes with its files, and the scope ends last. Keep the scope
    // on top.
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    com::Retained<cat::Schema> catalogue;
    com::Retained<Framework> framework;
};

// Model has to be named by the caller, while Owner follows from the argument. The names come in
// the order of the owner's list, which is by name and not by declaration: Main.xml declares
// Learner before CourseAlias, and the result reads "CourseAlias Learner".
template <class Model, class Owner>
std::string namesOf(Owner* owner)
{
    std::string out;
    typename com::Contains<Owner, Model>::Iterate walk(owner);
    while (Model* each = walk.next())
        out += (out.empty() ? "" : " ") + std::string(com::Atom::text(each->name()));
    return out;
}

// Follows one schema through a load: includes, lookup by name, by alias and by natural name, then
// the version data and the file's time.
TEST_F(FrameworkFiles, AFileWithTwoIncludesLoadsWhole)
{
    // Both aliases stand before the tables they name, and Student refers to tables, choices and
    // classifications that come from an include, so a reader that resolved names on sight would
    // fail here. The include gives its source without the extension: "Common" finds Common.xml.
    write("Main.xml", R"(<application>
<!-- the schema -->
<version number="212" hash="0123456789abcdef0123456789abcdef"/>
<i:include i:source="Common"/>
<alias-table name="Learner" alias="Student"><natural-name>Learner Person</natural-name></alias-table>
<alias-table name="CourseAlias" alias="Course"/>
<table name="Student"><choice-field name="gender" choice="Gender"/><classification-field name="fruit" classification="Fruit"/>
<refer-field name="course" table="Course"/></table>
<i:include i:source="Extra"/>
</application>)");
    write("Common.xml", R"(<include><choice name="Gender"><item name="female"/><item name="male"/></choice>
<classification name="Fruit" length="2"/><table name="Course"><number-field name="hours"/></table></include>)");
    // The nonsense element starts at column 48, after 19 characters of table tag and 28 of
    // number-field. It is reported there, and the Unit table around it is still loaded.
    write("Extra.xml", R"(<include>
<table name="Unit"><number-field name="hours"/><nonsense/></table></include>)");
    Framework* loaded = load("Main.xml");
    // Later lines use the pointer, so the test stops here if the load did not make the current
    // framework.
    ASSERT_EQ(loaded, Framework::current());
    EXPECT_EQ((std::vector<std::string>{"Extra.xml:2:48: Unexpected element"}), errors());
    EXPECT_EQ("Course Student Unit", (namesOf<ModelOfTable>(loaded)));
    // Gender is the one choice the files declare; the other four are built in, the same four that
    // an empty framework has.
    EXPECT_EQ("AvetmissRelease AvetmissState AvetmissSystem Gender State", (namesOf<ModelOfChoice>(loaded)));
    EXPECT_EQ("Fruit", (namesOf<ModelOfClassification>(loaded)));
    EXPECT_EQ("CourseAlias Learner", (namesOf<ModelOfTableAliased>(loaded)));
    ModelOfTable* learner = nullptr;
    ASSERT_TRUE(loaded->findTableByName(learner, atom("Learner")));
    // Looking up an alias gives the aliased table itself, so callers compare and use it like any
    // other table.
    EXPECT_EQ(schematest::table("Student"), learner);
    ModelOfTable* byNatural = nullptr;
    // The lookup ignores case: the alias declares "Learner Person" and is found by "learner
    // person".
    ASSERT_TRUE(loaded->findTableByNaturalName(byNatural, com::String("learner person").toAtomiChain()));
    EXPECT_EQ(learner, byNatural);
    // CourseAlias declares no natural name. It gets one from its name, split at the inner capital,
    // and is found by "Course Alias".
    ASSERT_TRUE(loaded->findTableByNaturalName(byNatural, com::String("Course Alias").toAtomiChain()));
    EXPECT_EQ(schematest::table("Course"), byNatural);
    EXPECT_EQ(212, loaded->version());
    EXPECT_EQ("0123456789abcdef0123456789abcdef", text(loaded->declaredHash()));
    // The path is the folder the file was in, without the file's name.
    EXPECT_EQ(text(folder.path()), text(loaded->path()));
    com::Retained<com::FileStream> file = com::FileStream::openForRead(folder.file("Main.xml"));
    // The framework keeps its file time as local time, so the time read from the file has to be
    // converted before the values are compared.
    com::Clock written = file->lastWriteTime();
    written.toLocal();
    EXPECT_EQ(written.value(), loaded->fileTime().value());

    // Made once: both ways of making a framework answer the current one.
    EXPECT_EQ(loaded, Framework::buildEmpty());
    // Other.xml is not written anywhere, so this answer can come only from the framework that
    // already exists.
    EXPECT_EQ(loaded, Framework::loadFromFile(folder.file("Other.xml")));
}

// The list falls into two parts. Faults seen while elements are read come first, in document
// order; faults that need the whole schema, such as an alias to a missing table or a unique index
// over a missing field, follow once everything is read. That is why 11:87 stands after 13:56.
TEST_F(FrameworkFiles, EveryFaultOfAFileIsListedInOneRun)
{
    // The expected columns are counted in this text, so any edit to it moves them. For example,
    // the application tag takes 13 characters, which puts the stray text at 1:14 and the unknown
    // element, four characters on, at 1:18. In the third line the first Gender choice takes 47
    // characters, so its duplicate is at 3:48.
    write("Faults.xml", R"(<application>text<unknown/>
<version/><version number="x" hash="h"/>
<choice name="Gender"><item name="a"/></choice><choice name="Gender"><item name="b"/></choice>
<choice name="Scratch" memory="yes"><item name="a"/></choice>
<classification name="Fruit" length="2"/><classification name="Fruit" length="2"/>
<classification name="Vegetable" length="2"/>
<table name="Course"><choice-field name="scratch" choice="Scratch"/><choice-field name="kept" choice="Scratch" memory="yes"/>
<unique name="byNothing"><field name="nothing"/></unique><affect table="Nowhere"/>
<alias-field name="broken" alias="nothing.here"/><sequence-field name="position"/></table>
<table name="Course"/><table name="Memory" memory="yes"><choice-field name="scratch" choice="Scratch"/></table>
<alias-table alias="Course"/><alias-table name="NoAlias"/><alias-table name="Nowhere" alias="Missing"/>
<alias-table name="Course" alias="Course"/><alias-table name="Gender" alias="Course"/><alias-table name="Lesson" alias="Course"/>
<alias-table name="Class" alias="Course"><natural-name>&#32;</natural-name></alias-table>
</application>)");
    load("Faults.xml");
    // Some elements give more than one message: the empty version lacks both its attributes, and
    // its missing number is also reported as invalid. The memory choice Scratch is refused for the
    // plain field at 7:22, but passes for the field marked memory and for the unmarked field of
    // the table Memory, because that whole table is memory.
    EXPECT_EQ((std::vector<std::string>{
                  ":1:14: Unexpected item",
                  ":1:18: Unexpected element",
                  ":2:1: Missing number",
                  ":2:1: Invalid number",
                  ":2:1: Missing hash",
                  ":2:11: Invalid number",
                  ":3:48: Duplicate choice name",
                  ":5:42: Duplicate classification",
                  ":6:1: Classification not found in catalogue!",
                  ":10:1: Duplicate table name",
                  ":11:1: Name is missing",
                  ":11:30: Alias field is missing",
                  ":12:1: Duplicate table name",
                  ":12:44: Duplicate table name (match with choice)",
                  ":13:56: Natural Name can not be empty",
                  ":11:87: Table is not defined",
                  ":8:58: Table is missing",
                  ":7:22: Memory choice used on non-memory field",
                  ":8:33: Field not defined",
                  // The failed alias ends the reading: the sequence without its key is not reached.
                  ":9:28: Field, nothing, not found in Course",
              }),
              errors());
    // Read in any order, the aliases stand in name order.
    EXPECT_EQ("Class Lesson", (namesOf<ModelOfTableAliased>(framework.get())));
    // Neither version element had a readable number, so the version stays zero.
    EXPECT_EQ(0, framework->version());
}

// The sequence has no unique index and is a fault by itself, as the second pass shows with an
// empty identifier. In the first pass its message is absent, which proves that the failed
// automate-base ended the reading before the sequence was looked at.
TEST_F(FrameworkFiles, AFailedIdentifierBaseEndsTheReadingToo)
{
    const std::string sequence = R"(<sequence-field name="position"/>)";
    for (const char* identifier :
         {R"(<identifier-field name="code" length="9" automate="yes"><sample>x</sample><shortest length="1"/>
<automate-base field="nothing"/></identifier-field>)",
          ""}) {
        // What a pass leaves to the autorelease pool goes at the end of that pass, so nothing of
        // the first framework is carried into the second load.
        com::AutoreleaseScope each;
        write("Sequence.xml",
              std::string("<application><table name=\"T\">") + identifier + sequence + "</table></application>");
        load("Sequence.xml");
        // The first character tells the passes apart, since an empty string starts with its
        // terminator. The sequence of the second pass is at 1:30, after 13 characters of
        // application tag and 16 of table tag.
        const std::vector<std::string> expected = *identifier
            ? std::vector<std::string>{":2:16: Field, nothing, not found in T"}
            : std::vector<std::string>{":1:30: Cannot find a unique index that ends with this sequence"};
        EXPECT_EQ(expected, errors());
        // Without this the next loadFromFile would answer the framework of this pass, with this
        // pass's errors.
        framework.clear();
    }
}

// A wrong root is not one more entry for the error list, as there is no framework yet to hold one.
// The load fails outright, with a text that names the expected element, and leaves no current
// framework behind.
TEST_F(FrameworkFiles, ANonApplicationRootFailsBeforeAFrameworkIsMade)
{
    write("Wrong.xml", "<schema/>");
    EXPECT_NE(std::string::npos, schematest::failure([&] { load("Wrong.xml"); }).find("application"));
    EXPECT_EQ(nullptr, Framework::current());
}

// An empty framework still has the built-in choices, and no path, since it came from no file. A
// second call answers the same object.
TEST(Framework, BuildEmptyMakesTheBuiltInsOnce)
{
    com::AutoreleaseScope scope;
    com::Retained<Framework> framework = Framework::buildEmpty();
    EXPECT_EQ(framework.get(), Framework::current());
    EXPECT_EQ("AvetmissRelease AvetmissState AvetmissSystem State", (namesOf<ModelOfChoice>(framework.get())));
    EXPECT_EQ(framework.get(), Framework::buildEmpty());
    EXPECT_FALSE(framework->hasErrors());
    EXPECT_TRUE(framework->path().isEmpty());
}

// Captions come from two places here: completeNames derives natural names from the names in the
// schema, and the set...Title calls replace titles afterwards.
TEST(Framework, NamesAreCompletedAndCaptionsReplaced)
{
    com::AutoreleaseScope scope;
    schematest::CurrentFramework framework;
    framework->addBuiltInChoices();
    schematest::loadTables(R"(<application>
<choice name="Colour"><item name="red"><title>Red</title></item><item name="blue"><title>Blue</title></item>
<item name="green"><title>Green</title></item></choice>
<table name="StudentRecord" modified="no"><choice-field name="colour" choice="Colour"/></table>
</application>)");
    // A fault in the schema would make the later lookups fail in confusing ways, so the test stops
    // here if there is one.
    ASSERT_EQ(std::vector<std::string>{}, framework.messages());
    framework->completeNames();
    ModelOfTable* table = schematest::table("StudentRecord");
    auto words = [](com::Atomi::Chain* chain) {
        com::String out;
        out.setAtomiChain(chain);
        return text(out);
    };
    // The name is split at its inner capital: StudentRecord becomes "Student Record". The ordinal
    // field, which the schema does not declare, takes the table's words and adds "Ordinal".
    EXPECT_EQ("Student Record", words(table->naturalName()));
    EXPECT_EQ("Student Record Ordinal", words(table->ordinalField()->naturalName()));

    ModelOfChoice* colour = nullptr;
    ASSERT_TRUE(framework->findChoiceByName(colour, atom("Colour")));
    // Walks the items afresh on each call, so a second call shows the order after a title has
    // changed.
    auto order = [&] {
        std::string out;
        ModelOfChoice::Items::Iterate walk(colour);
        while (ModelOfChoiceItem* item = walk.next())
            out += (out.empty() ? "" : " ") + text(item->title());
        return out;
    };
    // Declared as red, blue, green, and listed by title. The names would give this same order, so
    // it takes the renaming below to tell the two apart.
    EXPECT_EQ("Blue Green Red", order());
    ModelOfChoiceItem* red = nullptr;
    ASSERT_TRUE(colour->findItemByName(red, atom("red")));
    // Setting the title also moves the item to its new place. Named red but titled Amber, it now
    // comes first; sorted by name, or left where it was, it would still be last.
    framework->setChoiceItemTitle(red, com::String("Amber"));
    EXPECT_EQ("Amber Blue Green", order());
    framework->setTableTitle(table, com::String("Learner Record"));
    EXPECT_EQ("Learner Record", text(table->title()));
    framework->setFieldTitle(table->ordinalField(), com::String("Number"));
    EXPECT_EQ("Number", text(table->ordinalField()->title()));
    // A null table is refused with a failure that names the argument, before any title is
    // replaced.
    EXPECT_NE(std::string::npos,
              schematest::failure([&] { framework->setTableTitle(nullptr, com::String()); }).find("table"));
}

TEST(Framework, BraceMarkersExpandToCaptions)
{
    com::AutoreleaseScope scope;
    schematest::CurrentFramework framework;
    framework->addBuiltInChoices();
    // The tables are picked for their articles: Hour and RTOSite take "an" though they start with
    // consonants, USIRecord and Unit take "a" though they start with a vowel. Box has a marker in
    // its own title, and Student reaches the field alive through its super-field person.
    schematest::loadTables(R"(<application>
<choice name="Title"><item name="vetFeeHelp"><title>VET FEE-HELP</title><abbreviation>VFH</abbreviation></item></choice>
<table name="Agent" modified="no"><abbreviation>Agt</abbreviation><boolean-field name="active"><abbreviation>On</abbreviation></boolean-field></table>
<table name="Enrolment" modified="no"/><table name="Hour" modified="no"/><table name="HRRecord" modified="no"/>
<table name="RTOSite" modified="no"/><table name="USIRecord" modified="no"/><table name="Unit" modified="no"/>
<table name="Box" modified="no"><title>{Agent} Box</title></table>
<table name="Person" modified="no"><boolean-field name="alive"/></table>
<table name="Student" modified="no"><super-field name="person" table="Person"/></table>
</application>)");
    ASSERT_EQ(std::vector<std::string>{}, framework.messages());
    struct Case {
        const char* text;
        // Chooses the word for the {Add} marker: "Add" when true, "Edit" when false.
        bool adding;
        const char* expected;
    };
    // A marker names a table, a choice, or a field or item after a dot. A leading "a " asks for
    // the article, a trailing "-" for the abbreviation and "|s" for the plural, so {Agent-|s}
    // gives "Agts". A doubled opening brace yields one literal brace, an empty marker vanishes,
    // and a marker that names nothing known stays as written. The article follows the expanded
    // caption: Box becomes "Agent Box" and therefore "an Agent Box".
    const Case cases[] = {
        {"No markers here", false, "No markers here"},
        {"Add {a Agent}", false, "Add an Agent"},
        {"{Agent|s} and {Enrolment|s}", false, "Agents and Enrolments"},
        {"{a Enrolment}, {a Hour}, {a HRRecord}, {a RTOSite}, {a USIRecord}, {a Unit}", false,
         "an Enrolment, an Hour, a HR Record, an RTO Site, a USI Record, a Unit"},
        {"{Agent-} / {Agent-|s}", false, "Agt / Agts"},
        {"{Agent.active} {Agent.active-}", false, "Active On"},
        {"{Title} {Title.vetFeeHelp} {Title.vetFeeHelp-}", false, "Title VET FEE-HELP VFH"},
        {"{Student.alive}", false, "Alive"},
        {"{a Box}", false, "an Agent Box"},
        {"{Add} {Add} {a Add}", true, "Add Add {a Add}"},
        {"{Add}", false, "Edit"},
        {"{{Agent} {} x", false, "{Agent}  x"},
        {"{Nobody} {Agent.nobody} {Nobody-} rest", false, "{Nobody} {Agent.nobody} {Nobody-} rest"},
    };
    for (Case const& each : cases)
        EXPECT_EQ(each.expected, text(localizeWithArticle(com::String(each.text), each.adding))) << each.text;
    // The result grows with what is put in: nothing is cut at any length.
    std::string many;
    // Each marker and its space become the 11 characters of "Enrolments ", so 200 of them must
    // give 2200 characters.
    for (int i = 0; i < 200; ++i)
        many += "{Enrolment|s} ";
    EXPECT_EQ(200u * std::string("Enrolments ").size(), text(localize(com::String(many.c_str()))).size());
}

// The fingerprint of a schema read from its text into a framework of its own.
std::string hashOf(const std::string& tables)
{
    com::AutoreleaseScope scope;
    // Lives for this call alone, so the next call reads its text into a fresh framework and not on
    // top of this one.
    schematest::CurrentFramework framework;
    framework->addBuiltInChoices();
    schematest::loadTables("<application>" + tables + "</application>");
    // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns a string.
    EXPECT_EQ(std::vector<std::string>{}, framework.messages());
    com::String hash;
    framework->ddlHash(hash);
    return text(hash);
}

// The fingerprint has to change with the stored structure and stay the same for everything else.
// Each comparison alters one thing in the same base text.
TEST(Framework, StructureFingerprint)
{
    const std::string base = R"(<choice name="Colour"><item name="red"/></choice>
<table name="T"><string-field name="s" length="10"><sample>x</sample><shortest length="1"/></string-field>
<choice-field name="c" choice="Colour"/><unique name="byS" allow-nulls="yes"><field name="s"/></unique></table>)";
    const std::string hash = hashOf(base);
    EXPECT_EQ(32u, hash.size());
    EXPECT_EQ(std::string::npos, hash.find_first_not_of("0123456789abcdef"));
    EXPECT_EQ(hash, hashOf(base));
    // Replaces the first occurrence only. If the text to replace is not in the base, find gives
    // npos and replace throws, so a misspelt fragment fails the test instead of comparing the base
    // with itself.
    auto changed = [&](const char* from, const char* to) {
        std::string text = base;
        text.replace(text.find(from), std::strlen(from), to);
        return hashOf(text);
    };
    // Titles and samples are wording and leave the fingerprint alone.
    EXPECT_EQ(hash, changed("<table name=\"T\">", "<table name=\"T\"><title>Other</title>"));
    EXPECT_EQ(hash, changed("<sample>x</sample>", "<sample>y</sample><title>Other</title>"));
    // A memory table is not part of the structure, so adding one changes nothing.
    EXPECT_EQ(hash, hashOf(base + "<table name=\"Memory\" memory=\"yes\"/>"));
    // A field's length, whether it may be null, and a unique index are structure, and each of them
    // must show.
    EXPECT_NE(hash, changed("length=\"10\"", "length=\"11\""));
    EXPECT_NE(hash, changed("length=\"10\"", "length=\"10\" null=\"yes\""));
    EXPECT_NE(hash, changed("<unique name=\"byS\" allow-nulls=\"yes\"><field name=\"s\"/></unique>", ""));

    // Made after the last hashOf call, since each of those calls needs its own framework to be the
    // current one.
    com::AutoreleaseScope scope;
    schematest::CurrentFramework framework;
    framework->addBuiltInChoices();
    schematest::loadTables("<application>" + base + "</application>");
    const std::string document = xmltest::written(framework->ddlXml()->parentItem(), 1);
    EXPECT_NE(std::string::npos, document.find("<choice name=\"Colour\">"));
    EXPECT_NE(std::string::npos, document.find("<table name=\"T\""));
    // The dash makes xmllint read the document from standard input, and --noout keeps it from
    // printing a copy. It exits with a non-zero code when the document is not well-formed, and its
    // output then explains the failure.
    platform::CapturedRun lint = testing_support::runTool({"xmllint", "--noout", "-"}, document);
    EXPECT_EQ(0, lint.exitCode) << lint.output;
}

}  // namespace framework_load_test
