// The existence conditions: rows of another table that point at the outer row, with or without
// a field condition, through a type or extend join.
#include "WhereWriting.h"
#include "odbc/odbcCommand.h"
#include "records/BufferBinding.h"
#include "records/ConditionValues.h"
#include "records/Numbering.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/WhereRules.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"

namespace fabrication {

using wherewriting::appendColumn;
using wherewriting::text;

// Writes one condition, for instance: not exists (select * from [Task] [x] where [x].[Owner] =
// [Person].[_identity] and [x].[State] = ?). The searched table is the one that holds the
// reference and goes by [x]; a table joined to it goes by [y].
void WhereExistBase::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    // Comes before any other text, as it writes the pending brackets and the "where", "and" or
    // "or" in front of this condition.
    level->beginCondition(out);
    if (!_positive)
        out.appendText("not ");
    const char* searched = text(_refer->table()->name());
    // The two joins run in opposite directions: with a type, the searched row [x] points at [y];
    // with an extend, [y] points at the searched row.
    if (_type)
        out.appendFormat("exists (select * from [%s] [x] inner join [%s] [y] on [x].[%s] = [y].[_identity]", searched,
                         text(_type->refer()->name()), text(_type->name()));
    else if (_extend)
        out.appendFormat("exists (select * from [%s] [x] inner join [%s] [y] on [x].[_identity] = [y].[%s]", searched,
                         text(_extend->table()->name()), text(_extend->name()));
    else
        out.appendFormat("exists (select * from [%s] [x]", searched);
    // With a base, the searched rows must point at the same row as that reference does, so the two
    // reference columns are compared and the outer row's identity is not needed.
    if (_base) {
        out.appendFormat(" where [x].[%s] = ", text(_refer->name()));
        appendColumn(out, *_base);
    } else {
        // The outer row under the alias its Where gives it: in a sub-query over the same table
        // (Person1) that is the sub-query's row, not the table's name, which names the outer one.
        com::Atom* outer = _row ? _row->tableAlias() : parent()->whereAlias();
        out.appendFormat(" where [x].[%s] = [%s].[_identity]", text(_refer->name()), text(outer));
    }
    // A rule without a field tests for the mere presence of a row. With a join, the field belongs
    // to the joined table, which is why [y] is chosen over [x].
    if (_field) {
        out.appendFormat(" and [%c].[%s]", _type || _extend ? 'y' : 'x', text(_field->name()));
        writeCondition(out, command, parameter);
    }
    out.appendCharacter(')');
}

void WhereExistBase::dealloc()
{
    // The rule's own references to the model are dropped before the base class finishes the
    // release.
    _extend.clear();
    _field.clear();
    _refer.clear();
    _type.clear();
    WhereRule::dealloc();
}

void WhereExist::writeCondition(com::String& out, odbc::Command& command, std::uint16_t& parameter)
{
    out.appendText(_notEqual ? "<> ?" : "= ?");
    // The number is taken as the "?" is written, which keeps parameter numbers in the order of the
    // question marks in the text.
    bindParameterOf(command, nextNumber(parameter), *_parameter);
}

void WhereExistIn::addItem(std::int32_t identity)
{
    // There is room for ten items: the tenth arrives with _count at 9 and passes, the next one
    // fails here.
    COM_ASSERT(_count < 10);
    _array[_count++] = identity;
}

// Writes the identities straight into the text and so uses no parameters: 4 and 9 give " in (4,
// 9)".
void WhereExistIn::writeCondition(com::String& out, odbc::Command&, std::uint16_t&)
{
    // An empty list is refused, because SQL has no valid form for "in ()".
    if (_count <= 0)
        throw e::Assertion("_count>0", __FILE__, __LINE__);
    out.appendFormat(" %s (%d", _in ? "in" : "not in", _array[0]);
    for (int i = 1; i < _count; ++i)
        out.appendFormat(", %d", _array[i]);
    out.appendCharacter(')');
}

void WhereExistValue::writeCondition(com::String& out, odbc::Command&, std::uint16_t&)
{
    // Compares with a column of the surrounding statement, so there is no number to bind.
    out.appendText(" = ");
    appendColumn(out, *_value);
}

