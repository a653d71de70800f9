// The model of a query of a report: one main table, the tables joined to it, the restrictions of
// its rows (withins, conditions, a type), its named sorts, and the names by which the report's
// content and formulas reach its row and fields.
//
// A query holds only the fields somebody asked for. Each table it reaches has a field list
// (ModelOfQueryFields): the query's own list over the main table at the root, and below it one
// list per joined table (ModelOfQueryTable), which is at the same time an entry of the list that
// reaches it, through a reference field or, backwards, as a cousin (a table whose unique key starts
// with a reference to this one). Entries are made on demand while names, joins, sorts and formulas
// are resolved, and are never removed. Every joined table also stands in the query's join list, in
// the order of creation, under an alias of its own in SQL (Student, Student1, Student2 …).
//
// Reading never throws for a fault of the report: each fault is recorded at the source it concerns
// and the step answers com::Success::failed; only broken internal rules raise e::Assertion.
//
// Ownership: the query retains its entries, joined tables, withins, conditions and sorts through
// its lists, and releases them when it goes; an entry knows its list and query but retains
// neither. Entries retain their table fields. A query belongs to the thread that reads or runs its
// report and takes no lock.
#pragma once

#include "containers/comContains.h"
#include "core/comString.h"
#include "query/ModelOfQueryCondition.h"
#include "query/ModelOfQuerySort.h"
#include "schema/FrameworkContext.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/FrameworkValue.h"
#include "schema/ModelOfContext.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfValue.h"

namespace framework {

class ModelOfChoiceItem;
class ModelOfContent;
class ModelOfQuery;
class ModelOfQueryField;
class ModelOfQueryTable;
class ModelOfTableField;
class ModelOfTableRefer;
class ModelOfTableVariable;

// The fields asked for of one table of a query.
class ModelOfQueryFields : public com::Contains<ModelOfQueryFields, ModelOfQueryField> {
public:
    using Entries = com::Contains<ModelOfQueryFields, ModelOfQueryField>;

    // True with the list as an entry of the list above it; only a joined table is one.
    virtual bool fieldsAsField(ModelOfQueryField*& out);
    // The query itself, or the joined table, as a model value.
    virtual ModelOfValue* asValue() = 0;
    virtual com::Atomi::Chain* caption() const = 0;
    // True with the list that holds a cousin, asked for the cousin's own joining field: that field
    // holds the identity of the row above, so its value is that row.
    virtual bool redirect(ModelOfQueryFields*& out, ModelOfTableField const* field);
    virtual bool isTable(ModelOfQueryTable*& out);
    virtual ModelOfQuery* query() const = 0;
    // The words that lead the description of each entry ("Enrolment's Student's ").
    virtual void writeDescription(com::String& text) const = 0;
    // Makes entries of the table variables a content or formula of this list's table reads.
    virtual com::Success* addContentVariables(FrameworkSource* source, ModelOfContent* content) = 0;
    virtual com::Success* addFormulaVariables(FrameworkSource* source, ModelOfValue* formula) = 0;

    // The first entry for that table field.
    bool findField(ModelOfQueryField*& out, ModelOfTableField const* field) const;

