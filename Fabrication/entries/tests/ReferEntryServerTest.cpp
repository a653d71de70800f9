// The reference entries on MariaDB and PostgreSQL: suggestions from two typed characters, at most
// ten, never archived rows, narrowed by the field's restriction and the page's rules; typed text
// resolved only when one row has it; the blank and invalid messages and the selection page asked
// of the containers; and the conditions the entries put into other queries as filters.
#include <gtest/gtest.h>

#include "ReferEntriesTestSupport.h"
#include "entries/EntryPage.h"
#include "entries/FormWriter.h"
#include "odbc/odbcException.h"
#include "records/Query.h"
#include "reference/varReference.h"

namespace {

using namespace entriestest;
using fabrication::ReferEntryWithIdentifierAndName;
using fabrication::ReferEntryWithIdentifierAndNames;
using fabrication::ReferEntryWithName;
using fabrication::ReferEntryWithNames;
using Mode = framework::ModelOfTableRefer;
using Lines = std::vector<std::string>;

class ReferEntryServerTest : public ReferServerTest {};

struct Persons : fabrication::Query {
    explicit Persons(ReferSchema& s) : Query(s.person), code(*this, s.personCode), names(*this, s.names) {}
    fabrication::StringValue code;
    fabrication::NamesValue names;
};

TEST_P(ReferEntryServerTest, SuggestsFromTwoCharactersAtMostTenNeverArchived)
{
    for (int i = 1; i <= 12; ++i)
        addBranch(com::String::formatted("Branch %02d", i).cString());
    const std::int32_t old = addBranch("Branch 00 old", nullptr, 1, 0, true);
    addBranch("Other");
    Staff staff(refer);
    ReferEntryWithName entry(root, staff.branch, staff.branch.name);
    written(entry);

    type(entry, "b");
    EXPECT_EQ(Lines{}, suggestions(entry));
    type(entry, "bR");
    const Lines shown = suggestions(entry);
    ASSERT_EQ(10u, shown.size());
    EXPECT_EQ("[Br]anch 01", shown.front());
    EXPECT_EQ("[Br]anch 10", shown.back());
    // The statement as each product runs it: the like ignores case, the rows are limited to 10.
    {
        com::AutoreleaseScope scope;
        odbc::CharN pattern(42);
        odbc::Command* command = database->queryCommand();
        auto limited = [&](std::int32_t kind) {
            return text(odbc::Command::limitedText(kind, entry.suggestionText(*command, pattern, kind), 10, 0));
        };
        const std::string tail = " and [Branch].[_archived] is null order by [Branch].[name]";
        EXPECT_EQ("select top 10 [Branch].[_identity], [Branch].[name] from [Branch] where [Branch].[name] like ?" +
                      tail,
                  limited(odbc::SqlServer));
        EXPECT_EQ("select first 10 [Branch].[_identity], [Branch].[name] from [Branch] where upper([Branch].[name]) "
                  "like upper(?)" +
                      tail,
                  limited(odbc::Firebird));
        EXPECT_EQ("select [Branch].[_identity], [Branch].[name] from [Branch] where [Branch].[name] ilike ?" + tail +
                      " limit 10",
                  limited(odbc::PostgreSql));
        command->reset();
    }
    // Also while the reference points at the archived row.
    entry.setIdentity(old);
    EXPECT_EQ("Branch 00 old", text(entry.text()));
    type(entry, "old");
    EXPECT_EQ(Lines{}, suggestions(entry));
    // Choosing a suggestion loads its row.
    type(entry, "other");
    entry.suggestionChosen(lastIdentity("Branch"));
    EXPECT_EQ(lastIdentity("Branch"), staff.branch.identity());
    EXPECT_EQ("Other", text(staff.branch.name.displayText()));
}

TEST_P(ReferEntryServerTest, TypedNameResolvesOnlyWhenOneRowHasIt)
{
    addBranch("Alpha");
    addBranch("Alpha");
    const std::int32_t beta = addBranch("Beta");
    Staff staff(refer);
    ReferEntryWithName entry(root, staff.branch, staff.branch.name);
    written(entry);

    type(entry, "Beta");
    EXPECT_TRUE(entry.check());
    EXPECT_EQ(beta, staff.branch.identity());
    EXPECT_EQ((std::vector<Report>{{false, true}, {false, true}}), root.reports);

    // Typing into a chosen row drops it at once.
    root.forget();
    type(entry, "Alph");
    EXPECT_TRUE(staff.branch.isNull());
    EXPECT_EQ((std::vector<Report>{{false, true}}), root.reports);
    type(entry, "Alpha");
    EXPECT_FALSE(entry.check());
    EXPECT_TRUE(staff.branch.isNull());
    EXPECT_EQ("Invalid Branch!", root.lastMessage());
    // Enter opens the picker instead; without a page "Selection page not available".
    root.forget();
    EXPECT_FALSE(entry.validate(true));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{ReferEntryWithName::SelectionPage, 0}}), root.asked);
    EXPECT_EQ("Selection page not available", root.lastMessage());
}

