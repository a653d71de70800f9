/*
 * Writes a menu one item at a time: headings, labels, texts, links, options and ticks. Most items
 * begin with beginItem, which records the item's kind and forgets the previous one, and startLine,
 * which opens a new paragraph. The setters and action calls that follow apply to the item just
 * written and throw if its kind is another, so they must come before the next item. A link that
 * the rule greys is kept apart from a live one, and one that is not shown leaves no link at all,
 * yet callers treat the three alike. finish closes the writing and hands over a menu the writer
 * made itself.
 */
#include "entries/MenuWriter.h"

#include <cstdarg>

#include "WriterLinks.h"
#include "WriterSupport.h"
#include "core/comException.h"
#include "entries/FabricationApplication.h"
#include "entries/LinkNumber.h"
#include "schema/Localize.h"
#include "ui/winFont.h"

namespace fabrication {

namespace {

constexpr int HeadingIndent = 10;
constexpr int WrapExtra = 10;
constexpr int LinkGap = 10;

// Stand-ins for the action of an item that was not written: callers may always assign an action,
// and what they assign is dropped the next time a stand-in is handed out.
template <class Holder>
Holder& unwritten()
{
    // There is one holder for each closure type, so an unwritten link and an unwritten tick do not
    // disturb each other. An action stays in it only until the next call for the same type.
    static Holder holder;
    holder.clear();
    return holder;
}

using writing::formatted;
using writing::showItem;

}  // namespace

// The writer makes its own menu here, and _answer and _menu are the same object.
MenuWriter::MenuWriter() : _answer(qv::Menu::create(0)), _write(qv::Write::create()) { _menu = _answer; }

// Writes into the caller's menu and leaves _answer empty. finish then returns null, and setTitle
// and setType throw, because the menu is not this writer's to hand over or change.
MenuWriter::MenuWriter(qv::Menu* menu) : _menu(menu), _write(qv::Write::create()) {}

MenuWriter::MenuWriter(const com::String& title) : MenuWriter() { _answer->setTitle(framework::localize(title)); }

MenuWriter::~MenuWriter() { _write->close(); }

// Clearing the pointers keeps a setter from reaching back to an earlier item. Clearing _started
// means nothing can be appended until startLine has opened a paragraph.
void MenuWriter::beginItem(int kind)
{
    _building = kind;
    _label = nullptr;
    _link = nullptr;
    _greyed = nullptr;
    _optionMenu = nullptr;
    _tick = nullptr;
    _started = false;
}

// The paragraph before is closed first. Wrapped lines go 10 further in than the first: an item
// under a heading starts at 10 and wraps at 20.
void MenuWriter::startLine(int indent)
{
    _write->close();
    _write->newPara(_menu, false);
    _write->setLeftIndent(indent);
    _write->setWrapIndent(indent + WrapExtra);
    _started = true;
}

// The line is passed in so that the exception points to the setter that was called out of turn and
// not to this check.
void MenuWriter::requireBuilding(int kind, const char* expression, int line) const
{
    if (_building != kind)
        throw e::Assertion(expression, __FILE__, line);
}

qv::Grid* MenuWriter::beginParagraph(int alignment, int selectionMode)
{
    beginItem(Nothing);
    startLine(0);
    return _write->grid(selectionMode);
}

// Null means either that the menu belongs to the caller or that no paragraph was written, so an
// empty menu is never handed out.
qv::Menu* MenuWriter::finish()
{
    _write->close();
    if (!_answer || _menu->firstPara() == nullptr)
        return nullptr;
    return _answer;
}

void MenuWriter::setTitle(const com::String& text)
{
    if (!_answer)
        throw e::Assertion("_answer", __FILE__, __LINE__);
    _answer->setTitle(framework::localize(text));
}

void MenuWriter::setType(int type)
{
    if (!_answer)
        throw e::Assertion("_answer", __FILE__, __LINE__);
    _answer->setType(type);
}

void MenuWriter::heading(const com::String& text)
{
    beginItem(Nothing);
    startLine(0);
    _write->boldFontByStep(3);
    _write->textString(framework::localize(text));
    _write->plainFont(1000);
    // Stays in force for the rest of the menu: items before the first heading keep the earlier
    // indent, items after it start at 10.
    _indent = HeadingIndent;
}

void MenuWriter::label(const com::String& text)
{
    beginItem(Label);
    startLine(_indent);
    _label = _write->label();
    _write->textString(framework::localize(text));
    _write->endLink();
}

void MenuWriter::setLabelEnabled(bool enabled)
{
    requireBuilding(Label, "_building==Label", __LINE__);
    if (_label != nullptr)
        _label->setEnabled(enabled);
}

void MenuWriter::text(const com::String& text)
{
    beginItem(Nothing);
    startLine(_indent);
    _write->textString(framework::localize(text));
}

// A null format returns before beginItem, so the item being built stays the current one.
void MenuWriter::textFormat(const char* format, ...)
{
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    com::String line = formatted(format, arguments);
    va_end(arguments);
    text(line);
}

// The four format calls differ only in which flags they fix: this one ends the line and uses the
// plain font.
void MenuWriter::linkFormat(const LinkRule& rule, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String line = formatted(format, arguments);
    va_end(arguments);
    writeLink(rule, true, true, line);
}

void MenuWriter::linkStyledFormat(const LinkRule& rule, bool plain, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String line = formatted(format, arguments);
    va_end(arguments);
    writeLink(rule, true, plain, line);
}

void MenuWriter::linkWithCloseFormat(const LinkRule& rule, bool close, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String line = formatted(format, arguments);
    va_end(arguments);
    writeLink(rule, close, true, line);
}

void MenuWriter::writeLinkFormat(const LinkRule& rule, bool close, bool plain, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String line = formatted(format, arguments);
    va_end(arguments);
    writeLink(rule, close, plain, line);
}

// The kind is set before the test for showing. A link that is not shown therefore still counts as
// the current item, and later setters find no link and do nothing instead of throwing.
void MenuWriter::writeLink(const LinkRule& rule, bool close, bool plain, const com::String& text)
{
    beginItem(Link);
    if (!showItem(rule.greys()))
        return;
    startLine(_indent);
    writeLinkOnLine(rule, close, plain, text);
}

// Continues the open line, so the item before must have left it open: a text does, and so does a
// link written with close false. beginItem cannot be used here because it would clear _started;
// the item's fields are reset by hand instead. A link that is not shown leaves the line open for
// the next one.
void MenuWriter::appendLinkStyled(const LinkRule& rule, bool close, bool plain, const com::String& text)
{
    if (!_started)
        throw e::Assertion("_started", __FILE__, __LINE__);
    _building = Link;
    _label = nullptr;
    _link = nullptr;
    _greyed = nullptr;
    _optionMenu = nullptr;
    _tick = nullptr;
    if (!showItem(rule.greys()))
        return;
    writeLinkOnLine(rule, close, plain, text);
}

void MenuWriter::writeLinkOnLine(const LinkRule& rule, bool close, bool plain, const com::String& text)
{
    _write->setFont(plain ? win::Font::plain(1000) : win::Font::bold(1000));
    qv::Link* link = WriterLinks::open(*_write);
    _write->textString(framework::localize(text));
    _write->endLink();
    // Just one of _greyed and _link is set. linkAction looks only at _link, so an action meant for
    // a greyed link is dropped, while its number, object and shortcut still reach it.
    if (rule.greys()) {
        link->setGreyed(true);
        _greyed = link;
    } else {
        _link = link;
    }
    guardLink(*link, rule, text);
    // Kept for setLinkEnabled, which builds the guard again from the plain rule and caption.
    _rule = rule;
    _linkText = text;
    _write->plainFont(1000);
    // Closing only bars further appends; the paragraph itself is closed by the next startLine,
    // finish or the destructor. An open line gets a gap of 10 before the next piece.
    if (close)
        _started = false;
    else
        _write->horizontalSkip(LinkGap);
}

void MenuWriter::appendText(const com::String& text)
{
    if (!_started)
        throw e::Assertion("_started", __FILE__, __LINE__);
    _write->textString(framework::localize(text));
}

// Can be called more than once for the same link; the last call counts. Each call starts from the
// rule as written, so an unmet need from an earlier call does not stay in the reason.
void MenuWriter::setLinkEnabled(std::initializer_list<LinkNeed> needs)
{
    requireBuilding(Link, "_building==Link", __LINE__);
    const char* unmet = firstUnmet(needs);
    if (_link != nullptr) {
        // Asked again where a writer's later needs replace its first.
        _link->setEnabled(unmet == nullptr);
        // The old guard and tip must go first. guardLink returns at once for a rule that is none,
        // so once all needs are met an earlier refusal would otherwise remain on the link.
        _link->setGuard(nullptr);
        _link->setTip(com::String());
        guardLink(*_link, unmet != nullptr ? _rule.greyedIf(true, com::String(unmet)) : _rule, _linkText);
    } else if (_greyed != nullptr) {
        // The greyed link keeps its rule's guard and tip, because the denial matters more than an
        // unmet need. Only whether it answers its key follows the needs.
        _greyed->setAnswersKey(unmet == nullptr);
    }
}

// Zero means no shortcut, and a second key for the same link throws. A greyed link takes the key
// without showing it. For a live link the key is also written on the line at the current position,
// so this call belongs directly after the link.
void MenuWriter::setShortcut(int key)
{
    requireBuilding(Link, "_building==Link", __LINE__);
    if (_greyed != nullptr && key != 0) {
        if (_greyed->shortCut() != 0)
            throw e::Assertion("0==_link->shortCut()", __FILE__, __LINE__);
        _greyed->setShortCut(key);
        return;
    }
    if (_link == nullptr || key == 0)
        return;
    if (_link->shortCut() != 0)
        throw e::Assertion("0==_link->shortCut()", __FILE__, __LINE__);
    _link->setShortCut(key);
    _write->shortCutKey(key, true);
}

// A greyed link gets the number too, unlike the action.
void MenuWriter::setLinkValue(int number)
{
    requireBuilding(Link, "_building==Link", __LINE__);
    if (qv::Link* link = _link != nullptr ? _link : _greyed)
        setLinkNumber(link, number);
}

void MenuWriter::setLinkObject(com::Object* object)
{
    requireBuilding(Link, "_building==Link", __LINE__);
    if (qv::Link* link = _link != nullptr ? _link : _greyed)
        link->setParameterObject(object);
}

com::Closure<qv::Link*>& MenuWriter::linkAction()
{
    requireBuilding(Link, "_building==Link", __LINE__);
    return _link != nullptr ? _link->action() : unwritten<com::Closure<qv::Link*>>();
}

// The caption is localized before the colon is added, so the lookup key is the bare text.
void MenuWriter::option(const com::String& text, qv::OptionValue& value)
{
    beginItem(Option);
    startLine(_indent);
    com::String caption = framework::localize(text);
    caption.appendText(": ");
    _write->textString(caption);
    _optionMenu = _write->optionMenuForValue(value);
}

com::Closure<qv::OptionMenu*>& MenuWriter::optionAction()
{
    requireBuilding(Option, "_building==Option", __LINE__);
    return _optionMenu != nullptr ? _optionMenu->changed() : unwritten<com::Closure<qv::OptionMenu*>>();
}

// The box comes first and the words after it; only the box is kept, so setTickEnabled and
// tickAction act on it and not on the text.
void MenuWriter::tick(const com::String& text, qv::TickValue& value)
{
    beginItem(Tick);
    startLine(_indent);
    _tick = _write->tickForValue(value);
    _write->text(" ");
    _write->textString(framework::localize(text));
}

void MenuWriter::setTickEnabled(bool enabled)
{
    requireBuilding(Tick, "_building==Tick", __LINE__);
    if (_tick != nullptr)
        _tick->setEnabled(enabled);
}

com::Closure<qv::Tick*>& MenuWriter::tickAction()
{
    requireBuilding(Tick, "_building==Tick", __LINE__);
    return _tick != nullptr ? _tick->changed() : unwritten<com::Closure<qv::Tick*>>();
}

}  // namespace fabrication