    ModelOfTable* table() const { return _table; }
    // Retains the table; the alias becomes its name.
    void setTable(ModelOfTable* table);
    com::Atom* alias() const { return _alias; }
    void setAlias(com::Atom* alias) { _alias = alias; }

protected:
    ModelOfQueryFields() = default;
    ~ModelOfQueryFields();
    // Unlinks and releases the entries and the table.
    void releaseFields();

private:
    com::Retained<ModelOfTable> _table;
    com::Atom* _alias = nullptr;
};

// One field asked for of a table of the query: at run time, its column in the current row.
class ModelOfQueryField : public ModelOfObject,
                          public com::Contains<ModelOfQueryFields, ModelOfQueryField>::Item,
                          public ModelOfValueReadOnly {
public:
    // The table field is retained; name and caption are its own.
    ModelOfQueryField(FrameworkSource* source, ModelOfTableField* field);
    ~ModelOfQueryField() override;

    // A path goes on through this entry: a plain field records "Field "%s" is not a refer or a
    // cousin" at the source.
    virtual com::Success* followJoin(ModelOfQueryFields*& out, FrameworkSource* source, com::Atom* joinName,
                                     com::Atomi::Chain* aliasCaption, bool required);
    virtual bool isTable(ModelOfQueryTable*& out);
    // The query of the list that holds the entry; none without a list.
    virtual ModelOfQuery* query() const;
    // The value of another field of the same row: asked of the list that holds the entry.
    virtual com::Success* valueOfField(ModelOfValue*& out, FrameworkSource* source, ModelOfTableField* field);

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitQueryField(*this); }
    // The current row's value of the entry; a formula field computes in a scope of its own row.
    bool findValue(FrameworkValue*& out, FrameworkContext* context) override;
    // A plain field has no members: nothing, succeeded.
    com::Success* member(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path, bool nameIsCousin,
                         bool punctuated) override;
    com::Atom* name() const override { return _name; }
    com::Atomi::Chain* naturalName() const override { return _caption; }
    com::String pathText() const override;
    // Content and formula fields make the entries of the fields they read.
    com::Success* require(FrameworkSource* source) override;
    FrameworkSource* source() const override { return ModelOfObject::source(); }
    com::Object* object() override { return this; }
    int valueLevel() const override { return 3; }
    com::String title() const override;
    FrameworkType const& type() const override;

    ModelOfTableField* tableField() const { return _field; }
    ModelOfQueryFields* list() const { return Item::parent(); }
    // Made for the variables of formulas and asked for by nothing else: when the formulas are
    // selected as SQL, they read the column themselves and the entry needs none of its own.
    bool forFormulasOnly() const { return _forFormulasOnly; }
    void setForFormulasOnly(bool only) { _forFormulasOnly = only; }

    void dealloc() override;

protected:
    void setName(com::Atom* name) { _name = name; }
    void setCaption(com::Atomi::Chain* caption) { _caption = caption; }

private:
    com::Retained<ModelOfTableField> _field;
    bool _forFormulasOnly = false;
    com::Atom* _name = nullptr;
    com::Retained<com::Atomi::Chain> _caption;
};

// A table joined to the query through a reference field (or, as a cousin, reached backwards
// through a reference field of the joined table): an entry of the list above and a list of its
// own.
class ModelOfQueryTable : public ModelOfQueryField,
                          public ModelOfQueryFields,
                          public com::Contains<ModelOfQuery, ModelOfQueryTable>::Item {
public:
    // A join through the reference field; a cousin through the cousin table's reference field.
    ModelOfQueryTable(FrameworkSource* source, ModelOfTableField* field, ModelOfTable* joined, bool isCousin);
    ~ModelOfQueryTable() override;

    // Takes the join name and alias caption when it has none yet; required once set stays set.
    com::Success* followJoin(ModelOfQueryFields*& out, FrameworkSource* source, com::Atom* joinName,
                             com::Atomi::Chain* aliasCaption, bool required) override;
    bool isTable(ModelOfQueryTable*& out) override;
    ModelOfQuery* query() const override;
    // A field of the joined table, or a reference to it (e::Assertion "field not in table (or
    // cousin of table)" otherwise).
    com::Success* valueOfField(ModelOfValue*& out, FrameworkSource* source, ModelOfTableField* field) override;
    // The caption resolved in the joined table's own list.
    com::Success* member(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path, bool nameIsCousin,
                         bool punctuated) override;
    // The joined table's "summary" field, when it has one.
    com::Success* summaryValue(ModelOfValue*& out, FrameworkSource* source) override;
    bool table(ModelOfTable*& out) override;
    FrameworkType const& type() const override;

    // The list.
    bool fieldsAsField(ModelOfQueryField*& out) override;
    ModelOfValue* asValue() override { return this; }
    com::Atomi::Chain* caption() const override;
    bool redirect(ModelOfQueryFields*& out, ModelOfTableField const* field) override;
    void writeDescription(com::String& text) const override;
    com::Success* addContentVariables(FrameworkSource* source, ModelOfContent* content) override;
    com::Success* addFormulaVariables(FrameworkSource* source, ModelOfValue* formula) override;

    using ModelOfQueryFields::table;
    bool isCousin() const { return _isCousin; }
    com::Atom* joinName() const { return _joinName; }
    com::Atomi::Chain* aliasCaption() const { return _aliasCaption; }
    bool required() const { return _required; }
    void setRequired() { _required = true; }
    ModelOfQuery* owner() const { return com::Contains<ModelOfQuery, ModelOfQueryTable>::Item::parent(); }

    void dealloc() override;

private:
    bool _isCousin;
    com::Atom* _joinName = nullptr;
    com::Retained<com::Atomi::Chain> _aliasCaption;
    bool _required = false;
};

