// The picker of a suburb from the national postcode listing: the entries whose locality name
// begins with the text typed in the suburb field, or, when none does, those whose postcode begins
// with the one to four digits typed; at most 100 rows. The chosen suburb, state and postcode go
// to the caller's answer and the page moves on.
//
// The page retains its answer and its cursor over the postcode store. The rows are kept as data;
// the document's grid shows them, one grid row a row (the block's identity is the row's index).
#pragma once

#include <vector>

#include "core/comString.h"
#include "shell/PageModel.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvPage.h"

namespace com {
class Locadex;
}

namespace var {
class Suburb;
}

namespace framework {

class SelectSuburbPage : public qv::Page {
public:
    static constexpr int RowLimit = 100;

    struct Row {
        int entry;  // the index of the store's entry
        com::String suburb, state, postcode, type;
    };

    // Autoreleased; over the process's postcode store.
    static SelectSuburbPage* create(var::Suburb* answer);
    // The same over the store of a cursor.
    static SelectSuburbPage* create(var::Suburb* answer, com::Locadex* cursor);

    // The rows of the search, and the limit or no-match paragraph.
    void makeRows();
    const std::vector<Row>& rows() const { return _rows; }
    // The limit or no-match paragraph after the grid, when there is one.
    const std::vector<PageParagraph>& paragraphs() const { return _paragraphs; }
    int highlighted() const { return _highlighted; }
    void highlight(int row);
    // The highlighted row's entry becomes the answer and the page moves on.
    void chooseHighlighted();
    qv::Grid* grid() const { return _grid; }

    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;

private:
    SelectSuburbPage(var::Suburb* answer, com::Locadex* cursor);
    // Lists the cursor's entry; false (and the limit paragraph) when the limit is reached.
    bool add();
    void gridSelectionChanged(qv::Grid* grid);
    void gridActivated(qv::Grid* grid) { chooseHighlighted(); }
    void chooseFromLink(qv::Link* link) { chooseHighlighted(); }
    void cancelFromLink(qv::Link* link) { cancelProcess(); }

    var::Suburb* _answer;
    com::Locadex* _cursor;
    std::vector<Row> _rows;
    std::vector<PageParagraph> _paragraphs;
    int _highlighted = -1;
    com::Retained<qv::Grid> _grid;
};

}  // namespace framework