TEST_P(ReferEntryServerTest, BlankRequiredFieldAndPickers)
{
    const std::int32_t beta = addBranch("Beta");
    Staff staff(refer);
    ReferEntryWithName entry(root, staff.branch, staff.branch.name);
    written(entry);
    root.allowsEmpty = 0;

    EXPECT_FALSE(entry.validate(true));
    EXPECT_EQ(1u, root.asked.size());
    EXPECT_FALSE(entry.check());
    EXPECT_EQ("Branch cannot be left blank!", root.lastMessage());
    EXPECT_EQ(1u, root.asked.size());
    // An optional field left blank passes and stays null.
    root.allowsEmpty = 1;
    EXPECT_TRUE(entry.check());

    // A picker of the page's own runs instead of the selection page.
    int picked = 0;
    struct Picker {
        int* count;
        void pick(fabrication::ReferEntry* asked) { ++*count; }
    } picker{&picked};
    entry.setPicker(fabrication::ReferEntry::Picker(&picker, &Picker::pick));
    entry.buttonClicked();
    EXPECT_EQ(1, picked);
    EXPECT_EQ(1u, root.asked.size());

    // A picker that returns nothing changes nothing; a row returned is shown and reported.
    root.forget();
    bool accepted = true;
    entry.pickerClosed(nullptr, var::Classification::create(), accepted);
    com::Retained<var::Identity> none;
    none.adopt(new var::Identity(0));
    entry.pickerClosed(nullptr, none, accepted);
    com::Retained<var::Identity> answer;
    answer.adopt(new var::Identity(beta));
    EXPECT_TRUE(staff.branch.isNull());
    EXPECT_TRUE(root.reports.empty());
    entry.pickerClosed(nullptr, answer, accepted);
    EXPECT_EQ(beta, staff.branch.identity());
    EXPECT_EQ("Beta", text(entry.text()));
    EXPECT_EQ((std::vector<Report>{{false, true}}), root.reports);
    entry.clear();
    EXPECT_TRUE(staff.branch.isNull());
    EXPECT_EQ("", text(entry.text()));
}

TEST_P(ReferEntryServerTest, RestrictionsNarrowTheRows)
{
    const std::int32_t north = addRegion("North");
    const std::int32_t south = addRegion("South");
    addBranch("Bay North", nullptr, 1, north);
    addBranch("Bay South", nullptr, 0, south);
    addBranch("Bay Shut", nullptr, 0, north);

    {
        // Kind 2: a branch of the staff row's region, and nothing to choose before it is set.
        refer.restrict(Mode::RestrictField);
        Staff staff(refer);
        ReferEntryWithName region(root, staff.region, staff.region.name);
        ReferEntryWithName entry(root, staff.branch, staff.branch.name);
        written(region);
        written(entry);
        EXPECT_FALSE(entry.field()->isEnabled());
        region.setIdentity(south);
        EXPECT_TRUE(entry.field()->isEnabled());
        type(entry, "bay");
        EXPECT_EQ(Lines{"[Bay] South"}, suggestions(entry));
        region.setIdentity(north);
        EXPECT_EQ((Lines{"[Bay] North", "[Bay] Shut"}), suggestions(entry));
        // A typed name resolves within the region only.
        type(entry, "Bay South");
        EXPECT_FALSE(entry.check());
        type(entry, "Bay Shut");
        EXPECT_TRUE(entry.check());
        EXPECT_EQ("Bay Shut", text(staff.branch.name.displayText()));
        // The selection page learns the restricting identity.
        entry.openPicker();
        EXPECT_EQ(north, root.asked.back().second);
        // Clearing the region empties and disables the branch.
        region.clear();
        root.entryChanged(&region, true, false);
        EXPECT_TRUE(staff.branch.isNull());
        EXPECT_FALSE(entry.field()->isEnabled());
    }
    {
        refer.restrict(Mode::RestrictYes);
        Staff staff(refer);
        ReferEntryWithName entry(root, staff.branch, staff.branch.name);
        written(entry);
        type(entry, "bay");
        EXPECT_EQ(Lines{"[Bay] North"}, suggestions(entry));
        entry.openPicker();
        EXPECT_EQ(1, root.asked.back().second);
    }
    {
        refer.restrict(Mode::RestrictNo);
        Staff staff(refer);
        ReferEntryWithName entry(root, staff.branch, staff.branch.name);
        written(entry);
        type(entry, "bay");
        EXPECT_EQ((Lines{"[Bay] Shut", "[Bay] South"}), suggestions(entry));
    }
    refer.restrict(Mode::RestrictNone);
}

