// The XML reader: charsets and byte order marks, references, whitespace modes, positions, the
// error texts with their rows, columns and stacks, and the lenient repairs.
#include "formats/xmlReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutsideTool.h"
#include "StreamTestSupport.h"
#include "XmlTestSupport.h"

namespace xml_reader_test {

using xmltest::parse;
using xmltest::parseFailure;
using xmltest::written;

std::string value(const com::String& s) { return s.text(); }

// Text of the body's first child.
std::string bodyText(xml::Item* document)
{
    com::String out;
    EXPECT_TRUE(document->body()->getText(out));
    return value(out);
}

// Unless lenient, a document is whole only once its top element has closed: a file cut short
// anywhere, even before its first element or inside a character, is refused.
TEST(XmlReader, TruncatedDocumentsAreRefused)
{
    struct Case {
        std::string input;
        const char* state;
    } cases[] = {
        {"", "xml"},
        {"<", "xml-<"},
        {"<d", "name-start"},
        {"<d/", "<name/"},
        {"<?pi", "name-next"},
        {"<!-- c -->", "doc"},
        {"<d></d><", "tail-<"},
        {"<d/><!-- c", "<!--_"},
        {"<?xml version=\"1.0\"?><d", "name-start"},
        {"\xEF\xBB\xBF<d/>\xC3", "tail"},
        {std::string("\xFF\xFE<\0d\0/\0>\0<", 11), "tail"},
    };
    for (const Case& c : cases) {
        com::AutoreleaseScope scope;
        const std::string text = parseFailure(c.input);
        EXPECT_NE(std::string::npos, text.find(std::string("Document ends in state ") + c.state + ".\n"))
            << c.input << "\n"
            << text;
    }
    com::AutoreleaseScope scope;
    EXPECT_NE(std::string::npos, parseFailure("\xEF\xBB\xBF<d/>\xE2\x82").find(" - Incomplete character: 2 bytes"));
    // Lenient reading takes what there is.
    xml::Item* empty = parse("", 1, true);
    EXPECT_TRUE(empty->isDocument());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_EQ("<d/>", written(parse("<d/", 1, true), 2));
}

// The byte order mark and the byte order are found however the well cuts the input.
TEST(XmlReader, AnySplitGivesTheSameTree)
{
    const std::string inputs[] = {
        "\xEF\xBB\xBF<d/>",
        std::string("<\0d\0/\0>\0", 8),
        std::string("\0<\0d\0/\0>", 8),
        std::string("\xFF\xFE<\0d\0>\0\xE9\0<\0/\0d\0>\0", 18),
        "<d>x</d>",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><d>\xC3\xA9</d>",
    };
    for (const std::string& input : inputs) {
        com::AutoreleaseScope scope;
        const std::string whole = written(parse(input), 2);
        for (int block : {1, 2, 3, 5})
            EXPECT_EQ(whole, written(parse(input, 1, false, block), 2)) << block << ": " << whole;
    }
}

// Equal short values share one buffer; thousands of different ones (the table of recent texts
// grows and forgets) and long ones still read back exactly.
TEST(XmlReader, RepeatedShortValuesShareTheirText)
{
    com::AutoreleaseScope scope;
    std::string text = "<d>";
    const std::string longText(33, 'x');
    for (int i = 0; i < 5000; ++i)
        for (int twice = 0; twice < 2; ++twice)
            text += "<e v=\"t" + std::to_string(i) + "\">" + (i % 2 ? longText : "w" + std::to_string(i % 7)) + "</e>";
    text += "</d>";
    xml::Item* document = parse(text, 1, false);
    EXPECT_EQ(text, written(document->body(), 2));
    // Sharing is the rule, not a promise: a pair may straddle the table's growth.
    int shared = 0;
    xml::Item* element = document->body()->first();
    for (int i = 0; i < 5000; ++i) {
        xml::Item* first = element;
        xml::Item* second = element->next();
        element = second->next();
        shared += first->first()->value().ref() == second->first()->value().ref();
        shared += i % 2 == 0 && first->last()->value().ref() == second->last()->value().ref();
        ASSERT_FALSE(i % 2 == 1 && first->last()->value().ref() == second->last()->value().ref()) << i;
    }
    EXPECT_GT(shared, 7400);
}

TEST(XmlReader, References)
{
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"<a>Smith & Sons</a>", "Smith & Sons"},
        {"<a>Smith &Sons</a>", "Smith &Sons"},
        {"<a>x &amp; y</a>", "x & y"},
        {"<a>&#65;&#x41;</a>", "AA"},
        {"<a>&#0;&#300;</a>", "&#0;&#300;"},
        {"<a>&unknown;</a>", "&unknown;"},
        {"<a>&lt;&gt;&quot;&apos;</a>", "<>\"'"},
        {"<a>&#233;&#8364;&#x20AC;</a>", "\xE9\x80\x80"},
        {"<a>&#128;&#99999999999;</a>", "&#128;&#99999999999;"},
    };
    for (const Case& c : cases) {
        com::AutoreleaseScope scope;
        EXPECT_EQ(c.expected, bodyText(parse(c.input))) << c.input;
    }
    com::AutoreleaseScope scope;
    com::String attribute;
    ASSERT_TRUE(parse("<a v='1 &amp; 2 &#233;'/>")->body()->getAttribute("v", attribute));
    EXPECT_EQ("1 & 2 \xE9", value(attribute));
}

