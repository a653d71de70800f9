/*
 * Gives each kind of reference entry its search: by name, by identifier and name, by a person's
 * names, or by identifier and a person's names. A kind's suggest writes a limited select, binds
 * its columns and lists the rows with the typed text highlighted, while addTextRules turns the
 * same text into filter rules. Parameters have to be bound in the order of their question marks,
 * and result columns in the order they are selected. The searches for persons read rows into the
 * entry's own value, so runPersonSearch has to put that value back.
 */
#include "AtomText.h"

#include <cctype>
#include <cstring>

#include "core/comException.h"
#include "core/comText.h"
#include "entries/ReferEntries.h"
#include "odbc/odbcCommand.h"
#include "records/LikeIgnoringCase.h"
#include "records/Names.h"
#include "records/NamesValue.h"
#include "records/Numbering.h"
#include "records/Query.h"
#include "records/ReferEntryChecks.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace fabrication {

namespace {

// Serves both as the limit of fetched rows and as the bound on the length of the list.
constexpr int SuggestionRows = 10;

// This length bounds what can be typed and sizes the buffers of the searches below. A value
// without a model counts as 0.
int lengthOf(const StringValue& value) { return value.typedModel() ? value.typedModel()->length() : 0; }

com::String sampleOf(const StringValue& value)
{
    return value.typedModel() ? value.typedModel()->sample() : com::String("");
}

int widthOf(const StringValue& value) { return value.typedModel() ? value.typedModel()->shortest() : 0; }

int namesLength(const NamesValue& names)
{
    // The 3 makes room for the comma and the two blanks of "family, given middle": lengths of 30,
    // 20 and 20 give 73.
    return lengthOf(names.family) + lengthOf(names.given) + lengthOf(names.middle) + 3;
}

int namesWidth(const NamesValue& names)
{
    return widthOf(names.family) + widthOf(names.given) + widthOf(names.middle) + 3;
}

com::String namesSample(const NamesValue& names)
{
    return com::String::formatted("%s, %s %s", sampleOf(names.family).cString(), sampleOf(names.given).cString(),
                                  sampleOf(names.middle).cString());
}

// A null value shows as empty text, without asking it for its display text.
com::String textOf(const StringValue& value) { return value.isNull() ? com::String("") : value.displayText(); }

// The first occurrence of the needle in the text, comparing ASCII letters without case; -1 when
// there is none.
int findIgnoringCase(const com::String& haystack, const com::String& needle)
{
    const int length = haystack.length();
    const int wanted = needle.length();
    // An empty needle counts as not found, so it highlights nothing.
    if (wanted == 0 || wanted > length)
        return -1;
    const char* h = haystack.cString();
    const char* n = needle.cString();
    // In "Joanna", "ANN" is found at 2. The last start tried there is 3, the last one with three
    // letters left, so h is never read past its end.
    for (int at = 0; at + wanted <= length; ++at) {
        int i = 0;
        // The casts are needed because tolower is undefined for negative values other than EOF,
        // and a char above 127 may be negative.
        while (i < wanted &&
               std::tolower(static_cast<unsigned char>(h[at + i])) == std::tolower(static_cast<unsigned char>(n[i])))
            ++i;
        if (i == wanted)
            return at;
    }
    return -1;
}

// The text with its first occurrence of the typed text highlighted, or plain.
void highlightOccurrence(qv::Edit::Suggestion::Highlighted& out, const com::String& text, const com::String& typed)
{
    const int at = findIgnoringCase(text, typed);
    if (at < 0)
        out.append(text);
    else
        out.appendHighlighted(at, typed.length(), text);
}

const char* columnOf(const Value& value) { return atomText(value.name()); }
const char* aliasOf(const Value& value) { return atomText(value.tableAlias()); }

// A value shown by a kind must be of the referred row, or of a row one reference further.
void checkShown(const ReferValue& refer, const Value& shown, const char* shownName)
{
    const framework::ModelOfTable* referred = refer.referTable();
    const framework::ModelOfTable* table = shown.model() ? shown.model()->table() : nullptr;
    auto nameOf = [](const framework::ModelOfTable* of) { return atomText(of ? of->name() : nullptr); };
    // The near case: the value hangs on the reference itself, so its table must be the referred
    // one.
    if (shown.container() == &refer) {
        if (table == referred)
            return;
        e::Assertion failure(__FILE__, __LINE__);
        failure.add("Table of %s does not match that of value", shownName);
        failure.add(" - %s's table: %s", shownName, nameOf(table));
        failure.add(" - value's table: %s", nameOf(referred));
        throw failure;
    }
    // The far case, such as the name of the person that a referred student refers to: the value
    // has to hang on another reference.
    const auto* holder = dynamic_cast<const ReferValue*>(shown.container());
    if (holder == nullptr)
        throw e::Assertion("container", __FILE__, __LINE__);
    // This is the table that has the holder's reference column, not the one it leads to. It must
    // be the referred table, or writeFurtherJoin would join on a column the referred row doesn't
    // have.
    const framework::ModelOfTable* holderTable = holder->referModel()->table();
    if (holderTable != referred) {
        e::Assertion failure(__FILE__, __LINE__);
        failure.add("Table of %s's container does not match that of value", shownName);
        failure.add(" - %s's table: %s", shownName, nameOf(holderTable));
        failure.add(" - value's table: %s", nameOf(referred));
        throw failure;
    }
    // The holder must also lead to the table the shown value belongs to.
    if (table != holder->referTable()) {
        e::Assertion failure(__FILE__, __LINE__);
        failure.add("Table of %s does not match that of container", shownName);
        failure.add(" - %s's table: %s", shownName, nameOf(table));
        failure.add(" - container's table: %s", nameOf(holder->referTable()));
        throw failure;
    }
}

// The join that brings in the row of a value held one reference further; nothing for a value
// of the referred row itself or of a container already joined.
void writeFurtherJoin(com::String& sql, const ReferValue& refer, const Value& shown, const ValueContainer* joined)
{
    // The last test spares a second join under the same alias when two shown values share a
    // container; the caller passes the container it has already joined.
    const auto* holder = dynamic_cast<const ReferValue*>(shown.container());
    if (holder == nullptr || holder == &refer || holder == joined)
        return;
    auto* further = const_cast<ReferValue*>(holder);
    // With refer under alias s and a holder of alias p in column person, this gives "inner join
    // [person] [p] on [p]._identity = [s].[person]" for a table named person. Being an inner join,
    // it leaves out rows whose further reference is null.
    sql.appendFormat(" inner join [%s] [%s] on [%s]._identity = [%s].[%s]", atomText(further->joined().table()),
                     atomText(further->alias()), atomText(further->alias()), atomText(refer.alias()),
                     atomText(further->name()));
}

// "select [alias].[_identity]" and the from clause of the referred table under its alias.
void writeFrom(com::String& sql, const ReferValue& refer)
{
    auto& value = const_cast<ReferValue&>(refer);
    sql.appendFormat(" from [%s]", atomText(value.joined().table()));
    // A table without an alias goes by its own name, so no second name is written.
    if (value.joined().isAliased())
        sql.appendFormat(" [%s]", atomText(value.alias()));
}

// The container of a query (or of a reference in it) over the table, or an assertion naming it.
ValueContainer& personIn(ValueContainer& holder, const NamesValue& names)
{
    ValueContainer* person = nullptr;
    // The table of the family name tells which table holds the persons.
    if (!holder.findContainerOfTable(person, names.family.model()->table()) || person == nullptr)
        throw e::Assertion("query.findContainer(person, _names.surname.model()->table())", __FILE__, __LINE__);
    return *person;
}

Value& deepValue(ValueContainer& holder, const Value& of, const char* expression)
{
    // The expression names the holder: "query.findValue(...)" or "refer.findValue(...)".
    Value* found = nullptr;
    // The entry's own value belongs to the entry's row, but the rule has to fall on the holder's,
    // so its counterpart is looked up by model.
    if (!holder.findDeepValue(found, of.model()) || found == nullptr)
        throw e::Assertion(expression, __FILE__, __LINE__);
    return *found;
}

// The name words of a text typed to find a row by its identifier or its person's names. A part of
// the text between blanks that holds a digit beside letters is an identifier, as "S0001" is: no
// name word holds a digit, so no name word starts with it, where its letters alone ("S") found
// every person with a name word that starts so. Such a text has no name words: only identifiers
// are searched for it.
void setTypedWords(Names& words, const com::String& typed)
{
    // Goes through the text part by part. In "Anna S0001" the first part has letters only, but the
    // second mixes letters and digits, so the words end up empty. "Anna 12" has no mixed part and
    // is set as words whole.
    for (const char* at = typed.cString(); *at != 0;) {
        bool letter = false;
        bool digit = false;
        for (; *at != 0 && *at != ' '; ++at) {
            letter = letter || com::isAlpha(static_cast<unsigned char>(*at));
            digit = digit || com::isDigit(static_cast<unsigned char>(*at));
        }
        if (letter && digit) {
            words.set(com::String());
            return;
        }
        // Skips a run of blanks, so that the next round starts on a part or on the closing zero. A
        // leading blank merely gives a part with neither letter nor digit.
        while (*at == ' ')
            ++at;
    }
    words.set(typed);
}

// The rows of a typed search over identifier and person names, as a union of its two sides: those
// whose identifier contains the text (the same case-blind "like" as the condition), and those whose
// person has every word. Each side reads what it finds: as one "or", every row of the table was
// tested against both, and a page of a large table cost as much as the whole of it. The student
// identifiers that contain the text are tested among those of one of its trigrams (IdentifierTrigrams),
// where the test alone read every identifier.
class IdentifierOrNamesDriver : public WhereDriver {
public:
    // The atoms are held as bare pointers and have to outlive the driver.
    IdentifierOrNamesDriver(const com::Atom* table, const com::Atom* identifier, const com::Atom* person,
                            const com::String& typed)
        : _table(table), _identifier(identifier), _person(person), _typed(typed), _pattern(typed.length() + 2),
          _trigram(TrigramLength * 4)
    {
        // Fills the typed length plus 2 reserved above: "S12" gives the five characters of
        // "%S12%".
        _pattern.set("%");
        _pattern.appendString(typed);
        _pattern.appendCharacter('%');
        com::String trigram;
        // The trigrams are kept for one identifier column of one table, so both names have to
        // match. The text must also yield a trigram; if it doesn't, write tests every identifier.
        _byTrigram = std::strcmp(atomText(table), TrigramsOfStudentIdentifiers.table) == 0 &&
            std::strcmp(atomText(identifier), TrigramsOfStudentIdentifiers.identifier) == 0 &&
            trigramOfTyped(typed, trigram);
        if (_byTrigram)
            _trigram.setString(trigram);
    }
    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter) override
    {
        // One or two parameters are bound, in the order of the text: the trigram, if used, and
        // then the pattern. The names side gets neither the command nor the counter, so it adds
        // none.
        const std::int32_t kind = command.dbmsKind();
        // The identifiers of one of the text's trigrams, where the trigrams are kept; every identifier
        // otherwise.
        if (_byTrigram && (kind == odbc::MySql || kind == odbc::PostgreSql)) {
            // In MySQL, straight_join has the tables read in the order written, so the trigram's
            // rows come first and lead to the few identifiers to test. Sharing one trigram doesn't
            // mean containing the whole text, so the like condition still has to follow.
            text.appendFormat("select [_contains].[_identity] from [%s] [_trigram] %s [%s] [_contains] on "
                              "[_contains].[_identity] = [_trigram].[%s] where [_trigram].[trigram] = ? and ",
                              TrigramsOfStudentIdentifiers.trigrams,
                              kind == odbc::MySql ? "straight_join" : "inner join", atomText(_table),
                              TrigramsOfStudentIdentifiers.owner);
            command.bindCharParameter(nextNumber(parameter), InputParameter, _trigram);
        } else {
            text.appendFormat("select [_contains].[_identity] from [%s] [_contains] where ", atomText(_table));
        }
        appendLikeIgnoringCase(text, kind, com::String::formatted("[_contains].[%s]", atomText(_identifier)).cString(),
                               "?");
        command.bindCharParameter(nextNumber(parameter), InputParameter, _pattern);
        // A plain union drops duplicates, so a row that matches by both its identifier and its
        // person comes out once.
        text.appendFormat(" union select [_named].[_identity] from [%s] [_named] where ", atomText(_table));
        // The text can be set as it is: addTextRules makes this driver only when setTypedWords has
        // left words, and in that case it had set the whole text too.
        Names words;
        words.set(_typed);
        NamesValue::writePersonsOfWords(text, words,
                                        com::String::formatted("[_named].[%s]", atomText(_person)).cString(), kind);
    }

private:
    const com::Atom* _table;
    const com::Atom* _identifier;
    const com::Atom* _person;
    com::String _typed;
    odbc::CharN _pattern;
    // Filled and bound only when _byTrigram is true.
    odbc::CharN _trigram;
    bool _byTrigram = false;
};

}  // namespace

