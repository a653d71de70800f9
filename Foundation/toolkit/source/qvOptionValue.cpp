#include "toolkit/qvOptionValue.h"

#include <cctype>
#include <climits>

#include "core/comException.h"
#include "platform/MessageBox.h"
#include "platform/WindowMessages.h"
#include "platform/WindowSystem.h"
#include "system/comClipboard.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvManager.h"
#include "toolkit/qvWindow.h"
#include "ui/themeNamed.h"
#include "ui/winFont.h"
#include "ui/winPen.h"

namespace qv {

namespace {

const com::String& emptyString()
{
    static const com::String empty;
    return empty;
}

win::Font* plainFont() { return win::Font::plain(1000); }
win::Font* boldFont() { return win::Font::bold(1000); }
win::Font* markFont() { return win::Font::windings(2250); }
win::Font* starFont() { return win::Font::windingsBold(1000); }

}  // namespace

// ---- Items ----------------------------------------------------------------------------------

void OptionItem::dealloc()
{
    _object.clear();
    com::Object::dealloc();
}

void OptionItem::setText(const com::String& text)
{
    if (text == _text)
        return;
    _text = text;
    if (_owner != nullptr && _owner->owner != nullptr)
        _owner->owner->itemsDidChange();
}

void OptionItem::setCode(const com::String& code)
{
    _code = code;
    if (_owner != nullptr && _owner->owner != nullptr)
        _owner->owner->itemsDidChange();
}

bool OptionItem::next(OptionItem*& out) const
{
    if (_owner == nullptr)
        return false;
    const int i = _owner->indexOf(this);
    if (i < 0 || i + 1 >= static_cast<int>(_owner->items.size()))
        return false;
    out = _owner->items[static_cast<size_t>(i + 1)];
    return true;
}

bool OptionItem::previous(OptionItem*& out) const
{
    if (_owner == nullptr)
        return false;
    const int i = _owner->indexOf(this);
    if (i <= 0)
        return false;
    out = _owner->items[static_cast<size_t>(i - 1)];
    return true;
}

bool OptionItem::last(OptionItem*& out) const
{
    if (_owner == nullptr || _owner->items.empty())
        return false;
    out = _owner->items.back();
    return true;
}

void OptionItem::remove()
{
    if (_owner != nullptr)
        _owner->remove(this);
}

// ---- The shared value -----------------------------------------------------------------------

void OptionValueState::dealloc()
{
    for (OptionItem* item : items) {
        item->_owner = nullptr;
        item->release();
    }
    items.clear();
    owner = nullptr;
    com::Object::dealloc();
}

// Removing the selected item selects the one that moves into its place, or the new last one,
// or nothing when the list becomes empty, whatever the optional setting says.
void OptionValueState::remove(OptionItem* item)
{
    com::Retained<OptionValueState> keep(this);
    const int i = indexOf(item);
    if (i < 0)
        return;
    const int s = selected, n = static_cast<int>(items.size());
    if (i < s)
        selected = s - 1;
    if (selected >= n - 1)
        selected = n - 2;
    if (n == 1)
        selected = -1;
    items.erase(items.begin() + i);
    item->_owner = nullptr;
    item->release();
    if (i == s && owner != nullptr)
        owner->selectionDidChange();
    if (owner != nullptr)
        owner->itemsDidChange();
}

int OptionValueState::indexOf(const OptionItem* item) const
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item)
            return static_cast<int>(i);
    return -1;
}

// ---- Handles --------------------------------------------------------------------------------

OptionValue::OptionValue(int optional) : _value(new Value()) { _value->optional = optional; }

OptionValue::OptionValue(Owner* owner, int optional) : _owner(owner)
{
    if (owner == nullptr)
        throw e::Assertion("owner!=0", __FILE__, __LINE__);
    _value = new Value();
    _value->optional = optional;
    _value->bound = this;
    _value->owner = owner;
}

OptionValue::OptionValue(Owner* owner, OptionValue& other) : _owner(owner)
{
    if (owner == nullptr)
        throw e::Assertion("owner!=0", __FILE__, __LINE__);
    Value* value = other._value;
    if (OptionValue* previous = value->bound) {
        // An older menu follows this value: it keeps an empty value of its own, and the
        // reference it held passes to this handle.
        Value* fresh = new Value();
        fresh->optional = value->optional;
        fresh->bound = previous;
        fresh->owner = previous->_owner;
        previous->_value = fresh;
    } else {
        value->retain();
    }
    value->bound = this;
    value->owner = owner;
    _value = value;
}

OptionValue::~OptionValue()
{
    if (_value->bound == this) {
        _value->bound = nullptr;
        _value->owner = nullptr;
    }
    _value->release();
}

Field* OptionValue::ownerField() const { return _value->owner != nullptr ? _value->owner->field() : nullptr; }

