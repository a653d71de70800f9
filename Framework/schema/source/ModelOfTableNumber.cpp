/*
 * Implements the stored field types of a table, from numbers and money to dates and booleans. Each
 * constructor passes its framework type to ModelOfTableStorage, accept calls the visitor method
 * for the class, and the as methods hand back the field under its own type. Three classes do more:
 * a number reads a range, a sequence looks for the unique index it ends, and a boolean reads its
 * display texts. The sequence needs its table's unique indexes to be complete before findUnique is
 * called.
 */
#include "schema/ModelOfTableNumber.h"

#include <charconv>
#include <cstring>

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/ModelOfTable.h"

namespace framework {

using namespace schemacommon;

// The sample stands until a range replaces it with its maximum.
ModelOfTableNumber::ModelOfTableNumber(FrameworkSource* source)
    : ModelOfTableStorage(source, &frameworkType::number), _sample("100000")
{}

void ModelOfTableNumber::accept(ModelOfTableVisitor& visitor) { visitor.visitNumber(*this); }

bool ModelOfTableNumber::asNumber(ModelOfTableNumber*& field)
{
    field = this;
    return true;
}

// Reads a range element with both bounds. _range is set only at the very end, so a range that
// failed does not block a later one with "Range already set".
com::Success* ModelOfTableNumber::readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element)
{
    if (!element->equalsText("range", 5))
        return ModelOfTableStorage::readElement(table, source, element);
    if (_range)
        return error("Range already set");
    // Starts again from zero, so that a range that failed earlier leaves no width behind.
    _width = 0;
    bool hasMinimum = false, hasMaximum = false;
    FrameworkSourceXml::Children walk(source->xml());
    xml::Item* item;
    while (walk.next(item)) {
        const int kind = item->type();
        if (kind == xml::Comment)
            continue;
        FrameworkSourceXml::At at(item);
        const bool minimum = kind == xml::Attribute && item->name()->equalsText("minimum", 7);
        const bool maximum = kind == xml::Attribute && item->name()->equalsText("maximum", 7);
        if (!minimum && !maximum) {
            at->error(kind == xml::Attribute ? "Unexpected attribute" : "Unexpected item");
            continue;
        }
        // Refers to the flag of the bound at hand, so one test covers both; a repeated bound is
        // reported and the first is kept.
        bool& given = minimum ? hasMinimum : hasMaximum;
        if (given) {
            error(minimum ? "Range minimum already set" : "Range maximum already set");
            continue;
        }
        // A bound that is no integer is the reader's error; the bound counts as given.
        given = true;
        at->readInteger(nullptr, minimum ? _minimum : _maximum);
        // The width is that of the longer bound as written, sign and leading zeros included:
        // minimum -100 and maximum 50 give 4.
        _width = std::max(_width, int(std::strlen(item->value().isEmpty() ? "" : item->value().cString())));
    }
    if (!hasMinimum || !hasMaximum)
        return error("Range must contain minimum and maximum");
    // Equal bounds make a range of one value.
    if (_minimum > _maximum)
        return error("Range minimum must be less than maximum");
    // Written without the formatter: a load reads a range for every number field of its files.
    char digits[16];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, _maximum);
    // to_chars writes no terminating null, hence the explicit length. A maximum of 999 gives the
    // sample "999".
    _sample = com::String(digits, int(written.ptr - digits));
    _range = true;
    return succeeded();
}

// Sets a range from code. Nothing is checked, so the caller must see to it that minimum is not
// above maximum and that width and sample fit them. A range element read afterwards is refused as
// already set.
void ModelOfTableNumber::setRange(int minimum, int maximum, int width, com::String const& sample)
{
    _minimum = minimum;
    _maximum = maximum;
    _width = width;
    _sample = sample;
    _range = true;
}

// Has the same framework type as a number; the visitor method tells the two apart.
ModelOfTablePercent::ModelOfTablePercent(FrameworkSource* source) : ModelOfTableStorage(source, &frameworkType::number)
{}

void ModelOfTablePercent::accept(ModelOfTableVisitor& visitor) { visitor.visitPercent(*this); }

ModelOfTableMoney::ModelOfTableMoney(FrameworkSource* source) : ModelOfTableStorage(source, &frameworkType::money) {}

void ModelOfTableMoney::accept(ModelOfTableVisitor& visitor) { visitor.visitMoney(*this); }

bool ModelOfTableMoney::asMoney(ModelOfTableMoney*& field)
{
    field = this;
    return true;
}

ModelOfTableEFTSL::ModelOfTableEFTSL(FrameworkSource* source) : ModelOfTableStorage(source, &frameworkType::EFTSL) {}

void ModelOfTableEFTSL::accept(ModelOfTableVisitor& visitor) { visitor.visitEFTSL(*this); }

bool ModelOfTableEFTSL::asEFTSL(ModelOfTableEFTSL*& field)
{
    field = this;
    return true;
}

ModelOfTableSequence::ModelOfTableSequence(FrameworkSource* source)
    : ModelOfTableStorage(source, &frameworkType::sequence)
{}

ModelOfTableSequence::~ModelOfTableSequence() = default;

void ModelOfTableSequence::accept(ModelOfTableVisitor& visitor) { visitor.visitSequence(*this); }

bool ModelOfTableSequence::asSequence(ModelOfTableSequence*& field)
{
    field = this;
    return true;
}

