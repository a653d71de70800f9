// The training activity pages and the funding contract and outcome summaries over collections
// made in memory and compared by AvetmissCompare: the rows, columns and ticks by release and
// system, the hours that count, the six filters with their presets, the group filters, the orders,
// the changed activities of each field and the summaries' pages of groups.
#include <random>

#include "AvetmissBrowse/AvetmissActivityPages.h"
#include "AvetmissBrowse/AvetmissCoursePages.h"
#include "AvetmissBrowse/AvetmissModulePages.h"
#include "AvetmissBrowse/AvetmissOrganisationPages.h"
#include "AvetmissBrowse/AvetmissStudentPages.h"
#include "AvetmissBrowse/AvetmissSummaryPages.h"
#include "AvetmissBrowseTestSupport.h"

namespace {

using namespace avetmissbrowsetest;
using A = AvetmissActivity;

// Gives the tests builders that put records straight into a collection, and helpers that work the
// list's filters. The filter helpers take a row number: 0 is RTO #, 1 Location, 2 Student, 3
// Module, 4 Course and 5 Qualification.
class AvetmissActivityPagesTest : public BrowsePagesTest {
protected:
    AvetmissActivityPagesTest() : BrowsePagesTest({"AvetmissViewQualificationsPage.forStudent"}) {}

    // Both dates get the same day, which the default shows as 01/02/2024 in a row. A null holder
    // leaves the activity without a student, and an empty start makes an undated one.
    static A* activity(AvetmissCollection* nat, S* holder, const char* start = "2024-02-01")
    {
        A* record = nat->addActivity();
        if (holder != nullptr)
            record->setStudent(holder);
        record->commencementDate = isoDay(start);
        record->startDate = isoDay(start);
        return record;
    }
    static AvetmissCourse* program(AvetmissCollection* nat, const char* code, const char* name)
    {
        AvetmissCourse* record = nat->addCourse();
        record->setIdentifier(com::String(code));
        record->nameText = com::String(name);
        return record;
    }
    static AvetmissModule* subject(AvetmissCollection* nat, const char* code, const char* name)
    {
        AvetmissModule* record = nat->addModule();
        record->setIdentifier(com::String(code));
        record->nameText = com::String(name);
        return record;
    }
    // The labels after "End Date".
    std::vector<std::string> laterLabels() const
    {
        std::vector<std::string> all = labels();
        auto end = std::find(all.begin(), all.end(), "End Date");
        // When the label is missing the whole list comes back, so the comparison fails and prints
        // what the page did show.
        return end == all.end() ? all : std::vector<std::string>(end + 1, all.end());
    }
    // Acts as a user who types and presses Enter: the text first, then onChange, then onReturn,
    // and pump lets the list catch up. The assertion leaves only this helper, so the calling test
    // runs on after a missing edit.
    void enter(AvetmissViewActivitiesPage* list, int row, const char* typed)
    {
        qv::Edit* edit = list->filterEditOf(row);
        ASSERT_NE(nullptr, edit) << row;
        edit->text().setString(com::String(typed));
        edit->onChange.call(edit);
        edit->onReturn.call(edit);
        pump();
    }
    // Sets the text without onChange or onReturn, so no filtering is asked for. The row must have
    // an edit. In the texts returned, "Q-ab7/ t2+2" says that the typed AB was found at position 2
    // of Q-ab7, 2 characters long.
    std::vector<std::string> suggestions(AvetmissViewActivitiesPage* list, int row, const char* typed)
    {
        qv::Edit* edit = list->filterEditOf(row);
        edit->text().setString(com::String(typed));
        qv::Edit::Suggestions found(edit);
        list->suggestFilter(edit, found);
        return suggestionTexts(found);
    }
    // A row without an edit, because it is preset or not offered, is left out. The names are
    // indexed by row, so there must be at least FilterRows of them.
    static std::vector<std::string> editLabels(AvetmissViewActivitiesPage* list)
    {
        const char* labels[] = {"RTO #", "Location", "Student", "Module", "Course", "Qualification"};
        std::vector<std::string> shown;
        for (int row = 0; row < AvetmissViewActivitiesPage::FilterRows; ++row)
            if (list->filterEditOf(row) != nullptr)
                shown.push_back(labels[row]);
        return shown;
    }
};

// The run that follows Delivery Mode in the cases of releases 1 and 2. Release 3 cannot use it,
// since its Scheduled Hours stand further down, after Associated Course.
const std::vector<std::string> Early = {"Outcome National",  "Scheduled Hours",     "Funding National",
                                        "Commencing Course", "Apprentice Contract", "Apprentice Student",
                                        "Study Reason",      "Vet In Schools"};
// An unbroken run in the cases of every system here but 1, which shows none of these labels.
const std::vector<std::string> StateBlock = {
    "Outcome",       "Funding", "Tuition Fee", "Concession Type", "Purchasing Contract", "Purchasing Schedule",
    "Attended Hours"};

// Keeps the order and any duplicates, so that an expected list reads like the page from top to
// bottom.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(AvetmissActivityPagesTest, TheRowsAreTheReleasesAndSystems)
{
    struct Case {
        int release;
        int system;
        bool organisation;
        std::vector<std::string> later;
    };
    // The release and the system each change the rows. System 2 puts the state block of release 3
    // between School Type and Associated Course, where system 1 has nothing. With release 1,
    // systems 4 and 10 differ only at the end: Special Program before Hours, or three further rows
    // after it.
    const std::vector<Case> cases = {
        {3,
         1,
         true,
         {"Delivery Mode", "Outcome National", "Funding National", "Commencing Course", "Apprentice Contract",
          "Apprentice Student", "Study Reason", "Vet In Schools", "Specific Funding", "School Type",
          "Associated Course", "Scheduled Hours", "Predominant Delivery Mode", "Hours"}},
        {1, 4, false, joined({{"Delivery Mode"}, Early, StateBlock, {"Special Program", "Hours"}})},
        {1, 10, false,
         joined({{"Delivery Mode"},
                 Early,
                 StateBlock,
                 {"Hours", "Booking ID", "Course/Site ID", "Training Plan Developed"}})},
        {3, 2, true,
         joined({{"Delivery Mode", "Outcome National", "Funding National", "Commencing Course", "Apprentice Contract",
                  "Apprentice Student", "Study Reason", "Vet In Schools", "Specific Funding", "School Type"},
                 StateBlock,
                 {"Associated Course", "Scheduled Hours", "Predominant Delivery Mode", "Hours", "Commencement Date",
                  "Eligibility Exemption", "Vet Fee Help", "Industry Code", "Enrolment Date", "Enrolment Identifier",
                  "Other Fees", "Delivery ABN", "Funding Eligibility Key", "Qualification"}})},
        {2, 5, false,
         joined({{"Delivery Mode"},
                 Early,
                 {"Specific Funding"},
                 StateBlock,
                 {"Associated Course", "Hours", "Enrolled School", "Training Type", "Delivery Mode WA",
                  "Roll Identifier", "Enrolment Category"}})},
        {2, 3, false,
         joined({{"Delivery Mode"},
                 Early,
                 {"Specific Funding"},
                 StateBlock,
                 {"Associated Course", "Hours", "Full Time Attendance"}})},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.release) + "/" + std::to_string(each.system));
        com::Retained<AvetmissCollection> nat(collectionOf(each.release, each.system));
        A* record = activity(nat, client(nat, "S1", "Ann Lee"));
        show(AvetmissViewActivityPage::create(record, 0));
        EXPECT_EQ("Training Activity", title());
        EXPECT_EQ("Ann Lee", detail());
        // RTO # leads the page only in the cases of release 3. End Date is not in this list,
        // because laterLabels uses it as the cut between the two halves.
        std::vector<std::string> first = {"Location", "Student", "Module", "Course", "Start Date"};
        if (each.organisation)
            first.insert(first.begin(), "RTO #");
        std::vector<std::string> all = labels();
        // Whole runs are compared in order, so a row that is added, lost or moved fails the case.
        EXPECT_EQ(first, std::vector<std::string>(all.begin(), all.begin() + long(first.size())));
        EXPECT_EQ(each.later, laterLabels());
        back();
    }
}

