// The student editor headless over MariaDB and PostgreSQL: the age check against a pinned clock,
// the "USI Verification" row and its links, the USI service's pages stood in for by fakes that
// complete with canned answers, the match markers, the reset on a change, the policies' rows,
// the saves of a new student, a person taken over and a student edited, Save and Print, and the
// full form and the partial verification against their reference images (VANTO_UPDATE_GOLDEN=1
// makes them anew, for a change looked at by eye).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Application/Policy.h"
#include "People/EditStudentPage.h"
#include "People/PeoplePages.h"
#include "PeopleTestSupport.h"
#include "ToolkitTestSupport.h"
#include "ViewPage/ReportContext.h"
#include "schema/Localize.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvField.h"
#include "toolkit/qvProcess.h"

using namespace peopletest;

namespace {

// The page under test, with its outward calls tapped. Messages are recorded and then handled by
// the base class as usual, while a list of choices is only kept, so a test can read it and run an
// entry itself.
class StudentEditor : public EditStudentPage {
public:
    // Identity 0 opens the editor for a new student, which starts in search mode; the identity of
    // a stored student opens that student directly.
    explicit StudentEditor(int identity) : EditStudentPage(var::Identity::create(identity)) {}
    bool showAttention(const com::String& text) override
    {
        // Recorded localized, so expectations are written in the words a user reads, and before
        // the base class is called, so the record does not depend on what that call returns.
        attention.push_back(framework::localize(text).cString());
        return EditStudentPage::showAttention(text);
    }
    bool showAttentionForException(const com::Exception& failure) override
    {
        // Failures go into the same list as plain messages, so `attention` holds both kinds in the
        // order they were raised.
        attention.push_back(failure.traceText().text());
        return EditStudentPage::showAttentionForException(failure);
    }
    // The base class is not called, so the list never opens. The test reads it through `items()`
    // and picks an entry with `shown->item(n).run()`.
    void showElect(qv::Elect* elect, qv::Link*) override { shown = elect; }

    // The texts of the last list, a disabled item in parentheses, with their numbers.
    std::vector<std::pair<std::string, int>> items() const { return viewtest::electItems(shown.get()); }

    // Grows for as long as the page lives. A test that expects an exact list clears it just before
    // the step it checks, or uses a freshly shown editor.
    std::vector<std::string> attention;
    com::Retained<qv::Elect> shown;
};

// A page of the USI service or the report run: it keeps what it was opened with, and the test
// completes it (after filling the request) or leaves it.
class FakeServicePage : public fabrication::EntryPage {
public:
    // The arguments are taken as the opener gave them: the object is the request or report
    // context, the number is the report version when a report is run.
    FakeServicePage(const char* name, const PageArguments& given)
        : EntryPage(com::String(name)), object(given.object), number(given.number)
    {}
    void writeBody(fabrication::SectWriter& writer) override { writer.heading(com::String("A service")); }