// ---- By name ------------------------------------------------------------------------------------

ReferEntryWithName::ReferEntryWithName(EntryContainer& container, ReferValue& value, StringValue& name)
    : ReferEntry(container, value, lengthOf(name)), _name(name)
{
    // The name may lie in the referred row or one reference further; suggestionText joins the
    // further row when needed.
    checkShown(value, name, "name");
    setSampleAndWidth(sampleOf(name), widthOf(name));
}

com::String ReferEntryWithName::displayName() { return textOf(_name); }

// Writes the select and binds its parameters in one pass, so that both keep the same order. The
// pattern is parameter 1, and the candidate conditions count on from there.
com::String ReferEntryWithName::suggestionText(odbc::Command& command, odbc::CharN& pattern, std::int32_t dbmsKind)
{
    ReferValue& value = refer();
    // suggest binds its result columns in this order: identity first, then the name.
    com::String sql = com::String::formatted("select [%s].[_identity], [%s].[%s]", atomText(value.alias()),
                                             aliasOf(_name), columnOf(_name));
    writeFrom(sql, value);
    writeFurtherJoin(sql, value, _name, nullptr);
    sql.appendText(" where ");
    appendLikeIgnoringCase(sql, dbmsKind,
                           com::String::formatted("[%s].[%s]", aliasOf(_name), columnOf(_name)).cString(), "?");
    std::uint16_t parameter = 0;
    command.bindCharParameter(nextNumber(parameter), InputParameter, pattern);
    writeNotArchived(sql);
    writeCandidateConditions(sql, command, parameter);
    sql.appendFormat(" order by [%s].[%s]", aliasOf(_name), columnOf(_name));
    return sql;
}