// Only rows whose field equals the value: the value is evaluated where the query runs.
class ModelOfQueryWithin : public ModelOfObject, public com::Contains<ModelOfQuery, ModelOfQueryWithin>::Item {
public:
    // The value is retained (through its counted object); the field is not.
    ModelOfQueryWithin(FrameworkSource* source, ModelOfQueryField* field, ModelOfValue* value);

    ModelOfQueryField* field() const { return _field; }
    ModelOfValue* value() const { return _value; }

    void dealloc() override;

private:
    ModelOfQueryField* _field;
    ModelOfValue* _value;
    com::Retained<com::Object> _valueObject;
};

// The running form of a query as the evaluation context holds it: the current row's value of
// each of its entries.
class ModelOfQueryRow : public FrameworkValueQuery {
public:
    virtual bool findValueOfField(FrameworkValue*& out, ModelOfQueryField const* field) = 0;

protected:
    ~ModelOfQueryRow() = default;
};

// The scope in which a formula field of a query row is computed: its table variables read the
// entries of the same row.
class ModelOfQueryFieldScope : public com::Object, public FrameworkScopeOfContent {
public:
    ModelOfQueryFieldScope(FrameworkContext* context, ModelOfQueryField* field) : _context(context), _field(field) {}

    // e::Assertion "_query->findValueOfVariable(field, variable)" when the row has no entry for it.
    bool findValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const* variable) override;
    com::String scopeName() const override { return com::String("Formula"); }

private:
    FrameworkContext* _context;
    ModelOfQueryField* _field;
};

