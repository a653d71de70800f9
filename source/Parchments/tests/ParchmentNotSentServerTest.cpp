// The lists of parchments not sent over MariaDB and PostgreSQL: a plain kind's from its policy
// date and a typed kind's from each type's date, the sent and unprinted events, the school's
// picker, column and sorts by the policy, the sending page opened by "Send" and by a completed
// print, the rights each action asks again, and the names the home page asks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Events/ParchmentKinds.h"
#include "Parchments/ExecuteParchmentRulePage.h"
#include "Parchments/ManageParchmentNotSentPage.h"
#include "Parchments/ParchmentsPages.h"
#include "ViewEventTestSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/varPair.h"

namespace parchmentnotsenttest {

using Plain = ManageParchmentNotSentPage;
using Typed = ManageParchmentNotSentPageWithType;

std::string notSentText(const com::String& text) { return text.isNull() ? std::string() : std::string(text.text()); }

// The view tests' enrolments of Jane Citizen; enrolment 2 at a school. Certificates are not sent
// from 10 February 2025.
class ParchmentNotSentServer : public vieweventtest::ViewEventServerTest {
protected:
    void SetUp() override
    {
        ViewEventServerTest::SetUp();
        if (HasFatalFailure())
            return;
        insert(schema::table::School, {{"_identity", "1"}, {"name", "'North High'"}});
        other("update [Enrolment] set [school] = 1 where [_identity] = 2");
        policy(false);
        if (!PageFactories::has("ManageParchmentNotSentPage"))
            registerParchmentsPages();
    }
    void TearDown() override
    {
        plain.clear();
        typed.clear();
        ViewEventServerTest::TearDown();
    }
    void policy(bool schools)
    {
        application->takeLoginSettings(
            {{com::String("Policy"), com::String(R"({"eventBackDated":0,"certificateNotSentSince":"2025-02-10"})")}});
        Policy::global().boolean(Policy::school).set(schools);
    }

    int event(framework::ModelOfChoiceItem* type, const std::string& date, int enrolment = 1)
    {
        return addEvent(type, {{"date", "'" + date + "'"}}, enrolment);
    }
    int certificate(const std::string& date, const char* number, int enrolment = 1)
    {
        const int made = event(CHOICE(EventType, certificate), date, enrolment);
        if (number != nullptr)
            insert(schema::table::Certificate,
                   {{"event", std::to_string(made)}, {"number", std::string("'") + number + "'"}});
        return made;
    }
    void send(int sendee)
    {
        const int sending = event(CHOICE(EventType, sent), "2025-03-01");
        insert(schema::table::Sent, {{"event", std::to_string(sending)}, {"sent", std::to_string(sendee)}});
    }

