// The imported enrolment in the running program: it needs the signed-in data source, and the
// installation's setting names the data source whose enrolments take their completion from the
// module results (letter case aside).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Import/ImportEnrolment.h"
#include "Import/ImportOptions.h"
#include "ViewServerSupport.h"

namespace importenrolmentserver {

constexpr const char* CompletionSetting = "Completion From Modules Data Source";

class ImportEnrolmentServer : public viewtest::ViewServerTest {};

TEST_P(ImportEnrolmentServer, TheSettingNamesTheDataSourceWhateverItsCase)
{
    struct Case {
        const char* dataSource;
        const char* setting;  // null: not set
        bool derives;
    };
    // Not set first: a setting once written stays for the cases after it.
    const std::vector<Case> cases = {
        {"VETtrak Live", nullptr, false},
        {"VETtrak Live", "vettrak LIVE", true},
        {"VETtrak Live 2", "VETtrak Live", false},
        {"", "", false},
    };
    for (const Case& each : cases) {
        if (each.setting != nullptr)
            privateHome.setMachineText(CompletionSetting, each.setting);
        application->handleOption(com::String("data-source"), com::String(each.dataSource));
        com::AutoreleaseScope scope;
        ImportEnrolment enrolment(ImportOptions::create());
        EXPECT_EQ(enrolment._derivesCompletionFromModules, each.derives) << each.dataSource;
    }
}

ODBC_ON_BOTH_SERVERS(ImportEnrolmentServer);

class ImportEnrolmentDesk : public viewtest::ViewDesk {};

TEST_F(ImportEnrolmentDesk, NoEnrolmentIsStagedBeforeTheSignIn)
{
    com::AutoreleaseScope scope;
    try {
        ImportEnrolment enrolment(ImportOptions::create());
        FAIL() << "an enrolment was staged without a data source";
    } catch (e::Assertion& failure) {
        ASSERT_NE(failure.trace()->next(), nullptr);
        EXPECT_STREQ(failure.trace()->next()->text().text(), " - Assertion: dataSource");
    }
}

}  // namespace importenrolmentserver
