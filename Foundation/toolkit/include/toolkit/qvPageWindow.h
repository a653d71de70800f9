// The application's main window: it shows the content of a page controller through its page
// manager, carries the menu bar "&File", "&Edit", "&Tools", "&Help", opens at the size last
// stored for its home page within the work area, and offers the controller the operations that
// put documents, side menus and lightboxes on screen.
//
// The window retains its content (through the content's com::Object) and its page manager. An
// exception raised while the window handles a message becomes an error the content shows. GUI
// thread only.
#pragma once

#include "core/comDynamic.h"
#include "core/comException.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvWindow.h"

namespace qv {

class PageWindow : public Window {
public:
    static constexpr int DefaultWidth = 1000;
    static constexpr int DefaultHeight = 704;
    enum Command : uint32_t {
        Exit = 0,
        Undo = 1,
        Redo = 2,
        Cut = 3,
        Copy = 4,
        Paste = 5,
        Delete = 6,
        SelectAll = 7,
        DisplayOptions = 8,
        Help = 9,
        About = 10
    };

    // What the window shows: the page controller implements it.
    class Content {
    public:
        virtual void showError(e::Trace* trace) = 0;
        virtual void focusDidChange(Glyph* focus) = 0;
        virtual bool dismissLightbox() = 0;
        virtual void mayClose(bool& allow) = 0;
        virtual void setWindow(PageWindow* window) = 0;
        virtual void windowDidGo(PageWindow* window) = 0;
        virtual void saveWindowSize(int width, int height) = 0;
        virtual void showHelp() = 0;
        virtual void showAbout() = 0;
        virtual void windowWillClose() = 0;
        virtual void loadWindowSize(int& width, int& height) = 0;

    protected:
        ~Content() = default;
    };

    // A new page window for the content, opened; autoreleased.
    static PageWindow* create(Content* content);
    // Asserts "content!=0".
    void open(Content* content);
    // The size a page window opens at: the stored size raised to the default, within the work
    // area less 24 by 64.
    static win::Size openingSize(int storedWidth, int storedHeight, const platform::Bounds& workArea);

    void showError(e::Trace* trace);
    bool mayCloseLightbox();
    virtual void appendFileItems(win::SafeMenu& menu);

    // ---- For the page controller ------------------------------------------------------------
    bool setDocument(Document* document, Glyph* focus);
    bool setDocumentAt(Document* document, win::Point scroll, Glyph* focus, const LinkAnchor& anchor = {});
    void removeDocument();
    Document* document();
    win::Point scrollPosition();
    bool focus(Glyph*& out);
    void addMenu(Menu* menu) { addMenuBefore(menu, nullptr); }
    void addMenuAfter(Menu* menu, Menu* existing);
    void addMenuBefore(Menu* menu, Menu* existing);
    void removeMenu(Menu* menu);
    void replaceMenu(Menu* existing, Menu* menu);
    void removeAllMenus();
    void showPanel(Menu* menu);
    void dismissPanel();
    bool showLightbox(Document* lightbox, Glyph* focus);
    void removeLightbox();

    // ---- Window operations ------------------------------------------------------------------
    void dealloc() override;
    void close() override;
    void command(win::WPARAM id) override;
    void menuSelect(int item) override;
    win::LRESULT handleMessage(win::HWND window, uint32_t message, win::WPARAM wParam, win::LPARAM lParam) override;
    void didDetach() override;
    void didSize(int type, int width, int height) override;
    void focusDidChange(Glyph* focus) override;
    // F1, shown beside "Help" in the menu bar, is its shortcut when nothing on the page takes the
    // key (an interaction-locked page takes every key).
    bool keyDown(int key) override;
    bool hasManager() override { return static_cast<bool>(_pageManager); }
    Manager* manager() override;

    PageManager* pageManager() const { return _pageManager; }
    Content* content() const { return _content; }

private:
    com::Dynamic<Content> _content;
    com::Retained<PageManager> _pageManager;
};

}  // namespace qv
