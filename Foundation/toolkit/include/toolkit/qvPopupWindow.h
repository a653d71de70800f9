// A top-most window without frame that a page manager opens beside a link to show a small
// document through a pop-up manager. It is shown without taking the activation from its page
// window, holds its page manager and its pop-up manager, and tells the page manager when it goes.
// GUI thread only.
#pragma once

#include "toolkit/qvPageManager.h"
#include "toolkit/qvPopupManager.h"
#include "toolkit/qvWindow.h"

namespace qv {

class PopupWindow : public Window {
public:
    // Asserts that the page manager and the content are valid objects ("pageManager",
    // "content"); the window, opened at the screen point, autoreleased.
    static PopupWindow* create(PageManager* pageManager, Body* content, win::Point point);
    bool open(Body* content, win::Point point);

    void dealloc() override;
    void didDetach() override;
    void adjustCreateParams(CreateParams& params) override;
    bool hasManager() override { return static_cast<bool>(_popupManager); }
    Manager* manager() override;
    PopupManager* popupManager() const { return _popupManager; }

private:
    com::Retained<PopupManager> _popupManager;
    com::Retained<PageManager> _pageManager;
};

}  // namespace qv
