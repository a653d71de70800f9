/*
 * Reads the text fields: plain and shaped strings, suburbs and memos. The constructor fills in
 * length, sample and shortest width for the shapes that have them, and a zero or empty value
 * afterwards means not given yet, which both the repeat checks and the missing checks go by.
 * Length must be settled with the attributes, because the shortest element is measured against it;
 * sample and shortest are checked after the elements. A suburb also links to fields of its table
 * for postcode, state and country, checking their kind before it keeps them.
 */
#include "schema/ModelOfTableString.h"

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/FrameworkAtoms.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"

namespace framework {

using namespace schemacommon;

namespace {

struct ShapeDefaults {
    FrameworkType const* shape;
    // Counts characters as displayed, spaces included: the ABN sample has 11 digits and 3 spaces,
    // which makes 14.
    int length;
    char const* sample;
    int shortest;
};

// The shapes that bring their length, sample and shortest width; plain strings and identifiers
// bring none.
constexpr ShapeDefaults shapes[] = {
    {&frameworkType::ABN, 14, "00 000 000 000", 14},
    {&frameworkType::ACN, 11, "000 000 000", 11},
    {&frameworkType::CHESSN, 10, "0000000000", 10},
    {&frameworkType::email, 100, "jane.s@example.au", 15},
    {&frameworkType::LUI, 10, "0000000000", 10},
    {&frameworkType::phone, 20, "(03) 9000 0000", 12},
    {&frameworkType::postcode, 4, "3000", 4},
    {&frameworkType::street, 50, "12 Example Road", 12},
    {&frameworkType::suburb, 50, "MELBOURNE", 7},
    {&frameworkType::TFN, 11, "000 000 000", 11},
    {&frameworkType::URL, 200, "https://www.example.au", 20},
    {&frameworkType::USI, 10, "WWWWWWWWWW", 10},
    {&frameworkType::VSN, 9, "000000000", 9},
    {&frameworkType::year, 4, "2008", 4},
};

}  // namespace

// A shape that is not in the list matches nothing and gets no defaults, so its element has to
// supply all three values.
ModelOfTableString::ModelOfTableString(FrameworkSource* source, FrameworkType const* shape)
    : ModelOfTableStorage(source, shape)
{
    for (ShapeDefaults const& each : shapes) {
        // Shapes are told apart by address, so the caller must pass the frameworkType object
        // itself and not a copy.
        if (each.shape == shape) {
            _length = each.length;
            _sample.setText(each.sample);
            _shortest = each.shortest;
        }
    }
}

void ModelOfTableString::accept(ModelOfTableVisitor& visitor) { visitor.visitString(*this); }

bool ModelOfTableString::asString(ModelOfTableString*& field)
{
    field = this;
    return true;
}

com::Success* ModelOfTableString::readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute)
{
    COM_ASSERT(source!=0);
    if (attribute->equalsText("length", 6)) {
        // This also refuses a length on a shape that brings its own: a postcode-field stays at 4
        // whatever the attribute says.
        if (_length != 0) {
            source->error("Length already set");
            return succeeded();
        }
        int length = 0;
        if (source->readInteger(nullptr, length) != succeeded())
            return failed();
        if (length < 1 || length > 250)
            return source->error("Length must be between 1 and 250");
        _length = length;
        return succeeded();
    }
    // Only a year takes this attribute; on other shapes it goes to the base like any name not
    // known here.
    if (attribute->equalsText("not-specified", 13) && type().typeIs(frameworkType::year)) {
        bool flag = false;
        if (source->readBoolean(nullptr, flag) == succeeded() && flag) {
            _notSpecified = true;
            // Replaces the sample set by the constructor and keeps to the four characters of a
            // year.
            _sample.setText("@@@@");
        }
        return succeeded();
    }
    return ModelOfTableStorage::readAttribute(table, source, attribute);
}

// The check belongs here and not in readItems, because readElement needs the length as the upper
// limit for shortest.
com::Success* ModelOfTableString::finishAttributes(ModelOfTable* table)
{
    if (ModelOfTableStorage::finishAttributes(table) != succeeded())
        return failed();
    if (_length == 0)
        return error("Length is missing");
    return succeeded();
}

com::Success* ModelOfTableString::readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element)
{
    if (element->equalsText("sample", 6)) {
        // Shapes with a built-in sample are refused here as well, so the element serves plain
        // strings and others without defaults.
        if (!_sample.isEmpty())
            return source->error("Sample already set");
        com::String text;
        // The element counts as handled although nothing was stored. If no other sample follows,
        // readItems reports it as missing.
        if (source->readText(text) != succeeded())
            return succeeded();
        if (text.isEmpty())
            return source->error("Sample cannot be empty!");
        _sample = text;
        return succeeded();
    }
    if (element->equalsText("shortest", 8)) {
        if (_shortest != 0)
            return source->error("Shortest length already set");
        int shortest = 0;
        static com::Atom* const length = com::Atom::intern("length");
        if (source->readInteger(length, shortest) != succeeded())
            return succeeded();
        // With a length of 20, values from 1 to 20 pass, while 0 and 21 are refused.
        if (shortest <= 0 || shortest > _length)
            return source->errorf("Shortest length must be between 1 and length (%d)", _length);
        _shortest = shortest;
        return succeeded();
    }
    return ModelOfTableStorage::readElement(table, source, element);
}

