// E-mail reports without a database: the package and its body, the structure check and dump, the
// Send blocks with the addresses and subject they hand over, the inline and attachment parts, and
// the limits a body can reach. Every body written is read again by xmllint and python3.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "XmlPackageSupport.h"
#include "report/XmlReport.h"

namespace xml_report_test {

using namespace framework;
using reporttest::PackageEntries;
using reporttest::RecordingExecutor;

class XmlReportRun : public reporttest::XmlReportFixture {};

bool has(std::string const& text, std::string const& part) { return text.find(part) != std::string::npos; }

TEST_F(XmlReportRun, PackagesCompileOrFailWithTheirFault)
{
    struct Case {
        PackageEntries entries;
        std::vector<char const*> expected;
    };
    std::string tooLarge(40 << 20, ' ');
    const Case cases[] = {
        {{{"Email.HTML", "<p>Hi</p>"}}, {"<p>Hi</p>\r\n"}},
        {{{"readme.txt", "x"}, {"inline\\email.html", "<p/>"}},
         {"Report template (Zip file) does not contain email.html"}},
        {{{"email.html", "<p>Hi"}},
         {"Report template (Zip file) does not contain a valid email.html file (in XML format)"}},
        // No entity is declared or expanded, and no outside document is fetched.
        {{{"email.html", "<!DOCTYPE p [<!ENTITY e \"x\">]><p>&e;</p>"}},
         {"does not contain a valid email.html file (in XML format)", "line 1, column 13"}},
        {{{"email.html", "<!DOCTYPE p [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><p>&e;</p>"}},
         {"does not contain a valid email.html file (in XML format)"}},
        {{{"email.html", "<?xml version=\"1.0\"?>\n<?php echo 1; ?><p/>"}},
         {"Structure of template is invalid\n - Template: Welcome\n"
          "Report template (Zip file) email.html holds an unexpected processing instruction\n"
          " - Source: (2:1) <> <?php ?>"}},
        {{{"email.html", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n<p>Hi</p>"}}, {"<p>Hi</p>\r\n"}},
        // No declaration: UTF-8, as XML reads it; a declaration names another encoding.
        {{{"email.html", "<p>Caf\xc3\xa9</p>"}}, {"<p>Caf&#233;</p>\r\n"}},
        {{{"email.html", "<?xml version=\"1.0\"?><p>Caf\xc3\xa9</p>"}}, {"<p>Caf&#233;</p>\r\n"}},
        {{{"email.html", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><p>Caf\xe9</p>"}}, {"<p>Caf&#233;</p>\r\n"}},
        // Windows-1252 not declared: refused in words, saying what the file must hold.
        {{{"email.html", "<p>Caf\xe9</p>"}},
         {"does not contain a valid email.html file (in XML format)\n - Where: line 1, column 7 of email.html\n"
          " - Fault: a byte that is not a character of the file's encoding\n"
          " - email.html must hold the message as XML: HTML with every element closed, in UTF-8 unless its first "
          "line declares another encoding"}},
        {{{"email.html", tooLarge}},
         {"Report template (Zip file) entry is too large\n - Entry: email.html\n - Limit: 32 MiB"}},
    };
    for (Case const& each : cases) {
        std::string output = run(each.entries);
        for (char const* part : each.expected)
            EXPECT_TRUE(has(output, part)) << output << "\nlacks\n" << part;
        // A package's fault is the person's to mend: no reader's state or function reaches them.
        for (char const* internal : {"In xml::Reader", "in state", "Charset:"})
            EXPECT_FALSE(has(output, internal)) << output;
    }
    // A file that is no zip archive (a text given for an e-mail template) says what one must be.
    std::string failure = reporttest::failureOf(
        [&] { XmlReport::create(reporttest::templateBlock("not a zip"), com::String("Welcome")); });
    EXPECT_TRUE(has(failure,
                    "Report template (Zip file) is not a zip archive\n - An e-mail template is a zip archive "
                    "holding the message as email.html"))
        << failure;
    EXPECT_FALSE(has(failure, "size>0")) << failure;
}

TEST_F(XmlReportRun, BracketFaultsNameTheTextNodeAndTheirPlace)
{
    struct Case {
        char const* body;
        char const* failure;
    };
    const Case cases[] = {
        {"<p>Dear {If x</p>",
         "Missing closing curly bracket\n - Source: (1:4) <p> 'Dear {If x'\n - Before: \"Dear {If x\"\n"},
        {"<p>\n ab}c</p>",
         "Closing curly bracket without opening bracket\n - Source: (1:4) <p> '\n ab}c'\n"
         " - Before: \"\n ab\"\n - After: \"}c\"\n"},
        {"<p>a{b{c}</p>",
         "Nested curly brackets\n - Source: (1:4) <p> 'a{b{c}'\n - Before: \"a{b\"\n"
         " - After: \"{c}\"\n"},
        // A tag inside the brackets splits the text: the first part is left open.
        {"<p>{If <b>x</b> True}</p>",
         "Missing closing curly bracket\n - Source: (1:4) <p> '{If '\n"
         " - Before: \"{If \"\n"},
        {"<p>0123456789abcdefghij}</p>",
         "Closing curly bracket without opening bracket\n - Source: (1:4) <p> '0123456789...'\n"
         " - Before: \"456789abcdefghij\"\n - After: \"}\"\n"},
    };
    for (Case const& each : cases)
        EXPECT_EQ(std::string("Structure of template is invalid\n - Template: Welcome\n") + each.failure,
                  body(each.body) + "\n")
            << each.body;
}

TEST_F(XmlReportRun, StructureDumpOfASmallBody)
{
    XmlReport* report =
        compile({{"email.html", "<html>\n <p class=\"{a}\">Dear {If\r\n True}you{End If}</p><!--x-->\n</html>"}});
    reporttest::DumpLines writer;
    report->dump(writer);
    // The statement over two lines is one sentence holding the line break; the reader reads CR LF
    // as LF.
    EXPECT_EQ("document\n"
              "element (1:1) <html>\n"
              "text (1:7) <html> '\n '\n"
              " - white space\n"
              "element (2:2) <html/p>\n"
              "text (2:17) <html/p> 'Dear {If\n ...'\n"
              "text (2:17) <html/p> 'Dear {If\n ...'\n"
              " - is: {If\n True}\n"
              "text (2:17) <html/p> 'Dear {If\n ...'\n"
              "text (2:17) <html/p> 'Dear {If\n ...'\n"
              " - is: {End If}\n"
              "end element\n"
              "comment (3:22) <html> <!-- -->\n"
              "text (3:30) <html> '\n'\n"
              " - white space\n"
              "end element\n"
              "end document\n",
              writer.text);
}

TEST_F(XmlReportRun, SendBlocksGiveAddressesAndSubjectNotBody)
{
    struct Case {
        char const* body;
        std::vector<std::string> calls;
        char const* output;
    };
    const Case cases[] = {
        {"<html>{Send To}Jane Citizen {Email 'jane@example.com'}{End Send}<p>Hi</p></html>",
         {"address 3 'Jane Citizen ' <jane@example.com>"},
         "<html><p>Hi</p></html>\r\n"},
        {"<html>{Send Bcc}B{Email 'b@x'}{End Send}{Send Cc}C{Email 'c@x'}{End Send}"
         "{Send From}F{Email 'f@x'}{End Send}{Send Subject}{'Enrolment'}{End Send}</html>",
         {"address 0 'B' <b@x>", "address 1 'C' <c@x>", "address 2 'F' <f@x>", "subject 'Enrolment'"},
         // An element of statements only vanishes when they wrote nothing into it.
         ""},
        // White space between statements adds one space at most; inside literal text it stays.
        {"<html><p>{Send Subject}<b>Your</b>\n  {'new'}  \n<i>course</i>  a  b{End Send}</p>B</html>",
         {"subject 'Your new course  a  b'"},
         "<html>B</html>\r\n"},
        // An e-mail statement inside a subject is accepted and sets nothing.
        {"<p>{Send Subject}Hello {Email 'x@y'}{End Send}</p>", {"subject 'Hello '"}, ""},
        {"<p>{Send To}{If False}Not{Else}Yes{End If} {Email 'a@b'}{End Send}</p>", {"address 3 'Yes ' <a@b>"}, ""},
        {"<html><p>{Send To}<b>Jane</b><!--c--> <br/>{Email 'j@x'}{End Send}</p>!</html>",
         {"address 3 'Jane ' <j@x>"},
         "<html>!</html>\r\n"},
    };
    for (Case const& each : cases) {
        std::vector<std::string> calls;
        std::string output = body(each.body, &calls);
        EXPECT_EQ(each.output, output) << each.body;
        EXPECT_EQ(each.calls, calls) << each.body;
    }
}

TEST_F(XmlReportRun, SendStatementsOutOfPlace)
{
    struct Case {
        char const* body;
        char const* errors;
    };
    const Case cases[] = {
        {"<p>{If True}{Send To}x{End Send}{End If}</p>", "1:13: Not allowed inside {If} [0,7]\n"},
        {"<p>{Send Foo}</p>", "1:4: Name not found [0,8]\n"},
        {"<p>{Email 'a@b'}</p>", "1:4: Name not found [0,5]\n"},
        {"<p>{Send To}{Email 'a@b'}</p>", "1:4: Unfinished {Send} command, at end of Document\n"},
        {"<p>{End Send}</p>", "1:4: Name not found [0,8]\n"},
        {"<p>{Send To Jane}x{End Send}</p>",
         "1:4: Unexpected at end of statement [8,12]\n1:19: Name not found [0,8]\n"},
        {"<p>{Send To}{If True}{Email 'a@b'}{End If}{End Send}</p>", "1:22: Not allowed inside {If} [0,11]\n"},
        {"<p>{Include Student Globally}Text{End Include}</p>",
         "1:30: Text not allowed within an {Include} statement\n"},
        // Inside a block the words of the whole template are values.
        {"<p>{Send To}{Declare X As Number}{End Send}</p>", "1:13: Name not found [0,19]\n"},
    };
    for (Case const& each : cases)
        EXPECT_EQ(each.errors, body(each.body)) << each.body;
}

TEST_F(XmlReportRun, InlineAndAttachmentParts)
{
    std::vector<std::string> calls;
    std::string output = run({{"email.html", "<p>Hi</p>"},
                              {"inline\\logo.png", "PNG"},
                              {"Attachment\\terms.pdf", "PDF"},
                              {"inline\\sub\\x.png", "no"},
                              {"inline\\", ""},
                              {"attachment\\Thumbs.db", "no"},
                              {"other\\y.txt", "no"}},
                             &calls);
    EXPECT_EQ("<p>Hi</p>\r\n", output);
    EXPECT_EQ((std::vector<std::string>{"inline logo.png", "attachment terms.pdf"}), calls);
    EXPECT_EQ((std::vector<std::string>{"PNG", "PDF"}), parts);

    // An archive of another maker, its names written with "/".
    std::string file = reporttest::temporaryFile("package", "");
    platform::CapturedRun made = reporttest::runTool(
        {"/usr/bin/python3", "-c",
         "import sys,zipfile;z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED);"
         "z.writestr('EMAIL.html','<p>{If True}Hi{End If}</p>');z.writestr('inline/logo.png','PNG');"
         "z.writestr('inline/sub/x.png','no');z.close()",
         file});
    ASSERT_EQ(0, made.exitCode) << made.errors;
    com::MemoryStream* bytes = com::MemoryStream::readFile(file::Path(file.c_str()));
    std::filesystem::remove(file);
    RecordingExecutor* executor = nullptr;
    XmlReport* report = XmlReport::create(bytes->takeBlock(), com::String("Welcome"));
    executor = RecordingExecutor::create(report);
    report->execute(nullptr, executor);
    EXPECT_EQ((std::vector<std::string>{"openOutput", "inline logo.png", "finish", "deliver", "close"}),
              executor->calls);
    EXPECT_EQ("<p>Hi</p>\r\n", executor->outputs.at(0));
}

TEST_F(XmlReportRun, LimitsABodyCanReach)
{
    auto nested = [](int depth, std::string const& inside) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "<div>";
        text += inside;
        for (int i = 0; i < depth; ++i)
            text += "</div>";
        return text;
    };
    for (int depth : {25, 120}) {
        std::string deep = body(nested(depth, "<b>{'bold'}</b>"));
        EXPECT_EQ(nested(depth, "<b>bold</b>") + "\r\n", deep);
        EXPECT_EQ("ok", reporttest::xmllint(deep));
    }

    // The reader's own limit comes before the structure check's.
    std::string refused = body("\n" + nested(300, "x"));
    EXPECT_TRUE(has(refused, "does not contain a valid email.html file (in XML format)")) << refused;
    EXPECT_TRUE(
        has(refused, " - Where: line 2, column 642 of email.html\n - Fault: elements nested too deeply to be read"))
        << refused;
}

}  // namespace xml_report_test
