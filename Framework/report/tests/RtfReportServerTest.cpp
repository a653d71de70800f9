// RTF letters run over rows on real MariaDB and PostgreSQL servers. Each letter is read back by
// unrtf, a reader of RTF of its own, besides the checks on its bytes: groups balanced, row
// definitions written only where they change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ReportRunSupport.h"
#include "ReportServerSupport.h"
#include "report/RtfReport.h"

namespace rtf_report_server_test {

using namespace framework;
using reporttest::RecordingExecutor;

int count(std::string const& text, std::string const& part)
{
    int found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}

// The lines of a reader's text joined by "|": empty lines, the blanks and tabs a reader puts around
// table cells, a byte-order mark and unrtf's own header left out.
std::string joinedLines(std::string const& text)
{
    std::istringstream in(text);
    std::string line, joined;
    while (std::getline(in, line)) {
        if (line.rfind("\xef\xbb\xbf", 0) == 0)
            line.erase(0, 3);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
            line.pop_back();
        while (!line.empty() && line.front() == '\t')
            line.erase(0, 1);
        if (!line.empty() && line.rfind("###", 0) != 0 && line.rfind("-----", 0) != 0)
            joined += (joined.empty() ? "" : "|") + line;
    }
    return joined;
}

// The text unrtf reads from the letter; it writes the letter's own code page, Windows-1252.
std::string readBack(std::string const& rtf)
{
    std::filesystem::path file = reporttest::temporaryPath("letter.rtf");
    std::ofstream(file, std::ios::binary) << rtf;
    platform::CapturedRun read = reporttest::runTool({"unrtf", "--text", file.string()});
    std::filesystem::remove(file);
    return read.exitCode == 0 ? joinedLines(read.output) : "unrtf failed";
}

// The text LibreOffice reads from each letter (UTF-8).
std::vector<std::string> libreOfficeTexts(std::vector<std::string> const& letters)
{
    std::filesystem::path folder = reporttest::temporaryPath("letters");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> command = {"soffice",
                                        "-env:UserInstallation=file://" + folder.string() + "/profile",
                                        "--headless",
                                        "--convert-to",
                                        "txt:Text (encoded):UTF8",
                                        "--outdir",
                                        folder.string()};
    for (size_t index = 0; index < letters.size(); ++index) {
        std::filesystem::path file = folder / ("letter" + std::to_string(index) + ".rtf");
        std::ofstream(file, std::ios::binary) << letters[index];
        command.push_back(file.string());
    }
    std::vector<std::string> texts;
    if (reporttest::runTool(command, folder.string()).exitCode != 0)
        return texts;
    for (size_t index = 0; index < letters.size(); ++index) {
        std::ifstream in(folder / ("letter" + std::to_string(index) + ".txt"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(joinedLines(text.str()));
    }
    std::filesystem::remove_all(folder);
    return texts;
}

class RtfReportServer : public reporttest::ReportServer {
protected:
    void SetUp() override
    {
        BuiltSchema::SetUp();
        FrameworkBuilder build;
        auto atom = [](char const* text) { return com::Atom::intern(text); };
        student = build.addTable(atom("Student"), false, false, false, false);
        build.addStringField(student, atom("surname"), frameworkType::string, 40, "Citizen", 1);
        build.addNumberField(student, atom("count"));
        build.addDateField(student, atom("start"));
        framework->completeNames();

        openDatabase("vanto_rtf");
        run("create table [Student] ([_identity] int primary key, [surname] varchar(40) null, [count] int null, "
            "[start] date null)");
        run("insert into [Student] values (1, 'Able', 1, '2021-05-03')");
        run("insert into [Student] values (2, 'Baker{1}', 2, '2021-05-11')");
        run("insert into [Student] values (3, 'Jos\xe9', 3, '2021-05-21')");
        run("insert into [Student] values (4, 'Dunn', 4, '2021-05-22')");
    }
    // The letter's RTF, the template's errors, or the failure.
    std::string letter(std::string const& body, std::vector<int> const& bulk = {},
                       std::vector<std::string>* calls = nullptr)
    {
        std::string written;
        std::string failure = reporttest::failureOf([&] {
            com::MemoryStreamBlock* block =
                reporttest::templateBlock("{\\rtf1\\ansi\\ansicpg1252 " + reporttest::typedStatements(body) + "}");
            RtfReport* report = bulk.empty()
                ? RtfReport::create(block, com::String("Letter"))
                : RtfReport::create(block, com::String("Letter"), com::String("Student"), bulk);
            if (report->hasErrors()) {
                for (std::string const& line : reporttest::placedErrors(*report->document()))
                    written += line + "\n";
                return;
            }
            RecordingExecutor* executor = RecordingExecutor::create(report);
            report->execute(nullptr, executor);
            written = executor->outputs.at(0);
            if (calls)
                *calls = executor->calls;
        });
        return failure == "no exception" ? written : failure;
    }

    ModelOfTable* student = nullptr;
};

std::string const all = "\\pard {Include Student Globally}{Sort By Count}{End Include}\\par ";
std::string const none = "\\pard {Include Student Globally}{Count == 99}{End Include}\\par ";
std::string const row = "\\trowd\\trgaph108\\trleft0\\trbrdrt\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 \\cellx3000 ";

TEST_P(RtfReportServer, LettersReadBackAsWritten)
{
    struct Case {
        std::string body;
        char const* text;
    } const cases[] = {
        // A paragraph whose statements write nothing goes with its paragraph mark; text beside a
        // value stays.
        {"\\pard A\\par \\pard {If False}x{End If}\\par \\pard B\\par ", "A|B"},
        {none + "\\pard Dear {If False}x{End If}\\par ", "Dear"},
        {"\\pard {Ask For Student}Dear {\\b {Surname}},\\par ", "Dear Able,"},
        {all + "\\pard {Repeat Student}{Surname};{End Repeat}\\par ", "Able;Baker{1};Jos\xe9;Dunn;"},
        {"\\pard {Ask For Student}{Start # Day Month}\\par ", "3rd May, 2021"},
        // Sections repeated over the rows, and over none only the framing.
        {all + "\\pard {Repeat Section Student}Page of {Surname}\\par ",
         "Page of Able|Page of Baker{1}|Page of Jos\xe9|Page of Dunn"},
        {none + "\\pard {Repeat Section Student}Page of {Surname}\\par \\sect \\pard After\\par ", "After"},
        // Rows repeated, and over no rows none.
        {all + row + "\\pard\\intbl {List Student}{Surname}\\cell\\row \\pard After\\par ",
         "Able|Baker{1}|Jos\xe9|Dunn|After"},
        {none + row + "\\pard\\intbl Head\\cell\\row " + row + "\\pard\\intbl {List Student}{Surname}\\cell\\row ",
         "Head"},
    };
    std::vector<std::string> letters;
    for (auto const& each : cases) {
        std::string rtf = letter(each.body);
        EXPECT_EQ(0, reporttest::rtfGroupBalance(rtf)) << each.body << "\n" << rtf;
        EXPECT_EQ(each.text, readBack(rtf)) << each.body << "\n" << rtf;
        letters.push_back(rtf);
    }
    // LibreOffice reads them the same: all converted in one call, as it is slow to start.
    std::vector<std::string> texts = libreOfficeTexts(letters);
    ASSERT_EQ(letters.size(), texts.size());
    for (size_t index = 0; index < texts.size(); ++index) {
        std::string expected = cases[index].text;
        for (size_t at = expected.find('\xe9'); at != std::string::npos; at = expected.find('\xe9'))
            expected.replace(at, 1, "\xc3\xa9");
        EXPECT_EQ(expected, texts[index]) << cases[index].body;
    }
}

TEST_P(RtfReportServer, BytesOfValuesAndRows)
{
    std::string rtf = letter("\\pard {Ask For Student}{Start # Day Month}\\par ");
    EXPECT_NE(std::string::npos, rtf.find("3{\\super rd} May, 2021")) << rtf;
    rtf = letter(all + "\\pard {Repeat Student}{Surname};{End Repeat}\\par ");
    EXPECT_NE(std::string::npos, rtf.find("Baker\\{1\\};\\pard Jos\\'e9;")) << rtf;
    // The section's second round follows a section break and a line end.
    rtf = letter(all + "\\pard {Repeat Section Student}{Surname}\\par ");
    EXPECT_EQ(3, count(rtf, "\\sect \r\n"));
    // Four entries: the three before the last closed by the separator, the last by its own edge;
    // a definition is written only where the format changes.
    rtf = letter(all + row + "\\pard\\intbl {List Student}{Separator Heavy}{Surname}\\cell\\row \\pard After\\par ");
    EXPECT_EQ(2, count(rtf, "\\trowd")) << rtf;
    EXPECT_EQ(4, count(rtf, "\\row"));
    EXPECT_EQ(1, count(rtf, "\\brdrw30")) << rtf;
}

TEST_P(RtfReportServer, BulkRunsWriteALetterARecord)
{
    std::vector<std::string> calls;
    std::string rtf = letter("\\pard {Ask For Student}{Declare Seen As Number}{Seen}|{Assign Seen = 7}Dear "
                             "{Surname}\\par ",
                             {1, 2, 4}, &calls);
    EXPECT_EQ(2, count(rtf, "\\sect ")) << rtf;
    // The globals run again before each record: Seen is null again every time.
    EXPECT_EQ("|Dear Able||Dear Baker{1}||Dear Dunn", readBack(rtf));
    EXPECT_EQ((std::vector<std::string>{"openOutput", "finish", "deliver", "close"}), calls);
}

TEST_P(RtfReportServer, AFailedRunIsNeitherDeliveredNorClosed)
{
    RtfReport* report = RtfReport::create(
        reporttest::templateBlock("{\\rtf1 \\pard " +
                                  reporttest::typedStatements(
                                      "{Include Student Globally}{End Include}{Repeat Student}{Surname}{End Repeat}") +
                                  "\\par}"),
        com::String("Letter"));
    ASSERT_FALSE(report->hasErrors());
    RecordingExecutor* executor = RecordingExecutor::create(report);
    struct Refusing : com::Stream {
        bool streamCanWrite() override { return true; }
        void write(const void*, int32_t, int32_t&) override { throw e::Failure("Disk full"); }
    };
    executor->stream.adopt(new Refusing());
    std::string failure = reporttest::failureOf([&] { report->execute(nullptr, executor); });
    EXPECT_NE(std::string::npos, failure.find("Executing report\n - Name: Letter")) << failure;
    EXPECT_EQ((std::vector<std::string>{"openOutput"}), executor->calls);
}

INSTANTIATE_TEST_SUITE_P(Server, RtfReportServer,
                         ::testing::Values(testsupport::Server::MariaDB, testsupport::Server::PostgreSQL),
                         reporttest::serverName);

}  // namespace rtf_report_server_test
