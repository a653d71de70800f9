// The text of one select statement, assembled while records, queries, sub-queries and values
// contribute to it in any order.
//
// Callers add a head, then columns (counted head columns in value order, trailing columns, joins),
// then one from clause, then whatever follows it (conditions, group by, order by). The from clause
// fixes the order: head columns, trailing columns, the from table, the joins. In trailing mode the
// trailing columns (long values read after each fetch) are kept apart so that they come after
// every bound column; with it off they are counted where they are added. The builder only
// concatenates and counts; the callers bind on the command that runs the text.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "containers/comAtom.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace odbc {
class Command;
}

namespace fabrication {

class SqlSelect;

// A join whose text binds parameters (a grouped sub-select): written after the from clause and
// its plain joins, once however many parts of the statement name it, by the statement's writer.
class DeferredJoin {
public:
    virtual ~DeferredJoin();
    virtual void writeDeferredJoin(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) = 0;
};

class SqlSelect : public com::DisableCopying {
public:
    explicit SqlSelect(bool trailingMode);

    void setHead(std::uint16_t count, const char* text);
    void setHeadFormat(std::uint16_t count, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // A counted column.
    void addColumn(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A column that goes after every counted one (trailing mode), else a counted column.
    void addTrailingColumn(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Text that counts no column: conditions, order by terms, group by, column references.
    void appendText(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A join asked for again (the same text) is written once.
    void addJoin(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A join that matches at most one row of the row it hangs from and never drops one (an outer
    // join to a primary key, or an inner one on a column that may not be null and whose foreign
    // key the database keeps): a count may leave it out when nothing else names its alias.
    void addOptionalJoin(const com::Atom* alias, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Whether every join matches at most one row of the row it hangs from and never drops one (the
    // optional joins): a page of such a select can be chosen by identity first and read with its
    // joins after.
    bool joinsAreToOne() const;
    bool hasDeferredJoins() const { return !_deferred.empty() || !_written.empty(); }
    // From here on the joins wait for finishPruning, which writes only those the statement names.
    void pruneOptionalJoins() { _pruning = true; }
    // The same, but the joins that may add or drop rows are never written, named or not: a copy of
    // a table's rows, each once, with only the joins to one row that its conditions need (a join
    // they name that this leaves out fails the statement, never changes its rows).
    void pruneToNamedJoinsToOne()
    {
        _pruning = true;
        _onlyToOne = true;
    }
    // Writes, where the from clause ended, the joins that every part written since names (the
    // deferred joins, the conditions), and the joins those name in turn.
    void finishPruning();
    // Kept for writeDeferredJoins; a second request of the same join is one.
    void deferJoin(DeferredJoin& join);
    // The deferred joins, right after the from clause, their parameters numbered in text order:
    // the statement's writer calls it before the conditions.
    void writeDeferredJoins(odbc::Command& command, std::uint16_t& parameter);
    // The trailing columns, " from [table]" and the joins.
    void from(const com::Atom* table);
    // "[table] [alias]" and the joins, bracketed when there are any: the right side of a join.
    void joinedTable(const com::Atom* table, const com::Atom* alias);
    // The same with " from [table] [alias]".
    void fromAliased(const com::Atom* table, const com::Atom* alias);
    // The trailing columns, then the rows of the table whose identities the page select (its first
    // column "_identity") lists, and the joins.
    void fromPage(const com::Atom* table, const com::String& page);
    // The same over any select of identities, under the alias given; with `first` they are read
    // before the table whatever the server guesses of their number (MariaDB's straight_join).
    void fromIdentities(const com::Atom* table, const com::String& identities, const char* alias, bool first = false);

    const com::String& text() const { return _text; }
    com::String& text() { return _text; }
    std::uint16_t columnCount() const { return _columnCount; }
    bool trailingMode() const { return _trailingMode; }

private:
    void countColumn();
    void addJoinList(const com::Atom* alias, const char* format, va_list arguments);
    // The joins after the from clause, or where they will stand once pruned.
    void writeJoins();

    std::uint16_t _columnCount = 0;
    bool _trailingMode;
    com::String _text;
    com::String _trailing;
    struct Join {
        std::string text;
        std::string alias;  // empty: always written
    };
    std::vector<Join> _joinList;
    bool _pruning = false;
    bool _onlyToOne = false;
    int _joinsAt = -1;
    std::vector<DeferredJoin*> _deferred;
    std::vector<DeferredJoin*> _written;
};

}  // namespace fabrication
