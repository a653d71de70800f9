// The XML reader: byte order marks, decoders, the state machine and its actions.
#include "formats/xmlReader.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/comText.h"
#include "core/comUnicode.h"
#include "formats/xmlWriter.h"
#include "io/comFileStream.h"
#include "io/filePath.h"

namespace e {

// Turns the bytes a well pushes in into a tree of XML items, and reports malformed input as an
// e::Xml carrying file, row and column. Blocks pass through take, which settles the charset from
// the first bytes, then decode, which makes characters of them, then step, which looks a character
// up in a state table and runs the numbered action of the state entered. Actions build the tree
// around _current, while a stack of states remembers where nested constructs return to. plainRun
// and its helpers shortcut long stretches and must leave the same texts, positions and state as
// step would.
void Xml::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Exception in XML file");
    if (_file)
        writeLine(list, " - File: %s", _file->text());
    // Zero stands for no row and is left out. The column below is treated alike, so a failure
    // raised with column 0 names its row alone.
    if (_row != 0)
        writeLine(list, " - Row: %d", _row);
    if (_column != 0)
        writeLine(list, " - Col: %d", _column);
}

}  // namespace e

namespace xml {

namespace {

// The state table -------------------------------------------------------------------------------

enum RuleKind { Any, Whitespace, NameStart, NameChar, Digit, HexDigit, PublicId, Chars, Return };

// One transition of a state. A group lists in characters what it leaves out, so Any with "&<"
// takes everything but those two; Chars lists its members; Return ignores characters and applies
// when a nested state pops back with this mode.
struct Rule {
    RuleKind kind;
    const char* characters;  // the exceptions of a group, or the characters themselves
    // A null target ends the list of a row. The kind cannot serve for that, because unused slots
    // are zero-filled and would read as Any.
    const char* target;
    int mode;  // for Return
};

// Entering a state runs its action and then applies its mode to the stack. A character that
// matches no rule moves the machine to otherwise, where it is tried again; without an otherwise it
// is an error.
struct StateRow {
    const char* name;
    // Selects the case in Reader::action. buildMachine also reads these numbers to find out which
    // states can take runs, so renumbering an action means changing both places.
    int action;
    int mode;  // 0 none, -1 push, else pop with that mode
    const char* otherwise;
    // Where two rules match the same character the later one overwrites the earlier when the table
    // is built, so reordering overlapping rules would change the machine.
    Rule rules[12];
};

// Transitions name their target states; they become numbers once, on first use.
const StateRow rows[] = {
    {"\"",
     0,
     -1,
     nullptr,
     {{Any, "\"&<", "\"_", 0}, {Chars, "\"", "\"_\"", 0}, {Chars, "&", "&", 0}, {Return, "", "\"_&", 58}}},
    {"\"_",
     1,
     0,
     nullptr,
     {{Any, "\"&<", "\"_", 0}, {Chars, "\"", "\"_\"", 0}, {Chars, "&", "&", 0}, {Return, "", "\"_&", 58}}},
    {"\"_\"", 2, 60, nullptr, {}},
    {"\"_&",
     3,
     0,
     nullptr,
     {{Any, "\"&<", "\"_", 0}, {Chars, "\"", "\"_\"", 0}, {Chars, "&", "&", 0}, {Return, "", "\"_&", 58}}},
    {"&", 4, -1, "&error", {{Chars, "#", "&#", 0}, {NameStart, "", "name-start", 0}, {Return, "", "&name", 56}}},
    {"&#", 5, 0, "&error", {{Digit, "", "&#0", 0}, {Chars, "x", "&#x", 0}}},
    {"&#0", 6, 0, "&error", {{Digit, "", "&#0", 0}, {Chars, ";", "&ref;", 0}}},
    {"&#x", 5, 0, "&error", {{HexDigit, "", "&#x0", 0}}},
    {"&#x0", 7, 0, "&error", {{HexDigit, "", "&#x0", 0}, {Chars, ";", "&ref;", 0}}},
    {"&error", 2, 58, nullptr, {}},
    {"&name", 8, 0, "&error", {{Chars, ";", "&ref;", 0}}},
    {"&ref;", 9, 58, nullptr, {}},
    {"'",
     0,
     -1,
     nullptr,
     {{Any, "&'<", "'_", 0}, {Chars, "&", "&", 0}, {Chars, "'", "'_'", 0}, {Return, "", "'_&", 58}}},
    {"'_",
     1,
     0,
     nullptr,
     {{Any, "&'<", "'_", 0}, {Chars, "&", "&", 0}, {Chars, "'", "'_'", 0}, {Return, "", "'_&", 58}}},
    {"'_&",
     3,
     0,
     nullptr,
     {{Any, "&'<", "'_", 0}, {Chars, "&", "&", 0}, {Chars, "'", "'_'", 0}, {Return, "", "'_&", 58}}},
    {"'_'", 2, 60, nullptr, {}},
    {"<!", 2, -1, nullptr, {{Chars, "-", "<!-", 0}, {Chars, "[", "<![", 0}}},
    {"<!-", 10, 0, nullptr, {{Chars, "-", "<!--", 0}}},
    {"<!--", 11, 0, nullptr, {{Any, "-", "<!--_", 0}, {Chars, "-", "<!--_-", 0}}},
    {"<!--_", 12, 0, nullptr, {{Any, "-", "<!--_", 0}, {Chars, "-", "<!--_-", 0}}},
    {"<!--_-", 12, 0, nullptr, {{Any, "-", "<!--_", 0}, {Chars, "-", "<!--_--", 0}}},
    {"<!--_--", 13, 0, nullptr, {{Any, "->", "<!--_", 0}, {Chars, ">", "<!--_-->", 0}}},
    {"<!--_-->", 14, 55, nullptr, {}},
    {"<!D", 2, 0, nullptr, {{Chars, "O", "<!DO", 0}}},
    {"<!DO", 2, 0, nullptr, {{Chars, "C", "<!DOC", 0}}},
    {"<!DOC", 2, 0, nullptr, {{Chars, "T", "<!DOCT", 0}}},
    {"<!DOCT", 2, 0, nullptr, {{Chars, "Y", "<!DOCTY", 0}}},
    {"<!DOCTY", 2, 0, nullptr, {{Chars, "P", "<!DOCTYP", 0}}},
    {"<!DOCTYP", 2, 0, nullptr, {{Chars, "E", "<!DOCTYPE", 0}}},
    {"<!DOCTYPE", 2, 0, nullptr, {{Whitespace, "", "<!DOCTYPE_", 0}}},
    {"<!DOCTYPE>", 2, 53, nullptr, {}},
    {"<!DOCTYPE_",
     2,
     0,
     nullptr,
     {{Whitespace, "", "<!DOCTYPE_", 0}, {NameStart, "", "name-start", 0}, {Return, "", "<!DOCTYPE_name", 56}}},
    {"<!DOCTYPE_name", 2, 0, nullptr, {{Whitespace, "", "<!DOCTYPE_name_", 0}, {Chars, ">", "<!DOCTYPE>", 0}}},
    {"<!DOCTYPE_name_",
     2,
     0,
     nullptr,
     {{Whitespace, "", "<!DOCTYPE_name_", 0},
      {Chars, ">", "<!DOCTYPE>", 0},
      {Chars, "P", "<!DOCTYPE_name_P", 0},
      {Chars, "S", "<!DOCTYPE_name_S", 0}}},
    {"<!DOCTYPE_name_P", 2, 0, nullptr, {{Chars, "U", "<!DOCTYPE_name_PU", 0}}},
    {"<!DOCTYPE_name_PU", 2, 0, nullptr, {{Chars, "B", "<!DOCTYPE_name_PUB", 0}}},
    {"<!DOCTYPE_name_PUB", 2, 0, nullptr, {{Chars, "L", "<!DOCTYPE_name_PUBL", 0}}},
    {"<!DOCTYPE_name_PUBL", 2, 0, nullptr, {{Chars, "I", "<!DOCTYPE_name_PUBLI", 0}}},
    {"<!DOCTYPE_name_PUBLI", 2, 0, nullptr, {{Chars, "C", "<!DOCTYPE_name_PUBLIC", 0}}},
    {"<!DOCTYPE_name_PUBLIC", 2, 0, nullptr, {{Whitespace, "", "<!DOCTYPE_name_PUBLIC_", 0}}},
    {"<!DOCTYPE_name_PUBLIC_",
     2,
     0,
     nullptr,
     {{Whitespace, "", "<!DOCTYPE_name_PUBLIC_", 0},
      {Chars, "\"", "public-id-\"", 0},
      {Chars, "'", "public-id-'", 0},
      {Return, "", "<!DOCTYPE_name_PUBLIC_id", 57}}},
    {"<!DOCTYPE_name_PUBLIC_id", 2, 0, nullptr, {{Whitespace, "", "<!DOCTYPE_name_PUBLIC_id_", 0}}},
    {"<!DOCTYPE_name_PUBLIC_id_",
     2,
     0,
     nullptr,
     {{Whitespace, "", "<!DOCTYPE_name_PUBLIC_id_", 0},
      {Chars, "\"", "system-id-\"", 0},
      {Chars, "'", "system-id-'", 0},
      {Return, "", "<!DOCTYPE_name_PUBLIC_id_id", 59}}},
    {"<!DOCTYPE_name_PUBLIC_id_id",
     2,
     0,
     nullptr,
     {{Whitespace, "", "<!DOCTYPE_name_PUBLIC_id_id_", 0}, {Chars, ">", "<!DOCTYPE>", 0}}},
    {"<!DOCTYPE_name_PUBLIC_id_id_",
     2,
     0,
     nullptr,
     {{Whitespace, "", "<!DOCTYPE_name_PUBLIC_id_id_", 0}, {Chars, ">", "<!DOCTYPE>", 0}}},
    {"<!DOCTYPE_name_S", 2, 0, nullptr, {{Chars, "Y", "<!DOCTYPE_name_SY", 0}}},
    {"<!DOCTYPE_name_SY", 2, 0, nullptr, {{Chars, "S", "<!DOCTYPE_name_SYS", 0}}},
    {"<!DOCTYPE_name_SYS", 2, 0, nullptr, {{Chars, "T", "<!DOCTYPE_name_SYST", 0}}},
    {"<!DOCTYPE_name_SYST", 2, 0, nullptr, {{Chars, "E", "<!DOCTYPE_name_SYSTE", 0}}},
    {"<!DOCTYPE_name_SYSTE", 2, 0, nullptr, {{Chars, "M", "<!DOCTYPE_name_SYSTEM", 0}}},
    {"<!DOCTYPE_name_SYSTEM", 2, 0, nullptr, {{Whitespace, "", "<!DOCTYPE_name_SYSTEM_", 0}}},
    {"<!DOCTYPE_name_SYSTEM_",
     2,
     0,
     nullptr,
     {{Whitespace, "", "<!DOCTYPE_name_SYSTEM_", 0},
      {Chars, "\"", "system-id-\"", 0},
      {Chars, "'", "system-id-'", 0},
      {Return, "", "<!DOCTYPE_name_SYSTEM_id", 59}}},
    {"<!DOCTYPE_name_SYSTEM_id",
     2,
     0,
     nullptr,
     {{Whitespace, "", "<!DOCTYPE_name_SYSTEM_id_", 0}, {Chars, ">", "<!DOCTYPE>", 0}}},
    {"<!DOCTYPE_name_SYSTEM_id_",
     2,
     0,
     nullptr,
     {{Whitespace, "", "<!DOCTYPE_name_SYSTEM_id_", 0}, {Chars, ">", "<!DOCTYPE>", 0}}},
    {"<![", 2, 0, nullptr, {{Chars, "C", "<![C", 0}}},
    {"<![C", 2, 0, nullptr, {{Chars, "D", "<![CD", 0}}},
    {"<![CD", 2, 0, nullptr, {{Chars, "A", "<![CDA", 0}}},
    {"<![CDA", 2, 0, nullptr, {{Chars, "T", "<![CDAT", 0}}},
    {"<![CDAT", 2, 0, nullptr, {{Chars, "A", "<![CDATA", 0}}},
    {"<![CDATA", 2, 0, nullptr, {{Chars, "[", "<![CDATA[", 0}}},
    {"<![CDATA[", 15, 0, nullptr, {{Any, "]", "<![CDATA[_", 0}, {Chars, "]", "<![CDATA[_]", 0}}},
    {"<![CDATA[_", 16, 0, nullptr, {{Any, "]", "<![CDATA[_", 0}, {Chars, "]", "<![CDATA[_]", 0}}},
    {"<![CDATA[_]", 16, 0, nullptr, {{Any, "]", "<![CDATA[_", 0}, {Chars, "]", "<![CDATA[_]]", 0}}},
    {"<![CDATA[_]]",
     16,
     0,
     nullptr,
     {{Any, ">]", "<![CDATA[_", 0}, {Chars, ">", "<![CDATA[_]]>", 0}, {Chars, "]", "<![CDATA[_]]", 0}}},
    {"<![CDATA[_]]>", 17, 52, nullptr, {}},
    {"</", 2, 0, nullptr, {{NameStart, "", "name-start", 0}, {Return, "", "</name", 56}}},
    {"</name", 2, 0, nullptr, {{Whitespace, "", "</name", 0}, {Chars, ">", "</name>", 0}}},
    {"</name>", 18, 54, nullptr, {}},
    {"<?", 2, -1, nullptr, {{NameStart, "", "name-start", 0}, {Return, "", "<?name", 56}}},
    {"<?nam", 19, 0, "<?name", {}},
    {"<?name", 20, 0, nullptr, {{Whitespace, "", "<?name_", 0}, {Chars, "?", "<?name?", 0}}},
    {"<?name?", 2, 0, nullptr, {{Chars, ">", "<?name?>", 0}}},
    {"<?name?>", 14, 55, nullptr, {}},
    {"<?name_", 21, 0, nullptr, {{Any, "?", "<?name__", 0}, {Chars, "?", "<?name_?", 0}}},
    {"<?name_?",
     22,
     0,
     nullptr,
     {{Any, ">?", "<?name__", 0}, {Chars, ">", "<?name_?>", 0}, {Chars, "?", "<?name_?", 0}}},
    {"<?name_?>", 23, 55, nullptr, {}},
    {"<?name__", 22, 0, nullptr, {{Any, "?", "<?name__", 0}, {Chars, "?", "<?name_?", 0}}},
    {"<?x",
     24,
     0,
     "<?nam",
     {{NameChar, "Mm", "name-started", 0}, {Chars, "Mm", "<?xm", 0}, {Return, "", "<?name", 56}}},
    {"<?xm",
     22,
     0,
     "<?nam",
     {{NameChar, "Ll", "name-started", 0}, {Chars, "Ll", "<?xml", 0}, {Return, "", "<?name", 56}}},
    {"<?xml",
     22,
     0,
     nullptr,
     {{Whitespace, "", "<?xml_", 0},
      {NameChar, "", "name-started", 0},
      {Chars, "?", "<?xml?", 0},
      {Return, "", "<?name", 56}}},
    {"<?xml?", 25, 0, nullptr, {{Chars, ">", "<?xml?>", 0}}},
    {"<?xml?>", 2, 55, nullptr, {}},
    {"<?xml_",
     26,
     0,
     nullptr,
     {{Whitespace, "", "<?xml__", 0},
      {NameStart, "", "name-start", 0},
      {Chars, "?", "<?xml_?", 0},
      {Return, "", "<?xml_name", 56}}},
    {"<?xml_?", 27, 0, nullptr, {{Chars, ">", "<?xml?>", 0}}},
    {"<?xml__",
     2,
     0,
     nullptr,
     {{Whitespace, "", "<?xml__", 0},
      {NameStart, "", "name-start", 0},
      {Chars, "?", "<?xml_?", 0},
      {Return, "", "<?xml_name", 56}}},
    {"<?xml_name", 28, 0, nullptr, {{Whitespace, "", "<?xml_name_", 0}, {Chars, "=", "<?xml_name=", 0}}},
    {"<?xml_name=",
     2,
     0,
     nullptr,
     {{Whitespace, "", "<?xml_name=", 0},
      {Chars, "\"", "\"", 0},
      {Chars, "'", "'", 0},
      {Return, "", "<?xml_name=_", 60}}},
    {"<?xml_name=_", 29, 0, nullptr, {{Whitespace, "", "<?xml__", 0}, {Chars, "?", "<?xml_?", 0}}},
    {"<?xml_name_", 2, 0, nullptr, {{Whitespace, "", "<?xml_name_", 0}, {Chars, "=", "<?xml_name=", 0}}},
    {"<name",
     30,
     -1,
     nullptr,
     {{Whitespace, "", "<name_", 0}, {Chars, "/", "<name/", 0}, {Chars, ">", "text-start", 0}}},
    {"<name/", 14, 0, nullptr, {{Chars, ">", "<name/>", 0}}},
    {"<name/>", 2, 54, nullptr, {}},
    {"<name_",
     2,
     0,
     nullptr,
     {{Whitespace, "", "<name_", 0},
      {Chars, "/", "<name/", 0},
      {NameStart, "", "name-start", 0},
      {Chars, ">", "text-start", 0},
      {Return, "", "<name_name", 56}}},
    {"<name_name", 28, 0, nullptr, {{Whitespace, "", "<name_name_", 0}, {Chars, "=", "<name_name=", 0}}},
    {"<name_name=",
     2,
     0,
     nullptr,
     {{Any, "\t\n\r \"&'<=>", "value-bad", 0},
      {Whitespace, "", "<name_name=", 0},
      {Chars, "\"", "\"", 0},
      {Chars, "'", "'", 0},
      {Chars, ">", "text-start", 0},
      {Return, "", "<name_name=_", 60}}},
    {"<name_name=_",
     29,
     0,
     nullptr,
     {{Whitespace, "", "<name_", 0},
      {Chars, "\"'", "<name_name=_quote", 0},
      {Chars, "/", "<name/", 0},
      {Chars, ">", "text-start", 0}}},
    {"<name_name=_quote",
     31,
     0,
     nullptr,
     {{Whitespace, "", "<name_name=_", 0},
      {Chars, "\"'", "<name_name=_quote", 0},
      {Chars, "/", "<name/", 0},
      {Chars, ">", "text-start", 0}}},
    {"<name_name_", 2, 0, nullptr, {{Whitespace, "", "<name_name_", 0}, {Chars, "=", "<name_name=", 0}}},
    {"doc", 2, 0, nullptr, {{Whitespace, "", "doc", 0}, {Chars, "<", "doc-<", 0}}},
    {"doc-<",
     32,
     0,
     nullptr,
     {{Chars, "!", "doc-<!", 0},
      {NameStart, "", "name-start", 0},
      {Chars, "?", "<?", 0},
      {Return, "", "head", 53},
      {Return, "", "tail", 54},
      {Return, "", "doc", 55},
      {Return, "", "<name", 56}}},
    {"doc-<!", 2, -1, nullptr, {{Chars, "-", "<!-", 0}, {Chars, "D", "<!D", 0}}},
    {"head", 2, 0, nullptr, {{Whitespace, "", "head", 0}, {Chars, "<", "head-<", 0}}},
    {"head-<",
     32,
     0,
     nullptr,
     {{Chars, "!", "head-<!", 0},
      {NameStart, "", "name-start", 0},
      {Chars, "?", "<?", 0},
      {Return, "", "tail", 54},
      {Return, "", "head", 55},
      {Return, "", "<name", 56}}},
    {"head-<!", 2, -1, nullptr, {{Chars, "-", "<!-", 0}}},
    {"name", 19, 56, nullptr, {}},
    {"name-next", 22, 0, "name", {{NameChar, "", "name-next", 0}}},
    {"name-start", 24, -1, "name", {{NameChar, "", "name-next", 0}}},
    {"name-started", 22, -1, "name", {{NameChar, "", "name-next", 0}}},
    {"public-id", 2, 57, nullptr, {}},
    {"public-id-\"", 11, -1, nullptr, {{PublicId, "", "public-id-\"_", 0}}},
    {"public-id-\"_", 12, 0, nullptr, {{PublicId, "", "public-id-\"_", 0}, {Chars, "\"", "public-id", 0}}},
    {"public-id-'", 11, -1, nullptr, {{PublicId, "'", "public-id-'_", 0}}},
    {"public-id-'_", 12, 0, nullptr, {{PublicId, "'", "public-id-'_", 0}, {Chars, "'", "public-id", 0}}},
    {"space",
     33,
     0,
     nullptr,
     {{Any, "\t\n\r &<", "text", 0},
      {Whitespace, "", "space", 0},
      {Chars, "&", "&", 0},
      {Chars, "<", "text<", 0},
      {Return, "", "textRef", 58}}},
    {"system-id", 2, 59, nullptr, {}},
    {"system-id-\"", 11, -1, nullptr, {{Any, "\"", "system-id-\"_", 0}}},
    {"system-id-\"_", 12, 0, nullptr, {{Any, "\"", "system-id-\"_", 0}, {Chars, "\"", "system-id", 0}}},
    {"system-id-'", 11, -1, nullptr, {{Any, "'", "system-id-'_", 0}}},
    {"system-id-'_", 12, 0, nullptr, {{Any, "'", "system-id-'_", 0}, {Chars, "'", "system-id", 0}}},
    {"tail", 2, 0, nullptr, {{Whitespace, "", "tail", 0}, {Chars, "<", "tail-<", 0}}},
    {"tail-<", 32, 0, nullptr, {{Chars, "!", "tail-<!", 0}, {Chars, "?", "<?", 0}, {Return, "", "tail", 55}}},
    {"tail-<!", 2, -1, nullptr, {{Chars, "-", "<!-", 0}}},
    {"text",
     16,
     0,
     nullptr,
     {{Any, "&<", "text", 0}, {Chars, "&", "&", 0}, {Chars, "<", "text<", 0}, {Return, "", "textRef", 58}}},
    {"text-start",
     34,
     0,
     nullptr,
     {{Any, "\t\n\r &<", "text", 0},
      {Whitespace, "", "text?", 0},
      {Chars, "&", "&", 0},
      {Chars, "<", "text<", 0},
      {Return, "", "textRef", 58}}},
    {"text<",
     35,
     0,
     nullptr,
     {{Chars, "!", "<!", 0},
      {Chars, "/", "</", 0},
      {NameStart, "", "name-start", 0},
      {Chars, "?", "<?", 0},
      {Return, "", "text-start", 52},
      {Return, "", "text-start", 54},
      {Return, "", "text-start", 55},
      {Return, "", "<name", 56}}},
    {"text?", 36, 0, nullptr, {}},
    {"textRef",
     37,
     0,
     nullptr,
     {{Any, "&<", "text", 0}, {Chars, "&", "&", 0}, {Chars, "<", "text<", 0}, {Return, "", "textRef", 58}}},
    {"value-bad", 38, -1, "value-bad__", {{Any, "\t\n\r \"&'<=>", "value-bad_", 0}}},
    {"value-bad_", 1, 0, "value-bad__", {{Any, "\t\n\r \"&'<=>", "value-bad_", 0}}},
    {"value-bad__", 2, 60, nullptr, {}},
    {"xml", 2, 0, nullptr, {{Whitespace, "", "xml-space", 0}, {Chars, "<", "xml-<", 0}}},
    {"xml-<",
     32,
     0,
     nullptr,
     {{Chars, "!", "xml-<!", 0},
      {NameStart, "", "name-start", 0},
      {Chars, "?", "xml-<?", 0},
      {Return, "", "head", 53},
      {Return, "", "tail", 54},
      {Return, "", "doc", 55},
      {Return, "", "<name", 56}}},
    {"xml-<!", 39, -1, nullptr, {{Chars, "-", "<!-", 0}, {Chars, "D", "<!D", 0}}},
    {"xml-<?",
     2,
     -1,
     nullptr,
     {{NameStart, "Xx", "name-start", 0}, {Chars, "Xx", "<?x", 0}, {Return, "", "<?name", 56}}},
    {"xml-space", 39, 0, nullptr, {{Whitespace, "", "doc", 0}, {Chars, "<", "doc-<", 0}}},
};

constexpr int StateCount = sizeof(rows) / sizeof(rows[0]);
// The name groups do not match this class while Any does, so names are limited to ASCII and texts
// and values are not.
constexpr int HighClass = 128;  // every character above 127
// Return rules share the row with the characters and start behind column 128. Mode 56, for
// example, is found in column 77 + 56 = 133.
constexpr int ModeBase = 129 - 52;  // column of mode 52 is 129
// 129 character classes plus the nine modes 52 to 60. A mode 61 would index past the row unless
// this number grew with it.
constexpr int Columns = 129 + 9;

// The rows in numeric form, filled once by buildMachine and read from then on. State numbers are
// indices into rows and shift when a row is inserted; the named members below stay right because
// they are looked up by name.
struct Machine {
    short next[StateCount][Columns];  // state number + 1; 0 for no transition
    short otherwise[StateCount];  // state number + 1; 0 for none
    // What a run of plain characters adds to in each state (a Gather), and which bytes keep the
    // state in it as part of such a run.
    signed char gather[StateCount];
    // Indexed by the raw byte and not by character class, so a loop can test input directly. It is
    // false for zero, line ends and bytes above 127 even where the state would keep itself on
    // them.
    bool stays[StateCount][256];
    int start;
    // Resolved numbers of the states that the run functions and action test for or set directly,
    // without going through a transition.
    int tail, space, textStart, text, valueBad;
    int tagSpace, nameNext, tagName, quotedValue, afterValue;
    int textOpen, openTag, endTag, endTagName, endTagClosed;
    int textRef;
};

// The texts a run of plain characters adds to.
enum Gather : signed char { NoRun, GatherValue, GatherReference, GatherMarkup, GatherText, GatherName, GatherNothing };

// Static storage starts out as zero, which already means "no transition" throughout next and
// otherwise; buildMachine fills in only what the rows name.
Machine machine;
std::once_flag machineBuilt;

// Searches linearly by name. A misspelled target in the rows ends in the assertion below while the
// table is being built, so it shows when the first reader is made and not when some document
// reaches the state.
int stateNumber(const char* name)
{
    for (int i = 0; i < StateCount; ++i)
        if (std::strcmp(rows[i].name, name) == 0)
            return i;
    throw e::Assertion("known state", __FILE__, __LINE__);
}

// The colon counts as an ordinary name character, so a prefixed name such as a:b is read as one
// name.
bool isNameStart(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ':' || c == '_'; }

bool isNameCharacter(int c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

bool isPublicIdCharacter(int c)
{
    // strchr also finds the terminating zero of its string, so zero is ruled out first. The single
    // quote belongs to the set and the double quote does not, which is why the rows for
    // single-quoted public ids name their quote as an exception.
    return isNameCharacter(c) || c == '\n' || c == '\r' || c == ' ' ||
        (c != 0 && std::strchr("!#$%'()*+,/;=?@", c) != nullptr);
}

// Called with the classes 0 to 128, where 128 stands for everything higher; the tests for c < 128
// keep that class out of names and public ids. Chars and Return are handled by the caller and get
// false here.
bool inGroup(RuleKind kind, int c)
{
    switch (kind) {
    case Any: return true;
    case Whitespace: return c == '\t' || c == '\n' || c == '\r' || c == ' ';
    case NameStart: return c < 128 && isNameStart(c);
    case NameChar: return c < 128 && isNameCharacter(c);
    case Digit: return c >= '0' && c <= '9';
    case HexDigit: return com::isHexDigit(c);
    case PublicId: return c < 128 && isPublicIdCharacter(c);
    default: return false;
    }
}

// The transitions are filled in first, then the named states, and the runs last, because working
// out gather and stays reads both of the others.
void buildMachine()
{
    for (int s = 0; s < StateCount; ++s) {
        const StateRow& row = rows[s];
        machine.otherwise[s] = row.otherwise ? short(stateNumber(row.otherwise) + 1) : 0;
        for (const Rule& rule : row.rules) {
            if (!rule.target)
                break;
            // Stored one higher than the state number, which keeps 0 free for "none". Whoever
            // reads the table subtracts 1 and tests for a negative result.
            const short target = short(stateNumber(rule.target) + 1);
            if (rule.kind == Return) {
                machine.next[s][ModeBase + rule.mode] = target;
                continue;
            }
            for (int c = 0; c <= HighClass; ++c) {
                // The tests for c > 0 keep strchr from matching the end of its string for
                // character 0, and class 128 cannot be listed among the characters of a rule.
                bool member;
                if (rule.kind == Chars)
                    member = c > 0 && c < 128 && std::strchr(rule.characters, c) != nullptr;
                else
                    member = inGroup(rule.kind, c) && !(c > 0 && c < 128 && std::strchr(rule.characters, c) != nullptr);
                if (member)
                    machine.next[s][c] = target;
            }
        }
    }
    machine.start = stateNumber("xml");
    machine.tail = stateNumber("tail");
    machine.space = stateNumber("space");
    machine.textStart = stateNumber("text-start");
    machine.text = stateNumber("text");
    machine.valueBad = stateNumber("value-bad");
    machine.tagSpace = stateNumber("<name_");
    machine.nameNext = stateNumber("name-next");
    machine.tagName = stateNumber("<name_name");
    machine.quotedValue = stateNumber("\"_");
    machine.afterValue = stateNumber("<name_name=_");
    machine.textOpen = stateNumber("text<");
    machine.openTag = stateNumber("<name");
    machine.endTag = stateNumber("</");
    machine.endTagName = stateNumber("</name");
    machine.endTagClosed = stateNumber("</name>");
    machine.textRef = stateNumber("textRef");
    // Line ends and carriage returns are left to the machine, which counts the lines, and so are
    // zero bytes: a text takes its characters up to the first zero in any one append.
    for (int s = 0; s < StateCount; ++s) {
        // A run leaves the stack alone, so a state that pushes or pops on entry gets none. For the
        // others the action tells where a repeated character goes: inside a quoted value action 1
        // appends to _value, hence GatherValue.
        Gather gather = NoRun;
        if (rows[s].mode == 0) {
            switch (rows[s].action) {
            case 1: gather = GatherValue; break;
            case 5: gather = GatherReference; break;
            case 12: gather = GatherMarkup; break;
            case 16: gather = GatherText; break;
            case 22: gather = GatherName; break;
            // Text that goes on where it is; from elsewhere the action moves into the text state.
            case 36: gather = s == machine.text ? GatherText : NoRun; break;
            case 2:
            case 33: gather = GatherNothing; break;
            default: break;
            }
        }
        machine.gather[s] = gather;
        // The test c < 0x80 has to stand before the table lookup: c runs to 255, while next has
        // 138 columns and those from 129 on are modes.
        for (int c = 0; c < 256; ++c)
            machine.stays[s][c] =
                gather != NoRun && c > 0 && c < 0x80 && c != '\n' && c != '\r' && machine.next[s][c] - 1 == s;
    }
}

const Machine& theMachine()
{
    // Readers on several threads share one table: the first to come builds it while the others
    // wait. If buildMachine throws, the flag stays unset and the next reader tries again.
    std::call_once(machineBuilt, buildMachine);
    return machine;
}

// The length of the run at `bytes` that keeps a text or a quoted value in its state: every
// character but line ends, zeros, bytes above 127 and the three stops given (`stays` holds the
// same set). Sixteen bytes at a time where the processor compares them at once.
int plainLength(const unsigned char* bytes, int length, const bool* stays, char a, char b, char c)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(a);
    const __m128i second = _mm_set1_epi8(b);
    const __m128i third = _mm_set1_epi8(c);
    const __m128i lineEnd = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    // Blocks are loaded only while sixteen bytes remain, so nothing past length is read. The rest
    // goes byte by byte through the loop at the end.
    for (; i + 16 <= length; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        // A matching byte compares to 0xFF and movemask collects the top bit of each byte. With a
        // '<' as the sixth byte of the block, bit 5 is set, counting trailing zeros gives 5, and
        // the run ends at i + 5.
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, first), _mm_cmpeq_epi8(v, second)),
                         _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, third), _mm_cmpeq_epi8(v, zero)),
                                      _mm_or_si128(_mm_cmpeq_epi8(v, lineEnd), _mm_cmpeq_epi8(v, carriageReturn))));
        // The high bit of a byte above 127 is its own stop.
        if (const int mask = _mm_movemask_epi8(_mm_or_si128(stops, v)))
            return i + __builtin_ctz(static_cast<unsigned>(mask));
    }
