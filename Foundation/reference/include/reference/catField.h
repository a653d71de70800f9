// A typed column of a catalogue table. A field reads its column from its table's current record;
// without a current record every kind answers its empty value (the null atom, false, the empty text,
// no record, 0). Fields belong to their table (retained through its field list); a Link's target is a
// plain reference to a table of the same schema, cleared when the field is released.
//
// Field definition record (6 slots): name atom, kind (cat::Type), code width (Code only), address of
// the target table's definition (Link only), column, address of the next field definition.
#pragma once

#include <cstdint>

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comObject.h"
#include "reference/catSchema.h"

namespace cat {

class Atom;
class Boolean;
class Code;
class Link;
class Number;
class String;

class Field : public com::Object, public com::Contains<Table, Field>::Item {
public:
    Field(com::Atom* name, int32_t column, Type kind, int32_t width = 0, Table* link = nullptr);

    void dealloc() override;

    virtual bool asAtom(Atom*& field);
    virtual bool asBoolean(Boolean*& field);
    virtual bool asCode(Code*& field);
    virtual bool asLink(Link*& field);
    virtual bool asNumber(Number*& field);
    virtual bool asString(String*& field);

    // A new field of a kind for a definition; null for a kind outside 1 to 6.
    static Field* make(com::Atom* name, int32_t column, int32_t kind, int32_t width, Table* link);

    Table* table() const { return com::Contains<Table, Field>::Item::parent(); }
    com::Atom* name() const { return _name; }
    int32_t column() const { return _column; }
    Type kind() const { return _kind; }
    // The width of a Code column; 0 for other kinds.
    int32_t width() const { return _width; }

protected:
    int32_t _column;
    Table* _link;
    com::Atom* _name;
    int32_t _width;
    Type _kind;
};

class Atom : public Field {
public:
    using Field::Field;
    bool asAtom(Atom*& field) override;
    com::Atom* value() const;
};

class Boolean : public Field {
public:
    using Field::Field;
    bool asBoolean(Boolean*& field) override;
    bool value() const;
};

// A text stored in place in the record, from the field's slot on.
class Code : public Field {
public:
    using Field::Field;
    bool asCode(Code*& field) override;
    const char* value() const;
};

class Link : public Field {
public:
    using Field::Field;
    bool asLink(Link*& field) override;
    // The target table.
    Table* link() const { return _link; }
    // Moves the target table to the linked record; false (and no record) when the column holds 0.
    // Asserts "link()" and "!link()->_isBase".
    bool follow();
    // The same for a base target too, giving the concrete table.
    bool follow(Table*& table);
};

class Number : public Field {
public:
    using Field::Field;
    bool asNumber(Number*& field) override;
    int32_t value() const;
};

// A text stored anywhere in the file, reached by address.
class String : public Field {
public:
    using Field::Field;
    bool asString(String*& field) override;
    const char* value() const;
};

}  // namespace cat
