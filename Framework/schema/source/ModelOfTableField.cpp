/*
 * Holds what the kinds of table field have in common: reading the name and captions, filling in
 * captions that were not written, and the default routes of the visitor. Reading takes two passes.
 * finishAttributes walks the attributes and notes whether anything else is there; readItems then
 * reads the elements and completes the title and abbreviation. Derived fields handle their own
 * attributes and elements first and pass the rest down to the readers here, which report what
 * nobody knows.
 */
#include "schema/ModelOfTableField.h"

#include <cstdint>

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace framework {

using namespace schemacommon;

ModelOfTableField::ModelOfTableField(FrameworkSource* source, Group group, FrameworkType const* type)
    : ModelOfObject(source), _group(group), _type(type)
{}

ModelOfTableField::~ModelOfTableField() = default;

// These stand in for casts. The base answers false and leaves the argument untouched; a kind of
// field overrides its own one to set the argument and answer true, so callers must test the result
// before using the pointer.
bool ModelOfTableField::asAlias(ModelOfTableAlias*&) { return false; }
bool ModelOfTableField::asBinary(ModelOfTableBinary*&) { return false; }
bool ModelOfTableField::asBoolean(ModelOfTableBoolean*&) { return false; }
bool ModelOfTableField::asChoice(ModelOfTableChoice*&) { return false; }
bool ModelOfTableField::asClassification(ModelOfTableClassification*&) { return false; }
bool ModelOfTableField::asContent(ModelOfTableContent*&) { return false; }
bool ModelOfTableField::asDate(ModelOfTableDate*&) { return false; }
bool ModelOfTableField::asEFTSL(ModelOfTableEFTSL*&) { return false; }
bool ModelOfTableField::asFormula(ModelOfTableFormula*&) { return false; }
bool ModelOfTableField::asIdentifier(ModelOfTableIdentifier*&) { return false; }
bool ModelOfTableField::asMemo(ModelOfTableMemo*&) { return false; }
bool ModelOfTableField::asMoney(ModelOfTableMoney*&) { return false; }
bool ModelOfTableField::asNumber(ModelOfTableNumber*&) { return false; }
bool ModelOfTableField::asRefer(ModelOfTableRefer*&) { return false; }
bool ModelOfTableField::asSequence(ModelOfTableSequence*&) { return false; }
bool ModelOfTableField::asSpecial(ModelOfTableSpecial*&) { return false; }
bool ModelOfTableField::asStorage(ModelOfTableStorage*&) { return false; }
bool ModelOfTableField::asString(ModelOfTableString*&) { return false; }
bool ModelOfTableField::asSuburb(ModelOfTableSuburb*&) { return false; }
bool ModelOfTableField::asTime(ModelOfTableTime*&) { return false; }
bool ModelOfTableField::asTimeOfDay(ModelOfTableTimeOfDay*&) { return false; }

void ModelOfTableField::writeXml(xml::Item*) {}

bool ModelOfTableField::isUserField() const { return false; }

com::Success* ModelOfTableField::readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute)
{
    // End of the chain of attribute readers. Reported errors still answer success so that the walk
    // continues and can report more; a duplicate name is the exception and gives up the field.
    if (!attribute->equalsText("name", 4)) {
        source->error("Unexpected attribute");
        return succeeded();
    }
    if (_name) {
        source->error("Name already set");
        return succeeded();
    }
    com::Atom* name = nullptr;
    // The name stays unset here, so finishAttributes will also report it as missing.
    if (source->readName(nullptr, name, false) != succeeded())
        return succeeded();
    ModelOfTableField* existing = nullptr;
    // Checked before the name is taken, so a field never carries a name that the table already
    // has.
    if (table->findFieldByName(existing, name))
        return error("Duplicate field");
    _name = name;
    return succeeded();
}

