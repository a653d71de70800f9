#include "definition/schemaDefinition.h"

#include <algorithm>
#include <cstring>

#include "builder/FrameworkBuilder.h"
#include "containers/comAtom.h"
#include "core/comException.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableUnique.h"
#include "schema/ModelOfTableVariable.h"
#include "schemaContents.h"
#include "schemaRows.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace schema {

namespace {

using namespace framework;

// Every name of the schema, and those other parts look for by identity, exist from start-up on, so
// that an atom taken before the definition runs is the one it uses. The rows are constant data,
// ready before any initialiser runs, and the atom tables are constant-initialised.
struct InternNames {
    InternNames()
    {
        for (const char* const* name = rows::names; *name; ++name)
            com::Atom::intern(*name);
        for (const char* const* name = rows::namesIgnoringCase; *name; ++name)
            com::Atomi::intern(*name);
    }
};
const InternNames interned;

// The classification being declared when the catalogue turned out to lack it; read by the start-up
// check on the same thread once the shell's step has swallowed the exception.
const char* missingClassification = nullptr;

ModelOfChoice* builtInChoice(FrameworkBuilder& builder, const char* name)
{
    com::Atom* atom = com::Atom::intern(name);
    ModelOfChoice* choice = nullptr;
    builder.framework()->findChoiceByName(choice, atom);
    COM_ASSERT(choice!=0);
    return choice;
}

// The model's own list: each handle is bound to the item of its identity. An identity the model
// does not hold is a schema that no longer fits the model, and code reading the handle later
// would crash far from the cause.
void bindBuiltInItems(ModelOfChoice* choice, const rows::ChoiceRow& row)
{
    for (const rows::ItemRow* each = row.items; each->name; ++each) {
        const rows::ItemRow& item = *each;
        ModelOfChoiceItem* found = nullptr;
        if (!choice->findItemByIdentity(found, item.identity)) {
            e::Assertion failure("choice->findItemByIdentity(item, identity)", __FILE__, __LINE__);
            failure.add(" - Choice: %s", row.name);
            failure.add(" - Identity: %d", item.identity);
            throw failure;
        }
        *item.handle = found;
    }
}

void declareItems(FrameworkBuilder& builder, ModelOfChoice* choice, const rows::ChoiceRow& row)
{
    for (const rows::ItemRow* each = row.items; each->name; ++each) {
        const rows::ItemRow& item = *each;
        ModelOfChoiceItem* made = builder.addChoiceItem(choice, com::Atom::intern(item.name));
        if (item.caption)
            builder.setItemTitle(made, item.caption);
        if (item.abbreviation)
            builder.setItemAbbreviation(made, item.abbreviation);
        if (item.identifier)
            builder.setItemIdentifier(made, item.identifier);
        *item.handle = made;
    }
}

void declareChoices(FrameworkBuilder& builder)
{
    for (const rows::ChoiceRow* each = rows::choices; each->name; ++each) {
        const rows::ChoiceRow& row = *each;
        if (row.builtIn) {
            ModelOfChoice* choice = builtInChoice(builder, row.name);
            *row.handle = choice;
            bindBuiltInItems(choice, row);
            continue;
        }
        ModelOfChoice* choice = builder.addChoice(com::Atom::intern(row.name), row.byDeclaration, row.identifierLength);
        if (row.caption)
            builder.setChoiceTitle(choice, row.caption);
        if (row.memory)
            builder.setChoiceMemory(choice);
        *row.handle = choice;
        declareItems(builder, choice, row);
    }
}

void declareClassifications(FrameworkBuilder& builder)
{
    for (const rows::ClassificationRow* each = rows::classifications; each->name; ++each) {
        const rows::ClassificationRow& row = *each;
        try {
            *row.handle = builder.addClassification(com::Atom::intern(row.name), row.codeLength);
        } catch (e::ClassificationNotInCatalogue&) {
            missingClassification = row.name;
            throw;
        } catch (com::Exception& failure) {
            // The builder's assertion does not tell which classification, nor why: the model
            // put the reason in the framework's error list.
            failure.add(" - Classification: %s", row.name);
            if (FrameworkError* reason = static_cast<FrameworkErrorContainer*>(builder.framework())->last())
                failure.addText(reason->message());
            throw;
        }
    }
    builder.linkNationalLimits();
}

template <class Handle>
Handle handleAt(void* target)
{
    return *static_cast<Handle*>(target);
}

// Each handle has its column's own class; the row points at it untyped.
template <class Field>
Field* keep(const rows::ColumnRow& row, Field* field)
{
    *static_cast<Field**>(row.handle) = field;
    return field;
}

// The year the schema is defined in, for the bounds of reporting years.
int definingYear = 0;

// The column of the row's kind, with what the kind takes, kept in its handle.
ModelOfTableField* makeColumn(FrameworkBuilder& builder, ModelOfTable* table, const rows::ColumnRow& row)
{
    com::Atom* name = com::Atom::intern(row.name);
    switch (row.kind) {
    case rows::KindString:
        return keep(row, builder.addStringField(table, name, *row.type, row.length, row.sample, row.shortest));
    case rows::KindABN: return keep(row, builder.addAbnField(table, name));
    case rows::KindEmail: return keep(row, builder.addEmailField(table, name));
    case rows::KindPhone: return keep(row, builder.addPhoneField(table, name));
    case rows::KindTFN: return keep(row, builder.addTfnField(table, name));
    case rows::KindUSI: return keep(row, builder.addUsiField(table, name));
    case rows::KindYear: return keep(row, builder.addYearField(table, name, row.flags & rows::FlagNotSpecified));
    case rows::KindIdentifier:
        return keep(row,
                    builder.addIdentifierField(table, name, row.length, row.sample, row.shortest, row.automatic, ""));
    case rows::KindNumber:
        if (row.ranged) {
            // A reporting year may be the next one, and never stops before the last year the
            // range always allowed.
            int maximum = row.untilNextYear ? std::max(row.maximum, definingYear + 1) : row.maximum;
            return keep(row, builder.addNumberRangeField(table, name, row.minimum, maximum, row.length, row.sample));
        }
        return keep(row, builder.addNumberField(table, name));
    case rows::KindSequence: return keep(row, builder.addSequenceField(table, name));
    case rows::KindPercent: return keep(row, builder.addPercentField(table, name));
    case rows::KindMoney: return keep(row, builder.addMoneyField(table, name));
    case rows::KindEFTSL: return keep(row, builder.addEftslField(table, name));
    case rows::KindDate: return keep(row, builder.addDateField(table, name));
    case rows::KindTime: return keep(row, builder.addTimeField(table, name));
    case rows::KindBoolean:
        if (row.yes)
            return keep(row, builder.addBooleanFieldWithDisplay(table, name, row.null, row.no, row.yes));
        return keep(row, builder.addBooleanField(table, name));
    case rows::KindMemo: return keep(row, builder.addMemoField(table, name));
    case rows::KindBinary: return keep(row, builder.addBinaryField(table, name));
    case rows::KindChoice: return keep(row, builder.addChoiceField(table, name, handleAt<ModelOfChoice*>(row.target)));
    case rows::KindClassification:
        return keep(row, builder.addClassificationField(table, name, handleAt<ModelOfClassification*>(row.target)));
    case rows::KindRefer:
        if (row.null)
            return keep(row,
                        builder.addReferFieldWithNullDisplay(table, name, handleAt<ModelOfTable*>(row.target),
                                                             row.strength, row.null));
        return keep(row, builder.addReferField(table, name, handleAt<ModelOfTable*>(row.target), row.strength));
    case rows::KindAddress:
        return keep(row,
                    builder.addAddressField(table, *row.prefix ? com::Atom::intern(row.prefix) : nullptr,
                                            row.prefixText ? row.prefixText : ""));
    case rows::KindNames: return keep(row, builder.addNamesField(table, name));
    case rows::KindContent: return keep(row, builder.addContentField(table, name));
    case rows::KindFormula: return keep(row, builder.addFormulaField(table, name));
    case rows::KindAlias: return keep(row, builder.addAliasField(table, name));
    case rows::KindPart: {
        ModelOfTableField* part = nullptr;
        table->findFieldByName(part, name);
        COM_ASSERT(part!=0);
        return keep(row, part);
    }
    }
    COM_SHOULD_NOT_GET_HERE();
}

ModelOfTableField* fieldNamed(ModelOfTable* table, const char* name)
{
    ModelOfTableField* field = nullptr;
    table->findFieldByName(field, com::Atom::intern(name));
    COM_ASSERT(field!=0);
    return field;
}

// The table's columns, each followed by its texts and flags; then its unique keys, and the
// sequences bound to theirs once the keys exist.
void declareColumns(FrameworkBuilder& builder, ModelOfTable* table, const rows::TableRow& tableRow)
{
    for (const rows::ColumnRow* row = tableRow.columns; row->name; ++row) {
        ModelOfTableField* column = makeColumn(builder, table, *row);
        if (row->title)
            builder.setTitle(column, row->title);
        if (row->abbreviation)
            builder.setAbbreviation(column, row->abbreviation);
        if (row->naturalName)
            builder.setNaturalName(column, row->naturalName);
        if (row->flags & rows::FlagNull)
            builder.allowNull(column);
        if (row->flags & rows::FlagImmutable)
            builder.setImmutable(column);
        if (row->flags & rows::FlagMemory)
            builder.setMemory(column);
        if (row->flags & rows::FlagSecret)
            builder.setSecret(column);
        if (row->flags & rows::FlagCode)
            builder.setComparedAsCode(column);
    }
    // A code and the column keeping its comparison form, one pair a table. The rows are compiled in
    // from the data file, whose generator refuses a table with one alone: a mismatch here is ours.
    ModelOfTableField* code = nullptr;
    ModelOfTableString* codeKey = nullptr;
    for (const rows::ColumnRow* row = tableRow.columns; row->name; ++row) {
        if (row->flags & rows::FlagCode)
            code = fieldNamed(table, row->name);
        if (row->flags & rows::FlagCodeKey)
            codeKey = static_cast<ModelOfTableString*>(fieldNamed(table, row->name));
    }
    COM_ASSERT((code == nullptr) == (codeKey == nullptr));
    if (code != nullptr)
        builder.setCodeKey(code, codeKey);
    // A column may be bound to one declared after it.
    for (const rows::ColumnRow* row = tableRow.columns; row->name; ++row)
        if (row->nullIf)
            builder.setNullIf(fieldNamed(table, row->name),
                              static_cast<ModelOfTableStorage*>(fieldNamed(table, row->nullIf)));
    for (const rows::KeyRow* each = tableRow.keys; each->name; ++each) {
        const rows::KeyRow& key = *each;
        ModelOfTableUnique* unique = builder.addUnique(table, com::Atom::intern(key.name), key.allowNulls);
        builder.setUniqueTitle(unique, "");
        for (const char* const* column = key.columns; *column; ++column)
            builder.addUniqueField(unique, fieldNamed(table, *column));
        *key.handle = unique;
        for (const rows::ColumnRow* row = tableRow.columns; row->name; ++row)
            if (row->unique && std::strcmp(row->unique, key.name) == 0)
                builder.setSequenceUnique(*static_cast<ModelOfTableSequence**>(row->handle), unique);
    }
}

void declareTables(FrameworkBuilder& builder)
{
    for (const rows::TableRow* each = rows::tables; each->name; ++each) {
        const rows::TableRow& row = *each;
        ModelOfTable* table = builder.addTable(com::Atom::intern(row.name), row.flags & rows::TableModified,
                                               row.flags & rows::TableArchived, row.flags & rows::TableMemory,
                                               row.flags & rows::TableSingleton);
        if (row.title)
            builder.setTableTitle(table, row.title);
        if (row.abbreviation)
            builder.setTableAbbreviation(table, row.abbreviation);
        if (row.naturalName)
            builder.setTableNaturalName(table, row.naturalName);
        if (row.flags & rows::TableSecret)
            builder.setTableSecret(table);
        *row.handle = table;
        if (row.archived)
            *row.archived = table->archivedField();
    }
    // Every table exists before the first column, so that references find theirs.
    for (const rows::TableRow* each = rows::tables; each->name; ++each)
        declareColumns(builder, *each->handle, *each);
    for (const rows::IndexRow* each = rows::indexes; each->table; ++each) {
        ModelOfTableIndex* index = builder.addIndex(*each->table, com::Atom::intern(each->name));
        for (const char* const* column = each->columns; *column; ++column)
            builder.addIndexField(index, fieldNamed(*each->table, *column));
    }
}

// The variable at the end of a path of the rows, joined from an empty working path: a backward
// first step starts at the table its reference refers to.
ModelOfTableVariable* joinPath(FrameworkBuilder& builder, const rows::StepRow* steps)
{
    ModelOfTableVariable* variable = nullptr;
    for (const rows::StepRow* each = steps; each && each->table; ++each) {
        const rows::StepRow& step = *each;
        ModelOfTableField* field = fieldNamed(*step.table, step.column);
        if (step.backward) {
            ModelOfTableRefer* refer = nullptr;
            COM_ASSERT(field->asRefer(refer));
            builder.joinReverseVariable(variable, refer);
        } else {
            builder.joinVariable(variable, field);
        }
    }
    return variable;
}

template <class Field>
Field* columnAs(const rows::LinkRow& link)
{
    auto* field = dynamic_cast<Field*>(fieldNamed(*link.table, link.column));
    COM_ASSERT(field!=0);
    return field;
}

// The table alias, then each column's link to its path, in the order of the rows: alias sources,
// classification restrictions, numbering bases and shares, reference restrictions.
void declareLinks(FrameworkBuilder& builder)
{
    for (const rows::AliasedTableRow* each = rows::aliasedTables; each->name; ++each) {
        const rows::AliasedTableRow& row = *each;
        builder.addAliasedTable(*row.table, com::Atom::intern(row.name), row.naturalName);
    }
    for (const rows::LinkRow* each = rows::links; each->table; ++each) {
        const rows::LinkRow& link = *each;
        switch (link.kind) {
        case rows::LinkAlias:
            builder.setAliasVariable(columnAs<ModelOfTableAlias>(link), joinPath(builder, link.steps));
            break;
        case rows::LinkState:
            builder.setStateRestriction(columnAs<ModelOfTableClassification>(link), joinPath(builder, link.steps));
            break;
        case rows::LinkNational:
            builder.setNationalRestriction(columnAs<ModelOfTableClassification>(link), joinPath(builder, link.steps));
            break;
        case rows::LinkBase:
            builder.setNumberingBase(columnAs<ModelOfTableIdentifier>(link), joinPath(builder, link.steps));
            break;
        case rows::LinkShare: {
            const rows::StepRow& other = link.steps[0];
            auto* shared = dynamic_cast<ModelOfTableIdentifier*>(fieldNamed(*other.table, other.column));
            COM_ASSERT(shared!=0);
            builder.setNumberingShare(columnAs<ModelOfTableIdentifier>(link), shared);
            break;
        }
        case rows::LinkRestrict: {
            auto* refer = columnAs<ModelOfTableRefer>(link);
            builder.setRestrictField(refer, joinPath(builder, link.steps));
            if (!link.valueSteps)
                builder.setRestrictValue(refer, ModelOfTableRefer::RestrictSelf, nullptr);
            else
                builder.setRestrictValue(refer, ModelOfTableRefer::RestrictField, joinPath(builder, link.valueSteps));
            break;
        }
        }
    }
}

}  // namespace

void define(FrameworkBuilder& builder)
{
    com::Clock now;
    now.setNow();
    define(builder, now);
}

void define(FrameworkBuilder& builder, const com::Clock& now)
{
    com::Calendar calendar;
    calendar.setClock(now);
    definingYear = calendar.year;
    missingClassification = nullptr;
    builder.setStamp(rows::stamp);
    builder.setVersion(rows::version, rows::fingerprint);
    declareChoices(builder);
    declareClassifications(builder);
    declareTables(builder);
    declareLinks(builder);
    // The working stacks of the templates and formulas, empty between two of them.
    com::Retained<FrameworkContentStack> contentStack;
    contentStack.adopt(new FrameworkContentStack());
    FrameworkValueStack valueStack;
    declareContents(builder, *contentStack, valueStack);
    declareFormulas(builder, valueStack);
}

void requireFramework(const Framework* built)
{
    if (built)
        return;
    e::Failure failure("Classification not found in catalogue!");
    if (missingClassification)
        failure.add(" - Classification: %s", missingClassification);
    throw failure;
}

}  // namespace schema