TEST_F(AvetmissActivityPagesTest, TheHoursAreNoneForSixtyTheAttendedForFortyElseTheScheduled)
{
    com::Retained<AvetmissCollection> nat(collectionOf(2, 4));
    struct Case {
        const char* outcome;
        int scheduled;
        int attended;  // -1: empty
        const char* hours;
    };
    // 60 gives 0 whatever was scheduled or attended, 40 gives the attended hours, and the others
    // give the scheduled ones. 40 without attended hours shows an empty cell and does not fall
    // back to the 30 scheduled. 600 proves that the outcome is compared whole and not by its first
    // two digits.
    for (const Case& each : std::vector<Case>{{"60", 30, 12, "0"},
                                              {"40", 30, 12, "12"},
                                              {"40", 30, -1, ""},
                                              {"20", 30, 12, "30"},
                                              {"600", 30, 12, "30"}}) {
        SCOPED_TRACE(each.outcome);
        // No student is set, which is why the detail line is expected to be empty below.
        A* record = activity(nat, nullptr);
        record->outcomeNational = com::String(each.outcome);
        record->setScheduledHours(each.scheduled);
        // Hours that were not set differ from 0 hours, so -1 skips the setter altogether.
        if (each.attended >= 0)
            record->setAttendedHours(each.attended);
        show(AvetmissViewActivityPage::create(record, 0));
        EXPECT_TRUE(row(std::string("Hours:|") + each.hours)) << all();
        EXPECT_EQ("", detail());
        back();
    }
}

