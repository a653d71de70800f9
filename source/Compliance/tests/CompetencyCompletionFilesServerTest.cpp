// The three competency completion files on MariaDB and PostgreSQL, byte for byte and by their line
// lengths (awk after the CR is stripped); a second run that overwrites them; a write that fails
// part-way, which leaves the earlier file; a failure's context lines; and "Cancel" on the page
// that runs the thread.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CompetencyCompletionFixture.h"
#include "Compliance/CompetencyCompletion.h"
#include "Compliance/CompetencyCompletionThread.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"
#include "io/filePath.h"
#include "platform/Files.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvWrite.h"

namespace competencycompletionfilestest {

using compliancetest::fileBytes;

// The field forms alone: cut, padded, zero-padded, never cut when longer.
TEST(CompetencyCompletionFields, TextIsCutAndPaddedNumbersZeroPadded)
{
    // A negative number marks a row as a text case, and zero or more marks it as a number case, so
    // the last row still reaches writeNumber and expects "000000". Text is cut as well as padded:
    // fourteen characters at width 10 come out as "RTO1234567". A number is only padded: 1234567
    // at width 6 keeps its seven digits.
    struct Case {
        std::string text;
        int number;
        int width;
        std::string expected;
    } cases[] = {
        {"RTO12345678901", -1, 10, "RTO1234567"},
        {"RTO12", -1, 10, "RTO12     "},
        {"", -1, 4, "    "},
        {std::string(120, 'n'), -1, 100, std::string(100, 'n')},
        {"", 7, 6, "000007"},
        {"", 2025, 4, "2025"},
        {"", 1234567, 6, "1234567"},
        {"", 0, 6, "000000"},
    };
    for (const Case& each : cases) {
        com::AutoreleaseScope scope;
        com::Retained<com::MemoryStream> memory = com::MemoryStream::create(256);
        com::WriteToStream* writer = com::WriteToStream::create(memory.get());
        if (each.number < 0)
            CompetencyCompletionThread::writeText(*writer, com::String(each.text.c_str()), each.width);
        else
            CompetencyCompletionThread::writeNumber(*writer, each.number, each.width);
        EXPECT_EQ(each.expected, std::string(memory->toString().text())) << each.text << each.number;
    }
}

// Runs the export against the fixture's database and reads the result back from the documents
// folder, as bytes, line lengths and file names.
class CompetencyCompletionFilesServer : public compliancetest::CompetencyCompletionServer {
protected:
    void SetUp() override
    {
        CompetencyCompletionServer::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is asked for
        // here before the folder is looked up.
        if (HasFatalFailure())
            return;
        file::Path path;
        // The folder comes from the same function that writeFiles uses, so the tests read where
        // the export writes.
        competencyCompletionFolder(path);
        folder = path.native();
    }
    // The export run as the thread runs it; its failure's trace, empty when none.
    std::string runExport(int year = 2025)
    {
        com::AutoreleaseScope scope;
        com::Retained<CompetencyCompletionDetail> detail = CompetencyCompletionDetail::create();
        detail->setYear(year);
        // Lines are counted under the state of the student's home address, which is the state that
        // trainee gives to student().
        detail->setStateSource(CHOICE(CompetencyCompletionState, studentResidentialAddress));
        try {
            // A null progress is allowed: runExport puts a progress that shows nothing in its
            // place.
            CompetencyCompletionThread::runExport(*detail, nullptr);
        } catch (com::Exception& failure) {
            // The text is copied into the returned std::string before the autorelease scope above
            // ends.
            return failure.traceText().text();
        }
        return std::string();
    }
    std::string bytesOf(const char* name) { return fileBytes(std::filesystem::path(folder) / name); }
    // The lengths of the file's lines as awk counts them, the CR stripped.
    std::string lineLengths(const char* name)
    {
        // awk splits at the line feed alone and would count the carriage return, giving 141 for a
        // line of 140. The quotes keep a folder name with spaces in one piece.
        const std::string command =
            "tr -d '\\r' < '" + (std::filesystem::path(folder) / name).string() + "' | awk '{print length}'";
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, pipe) != nullptr)
                out += buffer;
            pclose(pipe);
        }
        // If the pipe cannot be opened the result is empty, which fails the comparison with the
        // expected lengths.
        return out;
    }
    std::vector<std::string> names()
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted before they are
        // compared with a list.
        std::sort(found.begin(), found.end());
        return found;
    }
    // A student of the state in the course, training in one module since February.
    void trainee(framework::ModelOfChoiceItem* state, int theCourse, int theModule,
                 framework::ModelOfChoiceItem* status = CHOICE(EnrolmentStatus, training),
                 const std::string& completion = "")
    {
        // The module enrolment has a start but no end date, so a trainee adds to the course counts
        // and leaves the unit file without a line.
        moduleEnrolment(enrolment(student(state), theCourse, status, completion), theModule,
                        CHOICE(ModuleEnrolmentStatus, training), "2025-02-01", "");
    }
    // Builds the expected line apart from the code under test. The widths are 10 + 4 + identifier
    // + 100 + 4 + 6 + 6, so a line has 140 characters with an identifier of 10 and 142 with one of
    // 12, before CR and LF. The two counts must be passed with their zeros, as in "000007".
    static std::string line(const std::string& identifier, const std::string& name, const char* state,
                            const char* total, const char* successful, std::size_t identifierWidth = 10)
    {
        std::string text = "RTO12     2025" + identifier;
        // The organisation and year take the first 14 characters. The resize then pads the
        // identifier to its width: "ABC" gets seven spaces at width 10.
        text.resize(14 + identifierWidth, ' ');
        std::string fitted = name.substr(0, 100);
        fitted.resize(100, ' ');
        std::string code = state;
        code.resize(4, ' ');
        return text + fitted + code + total + successful + "\r\n";
    }

    std::string folder;
};