    // The very object the editor handed over, not a copy. An answer written into it is what the
    // editor reads when the page completes.
    com::Retained<com::Object> object;
    int number;
};

// "yes"/"no" of the three parts: surname, given name, date of birth.
USIVerify* answerOf(USIVerify* request, int status, bool surname, bool given, bool dob)
{
    // The status is not worked out from the three flags, so the caller has to pass a combination
    // that agrees: Valid with three matches, PartlyValid with at least one part unmatched.
    request->status = status;
    request->surnameMatch = surname;
    request->givenNameMatch = given;
    request->dateOfBirthMatch = dob;
    return request;
}

// Counts occurrences that do not overlap: the search resumes after the end of each hit, so "aa" is
// found twice in "aaaa". The part must not be empty, because the position would then never advance
// and the loop would not end.
int count(const std::string& text, const std::string& part)
{
    int found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}

class EditStudentServer : public ExistingPersonServerTest {
protected:
    void SetUp() override
    {
        ExistingPersonServerTest::SetUp();
        // A fatal assertion in the base `SetUp` only leaves that function. Without this check the
        // lines below would go on with a server or application that was not set up.
        if (HasFatalFailure())
            return;
        registerPeoplePages();
        // Verification is registered as steps appended to a running process, where the other
        // services are registered as pages. It is logged as "verify" rather than by its page name,
        // and the tests compare against that word.
        PageFactories::addSteps("USIVerifingPage", [this](qv::Process& steps, const PageArguments& given) {
            requests.push_back("verify");
            steps.appendStep(com::autorelease(new FakeServicePage("USIVerifingPage", given)));
        });
        // The name is captured by value. The loop variable ends with each pass, but the literal it
        // points to lasts for the whole program, so the lambda can still use it when the page is
        // opened later.
        for (const char* name : {"USILocatePage", "USICreatePage", "ExecuteReportPage"})
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                requests.push_back(name);
                return com::autorelease(new FakeServicePage(name, given));
            });
        // The students these tests save have no address.
        apptest::usePolicy(R"({"studentAddressesAreMandatory": false})");
        // The clerk needs a person of their own, so Person already holds a row before a test adds
        // one. Tests therefore compare row counts with a count taken earlier instead of with a
        // fixed number. The identity is expected later in `createdBy`, `modifiedBy` and
        // `verifiedBy`.
        user =
            insert(schema::table::User, {{"login", "'clerk'"}, {"person", std::to_string(person("Clerk", "Carol"))}});
        application->setLoginIdentity(user);
        // Ten in the morning on 15 June 2024; `day` takes day, month, year. The age limits and the
        // "Verified 15/06/2024" summary depend on this date.
        com::pinLocalNow(com::Clock(day(15, 6, 2024)).value() + 10 * com::Clock::Hour);
    }
    void TearDown() override
    {
        // The clock, the policy and the page factories are shared by the whole process, so they
        // are put back here; otherwise the next test would start with this one's settings. The
        // editor is let go before the base class takes down what the page was shown in.
        com::pinLocalNow(0);
        Policy::global().load(nullptr);
        editor.clear();
        for (const char* name : {"USIVerifingPage", "USILocatePage", "USICreatePage", "ExecuteReportPage"})
            PageFactories::remove(name);
        ExistingPersonServerTest::TearDown();
    }

    // A student of a person born on 03/04/1990, without a USI; its identity.
    int storedStudent()
    {
        // 3 April 1990, which the server prints as 1990-04-03. The student's identifier is built
        // from the person's identity, so a test can call this more than once without two students
        // sharing a number.
        const int born = person("Citizen", "Jane", "", day(3, 4, 1990));
        return student(born, ("S" + std::to_string(born)).c_str());
    }
    // Opens a fresh editor and returns it. The fixture keeps only the newest one, so a reference
    // from an earlier call must not be used after the next call.
    StudentEditor& showEditor(int identity)
    {
        // An editor still in front, as after a case that saved nothing, is discarded first so the
        // new one does not open on top of it. One that closed itself by saving is no longer in
        // front and needs no discarding.
        if (editor && fore() == editor.get()) {
            editor->discard();
            pump();
        }
        editor.adopt(new StudentEditor(identity));
        show(editor);
        return *editor;
    }
    // The link is looked up by its visible text in the document now shown. A failed assertion here
    // ends only this helper, not the test, so the checks after the call still run; the message
    // prints the document to show what was there instead.
    void clickLink(const std::string& text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(link, nullptr) << text << "\n" << joined(document());
        link->click();
        pump();
    }
    // The service page shown, its request filled by the answer and completed.
    template <class Request>
    Request* serviceRequest() const
    {
        // Null when the page in front is not a service page, and also when its request is of
        // another type. Callers assert on the result, which proves at once that the right service
        // was opened with the right kind of request.
        auto* shown = dynamic_cast<FakeServicePage*>(fore());
        return shown != nullptr ? dynamic_cast<Request*>(shown->object.get()) : nullptr;
    }
    void complete()
    {
        // The answer must already be in the request, since `nextStep` is what hands control back
        // to the editor. Pumping afterwards lets the editor react, which may open the next service
        // page straight away.
        qv::Page* shown = fore();
        ASSERT_NE(dynamic_cast<FakeServicePage*>(shown), nullptr) << joined(document());
        shown->nextStep();
        pump();
    }
    // The verification answered as given.
    void answerVerify(int status, bool surname, bool given, bool dob)
    {
        USIVerify* request = serviceRequest<USIVerify>();
        ASSERT_NE(request, nullptr) << joined(document());
        answerOf(request, status, surname, given, dob);
        complete();
    }
    // The row of the label as "label:|field" (the document's cells are split at "|").
    std::string row(const std::string& label) const
    {
        // With "USI Verification:|[Verify USI]|" in the text this returns "USI
        // Verification:|[Verify USI]". The end is looked for only after the label and its two
        // characters ":|", otherwise the row's own separator would be taken for the end. A row
        // that closes the text is returned to its last character. An unknown label gives an empty
        // string.
        const std::string shown = text();
        const size_t at = shown.find(label + ":|");
        if (at == std::string::npos)
            return "";
        const size_t end = shown.find_first_of("|\n", at + label.size() + 2);
        return shown.substr(at, end - at);
    }
    std::string text() const { return joined(document()); }
    // Without numbering the identifier is typed, key by key.
    void typeIdentifier(StudentEditor& form, const char* identifier)
    {
        // The cast checks that the identifier is a field to be typed in; with any other control
        // there is nothing to send keys to.
        auto* field = dynamic_cast<qv::Edit*>(form.identifierEntry.field());
        ASSERT_NE(field, nullptr);
        // Characters pass through the field's own key handling, which turns them into capitals:
        // "n100" typed is "N100" when stored. Nothing already in the field is cleared here.
        for (const char* c = identifier; *c != 0; ++c)
            field->character(*c);
        pump();
    }
    // The columns of the one row the condition selects, each as the server's client prints it.
    std::vector<std::string> columns(const std::string& from, const std::vector<std::string>& names)
    {
        std::vector<std::string> values;
        // One query per column, so the condition must pick the same single row each time. `from`
        // is pasted in as it stands and may carry joins and a where clause.
        for (const std::string& name : names)
            values.push_back(single("select " + name + " from " + from));
        return values;
    }
    // The name is put in brackets and pasted in, so it must be a plain table name without a
    // condition.
    int rows(const char* table) { return std::stoi(single(std::string("select count(*) from [") + table + "]")); }
    // A report asking for a value of the type, current in its only version; the version.
    int report(int number, const char* name, const char* asks, bool bulkOnly = false, bool archived = false)
    {
        // Identities follow from the number: report 2 has version 102 and ask 202. The report
        // names its current version while the version names its report, and the `report` column of
        // the ask holds the version's identity, not the report's. The three rows are sent
        // together. Names are pasted between quotes, so they must not contain an apostrophe.
        other(insertSql(schema::table::Report,
                        {{"_identity", std::to_string(number)},
                         {"name", std::string("'") + name + "'"},
                         {"current", std::to_string(100 + number)},
                         {"type", std::to_string(schema::item::ReportType_rtf->identity())},
                         {"bulkOnly", bulkOnly ? "1" : "0"},
                         {"_archived", archived ? "CURRENT_TIMESTAMP" : "NULL"}}) +
              insertSql(schema::table::ReportVersion,
                        {{"_identity", std::to_string(100 + number)}, {"report", std::to_string(number)}}) +
              insertSql(schema::table::ReportAsk,
                        {{"_identity", std::to_string(200 + number)},
                         {"report", std::to_string(100 + number)},
                         {"name", "'Asked'"},
                         {"type", std::string("'") + asks + "'"},
                         {"typed", "''"}}));
        // The version, not the report number, is what the list of choices and the report run
        // carry.
        return 100 + number;
    }

    // Keeps the page alive after it has closed, so a test can still read its messages and compare
    // its address with the page in front.
    com::Retained<StudentEditor> editor;
    // The services opened, in order. An empty list proves that the editor refused before starting
    // anything. Tests that go through several cases clear it by hand.
    std::vector<std::string> requests;
    // The identity of the logged-in clerk, set anew for each test.
    int user = 0;
};

