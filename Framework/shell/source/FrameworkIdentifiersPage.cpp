/*
 * Lists the identifiers that table models number automatically and lets a person enable, disable
 * and edit them. loadItems() builds one item per automated field, lays its stored
 * [FrameworkIdentifier] row over the defaults and links items that share a counter. makeDocument()
 * turns the items into grid rows that carry their item, so the menu and its actions find their
 * target through the selected row. Disabling writes at once, while enabling and editing go through
 * a lightbox whose checks must pass before store() writes. Both writes work on a copy of the data
 * and give it to the item after the commit.
 */
#include "shell/FrameworkIdentifiersPage.h"

#include <algorithm>

#include "ShellCommon.h"
#include "ShellLinks.h"
#include "containers/comAtom.h"
#include "core/comException.h"
#include "core/comInteger.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableIdentifier.h"
#include "shell/FrameworkApplication.h"
#include "shell/PageModel.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvWrite.h"
#include "values/comCharacterSet.h"

namespace framework {

using namespace shellcommon;

namespace {

// What a format may hold: every visible character, no blank.
com::CharacterSet visibleCharacters()
{
    // The loop yields the 94 characters from '!' (33) to '~' (126). With the closing zero that
    // makes 95, so 128 is enough.
    char text[128];
    int length = 0;
    for (char c = '!'; c <= '~'; ++c)
        text[length++] = c;
    text[length] = 0;
    return com::CharacterSet(text);
}

// The edit texts of the lightbox are given the addresses of these two sets, so they live at
// namespace scope and outlast each lightbox.
const com::CharacterSet formatCharacters = visibleCharacters();
const com::CharacterSet digits("0123456789");

bool sameName(const odbc::CharT& a, const odbc::CharT& b) { return a.sameAs(b); }

}  // namespace

// Copies column by column. A field added to Data has to be added here too, or it is lost when a
// row is loaded and when disableSelected() or store() works on its copy.
void FrameworkIdentifiersPage::Data::assign(const Data& other)
{
    format.assign(other.format);
    identity.assign(other.identity);
    isEnabled.assign(other.isEnabled);
    name.assign(other.name);
    ordinal.assign(other.ordinal);
    previous.assign(other.previous);
    share.assign(other.share);
}

// Joins the titles of the table and the field: a table titled "Order" with a field titled "Number"
// gives "Order Number". The list, the share options and the refusal in saveChanges() all show this
// text.
com::String FrameworkIdentifiersPage::Item::title() const
{
    return com::String::formatted("%s %s", model->table()->title().text(), model->title().text());
}

FrameworkIdentifiersPage::FrameworkIdentifiersPage() : qv::Page("Automatic Identifiers") {}

FrameworkIdentifiersPage* FrameworkIdentifiersPage::create()
{
    return com::autorelease(new FrameworkIdentifiersPage());
}

void FrameworkIdentifiersPage::dealloc()
{
    // The links between items are cut before the list lets go of them, so that items which point
    // at each other cannot keep each other alive.
    _grid.clear();
    for (com::Retained<Item>& item : _items)
        item->shared.clear();
    _items.clear();
    _remembered.clear();
    qv::Page::dealloc();
}

void FrameworkIdentifiersPage::loadItems()
{
    // The items are built once for each page. Later rebuilds reuse the same objects, which is what
    // lets _remembered be compared by pointer.
    if (_loaded)
        return;
    _loaded = true;
    com::AutoreleaseScope scope;
    Framework::Tables::Iterate tables(application()->framework());
    while (ModelOfTable* table = tables.next()) {
        ModelOfTable::Fields::Iterate fields(table);
        while (ModelOfTableField* field = fields.next()) {
            // A field counts when it is an identifier and its model asks for automation; every
            // other field of the table is passed over.
            auto* identifier = dynamic_cast<ModelOfTableIdentifier*>(field);
            if (!identifier || !identifier->automate())
                continue;
            com::Retained<Item> item;
            item.adopt(new Item(identifier));
            // These are the values of an identifier that has no row yet: the model's own format,
            // disabled, counting from 0. The identity is left alone, and store() takes a null
            // identity as the sign that it must insert and not update.
            item->data.format.setString(identifier->automateFormat());
            item->data.isEnabled.set(0);
            item->data.name.setString(identifier->identifierName());
            item->data.ordinal.set(0);
            item->data.previous.set(0);
            _items.push_back(item);
        }
    }
    // Without identifiers no row could match.
    if (_items.empty())
        return;
    odbc::Command* command = application()->queryCommand();
    command->execute("select [format], [_identity], [isEnabled], [name], [_ordinal], [previous], [share] from "
                     "[FrameworkIdentifier]");
    Data row;
    while (command->fetch()) {
        // The numbers are the positions in the select list, counted from 1, so the list and these
        // calls have to change together.
        command->getChar(1, row.format);
        command->getInteger(2, row.identity);
        command->getInteger(3, row.isEnabled);
        command->getChar(4, row.name);
        command->getInteger(5, row.ordinal);
        command->getInteger(6, row.previous);
        command->getChar(7, row.share);
        // Rows are matched to fields by name. A row whose name fits no item is dropped, and an
        // item without a row keeps the defaults set above.
        auto found = std::find_if(_items.begin(), _items.end(),
                                  [&](const com::Retained<Item>& item) { return sameName(item->data.name, row.name); });
        if (found != _items.end())
            (*found)->data.assign(row);
    }
    command->reset();
    // Shares are linked in a second pass, because a row may name an identifier whose own row is
    // read later. A name that fits no item leaves the link empty, while the share column keeps its
    // text.
    for (com::Retained<Item>& item : _items) {
        if (item->data.share.isNull())
            continue;
        auto found = std::find_if(_items.begin(), _items.end(), [&](const com::Retained<Item>& other) {
            return sameName(other->data.name, item->data.share);
        });
        if (found != _items.end())
            item->shared = *found;
    }
}

qv::Document* FrameworkIdentifiersPage::makeDocument(qv::Glyph*& focus)
{
    loadItems();
    // The old grid is let go before anything new is built. A page without identifiers thus ends
    // with no grid, which selectedItem() and select() allow for.
    _grid.clear();
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    if (_items.empty()) {
        write->text("There are no automatic identifiers.");
        write->close();
        return document;
    }
    com::Retained<qv::Lay> lay = qv::Lay::create();
    _grid = write->grid(1);
    _grid->selectionChanged().bind(static_cast<qv::Page*>(this), &qv::Page::refreshGridMenu);
    _grid->activation().bind(this, &FrameworkIdentifiersPage::activated);
    writeGridHeadings(lay, _grid, write, {"Name", "Enabled", "Format", "Previous"});
    qv::Block* selected = nullptr;
    // Two passes put the enabled identifiers first and keep the order of loading within each
    // group. With A disabled, B enabled and C enabled, the rows come out as B, C, A.
    for (bool enabled : {true, false}) {
        for (com::Retained<Item>& item : _items) {
            if (item->data.isEnabled.isTrue() != enabled)
                continue;
            // The row carries its item as parameter object, and selectedItem() reads it back from
            // there.
            qv::Block* row = lay->addBlockWithParameterObject(_grid, qv::Block::Row, item, 0);
            if (item.get() == _remembered.get())
                selected = row;
            writeGridCell(lay, write, item->title());
            writeGridCell(lay, write, enabled ? "Yes" : "No");
            if (item->data.share.isNull()) {
                writeGridCell(lay, write, item->data.format.text());
                writeGridCell(lay, write, com::integerText(item->data.previous.value()));
            } else {
                // An identifier that shares has no format or counter of its own, so one wide cell
                // names the identifier it draws on in place of the last two columns.
                write->newPara(lay->cell(2), false);
                write->boldFont(1000);
                if (item->shared)
                    write->textString(item->shared->title());
            }
        }
    }
    lay->releaseBlock();
    write->close();
    selectRow(_grid, selected);
    focus = _grid;
    return document;
}

// Takes the selection from the grid that is shown now, so it has to run before the page is
// rebuilt. With no row selected it clears what was remembered.
void FrameworkIdentifiersPage::remember() { _remembered = selectedItem(); }

// Works with or without a grid. The item is remembered first, so if no grid stands yet, the next
// makeDocument() selects its row; if one does, the focus moves there now.
void FrameworkIdentifiersPage::select(Item* item)
{
    _remembered = item;
    qv::Block* block = nullptr;
    if (_grid && _grid->findBlockByParameterObject(block, item))
        _grid->moveFocusTo(block, false);
}

// Gives null when there is no grid, when no row is selected or when the row carries something
// other than an item. Callers have to expect that.
FrameworkIdentifiersPage::Item* FrameworkIdentifiersPage::selectedItem() const
{
    qv::Block* block = nullptr;
    if (!_grid || !_grid->findFirstSelectedBlock(block) || !block)
        return nullptr;
    return dynamic_cast<Item*>(block->parameterObject());
}

namespace {

const char* const HighlightFirst = "Highlight an identifier of the list first.";

}  // namespace

// Builds the menu from the selected row as it is at this moment, which is why makeDocument() binds
// a change of selection to refreshGridMenu(). A grid other than the page's own gets no menu.
qv::Menu* FrameworkIdentifiersPage::makeGridMenu(qv::Grid* grid, bool hasFocus)
{
    if (grid != _grid.get())
        return nullptr;
    Item* item = selectedItem();
    const bool enabled = item && item->data.isEnabled.isTrue();
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("Enabled Identifiers"));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    qv::Link* edit = write->link(ShellLinks::pass());
    edit->action().bind(this, &FrameworkIdentifiersPage::editLink);
    // Editing is offered for enabled identifiers. A disabled one reaches the same lightbox through
    // the second link, whose save also enables it.
    if (!hasFocus || item == nullptr)
        qv::disableForReason(*edit, com::String("Edit Identifier"), com::String(HighlightFirst));
    else if (!enabled)
        qv::disableForReason(*edit, com::String("Edit Identifier"),
                             com::String("The identifier is not enabled: enable it first."));
    write->text("Edit Identifier");
    write->endLink();
    write->nextPara();
    qv::Link* toggle = write->link(ShellLinks::pass());
    toggle->action().bind(this, &FrameworkIdentifiersPage::toggleLink);
    if (!hasFocus || item == nullptr)
        qv::disableForReason(*toggle, com::String(enabled ? "Disable Identifier" : "Enable Identifier"),
                             com::String(HighlightFirst));
    write->text(enabled ? "Disable Identifier" : "Enable Identifier");
    write->endLink();
    write->close();
    return menu;
}

