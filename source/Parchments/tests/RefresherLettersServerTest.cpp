// Refresher letters over MariaDB and PostgreSQL with today pinned: the run writes each due letter
// once (events, letters, suggestions and module events read back with the server's client), a run
// for one student reads only that student's completions, the generation page reports a database
// without refreshers and stops quietly when left; the letters page lists, ticks and dates as the
// user sets them, collects the letters to print, and the iterators hand the report each unsent
// primary letter of the date with an address or a mobile.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Parchments/ModuleRefresherPages.h"
#include "Parchments/RefresherLetterGenerate.h"
#include "Parchments/RefresherLetterGeneratePage.h"
#include "Parchments/RefresherLetterHomePage.h"
#include "Report/ExecutePage.h"
#include "ViewServerSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "formats/Json.h"
#include "formula/FrameworkVariable.h"
#include "io/comMemoryStream.h"
#include "report/TxtReport.h"
#include "system/comProgress.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvLink.h"

namespace refresherletterstest {

using Lines = std::vector<std::string>;

com::Clock dayOf(const char* iso)
{
    com::Clock clock;
    clock.setIsoDate(iso);
    return clock;
}

class RefresherLettersServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        pinToday("2025-06-15");
        std::string sql =
            insertSql(schema::table::Mark, {{"_identity", "1"}, {"name", "'Competent'"}, {"isSuccess", "1"}});
        sql += insertSql(schema::table::Mark, {{"_identity", "2"}, {"name", "'Not yet'"}, {"isSuccess", "0"}});
        sql += insertSql(schema::table::User, {{"_identity", "7"}, {"login", "'writer'"}});
        other(sql);
        application->setLoginIdentity(7);
        // The grid's tick is kept with the signed-in user's preferences.
        application->loadPreferences(application->queryCommand());
    }
    void TearDown() override
    {
        shownPage.clear();
        com::pinLocalNow(0);
        ViewServerTest::TearDown();
    }

    void pinToday(const char* iso) { com::pinLocalNow(dayOf(iso).value() + 10 * com::Clock::Hour); }

    // A refresher of a new module with the code given (its name the code in small letters).
    int refresher(const std::string& code, int count, const framework::ModelOfChoiceItem* type, int supersededBy = 0)
    {
        std::string name = code;
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const int module =
            insert(schema::table::Module, {{"identifier", "'" + code + "'"}, {"name", "'" + name + "'"}});
        moduleOf[code] = module;
        return insert(schema::table::ModuleRefresher,
                      {{"module", id(module)},
                       {"refreshCount", std::to_string(count)},
                       {"refreshType", std::to_string(type->identity())},
                       {"shortName", "''"},
                       {"supersededBy", supersededBy == 0 ? "NULL" : id(supersededBy)}});
    }
    void includes(int refresher, int include, bool optional)
    {
        insert(schema::table::ModuleRefresherInclude,
               {{"refresher", id(refresher)}, {"include", id(include)}, {"isOptional", optional ? "1" : "0"}});
    }
    // A student with a new person, and an enrolment of it.
    int student(const std::string& surname, const std::string& email = "NULL", const std::string& mobile = "NULL")
    {
        const int person =
            insert(schema::table::Person,
                   {{"surname", "'" + surname + "'"}, {"givenName", "'Pat'"}, {"email", email}, {"mobile", mobile}});
        return insert(schema::table::Student, {{"person", id(person)}, {"identifier", "'S-" + surname + "'"}});
    }
    // Each with a day of its own, as a student's enrolments of one course must differ by it.
    int enrolment(int student)
    {
        return insert(schema::table::Enrolment,
                      {{"student", id(student)}, {"enrolmentDate", "'2020-01-" + std::to_string(10 + ++serial) + "'"}});
    }
    int completion(const std::string& code, int enrolment, const std::string& date, int mark = 1)
    {
        return insert(schema::table::ModuleEnrolment,
                      {{"module", id(moduleOf.at(code))},
                       {"enrolment", id(enrolment)},
                       {"mark", id(mark)},
                       {"uuid", "'me" + std::to_string(++serial) + "'"},
                       {"moduleDate", "'" + date + "'"},
                       {"actualEndDate", "'" + date + "'"}});
    }

    // One run as the generation thread makes it; the letter events it wrote.
    int generate(int forStudent = 0, com::Progress* progress = nullptr)
    {
        try {
            return generateOnce(forStudent, progress);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
            return -1;
        }
    }
    int generateOnce(int forStudent, com::Progress* progress)
    {
        com::AutoreleaseScope scope;
        RefresherLetterSettings settings;
        settings.load();
        RefresherLetterGenerateModel model;
        model.load(settings);
        RefresherLetterGenerateEvent letters(model, settings);
        letters.setWriter(application->loginIdentity(), com::String("Refresher due"));
        letters.scanModuleEnrolments(application->queryCommand(), forStudent, progress);
        letters.releaseMap();
        return letters.eventsWritten();
    }

    std::string type() const { return std::to_string(CHOICE(EventType, refresherLetter)->identity()); }
    // enrolment|date|subject|createdBy|modifiedBy of each letter event.
    Lines events()
    {
        return rows("select [enrolment], [date], [subject], [createdBy], [modifiedBy] from [Event] where [type] = " +
                    type() + " order by [_identity]");
    }
    // Each letter's enrolment with its primary's enrolment (0 for a primary letter).
    Lines letters()
    {
        return rows("select e.[enrolment], coalesce(pe.[enrolment], 0) from [RefresherLetter] l "
                    "join [Event] e on e.[_identity] = l.[event] "
                    "left join [RefresherLetter] p on p.[_identity] = l.[primary] "
                    "left join [Event] pe on pe.[_identity] = p.[event] order by l.[_identity]");
    }
    // The suggestions: the letter's enrolment, module code, module expiry, suggested date, P or -.
    Lines suggestions()
    {
        return rows(
            "select e.[enrolment], m.[identifier], s.[moduleExpiry], s.[suggestedExpiry], "
            "case when s.[isPrimary] = 1 then 'P' else '-' end from [RefresherLetterSuggestion] s "
            "join [RefresherLetter] l on l.[_identity] = s.[letter] join [Event] e on e.[_identity] = l.[event] "
            "join [ModuleRefresher] r on r.[_identity] = s.[module] "
            "join [Module] m on m.[_identity] = r.[module] order by s.[_identity]");
    }
    // The referenced module enrolments of each letter event, by its enrolment.
    Lines moduleEvents()
    {
        return rows("select e.[enrolment], me.[moduleEnrolment], case when me.[type] = " +
                    std::to_string(CHOICE(ModuleEventType, referenced)->identity()) +
                    " then 'referenced' else 'other' end from [ModuleEvent] me join [Event] e on e.[_identity] = "
                    "me.[event] where e.[type] = " +
                    type() + " order by e.[_identity], me.[moduleEnrolment]");
    }
    // The lines of the error page shown, or empty.
    Lines errorShown()
    {
        if (dynamic_cast<qv::Error*>(fore()) == nullptr)
            return {};
        return document();
    }
    static bool contains(const Lines& lines, const std::string& text)
    {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    // A including B (required) and D, all yearly; Abbot (with an address) completed A on one
    // enrolment and B on another, Brown (with a mobile and the address given) D, all eleven months
    // ago. Abbot.
    int abbotAndBrown(const std::string& brownEmail)
    {
        const auto* years = CHOICE(DueType, years);
        const int a = refresher("A", 1, years);
        const int b = refresher("B", 1, years);
        refresher("D", 1, years);
        includes(a, b, false);
        const int abbot = student("Abbot", "'abbot@example.com'");
        completion("A", enrolment(abbot), "2024-07-15");
        completion("B", enrolment(abbot), "2024-07-15");
        completion("D", enrolment(student("Brown", brownEmail, "'0400000000'")), "2024-07-15");
        return abbot;
    }
    // The letter events, in the order written.
    std::vector<int> letterEvents()
    {
        std::vector<int> events;
        for (const std::string& row :
             rows("select [_identity] from [Event] where [type] = " + type() + " order by [_identity]"))
            events.push_back(std::stoi(row));
        return events;
    }
    // A sending of the event recorded as the report runner records it.
    void markSent(int event)
    {
        const int sending =
            insert(schema::table::Event,
                   {{"type", std::to_string(CHOICE(EventType, sent)->identity())}, {"date", "'2025-06-15'"}});
        insert(schema::table::Sent, {{"event", id(sending)}, {"sent", id(event)}});
    }

    std::map<std::string, int> moduleOf;
    int serial = 0;
    com::Retained<qv::Page> shownPage;
};

