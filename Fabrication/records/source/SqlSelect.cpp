/*
 * Puts a select statement together from parts that arrive in any order. Head and columns go
 * straight into the text, while joins are gathered in a list until one of the from methods writes
 * the held back columns, the from clause and the joins. Columns and joins therefore have to be
 * added before that call. When pruning, the from clause only marks where the joins belong, and
 * finishPruning() later inserts those the statement needs.
 */
#include "records/SqlSelect.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>

#include "records/Numbering.h"

namespace fabrication {

DeferredJoin::~DeferredJoin() = default;

SqlSelect::SqlSelect(bool trailingMode) : _trailingMode(trailingMode) {}

// Replaces all text so far, so it has to come first. The count is that of the columns the head
// already selects, and numbering goes on from it.
void SqlSelect::setHead(std::uint16_t count, const char* text)
{
    _text.setText(text);
    _columnCount = count;
}

void SqlSelect::setHeadFormat(std::uint16_t count, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    _text.formatList(format, arguments);
    va_end(arguments);
    _columnCount = count;
}

void SqlSelect::countColumn() { nextNumber(_columnCount); }

void SqlSelect::addColumn(const char* format, ...)
{
    countColumn();
    va_list arguments;
    va_start(arguments, format);
    _text.appendFormatList(format, arguments);
    va_end(arguments);
}

void SqlSelect::addTrailingColumn(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // In trailing mode the column is held back uncounted until the from clause, and so lands
    // behind the columns already in the text.
    if (_trailingMode) {
        _trailing.appendFormatList(format, arguments);
    } else {
        countColumn();
        _text.appendFormatList(format, arguments);
    }
    va_end(arguments);
}

void SqlSelect::appendText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    _text.appendFormatList(format, arguments);
    va_end(arguments);
}

void SqlSelect::addJoin(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    addJoinList(nullptr, format, arguments);
    va_end(arguments);
}

bool SqlSelect::joinsAreToOne() const
{
    // An alias marks a join that adds no rows. With no joins at all the answer is true.
    return std::all_of(_joinList.begin(), _joinList.end(), [](const Join& join) { return !join.alias.empty(); });
}

// The alias is what lets finishPruning() leave the join out; with a null one it is treated like a
// join of addJoin().
void SqlSelect::addOptionalJoin(const com::Atom* alias, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    addJoinList(alias, format, arguments);
    va_end(arguments);
}

void SqlSelect::addJoinList(const com::Atom* alias, const char* format, va_list arguments)
{
    com::String join;
    join.formatList(format, arguments);
    // A sort or a condition that names a joined value asks for its join again.
    for (const Join& each : _joinList)
        if (each.text == join.text())
            return;
    _joinList.push_back({join.text(), alias ? com::Atom::text(alias) : std::string()});
}

