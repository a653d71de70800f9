// The typed value through which formulas, functions, report templates and queries read and write
// a value without knowing where it lives: a variable, a constant, a column of the current row of a
// runtime query, a field of a record, a block of report content.
//
// A value is a face of the object that carries it (as a rule a reference-counted com::Object) and
// lives as long as that object: nothing is ever deleted through these interfaces, so they have no
// virtual destructor. There are sixteen kinds; each adds the operations that read and set its own
// data and answers one operation of FrameworkValueVisitor. The kinds fix how a value accepts a
// visitor, copies from another value and compares; the holder decides where the data is stored and
// what reading a null value does (variables and constants raise an assertion).
//
// copyValue takes the source's value: a null source of any kind makes this value null; otherwise
// the source must be of this value's kind ("source!=0"), except that a money value also takes a
// number (in cents: the number times 100, refused when that leaves the money range). Content and
// query values refuse every write. valueSameAs is the equality of the generic equality functions;
// only the choice, classification and string kinds have one.
//
// Values belong to the thread that evaluates the formula or report that holds them.
#pragma once

#include <cstdint>

#include "core/comString.h"
#include "values/comClock.h"
#include "values/comState.h"

namespace framework {

class FrameworkQueryRewinder;
class FrameworkScopeOfContent;
class FrameworkType;
class FrameworkValueVisitor;
class ModelOfChoice;
class ModelOfChoiceItem;
class ModelOfClassification;
class ModelOfContent;
class ModelOfTable;

class FrameworkValue {
public:
    // Calls the visitor operation of the value's kind; e::Assertion "visitor!=0" for none.
    virtual void accept(FrameworkValueVisitor* visitor) = 0;
    // Forwards to copyValue.
    virtual void setValue(FrameworkValue const* source) { copyValue(source); }
    virtual bool isNull() const = 0;
    // Whether the value may be null: the model's flag for a bound value, isNull for a constant.
    virtual bool nullable() const = 0;
    // e::Failure "FrameworkValue::valueSameAs() not implemented" with the value's title and type
    // title, unless the kind compares.
    virtual bool valueSameAs(FrameworkValue const* other) const;
    virtual void copyValue(FrameworkValue const* source) = 0;
    virtual void setNull() = 0;
    virtual FrameworkValue* frameworkValue() { return this; }
    virtual com::String title() const = 0;
    virtual FrameworkType const& valueType() const = 0;
    // The kinds the value is, one bit each (a suburb is a string too, a query an identity): see
    // frameworkValueAs.
    virtual uint32_t kinds() const = 0;

protected:
    FrameworkValue() = default;
    FrameworkValue(FrameworkValue const&) = default;
    FrameworkValue& operator=(FrameworkValue const&) = default;
    ~FrameworkValue() = default;
};

class FrameworkValueBoolean : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 0;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    void copyValue(FrameworkValue const* source) override;
    virtual bool boolean() const = 0;
    virtual void setBoolean(bool value) = 0;

protected:
    ~FrameworkValueBoolean() = default;
};

// One item of one choice list; null when there is no item.
class FrameworkValueChoice : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 1;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    void copyValue(FrameworkValue const* source) override;
    // The same item object; e::Assertion "asChoice!=0" when the other is no choice value.
    bool valueSameAs(FrameworkValue const* other) const override;
    virtual ModelOfChoice* choice() const = 0;
    virtual ModelOfChoiceItem* item() const = 0;
    virtual void setItem(ModelOfChoiceItem* item) = 0;

protected:
    ~FrameworkValueChoice() = default;
};

// A code of one classification, with its description in general and in a state.
class FrameworkValueClassification : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 2;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    void copyValue(FrameworkValue const* source) override;
    // Case-sensitive equality of the code with another classification's code or a string value's
    // text; two nulls are the same.
    bool valueSameAs(FrameworkValue const* other) const override;
    virtual ModelOfClassification* classification() const = 0;
    virtual com::String code() const = 0;
    virtual com::String description() const = 0;
    virtual com::String descriptionInState(com::State state) const = 0;
    virtual void setCode(com::String const& code) = 0;
    void setCodef(char const* format, ...) __attribute__((format(printf, 2, 3)));

