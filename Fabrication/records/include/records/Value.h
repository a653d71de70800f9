// One column of a row held in memory, the list of values a record or query holds, and the alias
// pair that names one table inside a statement.
//
// A Value is bound to one field of the schema and lives in exactly one ValueContainer for its
// whole life; it writes every SQL fragment that concerns its column and binds its own storage.
// The field kinds derive from it and supply the storage: what is pure here. Values are not
// counted: the object that declares them (a record class, a query, a composite value) owns them,
// normally as members; each appends itself to its container when constructed, so declaration
// order is the order of the columns in every statement and of their binding and reading.
//
// A field marked memory has no column: its value writes nothing into an insert, update, select,
// group by or equality condition. The key condition and the column reference do not test it.
//
// Parameters and result columns are numbered by the caller's 16-bit counter (records/Numbering.h).
#pragma once

#include <cstdint>
#include <utility>

#include "containers/adtSetOfInt.h"
#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace odbc {
class Command;
}

namespace framework {
class FrameworkValue;
class ModelOfTable;
class ModelOfTableField;
class ModelOfTableVariable;
}  // namespace framework

namespace fabrication {

class Display;
class Query;
class Record;
class ReferValue;
class SequenceValue;
class SqlSelect;
class SubQuery;
class Value;
class ValueContainer;
class Where;

// The values a grouped query selects.
using SelectedValues = adt::SetOfPointer<Value>;

// The pair (alias, table) that names one table inside a select. The alias equals the table
// name unless another holder in the same statement already uses that name.
class TableAlias {
public:
    void reset();
    // Alias and table both the table's name.
    void setTable(com::Atom* table);
    void setAlias(const com::String& alias);
    bool isAliased() const { return _alias != _table; }
    // The table, answering whether the alias differs from it.
    bool tableName(com::Atom*& table) const;
    com::Atom* alias() const { return _alias; }
    com::Atom* table() const { return _table; }

    // Called on an existing holder of the statement while another (naming) is given an alias:
    // raises the candidate past this holder's alias when both name the same table. A candidate
    // that sorts after the alias stays; one that sorts before becomes the alias; then the last
    // character, a digit, counts one on, or "1" is appended: Person, Person1, Person2 ...
    void avoid(const TableAlias& naming, com::String& candidate) const;

private:
    com::Atom* _alias = nullptr;
    com::Atom* _table = nullptr;
};

class Value : public com::DisableCopying, public com::Contains<ValueContainer, Value>::Item {
public:
    // The model is required (assertion "model").
    Value(ValueContainer& container, framework::ModelOfTableField* model);
    // Both are required (assertions "container", then "model").
    Value(ValueContainer* container, framework::ModelOfTableField* model);
    // A value that stands for the identity column of what it holds: no field model.
    explicit Value(ValueContainer* container);
    ~Value() override;

    ValueContainer* container() const { return parent(); }
    framework::ModelOfTableField* model() const { return _model; }
    // The column: the field's name, or "_identity" without a field.
    com::Atom* name() const;
    // Whether the field has no database column.
    bool isMemory() const;
    // When set, an ordinary save writes this column although its field is immutable.
    bool writeImmutable() const { return _writeImmutable; }
    void setWriteImmutable(bool flag) { _writeImmutable = flag; }

    bool containerAsQuery(Query*& query) const;
    bool containerAsWhere(Where*& where) const;
    // Adds a condition about the value, through one of the Where's add operations, to the Where of
    // the query that holds it; nothing when the holder has none.
    template <class Kind, class... Parameters, class... Arguments>
    static void addToHolder(Kind& value, void (Where::*add)(Kind&, Parameters...), Arguments&&... arguments)
    {
        Where* where = nullptr;
        if (value.containerAsWhere(where))
            (where->*add)(value, std::forward<Arguments>(arguments)...);
    }

    // Conditions on the column that serve every kind: "is null" and "is not null", and the
    // patterns, bound as text (as passed, "%text%" for contains, "text%" for starts with). Each
    // lands in the Where of the query that holds the value; nothing when no query holds it.
    void whereNull();
    void whereNotNull();
    void whereLike(const com::String& pattern);
    void whereNotLike(const com::String& pattern);
    void whereContains(const com::String& text);
    void whereNotContains(const com::String& text);
    void whereStartsWith(const com::String& text);
    void whereNotStartsWith(const com::String& text);

