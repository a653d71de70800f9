// Markers: stretches of a page's document that can be rewritten in place without rebuilding the
// page (a check result beside an entry, a status line that follows another entry), and the small
// writers that fill them and pop-up choice lists.
//
// A Marker is a member of its page or entry. It keeps the toolkit's qv::Marker item that opens its
// stretch (replaced each time the document is written) and the closure that fills the stretch,
// which its owner sets once. A MarkerWriter lives on the stack for one writing pass; it borrows
// the document writer's qv::Write while the page is written and owns a write of its own for a
// rewrite. Every text is localized. GUI thread only.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/LinkRule.h"
#include "system/comClosure.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvTick.h"
#include "toolkit/qvWrite.h"

namespace qv {
class Page;
}

namespace fabrication {

class EntryWithFocus;
class MarkerWriter;
class Value;
class ValueEntry;

class Marker : public com::DisableCopying {
public:
    using Writer = com::Closure<Marker*, MarkerWriter&>;

    Marker() = default;
    explicit Marker(const com::String& label) : _label(label) {}
    ~Marker() override;

    // Opens the stretch in the running paragraph (asserts "write"), lets the closure fill it and
    // closes it.
    void write(qv::Write* write);
    // Empties the stretch and fills it again inside one content change of the page; nothing for a
    // marker never written or whose paragraph is gone.
    void rewrite(qv::Page* page);
    void rewriteOn(com::Object* page);

    Writer& writer() { return _writer; }
    qv::Marker* glyph() const { return _glyph; }
    const com::String& label() const { return _label; }

private:
    Writer _writer;
    com::Retained<qv::Marker> _glyph;
    com::String _label;
};

class MarkerWriter : public com::DisableCopying {
public:
    MarkerWriter() = default;
    ~MarkerWriter() override;

    // Borrows the write.
    void attach(qv::Write* write);
    // A write of its own inside the glyph's stretch.
    void beginRewrite(qv::Marker* glyph);
    // Forgets the link and tick and lets an owned write go.
    void clear();

    void text(const com::String& text);
    void textFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void breakLine();
    void boldText(const com::String& text);
    // " ", the text, ": " in bold.
    void label(const com::String& text);
    void entryLabel(ValueEntry& entry);
    // A link written by its rule (LinkRule): greyed while the rule greys it, and asked when followed;
    // a value's link is refused in the caption given (its text when none).
    void link(const LinkRule& rule, const com::String& text);
    void valueLink(const LinkRule& rule, Value& value, const com::String& caption = com::String());
    void writeValue(Value& value);
    void tick(qv::TickValue& value);
    void setTickEnabled(bool enabled);
    // The tick's action holder, or a holder that nothing runs when no tick was written.
    com::Closure<qv::Tick*>& tickAction();
    // The entry's field; none afterwards raises "Field failed to draw in MarkerWriter::write()".
    void write(ValueEntry& entry);

    // Asserts "_link".
    qv::Link* lastLink() const;
    qv::Write* currentWrite() const { return _write; }

private:
    void release();

    qv::Link* _link = nullptr;
    qv::Tick* _tick = nullptr;
    qv::Write* _write = nullptr;
    bool _ownsWrite = false;
};

// A pop-up choice list of at most 20 items; further items are ignored.
class ElectWriter : public com::DisableCopying {
public:
    ElectWriter();

    qv::Elect* elect() const { return _elect; }
    // The localized text, unless skip is set.
    void add(bool skip, const com::String& text);
    void addFormat(bool skip, const char* format, ...) __attribute__((format(printf, 3, 4)));

private:
    com::Retained<qv::Elect> _elect;
};

}  // namespace fabrication
