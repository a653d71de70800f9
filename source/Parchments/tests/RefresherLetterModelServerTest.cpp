// What a refresher letter run reads first, over MariaDB and PostgreSQL: the settings as one table
// of stored objects and the intervals and window dates they give (today pinned), their round trip
// through the setting store (the stored text read back by python3's json), and the refresher model
// as one table of refresher graphs: the flattened includes with their flags, the earliest
// completion, the superseding refresher and the failures of no refresher and of a cycle, a
// refresher that includes itself among them.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Parchments/RefresherLetterModel.h"
#include "ViewServerSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "formats/Json.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"

namespace refresherlettermodeltest {

using Item = framework::ModelOfChoiceItem;

com::Calendar dayOf(int year, int month, int day)
{
    com::Calendar calendar;
    calendar.year = static_cast<std::uint16_t>(year);
    calendar.month = static_cast<std::uint16_t>(month);
    calendar.day = static_cast<std::uint16_t>(day);
    return calendar;
}

std::string iso(const com::Clock& clock) { return clock.isoDateText(); }

// A missing unit or one without a name prints as "none", so a wrong unit shows up in the compared
// text instead of ending the test on a null pointer.
std::string unitOf(const Item* unit) { return unit != nullptr && unit->name() ? unit->name()->text() : "none"; }

// "count unit" of each interval in the order ahead, missed, early, context.
std::string intervals(const RefresherLetterSettings& settings)
{
    return std::to_string(settings.aheadCount) + " " + unitOf(settings.aheadType) + ", " +
        std::to_string(settings.missedCount) + " " + unitOf(settings.missedType) + ", " +
        std::to_string(settings.earlyCount) + " " + unitOf(settings.earlyType) + ", " +
        std::to_string(settings.contextCount) + " " + unitOf(settings.contextType);
}

// Returns the trace text of a com::Exception, or an empty text when the call went through. Other
// kinds of exception are not caught and fail the test by themselves.
std::string failureOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (com::Exception& failure) {
        return failure.traceText().text();
    }
    return "";
}

class RefresherLetterModelServer : public viewtest::ViewServerTest {
protected:
    void TearDown() override
    {
        // Drops the pinned day, so that it does not carry over into the next test.
        com::pinLocalNow(0);
        ViewServerTest::TearDown();
    }

    // Takes the pinned value from a calendar with only the date set, so the tests that load
    // something count their windows from a known day.
    void pinToday(int year, int month, int day) { com::pinLocalNow(com::Clock(dayOf(year, month, day)).value()); }

    // What python3's json makes of the stored setting, its members sorted.
    std::string storedSettingByPython()
    {
        // Exactly one row is expected, also after a second save: saving has to replace the stored
        // setting and not add another. Any other number comes back as text, which then fails the
        // caller's comparison with the count in view.
        const std::vector<std::string> stored =
            rows("select [json] from [Setting] where [name] = 'RefresherLetterSettings'");
        if (stored.size() != 1)
            return "rows: " + std::to_string(stored.size());
        const std::string path = ::testing::TempDir() + "refresher-settings.json";
        if (FILE* file = std::fopen(path.c_str(), "w")) {
            std::fputs(stored[0].c_str(), file);
            std::fclose(file);
        }
        // Sorting the keys makes the text independent of the order in which the members were
        // stored. Numbers and strings print alike through %s, so this shows the values but not
        // their JSON types; for the counts, the load that follows a save covers that.
        const std::string command = "python3 -c \"import json,sys; d=json.load(open(sys.argv[1])); "
                                    "print(','.join('%s=%s' % (k, d[k]) for k in sorted(d)))\" " +
            path;
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            // A line longer than the buffer arrives in several pieces, which are joined here.
            while (std::fgets(buffer, sizeof buffer, pipe))
                out += buffer;
            pclose(pipe);
        }
        // The print call ends its line with a newline, which the expected texts do not have.
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }
};

