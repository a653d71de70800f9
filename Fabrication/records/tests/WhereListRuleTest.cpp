// The list, null, archive, login, bracket, name and existence conditions: a table of each
// family's text and bound buffers (every statement run by both servers), the rows each selects on
// a small fixture of members, their roles and visits, and the refusals that leave a Where as it
// was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CompanionTestSupport.h"
#include "KindsTestSupport.h"
#include "OdbcServerFixture.h"
#include "TestDatabase.h"
#include "WhereTestSupport.h"
#include "odbc/odbcTransaction.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ConditionValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "records/WhereRules.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableNumber.h"

namespace where_list_rule_test {

using namespace recordtest;
using namespace fabrication;
using Item = framework::ModelOfChoiceItem;

// Members with a grade, a kind and a mentor (another member); their roles, each of a role type,
// and the notes that extend a role; their visits; the name word index.
struct ListSchema : CompanionSchema {
    // The default initialisers below have already made the tables when this body runs. The choice
    // fields and the classification are added here, the choice fields because they need lists that
    // the body fills first.
    ListSchema()
    {
        // The identities run from 1 to 9 in list order, so grade[i] has identity i + 1; the
        // expected texts in the tests rest on this.
        grades = kindstest::makeChoice("Grade",
                                       {{{"g1", "One", "1", "1"}},
                                        {{"g2", "Two", "2", "2"}},
                                        {{"g3", "Three", "3", "3"}},
                                        {{"g4", "Four", "4", "4"}},
                                        {{"g5", "Five", "5", "5"}},
                                        {{"g6", "Six", "6", "6"}},
                                        {{"g7", "Seven", "7", "7"}},
                                        {{"g8", "Eight", "8", "8"}},
                                        {{"g9", "Nine", "9", "9"}}});
        // Red also has identity 1, the same number as the first grade, so a test can tell whether
        // a rule looks at an item's list or just at its number.
        colours = kindstest::makeChoice("Colour", {{{"red", "Red", "R", "R"}}, {{"blue", "Blue", "B", "B"}}});
        framework::ModelOfChoice::Items::Iterate walk(grades);
        // Keeps the items in list order, which makes an index into the vector predict the number
        // written.
        while (Item* item = walk.next())
            grade.push_back(item);
        framework::ModelOfChoice::Items::Iterate other(colours);
        red = other.next();
        memberGrade = kindstest::choiceField(member, "grade", grades);
        memberKind = classification(member, "kind");
        roleGrade = kindstest::choiceField(role, "grade", grades);
        typeGrade = kindstest::choiceField(roleType, "grade", grades);
    }

    // The initialisers run in declaration order, so a table must stand above the fields and
    // references that name it; moving a line up could pass a pointer not yet set.
    T member = schematest::makeTable("Member", false, true);
    framework::ModelOfTableString* memberName = kindstest::stringField(member, "name", 20, true);
    framework::ModelOfTableNumber* memberAge = kindstest::nullableField<framework::ModelOfTableNumber>(member, "age");
    // Refers to its own table, so a query that also searches the mentored members needs a second
    // alias for Member.
    R memberMentor = kindstest::referField(member, "mentor", member, true);
    framework::ModelOfTableChoice* memberGrade = nullptr;
    framework::ModelOfTableClassification* memberKind = nullptr;

    T roleType = schematest::makeTable("RoleType", false);
    framework::ModelOfTableBoolean* typeActive =
        kindstest::nullableField<framework::ModelOfTableBoolean>(roleType, "active");
    framework::ModelOfTableChoice* typeGrade = nullptr;
    T role = schematest::makeTable("Role", false);
    R rolePerson = kindstest::referField(role, "person", member, false);
    // A role points to its type, so a join goes from the role's type field to the type's identity.
    R roleType_ = kindstest::referField(role, "type", roleType, true);
    framework::ModelOfTableNumber* roleLevel = kindstest::nullableField<framework::ModelOfTableNumber>(role, "level");
    framework::ModelOfTableChoice* roleGrade = nullptr;
    T note = schematest::makeTable("RoleNote", false);
    // Here the direction is reversed: the note points to the role it extends, so a join compares
    // the role's identity with this field.
    R noteRole = kindstest::referField(note, "role", role, false);
    framework::ModelOfTableNumber* noteScore = kindstest::nullableField<framework::ModelOfTableNumber>(note, "score");

    T visit = schematest::makeTable("Visit", false);
    R visitPerson = kindstest::referField(visit, "person", member, true);
    // Leads to Role and not to Member, which the refusal tests use as a reference to the wrong
    // table.
    R visitRole = kindstest::referField(visit, "role", role, true);
    framework::ModelOfTableString* visitPlace = kindstest::stringField(visit, "place", 20, true);