class ModelOfQuery : public ModelOfObject,
                     public ModelOfQueryFields,
                     public ModelOfQueryConditionContainer,
                     public com::Contains<ModelOfQuery, ModelOfQuerySort>,
                     public com::Contains<ModelOfQuery, ModelOfQueryTable>,
                     public com::Contains<ModelOfQuery, ModelOfQueryWithin>,
                     public ModelOfScope,
                     public ModelOfValueReadOnly {
public:
    using Sorts = com::Contains<ModelOfQuery, ModelOfQuerySort>;
    using Joins = com::Contains<ModelOfQuery, ModelOfQueryTable>;
    using Withins = com::Contains<ModelOfQuery, ModelOfQueryWithin>;

    // An empty query (no table) on its source.
    ModelOfQuery(FrameworkSource* source, int valueLevel, bool withOrdinal);
    ~ModelOfQuery() override;

    // A query over the table of that caption, titled by the alias caption (or the table's); with
    // a context, tied to its parent row. Autoreleased, or null after a failure (e::Assertion
    // "table!=0").
    static ModelOfQuery* createByCaption(FrameworkSource* source, com::Atomi::Chain* tableCaption,
                                         com::Atomi::Chain* aliasCaption, ModelOfContext* context);
    // The same by table path and name; without a context a path with a parent field records "Top
    // level (or global) query cannot specify a parent".
    static ModelOfQuery* createByName(FrameworkSource* source, com::Atom* tablePath, com::Atom* name,
                                      ModelOfContext* context);

    // "Table is not defined" when no table has that name (or caption).
    com::Success* setTableByName(com::Atom* tableName, com::Atom* name);
    com::Success* setTableByCaption(com::Atomi::Chain* tableCaption, com::Atomi::Chain* aliasCaption);

    // The "query" element: its "table" and "name" attributes, then, with a context, its parent.
    com::Success* readAttributes(ModelOfContext* context);
    // Its "join" and "sort" children, after the query was pushed as a scope; then the sorts are
    // completed and the default sort chosen.
    void readElements();

    com::Success* joinByPath(FrameworkSource* source, com::Atom* path, com::Atom* joinName, bool required);
    com::Success* joinByCaption(FrameworkSource* source, com::Atomi::Chain* caption, com::Atomi::Chain* aliasCaption,
                                bool qualified, bool punctuated);
    // Ties the query to the row of an enclosing scope: through the parent field that the table
    // path names after its first dot, or through the only reference field to a table whose row the
    // context offers.
    com::Success* resolveParent(FrameworkSource* source, com::Atom* tablePath, ModelOfContext* context);

    void addWithin(FrameworkSource* source, ModelOfQueryField* field, ModelOfValue* value);
    com::Success* addWithinValue(FrameworkSource* source, ModelOfValue* value);
    com::Success* addWithinField(FrameworkSource* source, com::Atomi::Chain* fieldCaption, ModelOfValue* value);
    bool isWithinField(ModelOfQueryField const* field) const;
    bool withinValueOf(ModelOfQueryField const* field, ModelOfValue*& out) const;

    // Keeps the entry of the main table's "type" choice field and the item its rows must hold.
    com::Success* restrictType(ModelOfTableField* typeField, ModelOfChoiceItem* item);

    bool findSort(com::Atom* name, ModelOfQuerySort*& out) const;
    // True when the sort, one of the query's, became the default (it was not already).
    bool setDefaultSort(ModelOfQuerySort* sort);
    // Adds the field of that caption to the sort named "Default", made when missing.
    com::Success* addSortField(FrameworkSource* source, com::Atomi::Chain* fieldCaption, bool descending);

    // The entries of a list: found, or made.
    com::Success* valueOfField(ModelOfQueryFields* fields, ModelOfValue*& out, FrameworkSource* source,
                               ModelOfTableField* field);
    com::Success* findValueIn(ModelOfQueryFields* fields, ModelOfQueryField*& out, FrameworkSource* source,
                              ModelOfTableField* field);
    com::Success* valueOfVariable(ModelOfQueryFields* fields, ModelOfValue*& out, FrameworkSource* source,
                                  ModelOfTableVariable* variable);
    // The entry of a table variable, made with the joins on its way; null when the variable is a
    // cousin's joining field that leads back to the query's own row.
    com::Success* fieldOfVariable(ModelOfQueryFields* fields, ModelOfQueryField*& out, FrameworkSource* source,
                                  ModelOfTableVariable* variable, bool required);
    // The list a join variable leads to.
    com::Success* listOfJoin(ModelOfQueryFields* fields, ModelOfQueryFields*& out, FrameworkSource* source,
                             ModelOfTableVariable* join, bool required);
    // The entry (or, for a cousin's joining field, the row above) of a table variable; never makes
    // an entry.
    bool findValueOfVariable(ModelOfQueryFields* fields, ModelOfValue*& out,
                             ModelOfTableVariable const* variable) const;
    void createField(ModelOfQueryFields* fields, ModelOfQueryField*& out, FrameworkSource* source,
                     ModelOfTableField* field, bool required);
    // The field is the cousin table's reference to the list's table.
    void createCousin(ModelOfQueryFields* fields, ModelOfQueryField*& out, FrameworkSource* source,
                      ModelOfTableRefer* field);
    // Gives the joined table its alias and appends it to the join list.
    void addJoinTable(ModelOfQueryTable* joined);
    com::Success* addContentVariablesIn(ModelOfQueryFields* fields, FrameworkSource* source, ModelOfContent* content);
    com::Success* addFormulaVariablesIn(ModelOfQueryFields* fields, FrameworkSource* source, ModelOfValue* formula);

    // Name resolution: the entry at the end of a dotted path (made on the way; null when the path
    // names nothing), and the candidates for a caption in one list.
    com::Success* findFieldByPath(ModelOfQueryFields* fields, ModelOfQueryField*& out, FrameworkSource* source,
                                  com::Atom* path, bool required);
    com::Success* findByName(ModelOfValueSet& answers, FrameworkSource* source, com::Atom* path, bool qualified,
                             bool required);
    com::Success* resolveCaption(ModelOfQueryFields* fields, ModelOfValueSet& answers, FrameworkSource* source,
                                 com::Atomi::Chain* caption, bool cousin, bool punctuated, bool required,
                                 ModelOfTable* excluded);
    // The words before the first ":" or "'s", the words after it, and whether it was ":".
    static void splitCaption(com::Atomi::Chain* caption, com::Atomi::Chain*& first, com::Atomi::Chain*& rest,
                             bool& restIsCousin);
    // True when the caption starts with every word of the prefix; punctuated, the prefix must end
    // the caption or stand before a separator, which is taken.
    static bool captionStartsWith(com::Atomi::Chain* caption, bool punctuated, com::Atomi::Chain* prefix,
                                  com::Atomi::Chain*& rest, bool& restIsCousin);

    // The scope.
    com::Success* findName(ModelOfValueSet& answers, FrameworkSource* source, com::Atom* name, bool qualified) override;
    com::Success* findPath(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path, bool qualified,
                           bool punctuated) override;
    // Offers the query itself for its main table.
    com::Success* checkScope(ModelOfValueSet& answers, FrameworkSource* source, ModelOfTable* table) override;
    com::Atom* scopeName() const override { return _name; }
    com::Atomi::Chain* scopeNaturalName() const override { return _caption; }

    // The model value: the current row.
    void accept(ModelOfValueVisitor& visitor) override { visitor.visitQuery(*this); }
    bool findValue(FrameworkValue*& out, FrameworkContext* context) override;
    // The caption looked up in the query; a cousin path adds nothing.
    com::Success* member(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path, bool nameIsCousin,
                         bool punctuated) override;
    bool table(ModelOfTable*& out) override;
    com::Atom* name() const override { return _name; }
    com::Atomi::Chain* naturalName() const override { return _caption; }
    com::String pathText() const override;
    // The entry of the main table's "summary" field, when it has one.
    com::Success* summaryValue(ModelOfValue*& out, FrameworkSource* source) override;
    FrameworkSource* source() const override { return ModelOfObject::source(); }
    com::Object* object() override { return this; }
    int valueLevel() const override { return _valueLevel; }
    com::String title() const override { return _title; }
    FrameworkType const& type() const override;
    // The entry of a main-table field, found or made.
    com::Success* valueOfField(ModelOfValue*& out, FrameworkSource* source, ModelOfTableField* field);

    // The list and the condition container.
    ModelOfValue* asValue() override { return this; }
    com::Atomi::Chain* caption() const override { return _caption; }
    ModelOfQuery* query() const override { return const_cast<ModelOfQuery*>(this); }
    void writeDescription(com::String& text) const override;
    com::Success* addContentVariables(FrameworkSource* source, ModelOfContent* content) override;
    com::Success* addFormulaVariables(FrameworkSource* source, ModelOfValue* formula) override;

    using ModelOfQueryFields::table;
    ModelOfQuerySort* defaultSort() const { return _defaultSort; }
    ModelOfQueryField* typeField() const { return _typeField; }
    ModelOfChoiceItem* typeItem() const { return _typeItem; }
    bool withOrdinal() const { return _withOrdinal; }
    // Formula fields whose formulas have an SQL form are selected as SQL expressions and read
    // from their columns, instead of being computed from the row in memory. When every formula of
    // the query has that form, the entries made only for their variables select no column.
    bool formulasInSql() const { return _formulasInSql; }
    void setFormulasInSql(bool inSql) { _formulasInSql = inSql; }

    void dealloc() override;

private:
    void readJoin(FrameworkSourceXml* source);
    void readSort(FrameworkSourceXml* source);
    void addSort(ModelOfQuerySort* sort) { Sorts::addSorted(sort, &ModelOfQuerySort::compare); }
    // The one candidate as an entry of the query: none (or the query itself) and several are
    // reported with the caller's messages.
    static com::Success* singleField(FrameworkSource* source, ModelOfValueSet const& answers, ModelOfQueryField*& out,
                                     char const* notFound, char const* ambiguous);
    // An existing entry found for anything but a formula's variables is asked for in its own right.
    void found(ModelOfQueryField* entry) const;

    bool _withOrdinal;
    bool _formulasInSql = false;
    // While the variables of a formula are being made (not those of a content, which is always
    // rendered in memory).
    bool _makingFormulaVariables = false;
    com::Atom* _name = nullptr;
    com::Retained<com::Atomi::Chain> _caption;
    com::Retained<ModelOfQuerySort> _defaultSort;
    com::Retained<::xml::Item> _sortByXml;
    com::Retained<FrameworkSourceXml> _sortBySource;
    int _valueLevel;
    com::String _title;
    ModelOfQueryField* _typeField = nullptr;
    com::Retained<ModelOfChoiceItem> _typeItem;
};

}  // namespace framework
