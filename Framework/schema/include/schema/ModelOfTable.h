// One table of the schema, held by the Framework in the order of its name.
//
// A table is four things at once: a model object that reports at the place it was declared; the
// root container of the table variables that paths resolved from it have made (joins grow on
// demand and are reused); a scope in which formulas over a row look names up; and a value type,
// the type of a value that identifies one of its rows (type(), a kind of Identity), with two
// derived types, the type of an editable record (its alter type: a kind of the table's type and
// of Alter) and of a query over its rows (its query type: a kind of the table's type and of
// Query). The faces are held inside the table and live as long as it.
//
// The table owns its fields (in name order; the system columns, made first, lead because their
// names begin with "_"), its unique keys and its indexes (each in name order), its affects (in the order declared) and
// its three summaries. A table read from a framework file is read in two passes: its attributes
// when the file's root is walked, its child elements once every table exists. The pointers to particular fields
// (_ordinal, _super and the others) point into that list and hold no reference. dealloc unlinks
// every variable, key and field before the table goes; the Framework calls releaseChildren on
// every table first, since joins between tables retain each other.
#pragma once

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfContext.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfTableAffect.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIndex.h"
#include "schema/ModelOfTableSuggest.h"
#include "schema/ModelOfTableUnique.h"
#include "schema/ModelOfTableVariable.h"