    framework::ModelOfChoice* grades = nullptr;
    framework::ModelOfChoice* colours = nullptr;
    std::vector<Item*> grade;
    Item* red = nullptr;
};

// The query most tests add their conditions to. Its values are built with the query as their
// container, and conditions that check their value accept one only from the query they are added
// to.
struct MemberQuery : Query {
    explicit MemberQuery(ListSchema& s)
        : Query(s.member), name(*this, s.memberName), age(*this, s.memberAge), grade(*this, s.memberGrade),
          kind(*this, s.memberKind), mentor(*this, s.memberMentor), mentees(*this, s.memberMentor)
    {}
    StringValue name;
    NumberValue age;
    ChoiceValue grade;
    ClassificationValue kind;
    fabrication::ReferValue mentor;
    // The members this member mentors: the same table, so aliased Member1.
    SubQuery mentees;
};

// The other query, for conditions that search within its rows. Its person refers to Member, so it
// can stand in such a condition on MemberQuery; its role cannot.
struct VisitQuery : Query {
    explicit VisitQuery(ListSchema& s)
        : Query(s.visit), person(*this, s.visitPerson), role(*this, s.visitRole), place(*this, s.visitPlace)
    {}
    fabrication::ReferValue person, role;
    StringValue place;
};

// A record rather than a query, so that a condition can compare with a row that has no identity
// yet and is saved later.
struct RoleType : Record {
    explicit RoleType(ListSchema& s) : Record(s.roleType), active(*this, s.typeActive) {}
    BooleanValue active;
};

// A value standing for the row a reverse value finds: its alias, a field of that row's table.
class FoundRow : public IntegerValue {
public:
    FoundRow(ValueContainer& container, framework::ModelOfTableField* model) : IntegerValue(container, model) {}
    // An alias that no table in the statement has, so the text shows where the rule took the alias
    // from. Such a statement cannot run, and its case says so.
    com::Atom* tableAlias() const override { return com::Atom::intern("Member9"); }
};

// Makes the tables of ListSchema and those of the name index on the server. The columns must agree
// with the schema's fields, since the statements built from the schema run against them. The
// identity and ordinal columns are not in these lists, though the inserts rely on them.
void createListTables(odbc::Command& command, bool mariaDB)
{
    // The two servers name the column type for a date with a time differently; the rest of the
    // column lists is common to both.
    const char* time = mariaDB ? "datetime" : "timestamp";
    // The joined string is a temporary that lives until the end of the whole call, so the pointer
    // taken from it stays valid for createTable.
    createTable(command, mariaDB, "Member",
                (std::string("[name] varchar(20) null, [age] integer null, [mentor] integer null, [grade] integer "
                             "null, [kind] varchar(1) null, [_archived] ") +
                 time + " null")
                    .c_str());
    // The boolean is kept as an integer, 1 for active and 0 for inactive, as the inserts and the
    // bound values have it.
    createTable(command, mariaDB, "RoleType", "[active] integer null, [grade] integer null");
    createTable(command, mariaDB, "Role",
                "[person] integer not null, [type] integer null, [level] integer null, [grade] integer null");
    createTable(command, mariaDB, "RoleNote", "[role] integer not null, [score] integer null");
    createTable(command, mariaDB, "Visit", "[person] integer null, [role] integer null, [place] varchar(20) null");
    // The words are stored once, and the two tables below link them to their owners, so several
    // people can share a word.
    createTable(command, mariaDB, "Word", "[word] varchar(40) null");
    createTable(command, mariaDB, "PersonNames", "[person] integer not null, [word] integer not null");
    createTable(command, mariaDB, "StudentNames", "[student] integer not null, [word] integer not null");
}

// What a rule binds of its own, in marker order: "int 3", "text AB", "NULL"; empty for nothing.
std::vector<std::string> ownBuffers(WhereRule* rule)
{
    // Null is written as its own word, so that a null buffer cannot pass for a 0 or an empty text.
    auto integer = [](const odbc::Integer& b) {
        return b.isNull() ? std::string("NULL") : "int " + std::to_string(b.value());
    };
    auto chars = [](const odbc::CharT& b) {
        return b.isNull() ? std::string("NULL") : "text " + std::string(b.text());
    };
    std::vector<std::string> answer;
    // The cast gives null both for another class and for a null rule, so a query without rules
    // yields an empty list. Plain text lists are read through this class too, as the expected
    // buffers of the "texts" cases show.
    if (auto* r = dynamic_cast<WhereClassificationIn*>(rule))
        for (int i = 0; i < r->count(); ++i)
            answer.push_back(chars(r->text(i)));
    // Covers the existence rules that hold a number of their own. Those comparing with a record or
    // a reference expect an empty list here although their statement has a marker.
    if (auto* r = dynamic_cast<WhereExistConst*>(rule))
        answer.push_back(integer(r->buffer()));
    // The text is the finished pattern: "Smi" appears as "text Smi%", and an empty name as "text
    // %".
    if (auto* r = dynamic_cast<WhereNameWord*>(rule))
        answer.push_back(chars(r->pattern()));
    return answer;
}

using Add = std::function<void(MemberQuery&)>;
using Buffers = std::vector<std::string>;
using Rows = std::vector<std::string>;

// A condition as it is written: its text after " where ", its own buffers and the number of
// parameters; run by the server unless its names do not exist there.
struct Written {
    std::string what;
    // Called with a fresh query for each case, so a condition must be added to the query passed in
    // and not to one captured outside.
    Add add;
    std::string text;
    Buffers buffers;
    // How far the counter moved while the text was written. It can be greater than the number of
    // own buffers, as for a comparison with a record.
    int parameters;
    // False for text naming an alias the statement does not have; the cases that leave it out run
    // on the server.
    bool run = true;
};

// The rows (names) a condition selects.
struct Selected {
    std::string what;
    Add add;
    // May be listed in any order, as both sides are compared sorted.
    Rows rows;
};

// Runs on both servers with the tables created anew by SetUp. The two expect functions walk tables
// of cases: one compares the text and what is bound, the other the rows selected.
class WhereListRuleTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        // Must come first, as the lines below already use the database it provides.
        OdbcServerTest::SetUp();
        com::AutoreleaseScope scope;
        createListTables(*database->queryCommand(), isMariaDB());
    }
    std::string conditions(MemberQuery& query, std::uint16_t& parameter, bool run = true)
    {
        return whereClause(database, query, parameter, run);
    }
    std::vector<std::string> names(MemberQuery& query) { return selectedTexts(database, query, query.name); }
    // Runs one insert and returns the identity of the new row. It suits statements whose first
    // bracketed name is the table.
    std::int32_t insert(const std::string& sql)
    {
        run(sql.c_str());
        // Takes the name between the first "[" and the next "]": "insert into [Role] ([_ordinal],
        // ..." gives "Role".
        std::string table = sql.substr(sql.find('[') + 1);
        table = table.substr(0, table.find(']'));
        // The highest identity is that of the row just added, as long as identities rise and
        // nothing else inserts into the table meanwhile.
        return std::stoi(firstColumn(database, ("select max([_identity]) from [" + table + "]").c_str()));
    }
    // A text with a backslash at its end, as a literal of the server's dialect.
    std::string endingInBackslash(const char* text) const
    {
        // Character 92 is the backslash. MariaDB by default reads a backslash in a literal as an
        // escape, which would swallow the closing quote, so the character is appended by a
        // function instead.
        return isMariaDB() ? std::string("concat('") + text + "', char(92))" : std::string("'") + text + "' || chr(92)";
    }
    // The login the test connection signed on with.
    std::string login() const
    {
        std::string connection = testsupport::connectionString(server(), databaseName);
        // The leading semicolon ties the match to the start of a key, so a longer key ending in
        // the same letters is not found by mistake. It also means that the key must not be the
        // first in the string.
        std::string key = isMariaDB() ? ";User=" : ";Username=";
        std::string rest = connection.substr(connection.find(key) + key.size());
        // Without a further semicolon find gives npos, and substr then takes the whole rest.
        return rest.substr(0, rest.find(';'));
    }

    void expectWritten(const std::vector<Written>& cases)
    {
        for (const Written& each : cases) {
            // A fresh query and a counter at 0 for each case, so that conditions and parameter
            // numbers do not carry over.
            MemberQuery query(schema);
            std::uint16_t parameters = 0;
            std::string written;
            // An exception from one case is reported under its name and the loop goes on;
            // otherwise the first failure would hide the results of the rest of the table.
            try {
                each.add(query);
                written = conditions(query, parameters, each.run);
            } catch (com::Exception& failure) {
                ADD_FAILURE() << each.what << ": " << failure.traceText().text();
                continue;
            }
            EXPECT_EQ(" where " + each.text, written) << each.what;
            // The counter started at 0, so it now equals the number of markers the text should
            // contain.
            EXPECT_EQ(each.parameters, parameters) << each.what;
            // The forms of an existence without a field condition keep a constant they never write.
            EXPECT_EQ(each.buffers, ownBuffers(query.Where::Rules::last())) << each.what;
        }
    }
    void expectRows(const std::vector<Selected>& cases)
    {
        for (const Selected& each : cases) {
            MemberQuery query(schema);
            each.add(query);
            // Copied because the cases are const. Sorting is needed since the place of the login's
            // name among the others depends on the connection.
            Rows expected = each.rows;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(expected, names(query)) << each.what;
        }
    }

    // Built together with the fixture, before SetUp runs; the queries take their tables and fields
    // from it.
    ListSchema schema;
};