void ReferEntryWithName::suggest(qv::Edit::Suggestions& list)
{
    const com::String typed = text();
    // Shorter texts aren't searched for, and the list is left as it came.
    if (typed.length() < 2)
        return;
    com::AutoreleaseScope scope;
    odbc::Command* command = queryCommand();
    // The field takes at most the name's length, so the text and its two percent signs fit: a name
    // of 50 needs 52.
    odbc::CharN pattern(lengthOf(_name) + 2);
    containsPattern(pattern, typed);
    com::String sql = suggestionText(*command, pattern, command->dbmsKind());
    // Each fetch writes into these bound variables, so they have to live until the loop has ended.
    odbc::Integer identity;
    odbc::CharN name(lengthOf(_name));
    std::uint16_t column = 0;
    command->bindInteger(nextNumber(column), identity);
    command->bindChar(nextNumber(column), name);
    command->executeLimited(sql, SuggestionRows, 0);
    // The limit counts fetched rows, so a row skipped below isn't made up for and the list may end
    // with fewer than ten.
    while (list.count < SuggestionRows && command->fetch()) {
        const com::String shown = name.toString();
        const int at = findIgnoringCase(shown, typed);
        // The database's like may match where the case-folded comparison does not.
        if (at < 0)
            continue;
        qv::Edit::Suggestion suggestion;
        suggestion.value = identity.value();
        suggestion.text.appendHighlighted(at, typed.length(), shown);
        list.add(suggestion);
    }
    // The command is bound to variables of this method, so it is reset before they go.
    command->reset();
}

