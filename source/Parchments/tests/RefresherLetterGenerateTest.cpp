// The nine passes of a refresher letter run, without a database: one table of small students over
// one hand-made model with today pinned and the default settings, each student's completions in,
// the letters its passes plan out (suggestion rows, module events, secondary letters). The check for
// an earlier letter answers from the case's own list.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Parchments/RefresherLetterGenerate.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "values/comCalendar.h"

namespace refreshergeneratetest {

com::Clock dayOf(const char* iso)
{
    com::Clock clock;
    clock.setIsoDate(iso);
    return clock;
}

// Prints a clock as its ISO date, so a failed check shows two dates such as 2025-07-15 rather than
// two clock values.
std::string iso(const com::Clock& clock) { return clock.isoDateText(); }

// The passes with the letters written down rather than saved.
class Planned : public RefresherLetterGenerateLogic {
public:
    using RefresherLetterGenerateLogic::RefresherLetterGenerateLogic;

    // Goes by the module code alone, without regard to the student or the dates in the data. With
    // "D" in the list, D counts one earlier letter, and a code that is not listed counts none.
    std::int32_t countExisting(const RefresherLetterData& data) override
    {
        return existing.count(data.module->moduleCode.text()) != 0 ? 1 : 0;
    }

    // "A@1: A 2025-07-15/2025-07-15 P, B 2025-08-11/2025-07-15 -; events 11; secondary B@2 events 22"
    void saveLetter(RefresherLetterData& data) override
    {
        // What belongs in the letter is decided by planLetter; this override only turns the plan
        // into text. The rows keep the plan's order, so the cases check that order too.
        const RefresherLetterPlan plan = planLetter(data);
        // An empty plan leaves neither a text nor a saved mark, which is why a case where nothing
        // falls due expects an empty list.
        if (plan.writesNothing())
            return;
        std::string text = std::string(data.module->moduleCode.text()) + "@" + std::to_string(data.enrolment) + ":";
        const char* separator = " ";
        for (const RefresherLetterPlan::Suggestion& row : plan.suggestions) {
            text += separator + std::string(row.data->module->moduleCode.text()) + " " + iso(row.moduleExpiry) + "/" +
                iso(row.suggestedExpiry) + (row.isPrimary ? " P" : " -");
            separator = ", ";
        }
        text += "; events";
        for (std::int32_t moduleEnrolment : plan.moduleEnrolments)
            text += " " + std::to_string(moduleEnrolment);
        for (RefresherLetterData* secondary : plan.secondaries) {
            text += "; secondary " + std::string(secondary->module->moduleCode.text()) + "@" +
                std::to_string(secondary->enrolment) + " events";
            // The event is written only for the student's own completion with a module enrolment
            // other than 0. F completed on enrolment 2 with module enrolment 62 gives "secondary
            // F@2 events 62"; otherwise the text ends at "events".
            if (secondary->ownCompletion && secondary->moduleEnrolment != 0)
                text += " " + std::to_string(secondary->moduleEnrolment);
            // No rows are written here, so this override has to set the marks itself, on the
            // secondary as well as on the letter's own data. The shared include case expects F@2
            // as a secondary of E's letter only, though G's letter has a row for F too.
            secondary->saved = true;
        }
        data.saved = true;
        letters.push_back(text);
    }

    // Codes of the modules an earlier letter already suggests; to be filled before the passes
    // start.
    std::set<std::string> existing;
    // In the order of saving, which the cases compare as well: E's letter stands before G's.
    std::vector<std::string> letters;
};

// The module is the module's identity, not the refresher's: D is 4 here and 40 as a refresher.
// Both enrolments come back in the text, so {4, 1, 41, "2024-07-15"} gives "D@1" and "events 41".
struct Completion {
    int module;
    int enrolment;
    int moduleEnrolment;
    const char* date;
};

class RefresherLetterPasses : public viewtest::ViewDesk {
protected:
    // The settings' units are the schema's, which the application defines.
    void SetUp() override
    {
        viewtest::ViewDesk::SetUp();
        made = std::make_unique<RefresherLetterSettings>();
    }
    void TearDown() override
    {
        // The model and the settings were both given units of the schema, so they go before the
        // base class takes its part down. The pin is dropped too, or the next test would start on
        // this one's day.
        model.release();
        made.reset();
        com::pinLocalNow(0);
        viewtest::ViewDesk::TearDown();
    }

