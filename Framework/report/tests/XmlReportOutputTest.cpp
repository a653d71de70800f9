// The message body as the XML output builds it: elements made only where content reaches them,
// white space and comments held back, elements split by a skipped region joined again, and text
// escaped so that a reader gets back what the values held. Every body is read again by xmllint and
// python3's xml.etree.
#include <gtest/gtest.h>

#include <string>

#include "XmlPackageSupport.h"
#include "report/XmlReportOutput.h"

namespace xml_report_output_test {

using namespace framework;

class XmlReportOutputBody : public reporttest::XmlReportFixture {};

TEST_F(XmlReportOutputBody, BodiesAsWritten)
{
    struct Case {
        char const* body;
        char const* output;
        // The text python3 reads from the body, in UTF-8.
        char const* read;
    };
    const Case cases[] = {
        // A paragraph of statements that wrote nothing vanishes, and the white space before it
        // with it when more follows.
        {"<html>\n <p>{If False}x{End If}</p>\n <p>B</p>\n</html>", "<html>&#10; <p>B</p>&#10;</html>\r\n", "\n B\n"},
        // An empty element that held no statement stays, self-closed.
        {"<table><tr><td></td><td>A<br/>B</td></tr></table>", "<table><tr><td/><td>A<br/>B</td></tr></table>\r\n",
         "AB"},
        // Two paragraphs split by a false block become one when they are alike, else two.
        {"<div><p><b>A</b>{If False}</p><p>B{End If}<i>C</i></p></div>", "<div><p><b>A</b><i>C</i></p></div>\r\n",
         "AC"},
        {"<div><p><b>A</b>{If False}</p><p class=\"k\">B{End If}<i>C</i></p></div>",
         "<div><p><b>A</b></p><p class=\"k\"><i>C</i></p></div>\r\n", "AC"},
        {"<div><p>{If False}</p><p>B{End If}</p></div>", "<div/>\r\n", ""},
        {"<div><p>{If True}</p><p>B{End If}</p></div>", "<div><p>B</p></div>\r\n", "B"},
        // Text written before the block stays in the paragraph the block continues.
        {"<div><p>A{If False}</p><p>x{End If}B</p></div>", "<div><p>AB</p></div>\r\n", "AB"},
        {"<p><b>A{If False}</b><b>x{End If}B</b></p>", "<p><b>AB</b></p>\r\n", "AB"},
        // A comment reaches the body only with content of its element, in its place.
        {"<div><div>{If False}{End If}<!--gone--></div><div>a<!--kept-->b</div></div>",
         "<div><div>a<!--kept-->b</div></div>\r\n", "ab"},
        // Values and template text escaped for the reader: it reads what they hold.
        {"<p>{'&lt;b&gt; &amp; \"q\"'} it's</p>", "<p>&lt;b&gt; &amp; &quot;q&quot; it's</p>\r\n", "<b> & \"q\" it's"},
        {"<p>{'R&amp;amp;D'} R&amp;amp;D</p>", "<p>R&amp;amp;D R&amp;amp;D</p>\r\n", "R&amp;D R&amp;D"},
        // Characters of Windows-1252 leave as references of their code points, others as read.
        {"<p>&#8364;5 caf&#233; &#20013;</p>", "<p>&#8364;5 caf&#233; &#20013;</p>\r\n",
         "\xe2\x82\xac"
         "5 caf\xc3\xa9 \xe4\xb8\xad"},
        // Attributes are copied as they stand, braces included, their "&" escaped.
        {"<a href=\"x?a=1&amp;copy=2\" title=\"{Name}\">{'go'}</a>",
         "<a href=\"x?a=1&amp;copy=2\" title=\"{Name}\">go</a>\r\n", "go"},
    };
    for (Case const& each : cases) {
        std::string output = body(each.body);
        EXPECT_EQ(each.output, output) << each.body;
        if (output.empty())
            continue;
        EXPECT_EQ("ok", reporttest::xmllint(output)) << output;
        EXPECT_EQ(each.read, reporttest::etreeText(output)) << output;
    }
}

TEST_F(XmlReportOutputBody, WhiteSpaceAndCommentsWithoutBound)
{
    std::string many = "<p>";
    std::string expected = "<p>";
    for (int i = 0; i < 50; ++i) {
        many += " <!--" + std::to_string(i) + "-->";
        expected += " <!--" + std::to_string(i) + "-->";
    }
    many += "{'end'}</p>";
    expected += "end</p>\r\n";
    EXPECT_EQ(expected, body(many));
    EXPECT_EQ("ok", reporttest::xmllint(expected));
}

TEST(XmlReportOutputEscape, AmpersandsOfValuesAndOfTemplateText)
{
    struct Case {
        char const* text;
        char const* value;
        char const* templateText;
    };
    const Case cases[] = {
        {"R&D", "R&amp;D", "R&amp;D"},
        {"R&amp;D", "R&amp;amp;D", "R&amp;amp;D"},
        {"&#20013;&#x4E2D;", "&amp;#20013;&amp;#x4E2D;", "&#20013;&#x4E2D;"},
        {"&#;&#x;&#12", "&amp;#;&amp;#x;&amp;#12", "&amp;#;&amp;#x;&amp;#12"},
        {"plain", "plain", "plain"},
    };
    for (Case const& each : cases) {
        EXPECT_EQ(each.value, std::string(XmlReportOutput::escapeEvery(com::String(each.text)).text()));
        EXPECT_EQ(each.templateText, std::string(XmlReportOutput::escapeTemplate(com::String(each.text)).text()));
    }
}

}  // namespace xml_report_output_test