TEST_P(EditStudentServer, TheAgeMustLieBetween8And100Today)
{
    // Today is 15/06/2024.
    struct Case {
        const char* dob;
        bool accepted;
    };
    // Years completed on 15/06/2024 decide. Born 15/06/2017 is 7 and refused, 15/06/2016 turns 8
    // today and passes. Born 15/06/1924 is exactly 100 and passes, 15/06/1923 is 101 and refused.
    // One day matters: 16/06/2016 is still 7 until tomorrow, while 16/06/2015 is 8.
    const Case cases[] = {
        {"15/06/2017", false}, {"15/06/2016", true},  {"15/06/1924", true},
        {"15/06/1923", false}, {"16/06/2016", false}, {"16/06/2015", true},
    };
    StudentEditor& form = showEditor(storedStudent());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dob);
        // Cleared before the typing, not after it, so the expected list covers both steps: typing
        // a bad date and validating it raise the message once between them.
        form.attention.clear();
        type(form.persons.dob, each.dob);
        EXPECT_EQ(each.accepted, form.persons.dob.validate(false));
        EXPECT_EQ(each.accepted ? std::vector<std::string>{} : std::vector<std::string>{"Age must between 8 and 100!"},
                  form.attention);
    }
}

TEST_P(EditStudentServer, TheUsiRowOffersItsLinksByTheField)
{
    StudentEditor& form = showEditor(storedStudent());
    EXPECT_EQ("USI Verification:|[Search for existing USI], [Create USI]", row("USI Verification")) << text();
    type(form.usiEntry, "B");
    EXPECT_EQ("USI Verification:|[Verify USI]", row("USI Verification")) << text();
    // Further typing does not rewrite the row: the marker's glyph stays.
    qv::Marker* written = form.usiVerificationMarker.glyph();
    type(form.usiEntry, "BC");
    EXPECT_EQ(written, form.usiVerificationMarker.glyph());
    type(form.usiEntry, "");
    EXPECT_EQ("USI Verification:|[Search for existing USI], [Create USI]", row("USI Verification")) << text();

    // What each request needs, with nothing started.
    type(form.usiEntry, "BCDFGHJKLZ");
    // With a well-formed USI but no date of birth, `verify` has to stop at its own check and leave
    // only a message.
    type(form.persons.dob, "");
    form.verify();
    pump();
    form.usiEntry.buffer().setString(com::String(""));
    form.usiEntry.textChanged(nullptr);
    type(form.persons.dob, "03/04/1990");
    // "Not specified" counts as no gender at all, for the search as well as for creating a USI.
    form.persons.gender.options().selectByValue(schema::item::Gender_notSpecified->identity());
    pump();
    // Both calls are refused in the same words, which is why the expected list below holds the
    // gender message twice.
    form.locate();
    form.createUsi();
    pump();
    EXPECT_EQ((std::vector<std::string>{"D.O.B. is required to verify a USI", "Gender is required to create a USI",
                                        "Gender is required to create a USI"}),
              form.attention);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(fore(), &form);
}

TEST_P(EditStudentServer, AFullyMatchedAnswerIsStoredWithWhatTheRequestCarried)
{
    const int jane = storedStudent();
    StudentEditor& form = showEditor(jane);
    // Typed and not stored yet: the request carries these.
    type(form.persons.surname, "Citizens");
    type(form.usiEntry, "BCDFGHJKLZ");
    clickLink("Verify USI");
    ASSERT_EQ(std::vector<std::string>{"verify"}, requests) << ::testing::PrintToString(form.attention);
    USIVerify* request = serviceRequest<USIVerify>();
    ASSERT_NE(request, nullptr);
    EXPECT_STREQ("Citizens", request->surname.text());
    EXPECT_STREQ("Jane", request->givenName.text());
    EXPECT_STREQ("BCDFGHJKLZ", request->usi.text());
    answerVerify(USIVerify::Valid, true, true, true);
    ASSERT_EQ(fore(), &form);
    // One mark for each matched part: surname, given name and date of birth.
    EXPECT_EQ(3, count(text(), "Verified against USI")) << text();
    EXPECT_NE(std::string::npos, row("USI Verification").find(" Verified 15/06/2024 ")) << text();
    EXPECT_NE(std::string::npos, row("USI Verification").find(" by ")) << text();
    // Ctrl+S saves and, when the save succeeds, closes the page. That is why the tests take
    // another page in front as the sign of a successful save, and the editor still in front as a
    // refusal.
    control('S');
    EXPECT_NE(fore(), &form) << text();
    std::vector<std::string> stored;
    for (const char* column : {"usi", "verifiedSurname", "verifiedGivenName", "verifiedDob", "verifiedBy"})
        stored.push_back(single(std::string("select [") + column + "] from [UniqueStudentIdentifier]"));
    // The verified names are those the request carried, so the surname reads "Citizens" as typed
    // and not "Citizen" as first stored. The date is 3 April in the server's order, and
    // `verifiedBy` is the clerk from `SetUp`.
    EXPECT_EQ((std::vector<std::string>{"BCDFGHJKLZ", "Citizens", "Jane", "1990-04-03", std::to_string(user)}), stored);
    EXPECT_EQ("Citizens", single("select [surname] from [Person] where [givenName] = 'Jane'"));

    // Shown again: the summary and no links; a change of the surname clears the time only.
    StudentEditor& again = showEditor(jane);
    EXPECT_EQ(nullptr, findLink("Verify USI")) << text();
    // The stored verification spoke for the old surname. Changing one part removes the marks from
    // all three and brings the link back, so the student can be verified again.
    type(again.persons.surname, "Other");
    EXPECT_EQ(0, count(text(), "Verified against USI")) << text();
    EXPECT_NE(nullptr, findLink("Verify USI")) << text();
    EXPECT_TRUE(again.row.uniqueStudentIdentifier.verified.isNull());
    EXPECT_EQ(user, again.row.uniqueStudentIdentifier.verifiedBy.identity());
}

