// Persons and the records that extend them, organisations, users and roles on real MariaDB and
// PostgreSQL servers: a student goes in with its person in one transaction, the AVETMISS lists
// hold a row per code, each class's row comes back as it was saved, the first page of a search by
// name words holds the plain condition's rows, and a student's identifier trigrams follow it.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "RecordServerSupport.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "platform/System.h"
#include "recordclasses/PersonWords.h"
#include "recordclasses/alter/ContactAlter.h"
#include "recordclasses/alter/DefaultEntryPermissionAlter.h"
#include "recordclasses/alter/DefaultEventPermissionAlter.h"
#include "recordclasses/alter/EmployerAlter.h"
#include "recordclasses/alter/EntryPermissionAlter.h"
#include "recordclasses/alter/EventPermissionAlter.h"
#include "recordclasses/alter/PersonAlter.h"
#include "recordclasses/alter/RoleAlter.h"
#include "recordclasses/alter/StudentAlter.h"
#include "recordclasses/alter/StudentAvetmissAlter.h"
#include "recordclasses/alter/UserAlter.h"
#include "recordclasses/alter/VSRSubmissionAlter.h"
#include "records/LikeIgnoringCase.h"
#include "records/Names.h"
#include "records/NamesValue.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableChoice.h"

namespace {

using namespace recordclassestest;

// A word of letters no other test program run has used: the words of a name are letters alone.
std::string newWord(const char* head)
{
    static int counter = 0;
    std::string word = head;
    for (int left = ++counter + int(platform::system::processId() % 100000) * 1000; left > 0; left /= 26)
        word += char('a' + left % 26);
    return word;
}

void address(fabrication::AddressValue& value)
{
    value.street1.set("1 Main Street");
    value.country.setAustralia();
    value.postcode.set("3000");
    value.state.setItemNumber(2);
    value.suburb.set("MELBOURNE");
}

// The rows of a child list, in order.
template <class List>
auto rowsOf(List& list)
{
    std::vector<decltype(list.first())> found;
    typename List::Iterate walk(list);
    while (auto* row = walk.next())
        found.push_back(row);
    return found;
}

// A person's names and its gender, which every person has.
void named(PersonAlter& record, const char* given, const char* family)
{
    names(record.name, given, family);
    record.name.middle.set("");
    record.gender.setItem(schema::item::Gender_female);
}

// A student number no other student of the test program has.
std::string studentNumber()
{
    static int last = 0;
    return "T" + std::to_string(platform::system::processId() % 10000) + "_" + std::to_string(++last);
}

// Each value's column with its text, where the value kind shows one.
std::vector<std::string> valueNames(fabrication::ValueContainer& container)
{
    std::vector<std::string> names;
    for (fabrication::ValueContainer::Values::Iterate walk(&container); fabrication::Value* value = walk.next();) {
        std::string shown;
        try {
            shown = text(value->displayText());
        } catch (com::Exception&) {
            shown = "(no text)";
        }
        names.push_back(text(value->name()->text()) + "=" + shown);
    }
    return names;
}

class PersonServer : public SchemaServerTest {
protected:
    // Runs the test's body; a failure of ours is reported with its trace.
    void reported(const std::function<void()>& body)
    {
        try {
            body();
        } catch (com::Exception& failure) {
            FAIL() << text(failure.traceText());
        }
    }
    void save(fabrication::Record& record)
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        record.save(transaction);
        transaction.commit();
    }
    std::string count(const std::string& sql) { return rows(clientSql(sql)).at(0).at(0); }
    // The person's words as its PersonNames rows refer to them, in byte order.
    std::set<std::string> storedWords(int person)
    {
        std::set<std::string> words;
        for (const auto& row : rows(clientSql("select w.[word] from [PersonNames] n join [Word] w on w.[_identity] = "
                                              "n.[word] where n.[person] = " +
                                              std::to_string(person))))
            words.insert(row.at(0));
        return words;
    }
    int studentOf(const std::string& surname)
    {
        StudentAlter student;
        named(student.person.superRecord(), "Ann", surname.c_str());
        student.identifier.set(studentNumber().c_str());
        save(student);
        return student.identity();
    }
};