// Shows which conditions write their values into the text and which bind them: choice items appear
// as numbers and use no parameter, while strings and codes become one marker each, bound in
// argument order.
TEST_P(WhereListRuleTest, EachListAndTestWritesItsTextAndBindsItsTexts)
{
    const std::vector<Item*>& g = schema.grade;
    // USER() on MariaDB returns the name with "@" and the host, so the part before the "@" is cut
    // out; session_user on PostgreSQL is the name alone.
    const char* login = isMariaDB() ? "SUBSTRING_INDEX(USER(), '@', 1)" : "session_user";
    const std::string like = isMariaDB() ? "like" : "ilike";
    // A name word: an exists on MariaDB, the owners' identities on PostgreSQL.
    auto nameWord = [&](const std::string& names, const std::string& owner) {
        // Tied to the outer row by the owner's column, so it is asked for one member at a time.
        // The word's pattern is its one marker.
        if (isMariaDB())
            return "exists (select * from [" + names + "] inner join [Word] on [Word].[_identity] = [" + names +
                "].[word] where [" + names + "].[" + owner + "] = [Member].[_identity] and [Word].[word] like ?)";
        // Not tied to the outer row: the inner select yields the owners of matching words, and the
        // member's identity is looked up among them. ilike ignores case.
        return "[Member].[_identity] in (select [" + names + "].[" + owner + "] from [" + names + "] where [" + names +
            "].[word] in (select [Word].[_identity] from [Word] where [Word].[word] ilike ?))";
    };
    // Not const, because the array forms are appended below. The items stay in argument order, as
    // "in 4" shows with (4, 2, 3, 1), and red of the other list is written as its number 1, so
    // these lists do not check where an item belongs.
    std::vector<Written> cases = {
        {"in 2", [&](MemberQuery& q) { q.addChoiceIn2(q.grade, g[0], g[1]); }, "[Member].[grade] in (1, 2)", {}, 0},
        {"in 3",
         [&](MemberQuery& q) { q.addChoiceIn3(q.grade, g[0], g[1], g[2]); },
         "[Member].[grade] in (1, 2, 3)",
         {},
         0},
        {"in 4",
         [&](MemberQuery& q) { q.addChoiceIn4(q.grade, g[3], g[1], g[2], g[0]); },
         "[Member].[grade] in (4, 2, 3, 1)",
         {},
         0},
        {"in 5",
         [&](MemberQuery& q) { q.addChoiceIn5(q.grade, g[0], g[1], g[2], g[3], g[4]); },
         "[Member].[grade] in (1, 2, 3, 4, 5)",
         {},
         0},
        {"in 6",
         [&](MemberQuery& q) { q.addChoiceIn6(q.grade, g[0], g[1], g[2], g[3], g[4], g[5]); },
         "[Member].[grade] in (1, 2, 3, 4, 5, 6)",
         {},
         0},
        {"in 7",
         [&](MemberQuery& q) { q.addChoiceIn7(q.grade, g[0], g[1], g[2], g[3], g[4], g[5], g[6]); },
         "[Member].[grade] in (1, 2, 3, 4, 5, 6, 7)",
         {},
         0},
        {"not in 2",
         [&](MemberQuery& q) { q.addChoiceNotIn2(q.grade, g[1], g[4]); },
         "[Member].[grade] not in (2, 5)",
         {},
         0},
        {"not in 3",
         [&](MemberQuery& q) { q.addChoiceNotIn3(q.grade, g[1], g[4], g[6]); },
         "[Member].[grade] not in (2, 5, 7)",
         {},
         0},
        {"not in 6",
         [&](MemberQuery& q) { q.addChoiceNotIn6(q.grade, g[0], g[1], g[2], g[3], g[4], g[5]); },
         "[Member].[grade] not in (1, 2, 3, 4, 5, 6)",
         {},
         0},
        {"an item of another list",
         [&](MemberQuery& q) { q.addChoiceNotIn2(q.grade, schema.red, g[8]); },
         "[Member].[grade] not in (1, 9)",
         {},
         0},
        {"texts 2",
         [](MemberQuery& q) { q.addStringIn2(q.name, "AB", "CD"); },
         "[Member].[name] in (?, ?)",
         {"text AB", "text CD"},
         2},
        {"texts 3, one empty",
         [](MemberQuery& q) { q.addStringNotIn3(q.name, "AB", "", "C"); },
         "[Member].[name] not in (?, ?, ?)",
         {"text AB", "text ", "text C"},
         3},
        {"texts 4",
         [](MemberQuery& q) { q.addStringIn4(q.name, "a", "b", "c", "d"); },
         "[Member].[name] in (?, ?, ?, ?)",
         {"text a", "text b", "text c", "text d"},
         4},
        {"codes 2",
         [](MemberQuery& q) { q.addClassificationIn2(q.kind, "11", "12"); },
         "[Member].[kind] in (?, ?)",
         {"text 11", "text 12"},
         2},
        {"codes not in 4",
         [](MemberQuery& q) { q.addClassificationNotIn4(q.kind, "A", "B", "C", "D"); },
         "[Member].[kind] not in (?, ?, ?, ?)",
         {"text A", "text B", "text C", "text D"},
         4},
        {"null", [](MemberQuery& q) { q.addNull(q.name); }, "[Member].[name] is null", {}, 0},
        {"not null", [](MemberQuery& q) { q.addNotNull(q.mentor); }, "[Member].[mentor] is not null", {}, 0},
        {"either null",
         [](MemberQuery& q) {
             // With false the conditions inside the bracket are joined by "or"; outside a bracket
             // they are joined by "and". The close() must follow, or later conditions would land
             // inside.
             q.open(false);
             q.addNull(q.name);
             q.addNull(q.kind);
             q.close();
         },
         "([Member].[name] is null or [Member].[kind] is null)",
         {},
         0},
        {"not archived", [](MemberQuery& q) { q.addNotArchived(); }, "[Member].[_archived] is null", {}, 0},
        {"login",
         [](MemberQuery& q) { q.addSystemUserEquals(q.name); },
         std::string("[Member].[name] = ") + login,
         {},
         0},
        {"not the login",
         [](MemberQuery& q) { q.addSystemUserNotEquals(q.name); },
         std::string("[Member].[name] <> ") + login,
         {},
         0},
        {"person name",
         [](MemberQuery& q) { q.addPersonNameLike(q, "Smi"); },
         nameWord("PersonNames", "person"),
         {"text Smi%"},
         1},
        {"student name, empty",
         [](MemberQuery& q) { q.addStudentNameLike(q, ""); },
         nameWord("StudentNames", "student"),
         {"text %"},
         1},
    };
    // The array forms, 1 to 9 items.
    for (int count = 1; count <= 9; ++count) {
        std::string list;
        // Builds the expected list with a separator before each number but the first: for 3 it is
        // "1, 2, 3".
        for (int i = 1; i <= count; ++i)
            list += (i > 1 ? ", " : "") + std::to_string(i);
        // The count is captured by value, because the lambda runs in expectWritten, after the loop
        // variable has gone. The grades are captured by reference and outlive the table.
        cases.push_back({"array of " + std::to_string(count),
                         [&g, count](MemberQuery& q) { q.addChoiceInArray(q.grade, g.data(), count); },
                         "[Member].[grade] in (" + list + ")",
                         {},
                         0});
    }
    // The pointer starts at the seventh grade, so a count of 1 lists just 7; the rule must start
    // from the pointer it is given.
    cases.push_back({"not in array",
                     [&g](MemberQuery& q) { q.addChoiceNotInArray(q.grade, g.data() + 6, 1); },
                     "[Member].[grade] not in (7)",
                     {},
                     0});
    // Adding 0 turns the column into an expression, which a plain index on the column does not
    // serve, while the rows selected stay the same. Starting at the second grade, two items give 2
    // and 3.
    cases.push_back({"filter in array",
                     [&g](MemberQuery& q) { q.addChoiceFilterInArray(q.grade, g.data() + 1, 2); },
                     "[Member].[grade] + 0 in (2, 3)",
                     {},
                     0});
    // The table is complete by now, and each condition is added, written and run here.
    expectWritten(cases);
}

