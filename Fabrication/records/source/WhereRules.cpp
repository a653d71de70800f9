/*
 * Turns conditions on a query's values into SQL text with numbered parameters, in two phases. The
 * add functions of Where build a rule object whose right side is a constant, a buffer owned
 * elsewhere or another column, and pass it to addRule. Later the rule's write opens a condition on
 * the current level, appends its text and binds a buffer for the "?" it wrote. The parameter
 * number is passed by reference from write to write, so markers have to be bound in the order in
 * which they stand in the statement.
 */
#include "records/WhereRules.h"

#include <algorithm>
#include <cstring>

#include "WhereWriting.h"
#include "odbc/odbcCommand.h"
#include "records/BufferBinding.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ConditionValues.h"
#include "records/FixedPointValues.h"
#include "records/LikeIgnoringCase.h"
#include "records/Numbering.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "records/SystemValues.h"
#include "records/TimeValue.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableString.h"
#include "values/AvetmissState.h"
#include "values/AvetmissSystem.h"
#include "values/comClock.h"
#include "values/comState.h"

namespace fabrication {

using wherewriting::appendColumn;
using wherewriting::text;

const char* comparisonText(Comparison comparison)
{
    // The position in this table is the meaning of a Comparison: 0 is "=", 5 is "<>", 6 is "like"
    // and 7 is "not like". Functions below pass these numbers as bare literals, so reordering or
    // inserting an entry would silently change their conditions.
    static const char* const texts[] = {"=", ">", ">=", "<", "<=", "<>", "like", "not like"};
    // A number outside 0 to 7 gives a placeholder that is no SQL operator instead of a read past
    // the table. The bound has to grow together with the table.
    return comparison >= 0 && comparison < 8 ? texts[comparison] : "<comparison>";
}

namespace {

// "<left> <op> <right>"; a pattern comparison ignores case on every product, as the like rules do.
void appendComparison(com::String& out, odbc::Command& command, const Value& value, const char* op, const char* right)
{
    // The column goes into a string of its own first, because appendLikeIgnoringCase takes it as
    // an argument and decides itself where it stands in the condition.
    com::String left;
    appendColumn(left, value);
    // The operator is recognised by its spelling, so the two words tested here have to match the
    // last two entries of comparisonText exactly.
    const bool negated = std::strcmp(op, "not like") == 0;
    if (negated || std::strcmp(op, "like") == 0)
        appendLikeIgnoringCase(out, command.dbmsKind(), left.text(), right, negated);
    else
        out.appendFormat("%s %s %s", left.text(), op, right);
}

}  // namespace

// Writes the value's column against a single marker and binds the buffer that _parameter points
// to. That buffer may lie outside the rule, in another value or record, and then has to be alive
// still when the condition is written.
template <class Buffer>
void WhereParameterRule<Buffer>::write(com::String& out, odbc::Command& command, std::uint16_t& parameter,
                                       Where::Stack*& level)
{
    level->beginCondition(out);
    appendComparison(out, command, *_value, _op, "?");
    bindParameterOf(command, nextNumber(parameter), *_parameter);
}

// The body of write exists only in this source file, so a rule over a buffer type that has no line
// here would compile elsewhere but fail to link.
template class WhereParameterRule<odbc::Integer>;
template class WhereParameterRule<odbc::CharT>;
template class WhereParameterRule<odbc::Date>;
template class WhereParameterRule<odbc::Time>;

// Both sides are columns of the statement, so nothing is bound and the parameter number stays as
// it was for the next rule.
void WhereTwoColumns::write(com::String& out, odbc::Command&, std::uint16_t&, Where::Stack*& level)
{
    level->beginCondition(out);
    appendColumn(out, *_value);
    out.appendFormat(" %s ", _op);
    appendColumn(out, *_other);
}

void WhereEquals::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    level->beginCondition(out);
    appendColumn(out, *_value);
    out.appendFormat(" %s ?", equalText(_equal));
    // The value binds itself here. It is handed the running number rather than the result of
    // nextNumber, so moving the number on is left to bindParameter.
    _value->bindParameter(command, parameter);
}

void WhereLike::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    level->beginCondition(out);
    com::String column;
    appendColumn(column, *_value);
    // The function takes a flag for negation while the rule stores the positive sense, hence the
    // inverted _like.
    appendLikeIgnoringCase(out, command.dbmsKind(), column.text(), "?", !_like);
    // The clause has to follow the pattern's marker directly. It is written only when the rule was
    // told that its text had been escaped; otherwise a LikeEscape character in the pattern gets no
    // special meaning from this statement.
    if (_escaped)
        out.appendFormat(" escape '%c'", LikeEscape);
    bindParameterOf(command, nextNumber(parameter), _pattern);
}