TEST_P(EditStudentServer, EachPartialAnswerShowsItsTextAndFocus)
{
    struct Case {
        bool s, g, d;
        const char* text;
        // A function instead of a pointer to the field, because each case opens its own editor and
        // the field exists only then. The lambdas below capture nothing, so they convert to this
        // type.
        fabrication::Entry* (*focus)(StudentEditor&);
    };
    auto surname = [](StudentEditor& f) -> fabrication::Entry* { return &f.persons.surname; };
    auto given = [](StudentEditor& f) -> fabrication::Entry* { return &f.persons.givenName; };
    auto dob = [](StudentEditor& f) -> fabrication::Entry* { return &f.persons.dob; };
    // The text names the unmatched parts, and the focus goes to the first of them in the order
    // surname, given name, date of birth. With only the surname matched it reads "check Given Name
    // & D.O.B." and focuses the given name. The exception is a given name that alone fails: the
    // text then offers the search instead of a correction.
    const Case cases[] = {
        {true, true, false, "Partially verified, check D.O.B. then [Verify USI Again]", dob},
        {true, false, true, "Partially verified, try [Searching for existing USI]", given},
        {true, false, false, "Partially verified, check Given Name & D.O.B. then [Verify USI Again]", given},
        {false, true, true, "Partially verified, check Surname then [Verify USI Again]", surname},
        {false, true, false, "Partially verified, check Surname & D.O.B. then [Verify USI Again]", surname},
        {false, false, true, "Partially verified, check Surname & Given Name then [Verify USI Again]", surname},
        {false, false, false, "Partially verified, check Surname, Given Name & D.O.B. then [Verify USI Again]",
         surname},
    };
    const int jane = storedStudent();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        // No case saves, so each new editor starts again from the same stored student without a
        // USI.
        StudentEditor& form = showEditor(jane);
        type(form.usiEntry, "BCDFGHJKLZ");
        form.verify();
        pump();
        answerVerify(USIVerify::PartlyValid, each.s, each.g, each.d);
        ASSERT_EQ(fore(), &form);
        EXPECT_EQ(std::string("USI Verification:|") + each.text, row("USI Verification")) << text();
        // The marks equal the number of matched parts: two for the first case, none for the last.
        EXPECT_EQ((each.s ? 1 : 0) + (each.g ? 1 : 0) + (each.d ? 1 : 0), count(text(), "Verified against USI"));
        fabrication::Entry* focused = nullptr;
        ASSERT_TRUE(form.focusedEntry(focused));
        EXPECT_EQ(each.focus(form), focused);
        // A partial match must not leave a verification time, or the save would record the student
        // as verified.
        EXPECT_TRUE(form.row.uniqueStudentIdentifier.verified.isNull());
    }
}

TEST_P(EditStudentServer, FoundGivenNamesBecomeALinkThatVerifiesAgain)
{
    StudentEditor& form = showEditor(storedStudent());
    form.persons.gender.options().selectByValue(schema::item::Gender_female->identity());
    pump();
    clickLink("Search for existing USI");
    USILocate* request = serviceRequest<USILocate>();
    ASSERT_NE(request, nullptr) << text();
    EXPECT_STREQ("Citizen", request->surname.text());
    EXPECT_STREQ("F", request->gender.text());
    request->usi = com::String("BCDFGHJKLZ");
    request->result = USILocate::SingleNoContactMatch;
    // The message is split around the given names the service found, so that they can be shown as
    // a link; the document prints a link in square brackets, hence "[JANE MARY]" below.
    request->splitMessage(com::String("The USI is BCDFGHJKLZ for JANE MARY Citizen."));
    // Shown with code and text joined by a space: "E1 Contact details differ".
    request->errors.push_back({com::String("E1"), com::String("Contact details differ")});
    complete();
    ASSERT_EQ(fore(), &form);
    // Not exact: the USI field stays empty and only the search row tells.
    EXPECT_EQ(std::vector<std::string>{"USILocatePage"}, requests);
    EXPECT_TRUE(form.usiEntry.text().isEmpty());
    EXPECT_NE(std::string::npos, text().find("The USI is BCDFGHJKLZ for [JANE MARY] Citizen.")) << text();
    EXPECT_NE(std::string::npos, text().find("E1 Contact details differ")) << text();
    // One click does three things: it puts the found names into the field, drops the search result
    // so its row goes away, and starts a verification.
    clickLink("JANE MARY");
    EXPECT_STREQ("JANE MARY", form.persons.givenName.text().text());
    EXPECT_EQ(nullptr, form.located());
    // Verified again with the names now typed.
    EXPECT_EQ((std::vector<std::string>{"USILocatePage", "verify"}), requests);
    USIVerify* again = serviceRequest<USIVerify>();
    ASSERT_NE(again, nullptr) << text();
    EXPECT_STREQ("JANE MARY", again->givenName.text());
}