// Abbot: A (including B) on one enrolment, B on another; Brown: D; Clark: D long ago and an
// unsuccessful D. The second run writes nothing; what was written reads back whole.
TEST_P(RefresherLettersServer, TheRunWritesEachDueLetterOnce)
{
    const auto* years = CHOICE(DueType, years);
    const int a = refresher("A", 1, CHOICE(DueType, years));
    const int b = refresher("B", 1, years);
    refresher("D", 1, years);
    includes(a, b, false);
    const int abbot = student("Abbot");
    const int e1 = enrolment(abbot), e2 = enrolment(abbot);
    const int meA = completion("A", e1, "2024-07-15");
    const int meB = completion("B", e2, "2024-07-15");
    const int brown = student("Brown");
    const int e3 = enrolment(brown);
    const int meD = completion("D", e3, "2024-07-15");
    const int clark = student("Clark");
    const int e4 = enrolment(clark);
    completion("D", e4, "2023-01-01");
    completion("D", e4, "2024-07-15", 2);

    EXPECT_EQ(3, generate());
    const Lines written = {id(e1) + "|2025-06-15|Refresher due|7|7", id(e2) + "|2025-06-15|Refresher due|7|7",
                           id(e3) + "|2025-06-15|Refresher due|7|7"};
    EXPECT_EQ(written, events());
    const Lines lettersWritten = {id(e1) + "|0", id(e2) + "|" + id(e1), id(e3) + "|0"};
    EXPECT_EQ(lettersWritten, letters());
    const Lines suggested = {id(e1) + "|A|2025-07-15|2025-07-15|P", id(e1) + "|B|2025-07-15|2025-07-15|-",
                             id(e3) + "|D|2025-07-15|2025-07-15|P"};
    EXPECT_EQ(suggested, suggestions());
    const Lines referenced = {id(e1) + "|" + id(meA) + "|referenced", id(e2) + "|" + id(meB) + "|referenced",
                              id(e3) + "|" + id(meD) + "|referenced"};
    EXPECT_EQ(referenced, moduleEvents());

    EXPECT_EQ(0, generate());
    EXPECT_EQ(written, events());
    EXPECT_EQ(lettersWritten, letters());
    EXPECT_EQ(suggested, suggestions());
}

