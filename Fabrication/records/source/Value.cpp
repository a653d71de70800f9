/*
 * Gives a field its default part in SQL statements, and gives containers their searches over
 * fields. A value names its column under its container's alias, binds its parameter and appends
 * its piece of text; a field marked as memory has no column and is left out of select lists,
 * inserts and updates. The column and parameter counters run through all values of a statement, so
 * binding and writing must go in the same order. Containers walk their values until one of them
 * answers, and table aliases are kept apart by raising a candidate name.
 */
#include "records/Value.h"

#include "odbc/odbcCommand.h"
#include "records/Display.h"
#include "records/ReferValue.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableVariable.h"

namespace fabrication {

namespace {

// Interned once, on first use; it is the column name of a value that has no model.
com::Atom* identityAtom()
{
    static com::Atom* atom = com::Atom::intern("_identity");
    return atom;
}

// " where" for the statement's first parameter, " and" after it.
const char* conditionWord(std::uint16_t parameter) { return parameter == 1 ? "where" : "and"; }

}  // namespace

void TableAlias::reset()
{
    _alias = nullptr;
    _table = nullptr;
}

void TableAlias::setTable(com::Atom* table)
{
    // Until setAlias() is called, a table goes by its own name.
    _alias = table;
    _table = table;
}

void TableAlias::setAlias(const com::String& alias) { _alias = alias.toAtom(); }

// Fills in the table whatever the result; the result tells whether an alias is in use.
bool TableAlias::tableName(com::Atom*& table) const
{
    table = _table;
    return isAliased();
}

// Raises candidate until it differs from this alias of the same table. With the alias "Person",
// the candidate "Person" becomes "Person1"; meeting "Person1" next, it becomes "Person2".
void TableAlias::avoid(const TableAlias& naming, com::String& candidate) const
{
    // An alias does not compete with itself or with aliases of other tables.
    if (&naming == this || naming._table != _table)
        return;
    const char* alias = com::Atom::text(_alias);
    int order = candidate.compare(alias);
    // A candidate that already sorts after this alias cannot equal it and stays as it is.
    if (order > 0)
        return;
    // A candidate that sorts lower jumps to this alias before it is raised: "Person" against
    // "Person3" ends as "Person4".
    if (order < 0)
        candidate.setText(alias);
    int last = candidate.length() - 1;
    // An empty candidate yields the character 0, which is no digit, so a "1" is appended.
    char character = last >= 0 ? candidate.characterAtIndex(last) : 0;
    if (character >= '0' && character <= '9') {
        com::String raised;
        raised.setLeft(candidate, last);
        raised.appendCharacter(char(character + 1));
        candidate = raised;
    } else {
        candidate.appendCharacter('1');
    }
}

// The new value enters itself in the container, so constructing it is enough to make it part of
// the container's statements.
Value::Value(ValueContainer& container, framework::ModelOfTableField* model) : _model(model)
{
    COM_ASSERT(model);
    container.add(this);
}

Value::Value(ValueContainer* container, framework::ModelOfTableField* model) : _model(model)
{
    COM_ASSERT(container);
    COM_ASSERT(model);
    container->add(this);
}

// A value made this way has no model: it is named "_identity" and does not count as memory.
Value::Value(ValueContainer* container) : _model(nullptr)
{
    COM_ASSERT(container);
    container->add(this);
}

Value::~Value() = default;

com::Atom* Value::name() const { return _model ? _model->name() : identityAtom(); }

bool Value::isMemory() const { return _model && _model->memory(); }

bool Value::containerAsQuery(Query*& query) const { return container() && container()->asQuery(query); }

bool Value::containerAsWhere(Where*& where) const { return container() && container()->asWhere(where); }

framework::FrameworkValue* Value::frameworkValue() { COM_NOT_WRITTEN_YET(); }

bool Value::containsValue(const Value* value) const { return value == this; }

com::Atom* Value::tableAlias() const { return container()->alias(); }

bool Value::containerTable(com::Atom*& table) const { return container()->tableName(table); }

// A plain field leads to no other table; false lets the container's walk go on to the next value.
bool Value::findContainerOfTable(ValueContainer*&, const framework::ModelOfTable*) { return false; }

bool Value::findReferTo(ReferValue*&, const framework::ModelOfTable*) { return false; }

// Matches by the address of the model, and leaves value untouched when it does not match.
bool Value::findValue(Value*& value, const framework::ModelOfTableField* model)
{
    if (model != _model)
        return false;
    value = this;
    return true;
}

com::Atom* Value::valuesAlias() const { return container()->alias(); }

void Value::write(Display& display)
{
    // An empty text writes nothing at all, not even an empty piece.
    com::String text = displayText();
    if (!text.isEmpty())
        display.text(text);
}

void Value::writeShort(Display& display) { write(display); }

com::String Value::displayText() const { COM_NOT_WRITTEN_YET(); }

void Value::bindColumnIfSelected(odbc::Command& command, const SelectedValues& selected, std::uint16_t& column)
{
    // Applies the same selection as writeSelectColumnIfSelected(), as results are bound by their
    // position in the select list.
    if (selected.contains(this))
        bindColumn(command, column);
}

void Value::makeAliases(const TableAlias&, com::String&) {}

void Value::afterInsert(odbc::Command&) {}

void Value::beforeInsert(odbc::Command&) {}

// Tells whether an insert would leave a required column without a value. Fields that are no
// concern of the user's input are excused: those without a model or column, those handled around
// the insert, parts and special fields.
bool Value::nullInRequiredColumn() const
{
    if (_model == nullptr || isMemory() || actsAroundInsert() || !isNull())
        return false;
    if (_model->nullable() || _model->isPart() || !_model->isUserField())
        return false;
    // A field tied to another through nullIf is excused as well when that other field may be null.
    if (_model->nullIf() != nullptr && _model->nullIf()->nullable())
        return false;
    framework::ModelOfTableSpecial* special = nullptr;
    return !_model->asSpecial(special);
}

void Value::writeJoin(SqlSelect&) {}

void Value::writeSelectColumnIfSelected(SqlSelect& select, const SelectedValues& selected)
{
    if (!isMemory() && selected.contains(this))
        select.addColumn(", [%s].[%s]", com::Atom::text(tableAlias()), com::Atom::text(name()));
}

// The caller starts with first set to true and passes the same flag to each value. Two selected
// fields A and B of table T give " group by [T].[A], [T].[B]".
void Value::writeGroupByIfSelected(SqlSelect& select, const SelectedValues& selected, bool& first)
{
    if (isMemory() || !selected.contains(this))
        return;
    select.appendText("%s[%s].[%s]", first ? " group by " : ", ", com::Atom::text(tableAlias()),
                      com::Atom::text(name()));
    first = false;
}

void Value::writeInsertColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter)
{
    if (isMemory())
        return;
    // The parameter is bound with the column name, while its "?" follows in writeInsertValue().
    // Both skip memory fields, which keeps the two lists equally long.
    bindParameter(command, parameter);
    text.appendFormat(", [%s]", com::Atom::text(name()));
}