TEST_P(EditStudentServer, AnExactSearchFillsAndVerifiesTheUsi)
{
    struct Case {
        const char* usi;
        const char* error;
    };
    // The two USIs differ only in the last character, and the second fails the page's own check.
    // An exact search result fills the field either way, but the verification opens only for a USI
    // that passes.
    for (const Case& each : {Case{"BCDFGHJKLZ", nullptr}, Case{"BCDFGHJKL2", "Invalid USI"}}) {
        SCOPED_TRACE(each.usi);
        // The log would otherwise still hold the first case's services. The editor and its message
        // list are new for each case.
        requests.clear();
        StudentEditor& form = showEditor(storedStudent());
        form.persons.gender.options().selectByValue(schema::item::Gender_female->identity());
        pump();
        form.locate();
        pump();
        USILocate* request = serviceRequest<USILocate>();
        ASSERT_NE(request, nullptr) << text();
        request->usi = com::String(each.usi);
        request->result = USILocate::Exact;
        request->splitMessage(com::String::formatted("The USI is %s for Jane Citizen.", each.usi));
        complete();
        EXPECT_STREQ(each.usi, form.usiEntry.text().text());
        if (each.error != nullptr) {
            EXPECT_EQ(std::vector<std::string>{"USILocatePage"}, requests);
            ASSERT_EQ(1u, form.attention.size());
            // Position 0 means the message begins with these words; more text may follow them.
            EXPECT_EQ(0u, form.attention[0].find(each.error)) << form.attention[0];
            continue;
        }
        ASSERT_EQ((std::vector<std::string>{"USILocatePage", "verify"}), requests);
        USIVerify* verify = serviceRequest<USIVerify>();
        ASSERT_NE(verify, nullptr);
        EXPECT_STREQ(each.usi, verify->usi.text());
        EXPECT_STREQ("Citizen", verify->surname.text());
        answerVerify(USIVerify::Valid, true, true, true);
        ASSERT_EQ(fore(), &form);
        // An exact result is kept after the verification, unlike the one whose names were clicked
        // as a link.
        EXPECT_NE(nullptr, form.located());
        EXPECT_EQ(3, count(text(), "Verified against USI")) << text();
    }
}

TEST_P(EditStudentServer, ThePoliciesAddTheirRows)
{
    const int jane = storedStudent();
    struct Case {
        const char* policy;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The cases run one after another under the same application, so the absent labels also prove
    // that a loaded policy replaces the one before: TFN appears in the first two cases and must be
    // gone in the third.
    const Case cases[] = {
        {R"({"tfn": true})", {"TFN"}, {"CHESSN", "Citizenship", "Number", "Current Employer"}},
        {R"({"vetFeeHelp": true})", {"TFN", "CHESSN", "Citizenship"}, {"Number"}},
        {R"({"employee": true, "currentEmployer": true})", {"Number", "Start Date", "Current Employer"}, {"TFN"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.policy);
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(each.policy))->isObject(object));
        Policy::global().load(object);
        // Opened after the policy is loaded, so that the page is built with the rows this policy
        // asks for.
        showEditor(jane);
        const std::string shown = text();
        // A label may carry a "*" before its colon, so both spellings count. The leading "|" ties
        // the match to the start of a cell; without it "Number" would also be found at the end of
        // a longer label.
        auto rowOf = [&](const std::string& label) {
            return shown.find("|" + label + ":") != std::string::npos ||
                shown.find("|" + label + "*:") != std::string::npos;
        };
        for (const std::string& label : each.present)
            EXPECT_TRUE(rowOf(label)) << label << "\n" << shown;
        for (const std::string& label : each.absent)
            EXPECT_FALSE(rowOf(label)) << label << "\n" << shown;
    }
}

