// The texts of the row statements and the numbers their values are bound under. Binding needs a
// live statement, so the statements are written on a real server's command, and not run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "RecordTestSupport.h"
#include "records/SqlSelect.h"

namespace record_statement_test {

using namespace recordtest;

// Compares the SQL that records write, and the parameter numbers they take, with literal
// expectations. Each test passes check a table of cases. A case's write callback builds a record
// from the shared schema, lets it write into the command, text and counter it is handed, and
// returns the numbers its values report in boundAs. check then compares the text, those numbers
// and the final counter. The record has to write before boundAs is read, since the number is given
// during the writing.
class RecordStatementTest : public OdbcServerTest {
protected:
    struct Case {
        // The counter is passed by reference and runs on through the whole statement, so it ends
        // at the number of question marks in the text.
        const char* what;
        // Writes the statement; answers the parameter numbers of the values of interest.
        std::function<std::vector<int>(odbc::Command&, com::String&, std::uint16_t&)> write;
        // The whole statement, compared exactly: a changed space, column order or bracket fails
        // the case.
        const char* expected;
        // A 0 marks a value that the statement left unbound, as in {0, 1} where only the second
        // value is written. The select cases put the column count here instead, and cases with
        // nothing to look at leave it empty.
        std::vector<int> numbers;
        // Counts every parameter, including identity, row version and container, which have no
        // entry in numbers. The plain update has numbers {1, 2} but 4 parameters.
        int parameters;
    };

    void check(const std::vector<Case>& cases)
    {
        for (const Case& each : cases) {
            // One scope for each case, so that autoreleased objects don't pile up over the table.
            com::AutoreleaseScope scope;
            odbc::Command* command = database->queryCommand();
            com::String sql;
            // Starts at zero for each case, which gives the first bound value the number 1.
            std::uint16_t parameter = 0;
            std::vector<int> numbers = each.write(*command, sql, parameter);
            // EXPECT rather than ASSERT: after a mismatch the other two comparisons, the reset and
            // the remaining cases still run, and what tells which case failed.
            EXPECT_EQ(each.expected, text(sql)) << each.what;
            EXPECT_EQ(each.numbers, numbers) << each.what;
            EXPECT_EQ(each.parameters, parameter) << each.what;
            // The record was a local of the write callback and is already destroyed here, so the
            // command is cleared without being executed.
            command->reset();
        }
    }

    // gtest builds a new fixture for each test, so a field that one test adds to the schema, such
    // as mentor in SuperRecord, doesn't reach the others.
    Schema schema;
};

TEST_P(RecordStatementTest, PlainTable)
{
    // Gives the record the identity and row version of a stored row, which the where clauses of
    // update and delete need. Both are bound, so 5 and 3 never show up in the expected texts.
    auto loaded = [](Person& p) {
        p.identityBuffer().set(5);
        p.rowVersion().set(3);
    };
    check({
        {"insert",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Person p(schema);
             p.writeInsert(sql, c, n, false);
             return std::vector<int>{p.name.boundAs, p.age.boundAs};
         },
         "insert into [Person] ([_ordinal], [name], [age]) values (1, ?, ?)",
         {1, 2},
         2},
        {"insert with the identity issued before",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Person p(schema);
             // With true the identity becomes a parameter ahead of the fields: it takes 1, which
             // moves name to 2 and age to 3. The row version of a new row is the literal 1 and
             // takes no number.
             p.writeInsert(sql, c, n, true);
             return std::vector<int>{p.name.boundAs, p.age.boundAs};
         },
         "insert into [Person] ([_ordinal], [_identity], [name], [age]) values (1, ?, ?, ?)",
         {2, 3},
         3},
        {"insert continuing a row",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Person p(schema);
             odbc::Integer container(9);
             // The container's identity goes in between the row's own identity and the fields:
             // identity 1, friendOf 2, name 3, age 4.
             p.writeInsert(sql, c, n, true, &container, schema.friendOf);
             return std::vector<int>{p.name.boundAs, p.age.boundAs};
         },
         "insert into [Person] ([_ordinal], [_identity], [friendOf], [name], [age]) values (1, ?, ?, ?, ?)",
         {3, 4},
         4},
        {"update",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Person p(schema);
             loaded(p);
             // The set list is bound before the where clause: name 1, age 2, then identity 3 and
             // row version 4. The row version is raised in SQL from the column itself, so only its
             // old value is a parameter.
             p.writeUpdate(sql, c, n, 0, 1);
             return std::vector<int>{p.name.boundAs, p.age.boundAs};
         },
         "update [Person] set [_ordinal] = [_ordinal] + 1, [name] = ?, [age] = ? where [_identity] = ? and "
         "[_ordinal] = ?",
         {1, 2},
         4},
        {"update of one value",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Person p(schema);
             loaded(p);
             // Only age is set, so it takes 1 and name keeps 0. Identity and row version follow as
             // 2 and 3, and the row version is raised here too.
             p.writeUpdateValue(sql, c, n, p.age);
             return std::vector<int>{p.name.boundAs, p.age.boundAs};
         },
         "update [Person] set [_ordinal] = [_ordinal] + 1, [age] = ? where [_identity] = ? and [_ordinal] = ?",
         {0, 1},
         3},
        {"delete",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Person p(schema);
             loaded(p);
             p.writeDelete(sql, c, n);
             return std::vector<int>{};
         },
         "delete from [Person] where [_identity]=? and [_ordinal]=?",
         {},
         2},
        {"delete without a row version",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Person p(schema);
             // Only the identity is set. With no row version the delete drops that condition,
             // leaving one parameter, and would match the row at whatever version it has.
             p.identityBuffer().set(5);
             p.writeDelete(sql, c, n);
             return std::vector<int>{};
         },
         "delete from [Person] where [_identity]=?",
         {},
         1},
        {"key conditions",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Person p(schema);
             // The first condition opens with where and the second with and, so both calls must
             // share the same text and counter. The leading space lets the result follow a
             // statement directly.
             p.name.writeKeyCondition(sql, c, n);
             p.age.writeKeyCondition(sql, c, n);
             return std::vector<int>{p.name.boundAs, p.age.boundAs};
         },
         " where [name] = ? and [age] = ?",
         {1, 2},
         2},
    });
}

