// Helpers of the page tests of the modules above the view pages: the rows of a grid as text, and
// the pages a test opens by name, recorded (each a placeholder page, so nothing of another module
// is needed).
#pragma once

#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "core/comObject.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPara.h"

namespace viewtest {

// The text of a cell: greyed parts in parentheses, links in brackets, an indented paragraph
// after ">".
inline void cellText(qv::Glyph* glyph, std::string& out)
{
    if (auto* text = dynamic_cast<qv::Text*>(glyph)) {
        out += text->text().text();
        return;
    }
    if (auto* para = dynamic_cast<qv::Para*>(glyph); para != nullptr && para->firstIndent() != 0)
        out += ">" + std::to_string(para->firstIndent()) + " ";
    if (auto* link = dynamic_cast<qv::Link*>(glyph)) {
        out += link->isEnabled() ? "[" : "[~";
        return;
    }
    if (auto* label = dynamic_cast<qv::Label*>(glyph)) {
        out += label->isEnabled() ? "" : "(";
        return;
    }
    if (dynamic_cast<qv::EndOfLink*>(glyph)) {
        out += "]";
        return;
    }
    if (dynamic_cast<qv::EndOfLabel*>(glyph)) {
        // A label closes as it opened; only greyed ones were opened with "(".
        const size_t open = out.rfind('(');
        if (open != std::string::npos && out.find(')', open) == std::string::npos)
            out += ")";
        return;
    }
    if (qv::Glyph::Iterate* children = glyph->iterate())
        while (qv::Glyph* child = children->next())
            cellText(child, out);
}

// A row a line: "*" before a row that can be selected, cells joined by "|".
inline std::vector<std::string> gridRows(qv::Grid* grid)
{
    std::vector<std::string> rows;
    if (grid == nullptr)
        return rows;
    com::AutoreleaseScope scope;
    for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock()) {
        std::string row = block->isRow() ? "*" : " ";
        for (qv::Cell* cell = block->firstCell(); cell != nullptr; cell = cell->nextCell()) {
            if (cell != block->firstCell())
                row += "|";
            cellText(cell, row);
        }
        // The "..." link of a cell that does not wrap, there whether or not the text is cut.
        for (size_t at; (at = row.find("[...]")) != std::string::npos;)
            row.erase(at, 5);
        rows.push_back(row);
    }
    return rows;
}

// The pages opened by name that are not built here, with the number and object they were given.
struct Opened {
    std::string name;
    int number;
    com::Object* object;
};

class OpenedPages {
public:
    explicit OpenedPages(std::vector<std::string> names) : _names(std::move(names))
    {
        for (const std::string& name : _names)
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                opened.push_back({name, given.number, given.object});
                return PageFactories::placeholder(name);
            });
    }
    ~OpenedPages()
    {
        for (const std::string& name : _names)
            PageFactories::remove(name);
    }
    std::vector<Opened> opened;

private:
    std::vector<std::string> _names;
};

}  // namespace viewtest
