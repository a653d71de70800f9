// Choice lists read from framework text: their order, checks and defaults, the built-in lists,
// drop-down options, the written form and the statements that load identities.
#include "schema/ModelOfChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SchemaTestSupport.h"
#include "XmlTestSupport.h"
#include "odbc/odbcException.h"

namespace model_of_choice_test {

using namespace framework;
using schematest::atom;
using schematest::CurrentFramework;
using schematest::failure;
using schematest::text;

// Reads every "choice" element of the text into the current framework.
void readChoices(const std::string& elements)
{
    // Reads into the framework that is current, so each test sets up its CurrentFramework before
    // it calls this.
    Framework* framework = Framework::singleton();
    xml::Item* root = schematest::readXml("<application>" + elements + "</application>")->body();
    xml::Item::Iterate walk(root, xml::Element, "choice");
    xml::Item* element;
    while (walk.next(element)) {
        FrameworkSourceXml::At at(element);
        // The retained pointer takes over the reference that new gives. A list whose read fails is
        // let go at the end of its turn and never reaches the framework, which is why describe()
        // shows nothing for such lists.
        com::Retained<ModelOfChoice> choice;
        choice.adopt(new ModelOfChoice(at.source()));
        if (choice->read(framework) == &com::Success::succeeded)
            framework->addChoice(choice);
    }
}

// Finds a list by name in the current framework. The check is EXPECT_TRUE because the ASSERT
// macros of GoogleTest can stand only in functions that return void; a wrong name is therefore
// reported here while the calling test goes on.
ModelOfChoice* choice(const char* name)
{
    ModelOfChoice* found = nullptr;
    EXPECT_TRUE(Framework::singleton()->findChoiceByName(found, atom(name))) << name;
    return found;
}

// "Name 'Title' len=N: name'title'/'abbreviation'#identifier ..." for each list read.
std::string describe()
{
    // Parts at their default are left out so that an expected text shows just what differs: no
    // "len=" for a length of 0, no "memory" for a list kept in the database, no identifier when it
    // is empty.
    std::string out;
    Framework::Choices::Iterate walk(Framework::singleton());
    while (ModelOfChoice* each = walk.next()) {
        out +=
            (out.empty() ? "" : "; ") + std::string(com::Atom::text(each->name())) + " '" + text(each->title()) + "'";
        if (each->identifierLength())
            out += " len=" + std::to_string(each->identifierLength());
        if (each->isMemory())
            out += " memory";
        out += ":";
        ModelOfChoice::Items::Iterate items(each);
        while (ModelOfChoiceItem* item = items.next()) {
            out += std::string(" ") + com::Atom::text(item->name()) + "'" + text(item->title()) + "'";
            // The abbreviation is shown only where it differs from the title. An item with the
            // title B and no abbreviation prints as zeta'B', which proves that the default
            // abbreviation is the title and not the name.
            if (item->abbreviation() != item->title())
                out += "/'" + text(item->abbreviation()) + "'";
            if (!item->identifier().isEmpty())
                out += "#" + text(item->identifier());
        }
    }
    return out;
}

TEST(ModelOfChoice, ReadFromFrameworkText)
{
    struct Case {
        const char* name;
        const char* elements;
        // Messages are compared in the order they are reported, so a case also fixes the order of
        // the checks.
        std::vector<std::string> messages;
        // What describe() gives afterwards; empty when no list was accepted.
        const char* lists;
    };
    // Reported faults do not all have the same weight. In the identifier checks each of the five
    // lists fails to read, so none is kept. A duplicate item costs just that item: the second "a"
    // goes by name, "b" goes because identifier x is taken, and a and c remain. In the last case
    // the list survives its unknown parts, and where a title, abbreviation, identifier or length
    // is given twice the first value stays: One, x, 1 and length 1.
    const std::vector<Case> cases = {
        {"by title, ties in document order; defaults from the name",
         R"(<choice name="Status"><item name="zeta"><title>B</title></item><item name="alpha"><title>A</title></item>
            <item name="betaTwo"><title>B</title><abbreviation>b2</abbreviation></item><item name="gamma"/></choice>)",
         {},
         "Status 'Status': alpha'A' zeta'B' betaTwo'B'/'b2' gamma'Gamma'"},
        {"by occurance, with a title and identifiers",
         R"(<choice name="EventKind" sort-by="occurance" memory="yes"><title>Kind of event</title><identifier length="2"/>
            <item name="zeta"><identifier>Z1</identifier></item><item name="alpha"><identifier>A1</identifier></item></choice>)",
         {},
         "EventKind 'Kind of event' len=2 memory: zeta'Zeta'#Z1 alpha'Alpha'#A1"},
        {"identifier checks",
         R"(<choice name="A"><identifier length="1"/><item name="x"/></choice>
            <choice name="B"><item name="x"><identifier>1</identifier></item></choice>
            <choice name="C"><identifier length="2"/><item name="x"><identifier>123</identifier></item></choice>
            <choice name="D"><identifier length="21"/></choice><choice name="E"><identifier length="0"/></choice>)",
         {"Identifier is empty when a length as been specified", "Identifier length has not been set",
          "Identifier is longer than the maximum length", "Length must be between 1 and 20",
          "Length must be between 1 and 20"},
         ""},
        {"duplicates by name, by table and within a list",
         R"(<choice name="Agent"/><choice name="Gender"/><choice name="Gender"/>
            <choice name="Kind"><identifier length="1"/><item name="a"><identifier>x</identifier></item>
            <item name="a"><identifier>y</identifier></item><item name="b"><identifier>x</identifier></item>
            <item name="c"><identifier>z</identifier></item></choice>)",
         {"Duplicate choice name (match with table)", "Duplicate choice name", "Duplicate item of choice",
          "Duplicate item of choice (by Identifier)"},
         "Gender 'Gender':; Kind 'Kind' len=1: a'A'#x c'C'#z"},
        {"what a list does not know",
         R"(<choice colour="red" sort-by="size" name="Kind">text<other/><identifier length="1"/><identifier length="2"/>
            <item colour="red" name="a">text<title>One</title><title>Two</title><abbreviation>x</abbreviation>
            <abbreviation>y</abbreviation><identifier>1</identifier><identifier>2</identifier><other/></item>
            <item/><item name="B"/></choice><choice/>)",
         {"Unexpected attribute", "Sort by must be one of 'title' or 'occurance'", "Unexpected item",
          "Unexpected element", "Identifier length already set", "Unexpected attribute", "Unexpected item",
          "Title already set", "Abbreviation already set", "Identifier already set", "Unexpected element",
          "Name is missing", "Name must start with a..z", "Name is missing", "Name is missing"},
         "Kind 'Kind' len=1: a'One'/'x'#1"},
    };
    for (Case const& each : cases) {
        // A fresh framework for each case keeps the lists and messages of one from showing up in
        // the next. The scope is declared first so that it outlives the framework.
        com::AutoreleaseScope scope;
        CurrentFramework framework;
        // The case of duplicates needs a table to clash with: a choice may not take the name of a
        // table, so its "Agent" is refused.
        schematest::makeTable("Agent");
        readChoices(each.elements);
        EXPECT_EQ(each.messages, framework.messages()) << each.name;
        EXPECT_EQ(each.lists, describe()) << each.name;
    }
}

