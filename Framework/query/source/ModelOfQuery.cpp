/*
 * Builds a query over one table, either from XML attributes and child elements or from the names
 * and captions given to the create functions. The table is set first, because parents, joins,
 * withins and sorts are all looked up through its fields. Joins, captioned withins and captioned
 * sort fields collect their matches in a ModelOfValueSet, and singleField turns exactly one match
 * into a field. The withins, the sorts and the default sort gathered this way stay on the query,
 * which also serves as a scope and a value for other lookups. Failures are reported on a source
 * and come back as failed(), or as null from the create functions.
 */
#include "query/ModelOfQuery.h"

#include <string>

#include "QueryCommon.h"
#include "core/comException.h"
#include "formats/xmlItem.h"
#include "formula/SecretReach.h"
#include "schema/Framework.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"

namespace framework {

using namespace querycommon;

namespace {

com::String spacedWords(com::Atom* name)
{
    com::String title;
    title.setSpacedWords(com::String(com::Atom::text(name)));
    return title;
}

com::String words(com::Atomi::Chain const* chain)
{
    com::String text;
    text.setAtomiChain(chain);
    return text;
}

}  // namespace

// A new query has no table yet. One of the setTable functions must succeed before type() is
// called, which checks for a table, and before any field lookup, which walks the table's fields.
ModelOfQuery::ModelOfQuery(FrameworkSource* source, int valueLevel, bool withOrdinal)
    : ModelOfObject(source), ModelOfQueryConditionContainer(0), _withOrdinal(withOrdinal), _valueLevel(valueLevel)
{}

ModelOfQuery::~ModelOfQuery() = default;

// References are dropped here rather than in the destructor, which does no work of its own. The
// base dealloc runs last, after this class has emptied its own lists.
void ModelOfQuery::dealloc()
{
    _caption.clear();
    _defaultSort.clear();
    _sortByXml.clear();
    _sortBySource.clear();
    _typeItem.clear();
    // This is a plain pointer to one of the query's own fields, so it is nulled before
    // releaseFields lets those fields go.
    _typeField = nullptr;
    releaseFields();
    Joins::removeAll();
    Withins::removeAll();
    Sorts::removeAll();
    Items::removeAll();
    ModelOfObject::dealloc();
}

// ---------------------------------------------------------------------------------------------
// Creation

ModelOfQuery* ModelOfQuery::createByCaption(FrameworkSource* source, com::Atomi::Chain* tableCaption,
                                            com::Atomi::Chain* aliasCaption, ModelOfContext* context)
{
    FRAMEWORK_CHECK(tableCaption != nullptr, "table!=0", querySource);
    com::Retained<ModelOfQuery> query;
    query.adopt(new ModelOfQuery(source, 3, false));
    if (query->setTableByCaption(tableCaption, aliasCaption) != succeeded())
        return nullptr;
    // Without a context no parent is looked for and the query stays unrestricted. With one, the
    // null path means there is no named parent, so resolveParent searches the table's own
    // reference fields.
    if (context && query->resolveParent(source, nullptr, context) != succeeded())
        return nullptr;
    // The local Retained gives up its reference on return. This extra retain is the one
    // autorelease later balances, so the caller gets a live query it does not own.
    query->retain();
    return com::autorelease(query.get());
}

// The head of tablePath names the table and the tail names the parent. For "Enrolment.student" the
// table is Enrolment and "student" is the path resolveParent follows from it.
ModelOfQuery* ModelOfQuery::createByName(FrameworkSource* source, com::Atom* tablePath, com::Atom* name,
                                         ModelOfContext* context)
{
    FRAMEWORK_CHECK(tablePath != nullptr, "table!=0", querySource);
    com::Retained<ModelOfQuery> query;
    query.adopt(new ModelOfQuery(source, 3, false));
    if (query->setTableByName(tablePath->head(), name) != succeeded())
        return nullptr;
    if (!context) {
        // A tail needs a context whose scopes can supply the parent, so "Enrolment.student" is
        // refused here while plain "Enrolment" is accepted.
        if (tablePath->tail()) {
            query->error("Top level (or global) query cannot specify a parent");
            return nullptr;
        }
    } else if (query->resolveParent(source, tablePath, context) != succeeded()) {
        return nullptr;
    }
    query->retain();
    return com::autorelease(query.get());
}

// Only the head of tableName is used for the lookup. An alias in name must be a single part, and
// it supplies both the query's name and, spaced into words, its title.
com::Success* ModelOfQuery::setTableByName(com::Atom* tableName, com::Atom* name)
{
    ModelOfTable* found = nullptr;
    if (!Framework::singleton()->findTableByName(found, com::Atom::head(tableName)) || !found)
        return error("Table is not defined");
    // The check comes before setTable, so a refused table never becomes the table of this query.
    if (found->reachesSecret())
        return refuseSecret(source(), com::Atom::head(tableName));
    setTable(found);
    if (name) {
        FRAMEWORK_CHECK(name->tail() == nullptr, "alias->dotTail()==0", querySource);
        _name = name;
        _title = spacedWords(name);
    } else {
        // With no alias the name is the table's name with a lower-case initial, so Enrolment gives
        // "enrolment", while the title is taken from the table unchanged.
        _name = lowerInitial(found->name());
        _title = found->title();
    }
    _caption = _title.toAtomiChain();
    return succeeded();
}

// An alias changes the title and caption only. The name stays the table's own name, without the
// lower-case initial that setTableByName applies.
com::Success* ModelOfQuery::setTableByCaption(com::Atomi::Chain* tableCaption, com::Atomi::Chain* aliasCaption)
{
    ModelOfTable* found = nullptr;
    if (!Framework::singleton()->findTableByNaturalName(found, tableCaption) || !found)
        return error("Table is not defined");
    if (found->reachesSecret())
        return refuseSecret(source(), tableCaption);
    setTable(found);
    com::Atomi::Chain* caption = aliasCaption ? aliasCaption : tableCaption;
    _title = words(caption);
    _name = found->name();
    _caption = caption;
    return succeeded();
}

// ---------------------------------------------------------------------------------------------
// The "query" element

com::Success* ModelOfQuery::readAttributes(ModelOfContext* context)
{
    // Problems with single attributes are reported where they occur and the walk goes on, so one
    // pass can report several. A repeated attribute is reported and the first value kept. The
    // result fails for a missing table, a table that cannot be set, or an unresolved parent.
    FRAMEWORK_CHECK(source() != nullptr, "source()!=0", querySource);
    com::Atom* tablePath = nullptr;
    com::Atom* name = nullptr;
    ::xml::Item::Iterate walk(xml(), ::xml::Attribute);
    ::xml::Item* attribute;
    while (walk.next(attribute)) {
        FrameworkSourceXml::At at(attribute);
        if (attribute->name() == atom("table")) {
            // A table given fully qualified ("@Enrolment") names the same table: the mark only
            // matters to the names looked up inside a query.
            bool qualified = false;
            if (tablePath)
                at->error("ModelOfQuery table already set");
            else
                at->readPath(nullptr, tablePath, qualified);
        } else if (attribute->name() == atom("name")) {
            if (name)
                at->error("ModelOfQuery name already set");
            else
                at->readName(nullptr, name, false);
        } else {
            at->error("Unexpected attribute");
        }
    }
    if (!tablePath)
        return error("ModelOfQuery table not set");
    if (setTableByName(tablePath, name) != succeeded())
        return failed();
    if (!context)
        return succeeded();
    return resolveParent(source(), tablePath, context);
}

// Works in three steps: read all joins and sort attributes, then the contents of the sorts, then
// settle the default sort. The later steps rely on the earlier ones being complete.
void ModelOfQuery::readElements()
{
    eachChildElement(xml(), [this](FrameworkSourceXml* source, com::Atom* name) {
        if (name == atom("join"))
            readJoin(source);
        else if (name == atom("sort"))
            readSort(source);
        else
            source->error("Unexpected Element");
    });
    // Sort contents wait until every child element has been seen, so a sort may be written above a
    // join whose fields it uses.
    Sorts::Iterate sorts(this);
    while (ModelOfQuerySort* sort = sorts.next())
        sort->readElements();
    // The "by" sort is settled last, when every named sort is known. If its trimmed text matches a
    // sort's name, as " recent " matches "recent", that sort becomes the default. Otherwise the
    // same element is read as a new sort, which is added and made the default.
    if (_sortByXml) {
        com::String by;
        FRAMEWORK_CHECK(_sortByXml->getAttribute("by", by), "_sortByXml->findChild(element, atom::by)", querySource);
        by.trimLeft();
        by.trimRight();
        ModelOfQuerySort* found = nullptr;
        if (findSort(com::Atom::intern(by.cString()), found)) {
            setDefaultSort(found);
            return;
        }
        com::Retained<ModelOfQuerySort> sort;
        sort.adopt(new ModelOfQuerySort(_sortBySource));
        if (sort->readAttributes(this) != succeeded())
            return;
        addSort(sort);
        sort->readElements();
        setDefaultSort(sort);
        return;
    }
    // With no "by" sort and no default already chosen, the first sort in the list is used. A query
    // without sorts keeps no default.
    if (!_defaultSort && Sorts::first())
        _defaultSort = Sorts::first();
}

// Each flag is set only by a successful read, so a table attribute that cannot be read also ends
// in "Join table not set". Name and required are optional: without them the join takes the field's
// name and is not required.
void ModelOfQuery::readJoin(FrameworkSourceXml* source)
{
    com::Atom* path = nullptr;
    com::Atom* name = nullptr;
    bool required = false;
    bool hasTable = false, hasName = false, hasRequired = false;
    eachAttributeOnly(source->xml(), [&](FrameworkSourceXml* at, com::Atom* attribute) {
        if (attribute == atom("table")) {
            if (hasTable)
                at->error("Join table already set");
            else
                hasTable = at->readRelativePath(nullptr, path) == succeeded();
        } else if (attribute == atom("name")) {
            if (hasName)
                at->error("Join name already set");
            else
                hasName = at->readName(nullptr, name, false) == succeeded();
        } else if (attribute == atom("required")) {
            if (hasRequired)
                at->error("Join required already set");
            else
                hasRequired = at->readBoolean(nullptr, required) == succeeded();
        } else {
            at->error("Unexpected attribute");
        }
    });
    if (!hasTable) {
        error("Join table not set");
        return;
    }
    joinByPath(source, path, name, required);
}

// A sort with "by" is only remembered here, since the sort it names may come later in the XML;
// readElements resolves it. A second one is an error and the first is kept. Other sorts join the
// list only if their attributes can be read.
void ModelOfQuery::readSort(FrameworkSourceXml* source)
{
    if (source->xml()->hasAttribute("by")) {
        if (_sortByXml) {
            source->error("Sort by already set!");
            return;
        }
        _sortByXml = source->xml();
        _sortBySource = source;
        return;
    }
    com::Retained<ModelOfQuerySort> sort;
    sort.adopt(new ModelOfQuerySort(source));
    if (sort->readAttributes(this) == succeeded())
        addSort(sort);
}

// ---------------------------------------------------------------------------------------------
// Joins and parents

com::Success* ModelOfQuery::singleField(FrameworkSource* source, ModelOfValueSet const& answers,
                                        ModelOfQueryField*& out, char const* notFound, char const* ambiguous)
{
    // No answer gives the notFound text, one field gives success, and two or more give the
    // ambiguous text. In the ambiguous case out is left as it was.
    if (answers.count() > 1)
        return source->error(ambiguous);
    ModelOfValue* only = nullptr;
    // A path or caption that names the query itself names no field of it.
    out = answers.single(only) ? dynamic_cast<ModelOfQueryField*>(only) : nullptr;
    return out ? succeeded() : source->error(notFound);
}

// Finds the one field the path leads to and follows it as a join. The required flag goes to both
// the path lookup and the join itself. Without joinName the join is named after the field.
com::Success* ModelOfQuery::joinByPath(FrameworkSource* source, com::Atom* path, com::Atom* joinName, bool required)
{
    FRAMEWORK_CHECK(path != nullptr, "name!=0", querySource);
    ModelOfValueSet answers;
    ModelOfQueryField* field = nullptr;
    if (findByName(answers, source, path, false, required) != succeeded() ||
        singleField(source, answers, field, "Join not found", "Join is ambiguous") != succeeded())
        return failed();
    ModelOfQueryFields* joined = nullptr;
    return field->followJoin(joined, source, joinName ? joinName : field->name(), nullptr, required);
}

// The caption counterpart of joinByPath. A join made this way is never required, and without an
// alias it is captioned with the field's natural name.
com::Success* ModelOfQuery::joinByCaption(FrameworkSource* source, com::Atomi::Chain* caption,
                                          com::Atomi::Chain* aliasCaption, bool qualified, bool punctuated)
{
    ModelOfValueSet answers;
    ModelOfQueryField* field = nullptr;
    if (findPath(answers, source, caption, qualified, punctuated) != succeeded() ||
        singleField(source, answers, field, "Join not found", "Join is ambiguous") != succeeded())
        return failed();
    ModelOfQueryFields* joined = nullptr;
    return field->followJoin(joined, source, nullptr, aliasCaption ? aliasCaption : field->naturalName(), false);
}

// Ties the query to a value from the surrounding scopes by adding one within. A named parent is
// tried first as a direct match; failing that, or with no name, the reference fields of the
// searched table are matched against the scopes.
com::Success* ModelOfQuery::resolveParent(FrameworkSource* source, com::Atom* tablePath, ModelOfContext* context)
{
    com::Atom* tail = com::Atom::tail(tablePath);
    ModelOfQueryFields* searched = this;
    if (tail) {
        ModelOfQueryField* field = nullptr;
        if (findFieldByPath(this, field, source, tail, true) != succeeded())
            return failed();
        if (!field)
            return error("Parent not found");
        ModelOfQueryTable* joined = nullptr;
        if (!field->isTable(joined))
            return error("Parent is not a reference field");
        ModelOfValueSet values;
        // For "Enrolment.student", this asks the scopes for values of the table that student
        // refers to. Exactly one becomes the within, and several are an error.
        if (context->checkScopes(values, source, joined->ModelOfQueryFields::table()) != succeeded())
            return failed();
        if (values.count() > 1)
            return error("Parent is ambiguous");
        if (values.count() == 1) {
            addWithin(source, joined, values.at(0));
            return succeeded();
        }
        // Nothing in scope has the parent's own table, so the search moves one step on. The loop
        // below now tries the references of the joined table instead of those of the query's
        // table.
        searched = joined;
    }
    ModelOfValue* matchValue = nullptr;
    ModelOfQueryField* matchField = nullptr;
    ModelOfTable::Fields::Iterate walk(searched->table());
    while (ModelOfTableField* field = walk.next()) {
        ModelOfTableRefer* refer = nullptr;
        if (!field->asRefer(refer) || !refer->refer())
            continue;
        ModelOfValueSet values;
        if (context->checkScopes(values, source, refer->refer()) != succeeded())
            return failed();
        if (values.isEmpty())
            continue;
        // Two values for one field and two fields with a value each are equally ambiguous. If
        // Enrolment refers to Student and Course, a Student alone in scope matches, but a Student
        // and a Course together are refused.
        if (values.count() > 1 || matchValue)
            return error("Parent is ambiguous");
        matchValue = values.at(0);
        if (findValueIn(searched, matchField, source, field) != succeeded())
            return failed();
        FRAMEWORK_CHECK(matchField != nullptr, "namedField!=0", querySource);
    }
    // A parent that was named must be found. One that was not named is optional, so the query
    // succeeds without a within.
    if (!matchValue)
        return tail ? error("Parent not found") : succeeded();
    // Added only after the whole walk, so an ambiguity met at a later field leaves no within
    // behind.
    addWithin(source, matchField, matchValue);
    return succeeded();
}

// ---------------------------------------------------------------------------------------------
// Withins and the type

void ModelOfQuery::addWithin(FrameworkSource* source, ModelOfQueryField* field, ModelOfValue* value)
{
    com::Retained<ModelOfQueryWithin> within;
    within.adopt(new ModelOfQueryWithin(source, field, value));
    Withins::add(within);
}

// Picks the field from the type of the value: exactly one reference field of the query's own table
// must point to that table. None or several is an error, unlike resolveParent, which accepts no
// match when no parent was named. Fields of joined tables are not considered.
com::Success* ModelOfQuery::addWithinValue(FrameworkSource* source, ModelOfValue* value)
{
    ModelOfTable* target = nullptr;
    if (!value->type().typeOfIdentity(target) || !target)
        return source->error("Within must be a reference type");
    ModelOfTableField* candidate = nullptr;
    ModelOfTable::Fields::Iterate walk(table());
    while (ModelOfTableField* field = walk.next()) {
        ModelOfTableRefer* refer = nullptr;
        if (!field->asRefer(refer) || refer->refer() != target)
            continue;
        if (candidate)
            return source->error("Within is ambiguous");
        candidate = field;
    }
    if (!candidate)
        return source->error("Within does not match any fields");
    ModelOfQueryField* entry = nullptr;
    if (findValueIn(this, entry, source, candidate) != succeeded())
        return failed();
    FRAMEWORK_CHECK(entry != nullptr, "field!=0", querySource);
    addWithin(source, entry, value);
    return succeeded();
}

// The caption chooses the field, so this works where addWithinValue finds two references to the
// same table. The field must still refer to the table of the value.
com::Success* ModelOfQuery::addWithinField(FrameworkSource* source, com::Atomi::Chain* fieldCaption,
                                           ModelOfValue* value)
{
    ModelOfTable* target = nullptr;
    if (!value->type().typeOfIdentity(target) || !target)
        return source->error("Within must be a reference type");
    ModelOfValueSet answers;
    ModelOfQueryField* field = nullptr;
    if (resolveCaption(this, answers, source, fieldCaption, false, false, false, nullptr) != succeeded() ||
        singleField(source, answers, field, "Within field does not exist", "Within field is ambiguous") != succeeded())
        return failed();
    ModelOfTableRefer* refer = nullptr;
    ModelOfQueryTable* joined = nullptr;
    // A cousin join is turned away whatever its table, before its table field is examined.
    const bool cousin = field->isTable(joined) && joined->isCousin();
    if (cousin || !field->tableField()->asRefer(refer) || refer->refer() != target)
        return source->error("Within field must match value type");
    addWithin(source, field, value);
    return succeeded();
}

bool ModelOfQuery::isWithinField(ModelOfQueryField const* field) const
{
    ModelOfValue* value = nullptr;
    return withinValueOf(field, value);
}

// Fields are compared by pointer, not by name. If one field has several withins, the first in the
// list answers; with no match out is left untouched.
bool ModelOfQuery::withinValueOf(ModelOfQueryField const* field, ModelOfValue*& out) const
{
    Withins::Iterate walk(this);
    while (ModelOfQueryWithin* within = walk.next())
        if (within->field() == field) {
            out = within->value();
            return true;
        }
    return false;
}

// Field and item are stored together, and only once the field is found, so a failure leaves any
// earlier restriction in place.
com::Success* ModelOfQuery::restrictType(ModelOfTableField* typeField, ModelOfChoiceItem* item)
{
    ModelOfQueryField* entry = nullptr;
    if (findValueIn(this, entry, source(), typeField) != succeeded())
        return failed();
    _typeField = entry;
    _typeItem = item;
    return succeeded();
}

// ---------------------------------------------------------------------------------------------
// Sorts

bool ModelOfQuery::findSort(com::Atom* name, ModelOfQuerySort*& out) const
{
    // Names are compared as atoms, by pointer, which is why readElements interns the "by" text
    // before calling this.
    Sorts::Iterate walk(this);
    while (ModelOfQuerySort* sort = walk.next())
        if (sort->name() == name) {
            out = sort;
            return true;
        }
    return false;
}

// Returns true only if the default changed. A null sort, a sort of another query and the current
// default all give false.
bool ModelOfQuery::setDefaultSort(ModelOfQuerySort* sort)
{
    if (!sort || sort->query() != this || _defaultSort.get() == sort)
        return false;
    _defaultSort = sort;
    return true;
}

// Fields added by caption share one sort named "Default", made on the first call and reused
// afterwards. Adding Surname and then Age gives one sort with two fields, not two sorts. It
// becomes the query's default only if none is set.
com::Success* ModelOfQuery::addSortField(FrameworkSource* source, com::Atomi::Chain* fieldCaption, bool descending)
{
    com::Atom* name = atom("Default");
    ModelOfQuerySort* sort = nullptr;
    if (!findSort(name, sort)) {
        com::Retained<ModelOfQuerySort> made;
        made.adopt(new ModelOfQuerySort(source));
        made->setName(name);
        made->setTitle(com::String("Default"));
        addSort(made);
        if (!_defaultSort)
            _defaultSort = made;
        sort = made;
    }
    ModelOfValueSet answers;
    ModelOfQueryField* field = nullptr;
    if (resolveCaption(this, answers, source, fieldCaption, false, false, false, nullptr) != succeeded() ||
        singleField(source, answers, field, "Field not found", "Field is ambiguous") != succeeded())
        return failed();
    return sort->addField(source, field, descending);
}

// ---------------------------------------------------------------------------------------------
// The query as a scope, a value and a field list

com::Success* ModelOfQuery::checkScope(ModelOfValueSet& answers, FrameworkSource*, ModelOfTable* table)
{
    // A null or different table is no error: the set is returned as it was. Inserting rather than
    // replacing lets several scopes add to one set, and the caller judges the count.
    if (table && table == ModelOfQueryFields::table())
        answers.insert(this);
    return succeeded();
}

// The model holds no value itself; the context maps it to one. Without a context the answer is
// false.
bool ModelOfQuery::findValue(FrameworkValue*& out, FrameworkContext* context)
{
    return context && context->findValueOfModel(out, this);
}

com::Success* ModelOfQuery::member(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path,
                                   bool nameIsCousin, bool punctuated)
{
    // A query has no cousins of its own: a cousin path names nothing here.
    if (nameIsCousin)
        return succeeded();
    return findPath(answers, source, path, false, punctuated);
}

// Returns false, with out set to null, while the query has no table.
bool ModelOfQuery::table(ModelOfTable*& out)
{
    out = ModelOfQueryFields::table();
    return out != nullptr;
}

// The caption is preferred because it carries the alias when one was given; the name is the
// fallback.
com::String ModelOfQuery::pathText() const { return _caption ? words(_caption) : com::String(com::Atom::text(_name)); }

// Success does not promise a value: without a table or a "summary" field the call succeeds and
// leaves out alone, so callers must test it.
com::Success* ModelOfQuery::summaryValue(ModelOfValue*& out, FrameworkSource* source)
{
    ModelOfTableField* summary = nullptr;
    if (!table() || !table()->findFieldByName(summary, atom("summary")))
        return succeeded();
    // The row is shown by its summary: one read from a secret shows the secret.
    if (reachesSecret(summary))
        return _caption ? refuseSecret(source, _caption) : refuseSecret(source, _name);
    ModelOfValue* value = nullptr;
    if (valueOfField(this, value, source, summary) != succeeded() || !value)
        return failed();
    // The summary has to be required successfully before it is handed out, so out is set only when
    // every step has worked.
    if (value->require(source) != succeeded())
        return failed();
    out = value;
    return succeeded();
}

FrameworkType const& ModelOfQuery::type() const
{
    FRAMEWORK_CHECK(table() != nullptr, "table()!=0", querySource);
    return table()->queryType();
}

com::Success* ModelOfQuery::valueOfField(ModelOfValue*& out, FrameworkSource* source, ModelOfTableField* field)
{
    return valueOfField(this, out, source, field);
}

// Writes a possessive prefix with a trailing space, ready for a field's name: a query captioned
// Enrolment gives "Enrolment's ".
void ModelOfQuery::writeDescription(com::String& text) const
{
    text.append(pathText());
    text.appendText("'s ");
}

// The query passes itself as the field list to search, as addFormulaVariables does for formulas.
com::Success* ModelOfQuery::addContentVariables(FrameworkSource* source, ModelOfContent* content)
{
    return addContentVariablesIn(this, source, content);
}

com::Success* ModelOfQuery::addFormulaVariables(FrameworkSource* source, ModelOfValue* formula)
{
    return addFormulaVariablesIn(this, source, formula);
}

}  // namespace framework