TEST_P(RecordStatementTest, TimestampsAndSingleton)
{
    auto loaded = [](Setting& s) {
        s.identityBuffer().set(1);
        s.rowVersion().set(1);
    };
    check({
        {"insert",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Setting s(schema);
             // The timestamps are SQL expressions and _singleton is the literal 0. None of them
             // takes a parameter, so value is still number 1.
             s.writeInsert(sql, c, n, false);
             return std::vector<int>{s.value.boundAs};
         },
         "insert into [Setting] ([_ordinal], [_created], [_modified], [_singleton], [value]) values (1, "
         "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 0, ?)",
         {1},
         1},
        {"update touching _modified",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Setting s(schema);
             loaded(s);
             // The last argument decides whether _modified is set. In the Person update the same 1
             // adds nothing, as that statement has no such column.
             s.writeUpdate(sql, c, n, 0, 1);
             return std::vector<int>{s.value.boundAs};
         },
         "update [Setting] set [_ordinal] = [_ordinal] + 1, [_modified] = CURRENT_TIMESTAMP, [value] = ? where "
         "[_identity] = ? and [_ordinal] = ?",
         {1},
         3},
        {"update leaving _modified",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Setting s(schema);
             loaded(s);
             s.writeUpdate(sql, c, n, 0, 0);
             return std::vector<int>{s.value.boundAs};
         },
         "update [Setting] set [_ordinal] = [_ordinal] + 1, [value] = ? where [_identity] = ? and [_ordinal] = ?",
         {1},
         3},
        {"update of one value",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Setting s(schema);
             loaded(s);
             // Writing a single value leaves _modified alone, giving the same text as the full
             // update with 0 as its last argument.
             s.writeUpdateValue(sql, c, n, s.value);
             return std::vector<int>{s.value.boundAs};
         },
         "update [Setting] set [_ordinal] = [_ordinal] + 1, [value] = ? where [_identity] = ? and [_ordinal] = ?",
         {1},
         3},
    });
}

