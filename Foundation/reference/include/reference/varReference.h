// Typed variables that carry reference data between page steps: a classification code with its
// title, an Australian state, and a suburb with its postcode and state (the AVETMISS state's variable
// is AvetmissStateVariable, values/varVariable.h). Each answers its own typed view with itself, and
// assign copies every field from a variable of the same kind (false, changing nothing, otherwise).
// The texts are com::Strings: a copy shares the buffer, and a later change to one variable makes a
// buffer of its own, so two variables never alter each other.
#pragma once

#include "core/comString.h"
#include "values/comState.h"
#include "values/varVariable.h"

namespace var {

class Classification : public Variable {
public:
    Classification() = default;
    // Empty code and text.
    static Classification* create();
    static Classification* create(const com::String& code, const com::String& text);

    bool asClassification(Classification*& out) override;
    bool assign(Variable* other) override;
    int kind() const override { return KindClassification; }

    const com::String& code() const { return _code; }
    const com::String& text() const { return _text; }
    void setCode(const com::String& code) { _code = code; }
    void setText(const com::String& text) { _text = text; }

private:
    com::String _code;
    com::String _text;
};

class State : public Variable {
public:
    State() = default;
    static State* create(const com::State& state);

    bool asState(State*& out) override;
    bool assign(Variable* other) override;
    int kind() const override { return KindState; }

    const com::State& state() const { return _state; }
    void setState(const com::State& state) { _state = state; }

private:
    com::State _state;
};

class Suburb : public Variable {
public:
    Suburb() = default;
    static Suburb* create(const com::String& name, const com::State& state, const com::String& postcode);

    bool asSuburb(Suburb*& out) override;
    bool assign(Variable* other) override;
    int kind() const override { return KindSuburb; }

    // The suburb picker writes four digits.
    const com::String& postcode() const { return _postcode; }
    const com::State& state() const { return _state; }
    const com::String& name() const { return _name; }
    void setPostcode(const com::String& postcode) { _postcode = postcode; }
    void setState(const com::State& state) { _state = state; }
    void setName(const com::String& name) { _name = name; }

private:
    com::String _postcode;
    com::State _state;
    com::String _name;
};

}  // namespace var