void WhereInject::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    level->beginCondition(out);
    // The comparison is with the identity column of the injected alias, not with a column named
    // after the value, so appendColumn cannot be used.
    out.appendFormat("[%s].[_identity] %s ?", text(_value->injectedAlias()), equalText(_equal));
    bindParameterOf(command, nextNumber(parameter), *_parameter);
}

void WhereReferIsQuery::write(com::String& out, odbc::Command&, std::uint16_t&, Where::Stack*& level)
{
    level->beginCondition(out);
    appendColumn(out, *_value);
    // The qualified call takes the alias of the Record base whatever Query itself declares under
    // that name. The other side is the identity of that query's row, so there is nothing to bind.
    out.appendFormat(" %s [%s].[_identity]", equalText(_equal), text(_query->Record::alias()));
}

// This rule has no value of its own: it restricts the record to which the Where belongs, found
// through parent().
void WhereIdentity::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    level->beginCondition(out);
    out.appendFormat("[%s].[_identity] %s ?", text(parent()->whereAlias()), equalText(_equal));
    bindParameterOf(command, nextNumber(parameter), _identity);
}

// The identities are integers written into the text as digits, so the list uses no parameters
// however long it is, and the parameter number is left alone.
void WhereInList::write(com::String& out, odbc::Command&, std::uint16_t&, Where::Stack*& level)
{
    level->beginCondition(out);
    // SQL does not accept "in ()", so an empty list becomes a condition that is false for each
    // row. Leaving the condition out would do the opposite and let all rows through.
    if (_identities.empty()) {
        out.appendText("1 = 0");
        return;
    }
    // Without a value the list applies to the identity of the Where's own record, as
    // addIdentityInList asks by passing null.
    if (_value != nullptr)
        appendColumn(out, *_value);
    else
        out.appendFormat("[%s].[_identity]", text(parent()->whereAlias()));
    out.appendText(" in (");
    // The first identity goes without a separator, so 4, 9 and 12 give "in (4, 9, 12)". Duplicates
    // are written as they come and do not change the result.
    for (std::size_t at = 0; at < _identities.size(); ++at)
        out.appendFormat(at == 0 ? "%d" : ", %d", int(_identities[at]));
    out.appendText(")");
}

void WhereSubQueryInt::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    level->beginCondition(out);
    com::String sub;
    // The sub-select may bind parameters and move the number on. The count itself is written as
    // digits, so no marker follows it.
    _value->writeSubSelect(sub, command, parameter);
    out.appendFormat("(%s) %s %d", sub.text(), equalText(_equal), _number);
}

void WhereDateMaxOf::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    level->beginCondition(out);
    com::String sub;
    // The sub-select has to be written before the outer buffer is bound, because its markers stand
    // to the left of the outer "?". If it uses numbers 3 and 4, the outer buffer gets 5; binding
    // in the other order would swap the values.
    _value->writeSubSelect(sub, command, parameter);
    out.appendFormat("(%s) %s ?", sub.text(), comparisonText(_comparison));
    bindParameterOf(command, nextNumber(parameter), *_parameter);
}

void WhereDateMaxOfValue::write(com::String& out, odbc::Command& command, std::uint16_t& parameter,
                                Where::Stack*& level)
{
    level->beginCondition(out);
    com::String sub;
    _value->writeSubSelect(sub, command, parameter);
    out.appendFormat("(%s) %s ", sub.text(), comparisonText(_comparison));
    // The right side is a column, so the only parameters of this condition are those of the
    // sub-select.
    appendColumn(out, *_other);
}

void WhereSubQueryValueNull::write(com::String& out, odbc::Command& command, std::uint16_t& parameter,
                                   Where::Stack*& level)
{
    level->beginCondition(out);
    com::String sub;
    _value->writeSubSelect(sub, command, parameter);
    // In SQL a scalar sub-select that finds no row counts as null, so this condition holds for a
    // missing row as well as for a null value in a row that was found.
    out.appendFormat("(%s) is null", sub.text());
}

void WhereDateMax::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    level->beginCondition(out);
    // The aggregate writes straight into the condition and no parentheses are added here, unlike
    // in the rules that hold a SubQueryValue, so it has to bring its own. The last argument is
    // false where the result is compared and true where it follows "exists".
    _aggregate->writeSubSelect(out, command, parameter, false);
    out.appendFormat(" %s ?", comparisonText(_comparison));
    bindParameterOf(command, nextNumber(parameter), *_parameter);
}

void WhereDateMaxExist::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    level->beginCondition(out);
    out.appendText(_exists ? "exists " : "not exists ");
    _aggregate->writeSubSelect(out, command, parameter, true);
}