TEST(XmlReader, EveryCharsetGivesTheSameTree)
{
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r a=\"\xC3\xA9\">caf\xC3\xA9 \xE2\x82\xAC "
                             "\xF0\x9F\x98\x80 \xE4\xB8\xAD<b/></r>";
    auto utf16 = [&](bool big, bool mark) {
        std::u16string units;
        std::string rest = utf8;
        int used = 0;
        for (size_t i = 0; i < rest.size(); i += size_t(used)) {
            char32_t code = com::readUtf8Character(rest.data() + i, int(rest.size() - i), used);
            if (code >= 0x10000) {
                code -= 0x10000;
                units.push_back(char16_t(0xD800 + (code >> 10)));
                units.push_back(char16_t(0xDC00 + (code & 0x3FF)));
            } else {
                units.push_back(char16_t(code));
            }
        }
        std::string bytes;
        if (mark)
            bytes += big ? "\xFE\xFF" : "\xFF\xFE";
        for (char16_t u : units) {
            const char hi = char(u >> 8), lo = char(u & 0xFF);
            bytes += big ? std::string{hi, lo} : std::string{lo, hi};
        }
        return bytes;
    };
    com::AutoreleaseScope scope;
    const std::string expected = written(parse(utf8));
    EXPECT_NE(std::string::npos, expected.find("caf&#233; &#8364; &#128512; &#20013;"));
    EXPECT_NE(std::string::npos, expected.find("a=\"&#233;\""));
    EXPECT_EQ(expected, written(parse("\xEF\xBB\xBF" + utf8)));
    for (bool big : {false, true})
        for (bool mark : {false, true})
            for (int block : {2, 3, 16384}) {
                com::AutoreleaseScope inner;
                EXPECT_EQ(expected, written(parse(utf16(big, mark), 1, false, block))) << big << mark << block;
            }
    // UTF-8 cut inside its sequences.
    EXPECT_EQ(expected, written(parse(utf8, 1, false, 1)));
    // Declared ISO-8859-1 reads its bytes as such.
    xml::Item* latin = parse("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xE9</r>");
    EXPECT_EQ("caf\xE9", bodyText(latin));
    // The ASCII charset given by the caller.
    EXPECT_EQ("abc", bodyText(parse("<r>abc</r>", 1, false, 16384, xml::ASCII)));
}

