// Reference fields: a column that keeps the identity of a row of another table (or of its own),
// with the options the record and entry layers read from the model: the text shown for a null
// reference, a restriction of the rows that may be referred to, the fields of the referred table
// that a change affects, the name under which referring rows are contained, and the
// classification field whose codes preload the rows of a container.
//
// The referred table is bound while the attributes are read (every table exists by then) and
// gives the field its type, the table's own. The field retains its restriction variables, its
// preload field and the source of its "affect" element until readAffects reads it; it owns its
// affects, in the order of their fields' names. The referred table is not retained: the Framework
// owns both tables.
#pragma once

#include "schema/ModelOfTableField.h"

namespace framework {

class ModelOfTableRefer;
class ModelOfTableVariable;

// One field of the referred table that a change of the reference affects.
class ModelOfTableReferAffect : public ModelOfObject,
                                public com::Contains<ModelOfTableRefer, ModelOfTableReferAffect>::Item {
public:
    explicit ModelOfTableReferAffect(FrameworkSource* source);
    ~ModelOfTableReferAffect() override;

    // Byte order of the fields' names; an equal name goes after.
    int compare(ModelOfTableReferAffect const* other) const;

    ModelOfTableField* field() const { return _field; }

private:
    friend class ModelOfTableRefer;

    // The "field" element's "name" in the referred table; failed when it names none or is missing.
    com::Success* read(ModelOfTable* referred);

    ModelOfTableField* _field = nullptr;
};

class ModelOfTableRefer : public ModelOfTableStorage, public com::Contains<ModelOfTableRefer, ModelOfTableReferAffect> {
public:
    using Affects = com::Contains<ModelOfTableRefer, ModelOfTableReferAffect>;

    // Fixed by the element: refer-, parent-, container-, extend- and super-field.
    enum Strength : int { Refer = 0, Parent = 1, Container = 2, Extend = 3, Super = 4 };
    // Which rows may be referred to: those whose restrict field holds the referring row (self),
    // the value of another field (field), false (no) or true (yes).
    enum RestrictMode : int { RestrictNone = 0, RestrictSelf = 1, RestrictField = 2, RestrictNo = 3, RestrictYes = 4 };

    ModelOfTableRefer(FrameworkSource* source, Strength strength);
    ~ModelOfTableRefer() override;

    void accept(ModelOfTableVisitor& visitor) override;
    bool asRefer(ModelOfTableRefer*& field) override;
    // "table": binds the referred table (an aliased table gives the table it stands for).
    com::Success* readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute) override;
    // "Table is missing" when no table was bound.
    com::Success* finishAttributes(ModelOfTable* table) override;
    // "affect", "contained", "display", "restrict" and "preload", each where its strength allows.
    com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element) override;
    // The contained name defaults to the name of the field's own table.
    void readItems(ModelOfTable* table) override;
    // A field named after its table ("agent" for Agent) takes the title "{Agent}".
    void completeNames() override;
    // The restriction's variables.
    void releaseVariables() override;
    // "refer" with the referred table's name.
    void writeXmlAttributes(::xml::Item* field) override;

    // Reads the "affect" element kept by readElement, once every table has all its fields;
    // e::Assertion "_refer" for a reference without a table.
    void readAffects();
    // An extend-field needs a unique key of its table made of it alone.
    com::Success* findExtendUnique();

    // Binds the referred table and takes its type; e::Assertion "as" for a null table.
    void setTable(ModelOfTable* as);

    ModelOfTable* refer() const { return _refer; }
    Strength strength() const { return _strength; }
    com::Atom* contained() const { return _contained; }
    void setContained(com::Atom* name) { _contained = name; }
    bool hasNullDisplay() const { return _hasNullDisplay; }
    com::String const& nullDisplay() const { return _nullDisplay; }
    void setNullDisplay(com::String const& text);
    ModelOfTableClassification* preload() const;
    ModelOfTableField* preloadField() const { return _preload; }
    ModelOfTableVariable* restrictField() const { return _restrictField; }
    RestrictMode restrictMode() const { return _restrictMode; }
    ModelOfTableVariable* restrictValue() const { return _restrictValue; }
    // The builder's restriction; the value only for RestrictField.
    void setRestrict(ModelOfTableVariable* field, RestrictMode mode, ModelOfTableVariable* value);

    void dealloc() override;

private:
    com::Success* readRestrict(ModelOfTable* table, FrameworkSourceXml* source);

    com::Retained<FrameworkSourceXml> _affectSource;
    com::Atom* _contained = nullptr;
    bool _hasNullDisplay = false;
    com::String _nullDisplay;
    com::Retained<ModelOfTableField> _preload;  // a classification field
    ModelOfTable* _refer = nullptr;
    com::Retained<ModelOfTableVariable> _restrictField;
    RestrictMode _restrictMode = RestrictNone;
    com::Retained<ModelOfTableVariable> _restrictValue;
    Strength _strength;
};

}  // namespace framework