TEST_F(AvetmissActivityPagesTest, MarkTwoGreysDifferingValuesAndTheLinksOpenTheirRecords)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 2));
    com::Retained<AvetmissCollection> with(collectionOf(3, 2));
    A* earlier = activity(base, client(base, "S1", "Ann Lee"));
    earlier->setModule(subject(base, "M1", "Welding"));
    // Three kinds of difference are prepared: the study reason goes from 01 to 12, the associated
    // course from Old to New, and the apprentice contract changes only its case.
    earlier->studyReason = com::String("01");
    earlier->apprenticeContract = com::String("abc");
    earlier->associatedCourse = com::String("Old");
    S* ann = client(with, "S1", "Ann Lee");
    AvetmissModule* welding = subject(with, "M1", "Welding");
    A* later = activity(with, ann);
    later->setModule(welding);
    later->studyReason = com::String("12");
    later->apprenticeContract = com::String("ABC");
    later->associatedCourse = com::String("New");
    // The comparison ties the later activity to the earlier one through base(). The old column of
    // the page rests on that link, so it must run before the page is made.
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    ASSERT_EQ(earlier, later->base());
    show(AvetmissViewActivityPage::create(later, 2));
    EXPECT_EQ("Changed Training Activity", title());
    EXPECT_EQ("Ann Lee", detail());
    // The titles are read from the records so that the test does not repeat their wording. The
    // check that one is there keeps the expected row from passing with a blank title.
    const std::string from = later->base()->studyReasonTitle().cString();
    const std::string to = later->studyReasonTitle().cString();
    EXPECT_FALSE(from.empty());
    EXPECT_TRUE(row("*Study Reason:*|~*01* " + from + "|*12* " + to, true)) << all(true);
    // abc and ABC count as equal, so the old cell stays empty. The associated course below does
    // differ, and its old value carries the ~ of a greyed text.
    EXPECT_TRUE(row("Apprentice Contract:||ABC")) << all();
    EXPECT_TRUE(row("Associated Course:|~Old|New")) << all();
    // No program: an empty row; the links of the others open their record pages in mark 0.
    EXPECT_TRUE(row("Course:||")) << all();
    EXPECT_EQ("ok\n", drawnAs("changed-activity-page.png"));
    for (const char* caption : {"Ann Lee", "Welding"}) {
        qv::Link* link = shelltest::findLink(window()->document(), caption);
        ASSERT_NE(nullptr, link) << caption;
        link->click();
        pump();
        // One loop serves two kinds of page: if it is not a student page, it must be a module
        // page. Inside this branch client is the opened page and hides the helper of the same
        // name.
        if (auto* client = dynamic_cast<AvetmissViewStudentPage*>(fore())) {
            // ann and welding were made in the later collection, so the links must lead there and
            // not to the equal records of the earlier one.
            EXPECT_EQ(ann, client->shown());
            EXPECT_EQ(0, client->mark());
        } else {
            auto* module = dynamic_cast<AvetmissViewModulePage*>(fore());
            ASSERT_NE(nullptr, module) << title();
            EXPECT_EQ(welding, module->shown());
        }
        back();
    }
    EXPECT_EQ(nullptr, com::Retained<qv::Menu>(fore()->makeActionMenu()).get());
}

TEST_F(AvetmissActivityPagesTest, TheFilterRowsColumnsAndTicksAreTheReleasesAndSystems)
{
    struct Case {
        int release;
        int system;
        std::vector<std::string> edits;
        std::string heading;
        std::vector<std::string> ticks;
    };
    // The same fields in the same order as the rows that the record page shows after End Date for
    // release 3 and system 1. The leading space belongs to the text that ticks() returns.
    const std::vector<std::string> nswTicks = {" Show Delivery Mode",
                                               " Show Outcome National",
                                               " Show Funding National",
                                               " Show Commencing Course",
                                               " Show Apprentice Contract",
                                               " Show Apprentice Student",
                                               " Show Study Reason",
                                               " Show Vet In Schools",
                                               " Show Specific Funding",
                                               " Show School Type",
                                               " Show Associated Course",
                                               " Show Scheduled Hours",
                                               " Show Predominant Delivery Mode",
                                               " Show Hours"};
    // Each heading text runs on into the first row, whose empty first cell reads on the heading's
    // line. "End Date|S1|" is an empty Location and then the student; "End Date||S1|" has an empty
    // RTO # before that. An empty tick list means that the exact ticks are not compared for the
    // case.
    const std::vector<Case> cases = {
        {3,
         1,
         {"RTO #", "Location", "Student", "Module", "Course"},
         "RTO #|Location|Student|Module|Course|Start Date|End Date||S1|",
         nswTicks},
        {3,
         10,
         {"RTO #", "Location", "Student", "Module", "Course"},
         "RTO #|Location|Student|Module|Course|Start Date|End Date|Outcome||S1|",
         {}},
        {3,
         2,
         {"RTO #", "Location", "Student", "Module", "Course", "Qualification"},
         "RTO #|Location|Student|Module|Course|Start Date|End Date|Outcome|Commencement Date||S1|",
         {}},
        {2,
         1,
         {"Location", "Student", "Module", "Course"},
         "Location|Student|Module|Course|Start Date|End Date|S1|",
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.release) + "/" + std::to_string(each.system));
        com::Retained<AvetmissCollection> nat(collectionOf(each.release, each.system));
        activity(nat, client(nat, "S1", "Ann"));
        auto* list = AvetmissViewActivitiesPage::create(nat, 0);
        show(list);
        EXPECT_EQ("Training Activities", title());
        EXPECT_TRUE(list->listGrid()->hasFocus());
        EXPECT_EQ(each.edits, editLabels(list));
        EXPECT_TRUE(holds(each.heading)) << all();
        const std::vector<std::string> offered = ticks(list);
        if (!each.ticks.empty()) {
            EXPECT_EQ(each.ticks, offered);
        }
        // The search compares whole texts, so " Show Funding National", which system 1 does offer,
        // is not taken for " Show Funding".
        const bool funding = std::find(offered.begin(), offered.end(), " Show Funding") != offered.end();
        EXPECT_EQ(each.system != 1, funding);
        back();
    }
}

