#pragma once

// Helpers of the toolkit's glyph tests: a theme and a headless desk for one test, items of fixed
// sizes, a focusable field that records what reaches it, and a manager of one document in a
// headless window.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "containers/adtSet.h"
#include "io/comFileStream.h"
#include "io/filePath.h"
#include "toolkit/qvCanBeTheFocus.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvField.h"
#include "toolkit/qvFontChooser.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvManager.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWindow.h"
#include "toolkit/qvWrite.h"
#include "ui/themeNamed.h"
#include "ui/winBitmap.h"
#include "ui/winFont.h"

namespace qvtest {

// The tests make links of their own.
class TestLinks {
public:
    static qv::Link::Pass pass() { return qv::Link::Pass(); }
};

}  // namespace qvtest

namespace testing_support {

// A headless desk with a theme over a private key store.
class ToolkitDesk : public HeadlessDesk {
protected:
    void SetUp() override
    {
        HeadlessDesk::SetUp();
        theme = std::make_unique<TestTheme>();
    }
    void TearDown() override
    {
        HeadlessDesk::TearDown();
        theme->end();
    }
    std::unique_ptr<TestTheme> theme;
};

// A document and a writer at its first paragraph.
class WriterDesk : public ToolkitDesk {
protected:
    void SetUp() override
    {
        ToolkitDesk::SetUp();
        document = qv::Document::create();
        write = qv::Write::create();
        write->newPara(document, false);
    }

    com::Retained<qv::Document> document;
    com::Retained<qv::Write> write;
};

// An item of fixed metrics: it reports them for line breaking, takes the width it is laid out
// to and stands `height` high with its baseline `ascent` below its top. It paints a block in
// the canvas's ink.
class Box : public qv::ItemOfPara {
public:
    static Box* create(int natural, int height, int ascent)
    {
        Box* box = com::autorelease(new Box());
        box->metrics.desired = box->metrics.minimum = box->metrics.natural = natural;
        box->metrics.maximum = natural;
        box->height = height;
        box->ascent = ascent;
        box->laid = win::Size(natural, height);
        return box;
    }
    void itemSize(Metrics& out) override { out = metrics; }
    void layout(int width) override { laid = win::Size(width, height); }
    win::Size size() override { return laid; }
    int baseline() override { return ascent; }
    void paint(qv::Canvas& canvas, int x, int y) override
    {
        canvas.fillInk(win::Rect(x, y, x + laid.width, y + laid.height));
        painted.push_back(win::Point(x, y));
    }

    Metrics metrics;
    int height = 0;
    int ascent = 0;
    win::Size laid;
    std::vector<win::Point> painted;
};

// A field that can take the focus and records what reaches it.
class FocusField : public qv::Field, public qv::CanBeTheFocus {
public:
    static FocusField* create(int width = 40) { return com::autorelease(new FocusField(width)); }
    explicit FocusField(int width) : _width(width) {}

    bool glyph(qv::Glyph*& out) override
    {
        out = this;
        return true;
    }
    bool asCanBeTheFocus(qv::CanBeTheFocus*& out) override
    {
        out = this;
        return true;
    }
    bool firstFocus(qv::Glyph*& out) override
    {
        if (!mayTakeFocus())
            return false;
        out = this;
        return true;
    }
    void itemSize(Metrics& out) override
    {
        out.desired = out.minimum = out.natural = _width;
        out.maximum = _width;
    }
    win::Size size() override { return win::Size(_width, 16); }
    int baseline() override { return 12; }
    qv::Glyph* glyphAt(int x, int y) override { return isEnabled() ? this : nullptr; }
    void didGetFocus() override { log.push_back("got focus"); }
    void didLoseFocus() override { log.push_back("lost focus"); }
    void cancelMode() override { log.push_back("cancel mode"); }
    bool keyDown(int key) override
    {
        log.push_back("key " + std::to_string(key));
        return handlesKeys;
    }
    bool canCopy() override { return true; }
    void copy() override { log.push_back("copy"); }
    void enabledDidChange() override
    {
        log.push_back(isEnabled() ? "enabled" : "disabled");
        qv::Field::enabledDidChange();
    }
    qv::Glyph::Capture* mouseDown(qv::Glyph::Capture::Support*, int button, unsigned, int x, int y) override
    {
        log.push_back("down");
        return nullptr;
    }

    std::vector<std::string> log;
    bool handlesKeys = false;

private:
    int _width;
};

// A manager of one document, laid out to its width at the top-left of the client area, that
// counts the layout requests, scrolls and paint unlocks it hears.
class DocumentManager : public qv::DialogManager {
public:
    explicit DocumentManager(qv::Window* window) : qv::DialogManager(window) {}

    void bodyNeedsLayout(qv::Body* body) override { ++layoutRequests; }
    void scrollIntoView(qv::Glyph* glyph) override { ++scrolls; }
    void willUnlockPaint() override { ++unlocks; }
    void resize(int width, int height) override
    {
        setClientSize(width, height);
        invalidateAll();
    }

    int layoutRequests = 0;
    int scrolls = 0;
    int unlocks = 0;
};

// A headless window whose manager shows one document; it counts its paints and focus changes.
class DocumentWindow : public qv::Window {
public:
    DocumentWindow() { _manager.adopt(new DocumentManager(this)); }
    bool hasManager() override { return _manager; }
    qv::Manager* manager() override { return _manager; }
    DocumentManager* documentManager() { return _manager; }
    void paint(win::Canvas::DC& dc) override
    {
        ++paints;
        qv::Window::paint(dc);
    }
    void focusDidChange(qv::Glyph* focus) override { ++focusChanges; }
    void didDetach() override { _manager.clear(); }