TEST_P(CompetencyCompletionFilesServer, TheFilesHoldTheCountsByteForByte)
{
    organisation("RTO12", "Example Training");
    // Both the name, with 110 characters, and the diploma's identifier, with eleven, are longer
    // than their fields, so the lines below show them cut to 100 and 10.
    const std::string longName(110, 'n');
    const int diploma = course("BSB50120XYZ", longName);
    const int empty = course("ABC", "");
    // A course without enrolments has no counts for a state and must get no line, not a line of
    // zeros.
    course("ZZZ", "Never enrolled");
    const int theModule = module("BSBWHS", "Work health");
    for (int i = 0; i < 7; ++i)
        trainee(CHOICE(State, newSouthWales), diploma, theModule);
    trainee(CHOICE(State, tasmania), diploma, theModule, CHOICE(EnrolmentStatus, completedSuccessfully), "2025-06-01");
    trainee(CHOICE(State, victoria), empty, theModule);
    ASSERT_EQ("", runExport());

    std::string organisationLine = "RTO12     Example Training";
    // The identifier's 10 characters and the name's 100 make 110; the "N" and the four digits of
    // the year bring the line to 115.
    organisationLine.resize(110, ' ');
    EXPECT_EQ(organisationLine + "N2025\r\n", bytesOf(CompetencyCompletionThread::OrganisationFile));
    EXPECT_EQ("115\n", lineLengths(CompetencyCompletionThread::OrganisationFile));
    // "ABC" comes first although it was entered second, as the rows are read by identifier. Within
    // the diploma the states follow by code, NSW before TAS.
    EXPECT_EQ(line("ABC", "", "VIC", "000001", "000000") + line("BSB50120XY", longName, "NSW", "000007", "000000") +
                  line("BSB50120XY", longName, "TAS", "000001", "000001"),
              bytesOf(CompetencyCompletionThread::QualificationFile));
    EXPECT_EQ("140\n140\n140\n", lineLengths(CompetencyCompletionThread::QualificationFile));
    // No module enrolment ended in the year.
    EXPECT_EQ(" \r\n", bytesOf(CompetencyCompletionThread::UnitFile));
    EXPECT_EQ("1\n", lineLengths(CompetencyCompletionThread::UnitFile));

    // A second run writes all three again, the organisation's name read anew.
    other("update [TrainingOrganisation] set [name] = 'Renamed'");
    other("update [Course] set [name] = 'Diploma' where [_identity] = " + id(diploma));
    // This enrolment ended within the year, so it gives the unit file its first real line. It also
    // raises the Victorian total of "ABC" from 1 to 2.
    moduleEnrolment(enrolment(student(CHOICE(State, victoria)), empty), theModule,
                    CHOICE(ModuleEnrolmentStatus, assessed), "2025-02-01", "2025-05-01", 1);
    ASSERT_EQ("", runExport());
    organisationLine = "RTO12     Renamed";
    organisationLine.resize(110, ' ');
    EXPECT_EQ(organisationLine + "N2025\r\n", bytesOf(CompetencyCompletionThread::OrganisationFile));
    EXPECT_EQ(line("ABC", "", "VIC", "000002", "000000") + line("BSB50120XY", "Diploma", "NSW", "000007", "000000") +
                  line("BSB50120XY", "Diploma", "TAS", "000001", "000001"),
              bytesOf(CompetencyCompletionThread::QualificationFile));
    EXPECT_EQ(line("BSBWHS", "Work health", "VIC", "000001", "000001", 12),
              bytesOf(CompetencyCompletionThread::UnitFile));
    EXPECT_EQ("142\n", lineLengths(CompetencyCompletionThread::UnitFile));
    // The whole folder is compared, so a leftover or an extra copy from either run would show.
    EXPECT_EQ(
        (std::vector<std::string>{CompetencyCompletionThread::OrganisationFile,
                                  CompetencyCompletionThread::QualificationFile, CompetencyCompletionThread::UnitFile}),
        names());
    // They count the students of each course: the user's alone, however the process was started.
    for (const std::string& name : names())
        EXPECT_EQ(0600u, platform::filePermissions(folder + "/" + name).value()) << name;
}