void Value::writeInsertValue(com::String& text)
{
    if (!isMemory())
        text.appendText(", ?");
}

void Value::writeWhereEquals(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    if (isMemory())
        return;
    // Binding has to come first: conditionWord() reads the counter, which stands at 1 after the
    // first parameter and so gives "where", then "and" from 2 on.
    bindParameter(command, parameter);
    select.appendText(" %s [%s].[%s] = ?", conditionWord(parameter), com::Atom::text(tableAlias()),
                      com::Atom::text(name()));
}

void Value::writeKeyCondition(com::String& text, odbc::Command& command, std::uint16_t& parameter)
{
    // Unlike writeWhereEquals(), this names the column without a table alias and does not skip
    // memory fields. The binding again comes before the word is chosen.
    bindParameter(command, parameter);
    text.appendFormat(" %s [%s] = ?", conditionWord(parameter), com::Atom::text(name()));
}

void Value::writeSelectColumn(SqlSelect& select, odbc::Command&, std::uint16_t&)
{
    if (!isMemory())
        select.addColumn(", [%s].[%s]", com::Atom::text(tableAlias()), com::Atom::text(name()));
}

void Value::columnReference(SqlSelect& select, odbc::Command&, std::uint16_t&)
{
    // Without the leading comma of writeSelectColumn(), so the reference can stand inside an
    // expression.
    select.appendText("[%s].[%s]", com::Atom::text(tableAlias()), com::Atom::text(name()));
}

