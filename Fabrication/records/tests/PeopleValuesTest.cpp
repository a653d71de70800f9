// Suburbs, names and addresses, and the rendering of content over a row's values: into a display
// and as one line of text. Postcodes are looked up in the real national listing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DisplayTestSupport.h"
#include "PeopleTestSupport.h"
#include "io/filePath.h"
#include "records/ContentValue.h"
#include "records/ScalarValues.h"
#include "records/TimeValue.h"
#include "reference/comLocadex.h"
#include "schema/ModelOfTableVariable.h"

namespace people_values_test {

using kindstest::text;
using peopletest::People;
using peopletest::Person;

// Needs no server. The postcode listing is opened once for the suite, while the schema and the
// autorelease scope are new for each test.
class PeopleValuesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        com::AutoreleaseScope opening;
        // Retained because the opening scope would otherwise let go of the library at the end of
        // this method. TearDownTestSuite gives the reference back.
        listing = com::retain(com::Locadex::Library::open(file::Path::fromNative(VANTO_LOCADEX_LIBRARY)));
    }
    static void TearDownTestSuite() { com::release(listing); }

    // What rendering a value writes: bold in stars, "|" for a line break, grey in brackets.
    static std::string rendered(fabrication::Value& value) { return recordtest::displayed(value); }

    // The address's state, postcode, country and suburb, "-" for null.
    static std::string parts(const fabrication::AddressValue& address)
    {
        // Null and empty stay apart: null gives "-", an empty text gives nothing.
        auto shown = [](const odbc::CharT& part) {
            return part.isNull() ? std::string("-") : std::string(part.text());
        };
        // The state is printed as its number, which reads 0 when there is none.
        return std::to_string(address.state.storage().value()) + " " + shown(address.postcode.storage()) + " " +
            shown(address.country.storage()) + " " + shown(address.suburb.storage());
    }

    // A new cursor for each call, so that no lookup starts from where an earlier one stood. The
    // autorelease scope owns it, and the reference must not be kept beyond the test.
    com::Locadex& cursor() { return *com::autorelease(new com::Locadex(listing)); }

    // Shared by the tests of the suite, and null until SetUpTestSuite has run.
    static inline com::Locadex::Store* listing = nullptr;
    // Declared before people, so it is destroyed after it: autoreleased objects last until the
    // schema is gone.
    com::AutoreleaseScope scope;
    People people;
};

TEST_F(PeopleValuesTest, SuburbsAreKeptInCapitals)
{
    Person person(people);
    fabrication::SuburbValue& suburb = person.address.suburb;
    suburb.set("Surry Hills");
    EXPECT_EQ("SURRY HILLS", text(suburb.storage().toString()));
    // Byte by byte in the C locale: accented Windows-1252 letters stay as they are.
    suburb.set("caf\xE9 \xE0 la mer");
    EXPECT_EQ("CAF\xE9 \xE0 LA MER", text(suburb.storage().toString()));
    // A new CharN is null, and setting the suburb from it makes the suburb null rather than empty.
    odbc::CharN chars(20);
    suburb.set(chars);
    EXPECT_TRUE(suburb.isNull());
    chars.set("glebe");
    suburb.set(chars);
    EXPECT_EQ("GLEBE", text(suburb.string()));
    // The formula face sets through the same path, and reads null as empty.
    suburb.frameworkValue()->setNull();
    EXPECT_EQ("", text(suburb.string()));
    // Setting through the framework's string face has to give capitals too, or the stored form
    // would depend on the caller.
    dynamic_cast<framework::FrameworkValueString*>(suburb.frameworkValue())->setString("Ultimo");
    EXPECT_EQ("ULTIMO", text(suburb.string()));
    // Assigning a value of another kind is stopped by an assertion. The lambda turns the exception
    // into its expression so that it can be compared, and the comparison is literal: rewording the
    // check inside assign changes the expected text here.
    EXPECT_EQ("(as=dynamic_cast<SuburbValue const*>(&value))!=0", [&] {
        try {
            suburb.assign(person.address.postcode);
        } catch (e::Assertion& failure) {
            return std::string(failure.expression());
        }
        return std::string("(nothing thrown)");
    }());
}

