// Reading a table's element of a framework file: its attributes in the first pass, its child
// elements in the second (every table exists by then, so fields may name tables declared later).
#include <cstring>
#include <unordered_map>

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableAffect.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace framework {

using namespace schemacommon;

namespace {

// The field kinds by element. A string field takes its shape, a reference its strength, a choice
// field may be preset to a built-in list; the rest are made from the source alone.
using MakeField = ModelOfTableField* (*)(FrameworkSource*);

// A constructor has no address to store, so this wraps one in a plain function of the MakeField
// signature. The caller takes over the reference that comes with the new object.
template <class Kind>
ModelOfTableField* make(FrameworkSource* source)
{
    return new Kind(source);
}

// The shape travels as a template argument, so an entry of the table below needs nothing beside
// its function pointer. ModelOfTableString later compares this same address to find the defaults
// of the shape.
template <auto shape>
ModelOfTableField* makeString(FrameworkSource* source)
{
    return new ModelOfTableString(source, shape);
}

// The strength is fixed at compile time too. ModelOfTableRefer goes by it when it decides which
// child elements it accepts.
template <ModelOfTableRefer::Strength strength>
ModelOfTableField* makeRefer(FrameworkSource* source)
{
    return new ModelOfTableRefer(source, strength);
}

template <void (ModelOfTableChoice::*bind)()>
ModelOfTableField* makeBoundChoice(FrameworkSource* source)
{
    auto* field = new ModelOfTableChoice(source);
    // The list is bound before anything of the element is read.
    try {
        (field->*bind)();
    } catch (...) {
        // The field is still held by a bare pointer here, so a throwing bind would leak it without
        // this release. The exception then goes on to the caller.
        field->release();
        throw;
    }
    return field;
}

// Each element name should occur once in the table: emplace in fieldMaker keeps the first of two
// equal names and drops the second without notice.
struct FieldElement {
    char const* element;
    MakeField make;
};

// Several elements may share one class and differ only in the argument: container-, extend-,
// parent-, refer- and super-field all make a ModelOfTableRefer. The order of the entries does not
// matter to the lookup.
constexpr FieldElement fieldElements[] = {
    {"ABN-field", makeString<&frameworkType::ABN>},
    {"ACN-field", makeString<&frameworkType::ACN>},
    {"address-field", make<ModelOfTableAddress>},
    {"alias-field", make<ModelOfTableAlias>},
    {"avetmiss-release-field", makeBoundChoice<&ModelOfTableChoice::bindAvetmissRelease>},
    {"avetmiss-state-field", makeBoundChoice<&ModelOfTableChoice::bindAvetmissState>},
    {"avetmiss-system-field", makeBoundChoice<&ModelOfTableChoice::bindAvetmissSystem>},
    {"binary-field", make<ModelOfTableBinary>},
    {"boolean-field", make<ModelOfTableBoolean>},
    {"CHESSN-field", makeString<&frameworkType::CHESSN>},
    {"choice-field", make<ModelOfTableChoice>},
    {"classification-field", make<ModelOfTableClassification>},
    {"container-field", makeRefer<ModelOfTableRefer::Container>},
    {"content-field", make<ModelOfTableContent>},
    {"date-field", make<ModelOfTableDate>},
    {"EFTSL-field", make<ModelOfTableEFTSL>},
    {"email-field", makeString<&frameworkType::email>},
    {"extend-field", makeRefer<ModelOfTableRefer::Extend>},
    {"formula-field", make<ModelOfTableFormula>},
    {"identifier-field", make<ModelOfTableIdentifier>},
    {"LUI-field", makeString<&frameworkType::LUI>},
    {"memo-field", make<ModelOfTableMemo>},
    {"money-field", make<ModelOfTableMoney>},
    {"names-field", make<ModelOfTableNames>},
    {"number-field", make<ModelOfTableNumber>},
    {"parent-field", makeRefer<ModelOfTableRefer::Parent>},
    {"percent-field", make<ModelOfTablePercent>},
    {"phone-field", makeString<&frameworkType::phone>},
    {"postcode-field", makeString<&frameworkType::postcode>},
    {"refer-field", makeRefer<ModelOfTableRefer::Refer>},
    {"sequence-field", make<ModelOfTableSequence>},
    {"state-field", makeBoundChoice<&ModelOfTableChoice::bindState>},
    {"street-field", makeString<&frameworkType::street>},
    {"string-field", makeString<&frameworkType::string>},
    {"suburb-field", make<ModelOfTableSuburb>},
    {"super-field", makeRefer<ModelOfTableRefer::Super>},
    {"TFN-field", makeString<&frameworkType::TFN>},
    {"time-field", make<ModelOfTableTime>},
    {"timeOfDay-field", make<ModelOfTableTimeOfDay>},
    {"URL-field", makeString<&frameworkType::URL>},
    {"USI-field", makeString<&frameworkType::USI>},
    {"VSN-field", makeString<&frameworkType::VSN>},
    {"year-field", makeString<&frameworkType::year>},
};

// By the element's atom: a table of thousands of fields asks once a field.
MakeField fieldMaker(com::Atom const* element)
{
    // Filled on the first call and, being a local static, initialised once even when threads
    // arrive together. The key is the atom's pointer, so the lookup relies on intern giving the
    // same atom for the same text.
    static const std::unordered_map<com::Atom const*, MakeField> makers = [] {
        std::unordered_map<com::Atom const*, MakeField> byAtom;
        for (FieldElement const& each : fieldElements)
            byAtom.emplace(com::Atom::intern(each.element), each.make);
        return byAtom;
    }();
    auto found = makers.find(element);
    // Null is a normal answer: it tells readElements that the element is no field, and the element
    // is then compared with the other names a table takes.
    return found == makers.end() ? nullptr : found->second;
}

}  // namespace

// An unknown or repeated attribute is reported and passed over, so one walk can report several
// faults and still succeed. Only a name already taken or a name still missing at the end spoils
// the result.
com::Success* ModelOfTable::readAttributes(Framework* framework)
{
    struct Flag {
        char const* attribute;
        bool ModelOfTable::*member;
    };
    // Pairing each attribute with a pointer to member lets one loop read them all, writing
    // straight into the table. A new boolean attribute needs only a line here.
    static constexpr Flag flags[] = {
        {"archived", &ModelOfTable::_isArchived},   {"custom-save", &ModelOfTable::_isCustomSave},
        {"memory", &ModelOfTable::_isMemory},       {"modified", &ModelOfTable::_isModified},
        {"singleton", &ModelOfTable::_isSingleton},
    };
    FrameworkSourceXml::Children walk(xml(), xml::Attribute);
    xml::Item* attribute;
    while (walk.next(attribute)) {
        FrameworkSourceXml::At at(attribute);
        com::Atom* name = attribute->name();
        bool known = false;
        for (Flag const& flag : flags) {
            if (named(name, flag.attribute)) {
                at->readBoolean(nullptr, this->*flag.member);
                // Set even if the value could not be read, so that a known attribute with a bad
                // value is not also reported as unexpected.
                known = true;
            }
        }
        if (known)
            continue;
        if (!named(name, "name")) {
            at->error("Unexpected attribute");
            continue;
        }
        if (_name) {
            at->error("Name already set");
            continue;
        }
        // An attribute that gives no readable name does not end the walk; the test after the loop
        // decides whether the table has got a name.
        if (at->readName(nullptr, _name, true) != succeeded())
            continue;
        // Checked as soon as the name is known. A refusal ends the walk at once, so attributes
        // after the name are then not read.
        if (framework->refuseTakenTableName(this, _name) != succeeded())
            return &com::Success::failed;
    }
    if (!_name)
        return error("Name is missing");
    // Reached only with a name that was accepted. It belongs to the first pass, so the system
    // fields are added before readElements adds any declared ones.
    addSystemFields();
    return succeeded();
}

// Each child is tried as a field first and then against the other names. The callback returns
// nothing, so an early return gives up that one child and has no way to report failure to the
// walk.
void ModelOfTable::readElements()
{
    FrameworkSourceXml::eachChildElement(xml(), [this](FrameworkSourceXml* source, com::Atom* element) {
        if (MakeField maker = fieldMaker(element)) {
            // Both kinds fill the single slot _container, so a container-field followed by an
            // extend-field is refused just like two container-fields.
            const bool container = named(element, "container-field") || named(element, "extend-field");
            if (container && _container) {
                source->error("Table cannot have more than one container- or extend- field");
                return;
            }
            const bool super = named(element, "super-field");
            if (super && _super) {
                // Kept as a plain reference, so that the rest of the file still finds the field.
                source->error("Cannot have more than one super-field");
                // The flag super stays true, but the test of _super further down keeps the first
                // field in its role. With super-fields a and b, b is added as a plain reference
                // and a remains the super.
                maker = makeRefer<ModelOfTableRefer::Refer>;
            }
            com::Retained<ModelOfTableField> field;
            field.adopt(maker(source));
            // A field that fails here is never added and takes no slot. After a container-field
            // without its table, for example, a second container-field is still accepted.
            if (field->finishAttributes(this) != succeeded())
                return;
            addField(field);
            // A composite's parts stand beside it, each in its place by name.
            ModelOfTableContent* composite = nullptr;
            // Only a composite answers asContent. It is added itself first, and its parts follow
            // as fields of the table in their own right.
            if (field->asContent(composite))
                for (ModelOfTableField* part : composite->parts())
                    addField(part);
            // The roles are given out only now, when the attributes have been accepted and the
            // field is in the table.
            ModelOfTableRefer* refer = nullptr;
            if (container && field->asRefer(refer))
                _container = refer;
            else if (super && !_super && field->asRefer(refer))
                setSuper(refer);
        } else if (named(element, "title") || named(element, "abbreviation") || named(element, "natural-name")) {
            readCaption(source, element);
        } else if (named(element, "summary")) {
            // The three summary elements share one reader and differ in the slot and the message.
            // The slot itself shows whether the element is a repeat.
            readSummary(source, _summary, "Summary cannot be set more than once");
        } else if (named(element, "refer-summary")) {
            readSummary(source, _referSummary, "Refer Summary cannot be set more than once");
        } else if (named(element, "refer-fields")) {
            readSummary(source, _referFields, "Refer Fields cannot be set more than once");
        } else if (named(element, "unique")) {
            // Held locally until its attributes are accepted; a failed one goes away at the end of
            // this branch and leaves the table as it was. The index and affect branches follow the
            // same pattern.
            com::Retained<ModelOfTableUnique> unique;
            unique.adopt(new ModelOfTableUnique(source));
            if (unique->finishAttributes(this) == succeeded())
                addUnique(unique);
        } else if (named(element, "index")) {
            com::Retained<ModelOfTableIndex> index;
            index.adopt(new ModelOfTableIndex(source));
            if (index->finishAttributes(this) == succeeded())
                addIndex(index);
        } else if (named(element, "suggest")) {
            // Read once the table's aliases, identifiers and references are resolved.
            if (_suggest)
                source->error("Suggest cannot be set more than once");
            else
                _suggest.adopt(new ModelOfTableSuggest(source));
        } else if (named(element, "affect")) {
            com::Retained<ModelOfTableAffect> affect;
            affect.adopt(new ModelOfTableAffect(source));
            if (affect->finishAttributes(this) == succeeded())
                addAffect(affect);
        } else {
            source->error("Unexpected element");
        }
    });
}

// Only the natural name is refused when it is repeated. A later title or abbreviation replaces the
// earlier one.
void ModelOfTable::readCaption(FrameworkSourceXml* source, com::Atom* element)
{
    const bool natural = named(element, "natural-name");
    if (natural && _naturalName) {
        source->error("Natural Name already set");
        return;
    }
    com::String text;
    // An element without text changes nothing, silently.
    if (source->readText(text) != succeeded())
        return;
    const bool title = named(element, "title");
    // Text that is there but empty is an error, unlike text that could not be read, which has
    // already returned above.
    if (text.isEmpty()) {
        source->error(title         ? "Title can not be empty"
                          : natural ? "Natural Name can not be empty"
                                    : "Abbreviation can not be empty");
        return;
    }
    if (title)
        _title = text;
    else if (natural)
        _naturalName = text.toAtomiChain();
    else
        _abbreviation = text;
}

// Reads into a fresh summary and hands it to the slot only on success. After a failed element the
// slot is still empty, so a later one may fill it without counting as a repeat.
void ModelOfTable::readSummary(FrameworkSourceXml* source, com::Retained<ModelOfTableSummary>& summary,
                               char const* repeated)
{
    if (summary) {
        source->error(repeated);
        return;
    }
    com::Retained<ModelOfTableSummary> read;
    read.adopt(new ModelOfTableSummary());
    if (read->read(source, this) == succeeded())
        summary = read;
}

// Resolves the name attribute of a unique, index or similar reader to a field of this table. The
// caller must pass field as null, because a set field is taken to mean that a name was already
// read. Attributes other than name are passed over without a report.
com::Success* ModelOfTable::readFieldName(ModelOfObject const* reader, ModelOfTableField*& field) const
{
    FrameworkSourceXml::Children walk(reader->xml(), xml::Attribute);
    xml::Item* attribute;
    while (walk.next(attribute)) {
        if (!named(attribute->name(), "name"))
            continue;
        FrameworkSourceXml::At at(attribute);
        if (field) {
            at->error("Name already set");
            continue;
        }
        com::Atom* name = nullptr;
        // A name that cannot be read leaves field null, so the test after the loop fails the call.
        if (at->readName(nullptr, name, false) != succeeded())
            continue;
        if (!findFieldByName(field, name))
            return at->error("Field not defined");
    }
    if (!field)
        return reader->error("Name is missing");
    return succeeded();
}

}  // namespace framework
