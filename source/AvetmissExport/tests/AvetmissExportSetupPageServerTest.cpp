// The setup page of the national and state collections on MariaDB and PostgreSQL, today pinned to
// 15 July 2019: its rows by report-to, year, policy and installation switch as document dumps, the
// markers of the period and year, the enabling rules, what "Continue Export" copies into the
// detail and stores (read back with the server's own client and python's json), what it refuses,
// the stored choices applied to the next page and on the way back from the export step, and the
// national and Victorian pages as drawn, against their reference images.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "FailureText.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "SetupPageSupport.h"
#include "ToolkitTestSupport.h"
#include "formats/Json.h"

namespace avetmissexportsetuppagetest {

using setuppagetest::Lines;

// The rows every page shows after the report-to: year, period, extension, unmarked days and the
// register check, for a page of 2019 with the period today.
Lines commonRows(const std::string& reportTo, bool forceRow = false)
{
    // The strings use the page dump's notation: braces hold what a field shows, an equals sign
    // inside them marks a typed entry and a tilde marks a greyed one, so {~=14} is a greyed entry
    // that still holds 14.
    Lines rows = {reportTo, "Year*: {=2019}"};
    // The force row has to go in between Year and As Of, because the tests compare the whole list
    // in order.
    if (forceRow)
        rows.push_back("Force Release?*: {Use Release as appropriate to Year}");
    // These are the rows of an untouched page: today's period carries the pinned date, and with 0
    // months the Proposed row has no "export as" part.
    rows.insert(rows.end(),
                {"As Of*: {Today} 15/07/2019", "Proposed*: Extend proposed end dates by up to {=0} months",
                 "Unmarked*: Allow unmarked modules to be overdue by {=0} days",
                 "National Training Register*: {Raise an error if differences are found}"});
    return rows;
}

// Only the Charged text varies, following the tuition fee policy. The defaults are greyed because
// each error choice still stands at "Raise an error", and Source is empty because no payment
// source has been stored yet.
Lines victoriaRows(const char* charged)
{
    return {"Enrolment Date",
            "The earlier date of the Course Commencement Date or the date the student incurred any costs towards "
            "their training, (including any deposit or similar).",
            "Vanto calculates the Course Commencement Date, where should the 'date of incurred costs' come from?",
            "Source*: {}",
            "Tuition Fee Rate",
            "Error*: {Raise an error if not supplied}",
            std::string("Charged: ") + charged,
            "Adjust in Management > Manage Policy > Tuition Fee Rate charged each year?",
            "Charged after*: {=30} days",
            "Multiple*: {Raise an error if more than one Invoice found}",
            "Industry Of Employment",
            "Error*: {Raise an error if not supplied}",
            "Default: {~=}",
            "Occupation",
            "Error*: {Raise an error if not supplied}",
            "Default: {~---}",
            "Prior Education Recognition",
            "Error*: {Raise an error if not supplied}",
            "Default: {~---}"};
}

// The first list is taken by value, so the rows are appended to a copy and the caller's list stays
// as it was.
Lines joined(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Adds to the page fixture what these tests vary before a page opens (policy, installation switch,
// stored choices) and a way to read the rows under one heading. Policy, switch and stored choices
// must be set first, then the page opened.
class AvetmissExportSetupPageServer : public setuppagetest::SetupPageServer {
protected:
    void TearDown() override
    {
        // The policy is global to the process, so one loaded by a test would otherwise still hold
        // in the next test.
        Policy::global().load(nullptr);
        setuppagetest::SetupPageServer::TearDown();
    }
    // The value stays until it is set again, so a case that wants no force row must write 0 rather
    // than rely on the default. It is set before the page opens, because the row is part of the
    // page as built.
    void offerForceRelease(bool on) { privateHome.setMachineValue("Offer Force Release", on ? 1u : 0u); }
    // Gives null when the text is not a JSON object. The check is an EXPECT because GoogleTest's
    // ASSERT macros cannot be used in a function that returns a value, so the caller goes on with
    // the null.
    json::JsonObject* parsed(const char* text)
    {
        auto* object = dynamic_cast<json::JsonObject*>(json::Json::parse(com::String(text)));
        EXPECT_NE(object, nullptr) << text;
        return object;
    }
    // Puts choices under the setting name the page reads, as if an earlier export had left them.
    // Call it before opening the page that should take them.
    void store(const char* text) { application->settingSave(com::String("AvetmissExportSetupPage"), parsed(text)); }
    // The rows after a heading.
    Lines after(const std::string& heading, size_t count) const
    {
        // Rows such as "Error*:" and "Default:" occur under several headings, so they can only be
        // told apart by their place after a heading. The heading must match a whole row, and a
        // missing one gives an empty list, which fails the comparison.
        const Lines rows = form();
        auto at = std::find(rows.begin(), rows.end(), heading);
        if (at == rows.end())
            return {};
        ++at;
        // The count is cut to the rows that are left, so asking for 2 rows when 1 follows the
        // heading gives 1 and never runs past the end.
        return Lines(at, at + static_cast<std::ptrdiff_t>(std::min<size_t>(count, rows.end() - at)));
    }
};

TEST_P(AvetmissExportSetupPageServer, TheRowsFollowTheReportToTheYearThePolicyAndTheSwitch)
{
    const struct {
        const char* name;
        // A function rather than a pointer, so that the detail is created while its own case runs,
        // inside that case's autorelease scope and after its policy and switch are set.
        std::function<AvetmissExportDetail*()> detail;
        bool eachYear, forceSwitch;
        const char* title;
        Lines rows;
    } cases[] = {
        {"national", [] { return AvetmissExportDetail::createNational(2019); }, false, false,
         "NCVER AVETMISS Export Setup",
         joined(commonRows("Report To: NCVER"),
                {"NCVER Include", "Victoria*: {Nothing}", "Queensland*: {Nothing}", "South Australia*: {Nothing}"})},
        {"queensland", [this] { return AvetmissExportDetail::createForYearAndReportTo(2019, queensland); }, false,
         false, "AVETMISS Export Setup",
         joined(commonRows("Report To*: {Queensland}"),
                {"Student Contribution Fee", "Error*: {Raise an error if not supplied}", "Charged after*: {=30}",
                 "Multiple*: {Raise an error if more than one Invoice found}"})},
        {"victoria, once per enrolment",
         [this] { return AvetmissExportDetail::createForYearAndReportTo(2019, victoria); }, false, false,
         "AVETMISS Export Setup", joined(commonRows("Report To*: {Victoria}"), victoriaRows("Once per Enrolment"))},
        {"victoria, each year", [this] { return AvetmissExportDetail::createForYearAndReportTo(2019, victoria); }, true,
         false, "AVETMISS Export Setup", joined(commonRows("Report To*: {Victoria}"), victoriaRows("Each year"))},
        {"south australia, force offered",
         [this] { return AvetmissExportDetail::createForYearAndReportTo(2019, southAustralia); }, false, true,
         "AVETMISS Export Setup", commonRows("Report To*: {South Australia}", true)},
        // A year before today's: no period choice, the end of that year, the unmarked days greyed.
        {"south australia, 2018",
         [this] { return AvetmissExportDetail::createForYearAndReportTo(2018, southAustralia); },
         false,
         false,
         "AVETMISS Export Setup",
         {"Report To*: {South Australia}", "Year*: {=2018}", "As Of*: End of Year, 31/12/2018",
          "Proposed*: Extend proposed end dates by up to {=0} months",
          "Unmarked*: Allow unmarked modules to be overdue by {~=0} days",
          "National Training Register*: {Raise an error if differences are found}"}},
    };
    for (const auto& each : cases) {
        com::AutoreleaseScope scope;
        // Loaded for every case, with null where no yearly fee is wanted, so the "Each year"
        // policy of one Victorian case does not reach the cases after it.
        Policy::global().load(each.eachYear ? parsed(R"({"tuitionFeeRateEachYear": true})") : nullptr);
        offerForceRelease(each.forceSwitch);
        open(each.detail());
        EXPECT_EQ(document()[0], each.title) << each.name;
        // The whole form is compared, so a row too many, a missing row or a changed order fails as
        // well as a wrong text.
        EXPECT_EQ(form(), each.rows) << each.name;
        // Brackets mark a live link in the dump. The same words without brackets are a greyed one,
        // as the test of the missing right expects.
        EXPECT_EQ(menuLines().back(), "[Continue Export]") << each.name;
    }
    // An organisation that reports to no state body has no include rows, nor their heading.
    application->reportToBodies().clear();
    // Only the national body is left in the list. The last case above left the policy empty and
    // the force switch off, so the plain common rows are what remains.
    application->reportToBodies().add(ncver, 9);
    openNational();
    EXPECT_EQ(form(), commonRows("Report To: NCVER"));
}

TEST_P(AvetmissExportSetupPageServer, TheMarkersShowTheDatesOfTheChosenPeriodAndYear)
{
    com::AutoreleaseScope scope;
    // One page serves all the cases, so each marker has to follow the entries as they change and
    // not just be right when the page is built.
    AvetmissExportSetupPage& shown = openState(southAustralia);
    const struct {
        const framework::ModelOfChoiceItem* period;
        const char *year, *periodRow, *exportAs;
    } cases[] = {
        {CHOICE(AvetmissSetupAsOf, quarter1), "2019", "{31st of March} 31/03/2019", "01/04/2019"},
        {CHOICE(AvetmissSetupAsOf, quarter2), "2020", "{30th of June} 30/06/2020", "01/07/2020"},
        {CHOICE(AvetmissSetupAsOf, quarter3), "2020", "{30th of September} 30/09/2020", "01/10/2020"},
        {CHOICE(AvetmissSetupAsOf, endOfYear), "2019", "{End of Year (Draft)} 31/12/2019", "01/01/2020"},
        {CHOICE(AvetmissSetupAsOf, today), "2020", "{Today} 15/07/2019", "16/07/2019"},
        // An earlier year is its end, whatever the period.
        {CHOICE(AvetmissSetupAsOf, quarter2), "2017", "End of Year, 31/12/2017", "01/01/2018"},
    };
    // The "export as" date appears only when there are months to extend by, so a number above 0 is
    // needed for the whole table.
    type(shown.extendProposedByMonthsEntry, "2");
    for (const auto& each : cases) {
        // The period is chosen while the year is 2019, because an earlier year shows a fixed "End
        // of Year" and no choice. The case's own year is typed afterwards, which also checks that
        // the chosen period survives: quarter 2 followed by 2020 shows 30/06/2020.
        type(shown.yearEntry, "2019");
        choose(shown.asOfEntry, each.period);
        type(shown.yearEntry, each.year);
        EXPECT_EQ(row("As Of"), std::string("As Of*: ") + each.periodRow) << each.year << " " << each.periodRow;
        // The export-as date is the day after the period end, over month and year ends too:
        // 31/03/2019 gives 01/04/2019, and 31/12/2019 gives 01/01/2020. Today's period ignores a
        // later year, so 2020 still gives 16/07/2019.
        EXPECT_NE(row("Proposed").find(std::string("(export as ") + each.exportAs + ")"), std::string::npos)
            << row("Proposed");
    }
    // With no months there is no date to export as.
    type(shown.extendProposedByMonthsEntry, "0");
    EXPECT_EQ(std::string::npos, row("Proposed").find("export as")) << row("Proposed");
    // Typing the months again brings the date back, so the 0 hid it only for as long as it stood
    // there.
    type(shown.extendProposedByMonthsEntry, "2");
    EXPECT_NE(std::string::npos, row("Proposed").find("export as")) << row("Proposed");
}

TEST_P(AvetmissExportSetupPageServer, TheEnablingRulesGreyWithoutClearingAndTheReportToRebuildsThePage)
{
    com::AutoreleaseScope scope;
    AvetmissExportSetupPage& shown = openState(victoria);
    const std::string unmarked = "Unmarked*: Allow unmarked modules to be overdue by ";
    // Typed once, before the table. Every case then expects 14, greyed or not, which is how the
    // test sees that greying keeps the number.
    type(shown.unmarkedDaysEntry, "14");
    // The unmarked days are live only when the period is not the end of the year and the months
    // are 0. Quarter 2 with 0 months leaves {=14}, and the same quarter with 3 months gives
    // {~=14}. The last case puts the page back into a live state that the end of the test relies
    // on.
    const struct {
        const framework::ModelOfChoiceItem* period;
        const char* months;
        const char* field;
    } cases[] = {
        {CHOICE(AvetmissSetupAsOf, endOfYear), "0", "{~=14}"}, {CHOICE(AvetmissSetupAsOf, quarter2), "0", "{=14}"},
        {CHOICE(AvetmissSetupAsOf, quarter2), "3", "{~=14}"},  {CHOICE(AvetmissSetupAsOf, today), "9", "{~=14}"},
        {CHOICE(AvetmissSetupAsOf, today), "0", "{=14}"},
    };
    for (const auto& each : cases) {
        choose(shown.asOfEntry, each.period);
        type(shown.extendProposedByMonthsEntry, each.months);
        EXPECT_EQ(row("Unmarked"), unmarked + each.field + " days") << each.months;
    }

    // Each default follows its own error choice only.
    chooseFlag(shown.occupationErrorEntry, false);
    // The tilde is gone from Occupation's default once its error choice is off, while the next
    // check finds the industry default still greyed.
    EXPECT_EQ(after("Occupation", 2), (Lines{"Error*: {Export with a default}", "Default: {---}"}));
    EXPECT_EQ(after("Industry Of Employment", 2), (Lines{"Error*: {Raise an error if not supplied}", "Default: {~=}"}));
    // Turned back on before the industry choice is changed, so the two defaults are seen to move
    // separately in both directions.
    chooseFlag(shown.occupationErrorEntry, true);
    EXPECT_EQ(after("Occupation", 2), (Lines{"Error*: {Raise an error if not supplied}", "Default: {~---}"}));
    chooseFlag(shown.industryOfEmploymentErrorEntry, false);
    EXPECT_EQ(after("Industry Of Employment", 2), (Lines{"Error*: {Export with a default}", "Default: {=}"}));

    // Another state body changes which sections exist: the Victorian headings go and the student
    // contribution fee appears.
    choose(shown.reportToEntry, queensland);
    const Lines rows = form();
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "Enrolment Date"), rows.end()) << ::testing::PrintToString(rows);
    EXPECT_EQ(after("Student Contribution Fee", 1), (Lines{"Error*: {Raise an error if not supplied}"}));
    // The 14 days typed on the Victorian page are still there after the rebuild, and live, since
    // the last case left the period at today and the months at 0.
    EXPECT_EQ(row("Unmarked"), unmarked + "{=14} days");
}

TEST_P(AvetmissExportSetupPageServer, ContinueExportCopiesTheRunAndEveryChoiceIntoTheDetail)
{
    // A null period means that none is chosen, as earlier years offer no choice. The years sit on
    // both sides of each change of release: 2013 gives 1, 2014 and 2017 give 2, 2018 gives 3.
    // Forcing gives 2 for 2013 as well as 2019.
    const struct {
        int year;
        bool queensland;
        const framework::ModelOfChoiceItem* period;
        bool forced;
        int release;
        const framework::ModelOfChoiceItem* asOf;
    } cases[] = {
        {2013, false, nullptr, false, 1, CHOICE(AvetmissSetupAsOf, endOfYear)},
        {2014, false, nullptr, false, 2, CHOICE(AvetmissSetupAsOf, endOfYear)},
        {2017, false, nullptr, false, 2, CHOICE(AvetmissSetupAsOf, endOfYear)},
        {2018, false, nullptr, false, 3, CHOICE(AvetmissSetupAsOf, endOfYear)},
        {2019, false, CHOICE(AvetmissSetupAsOf, quarter2), false, 3, CHOICE(AvetmissSetupAsOf, quarter2)},
        {2019, true, CHOICE(AvetmissSetupAsOf, today), false, 3, CHOICE(AvetmissSetupAsOf, today)},
        {2013, false, nullptr, true, 2, CHOICE(AvetmissSetupAsOf, endOfYear)},
        {2019, true, CHOICE(AvetmissSetupAsOf, quarter3), true, 2, CHOICE(AvetmissSetupAsOf, quarter3)},
    };
    for (const auto& each : cases) {
        com::AutoreleaseScope scope;
        // Set before the page opens, since the force entry used below is only offered while the
        // switch is on.
        offerForceRelease(each.forced);
        AvetmissExportSetupPage& shown = openState(each.queensland ? queensland : southAustralia, each.year);
        AvetmissExportDetail* detail = shown.detail();
        if (each.period != nullptr)
            choose(shown.asOfEntry, each.period);
        if (each.forced)
            chooseFlag(shown.forceReleaseEntry, true);
        continueExport();
        // An assertion, because a refused export leaves the detail unfilled and the checks after
        // it would only add noise.
        ASSERT_TRUE(movedOn()) << each.year << ::testing::PrintToString(menuLines());
        EXPECT_EQ(detail->reportTo, each.queensland ? queensland : southAustralia);
        // The system comes from the chosen body: 3 for Queensland and 4 for South Australia.
        // Before the export the detail holds 9, as the test of refused entries shows.
        EXPECT_EQ(detail->system.identity(), each.queensland ? 3 : 4);
        EXPECT_EQ(detail->year, each.year);
        EXPECT_EQ(detail->release.identity(), each.release) << each.year << " forced " << each.forced;
        // Without a choice, 2013 to 2018 end up as the end of the year, while 2019 keeps the
        // period that was chosen.
        EXPECT_EQ(detail->asOfItem(), each.asOf) << each.year;
        // Only the Queensland run includes those not started; the other state in the table must
        // leave the flag off.
        EXPECT_EQ(detail->includeNotStarted, each.queensland);
        // The rows not shown give their values all the same; a state export has no includes.
        EXPECT_EQ(detail->studentContributionFeeDelayDays, 30);
        EXPECT_EQ(detail->tuitionFeeRateDelayDays, 30);
        EXPECT_TRUE(detail->industryOfEmploymentError && detail->recognitionError && detail->kadastraError);
        EXPECT_EQ(detail->enrolmentDateOrPayment, 0);
        // On a state export each include must stay null, which is different from an include chosen
        // as "Nothing".
        EXPECT_TRUE(std::all_of(std::begin(detail->include), std::end(detail->include),
                                [](const framework::ModelOfChoiceItem* item) { return item == nullptr; }));
    }

    // Under the end of the year an empty unmarked field is 0; a number typed before the period
    // greyed it is exported as it is.
    for (const char* typed : {"", "14"}) {
        com::AutoreleaseScope scope;
        AvetmissExportSetupPage& shown = openState(victoria);
        // The days are typed first, while the field is live, because choosing the end of the year
        // greys it. The blank passes here only because of that greying; in a live field it is
        // refused.
        type(shown.unmarkedDaysEntry, typed);
        choose(shown.asOfEntry, CHOICE(AvetmissSetupAsOf, endOfYear));
        chooseFlag(shown.enrolmentDateOrPaymentEntry, true);
        type(shown.extendProposedByMonthsEntry, "2");
        continueExport();
        ASSERT_TRUE(movedOn()) << typed << ::testing::PrintToString(menuLines());
        // An empty text starts with its terminating zero character, so the test reads false for it
        // and expects 0, and expects 14 for the other.
        EXPECT_EQ(shown.detail()->unmarkedDays, *typed ? 14 : 0);
        EXPECT_EQ(shown.detail()->extendProposedByMonths, 2);
        // The flag becomes the number 1 in the detail, which the settings later spell as "vanto";
        // 0 is spelled "payment-received".
        EXPECT_EQ(shown.detail()->enrolmentDateOrPayment, 1);
    }
}

TEST_P(AvetmissExportSetupPageServer, AnEntryThatFailsItsCheckStopsBeforeTheDetailOrTheSettingsChange)
{
    const struct {
        const char* name;
        // Takes the page as an argument because every case opens its own, so the entry does not
        // exist yet when the table is built.
        std::function<fabrication::TypedEntry&(AvetmissExportSetupPage&)> entry;
        const char* typed;
        // Matched as the start of a menu line only. The year message therefore stops before its
        // upper limit, which the test leaves open.
        const char* message;
    } cases[] = {
        {"unmarked", [](AvetmissExportSetupPage& p) -> fabrication::TypedEntry& { return p.unmarkedDaysEntry; }, "91",
         "Unmarked must be between 0 and 90"},
        {"year", [](AvetmissExportSetupPage& p) -> fabrication::TypedEntry& { return p.yearEntry; }, "1999",
         "Year must be between 2000 and "},
        {"blank unmarked", [](AvetmissExportSetupPage& p) -> fabrication::TypedEntry& { return p.unmarkedDaysEntry; },
         "", "Unmarked cannot be left blank!"},
    };
    for (const auto& each : cases) {
        com::AutoreleaseScope scope;
        // A new page for 2019 has today's period and 0 months, so the unmarked days are live and a
        // blank there counts as an error.
        AvetmissExportSetupPage& shown = openState(southAustralia);
        AvetmissExportDetail* detail = shown.detail();
        type(each.entry(shown), each.typed);
        continueExport();
        EXPECT_FALSE(movedOn()) << each.name;
        const Lines menus = menuLines();
        EXPECT_TRUE(std::any_of(menus.begin(), menus.end(), [&](const std::string& line) {
            return line.rfind(each.message, 0) == 0;
        })) << ::testing::PrintToString(menus);
        // These are the values the detail came with. A run that went through would have left 4, 3
        // and 30, so any one of them changing shows that copying began before the checks were
        // finished.
        EXPECT_EQ(detail->system.identity(), 9) << each.name;
        EXPECT_EQ(detail->release.identity(), 2) << each.name;
        EXPECT_EQ(detail->studentContributionFeeDelayDays, 0) << each.name;
        // All the cases share one settings store, so an empty result also shows that no earlier
        // case wrote to it.
        EXPECT_EQ(storedSetting(), "") << each.name;
    }
}

TEST_P(AvetmissExportSetupPageServer, TheChoicesAreStoredAsJsonAndTheNextPageTakesAllButTheRun)
{
    com::AutoreleaseScope scope;
    // Kept: a key the page does not write; ignored: a key of another type, an unknown include.
    store(R"({"other": "kept", "unmarkedDays": "old", "extendProposedByMonths": 4,
              "include": {"queensland": "most", "tasmania": "everything"}})");
    // Needed before the page opens, because the test chooses the forced release further down.
    offerForceRelease(true);
    AvetmissExportSetupPage& national = openNational();
    // The 4 months come from the store, and the export-as date is the day after the pinned today.
    EXPECT_EQ(row("Proposed"), "Proposed*: Extend proposed end dates by up to {=4} months (export as 16/07/2019)");
    EXPECT_EQ(row("Queensland"), "Queensland*: {Nothing}");
    // The index follows the include rows as shown: 0 is Victoria, 1 Queensland and 2 South
    // Australia. Queensland is left alone so that its "Nothing" is stored too.
    choose(national.include(0)->entry, CHOICE(AvetmissSetupInclude, nonClaims));
    choose(national.include(2)->entry, CHOICE(AvetmissSetupInclude, everything));
    choose(national.asOfEntry, CHOICE(AvetmissSetupAsOf, quarter2));
    chooseFlag(national.forceReleaseEntry, true);
    chooseFlag(national.kadastraErrorEntry, false);
    // The 4 stored months already grey this field under the enabling rules, yet its number is
    // still copied and stored, which the later checks for 21 rely on.
    type(national.unmarkedDaysEntry, "21");
    continueExport();
    ASSERT_TRUE(movedOn()) << ::testing::PrintToString(menuLines());
    EXPECT_EQ(national.detail()->include[0], CHOICE(AvetmissSetupInclude, nonClaims));
    EXPECT_EQ(national.detail()->include[2], CHOICE(AvetmissSetupInclude, everything));
    // The fourth include is NCVER's own. It has no row on the page and nobody chose it, yet it has
    // to come out as everything.
    EXPECT_EQ(national.detail()->include[3], CHOICE(AvetmissSetupInclude, everything));

