// The referenced event kinds on MariaDB and PostgreSQL: the student identifier issue check as
// one table of cases, cached per page; the document kinds' numbering by policy (and automatic
// numbers over many documents), the already-issued rules, the interim default and the letter's
// type picker; the comment, contact and evidence kinds; the views of every kind; the letter
// kind's not-sent answers; and the reference images of a certificate and a letter editor
// (VANTO_UPDATE_GOLDEN=1 makes them anew).

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "DialectText.h"
#include "Events/EditEventComments.h"
#include "Events/EditEventDocuments.h"
#include "Events/EditEventLetter.h"
#include "Events/Letter.h"
#include "Events/ParchmentKinds.h"
#include "FailureText.h"
#include "TrainingEventsTestSupport.h"
#include "records/SqlSelect.h"
#include "toolkit/qvLink.h"

namespace trainingeventstest {

class DocumentEventsServer : public TrainingEventsServer {
protected:
    void SetUp() override
    {
        TrainingEventsServer::SetUp();
        if (HasFatalFailure())
            return;
        insert(schema::table::Mark, {{"_identity", "9"}, {"name", "'Competent'"}, {"isSuccess", "1"}});
        passed = moduleEnrolment("P1", CHOICE(ModuleEnrolmentStatus, assessed));
        other("update [ModuleEnrolment] set [mark] = 9 where [_identity] = " + std::to_string(passed));
        unpassed = moduleEnrolment("O1", CHOICE(ModuleEnrolmentStatus, assessed));
    }
    // The policy object's members besides the fixture's own; an award asks nothing of the
    // identifier unless the members say what it asks.
    void policy(const std::string& members)
    {
        const std::string usi = members.find("\"usiToIssue\"") == std::string::npos ? ",\"usiToIssue\":\"no\"" : "";
        application->takeLoginSettings(
            {{com::String("Policy"), com::String(("{\"eventBackDated\":0" + usi + members + "}").c_str())}});
    }
    // Numbers of four digits for the document table, as an organisation sets them up.
    void numberAutomatically(const std::string& table)
    {
        const std::string name = table + ".number";
        if (single("select count(*) from [FrameworkIdentifier] where [name] = '" + name + "'") == "0")
            other("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) "
                  "values (1, '" +
                  name + "', '####', 0, 1)");
        else
            other("update [FrameworkIdentifier] set [format] = '####', [isEnabled] = 1 where [name] = '" + name + "'");
    }
    std::string rowsOf(const std::string& table, int event)
    {
        return single("select count(*) from [" + table + "] where [event] = " + std::to_string(event));
    }
    bool formHas(const std::string& text) const { return form().find(text) != std::string::npos; }
    std::string shownBody() const
    {
        std::string out;
        for (const std::string& line : body())
            out += line + "\n";
        return out;
    }

    // Starts what it is given on the home page.
    class Opener : public fabrication::EntryStart {
    public:
        explicit Opener(DocumentEventsServer& test) : _test(test) {}
        void showElect(qv::Elect*, qv::Link*) override {}
        void startProcess(qv::Process* process) override
        {
            _test.home->startProcess(process);
            _test.pump();
        }

    private:
        DocumentEventsServer& _test;
    };

