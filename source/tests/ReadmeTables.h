// The tables of the README and of docs/ as the checks of what they state read them: a Markdown
// table found by its heading row, the cells of its rows, and the names written as code in a cell.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "FolderTestSupport.h"

namespace readme_tables {

// A file of the source tree, by its path from the top.
inline std::string sourceFile(const std::string& path)
{
    return testing_support::readFile(std::string(VANTO_SOURCE_DIR) + "/" + path);
}

inline std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells of each row of the table whose heading row begins with `heading`, below its rule; none
// when the text has no such table. A bar inside code (`a|b`) does not part cells.
inline std::vector<std::vector<std::string>> tableRows(const std::string& text, const std::string& heading)
{
    std::vector<std::vector<std::string>> rows;
    std::size_t at = text.find("\n" + heading);
    if (at == std::string::npos)
        return rows;
    at = text.find('\n', at + 1);  // the rule's line begins after this
    at = at == std::string::npos ? at : text.find('\n', at + 1);
    while (at != std::string::npos && at + 1 < text.size() && text[at + 1] == '|') {
        const std::size_t end = text.find('\n', at + 1);
        const std::string line = text.substr(at + 2, (end == std::string::npos ? text.size() : end) - at - 2);
        std::vector<std::string> cells;
        std::string cell;
        bool code = false;
        for (char c : line) {
            if (c == '`')
                code = !code;
            if (c == '|' && !code) {
                cells.push_back(trimmed(cell));
                cell.clear();
            } else {
                cell += c;
            }
        }
        if (!trimmed(cell).empty())
            cells.push_back(trimmed(cell));
        rows.push_back(cells);
        at = end;
    }
    return rows;
}

// The names written as code in a cell, in order.
inline std::vector<std::string> codeIn(const std::string& cell)
{
    std::vector<std::string> names;
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
        const std::size_t close = cell.find('`', open + 1);
        if (close == std::string::npos)
            break;
        names.push_back(cell.substr(open + 1, close - open - 1));
        open = close;
    }
    return names;
}

// The names written as code in the first cells of the table's rows.
inline std::set<std::string> firstColumnCode(const std::string& text, const std::string& heading)
{
    std::set<std::string> names;
    for (const std::vector<std::string>& row : tableRows(text, heading))
        if (!row.empty())
            for (const std::string& name : codeIn(row.front()))
                names.insert(name);
    return names;
}

}  // namespace readme_tables
