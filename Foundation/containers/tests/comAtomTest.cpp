// Interned names: one object per text, also under concurrent interning.
#include "containers/comAtom.h"

#include "core/comHash.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <strings.h>
#include <thread>
#include <vector>

namespace {

using com::Atom;
using com::Atomi;

// Renders a chain as "[a][b]" so that tests compare it as text. The brackets show where an atom
// begins and ends, and a null chain gives "".
std::string words(Atom::Chain const* chain)
{
    std::string result;
    for (; chain; chain = chain->next())
        result += std::string("[") + Atom::text(chain->atom()) + "]";
    return result;
}

TEST(Atom, EmptyAndNullTexts)
{
    // For Atom, the empty text and no text are the same thing: null. The static functions accept
    // that null and answer "", 0 or null.
    EXPECT_EQ(nullptr, Atom::intern(""));
    EXPECT_EQ(nullptr, Atom::intern(nullptr));
    EXPECT_EQ(nullptr, Atom::intern("abc", 0));
    EXPECT_EQ(nullptr, Atom::format(nullptr));
    EXPECT_STREQ("", Atom::text(nullptr));
    EXPECT_EQ(0, Atom::length(nullptr));
    EXPECT_EQ(0u, Atom::hashValue(nullptr));
    EXPECT_EQ(nullptr, Atom::head(nullptr));
    // Atomi differs: the empty text has an object of its own, and only a null text gives null.
    Atomi* empty = Atomi::intern("");
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0, empty->length());
    EXPECT_EQ(empty, Atomi::intern("x", 0));
    EXPECT_EQ(nullptr, Atomi::intern(nullptr));
}

TEST(Atom, OneObjectPerText)
{
    Atom* student = Atom::intern("Student");
    EXPECT_EQ(student, Atom::intern("Student"));
    // The length cuts the text before the lookup, so this is "Student" again.
    EXPECT_EQ(student, Atom::intern("Students", 7));
    EXPECT_NE(student, Atom::intern("student"));
    // A zero character ends the text even when the length reaches beyond it: of five characters
    // only "ab" counts.
    EXPECT_EQ(Atom::intern("ab"), Atom::intern("ab\0de", 5));
    EXPECT_EQ(Atom::intern("Course.7"), Atom::format("%s.%d", "Course", 7));
    EXPECT_STREQ("Student", student->text());
    EXPECT_EQ(7, student->length());
    EXPECT_TRUE(student->equalsText("Student", 7));
    // The length must agree too: six characters, "Studen", are not the atom's text.
    EXPECT_FALSE(student->equalsText("Student", 6));

    // Lookup never makes an atom.
    Atom* found = student;
    EXPECT_FALSE(Atom::find("ContainersTestNeverInterned", 27, found));
    EXPECT_EQ(nullptr, found);
    // Asked again because the first lookup could have created the atom and so found it now.
    EXPECT_FALSE(Atom::find("ContainersTestNeverInterned", 27, found));
    Atom* made = Atom::intern("ContainersTestNeverInterned");
    EXPECT_TRUE(Atom::find("ContainersTestNeverInterned", 27, found));
    EXPECT_EQ(made, found);
    // A null text counts as found, with null as its atom, in line with intern(nullptr). The result
    // alone therefore does not promise an object.
    EXPECT_TRUE(Atom::find(nullptr, 5, found));
    EXPECT_EQ(nullptr, found);

    // The case-insensitive atom keeps the spelling it was first interned with.
    Atomi* first = Atomi::intern("ContainersTestEnrolment");
    EXPECT_EQ(first, Atomi::intern("CONTAINERSTESTENROLMENT"));
    EXPECT_EQ(first, Atomi::intern("containerstestenrolment"));
    EXPECT_EQ(first, Atomi::intern("containerstestenrolmentXYZ", 23));
    EXPECT_STREQ("ContainersTestEnrolment", Atomi::intern("CONTAINERSTESTENROLMENT")->text());
}

