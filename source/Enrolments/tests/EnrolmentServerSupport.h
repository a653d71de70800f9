// The base of the enrolment pages' server tests: the view tests' database and window, the clock's
// zone pinned, the module's pages registered, and the policy reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "EnrolmentFormFilling.h"
#include "Enrolments/EditEnrolmentPage.h"
#include "Enrolments/EnrolmentsPages.h"
#include "EnvironmentScope.h"
#include "ViewServerSupport.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"
#include "formats/Json.h"
#include "values/comCalendar.h"

namespace enrolmenttest {

class EnrolmentServerTest : public viewtest::ViewServerTest {
protected:
    // The dates of the fixtures are Melbourne's, whatever the machine's zone; restored after.
    testing_support::EnvironmentScope zone;
    void SetUp() override
    {
        zone.set("TZ", "Australia/Melbourne");
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        Policy::global().load(nullptr);
        registerEnrolmentsPages();
    }
    void TearDown() override
    {
        Policy::global().load(nullptr);
        ViewServerTest::TearDown();
    }

    // The policy of the JSON text, in force until the test ends.
    void policy(const char* json)
    {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(json))->isObject(object));
        Policy::global().load(object);
    }
    // The rows of the keys highlighted, the page written again and the grid focused.
    void highlightRows(fabrication::EntryPage& page, fabrication::GridEntry& grid, const std::vector<int>& keys)
    {
        com::Retained<adt::Set<unsigned int>> set;
        set.adopt(new adt::Set<unsigned int>);
        for (int key : keys)
            set->insert(static_cast<unsigned int>(key));
        grid.selectSet(set, 0);
        page.refresh();
        pump();
        ASSERT_TRUE(grid.focusGrid());
        pump();
    }
    std::string joinedDocument() const { return joinedLines(document()); }
    std::string joinedMenus() const { return joinedLines(menuLines()); }
    static std::string joinedLines(const std::vector<std::string>& lines)
    {
        std::string out;
        for (const std::string& line : lines)
            out += line + "\n";
        return out;
    }
};

}  // namespace enrolmenttest
