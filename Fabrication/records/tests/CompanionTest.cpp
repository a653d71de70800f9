// The companions of a record: child lists (preloaded or not), extensions, super rows, affects,
// dependants and composite parts; their select texts, and their loads, saves and deletes on real
// servers whose foreign keys refuse a wrong order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CompanionTestSupport.h"
#include "OdbcServerFixture.h"
#include "core/comCritical.h"
#include "odbc/odbcTransaction.h"
#include "records/SqlSelect.h"
#include "records/WriteRights.h"

namespace companion_test {

using namespace recordtest;

// Lists in memory: preloading, editable copies and their checks.
class CompanionText : public ::testing::Test {
protected:
    com::AutoreleaseScope scope;
    CompanionSchema schema;
};

TEST_F(CompanionText, PreloadGivesOneAbsentChildPerCodeAndMatchesCodesExactly)
{
    Owner owner(schema);
    owner.lines.preload();
    std::vector<std::string> codes;
    fabrication::RecordChildren<Owner, Line>::Iterate walk(owner.lines);
    while (Line* line = walk.next()) {
        codes.push_back(text(line->kind.code()));
        EXPECT_FALSE(line->record().isPresent());
    }
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), codes);
    EXPECT_EQ(owner.lines.first(), owner.lines.childForPreload("A"));
    fabrication::RecordChild_* other = owner.lines.childForPreload("Z");
    EXPECT_EQ(4, owner.lines.count());
    EXPECT_EQ(other, owner.lines.childForPreload("Z"));
    // A list whose helper has no preload value empties on preload.
    owner.notes.add(new Note(schema));
    owner.notes.Children::first()->release();
    owner.notes.preload();
    EXPECT_EQ(0, owner.notes.count());
}

TEST_F(CompanionText, EditCopiesGoBackIntoTheChildTheyCopy)
{
    Owner owner(schema);
    com::Retained<Note> kept;
    kept.adopt(new Note(schema));
    kept->body.storage.set("first");
    owner.notes.add(kept);
    EXPECT_TRUE(kept->record().isPresent());
    com::Retained<Note> copy;
    copy.adopt(new Note(schema));
    owner.notes.editCopy(copy, kept);
    EXPECT_STREQ("first", copy->body.storage.text());
    copy->body.storage.set("edited");
    owner.notes.add(copy);
    EXPECT_EQ(1, owner.notes.count());
    EXPECT_STREQ("edited", kept->body.storage.text());
    // A listed child cannot join again, and only a listed child can be copied.
    EXPECT_THROW(owner.notes.add(kept), e::Assertion);
    com::Retained<Note> stranger;
    stranger.adopt(new Note(schema));
    EXPECT_THROW(owner.notes.editCopy(copy, stranger), e::Assertion);
}

TEST_F(CompanionText, ListsCheckTheirReferenceAgainstTheOwner)
{
    // A list of notes (which refer to Owner) declared on a batch.
    Batch batch(schema);
    try {
        fabrication::RecordChildren<Batch, Note> wrong(batch, [this] { return new Note(schema); });
        FAIL() << "a list over a reference to another table was made";
    } catch (e::Assertion& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("parent()->_model==_refer->refer()"));
    }
}

class CompanionServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        com::AutoreleaseScope scope;
        createCompanionTables(*database->queryCommand(), isMariaDB());
        readLog().clear();
    }
    std::vector<std::string> rows(const char* sql)
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        command->execute(sql);
        std::vector<std::string> answer;
        odbc::Char<100> value;
        while (command->fetch()) {
            command->getChar(1, value);
            answer.push_back(value.isNull() ? "NULL" : value.text());
        }
        command->reset();
        return answer;
    }
    template <class Save>
    void inTransaction(Save save)
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        save(transaction);
        transaction.commit();
    }
    void load(fabrication::Record& record, std::int32_t identity)
    {
        com::AutoreleaseScope scope;
        record.loadUsing(database->queryCommand(), identity);
    }
    // The columns of a record's select of its row, as the loads write them.
    std::string rowSelect(fabrication::Record& record)
    {
        const char* alias = com::Atom::text(record.alias());
        fabrication::SqlSelect select(false);
        select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", alias, alias);
        std::uint16_t parameter = 0;
        record.writeSelectColumns(select, *writer, parameter);
        select.from(record.table());
        writer->resetParameters();
        return text(select.text());
    }
    template <class List>
    std::string listSelect(List& list)
    {
        fabrication::SqlSelect select(false);
        std::uint16_t parameter = 0;
        odbc::Integer owner(7);
        list.writeLoad(select, *writer, parameter, owner);
        EXPECT_EQ(1, parameter);
        writer->resetParameters();
        return text(select.text());
    }

    // The command the texts are written on (binding needs a connection; nothing runs).
    odbc::Command* writer = nullptr;
    // A stored owner with a note of each body.
    std::int32_t newOwnerWithNotes(const char* name, std::initializer_list<const char*> bodies)
    {
        Owner owner(schema);
        owner.name.storage.set(name);
        for (const char* body : bodies) {
            com::Retained<Note> note;
            note.adopt(new Note(schema));
            note->body.storage.set(body);
            owner.notes.add(note);
        }
        inTransaction([&](odbc::Transaction& t) { owner.save(t); });
        return owner.identity();
    }
    std::int32_t newOwner(const char* name)
    {
        Owner owner(schema);
        owner.name.storage.set(name);
        inTransaction([&](odbc::Transaction& t) { owner.save(t); });
        return owner.identity();
    }

    CompanionSchema schema;
};