TEST_F(PeopleValuesTest, CompletesStateAndCountryFromThePostcode)
{
    // A null member is left unset in the address. The last field is the whole address after
    // completion, as parts writes it.
    struct Case {
        const char* postcode;
        const char* suburb;
        const char* country;
        const char* after;  // state, postcode, country, suburb
    };
    // OSPC stands for an overseas address: the state becomes 99, and a missing or Australian
    // country becomes 0001, while 2100 is kept. For 0872 without a matching suburb it is the other
    // way round: a missing country or 2100 becomes 1101, and 1102 stays. Without a postcode the
    // state is cleared and the country is left alone.
    for (const Case& each : std::vector<Case>{
             {"2010", "Surry Hills", nullptr, "1 2010 - SURRY HILLS"},
             {"OSPC", "London", nullptr, "99 OSPC 0001 LONDON"},
             {"OSPC", "London", "1101", "99 OSPC 0001 LONDON"},
             {"OSPC", "London", "2100", "99 OSPC 2100 LONDON"},
             // A postcode of two states: the entry of the suburb gives the state, the country stays.
             {"0872", "Fregon", nullptr, "4 0872 - FREGON"},
             {"0872", "Fregon", "2100", "4 0872 2100 FREGON"},
             // No entry of the suburb: the first entry's state, and an Australian country.
             {"0872", "Nowhere", nullptr, "7 0872 1101 NOWHERE"},
             {"0872", "Nowhere", "2100", "7 0872 1101 NOWHERE"},
             {"0872", "Nowhere", "1102", "7 0872 1102 NOWHERE"},
             {"0872", nullptr, nullptr, "7 0872 1101 -"},
             {nullptr, "Glebe", "1101", "0 - 1101 GLEBE"},
         }) {
        Person person(people);
        fabrication::AddressValue& address = person.address;
        // Victoria is number 2, which no expected text begins with, so a state left untouched by
        // the completion would be noticed in each case.
        address.state.set(com::State(com::State::VIC));
        if (each.postcode)
            address.postcode.set(each.postcode);
        if (each.suburb)
            address.suburb.set(each.suburb);
        if (each.country)
            address.country.set(each.country);
        // Called on the suburb, but it reads and changes the suburb's neighbours in the address.
        // The postcode, suburb and country therefore have to be in place before.
        address.suburb.completeFromPostcode(cursor());
        // Postcode and suburb may be null here; gtest prints a null character pointer in a message
        // as "(null)".
        EXPECT_EQ(std::string(each.after), parts(address)) << each.postcode << " " << each.suburb;
    }
}

TEST_F(PeopleValuesTest, AFailedCompletionChangesNothing)
{
    Person person(people);
    fabrication::AddressValue& address = person.address;
    address.state.set(com::State(com::State::VIC));
    address.suburb.set("Nowhere");
    // Well formed, but without an entry in the listing. The lookup fails, and the message names
    // the suburb in its stored capitals along with the postcode.
    address.postcode.set("9999");
    try {
        address.suburb.completeFromPostcode(cursor());
        ADD_FAILURE() << "no failure";
    } catch (e::Failure& failure) {
        EXPECT_EQ("Cannot lookup state from postcode\n - Suburb: NOWHERE\n - Postcode: 9999",
                  text(failure.traceText()));
    }
    // State 2 and the missing country are as they were before the call: nothing is written until
    // the lookup has succeeded.
    EXPECT_EQ("2 9999 - NOWHERE", parts(address));
    // Two letters O in place of zeros. This is rejected for its form, with another exception than
    // an unknown postcode, and the address again stays as it was.
    address.postcode.set("30OO");
    address.country.set("2100");
    EXPECT_THROW(address.suburb.completeFromPostcode(cursor()), e::InvalidFormat);
    EXPECT_EQ("2 30OO 2100 NOWHERE", parts(address));
}