    // Python reads the text independently of the program's own JSON code. The first line gives
    // each key with its type, so a flag written as 0 or 1 would show as int and not bool; the
    // second gives the includes and the third some values.
    const std::string types = testing_support::runPythonWithInput(
        "import json, sys\n"
        "o = json.loads(sys.stdin.read())\n"
        "print(' '.join(k + ':' + type(v).__name__ for k, v in sorted(o.items())))\n"
        "print(' '.join(k + '=' + str(v) for k, v in sorted(o['include'].items())))\n"
        "print(o['enrolmentDate'], o['unmarkedDays'], o['kadastraError'], o['other'], "
        "o['industryOfEmploymentDefault'])\n",
        storedSetting());
    // The text "old" has become an int, while "other" and the unknown "tasmania" are still there.
    // There is no key for year, report-to, period or release, which is why the next page cannot
    // take them.
    EXPECT_EQ(types,
              "enrolmentDate:str extendProposedByMonths:int include:dict industryOfEmploymentDefault:str "
              "industryOfEmploymentError:bool invoiceMultipleError:bool kadastraError:bool occupationDefault:str "
              "occupationError:bool other:str recognitionDefault:str recognitionError:bool "
              "studentContributionFeeDelayDays:int studentContributionFeeError:bool tuitionFeeRateDelayDays:int "
              "tuitionFeeRateError:bool unmarkedDays:int usiDays:int\n"
              "ncver=everything queensland=nothing southAustralia=everything tasmania=everything victoria=nonClaims\n"
              "payment-received 21 False kept \n");