TEST(XmlReader, WhitespaceModes)
{
    com::AutoreleaseScope scope;
    const std::string input = "<a>\n  <b> kept </b>\n  <c>\n    x</c>\n</a>\n";
    xml::Item* skip = parse(input, 1);
    xml::Item* a = skip->body();
    EXPECT_EQ(2, a->countItems() - 1 - 2);
    xml::Item* b = a->first();
    EXPECT_STREQ("b", b->nameText());
    EXPECT_EQ(" kept ", value(b->first()->value()));
    EXPECT_EQ("x", value(b->next()->first()->value()));

    xml::Item* keep = parse(input, 0);
    xml::Item* first = keep->body()->first();
    EXPECT_EQ(xml::Text, first->type());
    EXPECT_EQ("\n  ", value(first->value()));
    EXPECT_EQ("\n    x", value(keep->body()->first()->next()->next()->next()->first()->value()));
}

TEST(XmlReader, CdataCommentsProcessingAndDoctype)
{
    com::AutoreleaseScope scope;
    xml::Item* document = parse("<!DOCTYPE r PUBLIC \"-//x//y\" 'sys.dtd'>\n<r><![CDATA[a<&amp;]]]><!-- c -->"
                                "<?pi  some data?></r>");
    xml::Item* r = document->body("r");
    EXPECT_EQ(1, document->countItems() - r->countItems());
    xml::Item* cdata = r->first();
    EXPECT_EQ(xml::Text, cdata->type());
    EXPECT_EQ("a<&amp;]", value(cdata->value()));
    EXPECT_EQ(xml::Comment, cdata->next()->type());
    EXPECT_EQ(" c ", value(cdata->next()->value()));
    xml::Item* pi = cdata->next()->next();
    EXPECT_STREQ("pi", pi->nameText());
    EXPECT_EQ("  some data", value(pi->value()));
    EXPECT_NE("", parseFailure("<!DOCTYPE r [ <!ENTITY x 'y'> ]><r/>"));
    EXPECT_NE(std::string::npos, parseFailure("<!DOCTYPE r [ <!ENTITY x 'y'> ]><r/>").find("in state <!DOCTYPE_name_"));
}

// AutomaticUtf8 reads a document that names no encoding as UTF-8, as XML does, the bytes as they
// come in blocks of any size; a mark or a declaration still decides. (Automatic refuses the first
// such byte: ErrorTexts.)
TEST(XmlReader, AutomaticUtf8TakesWhatNothingNamesAsUtf8)
{
    const struct {
        const char* input;
        const char* text;  // the text of <a>, in Windows-1252
    } cases[] = {
        {"<a>Caf\xC3\xA9</a>", "Caf\xE9"},
        {"<?xml version=\"1.0\"?>\n<a>Caf\xC3\xA9</a>", "Caf\xE9"},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>Caf\xE9</a>", "Caf\xE9"},
        {"\xEF\xBB\xBF<a>\xE2\x82\xAC</a>", "\x80"},
    };
    for (const auto& c : cases)
        for (int block : {1, 2, 16384}) {
            com::AutoreleaseScope scope;
            xml::Item* document = parse(c.input, 1, false, block, xml::AutomaticUtf8);
            EXPECT_EQ(c.text, value(document->body()->first()->value())) << c.input << " " << block;
        }
    EXPECT_NE(std::string::npos, parseFailure("<a>Caf\xE9</a>", 1, false, xml::AutomaticUtf8).find("UTF-8"));
}

