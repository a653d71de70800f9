#include "definition/schemaDefinition.h"

#include "builder/FrameworkBuilder.h"
#include "containers/comAtom.h"
#include "core/comException.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"
#include "schemaRows.h"
#include "shell/FrameworkApplication.h"

namespace schema {

namespace {

using namespace framework;

// Every name of the schema, and those other parts look for by identity, exist from start-up on, so
// that an atom taken before the definition runs is the one it uses. The rows are constant data,
// ready before any initialiser runs, and the atom tables are constant-initialised.
struct InternNames {
    InternNames()
    {
        for (int index = 0; index < rows::nameCount; ++index)
            com::Atom::intern(rows::names[index]);
        for (int index = 0; index < rows::nameIgnoringCaseCount; ++index)
            com::Atomi::intern(rows::namesIgnoringCase[index]);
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
    for (int index = row.firstItem; index < row.firstItem + row.itemCount; ++index) {
        const rows::ItemRow& item = rows::items[index];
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
    for (int index = row.firstItem; index < row.firstItem + row.itemCount; ++index) {
        const rows::ItemRow& item = rows::items[index];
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
    for (int index = 0; index < rows::choiceCount; ++index) {
        const rows::ChoiceRow& row = rows::choices[index];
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
    for (int index = 0; index < rows::classificationCount; ++index) {
        const rows::ClassificationRow& row = rows::classifications[index];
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

void declareTables(FrameworkBuilder& builder)
{
    for (int index = 0; index < rows::tableCount; ++index) {
        const rows::TableRow& row = rows::tables[index];
        ModelOfTable* table = builder.addTable(com::Atom::intern(row.name), row.flags & rows::TableModified,
                                               row.flags & rows::TableArchived, row.flags & rows::TableMemory,
                                               row.flags & rows::TableSingleton);
        if (row.title)
            builder.setTableTitle(table, row.title);
        if (row.abbreviation)
            builder.setTableAbbreviation(table, row.abbreviation);
        if (row.naturalName)
            builder.setTableNaturalName(table, row.naturalName);
        *row.handle = table;
    }
}

}  // namespace

void define(FrameworkBuilder& builder)
{
    missingClassification = nullptr;
    builder.setStamp(rows::stamp);
    builder.setVersion(rows::version, rows::fingerprint);
    declareChoices(builder);
    declareClassifications(builder);
    declareTables(builder);
}

void initializeFramework(FrameworkApplication& application)
{
    application.initializeBuiltInFramework();
    if (application.framework())
        return;
    e::Failure failure("Classification not found in catalogue!");
    if (missingClassification)
        failure.add(" - Classification: %s", missingClassification);
    throw failure;
}

}  // namespace schema
