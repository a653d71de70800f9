/*
 * Holds the lists of a schema's tables, table aliases, choices, classifications and functions and
 * answers lookups in them by name, natural name or parameter types. Each search walks its list and
 * takes the first match, except table names, which go through a lazily built index that addTable
 * keeps current and indexedTable rebuilds when an entry proves stale. Tables take precedence over
 * aliases, and a matching alias yields the table it stands for. The free functions at the end ask
 * the current framework, so becomeCurrent must have run before them.
 */
#include "schema/Framework.h"

#include "SchemaCommon.h"
#include "core/comException.h"

namespace framework {

// A plain pointer that holds no reference: becomeCurrent sets it and dealloc clears it again.
Framework* Framework::_singleton = nullptr;

Framework::Framework(FrameworkSource* source) : ModelOfObject(source) {}

Framework* Framework::singleton()
{
    COM_ASSERT(_singleton!=0);
    return _singleton;
}

void Framework::becomeCurrent()
{
    // A second framework can take over after the current one has been deallocated, not while it is
    // still registered.
    COM_ASSERT(_singleton==0);
    _singleton = this;
}

namespace {

// The first child of one of the framework's lists that passes the test.
template <class Model, class Test>
Model* firstMatch(Framework const* framework, Test test)
{
    typename com::Contains<Framework, Model>::Iterate walk(framework);
    while (Model* each = walk.next())
        if (test(each))
            return each;
    return nullptr;
}

// On a miss the caller's variable keeps its value, which lets lookups be chained with || and
// leaves the result to the first that succeeds.
template <class Model>
bool found(Model*& out, Model* model)
{
    if (!model)
        return false;
    out = model;
    return true;
}

// The table of the first alias that passes the test.
template <class Test>
bool findAliasedTable(Framework const* framework, ModelOfTable*& table, Test test)
{
    ModelOfTableAliased* alias = firstMatch<ModelOfTableAliased>(framework, test);
    if (!alias)
        return false;
    table = alias->table();
    return true;
}

// A table by a test of the tables, then of the aliases, where a match gives the aliased table.
template <class Test>
bool findTableOrAlias(Framework const* framework, ModelOfTable*& table, Test test)
{
    return found(table, firstMatch<ModelOfTable>(framework, test)) || findAliasedTable(framework, table, test);
}

}  // namespace

bool Framework::findChoiceByName(ModelOfChoice*& choice, com::Atom const* name) const
{
    // Names are compared by atom pointer, not by spelling, so the caller must pass the atom
    // itself.
    return found(choice, firstMatch<ModelOfChoice>(this, [&](ModelOfChoice* each) { return each->name() == name; }));
}

bool Framework::findClassificationByName(ModelOfClassification*& classification, com::Atom const* name) const
{
    return found(classification, firstMatch<ModelOfClassification>(this, [&](ModelOfClassification* each) {
                     return each->name() == name;
                 }));
}

void Framework::addTable(ModelOfTable* table)
{
    Tables::addSorted(table, [](ModelOfTable const* each, ModelOfTable const* added) {
        return schemacommon::compareNames(each->name(), added->name());
    });
    // Without a valid index there is nothing to maintain; the next lookup by name builds it from
    // the whole list.
    if (!_tablesByNameKnown)
        return;
    // A table goes behind those of its name, so the first of a name stays the first.
    auto [entry, added] = _tablesByName.try_emplace(table->name(), table);
    // The name was already indexed. If that entry still belongs here under that name, it stays and
    // the new duplicate is not indexed. Otherwise the index is dropped: say A was indexed as
    // Course and then renamed, and B is added as Course; the entry still gives A, the names
    // differ, and the next lookup rebuilds and finds B.
    if (!added && (entry->second->Tables::Item::parent() != this || entry->second->name() != table->name()))
        _tablesByNameKnown = false;
}

ModelOfTable* Framework::indexedTable(com::Atom const* name) const
{
    if (_tablesByNameKnown) {
        auto found = _tablesByName.find(name);
        if (found == _tablesByName.end())
            return nullptr;
        ModelOfTable* table = found->second;
        // A table may have left the list or changed its name since it was indexed, so a hit counts
        // after both are checked; a stale one falls through to the rebuild.
        if (table->Tables::Item::parent() == this && table->name() == name)
            return table;
    }
    _tablesByName.clear();
    Tables::Iterate walk(this);
    // try_emplace keeps the entry already there, so among tables of one name the first in the list
    // is found, as in a plain walk.
    while (ModelOfTable* each = walk.next())
        _tablesByName.try_emplace(each->name(), each);
    _tablesByNameKnown = true;
    auto found = _tablesByName.find(name);
    return found == _tablesByName.end() ? nullptr : found->second.get();
}

bool Framework::findTableByName(ModelOfTable*& table, com::Atom const* name) const
{
    return found(table, indexedTable(name)) ||
        findAliasedTable(this, table, [&](ModelOfTableAliased* each) { return each->name() == name; });
}

com::Success* Framework::refuseTakenTableName(ModelOfObject const* reader, com::Atom const* name) const
{
    ModelOfTable* table = nullptr;
    // This lookup covers aliases too, so a name used by an alias is refused as a duplicate table
    // name.
    if (findTableByName(table, name))
        return reader->error("Duplicate table name");
    ModelOfChoice* choice = nullptr;
    if (findChoiceByName(choice, name))
        return reader->error("Duplicate table name (match with choice)");
    return &com::Success::succeeded;
}

bool Framework::findTableByNaturalName(ModelOfTable*& table, com::Atomi::Chain const* naturalName) const
{
    // The generic lambda is instantiated twice, for tables and for aliases; natural names have no
    // index, so both lists may be walked.
    return findTableOrAlias(this, table,
                            [&](auto* each) { return com::Atomi::Chain::equals(each->naturalName(), naturalName); });
}

bool Framework::findFunctionByNameAndTypes(ModelOfFunction*& function, com::Atom const* name,
                                           FrameworkType const* const* types, int count) const
{
    return found(function, firstMatch<ModelOfFunction>(this, [&](ModelOfFunction* each) {
                     return each->matchesNameAndTypes(name, types, count);
                 }));
}

bool Framework::findFunctionByPathAndTypes(ModelOfFunction*& function, com::Atomi::Chain const* path,
                                           FrameworkType const* const* types, int count) const
{
    return found(function, firstMatch<ModelOfFunction>(this, [&](ModelOfFunction* each) {
                     return each->matchesCaptionAndTypes(path, types, count);
                 }));
}

void Framework::addBuiltInChoices()
{
    auto make = [this](void (ModelOfChoice::*build)()) {
        com::Retained<ModelOfChoice> choice;
        choice.adopt(new ModelOfChoice(nullptr));
        (choice.get()->*build)();
        addChoice(choice);
        // The local reference ends here, so the plain pointer returned relies on the choice list
        // keeping the choice alive.
        return choice.get();
    };
    _avetmissRelease = make(&ModelOfChoice::buildAvetmissRelease);
    _avetmissState = make(&ModelOfChoice::buildAvetmissState);
    _avetmissSystem = make(&ModelOfChoice::buildAvetmissSystem);
    _state = make(&ModelOfChoice::buildState);
}

void Framework::dealloc()
{
    // These point into the choice list without holding references, so they are cleared before the
    // list is emptied.
    _avetmissRelease = _avetmissState = _avetmissSystem = _state = nullptr;
    _tablesByName.clear();
    FrameworkErrorContainer::removeAll();
    Choices::removeAll();
    // Joins retain the tables they reach, so tables that join each other would keep each other
    // alive: each lets go of its children before the list lets go of the tables.
    Tables::Iterate walk(this);
    while (ModelOfTable* table = walk.next())
        table->releaseChildren();
    // A framework that never became current must leave another one's registration alone.
    if (_singleton == this)
        _singleton = nullptr;
    ModelOfObject::dealloc();
}

bool findChoice(ModelOfChoice*& choice, com::Atom const* name)
{
    return Framework::singleton()->findChoiceByName(choice, name);
}

bool findClassification(ModelOfClassification*& classification, com::Atom const* name)
{
    return Framework::singleton()->findClassificationByName(classification, name);
}

bool findTable(ModelOfTable*& table, com::Atom const* name)
{
    return Framework::singleton()->findTableByName(table, name);
}

bool findTableByNaturalName(ModelOfTable*& table, com::Atomi::Chain const* naturalName)
{
    return Framework::singleton()->findTableByNaturalName(table, naturalName);
}

}  // namespace framework