namespace framework {

class Framework;

class ModelOfTable : public ModelOfObject,
                     public ModelOfTableVariableContainer,
                     public com::Contains<Framework, ModelOfTable>::Item,
                     public com::Contains<ModelOfTable, ModelOfTableField>,
                     public com::Contains<ModelOfTable, ModelOfTableUnique>,
                     public com::Contains<ModelOfTable, ModelOfTableIndex>,
                     public com::Contains<ModelOfTable, ModelOfTableAffect>,
                     public ModelOfScope {
public:
    using Affects = com::Contains<ModelOfTable, ModelOfTableAffect>;
    using Fields = com::Contains<ModelOfTable, ModelOfTableField>;
    using Indexes = com::Contains<ModelOfTable, ModelOfTableIndex>;
    using Uniques = com::Contains<ModelOfTable, ModelOfTableUnique>;

    // A type the table carries: named after the table, its typeOfIdentity gives the table.
    class Face : public com::DisableCopying, public FrameworkType {
    public:
        // The title format takes the table's name.
        Face(ModelOfTable* table, FrameworkType const* base, FrameworkType const* secondBase, char const* titleFormat)
            : FrameworkType(base, secondBase), _table(table), _titleFormat(titleFormat)
        {}
        com::Atom* name() const override;
        bool typeOfIdentity(ModelOfTable*& table) const override;
        com::String title() const override;
        ModelOfTable* table() const { return _table; }

    private:
        ModelOfTable* _table;
        char const* _titleFormat;
    };

    // The type of a value that identifies a row: a kind of Identity, "Table of %s".
    class TableType : public Face {
    public:
        explicit TableType(ModelOfTable* table);
    };

    // The type of an editable record: a kind of the table's type and of Alter, "Alter of %s".
    class AlterType : public Face {
    public:
        explicit AlterType(ModelOfTable* table);
    };

    // The type of a query over the rows: a kind of the table's type and of Query, "Query of %s".
    class QueryType : public Face {
    public:
        explicit QueryType(ModelOfTable* table);
    };

    // Empty lists, null pointers, modified set and the other flags clear. Both out of line:
    // unlinking from the Framework's list needs the whole Framework.
    explicit ModelOfTable(FrameworkSource* source);
    ~ModelOfTable() override;

    // The variable container and the scope.
    bool asTable(ModelOfTable*& table) override;
    ModelOfTable* containerTable() override { return this; }
    // A path resolved in the table's own container; "Not expecting a fully qualified name" for a
    // qualified one.
    com::Success* findName(ModelOfValueSet& answers, FrameworkSource* source, com::Atom* name, bool qualified) override;
    // A table does not resolve word chains: failed, with a message only for a qualified or
    // punctuated one.
    com::Success* findPath(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path, bool qualified,
                           bool punctuated) override;
    // e::NotWrittenYet.
    com::Success* checkScope(ModelOfValueSet& answers, FrameworkSource* source, ModelOfTable* table) override;
    com::Atom* scopeName() const override { return _name; }
    com::Atomi::Chain* scopeNaturalName() const override { return _naturalName; }

    // The attributes of the table's element: the name (refused when a table, aliased table or
    // choice list has it already, dropping the table) and the flags; then the system columns.
    com::Success* readAttributes(Framework* framework);
    // The child elements: fields (in name order; a field whose attributes fail is dropped), keys,
    // affects, captions and summaries. Every fault is reported and reading goes on.
    void readElements();

    // The title and abbreviation from the name, then the system columns the flags ask for
    // (_ordinal always; _singleton; _created and _modified, which archived implies; _archived).
    // Once per table, after its name and flags are set.
    void addSystemFields();
    // A field (or key) enters in name order, after those of an equal name.
    void addField(ModelOfTableField* field);
    void addUnique(ModelOfTableUnique* unique) { Uniques::addSorted(unique, &ModelOfTableUnique::compare); }
    void addIndex(ModelOfTableIndex* index) { Indexes::addSorted(index, &ModelOfTableIndex::compare); }
    // Affects stay in the order they were declared.
    void addAffect(ModelOfTableAffect* affect) { Affects::add(affect); }
    // The natural names of the table and its fields, where none was given, from their titles.
    void completeNames();

    bool findFieldByName(ModelOfTableField*& field, com::Atom const* name) const;
    // The "name" attribute of a reader's element (a unique's or an affect's "field") as a field of
    // this table: "Name already set" at a second, "Field not defined" (failed) for a name that is
    // no field here, "Name is missing" (failed) without one.
    com::Success* readFieldName(ModelOfObject const* reader, ModelOfTableField*& field) const;
    // The named field as that kind, for code that knows the schema: e::Assertion when it is
    // missing or of another kind.
    ModelOfTableBoolean* fieldBoolean(com::Atom const* name) const;
    ModelOfTableChoice* fieldChoice(com::Atom const* name) const;
    ModelOfTableMoney* fieldMoney(com::Atom const* name) const;
    ModelOfTableNumber* fieldNumber(com::Atom const* name) const;
    ModelOfTableRefer* fieldRefer(com::Atom const* name) const;
    // The references named createdBy and modifiedBy.
    ModelOfTableRefer* createdByField() const;
    ModelOfTableRefer* modifiedByField() const;
    bool firstUnique(ModelOfTableUnique*& unique) const;
    bool findUniqueByName(ModelOfTableUnique*& unique, com::Atom const* name) const;
    bool findIndexByName(ModelOfTableIndex*& index, com::Atom const* name) const;
    // The reference by which another table (a cousin) is tied one to one to this one: a unique key
    // of the cousin made of that reference alone. Null and succeeded when no key qualifies;
    // "ModelOfTable, %s, not found" at the source when no table has that name.
    com::Success* findCousinRefer(ModelOfTableRefer*& refer, FrameworkSource* source, com::Atom* name);
    // The same by natural name, where the first field of each key counts whatever the key's length;
    // templates name cousins so, and a secret one is refused (refuseSecret).
    com::Success* findCousinReferByNaturalName(ModelOfTableRefer*& refer, FrameworkSource* source,
                                               com::Atomi::Chain* name);
    bool hasFieldNaturallyNamed(com::Atomi::Chain const* words) const;
    // A dotted path from this table to the variable of its last name, through references (and a
    // cousin table for a name with a capital initial); the joins on the way are made or reused.
    // Names that match nothing are reported at the source; joins made before stay.
    com::Success* resolveVariable(ModelOfTableVariable*& variable, FrameworkSource* source, com::Atom* name);
    static com::Success* resolveVariable(ModelOfTable* table, ModelOfTableVariableContainer* container,
                                         ModelOfTableVariable*& variable, FrameworkSource* source, com::Atom* name);
    // The super-field: e::Assertion unless it is this table's first reference of strength Super.
    void setSuper(ModelOfTableRefer* as);
    // The structure element: the name, the flags that are set, the columns, the keys and the
    // indexes; nothing for a memory table.
    void writeXml(::xml::Item* parent);
    // Unlinks and releases the variables, keys, indexes and fields.
    void releaseChildren();

    com::Atom* name() const { return _name; }
    // A table of a framework's list tells the framework, which finds its tables by name.
    void setName(com::Atom* name);
    com::Atomi::Chain* naturalName() const { return _naturalName; }
    void setNaturalName(com::Atomi::Chain* naturalName) { _naturalName = naturalName; }
    com::String const& title() const { return _title; }
    void setTitle(com::String const& title) { _title = title; }
    com::String const& abbreviation() const { return _abbreviation; }
    void setAbbreviation(com::String const& abbreviation) { _abbreviation = abbreviation; }
    bool isArchived() const { return _isArchived; }
    void setArchived(bool flag) { _isArchived = flag; }
    bool isCustomSave() const { return _isCustomSave; }
    void setCustomSave(bool flag) { _isCustomSave = flag; }
    bool isMemory() const { return _isMemory; }
    void setMemory(bool flag) { _isMemory = flag; }
    bool isModified() const { return _isModified; }
    void setModified(bool flag) { _isModified = flag; }
    bool isSingleton() const { return _isSingleton; }
    void setSingleton(bool flag) { _isSingleton = flag; }
    // A secret table (the settings that open sealed secrets, the key stores) is out of reach of
    // every name that outside text gives: templates, their queries and paths. The program's own
    // code reads it as any other.
    bool isSecret() const { return _isSecret; }
    void setSecret(bool flag) { _isSecret = flag; }
    // Secret, or a sub-type of a secret table (through its super field, at any depth): each of its
    // rows is a row of the secret table, whose fields its captions reach. Every name that outside
    // text gives refuses such a table as it refuses the secret one.
    bool reachesSecret() const;

    ModelOfTableField* archivedField() const { return _archived; }
    ModelOfTableRefer* container() const { return _container; }
    void setContainer(ModelOfTableRefer* refer) { _container = refer; }
    ModelOfTableField* createdField() const { return _created; }
    ModelOfTableField* modifiedField() const { return _modified; }
    ModelOfTableField* ordinalField() const { return _ordinal; }
    ModelOfTableField* singletonField() const { return _singleton; }
    ModelOfTableRefer* super() const { return _super; }
    // The named field sets, or null.
    ModelOfTableSummary* summary() const { return _summary; }
    ModelOfTableSummary* referSummary() const { return _referSummary; }
    ModelOfTableSummary* referFields() const { return _referFields; }
    // The fields its records are suggested by, or null.
    ModelOfTableSuggest* suggest() const { return _suggest; }

    FrameworkType const& type() const { return _type; }
    AlterType const& alterType() const { return _alterType; }
    QueryType const& queryType() const { return _queryType; }

    // Byte order of the names, a null name first: the order of the Framework's list.
    int compare(ModelOfTable const* other) const { return com::Atom::compare(_name, other->_name); }

    void dealloc() override;

private:
    void readField(FrameworkSourceXml* source, ModelOfTableField* field);
    void readCaption(FrameworkSourceXml* source, com::Atom* element);
    void readSummary(FrameworkSourceXml* source, com::Retained<ModelOfTableSummary>& summary, char const* repeated);

    ModelOfTableSpecial* addSystemField(com::Atom* name, FrameworkType const& type, com::String const& title);

    com::String _abbreviation;
    AlterType _alterType;
    ModelOfTableField* _archived = nullptr;
    ModelOfTableRefer* _container = nullptr;
    ModelOfTableField* _created = nullptr;
    bool _isCustomSave = false;
    bool _isArchived = false;
    bool _isModified = true;
    bool _isSingleton = false;
    bool _isMemory = false;
    bool _isSecret = false;
    ModelOfTableField* _modified = nullptr;
    com::Atom* _name = nullptr;
    com::Retained<com::Atomi::Chain> _naturalName;
    ModelOfTableField* _ordinal = nullptr;
    QueryType _queryType;
    ModelOfTableField* _singleton = nullptr;
    com::Retained<ModelOfTableSuggest> _suggest;
    ModelOfTableRefer* _super = nullptr;
    com::Retained<ModelOfTableSummary> _referFields;
    com::Retained<ModelOfTableSummary> _referSummary;
    com::Retained<ModelOfTableSummary> _summary;
    com::String _title;
    TableType _type;
};

// A secret table or field that outside text named: "%s is not available to reports" with the words
// it was named by, at the source. The error says nothing of what it holds. What a field's name
// reaches is formula/SecretReach.h.
com::Success* refuseSecret(FrameworkSource* source, com::Atomi::Chain const* named);
com::Success* refuseSecret(FrameworkSource* source, com::Atom const* named);

}  // namespace framework
