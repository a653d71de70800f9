// Plain-text reports end to end, without a database: the structure check, lines and their breaks,
// the flow of If and Else, variables, the SMS statement, the dump, and the executor protocol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FolderTestSupport.h"
#include "ReportRunSupport.h"
#include "ReportTemplateSupport.h"
#include "StreamTestSupport.h"
#include "io/comStream.h"
#include "platform/Files.h"
#include "query/ModelOfVariable.h"
#include "report/ReportExecute.h"
#include "shell/ErrorPage.h"

namespace txt_report_test {

using namespace framework;
using reporttest::RecordingExecutor;
using reporttest::templateBlock;

// Lets a test write a template as a plain string and read back one string, whatever the outcome.
// Tests that need the report itself, for a dump, a listing or several runs, call compile() and
// drive it on their own.
class TxtReportRun : public reporttest::ReportTemplate {
protected:
    // A structure fault leaves here as an exception, while statement errors stay on the report, so
    // a caller asks hasErrors() before running it. The name matters to the tests, since failure
    // texts quote it as "Template: Letter" or "Name: Letter".
    TxtReport* compile(std::string const& text, char const* name = "Letter")
    {
        return TxtReport::create(templateBlock(text), com::String(name));
    }
    // The output of one run, or the template's errors ("line: message [start,end]"), or the
    // failure's text.
    std::string run(std::string const& text)
    {
        // failureOf answers "no exception" when the lambda ends normally, and that text decides
        // below whether the output or the failure is returned.
        std::string failure;
        std::string output;
        failure = reporttest::failureOf([&] {
            TxtReport* report = compile(text);
            if (report->hasErrors()) {
                // Statement errors end the run before execute. The return leaves only the lambda,
                // so the placed error lines still come back as the output.
                output = reporttest::placedLines(*report->document());
                return;
            }
            RecordingExecutor* executor = RecordingExecutor::create(report);
            report->execute(nullptr, executor);
            // at() throws when the run recorded no output, where an index would read past the end.
            output = executor->outputs.at(0);
        });
        return failure == "no exception" ? output : failure;
    }
};

TEST_F(TxtReportRun, FlowOfConditions)
{
    // Declared outside the loop because the template of the last round, 48 Ifs deep, is used again
    // after it.
    std::string nested;
    // "Document" is the first open block, so 48 Ifs are the most a template can nest.
    for (int depth : {15, 16, 48}) {
        nested.clear();
        for (int i = 0; i < depth; ++i)
            nested += "{If True}";
        nested += "x";
        for (int i = 0; i < depth; ++i)
            nested += "{End If}";
        EXPECT_EQ("x", run(nested)) << depth;
    }
    // One more If makes 49, and with the document itself 50 open blocks. Each "{If True}" takes 9
    // characters, so the If that goes too far starts at column 48 * 9 + 1 = 433. Asking for
    // position 0 makes this the first error and leaves room for others after it.
    EXPECT_EQ(0u, run("{If True}" + nested + "{End If}").find("1:433: Too many nested commands (at most 49)"));
    struct Case {
        char const* text;
        char const* output;
    };
    // The first row checks that an inner Else cannot switch output on inside a skipped block: B, C
    // and D all stay out and only E is written. A Flag without a value counts as not true, so both
    // its conditions fail and the Else gives C. Once a branch was taken, a later Else If True is
    // passed over, as the second row shows.
    const Case cases[] = {
        {"{Declare Flag As Boolean}{If False}A{If Flag}B{Else}C{End If}D{End If}E", "E"},
        {"{If True}A{Else If True}B{Else}C{End If}", "A"},
        {"{If False}A{Else If True}B{Else}C{End If}", "B"},
        {"{If False}A{Else If False}B{Else}C{End If}", "C"},
        {"{Declare Flag As Boolean}{If Flag}A{Else If Flag}B{Else}C{End If}", "C"},
        {"{If True}A{Else If False}B{Else}C{End If}{If False}{Else}D{End If}", "AD"},
    };
    for (Case const& each : cases)
        EXPECT_EQ(each.output, run(each.text)) << each.text;
}

TEST_F(TxtReportRun, VariablesChangeOnlyWhereTextIsProduced)
{
    struct Case {
        char const* text;
        char const* output;
    };
    // An amount without a value counts as nothing in a sum: adding $5 to it gives $5.00, and
    // adding it to $1 leaves $1.00. With a start of $1, two increments give 1 + 5 + 5 = $11.00.
    // Increment and Assign inside a false block have no effect, so Count is still 2 after it.
    const Case cases[] = {
        {"{Declare Total As Money}{Increment Total By $5}{Total}", "$5.00"},
        {"{Declare Total As Money = $1}{Increment Total By $5}{Increment Total By $5}{Total}", "$11.00"},
        {"{Declare Total As Money = $1}{Declare Nothing As Money}{Increment Total By Nothing}{Total}", "$1.00"},
        {"{Declare Count As Number = 2}{If False}{Increment Count By 1}{Assign Count = 9}{Count}{End If}{Count}", "2"},
        {"{Declare Count As Number = 2}{Assign Count = 7}{Count}", "7"},
        {"{True} {False}", "Yes No"},
        {"{Declare Surname As String}[{Surname}]", "[]"},
    };
    for (Case const& each : cases)
        EXPECT_EQ(each.output, run(each.text)) << each.text;
}

TEST_F(TxtReportRun, LinesAndTheirBreaks)
{
    struct Case {
        char const* text;
        char const* output;
    };
    // Each break is written as the template has it, CR LF, LF or CR. A line goes together with its
    // break when it holds statements, writes no text and has at most white space besides, so an
    // empty Surname removes its line. The blank line of "a\n\nb" holds no statement and stays.
    const Case cases[] = {
        {"one\r\ntwo\nthree\rfour", "one\r\ntwo\nthree\rfour"},
        {"a\n{Declare Total As Money}\nb\n", "a\nb\n"},
        {"a\n  {If True}  \nb\n{End If}\n", "a\nb\n"},
        {"a\n{Declare Surname As String}{Surname}\nb", "a\nb"},
        {"a\n\nb", "a\n\nb"},
        {"a\n{If False}\nhidden\n{End If}\nb\n", "a\nb\n"},
        {"keep {braces} out", "keep  out"},
    };
    for (Case const& each : cases) {
        // The template's braces word is a value statement naming nothing: its error shows.
        std::string output = run(each.text);
        // Columns count from 1 and an error is placed at the opening bracket: "keep " fills
        // columns 1 to 5, so the statement is at 6.
        if (std::string(each.text).find("{braces}") != std::string::npos)
            EXPECT_EQ(0u, output.find("1:6: Name not found")) << output;
        else
            EXPECT_EQ(each.output, output) << each.text;
    }
}

TEST_F(TxtReportRun, StructureFaultsNameThePlace)
{
    struct Case {
        std::string text;
        std::string lines;
    };
    // Places count characters from 0 and are shown in hexadecimal, then decimal. An open bracket
    // is reported where its line ends, not where it began: "x {If True" is 10 characters long,
    // hence 0000000a. In the nested case 20 characters and "{If " put the second bracket at 24,
    // and the text before it is cut to the last 16 characters.
    const Case cases[] = {
        {"ab\tc",
         "Invalid character\n - Character: 0x09\nStructure of template is invalid\n - Template: Letter\n"
         " - At: 00000002 (2)\n - Before: \"ab\"\n - After: \"\tc\""},
        {"Caf\xe9", "Invalid character\n - Character: 0xe9\n"},
        {"x {If True\ny",
         "Missing closing curly bracket\nStructure of template is invalid\n - Template: Letter\n"
         " - At: 0000000a (10)\n"},
        {"a } b", "Closing curly bracket without opening bracket\n"},
        {"0123456789abcdefghij{If {x}",
         "Nested curly brackets\nStructure of template is invalid\n - Template: Letter\n - At: 00000018 (24)\n"
         " - Before: \"89abcdefghij{If \"\n - After: \"{x}\""},
    };
    for (Case const& each : cases) {
        // Compiling alone raises these faults, with no executor involved.
        std::string text = reporttest::failureOf([&] { compile(each.text); });
        // The expected lines are compared as the start of the failure, so a row may stop before
        // the place or the surrounding text.
        EXPECT_EQ(0u, text.find(each.lines)) << text;
    }
}

TEST_F(TxtReportRun, StatementErrorsOfTheKind)
{
    EXPECT_EQ("2:1: Text not alowed within an {Include} statement\n",
              run("{Include Student Globally}\nhello\n{End Include}\n"));
    // The declaration is 27 characters long, so the SMS statement begins at column 28. The range
    // counts from just after the bracket with its end excluded: in "SMS To Surname" the name
    // covers 7 up to 14.
    EXPECT_EQ("1:28: Must be a phone number [7,14]\n", run("{Declare Surname As String}{SMS To Surname}"));
}

TEST_F(TxtReportRun, DumpOfATwoLineTemplate)
{
    TxtReport* report = compile("Hi {True}\r\nend");
    reporttest::DumpLines writer;
    report->dump(writer);
    // Positions count the break too: "{True}" ends at 9, CR LF takes 9 and 10, and the second
    // paragraph starts at 11. An opening line shows up to 8 characters that follow, an end line up
    // to 8 that precede, and break characters are left out. So the last line shows "ue}end", 6
    // visible characters and the two of the break.
    EXPECT_EQ("document\n"
              " - at:     0 has: \"Hi {True\"\n"
              "paragraph\n"
              " - at:     0 has: \"Hi {True\"\n"
              "sentence\n"
              " - at:     0 has: \"Hi \"\n"
              "end sentence\n"
              " - at:     3 has: \"Hi \"\n"
              "sentence\n"
              " - at:     3 has: \"{True}\"\n"
              " - is: {True}\n"
              "end sentence\n"
              " - at:     9 has: \"{True}\"\n"
              "end paragraph\n"
              " - at:    11 has: \"{True}\"\n"
              "paragraph\n"
              " - at:    11 has: \"end\"\n"
              "sentence\n"
              " - at:    11 has: \"end\"\n"
              "end sentence\n"
              " - at:    14 has: \"end\"\n"
              "end paragraph\n"
              " - at:    14 has: \"end\"\n"
              "end document\n"
              " - at:    14 has: \"ue}end\"\n",
              writer.text);
}

// The listing the page shows after a run: the report's name in bold, then the dump line by line,
// its braces kept as the template has them.
TEST_F(TxtReportRun, TheListingIsTheNameThenTheDumpLineByLine)
{
    TxtReport* report = compile("Hi {True}\r\nend");
    reporttest::DumpLines writer;
    report->dump(writer);
    // Built from a dump of the same report, so a change in the dump's format alone does not break
    // this test.
    const std::string expected = "Letter\n" + writer.text;
    const std::vector<PageParagraph> listing = report->listing();
    std::string got;
    for (const PageParagraph& paragraph : listing)
        got += paragraph.text() + "\n";
    EXPECT_EQ(expected, got);
    // Fatal on purpose: the next line indexes the first paragraph, which an empty listing does not
    // have.
    ASSERT_FALSE(listing.empty());
    EXPECT_EQ(PageRun::Bold, listing[0].runs.at(0).kind);
    EXPECT_NE(std::string::npos, got.find(" - is: {True}\n")) << got;
}

TEST_F(TxtReportRun, ProtocolOfRuns)
{
    TxtReport* report = compile("{Declare Count As Number = 1}{Count}");
    RecordingExecutor* executor = RecordingExecutor::create(report);
    report->execute(nullptr, executor);
    // The same report and executor run a second time to show that nothing is carried over: the
    // outputs are "1" and "1", not "1" and "11".
    report->execute(nullptr, executor);
    EXPECT_EQ((std::vector<std::string>{"openOutput", "finish", "deliver", "close", "openOutput", "finish", "deliver",
                                        "close"}),
              executor->calls);
    EXPECT_EQ((std::vector<std::string>{"1", "1"}), executor->outputs);

    // A stream that refuses: the run fails with the report's name and is not delivered.
    struct Refusing : com::Stream {
        // Claims to be writable, so that the failure comes from the short count of write and not
        // from an earlier refusal.
        bool streamCanWrite() override { return true; }
        // Reports zero bytes without throwing. The run has to compare this count with what it
        // asked for to notice the loss.
        void write(const void*, int32_t, int32_t& written) override { written = 0; }
    };
    RecordingExecutor* failing = RecordingExecutor::create(report);
    failing->stream.adopt(new Refusing());
    std::string text = reporttest::failureOf([&] { report->execute(nullptr, failing); });
    EXPECT_NE(std::string::npos, text.find("Executing report\n - Name: Letter\n")) << text;
    EXPECT_NE(std::string::npos, text.find("Only partial data written to stream")) << text;
    // The run stopped while writing: finish, deliver and close were not called after openOutput.
    EXPECT_EQ((std::vector<std::string>{"openOutput"}), failing->calls);

    // Questions only, in template order; a report without errors answers so.
    TxtReport* asking = compile("{Ask For Student}{Declare Total As Money}{Ask For Start Date As Date}");
    ASSERT_FALSE(asking->hasErrors());
    std::vector<std::string> asked;
    ReportBase::IterateAsk walk(asking);
    ReportAsk* ask = nullptr;
    // ask is read only after next answered true, since it starts as null.
    while (walk.next(ask))
        asked.push_back(ReportInterpretBase::wordsOf(ask->variable()->naturalName()).text());
    // The Declare between the two questions is passed over, and the name of the second ends before
    // its "As Date".
    EXPECT_EQ((std::vector<std::string>{"Student", "Start Date"}), asked);
}

TEST(ReportExecutor, OutputFileNames)
{
    struct Case {
        char const* name;
        char const* file;
    };
    // The extension is added only where the name lacks it, and upper case counts as having it.
    // Folders are cut off at either kind of slash, so a report's name cannot choose where the file
    // goes.
    const Case cases[] = {
        {"Letter", "Letter.rtf"},
        {"Letter.RTF", "Letter.RTF"},
        {"C:\\Templates\\Letter", "Letter.rtf"},
        {"../../etc/Letter", "Letter.rtf"},
    };
    for (Case const& each : cases)
        EXPECT_STREQ(each.file, ReportExecutor::outputFileName(com::String(each.name), com::String(".rtf")).cString())
            << each.name;
}

}  // namespace txt_report_test