TEST_P(PersonServer, ANewStudentWritesItsPersonFirstAndAFailedSaveLeavesNeitherRow)
{
    reported([&] {
        com::AutoreleaseScope scope;
        std::string surname = newWord("Stud");
        StudentAlter student;
        student.identifier.set(studentNumber().c_str());
        PersonAlter& person = student.person.superRecord();
        named(person, "Ann", surname.c_str());
        person.email.set("ann@example.com");
        address(person.residentialAddress);
        // An employer that does not exist: the student's insert fails after the person's went in.
        student.currentEmployer.storeIdentity(newIdentity());
        {
            odbc::Transaction transaction(database->alterCommand());
            EXPECT_THROW(student.save(transaction), com::Exception);
        }
        std::string ofSurname = " from [Person] where [surname] = '" + surname + "'";
        EXPECT_EQ("0", count("select count(*)" + ofSurname));
        EXPECT_EQ("0", count("select count(*) from [Word] where [word] = '" + surname + "'"));
        EXPECT_TRUE(student.isNew());
        EXPECT_TRUE(person.isNew());

        // The same record saved again once mended: its name words are looked up again, not taken
        // from the rows of the failed save.
        student.currentEmployer.setNull();
        Statements statements;
        save(student);
        std::vector<std::string> inserts = statements.holding("insert into");
        ASSERT_GE(inserts.size(), 2u);
        auto personInsert = std::find_if(inserts.begin(), inserts.end(),
                                         [](const std::string& sql) { return sql.find("insert into [Person]") == 0; });
        auto studentInsert = std::find_if(inserts.begin(), inserts.end(), [](const std::string& sql) {
            return sql.find("insert into [Student]") == 0;
        });
        ASSERT_NE(inserts.end(), personInsert);
        ASSERT_NE(inserts.end(), studentInsert);
        EXPECT_LT(personInsert, studentInsert);
        EXPECT_EQ(std::to_string(person.identity()),
                  count("select [person] from [Student] where [_identity] = " + std::to_string(student.identity())));
        EXPECT_EQ((std::set<std::string>{"Ann", surname}), storedWords(person.identity()));

        // One select fills the student and its person; the person alone binds the same values.
        StudentAlter read;
        Statements reading;
        read.loadUsing(database->queryCommand(), student.identity());
        std::vector<std::string> selects = reading.holding("from [Student]");
        ASSERT_EQ(1u, selects.size());
        EXPECT_NE(std::string::npos, selects[0].find("join [Person]")) << selects[0];
        PersonAlter& readPerson = read.person.superRecord();
        EXPECT_EQ(surname, text(readPerson.name.family.displayText()));
        EXPECT_EQ(2, readPerson.names.count());
        PersonAlter alone;
        alone.loadUsing(database->queryCommand(), person.identity());
        EXPECT_EQ(valueNames(alone), valueNames(readPerson));
        EXPECT_EQ("ann@example.com", text(alone.email.displayText()));
    });
}

TEST_P(PersonServer, TheAvetmissListsHoldARowPerCodeAndSaveThePresentOnes)
{
    reported([&] {
        com::AutoreleaseScope scope;
        std::vector<std::string> disabilities = classificationCodes(schema::column::StudentDisability_disability);
        std::vector<std::string> priorEducations =
            classificationCodes(schema::column::StudentPriorEducation_priorEducation);
        ASSERT_GE(disabilities.size(), 2u);
        ASSERT_GE(priorEducations.size(), 1u);

        StudentAvetmissAlter avetmiss;
        avetmiss.disabilities.preload();
        avetmiss.priorEducations.preload();
        std::vector<std::string> listed;
        for (StudentAvetmissAlter::Disability* row : rowsOf(avetmiss.disabilities)) {
            listed.push_back(text(row->disability.code()));
            EXPECT_FALSE(row->record().isPresent());
        }
        EXPECT_EQ(disabilities, listed);
        EXPECT_EQ(int(priorEducations.size()), avetmiss.priorEducations.count());

        avetmiss.student.storeIdentity(studentOf(newWord("Avet")));
        // Australia and English: these two lists are searched, not listed code by code.
        avetmiss.country.set("1101");
        avetmiss.language.set("1201");
        avetmiss.yearOfHighestSchoolLevel.set("2010");
        fillRequiredCodes(avetmiss);
        rowsOf(avetmiss.disabilities)[0]->record().setPresent(true);
        rowsOf(avetmiss.disabilities)[1]->record().setPresent(true);
        StudentAvetmissAlter::PriorEducation* prior = rowsOf(avetmiss.priorEducations)[0];
        prior->record().setPresent(true);
        std::vector<std::string> recognitions = classificationCodes(schema::column::StudentPriorEducation_recognition);
        ASSERT_FALSE(recognitions.empty());
        prior->recognition.set(recognitions[0].c_str());
        save(avetmiss);
        std::string owner = std::to_string(avetmiss.identity());
        EXPECT_EQ("2", count("select count(*) from [StudentDisability] where [studentAvetmiss] = " + owner));
        EXPECT_EQ("1", count("select count(*) from [StudentPriorEducation] where [studentAvetmiss] = " + owner));

        // Read back: every code listed again, the stored ones present.
        StudentAvetmissAlter read;
        read.disabilities.preload();
        read.priorEducations.preload();
        read.loadUsing(database->queryCommand(), avetmiss.identity());
        std::vector<std::string> present;
        for (StudentAvetmissAlter::Disability* row : rowsOf(read.disabilities))
            if (row->record().isPresent())
                present.push_back(text(row->disability.code()));
        EXPECT_EQ(int(disabilities.size()), read.disabilities.count());
        EXPECT_EQ((std::vector<std::string>{disabilities[0], disabilities[1]}), present);
        StudentAvetmissAlter::PriorEducation* readPrior = rowsOf(read.priorEducations)[0];
        EXPECT_TRUE(readPrior->record().isPresent());
        EXPECT_EQ(recognitions[0], text(readPrior->recognition.code()));
    });
}