    // Back from the export step the page is as it was left.
    fore()->previousStep();
    pump();
    // The page in front must be the same object as before, not a new one filled from the store;
    // otherwise the period and forced release, which are not stored, would be lost.
    ASSERT_EQ(fore(), static_cast<qv::Page*>(&national));
    EXPECT_EQ(row("As Of"), "As Of*: {30th of June} 30/06/2019");
    EXPECT_EQ(row("Victoria"), "Victoria*: {Everything except claims}");
    EXPECT_EQ(row("Force Release?"), "Force Release?*: {Force Release 7.0}");

    // The next page takes the stored choices but not the year, report-to, period or release.
    AvetmissExportSetupPage& next = openState(victoria, 2018);
    // The stored "payment-received" now counts as a choice, so the one row that differs from a
    // first visit is Source, which is replaced below.
    Lines victorian = victoriaRows("Once per Enrolment");
    *std::find(victorian.begin(), victorian.end(), "Source*: {}") = "Source*: {Receive Payment events}";
    EXPECT_EQ(form(),
              joined(Lines{"Report To*: {Victoria}", "Year*: {=2018}",
                           "Force Release?*: {Use Release as appropriate to Year}", "As Of*: End of Year, 31/12/2018",
                           "Proposed*: Extend proposed end dates by up to {=4} months (export as 01/01/2019)",
                           "Unmarked*: Allow unmarked modules to be overdue by {~=21} days",
                           "National Training Register*: {Allow differences}"},
                     victorian));
    chooseFlag(next.enrolmentDateOrPaymentEntry, true);
    continueExport();
    ASSERT_TRUE(movedOn()) << ::testing::PrintToString(menuLines());
    // 2018 settles to release 3 by its year, so the release 2 forced in the national run has not
    // been carried over.
    EXPECT_EQ(next.detail()->release.identity(), 3);
    // Only the payment source changes, to "vanto". The includes are still those of the national
    // run, because a state export writes none and must not wipe what is there.
    EXPECT_EQ(testing_support::runPythonWithInput("import json, sys\n"
                                                  "o = json.loads(sys.stdin.read())\n"
                                                  "print(o['enrolmentDate'], sorted(o['include'].items()))\n",
                                                  storedSetting()),
              "vanto [('ncver', 'everything'), ('queensland', 'nothing'), ('southAustralia', 'everything'), "
              "('tasmania', 'everything'), ('victoria', 'nonClaims')]\n");
}