// A run for one student reads that student's completions alone: another student due as well gets
// nothing, and the progress counts the one row.
TEST_P(RefresherLettersServer, ARunForOneStudentReadsOnlyThatStudent)
{
    refresher("D", 1, CHOICE(DueType, years));
    const int dent = student("Dent");
    const int mine = enrolment(dent);
    completion("D", mine, "2024-07-15");
    const int other = enrolment(student("Ellis"));
    completion("D", other, "2024-07-15");
    completion("D", other, "2024-07-20");
    com::Progress* progress =
        com::ProgressBlackHole::progress()->stepOfItems(com::String("Generate"), com::String("#"), 1);
    ASSERT_NE(nullptr, progress);
    EXPECT_EQ(1, generate(dent, progress));
    EXPECT_EQ(1, progress->itemTotal());
    EXPECT_EQ(Lines{id(mine) + "|2025-06-15|Refresher due|7|7"}, events());
}

// The page: without refreshers it stays, saying so, with the way to the list that adds them, and
// back from that list it runs again; with them it runs and steps back to its opener; left during a
// long run, it stops without an error, the letters so far kept.
TEST_P(RefresherLettersServer, TheGenerationPageReportsStepsBackAndStops)
{
    auto* none = RefresherLetterGeneratePage::create(0);
    shownPage = none;
    show(none);
    waitForForeThread();
    EXPECT_TRUE(errorShown().empty()) << ::testing::PrintToString(errorShown());
    ASSERT_EQ(none, fore());
    EXPECT_TRUE(none->noRefreshers());
    EXPECT_TRUE(contains(document(), "No refresher Modules defined!")) << ::testing::PrintToString(document());
    qv::Link* manage = findLink("Manage Refresher Modules");
    ASSERT_NE(nullptr, manage) << ::testing::PrintToString(document());
    EXPECT_TRUE(manage->isEnabled());
    manage->click();
    pump();
    EXPECT_NE(nullptr, dynamic_cast<ManageModuleRefreshersPage*>(fore())) << ::testing::PrintToString(document());
    refresher("D", 1, CHOICE(DueType, years));
    fore()->previousStep();
    pump();
    waitForForeThread();
    EXPECT_TRUE(errorShown().empty()) << ::testing::PrintToString(errorShown());
    EXPECT_FALSE(none->noRefreshers());
    EXPECT_TRUE(none->noneGenerated()) << ::testing::PrintToString(document());

    // From the letters page, which lists what the run wrote once it is back.
    none->previousStep();
    pump();
    completion("D", enrolment(student("Abbot")), "2024-07-15");
    auto* letters = RefresherLetterHomePage::create(0);
    shownPage = letters;
    show(letters);
    EXPECT_FALSE(contains(document(), "S-Abbot"));
    letters->generateClicked();
    pump();
    waitForForeThread();
    EXPECT_TRUE(errorShown().empty());
    EXPECT_EQ(letters, fore());
    EXPECT_EQ(1u, events().size());
    EXPECT_TRUE(contains(document(), "S-Abbot")) << ::testing::PrintToString(document());

    std::string sql;
    for (int n = 0; n < 1500; ++n) {
        const std::string person = std::to_string(100000 + n);
        sql += insertSql(schema::table::Person, {{"_identity", person}, {"surname", "'Many'"}});
        sql += insertSql(schema::table::Student,
                         {{"_identity", person}, {"person", person}, {"identifier", "'M" + person + "'"}});
        sql += insertSql(schema::table::Enrolment, {{"_identity", person}, {"student", person}});
        sql += insertSql(schema::table::ModuleEnrolment,
                         {{"module", id(moduleOf.at("D"))},
                          {"enrolment", person},
                          {"mark", "1"},
                          {"uuid", "'bulk" + person + "'"},
                          {"actualEndDate", "'2024-07-15'"}});
    }
    other(sql);
    auto* page = RefresherLetterGeneratePage::create(0);
    shownPage = page;
    show(page);
    ASSERT_NE(nullptr, controller()->foreThread());
    fore()->stopThread();
    waitForForeThread();
    EXPECT_TRUE(errorShown().empty());
    EXPECT_LT(events().size(), 1501u);
}

