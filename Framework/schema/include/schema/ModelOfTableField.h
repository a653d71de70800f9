// The fields of a table: the base of every field kind, the base of the kinds that own a database
// column, the system columns, and the visitor through which database creation walks the kinds.
//
// A field is a child of its table (com::Contains<ModelOfTable, ModelOfTableField>), which owns it
// and keeps its fields in name order. A field retains its natural name and its null-if field; its
// type is a FrameworkType it does not own (a basic type, or the face of a choice list,
// classification or table, which outlives it). A field read from a framework file keeps the
// source of its element and reports its errors there; a field built in code has no source.
//
// Reading goes in two steps (finishAttributes, then readItems once every table has all its
// fields), so that an element may name a field declared after it. No step throws for a fault of
// the file: each fault is one error in the Framework's list, and the answer com::Success::failed
// tells the caller to drop the field.
#pragma once

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfObject.h"

namespace framework {

class ModelOfTable;
class ModelOfTableAddress;
class ModelOfTableAlias;
class ModelOfTableBinary;
class ModelOfTableBoolean;
class ModelOfTableChoice;
class ModelOfTableClassification;
class ModelOfTableContent;
class ModelOfTableDate;
class ModelOfTableEFTSL;
class ModelOfTableFormula;
class ModelOfTableIdentifier;
class ModelOfTableMemo;
class ModelOfTableMoney;
class ModelOfTableNames;
class ModelOfTableNumber;
class ModelOfTablePercent;
class ModelOfTableRefer;
class ModelOfTableSequence;
class ModelOfTableSpecial;
class ModelOfTableStorage;
class ModelOfTableString;
class ModelOfTableSuburb;
class ModelOfTableTime;
class ModelOfTableTimeOfDay;
class ModelOfTableVisitor;

class ModelOfTableField : public ModelOfObject, public com::Contains<ModelOfTable, ModelOfTableField>::Item {
public:
    // Fixed by the kind: what the field is made of (3 is not used).
    enum Group : int { alias = 0, content = 1, formula = 2, storage = 4 };

    // The source is the field's element, or null for a field built in code.
    ModelOfTableField(FrameworkSource* source, Group group, FrameworkType const* type);
    ~ModelOfTableField() override;

    virtual void accept(ModelOfTableVisitor& visitor) = 0;

    // The downcast tests: true with the field as that kind, else false leaving the argument alone.
    virtual bool asAlias(ModelOfTableAlias*& field);
    virtual bool asBinary(ModelOfTableBinary*& field);
    virtual bool asBoolean(ModelOfTableBoolean*& field);
    virtual bool asChoice(ModelOfTableChoice*& field);
    virtual bool asClassification(ModelOfTableClassification*& field);
    virtual bool asContent(ModelOfTableContent*& field);
    virtual bool asDate(ModelOfTableDate*& field);
    virtual bool asEFTSL(ModelOfTableEFTSL*& field);
    virtual bool asFormula(ModelOfTableFormula*& field);
    virtual bool asIdentifier(ModelOfTableIdentifier*& field);
    virtual bool asMemo(ModelOfTableMemo*& field);
    virtual bool asMoney(ModelOfTableMoney*& field);
    virtual bool asNumber(ModelOfTableNumber*& field);
    virtual bool asRefer(ModelOfTableRefer*& field);
    virtual bool asSequence(ModelOfTableSequence*& field);
    virtual bool asSpecial(ModelOfTableSpecial*& field);
    virtual bool asStorage(ModelOfTableStorage*& field);
    virtual bool asString(ModelOfTableString*& field);
    virtual bool asSuburb(ModelOfTableSuburb*& field);
    virtual bool asTime(ModelOfTableTime*& field);
    virtual bool asTimeOfDay(ModelOfTableTimeOfDay*& field);

    // The field's part of the column list from which the structure's hash is made; nothing here.
    virtual void writeXml(::xml::Item* parent);
    // Whether the field has a column of its own in the database table.
    virtual bool isUserField() const;