// Disabling needs no further input and is written directly. Enabling needs a format and a counter
// or a share, so it opens the lightbox. With no selection the second branch is taken, and
// editSelected() returns at once.
void FrameworkIdentifiersPage::toggleLink(qv::Link*)
{
    Item* item = selectedItem();
    if (item && item->data.isEnabled.isTrue())
        disableSelected();
    else
        editSelected();
}

void FrameworkIdentifiersPage::disableSelected()
{
    // The item is retained for the whole method, since refresh() at the end replaces the grid it
    // was found through.
    com::Retained<Item> item = selectedItem();
    if (!item)
        return;
    com::AutoreleaseScope scope;
    Data copy;
    // The change is made on a copy. If the statement or the commit throws, the item still shows
    // what was loaded. The row has an identity here, because an item becomes enabled only by a
    // stored row or by store().
    copy.assign(item->data);
    copy.isEnabled.set(0);
    odbc::Command* command = application()->alterCommand();
    odbc::Transaction transaction(command);
    // The parameter numbers follow the question marks of the statement from left to right, not the
    // columns of the table.
    command->bindIntegerParameter(1, 1, copy.isEnabled);
    command->bindIntegerParameter(2, 1, copy.identity);
    command->bindIntegerParameter(3, 1, copy.ordinal);
    command->execute("update [FrameworkIdentifier] set [_ordinal] = [_ordinal] + 1, [isEnabled] = ? where "
                     "[_identity] = ? and [_ordinal] = ?");
    command->resetParameters();
    transaction.commit();
    // Keeps the copy level with the row. If the item was read with ordinal 4, the statement
    // matches 4 and leaves 5 in the row, and the next update from this page must ask for 5.
    copy.ordinal.set(copy.ordinal.value() + 1);
    item->data.assign(copy);
    _remembered = item;
    refresh();
}

