/*
 * Shows the running steps of a process as lines of text under a percent bar, and gives pages a way
 * to hook that display to their thread. StepsPage::makeDocument writes the display into the page,
 * reporting() ties a thread to its root progress, and progressDidChange() then folds queued
 * changes into _steps and has rewrite() redraw the marked part of the document.
 */
#include "shell/StepsDisplay.h"

#include <algorithm>

#include "ShellLinks.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPercent.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"

namespace framework {

StepsDisplay* StepsDisplay::create() { return com::autorelease(new StepsDisplay()); }

void StepsDisplay::dealloc()
{
    _steps.clear();
    _marker.clear();
    com::ProgressDisplay::dealloc();
}

void StepsDisplay::write(qv::Write* write)
{
    write->percent();
    write->nextPara();
    _marker = write->marker();
    write->endMarker();
    rewrite();
}

void StepsDisplay::progressDidChange()
{
    // Called from the process's message dispatch, whose root pool may not drain before the end.
    com::AutoreleaseScope scope;
    com::ProgressChange change;
    bool changed = false;
    while (takeChange(change)) {
        if (!change.node)
            continue;
        // Steps are matched by node and not by caption, so two steps with the same text stay
        // separate lines.
        auto known = std::find_if(_steps.begin(), _steps.end(),
                                  [&](const Step& step) { return step.node.get() == change.node.get(); });
        if (change.kind == com::ProgressChange::Removed) {
            if (known != _steps.end())
                _steps.erase(known);
        } else if (change.kind != com::ProgressChange::PercentOnly) {
            const bool renamed = known == _steps.end() || !(known->caption == change.caption);
            if (known == _steps.end())
                _steps.push_back({change.node, change.caption});
            else
                known->caption = change.caption;
            // A caption goes in when its step first appears or is renamed, and it stays after the
            // step is removed, so short-lived steps can still be read from this list.
            if (renamed && !change.caption.isEmpty())
                _begun.push_back(change.caption);
        }
        changed = true;
    }
    if (changed)
        rewrite();
}

void StepsDisplay::rewrite()
{
    // The captions are rebuilt before the marker is checked, so they are right even when nothing
    // has been drawn yet.
    _captions.clear();
    for (const Step& step : _steps)
        if (!step.caption.isEmpty())
            _captions.push_back(step.caption);
    if (!_marker)
        return;
    qv::Glyph::PaintLock lock(_marker.get());
    _marker->clear();
    com::Retained<qv::Write> write = qv::Write::create();
    write->rewriteMarker(_marker);
    write->plainFont(1000);
    for (size_t i = 0; i < _captions.size(); ++i) {
        if (i > 0)
            write->lineBreak();
        write->textString(_captions[i]);
    }
    write->close();
}

qv::Document* StepsPage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    // The document can be made more than once; the earlier display is detached before a new one
    // takes its place.
    if (_display)
        _display->detach();
    _display = StepsDisplay::create();
    _display->write(write);
    write->close();
    return document;
}

void StepsPage::dealloc()
{
    if (_display)
        _display->detach();
    _display.clear();
    qv::Page::dealloc();
}

qv::Thread* StepsPage::reporting(qv::Thread* thread)
{
    // The caller gets a thread it does not own, released with the surrounding pool unless
    // something retains it.
    com::autorelease(thread);
    if (_display)
        thread->setProgress(_display->rootProgress());
    return thread;
}

qv::Menu* StepsPage::cancelMenu(const char* caption, int shortCut)
{
    qv::Menu* menu = qv::Menu::create(0);
    if (caption)
        menu->setTitle(com::String(caption));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    write->link(ShellLinks::pass(), shortCut)->action().bind(this, &StepsPage::cancelFromLink);
    write->text("Cancel");
    write->endLink();
    write->close();
    return menu;
}

}  // namespace framework