// Follows two lists through a change of title, the look-ups, the drop-down options and the written
// form. The steps build on each other: the new title set near the start decides the order of the
// options and of the written items further down.
TEST(ModelOfChoice, ResortOptionsAndWrittenForm)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    readChoices(R"(<choice name="Status"><title>State of play</title><identifier length="1"/>
<item name="open"><identifier>O</identifier></item><item name="closed"><identifier>C</identifier></item></choice>
<choice name="Scratch" memory="yes"><item name="one"/></choice>)");
    ModelOfChoice* status = choice("Status");
    ModelOfChoiceItem* open = nullptr;
    ASSERT_TRUE(status->findItemByName(open, atom("open")));
    EXPECT_EQ(1, open->occurrence());
    // By title "Open" stands after "Closed" and "Awaiting" before it, so the item has to move. The
    // list is sorted by title, and resortItem puts the item in the place its new title calls for.
    open->setTitle(com::String("Awaiting"));
    status->resortItem(open);
    EXPECT_EQ(open, status->ModelOfChoice::Items::first());
    // A null item is refused with a failure that carries the text of the broken condition; the
    // next two checks look for such texts as well.
    EXPECT_NE(std::string::npos, failure([&] { status->resortItem(nullptr); }).find("child!=0"));
    ModelOfChoiceItem* one = nullptr;
    ASSERT_TRUE(choice("Scratch")->findItemByName(one, atom("one")));
    // An item can be moved only within the list that owns it; "one" belongs to Scratch.
    EXPECT_NE(std::string::npos,
              failure([&] { status->resortItem(one); }).find("item->_parent==static_cast<Parent*>(this)"));
    // An item that still has a parent cannot be added to another list, so an item is never in two
    // lists at once.
    EXPECT_NE(std::string::npos, failure([&] { status->addItem(one); }).find("item->_parent==0"));

    ModelOfChoiceItem* found = nullptr;
    // The look-up by title minds the case of letters: "Closed" is found, "closed" is not.
    EXPECT_TRUE(status->findItemByTitle(found, com::String("Closed")));
    EXPECT_FALSE(status->findItemByTitle(found, com::String("closed")));
    EXPECT_TRUE(status->findItemByIdentifier(found, com::String("O")));
    EXPECT_EQ(open, found);
    // The words are prepared after the title has changed and before the look-up that uses them.
    // That look-up ignores case, so "CLOSED" finds what findItemByTitle would refuse.
    status->prepareTitleWords();
    EXPECT_TRUE(status->findItemByTitleWords(found, com::String("CLOSED").toAtomiChain()));

    // Gives identities in list order starting at 1, without a database: Awaiting stands first and
    // gets 1. The value 0 stays free for the blank row of the options.
    status->numberItems();
    OptionList options;
    // The flag asks for a leading "---" row with value 0, hence three rows for two items.
    status->fillOptions(options, true);
    ASSERT_EQ(3, options.count());
    EXPECT_EQ("---", text(options.at(0).text));
    EXPECT_EQ(0, options.at(0).value);
    EXPECT_EQ("O Awaiting 1",
              text(options.at(1).code) + " " + text(options.at(1).text) + " " + std::to_string(options.at(1).value));
    EXPECT_EQ(open, options.at(1).object.get());
    // Filling replaces what the list held: one row is left, not four.
    choice("Scratch")->fillOptions(options, false);
    ASSERT_EQ(1, options.count());
    EXPECT_TRUE(options.at(0).code.isEmpty()) << "no identifier length, no code";
    // A title that names a table shows the table's caption.
    schematest::makeTable("UnitOfStudy")->setTitle("Unit of Study");
    // The marker names the table and the option shows the title of that table, so "UnitOfStudy"
    // comes out as "Unit of Study".
    one->setTitle(com::String("{UnitOfStudy} Assessment"));
    choice("Scratch")->fillOptions(options, false);
    EXPECT_EQ("Unit of Study Assessment", text(options.at(0).text));

    xml::Item* document = xml::Item::createDocument();
    xml::Item* root = document->addElement("application");
    // Both lists are asked to write themselves, but Scratch is in memory and leaves no element in
    // the expected text.
    Framework::Choices::Iterate walk(framework.get());
    while (ModelOfChoice* each = walk.next())
        each->write(root);
    // Items are written in their sorted order, with defaults spelled out: Closed had neither title
    // nor abbreviation in the text it was read from. The abbreviation "Open" was settled at
    // reading and did not follow the later title "Awaiting".
    EXPECT_EQ("<application><choice name=\"Status\"><title>State of play</title><identifier length=\"1\"/>"
              "<item name=\"open\"><title>Awaiting</title><abbreviation>Open</abbreviation><identifier>O</identifier>"
              "</item><item name=\"closed\"><title>Closed</title><abbreviation>Closed</abbreviation>"
              "<identifier>C</identifier></item></choice></application>",
              xmltest::written(document, 2));
}

