// The picker of one code of a classification: a grid of codes and descriptions, a tree of folders
// that open and close in place for a classification with folder levels, a flat list otherwise.
// The chosen code and its description go to the caller's answer and the page moves on.
//
// The page retains its answer; the classification belongs to the schema, which outlives it. The
// rows are kept here as data (the grid the toolkit draws from them): each row is an Item.
#pragma once

#include <functional>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "shell/PageModel.h"
#include "values/comState.h"

namespace var {
class Classification;
}

namespace framework {

class ModelOfClassification;

class SelectClassificationPage : public com::Object {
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

    // "Select an %s" before a title beginning with a vowel or H (either case), else "Select a %s".
    com::String title() const;
    // Builds the rows afresh, preselecting (and opening the folders down to) the answer's code,
    // which is then emptied.
    void makeDocument();
    // The state's name above the grid, for a classification that depends on the state.
    const std::vector<PageParagraph>& paragraphs() const { return _paragraphs; }
    const std::vector<Item>& rows() const { return _rows; }
    // The grid's highlighted row, or -1.
    int highlighted() const { return _highlighted; }
    void highlight(int row) { _highlighted = row; }
    // The description cell of a row: the "+" or "-" link of a folder, the indent, the description.
    PageParagraph descriptionCell(int row) const;

    // Opens or closes a folder row; other rows stay as they are.
    void toggle(int row);
    // A folder row is toggled; any other selectable row is assigned to the answer and the page
    // moves on.
    void chooseHighlighted();
    // The focus menu's links: "Select highlighted item" and "Collapse highlighted item".
    bool canSelectHighlighted() const;
    bool canCollapseHighlighted() const;

    // Runs when the page moves on (the process's next step).
    std::function<void()> onNextStep;

    void dealloc() override;

private:
    SelectClassificationPage(ModelOfClassification* classification, var::Classification* answer,
                             const com::State& state);
    // Inserts the rows under the row at the index (a folder of level L) after it; answers how
    // many rows were inserted (with the open descendants).
    int insertChildren(int row, const com::String& preselect);
    bool isValidCode(const com::String& code) const;
    const Item* highlightedItem() const;

    var::Classification* _answer;
    ModelOfClassification* _classification;
    std::vector<Item> _rows;
    std::vector<PageParagraph> _paragraphs;
    int _highlighted = -1;
    bool _built = false;
    com::State _state;
};

}  // namespace framework
