// The statements that child lists and parts lists share: the list of an owner's rows, the rows of
// given identities, preloading by a classification, and finding the item of a preload code.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/comObject.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "query/ApplicationDatabase.h"
#include "records/ClassificationValue.h"
#include "records/Numbering.h"
#include "records/Record.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableRefer.h"

namespace fabrication::companions {

inline const char* text(const com::Atom* atom) { return com::Atom::text(atom); }

inline framework::ModelOfClassification* preloadClassification(framework::ModelOfTableField* field)
{
    framework::ModelOfTableClassification* classification = nullptr;
    COM_ASSERT(field->asClassification(classification));
    return classification->classification();
}

// The checks of a list's reference and preload field against the owner's table.
inline void checkListFields(framework::ModelOfTable* itemTable, framework::ModelOfTable* ownerTable,
                            framework::ModelOfTableRefer* refer, framework::ModelOfTableField* preload)
{
    if (!(itemTable == refer->table() && ownerTable == refer->refer()))
        throw e::Assertion("_helper.record()._model==_refer->table() && parent()->_model==_refer->refer()", __FILE__,
                           __LINE__);
    if (!preload)
        return;
    if (preload->table() != refer->table())
        throw e::Assertion("_preload->table()==_refer->table()", __FILE__, __LINE__);
    framework::ModelOfClassification* classification = preloadClassification(preload);
    if (classification->hasSpecial())
        throw e::Assertion("!_preload->classification()->hasSpecial()", __FILE__, __LINE__);
    if (classification->hasState())
        throw e::Assertion("!_preload->classification()->hasState()", __FILE__, __LINE__);
    if (classification->numberOfFolders() != 0)
        throw e::Assertion("_preload->classification()->numberOfFolders()==0", __FILE__, __LINE__);
}

// The list's item of the code (exact comparison), else a new item with the code, appended.
template <class List, class Item>
Item* itemForPreload(List& list, const com::String& code)
{
    typename List::Items::Iterate walk(&list);
    while (Item* each = walk.next()) {
        ClassificationValue* preloadValue = nullptr;
        if (!each->preloadValue(preloadValue))
            throw e::Assertion("child->preloadValue(preloadValue)", __FILE__, __LINE__);
        if (preloadValue->code().equals(code))
            return each;
    }
    com::Retained<Item> answer;
    answer.adopt(list.newItem());
    ClassificationValue* preloadValue = nullptr;
    if (!answer->preloadValue(preloadValue))
        throw e::Assertion("answer->preloadValue(preloadValue)", __FILE__, __LINE__);
    preloadValue->set(code);
    list.List::Items::add(answer.get());
    return answer.get();
}

// Empty, then one item per code of the classification, in its order, not present.
template <class List, class Item>
void preload(List& list)
{
    list.clear();
    if (!list.preloadField())
        return;
    framework::ModelOfClassification::CodeIterate walk(preloadClassification(list.preloadField()), com::State());
    com::String code, title;
    while (walk.next(code, title)) {
        com::Retained<Item> item;
        item.adopt(list.newItem());
        ClassificationValue* preloadValue = nullptr;
        if (!item->preloadValue(preloadValue))
            throw e::Assertion("answer->preloadValue(preloadValue)", __FILE__, __LINE__);
        preloadValue->set(code);
        item->record().setPresent(false);
        list.List::Items::add(item.get());
    }
}

// The select of the owner's stored rows, the owner's identity bound.
template <class List>
void writeLoad(List& list, SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, odbc::Integer& owner)
{
    Record& helper = list.helper().record();
    const char* table = text(helper.table());
    ClassificationValue* helperPreload = nullptr;
    if (!list.preloadField()) {
        select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", table, table);
        helper.writeSelectColumns(select, command, parameter);
    } else {
        if (!list.helper().preloadValue(helperPreload))
            throw e::Assertion("answer->preloadValue(preloadValue)", __FILE__, __LINE__);
        select.setHeadFormat(3, "select [%s].[%s], [%s].[_identity], [%s].[_ordinal]", table,
                             text(list.preloadField()->name()), table, table);
        Record::Values::Iterate walk(&helper);
        while (Value* value = walk.next())
            if (value != helperPreload)
                value->writeSelectColumn(select, command, parameter);
    }
    select.from(helper.table());
    select.appendText(" where [%s].[%s] = ?", table, text(list.referField()->name()));
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, owner);
}

// One fetched row of a list's select, from the column after those read already, into the list:
// appended, or for a preloaded list (the code given) into the child of its code.
template <class List, class Item>
void readRow(List& list, odbc::Command& command, std::uint16_t& column, odbc::CharN* code)
{
    if (!code) {
        com::Retained<Item> item;
        item.adopt(list.newItem());
        item->record().readColumns(command, column);
        item->record().setPresent(true);
        list.List::Items::add(item.get());
        return;
    }
    command.getChar(nextNumber(column), *code);
    Item* item = itemForPreload<List, Item>(list, code->toString());
    Record& record = item->record();
    ClassificationValue* itemPreload = nullptr;
    item->preloadValue(itemPreload);
    command.getInteger(nextNumber(column), record.identityBuffer());
    command.getInteger(nextNumber(column), record.rowVersion());
    Record::Values::Iterate walk(&record);
    while (Value* value = walk.next())
        if (value != itemPreload && !value->isMemory())
            value->getData(command, column);
    record.setPresent(true);
}

// The companions of the list's children just read, each of which then keeps what it read.
template <class List, class Item>
void loadChildCompanions(List& list, odbc::Command& command)
{
    typename List::Items::Iterate walk(&list);
    while (Item* item = walk.next())
        if (item->record().isPresent()) {
            item->record().loadDependents(&command);
            item->record().loadExtensionDependents(&command);
            // A save of the list then writes only the rows that differ from what was read.
            item->record().rememberRead(command);
        }
}

