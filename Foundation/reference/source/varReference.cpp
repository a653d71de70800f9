/*
 * Gives three kinds of reference value a variable form that can be created, recognised and copied.
 * Each class answers its own query, such as asState(), with itself, and assign() puts that query
 * to the other variable to find out whether it fits before copying its fields. The create()
 * functions return autoreleased objects, so a caller that keeps one has to retain it.
 */
#include "reference/varReference.h"

namespace var {

Classification* Classification::create() { return com::autorelease(new Classification()); }

Classification* Classification::create(const com::String& code, const com::String& text)
{
    Classification* variable = create();
    variable->_code = code;
    variable->_text = text;
    return variable;
}

bool Classification::asClassification(Classification*& out)
{
    out = this;
    return true;
}

bool Classification::assign(Variable* other)
{
    Classification* source = nullptr;
    // A null or a variable that does not fit gives false before anything is written, so the target
    // keeps its old value.
    if (!other || !other->asClassification(source))
        return false;
    _code = source->_code;
    _text = source->_text;
    return true;
}

State* State::create(const com::State& state)
{
    State* variable = com::autorelease(new State());
    variable->_state = state;
    return variable;
}

bool State::asState(State*& out)
{
    out = this;
    return true;
}

bool State::assign(Variable* other)
{
    State* source = nullptr;
    if (!other || !other->asState(source))
        return false;
    _state = source->_state;
    return true;
}

Suburb* Suburb::create(const com::String& name, const com::State& state, const com::String& postcode)
{
    Suburb* variable = com::autorelease(new Suburb());
    variable->_name = name;
    variable->_state = state;
    variable->_postcode = postcode;
    return variable;
}

bool Suburb::asSuburb(Suburb*& out)
{
    out = this;
    return true;
}

bool Suburb::assign(Variable* other)
{
    Suburb* source = nullptr;
    if (!other || !other->asSuburb(source))
        return false;
    _name = source->_name;
    _state = source->_state;
    _postcode = source->_postcode;
    return true;
}

}  // namespace var
