#pragma once
// The invariants of a compiled postcode listing, checked from the tables alone: codes by postcode
// then name, names sorted and unique, every name's chain whole, the 26 roots, siblings sorted, and
// each letter's children and suggestions as the compiler's rule derives them again from the names.

#include <string>

#include "reference/comLocadex.h"

namespace locadextest {

// The faults found, one a line (at most a few of each kind); empty when the listing holds them all.
std::string invariantFaults(const com::Locadex::Store& store);

// The names a letter path offers (the letter reached by typing `path` exactly), in table order;
// empty when no letter has that path.
std::string suggestionsOf(const com::Locadex::Store& store, const std::string& path);

}  // namespace locadextest