// Follows one set of names through its formats as parts come and go. The steps build on each
// other, so a check depends on the values set above it.
TEST_F(PeopleValuesTest, NamesInTheirFormats)
{
    Person person(people);
    fabrication::NamesValue& names = person.names;
    EXPECT_TRUE(names.isNull());
    names.given.set("John");
    // A given name alone does not make the names count as set; they do once the family name is
    // there.
    EXPECT_TRUE(names.isNull());
    names.family.set("Smith");
    EXPECT_FALSE(names.isNull());
    EXPECT_EQ("Smith, John", text(names.surnameFirst()));
    EXPECT_EQ("Smith, John", text(names.text()));
    EXPECT_EQ("John Smith", text(names.fullName()));
    EXPECT_EQ("John", text(names.givenNames()));
    // An empty middle name counts as none.
    names.middle.set("");
    EXPECT_EQ("Smith, John", text(names.surnameFirstComplete()));
    EXPECT_EQ("John Smith", text(names.fullName()));
    names.middle.set("Paul");
    EXPECT_EQ("Smith, John Paul", text(names.surnameFirst()));
    EXPECT_EQ("John Paul Smith", text(names.fullName()));
    EXPECT_EQ("John Paul", text(names.givenNames()));
    EXPECT_EQ("*Smith*, John Paul", rendered(names));
    names.given.set("");
    names.middle.setNull();
    // The complete form puts the family name where the given name is missing, empty or null alike.
    // The plain form leaves the place empty, as "Smith, " shows.
    EXPECT_EQ("Smith, Smith", text(names.surnameFirstComplete()));
    EXPECT_EQ("Smith, ", text(names.surnameFirst()));
    names.given.setNull();
    names.middle.set("Paul");
    EXPECT_EQ("Smith, Smith Paul", text(names.surnameFirstComplete()));

    struct Split {
        const char* text;
        const char* given;
        const char* middle;
    };
    // The cut is at the first space, and further spaces are skipped: "Mary   Anne" gives "Mary"
    // and "Anne". With nothing after the cut the middle name becomes an empty text, not null,
    // which the loop checks separately.
    for (const Split& each : std::vector<Split>{{"Mary Anne Louise", "Mary", "Anne Louise"},
                                                {"Mary", "Mary", ""},
                                                {"Mary   Anne", "Mary", "Anne"},
                                                {"Mary ", "Mary", ""}}) {
        names.setGivenAndMiddle(each.text);
        EXPECT_EQ(std::string(each.given), text(names.given.storage().toString())) << each.text;
        EXPECT_FALSE(names.middle.isNull()) << each.text;
        EXPECT_EQ(std::string(each.middle), text(names.middle.storage().toString())) << each.text;
    }
    names.setGivenAndMiddleCapitalised("MARY ANNE LOUISE");
    EXPECT_EQ("Mary Anne Louise", text(names.givenNames()));
    // Capitalising applies to a text typed all in capitals. One that already mixes cases is kept,
    // or "McDonald" and "von" would be spoiled.
    names.setGivenAndMiddleCapitalised("McDonald von Trapp");
    EXPECT_EQ("McDonald von Trapp", text(names.givenNames()));
}