// Each stored object over the defaults, and the window dates from a last day of a month, where
// months clamp: a count only as a number, a unit only by its exact name.
TEST_P(RefresherLetterModelServer, TheStoredIntervalsGiveTheWindowDates)
{
    // The fill function puts the stored members into an empty object, and whatever it leaves out
    // has to keep its default. The dates are those expected for 2025-01-31.
    struct Case {
        const char* what;
        std::function<void(json::JsonObject&)> fill;
        const char* intervals;
        const char* aheadUntil;
        const char* earlyUntil;
        const char* missedFrom;
    };
    // Early is counted from the end of ahead, not from today: 10 weeks from 2025-01-31 are 70 days
    // and reach 2025-04-11, and one month more gives 2025-05-11. Months clamp to the last day, so
    // 2025-03-31 plus one month is 2025-04-30.
    const std::vector<Case> cases = {
        {"nothing stored", [](json::JsonObject&) {}, "2 months, 1 months, 1 months, 1 years", "2025-03-31",
         "2025-04-30", "2024-12-31"},
        {"ahead in weeks",
         [](json::JsonObject& o) {
             o.addNumber("aheadCount", 10);
             o.addString("aheadType", com::String("weeks"));
         },
         "10 weeks, 1 months, 1 months, 1 years", "2025-04-11", "2025-05-11", "2024-12-31"},
        {"a unit that is none",
         [](json::JsonObject& o) {
             // The two members are read independently: the count of 3 is taken although the unit
             // is refused, and the unit stays at months, which puts missedFrom at 2024-10-31.
             o.addNumber("missedCount", 3);
             o.addString("missedType", com::String("fortnights"));
         },
         "2 months, 3 months, 1 months, 1 years", "2025-03-31", "2025-04-30", "2024-10-31"},
        {"a unit in other case", [](json::JsonObject& o) { o.addString("earlyType", com::String("Days")); },
         "2 months, 1 months, 1 months, 1 years", "2025-03-31", "2025-04-30", "2024-12-31"},
        {"ahead of nothing",
         [](json::JsonObject& o) {
             // A stored 0 is a value of its own and does not fall back to the default of 2. Ahead
             // then ends today, and early a month later on 2025-02-28, clamped from the 31st.
             o.addNumber("aheadCount", 0);
             o.addString("aheadType", com::String("days"));
         },
         "0 days, 1 months, 1 months, 1 years", "2025-01-31", "2025-02-28", "2024-12-31"},
        {"a count as text",
         [](json::JsonObject& o) {
             // The text "5" leaves the default of 2 in place, while the context members beside it
             // are taken. Context moves none of the three window dates.
             o.addString("aheadCount", com::String("5"));
             o.addNumber("contextCount", 3);
             o.addString("contextType", com::String("days"));
         },
         "2 months, 1 months, 1 months, 3 days", "2025-03-31", "2025-04-30", "2024-12-31"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // One scope for each case, so that objects autoreleased in it go before the next case
        // begins.
        com::AutoreleaseScope scope;
        json::JsonObject* stored = json::JsonObject::create();
        each.fill(*stored);
        // Fresh settings for each case: members that are not stored must show the defaults, not
        // what the case before read.
        RefresherLetterSettings settings;
        settings.read(*stored);
        settings.computeDates(dayOf(2025, 1, 31));
        EXPECT_EQ(each.intervals, intervals(settings));
        EXPECT_EQ(each.aheadUntil, iso(settings.aheadUntil));
        EXPECT_EQ(each.earlyUntil, iso(settings.earlyUntil));
        EXPECT_EQ(each.missedFrom, iso(settings.missedFrom));
    }
}

// With nothing stored the load gives the defaults from today; a save stores the eight members,
// which the next load reads back.
TEST_P(RefresherLetterModelServer, TheSettingsGoThroughTheSettingStore)
{
    pinToday(2025, 6, 15);
    RefresherLetterSettings defaults;
    // The load also computes the window from today, so the test makes no call to computeDates:
    // 2025-06-15 gives 2025-08-15 for ahead, 2025-09-15 for early and 2025-05-15 for missed.
    defaults.load();
    EXPECT_EQ("2 months, 1 months, 1 months, 1 years", intervals(defaults));
    EXPECT_EQ("2025-08-15", iso(defaults.aheadUntil));
    EXPECT_EQ("2025-09-15", iso(defaults.earlyUntil));
    EXPECT_EQ("2025-05-15", iso(defaults.missedFrom));
    defaults.save();
    EXPECT_EQ("aheadCount=2,aheadType=months,contextCount=1,contextType=years,earlyCount=1,earlyType=months,"
              "missedCount=1,missedType=months",
              storedSettingByPython());

    // Starts from the defaults without a load and changes two of the four intervals. The save
    // writes all eight members, so context and early appear with their default values.
    RefresherLetterSettings changed;
    changed.aheadCount = 3;
    changed.aheadType = CHOICE(DueType, weeks);
    // A count of 0 has to survive the store as 0, and not come back as the default of 1.
    changed.missedCount = 0;
    changed.missedType = CHOICE(DueType, days);
    changed.save();
    EXPECT_EQ("aheadCount=3,aheadType=weeks,contextCount=1,contextType=years,earlyCount=1,earlyType=months,"
              "missedCount=0,missedType=days",
              storedSettingByPython());
    // Read into another object, so the values can only come from the store. Three weeks from
    // 2025-06-15 are 21 days and end on 2025-07-06, and 0 days of missed leave missedFrom on today
    // itself.
    RefresherLetterSettings reread;
    reread.load();
    EXPECT_EQ("3 weeks, 0 days, 1 months, 1 years", intervals(reread));
    EXPECT_EQ("2025-07-06", iso(reread.aheadUntil));
    EXPECT_EQ("2025-06-15", iso(reread.missedFrom));
}

// One refresher of a graph: its module's code (its name is the code in lower case), interval and
// whether archived.
struct Refresher {
    // A single capital letter, since the test makes the lower-case name by shifting it within
    // ASCII.
    const char* code;
    int count;
    // One of the schema's choice items; the row stores its identity, not its name.
    const Item* type;
    bool archived = false;
};
// An include row, by the refreshers' codes.
struct Include {
    // Both codes have to be among the refreshers of the same case, where their row identities are
    // looked up.
    const char* from;
    const char* to;
    bool optional;
};

// The refreshers of each graph with their flattened includes ("B, C?" for B required and C
// optional), or the failure of the load; and how far back the run reads.
TEST_P(RefresherLetterModelServer, TheModelFlattensTheIncludesOfEachGraph)
{
    pinToday(2025, 1, 31);
    const Item* days = CHOICE(DueType, days);
    const Item* weeks = CHOICE(DueType, weeks);
    const Item* months = CHOICE(DueType, months);
    const Item* years = CHOICE(DueType, years);
    struct Case {
        const char* what;
        std::vector<Refresher> refreshers;
        std::vector<Include> includes;
        // "A: B, C?; B: C?" in load order, or the failure's text.
        std::string expected;
        // Checked only in the cases that give a date.
        const char* earliest = "";
    };
    // The earliest completion is today less the longest refresh interval, less the context of one
    // year. With 3 years against 400 days, 2025-01-31 goes back four years to 2021-01-31. With 2
    // weeks against 10 days it goes back 14 days to 2025-01-17, then a year to 2024-01-17. The
    // longest interval is thus found by its length, not by its count.
    const std::vector<Case> cases = {
        {"no refresher", {}, {}, "No refresher Modules defined!"},
        {"archived refreshers take part, in the order of the names",
         {{"B", 1, years}, {"A", 6, months, true}},
         {},
         "A: ; B: ",
         "2023-01-31"},
        {"years against many days", {{"A", 3, years}, {"B", 400, days}}, {}, "A: ; B: ", "2021-01-31"},
        {"weeks against days", {{"A", 2, weeks}, {"B", 10, days}}, {}, "A: ; B: ", "2024-01-17"},
        {"an optional step below a required one",
         {{"A", 1, years}, {"B", 1, years}, {"C", 1, years}},
         {{"A", "B", false}, {"B", "C", true}},
         "A: B, C?; B: C?; C: "},
        {"a required step below an optional one",
         {{"A", 1, years}, {"B", 1, years}, {"C", 1, years}},
         {{"A", "B", true}, {"B", "C", false}},
         "A: B?, C?; B: C; C: "},
        {"a direct include keeps its flag, added first",
         {{"A", 1, years}, {"B", 1, years}, {"C", 1, years}},
         {{"A", "C", false}, {"A", "B", true}, {"B", "C", false}},
         "A: C, B?; B: C; C: "},
        {"a direct include keeps its flag, added last",
         {{"A", 1, years}, {"B", 1, years}, {"C", 1, years}},
         {{"B", "C", false}, {"A", "B", true}, {"A", "C", false}},
         "A: B?, C; B: C; C: "},
        {"two refreshers including each other",
         {{"A", 1, years}, {"B", 1, years}},
         {{"A", "B", false}, {"B", "A", false}},
         "Could not load Module Refresher Includes\nCyclic Module Refresher includes\n - Module: B b\n - Include: A a"},
        {"a refresher including itself",
         {{"A", 1, years}, {"B", 1, years}},
         {{"B", "A", false}, {"A", "A", true}},
         "Could not load Module Refresher Includes\nCyclic Module Refresher includes\n - Module: A a\n - Include: A a"},
    };
    // An include reached through others is optional as soon as one step on the way is optional: A
    // to B required and B to C optional lists C as "C?" under A. A direct row decides for itself,
    // even where the way through B would say otherwise. In the cyclic cases, the failure names the
    // row that closes the circle.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Emptied in the order of the references: includes name refreshers, and refreshers name
        // modules. The model loads whole tables, so rows left by the case before would appear in
        // this one.
        other("delete from [ModuleRefresherInclude]; delete from [ModuleRefresher]; delete from [Module]");
        std::map<std::string, int> refresherOf;
        for (const Refresher& refresher : each.refreshers) {
            const std::string code = refresher.code;
            std::string name = code;
            for (char& c : name)
                c = static_cast<char>(c - 'A' + 'a');
            // The values are SQL text, so strings bring their own quotes, while numbers, NULL and
            // CURRENT_TIMESTAMP stand bare.
            const int module =
                insert(schema::table::Module, {{"identifier", "'" + code + "'"}, {"name", "'" + name + "'"}});
            // Keeps the refresher's identity and not the module's, because the include rows refer
            // to refreshers.
            refresherOf[code] = insert(schema::table::ModuleRefresher,
                                       {{"module", id(module)},
                                        {"refreshCount", std::to_string(refresher.count)},
                                        {"refreshType", std::to_string(refresher.type->identity())},
                                        {"shortName", "''"},
                                        {"_archived", refresher.archived ? "CURRENT_TIMESTAMP" : "NULL"}});
        }
        // Inserted in the order the case lists them, which shows in the result: with A to C before
        // A to B the list reads "C, B?", and with B first it reads "B?, C".
        for (const Include& include : each.includes)
            insert(schema::table::ModuleRefresherInclude,
                   {{"refresher", id(refresherOf[include.from])},
                    {"include", id(refresherOf[include.to])},
                    {"isOptional", include.optional ? "1" : "0"}});
        // Settings as constructed, neither loaded nor given dates; the load gets its context of
        // one year from them.
        RefresherLetterSettings settings;
        RefresherLetterGenerateModel model;
        std::string shown;
        // The walk runs inside the guarded call as well, so a failure in either ends up in the
        // same text. When there is one, it is compared in place of whatever had been listed.
        const std::string failure = failureOf([&] {
            model.load(settings);
            RefresherLetterGenerateModel::Modules walk(model);
            while (RefresherLetterModule* module = walk.next()) {
                shown += (shown.empty() ? "" : "; ") + std::string(module->moduleCode.text()) + ":";
                // False asks for the optional includes too; they are told apart by the question
                // mark.
                RefresherLetterGenerateModel::Includes items(module, false);
                RefresherLetterModule* include = nullptr;
                bool optional = false;
                std::string listed;
                while (items.next(include, optional))
                    listed +=
                        (listed.empty() ? " " : ", ") + std::string(include->moduleCode.text()) + (optional ? "?" : "");
                // A refresher without includes still gets the space after its colon, so two of
                // them read "A: ; B: ".
                shown += listed.empty() ? " " : listed;
            }
        });
        EXPECT_EQ(each.expected, failure.empty() ? shown : failure);
        if (*each.earliest != '\0') {
            EXPECT_EQ(each.earliest, iso(model.earliestCompletion));
        }
    }
}

