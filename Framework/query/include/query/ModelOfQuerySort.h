// The named sort orders of a query model: a sort is a list of query fields, each ascending or
// descending, the first field the first ordering key.
//
// A sort read from a report's "sort" element gets its name when the element is met and its fields
// and title once every child of the query is read, so that a field may name a join declared after
// the sort. A sort on a field shown as content (a person's names) sorts by the fields the content
// is made of, in the content's order.
//
// The query owns its sorts, a sort its fields (one reference each); a sort field retains its query
// field. Neither knows more of its owner than the parent link.
#pragma once

#include "containers/comContains.h"
#include "core/comString.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/ModelOfObject.h"

namespace framework {

class ModelOfQuery;
class ModelOfQueryField;
class ModelOfQuerySortField;

class ModelOfQuerySort : public ModelOfObject,
                         public com::Contains<ModelOfQuery, ModelOfQuerySort>::Item,
                         public com::Contains<ModelOfQuerySort, ModelOfQuerySortField> {
public:
    using Fields = com::Contains<ModelOfQuerySort, ModelOfQuerySortField>;

    explicit ModelOfQuerySort(FrameworkSource* source) : ModelOfObject(source) {}

    // The attributes of the "sort" element: "name" or "by" ("Name already set", "Duplicate sort",
    // which ends the reading), "Unexpected attribute"; "Name is missing" without a name.
    com::Success* readAttributes(ModelOfQuery* query);
    // The children: "field" elements (the last one first) and one "title"; "Unexpected Element",
    // "Title is already set", "Title can not be empty", "Expecting at least one field".
    void readElements();
    // Appends the field, once; a content field adds the fields its content shows instead, each
    // with the same direction (e::Assertion "field").
    com::Success* addField(FrameworkSource* source, ModelOfQueryField* field, bool descending);
    bool holds(ModelOfQueryField const* field) const;

    com::Atom* name() const { return _name; }
    void setName(com::Atom* name) { _name = name; }
    com::String const& title() const { return _title; }
    void setTitle(com::String const& title) { _title = title; }
    ModelOfQuery* query() const { return com::Contains<ModelOfQuery, ModelOfQuerySort>::Item::parent(); }

    // Byte order of the names, a sort without a name first.
    int compare(ModelOfQuerySort const* other) const { return com::Atom::compare(_name, other->_name); }

    void dealloc() override;

private:
    class AddContent;

    void readElement(FrameworkSourceXml* source, com::Atom* element);

    com::Atom* _name = nullptr;
    com::String _title;
};

class ModelOfQuerySortField : public ModelOfObject,
                              public com::Contains<ModelOfQuerySort, ModelOfQuerySortField>::Item {
public:
    // The field (retained) may be null until readAttributes finds it.
    ModelOfQuerySortField(FrameworkSource* source, ModelOfQueryField* field, bool descending);
    ~ModelOfQuerySortField() override;

    // The attributes of a "field" element: "name" (a path in the query's own fields), "order";
    // "Field name already set", "Sort order must be one of: asc, ascending, desc, or descending",
    // "Unexpected attribute", "Unexpected element"; "Field name is missing" without a field.
    com::Success* readAttributes(ModelOfQuery* query);

    ModelOfQueryField* field() const { return _field; }
    bool descending() const { return _descending; }

    void dealloc() override;

private:
    // Retained; the class is complete only where the query is.
    ModelOfQueryField* _field;
    bool _descending;
};

}  // namespace framework