// The cell's runs as a workbook writer receives them: the family name strong, the rest plain
// (the workbook itself is read back by xlrd in the program's tests: NamesInWorkbooks).
TEST_F(PeopleValuesTest, NamesWriteOneRichCell)
{
    // Records the calls made on a run writer. Runs gather in one cell until writeRuns closes it,
    // and the alternate runs get stars, so the order, the emphasis and the number of cells can be
    // read from plain strings.
    struct Runs : com::RunWriter {
        void clearRuns() override { cell.clear(); }
        void addRun(const com::String& text) override { cell += text.text(); }
        void addRunAlternate(const com::String& text) override { cell += std::string("*") + text.text() + "*"; }
        void writeRuns() override { cells.push_back(cell); }
        std::string cell;
        std::vector<std::string> cells;
    } runs;
    Person person(people);
    person.names.family.set("Smith");
    person.names.given.set("John");
    person.names.middle.set("Paul");
    // Runs left by an earlier cell. They must not show in the result, so write has to clear the
    // runs before it adds its own.
    runs.cell = "left over";
    person.names.write(runs);
    // The second cell ends right after "John": an empty middle name brings no trailing space.
    person.names.middle.set("");
    person.names.write(runs);
    EXPECT_EQ((std::vector<std::string>{"*Smith*, John Paul", "*Smith*, John"}), runs.cells);
}

// The parts are compared by family name, then given name, then middle name. Each change below is
// made in a more important part than the one before, to show that it outweighs the others.
TEST_F(PeopleValuesTest, NamesCompareAndCopyAllThreeParts)
{
    Person first(people);
    Person second(people);
    EXPECT_TRUE(first.names.sameAs(second.names));
    first.names.family.set("Smith");
    first.names.given.set("John");
    EXPECT_FALSE(first.names.sameAs(second.names));
    // A set name sorts after a null one.
    EXPECT_GT(first.names.compare(second.names), 0);
    second.names.assign(first.names);
    EXPECT_TRUE(first.names.sameAs(second.names));
    EXPECT_EQ(0, first.names.compare(second.names));
    // A missing part is copied as missing, not as an empty text.
    EXPECT_TRUE(second.names.middle.isNull());
    second.names.middle.set("Paul");
    EXPECT_LT(first.names.compare(second.names), 0);
    // The first person still lacks the middle name that the second has, yet now sorts after:
    // "John" against "Adam" decides before the middle names are looked at.
    second.names.given.set("Adam");
    EXPECT_GT(first.names.compare(second.names), 0);
    second.names.family.set("Brown");
    EXPECT_GT(first.names.compare(second.names), 0);
}

TEST_F(PeopleValuesTest, AddressesCompareAndCopyTheirSuburbs)
{
    Person first(people);
    Person second(people);
    // Never null, while each member is.
    EXPECT_FALSE(first.address.isNull());
    EXPECT_TRUE(first.address.street1.isNull() && first.address.suburb.isNull() && first.address.state.isNull());
    EXPECT_TRUE(first.address.sameAs(second.address));

    first.address.street1.set("1 Crown St");
    first.address.suburb.set("Surry Hills");
    first.address.postcode.set("2010");
    first.address.state.set(com::State(com::State::NSW));
    first.address.country.setAustralia();
    EXPECT_FALSE(first.address.sameAs(second.address));
    // The assignment has to take over all parts, the null second street line included, as the
    // checks after it show.
    second.address.assign(first.address);
    EXPECT_TRUE(first.address.sameAs(second.address));
    EXPECT_EQ(parts(first.address), parts(second.address));
    EXPECT_TRUE(second.address.street2.isNull());

    // Only the postcode differs: not the same.
    second.address.postcode.set("2011");
    EXPECT_FALSE(first.address.sameAs(second.address));
    // Puts the postcode back, so that the street line is the one difference left. An empty line is
    // not the same as a null one.
    second.address.postcode.set("2010");
    second.address.street2.set("");
    EXPECT_FALSE(first.address.sameAs(second.address));

    // A missing country is copied as missing.
    first.address.country.setNull();
    // The second address still has Australia from the first copy, so the null must overwrite it.
    second.address.assign(first.address);
    EXPECT_TRUE(second.address.country.isNull());
    EXPECT_TRUE(first.address.sameAs(second.address));
}

