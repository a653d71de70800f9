#include "schema/ModelOfTable.h"

#include <algorithm>
#include <vector>

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/FrameworkAtoms.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableVariable.h"

namespace framework {

using namespace schemacommon;

namespace {

// The first field of each unique key in turn; a key without fields is a broken invariant.
class UniqueFields {
public:
    explicit UniqueFields(ModelOfTableUnique* unique) : _walk(unique) {}
    bool next(ModelOfTableUniqueField*& out)
    {
        out = _walk.next();
        return out != nullptr;
    }

private:
    ModelOfTableUnique::Fields::Iterate _walk;
};

// The named field as one kind, for code that knows the schema; the assertion names the test that
// failed.
template <class Kind>
Kind* typedField(ModelOfTable const* table, com::Atom const* name, bool (ModelOfTableField::*test)(Kind*&),
                 char const* expression)
{
    ModelOfTableField* field = nullptr;
    Kind* answer = nullptr;
    if (!table->findFieldByName(field, name))
        throw e::Assertion("findFieldByName(field, name)", __FILE__, __LINE__);
    if (!(field->*test)(answer))
        throw e::Assertion(expression, __FILE__, __LINE__);
    return answer;
}

}  // namespace

ModelOfTable::~ModelOfTable() = default;

com::Atom* ModelOfTable::Face::name() const { return _table->name(); }

bool ModelOfTable::Face::typeOfIdentity(ModelOfTable*& table) const
{
    table = _table;
    return true;
}

com::String ModelOfTable::Face::title() const
{
    return com::String::formatted(_titleFormat, com::Atom::text(_table->name()));
}

ModelOfTable::TableType::TableType(ModelOfTable* table)
    : Face(table, &frameworkType::identity, &frameworkType::any, "Table of %s")
{}

ModelOfTable::AlterType::AlterType(ModelOfTable* table)
    : Face(table, &table->_type, &frameworkType::alter, "Alter of %s")
{}

ModelOfTable::QueryType::QueryType(ModelOfTable* table)
    : Face(table, &table->_type, &frameworkType::query, "Query of %s")
{}

ModelOfTable::ModelOfTable(FrameworkSource* source)
    : ModelOfObject(source), _alterType(this), _queryType(this), _type(this)
{}

void ModelOfTable::setName(com::Atom* name)
{
    _name = name;
    if (Framework* framework = com::Contains<Framework, ModelOfTable>::Item::parent())
        framework->tableRenamed();
}

bool ModelOfTable::asTable(ModelOfTable*& table)
{
    table = this;
    return true;
}

com::Success* ModelOfTable::findName(ModelOfValueSet& answers, FrameworkSource* source, com::Atom* name, bool qualified)
{
    if (qualified)
        return source->error("Not expecting a fully qualified name");
    ModelOfTableVariable* variable = nullptr;
    if (resolveVariable(variable, source, name) != succeeded())
        return failed();
    answers.insert(variable);
    return succeeded();
}

com::Success* ModelOfTable::findPath(ModelOfValueSet&, FrameworkSource* source, com::Atomi::Chain*, bool qualified,
                                     bool punctuated)
{
    if (qualified)
        return source->error("Not expecting a fully qualified name");
    if (punctuated)
        return source->error("Not expecting a punctuated name");
    return failed();
}

com::Success* ModelOfTable::checkScope(ModelOfValueSet&, FrameworkSource*, ModelOfTable*) { COM_NOT_WRITTEN_YET(); }

ModelOfTableSpecial* ModelOfTable::addSystemField(com::Atom* name, FrameworkType const& type, com::String const& title)
{
    com::Retained<ModelOfTableSpecial> field;
    field.adopt(new ModelOfTableSpecial(source(), &type));
    field->setName(name);
    field->setTitle(title);
    Fields::add(field);
    return field;
}

void ModelOfTable::addField(ModelOfTableField* field)
{
    Fields::addSorted(field, [](ModelOfTableField const* each, ModelOfTableField const* added) {
        return compareNames(each->name(), added->name());
    });
}

void ModelOfTable::addSystemFields()
{
    // Every table has some of these: their names and fixed titles are made once.
    static com::Atom* const ordinal = com::Atom::intern("_ordinal");
    static com::Atom* const singleton = com::Atom::intern("_singleton");
    static com::Atom* const created = com::Atom::intern("_created");
    static com::Atom* const modified = com::Atom::intern("_modified");
    static com::Atom* const archived = com::Atom::intern("_archived");
    static const com::String createdTitle("Date Created");
    static const com::String modifiedTitle("Date Modified");
    static const com::String archivedTitle("Date Archived");
    _title = spacedWords(_name);
    _abbreviation = _title;
    char const* name = com::Atom::text(_name);
    _ordinal = addSystemField(ordinal, frameworkType::ordinal, com::String::formatted("{%s} Ordinal", name));
    if (_isSingleton)
        _singleton =
            addSystemField(singleton, frameworkType::singleton, com::String::formatted("{%s} Singleton", name));
    if (_isArchived)
        _isModified = true;
    if (_isModified) {
        _created = addSystemField(created, frameworkType::time, createdTitle);
        _modified = addSystemField(modified, frameworkType::time, modifiedTitle);
    }
    if (_isArchived) {
        _archived = addSystemField(archived, frameworkType::time, archivedTitle);
        _archived->setNullable(true);
    }
}

void ModelOfTable::completeNames()
{
    if (!_naturalName)
        _naturalName = (_title.contains('{') ? localize(_title) : _title).toAtomiChain();
    Fields::Iterate walk(this);
    while (ModelOfTableField* field = walk.next())
        field->completeNaturalName();
}

bool ModelOfTable::findFieldByName(ModelOfTableField*& field, com::Atom const* name) const
{
    Fields::Iterate walk(this);
    while (ModelOfTableField* each = walk.next()) {
        if (each->name() == name) {
            field = each;
            return true;
        }
    }
    return false;
}

ModelOfTableBoolean* ModelOfTable::fieldBoolean(com::Atom const* name) const
{
    return typedField(this, name, &ModelOfTableField::asBoolean, "field->asBoolean(answer)");
}

ModelOfTableChoice* ModelOfTable::fieldChoice(com::Atom const* name) const
{
    return typedField(this, name, &ModelOfTableField::asChoice, "field->asChoice(answer)");
}

ModelOfTableMoney* ModelOfTable::fieldMoney(com::Atom const* name) const
{
    return typedField(this, name, &ModelOfTableField::asMoney, "field->asMoney(answer)");
}

ModelOfTableNumber* ModelOfTable::fieldNumber(com::Atom const* name) const
{
    return typedField(this, name, &ModelOfTableField::asNumber, "field->asNumber(answer)");
}

ModelOfTableRefer* ModelOfTable::fieldRefer(com::Atom const* name) const
{
    return typedField(this, name, &ModelOfTableField::asRefer, "field->asRefer(answer)");
}

ModelOfTableRefer* ModelOfTable::createdByField() const
{
    ModelOfTableField* field = nullptr;
    ModelOfTableRefer* refer = nullptr;
    COM_ASSERT(findFieldByName(field, atom::createdBy) && field->asRefer(refer));
    return refer;
}

ModelOfTableRefer* ModelOfTable::modifiedByField() const
{
    ModelOfTableField* field = nullptr;
    ModelOfTableRefer* refer = nullptr;
    COM_ASSERT(findFieldByName(field, atom::modifiedBy) && field->asRefer(refer));
    return refer;
}

bool ModelOfTable::firstUnique(ModelOfTableUnique*& unique) const
{
    unique = Uniques::first();
    return unique != nullptr;
}

bool ModelOfTable::findUniqueByName(ModelOfTableUnique*& unique, com::Atom const* name) const
{
    Uniques::Iterate walk(this);
    while (ModelOfTableUnique* each = walk.next()) {
        if (each->name() == name) {
            unique = each;
            return true;
        }
    }
    return false;
}

bool ModelOfTable::findIndexByName(ModelOfTableIndex*& index, com::Atom const* name) const
{
    Indexes::Iterate walk(this);
    while (ModelOfTableIndex* each = walk.next()) {
        if (each->name() == name) {
            index = each;
            return true;
        }
    }
    return false;
}

com::Success* ModelOfTable::findCousinRefer(ModelOfTableRefer*& refer, FrameworkSource* source, com::Atom* name)
{
    ModelOfTable* cousin = nullptr;
    if (!Framework::singleton()->findTableByName(cousin, name) || !cousin)
        return source->errorf("ModelOfTable, %s, not found", com::Atom::text(name));
    refer = nullptr;
    Uniques::Iterate walk(cousin);
    while (ModelOfTableUnique* unique = walk.next()) {
        ModelOfTableRefer* candidate = nullptr;
        if (unique->fieldCount() == 1 && unique->ModelOfTableUnique::Fields::first()->field()->asRefer(candidate) &&
            candidate->refer() == this) {
            refer = candidate;
            break;
        }
    }
    return succeeded();
}

com::Success* ModelOfTable::findCousinReferByNaturalName(ModelOfTableRefer*& refer, FrameworkSource* source,
                                                         com::Atomi::Chain* name)
{
    COM_ASSERT(name!=0);
    ModelOfTable* cousin = nullptr;
    if (!Framework::singleton()->findTableByNaturalName(cousin, name) || !cousin) {
        com::String words;
        words.setAtomiChain(name);
        return source->errorf("ModelOfTable, %s, not found", words.cString());
    }
    if (cousin->reachesSecret())
        return refuseSecret(source, name);
    refer = nullptr;
    Uniques::Iterate walk(cousin);
    while (ModelOfTableUnique* unique = walk.next()) {
        UniqueFields uniqueIterate(unique);
        ModelOfTableUniqueField* uniqueField = nullptr;
        COM_ASSERT(uniqueIterate.next(uniqueField));
        ModelOfTableField* field = uniqueField->field();
        COM_ASSERT(field!=0);
        ModelOfTableRefer* candidate = nullptr;
        if (field->asRefer(candidate) && candidate->refer() == this) {
            refer = candidate;
            break;
        }
    }
    return succeeded();
}

bool ModelOfTable::hasFieldNaturallyNamed(com::Atomi::Chain const* words) const
{
    Fields::Iterate walk(this);
    while (ModelOfTableField* each = walk.next())
        if (com::Atomi::Chain::equals(each->naturalName(), words))
            return true;
    return false;
}

com::Success* ModelOfTable::resolveVariable(ModelOfTableVariable*& variable, FrameworkSource* source, com::Atom* name)
{
    return resolveVariable(this, this, variable, source, name);
}

com::Success* ModelOfTable::resolveVariable(ModelOfTable* table, ModelOfTableVariableContainer* container,
                                            ModelOfTableVariable*& variable, FrameworkSource* source, com::Atom* name)
{
    com::Atom* head = com::Atom::head(name);
    com::Atom* tail = com::Atom::tail(name);
    ModelOfTableVariable* step = nullptr;
    // Only variables of the table's own fields answer to a field's name: a reverse join carries
    // the name of a field of the other table.
    {
        Variables::Iterate walk(container);
        while (ModelOfTableVariable* each = walk.next()) {
            if (each->field()->name() == head && each->field()->table() == table) {
                step = each;
                break;
            }
        }
    }
    if (!step) {
        const int initial = com::Atom::charAt(head, 0);
        if (initial >= 'A' && initial <= 'Z') {
            ModelOfTableRefer* refer = nullptr;
            if (table->findCousinRefer(refer, source, head) != succeeded())
                return failed();
            if (!refer)
                return source->errorf("Cousin table, %s, not found!", com::Atom::text(head));
            // The join back from the cousin is made once, like every other step of a path.
            step = container->findVariable(refer);
            if (!step) {
                com::Retained<ModelOfTableVariable> join;
                join.adopt(new ModelOfTableVariableJoin(source, refer, refer->table()));
                container->Variables::addFirst(join);
                step = join;
            }
        } else {
            ModelOfTableField* field = nullptr;
            if (!table->findFieldByName(field, head))
                return source->errorf("Field, %s, not found in %s", com::Atom::text(head),
                                      com::Atom::text(table->name()));
            container->variableFor(step, source, field);
        }
    }
    if (!tail) {
        variable = step;
        return succeeded();
    }
    ModelOfTable* joined = nullptr;
    ModelOfTableVariableContainer* joinContainer = nullptr;
    if (!step->joinTarget(joined, joinContainer))
        return source->errorf("Field, %s, is not a reference", com::Atom::text(head));
    return resolveVariable(joined, joinContainer, variable, source, tail);
}

void ModelOfTable::setSuper(ModelOfTableRefer* as)
{
    COM_ASSERT(_super==0);
    COM_ASSERT(as);
    COM_ASSERT(as->table()==this);
    COM_ASSERT(as->strength()==ModelOfTableRefer::Super);
    _super = as;
}

void ModelOfTable::writeXml(xml::Item* parent)
{
    if (_isMemory)
        return;
    xml::Item* element = parent->addElement("table");
    element->addAttribute("name", com::String(com::Atom::text(_name)));
    if (_isArchived)
        element->addAttribute("archived", com::String("yes"));
    if (_isModified)
        element->addAttribute("modified", com::String("yes"));
    if (_isSingleton)
        element->addAttribute("singleton", com::String("yes"));
    Fields::Iterate fields(this);
    while (ModelOfTableField* field = fields.next())
        field->writeXml(element);
    Uniques::Iterate uniques(this);
    while (ModelOfTableUnique* unique = uniques.next())
        unique->writeXml(element);
    Indexes::Iterate indexes(this);
    while (ModelOfTableIndex* index = indexes.next())
        index->writeXml(element);
}

void ModelOfTable::releaseChildren()
{
    // The suggest holds variables of the tree that goes next.
    _suggest.clear();
    Variables::removeAll();
    Affects::removeAll();
    _referFields.clear();
    _referSummary.clear();
    _summary.clear();
    Uniques::removeAll();
    Indexes::removeAll();
    _archived = _created = _modified = _ordinal = _singleton = nullptr;
    _container = _super = nullptr;
    Fields::Iterate walk(this);
    while (ModelOfTableField* field = walk.next())
        field->releaseVariables();
    Fields::removeAll();
}

void ModelOfTable::dealloc()
{
    releaseChildren();
    _naturalName.clear();
    ModelOfObject::dealloc();
}

com::Success* refuseSecret(FrameworkSource* source, com::Atomi::Chain const* named)
{
    com::String words;
    words.setAtomiChain(named);
    return source->errorf("%s is not available to reports", words.cString());
}

com::Success* refuseSecret(FrameworkSource* source, com::Atom const* named)
{
    return source->errorf("%s is not available to reports", com::Atom::text(named));
}

bool ModelOfTable::reachesSecret() const
{
    // A super chain read from a framework file may run in a circle: each table is looked at once.
    std::vector<ModelOfTable const*> seen;
    for (ModelOfTable const* table = this; table; table = table->_super ? table->_super->refer() : nullptr) {
        if (std::find(seen.begin(), seen.end(), table) != seen.end())
            return false;
        if (table->_isSecret)
            return true;
        seen.push_back(table);
    }
    return false;
}

}  // namespace framework