TEST(XmlReader, PositionsCountLinesAndColumns)
{
    com::AutoreleaseScope scope;
    xml::Item* document = parse("<a\n  x=\"1\"\n  y='2'>\n<b>t</b><!--c--></a>", 1, false, 16384, xml::Automatic,
                                com::Atom::intern("f.xml"));
    xml::Item* a = document->body();
    EXPECT_EQ(1, a->line());
    EXPECT_EQ(1, a->column());
    EXPECT_EQ(2, a->first()->line());
    EXPECT_EQ(3, a->first()->column());
    EXPECT_EQ(3, a->first()->next()->line());
    xml::Item* b;
    ASSERT_TRUE(a->findChild(xml::Element, b));
    EXPECT_EQ(4, b->line());
    EXPECT_EQ(1, b->column());
    EXPECT_EQ(4, b->first()->line());
    EXPECT_EQ(4, b->first()->column());
    EXPECT_EQ(9, b->next()->column());
    EXPECT_STREQ("f.xml", com::Atom::text(b->file()));
}

// A tree keeps every value it read for its life: a buffer widened for growth would carry its slack
// into each of them.
TEST(XmlReader, LongValuesTakeBuffersOfTheirOwnLength)
{
    com::AutoreleaseScope scope;
    const std::string attribute(100, 'a'), text(300, 't');
    xml::Item* e = parse("<e a=\"" + attribute + "\">" + text + "</e>")->body();
    EXPECT_EQ(attribute, value(e->first()->value()));
    EXPECT_EQ(100, e->first()->value().capacity());
    EXPECT_EQ(text, value(e->first()->next()->value()));
    EXPECT_EQ(300, e->first()->next()->value().capacity());
}

// Every item's kind, position and value (all its characters, zeros too), depth first.
void describeTree(const xml::Item* item, std::string& out)
{
    out += std::string(xml::Item::kindName(item->type())) + " " + std::to_string(item->line()) + ":" +
        std::to_string(item->column()) + " [" + std::string(item->value().text(), size_t(item->value().length())) +
        "]\n";
    for (const xml::Item* child = item->first(); child; child = child->next())
        describeTree(child, out);
}

// The tree read from pieces of `block` bytes, described, or the failure's whole text.
std::string describedOrFailure(const std::string& text, int whitespace, bool lenient, int block)
{
    com::AutoreleaseScope scope;
    std::string out;
    try {
        describeTree(parse(text, whitespace, lenient, block), out);
    } catch (com::Exception& ex) {
        out = ex.traceText().cString();
    }
    return out;
}

// Long runs of plain characters in values, texts, names and comments are taken in one piece:
// however the input is cut, with line ends of either kind between them, every item has the value
// and the position it has when the reader takes one byte at a time.
TEST(XmlReader, LongRunsKeepValuesAndPositions)
{
    const std::string input = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                              "<students campus=\"Harbour View &amp; Co\" created='2024-03-05T10:00:00'>\r\n"
                              "  <student id=\"S0000001\" status=\"active\">\n"
                              "    <name>Ann Marie O&apos;Brien-Smith</name>\n"
                              "    <note>a long note of plain words\r\nthat runs over two lines &#233; done</note>\r\n"
                              "    <!-- a comment with some words in it -->\n"
                              "  </student>\n"
                              "</students>\n";
    // Leniently read, a zero byte ends the characters of its append (and only of that one); the
    // text that a document cut short ends in is kept as gathered.
    const std::string zeros("<d>Smith$& Sons &ltT\0\0\0"
                            "5;&#x41;& -->!-- end -->\n",
                            48);
    for (int whitespace : {0, 1})
        for (bool lenient : {false, true}) {
            com::AutoreleaseScope scope;
            const std::string& text = lenient ? zeros : input;
            std::string byByte;
            describeTree(parse(text, whitespace, lenient, 1), byByte);
            for (int block : {2, 7, 16384}) {
                std::string tree;
                describeTree(parse(text, whitespace, lenient, block), tree);
                EXPECT_EQ(byByte, tree) << whitespace << " " << block << " " << lenient;
            }
        }
    com::AutoreleaseScope scope;
    xml::Item *student, *name;
    ASSERT_TRUE(parse(input)->body()->findChild(xml::Element, student));
    ASSERT_TRUE(student->findChild(xml::Element, name));
    EXPECT_EQ(4, name->line());
    EXPECT_EQ(5, name->column());
    EXPECT_EQ("Ann Marie O'Brien-Smith", value(name->first()->value()));
    EXPECT_EQ(11, name->first()->column());
}

