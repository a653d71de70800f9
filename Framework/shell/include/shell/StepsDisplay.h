// The progress display of a page whose thread reports steps: a bar that stays busy and, below it,
// the captions of the steps begun, one line each, rewritten on the GUI thread whenever the
// thread's progress changes.
//
// The page writes the display into its document (write) and hands rootProgress() to its thread.
// The display retains the marker it rewrites; the document retains the rest.
#pragma once

#include <vector>

#include "core/comString.h"
#include "system/comProgressManager.h"
#include "system/comProgressNode.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPartOfPara.h"

namespace qv {
class Menu;
class Thread;
class Write;
}  // namespace qv

namespace framework {

class StepsDisplay : public com::ProgressDisplay {
public:
    // Autoreleased.
    static StepsDisplay* create();

    // The bar and the lines, in new paragraphs of the writer's section.
    void write(qv::Write* write);
    void progressDidChange() override;
    void dealloc() override;

    // The captions shown, oldest first.
    const std::vector<com::String>& captions() const { return _captions; }
    // Every caption a step has had since the display began, oldest first: a quick step can begin
    // and end between two looks at the lines.
    const std::vector<com::String>& begun() const { return _begun; }

private:
    struct Step {
        com::Retained<com::ProgressNode> node;
        com::String caption;
    };
    void rewrite();

    std::vector<Step> _steps;
    std::vector<com::String> _captions;
    std::vector<com::String> _begun;
    com::Retained<qv::Marker> _marker;
};

// A page whose thread works while it shows the thread's steps under its title; its menu offers
// "Cancel", which goes back a step. The page retains its display and detaches it when it goes.
class StepsPage : public qv::Page {
public:
    explicit StepsPage(const com::String& title) : qv::Page(title) {}
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    void dealloc() override;
    StepsDisplay* display() const { return _display; }

protected:
    // The thread, reporting into the display; autoreleased.
    qv::Thread* reporting(qv::Thread* thread);
    // A menu of one link, "Cancel" (with its shortcut key), under the caption (the controller's
    // default for none).
    qv::Menu* cancelMenu(const char* caption, int shortCut);

private:
    void cancelFromLink(qv::Link* link) { previousStep(); }

    com::Retained<StepsDisplay> _display;
};

}  // namespace framework
