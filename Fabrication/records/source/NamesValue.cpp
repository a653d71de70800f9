#include "records/NamesValue.h"

#include "odbc/odbcException.h"
#include "records/LikeIgnoringCase.h"
#include "records/Names.h"
#include "records/Numbering.h"
#include "records/ReferValue.h"
#include "schema/ModelOfTableFormula.h"

namespace fabrication {

namespace {

// The text of a name part for a format: nothing for null.
const char* textOf(const StringValue& value) { return value.isNull() ? "" : value.storage().text(); }

// A null part has no text, whatever its buffer still holds from the row fetched before.
bool hasText(const StringValue& value) { return !value.isNull() && value.storage().hasText(); }

const char* nameOf(const Value& value) { return com::Atom::text(value.name()); }

const char* aliasOf(const Value& value) { return com::Atom::text(value.tableAlias()); }

}  // namespace

NamesValue::NamesValue(ValueContainer& container, framework::ModelOfTableNames* model)
    : ContentValue(container, model), given(container, model->givenName()), middle(container, model->middleNames()),
      family(container, model->surname()), _names(model)
{}

NamesValue::NamesValue(ValueContainer* container, framework::ModelOfTableNames* model)
    : ContentValue(container, model), given(container, model->givenName()), middle(container, model->middleNames()),
      family(container, model->surname()), _names(model)
{}

NamesValue::~NamesValue() = default;

com::String NamesValue::surnameFirst() const
{
    if (hasText(middle))
        return com::String::formatted("%s, %s %s", textOf(family), textOf(given), textOf(middle));
    return com::String::formatted("%s, %s", textOf(family), textOf(given));
}

com::String NamesValue::surnameFirstComplete() const
{
    const char* first = hasText(given) ? textOf(given) : textOf(family);
    if (hasText(middle))
        return com::String::formatted("%s, %s %s", textOf(family), first, textOf(middle));
    return com::String::formatted("%s, %s", textOf(family), first);
}

com::String NamesValue::fullName() const
{
    if (hasText(middle))
        return com::String::formatted("%s %s %s", textOf(given), textOf(middle), textOf(family));
    return com::String::formatted("%s %s", textOf(given), textOf(family));
}

com::String NamesValue::givenNames() const
{
    if (hasText(middle))
        return com::String::formatted("%s %s", textOf(given), textOf(middle));
    return given.storage().toString();
}

int NamesValue::compare(const NamesValue& other) const
{
    if (int order = family.compare(other.family))
        return order;
    if (int order = given.compare(other.given))
        return order;
    return middle.compare(other.middle);
}

bool NamesValue::sameAs(const NamesValue& other) const
{
    return given.storage().sameAs(other.given.storage()) && middle.storage().sameAs(other.middle.storage()) &&
        family.storage().sameAs(other.family.storage());
}

void NamesValue::assign(const NamesValue& other)
{
    given.storage().assign(other.given.storage());
    middle.storage().assign(other.middle.storage());
    family.storage().assign(other.family.storage());
}

namespace {

// The text before the first blank, and the rest without its leading blanks (empty without one).
void splitAtBlank(const com::String& text, com::String& first, com::String& rest)
{
    int blank = 0;
    if (!text.find(' ', blank)) {
        first = text;
        rest = "";
        return;
    }
    first.setLeft(text, blank);
    int from = blank;
    while (from < text.length() && text.characterAtIndex(from) == ' ')
        ++from;
    rest.setFromIndex(text, from);
}

}  // namespace

void NamesValue::setGivenAndMiddle(const com::String& text)
{
    com::String first, rest;
    splitAtBlank(text, first, rest);
    given.set(first);
    middle.set(rest);
}

void NamesValue::setGivenAndMiddleCapitalised(const com::String& text)
{
    com::String first, rest;
    splitAtBlank(text, first, rest);
    given.setCapitalisedIfCaps(first);
    middle.setCapitalisedIfCaps(rest);
}

void NamesValue::writeSearchJoin(com::String& text, ValueContainer& query) const
{
    auto* refer = dynamic_cast<ReferValue*>(container());
    if (container() == &query || !refer)
        return;
    const TableAlias& joined = refer->joined();
    if (joined.isAliased())
        text.appendFormat(" inner join [%s] [%s]", com::Atom::text(joined.table()), com::Atom::text(joined.alias()));
    else
        text.appendFormat(" inner join [%s]", com::Atom::text(joined.table()));
    text.appendFormat(" on [%s]._identity = [%s].[%s]", com::Atom::text(joined.alias()), com::Atom::text(query.alias()),
                      nameOf(*refer));
}

void NamesValue::writeSearchColumns(com::String& text) const
{
    text.appendFormat(", [%s].[%s], [%s].[%s], [%s].[%s]", aliasOf(family), nameOf(family), aliasOf(given),
                      nameOf(given), aliasOf(middle), nameOf(middle));
}

void NamesValue::bindSearchColumns(odbc::Command& command, std::uint16_t& column)
{
    family.bindColumn(command, column);
    given.bindColumn(command, column);
    middle.bindColumn(command, column);
}

void NamesValue::writeSearchOrder(com::String& text) const
{
    text.appendFormat(" order by [%s], [%s], [%s]", nameOf(family), nameOf(given), nameOf(middle));
}

void NamesValue::writeWordSearch(com::String& text, const Names& names, const com::Atom* alias, std::int32_t dbmsKind,
                                 bool orElse)
{
    if (dbmsKind == odbc::PostgreSql) {
        writeWordSearchByPersons(text, names, alias, orElse);
        return;
    }
    // A word is a run of letters (Names), so it stands in the text as a literal prefix.
    auto condition = [&](const com::String& word) {
        appendNameWordCondition(text, dbmsKind, PersonNameWords, com::Atom::text(alias),
                                com::String::formatted("'%s%%'", word.text()).text());
    };
    com::String word;
    if (names.single(word)) {
        condition(word);
        return;
    }
    Names::Iterate walk(names);
    bool first = true;
    while (walk.next(word)) {
        text.appendText(first ? "(" : " and ");
        first = false;
        condition(word);
    }
    if (!first)
        text.appendCharacter(')');
}

// PostgreSQL guesses a prefix under ilike to match almost no word, so with one exists condition per
// word it reads every person of the word it takes for the rarer and tests the other words on each
// of them: thousands of person rows for a search that shows ten. The persons of each word come from
// the PersonNames(word, person) index alone and are intersected first, so that only the persons
// with every word are read, by their key when the condition stands alone. On the side of an "or"
// every person row is read anyway, and the intersection is looked up in a hash instead of an
// array searched from its start for each row.
void NamesValue::writeWordSearchByPersons(com::String& text, const Names& names, const com::Atom* alias, bool orElse)
{
    Names::Iterate walk(names);
    com::String word;
    bool first = true;
    while (walk.next(word)) {
        if (first)
            text.appendFormat(orElse ? "[%s].[_identity] in (" : "[%s].[_identity] = any(array(",
                              com::Atom::text(alias));
        else
            text.appendText(" intersect ");
        first = false;
        appendOwnersOfWord(text, odbc::PostgreSql, PersonNameWords,
                           com::String::formatted("'%s%%'", word.text()).text());
    }
    if (!first)
        text.appendText(orElse ? ")" : "))");
}

void NamesValue::writePersonsOfWords(com::String& text, const Names& names, const char* person, std::int32_t dbmsKind)
{
    Names::Iterate walk(names);
    com::String word;
    bool first = true;
    while (walk.next(word)) {
        text.appendFormat(first ? "%s in (" : " and %s in (", person);
        first = false;
        appendOwnersOfWord(text, dbmsKind, PersonNameWords, com::String::formatted("'%s%%'", word.text()).text());
        text.appendCharacter(')');
    }
}

void NamesValue::writeWhereEquals(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    given.writeWhereEquals(select, command, parameter);
    middle.writeWhereEquals(select, command, parameter);
    family.writeWhereEquals(select, command, parameter);
}

void NamesValue::write(com::RunWriter& writer)
{
    writer.clearRuns();
    writer.addRunAlternate(com::String(textOf(family)));
    com::String rest = com::String::formatted(", %s", textOf(given));
    if (hasText(middle))
        rest.appendFormat(" %s", textOf(middle));
    writer.addRun(rest);
    writer.writeRuns();
}

}  // namespace fabrication