// A run that writes no letter, with none due or with the due one written before, stays on its
// page and says so, with when a letter is written; "Cancel" goes back to the letters.
TEST_P(RefresherLettersServer, ARunThatWritesNoLetterSaysSo)
{
    refresher("D", 1, CHOICE(DueType, years));
    const int abbot = enrolment(student("Abbot"));
    // Due a year after, in January: more than the month that "Generate if missed" allows.
    completion("D", abbot, "2024-01-15");
    auto* letters = RefresherLetterHomePage::create(0);
    shownPage = letters;
    show(letters);
    const Lines none = {"Generate Refresher Letters", "No Refresher Letters were generated.",
                        "A letter is generated for a Module completed successfully whose refresher falls due within "
                        "the dates of the Settings, once for each Enrolment."};
    for (const bool dueOnce : {false, true, true}) {
        SCOPED_TRACE(dueOnce ? "due" : "none due");
        if (dueOnce && events().empty())
            completion("D", abbot, "2024-07-15");
        const std::size_t before = events().size();
        letters->generateClicked();
        pump();
        waitForForeThread();
        pump();
        EXPECT_TRUE(errorShown().empty()) << ::testing::PrintToString(errorShown());
        const bool written = events().size() > before;
        EXPECT_EQ(dueOnce && before == 0, written);
        if (written) {
            EXPECT_EQ(letters, fore());
            continue;
        }
        auto* page = dynamic_cast<RefresherLetterGeneratePage*>(fore());
        ASSERT_NE(nullptr, page);
        EXPECT_TRUE(page->noneGenerated());
        EXPECT_EQ(none, document());
        EXPECT_TRUE(contains(menuLines(), "Cancel")) << ::testing::PrintToString(menuLines());
        page->cancelClicked();
        pump();
        EXPECT_EQ(letters, fore());
    }
    EXPECT_EQ(1u, events().size());
}

