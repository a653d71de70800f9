// The reading operations of framework files: every operation over the snippets that make it
// answer, refuse or complain, with each message checked where it lands in the Framework's list.
#include "schema/FrameworkSourceXml.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SchemaTestSupport.h"
#include "core/comException.h"

namespace framework_source_xml_test {

using namespace framework;
using schematest::CurrentFramework;
using schematest::text;

using Read = std::function<com::Success*(FrameworkSourceXml&, std::string&)>;

// A null name stays null instead of being interned. The readers take it to mean the item's own
// value and not one of its attributes.
com::Atom* atom(const char* text) { return text ? com::Atom::intern(text) : nullptr; }

// Each reader writes what it gave into the value; the outs start from marks that show whether a
// failed read left them alone.
Read readString(const char* attribute)
{
    // The value comes back without the blanks around it. Any other attribute or content draws
    // "Expecting format=''" on the element, yet a value that was found is still given: with
    // size='3' beside it, " %d " succeeds as "%d" and leaves one message. The lambda copies the
    // attribute pointer, which is a string literal in the cases and so stays valid.
    return [=](FrameworkSourceXml& source, std::string& value) {
        com::String out("unchanged");
        com::Success* result = source.readString(atom(attribute), out);
        value = text(out);
        return result;
    };
}

Read readText()
{
    // Goes through all children: every item that is not text draws a message on itself, and a
    // later text replaces an earlier one. In "one<b/>two" the answer is "two" with a complaint at
    // the element between. An element without text fails in silence, leaving it to the caller
    // whether the text was required.
    return [](FrameworkSourceXml& source, std::string& value) {
        com::String out("unchanged");
        com::Success* result = source.readText(out);
        value = text(out);
        return result;
    };
}

// The flag starts from `initially`, to show that a failed read leaves it alone.
Read readBoolean(const char* attribute, bool initially = true)
{
    return [=](FrameworkSourceXml& source, std::string& value) {
        // Accepts yes, true, no and false after trimming, in lower case only: "Yes" is invalid. A
        // missing attribute fails without a message, unlike a wrong value.
        bool flag = initially;
        com::Success* result = source.readBoolean(atom(attribute), flag);
        value = flag ? "true" : "false";
        return result;
    };
}

Read readInteger(const char* attribute)
{
    return [=](FrameworkSourceXml& source, std::string& value) {
        // The mark is 77 because no snippet holds that number. A fraction is dropped, so "+12.75"
        // gives 12, and blanks alone get a message of their own. The range is that of a 32-bit
        // int: 2147483648 is refused, and so is -4294967297, which would come out as -1 if it were
        // cut to 32 bits.
        int number = 77;
        com::Success* result = source.readInteger(atom(attribute), number);
        value = std::to_string(number);
        return result;
    };
}

Read readName(const char* attribute, bool capital)
{
    // With capital set the first letter has to be A..Z, without it a..z. Digits may follow but not
    // lead, and an underscore is refused anywhere. A first character that is no letter has a
    // different message from a letter of the wrong case.
    return [=](FrameworkSourceXml& source, std::string& value) {
        com::Atom* name = atom("unchanged");
        com::Success* result = source.readName(atom(attribute), name, capital);
        value = com::Atom::text(name);
        return result;
    };
}

Read validateName(const char* candidate, bool capital)
{
    // The candidate is passed in and does not come from the XML, so there is no attribute to blame
    // and the message lands on the source's own item.
    return [=](FrameworkSourceXml& source, std::string& value) {
        com::Atom* name = atom("unchanged");
        com::Success* result = source.validateName(name, com::String(candidate), capital);
        value = com::Atom::text(name);
        return result;
    };
}

// A qualified path is shown with its "@".
Read readPath(const char* attribute)
{
    // The reader strips a leading "@" and tells of it through the flag; a path that still held it
    // would show here as "@@person.name". A part may start with an underscore but not contain one
    // later: "person._x" passes and "person.na_me" does not. For a lone "@" the expected
    // "unchanged" shows that the flag too is left alone on failure.
    return [=](FrameworkSourceXml& source, std::string& value) {
        com::Atom* path = atom("unchanged");
        bool qualified = false;
        com::Success* result = source.readPath(atom(attribute), path, qualified);
        value = (qualified ? "@" : "") + std::string(com::Atom::text(path));
        return result;
    };
}

Read readRelativePath(const char* attribute)
{
    // The same rules as readPath, except that a leading "@" is an error, as there is no flag to
    // report it by.
    return [=](FrameworkSourceXml& source, std::string& value) {
        com::Atom* path = atom("unchanged");
        com::Success* result = source.readRelativePath(atom(attribute), path);
        value = com::Atom::text(path);
        return result;
    };
}

// The attribute and the text as "attribute|text".
Read readAttributeAndText(const char* attribute)
{
    // Both values are required: if either is missing, neither out is touched and no message is
    // given. Comments between are passed over, but a second text, a second attribute of that name
    // or a child element is reported on the item itself, and the values found first are kept.
    return [=](FrameworkSourceXml& source, std::string& value) {
        com::String attributeText("unchanged"), elementText("unchanged");
        com::Success* result = source.readAttributeAndText(atom(attribute), attributeText, elementText);
        value = text(attributeText) + "|" + text(elementText);
        return result;
    };
}

Read readNamedText(const char* attribute, bool capital)
{
    // The name is held to the rules of readName before either out is written, so a bad name leaves
    // the text unchanged as well. The message is expected on the element here, where readName puts
    // it on the attribute.
    return [=](FrameworkSourceXml& source, std::string& value) {
        com::Atom* name = atom("unchanged");
        com::String elementText("unchanged");
        com::Success* result = source.readNamedText(atom(attribute), name, elementText, capital);
        value = std::string(com::Atom::text(name)) + "|" + text(elementText);
        return result;
    };
}

// An item of the snippet: "" its element, "@name" an attribute, "#n" the child at index n.
xml::Item* itemAt(xml::Item* element, const std::string& at)
{
    if (at.empty())
        return element;
    // An "@" target starts the count at -1, which only goes further down, so the index test below
    // cannot match for it.
    int index = at[0] == '#' ? std::stoi(at.substr(1)) : -1;
    // Attributes and content are one chain, attributes first. In an item with the attributes name
    // and code, a text and a b element, the b is "#3".
    for (xml::Item* child = element->first(); child; child = child->next()) {
        if (at[0] == '@' && child->type() == xml::Attribute && at.substr(1) == child->nameText())
            return child;
        // Compared first and lowered after: for "#1" the first child takes the count from 1 to 0
        // and the second child matches.
        if (index-- == 0)
            return child;
    }
    // The mistake is in the table of cases and not in the reader, so it is recorded and the
    // element returned, which lets the remaining cases run without a null item.
    ADD_FAILURE() << "no item " << at;
    return element;
}

// What the list holds of one error, and what it should hold of a message at an item.
std::string shown(FrameworkError const* error)
{
    // Has to match the format of expected() character for character. The word "stretch" is added
    // for an error with a range; expected() has no such part, so a reader that reports a range by
    // mistake fails its case.
    return text(error->location()) + " @ " + std::to_string(error->line()) + ":" + std::to_string(error->column()) +
        " " + text(error->objectName()) + " " + error->openingDelimiter() + (error->hasStretch() ? " stretch " : " ") +
        text(error->message());
}

// Position and description are taken from the item itself, so the cases say which item is blamed
// and need no counted columns.
std::string expected(xml::Item* item, const char* message)
{
    com::String described;
    item->describeWithValues(described, com::Atom::intern("name"));
    return std::string(com::Atom::text(item->file())) + " @ " + std::to_string(item->line()) + ":" +
        std::to_string(item->column()) + " " + text(described) + " \" " + message;
}

// One wanted message with the item it must land on, written in the notation that itemAt reads.
struct Message {
    const char* text;
    const char* at;
};

struct Case {
    const char* xml;
    const char* target;  // the item whose source reads: "" the element, "@name" an attribute
    Read read;
    bool succeeds;
    // Also compared when the read fails; it is then the mark the reader started from.
    const char* value;
    // In the order the messages must arrive; an empty list means that the read has to be silent,
    // even if it fails.
    std::vector<Message> messages;
    // Changes the parsed tree where the reader would refuse the XML (a repeated attribute).
    std::function<void(xml::Item*)> edit = nullptr;
};

// One table drives all the readers. Success and messages are independent of each other: a read may
// succeed and still complain, or fail without a word.
TEST(FrameworkSourceXml, ReadingOperations)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    // A parser has to refuse an attribute written twice, so the second one is added to the tree
    // after reading. It becomes the second child, "#1".
    auto repeatFormat = [](xml::Item* element) { element->addAttribute("format", "later"); };
    const Case cases[] = {
        // readString and readText.
        {"<f format=' %d ' size='3'/>", "", readString("format"), true, "%d", {{"Expecting format=''", ""}}},
        {"<f size='3'/>", "", readString("format"), false, "unchanged", {{"Expecting format=''", ""}}},
        {"<f format='a'>text</f>", "", readString("format"), true, "a", {{"Expecting format=''", ""}}},
        {"<f format='a'/>", "", readString("format"), true, "a", {{"Repeated attribute", "#1"}}, repeatFormat},
        {"<f format=' a '/>", "@format", readText(), true, "a", {}},
        {"<f> word </f>", "", readText(), true, "word", {}},
        {"<f>\n\t word\n</f>", "", readText(), true, "word", {}},
        {"<f/>", "", readText(), false, "unchanged", {}},
        {"<f a='1'>x</f>", "", readText(), true, "x", {{"Expecting textual value", "#0"}}},
        {"<f>one<b/>two</f>", "", readText(), true, "two", {{"Expecting textual value", "#1"}}},
        // readBoolean.
        {"<f null='yes'/>", "", readBoolean("null", false), true, "true", {}},
        {"<f null='true'/>", "", readBoolean("null", false), true, "true", {}},
        {"<f null=' no '/>", "", readBoolean("null"), true, "false", {}},
        {"<f null='false'/>", "", readBoolean("null"), true, "false", {}},
        {"<f null='Yes'/>", "", readBoolean("null"), false, "true", {{"Invalid boolean value", "@null"}}},
        {"<f null=''/>", "", readBoolean("null"), false, "true", {{"Invalid boolean value", "@null"}}},
        {"<f/>", "", readBoolean("null"), false, "true", {}},
        // An attribute or text read at its own source, in place.
        {"<f null=' yes\t'/>", "@null", readBoolean(nullptr, false), true, "true", {}},
        {"<f>\n false </f>", "#0", readBoolean(nullptr), true, "false", {}},
        {"<f null='yess'/>", "@null", readBoolean(nullptr), false, "true", {{"Invalid boolean value", "@null"}}},
        {"<t name=' surname '/>", "@name", readName(nullptr, false), true, "surname", {}},
        {"<t name='Student'/>", "@name", readName(nullptr, true), true, "Student", {}},
        {"<t name='sur name'/>",
         "@name",
         readName(nullptr, false),
         false,
         "unchanged",
         {{"Name can only contain A..Z, a..z or 0..9", "@name"}}},
        {"<t name='student'/>",
         "@name",
         readName(nullptr, true),
         false,
         "unchanged",
         {{"Name must start with A..Z", "@name"}}},
        {"<t name='  '/>", "@name", readName(nullptr, false), false, "unchanged", {{"Name is empty", "@name"}}},
        {"<f size=' 42'/>", "@size", readInteger(nullptr), true, "42", {}},
        {"<f size='-7 '/>", "@size", readInteger(nullptr), true, "-7", {}},
        {"<f size='4x'/>", "@size", readInteger(nullptr), false, "77", {{"Invalid integer value", "@size"}}},
        {"<f size='  '/>", "@size", readInteger(nullptr), false, "77", {{"Expecing value", "@size"}}},
        // readInteger.
        {"<f size='42'/>", "", readInteger("size"), true, "42", {}},
        {"<f size=' -7 '/>", "", readInteger("size"), true, "-7", {}},
        {"<f size='+12.75'/>", "", readInteger("size"), true, "12", {}},
        {"<f size='2147483647'/>", "", readInteger("size"), true, "2147483647", {}},
        {"<f size='-2147483648'/>", "", readInteger("size"), true, "-2147483648", {}},
        {"<f size='12a'/>", "", readInteger("size"), false, "77", {{"Invalid integer value", "@size"}}},
        {"<f size='2147483648'/>", "", readInteger("size"), false, "77", {{"Invalid integer value", "@size"}}},
        {"<f size='-4294967297'/>", "", readInteger("size"), false, "77", {{"Invalid integer value", "@size"}}},
        {"<f size='   '/>", "", readInteger("size"), false, "77", {{"Expecing value", "@size"}}},
        {"<f>9</f>", "", readInteger(nullptr), true, "9", {}},
        // readName and validateName.
        {"<t name='Student2'/>", "", readName("name", true), true, "Student2", {}},
        {"<t name='surname'/>", "", readName("name", false), true, "surname", {}},
        {"<t name='student'/>",
         "",
         readName("name", true),
         false,
         "unchanged",
         {{"Name must start with A..Z", "@name"}}},
        {"<t name='Surname'/>",
         "",
         readName("name", false),
         false,
         "unchanged",
         {{"Name must start with a..z", "@name"}}},
        {"<t name='9lives'/>",
         "",
         readName("name", false),
         false,
         "unchanged",
         {{"Name must start with an A..Z or a..z", "@name"}}},
        {"<t name='_x'/>",
         "",
         readName("name", false),
         false,
         "unchanged",
         {{"Name must start with an A..Z or a..z", "@name"}}},
        {"<t name='stu_dent'/>",
         "",
         readName("name", true),
         false,
         "unchanged",
         {{"Name can only contain A..Z, a..z or 0..9", "@name"}}},
        {"<t name='sur name'/>",
         "",
         readName("name", false),
         false,
         "unchanged",
         {{"Name can only contain A..Z, a..z or 0..9", "@name"}}},
        {"<t name=' '/>", "", readName("name", false), false, "unchanged", {{"Name is empty", "@name"}}},
        {"<t/>", "", readName("name", false), false, "unchanged", {}},
        {"<t/>", "", validateName("Given", true), true, "Given", {}},
        {"<t/>", "", validateName("1st", true), false, "unchanged", {{"Name must start with an A..Z or a..z", ""}}},
        // readPath and readRelativePath.
        {"<a path='person.name'/>", "", readPath("path"), true, "person.name", {}},
        {"<a path='@person.name'/>", "", readPath("path"), true, "@person.name", {}},
        {"<a path='person._x'/>", "", readPath("path"), true, "person._x", {}},
        {"<a path='_a.b2.C'/>", "", readPath("path"), true, "_a.b2.C", {}},
        {"<a path='person.na_me'/>",
         "",
         readPath("path"),
         false,
         "unchanged",
         {{"Name (in path) can only contain A..Z, a..z or 0..9", "@path"}}},
        {"<a path='person.'/>",
         "",
         readPath("path"),
         false,
         "unchanged",
         {{"Name (path) can not end with a dot", "@path"}}},
        {"<a path='person..name'/>",
         "",
         readPath("path"),
         false,
         "unchanged",
         {{"Name (in path) must start with _, A..Z or a..z", "@path"}}},
        {"<a path='2nd'/>",
         "",
         readPath("path"),
         false,
         "unchanged",
         {{"Name (in path) must start with _, A..Z or a..z", "@path"}}},
        {"<a path='@'/>", "", readPath("path"), false, "unchanged", {{"Name (path) is empty", "@path"}}},
        {"<a path=''/>", "", readPath("path"), false, "unchanged", {{"Name (path) is empty", "@path"}}},
        {"<a path='person.name'/>", "", readRelativePath("path"), true, "person.name", {}},
        {"<a path='@person.name'/>",
         "",
         readRelativePath("path"),
         false,
         "unchanged",
         {{"Name (path) can not be fully qualified (start with an @ character)", "@path"}}},
        {"<a path='person.'/>",
         "",
         readRelativePath("path"),
         false,
         "unchanged",
         {{"Name (path) can not end with a dot", "@path"}}},
        // readAttributeAndText and readNamedText.
        {"<item name=' male '> Male </item>", "", readAttributeAndText("name"), true, "male|Male", {}},
        {"<item name='m' code='1'>M<b/></item>",
         "",
         readAttributeAndText("name"),
         true,
         "m|M",
         {{"Expecting name=''", ""}, {"Unexpected element", "#3"}}},
        {"<item name='m'>M<!-- note -->N</item>",
         "",
         readAttributeAndText("name"),
         true,
         "m|M",
         {{"Repeated text", "#3"}}},
        {"<item name='m'>M</item>",
         "",
         readAttributeAndText("name"),
         true,
         "m|M",
         {{"Repeated attribute", "#2"}},
         [](xml::Item* element) { element->addAttribute("name", "n"); }},
        {"<item name='m'/>", "", readAttributeAndText("name"), false, "unchanged|unchanged", {}},
        {"<item>M</item>", "", readAttributeAndText("name"), false, "unchanged|unchanged", {}},
        {"<item name='female'>Female</item>", "", readNamedText("name", false), true, "female|Female", {}},
        {"<item name='Female'>Female</item>",
         "",
         readNamedText("name", false),
         false,
         "unchanged|unchanged",
         {{"Name must start with a..z", ""}}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.xml) + " " + c.target;
        // The framework is shared by all cases, so the errors of the one before have to go first.
        framework.clearErrors();
        xml::Item* element = schematest::readXml(c.xml)->first();
        if (c.edit)
            c.edit(element);
        // Built after the edit, because a message may point at an item that the edit has just
        // added.
        std::vector<std::string> wanted;
        for (const Message& m : c.messages)
            wanted.push_back(expected(itemAt(element, m.at), m.text));

        // The source stands at the target, which may be an attribute or a text. A reader given a
        // null name then reads that item's own value.
        FrameworkSourceXml::At at(itemAt(element, c.target));
        std::string value;
        com::Success* result = c.read(*at.source(), value);

        // Results are compared by address: there is one object for success and one for failure.
        EXPECT_EQ(c.succeeds ? &com::Success::succeeded : &com::Success::failed, result) << what;
        EXPECT_EQ(c.value, value) << what;
        std::vector<std::string> got;
        FrameworkErrorContainer::Iterate walk(framework.get());
        while (FrameworkError* error = walk.next())
            got.push_back(shown(error));
        // Whole lists are compared, so an extra, missing or misplaced message fails the case as
        // much as a wrong one.
        EXPECT_EQ(wanted, got) << what;
    }
}