TEST_P(ReferEntryServerTest, IdentifierAndNameSearchesBoth)
{
    addBranch("Harbour", "H-01");
    addBranch("Hills", "X-77");
    addBranch("Central", "CH-9");
    Staff staff(refer);
    ReferEntryWithIdentifierAndName entry(root, staff.branch, staff.branch.code, staff.branch.name);
    written(entry);
    type(entry, "h");
    EXPECT_EQ(Lines{}, suggestions(entry));
    type(entry, "CH");
    EXPECT_EQ(Lines{"[CH]-9|Central"}, suggestions(entry));
    type(entry, "hA");
    EXPECT_EQ(Lines{"H-01|[Ha]rbour"}, suggestions(entry));
    entry.suggestionChosen(lastIdentity("Branch") - 2);
    EXPECT_EQ("H-01", text(entry.message()));
}

TEST_P(ReferEntryServerTest, PersonNamesMatchEveryWordPrefix)
{
    addPerson("Smith", "John", "Paul", "C100");
    addPerson("Smithers", "Mary", nullptr, "C200");
    addPerson("Jones", "John", nullptr, "X300");
    addPerson("SMITH", "anne");
    Staff staff(refer);
    ReferEntryWithNames entry(root, staff.person, staff.person.names);
    written(entry);

    type(entry, "smi jo");
    EXPECT_EQ(Lines{"[Smi]th, [Jo]hn Paul"}, suggestions(entry));
    type(entry, "JOHN");
    EXPECT_EQ((Lines{"Jones, [John]", "Smith, [John] Paul"}), suggestions(entry));
    // Digits and punctuation only separate words; a text without letters lists nothing.
    type(entry, "12 !!");
    EXPECT_EQ(Lines{}, suggestions(entry));
    type(entry, "smith,,ann3");
    EXPECT_EQ(Lines{"[SMITH], [ann]e"}, suggestions(entry));
    // The names read for the suggestions never stay in a null reference.
    EXPECT_TRUE(staff.person.names.family.isNull());
}

TEST_P(ReferEntryServerTest, IdentifierAndNamesKeepThePatternFirst)
{
    addPerson("Smith", "John", "Paul", "C100");
    addPerson("Smithson", "Mary", nullptr, "X200");
    addPerson("Jones", "Ann", nullptr, "C300");
    addPerson("Smithy", "Nobody");
    Staff staff(refer);
    ReferEntryWithIdentifierAndNames entry(root, staff.person, staff.person.code, staff.person.names);
    written(entry);
    type(entry, "c3");
    EXPECT_EQ(Lines{"[C3]00|Jones, Ann"}, suggestions(entry));
    type(entry, "smith");
    EXPECT_EQ((Lines{"C100|[Smith], John Paul", "X200|[Smith]son, Mary", "[Smith]y, Nobody"}), suggestions(entry));
    // The identifier is qualified, so a joined table with a column of its name cannot make it
    // ambiguous; the pattern ignores case on every server.
    {
        com::AutoreleaseScope scope;
        odbc::CharN pattern(42);
        fabrication::Names words;
        words.set(com::String("smith"));
        odbc::Command* command = database->queryCommand();
        const std::string sql = text(entry.suggestionText(*command, pattern, words, command->dbmsKind()));
        command->reset();
        EXPECT_NE(std::string::npos,
                  sql.find(isMariaDB() ? " where ([Person].[code] like ? or exists ("
                                       : " where ([Person].[code] ilike ? or [Person].[_identity] in ("))
            << sql;
    }
    // A page rule adds its parameter after the pattern.
    entry.addLikeStartsWith(staff.person.code, com::String("C"));
    EXPECT_EQ(Lines{"C100|[Smith], John Paul"}, suggestions(entry));
    type(entry, "c");
    EXPECT_EQ(Lines{}, suggestions(entry));
}

