// Helpers of the tests that show the shell's pages in a headless page window: a home page that
// records the answers of the processes it runs, the text of a document or side menu as lines, and
// the links found by their text.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClassificationCatalogue.h"
#include "ShellTestSupport.h"
#include "ToolkitTestSupport.h"
#include "io/filePath.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnEditor.h"
#include "odbc/odbcSignOnStore.h"
#include "system/comProcess.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvMenuFrame.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvTick.h"

namespace shelltest {

// The page a window starts with; it counts the completions of the processes pushed on it.
class HomePage : public qv::Page {
public:
    HomePage() : qv::Page("Home") {}
    void completed(qv::Page*, com::Object*, bool& accepted) { ++completions; }
    int completions = 0;
};

// The text of a glyph tree: a paragraph a line, a grid row a line with its cells joined by "|",
// a link's text in brackets, an indent space as a tab, and the characters of the symbol font as
// "<xx>" in hexadecimal. A test that shows more of some glyphs (fields, say) gives `own`, which
// writes such a glyph itself and answers true.
using OwnText = std::function<bool(qv::Glyph*, std::string&)>;
inline void collectText(qv::Glyph* glyph, std::string& out, const OwnText& own = {})
{
    if (own && own(glyph, out))
        return;
    if (auto* text = dynamic_cast<qv::Text*>(glyph)) {
        const com::String& characters = text->text();
        for (int i = 0; i < characters.length(); ++i) {
            unsigned char c = static_cast<unsigned char>(characters.characterAtIndex(i));
            if (text->font() && text->font()->symbolCharset()) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "<%02X>", unsigned(c));
                out += hex;
            } else {
                out += char(c);
            }
        }
        return;
    }
    // A greyed link drawn as a greyed caption reads as one, without brackets.
    static bool inPlain = false;
    if (auto* link = dynamic_cast<qv::Link*>(glyph)) {
        inPlain = link->isGreyed();
        if (!inPlain)
            out += "[";
        return;
    }
    if (dynamic_cast<qv::EndOfLink*>(glyph)) {
        if (!inPlain)
            out += "]";
        inPlain = false;
        return;
    }
    if (dynamic_cast<qv::IndentSpace*>(glyph)) {
        out += "\t";
        return;
    }
    if (qv::Glyph::Iterate* children = glyph->iterate())
        while (qv::Glyph* child = children->next())
            collectText(child, out, own);
    if (dynamic_cast<qv::Para*>(glyph)) {
        out += "\n";
    } else if (dynamic_cast<qv::Cell*>(glyph)) {
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        out += "|";
    } else if (dynamic_cast<qv::Block*>(glyph) && !out.empty() && out.back() == '|') {
        out.back() = '\n';
    }
}

inline std::vector<std::string> textLines(qv::Glyph* glyph, const OwnText& own = {})
{
    std::string text;
    if (glyph)
        collectText(glyph, text, own);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        if (end > start)
            lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// The first link below a glyph whose text is `text`: a live one (a link drawn greyed is not one), or
// with `greyed` a greyed one.
inline qv::Link* findLink(qv::Glyph* glyph, const std::string& text, bool greyed = false)
{
    qv::Link* found = nullptr;
    qv::Link* open = nullptr;
    std::string written;
    std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
        if (found)
            return;
        if (auto* link = dynamic_cast<qv::Link*>(each)) {
            open = link;
            written.clear();
            return;
        }
        if (dynamic_cast<qv::EndOfLink*>(each)) {
            if (open && written == text && open->isGreyed() == greyed)
                found = open;
            open = nullptr;
            return;
        }
        if (auto* part = dynamic_cast<qv::Text*>(each)) {
            if (open)
                written += part->text().text();
            return;
        }
        if (qv::Glyph::Iterate* children = each->iterate())
            while (qv::Glyph* child = children->next())
                walk(child);
    };
    walk(glyph);
    return found;
}

// The tick boxes below a glyph, in the order they stand.
inline std::vector<qv::Tick*> ticksIn(qv::Glyph* glyph)
{
    std::vector<qv::Tick*> found;
    std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
        qv::Tick* tick = nullptr;
        if (each->asTick(tick)) {
            found.push_back(tick);
            return;
        }
        if (qv::Glyph::Iterate* children = each->iterate())
            while (qv::Glyph* child = children->next())
                walk(child);
    };
    if (glyph)
        walk(glyph);
    return found;
}

