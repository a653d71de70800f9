// Helpers of the people module's tests: the program's application over a database of the test's
// own (viewtest::ViewServerTest), persons saved through their record class so that their name
// words are real rows, role rows written through the server's own client, and a view page that
// stands in for the person, student, trainer, contact and user views: it shows its context's
// question, which the test answers by its links.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "People/ExistingPersonPage.h"
#include "ProcessTestSupport.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "entries/DateEntries.h"
#include "entries/SectWriter.h"
#include "entries/TextEntries.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/StudentIdentifierTrigrams.h"
#include "recordclasses/alter/PersonAlter.h"
#include "values/comCalendar.h"

namespace peopletest {

inline com::Clock day(int day, int month, int year)
{
    com::Calendar calendar;
    calendar.year = std::uint16_t(year);
    calendar.month = std::uint16_t(month);
    calendar.day = std::uint16_t(day);
    return com::Clock(calendar);
}

// An address in Sydney, which has two postcodes (2000 and 2001), at the street and postcode given.
inline void placeInSydney(fabrication::AddressValue& address, const char* street, const char* postcode)
{
    address.street1.set(com::String(street));
    address.street2.set(com::String(""));
    address.suburb.set(com::String("Sydney"));
    address.postcode.set(com::String(postcode));
    address.state.set(com::State(com::State::NSW));
    address.country.set(com::String("1101"));
}

// The lines as one text, each ended by a newline.
inline std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// A view page of the registry's: it keeps the identity it was made for and the context it was
// given, and writes only its title.
class FakeViewPage : public fabrication::EntryPage {
public:
    FakeViewPage(const std::string& name, const PageArguments& given)
        : EntryPage(com::String(name.c_str())), identity(given.number)
    {
        setContext(dynamic_cast<fabrication::PageContext*>(given.object));
    }
    void writeBody(fabrication::SectWriter& writer) override { writer.heading(com::String("A view")); }

    int identity;
};

class ExistingPersonServerTest : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* name : ViewNames)
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                opened.push_back(std::string(name) + " " + std::to_string(given.number));
                return com::autorelease(new FakeViewPage(name, given));
            });
    }
    void TearDown() override
    {
        for (const char* name : ViewNames)
            PageFactories::remove(name);
        page.clear();
        viewtest::ViewServerTest::TearDown();
    }

    // A person saved through its record class (its name words written with it); its identity.
    int person(const char* surname, const char* given, const char* middle = "", const com::Clock& dob = com::Clock())
    {
        com::AutoreleaseScope scope;
        PersonAlter row;
        row.name.family.set(com::String(surname));
        row.name.given.set(com::String(given));
        row.name.middle.set(com::String(middle));
        row.gender.setItem(schema::item::Gender_female);
        if (!dob.isNull())
            row.dob.storage().setClock(dob);
        odbc::Transaction transaction(application->database()->alterCommand());
        row.save(transaction);
        transaction.commit();
        return row.identity();
    }
    // With its identifier's trigrams, as the student's save writes them.
    int student(int person, const char* identifier)
    {
        const int student =
            insert(schema::table::Student,
                   {{"person", std::to_string(person)}, {"identifier", std::string("'") + identifier + "'"}});
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(application->database()->alterCommand());
        StudentIdentifierTrigrams::store(transaction, student, com::String(identifier), true);
        transaction.commit();
        return student;
    }
    int trainer(int person) { return insert(schema::table::Trainer, {{"person", std::to_string(person)}}); }
    int user(int person, const char* login)
    {
        return insert(schema::table::User,
                      {{"person", std::to_string(person)}, {"login", std::string("'") + login + "'"}});
    }
    int employer(const std::string& name) { return insert(schema::table::Employer, {{"name", "'" + name + "'"}}); }
    // A contact row of the person at the employer (the schema requires one).
    int contact(int person, int employer)
    {
        return insert(schema::table::Contact,
                      {{"person", std::to_string(person)}, {"employer", std::to_string(employer)}});
    }

    static ExistingPerson* probe(const char* surname, const char* given, const char* middle = "",
                                 const com::Clock& dob = com::Clock())
    {
        ExistingPerson* made = ExistingPerson::create(0);
        made->surname = com::String(surname);
        made->givenName = com::String(given);
        made->middleNames = com::String(middle);
        made->setGender(schema::item::Gender_male);
        made->dob = dob;
        return made;
    }
    // The search as the thread runs it; the candidates' identities with their scores, in order.
    std::vector<std::pair<int, int>> search(const ExistingPerson& made, int excluded = 0)
    {
        com::AutoreleaseScope scope;
        ExistingPersonList* list = ExistingPersonList::create();
        ExistingPersonThread::search(made, excluded, *list, nullptr);
        return listed(*list);
    }
    static std::vector<std::pair<int, int>> listed(ExistingPersonList& list)
    {
        std::vector<std::pair<int, int>> found;
        ExistingPersonList::List::Iterate walk(&list.list());
        ExistingPerson* each = nullptr;
        while (walk.next(each))
            found.emplace_back(each->identity, each->score);
        return found;
    }

    // The page shown, pushed for an answer; waits for its search to end.
    void showPage(ExistingPersonPage* made)
    {
        page = made;
        const int before = completed();
        show(made);
        ASSERT_TRUE(processtest::pumpUntil(
            process, [&] { return !made->searching() || completed() > before; }, 60000));
        pump();
    }
    void click(const std::string& text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(link, nullptr) << text;
        link->click();
        pump();
    }
    int completed() const { return home ? home->completions : 0; }
    // The check an editor pushed, its search ended; none when it answered at once.
    ExistingPersonPage* check()
    {
        com::Retained<ExistingPersonPage> shown = dynamic_cast<ExistingPersonPage*>(fore());
        if (shown) {
            EXPECT_TRUE(processtest::pumpUntil(
                process, [&] { return !shown->searching() || fore() != shown.get(); }, 60000));
        }
        pump();
        return dynamic_cast<ExistingPersonPage*>(fore());
    }
    // Typing into a field: its edit tells the entry.
    void type(fabrication::StringEntry& entry, const char* text)
    {
        ASSERT_NE(entry.field(), nullptr);
        entry.buffer().setString(com::String(text));
        entry.textChanged(nullptr);
        pump();
    }
    void type(fabrication::DateEntry& entry, const char* text)
    {
        ASSERT_NE(entry.field(), nullptr);
        entry.buffer().setString(com::String(text));
        entry.textChanged();
        pump();
    }
    // Ctrl and the letter, as a shortcut of the side menus.
    void control(char letter)
    {
        headless->typeKey(letter, false, true);
        pump();
        pump();
    }

    static constexpr const char* ViewNames[] = {"ViewPersonPage", "ViewStudentPage", "ViewTrainerPage",
                                                "ViewContactPage", "ViewUserPage"};
    com::Retained<ExistingPersonPage> page;
    // The view pages opened, each with the identity it was made for.
    std::vector<std::string> opened;
};

}  // namespace peopletest