TEST_F(AvetmissActivityPagesTest, TheTickedColumnsStandInFieldOrderAroundTheSwitchedOnes)
{
    for (int release : {1, 3}) {
        SCOPED_TRACE(release);
        com::Retained<AvetmissCollection> nat(collectionOf(release, 2));
        A* record = activity(nat, client(nat, "S1", "Ann"), "2024-03-05");
        // The two fields hold different values to show which one the column reads: YNN in release
        // 3 and 10 in release 1.
        record->deliveryMode = com::String("10");
        record->deliveryModeCombination = com::String("YNN");
        record->outcomeOrganisation = com::String("O");
        // No national outcome is set, so the Hours column is expected to show these scheduled 20.
        record->setScheduledHours(20);
        record->vetFeeHelp = com::String("Y");
        auto* list = AvetmissViewActivitiesPage::create(nat, 0);
        show(list);
        // Outcome and Commencement Date are there for system 2 without a tick. The ticked columns
        // must fall in between and around them, not at the end: Delivery Mode, Outcome, Hours,
        // Commencement Date, Vet Fee Help.
        tickAll(list, {"Delivery Mode", "Hours", "Vet Fee Help"});
        // Release 3 has one more column in front, hence both the extra heading and the extra bar
        // for its empty cell. The date set as 2024-03-05 is shown day first.
        EXPECT_TRUE(holds(std::string(release == 3 ? "RTO #|" : "") +
                          "Location|Student|Module|Course|Start Date|End Date|Delivery Mode|Outcome|Hours|"
                          "Commencement Date|Vet Fee Help|" +
                          (release == 3 ? "|" : "") + "S1|||05/03/2024||" + (release == 3 ? "YNN" : "10") +
                          "|O|20|05/03/2024|Y"))
            << all();
        back();
    }
}

TEST_F(AvetmissActivityPagesTest, AListMadeForAnOrganisationShowsItAsAFixedLine)
{
    com::Retained<AvetmissCollection> nat(collectionOf(2, 4));
    O* college = organisation(nat, "90001", "Harbour College");
    O* other = organisation(nat, "90002", "Inland College");
    A* ours = activity(nat, client(nat, "S1", "Ann Lee"));
    ours->setOrganisation(college);
    ours->setCourse(program(nat, "BSB", "Business"));
    // An activity of another organisation, without which a list that did not filter would pass as
    // well.
    activity(nat, client(nat, "S2", "Bob Ray"))->setOrganisation(other);
    auto* list = AvetmissViewActivitiesPage::createForOrganisation(college, 0);
    show(list);
    EXPECT_EQ((std::vector<AvetmissRecord*>{ours}), rowsOf(list));
    EXPECT_NE(std::string::npos, all(true).find("*RTO #: *|*90001* Harbour College|*Location: *")) << all(true);
    // The preset row is a fixed line, so there is no edit to type in.
    EXPECT_EQ(nullptr, list->filterEditOf(0));
    // No RTO # column; the row's empty first cell reads on the heading's line.
    EXPECT_TRUE(holds("\nLocation|Student|Module|Course|Start Date|End Date|Outcome|S1||BSB|01/02/2024||\n")) << all();
    EXPECT_EQ("ok\n", drawnAs("activities-for-organisation.png"));
    back();

    // Each record's own "View Training Activities" opens the list made for it.
    show(AvetmissViewOrganisationPage::create(college, 0));
    shelltest::findLink(com::Retained<qv::Menu>(fore()->makeActionMenu()), "View Training Activities")->click();
    pump();
    auto* preset = dynamic_cast<AvetmissViewActivitiesPage*>(fore());
    ASSERT_NE(nullptr, preset);
    // The menu of the record page must hand over the record itself as the pick, not just its name.
    EXPECT_EQ(college, preset->picked(0));
    EXPECT_EQ((std::vector<AvetmissRecord*>{ours}), rowsOf(preset));
    // Two steps back: the first leaves the list, the second the organisation page under it.
    back();
    back();
    show(AvetmissViewCoursePage::create(ours->course(), 0));
    shelltest::findLink(com::Retained<qv::Menu>(fore()->makeActionMenu()), "View Training Activities")->click();
    pump();
    preset = dynamic_cast<AvetmissViewActivitiesPage*>(fore());
    ASSERT_NE(nullptr, preset);
    EXPECT_EQ(ours->course(), preset->picked(4));
    // A picked course gives its name as the text and its identifier as the message beside it.
    EXPECT_EQ("Business", std::string(preset->filterText(4).text().cString()));
    EXPECT_EQ("BSB", std::string(preset->filterText(4).message().cString()));
}