TEST(Atom, CompareAndCharacters)
{
    Atom* a = Atom::intern("a");
    Atom* b = Atom::intern("b");
    EXPECT_EQ(0, Atom::compare(nullptr, nullptr));
    // Null sorts before every atom, and for Atomi even before the empty one, as checked below.
    EXPECT_LT(Atom::compare(nullptr, a), 0);
    EXPECT_GT(Atom::compare(a, nullptr), 0);
    EXPECT_LT(Atom::compare(a, b), 0);
    EXPECT_LT(Atom::compare(Atom::intern("B"), a), 0) << "case-sensitive: strcmp order";
    EXPECT_GT(Atomi::compare(Atomi::intern("ZETA"), Atomi::intern("alpha")), 0);
    // The underscore (0x5f) lies between 'Z' (0x5a) and 'a' (0x61). Folding to lower case puts it
    // before the letter; folding to upper case would turn the order round.
    EXPECT_LT(Atomi::compare(Atomi::intern("A_"), Atomi::intern("Aa")), 0) << "letters fold to lower case, as _strcmpi";
    EXPECT_LT(Atomi::compare(nullptr, Atomi::intern("")), 0);

    Atom* word = Atom::intern("\xe9t\xe9");
    // The character comes back as 0xe9, not as a negative number, even where char is signed.
    // Positions outside the text give 0.
    EXPECT_EQ(0xe9, word->charAt(0));
    EXPECT_EQ(0, word->charAt(-1));
    EXPECT_EQ(0, word->charAt(3));
    EXPECT_EQ(0, Atom::charAt(nullptr, 0));
}

TEST(Atom, Splits)
{
    Atom* student = Atom::intern("Student");
    // Without a dot the whole atom is its own head and there is no tail.
    EXPECT_EQ(student, student->head());
    EXPECT_EQ(nullptr, student->tail());
    Atom* path = Atom::intern("Course.name");
    EXPECT_EQ(Atom::intern("Course"), path->head());
    EXPECT_EQ(Atom::intern("name"), path->tail());
    Atom* deep = Atom::intern("a.b.c");
    // The split is at the first dot, so the tail may itself be split again.
    EXPECT_EQ(Atom::intern("a"), deep->head());
    EXPECT_EQ(Atom::intern("b.c"), deep->tail());
    Atom* leading = Atom::intern(".x");
    // An empty part on either side is null, as interning an empty text gives.
    EXPECT_EQ(nullptr, leading->head());
    EXPECT_EQ(Atom::intern("x"), leading->tail());
    EXPECT_EQ(nullptr, Atom::intern("y.")->tail());
    Atom* qualified = Atom::intern("xs:element.name");
    // The colon split is independent of the dot split: the same atom gives "xs" and "element.name"
    // at the colon, but "xs:element" and "name" at the dot.
    EXPECT_EQ(Atom::intern("xs"), qualified->colonHead());
    EXPECT_EQ(Atom::intern("element.name"), qualified->colonTail());
    EXPECT_EQ(Atom::intern("xs:element"), qualified->head());
}

TEST(Atom, IdentifierForms)
{
    // C++ keywords get a trailing underscore. Other characters turn into runs of different length:
    // blank 4, dot 3, colon 2, hyphen 1, so "x.y" and "p:q" keep distinct shapes.
    struct Case {
        char const* text;
        char const* identifier;
    } const cases[] = {
        {"new", "new_"},
        {"this", "this_"},
        {"template", "template_"},
        {"New", "New"},
        {"a b", "a____b"},
        {"x.y", "x___y"},
        {"p:q", "p__q"},
        {"first-name", "first_name"},
        {"a b.c:d-e", "a____b___c__d_e"},
    };
    for (Case const& c : cases) {
        com::String identifier;
        Atom::intern(c.text)->identifier(identifier);
        EXPECT_STREQ(c.identifier, identifier.cString()) << c.text;
        // 'New' shares its case-insensitive atom with 'new', whose spelling came first.
        Atomi* atomi = Atomi::intern(c.text);
        // The identifier follows the kept spelling, so the expectation holds only if this case's
        // spelling is the stored one.
        if (std::string(atomi->text()) == c.text) {
            atomi->identifier(identifier);
            EXPECT_STREQ(c.identifier, identifier.cString()) << c.text;
        }
    }
    com::String identifier;
    Atom::identifier(nullptr, identifier);
    EXPECT_EQ(0, identifier.length());
}

