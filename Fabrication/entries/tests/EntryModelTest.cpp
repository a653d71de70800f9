// The entry model: broadcasts in construction order, the check that stops at the first refusal,
// the focus walk, the lists kept sound whichever of container and entry goes first, and the
// questions an entry asks its containers.

#include <gtest/gtest.h>

#include <memory>

#include "EntriesTestSupport.h"
#include "entries/FormWriter.h"
#include "toolkit/qvSect.h"

using namespace entriestest;
using Words = std::vector<std::string>;

namespace {

// A composite of two text entries.
class Pair : public fabrication::EntryAndContainer {
public:
    Pair(fabrication::EntryContainer& container, Agent& agent)
        : EntryAndContainer(container), first(*this, agent.note), second(*this, agent.code)
    {
        first.label = "pair.first";
        second.label = "pair.second";
    }
    void prepareOwn(bool adding) override
    {
        if (journal != nullptr)
            journal->push_back("pair own prepare");
    }
    TextEntry first;
    TextEntry second;
    std::vector<std::string>* journal = nullptr;
};

// A number entry whose field declares a range.
class Ranged : public TextEntry, public fabrication::NumberEntryFace {
public:
    using TextEntry::TextEntry;
    bool modelRange(std::int32_t& minimum, std::int32_t& maximum) override
    {
        minimum = 1900;
        maximum = 2090;
        return true;
    }
};

// The least an entry must answer.
class Leaf : public fabrication::EntryWithDefaultBehaviour {
public:
    using EntryWithDefaultBehaviour::EntryWithDefaultBehaviour;
    bool check() override { return true; }
    bool entryForField(fabrication::Entry*&, qv::Glyph*) override { return false; }
    bool focusedEntry(fabrication::Entry*&) override { return false; }
    bool focusAfter(fabrication::Entry*&) override { return false; }
    bool fieldAfter(fabrication::Entry*&, qv::Glyph*&) override { return false; }
};

class EntryModel : public testing_support::FieldDesk {
protected:
    // Writes the entries' fields into the desk's paragraph of a shown window.
    void makeFields(std::initializer_list<TextEntry*> entries)
    {
        place(qv::IndentSpace::create(win::Font::plain(1000)));
        com::Retained<qv::Write> write = qv::Write::create();
        write->setPara(para);
        for (TextEntry* entry : entries)
            entry->makeField(write);
        write->close();
        manager->relayout();
        pump();
    }
    static qv::Glyph* focusOf(TextEntry& entry) { return entry.field(); }
    bool hasFocus(TextEntry& entry) { return entry.field() != nullptr && entry.field()->hasFocus(); }

