// Typed variables: small reference-counted values that pages and threads hand to one another.
//
// A variable answers the typed view of its own kind with itself and every other view with
// false (leaving the out-parameter alone); a view lends the pointer, it does not retain it.
// assign copies the value of any variable that answers this kind's view.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "values/AvetmissState.h"

namespace var {

class Boolean;
class Classification;
class Identity;
class State;
class String;
class Suburb;

class Variable : public com::Object {
public:
    virtual bool asBoolean(Boolean*& out);
    virtual bool asClassification(Classification*& out);
    virtual bool asIdentity(Identity*& out);
    virtual bool asState(State*& out);
    virtual bool asString(String*& out);
    virtual bool asSuburb(Suburb*& out);
    virtual bool assign(Variable* other) = 0;
    virtual int kind() const = 0;

    void dealloc() override;

    // The kind numbers (4, 5, 7, 10, 11 and 15 are unused).
    enum Kind {
        KindAvetmissState = 1,
        KindBoolean = 2,
        KindClassification = 3,
        KindIdentity = 6,
        KindPair = 8,
        KindPointer = 9,
        KindState = 12,
        KindString = 13,
        KindSuburb = 14,
        KindEnrolmentLink = 16,
    };
};

class Identity : public Variable {
public:
    explicit Identity(int32_t identity) : _identity(identity) {}
    static Identity* create(int32_t identity);

    bool asIdentity(Identity*& out) override;
    bool assign(Variable* other) override;
    int kind() const override { return KindIdentity; }

    int32_t identity() const { return _identity; }
    void setIdentity(int32_t identity) { _identity = identity; }

private:
    int32_t _identity;
};

class String : public Variable {
public:
    String() = default;
    static String* create();
    // Shares the text's buffer.
    static String* create(const com::String& text);

    bool asString(String*& out) override;
    bool assign(Variable* other) override;
    int kind() const override { return KindString; }

    const com::String& text() const { return _text; }
    void setText(const com::String& text) { _text = text; }

private:
    com::String _text;
};

class Boolean : public Variable {
public:
    explicit Boolean(bool value) : _value(value ? 1 : 0) {}
    static Boolean* create(bool value);

    bool asBoolean(Boolean*& out) override;
    bool assign(Variable* other) override;
    int kind() const override { return KindBoolean; }

    bool value() const { return _value != 0; }
    void setValue(bool value) { _value = value ? 1 : 0; }

private:
    int32_t _value;
};

// The AVETMISS state an enrolment follows. It answers no typed view; assign recognises
// another AvetmissStateVariable by its class.
class AvetmissStateVariable : public var::Variable {
public:
    AvetmissStateVariable() = default;
    // State 0; the owner sets the state afterwards.
    static AvetmissStateVariable* create();

    bool assign(var::Variable* other) override;
    int kind() const override { return KindAvetmissState; }

    // Stores the value as it is, without any check.
    void set(const int32_t& state) { _state.setValue(state); }
    const avetmiss::AvetmissState& state() const { return _state; }

private:
    avetmiss::AvetmissState _state;
};

}  // namespace var