void FrameworkIdentifiersPage::editSelected()
{
    Item* item = selectedItem();
    if (!item)
        return;
    // Remembered before the lightbox opens, so that the same row is selected when the list is
    // built again.
    _remembered = item;
    showLightboxForAnswer(FrameworkIdentifiersEdit::create(_items, item),
                          qv::Lightbox::Completion(this, &FrameworkIdentifiersPage::edited), nullptr, nullptr);
}

// ---- The edit lightbox -----------------------------------------------------------------------

FrameworkIdentifiersEdit::FrameworkIdentifiersEdit(const FrameworkIdentifiersPage::Items& items,
                                                   FrameworkIdentifiersPage::Item* item)
    : _items(items), _item(item)
{
    // Both fields take at most as many characters as the identifier is long. The format accepts
    // visible characters, the counter digits.
    const int length = item->model->length();
    _formatText = std::make_unique<com::EditText>(length, &formatCharacters);
    _previousText = std::make_unique<com::EditText>(length, &digits);
    _formatText->setString(item->data.format.text());
    _previousText->setString(com::integerText(item->data.previous.value()));
    // The first option carries no object, and chosenShare() therefore returns null for it. That
    // null means "own format and counter" throughout this class.
    _shareValue.addItem(0, "Not shared");
    _shareValue.select(0);
    for (const com::Retained<FrameworkIdentifiersPage::Item>& other : items) {
        // Offers the other identifiers that are enabled and have a counter of their own. If the
        // present share has been disabled since, it is not offered and the choice stays at "Not
        // shared".
        if (other.get() == item || !other->data.isEnabled.isTrue() || !other->data.share.isNull())
            continue;
        qv::OptionItem* option = _shareValue.addItem(other->title());
        option->setObject(other);
        if (other.get() == item->shared.get())
            _shareValue.selectItem(option);
    }
}

