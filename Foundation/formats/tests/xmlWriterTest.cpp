// The XML writer: layout of the three formats, escaping, references of code points, line ends,
// and output that outside parsers accept.
#include "formats/xmlWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "FailureText.h"
#include "OutsideTool.h"
#include "StreamTestSupport.h"
#include "XmlTestSupport.h"
#include "io/comFileStream.h"

namespace xml_writer_test {

using xmltest::written;

// Builds one tree and writes it in formats 1, 0 and 2, so the three expectations differ in white
// space alone.
TEST(XmlWriter, IndentedLayout)
{
    com::AutoreleaseScope scope;
    xml::Item* document = xml::Item::createDocumentWithProlog(nullptr, nullptr);
    xml::Item* root = document->addElement("root");
    root->addElement("empty")->addAttribute("a", "1");
    root->addElement("commented")->addComment("note");
    // Text among the children turns indentation off for the whole element: a line break added
    // there would become part of its content. That is why this element stays on one line in format
    // 1.
    xml::Item* mixed = root->addElement("mixed");
    mixed->addText("text ");
    mixed->addElement("b")->addText("bold");
    // The three instructions cover the separator between target and data: " data" brings its own
    // space, "x" gets one added, and empty data gets none.
    root->addProcessing("pi", " data");
    root->addProcessing("pj", "x");
    root->addProcessing("pk", "");

    // Format 1 indents by two spaces per level and ends each line with CR LF, the last one
    // included.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
              "<root>\r\n"
              "  <empty a=\"1\"/>\r\n"
              "  <commented>\r\n"
              "    <!--note-->\r\n"
              "  </commented>\r\n"
              "  <mixed>text <b>bold</b></mixed>\r\n"
              "  <?pi data?>\r\n"
              "  <?pj x?>\r\n"
              "  <?pk?>\r\n"
              "</root>\r\n",
              written(document, 1));
    // Format 0 breaks the line only after the declaration and after the root element.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
              "<root><empty a=\"1\"/><commented><!--note--></commented><mixed>text <b>bold</b></mixed>"
              "<?pi data?><?pj x?><?pk?></root>\r\n",
              written(document, 0));
    // Format 2 adds no line ends, not even after the declaration.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?><root><empty a=\"1\"/><commented><!--note--></commented>"
              "<mixed>text <b>bold</b></mixed><?pi data?><?pj x?><?pk?></root>",
              written(document, 2));
}

TEST(XmlWriter, EscapingTable)
{
    // Values are bytes in Windows-1252, so 0x80 becomes &#8364; and the pair C3 A9 becomes two
    // references, not one letter. An ampersand that already starts a well-formed reference is
    // kept; "&#X41;" (capital X), "&#;" (no digits) and "&x" (no semicolon) do not count as one,
    // so their ampersand is escaped. Control characters that XML forbids become U+FFFD, written
    // &#65533;.
    struct Case {
        const char* value;
        const char* text;  // as element text
        const char* attribute;  // as attribute value
    } cases[] = {
        {"a<b>c", "a&lt;b&gt;c", "a&lt;b&gt;c"},
        {"it's \"q\"", "it&apos;s &quot;q&quot;", "it&apos;s &quot;q&quot;"},
        {"A &amp; B", "A &amp; B", "A &amp; B"},
        {"A & B", "A &amp; B", "A &amp; B"},
        {"&#x41; &#X41; &#65; &#; &x", "&#x41; &amp;#X41; &#65; &amp;#; &amp;x",
         "&#x41; &amp;#X41; &#65; &amp;#; &amp;x"},
        {"caf\xE9", "caf&#233;", "caf&#233;"},
        {"\xC3\xA9", "&#195;&#169;", "&#195;&#169;"},
        {"\x80 \x9F \xFF", "&#8364; &#376; &#255;", "&#8364; &#376; &#255;"},
        {"a\tb\nc", "a\tb\r\nc", "a&#9;b&#10;c"},
        {"a\r\nb\rc", "a\r\nb&#13;c", "a&#13;&#10;b&#13;c"},
        {"x\x01y\x1Fz\x7F", "x&#65533;y&#65533;z&#127;", "x&#65533;y&#65533;z&#127;"},
        {"&#20013;", "&#20013;", "&#20013;"},
    };
    // Line ends depend on the place. In text, LF and CR LF both leave as CR LF, while a lone CR
    // becomes &#13;, since a parser would otherwise turn it into LF. In attributes tab, CR and LF
    // all become references, because a parser replaces the literal characters with spaces.
    for (const Case& c : cases) {
        com::AutoreleaseScope scope;
        xml::Item* e = xml::Item::createDocument()->addElement("e");
        e->addText(c.value);
        // Writing the element in format 2 gives no declaration or line end, so the comparison sees
        // the escaping alone.
        EXPECT_EQ(std::string("<e>") + c.text + "</e>", written(e, 2)) << c.value;
        xml::Item* f = xml::Item::createDocument()->addElement("f");
        f->addAttribute("v", c.value);
        EXPECT_EQ(std::string("<f v=\"") + c.attribute + "\"/>", written(f, 2)) << c.value;
    }
}