TEST_F(PeopleValuesTest, AddressesRenderTheirLines)
{
    Person person(people);
    fabrication::AddressValue& address = person.address;
    EXPECT_EQ("No Address", text(address.text()));
    address.street1.set("1 Crown St");
    address.suburb.set("Surry Hills");
    address.postcode.set("2010");
    // The test sets no state itself: the "NSW" in the expected lines comes from this lookup of the
    // postcode.
    address.suburb.completeFromPostcode(cursor());
    EXPECT_EQ("1 Crown St SURRY HILLS NSW 2010", text(address.text()));
    // The text and the display have the same parts. Where the text puts a space between lines, the
    // display puts a break.
    EXPECT_EQ("1 Crown St|SURRY HILLS NSW 2010", rendered(address));
    address.street2.set("Level 2");
    EXPECT_EQ("1 Crown St Level 2 SURRY HILLS NSW 2010", text(address.text()));

    // A null street line leaves no empty line behind.
    address.street2.setNull();
    address.postcode.set("OSPC");
    address.suburb.set("London");
    address.country.set("2100");
    // Has to run again after the change: the state is still that of the first address, and the
    // completion makes it the overseas one.
    address.suburb.completeFromPostcode(cursor());
    // An overseas address shows neither its state nor the OSPC postcode, but the name of the
    // country on a line of its own.
    EXPECT_EQ("1 Crown St|LONDON|United Kingdom", rendered(address));
}

// A content field over fields of several kinds, its model built anew by each check.
class ContentRenderingTest : public PeopleValuesTest {
protected:
    // Builds the table model field by field. It must be complete before a Card is made, since each
    // value of a Card is constructed from one of these fields.
    void SetUp() override
    {
        PeopleValuesTest::SetUp();
        using kindstest::addField;
        card = kindstest::makeTable("Card", false);
        given = kindstest::stringField(card, "given", 20, true);
        family = kindstest::stringField(card, "family", 20, true);
        // Each item has a name and then three texts, from the full one to the shortest. The format
        // of a content value picks among them: format 1 shows "Closed", format 10 shows "Cl".
        status = kindstest::choiceField(
            card, "status",
            kindstest::makeChoice("Status", {{{"active", "Active", "Act", "A"}}, {{"closed", "Closed", "Cl", "C"}}}));
        country = addField<framework::ModelOfTableClassification>(card, "country");
        country->bindCountry();
        country->setNullable(true);
        holder = kindstest::referField(card, "holder", people.person, true);
        shown = addField<framework::ModelOfTableContent>(card, "shown");
    }

    // A record over the model built in SetUp, with one value for each field. It takes the fixture
    // itself, as that holds the field models.
    struct Card : fabrication::Record {
        explicit Card(ContentRenderingTest& t)
            : Record(t.card), given(*this, t.given), family(*this, t.family), status(*this, t.status),
              country(*this, t.country), holder(*this, t.holder), shown(*this, t.shown)
        {}
        fabrication::StringValue given;
        fabrication::StringValue family;
        fabrication::ChoiceValue status;
        fabrication::CountryValue country;
        fabrication::ReferValue holder;
        fabrication::ContentValue shown;
    };

    using Node = framework::ModelOfContent;
    // Makes a node of the given kind, hangs it under the parent and returns it, so that a bold or
    // grey node can be the parent of the next call. The local reference ends here; the returned
    // pointer is good for as long as the parent keeps its child.
    template <class Kind, class... Arguments>
    Kind* add(Node* parent, Arguments&&... arguments)
    {
        com::Retained<Kind> node;
        node.adopt(new Kind(std::forward<Arguments>(arguments)...));
        parent->addChild(node);
        return node;
    }
    // A content names a field through a variable and not directly, so the table is asked for the
    // variable of the field first. The format is 1 unless given.
    void value(Node* parent, framework::ModelOfTableField* field, int format = 1)
    {
        framework::ModelOfTableVariable* variable = nullptr;
        card->variableFor(variable, people.framework->source(), field);
        add<framework::ModelOfContentValue>(parent, variable)->setFormat(format);
    }
    // Adds literal characters. The name hides the text function of kindstest inside this fixture,
    // which is why its tests write kindstest::text in full.
    void text(Node* parent, const char* characters)
    {
        add<framework::ModelOfContentText>(parent, com::String(characters));
    }
    // A new content of the field, built by the function.
    void content(const std::function<void(Node*)>& build)
    {
        // Each call starts from an empty root and replaces the content of the field, so a test can
        // check several contents on one row.
        com::Retained<Node> root;
        root.adopt(new Node());
        build(root);
        shown->setContent(root);
    }