// The alias of the Where changes after the not-archived test was added.
class RenamedWhere : public Where {
public:
    // Enough of a Where to write a condition without a query or a table.
    framework::ModelOfTable* whereModel() const override { return nullptr; }
    // Returns whatever the field holds at the moment of the call, so a rule that asked again when
    // writing would see the changed name.
    com::Atom* whereAlias() const override { return alias; }
    bool whereValueIsValid(const Value*) const override { return true; }
    com::Atom* alias = com::Atom::intern("Before");
};

TEST(WhereListRule, NotArchivedKeepsTheAliasOfItsAdding)
{
    // This test needs no server: the command serves as an argument for writing, and nothing is
    // executed on it.
    com::AutoreleaseScope scope;
    // Declared before the command that is given its address, so it is destroyed after it.
    com::Critical critical;
    com::Retained<odbc::Command> command;
    // The new command is handed over to the holder, which releases it at the end of the test.
    command.adopt(new odbc::Command(&critical));
    RenamedWhere where;
    where.addNotArchived();
    where.alias = com::Atom::intern("After");
    com::String text;
    std::uint16_t parameter = 0;
    where.write(text, *command, parameter, false);
    // The old name must appear: the alias is fixed when the condition is added, not when the text
    // is written.
    EXPECT_EQ(" where [Before].[_archived] is null", recordtest::text(text));
}

// Destroying a Where releases its rules first to last.
TEST(WhereListRule, DestroyingAWhereReleasesItsRulesInOrder)
{
    // Static because a member function of a local class cannot use an ordinary local variable of
    // the function around it.
    static std::vector<int> released;
    // Derives from a rule that already exists, so that only the destructor has to be written; the
    // number tells which rule is being released.
    struct Counted : WhereNotArchived {
        explicit Counted(int n) : number(n) {}
        ~Counted() override { released.push_back(number); }
        int number;
    };
    {
        // The inner block ends the life of the Where, and with it that of its rules, before the
        // list is compared.
        RenamedWhere where;
        for (int n = 1; n <= 3; ++n)
            where.addRule(new Counted(n));
    }
    // The outer parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<int>{1, 2, 3}), released);
}

TEST_P(WhereListRuleTest, TheOtherQuerysParametersAreNumberedWhereItsSelectStands)
{
    // Ann and Bob are both 30, so the age lets both through and it is the visit that decides
    // between them; Cat drops out by age.
    std::int32_t ann = insert("insert into [Member] ([_ordinal], [name], [age]) values (1, 'Ann', 30)");
    std::int32_t bob = insert("insert into [Member] ([_ordinal], [name], [age]) values (1, 'Bob', 30)");
    insert("insert into [Member] ([_ordinal], [name], [age]) values (1, 'Cat', 40)");
    for (auto [person, place] : {std::pair{ann, "Zoo"}, {bob, "Park"}})
        insert("insert into [Visit] ([_ordinal], [person], [place]) values (1, " + std::to_string(person) + ", '" +
               place + "')");
    MemberQuery query(schema);
    VisitQuery visits(schema);
    // The markers in text order are 30 for the age, "Park" and "Zoo" from the inner select, then
    // 99. The inner query's conditions are added after this one and before the last, and their
    // numbers must fall between the two as well.
    query.addNumberEquals(query.age, 30);
    visits.addStringNotEquals(visits.place, "Park");
    visits.addStringEquals(visits.place, "Zoo");
    // Keeps the members whose identity is among the persons of the selected visits. The reference
    // passed must belong to the visits query and lead to the member table.
    query.addInQuery(visits, visits.person);
    query.addNumberNotEquals(query.age, 99);
    std::uint16_t parameters = 0;
    EXPECT_EQ(" where [Member].[age] = ? and [Member].[_identity] in (select [Visit].[person] from [Visit] where "
              "[Visit].[place] <> ? and [Visit].[place] = ?) and [Member].[age] <> ?",
              conditions(query, parameters));
    // One counter runs through the outer and the inner conditions: 1 + 2 + 1.
    EXPECT_EQ(4, parameters);
    // Numbered in any other order, 30 would meet a place or "Zoo" an age.
    EXPECT_EQ((std::vector<std::string>{"Ann"}), names(query));
}