bool ReferEntryWithName::storeTyped()
{
    ReferValue& value = refer();
    // The lookup takes its text from the row's own name value, so the typed text goes there first.
    _name.set(text());
    Value* restrict = nullptr;
    const bool found =
        restrictValueForLookup(restrict) ? value.loadByValues2(_name, * restrict) : value.loadByValue(_name);
    // On a miss the value still holds the typed name; emptying it keeps that from passing for a
    // chosen row.
    if (!found)
        value.setNull();
    return found;
}

void ReferEntryWithName::addTextRules(Where& where, ValueContainer& holder, bool inQuery)
{
    // An empty text adds no rule, so the filter hides nothing.
    const com::String typed = text();
    if (typed.isEmpty())
        return;
    where.addLikeContains(
        deepValue(holder, _name,
                  inQuery ? "query.findValue(name, _name.model())" : "refer.findValue(name, _name.model())"),
        typed);
}

// ---- By identifier and name ---------------------------------------------------------------------

ReferEntryWithIdentifierAndName::ReferEntryWithIdentifierAndName(EntryContainer& container, ReferValue& value,
                                                                 StringValue& identifier, StringValue& name)
    : ReferEntry(container, value, lengthOf(name)), _identifier(identifier), _name(name)
{
    checkReferTables(value, "value", identifier, "identifier", __FILE__, __LINE__);
    checkReferTables(value, "value", name, "name", __FILE__, __LINE__);
    // The 2 stands for the colon and the blank between the parts: widths of 8 and 20 give 30.
    setSampleAndWidth(com::String::formatted("%s: %s", sampleOf(identifier).cString(), sampleOf(name).cString()),
                      widthOf(identifier) + widthOf(name) + 2);
}

