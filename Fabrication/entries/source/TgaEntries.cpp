// The training register match entries.

#include "entries/TgaEntries.h"

#include "entries/FormWriter.h"
#include "records/ClassificationValue.h"
#include "records/IdentifierValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "toolkit/qvLink.h"

namespace fabrication {

namespace {

// The name is appended directly, so a lead must end in its own space: "Differs from " plus the
// site's name.
com::String withSiteName(const char* lead)
{
    com::String text(lead);
    text.append(TgaSite::displayName());
    return text;
}

// The text of a value, the empty text for null.
com::String shownText(const StringValue& value) { return value.isNull() ? com::String() : value.displayText(); }

}  // namespace

com::String tgaMatchesWith() { return withSiteName("Matches with "); }
com::String tgaDiffersFrom() { return withSiteName("Differs from "); }
com::String tgaSelectFrom() { return withSiteName("Select from "); }
com::String tgaNoMatchFoundOn() { return withSiteName("No match found on "); }

// The link is written here without a handler. The caller must bind it through bindLastLink before
// it writes another link, or the click would go to no one.
void TgaMatch::writeEditLink(MarkerWriter& writer)
{
    writer.text(com::String(" "));
    // Unlocks the field on the form: its save asks the right.
    writer.link(noRight(), com::String("Edit"));
}

void TgaMatch::unlock(EntryWithFocus& inner)
{
    // The flag is set before the rewrite because the marker writers read it: with _editable still
    // false they would write the Edit link again. The entry is enabled before it is given the
    // focus, which a disabled field does not take.
    _editable = true;
    inner.setEnabled(true);
    rewrite(inner);
    inner.focus();
}

// ---- Identifier ---------------------------------------------------------------------------------

TgaIdentifierEntry::TgaIdentifierEntry(EntryContainer& container, IdentifierValue& value, TgaObject** holder)
    // Every keystroke reports, so that the page looks the code up while it is typed.
    : TgaMatchOf(container, value, holder, this, &TgaIdentifierEntry::writeMarker, true)
{}

// Without a record the value stays as it was, but the entry still ends up locked.
void TgaIdentifierEntry::adopt()
{
    if (TgaObject* held = record()) {
        // The value comes first, since the refresh shows what the value holds.
        _value.set(held->identifier);
        _entry.refresh();
    }
    _editable = false;
}

// Changes the value alone; unlike adopt, it neither refreshes the entry nor touches the lock.
void TgaIdentifierEntry::storeFrom(TgaObject& from) { _value.set(from.identifier); }

void TgaIdentifierEntry::detailsClicked(qv::Link*)
{
    // The record is asked for again at the click instead of being remembered from the writing of
    // the link, so a match dropped in between opens nothing.
    TgaObject* held = record();
    if (!held)
        return;
    if (_isOrganisation)
        openTgaOrganisationDetails(held->identifier);
    else
        openTgaTrainingDetails(held->identifier);
}

// There are three outcomes: no record gives the "no match" line, a record with an unlocked field
// gives an empty marker, and a record with a locked field gives the Edit link and the link to the
// match.
void TgaIdentifierEntry::writeMarker(Marker*, MarkerWriter& writer)
{
    if (!record()) {
        writer.breakLine();
        writer.text(tgaNoMatchFoundOn());
        return;
    }
    if (_editable)
        return;
    writeEditLink(writer);
    bindLastLink(writer, this, &TgaIdentifierEntry::unlockClicked);
    writer.breakLine();
    // The lead is written apart from the name because the name alone is the link, so
    // tgaMatchesWith(), which joins the two, does not serve here.
    writer.text(com::String("Matches with "));
    // Opens the register's own page of the match in the browser.
    writer.link(noRight(), TgaSite::displayName());
    bindLastLink(writer, this, &TgaIdentifierEntry::detailsClicked);
}

// ---- Name ---------------------------------------------------------------------------------------

TgaNameEntry::TgaNameEntry(EntryContainer& container, StringValue& value, TgaObject** holder)
    : TgaMatchOf(container, value, holder, this, &TgaNameEntry::writeMarker)
{}

// Locks the field when the stored value equals the record's name to the letter: with "Baking"
// held, "baking" stays editable. The null test matters because shownText turns null into the empty
// text, which would otherwise equal an empty name.
void TgaNameEntry::updateMatch()
{
    TgaObject* held = record();
    _editable = !(held && !_value.isNull() && shownText(_value).equals(held->name));
}

// A record marked as changed wins over what the form holds: its name replaces the text and the
// field locks. Otherwise the stored value is compared as usual.
void TgaNameEntry::updateMatchConverted()
{
    TgaObject* held = record();
    if (held && held->changed) {
        _entry.buffer().setString(held->name);
        _editable = false;
    } else {
        updateMatch();
    }
}

void TgaNameEntry::storeFrom(TgaObject& from) { _value.set(from.name); }

// The reverse of unlock: text, flag and enabling are settled before the rewrite, so the marker
// then finds equal texts and a locked field and offers Edit.
void TgaNameEntry::takeNameClicked(qv::Link*)
{
    TgaObject* held = record();
    if (!held)
        return;
    _entry.buffer().setString(held->name);
    _editable = false;
    _entry.setEnabled(false);
    rewrite(_entry);
}

// Compares the entry's present text, whereas updateMatch compares the stored value; the marker
// thus speaks of what stands on the form.
void TgaNameEntry::writeMarker(Marker*, MarkerWriter& writer)
{
    TgaObject* held = record();
    if (!held)
        return;
    // Titles compare exactly: a difference in case is a difference.
    if (_entry.text().equals(held->name)) {
        if (_editable) {
            writer.breakLine();
            writer.text(tgaMatchesWith());
        } else {
            writeEditLink(writer);
            bindLastLink(writer, this, &TgaNameEntry::unlockClicked);
        }
        return;
    }
    writer.breakLine();
    writer.text(tgaDiffersFrom());
    writer.text(com::String(" - "));
    writer.breakLine();
    // Takes the register's name into the form.
    writer.link(noRight(), held->name);
    bindLastLink(writer, this, &TgaNameEntry::takeNameClicked);
}

// ---- Names --------------------------------------------------------------------------------------

TgaNamesEntry::TgaNamesEntry(EntryContainer& container, StringValue& value, TgaObject** holder)
    : TgaMatchOf(container, value, holder, this, &TgaNamesEntry::writeMarker)
{}

// False without a record or without a set of names, so callers need no test of their own before
// asking.
bool TgaNamesEntry::isAlias(const com::String& text) const
{
    TgaObject* held = record();
    return held && held->aliases && held->aliases->count(text) != 0;
}

void TgaNamesEntry::adopt()
{
    if (TgaObject* held = record()) {
        _value.set(held->name);
        _entry.refresh();
    }
    _editable = false;
}

// A null value is looked up as the empty text, which leaves the field editable unless the set
// holds an empty name.
void TgaNamesEntry::updateMatch() { _editable = !isAlias(shownText(_value)); }

// For a changed record the text is kept, replaced or cleared. With aliases A and B, the text "A"
// stays and locks, while "C" is cleared so that the person selects one. With the single alias B,
// "C" gives way to the record's name and the field locks.
void TgaNamesEntry::updateMatchConverted()
{
    TgaObject* held = record();
    if (!held || !held->changed) {
        updateMatch();
        return;
    }
    if (isAlias(_entry.text())) {
        _editable = false;
    } else if (held->aliases && held->aliases->size() == 1) {
        _entry.buffer().setString(held->name);
        _editable = false;
    } else {
        _entry.buffer().setString(com::String());
        _editable = true;
    }
}

void TgaNamesEntry::storeFrom(TgaObject& from) { _value.set(from.name); }

void TgaNamesEntry::take(const com::String& text)
{
    _entry.buffer().setString(text);
    _editable = false;
    _entry.setEnabled(false);
    rewrite(_entry);
}

void TgaNamesEntry::takeAliasClicked(qv::Link* link)
{
    for (const auto& [written, alias] : _aliasLinks) {
        if (written == link) {
            // The name is put in a string of its own because take() ends in a rewrite, and
            // writeMarker clears _aliasLinks, the list this loop is walking. The return straight
            // after keeps the loop from stepping on through it.
            const com::String name(alias.text());
            take(name);
            return;
        }
    }
}

void TgaNamesEntry::writeMarker(Marker*, MarkerWriter& writer)
{
    // Cleared before the early returns, so that links of an earlier writing are not kept when the
    // new marker has no aliases to offer.
    _aliasLinks.clear();
    TgaObject* held = record();
    if (!held)
        return;
    const com::String typed = _entry.text();
    if (isAlias(typed)) {
        if (_editable) {
            writer.breakLine();
            writer.text(tgaMatchesWith());
        } else {
            writeEditLink(writer);
            bindLastLink(writer, this, &TgaNamesEntry::unlockClicked);
        }
        return;
    }
    writer.breakLine();
    // An empty field has nothing to differ from, so it gets the invitation to select instead.
    writer.text(typed.isEmpty() ? tgaSelectFrom() : tgaDiffersFrom());
    if (!held->aliases)
        return;
    for (const com::String& alias : *held->aliases) {
        writer.breakLine();
        writer.text(com::String(" - "));
        writer.link(noRight(), alias);
        bindLastLink(writer, this, &TgaNamesEntry::takeAliasClicked);
        // The aliases share one click handler, which learns the name from this pair by comparing
        // link pointers. It must be stored before the next link is written, as lastLink() then
        // moves on.
        _aliasLinks.emplace_back(writer.lastLink(), com::String(alias.text()));
    }
}

// ---- VET flag -----------------------------------------------------------------------------------

TgaIsVetEntry::TgaIsVetEntry(EntryContainer& container, BooleanValue& value, TgaObject** holder)
    : TgaMatchOf(container, value, holder, this, &TgaIsVetEntry::writeMarker)
{}

// Locks when the record is VET and the box is ticked; for a record that is not VET the box stays
// editable, ticked or not.
void TgaIsVetEntry::updateMatch()
{
    TgaObject* held = record();
    _editable = !(held && held->isVet() && _entry.booleanValue());
}

// A changed record can tick the box but does not clear it: if it is not VET, the entry keeps its
// setting.
void TgaIsVetEntry::updateMatchConverted()
{
    TgaObject* held = record();
    if (held && held->isVet() && held->changed)
        _entry.setValue(true);
    updateMatch();
}

void TgaIsVetEntry::storeFromReporting(TgaObject& from, bool& stored)
{
    _entry.setValueQuietly(true);
    stored = from.isVet();
}

void TgaIsVetEntry::write(FormWriter& writer)
{
    writer.writeEntryAutoLabel(_entry);
    writer.writeMarker(_marker);
    enableByLock(_entry);
}

// The read-only form writes the value alone. The editable one leaves out the marker that write()
// adds, yet still obeys the lock.
void TgaIsVetEntry::writeEither(FormWriter& writer, bool readOnly)
{
    if (readOnly) {
        writeValue(writer);
        return;
    }
    writer.writeEntryAutoLabel(_entry);
    enableByLock(_entry);
}

// Silent unless the record is VET. Then an unticked box differs, a ticked and unlocked one
// matches, and a ticked and locked one offers Edit.
void TgaIsVetEntry::writeMarker(Marker*, MarkerWriter& writer)
{
    TgaObject* held = record();
    if (!held || !held->isVet())
        return;
    if (!_entry.booleanValue()) {
        writer.breakLine();
        writer.text(tgaDiffersFrom());
    } else if (_editable) {
        writer.breakLine();
        writer.text(tgaMatchesWith());
    } else {
        writeEditLink(writer);
        bindLastLink(writer, this, &TgaIsVetEntry::unlockClicked);
    }
}

// Compiled here so that the classification entry keeps meeting what the code entry needs of it.
template class TgaCodeEntryOf<ClassificationEntry, ClassificationValue>;

}  // namespace fabrication