// One case a class: each fills and saves records, reads them back into fresh ones and compares;
// where a unique key of the class can be broken, a second row that breaks it is refused.
TEST_P(PersonServer, EachClassReadsBackWhatItSaved)
{
    reported([&] {
        auto refused = [this](fabrication::Record& record) {
            com::AutoreleaseScope scope;
            odbc::Transaction transaction(database->alterCommand());
            EXPECT_THROW(record.save(transaction), e::Duplicate);
        };
        auto newRole = [this](const std::string& name) {
            RoleAlter role;
            role.name.set(name.c_str());
            save(role);
            return role.identity();
        };
        auto newEmployer = [this](EmployerAlter& employer) {
            employer.name.set(("Employer " + newWord("e")).c_str());
            address(employer.address);
            employer.mailingAddress.street1.set("PO Box 7");
            employer.mailingAddress.postcode.set("2000");
            employer.mailingAddress.suburb.set("SYDNEY");
            employer.mailingAddress.country.setAustralia();
            employer.mailingAddress.state.setItemNumber(3);
            employer.phone.set("03 9000 1000");
            save(employer);
        };
        struct Case {
            const char* name;
            std::function<void()> run;
        } cases[] = {
            {"EmployerAlter with two addresses",
             [&] {
                 EmployerAlter employer;
                 newEmployer(employer);
                 EmployerAlter read;
                 read.loadUsing(database->queryCommand(), employer.identity());
                 EXPECT_EQ(text(employer.name.displayText()), text(read.name.displayText()));
                 EXPECT_EQ("1 Main Street", text(read.address.street1.displayText()));
                 EXPECT_EQ("3000", text(read.address.postcode.displayText()));
                 EXPECT_EQ("PO Box 7", text(read.mailingAddress.street1.displayText()));
                 EXPECT_EQ("SYDNEY", text(read.mailingAddress.suburb.displayText()));
                 EmployerAlter sameName;
                 newEmployer(sameName);
                 sameName.makeNew(true);
                 sameName.name.set(employer.name.displayText());
                 refused(sameName);
             }},
            {"ContactAlter, one for an employer and person",
             [&] {
                 EmployerAlter employer;
                 newEmployer(employer);
                 ContactAlter contact;
                 std::string surname = newWord("Cont");
                 named(contact.person.superRecord(), "Cy", surname.c_str());
                 contact.employer.storeIdentity(employer.identity());
                 contact.position.set("Supervisor");
                 save(contact);
                 ContactAlter read;
                 read.loadUsing(database->queryCommand(), contact.identity());
                 EXPECT_EQ(surname, text(read.person.superRecord().name.family.displayText()));
                 EXPECT_EQ(text(employer.name.displayText()), text(read.employer.name.displayText()));
                 EXPECT_EQ("Supervisor", text(read.position.displayText()));
                 ContactAlter again;
                 again.person.superRecord().loadUsing(database->queryCommand(),
                                                      contact.person.superRecord().identity());
                 again.employer.storeIdentity(employer.identity());
                 refused(again);
             }},
            {"UserAlter, its login once",
             [&] {
                 UserAlter user;
                 std::string login = newWord("login");
                 named(user.person.superRecord(), "Ula", newWord("User").c_str());
                 user.login.set(login.c_str());
                 user.pass.set("$1$saltsalt$abcdefghijklmnopqrstuv");
                 user.role.storeIdentity(newRole(newWord("Role")));
                 user.type.setItem(schema::item::UserType_normal);
                 save(user);
                 UserAlter read;
                 read.loadUsing(database->queryCommand(), user.identity());
                 EXPECT_EQ(login, text(read.login.displayText()));
                 EXPECT_EQ(user.role.identity(), read.role.identity());
                 EXPECT_EQ(schema::item::UserType_normal, read.type.item());
                 UserAlter sameLogin;
                 named(sameLogin.person.superRecord(), "Ula", newWord("User").c_str());
                 sameLogin.login.set(login.c_str());
                 sameLogin.pass.set("$1$saltsalt$abcdefghijklmnopqrstuv");
                 sameLogin.role.storeIdentity(user.role.identity());
                 sameLogin.type.setItem(schema::item::UserType_normal);
                 refused(sameLogin);
             }},
            {"RoleAlter with an inherited role and its built-in part",
             [&] {
                 std::string inheritedName = newWord("Base");
                 int inherited = newRole(inheritedName);
                 RoleAlter role;
                 role.name.set(newWord("Role").c_str());
                 role.builtin.setPresent(true);
                 role.builtin.name.set(newWord("builtin").c_str());
                 com::Retained<RoleAlter::Inherit> row;
                 row.adopt(static_cast<RoleAlter::Inherit*>(role.inherits.newChild()));
                 row->inherit.storeIdentity(inherited);
                 role.inherits.add(row.get());
                 save(role);
                 RoleAlter read;
                 read.loadUsing(database->queryCommand(), role.identity());
                 EXPECT_TRUE(read.builtin.isPresent());
                 EXPECT_EQ(text(role.builtin.name.displayText()), text(read.builtin.name.displayText()));
                 ASSERT_EQ(1, read.inherits.count());
                 EXPECT_EQ(inherited, read.inherits.first()->inherit.identity());
                 EXPECT_EQ(inheritedName, text(read.inherits.first()->inherit.name.displayText()));
             }},
            {"the four permission records, numbered in turn",
             [&] {
                 int role = newRole(newWord("Perm"));
                 // Two rows of one class for the role, numbered one after the other; fill sets what a
                 // class adds, check what it reads back.
                 auto pair = [&](auto& first, auto& second, auto&& fill, auto&& check) {
                     for (auto* permission : {&first, &second}) {
                         permission->role.storeIdentity(role);
                         permission->add.setItem(schema::item::Permission_allow);
                         permission->drop.setItem(schema::item::Permission_deny);
                         permission->edit.setItem(schema::item::Permission_skip);
                         permission->view.setItem(schema::item::Permission_allow);
                         fill(*permission);
                         save(*permission);
                     }
                     std::remove_reference_t<decltype(first)> read;
                     read.loadUsing(database->queryCommand(), second.identity());
                     EXPECT_EQ(first.sequence.number.value() + 1, read.sequence.number.value());
                     EXPECT_EQ(role, read.role.identity());
                     EXPECT_EQ(schema::item::Permission_deny, read.drop.item());
                     EXPECT_EQ(schema::item::Permission_skip, read.edit.item());
                     check(read);
                 };
                 auto none = [](auto&) {};
                 DefaultEntryPermissionAlter entries[2];
                 pair(entries[0], entries[1], none, none);
                 DefaultEventPermissionAlter events[2];
                 pair(events[0], events[1], none, none);
                 EntryPermissionAlter entry[2];
                 pair(
                     entry[0], entry[1], [](auto& p) { p.entry.setItem(schema::item::Entry_avetmiss); },
                     [](auto& read) { EXPECT_EQ(schema::item::Entry_avetmiss, read.entry.item()); });
                 EventPermissionAlter event[2];
                 pair(
                     event[0], event[1], [](auto& p) { p.event.setItem(schema::item::EventType_comment); },
                     [](auto& read) { EXPECT_EQ(schema::item::EventType_comment, read.event.item()); });
             }},
            {"VSRSubmissionAlter with its students",
             [&] {
                 VSRSubmissionAlter submission;
                 int months = newIdentity() % 12000;
                 submission.month.storage().setYear(2100 + months / 12);
                 submission.month.storage().setMonth(1 + months % 12);
                 submission.month.storage().setDay(1);
                 submission.started.storage().setNow();
                 std::vector<int> students = {studentOf(newWord("Vsr")), studentOf(newWord("Vsr"))};
                 for (int student : students) {
                     com::Retained<VSRSubmissionAlter::Student> row;
                     row.adopt(static_cast<VSRSubmissionAlter::Student*>(submission.students.newChild()));
                     row->student.storeIdentity(student);
                     submission.students.add(row.get());
                 }
                 save(submission);
                 VSRSubmissionAlter read;
                 read.loadUsing(database->queryCommand(), submission.identity());
                 std::vector<int> listed;
                 for (VSRSubmissionAlter::Student* row : rowsOf(read.students))
                     listed.push_back(row->student.identity());
                 EXPECT_EQ(students, listed);
                 EXPECT_EQ(submission.month.storage().year(), read.month.storage().year());
             }},
        };
        for (const Case& each : cases) {
            SCOPED_TRACE(each.name);
            com::AutoreleaseScope scope;
            each.run();
        }
    });
}