FrameworkIdentifiersEdit* FrameworkIdentifiersEdit::create(const FrameworkIdentifiersPage::Items& items,
                                                           FrameworkIdentifiersPage::Item* item)
{
    if (!item)
        throw e::Assertion("item", __FILE__, __LINE__);
    return com::autorelease(new FrameworkIdentifiersEdit(items, item));
}

void FrameworkIdentifiersEdit::dealloc()
{
    // The controls go before _shareValue is emptied, since the menu was built over it.
    _formatEdit.clear();
    _previousEdit.clear();
    _shareMenu.clear();
    _shareValue.removeAll();
    _items.clear();
    _item.clear();
    qv::Lightbox::dealloc();
}

qv::Document* FrameworkIdentifiersEdit::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Document::create();
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    write->boldFontByStep(3);
    write->text(_item->data.isEnabled.isTrue() ? "Edit Identifier" : "Enable Identifier");
    write->newPara(document, false);
    com::Retained<qv::Lay> lay = qv::Lay::create();
    qv::Grid* grid = write->grid(1);
    writeFormRow(lay, grid, write, "Share:");
    _shareMenu = qv::OptionMenu::create(_shareValue);
    _shareMenu->changed().bind(this, &FrameworkIdentifiersEdit::shareChanged);
    _shareMenu->enter().bind(this, &FrameworkIdentifiersEdit::shareEntered);
    // One option means there is just "Not shared", and the menu has nothing to choose from.
    _shareMenu->setEnabled(_shareValue.itemCount() > 1);
    write->append(_shareMenu);
    writeFormRow(lay, grid, write, "Format:");
    _formatEdit = qv::Edit::createForText(*_formatText, "WHS#####", 0);
    _formatEdit->onReturn.bind(this, &FrameworkIdentifiersEdit::formatEntered);
    write->append(_formatEdit);
    writeFormRow(lay, grid, write, "Previous:");
    _previousEdit = qv::Edit::createForText(*_previousText, "200", 0);
    _previousEdit->onReturn.bind(this, &FrameworkIdentifiersEdit::previousEntered);
    write->append(_previousEdit);
    lay->releaseBlock();
    write->newPara(document, false);
    write->plainFont(1000);
    write->link(ShellLinks::pass())->action().bind(this, &FrameworkIdentifiersEdit::saveLink);
    write->text("Save Changes");
    write->endLink();
    write->text("  ");
    write->link(ShellLinks::pass())->action().bind(this, &FrameworkIdentifiersEdit::discardLink);
    write->text("Discard Changes");
    write->endLink();
    write->close();
    // Must follow the creation of all three controls: it greys the two edits when the identifier
    // already shares, and the focus is chosen after it.
    enableFields();
    focus = _shareMenu->isEnabled() ? static_cast<qv::Glyph*>(_shareMenu) : _formatEdit;
    return document;
}