namespace txt_report_test {

// A report over a document that was never started: no error list at all.
class Unstarted : public ReportBase {
public:
    ReportDocument* document() const override { return &_document; }

private:
    // Mutable because document() is const yet hands out a pointer through which the document can
    // be changed.
    mutable reporttest::TestDocument _document;
};

TEST_F(TxtReportRun, ErrorsOfTheReport)
{
    com::Retained<Unstarted> unstarted;
    unstarted.adopt(new Unstarted());
    // Without an error list the answer is false, not a failure.
    EXPECT_FALSE(unstarted->hasErrors());

    TxtReport* report = compile("Dear {Nobody}\n");
    // The unknown name does not stop compile(); it is kept as an error for the page. Fatal here,
    // as the page below is built from that error.
    ASSERT_TRUE(report->hasErrors());
    std::vector<std::string> lines;
    for (PageParagraph const& paragraph : report->errorPage()->document())
        lines.push_back(paragraph.text());
    // One error gives three paragraphs: the message, the report with its place, and the statement
    // with the marks set around the faulty name inside its brackets.
    EXPECT_EQ((std::vector<std::string>{"Error: Name not found", "<9F>\tLetter @ 1:6", "<9F>\t{<C4>Nobody<C3>}"}),
              lines);
}

// A saved report is the user's alone whatever the umask, also where it replaces a file readable by
// all, and so is a new one.
TEST_F(TxtReportRun, SavingTheMemory)
{
    streamtest::TemporaryFolder folder;
    // Holds until the test ends, so the files below are all created under it.
    testing_support::UmaskScope open;
    TxtReport* report = compile("saved");
    RecordingExecutor* executor = RecordingExecutor::create(report);
    // The memory text can be asked for only after openMemory(); before that an assertion fails.
    EXPECT_EQ("_memory!=0", reporttest::assertionOf([&] { executor->memoryText(); }));
    // The report is not run here. The memory is filled by hand with the 10 characters of "saved
    // text".
    executor->openMemory()->writeAll("saved text", 10);
    // Puts a file in the way, so that saveAs has to replace it and cannot keep its permissions.
    streamtest::writeFile(folder.file("out.txt").native(), "old");
    executor->saveAs(folder.file("out.txt"));
    EXPECT_EQ("saved text", std::string(com::MemoryStream::readFile(folder.file("out.txt"))->toString().text()));
    EXPECT_TRUE(executor->saveAsNew(folder.file("new.txt")));
    // A name already taken is answered with false, not an exception. The memory survives being
    // saved, so one executor serves all these calls.
    EXPECT_FALSE(executor->saveAsNew(folder.file("new.txt")));
    for (const char* name : {"out.txt", "new.txt"})
        EXPECT_EQ(0600u, platform::filePermissions(folder.file(name).native()).value()) << name;

    // saveAs does not create missing folders. It fails and names both the report and the path.
    file::Path missing = folder.file("no/such/folder/out.txt");
    std::string text = reporttest::failureOf([&] { executor->saveAs(missing); });
    EXPECT_NE(std::string::npos, text.find("Saving report\n - Name: Letter\n - As: " + missing.native())) << text;
}

}  // namespace txt_report_test