// The grid's rows as the document shows them, the heading first.
Lines gridRows(const Lines& document)
{
    Lines rows;
    bool inGrid = false;
    for (const std::string& line : document) {
        inGrid = inGrid || line.rfind("Date|Student", 0) == 0;
        if (inGrid)
            rows.push_back(line);
    }
    return rows;
}

TEST_P(RefresherLettersServer, TheLettersPageListsByDateTicksAndStudent)
{
    const int abbot = abbotAndBrown("NULL");
    ASSERT_EQ(3, generate());
    const std::vector<int> events = letterEvents();
    ASSERT_EQ(3u, events.size());
    const int primary = events[0], secondary = events[1], brownLetter = events[2];

    auto* page = RefresherLetterHomePage::create(0);
    shownPage = page;
    show(page);
    const Lines primaryOnly = {"Date|Student|Module|Suggested Expiry",
                               "15/06/2025|S-Abbot Abbot, Pat v[...]|A a[...]|15/07/2025",
                               "15/06/2025|S-Brown Brown, Pat v[...]|D d[...]|15/07/2025"};
    EXPECT_EQ(primaryOnly, gridRows(document()));
    EXPECT_TRUE(contains(menuLines(), "Only Primary?"));
    EXPECT_FALSE(contains(menuLines(), "Primary??"));

    // Unticked: the joined suggestion and the column, kept for the next opening.
    page->grid.onlyPrimary.setTicked(false);
    page->grid.onlyPrimaryTicked();
    pump();
    const Lines everySuggestion = {"Date|Student|Module|Suggested Expiry|Primary?",
                                   "15/06/2025|S-Abbot Abbot, Pat v[...]|A a[...]|15/07/2025|Yes",
                                   "15/06/2025|S-Abbot Abbot, Pat v[...]|B b[...]|15/07/2025|No",
                                   "15/06/2025|S-Brown Brown, Pat v[...]|D d[...]|15/07/2025|Yes"};
    EXPECT_EQ(everySuggestion, gridRows(document()));
    page = RefresherLetterHomePage::create(0);
    shownPage = page;
    show(page);
    EXPECT_FALSE(page->grid.onlyPrimary.isTicked());
    EXPECT_EQ(everySuggestion, gridRows(document()));
    page->grid.onlyPrimary.setTicked(true);
    page->grid.onlyPrimaryTicked();
    pump();

    // The letters to print: the primary ones, by the students' names, the secondary never.
    std::vector<int> collected;
    page->collectLetterEvents(collected);
    EXPECT_EQ((std::vector<int>{primary, brownLetter}), collected);

    // Brown's letter sent: off the grid and the print unless "Show Sent?".
    const int sending =
        insert(schema::table::Event,
               {{"type", std::to_string(CHOICE(EventType, sent)->identity())}, {"date", "'2025-06-15'"}});
    insert(schema::table::Sent, {{"event", id(sending)}, {"sent", id(brownLetter)}});
    page->refresh();
    pump();
    EXPECT_EQ((Lines{primaryOnly[0], primaryOnly[1]}), gridRows(document()));
    page->collectLetterEvents(collected);
    EXPECT_EQ(std::vector<int>{primary}, collected);
    page->grid.showSent.setTicked(true);
    page->grid.showSentTicked();
    pump();
    EXPECT_EQ(primaryOnly, gridRows(document()));
    EXPECT_NE(secondary, 0);

    // A student's letters of any date, without the date form.
    other("update [Event] set [date] = '2025-01-02' where [_identity] = " + id(primary));
    page = RefresherLetterHomePage::create(abbot);
    shownPage = page;
    show(page);
    EXPECT_FALSE(contains(document(), "Search for"));
    EXPECT_EQ((Lines{primaryOnly[0], "02/01/2025|S-Abbot Abbot, Pat v[...]|A a[...]|15/07/2025"}),
              gridRows(document()));
}

