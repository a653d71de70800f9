// The completion file VCU and the completion runs on MariaDB and PostgreSQL: the file's records
// sorted and coded as the layout says, read by the outside reader; the generation run over one
// table of units; the runs on a page of the tests; and the notice export page opened by name as
// the event view opens it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "HepcatServerFixture.h"
#include "Shared/ProgressDocument.h"
#include "StudentLoans/ExportHepcatCanPage.h"
#include "StudentLoans/HEPCAT.h"
#include "StudentLoans/HEPCAT_UC.h"
#include "StudentLoans/StudentLoansPages.h"
#include "StudentLoans/UnitOfStudyCompletions.h"
#include "core/comException.h"
#include "io/filePath.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"
#include "values/varVariable.h"

namespace hepcatcompletionstest {

using studentloanstest::Line;

// Adds to the HEPCAT fixture short ways to build reported rows and to run the file writer and the
// generation. writeFile and generate turn a com::Exception into its trace text and return an empty
// string on success, so a test can compare with "" or search the text for a message.
class HepcatCompletionsServer : public studentloanstest::HepcatServer {
protected:
    // Inserts the reported row directly, without the generation, so a test can set up any mark. A
    // null mark and a zero previous are left out of the insert and not written as 0. The returned
    // identity can serve as the previous of a later row.
    int reported(int theSubmission, int enrolled, framework::ModelOfChoiceItem* mark, int previous = 0)
    {
        std::vector<std::pair<std::string, std::string>> values = {{"submission", id(theSubmission)},
                                                                   {"unitOfStudy", id(enrolled)}};
        if (mark != nullptr)
            values.emplace_back("mark", item(mark));
        if (previous != 0)
            values.emplace_back("previous", id(previous));
        return insert(schema::table::VetFeeHelpUcUnitOfStudy, values);
    }
    // A unit-of-study enrolment of the enrolment on a notice line of its own.
    int onNotice(int theEnrolment, const std::string& code, const std::string& census = "'2019-07-01'",
                 bool creditTransfer = false)
    {
        Line line{code};
        line.creditTransfer = creditTransfer;
        invoiceNotice(theEnrolment, {line}, census);
        // Must follow invoiceNotice: the lookup by enrolment and code finds the unit enrolment
        // made for that notice line. Tests use the same key later to report a unit again without a
        // second notice.
        return enrolledBy[{theEnrolment, code}];
    }
    std::string writeFile(int theSubmission)
    {
        // Catches com::Exception alone; anything else thrown still fails the test by itself.
        try {
            HEPCAT_UC writer(folder.path, com::String("1234"));
            writer.write(theSubmission);
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
        return std::string();
    }
    // The submission's rows as "unit|mark|previous", by unit (0 for none).
    std::vector<std::string> rowsOf(int theSubmission)
    {
        // Nulls become 0 so that the text can match what row() builds. The order is by unit
        // identity, not by code, so expected lists follow the order in which the units were made.
        return rows("select [unitOfStudy], coalesce([mark], 0), coalesce([previous], 0) from [VetFeeHelpUcUnitOfStudy] "
                    "where [submission] = " +
                    id(theSubmission) + " order by [unitOfStudy]");
    }
    std::string generate(int theSubmission)
    {
        try {
            studentloans::generateUnitOfStudyCompletions(application->alterCommand(), theSubmission, nullptr);
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
        return std::string();
    }
    // The expected text for one line of rowsOf: a unit with identity 12, no mark and no earlier
    // row gives "12|0|0".
    std::string row(int enrolled, framework::ModelOfChoiceItem* mark, int previous)
    {
        return id(enrolled) + "|" + (mark != nullptr ? item(mark) : "0") + "|" + id(previous);
    }
};

TEST_P(HepcatCompletionsServer, TheCompletionFileIsSortedAndCoded)
{
    // S0002 is enrolled before S0001, and the rows below are reported out of order too, so a file
    // in order of insertion would fail the comparison.
    const int second = enrolment(student("S0002"));
    const int first = enrolment(student("S0001"));
    // Only S0002 gets a CHESSN; the records of S0001 must then carry ten Zs in that field.
    insert(schema::table::CHESSN,
           {{"student", single("select [student] from [Enrolment] where [_identity] = " + id(second))},
            {"chessn", "'1234567890'"}});
    const int uc = submission("2020-07-15");
    reported(uc, onNotice(second, "UOS2"), CHOICE(UnitOfStudyMark, withdrawn));
    reported(uc, onNotice(first, "UOS9"), nullptr);
    reported(uc, onNotice(first, "UOS1", "'2019-06-30'"), CHOICE(UnitOfStudyMark, failed));
    reported(uc, onNotice(second, "UOS1"), CHOICE(UnitOfStudyMark, successful));
    // The credit transfer is on the notice line while the mark says successful. Such a row is left
    // out silently, unlike a row whose own mark is creditTransfer, which makes the whole write
    // fail further down.
    reported(uc, onNotice(first, "UOS5", "'2019-07-01'", true), CHOICE(UnitOfStudyMark, successful));
    // Two files planted before the write: the one with the provider's code 1234 is replaced by the
    // new file, and the one starting with 12 must stay, so matching on part of the code would be
    // caught.
    studentloanstest::writeWhole(folder.path + "/1234VCU2019.200001", "");
    studentloanstest::writeWhole(folder.path + "/12VCU2019.200001", "");
    ASSERT_EQ("", writeFile(uc));
    std::string failure;
    auto facts = studentloanstest::readFolder(folder.path, &failure);
    ASSERT_EQ("", failure);
    // The period in the name comes from the submission's date: 2020-07-15 gives 2020.200001 here,
    // and 2021-03-31 gives 2021.100001 below.
    EXPECT_EQ("1234VCU2020.200001 12VCU2019.200001", facts["names"]);
    EXPECT_EQ("0600", facts["mode 1234VCU2020.200001"]);
    const std::string file = "1234VCU2020.200001#";
    // Student, unit, outcome, CHESSN and census date by record. Codes are padded with blanks to
    // ten columns, and the date loses its dashes. The outcomes follow from the marks reported
    // above: withdrawn 1, failed 2, successful 3, no mark 4.
    const std::vector<std::vector<std::string>> expected = {
        {"S0001     ", "UOS1      ", "2", "ZZZZZZZZZZ", "20190630"},
        {"S0001     ", "UOS9      ", "4", "ZZZZZZZZZZ", "20190701"},
        {"S0002     ", "UOS1      ", "3", "1234567890", "20190701"},
        {"S0002     ", "UOS2      ", "1", "1234567890", "20190701"},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        // The reader numbers records from 1, so expected[0] is compared with the facts under
        // "#1.".
        const std::string at = file + std::to_string(i + 1) + ".";
        EXPECT_EQ(expected[i][0], facts[at + "student"]) << i;
        EXPECT_EQ("BSB50120  ", facts[at + "course"]) << i;
        EXPECT_EQ(expected[i][1], facts[at + "unit"]) << i;
        EXPECT_EQ(expected[i][2], facts[at + "outcome"]) << i;
        EXPECT_EQ(expected[i][3], facts[at + "chessn"]) << i;
        EXPECT_EQ(expected[i][4], facts[at + "census"]) << i;
    }
    EXPECT_EQ("", facts[file + "5.student"]);  // the credit transfer left out

    // A submission without rows leaves an empty file of its period.
    ASSERT_EQ("", writeFile(submission("2021-03-31")));
    facts = studentloanstest::readFolder(folder.path, &failure);
    // The 2020 file is gone although the new one is empty: a write replaces the provider's earlier
    // file whatever its period.
    EXPECT_EQ("1234VCU2021.100001 12VCU2019.200001", facts["names"]);
    EXPECT_EQ(0u, std::filesystem::file_size(folder.path + "/1234VCU2021.100001"));

    // A row marked as a credit transfer is refused by name; the earlier file stays.
    const int bad = submission("2021-06-30");
    // The same unit enrolment goes into another submission, this time with the mark itself a
    // credit transfer.
    reported(bad, enrolledBy[{first, "UOS9"}], CHOICE(UnitOfStudyMark, creditTransfer));
    failure = writeFile(bad);
    EXPECT_NE(std::string::npos, failure.find("A credit transfer cannot be reported as a Unit Of Study completion"))
        << failure;
    EXPECT_NE(std::string::npos, failure.find(" - Student: S0001")) << failure;
    EXPECT_NE(std::string::npos, failure.find("UOS9")) << failure;
    // A failed write must neither remove the file already there nor leave a partial one beside it.
    EXPECT_EQ((std::vector<std::string>{"1234VCU2021.100001", "12VCU2019.200001"}),
              studentloanstest::namesIn(folder.path));

    // A course code longer than the record's ten columns is a located error, not a code cut to
    // another course's; the earlier file stays.
    other("update [Course] set [identifier] = 'BSB50120MELB2020'");
    const int longCode = submission("2021-05-31");
    reported(longCode, enrolledBy[{first, "UOS9"}], CHOICE(UnitOfStudyMark, successful));
    failure = writeFile(longCode);
    // The student identifier fills columns 1 to 10, so the course code starts at column 11. The
    // new code has 16 characters for 10 columns.
    EXPECT_NE(std::string::npos,
              failure.find(" - VCU column 11 (Course code), student S0001, Unit Of Study UOS9: HEPCAT "
                           "field too long: \"BSB50120MELB2020\" does not fit its 10 columns"))
        << failure;
    EXPECT_EQ((std::vector<std::string>{"1234VCU2021.100001", "12VCU2019.200001"}),
              studentloanstest::namesIn(folder.path));
}

// One table of units against a submission dated 31 March 2021, after one of 31 December 2020.
TEST_P(HepcatCompletionsServer, GenerationReportsWhatTheSchemeHasNotBeenTold)
{
    const int enrolled = enrolment(student("S0001"));
    // Puts a unit on an invoice notice, then sets its status and mark by an update, since onNotice
    // takes neither. The default census date, 1 February 2021, falls before the submission's date.
    auto with = [&](const std::string& code, framework::ModelOfChoiceItem* status, framework::ModelOfChoiceItem* mark,
                    const std::string& census = "'2021-02-01'") {
        const int unit = onNotice(enrolled, code, census);
        other("update [UnitOfStudyEnrolment] set [status] = " + item(status) + ", [mark] = " +
              (mark != nullptr ? item(mark) : std::string("null")) + " where [_identity] = " + id(unit));
        return unit;
    };
    auto* enrolledStatus = CHOICE(UnitOfStudyEnrolmentStatus, enrolled);
    auto* assessed = CHOICE(UnitOfStudyEnrolmentStatus, assessed);
    auto* successful = CHOICE(UnitOfStudyMark, successful);
    auto* failed = CHOICE(UnitOfStudyMark, failed);
    // Its census date is one day after the submission's 31 March, so it is not yet due to be
    // reported.
    const int later = with("LATER", enrolledStatus, nullptr, "'2021-04-01'");
    const int didNotStart = with("DNS", CHOICE(UnitOfStudyEnrolmentStatus, didNotStart), nullptr);
    const int fresh = with("NEW", enrolledStatus, nullptr);
    // Reported as successful in December and still successful: there is nothing new to tell.
    const int same = with("SAME", assessed, successful);
    const int changed = with("CHANGED", assessed, failed);
    // Its mark was successful in December and is now null. Losing a mark counts as a change, so a
    // row with no mark is expected, pointing at the December one.
    const int cleared = with("CLEARED", assessed, nullptr);
    // Enrolled and in time, but on no notice line, so the generation passes it by.
    const int noNotice = unitEnrolment(enrolled, "NONE", "'2021-02-01'", {{"status", item(enrolledStatus)}});
    // Its only notice line is a credit transfer, which keeps it out. The status is set separately
    // so that the line is the reason and not the status.
    const int transferOnly = onNotice(enrolled, "CT", "'2021-02-01'", true);
    other("update [UnitOfStudyEnrolment] set [status] = " + item(enrolledStatus) +
          " where [_identity] = " + id(transferOnly));
    // An ordinary line and a credit transfer line for one unit: the ordinary line is enough, and
    // the two lines must still give one row.
    const int twice = with("TWICE", enrolledStatus, successful);
    // Its second line, a credit transfer, on another invoice notice.
    const int otherNotice = insert(
        schema::table::Event,
        {{"enrolment", id(enrolled)}, {"type", item(CHOICE(EventType, vetFeeHelpIn))}, {"date", "'2021-01-01'"}});
    Line transfer{"TWICE"};
    transfer.creditTransfer = true;
    lineOf(otherNotice, twice, transfer);

    const int december = submission("2020-12-31");
    // The December rows' identities are kept because a changed mark must name the row it
    // supersedes in previous.
    const int sameRow = reported(december, same, successful);
    const int changedRow = reported(december, changed, successful);
    const int clearedRow = reported(december, cleared, successful);
    // The second argument links March to December, whose rows the generation compares with.
    const int march = submission("2021-03-31", december);
    ASSERT_EQ("", generate(march));
    // Four of the nine units, in the order they were made. NEW and TWICE were not in December, so
    // their previous is 0; CHANGED and CLEARED carry the identity of their December row.
    const std::vector<std::string> expected = {row(fresh, nullptr, 0), row(changed, failed, changedRow),
                                               row(cleared, nullptr, clearedRow), row(twice, successful, 0)};
    EXPECT_EQ(expected, rowsOf(march));
    (void)later, (void)didNotStart, (void)sameRow, (void)noNotice;

    // Nothing changed: nothing added.
    ASSERT_EQ("", generate(march));
    EXPECT_EQ(expected, rowsOf(march));

    // A unit this submission reported changes its mark: the run names it, the rows stay.
    other("update [UnitOfStudyEnrolment] set [mark] = " + item(failed) + " where [_identity] = " + id(fresh));
    // NEW already has a row without a mark in this submission. The run stops with an error and
    // does not overwrite that row or add a second one.
    const std::string failure = generate(march);
    EXPECT_NE(std::string::npos, failure.find("NEW is already in this submission with another mark")) << failure;
    EXPECT_NE(std::string::npos, failure.find(" - Student: S0001")) << failure;
    EXPECT_EQ(expected, rowsOf(march));
}

// The runs on a page of the tests, as the submission page runs them: the generation fills the
// submission and the export writes its file into the VET Student Loans folder.
class RunPage : public qv::Page {
public:
    using Make = std::function<qv::Thread*(qv::Page*, com::Progress*)>;
    explicit RunPage(Make make) : qv::Page(com::String("Runs")), _make(std::move(make)) {}
    // Passes _progress to be filled along with the document, so the document has to be made before
    // makeThread hands the progress to the thread.
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        return shared::documentWithProgress(*this, focus, _progress);
    }
    qv::Thread* makeThread() override
    {
        // The work runs once: after the first call _make is empty and the page has no further
        // thread to start.
        if (!_make)
            return nullptr;
        Make make = std::move(_make);
        // A moved-from std::function is in an unspecified state, so it is cleared explicitly for
        // the test above to be reliable.
        _make = nullptr;
        return make(this, _progress.get());
    }
    // Records the outcome for the test. Only a failure goes on to the base class; after a success
    // the page stays as it is, so its flags can still be read.
    void threadDidFinish(e::Trace* trace) override
    {
        finished = true;
        failed = trace != nullptr;
        if (trace != nullptr)
            qv::Page::threadDidFinish(trace);
    }
    bool finished = false;
    bool failed = false;

private:
    Make _make;
    // Retained by the page, because the thread is given only the plain pointer.
    com::Retained<com::Progress> _progress;
};

// Adds the registered pages and the provider to the completion helpers, for tests that go through
// the page controller and write into the export folder, not the fixture's temporary one.
class HepcatPagesServer : public HepcatCompletionsServer {
protected:
    void SetUp() override
    {
        HepcatCompletionsServer::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so it has to be
        // checked before going on.
        if (HasFatalFailure())
            return;
        documents = registerPagesWithProvider();
    }
    void TearDown() override
    {
        // The registry is reached through static calls and outlives the test, so the page is taken
        // out again before the base is torn down.
        PageFactories::remove("ExportHepcatCanPage");
        HepcatCompletionsServer::TearDown();
    }
    // Shows a page that starts the given work. With wait false it returns while the thread may
    // still be running, and the caller must then wait for it. Callers hold the result in a
    // Retained, since the reference held here ends on return.
    RunPage* run(RunPage::Make make, bool wait = true)
    {
        com::Retained<RunPage> page;
        page.adopt(new RunPage(std::move(make)));
        show(page.get());
        if (wait)
            waitForForeThread();
        return page.get();
    }
    std::string documents;
};

TEST_P(HepcatPagesServer, TheRunsGenerateAndExportASubmission)
{
    const int enrolled = enrolment(student("S0001"));
    const int unit = onNotice(enrolled, "UOS1", "'2021-02-01'");
    other("update [UnitOfStudyEnrolment] set [status] = " + item(CHOICE(UnitOfStudyEnrolmentStatus, assessed)) +
          " where [_identity] = " + id(unit));
    const int march = submission("2021-03-31");
    com::Retained<RunPage> generating = run([march](qv::Page* page, com::Progress* progress) -> qv::Thread* {
        return VetFeeHelpUcGenerateThread::create(page, progress, march);
    });
    EXPECT_TRUE(generating->finished);
    EXPECT_FALSE(generating->failed);
    EXPECT_EQ(std::vector<std::string>{row(unit, nullptr, 0)}, rowsOf(march));
    // Runs on the same submission after the generation, because the export writes the rows that
    // run has just made.
    com::Retained<RunPage> exporting = run([march](qv::Page* page, com::Progress* progress) -> qv::Thread* {
        return VetFeeHelpUcExportThread::create(page, progress, march);
    });
    EXPECT_TRUE(exporting->finished);
    EXPECT_FALSE(exporting->failed);
    std::string failure;
    auto facts = studentloanstest::readFolder(documents, &failure);
    ASSERT_EQ("", failure);
    EXPECT_EQ("1234VCU2021.100001", facts["names"]);
    EXPECT_EQ("4", facts["1234VCU2021.100001#1.outcome"]);
}

// "Cancel" during the generation ends it at its next unit: the rows made before stay, and a stop
// shows no error.
TEST_P(HepcatPagesServer, CancelKeepsTheRowsMadeBeforeIt)
{
    const int enrolled = enrolment(student("S0001"));
    // Enough units for the stop to arrive while some are still to do; the check against Many below
    // depends on it.
    constexpr int Many = 300;
    unitsOnNotices(enrolled, Many, "2021-01-01", "2021-02-01");
    const int march = submission("2021-03-31");
    auto made = [&] { return std::stoi(single("select count(*) from [VetFeeHelpUcUnitOfStudy]")); };
    com::Retained<RunPage> page = run(
        [march](qv::Page* shown, com::Progress* progress) -> qv::Thread* {
            return VetFeeHelpUcGenerateThread::create(shown, progress, march);
        },
        false);
    // The thread's progress calls the GUI thread: the loop serves it while the test waits.
    for (int polls = 0; polls < 3000 && made() == 0; ++polls) {
        pump();
        testing_support::pumpMessages(process.loop());
        // A short wait between polls keeps the loop from spinning. The number of polls is bounded,
        // so a run that never makes a row fails at the check of kept and does not hang.
        process.loop().wait(5);
    }
    page->stopThread();
    waitForForeThread();
    // Counted only after the thread has ended; the same count again at the end shows that nothing
    // was still adding rows.
    const int kept = made();
    EXPECT_TRUE(page->finished);
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, Many);
    EXPECT_EQ(nullptr, dynamic_cast<qv::Error*>(fore()));
    EXPECT_EQ(kept, made());
}

// The event view's "Export" opens the page by name: it writes the notice's files and completes;
// a notice that cannot be written shows its error and leaves the files as they were.
TEST_P(HepcatPagesServer, TheExportPageWritesTheNoticesFilesAndCompletes)
{
    ASSERT_TRUE(PageFactories::has("ExportHepcatCanPage"));
    const int good = enrolment(student("S0001"));
    const int notice = assistanceNotice(good, invoiceNotice(good, {{"UOS1"}}));
    show(PageFactories::placeholder("Caller"));
    qv::Page* caller = fore();
    // Captures caller by reference: when the test later sets caller to the page then in front, the
    // next process starts from that page.
    auto start = [&](int theEnrolment, int event) {
        PageArguments arguments;
        arguments.number = theEnrolment;
        // Held in a local because arguments.object is set from the plain pointer; it lives until
        // the process has been made and its thread waited for.
        com::Retained<var::Identity> identity = var::Identity::create(event);
        arguments.object = identity.get();
        caller->startProcess(PageFactories::makeProcess("ExportHepcatCanPage", arguments));
        pump();
        waitForForeThread();
    };
    start(good, notice);
    // The caller being in front again is the sign that the process completed and closed its page.
    EXPECT_EQ(caller, fore());
    std::string failure;
    auto facts = studentloanstest::readFolder(documents, &failure);
    ASSERT_EQ("", failure);
    EXPECT_EQ("1234VDU2019.200001 1234VEN2019.200001 1234VLL2019.200001", facts["names"]);

    const int nsw = enrolment(student("S0002"), 2);
    start(nsw, assistanceNotice(nsw, invoiceNotice(nsw, {{"UOS1"}})));
    EXPECT_NE(nullptr, dynamic_cast<qv::Error*>(fore()));
    std::string shown;
    for (const std::string& line : document())
        shown += line + "\n";
    EXPECT_NE(std::string::npos, shown.find("HEPCAT funding codes are written for Victorian enrolments only")) << shown;
    // Compares everything the reader reports, not just the names, so a rewritten file with other
    // contents would show too.
    EXPECT_EQ(facts, studentloanstest::readFolder(documents, &failure));

    // A surname cut to its field: the files are written, the page shows the warning and completes
    // at "Done".
    caller = fore();
    // A surname of 40 characters is cut to the field's 30 and reported as a warning, whereas a
    // course code that is too long stops the completion file.
    const int cut = enrolment(student("S0003", {{"surname", "'Wolfeschlegelsteinhausenbergerdorffvoral'"}}));
    start(cut, assistanceNotice(cut, invoiceNotice(cut, {{"UOS1"}})));
    ASSERT_NE(caller, fore());
    shown.clear();
    for (const std::string& line : document())
        shown += line + "\n";
    EXPECT_NE(std::string::npos,
              shown.find("The HEPCAT files have been written with 1 text cut to its field:\n"
                         "VDU column 56 (Surname), student S0003, Commonwealth Assistance Notice "
                         "02/07/2019: The Surname \"Wolfeschlegelsteinhausenbergerdorffvoral\" "
                         "is written as \"Wolfeschlegelsteinhausenberger\""))
        << shown;
    // Read before "Done" is clicked: the files are already in place while the warning is showing.
    EXPECT_EQ("Wolfeschlegelsteinhausenberger",
              studentloanstest::readFolder(documents, &failure)["1234VDU2019.200001#1.surname"]);
    qv::Link* done = findLink("Done");
    ASSERT_NE(nullptr, done) << ::testing::PrintToString(menuLines());
    done->click();
    pump();
    EXPECT_EQ(caller, fore());
}

// "Cancel" on the export page stops its thread before the set is moved in: the folder keeps the
// earlier set and no error shows.
TEST_P(HepcatPagesServer, CancelOnTheExportPageKeepsTheEarlierSet)
{
    const int enrolled = enrolment(student("S0001"));
    const int notice = assistanceNotice(enrolled, invoiceNotice(enrolled, {{"UOS1"}}));
    studentloanstest::writeWhole(documents + "/1234VDU2018.100001", "");
    // The parentheses give 200 copies of one notice, which makes the run long enough to be stopped
    // midway.
    std::vector<ExportHepcatCanThread::Notice> notices(200, {enrolled, notice});
    show(PageFactories::placeholder("Caller"));
    qv::Page* caller = fore();
    // Built by hand because the page is given a list of notices here, where the arguments used
    // with the factory carry a single one.
    qv::Process* steps = qv::Process::create(nullptr);
    steps->appendStep(ExportHepcatCanPage::create(notices));
    caller->startProcess(steps);
    pump();
    // The thread runs (the page stands fore with it) when the stop is asked.
    ASSERT_NE(nullptr, controller()->foreThread());
    // Asked without pumping again after the check, so the thread gets little time to finish first.
    fore()->stopThread();
    waitForForeThread();
    EXPECT_EQ(nullptr, dynamic_cast<qv::Error*>(fore()));
    EXPECT_EQ(std::vector<std::string>{"1234VDU2018.100001"}, studentloanstest::namesIn(documents));
    // Looks beside the folder as well: the stopped run must not leave a working folder next to it.
    EXPECT_EQ(std::vector<std::string>{"VET Student Loans"},
              studentloanstest::namesIn(std::filesystem::path(documents).parent_path().string()));
}

ODBC_ON_BOTH_SERVERS(HepcatCompletionsServer);
// The derived fixture is a suite of its own in GoogleTest and needs its own line; the tests of
// HepcatCompletionsServer are not repeated under it.
ODBC_ON_BOTH_SERVERS(HepcatPagesServer);

}  // namespace hepcatcompletionstest
