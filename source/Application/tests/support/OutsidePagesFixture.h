// The fixture of the outside services' page tests: a signed-in schema over a real server with the
// start page shown, the page under test pushed on it and the toolkit pumped until its thread has
// ended, and the window read back as text: its document, its side menus and its links.
#pragma once

#include <string>

#include "SchemaPageFixture.h"
#include "ShellPageSupport.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageController.h"

namespace apptest {

class OutsidePagesTest : public SchemaPageServerTest {
protected:
    void dropPages() override { shown.clear(); }

    qv::PageWindow* window() const { return start->controller()->window(); }
    qv::Page* fore() const { return start->controller()->shownPage(); }
    // Shows the page and waits for the thread its first build starts.
    void open(qv::Page* page)
    {
        shown = page;
        start->pushPageForAnswer(page, qv::Page::Completion(start.get(), &shelltest::HomePage::completed), nullptr);
        settle();
    }
    // Pumps until the fore page's thread has ended.
    void settle()
    {
        pump();
        for (int i = 0; i < 3000 && start->controller()->foreThread(); ++i) {
            pump();
            process.loop().wait(10);
        }
        pump();
    }
    std::string document() const
    {
        std::string text;
        for (const std::string& line : shelltest::textLines(window()->document()))
            text += line + "\n";
        return text;
    }
    std::string menus() const
    {
        std::string text;
        for (const std::string& line : shelltest::sideMenuLines(window()))
            text += line + "\n";
        return text;
    }
    // "text" for a working link, "(text)" for a greyed one (a link disabled, or written as text
    // where a denied link stands), "-" for none.
    std::string link(const std::string& text) const
    {
        if (qv::Link* found = shelltest::findWindowLink(window(), text))
            return found->isEnabled() ? text : "(" + text + ")";
        const std::string written = menus() + document();
        return written.find(text) != std::string::npos ? "(" + text + ")" : "-";
    }
    void click(const std::string& text)
    {
        qv::Link* found = shelltest::findWindowLink(window(), text);
        ASSERT_NE(nullptr, found) << text << "\n" << document() << menus();
        found->click();
        settle();
    }
    void typeText(const char* characters)
    {
        for (const char* c = characters; *c != 0; ++c)
            application->headless->typeCharacter(static_cast<unsigned char>(*c));
        pump();
    }
    com::Retained<qv::Page> shown;
};

}  // namespace apptest