TEST(ModelOfChoice, BuiltInLists)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    framework->addBuiltInChoices();
    ModelOfChoice* state = framework->state();
    ASSERT_NE(nullptr, state);
    // The accessor and the look-up by name must give the same object, not two lists that are
    // alike.
    EXPECT_EQ(state, choice("State"));
    EXPECT_TRUE(state->hasFixedIdentities());
    EXPECT_EQ(2, state->identifierLength());
    // For each state the identity is its identifier read as a number: "08" gives 8 and "99" gives
    // 99. The walk goes by title, so Australian Capital Territory with 08 comes before New South
    // Wales with 01.
    std::string identifiers;
    ModelOfChoice::Items::Iterate walk(state);
    while (ModelOfChoiceItem* item = walk.next())
        identifiers += text(item->identifier()) + "=" + std::to_string(item->identity()) + " ";
    EXPECT_EQ("08=8 01=1 07=7 09=9 99=99 03=3 04=4 06=6 02=2 05=5 ", identifiers) << "by title";
    ModelOfChoiceItem* item = nullptr;
    ASSERT_TRUE(state->findItemByIdentity(item, 99));
    EXPECT_EQ("overseas Overseas OVERSEAS",
              std::string(com::Atom::text(item->name())) + " " + text(item->title()) + " " +
                  text(item->abbreviation()));
    ASSERT_TRUE(state->findItemByName(item, atom("australianCapitalTerritory")));
    EXPECT_EQ("Australian Capital Territory", text(item->title()));
    // The built-in lists can be searched by words as soon as they are added; this test does not
    // call prepareTitleWords.
    EXPECT_TRUE(state->findItemByTitleWords(item, com::String("new south wales").toAtomiChain()));

    // A list of its own beside State, with nine items where State has ten, so an identity has to
    // be looked up in the list it came from.
    ModelOfChoice* avetmissState = framework->avetmissState();
    ASSERT_TRUE(avetmissState->findItemByIdentity(item, 9));
    EXPECT_EQ("ncver", std::string(com::Atom::text(item->name())));
    EXPECT_EQ("AvetmissState", std::string(com::Atom::text(avetmissState->name())));
    EXPECT_EQ("Avetmiss State", text(avetmissState->title()));
    EXPECT_EQ(9, avetmissState->ModelOfChoice::Items::count());
    EXPECT_EQ(14, framework->avetmissSystem()->ModelOfChoice::Items::count());
    EXPECT_EQ(3, framework->avetmissRelease()->ModelOfChoice::Items::count());
    EXPECT_EQ("Choice of State", text(state->type().title()));
    EXPECT_TRUE(state->type().typeIs(frameworkType::choice));
}