void WhereMoneySum::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    level->beginCondition(out);
    _aggregate->writeSubSelect(out, command, parameter, false);
    out.appendFormat(" %s ", comparisonText(_comparison));
    appendColumn(out, *_other);
}

// Asks whether there is anything to add up at all. Comparing the sum cannot answer that directly,
// since an SQL sum over no rows is null and a comparison with null is neither true nor false.
void WhereMoneySumExist::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    level->beginCondition(out);
    out.appendText(_exists ? "exists " : "not exists ");
    _aggregate->writeSubSelect(out, command, parameter, true);
}

void WhereSubQueryExist::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    level->beginCondition(out);
    com::String sub;
    // writeExists stands in for writeSubSelect here, since "exists" looks only at whether a row
    // comes back and not at a selected value. Its text comes without parentheses, which the format
    // adds.
    _subQuery->writeExists(sub, command, parameter);
    out.appendFormat(_exists ? "exists (%s)" : "not exists (%s)", sub.text());
}

// PostgreSQL prices a correlated exists on the side of an "or" as if it ran once a row, even when
// it runs it once as a hashed sub-plan: two such words over 10,000 persons already cost enough for
// the just-in-time compiler, which then takes longer than the statement (440 ms of 480). The same
// set written as the rows whose identity is among the word's owners is priced as what it is.
void WhereNameWord::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    level->beginCondition(out);
    appendNameWordCondition(out, command.dbmsKind(), _words, text(_container->alias()), "?");
    // One pattern is bound for the whole condition, so the text that appendNameWordCondition
    // produces may contain the marker only once.
    bindParameterOf(command, nextNumber(parameter), _pattern);
}

// The add operations.

void Where::checkValue(const Value* value, const char* expression) const
{
    // The expression is the text that the assertion reports. Functions that check two values pass
    // their own text for the second, so that the message tells which one failed.
    if (!whereValueIsValid(value))
        throw e::Assertion(expression, __FILE__, __LINE__);
}

// Decides how the right side of a comparison is written. True means that other is a column of a
// query this Where accepts and can be named in the SQL; false means that its current content has
// to be bound as a parameter.
bool Where::otherIsOfQuery(Value& other) const
{
    Query* query = nullptr;
    // The order matters: isQuery is asked only after containerAsQuery has reported success and
    // filled in the pointer.
    return other.containerAsQuery(query) && isQuery(query);
}

namespace {

void setText(odbc::CharT& buffer, const com::String& text)
{
    // Null and empty stay distinct: a null text makes the buffer NULL, while an empty text is
    // stored as a string of no characters.
    if (text.isNull())
        buffer.setNull();
    else
        buffer.setString(text);
}

int codeLength(ClassificationValue& value) { return value.storage().capacity(); }

// The declared length of a text column (0 for a field without one).
int columnLength(framework::ModelOfTableField* model)
{
    framework::ModelOfTableString* string = nullptr;
    // The model may be null, and a field that is no string has no length; both give 0, so the
    // caller's buffer is then sized by the text alone.
    if (model && model->asString(string))
        return string->length();
    return 0;
}

}  // namespace

// Makes no check of its own, because its callers run checkValue on the value before they come
// here.
void Where::addDateCompareWith(Value& value, Comparison comparison, const com::Clock& clock)
{
    auto* rule = new WhereDateConst(value, comparison);
    rule->buffer().setClock(clock);
    addRule(rule);
}

void Where::addStringRule(Value& value, Comparison comparison, const com::String& text)
{
    checkValue(&value);
    // The buffer holds at least the column's declared length and grows for a longer text, so that
    // the text is not cut and made to match a shorter entry. A column of 10 with a text of 14
    // gives 14; with a null text it stays 10.
    int capacity = std::max(columnLength(value.model()), text.isNull() ? 0 : text.length());
    auto* rule = new WhereStringConst(value, comparison, capacity);
    setText(rule->buffer(), text);
    addRule(rule);
}

void Where::addClassificationRule(ClassificationValue& value, Comparison comparison, const com::String& text)
{
    checkValue(&value);
    // The same sizing as for strings, except that the lower bound is the capacity of the value's
    // own storage and not a length from the schema.
    int capacity = std::max(codeLength(value), text.isNull() ? 0 : text.length());
    auto* rule = new WhereClassificationConst(value, comparison, capacity);
    setText(rule->buffer(), text);
    addRule(rule);
}

