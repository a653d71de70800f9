// Declaring the schema in code: the same Framework that a framework file gives, made call by call.
//
// Each operation makes one model object (or sets one property), puts it into its container, which
// retains it, and returns a plain pointer valid as long as the framework. Nothing the reader of a
// file checks is checked here: the caller hands over finished objects, not names, and wrong use is
// a programming error (e::Assertion). Tables, fields, choices and classifications enter their
// lists in name order, after those of an equal name.
//
// Formulas are built on a value stack: operands pushed in reading order, each node operation
// pops its operands (the last pushed is its last operand) and pushes the node; setFormula and the
// content operations pop what they use. Display content is built on a content stack: each
// operation appends a node under the top entry, and block nodes are pushed so that what follows
// lands inside them; the caller drops an entry to close its block.
//
// The builder lives on its caller's stack, holds no reference to the framework and no state of
// its own; the stacks and the current variable belong to the caller.
#pragma once

#include <utility>
#include <vector>

#include "containers/adtStack.h"
#include "core/comObject.h"
#include "formula/ModelOfContent.h"
#include "schema/Framework.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace framework {

// The stack of formula operands. Model values are not all counted the same way as the objects an
// adt::Stack holds, so each entry keeps its value with the counted object that owns it; an entry
// may be empty (a variable reference that found nothing), which no operation accepts as operand.
class FrameworkValueStack : public com::DisableCopying {
public:
    // The value must be a counted object (e::Assertion otherwise) or null.
    void push(ModelOfValue* value);
    // False on an empty stack; the value popped stays valid until the current pool drains.
    bool pop(ModelOfValue*& value);
    int depth() const { return int(_entries.size()); }
    bool isEmpty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

private:
    std::vector<std::pair<ModelOfValue*, com::Retained<com::Object>>> _entries;
};

using FrameworkContentStack = adt::Stack<ModelOfContent>;

class FrameworkBuilder : public com::DisableCopying {
public:
    // The current framework, made empty when there is none.
    FrameworkBuilder();
    ~FrameworkBuilder() override;

    Framework* framework() const { return _framework; }

    // The whole schema.
    void setStamp(char const* text);
    void setVersion(int number, char const* hash);
    void linkNationalLimits();
    static void resetWorkingReferences(FrameworkContentStack*& contents, FrameworkValueStack*& values,
                                       ModelOfTableVariable*& variable);

    // Choice lists and items.
    ModelOfChoice* addChoice(com::Atom* name, bool sortByOccurrence, int identifierLength);
    void setChoiceTitle(ModelOfChoice* choice, char const* text);
    void setChoiceMemory(ModelOfChoice* choice);
    ModelOfChoice* avetmissReleaseChoice() const;
    ModelOfChoice* avetmissStateChoice() const;
    ModelOfChoice* avetmissSystemChoice() const;
    ModelOfChoice* stateChoice() const;
    ModelOfChoiceItem* addChoiceItem(ModelOfChoice* choice, com::Atom* name);
    // Moves the item to its new place when its list sorts by title.
    void setItemTitle(ModelOfChoiceItem* item, char const* text);
    void setItemAbbreviation(ModelOfChoiceItem* item, char const* text);
    void setItemIdentifier(ModelOfChoiceItem* item, char const* text);

    // Classifications: built from the catalogue at once; e::ClassificationNotInCatalogue passes.
    ModelOfClassification* addClassification(com::Atom* name, int codeLength);

    // Tables.
    ModelOfTable* addTable(com::Atom* name, bool modified, bool archived, bool memory, bool singleton);
    void setTableTitle(ModelOfTable* table, char const* text);
    void setTableAbbreviation(ModelOfTable* table, char const* text);
    void setTableNaturalName(ModelOfTable* table, char const* text);
    void setTableSecret(ModelOfTable* table);
    ModelOfTableAliased* addAliasedTable(ModelOfTable* table, com::Atom* name, char const* naturalName);