// The memory field takes part in no statement; the immutable one only in inserts, in saveAll and
// where its value asks to be written.
TEST_P(RecordStatementTest, MemoryAndImmutableFields)
{
    auto loaded = [](Enrolment& r) {
        r.identityBuffer().set(2);
        r.rowVersion().set(4);
    };
    check({
        {"insert",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Enrolment r(schema);
             r.writeInsert(sql, c, n, false);
             // note is skipped without using up a number: code is 1, fee is 2, and note stays 0.
             return std::vector<int>{r.code.boundAs, r.note.boundAs, r.fee.boundAs};
         },
         "insert into [Enrolment] ([_ordinal], [code], [fee]) values (1, ?, ?)",
         {1, 0, 2},
         2},
        {"save",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Enrolment r(schema);
             loaded(r);
             r.writeUpdate(sql, c, n, 0, 1);
             return std::vector<int>{r.code.boundAs, r.note.boundAs, r.fee.boundAs};
         },
         "update [Enrolment] set [_ordinal] = [_ordinal] + 1, [fee] = ? where [_identity] = ? and [_ordinal] = ?",
         {0, 0, 1},
         3},
        {"saveAll",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Enrolment r(schema);
             loaded(r);
             // The 1 before the last argument is what brings the immutable code into the set list.
             // It comes ahead of fee, which moves from 1 to 2.
             r.writeUpdate(sql, c, n, 1, 1);
             return std::vector<int>{r.code.boundAs, r.note.boundAs, r.fee.boundAs};
         },
         "update [Enrolment] set [_ordinal] = [_ordinal] + 1, [code] = ?, [fee] = ? where [_identity] = ? and "
         "[_ordinal] = ?",
         {1, 0, 2},
         4},
        {"save with the immutable value asking to be written",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Enrolment r(schema);
             loaded(r);
             // Has to be set before writeUpdate. It gives the same text as saveAll here, but
             // through this one value instead of the whole record.
             r.code.setWriteImmutable(true);
             r.writeUpdate(sql, c, n, 0, 1);
             return std::vector<int>{r.code.boundAs, r.note.boundAs, r.fee.boundAs};
         },
         "update [Enrolment] set [_ordinal] = [_ordinal] + 1, [code] = ?, [fee] = ? where [_identity] = ? and "
         "[_ordinal] = ?",
         {1, 0, 2},
         4},
        {"select columns and column reference",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Enrolment r(schema);
             fabrication::SqlSelect select(false);
             // The 2 declares how many columns the head already holds. code and fee bring the
             // count to 4, while the memory field note adds none.
             select.setHead(2, "select [Enrolment].[_identity], [Enrolment].[_ordinal]");
             std::uint16_t column = 0;
             r.writeSelectColumns(select, c, column);
             select.from(r.table());
             select.appendText(" order by ");
             // A reference can still be written for the memory field, although it is not among the
             // selected columns. It binds nothing, so the parameter count stays 0.
             r.note.columnReference(select, c, n);
             sql = select.text();
             return std::vector<int>{select.columnCount()};
         },
         "select [Enrolment].[_identity], [Enrolment].[_ordinal], [Enrolment].[code], [Enrolment].[fee] from "
         "[Enrolment] order by [Enrolment].[note]",
         {4},
         0},
    });
}

// A row that extends a Person row selects it through an inner join and binds its identity into
// its own insert; a Person value joined into a Person record takes the next alias.
TEST_P(RecordStatementTest, SuperRecord)
{
    check({
        {"select columns",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Student s(schema);
             fabrication::SqlSelect select(false);
             select.setHead(2, "select [Student].[_identity], [Student].[_ordinal]");
             std::uint16_t column = 0;
             s.writeSelectColumns(select, c, column);
             // The join is found while the columns are written but must stand after the table
             // name, so from comes after writeSelectColumns. Of the 7 columns, 2 are the head, 4
             // belong to Person and 1 is school.
             select.from(s.table());
             sql = select.text();
             return std::vector<int>{select.columnCount()};
         },
         "select [Student].[_identity], [Student].[_ordinal], [Person].[_identity], [Person].[_ordinal], "
         "[Person].[name], [Person].[age], [Student].[school] from [Student] inner join [Person] on "
         "[Person].[_identity] = [Student].[person]",
         {7},
         0},
        {"insert",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             Student s(schema);
             // Only the Person row's identity goes into this insert, as parameter 1 ahead of
             // school as 2. Person's own name and age are not part of the statement.
             s.writeInsert(sql, c, n, false);
             return std::vector<int>{s.school.boundAs};
         },
         "insert into [Student] ([_ordinal], [person], [school]) values (1, ?, ?)",
         {2},
         2},
        {"aliased super join",
         [&](odbc::Command& c, com::String& sql, std::uint16_t& n) {
             // A Person record whose super value is again a Person, reached through mentor. The
             // outer table already uses the plain name, so the joined one becomes Person1 in its
             // columns and in the join condition.
             struct Clone : fabrication::Record {
                 Clone(Schema& s, framework::ModelOfTableRefer* mentor) : Record(s.person), person(*this, mentor, s) {}
                 fabrication::SuperValueOf<Person> person;
             } clone(schema, Schema::referTo(schema.person, "mentor", schema.person));
             fabrication::SqlSelect select(false);
             std::uint16_t column = 0;
             // No head was set, so the text begins with the comma that separates these columns
             // from earlier ones.
             clone.person.writeSelectColumn(select, c, column);
             select.from(clone.table());
             sql = select.text();
             return std::vector<int>{};
         },
         ", [Person1].[_identity], [Person1].[_ordinal], [Person1].[name], [Person1].[age] from [Person] inner join "
         "[Person] [Person1] on [Person1].[_identity] = [Person].[mentor]",
         {},
         0},
    });
}

// Runs each test above on both servers. The cases don't branch on the server, so the same texts
// and numbers must come out on both.
ODBC_ON_BOTH_SERVERS(RecordStatementTest);

}  // namespace record_statement_test