// Builds the pattern in the rule's own buffer, with one extra place for each "%" asked for. The
// text "abc" with both before and after gives a capacity of 5 and the pattern "%abc%". The text is
// not escaped here, and escaped only says that the caller has done it.
void Where::addLikeRule(Value& value, const com::String& text, bool like, bool before, bool after, bool escaped)
{
    checkValue(&value);
    int length = text.isNull() ? 0 : text.length();
    auto* rule = new WhereLike(value, length + (before ? 1 : 0) + (after ? 1 : 0), like, escaped);
    odbc::CharT& pattern = rule->pattern();
    if (before) {
        pattern.set("%");
        // A null text leaves just the leading "%". Together with after the pattern becomes "%%",
        // which matches any column value that is not null.
        if (!text.isNull())
            pattern.appendString(text);
    } else {
        setText(pattern, text);
    }
    if (after)
        pattern.appendCharacter('%');
    addRule(rule);
}

void Where::addCountRule(SubQueryValue& value, bool equal, std::int32_t count)
{
    // The check is on the sub-query's container instead of on the value: the count has to belong
    // to this very Where, or its sub-select would refer to aliases of another statement.
    if (!containsSubQuery(value.subQuery()))
        throw e::Assertion("whereValueIsValid(value.subQuery())", __FILE__, __LINE__);
    addRule(new WhereSubQueryInt(value, equal, count));
}

void Where::addClassificationCompare(ClassificationValue& value, Comparison comparison, const com::String& code)
{
    addClassificationRule(value, comparison, code);
}

void Where::addCreatedCompare(CreatedValue& value, Comparison comparison, const com::Clock& clock)
{
    checkValue(&value);
    // The rule is allocated after the check, so a failed check throws without leaving an allocated
    // rule behind. The other add functions keep the same order.
    auto* rule = new WhereCreatedConst(value, comparison);
    rule->buffer().setClock(clock);
    addRule(rule);
}

void Where::addDateCompare(DateValue& value, Comparison comparison, const com::Clock& clock)
{
    checkValue(&value);
    addDateCompareWith(value, comparison, clock);
}

void Where::addDateCompareValue(DateValue& value, Comparison comparison, DateValue& other)
{
    checkValue(&value);
    // A second date that is valid in this Where is compared as a column, row by row. Any other is
    // read now, and its present clock becomes a constant, so later changes to it do not reach the
    // condition.
    if (whereValueIsValid(&other)) {
        addRule(new WhereDateValue(value, comparison, other));
        return;
    }
    com::Clock clock;
    other.date().getClock(clock);
    addDateCompareWith(value, comparison, clock);
}

void Where::addDateMaxCompare(DateMax& value, Comparison comparison, const com::Clock& clock)
{
    checkValue(&value);
    auto* rule = new WhereDateMaxConst(value, comparison);
    rule->buffer().setClock(clock);
    addRule(rule);
}

void Where::addDateMaxOfCompare(SubQueryValue& value, Comparison comparison, const com::Clock& clock)
{
    checkValue(&value);
    auto* rule = new WhereDateMaxOfConst(value, comparison);
    rule->buffer().setClock(clock);
    addRule(rule);
}

void Where::addDateMaxOfCompareValue(SubQueryValue& value, Comparison comparison, DateValue& other)
{
    checkValue(&value);
    // The same choice as in addDateCompareValue: a column if the date is valid here, otherwise the
    // clock it holds at this moment.
    if (whereValueIsValid(&other)) {
        addRule(new WhereDateMaxOfValue(value, comparison, other));
        return;
    }
    com::Clock clock;
    other.date().getClock(clock);
    addDateMaxOfCompare(value, comparison, clock);
}

namespace {

// Shared by the comparisons whose constant is an integer. Rule has to offer a constructor from
// value and comparison and a buffer with set; the callers have checked the value already.
template <class Rule>
Rule* numberRule(Value& value, Comparison comparison, std::int32_t number)
{
    auto* rule = new Rule(value, comparison);
    rule->buffer().set(number);
    return rule;
}

}  // namespace

void Where::addEFTSLCompare(EFTSLValue& value, Comparison comparison, std::int32_t number)
{
    checkValue(&value);
    addRule(numberRule<WhereEFTSLConst>(value, comparison, number));
}

void Where::addMoneyCompare(MoneyValue& value, Comparison comparison, std::int32_t amount)
{
    checkValue(&value);
    addRule(numberRule<WhereMoneyConst>(value, comparison, amount));
}

void Where::addMoneySumCompare(MoneySum& value, Comparison comparison, MoneyValue& with)
{
    checkValue(&value);
    // Both sides end up as SQL names, so the amount on the right has to be valid in this Where
    // too; there is no fallback to its stored content.
    checkValue(&with, "whereValueIsValid(with)");
    addRule(new WhereMoneySum(value, comparison, with));
}

void Where::addMoneySumOfCompare(SubQueryValue& value, Comparison comparison, MoneyValue& with)
{
    checkValue(&value);
    checkValue(&with, "whereValueIsValid(with)");
    addRule(new WhereMoneySumOf(value, comparison, with));
}