// The name index as one table of cases: each case saves one person with the names of each step in
// turn and ends with the words its PersonNames rows refer to.
TEST_P(PersonServer, SavingAPersonKeepsOneRowForEachWordOfItsNames)
{
    reported([&] {
        struct Names {
            std::string family, given, middle;
        };
        struct Case {
            const char* name;
            std::vector<Names> saves;
            std::set<std::string> words;
            // The last save finds every word among the person's rows and reads no Word row.
            bool noWordStatement = false;
        };
        std::vector<std::string> many;
        // Short words: each part of the names holds 40 characters.
        for (int index = 0; index < 20; ++index)
            many.push_back(std::string("Q") + char('a' + index) + char('a' + index));
        auto joined = [&](int from, int to) {
            std::string text;
            for (int index = from; index < to; ++index)
                text += (text.empty() ? "" : " ") + many[index];
            return text;
        };
        std::string family = newWord("Fam"), alpha = newWord("Alpha"), beta = newWord("Beta");
        std::vector<Case> cases = {
            {"an apostrophe and a hyphen separate words, digits are dropped",
             {{"O'Brien-Smith", "Anna2", ""}},
             {"Anna", "Brien", "O", "Smith"}},
            {"the first sixteen of twenty words, surname first",
             {{joined(0, 10), many[10], joined(11, 20)}},
             std::set<std::string>(many.begin(), many.begin() + 16)},
            {"a changed given name swaps its row", {{family, alpha, ""}, {family, beta, ""}}, {family, beta}},
            {"one row for a word twice in different case", {{"Lee", "LEE", ""}}, {"Lee"}},
            {"an empty name removes every row", {{family, alpha, "Ray"}, {"", "", ""}}, {}},
            {"a second save without change", {{family, alpha, ""}, {family, alpha, ""}}, {family, alpha}, true},
        };
        for (const Case& each : cases) {
            SCOPED_TRACE(each.name);
            com::AutoreleaseScope scope;
            PersonAlter person;
            person.gender.setItem(schema::item::Gender_male);
            person.name.middle.set("");
            std::set<std::int32_t> rowsBefore;
            for (size_t step = 0; step < each.saves.size(); ++step) {
                const Names& current = each.saves[step];
                person.name.family.set(current.family.c_str());
                person.name.given.set(current.given.c_str());
                person.name.middle.set(current.middle.c_str());
                bool last = step + 1 == each.saves.size();
                if (last)
                    for (PersonAlter::Name* row : rowsOf(person.names))
                        rowsBefore.insert(row->record().identity());
                Statements statements;
                save(person);
                if (last && each.noWordStatement) {
                    EXPECT_EQ(0u, statements.holding("[Word]").size());
                    std::set<std::int32_t> rowsAfter;
                    for (PersonAlter::Name* row : rowsOf(person.names))
                        rowsAfter.insert(row->record().identity());
                    EXPECT_EQ(rowsBefore, rowsAfter);
                }
            }
            EXPECT_EQ(each.words, storedWords(person.identity()));
        }
        // The word that left the names keeps its Word row.
        EXPECT_EQ("2", count("select count(*) from [Word] where [word] in ('" + alpha + "', '" + beta + "')"));
    });
}