TEST_F(AvetmissActivityPagesTest, TheFiltersMatchTextUntilARecordIsPicked)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 2));
    // The two clients share a name, so only a picked record can tell them apart.
    S* first = client(nat, "AB1", "Ann Lee");
    S* second = client(nat, "CD2", "Ann Lee");
    S* bob = client(nat, "XY9", "Bob Ray");
    A* hers = activity(nat, first);
    A* theirs = activity(nat, second);
    A* his = activity(nat, bob);
    A* loose = activity(nat, nullptr);
    AvetmissQualification* completed = nat->addQualification();
    completed->setIdentifier(com::String("Q-ab7"));
    his->setQualification(completed);
    auto* list = AvetmissViewActivitiesPage::create(nat, 0);
    show(list);
    EXPECT_EQ(4u, rowsOf(list).size());

    // One character: no suggestions, but Enter filters by names and identifiers.
    EXPECT_TRUE(suggestions(list, 2, "y").empty());
    // The letter is in Bob Ray and XY9, but not in Ann Lee, AB1 or CD2, so one activity is left.
    enter(list, 2, "y");
    EXPECT_EQ((std::vector<AvetmissRecord*>{his}), rowsOf(list));
    EXPECT_TRUE(list->filterEditOf(2)->hasFocus());
    // A pick keeps to its client; one more character falls back to the text, which both match.
    EXPECT_EQ((std::vector<std::string>{"Ann Lee/AB1 t0+3", "Ann Lee/CD2 t0+3"}), suggestions(list, 2, "ann"));
    qv::Edit* edit = list->filterEditOf(2);
    // A pick puts the record behind the text. Only onReturn follows, whereas enter would also call
    // onChange as for typed text.
    edit->text().setChosenText(second->name(), 0, second);
    edit->onReturn.call(edit);
    pump();
    EXPECT_EQ(second, list->picked(2));
    EXPECT_EQ((std::vector<AvetmissRecord*>{theirs}), rowsOf(list));
    // The added space drops the pick, and it counts in the match: neither name contains "Ann Lee "
    // with a space at its end, so no row is left. "Ann L" is in both names and brings back both
    // activities.
    enter(list, 2, "Ann Lee ");
    EXPECT_TRUE(rowsOf(list).empty());
    enter(list, 2, "Ann L");
    EXPECT_EQ((std::vector<AvetmissRecord*>{hers, theirs}), rowsOf(list));
    // The student row is emptied first, so that the qualification row alone decides what the next
    // list holds.
    enter(list, 2, "");

    // The program completed by its identifier alone, either case.
    EXPECT_EQ((std::vector<std::string>{"Q-ab7/ t2+2"}), suggestions(list, 5, "AB"));
    enter(list, 5, "AB");
    EXPECT_EQ((std::vector<AvetmissRecord*>{his}), rowsOf(list));
    enter(list, 5, "");
    EXPECT_EQ((std::vector<AvetmissRecord*>{hers, theirs, his, loose}), rowsOf(list));

    // Coming back from a record: the grid has the focus with the same row.
    select(list, his);
    // Either result will do here: the grid takes the focus now or had it already.
    ASSERT_TRUE(list->listGrid()->setFocus() || list->listGrid()->hasFocus());
    list->viewSelected();
    pump();
    ASSERT_NE(nullptr, dynamic_cast<AvetmissViewActivityPage*>(fore()));
    back();
    com::Object* selected = nullptr;
    ASSERT_TRUE(list->listGrid()->findSelectedParameterObject(selected));
    EXPECT_EQ(his, selected);
    EXPECT_TRUE(list->listGrid()->hasFocus());
}

TEST_F(AvetmissActivityPagesTest, QueenslandHasFiveEditsAndAPresetProgramCompletedAsAFixedLine)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 3));
    AvetmissQualification* completed = nat->addQualification();
    completed->setIdentifier(com::String("Q1"));
    A* record = activity(nat, client(nat, "S1", "Ann"));
    record->setQualification(completed);
    activity(nat, client(nat, "S2", "Bob"));
    // System 3 offers no edit for the qualification, yet a list made for one shows it as a fixed
    // line and keeps to its activities.
    auto* list = AvetmissViewActivitiesPage::createForQualification(completed, 0);
    show(list);
    EXPECT_EQ((std::vector<std::string>{"RTO #", "Location", "Student", "Module", "Course"}), editLabels(list));
    EXPECT_NE(std::string::npos, all(true).find("|*Qualification: *|*Q1*\n")) << all(true);
    // This qualification was given no name, so its identifier stands in as the text.
    EXPECT_EQ("Q1", std::string(list->filterText(5).text().cString()));
    EXPECT_EQ((std::vector<AvetmissRecord*>{record}), rowsOf(list));
}