void Where::addNumberCompare(NumberValue& value, Comparison comparison, std::int32_t number)
{
    checkValue(&value);
    addRule(numberRule<WhereNumberConst>(value, comparison, number));
}

void Where::addStringCompare(StringValue& value, Comparison comparison, const com::String& text)
{
    addStringRule(value, comparison, text);
}

void Where::addTimeCompare(TimeValue& value, Comparison comparison, const com::Clock& clock)
{
    checkValue(&value);
    auto* rule = new WhereTimeConst(value, comparison);
    rule->buffer().setClock(clock);
    addRule(rule);
}

void Where::addTimeCompareValue(TimeValue& value, Comparison comparison, TimeValue& other)
{
    checkValue(&value);
    if (whereValueIsValid(&other)) {
        addRule(new WhereTimeValue(value, comparison, other));
        return;
    }
    com::Clock clock;
    other.storage().getClock(clock);
    addTimeCompare(value, comparison, clock);
}

// No right side is passed, because the value supplies it: WhereEquals compares the column with
// what the value's own bindParameter binds.
void Where::addEquals(Value& value)
{
    checkValue(&value);
    addRule(new WhereEquals(value, true));
}

void Where::addNotEquals(Value& value)
{
    checkValue(&value);
    addRule(new WhereEquals(value, false));
}

namespace {

// An integer equality with its own buffer: the number, or NULL.
template <class Rule, class First>
Rule* integerRule(First& value, bool equal, std::int32_t number, bool nullForZero)
{
    auto* rule = new Rule(value, equal);
    // With nullForZero the number goes through setOrNull, for identities where 0 means that
    // nothing is referred to. Without it a 0 is kept as the number 0.
    if (nullForZero)
        rule->buffer().setOrNull(number);
    else
        rule->buffer().set(number);
    return rule;
}

}  // namespace

void Where::addBooleanEquals(BooleanValue& value, bool flag)
{
    checkValue(&value);
    // The flag is compared as 1 or 0. The last argument has to be false, since 0 is a real answer
    // here and must not turn into NULL.
    addRule(integerRule<WhereBooleanConst>(value, true, flag ? 1 : 0, false));
}

void Where::addBooleanNotEquals(BooleanValue& value, bool flag)
{
    checkValue(&value);
    addRule(integerRule<WhereBooleanConst>(value, false, flag ? 1 : 0, false));
}

void Where::addChoiceEquals(ChoiceValue& value, const framework::ModelOfChoiceItem* item)
{
    checkValue(&value);
    auto* rule = new WhereChoiceConst(value, true);
    // A null item asks for rows without a choice, so the buffer is set to NULL and not to an
    // identity of 0.
    if (item)
        rule->buffer().set(item->identity());
    else
        rule->buffer().setNull();
    addRule(rule);
}

void Where::addChoiceNotEquals(ChoiceValue& value, const framework::ModelOfChoiceItem* item)
{
    checkValue(&value);
    auto* rule = new WhereChoiceConst(value, false);
    if (item)
        rule->buffer().set(item->identity());
    else
        rule->buffer().setNull();
    addRule(rule);
}

void Where::addChoiceEqualsState(ChoiceValue& value, const com::State& state)
{
    checkValue(&value);
    // This state passes true for nullForZero, whereas the AvetmissState functions below pass false
    // and keep a 0 as a value to compare with.
    addRule(integerRule<WhereChoiceConst>(value, true, state.value(), true));
}

void Where::addChoiceEqualsAvetmissState(ChoiceValue& value, const avetmiss::AvetmissState& state)
{
    checkValue(&value);
    addRule(integerRule<WhereChoiceConst>(value, true, state.value(), false));
}

void Where::addChoiceNotEqualsAvetmissState(ChoiceValue& value, const avetmiss::AvetmissState& state)
{
    checkValue(&value);
    addRule(integerRule<WhereChoiceConst>(value, false, state.value(), false));
}

void Where::addChoiceEqualsSystem(ChoiceValue& value, const avetmiss::AvetmissSystem& system)
{
    checkValue(&value);
    addRule(integerRule<WhereChoiceConst>(value, true, system.identity(), false));
}

void Where::addChoiceNotEqualsSystem(ChoiceValue& value, const avetmiss::AvetmissSystem& system)
{
    checkValue(&value);
    addRule(integerRule<WhereChoiceConst>(value, false, system.identity(), false));
}

void Where::addChoiceEqualsRelease(ChoiceValue& value, const avetmiss::AvetmissRelease& release)
{
    checkValue(&value);
    addRule(integerRule<WhereChoiceConst>(value, true, release.identity(), false));
}

