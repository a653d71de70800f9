// The question asked when the user leaves an edit page that holds unsaved changes: save them,
// discard them, or go back to editing. The answer is true for save and false for discard; going
// back leaves it as it was. The page can be left only through its three links: any other move
// beeps and is refused.
#pragma once

#include "core/comString.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

namespace framework {

class SaveOrDiscardPage : public qv::Page {
public:
    // `what` is a brace-marker text naming the kind of the record; the page retains the answer.
    static SaveOrDiscardPage* create(const com::String& what, bool adding, var::Boolean* answer);

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    void mayRevokeFore(bool& allow, qv::PageToBecomeFore* target) override;
    void dealloc() override;

private:
    SaveOrDiscardPage(const com::String& what, bool adding, var::Boolean* answer);
    void save(qv::Link* link);
    void discard(qv::Link* link);
    void keepEditing(qv::Link* link) { previousStep(); }

    bool _adding;
    com::String _what;
    com::Retained<var::Boolean> _answer;
};

}  // namespace framework