// Each of the five rows has its part: Ann and Bob have a grade and a kind, Cat has neither, one
// name ends in a backslash, and one member is named after the login and is archived.
TEST_P(WhereListRuleTest, ListsAndTestsSelectTheirRows)
{
    run("insert into [Member] ([_ordinal], [name], [grade], [kind]) values (1, 'Ann', 1, 'A')");
    run("insert into [Member] ([_ordinal], [name], [grade], [kind]) values (1, 'Bob', 2, 'B')");
    // Null in both columns: Cat must drop out of "in" and of "not in" alike, since comparing null
    // with a list gives neither true nor false in SQL.
    run("insert into [Member] ([_ordinal], [name], [grade], [kind]) values (1, 'Cat', NULL, NULL)");
    run(("insert into [Member] ([_ordinal], [name], [grade]) values (1, " + endingInBackslash("Dan") + ", 3)").c_str());
    // The one archived row, and the one whose name equals the signed-on user, so both tests have
    // exactly one member to tell apart.
    run(("insert into [Member] ([_ordinal], [name], [grade], [_archived]) values (1, '" + login() +
         "', 3, '2026-01-01')")
            .c_str());
    std::int32_t smith = insert("insert into [Word] ([_ordinal], [word]) values (1, 'Smith')");
    std::int32_t jones = insert("insert into [Word] ([_ordinal], [word]) values (1, 'Jones')");
    // These rows went in through run(), which gives no identity back here, so it is read by name
    // for the links below.
    std::int32_t ann = std::stoi(firstColumn(database, "select [_identity] from [Member] where [name] = 'Ann'"));
    std::int32_t bob = std::stoi(firstColumn(database, "select [_identity] from [Member] where [name] = 'Bob'"));
    // Ann gets Smith and Bob gets Jones; the others have no name words, so even the empty pattern,
    // which matches any word, does not find them.
    for (auto [person, word] : {std::pair{ann, smith}, {bob, jones}})
        run(("insert into [PersonNames] ([_ordinal], [person], [word]) values (1, " + std::to_string(person) + ", " +
             std::to_string(word) + ")")
                .c_str());
    const std::vector<Item*>& g = schema.grade;
    // Four characters in memory, as the backslash is doubled just for the C++ literal; it must
    // equal the name the server built with character 92.
    const std::string dan = "Dan\\";
    // The rows follow from the nulls as much as from the values. For the codes not in "A" and "C",
    // Ann is excluded by her "A", and Cat, Dan and the login's member have no kind, which leaves
    // Bob alone.
    expectRows({
        {"choice in", [&](MemberQuery& q) { q.addChoiceIn2(q.grade, g[0], g[2]); }, {"Ann", dan, login()}},
        {"choice not in", [&](MemberQuery& q) { q.addChoiceNotIn2(q.grade, g[0], g[2]); }, {"Bob"}},
        // A null grade plus 0 is null: the filter leaves Cat out as the plain list does.
        {"choice filter",
         [&](MemberQuery& q) { q.addChoiceFilterInArray(q.grade, g.data() + 1, 2); },
         {"Bob", dan, login()}},
        {"texts", [](MemberQuery& q) { q.addStringIn3(q.name, "Ann", "Cat", "Eve"); }, {"Ann", "Cat"}},
        {"codes not in", [](MemberQuery& q) { q.addClassificationNotIn2(q.kind, "A", "C"); }, {"Bob"}},
        // Written into the statement, "Dan\" would end its literal early on MariaDB and the next
        // text would run as SQL selecting every row; bound, each text matches exactly.
        {"a text ending in a backslash",
         [&](MemberQuery& q) { q.addStringIn2(q.name, dan.c_str(), ") or 1=1 -- "); },
         {dan}},
        {"null", [](MemberQuery& q) { q.addNull(q.kind); }, {"Cat", dan, login()}},
        {"not archived", [](MemberQuery& q) { q.addNotArchived(); }, {"Ann", "Bob", "Cat", dan}},
        {"the login", [](MemberQuery& q) { q.addSystemUserEquals(q.name); }, {login()}},
        {"not the login",
         [](MemberQuery& q) {
             q.addSystemUserNotEquals(q.name);
             // Joined by "and" to the login test. It takes out Cat, whose name passes but whose
             // grade is null, so the result shows both conditions at work.
             q.addNotNull(q.grade);
         },
         {"Ann", "Bob", dan}},
        {"a name word", [](MemberQuery& q) { q.addPersonNameLike(q, "Smi"); }, {"Ann"}},
        {"a name word in another case", [](MemberQuery& q) { q.addPersonNameLike(q, "sMI"); }, {"Ann"}},
        {"any name word", [](MemberQuery& q) { q.addPersonNameLike(q, ""); }, {"Ann", "Bob"}},
    });
}

// Tries arguments the conditions must refuse and names the assertion expected for each. A refusal
// must come before anything is added, or a half-checked condition would end up in the statement.
TEST_P(WhereListRuleTest, RefusalsLeaveTheWhereAsItWas)
{
    MemberQuery query(schema), another(schema);
    VisitQuery visits(schema), third(schema);
    const std::vector<Item*>& g = schema.grade;
    // Nine grades and the first one again make ten, one more than the rule takes: the count has to
    // stay below the size of its array.
    std::vector<Item*> ten(g);
    ten.push_back(g[0]);
    // A quote is refused in any position of a text list, although the texts are bound. The two
    // addInQuery cases differ in what is wrong: the first reference belongs to another query, the
    // second belongs to the right one but leads to Role.
    expectRefused(
        query,
        {
            {"value of another query", [&] { query.addChoiceIn2(another.grade, g[0], g[1]); },
             "whereValueIsValid(value)"},
            {"no items", [&] { query.addChoiceInArray(query.grade, g.data(), 0); },
             "count>0 && count<sizeOfArray(WhereChoiceIn::_array)"},
            {"ten items", [&] { query.addChoiceNotInArray(query.grade, ten.data(), 10); },
             "count>0 && count<sizeOfArray(WhereChoiceIn::_array)"},
            {"no array", [&] { query.addChoiceInArray(query.grade, nullptr, 2); }, "items"},
            {"a null item", [&] { query.addChoiceIn3(query.grade, g[0], g[1], nullptr); }, "Null pointer"},
            {"a quote first", [&] { query.addStringIn2(query.name, "O'Brien", "Smith"); }, "!a.has('\\'')"},
            {"a quote second", [&] { query.addClassificationNotIn3(query.kind, "A", "O'B", "C"); }, "!b.has('\\'')"},
            {"a quote fourth", [&] { query.addStringIn4(query.name, "A", "B", "C", "'"); }, "!d.has('\\'')"},
            {"refer of a third query", [&] { query.addInQuery(visits, third.person); }, "query.containsValue(refer)"},
            {"refer to another table", [&] { query.addInQuery(visits, visits.role); },
             "refer.model()->refer()==whereModel()"},
            {"null of another query", [&] { query.addNull(another.name); }, "whereValueIsValid(value)"},
            {"not null of another query", [&] { query.addNotNull(another.name); }, "whereValueIsValid(value)"},
        });
    // The login test asks nothing of its value.
    query.addSystemUserNotEquals(another.name);
    // The refused calls added nothing, so the rule found here comes from the login test, which
    // accepted a value of another query.
    EXPECT_NE(nullptr, query.Where::Rules::first());
}