TEST_P(EditStudentServer, ANewStudentATakenOverPersonAndAnEditedStudentSave)
{
    // Ends with a space so that a further join or a where clause can follow directly. Inside this
    // test the name hides the fixture's `student()` helper; `storedStudent()` still reaches it.
    const std::string student = "[Student] inner join [Person] on [Person].[_identity] = [Student].[person] ";
    // A new student of a new person: nobody is alike, so the check answers at once.
    {
        StudentEditor& form = showEditor(0);
        ASSERT_TRUE(form.searchMode());
        type(form.persons.surname, "Nguyen");
        type(form.persons.givenName, "Anh");
        type(form.persons.dob, "01/02/2000");
        form.persons.gender.options().selectByValue(schema::item::Gender_male->identity());
        pump();
        // In search mode the first Ctrl+S does not save: it looks for persons who are alike. With
        // none found there is no check page and the form leaves search mode. Only then are the
        // identifier and the USI typed, and the second Ctrl+S saves.
        control('S');
        ASSERT_EQ(nullptr, check()) << text();
        ASSERT_EQ(fore(), &form);
        ASSERT_FALSE(form.searchMode());
        typeIdentifier(form, "n100");
        const std::string identifier = "N100";
        type(form.usiEntry, "BCDFGHJKLZ");
        control('S');
        EXPECT_NE(fore(), &form) << text() << ::testing::PrintToString(form.attention);
        EXPECT_EQ((std::vector<std::string>{identifier, "Anh", "2000-02-01", std::to_string(user), std::to_string(user),
                                            "BCDFGHJKLZ"}),
                  columns(student +
                              "inner join [UniqueStudentIdentifier] on [UniqueStudentIdentifier].[student] = "
                              "[Student].[_identity] where [surname] = 'Nguyen'",
                          {"[identifier]", "[givenName]", "[dob]", "[createdBy]", "[modifiedBy]", "[usi]"}));
        // No USI extension rows beyond the one typed.
        EXPECT_EQ(0, rows("TaxFileNumber"));
        EXPECT_EQ(0, rows("Employee"));
    }

    // A person who is not a student yet, chosen in the check: taken over, not copied.
    const int smith = person("Smith", "Ann", "", day(5, 6, 1995));
    // Counted after Ann Smith was inserted, so the number must not change when she becomes a
    // student.
    const int persons = rows("Person");
    {
        StudentEditor& form = showEditor(0);
        type(form.persons.surname, "Smith");
        type(form.persons.givenName, "Ann");
        form.persons.gender.options().selectByValue(schema::item::Gender_female->identity());
        pump();
        control('S');
        ExistingPersonPage* asked = check();
        ASSERT_NE(asked, nullptr) << text();
        // The person is selected and the selection applied before the link is clicked, since the
        // link takes over the person chosen in the grid.
        asked->grid().select(smith, 0);
        asked->grid().applySelection();
        clickLink("Yes, Use Existing Person");
        ASSERT_EQ(fore(), &form);
        ASSERT_FALSE(form.searchMode());
        EXPECT_STREQ("Ann", form.persons.givenName.text().text());
        type(form.persons.givenName, "Anna");
        typeIdentifier(form, "n101");
        control('S');
        EXPECT_NE(fore(), &form) << text() << ::testing::PrintToString(form.attention);
    }
    EXPECT_EQ(persons, rows("Person"));
    // The date of birth was never typed in this form, so finding 1995-06-05 shows that the
    // person's stored data came along, while the changed given name was written back to the same
    // row.
    EXPECT_EQ((std::vector<std::string>{std::to_string(smith), "Anna", "1995-06-05"}),
              columns(student + "where [surname] = 'Smith'", {"[person]", "[givenName]", "[dob]"}));
    // No USI was typed for her, and an empty field must not leave a row behind.
    EXPECT_EQ(0,
              std::stoi(single("select count(*) from [UniqueStudentIdentifier] inner join [Student] on "
                               "[Student].[_identity] = [UniqueStudentIdentifier].[student] where [person] = " +
                               std::to_string(smith))));

    // A stored student edited: its own row changes, nothing is added.
    const int jane = storedStudent();
    // Counted after Jane was inserted, so the edit has to leave the number as it is.
    const int students = rows("Student");
    {
        StudentEditor& form = showEditor(jane);
        ASSERT_FALSE(form.searchMode());
        type(form.persons.surname, "Citizen-Smith");
        // The same USI the new student saved at the start of this test, which is what makes the
        // first save fail.
        type(form.usiEntry, "BCDFGHJKLZ");
        control('S');
        // The USI is another student's already: the save fails, saying so at the USI, and the
        // page stays.
        ASSERT_EQ(fore(), &form);
        ASSERT_FALSE(form.attention.empty());
        EXPECT_EQ(form.attention.back(), "USI \"BCDFGHJKLZ\" is already used: another USI holds \"BCDFGHJKLZ\"");
        // A free USI typed into the same page is enough: the refused save left the form usable,
        // with the new surname still in it.
        type(form.usiEntry, "CDFGHJKLMH");
        control('S');
        EXPECT_NE(fore(), &form) << text() << ::testing::PrintToString(form.attention);
    }
    EXPECT_EQ(students, rows("Student"));
    // The one additional person is Jane herself, inserted by `storedStudent` after the count.
    // Neither the takeover nor the edit added any.
    EXPECT_EQ(persons + 1, rows("Person"));
    const std::string where = " where [Student].[_identity] = " + std::to_string(jane);
    EXPECT_EQ((std::vector<std::string>{"Citizen-Smith", std::to_string(user), "CDFGHJKLMH"}),
              columns(student +
                          "inner join [UniqueStudentIdentifier] on [UniqueStudentIdentifier].[student] = "
                          "[Student].[_identity]" +
                          where,
                      {"[surname]", "[modifiedBy]", "[usi]"}));
}

// The golden NCVER set's USI as its import stores it: shown whole and flagged in the USI rules'
// words, where the field dropped its "1" and every save was refused; an address typed saves and
// the USI stays as stored; "Verify USI" refuses it; a USI typed over it is checked whole.
TEST_P(EditStudentServer, AStoredUsiTheRulesRefuseIsShownFlaggedAndTheStudentSaves)
{
    const int jane = storedStudent();
    other("update [Person] set [residentialAddress1] = '1 Lygon Street', [residentialSuburb] = 'CARLTON', "
          "[residentialState] = 2, [residentialPostcode] = '3053', [residentialCountry] = '1101' where [_identity] = "
          "(select [person] from [Student] where [_identity] = " +
          std::to_string(jane) + ")");
    // Written straight into the table, because the editor would not accept it: the length of ten
    // is right, but the sixth character is a "1".
    insert(schema::table::UniqueStudentIdentifier,
           {{"student", std::to_string(jane)},
            {"usi", "'ABCDE12345'"},
            {"verifiedGivenName", "''"},
            {"verifiedSurname", "''"}});
    StudentEditor& form = showEditor(jane);
    EXPECT_STREQ(form.usiEntry.text().cString(), "ABCDE12345");
    EXPECT_NE(text().find("The stored USI is kept as it is until it is changed, but its checks refuse it:"),
              std::string::npos)
        << text();
    EXPECT_NE(text().find(" - Character 6 is \"1\": a USI leaves out 0, 1, I and O, which read alike"),
              std::string::npos)
        << text();
    // Compared before the link is clicked or anything is typed, so the image shows the page just
    // as the stored USI opens it.
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "edit-student-stored-usi.png",
                                                   "source/People/tests/data"));

    clickLink("Verify USI");
    // The USI is checked before the service is opened, so the log stays empty.
    EXPECT_TRUE(requests.empty());
    ASSERT_FALSE(form.attention.empty());
    EXPECT_EQ(form.attention.back(),
              "USI can only contain the following digits and letters: 23456789ABCDEFGHJKLMNPQRSTUVWXYZ\n"
              " - Character 6 is \"1\": a USI leaves out 0, 1, I and O, which read alike");

    form.attention.clear();
    type(form.persons.residential.line1, "12 Hay Street");
    control('S');
    EXPECT_NE(fore(), &form) << text() << ::testing::PrintToString(form.attention);
    EXPECT_EQ((std::vector<std::string>{"12 Hay Street", "ABCDE12345"}),
              columns("[Person] inner join [Student] on [Student].[person] = [Person].[_identity] inner join "
                      "[UniqueStudentIdentifier] on [UniqueStudentIdentifier].[student] = [Student].[_identity] "
                      "where [Student].[_identity] = " +
                          std::to_string(jane),
                      {"[residentialAddress1]", "[usi]"}));

    // Typed over, the USI is checked whole and the save refused at it.
    StudentEditor& again = showEditor(jane);
    // Nine characters, each of them allowed, so the length is the only finding the message may
    // list.
    type(again.usiEntry, "ABCDE2345");
    control('S');
    EXPECT_EQ(fore(), &again);
    EXPECT_EQ(again.attention, std::vector<std::string>{"USI must contain 10 digits and letters\n - It holds 9"});
}