    // Set in SetUp; the Card and the helpers read them from here.
    framework::ModelOfTable* card = nullptr;
    framework::ModelOfTableString* given = nullptr;
    framework::ModelOfTableString* family = nullptr;
    framework::ModelOfTableChoice* status = nullptr;
    framework::ModelOfTableClassification* country = nullptr;
    framework::ModelOfTableRefer* holder = nullptr;
    framework::ModelOfTableContent* shown = nullptr;
};

TEST_F(ContentRenderingTest, NullValuesAreLeftOut)
{
    Card row(*this);
    // Built while the row is still empty. The values are read when the content is rendered, so the
    // names set below do appear.
    content([&](Node* root) {
        value(root, given);
        text(root, " ");
        value(root, family);
    });
    row.family.set("Smith");
    // The null given name is left out, but the literal space beside it stays. With both names null
    // the space is all that remains.
    EXPECT_EQ(" Smith", kindstest::text(row.shown.text()));
    EXPECT_EQ(" Smith", rendered(row.shown));
    row.given.set("John");
    EXPECT_EQ("John Smith", kindstest::text(row.shown.text()));
    // Never null, even with every member null; nothing to set or copy.
    row.given.setNull();
    row.family.setNull();
    EXPECT_FALSE(row.shown.isNull());
    EXPECT_EQ(" ", kindstest::text(row.shown.text()));
    EXPECT_THROW(row.shown.frameworkValue(), e::NotWrittenYet);
}

TEST_F(ContentRenderingTest, EachKindInItsFormat)
{
    Card row(*this);
    int format = 1;
    framework::ModelOfTableField* shownField = nullptr;
    // Puts one field between "<" and ">", so that a missing text or a stray space at either end
    // can be seen. A failure comes back as a text too, so the comparison shows it beside what was
    // expected.
    auto render = [&](framework::ModelOfTableField* field, int style = 1) {
        shownField = field;
        format = style;
        content([&](Node* root) {
            text(root, "<");
            value(root, shownField, format);
            text(root, ">");
        });
        try {
            return kindstest::text(row.shown.text());
        } catch (com::Exception& failure) {
            return std::string("failed: ") + failure.traceText().cString();
        }
    };

    row.status.setItemNumber(2);
    EXPECT_EQ("<Closed>", render(status));
    EXPECT_EQ("<Cl>", render(status, 10));
    // The choice has two items. A number without an item shows as "<choice>", and with the marks
    // around it the brackets are doubled.
    row.status.setItemNumber(7);
    EXPECT_EQ("<<choice>>", render(status));

    row.country.set("2100");
    EXPECT_EQ("<2100 United Kingdom>", render(country));
    // render is called for the content it builds, and the display of the same row is then
    // compared: the country code is bold there, which the plain text cannot show.
    EXPECT_EQ("<*2100* United Kingdom>", [&] {
        render(country);
        return rendered(row.shown);
    }());
    // Format 11 shows the name without the code.
    EXPECT_EQ("<United Kingdom>", render(country, 11));
    row.country.set("9999");
    EXPECT_EQ("<9999 Unknown code>", render(country));
    EXPECT_EQ("<Unknown code>", render(country, 11));
    // An empty code is not null, so the field is still shown: the text for an unknown code stands
    // alone, with no code and no space before it.
    row.country.set("");
    EXPECT_EQ("<Unknown code>", render(country));

    // Kinds without a text of their own show the name of their type.
    row.holder.storeIdentity(3);
    EXPECT_EQ("<[" + std::string(com::Atom::text(row.holder.frameworkValue()->valueType().name())) + "]>",
              render(holder));
}