OptionItem* OptionValue::append()
{
    // The count is checked before the list grows: it never wraps.
    COM_ASSERT(_value->items.size() < static_cast<size_t>(INT_MAX));
    OptionItem* item = new OptionItem();
    item->_owner = _value;
    _value->items.push_back(item);
    if (_value->items.size() == 1 && _value->optional == 0) {
        _value->selected = 0;
        if (_value->owner != nullptr)
            _value->owner->selectionDidChange();
    }
    if (_value->owner != nullptr)
        _value->owner->itemsDidChange();
    return item;
}

OptionItem* OptionValue::addItem(const com::String& text)
{
    Glyph::PaintLock lock(ownerField());
    com::Retained<Value> keep(_value);
    OptionItem* item = append();
    item->setText(text);
    return item;
}

OptionItem* OptionValue::addItem(int number, const com::String& text)
{
    OptionItem* item = addItem(text);
    item->setValue(number);
    return item;
}

void OptionValue::addNoYes(bool yes)
{
    Glyph::PaintLock lock(ownerField());
    addItem(0, com::String("No"));
    addItem(1, com::String("Yes"));
    select(yes ? 1 : 0);
}

void OptionValue::removeItem(OptionItem* item)
{
    if (item == nullptr)
        throw e::Assertion("item!=0", __FILE__, __LINE__);
    if (item->_owner != _value)
        throw e::Assertion("item->_value==this", __FILE__, __LINE__);
    _value->remove(item);
}

void OptionValue::removeSelected()
{
    if (OptionItem* item = selectedItem())
        removeItem(item);
}

void OptionValue::removeAll()
{
    com::Retained<Value> keep(_value);
    for (OptionItem* item : _value->items) {
        item->_owner = nullptr;
        item->release();
    }
    _value->items.clear();
    if (_value->selected != -1) {
        _value->selected = -1;
        if (_value->owner != nullptr)
            _value->owner->selectionDidChange();
    }
    if (_value->owner != nullptr)
        _value->owner->itemsDidChange();
}

void OptionValue::select(int index)
{
    if (index == _value->selected)
        return;
    if (index == -1) {
        if (_value->optional != Optional)
            throw e::Assertion("_optional==Optional", __FILE__, __LINE__);
    } else if (index < 0 || index >= itemCount()) {
        throw e::Assertion("as>=0 && as<_numberOfItems", __FILE__, __LINE__);
    }
    _value->selected = index;
    if (_value->owner != nullptr)
        _value->owner->selectionDidChange();
}

void OptionValue::selectItem(OptionItem* item)
{
    if (item != nullptr && item->_owner == _value)
        select(_value->indexOf(item));
}

template <class Match>
bool OptionValue::find(Match match, OptionItem*& out) const
{
    for (OptionItem* item : _value->items) {
        if (match(*item)) {
            out = item;
            return true;
        }
    }
    return false;
}

bool OptionValue::findItemByCode(const com::String& code, OptionItem*& out) const
{
    return find([&](const OptionItem& item) { return item.code().compareTo(code) == 0; }, out);
}

bool OptionValue::findItemByValue(int number, OptionItem*& out) const
{
    return find([&](const OptionItem& item) { return item.value() == number; }, out);
}

bool OptionValue::findItemByText(const com::String& text, OptionItem*& out) const
{
    return find([&](const OptionItem& item) { return item.text().compareTo(text) == 0; }, out);
}

bool OptionValue::findItemByTextIgnoringCase(const com::String& text, OptionItem*& out) const
{
    return find([&](const OptionItem& item) { return item.text().compareToIgnoringCase(text) == 0; }, out);
}

namespace {

template <class Find, class Key>
bool selectFound(OptionValue& value, Find find, const Key& key)
{
    OptionItem* item = nullptr;
    if (!(value.*find)(key, item))
        return false;
    value.selectItem(item);
    return true;
}

}  // namespace

bool OptionValue::selectByCode(const com::String& code)
{
    return selectFound(*this, &OptionValue::findItemByCode, code);
}
bool OptionValue::selectByValue(int number) { return selectFound(*this, &OptionValue::findItemByValue, number); }
bool OptionValue::selectByText(const com::String& text)
{
    return selectFound(*this, &OptionValue::findItemByText, text);
}
bool OptionValue::selectByTextIgnoringCase(const com::String& text)
{
    return selectFound(*this, &OptionValue::findItemByTextIgnoringCase, text);
}

OptionItem* OptionValue::selectedItem() const
{
    return _value->selected >= 0 ? _value->items[static_cast<size_t>(_value->selected)] : nullptr;
}

bool OptionValue::getSelectedItem(OptionItem*& out) const
{
    OptionItem* item = selectedItem();
    if (item != nullptr)
        out = item;
    return item != nullptr;
}

