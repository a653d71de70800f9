#include "shell/ErrorPage.h"

#include <algorithm>

#include "containers/adtList.h"
#include "schema/FrameworkError.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"

namespace framework {

namespace {

PageParagraph& detailLine(std::vector<PageParagraph>& document)
{
    PageParagraph& line = document.emplace_back();
    line.spacing = 20;
    line.align = PageParagraph::Full;
    line.add(PageRun::Symbol, com::String(&ErrorPage::Bullet, 1));
    line.add(PageRun::Indent, com::String());
    return line;
}

com::String part(const com::String& text, int from, int to)
{
    com::String piece;
    piece.setSubstring(text, from, to - from);
    return piece;
}

}  // namespace

ErrorPage* ErrorPage::create(FrameworkErrorContainer* container) { return com::autorelease(new ErrorPage(container)); }

void ErrorPage::writeStretch(PageParagraph& line, const FrameworkError& error)
{
    const com::String& text = error.sourceText();
    int length = text.length();
    // Positions come from parsers of other texts: kept inside this one, so that no piece reads
    // outside it.
    int start = std::clamp(error.stretchStart(), 0, length);
    int end = std::clamp(error.stretchEnd(), start, length);
    char opening = error.openingDelimiter();
    char closing = error.closingDelimiter();
    com::String before;
    if (opening)
        before.appendCharacter(opening);
    before.append(part(text, 0, start));
    line.add(PageRun::Plain, before);
    line.add(PageRun::Symbol, com::String(&MarkStart, 1));
    if (start != end) {
        line.add(PageRun::Plain, part(text, start, end));
        line.add(PageRun::Symbol, com::String(&MarkEnd, 1));
    }
    com::String after = part(text, end, length);
    if (closing)
        after.appendCharacter(closing);
    line.add(PageRun::Plain, after);
}

std::vector<PageParagraph> ErrorPage::document() const
{
    std::vector<PageParagraph> document;
    FrameworkErrorContainer::Iterate walk(_container);
    while (FrameworkError* error = walk.next()) {
        PageParagraph& heading = document.emplace_back();
        heading.add(PageRun::Bold, "Error: ");
        heading.add(PageRun::Bold, error->message());
        detailLine(document).add(PageRun::Plain, error->locationText());
        if (!error->objectName().isEmpty())
            detailLine(document).add(PageRun::Plain, error->objectName());
        if (!error->sourceText().isEmpty())
            writeStretch(detailLine(document), *error);
        if (const adt::List<com::String>* comments = error->comments()) {
            adt::List<com::String>::Iterate each(comments);
            com::String comment;
            while (each.next(comment))
                detailLine(document).add(PageRun::Plain, comment);
        }
    }
    return document;
}

qv::Document* ErrorPage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* page = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    for (const PageParagraph& paragraph : document()) {
        write->newPara(page, false);
        writeParagraph(write, paragraph);
    }
    write->close();
    return page;
}

}  // namespace framework
