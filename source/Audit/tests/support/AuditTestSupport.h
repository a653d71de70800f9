// The audits' server tests: the program's application over the whole schema, connected to a
// database of its own on the server of the test (made when a test of that server first asks, and
// kept until a test of the other server or the end of the program), a headless window over a home
// page for each test, and the fixture rows written with the plain record classes.
//
// The sign-in is left out: the application prepares the database as the shell does, and the
// test gives the rights itself (everything allowed unless it denies something).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Application/Policy.h"
#include "ApplicationTestSupport.h"
#include "Audit/Audit.h"
#include "OdbcServerFixture.h"
#include "RawCatalogue.h"
#include "RecordServerSupport.h"
#include "ShellPageSupport.h"
#include "ShellTestSupport.h"
#include "TestDatabase.h"
#include "UiTestSupport.h"
#include "definition/schemaDefinition.h"
#include "definition/schemaHandles.h"
#include "entries/EntryPage.h"
#include "entries/SectWriter.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcTransaction.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MessageLoop.h"
#include "recordclasses/raw/RawCourse.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "recordclasses/raw/RawEvent.h"
#include "recordclasses/raw/RawFundingType.h"
#include "recordclasses/raw/RawMark.h"
#include "recordclasses/raw/RawModuleEnrolment.h"
#include "recordclasses/raw/RawPerson.h"
#include "recordclasses/raw/RawStudent.h"
#include "reference/comLocadex.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "system/comProcess.h"
#include "ui/winDisplay.h"
#include "values/comClock.h"

namespace audittest {

// The program's application with the whole schema, whose database is made as the shell makes it.
class AuditApplication : public apptest::TestApplication {
public:
    void defineSchema(framework::FrameworkBuilder& builder) override { schema::define(builder); }
    void initializeFramework() override { schema::initializeFramework(*this); }
    void prepareDatabase(odbc::Database* database, com::Progress* progress) override
    {
        framework::FrameworkApplication::prepareDatabase(database, progress);
    }

    // Every entry kind and event type allowed, but the rows given.
    void grant(const PermissionTables::Rows& rows = {})
    {
        permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }
};

// The application and its database on one server.
class World {
public:
    explicit World(testsupport::Server on) : server(on)
    {
        databaseName = testsupport::databaseLike(server, "vanto_audit", "audit");
        com::AutoreleaseScope scope;
        application.initialize();
        application.connection = testsupport::connectionString(server, databaseName);
        application.structureSource = {server, databaseName, "audit"};
        com::UUID identity;
        com::Retained<odbc::SignOn> source;
        source.adopt(new odbc::SignOn(identity));
        application.connect(source, "tester", "");
        application.grant();
    }
    ~World() { testsupport::dropDatabase(server, databaseName); }

    // The world of the server, made (and the other server's ended) when needed.
    static World& of(testsupport::Server server)
    {
        std::unique_ptr<World>& current = held();
        if (!current || current->server != server) {
            current.reset();
            current = std::make_unique<World>(server);
        }
        return *current;
    }
    static std::unique_ptr<World>& held()
    {
        static std::unique_ptr<World> world;
        return world;
    }