TEST(FrameworkSourceXml, ReadingGoesOnAfterEachProblem)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    // Each wrong item has a line of its own, so the messages can be told apart by position. A
    // comment and a processing instruction are complained about like an element, and the text
    // behind them is still found and trimmed.
    xml::Item* element = schematest::readXml("<f>\n  <a/>\n  <!-- x -->\n  <?p?>\n  text\n</f>")->first();
    FrameworkSourceXml::At at(element);
    com::String value;
    EXPECT_EQ(&com::Success::succeeded, at->readText(value));
    EXPECT_STREQ("text", value.cString());
    EXPECT_EQ(
        (std::vector<std::string>{"Test.xml @ 2:3: Expecting textual value", "Test.xml @ 3:3: Expecting textual value",
                                  "Test.xml @ 4:3: Expecting textual value"}),
        framework.errors());
}

// Names are remembered by the buffer they were read from: a buffer that holds another text by the
// next read, as a freed one's place may, gives that text's name.
TEST(FrameworkSourceXml, ANameReadFromABufferThatChangedIsTheNewText)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    xml::Item* element = schematest::readXml("<t/>")->first();
    FrameworkSourceXml::At at(element);
    // Sixteen characters are enough for the longest name below, "alphabet", which takes nine with
    // its terminator.
    com::String::Ref* ref = com::String::Ref::create(16);
    // Shares the buffer, so what is written through ref below changes this string without making a
    // new one.
    const com::String text(ref);
    // Each step is a trap for a remembered name: bravo to brave differs in one letter at equal
    // length, brave to bra leaves a shorter prefix, and alpha to alphabet keeps the beginning and
    // grows. The second alpha returns to a text seen before.
    for (const char* each : {"alpha", "bravo", "brave", "bra", "alpha", "alphabet"}) {
        const int length = int(std::strlen(each));
        // The terminator is copied too, and the length set next, so the buffer is a complete
        // string again before it is read.
        std::memcpy(ref->characters(), each, size_t(length) + 1);
        ref->setLength(length);
        com::Atom* name = nullptr;
        ASSERT_EQ(&com::Success::succeeded, at->validateName(name, text, false)) << each;
        // Comparing pointers is enough, since interning gives one atom for one text.
        EXPECT_EQ(com::Atom::intern(each), name) << each;
    }
    EXPECT_TRUE(framework.errors().empty());
}

