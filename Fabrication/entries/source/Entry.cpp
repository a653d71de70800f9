#include "entries/Entry.h"

#include <cstdarg>

#include "core/comException.h"
#include "formats/Json.h"
#include "records/Value.h"
#include "schema/ModelOfTableField.h"
#include "toolkit/qvCanBeTheFocus.h"
#include "toolkit/qvField.h"
#include "toolkit/qvProcess.h"

namespace fabrication {

namespace {

// Walks a container's entries in list order; an entry may leave the list while it is visited.
template <class Visit>
void eachEntry(const EntryContainer& container, Visit visit)
{
    EntryContainer::Iterate walk(&container);
    while (Entry* entry = walk.next())
        visit(*entry);
}

template <class Test>
bool anyEntry(const EntryContainer& container, Test test)
{
    EntryContainer::Iterate walk(&container);
    while (Entry* entry = walk.next())
        if (test(*entry))
            return true;
    return false;
}

// Composites hold their sub-entries as a container of their own.
bool findEntryIn(const EntryContainer& container, Entry*& out, const Value* value)
{
    return anyEntry(container, [&](Entry& entry) {
        if (entry.isEntryFor(value)) {
            out = &entry;
            return true;
        }
        auto* inner = dynamic_cast<EntryContainer*>(&entry);
        return inner != nullptr && findEntryIn(*inner, out, value);
    });
}

}  // namespace

// ---- EntryStart --------------------------------------------------------------------------------

void EntryStart::startPageWithClosure(const qv::Page::Completion& completion, com::Object* answer, qv::Page* page)
{
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(page);
    process->setCompletion(completion, answer);
    startProcess(process);
}

void EntryStart::startPage(qv::Page* page) { startPageInProcess(page); }

void EntryStart::startPageInProcess(qv::Page* page)
{
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(page);
    startProcess(process);
}

// ---- EntryContainer ----------------------------------------------------------------------------

EntryContainer::~EntryContainer()
{
    // The entries are members of their owners, not of the list: only their links go.
    while (Entry* entry = first())
        remove(entry);
}

qv::Page* EntryContainer::pageFor(Entry* entry, int action, int argument) { return nullptr; }

void EntryContainer::writeForm(FormWriter& writer)
{
    writeFormHead(writer);
    writeFormBody(writer);
}

void EntryContainer::writeFormHead(FormWriter& writer) { throw e::NotWrittenYet(__FILE__, __LINE__); }

void EntryContainer::writeFormBody(FormWriter& writer) { throw e::NotWrittenYet(__FILE__, __LINE__); }

bool EntryContainer::settingsFor(json::JsonObject*& out, const com::String& key, bool forWriting)
{
    out = nullptr;
    json::JsonObject* all = nullptr;
    if (!settings(all, forWriting) || all == nullptr)
        return false;
    if (all->findObject(out, key) && out != nullptr)
        return true;
    if (!forWriting)
        return false;
    json::JsonObject* made = json::JsonObject::create();
    // A member of another kind under the key gives way to the object.
    all->replace(key, made);
    out = made;
    return true;
}

// ---- EntryContainerWithBehaviour --------------------------------------------------------------

bool EntryContainerWithBehaviour::settings(json::JsonObject*& out, bool forWriting)
{
    throw e::NotWrittenYet(__FILE__, __LINE__);
}

void EntryContainerWithBehaviour::store()
{
    eachEntry(*this, [](Entry& entry) { entry.store(); });
    storeOwn();
}

// ---- EntryBase ---------------------------------------------------------------------------------

bool EntryBase::numberRange(Entry* entry, std::int32_t& minimum, std::int32_t& maximum)
{
    auto* number = dynamic_cast<NumberEntryFace*>(entry);
    return number != nullptr && number->modelRange(minimum, maximum);
}

bool EntryBase::allowsNull(Entry* entry) { return entry->allowsNull(); }

void EntryBase::entryChanged(Entry* entry, bool empty, bool valid)
{
    broadcastEntryChanged(entry, empty, valid);
    entryChangedOwn(entry, empty, valid);
}

bool EntryBase::check()
{
    return !anyEntry(*this, [](Entry& entry) { return !entry.check(); });
}

void EntryBase::afterWrite()
{
    eachEntry(*this, [](Entry& entry) { entry.afterWrite(); });
}

void EntryBase::prepare(bool adding)
{
    eachEntry(*this, [adding](Entry& entry) { entry.prepare(adding); });
    prepareOwn(adding);
}

void EntryBase::releaseFields()
{
    eachEntry(*this, [](Entry& entry) { entry.releaseFields(); });
    releaseFieldsOwn();
}

void EntryBase::refresh()
{
    eachEntry(*this, [](Entry& entry) { entry.refresh(); });
    refreshOwn();
}

void EntryBase::storeAll()
{
    eachEntry(*this, [](Entry& entry) { entry.store(); });
}

bool EntryBase::findEntryForField(Entry*& out, qv::Glyph* field)
{
    return anyEntry(*this, [&](Entry& entry) { return entry.entryForField(out, field); });
}

bool EntryBase::findEntryForValue(Entry*& out, const Value* value) { return findEntryIn(*this, out, value); }

bool EntryBase::focusedEntry(Entry*& out)
{
    return anyEntry(*this, [&](Entry& entry) { return entry.focusedEntry(out); });
}

bool EntryBase::focusAfter(Entry* after)
{
    Entry* current = after;
    return anyEntry(*this, [&](Entry& entry) { return entry.focusAfter(current); });
}

bool EntryBase::fieldAfter(Entry* after, qv::Glyph*& out)
{
    Entry* current = after;
    return anyEntry(*this, [&](Entry& entry) { return entry.fieldAfter(current, out); });
}

void EntryBase::broadcastEntryChanged(Entry* changed, bool empty, bool valid)
{
    eachEntry(*this, [&](Entry& entry) { entry.entryChanged(changed, empty, valid); });
}

// ---- Entry -------------------------------------------------------------------------------------

Entry::Entry(EntryContainer* container)
{
    if (container == nullptr)
        throw e::Assertion("container", __FILE__, __LINE__);
    container->add(this);
}

Entry::~Entry()
{
    if (EntryContainer* container = parent())
        container->remove(this);
}

void Entry::startProcess(qv::Process* process)
{
    if (qv::Page* host = page())
        host->startProcess(process);
}

void Entry::showElect(qv::Elect* elect, qv::Link* link)
{
    if (qv::Page* host = page())
        host->showElect(link, elect);
}

void Entry::changed(bool empty, bool valid)
{
    if (EntryBase* top = root())
        top->entryChanged(this, empty, valid);
}

void Entry::touched()
{
    if (EntryBase* top = root())
        top->entryTouched(this);
}

qv::Page* Entry::askParentPageFor(Entry* entry, int action, int argument)
{
    EntryContainer* container = parent();
    return container != nullptr ? container->pageFor(entry, action, argument) : nullptr;
}

qv::Page* Entry::page() const
{
    EntryContainer* container = parent();
    return container != nullptr ? container->page() : nullptr;
}

com::Object* Entry::pageContext() const
{
    EntryBase* top = root();
    return top != nullptr ? top->pageContext() : nullptr;
}

com::Object* Entry::pageIdentity() const
{
    EntryBase* top = root();
    com::Object* identity = top != nullptr ? top->pageIdentity() : nullptr;
    if (identity == nullptr)
        throw e::Assertion("virtual pageIdentity() returned NULL", __FILE__, __LINE__);
    return identity;
}

void Entry::startPageWithReturn(qv::Page* page, const qv::Page::Completion& completion, com::Object* answer)
{
    qv::Process* process = qv::Process::create(nullptr);
    process->setCompletion(completion, answer);
    process->appendStep(page);
    startProcess(process);
}

void Entry::showError(e::Trace* error)
{
    if (qv::Page* host = page())
        host->showErrorObject(error);
}

bool Entry::showAttention(const com::String& text)
{
    EntryBase* top = root();
    return top != nullptr && top->showAttention(text);
}

bool Entry::showAttentionForException(const com::Exception& exception)
{
    EntryBase* top = root();
    return top != nullptr && top->showAttentionForException(exception);
}

bool Entry::showAttentionLines(e::Trace* lines)
{
    EntryBase* top = root();
    return top != nullptr && top->showAttentionLines(lines);
}

bool Entry::showAttentionFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String text;
    text.formatList(format, arguments);
    va_end(arguments);
    return showAttention(text);
}

