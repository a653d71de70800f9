// What reading a NAT or RAPT file could not take as it stood.
//
// Reading a line never fails on the content of a field: a bad number becomes null, a bad date
// null, a bad state none, and every line still gives its record. So that nothing is dropped
// without a word, each such value (and each byte outside the character set, each character cut
// past a field's maximum or past the line's layout, each short line) becomes one problem in the
// collection's ordered list, naming the file, the line, the field and its columns and the bytes.
//
// A file with very many problems keeps its first 1,000 whole; the rest are counted per reason and
// shown as one problem "and %d more problems like this" for each reason, so a damaged file of a
// million lines cannot exhaust memory.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/comString.h"

// Why a value was not taken as it stood; each reason is counted apart once a file has too many.
enum class AvetmissReadReason {
    NotANumber,  // not a number: "%s"
    FractionDropped,  // fraction dropped: "%s" read as %d
    // A number below zero, which no field of the files holds: read as it stands (a warning), for
    // the export refuses it where it would be written.
    BelowZero,
    NotADate,  // not a date (ddmmyyyy): "%s", not a date (dd/mm/yyyy): "%s"
    NotAStateCode,  // not a state code: "%s", "00" read as no state
    // A byte outside the character set (byte 0x%02X outside the character set, read as "?"), or a
    // character Windows-1252 lacks, read as "?": a warning, the rest of the field kept.
    OutsideCharacterSet,
    TooLong,  // longer than %d characters: "%s"
    // What joins the lines into one set: a key given twice, a line naming a record the files lack,
    // a RAPT line whose fields the layout cannot place, a line past what a line keeps.
    Line,
    // A line shorter than the layout: its missing fields read as blanks, as another producer that
    // drops trailing blanks meant them (an import takes it as a warning).
    ShortLine,
    // A line longer than the layout: its fields are read as the layout places them and what
    // stands past it is ignored (a warning too).
    LongLine,
    // A field whose bytes above 0x7F were read as UTF-8 ("read as UTF-8: "%s"") or as Windows-1252
    // letters ("read as Windows-1252: "%s""): warnings, the letters kept.
    ReadAsUtf8,
    ReadAsWindows1252,
    // A key holding a byte outside the character set or a character Windows-1252 lacks: the key
    // keeps its bytes, so that it joins no other record's lines, and its line's record is not
    // imported (an error of that record alone).
    UnreadableKey,
};

class AvetmissReadProblem {
public:
    static constexpr int NoField = -1;

    // The file's name as it was read ("NAT00080.txt").
    com::String file;
    // The physical line, from 1, counting the empty lines the reader skipped.
    int line = 0;
    // The file's index in the title table (0 to 11) and the field's index in it; NoField for a
    // problem of the whole line.
    int fileIndex = 0;
    int field = NoField;
    // NAT: the field's first column (from 1) and its width. RAPT: the field's number (from 1),
    // with width 0.
    int column = 0;
    int width = 0;
    bool tabSeparated = false;
    // The field's bytes as they were read.
    com::String bytes;
    AvetmissReadReason reason = AvetmissReadReason::Line;
    com::String reasonText;
    // For the closing problem of a reason: how many more problems of it the file had.
    int more = 0;

    // "NAT00080.txt line 3, Postcode (columns 58-61): not a number: "12AB"" (a RAPT field reads
    // "(field %d)"); bytes outside the character set are written \xNN.
    com::String text() const;
    // Whether the value was read all the same, as its producer meant it: a short or long line, a
    // field's letters read as UTF-8 or Windows-1252, a character outside the set read as "?", a
    // number below zero.
    bool isWarning() const;
    // Whether the problem is the set's rather than one field's (AvetmissReadReason::Line): which
    // record a line belongs to, or what its fields hold, cannot then be told, so an import takes
    // none of the set. Past any other problem it goes on, the value read as null, none or cut.
    bool breaksTheSet() const;
};

// The ordered list of one collection's read problems.
class AvetmissReadProblems {
public:
    static constexpr int KeptPerFile = 1000;

    const std::vector<AvetmissReadProblem>& list() const { return _list; }
    bool isEmpty() const { return _list.empty(); }
    int count() const { return int(_list.size()); }
    void clear();
    void add(AvetmissReadProblem problem);
    // A problem of the whole line (a short or long line, an unknown or repeated key).
    void addLineProblem(const com::String& file, int fileIndex, int line, const com::String& reasonText,
                        AvetmissReadReason reason = AvetmissReadReason::Line);

private:
    std::vector<AvetmissReadProblem> _list;
    std::map<std::string, int> _keptPerFile;
    // The closing problem of each file and reason, by its place in the list.
    std::map<std::pair<std::string, int>, size_t> _closing;
};

// Writes bytes for a message: printable characters as they are, the others as \xNN.
com::String avetmissVisibleBytes(const char* data, int length);
inline com::String avetmissVisibleBytes(const com::String& text)
{
    return avetmissVisibleBytes(text.text(), text.length());
}