// Compares the sub-select of the existence forms, which differ in three things: what the reference
// is compared with, whether a second table is joined, and whether a field is tested and with what.
TEST_P(WhereListRuleTest, EveryExistenceFormWritesItsSubSelect)
{
    const std::vector<Item*>& g = schema.grade;
    ListSchema& s = schema;
    // Has no identity yet; its cases check just the text and that there is one marker.
    RoleType unsaved(schema);
    MemberQuery elsewhere(schema);
    // Belongs to another query, so its identity cannot be named as a column of this statement and
    // has to be bound as a number.
    InjectValue injected(elsewhere, s.member);
    injected.identityBuffer().set(12);
    FoundRow found(elsewhere, s.memberName);
    // In these pieces [x] is the table holding the reference to the member, and [y] the joined
    // one. The outer column is left open, since it is the member's identity in some forms and its
    // mentor in others.
    const std::string role = "exists (select * from [Role] [x] where [x].[person] = ";
    const std::string typed = "exists (select * from [Role] [x] inner join [RoleType] [y] on [x].[type] = "
                              "[y].[_identity] where [x].[person] = ";
    // Joined the other way round from the type: the note refers to the role, so the role's
    // identity meets the note's field.
    const std::string noted = "exists (select * from [Role] [x] inner join [RoleNote] [y] on [x].[_identity] = "
                              "[y].[role] where [x].[person] = ";
    expectWritten({
        {"exists", [&](MemberQuery& q) { q.addExists(s.rolePerson); }, role + "[Member].[_identity])", {"int 0"}, 0},
        {"not exists",
         [&](MemberQuery& q) { q.addNotExists(s.rolePerson); },
         "not " + role + "[Member].[_identity])",
         {"int 0"},
         0},
        {"for a base value",
         [&](MemberQuery& q) { q.addExistsFor(q.mentor, s.rolePerson); },
         role + "[Member].[mentor])",
         {"int 0"},
         0},
        {"not for a base value",
         [&](MemberQuery& q) { q.addNotExistsFor(q.mentor, s.rolePerson); },
         "not " + role + "[Member].[mentor])",
         {"int 0"},
         0},
        {"not for a base row",
         [&](MemberQuery& q) { q.addNotExistsForReverse(found, s.rolePerson); },
         "not " + role + "[Member9].[_identity])",
         {"int 0"},
         0,
         false},
        {"not extended",
         [&](MemberQuery& q) { q.addNotExistsExtended(s.rolePerson, s.noteRole); },
         "not " + noted + "[Member].[_identity])",
         {"int 0"},
         0},
        {"field equals",
         [&](MemberQuery& q) { q.addExistsFieldEquals(s.rolePerson, s.roleLevel, 3); },
         role + "[Member].[_identity] and [x].[level]= ?)",
         {"int 3"},
         1},
        {"not field equals",
         [&](MemberQuery& q) { q.addNotExistsFieldEquals(s.rolePerson, s.roleLevel, 3); },
         "not " + role + "[Member].[_identity] and [x].[level]= ?)",
         {"int 3"},
         1},
        {"not field not equals",
         [&](MemberQuery& q) { q.addNotExistsFieldNotEquals(s.rolePerson, s.roleLevel, 2); },
         "not " + role + "[Member].[_identity] and [x].[level]<> ?)",
         {"int 2"},
         1},
        {"for, field equals",
         [&](MemberQuery& q) { q.addExistsForFieldEquals(q.mentor, s.rolePerson, s.roleLevel, 4); },
         role + "[Member].[mentor] and [x].[level]= ?)",
         {"int 4"},
         1},
        {"not for, field equals",
         [&](MemberQuery& q) { q.addNotExistsForFieldEquals(q.mentor, s.rolePerson, s.roleLevel, 4); },
         "not " + role + "[Member].[mentor] and [x].[level]= ?)",
         {"int 4"},
         1},
        {"choice",
         [&](MemberQuery& q) { q.addExistsChoiceEquals(s.rolePerson, s.roleGrade, g[1]); },
         role + "[Member].[_identity] and [x].[grade]= ?)",
         {"int 2"},
         1},
        {"not choice",
         [&](MemberQuery& q) { q.addNotExistsChoiceEquals(s.rolePerson, s.roleGrade, g[1]); },
         "not " + role + "[Member].[_identity] and [x].[grade]= ?)",
         {"int 2"},
         1},
        {"for, choice",
         [&](MemberQuery& q) { q.addExistsForChoiceEquals(q.mentor, s.rolePerson, s.roleGrade, g[2]); },
         role + "[Member].[mentor] and [x].[grade]= ?)",
         {"int 3"},
         1},
        {"not for, choice",
         [&](MemberQuery& q) { q.addNotExistsForChoiceEquals(q.mentor, s.rolePerson, s.roleGrade, g[2]); },
         "not " + role + "[Member].[mentor] and [x].[grade]= ?)",
         {"int 3"},
         1},
        {"choice in",
         [&](MemberQuery& q) { q.addExistsChoiceIn2(s.rolePerson, s.roleGrade, g[0], g[2]); },
         role + "[Member].[_identity] and [x].[grade] in (1, 3))",
         {},
         0},
        {"type true",
         [&](MemberQuery& q) { q.addExistsTypeFieldEquals(s.rolePerson, s.roleType_, s.typeActive, true); },
         typed + "[Member].[_identity] and [y].[active]= ?)",
         {"int 1"},
         1},
        {"not type false",
         [&](MemberQuery& q) { q.addNotExistsTypeFieldEquals(s.rolePerson, s.roleType_, s.typeActive, false); },
         "not " + typed + "[Member].[_identity] and [y].[active]= ?)",
         {"int 0"},
         1},
        {"for, type",
         [&](MemberQuery& q) {
             // The two options together: the roles are those of the mentor, and the field tested
             // is that of the role's type.
             q.addExistsForTypeFieldEquals(q.mentor, s.rolePerson, s.roleType_, s.typeActive, true);
         },
         typed + "[Member].[mentor] and [y].[active]= ?)",
         {"int 1"},
         1},
        {"not for, type",
         [&](MemberQuery& q) {
             q.addNotExistsForTypeFieldEquals(q.mentor, s.rolePerson, s.roleType_, s.typeActive, true);
         },
         "not " + typed + "[Member].[mentor] and [y].[active]= ?)",
         {"int 1"},
         1},
        // With a type join the item is not checked against the field's list.
        {"type, item of another list",
         [&](MemberQuery& q) { q.addExistsTypeChoiceEquals(s.rolePerson, s.roleType_, s.typeGrade, s.red); },
         typed + "[Member].[_identity] and [y].[grade]= ?)",
         {"int 1"},
         1},
        {"not type, choice",
         [&](MemberQuery& q) { q.addNotExistsTypeChoiceEquals(s.rolePerson, s.roleType_, s.typeGrade, g[4]); },
         "not " + typed + "[Member].[_identity] and [y].[grade]= ?)",
         {"int 5"},
         1},
        {"extended field",
         [&](MemberQuery& q) { q.addNotExistsExtendedFieldEquals(s.rolePerson, s.noteRole, s.noteScore, 5); },
         "not " + noted + "[Member].[_identity] and [y].[score]= ?)",
         {"int 5"},
         1},
        {"extended field, inject value of another query",
         [&](MemberQuery& q) {
             q.addNotExistsExtendedFieldEqualsValue(s.rolePerson, s.noteRole, s.noteScore, injected);
             // Changed after the condition was added. The expected buffer still holds 12, so the
             // rule keeps the number it found on adding.
             injected.identityBuffer().set(13);
         },
         "not " + noted + "[Member].[_identity] and [y].[score]= ?)",
         {"int 12"},
         1},
        {"record",
         [&](MemberQuery& q) { q.addExistsFieldEqualsRecord(s.rolePerson, s.roleType_, unsaved); },
         role + "[Member].[_identity] and [x].[type]= ?)",
         {},
         1},
        {"not record",
         [&](MemberQuery& q) { q.addNotExistsFieldEqualsRecord(s.rolePerson, s.roleType_, unsaved); },
         "not " + role + "[Member].[_identity] and [x].[type]= ?)",
         {},
         1},
        {"refer",
         [&](MemberQuery& q) { q.addExistsFieldEqualsRef(s.rolePerson, s.rolePerson, q.mentor); },
         role + "[Member].[_identity] and [x].[person]= ?)",
         {},
         1},
        {"not refer",
         [&](MemberQuery& q) { q.addNotExistsFieldEqualsRef(s.rolePerson, s.rolePerson, q.mentor); },
         "not " + role + "[Member].[_identity] and [x].[person]= ?)",
         {},
         1},
        {"for, record",
         [&](MemberQuery& q) { q.addExistsForFieldEqualsRecord(q.mentor, s.rolePerson, s.roleType_, unsaved); },
         role + "[Member].[mentor] and [x].[type]= ?)",
         {},
         1},
        {"not for, record",
         [&](MemberQuery& q) { q.addNotExistsForFieldEqualsRecord(q.mentor, s.rolePerson, s.roleType_, unsaved); },
         "not " + role + "[Member].[mentor] and [x].[type]= ?)",
         {},
         1},
        {"for, refer",
         [&](MemberQuery& q) { q.addExistsForFieldEqualsRef(q.mentor, s.rolePerson, s.rolePerson, q.mentor); },
         role + "[Member].[mentor] and [x].[person]= ?)",
         {},
         1},
        {"not for, refer",
         [&](MemberQuery& q) { q.addNotExistsForFieldEqualsRef(q.mentor, s.rolePerson, s.rolePerson, q.mentor); },
         "not " + role + "[Member].[mentor] and [x].[person]= ?)",
         {},
         1},
    });
    // A value of the query itself is compared as a column, and binds nothing.
    MemberQuery query(schema);
    // Built on the same query, unlike the injected value above, so the rule can write its column
    // in place of a marker.
    InjectValue own(query, s.member);
    query.addNotExistsExtendedFieldEqualsValue(s.rolePerson, s.noteRole, s.noteScore, own);
    std::uint16_t parameters = 0;
    // Written but not run, as the query's own text has to be compared here and not its rows. The
    // comparison is with [Member3], the alias of the value's own table within this query.
    EXPECT_EQ(" where not " + noted + "[Member].[_identity] and [y].[score] = [Member3].[_identity])",
              conditions(query, parameters, false));
    // A column on both sides leaves nothing to bind, so the counter stays where it was.
    EXPECT_EQ(0, parameters);
}