// Faces of the kinds whose record values have none yet, for the visitor alone.
template <class Face, const framework::frameworkType::BasicFrameworkType& type>
struct Stub : Face {
    // Never null, so the visitor has a value to show.
    bool isNull() const override { return false; }
    bool nullable() const override { return false; }
    void setNull() override {}
    com::String title() const override { return "Stub"; }
    framework::FrameworkType const& valueType() const override { return type; }
};

struct Flag : Stub<framework::FrameworkValueBoolean, framework::frameworkType::boolean> {
    bool flag = true;
    bool boolean() const override { return flag; }
    void setBoolean(bool value) override { flag = value; }
};

struct Day : Stub<framework::FrameworkValueDate, framework::frameworkType::date> {
    com::Clock day;
    com::Clock date() const override { return day; }
    void setDate(com::Clock const& value) override { day = value; }
};

struct Moment : Stub<framework::FrameworkValueTime, framework::frameworkType::time> {
    com::Clock moment;
    com::Clock time() const override { return moment; }
    void setTime(com::Clock const& value) override { moment = value; }
};

TEST_F(ContentRenderingTest, FlagsDatesAndTimes)
{
    Card row(*this);
    fabrication::TextDisplay text;
    // All visits write into the same display, so the expected text below is the results joined
    // without separators: "Yes", "No", "07/03/2024" and the type name.
    fabrication::ContentValueVisitor visitor(row, text);
    Flag flag;
    visitor.visitBoolean(&flag);
    flag.flag = false;
    visitor.visitBoolean(&flag);
    Day day;
    day.day.setIsoDate("2024-03-07");
    visitor.visitDate(&day);
    // A time has no text of its own in the visitor and shows its type name in brackets, although
    // the moment is set; a date is written with the day first.
    Moment moment;
    moment.moment.setIsoDateTime("2024-03-07T10:11:12");
    visitor.visitTime(&moment);
    EXPECT_EQ("YesNo07/03/2024[" + std::string(com::Atom::text(framework::frameworkType::time.name())) + "]",
              kindstest::text(text.result()));
}

TEST_F(ContentRenderingTest, LineBreaksBoldAndUnsupportedItems)
{
    Card row(*this);
    row.given.set("John");
    row.family.set("Smith");
    content([&](Node* root) {
        // add returns the bold node, and the value becomes its child and not the root's, so the
        // emphasis covers the family name alone.
        value(add<framework::ModelOfContentBold>(root), family);
        add<framework::ModelOfContentEol>(root);
        value(root, given);
    });
    // The line break becomes a space in the text and a break in the display, and the bold shows in
    // the display alone.
    EXPECT_EQ("Smith John", kindstest::text(row.shown.text()));
    EXPECT_EQ("*Smith*|John", rendered(row.shown));

    // Grey items go into a grey stretch of the display; text shows them plainly.
    content([&](Node* root) {
        value(add<framework::ModelOfContentGrey>(root), family);
        value(root, given);
    });
    EXPECT_EQ("SmithJohn", kindstest::text(row.shown.text()));
    EXPECT_EQ("[Smith]John", rendered(row.shown));

    // Building such a content works; the exception comes when it is rendered.
    content([&](Node* root) { add<framework::ModelOfContentLabel>(root); });
    EXPECT_THROW(row.shown.text(), e::NotWrittenYet);
    content([&](Node* root) { add<framework::ModelOfContentTitle>(root); });
    EXPECT_THROW(row.shown.text(), e::NotWrittenYet);

    fabrication::TextDisplay text;
    fabrication::ContentValueVisitor visitor(row, text);
    EXPECT_THROW(visitor.visitIf(nullptr), e::Assertion);
    EXPECT_THROW(visitor.visitChoose(nullptr), e::Assertion);
}

}  // namespace people_values_test
