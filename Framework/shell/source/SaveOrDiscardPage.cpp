/*
 * Asks whether to save, discard or go on editing, and passes the outcome back through a Boolean
 * shared with the page's creator. makeDocument lays the three choices out as links bound to member
 * functions. Saving and discarding each set the answer and then move to the next step, while
 * mayRevokeFore keeps the page in front.
 */
#include "shell/SaveOrDiscardPage.h"

#include "ShellLinks.h"
#include "platform/MessageBox.h"
#include "platform/WindowSystem.h"
#include "schema/Localize.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvWrite.h"

namespace framework {

SaveOrDiscardPage::SaveOrDiscardPage(const com::String& what, bool adding, var::Boolean* answer)
    : qv::Page("Save Changes?"), _adding(adding), _what(what), _answer(answer)
{}

SaveOrDiscardPage* SaveOrDiscardPage::create(const com::String& what, bool adding, var::Boolean* answer)
{
    return com::autorelease(new SaveOrDiscardPage(what, adding, answer));
}

// Lets go of the answer before the base class tears down the page, so the base call stays last.
void SaveOrDiscardPage::dealloc()
{
    _answer.clear();
    qv::Page::dealloc();
}

qv::Document* SaveOrDiscardPage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    write->setAlignment(qv::Para::Centre);
    write->text("Do you want to save changes to this ");
    write->textString(localize(_what));
    write->text("?");
    write->newPara(document, false);
    write->setAlignment(qv::Para::Centre);
    write->text("If you don't save, your changes will be lost.");
    write->newPara(document, false);
    write->setAlignment(qv::Para::Justified);
    qv::Grid* grid = write->grid(1);
    com::Retained<qv::Lay> lay = qv::Lay::create();
    lay->addBlock(grid, qv::Block::Band);
    // Pairs each label with its handler. The adding flag changes only the third label, not what
    // that link does.
    struct Choice {
        const char* text;
        void (SaveOrDiscardPage::*action)(qv::Link*);
    } choices[] = {{"Save Changes", &SaveOrDiscardPage::save},
                   {"Discard Changes", &SaveOrDiscardPage::discard},
                   {_adding ? "Continue Adding" : "Continue Editing", &SaveOrDiscardPage::keepEditing}};
    // Each pass takes the next cell of the one band, so the array's order is the order of the
    // choices from left to right.
    for (const Choice& choice : choices) {
        write->newPara(lay->cell(), false);
        write->setAlignment(qv::Para::Centre);
        write->link(ShellLinks::pass())->action().bind(this, choice.action);
        write->text(choice.text);
        write->endLink();
    }
    lay->releaseBlock();
    write->close();
    return document;
}

void SaveOrDiscardPage::save(qv::Link*)
{
    // The answer is set before nextStep, so that whatever runs next already finds it.
    _answer->setValue(true);
    nextStep();
}

void SaveOrDiscardPage::discard(qv::Link*)
{
    _answer->setValue(false);
    nextStep();
}

// Refuses every request to give up the fore, with a beep.
void SaveOrDiscardPage::mayRevokeFore(bool& allow, qv::PageToBecomeFore*)
{
    platform::WindowSystem::current().beep(platform::MB_OK);
    allow = false;
}

}  // namespace framework