TEST_P(CompanionServerTest, ListsExtensionsSupersAndDependantsWriteTheirSelects)
{
    com::AutoreleaseScope scope;
    writer = database->queryCommand();
    Owner owner(schema);
    Ticket ticket(schema);
    fabrication::RecordDependant dependant(owner, ticket, ticket.link, ticket.link.owner);
    Derived plain(schema, false);
    Derived aliased(schema, true);
    Batch batch(schema);
    fabrication::SqlSelect dependants(false);
    std::uint16_t parameter = 0;
    dependant.writeSelect(dependants, *writer, parameter);
    writer->resetParameters();
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    } cases[] = {
        {"plain child list", listSelect(owner.notes),
         "select [Note].[_identity], [Note].[_ordinal], [Note].[owner], [Note].[body] from [Note] where "
         "[Note].[owner] = ?"},
        {"preloaded child list", listSelect(owner.lines),
         "select [Line].[kind], [Line].[_identity], [Line].[_ordinal], [Line].[owner], [Line].[amount] from [Line] "
         "where [Line].[owner] = ?"},
        {"preloaded parts list", listSelect(batch.events),
         "select [Event].[kind], [Event].[_identity], [Event].[_ordinal], [Event].[batch], [Event].[label] from "
         "[Event] where [Event].[batch] = ?"},
        {"extension", rowSelect(owner),
         "select [Owner].[_identity], [Owner].[_ordinal], [Owner].[name], [OwnerExtra].[_identity], "
         "[OwnerExtra].[_ordinal], [OwnerExtra].[extra] from [Owner] left join [OwnerExtra] on "
         "[OwnerExtra].[owner] = [Owner].[_identity]"},
        {"super", rowSelect(plain),
         "select [Derived].[_identity], [Derived].[_ordinal], [Base].[_identity], [Base].[_ordinal], [Base].[title], "
         "[Derived].[text] from [Derived] inner join [Base] on [Base].[_identity] = [Derived].[base]"},
        {"aliased super", rowSelect(aliased),
         "select [Derived].[_identity], [Derived].[_ordinal], [Derived].[other], [Base1].[_identity], "
         "[Base1].[_ordinal], [Base1].[title], [Derived].[text] from [Derived] inner join [Base] [Base1] on "
         "[Base1].[_identity] = [Derived].[base]"},
        {"dependant through an extension", text(dependants.text()),
         "select [Ticket].[_identity], [Ticket].[_ordinal] from [Ticket] left join [TicketLink] on "
         "[TicketLink].[ticket] = [Ticket].[_identity] where [TicketLink].[owner] = ?"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.expected, each.text) << each.what;
}

TEST_P(CompanionServerTest, PreloadedListsKeepCodeOrderAndSaveOnlyPresentChildren)
{
    std::int32_t id = newOwner("Ann");
    run(com::String::formatted("insert into [Line] ([_ordinal], [owner], [kind], [amount]) values (1, %d, 'B', 20)", id)
            .text());
    {
        Owner owner(schema);
        load(owner, id);
        std::vector<std::string> seen;
        fabrication::RecordChildren<Owner, Line>::Iterate walk(owner.lines);
        while (Line* line = walk.next())
            seen.push_back(text(line->kind.code()) + (line->record().isPresent() ? "+" : "-"));
        EXPECT_EQ((std::vector<std::string>{"A-", "B+", "C-"}), seen);
        inTransaction([&](odbc::Transaction& t) { owner.save(t); });
        EXPECT_EQ((std::vector<std::string>{"B"}), rows("select [kind] from [Line] order by [kind]"));

        // Made present, C is inserted under its code; B, no longer present, is deleted.
        auto* b = static_cast<Line*>(owner.lines.childForPreload("B"));
        auto* c = static_cast<Line*>(owner.lines.childForPreload("C"));
        b->record().setPresent(false);
        c->record().setPresent(true);
        c->amount.storage.set(30);
        inTransaction([&](odbc::Transaction& t) { owner.save(t); });
        EXPECT_EQ((std::vector<std::string>{"C"}), rows("select [kind] from [Line] order by [kind]"));
        // The deleted child keeps its code, and is saved under it when made present again.
        b->record().setPresent(true);
        inTransaction([&](odbc::Transaction& t) { owner.save(t); });
        EXPECT_EQ((std::vector<std::string>{"B", "C"}), rows("select [kind] from [Line] order by [kind]"));
    }
    // A stored code outside the classification comes after the preloaded children.
    run(com::String::formatted("insert into [Line] ([_ordinal], [owner], [kind], [amount]) values (1, %d, 'Z', 9)", id)
            .text());
    Owner again(schema);
    load(again, id);
    std::vector<std::string> seen;
    fabrication::RecordChildren<Owner, Line>::Iterate walk(again.lines);
    while (Line* line = walk.next())
        seen.push_back(text(line->kind.code()) + (line->record().isPresent() ? "+" : "-"));
    EXPECT_EQ((std::vector<std::string>{"A-", "B+", "C+", "Z+"}), seen);
}

TEST_P(CompanionServerTest, PlainChildrenLoadSaveAndGoWithTheirOwner)
{
    std::int32_t id = 0;
    {
        Owner owner(schema);
        owner.name.storage.set("Ann");
        for (const char* body : {"one", "two"}) {
            com::Retained<Note> note;
            note.adopt(new Note(schema));
            note->body.storage.set(body);
            owner.notes.add(note);
        }
        inTransaction([&](odbc::Transaction& t) { owner.save(t); });
        id = owner.identity();
    }
    Owner owner(schema);
    load(owner, id);
    ASSERT_EQ(2, owner.notes.count());
    EXPECT_STREQ("one", owner.notes.first()->body.storage.text());
    Note* two = static_cast<Note*>(owner.notes.first()->next());
    EXPECT_EQ(two, owner.notes.findByIdentity(two->record().identity()));
    two->record().setPresent(false);
    inTransaction([&](odbc::Transaction& t) { owner.save(t); });
    EXPECT_EQ((std::vector<std::string>{"one"}), rows("select [body] from [Note]"));

    // Read by identity, a child comes with its fields and no other child.
    Owner other(schema);
    EXPECT_TRUE(other.notes.loadOne(database->queryCommand(), owner.notes.first()->record().identity()));
    EXPECT_FALSE(other.notes.loadOne(database->queryCommand(), 9999));
    ASSERT_EQ(1, other.notes.count());
    EXPECT_STREQ("one", other.notes.first()->body.storage.text());

    inTransaction([&](odbc::Transaction& t) { owner.remove(t); });
    EXPECT_EQ(std::vector<std::string>{}, rows("select [body] from [Note]"));
    EXPECT_EQ(std::vector<std::string>{}, rows("select [name] from [Owner]"));
}

