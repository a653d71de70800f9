// Helpers of the home module's tests: the program's application over the application's own
// schema and the shipped catalogue, its pages shown in headless windows, the rights, policy and
// report-to states a test gives the signed-in user, and the document of a page as text in which
// every caption shows what it is: a live link, a link greyed by a switch, or a denied caption.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Application/BuiltinReports.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "ApplicationTestSupport.h"
#include "Home/HomePage.h"
#include "Home/ManagementPage.h"
#include "ShellPageSupport.h"
#include "definition/schemaDefinition.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "system/comProcess.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvProcess.h"
#include "ui/themeTheme.h"

namespace hometest {

// The text of a glyph tree: a paragraph or cell a line; a live link "[caption]", a link greyed
// by a switch "[~caption]", a denied caption "{caption}".
inline void dumpText(qv::Glyph* glyph, std::string& out, std::vector<char>& closers)
{
    if (auto* text = dynamic_cast<qv::Text*>(glyph)) {
        out += text->text().text();
        return;
    }
    if (auto* link = dynamic_cast<qv::Link*>(glyph)) {
        // A denied link that says why is drawn as a denied caption.
        const bool denied = link->isGreyed();
        out += link->isEnabled() ? "[" : denied ? "{" : "[~";
        closers.push_back(denied ? '}' : ']');
        return;
    }
    if (dynamic_cast<qv::Label*>(glyph)) {
        out += "{";
        closers.push_back('}');
        return;
    }
    if (dynamic_cast<qv::EndOfLink*>(glyph) || dynamic_cast<qv::EndOfLabel*>(glyph)) {
        if (!closers.empty()) {
            out += closers.back();
            closers.pop_back();
        }
        return;
    }
    if (qv::Glyph::Iterate* children = glyph->iterate())
        while (qv::Glyph* child = children->next())
            dumpText(child, out, closers);
    if ((dynamic_cast<qv::Para*>(glyph) || dynamic_cast<qv::Cell*>(glyph)) && !out.empty() && out.back() != '\n')
        out += "\n";
}

inline std::string dump(qv::Glyph* glyph)
{
    com::AutoreleaseScope scope;
    std::string out;
    std::vector<char> closers;
    if (glyph)
        dumpText(glyph, out, closers);
    return out;
}

// What a caption is in a document.
enum class Shown { Live, Greyed, Denied, Absent };

inline Shown shownAs(const std::string& document, const std::string& caption)
{
    if (document.find("[" + caption + "]") != std::string::npos)
        return Shown::Live;
    if (document.find("[~" + caption + "]") != std::string::npos)
        return Shown::Greyed;
    if (document.find("{" + caption + "}") != std::string::npos)
        return Shown::Denied;
    return Shown::Absent;
}

inline const char* name(Shown shown)
{
    static const char* const names[] = {"live", "greyed", "denied", "absent"};
    return names[static_cast<int>(shown)];
}

// Rights of the signed-in user: each entry or event type named denies the rights given (by the
// letters a, d, e, v); everything else is left as granted.
struct Denial {
    const char* choice;  // "Entry" or "EventType"
    const char* item;
    const char* rights;
};
inline void deny(Application& application, std::initializer_list<Denial> denials)
{
    PermissionTables::Rows rows;
    for (const Denial& denial : denials) {
        framework::ModelOfChoice* choice = nullptr;
        framework::ModelOfChoiceItem* item = nullptr;
        ASSERT_TRUE(framework::findChoice(choice, com::Atom::intern(denial.choice)) &&
                    choice->findItemByName(item, com::Atom::intern(denial.item)))
            << denial.item;
        std::string letters = denial.rights;
        auto right = [&](char letter) {
            return letters.find(letter) != std::string::npos ? Permission::Deny : Permission::Skip;
        };
        PermissionTables::EntryRow row{item, 1, right('a'), right('d'), right('e'), right('v')};
        (std::string(denial.choice) == "Entry" ? rows.entry : rows.event).push_back(row);
    }
    application.permissions().resolve({1}, PermissionTables::schemaItems(), rows);
}

// The program's application over its schema and the shipped catalogue, signed in as nobody in
// particular: every right allowed, the policy's defaults, no report-to body. Pages show in
// headless windows.
class HomeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        scope = std::make_unique<com::AutoreleaseScope>();
        line = std::make_unique<shelltest::CommandLine>("--catalogue=\"" + std::string(VANTO_CATALOGUE) + "\"");
        application = std::make_unique<apptest::TestApplication>();
        application->define = [](framework::FrameworkBuilder& builder) { schema::define(builder); };
        application->initialize();
        application->openDisplay();
        theme = std::make_unique<theme::Theme>();
        Policy::global().load(nullptr);
        BuiltinReports::shared().clear();
        registerHomePages();
    }
    void TearDown() override
    {
        for (auto& page : shown)
            if (qv::PageWindow* window = page->findWindow())
                window->destroy();
        pump();
        shown.clear();
        scope.reset();
        PageFactories::remove("HomePage");
        PageFactories::remove("ManagementPage");
        Policy::global().load(nullptr);
        BuiltinReports::shared().clear();
        theme.reset();
        application->closeDisplay();
        application.reset();
    }

    void pump()
    {
        platform::Message message;
        while (process.loop().peek(message)) {
            if (message.message == platform::WM_QUIT)
                return;
            com::AutoreleaseScope each;
            process.loop().dispatch(message);
        }
    }

    // The page in a window of its own; it stays until the test ends.
    template <class PageClass>
    PageClass* show(PageClass* page)
    {
        shown.emplace_back(page);
        page->startToInteract();
        pump();
        return page;
    }
    static std::string documentOf(qv::Page* page)
    {
        qv::PageWindow* window = page->findWindow();
        return window != nullptr ? dump(window->document()) : std::string();
    }
    // The page's document built again.
    std::string rebuilt(qv::Page* page)
    {
        page->refresh();
        pump();
        return documentOf(page);
    }

    // The members of a policy object that switch every switch on (or off), without the braces.
    static std::string everySwitch(bool on = true)
    {
        std::string members;
        for (int each = 0; each < Policy::SwitchCount; ++each)
            members += std::string(each ? "," : "") + "\"" + Policy::name(static_cast<Policy::Switch>(each)) +
                "\":" + (on ? "true" : "false");
        return members;
    }
    // The policy from its JSON object text.
    void policy(const std::string& json)
    {
        application->takeLoginSettings({{com::String("Policy"), com::String(json.c_str())}});
    }
    void reportTo(std::initializer_list<int> states)
    {
        application->reportToBodies().clear();
        int identity = 0;
        for (int state : states)
            application->reportToBodies().add(++identity, state);
    }

    // Rights: each entry or event type named denies the rights given (by the letters a, d, e, v).
    using Denial = hometest::Denial;
    void deny(std::initializer_list<Denial> denials) { hometest::deny(*application, denials); }

    // The tips of the page's links by caption, "-" for a link without.
    static std::map<std::string, std::string> tipsOf(qv::Page* page)
    {
        std::map<std::string, std::string> found;
        qv::Link* open = nullptr;
        std::string caption;
        std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
            if (auto* link = dynamic_cast<qv::Link*>(each)) {
                open = link;
                caption.clear();
            } else if (auto* text = dynamic_cast<qv::Text*>(each); text != nullptr && open != nullptr) {
                caption += text->text().text();
            } else if (dynamic_cast<qv::EndOfLink*>(each) && open != nullptr) {
                found[caption] = open->tip().isEmpty() ? "-" : open->tip().text();
                open = nullptr;
            }
            if (qv::Glyph::Iterate* children = each->iterate())
                while (qv::Glyph* child = children->next())
                    walk(child);
        };
        walk(page->findWindow()->document());
        return found;
    }
    // Every link of a glyph tree, live or greyed.
    static std::vector<qv::Link*> linksOf(qv::Glyph* glyph)
    {
        com::AutoreleaseScope drained;
        std::vector<qv::Link*> links;
        std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
            if (auto* link = dynamic_cast<qv::Link*>(each))
                links.push_back(link);
            if (qv::Glyph::Iterate* children = each->iterate())
                while (qv::Glyph* child = children->next())
                    walk(child);
        };
        if (glyph)
            walk(glyph);
        return links;
    }
    // The title of the page a child process of the page shows, "" without one.
    static std::string childTitle(qv::Page* page)
    {
        qv::Page* step = nullptr;
        if (page->childProcess() == nullptr || !page->childProcess()->currentStep(step))
            return "";
        com::String title, detail;
        step->getTitle(title, detail);
        return title.text();
    }
    // Back from the child process to the page.
    void closeChild(qv::Page* page)
    {
        qv::Page* step = nullptr;
        if (page->childProcess() != nullptr && page->childProcess()->currentStep(step))
            page->childProcess()->cancel(step);
        pump();
    }

    com::Process process;
    apptest::PrivateHome home;
    std::unique_ptr<shelltest::CommandLine> line;
    std::unique_ptr<apptest::TestApplication> application;
    std::unique_ptr<com::AutoreleaseScope> scope;
    std::unique_ptr<theme::Theme> theme;
    std::vector<com::Retained<qv::Page>> shown;
};

}  // namespace hometest