    int passed = 0;
    int unpassed = 0;
};

// Whether an award may be issued, by the policy, the enrolment's dates and delivery location, the
// student's postal country and identifier: allowed, or the notice under "Certificate cannot be
// issued!".
TEST_P(DocumentEventsServer, TheIssueCheckDecidesByPolicyDatesCountriesAndIdentifier)
{
    const char* const missing = "USI does not exist!";
    const char* const unverified = "USI must be verified!";
    struct Case {
        const char* policy;
        const char* commenced;
        const char* completed;
        const char* location;  // the delivery location's country; null: none
        const char* postal;  // the student's postal country; null: none
        int identifier;  // 0 none, 1 not verified, 2 verified
        const char* notice;  // null: allowed
    } const cases[] = {
        {"", "2025-02-01", "2025-06-01", "1101", "1101", 0, nullptr},
        {R"(,"usiToIssue":"no")", "2025-02-01", "2025-06-01", "1101", "1101", 0, nullptr},
        {R"(,"usiToIssue":"exist")", "2025-02-01", "2025-06-01", "1101", "1101", 0, missing},
        {R"(,"usiToIssue":"exist")", "2025-02-01", "2025-06-01", "1101", "1101", 1, nullptr},
        {R"(,"usiToIssue":"verified")", "2025-02-01", "2025-06-01", "1101", "1101", 1, unverified},
        {R"(,"usiToIssue":"verified")", "2025-02-01", "2025-06-01", "1101", "1101", 2, nullptr},
        {R"(,"usiToIssue":"verified")", "2014-02-01", "2014-12-31", "1101", "1101", 0, nullptr},
        {R"(,"usiToIssue":"verified")", "2014-12-31", "2015-01-01", "1101", "1101", 0, missing},
        {R"(,"usiToIssue":"exist","usiAllowSingleDayExemption":true)", "2025-03-04", "2025-03-04", "1101", "1101", 0,
         nullptr},
        {R"(,"usiToIssue":"exist","usiAllowSingleDayExemption":true)", nullptr, nullptr, "1101", "1101", 0, nullptr},
        {R"(,"usiToIssue":"exist","usiAllowSingleDayExemption":true)", "2025-03-04", nullptr, "1101", "1101", 0,
         missing},
        {R"(,"usiToIssue":"exist","usiAllowSingleDayExemption":true)", "2025-03-04", "2025-03-05", "1101", "1101", 0,
         missing},
        {R"(,"usiToIssue":"exist")", "2025-03-04", "2025-03-04", "1101", "1101", 0, missing},
        {R"(,"usiToIssue":"exist")", "2025-02-01", "2025-06-01", "7103", "7103", 0, nullptr},
        {R"(,"usiToIssue":"exist")", "2025-02-01", "2025-06-01", "7103", "1101", 0, missing},
        {R"(,"usiToIssue":"exist")", "2025-02-01", "2025-06-01", "1101", "7103", 0, missing},
        {R"(,"usiToIssue":"exist")", "2025-02-01", "2025-06-01", nullptr, nullptr, 0, nullptr},
        {R"(,"usiToIssue":"verified")", "2025-02-01", "2025-06-01", nullptr, "1101", 1, unverified},
    };
    // The test database keeps no nulls: an empty date is null, an empty code the empty text.
    auto literal = [](const char* text) {
        return text == nullptr ? std::string("null") : "'" + std::string(text) + "'";
    };
    auto code = [](const char* text) { return "'" + std::string(text == nullptr ? "" : text) + "'"; };
    for (const Case& each : cases) {
        other("update [Enrolment] set [commencementDate] = " + literal(each.commenced) +
              ", [completionDate] = " + literal(each.completed) + " where [_identity] = 1");
        other("update [DeliveryLocation] set [country] = " + code(each.location) + " where [_identity] = 1");
        other("update [Person] set [postalCountry] = " + code(each.postal) + " where [_identity] = 1");
        other("delete from [UniqueStudentIdentifier]");
        if (each.identifier != 0)
            insert(schema::table::UniqueStudentIdentifier,
                   {{"student", "1"},
                    {"usi", "'ABCDEFGHJK'"},
                    {"verified", each.identifier == 2 ? "'2025-01-02 10:00:00'" : "null"}});
        policy(each.policy);
        openNew(CHOICE(EventType, certificate));
        const std::string label = std::string(each.policy) + " " + (each.commenced ? each.commenced : "-") + " " +
            (each.completed ? each.completed : "-") + " " + (each.location ? each.location : "-") + " " +
            (each.postal ? each.postal : "-") + " " + std::to_string(each.identifier);
        if (each.notice == nullptr) {
            EXPECT_FALSE(formHas("cannot be issued!")) << label << "\n" << form();
            EXPECT_TRUE(formHas("Certificate #")) << label << "\n" << form();
        } else {
            EXPECT_TRUE(formHas("Certificate cannot be issued!")) << label << "\n" << form();
            EXPECT_TRUE(formHas(each.notice)) << label << "\n" << form();
            EXPECT_FALSE(formHas("Certificate #")) << label << "\n" << form();
            EXPECT_FALSE(editor->delegate()->canSaveNew()) << label;
        }
    }
}

// A refusal stands while the policy does: the identifier added meanwhile counts only on a new page,
// but a policy saved meanwhile (as a college without the USI service does from the refusal's link)
// reaches the page still open. "Manage Policy" follows the right to manage users and opens the
// policy page by name.
TEST_P(DocumentEventsServer, ARefusalIsKeptByThePageAndLinksToThePolicy)
{
    policy(R"(,"usiToIssue":"exist")");
    other("update [Person] set [postalCountry] = '1101' where [_identity] = 1");
    openNew(CHOICE(EventType, statementOfAttainment));
    EXPECT_TRUE(formHas("Statement of Attainment cannot be issued!")) << form();
    qv::Link* manage = findLink("Manage Policy");
    ASSERT_NE(nullptr, manage) << form();
    EXPECT_TRUE(manage->isEnabled());
    int opened = 0;
    PageFactories::addPage("ManagePolicyPage", [&](const PageArguments&) -> qv::Page* {
        ++opened;
        return nullptr;
    });
    insert(schema::table::UniqueStudentIdentifier, {{"student", "1"}, {"usi", "'ABCDEFGHJK'"}});
    editor->refresh();
    pump();
    EXPECT_TRUE(formHas("USI does not exist!")) << form();
    // The notice and the sentence under it are lines of their own.
    EXPECT_FALSE(formHas("exist!Adjust")) << form();
    EXPECT_EQ(0u, testing_support::failureText([&] { editor->save(); }).find("Not Available\n"));
    other("delete from [UniqueStudentIdentifier]");
    policy(R"(,"usiToIssue":"no")");
    editor->refresh();
    pump();
    EXPECT_FALSE(formHas("cannot be issued!")) << form();
    EXPECT_TRUE(editor->delegate()->canSaveNew());
    policy(R"(,"usiToIssue":"exist")");
    insert(schema::table::UniqueStudentIdentifier, {{"student", "1"}, {"usi", "'ABCDEFGHJK'"}});
    openNew(CHOICE(EventType, statementOfAttainment));
    EXPECT_FALSE(formHas("cannot be issued!")) << form();

    other("delete from [UniqueStudentIdentifier]");
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {CHOICE(Entry, user), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    openNew(CHOICE(EventType, certificate));
    // Greyed: drawn as its text, a link that says why when followed.
    EXPECT_TRUE(formHas("Manage Policy")) << form();
    EXPECT_EQ(nullptr, findLink("Manage Policy")) << form();
    EXPECT_EQ("Access Denied\n - Access denied to: Manage Policy\nYour Roles do not give the right to view Users.",
              shelltest::followGreyed(window(), "Manage Policy"));
    EXPECT_EQ(0, opened);
    viewtest::grantRights(*application);
    openNew(CHOICE(EventType, certificate));
    manage = findLink("Manage Policy");
    ASSERT_NE(nullptr, manage) << form();
    manage->action().call(manage);
    EXPECT_EQ(1, opened);
    PageFactories::remove("ManagePolicyPage");
}

// Cases whose text or drawing is the same on every server: run on one.
class DocumentEventsMariaDB : public DocumentEventsServer {};

// SQL Server and Firebird run nowhere here: the student read of the check as they would get it.
TEST_P(DocumentEventsMariaDB, TheIssueCheckReadsTheStudentAsSqlServerAndFirebirdWould)
{
    EditEventIssueStudent student;
    student.setIdentity(1);
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    student.writeSelectText(select, *command, parameter, nullptr, nullptr);
    command->reset();
    const std::string sql = eventstest::text(select.text());
    EXPECT_NE(std::string::npos, sql.find("[UniqueStudentIdentifier].[verified]")) << sql;
    EXPECT_NE(std::string::npos, sql.find("[postalCountry]")) << sql;
    testsupport::expectSqlServerAndFirebirdText(*command, sql);
}

// Certificates, transcripts and statements of attainment are numbered unless the policy says
// otherwise, statements of attendance and participation only when it says so; a numbered one
// takes the next automatic number, an unnumbered one saves no document row.
TEST_P(DocumentEventsServer, DocumentsAreNumberedAsThePolicySays)
{
    struct Case {
        framework::ModelOfChoiceItem* type;
        const char* table;
        bool numbered;
    } const cases[] = {
        {CHOICE(EventType, certificate), "Certificate", true},
        {CHOICE(EventType, academicTranscript), "AcademicTranscript", true},
        {CHOICE(EventType, statementOfAttainment), "StatementOfAttainment", true},
        {CHOICE(EventType, statementOfAttendance), "StatementOfAttendance", false},
        {CHOICE(EventType, statementOfParticipation), "StatementOfParticipation", false},
    };
    for (const Case& each : cases) {
        numberAutomatically(each.table);
        openNew(each.type);
        EXPECT_EQ(!each.numbered, formHas("Not numbered")) << each.table << "\n" << form();
        ASSERT_TRUE(editor->save()) << each.table << attention() << form();
        const int event = editor->record.identity();
        EXPECT_EQ(each.numbered ? "1" : "0", rowsOf(each.table, event)) << each.table;
        if (each.numbered) {
            EXPECT_EQ("0001",
                      single("select [number] from [" + std::string(each.table) +
                             "] where [event] = " + std::to_string(event)))
                << each.table;
        }
    }

    policy(R"(,"certificateNumbers":false)");
    const int other = moduleEnrolment("P3", CHOICE(ModuleEnrolmentStatus, assessed), 3);
    this->other("update [ModuleEnrolment] set [mark] = 9 where [_identity] = " + std::to_string(other));
    openNew(CHOICE(EventType, certificate), 3);
    EXPECT_TRUE(formHas("Not numbered")) << form();
    ASSERT_TRUE(editor->save()) << attention() << form();
    const int unnumbered = editor->record.identity();
    EXPECT_EQ("0", rowsOf("Certificate", unnumbered));
    view(unnumbered);
    EXPECT_NE(std::string::npos, shownBody().find("Certificate #")) << shownBody();
}

// Numbers taken inside the saves' transaction follow the four-digit format and never repeat.
TEST_P(DocumentEventsServer, AutomaticNumbersAreUniqueOverFiveHundredDocuments)
{
    numberAutomatically("Certificate");
    {
        odbc::Transaction transaction(application->alterCommand());
        for (int made = 0; made < 500; ++made) {
            com::AutoreleaseScope scope;
            EventAlter event;
            event.type.setItem(CHOICE(EventType, certificate));
            event.enrolment.storeIdentity(2);
            event.date.storage().setSystemTime(dated(2025, 3, 4));
            event.subject.set(com::String("Certificate"));
            event.certificate.setPresent(true);
            event.save(transaction);
        }
        transaction.commit();
    }
    EXPECT_EQ("500", single("select count(distinct [number]) from [Certificate]"));
    EXPECT_EQ("500",
              single("select count(*) from [Certificate] where [number] like '____' and [number] >= '0001' "
                     "and [number] <= '0500'"));
}

// A number typed that another document of the kind holds fails the save as a duplicate.
TEST_P(DocumentEventsServer, ATypedNumberAlreadyUsedIsADuplicate)
{
    const int first = addEvent(CHOICE(EventType, certificate), {}, 2);
    insert(schema::table::Certificate, {{"event", std::to_string(first)}, {"number", "'C-7'"}});
    openNew(CHOICE(EventType, certificate));
    auto& certificate = dynamic_cast<EditEventDelegate_certificate&>(*editor->delegate());
    ASSERT_NE(nullptr, certificate.numberEntry.field()) << form();
    editor->record.certificate.number.set(com::String("C-7"));
    certificate.numberEntry.refresh();
    EXPECT_FALSE(editor->save());
    EXPECT_EQ(shelltest::attentionLines(window()),
              (std::vector<std::string>{"Certificate # \"C-7\" is already used: another Certificate holds \"C-7\""}));
    EXPECT_EQ("1", single("select count(*) from [Certificate]"));
}

// One certificate per enrolment: a second shows why and no form, the first still opens. A final
// statement of attainment blocks another unless the policy allows several; an interim one never
// does. A new statement is interim on an open enrolment, final on a closed one.
TEST_P(DocumentEventsServer, AlreadyIssuedDocumentsAndTheInterimDefault)
{
    const int certificate = addEvent(CHOICE(EventType, certificate));
    openNew(CHOICE(EventType, certificate));
    EXPECT_TRUE(formHas("Certificate already issued!")) << form();
    EXPECT_FALSE(formHas("Subject")) << form();
    EXPECT_EQ(0u, testing_support::failureText([&] { editor->save(); }).find("Not Available\n"));
    open(certificate);
    EXPECT_FALSE(formHas("already issued")) << form();
    EXPECT_TRUE(formHas("Certificate #")) << form();

    // The earlier statement: none, interim, final, or an event without its statement row (final).
    struct Case {
        const char* earlier;
        const char* policy;
        bool refused;
    } const cases[] = {
        {nullptr, "", false},
        {"1", "", false},
        {"0", "", true},
        {"row-less", "", true},
        {"0", R"(,"statementOfAttainmentMultiple":true)", false},
    };
    for (const Case& each : cases) {
        other("delete from [StatementOfAttainment]");
        other("delete from [Event] where [type] = " + item(CHOICE(EventType, statementOfAttainment)));
        if (each.earlier != nullptr) {
            const int earlier = addEvent(CHOICE(EventType, statementOfAttainment));
            if (std::string(each.earlier) != "row-less")
                insert(schema::table::StatementOfAttainment,
                       {{"event", std::to_string(earlier)}, {"isInterim", each.earlier}});
        }
        policy(each.policy);
        openNew(CHOICE(EventType, statementOfAttainment));
        EXPECT_EQ(each.refused, formHas("Statement of Attainment already issued!"))
            << (each.earlier ? each.earlier : "none") << each.policy << "\n"
            << form();
    }

    policy("");
    other("delete from [StatementOfAttainment]");
    other("delete from [Event] where [type] = " + item(CHOICE(EventType, statementOfAttainment)));
    for (auto [status, interim] : {std::pair{CHOICE(EnrolmentStatus, training), true},
                                   {CHOICE(EnrolmentStatus, completedSuccessfully), false},
                                   {CHOICE(EnrolmentStatus, cancelled), false}}) {
        other("update [Enrolment] set [status] = " + item(status) + " where [_identity] = 1");
        openNew(CHOICE(EventType, statementOfAttainment));
        EXPECT_EQ(interim, editor->record.statement.isInterim.storage().isTrue()) << status->name();
    }
}

// A new letter opens its type picker at once and takes the chosen type's text as subject; it
// saves without a unit, while a numbered document or a statement of results is refused.
TEST_P(DocumentEventsServer, ALetterChoosesItsTypeAndNeedsNoUnits)
{
    insert(schema::table::LetterType, {{"_identity", "3"}, {"name", "'Welcome letter'"}});
    int asked = 0;
    PageFactories::addPage("SelectLetterTypePage", [&](const PageArguments&) -> qv::Page* {
        ++asked;
        return nullptr;
    });
    other("update [ModuleEnrolment] set [mark] = null");
    openNew(CHOICE(EventType, letter));
    EXPECT_EQ(1, asked);
    editor->refresh();
    pump();
    EXPECT_EQ(1, asked) << "the picker opens on the first form only";
    auto& letter = dynamic_cast<EditEventDelegate_letter&>(*editor->delegate());
    letter.typeEntry.pickerReturned(3);
    EXPECT_EQ("Welcome letter", std::string(editor->subjectEntry.buffer().text().text()));
    EXPECT_EQ(0, editor->record.modules.count());
    ASSERT_TRUE(editor->save()) << attention() << form();
    EXPECT_EQ("3", single("select [type] from [Letter] where [event] = " + std::to_string(editor->record.identity())));
    PageFactories::remove("SelectLetterTypePage");

    numberAutomatically("Certificate");
    for (framework::ModelOfChoiceItem* type : {CHOICE(EventType, certificate), CHOICE(EventType, statementOfResults)}) {
        openNew(type, 3);
        EXPECT_FALSE(editor->save()) << type->name();
        EXPECT_NE(std::string::npos, attention().find("Event must contain some Modules")) << attention();
    }
}

// A comment or contact lists exactly the units chosen before it was opened, or none; evidence
// verified starts with none and needs one.
TEST_P(DocumentEventsServer, NotesListTheChosenUnitsAndEvidenceNeedsOne)
{
    com::Retained<adt::SetOfInt> chosen;
    chosen.adopt(new adt::SetOfInt());
    chosen->insert(unpassed);
    Opener opener(*this);
    for (framework::ModelOfChoiceItem* type : {CHOICE(EventType, comment), CHOICE(EventType, contact)}) {
        openNew(type);
        EXPECT_EQ(0, editor->record.modules.count()) << type->name();
        EXPECT_TRUE(editor->save()) << attention() << form();
        editor.clear();
        EditEventPage::openAddForSelection(opener, var::Identity::create(1), type, chosen.get());
        editor = dynamic_cast<EditEventPage*>(fore());
        ASSERT_TRUE(editor) << type->name();
        ASSERT_EQ(1, editor->record.modules.count()) << type->name();
        decltype(editor->record.modules)::Iterate rows(editor->record.modules);
        EventAlter::Module* row = rows.next();
        EXPECT_EQ(unpassed, row->moduleEnrolment.identity());
        EXPECT_TRUE(row->type.is(CHOICE(ModuleEventType, referenced)));
        EXPECT_TRUE(editor->save()) << attention() << form();
    }
    openNew(CHOICE(EventType, evidenceVerified));
    EXPECT_EQ(0, editor->record.modules.count());
    EXPECT_FALSE(editor->save());
    EXPECT_NE(std::string::npos, attention().find("Event must contain some Modules")) << attention();
}

// The view of each kind, whole: the enrolment's rows, the kind's own rows between its heading and
// the subject, then the units.
TEST_P(DocumentEventsServer, TheViewsOfEachKind)
{
    insert(schema::table::LetterType,
           {{"_identity", "3"}, {"name", "'Welcome letter'"}, {"notSentSince", "'2025-01-01'"}});
    const std::string enrolmentRows = "Report To:|[Queensland]|Student:|S0001 [Citizen, Jane]|Course:|[BSB30120 "
                                      "Certificate III in Business]|Enrolment Date:|03/02/2025|";
    const std::string footer = "|Subject:|About it|Comment:|";
    struct Case {
        framework::ModelOfChoiceItem* type;
        const char* table;  // the document row written with the number '0042'; null for none
        const char* own;  // the heading and the kind's rows
    } const cases[] = {
        {CHOICE(EventType, certificate), "Certificate", "Certificate|Date:|04/03/2025|Certificate #:|0042"},
        {CHOICE(EventType, academicTranscript), "AcademicTranscript",
         "Academic Transcript|Date:|04/03/2025|Transcript #:|0042"},
        {CHOICE(EventType, statementOfAttainment), "StatementOfAttainment",
         "Statement of Attainment|Date:|04/03/2025|Statement:|Interim|Statement #:|0042"},
        {CHOICE(EventType, statementOfAttendance), "StatementOfAttendance",
         "Statement of Attendance|Date:|04/03/2025|Attendance #:|0042"},
        {CHOICE(EventType, statementOfParticipation), "StatementOfParticipation",
         "Statement of Participation|Date:|04/03/2025|Participation #:|0042"},
        {CHOICE(EventType, statementOfResults), nullptr, "Statement of Results|Date:|04/03/2025"},
        {CHOICE(EventType, letter), "Letter", "Letter|Date:|04/03/2025|Type:|Welcome letter|Not sent:|[Send]"},
        {CHOICE(EventType, comment), nullptr, "Comment|Date:|04/03/2025"},
        {CHOICE(EventType, contact), nullptr, "Contact|Date:|04/03/2025|Trainer:|"},
        {CHOICE(EventType, evidenceVerified), nullptr, "Evidence Verified|Date:|04/03/2025"},
    };
    for (const Case& each : cases) {
        const int event = addEvent(each.type, {{"subject", "'About it'"}});
        moduleEvent(event, passed, CHOICE(ModuleEventType, referenced));
        const std::string table = each.table != nullptr ? each.table : "";
        if (table == "Letter")
            insert(schema::table::Letter, {{"event", std::to_string(event)}, {"type", "3"}});
        else if (table == "StatementOfAttainment")
            other("insert into [StatementOfAttainment] ([_ordinal], [event], [number], [isInterim]) values (1, " +
                  std::to_string(event) + ", '0042', 1)");
        else if (!table.empty())
            other("insert into [" + table + "] ([_ordinal], [event], [number]) values (1, " + std::to_string(event) +
                  ", '0042')");
        view(event);
        EXPECT_EQ((std::vector<std::string>{enrolmentRows + each.own + footer, "Referenced Modules", "Code|Name|Core",
                                            "P1|Unit P1[...]"}),
                  body())
            << each.type->name();
    }
}

// A refresher letter lists its suggestions by module, or, following a primary letter, links it.
TEST_P(DocumentEventsServer, ARefresherLetterShowsItsSuggestionsOrItsPrimaryLetter)
{
    const int module =
        std::stoi(single("select [module] from [ModuleEnrolment] where [_identity] = " + std::to_string(passed)));
    const int refresher = insert(schema::table::ModuleRefresher,
                                 {{"module", std::to_string(module)}, {"refreshCount", "2"}, {"shortName", "'P1 R'"}});
    const int primaryEvent = addEvent(CHOICE(EventType, refresherLetter), {{"subject", "'First letter'"}});
    const int primary = insert(schema::table::RefresherLetter, {{"event", std::to_string(primaryEvent)}});
    insert(schema::table::RefresherLetterSuggestion,
           {{"letter", std::to_string(primary)},
            {"module", std::to_string(refresher)},
            {"moduleExpiry", "'2025-09-30'"},
            {"suggestedExpiry", "'2026-09-30'"},
            {"isPrimary", "1"}});
    view(primaryEvent);
    std::string text = shownBody();
    EXPECT_NE(std::string::npos, text.find("30/09/2025")) << text;
    EXPECT_NE(std::string::npos, text.find("30/09/2026")) << text;
    EXPECT_NE(std::string::npos, text.find("Not sent")) << text;
    EXPECT_EQ(nullptr, findLink("On Primary Refresher Letter")) << text;

    const int followingEvent = addEvent(CHOICE(EventType, refresherLetter), {{"subject", "'Second letter'"}});
    insert(schema::table::RefresherLetter,
           {{"event", std::to_string(followingEvent)}, {"primary", std::to_string(primary)}});
    view(followingEvent);
    text = shownBody();
    EXPECT_EQ(std::string::npos, text.find("30/09/2026")) << text;
    EXPECT_NE(std::string::npos, text.find("Suggestions\n[On Primary Refresher Letter]")) << text;
    qv::Link* link = findLink("On Primary Refresher Letter");
    ASSERT_NE(nullptr, link) << text;
    link->action().call(link);
    pump();
    auto* opened = dynamic_cast<ViewEventPage*>(fore());
    ASSERT_NE(nullptr, opened);
    EXPECT_EQ(primaryEvent, opened->eventIdentity()->identity());
}

// A contact's view converts it into training while the user may edit contacts.
TEST_P(DocumentEventsServer, AContactConvertsToTrainingWithTheEditRight)
{
    const int event = addEvent(CHOICE(EventType, contact));
    view(event);
    EXPECT_EQ("Convert to Training", fieldState(page->makeOptionsMenu(), "Convert to Training"));
    denyEvent(CHOICE(EventType, contact), false, false, true, false);
    view(event);
    EXPECT_EQ("(Convert to Training)", fieldState(page->makeOptionsMenu(), "Convert to Training"));
}

// Letters have no not-sent-since date of their own (each letter type has one): the kind says so
// instead of failing, and its not-sent list follows the policy's switch.
TEST_P(DocumentEventsServer, TheLetterKindHasNoNotSentSinceDateOfItsOwn)
{
    const Parchment* letters = Parchment::forEventType(CHOICE(EventType, letter));
    ASSERT_EQ(&Letter::instance(), letters);
    std::int32_t day = 7;
    EXPECT_FALSE(letters->notSentSince(day));
    EXPECT_EQ(0, day);
    EXPECT_FALSE(letters->listsNotSent());
    policy(R"(,"letterNotSent":true,"certificateNotSentSince":"2025-01-01")");
    EXPECT_TRUE(letters->listsNotSent());
    const Parchment* certificates = Parchment::forEventType(CHOICE(EventType, certificate));
    EXPECT_TRUE(certificates->notSentSince(day));
    EXPECT_NE(0, day);
    EXPECT_TRUE(certificates->listsNotSent());
    EXPECT_FALSE(Parchment::forEventType(CHOICE(EventType, academicTranscript))->listsNotSent());
    EXPECT_THROW(certificates->createSelectTypePage(PageArguments()), e::ShouldNotGetHere);
}

namespace {

// A kind whose schema lacks a model: a programming error the constructor stops.
class BrokenLetterKind : public Parchment {
public:
    explicit BrokenLetterKind(bool withoutParchments)
        : Parchment("Letter", LetterKind, &CHOICE(Entry, letterRule), &CHOICE(EventType, letter),
                    withoutParchments ? nullptr : &schema::table::Letter, &schema::column::Letter_event,
                    &schema::column::Letter_type, &schema::table::LetterRule, &schema::column::LetterRule_letter,
                    Letter::instance().R, &schema::column::Search_letterType, &schema::table::LetterType,
                    &schema::column::LetterType_name, nullptr)
    {}
};

std::string failedExpression(bool withoutParchments)
{
    try {
        BrokenLetterKind kind(withoutParchments);
    } catch (const e::Assertion& failure) {
        return failure.expression();
    }
    return "made";
}

}  // namespace

// The six kinds side by side: which event type and tables each stands for, and the switches each
// reads from the policy.
TEST_P(DocumentEventsServer, TheKindsAsOneTable)
{
    struct Case {
        framework::ModelOfChoiceItem* type;
        const Parchment* kind;
        Parchment::Kind number;
        framework::ModelOfTable* parchments;
        framework::ModelOfTable* rules;
        framework::ModelOfChoiceItem* entry;
        bool typed;
        bool deferrable;
        const char* notSentSince;  // the policy's date member; null for the letter
    };
    namespace t = schema::table;
    const Case cases[] = {
        {CHOICE(EventType, certificate), &Certificate::instance(), Parchment::CertificateKind, t::Certificate,
         t::CertificateRule, CHOICE(Entry, certificateRule), false, true, "certificateNotSentSince"},
        {CHOICE(EventType, statementOfAttainment), &StatementOfAttainment::instance(),
         Parchment::StatementOfAttainmentKind, t::StatementOfAttainment, t::StatementOfAttainmentRule,
         CHOICE(Entry, statementOfAttainmentRule), false, true, "statementOfAttainmentNotSentSince"},
        {CHOICE(EventType, statementOfAttendance), &StatementOfAttendance::instance(),
         Parchment::StatementOfAttendanceKind, t::StatementOfAttendance, t::StatementOfAttendanceRule,
         CHOICE(Entry, statementOfAttendanceRule), false, false, "statementOfAttendanceNotSentSince"},
        {CHOICE(EventType, statementOfParticipation), &StatementOfParticipation::instance(),
         Parchment::StatementOfParticipationKind, t::StatementOfParticipation, t::StatementOfParticipationRule,
         CHOICE(Entry, statementOfParticipationRule), false, true, "statementOfParticipationNotSentSince"},
        {CHOICE(EventType, academicTranscript), &AcademicTranscript::instance(), Parchment::AcademicTranscriptKind,
         t::AcademicTranscript, t::AcademicTranscriptRule, CHOICE(Entry, academicTranscriptRule), false, false,
         "academicTranscriptNotSentSince"},
        {CHOICE(EventType, letter), &Letter::instance(), Parchment::LetterKind, t::Letter, t::LetterRule,
         CHOICE(Entry, letterRule), true, false, nullptr},
    };
    policy("");
    for (const Case& each : cases) {
        const Parchment* kind = Parchment::forEventType(each.type);
        const std::string name = each.kind->tableName();
        EXPECT_EQ(each.kind, kind) << name;
        EXPECT_EQ(kind, Parchment::forEventType(each.type)) << name;
        EXPECT_EQ(kind, Parchment::forKind(each.number)) << name;
        ASSERT_NE(nullptr, kind) << name;
        EXPECT_EQ(each.type, kind->EventType_parchment.get()) << name;
        EXPECT_EQ(each.entry, kind->Entry_rule.get()) << name;
        EXPECT_EQ(each.parchments, kind->P_.get()) << name;
        EXPECT_EQ(each.rules, kind->R_.get()) << name;
        EXPECT_NE(nullptr, kind->P_event.get()) << name;
        EXPECT_NE(nullptr, kind->R.report3.get()) << name;
        EXPECT_EQ(each.typed, kind->hasTypeTable()) << name;
        EXPECT_EQ(each.typed, kind->P_number.get() == nullptr) << name;
        EXPECT_EQ(each.typed, kind->T_.get() != nullptr) << name;
        EXPECT_EQ(each.deferrable, kind->isDeferrable()) << name;
        const bool certificate = kind == &Certificate::instance();
        EXPECT_EQ(false, kind->printsDirect()) << name;
        EXPECT_EQ(true, kind->printsOnSave()) << name;
        std::int32_t day = 7;
        EXPECT_FALSE(kind->notSentSince(day)) << name;
        EXPECT_EQ(0, day) << name;
        EXPECT_FALSE(kind->listsNotSent()) << name;
        policy(R"(,"certificatePrintOnSave":false,"certificatePrintDirect":true,"letterNotSent":true)");
        EXPECT_EQ(certificate, kind->printsDirect()) << name;
        EXPECT_EQ(!certificate, kind->printsOnSave()) << name;
        EXPECT_EQ(each.typed, kind->listsNotSent()) << name;
        if (each.notSentSince != nullptr) {
            policy(std::string(",\"") + each.notSentSince + "\":\"2025-01-01\"");
            EXPECT_TRUE(kind->notSentSince(day)) << name;
            EXPECT_NE(0, day) << name;
            EXPECT_TRUE(kind->listsNotSent()) << name;
        }
        policy("");
    }
    EXPECT_NE(static_cast<const Parchment*>(&Certificate::instance()), &AcademicTranscript::instance());
    for (framework::ModelOfChoiceItem* none : {CHOICE(EventType, statementOfFees), CHOICE(EventType, comment)})
        EXPECT_EQ(nullptr, Parchment::forEventType(none));
    EXPECT_EQ(nullptr, Parchment::forKind(-1));
    EXPECT_EQ(nullptr, Parchment::forKind(6));
    EXPECT_EQ("P_!=0", failedExpression(true));
    EXPECT_EQ("Type_notSentSince!=0", failedExpression(false));
}

// The reference images: a new certificate with its number and units, and a letter of a type.
TEST_P(DocumentEventsServer, TheCertificateAndLetterEditorsMatchTheirImages)
{
    insert(schema::table::LetterType, {{"_identity", "3"}, {"name", "'Welcome letter'"}});
    numberAutomatically("Certificate");
    openNew(CHOICE(EventType, certificate));
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "event-certificate.png",
                                                   "source/Events/tests/data"),
              "ok\n");
    const int letter = addEvent(CHOICE(EventType, letter), {{"subject", "'Welcome letter'"}});
    insert(schema::table::Letter, {{"event", std::to_string(letter)}, {"type", "3"}});
    moduleEvent(letter, passed, CHOICE(ModuleEventType, referenced));
    open(letter);
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "event-letter.png", "source/Events/tests/data"),
        "ok\n");
}

ODBC_ON_BOTH_SERVERS(DocumentEventsServer);
ODBC_ON_MARIADB(DocumentEventsMariaDB);

}  // namespace trainingeventstest
