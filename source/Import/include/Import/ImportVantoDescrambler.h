// The older product's scrambling of its installation's site code, undone. Its configuration keeps
// the code scrambled byte by byte against a key of nine letters, a table of 256 bytes made from
// the key, and the two scrambled bytes before each position; the key and its three bytes (the
// table's start and the two chaining bytes that stand before the first position) are values of
// the installation that the older product's data was written with, never built in here.
//
// The table is built once per process, on the first descrambling, under std::call_once: any
// thread may descramble. A later key other than the one the table was built from (the
// installation's values changed while the program runs) gets a table of its own for that call.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/comString.h"

namespace odbc {
class CharT;
}

struct SiteCodeKey {
    std::string letters;  // nine ASCII letters; their count is the key's cycle
    std::uint8_t tableStart = 0;
    std::uint8_t firstChaining = 0;  // the scrambled byte two places before the first
    std::uint8_t secondChaining = 0;  // the scrambled byte just before the first

    // From the texts of the installation's two values: the letters, and the three bytes as
    // decimal numbers from 0 to 255 separated by blanks. Either empty fails "The older
    // product's site code key is not configured"; letters other than nine ASCII letters fail
    // "The older product's site code key is not nine letters"; bytes of another form "The older
    // product's site code bytes are not three numbers from 0 to 255". No failure shows a value.
    static SiteCodeKey parse(const com::String& letters, const com::String& bytes);
    bool operator==(const SiteCodeKey& other) const = default;
};

using ScrambleTable = std::array<std::uint8_t, 256>;

// The table of the key: each entry in turn the running byte, which starts at the table start and
// takes in the entry's index, its key letter and the entry the index names as the table then
// stands.
void buildScrambleTable(const SiteCodeKey& key, ScrambleTable& table);
// Descrambles the bytes in place: each clear byte from its scrambled byte, its key letter, the
// table's entry of the scrambled byte before it and the scrambled byte two before it.
void descramble(std::uint8_t* buffer, std::size_t length, const SiteCodeKey& key);
// The clear text of a site code as fetched: as many bytes as the buffer's length, descrambled; a
// clear byte of zero ends the text there.
com::String descrambleSiteCode(const odbc::CharT& text, const SiteCodeKey& key);
// How often this process built its shared table (for the tests of the once).
int scrambleTableBuilds();