int OptionValue::selectedValue() const
{
    OptionItem* item = selectedItem();
    return item != nullptr ? item->value() : 0;
}

bool OptionValue::getSelectedValue(int& out) const
{
    OptionItem* item = selectedItem();
    out = item != nullptr ? item->value() : 0;
    return item != nullptr;
}

bool OptionValue::getSelectedBoolean(bool& out) const
{
    int number = 0;
    const bool found = getSelectedValue(number);
    out = number != 0;
    return found;
}

const com::String& OptionValue::selectedCode() const
{
    OptionItem* item = selectedItem();
    return item != nullptr ? item->code() : emptyString();
}

const com::String& OptionValue::selectedText() const
{
    OptionItem* item = selectedItem();
    return item != nullptr ? item->text() : emptyString();
}

bool OptionValue::itemAt(int index, OptionItem*& out) const
{
    if (index < 0 || index >= itemCount())
        return false;
    out = _value->items[static_cast<size_t>(index)];
    return true;
}

bool OptionValue::nextItem(const OptionItem* item, OptionItem*& out) const
{
    return item != nullptr && item->_owner == _value && item->next(out);
}

bool OptionValue::previousItem(const OptionItem* item, OptionItem*& out) const
{
    return item != nullptr && item->_owner == _value && item->previous(out);
}

// ---- The menu -------------------------------------------------------------------------------

OptionMenu* OptionMenu::create(int optional) { return com::autorelease(new OptionMenu(optional)); }

OptionMenu* OptionMenu::create(OptionValue& shared) { return com::autorelease(new OptionMenu(shared)); }

void OptionMenu::dealloc()
{
    _changed.clear();
    _enter.clear();
    if (_popup && _popup->handle() != 0)
        _popup->sendClose();
    _popup.clear();
    Field::dealloc();
}

int OptionMenu::markWidth() { return markFont()->width(MarkCharacter); }
int OptionMenu::starWidth() { return starFont()->width(StarCharacter); }

void OptionMenu::setCodeAfterText(bool after)
{
    if (after == _codeAfterText)
        return;
    _codeAfterText = after;
    repaint();
}

void OptionMenu::setNeedsLayout()
{
    if (Para* owner = para())
        owner->setNeedsLayout();
}

void OptionMenu::measure()
{
    win::Font* plain = plainFont();
    win::Font* bold = boldFont();
    _top = plain->ascent() + 2;
    _bottom = plain->descent() + 2;
    _minimalWidth = plain->width(com::String("Minimal Size"));
    for (OptionItem* item : _value.value()->items) {
        int w = markWidth() + 18;
        if (!item->code().isEmpty())
            w += bold->width(item->code()) + bold->spaceWidth();
        w += plain->width(item->text()) + plain->spaceWidth();
        if (item->marked())
            w += starWidth();
        _minimalWidth = std::max(_minimalWidth, w);
    }
    _width = _minimalWidth;
}

void OptionMenu::itemSize(Metrics& out)
{
    const int w = _minimalWidth;
    out.desired = w;
    out.minimum = std::max(72, 4 * w / 10);
    out.natural = 8 * w / 10;
    out.maximum = w;
}

void OptionMenu::layoutInLine(Para::LineBuilder& builder)
{
    builder.commitWord(this);
    Metrics metrics;
    itemSize(metrics);
    const bool cut = builder.x + builder.pendingSpaceWidth + metrics.desired > builder.rightLimit;
    if (cut && builder.x > builder.lineStartX && builder.wrapIndent + metrics.desired <= builder.rightLimit) {
        builder.breakIfNotEmpty(this);
        builder.unjustifyLine();
        builder.overflowed = true;
    }
    ItemOfPara::layoutInLine(builder);
}

void OptionMenu::drawMark(Canvas& canvas, int x, int y)
{
    win::Font* plain = plainFont();
    win::Font* mark = markFont();
    win::ApplyFont font(canvas, mark);
    const int baseline = y + _top + plain->descent() +
        (mark->ascent() + mark->descent() - plain->ascent() - plain->descent()) / 2 - mark->descent();
    canvas.drawText(x + 3, baseline, &MarkCharacter, 1);
}