#else
    (void)a;
    (void)b;
    (void)c;
#endif
    while (i < length && stays[bytes[i]])
        ++i;
    return i;
}

// Names that the lenient end-tag repair compares with.
struct RepairNames {
    com::Atom* div;
    com::Atom* li;
    com::Atom* p;
    com::Atom* td;
    com::Atom* tr;
    com::Atom* ul;
};

const RepairNames& repairNames()
{
    // Interned atoms can be compared by pointer, which is what checkEndTag does. The language runs
    // the initialiser of a local static once, even when several threads arrive together.
    static const RepairNames names{com::Atom::intern("div"), com::Atom::intern("li"), com::Atom::intern("p"),
                                   com::Atom::intern("td"),  com::Atom::intern("tr"), com::Atom::intern("ul")};
    return names;
}

}  // namespace

// Reader ---------------------------------------------------------------------------------------

Reader::Reader(Charset charset, com::Atom* file, int whitespace, bool lenient)
    : _charset(charset == AutomaticUtf8 ? Automatic : charset), _undeclared(charset == AutomaticUtf8 ? UTF8 : ASCII),
      _whitespace(whitespace), _file(file), _state(theMachine().start), _lenient(lenient)
{}

Reader::~Reader() = default;

// Takes a number outside the table too and answers it with an empty string.
const char* Reader::stateName(int state) { return state >= 0 && state < StateCount ? rows[state].name : ""; }

