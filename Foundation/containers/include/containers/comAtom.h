// Interned names.
//
// For every text there is at most one atom, so atoms compare, hash and key maps
// by their address alone. com::Atom is case-sensitive; com::Atomi is the
// case-insensitive form, which keeps the spelling it was first interned with.
// Atoms are made on first use and live until the process ends; the tables are
// process-wide and every thread may intern into them. The tables grow with their
// atoms; finding an atom that exists takes no lock, making one takes the tables' lock.
//
// The null atom (a null pointer) is the empty text of com::Atom. Member
// functions need a real atom; the static forms taking an atom pointer accept the
// null atom. A chain is a short immutable list of atoms, the atom form of a
// blank-separated phrase; the null chain is the empty chain.
#pragma once

#include "core/comHash.h"
#include "core/comObject.h"
#include "core/comString.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>

namespace com {

struct AtomTables;

// Atom, Atomi and their chains are declared in comString.h as well.
class Atom : public Object, public Hashable {
public:
    using Chain = AtomChain;

    // The table's lookup-or-create step: true when an atom was found or made.
    static bool alloc(Atom*& atom, char const* string, int length, bool create);

    static Atom* intern(char const* text);
    static Atom* intern(char const* text, int length);
    // Lookup only: true with the atom when it exists; true with the null atom for a
    // null or empty text; false with the null atom when no atom has that text.
    static bool find(char const* text, int length, Atom*& atom);
    static Atom* format(char const* format, ...) __attribute__((format(printf, 1, 2)));
    static Atom* formatList(char const* format, va_list arguments) __attribute__((format(printf, 1, 0)));

    char const* text() const { return _text; }
    int length() const { return _length; }
    std::uint32_t hashValue() const { return _hash; }
    // The character as 0-255; 0 outside the text.
    int charAt(int index) const;
    bool equalsText(char const* text, int length) const;
    // The dot split ('Course.name' gives 'Course' and 'name') and the colon split;
    // without the separator the head is the atom itself and the tail null.
    Atom* head();
    Atom* tail();
    Atom* colonHead();
    Atom* colonTail();
    void identifier(String& string) const;

    // Null-tolerant forms.
    static char const* text(Atom const* atom) { return atom ? atom->_text : ""; }
    static int length(Atom const* atom) { return atom ? atom->_length : 0; }
    static std::uint32_t hashValue(Atom const* atom) { return atom ? atom->_hash : 0; }
    static int charAt(Atom const* atom, int index) { return atom ? atom->charAt(index) : 0; }
    static bool equalsText(Atom const* atom, char const* text, int length);
    static Atom* head(Atom* atom) { return atom ? atom->head() : nullptr; }
    static Atom* tail(Atom* atom) { return atom ? atom->tail() : nullptr; }
    static Atom* colonHead(Atom* atom) { return atom ? atom->colonHead() : nullptr; }
    static Atom* colonTail(Atom* atom) { return atom ? atom->colonTail() : nullptr; }
    static void identifier(Atom const* atom, String& string);

    // strcmp order; the null atom sorts first. Usable as a sorted container's comparator.
    static int compare(Atom const* a, Atom const* b);

    void hash(Hash& hash) const override;

    static void operator delete(void* pointer) { ::operator delete(pointer); }

private:
    friend struct AtomTables;
    Atom(char* text, int length, std::uint32_t hash, std::uint32_t place)
        : _place(place), _hash(hash), _length(length), _text(text)
    {}
    static Atom* make(char const* string, int length, std::uint32_t place);
    void dealloc() override;
    void split(char separator, std::atomic<Atom*>& head, std::atomic<Atom*>& tail);

    std::uint32_t _place;  // where the table puts it (fills the tail of com::Object)
    std::atomic<Atom*> _colonHead{nullptr};
    std::atomic<Atom*> _colonTail{nullptr};
    std::atomic<Atom*> _dotHead{nullptr};
    std::atomic<Atom*> _dotTail{nullptr};
    std::uint32_t _hash;
    int _length;
    char* _text;  // in the atom's own block, after the object
};

class Atomi : public Object, public Hashable {
public:
    using Chain = AtomiChain;

