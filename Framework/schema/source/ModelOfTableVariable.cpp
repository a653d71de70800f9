/*
 * Builds and serves the variables through which values reach the fields of a table. Variables form
 * a tree: a container holds one variable for each field asked for, and the variable of a reference
 * is a join, itself a container for the fields of the table it leads to. Asking a container for a
 * field finds the variable or makes it, so equal paths share the same nodes. Aliases are followed
 * by repeating their path from the container that was asked.
 */
#include "schema/ModelOfTableVariable.h"

#include "core/comException.h"
#include "schema/FrameworkAtoms.h"
#include "schema/FrameworkContext.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace framework {

bool ModelOfTableVariableContainer::asTable(ModelOfTable*&) { return false; }

bool ModelOfTableVariableContainer::asJoin(ModelOfTableVariableJoin*&) { return false; }

// Matches by the address of the field and returns null if no variable has been made for it yet.
ModelOfTableVariable* ModelOfTableVariableContainer::findVariable(ModelOfTableField const* field) const
{
    Variables::Iterate walk(static_cast<ModelOfTableVariableContainer const*>(this));
    while (ModelOfTableVariable* each = walk.next())
        if (each->field() == field)
            return each;
    return nullptr;
}

// Finds or makes the variable of a field here. Asking twice for the same field gives the same
// object, and a value looked up by variable depends on that.
void ModelOfTableVariableContainer::variableFor(ModelOfTableVariable*& variable, FrameworkSource* source,
                                                ModelOfTableField* field)
{
    // An alias stands for the value at the end of its path, reached from here.
    ModelOfTableAlias* alias = nullptr;
    if (field->asAlias(alias)) {
        // The alias must have had its path resolved before anyone asks for its variable.
        COM_ASSERT(alias->aliasVariable()!=0);
        variableLike(variable, source, alias->aliasVariable());
        return;
    }
    ModelOfTable* table = containerTable();
    ModelOfTableRefer* refer = nullptr;
    const bool isRefer = field->asRefer(refer);
    // A reference fits here in two directions: it belongs to this table, or it belongs to another
    // table and points at this one. Other fields must be this table's own.
    if (isRefer)
        COM_ASSERT(field->table()==containerTable() || refer->refer()==containerTable());
    else
        COM_ASSERT(field->table()==containerTable());
    if (ModelOfTableVariable* existing = findVariable(field)) {
        variable = existing;
        return;
    }
    com::Retained<ModelOfTableVariable> made;
    if (isRefer)
        // A reference of another table that refers to this one joins back to the rows of that
        // table that refer here.
        made.adopt(
            new ModelOfTableVariableJoin(source, refer, field->table() == table ? refer->refer() : field->table()));
    else
        made.adopt(new ModelOfTableVariable(source, field));
    // The container keeps the new variable alive; the caller gets a plain pointer, which stays
    // good only while the container holds it.
    Variables::addFirst(made);
    variable = made;
}

// Rebuilds the path of another variable, starting at this container. For a path a, b, c, where a
// and b are joins, the recursion goes back to a, which has no parent join, and gets a's
// counterpart here. That one is then asked for b, and the result for c.
void ModelOfTableVariableContainer::variableLike(ModelOfTableVariable*& variable, FrameworkSource* source,
                                                 ModelOfTableVariable* alias)
{
    COM_ASSERT(alias!=0);
    ModelOfTableVariableJoin* aliasJoin = nullptr;
    if (alias->parentVariable(aliasJoin)) {
        ModelOfTableVariable* step = nullptr;
        variableLike(step, source, aliasJoin);
        COM_ASSERT(step!=0);
        step->variableFor(variable, source, alias->field());
        return;
    }
    variableFor(variable, source, alias->field());
}

ModelOfTableVariable::ModelOfTableVariable(FrameworkSource* source, ModelOfTableField* field)
    : ModelOfObject(source), _field(field)
{}

ModelOfTableVariable::~ModelOfTableVariable() = default;

void ModelOfTableVariable::accept(ModelOfValueVisitor& visitor) { visitor.visitTableVariable(*this); }

bool ModelOfTableVariable::joinTarget(ModelOfTable*&, ModelOfTableVariableContainer*&) { return false; }

// A plain variable leads to no further table, so asking it for a field is a programming error.
// Joins override this.
void ModelOfTableVariable::variableFor(ModelOfTableVariable*&, FrameworkSource*, ModelOfTableField*)
{
    COM_SHOULD_NOT_GET_HERE();
}

bool ModelOfTableVariable::findValue(FrameworkValue*& out, FrameworkContext* context)
{
    COM_ASSERT(context!=0);
    return context->findValueOfVariable(out, this);
}

bool ModelOfTableVariable::valueFrom(FrameworkValue*& out, int, FrameworkScopeOfContent* in)
{
    COM_ASSERT(in);
    return in->findValueOfVariable(out, this);
}

bool ModelOfTableVariable::isImmutable() const { return _field->immutable(); }

bool ModelOfTableVariable::isNullable() const { return _field->nullable(); }

com::Success* ModelOfTableVariable::assignee(ModelOfValue*&) { COM_NOT_WRITTEN_YET(); }