EntryBase* Entry::root() const
{
    EntryContainer* container = parent();
    return container != nullptr ? container->base() : nullptr;
}

// ---- EntryNotContainer -------------------------------------------------------------------------

void EntryNotContainer::accept()
{
    if (EntryBase* top = root())
        top->advanceFrom(this);
}

void EntryNotContainer::showException(const com::Exception& exception)
{
    if (qv::Page* host = page())
        host->showException(exception);
}

// ---- EntryWithFocus ----------------------------------------------------------------------------

bool EntryWithFocus::check()
{
    const bool valid = validate(false);
    if (!valid)
        focus();
    return valid;
}

bool EntryWithFocus::entryForField(Entry*& out, qv::Glyph* asked)
{
    qv::Field* own = field();
    if (own == nullptr || own != asked)
        return false;
    out = this;
    return true;
}

bool EntryWithFocus::focusedEntry(Entry*& out)
{
    qv::Field* own = field();
    if (own == nullptr || !own->hasFocus())
        return false;
    out = this;
    return true;
}

bool EntryWithFocus::focusAfter(Entry*& current)
{
    if (current == nullptr)
        return focus();
    if (current == this)
        current = nullptr;
    return false;
}

bool EntryWithFocus::fieldAfter(Entry*& current, qv::Glyph*& out)
{
    // The page gives the focus back to the entry that had it before a rebuild: the entry named
    // gives its own field, or when it cannot take the focus, the walk goes on to the next one.
    if (current != nullptr && current != this)
        return false;
    current = nullptr;
    if (!fieldCanTakeFocus())
        return false;
    out = field();
    return true;
}

