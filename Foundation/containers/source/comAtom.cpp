#include "containers/comAtom.h"

#include "core/comCritical.h"
#include "core/comException.h"
#include "core/comText.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

// GCC names an AddressSanitizer build with a macro, clang (the fuzz build) with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define COM_ATOM_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COM_ATOM_LEAK_CHECKED 1
#endif
#endif
#if defined(COM_ATOM_LEAK_CHECKED)
#include <sanitizer/lsan_interface.h>
#endif

namespace com {

namespace {

int measure(char const* text, int length)
{
    char const* end = static_cast<char const*>(std::memchr(text, 0, static_cast<std::size_t>(length)));
    return end ? static_cast<int>(end - text) : length;
}

char* copyText(char const* text, int length)
{
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

std::uint32_t hashText(char const* text, int length)
{
    Hash hash;
    hash.addText(text, length);
    return hash.value();
}

// _strcmpi in its default locale: ASCII letters fold to lower case, other bytes by value.
int compareIgnoringCase(char const* a, char const* b)
{
    for (;; ++a, ++b) {
        int x = static_cast<unsigned char>(lowerAscii(*a)), y = static_cast<unsigned char>(lowerAscii(*b));
        if (x != y || !x)
            return x - y;
    }
}

// Where a text goes in a table: a word-at-a-time mix, much quicker than the atom's own hash (FNV,
// a multiplication a byte) and spread over every bit, so that the low bits pick the slot.
inline std::uint64_t mix(std::uint64_t h, std::uint64_t word)
{
    h = (h ^ word) * 0xbf58476d1ce4e5b9ull;
    return h ^ (h >> 31);
}

inline std::uint32_t finish(std::uint64_t h)
{
    h *= 0x94d049bb133111ebull;
    return std::uint32_t(h ^ (h >> 32));
}

std::uint32_t slotHash(char const* text, int length)
{
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ static_cast<std::uint64_t>(length);
    for (; length >= 8; text += 8, length -= 8) {
        std::uint64_t word;
        std::memcpy(&word, text, 8);
        h = mix(h, word);
    }
    if (length > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, text, static_cast<std::size_t>(length));
        h = mix(h, word);
    }
    return finish(h);
}

// The same over the text with ASCII letters folded, so that every spelling of a case-insensitive
// name lands on one slot.
std::uint32_t slotHashIgnoringCase(char const* text, int length)
{
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ static_cast<std::uint64_t>(length);
    while (length > 0) {
        std::uint64_t word = 0;
        int n = length < 8 ? length : 8;
        for (int i = 0; i < n; ++i)
            word |= std::uint64_t(static_cast<unsigned char>(lowerAscii(text[i]))) << (8 * i);
        h = mix(h, word);
        text += n;
        length -= n;
    }
    return finish(h);
}

bool equalIgnoringCase(char const* a, char const* b, int length)
{
    for (int i = 0; i < length; ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

}  // namespace

// What the tables read of an atom beyond its public face.
struct AtomTables {
    static std::uint32_t place(Atom const* atom) { return atom->_place; }
    static std::uint32_t place(Atomi const* atom) { return atom->_place; }
};

namespace {

// A process-wide table of atoms: open addressing with linear probing over a power-of-two array of
// slots, each empty or holding an atom for ever. A slot keeps 16 bits of the atom's place hash
// beside its address (user addresses have 47 bits), so a probe reads an atom's text only when
// those agree, and growing reads the place kept in each atom instead of hashing its text again.
//
// Looking up an atom that exists takes no lock: a reader loads the table, then slots, with acquire
// loads, and a writer publishes an atom (fully built) or a new table with release stores. A
// lookup that misses takes the lock and looks again before it inserts, so a text never yields two
// atoms and no insertion is lost. At half full the table grows to twice its slots; the old array
// is kept (readers may still be walking it) and still finds every atom it held, so a reader that
// finds nothing there is only sent to the lock. The old arrays together are never larger than the
// current one.
template <class A, std::uint32_t (*placeOf)(char const*, int), bool (*sameText)(char const*, char const*, int)>
class InternTable {
public:
    // The atom of the text, or null.
    A* find(char const* text, int length, std::uint32_t place) const
    {
        return findIn(_current.load(std::memory_order_acquire), text, length, place);
    }

    // The atom of the text, made by `make(place)` under the lock when there is none.
    template <class Make>
    A* intern(char const* text, int length, Make make)
    {
        std::uint32_t place = placeOf(text, length);
        if (A* found = find(text, length, place))
            return found;
        Critical::Enter enter(lock());
        Slots* slots = _current.load(std::memory_order_relaxed);
        if (A* found = findIn(slots, text, length, place))
            return found;
        if (!slots || 2 * (_count + 1) > slots->mask + 1)
            slots = grow(slots);
        A* made = make(place);  // may raise: the table stays as it was
#if defined(COM_ATOM_LEAK_CHECKED)
        // The slots hold the atom's address with a tag in its top bits, which the leak checker
        // cannot follow: it is told that the atom lives for ever, as atoms do.
        __lsan_ignore_object(made);
#endif
        emptySlot(slots, place)->store(tagged(made, place), std::memory_order_release);
        ++_count;
        return made;
    }

    // The lock of every insertion into the table (re-entrant: a split interns inside an intern).
    static Critical& lock()
    {
        static Critical* critical = new Critical;  // never destroyed: threads may intern during exit
        return *critical;
    }

private:
    struct Slots {
        std::size_t mask;
        int shift;  // 32 less the bits of an index
        std::atomic<std::uintptr_t>* at;
        Slots* older;  // kept for readers still in it (and reachable, so not a leak)
    };

    static constexpr int TagShift = 48;

    static std::uintptr_t tagged(A* atom, std::uint32_t place)
    {
        return reinterpret_cast<std::uintptr_t>(atom) | (std::uintptr_t(place & 0xFFFF) << TagShift);
    }

    // The first slot: the top bits of the place spread by a multiplication (the tag is its low bits).
    static std::size_t home(Slots const* slots, std::uint32_t place)
    {
        return std::size_t((place * 0x9E3779B1u) >> slots->shift) & slots->mask;
    }

    static A* findIn(Slots const* slots, char const* text, int length, std::uint32_t place)
    {
        if (!slots)
            return nullptr;
        std::uintptr_t tag = std::uintptr_t(place & 0xFFFF) << TagShift;
        for (std::size_t i = home(slots, place);; i = (i + 1) & slots->mask) {
            std::uintptr_t slot = slots->at[i].load(std::memory_order_acquire);
            if (!slot)
                return nullptr;
            if ((slot & (std::uintptr_t(0xFFFF) << TagShift)) != tag)
                continue;
            A* atom = reinterpret_cast<A*>(slot & ((std::uintptr_t(1) << TagShift) - 1));
            if (atom->length() == length && sameText(atom->text(), text, length))
                return atom;
        }
    }

    static std::atomic<std::uintptr_t>* emptySlot(Slots* slots, std::uint32_t place)
    {
        std::size_t i = home(slots, place);
        while (slots->at[i].load(std::memory_order_relaxed))
            i = (i + 1) & slots->mask;
        return &slots->at[i];
    }

    Slots* grow(Slots* old)
    {
        int bits = old ? 33 - old->shift : 12;
        std::size_t size = std::size_t(1) << bits;
        auto* slots = new Slots{size - 1, 32 - bits, new std::atomic<std::uintptr_t>[size](), old};
        if (old)
            for (std::size_t i = 0; i <= old->mask; ++i)
                if (std::uintptr_t slot = old->at[i].load(std::memory_order_relaxed)) {
                    A* atom = reinterpret_cast<A*>(slot & ((std::uintptr_t(1) << TagShift) - 1));
                    emptySlot(slots, AtomTables::place(atom))->store(slot, std::memory_order_relaxed);
                }
        _current.store(slots, std::memory_order_release);
        return slots;
    }

    std::atomic<Slots*> _current{nullptr};
    std::size_t _count = 0;  // under the lock
};

bool sameBytes(char const* a, char const* b, int length) { return std::memcmp(a, b, length) == 0; }

using AtomTable = InternTable<Atom, slotHash, sameBytes>;
using AtomiTable = InternTable<Atomi, slotHashIgnoringCase, equalIgnoringCase>;

// Constant-initialised, so atoms interned by static initialisers elsewhere find them ready.
constinit AtomTable atomTable;
constinit AtomiTable atomiTable;

char const* const reservedWords[] = {"and", "break", "case", "continue", "default", "delete",   "else",
                                     "if",  "new",   "not",  "or",       "switch",  "template", "this"};

void identifierForm(char const* text, String& string)
{
    for (char const* word : reservedWords)
        if (std::strcmp(text, word) == 0) {
            string.setText(text);
            string.appendCharacter('_');
            return;
        }
    std::string result;
    for (char const* p = text; *p; ++p) {
        switch (*p) {
        case ' ': result += "____"; break;
        case '-': result += "_"; break;
        case '.': result += "___"; break;
        case ':': result += "__"; break;
        default: result += *p;
        }
    }
    string.setCharacters(result.data(), static_cast<int>(result.size()));
}

// Words of a text: runs of characters other than ' ', up to length or a NUL.
template <class Word>
void forEachWord(char const* text, int length, Word word)
{
    if (!text)
        return;
    int end = measure(text, length);
    int i = 0;
    while (i < end) {
        while (i < end && text[i] == ' ')
            ++i;
        int start = i;
        while (i < end && text[i] != ' ')
            ++i;
        if (i > start)
            word(text + start, i - start);
    }
}

// The chain operations are the same for both kinds of atom.
template <class Chain, class A>
struct Chains {
    static Chain* fromList(std::vector<A*> const& atoms, std::size_t count)
    {
        Chain* chain = nullptr;
        for (std::size_t i = count; i-- > 0;)
            chain = Chain::create(atoms[i], chain);
        return chain;
    }

    static Chain* fromWords(char const* text, int length)
    {
        std::vector<A*> atoms;
        forEachWord(text, length, [&](char const* word, int n) { atoms.push_back(A::intern(word, n)); });
        return fromList(atoms, atoms.size());
    }

    static bool equals(Chain const* a, Chain const* b)
    {
        for (; a && b; a = a->next(), b = b->next())
            if (a->atom() != b->atom())
                return false;
        return a == b;
    }

    static bool startsWithAtom(Chain* chain, A const* atom, Chain*& rest)
    {
        if (!chain || chain->atom() != atom)
            return false;
        rest = chain->next();
        return true;
    }

    static bool startsWith(Chain* chain, Chain const* prefix, Chain*& rest)
    {
        for (; prefix; prefix = prefix->next(), chain = chain->next())
            if (!chain || chain->atom() != prefix->atom())
                return false;
        rest = chain;
        return true;
    }

    static void hash(Chain const* chain, Hash& hash)
    {
        for (; chain; chain = chain->next())
            hash.addHashable(chain->atom());
        hash.addUnsigned(0);
    }
};

using AtomChains = Chains<Atom::Chain, Atom>;
using AtomiChains = Chains<Atomi::Chain, Atomi>;

}  // namespace

// Atom ------------------------------------------------------------------------

bool Atom::alloc(Atom*& atom, char const* string, int length, bool create)
{
    atom = nullptr;
    if (length <= 0)
        return true;
    length = measure(string, length);
    if (length == 0)
        return true;
    if (!create) {
        atom = atomTable.find(string, length, slotHash(string, length));
        return atom != nullptr;
    }
    atom = atomTable.intern(string, length, [&](std::uint32_t place) { return make(string, length, place); });
    return true;
}

// The text lives in the same block as the atom: one allocation, and the atom's bytes and its
// text share cache lines. Atoms are never freed.
Atom* Atom::make(char const* string, int length, std::uint32_t place)
{
    void* block = ::operator new(sizeof(Atom) + static_cast<std::size_t>(length) + 1);
    char* text = static_cast<char*>(block) + sizeof(Atom);
    std::memcpy(text, string, static_cast<std::size_t>(length));
    text[length] = 0;
    return new (block) Atom(text, length, hashText(text, length), place);
}

Atom* Atom::intern(char const* text)
{
    if (!text)
        return nullptr;
    return intern(text, static_cast<int>(std::strlen(text)));
}

Atom* Atom::intern(char const* text, int length)
{
    if (!text)
        return nullptr;
    Atom* atom;
    if (!alloc(atom, text, length, true))
        throw e::Assertion("alloc(atom, string, length, true)", __FILE__, __LINE__);
    return atom;
}

bool Atom::find(char const* text, int length, Atom*& atom)
{
    atom = nullptr;
    if (!text || length <= 0)
        return true;
    return alloc(atom, text, length, false);
}

Atom* Atom::format(char const* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Atom* atom = formatList(format, arguments);
    va_end(arguments);
    return atom;
}

Atom* Atom::formatList(char const* format, va_list arguments)
{
    if (!format)
        return nullptr;
    String text;
    text.formatList(format, arguments);
    return intern(text.cString(), text.length());
}

int Atom::charAt(int index) const
{
    if (index < 0 || index >= _length)
        return 0;
    return static_cast<unsigned char>(_text[index]);
}

bool Atom::equalsText(char const* text, int length) const
{
    return text && _length == length && std::memcmp(_text, text, length) == 0;
}

bool Atom::equalsText(Atom const* atom, char const* text, int length)
{
    if (!atom)
        return length == 0;
    return atom->equalsText(text, length);
}

// The splits are cached in the atom. Two threads may compute one at the same
// time; both find the same atoms, so either store is right.
void Atom::split(char separator, std::atomic<Atom*>& head, std::atomic<Atom*>& tail)
{
    char const* found = static_cast<char const*>(std::memchr(_text, separator, _length));
    if (!found) {
        tail.store(nullptr, std::memory_order_relaxed);
        head.store(this, std::memory_order_relaxed);
        return;
    }
    int at = static_cast<int>(found - _text);
    tail.store(intern(found + 1, _length - at - 1), std::memory_order_relaxed);
    head.store(intern(_text, at), std::memory_order_relaxed);
}

Atom* Atom::head()
{
    if (!_dotHead.load(std::memory_order_relaxed))
        split('.', _dotHead, _dotTail);
    return _dotHead.load(std::memory_order_relaxed);
}

Atom* Atom::tail()
{
    if (!_dotHead.load(std::memory_order_relaxed))
        split('.', _dotHead, _dotTail);
    return _dotTail.load(std::memory_order_relaxed);
}

Atom* Atom::colonHead()
{
    if (!_colonHead.load(std::memory_order_relaxed))
        split(':', _colonHead, _colonTail);
    return _colonHead.load(std::memory_order_relaxed);
}

Atom* Atom::colonTail()
{
    if (!_colonHead.load(std::memory_order_relaxed))
        split(':', _colonHead, _colonTail);
    return _colonTail.load(std::memory_order_relaxed);
}

void Atom::identifier(String& string) const { identifierForm(_text, string); }

void Atom::identifier(Atom const* atom, String& string) { identifierForm(text(atom), string); }

int Atom::compare(Atom const* a, Atom const* b)
{
    if (!a || !b)
        return (a != nullptr) - (b != nullptr);
    return std::strcmp(a->_text, b->_text);
}

void Atom::hash(Hash& hash) const { hash.addUnsigned(_hash); }

void Atom::dealloc()
{
    // Atoms are never destroyed (the table keeps their first reference); the text is part of the
    // atom's own block.
    _text = nullptr;
    Object::dealloc();
}

AtomChain* AtomChain::create(Atom* atom, AtomChain* next) { return com::autorelease(new AtomChain(atom, next)); }

AtomChain* AtomChain::fromWords(char const* text, int length) { return AtomChains::fromWords(text, length); }

bool AtomChain::equals(AtomChain const* a, AtomChain const* b) { return AtomChains::equals(a, b); }

bool AtomChain::startsWithAtom(AtomChain* chain, Atom const* atom, AtomChain*& rest)
{
    return AtomChains::startsWithAtom(chain, atom, rest);
}

bool AtomChain::startsWith(AtomChain* chain, AtomChain const* prefix, AtomChain*& rest)
{
    return AtomChains::startsWith(chain, prefix, rest);
}

void AtomChain::hash(Hash& hash) const { AtomChains::hash(this, hash); }

// Atomi -----------------------------------------------------------------------

Atomi* Atomi::intern(char const* text)
{
    if (!text)
        return nullptr;
    return intern(text, static_cast<int>(std::strlen(text)));
}

Atomi* Atomi::intern(char const* text, int length)
{
    if (!text)
        return nullptr;
    int n = measure(text, length < 0 ? 0 : length);
    return atomiTable.intern(text, n, [&](std::uint32_t place) {
        char* copy = copyText(text, n);
        try {
            return new Atomi(copy, n, hashText(copy, n), place);
        } catch (...) {
            delete[] copy;
            throw;
        }
    });
}

Atomi* Atomi::format(char const* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Atomi* atom = formatList(format, arguments);
    va_end(arguments);
    return atom;
}

Atomi* Atomi::formatList(char const* format, va_list arguments)
{
    if (!format)
        return nullptr;
    String text;
    text.formatList(format, arguments);
    return intern(text.text(), text.length());
}

int Atomi::insert(Atomi*& root, char const* text, int length, Atomi*& atom)
{
    Atomi* node = root;
    if (!node) {
        char* copy = copyText(text, measure(text, length));
        try {
            node = new Atomi(copy, length, hashText(copy, length));
        } catch (...) {
            delete[] copy;
            throw;
        }
        root = atom = node;
        return 2;
    }
    int order = compareIgnoringCase(node->_text, text);
    if (order == 0) {
        atom = node;
        return 1;
    }
    // The two sides mirror each other: the side the text goes to and the other one,
    // with the balance marks that say each is the higher.
    bool const greater = order < 0;
    Atomi* Atomi::*const grown = greater ? &Atomi::_greater : &Atomi::_lesser;
    Atomi* Atomi::*const other = greater ? &Atomi::_lesser : &Atomi::_greater;
    int const grownHigher = greater ? 1 : 2;
    int const otherHigher = greater ? 2 : 1;
    if (insert(node->*grown, text, length, atom) != 2)
        return 1;
    if (node->_balance == otherHigher) {
        node->_balance = 0;
        return 1;
    }
    if (node->_balance == 0) {
        node->_balance = grownHigher;
        return 2;
    }
    Atomi* child = node->*grown;
    if (child->_balance == grownHigher) {
        node->*grown = child->*other;
        child->*other = node;
        node->_balance = child->_balance = 0;
        root = child;
    } else {
        Atomi* grandchild = child->*other;
        child->*other = grandchild->*grown;
        grandchild->*grown = child;
        node->*grown = grandchild->*other;
        grandchild->*other = node;
        node->_balance = grandchild->_balance == grownHigher ? otherHigher : 0;
        child->_balance = grandchild->_balance == otherHigher ? grownHigher : 0;
        grandchild->_balance = 0;
        root = grandchild;
    }
    return 1;
}

void Atomi::identifier(String& string) const { identifierForm(_text, string); }

void Atomi::identifier(Atomi const* atom, String& string) { identifierForm(text(atom), string); }

int Atomi::compare(Atomi const* a, Atomi const* b)
{
    if (!a || !b)
        return (a != nullptr) - (b != nullptr);
    return compareIgnoringCase(a->_text, b->_text);
}

void Atomi::hash(Hash& hash) const { hash.addUnsigned(_hash); }

void Atomi::dealloc()
{
    delete[] _text;
    _text = nullptr;
    Object::dealloc();
}

AtomiChain* AtomiChain::create(Atomi* atom, AtomiChain* next) { return com::autorelease(new AtomiChain(atom, next)); }

AtomiChain* AtomiChain::fromWords(char const* text, int length) { return AtomiChains::fromWords(text, length); }

AtomiChain* AtomiChain::pair(Atomi* a, Atomi* b) { return create(a, create(b, nullptr)); }

AtomiChain* AtomiChain::triple(Atomi* a, Atomi* b, Atomi* c) { return create(a, pair(b, c)); }

AtomiChain* AtomiChain::quadruple(Atomi* a, Atomi* b, Atomi* c, Atomi* d) { return create(a, triple(b, c, d)); }

AtomiChain* AtomiChain::quintuple(Atomi* a, Atomi* b, Atomi* c, Atomi* d, Atomi* e)
{
    return create(a, quadruple(b, c, d, e));
}

bool AtomiChain::equals(AtomiChain const* a, AtomiChain const* b) { return AtomiChains::equals(a, b); }

bool AtomiChain::startsWithAtom(AtomiChain* chain, Atomi const* atom, AtomiChain*& rest)
{
    return AtomiChains::startsWithAtom(chain, atom, rest);
}

bool AtomiChain::startsWith(AtomiChain* chain, AtomiChain const* prefix, AtomiChain*& rest)
{
    return AtomiChains::startsWith(chain, prefix, rest);
}

bool AtomiChain::matchesList(Atomi const* const* atoms, int count) const
{
    AtomiChain const* chain = this;
    for (int i = 0; i < count; ++i, chain = chain->next())
        if (!chain || chain->_atom != atoms[i])
            return false;
    return chain == nullptr;
}

bool AtomiChain::matches(Atomi const* a) const
{
    Atomi const* atoms[] = {a};
    return matchesList(atoms, 1);
}

bool AtomiChain::matches(Atomi const* a, Atomi const* b) const
{
    Atomi const* atoms[] = {a, b};
    return matchesList(atoms, 2);
}

bool AtomiChain::matches(Atomi const* a, Atomi const* b, Atomi const* c) const
{
    Atomi const* atoms[] = {a, b, c};
    return matchesList(atoms, 3);
}

bool AtomiChain::matches(Atomi const* a, Atomi const* b, Atomi const* c, Atomi const* d) const
{
    Atomi const* atoms[] = {a, b, c, d};
    return matchesList(atoms, 4);
}

bool AtomiChain::matches(Atomi const* a, Atomi const* b, Atomi const* c, Atomi const* d, Atomi const* e) const
{
    Atomi const* atoms[] = {a, b, c, d, e};
    return matchesList(atoms, 5);
}

bool AtomiChain::withoutLast(AtomiChain const* chain, Atomi const* atom, AtomiChain*& rest)
{
    std::vector<Atomi*> atoms;
    for (; chain; chain = chain->next())
        atoms.push_back(chain->_atom);
    if (atoms.empty() || atoms.back() != atom)
        return false;
    rest = AtomiChains::fromList(atoms, atoms.size() - 1);
    return true;
}

void AtomiChain::hash(Hash& hash) const { AtomiChains::hash(this, hash); }

// String operations through atoms ----------------------------------------------

namespace {

template <class Chain, class Atom>
void joinChain(String& string, Chain const* chain)
{
    string.clear();
    for (; chain; chain = chain->next()) {
        string.appendText(Atom::text(chain->atom()));
        if (chain->next())
            string.appendCharacter(' ');
    }
}

}  // namespace

void String::setAtom(Atom const* atom) { setText(Atom::text(atom)); }

void String::setAtomi(Atomi const* atom) { setText(Atomi::text(atom)); }

void String::setAtomChain(Atom::Chain const* chain) { joinChain<AtomChain, Atom>(*this, chain); }

void String::setAtomiChain(Atomi::Chain const* chain) { joinChain<AtomiChain, Atomi>(*this, chain); }

Atom* String::toAtom() const { return isEmpty() ? nullptr : Atom::intern(cString(), length()); }

Atomi* String::toAtomi() const { return isEmpty() ? nullptr : Atomi::intern(cString(), length()); }

AtomChain* String::toAtomChain() const { return isEmpty() ? nullptr : AtomChain::fromWords(cString(), length()); }

AtomiChain* String::toAtomiChain() const { return isEmpty() ? nullptr : AtomiChain::fromWords(cString(), length()); }

bool String::findAtom(Atom*& atom) const
{
    if (isEmpty()) {
        atom = nullptr;
        return true;
    }
    return Atom::find(cString(), length(), atom);
}

}  // namespace com
