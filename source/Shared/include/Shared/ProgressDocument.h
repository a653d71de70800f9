// What a page that runs a worker thread shows while the thread runs: the page's title document
// with one paragraph holding the progress display the page hands to its thread, and the side menu
// "I would like to..." with the single link "Cancel".
#pragma once

#include "core/comObject.h"
#include "entries/LinkRule.h"
#include "system/comProgress.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvWrite.h"

namespace shared {

// The page's document with an empty paragraph; `progress` receives its progress display.
inline qv::Document* documentWithProgress(qv::Page& page, qv::Glyph*& focus, com::Retained<com::Progress>& progress)
{
    qv::Document* document = page.qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    progress = write->progress();
    write->close();
    return document;
}

// The side menu "I would like to..." with the one link of that text, written by its rule.
template <class Page>
qv::Menu* oneLinkMenu(Page* page, void (Page::*action)(qv::Link*), const fabrication::LinkRule& rule, const char* text)
{
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("I would like to..."));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    fabrication::writeLink(*write, rule, com::String(text))->action().bind(page, action);
    write->close();
    return menu;
}

template <class Page>
qv::Menu* cancelMenu(Page* page, void (Page::*cancel)(qv::Link*))
{
    return oneLinkMenu(page, cancel, fabrication::noRight(), "Cancel");
}

}  // namespace shared
