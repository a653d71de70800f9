/*
 * Turns paragraphs made of typed runs into toolkit output or plain text, and holds small helpers
 * that pages use to build grids and forms. Both paragraph writers go through writeRuns and differ
 * only in whether they accept link runs. The writing helpers keep no state of their own: they
 * advance the writer and lay passed in, so the order of calls decides where text lands.
 */
#include "shell/PageModel.h"

#include <cstdio>

#include "ShellLinks.h"
#include "core/comException.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvWrite.h"

namespace framework {

std::string PageParagraph::text() const
{
    std::string joined;
    for (const PageRun& run : runs) {
        switch (run.kind) {
        case PageRun::Symbol:
            for (int i = 0; i < run.text.length(); ++i) {
                char hex[8];
                // Symbol characters are written as hex codes, so a character of value 0xFC gives
                // "<FC>". The cast to unsigned char stops a negative char from widening to
                // FFFFFFFC.
                std::snprintf(hex, sizeof hex, "<%02X>",
                              unsigned(static_cast<unsigned char>(run.text.characterAtIndex(i))));
                joined += hex;
            }
            break;
        case PageRun::Indent: joined += '\t'; break;
        default: joined += run.text.text(); break;
        }
    }
    return joined;
}

namespace {

// A null link means that link runs are not accepted and throw. A non-null link that holds an empty
// function still writes the link, but nobody is handed it to bind an action.
void writeRuns(qv::Write* write, const PageParagraph& paragraph, int indentWidth,
               const std::function<void(qv::Link*)>* link)
{
    write->setAlignment(paragraph.align == PageParagraph::Centre     ? qv::Para::Centre
                            : paragraph.align == PageParagraph::Full ? qv::Para::Justified
                                                                     : qv::Para::Left);
    write->setWrapIndent(paragraph.spacing);
    for (const PageRun& run : paragraph.runs) {
        switch (run.kind) {
        case PageRun::Plain: write->plainFont(1000); break;
        case PageRun::Bold: write->boldFont(1000); break;
        case PageRun::Symbol: write->windingsFont(1000); break;
        case PageRun::Indent:
            // A positive width gives a fixed skip, so indents line up whatever font is current;
            // zero or less falls back to the writer's own indent.
            if (indentWidth > 0)
                write->horizontalSkip(indentWidth);
            else
                write->indentSpace();
            continue;
        case PageRun::Link:
            if (link == nullptr)
                throw e::Assertion("run.kind!=PageRun::Link", __FILE__, __LINE__);
            write->plainFont(1000);
            if (qv::Link* opened = write->link(ShellLinks::pass()); *link)
                (*link)(opened);
            write->textString(run.text);
            write->endLink();
            continue;
        }
        write->textString(run.text);
    }
    // Puts the plain font back, so that a final bold or symbol run does not carry over into what
    // the caller writes next.
    write->plainFont(1000);
}

}  // namespace

void writeParagraph(qv::Write* write, const PageParagraph& paragraph, int indentWidth)
{
    writeRuns(write, paragraph, indentWidth, nullptr);
}

void writeParagraphWithLinks(qv::Write* write, const PageParagraph& paragraph, int indentWidth,
                             const std::function<void(qv::Link*)>& link)
{
    writeRuns(write, paragraph, indentWidth, &link);
}

// Leaves the writer in the row's second cell, in plain font, ready for the caller to write the
// field itself.
void writeFormRow(qv::Lay* lay, qv::Grid* grid, qv::Write* write, const char* label)
{
    lay->addBlock(grid, qv::Block::Band);
    write->newPara(lay->cell(), false);
    write->setAlignment(qv::Para::Right);
    write->boldFont(1000);
    write->text(label);
    write->newPara(lay->cell(), false);
    write->plainFont(1000);
}

com::String trimmedText(com::EditText& text)
{
    com::String value;
    value.setTrimmed(text.text());
    // The edit text is set only when trimming changed something: " Perth " is replaced by "Perth",
    // while "Perth" is left untouched.
    if (!value.equals(text.text()))
        text.setString(value);
    return value;
}

void writeGridHeadings(qv::Lay* lay, qv::Grid* grid, qv::Write* write, std::initializer_list<const char*> headings)
{
    lay->addBlock(grid, qv::Block::Band);
    for (const char* heading : headings) {
        write->newPara(lay->cell(), false);
        write->boldFont(1000);
        write->text(heading);
    }
}

// Each call takes the lay's next cell, so calls must follow the column order of the headings.
void writeGridCell(qv::Lay* lay, qv::Write* write, const com::String& text)
{
    write->newPara(lay->cell(), false);
    write->plainFont(1000);
    write->textString(text);
}

void selectRow(qv::Grid* grid, qv::Block* row)
{
    if (!row)
        return;
    row->setSelected(true);
    grid->focusBlock(row);
}

bool askForFile(qv::Page* page, file::Path::Dialogs::Kind kind, const char* title, const char* filter,
                const char* extension, file::Path& path)
{
    // The owner handle stays 0 when the page is not in a window.
    platform::WindowHandle owner = 0;
    if (qv::PageWindow* window = page->findWindow())
        owner = window->handle();
    if (kind == file::Path::Dialogs::SaveAs)
        return path.requestFileToSaveAs(owner, title, filter, extension);
    return path.requestFileToOpen(owner, title, filter, extension);
}

}  // namespace framework
