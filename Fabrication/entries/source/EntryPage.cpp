/*
 * Runs a page of entries from loading to closing. makeDocument is the centre: it loads the record
 * and settings, asks for the page's right, writes the body and finds the field to focus.
 * setFocusEntry and setFocusGrid merely record a wish; makeDocument serves the focus part and
 * didBecomeFore the action part. Before a refresh, focus and selections are remembered, and when
 * the page leaves the foreground its changed settings are stored as well. Menus depend on the
 * outcome of the last build, so the document has to be made before them.
 */
#include "entries/EntryPage.h"

#include <cstring>
#include <typeinfo>

#include "core/comException.h"
#include "entries/EntryWindow.h"
#include "entries/FabricationApplication.h"
#include "entries/GridEntry.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "formats/Json.h"
#include "odbc/odbcException.h"
#include "schema/Localize.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvSect.h"

namespace fabrication {

namespace {

// Without an application object the session counts as running, so a page can still be built.
bool sessionEnded()
{
    FabricationApplication* application = FabricationApplication::instance();
    return application != nullptr && application->sessionEnded();
}

}  // namespace

// Handed back autoreleased: a caller that wants to keep the context must retain it.
PageContext* PageContext::create() { return com::autorelease(new PageContext()); }

EntryPage::EntryPage(const com::String& title) : EntryPage(0, title) {}

// Mode 1 is the main window's. _closableAlone starts false for it and true for the other modes,
// and mayCloseWindow reads it to decide whether the window may close while others are open.
EntryPage::EntryPage(std::int32_t windowMode, const com::String& title)
    : qv::Page(title), _closableAlone(windowMode != 1), _windowMode(windowMode), _title(title)
{}

void EntryPage::dealloc()
{
    // The page's own members are let go first; the base dealloc comes last because the object must
    // not be used after it.
    _context.clear();
    _settings.clear();
    _focusSource.clear();
    _focusEntry = nullptr;
    _actionGrid = nullptr;
    _advanceEntry = nullptr;
    qv::Page::dealloc();
}

// Carries out what setFocusEntry or setFocusGrid left pending. An entry to advance from goes
// before a grid, and with neither set the default action runs.
void EntryPage::didBecomeFore()
{
    if (!_pendingAction)
        return;
    // Flag and pointer are cleared before the calls below, so that a new request made during
    // advanceFrom is kept and not wiped out afterwards.
    _pendingAction = false;
    if (Entry* entry = _advanceEntry) {
        _advanceEntry = nullptr;
        advanceFrom(entry);
    } else if (GridEntry* grid = _actionGrid) {
        _actionGrid = nullptr;
        advanceFrom(grid);
    } else {
        defaultAction();
    }
}

void EntryPage::focusDidChange(qv::Glyph* glyph)
{
    // A change of focus outdates the remembered entry; willRefresh then looks for the focus afresh
    // instead of keeping the old one.
    _focusEntry = nullptr;
    qv::Grid* grid = nullptr;
    if (glyph == nullptr || !glyph->asGrid(grid))
        return;
    // The walk does not end at the first owner: each GridEntry that owns the grid is told.
    for (Entry* entry = first(); entry != nullptr; entry = entry->next())
        if (entry->ownsGrid(grid))
            if (auto* owner = dynamic_cast<GridEntry*>(entry))
                owner->focusReported();
}

qv::Document* EntryPage::makeDocument(qv::Glyph*& focus)
{
    // nextStep or the hooks called below may drop the last outside reference to the page; this one
    // keeps it alive until the method returns.
    com::Retained<EntryPage> keep = this;
    // A page whose question is already answered is not shown again. Coming back to it goes
    // straight on to the next step, and null tells the caller that there is no document.
    if (_context && _context->isAnswered()) {
        nextStep();
        return nullptr;
    }
    // Entries let go of the fields of the former document before new ones are written.
    EntryBase::releaseFields();
    loadSettings();
    // _loaded is set after the last step, so an exception in any of them makes the next build
    // start again from load. stepUndone clears the flag for the same effect.
    if (!_loaded) {
        load();
        afterLoad();
        prepareEntries();
        afterPrepare();
        _loaded = true;
    }
    // Asked once the record is loaded: the right may be its kind's (an event's type), which the
    // defaults would stand for before.
    _buildRefused = false;
    // Asked at each build, not just at the first, so a changed right shows at the next refresh. On
    // refusal _buildRefused also keeps the menus empty through writesNoMenus.
    try {
        pageRule().rightsOnly().refuse(localizedTitle());
    } catch (const e::AccessDenied& refusal) {
        _buildRefused = true;
        return refusalDocument(refusal);
    }
    com::String heading;
    documentTitle(heading);
    qv::Document* document = makeTitleDocument(framework::localizeWithArticle(heading, isAdding()));
    {
        // The writer has a scope of its own, so that its destructor has run before afterWrite is
        // called.
        PageWriter writer(document);
        FabricationApplication* application = FabricationApplication::instance();
        // When the session has ended, the application's notice takes the place of the whole body;
        // the title stays.
        if (application != nullptr && application->sessionEnded())
            application->writeSessionTerminated(writer);
        else
            writeBody(writer);
    }
    EntryBase::afterWrite();
    // A focus set by the caller wins. Otherwise the remembered entry is used for this one build:
    // it is cleared before its field is looked for, whether or not one is found.
    if (focus == nullptr && _focusEntry != nullptr) {
        Entry* remembered = _focusEntry;
        _focusEntry = nullptr;
        qv::Glyph* field = nullptr;
        if (EntryBase::fieldAfter(remembered, field))
            focus = field;
    }
    return document;
}

// Keeps the page's usual title, so the user still sees which page was refused. A refusal without a
// trace gives a document with the title alone.
qv::Document* EntryPage::refusalDocument(const com::Exception& refusal)
{
    com::String heading;
    documentTitle(heading);
    qv::Document* document = makeTitleDocument(framework::localizeWithArticle(heading, isAdding()));
    PageWriter writer(document);
    // "Access Denied", then what was refused and why, each a paragraph of its own.
    e::Trace* line = refusal.trace();
    if (line != nullptr) {
        writer.heading(line->text());
        line = line->next();
    }
    for (; line != nullptr; line = line->next()) {
        com::String text = line->text();
        // Cuts the three characters of the list mark: " - Price" has 8 characters, so the right 5
        // remain, "Price".
        if (text.hasPrefix(" - ")) {
            com::String rest;
            rest.setRight(text, text.length() - 3);
            text = rest;
        }
        writer.endParagraph();
        writer.writeText(text);
    }
    return document;
}

// Reads the state left by the last makeDocument. A refused page or an ended session offers no
// commands.
bool EntryPage::writesNoMenus() const { return _buildRefused || sessionEnded(); }

qv::Menu* EntryPage::makeDetailsMenu()
{
    MenuWriter writer;
    if (!writesNoMenus())
        writeDetailsMenu(writer);
    return writer.finish();
}

qv::Menu* EntryPage::makeActionMenu()
{
    MenuWriter writer;
    if (!writesNoMenus())
        writeActionMenu(writer);
    return writer.finish();
}

qv::Menu* EntryPage::makeOptionsMenu()
{
    MenuWriter writer;
    if (!writesNoMenus())
        writeOptionsMenu(writer);
    return writer.finish();
}

// The first entry that owns the grid makes the menu; a grid that no entry owns gets none.
qv::Menu* EntryPage::makeGridMenu(qv::Grid* grid, bool focused)
{
    if (writesNoMenus())
        return nullptr;
    for (Entry* entry = first(); entry != nullptr; entry = entry->next())
        if (entry->ownsGrid(grid))
            return entry->makeGridMenu(focused);
    return nullptr;
}

qv::Menu* EntryPage::makeQuestionMenu()
{
    if (writesNoMenus() || !_context)
        return nullptr;
    MenuWriter writer;
    writer.setType(1);
    // A click on a link of this menu comes back to questionAnswered, which passes the link's
    // number to the context as the answer.
    com::Closure<qv::Link*> answered(this, &EntryPage::questionAnswered);
    _context->writeQuestionMenu(writer, answered);
    return writer.finish();
}

void EntryPage::questionAnswered(qv::Link* link)
{
    // makeQuestionMenu writes links only where there is a context, so its absence here is a broken
    // rule and not a case to pass over.
    if (!_context)
        throw e::Assertion("_pageContext", __FILE__, __LINE__);
    _context->answer(this, linkNumber(link));
}

com::String EntryPage::localizedTitle()
{
    com::String text;
    title(text);
    return framework::localizeWithArticle(text, isAdding());
}

void EntryPage::getTitle(com::String& title, com::String& detail)
{
    title = localizedTitle();
    com::String line;
    this->detail(line);
    detail = framework::localizeWithArticle(line, isAdding());
}

// Saves what a rebuild would lose: the entry that has the focus and the selection of each entry. A
// focus already asked for through setFocusEntry or setFocusGrid is not overwritten by the current
// one.
void EntryPage::willRefresh()
{
    if (_focusEntry == nullptr)
        for (Entry* entry = first(); entry != nullptr; entry = entry->next())
            if (entry->focusedEntry(_focusEntry))
                break;
    for (Entry* entry = first(); entry != nullptr; entry = entry->next())
        entry->rememberSelection();
}

void EntryPage::didRevokeFore()
{
    // The page may be built anew when it comes back, so focus and selections are remembered as for
    // a refresh.
    willRefresh();
    storeSettings();
}

// Makes the next makeDocument load the record and prepare the entries again.
void EntryPage::stepUndone() { _loaded = false; }

// For modes other than 1 allow is left as the caller set it. The main window leaves the decision
// to mayClose, but only once no secondary window is counted or _closableAlone is set.
void EntryPage::mayCloseWindow(bool& allow)
{
    if (_windowMode != 1)
        return;
    if (_closableAlone || EntryWindow::secondaryCount() == 0) {
        mayClose(allow);
        return;
    }
    // The other windows still need the main one: it waits hidden and is asked again when the last
    // of them closes.
    allow = false;
    if (qv::PageWindow* window = findWindow())
        window->hide();
}

qv::PageWindow* EntryPage::makeWindow(qv::PageWindow::Content* content)
{
    return EntryWindow::create(_windowMode, content);
}

// The false result lets a failed check end with "return showAttention(...)", which tells the user
// and reports the failure in one step. The two methods after this one do the same.
bool EntryPage::showAttention(const com::String& text)
{
    qv::Page::showAttention(framework::localize(text));
    return false;
}

bool EntryPage::showAttentionForException(const com::Exception& exception)
{
    qv::Page::showAttentionForException(exception);
    return false;
}

bool EntryPage::showAttentionLines(e::Trace* lines)
{
    qv::Page::showAttentionLines(lines);
    return false;
}

void EntryPage::showElect(qv::Elect* elect, qv::Link* link)
{
    // A page that is not in front, or a missing link to show the choice at, drops the call
    // silently.
    if (link != nullptr && isFore())
        qv::Page::showElect(link, elect);
}

void EntryPage::startPage(qv::Page* page) { pushPageThenPreviousStep(page); }

void EntryPage::startProcess(qv::Process* process) { qv::Page::startProcess(process); }

// Moves the focus on from an entry and runs the default action where there is nothing further.
// Entries with a field and grids ask the toolkit for the next glyph, which is then traced back to
// its entry; other entries leave the search to focusAfter.
void EntryPage::advanceFrom(Entry* after)
{
    if (after == nullptr)
        throw e::Assertion("after", __FILE__, __LINE__);
    qv::Glyph* next = nullptr;
    bool found = false;
    if (auto* focusable = dynamic_cast<EntryWithFocus*>(after)) {
        qv::Field* field = focusable->field();
        found = field != nullptr && field->nextFocus(next);
    } else if (auto* grid = dynamic_cast<GridEntry*>(after)) {
        found = grid->grid() != nullptr && grid->grid()->nextFocus(next);
    } else {
        if (!EntryBase::focusAfter(after))
            defaultAction();
        return;
    }
    Entry* owner = nullptr;
    // The next glyph may belong to no entry of this page; that counts as the end as well.
    if (!found || !findEntryForField(owner, next)) {
        defaultAction();
        return;
    }
    // The entry sets the focus itself. An owner of neither kind is left alone, without a default
    // action.
    if (auto* focusable = dynamic_cast<EntryWithFocus*>(owner))
        focusable->focus();
    else if (auto* grid = dynamic_cast<GridEntry*>(owner))
        grid->focusGrid();
}

// Reading gives null and false where there are no settings. Asking for writing creates the object
// when needed and marks it changed at once, so it is stored even if the caller then sets nothing.
bool EntryPage::settings(json::JsonObject*& out, bool forWriting)
{
    if (forWriting) {
        _settingsChanged = true;
        if (!_settings)
            _settings = json::JsonObject::create();
    }
    out = _settings;
    return out != nullptr;
}

void EntryPage::prepareEntries() { EntryBase::prepare(isAdding()); }

void EntryPage::resetEntries()
{
    for (Entry* entry = first(); entry != nullptr; entry = entry->next())
        entry->reset();
}

void EntryPage::setFocusGrid(GridEntry* grid, bool runAction)
{
    _focusEntry = grid;
    // Cleared because didBecomeFore looks at _advanceEntry before _actionGrid; an older entry
    // would take the grid's place.
    _advanceEntry = nullptr;
    _pendingAction = runAction;
    if (runAction)
        _actionGrid = grid;
}

// The latest call decides: without advance it also cancels an action still pending from an earlier
// one.
void EntryPage::setFocusEntry(Entry* entry, bool advance)
{
    _focusEntry = entry;
    _pendingAction = advance;
    _advanceEntry = advance ? entry : nullptr;
}

void EntryPage::setContext(PageContext* context) { _context = context; }

// Puts the name in place of the first "{}". With "Delete {}?" and "Plan 7" the mark is found at
// index 7, so 7 characters are copied, then the name, then the rest from index 9: "Delete Plan
// 7?". A pattern without the mark is used as it stands, and an empty one gives the page's title.
void EntryPage::fillTitle(com::String& out, const com::String& pattern, const com::String& name)
{
    if (pattern.isEmpty()) {
        title(out);
        return;
    }
    const char* text = pattern.text();
    const char* at = std::strstr(text, "{}");
    if (at == nullptr) {
        out = pattern;
        return;
    }
    // Put together in a string of its own, so that out may be the same object as pattern or name.
    com::String filled;
    filled.setCharacters(text, static_cast<int>(at - text));
    filled.append(name);
    filled.appendText(at + 2);
    out = filled;
}

void EntryPage::nameProcess(qv::Process* process, const com::String& pattern, const com::String& name)
{
    if (process == nullptr)
        throw e::Assertion("process", __FILE__, __LINE__);
    // An empty pattern leaves the process with the name it has, and does not fall back to the
    // title as fillTitle would.
    if (pattern.isEmpty())
        return;
    com::String filled;
    fillTitle(filled, pattern, name);
    process->setName(framework::localize(filled));
}

// Does its work once between two calls of storeSettings, which clears the flag, so a plain refresh
// keeps the settings in memory.
void EntryPage::loadSettings()
{
    if (_settingsLoaded)
        return;
    _settingsLoaded = true;
    // Settings whose store failed are kept as they are, to be stored again.
    if (_settingsChanged)
        return;
    _settings.clear();
    _settingsChanged = false;
    if (FabricationApplication* application = FabricationApplication::instance()) {
        com::String key;
        // typeid(*this) names the class of the actual page, so each page class has its own
        // settings and pages of one class share theirs. storeSettings must form the key in the
        // same way.
        FabricationApplication::pageKey(key, typeid(*this).name());
        json::JsonObject* stored = nullptr;
        if (application->loadPageSettings(stored, key))
            _settings = stored;
    }
}

void EntryPage::storeSettings()
{
    // Cleared even when there is nothing to store: the next build then reads again and sees what
    // another page of the same class has stored since.
    _settingsLoaded = false;
    if (!_settingsChanged)
        return;
    FabricationApplication* application = FabricationApplication::instance();
    if (application == nullptr)
        return;
    com::String key;
    FabricationApplication::pageKey(key, typeid(*this).name());
    try {
        application->storePageSettings(key, _settings);
        _settingsChanged = false;
    } catch (com::Exception&) {
        // Leaving the page must not fail for its settings; they stay due for the next store.
    }
}

}  // namespace fabrication