// Attributes, start and end tags and the indentation between tags are taken whole when a piece
// holds them: every item, every failure and its place are those of reading one byte at a time.
TEST(XmlReader, TagsTakenWholeMatchTagsTakenByTheByte)
{
    struct Case {
        const char* text;
        bool lenient;
    };
    const Case cases[] = {
        {"<export system=\"Vanto\" v=\"\" a-b.c:d=\"x y\">\n  <s id=\"S1\" n='q'>\n    <name>Ann</name>\n"
         "    <e unit=\"BSB1\" r=\"C\"/>\n\t\n  </s>\n  <t a=\"&amp;\xC3\xA9\" b=\"1\r\n2\"></t>\n</export>\n",
         false},
        {"<a>\n  <b x=\"1\" x=\"2\"/>\n  </c>\n</a>", false},
        {"<a>\n  <b>\n  </a>\n</b>", false},
        {"<a>\n  <b x=\"1\"y=\"2\"/>\n</a>", false},
        {"<a>\n  <b x=\"1\" y=\"2\" z/>\n</a>", false},
        {"<a>\n  <1b/>\n</a>", false},
        {"<a>x<b/>y &amp; z\n<c>t\t</c> <d>\xC3\xA9t</d>\n  u<e/></a>", false},
        {"<ul>\n  <li>one\n  <li>two\n</ul>\n<p>x</p>", true},
        {"<div>\n  <i a=\"1\">x</p>\n</div>", true},
    };
    for (const Case& c : cases)
        for (int whitespace : {0, 1}) {
            const std::string byByte = describedOrFailure(c.text, whitespace, c.lenient, 1);
            EXPECT_EQ(byByte, describedOrFailure(c.text, whitespace, c.lenient, 16384)) << c.text << " " << whitespace;
            EXPECT_EQ(byByte, describedOrFailure(c.text, whitespace, c.lenient, 5)) << c.text << " " << whitespace;
        }
    com::AutoreleaseScope scope;
    EXPECT_NE(std::string::npos, parseFailure(cases[2].text).find("Missmatched tags <b></a>."));
}

// Characters of more than one byte and references in texts and values are taken whole when a
// piece holds them: every text, value, place and failure (of a malformed sequence or reference,
// of a document that ends just after one, of a stack too deep for a reference) is that of reading
// one byte at a time, where the machine takes each of their bytes.
TEST(XmlReader, CharactersAndReferencesTakenWholeMatchThoseTakenByTheByte)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string references = "&amp;&lt;&foo;&a.b-1;&#65;&#x41;&#0;&#1114112;&#99999999999;&#128;&#x81;&#x4e2d;";
    const std::string characters = "\xC3\xA9\xE2\x80\x9C\xE7\x8E\x8B\xF0\x9F\x98\x80\xC2\x81";
    std::vector<std::string> cases = {
        head + "<a v=\"" + references + characters + "\" w=\"x&amp;\">" + references + characters + "</a>",
        head + "<a>t &; &a b; &#; &#x; &#12a; &#X41; &#65 </a>",
        head + "<a v=\"&a b;\"/>",
        head + "<a>\xC0\x80</a>",  // too long a form
        head + "<a>\xED\xA0\x80</a>",  // a surrogate
        head + "<a>\xF4\x90\x80\x80</a>",  // past the last code point
        head + "<a>\xC3\xC3\xA9</a>",  // a lead byte without its continuation
        head + "<a v=\"\xE2\x80\">x</a>",
        head + "<a>\x80</a>",
        head + "<a>x&amp;",  // ends after a reference
        "<a>\xC3\xA9</a>",  // not declared UTF-8
        "<a v=\"&amp;\">&#233;&amp;</a>",
    };
    for (int depth = 123; depth <= 127; ++depth) {
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += "<a>";
            close += "</a>";
        }
        cases.push_back(head + open + "&amp;<b v=\"&amp;&#65;\xC3\xA9\"/>&#65;" + close);
    }
    for (const std::string& text : cases)
        for (bool lenient : {false, true}) {
            const std::string byByte = describedOrFailure(text, 1, lenient, 1);
            EXPECT_EQ(byByte, describedOrFailure(text, 1, lenient, 16384)) << text << " " << lenient;
            EXPECT_EQ(byByte, describedOrFailure(text, 1, lenient, 7)) << text << " " << lenient;
        }
    com::AutoreleaseScope scope;
    const std::string decoded =
        "&<&foo;&a.b-1;AA&#0;&#1114112;&#99999999999;&#128;\x81&#x4e2d;\xE9\x93&#29579;&#128512;\x81";
    xml::Item* a = parse(cases[0])->body();
    EXPECT_EQ(decoded, value(a->first()->value()));
    EXPECT_EQ(decoded, value(a->last()->value()));
    EXPECT_NE(std::string::npos, parseFailure(cases[9]).find("Document ends in state textRef."));
}