TEST_P(WhereListRuleTest, ExistenceRulesSelectTheOuterRows)
{
    // Ann mentors Bob and Cat, Dan mentors Eve. Roles: Bob level 2 of an active type, grade 1;
    // Cat no level, inactive, grade 2; Dan level 3, inactive, grade 1, with a note of score 5.
    auto member = [&](const char* name, std::int32_t mentor) {
        // A mentor of 0 means none and is written as NULL; a real 0 would be a reference to a row
        // that does not exist.
        return insert(std::string("insert into [Member] ([_ordinal], [name], [mentor]) values (1, '") + name + "', " +
                      (mentor ? std::to_string(mentor) : "NULL") + ")");
    };
    // Mentors go in before the members they mentor, because the identity that the insert returns
    // is needed for the reference.
    std::int32_t ann = member("Ann", 0);
    std::int32_t bob = member("Bob", ann);
    std::int32_t cat = member("Cat", ann);
    std::int32_t dan = member("Dan", 0);
    member("Eve", dan);
    std::int32_t active = insert("insert into [RoleType] ([_ordinal], [active]) values (1, 1)");
    std::int32_t inactive = insert("insert into [RoleType] ([_ordinal], [active]) values (1, 0)");
    // The level is passed as text, so that a role can be given "NULL" as well as a number.
    auto role = [&](std::int32_t person, std::int32_t type, const char* level, int grade) {
        return insert("insert into [Role] ([_ordinal], [person], [type], [level], [grade]) values (1, " +
                      std::to_string(person) + ", " + std::to_string(type) + ", " + level + ", " +
                      std::to_string(grade) + ")");
    };
    // Kept for the end of the test, where this role is moved to another type.
    std::int32_t bobRole = role(bob, active, "2", 1);
    role(cat, inactive, "NULL", 2);
    std::int32_t danRole = role(dan, inactive, "3", 1);
    // The one note, on Dan's role, so both "no note" cases must leave out Dan and nobody else.
    insert("insert into [RoleNote] ([_ordinal], [role], [score]) values (1, " + std::to_string(danRole) + ", 5)");

    const std::vector<Item*>& g = schema.grade;
    ListSchema& s = schema;
    // The negated forms keep members without any role, so Ann and Eve appear in most of them.
    // Cat's role has no level, and null <> 2 is not true in SQL, so Cat too counts as having no
    // role of another level.
    expectRows({
        {"exists", [&](MemberQuery& q) { q.addExists(s.rolePerson); }, {"Bob", "Cat", "Dan"}},
        {"not exists", [&](MemberQuery& q) { q.addNotExists(s.rolePerson); }, {"Ann", "Eve"}},
        {"field equals", [&](MemberQuery& q) { q.addExistsFieldEquals(s.rolePerson, s.roleLevel, 3); }, {"Dan"}},
        // No role with a level other than 2: a role without a level does not count.
        {"not exists, not equals",
         [&](MemberQuery& q) { q.addNotExistsFieldNotEquals(s.rolePerson, s.roleLevel, 2); },
         {"Ann", "Bob", "Cat", "Eve"}},
        {"choice", [&](MemberQuery& q) { q.addExistsChoiceEquals(s.rolePerson, s.roleGrade, g[0]); }, {"Bob", "Dan"}},
        {"choice in", [&](MemberQuery& q) { q.addExistsChoiceIn2(s.rolePerson, s.roleGrade, g[1], g[2]); }, {"Cat"}},
        {"active type",
         [&](MemberQuery& q) { q.addExistsTypeFieldEquals(s.rolePerson, s.roleType_, s.typeActive, true); },
         {"Bob"}},
        {"inactive type",
         [&](MemberQuery& q) { q.addExistsTypeFieldEquals(s.rolePerson, s.roleType_, s.typeActive, false); },
         {"Cat", "Dan"}},
        {"no role with a note",
         [&](MemberQuery& q) { q.addNotExistsExtended(s.rolePerson, s.noteRole); },
         {"Ann", "Bob", "Cat", "Eve"}},
        {"no note of score 5",
         [&](MemberQuery& q) { q.addNotExistsExtendedFieldEquals(s.rolePerson, s.noteRole, s.noteScore, 5); },
         {"Ann", "Bob", "Cat", "Eve"}},
        {"the mentor has a role", [&](MemberQuery& q) { q.addExistsFor(q.mentor, s.rolePerson); }, {"Eve"}},
        // Without a mentor, no role refers to it either.
        {"the mentor has no role",
         [&](MemberQuery& q) { q.addNotExistsFor(q.mentor, s.rolePerson); },
         {"Ann", "Bob", "Cat", "Dan"}},
        // Inside the mentees (the same table, aliased Member1) the rule tests the mentee's roles:
        // Ann mentors members with roles; Dan has a role but mentors Eve, who has none.
        {"mentors of members with a role",
         [&](MemberQuery& q) {
             // Added to the sub-query, so the roles are looked up for the mentored member and not
             // for the outer one; on the outer query the same call would ask about the mentor.
             q.mentees.addExists(s.rolePerson);
             // Turns the sub-query with its condition into an existence test on the outer query,
             // so the inner condition is added first.
             q.mentees.whereExists();
         },
         {"Ann"}},
    });

    // A record not saved yet has no identity: nothing refers to it, until it is saved and a role
    // takes its type.
    RoleType fresh(schema);
    // Both queries are built once and used before and after the save, to show that the conditions
    // follow the record.
    MemberQuery exists(schema), notExists(schema);
    exists.addExistsFieldEqualsRecord(s.rolePerson, s.roleType_, fresh);
    notExists.addNotExistsFieldEqualsRecord(s.rolePerson, s.roleType_, fresh);
    // The missing identity is compared as null, which equals nothing: no role qualifies, so the
    // plain form selects nobody and the negated one selects all five.
    EXPECT_EQ(Rows{}, names(exists));
    EXPECT_EQ((Rows{"Ann", "Bob", "Cat", "Dan", "Eve"}), names(notExists));
    {
        // The block ends the transaction and releases what the save left in the scope before the
        // later statements run.
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        fresh.active.storage().set(1);
        fresh.save(transaction);
        // Without the commit the new type would not be kept, and the role below must refer to its
        // identity.
        transaction.commit();
    }
    // Bob's role moves from the active type to the new one, so exactly one role now refers to the
    // record.
    run(("update [Role] set [type] = " + std::to_string(fresh.identity()) +
         " where [_identity] = " + std::to_string(bobRole))
            .c_str());
    // No condition was added again: the rule reads the record's identity when the query runs,
    // unlike the injected value, whose number is taken on adding.
    EXPECT_EQ(Rows{"Bob"}, names(exists));
    EXPECT_EQ((Rows{"Ann", "Cat", "Dan", "Eve"}), names(notExists));
}

