// Persons with names and an address on MariaDB and PostgreSQL: the members read and write their
// own columns while the compounds write none, and the person search finds, in any case, only the
// persons whose names have a word beginning with each typed word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "PeopleTestSupport.h"
#include "odbc/odbcTransaction.h"
#include "records/Names.h"

namespace people_server_test {

using peopletest::People;
using peopletest::Person;

// Adds the tables of the person search to the server fixture: persons, the distinct words of their
// names, and the links between the two. savePerson fills all three and search reads them as the
// program's own word search does.
class PeopleServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        // The column lists come from the models, so the tables follow the fields that the records
        // save.
        recordtest::createTable(*command, isMariaDB(), "Person", peopletest::columnsOf(people.person).c_str());
        recordtest::createTable(*command, isMariaDB(), "Word", peopletest::columnsOf(people.word).c_str());
        recordtest::createTable(*command, isMariaDB(), "PersonNames",
                                peopletest::columnsOf(people.personNames).c_str());
        // The search matches a word by its beginning and ties it to a person; the two indexes
        // cover those columns.
        command->execute("create index [Word_word] on [Word] ([word])");
        command->execute("create index [PersonNames_person_word] on [PersonNames] ([person], [word])");
    }

    // A saved person, with the words of its names in the index.
    std::int32_t savePerson(const char* family, const char* given, const char* middle = nullptr)
    {
        com::AutoreleaseScope scope;
        Person person(people);
        person.names.family.set(family);
        person.names.given.set(given);
        person.names.middle.set(middle ? com::String(middle) : com::String());
        {
            odbc::Transaction transaction(database->alterCommand());
            person.save(transaction);
            transaction.commit();
        }
        // The name is cut by the same class that cuts the typed text, so both sides agree on what
        // a word is: "O'Brien" is stored as "O" and "Brien", and "Mary-Anne" as two words.
        fabrication::Names words;
        words.set(person.names.fullName());
        fabrication::Names::Iterate walk(words);
        com::String word;
        while (walk.next(word)) {
            // The word can stand between quotes as it is, since Names cuts runs of ASCII letters
            // and a word therefore holds no quote.
            std::string known = recordtest::firstColumn(
                database.get(),
                ("select [_identity] from [Word] where [word] = '" + std::string(word.cString()) + "'").c_str());
            // "(none)" is the answer when no row was found. A word is stored once and shared: the
            // second "John" links to the row of the first.
            if (known == "(none)") {
                run(("insert into [Word] ([_ordinal], [word]) values (0, '" + std::string(word.cString()) + "')")
                        .c_str());
                // The highest identity is that of the row just inserted, as nothing else adds
                // words in between.
                known = recordtest::firstColumn(database.get(), "select max([_identity]) from [Word]");
            }
            run(("insert into [PersonNames] ([_ordinal], [person], [word]) values (0, " +
                 std::to_string(person.identity()) + ", " + known + ")")
                    .c_str());
        }
        return person.identity();
    }

    // The persons the typed text finds, surname first, in the search's order.
    std::vector<std::string> search(const char* typed)
    {
        com::AutoreleaseScope scope;
        // Not a saved person: it lends its alias to the statement and its name values to the
        // result, into which each fetch reads.
        Person holder(people);
        fabrication::Names names;
        names.set(typed);
        com::String sql("select [Person].[_identity]");
        holder.names.writeSearchColumns(sql);
        // The condition follows directly, and writeWordSearch writes nothing for a text without
        // letters. The typed text therefore has to hold at least one word.
        sql.appendText(" from [Person] where ");
        odbc::Command* command = database->queryCommand();
        fabrication::NamesValue::writeWordSearch(sql, names, holder.alias(), command->dbmsKind());
        holder.names.writeSearchOrder(sql);
        // Column 1 is the identity, which is selected but not bound. The names follow it as
        // columns 2 to 4, in the order in which writeSearchColumns wrote them.
        std::uint16_t column = 1;
        holder.names.bindSearchColumns(*command, column);
        command->executeLimited(sql, 10, 0);
        std::vector<std::string> found;
        while (command->fetch())
            found.push_back(holder.names.surnameFirst().cString());
        // The command was bound to holder's buffers, and holder ends with this method, so the
        // command is reset first.
        command->reset();
        return found;
    }

    People people;
};