com::Atom* ModelOfTableVariable::name() const
{
    COM_ASSERT(_field!=0);
    return _field->name();
}

com::Atomi::Chain* ModelOfTableVariable::naturalName() const
{
    COM_ASSERT(_field!=0);
    return _field->naturalName();
}

com::String ModelOfTableVariable::title() const
{
    COM_ASSERT(_field!=0);
    return _field->title();
}

FrameworkType const& ModelOfTableVariable::type() const
{
    COM_ASSERT(_field!=0);
    return _field->type();
}

// Formula and content fields are compiled on demand, and other kinds are usable as they are.
// Errors are reported at the place of use, given by the source, not at the field's own definition.
com::Success* ModelOfTableVariable::checkUsable(FrameworkSource* source)
{
    ModelOfTableFormula* formula = nullptr;
    ModelOfTableContent* content = nullptr;
    FieldCompilation::State before;
    com::Success* compiled;
    if (_field->asFormula(formula)) {
        // Read before compiling, since compiling changes it. If A uses B and B uses A, compiling A
        // reaches B and then A again, now Running; a failure there means the field is used in its
        // own content, not merely that it has errors.
        before = formula->compilation();
        compiled = formula->compile();
    } else if (_field->asContent(content)) {
        before = content->compilation();
        compiled = content->compile();
    } else {
        return &com::Success::succeeded;
    }
    if (compiled == &com::Success::succeeded)
        return compiled;
    char const* name = com::Atom::text(_field->name());
    if (before == FieldCompilation::Running)
        return source->errorf("Field, %s, is used in its own content", name);
    return source->errorf("Field, %s, has errors", name);
}

// For a reference, gives the summary field of the table referred to, reached through this join. If
// the field is no reference, or that table has no summary, it succeeds and leaves the output
// untouched, so the caller must set it beforehand.
com::Success* ModelOfTableVariable::summaryValue(ModelOfValue*& out, FrameworkSource* source)
{
    ModelOfTableRefer* refer = nullptr;
    ModelOfTableField* summary = nullptr;
    if (!_field->asRefer(refer) || !refer->refer()->findFieldByName(summary, atom::summary))
        return &com::Success::succeeded;
    ModelOfTableVariable* variable = nullptr;
    variableFor(variable, source, summary);
    com::Success* required = variable->require(source);
    if (required != &com::Success::succeeded)
        return required;
    out = variable;
    return &com::Success::succeeded;
}

// The postcode and state are sibling fields, so their variables come from the container that holds
// this one. A field that is not a suburb succeeds with both outputs null.
com::Success* ModelOfTableVariable::suburbParts(ModelOfValue*& postcode, ModelOfValue*& state, FrameworkSource* source)
{
    postcode = nullptr;
    state = nullptr;
    ModelOfTableSuburb* suburb = nullptr;
    if (!_field->asSuburb(suburb))
        return &com::Success::succeeded;
    COM_ASSERT(container());
    ModelOfTableVariable* part = nullptr;
    container()->variableFor(part, source, suburb->postcodeField());
    postcode = part;
    container()->variableFor(part, source, suburb->stateField());
    state = part;
    return &com::Success::succeeded;
}

// False both for a variable outside any container and for one held directly by a table, which is
// where variableLike stops its recursion.
bool ModelOfTableVariable::parentVariable(ModelOfTableVariableJoin*& join) const
{
    ModelOfTableVariableContainer* owner = container();
    return owner && owner->asJoin(join);
}

void ModelOfTableVariable::dealloc()
{
    _field.clear();
    ModelOfObject::dealloc();
}

// The joined table is passed in because the field alone does not tell the direction: it is the
// table referred to, or, when joining back, the table that owns the reference.
ModelOfTableVariableJoin::ModelOfTableVariableJoin(FrameworkSource* source, ModelOfTableRefer* field,
                                                   ModelOfTable* joinedTable)
    : ModelOfTableVariable(source, field), _joinedTable(joinedTable)
{}

ModelOfTableVariableJoin::~ModelOfTableVariableJoin() = default;

bool ModelOfTableVariableJoin::joinTarget(ModelOfTable*& table, ModelOfTableVariableContainer*& container)
{
    table = _joinedTable;
    container = this;
    return true;
}

// Both bases have a function of this name. This override sends a call made through a variable
// pointer, as variableLike makes, to the container's version.
void ModelOfTableVariableJoin::variableFor(ModelOfTableVariable*& variable, FrameworkSource* source,
                                           ModelOfTableField* field)
{
    ModelOfTableVariableContainer::variableFor(variable, source, field);
}

bool ModelOfTableVariableJoin::asJoin(ModelOfTableVariableJoin*& join)
{
    join = this;
    return true;
}

ModelOfTable* ModelOfTableVariableJoin::containerTable() { return _joinedTable; }

// The variables below the join go first, then the joined table, and the base's part last, which
// clears the field.
void ModelOfTableVariableJoin::dealloc()
{
    Variables::removeAll();
    _joinedTable.clear();
    ModelOfTableVariable::dealloc();
}

}  // namespace framework
