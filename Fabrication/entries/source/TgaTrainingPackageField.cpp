// The training package field and the page that lists the packages.

#include "entries/TgaTrainingPackageField.h"

#include "EditClosures.h"

#include "core/comException.h"
#include "entries/MenuWriter.h"
#include "entries/Tga.h"
#include "reference/catSuggest.h"
#include "reference/varReference.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"

namespace fabrication {

// The page is required from the start, since validate shows its messages on it and choose starts
// the selection process there.
TgaTrainingPackageField::TgaTrainingPackageField(qv::Page* page, bool mayBeBlank)
    : _mayBeBlank(mayBeBlank), _text(MaximumLength), _page(page)
{
    if (!page)
        throw e::Assertion("page", __FILE__, __LINE__);
}

TgaTrainingPackageField::~TgaTrainingPackageField()
{
    // The handlers point at this object, and the document may hold the edit for longer; unbinding
    // keeps a late event from reaching a destroyed field.
    if (_edit)
        editing::unbind(_edit);
}

void TgaTrainingPackageField::write(qv::Write* write)
{
    // The field may be written more than once. The former edit is unbound before it is replaced,
    // so the handlers hang on the newest one.
    if (_edit)
        editing::unbind(_edit);
    _edit = write->editText(_text, com::String("Retail Training Package"), 30);
    _edit->setSuggest(true);
    _edit->setButton(true);
    using Field = TgaTrainingPackageField;
    editing::bind(_edit.get(), this,
                  editing::EditHandlers<Field>{&Field::choose, &Field::textChanged, &Field::editingDone,
                                               &Field::suggest, &Field::suggestionTaken});
}

bool TgaTrainingPackageField::hasFocus() const { return _edit && _edit->hasFocus(); }

void TgaTrainingPackageField::focus()
{
    if (_edit)
        _edit->setFocus();
}

// Walks the packages by title: a title shared by several packages resolves only to the one the
// message remembers.
bool TgaTrainingPackageField::resolve()
{
    // The message holds the identifier of the package settled last, which is what tells packages
    // of one title apart.
    const com::String previous(_text.message().text());
    const com::String typed = _text.text();
    // Held over the whole walk, because currentName and currentIdentifier read whichever record
    // the cycle stands on.
    TgaLock lock;
    cat::Cycle* byName = TgaTrainingPackage::byName();
    if (!byName)
        throw e::Assertion("TgaTrainingPackage::byName()", __FILE__, __LINE__);
    int count = 0;
    cat::Table* concrete = nullptr;
    for (bool on = byName->first(concrete); on; on = byName->next(concrete)) {
        const com::String name = TgaTrainingPackage::currentName();
        if (!name.equalsIgnoringCase(typed))
            continue;
        _identifier = TgaTrainingPackage::currentIdentifier();
        // Say codes P and Q share the typed title. With "Q" in the message, P is counted and
        // passed by, and Q ends the walk with true. With an empty message both are counted, and a
        // count of 2 gives false. A title found once is accepted whatever the message says.
        if (!previous.isEmpty() && previous.equals(_identifier))
            return true;
        ++count;
    }
    return count == 1;
}

// A false answer may mean that the selection page has been started, in which case the package
// arrives later through chosen(). The interactive flag matters for blank text alone: text that
// does not resolve opens the page either way.
bool TgaTrainingPackageField::validate(bool interactive)
{
    if (_text.isEmpty()) {
        if (_mayBeBlank) {
            // The identifier must go with the text, or a blank field would still name the former
            // package.
            _identifier.clear();
            return true;
        }
        if (interactive)
            choose();
        else
            _page->showAttention(com::String("Training Package cannot be left blank!"));
        return false;
    }
    if (resolve()) {
        // Remembered so that the next resolve() of an unchanged, shared title finds the same
        // package again.
        _text.setMessage(_identifier);
        return true;
    }
    choose();
    return false;
}

void TgaTrainingPackageField::editingDone(qv::Edit*)
{
    // Listeners hear of the edit when the field is valid, so they can rely on text and identifier
    // belonging together.
    if (validate(true))
        onChange.call(nullptr);
}

void TgaTrainingPackageField::suggestionTaken(qv::Edit*, qv::Edit::Suggestions&, int, com::Object* object)
{
    // A suggestion that comes without its object is validated as non-interactive, so blank text
    // then gives a message instead of the selection page.
    if (validate(object != nullptr)) {
        // validate() leaves the message alone when it accepts blank text; setting it here makes it
        // follow the cleared identifier too.
        _text.setMessage(_identifier);
        onChange.call(nullptr);
    } else {
        _text.clearMessage();
    }
}

// Two passes fill one list up to the same maximum, title matches first, so identifier matches get
// the room that is left.
void TgaTrainingPackageField::suggest(qv::Edit*, qv::Edit::Suggestions& suggestions)
{
    const com::String typed = _text.text();
    if (typed.isEmpty())
        return;
    TgaLock lock;
    cat::Table* packages = TgaTrainingPackage::table();
    if (!packages)
        throw e::Assertion("TgaTrainingPackage::table()", __FILE__, __LINE__);
    // Titles that hold the text, as the suggest index offers them; then identifiers it begins.
    cat::Suggest::Iterate offered(TgaTrainingPackage::suggest(), typed.text());
    cat::Table* offeredTable = nullptr;
    // The room is tested before next(), so a full list does not move the iterator on.
    while (suggestions.count < qv::Edit::MaximumSuggestions && offered.next(offeredTable)) {
        const com::String title = TgaTrainingPackage::currentName();
        int at = 0;
        // The index may offer a title that does not hold the typed text as one run; such a title
        // is skipped. For the others, at receives where the run begins, which the highlighting
        // below needs.
        if (!title.findTextIgnoringCase(typed.text(), at))
            continue;
        qv::Edit::Suggestion suggestion;
        suggestion.text.appendHighlighted(at, typed.length(), title);
        suggestion.detail.set(TgaTrainingPackage::currentIdentifier());
        // The record is taken while the iterator still stands on it; after the next step the table
        // would give another.
        suggestion.setObject(packages->record());
        suggestions.add(suggestion);
    }
    cat::Cycle* byIdentifier = TgaTrainingPackage::byIdentifier();
    cat::Table* concrete = nullptr;
    for (bool on = byIdentifier->first(concrete); on && suggestions.count < qv::Edit::MaximumSuggestions;
         on = byIdentifier->next(concrete)) {
        const com::String identifier = TgaTrainingPackage::currentIdentifier();
        // Typing "ab" finds an identifier "ABC10" but not "XAB10". The match lies in the detail,
        // so the title is set below without highlighting.
        if (!identifier.hasPrefixIgnoringCase(typed))
            continue;
        qv::Edit::Suggestion suggestion;
        suggestion.text.set(TgaTrainingPackage::currentName());
        suggestion.detail.set(identifier);
        suggestion.setObject(packages->record());
        suggestions.add(suggestion);
    }
}

void TgaTrainingPackageField::choose(qv::Edit*)
{
    // The same object goes to the page and to the completion: select() assigns the chosen row into
    // it, and chosen() reads it back. It starts with the field's present identifier and text.
    var::Classification* answer = var::Classification::create(_identifier, _text.text());
    com::Retained<qv::Process> process;
    process.adopt(new qv::Process());
    process->setCompletion(qv::Page::Completion(this, &TgaTrainingPackageField::chosen), answer);
    process->appendStep(SelectTrainingPackagePage::create(answer));
    _page->startProcess(process);
}

void TgaTrainingPackageField::chosen(qv::Page*, com::Object* answer, bool&)
{
    auto* chosen = dynamic_cast<var::Classification*>(answer);
    // A missing answer, one of another type or one without a code leaves the field as it was.
    if (!chosen || chosen->code().isEmpty())
        return;
    // The text first: its change handler forgets the message, which then takes the new code.
    _text.setString(chosen->text());
    _identifier = chosen->code();
    _text.setMessage(_identifier);
}

// ---- The selection page -------------------------------------------------------------------------

SelectTrainingPackagePage::SelectTrainingPackagePage(var::Classification* answer)
    : qv::Page("Select a Training Package"), _answer(com::retain(answer))
{}

// The page is returned autoreleased, so a caller that keeps it must retain it.
SelectTrainingPackagePage* SelectTrainingPackagePage::create(var::Classification* answer)
{
    return com::autorelease(new SelectTrainingPackagePage(answer));
}

void SelectTrainingPackagePage::dealloc()
{
    // Balances the retain made in the constructor. The base's dealloc follows last, after this
    // class has let go of what it holds.
    com::release(_answer);
    _answer = nullptr;
    _grid.clear();
    _rows.clear();
    qv::Page::dealloc();
}

qv::Document* SelectTrainingPackagePage::makeDocument(qv::Glyph*& focus)
{
    _grid.clear();
    // The document is made again on a refresh, so the options are added once and just reselected
    // afterwards. Their values, 1 for Name and 0 for Code, are also what the package iterator
    // takes as its order.
    if (_orderOptions.itemCount() == 0) {
        _orderOptions.addItem(1, com::String("Name"));
        _orderOptions.addItem(0, com::String("Code"));
    }
    _orderOptions.selectByValue(_order);

    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, true);
    _grid = write->grid(1);
    _grid->selectionChanged().bind(this, &SelectTrainingPackagePage::selectionChanged);
    _grid->activation().bind(this, &SelectTrainingPackagePage::activated);
    com::Retained<qv::Lay> lay = qv::Lay::create();
    lay->addBlock(_grid, qv::Block::Band);
    for (const char* heading : {"Code", "Name"}) {
        write->newPara(lay->cell(), false);
        write->boldFont(1000);
        write->text(heading);
    }
    _rows.clear();
    TgaTrainingPackage::Iterate packages(_order);
    TgaTrainingPackage package;
    while (packages.next(package)) {
        // The row's identity is its index in _rows, which select() uses to get back to the
        // package. The two must be filled in step, and _rows is emptied for each new grid.
        const int row = static_cast<int>(_rows.size());
        _rows.emplace_back(var::Classification::create(package.code, package.name));
        lay->addBlock(_grid, qv::Block::Row, row, 0);
        for (const com::String* cell : {&package.code, &package.name}) {
            write->newPara(lay->cell(), false);
            write->plainFont(1000);
            write->textString(*cell);
        }
    }
    lay->releaseBlock();
    write->close();
    focus = _grid;
    return document;
}