void Value::writeUpdateColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter)
{
    if (isMemory())
        return;
    bindParameter(command, parameter);
    text.appendFormat(", [%s] = ?", com::Atom::text(name()));
}

ValueContainer::~ValueContainer() = default;

bool ValueContainer::findParentByField(Record*&, const framework::ModelOfTableField*) { return false; }

// Compares the models of the container's own values and does not look inside them; findDeepValue()
// asks each value instead, so a compound one can search its contents.
bool ValueContainer::findValue(Value*& value, const framework::ModelOfTableField* model)
{
    Values::Iterate walk(this);
    while (Value* each = walk.next()) {
        if (each->model() == model) {
            value = each;
            return true;
        }
    }
    return false;
}

bool ValueContainer::isQuery(const Query*) const { return false; }

// Sub-queries and sequences need a container that supports them; reaching one of these defaults is
// a programming error.
void ValueContainer::addSubQuery(SubQuery&) { COM_SHOULD_NOT_GET_HERE(); }

void ValueContainer::removeSubQuery(SubQuery&) { COM_SHOULD_NOT_GET_HERE(); }

void ValueContainer::nextInSequence(odbc::Command&, SequenceValue&) { COM_SHOULD_NOT_GET_HERE(); }

void ValueContainer::moveDownInSequence(SequenceValue&) { COM_SHOULD_NOT_GET_HERE(); }

void ValueContainer::moveUpInSequence(SequenceValue&) { COM_SHOULD_NOT_GET_HERE(); }

bool ValueContainer::containsValue(const Value* value) const
{
    Values::Iterate walk(this);
    while (Value* each = walk.next())
        if (each->containsValue(value))
            return true;
    return false;
}

bool ValueContainer::findDeepValue(Value*& value, const framework::ModelOfTableField* model)
{
    Values::Iterate walk(this);
    while (Value* each = walk.next())
        if (each->findValue(value, model))
            return true;
    return false;
}

bool ValueContainer::findContainerOfTableInValues(ValueContainer*& container, const framework::ModelOfTable* table)
{
    Values::Iterate walk(this);
    while (Value* each = walk.next())
        if (each->findContainerOfTable(container, table))
            return true;
    return false;
}

// Follows a variable through its joins, outermost first. For a field reached over one reference,
// the recursion finds the reference in this container, and the field is then looked up in that
// reference.
bool ValueContainer::findValueOfVariable(Value*& value, framework::ModelOfTableVariable* variable)
{
    if (!variable)
        throw e::Assertion("variable!=0", __FILE__, __LINE__);
    framework::ModelOfTableVariableJoin* join = nullptr;
    // A variable without a parent join ends the recursion: its field belongs to this container
    // itself.
    if (!variable->parentVariable(join))
        return findValue(value, variable->field());
    Value* through = nullptr;
    if (!findValueOfVariable(through, join))
        return false;
    // A join has to lead through a reference. Another kind of value is an assertion, whereas a
    // join that is not found just returns false.
    auto* refer = dynamic_cast<ReferValue*>(through);
    if (!refer)
        throw e::Assertion("refer", __FILE__, __LINE__);
    return refer->findValue(value, variable->field());
}

bool ValueContainer::frameworkValueOfVariable(framework::FrameworkValue*& value,
                                              framework::ModelOfTableVariable* variable)
{
    Value* found = nullptr;
    if (!findValueOfVariable(found, variable))
        return false;
    // Assigned only on success, so a failed search leaves the caller's pointer as it was.
    value = found->frameworkValue();
    return true;
}

bool ValueContainer::findReferToInValues(ReferValue*& refer, const framework::ModelOfTable* table)
{
    Values::Iterate walk(this);
    while (Value* each = walk.next())
        if (each->findReferTo(refer, table))
            return true;
    return false;
}

}  // namespace fabrication
