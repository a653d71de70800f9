// The setup choices of the national and state collections on MariaDB and PostgreSQL: the release
// by year, the period end and export-as dates by period and year, and the remembered choices
// written into the settings store (read back with the server's own client and python's json) and
// read again, keys of the wrong type and unknown include names ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AvetmissExport/AvetmissExport.h"
#include "AvetmissExport/AvetmissExportSetup.h"
#include "ExportTestSupport.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "formats/Json.h"
#include "values/AvetmissState.h"

namespace avetmissexportsetuptest {

// Adds the list of bodies, JSON parsing and a reading of the stored setting to the export fixture.
// The tests call the setup functions directly on a detail, with no page involved.
class AvetmissExportSetupServer : public exporttest::ExportServer {
protected:
    // The organisation reports to NCVER, Victoria and Queensland, in that order.
    void bodies()
    {
        // Cleared first so that the list holds exactly these three. Their order fixes the index
        // into the detail's includes: 0 is NCVER, 1 Victoria and 2 Queensland. Each id is paired
        // with its system number, such as 202 with 2.
        application->reportToBodies().clear();
        application->reportToBodies().add(201, 9);
        application->reportToBodies().add(202, 2);
        application->reportToBodies().add(203, 3);
    }
    json::JsonObject* parsed(const std::string& text)
    {
        // The cast gives null for JSON that is not an object; the expectation reports it with the
        // text, and the null is still returned.
        auto* object = dynamic_cast<json::JsonObject*>(json::Json::parse(com::String(text.c_str())));
        EXPECT_NE(object, nullptr) << text;
        return object;
    }
    // The stored setting through the server's client, each key with python's name of its type, and
    // the include object's members.
    std::string storedTypes()
    {
        std::string stored = other("select [json] from [Setting] where [name] = 'AvetmissExportSetupPage'");
        // A missing include object counts as empty, but the four values on the last line are
        // looked up directly, so a missing one ends the script with an error and the comparison
        // fails.
        return testing_support::runPythonWithInput(
            "import json, sys\n"
            "o = json.loads(sys.stdin.read())\n"
            "print(' '.join(k + ':' + type(v).__name__ for k, v in sorted(o.items())))\n"
            "print(' '.join(k + '=' + str(v) for k, v in sorted(o.get('include', {}).items())))\n"
            "print(o['enrolmentDate'], o['industryOfEmploymentDefault'], o['unmarkedDays'], o['other'])\n",
            stored);
    }
};

TEST_P(AvetmissExportSetupServer, TheReleaseFollowsTheYearUnlessForced)
{
    // The years stand on both sides of each change: 2013 and 2014, then 2017 and 2018. The forced
    // release is 2 for all of them, even where the year would give 1 or 3.
    const struct {
        int year, release;
    } cases[] = {{2013, 1}, {2014, 2}, {2017, 2}, {2018, 3}, {2026, 3}};
    for (const auto& each : cases) {
        EXPECT_EQ(avetmisssetup::releaseForYear(each.year, false).identity(), each.release) << each.year;
        EXPECT_EQ(avetmisssetup::releaseForYear(each.year, true).identity(), 2) << each.year;
    }
}

TEST_P(AvetmissExportSetupServer, TheRunTakesTheStatesSystemThePeriodAndTheNotStartedForQueensland)
{
    // The date is handed to the function, so the result does not depend on the clock of the
    // machine.
    com::Calendar today;
    today.setYear(2019);
    today.setMonth(7);
    today.setDay(15);
    // The asOfNumber 4 stands for the end of the year, expected when that was chosen or when the
    // year is before today's: quarter 1 of 2018 turns into 4, while quarter 2 of 2019 stays 2.
    const struct {
        int state, year;
        const framework::ModelOfChoiceItem* asOf;
        bool forced;
        int system, release, asOfNumber;
        bool notStarted;
    } cases[] = {
        {9, 2019, CHOICE(AvetmissSetupAsOf, quarter2), false, 9, 3, 2, false},
        {3, 2019, CHOICE(AvetmissSetupAsOf, today), false, 3, 3, 0, true},
        {2, 2018, CHOICE(AvetmissSetupAsOf, quarter1), false, 2, 3, 4, false},
        {4, 2013, CHOICE(AvetmissSetupAsOf, quarter3), true, 4, 2, 4, false},
        {3, 2020, CHOICE(AvetmissSetupAsOf, endOfYear), true, 3, 2, 4, true},
    };
    for (const auto& each : cases) {
        com::AutoreleaseScope scope;
        // The detail starts with a year and a period number that no case expects, so a value that
        // is not overwritten shows up.
        AvetmissExportDetail* detail = AvetmissExportDetail::createForYear(2000);
        detail->asOf = 7;
        // The report-to id is built as 300 plus the state, so it cannot be mistaken for the system
        // number: state 3 gives id 303 and system 3.
        avetmisssetup::settleRun(*detail, 300 + each.state, avetmiss::AvetmissState(each.state), each.year, each.asOf,
                                 each.forced, today);
        EXPECT_EQ(detail->reportTo, 300 + each.state);
        EXPECT_EQ(detail->system.identity(), each.system) << each.state;
        EXPECT_EQ(detail->year, each.year);
        EXPECT_EQ(detail->release.identity(), each.release) << each.year;
        // The number is only compared with 4; in the other cases the item must be the very one
        // passed in.
        EXPECT_EQ(detail->asOfItem(), each.asOfNumber == 4 ? CHOICE(AvetmissSetupAsOf, endOfYear) : each.asOf)
            << each.year;
        EXPECT_EQ(detail->includeNotStarted, each.notStarted) << each.state;
    }
}

TEST_P(AvetmissExportSetupServer, TheMarkersFollowThePeriodAndTheChosenYear)
{
    com::Calendar today;
    today.setYear(2019);
    today.setMonth(7);
    today.setDay(15);
    // A copy moved to 31 December, for the case where today is the last day of the year and the
    // export-as date has to roll over to 01/01/2020.
    com::Calendar lastDay = today;
    lastDay.setMonth(12);
    lastDay.setDay(31);
    // No period at all is treated like today. An earlier year wins over both: today with 2017
    // gives 31/12/2017, not 15/07.
    const struct {
        const framework::ModelOfChoiceItem* asOf;
        int year;
        const com::Calendar* today;
        const char *periodEnd, *exportAs;
    } cases[] = {
        {CHOICE(AvetmissSetupAsOf, quarter1), 2019, &today, "31/03/2019", "01/04/2019"},
        {CHOICE(AvetmissSetupAsOf, quarter2), 2019, &today, "30/06/2019", "01/07/2019"},
        {CHOICE(AvetmissSetupAsOf, quarter3), 2019, &today, "30/09/2019", "01/10/2019"},
        {CHOICE(AvetmissSetupAsOf, endOfYear), 2019, &today, "31/12/2019", "01/01/2020"},
        // A later year shows its own quarter, the one the export uses.
        {CHOICE(AvetmissSetupAsOf, quarter2), 2020, &today, "30/06/2020", "01/07/2020"},
        {CHOICE(AvetmissSetupAsOf, endOfYear), 2020, &today, "31/12/2020", "01/01/2021"},
        // An earlier year is its end whatever the period.
        {CHOICE(AvetmissSetupAsOf, quarter1), 2018, &today, "31/12/2018", "01/01/2019"},
        {CHOICE(AvetmissSetupAsOf, today), 2017, &today, "31/12/2017", "01/01/2018"},
        {CHOICE(AvetmissSetupAsOf, today), 2019, &today, "15/07/2019", "16/07/2019"},
        {nullptr, 2019, &today, "15/07/2019", "16/07/2019"},
        {CHOICE(AvetmissSetupAsOf, today), 2019, &lastDay, "31/12/2019", "01/01/2020"},
    };
    for (const auto& each : cases) {
        // Both dates come from one call, the second always the day after the first in this table.
        const avetmisssetup::PeriodMarks marks = avetmisssetup::periodMarks(each.asOf, each.year, *each.today);
        EXPECT_STREQ(marks.periodEnd.text(), each.periodEnd) << each.year << " " << each.periodEnd;
        EXPECT_STREQ(marks.exportAs.text(), each.exportAs) << each.year << " " << each.periodEnd;
    }
}

TEST_P(AvetmissExportSetupServer, TheChoicesAreStoredWithTheirTypesAndOtherKeysKept)
{
    // The bodies must be listed before writing, because the stored include names and their order
    // come from that list.
    bodies();
    com::AutoreleaseScope scope;
    AvetmissExportDetail* detail = AvetmissExportDetail::createNational(2019);
    // The system is set by hand, since no run is settled here. With 9 the includes are written;
    // the state detail further down has 2 and writes none.
    detail->system.setIdentity(9);
    detail->unmarkedDays = 14;
    detail->kadastraError = false;
    detail->industryOfEmploymentDefault = com::String("A");
    detail->enrolmentDateOrPayment = 1;
    detail->include[1] = CHOICE(AvetmissSetupInclude, nonClaims);
    // The national body's own include is everything, whatever the detail held.
    detail->include[0] = CHOICE(AvetmissSetupInclude, nothing);

    // The object already holds a foreign key, a number stored as text and an include for a body
    // not in the list, to show which of them are replaced and which are kept.
    json::JsonObject* settings = parsed(R"({"other": "kept", "unmarkedDays": "old", "include": {"tasmania": "x"}})");
    // This only fills the object in memory; the save on the next line puts it in the store.
    avetmisssetup::writeSettings(*settings, *detail, application->reportToBodies());
    application->settingSave(com::String(avetmisssetup::SettingsName), settings);
    // Queensland is written as nothing although the test never set it, and tasmania keeps its "x".
    // The third line shows "vanto" for the payment source 1 and the number 14 in place of "old".
    EXPECT_EQ(storedTypes(),
              "enrolmentDate:str extendProposedByMonths:int include:dict industryOfEmploymentDefault:str "
              "industryOfEmploymentError:bool invoiceMultipleError:bool kadastraError:bool occupationDefault:str "
              "occupationError:bool other:str recognitionDefault:str recognitionError:bool "
              "studentContributionFeeDelayDays:int studentContributionFeeError:bool tuitionFeeRateDelayDays:int "
              "tuitionFeeRateError:bool unmarkedDays:int usiDays:int\n"
              "ncver=everything queensland=nothing tasmania=x victoria=nonClaims\n"
              "vanto A 14 kept\n");

    // A state export stores no include; the payment source is "payment-received".
    AvetmissExportDetail* state = AvetmissExportDetail::createForYearAndReportTo(2019, 202);
    state->system.setIdentity(2);
    json::JsonObject* plain = parsed(R"({"other": "kept"})");
    avetmisssetup::writeSettings(*plain, *state, application->reportToBodies());
    EXPECT_FALSE(plain->contains("include"));
    com::String source;
    ASSERT_TRUE(plain->findString(source, "enrolmentDate"));
    EXPECT_STREQ(source.text(), "payment-received");
}

TEST_P(AvetmissExportSetupServer, ReadingTakesOnlyKeysOfTheirTypeAndKnownIncludes)
{
    bodies();
    com::AutoreleaseScope scope;
    // Several keys deliberately have the wrong type: months as text, a flag as the number 0, a
    // default as the number 12. The year has a proper type but is not one of the remembered
    // choices.
    application->settingSave(com::String(avetmisssetup::SettingsName),
                             parsed(R"({"unmarkedDays": 30, "extendProposedByMonths": "3", "kadastraError": false,
                                        "invoiceMultipleError": 0, "occupationDefault": "1", "usiDays": 7,
                                        "recognitionDefault": 12, "enrolmentDate": "vanto", "year": 2001,
                                        "include": {"victoria": "nonClaims", "queensland": "most"}})"));
    json::JsonObject* stored = nullptr;
    ASSERT_TRUE(application->settingLoad(stored, com::String(avetmisssetup::SettingsName)));

    AvetmissExportDetail* detail = AvetmissExportDetail::createNational(2019);
    detail->system.setIdentity(9);
    // Set to values that differ from the stored ones beforehand, so that keeping them can be told
    // from reading them: the months must stay 2 and not become 3.
    detail->extendProposedByMonths = 2;
    detail->include[2] = CHOICE(AvetmissSetupInclude, everything);
    avetmisssetup::readSettings(*stored, *detail, application->reportToBodies());
    EXPECT_EQ(detail->unmarkedDays, 30);
    EXPECT_EQ(detail->extendProposedByMonths, 2);
    EXPECT_FALSE(detail->kadastraError);
    // The stored 0 is a number and not a boolean, so the flag keeps its true instead of turning
    // false.
    EXPECT_TRUE(detail->invoiceMultipleError);
    EXPECT_STREQ(detail->occupationDefault.text(), "1");
    EXPECT_STREQ(detail->recognitionDefault.text(), "");
    EXPECT_EQ(detail->enrolmentDateOrPayment, 1);
    EXPECT_EQ(detail->usiDays, 7);
    EXPECT_EQ(detail->year, 2019);
    // The name "victoria" finds index 1 through the list of bodies. The unknown "most" leaves
    // Queensland at the everything set above, and does not reset it to nothing.
    EXPECT_EQ(detail->include[1], CHOICE(AvetmissSetupInclude, nonClaims));
    EXPECT_EQ(detail->include[2], CHOICE(AvetmissSetupInclude, everything));

    // A state export takes the rest but no include; a source of another text leaves it.
    AvetmissExportDetail* state = AvetmissExportDetail::createForYearAndReportTo(2019, 202);
    state->system.setIdentity(2);
    avetmisssetup::readSettings(*stored, *state, application->reportToBodies());
    EXPECT_EQ(state->unmarkedDays, 30);
    // The same stored object does hold an include for Victoria, so the null shows that a state
    // export passes over it.
    EXPECT_EQ(state->include[1], nullptr);
    for (const char* text : {R"({"enrolmentDate": "payment-received"})", R"({"enrolmentDate": "bank"})"}) {
        // Put back to 1 before each text, so "payment-received" has to bring it down to 0 while
        // "bank", which is no known source, must leave the 1.
        state->enrolmentDateOrPayment = 1;
        avetmisssetup::readSettings(*parsed(text), *state, application->reportToBodies());
        EXPECT_EQ(state->enrolmentDateOrPayment, std::string(text).find("bank") == std::string::npos ? 0 : 1) << text;
    }
}

// Gives the suite its parameters; until then GoogleTest has the tests defined but does not run
// them.
ODBC_ON_BOTH_SERVERS(AvetmissExportSetupServer);

}  // namespace avetmissexportsetuptest