// A successful readString moves the source from the element to the attribute that gave the value.
// An error found later in that value is then placed at the attribute, here 3:3, and not at the
// start of the table.
TEST(FrameworkSourceXml, TheItemThatGaveTheValueTakesTheLaterErrors)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    xml::Item* element = schematest::readXml("<table\n  name='Student'\n  title='Students'/>")->first();
    com::Retained<FrameworkSourceXml> source;
    source.adopt(new FrameworkSourceXml(element));
    com::String title;
    ASSERT_EQ(&com::Success::succeeded, source->readString(atom("title"), title));
    EXPECT_EQ(element->last(), source->xml());
    source->error("Later");
    EXPECT_EQ("Test.xml @ 3:3: Later", framework.errors().back());
}

// An At lends its source the item for the visit and the attribute's value as its text when an
// error or a range needs it; a source something kept past the visit holds the item, which
// outlives its document (under ASan a freed item would show), and has the value as its text.
TEST(FrameworkSourceXml, ASourceKeptPastItsVisitHoldsItsItem)
{
    com::AutoreleaseScope scope;
    CurrentFramework framework;
    com::Retained<FrameworkSourceXml> kept;
    {
        // The document belongs to this inner scope and is gone when the block ends. From there on
        // the item can live only through the kept source.
        com::AutoreleaseScope visit;
        xml::Item* element = schematest::readXml("<table\n  name='Student' title='Pupils'/>")->first();
        {
            FrameworkSourceXml::At title(element->last());
            // The text is fetched when the range is made, and it is the whole value and not the
            // characters from 1 to 3.
            EXPECT_STREQ("Pupils", title->range(1, 3)->text().cString());
            title->errorAt(2, "At a place");
            // The cast picks the last() of the error list, as a framework is the owner of other
            // lists as well.
            FrameworkError* placed = static_cast<FrameworkErrorContainer*>(framework.get())->last();
            ASSERT_NE(nullptr, placed);
            EXPECT_STREQ("Pupils", placed->sourceText().cString());
            EXPECT_EQ(2, placed->stretchStart());
        }
        FrameworkSourceXml::At at(element->first());
        // From here the source has a second holder, which has to turn the item it was lent into
        // one that it holds itself.
        kept = at.source();
        // A visit may reuse a source that nobody needs any more. This one is still held, so the
        // new visit has to get a different object, or kept would silently move to the table
        // element.
        FrameworkSourceXml::At other(element);
        EXPECT_NE(kept.get(), other.source()) << "a kept source is no spare";
    }
    int line = 0, column = 0;
    ASSERT_TRUE(kept->lineAndColumn(line, column));
    EXPECT_EQ(2, line);
    EXPECT_EQ(3, column);
    com::Atom* name = nullptr;
    // The kept source stands at the attribute, so a null name reads the attribute's own value.
    ASSERT_EQ(&com::Success::succeeded, kept->readName(nullptr, name, true));
    EXPECT_EQ(atom("Student"), name);
    // Reporting still works after the document is gone, and places the error where the attribute
    // was.
    kept->error("Later");
    EXPECT_EQ("Test.xml @ 2:3: Later", framework.errors().back());
    EXPECT_STREQ("Student", kept->text().cString());
}