    // Refreshers by module name: A includes B (required) and C (optional), B refreshes after 56
    // weeks; D stands alone and supersedes S; E and G both include F (required).
    void makeModel()
    {
        const auto* years = CHOICE(DueType, years);
        model.start();
        // The arguments are the refresher's identity, its module's identity and code, the
        // interval's count and unit, and the identity of the superseding refresher, 0 for none. S
        // passes 40, which is D.
        RefresherLetterModule* a = model.add(10, 1, com::String("A"), 1, years, 0);
        // 56 weeks are 392 days, 27 more than A's year here. From one completion on 2024-07-15, A
        // expires on 2025-07-15 and B on 2025-08-11, so the cases can tell a module's own expiry
        // from the suggested one.
        RefresherLetterModule* b = model.add(20, 2, com::String("B"), 56, CHOICE(DueType, weeks), 0);
        RefresherLetterModule* c = model.add(30, 3, com::String("C"), 1, years, 0);
        model.add(40, 4, com::String("D"), 1, years, 0);
        RefresherLetterModule* e = model.add(50, 5, com::String("E"), 1, years, 0);
        RefresherLetterModule* f = model.add(60, 6, com::String("F"), 1, years, 0);
        RefresherLetterModule* g = model.add(70, 7, com::String("G"), 1, years, 0);
        model.add(80, 8, com::String("S"), 1, years, 40);
        model.addInclude(a, b, false);
        model.addInclude(a, c, true);
        model.addInclude(e, f, false);
        model.addInclude(g, f, false);
        model.finish();
    }

    std::vector<std::string> run(const std::vector<Completion>& completions, const std::set<std::string>& existing)
    {
        // Each run gets passes of its own over the shared model. The map has to stand before
        // completions are recorded in it, and all completions of the student before processStudent
        // weighs them against each other.
        Planned passes(model, settings());
        passes.existing = existing;
        passes.buildMap();
        passes.resetAll();
        for (const Completion& each : completions)
            passes.recordCompletion(each.module, each.enrolment, each.moduleEnrolment, dayOf(each.date));
        passes.processStudent();
        passes.releaseMap();
        return passes.letters;
    }