void SelectTrainingPackagePage::selectionChanged(qv::Grid* grid)
{
    // The menu's first link is greyed by the selection, so the menu is made again when the
    // selection changes, provided the page is in front.
    if (isFore())
        refreshGridMenu(grid);
}

qv::Menu* SelectTrainingPackagePage::makeGridMenu(qv::Grid* grid, bool)
{
    MenuWriter menu(com::String("Training Packages"));
    qv::Block* selected = nullptr;
    const bool none = !(_grid && _grid->findFirstSelectedBlock(selected) && selected);
    menu.link(LinkRule().greyedIf(none, com::String("Choose a Training Package in the list first.")),
              com::String("Select highlighted item"));
    menu.linkAction().bind(this, &SelectTrainingPackagePage::selectFromLink);
    menu.link(noRight(), com::String("Cancel"));
    menu.linkAction().bind(this, &SelectTrainingPackagePage::cancelFromLink);
    menu.option(com::String("Sort By"), _orderOptions);
    menu.optionAction().bind(this, &SelectTrainingPackagePage::orderChosen);
    return menu.finish();
}

void SelectTrainingPackagePage::orderChosen(qv::OptionMenu*)
{
    int chosen = 1;
    // Choosing the order already in use changes nothing and so causes no refresh.
    if (_orderOptions.getSelectedValue(chosen) && chosen != _order) {
        _order = chosen;
        refresh();
    }
}

void SelectTrainingPackagePage::select()
{
    qv::Block* selected = nullptr;
    if (!_grid || !_grid->findFirstSelectedBlock(selected) || !selected)
        return;
    const int row = selected->identity();
    // The identity comes from the grid, so it is checked against _rows before it serves as an
    // index.
    if (row < 0 || row >= static_cast<int>(_rows.size()))
        return;
    // Assigned in place, since the process's completion holds this very object, and before
    // nextStep(), which moves the process on.
    _answer->assign(_rows[static_cast<size_t>(row)]);
    nextStep();
}

}  // namespace fabrication