protected:
    ~FrameworkValueClassification() = default;
};

// A block of report content; read only.
class FrameworkValueContent : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 3;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    // e::Assertion "Cannot set value of Content variable" and "Cannot set Content variable to null".
    void copyValue(FrameworkValue const* source) override;
    void setNull() override;
    virtual ModelOfContent* content() const = 0;
    virtual FrameworkScopeOfContent* scopeOfContent() = 0;

protected:
    ~FrameworkValueContent() = default;
};

class FrameworkValueDate : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 4;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    void copyValue(FrameworkValue const* source) override;
    virtual com::Clock date() const = 0;
    virtual void setDate(com::Clock const& date) = 0;

protected:
    ~FrameworkValueDate() = default;
};

// An equivalent full-time study load in billionths: 1,000,000,000 is one full load.
class FrameworkValueEFTSL : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 5;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    void copyValue(FrameworkValue const* source) override;
    virtual int eftsl() const = 0;
    virtual void setEFTSL(int value) = 0;

protected:
    ~FrameworkValueEFTSL() = default;
};

// The identity of one row of the table that valueType().typeOfIdentity names; 0 means no row.
class FrameworkValueIdentity : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 6;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    // Takes the source's identity and table; e::Assertion "source->valueType().typeOfIdentity(table)"
    // when the source's type names no table. A query copies the identity of its current row.
    void copyValue(FrameworkValue const* source) override;
    virtual int identity() const = 0;
    // A rewinder attaches itself to the query behind the value; a plain identity has none.
    virtual bool addRewinder(FrameworkQueryRewinder* rewinder);
    virtual void removeRewinder(FrameworkQueryRewinder* rewinder);
    virtual void setIdentity(int identity, ModelOfTable* table) = 0;

protected:
    ~FrameworkValueIdentity() = default;
};

class FrameworkValueMemo : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 7;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    void copyValue(FrameworkValue const* source) override;
    virtual com::String memo() const = 0;
    virtual void setMemo(com::String const& memo) = 0;

protected:
    ~FrameworkValueMemo() = default;
};

// An amount in cents.
class FrameworkValueMoney : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 8;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    // A money source, or a number source taken as whole dollars: e::Failure "Number is outside the
    // range of money" with the line " - number: %d" when the cents do not fit 32 bits;
    // e::ShouldNotGetHere for another kind.
    void copyValue(FrameworkValue const* source) override;
    virtual int money() const = 0;
    virtual void setMoney(int cents) = 0;

protected:
    ~FrameworkValueMoney() = default;
};

class FrameworkValueNumber : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 9;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    void copyValue(FrameworkValue const* source) override;
    virtual int number() const = 0;
    virtual void setNumber(int number) = 0;

protected:
    ~FrameworkValueNumber() = default;
};

// No holder implements it, and nothing fixes what its integer counts.
class FrameworkValuePercent : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 10;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    void copyValue(FrameworkValue const* source) override;
    virtual int percent() const = 0;
    virtual void setPercent(int percent) = 0;

protected:
    ~FrameworkValuePercent() = default;
};

// The rows of a runtime query and its current row; read only.
class FrameworkValueQuery : public FrameworkValueIdentity {
public:
    static constexpr uint32_t KindBit = 1u << 11;
    uint32_t kinds() const override { return FrameworkValueIdentity::KindBit | KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    // e::Assertion "Cannot set value of Query variable" and "Cannot set Query variable to null".
    void copyValue(FrameworkValue const* source) override;
    void setNull() override;
    virtual bool isEmpty() = 0;
    virtual bool isFinished() = 0;
    virtual bool isFirst() = 0;
    virtual bool isLast() = 0;
    virtual bool isMiddle() = 0;
    virtual bool hasNext() = 0;
    virtual bool isOnly() = 0;
    virtual bool next() = 0;
    virtual void rewind() = 0;

protected:
    ~FrameworkValueQuery() = default;
};

class FrameworkValueString : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 12;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    // A string or suburb source.
    void copyValue(FrameworkValue const* source) override;
    // Case-sensitive equality of the texts, two nulls being the same; e::Assertion "asString!=0"
    // when the other is no string value.
    bool valueSameAs(FrameworkValue const* other) const override;
    virtual void setString(com::String const& text) = 0;
    void setStringf(char const* format, ...) __attribute__((format(printf, 2, 3)));
    virtual com::String string() const = 0;
    // The text itself when the holder keeps it in memory, so that it is read without a copy
    // (formulas read texts for every row); null when the holder makes the text as it is asked.
    // Asked only of a value that is not null; the text stays while the value is not set.
    virtual com::String const* heldString() const { return nullptr; }

protected:
    ~FrameworkValueString() = default;
};

