// The kinds of result columns of a running query (only the query makes them; its users see them
// as values of their kinds).
#pragma once

#include "core/comObject.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcLongData.h"
#include "query/FrameworkQuery.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"

namespace framework {

// The kinds over an integer column.
class FrameworkQueryInteger : public FrameworkQueryField {
public:
    using FrameworkQueryField::FrameworkQueryField;
    void read(odbc::Command* command) override;
    // Also what setNull() does, through FrameworkQueryColumn.
    void clear() override { _buffer.setNull(); }

protected:
    // Filled by read(); the getters and setters of the derived kinds work on it directly, so a set
    // value lasts until the next read or clear.
    odbc::Integer _buffer;
};

// The answers every kind gives the same way, over the column and its buffer.
template <class Base, class Value>
class FrameworkQueryColumn : public Base, public Value {
public:
    using Base::Base;
    // Base brings the buffer with read() and clear(), Value the interface users see. The object
    // has two bases, so the conversion to FrameworkValue is made here, where both are known.
    FrameworkValue* asValue() override { return this; }
    // Base is a template parameter, so its members are found only through this->. A Base used here
    // must have a member named _buffer with isNull().
    bool isNull() const override { return this->_buffer.isNull(); }
    // Answered by the model, not by the value: a column may be nullable and hold a value.
    bool nullable() const override { return this->modelNullable(); }
    void setNull() override { this->clear(); }
    com::String title() const override { return this->modelTitle(); }
};

// The truth value is kept in the integer buffer. boolean() can only say true or false, so NULL has
// to be asked for with isNull().
class FrameworkQueryBoolean : public FrameworkQueryColumn<FrameworkQueryInteger, FrameworkValueBoolean> {
public:
    using FrameworkQueryColumn::FrameworkQueryColumn;
    bool boolean() const override { return _buffer.isTrue(); }
    void setBoolean(bool value) override { _buffer.setBoolean(value); }
    FrameworkType const& valueType() const override { return frameworkType::boolean; }
};

class FrameworkQueryChoice : public FrameworkQueryColumn<FrameworkQueryInteger, FrameworkValueChoice> {
public:
    // The inherited constructor takes the model alone; this kind also needs the choice, through
    // which it finds its items and its type.
    FrameworkQueryChoice(ModelOfQueryField* model, ModelOfChoice* choice) : FrameworkQueryColumn(model), _choice(choice)
    {}
    ModelOfChoice* choice() const override { return _choice; }
    // The item of the stored identity (identity 0 when NULL); none when no item has it.
    ModelOfChoiceItem* item() const override;
    void setItem(ModelOfChoiceItem* item) override;
    FrameworkType const& valueType() const override;

private:
    // Retained, because item() and valueType() go through it for as long as the column lives.
    com::Retained<ModelOfChoice> _choice;
};

// Writes a whole class for a kind that is a plain int. For FrameworkQueryMoney that gives money()
// and setMoney(int) over the buffer and frameworkType::money as its type. The number passes
// through as stored, with no scaling.
#define FRAMEWORK_QUERY_INTEGER_KIND(Name, Value, getter, setter, type)                                                \
    class Name : public FrameworkQueryColumn<FrameworkQueryInteger, Value> {                                           \
    public:                                                                                                            \
        using FrameworkQueryColumn::FrameworkQueryColumn;                                                              \
        int getter() const override { return _buffer.value(); }                                                        \
        void setter(int value) override { _buffer.set(value); }                                                        \
        FrameworkType const& valueType() const override { return frameworkType::type; }                                \
    };
// A further kind needs one more line before the #undef. The accessors are marked override, so its
// value class must declare an int getter and a setter taking an int under exactly the names given.
FRAMEWORK_QUERY_INTEGER_KIND(FrameworkQueryEFTSL, FrameworkValueEFTSL, eftsl, setEFTSL, EFTSL)
FRAMEWORK_QUERY_INTEGER_KIND(FrameworkQueryMoney, FrameworkValueMoney, money, setMoney, money)
FRAMEWORK_QUERY_INTEGER_KIND(FrameworkQueryNumber, FrameworkValueNumber, number, setNumber, number)
#undef FRAMEWORK_QUERY_INTEGER_KIND

// The identity of a joined row.
class FrameworkQueryRefer : public FrameworkQueryColumn<FrameworkQueryInteger, FrameworkValueIdentity> {
public:
    FrameworkQueryRefer(ModelOfQueryField* model, ModelOfTable* table) : FrameworkQueryColumn(model), _table(table) {}
    // Does not test for NULL itself; isNull() tells whether there is an identity at all.
    int identity() const override { return _buffer.value(); }
    // e::Assertion "model()->valueType().typeIs(table->type())".
    void setIdentity(int identity, ModelOfTable* table) override;
    // Forwarded to the query that holds the column: its moves change the row.
    bool addRewinder(FrameworkQueryRewinder* rewinder) override;
    FrameworkType const& valueType() const override;

private:
    // A plain pointer, unlike the retained choice and classification of the other kinds: the table
    // must outlive the column.
    ModelOfTable* _table;
};

// The kinds over a character column of the field's length.
class FrameworkQueryText : public FrameworkQueryField {
public:
    // The length is fixed for the life of the column; read() and the setters of the derived kinds
    // share the one buffer.
    FrameworkQueryText(ModelOfQueryField* model, int length);
    void read(odbc::Command* command) override;
    void clear() override { _buffer.setNull(); }

protected:
    odbc::CharN _buffer;
};

// Its type is the one the model field declares, not a fixed frameworkType as for the suburb below,
// so the field's own string type reaches the users.
class FrameworkQueryString : public FrameworkQueryColumn<FrameworkQueryText, FrameworkValueString> {
public:
    using FrameworkQueryColumn::FrameworkQueryColumn;
    com::String string() const override { return _buffer.toString(); }
    void setString(com::String const& text) override { _buffer.setString(text); }
    FrameworkType const& valueType() const override { return model()->type(); }
};

// Handles its buffer just as the string kind does; it is a class of its own so that users see a
// FrameworkValueSuburb with the suburb type.
class FrameworkQuerySuburb : public FrameworkQueryColumn<FrameworkQueryText, FrameworkValueSuburb> {
public:
    using FrameworkQueryColumn::FrameworkQueryColumn;
    com::String string() const override { return _buffer.toString(); }
    void setString(com::String const& text) override { _buffer.setString(text); }
    FrameworkType const& valueType() const override { return frameworkType::suburb; }
};

// The column carries only the code. The description is not fetched with the row but looked up in
// the classification when asked for.
class FrameworkQueryClassification : public FrameworkQueryColumn<FrameworkQueryText, FrameworkValueClassification> {
public:
    // The classification must not be null: its code length sizes the buffer. The parameter is used
    // for that because the base is built before _classification is set.
    FrameworkQueryClassification(ModelOfQueryField* model, ModelOfClassification* classification)
        : FrameworkQueryColumn(model, classification->codeLength()), _classification(classification)
    {}
    ModelOfClassification* classification() const override { return _classification; }
    com::String code() const override { return _buffer.toString(); }
    // Empty when the classification does not hold the code.
    com::String description() const override;
    com::String descriptionInState(com::State state) const override;
    // The code is not looked up here; one the classification does not hold shows only as an empty
    // description.
    void setCode(com::String const& code) override { _buffer.setString(code); }
    FrameworkType const& valueType() const override;

private:
    com::Retained<ModelOfClassification> _classification;
};

// Holds just the buffer and its reading, which is what FrameworkQueryColumn expects of its Base;
// FrameworkQueryDate adds the value interface.
class FrameworkQueryDateBuffer : public FrameworkQueryField {
public:
    using FrameworkQueryField::FrameworkQueryField;
    void read(odbc::Command* command) override;
    void clear() override { _buffer.setNull(); }

protected:
    odbc::Date _buffer;
};

class FrameworkQueryDate : public FrameworkQueryColumn<FrameworkQueryDateBuffer, FrameworkValueDate> {
public:
    using FrameworkQueryColumn::FrameworkQueryColumn;
    // Dates go in and out as a com::Clock; the buffer does the conversion both ways.
    com::Clock date() const override { return _buffer.clock(); }
    void setDate(com::Clock const& date) override { _buffer.setClock(date); }
    FrameworkType const& valueType() const override { return frameworkType::date; }
};

// A date and time, or a time of day (kept as a timestamp).
class FrameworkQueryTime : public FrameworkQueryField {
public:
    using FrameworkQueryField::FrameworkQueryField;
    void read(odbc::Command* command) override;
    void clear() override { _buffer.setNull(); }

protected:
    // Shared by the two kinds below, which read and clear it alike and differ in their accessors
    // and type.
    odbc::Time _buffer;
};

class FrameworkQueryDateTime : public FrameworkQueryColumn<FrameworkQueryTime, FrameworkValueTime> {
public:
    using FrameworkQueryColumn::FrameworkQueryColumn;
    com::Clock time() const override { return _buffer.clock(); }
    void setTime(com::Clock const& time) override { _buffer.setClock(time); }
    FrameworkType const& valueType() const override { return frameworkType::time; }
};

// The clock is passed on unchanged in both directions; only the interface and the type mark it as
// a time of day.
class FrameworkQueryTimeOfDay : public FrameworkQueryColumn<FrameworkQueryTime, FrameworkValueTimeOfDay> {
public:
    using FrameworkQueryColumn::FrameworkQueryColumn;
    com::Clock timeOfDay() const override { return _buffer.clock(); }
    void setTimeOfDay(com::Clock const& time) override { _buffer.setClock(time); }
    FrameworkType const& valueType() const override { return frameworkType::timeOfDay; }
};

// Takes no length, unlike the character kind: long text has its own buffer type, and the inherited
// constructor with the model is enough.
class FrameworkQueryMemoBuffer : public FrameworkQueryField {
public:
    using FrameworkQueryField::FrameworkQueryField;
    void read(odbc::Command* command) override;
    void clear() override { _buffer.setNull(); }

protected:
    odbc::Memo _buffer;
};

class FrameworkQueryMemo : public FrameworkQueryColumn<FrameworkQueryMemoBuffer, FrameworkValueMemo> {
public:
    using FrameworkQueryColumn::FrameworkQueryColumn;
    // Builds the text from the buffer on each call, so a caller that needs it repeatedly does well
    // to keep the result.
    com::String memo() const override;
    void setMemo(com::String const& memo) override { _buffer.setString(memo); }
    FrameworkType const& valueType() const override { return frameworkType::memo; }
};

// A content field of the row: no column of its own; its table variables read the row's columns.
class FrameworkQueryContent : public FrameworkQueryField, public FrameworkValueContent, public FrameworkScopeOfContent {
public:
    using FrameworkQueryField::FrameworkQueryField;
    // There is nothing to fetch, so the command is left alone. Having no buffer is also why this
    // class does not build on FrameworkQueryColumn, whose isNull() needs one, and gives the common
    // answers itself.
    void read(odbc::Command*) override {}
    void clear() override {}
    FrameworkValue* asValue() override { return this; }
    // Never NULL, even where nullable() says the field may be: there is no stored value that could
    // be missing.
    bool isNull() const override { return false; }
    bool nullable() const override { return modelNullable(); }
    com::String title() const override { return modelTitle(); }
    ModelOfContent* content() const override;
    // The column is its own scope, so the pointer is good only as long as the column. Variables
    // asked of it go to findValueOfVariable, which answers from the query that holds the column.
    FrameworkScopeOfContent* scopeOfContent() override { return this; }
    FrameworkType const& valueType() const override { return frameworkType::content; }
    bool findValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const* variable) override;
    com::String scopeName() const override { return com::String("Query Content"); }
};

}  // namespace framework