// Builds the exception without throwing it, so that callers can add lines of detail first. The
// position is passed in because a character not yet taken stands at _column + 1 and one already
// taken at _column.
e::Xml Reader::failure(int line, int column, const char* format, ...)
{
    e::Xml failure(line, column, _file);
    com::String text;
    va_list arguments;
    va_start(arguments, format);
    text.formatList(format, arguments);
    va_end(arguments);
    failure.addText(text);
    return failure;
}

// Lists the stacked states from the innermost outwards and then the open items from _current up to
// the document, so a message shows both what the machine would return to and where in the tree it
// stood.
void Reader::addStack(e::Xml& failure)
{
    for (int i = _depth - 1; i >= 0; --i)
        failure.add(" - Stack %d: %s", i, rows[_stack[i]].name);
    for (Item* item = _current; item; item = item->parentItem()) {
        if (item->type() == Attribute)
            failure.add(" - Stack: %s=''", item->nameText());
        else if (item->type() == Element)
            failure.add(" - Stack: <%s>", item->nameText());
        else
            failure.add(" - Stack: xml::%s", Item::kindName(item->type()));
    }
}

void Reader::fail(e::Xml& failure, bool withStack)
{
    if (withStack)
        addStack(failure);
    throw failure;
}

// Writes into the reader's own _description, so a result holds until the next call. Printable
// ASCII is quoted, as 'A' for 65; other codes are written as code points, as U+a for a line feed.
const char* Reader::describeCharacter(int code)
{
    if (code < 32 || code > 126)
        std::snprintf(_description, sizeof _description, "U+%x", static_cast<unsigned>(code));
    else
        std::snprintf(_description, sizeof _description, "'%c'", code);
    return _description;
}