TEST(XmlWriter, EntityTableKnowsTheFiveNames)
{
    for (char c : {'&', '\'', '>', '<', '"'}) {
        com::Atom* name = nullptr;
        // Stops the test on failure, because the checks below use the name this call fills in.
        ASSERT_TRUE(xml::entityName(c, name)) << c;
        char back = 0;
        EXPECT_TRUE(xml::entityCharacter(name, back) && back == c) << c;
        EXPECT_TRUE(xml::hasEntity(c)) << c;
        EXPECT_TRUE(xml::isEntityName(name)) << c;
    }
    EXPECT_FALSE(xml::hasEntity('x'));
    // A name known from HTML is not among the five that XML predefines.
    EXPECT_FALSE(xml::isEntityName(com::Atom::intern("nbsp")));
    EXPECT_FALSE(xml::isEntityName(nullptr));
}

TEST(XmlWriter, ApostrophesKeptOnRequestAndLeadingLineEndsInIndentedText)
{
    com::AutoreleaseScope scope;
    xml::Item* e = xml::Item::createDocument()->addElement("e");
    e->addText("it's");
    // The third argument keeps the apostrophe, which the table above shows as &apos; without it.
    EXPECT_EQ("<e>it's</e>", written(e, 2, 1));
    xml::Item* g = xml::Item::createDocument()->addElement("g");
    // A line feed that opens a text is written as &#10;, unlike one further inside, which becomes
    // CR LF.
    g->addText("\nline");
    xml::Item* h = xml::Item::createDocument()->addElement("h");
    h->addAttribute("a", "1");
    h->addElement("x");
    h->addText("\nline");
    EXPECT_EQ("<g>&#10;line</g>", written(g, 2));
    // The text comes after <x/>, yet <x/> is not put on a line of its own: text anywhere among the
    // children counts.
    EXPECT_EQ("<h a=\"1\"><x/>&#10;line</h>\r\n", written(h, 1));
    xml::Item* k = xml::Item::createDocument()->addElement("k");
    k->addText("\nline");
    EXPECT_EQ("<k>&#10;line</k>\r\n", written(k, 1));
}

TEST(XmlWriter, CommentsLeaveAsUtf8AndWideDeclarationsAreCorrected)
{
    com::AutoreleaseScope scope;
    // The output is UTF-8 whatever encoding was asked for, so the declaration must say utf-8 or a
    // parser would misread the bytes.
    xml::Item* document = xml::Item::createDocumentWithProlog("1.0", "UTF-16");
    // Character references are not recognised inside comments, so 0xE9 leaves as the UTF-8 bytes
    // C3 A9 instead of &#233;.
    document->addElement("e")->addComment("caf\xE9");
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?><e><!--caf\xC3\xA9--></e>", written(document, 2));
}

