/*
 * Turns one address declaration in a schema into seven fields: the address itself and its parts
 * for two street lines, country, postcode, state and suburb. finishAttributes makes the parts,
 * reads the attributes, then sets the seven names and checks them against the table. The later
 * readItems reads the elements, makes the titles and hands the address to the compiler, if there
 * is one. Attributes and elements the address does not handle itself go to the first street line,
 * so the parts must exist before reading starts.
 */
#include "schema/ModelOfTableAddress.h"

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/FrameworkAtoms.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"

namespace framework {

using namespace schemacommon;

namespace {

// The address and its parts in the order of their names, titles and duplicate messages: the
// name without a prefix, the name after one, the title and the duplicate message.
struct Naming {
    char const* name;
    char const* prefixed;
    char const* title;
    char const* duplicate;
};

// Rows pair by index with the fields arrays below, so a row may move only together with its field
// in each of them. With the prefix home, row 1 names the first street line homeAddress1; without
// one it is address1.
constexpr Naming namings[] = {
    {"address", "%sAddress", "Address", "Duplicate field"},
    {"address1", "%sAddress1", "Address 1", "Duplicate field (address1)"},
    {"address2", "%sAddress2", "Address 2", "Duplicate field (address2)"},
    {"country", "%sCountry", "Country", "Duplicate field (country)"},
    {"postcode", "%sPostcode", "Postcode", "Duplicate field (postcode)"},
    {"state", "%sState", "State", "Duplicate field (state)"},
    {"suburb", "%sSuburb", "Suburb", "Duplicate field (suburb)"},
};

}  // namespace

ModelOfTableAddressStreet::ModelOfTableAddressStreet(FrameworkSource* source)
    : ModelOfTableString(source, &frameworkType::street)
{}

// The parts are built on the address's own source. The address reads the elements there itself, so
// a part has none of its own to read, and its title comes from makeTitles.
void ModelOfTableAddressStreet::readItems(ModelOfTable*) {}

ModelOfTableAddressPostcode::ModelOfTableAddressPostcode(FrameworkSource* source)
    : ModelOfTableString(source, &frameworkType::postcode)
{}

void ModelOfTableAddressPostcode::readItems(ModelOfTable*) {}

ModelOfTableAddressSuburb::ModelOfTableAddressSuburb(FrameworkSource* source) : ModelOfTableSuburb(source) {}

void ModelOfTableAddressSuburb::readItems(ModelOfTable*) {}

ModelOfTableAddressState::ModelOfTableAddressState(FrameworkSource* source) : ModelOfTableChoice(source) {}

void ModelOfTableAddressState::readItems(ModelOfTable*) {}

ModelOfTableAddressCountry::ModelOfTableAddressCountry(FrameworkSource* source) : ModelOfTableClassification(source) {}

void ModelOfTableAddressCountry::readItems(ModelOfTable*) {}

ModelOfTableAddress::ModelOfTableAddress(FrameworkSource* source) : ModelOfTableContent(source) {}

ModelOfTableAddress::~ModelOfTableAddress() = default;

void ModelOfTableAddress::accept(ModelOfTableVisitor& visitor) { visitor.visitAddress(*this); }

// The order is that of the naming rows, less the first, which is the address itself.
std::vector<ModelOfTableField*> ModelOfTableAddress::parts() const
{
    return {_street1, _street2, _country, _postcode, _state, _suburb};
}

void ModelOfTableAddress::makeParts()
{
    // The member takes over the reference that new hands out, so nothing here has to release the
    // part.
    auto made = [this](auto& member, auto* part) {
        member.adopt(part);
        part->setPart(true);
    };
    made(_street1, new ModelOfTableAddressStreet(source()));
    made(_street2, new ModelOfTableAddressStreet(source()));
    made(_country, new ModelOfTableAddressCountry(source()));
    made(_postcode, new ModelOfTableAddressPostcode(source()));
    made(_state, new ModelOfTableAddressState(source()));
    made(_suburb, new ModelOfTableAddressSuburb(source()));
    // The street, postcode and suburb shapes bring their lengths, samples and shortest widths.
    _street2->setNullable(true);
    // Both binds raise an assertion when their definition is absent. finishAttributes looks up the
    // country beforehand, so that a schema without it gets a reported error instead.
    _country->bindCountry();
    _state->bindState();
    // All the parts but the first street line are tied to it as their null-if field. The casts
    // give the braced list the single element type it needs.
    for (ModelOfTableField* part :
         {static_cast<ModelOfTableField*>(_street2), static_cast<ModelOfTableField*>(_country),
          static_cast<ModelOfTableField*>(_postcode), static_cast<ModelOfTableField*>(_state),
          static_cast<ModelOfTableField*>(_suburb)})
        part->setNullIf(_street1);
    // The suburb is linked to its sibling parts, so this must follow their making.
    _suburb->setCountryField(_country);
    _suburb->setPostcodeField(_postcode);
    _suburb->setStateField(_state);
}

void ModelOfTableAddress::makeNames()
{
    ModelOfTableField* fields[] = {this, _street1, _street2, _country, _postcode, _state, _suburb};
    for (int i = 0; i < 7; ++i) {
        com::Atom* name = _prefix
            ? com::Atom::intern(com::String::formatted(namings[i].prefixed, com::Atom::text(_prefix)).cString())
            : com::Atom::intern(namings[i].name);
        fields[i]->setName(name);
    }
}

void ModelOfTableAddress::makeTitles()
{
    // Runs after the elements are read, so a prefix element wins and the prefix attribute only
    // fills in when there was none. With the title prefix Home the postcode is titled "Home
    // Postcode"; with neither it is "Postcode".
    if (_prefix && _titlePrefix.isEmpty())
        _titlePrefix.setSpacedWords(com::String(com::Atom::text(_prefix)));
    ModelOfTableField* fields[] = {this, _street1, _street2, _country, _postcode, _state, _suburb};
    for (int i = 0; i < 7; ++i) {
        const com::String title = _titlePrefix.isEmpty()
            ? com::String(namings[i].title)
            : com::String::formatted("%s %s", _titlePrefix.cString(), namings[i].title);
        fields[i]->setTitle(title);
        fields[i]->setAbbreviation(title);
    }
}

com::Success* ModelOfTableAddress::readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute)
{
    // The names all derive from the prefix, so a name of its own is refused. Answering success
    // after reporting lets the walk go on to the remaining attributes.
    if (attribute->equalsText("name", 4)) {
        source->error("Use prefix instead");
        return succeeded();
    }
    if (attribute->equalsText("prefix", 6)) {
        if (_prefix) {
            source->error("Prefix already set");
            return succeeded();
        }
        com::Atom* prefix = nullptr;
        // A prefix that can't be read leaves the member null, and the address then takes the
        // unprefixed names.
        if (source->readName(nullptr, prefix, false) == succeeded())
            _prefix = prefix;
        return succeeded();
    }
    return _street1->readAttribute(table, source, attribute);
}