// A number another student holds, as the server's key compares numbers, is refused at the number
// with that student's, where the save ended on the "Duplicate" page; nothing is stored, and another
// number saves. MariaDB's key compares without case; PostgreSQL's keeps "s0002" and "S0002" apart.
TEST_P(EditStudentServer, ANumberAnotherStudentHoldsIsRefusedAtTheNumber)
{
    // Both are inserted directly, because typing would turn the "s" of the second into a capital
    // and the difference in case would be lost.
    student(person("Citizen", "Jane", "", day(3, 4, 1990)), "S0001");
    student(person("Citizen", "John", "", day(3, 4, 1991)), "s0002");
    const struct {
        const char* typed;
        const char* held;  // empty: saved
        const char* surname;
        const char* given;
    } cases[] = {
        {"s0001", "S0001", "Nguyen", "Anh"},
        {"s0002", isMariaDB() ? "s0002" : "", "Okafor", "Chidi"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.typed);
        // Taken anew for each case, since each case ends with one more student saved.
        const int before = rows("Student");
        StudentEditor& form = showEditor(0);
        // Nobody alike, so the person check answers at once.
        type(form.persons.surname, each.surname);
        type(form.persons.givenName, each.given);
        form.persons.gender.options().selectByValue(schema::item::Gender_male->identity());
        pump();
        control('S');
        ASSERT_EQ(nullptr, check()) << text();
        typeIdentifier(form, each.typed);
        form.attention.clear();
        control('S');
        if (*each.held == 0) {
            EXPECT_NE(fore(), &form) << text() << ::testing::PrintToString(form.attention);
            EXPECT_EQ(before + 1, rows("Student"));
            continue;
        }
        ASSERT_EQ(fore(), &form) << text();
        // The message gives the number as the field holds it and then as the other student's row
        // holds it. For "s0002" typed, skipping the first character and adding a capital gives
        // "S0002", followed by the held "s0002".
        EXPECT_EQ((std::vector<std::string>{"Identifier \"S" + std::string(each.typed + 1) +
                                            "\" is already used: another Student holds \"" + each.held + "\""}),
                  form.attention);
        EXPECT_TRUE(form.identifierEntry.field()->hasFocus());
        EXPECT_EQ(before, rows("Student"));
        // Only the key 9 is sent. Whether it extends or replaces the refused text, the result is a
        // number no other student holds.
        typeIdentifier(form, "9");
        control('S');
        EXPECT_NE(fore(), &form) << text() << ::testing::PrintToString(form.attention);
        EXPECT_EQ(before + 1, rows("Student"));
    }
}

TEST_P(EditStudentServer, SaveAndPrintListsTheReportsAskingForAUsi)
{
    const int jane = storedStudent();
    using Items = std::vector<std::pair<std::string, int>>;
    StudentEditor& form = showEditor(jane);
    clickLink("Save and Print USI");
    // With nothing to offer, the list still has one entry, disabled and therefore in parentheses,
    // with the number 0.
    EXPECT_EQ((Items{{"(No reports found!)", 0}}), form.items());

    // Named by their place in the list, which is sorted by name: "Confirmation" is report 2 but
    // comes before "USI letter", report 1.
    const int second = report(1, "USI letter", "UniqueStudentIdentifier");
    const int first = report(2, "Confirmation", "UniqueStudentIdentifier");
    // Each of the next four fails for one reason only: report 3 is for bulk use, 4 is archived, 5
    // asks for a student instead of a USI, and 6 is taken away through the rights below, which go
    // by report number and not by version.
    report(3, "Bulk USI", "UniqueStudentIdentifier", true);
    report(4, "Old USI", "UniqueStudentIdentifier", false, true);
    report(5, "Student letter", "Student");
    report(6, "Denied USI", "UniqueStudentIdentifier");
    viewtest::grantRights(*application, {}, {6});
    // Clicked a second time in the same form: the reports were added after it was opened, so the
    // list has to be read afresh at each click.
    clickLink("Save and Print USI");
    EXPECT_EQ((Items{{"Confirmation", first}, {"USI letter", second}}), form.items());
    // Opening the list prints nothing; only running an entry does.
    EXPECT_TRUE(requests.empty());
}