void Where::addChoiceNotEqualsRelease(ChoiceValue& value, const avetmiss::AvetmissRelease& release)
{
    checkValue(&value);
    addRule(integerRule<WhereChoiceConst>(value, false, release.identity(), false));
}

void Where::addChoiceEqualsValue(ChoiceValue& value, ChoiceValue& other)
{
    checkValue(&value);
    // An other value from the query is compared column with column. Otherwise the rule gets the
    // address of its storage, so other has to live at least as long as the rule may be written.
    if (otherIsOfQuery(other))
        addRule(new WhereChoiceIsValue(value, other, true));
    else
        addRule(new WhereChoice(value, &other.storage(), true));
}

void Where::addChoiceNotEqualsValue(ChoiceValue& value, ChoiceValue& other)
{
    checkValue(&value);
    if (otherIsOfQuery(other))
        addRule(new WhereChoiceIsValue(value, other, false));
    else
        addRule(new WhereChoice(value, &other.storage(), false));
}

void Where::addClassificationEquals(ClassificationValue& value, const com::String& code)
{
    addClassificationRule(value, 0, code);
}

void Where::addClassificationNotEquals(ClassificationValue& value, const com::String& code)
{
    // The 5 is "<>" in comparisonText, as in the other NotEquals functions that pass a bare
    // number.
    addClassificationRule(value, 5, code);
}

void Where::addClassificationEqualsValue(ClassificationValue& value, ClassificationValue& other)
{
    checkValue(&value);
    if (otherIsOfQuery(other))
        addRule(new WhereClassificationValue(value, 0, other));
    else
        addRule(new WhereClassification(value, 0, &other.storage()));
}

void Where::addDateEquals(DateValue& value, const com::Clock& clock) { addDateCompare(value, 0, clock); }

void Where::addDateNotEquals(DateValue& value, const com::Clock& clock) { addDateCompare(value, 5, clock); }

void Where::addDateEqualsIfSet(DateValue& value, const com::Clock& clock)
{
    // A clock whose value is 0 adds no rule at all, so the query is not narrowed. addDateEquals
    // would instead compare with that clock.
    if (clock.value() != 0)
        addDateEquals(value, clock);
}

void Where::addDateEqualsBound(DateValue& value, DateStorage& storage)
{
    checkValue(&value);
    // The rule receives the address of the storage's buffer and not the date in it. The storage
    // therefore has to outlive the rule, unlike a clock passed to addDateEquals.
    addRule(new WhereDate(value, 0, &storage.date()));
}

void Where::addDateNotEqualsBound(DateValue& value, DateStorage& storage)
{
    checkValue(&value);
    addRule(new WhereDate(value, 5, &storage.date()));
}

void Where::addEqualsValue(DateValue& value, DateValue& other)
{
    checkValue(&value);
    // Validity decides between column and constant, as in addDateCompareValue; the constant is the
    // date that other holds at this call.
    if (whereValueIsValid(&other)) {
        addRule(new WhereEqualsValue(value, other, true));
        return;
    }
    com::Clock clock;
    other.date().getClock(clock);
    addDateCompareWith(value, 0, clock);
}

void Where::addEFTSLEquals(EFTSLValue& value, std::int32_t number) { addEFTSLCompare(value, 0, number); }

void Where::addEFTSLNotEquals(EFTSLValue& value, std::int32_t number) { addEFTSLCompare(value, 5, number); }

void Where::addMoneyEquals(MoneyValue& value, std::int32_t amount) { addMoneyCompare(value, 0, amount); }

void Where::addMoneyNotEquals(MoneyValue& value, std::int32_t amount) { addMoneyCompare(value, 5, amount); }

void Where::addNumberEquals(NumberValue& value, std::int32_t number) { addNumberCompare(value, 0, number); }

void Where::addNumberNotEquals(NumberValue& value, std::int32_t number) { addNumberCompare(value, 5, number); }

void Where::addStringEquals(StringValue& value, const com::String& text) { addStringRule(value, 0, text); }

void Where::addStringNotEquals(StringValue& value, const com::String& text) { addStringRule(value, 5, text); }

void Where::addStringEqualsValue(StringValue& value, StringValue& other)
{
    checkValue(&value);
    if (otherIsOfQuery(other))
        addRule(new WhereStringIsValue(value, other, true));
    else
        addRule(new WhereString(value, 0, &other.storage()));
}

void Where::addTimeEquals(TimeValue& value, const com::Clock& clock) { addTimeCompare(value, 0, clock); }

void Where::addTimeNotEquals(TimeValue& value, const com::Clock& clock) { addTimeCompare(value, 5, clock); }