// A list comes back in the order its rows were added, however often they were saved since: an
// updated row does not move to the end (PostgreSQL gives rows in no order of their own).
TEST_P(CompanionServerTest, PlainChildrenComeBackInTheOrderTheyWereAdded)
{
    const std::int32_t id = newOwnerWithNotes("Ann", {"one", "two", "three"});
    {
        Owner owner(schema);
        load(owner, id);
        owner.notes.first()->body.storage.set("first");
        inTransaction([&](odbc::Transaction& t) { owner.save(t); });
    }
    auto bodies = [](Owner& owner) {
        std::vector<std::string> found;
        for (Note* note = owner.notes.first(); note; note = static_cast<Note*>(note->next()))
            found.push_back(note->body.storage.text());
        return found;
    };
    Owner owner(schema);
    load(owner, id);
    EXPECT_EQ((std::vector<std::string>{"first", "two", "three"}), bodies(owner));
    static_cast<Note*>(owner.notes.first()->next())->body.storage.set("second");
    inTransaction([&](odbc::Transaction& t) { owner.save(t); });
    Owner again(schema);
    load(again, id);
    EXPECT_EQ((std::vector<std::string>{"first", "second", "three"}), bodies(again));
}

// The inserts of a list's new rows that the server heard.
std::vector<std::string>& noteInserts()
{
    static std::vector<std::string> heard;
    return heard;
}
void hearNoteInsert(const char* sql)
{
    if (std::string(sql).starts_with("insert into [Note]"))
        noteInserts().push_back(sql);
}

// New plain rows go in a hundred at a time, each with the identity of its own row.
TEST_P(CompanionServerTest, NewPlainChildrenGoInTogetherWithTheirOwnIdentities)
{
    Owner owner(schema);
    owner.name.storage.set("Ann");
    for (int index = 0; index < 205; ++index) {
        com::Retained<Note> note;
        note.adopt(new Note(schema));
        note->body.storage.set(("note " + std::to_string(index)).c_str());
        owner.notes.add(note);
    }
    noteInserts().clear();
    odbc::Command::setStatementHook(hearNoteInsert);
    inTransaction([&](odbc::Transaction& t) { owner.save(t); });
    odbc::Command::setStatementHook(nullptr);
    ASSERT_EQ(3u, noteInserts().size());
    EXPECT_NE(std::string::npos, noteInserts()[0].find(" returning [_identity]"));
    std::set<std::int32_t> identities;
    int index = 0;
    for (Note* note = owner.notes.first(); note; note = static_cast<Note*>(note->next()), ++index) {
        EXPECT_EQ(1, note->record().rowVersion().value());
        identities.insert(note->record().identity());
        std::string sql = "select [body] from [Note] where [_identity] = " + std::to_string(note->record().identity());
        ASSERT_EQ(std::vector<std::string>{"note " + std::to_string(index)}, rows(sql.c_str())) << index;
    }
    EXPECT_EQ(205u, identities.size());

    // Saved again, the rows are updated, not inserted a second time.
    owner.notes.first()->body.storage.set("changed");
    inTransaction([&](odbc::Transaction& t) { owner.save(t); });
    EXPECT_EQ((std::vector<std::string>{"205"}), rows("select count(*) from [Note]"));
    EXPECT_EQ((std::vector<std::string>{"1"}), rows("select count(*) from [Note] where [body] = 'changed'"));
}

// The inserts the server heard, by table.
std::map<std::string, int>& insertsByTable()
{
    static std::map<std::string, int> heard;
    return heard;
}
void hearInsert(const char* sql)
{
    const std::string text(sql);
    if (text.starts_with("insert into ["))
        ++insertsByTable()[text.substr(13, text.find(']') - 13)];
}

// New owners saved together: the owners in one insert and the notes of all of them in another,
// each row under its own owner; the extension that is there is written, the absent ones are not
// and are left blank, as each owner's own save leaves them.
TEST_P(CompanionServerTest, NewOwnersSavedTogetherKeepEachRowUnderItsOwner)
{
    std::vector<std::unique_ptr<Owner>> owners;
    std::vector<fabrication::Record*> together;
    for (const char* name : {"Ann", "Bob", "Cy"}) {
        owners.push_back(std::make_unique<Owner>(schema));
        Owner& owner = *owners.back();
        owner.name.storage.set(name);
        for (const char* body : {"one", "two"}) {
            com::Retained<Note> note;
            note.adopt(new Note(schema));
            note->body.storage.set((std::string(name) + " " + body).c_str());
            owner.notes.add(note);
        }
        together.push_back(&owner);
    }
    owners[1]->extra.setPresent(true);
    owners[1]->extra.text.storage.set("Bob's");
    owners[2]->extra.text.storage.set("never written");
    if (!owners[0]->insertsWithCompanions(*database->alterCommand()))
        GTEST_SKIP() << "the server's insert gives back no rows";
    insertsByTable().clear();
    odbc::Command::setStatementHook(hearInsert);
    inTransaction([&](odbc::Transaction& t) { fabrication::Record::saveNewTogether(t, together); });
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ((std::map<std::string, int>{{"Note", 1}, {"Owner", 1}, {"OwnerExtra", 1}}), insertsByTable());
    for (const std::unique_ptr<Owner>& owner : owners) {
        std::string sql =
            "select [body] from [Note] where [owner] = " + std::to_string(owner->identity()) + " order by [_identity]";
        const std::string name = owner->name.storage.text();
        EXPECT_EQ((std::vector<std::string>{name + " one", name + " two"}), rows(sql.c_str())) << name;
        EXPECT_EQ(1, owner->rowVersion().value()) << name;
    }
    EXPECT_EQ((std::vector<std::string>{std::to_string(owners[1]->identity())}),
              rows("select [owner] from [OwnerExtra]"));
    EXPECT_FALSE(owners[2]->extra.isPresent());
    EXPECT_TRUE(owners[2]->extra.text.storage.isNull());
}

