// The picker of one code of a classification: a grid of codes and descriptions, a tree of folders
// that open and close in place for a classification with folder levels, a flat list otherwise.
// The chosen code and its description go to the caller's answer and the page moves on.
//
// The page retains its answer and its classification. The rows are kept here as data, each an
// Item; the grid of the document mirrors them, one grid row a row (the block's identity is the
// row's index), and is filled again whenever a folder opens or closes.
#pragma once

#include <vector>

#include "core/comString.h"
#include "shell/PageModel.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvPage.h"
#include "values/comState.h"

namespace var {
class Classification;
}

namespace framework {

class ModelOfClassification;

class SelectClassificationPage : public qv::Page {
public:
    struct Item {
        com::String code;
        com::String description;
        int level = 0;
        bool isFolder = false;
        bool expanded = false;
        bool selectable = false;
    };

    // Autoreleased; the title reads "Select a ?" until the document is made.
    static SelectClassificationPage* create(ModelOfClassification* classification, var::Classification* answer,
                                            const com::State& state);

    // Builds the rows afresh, preselecting (and opening the folders down to) the answer's code,
    // which is then emptied.
    void makeRows();
    // The state's name above the grid, for a classification that depends on the state.
    const std::vector<PageParagraph>& paragraphs() const { return _paragraphs; }
    const std::vector<Item>& rows() const { return _rows; }
    // The grid's highlighted row, or -1.
    int highlighted() const { return _highlighted; }
    void highlight(int row);
    // The description cell of a row: the "+" or "-" link of a folder, the indent, the description.
    PageParagraph descriptionCell(int row) const;

    // Opens or closes a folder row; other rows stay as they are.
    void toggle(int row);
    // The same for the grid's highlighted row.
    void toggleHighlighted();
    // A folder row is toggled; any other selectable row is assigned to the answer and the page
    // moves on.
    void chooseHighlighted();
    // The focus menu's links: "Select highlighted item" and "Collapse highlighted item".
    bool canSelectHighlighted() const;
    bool canCollapseHighlighted() const;

    qv::Grid* grid() const { return _grid; }
    int indentWidth() const { return _indentWidth; }

    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeFocusMenu(qv::Glyph* glyph) override;
    // "Select an %s" before a title beginning with a vowel or H (either case), else "Select a %s".
    void getTitle(com::String& title, com::String& detail) override;

private:
    SelectClassificationPage(ModelOfClassification* classification, var::Classification* answer,
                             const com::State& state);
    // Inserts the rows under the row at the index (a folder of level L) after it; answers how
    // many rows were inserted (with the open descendants).
    int insertChildren(int row, const com::String& preselect);
    bool isValidCode(const com::String& code) const;
    const Item* highlightedItem() const;
    // The grid's rows from the rows' data, the highlighted one focused and selected.
    void fillGrid();
    void gridSelectionChanged(qv::Grid* grid);
    void gridActivated(qv::Grid* grid) { chooseHighlighted(); }
    void toggleFromLink(qv::Link* link);
    void chooseFromLink(qv::Link* link) { chooseHighlighted(); }
    void collapseFromLink(qv::Link* link) { toggleHighlighted(); }
    void cancelFromLink(qv::Link* link) { cancelProcess(); }

    var::Classification* _answer;
    ModelOfClassification* _classification;
    std::vector<Item> _rows;
    std::vector<PageParagraph> _paragraphs;
    int _highlighted = -1;
    bool _built = false;
    com::State _state;
    com::Retained<qv::Grid> _grid;
    int _indentWidth = 20;
    bool _filling = false;
};

}  // namespace framework
