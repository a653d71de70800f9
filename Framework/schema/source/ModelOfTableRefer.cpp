/*
 * Reads a field that refers to another table, together with what the reference may add: a
 * restriction, affected fields, a contained name, a preload field and a display for null. The
 * attributes come first and must yield the referred table, because the later steps look up names
 * in it. Strength decides which child elements are accepted. An affect element is only remembered
 * while the elements are read, and readAffects works through it later. Variables and fields found
 * on the way are kept as links until releaseVariables or dealloc drops them.
 */
#include "schema/ModelOfTableRefer.h"

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"

namespace framework {

using namespace schemacommon;

namespace {

com::Atom* atom(char const* text) { return com::Atom::intern(text); }

}  // namespace

ModelOfTableReferAffect::ModelOfTableReferAffect(FrameworkSource* source) : ModelOfObject(source) {}

ModelOfTableReferAffect::~ModelOfTableReferAffect() = default;

// Gives the order for addSorted. Both sides need their field, which holds because readAffects adds
// an affect only after read has succeeded.
int ModelOfTableReferAffect::compare(ModelOfTableReferAffect const* other) const
{
    return com::Atom::compare(_field->name(), other->_field->name());
}

// The name is looked up in the referred table, not in the table that owns the reference.
// Attributes other than name are passed over.
com::Success* ModelOfTableReferAffect::read(ModelOfTable* referred)
{
    bool named = false;
    FrameworkSourceXml::Children walk(xml(), xml::Attribute);
    xml::Item* attribute;
    while (walk.next(attribute)) {
        if (!attribute->name()->equalsText("name", 4))
            continue;
        FrameworkSourceXml::At at(attribute);
        if (named) {
            at->error("Name already set");
            continue;
        }
        // Set before the name is read, so the flag records that the attribute was seen, whatever
        // comes of its value.
        named = true;
        com::Atom* name = nullptr;
        if (at->readName(nullptr, name, false) != succeeded())
            return failed();
        if (!referred->findFieldByName(_field, name))
            return at->error("Field not defined");
    }
    if (!_field)
        return error("Name is missing");
    // The cast relies on the object having been made from an item of an XML walk, as readAffects
    // does.
    static_cast<FrameworkSourceXml*>(source())->reportChildItems();
    return succeeded();
}

// The type any only holds the place until setTable puts in the type of the referred table.
ModelOfTableRefer::ModelOfTableRefer(FrameworkSource* source, Strength strength)
    : ModelOfTableStorage(source, &frameworkType::any), _strength(strength)
{}

ModelOfTableRefer::~ModelOfTableRefer() = default;

void ModelOfTableRefer::accept(ModelOfTableVisitor& visitor) { visitor.visitRefer(*this); }

bool ModelOfTableRefer::asRefer(ModelOfTableRefer*& field)
{
    field = this;
    return true;
}

com::Success* ModelOfTableRefer::readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute)
{
    if (!attribute->equalsText("table", 5))
        return ModelOfTableStorage::readAttribute(table, source, attribute);
    // A repeated attribute is reported, but the call still succeeds and the first table stays.
    if (_refer) {
        source->error("Table already set");
        return succeeded();
    }
    com::String text;
    if (source->readText(text) != succeeded())
        return failed();
    ModelOfTable* referred = nullptr;
    com::Atom* name = nullptr;
    // The tests run from left to right and stop at the first failure, so the tables are never
    // asked with a null atom. Whichever step fails, the message is the same.
    if (!com::Atom::find(text.cString(), text.length(), name) || !name ||
        !Framework::singleton()->findTableByName(referred, name) || !referred)
        return source->error("Table is not defined");
    setTable(referred);
    return succeeded();
}

// Once this succeeds _refer is set, and readRestrict and readAffects use it on that understanding.
com::Success* ModelOfTableRefer::finishAttributes(ModelOfTable* table)
{
    if (ModelOfTableStorage::finishAttributes(table) != succeeded())
        return failed();
    if (!_refer)
        return error("Table is missing");
    return succeeded();
}