TEST_P(CompanionServerTest, AnAbsentExtensionIsInsertedOnlyWhenMadePresent)
{
    std::int32_t id = newOwner("Ann");
    Owner owner(schema);
    load(owner, id);
    EXPECT_TRUE(owner.extra.isNew());
    EXPECT_FALSE(owner.extra.isPresent());
    inTransaction([&](odbc::Transaction& t) { owner.save(t); });
    EXPECT_EQ(std::vector<std::string>{}, rows("select [extra] from [OwnerExtra]"));

    owner.extra.setPresent(true);
    owner.extra.text.storage.set("more");
    inTransaction([&](odbc::Transaction& t) { owner.save(t); });
    EXPECT_EQ((std::vector<std::string>{std::to_string(id)}), rows("select [owner] from [OwnerExtra]"));

    Owner again(schema);
    load(again, id);
    EXPECT_TRUE(again.extra.isPresent());
    EXPECT_STREQ("more", again.extra.text.storage.text());
    again.extra.text.storage.set("changed");
    inTransaction([&](odbc::Transaction& t) { again.extra.save(t); });
    EXPECT_EQ((std::vector<std::string>{"changed"}), rows("select [extra] from [OwnerExtra]"));

    // Read on its own, the extension is known: the save updates it rather than adding a row.
    Owner separate(schema);
    separate.identityBuffer().set(id);
    separate.loadExtensions(*database->queryCommand());
    EXPECT_TRUE(separate.extra.isPresent());
    separate.extra.text.storage.set("again");
    inTransaction([&](odbc::Transaction& t) { separate.extra.save(t); });
    EXPECT_EQ((std::vector<std::string>{"again"}), rows("select [extra] from [OwnerExtra]"));

    // Cleared, it is deleted with the owner's next save.
    separate.extra.setPresent(false);
    inTransaction([&](odbc::Transaction& t) { separate.extra.save(t); });
    EXPECT_EQ(std::vector<std::string>{}, rows("select [extra] from [OwnerExtra]"));
}

// A loaded record made new is saved as a copy: its present children and extension go in as new
// rows under it, and the old record keeps every row it had, also those the copy left out.
TEST_P(CompanionServerTest, ARecordMadeNewInsertsCopiesOfItsCompanions)
{
    std::int32_t id = 0;
    {
        Owner owner(schema);
        owner.name.storage.set("Ann");
        for (const char* body : {"one", "two"}) {
            com::Retained<Note> note;
            note.adopt(new Note(schema));
            note->body.storage.set(body);
            owner.notes.add(note);
        }
        owner.extra.setPresent(true);
        owner.extra.text.storage.set("more");
        inTransaction([&](odbc::Transaction& t) { owner.save(t); });
        id = owner.identity();
    }
    run(com::String::formatted("insert into [Line] ([_ordinal], [owner], [kind], [amount]) values (1, %d, 'B', 20)", id)
            .text());
    auto of = [&](const char* sql, std::int32_t owner) { return rows(com::String::formatted(sql, owner).text()); };
    using Rows = std::vector<std::string>;

    Owner copy(schema);
    load(copy, id);
    static_cast<Note*>(copy.notes.first()->next())->record().setPresent(false);
    copy.makeNew(true);
    copy.name.storage.set("Copy");
    inTransaction([&](odbc::Transaction& t) { copy.save(t); });
    ASSERT_NE(id, copy.identity());
    EXPECT_EQ((Rows{"one", "two"}), of("select [body] from [Note] where [owner] = %d order by [body]", id));
    EXPECT_EQ(Rows{"one"}, of("select [body] from [Note] where [owner] = %d", copy.identity()));
    // Only the stored code is copied, not the absent ones of the preloaded list.
    EXPECT_EQ(Rows{"B"}, of("select [kind] from [Line] where [owner] = %d", id));
    EXPECT_EQ(Rows{"B"}, of("select [kind] from [Line] where [owner] = %d", copy.identity()));
    EXPECT_EQ(Rows{"more"}, of("select [extra] from [OwnerExtra] where [owner] = %d", id));
    EXPECT_EQ(Rows{"more"}, of("select [extra] from [OwnerExtra] where [owner] = %d", copy.identity()));

    // An absent extension stays absent in the copy.
    Owner bare(schema);
    load(bare, copy.identity());
    bare.extra.setPresent(false);
    inTransaction([&](odbc::Transaction& t) { bare.save(t); });
    bare.makeNew(true);
    inTransaction([&](odbc::Transaction& t) { bare.save(t); });
    EXPECT_EQ(Rows{}, of("select [extra] from [OwnerExtra] where [owner] = %d", bare.identity()));
    EXPECT_EQ(Rows{"one"}, of("select [body] from [Note] where [owner] = %d", bare.identity()));

    // Assigned another row, a record drops the children it held: they are not the other row's.
    Owner old(schema);
    load(old, id);
    Owner target(schema);
    com::Retained<Note> stray;
    stray.adopt(new Note(schema));
    stray->body.storage.set("stray");
    target.notes.add(stray);
    target.assign(old);
    EXPECT_EQ(0, target.notes.count());
    EXPECT_EQ(0, target.lines.count());
    EXPECT_STREQ("Ann", target.name.storage.text());
    inTransaction([&](odbc::Transaction& t) { target.save(t); });
    EXPECT_EQ((Rows{"one", "two"}), of("select [body] from [Note] where [owner] = %d order by [body]", id));
}