TEST(Atom, Chains)
{
    com::AutoreleaseScope scope;
    // Blanks in front, between and behind make no empty atoms, and a text of blanks alone makes no
    // chain.
    Atom::Chain* chain = Atom::Chain::fromWords("  enrolment   student name ", 28);
    EXPECT_EQ("[enrolment][student][name]", words(chain));
    EXPECT_EQ(nullptr, Atom::Chain::fromWords("   ", 3));
    EXPECT_EQ(nullptr, Atom::Chain::fromWords(nullptr, 3));
    EXPECT_EQ("[ab]", words(Atom::Chain::fromWords("ab cd", 2)));

    Atom::Chain* same = Atom::Chain::fromWords("enrolment student name", 22);
    EXPECT_TRUE(Atom::Chain::equals(chain, same));
    EXPECT_TRUE(Atom::Chain::equals(nullptr, nullptr));
    EXPECT_FALSE(Atom::Chain::equals(chain, nullptr));
    // Same words but one link shorter, so equality must look at the length as well.
    EXPECT_FALSE(Atom::Chain::equals(chain, same->next()));

    Atom::Chain* rest = nullptr;
    // On success the out parameter receives the links after the matched prefix.
    EXPECT_TRUE(Atom::Chain::startsWithAtom(chain, Atom::intern("enrolment"), rest));
    EXPECT_EQ("[student][name]", words(rest));
    EXPECT_FALSE(Atom::Chain::startsWithAtom(nullptr, Atom::intern("enrolment"), rest));
    // A null prefix matches and leaves the whole chain as the rest. A prefix as long as the chain
    // also matches but leaves null, so null here does not mean failure.
    EXPECT_TRUE(Atom::Chain::startsWith(chain, nullptr, rest));
    EXPECT_EQ(chain, rest);
    EXPECT_TRUE(Atom::Chain::startsWith(chain, same, rest));
    EXPECT_EQ(nullptr, rest);
    EXPECT_FALSE(Atom::Chain::startsWith(nullptr, same, rest));
    EXPECT_FALSE(Atom::Chain::startsWith(chain->next(), same, rest));

    Atomi* a = Atomi::intern("a");
    Atomi* b = Atomi::intern("b");
    Atomi* c = Atomi::intern("c");
    Atomi::Chain* abc = Atomi::Chain::triple(a, b, c);
    EXPECT_TRUE(abc->matches(a, b, c));
    // matches wants the exact number of atoms; a common beginning is not enough.
    EXPECT_FALSE(abc->matches(a, b));
    EXPECT_TRUE(Atomi::Chain::fromWords("A B c", 5)->matches(a, b, c));
    EXPECT_TRUE(Atomi::Chain::quintuple(a, b, c, a, b)->matches(a, b, c, a, b));
    Atomi::Chain* shorter = nullptr;
    // Yields a chain of a and b when the last atom is the one named. abc itself is unchanged: the
    // later call with b fails because it still ends in c.
    EXPECT_TRUE(Atomi::Chain::withoutLast(abc, c, shorter));
    EXPECT_TRUE(shorter->matches(a, b));
    // Taking the only link away succeeds with a null chain, so callers must go by the result and
    // not by the pointer.
    EXPECT_TRUE(Atomi::Chain::withoutLast(Atomi::Chain::create(c, nullptr), c, shorter));
    EXPECT_EQ(nullptr, shorter);
    EXPECT_FALSE(Atomi::Chain::withoutLast(abc, b, shorter));
    EXPECT_FALSE(Atomi::Chain::withoutLast(nullptr, c, shorter));
}