    // The formula face; e::NotWrittenYet for a kind without one.
    virtual framework::FrameworkValue* frameworkValue();
    // Blank content, not marked as a change.
    virtual void clear() = 0;
    virtual bool containsValue(const Value* value) const;
    virtual com::Atom* tableAlias() const;
    virtual bool containerTable(com::Atom*& table) const;
    virtual bool findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table);
    virtual bool findReferTo(ReferValue*& refer, const framework::ModelOfTable* table);
    virtual bool findValue(Value*& value, const framework::ModelOfTableField* model);
    virtual bool isNull() const = 0;
    virtual void setNull() = 0;
    // The alias under which the values held inside this one are selected.
    virtual com::Atom* valuesAlias() const;
    // The content as a page shows it: the display text as plain text (nothing when it is empty);
    // writeShort the short form, the same here.
    virtual void write(Display& display);
    virtual void writeShort(Display& display);
    // The text write shows; e::NotWrittenYet for a kind that has none.
    virtual com::String displayText() const;
    // The storage as the next result column, or read from it after a fetch.
    virtual void bindColumn(odbc::Command& command, std::uint16_t& column) = 0;
    virtual void bindColumnIfSelected(odbc::Command& command, const SelectedValues& selected, std::uint16_t& column);
    virtual void getData(odbc::Command& command, std::uint16_t& column) = 0;
    // Values that hold an alias pair raise the candidate past it (TableAlias::avoid) and recurse.
    virtual void makeAliases(const TableAlias& naming, com::String& candidate);
    // The storage as the next input parameter.
    virtual void bindParameter(odbc::Command& command, std::uint16_t& parameter) = 0;
    virtual void afterInsert(odbc::Command& command);
    virtual void beforeInsert(odbc::Command& command);
    // True where those two act (numbering, sequences): the row then goes in by an insert of its own.
    virtual bool actsAroundInsert() const { return false; }
    // True when a save would write this value's null into a column that takes none, so that the
    // save stops before the server refuses the row. Only the stored kinds and references answer
    // (through nullInRequiredColumn); a value that fills its column itself (numbering, stamps,
    // archiving, computed values, the owner's reference of a child) never does.
    virtual bool lacksRequired() const { return false; }
    // The content of a value of the same kind.
    virtual void assign(const Value& other) = 0;
    virtual void writeJoin(SqlSelect& select);
    virtual void writeSelectColumnIfSelected(SqlSelect& select, const SelectedValues& selected);
    virtual void writeGroupByIfSelected(SqlSelect& select, const SelectedValues& selected, bool& first);
    virtual void writeInsertColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter);
    virtual void writeInsertValue(com::String& text);
    // " where" for the statement's first parameter, else " and": the first key column of a
    // statement without earlier parameters and the columns that follow it.
    virtual void writeWhereEquals(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter);
    virtual void writeKeyCondition(com::String& text, odbc::Command& command, std::uint16_t& parameter);
    virtual void writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column);
    virtual void columnReference(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter);
    virtual void writeUpdateColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter);

protected:
    // Null, in a column of its own that the table declares not null: neither a part of a
    // composite (which follows its leading part), a special column nor a memory field.
    bool nullInRequiredColumn() const;

private:
    bool _writeImmutable = false;
    framework::ModelOfTableField* _model;
};

// A value whose content stands for an integer key: the item number of a choice, the identity a
// reference holds. Picker checks look values of this kind up to restrict what they offer.
class RestrictValue : public Value {
public:
    using Value::Value;
    virtual std::int32_t key() const = 0;
};

// The values of a record, query or composite value, in construction order. Destroying the
// container unlinks the values still listed without destroying them.
class ValueContainer : public com::Contains<ValueContainer, Value> {
public:
    using Values = com::Contains<ValueContainer, Value>;

    ValueContainer() = default;
    virtual ~ValueContainer();

    // Gives the pair of a holder about to be joined into this container's statement its alias.
    virtual void makeAlias(TableAlias& alias) = 0;
    virtual bool findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table) = 0;
    virtual bool findParentByField(Record*& record, const framework::ModelOfTableField* field);
    // The first value of this list (not inside values) of the field.
    virtual bool findValue(Value*& value, const framework::ModelOfTableField* model);
    virtual std::int32_t identity() const = 0;
    virtual bool isNew() const = 0;
    virtual bool asQuery(Query*& query) = 0;
    virtual bool asRecord(Record*& record) = 0;
    virtual bool asWhere(Where*& where) = 0;
    virtual bool isExtension() const = 0;
    virtual bool isQuery(const Query* query) const;
    // The sub-queries of a statement are listed with the record that writes it: e::ShouldNotGetHere
    // for a container that belongs to none.
    virtual void addSubQuery(SubQuery& subQuery);
    virtual void removeSubQuery(SubQuery& subQuery);
    // Sequences belong to records: e::ShouldNotGetHere elsewhere.
    virtual void nextInSequence(odbc::Command& command, SequenceValue& value);
    virtual void moveDownInSequence(SequenceValue& value);
    virtual void moveUpInSequence(SequenceValue& value);
    virtual com::Atom* alias() const = 0;
    // The column that holds the identity of the container's row: "_identity" for every kind.
    virtual com::Atom* identityColumn() const = 0;
    virtual bool tableName(com::Atom*& table) const = 0;
    virtual framework::ModelOfTable* model() const = 0;

    bool containsValue(const Value* value) const;
    // The first value answering Value::findValue, so values inside references are found too.
    bool findDeepValue(Value*& value, const framework::ModelOfTableField* model);
    // The same two searches for a value of one kind: false when none is found, e::Assertion
    // "answer" when the value found is of another kind.
    template <class Kind>
    bool findValueOf(Kind*& answer, const framework::ModelOfTableField* model)
    {
        Value* value = nullptr;
        return findValue(value, model) && typed(answer, value);
    }
    template <class Kind>
    bool findDeepValueOf(Kind*& answer, const framework::ModelOfTableField* model)
    {
        Value* value = nullptr;
        return findDeepValue(value, model) && typed(answer, value);
    }
    bool findContainerOfTableInValues(ValueContainer*& container, const framework::ModelOfTable* table);
    // The value that holds a variable of the table model: a field of this container, or one
    // reached through references (assertions "variable!=0", and "refer" when a step of the path
    // is not a reference).
    bool findValueOfVariable(Value*& value, framework::ModelOfTableVariable* variable);
    bool frameworkValueOfVariable(framework::FrameworkValue*& value, framework::ModelOfTableVariable* variable);
    bool findReferToInValues(ReferValue*& refer, const framework::ModelOfTable* table);

private:
    template <class Kind>
    static bool typed(Kind*& answer, Value* value)
    {
        answer = dynamic_cast<Kind*>(value);
        COM_ASSERT(answer);
        return true;
    }
};

}  // namespace fabrication