TEST(ModelOfChoice, LoadStatementsPerProduct)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    readChoices(R"(<choice name="Gender"/><choice name="Scratch" memory="yes"/><choice name="Status"/>)");
    // The memory list stands between the two others to show that it is passed over without leaving
    // an empty statement or a stray separator.
    std::vector<ModelOfChoice*> lists = {choice("Gender"), choice("Scratch"), choice("Status")};
    com::String batch;
    lists[0]->appendLoadStatement(batch);
    EXPECT_EQ("select [_identity], [name] from [Gender]", text(batch));
    // Brackets mark where one statement ends and the next begins. They also tell no statement at
    // all, "", from an empty one, "<>".
    auto joined = [](std::vector<com::String> const& statements) {
        std::string out;
        for (com::String const& each : statements)
            out += "<" + text(each) + ">";
        return out;
    };
    // For MySQL the selects travel as one text joined by "; ", while Firebird below gets one
    // statement for each list. Both keep the order of the lists, which lets the results be matched
    // to them in turn.
    EXPECT_EQ("<select [_identity], [name] from [Gender]; select [_identity], [name] from [Status]>",
              joined(ModelOfChoice::loadStatements(odbc::MySql, lists)));
    EXPECT_EQ("<select [_identity], [name] from [Gender]><select [_identity], [name] from [Status]>",
              joined(ModelOfChoice::loadStatements(odbc::Firebird, lists)));
    // With nothing but a memory list there is nothing to send, so the result has no statements.
    EXPECT_EQ("", joined(ModelOfChoice::loadStatements(odbc::PostgreSql, {lists[1]})));
}

}  // namespace model_of_choice_test