// Through a reference held in an extension: the ticket whose link points at an owner, with its
// children; none yet makes a record that a save inserts with its link; a missing owner finds
// nothing.
TEST_P(CompanionServerTest, LoadsThroughAReferenceOfAnExtension)
{
    std::int32_t ann = newOwner("Ann");
    std::int32_t bob = newOwner("Bob");
    Ticket first(schema);
    first.label.storage.set("first");
    first.link.setPresent(true);
    first.link.owner.identityBuffer().set(ann);
    com::Retained<Stub> stub;
    stub.adopt(new Stub(schema));
    stub->label.storage.set("stub");
    first.stubs.add(stub);
    inTransaction([&](odbc::Transaction& t) { first.save(t); });
    auto through = [&](Ticket& ticket, std::int32_t owner) {
        com::AutoreleaseScope scope;
        return ticket.loadThroughExtendReferUsing(database->queryCommand(), ticket.link, ticket.link.owner, owner);
    };

    Ticket found(schema);
    EXPECT_TRUE(through(found, ann));
    EXPECT_TRUE(found.isPresent());
    EXPECT_EQ(first.identity(), found.identity());
    EXPECT_EQ(1, found.rowVersion().value());
    EXPECT_STREQ("first", found.label.storage.text());
    EXPECT_TRUE(found.link.isPresent());
    EXPECT_EQ(first.link.identity(), found.link.identity());
    EXPECT_EQ(ann, found.link.owner.identity());
    ASSERT_EQ(1, found.stubs.count());
    EXPECT_STREQ("stub", found.stubs.first()->label.storage.text());

    Ticket fresh(schema);
    EXPECT_FALSE(through(fresh, bob));
    EXPECT_FALSE(fresh.isPresent());
    EXPECT_TRUE(fresh.isNew());
    EXPECT_TRUE(fresh.link.isNew());
    EXPECT_TRUE(fresh.link.isPresent());
    EXPECT_EQ(bob, fresh.link.owner.identity());
    fresh.label.storage.set("second");
    inTransaction([&](odbc::Transaction& t) { fresh.save(t); });
    Ticket again(schema);
    EXPECT_TRUE(through(again, bob));
    EXPECT_EQ(fresh.identity(), again.identity());
    EXPECT_STREQ("second", again.label.storage.text());

    Ticket missing(schema);
    EXPECT_FALSE(through(missing, bob + 1000));
    EXPECT_TRUE(missing.link.owner.isNull());
    EXPECT_FALSE(missing.link.isPresent());

    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    try {
        missing.loadThroughExtendReferUsing(command, found.link, found.link.owner, ann);
        ADD_FAILURE() << "another record's extension was taken";
    } catch (e::Assertion& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("this==extend.record()"));
    }
    try {
        missing.selectThroughExtendRefer(command, missing.link, found.link.owner, ann);
        ADD_FAILURE() << "a reference of another extension was taken";
    } catch (e::Assertion& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("&extend==refer.container()"));
    }
}

TEST_P(CompanionServerTest, DeletingAnOwnerDeletesItsDependantsInIdentityOrder)
{
    std::int32_t id = newOwner("Ann");
    std::int32_t keep = newOwner("Bob");
    auto ticket = [&](const char* label, std::int32_t owner) {
        Ticket made(schema);
        made.label.storage.set(label);
        made.link.setPresent(true);
        made.link.owner.identityBuffer().set(owner);
        com::Retained<Stub> stub;
        stub.adopt(new Stub(schema));
        stub->label.storage.set((std::string(label) + " stub").c_str());
        made.stubs.add(stub);
        inTransaction([&](odbc::Transaction& t) { made.save(t); });
    };
    ticket("first", id);
    ticket("kept", keep);
    ticket("second", id);
    Owner owner(schema);
    load(owner, id);
    Ticket dependant(schema);
    fabrication::RecordDependant tickets(owner, dependant, dependant.link, dependant.link.owner);
    readLog().clear();
    inTransaction([&](odbc::Transaction& t) { owner.remove(t); });
    EXPECT_EQ((std::vector<std::string>{"first stub", "second stub"}), readLog());
    EXPECT_EQ((std::vector<std::string>{"kept"}), rows("select [label] from [Ticket]"));
    EXPECT_EQ((std::vector<std::string>{"kept stub"}), rows("select [label] from [Stub]"));
    EXPECT_EQ((std::vector<std::string>{"Bob"}), rows("select [name] from [Owner]"));
}

TEST_P(CompanionServerTest, SuperRowsAreSavedBeforeTheRowAndReadWithIt)
{
    Derived derived(schema, true);
    derived.base.superRecord().title.storage.set("base");
    derived.text.storage.set("derived");
    inTransaction([&](odbc::Transaction& t) { derived.save(t); });
    Derived again(schema, true);
    load(again, derived.identity());
    EXPECT_STREQ("base", again.base.superRecord().title.storage.text());
    EXPECT_STREQ("derived", again.text.storage.text());
    EXPECT_EQ(derived.base.record().identity(), again.base.record().identity());
}

// The total an entry refers to, recomputed after the entry is saved: the hook loads it or not,
// and asks for a save or not.
struct TotalAffect : fabrication::RecordAffect_ {
    TotalAffect(fabrication::Record& entry, fabrication::ReferValue& refer, CompanionSchema& s)
        : RecordAffect_(&entry, refer), sum(*this, s.totalSum)
    {}
    bool recompute(odbc::Transaction& transaction) override
    {
        if (loads)
            loadTarget(transaction);
        sum.storage.set(sum.storage.value() + 5);
        return answer;
    }
    IntegerValue sum;
    bool loads = true;
    bool answer = true;
};

struct Entry : fabrication::Record {
    explicit Entry(CompanionSchema& s)
        : Record(s.entry), total(*this, s.entryTotal), amount(*this, s.entryAmount), affect(*this, total, s)
    {}
    fabrication::ReferValue total;
    IntegerValue amount;
    TotalAffect affect;
};

TEST_P(CompanionServerTest, AnAffectIsSavedOnlyWhenItsHookLoadedItAndAsks)
{
    run("insert into [Total] ([_ordinal], [sum]) values (1, 10)");
    std::int32_t total = std::stoi(rows("select [_identity] from [Total]").front());
    struct Case {
        bool loads;
        bool answer;
        const char* sum;
    } cases[] = {{false, true, "10"}, {true, false, "10"}, {true, true, "15"}};
    for (const Case& each : cases) {
        Entry entry(schema);
        entry.total.identityBuffer().set(total);
        entry.affect.loads = each.loads;
        entry.affect.answer = each.answer;
        inTransaction([&](odbc::Transaction& t) { entry.save(t); });
        EXPECT_EQ((std::vector<std::string>{each.sum}), rows("select [sum] from [Total]")) << each.loads << each.answer;
    }
}