    // One attribute of the field's element; only "name" here.
    virtual com::Success* readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute);
    // Every attribute through readAttribute, stopping at the first that fails; "Name is missing"
    // when none gave a name.
    virtual com::Success* finishAttributes(ModelOfTable* table);
    // One child element; "title", "abbreviation" and "natural-name" here.
    virtual com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element);
    // Every child item of the element through readElement, then completeNames.
    virtual void readItems(ModelOfTable* table);
    // An empty title becomes the name spelled as words, an empty abbreviation the title.
    virtual void completeNames();

    // Lets go of the table variables the field holds. A variable retains its field, and a field
    // may hold a variable of its own path (a reference restricted by its own value), so the table
    // breaks those cycles before it lets its fields go.
    virtual void releaseVariables();

    // The natural name, when none was given, from the words of the title (localised first when it
    // holds a brace marker).
    void completeNaturalName();

    // Byte order of the names, a null name first: the order of the table's list.
    int compare(ModelOfTableField const* other) const { return com::Atom::compare(_name, other->_name); }

    ModelOfTable* table() const { return parent(); }
    com::String const& abbreviation() const { return _abbreviation; }
    void setAbbreviation(com::String const& text) { _abbreviation = text; }
    bool isPart() const { return _part; }
    void setPart(bool part) { _part = part; }
    Group group() const { return _group; }
    bool immutable() const { return _immutable; }
    void setImmutable(bool flag) { _immutable = flag; }
    bool memory() const { return _memory; }
    void setMemory(bool flag) { _memory = flag; }
    // A secret field (a password hash, a key) is out of reach of outside text, as a secret table.
    bool secret() const { return _secret; }
    void setSecret(bool flag) { _secret = flag; }
    // A code the national statistical files report in capitals without its trailing blanks: no two
    // rows of the table may hold texts that are one code so compared, on any server.
    bool comparedAsCode() const { return _comparedAsCode; }
    void setComparedAsCode(bool flag) { _comparedAsCode = flag; }
    // The column of the same table that keeps a code's comparison form (the code's bytes in
    // capitals, trailing blanks removed, as hexadecimal digits) under a unique key, so that every
    // server finds and refuses a code so compared through an index, byte for byte; null for a
    // field that is no code. Written with the code by its value, never by a record of its own.
    ModelOfTableString* codeKey() const { return _codeKey; }
    void setCodeKey(ModelOfTableString* key) { _codeKey = key; }
    com::Atom* name() const { return _name; }
    void setName(com::Atom* name) { _name = name; }
    com::Atomi::Chain* naturalName() const { return _naturalName; }
    void setNaturalName(com::Atomi::Chain* chain) { _naturalName = chain; }
    bool nullable() const { return _nullable; }
    void setNullable(bool flag) { _nullable = flag; }
    ModelOfTableStorage* nullIf() const { return _nullIf; }
    void setNullIf(ModelOfTableStorage* field);
    com::String const& title() const { return _title; }
    void setTitle(com::String const& text) { _title = text; }
    FrameworkType const& type() const { return *_type; }
    void setType(FrameworkType const* type) { _type = type; }

    void dealloc() override;

private:
    com::String _abbreviation;
    bool _part = false;
    Group _group;
    bool _immutable = false;
    bool _memory = false;
    bool _secret = false;
    bool _comparedAsCode = false;
    ModelOfTableString* _codeKey = nullptr;
    // Whether the element holds more than attributes and comments, for readItems to walk; a field
    // that finishAttributes did not see walks it.
    bool _itemsToRead = true;
    com::Atom* _name = nullptr;
    com::Retained<com::Atomi::Chain> _naturalName;
    bool _nullable = false;
    com::Retained<ModelOfTableStorage> _nullIf;
    com::String _title;
    FrameworkType const* _type;
};

// The kinds that own a database column.
class ModelOfTableStorage : public ModelOfTableField {
public:
    ModelOfTableStorage(FrameworkSource* source, FrameworkType const* type);

    void accept(ModelOfTableVisitor& visitor) override;
    bool asStorage(ModelOfTableStorage*& field) override;
    // A "field" element with the column's type, name and null flag, then the kind's attributes;
    // nothing for a memory field.
    void writeXml(::xml::Item* parent) override;
    // True unless the field lives only in memory.
    bool isUserField() const override;
    // "immutable", "memory" and "null"; e::Assertion "source!=0" for a null source.
    com::Success* readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute) override;
    // "null-if": another storage field of the table, never closing a cycle of null-if links.
    com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element) override;

    // The kind's own attributes of the written column.
    virtual void writeXmlAttributes(::xml::Item* field);
};

// A system column (_ordinal, _singleton, _created, _modified, _archived), made by its table in code.
class ModelOfTableSpecial : public ModelOfTableStorage {
public:
    ModelOfTableSpecial(FrameworkSource* source, FrameworkType const* type);

    void accept(ModelOfTableVisitor& visitor) override;
    bool asSpecial(ModelOfTableSpecial*& field) override;
    // The base field's: a system column takes no storage attributes.
    com::Success* readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute) override;
    // A system column has no element of its own.
    void readItems(ModelOfTable* table) override;
};

// Double dispatch over the field kinds. Each visit but visitField forwards to a more general one,
// so that an implementation overrides only what it cares about. The kinds bring their visits
// with them.
class ModelOfTableVisitor {
public:
    virtual void visitField(ModelOfTableField& field) = 0;
    virtual void visitAddress(ModelOfTableAddress& field);
    virtual void visitAlias(ModelOfTableAlias& field);
    virtual void visitBinary(ModelOfTableBinary& field);
    virtual void visitBoolean(ModelOfTableBoolean& field);
    virtual void visitContent(ModelOfTableContent& field);
    virtual void visitFormula(ModelOfTableFormula& field);
    virtual void visitNames(ModelOfTableNames& field);
    virtual void visitChoice(ModelOfTableChoice& field);
    virtual void visitClassification(ModelOfTableClassification& field);
    virtual void visitDate(ModelOfTableDate& field);
    virtual void visitEFTSL(ModelOfTableEFTSL& field);
    virtual void visitIdentifier(ModelOfTableIdentifier& field);
    virtual void visitMemo(ModelOfTableMemo& field);
    virtual void visitMoney(ModelOfTableMoney& field);
    virtual void visitNumber(ModelOfTableNumber& field);
    virtual void visitPercent(ModelOfTablePercent& field);
    virtual void visitRefer(ModelOfTableRefer& field);
    virtual void visitSpecial(ModelOfTableSpecial& field);
    virtual void visitSequence(ModelOfTableSequence& field);
    virtual void visitStorage(ModelOfTableStorage& field);
    virtual void visitString(ModelOfTableString& field);
    virtual void visitSuburb(ModelOfTableSuburb& field);
    virtual void visitTime(ModelOfTableTime& field);
    virtual void visitTimeOfDay(ModelOfTableTimeOfDay& field);

protected:
    ~ModelOfTableVisitor() = default;
};

}  // namespace framework