// A write that fails part-way through the second file: the three are one set, so none of the new
// ones is put in, the earlier run's stay as they were (its organisation file, taken away since,
// stays away), and nothing of the run remains beside the folder.
TEST_P(CompetencyCompletionFilesServer, AFailedWriteLeavesTheEarlierFile)
{
    organisation("RTO12", "Example Training");
    const int theModule = module("M");
    trainee(CHOICE(State, victoria), course("C0"), theModule);
    ASSERT_EQ("", runExport());
    const std::string earlier = bytesOf(CompetencyCompletionThread::QualificationFile);
    const std::string earlierUnits = bytesOf(CompetencyCompletionThread::UnitFile);
    // One line of 140 characters with its CR and LF: the size that the limit below is reckoned
    // from.
    ASSERT_EQ(142u, earlier.size());
    // With the first course this makes nine lines, or 9 x 142 = 1,278 bytes. Seven lines (994
    // bytes) fit under the limit and the eighth crosses it, while the organisation file, at 117
    // bytes, is written whole.
    for (int i = 1; i <= 8; ++i)
        trainee(CHOICE(State, victoria), course("C" + std::to_string(i)), theModule);
    other("update [TrainingOrganisation] set [name] = 'Renamed'");
    // With the earlier organisation file gone, a new one put in by the failed run would show up in
    // names().
    std::filesystem::remove(std::filesystem::path(folder) / CompetencyCompletionThread::OrganisationFile);

    // Files may grow to 1,000 bytes: the nine lines of the second file do not fit.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error, which the
    // export can report. It is ignored before the limit is lowered and restored after the limit is
    // raised, so the default action never meets the low limit.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    // Only the soft limit is lowered; the hard one stays, so the process may raise the soft one
    // again.
    limited.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &limited);
    const std::string failure = runExport();
    // The limit covers every file this process writes, so it is lifted before the checks, which
    // may have output of their own to write.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_NE(std::string::npos, failure.find("Failed to complete Competency Completion Export")) << failure;
    EXPECT_EQ(earlier, bytesOf(CompetencyCompletionThread::QualificationFile));
    EXPECT_EQ(earlierUnits, bytesOf(CompetencyCompletionThread::UnitFile));
    EXPECT_EQ(
        (std::vector<std::string>{CompetencyCompletionThread::QualificationFile, CompetencyCompletionThread::UnitFile}),
        names());
    // The staging folder is made beside the export folder, not in it, so the parent is searched.
    // rfind from position 0 gives 0 just when the name starts with the prefix.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder).parent_path()))
        EXPECT_NE(entry.path().filename().string().rfind(CompetencyCompletionThread::StagingPrefix, 0), 0u)
            << entry.path();
}