    Schema schema;
    Agent agent{schema};
};

TEST_F(EntryModel, BroadcastsVisitEntriesInConstructionOrder)
{
    Words journal;
    RootEntries root;
    root.journal = &journal;
    TextEntry a(root, agent.name);
    Pair pair(root, agent);
    TextEntry b(root, agent.note);
    a.label = "a";
    b.label = "b";
    for (TextEntry* entry : {&a, &b, &pair.first, &pair.second})
        entry->journal = &journal;
    pair.journal = &journal;

    root.prepare(true);
    EXPECT_EQ(journal,
              (Words{"prepare a", "prepare pair.first", "prepare pair.second", "pair own prepare", "prepare b",
                     "own prepare"}));

    journal.clear();
    root.store();
    EXPECT_EQ(journal, (Words{"store a", "store pair.first", "store pair.second", "store b", "own store"}));
    journal.clear();
    root.storeAll();
    EXPECT_EQ(journal, (Words{"store a", "store pair.first", "store pair.second", "store b"}));

    // A change reported by an entry reaches every entry, then the root's own reaction.
    journal.clear();
    b.changed(false, true);
    EXPECT_EQ(journal, (Words{"changed a", "changed pair.first", "changed pair.second", "changed b", "own changed"}));

    journal.clear();
    root.releaseFields();
    root.afterWrite();
    EXPECT_EQ(journal,
              (Words{"release a", "release pair.first", "release pair.second", "release b", "after write a",
                     "after write pair.first", "after write pair.second", "after write b"}));
}

TEST_F(EntryModel, CheckStopsAtTheFirstEntryThatRefuses)
{
    Words journal;
    RootEntries root;
    TextEntry a(root, agent.name), b(root, agent.note), c(root, agent.code);
    a.label = "a";
    b.label = "b";
    c.label = "c";
    for (TextEntry* entry : {&a, &b, &c})
        entry->journal = &journal;

    EXPECT_TRUE(root.check());
    EXPECT_EQ(journal, (Words{"check a", "check b", "check c"}));

    journal.clear();
    b.valid = false;
    EXPECT_FALSE(root.check());
    EXPECT_EQ(journal, (Words{"check a", "check b"}));
    EXPECT_EQ(c.validations, 1);

    // An empty page accepts and has nothing to focus.
    RootEntries empty;
    EXPECT_TRUE(empty.check());
    EXPECT_FALSE(empty.focusAfter(nullptr));
}

TEST_F(EntryModel, FocusWalkMovesPastTheCurrentEntry)
{
    RootEntries root;
    TextEntry a(root, agent.name), b(root, agent.note);

    // Fields not made yet are passed over.
    EXPECT_FALSE(root.focusAfter(nullptr));
    qv::Glyph* field = nullptr;
    EXPECT_FALSE(root.fieldAfter(nullptr, field));

    makeFields({&a, &b});
    EXPECT_TRUE(root.focusAfter(nullptr));
    EXPECT_TRUE(hasFocus(a));
    EXPECT_TRUE(root.focusAfter(&a));
    EXPECT_TRUE(hasFocus(b));
    EXPECT_FALSE(root.focusAfter(&b));

    fabrication::Entry* focused = nullptr;
    ASSERT_TRUE(root.focusedEntry(focused));
    EXPECT_EQ(focused, &b);
    ASSERT_TRUE(root.findEntryForField(focused, a.field()));
    EXPECT_EQ(focused, &a);

    // The field to give the focus back to after a rebuild: the named entry's own, the first
    // without one, the next one when the named entry's field cannot take the focus.
    EXPECT_TRUE(root.fieldAfter(nullptr, field));
    EXPECT_EQ(field, focusOf(a));
    EXPECT_TRUE(root.fieldAfter(&b, field));
    EXPECT_EQ(field, focusOf(b));
    a.setEnabled(false);
    EXPECT_TRUE(root.fieldAfter(&a, field));
    EXPECT_EQ(field, focusOf(b));
    a.setEnabled(true);

    // A disabled field cannot take the focus: the walk goes on past it.
    a.setEnabled(false);
    EXPECT_TRUE(root.focusAfter(nullptr));
    EXPECT_TRUE(hasFocus(b));

    // Enter in an acceptable field moves on from its entry; an unacceptable one stays.
    EXPECT_TRUE(a.validateAndAccept());
    EXPECT_EQ(root.advancedFrom, &a);
    b.valid = false;
    EXPECT_FALSE(b.validateAndAccept());
    EXPECT_EQ(root.advancedFrom, &a);
    b.valid = true;

    // An entry that fails its check takes the focus.
    a.setEnabled(true);
    a.valid = false;
    EXPECT_FALSE(root.check());
    EXPECT_TRUE(hasFocus(a));
}

TEST_F(EntryModel, FocusWalkPassesThroughComposites)
{
    RootEntries root;
    TextEntry a(root, agent.name);
    Pair pair(root, agent);
    makeFields({&a, &pair.first, &pair.second});
    EXPECT_TRUE(root.focusAfter(&a));
    EXPECT_TRUE(hasFocus(pair.first));
    EXPECT_TRUE(root.focusAfter(&pair.first));
    EXPECT_TRUE(hasFocus(pair.second));
    EXPECT_FALSE(root.focusAfter(&pair.second));
}

TEST_F(EntryModel, ListsStaySoundWhicheverGoesFirst)
{
    // An entry destroyed first leaves its container's list in order.
    RootEntries root;
    auto a = std::make_unique<TextEntry>(root, agent.name);
    auto b = std::make_unique<TextEntry>(root, agent.note);
    auto c = std::make_unique<TextEntry>(root, agent.code);
    b.reset();
    EXPECT_EQ(root.count(), 2);
    EXPECT_EQ(root.first(), a.get());
    EXPECT_EQ(a->next(), c.get());
    EXPECT_EQ(c->previous(), a.get());

    // A container destroyed first leaves its entries unlinked; they go later without harm.
    auto container = std::make_unique<RootEntries>();
    auto d = std::make_unique<TextEntry>(*container, agent.name);
    auto e = std::make_unique<TextEntry>(*container, agent.note);
    container.reset();
    EXPECT_EQ(d->parent(), nullptr);
    EXPECT_EQ(e->parent(), nullptr);
    EXPECT_EQ(d->next(), nullptr);
    EXPECT_EQ(d->page(), nullptr);
    d.reset();
    e.reset();
}

TEST_F(EntryModel, EntriesAskTheirContainers)
{
    RootEntries root;
    TextEntry name(root, agent.name), note(root, agent.note);
    Ranged year(root, agent.code);
    Pair pair(root, agent);

    // Whether an entry may stay empty is its field's null flag, also inside a composite.
    EXPECT_FALSE(name.mayBeEmpty());
    EXPECT_TRUE(note.mayBeEmpty());
    EXPECT_TRUE(pair.first.mayBeEmpty());
    EXPECT_TRUE(note.isEntryFor(&agent.note));
    EXPECT_FALSE(note.isEntryFor(&agent.name));

    std::int32_t minimum = 0, maximum = 0;
    EXPECT_TRUE(root.numberRange(&year, minimum, maximum));
    EXPECT_EQ(minimum, 1900);
    EXPECT_EQ(maximum, 2090);
    EXPECT_FALSE(root.numberRange(&name, minimum, maximum));

    EXPECT_FALSE(name.showAttentionFormat("%s cannot be left blank!", "Name"));
    EXPECT_EQ(root.messages, (Words{"Name cannot be left blank!"}));

    EXPECT_EQ(pair.base(), &root);
    EXPECT_EQ(pair.first.root(), &root);

    EXPECT_NE(failureOf([&] { name.pageIdentity(); }).find("virtual pageIdentity() returned NULL"), std::string::npos);
    com::Retained<json::JsonObject> identity = json::JsonObject::create();
    root.identity = identity;
    EXPECT_EQ(name.pageIdentity(), identity.get());

    // Containers that do not write themselves, and a composite's settings, are not written yet.
    fabrication::FormWriter writer(false);
    EXPECT_NE(failureOf([&] { root.writeForm(writer); }).find("Not written yet!"), std::string::npos);
    json::JsonObject* settings = nullptr;
    EXPECT_NE(failureOf([&] { pair.settings(settings, false); }).find("Not written yet!"), std::string::npos);

    EXPECT_NE(failureOf([] { Leaf orphan(nullptr); }).find("container"), std::string::npos);
}

}  // namespace