// Saves one person and checks the row twice: as raw columns, which shows what was stored, and
// through a second record, which shows that it is read back the same.
TEST_P(PeopleServerTest, MembersKeepTheirColumns)
{
    com::AutoreleaseScope scope;
    Person person(people);
    person.names.family.set("O'Brien");
    person.names.given.set("Mary");
    person.address.street1.set("1 Crown St");
    person.address.suburb.set("Surry Hills");
    person.address.postcode.set("2010");
    person.address.state.set(com::State(com::State::NSW));
    person.address.country.setAustralia();
    {
        odbc::Transaction transaction(database->alterCommand());
        person.save(transaction);
        transaction.commit();
    }
    // The capitals are in the column itself, not added when the value is shown.
    EXPECT_EQ("SURRY HILLS", recordtest::firstColumn(database.get(), "select [suburb] from [Person]"));
    EXPECT_EQ("1", recordtest::firstColumn(database.get(), "select [state] from [Person]"));
    // The middle name was not set, and an unset member is stored as NULL rather than as an empty
    // text.
    EXPECT_EQ("NULL", recordtest::firstColumn(database.get(), "select [middleNames] from [Person]"));

    // A new record, so that what it holds can only have come from the database.
    Person read(people);
    read.loadUsing(database->queryCommand(), person.identity());
    EXPECT_TRUE(read.names.sameAs(person.names));
    EXPECT_TRUE(read.address.sameAs(person.address));
    EXPECT_EQ("O'Brien, Mary", std::string(read.names.surnameFirst().cString()));
}

// Each typed word must begin some word of the person's names, in any order and any case. "smi jo"
// finds John Paul Smith, but not Mary Smithers, who has no word with "jo".
TEST_P(PeopleServerTest, SearchesByTheBeginningsOfNameWords)
{
    savePerson("Smith", "John", "Paul");
    savePerson("Smithers", "Mary");
    savePerson("Jones", "John");
    savePerson("Smith", "Anne");
    savePerson("O'Brien", "Mary-Anne");

    using Found = std::vector<std::string>;
    EXPECT_EQ((Found{"Smith, John Paul"}), search("smi jo"));
    EXPECT_EQ((Found{"Smith, John Paul"}), search("JOHN, SMITH"));
    // The rows come by surname, then given name: Anne Smith before John Smith, and both before
    // Smithers.
    EXPECT_EQ((Found{"Smith, Anne", "Smith, John Paul", "Smithers, Mary"}), search("SMI"));
    EXPECT_EQ((Found{"Jones, John", "Smith, John Paul"}), search("jo"));
    EXPECT_EQ((Found{"O'Brien, Mary-Anne", "Smithers, Mary"}), search("mary"));
    // Three words, "o", "brien" and "anne", which match the O, the Brien and the second half of
    // Mary-Anne.
    EXPECT_EQ((Found{"O'Brien, Mary-Anne"}), search("o'brien anne"));
    // Both words match persons, but no single person has both.
    EXPECT_EQ((Found{}), search("smi jones"));
    // One word may begin with both.
    EXPECT_EQ((Found{"Jones, John", "Smith, John Paul"}), search("jo joh"));
    // A quote in the typed text only separates words.
    EXPECT_EQ((Found{}), search("x' or 'a'='a"));
}

TEST_P(PeopleServerTest, TheSearchJoinsThePersonOfAReference)
{
    // A record over PersonNames with nothing but its reference to the person, which is enough to
    // have a join written from it.
    struct Link : fabrication::Record {
        explicit Link(People& people) : Record(people.personNames), person(*this, people.namesPerson, people) {}
        peopletest::PersonNamesRefer person;
    } link(people);
    com::String sql;
    // Without an alias the joined table goes by its own name. With one, as below, the table name
    // is followed by the alias, and the condition uses the alias.
    link.person.names.writeSearchJoin(sql, link);
    EXPECT_EQ(" inner join [Person] on [Person]._identity = [PersonNames].[person]", std::string(sql.cString()));
    link.person.joined().setAlias("Person1");
    // The writing methods append, so the text is emptied before each check.
    sql = "";
    link.person.names.writeSearchJoin(sql, link);
    EXPECT_EQ(" inner join [Person] [Person1] on [Person1]._identity = [PersonNames].[person]",
              std::string(sql.cString()));
    sql = "";
    link.person.names.writeSearchColumns(sql);
    // The selected columns carry the alias, while the order names them bare.
    link.person.names.writeSearchOrder(sql);
    EXPECT_EQ(", [Person1].[surname], [Person1].[givenName], [Person1].[middleNames] order by [surname], "
              "[givenName], [middleNames]",
              std::string(sql.cString()));
    // Names in the query's own table need no join.
    Person person(people);
    sql = "";
    person.names.writeSearchJoin(sql, person);
    EXPECT_EQ("", std::string(sql.text()));
}

ODBC_ON_BOTH_SERVERS(PeopleServerTest);

}  // namespace people_server_test
