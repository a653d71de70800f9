// The page titled "Errors" that shows every error of a container: the message in bold, then
// detail lines with the place, the element's name, the source text with its marked stretch and
// the comments. The container is the caller's (the schema, or a report template's list) and must
// outlive the page.
#pragma once

#include <vector>

#include "core/comObject.h"
#include "shell/PageModel.h"

namespace framework {

class FrameworkError;
class FrameworkErrorContainer;

class ErrorPage : public com::Object {
public:
    // The symbol font's characters of the page: the bullet of a detail line and the two marks
    // around a stretch.
    static constexpr char Bullet = char(0x9F);
    static constexpr char MarkStart = char(0xC4);
    static constexpr char MarkEnd = char(0xC3);

    // Autoreleased.
    static ErrorPage* create(FrameworkErrorContainer* container);

    com::String title() const { return "Errors"; }
    // The paragraphs of the document, error by error.
    std::vector<PageParagraph> document() const;
    // The source text of an error with its stretch marked (the delimiters around it); the stretch
    // positions are kept inside the text.
    static void writeStretch(PageParagraph& line, const FrameworkError& error);

private:
    explicit ErrorPage(FrameworkErrorContainer* container) : _container(container) {}

    FrameworkErrorContainer* _container;
};

}  // namespace framework