void OptionMenu::paint(Canvas& canvas, int x, int y)
{
    using namespace theme::named;
    Canvas::Push push(canvas, isEnabled() ? &entry : &entryInactive, &entryInk, false);
    const win::Rect box(x, y, x + _width, y + height());
    canvas.fillPaper(box);
    canvas.drawTopLeftEdge(box, entryShadow.pen());
    canvas.drawUpDownArrows(x + _width - 7, y + _top / 2, entryInk.value());
    OptionItem* item = _value.selectedItem();
    if (item == nullptr)
        return;
    if (canvas.focus() != this || !isEnabled())
        drawMark(canvas, x, y);
    const win::Rect area(x, y, x + _width - ArrowRoom, y + height());
    win::Font* plain = plainFont();
    win::Font* bold = boldFont();
    int at = markWidth() + 3;
    auto piece = [&](win::Font* font, const char* text, int length) {
        win::ApplyFont selected(canvas, font);
        canvas.drawTextClipped(at, _top, text, length, area);
    };
    if (!_codeAfterText && !item->code().isEmpty()) {
        piece(bold, item->code().cString(), item->code().length());
        at += bold->width(item->code()) + plain->spaceWidth();
    }
    if (item->marked()) {
        piece(starFont(), &StarCharacter, 1);
        at += starWidth();
    }
    piece(plain, item->text().cString(), item->text().length());
    if (_codeAfterText && !item->code().isEmpty()) {
        at += plain->width(item->text()) + plain->spaceWidth();
        piece(bold, item->code().cString(), item->code().length());
    }
}

void OptionMenu::paintFocus(Canvas& canvas, int x, int y)
{
    if (_value.isNothingSelected())
        return;
    Canvas::Push push(canvas, nullptr, &theme::named::entryInk, false);
    drawMark(canvas, x, y);
}

void OptionMenu::copy()
{
    OptionItem* item = _value.selectedItem();
    if (item == nullptr)
        return;
    com::Clipboard clipboard(nativeWindow());
    clipboard.empty();
    if (item->code().isEmpty())
        clipboard.setText(item->text());
    else
        clipboard.setText(com::String::formatted("%s: %s", item->code().text(), item->text().text()));
}

bool OptionMenu::firstFocus(Glyph*& out)
{
    if (!mayTakeFocus())
        return false;
    out = this;
    return true;
}

void OptionMenu::setCursor(int x, int y) { win::Window::showCursor(HandCursor); }

void OptionMenu::cancelMode()
{
    if (!_popup)
        return;
    com::Retained<Window> popup = _popup;
    if (popup->handle() != 0)
        popup->sendClose();
    repaint();
}

bool OptionMenu::openPopup()
{
    cancelMode();
    if (_value.itemCount() < 2) {
        setFocus();
        return false;
    }
    Manager* manager = findManager();
    qv::Window* window = manager != nullptr ? manager->window() : nullptr;
    if (window == nullptr || window->handle() == 0)
        return false;
    win::Point at;
    origin(at);
    window->clientToScreen(at);
    manager->setFocus(this);
    _popup = Window::open(window, this, at, win::Rect(3, 2, 2, 2), _minimalWidth);
    return _popup;
}

void OptionMenu::popupDidClose(Window* window)
{
    if (window != _popup.get())
        return;
    _popup.clear();
    repaint();
}

Glyph::Capture* OptionMenu::mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y)
{
    com::Retained<OptionMenu> keep(this);
    if (!isEnabled() || !openPopup())
        return nullptr;
    win::Point at;
    origin(at);
    nativeWindow()->clientToScreen(at);
    return _popup->startCapture(support, at, x, y);
}

bool OptionMenu::keyDown(int key)
{
    com::Retained<OptionMenu> keep(this);
    if (_popup) {
        // Enter in the open list only chooses and closes it: the menu keeps the focus, so that
        // Tab goes on from it. Running enter as well moved the focus on unseen, and the Tab that
        // followed went a field too far (past the last field, round to the first).
        com::Retained<Window> popup = _popup;
        return popup->handleKey(key);
    }
    switch (key) {
    case platform::VK_RETURN: _enter.call(this); return true;
    case platform::VK_UP:
    case platform::VK_DOWN:
        if (openPopup())
            _popup->handleKey(key);
        return true;
    default: return false;
    }
}

bool OptionMenu::character(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    if (!(std::isalnum(u) || std::ispunct(u) || std::isblank(u)))
        return false;
    com::Retained<OptionMenu> keep(this);
    if (_popup)
        return _popup->handleCharacter(c);
    // Closed, the menu chooses as it is typed, without opening its list: a person who types a
    // letter and then Tab has chosen what the box shows.
    const std::vector<OptionItem*>& items = _value.value()->items;
    if (items.empty())
        return false;
    const int row = _typeAhead.find(items, _value.selectedIndex(), c);
    if (row < 0)
        platform::WindowSystem::current().beep(platform::MB_OK);
    else
        _value.select(row);
    return true;
}

bool OptionMenu::focusRect(win::Rect& out)
{
    win::Point at;
    origin(at);
    out = win::Rect(at, win::Size(_width, height()));
    return true;
}

Glyph* OptionMenu::glyphAt(int x, int y)
{
    if (isEnabled() && _value.itemCount() > 0 && x >= 0 && x < _width && y >= 0 && y < height())
        return this;
    return nullptr;
}

void OptionMenu::selectionDidChange()
{
    com::Retained<OptionMenu> keep(this);
    repaint();
    _changed.call(this);
}

}  // namespace qv
