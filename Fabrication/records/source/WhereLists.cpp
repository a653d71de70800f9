// The list conditions (choice items, texts, the identities another query selects) and the null,
// archive, login and name word conditions.
#include <cstring>

#include "WhereWriting.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "records/BufferBinding.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ConditionValues.h"
#include "records/Numbering.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/SqlSelect.h"
#include "records/StringValue.h"
#include "records/WhereRules.h"
#include "schema/ModelOfChoiceItem.h"

namespace fabrication {

using wherewriting::appendColumn;
using wherewriting::text;

// Items keep the order of the calls, and that is the order of the numbers in the SQL. The array
// has ten places. At least one item must be added before write runs, because write refuses an
// empty list.
void WhereChoiceIn::addItem(std::int32_t identity)
{
    COM_ASSERT(_count < 10);
    _array[_count++] = identity;
}

void WhereChoiceIn::write(com::String& out, odbc::Command&, std::uint16_t&, Where::Stack*& level)
{
    // The first identity is written without a loop below, so an empty list would read a place that
    // was never filled. The check throws before anything is appended to the statement.
    if (_count <= 0)
        throw e::Assertion("_count>0", __FILE__, __LINE__);
    level->beginCondition(out);
    appendColumn(out, *_value);
    // Adding zero leaves the number as it is but turns the column into an expression, which a
    // server generally cannot look up through a plain index on that column. The condition then
    // only filters rows that were found another way.
    if (_filter)
        out.appendText(" + 0");
    // The first identity goes in with the opening parenthesis, and the loop puts a comma before
    // each later one: 3, 5 and 8 give " in (3, 5, 8)". The numbers stand in the SQL itself, so
    // this rule binds nothing and takes no parameter number.
    out.appendFormat(" %s (%d", _in ? "in" : "not in", _array[0]);
    for (int i = 1; i < _count; ++i)
        out.appendFormat(", %d", _array[i]);
    out.appendCharacter(')');
}

WhereClassificationIn::WhereClassificationIn(Value& value, bool in) : _in(in), _value(&value) {}

// The rule owns the buffers that addText allocates. They are the same buffers that write hands to
// the command, so the rule must not be destroyed while a command may still read them.
WhereClassificationIn::~WhereClassificationIn()
{
    for (int i = 0; i < _count; ++i)
        delete _texts[i];
}

// A null text still takes a place in the list and is bound as SQL null. By SQL's comparison rules
// a null in an "in" list matches no row, and a null in a "not in" list keeps the whole condition
// from being true.
void WhereClassificationIn::addText(const com::String& text)
{
    COM_ASSERT(_count < capacity);
    // Sized to the text itself: a code is bound whole, never cut to a column.
    auto* buffer = new odbc::CharN(text.isNull() ? 0 : text.length());
    if (text.isNull())
        buffer->setNull();
    else
        buffer->setString(text);
    _texts[_count++] = buffer;
}

void WhereClassificationIn::write(com::String& out, odbc::Command& command, std::uint16_t& parameter,
                                  Where::Stack*& level)
{
    if (_count <= 0)
        throw e::Assertion("_count>0", __FILE__, __LINE__);
    level->beginCondition(out);
    appendColumn(out, *_value);
    // One marker is written for each text, the first with the opening parenthesis: three texts
    // give " in (?, ?, ?)". The number of markers must equal the number of buffers bound below.
    out.appendText(_in ? " in (?" : " not in (?");
    for (int i = 1; i < _count; ++i)
        out.appendText(", ?");
    out.appendCharacter(')');
    // ODBC markers are matched by position, so the buffers are bound in list order, each with the
    // next number from the counter that the whole statement shares.
    for (int i = 0; i < _count; ++i)
        bindParameterOf(command, nextNumber(parameter), *_texts[i]);
}

// Tests whether the identity of the outer row is among the values of _refer that the inner query
// selects. The inner select is built in a text of its own and copied into the outer statement once
// it is complete.
void WhereIn::write(com::String& out, odbc::Command& command, std::uint16_t& parameter, Where::Stack*& level)
{
    // The inner select first: its parameters come before any marker after this condition.
    SqlSelect select(false);
    com::Retained<SelectedValues> none;
    none.adopt(new SelectedValues());
    // The inner query gets the same command and the same counter as the outer one, so its
    // parameters continue the numbering: if three were used before, its first is the fourth. A
    // counter of its own would give two markers the same number.
    _query->writeInSelect(select, *_refer, *none, command, parameter);
    level->beginCondition(out);
    // The column belongs to the outer table, hence the alias of the parent Where and not one from
    // the inner query.
    out.appendFormat("[%s].[_identity] in (", text(parent()->whereAlias()));
    out.append(select.text());
    out.appendCharacter(')');
}

// A comparison with "= null" is never true in SQL, so null needs a condition of its own, without a
// parameter.
void WhereNull::write(com::String& out, odbc::Command&, std::uint16_t&, Where::Stack*& level)
{
    level->beginCondition(out);
    appendColumn(out, *_value);
    out.appendText(" is null");
}

void WhereNotNull::write(com::String& out, odbc::Command&, std::uint16_t&, Where::Stack*& level)
{
    level->beginCondition(out);
    appendColumn(out, *_value);
    out.appendText(" is not null");
}

// A row counts as not archived while its _archived column is null. The rule has no Value to take a
// column from, so it depends on the alias that addNotArchived sets.
void WhereNotArchived::write(com::String& out, odbc::Command&, std::uint16_t&, Where::Stack*& level)
{
    level->beginCondition(out);
    out.appendFormat("[%s].[_archived] is null", text(_alias));
}

namespace {

// The login name the connection signed on with, in the command's dialect: SQL Server's
// SYSTEM_USER; MariaDB's USER() is "user@host", so its user part; PostgreSQL's session user
// (not current_user, which SET ROLE changes); Firebird's CURRENT_USER.
const char* loginNameOf(std::int32_t dbmsKind)
{
    switch (dbmsKind) {
    // SUBSTRING_INDEX with a count of 1 keeps what stands before the first "@": "clerk@host7"
    // becomes "clerk".
    case odbc::MySql: return "SUBSTRING_INDEX(USER(), '@', 1)";
    case odbc::PostgreSql: return "session_user";
    case odbc::Firebird: return "CURRENT_USER";
    default: return "SYSTEM_USER";
    }
}

}  // namespace

// The server works out the login name when the statement runs, so nothing is bound. The dialect is
// taken from the command here, at writing time, so the rule can be added before the kind of server
// matters.
void WhereSYSTEM_USER::write(com::String& out, odbc::Command& command, std::uint16_t&, Where::Stack*& level)
{
    level->beginCondition(out);
    appendColumn(out, *_value);
    out.appendFormat(" %s %s", equalText(_equal), loginNameOf(command.dbmsKind()));
}

// The add operations.

void Where::addChoiceList(ChoiceValue& value, bool in, std::initializer_list<const Item*> items)
{
    // Names for the failure message by position, so a bad second item is reported as "b". There
    // are seven, which is also the longest list that callers may pass; a longer form needs more
    // names here.
    static const char* const names[] = {"a", "b", "c", "d", "e", "f", "g"};
    checkValue(&value);
    int index = 0;
    for (const Item* item : items)
        com::Object::assertValid(item, names[index++], __FILE__, __LINE__);
    // The rule is created only after every item has passed its check, so a refused item leaves no
    // half-filled rule behind.
    auto* rule = new WhereChoiceIn(value, in);
    for (const Item* item : items)
        rule->addItem(item->identity());
    addRule(rule);
}

void Where::addChoiceListArray(ChoiceValue& value, bool in, const Item* const* items, int count, bool filter)
{
    checkValue(&value);
    if (!items)
        throw e::Assertion("items", __FILE__, __LINE__);
    // One short of the rule's ten places.
    if (!(count > 0 && count < 10))
        throw e::Assertion("count>0 && count<sizeOfArray(WhereChoiceIn::_array)", __FILE__, __LINE__);
    // All items are checked in a pass of their own, before the rule exists and before an identity
    // is read from any of them.
    for (int i = 0; i < count; ++i)
        com::Object::assertValid(items[i], "items[index]", __FILE__, __LINE__);
    auto* rule = new WhereChoiceIn(value, in, filter);
    for (int i = 0; i < count; ++i)
        rule->addItem(items[i]->identity());
    addRule(rule);
}

// The forms with a fixed number of items differ only in length and in the flag for "in" or "not
// in". Longer lists, up to nine items, go through the array forms.
void Where::addChoiceIn2(ChoiceValue& value, const Item* a, const Item* b) { addChoiceList(value, true, {a, b}); }

void Where::addChoiceIn3(ChoiceValue& value, const Item* a, const Item* b, const Item* c)
{
    addChoiceList(value, true, {a, b, c});
}

void Where::addChoiceIn4(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d)
{
    addChoiceList(value, true, {a, b, c, d});
}

void Where::addChoiceIn5(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d, const Item* e)
{
    addChoiceList(value, true, {a, b, c, d, e});
}

void Where::addChoiceIn6(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d, const Item* e,
                         const Item* f)
{
    addChoiceList(value, true, {a, b, c, d, e, f});
}

void Where::addChoiceIn7(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d, const Item* e,
                         const Item* f, const Item* g)
{
    addChoiceList(value, true, {a, b, c, d, e, f, g});
}

void Where::addChoiceInArray(ChoiceValue& value, const Item* const* items, int count)
{
    addChoiceListArray(value, true, items, count);
}

// Same list as addChoiceInArray, but with the filter flag set, which makes write add " + 0" to the
// column.
void Where::addChoiceFilterInArray(ChoiceValue& value, const Item* const* items, int count)
{
    addChoiceListArray(value, true, items, count, true);
}

// In SQL a "not in" condition is not true for a null column, so rows without a choice are left out
// as well.
void Where::addChoiceNotIn2(ChoiceValue& value, const Item* a, const Item* b) { addChoiceList(value, false, {a, b}); }

void Where::addChoiceNotIn3(ChoiceValue& value, const Item* a, const Item* b, const Item* c)
{
    addChoiceList(value, false, {a, b, c});
}

void Where::addChoiceNotIn4(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d)
{
    addChoiceList(value, false, {a, b, c, d});
}

void Where::addChoiceNotIn5(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d,
                            const Item* e)
{
    addChoiceList(value, false, {a, b, c, d, e});
}

void Where::addChoiceNotIn6(ChoiceValue& value, const Item* a, const Item* b, const Item* c, const Item* d,
                            const Item* e, const Item* f)
{
    addChoiceList(value, false, {a, b, c, d, e, f});
}

void Where::addChoiceNotInArray(ChoiceValue& value, const Item* const* items, int count)
{
    addChoiceListArray(value, false, items, count);
}

void Where::addTextList(Value& value, bool classification, bool in, std::initializer_list<const com::String*> texts)
{
    // Indexed by the position of the text, so a quote in the second text is reported with the "b"
    // entry. Four entries allow at most four texts.
    static const char* const refusals[] = {"!a.has('\\'')", "!b.has('\\'')", "!c.has('\\'')", "!d.has('\\'')"};
    checkValue(&value);
    int index = 0;
    for (const com::String* each : texts) {
        // Callers pass program constants; the texts are bound, but a quote still marks a mistake.
        if (!each->isNull() && std::strchr(each->text(), '\''))
            throw e::Assertion(refusals[index], __FILE__, __LINE__);
        ++index;
    }
    // Both kinds are filled through the same base type; the classification flag only decides which
    // rule is created. This comes after the quote checks, so a refused text leaves no rule behind.
    WhereClassificationIn* rule = classification ? new WhereClassificationIn(value, in) : new WhereStringIn(value, in);
    for (const com::String* each : texts)
        rule->addText(*each);
    addRule(rule);
}

// The two flags passed on are the kind of value, true for a classification, and then "in" or "not
// in". Both are plain bools, so swapping them would compile without complaint.
void Where::addClassificationIn2(ClassificationValue& value, const com::String& a, const com::String& b)
{
    addTextList(value, true, true, {&a, &b});
}

void Where::addClassificationIn3(ClassificationValue& value, const com::String& a, const com::String& b,
                                 const com::String& c)
{
    addTextList(value, true, true, {&a, &b, &c});
}

void Where::addClassificationIn4(ClassificationValue& value, const com::String& a, const com::String& b,
                                 const com::String& c, const com::String& d)
{
    addTextList(value, true, true, {&a, &b, &c, &d});
}

void Where::addClassificationNotIn2(ClassificationValue& value, const com::String& a, const com::String& b)
{
    addTextList(value, true, false, {&a, &b});
}

void Where::addClassificationNotIn3(ClassificationValue& value, const com::String& a, const com::String& b,
                                    const com::String& c)
{
    addTextList(value, true, false, {&a, &b, &c});
}

void Where::addClassificationNotIn4(ClassificationValue& value, const com::String& a, const com::String& b,
                                    const com::String& c, const com::String& d)
{
    addTextList(value, true, false, {&a, &b, &c, &d});
}

void Where::addStringIn2(StringValue& value, const com::String& a, const com::String& b)
{
    addTextList(value, false, true, {&a, &b});
}

void Where::addStringIn3(StringValue& value, const com::String& a, const com::String& b, const com::String& c)
{
    addTextList(value, false, true, {&a, &b, &c});
}

void Where::addStringIn4(StringValue& value, const com::String& a, const com::String& b, const com::String& c,
                         const com::String& d)
{
    addTextList(value, false, true, {&a, &b, &c, &d});
}

void Where::addStringNotIn2(StringValue& value, const com::String& a, const com::String& b)
{
    addTextList(value, false, false, {&a, &b});
}

void Where::addStringNotIn3(StringValue& value, const com::String& a, const com::String& b, const com::String& c)
{
    addTextList(value, false, false, {&a, &b, &c});
}

void Where::addStringNotIn4(StringValue& value, const com::String& a, const com::String& b, const com::String& c,
                            const com::String& d)
{
    addTextList(value, false, false, {&a, &b, &c, &d});
}

void Where::addInQuery(Query& query, ReferValue& refer)
{
    // The inner select has to return this value, so it must belong to the query that is passed in.
    if (!query.containsValue(&refer))
        throw e::Assertion("query.containsValue(refer)", __FILE__, __LINE__);
    // The selected values are compared with the identities of this Where's own table. A reference
    // to another table would give numbers that can coincide with them but mean different rows.
    if (refer.referTable() != whereModel())
        throw e::Assertion("refer.model()->refer()==whereModel()", __FILE__, __LINE__);
    addRule(new WhereIn(query, refer));
}

void Where::addNotArchived()
{
    auto* rule = new WhereNotArchived();
    rule->setAlias(whereAlias());
    addRule(rule);
}

void Where::addNull(Value& value)
{
    checkValue(&value);
    addRule(new WhereNull(value));
}

void Where::addNotNull(Value& value)
{
    checkValue(&value);
    addRule(new WhereNotNull(value));
}

void Where::addSystemUserEquals(Value& value) { addRule(new WhereSYSTEM_USER(value, true)); }

void Where::addSystemUserNotEquals(Value& value) { addRule(new WhereSYSTEM_USER(value, false)); }

// Uses the same rule type as an exists condition would; the false flag asks for the negative form.
void Where::addDateMaxNotExists(DateMax& value)
{
    checkValue(&value);
    addRule(new WhereDateMaxExist(value, false));
}

namespace {

// The word pattern: the text followed by "%".
template <class Rule>
Rule* nameWordRule(ValueContainer& container, const com::String& text)
{
    // One place more than the text, for the "%": "smi" has length 3, so the pattern gets 4 places
    // and becomes "smi%". A null or empty text gives just "%", which matches every name that is
    // not null.
    int length = text.isNull() ? 0 : text.length();
    auto* rule = new Rule(container, length + 1);
    rule->pattern().setEmpty();
    if (length)
        rule->pattern().setString(text);
    rule->pattern().appendCharacter('%');
    return rule;
}

}  // namespace

void Where::addPersonNameLike(ValueContainer& person, const com::String& text)
{
    addRule(nameWordRule<WherePersonName>(person, text));
}

void Where::addStudentNameLike(ValueContainer& student, const com::String& text)
{
    addRule(nameWordRule<WhereStudentName>(student, text));
}

}  // namespace fabrication