    // Fields: made, named, titled from the name, put in their table.
    ModelOfTableString* addStringField(ModelOfTable* table, com::Atom* name, FrameworkType const& type, int length,
                                       char const* sample, int shortest);
    ModelOfTableString* addAbnField(ModelOfTable* table, com::Atom* name);
    ModelOfTableString* addAcnField(ModelOfTable* table, com::Atom* name);
    ModelOfTableString* addChessnField(ModelOfTable* table, com::Atom* name);
    ModelOfTableString* addEmailField(ModelOfTable* table, com::Atom* name);
    ModelOfTableString* addPhoneField(ModelOfTable* table, com::Atom* name);
    ModelOfTableString* addPostcodeField(ModelOfTable* table, com::Atom* name);
    ModelOfTableString* addStreetField(ModelOfTable* table, com::Atom* name);
    ModelOfTableString* addTfnField(ModelOfTable* table, com::Atom* name);
    ModelOfTableString* addUrlField(ModelOfTable* table, com::Atom* name);
    ModelOfTableString* addUsiField(ModelOfTable* table, com::Atom* name);
    // The sample is "@@@@" whatever the flag.
    ModelOfTableString* addYearField(ModelOfTable* table, com::Atom* name, bool notSpecified);
    ModelOfTableSuburb* addSuburbField(ModelOfTable* table, com::Atom* name);
    ModelOfTableIdentifier* addIdentifierField(ModelOfTable* table, com::Atom* name, int length, char const* sample,
                                               int shortest, bool automate, char const* format);
    ModelOfTableMemo* addMemoField(ModelOfTable* table, com::Atom* name);
    ModelOfTableBinary* addBinaryField(ModelOfTable* table, com::Atom* name);
    ModelOfTableBoolean* addBooleanField(ModelOfTable* table, com::Atom* name);
    ModelOfTableBoolean* addBooleanFieldWithDisplay(ModelOfTable* table, com::Atom* name, com::String const& null,
                                                    com::String const& no, com::String const& yes);
    ModelOfTableChoice* addChoiceField(ModelOfTable* table, com::Atom* name, ModelOfChoice* choice);
    ModelOfTableClassification* addClassificationField(ModelOfTable* table, com::Atom* name,
                                                       ModelOfClassification* classification);
    ModelOfTableDate* addDateField(ModelOfTable* table, com::Atom* name);
    ModelOfTableTime* addTimeField(ModelOfTable* table, com::Atom* name);
    ModelOfTableTimeOfDay* addTimeOfDayField(ModelOfTable* table, com::Atom* name);
    ModelOfTableEFTSL* addEftslField(ModelOfTable* table, com::Atom* name);
    ModelOfTableMoney* addMoneyField(ModelOfTable* table, com::Atom* name);
    ModelOfTableNumber* addNumberField(ModelOfTable* table, com::Atom* name);
    ModelOfTableNumber* addNumberRangeField(ModelOfTable* table, com::Atom* name, int minimum, int maximum, int width,
                                            char const* sample);
    ModelOfTablePercent* addPercentField(ModelOfTable* table, com::Atom* name);
    ModelOfTableSequence* addSequenceField(ModelOfTable* table, com::Atom* name);
    // Strength 4 makes the field the table's super field (e::Assertion "_super==0" for a second).
    ModelOfTableRefer* addReferField(ModelOfTable* table, com::Atom* name, ModelOfTable* referred, int strength);
    ModelOfTableRefer* addReferFieldWithNullDisplay(ModelOfTable* table, com::Atom* name, ModelOfTable* referred,
                                                    int strength, com::String const& null);
    ModelOfTableAlias* addAliasField(ModelOfTable* table, com::Atom* name);
    // With an empty content root.
    ModelOfTableContent* addContentField(ModelOfTable* table, com::Atom* name);
    ModelOfTableFormula* addFormulaField(ModelOfTable* table, com::Atom* name);
    // With its three parts beside it and its content over them.
    ModelOfTableNames* addNamesField(ModelOfTable* table, com::Atom* name);
    // With its six parts beside it, named from the prefix (may be null) and titled from the title
    // prefix (the prefix spelled as words when empty), and its content over them.
    ModelOfTableAddress* addAddressField(ModelOfTable* table, com::Atom* prefix, com::String const& titlePrefix);