void EntryWithFocus::setEnabled(bool enabled)
{
    if (qv::Field* own = field())
        own->setEnabled(enabled);
}

bool EntryWithFocus::validateAndAccept()
{
    if (!validate(true))
        return false;
    accept();
    return true;
}

bool EntryWithFocus::fieldCanTakeFocus()
{
    qv::Field* own = field();
    qv::CanBeTheFocus* focusable = nullptr;
    return own != nullptr && own->asCanBeTheFocus(focusable) && focusable->mayTakeFocus();
}

bool EntryWithFocus::focus()
{
    if (!fieldCanTakeFocus())
        return false;
    // A field that has the focus already keeps it: the manager answers false for it.
    field()->setFocus();
    return field()->hasFocus();
}

// ---- ValueEntry --------------------------------------------------------------------------------

bool ValueEntry::isEntryFor(const Value* asked) { return asked == &value(); }

bool ValueEntry::allowsNull()
{
    framework::ModelOfTableField* model = value().model();
    return model == nullptr || model->nullable();
}

bool ValueEntry::mayBeEmpty()
{
    EntryContainer* container = parent();
    return container != nullptr ? container->allowsNull(this) : allowsNull();
}

// ---- EntryAndContainer -------------------------------------------------------------------------

bool EntryAndContainer::check()
{
    return !anyEntry(*this, [](Entry& entry) { return !entry.check(); });
}

void EntryAndContainer::entryChanged(Entry* changed, bool empty, bool valid)
{
    eachEntry(*this, [&](Entry& entry) { entry.entryChanged(changed, empty, valid); });
    entryChangedOwn(changed, empty, valid);
}

bool EntryAndContainer::entryForField(Entry*& out, qv::Glyph* field)
{
    return anyEntry(*this, [&](Entry& entry) { return entry.entryForField(out, field); });
}

bool EntryAndContainer::focusedEntry(Entry*& out)
{
    return anyEntry(*this, [&](Entry& entry) { return entry.focusedEntry(out); });
}

void EntryAndContainer::prepare(bool adding)
{
    eachEntry(*this, [adding](Entry& entry) { entry.prepare(adding); });
    prepareOwn(adding);
}

void EntryAndContainer::afterWrite()
{
    eachEntry(*this, [](Entry& entry) { entry.afterWrite(); });
    afterWriteOwn();
}

void EntryAndContainer::releaseFields()
{
    eachEntry(*this, [](Entry& entry) { entry.releaseFields(); });
    releaseFieldsOwn();
}

void EntryAndContainer::refresh()
{
    eachEntry(*this, [](Entry& entry) { entry.refresh(); });
    refreshOwn();
}

bool EntryAndContainer::focusAfter(Entry*& current)
{
    return anyEntry(*this, [&](Entry& entry) { return entry.focusAfter(current); });
}

bool EntryAndContainer::fieldAfter(Entry*& current, qv::Glyph*& out)
{
    return anyEntry(*this, [&](Entry& entry) { return entry.fieldAfter(current, out); });
}

void EntryAndContainer::store()
{
    eachEntry(*this, [](Entry& entry) { entry.store(); });
    storeOwn();
}

EntryBase* EntryAndContainer::base() { return root(); }

qv::Page* EntryAndContainer::pageFor(Entry* entry, int action, int argument)
{
    EntryContainer* container = parent();
    return container != nullptr ? container->pageFor(entry, action, argument) : nullptr;
}

bool EntryAndContainer::numberRange(Entry* entry, std::int32_t& minimum, std::int32_t& maximum)
{
    EntryContainer* container = parent();
    return container != nullptr && container->numberRange(entry, minimum, maximum);
}

bool EntryAndContainer::allowsNull(Entry* entry)
{
    EntryContainer* container = parent();
    return container != nullptr ? container->allowsNull(entry) : entry->allowsNull();
}

bool EntryAndContainer::accepts(Entry* entry)
{
    EntryContainer* container = parent();
    return container == nullptr || container->accepts(entry);
}

qv::Page* EntryAndContainer::page() { return Entry::page(); }

bool EntryAndContainer::settings(json::JsonObject*& out, bool forWriting)
{
    throw e::NotWrittenYet(__FILE__, __LINE__);
}

}  // namespace fabrication