// One statement looks up every new word of a save; only the words it does not find are inserted,
// and each insert brings its identity back with it.
TEST_P(PersonServer, ASaveLooksUpItsNewWordsTogetherAndInsertsOnlyTheMissingOnes)
{
    reported([&] {
        com::AutoreleaseScope scope;
        std::string family = newWord("Look"), given = newWord("Up"), middle = newWord("Mid");
        PersonAlter first;
        named(first, "Ann", family.c_str());
        save(first);

        PersonAlter second;
        named(second, given.c_str(), family.c_str());
        second.name.middle.set(("Ann " + middle).c_str());
        Statements statements;
        save(second);
        std::vector<std::string> lookUps = statements.holding("from [Word] where");
        ASSERT_EQ(1u, lookUps.size());
        EXPECT_NE(std::string::npos, lookUps[0].find("[word] in (?, ?, ?, ?)")) << lookUps[0];
        std::vector<std::string> wordInserts = statements.holding("insert into [Word]");
        ASSERT_EQ(2u, wordInserts.size());
        EXPECT_EQ((std::set<std::string>{"Ann", family, given, middle}), storedWords(second.identity()));
        EXPECT_EQ("1", count("select count(*) from [Word] where [word] = '" + family + "'"));
        // The identities come with the inserts: no statement asks for the last one.
        for (const std::string& insert : statements.holding("insert into"))
            EXPECT_NE(std::string::npos, insert.find(" returning [_identity]")) << insert;
        EXPECT_EQ(0u, statements.holding("LAST_INSERT_ID").size() + statements.holding("currval").size());

        // A word in other case: MariaDB's collation finds the stored row, PostgreSQL adds its own.
        std::string shouted = family;
        for (char& c : shouted)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        PersonAlter third;
        named(third, "Ann", shouted.c_str());
        Statements again;
        save(third);
        EXPECT_EQ(1u, again.holding("from [Word] where").size());
        EXPECT_EQ(isMariaDB() ? 0u : 1u, again.holding("insert into [Word]").size());
        EXPECT_EQ((std::set<std::string>{"Ann", isMariaDB() ? family : shouted}), storedWords(third.identity()));
    });
}