TEST(XmlReader, ErrorTexts)
{
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"<a><b></a>", "Exception in XML file\n - Row: 1\n - Col: 10\nMissmatched tags <b></a>."},
        {"<a x=\"<\"/>",
         "Exception in XML file\n - Row: 1\n - Col: 7\nCharacter '<' not expected in state \"\n"
         " - Stack 1: <name_name=\n - Stack 0: xml-<\n - Stack: x=''\n - Stack: <a>\n - Stack: xml::Document"},
        {"<a x=1/>",
         "Exception in XML file\n - Row: 1\n - Col: 6\nUn-quoted value starting with '1' in state value-bad."},
        {"<a x=\"1\"\"/>",
         "Exception in XML file\n - Row: 1\n - Col: 9\nCharacter '\"' not expected in state <name_name=_ (after "
         "value)."},
        {"<a x=>", "Exception in XML file\n - Row: 1\n - Col: 6\nAttribute 'x' has no value in state text-start."},
        {"<a/><b/>",
         "Exception in XML file\n - Row: 1\n - Col: 6\nCharacter 'b' not expected in state tail-<\n"
         " - Stack: xml::Document"},
        {"text<a/>",
         "Exception in XML file\n - Row: 1\n - Col: 1\nCharacter 't' not expected in state xml\n - Stack: "
         "xml::Document"},
        {"<?xml version=\"1.0\" encoding=\"koi8-r\"?><a/>",
         "Exception in XML file\n - Row: 1\n - Col: 38\nUnknown encoding whilst in automatic charset mode.\n - "
         "Encoding: koi8-r"},
        {"<a>\xC3\xA9</a>",
         "Exception in XML file\n - Row: 1\n - Col: 4\nCharacter '\\xc3' not expected in state text-start.\n - "
         "Charset: Automatic"},
        {"\xEF\xBB\xBF<a>\xC3</a>",
         "Exception in XML file\n - Row: 1\n - Col: 4\nNot enough continuation bytes in UTF-8 sequence (of size 2)\n"
         " - Bytes in sequence: 1\n - Codepoint: U+3 (so far)\n - Next byte: 0x3c"},
        {"\xEF\xBB\xBF<a>\xA9</a>",
         "Exception in XML file\n - Row: 1\n - Col: 4\nUnexpected UTF-8 continuation byte\n - Byte: 0xa9"},
        {"\xEF\xBB\xBF<a>\xC0\x80</a>",
         "Exception in XML file\n - Row: 1\n - Col: 4\nInvalid UTF-8 sequence (of size 2)\n - Codepoint: U+0"},
        {"\xEF\xBB\xBF<a>\xED\xA0\x80</a>",
         "Exception in XML file\n - Row: 1\n - Col: 4\nInvalid UTF-8 sequence (is a UTF-16 surrogate)\n - Codepoint: "
         "U+d800"},
        {"\xFF\xFE<\0a\0>\0\0\xDC",
         "Exception in XML file\n - Row: 1\n - Col: 4\nUnexpected UTF-16 trailing surrogate\n - Trailing Surrogate: "
         "U+dc00"},
    };
    for (const Case& c : cases) {
        com::AutoreleaseScope scope;
        std::string input = c.input;
        if (input.rfind("\xFF\xFE", 0) == 0)
            input = std::string("\xFF\xFE<\0a\0>\0\0\xDC", 10);
        const std::string text = parseFailure(input);
        EXPECT_NE(std::string::npos, text.find(c.expected)) << c.input << "\n" << text;
        EXPECT_EQ(0u, text.find("In xml::Reader::start()")) << text;
    }
    com::AutoreleaseScope scope;
    EXPECT_EQ(
        "In xml::Reader::start()\nException in XML file\n - Row: 1\n - Col: 3\nDocument ends in state text-start.\n"
        " - Stack 0: xml-<\n - Stack: <a>\n - Stack: xml::Document",
        parseFailure("<a>"));
    EXPECT_NE(std::string::npos, parseFailure("<a>\n").find("Document ends in state space."));
    EXPECT_NE(std::string::npos, parseFailure("\xEF\xBB\xBF<a/>", 1, false, xml::UTF16LE).find("_charset==xml::UTF8"));
}