// The well pushes its blocks through write, and what is left over is judged here after the last of
// them. State, position and stack are not reset at the top, so one reader serves one document.
Item* Reader::start(com::Well& well, com::Progress* progress)
{
    try {
        buildEntityTable();
        repairNames();
        Item* document = Item::createDocument();
        _document = document;
        _current = document;
        well.writeTo(*this, progress);
        // Input of fewer than three bytes is still waiting to be told apart from a mark.
        if (_atStart)
            take(nullptr, 0, true);
        // Lenient input may stop in the middle of a text: keep what was read of it.
        if (_lenient && !_text.isEmpty() && (_state == theMachine().text || _state == stateNumber("textRef")) &&
            _current->type() == Element)
            add(_current->addText(_text), _tokenLine, _tokenColumn);
        // Unless lenient, the document is whole only after its top element has closed and
        // nothing is left open after it: not an empty input, not a "<" or a tag cut short, not
        // a character cut in the middle. A truncated file must not pass for a whole one.
        const int partial = pendingBytes();
        // A complete element ends in tail and passes. An element left open after its start tag
        // ends in text-start and an empty input in xml, and both are refused. Lenient reading
        // skips the test and returns the tree as far as it got.
        if (!_lenient && (_state != theMachine().tail || partial > 0)) {
            e::Xml ex = failure(_line, _column, "Document ends in state %s.", rows[_state].name);
            if (partial > 0)
                ex.add(" - Incomplete character: %d bytes", partial);
            fail(ex, true);
        }
        return document;
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("In xml::Reader::start()");
        throw;
    }
}

void Reader::write(const void* data, int32_t count, int32_t& taken)
{
    // Every item added is linked into the tree at once, which holds it; the pool of one piece of
    // input gives back the adds' own references as the piece ends, so a large document does not
    // keep an autorelease entry for each of its items until the read is over.
    com::AutoreleaseScope scope;
    writeDirect(static_cast<const char*>(data), count, taken);
}

void Reader::writeDirect(const char* data, int32_t length, int32_t& taken)
{
    // The whole block counts as taken. A character cut at its end is remembered in the reader's
    // members, and so is a short first block, so the well has nothing to offer twice.
    taken = length;
    take(reinterpret_cast<const unsigned char*>(data), length, false);
}

void Reader::take(const unsigned char* bytes, int length, bool end)
{
    try {
        if (_atStart) {
            // The byte order mark and the byte order are told by the first three bytes, however
            // the well cuts the input: they are kept back until three have come or the input ends.
            const int kept = std::min(length, int(sizeof _prefix) - _prefixLength);
            // The closing call from start passes a null pointer and no length, so the copy is left
            // out for it.
            if (kept > 0)
                std::memcpy(_prefix + _prefixLength, bytes, size_t(kept));
            _prefixLength += kept;
            bytes += kept;
            length -= kept;
            // Nothing is decoded while the prefix is short. An input of two bytes in all leaves
            // here and is decoded by the closing call, which has end set and brings no bytes of
            // its own.
            if (_prefixLength < int(sizeof _prefix) && !end)
                return;
            _atStart = false;
            // The kept bytes are decoded first and without their mark. After FF FE 3C two bytes
            // are skipped and 3C goes to decode alone, where it waits as the first half of a
            // UTF-16 unit.
            const int skip = settleCharset();
            decode(_prefix + skip, _prefixLength - skip);
        }
        decode(bytes, length);
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("In xml::Reader::writeDirect()");
        throw;
    }
}

// Returns how many bytes of the prefix belong to a mark. A mark decides an Automatic charset, but
// it has to agree with one that the caller chose, or the read ends here.
int Reader::settleCharset()
{
    const unsigned char* bytes = _prefix;
    const int length = _prefixLength;
    Charset marked = Automatic;
    int skip = 0;
    if (length >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        marked = UTF8;
        skip = 3;
    } else if (length >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        marked = UTF16BE;
        skip = 2;
    } else if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        marked = UTF16LE;
        skip = 2;
    } else if (_charset == Automatic && length >= 2 && bytes[0] == '<' && bytes[1] == 0) {
        // UTF-16 without a mark: its first "<" shows the byte order.
        _charset = UTF16LE;
    } else if (_charset == Automatic && length >= 2 && bytes[0] == 0 && bytes[1] == '<') {
        _charset = UTF16BE;
    }
    if (marked != Automatic) {
        if (_charset == Automatic)
            _charset = marked;
        else if (_charset != marked) {
            if (marked == UTF8)
                throw e::Assertion("_charset==xml::UTF8", __FILE__, __LINE__);
            if (marked == UTF16BE)
                throw e::Assertion("_charset==xml::UTF16BE", __FILE__, __LINE__);
            throw e::Assertion("_charset==xml::UTF16LE", __FILE__, __LINE__);
        }
    }
    // The cast turns a negative number into a large one, so a single comparison catches values on
    // both sides of the valid range.
    if (static_cast<unsigned>(_charset) > static_cast<unsigned>(Latin1)) {
        e::Failure ex("Unknown xml::Charset in xml::Reader");
        ex.add(" - Charset: %d", static_cast<int>(_charset));
        throw ex;
    }
    return skip;
}

// In UTF-16, _sequenceLength is 1 for half a unit and _bytesSeen is 1 while a leading surrogate
// waits, so a lead and half a trail count as 3. In UTF-8, _sequenceLength is the size the lead
// byte promised: after E2 82 it is 3, and 2 bytes are pending.
int Reader::pendingBytes() const
{
    if (_charset == UTF16BE || _charset == UTF16LE)
        return _sequenceLength + (_bytesSeen == 1 ? 2 : 0);
    return _sequenceLength > 0 ? _bytesSeen : 0;
}

void Reader::emit(int code, const char* text, int length)
{
    // A carriage return is passed on as a line feed at once, without waiting for what follows. The
    // flag then drops a line feed that comes next, even if it opens the next block: CR LF gives
    // one line end, CR CR gives two.
    if (code == '\r') {
        _carriageReturn = true;
        step('\n', "\n", 1);
        return;
    }
    if (code == '\n' && _carriageReturn) {
        _carriageReturn = false;
        return;
    }
    _carriageReturn = false;
    step(code, text, length);
}

// The code tells the machine the class of the character, while the text is what gets stored.
// U+20AC has a Windows-1252 byte and is stored as 0x80; U+4E2D has none and is stored as &#20013;
// but still counts as one character and one column.
void Reader::emitCodePoint(int code)
{
    if (code < 0x80) {
        const char byte = static_cast<char>(code);
        emit(code, &byte, 1);
        return;
    }
    const int ansi = com::unicodeToWindows1252(static_cast<char32_t>(code));
    if (ansi >= 0) {
        const char byte = static_cast<char>(ansi);
        emit(code, &byte, 1);
        return;
    }
    // Windows-1252 lacks the character: its reference keeps it for the writer.
    char reference[16];
    const int length = std::snprintf(reference, sizeof reference, "&#%d;", code);
    emit(code, reference, length);
}