    template <class Page>
    Page* open(const char* name, int kind)
    {
        PageArguments arguments;
        arguments.number = kind;
        auto* made = dynamic_cast<Page*>(PageFactories::makePage(name, arguments));
        if (made != nullptr)
            show(made);
        return made;
    }
    Plain& openPlain()
    {
        plain = open<Plain>("ManageParchmentNotSentPage", Parchment::CertificateKind);
        EXPECT_TRUE(plain);
        return *plain;
    }
    std::vector<std::string> plainRows()
    {
        com::AutoreleaseScope scope;
        plain->applyCriteria();
        std::vector<std::string> rows;
        plain->query.selectSortedOrFirst(plain->grid.currentSort());
        while (plain->query.fetch())
            rows.push_back(notSentText(plain->query.date.displayText()) + " " +
                           notSentText(plain->query.number.displayText()) + " " +
                           notSentText(plain->query.school.name.displayText()));
        plain->query.close();
        return rows;
    }
    bool documentHas(const std::string& line)
    {
        const std::vector<std::string> lines = document();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    com::Retained<Plain> plain;
    com::Retained<Typed> typed;
};

// From the policy's date inclusive, never an event sent, an unprinted one without its number; by
// school while schools are in use, with the school's column and sorts; without them no search
// form, no school column and two sorts.
TEST_P(ParchmentNotSentServer, APlainKindListsItsEventsNotSentSinceItsDate)
{
    certificate("2025-02-09", "0001");
    const int unprinted = certificate("2025-02-10", nullptr);
    send(certificate("2025-02-20", "0003"));
    certificate("2025-02-25", "0004", 2);
    event(CHOICE(EventType, statementOfAttainment), "2025-02-26");

    Plain& shown = openPlain();
    EXPECT_EQ((std::vector<std::string>{"25/02/2025 0004 North High", "10/02/2025  "}), plainRows());
    EXPECT_FALSE(documentHas("Search for"));
    EXPECT_EQ(2, shown.grid.sortOption().itemCount());
    EXPECT_EQ(nullptr, shown.query.bySchoolThenDate.get());

    policy(true);
    Plain& withSchools = openPlain();
    EXPECT_TRUE(documentHas("Search for"));
    EXPECT_EQ(4, withSchools.grid.sortOption().itemCount());
    withSchools.search.school.loadReferred(1);
    EXPECT_EQ((std::vector<std::string>{"25/02/2025 0004 North High"}), plainRows());
    withSchools.search.school.setNull();
    withSchools.grid.sortOption().selectByValue(1);
    ASSERT_EQ(withSchools.query.bySchoolThenDate.get(), withSchools.grid.currentSort());
    EXPECT_EQ(2u, plainRows().size());

    // A sending recorded takes the event off at the next search.
    send(unprinted);
    EXPECT_EQ((std::vector<std::string>{"25/02/2025 0004 North High"}), plainRows());
}

// Each letter from its type's date inclusive: a letter without a type, or of a type without a
// date, never; by the type chosen. The type picker is the page's form with or without schools.
TEST_P(ParchmentNotSentServer, ATypedKindListsFromEachTypesDate)
{
    insert(schema::table::LetterType, {{"_identity", "1"}, {"name", "'Welcome'"}, {"notSentSince", "'2025-02-01'"}});
    insert(schema::table::LetterType, {{"_identity", "2"}, {"name", "'Reminder'"}});
    insert(schema::table::LetterType, {{"_identity", "3"}, {"name", "'Offer'"}, {"notSentSince", "'2025-01-01'"}});
    const auto letter = [&](const std::string& date, const char* type) {
        const int made = event(CHOICE(EventType, letter), date);
        if (type != nullptr)
            insert(schema::table::Letter, {{"event", std::to_string(made)}, {"type", type}});
        return made;
    };
    letter("2025-01-31", "1");
    letter("2025-02-01", "1");
    letter("2025-02-05", "2");
    letter("2025-02-06", nullptr);
    letter("2025-01-15", "3");
    send(letter("2025-01-16", "3"));

    typed = open<Typed>("ManageParchmentNotSentPageWithType", Parchment::LetterKind);
    ASSERT_TRUE(typed);
    EXPECT_TRUE(documentHas("Search for"));
    auto rows = [&]() {
        com::AutoreleaseScope scope;
        typed->applyCriteria();
        std::vector<std::string> found;
        typed->query.selectSortedOrFirst(typed->grid.currentSort());
        while (typed->query.fetch())
            found.push_back(notSentText(typed->query.date.displayText()) + " " +
                            notSentText(typed->query.typeName.displayText()));
        typed->query.close();
        return found;
    };
    EXPECT_EQ((std::vector<std::string>{"01/02/2025 Welcome", "15/01/2025 Offer"}), rows());
    typed->searchType.loadReferred(3);
    EXPECT_EQ((std::vector<std::string>{"15/01/2025 Offer"}), rows());
}

// "Send" opens the sending page for the row's enrolment and event, as a completed print does with
// its pair; any other answer opens nothing. Each action asks the kind's right again.
TEST_P(ParchmentNotSentServer, SendAndACompletedPrintOpenTheSendingPage)
{
    const int issued = certificate("2025-02-12", "0001", 2);
    std::vector<std::string> asked;
    PageFactories::addPage("EditEventPage.openSend", [&asked](const PageArguments& given) {
        auto* sendee = dynamic_cast<var::Identity*>(given.object);
        asked.push_back(std::to_string(given.number) + " " + std::to_string(sendee ? sendee->identity() : 0));
        return PageFactories::placeholder("EditEventPage.openSend");
    });
    Plain& shown = openPlain();
    shown.grid.select(issued, 1);
    shown.grid.focusGrid();
    pump();
    com::Retained<qv::Menu> menu = shown.makeGridMenu(shown.grid.grid(), true);
    EXPECT_EQ("Send highlighted Certificate", fieldState(menu, "Send highlighted Certificate"));
    EXPECT_EQ("Print highlighted Certificate", fieldState(menu, "Print highlighted Certificate"));
    shown.grid.otherRecordAction(var::Identity::create(issued));
    pump();
    shown.becomeFore();
    pump();
    bool flag = true;
    shown.grid.printCompleted(&shown, var::Identity::create(issued), flag);
    shown.grid.printCompleted(
        &shown,
        var::Pair<var::Identity, var::Identity>::create(var::Identity::create(2), var::Identity::create(issued)), flag);
    pump();
    shown.becomeFore();
    pump();
    const std::string expected = "2 " + std::to_string(issued);
    EXPECT_EQ((std::vector<std::string>{expected, expected}), asked);
    EXPECT_TRUE(flag);

    // "Print" starts the kind's print process: its first step is the kind's rule page, fore as the
    // process starts. The page's thread chooses the reports and goes on to the next step when its
    // end is dispatched, which a loaded machine may do within the next pump already: the test
    // waits for it, so that the list comes back from the same step whatever the machine's load.
    shown.grid.recordAction(var::Identity::create(issued));
    EXPECT_NE(nullptr, dynamic_cast<ExecuteParchmentRulePage*>(fore()));
    waitForForeThread();
    EXPECT_EQ(nullptr, dynamic_cast<ExecuteParchmentRulePage*>(fore()));
    shown.becomeFore();
    pump();

    PermissionTables::Rows rows;
    rows.event.push_back(
        {CHOICE(EventType, certificate), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    EXPECT_THROW(shown.grid.otherRecordAction(var::Identity::create(issued)), e::AccessDenied);
    EXPECT_THROW(shown.grid.recordAction(var::Identity::create(issued)), e::AccessDenied);
    EXPECT_THROW(shown.grid.openRecord(var::Identity::create(issued)), e::AccessDenied);
    EXPECT_EQ(2u, asked.size());
    PageFactories::remove("EditEventPage.openSend");
}

// The home page's names take the kind's number: none for a number that is no kind, nor for a
// plain kind without its date; a typed kind's list always.
TEST_P(ParchmentNotSentServer, TheListsTakeTheKindsNumber)
{
    EXPECT_EQ(nullptr, open<Plain>("ManageParchmentNotSentPage", 99));
    EXPECT_EQ(nullptr, open<Plain>("ManageParchmentNotSentPage", Parchment::StatementOfAttainmentKind));
    typed = open<Typed>("ManageParchmentNotSentPage", Parchment::LetterKind);
    EXPECT_TRUE(typed);
    plain = open<Plain>("ManageParchmentNotSentPageWithType", Parchment::CertificateKind);
    EXPECT_TRUE(plain);
}

ODBC_ON_BOTH_SERVERS(ParchmentNotSentServer);

}  // namespace parchmentnotsenttest