// The lines of every side menu a window shows, in order.
inline std::vector<std::string> sideMenuLines(qv::PageWindow* window)
{
    std::vector<std::string> lines;
    for (qv::MenuFrame* frame = window->pageManager()->firstFrame(); frame != nullptr; frame = frame->next())
        for (const std::string& line : textLines(frame->body()))
            lines.push_back(line);
    return lines;
}

// The live link of that text in a window's document or one of its side menus, or null; with
// `greyed` the greyed one.
inline qv::Link* findWindowLink(qv::PageWindow* window, const std::string& text, bool greyed = false)
{
    qv::Link* link = findLink(window->document(), text, greyed);
    for (qv::MenuFrame* frame = window->pageManager()->firstFrame(); link == nullptr && frame != nullptr;
         frame = frame->next())
        link = findLink(frame->body(), text, greyed);
    return link;
}

// The greyed link of that text in a window followed, as a press on it follows it: what it says
// (the refusal's whole text), "no greyed link" when there is none, "followed" when it says nothing.
inline std::string followGreyed(qv::PageWindow* window, const std::string& text)
{
    qv::Link* link = findWindowLink(window, text, true);
    if (link == nullptr)
        return "no greyed link";
    try {
        link->click();
    } catch (const com::Exception& failure) {
        return failure.traceText().cString();
    }
    return "followed";
}

// The side menu of a window with that title, or null.
inline qv::Body* sideMenu(qv::PageWindow* window, const std::string& heading)
{
    for (qv::MenuFrame* frame = window->pageManager()->firstFrame(); frame != nullptr; frame = frame->next())
        if (heading == frame->body()->title().cString())
            return frame->body();
    return nullptr;
}

// The lines of the window's "Attention" menu, empty without one: where an edit page says what
// refused its save at the entry concerned (a value left blank, a code or a key another row holds).
inline std::vector<std::string> attentionLines(qv::PageWindow* window)
{
    qv::Body* attention = sideMenu(window, "Attention");
    return attention != nullptr ? textLines(attention) : std::vector<std::string>();
}

// What a window destroyed by a test leaves of its home page's chain, unwound as if each page had
// agreed to go and each question had been answered "Discard Changes". A user's close asks every
// page first and goes only when the chain is gone, but a destroyed window leaves it as it was, and
// a process that runs in it may retain the page it is to give fore to, one above it that holds the
// process through the chain: an edit page's save-or-discard question does. That chain would
// outlive the test.
inline void unwindChain(qv::Page* home)
{
    if (home == nullptr)
        return;
    com::AutoreleaseScope scope;
    std::vector<std::unique_ptr<qv::Page::WillRevokeForeTemporarily>> agreeing;
    for (qv::Process* process = home->childProcess(); process != nullptr;) {
        for (int index = 0; qv::Page* step = process->stepAtIndex(index); ++index)
            agreeing.push_back(std::make_unique<qv::Page::WillRevokeForeTemporarily>(step));
        qv::Page* current = nullptr;
        process = process->currentStep(current) ? current->childProcess() : nullptr;
    }
    home->revokeChildProcess(qv::PageToBecomeFore::create(nullptr));
}

// A page window started on a home page, destroyed at the end of the test.
class PageDesk : public testing_support::ToolkitDesk {
protected:
    void SetUp() override
    {
        ToolkitDesk::SetUp();
        home.adopt(new HomePage());
        home->startToInteract();
        pump();
    }
    void TearDown() override
    {
        if (qv::PageWindow* shown = window(); shown != nullptr && shown->handle() != 0)
            shown->destroy();
        pump();
        unwindChain(home);
        home.clear();
        ToolkitDesk::TearDown();
    }
    qv::PageController* controller() const { return home->controller(); }
    qv::PageWindow* window() const { return controller() ? controller()->window() : nullptr; }
    qv::Page* fore() const { return controller() ? controller()->shownPage() : nullptr; }
    std::string title() const { return window()->document()->title().cString(); }
    std::vector<std::string> document() const { return textLines(window()->document()); }
    // The side menu of a title, or null.
    qv::Body* menu(const std::string& heading) const { return sideMenu(window(), heading); }
    std::vector<std::string> menus() const
    {
        std::vector<std::string> titles;
        for (qv::MenuFrame* frame = window()->pageManager()->firstFrame(); frame != nullptr; frame = frame->next())
            titles.push_back(frame->body()->title().cString());
        return titles;
    }
    // A key typed into the window, and what it set off.
    void type(int key)
    {
        headless->typeKey(key);
        pump();
    }
    // A click in the middle of the link's first piece, through the window.
    void click(qv::Link* link)
    {
        ASSERT_TRUE(link && link->rects());
        // The pieces lie relative to the link's origin in the window.
        win::Rect piece = link->rects()->rect;
        win::Point at;
        link->origin(at);
        int x = at.x + (piece.left + piece.right) / 2, y = at.y + (piece.top + piece.bottom) / 2;
        window()->clientToScreen(x, y);
        headless->click(x, y);
        pump();
        pump();
    }