void Reader::decode(const unsigned char* bytes, int length)
{
    int i = 0;
    // The charset is looked up again on each turn, because an action run by emit can change it: at
    // the "?" that ends an XML declaration applyEncoding sets it, and the very next byte is
    // decoded accordingly. Unfinished sequences live in members, so a character may be split
    // between calls.
    while (i < length) {
        switch (_charset) {
        // AutomaticUtf8 is Automatic from the reader's construction on.
        case AutomaticUtf8:
        case Automatic:
        case ASCII: {
            // A result of 0 means the run functions took nothing. The path below then handles a
            // single byte, so the loop moves on either way.
            if (const int run = plainRun(bytes + i, length - i)) {
                i += run;
                break;
            }
            const unsigned char byte = bytes[i];
            if (byte >= 0x80 && _charset == Automatic && _undeclared != ASCII) {
                // Past any place a declaration could name the encoding: the one the reader was
                // told to take when none is named, from this byte on.
                _charset = _undeclared;
                // i has not moved, so the same byte is decoded again, this time under _undeclared.
                break;
            }
            if (byte >= 0x80) {
                // Lenient ASCII stores the byte unchanged. While the charset is still Automatic
                // the byte fails, lenient or not.
                if (_charset == ASCII && _lenient) {
                    const char text = static_cast<char>(byte);
                    emit(byte, &text, 1);
                    ++i;
                    break;
                }
                e::Xml ex = failure(_line, _column + 1, "Character '\\x%02x' not expected in state %s.", byte,
                                    rows[_state].name);
                ex.add(" - Charset: %s", _charset == ASCII ? "ASCII" : "Automatic");
                throw ex;
            }
            const char text = static_cast<char>(byte);
            emit(byte, &text, 1);
            ++i;
            break;
        }
        // Stored text is Windows-1252 already, so the byte passes through unchanged; its code
        // point serves for the machine's class and for messages. Byte 0x80 goes on as code 0x20AC
        // with the text 0x80.
        case Latin1: {
            const char text = static_cast<char>(bytes[i]);
            emit(static_cast<int>(com::windows1252ToUnicode(bytes[i])), &text, 1);
            ++i;
            break;
        }
        case UTF8: {
            // Runs are tried only between characters. Inside an unfinished sequence a plain byte
            // has to reach the check below, or the broken character would go unnoticed.
            if (const int run = _sequenceLength == 0 ? plainRun(bytes + i, length - i) : 0) {
                i += run;
                break;
            }
            const unsigned char byte = bytes[i++];
            if (byte < 0x80 || (byte >= 0xC0 && byte <= 0xFD)) {
                if (_sequenceLength > 0) {
                    e::Xml ex =
                        failure(_line, _column + 1, "Not enough continuation bytes in UTF-8 sequence (of size %d)",
                                _sequenceLength);
                    ex.add(" - Bytes in sequence: %d", _bytesSeen);
                    ex.add(" - Codepoint: U+%x (so far)", static_cast<unsigned>(_codePoint));
                    ex.add(" - Next byte: 0x%02x", byte);
                    throw ex;
                }
                if (byte < 0x80) {
                    const char text = static_cast<char>(byte);
                    emit(byte, &text, 1);
                    break;
                }
                // Forms of five and six bytes are read to their end although none is accepted: the
                // range check after the last byte has no clause for them, and its message then
                // names their size.
                int size;
                int bits;
                if (byte <= 0xDF) {
                    size = 2;
                    bits = byte & 0x1F;
                } else if (byte <= 0xEF) {
                    size = 3;
                    bits = byte & 0x0F;
                } else if (byte <= 0xF7) {
                    size = 4;
                    bits = byte & 0x07;
                } else if (byte <= 0xFB) {
                    size = 5;
                    bits = byte & 0x03;
                } else {
                    size = 6;
                    bits = byte & 0x01;
                }
                _sequenceLength = size;
                _bytesSeen = 1;
                _sequence[0] = byte;
                _codePoint = bits;
                break;
            }
            if (byte >= 0xFE) {
                e::Xml ex = failure(_line, _column + 1, "Invalid UTF-8 sequence (of size %d)", 1);
                ex.add(" - Codepoint: U+%x", static_cast<unsigned>(byte));
                throw ex;
            }
            if (_sequenceLength == 0) {
                e::Xml ex = failure(_line, _column + 1, "Unexpected UTF-8 continuation byte");
                ex.add(" - Byte: 0x%02x", byte);
                throw ex;
            }
            _sequence[_bytesSeen++] = byte;
            // Each continuation byte adds six bits. E2 leaves 0x2, 82 makes it 0x82 and AC makes
            // it 0x20AC.
            _codePoint = static_cast<int>((static_cast<unsigned>(_codePoint) << 6) | (byte & 0x3F));
            if (_bytesSeen < _sequenceLength)
                break;
            const int size = _sequenceLength;
            const unsigned code = static_cast<unsigned>(_codePoint);
            _sequenceLength = 0;
            _bytesSeen = 0;
            // The lower bounds refuse overlong forms: C0 80 has size 2 but the code 0 and would
            // otherwise pass for a zero byte.
            const bool inRange = (size == 2 && code >= 0x80 && code <= 0x7FF) ||
                (size == 3 && code >= 0x800 && code <= 0xFFFF) || (size == 4 && code >= 0x10000 && code <= 0x10FFFF);
            if (!inRange) {
                e::Xml ex = failure(_line, _column + 1, "Invalid UTF-8 sequence (of size %d)", size);
                ex.add(" - Codepoint: U+%x", code);
                throw ex;
            }
            if (code >= 0xD800 && code <= 0xDFFF) {
                e::Xml ex = failure(_line, _column + 1, "Invalid UTF-8 sequence (is a UTF-16 surrogate)");
                ex.add(" - Codepoint: U+%x", code);
                throw ex;
            }
            emitCodePoint(static_cast<int>(code));
            break;
        }
        case UTF16BE:
        case UTF16LE: {
            // A block may end between the two bytes of a unit: the first waits for the next block.
            unsigned char pair[2];
            if (_sequenceLength == 1) {
                pair[0] = _sequence[0];
                pair[1] = bytes[i++];
                _sequenceLength = 0;
            } else if (i + 1 < length) {
                pair[0] = bytes[i];
                pair[1] = bytes[i + 1];
                i += 2;
            } else {
                _sequence[0] = bytes[i++];
                _sequenceLength = 1;
                break;
            }
            const unsigned unit = _charset == UTF16BE ? (pair[0] << 8 | pair[1]) : (pair[1] << 8 | pair[0]);
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                if (_bytesSeen == 1) {
                    e::Xml ex = failure(_line, _column + 1, "Expecting UTF-16 trailing surrogate");
                    ex.add(" - Leading Surrogate: U+%x", unit);
                    throw ex;
                }
                // _bytesSeen serves here as a flag for a waiting leading surrogate, whose value
                // stays in _codePoint until the trailing one arrives, possibly in a later block.
                _bytesSeen = 1;
                _codePoint = static_cast<int>(unit);
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                if (_bytesSeen != 1) {
                    e::Xml ex = failure(_line, _column + 1, "Unexpected UTF-16 trailing surrogate");
                    ex.add(" - Trailing Surrogate: U+%x", unit);
                    throw ex;
                }
                _bytesSeen = 0;
                // The units D83D DE00 give 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
                emitCodePoint(0x10000 + (_codePoint - 0xD800) * 0x400 + static_cast<int>(unit - 0xDC00));
            } else {
                if (_bytesSeen == 1) {
                    e::Xml ex = failure(_line, _column + 1, "Expecting UTF-16 trailing surrogate");
                    ex.add(" - Codepoint: U+%x", unit);
                    throw ex;
                }
                emitCodePoint(static_cast<int>(unit));
            }
            break;
        }
        }
    }
}

// Returns how many bytes were taken, or 0 to have the caller pass the next byte through emit. At
// least one byte must be there, since the first is looked at without testing length.
int Reader::plainRun(const unsigned char* bytes, int length)
{
    // Most of a document is runs of characters that keep the machine in its state and only add
    // to the text it gathers (a value, a text, a name). Such a run goes in one piece: the steps
    // that each of its characters would take, without the trip through the machine for each.
    if (_carriageReturn)
        return 0;
    // Reading a name pushes one state. With a full stack both shortcuts therefore step aside, and
    // the machine itself reports the overflow.
    if (_state == machine.tagSpace && _depth < 128)
        if (const int used = attributeRun(bytes, length))
            return used;
    if (_state == machine.textOpen && _depth < 128)
        if (const int used = tagRun(bytes, length))
            return used;
    // With whitespace set to 1 a text that opens with a line end loses its leading whitespace.
    // With other settings the line end falls through to the machine.
    if (_state == machine.textStart && _whitespace == 1 && bytes[0] == '\n')
        return indentRun(bytes, length);
    // A text may also begin here straight from text-start, except on a line end, where action 36
    // has to choose between keeping and skipping it.
    if (_state == machine.text || _state == machine.textRef ||
        (_state == machine.textStart && bytes[0] != '\n' && bytes[0] != '\r'))
        return textRun(bytes, length);
    com::String* gathered;
    switch (machine.gather[_state]) {
    case NoRun: return 0;
    case GatherValue: gathered = &_value; break;
    case GatherReference: gathered = &_referenceText; break;
    case GatherMarkup: gathered = &_markup; break;
    case GatherText: gathered = &_text; break;
    case GatherName: gathered = &_nameText; break;
    default: gathered = nullptr; break;
    }
    const bool* stays = machine.stays[_state];
    int run = 0;
    while (run < length && stays[bytes[run]])
        ++run;
    if (run > 0) {
        // GatherNothing leaves gathered null: further blanks inside a tag move the column and are
        // stored nowhere. The state needs no update, since a run is by definition what keeps it.
        if (gathered)
            gather(*gathered, bytes, run);
        _column += run;
    }
    return run;
}

int Reader::textRun(const unsigned char* bytes, int length)
{
    // A text's characters, its non-ASCII characters and references among them, up to the "<"
    // that ends it, the machine taking whatever else comes. The first character of a text moves
    // the machine from text-start into the text state (a reference into textRef, as after any).
    // What this piece adds to the text is decoded into _pieceText, which keeps its room from text
    // to text, and reaches the text the machine gathers only where the text goes on past the run.
    const Machine& m = machine;
    const bool* stays = m.stays[m.text];
    _pieceText.clear();
    int used = 0;
    while (used < length) {
        // A text has two stops, so '<' is given twice to fill the third place.
        const int run = plainLength(bytes + used, length - used, stays, '<', '&', '<');
        if (run > 0) {
            // For the input abc< this adds one item of three characters and takes four bytes, the
            // '<' included. Both buffers must be empty, or text read earlier, in this piece or in
            // one before it, would be lost.
            if (_text.isEmpty() && _pieceText.empty() && used + run < length && bytes[used + run] == '<') {
                // A text that lies whole in one run goes from the piece into its own buffer.
                _column += run;
                endText(_values.shared(reinterpret_cast<const char*>(bytes + used), run));
                return used + run + 1;
            }
            _pieceText.append(reinterpret_cast<const char*>(bytes + used), size_t(run));
            _column += run;
            used += run;
            _state = m.text;
            if (used >= length)
                break;
        }
        const unsigned char c = bytes[used];
        if (c == '<') {
            // An empty _text means that the whole text came with this piece. Otherwise its
            // beginning waits there, and this piece has to go behind it before the text is ended.
            if (_text.isEmpty()) {
                endText(_values.shared(_pieceText.data(), int(_pieceText.size())));
            } else {
                gather(_text, reinterpret_cast<const unsigned char*>(_pieceText.data()), int(_pieceText.size()));
                endText();
            }
            return used + 1;
        }
        // Takes nothing at a line end, a zero byte, or a character or reference that is malformed
        // or cut short. State and column already match the bytes used so far, so the machine can
        // go on from this one.
        const int taken = characterRun(bytes + used, length - used, _pieceText);
        if (taken == 0)
            break;
        // Columns count characters of the source: the reference &amp; moves on by 5, a three-byte
        // UTF-8 character by 1.
        _column += c == '&' ? taken : 1;
        _state = c == '&' ? m.textRef : m.text;
        used += taken;
    }
    // The text goes on in a later piece or through the machine, both of which add to _text, so
    // what was decoded here has to be there before returning.
    gather(_text, reinterpret_cast<const unsigned char*>(_pieceText.data()), int(_pieceText.size()));
    return used;
}