FrameworkIdentifiersPage::Item* FrameworkIdentifiersEdit::chosenShare() const
{
    qv::OptionItem* option = _shareValue.selectedItem();
    return option ? dynamic_cast<FrameworkIdentifiersPage::Item*>(option->object()) : nullptr;
}

// Format and counter belong to the identifier that is shared, so both edits are closed to typing
// while a share is chosen.
void FrameworkIdentifiersEdit::enableFields()
{
    const bool own = chosenShare() == nullptr;
    if (_formatEdit)
        _formatEdit->setEnabled(own);
    if (_previousEdit)
        _previousEdit->setEnabled(own);
}

void FrameworkIdentifiersEdit::fail(qv::Glyph* field, const com::String& message)
{
    if (field)
        field->setFocus();
    _attention = message;
    showAttention(message);
}

// With a share chosen the other two fields are greyed, so Enter saves straight away. Without one
// it leads on to the format.
void FrameworkIdentifiersEdit::shareEntered(qv::OptionMenu*)
{
    if (chosenShare())
        saveChanges();
    else if (_formatEdit)
        _formatEdit->setFocus();
}

void FrameworkIdentifiersEdit::formatEntered(qv::Edit*)
{
    if (checkFormat() && _previousEdit)
        _previousEdit->setFocus();
}

// Passes with three hashes anywhere or with a hash at the end: "WHS#####" has five, "A#" ends in
// one, but "A##B" has two and ends in B, so it fails. An empty format fails as well. With a share
// chosen the text is not looked at, because store() discards it.
bool FrameworkIdentifiersEdit::checkFormat()
{
    if (chosenShare())
        return true;
    const com::String& format = _formatText->text();
    int hashes = 0;
    for (int i = 0; i < format.length(); ++i)
        hashes += format.characterAtIndex(i) == '#';
    if (hashes >= 3 || (format.length() > 0 && format.characterAtIndex(format.length() - 1) == '#'))
        return true;
    fail(_formatEdit, "Format must contain at least 3 hash characters (or end in a hash)");
    return false;
}

bool FrameworkIdentifiersEdit::checkPrevious()
{
    if (chosenShare())
        return true;
    bool empty = false;
    int value = 0;
    if (!com::parseInteger(_previousText->text().text(), value, empty) || empty) {
        fail(_previousEdit, "Invalid previous number");
        return false;
    }
    // Writes the number back in its plain form, so "007" becomes "7". store() parses this text
    // again without a check of its own, and relies on this method having passed.
    _previousText->setString(com::integerText(value));
    return true;
}