com::Success* ModelOfTableField::finishAttributes(ModelOfTable* table)
{
    // The walk passes every child: it notes whether any waits for readItems, which then skips the
    // elements that hold attributes alone, as most fields' do, without visiting them again.
    bool items = false;
    FrameworkSourceXml::Children walk(xml());
    xml::Item* child;
    while (walk.next(child)) {
        const int kind = child->type();
        if (kind != xml::Attribute) {
            // Comments don't count. A field with two attributes and a comment leaves this false; a
            // single child element, or text, makes it true.
            items = items || kind != xml::Comment;
            continue;
        }
        FrameworkSourceXml::At at(child);
        // A failure ends the walk at once and leaves the later attributes unread.
        if (readAttribute(table, at.source(), child->name()) != succeeded())
            return failed();
    }
    _itemsToRead = items;
    if (!_name)
        return error("Name is missing");
    return succeeded();
}

namespace {

// The text of a caption element. An element without text leaves the member as it is, silently;
// one of blanks only is an error.
bool readCaption(FrameworkSourceXml* source, com::String& text, char const* emptyMessage)
{
    // Read into a local first, so the caller's text changes only when there is something to store.
    com::String read;
    if (source->readText(read) != succeeded())
        return false;
    if (read.isEmpty()) {
        source->error(emptyMessage);
        return false;
    }
    text = read;
    return true;
}

}  // namespace

com::Success* ModelOfTableField::readElement(ModelOfTable*, FrameworkSourceXml* source, com::Atom* element)
{
    com::String text;
    if (element->equalsText("title", 5)) {
        // Blank captions are refused, so an empty title can only mean that none has been set, and
        // no flag is needed to catch a repeat. The abbreviation works the same way.
        if (!_title.isEmpty())
            return source->error("Title already set");
        if (readCaption(source, text, "Title can not be empty"))
            _title = text;
    } else if (element->equalsText("abbreviation", 12)) {
        if (!_abbreviation.isEmpty())
            return source->error("Abbreviation already set");
        if (readCaption(source, text, "Abbreviation can not be empty"))
            _abbreviation = text;
    } else if (element->equalsText("natural-name", 12)) {
        if (_naturalName)
            return source->error("Natural Name already set");
        if (readCaption(source, text, "Natural Name can not be empty"))
            _naturalName = text.toAtomiChain();
    } else {
        return source->error("Unexpected element");
    }
    return succeeded();
}

void ModelOfTableField::readItems(ModelOfTable* table)
{
    // Special fields leave before both steps: their elements are not read and their names are not
    // completed here.
    ModelOfTableSpecial* special = nullptr;
    if (asSpecial(special))
        return;
    // With nothing noted by finishAttributes the walk gets no item and ends at once, but
    // completeNames below still runs.
    FrameworkSourceXml::Children walk(_itemsToRead ? xml() : nullptr);
    xml::Item* item;
    while (walk.next(item)) {
        const int kind = item->type();
        if (kind == xml::Comment || kind == xml::Attribute)
            continue;
        FrameworkSourceXml::At at(item);
        if (kind == xml::Element)
            readElement(table, at.source(), item->name());
        else
            at->error("Unexpected item");
    }
    completeNames();
}

namespace {

// The titles made lately from field names. Tables share many field names ("name", "code",
// "startDate"), and fields of one name share its title's buffer, which is copied on write; atoms
// live as long as the process, so a name's address keys its slot.
struct RecentTitles {
    static constexpr size_t Slots = 256;
    com::Atom const* names[Slots] = {};
    com::String titles[Slots];
};

// One table for each thread, so no lock is needed and threads don't share entries.
thread_local RecentTitles recentTitles;

com::String titleOf(com::Atom const* name)
{
    // The low four bits are dropped before choosing the slot, as they tell aligned addresses
    // little apart. An atom at 0x12340 gives 0x1234, and modulo 256 that is slot 52. One at
    // 0x13340 lands there too and simply replaces it, at the cost of making the title again later.
    const size_t slot = (reinterpret_cast<uintptr_t>(name) >> 4) % RecentTitles::Slots;
    if (recentTitles.names[slot] != name) {
        // The title goes in before the name that marks the slot as valid. If making it throws, the
        // slot is not left claiming a title for the new name.
        recentTitles.titles[slot] = spacedWords(name);
        recentTitles.names[slot] = name;
    }
    return recentTitles.titles[slot];
}

}  // namespace

