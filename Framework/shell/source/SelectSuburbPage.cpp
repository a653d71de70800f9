#include "shell/SelectSuburbPage.h"

#include <strings.h>

#include "reference/comLocadex.h"
#include "reference/varReference.h"

namespace framework {

namespace {

const char* typeText(int category)
{
    switch (category) {
    case 1: return "Delivery Area";
    case 2: return "Post Office Boxes";
    case 3: return "LVR";
    default: return "";
    }
}

}  // namespace

SelectSuburbPage::SelectSuburbPage(var::Suburb* answer, com::Locadex* cursor)
    : _answer(com::retain(answer)), _cursor(com::retain(cursor))
{}

SelectSuburbPage* SelectSuburbPage::create(var::Suburb* answer)
{
    com::Retained<com::Locadex> cursor;
    cursor.adopt(new com::Locadex());
    return create(answer, cursor);
}

SelectSuburbPage* SelectSuburbPage::create(var::Suburb* answer, com::Locadex* cursor)
{
    return com::autorelease(new SelectSuburbPage(answer, cursor));
}

void SelectSuburbPage::dealloc()
{
    com::release(_answer);
    com::release(_cursor);
    com::Object::dealloc();
}

bool SelectSuburbPage::add()
{
    if (int(_rows.size()) == RowLimit) {
        PageParagraph& limit = _paragraphs.emplace_back();
        limit.add(PageRun::Plain, com::String::formatted("Listing limited to %d matches...", RowLimit));
        return false;
    }
    _rows.push_back({_cursor->codeIndex(), _cursor->name(), _cursor->state().code(),
                     com::String::formatted("%04d", _cursor->postcode()), typeText(_cursor->category())});
    return true;
}

void SelectSuburbPage::makeDocument()
{
    _rows.clear();
    _paragraphs.clear();
    _highlighted = -1;
    const com::String typed = _answer->name();
    const bool any = _cursor->store()->codeCount() > 0;

    // Names first, in the store's postcode order.
    if (any && _cursor->firstCode()) {
        do {
            if (strncasecmp(_cursor->name(), typed.text(), size_t(typed.length())) == 0 && !add())
                return;
        } while (_cursor->nextCode());
    }

    // Then the first digits of a postcode: 3 and 30 stand for 3000, 305 for 3050.
    int digits = typed.length();
    bool numeric = any && digits >= 1 && digits <= 4;
    int postcode = 0;
    for (int i = 0; numeric && i < digits; ++i) {
        char c = typed.characterAtIndex(i);
        numeric = c >= '0' && c <= '9';
        postcode = postcode * 10 + (c - '0');
    }
    if (_rows.empty() && numeric) {
        for (int i = digits; i < 4; ++i)
            postcode *= 10;
        if (postcode != 0 && (_cursor->findPostcode(postcode) || digits < 4)) {
            do {
                com::String written = com::String::formatted("%04d", _cursor->postcode());
                if (!written.hasPrefix(typed))
                    break;
                if (!add())
                    return;
            } while (_cursor->nextCode());
        }
    }

    if (_rows.empty()) {
        PageParagraph& none = _paragraphs.emplace_back();
        none.add(PageRun::Plain, "No suburbs matched your search criteria.");
    }
}

void SelectSuburbPage::chooseHighlighted()
{
    if (_highlighted < 0 || _highlighted >= int(_rows.size()))
        return;
    _cursor->setCodeIndex(_rows[_highlighted].entry);
    _answer->setName(_cursor->name());
    _answer->setState(_cursor->state());
    _answer->setPostcode(com::String::formatted("%04d", _cursor->postcode()));
    if (onNextStep)
        onNextStep();
}

}  // namespace framework
