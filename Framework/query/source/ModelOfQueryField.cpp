/*
 * Turns table fields into the entries of a query's lists, on demand: a look-up tries an existing
 * entry and a redirect to the row above, and makes an entry only when both miss. Refers and
 * cousins become joined tables, which are entry and list at once, so a path goes down from list to
 * list. Content and formulas are walked beforehand, because the look-up used while a formula is
 * computed makes nothing. The query's _makingFormulaVariables flag is shared by these steps and
 * decides whether a plain entry counts as there for formulas only.
 */
#include <utility>

#include "QueryCommon.h"
#include "core/comException.h"
#include "formula/ModelOfContent.h"
#include "formula/SecretReach.h"
#include "query/ModelOfQuery.h"
#include "schema/FrameworkAssertion.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableVariable.h"

namespace framework {

using namespace querycommon;

namespace {

// The caption's words joined by blanks, or the name when there is no caption.
com::String captionOrName(com::Atomi::Chain const* caption, com::Atom const* name)
{
    com::String text;
    if (caption)
        text.setAtomiChain(caption);
    else
        text.setText(com::Atom::text(name));
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Field lists

ModelOfQueryFields::~ModelOfQueryFields() = default;

// The base answers of this and the next two methods leave the out argument as it was, so it may be
// read only after true, or when the caller set it to null first.
bool ModelOfQueryFields::fieldsAsField(ModelOfQueryField*&) { return false; }

bool ModelOfQueryFields::redirect(ModelOfQueryFields*&, ModelOfTableField const*) { return false; }

bool ModelOfQueryFields::isTable(ModelOfQueryTable*&) { return false; }

// Compares field pointers, not names. A cousin is therefore found by its joining field, which
// belongs to the cousin's table and not to the table of this list. A miss leaves out untouched.
bool ModelOfQueryFields::findField(ModelOfQueryField*& out, ModelOfTableField const* field) const
{
    Entries::Iterate walk(this);
    while (ModelOfQueryField* entry = walk.next())
        if (entry->tableField() == field) {
            out = entry;
            return true;
        }
    return false;
}

// The alias starts as the plain table name; for a joined table addJoinTable replaces it with one
// that differs from the aliases already taken.
void ModelOfQueryFields::setTable(ModelOfTable* table)
{
    _table = table;
    _alias = table ? table->name() : nullptr;
}

void ModelOfQueryFields::releaseFields()
{
    Entries::removeAll();
    _table.clear();
}

// ---------------------------------------------------------------------------------------------
// Entries

ModelOfQueryField::ModelOfQueryField(FrameworkSource* source, ModelOfTableField* field)
    : ModelOfObject(source), _field(field), _name(field ? field->name() : nullptr),
      _caption(field ? field->naturalName() : nullptr)
{}

ModelOfQueryField::~ModelOfQueryField() = default;

// A plain field cannot lead a path further, so this is always an error; ModelOfQueryTable
// overrides it. The source is used without a test and must not be null.
com::Success* ModelOfQueryField::followJoin(ModelOfQueryFields*&, FrameworkSource* source, com::Atom*,
                                            com::Atomi::Chain*, bool)
{
    return source->errorf("Field \"%s\" is not a refer or a cousin", captionOrName(_caption, _name).cString());
}

bool ModelOfQueryField::isTable(ModelOfQueryTable*&) { return false; }

ModelOfQuery* ModelOfQueryField::query() const { return list() ? list()->query() : nullptr; }

// Looks in the list that holds this entry, so the field is taken from the same row.
// ModelOfQueryTable overrides this to look in its own list, one step further down.
com::Success* ModelOfQueryField::valueOfField(ModelOfValue*& out, FrameworkSource* source, ModelOfTableField* field)
{
    FRAMEWORK_CHECK(list() != nullptr, "parent()!=0", fieldSource);
    ModelOfQuery* owner = query();
    FRAMEWORK_CHECK(owner != nullptr, "query()!=0", fieldSource);
    return owner->valueOfField(list(), out, source, field);
}

bool ModelOfQueryField::findValue(FrameworkValue*& out, FrameworkContext* context)
{
    ModelOfQuery* owner = query();
    FrameworkValue* current = nullptr;
    // Without a current value for the query in the context there is no row to read, which counts
    // as not found and not as an error.
    if (!owner || !context || !context->findValueOfModel(current, owner))
        return false;
    ModelOfTableFormula* formula = nullptr;
    // Null when the current value is not a query row. A formula can still be computed then; a
    // plain field gives false.
    auto* row = dynamic_cast<ModelOfQueryRow*>(current);
    if (_field->asFormula(formula)) {
        // A formula the query selected in SQL has its column.
        if (row && row->findValueOfField(out, this))
            return true;
        // The formula's table variables are answered by the entries of this same row.
        com::Retained<ModelOfQueryFieldScope> scope;
        scope.adopt(new ModelOfQueryFieldScope(context, this));
        // The scope must come off the context on both ways out. If it stayed after an exception,
        // later variables would be looked up from this entry's row.
        context->pushScopeOfContent(scope);
        FrameworkValue* computed = nullptr;
        try {
            formula->value()->findValue(computed, context);
        } catch (...) {
            context->popScopeOfContent(scope);
            throw;
        }
        context->popScopeOfContent(scope);
        // The formula's own result of findValue is not passed on: true can come with a null out,
        // so callers have to test the pointer.
        out = computed;
        return true;
    }
    return row && row->findValueOfField(out, this);
}

com::Success* ModelOfQueryField::member(ModelOfValueSet&, FrameworkSource*, com::Atomi::Chain*, bool, bool)
{
    return succeeded();
}

com::String ModelOfQueryField::pathText() const
{
    com::String text;
    if (list())
        list()->writeDescription(text);
    text.append(captionOrName(_caption, _name));
    return text;
}

// Prepares the entries that a content or formula field reads; other fields need nothing and
// succeed. It has to run before findValue computes a formula, because ModelOfQueryFieldScope only
// looks entries up and its check fails on a missing one.
com::Success* ModelOfQueryField::require(FrameworkSource* source)
{
    ModelOfTableContent* content = nullptr;
    ModelOfTableFormula* formula = nullptr;
    const bool isContent = _field->asContent(content);
    const bool isFormula = !isContent && _field->asFormula(formula);
    if (!isContent && !isFormula)
        return succeeded();
    // The entry's own source comes first, so an error points to where the field was written; the
    // caller's is the fallback.
    FrameworkSource* at = sourceOr(source);
    if (!list())
        return at->error("ModelOfQueryField::table==0");
    // The cast gives null for content of another class, which addContentVariablesIn takes as
    // nothing to prepare.
    if (isContent)
        return list()->addContentVariables(at, dynamic_cast<ModelOfContent*>(content->content()));
    return list()->addFormulaVariables(at, formula->value());
}

com::String ModelOfQueryField::title() const { return _field->title(); }

FrameworkType const& ModelOfQueryField::type() const { return _field->type(); }

void ModelOfQueryField::dealloc()
{
    _caption.clear();
    _field.clear();
    ModelOfObject::dealloc();
}

// ---------------------------------------------------------------------------------------------
// Joined tables

ModelOfQueryTable::ModelOfQueryTable(FrameworkSource* source, ModelOfTableField* field, ModelOfTable* joined,
                                     bool isCousin)
    : ModelOfQueryField(source, field), _isCousin(isCousin)
{
    // A cousin is named after its table: a path reaches it by the table's name.
    if (isCousin) {
        setName(joined->name());
        setCaption(joined->naturalName());
    }
    setTable(joined);
}

ModelOfQueryTable::~ModelOfQueryTable() = default;

// Several paths may share one join. The first join name and the first alias caption given are
// kept, and a null leaves the place open for a later caller. The required mark is only ever raised
// here, so an optional path cannot undo what a required one asked for.
com::Success* ModelOfQueryTable::followJoin(ModelOfQueryFields*& out, FrameworkSource*, com::Atom* joinName,
                                            com::Atomi::Chain* aliasCaption, bool required)
{
    if (!_joinName)
        _joinName = joinName;
    if (!_aliasCaption)
        _aliasCaption = aliasCaption;
    if (required)
        _required = true;
    out = this;
    return succeeded();
}

bool ModelOfQueryTable::isTable(ModelOfQueryTable*& out)
{
    out = this;
    return true;
}

ModelOfQuery* ModelOfQueryTable::query() const { return owner(); }

com::Success* ModelOfQueryTable::valueOfField(ModelOfValue*& out, FrameworkSource* source, ModelOfTableField* field)
{
    FRAMEWORK_CHECK(field != nullptr, "model!=0", fieldSource);
    ModelOfTableRefer* refer = nullptr;
    const bool own = field->table() == table();
    // Two kinds of field pass: one of this table, or a refer of another table that points here.
    // With this table being Customer, Customer.name passes, and so does Order.customer if it
    // refers to Customer; Order.date throws.
    if (!own && !(field->asRefer(refer) && refer->refer() == table())) {
        e::Assertion failure("field not in table (or cousin of table)", fieldSource, __LINE__);
        failure.add(" - Table: %s", com::Atom::text(table()->name()));
        failure.add(" - Field: %s.%s", com::Atom::text(field->table() ? field->table()->name() : nullptr),
                    com::Atom::text(field->name()));
        if (field->asRefer(refer))
            failure.add(" - Refer: -> %s", com::Atom::text(refer->refer() ? refer->refer()->name() : nullptr));
        throw failure;
    }
    ModelOfQuery* owning = owner();
    FRAMEWORK_CHECK(owning != nullptr, "query()!=0", fieldSource);
    // Through the list's own look-up, which also answers a cousin's joining field with the row
    // above and makes the cousins that references from other tables reach.
    return owning->valueOfField(this, out, source, field);
}

com::Success* ModelOfQueryTable::member(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path,
                                        bool nameIsCousin, bool punctuated)
{
    ModelOfQuery* owning = owner();
    if (!owning)
        return succeeded();
    return owning->resolveCaption(this, answers, source, path, nameIsCousin, punctuated, false, nullptr);
}

// A table without a summary field succeeds and leaves out as it was, so success alone does not
// mean there is a value.
com::Success* ModelOfQueryTable::summaryValue(ModelOfValue*& out, FrameworkSource* source)
{
    FRAMEWORK_CHECK(table() != nullptr, "table()!=0", fieldSource);
    ModelOfTableField* summary = nullptr;
    if (!table()->findFieldByName(summary, com::Atom::intern("summary")))
        return succeeded();
    // The row is shown by its summary: one read from a secret shows the secret.
    if (reachesSecret(summary))
        return caption() ? refuseSecret(source, caption()) : refuseSecret(source, name());
    ModelOfValue* value = nullptr;
    if (valueOfField(value, source, summary) != succeeded() || !value)
        return failed();
    // The summary may itself be a formula or content; its variables need their entries before the
    // value is handed out.
    if (value->require(source) != succeeded())
        return failed();
    out = value;
    return succeeded();
}

bool ModelOfQueryTable::table(ModelOfTable*& out)
{
    out = ModelOfQueryFields::table();
    return out != nullptr;
}

FrameworkType const& ModelOfQueryTable::type() const
{
    // A cousin's field is the refer that belongs to the other table, so its type would describe
    // the link back and not the joined rows.
    if (_isCousin)
        return table()->type();
    return ModelOfQueryField::type();
}

bool ModelOfQueryTable::fieldsAsField(ModelOfQueryField*& out)
{
    out = this;
    return true;
}

com::Atomi::Chain* ModelOfQueryTable::caption() const { return _aliasCaption ? _aliasCaption.get() : naturalName(); }

// Leads a cousin's joining field back to the row it was reached from. If Customer has the cousin
// Order through Order.customer, asking that cousin for Order.customer gives the Customer list
// again, and no second join to Customer is made.
bool ModelOfQueryTable::redirect(ModelOfQueryFields*& out, ModelOfTableField const* field)
{
    if (!_isCousin || field != tableField() || !list())
        return false;
    out = list();
    return true;
}

// Writes the lists above first and ends with a joiner, ready for the next name. A refer captioned
// "customer" gives "customer's ", so pathText adds "city" to make "customer's city"; a cousin
// captioned "orders" gives "orders : city".
void ModelOfQueryTable::writeDescription(com::String& text) const
{
    if (list())
        list()->writeDescription(text);
    if (_aliasCaption)
        text.append(captionOrName(_aliasCaption, nullptr));
    else
        text.append(captionOrName(naturalName(), name()));
    text.appendText(_isCousin ? " : " : "'s ");
}

com::Success* ModelOfQueryTable::addContentVariables(FrameworkSource* source, ModelOfContent* content)
{
    if (!owner())
        return source->error("ModelOfQueryTable::query==0");
    return owner()->addContentVariablesIn(this, source, content);
}

com::Success* ModelOfQueryTable::addFormulaVariables(FrameworkSource* source, ModelOfValue* formula)
{
    if (!owner())
        return source->error("ModelOfQueryTable::query==0");
    return owner()->addFormulaVariablesIn(this, source, formula);
}

void ModelOfQueryTable::dealloc()
{
    // Lets go of the entries below and the table before the base class clears the field and
    // caption.
    releaseFields();
    _aliasCaption.clear();
    ModelOfQueryField::dealloc();
}

// ---------------------------------------------------------------------------------------------
// Withins and the formula scope

ModelOfQueryWithin::ModelOfQueryWithin(FrameworkSource* source, ModelOfQueryField* field, ModelOfValue* value)
    : ModelOfObject(source), _field(field), _value(value), _valueObject(value ? value->object() : nullptr)
{
    // A within may have no value at all, but a value that is given must have an object for
    // _valueObject to hold.
    FRAMEWORK_CHECK(!value || _valueObject, "value", querySource);
}

void ModelOfQueryWithin::dealloc()
{
    // The bare pointers go together with the held object, so that neither is left pointing at
    // something already released.
    _field = nullptr;
    _value = nullptr;
    _valueObject.clear();
    ModelOfObject::dealloc();
}

// Starts from the list that holds the formula's field, so a variable without a parent is read from
// the same row as the formula.
bool ModelOfQueryFieldScope::findValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const* variable)
{
    ModelOfQuery* owner = _field->query();
    ModelOfValue* value = nullptr;
    // The call inside the check also sets value, so the expression must be evaluated whenever this
    // runs.
    FRAMEWORK_CHECK(owner && owner->findValueOfVariable(_field->list(), value, variable),
                    "_query->findValueOfVariable(field, variable)", fieldSource);
    return value->findValue(out, _context);
}

// ---------------------------------------------------------------------------------------------
// The query's operations on its lists

com::Success* ModelOfQuery::valueOfField(ModelOfQueryFields* fields, ModelOfValue*& out, FrameworkSource* source,
                                         ModelOfTableField* field)
{
    // Has to come before the look-up and the making of entries: a cousin has no entry for its
    // joining field, so without this the code below would make a new join back to the row above.
    ModelOfQueryFields* redirected = nullptr;
    if (fields->redirect(redirected, field)) {
        out = redirected->asValue();
        return succeeded();
    }
    ModelOfQueryField* entry = nullptr;
    if (fields->findField(entry, field)) {
        found(entry);
        ModelOfValue* within = nullptr;
        // A within found for the entry takes its place, and later steps of a path then go on from
        // that value.
        out = withinValueOf(entry, within) ? within : entry;
        return succeeded();
    }
    if (field->table() == fields->table()) {
        // An alias gets no entry of its own. It stands for a variable, which is resolved from this
        // same list.
        ModelOfTableAlias* alias = nullptr;
        if (field->asAlias(alias))
            return valueOfVariable(fields, out, source, alias->aliasVariable());
        createField(fields, entry, source, field, false);
    } else {
        ModelOfTableRefer* refer = nullptr;
        // A field of another table can only be reached backwards, through a refer it holds;
        // anything else is a mistake of the caller.
        FRAMEWORK_CHECK(field->asRefer(refer), "field not in table (or cousin of table)", querySource);
        createCousin(fields, entry, source, refer);
    }
    out = entry;
    return succeeded();
}

com::Success* ModelOfQuery::findValueIn(ModelOfQueryFields* fields, ModelOfQueryField*& out, FrameworkSource* source,
                                        ModelOfTableField* field)
{
    // Hands out the entry itself, without the within that valueOfField would put in its place.
    if (fields->findField(out, field)) {
        found(out);
        return succeeded();
    }
    ModelOfQueryFields* redirected = nullptr;
    if (fields->redirect(redirected, field)) {
        // No entry stands for the query's own row.
        redirected->fieldsAsField(out);
        return succeeded();
    }
    ModelOfTableAlias* alias = nullptr;
    if (field->asAlias(alias))
        return fieldOfVariable(fields, out, source, alias->aliasVariable(), false);
    // There is no cousin branch here: the field is taken to belong to the table of this list.
    createField(fields, out, source, field, false);
    return succeeded();
}

namespace {

// The value of a field of the row a value stands for: an entry or a query asks its list; any
// other value (a within's value from outside the query) has no fields here.
com::Success* valueOfFieldIn(ModelOfValue* value, ModelOfValue*& out, FrameworkSource* source, ModelOfTableField* field)
{
    if (auto* entry = dynamic_cast<ModelOfQueryField*>(value))
        return entry->valueOfField(out, source, field);
    if (auto* query = dynamic_cast<ModelOfQuery*>(value))
        return query->valueOfField(out, source, field);
    // Success with a null out means there is no such value. If a path has a further step,
    // valueOfVariable stops at its check on the parent value.
    out = nullptr;
    return succeeded();
}

}  // namespace

com::Success* ModelOfQuery::valueOfVariable(ModelOfQueryFields* fields, ModelOfValue*& out, FrameworkSource* source,
                                            ModelOfTableVariable* variable)
{
    FRAMEWORK_CHECK(variable != nullptr, "alias!=0", querySource);
    // The path is resolved from its root. For a variable c with parent b, whose parent is a, the
    // recursion first finds a in the given list, then asks a's value for b and b's value for c.
    // Since each step asks the value and not the list, a within on a or b steers the rest of the
    // path.
    ModelOfTableVariableJoin* parent = nullptr;
    if (!variable->parentVariable(parent))
        return valueOfField(fields, out, source, variable->field());
    ModelOfValue* parentValue = nullptr;
    if (valueOfVariable(fields, parentValue, source, parent) != succeeded())
        return failed();
    FRAMEWORK_CHECK(parentValue != nullptr, "value!=0", querySource);
    return valueOfFieldIn(parentValue, out, source, variable->field());
}

com::Success* ModelOfQuery::listOfJoin(ModelOfQueryFields* fields, ModelOfQueryFields*& out, FrameworkSource* source,
                                       ModelOfTableVariable* join, bool required)
{
    // The list that holds the join; the entry is looked for from the query's own list, since
    // fieldOfVariable walks the parents itself (from the holder it would walk them twice, and a
    // path of three steps or more would look for its joins in the wrong tables).
    ModelOfTableVariableJoin* parent = nullptr;
    ModelOfQueryFields* holder = fields;
    // The required mark travels up to the parents too, since a required step is of no use behind
    // an optional one.
    if (join->parentVariable(parent) && listOfJoin(fields, holder, source, parent, required) != succeeded())
        return failed();
    // The cousin's own joining field: the row above the cousin, which may be the query's own.
    if (holder->redirect(out, join->field()))
        return succeeded();
    ModelOfQueryField* entry = nullptr;
    if (fieldOfVariable(fields, entry, source, join, required) != succeeded())
        return failed();
    // A plain field answers followJoin with an error and so fails this check. The two null names
    // leave the join free to take its name and caption from a later path.
    FRAMEWORK_CHECK(entry && entry->followJoin(out, source, nullptr, nullptr, required) == succeeded(),
                    "Success::yes==field->followJoin(fields, source, 0, 0, required)", querySource);
    return succeeded();
}

com::Success* ModelOfQuery::fieldOfVariable(ModelOfQueryFields* fields, ModelOfQueryField*& out,
                                            FrameworkSource* source, ModelOfTableVariable* variable, bool required)
{
    FRAMEWORK_CHECK(variable != nullptr, "alias!=0", querySource);
    // Cleared first because a redirect to the query's own row leaves it alone; null with success
    // is how callers recognise that row.
    out = nullptr;
    ModelOfTableVariableJoin* parent = nullptr;
    // The list goes in by value as the start and comes back by reference as the result, so from
    // here on fields is the list of the row that the parent path leads to.
    if (variable->parentVariable(parent) && listOfJoin(fields, fields, source, parent, required) != succeeded())
        return failed();
    ModelOfTableField* field = variable->field();
    ModelOfQueryFields* redirected = nullptr;
    if (fields->redirect(redirected, field)) {
        // The query's own row has no entry: nothing to make, nothing to prepare.
        redirected->fieldsAsField(out);
        return succeeded();
    }
    if (fields->findField(out, field)) {
        found(out);
        return succeeded();
    }
    if (field->table() == fields->table()) {
        ModelOfTableAlias* alias = nullptr;
        // The alias variable is followed from the list reached so far, not from the one the caller
        // passed in.
        if (field->asAlias(alias))
            return fieldOfVariable(fields, out, source, alias->aliasVariable(), required);
        createField(fields, out, source, field, required);
        return succeeded();
    }
    ModelOfTableRefer* refer = nullptr;
    FRAMEWORK_CHECK(field->asRefer(refer), "field not in table (or cousin of table)", querySource);
    // A cousin does not take the required mark here; listOfJoin raises it through followJoin when
    // a path continues into the cousin.
    createCousin(fields, out, source, refer);
    return succeeded();
}

// The counterpart of valueOfVariable for computing: it makes no entries, applies no withins and
// leaves the formulas-only marks alone. False means that an entry on the path was never prepared.
bool ModelOfQuery::findValueOfVariable(ModelOfQueryFields* fields, ModelOfValue*& out,
                                       ModelOfTableVariable const* variable) const
{
    FRAMEWORK_CHECK(variable != nullptr, "variable!=0", querySource);
    ModelOfTableVariableJoin* parent = nullptr;
    if (variable->parentVariable(parent)) {
        ModelOfValue* parentValue = nullptr;
        if (!findValueOfVariable(fields, parentValue, parent))
            return false;
        FRAMEWORK_CHECK(parentValue != nullptr, "field!=0", querySource);
        // The parent is the query itself when a cousin's joining field led back to the query's own
        // row. Otherwise it has to be a joined table, the only kind of entry with fields below it.
        if (auto* query = dynamic_cast<ModelOfQuery*>(parentValue)) {
            fields = query;
        } else {
            auto* entry = dynamic_cast<ModelOfQueryField*>(parentValue);
            ModelOfQueryTable* joined = nullptr;
            FRAMEWORK_CHECK(entry && entry->isTable(joined), "field->isTable(table)", querySource);
            fields = joined;
        }
    }
    ModelOfQueryFields* redirected = nullptr;
    if (fields->redirect(redirected, variable->field())) {
        out = redirected->asValue();
        return true;
    }
    ModelOfQueryField* entry = nullptr;
    if (!fields->findField(entry, variable->field()))
        return false;
    out = entry;
    return true;
}

// An entry asked for outside a formula walk loses its formulas-only mark for good: a price first
// made for a formula and then selected directly becomes an ordinary entry. In the opposite order
// it stays ordinary, because the formula walk does not touch existing marks.
void ModelOfQuery::found(ModelOfQueryField* entry) const
{
    if (entry && !_makingFormulaVariables)
        entry->setForFormulasOnly(false);
}

void ModelOfQuery::createField(ModelOfQueryFields* fields, ModelOfQueryField*& out, FrameworkSource* source,
                               ModelOfTableField* field, bool required)
{
    ModelOfTableRefer* refer = nullptr;
    com::Retained<ModelOfQueryField> made;
    if (field->asRefer(refer)) {
        auto* joined = new ModelOfQueryTable(source, field, refer->refer(), false);
        made.adopt(joined);
        // The required mark only concerns joins; for a plain field the argument has no effect.
        if (required)
            joined->setRequired();
        addJoinTable(joined);
    } else {
        made.adopt(new ModelOfQueryField(source, field));
        made->setForFormulasOnly(_makingFormulaVariables);
    }
    fields->Entries::add(made);
    // A bare pointer: the entry list keeps the object once the local holder is gone.
    out = made;
}

void ModelOfQuery::createCousin(ModelOfQueryFields* fields, ModelOfQueryField*& out, FrameworkSource* source,
                                ModelOfTableRefer* field)
{
    com::Retained<ModelOfQueryTable> made;
    // The joined table is the one that holds the refer, not the one it points to. The entry still
    // goes into the list of the row it was reached from.
    made.adopt(new ModelOfQueryTable(source, field, field->table(), true));
    addJoinTable(made);
    fields->Entries::add(made);
    out = made;
}

void ModelOfQuery::addJoinTable(ModelOfQueryTable* joined)
{
    com::Atom* name = joined->ModelOfQueryFields::table()->name();
    com::Atom* candidate = name;
    // Aliases are interned, so comparing pointers is enough. If the query's alias is Order, its
    // first join to a table Order becomes Order1. For the next one the candidate starts at Order1,
    // meets that join and moves on to Order2. If the query's alias is different, the joins are
    // called Order, Order1, Order2. The single pass relies on the joins being walked in the order
    // they were added.
    int counter = 0;
    if (candidate == alias()) {
        counter = 1;
        candidate = com::Atom::intern(com::String::formatted("%s%d", com::Atom::text(name), counter).cString());
    }
    // One pass over the joins made before: each that holds the candidate moves it on by one.
    Joins::Iterate walk(this);
    while (ModelOfQueryTable* each = walk.next())
        if (each->alias() == candidate) {
            ++counter;
            candidate = com::Atom::intern(com::String::formatted("%s%d", com::Atom::text(name), counter).cString());
        }
    joined->setAlias(candidate);
    // Added only after the walk. The new join already carries its table's name as alias from
    // setTable and would otherwise count as a clash with itself.
    Joins::add(joined);
}

// ---------------------------------------------------------------------------------------------
// Content and formula variables

namespace {

// Walks a content or formula and makes an entry for every table variable it reads, in the list
// of the row the content belongs to.
class ContentVariables : public com::DisableCopying, public ModelOfContentVisitor, public ModelOfValueVisitor {
public:
    ContentVariables(ModelOfQuery* query, ModelOfQueryFields* fields, FrameworkSource* source)
        : _fields(fields), _query(query), _source(source)
    {}