// "Yesterday" on 1 March is the last day of February; "Today" comes back.
TEST_P(RefresherLettersServer, YesterdayOnTheFirstOfMarchIsTheLastOfFebruary)
{
    pinToday("2025-03-01");
    refresher("D", 1, CHOICE(DueType, years));
    const int brown = student("Brown");
    completion("D", enrolment(brown), "2024-03-20");
    ASSERT_EQ(1, generate());
    other("update [Event] set [date] = '2025-02-28' where [type] = " + type());
    auto* page = RefresherLetterHomePage::create(0);
    shownPage = page;
    show(page);
    EXPECT_FALSE(contains(document(), "28/02/2025"));
    page->yesterdayClicked();
    pump();
    EXPECT_EQ("2025-02-28", std::string(page->dateValue().isoDateText()));
    EXPECT_EQ(
        (Lines{"Date|Student|Module|Suggested Expiry", "28/02/2025|S-Brown Brown, Pat v[...]|D d[...]|20/03/2025"}),
        gridRows(document()));
    page->todayClicked();
    pump();
    EXPECT_EQ("2025-03-01", std::string(page->dateValue().isoDateText()));
}

// The sending links by policy and rights; the rights asked again when an action runs; the summary
// report chosen is kept and chosen again.
TEST_P(RefresherLettersServer, TheActionsFollowPoliciesAndRights)
{
    const auto policy = [](const char* text) {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(text))->isObject(object));
        Policy::global().load(object);
    };
    auto* page = RefresherLetterHomePage::create(0);
    shownPage = page;
    policy(R"({"email": true, "sms": false})");
    show(page);
    EXPECT_TRUE(contains(menuLines(), "[Send all by Email]")) << ::testing::PrintToString(menuLines());
    EXPECT_FALSE(contains(menuLines(), "Send all by SMS"));
    policy(R"({"email": false, "sms": true})");
    page->refresh();
    pump();
    EXPECT_FALSE(contains(menuLines(), "Send all by Email"));
    EXPECT_TRUE(contains(menuLines(), "[Send all by SMS]"));

    PermissionTables::Rows rows;
    rows.event.push_back({CHOICE(EventType, refresherLetter), 1, Permission::Deny, Permission::Skip, Permission::Skip,
                          Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    page->refresh();
    pump();
    EXPECT_FALSE(contains(menuLines(), "[Generate]"));
    EXPECT_TRUE(contains(menuLines(), "Generate"));
    EXPECT_TRUE(contains(menuLines(), "[Print all]"));
    EXPECT_EQ(0u, shelltest::followGreyed(window(), "Generate").find("Access Denied\n"));
    rows.event.push_back(
        {CHOICE(EventType, sent), 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    page->refresh();
    pump();
    EXPECT_FALSE(contains(menuLines(), "[Send all by SMS]"));
    EXPECT_THROW(page->smsChosen(1, nullptr), e::AccessDenied);
    application->permissions().resolve({1}, PermissionTables::schemaItems(), {});

    // A report asking for a date, chosen: kept in the setting and chosen at the next opening.
    insert(schema::table::Report,
           {{"_identity", "5"},
            {"name", "'Daily letters'"},
            {"current", "6"},
            {"type", std::to_string(CHOICE(ReportType, rtf)->identity())},
            {"bulkOnly", "0"}});
    insert(schema::table::ReportVersion, {{"_identity", "6"}, {"report", "5"}});
    insert(schema::table::ReportAsk, {{"report", "6"}, {"name", "'Day'"}, {"type", "'date'"}, {"typed", "''"}});
    ASSERT_TRUE(page->chooseReport(6));
    page->search.date.setNull();
    page->reportChosen();
    pump();
    EXPECT_EQ("{\"printWithVersion\":6}", single("select [json] from [Setting] where [name] = 'RefresherLetter'"));
    page = RefresherLetterHomePage::create(0);
    shownPage = page;
    show(page);
    EXPECT_EQ(6, page->reportVersion);
    EXPECT_TRUE(contains(menuLines(), "[Daily letters]"));
}

// The iterators as the report thread drives them: the unsent primary letters of the date with an
// address (or a mobile), each the run's record and the answer to the report's event question; a
// report without one is refused by its name before anything goes.
TEST_P(RefresherLettersServer, TheIteratorsHandEachLetterToTheReport)
{
    abbotAndBrown("''");
    completion("D", enrolment(student("Clark", "'clark@example.com'", "'0411111111'")), "2024-07-15");
    ASSERT_EQ(4, generate());
    const std::vector<int> events = letterEvents();
    ASSERT_EQ(4u, events.size());
    const int abbotLetter = events[0], brownLetter = events[2], clarkLetter = events[3];
    markSent(clarkLetter);

    auto analysed = [](const char* name, const std::string& source) {
        com::MemoryStream* stream = com::MemoryStream::create(0);
        std::int32_t written = 0;
        stream->write(source.data(), std::int32_t(source.size()), written);
        reports::ExecuteReport* detail = reports::ExecuteReport::create(0, 1);
        detail->name = com::String(name);
        detail->setAnalysed(framework::TxtReport::create(stream->takeBlock(), detail->name));
        return detail;
    };
    auto drive = [&](RefresherLetterIterator* iterator) {
        com::Retained<RefresherLetterIterator> kept = iterator;
        reports::ExecuteReport* detail = analysed("Notice", "{Ask For Course}{Ask For Event}Hello");
        com::Progress* step = iterator->begin(detail, com::ProgressBlackHole::progress());
        std::vector<int> answered;
        com::Retained<reports::AnswerSet> answers;
        while (iterator->next(answers, step)) {
            framework::FrameworkVariable* single = nullptr;
            EXPECT_TRUE(answers->single(single));
            auto* answer = dynamic_cast<framework::FrameworkVariableIdentity*>(single);
            EXPECT_NE(nullptr, answer);
            if (answer == nullptr)
                break;
            EXPECT_EQ("Event", std::string(detail->contextName.text()));
            EXPECT_EQ(answer->identity(), detail->contextIdentity);
            answered.push_back(answer->identity());
        }
        iterator->finish(step);
        return answered;
    };
    const com::Clock today = dayOf("2025-06-15");
    // Clark's is sent, Brown's address is empty, the secondary letter goes with Abbot's.
    EXPECT_EQ(std::vector<int>{abbotLetter}, drive(RefresherLetterEmail::create(today)));
    EXPECT_EQ(std::vector<int>{brownLetter}, drive(RefresherLetterSMS::create(today)));
    EXPECT_EQ(std::vector<int>{}, drive(RefresherLetterEmail::create(dayOf("2025-06-14"))));
    try {
        com::Retained<RefresherLetterIterator> refused = RefresherLetterEmail::create(today);
        refused->begin(analysed("Course notice", "{Ask For Course}Hello"), com::ProgressBlackHole::progress());
        ADD_FAILURE() << "ran without an event question";
    } catch (e::Failure& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("Course notice asks for no Event"))
            << failure.traceText().text();
    }
}

ODBC_ON_BOTH_SERVERS(RefresherLettersServer);

}  // namespace refresherletterstest
