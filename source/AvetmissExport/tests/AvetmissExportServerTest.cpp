// The export detail, the frame of an export run and its history rows on MariaDB and PostgreSQL:
// the factories, the draft, the folder, the period dates and module dates, the rows a run stores
// (finished, failed, continued, cleared), its errors and warnings as stored, and that a failure or
// a stop at any step leaves no file, no finished row and no error row of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "ExportTestSupport.h"
#include "FolderTestSupport.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "definition/schemaHandles.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcTransaction.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "schema/ModelOfChoiceItem.h"

namespace avetmissexporttest {

using exporttest::addRecords;
using exporttest::Injected;
using exporttest::namesIn;
using exporttest::readAll;
using exporttest::TestExportThread;
using Lines = std::vector<std::string>;

// The tests work on two readers added here to the shared server fixture. A history row is read as
// the text "isDraft zipSize", which tells the kinds of row apart: a draft is "1 0", a run that
// ended with errors is "0 0", and a finished run is "0 N", N being the size of its stored zip in
// bytes.
class AvetmissExportServer : public exporttest::ExportServer {
protected:
    // The history rows as "isDraft zipSize" lines, by identity.
    Lines historyRows()
    {
        // The order by identity matters to the callers: they take rows[1] or back() as the row of
        // the latest run and [0] as that of the first.
        std::stringstream out(other("select [isDraft], [zipSize] from [Avetmiss] order by [_identity]"));
        Lines rows;
        std::string line;
        while (std::getline(out, line))
            if (!line.empty()) {
                // The column separator may arrive as a tab or as a bar; both become a blank, so
                // one expected text such as "0 0" serves for both servers.
                for (char& c : line)
                    if (c == '\t' || c == '|')
                        c = ' ';
                rows.push_back(line);
            }
        return rows;
    }
    // Warnings lie in the same table, marked by isWarning, so this count includes them. An
    // expected "0" therefore means that neither errors nor warnings are left.
    std::string errorRowCount() { return single("select count(*) from [AvetmissError]"); }
};

// ---- Detail ----------------------------------------------------------------------------------

TEST_P(AvetmissExportServer, TheFactoriesFillTheDetailAndTheReleaseFollowsTheYear)
{
    struct Case {
        const char* what;
        AvetmissExportDetail* made;
        int year, release, reportTo;
        bool national;
    };
    // The national body needs both its row, for the identity, and its entry in the application's
    // list, where createNational looks it up by state 9. Both must be in place before the cases
    // below, because the factories run while that array is being filled.
    const int national = insert(schema::table::ReportTo, {{"identifier", "'9999'"}, {"state", "9"}});
    application->reportToBodies().add(national, 9);
    // The release follows from the year: 2012 and 2013 give identity 1, 2014 gives 2. A detail
    // made from a report-to body alone keeps year 0 and still gets release 2.
    const Case cases[] = {
        {"year 2013", AvetmissExportDetail::createForYear(2013), 2013, 1, 0, false},
        {"year 2014", AvetmissExportDetail::createForYear(2014), 2014, 2, 0, false},
        {"year and report-to", AvetmissExportDetail::createForYearAndReportTo(2012, reportTo), 2012, 1, reportTo,
         false},
        {"report-to", AvetmissExportDetail::createForReportTo(reportTo), 0, 2, reportTo, false},
        {"national", AvetmissExportDetail::createNational(2014), 2014, 2, national, true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.made->year, each.year) << each.what;
        EXPECT_EQ(each.made->release.identity(), each.release) << each.what;
        EXPECT_EQ(each.made->reportTo, each.reportTo) << each.what;
        EXPECT_EQ(each.made->national, each.national) << each.what;
        // None of the factories is given a system, so all five details must come out with the same
        // one, 9. They have no history row either, as nothing has been saved yet.
        EXPECT_EQ(each.made->system.identity(), 9) << each.what;
        EXPECT_EQ(each.made->avetmiss(), nullptr) << each.what;
    }

    // With the list emptied, the lookup by state has nothing to find, although the row of the
    // national body is still in the database. This shows that the factory goes by the list and not
    // by the table.
    application->reportToBodies().clear();
    try {
        AvetmissExportDetail::createNational(2019);
        ADD_FAILURE() << "no national body";
    } catch (e::OutOfBounds& failure) {
        // The trace has to name the lookup that failed, which tells this failure apart from
        // another OutOfBounds raised on the way.
        EXPECT_NE(std::string(failure.traceText().text()).find("Application::reportToIdentityByState"),
                  std::string::npos);
    }

    // A 2014 row of Release 8.0 gives Release 7.0; a row that has gone, the record layer's failure.
    const int row = historyRow(2014, 3, true);
    // Unlike the factories above, this one reads an existing row, so the detail holds that row
    // from the start and avetmiss() answers with its identity. The system comes out as 5 here, not
    // 9.
    AvetmissExportDetail* fromRow = AvetmissExportDetail::createFromHistory(var::Identity::create(row));
    EXPECT_EQ(fromRow->release.identity(), 2);
    EXPECT_EQ(fromRow->system.identity(), 5);
    EXPECT_EQ(fromRow->year, 2014);
    EXPECT_EQ(fromRow->reportTo, reportTo);
    ASSERT_NE(fromRow->avetmiss(), nullptr);
    EXPECT_EQ(fromRow->avetmiss()->identity(), row);
    // Nothing has been inserted at an identity 100 above the row just made, so the read finds no
    // row and has to throw instead of returning an empty detail.
    EXPECT_THROW(AvetmissExportDetail::createFromHistory(var::Identity::create(row + 100)), com::Exception);
}

TEST_P(AvetmissExportServer, ThePeriodItemsAndTheDraft)
{
    AvetmissExportDetail* made = detail();
    // The periods run from 0, today, to 4, the end of the year. A number outside them, such as 7,
    // must read as today.
    made->asOf = 7;
    EXPECT_EQ(made->asOfItem(), CHOICE(AvetmissSetupAsOf, today));
    made->setAsOf(CHOICE(AvetmissSetupAsOf, quarter3));
    EXPECT_EQ(made->asOf, 3);
    EXPECT_EQ(made->asOfItem(), CHOICE(AvetmissSetupAsOf, quarter3));
    // This item belongs to a different choice, AvetmissSetupInclude. setAsOf has to ignore it, so
    // the third quarter set just before stays.
    made->setAsOf(CHOICE(AvetmissSetupInclude, everything));
    EXPECT_EQ(made->asOf, 3);

    made->saveDraft();
    // A second save of the same detail must find the row the first one made. If it inserted again,
    // the history would read "1 0" twice.
    made->saveDraft();
    EXPECT_EQ(historyRows(), (Lines{"1 0"}));
    ASSERT_NE(made->avetmiss(), nullptr);

    // A refused insert raises with its line and leaves the detail without a row.
    other(isMariaDB() ? "create trigger refuse before insert on [Avetmiss] for each row signal sqlstate '45000' "
                        "set message_text = 'refused'"
                      : "create function refuse() returns trigger as $$ begin raise exception 'refused'; end $$ "
                        "language plpgsql; create trigger refuse before insert on [Avetmiss] for each row execute "
                        "function refuse()");
    // This takes a fresh detail because the earlier one already has its row and a further save of
    // it adds none. Only a detail without a row reaches the insert that the trigger refuses.
    AvetmissExportDetail* refused = detail();
    try {
        refused->saveDraft();
        ADD_FAILURE() << "the insert was refused";
    } catch (com::Exception& failure) {
        EXPECT_NE(std::string(failure.traceText().text()).find("Unable to save DRAFT AVETMISS history"),
                  std::string::npos);
    }
    // The row may be attached to the detail only after the insert has succeeded. Otherwise a later
    // save would take a row for granted that the database never stored.
    EXPECT_EQ(refused->avetmiss(), nullptr);
}

TEST_P(AvetmissExportServer, TheExportFolderItsSentenceAndTheMarch2018Test)
{
    // The machine's setting decides between the Desktop and My Documents.
    struct Case {
        int value;  // -1: no value
        bool inDocuments;
        const char* sentence;
    };
    // The order of the cases counts. The first relies on the setting not having been read yet;
    // once the second has called checkExportFolder, the application holds the value 1 and the
    // Desktop answer is no longer to be had in this test.
    const Case cases[] = {{-1, false, "on your Desktop called 'Vanto Files/AVETMISS Export'"},
                          {1, true, "in your My Documents called 'Vanto Files/AVETMISS Export'"}};
    for (const Case& each : cases) {
        // The setting is read once, as at start-up: the Desktop until it has been read.
        if (each.value >= 0) {
            privateHome.setMachineValue("Export to My Documents", static_cast<std::uint32_t>(each.value));
            application->checkExportFolder(nullptr);
        }
        file::Path path, zip;
        // Both paths are filled in by the one call, the zip's lying inside the folder's. The
        // folder itself has to exist by the time the call returns, since callers go on to put
        // files in it.
        avetmissExportFolder(path, zip);
        const std::string root = (each.inDocuments ? privateHome.documents() : privateHome.desktop()) + "/Vanto Files";
        EXPECT_EQ(path.native(), root + "/AVETMISS Export") << each.value;
        EXPECT_EQ(zip.native(), root + "/AVETMISS Export/AVETMISS Files.zip") << each.value;
        EXPECT_TRUE(path.folderExists()) << each.value;
        com::String text;
        avetmissExportFolderText(text);
        EXPECT_STREQ(text.text(), each.sentence) << each.value;
    }
    // These two days lie on either side of the limit, 2018 being no leap year: 28 February is the
    // last day that counts as before March, and 1 March is the first that does not.
    pinDay(2018, 2, 28);
    EXPECT_TRUE(beforeMarch2018());
    pinDay(2018, 3, 1);
    EXPECT_FALSE(beforeMarch2018());
}

// ---- Frame ------------------------------------------------------------------------------------

TEST_P(AvetmissExportServer, ThePeriodDatesFollowTheYearThePeriodAndTheExtension)
{
    struct Case {
        int asOf;
        const char* asOfDate;
        const char* dayAfter;
    };
    // Period 0 takes the pinned day, 15 July 2019, even though the export is for 2018. Periods 1
    // to 4 take the quarter ends of the export's own year. In the last case the day after crosses
    // into the next year: 31/12/2018 gives 01/01/2019.
    const Case cases[] = {{0, "15/07/2019", "16/07/2019"},
                          {1, "31/03/2018", "01/04/2018"},
                          {2, "30/06/2018", "01/07/2018"},
                          {3, "30/09/2018", "01/10/2018"},
                          {4, "31/12/2018", "01/01/2019"}};
    for (const Case& each : cases) {
        AvetmissExportDetail* made = detail(2018);
        made->asOf = each.asOf;
        std::string asOfDate, dayAfter, yearStart, nextYear, january2018;
        // The callback runs inside the export, after the thread has worked out its dates, and
        // copies them out as text. An empty result from runExport means that the run ended without
        // a failure trace.
        ASSERT_EQ(runExport(made,
                            [&](TestExportThread& thread, com::Progress*) {
                                asOfDate = thread._asOfDate.dateText();
                                dayAfter = thread._dayAfterAsOf.dateText();
                                yearStart = thread._yearStart.dateText();
                                nextYear = thread._nextYearStart.dateText();
                                january2018 = thread._january2018.dateText();
                            }),
                  "");
        EXPECT_EQ(asOfDate, each.asOfDate) << each.asOf;
        EXPECT_EQ(dayAfter, each.dayAfter) << each.asOf;
        // The bounds of the year depend on the export's year alone, so they are the same for all
        // five periods.
        EXPECT_EQ(yearStart, "01/01/2018");
        EXPECT_EQ(nextYear, "01/01/2019");
        EXPECT_EQ(january2018, "01/01/2018");
    }
    // 31 March less a month is 31 February: 3 March in a year whose February has 28 days.
    pinDay(2019, 3, 31);
    AvetmissExportDetail* extended = detail();
    // The limit counts back from the as-of date, which for a detail left at its default period is
    // the day pinned above. The month is lowered and the day kept, so the surplus runs on into
    // March: 31 less 28 leaves 3.
    extended->extendProposedByMonths = 1;
    std::string limit;
    ASSERT_EQ(
        runExport(extended, [&](TestExportThread& thread, com::Progress*) { limit = thread._extendLimit.dateText(); }),
        "");
    EXPECT_EQ(limit, "03/03/2019");
}

TEST_P(AvetmissExportServer, TheProgressCaptionsComeInOrderAroundTheThreadsOwn)
{
    // The display is held in a variable of the test because its captions are read after the run
    // has ended.
    com::Retained<exporttest::CaptionDisplay> display = com::autorelease(new exporttest::CaptionDisplay());
    ASSERT_EQ(runExport(
                  detail(), [](TestExportThread& thread, com::Progress*) { addRecords(thread); }, display),
              "");
    // The steps are announced together, their children begun in turn (the collection's own
    // steps, "Export ...", left out).
    Lines shown;
    // rfind with position 0 looks only at the start of the caption, so it works as a starts-with
    // test. A caption that has "Export " further along is kept.
    for (const std::string& caption : display->captions)
        if (caption.rfind("Export ", 0) != 0)
            shown.push_back(caption);
    // "Collect Test Records" is the thread's own step and must lie between the clearing and the
    // saving. The full list is compared in order, so a step that is missing, added or moved fails
    // the test.
    EXPECT_EQ(shown,
              (Lines{"Clear AVETMISS History", "Clear AVETMISS Files", "Collect Test Records", "Save AVETMISS History",
                     "Save AVETMISS Files", "Check Values", "As Zip Stream", "As NAT Files", "As Zip File"}));
}

// This traces how moduleEndDate chooses the end date from the actual date, the proposed date and
// the period, and when it holds a message. An actual date wins, past or future. Without one, a
// proposed date still to come is used, and otherwise the day after the as-of date.
TEST_P(AvetmissExportServer, TheModuleEndDateAndItsMessages)
{
    // Today is 15 July 2019.
    struct Case {
        const char* what;
        int asOf, extend, unmarked;
        const char* actual;
        const char* proposed;
        const char* end;
        const char* message;
    };
    // With today as the period, the day after is 16/07/2019; with period 2 it is 01/07/2019. The
    // day limit is exceeded only from the next day on: 15 June is 30 days back and passes against
    // 30, while 14 June is 31 days back and is reported. With period 4 a proposed date that has
    // passed ends at 16/07/2019, not at the start of the next year. With one month of extension
    // the limit is 15 June, so 1 July passes.
    const Case cases[] = {
        {"actual end in the future", 0, 0, 0, "20/07/2019", "", "20/07/2019",
         "Actual End Date, 20/07/2019, is in the future"},
        {"actual end passed", 0, 0, 0, "01/07/2019", "", "01/07/2019", ""},
        {"no dates", 2, 0, 0, "", "", "01/07/2019", ""},
        {"30 days against 30", 0, 0, 30, "", "15/06/2019", "16/07/2019", ""},
        {"31 days against 30", 0, 0, 30, "", "14/06/2019", "16/07/2019", "Unmarked module is 31 days in the past"},
        {"end of year, passed", 4, 0, 0, "", "05/07/2019", "16/07/2019", "Unmarked module is 10 days in the past"},
        {"end of year, due", 4, 0, 0, "", "01/11/2019", "01/11/2019",
         "Unmarked module is due for assessment this year"},
        {"extended, recent", 0, 1, 90, "", "01/07/2019", "16/07/2019", ""},
        {"extended, older than the limit", 0, 1, 90, "", "01/06/2019", "16/07/2019",
         "Unmarked module is 45 days in the past (more than 1 months)"},
    };
    for (const Case& each : cases) {
        AvetmissExportDetail* made = detail();
        made->asOf = each.asOf;
        made->extendProposedByMonths = each.extend;
        made->unmarkedDays = each.unmarked;
        std::string end;
        std::vector<std::string> messages;
        ASSERT_EQ(runExport(made,
                            [&](TestExportThread& thread, com::Progress*) {
                                com::Clock actual, proposed;
                                actual.setDateText(each.actual, false);
                                proposed.setDateText(each.proposed, false);
                                // The method returns nothing that is used here. Its end date is
                                // read from _moduleEnd and its messages from the list of held
                                // errors, so both must be picked up before the callback ends.
                                thread.moduleEndDate(actual, proposed, 77);
                                end = thread._moduleEnd.dateText();
                                for (const AvetmissHeldError& held : thread.held())
                                    messages.push_back(held.message.text());
                            }),
                  "");
        EXPECT_EQ(end, each.end) << each.what;
        // The whole list is compared, so a case fails on an unexpected second message just as it
        // does on a missing one.
        EXPECT_EQ(messages, std::string(each.message).empty() ? Lines{} : Lines{each.message}) << each.what;
    }
}

// The two functions are static and need neither a thread nor a database, so this is a plain TEST
// that runs once and not once for each server.
TEST(AvetmissExportText, DigitsOnlyAndPhoneDigits)
{
    struct Case {
        const char* value;
        const char* digits;
        const char* phone;
    };
    // digitsOnly drops everything but the digits, a leading plus included. phoneDigits does the
    // same for a local number, but leaves one that starts with a plus as it was, blanks and all:
    // "+61 8 9123 4567" stays whole, while "(08) 9123 4567" becomes "0891234567".
    const Case cases[] = {{"(08) 9123 4567", "0891234567", "0891234567"},
                          {"+61 8 9123 4567", "61891234567", "+61 8 9123 4567"},
                          {"", "", ""},
                          {"abc", "", ""}};
    for (const Case& each : cases) {
        com::String digits, phone;
        AvetmissExportBaseThread::digitsOnly(digits, com::String(each.value));
        AvetmissExportBaseThread::phoneDigits(phone, com::String(each.value));
        EXPECT_STREQ(digits.text(), each.digits) << each.value;
        EXPECT_STREQ(phone.text(), each.phone) << each.value;
    }
}

TEST_P(AvetmissExportServer, TheEventLookUpsOfAnEnrolment)
{
    // Enrolment 3: two certificates, the newer numbered C2; enrolment 102: a statement of attainment.
    auto event = [&](int enrolment, framework::ModelOfChoiceItem* type, const char* date) {
        return insert(schema::table::Event,
                      {{"enrolment", std::to_string(enrolment)},
                       {"type", std::to_string(type->identity())},
                       {"date", std::string("'") + date + "'"}});
    };
    const int older = event(3, CHOICE(EventType, certificate), "2019-02-01");
    const int newer = event(3, CHOICE(EventType, certificate), "2019-05-01");
    insert(schema::table::Certificate, {{"event", std::to_string(older)}, {"number", "'C1'"}});
    insert(schema::table::Certificate, {{"event", std::to_string(newer)}, {"number", "'C2'"}});
    const int statement = event(102, CHOICE(EventType, statementOfAttainment), "2019-03-04");
    insert(schema::table::StatementOfAttainment, {{"event", std::to_string(statement)}, {"number", "'S9'"}});
    // The events are read for the completed enrolments of the export's body.
    other("update [Enrolment] set [reportTo] = " + std::to_string(reportTo) +
          ", [status] = " + std::to_string(CHOICE(EnrolmentStatus, completedSuccessfully)->identity()) +
          " where [_identity] in (3, 102)");
    struct Case {
        const char* what;
        int release, system, enrolment;
        framework::ModelOfChoiceItem* type;
        const char* issued;
        const char* number;
        const char* date;
    };
    // Under release 2 with system 5 only the yes or no is filled in, and number and date stay
    // blank. System 4, or release 3, also takes the number and date of the newest event: of the
    // certificates of 1 February and 1 May, C2 with 01/05/2019. An event of another type does not
    // count, so enrolment 102, which has only a statement, gives "N" when asked for a certificate.
    const Case cases[] = {
        {"7.0 counts", 2, 5, 3, CHOICE(EventType, certificate), "Y", "", ""},
        {"7.0 counts none", 2, 5, 102, CHOICE(EventType, certificate), "N", "", ""},
        {"South Australia takes the newest", 2, 4, 3, CHOICE(EventType, certificate), "Y", "C2", "01/05/2019"},
        {"8.0 takes the newest", 3, 5, 3, CHOICE(EventType, certificate), "Y", "C2", "01/05/2019"},
        {"8.0 statement", 3, 5, 102, CHOICE(EventType, statementOfAttainment), "Y", "S9", "04/03/2019"},
        {"8.0 none", 3, 5, 102, CHOICE(EventType, certificate), "N", "", ""},
    };
    for (const Case& each : cases) {
        AvetmissExportDetail* made = detail();
        made->release.setIdentity(each.release);
        made->system.setIdentity(each.system);
        std::string issued, number, date, hasEvent;
        ASSERT_EQ(runExport(made,
                            [&](TestExportThread& thread, com::Progress*) {
                                auto* qualification = thread.collection()->addQualification();
                                // The events are read in one go for the given bodies and keyed by
                                // enrolment, so each enrolment afterwards costs only a lookup.
                                const auto events = thread.readIssuedEvents(each.type, {reportTo});
                                const auto newest = events.find(each.enrolment);
                                // An enrolment without an event is passed on as null, and that is
                                // what turns into "N". The pointer otherwise leads into the map,
                                // so the map has to outlive this call.
                                thread.setQualificationIssued(newest == events.end() ? nullptr : &newest->second,
                                                              qualification);
                                issued = qualification->issued.text();
                                number = qualification->parchmentNumber.text();
                                date = qualification->parchmentIssued.dateText();
                                auto* rapt = thread.collection()->addRAPTEnrolment();
                                // This second way asks about a single enrolment and answers only
                                // yes or no. It must agree with the first for each combination of
                                // release and system.
                                thread.setHasEvent(each.enrolment, rapt, each.type);
                                hasEvent = rapt->qualificationIssued.text();
                            }),
                  "")
            << each.what;
        EXPECT_EQ(issued, each.issued) << each.what;
        EXPECT_EQ(number, each.number) << each.what;
        EXPECT_EQ(date, each.date) << each.what;
        EXPECT_EQ(hasEvent, std::string(each.issued)) << each.what;
    }
}

TEST_P(AvetmissExportServer, TheClearStepRemovesTheStagingFolderOfARunThatCrashed)
{
    // A staging folder lies beside the export folder, not in it, so the parent is found by cutting
    // the path at its last slash. The clear step knows such a folder by the start of its name,
    // ".AVETMISS Export.".
    const std::string parent = folder().substr(0, folder().find_last_of('/'));
    const std::string crashed = parent + "/.AVETMISS Export.crash1";
    ASSERT_TRUE(platform::system::mkdir(crashed, 0700).ok());
    // The file inside makes sure that the clear step removes a folder that is not empty, which a
    // bare rmdir would refuse.
    std::ofstream(crashed + "/NAT00080.txt") << "part";
    ASSERT_EQ(runExport(detail(), [](TestExportThread& thread, com::Progress*) { addRecords(thread); }), "");
    EXPECT_FALSE(platform::system::stat(crashed).ok());
}

// What a run killed after its files were put in left (the note with a set no history row covers)
// stays until the next run's set takes its place at its save; a person's own file in the folder
// stays through it, and no note is left once the run's row stands.
TEST_P(AvetmissExportServer, AnUnfinishedRunsFilesGoAndAPersonsOwnFileStays)
{
    // The three files stand for the three things a run has to tell apart: an export file of a set
    // that was never finished, the note that marks it so, and a file that is none of the export's
    // business.
    std::ofstream(folder() + "/NAT00010.txt") << "left";
    std::ofstream(folder() + "/AVETMISS Export Unfinished.txt") << "note";
    std::ofstream(folder() + "/receipt.txt") << "kept";
    Lines during;
    ASSERT_EQ(runExport(detail(),
                        [&](TestExportThread& thread, com::Progress*) {
                            addRecords(thread);
                            // This looks into the folder after the clear step and before the save.
                            // All three files must still be there, since the clearing leaves the
                            // old set in place until there is a new one to replace it.
                            during = namesIn(folder());
                        }),
              "");
    EXPECT_EQ(during, (Lines{"AVETMISS Export Unfinished.txt", "NAT00010.txt", "receipt.txt"}));
    const Lines names = namesIn(folder());
    EXPECT_NE(std::find(names.begin(), names.end(), "NAT00010.txt"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "receipt.txt"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "AVETMISS Export Unfinished.txt"), names.end());
    EXPECT_EQ(readAll(folder() + "/receipt.txt"), "kept");
    // The name alone proves little here, because the old file had the same one. The content must
    // have changed from "left", which shows that the run's own file took its place.
    EXPECT_NE(readAll(folder() + "/NAT00010.txt"), "left");
}

// A file a person saves into the export folder while the run puts its set in (after the folder was
// listed, at the swap) is there after the run, beside the new set.
TEST_P(AvetmissExportServer, AFileSavedIntoTheFolderDuringTheSwapStays)
{
    // Both are static so that the lambda below can use them without a capture.
    static std::string seam;
    static std::atomic<bool> armed{false};
    seam = folder();
    platform::system::Calls calls = platform::system::systemCalls();
    // RENAME_EXCHANGE swaps two existing names in one step, and that is how the new set takes the
    // folder's place. The letter is written just before the real swap, at the last moment at which
    // a listing made earlier cannot know of it. armed is cleared on the first use, so this happens
    // once.
    calls.rename = [](int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) -> int {
        if (flags == RENAME_EXCHANGE && armed.exchange(false))
            std::ofstream(seam + "/letter.txt") << "mine";
        return platform::system::systemCalls().rename(fromFolder, from, toFolder, to, flags);
    };
    const platform::system::Calls previous = platform::system::replaceCalls(calls);
    const std::string trace = runExport(detail(), [](TestExportThread& thread, com::Progress*) {
        addRecords(thread);
        // Arming the hook only here keeps it quiet through the clear step, so that it acts at the
        // swap of the save.
        armed = true;
    });
    platform::system::replaceCalls(previous);
    EXPECT_EQ(trace, "");
    // This shows that the swap did take place and the letter was written at it. Without the check,
    // a run that never exchanged the folders could not be told from a hook that never fired.
    EXPECT_FALSE(armed);
    const Lines names = namesIn(folder());
    EXPECT_NE(std::find(names.begin(), names.end(), "NAT00120.txt"), names.end());
    EXPECT_EQ(readAll(folder() + "/letter.txt"), "mine");
}

// A run killed between its swap and what follows its set in leaves what a person did in the folder
// at the swap (a letter saved, a newer receipt saved over the one the folder kept) in its staging
// folder: the next run's first step carries it back into the folder before that staging folder
// goes, and its own set takes the earlier one's place beside it.
TEST_P(AvetmissExportServer, ARunKilledAfterItsSwapLosesNothingAPersonSavedAtIt)
{
    ASSERT_EQ(runExport(detail(), [](TestExportThread& thread, com::Progress*) { addRecords(thread); }), "");
    std::ofstream(folder() + "/receipt.txt") << "old";
    static std::string seam;
    seam = folder();
    // The crash is played out in a child process, because the kill ends the whole process. The
    // child does nothing but file work, and the parent goes on with the database and the checks.
    const pid_t child = platform::system::fork().value();
    if (child == 0) {
        platform::system::Calls calls = platform::system::systemCalls();
        calls.rename = [](int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) -> int {
            if (flags != RENAME_EXCHANGE)
                return platform::system::systemCalls().rename(fromFolder, from, toFolder, to, flags);
            // These writes reach the export folder just before the swap. Once the names are
            // exchanged, they lie under the staging folder's name, while the export folder holds
            // the staged set with the older receipt.
            std::ofstream(seam + "/letter.txt") << "mine";
            std::ofstream(seam + "/receipt.new") << "new";
            ::rename((seam + "/receipt.new").c_str(), (seam + "/receipt.txt").c_str());
            const int swapped = platform::system::systemCalls().rename(fromFolder, from, toFolder, to, flags);
            // SIGKILL cannot be caught, so no destructor or other cleanup of the staged set runs.
            // The staging folder stays behind just as a real crash would leave it.
            if (swapped == 0)
                ::raise(SIGKILL);
            return swapped;
        };
        platform::system::replaceCalls(calls);
        platform::StagedFileSet files;
        if (files.make(folder(), ".AVETMISS Export.") &&
            platform::writeNewFileSynced(files.path() + "/NAT00010.txt", "x"))
            (void)files.moveIn({"NAT00010.txt", "AVETMISS Files.zip"});
        // This is reached only if the kill did not happen. _Exit leaves without running the test
        // program's exit handlers in the child, and the parent sees an ordinary exit with 3, which
        // fails its check.
        std::_Exit(3);
    }
    const int status = platform::system::waitpid(child).value();
    // Death by this very signal is the proof that the child got as far as the swap and that the
    // swap succeeded, since it kills itself only then.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const std::string parent = folder().substr(0, folder().find_last_of('/'));
    auto staging = [&] {
        Lines found;
        for (const std::string& name : namesIn(parent))
            if (name.rfind(".AVETMISS Export.", 0) == 0)
                found.push_back(name);
        return found;
    };
    ASSERT_EQ(staging().size(), 1u) << "the killed run's";
    EXPECT_EQ(readAll(folder() + "/receipt.txt"), "old") << "the newer one is in the staging folder";

    ASSERT_EQ(runExport(detail(), [](TestExportThread& thread, com::Progress*) { addRecords(thread); }), "");
    EXPECT_EQ(staging(), Lines{});
    EXPECT_EQ(readAll(folder() + "/letter.txt"), "mine");
    EXPECT_EQ(readAll(folder() + "/receipt.txt"), "new");
    // The content "x" came from the killed child. It must not be carried back with the person's
    // files, as the new run has a file of that name itself.
    EXPECT_NE(readAll(folder() + "/NAT00010.txt"), "x");
    // One row is from the run before the crash and one from the run after it. The child stored
    // none, as it never touched the history.
    EXPECT_EQ(historyRows().size(), 2u);
}

// ---- History rows -----------------------------------------------------------------------------

TEST_P(AvetmissExportServer, ARunWithoutErrorsStoresAFinishedRowItsZipAndTheFilesWhole)
{
    AvetmissExportDetail* made = detail();
    ASSERT_EQ(runExport(made, [](TestExportThread& thread, com::Progress*) { addRecords(thread); }), "");
    const std::string zip = readAll(folder() + "/AVETMISS Files.zip");
    ASSERT_FALSE(zip.empty());
    // A row that is no draft and has the file's exact size is what marks a finished export, and
    // there may be only one row.
    EXPECT_EQ(historyRows(), (Lines{"0 " + std::to_string(zip.size())}));
    ASSERT_NE(made->avetmiss(), nullptr);
    ASSERT_NE(made->collection(), nullptr);
    // The stored zip is the file's very bytes.
    const std::string stored =
        single("select " + std::string(isMariaDB() ? "hex([zip])" : "encode([zip], 'hex')") + " from [Avetmiss]");
    std::string hex;
    // The bytes are taken as unsigned char on purpose. A signed one above 127 would be widened
    // with its sign, and %02x would then give eight digits, such as ffffffe9 for e9, where pair
    // has room for two and the terminator.
    for (unsigned char byte : zip) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    std::string lower = stored;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(lower, hex);
    // The folder holds the collection's files and the zip, whose members equal them byte for byte,
    // each the user's alone.
    const Lines names = namesIn(folder());
    EXPECT_NE(std::find(names.begin(), names.end(), "NAT00120.txt"), names.end());
    // The script compares the zip's members with everything else in the folder, so a note or a
    // stray file left there fails it too. testzip returns None when the checksums of all members
    // hold. A failed assert ends the script before it prints "ok".
    std::string script = "import zipfile, sys, os\n"
                         "folder = sys.argv[1]\n"
                         "z = zipfile.ZipFile(os.path.join(folder, 'AVETMISS Files.zip'))\n"
                         "assert z.testzip() is None\n"
                         "members = sorted(z.namelist())\n"
                         "files = sorted(n for n in os.listdir(folder) if n != 'AVETMISS Files.zip')\n"
                         "assert members == files, (members, files)\n"
                         "for n in members:\n"
                         "    assert z.read(n) == open(os.path.join(folder, n), 'rb').read(), n\n"
                         "for n in os.listdir(folder):\n"
                         "    assert os.stat(os.path.join(folder, n)).st_mode & 0o777 == 0o600, n\n"
                         "print('ok')\n";
    EXPECT_EQ(testing_support::runTool({"/usr/bin/python3", "-c", script, folder()}).output, "ok\n");
    // A second, independent tool has to accept the archive as well, so that the check does not
    // rest on one reader's tolerance.
    EXPECT_EQ(testing_support::runTool({"unzip", "-tq", folder() + "/AVETMISS Files.zip"}).exitCode, 0);
}

TEST_P(AvetmissExportServer, ARunWithErrorsStoresAFailedRowItsErrorsAndNoFile)
{
    // A finished run goes first, so that there is a set in the folder which the failing run could
    // damage.
    ASSERT_EQ(runExport(detail(), [](TestExportThread& thread, com::Progress*) { addRecords(thread); }), "");
    const Lines finished = namesIn(folder());
    const std::string finishedZip = readAll(folder() + "/AVETMISS Files.zip");
    ASSERT_FALSE(finished.empty());
    AvetmissExportDetail* made = detail();
    ASSERT_EQ(runExport(made,
                        [](TestExportThread& thread, com::Progress*) {
                            addRecords(thread);
                            // The target is a pair of file and field. {4, 2} is stored below as
                            // NAT00080 with the field "Highest School Level Completed", and the 11
                            // ends up in the student column because of the error's type.
                            thread.addError(CHOICE(AvetmissErrorType, student), 11, AvetmissTarget{4, 2},
                                            "The %s must not be blank", "Highest School Level Completed");
                        }),
              "");
    const Lines rows = historyRows();
    ASSERT_EQ(rows.size(), 2u);
    // The failed run keeps a row of its own, no draft and with a zip size of 0, so that its errors
    // have something to refer to.
    EXPECT_EQ(rows[1], "0 0");
    EXPECT_EQ(errorRowCount(), "1");
    // No file of its own: the folder keeps the finished run's set, the one history lists.
    EXPECT_EQ(namesIn(folder()), finished);
    EXPECT_EQ(readAll(folder() + "/AVETMISS Files.zip"), finishedZip);
    ASSERT_NE(made->avetmiss(), nullptr);
    // The collection stays with the detail even though nothing was written, so what the run
    // gathered can still be looked at.
    EXPECT_NE(made->collection(), nullptr);
    EXPECT_EQ(single("select [natFile] from [AvetmissError]"), "NAT00080");
    EXPECT_EQ(single("select [natField] from [AvetmissError]"), "Highest School Level Completed");
    EXPECT_EQ(single("select [student] from [AvetmissError]"), "11");

    // The next run of the same export removes the failed row with its errors; the finished row,
    // a draft and another year stay.
    AvetmissExportDetail* draft = detail();
    draft->saveDraft();
    // This row differs from the run's export in its year, and the draft differs in being a draft.
    // Neither may be taken for the failed row that the next run clears away.
    const int otherYear = historyRow(2018, 2, false);
    ASSERT_EQ(runExport(detail(), [](TestExportThread& thread, com::Progress*) { addRecords(thread); }), "");
    EXPECT_EQ(errorRowCount(), "0");
    EXPECT_EQ(single("select count(*) from [Avetmiss] where [_identity] = " + std::to_string(otherYear)), "1");
    EXPECT_EQ(single("select count(*) from [Avetmiss] where [isDraft] = 1"), "1");
    EXPECT_EQ(single("select count(*) from [Avetmiss] where [zipSize] > 0"), "2");
    // The four rows are the first finished run, the draft, the row of 2018 and the latest finished
    // run. The failed row is gone; had it stayed, there would be five.
    EXPECT_EQ(single("select count(*) from [Avetmiss]"), "4");
}

TEST_P(AvetmissExportServer, ARunContinuedFromADraftUpdatesTheDraftAndKeepsItsClaims)
{
    AvetmissExportDetail* made = detail();
    made->saveDraft();
    const int row = made->avetmiss()->identity();
    const int enrolment = insert(schema::table::Enrolment, {});
    // The claim refers to the draft's row by identity. Were the run to delete the draft and insert
    // a new row, the claim would be lost or left pointing at nothing, so the run has to update the
    // row in place.
    other("insert into [AvetmissEnrolment] ([_ordinal], [avetmiss], [enrolment]) values (1, " + std::to_string(row) +
          ", " + std::to_string(enrolment) + ")");
    ASSERT_EQ(runExport(made, [](TestExportThread& thread, com::Progress*) { addRecords(thread); }), "");
    EXPECT_EQ(single("select count(*) from [Avetmiss]"), "1");
    EXPECT_EQ(single("select [isDraft] from [Avetmiss]"), "0");
    // The detail must still hold the same row after the run, now no longer a draft.
    EXPECT_EQ(made->avetmiss()->identity(), row);
    EXPECT_EQ(single("select count(*) from [AvetmissEnrolment] where [avetmiss] = " + std::to_string(row)), "1");
}

// ---- Error rows and warnings ------------------------------------------------------------------

TEST_P(AvetmissExportServer, EachErrorTypeSetsItsOwnReferenceAndEqualErrorsFollowTheirRule)
{
    // At 250 characters this name alone is longer than the 200 that a stored message comes to, so
    // the message has to be cut.
    const std::string longName(250, 'x');
    ASSERT_EQ(runExport(detail(),
                        [&](TestExportThread& thread, com::Progress*) {
                            const char* types[] = {"course", "deliveryLocation", "enrolment",
                                                   "module", "moduleEnrolment",  "student"};
                            framework::ModelOfChoiceItem* items[] = {
                                CHOICE(AvetmissErrorType, course),          CHOICE(AvetmissErrorType, deliveryLocation),
                                CHOICE(AvetmissErrorType, enrolment),       CHOICE(AvetmissErrorType, module),
                                CHOICE(AvetmissErrorType, moduleEnrolment), CHOICE(AvetmissErrorType, student)};
                            // The numbers run from 100 to 105 in the order of the arrays, so the
                            // enrolment error refers to 102 and the module error to 103. The
                            // repeats below use these same numbers to be exact doubles.
                            for (int at = 0; at < 6; ++at)
                                thread.addError(items[at], 100 + at, AvetmissTarget{}, "Fault of %s", types[at]);
                            thread.addError(CHOICE(AvetmissErrorType, trainingOrganisation), 5, AvetmissTarget{0, 1},
                                            "Fault of the organisation");
                            // An equal error on an enrolment is dropped, while the equal one on a
                            // module that follows is kept and stored a second time.
                            thread.addError(CHOICE(AvetmissErrorType, enrolment), 102, AvetmissTarget{}, "Fault of %s",
                                            "enrolment");
                            thread.addError(CHOICE(AvetmissErrorType, module), 103, AvetmissTarget{}, "Fault of %s",
                                            "module");
                            thread.addError(CHOICE(AvetmissErrorType, student), 12, AvetmissTarget{},
                                            "{Student} named %s", longName.c_str());
                            // Six errors of the loop, one for the organisation, none for the
                            // repeated enrolment, one for the repeated module and one for the long
                            // name make nine.
                            EXPECT_EQ(thread.errorCount(), 9u);
                        }),
              "");
    const char* columns[] = {"course", "deliveryLocation", "enrolment", "module", "moduleEnrolment", "student"};
    for (int at = 0; at < 6; ++at) {
        std::string where = "[message] = 'Fault of " + std::string(columns[at]) + "'";
        std::string set;
        // For each error this builds a list of how many of its rows fill each reference column.
        // The enrolment error must give "0,0,1,0,0,0" and the module error "0,0,0,2,0,0", so a
        // reference set in a second column would show up.
        for (int column = 0; column < 6; ++column)
            set += single("select count(*) from [AvetmissError] where " + where + " and [" + columns[column] +
                          "] is not null") +
                (column < 5 ? "," : "");
        std::string expected;
        for (int column = 0; column < 6; ++column)
            expected += std::string(column == at ? (at == 3 ? "2" : "1") : "0") + (column < 5 ? "," : "");
        EXPECT_EQ(set, expected) << columns[at];
    }
    EXPECT_EQ(single("select count(*) from [AvetmissError] where [message] = 'Fault of enrolment'"), "1");
    EXPECT_EQ(single("select count(*) from [AvetmissError] where [message] = 'Fault of module'"), "2");
    EXPECT_EQ(single("select [natFile] from [AvetmissError] where [message] = 'Fault of the organisation'"),
              "NAT00010");
    EXPECT_EQ(single("select [natField] from [AvetmissError] where [message] = 'Fault of the organisation'"), "Name");
    const std::string cut = single("select [message] from [AvetmissError] where [student] = 12");
    // The cut message is 200 long with the dots included: 197 characters of text and then "...".
    // The braces around "Student" are gone from the stored text.
    EXPECT_EQ(cut.size(), 200u);
    EXPECT_EQ(cut.substr(0, 8), "Student ");
    EXPECT_EQ(cut.substr(197), "...");
}

TEST_P(AvetmissExportServer, WarningsAreStoredWithTheRunAndNeverCounted)
{
    AvetmissExportDetail* made = detail();
    ASSERT_EQ(
        runExport(made,
                  [](TestExportThread& thread, com::Progress*) {
                      addRecords(thread);
                      thread.addWarning(CHOICE(AvetmissErrorType, student), 11, AvetmissTarget{4, 0}, "No USI");
                      // An equal warning is kept only once, so of the three added here two are
                      // stored.
                      thread.addWarning(CHOICE(AvetmissErrorType, student), 11, AvetmissTarget{4, 0}, "No USI");
                      thread.addWarning(CHOICE(AvetmissErrorType, course), 31, AvetmissTarget{2, -1}, "Simplified");
                      EXPECT_EQ(thread.errorCount(), 0u);
                  }),
        "");
    EXPECT_EQ(historyRows().size(), 1u);
    // The row must have a zip size, as warnings alone do not make a run fail.
    EXPECT_NE(historyRows()[0], "0 0");
    EXPECT_EQ(single("select count(*) from [AvetmissError] where [isWarning] = 1"), "2");
    EXPECT_FALSE(namesIn(folder()).empty());

    ASSERT_EQ(runExport(detail(),
                        [](TestExportThread& thread, com::Progress*) {
                            addRecords(thread);
                            // A warning beside an error is stored with it, but the count stays at
                            // 1 and only the error makes the run a failed one.
                            thread.addWarning(CHOICE(AvetmissErrorType, student), 11, AvetmissTarget{}, "No USI");
                            thread.addError(CHOICE(AvetmissErrorType, student), 11, AvetmissTarget{}, "Bad");
                            EXPECT_EQ(thread.errorCount(), 1u);
                        }),
              "");
    EXPECT_EQ(historyRows().back(), "0 0");
    // The count is limited to the row of this run, because the finished run before it keeps its
    // own two warnings in the table.
    EXPECT_EQ(single("select count(*) from [AvetmissError] where [avetmiss] = " +
                     std::to_string(last->detail()->avetmiss()->identity())),
              "2");
    // The run with an error writes no files: the folder keeps the finished run's, as history has it.
    const std::string stored = historyRows()[0];
    EXPECT_EQ(stored, "0 " + std::to_string(readAll(folder() + "/AVETMISS Files.zip").size()));
}

// ---- Nothing half written ---------------------------------------------------------------------

TEST_P(AvetmissExportServer, AFailureOrAStopAtAnyStepLeavesNothingOfTheRun)
{
    // The export before: its row and zip stay untouched, and so do its files in the folder, which
    // history lists as exported.
    ASSERT_EQ(runExport(detail(), [](TestExportThread& thread, com::Progress*) { addRecords(thread); }), "");
    const std::string before = single("select [zipSize] from [Avetmiss]");
    const std::string parent = folder().substr(0, folder().find_last_of('/'));
    // Name and content are joined into one string for each file, so a single comparison notices a
    // changed byte as well as a missing or added file.
    auto filesOf = [&] {
        Lines found;
        for (const std::string& name : namesIn(folder()))
            found.push_back(name + " " + readAll(folder() + "/" + name));
        return found;
    };
    const Lines earlier = filesOf();
    ASSERT_FALSE(earlier.empty());
    auto leftovers = [&] {
        Lines found;
        for (const std::string& name : namesIn(parent))
            if (name.rfind(".AVETMISS Export.", 0) == 0)
                found.push_back(name);
        return found;
    };
    // This is called after each run that failed or was stopped. It looks at all the places a run
    // writes to: the staging folders, the export folder, the history and the error rows.
    auto checkNothing = [&](const std::string& what) {
        EXPECT_EQ(leftovers(), Lines{}) << what;
        // The comparison is wrapped in EXPECT_TRUE so that a failure prints only the names of the
        // files and not the bytes of a zip.
        EXPECT_TRUE(filesOf() == earlier) << what << ": " << ::testing::PrintToString(namesIn(folder()));
        EXPECT_EQ(single("select count(*) from [Avetmiss]"), "1") << what;
        EXPECT_EQ(single("select [zipSize] from [Avetmiss]"), before) << what;
        EXPECT_EQ(errorRowCount(), "0") << what;
    };

    // Failures at each write, sync and rename of a run in turn, until a run passes them all.
    struct Kind {
        // The counters are held by reference, so one loop can set the failure point for whichever
        // kind of call it is working on.
        const char* name;
        std::atomic<int>& counter;
        std::atomic<int>& failAt;
    };
    Kind kinds[] = {{"write", Injected::writes, Injected::failWrite},
                    {"fsync", Injected::syncs, Injected::failSync},
                    {"rename", Injected::renames, Injected::failRename}};
    platform::system::Calls calls = platform::system::systemCalls();
    calls.write = &Injected::write;
    calls.fsync = &Injected::fsync;
    calls.rename = &Injected::rename;
    for (Kind& kind : kinds) {
        // The call numbered at is the one that fails, and at grows by one with each run. The 200
        // is only a stop for the loop, which is meant to leave by the break once a run gets
        // through.
        for (int at = 1; at < 200; ++at) {
            Injected::writes = Injected::syncs = Injected::renames = 0;
            Injected::failWrite = Injected::failSync = Injected::failRename = 0;
            kind.failAt = at;
            // Only the run's own save is failed: the collection and the clearing go first.
            bool failed = false;
            // The run begins with the real calls, and the failing ones go in from the callback,
            // just before the save. What was installed before is kept to be put back afterwards.
            const platform::system::Calls previous = platform::system::replaceCalls(platform::system::systemCalls());
            const std::string trace = runExport(detail(), [&](TestExportThread& thread, com::Progress*) {
                addRecords(thread);
                // The counters are set back again here so that number 1 is the first call of the
                // save itself.
                Injected::writes = Injected::syncs = Injected::renames = 0;
                platform::system::replaceCalls(calls);
            });
            platform::system::replaceCalls(previous);
            failed = !trace.empty();
            if (!failed) {
                // The run passed every call of this kind: its row and files are there; the earlier
                // ones stand again for the next kind.
                EXPECT_GT(at, 1) << kind.name;
                // This keeps only the row with the lowest identity, the one from before the loop.
                // The select is wrapped in a derived table because MariaDB can refuse a delete
                // whose subquery reads the same table directly.
                other("delete from [Avetmiss] where [_identity] > (select min([_identity]) from (select [_identity] "
                      "from [Avetmiss]) as a)");
                for (const std::string& name : namesIn(folder()))
                    (void)platform::system::unlink(folder() + "/" + name);
                for (const std::string& file : earlier) {
                    const size_t blank = file.find(' ');
                    std::ofstream(folder() + "/" + file.substr(0, blank), std::ios::binary) << file.substr(blank + 1);
                }
                break;
            }
            EXPECT_NE(trace.find("Failed to complete AVETMISS Test Export"), std::string::npos) << trace;
            checkNothing(std::string(kind.name) + " " + std::to_string(at) + ": " + trace);
        }
    }

    // A refusal of the history row at the save.
    other(isMariaDB() ? "create trigger refuse before insert on [Avetmiss] for each row signal sqlstate '45000' "
                        "set message_text = 'refused'"
                      : "create function refuse() returns trigger as $$ begin raise exception 'refused'; end $$ "
                        "language plpgsql; create trigger refuse before insert on [Avetmiss] for each row execute "
                        "function refuse()");
    // Both ways of saving insert a row and so meet the trigger: the finished run, which also has
    // files to take back, and the failed one, which has an error row.
    for (bool withError : {false, true}) {
        const std::string trace = runExport(detail(), [&](TestExportThread& thread, com::Progress*) {
            addRecords(thread);
            if (withError)
                thread.addError(CHOICE(AvetmissErrorType, student), 11, AvetmissTarget{}, "Bad");
        });
        EXPECT_NE(trace.find("Unable to save AVETMISS history"), std::string::npos) << trace;
        checkNothing(withError ? "refused failed row" : "refused finished row");
    }
    // The trigger has to go before the stops are tried, as the last of those runs must be able to
    // store its row. PostgreSQL needs the table named to drop it.
    other(isMariaDB() ? "drop trigger refuse" : "drop trigger refuse on [Avetmiss]");

    // A stop at each progress change of a run in turn, until a run passes them all.
    for (int at = 1; at < 100; ++at) {
        com::Retained<exporttest::CaptionDisplay> display = com::autorelease(new exporttest::CaptionDisplay());
        // The display asks for the stop at the change of this number, so the loop moves the stop
        // through the run one progress change at a time.
        display->stopAt = at;
        const std::string trace = runExport(
            detail(),
            [](TestExportThread& thread, com::Progress*) {
                addRecords(thread);
                // The error makes sure that a run stopped late has an error row that must not be
                // left behind.
                thread.addError(CHOICE(AvetmissErrorType, student), 11, AvetmissTarget{}, "Bad");
            },
            display);
        // A stop is no failure, so the trace stays empty whether the run was stopped or went
        // through.
        EXPECT_EQ(trace, "") << at;
        // The first run that is not stopped has passed its last progress change and ends the loop.
        // Arriving at 5 or later means that at least four different stops were checked.
        if (!last->stopped) {
            EXPECT_GT(at, 4);
            break;
        }
        checkNothing("stop " + std::to_string(at));
    }
}

// A connection its server ends during a run ends the run at once with one failure that names no
// date the row never had, and leaves nothing of the run; so does a save whose report-to cannot be
// read, before the row has its time.
TEST_P(AvetmissExportServer, ALostConnectionEndsTheRunWithOneFailureAndNoDateItNeverHad)
{
    const std::string cut = runExport(detail(), [&](TestExportThread& thread, com::Progress*) {
        addRecords(thread);
        // The session is ended after the records are added, so the loss is met by the work that
        // follows the collecting.
        endSessionOf(*thread.command());
    });
    // The trace has to start with this text, not merely contain it, so no other failure may stand
    // before it.
    EXPECT_EQ(cut.rfind("Failed to complete AVETMISS Test Export", 0), 0u) << cut;
    EXPECT_NE(cut.find("Lost ODBC connection"), std::string::npos) << cut;
    EXPECT_EQ(cut.find("00/00/0000"), std::string::npos) << cut;

    const std::string unread = runExport(detail(), [&](TestExportThread& thread, com::Progress*) {
        addRecords(thread);
        // Renaming the table away makes the read of the report-to body fail during the save, while
        // the connection itself stays sound.
        other("alter table [ReportTo] rename to [ReportToGone]");
    });
    // The name is put back before anything is checked, so that what follows finds the table again
    // whatever the run did.
    other("alter table [ReportToGone] rename to [ReportTo]");
    EXPECT_NE(unread.find("Unable to save AVETMISS history"), std::string::npos) << unread;
    EXPECT_EQ(unread.find(" - Exported:"), std::string::npos) << unread;

    // No finished export came before in this test, so nothing at all may be there: no row from
    // either run and no file.
    EXPECT_EQ(single("select count(*) from [Avetmiss]"), "0");
    EXPECT_EQ(namesIn(folder()), Lines{});
}

// The run's history commit loses its answer, and what its rows read decides about its files:
// stored, the run ends as finished with its files in the folder, as if the answer had come; not
// stored, the files go and the run says to run it again; not readable yet, the files stay with the
// note that they may not be a finished export's.
TEST_P(AvetmissExportServer, ARunWhoseCommitLostItsAnswerKeepsItsFilesAsItsRowsTell)
{
    const std::string noteName = "AVETMISS Export Unfinished.txt";
    // Each case pairs what became of the commit with whether the rows can be read afterwards. The
    // run itself sees only the lost answer, so the first and the last case, both stored, differ
    // just in what it can find out.
    struct Case {
        const char* what;
        odbc::CommitLoss loss;
        bool readable;
        const char* says;  // null: the run ends without a failure
        bool files;
    } cases[] = {
        {"stored", odbc::CommitLoss::Committed, true, nullptr, true},
        {"not stored", odbc::CommitLoss::RolledBack, true,
         "The AVETMISS export was not stored before the connection was lost: run it again", false},
        {"not known", odbc::CommitLoss::Committed, false,
         "The connection to the database is not back yet, so the AVETMISS export may have been stored: its files "
         "stay in the export folder, marked unfinished, until it is run again",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case from no export at all: no row, and no files, which a run keeps until its own.
        other("delete from [Avetmiss]");
        for (const std::string& name : namesIn(folder()))
            (void)platform::system::unlink(folder() + "/" + name);
        AvetmissExportDetail* made = detail();
        const std::string trace = runExport(made, [&](TestExportThread& thread, com::Progress*) {
            addRecords(thread);
            if (!c.readable)
                thread.settling = [](odbc::UnsettledCommit&) -> bool { throw e::Failure("The rows cannot be read"); };
            // The loss is set up here, after the clear step has done its own work, so that it
            // meets the commit of the run's history.
            odbc::injectCommitLoss(c.loss);
        });
        if (c.says)
            EXPECT_NE(trace.find(c.says), std::string::npos) << trace;
        else
            EXPECT_EQ(trace, "");
        const Lines names = namesIn(folder());
        const bool noted = std::find(names.begin(), names.end(), noteName) != names.end();
        EXPECT_EQ(c.files, std::find(names.begin(), names.end(), "NAT00120.txt") != names.end());
        EXPECT_EQ(c.files, std::find(names.begin(), names.end(), "AVETMISS Files.zip") != names.end());
        // The note belongs only to the case in which the outcome stays unknown. A set known to be
        // stored needs none, and one known not to be stored is gone.
        EXPECT_EQ(!c.readable, noted);
        const bool committed = c.loss == odbc::CommitLoss::Committed;
        // The history is read by the test itself, so in the unknown case the row is seen here
        // although the run could not see it. Its size must match the zip that was left in the
        // folder.
        EXPECT_EQ(historyRows(),
                  committed ? Lines{"0 " + std::to_string(readAll(folder() + "/AVETMISS Files.zip").size())} : Lines{});
        // The detail gets its row only when the run has learned that the commit stood. In the
        // unknown case it stays without one, even though the row exists.
        EXPECT_EQ(c.readable && committed, made->avetmiss() != nullptr);
    }
}

// A TEST_P does nothing until its fixture is given parameters. This line supplies them and so has
// each of the tests above that use the fixture run against both servers.
ODBC_ON_BOTH_SERVERS(AvetmissExportServer);

}  // namespace avetmissexporttest