TEST(XmlWriter, WriteDocumentOnlyFromADocument)
{
    com::AutoreleaseScope scope;
    xml::Item* document = xml::Item::createDocument();
    xml::Item* inner = document->addElement("a")->addElement("b");
    xmltest::BytesSink sink;
    // Called on the inner element, this still writes the document from its root.
    inner->writeDocument(sink, 2);
    EXPECT_EQ("<a><b/></a>", sink.bytes);

    xml::Item* loose = xml::Item::createDocument()->addElement("x");
    // Once detached, the item belongs to no document, and writeDocument then writes nothing and
    // raises no failure.
    loose->detach();
    xmltest::BytesSink none;
    loose->writeDocument(none);
    EXPECT_EQ("", none.bytes);
    // A null item given to the writer itself is a programming fault, caught by an assertion.
    EXPECT_EQ("item!=0", testing_support::assertionText([&] {
                  xmltest::BytesSink s;
                  xml::Writer writer(s, 1, 0);
                  writer.writeItem(nullptr, 0);
              }));
}

// A document with every kind of item and awkward values: xmllint accepts what we write, python
// parses it to the values we put in, and what we read back writes out byte for byte the same.
TEST(XmlWriter, OutsideParsersAgreeAndRoundTripIsByteStable)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    xml::Item* document = xml::Item::createDocumentWithProlog(nullptr, nullptr);
    xml::Item* root = document->addElement("root");
    root->addComment("r\xE9sum\xE9");
    xml::Item* person = root->addElement("person");
    // The "e" is spelled \x65 because a hexadecimal escape takes as many digits as follow: "\xE9e"
    // would be read as one number.
    person->addAttribute("name", "Ren\xE9\x65 O'Brien & \"Co\" <x>\t\x80");
    person->addElementWithText("note", "line one\r\nline two\x01 \x9C\xFF \xE9\xE8");
    person->addElementWithText("chinese", "&#20013;");
    root->addElementWithText("empty", "");
    const file::Path path = folder.file("out.xml");
    document->saveToFile(path);
    const std::string bytes = streamtest::readFile(path.native());

    platform::CapturedRun lint = testing_support::runTool({"xmllint", "--noout", path.native()});
    EXPECT_EQ(0, lint.exitCode) << lint.output;
    const std::string seen = testing_support::runPython("import xml.etree.ElementTree as ET\n"
                                                        "r = ET.parse('" +
                                                        path.native() +
                                                        "').getroot()\n"
                                                        "p = r.find('person')\n"
                                                        "print(ascii(p.get('name')))\n"
                                                        "print(ascii(p.find('note').text))\n"
                                                        "print(ascii(p.find('chinese').text))\n");
    // The parser turns CR LF in text into a single LF, and the tab in the attribute survives
    // because it was written as &#9;. Byte 0x01 comes back as U+FFFD, so that one value is not
    // restored.
    EXPECT_EQ("'Ren\\xe9e O\\'Brien & \"Co\" <x>\\t\\u20ac'\n"
              "'line one\\nline two\\ufffd \\u0153\\xff \\xe9\\xe8'\n"
              "'\\u4e2d'\n",
              seen);

    xml::Item* again = xml::Item::readFile(path, 1, false);
    xmltest::BytesSink sink;
    again->writeDocument(sink);
    // The bytes are compared after a second reading, so writing what was read must change nothing
    // more.
    xml::Item* third = xmltest::parse(sink.bytes);
    EXPECT_EQ(sink.bytes, written(third));
    com::String name;
    // The root's first child is the comment, so the person element is the one after it.
    ASSERT_TRUE(again->body("root")->first()->next()->getAttribute("name", name));
    EXPECT_STREQ("Ren\xE9\x65 O'Brien & \"Co\" <x>\t\x80", name.cString());
}

TEST(XmlWriter, SaveToNewFileRefusesAnExistingFile)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    xml::Item* document = xml::Item::createDocument();
    document->addElement("a");
    const file::Path path = folder.file("a.xml");
    document->saveToNewFile(path);
    // The first save created the file, so the second must fail.
    EXPECT_NE(std::string::npos,
              xmltest::failure([&] { document->saveToNewFile(path); }).find("Create new file for write"));
    // Unlike saveToNewFile, this replaces the file already at the path.
    document->body()->saveItemToFile(path, 2);
    EXPECT_EQ("<a/>", streamtest::readFile(path.native()));
}

}  // namespace xml_writer_test
