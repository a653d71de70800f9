#include "containers/comAtom.h"

#include "core/comCritical.h"
#include "core/comException.h"
#include "core/comText.h"

#include <cstring>
#include <string>
#include <vector>

namespace com {

namespace {

// Both tables are process-wide. A lookup and the insertion that may follow it
// happen under one lock, so that a text never yields two atoms.
Critical& atomLock()
{
    static Critical* lock = new Critical;  // never destroyed: threads may intern during exit
    return *lock;
}

constexpr int chainCount = 1009;
Atom* atomChains[chainCount];
Atomi* atomiRoot = nullptr;

int measure(char const* text, int length)
{
    int n = 0;
    while (n < length && text[n])
        ++n;
    return n;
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
    std::uint32_t hash = hashText(string, length);
    Atom*& head = atomChains[(hash % 4036) / 4];
    for (Atom* candidate = head; candidate; candidate = candidate->_next)
        if (candidate->_length == length && std::memcmp(candidate->_text, string, length) == 0) {
            atom = candidate;
            return true;
        }
    if (!create)
        return false;
    // Linked only once whole, so that running out of memory leaves the table as it was.
    char* text = copyText(string, measure(string, length));
    Atom* made;
    try {
        made = new Atom(text, length, hash);
    } catch (...) {
        delete[] text;
        throw;
    }
    made->_next = head;
    head = made;
    atom = made;
    return true;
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
    length = measure(text, length);
    Atom* atom;
    Critical::Enter enter(atomLock());
    if (!alloc(atom, text, length, true))
        throw e::Assertion("alloc(atom, string, length, true)", __FILE__, __LINE__);
    return atom;
}

bool Atom::find(char const* text, int length, Atom*& atom)
{
    atom = nullptr;
    if (!text || length <= 0)
        return true;
    length = measure(text, length);
    Critical::Enter enter(atomLock());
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
    // Atoms are never destroyed (the table keeps their first reference).
    delete[] _text;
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
    std::string key(text, measure(text, length < 0 ? 0 : length));
    Atomi* atom = nullptr;
    Critical::Enter enter(atomLock());
    insert(atomiRoot, key.c_str(), static_cast<int>(key.size()), atom);
    return atom;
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
