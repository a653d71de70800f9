// The refresher letter settings page headless over MariaDB and PostgreSQL: the four intervals
// shown from the defaults in the order ahead, missed, early, context; "Save Changes" storing the
// eight members (read back by python3's json) and completing the step; "Discard Changes" leaving
// the stored setting as it was although an entry was changed.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Parchments/RefresherLetterSettingsPage.h"
#include "ViewServerSupport.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLink.h"

namespace refresherlettersettingspagetest {

class RefresherLetterSettingsPageServer : public viewtest::ViewServerTest {
protected:
    void TearDown() override
    {
        page.clear();
        ViewServerTest::TearDown();
    }

    RefresherLetterSettingsPage& showSettings()
    {
        page = RefresherLetterSettingsPage::create();
        show(page.get());
        return *page;
    }
    void click(const std::string& text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(nullptr, link) << text << "\n" << ::testing::PrintToString(document());
        link->click();
        pump();
    }
    // What python3's json makes of the stored setting, its members sorted; "none" without one.
    std::string storedByPython()
    {
        const std::vector<std::string> stored =
            rows("select [json] from [Setting] where [name] = 'RefresherLetterSettings'");
        if (stored.empty())
            return "none";
        const std::string path = ::testing::TempDir() + "refresher-settings-page.json";
        if (FILE* file = std::fopen(path.c_str(), "w")) {
            std::fputs(stored[0].c_str(), file);
            std::fclose(file);
        }
        const std::string command = "python3 -c \"import json,sys; d=json.load(open(sys.argv[1])); "
                                    "print(','.join('%s=%s' % (k, d[k]) for k in sorted(d)))\" " +
            path;
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe))
                out += buffer;
            pclose(pipe);
        }
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }

    com::Retained<RefresherLetterSettingsPage> page;
};

// The groups, each as its count entry shows it and the unit its choice was made over, in the order
// written.
std::string shownIntervals(RefresherLetterSettingsPage& shown)
{
    RefresherLetterSettingsAlter& values = shown.values();
    const fabrication::ChoiceValue* const units[] = {&values.aheadType, &values.missedType, &values.earlyType,
                                                     &values.contextType};
    std::string out;
    for (int group = 0; group < 4; ++group) {
        const framework::ModelOfChoiceItem* unit = units[group]->isNull() ? nullptr : units[group]->item();
        out += (group == 0 ? "" : ", ") + std::string(shown.countEntry(group).buffer().text().text()) + " " +
            (unit != nullptr && unit->name() ? unit->name()->text() : "none");
    }
    return out;
}

TEST_P(RefresherLetterSettingsPageServer, TheDefaultsAreShownAndSavedWhole)
{
    RefresherLetterSettingsPage& shown = showSettings();
    ASSERT_EQ(&shown, fore());
    EXPECT_EQ((std::vector<std::string>{"Refresher Letter Settings",
                                        "Generate ahead of time|Within*:| |Generate if missed|Within*:| |Generate "
                                        "early to combine with included Modules|Early*:| |Use historical "
                                        "context|Context*:| "}),
              document());
    EXPECT_EQ("2 months, 1 months, 1 months, 1 years", shownIntervals(shown));
    click("Save Changes");
    EXPECT_NE(&shown, fore());
    EXPECT_EQ("aheadCount=2,aheadType=months,contextCount=1,contextType=years,earlyCount=1,earlyType=months,"
              "missedCount=1,missedType=months",
              storedByPython());
}

// A changed count is saved with the others once every count is given; a later change discarded leaves the stored object.
TEST_P(RefresherLetterSettingsPageServer, SaveStoresTheEntriesAndDiscardLeavesTheSetting)
{
    RefresherLetterSettingsPage& first = showSettings();
    first.countEntry(0).buffer().setString(com::String("10"));
    first.countEntry(2).buffer().setString(com::String(""));
    // Every count is asked for: an empty one fails the check, and nothing is saved.
    click("Save Changes");
    EXPECT_EQ(&first, fore());
    EXPECT_EQ("none", storedByPython());
    first.countEntry(2).buffer().setString(com::String("0"));
    click("Save Changes");
    EXPECT_NE(&first, fore());
    const std::string saved = "aheadCount=10,aheadType=months,contextCount=1,contextType=years,earlyCount=0,"
                              "earlyType=months,missedCount=1,missedType=months";
    EXPECT_EQ(saved, storedByPython());

    RefresherLetterSettingsPage& second = showSettings();
    EXPECT_EQ("10 months, 1 months, 0 months, 1 years", shownIntervals(second));
    second.countEntry(1).buffer().setString(com::String("7"));
    click("Discard Changes");
    EXPECT_NE(&second, fore());
    EXPECT_EQ(saved, storedByPython());
}

ODBC_ON_BOTH_SERVERS(RefresherLetterSettingsPageServer);

}  // namespace refresherlettersettingspagetest