// A suburb name: a string value with a visitor operation of its own.
class FrameworkValueSuburb : public FrameworkValueString {
public:
    static constexpr uint32_t KindBit = 1u << 13;
    uint32_t kinds() const override { return FrameworkValueString::KindBit | KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;

protected:
    ~FrameworkValueSuburb() = default;
};

// A date and time.
class FrameworkValueTime : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 14;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    void copyValue(FrameworkValue const* source) override;
    virtual com::Clock time() const = 0;
    virtual void setTime(com::Clock const& time) = 0;

protected:
    ~FrameworkValueTime() = default;
};

class FrameworkValueTimeOfDay : public FrameworkValue {
public:
    static constexpr uint32_t KindBit = 1u << 15;
    uint32_t kinds() const override { return KindBit; }
    void accept(FrameworkValueVisitor* visitor) override;
    void copyValue(FrameworkValue const* source) override;
    virtual com::Clock timeOfDay() const = 0;
    virtual void setTimeOfDay(com::Clock const& time) = 0;

protected:
    ~FrameworkValueTimeOfDay() = default;
};

// One operation per kind, in the alphabetical order of the kinds; no defaults.
class FrameworkValueVisitor {
public:
    virtual void visitBoolean(FrameworkValueBoolean* value) = 0;
    virtual void visitChoice(FrameworkValueChoice* value) = 0;
    virtual void visitClassification(FrameworkValueClassification* value) = 0;
    virtual void visitContent(FrameworkValueContent* value) = 0;
    virtual void visitDate(FrameworkValueDate* value) = 0;
    virtual void visitEFTSL(FrameworkValueEFTSL* value) = 0;
    virtual void visitIdentity(FrameworkValueIdentity* value) = 0;
    virtual void visitMemo(FrameworkValueMemo* value) = 0;
    virtual void visitMoney(FrameworkValueMoney* value) = 0;
    virtual void visitNumber(FrameworkValueNumber* value) = 0;
    virtual void visitPercent(FrameworkValuePercent* value) = 0;
    virtual void visitQuery(FrameworkValueQuery* value) = 0;
    virtual void visitString(FrameworkValueString* value) = 0;
    virtual void visitSuburb(FrameworkValueSuburb* value) = 0;
    virtual void visitTime(FrameworkValueTime* value) = 0;
    virtual void visitTimeOfDay(FrameworkValueTimeOfDay* value) = 0;

    // The host's accept with this visitor; e::Assertion "host!=0" for none.
    void visit(FrameworkValue* host);

protected:
    ~FrameworkValueVisitor() = default;
};

// The value as one of the kinds, or null when it is none of them: what a dynamic_cast answers,
// without its search of the type tree for the values whose kind bits say so. Formulas check each
// argument's kind at every evaluation, and that search cost more than most operations. An object
// that carries another kind's face beside this one is still found through the cast.
template <class Kind>
Kind* frameworkValueAs(FrameworkValue* value)
{
    if (value && (value->kinds() & Kind::KindBit))
        return static_cast<Kind*>(value);
    return dynamic_cast<Kind*>(value);
}

template <class Kind>
Kind const* frameworkValueAs(FrameworkValue const* value)
{
    if (value && (value->kinds() & Kind::KindBit))
        return static_cast<Kind const*>(value);
    return dynamic_cast<Kind const*>(value);
}

}  // namespace framework