TEST_P(AvetmissExportSetupPageServer, WithoutTheRightToAddAnExportContinueIsGreyedAndRefused)
{
    com::AutoreleaseScope scope;
    PermissionTables::Rows rows;
    // Denies one right and skips the other three. The message expected below names it as the right
    // to add.
    rows.entry.push_back(
        {CHOICE(Entry, avetmiss), 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
    // Resolved before the page opens, so the link is already greyed when the page is first drawn.
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    AvetmissExportSetupPage& shown = openState(southAustralia);
    // A greyed link is written as text.
    EXPECT_EQ(findLink("Continue Export"), nullptr);
    EXPECT_EQ(menuLines().back(), "Continue Export");
    // Enter on the last entry comes the same way, and is refused.
    EXPECT_EQ("Access Denied\n - Access denied to: Continue Export\nYour Roles do not give the right to add AVETMISS "
              "Exports.",
              testing_support::failureText([&] { shown.defaultAction(); }));
    pump();
    EXPECT_FALSE(movedOn());
    // The detail still has its first system and nothing is stored, so the refusal comes before any
    // copying.
    EXPECT_EQ(shown.detail()->system.identity(), 9);
    EXPECT_EQ(storedSetting(), "");
}

TEST_P(AvetmissExportSetupPageServer, TheNationalAndVictorianPagesAsDrawn)
{
    com::AutoreleaseScope scope;
    // The window is asked for at each call, after the page to be compared has been opened. The
    // pinned date keeps the drawn dates equal to those in the reference images.
    const auto matches = [this](const char* golden) {
        return testing_support::clientMatchesGolden(window(), win::Rect(), golden, "source/AvetmissExport/tests/data");
    };
    openNational();
    EXPECT_EQ("ok\n", matches("setup-national.png"));
    openState(victoria);
    EXPECT_EQ("ok\n", matches("setup-victoria.png"));
}

// GoogleTest runs a TEST_P only once its suite has been given parameters, so without this line
// none of the tests above would run on either server.
ODBC_ON_BOTH_SERVERS(AvetmissExportSetupPageServer);

}  // namespace avetmissexportsetuppagetest