// There is deliberately no framework in this test, as the last check needs a report with nowhere
// to go.
TEST(FrameworkSourceXml, ErrorsNeedTheCurrentFrameworkAndTextNeedsAnElement)
{
    com::AutoreleaseScope scope;
    xml::Item* element = schematest::readXml("<item name='m'>M</item>")->first();
    // An attribute has neither attributes nor text of its own, so reading both from it breaks the
    // precondition. That is a failure which names the condition, and not an entry in the error
    // list.
    FrameworkSourceXml::At attribute(element->first());
    com::String a, t;
    EXPECT_NE(std::string::npos, schematest::failure([&] {
                                     attribute->readAttributeAndText(atom("name"), a, t);
                                 }).find("xml()->type()==xml::Element"));
    ASSERT_EQ(nullptr, Framework::current());
    // Errors are recorded in the current framework. With none, the report itself fails, so a
    // message cannot be lost unnoticed.
    EXPECT_NE(std::string::npos, schematest::failure([&] { attribute->error("m"); }).find("_singleton!=0"));
}

TEST(FrameworkSourceXml, TheDocumentElementNamesItsFile)
{
    com::AutoreleaseScope scope;
    xml::Item* element = schematest::readXml("<application/>", "Main.xml")->first();
    // The source made for the document element carries the file name itself, while an ordinary
    // source for the same element has an empty one and finds the document's name through its item.
    FrameworkSourceXml* root = FrameworkSourceXml::forDocumentElement(element);
    EXPECT_STREQ("Main.xml", root->fileName().cString());
    EXPECT_STREQ("Main.xml", root->documentName().cString());
    com::Retained<FrameworkSourceXml> child;
    child.adopt(new FrameworkSourceXml(element));
    EXPECT_TRUE(child->fileName().isEmpty());
    EXPECT_STREQ("Main.xml", child->documentName().cString()) << "taken from the item's document";
    // A range made from the root source carries the file name on, so an error in a stretch can
    // still tell which file it came from.
    EXPECT_STREQ("Main.xml", static_cast<FrameworkSourceXml*>(root->range(1, 2))->fileName().cString());
}

}  // namespace framework_source_xml_test
