#pragma once
// Reads everything a postcode store lets a cursor reach: every name with its chain of codes, every
// code in table order, each name and postcode looked up again, and suggestions for the first letters
// of every name. A damaged image must be refused when it is read, or give a store whose every walk
// ends inside its tables. Header-only, so the fuzz target can use it.

#include <string>

#include "core/comException.h"
#include "core/comObject.h"
#include "reference/comLocadex.h"

namespace locadextest {

// The work of one walk, so that the compiler cannot drop the reads.
struct WalkCount {
    long names = 0;
    long codes = 0;
    long suggestions = 0;
};

inline WalkCount walkStore(com::Locadex::Store* store)
{
    WalkCount count;
    com::Retained<com::Locadex> cursor;
    cursor.adopt(new com::Locadex(store));
    for (int32_t n = 0; n < store->nameCount(); ++n) {
        cursor->setNameIndex(n);
        const std::string name = cursor->name();
        do {
            count.codes += cursor->postcode() + cursor->category() + cursor->state().value();
        } while (cursor->nextCodeOfName());
        count.names += cursor->findName(name.c_str());
        count.names += cursor->findPostcode(cursor->postcode());
        // Suggestions for one, two and three typed characters of the name.
        for (size_t typed = 1; typed <= 3 && typed <= name.size(); ++typed) {
            const char* suggestion = nullptr;
            int start = 0, length = 0;
            for (bool more = cursor->startSuggestions(name.substr(0, typed).c_str(), suggestion, start, length); more;
                 more = cursor->nextSuggestion(suggestion, start, length))
                count.suggestions += start + length + suggestion[0];
        }
    }
    if (store->codeCount() > 0) {
        cursor->firstCode();
        do
            count.codes += cursor->postcode();
        while (cursor->nextCode());
    }
    return count;
}

}  // namespace locadextest