// Returns false with the lightbox still open when a check fails. accept() comes after store(), so
// an exception while writing does not close it as if saved.
bool FrameworkIdentifiersEdit::saveChanges()
{
    _attention = com::String();
    if (!checkFormat() || !checkPrevious())
        return false;
    // A counter that another identifier shares cannot share one itself: the other would read a
    // chain of shares as disabled, and its numbering would stop.
    if (chosenShare()) {
        // Example: B shares A, and A is now to share C. The loop finds B pointing at A and
        // refuses, naming B. Disabled identifiers count too, since their link is still set.
        for (const com::Retained<FrameworkIdentifiersPage::Item>& other : _items) {
            if (other.get() != _item.get() && other->shared.get() == _item.get()) {
                fail(_shareMenu,
                     com::String::formatted("%s shares this identifier, so it cannot share another",
                                            other->title().text()));
                return false;
            }
        }
    }
    store();
    accept();
    return true;
}

// Expects the checks of saveChanges() to have passed. Saving always enables the identifier, also
// when it was opened for editing.
void FrameworkIdentifiersEdit::store()
{
    com::AutoreleaseScope scope;
    FrameworkIdentifiersPage::Item* shared = chosenShare();
    FrameworkIdentifiersPage::Data copy;
    copy.assign(_item->data);
    copy.isEnabled.set(1);
    if (shared) {
        // The share is stored by name, which is what loadItems() matches on. The unused format and
        // counter are written as an empty text and 0, not left at their old values.
        copy.share.assign(shared->data.name);
        copy.format.setString(com::String(""));
        copy.previous.set(0);
    } else {
        copy.share.setNull();
        copy.format.setString(_formatText->text());
        copy.previous.set(com::integerOf(_previousText->text().text()));
    }
    odbc::Command* command = application()->alterCommand();
    odbc::Transaction transaction(command);
    if (copy.identity.isNull()) {
        // Two ways to get a key. If nextIdentity() supplies one, it is inserted with the row;
        // otherwise the database assigns it, and lastIdentity() reads it back after the insert on
        // the same command.
        if (command->nextIdentity("FrameworkIdentifier", copy.identity)) {
            command->bindIntegerParameter(1, 1, copy.identity);
            command->bindCharParameter(2, 1, copy.name);
            command->bindCharParameter(3, 1, copy.format);
            command->bindIntegerParameter(4, 1, copy.isEnabled);
            command->bindIntegerParameter(5, 1, copy.previous);
            command->bindCharParameter(6, 1, copy.share);
            command->execute("insert into [FrameworkIdentifier]([_ordinal], [_identity], [name], [format], "
                             "[isEnabled], [previous], [share]) values (1, ?, ?, ?, ?, ?, ?)");
            command->resetParameters();
        } else {
            command->bindCharParameter(1, 1, copy.name);
            command->bindCharParameter(2, 1, copy.format);
            command->bindIntegerParameter(3, 1, copy.isEnabled);
            command->bindIntegerParameter(4, 1, copy.previous);
            command->bindCharParameter(5, 1, copy.share);
            command->execute("insert into [FrameworkIdentifier]([_ordinal], [name], [format], [isEnabled], "
                             "[previous], [share]) values (1, ?, ?, ?, ?, ?)");
            command->resetParameters();
            command->lastIdentity("FrameworkIdentifier", copy.identity);
        }
        // The insert wrote ordinal 1. Starting from 0 here lets the shared step after the commit
        // arrive at 1, just as an update from 3 arrives at 4.
        copy.ordinal.set(0);
    } else {
        command->bindCharParameter(1, 1, copy.format);
        command->bindIntegerParameter(2, 1, copy.isEnabled);
        command->bindIntegerParameter(3, 1, copy.previous);
        command->bindCharParameter(4, 1, copy.share);
        command->bindIntegerParameter(5, 1, copy.identity);
        command->bindIntegerParameter(6, 1, copy.ordinal);
        command->execute("update [FrameworkIdentifier] set [_ordinal] = [_ordinal] + 1, [format] = ?, [isEnabled] = "
                         "?, [previous] = ?, [share] = ? where [_identity] = ? and [_ordinal] = ?");
        command->resetParameters();
    }
    transaction.commit();
    copy.ordinal.set(copy.ordinal.value() + 1);
    _item->data.assign(copy);
    // The pointer has to follow the share column, because the list, the options and the check in
    // saveChanges() read the pointer and not the name.
    _item->shared = shared;
}

}  // namespace framework
