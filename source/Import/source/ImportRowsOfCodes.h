// The rows of one table of another system's database by their code as the national files compare
// codes (capitals, trailing blanks removed: fabrication::codeAsCompared, and from its first column),
// which is how our database matches and keeps them unique. Two rows of one table that differ only so are twins: the later is
// the earlier's record, a warning names both rows by their keys, the table's code column and the
// two codes, and the earlier row's values are kept, so that nothing of one run overwrites what
// that run wrote a row before, and no twin reaches the server's key. "Earlier" is by the row's
// key: a select that feeds the rows orders them by it, never by the code, whose order is the
// source's collation (a case-sensitive one puts "ABC" before "abc" whatever their keys).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "Import/ImportBaseThread.h"
#include "Import/ImportMaps.h"
#include "core/comException.h"
#include "core/comString.h"
#include "odbc/odbcBuffer.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"

namespace importrows {

class RowsOfCodes {
public:
    // `system` and `table` name the source ("Tovik", "Module"), `field` its code column; a table
    // whose rows are matched by their name (`names`) is warned of as holding one name.
    RowsOfCodes(ImportBaseThread& thread, const char* system, const char* table, const char* field, bool names = false)
        : _thread(thread), _system(system), _table(table), _field(field), _names(names)
    {}

    // The key of the earlier row of the code, after its warning, the row counted as found again;
    // false for the first row of its code, which the later ones find from then on, and for that row met again under its own key
    // (a row the source's select gives more than once).
    bool earlier(const com::String& code, int32_t key, int32_t& first)
    {
        if (_keyed && key < _lastKey)
            throw e::Assertion("rows in key order", __FILE__, __LINE__);
        _keyed = true;
        _lastKey = key;
        auto [at, added] = _first.try_emplace(
            fabrication::codeAsCompared(ImportBaseThread::withoutLeadingBlanks(code)).text(), key, code);
        if (added || at->second.first == key)
            return false;
        first = at->second.first;
        // The earlier row's record, which the database holds: nothing new.
        _thread.noteFoundAgain();
        e::Failure warning(com::String::formatted(
            _names ? "Warning: Two rows of the %s table %s hold one name (in capitals, without trailing blanks): "
                     "the later is imported as the earlier, whose values are kept"
                   : "Warning: Two rows of the %s table %s hold one code, as the national files compare codes (in "
                     "capitals, without trailing blanks): the later is imported as the earlier, whose values are kept",
            _system, _table));
        warning.add(" - Table: %s", _table);
        warning.add(" - Rows: %d, %d", first, key);
        warning.add(" - Field: %s", _field);
        warning.add(_names ? " - Names: \"%s\", \"%s\"" : " - Codes: \"%s\", \"%s\"", at->second.second.text(),
                    code.text());
        _thread.addError(warning);
        return true;
    }

    // The code of the row as the database keeps it, from its first column (a warning names the
    // row of a code read with blanks before it).
    com::String code(const com::String& code, int32_t key)
    {
        return _thread.codeFromItsFirstColumn(code, [&](e::Failure& warning) {
            warning.add(" - Table: %s", _table);
            warning.add(" - Row: %d", int(key));
            warning.add(" - Field: %s", _field);
        });
    }

    // The same into the row's code field; none stays none.
    void setCode(fabrication::IdentifierValue& field, const odbc::CharT& chars, int32_t key)
    {
        if (chars.isNull())
            whole(field).setChars(chars);
        else
            whole(field).set(code(chars.toString(), key));
    }

    // Of a table whose rows the run maps to identities: a later row of an earlier one's code
    // takes that row's identity in the map (true), or fails as that row did; false for a first.
    bool mappedAsEarlier(ImportIdentities& identities, const com::String& code, const odbc::Integer& key)
    {
        int32_t first = 0;
        if (!earlier(code, key.value(), first))
            return false;
        unsigned int held = 0;
        if (!identities.find(static_cast<unsigned int>(first), held) || held == 0)
            throw earlierRefused(first);
        identities.add(key, held);
        return true;
    }

    // The failure of a later row whose earlier row of its code was not imported.
    static e::Failure earlierRefused(int32_t first)
    {
        e::Failure failure("The earlier row of its code was not imported: this row is that row's record");
        failure.add(" - Earlier Row: %d", first);
        return failure;
    }

private:
    ImportBaseThread& _thread;
    const char* _system;
    const char* _table;
    const char* _field;
    bool _names;
    // The key of the row met last: rows come in key order.
    bool _keyed = false;
    int32_t _lastKey = 0;
    std::map<std::string, std::pair<int32_t, com::String>> _first;
};

}  // namespace importrows