int Reader::characterRun(const unsigned char* bytes, int length, std::string& target)
{
    // A UTF-8 character of more than one byte, or a reference ended by its ";", lying whole in
    // this piece, appended as the machine's steps would append it; 0 for anything else (a
    // malformed sequence, a reference cut short or without its ";", a stack too deep for the
    // reference's states), which the machine then takes and reports on.
    const unsigned char lead = bytes[0];
    if (lead >= 0x80) {
        if (_charset != UTF8)
            return 0;
        int size;
        unsigned code;
        // C0 and C1 could open only overlong forms, and leads from F5 up lie beyond U+10FFFF. From
        // C2 on a two-byte character is at least 0x80, which is why the range check below covers
        // sizes 3 and 4 alone.
        if (lead >= 0xC2 && lead <= 0xDF) {
            size = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            size = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            size = 4;
            code = lead & 0x07u;
        } else {
            return 0;
        }
        // A character cut by the end of the piece is left to decode's path for single bytes, which
        // keeps its progress between blocks.
        if (size > length)
            return 0;
        for (int k = 1; k < size; ++k) {
            if ((bytes[k] & 0xC0) != 0x80)
                return 0;
            code = code << 6 | (bytes[k] & 0x3Fu);
        }
        if ((size == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (size == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return 0;
        const int ansi = com::unicodeToWindows1252(static_cast<char32_t>(code));
        if (ansi >= 0) {
            target.push_back(static_cast<char>(ansi));
        } else {
            // Windows-1252 lacks the character: its reference keeps it for the writer.
            char reference[16];
            target.append(reference, size_t(std::snprintf(reference, sizeof reference, "&#%u;", code)));
        }
        return size;
    }
    // The reference's own states go three deep at most below a quoted value.
    if (lead != '&' || length < 3 || _depth > 125)
        return 0;
    // The shortest reference, such as &a; has three bytes, so the test above also makes the look
    // at bytes[2] below valid.
    const char* text = reinterpret_cast<const char*>(bytes);
    if (bytes[1] == '#') {
        const bool hex = bytes[2] == 'x';
        // For &#x41; the digits start at index 3, the loop stops at index 5 with the number 65,
        // and 6 bytes are taken. Without a digit end stays equal to first, and the reference is
        // left to the machine.
        const int first = hex ? 3 : 2;
        int end = first;
        int number = 0;
        for (; end < length && (hex ? com::isHexDigit(bytes[end]) : bytes[end] >= '0' && bytes[end] <= '9'); ++end)
            // Beyond the last code point the number stays out of range instead of overflowing.
            if (number <= 0x10FFFF)
                number = number * (hex ? 16 : 10) + (hex ? com::hexValue(bytes[end]) : bytes[end] - '0');
        if (end == first || end >= length || bytes[end] != ';')
            return 0;
        // Decoded when Windows-1252 has the character; any other stays literal, which the writer
        // passes on as the same reference.
        const int ansi =
            number >= 1 && number <= 0x10FFFF ? com::unicodeToWindows1252(static_cast<char32_t>(number)) : -1;
        if (ansi > 0) {
            target.push_back(static_cast<char>(ansi));
        } else {
            target.append(text, size_t(end + 1));
        }
        // Action 4 clears the atom as well, so a numeric reference leaves the same state behind on
        // both paths.
        _nameAtom = nullptr;
        return end + 1;
    }
    const int end = 1 + nameLength(bytes + 1, length - 1);
    if (end == 1 || end >= length || bytes[end] != ';')
        return 0;
    // A name that entityCharacter does not resolve is copied as written, with its "&" and ";",
    // which is also the outcome in appendReference.
    _nameAtom = internName(text + 1, end - 1);
    char character;
    if (entityCharacter(_nameAtom, character))
        target.push_back(character);
    else
        target.append(text, size_t(end + 1));
    return end + 1;
}

void Reader::gather(com::String& gathered, const unsigned char* bytes, int run)
{
    // A long text comes in many runs, one for each piece the stream hands over. A string grows by
    // what an append needs, so without room to spare each run would copy all the text before it
    // (a helper's answer of 16 MiB took seconds): past a page the room grows by half again.
    const int need = gathered.length() + run;
    // With 8000 characters in a full buffer, a run of 100 reserves 12000 and not 8100, so the next
    // runs find room. Below a page the string is left to grow as it does by itself.
    if (need > gathered.capacity() && need > 4096)
        gathered.reserve(std::max(need, gathered.length() + gathered.length() / 2));
    gathered.appendCharacters(reinterpret_cast<const char*>(bytes), run);
}

com::Atom* Reader::internName(const char* text, int length)
{
    // A document uses a few names over and over: the last atom of a small bucket is tried before
    // the table of every atom.
    if (length <= 0)
        return com::Atom::intern(text, length);
    // Both reads need a length of at least 1, which the test above ensures. For div the sum is 3 *
    // 31 + 100 + 118 * 7 = 1019 before the modulo. Names that share a slot replace one another, at
    // the cost of another lookup in the table of atoms.
    const unsigned first = static_cast<unsigned char>(text[0]);
    const unsigned last = static_cast<unsigned char>(text[length - 1]);
    com::Atom*& recent = _recentNames[(unsigned(length) * 31 + first + last * 7) % RecentNames];
    if (recent && recent->length() == length && std::memcmp(recent->text(), text, size_t(length)) == 0)
        return recent;
    recent = com::Atom::intern(text, length);
    return recent;
}

// Returns 0 when the first byte cannot start a name, and the full length when the name may go on
// in the next piece; callers therefore treat a result that reaches length as unfinished. Needs at
// least one byte.
int Reader::nameLength(const unsigned char* bytes, int length) const
{
    if (!isNameStart(bytes[0]))
        return 0;
    const bool* stays = machine.stays[machine.nameNext];
    int end = 1;
    while (end < length && stays[bytes[end]])
        ++end;
    return end;
}

// Does in one go what actions 24, 22 and 19 do in turn: the first character replaces _nameText and
// marks the position, the others are appended, and the atom is made. The column moves onto the
// first character before it is recorded.
void Reader::takeName(const unsigned char* bytes, int length)
{
    ++_column;
    _nameText.setCharacters(reinterpret_cast<const char*>(bytes), 1);
    _attributeLine = _line;
    _attributeColumn = _column;
    if (length > 1)
        gather(_nameText, bytes + 1, length - 1);
    _column += length - 1;
    _nameAtom = internName(_nameText.cString(), _nameText.length());
}

int Reader::indentRun(const unsigned char* bytes, int length)
{
    // The line end and indentation between two tags, skipped as the machine skips them, and the
    // "<" of the next tag.
    const Machine& m = machine;
    ++_line;
    _column = 0;
    const bool* stays = m.stays[m.space];
    int end = 1;
    while (end < length && stays[bytes[end]])
        ++end;
    _column += end - 1;
    // For a line end, two tabs and '<', end is 3, the column becomes 2, endText makes it 3, and 4
    // bytes are taken. After anything else the machine is left in space, so a text that follows
    // begins without the blanks.
    if (end >= length || bytes[end] != '<') {
        _state = m.space;
        return end;
    }
    // _text was cleared on entering text-start, so this adds no item and only moves on to the tag.
    endText();
    return end + 1;
}

void Reader::endText() { endText(_values.shared(_text)); }

void Reader::endText(const com::String& text)
{
    // The "<" that ends a text, as the machine takes it.
    ++_column;
    // An empty text adds no item, so adjacent tags have nothing between them. The item gets the
    // position where the text began; only then may the token position move to the '<', for the tag
    // that follows.
    if (!text.isEmpty())
        add(_current->addText(text), _tokenLine, _tokenColumn);
    _tokenLine = _line;
    _tokenColumn = _column;
    _state = machine.textOpen;
}

int Reader::tagRun(const unsigned char* bytes, int length)
{
    // After a "<" in text, the name of a start tag, or the whole of an end tag, lying in this
    // piece, takes in one go the steps its characters would take one by one.
    const Machine& m = machine;
    if (bytes[0] != '/') {
        const int end = nameLength(bytes, length);
        // Only a name ended by a space or '>' within this piece is taken, and the ending byte is
        // left for the state of the open tag. A name followed by "/" or a line end, or cut by the
        // piece, goes through the machine.
        if (end == 0 || end >= length || (bytes[end] != ' ' && bytes[end] != '>'))
            return 0;
        takeName(bytes, end);
        Item* element = _current->addElement(_nameAtom);
        add(element, _tokenLine, _tokenColumn);
        _current = element;
        // The open tag keeps the state it was opened from, for its end to return to.
        _stack[_depth++] = m.textOpen;
        _state = m.openTag;
        return end;
    }
    if (length < 3 || _depth == 0)
        return 0;
    const int end = nameLength(bytes + 1, length - 1) + 1;
    if (end == 1 || end >= length || bytes[end] != '>')
        return 0;
    // The state in which the element was opened decides what comes after it: from text< mode 54
    // leads to text-start, from the doc-< of a top element to tail. These tests come before any
    // change, so a return of 0 leaves the reader as it was.
    const int back = _stack[_depth - 1];
    const int after = m.next[back][ModeBase + 54] - 1;
    if (after < 0 || rows[after].mode != 0)
        return 0;
    ++_column;
    takeName(bytes + 1, end - 1);
    // State and column are brought to where the machine would have them, so that messages from
    // checkEndTag and close report the same place.
    _state = m.endTagName;
    ++_column;
    checkEndTag();
    close(m.endTagClosed);
    --_depth;
    _state = back;
    // action takes the state by reference and may replace it, so a copy goes in and its final
    // value becomes the state.
    int next = after;
    action(rows[after].action, next, '>', ">", 1);
    _state = next;
    return end + 1;
}

int Reader::attributeRun(const unsigned char* bytes, int length)
{
    // Most of a start tag is attributes written name="value" in plain characters. One that lies
    // whole in this piece takes, in one go, the steps its characters would take one by one: the
    // same texts, positions, items and state.
    const Machine& m = machine;
    const int equals = nameLength(bytes, length);
    if (equals == 0 || equals + 1 >= length || bytes[equals] != '=' || bytes[equals + 1] != '"')
        return 0;
    // A value of plain characters alone goes from the piece into its own buffer; any other is
    // decoded first, so that the machine, should it have to take the attribute after all, starts
    // afresh.
    const bool* stays = m.stays[m.quotedValue];
    // For id="a&lt;b" equals is 2 and value 4. The first run stops at 5, the reference takes 4
    // bytes and the b one, so quote is 10 and characters 6. The column moves by 2 for the name and
    // by 2 + 6 + 1 for the rest, and 11 bytes are taken.
    const int value = equals + 2;
    int quote = value + plainLength(bytes + value, length - value, stays, '"', '&', '<');
    int characters = quote - value;
    const bool plain = quote < length && bytes[quote] == '"';
    if (!plain) {
        _pieceText.assign(reinterpret_cast<const char*>(bytes + value), size_t(quote - value));
        for (;;) {
            if (quote >= length)
                return 0;
            if (bytes[quote] == '"')
                break;
            const int taken = characterRun(bytes + quote, length - quote, _pieceText);
            if (taken == 0)
                return 0;
            characters += bytes[quote] == '&' ? taken : 1;
            quote += taken;
            const int run = plainLength(bytes + quote, length - quote, stays, '"', '&', '<');
            _pieceText.append(reinterpret_cast<const char*>(bytes + quote), size_t(run));
            quote += run;
            characters += run;
        }
    }
    // The name is taken only after the value has been read: characterRun overwrites _nameAtom, and
    // up to this point a return of 0 must leave tree, text and position alone.
    takeName(bytes, equals);
    Item* attribute = _current->addAttribute(_nameAtom, com::String());
    add(attribute, _attributeLine, _attributeColumn);
    _current = attribute;
    _column += 2 + characters + 1;
    _current->setValue(plain ? _values.shared(reinterpret_cast<const char*>(bytes + value), characters)
                             : _values.shared(_pieceText.data(), int(_pieceText.size())));
    // Closes the attribute as action 29 does, so that _current is the element again before the
    // next attribute or the end of the tag.
    close(m.afterValue);
    _state = m.afterValue;
    return quote + 1;
}

// A '>' after the one-letter name in "<a" shows the loop. name-start has no rule for it, so
// otherwise leads to name, which makes the atom and pops with mode 56. The state popped to leads
// on to <name, which adds the element and pushes that state again. The '>' is still not consumed,
// so a second turn takes it from <name to text-start.
void Reader::step(int code, const char* text, int length)
{
    // Every reader builds the machine when it is made (theMachine() in the constructor).
    const Machine& m = machine;
    for (;;) {
        const int cls = code > 127 || code < 0 ? HighClass : code;
        int next = m.next[_state][cls] - 1;
        const bool consumed = next >= 0;
        if (consumed) {
            ++_column;
        } else {
            next = m.otherwise[_state] - 1;
            if (next < 0) {
                e::Xml ex = failure(_line, _column + 1, "Character %s not expected in state %s",
                                    describeCharacter(code), rows[_state].name);
                fail(ex, true);
            }
        }
        int from = _state;
        // The action runs while _state is still the state being left, which is the one its
        // messages name. It may replace next, so the mode is read only afterwards.
        action(rows[next].action, next, code, text, length);
        int mode = rows[next].mode;
        while (mode > 0) {
            if (_depth == 0) {
                e::Xml ex = failure(_line, _column, "Stack unexpectedly empty.");
                throw ex;
            }
            const int popped = _stack[--_depth];
            _state = popped;
            from = popped;
            // The state popped to has a Return rule for the modes it can be resumed with; the rule
            // says where to continue after the nested construct. from follows the pop, because a
            // push may come next.
            const int target = m.next[popped][ModeBase + mode] - 1;
            if (target < 0) {
                e::Xml ex = failure(_line, _column, "Cannot pop mode %d in state %s.", mode, rows[popped].name);
                throw ex;
            }
            next = target;
            action(rows[next].action, next, code, text, length);
            mode = rows[next].mode;
        }
        // Pushes the state that was left or, after a pop, the one popped to. That is how an open
        // element keeps the state before its tag on the stack until its end tag returns there.
        if (mode == -1) {
            // An open element holds one entry until it ends, so this limit also bounds how deeply
            // elements can nest.
            if (_depth >= 128) {
                e::Xml ex = failure(_line, _column, "Stack full");
                throw ex;
            }
            _stack[_depth++] = from;
        }
        _state = next;
        if (consumed) {
            // The line feed still counts as the last column of its own line; the position moves to
            // the next line only after the actions have used it.
            if (code == '\n') {
                ++_line;
                _column = 0;
            }
            return;
        }
    }
}

// The call that created the item has already linked it into the tree; what remains is to record
// where in the source it began.
void Reader::add(Item* item, int line, int column) { item->setPosition(line, column, _file); }

// Moves _current up one level. The parameter serves the message alone. The document has no parent,
// so closing more than was opened ends here.
void Reader::close(int next)
{
    Item* parent = _current->parentItem();
    if (!parent) {
        e::Xml ex = failure(_line, _column, "Item has no parent");
        ex.add(" - State: %s", rows[_state].name);
        ex.add(" - Next: %s", rows[next].name);
        throw ex;
    }
    _current = parent;
}

// Runs when a reference returns to its text or value, and reads what the earlier actions left. A
// reference text that is not empty is copied literally, whether undecoded or malformed; without an
// atom the decoded number is added; otherwise the atom is looked up as an entity.
void Reader::appendReference(com::String& target)
{
    if (!_referenceText.isEmpty()) {
        target.append(_referenceText);
        return;
    }
    if (!_nameAtom) {
        target.appendCharacter(_decoded);
        return;
    }
    char character;
    if (entityCharacter(_nameAtom, character)) {
        target.appendCharacter(character);
        return;
    }
    target.appendFormat("&%s;", _nameAtom->text());
}

void Reader::checkEndTag()
{
    // The caller closes _current right after this, so a repair has to leave in _current the item
    // to be closed. Names are interned atoms, so comparing pointers is enough.
    com::Atom* end = _nameAtom;
    com::Atom* current = _current->name();
    if (end == current)
        return;
    const RepairNames& names = repairNames();
    // Throws, so the lines behind a call to it are reached only when it was not called.
    auto mismatch = [&] {
        e::Xml ex =
            failure(_line, _column, "Missmatched tags <%s></%s>.", com::Atom::text(current), com::Atom::text(end));
        throw ex;
    };
    if (!_lenient)
        mismatch();
    // An end of ul while an li is open passes over the li: the ul becomes current, and the caller
    // closes it.
    if (end == names.ul && current == names.li) {
        Item* parent = _current->parentItem();
        if (parent && parent->name() == names.ul) {
            _current = parent;
            return;
        }
        mismatch();
    }
    // An end of p directly inside a div adds an empty p there. The caller closes that p, and the
    // div is current again.
    if (end == names.p && current == names.div) {
        Item* paragraph = _current->addElement(names.p);
        add(paragraph, _tokenLine, _tokenColumn);
        _current = paragraph;
        return;
    }
    if (end == names.td && current == names.tr)
        return;
    bool matched = false;
    for (Item* item = _current->parentItem(); item && item->type() != Document; item = item->parentItem())
        if (item->name() == end) {
            _current = item;
            matched = true;
        }
    // No ancestor has the name, so an empty element of that name is added for the caller to close,
    // and the current item ends up the same as before.
    if (!matched) {
        Item* element = _current->addElement(end);
        add(element, _tokenLine, _tokenColumn);
        _current = element;
    }
}

void Reader::applyEncoding()
{
    // A charset chosen by the caller or told by the first bytes stands, and the declared name is
    // not looked at. A UTF-16 document can therefore declare UTF-16, although the names below do
    // not include it.
    if (_charset != Automatic)
        return;
    com::String encoding;
    // _current must still be the prolog here, so action 27 calls this before closing it. Without
    // the attribute the charset stays Automatic, and a later action or byte decides.
    if (!_current->getAttribute("encoding", encoding))
        return;
    if (encoding.equalsIgnoringCase("utf-8")) {
        _charset = UTF8;
    } else if (encoding.equalsIgnoringCase("ISO-8859-1") || encoding.equalsIgnoringCase("windows-1252")) {
        // Both names select the Windows-1252 table, which differs from ISO-8859-1 in the bytes
        // 0x80 to 0x9F.
        _charset = Latin1;
    } else {
        e::Xml ex = failure(_line, _column, "Unknown encoding whilst in automatic charset mode.");
        ex.add(" - Encoding: %s", encoding.cString());
        throw ex;
    }
}

// Runs when a state is entered, whether by a character, an otherwise or a pop. Action 36 alone
// replaces next. The text can be longer than one byte, when a character is stored as its
// reference.
void Reader::action(int number, int& next, int code, const char* text, int length)
{
    switch (number) {
    case 0: _value.clear(); break;
    case 1: _value.appendCharacters(text, length); break;
    case 2:
    case 33: break;
    case 3: appendReference(_value); break;
    // The text starts as "&" and grows with the reference, so that one which proves malformed can
    // be put back as written. A lone "&" between blanks stays in the text this way, by the &error
    // state.
    case 4:
        _referenceNumber = 0;
        _nameAtom = nullptr;
        _referenceText = "&";
        break;
    case 5: _referenceText.appendCharacters(text, length); break;
    case 6:
    case 7: {
        const int digit = number == 6 ? code - '0' : com::hexValue(code);
        // Beyond the last code point the number stays out of range instead of overflowing.
        if (_referenceNumber <= 0x10FFFF)
            _referenceNumber = _referenceNumber * (number == 6 ? 10 : 16) + digit;
        _referenceText.appendCharacters(text, length);
        break;
    }
    // The characters of the name went to _nameText, so they are added here in one piece. A name
    // that lacks its ";" is then restored whole, as &foo for example.
    case 8: _referenceText.appendText(com::Atom::text(_nameAtom)); break;
    case 9: {
        _referenceText.appendCharacter(';');
        // A named reference is resolved later by appendReference, which looks at the atom only if
        // the reference text is empty.
        if (_nameAtom) {
            _referenceText.clear();
            break;
        }
        // A numeric reference is decoded when Windows-1252 has the character; any other stays
        // literal, which the writer passes on as the same reference.
        const int n = _referenceNumber;
        const int ansi = n >= 1 && n <= 0x10FFFF ? com::unicodeToWindows1252(static_cast<char32_t>(n)) : -1;
        if (ansi > 0) {
            _decoded = static_cast<char>(ansi);
            _referenceText.clear();
        }
        break;
    }
    // The comment is created at its first hyphen and becomes current. Its characters are gathered
    // in _markup and stored at the closing hyphens.
    case 10: {
        Item* comment = _current->addComment(com::String());
        add(comment, _tokenLine, _tokenColumn);
        _current = comment;
        break;
    }
    case 11: _markup.clear(); break;
    case 12: _markup.appendCharacters(text, length); break;
    // Entered on the second closing hyphen, when the first has already been gathered. For a
    // comment holding ab, _markup is "ab-" here and is cut to "ab".
    case 13:
        if (_markup.length() > 0)
            _markup.setLeft(_markup, _markup.length() - 1);
        _current->setValue(_markup);
        break;
    case 14: close(next); break;
    case 15:
        _tokenLine = _line;
        _tokenColumn = _column + 1;
        _text.clear();
        break;
    case 16: _text.appendCharacters(text, length); break;
    case 17:
        // Both closing brackets have been gathered by the time the '>' comes: a section holding x
        // has "x]]" here and adds "x". An empty section has a length of 2 and adds no item.
        if (_text.length() > 2) {
            com::String content;
            content.setLeft(_text, _text.length() - 2);
            add(_current->addText(content), _tokenLine, _tokenColumn);
        }
        _text.clear();
        break;
    case 18:
        checkEndTag();
        close(next);
        break;
    case 19: _nameAtom = internName(_nameText.cString(), _nameText.length()); break;
    // An instruction other than the XML declaration ends the wait for a declared encoding, so an
    // Automatic charset settles on the fallback. The instruction stays current until it is closed
    // at its end.
    case 20: {
        if (_charset == Automatic)
            _charset = _undeclared;
        Item* processing = _current->addProcessing(_nameAtom, com::String());
        add(processing, _tokenLine, _tokenColumn);
        _current = processing;
        break;
    }
    // _nameText is reused for the data, the atom having been made already. The blank after the
    // name is the first character kept, so an instruction t with the data ab gets the value " ab".
    case 21: _nameText.setCharacters(text, length); break;
    case 22: _nameText.appendCharacters(text, length); break;
    // The "?" before the '>' was gathered with the data and is cut off here. Of two in a row the
    // first stays in the value.
    case 23:
        if (_nameText.length() > 0)
            _nameText.setLeft(_nameText, _nameText.length() - 1);
        _current->setValue(_nameText);
        close(next);
        break;
    // The first character replaces the text of the previous name and marks the position that an
    // attribute of this name will get.
    case 24:
        _nameText.setCharacters(text, length);
        _attributeLine = _line;
        _attributeColumn = _column;
        break;
    // A declaration without attributes: the prolog is added but does not become current, so there
    // is nothing to close afterwards.
    case 25:
        if (_charset == Automatic)
            _charset = _undeclared;
        add(_current->addProlog(), _tokenLine, _tokenColumn);
        break;
    case 26: {
        Item* prolog = _current->addProlog();
        add(prolog, _tokenLine, _tokenColumn);
        _current = prolog;
        break;
    }
    case 27:
        applyEncoding();
        close(next);
        break;
    // The attribute is current until its value arrives. Action 29 stores the value and closes it;
    // action 34 deals with one that never got a value.
    case 28: {
        Item* attribute = _current->addAttribute(_nameAtom, com::String());
        add(attribute, _attributeLine, _attributeColumn);
        _current = attribute;
        break;
    }
    case 29:
        // Lenient reading comes back here after a stray quote behind a value already stored
        // (<t a=m" >): the attribute is closed by then, and its element takes no value.
        if (_current->type() == Attribute) {
            _current->setValue(_values.shared(_value));
            close(next);
        }
        break;
    case 30: {
        Item* element = _current->addElement(_nameAtom);
        add(element, _tokenLine, _tokenColumn);
        _current = element;
        break;
    }
    // Reached by a second quote directly after a finished value. Strict reading stops here,
    // lenient reading ignores the quote.
    case 31:
        if (!_lenient) {
            e::Xml ex = failure(_line, _column, "Character %s not expected in state %s (after value).",
                                describeCharacter(code), rows[_state].name);
            throw ex;
        }
        break;
    case 32:
        _tokenLine = _line;
        _tokenColumn = _column;
        break;
    case 34:
        // An attribute is still current if the '>' came straight after its "=". Lenient reading
        // closes it with the empty value it was created with, so that the text goes to the
        // element.
        if (_current->type() == Attribute) {
            if (!_lenient) {
                e::Xml ex = failure(_line, _column, "Attribute '%s' has no value in state %s.",
                                    com::Atom::text(_nameAtom), "text-start");
                throw ex;
            }
            close(next);
        }
        _tokenLine = _line;
        _tokenColumn = _column + 1;
        _text.clear();
        break;
    // The machine's counterpart of endText. _text may keep its contents, because entering
    // text-start or a CDATA section clears it before it is used again.
    case 35:
        if (!_text.isEmpty())
            add(_current->addText(_values.shared(_text)), _tokenLine, _tokenColumn);
        _tokenLine = _line;
        _tokenColumn = _column;
        break;
    // The state text? has no rules of its own, so both branches must replace next. With whitespace
    // set to 1, a line end in first place starts the skipping; a text that opens with a space
    // keeps it.
    case 36:
        if (_whitespace == 1 && code == '\n') {
            next = theMachine().space;
        } else {
            _text.appendCharacters(text, length);
            next = theMachine().text;
        }
        break;
    case 37: appendReference(_text); break;
    // An unquoted value such as the c in b=c starts here. Action 1 adds what follows, up to a
    // blank, a '>' or another stop of the value-bad states.
    case 38:
        if (!_lenient) {
            e::Xml ex = failure(_line, _column, "Un-quoted value starting with %s in state %s.",
                                describeCharacter(code), "value-bad");
            throw ex;
        }
        _value.setCharacters(text, length);
        break;
    // The document has begun with a blank or a "<!", so no XML declaration can follow to name an
    // encoding, and the fallback takes effect.
    case 39:
        if (_charset == Automatic)
            _charset = _undeclared;
        break;
    default: COM_SHOULD_NOT_GET_HERE();
    }
}

// Item's reading operations --------------------------------------------------------------------

Item* Item::read(com::Well& well, com::Progress* progress, com::Atom* file, int whitespace, bool lenient,
                 Charset charset)
{
    // The other overloads end up here. A reader holds the state of one document, so each call
    // makes its own.
    Reader reader(charset, file, whitespace, lenient);
    return reader.start(well, progress);
}

Item* Item::read(com::Well& well, com::Progress* progress, com::Atom* file, int whitespace, bool lenient)
{
    return read(well, progress, file, whitespace, lenient, Automatic);
}

Item* Item::read(com::Well& well, int whitespace, bool lenient)
{
    return read(well, nullptr, nullptr, whitespace, lenient, Automatic);
}

Item* Item::read(com::Well& well, com::Progress* progress, int whitespace, bool lenient)
{
    return read(well, progress, nullptr, whitespace, lenient, Automatic);
}

Item* Item::read(com::Well& well, com::Atom* file, int whitespace, bool lenient)
{
    return read(well, nullptr, file, whitespace, lenient, Automatic);
}

Item* Item::read(com::Stream* stream, com::Progress* progress, com::Atom* file, int whitespace, bool lenient,
                 Charset charset)
{
    // Presents the stream as the well that Reader::start asks to write its bytes.
    com::Stream::Well well(stream);
    return read(well, progress, file, whitespace, lenient, charset);
}

Item* Item::read(com::Stream* stream, com::Progress* progress, com::Atom* file, int whitespace, bool lenient)
{
    return read(stream, progress, file, whitespace, lenient, Automatic);
}

Item* Item::read(com::Stream* stream, int whitespace, bool lenient)
{
    return read(stream, nullptr, nullptr, whitespace, lenient, Automatic);
}

Item* Item::read(com::Stream* stream, com::Progress* progress, int whitespace, bool lenient)
{
    return read(stream, progress, nullptr, whitespace, lenient, Automatic);
}

Item* Item::read(com::Stream* stream, com::Atom* file, int whitespace, bool lenient)
{
    return read(stream, nullptr, file, whitespace, lenient, Automatic);
}

// Mismatched end tags, unquoted values and an unfinished document are errors in this mode. The
// whitespace setting 1 drops a line end and the blanks after it where they open a text.
Item* Item::readStrict(com::Stream* stream, com::Progress* progress, com::Atom* file)
{
    return read(stream, progress, file, 1, false, Automatic);
}

// Repairs end tags, accepts unquoted values and returns the tree read so far when the input stops
// early. Malformed characters, for instance broken UTF-8, still fail.
Item* Item::readLenient(com::Stream* stream, com::Progress* progress, com::Atom* file)
{
    return read(stream, progress, file, 1, true, Automatic);
}

Item* Item::read(com::Stream* stream, com::Progress* progress, int whitespace, bool lenient, Charset charset)
{
    return read(stream, progress, nullptr, whitespace, lenient, charset);
}

Item* Item::readStrict(com::Stream* stream, com::Progress* progress, com::Atom* file, Charset charset)
{
    return read(stream, progress, file, 1, false, charset);
}

Item* Item::readFile(const file::Path& path, com::Progress* progress, com::Atom* file, int whitespace, bool lenient,
                     Charset charset)
{
    if (!file) {
        // The source's name in messages is its last name; paths from other systems may use "\".
        const char* text = path.text();
        // For C:\data\a.xml the loop leaves name just behind the last separator, at a.xml. A path
        // without a separator is used whole.
        const char* name = text;
        for (const char* c = text; *c; ++c)
            if (*c == '/' || *c == '\\')
                name = c + 1;
        file = com::Atom::intern(name);
    }
    com::Retained<com::FileStream> stream(com::FileStream::openForRead(path));
    try {
        Item* document = read(stream.get(), progress, file, whitespace, lenient, charset);
        stream->close();
        return document;
    } catch (...) {
        // The file is closed on failure as well, and the exception goes on to the caller
        // unchanged.
        stream->close();
        throw;
    }
}

Item* Item::readFile(const file::Path& path, com::Progress* progress, com::Atom* file, int whitespace, bool lenient)
{
    return readFile(path, progress, file, whitespace, lenient, Automatic);
}

Item* Item::readFile(const file::Path& path, com::Progress* progress, int whitespace, bool lenient)
{
    return readFile(path, progress, nullptr, whitespace, lenient, Automatic);
}

Item* Item::readFile(const file::Path& path, com::Atom* file, int whitespace, bool lenient)
{
    return readFile(path, nullptr, file, whitespace, lenient, Automatic);
}

Item* Item::readFile(const file::Path& path, int whitespace, bool lenient)
{
    return readFile(path, nullptr, nullptr, whitespace, lenient, Automatic);
}

// file may be null, in which case readFile names the source after the last part of the path.
Item* Item::readFileStrict(const file::Path& path, com::Progress* progress, com::Atom* file)
{
    return readFile(path, progress, file, 1, false, Automatic);
}

Item* Item::readFileLenient(const file::Path& path, com::Progress* progress, com::Atom* file)
{
    return readFile(path, progress, file, 1, true, Automatic);
}

}  // namespace xml