// Each case breaks one check and names its expression; the case with two wrong arguments fixes
// their order, the reference before the field. The field must belong to the joined table if there
// is a join, and otherwise to the table that holds the reference.
TEST_P(WhereListRuleTest, ExistenceChecksRunInOrderAndLeaveTheWhereAsItWas)
{
    MemberQuery query(schema), another(schema);
    ListSchema& s = schema;
    const std::vector<Item*>& g = schema.grade;
    expectRefused(
        query,
        {
            {"no refer", [&] { query.addExists(nullptr); }, "Null pointer"},
            {"refer to another table", [&] { query.addExists(s.visitRole); }, "refer->refer()==whereModel()"},
            {"refer beside the base", [&] { query.addExistsFor(query.mentor, s.visitRole); },
             "refer->refer()==base.model()->refer()"},
            {"no type", [&] { query.addExistsTypeFieldEquals(s.rolePerson, nullptr, s.typeActive, true); },
             "Null pointer"},
            {"type of another table",
             [&] { query.addExistsTypeFieldEquals(s.rolePerson, s.visitRole, s.typeActive, true); },
             "type->table()==refer->table()"},
            {"extend of another table", [&] { query.addNotExistsExtended(s.rolePerson, s.visitPerson); },
             "extend->refer()==refer->table()"},
            {"a field of x with a type join",
             [&] { query.addExistsTypeFieldEquals(s.rolePerson, s.roleType_, s.roleLevel, true); },
             "field->table()==type->refer()"},
            {"a field of x with an extend join",
             [&] { query.addNotExistsExtendedFieldEquals(s.rolePerson, s.noteRole, s.roleLevel, 1); },
             "field->table()==extend->table()"},
            {"a field of another table", [&] { query.addExistsFieldEquals(s.rolePerson, s.noteScore, 1); },
             "field->table()==refer->table()"},
            // The refer is checked before the field.
            {"both wrong", [&] { query.addExistsFieldEquals(s.visitRole, s.noteScore, 1); },
             "refer->refer()==whereModel()"},
            {"an item of another list", [&] { query.addExistsChoiceEquals(s.rolePerson, s.roleGrade, s.red); },
             "as->choice()==field->choice()"},
            {"no item", [&] { query.addNotExistsChoiceEquals(s.rolePerson, s.roleGrade, nullptr); }, "Null pointer"},
            {"second item of another list", [&] { query.addExistsChoiceIn2(s.rolePerson, s.roleGrade, g[0], s.red); },
             "b->choice()==field->choice()"},
        });
}

// Parameterised tests run only once they are instantiated, here for both servers. The two tests
// written with plain TEST above do not depend on it.
ODBC_ON_BOTH_SERVERS(WhereListRuleTest);

}  // namespace where_list_rule_test
