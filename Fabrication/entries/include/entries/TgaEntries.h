// The training register match entries: an ordinary entry of a course, module or organisation page
// with a marker beside it that says whether the typed value matches the national training register
// and offers to edit, to take the register's value or to open the register's page.
//
// The page keeps one register record object per kind and one pointer to the record that matches
// now (null when none); every match entry is given the address of that pointer (its holder) and
// reads the record through it, so the page retains the record objects, never the entries. While
// the page's value equals the register's the entry is locked (its field disabled) until the user
// follows "Edit"; without a record every entry stays enabled. Each match entry is a member of its
// page and lives as long as it; the inner entry is built on the page's container. GUI thread only.
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/FormWriter.h"
#include "entries/Marker.h"
#include "entries/TextEntries.h"
#include "entries/Tga.h"
#include "records/IdentifierValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

namespace qv {
class Link;
}

namespace fabrication {

// The marker texts that name the register by its display name.
com::String tgaMatchesWith();
com::String tgaDiffersFrom();
com::String tgaSelectFrom();
com::String tgaNoMatchFoundOn();

// What the match entries share: the lock, the marker and the holder.
class TgaMatch : public com::DisableCopying {
public:
    bool editable() const { return _editable; }
    Marker& marker() { return _marker; }

protected:
    explicit TgaMatch(TgaObject** holder) : _holder(holder) {}

    TgaObject* record() const { return _holder != nullptr ? *_holder : nullptr; }
    // Without a record the entry is always enabled; with one it follows the lock.
    void enableByLock(EntryWithFocus& inner) { inner.setEnabled(record() == nullptr || _editable); }
    void rewrite(EntryWithFocus& inner) { _marker.rewrite(inner.page()); }
    // The link that unlocks: " Edit".
    void writeEditLink(MarkerWriter& writer);
    void unlock(EntryWithFocus& inner);
    // A link's closure, bound to this entry.
    template <class T>
    void bindLastLink(MarkerWriter& writer, std::type_identity_t<T>* target, void (T::*method)(qv::Link*))
    {
        writer.lastLink()->action().bind(target, method);
    }

    bool _editable = true;
    Marker _marker;
    TgaObject** _holder;
};

// A match entry over one inner entry of the page and the value it edits: the operations that read
// alike for every kind.
template <class Inner, class ValueOf>
class TgaMatchOf : public TgaMatch {
public:
    Inner& entry() { return _entry; }

    void resetMatch() { _editable = true; }
    // The marker follows its own entry's changes.
    void entryDidChange(const Entry* entry)
    {
        if (entry == &_entry)
            rewrite(_entry);
    }
    void refresh()
    {
        rewrite(_entry);
        enableByLock(_entry);
    }
    void write(FormWriter& writer)
    {
        writer.writeEntry(_entry);
        writer.writeMarker(_marker);
        enableByLock(_entry);
    }
    void writeValue(FormWriter& writer) { writer.writeValueWithLabel(_value); }
    void unlockClicked(qv::Link*) { unlock(_entry); }

protected:
    // `inner` goes to the inner entry's constructor after the container and the value.
    template <class Owner, class... Inner_>
    TgaMatchOf(EntryContainer& container, ValueOf& value, TgaObject** holder, Owner* owner,
               void (Owner::*writeMarker)(Marker*, MarkerWriter&), Inner_... inner)
        : TgaMatch(holder), _entry(container, value, inner...), _value(value)
    {
        _marker.writer().bind(owner, writeMarker);
    }

    Inner _entry;
    ValueOf& _value;
};

// A code of the page's record compared with one code of the register record (its `member`). The
// inner entry is the page's classification entry: any ValueEntry built on (container, value) with
// `setCode(code)` and `text()` (its current code), as the classification entry has.
template <class Inner, class CodeValue>
class TgaCodeEntryOf : public TgaMatchOf<Inner, CodeValue> {
    using Base = TgaMatchOf<Inner, CodeValue>;
    using Base::_editable;
    using Base::_entry;
    using Base::_value;

public:
    TgaCodeEntryOf(EntryContainer& container, CodeValue& value, TgaObject** holder, TgaCode TgaObject::*member)
        : Base(container, value, holder, this, &TgaCodeEntryOf::writeMarker), _member(member)
    {}

