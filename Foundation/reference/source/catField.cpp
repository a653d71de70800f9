#include "reference/catField.h"

#include "core/comException.h"
#include "reference/catTable.h"

namespace cat {

Field::Field(com::Atom* name, int32_t column, Type kind, int32_t width, Table* link)
    : _column(column), _link(link), _name(name), _width(kind == TypeCode ? width : 0), _kind(kind)
{}

Field* Field::make(com::Atom* name, int32_t column, int32_t kind, int32_t width, Table* link)
{
    switch (kind) {
    case TypeAtom: return new Atom(name, column, TypeAtom);
    case TypeBoolean: return new Boolean(name, column, TypeBoolean);
    case TypeCode: return new Code(name, column, TypeCode, width);
    case TypeLink: return new Link(name, column, TypeLink, 0, link);
    case TypeNumber: return new Number(name, column, TypeNumber);
    case TypeString: return new String(name, column, TypeString);
    default: return nullptr;
    }
}

void Field::dealloc()
{
    _link = nullptr;
    com::Object::dealloc();
}

bool Field::asAtom(Atom*&) { return false; }

bool Field::asBoolean(Boolean*&) { return false; }

bool Field::asCode(Code*&) { return false; }

bool Field::asLink(Link*&) { return false; }

bool Field::asNumber(Number*&) { return false; }

bool Field::asString(String*&) { return false; }

bool Atom::asAtom(Atom*& field)
{
    field = this;
    return true;
}

com::Atom* Atom::value() const { return table()->atomAt(_column); }

bool Boolean::asBoolean(Boolean*& field)
{
    field = this;
    return true;
}

bool Boolean::value() const { return table()->booleanAt(_column); }

bool Code::asCode(Code*& field)
{
    field = this;
    return true;
}

const char* Code::value() const { return table()->codeAt(_column); }

bool Link::asLink(Link*& field)
{
    field = this;
    return true;
}

bool Link::follow()
{
    if (!link())
        throw e::Assertion("link()", __FILE__, __LINE__);
    if (link()->isBase())
        throw e::Assertion("!link()->_isBase", __FILE__, __LINE__);
    return table()->follow(_column, _link);
}

bool Link::follow(Table*& table)
{
    if (!link())
        throw e::Assertion("link()", __FILE__, __LINE__);
    return this->table()->follow(_column, _link, table);
}

bool Number::asNumber(Number*& field)
{
    field = this;
    return true;
}

int32_t Number::value() const { return table()->numberAt(_column); }

bool String::asString(String*& field)
{
    field = this;
    return true;
}

const char* String::value() const { return table()->stringAt(_column); }

}  // namespace cat