TEST_P(CompanionServerTest, ACompositeLoadedTwiceKeepsOnePartPerRowAndGoesAfterItsParts)
{
    std::int32_t id = 0;
    {
        Batch batch(schema);
        batch.title.storage.set("batch");
        inTransaction([&](odbc::Transaction& t) { batch.save(t); });
        id = batch.identity();
    }
    for (const char* kind : {"A", "C"})
        run(com::String::formatted(
                "insert into [Event] ([_ordinal], [batch], [kind], [label]) values (1, %d, '%s', '%s')", id, kind, kind)
                .text());
    Batch batch(schema);
    load(batch, id);
    load(batch, id);
    std::vector<std::string> seen;
    fabrication::RecordParts<Batch, EventPart>::Iterate walk(batch.events);
    while (EventPart* part = walk.next()) {
        seen.push_back(text(part->kind.code()) + (part->isPresent() ? "+" : "-"));
        EXPECT_EQ(&batch, &part->whole());
    }
    EXPECT_EQ((std::vector<std::string>{"A+", "B-", "C+"}), seen);
    inTransaction([&](odbc::Transaction& t) { batch.remove(t); });
    EXPECT_EQ(std::vector<std::string>{}, rows("select [label] from [Event]"));
    EXPECT_EQ(std::vector<std::string>{}, rows("select [title] from [Batch]"));
}

// The updates of child rows that the server heard.
std::vector<std::string>& childUpdates()
{
    static std::vector<std::string> heard;
    return heard;
}
void hearChildUpdate(const char* sql)
{
    const std::string text(sql);
    if (text.starts_with("update [Note]") || text.starts_with("update [Line]"))
        childUpdates().push_back(text.substr(0, text.find(" set")));
}

// A row read with its list is written again only when the record's values for it differ from
// what was read: a value changed behind the record's back (the row version untouched) stays when
// the child is unchanged, and is overwritten when it changed. New, absent and deleted children
// and the owner go as before.
TEST_P(CompanionServerTest, ASaveWritesOnlyTheChildrenThatDifferFromWhatWasRead)
{
    const std::int32_t id = newOwnerWithNotes("Ann", {"one", "two", "three"});
    run(com::String::formatted("insert into [Line] ([_ordinal], [owner], [kind], [amount]) values (1, %d, 'A', 10)", id)
            .text());
    run(com::String::formatted("insert into [Line] ([_ordinal], [owner], [kind], [amount]) values (1, %d, 'B', 20)", id)
            .text());
    Owner owner(schema);
    load(owner, id);
    ASSERT_EQ(3, owner.notes.count());
    // Behind the record's back: the row versions stay, so only the record's own writes show.
    run("update [Note] set [body] = concat([body], ' behind')");
    run("update [Line] set [amount] = [amount] + 1");

    Note* one = owner.notes.first();
    auto* two = static_cast<Note*>(one->next());
    auto* three = static_cast<Note*>(two->next());
    two->body.storage.set("TWO");
    three->record().setPresent(false);
    com::Retained<Note> four;
    four.adopt(new Note(schema));
    four->body.storage.set("four");
    owner.notes.add(four);
    // A value set to what it was is no change.
    one->body.storage.set("one");
    static_cast<Line*>(owner.lines.childForPreload("B"))->amount.storage.set(25);
    owner.name.storage.set("Anne");

    childUpdates().clear();
    odbc::Command::setStatementHook(hearChildUpdate);
    inTransaction([&](odbc::Transaction& t) { owner.save(t); });
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ((std::vector<std::string>{"update [Line]", "update [Note]"}), childUpdates());
    // Sorted here: MariaDB's collation orders letters without their case.
    std::vector<std::string> bodies = rows("select [body] from [Note]");
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ((std::vector<std::string>{"TWO", "four", "one behind"}), bodies);
    EXPECT_EQ((std::vector<std::string>{"11", "25"}), rows("select [amount] from [Line] order by [kind]"));
    EXPECT_EQ((std::vector<std::string>{"Anne"}), rows("select [name] from [Owner]"));
    EXPECT_EQ(1, one->record().rowVersion().value());
    EXPECT_EQ(2, two->record().rowVersion().value());

    // Once written, a child is written on every later save, as a row not read with its list is.
    childUpdates().clear();
    odbc::Command::setStatementHook(hearChildUpdate);
    inTransaction([&](odbc::Transaction& t) { owner.save(t); });
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ((std::vector<std::string>{"update [Line]", "update [Note]", "update [Note]"}), childUpdates());

    // A save that rolls back leaves the children as the row holds them: the next save writes the
    // change it lost.
    Owner again(schema);
    load(again, id);
    again.notes.first()->body.storage.set("lost");
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        again.save(transaction);
    }
    inTransaction([&](odbc::Transaction& t) { again.save(t); });
    EXPECT_EQ((std::vector<std::string>{"1"}), rows("select count(*) from [Note] where [body] = 'lost'"));
}

