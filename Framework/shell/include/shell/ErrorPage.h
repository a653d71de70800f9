// The page titled "Errors" that shows every error of a container: the message in bold, then
// detail lines with the place, the element's name, the source text with its marked stretch and
// the comments. The container is the caller's (the schema, or a report template's list) and must
// outlive the page. The document is kept as data (document()) and written through the toolkit's
// writer when the page is shown; the page has no menus of its own.
#pragma once

#include <vector>

#include "shell/PageModel.h"
#include "toolkit/qvPage.h"

namespace framework {

class FrameworkError;
class FrameworkErrorContainer;

class ErrorPage : public qv::Page {
public:
    // The symbol font's characters of the page: the bullet of a detail line and the two marks
    // around a stretch.
    static constexpr char Bullet = char(0x9F);
    static constexpr char MarkStart = char(0xC4);
    static constexpr char MarkEnd = char(0xC3);

    // Autoreleased.
    static ErrorPage* create(FrameworkErrorContainer* container);

    // The paragraphs of the document, error by error.
    std::vector<PageParagraph> document() const;
    // The source text of an error with its stretch marked (the delimiters around it); the stretch
    // positions are kept inside the text.
    static void writeStretch(PageParagraph& line, const FrameworkError& error);

    qv::Document* makeDocument(qv::Glyph*& focus) override;

private:
    explicit ErrorPage(FrameworkErrorContainer* container) : qv::Page("Errors"), _container(container) {}

    FrameworkErrorContainer* _container;
};

}  // namespace framework