TEST_F(AvetmissActivityPagesTest, AListForAGroupKeepsToItsActivitiesAndTheFiltersNarrowThem)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 4));
    S* ann = client(nat, "S1", "Ann");
    S* bob = client(nat, "S2", "Bob");
    A* annPass = activity(nat, ann);
    A* bobPass = activity(nat, bob);
    A* annFail = activity(nat, ann);
    for (A* each : {annPass, bobPass})
        each->outcomeNational = com::String("20");
    annFail->outcomeNational = com::String("30");
    for (A* each : {annPass, bobPass, annFail}) {
        each->outcomeOrganisation = com::String("P");
        each->fundingState = com::String("11");
        each->purchasingContract = com::String("C1");
    }
    // State and contract are the same for all three activities; the schedule alone puts this one
    // in a second funding group.
    annFail->purchasingSchedule = com::String("S");
    // The groups exist only once they are collected, so all the keys must be set before this. The
    // outcomes make two groups: 20 with P, and 30 with P.
    nat->collectOutcomes(nullptr);
    nat->collectFundings(nullptr);
    ASSERT_EQ(2, nat->outcomeCount);
    AvetmissOutcome* passed = nullptr;
    com::Contains<AvetmissCollection, AvetmissOutcome>::Iterate outcomes(nat);
    // The first group of the walk is taken to be 20 with P, which the fixed line and the rows
    // below confirm.
    passed = outcomes.next();
    auto* list = AvetmissViewActivitiesPage::createForOutcome(passed, 0);
    show(list);
    EXPECT_NE(std::string::npos, all(true).find("*Outcome: *|20 P |*RTO #: *")) << all(true);
    EXPECT_EQ((std::vector<AvetmissRecord*>{annPass, bobPass}), rowsOf(list));
    // The typed filter works within the group: of its two activities only the one of Bob is left,
    // and the case of the name does not matter.
    enter(list, 2, "bob");
    EXPECT_EQ((std::vector<AvetmissRecord*>{bobPass}), rowsOf(list));
    back();
    com::Contains<AvetmissCollection, AvetmissFunding>::Iterate fundings(nat);
    // The group with the empty schedule comes before the one with S. Its fixed line therefore ends
    // in a blank key after "11 C1".
    AvetmissFunding* contract = fundings.next();
    auto* byFunding = AvetmissViewActivitiesPage::createForFunding(contract, 0);
    show(byFunding);
    EXPECT_NE(std::string::npos, all(true).find("*Funding contract: *|11 C1  |*RTO #: *")) << all(true);
    EXPECT_EQ((std::vector<AvetmissRecord*>{annPass, bobPass}), rowsOf(byFunding));
    // The assertion names what was missing: "record" for a list made for a record or group,
    // "collection" for the plain list.
    EXPECT_EQ("record", assertionOf([] { AvetmissViewActivitiesPage::createForOutcome(nullptr, 0); }));
    EXPECT_EQ("record", assertionOf([] { AvetmissViewActivitiesPage::createForFunding(nullptr, 0); }));
    EXPECT_EQ("record", assertionOf([] { AvetmissViewActivitiesPage::createForStudent(nullptr, 0); }));
    EXPECT_EQ("collection", assertionOf([] { AvetmissViewActivitiesPage::create(nullptr, 0); }));
}

TEST_F(AvetmissActivityPagesTest, EveryOrderKeepsEveryActivityAndCourseGoesByDateThenClient)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 4));
    AvetmissCourse* business = program(nat, "BSB", "Business");
    S* zed = client(nat, "Z9", "Zed");
    S* amy = client(nat, "A1", "Amy");
    A* late = activity(nat, amy, "2024-05-01");
    // Zed's activity is added before Amy's of the same day, so keeping the order of adding would
    // not give the expected tie between them.
    A* earlyZed = activity(nat, zed, "2024-01-01");
    A* earlyAmy = activity(nat, amy, "2024-01-01");
    for (A* each : {late, earlyZed, earlyAmy})
        each->setCourse(business);
    A* bare = activity(nat, nullptr, "2024-03-01");
    A* undated = activity(nat, zed, "");
    auto* list = AvetmissViewActivitiesPage::create(nat, 0);
    show(list);
    struct Case {
        int sort;
        std::vector<AvetmissRecord*> rows;
    };
    // 0 keeps the order of adding. 1 goes by client and then date, with the activity without a
    // client first and Zed's undated one before his dated one. 2 goes by course, date and client:
    // the two without a course lead, then January with Amy before Zed, then May. 3 goes by date
    // and then client, the undated one first.
    for (const Case& each : std::vector<Case>{{0, {late, earlyZed, earlyAmy, bare, undated}},
                                              {1, {bare, earlyAmy, late, undated, earlyZed}},
                                              {2, {undated, bare, earlyAmy, earlyZed, late}},
                                              {3, {undated, earlyAmy, earlyZed, bare, late}}}) {
        list->sort().selectByValue(each.sort);
        // The sort is selected in code, so the handler is called by hand to make the list follow.
        list->sortChanged(nullptr);
        pump();
        EXPECT_EQ(each.rows, rowsOf(list)) << each.sort;
    }
}