// One existence form: what the operation was given and the field condition it asks for.
struct Where::Exist {
    // Selects which of the members below are read: Constant uses number or isNull, Bound the
    // buffer, In the two items and Column the value. None asks for no field condition.
    enum Condition { None, Constant, Bound, In, Column };

    bool positive = true;
    // Decides the outer row together with row: base is looked at first, then row, and with neither
    // it is the row of the Where itself.
    ReferValue* base = nullptr;
    Value* row = nullptr;
    // The reference in the searched table that points at the outer row.
    Refer* refer = nullptr;
    // The type and extend forms check their field even when it is null.
    bool typed = false;
    // A reference from the searched table to the joined one, read when typed is set.
    Refer* type = nullptr;
    bool extended = false;
    // A reference from the joined table back to the searched one, read when extended is set.
    Refer* extend = nullptr;
    Field* field = nullptr;
    // Items checked against the field's choice list (the forms without type), in order.
    const Item* checked[2] = {};
    const char* checkedNames[2] = {};
    int checkedCount = 0;
    Condition condition = None;
    // Constant: the number, or NULL.
    std::int32_t number = 0;
    bool isNull = false;
    bool notEqual = false;
    odbc::Integer* bound = nullptr;
    const Item* in[2] = {};
    Value* column = nullptr;
};

namespace {

// Null for a field that is no choice, so an item belonging to a choice cannot match it.
framework::ModelOfChoice* choiceOf(framework::ModelOfTableField* field)
{
    framework::ModelOfTableChoice* choice = nullptr;
    return field->asChoice(choice) ? choice->choice() : nullptr;
}

}  // namespace

// Checks that the given pieces fit together, then builds the rule and adds it. All checks come
// before the rule is created, so a failed one leaves the list of rules unchanged.
void Where::addExist(const Exist& exist)
{
    com::Object::assertValid(exist.refer, "refer", __FILE__, __LINE__);
    // The reference must point at the table of the outer row, whichever of the three ways names
    // that row; otherwise identities of different tables would be compared.
    if (exist.base) {
        if (exist.refer->refer() != exist.base->referTable())
            throw e::Assertion("refer->refer()==base.model()->refer()", __FILE__, __LINE__);
    } else if (exist.row) {
        if (exist.refer->refer() != exist.row->model()->table())
            throw e::Assertion("refer->refer()==base.model()->table()", __FILE__, __LINE__);
    } else if (exist.refer->refer() != whereModel()) {
        throw e::Assertion("refer->refer()==whereModel()", __FILE__, __LINE__);
    }
    if (exist.typed) {
        com::Object::assertValid(exist.type, "type", __FILE__, __LINE__);
        // The join starts at [x], so the type reference must belong to the searched table.
        if (exist.type->table() != exist.refer->table())
            throw e::Assertion("type->table()==refer->table()", __FILE__, __LINE__);
    }
    if (exist.extended) {
        com::Object::assertValid(exist.extend, "extend", __FILE__, __LINE__);
        // Here the join arrives at [x], so it is the target of the extend reference that must be
        // the searched table.
        if (exist.extend->refer() != exist.refer->table())
            throw e::Assertion("extend->refer()==refer->table()", __FILE__, __LINE__);
    }
    // The field must belong to the table that write() will name it under: the joined one for the
    // typed and extended forms, the searched one otherwise.
    if (exist.condition != Exist::None) {
        com::Object::assertValid(exist.field, "field", __FILE__, __LINE__);
        if (exist.typed) {
            if (exist.field->table() != exist.type->refer())
                throw e::Assertion("field->table()==type->refer()", __FILE__, __LINE__);
        } else if (exist.extended) {
            if (exist.field->table() != exist.extend->table())
                throw e::Assertion("field->table()==extend->table()", __FILE__, __LINE__);
        } else if (exist.field->table() != exist.refer->table()) {
            throw e::Assertion("field->table()==refer->table()", __FILE__, __LINE__);
        }
    }
    static const char* const sameChoice[] = {"as->choice()==field->choice()", "a->choice()==field->choice()",
                                             "b->choice()==field->choice()"};
    // Both items are validated before the next loop reads the choice of either.
    for (int i = 0; i < exist.checkedCount; ++i)
        com::Object::assertValid(exist.checked[i], exist.checkedNames[i], __FILE__, __LINE__);
    for (int i = 0; i < exist.checkedCount; ++i) {
        if (exist.checked[i]->choice() != choiceOf(exist.field)) {
            // A single item reports the first text; with two items, a reports the second and b the
            // third.
            bool single = exist.checkedCount == 1;
            throw e::Assertion(sameChoice[single ? 0 : i + 1], __FILE__, __LINE__);
        }
    }

    WhereExistBase* rule = nullptr;
    switch (exist.condition) {
    case Exist::None:
    case Exist::Constant: {
        // Also serves when there is no condition: no field is set on the rule below, so write()
        // ends before the constant would be used.
        auto* constant = new WhereExistConst(exist.positive, exist.base, exist.row, exist.notEqual);
        if (exist.isNull)
            constant->buffer().setNull();
        else
            constant->buffer().set(exist.number);
        rule = constant;
        break;
    }
    case Exist::Bound: rule = new WhereExist(exist.positive, exist.base, exist.row, exist.bound, exist.notEqual); break;
    case Exist::In: {
        auto* list = new WhereExistIn(exist.positive, exist.base, true);
        list->addItem(exist.in[0]->identity());
        list->addItem(exist.in[1]->identity());
        rule = list;
        break;
    }
    case Exist::Column: rule = new WhereExistValue(exist.positive, exist.base, *exist.column); break;
    }
    rule->setRefer(exist.refer);
    if (exist.typed)
        rule->setType(exist.type);
    if (exist.extended)
        rule->setExtend(exist.extend);
    // write() takes the presence of a field as the sign to write a condition, so the field is set
    // only when there is one.
    if (exist.condition != Exist::None)
        rule->setField(exist.field);
    // addRule() takes over the rule; it must not be released again here.
    addRule(rule);
}