void ModelOfTableField::completeNames()
{
    // The title must come first, because an empty abbreviation copies it. ModelOfTableChoice fills
    // both from its choice before coming here, and what is already set stays.
    if (_title.isEmpty())
        _title = titleOf(_name);
    if (_abbreviation.isEmpty())
        _abbreviation = _title;
}

void ModelOfTableField::completeNaturalName()
{
    if (_naturalName)
        return;
    // Made from the title, so completeNames must have run. The title is localized only if it holds
    // an opening brace; a natural name that was written is kept as it stands.
    _naturalName = _title.contains('{') ? localize(_title).toAtomiChain() : _title.toAtomiChain();
}

void ModelOfTableField::releaseVariables() {}

// Names the field on which this one's being null depends; an address gives its first street line
// to its other parts.
void ModelOfTableField::setNullIf(ModelOfTableStorage* field) { _nullIf = field; }

void ModelOfTableField::dealloc()
{
    _naturalName.clear();
    _nullIf.clear();
    ModelOfObject::dealloc();
}

// Each visit passes the field to the next more general one until visitField is reached: a suburb
// goes to visitString, visitStorage and then visitField. A visitor thus overrides only the levels
// it cares about, and overriding visitStorage catches all the storage kinds it does not treat
// apart. A new kind of field needs its own route here.
void ModelOfTableVisitor::visitAlias(ModelOfTableAlias& field) { visitField(field); }

void ModelOfTableVisitor::visitContent(ModelOfTableContent& field) { visitField(field); }

void ModelOfTableVisitor::visitFormula(ModelOfTableFormula& field) { visitField(field); }

// Address and names are composites and go by way of visitContent, so a visitor that overrides only
// visitStorage does not receive them there.
void ModelOfTableVisitor::visitAddress(ModelOfTableAddress& field) { visitContent(field); }

void ModelOfTableVisitor::visitNames(ModelOfTableNames& field) { visitContent(field); }

void ModelOfTableVisitor::visitBinary(ModelOfTableBinary& field) { visitStorage(field); }

void ModelOfTableVisitor::visitIdentifier(ModelOfTableIdentifier& field) { visitString(field); }

void ModelOfTableVisitor::visitBoolean(ModelOfTableBoolean& field) { visitStorage(field); }

void ModelOfTableVisitor::visitDate(ModelOfTableDate& field) { visitStorage(field); }

void ModelOfTableVisitor::visitEFTSL(ModelOfTableEFTSL& field) { visitStorage(field); }

void ModelOfTableVisitor::visitMemo(ModelOfTableMemo& field) { visitStorage(field); }

void ModelOfTableVisitor::visitMoney(ModelOfTableMoney& field) { visitStorage(field); }

void ModelOfTableVisitor::visitNumber(ModelOfTableNumber& field) { visitStorage(field); }

// A percent goes straight to storage, not through visitNumber, so a visitor that treats numbers
// specially must override this one as well.
void ModelOfTableVisitor::visitPercent(ModelOfTablePercent& field) { visitStorage(field); }

void ModelOfTableVisitor::visitSequence(ModelOfTableSequence& field) { visitStorage(field); }

void ModelOfTableVisitor::visitString(ModelOfTableString& field) { visitStorage(field); }

void ModelOfTableVisitor::visitSuburb(ModelOfTableSuburb& field) { visitString(field); }

void ModelOfTableVisitor::visitTime(ModelOfTableTime& field) { visitStorage(field); }

void ModelOfTableVisitor::visitTimeOfDay(ModelOfTableTimeOfDay& field) { visitStorage(field); }

void ModelOfTableVisitor::visitChoice(ModelOfTableChoice& field) { visitStorage(field); }

void ModelOfTableVisitor::visitClassification(ModelOfTableClassification& field) { visitStorage(field); }

void ModelOfTableVisitor::visitRefer(ModelOfTableRefer& field) { visitStorage(field); }

void ModelOfTableVisitor::visitSpecial(ModelOfTableSpecial& field) { visitStorage(field); }

void ModelOfTableVisitor::visitStorage(ModelOfTableStorage& field) { visitField(field); }

}  // namespace framework