    RefresherLetterGenerateModel model;
    // Held by pointer because a plain member would be constructed with the fixture, before SetUp
    // has run.
    std::unique_ptr<RefresherLetterSettings> made;
    RefresherLetterSettings& settings() { return *made; }
};

TEST_F(RefresherLetterPasses, EachStudentGetsTheLettersItsCompletionsFallDueFor)
{
    com::pinLocalNow(dayOf("2025-06-15").value());
    com::Calendar today;
    today.setToday();
    settings().computeDates(today);
    // Two months ahead, one missed and one early around 15 June. Asserted first, since the
    // expected letters below rest on these dates.
    ASSERT_EQ("2025-05-15", iso(settings().missedFrom));
    ASSERT_EQ("2025-08-15", iso(settings().aheadUntil));
    ASSERT_EQ("2025-09-15", iso(settings().earlyUntil));
    makeModel();

    struct Case {
        const char* what;
        std::vector<Completion> completions;
        std::vector<std::string> letters;
        std::set<std::string> existing = {};
    };
    // The window includes its first day: D completed on 2024-05-15 expires on 2025-05-15, exactly
    // missedFrom, and gets a letter; completed a month earlier it gets none. Where A was completed
    // after B, B counts from A's 2024-07-15, so event 12 of B's older completion stays out.
    const std::vector<Case> cases = {
        {"a completion 11 months ago of a refresher without includes",
         {{4, 1, 41, "2024-07-15"}},
         {"D@1: D 2025-07-15/2025-07-15 P; events 41"}},
        {"one month after the expiry", {{4, 1, 41, "2024-05-15"}}, {"D@1: D 2025-05-15/2025-05-15 P; events 41"}},
        {"two months after the expiry", {{4, 1, 41, "2024-04-15"}}, {}},
        {"nothing inside the window", {{4, 1, 41, "2023-01-01"}, {1, 1, 11, "2022-02-01"}}, {}},
        {"a letter already suggests it", {{4, 1, 41, "2024-07-15"}}, {}, {"D"}},
        {"the latest of two completions counts",
         {{4, 1, 41, "2023-07-15"}, {4, 2, 42, "2024-07-15"}},
         {"D@2: D 2025-07-15/2025-07-15 P; events 42"}},
        {"a superseded refresher's completion counts for the superseding one",
         {{8, 1, 81, "2024-07-15"}},
         {"D@1: D 2025-07-15/2025-07-15 P; events 81"}},
        {"the including refresher's later completion counts for the required include, pulled to its expiry",
         {{1, 1, 11, "2024-07-15"}, {2, 1, 12, "2024-06-01"}},
         {"A@1: A 2025-07-15/2025-07-15 P, B 2025-08-11/2025-07-15 -; events 11"}},
        {"an optional include with its own completion joins and stays primary",
         {{1, 1, 11, "2024-07-15"}, {3, 1, 13, "2024-07-15"}},
         {"A@1: A 2025-07-15/2025-07-15 P, B 2025-08-11/2025-07-15 -, C 2025-07-15/2025-07-15 P; events 11 13"}},
        {"an optional include without its own completion gets no row",
         {{1, 1, 11, "2024-07-15"}},
         {"A@1: A 2025-07-15/2025-07-15 P, B 2025-08-11/2025-07-15 -; events 11"}},
        {"a required include completed on another enrolment gets a secondary letter there",
         {{1, 1, 11, "2024-07-15"}, {2, 2, 22, "2024-07-15"}},
         {"A@1: A 2025-07-15/2025-07-15 P, B 2025-08-11/2025-07-15 -; events 11; secondary B@2 events 22"}},
        {"an include a letter already suggests keeps a row with the including letter's dates",
         {{1, 1, 11, "2024-07-15"}, {2, 1, 12, "2024-06-01"}},
         {"A@1: A 2025-07-15/2025-07-15 P, B 2025-07-15/2025-07-15 P; events 11"},
         {"B"}},
        {"a shared include joins the letter of the refresher first in the model",
         {{5, 1, 51, "2024-07-15"}, {7, 1, 71, "2024-07-15"}, {6, 2, 62, "2024-07-15"}},
         {"E@1: E 2025-07-15/2025-07-15 P, F 2025-07-15/2025-07-15 -; events 51; secondary F@2 events 62",
          "G@1: G 2025-07-15/2025-07-15 P, F 2025-07-15/2025-07-15 -; events 71"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Run twice over the same model, so anything the first run left behind in it would show in
        // the second.
        EXPECT_EQ(each.letters, run(each.completions, each.existing));
        // The same data always plan the same letters.
        EXPECT_EQ(each.letters, run(each.completions, each.existing));
    }
}

// A completion of a module that has no refresher cannot come from the run's query: it is our own
// mistake, not the data's.
TEST_F(RefresherLetterPasses, AModuleWithoutARefresherIsAnInternalFault)
{
    makeModel();
    // No window dates are computed here, as the failure has to come from recording the completion:
    // the model's modules are 1 to 8, and 99 is none of them.
    Planned passes(model, settings());
    passes.buildMap();
    EXPECT_THROW(passes.recordCompletion(99, 1, 1, dayOf("2024-07-15")), e::Assertion);
}

}  // namespace refreshergeneratetest