// Many owners by one of their fields: the rows in one select, each list of all of them in one
// more, each owner with the children a load by identity gives it; those children are then written
// only when changed, as after any load.
TEST_P(CompanionServerTest, OwnersReadByAFieldComeWithTheirChildrenInASelectForEachList)
{
    const std::int32_t mentor = newOwner("Mentor");
    std::vector<std::int32_t> made;
    for (const char* name : {"Ann", "Bob", "Cy"}) {
        const std::int32_t id = newOwner(name);
        made.push_back(id);
        run(com::String::formatted("update [Owner] set [mentor] = %d where [_identity] = %d", mentor, id).text());
        for (int n = 0; n < (name[0] == 'C' ? 0 : 2); ++n)
            run(com::String::formatted("insert into [Note] ([_ordinal], [owner], [body]) values (1, %d, '%s %d')", id,
                                       name, n)
                    .text());
    }
    run(com::String::formatted("insert into [Line] ([_ordinal], [owner], [kind], [amount]) values (1, %d, 'C', 5)",
                               made[1])
            .text());
    run(com::String::formatted("insert into [OwnerExtra] ([_ordinal], [owner], [extra]) values (1, %d, 'x')", made[0])
            .text());
    // A note of an owner of another mentor is not read.
    run(com::String::formatted("insert into [Note] ([_ordinal], [owner], [body]) values (1, %d, 'mentor')", mentor)
            .text());

    std::vector<std::unique_ptr<Owner>> read;
    Owner texts(schema);
    int statements = 0;
    static int* counted = nullptr;
    counted = &statements;
    odbc::Command::setStatementHook([](const char*) { ++*counted; });
    {
        com::AutoreleaseScope scope;
        fabrication::Record::loadRowsWhere(*database->queryCommand(), texts, schema.ownerMentor, mentor, [&] {
            read.push_back(std::make_unique<Owner>(schema));
            return read.back().get();
        });
    }
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ(3, statements);
    ASSERT_EQ(3u, read.size());
    std::sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a->identity() < b->identity(); });
    auto notes = [](Owner& owner) {
        std::vector<std::string> bodies;
        fabrication::RecordChildren<Owner, Note>::Iterate walk(owner.notes);
        while (Note* note = walk.next())
            bodies.push_back(note->body.storage.text());
        std::sort(bodies.begin(), bodies.end());
        return bodies;
    };
    auto lines = [](Owner& owner) {
        std::vector<std::string> seen;
        fabrication::RecordChildren<Owner, Line>::Iterate walk(owner.lines);
        while (Line* line = walk.next())
            seen.push_back(text(line->kind.code()) + (line->record().isPresent() ? "+" : "-"));
        return seen;
    };
    for (std::size_t i = 0; i < read.size(); ++i) {
        Owner& batched = *read[i];
        Owner single(schema);
        load(single, made[i]);
        EXPECT_EQ(made[i], batched.identity());
        EXPECT_TRUE(batched.isPresent());
        EXPECT_STREQ(single.name.storage.text(), batched.name.storage.text());
        EXPECT_EQ(single.extra.isPresent(), batched.extra.isPresent()) << i;
        EXPECT_EQ(notes(single), notes(batched)) << i;
        EXPECT_EQ(lines(single), lines(batched)) << i;
        EXPECT_EQ(&batched, &batched.notes.owner());
    }
    EXPECT_EQ((std::vector<std::string>{"A-", "B-", "C+"}), lines(*read[1]));

    childUpdates().clear();
    odbc::Command::setStatementHook(hearChildUpdate);
    read[0]->notes.first()->body.storage.set("changed");
    inTransaction([&](odbc::Transaction& t) { read[0]->save(t); });
    inTransaction([&](odbc::Transaction& t) { read[1]->save(t); });
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ((std::vector<std::string>{"update [Note]"}), childUpdates());

    // No owner holds the key: nothing is read, and no list is asked.
    std::vector<std::unique_ptr<Owner>> none;
    {
        com::AutoreleaseScope scope;
        fabrication::Record::loadRowsWhere(*database->queryCommand(), texts, schema.ownerMentor, 99999, [&] {
            none.push_back(std::make_unique<Owner>(schema));
            return none.back().get();
        });
    }
    EXPECT_TRUE(none.empty());
}

// Owners of several keys at once: still the rows in one select and each list in one more, each
// child in its own owner's list; an empty set of keys sends nothing.
TEST_P(CompanionServerTest, OwnersOfSeveralKeysComeWithTheirChildrenInTheSameSelects)
{
    std::map<std::int32_t, std::string> bodyOf;
    std::vector<std::int32_t> mentors;
    for (const char* name : {"Ann", "Bob", "Cy"}) {
        const std::int32_t mentor = newOwner(name);
        mentors.push_back(mentor);
        const std::int32_t id = newOwner((std::string(name) + "'s own").c_str());
        run(com::String::formatted("update [Owner] set [mentor] = %d where [_identity] = %d", mentor, id).text());
        run(com::String::formatted("insert into [Note] ([_ordinal], [owner], [body]) values (1, %d, 'of %s')", id, name)
                .text());
        bodyOf[id] = std::string("of ") + name;
    }
    Owner texts(schema);
    std::vector<std::unique_ptr<Owner>> read;
    int statements = 0;
    static int* counted = nullptr;
    counted = &statements;
    odbc::Command::setStatementHook([](const char*) { ++*counted; });
    auto readOf = [&](const std::vector<std::int32_t>& keys) {
        com::AutoreleaseScope scope;
        fabrication::Record::loadRowsWhere(*database->queryCommand(), texts, schema.ownerMentor, keys, [&] {
            read.push_back(std::make_unique<Owner>(schema));
            return read.back().get();
        });
    };
    readOf({mentors[0], mentors[2], 99999});
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ(3, statements);
    ASSERT_EQ(2u, read.size());
    for (const std::unique_ptr<Owner>& owner : read) {
        std::vector<std::string> bodies;
        fabrication::RecordChildren<Owner, Note>::Iterate walk(owner->notes);
        while (Note* note = walk.next())
            bodies.push_back(note->body.storage.text());
        EXPECT_EQ((std::vector<std::string>{bodyOf[owner->identity()]}), bodies) << owner->identity();
    }

    read.clear();
    statements = 0;
    odbc::Command::setStatementHook([](const char*) { ++*counted; });
    readOf({});
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ(0, statements);
    EXPECT_TRUE(read.empty());
}

// The rows of a set of keys read alone, by identity: one statement, the rows present and their
// lists not read.
TEST_P(CompanionServerTest, RowsOfKeysReadAloneAreOneSelectWithoutTheirLists)
{
    const std::int32_t own = newOwner("Ann");
    run(com::String::formatted("insert into [Note] ([_ordinal], [owner], [body]) values (1, %d, 'of Ann')", own)
            .text());
    Owner texts(schema);
    std::vector<std::unique_ptr<Owner>> read;
    int statements = 0;
    static int* counted = nullptr;
    counted = &statements;
    odbc::Command::setStatementHook([](const char*) { ++*counted; });
    std::vector<fabrication::Record*> rows;
    {
        com::AutoreleaseScope scope;
        rows = fabrication::Record::readRowsWhere(*database->queryCommand(), texts, "_identity", {own, 99999}, [&] {
            read.push_back(std::make_unique<Owner>(schema));
            return read.back().get();
        });
    }
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ(1, statements);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(read[0].get(), rows[0]);
    EXPECT_EQ(own, read[0]->identity());
    EXPECT_TRUE(read[0]->isPresent());
    EXPECT_EQ(nullptr, read[0]->notes.first());
}

