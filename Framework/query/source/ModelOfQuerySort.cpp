/*
 * Reads a named sort of a query from XML and keeps its keys in order of precedence. readAttributes
 * has to come before readElements, which makes the default title from the name. Keys come from
 * field elements, each resolved to an entry of the query, or from addField. There a content field
 * is replaced by the table variables it shows: AddContent walks the content and calls addField
 * again for each variable. Each key retains its entry until its dealloc.
 */
#include "query/ModelOfQuerySort.h"

#include "QueryCommon.h"
#include "core/comException.h"
#include "formats/xmlItem.h"
#include "formula/ModelOfContent.h"
#include "query/ModelOfQuery.h"
#include "schema/FrameworkAssertion.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableVariable.h"

namespace framework {

using namespace querycommon;

// Walks the content of a content field and sorts by each table variable it shows, in order.
class ModelOfQuerySort::AddContent : public com::DisableCopying,
                                     public ModelOfContentVisitor,
                                     public ModelOfValueVisitor {
public:
    // The pointers are kept without being retained, as the visitor lives only for the one walk
    // inside addField.
    AddContent(ModelOfQuerySort* sort, ModelOfQueryFields* fields, FrameworkSource* source, bool descending)
        : _descending(descending), _fields(fields), _sort(sort), _source(source)
    {}

    // The visit methods return nothing, so a failure is noted here and addField turns it into its
    // own result. The walk is not cut short by it.
    bool failed = false;

    void visitContent(ModelOfContent* node) override { visitChildren(node); }
    // Hands the value to the visit method for its kind; only a table variable becomes a key.
    void visitValue(ModelOfContentValue* node) override { node->value()->accept(*this); }

    // A kind of value that has no way to be sorted by throws, so that it can not silently drop out
    // of the sort.
    void visit(ModelOfValue&) override { throw e::NotWrittenYet(sortSource, __LINE__); }
    // A read-only value adds no key, and the walk simply goes on.
    void visitReadOnly(ModelOfValueReadOnly&) override {}
    void visitQuery(ModelOfValueReadOnly&) override { throw e::NotWrittenYet(sortSource, __LINE__); }
    void visitQueryField(ModelOfValueReadOnly&) override { throw e::NotWrittenYet(sortSource, __LINE__); }
    // The variable is looked up from the list that holds the content field. No entry without a
    // failure adds nothing. Because addField is called again, an entry that is itself a content
    // field is opened in turn.
    void visitTableVariable(ModelOfTableVariable& variable) override
    {
        ModelOfQuery* query = _fields->query();
        ModelOfQueryField* entry = nullptr;
        if (query->fieldOfVariable(_fields, entry, _source, &variable, false) != succeeded())
            failed = true;
        else if (entry &&
                 (entry->require(_source) != succeeded() ||
                  _sort->addField(_source, entry, _descending) != succeeded()))
            failed = true;
    }

private:
    bool _descending;
    ModelOfQueryFields* _fields;
    ModelOfQuerySort* _sort;
    FrameworkSource* _source;
};

com::Success* ModelOfQuerySort::readAttributes(ModelOfQuery* query)
{
    ::xml::Item::Iterate walk(xml(), ::xml::Attribute);
    ::xml::Item* attribute;
    while (walk.next(attribute)) {
        FrameworkSourceXml::At at(attribute);
        // Both attributes set the same name, so giving name and by together is an error too.
        if (attribute->name() == atom("name") || attribute->name() == atom("by")) {
            if (_name) {
                at->error("Name already set");
                continue;
            }
            com::Atom* name = nullptr;
            if (at->readName(nullptr, name, false) != succeeded())
                continue;
            ModelOfQuerySort* existing = nullptr;
            // A duplicate ends the reading at once, before _name is set; the other errors in this
            // loop let the remaining attributes be checked.
            if (query->findSort(name, existing))
                return error("Duplicate sort");
            _name = name;
        } else {
            at->error("Unexpected attribute");
        }
    }
    if (!_name)
        return error("Name is missing");
    return succeeded();
}

void ModelOfQuerySort::readElements()
{
    eachChildElement(xml(), [this](FrameworkSourceXml* source, com::Atom* name) { readElement(source, name); });
    // Set only after the children are read, since a title element among them takes precedence and
    // readElement reports a title that is already set.
    if (_title.isEmpty())
        _title.setSpacedWords(com::String(com::Atom::text(_name)));
    if (!Fields::first())
        error("Expecting at least one field");
}

void ModelOfQuerySort::readElement(FrameworkSourceXml* source, com::Atom* element)
{
    if (element == atom("field")) {
        com::Retained<ModelOfQuerySortField> field;
        field.adopt(new ModelOfQuerySortField(source, nullptr, false));
        // The last field element is the first key.
        if (field->readAttributes(query()) == succeeded())
            Fields::addFirst(field);
        return;
    }
    if (element == atom("title")) {
        if (!_title.isEmpty()) {
            source->error("Title is already set");
            return;
        }
        com::String text;
        source->readText(text);
        text.trimLeft();
        text.trimRight();
        // Tested after trimming, so a title of blanks alone is refused and _title stays empty for
        // the default.
        if (text.isEmpty())
            source->error("Title can not be empty");
        else
            _title = text;
        return;
    }
    source->error("Unexpected Element");
}

// Compares entries by pointer: two different entries count as two keys even if their names are
// alike.
bool ModelOfQuerySort::holds(ModelOfQueryField const* field) const
{
    Fields::Iterate walk(this);
    while (ModelOfQuerySortField* each = walk.next())
        if (each->field() == field)
            return true;
    return false;
}

com::Success* ModelOfQuerySort::addField(FrameworkSource* source, ModelOfQueryField* field, bool descending)
{
    FRAMEWORK_CHECK(field != nullptr, "field", sortSource);
    // The first place and direction of an entry stand. Adding date descending when date ascending
    // is already a key changes nothing and still succeeds.
    if (holds(field))
        return succeeded();
    ModelOfTableContent* content = nullptr;
    if (field->tableField()->asContent(content)) {
        // The walk needs the list of the content field, because the variables inside are looked up
        // from there.
        FRAMEWORK_CHECK(field->list() != nullptr, "parent()!=0", sortSource);
        AddContent walk(this, field->list(), source, descending);
        if (auto* root = dynamic_cast<ModelOfContent*>(content->content()))
            root->accept(&walk);
        return walk.failed ? failed() : succeeded();
    }
    com::Retained<ModelOfQuerySortField> sortField;
    sortField.adopt(new ModelOfQuerySortField(source, field, descending));
    // Goes to the end, so keys added here keep the order of the calls, unlike those read from
    // elements.
    Fields::add(sortField);
    return succeeded();
}

void ModelOfQuerySort::dealloc()
{
    Fields::removeAll();
    ModelOfObject::dealloc();
}

ModelOfQuerySortField::ModelOfQuerySortField(FrameworkSource* source, ModelOfQueryField* field, bool descending)
    : ModelOfObject(source), _field(field), _descending(descending)
{
    // Paired with the release in dealloc. The field is null when the key is read from XML;
    // readAttributes then sets and retains it.
    if (_field)
        _field->retain();
}

ModelOfQuerySortField::~ModelOfQuerySortField() = default;

com::Success* ModelOfQuerySortField::readAttributes(ModelOfQuery* query)
{
    bool hasName = false;
    eachAttributeOnly(xml(), [&](FrameworkSourceXml* at, com::Atom* attribute) {
        if (attribute == atom("name")) {
            if (hasName) {
                at->error("Field name already set");
                return;
            }
            // Set before the path is tried, so a second name is reported even when the first one
            // led nowhere.
            hasName = true;
            // A path, so that a sort can name a field of a join.
            com::Atom* path = nullptr;
            ModelOfQueryField* found = nullptr;
            if (at->readRelativePath(nullptr, path) == succeeded() &&
                query->findFieldByPath(query, found, at, path, false) == succeeded() && found) {
                // Retained only once the path has led to an entry, so that _field is either null
                // or holds a reference to be released.
                found->retain();
                _field = found;
            }
        } else if (attribute == atom("order")) {
            com::String order;
            at->readText(order);
            if (order.equalsText("asc") || order.equalsText("ascending"))
                _descending = false;
            else if (order.equalsText("desc") || order.equalsText("descending"))
                _descending = true;
            else
                at->error("Sort order must be one of: asc, ascending, desc, or descending");
        } else {
            at->error("Unexpected attribute");
        }
    });
    // Also reached when a name was given but its path led to no entry.
    if (!_field)
        return error("Field name is missing");
    return succeeded();
}

void ModelOfQuerySortField::dealloc()
{
    if (_field) {
        _field->release();
        _field = nullptr;
    }
    ModelOfObject::dealloc();
}

}  // namespace framework
