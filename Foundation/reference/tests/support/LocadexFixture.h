#pragma once
// Small postcode listings for the tests: CSV text written to a file and compiled, and the bytes of
// the image it gives.

#include <string>

#include "reference/LocadexData.h"

namespace locadextest {

// Twenty rows: two names with two codes each, a name whose two words start with B, and enough names
// under B (17) for that root letter to grow children.
extern const char* const SmallCsv;

// The header line and the rows, each ended with CR LF.
std::string csv(const std::string& rows);

// Writes the text to a file of that name in a fresh folder, compiles it and removes the folder
// (autoreleased image). Compile failures pass on.
locadex::LocadexData* compileText(const std::string& text, const char* fileName = "postcodes.csv");

// The image's bytes.
std::string bytesOf(const locadex::LocadexData* data);

}  // namespace locadextest