namespace {

using Exist = Where::Exist;

// The common start of the helpers below: the condition stays None until one of them sets it.
Exist without(bool positive, framework::ModelOfTableRefer* refer, ReferValue* base = nullptr)
{
    Exist exist;
    exist.positive = positive;
    exist.refer = refer;
    exist.base = base;
    return exist;
}

Exist numberEquals(bool positive, framework::ModelOfTableRefer* refer, framework::ModelOfTableField* field,
                   std::int32_t number, ReferValue* base = nullptr)
{
    Exist exist = without(positive, refer, base);
    exist.field = field;
    exist.condition = Exist::Constant;
    exist.number = number;
    return exist;
}

// The item is also entered for checking, so addExist() can compare its choice with that of the
// field before its identity is used.
Exist itemEquals(bool positive, framework::ModelOfTableRefer* refer, framework::ModelOfTableField* field,
                 const framework::ModelOfChoiceItem* as, ReferValue* base = nullptr)
{
    Exist exist = without(positive, refer, base);
    exist.field = field;
    exist.condition = Exist::Constant;
    exist.checked[0] = as;
    exist.checkedNames[0] = "as";
    exist.checkedCount = 1;
    // A null item is not dereferenced here; it still goes to addExist() to be checked.
    exist.number = as ? as->identity() : 0;
    return exist;
}

// The field is expected in the table that type points at, not in the searched table.
Exist typed(bool positive, framework::ModelOfTableRefer* refer, framework::ModelOfTableRefer* type,
            framework::ModelOfTableField* field, std::int32_t number, ReferValue* base = nullptr)
{
    Exist exist = numberEquals(positive, refer, field, number, base);
    exist.typed = true;
    exist.type = type;
    return exist;
}

Exist typedItem(bool positive, framework::ModelOfTableRefer* refer, framework::ModelOfTableRefer* type,
                framework::ModelOfTableField* field, const framework::ModelOfChoiceItem* as)
{
    Exist exist = typed(positive, refer, type, field, as ? as->identity() : 0);
    // A missing item asks for a null constant. The 0 passed above is then ignored, because
    // addExist() looks at isNull first.
    exist.isNull = !as;
    return exist;
}

Exist bound(bool positive, framework::ModelOfTableRefer* refer, framework::ModelOfTableField* field,
            odbc::Integer& identity, ReferValue* base = nullptr)
{
    Exist exist = without(positive, refer, base);
    exist.field = field;
    exist.condition = Exist::Bound;
    // Passes on the buffer's address and not its present number, so nothing is read from it while
    // the condition is being added.
    exist.bound = &identity;
    return exist;
}

}  // namespace