    // Field options.
    void setTitle(ModelOfTableField* field, char const* text);
    void setAbbreviation(ModelOfTableField* field, char const* text);
    void setNaturalName(ModelOfTableField* field, char const* text);
    void setImmutable(ModelOfTableField* field);
    void setMemory(ModelOfTableField* field);
    void setSecret(ModelOfTableField* field);
    void setComparedAsCode(ModelOfTableField* field);
    void setCodeKey(ModelOfTableField* field, ModelOfTableString* key);
    void allowNull(ModelOfTableField* field);
    void setNullIf(ModelOfTableField* field, ModelOfTableStorage* other);

    // Relations. The variable reference is extended through the field; an empty one starts at the
    // field's own table (joinVariable) or at the table the reference refers to (joinReverseVariable).
    void joinVariable(ModelOfTableVariable*& variable, ModelOfTableField* field);
    void joinReverseVariable(ModelOfTableVariable*& variable, ModelOfTableRefer* refer);
    void setAliasVariable(ModelOfTableAlias* alias, ModelOfTableVariable* variable);
    void setNumberingBase(ModelOfTableIdentifier* identifier, ModelOfTableVariable* variable);
    void setNumberingShare(ModelOfTableIdentifier* identifier, ModelOfTableIdentifier* other);
    void setSequenceUnique(ModelOfTableSequence* sequence, ModelOfTableUnique* unique);
    void setStateRestriction(ModelOfTableClassification* field, ModelOfTableVariable* variable);
    void setNationalRestriction(ModelOfTableClassification* field, ModelOfTableVariable* variable);
    void setRestrictField(ModelOfTableRefer* refer, ModelOfTableVariable* variable);
    void setRestrictValue(ModelOfTableRefer* refer, int mode, ModelOfTableVariable* variable);

    // Unique keys.
    ModelOfTableUnique* addUnique(ModelOfTable* table, com::Atom* name, bool allowNulls);
    void addUniqueField(ModelOfTableUnique* unique, ModelOfTableField* field);
    void setUniqueTitle(ModelOfTableUnique* unique, char const* text);

    // Indexes: in name order in their table, their fields in the order added.
    ModelOfTableIndex* addIndex(ModelOfTable* table, com::Atom* name);
    void addIndexField(ModelOfTableIndex* index, ModelOfTableField* field);

    // Formulas on the value stack.
    void pushChoiceItem(FrameworkValueStack* values, ModelOfChoiceItem* item);
    void pushNumber(FrameworkValueStack* values, int number);
    void pushNullNumber(FrameworkValueStack* values);
    void pushString(FrameworkValueStack* values, com::String const& text);
    void pushNullString(FrameworkValueStack* values);
    void pushFunction(FrameworkValueStack* values, com::Atom* name, FrameworkType const& type0);
    void pushFunction(FrameworkValueStack* values, com::Atom* name, FrameworkType const& type0,
                      FrameworkType const& type1);
    // The case pushed last becomes case 0 of the node.
    void pushChoice(FrameworkValueStack* values, int count);
    void setFormula(FrameworkValueStack* values, ModelOfTableFormula* field);

    // Display content under the top of the content stack.
    void pushContent(FrameworkContentStack* contents, ModelOfTableContent* field);
    void addBold(FrameworkContentStack* contents);
    void addGrey(FrameworkContentStack* contents);
    void addChoose(FrameworkContentStack* contents);
    void addCase(FrameworkContentStack* contents, FrameworkValueStack* values);
    void addElse(FrameworkContentStack* contents);
    void addIf(FrameworkContentStack* contents, FrameworkValueStack* values);
    void addText(FrameworkContentStack* contents, char const* text);
    void addEol(FrameworkContentStack* contents);
    void addValue(FrameworkContentStack* contents, FrameworkValueStack* values, int format);

private:
    template <class Field, class... Arguments>
    Field* addField(ModelOfTable* table, com::Atom* name, Arguments&&... arguments);
    void append(FrameworkContentStack* contents, ModelOfContent* node, bool block);

    Framework* _framework;
};

}  // namespace framework