bool ReferEntryWithIdentifierAndName::displayIdentifier(com::String& out)
{
    out = textOf(_identifier);
    return true;
}

com::String ReferEntryWithIdentifierAndName::displayName() { return textOf(_name); }

void ReferEntryWithIdentifierAndName::suggest(qv::Edit::Suggestions& list)
{
    const com::String typed = text();
    if (typed.length() < 2)
        return;
    com::AutoreleaseScope scope;
    odbc::Command* command = queryCommand();
    ReferValue& value = refer();
    // One pattern serves both columns, so it has to fit the longer one: an identifier of 12 and a
    // name of 50 give 52.
    const int room = (lengthOf(_name) > lengthOf(_identifier) ? lengthOf(_name) : lengthOf(_identifier)) + 2;
    odbc::CharN pattern(room);
    containsPattern(pattern, typed);
    com::String sql =
        com::String::formatted("select [%s].[_identity], [%s].[%s], [%s].[%s]", atomText(value.alias()),
                               aliasOf(_identifier), columnOf(_identifier), aliasOf(_name), columnOf(_name));
    writeFrom(sql, value);
    writeFurtherJoin(sql, value, _identifier, nullptr);
    // If the identifier lies one reference further, its container has just been joined; a name
    // from the same container must not join it again.
    writeFurtherJoin(sql, value, _name, _identifier.container());
    // The brackets hold the "or" together. Without them the "and" conditions added later would
    // apply to the name side only, and archived rows would come in through their identifier.
    sql.appendText(" where (");
    appendLikeIgnoringCase(sql, command->dbmsKind(),
                           com::String::formatted("[%s].[%s]", aliasOf(_identifier), columnOf(_identifier)).cString(),
                           "?");
    sql.appendText(" or ");
    appendLikeIgnoringCase(sql, command->dbmsKind(),
                           com::String::formatted("[%s].[%s]", aliasOf(_name), columnOf(_name)).cString(), "?");
    sql.appendText(")");
    std::uint16_t parameter = 0;
    // The text has two question marks, so the same pattern is bound twice, before the candidate
    // conditions bind theirs.
    command->bindCharParameter(nextNumber(parameter), InputParameter, pattern);
    command->bindCharParameter(nextNumber(parameter), InputParameter, pattern);
    writeNotArchived(sql);
    writeCandidateConditions(sql, *command, parameter);
    sql.appendFormat(" order by [%s].[%s]", aliasOf(_name), columnOf(_name));

    odbc::Integer identity;
    odbc::CharN identifier(lengthOf(_identifier));
    odbc::CharN name(lengthOf(_name));
    // Columns are bound in the order of the select: identity, identifier, name.
    std::uint16_t column = 0;
    command->bindInteger(nextNumber(column), identity);
    command->bindChar(nextNumber(column), identifier);
    command->bindChar(nextNumber(column), name);
    command->executeLimited(sql, SuggestionRows, 0);
    while (list.count < SuggestionRows && command->fetch()) {
        const com::String shownName = name.toString();
        const com::String shownIdentifier = identifier.toString();
        qv::Edit::Suggestion suggestion;
        suggestion.value = identity.value();
        // The name is tried first, so a text found in both is highlighted in the name only. A row
        // where neither holds it by this comparison is skipped.
        if (const int at = findIgnoringCase(shownName, typed); at >= 0) {
            suggestion.detail.append(shownIdentifier);
            suggestion.text.appendHighlighted(at, typed.length(), shownName);
        } else if (const int found = findIgnoringCase(shownIdentifier, typed); found >= 0) {
            suggestion.detail.appendHighlighted(found, typed.length(), shownIdentifier);
            suggestion.text.append(shownName);
        } else {
            continue;
        }
        list.add(suggestion);
    }
    command->reset();
}