// Finds the one unique index whose last field is this sequence. With the uniques (course, line)
// and (line, course), the sequence line matches only the first. No match and a second match are
// both errors, as the sequence must belong to exactly one index.
com::Success* ModelOfTableSequence::findUnique()
{
    ModelOfTable* own = table();
    COM_ASSERT(own!=0);
    ModelOfTableUnique* found = nullptr;
    ModelOfTable::Uniques::Iterate walk(own);
    while (ModelOfTableUnique* unique = walk.next()) {
        // A unique without fields has no last one and is passed over.
        ModelOfTableUniqueField* last = unique->ModelOfTableUnique::Fields::last();
        if (!last || last->field() != this)
            continue;
        if (found)
            return error("More than one unique index ends with this sequence");
        found = unique;
        setUnique(unique);
    }
    if (!found)
        return error("Cannot find a unique index that ends with this sequence");
    return succeeded();
}

void ModelOfTableSequence::setUnique(ModelOfTableUnique* unique) { _unique = unique; }

// The cast relies on setUnique, which accepts nothing but a ModelOfTableUnique; other code that
// sets _unique must keep to that.
ModelOfTableUnique* ModelOfTableSequence::unique() const { return static_cast<ModelOfTableUnique*>(_unique.get()); }

void ModelOfTableSequence::dealloc()
{
    _unique.clear();
    ModelOfTableStorage::dealloc();
}

ModelOfTableDate::ModelOfTableDate(FrameworkSource* source) : ModelOfTableStorage(source, &frameworkType::date) {}

void ModelOfTableDate::accept(ModelOfTableVisitor& visitor) { visitor.visitDate(*this); }

bool ModelOfTableDate::asDate(ModelOfTableDate*& field)
{
    field = this;
    return true;
}

ModelOfTableTime::ModelOfTableTime(FrameworkSource* source) : ModelOfTableStorage(source, &frameworkType::time) {}

void ModelOfTableTime::accept(ModelOfTableVisitor& visitor) { visitor.visitTime(*this); }

bool ModelOfTableTime::asTime(ModelOfTableTime*& field)
{
    field = this;
    return true;
}

ModelOfTableTimeOfDay::ModelOfTableTimeOfDay(FrameworkSource* source)
    : ModelOfTableStorage(source, &frameworkType::timeOfDay)
{}

void ModelOfTableTimeOfDay::accept(ModelOfTableVisitor& visitor) { visitor.visitTimeOfDay(*this); }

bool ModelOfTableTimeOfDay::asTimeOfDay(ModelOfTableTimeOfDay*& field)
{
    field = this;
    return true;
}

ModelOfTableBoolean::ModelOfTableBoolean(FrameworkSource* source) : ModelOfTableStorage(source, &frameworkType::boolean)
{}

void ModelOfTableBoolean::accept(ModelOfTableVisitor& visitor) { visitor.visitBoolean(*this); }

bool ModelOfTableBoolean::asBoolean(ModelOfTableBoolean*& field)
{
    field = this;
    return true;
}

com::Success* ModelOfTableBoolean::readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element)
{
    if (!element->equalsText("display", 7))
        return ModelOfTableStorage::readElement(table, source, element);
    com::Atom* value = nullptr;
    com::String text;
    if (source->readNamedText(com::Atom::intern("value"), value, text, false) != succeeded())
        return succeeded();
    // Picks the text to fill, so that the checks below are written once for all three. The value
    // no leads to _displayNo, and an unknown value gives null.
    com::String* member = value->equalsText("no", 2) ? &_displayNo
        : value->equalsText("null", 4)               ? &_displayNull
        : value->equalsText("yes", 3)                ? &_displayYes
                                                     : nullptr;
    if (!member)
        return source->error("Unknown display value");
    // An empty member means not given yet, so an empty text must be refused below or a second one
    // would go unnoticed.
    if (!member->isEmpty())
        return source->errorf("Display for value '%s' already set", value->text());
    if (text.isEmpty())
        return source->errorf("Display of value '%s' can not be empty", value->text());
    *member = text;
    _displayGiven = true;
    return succeeded();
}

// Display texts are all or nothing: once one is given, yes and no are both required, and null too
// if the field is nullable. A nullable field with only a yes text gets two errors, for no and for
// null.
void ModelOfTableBoolean::readItems(ModelOfTable* table)
{
    ModelOfTableStorage::readItems(table);
    if (!_displayGiven)
        return;
    if (_displayNo.isEmpty())
        error("Value for 'no' not supplied");
    if (_displayNull.isEmpty() && nullable())
        error("Value for 'null' not supplied");
    if (_displayYes.isEmpty())
        error("Value for 'yes' not supplied");
}

// Covers only the two real values; the text for null is not available through this method.
com::String ModelOfTableBoolean::displayText(bool value) const
{
    if (_displayGiven)
        return value ? _displayYes : _displayNo;
    return com::String(value ? "Yes" : "No");
}

// Sets all three texts without checks and marks them as given, so displayText returns them even
// when they are empty.
void ModelOfTableBoolean::setDisplay(com::String const& yes, com::String const& no, com::String const& null)
{
    _displayYes = yes;
    _displayNo = no;
    _displayNull = null;
    _displayGiven = true;
}

}  // namespace framework
