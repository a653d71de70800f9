// Framework constants: fixed values that are model values at the same time. A constant stands in a
// formula as a literal (a number or text written in it, a choice item named in it, the words True,
// False, Yes and No) and is what the built-in functions return when they compute in memory.
//
// As a value each constant has its kind (FrameworkValueBoolean and the rest); as a model value it
// is read only, depends on no data (value level 2) and evaluates to itself in every context. Its
// creator fills it; assignment through setValue or copyValue is refused ("Trying to set a constant
// value"), while the kind's own setter and setNull store as a variable would. A constant may be
// null only when it is (nullable answers isNull). Reading a null constant raises "!_isNull"
// (choice: "_value!=0").
//
// Constants are counted objects; the creators return them autoreleased. Once made they are only
// read, so they may be shared between threads. The four booleans frameworkConstant::True, Yes,
// False and No are immortal objects of static storage: they exist before any start-up code runs,
// their retain and release change nothing and they are never freed. True and Yes (False and No)
// hold the same value but are different objects, which callers may test for by identity.
#pragma once

#include "containers/comAtom.h"
#include "core/comArena.h"
#include "core/comObject.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkValue.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfValue.h"

namespace framework {

// What a constant kind answers as a model value, and the source name of its assertions.
struct FrameworkConstantNames {
    char const* source;  // "Framework/source/FrameworkConstantBoolean"
    char const* name;  // "boolean-constant"
    char const* word;  // "Boolean": the caption is this word and "Constant"
    char const* title;  // "Boolean Constant"
};

// The parts every constant kind shares, over its value face.
template <class Face>
class FrameworkConstant : public com::Object, public Face, public ModelOfValueReadOnly {
public:
    using Face::accept;

    bool isNull() const override { return _isNull; }
    bool nullable() const override { return isNull(); }
    bool isNullable() const override { return isNull(); }
    void copyValue(FrameworkValue const*) override
    {
        FRAMEWORK_CHECK(false, "Trying to set a constant value", names().source);
    }
    void setNull() override { _isNull = true; }
    bool findValue(FrameworkValue*& out, FrameworkContext*) override
    {
        out = this;
        return true;
    }
    int valueLevel() const override { return 2; }
    com::Object* object() override { return this; }
    com::Atom* name() const override { return com::Atom::intern(names().name); }
    com::Atomi::Chain* naturalName() const override;
    com::String title() const override { return com::String(names().title); }

    // Literals of parsed formulas and the results of evaluation: from the arena.
    static void* operator new(size_t size) { return com::Arena::allocate(size); }
    static void operator delete(void* piece, size_t size) { com::Arena::release(piece, size); }

protected:
    FrameworkConstant() = default;
    constexpr explicit FrameworkConstant(Immortal immortal) : com::Object(immortal) {}
    virtual FrameworkConstantNames const& names() const = 0;
    void checkNotNull() const { FRAMEWORK_CHECK(!_isNull, "!_isNull", names().source); }

    bool _isNull = true;
};

class FrameworkConstantBoolean : public FrameworkConstant<FrameworkValueBoolean> {
public:
    static FrameworkConstantBoolean* createNull();
    static FrameworkConstantBoolean* create(bool value);
    // The static constants: made during constant initialisation, immortal.
    struct Static {};
    constexpr FrameworkConstantBoolean(Static, bool value) : FrameworkConstant(Immortal{}), _value(value)
    {
        _isNull = false;
    }
    struct StaticNull {};
    constexpr explicit FrameworkConstantBoolean(StaticNull) : FrameworkConstant(Immortal{}) {}

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitConstantBoolean(*this); }
    bool boolean() const override;
    void setBoolean(bool value) override;
    FrameworkType const& type() const override;
    FrameworkType const& valueType() const override { return type(); }

private:
    FrameworkConstantBoolean() = default;
    FrameworkConstantNames const& names() const override;
    bool _value = false;
};

class FrameworkConstantChoice : public FrameworkConstant<FrameworkValueChoice> {
public:
    // A null constant of the list.
    static FrameworkConstantChoice* createNull(ModelOfChoice* choice);
    // The item's list; e::Assertion "value!=0" for no item.
    static FrameworkConstantChoice* create(ModelOfChoiceItem* value);

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitConstantChoice(*this); }
    bool isNull() const override { return !_value; }
    void setNull() override { _value.clear(); }
    ModelOfChoice* choice() const override { return _choice; }
    ModelOfChoiceItem* item() const override;
    // An absent item makes the constant null; e::Assertion "_choice==as->choice()" for an item of
    // another list.
    void setItem(ModelOfChoiceItem* item) override;
    FrameworkType const& type() const override;
    FrameworkType const& valueType() const override { return type(); }

    void dealloc() override;