    // Unlike com::Atom, the empty text has a real atom; a null text gives the null atom.
    static Atomi* intern(char const* text);
    static Atomi* intern(char const* text, int length);
    static Atomi* format(char const* format, ...) __attribute__((format(printf, 1, 2)));
    static Atomi* formatList(char const* format, va_list arguments) __attribute__((format(printf, 1, 0)));
    // The lookup-or-insert step of a height-balanced tree of atoms at `root`; 2 when the subtree
    // at root grew, else 1. The caller serialises it. The process-wide table interns through a
    // hash table instead (lookups of existing atoms take no lock); atoms made here are not in it.
    static int insert(Atomi*& root, char const* text, int length, Atomi*& atom);

    char const* text() const { return _text; }
    int length() const { return _length; }
    std::uint32_t hashValue() const { return _hash; }
    void identifier(String& string) const;

    static char const* text(Atomi const* atom) { return atom ? atom->_text : ""; }
    static int length(Atomi const* atom) { return atom ? atom->_length : 0; }
    static std::uint32_t hashValue(Atomi const* atom) { return atom ? atom->_hash : 0; }
    static void identifier(Atomi const* atom, String& string);

    // _strcmpi order (ASCII letters without regard to case); the null atom sorts first.
    static int compare(Atomi const* a, Atomi const* b);

    void hash(Hash& hash) const override;

private:
    friend struct AtomTables;
    Atomi(char* text, int length, std::uint32_t hash, std::uint32_t place = 0)
        : _place(place), _text(text), _hash(hash), _length(length)
    {}
    void dealloc() override;

    std::uint32_t _place;  // where the table puts it; 0 for atoms of a tree of insert's
    char* _text;
    std::uint32_t _hash;
    Atomi* _greater = nullptr;
    int _length;
    Atomi* _lesser = nullptr;
    int _balance = 0;  // 0 even, 1 the greater side higher, 2 the lesser side higher
};

// A chain of com::Atom (com::Atom::Chain): immutable; chains share their tails.
class AtomChain : public Object, public Hashable {
public:
    // A new node in front of next (retained), autoreleased.
    static AtomChain* create(Atom* atom, AtomChain* next);
    // The words of a text, separated by runs of blanks; null for no words.
    static AtomChain* fromWords(char const* text, int length);

    Atom* atom() const { return _atom; }
    AtomChain* next() const { return _next; }

    static bool equals(AtomChain const* a, AtomChain const* b);
    static bool startsWithAtom(AtomChain* chain, Atom const* atom, AtomChain*& rest);
    static bool startsWith(AtomChain* chain, AtomChain const* prefix, AtomChain*& rest);

    void hash(Hash& hash) const override;

private:
    AtomChain(Atom* atom, AtomChain* next) : _atom(atom), _next(next) {}

    Atom* _atom;
    Retained<AtomChain> _next;
};

// A chain of com::Atomi (com::Atomi::Chain).
class AtomiChain : public Object, public Hashable {
public:
    static AtomiChain* create(Atomi* atom, AtomiChain* next);
    static AtomiChain* fromWords(char const* text, int length);
    static AtomiChain* pair(Atomi* a, Atomi* b);
    static AtomiChain* triple(Atomi* a, Atomi* b, Atomi* c);
    static AtomiChain* quadruple(Atomi* a, Atomi* b, Atomi* c, Atomi* d);
    static AtomiChain* quintuple(Atomi* a, Atomi* b, Atomi* c, Atomi* d, Atomi* e);

    Atomi* atom() const { return _atom; }
    AtomiChain* next() const { return _next; }

    static bool equals(AtomiChain const* a, AtomiChain const* b);
    static bool startsWithAtom(AtomiChain* chain, Atomi const* atom, AtomiChain*& rest);
    static bool startsWith(AtomiChain* chain, AtomiChain const* prefix, AtomiChain*& rest);
    // True when the chain consists of exactly these atoms, in this order.
    bool matches(Atomi const* a) const;
    bool matches(Atomi const* a, Atomi const* b) const;
    bool matches(Atomi const* a, Atomi const* b, Atomi const* c) const;
    bool matches(Atomi const* a, Atomi const* b, Atomi const* c, Atomi const* d) const;
    bool matches(Atomi const* a, Atomi const* b, Atomi const* c, Atomi const* d, Atomi const* e) const;
    // When the last atom is `atom`: true, with rest a new chain of the others (null for one node).
    static bool withoutLast(AtomiChain const* chain, Atomi const* atom, AtomiChain*& rest);

    void hash(Hash& hash) const override;

private:
    AtomiChain(Atomi* atom, AtomiChain* next) : _atom(atom), _next(next) {}
    bool matchesList(Atomi const* const* atoms, int count) const;

    Atomi* _atom;
    Retained<AtomiChain> _next;
};

}  // namespace com