void Where::addTimeEqualsBound(TimeValue& value, TimeValue& other)
{
    checkValue(&value);
    // The other time is bound through its storage even if it is itself a column of the query.
    // addTimeCompareValue with comparison 0 is the way to compare two columns.
    addRule(new WhereTime(value, 0, &other.storage()));
}

void Where::addTimeNotEqualsBound(TimeValue& value, TimeValue& other)
{
    checkValue(&value);
    addRule(new WhereTime(value, 5, &other.storage()));
}

void Where::addReferEquals(ReferValue& value, std::int32_t identity)
{
    checkValue(&value);
    // The type argument Value is given explicitly so that the rule is built from the base class
    // reference. An identity of 0 goes through setOrNull, so it asks for an empty reference and
    // not for a row numbered 0.
    addRule(integerRule<WhereReferConst, Value>(value, true, identity, true));
}

void Where::addReferNotEquals(ReferValue& value, std::int32_t identity)
{
    checkValue(&value);
    addRule(integerRule<WhereReferConst, Value>(value, false, identity, true));
}

void Where::addReferEqualsValue(ReferValue& value, ReferValue& other)
{
    checkValue(&value);
    if (otherIsOfQuery(other))
        addRule(new WhereReferIsValue(value, other, true));
    else
        addRule(new WhereRefer(value, &other.identityBuffer(), true));
}

void Where::addReferNotEqualsValue(ReferValue& value, ReferValue& other)
{
    checkValue(&value);
    if (otherIsOfQuery(other))
        addRule(new WhereReferIsValue(value, other, false));
    else
        addRule(new WhereRefer(value, &other.identityBuffer(), false));
}

void Where::addReferNotEqualsRecord(ReferValue& value, Record& record)
{
    checkValue(&value);
    // The rule points at the record's identity buffer, so the record has to stay alive as long as
    // the rule can be written.
    addRule(new WhereRefer(value, &record.identityBuffer(), false));
}

void Where::addReferInQuery(ReferValue& value, Query& query)
{
    checkValue(&value);
    // If the query is part of this statement, the reference is compared with the identity column
    // of its row, which joins the two. Otherwise the identity that the query holds as a record is
    // bound as a parameter.
    if (isQuery(&query))
        addRule(new WhereReferIsQuery(value, query, true));
    else
        addRule(new WhereRefer(value, &query.identityBuffer(), true));
}

void Where::addReferNotInQuery(ReferValue& value, Query& query)
{
    checkValue(&value);
    addRule(new WhereRefer(value, &query.identityBuffer(), false));
}

void Where::addInjectEquals(InjectValue& value, std::int32_t identity)
{
    checkValue(&value);
    addRule(integerRule<WhereInjectConst>(value, true, identity, true));
}

void Where::addInjectNotEquals(InjectValue& value, std::int32_t identity)
{
    checkValue(&value);
    addRule(integerRule<WhereInjectConst>(value, false, identity, true));
}

void Where::addInjectEqualsRecord(InjectValue& value, Record& record)
{
    checkValue(&value);
    // As with references to a record, the address of the identity buffer is handed over, so the
    // record must outlive the rule.
    addRule(new WhereInject(value, &record.identityBuffer(), true));
}

void Where::addInjectNotEqualsRecord(InjectValue& value, Record& record)
{
    checkValue(&value);
    addRule(new WhereInject(value, &record.identityBuffer(), false));
}

void Where::addInjectEqualsRefer(InjectValue& value, ReferValue& refer)
{
    checkValue(&value);
    addRule(new WhereInject(value, &refer.identityBuffer(), true));
}

void Where::addInjectNotEqualsRefer(InjectValue& value, ReferValue& refer)
{
    checkValue(&value);
    addRule(new WhereInject(value, &refer.identityBuffer(), false));
}

void Where::addCountEquals(CountOf& value, std::int32_t count) { addCountRule(value, true, count); }

void Where::addCountNotEquals(CountOf& value, std::int32_t count) { addCountRule(value, false, count); }

void Where::addCountNullEquals(CountOfNull& value, std::int32_t count) { addCountRule(value, true, count); }

void Where::addCountNullNotEquals(CountOfNull& value, std::int32_t count) { addCountRule(value, false, count); }

void Where::addMoneySumExists(MoneySum& value)
{
    checkValue(&value);
    addRule(new WhereMoneySumExist(value, true));
}

void Where::addMoneySumNotExists(MoneySum& value)
{
    checkValue(&value);
    addRule(new WhereMoneySumExist(value, false));
}

// There is no value to check, since the condition is on the record's own identity. The number is
// stored with set, so a 0 stays 0 here, unlike in the reference functions.
void Where::addIdentityEquals(std::int32_t identity)
{
    auto* rule = new WhereIdentity(true);
    rule->identity().set(identity);
    addRule(rule);
}

