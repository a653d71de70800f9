#include "records/NamesValue.h"

#include <vector>

#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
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

namespace {

// The word that leads a search: the longest, the first of those as long.
int leadingWord(const Names& names)
{
    int lead = 0;
    for (int index = 1; index < names.count(); ++index)
        if (names.word(index).length() > names.word(lead).length())
            lead = index;
    return lead;
}

// Whether the names a PersonNames row keeps beside its word can be tested in the statement: the
// products whose functions the test uses.
bool testsNames(std::int32_t dbmsKind) { return dbmsKind == odbc::MySql || dbmsKind == odbc::PostgreSql; }

// " and " the names the PersonNames row keeps hold the word somewhere. A word is a run of letters
// of the names (Names), so a person whose names do not contain it cannot have it: the test drops
// most persons on the row already read, before the look-ups of their words, and decides nothing
// alone.
void appendNamesContain(com::String& text, const com::String& word, std::int32_t dbmsKind)
{
    text.appendText(" and ");
    appendLikeIgnoringCase(text, dbmsKind,
                           "concat_ws(' ', [PersonNames].[surname], [PersonNames].[givenName], "
                           "[PersonNames].[middleNames])",
                           com::String::formatted("'%%%s%%'", word.text()).cString());
}

// " and " a test, for each word but the leading one, that the person of the PersonNames row has a
// word beginning with it, after the test that its names contain the word. Scalar sub-selects
// rather than "exists" or a join: both servers would turn an "exists" into a join that first reads
// every person of the word, and PostgreSQL joins a person's few word rows to every word its
// pattern matches, read whole, where each word row's own word is one look-up by its identity.
void appendOtherWords(com::String& text, const Names& names, int lead, std::int32_t dbmsKind)
{
    for (int index = 0; index < names.count(); ++index) {
        if (index == lead)
            continue;
        if (testsNames(dbmsKind))
            appendNamesContain(text, names.word(index), dbmsKind);
        text.appendFormat(" and (select 1 from [PersonNames] [_n%d] where [_n%d].[person] = [PersonNames].[person] "
                          "and (select 1 from [Word] [_w%d] where [_w%d].[_identity] = [_n%d].[word] and ",
                          index, index, index, index, index);
        appendLikeIgnoringCase(text, dbmsKind, com::String::formatted("[_w%d].[word]", index).cString(),
                               com::String::formatted("'%s%%'", names.word(index).text()).cString());
        text.appendText(") is not null limit 1) is not null");
    }
}

// "select [PersonNames].[person]" and the given columns "from [PersonNames]" of the rows of one
// head whose word begins with the leading word and whose person has every other word.
void appendRowsOfHead(com::String& text, const Names& names, int lead, const com::String& head, std::int32_t dbmsKind,
                      const char* columns)
{
    // A head holds letters alone (Names::head), as the words do.
    text.appendFormat("select [PersonNames].[person]%s from [PersonNames] where [PersonNames].[head] = '%s'", columns,
                      head.text());
    const com::String& word = names.word(lead);
    if (word.length() > Names::HeadLength) {
        appendNamesContain(text, word, dbmsKind);
        text.appendText(" and (select 1 from [Word] where [Word].[_identity] = [PersonNames].[word] and ");
        appendLikeIgnoringCase(text, dbmsKind, "[Word].[word]",
                               com::String::formatted("'%s%%'", word.text()).cString());
        text.appendText(") is not null");
    }
    appendOtherWords(text, names, lead, dbmsKind);
}

}  // namespace

void NamesValue::writePersonsOfWords(com::String& text, const Names& names, const char* person, std::int32_t dbmsKind)
{
    if (names.count() == 0)
        return;
    const int lead = leadingWord(names);
    // PostgreSQL prices "in" by the rows of every word the pattern might match (some two thousand
    // persons for a search that finds fourteen) and so joins the rows around it by hashing the whole
    // table; an array's elements it takes for few, and looks each row up by its key.
    const bool array = dbmsKind == odbc::PostgreSql;
    text.appendFormat(array ? "%s = any(array(" : "%s in (", person);
    // The word index reads the rows of the word alone, where its head's range would read those of
    // every word that begins like it (twenty times as many for "smith" among the bench's names).
    appendOwnersOfWord(text, dbmsKind, PersonNameWords,
                       com::String::formatted("'%s%%'", names.word(lead).text()).text());
    appendOtherWords(text, names, lead, dbmsKind);
    text.appendText(array ? "))" : ")");
}