void ReferEntryWithIdentifierAndName::addTextRules(Where& where, ValueContainer& holder, bool inQuery)
{
    const com::String typed = text();
    if (typed.isEmpty())
        return;
    // The two columns are treated differently: the identifier has to start with the text, while
    // the name may contain it anywhere. suggest, by contrast, looks anywhere in both.
    Value& identifier = deepValue(holder, _identifier,
                                  inQuery ? "query.findValue(identifier, _identifier.model())"
                                          : "refer.findValue(identifier, _identifier.model())");
    Value& name = deepValue(holder, _name,
                            inQuery ? "query.findValue(name, _name.model())" : "refer.findValue(name, _name.model())");
    where.open(false);
    where.addLikeStartsWith(identifier, typed);
    where.addLikeContains(name, typed);
    where.close();
}

// ---- By person names ----------------------------------------------------------------------------

ReferEntryWithNames::ReferEntryWithNames(EntryContainer& container, ReferValue& value, NamesValue& names)
    : ReferEntry(container, value, namesLength(names)), _names(names)
{
    checkShown(value, names, "names");
    setSampleAndWidth(namesSample(names), namesWidth(names));
}

com::String ReferEntryWithNames::displayName() { return _names.surnameFirst(); }

void ReferEntryWithNames::suggest(qv::Edit::Suggestions& list)
{
    const com::String typed = text();
    if (typed.length() < 2)
        return;
    Names words;
    words.set(typed);
    // A text that yields no name words leaves this kind nothing to search by.
    if (words.count() == 0)
        return;
    com::AutoreleaseScope scope;
    odbc::Command* command = queryCommand();
    ReferValue& value = refer();
    odbc::Integer identity;
    // The first persons in the order of their names, as many as the list shows, where the word
    // index tells them; more of them when the archived clause or the page's rules drop some.
    FirstPersons first(words, SuggestionRows);
    // Marks what the list held on entry, so that a repeated round takes back only its own rows.
    const int before = list.count;
    // Each round writes the condition anew, runs the search and lets first judge the number of
    // rows it added. If that isn't enough, the next round removes those rows and searches again,
    // so no person is listed twice.
    do {
        while (list.count > before)
            list.removeLast();
        com::String sql = com::String::formatted("select [%s].[_identity]", atomText(value.alias()));
        _names.writeSearchColumns(sql);
        writeFrom(sql, value);
        _names.writeSearchJoin(sql, value);
        sql.appendText(" where ");
        first.writeCondition(sql, *command, _names.container()->alias());
        // The condition above is given no counter, so numbering starts with the parameters of the
        // candidate conditions.
        std::uint16_t parameter = 0;
        writeNotArchived(sql);
        writeCandidateConditions(sql, *command, parameter);
        _names.writeSearchOrder(sql);

        std::uint16_t column = 0;
        // The identity is selected first and the search columns follow, so they are bound in that
        // order.
        command->bindInteger(nextNumber(column), identity);
        _names.bindSearchColumns(*command, column);
        // Called once for each fetched row, while identity and _names hold that row's columns.
        runPersonSearch(*command, sql, list, [&](qv::Edit::Suggestion& suggestion) {
            suggestion.value = identity.value();
            words.highlight(suggestion.text, _names.surnameFirst());
        });
    } while (!first.holds(list.count - before));
}