TEST(XmlReader, LenientRepairs)
{
    com::AutoreleaseScope scope;
    xml::Item* document = parse("<html><ul><li>one</li><li>two</ul><div>x</p></div><table><tr><td>c</tr></table>"
                                "<p a=b c='d' e=>t</i></p></html>",
                                1, true);
    EXPECT_EQ("<html><ul><li>one</li><li>two</li></ul><div>x<p/></div><table><tr><td>c</td></tr></table>"
              "<p a=\"b\" c=\"d\" e=\"\">t<i/></p></html>",
              written(document, 2));
    EXPECT_NE(std::string::npos, parseFailure("<a><b></a>").find("Missmatched tags <b></a>."));
    // Input that stops inside an element, and bytes beyond ASCII in ASCII input.
    EXPECT_EQ("<a><b>x</b></a>", written(parse("<a><b>x", 1, true), 2));
    // A stray quote behind a value is passed over, also before white space.
    EXPECT_EQ("<t a=\"m\">x</t>", written(parse("<t a=m\" >x</t>", 1, true), 2));
    EXPECT_EQ("<t a=\"1\" b=\"2\"/>", written(parse("<t a=\"1\"\"  b='2'/>", 1, true), 2));
    EXPECT_EQ("caf\xE9", value(parse("<!-- x --><a>caf\xE9</a>", 1, true)->body()->first()->value()));
}

// What xmllint writes out in UTF-16 we read to the tree python sees.
TEST(XmlReader, ReadsWhatOutsideToolsWrite)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    const std::string source = folder.native() + "in.xml";
    streamtest::writeFile(
        source, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><e k=\"\xC3\xA9\">\xE2\x82\xAC&amp;</e></r>\n");
    const std::string wide = folder.native() + "wide.xml";
    platform::CapturedRun lint = testing_support::runTool({"xmllint", "--encode", "UTF-16", "--output", wide, source});
    ASSERT_EQ(0, lint.exitCode) << lint.output;
    xml::Item* document = xml::Item::readFileStrict(file::Path::fromNative(wide));
    xml::Item* e = document->body("r")->first();
    EXPECT_EQ("\xE9", value(e->attributeText("k")));
    EXPECT_EQ("\x80&", value(e->last()->value()));
    EXPECT_EQ("wide.xml", std::string(com::Atom::text(e->file())));
}

}  // namespace xml_reader_test
