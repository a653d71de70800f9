/*
 * Keeps values of different kinds behind one Variable interface and copies them only between like
 * kinds. The base class answers false to each as-query, and a kind overrides its own query to hand
 * itself out. assign puts that question to the other object and copies the value on true; for null
 * or another kind it returns false and changes nothing.
 */
#include "values/varVariable.h"

namespace var {

bool Variable::asBoolean(Boolean*&) { return false; }

bool Variable::asClassification(Classification*&) { return false; }

bool Variable::asIdentity(Identity*&) { return false; }

bool Variable::asState(State*&) { return false; }

bool Variable::asString(String*&) { return false; }

bool Variable::asSuburb(Suburb*&) { return false; }

void Variable::dealloc() { com::Object::dealloc(); }

Identity* Identity::create(int32_t identity) { return com::autorelease(new Identity(identity)); }

bool Identity::asIdentity(Identity*& out)
{
    out = this;
    return true;
}

bool Identity::assign(Variable* other)
{
    Identity* source = nullptr;
    if (!other || !other->asIdentity(source))
        return false;
    _identity = source->_identity;
    return true;
}

String* String::create() { return com::autorelease(new String()); }

String* String::create(const com::String& text)
{
    String* variable = new String();
    try {
        // Until autorelease is called this function owns the object, so a text copy that throws
        // must release it here.
        variable->_text = text;
    } catch (...) {
        variable->release();
        throw;
    }
    return com::autorelease(variable);
}

bool String::asString(String*& out)
{
    out = this;
    return true;
}

bool String::assign(Variable* other)
{
    String* source = nullptr;
    if (!other || !other->asString(source))
        return false;
    _text = source->_text;
    return true;
}

Boolean* Boolean::create(bool value) { return com::autorelease(new Boolean(value)); }

bool Boolean::asBoolean(Boolean*& out)
{
    out = this;
    return true;
}

bool Boolean::assign(Variable* other)
{
    Boolean* source = nullptr;
    if (!other || !other->asBoolean(source))
        return false;
    _value = source->_value;
    return true;
}

AvetmissStateVariable* AvetmissStateVariable::create() { return com::autorelease(new AvetmissStateVariable()); }

bool AvetmissStateVariable::assign(var::Variable* other)
{
    // This kind is recognised by its dynamic type and not by an as-query; dynamic_cast gives null
    // for a null argument too, so one test covers both.
    auto* source = dynamic_cast<AvetmissStateVariable*>(other);
    if (!source)
        return false;
    _state = source->_state;
    return true;
}

}  // namespace var
