// A demonstration page written through the writers, for the rendered reference image and the
// benchmark: a heading, a form of labels, fields and values, an option strip, a starred heading,
// a small grid of agents, and the save and discard links. `rows` sets the number of form rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "EntriesTestSupport.h"
#include "entries/FormWriter.h"
#include "entries/GridEntry.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvSect.h"

namespace entriestest {

// The agents' grid: a header and one row an agent.
class AgentGrid : public fabrication::GridEntry {
public:
    using GridEntry::GridEntry;
    void writeGrid(fabrication::GridWriter& writer) override
    {
        writer.addHeaderRow();
        writer.writeTextCell(com::String("{Agent.name}"));
        writer.writeTextCell(com::String("{Agent.code}"));
        writer.writeTextCell(com::String("{Office}"));
        const char* rows[][3] = {{"Smith, John", "A-100", "Melbourne"},
                                 {"Nguyen, Anh", "A-101", "Geelong"},
                                 {"O'Brien, Mary", "A-102", "Ballarat"}};
        int identity = 0;
        for (const auto& row : rows) {
            writer.addRowForIdentity(++identity, 0);
            for (const char* cell : row)
                writer.writeTextCell(com::String(cell));
        }
    }
};

class DemoForm {
public:
    explicit DemoForm(int rows = 6) : _rows(rows)
    {
        _entries.push_back(std::make_unique<TextEntry>(_root, _agent.name));
        _entries.push_back(std::make_unique<TextEntry>(_root, _agent.note));
        _agent.code.set(com::String("A-100"));
        _agent.note.set(com::String("Works from the Geelong office"));
        _agent.office.setIdentity(12);
    }

    // A new document of the page; autoreleased.
    qv::Document* write()
    {
        _root.releaseFields();
        qv::Document* document = qv::Document::create();
        fabrication::PageWriter page(document);
        page.heading(com::String("{Agent|s}"));
        page.writeText(com::String("Each {Agent} belongs to one {Office}; fields marked * are required."));
        {
            fabrication::FormWriter form(page, true);
            form.writeHeading(com::String("{Add} {a Agent}"));
            form.writeSubheading(com::String("Details"));
            form.writeEntry(*_entries[0]);
            form.writeEntry(*_entries[1]);
            form.writeValueWithLabel(_agent.code);
            form.writeReferValueWithLabel(_agent.office);
            for (int row = 4; row < _rows; ++row) {
                form.writeFieldLabel(com::String::formatted("Detail %d", row - 3), row % 2 == 0);
                form.writeFormat("Value of detail %d", row - 3);
            }
            form.writeOptionLinks(fabrication::noRight(), 1, 1, com::String("Detail"), true);
            form.writeOptionLinks(fabrication::noRight(), 1, 2, com::String("Common {Agent|s}"), true);
            form.writeMoreLink(fabrication::noRight());
            form.writeStarredHeading(com::String("{Office|s}"));
        }
        page.writeGridEntry(_grid);
        page.linkLine(fabrication::noRight(), com::String("Save Changes"));
        page.setShortcut(16467);
        page.linkLine(fabrication::noRight(), com::String("Discard Changes"));
        page.setShortcut(16452);
        return document;
    }

private:
    int _rows;
    Schema _schema;
    Agent _agent{_schema};
    RootEntries _root;
    std::vector<std::unique_ptr<TextEntry>> _entries;
    AgentGrid _grid{_root};
};

}  // namespace entriestest