    int paints = 0;
    int focusChanges = 0;

private:
    com::Retained<DocumentManager> _manager;
};

inline com::Retained<DocumentWindow> openDocumentWindow(int width = 400, int height = 300)
{
    com::Retained<DocumentWindow> window;
    window.adopt(new DocumentWindow());
    window->create(com::String("Toolkit"), width, height, 50, 50);
    return window;
}

// A content that records what the window tells it and agrees to close lightboxes.
class RecordingContent : public com::Object, public qv::PageWindow::Content {
public:
    void showError(e::Trace* trace) override { errors.push_back(e::Trace::text(trace).cString()); }
    void focusDidChange(qv::Glyph*) override {}
    bool dismissLightbox() override
    {
        ++dismissals;
        if (window != nullptr && allowDismiss)
            window->removeLightbox();
        return allowDismiss;
    }
    void mayClose(bool& allow) override { allow = allowClose; }
    void setWindow(qv::PageWindow* page) override { window = page; }
    void windowDidGo(qv::PageWindow*) override { window = nullptr; }
    void saveWindowSize(int width, int height) override { saved.push_back(win::Size(width, height)); }
    void showHelp() override { ++helps; }
    void showAbout() override {}
    void windowWillClose() override {}
    void loadWindowSize(int& width, int& height) override
    {
        width = stored.width;
        height = stored.height;
    }

    qv::PageWindow* window = nullptr;
    int helps = 0;
    std::vector<std::string> errors;
    std::vector<win::Size> saved;
    win::Size stored;
    int dismissals = 0;
    bool allowDismiss = true;
    bool allowClose = true;
};

// A pixel of a window's client area.
inline win::COLORREF colourAt(win::Window* window, int x, int y)
{
    platform::ImageView image = window->clientImage();
    uint32_t argb = image.pixel(x, y);
    return win::rgb(argb >> 16 & 255, argb >> 8 & 255, argb & 255);
}

// A part of a window's client area (all of it for an empty rectangle) compared with a golden
// image in a folder of the source tree (the toolkit's test data unless another is named), the
// masked regions of the area left out.
inline std::string clientMatchesGolden(win::Window* window, win::Rect area, const char* goldenName,
                                       const char* folder = "Foundation/toolkit/tests/data",
                                       const std::vector<PictureMask>& masks = {})
{
    platform::ImageView image = window->clientImage();
    if (area.isEmpty())
        area = win::Rect(image.width, image.height);
    win::Font::DC screen;
    win::Canvas canvas(screen);
    void* bits = nullptr;
    com::Retained<win::Bitmap> picture = win::Bitmap::createDIBSection(canvas, area.width(), area.height(), &bits);
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(static_cast<char*>(bits) + size_t(y) * area.width() * 4,
                    image.data + size_t(y + area.top) * image.stride + size_t(area.left) * 4, size_t(area.width()) * 4);
    const std::string path = std::filesystem::temp_directory_path().string() + "/vanto-" + goldenName + "-" +
        std::to_string(platform::system::processId()) + ".png";
    com::FileStream* file = com::FileStream::createAlways(file::Path(path.c_str()));
    picture->writePng(file);
    file->close();
    const std::string verdict =
        comparedWithGolden(path, std::string(VANTO_SOURCE_DIR) + "/" + folder + "/" + goldenName, masks);
    std::filesystem::remove(path);
    return verdict;
}

// A desk whose test opens one window, destroyed at the end.
template <class W>
class OneWindowDesk : public ToolkitDesk {
protected:
    void TearDown() override
    {
        if (window && window->handle() != 0)
            window->destroy();
        window.clear();
        pump();
        ToolkitDesk::TearDown();
    }

    com::Retained<W> window;
};

// A page window over a recording content, opened by open() and destroyed at the end.
class PageWindowDesk : public OneWindowDesk<qv::PageWindow> {
protected:
    void SetUp() override
    {
        ToolkitDesk::SetUp();
        content.adopt(new RecordingContent());
    }
    void open()
    {
        window = qv::PageWindow::create(content);
        window->show();
        pump();
        manager = window->pageManager();
    }

    com::Retained<RecordingContent> content;
    qv::PageManager* manager = nullptr;
};

// Fields in one paragraph of a shown headless document window, destroyed after the test.
class FieldDesk : public ToolkitDesk {
protected:
    // Appends the part to the paragraph and lays the window out and paints it.
    template <class Part>
    Part* place(Part* part)
    {
        if (!window) {
            window = openDocumentWindow();
            manager = window->documentManager();
            document = qv::Document::create();
            para = qv::Para::create();
            document->appendPara(para);
            manager->setDocument(document);
            window->show();
        }
        para->appendPart(part);
        manager->relayout();
        pump();
        return part;
    }
    void TearDown() override
    {
        if (window && window->handle() != 0)
            window->destroy();
        window.clear();
        ToolkitDesk::TearDown();
    }

    com::Retained<DocumentWindow> window;
    DocumentManager* manager = nullptr;
    qv::Document* document = nullptr;
    qv::Para* para = nullptr;
};

// A capture support without a manager behind it: no hot look, no menus.
struct NoCaptureSupport : qv::Glyph::Capture::Support {
    void highlightCapture(bool) override {}
    void clearHot() override {}
    bool makeCaptureHot() override { return false; }
    uint32_t trackMenu(win::SafeMenu&, int, int) override { return 0; }
};

}  // namespace testing_support
