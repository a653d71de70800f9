/*
 * Parses JSON text with a table-driven state machine and builds the value tree as it goes. feed
 * looks up each byte's class in the row of the current state; enter saves or restores the
 * surrounding array, object and state on a fixed stack; act does the work tied to the state
 * entered. Everything unfinished is kept in fields between blocks, so a string, number or UTF-8
 * character may be split anywhere. finish must follow the last block, because a number at the very
 * end is not closed before it. A reader serves one text: nothing returns it to its starting state.
 */
#include "formats/JsonReader.h"

#include <cstring>

#include "core/comException.h"
#include "core/comText.h"
#include "core/comUnicode.h"

namespace json {

namespace {

// States. Each value opened pushes the context; it pops with mode 32 (a
// string ended, its text is in _text) or 33 (another value ended, it is the
// result) and the restored state continues with its target for that mode.
enum State {
    // Zero on purpose: a table entry that was never set then means that there is no transition.
    // The order of the states must match stateNames, and the U states must stay last and in
    // sequence, since feed tests for _state >= U1 and the UTF-8 steps compute U1 + _utf8Need - 1.
    XX,
    V0,
    V1,
    V2,
    V3,
    A0,
    A1,
    A2,
    A3,
    A4,
    A5,
    // After a comma in an array or an object: a value or a member must follow, not the end.
    A6,
    D0,
    D1,
    D2,
    D3,
    D4,
    D5,
    D6,
    D7,
    D8,
    D9,
    DA,
    DB,
    DC,
    F0,
    F1,
    F2,
    F3,
    F4,
    N0,
    N1,
    N2,
    N3,
    O0,
    O1,
    O2,
    O3,
    O4,
    O5,
    O6,
    O7,
    O8,
    O9,
    S0,
    S1,
    S2,
    S3,
    S4,
    S5,
    S6,
    S7,
    S8,
    S9,
    T0,
    T1,
    T2,
    T3,
    // A UTF-8 character inside a string, with 1, 2 or 3 continuation bytes to come.
    U1,
    U2,
    U3,
    StateCount
};

const char* const stateNames[StateCount] = {
    "XX", "V0", "V1", "V2", "V3", "A0", "A1", "A2", "A3", "A4", "A5", "A6", "D0", "D1", "D2", "D3",
    "D4", "D5", "D6", "D7", "D8", "D9", "DA", "DB", "DC", "F0", "F1", "F2", "F3", "F4", "N0", "N1",
    "N2", "N3", "O0", "O1", "O2", "O3", "O4", "O5", "O6", "O7", "O8", "O9", "S0", "S1", "S2", "S3",
    "S4", "S5", "S6", "S7", "S8", "S9", "T0", "T1", "T2", "T3", "U1", "U2", "U3"};

// Character classes.
enum {
    // Also the class of the bytes from 0x80 up. Inside a string those are taken before the table
    // is asked; elsewhere they are refused like control bytes.
    CControl,
    CTab,
    CLineFeed,
    COther,
    CSpace,
    COpenBrace,
    CCloseBrace,
    COpenBracket,
    CCloseBracket,
    CColon,
    CComma,
    CQuote,
    CBackslash,
    // A letter has its own class when a literal, an escape or an exponent needs to tell it apart.
    // The remaining hexadecimal letters share CHexLetter.
    Ca,
    Cb,
    Ce,
    Cf,
    Cl,
    Cn,
    Cr,
    Cs,
    Ct,
    Cu,
    CE,
    CHexLetter,
    CZero,
    CDigit,
    CSlash,
    CPlus,
    CMinus,
    CPoint,
    // DEL: allowed in a string as JSON allows it, a control byte anywhere else.
    CDelete,
    ClassCount
};
// Two more columns behind the character classes: where a state goes when a value nested in it has
// ended, by string or by any other value.
enum { Mode32 = ClassCount, Mode33, TargetCount };

enum Stack { None, Push, Pop32, Pop33 };

// A target of 0 means that the byte has no transition, and the fallback is then entered without
// consuming it. That is how a number ends on the byte behind it. The stack action belongs to
// entering the state, not to leaving it.
struct Row {
    unsigned char target[TargetCount];
    unsigned char fallback;
    unsigned char stack;
};

struct Tables {
    unsigned char classOf[256];
    Row rows[StateCount];
    // The bytes a string takes as they are: printable ASCII but the quote and the backslash.
    bool plain[256];
    // The states that white space leaves where they are, with nothing to do or to stack.
    bool blankStays[StateCount];
};

constexpr void whiteSpace(Row& row, int target)
{
    row.target[CTab] = row.target[CLineFeed] = row.target[CSpace] = static_cast<unsigned char>(target);
}

constexpr void valueStart(Row& row)
{
    row.target[COpenBrace] = O0;
    row.target[COpenBracket] = A0;
    row.target[CQuote] = S0;
    row.target[Cf] = F0;
    row.target[Cn] = N0;
    row.target[Ct] = T0;
    row.target[CZero] = D0;
    row.target[CDigit] = D1;
    row.target[CMinus] = D2;
}

// Starts at COther, so the classes in front of it, control bytes, tab and line feed, stay without
// a target and are refused raw inside a string. This depends on the order of the class
// enumeration.
constexpr void stringBody(Row& row)
{
    for (int c = COther; c < ClassCount; ++c)
        row.target[c] = S2;
    row.target[CQuote] = S1;
    row.target[CBackslash] = S3;
}

constexpr void hexDigits(Row& row, int target)
{
    for (int c : {Ca, Cb, Ce, Cf, CE, CHexLetter, CZero, CDigit})
        row.target[c] = static_cast<unsigned char>(target);
}

constexpr void digits(Row& row, int target)
{
    row.target[CZero] = row.target[CDigit] = static_cast<unsigned char>(target);
}

// Built by the compiler.
constexpr Tables buildTables()
{
    Tables t{};
    {
        unsigned char* k = t.classOf;
        for (int b = 0; b < 256; ++b)
            k[b] = CControl;
        for (int b = 0; b < 256; ++b)
            t.plain[b] = b >= 0x20 && b <= 0x7E && b != '"' && b != '\\';
        for (int b = 0x21; b <= 0x7E; ++b)
            k[b] = COther;
        k['\t'] = CTab;
        k['\n'] = CLineFeed;
        k[' '] = CSpace;
        k['{'] = COpenBrace;
        k['}'] = CCloseBrace;
        k['['] = COpenBracket;
        k[']'] = CCloseBracket;
        k[':'] = CColon;
        k[','] = CComma;
        k['"'] = CQuote;
        k['\\'] = CBackslash;
        k['a'] = Ca;
        k['b'] = Cb;
        k['e'] = Ce;
        k['f'] = Cf;
        k['l'] = Cl;
        k['n'] = Cn;
        k['r'] = Cr;
        k['s'] = Cs;
        k['t'] = Ct;
        k['u'] = Cu;
        k['E'] = CE;
        for (int b : {'A', 'B', 'C', 'D', 'F', 'c', 'd'})
            k[b] = CHexLetter;
        k['0'] = CZero;
        for (int b = '1'; b <= '9'; ++b)
            k[b] = CDigit;
        k['/'] = CSlash;
        k['+'] = CPlus;
        k['-'] = CMinus;
        k['.'] = CPoint;
        k[0x7F] = CDelete;

        Row* r = t.rows;
        for (int s = 0; s < StateCount; ++s)
            r[s] = Row{};

        whiteSpace(r[V0], V0);
        valueStart(r[V0]);
        r[V0].target[Mode32] = V1;
        r[V0].target[Mode33] = V2;
        // Entering V1 builds the result from the text, so white space must lead on to V3 and not
        // back to V1. A3, O3 and O6 have separate states for the white space behind them for the
        // same reason.
        whiteSpace(r[V1], V3);
        whiteSpace(r[V2], V3);
        whiteSpace(r[V3], V3);

        whiteSpace(r[A0], A1);
        valueStart(r[A0]);
        r[A0].target[CCloseBracket] = A2;
        r[A0].target[Mode32] = A3;
        r[A0].target[Mode33] = A4;
        r[A0].stack = Push;
        // Entering A0 pushes and makes a new array, so white space behind the bracket goes to A1,
        // which accepts the same bytes without the push. O1 stands to O0 in the same way.
        r[A1] = r[A0];
        r[A1].stack = None;
        r[A2].stack = Pop33;
        whiteSpace(r[A3], A5);
        r[A3].target[CCloseBracket] = A2;
        r[A3].target[CComma] = A6;
        r[A4] = r[A3];
        r[A5] = r[A3];
        // Like A1 but without the closing bracket, so [1,] is refused. White space must stay here,
        // because A1 would accept the bracket again. O9 does the same for objects.
        r[A6] = r[A1];
        whiteSpace(r[A6], A6);
        r[A6].target[CCloseBracket] = 0;

        digits(r[D0], D5);
        r[D0].target[CPoint] = D7;
        r[D0].fallback = D6;
        r[D0].stack = Push;
        r[D1] = r[D0];
        // After a minus sign only a digit will do: the row has no fallback, so a lone minus cannot
        // end as a number.
        r[D2].target[CZero] = D3;
        r[D2].target[CDigit] = D4;
        r[D2].stack = Push;
        for (int s : {D3, D4, D5}) {
            r[s] = r[D0];
            r[s].stack = None;
        }
        r[D6].stack = Pop33;
        digits(r[D7], D8);
        r[D8].target[Ce] = r[D8].target[CE] = D9;
        digits(r[D8], D8);
        r[D8].fallback = DC;
        digits(r[D9], DB);
        r[D9].target[CPlus] = r[D9].target[CMinus] = DA;
        digits(r[DA], DB);
        digits(r[DB], DB);
        r[DB].fallback = DC;
        r[DC].stack = Pop33;

        r[F0].target[Ca] = F1;
        r[F0].stack = Push;
        r[F1].target[Cl] = F2;
        r[F2].target[Cs] = F3;
        r[F3].target[Ce] = F4;
        r[F4].stack = Pop33;

        r[N0].target[Cu] = N1;
        r[N0].stack = Push;
        r[N1].target[Cl] = N2;
        r[N2].target[Cl] = N3;
        r[N3].stack = Pop33;

        r[T0].target[Cr] = T1;
        r[T0].stack = Push;
        r[T1].target[Cu] = T2;
        r[T2].target[Ce] = T3;
        r[T3].stack = Pop33;

        whiteSpace(r[O0], O1);
        r[O0].target[CCloseBrace] = O2;
        r[O0].target[CQuote] = S0;
        // Only a string can end here, and it becomes the key. In O5 the same column leads to O6,
        // where the string is a value.
        r[O0].target[Mode32] = O3;
        r[O0].stack = Push;
        r[O1] = r[O0];
        r[O1].stack = None;
        r[O2].stack = Pop33;
        whiteSpace(r[O3], O4);
        r[O3].target[CColon] = O5;
        whiteSpace(r[O4], O4);
        r[O4].target[CColon] = O5;
        whiteSpace(r[O5], O5);
        valueStart(r[O5]);
        r[O5].target[Mode32] = O6;
        r[O5].target[Mode33] = O7;
        whiteSpace(r[O6], O8);
        r[O6].target[CCloseBrace] = O2;
        r[O6].target[CComma] = O9;
        r[O7] = r[O6];
        r[O8] = r[O6];
        r[O9] = r[O1];
        whiteSpace(r[O9], O9);
        r[O9].target[CCloseBrace] = 0;

        stringBody(r[S0]);
        r[S0].stack = Push;
        r[S1].stack = Pop32;
        stringBody(r[S2]);
        for (int c : {CQuote, CBackslash, CSlash, Cb, Cf, Cn, Cr, Ct})
            r[S3].target[c] = S4;
        r[S3].target[Cu] = S5;
        stringBody(r[S4]);
        hexDigits(r[S5], S6);
        hexDigits(r[S6], S7);
        hexDigits(r[S7], S8);
        hexDigits(r[S8], S9);
        stringBody(r[S9]);
        // Derived from the finished rows, so it must come last. V3 and A5 qualify, as they lead
        // back to themselves; A0 does not, since its white space leads to A1.
        for (int state = 0; state < StateCount; ++state)
            t.blankStays[state] = r[state].stack == None && r[state].target[CTab] == state &&
                r[state].target[CLineFeed] == state && r[state].target[CSpace] == state;
    }
    return t;
}

constexpr Tables theTables = buildTables();

constexpr const Tables& tables() { return theTables; }

// States in which plain string bytes are gathered into a run.
bool inRun(int state) { return state == S0 || state == S2 || state == S4 || state == S9; }

const int32_t Largest = 2147483647;

}  // namespace

JsonReader::JsonReader() : _state(V0) {}

// Gathered members own their values through bare pointers, so they are released by hand. After a
// complete read the list is empty, since closing an object removes its entries.
JsonReader::~JsonReader()
{
    // What a failed read left gathered.
    for (JsonObject::Member& member : _members)
        com::release(member.value);
}

void JsonReader::unexpected(unsigned char byte) const
{
    char shown[8];
    if (byte >= 0x20 && byte <= 0x7E)
        snprintf(shown, sizeof shown, "%c", byte);
    else
        snprintf(shown, sizeof shown, "\\x%02x", byte);
    com::String line;
    line.format("Character %s not expected in state %s.", shown, stateNames[_state]);
    throw e::Failure(line);
}

// Both bounds are indexes into the current block. Nothing is appended when the run is empty, as in
// an empty string or between two escapes that touch.
void JsonReader::appendRun(const unsigned char* data, int end)
{
    if (end > _runStart)
        _text.append(reinterpret_cast<const char*>(data) + _runStart, size_t(end - _runStart));
}

com::String JsonReader::sharedText() { return _values.shared(_text.data(), int(_text.size())); }

com::Atom* JsonReader::key()
{
    // A document repeats few keys: most are found here without the atom table's lock.
    const int length = int(_text.size());
    uint32_t hash = 2166136261u;
    for (char c : _text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // The upper half of the hash is folded into the lower before masking, and the mask picks a
    // valid slot only if RecentKeys is a power of two. Each slot holds one atom; a key that lands
    // on another's slot simply takes its place.
    com::Atom*& recent = _recentKeys[(hash ^ (hash >> 16)) & (RecentKeys - 1)];
    // Different keys can share a slot, so the length and then the bytes must match before the atom
    // is reused.
    if (recent && com::Atom::length(recent) == length && std::memcmp(recent->text(), _text.data(), size_t(length)) == 0)
        return recent;
    recent = com::Atom::intern(_text.data(), length);
    return recent;
}

void JsonReader::appendCodePoint(uint32_t code)
{
    // Text is Windows-1252: a character it cannot hold becomes "?". Its bytes 0x80-0x9F are other
    // characters (U+0080 is no euro sign), but for the five it leaves undefined, which keep their
    // number both ways.
    int byte = com::unicodeToWindows1252(char32_t(code));
    _text.push_back(byte < 0 ? '?' : static_cast<char>(byte));
}

void JsonReader::beginUtf8(unsigned char lead)
{
    // Well-formed UTF-8 only (RFC 3629): no overlong forms, no surrogates,
    // nothing above U+10FFFF.
    _utf8Low = 0x80;
    // Together with _utf8Low this bounds the next continuation byte. Only the first one behind
    // certain leads has narrower limits: E0 80 would start an overlong form, so E0 needs at least
    // A0 next.
    _utf8High = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        _utf8Need = 1;
        _utf8Code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        _utf8Need = 2;
        _utf8Code = lead & 0x0F;
        if (lead == 0xE0)
            _utf8Low = 0xA0;
        if (lead == 0xED)
            _utf8High = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        _utf8Need = 3;
        _utf8Code = lead & 0x07;
        if (lead == 0xF0)
            _utf8Low = 0x90;
        if (lead == 0xF4)
            _utf8High = 0x8F;
    } else {
        // Always throws, so the state below is computed only after one of the branches has set
        // _utf8Need.
        unexpected(lead);
    }
    _state = U1 + _utf8Need - 1;
}

void JsonReader::continueUtf8(unsigned char byte)
{
    if (byte < _utf8Low || byte > _utf8High)
        unexpected(byte);
    // The narrower limits held for the first continuation byte only.
    _utf8Low = 0x80;
    _utf8High = 0xBF;
    // Each byte adds six bits. E2 82 AC starts with 0x02, becomes 0x82 and then 0x20AC, the euro
    // sign, which is stored as the single byte 0x80.
    _utf8Code = (_utf8Code << 6) | (byte & 0x3F);
    if (--_utf8Need > 0) {
        _state = U1 + _utf8Need - 1;
        return;
    }
    appendCodePoint(_utf8Code);
    _state = S2;
}

// Runs after a push and before a pop, so the fields still belong to the value being read and not
// yet to the one around it. States without a case need no work.
void JsonReader::act(int target, const unsigned char* data, int at)
{
    switch (target) {
    case V1: _result.adopt(new JsonString(com::String(_text.data(), int(_text.size())))); break;
    case A0: _array.adopt(new JsonArray()); break;
    case A2: _result.adopt(_array.take()); break;
    case A3: _array->appendNewString(sharedText()); break;
    // The array takes its own reference; _result keeps one until the next value replaces it.
    case A4: _array->append(_result.get()); break;
    case D0:
        _sign = 1;
        _magnitude = 0;
        break;
    case D1:
        _sign = 1;
        _magnitude = data[at] - '0';
        break;
    case D2:
        _sign = -1;
        _magnitude = 0;
        break;
    case D4: _magnitude = data[at] - '0'; break;
    case D5:
        _magnitude = _magnitude * 10 + (data[at] - '0');
        // Beyond the 32-bit range the number is refused, not wrapped.
        if (_magnitude > int64_t(Largest) + 1)
            throw e::Failure("Number out of range");
        break;
    case D6:
        // The digit steps let the magnitude reach 2147483648, because with a minus sign that is
        // the smallest 32-bit number. Here the sign is known to be final, so 2147483648 is refused
        // and -2147483648 is kept.
        if (_sign > 0 && _magnitude > Largest)
            throw e::Failure("Number out of range");
        _result.adopt(new JsonNumber(int32_t(_sign * _magnitude)));
        break;
    case DC: throw e::NotWrittenYet(__FILE__, __LINE__);
    case F4: _result = Json::falseValue(); break;
    case N3: _result = Json::nullValue(); break;
    case T3: _result = Json::trueValue(); break;
    case O0:
        _object.adopt(new JsonObject());
        // All open objects share one list of members, and this marks where the current one begins.
        // In {"x":1,"a":{"b":2}} x is at index 0 and the inner object starts at 1; closing it cuts
        // the list back to 1 and the pop restores the outer start of 0.
        _membersStart = int32_t(_members.size());
        break;
    case O2: {
        // The members leave the gathered list only once the object holds them.
        const size_t start = size_t(_membersStart);
        _object->takeMembers(_members.data() + start, int32_t(_members.size() - start));
        _members.resize(start);
        _result.adopt(_object.take());
        break;
    }
    case O3: _key = key(); break;
    case O6: {
        com::Retained<Json> value;
        value.adopt(new JsonString(sharedText()));
        // The entry goes in with a null value first: if growing the list throws, the string still
        // belongs to its local holder and is not lost. The reference is moved only once its place
        // exists. O7 does the same with _result.
        _members.push_back(JsonObject::Member{_key, nullptr});
        _members.back().value = value.take();
        break;
    }
    case O7:
        _members.push_back(JsonObject::Member{_key, nullptr});
        _members.back().value = _result.take();
        break;
    case S0:
        _text.clear();
        _runStart = at + 1;
        _afterHighSurrogate = -1;
        break;
    // The closing quote and the backslash both end a run; the byte itself is not part of it.
    case S1:
    case S3: appendRun(data, at); break;
    case S4: {
        unsigned char b = data[at];
        char byte = b == 'b' ? '\b' : b == 'f' ? '\f' : b == 'n' ? '\n' : b == 'r' ? '\r' : b == 't' ? '\t' : char(b);
        _text.push_back(byte);
        _runStart = at + 1;
        break;
    }
    case S5: _codePoint = 0; break;
    case S6:
    case S7:
    case S8: _codePoint = _codePoint * 16 + com::hexValue(data[at]); break;
    case S9: {
        _codePoint = _codePoint * 16 + com::hexValue(data[at]);
        _runStart = at + 1;
        if (_codePoint == 0)
            throw e::Failure("Null unicode character");
        // A surrogate pair names one character outside Windows-1252: one "?".
        if (_codePoint >= 0xDC00 && _codePoint <= 0xDFFF && _afterHighSurrogate == int(_text.size())) {
            _afterHighSurrogate = -1;
            break;
        }
        appendCodePoint(uint32_t(_codePoint));
        _afterHighSurrogate = (_codePoint >= 0xD800 && _codePoint <= 0xDBFF) ? int(_text.size()) : -1;
        break;
    }
    default: break;
    }
}

// For [1] the bracket enters A0 and pushes V0, and the digit enters D1 and pushes A0. The closing
// bracket has no place in D1, so D6 makes the number and pops to A0, whose column for mode 33
// leads to A4, which appends it. The same bracket is then read again, enters A2 and pops to V0,
// which goes on to V2. The loop is needed because each pop enters a further state.
void JsonReader::enter(int target, const unsigned char* data, int at)
{
    const Row* rows = tables().rows;
    for (;;) {
        const Row& row = rows[target];
        if (row.stack == Push) {
            // Nesting deeper than the stack is the text's fault, not the reader's.
            if (_depth >= StackSize)
                throw e::Failure("Stack full");
            // Saves the state that was current before this step, since _state changes only below.
            // Moving the array and the object leaves the fields empty for the new value. Numbers
            // and strings take an entry too, so they count towards the depth.
            _stack[_depth++] = Entry{std::move(_array), _key, std::move(_object), _state, _membersStart};
        }
        act(target, data, at);
        if (row.stack != Pop32 && row.stack != Pop33) {
            _state = target;
            return;
        }
        int mode = row.stack == Pop32 ? 32 : 33;
        if (_depth == 0)
            throw e::Assertion("Stack unexpectedly empty.", __FILE__, __LINE__);
        Entry& entry = _stack[--_depth];
        _array = std::move(entry.array);
        _key = entry.key;
        _object = std::move(entry.object);
        _state = entry.state;
        _membersStart = entry.membersStart;
        int next = rows[_state].target[mode == 32 ? Mode32 : Mode33];
        if (!next) {
            com::String line;
            line.format("Cannot pop mode %d in state %s.", mode, stateNames[_state]);
            throw e::Assertion(line.cString(), __FILE__, __LINE__);
        }
        target = next;
    }
}

void JsonReader::feed(const unsigned char* data, int length)
{
    const Tables& t = tables();
    // Run positions do not carry over between blocks: the end of this method stores what a run has
    // gathered, and the next block goes on from its first byte.
    _runStart = 0;
    for (int i = 0; i < length;) {
        // A carriage return is treated as a line feed: white space between values, refused inside
        // a string.
        unsigned char byte = data[i] == '\r' ? '\n' : data[i];
        if (_state >= U1) {
            continueUtf8(byte);
            // The character is complete, so a new run begins behind it.
            if (_state == S2)
                _runStart = i + 1;
            ++i;
            continue;
        }
        if (inRun(_state)) {
            if (byte >= 0x80) {
                appendRun(data, i);
                beginUtf8(byte);
                ++i;
                continue;
            }
            // Plain bytes of a string only lengthen its run: they pass without a step of the
            // machine each, which was most of the time a document of short strings took.
            if (t.plain[byte]) {
                do
                    ++i;
                while (i < length && t.plain[data[i]]);
                // The same state the table would lead to. S2 has no work in act and no stack
                // action, so skipping those steps changes nothing.
                _state = S2;
                continue;
            }
        }
        // The digits of a number after its first only grow its magnitude (the step to D5).
        if ((_state == D5 || _state == D1 || _state == D4 || _state == D0 || _state == D3) && byte >= '0' &&
            byte <= '9') {
            // The range is checked after each digit, so the magnitude is never multiplied again
            // once it is too large. The value was pushed at its first byte, so only the state has
            // to be set.
            do {
                _magnitude = _magnitude * 10 + (data[i] - '0');
                if (_magnitude > int64_t(Largest) + 1)
                    throw e::Failure("Number out of range");
                ++i;
            } while (i < length && data[i] >= '0' && data[i] <= '9');
            _state = D5;
            continue;
        }
        // White space between the parts of a value only waits for the next part.
        if (t.blankStays[_state] && (byte == ' ' || byte == '\n' || byte == '\t')) {
            do
                ++i;
            while (i < length && (data[i] == ' ' || data[i] == '\n' || data[i] == '\t' || data[i] == '\r'));
            continue;
        }
        const Row& row = t.rows[_state];
        int target = row.target[t.classOf[byte]];
        bool consumed = true;
        // With a fallback, the state changes but the byte stays: the comma in 12, first ends the
        // number and is looked up again in the surrounding array or object.
        if (!target) {
            target = row.fallback;
            consumed = false;
            if (!target)
                unexpected(byte);
        }
        enter(target, data, i);
        if (consumed)
            ++i;
    }
    // The block's memory may be gone at the next call, so an unfinished string keeps its bytes in
    // _text now.
    if (inRun(_state))
        appendRun(data, length);
}

void JsonReader::write(const void* data, int length, int& taken)
{
    // Cleared first, so that nothing counts as taken when feed throws.
    taken = 0;
    feed(static_cast<const unsigned char*>(data), length);
    taken = length;
}

// The result is retained and autoreleased because the reader, and with it _result, may end before
// the caller uses the value.
Json* JsonReader::finish()
{
    if (_state == V1 || _state == V2 || _state == V3)
        return com::autorelease(com::retain(_result.get()));
    // A number standing alone ends only on the byte after it.
    static const unsigned char space = ' ';
    // The space closes a number such as 12, which then reaches V2 and moves on to V3. It completes
    // nothing else: empty text stays in V0 and an open string in S2, and both end in the failure
    // below.
    feed(&space, 1);
    if (_state == V1 || _state == V2 || _state == V3)
        return com::autorelease(com::retain(_result.get()));
    auto failure = e::Failure("Incomplete JSON value");
    failure.add(" - State: %s", stateNames[_state]);
    throw failure;
}

Json* JsonReader::start(com::Well& well, com::Progress* progress)
{
    try {
        well.writeTo(*this, progress);
        return finish();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("in JsonReader::start()");
        // A bare throw passes on the same exception object with its own type, now carrying the
        // added context.
        throw;
    }
}

Json* JsonReader::start(const com::String& text)
{
    try {
        feed(reinterpret_cast<const unsigned char*>(text.cString()), text.length());
        return finish();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("in JsonReader::start()");
        throw;
    }
}

}  // namespace json