// Rights that record each write asked of them, as "add Owner", and refuse the writes of one table.
class RecordedRights : public fabrication::WriteRights {
public:
    void ask(fabrication::Record& record, Write write) override
    {
        static const char* const words[] = {"add", "edit", "delete"};
        const std::string table = com::Atom::text(record.model()->name());
        asked.push_back(std::string(words[static_cast<int>(write)]) + " " + table);
        if (table == refused)
            throw e::AccessDenied(com::String::formatted("%s %s", words[static_cast<int>(write)], table.c_str()));
    }
    void made(fabrication::Record& record) override
    {
        made_.push_back(std::string(com::Atom::text(record.model()->name())) + " " + std::to_string(record.identity()));
    }
    // What was asked since the last look.
    std::vector<std::string> take() { return std::exchange(asked, {}); }
    std::vector<std::string> asked, made_;
    std::string refused;
};

// Rights bound to a command are asked once a write, of the record written and never of what it
// writes beneath it (its child lists, extension, super row), and only for a change: a row saved as
// the load on that command read it asks nothing, any change of it or of a companion asks to edit
// it; a refusal writes nothing. A command without rights asks nothing.
TEST_P(CompanionServerTest, BoundRightsAreAskedOnceAWriteAndOnlyForAChange)
{
    com::Retained<RecordedRights> rights;
    rights.adopt(new RecordedRights());
    com::Retained<odbc::Command> command = database->alterCommand();
    fabrication::WriteRights::Binding binding(*command, *rights);
    auto save = [&](fabrication::Record& record) {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(command);
        record.save(transaction);
        transaction.commit();
    };
    auto loaded = [&](Owner& owner, std::int32_t identity, odbc::Command* on) {
        com::AutoreleaseScope scope;
        owner.loadUsing(on, identity);
    };

    Owner made(schema);
    made.name.storage.set("Ann");
    com::Retained<Note> note;
    note.adopt(new Note(schema));
    note->body.storage.set("one");
    made.notes.add(note);
    made.extra.setPresent(true);
    made.extra.text.storage.set("x");
    save(made);
    EXPECT_EQ(rights->take(), (std::vector<std::string>{"add Owner"}));
    EXPECT_EQ(rights->made_, (std::vector<std::string>{"Owner " + std::to_string(made.identity())}));
    // Saved again as it is now, it has nothing to change.
    save(made);
    EXPECT_EQ(rights->take(), std::vector<std::string>{});

    const std::int32_t id = made.identity();
    struct Change {
        const char* what;
        std::function<void(Owner&)> change;
        std::vector<std::string> asked;
    } changes[] = {
        {"nothing", [](Owner&) {}, {}},
        {"its name", [](Owner& o) { o.name.storage.set("Bea"); }, {"edit Owner"}},
        {"a note's body", [](Owner& o) { o.notes.first()->body.storage.set("two"); }, {"edit Owner"}},
        {"a note added",
         [&](Owner& o) {
             com::Retained<Note> more;
             more.adopt(new Note(schema));
             more->body.storage.set("more");
             o.notes.add(more);
         },
         {"edit Owner"}},
        {"a note to go", [](Owner& o) { o.notes.first()->record().setPresent(false); }, {"edit Owner"}},
        {"its extension", [](Owner& o) { o.extra.text.storage.set("y"); }, {"edit Owner"}},
        {"its extension gone", [](Owner& o) { o.extra.setPresent(false); }, {"edit Owner"}},
    };
    for (const Change& each : changes) {
        Owner owner(schema);
        loaded(owner, id, command);
        each.change(owner);
        save(owner);
        EXPECT_EQ(rights->take(), each.asked) << each.what;
    }
    // Read where no rights are bound, it cannot tell a change: it asks.
    {
        Owner owner(schema);
        loaded(owner, id, database->queryCommand());
        save(owner);
        EXPECT_EQ(rights->take(), (std::vector<std::string>{"edit Owner"}));
    }
    // A super row goes with its record.
    Derived derived(schema, false);
    derived.base.superRecord().title.storage.set("t");
    derived.text.storage.set("d");
    save(derived);
    EXPECT_EQ(rights->take(), (std::vector<std::string>{"add Derived"}));
    {
        Owner owner(schema);
        loaded(owner, id, command);
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(command);
        owner.name.storage.set("Cy");
        owner.updateValue(transaction, owner.name);
        owner.remove(transaction);
        transaction.commit();
        EXPECT_EQ(rights->take(), (std::vector<std::string>{"edit Owner", "delete Owner"}));
    }
    {
        Owner one(schema), two(schema);
        one.name.storage.set("One");
        two.name.storage.set("Two");
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(command);
        fabrication::Record::saveNewTogether(transaction, {&one, &two});
        transaction.commit();
        EXPECT_EQ(rights->take(), (std::vector<std::string>{"add Owner", "add Owner"}));
    }

    // Refused, the write leaves nothing behind; elsewhere nothing is asked.
    rights->refused = "Owner";
    Owner refused(schema);
    refused.name.storage.set("Dee");
    EXPECT_THROW(save(refused), e::AccessDenied);
    EXPECT_TRUE(refused.isNew());
    EXPECT_EQ(rows("select [name] from [Owner] where [name] = 'Dee'"), std::vector<std::string>{});
    rights->take();
    inTransaction([&](odbc::Transaction& t) { refused.save(t); });
    EXPECT_EQ(rights->take(), std::vector<std::string>{});
}

ODBC_ON_BOTH_SERVERS(CompanionServerTest);

}  // namespace companion_test