void Where::addExists(Refer* refer) { addExist(without(true, refer)); }

void Where::addNotExists(Refer* refer) { addExist(without(false, refer)); }

// The searched rows are those pointing at the same row as base, which need not be a row of this
// Where's own table.
void Where::addExistsFor(ReferValue& base, Refer* refer) { addExist(without(true, refer, &base)); }

void Where::addNotExistsFor(ReferValue& base, Refer* refer) { addExist(without(false, refer, &base)); }

// The outer row is the one that holds the given value, found under that value's table alias. The
// reference must therefore point at the table of the value's model.
void Where::addNotExistsForReverse(Value& row, Refer* refer)
{
    Exist exist = without(false, refer);
    exist.row = &row;
    addExist(exist);
}

// Holds when no row pointing at the outer row is itself pointed at through extend. Rows without
// such an extension do not count, because the inner join drops them.
void Where::addNotExistsExtended(Refer* refer, Refer* extend)
{
    Exist exist = without(false, refer);
    exist.extended = true;
    exist.extend = extend;
    addExist(exist);
}

void Where::addExistsFieldEquals(Refer* refer, Field* field, std::int32_t number)
{
    addExist(numberEquals(true, refer, field, number));
}

void Where::addNotExistsFieldEquals(Refer* refer, Field* field, std::int32_t number)
{
    addExist(numberEquals(false, refer, field, number));
}

// A double negation: it holds when no pointing row has a different number. With number 3, rows
// holding 3 and 3 pass, rows holding 3 and 5 do not, and having no rows at all passes too.
void Where::addNotExistsFieldNotEquals(Refer* refer, Field* field, std::int32_t number)
{
    Exist exist = numberEquals(false, refer, field, number);
    exist.notEqual = true;
    addExist(exist);
}

// The base limits which rows are searched, while the number is compared with a field of those
// rows.
void Where::addExistsForFieldEquals(ReferValue& base, Refer* refer, Field* field, std::int32_t number)
{
    addExist(numberEquals(true, refer, field, number, &base));
}

void Where::addNotExistsForFieldEquals(ReferValue& base, Refer* refer, Field* field, std::int32_t number)
{
    addExist(numberEquals(false, refer, field, number, &base));
}

void Where::addExistsChoiceEquals(Refer* refer, Field* field, const Item* as)
{
    addExist(itemEquals(true, refer, field, as));
}

void Where::addNotExistsChoiceEquals(Refer* refer, Field* field, const Item* as)
{
    addExist(itemEquals(false, refer, field, as));
}

void Where::addExistsForChoiceEquals(ReferValue& base, Refer* refer, Field* field, const Item* as)
{
    addExist(itemEquals(true, refer, field, as, &base));
}

void Where::addNotExistsForChoiceEquals(ReferValue& base, Refer* refer, Field* field, const Item* as)
{
    addExist(itemEquals(false, refer, field, as, &base));
}

// Holds when a pointing row has either of the two items. Identities 2 and 5 give " in (2, 5)"
// after the field.
void Where::addExistsChoiceIn2(Refer* refer, Field* field, const Item* a, const Item* b)
{
    Exist exist = without(true, refer);
    exist.field = field;
    exist.condition = Exist::In;
    // Each item is stored twice: once to be checked against the field's choice, once to be
    // written.
    exist.checked[0] = exist.in[0] = a;
    exist.checked[1] = exist.in[1] = b;
    exist.checkedNames[0] = "a";
    exist.checkedNames[1] = "b";
    exist.checkedCount = 2;
    addExist(exist);
}

void Where::addExistsTypeFieldEquals(Refer* refer, Refer* type, Field* field, bool flag)
{
    // The flag is compared as a number, 1 for true and 0 for false.
    addExist(typed(true, refer, type, field, flag ? 1 : 0));
}