// Runs the base step first, so that the sample and shortest elements have had their chance before
// their absence is reported. The faults are only reported, as there is no result to return.
void ModelOfTableString::readItems(ModelOfTable* table)
{
    ModelOfTableStorage::readItems(table);
    if (_sample.isEmpty())
        error("Sample is missing");
    if (_shortest == 0)
        error("Shortest is missing");
}

void ModelOfTableString::writeXmlAttributes(xml::Item* field)
{
    field->addAttribute("length", com::String::formatted("%d", _length));
}

ModelOfTableSuburb::ModelOfTableSuburb(FrameworkSource* source) : ModelOfTableString(source, &frameworkType::suburb) {}

ModelOfTableSuburb::~ModelOfTableSuburb() = default;

void ModelOfTableSuburb::accept(ModelOfTableVisitor& visitor) { visitor.visitSuburb(*this); }

bool ModelOfTableSuburb::asSuburb(ModelOfTableSuburb*& field)
{
    field = this;
    return true;
}

// The three links share one path: the element picks the slot, the named field is looked up in the
// same table, and its kind is checked before the slot is filled. Other elements are read as for
// any string.
com::Success* ModelOfTableSuburb::readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element)
{
    const bool country = element->equalsText("country", 7);
    const bool postcode = element->equalsText("postcode", 8);
    const bool state = element->equalsText("state", 5);
    if (!country && !postcode && !state)
        return ModelOfTableString::readElement(table, source, element);
    com::Retained<ModelOfTableField>& link = country ? _country : postcode ? _postcode : _state;
    if (link)
        return error(country ? "Country already set" : postcode ? "Postcode already set" : "State already set");
    com::Atom* name = nullptr;
    if (source->readName(com::Atom::intern("name"), name, false) != succeeded())
        return failed();
    ModelOfTableField* field = nullptr;
    if (!table->findFieldByName(field, name))
        return error(country        ? "Country field not found"
                         : postcode ? "Postcode field not found"
                                    : "State field not found");
    if (country) {
        ModelOfTableClassification* classification = nullptr;
        if (!field->asClassification(classification))
            return error("Country field must be of type classification");
        // Being a classification is not enough; the name is compared as an atom, by pointer.
        if (!classification->classification() || classification->classification()->name() != atom::Country)
            return error("Country field must be a classification named Country");
    } else if (postcode) {
        ModelOfTableString* string = nullptr;
        if (!field->asString(string))
            return error("Postcode field must be of type string");
        // Many fields are strings, so the shape is tested as well: a plain string of length 4 does
        // not pass as a postcode.
        if (!string->type().typeIs(frameworkType::postcode))
            return error("Postcode field must be of shape postcode");
    } else {
        ModelOfTableChoice* choice = nullptr;
        if (!field->asChoice(choice))
            return error("State field must be of type choice");
        // Compares identity, not content: another choice with the same entries is refused.
        if (!choice->choice() || choice->choice() != Framework::singleton()->state())
            return error("State field must be of choice State");
    }
    // Stored only after the checks, so the getters below can narrow the link again and get the
    // expected kind.
    link = field;
    return succeeded();
}

// Postcode and state are required, while country may be left out without a report.
void ModelOfTableSuburb::readItems(ModelOfTable* table)
{
    ModelOfTableString::readItems(table);
    if (!_postcode)
        error("Postcode is missing");
    if (!_state)
        error("State is missing");
}

// Null means that the suburb names no country field, which callers must be ready for.
ModelOfTableClassification* ModelOfTableSuburb::countryField() const
{
    ModelOfTableClassification* field = nullptr;
    if (_country)
        _country->asClassification(field);
    return field;
}

ModelOfTableString* ModelOfTableSuburb::postcodeField() const
{
    ModelOfTableString* field = nullptr;
    if (_postcode)
        _postcode->asString(field);
    return field;
}

ModelOfTableChoice* ModelOfTableSuburb::stateField() const
{
    ModelOfTableChoice* field = nullptr;
    if (_state)
        _state->asChoice(field);
    return field;
}

void ModelOfTableSuburb::dealloc()
{
    _country.clear();
    _postcode.clear();
    _state.clear();
    ModelOfTableString::dealloc();
}

// Built directly on ModelOfTableStorage, so a memo has no length, sample or shortest width to
// supply.
ModelOfTableMemo::ModelOfTableMemo(FrameworkSource* source) : ModelOfTableStorage(source, &frameworkType::memo) {}

void ModelOfTableMemo::accept(ModelOfTableVisitor& visitor) { visitor.visitMemo(*this); }

bool ModelOfTableMemo::asMemo(ModelOfTableMemo*& field)
{
    field = this;
    return true;
}

}  // namespace framework