TEST_P(EditStudentServer, SaveAndPrintSavesAndPrintsOnlyAStudentWithAUsi)
{
    const int version = report(1, "USI letter", "UniqueStudentIdentifier");
    const int jane = storedStudent();
    // Without a USI: saved, and closed without a report.
    {
        StudentEditor& form = showEditor(jane);
        type(form.persons.surname, "Citizens");
        clickLink("Save and Print USI");
        ASSERT_EQ(1u, form.items().size());
        // Run directly, because the editor's list was kept and not shown. The entry is offered
        // even without a USI; what happens then is decided when it runs.
        form.shown->item(0).run();
        pump();
        EXPECT_NE(fore(), &form) << text();
        EXPECT_TRUE(requests.empty());
        EXPECT_EQ("Citizens", single("select [surname] from [Person] where [givenName] = 'Jane'"));
        EXPECT_EQ(0, rows("UniqueStudentIdentifier"));
    }
    // With one: saved first, then the report runs for the USI row, and the editor finishes after.
    StudentEditor& form = showEditor(jane);
    type(form.usiEntry, "BCDFGHJKLZ");
    clickLink("Save and Print USI");
    ASSERT_EQ(1u, form.items().size());
    form.shown->item(0).run();
    pump();
    ASSERT_EQ(std::vector<std::string>{"ExecuteReportPage"}, requests) << text();
    // This row exists only because the save came before the report, and the report needs its
    // identity.
    const std::string usiRow = single("select [_identity] from [UniqueStudentIdentifier] where [usi] = 'BCDFGHJKLZ'");
    ASSERT_NE("", usiRow);
    auto* shown = dynamic_cast<FakeServicePage*>(fore());
    ASSERT_NE(nullptr, shown);
    // The report's current version, 101 here, and not its number 1.
    EXPECT_EQ(version, shown->number);
    auto* context = dynamic_cast<ReportContext*>(shown->object.get());
    ASSERT_NE(nullptr, context);
    EXPECT_STREQ("UniqueStudentIdentifier", context->contextName().text());
    // The report is run for the USI's own row and not for the student, as its context name says.
    EXPECT_EQ(std::stoi(usiRow), context->identity());
    EXPECT_EQ(std::to_string(jane), single("select [student] from [UniqueStudentIdentifier]"));
    // The editor waits beneath the report and closes only once the report has completed.
    complete();
    EXPECT_NE(fore(), &form) << text();

    // The USI taken away again: its row goes with the save, and nothing is printed.
    requests.clear();
    StudentEditor& cleared = showEditor(jane);
    type(cleared.usiEntry, "");
    clickLink("Save and Print USI");
    ASSERT_EQ(1u, cleared.items().size());
    cleared.shown->item(0).run();
    pump();
    EXPECT_NE(fore(), &cleared) << text();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(0, rows("UniqueStudentIdentifier"));
}

TEST_P(EditStudentServer, ACreatedUsiIsStampedFilledAndVerified)
{
    StudentEditor& form = showEditor(storedStudent());
    clickLink("Create USI");
    USICreate* request = serviceRequest<USICreate>();
    ASSERT_NE(request, nullptr) << text();
    EXPECT_STREQ("Citizen", request->surname.text());
    EXPECT_STREQ("Jane", request->givenName.text());
    // No gender was chosen in this test, so the "F" comes from the stored person.
    EXPECT_STREQ("F", request->gender.text());
    request->usi = com::String("BCDFGHJKLZ");
    complete();
    // The time is set in the form as soon as the service completes, before any save.
    EXPECT_FALSE(form.row.uniqueStudentIdentifier.created.isNull());
    EXPECT_STREQ("BCDFGHJKLZ", form.usiEntry.text().text());
    // A single click led to both entries: the created USI is filled in and the verification
    // follows without another link.
    ASSERT_EQ((std::vector<std::string>{"USICreatePage", "verify"}), requests);
    USIVerify* verify = serviceRequest<USIVerify>();
    ASSERT_NE(verify, nullptr);
    EXPECT_STREQ("BCDFGHJKLZ", verify->usi.text());
    EXPECT_STREQ("Citizen", verify->surname.text());
    EXPECT_STREQ("Jane", verify->givenName.text());
    EXPECT_EQ(day(3, 4, 1990).days(), verify->dateOfBirth.days());
    answerVerify(USIVerify::Valid, true, true, true);
    ASSERT_EQ(fore(), &form);
    EXPECT_EQ(3, count(text(), "Verified against USI")) << text();
    control('S');
    EXPECT_NE(fore(), &form) << text() << ::testing::PrintToString(form.attention);
    // Needs no condition, since this test stores only one USI row.
    const std::vector<std::string> stored =
        columns("[UniqueStudentIdentifier]", {"[usi]", "[created]", "[verified]", "[verifiedSurname]"});
    // Both times are the server's, stamped by the save.
    ASSERT_EQ(4u, stored.size());
    EXPECT_EQ("BCDFGHJKLZ", stored[0]);
    // Checked only for being present: the pinned clock is the application's, so the exact time the
    // server stamps cannot be foreseen.
    EXPECT_NE("", stored[1]);
    EXPECT_NE("", stored[2]);
    EXPECT_EQ("Citizen", stored[3]);
}

TEST_P(EditStudentServer, TheWholeFormAndAPartialVerificationMatchTheirReferenceImages)
{
    json::JsonObject* object = nullptr;
    ASSERT_TRUE(json::Json::parse(com::String(R"({"vetFeeHelp": true, "employee": true, "currentEmployer": true})"))
                    ->isObject(object));
    // Together these settings bring in the optional rows that the policy test checks one by one.
    // The policy is loaded before the editor is opened so that they are part of the page.
    Policy::global().load(object);
    StudentEditor& form = showEditor(storedStudent());
    type(form.usiEntry, "BCDFGHJKLZ");
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "edit-student-form.png",
                                                   "source/People/tests/data"));
    // The rest of the form, below the window's height: the comment focused scrolls to it.
    ASSERT_TRUE(form.commentEntry.focus());
    pump();
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "edit-student-form-end.png",
                                                   "source/People/tests/data"));
    clickLink("Verify USI");
    // Only the given name fails, so the image holds the variant that offers the search, with marks
    // at the surname and the date of birth.
    answerVerify(USIVerify::PartlyValid, true, false, true);
    ASSERT_EQ(fore(), &form);
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "edit-student-partial.png",
                                                   "source/People/tests/data"));
}

// Parameterized tests run only once they are instantiated; this line does that for the fixture, so
// each test above runs on MariaDB and on PostgreSQL.
ODBC_ON_BOTH_SERVERS(EditStudentServer);

}  // namespace