private:
    explicit FrameworkConstantChoice(ModelOfChoice* choice);
    FrameworkConstantNames const& names() const override;
    com::Retained<ModelOfChoice> _choice;
    com::Retained<ModelOfChoiceItem> _value;
};

class FrameworkConstantDate : public FrameworkConstant<FrameworkValueDate> {
public:
    static FrameworkConstantDate* createNull();
    static FrameworkConstantDate* create(com::Clock const& date);

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitConstantDate(*this); }
    com::Clock date() const override;
    void setDate(com::Clock const& date) override;
    FrameworkType const& type() const override;
    FrameworkType const& valueType() const override { return type(); }

private:
    FrameworkConstantDate() = default;
    FrameworkConstantNames const& names() const override;
    com::Clock _value;
};

class FrameworkConstantMoney : public FrameworkConstant<FrameworkValueMoney> {
public:
    static FrameworkConstantMoney* createNull();
    static FrameworkConstantMoney* create(int cents);

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitConstantMoney(*this); }
    int money() const override;
    void setMoney(int cents) override;
    FrameworkType const& type() const override;
    FrameworkType const& valueType() const override { return type(); }

private:
    FrameworkConstantMoney() = default;
    FrameworkConstantNames const& names() const override;
    int _value = 0;
};

class FrameworkConstantNumber : public FrameworkConstant<FrameworkValueNumber> {
public:
    static FrameworkConstantNumber* createNull();
    static FrameworkConstantNumber* create(int number);
    // What the built-in functions answer: for the numbers most results are (counts, hours,
    // percentages: -128 to 1023) an immortal shared constant, as the shared booleans are, since a
    // report evaluates its formulas for every row; otherwise a new constant. A result is only read.
    static FrameworkConstantNumber* createResult(int number);
    // The shared constants: made during constant initialisation, immortal.
    struct Static {};
    constexpr FrameworkConstantNumber(Static, int number) : FrameworkConstant(Immortal{}), _value(number)
    {
        _isNull = false;
    }

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitConstantNumber(*this); }
    int number() const override;
    void setNumber(int number) override;
    FrameworkType const& type() const override;
    FrameworkType const& valueType() const override { return type(); }

private:
    FrameworkConstantNumber() = default;
    FrameworkConstantNames const& names() const override;
    int _value = 0;
};

class FrameworkConstantString : public FrameworkConstant<FrameworkValueString> {
public:
    static FrameworkConstantString* createNull();
    static FrameworkConstantString* create(com::String const& text);

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitConstantString(*this); }
    com::String string() const override;
    com::String const* heldString() const override { return &_value; }
    void setString(com::String const& text) override;
    FrameworkType const& type() const override;
    FrameworkType const& valueType() const override { return type(); }

private:
    FrameworkConstantString() = default;
    // Holds the text from the start: a result made per row takes one reference, not three.
    explicit FrameworkConstantString(com::String const& text) : _value(text) { _isNull = false; }
    FrameworkConstantNames const& names() const override;
    com::String _value;
};

class FrameworkConstantTime : public FrameworkConstant<FrameworkValueTime> {
public:
    static FrameworkConstantTime* createNull();
    static FrameworkConstantTime* create(com::Clock const& time);

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitConstantTime(*this); }
    com::Clock time() const override;
    void setTime(com::Clock const& time) override;
    FrameworkType const& type() const override;
    FrameworkType const& valueType() const override { return type(); }

private:
    FrameworkConstantTime() = default;
    FrameworkConstantNames const& names() const override;
    com::Clock _value;
};

namespace frameworkConstant {

extern FrameworkConstantBoolean& True;
extern FrameworkConstantBoolean& Yes;
extern FrameworkConstantBoolean& False;
extern FrameworkConstantBoolean& No;
// The null boolean that the built-in functions answer, immortal like the four above.
extern FrameworkConstantBoolean& NullBoolean;

}  // namespace frameworkConstant

}  // namespace framework