    testsupport::Server server;
    std::string databaseName;
    com::Process process;
    apptest::PrivateHome home;
    shelltest::CommandLine line{"--catalogue=\"" + std::string(VANTO_CATALOGUE) + "\""};
    AuditApplication application;
    // Drained before the application goes, so that nothing it made outlives its database.
    com::AutoreleaseScope processScope;
    // One row of each table that a fixture row refers to without choosing it.
    std::map<framework::ModelOfTable*, int> madeRows;
};

// A page that runs the checks given through one writer, as the home page does.
class AuditsPage : public fabrication::EntryPage {
public:
    AuditsPage() : EntryPage(com::String("Audits")) {}
    void writeBody(fabrication::SectWriter& section) override
    {
        AuditWriter writer(section);
        for (Audit* check : checks)
            writer.add(check);
        writer.run();
    }
    std::vector<Audit*> checks;
};

class AuditServerTest : public ::testing::TestWithParam<testsupport::Server> {
protected:
    // A suite's world ends with it: other suites of the program make applications of their own.
    static void TearDownTestSuite() { World::held().reset(); }
    void SetUp() override
    {
        try {
            world = &World::of(GetParam());
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
        world->application.grant();
        Policy::global().load(nullptr);
        world->application.reportToBodies().clear();
        auto system = std::make_unique<platform::HeadlessWindowSystem>(&loop);
        headless = system.get();
        platform::WindowSystem::install(std::move(system));
        win::Display::installServices();
        theme = std::make_unique<testing_support::TestTheme>();
        home.adopt(new shelltest::HomePage());
        home->startToInteract();
        pump();
    }
    void TearDown() override
    {
        if (qv::PageWindow* shown = window(); shown != nullptr && shown->handle() != 0)
            shown->destroy();
        pump();
        home.clear();
        pump();
        platform::WindowSystem::install(nullptr);
        theme->end();
        com::pinLocalNow(0);
        Policy::global().load(nullptr);
        // Each test starts from empty tables of its own: the rows it wrote go.
        if (world != nullptr)
            clearTables();
    }

    bool isMariaDB() const { return GetParam() == testsupport::Server::MariaDB; }
    Application& application() { return world->application; }
    odbc::Database* database() { return world->application.database(); }

    void pump()
    {
        for (int round = 0; round < 1000; ++round) {
            const bool waiting = headless->queuedInput() > 0;
            testing_support::pumpMessages(loop);
            testing_support::pumpMessages(world->process.loop());
            if (!waiting)
                break;
        }
    }
    qv::PageController* controller() const { return home->controller(); }
    qv::PageWindow* window() const { return controller() ? controller()->window() : nullptr; }
    qv::Page* fore() const { return controller() ? controller()->shownPage() : nullptr; }
    std::vector<std::string> document() const { return shelltest::textLines(window()->document()); }
    std::vector<std::string> menuLines() const
    {
        std::vector<std::string> lines;
        for (qv::MenuFrame* frame = window()->pageManager()->firstFrame(); frame != nullptr; frame = frame->next())
            for (const std::string& line : shelltest::textLines(frame->body()))
                lines.push_back(line);
        return lines;
    }
    qv::Link* findLink(const std::string& text) const
    {
        qv::Link* link = shelltest::findLink(window()->document(), text);
        for (qv::MenuFrame* frame = window()->pageManager()->firstFrame(); link == nullptr && frame != nullptr;
             frame = frame->next())
            link = shelltest::findLink(frame->body(), text);
        return link;
    }
    void click(const std::string& text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(link, nullptr) << text;
        link->click();
        pump();
        pump();
    }
    void show(qv::Page* page)
    {
        home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
        pump();
    }
    // The document of a page of audits that runs the checks.
    std::vector<std::string> audits(std::vector<Audit*> checks)
    {
        com::Retained<AuditsPage> page;
        page.adopt(new AuditsPage());
        page->checks = std::move(checks);
        show(page);
        return document();
    }
    // The findings' texts, cell by cell, without the page's title.
    std::vector<std::string> findings(std::vector<Audit*> checks)
    {
        std::vector<std::string> cells;
        for (const std::string& line : audits(std::move(checks))) {
            if (line == "Audits")
                continue;
            std::stringstream split(line);
            std::string cell;
            while (std::getline(split, cell, '|'))
                cells.push_back(cell);
        }
        return cells;
    }
    // Pins today (local midnight of the date) for the checks.
    static void pinToday(int year, int month, int day)
    {
        com::Calendar calendar;
        calendar.setYear(year);
        calendar.setMonth(month);
        calendar.setDay(day);
        com::pinLocalNow(calendar.clock() + 10 * com::Clock::Hour);
    }
    static com::Clock daysAgo(int days)
    {
        com::Clock clock;
        clock.setToday();
        clock.subtractDays(days);
        return clock;
    }

    // ---- Fixture rows ------------------------------------------------------------------------
    void save(fabrication::Record& record)
    {
        com::AutoreleaseScope scope;
        recordclassestest::fillRequired(record, [this](framework::ModelOfTable* table) { return rowOf(table); });
        recordclassestest::saveReported(database(), record);
    }
    // A row of the table that nothing in the test chooses, made once: every column that may not be
    // null takes a value of its type, and its own references are not checked.
    int rowOf(framework::ModelOfTable* table)
    {
        auto found = world->madeRows.find(table);
        if (found != world->madeRows.end())
            return found->second;
        static int last = 900000;
        const int identity = ++last;
        const std::string name = table->name()->text();
        std::string columns = quoted("_identity"), literals = std::to_string(identity);
        std::string listing = testsupport::runSql(
            GetParam(), world->databaseName,
            "select column_name, data_type from information_schema.columns where " +
                (isMariaDB() ? "table_schema = '" + world->databaseName + "'"
                             : std::string("table_schema = 'public'")) +
                " and table_name = '" + name + "' and is_nullable = 'NO' and column_name <> '_identity'");
        std::stringstream lines(listing);
        std::string line;
        bool keyed = false;
        while (std::getline(lines, line)) {
            const size_t split = line.find(isMariaDB() ? '\t' : '|');
            if (line.empty() || split == std::string::npos)
                continue;
            const std::string column = line.substr(0, split), type = line.substr(split + 1);
            if (column == "codeKey") {
                keyed = true;
                continue;
            }
            std::string value = "'v'";
            if (type.find("int") != std::string::npos || type == "numeric" || type == "decimal")
                value = "1";
            else if (type == "date")
                value = "'2020-01-01'";
            else if (type.find("time") != std::string::npos)
                value = "'2020-01-01 00:00:00'";
            columns += ", " + quoted(column);
            literals += ", " + value;
        }
        // The row's identifier, which every code table holds, is the placeholder.
        if (keyed) {
            columns += ", " + quoted("codeKey");
            literals += ", " + testsupport::codeKeySql(GetParam(), "'v'");
        }
        testsupport::runSql(
            GetParam(), world->databaseName,
            (isMariaDB() ? "set foreign_key_checks = 0;\n" : "set session_replication_role = replica;\n") +
                std::string("insert into ") + quoted(name) + " (" + columns + ") values (" + literals + ");\n");
        return world->madeRows[table] = identity;
    }
    int person(const char* family, const char* given = "Ann")
    {
        RawPerson row;
        row.name.family.set(family);
        row.name.given.set(given);
        save(row);
        return row.identity();
    }
    int student(const char* identifier, bool archived = false)
    {
        RawStudent row;
        row.identifier.set(identifier);
        row.person.storeIdentity(person(identifier));
        if (archived)
            row.archived.archive();
        save(row);
        return row.identity();
    }
    int course(const char* identifier, const char* level)
    {
        RawCourse row;
        row.identifier.set(identifier);
        row.name.set(std::string("Course ").append(identifier).c_str());
        if (level != nullptr)
            row.levelOfEducation.set(level);
        save(row);
        return row.identity();
    }
    int enrolment(int studentRow, int courseRow, framework::ModelOfChoiceItem* status, bool vetFeeHelp = false,
                  std::vector<int> fundingTypes = {})
    {
        RawEnrolment row;
        row.student.storeIdentity(studentRow);
        row.course.storeIdentity(courseRow);
        if (status != nullptr)
            row.status.setItem(status);
        else
            row.status.setNull();
        row.vetFeeHelp.storage().set(vetFeeHelp ? 1 : 0);
        row.completionDate.storage().setToday();
        row.enrolmentDate.storage().setToday();
        for (int type : fundingTypes) {
            RawEnrolment::Funding* funding = nullptr;
            row.funding.addNew(funding);
            funding->type.storeIdentity(type);
            static int contracts = 0;
            funding->apprenticeshipContract.set(com::String::formatted("C%d", ++contracts));
        }
        // The status stays as the test chose it, null included.
        recordclassestest::fillRequired(row, [this](framework::ModelOfTable* table) { return rowOf(table); });
        if (status == nullptr)
            row.status.setNull();
        com::AutoreleaseScope scope;
        recordclassestest::saveReported(database(), row);
        return row.identity();
    }
    // An event of the type; a statement of attainment gets its statement row, interim or not
    // (-1: none).
    int event(int enrolmentRow, framework::ModelOfChoiceItem* type, int interim = -1)
    {
        RawEvent row;
        row.enrolment.storeIdentity(enrolmentRow);
        row.type.setItem(type);
        row.date.storage().setToday();
        if (interim >= 0) {
            row.statement.setPresent(true);
            row.statement.isInterim.storage().set(interim);
            static int statements = 0;
            row.statement.number.set(com::String::formatted("SOA%d", ++statements));
        }
        save(row);
        return row.identity();
    }
    int mark(bool success)
    {
        RawMark row;
        row.name.set(success ? "Pass" : "Fail");
        row.isSuccess.storage().set(success ? 1 : 0);
        save(row);
        return row.identity();
    }
    void moduleEnrolment(int enrolmentRow, framework::ModelOfChoiceItem* status, int markRow = 0)
    {
        RawModuleEnrolment row;
        row.enrolment.storeIdentity(enrolmentRow);
        row.status.setItem(status);
        if (markRow != 0)
            row.mark.storeIdentity(markRow);
        // A module's enrolments differ by their dates.
        static int modules = 0;
        row.moduleDate.storage().setClock(daysAgo(++modules));
        row.uuid.set(com::String::formatted("module-%d", modules));
        save(row);
    }
    int fundingType(bool vetFeeHelp)
    {
        RawFundingType row;
        row.name.set(vetFeeHelp ? "Loan" : "Fee");
        row.vetFeeHelp.storage().set(vetFeeHelp ? 1 : 0);
        save(row);
        return row.identity();
    }
    // An invoice event of the enrolment, its total in cents, dated so; then a payment of each
    // amount against it.
    int invoice(int enrolmentRow, const com::Clock& date, int total, bool byEmployer, std::vector<int> payments = {})
    {
        RawEvent row;
        row.enrolment.storeIdentity(enrolmentRow);
        row.type.setItem(CHOICE(EventType, invoice));
        row.date.storage().setClock(date);
        row.invoice.setPresent(true);
        row.invoice.total.storage().set(total);
        row.invoice.employerInvoiced.storage().set(byEmployer ? 1 : 0);
        save(row);
        for (int amount : payments) {
            RawEvent payment;
            payment.enrolment.storeIdentity(enrolmentRow);
            payment.type.setItem(CHOICE(EventType, receivePayment));
            payment.date.storage().setClock(date);
            payment.receivePayment.setPresent(true);
            payment.receivePayment.total.storage().set(amount);
            RawEvent::ReceivePayment::Installment* installment = nullptr;
            payment.receivePayment.installment.addNew(installment);
            installment->amount.storage().set(amount);
            installment->invoice.storeIdentity(row.invoice.identity());
            save(payment);
        }
        return row.identity();
    }

    // Deletes every row the test wrote, children first, so that the next test counts its own.
    void clearTables()
    {
        static const char* const tables[] = {"ReceivePaymentInstallment",
                                             "ReceivePayment",
                                             "InvoiceNumber",
                                             "Invoice",
                                             "StatementOfAttainment",
                                             "Event",
                                             "ModuleEnrolment",
                                             "Funding",
                                             "Enrolment",
                                             "PreEnrolment",
                                             "UniqueStudentIdentifier",
                                             "Student",
                                             "Course",
                                             "Mark",
                                             "FundingType",
                                             "VSRSubmission",
                                             "VSRSettings"};
        std::string sql = isMariaDB() ? "set foreign_key_checks = 0;\n" : "set session_replication_role = replica;\n";
        for (const char* table : tables)
            sql += std::string("delete from ") + quoted(table) + ";\n";
        // Persons but those the made rows use.
        sql += "delete from " + quoted("Person") + " where " + quoted("_identity") + " not in (select " +
            quoted("person") + " from " + quoted("User") + " union select " + quoted("person") + " from " +
            quoted("Contact") + " union select " + quoted("person") + " from " + quoted("Trainer") + ");\n";
        testsupport::runSql(GetParam(), world->databaseName, sql);
        // The made rows of the emptied tables are gone too.
        for (auto made = world->madeRows.begin(); made != world->madeRows.end();) {
            const std::string name = made->first->name()->text();
            const bool emptied = name == "Person" ||
                std::any_of(std::begin(tables), std::end(tables), [&](const char* table) { return name == table; });
            made = emptied ? world->madeRows.erase(made) : std::next(made);
        }
    }
    std::string quoted(const std::string& name) const { return isMariaDB() ? "`" + name + "`" : "\"" + name + "\""; }

    World* world = nullptr;
    platform::MessageLoop loop;
    platform::HeadlessWindowSystem* headless = nullptr;
    std::unique_ptr<testing_support::TestTheme> theme;
    com::Retained<shelltest::HomePage> home;
};

// Runs the body, reporting a failure of the program's own kind with its whole trace.
#define AUDIT_TRACED(body)                                                                                             \
    try {                                                                                                              \
        body;                                                                                                          \
    } catch (com::Exception & failure) {                                                                               \
        FAIL() << failure.traceText().text();                                                                          \
    }

inline std::string serverName(const ::testing::TestParamInfo<testsupport::Server>& info)
{
    return testsupport::serverName(info.param);
}

// Each server's tests in a suite of their own, so that they run together on one database.
#define AUDIT_ON_BOTH_SERVERS(suite)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(MariaDB, suite, ::testing::Values(testsupport::Server::MariaDB), serverName);             \
    INSTANTIATE_TEST_SUITE_P(PostgreSQL, suite, ::testing::Values(testsupport::Server::PostgreSQL), serverName)

}  // namespace audittest
