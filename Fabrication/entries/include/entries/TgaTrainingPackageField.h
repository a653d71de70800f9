// The training package field of the register import pages, and the page that lists every package.
//
// TgaTrainingPackageField is a single-line field: the user types a package title (with suggestions
// from the register) and the field resolves it to the package's identifier. When the title names no
// package or several, or the user presses the field's button, the field opens
// SelectTrainingPackagePage, which lists every package and hands the chosen one back. The field
// keeps the title as its text and the identifier both as a member and as the text's message; the
// message is its memory of the package chosen last, so two packages that share a title stay apart
// until the user types again.
//
// The field is a member of its page (not owned, never null) and lives as long as it; `write` makes
// a new edit on every build of the page's document and retains it. The selection page is counted,
// retains its answer and its grid, and lives for one process. GUI thread only.
#pragma once

#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "system/comClosure.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPage.h"
#include "values/comEditText.h"

namespace var {
class Classification;
}

namespace qv {
class Grid;
class Link;
class OptionMenu;
class Write;
}  // namespace qv

namespace fabrication {

class TgaTrainingPackageField : public com::DisableCopying {
public:
    static constexpr int MaximumLength = 100;

    // Asserts "page".
    TgaTrainingPackageField(qv::Page* page, bool mayBeBlank);
    ~TgaTrainingPackageField() override;

    // The edit over the text, with suggestions and the button.
    void write(qv::Write* write);
    // A blank field or a resolved title; otherwise the selection page opens (interactive, or a
    // title that does not name exactly one package) or the page's "Attention" says the field may
    // not be blank.
    bool validate(bool interactive);
    bool hasFocus() const;
    void focus();

    const com::String& identifier() const { return _identifier; }
    com::EditText& text() { return _text; }
    qv::Edit* edit() const { return _edit; }
    // Runs (with null) after the field was confirmed.
    com::Closure<com::Object*> onChange;

    // The edit's closures.
    void choose(qv::Edit* edit = nullptr);
    void textChanged(qv::Edit* edit) { _text.clearMessage(); }
    void editingDone(qv::Edit* edit);
    void suggest(qv::Edit* edit, qv::Edit::Suggestions& suggestions);
    void suggestionTaken(qv::Edit* edit, qv::Edit::Suggestions& suggestions, int value, com::Object* object);
    // The completion of the selection page's process.
    void chosen(qv::Page* parent, com::Object* answer, bool& accepted);

private:
    bool resolve();

    bool _mayBeBlank;
    com::Retained<qv::Edit> _edit;
    com::String _identifier;
    com::EditText _text;
    qv::Page* _page;
};

// Every training package of the register in a grid, by name or by code; the highlighted one
// becomes the answer.
class SelectTrainingPackagePage : public qv::Page {
public:
    // Autoreleased; retains the answer.
    static SelectTrainingPackagePage* create(var::Classification* answer);

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeGridMenu(qv::Grid* grid, bool hasFocus) override;
    void dealloc() override;

    qv::Grid* grid() const { return _grid; }
    int order() const { return _order; }
    // The first selected row's package becomes the answer and the process moves on.
    void select();

private:
    explicit SelectTrainingPackagePage(var::Classification* answer);
    void selectionChanged(qv::Grid* grid);
    void activated(qv::Grid* grid) { select(); }
    void selectFromLink(qv::Link*) { select(); }
    void cancelFromLink(qv::Link*) { cancelProcess(); }
    void orderChosen(qv::OptionMenu*);

    var::Classification* _answer;
    com::Retained<qv::Grid> _grid;
    int _order = 1;
    qv::OptionValue _orderOptions;
    // The packages of the rows, by row number (the block's identity).
    std::vector<com::Retained<var::Classification>> _rows;
};

}  // namespace fabrication