// Takes the elements peculiar to a reference and hands the others to ModelOfTableStorage. The same
// happens to contained and preload when the strength does not allow them, so they are treated
// there like any element this class does not know.
com::Success* ModelOfTableRefer::readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element)
{
    const bool containing = _strength == Container || _strength == Extend;
    if (element->equalsText("affect", 6)) {
        if (containing || _strength == Super)
            return source->error("Affect cannot be used in a container- or super- or extend-field");
        if (_affectSource)
            return source->error("Affect already set");
        // Its field names are looked up in the referred table only once every field is known.
        _affectSource = source;
        return succeeded();
    }
    if (element->equalsText("contained", 9) && containing) {
        if (_contained)
            return error("Contained name already set");
        com::Atom* name = nullptr;
        // An unreadable name still counts as handled. _contained then stays empty, and readItems
        // fills in the table's own name.
        if (source->readName(atom("name"), name, true) == succeeded())
            _contained = name;
        return succeeded();
    }
    if (element->equalsText("display", 7)) {
        com::Atom* value = nullptr;
        com::String text;
        if (source->readNamedText(atom("value"), value, text, false) != succeeded())
            return failed();
        // The only value that can be given a display is null; display elements for other values
        // are refused.
        if (!value->equalsText("null", 4))
            return source->error("Unknown display value");
        if (_hasNullDisplay)
            return source->errorf("Display for value '%s' already set", value->text());
        if (text.isEmpty())
            return source->errorf("Display of value '%s' can not be empty", value->text());
        setNullDisplay(text);
        return succeeded();
    }
    if (element->equalsText("restrict", 8))
        return readRestrict(table, source);
    // The field is looked up in the table that owns the reference. Its kind is checked before it
    // is stored, which is what preload() builds on.
    if (element->equalsText("preload", 7) && _strength == Container) {
        if (_preload)
            return error("Prefer already set");
        com::Atom* name = nullptr;
        if (source->readName(atom("name"), name, false) != succeeded())
            return failed();
        ModelOfTableField* field = nullptr;
        if (!table->findFieldByName(field, name))
            return error("Preload field not found");
        ModelOfTableClassification* classification = nullptr;
        if (!field->asClassification(classification))
            return error("Preload field must be of type classification");
        _preload = field;
        return succeeded();
    }
    return ModelOfTableStorage::readElement(table, source, element);
}

// The field path is resolved in the referred table, the value path in the owning one. The loop
// only gathers, so the two attributes may come in either order, and the types are compared
// afterwards. For example, value "yes" gives RestrictYes, and the field must then be boolean.
com::Success* ModelOfTableRefer::readRestrict(ModelOfTable* table, FrameworkSourceXml* source)
{
    if (_restrictField)
        return source->error("Restrict already set");
    // The first two flags record that an attribute was seen, even if its path led nowhere, so that
    // a repeat is still noticed. The third records that a value path found its variable.
    bool fieldGiven = false, valueGiven = false, valueResolved = false;
    ModelOfTableVariable* field = nullptr;
    ModelOfTableVariable* value = nullptr;
    RestrictMode mode = RestrictNone;
    FrameworkSourceXml::Children walk(source->xml());
    xml::Item* item;
    while (walk.next(item)) {
        const int kind = item->type();
        if (kind == xml::Comment)
            continue;
        FrameworkSourceXml::At at(item);
        if (kind != xml::Attribute) {
            at->error("Unexpected item");
        } else if (item->name()->equalsText("field", 5)) {
            if (fieldGiven) {
                at->error("Restrict field already set");
                continue;
            }
            fieldGiven = true;
            com::Atom* path = nullptr;
            // The result is not needed here, because the test after the loop goes by field itself.
            if (at->readRelativePath(nullptr, path) == succeeded())
                _refer->resolveVariable(field, at.source(), path);
        } else if (item->name()->equalsText("value", 5)) {
            if (valueGiven) {
                at->error("Restrict value already set");
                continue;
            }
            valueGiven = true;
            com::Atom* path = nullptr;
            // The mode stays RestrictNone in this case, so the switch below reports the value as
            // missing.
            if (at->readRelativePath(nullptr, path) != succeeded())
                continue;
            // These three words are tested before any lookup, so a variable called self, yes or no
            // cannot be reached by that word alone.
            if (path->equalsText("self", 4)) {
                mode = RestrictSelf;
            } else if (path->equalsText("yes", 3)) {
                mode = RestrictYes;
            } else if (path->equalsText("no", 2)) {
                mode = RestrictNo;
            } else {
                mode = RestrictField;
                valueResolved = table->resolveVariable(value, at.source(), path) == succeeded();
            }
        } else {
            at->error("Unexpected attribute");
        }
    }
    if (!field)
        return source->error("Restrict field missing");
    FrameworkType const& type = field->type();
    bool matches = false;
    switch (mode) {
    case RestrictNone: return source->error("Restrict value missing");
    // The field must have the identity type of the owning table, which is the type setTable gives
    // to a reference to that table.
    case RestrictSelf: matches = type.typeIs(table->type()); break;
    case RestrictField:
        if (!type.typeIs(frameworkType::identity) && !type.typeIs(frameworkType::choice))
            return source->error("Restrict field must be of type refer or choice");
        // A value path that named nothing is already reported; a restriction without its value
        // would leave the entries nothing to compare with.
        if (!valueResolved)
            return failed();
        matches = value->type().typeIs(type);
        break;
    case RestrictNo:
    case RestrictYes: matches = type.typeIs(frameworkType::boolean); break;
    }
    if (!matches)
        return source->error("Restrict value must be same type as field");
    // Nothing is stored before every check has passed, so a failed restrict leaves _restrictField
    // empty and a later element may still set it. Only RestrictField carries a value.
    setRestrict(field, mode, mode == RestrictField ? value : nullptr);
    return succeeded();
}

