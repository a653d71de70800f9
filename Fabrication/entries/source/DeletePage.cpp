/*
 * Asks before a record, or the children of a parent record, are deleted, and does the delete when
 * the person confirms. The loading step reads the row once and notes whether it was found; body
 * and menu are then written from that and from any earlier refusal. Confirming checks the right,
 * deletes inside a transaction and moves on with nextStep(). For a single record, a refusal by a
 * foreign key keeps the page, which then names what holds the record. The page that reports a
 * duplicate on saving is here too.
 */
#include "entries/DeletePage.h"

#include "KeyCodes.h"

#include <cctype>

#include "core/comException.h"
#include "entries/EditPage.h"
#include "entries/FabricationApplication.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/RefusedKey.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"

namespace fabrication {

namespace {

using keycodes::CtrlBase;
using keycodes::CtrlD;
using keycodes::Escape;

// Throws when there is no application object, so callers can use the reference without a test.
FabricationApplication& application()
{
    FabricationApplication* application = FabricationApplication::instance();
    if (application == nullptr)
        throw e::Assertion("application", __FILE__, __LINE__);
    return *application;
}

// The row of the identity read into the record; false when there is none to read (no identity or
// no row), the record then blank.
bool loadRow(Record& record, var::Identity* identity)
{
    // An identity object that holds 0 names no row either, so load() is not called with 0.
    if (identity == nullptr || identity->identity() == 0) {
        record.reset();
        return false;
    }
    try {
        record.load(identity->identity());
        return true;
    } catch (e::RecordNotFound&) {
        return false;
    }
}

void writeNotFound(SectWriter& writer, var::Identity* identity)
{
    writer.subheading(com::String("Record Not Found!"));
    // Without an identity the number shown is 0.
    writer.writeFormat("Unable to load details of record #%d.", identity ? identity->identity() : 0);
}

}  // namespace

// ---- DeletePage ---------------------------------------------------------------------------------

DeletePage::DeletePage(Record& record, const com::String& title) : EntryPage(title), _record(record) {}

void DeletePage::dealloc()
{
    _identity.clear();
    _refer = nullptr;
    EntryPage::dealloc();
}

void DeletePage::setIdentity(var::Identity* identity) { _identity = identity; }

void DeletePage::setRefer(ReferValue& refer, var::Identity* identity)
{
    // The refer must be a value of this very record, because load() reads _record through it. The
    // cast makes both sides ValueContainer pointers, so that like is compared with like.
    if (refer.container() != static_cast<ValueContainer*>(&_record))
        throw e::Assertion("refer.container()==&_record", __FILE__, __LINE__);
    _refer = &refer;
    _identity = identity;
}

void DeletePage::stepUndone()
{
    EntryPage::stepUndone();
    // Makes the next load() read the row again, as it may have changed while later steps were
    // open.
    _loaded = false;
}

// Reads once until stepUndone() clears _loaded. With a refer set, the identity's number is looked
// up through it, or 0 without an identity; otherwise the number is the record's own.
void DeletePage::load()
{
    if (_loaded)
        return;
    if (_refer != nullptr) {
        _notFound = false;
        try {
            _record.loadThroughRefer(*_refer, _identity ? _identity->identity() : 0);
            // Reading through a refer can end without an exception and still leave the record new.
            // That counts as not found, as there is no row to delete.
            _notFound = _record.isNew();
        } catch (e::RecordNotFound&) {
            _notFound = true;
        }
    } else {
        _notFound = !loadRow(_record, _identity);
    }
    _loaded = true;
}

void DeletePage::documentTitle(com::String& out)
{
    // The refusal is tested first, so it decides the title even if the row is also marked as not
    // found.
    if (_inUse)
        out = "Unable to Delete!";
    else if (_notFound)
        out = "Not Found!";
    else
        title(out);
}

void DeletePage::writeBody(SectWriter& writer)
{
    if (_notFound) {
        writeNotFound(writer, _identity);
        return;
    }
    FormWriter form(writer, false);
    if (_inUse)
        writeInUse(writer, form, _constraint);
    else
        writeQuestion(writer, form);
}

// Finds the reference field behind the refused key from the key's name. The kind of database is
// passed along for the lookup; null comes back when no delete has been refused on a key.
framework::ModelOfTableField* DeletePage::holdingReference() const
{
    if (_constraint.isEmpty())
        return nullptr;
    return referenceOfKey(_constraint, application().alterCommand()->dbmsKind());
}

com::String DeletePage::holderInWords() const
{
    framework::ModelOfTableField* reference = holdingReference();
    if (reference == nullptr || reference->table() == nullptr)
        return _constraint;
    // A table named Invoice gives "{a Invoice}", which localize() turns into the words shown.
    // Where no field or table is found, the key's own name is returned instead.
    return framework::localize(com::String::formatted("{a %s}", com::Atom::text(reference->table()->name())));
}

// Only the constraint this page was refused by is put into words; a different text handed in by a
// caller is printed as it is. The question follows the explanation.
void DeletePage::writeInUse(SectWriter& section, FormWriter& form, const com::String& constraint)
{
    section.subheading(com::String("Unable to delete while record is in use"));
    // The key's name is the schema's, not the person's: its table says what holds the record.
    section.writeFormat("Record in use by %s.", constraint == _constraint ? holderInWords().text() : constraint.text());
    section.endParagraph();
    writeQuestion(section, form);
}

com::String DeletePage::inUseHeading(int count, const char* singular, const char* plural)
{
    // With "order" and "orders", a count of 1 gives "Unable to delete while 1 order exists." and 3
    // gives "Unable to delete while 3 orders exist."
    return count == 1 ? com::String::formatted("Unable to delete while 1 %s exists.", singular)
                      : com::String::formatted("Unable to delete while %d %s exist.", count, plural);
}

void DeletePage::writeInUseCounting(SectWriter& section, FormWriter& form, const com::String& constraint, int count,
                                    const char* singular, const char* plural)
{
    if (count == 0) {
        // A count of 0 would make a heading that contradicts the refusal, so the constraint is
        // named instead. The qualified call bypasses virtual dispatch, so an overriding
        // writeInUse() that calls this method is not entered again.
        DeletePage::writeInUse(section, form, constraint);
        return;
    }
    writeQuestion(section, form);
    // The question's form block has to be closed before the heading, or the heading would be
    // written while that block is open.
    form.closeBlock();
    section.heading(inUseHeading(count, singular, plural));
}

void DeletePage::writeDetailsMenu(MenuWriter& writer)
{
    if (!_inUse)
        return;
    writer.heading(com::String("Constraint"));
    // The body gives the holder in words; the key's raw name is kept here for whoever has to look
    // it up in the schema.
    writer.text(_constraint);
}

void DeletePage::writeActionMenu(MenuWriter& writer)
{
    // Confirming is offered only while there is a row and no refusal, so after a refusal Cancel is
    // the one link left.
    if (!_notFound && !_inUse) {
        writer.link(deleteRule(), com::String("Confirm Delete"));
        writer.setShortcut(CtrlD);
        writer.linkAction().bind(this, &DeletePage::confirmLink);
    }
    writer.link(noRight(), com::String("Cancel"));
    writer.setShortcut(Escape);
    writer.linkAction().bind(this, &DeletePage::cancelLink);
}

void DeletePage::confirmDelete()
{
    // The right is checked again on confirming, before anything is touched, and not just by the
    // link.
    deleteRule().refuse(com::String("Confirm Delete"));
    odbc::Command* command = nullptr;
    try {
        com::AutoreleaseScope scope;
        command = application().alterCommand();
        {
            // The inner block ends the transaction before afterDelete() runs, so that hook gets
            // the bare command and its work is not part of the delete. Work that must stand or
            // fall with the delete belongs in beforeDelete() or afterDeleteInTransaction().
            odbc::Transaction transaction(command);
            beforeDelete(transaction);
            _record.remove(transaction);
            afterDeleteInTransaction(transaction);
            transaction.commit();
        }
        afterDelete(command);
    } catch (e::StillReferenced& refused) {
        // Not passed on as an error: the page is rebuilt with the constraint and without the
        // confirm link. This handler must stay ahead of the general one, since handlers are tried
        // in order.
        _inUse = true;
        _constraint = refused.constraint();
        refresh();
        return;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not delete %s!", tableCaption(_record).text());
        throw;
    }
    nextStep();
}

// ---- DeleteMultiplePage -------------------------------------------------------------------------

DeleteMultiplePage::DeleteMultiplePage(Record& parent, RecordChildren_& children, const com::String& title)
    : EntryPage(title), _children(children), _parent(parent)
{}

void DeleteMultiplePage::dealloc()
{
    _identity.clear();
    _loadObject.clear();
    EntryPage::dealloc();
}

void DeleteMultiplePage::setIdentity(var::Identity* identity, com::Object* loadObject)
{
    _identity = identity;
    _loadObject = loadObject;
}

void DeleteMultiplePage::stepUndone()
{
    EntryPage::stepUndone();
    _loaded = false;
}

void DeleteMultiplePage::loadChildren(std::int32_t parentIdentity)
{
    com::AutoreleaseScope scope;
    // Emptied first, so that rows from an earlier load do not stay among those of this one.
    _children.clear();
    _children.load(*application().queryCommand(), parentIdentity);
}

qv::Document* DeleteMultiplePage::makeDocument(qv::Glyph*& focus)
{
    if (!_loaded) {
        _notFound = !loadRow(_parent, _identity);
        // loadRow() returns true only for an identity that is present and not 0, so it can be
        // dereferenced here.
        if (!_notFound)
            loadChildren(_identity->identity());
        _loaded = true;
    }
    return EntryPage::makeDocument(focus);
}

void DeleteMultiplePage::writeBody(SectWriter& writer)
{
    if (_notFound) {
        writeNotFound(writer, _identity);
        return;
    }
    FormWriter form(writer, false);
    writeQuestion(writer, form);
}

// Turns the title's question into a command: "Delete Lines?" becomes "Delete Lines". The menu link
// and the refusal of the right share this text.
com::String DeleteMultiplePage::confirmCaption()
{
    com::String text;
    title(text);
    if (text.endsWithCharacter('?')) {
        com::String shorter;
        shorter.setLeft(text, text.length() - 1);
        text = shorter;
    }
    return text;
}

void DeleteMultiplePage::writeActionMenu(MenuWriter& writer)
{
    const com::String text = confirmCaption();
    writer.link(deleteRule(), text);
    // The shortcut follows the caption's first letter, so "Delete Lines" gets CtrlBase + 'D'. An
    // empty caption, or one that does not begin with A to Z, gets no shortcut.
    const char first = text.isEmpty() ? 0 : text.characterAtIndex(0);
    if (first >= 'A' && first <= 'Z')
        writer.setShortcut(CtrlBase + first);
    writer.linkAction().bind(this, &DeleteMultiplePage::confirmLink);
    writer.link(noRight(), com::String("Cancel"));
    writer.setShortcut(Escape);
    writer.linkAction().bind(this, &DeleteMultiplePage::cancelLink);
}

void DeleteMultiplePage::confirmDelete()
{
    deleteRule().refuse(confirmCaption());
    try {
        com::AutoreleaseScope scope;
        // Declared after the autorelease scope, so it is destroyed first: a rollback runs while
        // the scope's objects still exist.
        odbc::Transaction transaction(application().alterCommand());
        _children.remove(transaction);
        transaction.commit();
    } catch (com::Exception& failure) {
        failure.beginContext();
        // The caption comes from the children's helper record, so the message names the table
        // being deleted from and not the parent's.
        RecordChild_* helper = &_children.helper();
        failure.add("Could not delete %s!", tableCaption(helper->record()).text());
        throw;
    }
    nextStep();
}

// ---- DuplicatePage ------------------------------------------------------------------------------

DuplicatePage::DuplicatePage(e::Trace* trace, const std::vector<com::String>& words)
    : EntryPage(com::String("Duplicate")), _trace(trace), _words(words)
{}

DuplicatePage* DuplicatePage::create(e::Trace* trace, const std::vector<com::String>& words)
{
    // The trace is what "View Error Detail" has to show, so a page without one is refused. The
    // page returned is autoreleased, and a caller that keeps it must retain it.
    if (trace == nullptr)
        throw e::Assertion("trace", __FILE__, __LINE__);
    return com::autorelease(new DuplicatePage(trace, words));
}

void DuplicatePage::dealloc()
{
    _trace.clear();
    EntryPage::dealloc();
}

void DuplicatePage::writeBody(SectWriter& writer)
{
    writer.writeText(com::String("Could not save changes as this would create a duplicate of an existing record."));
    // Each line of the caller's words becomes its own paragraph; with no words the general
    // sentence stands alone.
    for (const com::String& line : _words) {
        writer.endParagraph();
        writer.writeText(line);
    }
}

void DuplicatePage::writeActionMenu(MenuWriter& writer)
{
    writer.link(noRight(), com::String("View Error Detail"));
    writer.linkAction().bind(this, &DuplicatePage::viewError);
}

}  // namespace fabrication