// The required walk leaves the optional items out; a module's refresher is found by the module; a
// refresher superseded by one that is itself superseded names only the first step.
TEST_P(RefresherLetterModelServer, TheModelAnswersByModuleAndKeepsOneSupersedingStep)
{
    const int moduleA = insert(schema::table::Module, {{"identifier", "'A'"}, {"name", "'a'"}});
    const int moduleB = insert(schema::table::Module, {{"identifier", "'B'"}, {"name", "'b'"}});
    const int moduleC = insert(schema::table::Module, {{"identifier", "'C'"}, {"name", "'c'"}});
    const std::string type = std::to_string(CHOICE(DueType, years)->identity());
    // Inserted from the end of the chain, since supersededBy needs the identity of a row that
    // already exists: C first, then B superseded by C, then A superseded by B.
    const int c = insert(schema::table::ModuleRefresher,
                         {{"module", id(moduleC)}, {"refreshCount", "1"}, {"refreshType", type}, {"shortName", "''"}});
    const int b = insert(schema::table::ModuleRefresher,
                         {{"module", id(moduleB)},
                          {"refreshCount", "1"},
                          {"refreshType", type},
                          {"shortName", "''"},
                          {"supersededBy", id(c)}});
    const int a = insert(schema::table::ModuleRefresher,
                         {{"module", id(moduleA)},
                          {"refreshCount", "1"},
                          {"refreshType", type},
                          {"shortName", "''"},
                          {"supersededBy", id(b)}});
    // The optional row goes in first, so the required walk below has to pass over B to reach C.
    insert(schema::table::ModuleRefresherInclude, {{"refresher", id(a)}, {"include", id(b)}, {"isOptional", "1"}});
    insert(schema::table::ModuleRefresherInclude, {{"refresher", id(a)}, {"include", id(c)}, {"isOptional", "0"}});

    RefresherLetterSettings settings;
    RefresherLetterGenerateModel model;
    model.load(settings);
    RefresherLetterModule* refresherA = nullptr;
    RefresherLetterModule* refresherB = nullptr;
    RefresherLetterModule* refresherC = nullptr;
    ASSERT_TRUE(model.find(moduleA, refresherA));
    ASSERT_TRUE(model.find(moduleB, refresherB));
    ASSERT_TRUE(model.find(moduleC, refresherC));
    RefresherLetterModule* none = nullptr;
    // The sum of three positive identities is larger than each of them, so it belongs to none of
    // the modules.
    EXPECT_FALSE(model.find(moduleA + moduleB + moduleC, none));
    // A stops at B even though B is superseded in turn: the chain is not followed to its end at C.
    EXPECT_EQ(refresherB, refresherA->supersededBy());
    EXPECT_EQ(refresherC, refresherB->supersededBy());
    EXPECT_EQ(nullptr, refresherC->supersededBy());

    RefresherLetterGenerateModel::Includes required(refresherA, true);
    RefresherLetterModule* include = nullptr;
    // Starts as true, so the check below shows that next has set it and not merely left it alone.
    bool optional = true;
    ASSERT_TRUE(required.next(include, optional));
    EXPECT_EQ(refresherC, include);
    EXPECT_FALSE(optional);
    EXPECT_FALSE(required.next(include, optional));

    // After the release the model answers as an empty one: the walk ends at once and a module
    // found before is no longer found.
    model.release();
    RefresherLetterGenerateModel::Modules walk(model);
    EXPECT_EQ(nullptr, walk.next());
    EXPECT_FALSE(model.find(moduleA, refresherA));
}

// Parameterised tests run only once they are instantiated; this gives each of them a run on both
// servers.
ODBC_ON_BOTH_SERVERS(RefresherLetterModelServer);

}  // namespace refresherlettermodeltest