TEST(Atom, Hashes)
{
    Atom* atom = Atom::intern("Student");
    com::Hash text;
    text.addText("Student", 7);
    // An atom's hash is that of its text, so it does not depend on the object's address.
    EXPECT_EQ(text.value(), atom->hashValue());
    com::Hash expected;
    // Hashing an atom feeds in its ready hash value as one number instead of its characters.
    expected.addUnsigned(atom->hashValue());
    com::Hash hashed;
    hashed.addHashable(atom);
    EXPECT_EQ(expected.value(), hashed.value());

    com::AutoreleaseScope scope;
    Atom* a = Atom::intern("a");
    Atom* b = Atom::intern("b");
    com::Hash chain;
    chain.addHashable(Atom::Chain::create(a, Atom::Chain::create(b, nullptr)));
    com::Hash parts;
    parts.addUnsigned(a->hashValue());
    parts.addUnsigned(b->hashValue());
    // The null end of the chain contributes a 0 of its own; leaving it out would give another
    // value.
    parts.addUnsigned(0);
    EXPECT_EQ(parts.value(), chain.value());
}

TEST(Atom, StringsThroughAtoms)
{
    com::AutoreleaseScope scope;
    com::String string;
    string.setAtom(Atom::intern("Course"));
    EXPECT_STREQ("Course", string.cString());
    string.setAtom(nullptr);
    EXPECT_EQ(0, string.length());
    string.setAtomi(Atomi::intern("ContainersTestEnrolment"));
    EXPECT_STREQ("ContainersTestEnrolment", string.cString());
    // The text is rebuilt from the atoms, so the double blank comes back as a single one.
    string.setAtomChain(Atom::Chain::fromWords("scope  path here", 16));
    EXPECT_STREQ("scope path here", string.cString());
    string.setAtomiChain(Atomi::Chain::create(Atomi::intern(""), Atomi::Chain::create(Atomi::intern("x"), nullptr)));
    EXPECT_STREQ(" x", string.cString()) << "an atom with empty text adds only its blank";

    string.setText("Course");
    EXPECT_EQ(Atom::intern("Course"), string.toAtom());
    EXPECT_EQ(Atomi::intern("COURSE"), string.toAtomi());
    string.setText("a b");
    EXPECT_EQ("[a][b]", words(string.toAtomChain()));
    EXPECT_TRUE(string.toAtomiChain()->matches(Atomi::intern("A"), Atomi::intern("B")));
    com::String empty;
    EXPECT_EQ(nullptr, empty.toAtom());
    // An empty String gives null here although Atomi::intern("") gives an object, so the two ways
    // are not interchangeable for empty text.
    EXPECT_EQ(nullptr, empty.toAtomi());
    EXPECT_EQ(nullptr, empty.toAtomChain());
    Atom* found = Atom::intern("x");
    // Counts as found with a null atom, as Atom::find does for a null text.
    EXPECT_TRUE(empty.findAtom(found));
    EXPECT_EQ(nullptr, found);
    // Holds only as long as nothing else in the process interns this text.
    string.setText("ContainersTestNotAnAtomYet");
    EXPECT_FALSE(string.findAtom(found));
    string.setText("Course");
    EXPECT_TRUE(string.findAtom(found));
    EXPECT_EQ(Atom::intern("Course"), found);
}

// Texts arriving in rising, then falling order turn the case-insensitive table's
// tree both ways; every atom must still be found afterwards.
TEST(Atom, CaseInsensitiveTableKeepsEveryTextThroughRotations)
{
    constexpr int textCount = 300;
    auto text = [](char const* prefix, int i) {
        char buffer[64];
        // Zero padding to five digits makes text order equal number order; otherwise "10" would
        // sort before "2" and the run would not be rising.
        std::snprintf(buffer, sizeof buffer, "%s%05d", prefix, i);
        return std::string(buffer);
    };
    // falling has its full size from the start because it is filled by index from the back.
    std::vector<Atomi*> rising, falling(textCount);
    for (int i = 0; i < textCount; ++i)
        rising.push_back(Atomi::intern(text("ContainersTestRising", i).c_str()));
    for (int i = textCount - 1; i >= 0; --i)
        falling[i] = Atomi::intern(text("ContainersTestFalling", i).c_str());
    for (int i = 0; i < textCount; ++i) {
        // Asks in another case than the one stored, so the search has to take the same path down
        // the tree by folded letters.
        ASSERT_EQ(rising[i], Atomi::intern(text("CONTAINERSTESTRISING", i).c_str())) << i;
        ASSERT_EQ(falling[i], Atomi::intern(text("containerstestfalling", i).c_str())) << i;
    }
}