// The owner's stored rows appended to the list, then their own companions.
template <class List, class Item>
void load(List& list, odbc::Command& command, std::int32_t ownerIdentity)
{
    bool preloaded = list.preloadField() != nullptr;
    SqlSelect select(false);
    std::uint16_t parameter = 0;
    odbc::Integer owner(ownerIdentity);
    writeLoad(list, select, command, parameter, owner);
    // In the order they were added: without an order PostgreSQL gives an updated row after the
    // others, and a list would change its order each time it is saved.
    select.appendText(" order by [%s].[_identity]", text(list.helper().record().table()));
    command.executeRepeated(select.text());
    std::unique_ptr<odbc::CharN> code;
    if (preloaded)
        code = std::make_unique<odbc::CharN>(preloadClassification(list.preloadField())->codeLength());
    while (command.fetch()) {
        std::uint16_t column = 0;
        readRow<List, Item>(list, command, column, code.get());
    }
    command.reset();
    loadChildCompanions<List, Item>(list, command);
}

// The children of many owners in one select (RecordChildren_::loadForOwners): the reference to
// the owner comes first in each row, so that the row is read into its owner's list.
template <class List, class Item>
void loadForOwners(List& list, odbc::Command& command, const framework::ModelOfTableField* ownerField,
                   std::vector<odbc::Integer>& keys, const std::map<std::int32_t, List*>& lists)
{
    Record& helper = list.helper().record();
    const char* table = text(helper.table());
    const char* owner = text(list.owner()->table());
    const bool preloaded = list.preloadField() != nullptr;
    ClassificationValue* helperPreload = nullptr;
    SqlSelect select(false);
    std::uint16_t parameter = 0;
    if (!preloaded) {
        select.setHeadFormat(3, "select [%s].[%s], [%s].[_identity], [%s].[_ordinal]", table,
                             text(list.referField()->name()), table, table);
        helper.writeSelectColumns(select, command, parameter);
    } else {
        if (!list.helper().preloadValue(helperPreload))
            throw e::Assertion("answer->preloadValue(preloadValue)", __FILE__, __LINE__);
        select.setHeadFormat(4, "select [%s].[%s], [%s].[%s], [%s].[_identity], [%s].[_ordinal]", table,
                             text(list.referField()->name()), table, text(list.preloadField()->name()), table, table);
        Record::Values::Iterate walk(&helper);
        while (Value* value = walk.next())
            if (value != helperPreload)
                value->writeSelectColumn(select, command, parameter);
    }
    select.from(helper.table());
    // The owners' own select as a condition: no list of identities to bind, however many owners.
    select.appendText(" where [%s].[%s] in (select [%s].[_identity] from [%s] where [%s].[%s] %s)", table,
                      text(list.referField()->name()), owner, owner, owner, text(ownerField->name()),
                      keyCondition(keys.size()).c_str());
    for (odbc::Integer& key : keys)
        command.bindIntegerParameter(nextNumber(parameter), InputParameter, key);
    select.appendText(" order by [%s].[_identity]", table);
    command.executeRepeated(select.text());
    std::unique_ptr<odbc::CharN> code;
    if (preloaded)
        code = std::make_unique<odbc::CharN>(preloadClassification(list.preloadField())->codeLength());
    odbc::Integer ownerIdentity;
    while (command.fetch()) {
        std::uint16_t column = 0;
        command.getInteger(nextNumber(column), ownerIdentity);
        const auto found = ownerIdentity.isNull() ? lists.end() : lists.find(ownerIdentity.value());
        // An owner that came to hold the key after the owners were read is not among them.
        if (found == lists.end())
            continue;
        readRow<List, Item>(*found->second, command, column, code.get());
    }
    command.reset();
    for (const auto& [identity, each] : lists)
        loadChildCompanions<List, Item>(*each, command);
}

// The row of one identity appended to the list, with its extensions read separately; false when
// there is none.
template <class List, class Item>
bool loadOne(List& list, odbc::Command& command, std::int32_t identity)
{
    Record& helper = list.helper().record();
    const char* table = text(helper.table());
    SqlSelect select(false);
    std::uint16_t parameter = 0;
    select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", table, table);
    helper.writeValueColumns(select, command, parameter);
    select.from(helper.table());
    select.appendText(" where [%s].[_identity] = %d", table, identity);
    command.execute(select.text());
    if (!command.fetch()) {
        command.reset();
        return false;
    }
    com::Retained<Item> item;
    item.adopt(list.newItem());
    Record& record = item->record();
    std::uint16_t column = 0;
    command.getInteger(nextNumber(column), record.identityBuffer());
    command.getInteger(nextNumber(column), record.rowVersion());
    record.readValueColumns(command, column);
    record.setPresent(true);
    command.reset();
    list.List::Items::add(item.get());
    // Read with the row, the extensions stay known: a later save updates them instead of
    // inserting a second extension row.
    record.loadExtensions(command);
    record.rememberRead(command);
    return true;
}

template <class Run>
void onCommand(odbc::Command* command, Run run)
{
    if (command) {
        run(*command);
        return;
    }
    com::AutoreleaseScope scope;
    run(*framework::ApplicationDatabase::queryCommand());
}

template <class List, class Item>
bool loadOnCommand(List& list, odbc::Command* command, const std::set<std::int32_t>& identities)
{
    bool found = false;
    onCommand(command, [&](odbc::Command& on) {
        for (std::int32_t identity : identities)
            found = loadOne<List, Item>(list, on, identity) || found;
    });
    return found;
}

}  // namespace fabrication::companions
