/*
 * Builds a framework model step by step: choices, classifications, tables, fields, uniques and
 * indexes are created one call at a time and attached to one Framework held by the builder or to
 * an object passed in. The adding calls for definitions return the new object, so that later calls
 * can refine it or refer to it. Formulas are built in postfix order on a value stack supplied by
 * the caller: operands are pushed first, and functions and choices pop them and push their result.
 * Display contents nest through a second stack, whose top is the parent of the next node. Failed
 * checks throw an assertion instead of returning a status.
 */
#include "builder/FrameworkBuilder.h"

#include "core/comException.h"
#include "formula/FieldCompiler.h"
#include "formula/FrameworkConstant.h"
#include "formula/ModelOfFormula.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"
#include "values/comClock.h"

namespace framework {

namespace {

// A failed check of the builder names the expression that failed.
void check(bool holds, char const* expression)
{
    // The reported file and line are those of this helper, so the expression text is what tells
    // one failed check from another.
    if (!holds)
        throw e::Assertion(expression, __FILE__, __LINE__);
}

}  // namespace

// An entry keeps two views of the same value: the ModelOfValue pointer that callers work with and
// the com::Object behind it, which pop needs for reference counting. A null value is accepted and
// becomes an entry without an object.
void FrameworkValueStack::push(ModelOfValue* value)
{
    com::Object* object = value ? value->object() : nullptr;
    COM_ASSERT(value == nullptr || object);
    _entries.emplace_back(value, object);
}

// Returns false on an empty stack and leaves value untouched. A null entry still gives true with
// value set to null, so a caller that needs a real value must test both, as operand does.
bool FrameworkValueStack::pop(ModelOfValue*& value)
{
    if (_entries.empty())
        return false;
    auto& [top, object] = _entries.back();
    value = top;
    // The binding above refers into the entry, so everything is read from it before pop_back
    // destroys it. Retaining and autoreleasing first keeps the value alive past its entry; the
    // caller gets a borrowed pointer and must retain it to keep it beyond the autorelease pool.
    if (object)
        com::autorelease(com::retain(object.get()));
    _entries.pop_back();
    return true;
}

FrameworkBuilder::FrameworkBuilder() : _framework(Framework::buildEmpty()) {}

FrameworkBuilder::~FrameworkBuilder() { _framework = nullptr; }

void FrameworkBuilder::setStamp(char const* text)
{
    com::Clock stamp;
    // The text is parsed as an ISO date and time.
    stamp.setIsoDateTime(text);
    _framework->setStamp(stamp);
}

void FrameworkBuilder::setVersion(int number, char const* hash) { _framework->setVersion(number, com::String(hash)); }

// Visits the classifications that are in the framework at the time of the call, so it belongs
// after the last addClassification; one added later is not bound by this walk.
void FrameworkBuilder::linkNationalLimits()
{
    Framework::Classifications::Iterate walk(_framework);
    while (ModelOfClassification* classification = walk.next())
        classification->bindNationalLimit(_framework);
}

// Clears the caller's own pointers, which are passed by reference; nothing is deleted here. A null
// variable matters afterwards: it makes the next joinVariable or joinReverseVariable start a new
// path.
void FrameworkBuilder::resetWorkingReferences(FrameworkContentStack*& contents, FrameworkValueStack*& values,
                                              ModelOfTableVariable*& variable)
{
    contents = nullptr;
    values = nullptr;
    variable = nullptr;
}

// The choice is configured completely before the framework gets it. The local handle owns the new
// object until then and ends with this method, so the returned raw pointer is borrowed and relies
// on the framework keeping the choice. The other methods here that adopt a new object and return
// it follow the same pattern.
ModelOfChoice* FrameworkBuilder::addChoice(com::Atom* name, bool sortByOccurrence, int identifierLength)
{
    com::Retained<ModelOfChoice> choice;
    choice.adopt(new ModelOfChoice(_framework->source()));
    choice->setName(name);
    choice->setSortByOccurrence(sortByOccurrence);
    choice->setIdentifierLength(identifierLength);
    // This title stands until setChoiceTitle replaces it.
    choice->setDefaultTitle();
    _framework->addChoice(choice);
    return choice;
}

void FrameworkBuilder::setChoiceTitle(ModelOfChoice* choice, char const* text) { choice->setTitle(com::String(text)); }

void FrameworkBuilder::setChoiceMemory(ModelOfChoice* choice) { choice->setMemory(true); }

ModelOfChoice* FrameworkBuilder::avetmissReleaseChoice() const { return _framework->avetmissRelease(); }
ModelOfChoice* FrameworkBuilder::avetmissStateChoice() const { return _framework->avetmissState(); }
ModelOfChoice* FrameworkBuilder::avetmissSystemChoice() const { return _framework->avetmissSystem(); }
ModelOfChoice* FrameworkBuilder::stateChoice() const { return _framework->state(); }

// The item is attached to its choice, not to the framework directly, so the choice must exist
// first. Name and defaults are set before addItem, so the choice receives an item that is already
// named.
ModelOfChoiceItem* FrameworkBuilder::addChoiceItem(ModelOfChoice* choice, com::Atom* name)
{
    com::Retained<ModelOfChoiceItem> item;
    item.adopt(new ModelOfChoiceItem(_framework->source()));
    item->setName(name);
    item->setDefaults();
    choice->addItem(item);
    return item;
}

void FrameworkBuilder::setItemTitle(ModelOfChoiceItem* item, char const* text)
{
    item->setTitle(com::String(text));
    // A changed title can change where the item belongs among its siblings, so the choice places
    // it again. The item must already be in a choice, since its choice is dereferenced here. The
    // abbreviation and identifier setters do no such resorting.
    item->choice()->resortItem(item);
}

void FrameworkBuilder::setItemAbbreviation(ModelOfChoiceItem* item, char const* text)
{
    item->setAbbreviation(com::String(text));
}

void FrameworkBuilder::setItemIdentifier(ModelOfChoiceItem* item, char const* text)
{
    item->setIdentifier(com::String(text));
}

ModelOfClassification* FrameworkBuilder::addClassification(com::Atom* name, int codeLength)
{
    com::Retained<ModelOfClassification> classification;
    classification.adopt(new ModelOfClassification(_framework->source()));
    classification->setName(name);
    classification->setCodeLength(codeLength);
    // The result is compared by address with the success object; it is not a bool. A failed build
    // throws before addClassification, so the framework does not receive a half-built
    // classification.
    check(classification->build(_framework, false) == &com::Success::succeeded,
          "Success::yes==answer->build(_framework, false)");
    _framework->addClassification(classification);
    return classification;
}

ModelOfTable* FrameworkBuilder::addTable(com::Atom* name, bool modified, bool archived, bool memory, bool singleton)
{
    com::Retained<ModelOfTable> table;
    table.adopt(new ModelOfTable(_framework->source()));
    table->setName(name);
    table->setModified(modified);
    table->setArchived(archived);
    table->setMemory(memory);
    table->setSingleton(singleton);
    // System fields go in before the table is registered and returned, and so before the caller
    // can add fields of its own.
    table->addSystemFields();
    _framework->addTable(table);
    return table;
}

void FrameworkBuilder::setTableTitle(ModelOfTable* table, char const* text) { table->setTitle(com::String(text)); }

void FrameworkBuilder::setTableAbbreviation(ModelOfTable* table, char const* text)
{
    table->setAbbreviation(com::String(text));
}

void FrameworkBuilder::setTableNaturalName(ModelOfTable* table, char const* text)
{
    // Natural names are stored as a chain of atoms, whereas titles and abbreviations are stored as
    // plain strings.
    table->setNaturalName(com::String(text).toAtomiChain());
}

void FrameworkBuilder::setTableSecret(ModelOfTable* table) { table->setSecret(true); }

// The alias gives an existing table another name and natural name; it gets no fields here and is
// registered separately from the tables.
ModelOfTableAliased* FrameworkBuilder::addAliasedTable(ModelOfTable* table, com::Atom* name, char const* naturalName)
{
    com::Retained<ModelOfTableAliased> aliased;
    aliased.adopt(new ModelOfTableAliased(_framework->source()));
    aliased->setTable(table);
    aliased->setName(name);
    aliased->setNaturalName(com::String(naturalName).toAtomiChain());
    _framework->addTableAliased(aliased);
    return aliased;
}

// Creates and names a field but does not put it in the table: that is left to place, or to the
// caller, once the settings of the particular kind are made. The model source is the first
// constructor argument, and extra arguments such as a string type or a refer strength follow it.
template <class Field, class... Arguments>
Field* FrameworkBuilder::addField(ModelOfTable* table, com::Atom* name, Arguments&&... arguments)
{
    // Autoreleased until its table retains it.
    Field* field = com::autorelease(new Field(_framework->source(), std::forward<Arguments>(arguments)...));
    field->setName(name);
    return field;
}

namespace {

// The last steps of every field: titles from the name (after what names its title is bound),
// then its place in the table.
template <class Field>
Field* place(ModelOfTable* table, Field* field)
{
    field->completeNames();
    table->addField(field);
    return field;
}

}  // namespace

// The general string field: the caller gives type, length, sample and shortest length. The shaped
// fields below give a type constant and set none of the other three.
ModelOfTableString* FrameworkBuilder::addStringField(ModelOfTable* table, com::Atom* name, FrameworkType const& type,
                                                     int length, char const* sample, int shortest)
{
    auto* field = addField<ModelOfTableString>(table, name, &type);
    field->setLength(length);
    field->setSample(com::String(sample));
    field->setShortest(shortest);
    return place(table, field);
}

// Defines a string field whose form comes from a type constant alone. For example,
// addAbnField(table, name) becomes place(table, addField<ModelOfTableString>(table, name,
// &frameworkType::ABN)).
#define FRAMEWORK_SHAPED_FIELD(operation, shape)                                                                       \
    ModelOfTableString* FrameworkBuilder::operation(ModelOfTable* table, com::Atom* name)                              \
    {                                                                                                                  \
        return place(table, addField<ModelOfTableString>(table, name, &frameworkType::shape));                         \
    }
FRAMEWORK_SHAPED_FIELD(addAbnField, ABN)
FRAMEWORK_SHAPED_FIELD(addAcnField, ACN)
FRAMEWORK_SHAPED_FIELD(addChessnField, CHESSN)
FRAMEWORK_SHAPED_FIELD(addEmailField, email)
FRAMEWORK_SHAPED_FIELD(addPhoneField, phone)
FRAMEWORK_SHAPED_FIELD(addPostcodeField, postcode)
FRAMEWORK_SHAPED_FIELD(addStreetField, street)
FRAMEWORK_SHAPED_FIELD(addTfnField, TFN)
FRAMEWORK_SHAPED_FIELD(addUrlField, URL)
FRAMEWORK_SHAPED_FIELD(addUsiField, USI)
#undef FRAMEWORK_SHAPED_FIELD

ModelOfTableString* FrameworkBuilder::addYearField(ModelOfTable* table, com::Atom* name, bool notSpecified)
{
    auto* field = addField<ModelOfTableString>(table, name, &frameworkType::year);
    field->setNotSpecified(notSpecified);
    field->setSample(com::String("@@@@"));
    return place(table, field);
}

// Defines a field that needs nothing beyond its name at this point. The concrete kind is returned,
// not the base class, because later setters require it: setAliasVariable takes a
// ModelOfTableAlias, setFormula a ModelOfTableFormula and setSequenceUnique a
// ModelOfTableSequence.
#define FRAMEWORK_PLAIN_FIELD(operation, Kind)                                                                         \
    Kind* FrameworkBuilder::operation(ModelOfTable* table, com::Atom* name)                                            \
    {                                                                                                                  \
        return place(table, addField<Kind>(table, name));                                                              \
    }
FRAMEWORK_PLAIN_FIELD(addSuburbField, ModelOfTableSuburb)
FRAMEWORK_PLAIN_FIELD(addMemoField, ModelOfTableMemo)
FRAMEWORK_PLAIN_FIELD(addBinaryField, ModelOfTableBinary)
FRAMEWORK_PLAIN_FIELD(addBooleanField, ModelOfTableBoolean)
FRAMEWORK_PLAIN_FIELD(addDateField, ModelOfTableDate)
FRAMEWORK_PLAIN_FIELD(addTimeField, ModelOfTableTime)
FRAMEWORK_PLAIN_FIELD(addTimeOfDayField, ModelOfTableTimeOfDay)
FRAMEWORK_PLAIN_FIELD(addEftslField, ModelOfTableEFTSL)
FRAMEWORK_PLAIN_FIELD(addMoneyField, ModelOfTableMoney)
FRAMEWORK_PLAIN_FIELD(addNumberField, ModelOfTableNumber)
FRAMEWORK_PLAIN_FIELD(addPercentField, ModelOfTablePercent)
FRAMEWORK_PLAIN_FIELD(addSequenceField, ModelOfTableSequence)
FRAMEWORK_PLAIN_FIELD(addAliasField, ModelOfTableAlias)
FRAMEWORK_PLAIN_FIELD(addFormulaField, ModelOfTableFormula)
#undef FRAMEWORK_PLAIN_FIELD

ModelOfTableIdentifier* FrameworkBuilder::addIdentifierField(ModelOfTable* table, com::Atom* name, int length,
                                                             char const* sample, int shortest, bool automate,
                                                             char const* format)
{
    auto* field = addField<ModelOfTableIdentifier>(table, name);
    field->setLength(length);
    field->setSample(com::String(sample));
    field->setShortest(shortest);
    field->setAutomate(automate);
    // A format counts only for an automated identifier. With automate false a given format is
    // ignored, and with a null format the field keeps the one it was created with.
    if (automate && format)
        field->setAutomateFormat(com::String(format));
    return place(table, field);
}

ModelOfTableBoolean* FrameworkBuilder::addBooleanFieldWithDisplay(ModelOfTable* table, com::Atom* name,
                                                                  com::String const& null, com::String const& no,
                                                                  com::String const& yes)
{
    auto* field = addField<ModelOfTableBoolean>(table, name);
    // The order is reversed on the way: this method takes null, no, yes, while setDisplay takes
    // yes, no, null. All three are strings, so the compiler would not notice a mix-up.
    field->setDisplay(yes, no, null);
    return place(table, field);
}

ModelOfTableChoice* FrameworkBuilder::addChoiceField(ModelOfTable* table, com::Atom* name, ModelOfChoice* choice)
{
    auto* field = addField<ModelOfTableChoice>(table, name);
    // Bound before place, because that is where the titles are completed. Classification and refer
    // fields keep the same order.
    field->setChoice(choice);
    return place(table, field);
}

ModelOfTableClassification* FrameworkBuilder::addClassificationField(ModelOfTable* table, com::Atom* name,
                                                                     ModelOfClassification* classification)
{
    auto* field = addField<ModelOfTableClassification>(table, name);
    field->setClassification(classification);
    return place(table, field);
}

ModelOfTableNumber* FrameworkBuilder::addNumberRangeField(ModelOfTable* table, com::Atom* name, int minimum,
                                                          int maximum, int width, char const* sample)
{
    auto* field = addField<ModelOfTableNumber>(table, name);
    field->setRange(minimum, maximum, width, com::String(sample));
    return place(table, field);
}

// The strength is the integer value of ModelOfTableRefer::Strength and is fixed at construction.
ModelOfTableRefer* FrameworkBuilder::addReferField(ModelOfTable* table, com::Atom* name, ModelOfTable* referred,
                                                   int strength)
{
    auto* field = addField<ModelOfTableRefer>(table, name, ModelOfTableRefer::Strength(strength));
    field->setTable(referred);
    place(table, field);
    // A refer of strength Super is also recorded as the table's super. This follows place, so the
    // table already contains the field by then.
    if (strength == ModelOfTableRefer::Super)
        table->setSuper(field);
    return field;
}

ModelOfTableRefer* FrameworkBuilder::addReferFieldWithNullDisplay(ModelOfTable* table, com::Atom* name,
                                                                  ModelOfTable* referred, int strength,
                                                                  com::String const& null)
{
    // Going through addReferField means that a Super strength is recorded on the table here too.
    ModelOfTableRefer* field = addReferField(table, name, referred, strength);
    field->setNullDisplay(null);
    return field;
}

ModelOfTableContent* FrameworkBuilder::addContentField(ModelOfTable* table, com::Atom* name)
{
    auto* field = addField<ModelOfTableContent>(table, name);
    // The field starts with an empty root node. To fill it, pushContent puts this root on the
    // content stack, and the add methods for content then append below it.
    com::Retained<ModelOfContent> root;
    root.adopt(new ModelOfContent(_framework->source()));
    field->setContent(root);
    return place(table, field);
}

ModelOfTableNames* FrameworkBuilder::addNamesField(ModelOfTable* table, com::Atom* name)
{
    auto* field = addField<ModelOfTableNames>(table, name);
    // The parts must exist before they can be added below. The names field enters the table first
    // and its parts follow as table fields in their own right.
    field->makeParts();
    place(table, field);
    for (ModelOfTableField* part : field->parts())
        table->addField(part);
    // The content's variables are the table's: the parts are in it first.
    FormulaFieldCompiler::shared()->makeNamesContent(*field);
    return field;
}

ModelOfTableAddress* FrameworkBuilder::addAddressField(ModelOfTable* table, com::Atom* prefix,
                                                       com::String const& titlePrefix)
{
    // An address takes a prefix instead of a name, so neither addField nor place fits: the
    // prefixes are set first, and makeNames and makeTitles then work with them.
    auto* field = com::autorelease(new ModelOfTableAddress(_framework->source()));
    field->makeParts();
    field->setPrefix(prefix);
    field->setTitlePrefix(titlePrefix);
    field->makeNames();
    field->makeTitles();
    table->addField(field);
    for (ModelOfTableField* part : field->parts())
        table->addField(part);
    // Comes after the loop for the same reason as in addNamesField: the content refers to the
    // parts as variables of the table.
    FormulaFieldCompiler::shared()->makeAddressContent(*field);
    return field;
}

void FrameworkBuilder::setTitle(ModelOfTableField* field, char const* text) { field->setTitle(com::String(text)); }

void FrameworkBuilder::setAbbreviation(ModelOfTableField* field, char const* text)
{
    field->setAbbreviation(com::String(text));
}

void FrameworkBuilder::setNaturalName(ModelOfTableField* field, char const* text)
{
    field->setNaturalName(com::String(text).toAtomiChain());
}

void FrameworkBuilder::setImmutable(ModelOfTableField* field) { field->setImmutable(true); }

void FrameworkBuilder::setMemory(ModelOfTableField* field) { field->setMemory(true); }

void FrameworkBuilder::setSecret(ModelOfTableField* field) { field->setSecret(true); }

void FrameworkBuilder::setComparedAsCode(ModelOfTableField* field) { field->setComparedAsCode(true); }

void FrameworkBuilder::setCodeKey(ModelOfTableField* field, ModelOfTableString* key) { field->setCodeKey(key); }

void FrameworkBuilder::allowNull(ModelOfTableField* field) { field->setNullable(true); }

void FrameworkBuilder::setNullIf(ModelOfTableField* field, ModelOfTableStorage* other) { field->setNullIf(other); }

// Extends a path by one field. With a null variable the path starts at the field's own table, so
// the field must already be in one; otherwise it continues from the variable given. For example,
// joining a refer field and then a field of the referred table makes the first call start at the
// refer's table and the second go on from that result.
void FrameworkBuilder::joinVariable(ModelOfTableVariable*& variable, ModelOfTableField* field)
{
    ModelOfTableVariable* joined = nullptr;
    if (variable)
        variable->variableFor(joined, _framework->source(), field);
    else
        field->table()->variableFor(joined, _framework->source(), field);
    // The result is collected in a separate local because variable is the receiver of the call as
    // well as the place for its result.
    variable = joined;
}

// Follows a refer backwards. A new path therefore starts at the table referred to, refer->refer(),
// and not at the table that holds the field, as it would in joinVariable.
void FrameworkBuilder::joinReverseVariable(ModelOfTableVariable*& variable, ModelOfTableRefer* refer)
{
    ModelOfTableVariable* joined = nullptr;
    if (variable)
        variable->variableFor(joined, _framework->source(), refer);
    else
        refer->refer()->variableFor(joined, _framework->source(), refer);
    variable = joined;
}

void FrameworkBuilder::setAliasVariable(ModelOfTableAlias* alias, ModelOfTableVariable* variable)
{
    alias->setAliasVariable(variable);
}

void FrameworkBuilder::setNumberingBase(ModelOfTableIdentifier* identifier, ModelOfTableVariable* variable)
{
    identifier->setAutomateBase(variable);
}

void FrameworkBuilder::setNumberingShare(ModelOfTableIdentifier* identifier, ModelOfTableIdentifier* other)
{
    identifier->setAutomateShare(other);
}

void FrameworkBuilder::setSequenceUnique(ModelOfTableSequence* sequence, ModelOfTableUnique* unique)
{
    sequence->setUnique(unique);
}

void FrameworkBuilder::setStateRestriction(ModelOfTableClassification* field, ModelOfTableVariable* variable)
{
    field->setStateRestriction(variable);
}

void FrameworkBuilder::setNationalRestriction(ModelOfTableClassification* field, ModelOfTableVariable* variable)
{
    field->setNationalRestriction(variable);
}

void FrameworkBuilder::setRestrictField(ModelOfTableRefer* refer, ModelOfTableVariable* variable)
{
    // setRestrict replaces field, mode and value together, so the parts not being changed are read
    // back and passed again. This lets setRestrictField and setRestrictValue be called in either
    // order without one undoing the other.
    refer->setRestrict(variable, refer->restrictMode(), refer->restrictValue());
}

void FrameworkBuilder::setRestrictValue(ModelOfTableRefer* refer, int mode, ModelOfTableVariable* variable)
{
    refer->setRestrict(refer->restrictField(), ModelOfTableRefer::RestrictMode(mode), variable);
}

ModelOfTableUnique* FrameworkBuilder::addUnique(ModelOfTable* table, com::Atom* name, bool allowNulls)
{
    com::Retained<ModelOfTableUnique> unique;
    unique.adopt(new ModelOfTableUnique(_framework->source()));
    unique->setName(name);
    unique->setAllowNulls(allowNulls);
    // The title is completed from a unique that has its name but no fields yet; addUniqueField
    // adds those afterwards, and setUniqueTitle can replace the title.
    unique->completeTitle();
    table->addUnique(unique);
    return unique;
}

void FrameworkBuilder::addUniqueField(ModelOfTableUnique* unique, ModelOfTableField* field) { unique->addField(field); }

void FrameworkBuilder::setUniqueTitle(ModelOfTableUnique* unique, char const* text)
{
    unique->setTitle(com::String(text));
}

// The index enters the table empty, and addIndexField then fills it through the returned pointer.
ModelOfTableIndex* FrameworkBuilder::addIndex(ModelOfTable* table, com::Atom* name)
{
    com::Retained<ModelOfTableIndex> index;
    index.adopt(new ModelOfTableIndex(_framework->source()));
    index->setName(name);
    table->addIndex(index);
    return index;
}

void FrameworkBuilder::addIndexField(ModelOfTableIndex* index, ModelOfTableField* field) { index->addField(field); }

void FrameworkBuilder::pushChoiceItem(FrameworkValueStack* values, ModelOfChoiceItem* item)
{
    values->push(FrameworkConstantChoice::create(item));
}

void FrameworkBuilder::pushNumber(FrameworkValueStack* values, int number)
{
    values->push(FrameworkConstantNumber::create(number));
}

// Pushes a constant that stands for a null number. This differs from a null entry on the stack,
// which operand refuses.
void FrameworkBuilder::pushNullNumber(FrameworkValueStack* values)
{
    values->push(FrameworkConstantNumber::createNull());
}

void FrameworkBuilder::pushString(FrameworkValueStack* values, com::String const& text)
{
    values->push(FrameworkConstantString::create(text));
}

void FrameworkBuilder::pushNullString(FrameworkValueStack* values)
{
    values->push(FrameworkConstantString::createNull());
}

namespace {

// An operand: the stack must hold one, and not an empty entry.
ModelOfValue* operand(FrameworkValueStack* values, char const* expression)
{
    ModelOfValue* value = nullptr;
    // An empty stack and a null entry report the same expression. The value returned is borrowed,
    // as pop leaves it.
    check(values->pop(value), expression);
    check(value != nullptr, expression);
    return value;
}

}  // namespace

// The function is looked up in the shared Framework::singleton(), not in the framework being
// built, by its name and the parameter types the caller states; the operand's own type is not
// consulted here. The lookup comes before the pop, so an unknown function leaves the value stack
// as it was.
void FrameworkBuilder::pushFunction(FrameworkValueStack* values, com::Atom* name, FrameworkType const& type0)
{
    FrameworkType const* types[] = {&type0};
    ModelOfFunction* function = nullptr;
    check(Framework::singleton()->findFunctionByNameAndTypes(function, name, types, 1),
          "Framework::singleton().findFunctionByNameAndTypes(function, name, parameterType, 1)");
    ModelOfValue* parameters[] = {operand(values, "value->pop(parameter[0])")};
    values->push(ModelOfFormulaFunction::create(_framework->source(), function, parameters, 1));
}

void FrameworkBuilder::pushFunction(FrameworkValueStack* values, com::Atom* name, FrameworkType const& type0,
                                    FrameworkType const& type1)
{
    FrameworkType const* types[] = {&type0, &type1};
    ModelOfFunction* function = nullptr;
    check(Framework::singleton()->findFunctionByNameAndTypes(function, name, types, 2),
          "Framework::singleton().findFunctionByNameAndTypes(function, name, parameterType, 2)");
    ModelOfValue* parameters[2];
    // The last operand pushed is the last parameter, so popping fills the array from the end.
    // After pushing 7 and then 2, parameters[1] is 2 and parameters[0] is 7.
    parameters[1] = operand(values, "value->pop(parameter[1])");
    parameters[0] = operand(values, "value->pop(parameter[0])");
    values->push(ModelOfFormulaFunction::create(_framework->source(), function, parameters, 2));
}

// Expects this push order: the tested value, then an is and a then value for each case, then the
// else value. A count of 0 is allowed and takes just the else and the tested value.
void FrameworkBuilder::pushChoice(FrameworkValueStack* values, int count)
{
    // The node holds five cases at most; a larger count would write past them.
    check(count >= 0 && count <= 5, "count>=0 && count<=5");
    ModelOfValue* choiceIs[5] = {};
    ModelOfValue* choiceThen[5] = {};
    ModelOfValue* choiceElse = operand(values, "value->pop(choiceElse)");
    // Cases come off in reverse, so index 0 holds the case pushed last. With count 2 and the
    // pushes X, A, a, B, b, E, the else is E, case 0 is B with b, case 1 is A with a, and the
    // tested value is X. Slots from count upwards stay null.
    for (int i = 0; i < count; ++i) {
        choiceThen[i] = operand(values, "value->pop(choiceThen[i])");
        choiceIs[i] = operand(values, "value->pop(choiceIs[i])");
    }
    ModelOfValue* choiceIf = operand(values, "value->pop(choiceIf)");
    values->push(ModelOfFormulaChoice::create(_framework->source(), choiceIf, choiceIs, choiceThen, count, choiceElse));
}

// Takes the top value as the field's formula, so the whole expression must have been reduced to
// that one entry first.
void FrameworkBuilder::setFormula(FrameworkValueStack* values, ModelOfTableFormula* field)
{
    field->setValue(operand(values, "values->pop(value)"));
}

// Attaches the node to the parent on top of the content stack. A block node then becomes the top
// itself, so later nodes land inside it until the stack is popped, which append does not do; a
// leaf such as text leaves the top unchanged.
void FrameworkBuilder::append(FrameworkContentStack* contents, ModelOfContent* node, bool block)
{
    ModelOfContent* parent = nullptr;
    check(contents->top(parent), "stack->peek(parent)");
    parent->addChild(node);
    if (block)
        contents->push(node);
}

namespace {

// Returns an owning handle, so a node is released again if a later step throws before a parent
// takes it, for example when addCase finds no test on the value stack.
template <class Node, class... Arguments>
com::Retained<Node> make(Arguments&&... arguments)
{
    com::Retained<Node> node;
    node.adopt(new Node(std::forward<Arguments>(arguments)...));
    return node;
}

// The parent is checked before the value stack is touched.
void needParent(FrameworkContentStack* contents)
{
    ModelOfContent* parent = nullptr;
    check(contents->top(parent), "stack->peek(parent)");
}

}  // namespace

// Opens a content field for filling by making its root the current parent. The root must be a
// ModelOfContent, as addContentField creates it; a field without content or with another kind
// fails the assertion.
void FrameworkBuilder::pushContent(FrameworkContentStack* contents, ModelOfTableContent* field)
{
    auto* root = dynamic_cast<ModelOfContent*>(field->content());
    COM_ASSERT(root);
    contents->push(root);
}

void FrameworkBuilder::addBold(FrameworkContentStack* contents)
{
    append(contents, make<ModelOfContentBold>(_framework->source()), true);
}

void FrameworkBuilder::addGrey(FrameworkContentStack* contents)
{
    append(contents, make<ModelOfContentGrey>(_framework->source()), true);
}

void FrameworkBuilder::addChoose(FrameworkContentStack* contents)
{
    // The choose node is a block, so the cases added next become its children. With addChoose,
    // addCase and addText in a row, the text lies in the case and the case in the choose node.
    append(contents, make<ModelOfContentChoose>(_framework->source()), true);
}

void FrameworkBuilder::addCase(FrameworkContentStack* contents, FrameworkValueStack* values)
{
    // append checks for a parent as well, but too late for this method: by then the test would
    // already be popped and lost from the value stack.
    needParent(contents);
    auto node = make<ModelOfContentChooseCase>(_framework->source());
    node->setTest(operand(values, "value->pop(test)"));
    append(contents, node, true);
}

void FrameworkBuilder::addElse(FrameworkContentStack* contents)
{
    auto node = make<ModelOfContentChooseCase>(_framework->source());
    // The else branch is the same kind of node as a case, marked by this flag instead of carrying
    // a test. It takes nothing from the value stack, so the parent check in append is enough.
    node->setElse(true);
    append(contents, node, true);
}

void FrameworkBuilder::addIf(FrameworkContentStack* contents, FrameworkValueStack* values)
{
    needParent(contents);
    auto node = make<ModelOfContentIf>(_framework->source());
    // The test must be complete on the value stack before addIf is called; the nodes shown under
    // this condition are appended after it.
    node->setTest(operand(values, "value->pop(test)"));
    append(contents, node, true);
}

void FrameworkBuilder::addText(FrameworkContentStack* contents, char const* text)
{
    append(contents, make<ModelOfContentText>(com::String(text), _framework->source()), false);
}

void FrameworkBuilder::addEol(FrameworkContentStack* contents)
{
    append(contents, make<ModelOfContentEol>(_framework->source()), false);
}

void FrameworkBuilder::addValue(FrameworkContentStack* contents, FrameworkValueStack* values, int format)
{
    needParent(contents);
    // The value is popped while the constructor's arguments are evaluated, so a missing operand
    // throws before the node exists.
    auto node = make<ModelOfContentValue>(operand(values, "values->pop(value)"), _framework->source());
    node->setFormat(format);
    // A value is a leaf, so the next node becomes its sibling.
    append(contents, node, false);
}

}  // namespace framework
