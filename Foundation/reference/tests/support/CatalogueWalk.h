#pragma once
// Opens a catalogue file and reads everything it can reach: every cycle of every table as its owner
// stands, every field of each record met, every link followed, saved records taken up again, and
// each suggest searched with a few patterns. A damaged file must end in an input failure somewhere
// along the way, never in a read outside the file nor in an e::Assertion, which passes on. Header-only, so the fuzz target can use it.

#include "core/comException.h"
#include "core/comObject.h"
#include "reference/catTable.h"

namespace cattest {

inline void readFields(cat::Table* table, int depth = 0)
{
    cat::Table::Fields::Iterate fields(table);
    while (cat::Field* field = fields.next()) {
        cat::Atom* atom = nullptr;
        cat::Boolean* boolean = nullptr;
        cat::Code* code = nullptr;
        cat::Link* link = nullptr;
        cat::Number* number = nullptr;
        cat::String* string = nullptr;
        if (field->asAtom(atom))
            (void)com::Atom::text(atom->value());
        else if (field->asBoolean(boolean))
            (void)boolean->value();
        else if (field->asCode(code))
            (void)code->value()[0];
        else if (field->asNumber(number))
            (void)number->value();
        else if (field->asString(string))
            (void)string->value()[0];
        else if (field->asLink(link)) {
            cat::Table* target = nullptr;
            // Links are followed two levels deep: a damaged file may link round in a circle.
            if (link->follow(target) && depth < 2)
                readFields(target, depth + 1);
        }
    }
}

// Walks one schema; answers the number of records met (a failure passes on).
inline int walkSchema(cat::Schema* schema)
{
    int records = 0;
    cat::Schema::Tables::Iterate tables(schema);
    while (cat::Table* table = tables.next()) {
        try {
            cat::Table::Cycles::Iterate cycles(table);
            while (cat::Cycle* cycle = cycles.next()) {
                cat::Cycle::Iterate walk(cycle);
                cat::Table* concrete = nullptr;
                while (walk.next(concrete)) {
                    ++records;
                    cat::Record* saved = concrete->record();
                    readFields(concrete);
                    cat::Table* again = nullptr;
                    saved->select(again);
                }
            }
            cat::Table::Suggests::Iterate suggests(table);
            while (cat::Suggest* suggest = suggests.next()) {
                for (const char* pattern : {"", "a", "Ap", "apx", "zz"}) {
                    cat::Suggest::Iterate found(suggest, pattern);
                    cat::Table* concrete = nullptr;
                    while (found.next(concrete))
                        readFields(concrete);
                }
            }
        } catch (const e::Assertion&) {
            // Bytes of the file never reach an internal check.
            throw;
        } catch (com::Exception&) {
            // Refused; the other tables are still walked.
        }
    }
    return records;
}

// Opens and walks a file; true when it opened.
inline bool openAndWalk(const com::String& path)
{
    com::AutoreleaseScope scope;
    try {
        cat::Schema* schema = cat::Schema::create(path);
        walkSchema(schema);
        return true;
    } catch (const e::Assertion&) {
        throw;
    } catch (com::Exception&) {
        return false;
    }
}

}  // namespace cattest