    // Pumps until the fore page's thread has ended (at most a minute): its end comes through the
    // loop of the GUI thread's process object.
    void waitForThread(com::Process& process)
    {
        for (int i = 0; i < 6000 && controller()->foreThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }

    com::Retained<HomePage> home;
};

// A page window over an application started with a catalogue of its own, its keys and data in
// the test's folders.
class ApplicationDesk : public PageDesk {
protected:
    void SetUp() override
    {
        PageDesk::SetUp();
        schematest::CatalogueClassification occupation("Occupation", "Occupation", 4);
        occupation.codes = {{"1234", "Chef"}};
        std::ofstream(catalogue, std::ios::binary) << schematest::classificationCatalogue({occupation});
    }
    void TearDown() override
    {
        line.reset();
        PageDesk::TearDown();
    }
    // The application started with the arguments (after the catalogue option).
    void start(const std::string& arguments = "")
    {
        line.reset();
        line = std::make_unique<CommandLine>("--catalogue=\"" + catalogue + "\" " + arguments);
        application.initialize();
    }

    PrivateFolders folders;
    std::string catalogue = folders.folder + "/test Catalogue.cff";
    TestApplication application;
    // The old line's end clears the arguments: it goes before a new one is read.
    std::unique_ptr<CommandLine> line;
};

// A definition stored in the set: server "db.example", the ODBC name "VantoDSN", shared
// authentication asking for the password only, shared user "office" with the password given.
inline odbc::SignOn* addDataSource(odbc::SignOnSet* set, odbc::SignOn::Type type, const char* name,
                                   const char* database = "vanto", const char* sharedPassword = "0123456789")
{
    odbc::SignOnEditor editor;
    editor.createInSet(set);
    editor.setName(name);
    editor.setType(type);
    editor.setServer("db.example");
    editor.setDatabase(database);
    editor.setDataSource("VantoDSN");
    editor.setMode(odbc::SignOn::SharedAuthentication);
    editor.setPrompt(odbc::SignOn::PasswordOnly);
    editor.setSharedUser("office");
    editor.setSharedPassword(sharedPassword);
    return editor.save();
}

// File dialogs that answer the paths the test queues (an empty one cancels; none left cancels
// too) and note what each dialog was asked; the dialogs before come back at the end.
class ChosenFiles : public file::Path::Dialogs {
public:
    struct Asked {
        Kind kind;
        std::string title, filter, extension, start;
    };
    ChosenFiles() : _before(file::Path::installDialogs(this)) {}
    ~ChosenFiles() { file::Path::installDialogs(_before); }
    bool run(Kind kind, file::Path& path, platform::WindowHandle, const com::String& title, const com::String& filter,
             const com::String& extension) override
    {
        asked.push_back({kind, title.text(), filter.text(), extension.text(), path.text()});
        if (answers.empty())
            return false;
        std::string next = answers.front();
        answers.erase(answers.begin());
        if (next.empty())
            return false;
        path = file::Path(next.c_str());
        return true;
    }
    std::vector<std::string> answers;
    std::vector<Asked> asked;

private:
    file::Path::Dialogs* _before;
};

// The process object of the GUI thread, through whose loop page threads report their end. A
// fixture names it before the desk among its bases, so that the desk's autorelease scope stands
// inside the process's pools.
struct GuiProcess {
    com::Process process;
};

}  // namespace shelltest