TEST_F(AvetmissActivityPagesTest, TheChangedActivitiesOfAFieldShowOldAndNew)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 4));
    com::Retained<AvetmissCollection> with(collectionOf(3, 4));
    A* was = activity(base, client(base, "S1", "Ann"));
    was->outcomeNational = com::String("70");
    was->outcomeOrganisation = com::String("pass");
    was->setOrganisation(organisation(base, "90001", "College"));
    A* now = activity(with, client(with, "S1", "Ann"));
    // The national outcome really changes from 70 to 20. The other one goes from pass to PASS, a
    // change of case only, which must not be listed.
    now->outcomeNational = com::String("20");
    now->outcomeOrganisation = com::String("PASS");
    // A fee of 0 against a fee that was not set is a change, listed with an empty old cell as
    // "~|0".
    now->setTuitionFee(0);
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    struct Case {
        int field;
        const char* title;
        std::string cells;
    };
    // The cells read student, module, course, date, old and new, so "S1|||01/02/2024|~70|20" has
    // no module and no course. Empty cells mean that the field must list nothing. Hours is such a
    // case: neither activity has any scheduled hours, so both sides are empty.
    for (const Case& each : std::vector<Case>{{9, "Changed Outcome National", "S1|||01/02/2024|~70|20"},
                                              {0, "Changed RTO #", "S1|||01/02/2024|~90001|"},
                                              {22, "Changed Tuition Fee", "S1|||01/02/2024|~|0"},
                                              {19, "Changed Outcome", ""},
                                              {32, "Changed Hours", ""},
                                              {2, "Changed Student", ""},
                                              {33, "Changed Commencement Date", ""}}) {
        SCOPED_TRACE(each.field);
        auto* changed = AvetmissChangedActivitiesPage::create(with, each.field);
        show(changed);
        EXPECT_EQ(each.title, title());
        EXPECT_TRUE(has("Student|Module|Course|Commencement Date|OLD|NEW")) << all();
        if (each.cells.empty())
            EXPECT_TRUE(rowsOf(changed).empty());
        else
            EXPECT_TRUE(has(each.cells)) << all();
        back();
    }
    // The ticks begin with the RTO # of Release 8.0; the row opens the changed record page.
    auto* changed = AvetmissChangedActivitiesPage::create(with, 9);
    show(changed);
    const std::vector<std::string> offered = ticks(changed);
    ASSERT_GE(offered.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{" Show RTO #", " Show Location", " Show Start Date"}),
              std::vector<std::string>(offered.begin(), offered.begin() + 3));
    EXPECT_NE(offered.end(), std::find(offered.begin(), offered.end(), " Show Outcome"));
    select(changed, now);
    // The menu is asked for as if the grid had the focus, since the link is clicked next.
    com::Retained<qv::Menu> grid(changed->makeGridMenu(changed->listGrid(), true));
    shelltest::findLink(grid, "View Training Activity")->click();
    pump();
    EXPECT_EQ("Changed Training Activity", title());
    EXPECT_TRUE(row("*Outcome National:*|~*70* " + std::string(was->outcomeNationalTitle().cString()) + "|*20* " +
                        now->outcomeNationalTitle().cString(),
                    true))
        << all(true);
    EXPECT_TRUE(row("*RTO #:*|~*90001* [College]|", true)) << all(true);
}

TEST_F(AvetmissActivityPagesTest, EveryFieldListsAsManyActivitiesAsTheComparisonCounts)
{
    com::Retained<AvetmissCollection> base(collectionOf(2, 2));
    com::Retained<AvetmissCollection> with(collectionOf(2, 2));
    // The fixed seed gives the same records on every run. Plain remainders are used because the
    // results of the standard distributions may differ between libraries.
    std::mt19937 random(241);
    for (int i = 0; i < 40; ++i) {
        // Each pair has a student identifier of its own, so an activity has just one possible
        // partner in the other collection.
        const std::string key = "S" + std::to_string(i);
        A* b = activity(base, client(base, key.c_str(), "N"));
        A* w = activity(with, client(with, key.c_str(), "N"));
        for (A* each : {b, w}) {
            // One draw sets the case of both codes, so many pairs differ in case alone and must
            // not be counted for these fields.
            const bool upper = random() % 2 == 0;
            each->outcomeNational = com::String(random() % 3 == 0 ? "20" : "30");
            each->outcomeOrganisation = com::String(upper ? "X" : "x");
            each->studyReason = com::String(upper ? "A" : "a");
            // Half of the records keep the hours unset, so unset, 0 and other values meet one
            // another across the two collections. The fee below is drawn in the same way.
            if (random() % 2 == 0)
                each->setScheduledHours(int(random() % 3));
            if (random() % 2 == 0)
                each->setTuitionFee(int(random() % 2));
            if (random() % 3 == 0)
                each->endDate = isoDay("2024-06-30");
        }
    }
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    // Both calls take the same 8, so the field numbers of the loop fit the fieldChanges they
    // index.
    for (int field = 0; field < AvetmissCollection::fieldCount(8); ++field) {
        auto* changed = AvetmissChangedActivitiesPage::create(with, field);
        // Keeps the page alive to the end of the pass, past the step back.
        com::Retained<AvetmissChangedActivitiesPage> held(changed);
        show(changed);
        // Two separate results must agree for each field: the count kept by the comparison and the
        // rows that the page finds for itself.
        EXPECT_EQ(with->counts(8).fieldChanges[size_t(field)], int(rowsOf(changed).size())) << field;
        back();
    }
}

// ---- The summaries -----------------------------------------------------------------------------

TEST_F(AvetmissActivityPagesTest, TheSummariesPageTheirGroupsByHundreds)
{
    // The helper gets one function that makes a collection with a given number of groups and
    // another that opens the summary over it, followed by the expected title and headings.
    expectSummaryPagesByHundreds(
        [](int groups) {
            AvetmissCollection* nat = collectionOf(3, 4);
            // Each contract number makes a group of its own. The padding to three digits keeps the
            // byte order equal to the number order: C002 comes before C010, while C2 would come
            // after C10.
            for (int i = 0; i < groups; ++i)
                activity(nat, nullptr)->purchasingContract = com::String::formatted("C%03d", i);
            nat->collectFundings(nullptr);
            return nat;
        },
        [](AvetmissCollection* nat) { return AvetmissViewFundingsPage::create(nat); }, "Funding contracts",
        "Funding|Purchasing Contract|Purchasing Schedule|Training Activities");
}

