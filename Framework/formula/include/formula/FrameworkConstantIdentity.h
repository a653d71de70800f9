// A row identity of one table held as a constant: at once an identity value and a read-only model
// value that evaluates to itself in every context. A runtime query answers its current row with
// one, so that the row can be kept after the query moves on; the bulk include of report templates
// sets one to each identity of its list in turn.
//
// Its type is a table's type or a table's query type; 0 means null. setIdentity accepts a table
// whose type the constant's type is a kind of ("_type.typeIs(table->type())"), copyValue is refused
// like every constant's, setNull is allowed. Counted; the creators return it autoreleased.
#pragma once

#include "formula/FrameworkConstant.h"
#include "schema/ModelOfTable.h"

namespace framework {

class FrameworkConstantIdentity : public FrameworkConstant<FrameworkValueIdentity> {
public:
    static FrameworkConstantIdentity* create(int value, FrameworkType const& type);
    static FrameworkConstantIdentity* createNull(FrameworkType const& type);

    void accept(ModelOfValueVisitor& visitor) override { visitor.visitConstantIdentity(*this); }
    bool isNullable() const override { return _value == 0; }
    // "_value!=0" when null.
    int identity() const override;
    void setIdentity(int value, ModelOfTable* table) override;
    void setNull() override;
    FrameworkType const& type() const override { return *_type; }
    FrameworkType const& valueType() const override { return *_type; }

private:
    FrameworkConstantIdentity(FrameworkType const& type, int value);
    FrameworkConstantNames const& names() const override;

    FrameworkType const* _type;
    int _value;
};

}  // namespace framework
