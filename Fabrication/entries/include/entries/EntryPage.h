// The base of the application's pages: a toolkit page that is also the root of its entries and
// starts other pages for them. It turns the toolkit's requests into a fixed sequence of steps that
// subclasses fill in: each time the document is made the entries drop their fields, the settings
// are read, the record is loaded and the entries prepared (once a build cycle), the body is
// written and the focus put back where it was; when the page stops being fore it remembers the
// focus and selections and stores its settings.
//
// A page retains its context, its settings object and its focus source; its entries, grids and
// records are members of the subclass. Exceptions from the hooks and the writers reach the
// toolkit, which shows them. GUI thread only.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/Entry.h"
#include "entries/LinkRule.h"
#include "formats/Json.h"
#include "system/comClosure.h"
#include "toolkit/qvPage.h"

namespace fabrication {

class GridEntry;
class MenuWriter;
class SectWriter;

// A question a page of a multi-step flow asks in a side menu (an existing person found while
// adding one, for example). The base asks nothing; subclasses hold the question's state.
class PageContext : public com::Object {
public:
    // A new context, autoreleased.
    static PageContext* create();

    // An answered question passes the page over.
    virtual bool isAnswered() { return false; }
    // The closure takes the chosen link, whose value is the chosen item.
    virtual void writeQuestionMenu(MenuWriter& writer, const com::Closure<qv::Link*>& answered) {}
    virtual void answer(qv::Page* page, int chosen) {}
};

class EntryPage : public qv::Page, public EntryBase, public EntryStart {
public:
    // Window mode 1 is the main window's page (the console); its window closes only when no other
    // window needs it.
    explicit EntryPage(const com::String& title);
    EntryPage(std::int32_t windowMode, const com::String& title);
    void dealloc() override;

    // ---- The toolkit's requests ------------------------------------------------------------
    void didBecomeFore() override;
    void focusDidChange(qv::Glyph* glyph) override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeDetailsMenu() override;
    qv::Menu* makeGridMenu(qv::Grid* grid, bool focused) override;
    qv::Menu* makeActionMenu() override;
    qv::Menu* makeOptionsMenu() override;
    qv::Menu* makeQuestionMenu() override;
    void getTitle(com::String& title, com::String& detail) override;
    void willRefresh() override;
    void didRevokeFore() override;
    void stepUndone() override;
    void mayCloseWindow(bool& allow) override;
    qv::PageWindow* makeWindow(qv::PageWindow::Content* content) override;

    // ---- What subclasses fill in -----------------------------------------------------------
    bool showAttention(const com::String& text) override;
    bool showAttentionForException(const com::Exception& exception) override;
    bool showAttentionLines(e::Trace* lines) override;
    virtual bool isAdding() { return false; }
    com::Object* pageIdentity() override { return nullptr; }
    com::Object* pageContext() override { return _context; }
    void showElect(qv::Elect* elect, qv::Link* link) override;
    void startPage(qv::Page* page) override;
    void startProcess(qv::Process* process) override;
    virtual void mayClose(bool& allow) {}
    // The right the page is built by, asked each time its document is made, so that a page reached
    // by name or from another page past the link that asked it still asks it. Withheld, the page is
    // built as its refusal alone, in the words a refused link says (the title, then the right the
    // roles do not give), with nothing of its record loaded and no menus. None (the base): every
    // build goes ahead.
    virtual Right pageRight() { return Right(); }
    // The rights the build asks, every one of them: the page's right alone unless a page asks
    // several (a person's delete asks the users' and the students').
    virtual LinkRule pageRule() { return LinkRule(pageRight()); }
    virtual void defaultAction() {}
    // Moves the focus on from an accepted entry; Enter on the last one runs the default action.
    void advanceFrom(Entry* after) override;
    virtual void afterPrepare() {}
    virtual void load() {}
    virtual void afterLoad() {}
    virtual void detail(com::String& out) {}
    virtual void writeDetailsMenu(MenuWriter& writer) {}
    virtual void writeBody(SectWriter& writer) = 0;
    virtual void writeActionMenu(MenuWriter& writer) {}
    virtual void writeOptionsMenu(MenuWriter& writer) {}
    virtual void documentTitle(com::String& out) { title(out); }
    virtual void title(com::String& out) { out = _title; }
    qv::Page* page() override { return this; }
    // When asked for writing the settings are marked changed, and made when there are none.
    bool settings(json::JsonObject*& out, bool forWriting) override;

    // ---- For subclasses and entries -------------------------------------------------------
    void prepareEntries();
    void resetEntries();
    void setFocusGrid(GridEntry* grid, bool runAction);
    // The entry takes the focus after the next build; with advance, the page moves on from it
    // when it becomes fore again (a picker started by Enter has returned).
    void setFocusEntry(Entry* entry, bool advance);
    void setContext(PageContext* context);
    // An empty pattern gives the page's title; the first "{}" of a pattern takes the name.
    void fillTitle(com::String& out, const com::String& pattern, const com::String& name);
    // e::Assertion "process" without one; an empty pattern leaves the name alone.
    void nameProcess(qv::Process* process, const com::String& pattern, const com::String& name);
    void loadSettings();
    // A store that fails is dropped (the page still goes) but stays due, so the next store tries
    // again instead of losing the settings.
    void storeSettings();

    std::int32_t windowMode() const { return _windowMode; }
    bool isLoaded() const { return _loaded; }
    void setLoaded(bool loaded) { _loaded = loaded; }
    bool settingsChanged() const { return _settingsChanged; }
    bool pendingAction() const { return _pendingAction; }
    // The default action runs when the page is fore again.
    void setPendingAction() { _pendingAction = true; }
    void forgetFocusEntry() { _focusEntry = nullptr; }
    // The entry marked to take the focus after the next build; none when none is.
    Entry* focusEntry() const { return _focusEntry; }
    void setFocusSource(com::Object* source) { _focusSource = source; }
    // The localized title with the adding state.
    com::String localizedTitle();
    // The last build was its refusal (pageRight).
    bool buildRefused() const { return _buildRefused; }

    using qv::Page::refresh;
    using qv::Page::title;

private:
    void questionAnswered(qv::Link* link);
    // The session has ended, or the build was refused: the page writes no menus.
    bool writesNoMenus() const;
    // The document of a refused build: the refusal's lines under the title.
    qv::Document* refusalDocument(const com::Exception& refusal);

    bool _pendingAction = false;
    bool _buildRefused = false;
    GridEntry* _actionGrid = nullptr;
    Entry* _advanceEntry = nullptr;
    bool _closableAlone;
    bool _loaded = false;
    Entry* _focusEntry = nullptr;
    com::Retained<PageContext> _context;
    std::int32_t _windowMode;
    com::Retained<json::JsonObject> _settings;
    bool _settingsChanged = false;
    bool _settingsLoaded = false;
    com::Retained<com::Object> _focusSource;
    com::String _title;
};

}  // namespace fabrication
