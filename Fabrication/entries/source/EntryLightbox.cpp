#include "entries/EntryLightbox.h"

#include "KeyCodes.h"

#include "core/comException.h"
#include "entries/EditPage.h"
#include "entries/FabricationApplication.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "schema/Localize.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvSect.h"

namespace fabrication {

namespace {

using keycodes::CtrlD;
using keycodes::CtrlS;
using keycodes::Escape;

odbc::Command* newAlterCommand()
{
    FabricationApplication* application = FabricationApplication::instance();
    if (application == nullptr)
        throw e::Assertion("application", __FILE__, __LINE__);
    return application->alterCommand();
}

}  // namespace

// ---- EntryLightbox ------------------------------------------------------------------------------

void EntryLightbox::dealloc()
{
    _focusEntry = nullptr;
    qv::Lightbox::dealloc();
}

qv::Document* EntryLightbox::makeDocument(qv::Glyph*& focus)
{
    com::Retained<EntryLightbox> keep = this;
    if (!_prepared) {
        load();
        afterLoad();
        prepare();
        afterPrepare();
        _prepared = true;
    }
    EntryBase::releaseFields();
    qv::Document* document = qv::Document::create();
    {
        PageWriter writer(document);
        writeBody(writer);
    }
    EntryBase::afterWrite();
    if (focus == nullptr) {
        Entry* remembered = _focusEntry;
        _focusEntry = nullptr;
        qv::Glyph* field = nullptr;
        if (EntryBase::fieldAfter(remembered, field))
            focus = field;
    }
    return document;
}

bool EntryLightbox::showAttention(const com::String& text)
{
    qv::Lightbox::showAttention(framework::localize(text));
    return false;
}

bool EntryLightbox::showAttentionForException(const com::Exception& exception)
{
    qv::Lightbox::showAttentionLines(exception.trace());
    return false;
}

bool EntryLightbox::showAttentionLines(e::Trace* lines)
{
    qv::Lightbox::showAttentionLines(lines);
    return false;
}

void EntryLightbox::advanceFrom(Entry* after)
{
    if (after == nullptr)
        throw e::Assertion("after", __FILE__, __LINE__);
    if (!EntryBase::focusAfter(after))
        defaultAction();
}

qv::Page* EntryLightbox::page() { throw e::ShouldNotGetHere("Fabrication/source/EntryLightbox", __LINE__); }

bool EntryLightbox::settings(json::JsonObject*& out, bool forWriting)
{
    out = nullptr;
    return false;
}

// ---- EditLightbox -------------------------------------------------------------------------------

EditLightbox::EditLightbox(Record& record, const com::String& title) : _record(record), _title(title) {}

void EditLightbox::dealloc()
{
    _identity.clear();
    EntryLightbox::dealloc();
}

void EditLightbox::setIdentity(var::Identity* identity)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    _identity = identity;
}

bool EditLightbox::isAdding()
{
    if (_loaded)
        return _adding;
    return !_identity || _identity->identity() == 0;
}

void EditLightbox::load()
{
    if (_identity && _identity->identity() != 0) {
        _record.load(_identity->identity());
        _adding = false;
    } else {
        _adding = true;
        _record.reset();
    }
    _loaded = true;
}

void EditLightbox::writeBody(SectWriter& writer)
{
    writer.heading(_title);
    {
        FormWriter form(writer, isAdding());
        writeForm(writer, form);
    }
    writer.linkLine(noRight(), com::String("Save Changes"), CtrlS);
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, &EditLightbox::saveLink);
    writer.linkLine(noRight(), com::String("Discard Changes"), CtrlD);
    if (qv::Link* link = writer.lastLink())
        link->action().bind(static_cast<EntryLightbox*>(this), &EditLightbox::cancelLink);
}