    void adopt()
    {
        if (registerCode().isEmpty())
            return;
        _entry.setCode(registerCode());
        _value.set(registerCode());
        _editable = false;
    }
    void updateMatch()
    {
        const com::String code = registerCode();
        _editable = code.isEmpty() || _value.isNull() || !_value.code().equals(code);
    }
    void updateMatchConverted()
    {
        const com::String code = registerCode();
        if (code.isEmpty()) {
            _editable = true;
        } else if (this->record()->changed) {
            _entry.setCode(code);
            _editable = !com::String(_entry.text()).equals(code);
        } else {
            updateMatch();
        }
    }
    void storeFrom(TgaObject& from)
    {
        const TgaCode& code = from.*_member;
        if (!code.code.isEmpty())
            _value.set(code.code);
    }
    void storeFromReporting(TgaObject& from, bool& stored)
    {
        storeFrom(from);
        stored = !(from.*_member).code.isEmpty();
    }
    void writeEither(FormWriter& writer, bool readOnly)
    {
        if (readOnly) {
            this->writeValue(writer);
            return;
        }
        writer.writeEntry(_entry);
        this->enableByLock(_entry);
    }
    void takeCodeClicked(qv::Link*)
    {
        if (registerCode().isEmpty())
            return;
        _entry.setCode(registerCode());
        _editable = false;
        _entry.setEnabled(false);
        this->rewrite(_entry);
    }

private:
    // The register record's code; empty without a record.
    com::String registerCode() const
    {
        TgaObject* held = this->record();
        return held ? com::String((held->*_member).code.text()) : com::String();
    }
    void writeMarker(Marker*, MarkerWriter& writer)
    {
        const com::String code = registerCode();
        if (code.isEmpty())
            return;
        if (com::String(_entry.text()).equals(code)) {
            if (_editable) {
                writer.breakLine();
                writer.text(tgaMatchesWith());
            } else {
                this->writeEditLink(writer);
                this->bindLastLink(writer, this, &TgaCodeEntryOf::unlockClicked);
            }
            return;
        }
        writer.breakLine();
        writer.text(tgaDiffersFrom());
        writer.breakLine();
        writer.text(com::String(" - "));
        writer.boldText(code);
        writer.text(com::String(" "));
        // Takes the register's code into the form.
        writer.link(noRight(), (this->record()->*_member).description);
        this->bindLastLink(writer, this, &TgaCodeEntryOf::takeCodeClicked);
    }

    TgaCode TgaObject::*_member;
};

// The page's classification entry compared with a register code.
using TgaCodeEntry = TgaCodeEntryOf<ClassificationEntry, ClassificationValue>;

// The identifier of the page's record, which selects the register record.
class TgaIdentifierEntry : public TgaMatchOf<IdentifierEntry, IdentifierValue> {
public:
    TgaIdentifierEntry(EntryContainer& container, IdentifierValue& value, TgaObject** holder);

    void setOrganisation(bool isOrganisation) { _isOrganisation = isOrganisation; }
    void adopt();
    void clearMatch() { _editable = false; }
    void storeFrom(TgaObject& record);
    bool isEntry(const Entry* entry) const { return entry == &_entry; }
    void refreshMarker() { rewrite(_entry); }
    void detailsClicked(qv::Link*);

private:
    void writeMarker(Marker*, MarkerWriter& writer);

    bool _isOrganisation = false;
};

// The title of the page's record.
class TgaNameEntry : public TgaMatchOf<StringEntry, StringValue> {
public:
    TgaNameEntry(EntryContainer& container, StringValue& value, TgaObject** holder);

    void updateMatch();
    void updateMatchConverted();
    void storeFrom(TgaObject& record);
    void takeNameClicked(qv::Link*);

private:
    void writeMarker(Marker*, MarkerWriter& writer);
};

// An organisation's name, compared with every name the register gives the organisation.
class TgaNamesEntry : public TgaMatchOf<StringEntry, StringValue> {
public:
    TgaNamesEntry(EntryContainer& container, StringValue& value, TgaObject** holder);

    void adopt();
    void updateMatch();
    void updateMatchConverted();
    void storeFrom(TgaObject& record);
    // Takes the name its link was written for; a link this entry did not write does nothing.
    void takeAliasClicked(qv::Link* link);

private:
    void writeMarker(Marker*, MarkerWriter& writer);
    bool isAlias(const com::String& text) const;
    void take(const com::String& text);

    // The alias links of the last marker written, with their names.
    std::vector<std::pair<qv::Link*, com::String>> _aliasLinks;
};

// Whether the page's course or module is vocational education and training.
class TgaIsVetEntry : public TgaMatchOf<BooleanEntry, BooleanValue> {
public:
    TgaIsVetEntry(EntryContainer& container, BooleanValue& value, TgaObject** holder);

    void adopt() { _entry.setValueQuietly(true); }
    void updateMatch();
    void updateMatchConverted();
    void storeFromReporting(TgaObject& record, bool& stored);
    // A tick needs no mandatory mark.
    void write(FormWriter& writer);
    void writeEither(FormWriter& writer, bool readOnly);

private:
    void writeMarker(Marker*, MarkerWriter& writer);
};

}  // namespace fabrication