// The tables grow as atoms come; every atom is found again, at the same address, afterwards.
TEST(Atom, TablesGrowAndKeepEveryAtom)
{
    constexpr int textCount = 200000;
    std::vector<Atom*> atoms;
    std::vector<Atomi*> atomis;
    for (int i = 0; i < textCount; ++i) {
        // The greatest product, 199999 * 7919 = 1583792081, still fits a 32-bit int, so all the
        // texts are distinct.
        std::string text = "ContainersTestGrowth" + std::to_string(i * 7919);
        Atom* unknown = nullptr;
        // The text must be unknown before it is interned, which also shows that a growing table
        // does not report false hits.
        ASSERT_FALSE(Atom::find(text.c_str(), int(text.size()), unknown));
        atoms.push_back(Atom::intern(text.c_str()));
        atomis.push_back(Atomi::intern(text.c_str()));
    }
    for (int i = 0; i < textCount; ++i) {
        std::string text = "ContainersTestGrowth" + std::to_string(i * 7919);
        Atom* found = nullptr;
        ASSERT_TRUE(Atom::find(text.c_str(), int(text.size()), found));
        // Compares addresses, not texts: growth may rearrange the table but must not move or
        // duplicate an atom, since callers hold the pointers.
        ASSERT_EQ(found, atoms[i]);
        ASSERT_STREQ(found->text(), text.c_str());
        for (char& c : text)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        ASSERT_EQ(Atomi::intern(text.c_str()), atomis[i]);
    }
}

// Threads interning the same texts at once get one atom per text, also while the tables grow
// under their lookups.
TEST(Atom, ConcurrentInterning)
{
    constexpr int threadCount = 8, textCount = 6000;
    // Sized before the threads start. Each thread appends only to its own inner vector, so the
    // lists need no lock.
    std::vector<std::vector<Atom*>> atoms(threadCount);
    std::vector<std::vector<Atomi*>> atomis(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back([t, &atoms, &atomis] {
            for (int i = 0; i < textCount; ++i) {
                std::string text = "ContainersTestConcurrent" + std::to_string(i);
                atoms[t].push_back(Atom::intern(text.c_str()));
                // Each thread spells the case-insensitive text its own way.
                std::string spelled = text;
                // Raises every third character, shifted by the thread number: thread 0 takes
                // positions 0, 3, 6 and thread 1 takes 2, 5, 8. Threads 0, 3 and 6 agree, so three
                // spellings compete for one atom.
                for (std::size_t k = 0; k < spelled.size(); ++k)
                    if ((k + t) % 3 == 0)
                        spelled[k] = char(std::toupper(static_cast<unsigned char>(spelled[k])));
                atomis[t].push_back(Atomi::intern(spelled.c_str()));
                atoms[t].back()->head();  // the cached splits are filled concurrently too
            }
        });
    // Joining makes the threads' results visible here and must come before the vectors are read or
    // destroyed.
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < textCount; ++i) {
        std::string text = "ContainersTestConcurrent" + std::to_string(i);
        Atom* atom = Atom::intern(text.c_str());
        Atomi* atomi = Atomi::intern(text.c_str());
        EXPECT_STREQ(text.c_str(), atom->text());
        // Which thread came first decides the kept spelling, so only a comparison that ignores
        // case can be relied on.
        EXPECT_EQ(0, strcasecmp(text.c_str(), atomi->text()));
        for (int t = 0; t < threadCount; ++t) {
            // Agreement with one atom looked up afterwards shows that no thread got a duplicate
            // which the table later lost.
            ASSERT_EQ(atom, atoms[t][i]) << text;
            ASSERT_EQ(atomi, atomis[t][i]) << text;
        }
    }
}

}  // namespace