bool EditLightbox::save()
{
    if (!check())
        return false;
    try {
        com::AutoreleaseScope scope;
        // Only the record's follow-up rows and ad hoc lists start again: resetting its loaded
        // child lists and extensions here would save blank every field the form does not show.
        _record.clearAffects();
        storeAll();
        // Without a commit the transaction rolls back, and the records joined to it undo their
        // in-memory changes.
        odbc::Transaction transaction(newAlterCommand());
        beforeSave(transaction);
        _record.save(transaction);
        afterSaveInTransaction(transaction);
        transaction.commit();
    } catch (e::CommitOutcomeUnknown& unknown) {
        // The record may be stored: its next save reads first whether it was.
        unknown.beginContext();
        unknown.add("Could not confirm the save of %s!", tableCaption(_record).text());
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not save %s!", tableCaption(_record).text());
        throw;
    }
    if (_identity)
        _identity->setIdentity(_record.identity());
    return true;
}

void EditLightbox::saveAction()
{
    if (save())
        afterSave();
}

// ---- DeleteLightbox -----------------------------------------------------------------------------

DeleteLightbox::DeleteLightbox(Record& record, const com::String& title) : _record(record), _title(title) {}

void DeleteLightbox::dealloc()
{
    _identity.clear();
    EntryLightbox::dealloc();
}

void DeleteLightbox::load()
{
    if (_loaded)
        return;
    _loaded = true;
    if (!_identity || _identity->identity() == 0) {
        _notFound = true;
        _record.reset();
        return;
    }
    try {
        _record.load(_identity->identity());
    } catch (e::RecordNotFound&) {
        _notFound = true;
    }
}

void DeleteLightbox::writeBody(SectWriter& writer)
{
    writer.heading(_title);
    if (_notFound) {
        writer.subheading(com::String("Record Not Found!"));
        writer.writeFormat("Unable to load details of record #%d.", _identity ? _identity->identity() : 0);
    } else {
        FormWriter form(writer, false);
        if (_inUse)
            writeInUse(writer, form, _inUseBy);
        else
            writeForm(writer, form);
    }
    if (!_notFound && !_inUse) {
        writer.linkLine(noRight(), com::String("Confirm Delete"), CtrlD);
        if (qv::Link* link = writer.lastLink())
            link->action().bind(this, &DeleteLightbox::confirmLink);
    }
    writer.linkLine(noRight(), com::String("Cancel"), Escape);
    if (qv::Link* link = writer.lastLink())
        link->action().bind(static_cast<EntryLightbox*>(this), &DeleteLightbox::cancelLink);
}

void DeleteLightbox::writeInUse(SectWriter& section, FormWriter& form, const com::String& inUseBy)
{
    section.subheading(com::String("Unable to delete whils record is in use"));
    section.writeFormat("Record in use by %s.", inUseBy.text());
    section.endParagraph();
    writeForm(section, form);
}

void DeleteLightbox::confirmDelete()
{
    try {
        com::AutoreleaseScope scope;
        odbc::Command* command = newAlterCommand();
        {
            odbc::Transaction transaction(command);
            beforeDelete(transaction);
            _record.remove(transaction);
            afterDeleteInTransaction(transaction);
            transaction.commit();
        }
        afterDelete(command);
    } catch (e::StillReferenced& refused) {
        _inUse = true;
        _inUseBy = refused.constraint();
        qv::Lightbox::refresh();
        return;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not delete %s!", tableCaption(_record).text());
        throw;
    }
    accept();
}

// ---- BulkLightbox -------------------------------------------------------------------------------

void BulkLightbox::writeBody(SectWriter& writer)
{
    writer.heading(com::String("Bulk Entry"));
    {
        FormWriter form(writer, false);
        writeForm(writer, form);
    }
    writer.linkLine(noRight(), com::String("Apply Changes"), CtrlS);
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, &BulkLightbox::applyLink);
    writer.linkLine(noRight(), com::String("Discard Changes"), CtrlD);
    if (qv::Link* link = writer.lastLink())
        link->action().bind(static_cast<EntryLightbox*>(this), &BulkLightbox::cancelLink);
}

void BulkLightbox::apply()
{
    if (check())
        afterApply();
}

}  // namespace fabrication