// Whether a transaction of the server waits for a lock. InnoDB's information_schema lists a wait
// only while the lock waited for is one of its lock table's: a row another transaction inserted and
// holds by its own identity is not, and the wait for it shows only in the engine's status.
bool someoneWaits(testsupport::Server server, const std::string& database)
{
    if (server == testsupport::Server::MariaDB)
        return testsupport::runSql(server, database, "show engine innodb status").find("LOCK WAIT") !=
            std::string::npos;
    return testsupport::runSql(server, database, "select count(*) from pg_locks where not granted") != "0\n";
}

TEST_P(PersonServer, TwoSavesAddingTheSameNewWordAtOnceBothCommitOverOneWordRow)
{
    reported([&] {
        com::AutoreleaseScope scope;
        std::string word = newWord("Race");
        odbc::Command* firstCommand = database->alterCommand();
        odbc::Command* secondCommand = database->alterCommand();
        ASSERT_NE(firstCommand->connection(), secondCommand->connection());
        PersonAlter first, second;
        named(first, "Ann", word.c_str());
        named(second, "Bob", word.c_str());

        odbc::Transaction one(firstCommand);
        first.save(one);
        // The second save looks the word up, does not see the first's uncommitted row and inserts it,
        // which waits for the first transaction.
        std::atomic<bool> done = false;
        std::string failure;
        std::thread other([&] {
            try {
                com::AutoreleaseScope threadScope;
                odbc::Transaction two(secondCommand);
                second.save(two);
                two.commit();
            } catch (com::Exception& exception) {
                failure = text(exception.traceText().text());
            }
            done = true;
        });
        bool waited = false;
        for (int poll = 0; poll < 200 && !done && !waited; ++poll) {
            waited = someoneWaits(GetParam(), databaseName);
            if (!waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        one.commit();
        other.join();
        EXPECT_TRUE(waited) << "the second save never waited for the first";
        EXPECT_EQ("", failure);
        EXPECT_EQ("1", count("select count(*) from [Word] where [word] = '" + word + "'"));
        EXPECT_EQ((std::set<std::string>{"Ann", word}), storedWords(first.identity()));
        EXPECT_EQ((std::set<std::string>{"Bob", word}), storedWords(second.identity()));
    });
}

// The first page of a person search read through the word rows' heads in the order of the names
// holds the rows the plain word condition finds, in its order: for words of two letters (every
// head they begin), of a head's length and longer, a word of the given or middle names alone, a
// person with two words of one head, one-letter words (the plain condition), a page shorter than
// the matches and one that holds them all, and none; and again after saves that change the names
// around words that stay, and the words themselves.
TEST_P(PersonServer, TheFirstPageOfASearchHoldsThePlainConditionsRowsInItsOrder)
{
    reported([&] {
        // Letters no other test's names hold, ahead of the words' own.
        const std::string mark = newWord("");
        const std::vector<std::string> families = {"Vqa" + mark, "Vqab" + mark, "Vqm" + mark, "Zy" + mark};
        const std::vector<std::string> givens = {"Jo" + mark, "Joh" + mark, "Ja" + mark, "Vqa" + mark + "x"};
        const std::vector<std::string> middles = {"", "Vqz" + mark, "Jx" + mark};
        std::vector<std::unique_ptr<PersonAlter>> persons;
        for (const std::string& family : families)
            for (const std::string& given : givens)
                for (const std::string& middle : middles) {
                    persons.push_back(std::make_unique<PersonAlter>());
                    named(*persons.back(), given.c_str(), family.c_str());
                    persons.back()->name.middle.set(middle.c_str());
                    save(*persons.back());
                }
        auto page = [&](const std::string& typed, int rows, bool first) {
            com::AutoreleaseScope scope;
            fabrication::Names words;
            words.set(com::String(typed.c_str()));
            odbc::Command* command = database->queryCommand();
            const com::Atom* alias = com::Atom::intern("Person");
            fabrication::FirstPersons firstPersons(words, rows);
            std::vector<std::string> found;
            do {
                found.clear();
                com::String sql("select [Person].[surname], [Person].[givenName], [Person].[middleNames] from "
                                "[Person] where ");
                if (first)
                    firstPersons.writeCondition(sql, *command, alias);
                else
                    fabrication::NamesValue::writeWordSearch(sql, words, alias, command->dbmsKind());
                sql.appendText(" order by [surname], [givenName], [middleNames]");
                command->executeLimited(sql, rows, 0);
                odbc::CharN part(200);
                while (command->fetch()) {
                    std::string names;
                    for (std::uint16_t column = 1; column <= 3; ++column) {
                        command->getChar(column, part);
                        names += (column == 1 ? "" : "|") + std::string(part.toString().cString());
                    }
                    found.push_back(names);
                }
                command->reset();
            } while (first && !firstPersons.holds(int(found.size())));
            return found;
        };
        const std::string m = mark.substr(0, 2);
        auto expectTheSame = [&](const char* when) {
            const std::vector<std::string> searches = {"vq", "VQA", "vqab" + m, "vqa" + mark, "vq jo",
                                                       "jo" + m + " vqm", "vqa joh", "vq ja jx", "vqz",
                                                       "zy" + mark + " ja", "j v", "vqm nothing" + mark,
                                                       // Inside every "Vqa" and "Ja" name, and at the start of none.
                                                       "vqa a" + m};
            for (const std::string& typed : searches) {
                for (int rows : {10, 100}) {
                    SCOPED_TRACE(std::string(when) + ": " + typed + ", " + std::to_string(rows) + " rows");
                    const std::vector<std::string> plain = page(typed, rows, false);
                    EXPECT_EQ(plain, page(typed, rows, true));
                    if (typed.rfind("vqm nothing", 0) != 0 && typed != "vqa a" + m) {
                        EXPECT_FALSE(plain.empty());
                    }
                }
            }
        };
        expectTheSame("as saved");
        // The words stay, in other cases, while the names around them change their order; then a word
        // goes and another comes.
        PersonAlter& moved = *persons.front();
        moved.name.family.set(("VQAB" + mark).c_str());
        moved.name.given.set(("aa " + givens[0]).c_str());
        save(moved);
        PersonAlter& renamed = *persons.back();
        renamed.name.family.set(("Vqm" + mark).c_str());
        save(renamed);
        expectTheSame("renamed");
    });
}

// A student's identifier trigrams follow its identifier: written with a new student (each row at
// row version 1), written again when the identifier changes, and left alone by a save that keeps
// it.
TEST_P(PersonServer, AStudentsIdentifierTrigramsFollowItsIdentifier)
{
    reported([&] {
        auto trigrams = [&](int student) {
            std::set<std::string> found;
            for (const auto& row : rows(clientSql(
                     "select [trigram] from [StudentIdentifierTrigrams] where [student] = " + std::to_string(student))))
                found.insert(row.at(0));
            return found;
        };
        com::AutoreleaseScope scope;
        StudentAlter student;
        named(student.person.superRecord(), "Ann", newWord("Trigram").c_str());
        const std::string number = "Ab" + std::to_string(platform::system::processId() % 10000);
        student.identifier.set((number + "0").c_str());
        save(student);
        std::set<std::string> expected;
        for (const com::String& trigram : fabrication::trigramsOf(com::String((number + "0").c_str())))
            expected.insert(trigram.cString());
        EXPECT_EQ(expected, trigrams(student.identity()));
        EXPECT_EQ(1u, expected.count("ab" + number.substr(2, 1)));
        // Each row starts at row version 1, as every row does.
        EXPECT_EQ(std::vector<std::vector<std::string>>{{"1"}},
                  rows(clientSql("select distinct [_ordinal] from [StudentIdentifierTrigrams] where [student] = " +
                                 std::to_string(student.identity()))));

        StudentAlter read;
        read.loadUsing(database->queryCommand(), student.identity());
        {
            Statements statements;
            read.person.superRecord().email.set(com::String("kept@example.com"));
            save(read);
            EXPECT_EQ(0u, statements.holding("[StudentIdentifierTrigrams]").size());
        }
        read.identifier.set((number + "Z").c_str());
        save(read);
        expected.clear();
        for (const com::String& trigram : fabrication::trigramsOf(com::String((number + "Z").c_str())))
            expected.insert(trigram.cString());
        EXPECT_EQ(expected, trigrams(student.identity()));
    });
}

// The trigrams of a text: each run of three characters once, ASCII letters small, a multi-byte
// character whole; and the trigram a typed text is looked up by, none where every run holds a
// wildcard, an escape or a character past ASCII.
TEST(IdentifierTrigrams, StoredAndTypedTrigrams)
{
    auto all = [](const char* text) {
        std::vector<std::string> found;
        for (const com::String& trigram : fabrication::trigramsOf(com::String(text)))
            found.push_back(trigram.cString());
        return found;
    };
    using Found = std::vector<std::string>;
    EXPECT_EQ((Found{"s00", "000", "001"}), all("S00001"));
    EXPECT_EQ((Found{}), all("AB"));
    EXPECT_EQ((Found{"\xc3\x89"
                     "a1",
                     "a1b"}),
              all("\xc3\x89"
                  "A1B"));
    struct Case {
        const char* typed;
        const char* trigram;
    } cases[] = {{"SMith jo", "smi"},
                 {"S_0012", "001"},
                 {"%AB", nullptr},
                 {"a%b_c", nullptr},
                 {"ab", nullptr},
                 {"\xc3\xa9"
                  "ab1",
                  "ab1"},
                 {"x\\y1", nullptr},
                 {"x\\y123", "y12"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.typed);
        com::String trigram;
        EXPECT_EQ(each.trigram != nullptr, fabrication::trigramOfTyped(com::String(each.typed), trigram));
        if (each.trigram) {
            EXPECT_EQ(std::string(each.trigram), trigram.cString());
        }
    }
}

ODBC_ON_BOTH_SERVERS(PersonServer);

// Products without a server here: the statements as text.
TEST(PersonWords, EachProductHasItsSavepointAndLockingRead)
{
    struct Case {
        std::int32_t kind;
        const char *savepoint, *rollback, *release, *read;
    } cases[] = {
        {odbc::SqlServer, "save transaction person_word", "rollback transaction person_word", "",
         "select [_identity], [_ordinal], [word] from [Word] with (holdlock) where [word] = ?"},
        {odbc::Firebird, "savepoint person_word", "rollback to savepoint person_word", "release savepoint person_word",
         "select [_identity], [_ordinal], [word] from [Word] where [word] = ? with lock"},
        {odbc::MySql, "savepoint person_word", "rollback to savepoint person_word", "release savepoint person_word",
         "select [_identity], [_ordinal], [word] from [Word] where [word] = ? lock in share mode"},
        {odbc::PostgreSql, "savepoint person_word", "rollback to savepoint person_word",
         "release savepoint person_word",
         "select [_identity], [_ordinal], [word] from [Word] where [word] = ? for share"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind);
        EXPECT_EQ(each.savepoint, text(PersonWords::savepoint(each.kind)));
        EXPECT_EQ(each.rollback, text(PersonWords::rollbackToSavepoint(each.kind)));
        EXPECT_EQ(each.release, text(PersonWords::releaseSavepoint(each.kind)));
        EXPECT_EQ(each.read, text(PersonWords::lockingRead(each.kind)));
    }
}

}  // namespace
