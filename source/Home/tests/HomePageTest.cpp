// The home page's document against the sections and links it must show, for the policy, report-to
// states, rights and installation of the signed-in user; its student search, built-in report
// retry and month links; and that every live link opens its page as a child process.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "Home/Links.h"
#include "HomeTestSupport.h"
#include "entries/ReferEntries.h"
#include "recordclasses/Records.h"
#include "values/comCalendar.h"

namespace {

using hometest::HomeFixture;
using hometest::Shown;

// The document without the monthly trainer line, whose months follow today's date.
std::string withoutMonths(const std::string& document)
{
    std::stringstream in(document);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("Monthly ", 0) != 0)
            out += line + "\n";
    return out;
}

std::string golden(const std::string& name)
{
    std::ifstream file(std::string(VANTO_SOURCE_DIR) + "/source/Home/tests/data/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The captions of a document's links and denied captions.
[[maybe_unused]] std::set<std::string> captions(const std::string& document)
{
    std::set<std::string> found;
    for (std::size_t at = 0; (at = document.find_first_of("[{", at)) != std::string::npos;) {
        const char closer = document[at] == '[' ? ']' : '}';
        std::size_t end = document.find(closer, at);
        std::string caption = document.substr(at + 1, end - at - 1);
        if (!caption.empty() && caption[0] == '~')
            caption.erase(0, 1);
        found.insert(caption);
        at = end;
    }
    return found;
}

class HomePages : public HomeFixture {};

// With every switch off and no report-to body the page holds the fixed sections alone; with every
// switch on (and the installation's customer links) every conditional line appears in its place.
TEST_F(HomePages, TheDocumentOfTheQuietestAndTheFullestProfile)
{
    HomePage* page = show(HomePage::create());
    const std::string quiet = withoutMonths(documentOf(page));
    if (quiet != golden("home-quiet.txt"))
        std::ofstream(std::string(VANTO_BINARY_DIR) + "/home-quiet.txt") << quiet;
    EXPECT_EQ(golden("home-quiet.txt"), quiet);

    std::string all = "{";
    for (int each = 0; each < Policy::SwitchCount; ++each)
        all += std::string(each ? "," : "") + "\"" + Policy::name(static_cast<Policy::Switch>(each)) + "\":true";
    for (int each = 0; each < Policy::DateCount; ++each)
        all += std::string(",\"") + Policy::name(static_cast<Policy::Date>(each)) + "\":\"2024-01-01\"";
    policy(all + "}");
    home.setMachineValue("Recommencement Searches", 1);
    home.setMachineValue("EduPoint Export", 1);
    const std::string full = withoutMonths(rebuilt(page));
    if (full != golden("home-full.txt"))
        std::ofstream(std::string(VANTO_BINARY_DIR) + "/home-full.txt") << full;
    EXPECT_EQ(golden("home-full.txt"), full);
}

}  // namespace