void Where::addIdentityNotEquals(std::int32_t identity)
{
    auto* rule = new WhereIdentity(false);
    rule->identity().set(identity);
    addRule(rule);
}

void Where::addReferInList(ReferValue& value, std::vector<std::int32_t> identities)
{
    checkValue(&value);
    // The list was received by value and is moved into the rule, which saves a second copy. An
    // empty list is allowed and makes the condition false for each row.
    addRule(new WhereInList(&value, std::move(identities)));
}

void Where::addIdentityInList(std::vector<std::int32_t> identities)
{
    addRule(new WhereInList(nullptr, std::move(identities)));
}

void Where::addLike(Value& value, const com::String& text) { addLikeRule(value, text, true, false, false); }

void Where::addNotLike(Value& value, const com::String& text) { addLikeRule(value, text, false, false, false); }

// The text goes into the pattern unescaped, so a "%" or "_" in it works as a wildcard.
// addLikeContainsText is the variant for text to be found literally.
void Where::addLikeContains(Value& value, const com::String& text) { addLikeRule(value, text, true, true, true); }

void Where::addLikeContainsText(Value& value, const com::String& text)
{
    // likeLiteral has to run before addLikeRule, which measures the text it is given: the escape
    // characters need room in the buffer as well. The last true makes the rule write the matching
    // escape clause. A null text is passed on as it is.
    addLikeRule(value, text.isNull() ? text : likeLiteral(text), true, true, true, true);
}

void Where::addNotLikeContains(Value& value, const com::String& text) { addLikeRule(value, text, false, true, true); }

void Where::addLikeStartsWith(Value& value, const com::String& text) { addLikeRule(value, text, true, false, true); }

void Where::addNotLikeStartsWith(Value& value, const com::String& text)
{
    addLikeRule(value, text, false, false, true);
}

namespace {

void classificationStartsWith(Where& where, ClassificationValue& value, const com::String& text, Comparison comparison)
{
    // The code length bounds the pattern: a text that fills it gets no "%".
    auto* rule = new WhereClassificationConst(value, comparison, codeLength(value) + 1);
    setText(rule->buffer(), text);
    rule->buffer().appendCharacter('%');
    where.addRule(rule);
}

}  // namespace

void Where::addClassificationLikeStartsWith(ClassificationValue& value, const com::String& text)
{
    checkValue(&value);
    // The 6 is "like" in comparisonText and the 7 below is "not like". The text is not escaped, so
    // wildcards in it stay active.
    classificationStartsWith(*this, value, text, 6);
}

void Where::addClassificationNotLikeStartsWith(ClassificationValue& value, const com::String& text)
{
    checkValue(&value);
    classificationStartsWith(*this, value, text, 7);
}

// The sub-query conditions.

bool Where::containsSubQuery(const SubQuery& subQuery) const
{
    Where* where = nullptr;
    // A sub-query whose container is no Where at all is an error and throws, while one that
    // belongs to a different Where just gives false.
    if (!subQuery.container()->asWhere(where))
        throw e::Assertion("subQuery.container().inWhere(where)", __FILE__, __LINE__);
    return where == this;
}

namespace {

// A sub-query belongs to this Where when its container answers it.
bool ownsSubQuery(const Where& where, const SubQuery& subQuery)
{
    Where* answer = nullptr;
    // Unlike containsSubQuery this answers false when the container is no Where, so the callers
    // raise a single assertion for both cases.
    return subQuery.container()->asWhere(answer) && answer == &where;
}

}  // namespace

void Where::addSubQueryExists(SubQuery& subQuery)
{
    if (!ownsSubQuery(*this, subQuery))
        throw e::Assertion("whereValueIsValid(subQuery)", __FILE__, __LINE__);
    addRule(new WhereSubQueryExist(subQuery, true));
}

void Where::addSubQueryNotExists(SubQuery& subQuery)
{
    if (!ownsSubQuery(*this, subQuery))
        throw e::Assertion("whereValueIsValid(subQuery)", __FILE__, __LINE__);
    addRule(new WhereSubQueryExist(subQuery, false));
}

void Where::addSubQueryValueExists(SubQueryValue& value)
{
    checkValue(&value);
    // The value is checked first and its sub-query again in addSubQueryExists, which makes sure
    // that it is contained in this Where.
    addSubQueryExists(value.subQuery());
}

void Where::addSubQueryValueNotExists(SubQueryValue& value)
{
    checkValue(&value);
    addSubQueryNotExists(value.subQuery());
}

void Where::addSubQueryValueNull(SubQueryValue& value)
{
    checkValue(&value);
    addRule(new WhereSubQueryValueNull(value));
}

}  // namespace fabrication