// A typed part that holds digits beside letters is an identifier: its letters alone are no name
// word, where "c1" listed everyone with a name word starting with "c". A part of digits alone
// still only separates the name words.
TEST_P(ReferEntryServerTest, ATypedIdentifierFindsNoNamesByItsLetters)
{
    addPerson("Smith", "John", nullptr, "C1");
    addPerson("Carter", "Cathy", nullptr, "X2");
    addPerson("Jones", "Ann", nullptr, "XC12");
    Staff staff(refer);
    ReferEntryWithIdentifierAndNames entry(root, staff.person, staff.person.code, staff.person.names);
    written(entry);
    const struct {
        const char* typed;
        Lines suggested;
    } cases[] = {
        {"c1", {"X[C1]2|Jones, Ann", "[C1]|Smith, John"}},
        {"Cathy c1", {}},
        {"cat 2", {"X2|Carter, [Cat]hy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(entry, c.typed);
        EXPECT_EQ(c.suggested, suggestions(entry));
        ReferEntryWithIdentifierAndNames filter(root, staff.person, staff.person.code, staff.person.names);
        filter.setFilter(true);
        written(filter);
        type(filter, c.typed);
        Persons query(refer);
        filter.fillRecord(query);
        EXPECT_EQ(int(c.suggested.size()), query.count());
    }
}

TEST_P(ReferEntryServerTest, FiltersPutTheirConditionsIntoQueries)
{
    addPerson("Smith", "John", nullptr, "C100");
    addPerson("Smithy", "Nobody");
    addPerson("Jones", "Ann", nullptr, "C300");
    Staff staff(refer);
    ReferEntryWithIdentifierAndNames entry(root, staff.person, staff.person.code, staff.person.names);
    entry.setFilter(true);
    written(entry);
    auto count = [&](const char* typed) {
        type(entry, typed);
        Persons query(refer);
        entry.fillRecord(query);
        return query.count();
    };
    // An empty filter hides nothing, not even the rows without an identifier.
    EXPECT_EQ(3, count(""));
    EXPECT_EQ(2, count("smi"));
    EXPECT_EQ(1, count("C3"));
    EXPECT_EQ(0, count("12"));
    EXPECT_TRUE(entry.check());

    ReferEntryWithNames names(root, staff.person, staff.person.names);
    written(names);
    type(names, "jo sm");
    Persons query(refer);
    names.fillRecord(query);
    EXPECT_EQ(1, query.count());
}

// The selection page of the test: it takes the entry's answer and text, and hands back the row
// chosen.
class BranchSelection : public qv::Page {
public:
    explicit BranchSelection(fabrication::ReferEntry& entry)
        : qv::Page("Select a Branch"), answer(entry.selectionAnswer()), typed(text(entry.text()))
    {}
    void choose(std::int32_t identity)
    {
        answer->setIdentity(identity);
        nextStep();
    }
    com::Retained<var::Identity> answer;
    std::string typed;
};

class StaffPage : public fabrication::EntryPage {
public:
    explicit StaffPage(ReferSchema& s)
        : EntryPage(com::String("Staff")), staff(s), branch(*this, staff.branch, staff.branch.name),
          region(*this, staff.region, staff.region.name)
    {}
    void writeBody(fabrication::SectWriter& writer) override
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(branch);
        form.writeEntry(region);
    }
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override
    {
        if (entry != &branch || action != ReferEntryWithName::SelectionPage)
            return nullptr;
        selection.adopt(new BranchSelection(branch));
        return selection;
    }

    Staff staff;
    ReferEntryWithName branch;
    ReferEntryWithName region;
    com::Retained<BranchSelection> selection;
};

TEST_P(ReferEntryServerTest, EnterOnABlankRequiredFieldChoosesOnTheSelectionPage)
{
    const std::int32_t beta = addBranch("Beta");
    refer.staffBranch->setNullable(false);
    com::Retained<StaffPage> page;
    page.adopt(new StaffPage(refer));
    show(page);
    ASSERT_EQ(fore(), page.get());
    ASSERT_TRUE(page->branch.focus());
    pump();
    headless->typeKey(platform::VK_RETURN, false, false);
    pump();
    pump();
    ASSERT_NE(nullptr, page->selection.get());
    EXPECT_EQ(fore(), page->selection.get());
    EXPECT_EQ(0, page->selection->answer->identity());
    page->selection->choose(beta);
    pump();
    pump();
    EXPECT_EQ(fore(), page.get());
    EXPECT_EQ(beta, page->staff.branch.identity());
    EXPECT_EQ("Beta", text(page->branch.text()));
    // Opened by Enter, the page moves on from the entry once it is back.
    qv::Glyph* focused = nullptr;
    ASSERT_TRUE(page->focus(focused));
    EXPECT_EQ(focused, page->region.field());
    refer.staffBranch->setNullable(true);
}

ODBC_ON_BOTH_SERVERS(ReferEntryServerTest);

}  // namespace