TEST_P(CompetencyCompletionFilesServer, AFailureCarriesBothContextLines)
{
    trainee(CHOICE(State, victoria), course("C"), module("M"));
    const std::string failure = runExport();
    const std::size_t cause = failure.find("No training organisation has been entered");
    const std::size_t calculation = failure.find("Failed to calculate the Competency Completion Export");
    const std::size_t export_ = failure.find("Failed to complete Competency Completion Export");
    // These must stop the test: npos is the largest value, so a missing text could still pass the
    // order check below.
    ASSERT_NE(std::string::npos, cause) << failure;
    ASSERT_NE(std::string::npos, calculation) << failure;
    ASSERT_NE(std::string::npos, export_) << failure;
    // The outermost context first.
    EXPECT_LT(export_, calculation) << failure;
    // The calculation comes before writeFiles, so its failure leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / CompetencyCompletionThread::OrganisationFile));
}

// The page that runs the thread, as the export page does.
class ExportPage : public qv::Page {
public:
    explicit ExportPage(CompetencyCompletionDetail* detail) : qv::Page(com::String("Export")), _detail(detail) {}
    // The progress is made along with the document. makeThread hands it on, so the document has to
    // exist first; with a null progress the thread would be created without one.
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        qv::Document* document = qv::Page::makeDocument(focus);
        com::Retained<qv::Write> write = qv::Write::create();
        write->newPara(document, false);
        _progress = write->progress();
        write->close();
        return document;
    }
    qv::Thread* makeThread() override
    {
        // One page starts one export: a later call gets no thread.
        if (started)
            return nullptr;
        started = true;
        return CompetencyCompletionThread::create(this, _progress.get(), _detail.get());
    }
    // The trace is null unless the thread failed. A stop counts as no failure, since runExport
    // catches ThreadTerminated and returns false. The base class is told of failures only.
    void threadDidFinish(e::Trace* trace) override
    {
        finished = true;
        failed = trace != nullptr;
        if (trace != nullptr)
            qv::Page::threadDidFinish(trace);
    }
    bool started = false;
    bool finished = false;
    bool failed = false;

private:
    com::Retained<CompetencyCompletionDetail> _detail;
    com::Retained<com::Progress> _progress;
};

TEST_P(CompetencyCompletionFilesServer, ThePageRunsTheThreadAndCancelEndsItQuietly)
{
    organisation("RTO12", "Example Training");
    const int theModule = module("M");
    trainee(CHOICE(State, victoria), course("C"), theModule);
    com::Retained<CompetencyCompletionDetail> detail = CompetencyCompletionDetail::create();
    detail->setYear(2025);
    // The student lives in Victoria, yet the line below says QLD: with this source the state is
    // taken from the enrolment.
    detail->setStateSource(CHOICE(CompetencyCompletionState, enrolmentReportTo));
    com::Retained<ExportPage> page;
    page.adopt(new ExportPage(detail.get()));
    show(page.get());
    waitForForeThread();
    EXPECT_TRUE(page->finished);
    EXPECT_FALSE(page->failed);
    EXPECT_EQ(line("C", "Course", "QLD", "000001", "000000"), bytesOf(CompetencyCompletionThread::QualificationFile));

    // Many rows, so that the stop comes while the thread counts them.
    std::string sql;
    for (int i = 1; i <= 3000; ++i)
        sql += traineeSql(100000 + i, 1, theModule);
    other(sql);
    // Clears away the first page's files, so that a qualification file found at the end could only
    // come from the stopped run.
    std::filesystem::remove_all(folder);
    com::Retained<ExportPage> stopped;
    stopped.adopt(new ExportPage(detail.get()));
    show(stopped.get());
    // The thread has to be running still, or the stop would prove nothing.
    ASSERT_NE(nullptr, controller()->foreThread());
    fore()->stopThread();
    // Stopping only asks the thread to end, so the page and the folder are looked at after it has.
    waitForForeThread();
    EXPECT_FALSE(stopped->failed);
    EXPECT_EQ(nullptr, dynamic_cast<qv::Error*>(fore()));
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(folder) / CompetencyCompletionThread::QualificationFile));
}

// Supplies the servers that the TEST_P cases above run on; without an instantiation they would not
// run.
ODBC_ON_BOTH_SERVERS(CompetencyCompletionFilesServer);

}  // namespace competencycompletionfilestest