void Where::addNotExistsTypeFieldEquals(Refer* refer, Refer* type, Field* field, bool flag)
{
    addExist(typed(false, refer, type, field, flag ? 1 : 0));
}

void Where::addExistsForTypeFieldEquals(ReferValue& base, Refer* refer, Refer* type, Field* field, bool flag)
{
    // Base and type work at opposite ends: base fixes which rows [x] are searched, and type leads
    // from them to the row [y] that holds the field.
    addExist(typed(true, refer, type, field, flag ? 1 : 0, &base));
}

void Where::addNotExistsForTypeFieldEquals(ReferValue& base, Refer* refer, Refer* type, Field* field, bool flag)
{
    addExist(typed(false, refer, type, field, flag ? 1 : 0, &base));
}

void Where::addExistsTypeChoiceEquals(Refer* refer, Refer* type, Field* field, const Item* as)
{
    // No choice check is made in the typed form, and a null item asks for null instead of a
    // number.
    addExist(typedItem(true, refer, type, field, as));
}

void Where::addNotExistsTypeChoiceEquals(Refer* refer, Refer* type, Field* field, const Item* as)
{
    addExist(typedItem(false, refer, type, field, as));
}

// The field is looked for in the extending table. Rows whose extension has another number, or that
// have no extension, do not make the condition fail.
void Where::addNotExistsExtendedFieldEquals(Refer* refer, Refer* extend, Field* field, std::int32_t number)
{
    Exist exist = numberEquals(false, refer, field, number);
    exist.extended = true;
    exist.extend = extend;
    addExist(exist);
}

void Where::addNotExistsExtendedFieldEqualsValue(Refer* refer, Refer* extend, Field* field, InjectValue& value)
{
    // Starts as a comparison with the identity the value has now, which remains in force unless
    // the column can be used.
    Exist exist = numberEquals(false, refer, field, value.identity());
    exist.extended = true;
    exist.extend = extend;
    // When the value can be named in this Where, the comparison moves to its column, and the
    // number set above is no longer read.
    if (whereValueIsValid(&value)) {
        exist.condition = Exist::Column;
        exist.column = &value;
    }
    addExist(exist);
}

void Where::addExistsFieldEqualsRecord(Refer* refer, Field* field, Record& record)
{
    // The record's identity buffer is bound, not a number copied from it at this point.
    addExist(bound(true, refer, field, record.identityBuffer()));
}

void Where::addNotExistsFieldEqualsRecord(Refer* refer, Field* field, Record& record)
{
    addExist(bound(false, refer, field, record.identityBuffer()));
}

void Where::addExistsFieldEqualsRef(Refer* refer, Field* field, ReferValue& value)
{
    // Compares the field with the identity that the reference holds, through the reference's own
    // buffer.
    addExist(bound(true, refer, field, value.identityBuffer()));
}

void Where::addNotExistsFieldEqualsRef(Refer* refer, Field* field, ReferValue& value)
{
    addExist(bound(false, refer, field, value.identityBuffer()));
}

void Where::addExistsForFieldEqualsRecord(ReferValue& base, Refer* refer, Field* field, Record& record)
{
    addExist(bound(true, refer, field, record.identityBuffer(), &base));
}

void Where::addNotExistsForFieldEqualsRecord(ReferValue& base, Refer* refer, Field* field, Record& record)
{
    addExist(bound(false, refer, field, record.identityBuffer(), &base));
}

// The two references play different parts: base selects the rows to search by what they point at,
// and value supplies the identity that their field is compared with.
void Where::addExistsForFieldEqualsRef(ReferValue& base, Refer* refer, Field* field, ReferValue& value)
{
    addExist(bound(true, refer, field, value.identityBuffer(), &base));
}

void Where::addNotExistsForFieldEqualsRef(ReferValue& base, Refer* refer, Field* field, ReferValue& value)
{
    // With base given, the outer row's own identity does not appear in the text; the bound
    // identity of value is the only parameter.
    addExist(bound(false, refer, field, value.identityBuffer(), &base));
}

}  // namespace fabrication