namespace {

// The cast matters: isalnum() is undefined for a negative char, as in text beyond ASCII.
bool identifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the text qualifies a column with the alias, bracketed or not (sub-selects of some rules
// write theirs bare): the same name as a joined table's ("join [Person] [Person2]") is no use of
// it. Naming it more often than it is meant only keeps a join.
bool names(const std::string& text, const std::string& alias)
{
    // For the alias Person, "[Person2].[Name]" is passed over because a 2 follows,
    // "[Person].[Name]" counts, and "join [Person] [P]" does not, since no dot follows the
    // bracket.
    for (size_t at = text.find(alias); at != std::string::npos; at = text.find(alias, at + 1)) {
        size_t end = at + alias.size();
        if ((at > 0 && identifierCharacter(text[at - 1])) || (end < text.size() && identifierCharacter(text[end])))
            continue;
        if (end < text.size() && text[end] == ']')
            ++end;
        if (end < text.size() && text[end] == '.')
            return true;
    }
    return false;
}

}  // namespace

void SqlSelect::finishPruning()
{
    if (!_pruning || _joinsAt < 0)
        return;
    const std::string whole = _text.text();
    // Only what follows the from clause is searched, such as conditions and sorting; the select
    // list is not.
    const std::string tail = whole.substr(size_t(_joinsAt));
    std::vector<bool> kept(_joinList.size());
    // What the rest names, and the joins always written, decide first; a kept join names the
    // one it hangs from in its turn.
    std::string named = tail;
    for (size_t at = 0; at < _joinList.size() && !_onlyToOne; ++at)
        if (_joinList[at].alias.empty()) {
            kept[at] = true;
            named += _joinList[at].text;
        }
    // Repeats until a pass keeps nothing new. If the tail names C, C hangs from B and B from A,
    // listed as A, B, C, the passes keep C, then B, then A, and a fourth ends it.
    for (bool more = true; more;) {
        more = false;
        for (size_t at = 0; at < _joinList.size(); ++at)
            if (!kept[at] && !_joinList[at].alias.empty() && names(named, _joinList[at].alias)) {
                kept[at] = true;
                named += _joinList[at].text;
                more = true;
            }
    }
    // Joined in list order, not in the order they were kept, since a join may name only tables
    // before it.
    std::string joins;
    for (size_t at = 0; at < _joinList.size(); ++at)
        if (kept[at])
            joins += _joinList[at].text;
    _text.setText((whole.substr(0, size_t(_joinsAt)) + joins + tail).c_str());
    _pruning = false;
    _onlyToOne = false;
}

void SqlSelect::deferJoin(DeferredJoin& join)
{
    // The sort names the join again after it was written.
    if (std::find(_deferred.begin(), _deferred.end(), &join) == _deferred.end() &&
        std::find(_written.begin(), _written.end(), &join) == _written.end())
        _deferred.push_back(&join);
}

void SqlSelect::writeDeferredJoins(odbc::Command& command, std::uint16_t& parameter)
{
    // Swapped out first, because a join being written may defer others; those wait in the emptied
    // list for the next call.
    std::vector<DeferredJoin*> joins;
    joins.swap(_deferred);
    for (DeferredJoin* join : joins) {
        // Marked before it is written, so that it cannot queue itself again.
        _written.push_back(join);
        join->writeDeferredJoin(*this, command, parameter);
    }
}

void SqlSelect::from(const com::Atom* table)
{
    _text.append(_trailing);
    _text.appendFormat(" from [%s]", com::Atom::text(table));
    writeJoins();
}

void SqlSelect::fromAliased(const com::Atom* table, const com::Atom* alias)
{
    _text.append(_trailing);
    _text.appendFormat(" from [%s] [%s]", com::Atom::text(table), com::Atom::text(alias));
    writeJoins();
}

void SqlSelect::joinedTable(const com::Atom* table, const com::Atom* alias)
{
    std::string joins;
    for (const Join& join : _joinList)
        joins += join.text;
    // The brackets make the table and its joins one operand, for use inside another join.
    if (joins.empty())
        _text.appendFormat("[%s] [%s]", com::Atom::text(table), com::Atom::text(alias));
    else
        _text.appendFormat("([%s] [%s]%s)", com::Atom::text(table), com::Atom::text(alias), joins.c_str());
}

void SqlSelect::fromPage(const com::Atom* table, const com::String& page) { fromIdentities(table, page, "_page"); }

// The identities are a sub-select that yields [_identity]. With first set, straight_join makes
// MySQL and MariaDB read it before the table.
void SqlSelect::fromIdentities(const com::Atom* table, const com::String& identities, const char* alias, bool first)
{
    const char* name = com::Atom::text(table);
    _text.append(_trailing);
    _text.appendFormat(" from (%s) [%s] %s [%s] on [%s].[_identity] = [%s].[_identity]", identities.text(), alias,
                       first ? "straight_join" : "inner join", name, name, alias);
    writeJoins();
}

void SqlSelect::writeJoins()
{
    if (_pruning) {
        // Text appended from here on becomes the tail that finishPruning() searches.
        _joinsAt = _text.length();
        return;
    }
    for (const Join& join : _joinList)
        _text.appendText(join.text.c_str());
}

}  // namespace fabrication
