/*
 * Draws markers, small pieces of a page that can be written again in place. Marker keeps the glyph
 * from its last write and a closure that produces the content; write runs the closure during the
 * first drawing and rewrite runs it again on the cleared glyph. The closure draws through a
 * MarkerWriter, which either borrows the page's Write or owns one made for the rewrite.
 * MarkerWriter remembers its last link and tick, so calls that adjust them come straight after the
 * item is written. ElectWriter collects the items of an Elect and leaves out those its caller
 * marks as skipped.
 */
#include "entries/Marker.h"

#include <cstdarg>

#include "WriterLinks.h"
#include "WriterSupport.h"
#include "core/comException.h"
#include "entries/Entry.h"
#include "entries/WriteDisplay.h"
#include "records/Value.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"
#include "toolkit/qvPageController.h"
#include "ui/winFont.h"

namespace fabrication {

namespace {

// The holder handed out when no tick was written: what is put in it is dropped the next time.
com::Closure<qv::Tick*>& unwrittenTickAction()
{
    // One holder is shared by all writers. Clearing it at each call drops the closure assigned
    // last time, along with whatever that closure kept.
    static com::Closure<qv::Tick*> holder;
    holder.clear();
    return holder;
}

const com::String& fieldTitle(const ValueEntry& entry) { return writing::caption(entry.value()); }

}  // namespace

// ---- Marker ------------------------------------------------------------------------------------

Marker::~Marker() = default;

// The glyph is kept for later rewrites. The local MarkerWriter only borrows the Write, so its
// destructor leaves it open for endMarker, which is needed even when no closure is set.
void Marker::write(qv::Write* write)
{
    if (write == nullptr)
        throw e::Assertion("write", __FILE__, __LINE__);
    _glyph.clear();
    _glyph = write->marker();
    if (!_writer.isEmpty()) {
        MarkerWriter writer;
        writer.attach(write);
        _writer.call(this, writer);
    }
    write->endMarker();
}

void Marker::rewrite(qv::Page* page)
{
    // A marker that has not been written has no glyph, so there is nothing to redraw.
    if (!_glyph)
        return;
    qv::ContentChanging changing(page);
    // This second reference keeps the glyph alive through the redraw, even if the closure causes
    // _glyph to be replaced.
    com::Retained<qv::Marker> glyph = _glyph;
    glyph->clear();
    // A glyph that belongs to no paragraph is left empty; the closure is not run for it.
    if (glyph->para() == nullptr)
        return;
    MarkerWriter writer;
    writer.beginRewrite(glyph);
    _writer.call(this, writer);
    // Closes the rewriting Write while the ContentChanging object still exists. If the closure
    // throws, the writer's destructor does the same.
    writer.clear();
}

void Marker::rewriteOn(com::Object* page) { rewrite(dynamic_cast<qv::Page*>(page)); }

// ---- MarkerWriter ------------------------------------------------------------------------------

MarkerWriter::~MarkerWriter() { release(); }

// Only a Write made by beginRewrite is closed and released; a borrowed one is just forgotten.
// Resetting both fields makes a second call harmless, as when clear is followed by the destructor.
void MarkerWriter::release()
{
    if (_ownsWrite && _write != nullptr) {
        _write->close();
        _write->release();
    }
    _write = nullptr;
    _ownsWrite = false;
}

void MarkerWriter::attach(qv::Write* write)
{
    release();
    _write = write;
}

void MarkerWriter::beginRewrite(qv::Marker* glyph)
{
    release();
    qv::Write* own = qv::Write::create();
    // This reference is the one that release gives back, so the two must stay paired.
    own->retain();
    _write = own;
    _ownsWrite = true;
    _write->rewriteMarker(glyph);
}

void MarkerWriter::clear()
{
    _link = nullptr;
    _tick = nullptr;
    release();
}

void MarkerWriter::text(const com::String& text) { _write->textString(framework::localize(text)); }

// The text is formatted first and localized afterwards, so the lookup sees the finished line and
// not the format.
void MarkerWriter::textFormat(const char* format, ...)
{
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    com::String line = writing::formatted(format, arguments);
    va_end(arguments);
    text(line);
}

void MarkerWriter::breakLine() { _write->lineBreak(); }

void MarkerWriter::boldText(const com::String& text)
{
    qv::RememberFont font(_write);
    font.set(win::Font::asBold(_write->font()));
    this->text(text);
}

// The name is localized before the punctuation is added, so "Status" is looked up without its
// colon and written as " Status: ". The finished string goes straight to textString and is not
// localized again.
void MarkerWriter::label(const com::String& text)
{
    com::String label(" ");
    label.append(framework::localize(text));
    label.appendText(": ");
    qv::RememberFont font(_write);
    font.set(win::Font::asBold(_write->font()));
    _write->textString(label);
}

void MarkerWriter::entryLabel(ValueEntry& entry) { label(fieldTitle(entry)); }

void MarkerWriter::link(const LinkRule& rule, const com::String& text)
{
    qv::Link* link = WriterLinks::open(*_write);
    this->text(text);
    _write->endLink();
    _link = link;
    _link->setGreyed(rule.greys());
    guardLink(*_link, rule, text);
}

// The caption names the link when it is refused. Without one, the value's own written text is
// used, which is also what the user clicked on.
void MarkerWriter::valueLink(const LinkRule& rule, Value& value, const com::String& caption)
{
    qv::Link* link = WriterLinks::open(*_write);
    displayValue(value, _write);
    _write->endLink();
    _link = link;
    _link->setGreyed(rule.greys());
    guardLink(*_link, rule, !caption.isEmpty() ? caption : writing::writtenText(value));
}

void MarkerWriter::writeValue(Value& value) { displayValue(value, _write); }

void MarkerWriter::tick(qv::TickValue& value) { _tick = _write->tickForValue(value); }

void MarkerWriter::setTickEnabled(bool enabled)
{
    if (_tick != nullptr)
        _tick->setEnabled(enabled);
}

// Callers can assign an action without checking whether a tick exists; without one the action
// lands in the shared holder and is never run by a tick of this writer.
com::Closure<qv::Tick*>& MarkerWriter::tickAction()
{
    return _tick != nullptr ? _tick->changed() : unwrittenTickAction();
}

// makeField reports nothing back, so the field is looked at afterwards. A missing one throws with
// the entry's title, which tells the maintainer which field of the page failed.
void MarkerWriter::write(ValueEntry& entry)
{
    entry.makeField(_write);
    if (entry.field() == nullptr) {
        e::Assertion failure("Field failed to draw in MarkerWriter::write()", __FILE__, __LINE__);
        failure.add(" - Field: %s", fieldTitle(entry).cString());
        throw failure;
    }
}

qv::Link* MarkerWriter::lastLink() const
{
    if (_link == nullptr)
        throw e::Assertion("_link", __FILE__, __LINE__);
    return _link;
}

// ---- ElectWriter -------------------------------------------------------------------------------

ElectWriter::ElectWriter() : _elect(qv::Elect::create()) {}

// A skipped item takes no place in the list. Callers can thus state their condition beside the
// text and need no branch of their own.
void ElectWriter::add(bool skip, const com::String& text)
{
    if (!skip)
        _elect->addItem(framework::localize(text));
}

// Returns before the arguments are touched, so a skipped item costs no formatting.
void ElectWriter::addFormat(bool skip, const char* format, ...)
{
    if (skip || format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    com::String line = writing::formatted(format, arguments);
    va_end(arguments);
    add(false, line);
}

}  // namespace fabrication