TEST_F(AvetmissActivityPagesTest, TheGroupsAreByteOrderedAndOpenTheirActivities)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 4));
    // The lower case p is added first but must be listed last: P is 0x50 and p is 0x70. The two
    // are separate groups, unlike in the comparison, where case does not count.
    A* lower = activity(nat, nullptr);
    lower->outcomeNational = com::String("20");
    lower->outcomeOrganisation = com::String("p");
    A* upper = activity(nat, nullptr);
    upper->outcomeNational = com::String("20");
    upper->outcomeOrganisation = com::String("P");
    A* empty = activity(nat, nullptr);
    A* again = activity(nat, nullptr);
    again->outcomeNational = com::String("20");
    again->outcomeOrganisation = com::String("P");
    nat->collectOutcomes(nullptr);
    nat->collectFundings(nullptr);
    show(AvetmissViewFundingsPage::create(nat));
    // The empty keys: one group, its three cells empty.
    EXPECT_TRUE(holds("Training Activities|||4\n")) << all();
    back();

    auto* page = AvetmissViewOutcomesPage::create(nat);
    // Held because the page is used again after another page has been opened over it and closed.
    com::Retained<AvetmissViewOutcomesPage> held(page);
    show(page);
    EXPECT_EQ("Outcomes", title());
    EXPECT_TRUE(holds("Outcome National|Outcome|Training Activities||1\n20|P|2\n20|p|1\n")) << all();
    std::vector<AvetmissOutcome*> groups;
    com::Contains<AvetmissCollection, AvetmissOutcome>::Iterate walk(nat);
    while (AvetmissOutcome* each = walk.next())
        groups.push_back(each);
    ASSERT_EQ(3u, groups.size());
    // Disabled without the grid's focus; a double click opens the group's activities.
    com::Retained<qv::Menu> unfocused(page->makeGridMenu(page->grid(), false));
    // The link must be present and disabled; leaving it out of the menu would fail here.
    ASSERT_NE(nullptr, shelltest::findLink(unfocused, "View Training Activities"));
    EXPECT_FALSE(shelltest::findLink(unfocused, "View Training Activities")->isEnabled());
    qv::Grid* grid = page->grid();
    // The groups are the empty one, 20 with P and 20 with p, so index 1 should open the activities
    // upper and again.
    focusRow(grid, groups[1]);
    grid->activation().call(grid);
    pump();
    auto* activities = dynamic_cast<AvetmissViewActivitiesPage*>(fore());
    ASSERT_NE(nullptr, activities);
    EXPECT_EQ((std::vector<AvetmissRecord*>{upper, again}), rowsOf(activities));
    back();
    ASSERT_EQ(page, fore());
    com::Object* selected = nullptr;
    // Leaving the page stored the selected group, and the rebuilt grid selects it again. The grid
    // is asked for anew, since a rebuild replaces the one used above.
    ASSERT_TRUE(page->grid()->findSelectedParameterObject(selected));
    EXPECT_EQ(groups[1], selected);
    // The activity without any outcome still belongs to a group, the one with empty keys.
    EXPECT_EQ(empty->outcome(), groups[0]);
    EXPECT_EQ("collection", assertionOf([] { AvetmissViewOutcomesPage::create(nullptr); }));
    EXPECT_EQ("collection", assertionOf([] { AvetmissViewFundingsPage::create(nullptr); }));
}

TEST_F(AvetmissActivityPagesTest, TheFileAndCompareTablesOpenTheActivityPagesAndSummaries)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 4));
    com::Retained<AvetmissCollection> with(collectionOf(3, 4));
    // Both collections get the same four students, so the differences prepared below lie in the
    // activities alone.
    for (AvetmissCollection* nat : {base.get(), with.get()})
        for (const char* key : {"A", "B", "C", "D"})
            client(nat, key, key);
    auto studentOf = [](AvetmissCollection* nat, const char* key) {
        S* found = nullptr;
        // found stays null if there is no such student, and activity would then make a record
        // without one.
        nat->findStudent(com::String(key), found);
        return found;
    };
    // A has an activity on both sides with another outcome, so it is changed. B has one only in
    // the earlier collection, so it is deleted. C and D have one only in the later collection, so
    // they are added.
    activity(base, studentOf(base, "A"))->outcomeNational = com::String("20");
    activity(base, studentOf(base, "B"));
    activity(with, studentOf(with, "A"))->outcomeNational = com::String("30");
    activity(with, studentOf(with, "C"));
    activity(with, studentOf(with, "D"));
    // The summaries show only collected groups, so this has to happen before the tables open them.
    with->collectFundings(nullptr);
    with->collectOutcomes(nullptr);
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    // Each pair is the text to open and the title expected then. The two added activities lead to
    // a plural title, the single changed and the single deleted one to the title of one activity.
    expectTablesOpen(base, with,
                     {{"Training Activities", "Training Activities"},
                      {"Funding contract", "Funding contracts"},
                      {"Outcomes", "Outcomes"},
                      {"2 added", "Added Training Activities"},
                      {"1 changed", "Changed Training Activity"},
                      {"1 deleted", "Deleted Training Activity"}},
                     "Changed Outcome National");
}

}  // namespace
