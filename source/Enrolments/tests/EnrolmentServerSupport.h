// The base of the enrolment pages' server tests: the view tests' database and window, the clock's
// zone pinned, the module's pages registered, and the policy reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "Application/Policy.h"
#include "Enrolments/EnrolmentsPages.h"
#include "ViewServerSupport.h"
#include "formats/Json.h"

namespace enrolmenttest {

class EnrolmentServerTest : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        setenv("TZ", "Australia/Melbourne", 1);
        tzset();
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