com::Success* ModelOfTableAddress::finishAttributes(ModelOfTable* table)
{
    // The country part is a column of that classification; without it the address cannot be
    // made, which a file may well cause: reported, not raised.
    ModelOfClassification* country = nullptr;
    if (!Framework::singleton()->findClassificationByName(country, atom::Country))
        return error("Classification, Country, is not defined");
    makeParts();
    // A stand-by name, because the inherited finish refuses a field without one and the name
    // attribute is not accepted here. makeNames replaces it once the prefix has been read.
    setName(com::Atom::intern("address"));
    if (ModelOfTableContent::finishAttributes(table) != succeeded())
        return failed();
    makeNames();
    ModelOfTableField* fields[] = {this, _street1, _street2, _country, _postcode, _state, _suburb};
    // The first name already taken ends the reading with that row's message: a table that has a
    // field country gets "Duplicate field (country)" from an address without a prefix.
    for (int i = 0; i < 7; ++i) {
        ModelOfTableField* existing = nullptr;
        if (table->findFieldByName(existing, fields[i]->name()))
            return error(namings[i].duplicate);
    }
    return succeeded();
}

com::Success* ModelOfTableAddress::readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element)
{
    // This element sets the prefix of the titles only; the one for the field names is the
    // attribute of the same name.
    if (element->equalsText("prefix", 6)) {
        if (!_titlePrefix.isEmpty())
            return source->error("Prefix already set");
        com::String text;
        if (source->readText(text) != succeeded())
            return succeeded();
        if (text.isEmpty())
            return source->error("Prefix can not be empty");
        _titlePrefix = text;
        return succeeded();
    }
    if (element->equalsText("title", 5))
        return source->error("Use prefix instead");
    return _street1->readElement(table, source, element);
}

void ModelOfTableAddress::readItems(ModelOfTable* table)
{
    ModelOfTableField::readItems(table);
    // Must follow the reading of elements, which may bring the title prefix. It replaces the title
    // that completeNames has just made from the address's name.
    makeTitles();
    // Without a compiler (a schema read for its columns alone) the address has no content.
    if (FieldCompiler* compiler = Framework::singleton()->compiler())
        compiler->buildComposite(*this);
}

void ModelOfTableAddress::dealloc()
{
    _street1.clear();
    _street2.clear();
    _country.clear();
    _postcode.clear();
    _state.clear();
    _suburb.clear();
    ModelOfTableContent::dealloc();
}

}  // namespace framework