FirstPersons::FirstPersons(const Names& names, int rows) : _names(names), _rows(rows), _listed(rows) {}

FirstPersons::~FirstPersons() = default;

namespace {

// The rows of one head in the order of the names, with the tests for the words; the names too
// when the rows of several heads are merged.
void appendHeadRows(com::String& text, const Names& names, int lead, const com::String& head, std::int32_t dbmsKind,
                    bool withNames)
{
    appendRowsOfHead(text, names, lead, head, dbmsKind,
                     withNames ? ", [PersonNames].[surname], [PersonNames].[givenName], [PersonNames].[middleNames]"
                               : "");
    text.appendText(" order by [PersonNames].[surname], [PersonNames].[givenName], [PersonNames].[middleNames], "
                    "[PersonNames].[person]");
}

}  // namespace

bool FirstPersons::writeFirstOfWords(com::String& text, const Names& names, std::int32_t dbmsKind, int limit)
{
    if (names.count() == 0 || (dbmsKind != odbc::MySql && dbmsKind != odbc::PostgreSql))
        return false;
    const int lead = leadingWord(names);
    const com::String& word = names.word(lead);
    if (word.length() < 2)
        return false;
    if (word.length() >= Names::HeadLength) {
        com::String rows;
        appendHeadRows(rows, names, lead, Names::head(word), dbmsKind, false);
        text.append(odbc::Command::limitedText(dbmsKind, rows, limit, 0));
        return true;
    }
    // The heads that begin with two letters: the word of those two, and one for each third letter.
    const com::String two = Names::head(word);
    com::String merged("select [_first].[person] from (");
    for (char third = 0; third <= 'z'; third = third == 0 ? 'a' : char(third + 1)) {
        com::String head = two;
        if (third != 0)
            head.appendCharacter(third);
        com::String rows;
        appendHeadRows(rows, names, lead, head, dbmsKind, true);
        merged.appendFormat("%s(%s)", third == 0 ? "" : " union all ",
                            odbc::Command::limitedText(dbmsKind, rows, limit, 0).cString());
    }
    merged.appendText(") [_first] order by [_first].[surname], [_first].[givenName], [_first].[middleNames], "
                      "[_first].[person]");
    text.append(odbc::Command::limitedText(dbmsKind, merged, limit, 0));
    return true;
}

void FirstPersons::writeCondition(com::String& text, odbc::Command& command, const com::Atom* alias)
{
    com::String first;
    if (!_plain && !writeFirstOfWords(first, _names, command.dbmsKind(), _listed))
        _plain = true;
    if (_plain) {
        NamesValue::writeWordSearch(text, _names, alias, command.dbmsKind());
        return;
    }
    // A person with two words of one head comes twice, side by side. The persons are read on a
    // statement of their own: a driver may refuse the caller's columns bound next on a statement
    // whose last result had fewer.
    std::vector<std::int32_t> persons;
    int read = 0;
    odbc::Command& reading = *command.connection()->newCommand();
    try {
        reading.execute(first);
        odbc::Integer person;
        while (reading.fetch()) {
            ++read;
            reading.getInteger(1, person);
            if (persons.empty() || persons.back() != person.value())
                persons.push_back(person.value());
        }
        reading.reset();
    } catch (...) {
        reading.resetQuietly();
        throw;
    }
    _complete = read < _listed;
    if (persons.empty()) {
        text.appendText("1 = 0");
        return;
    }
    text.appendFormat("[%s].[_identity] in (", com::Atom::text(alias));
    for (std::size_t at = 0; at < persons.size(); ++at)
        text.appendFormat(at == 0 ? "%d" : ", %d", int(persons[at]));
    text.appendCharacter(')');
}

bool FirstPersons::holds(int read)
{
    if (_plain || _complete || read >= _rows)
        return true;
    _listed *= 8;
    _plain = _listed > MostListed;
    return false;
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