void ReferEntryWithNames::addWordRules(Where& where, ValueContainer& person, const Names& words)
{
    com::String word;
    // A single word needs no group around it.
    if (words.single(word)) {
        where.addPersonNameLike(person, word);
        return;
    }
    where.open(true);
    // Inside the group every word has to match: "anna berg" wants a person with one name like
    // "anna" and one like "berg", in either order.
    Names::Iterate walk(words);
    while (walk.next(word))
        where.addPersonNameLike(person, word);
    where.close();
}

void ReferEntryWithNames::addTextRules(Where& where, ValueContainer& holder, bool inQuery)
{
    Names words;
    words.set(text());
    // A text without name words adds no rule.
    if (words.count() > 0)
        addWordRules(where, personIn(holder, _names), words);
}

void ReferEntryWithNames::runPersonSearch(odbc::Command& command, com::String& sql, qv::Edit::Suggestions& list,
                                          const std::function<void(qv::Edit::Suggestion&)>& read)
{
    ReferValue& value = refer();
    // Has to be read before the first fetch, because the bound search columns write into the
    // entry's own value.
    const bool wasNull = value.isNull();
    // Runs on both ways out. A value that was null goes back to null, or the last row fetched
    // would pass for the user's choice.
    auto finish = [&] {
        command.reset();
        if (wasNull)
            value.setNull();
    };
    try {
        command.executeLimited(sql, SuggestionRows, 0);
        // The list may hold entries from before the call, and they count towards the bound too.
        while (list.count < SuggestionRows && command.fetch()) {
            qv::Edit::Suggestion suggestion;
            read(suggestion);
            list.add(suggestion);
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    // The fetches have overwritten the names of the chosen row, so they are read again.
    if (!wasNull)
        value.reloadReferred();
}

// ---- By identifier and person names -------------------------------------------------------------

ReferEntryWithIdentifierAndNames::ReferEntryWithIdentifierAndNames(EntryContainer& container, ReferValue& value,
                                                                   StringValue& identifier, NamesValue& names)
    : ReferEntryWithNames(container, value, names), _identifier(identifier)
{
    checkShown(value, identifier, "identifier");
    // checkShown would also allow an identifier one reference further. Here it must be a column of
    // the referred row itself.
    if (identifier.container() != &value)
        throw e::Assertion("_identifier.container()==&_value", __FILE__, __LINE__);
    // Replaces the sample and width that the base constructor set for the names alone.
    setSampleAndWidth(com::String::formatted("%s: %s", sampleOf(identifier).cString(), namesSample(names).cString()),
                      widthOf(identifier) + namesWidth(names) + 2);
}

bool ReferEntryWithIdentifierAndNames::displayIdentifier(com::String& out)
{
    out = textOf(_identifier);
    return true;
}

com::String ReferEntryWithIdentifierAndNames::suggestionText(odbc::Command& command, odbc::CharN& pattern,
                                                             const Names& words, std::int32_t dbmsKind)
{
    ReferValue& value = refer();
    // The identity and identifier come before the person's search columns, and suggest has to bind
    // them in the same order.
    com::String sql = com::String::formatted("select [%s].[_identity], [%s].[%s]", atomText(value.alias()),
                                             aliasOf(_identifier), columnOf(_identifier));
    names().writeSearchColumns(sql);
    writeFrom(sql, value);
    names().writeSearchJoin(sql, value);
    // The identifier is qualified: the joined person table may have a column of its name.
    const com::String identifier = com::String::formatted("[%s].[%s]", aliasOf(_identifier), columnOf(_identifier));
    // A text such as "S0001" leaves no words, so only the identifier is tested. With words the two
    // sides are joined by "or", in brackets so that the conditions added later apply to both.
    if (words.count() > 0) {
        sql.appendText(" where (");
        appendLikeIgnoringCase(sql, dbmsKind, identifier.cString(), "?");
        sql.appendText(" or ");
        NamesValue::writeWordSearch(sql, words, names().container()->alias(), dbmsKind, true);
        sql.appendText(")");
    } else {
        sql.appendText(" where ");
        appendLikeIgnoringCase(sql, dbmsKind, identifier.cString(), "?");
    }
    std::uint16_t parameter = 0;
    // One pattern is bound in either case: the word search is given no command to bind with, so
    // the identifier's question mark is the only one so far.
    command.bindCharParameter(nextNumber(parameter), InputParameter, pattern);
    writeNotArchived(sql);
    writeCandidateConditions(sql, command, parameter);
    names().writeSearchOrder(sql);
    return sql;
}

void ReferEntryWithIdentifierAndNames::suggest(qv::Edit::Suggestions& list)
{
    const com::String typed = text();
    if (typed.length() < 2)
        return;
    // Unlike in the kind by names alone, a text without words is still searched for, as an
    // identifier.
    Names words;
    setTypedWords(words, typed);
    com::AutoreleaseScope scope;
    odbc::Command* command = queryCommand();
    odbc::CharN pattern(lengthOf(_identifier) + 2);
    containsPattern(pattern, typed);
    com::String sql = suggestionText(*command, pattern, words, command->dbmsKind());

    odbc::Integer identity;
    odbc::CharN identifier(lengthOf(_identifier));
    std::uint16_t column = 0;
    command->bindInteger(nextNumber(column), identity);
    command->bindChar(nextNumber(column), identifier);
    names().bindSearchColumns(*command, column);
    // The bound identifier and names are overwritten by each fetch, so they are turned into text
    // here, row by row.
    runPersonSearch(*command, sql, list, [&](qv::Edit::Suggestion& suggestion) {
        suggestion.value = identity.value();
        // A row found through its person may have an identifier without the typed text; it is then
        // shown plain, and the row is still listed.
        highlightOccurrence(suggestion.detail, identifier.toString(), typed);
        words.highlight(suggestion.text, names().surnameFirst());
    });
}

void ReferEntryWithIdentifierAndNames::addTextRules(Where& where, ValueContainer& holder, bool inQuery)
{
    const com::String typed = text();
    // An empty filter hides nothing: rows without an identifier stay listed.
    if (typed.isEmpty())
        return;
    Names words;
    setTypedWords(words, typed);
    Value& identifier = deepValue(holder, _identifier,
                                  inQuery ? "query.findValue(identifier, _identifier.model())"
                                          : "refer.findValue(identifier, _identifier.model())");
    // Without name words there is no person to look for, so the identifier rule stands alone.
    if (words.count() == 0) {
        where.addLikeContains(identifier, typed);
        return;
    }
    ValueContainer& person = personIn(holder, names());
    // The query's own rows, their person a column of theirs: a union of the two sides drives it.
    Query* query = nullptr;
    auto* personColumn = dynamic_cast<ReferValue*>(&person);
    // The driver selects from the query's table alone, with no join, so both the identifier and
    // the person reference have to be columns of that table, and the rules have to belong to the
    // query itself. The new driver is handed over to the where clause; nothing here deletes it.
    if (inQuery && holder.asQuery(query) && where.isQuery(query) && identifier.container() == &holder &&
        personColumn != nullptr && personColumn->container() == &holder) {
        where.driveBy(
            new IdentifierOrNamesDriver(query->Record::table(), identifier.name(), personColumn->name(), typed));
        return;
    }
    where.open(false);
    where.addLikeContains(identifier, typed);
    // Several words form a group of their own, so the whole reads: identifier like the text, or
    // (first word and second word).
    addWordRules(where, person, words);
    where.close();
}

}  // namespace fabrication