// The default has to wait until the elements are read: set any earlier, it would make a contained
// element look like a repeat.
void ModelOfTableRefer::readItems(ModelOfTable* table)
{
    ModelOfTableStorage::readItems(table);
    if (!_contained)
        _contained = table->name();
}

// A field without a title that is named after its table gets the table's name in braces, such as
// {Course} for a table Course. This comes before the base step, so that step already finds the
// title in place.
void ModelOfTableRefer::completeNames()
{
    if (title().isEmpty() && _refer) {
        if (namedAfter(name(), _refer->name()))
            setTitle(com::String::formatted("{%s}", com::Atom::text(_refer->name())));
    }
    ModelOfTableStorage::completeNames();
}

void ModelOfTableRefer::writeXmlAttributes(xml::Item* field)
{
    field->addAttribute("refer", com::String(com::Atom::text(_refer ? _refer->name() : nullptr)));
}

// Needs the referred table and its fields to be known. Faulty items are reported one by one and
// left out, and the rest are kept in order of field name, whatever their order in the source.
void ModelOfTableRefer::readAffects()
{
    COM_ASSERT(_refer);
    if (!_affectSource)
        return;
    FrameworkSourceXml::Children walk(_affectSource->xml());
    xml::Item* item;
    while (walk.next(item)) {
        const int kind = item->type();
        if (kind == xml::Comment)
            continue;
        FrameworkSourceXml::At at(item);
        if (kind == xml::Attribute) {
            at->error("Unexpected attribute");
        } else if (kind != xml::Element) {
            at->error("Unexpected item");
        } else if (!item->name()->equalsText("field", 5)) {
            at->error("Unexpected element");
        } else {
            com::Retained<ModelOfTableReferAffect> affect;
            affect.adopt(new ModelOfTableReferAffect(at.source()));
            if (affect->read(_refer) == succeeded())
                Affects::addSorted(affect, &ModelOfTableReferAffect::compare);
        }
    }
    // Also reached when fields were listed but none of them could be used.
    if (!Affects::first())
        _affectSource->error("Affect has not fields");
}

// The unique must consist of this field alone. One over this field and a second would still allow
// two entries with the same reference, as long as the second field differs.
com::Success* ModelOfTableRefer::findExtendUnique()
{
    ModelOfTable* own = table();
    COM_ASSERT(own!=0);
    ModelOfTable::Uniques::Iterate walk(own);
    while (ModelOfTableUnique* unique = walk.next())
        if (unique->fieldCount() == 1 && unique->ModelOfTableUnique::Fields::first()->field() == this)
            return succeeded();
    return error("No unique found to support extend-field");
}

// Table and type are set together so that they cannot disagree; readRestrict compares fields by
// that type.
void ModelOfTableRefer::setTable(ModelOfTable* as)
{
    COM_ASSERT(as);
    _refer = as;
    setType(&as->type());
}

void ModelOfTableRefer::setNullDisplay(com::String const& text)
{
    _nullDisplay = text;
    _hasNullDisplay = true;
}

// Null when no preload was given. Otherwise the cast finds its classification, since readElement
// stored the field only after the same cast had worked.
ModelOfTableClassification* ModelOfTableRefer::preload() const
{
    ModelOfTableClassification* classification = nullptr;
    if (_preload)
        _preload->asClassification(classification);
    return classification;
}

void ModelOfTableRefer::setRestrict(ModelOfTableVariable* field, RestrictMode mode, ModelOfTableVariable* value)
{
    _restrictField = field;
    _restrictMode = mode;
    _restrictValue = value;
}

// Drops the two variables only; the mode keeps its last value.
void ModelOfTableRefer::releaseVariables()
{
    _restrictField.clear();
    _restrictValue.clear();
}

void ModelOfTableRefer::dealloc()
{
    Affects::removeAll();
    _affectSource.clear();
    _preload.clear();
    releaseVariables();
    ModelOfTableStorage::dealloc();
}

}  // namespace framework
