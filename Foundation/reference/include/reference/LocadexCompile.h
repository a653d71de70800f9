// The postcode listing compiler: the national postcode file, a CSV text with the header line
// "Pcode,Locality,State,Comment,Category", into a Locadex image (LocadexData.h).
//
// It reads the rows, groups the codes by locality name, sorts both, builds the letter tree for
// type-ahead, chooses each letter's suggestions and writes the five tables. Everything happens in
// memory in one LocadexCompile on the caller's stack; nothing is kept of a failed compilation.
//
// The rules that shape the tables:
//  - codes stand by postcode, then locality (byte order); duplicate rows give duplicate codes, in
//    the order of the file;
//  - every word start of a name (offset 0 and each offset after a space) that is "A" to "Z" puts a
//    record (name, offset) under that root letter; a letter with 16 records or more gets a child for
//    each next character of its records' words (any character, the space included), recursively;
//  - a letter offers at most 16 distinct names (a root letter 32): first the names its prefix
//    begins, then those in which it begins a later word, each group in name order.
//
// The records are plain values in vectors and maps rather than lists of counted objects, and names
// are found through a sorted map, where a search of the sorted list for each row would cost the real
// listing (18,450 rows, 15,966 names) some hundred million comparisons; it compiles in about 50 ms.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "values/comState.h"

namespace com {
class Progress;
class StreamReader;
}  // namespace com

namespace locadex {

class LocadexData;
struct LocadexCompileName;

struct LocadexCompileCode {
    int32_t postcode = 0;
    int32_t index = -1;
    int32_t codeNext = -1;
    LocadexCompileName* name = nullptr;  // owned by the compiler's names
    com::State state;
    uint8_t category = 0;
};

struct LocadexCompileName {
    int32_t characterIndex = -1;
    int32_t codeCount = -1;
    int32_t codeFirst = -1;
    std::string text;
    int32_t nameIndex = -1;
    std::vector<LocadexCompileCode*> codes;  // in code order
};

// A name under a letter, with the offset where the word that the letter's path spells begins.
struct LocadexCompileSuggest {
    int32_t position = 0;
    LocadexCompileName* name = nullptr;
    int32_t suggestionIndex = -1;  // -1 unless selected
};

struct LocadexCompileLetter;

// Letters in ascending order of their character taken as a signed byte.
using LocadexCompileLetters = std::vector<std::unique_ptr<LocadexCompileLetter>>;

struct LocadexCompileLetter {
    char character = 0;
    int32_t letterCount = -1;
    int32_t index = -1;
    int32_t letterStart = -1;
    int32_t suggestCount = -1;
    int32_t suggestStart = -1;
    LocadexCompileLetters children;
    std::vector<LocadexCompileSuggest> suggests;  // in the order they were added
};

class LocadexCompile : public com::DisableCopying {
public:
    // Compiles the CSV file at `path` into a new image, autoreleased; failures get the line "Could
    // not compile postcode file". Without a progress it reports to one of its own that shows nothing.
    static LocadexData* compileFile(const com::String& path, com::Progress* progress);
    // The one-code listing that stands in when no listing is installed: postcode 9999, "NOT
    // AVAILABLE", VIC, dated 0. Failures get the line "Could not an empty postcode file".
    static LocadexData* compileEmpty();

    // The date a national postcode file's name carries: a name (after the last "/" or "\") of 41
    // characters, "standard_postcode_file_pc001_" + ddmmyyyy + ".csv" ignoring case, gives that day
    // at midnight as a file time. False when the name has no such date.
    static bool dateOfFileName(const com::String& path, int64_t& date);

    // The first line of every national postcode file.
    static constexpr const char* Header = "Pcode,Locality,State,Comment,Category";

private:
    LocadexCompile() = default;
    static LocadexData* compileWithContext(const com::String& path, com::Progress* progress, const char* context);
    LocadexData* compile(const com::String& path, com::Progress* progress);
    void read(com::StreamReader* reader);
    // Takes the next field off the front of `line` (the CSV rule of the national file: a field in
    // double quotes may hold commas but no quote).
    static void nextField(com::String& field, com::String& line);
    void addCode(int32_t postcode, const com::String& locality, const com::State& state, uint8_t category);
    void buildLetters();
    void expand(LocadexCompileLetter& letter, int32_t depth);
    void number();
    void numberLetters(LocadexCompileLetters& list, int32_t& listStart, int32_t& listCount);
    void selectSuggestions(LocadexCompileLetter& letter);
    LocadexData* write(int64_t date);

    std::vector<std::unique_ptr<LocadexCompileCode>> _codes;
    std::map<std::string, LocadexCompileName> _names;  // byte order, as strcmp
    LocadexCompileLetters _roots;
    int32_t _characterCount = 0;
    int32_t _codeCount = 0;
    int32_t _letterCount = 0;
    int32_t _nameCount = 0;
    int32_t _suggestCount = 0;
};

}  // namespace locadex