    // The visit methods return nothing, so a failure is noted here. The walk goes on after it, and
    // the remaining variables still get their entries.
    bool failed = false;

    void visitContent(ModelOfContent* node) override { visitChildren(node); }
    // The tests of conditional content read the row as much as its values do.
    void visitIf(ModelOfContentIf* node) override
    {
        if (node->test())
            node->test()->accept(*this);
        visitChildren(node);
    }
    void visitChooseCase(ModelOfContentChooseCase* node) override
    {
        if (node->test())
            node->test()->accept(*this);
        visitChildren(node);
    }
    void visitValue(ModelOfContentValue* node) override { node->value()->accept(*this); }

    // Queries, their fields and model variables inside a field's content are not supported.
    void visit(ModelOfValue&) override { throw e::NotWrittenYet(querySource, __LINE__); }
    void visitReadOnly(ModelOfValueReadOnly&) override {}
    void visitQuery(ModelOfValueReadOnly&) override { throw e::NotWrittenYet(querySource, __LINE__); }
    void visitQueryField(ModelOfValueReadOnly&) override { throw e::NotWrittenYet(querySource, __LINE__); }
    void visitTableVariable(ModelOfTableVariable& variable) override
    {
        ModelOfQueryField* entry = nullptr;
        // Calling require on the entry goes down into formulas that read other formulas, each
        // walked in the list that holds its own entry. A null entry stands for the query's own row
        // and needs nothing.
        if (_query->fieldOfVariable(_fields, entry, _source, &variable, false) != &com::Success::succeeded ||
            (entry && entry->require(_source) != &com::Success::succeeded))
            failed = true;
    }

private:
    ModelOfQueryFields* _fields;
    ModelOfQuery* _query;
    FrameworkSource* _source;
};

// The flag holds the value for the length of a walk, even one a failure ends.
class FlagDuring : public com::DisableCopying {
public:
    // Keeps the earlier value instead of assuming false, because walks nest: content that reads a
    // formula field has the flag at false, the formula's walk sets it to true, and the content's
    // walk must continue with false.
    FlagDuring(bool& flag, bool value) : _flag(flag), _before(std::exchange(flag, value)) {}
    ~FlagDuring() { _flag = _before; }

private:
    bool& _flag;
    bool _before;
};

}  // namespace

com::Success* ModelOfQuery::addContentVariablesIn(ModelOfQueryFields* fields, FrameworkSource* source,
                                                  ModelOfContent* content)
{
    if (!content)
        return succeeded();
    // False even when a formula walk is under way, so that fields read by content become ordinary
    // entries.
    FlagDuring making(_makingFormulaVariables, false);
    ContentVariables walk(this, fields, source);
    content->accept(&walk);
    return walk.failed ? failed() : succeeded();
}

com::Success* ModelOfQuery::addFormulaVariablesIn(ModelOfQueryFields* fields, FrameworkSource* source,
                                                  ModelOfValue* formula)
{
    if (!formula)
        return succeeded();
    // Plain entries made during this walk are marked as there for formulas only, until something
    // outside a formula asks for them.
    FlagDuring making(_makingFormulaVariables, true);
    ContentVariables walk(this, fields, source);
    formula->accept(walk);
    return walk.failed ? failed() : succeeded();
}

}  // namespace framework
