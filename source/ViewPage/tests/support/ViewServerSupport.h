// Helpers of the view page and audit tests: the program's application object over the whole
// schema, drawing headless, with every right allowed until a test denies some; on a server, a
// database of the test's own with the schema made, rows written through the server's own client;
// and a page window on a home page whose document and side menus a test reads as text.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ApplicationTestSupport.h"
#include "OdbcServerFixture.h"
#include "ShellPageSupport.h"
#include "ShellTestSupport.h"
#include "ToolkitTestSupport.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "definition/schemaDefinition.h"
#include "definition/schemaHandles.h"
#include "entries/SimpleGridEntry.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcSignOn.h"
#include "platform/HeadlessWindowSystem.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "system/comProcess.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvMenuFrame.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvTick.h"
#include "ui/winDisplay.h"

namespace viewtest {

// The program's application with the schema of the program and no sign-in steps beyond the
// shell's: the tests give the rights themselves.
class ViewApplication : public apptest::TestApplication {
public:
    void defineSchema(framework::FrameworkBuilder& builder) override { schema::define(builder); }
    void initializeFramework() override { schema::initializeFramework(*this); }
    void declareLoginSteps(com::Progress* progress) override
    {
        framework::FrameworkApplication::declareLoginSteps(progress);
    }
    void prepareDatabase(odbc::Database* database, com::Progress* progress) override
    {
        framework::FrameworkApplication::prepareDatabase(database, progress);
    }
};

// Every right of role 1 allowed, then the denials given: entries whose edit right is denied, and
// reports the user may not run.
// The texts of a pop-up list, a disabled item in parentheses, with their numbers; none without
// a list.
inline std::vector<std::pair<std::string, int>> electItems(qv::Elect* shown)
{
    std::vector<std::pair<std::string, int>> listed;
    for (int i = 0; shown != nullptr && i < shown->count(); ++i) {
        const qv::Elect::Item& item = shown->item(i);
        const std::string text = item.text().text();
        listed.emplace_back(item.enabled() ? text : "(" + text + ")", item.number());
    }
    return listed;
}

// The grid's link of the action followed as a person follows it, the row chosen (none: 0): the
// link as the grid writes it, live or greyed, clicked, its refusal passing on.
inline void followGridLink(fabrication::SimpleGridEntry& grid, fabrication::GridLinkRights::Link action, int row)
{
    if (row != 0)
        grid.select(row, 0);
    const std::string caption = framework::localize(grid.linkCaption(action)).cString();
    com::Retained<qv::Menu> menu = grid.makeGridMenu(true);
    qv::Link* link = shelltest::findLink(menu, caption, true);
    if (link == nullptr)
        link = shelltest::findLink(menu, caption);
    if (link == nullptr)
        throw std::runtime_error("no link " + caption + " in " + ::testing::PrintToString(shelltest::textLines(menu)));
    link->click();
}

inline void grantRights(Application& application, const std::vector<framework::ModelOfChoiceItem*>& editDenied = {},
                        const std::vector<std::uint32_t>& reportsDenied = {})
{
    PermissionTables::Rows rows;
    for (framework::ModelOfChoiceItem* item : editDenied)
        rows.entry.push_back({item, 1, Permission::Skip, Permission::Skip, Permission::Deny, Permission::Skip});
    for (std::uint32_t report : reportsDenied)
        rows.report.push_back({nullptr, report, 1, Permission::Deny});
    application.permissions().resolve({1}, PermissionTables::schemaItems(), rows);
}

// The application started over the shipped catalogue, headless, with a home page in a page
// window; pages a test shows are pushed on the home page.
template <class Base>
class ViewFixture : public Base {
protected:
    void SetUp() override
    {
        auto system = std::make_unique<platform::HeadlessWindowSystem>(&process.loop());
        headless = system.get();
        platform::WindowSystem::install(std::move(system));
        win::Display::installServices();
        theme = std::make_unique<testing_support::TestTheme>();
        application = std::make_unique<ViewApplication>();
        try {
            com::AutoreleaseScope scope;
            application->initialize();
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
        grantRights(*application);
    }
    void TearDown() override
    {
        if (qv::PageWindow* shown = window(); shown != nullptr && shown->handle() != 0)
            shown->destroy();
        pump();
        shelltest::unwindChain(home);
        home.clear();
        pump();
        // A page's thread still running (a print's selection, say) reads the schema the
        // application owns: it ends first, as it does before the program's application goes.
        process.waitForThreads("Vanto - Test");
        // What the test left autoreleased (commands among it) goes while the database is there.
        processScope.pool()->drain();
        application.reset();
        platform::WindowSystem::install(nullptr);
        theme->end();
    }

    // The loop until the injected input has all been routed.
    void pump()
    {
        for (int round = 0; round < 1000; ++round) {
            const bool waiting = headless != nullptr && headless->queuedInput() > 0;
            testing_support::pumpMessages(process.loop());
            if (!waiting)
                break;
        }
    }
    // Pushes the page on the home page (made with its window on the first call) and shows it.
    void show(qv::Page* page)
    {
        if (!home) {
            home.adopt(new shelltest::HomePage());
            home->startToInteract();
            pump();
        }
        home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
        pump();
    }
    // The window's controller: the home page's, or another window's where a test walks one the
    // program opens.
    virtual qv::PageController* controller() const { return home ? home->controller() : nullptr; }
    qv::PageWindow* window() const { return controller() ? controller()->window() : nullptr; }
    qv::Page* fore() const { return controller() ? controller()->shownPage() : nullptr; }
    std::vector<std::string> document() const { return shelltest::textLines(window()->document()); }
    // The lines of every side menu shown, in order.
    std::vector<std::string> menuLines() const { return shelltest::sideMenuLines(window()); }
    // The link of that text in the document or a side menu, or null.
    qv::Link* findLink(const std::string& text) const { return shelltest::findWindowLink(window(), text); }
    // Pumps until the fore page's thread has ended (at most a minute): the loop serves the calls
    // the thread makes to the GUI thread meanwhile.
    void waitForForeThread()
    {
        for (int i = 0; i < 6000 && controller() != nullptr && controller()->foreThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }

    com::Process process;
    com::AutoreleaseScope processScope;
    apptest::PrivateHome privateHome;
    shelltest::CommandLine commandLine{"--catalogue=\"" + std::string(VANTO_CATALOGUE) + "\""};
    platform::HeadlessWindowSystem* headless = nullptr;
    std::unique_ptr<testing_support::TestTheme> theme;
    std::unique_ptr<ViewApplication> application;
    com::Retained<shelltest::HomePage> home;
};

using ViewDesk = ViewFixture<::testing::Test>;

// A database of the test's own on the server, with the whole schema, and the application
// connected to it.
class ViewServerTest : public ViewFixture<::testing::TestWithParam<testsupport::Server>> {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        databaseName = testsupport::databaseLike(GetParam(), "vanto_view", "view");
        application->connection = applicationConnection();
        application->structureSource = {GetParam(), databaseName, "view"};
        try {
            com::AutoreleaseScope scope;
            com::UUID identity;
            com::Retained<odbc::SignOn> source;
            source.adopt(new odbc::SignOn(identity));
            source->setName("View Source");
            application->connect(source, "tester", "");
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }
    void TearDown() override
    {
        ViewFixture::TearDown();
        if (!databaseName.empty())
            testsupport::dropDatabase(GetParam(), databaseName);
    }

    // The connection string the application signs on with (a test may reach the server another way).
    virtual std::string applicationConnection() { return testsupport::connectionString(GetParam(), databaseName); }
    bool isMariaDB() const { return GetParam() == testsupport::Server::MariaDB; }
    // Brackets become the server client's own quotes.
    std::string clientSql(std::string sql) const
    {
        for (char& c : sql)
            if (c == '[' || c == ']')
                c = isMariaDB() ? '`' : '"';
        return sql;
    }
    // SQL through the server's own client, as another user would run it; its output.
    std::string other(const std::string& sql) { return testsupport::runSql(GetParam(), databaseName, clientSql(sql)); }
    // Ends the session of the command's connection from the server's side, as a server stopped
    // under it would: the command's next statement meets a lost connection. Until gone, it returns
    // once the server lists the session no more (at most 5 s), so that what it held is free.
    void endSessionOf(odbc::Command& command, bool untilGone = false)
    {
        command.execute(com::String(isMariaDB() ? "select CONNECTION_ID()" : "select pg_backend_pid()"));
        ASSERT_TRUE(command.fetch());
        odbc::Integer session;
        command.getInteger(1, session);
        command.reset();
        const std::string id = std::to_string(session.value());
        other(isMariaDB() ? "KILL " + id : "select pg_terminate_backend(" + id + ")");
        const std::string listed = isMariaDB() ? "select count(*) from information_schema.processlist where id = " + id
                                               : "select count(*) from pg_stat_activity where pid = " + id;
        for (int i = 0; untilGone && i < 500 && single(listed) != "0"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // An identity as SQL text.
    static std::string id(int identity) { return std::to_string(identity); }
    // The rows of a select through the server's own client, a line each, the fields joined by "|".
    std::vector<std::string> rows(const std::string& sql)
    {
        std::vector<std::string> lines;
        const std::string out = other(sql);
        std::size_t start = 0;
        for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = out.substr(start, end - start);
            for (char& c : line)
                if (c == '\t')
                    c = '|';
            if (!line.empty())
                lines.push_back(line);
        }
        return lines;
    }
    // The first field of the first line of a select's output, empty for NULL.
    std::string single(const std::string& sql)
    {
        std::string out = other(sql);
        std::string first = out.substr(0, out.find_first_of("\t|\n"));
        return first == "NULL" ? "" : first;
    }
    // The value of a date and time column that a test leaves out, the rows' created and modified
    // times among them. The view pages' Details show those two, and with the server's clock there
    // the golden images differed by the hour: at some hours two lines of other digits took the
    // whole allowance of the comparison.
    static constexpr const char* FixedTime = "2026-12-19 14:13:21";
    // A new row of the table with the columns given (SQL literals); every other column that may
    // not be null takes a value of its type, and references are not checked, so that a test sets
    // only what it looks at. Its identity.
    int insert(framework::ModelOfTable* table, std::vector<std::pair<std::string, std::string>> values)
    {
        // One call for both: the tests insert thousands of rows a run. The session's own last
        // identity, not the table's largest: MariaDB 10.11 now and then answers a max over the
        // primary key with NULL while other databases' tables are being emptied and dropped.
        std::string given;
        for (const auto& [column, literal] : values)
            if (column == "_identity")
                given = literal;
        const std::string sql = insertSql(table, std::move(values)) + "select " +
            (!given.empty()    ? given
                 : isMariaDB() ? "last_insert_id()"
                               : "lastval()");
        const std::string out = other(sql);
        const std::string first = out.substr(0, out.find_first_of("\t|\n"));
        if (first.empty() || first.find_first_not_of("0123456789") != std::string::npos)
            throw std::runtime_error("The row's identity is not a number: \"" + out + "\" from " + clientSql(sql));
        return std::stoi(first);
    }
    // The same as text, for several rows sent at once (each giving its "_identity").
    std::string insertSql(framework::ModelOfTable* table, std::vector<std::pair<std::string, std::string>> values)
    {
        const std::string name = table->name()->text();
        bool keyed = false;
        for (const auto& [column, type] : notNull(name)) {
            bool given = false;
            for (const auto& value : values)
                given = given || value.first == column;
            if (given)
                continue;
            if (column == "codeKey") {
                keyed = true;
                continue;
            }
            std::string literal = "'v'";
            if (type.find("int") != std::string::npos || type == "numeric" || type == "decimal")
                literal = "1";
            else if (type == "date")
                literal = "'2020-01-01'";
            else if (type.find("stamp") != std::string::npos || type == "datetime")
                literal = "'" + std::string(FixedTime) + "'";
            else if (type.find("time") != std::string::npos)
                literal = "CURRENT_TIMESTAMP";
            values.emplace_back(column, literal);
        }
        if (keyed)
            values.emplace_back("codeKey", testsupport::codeKeySql(GetParam(), values));
        std::string columns, literals;
        for (const auto& [column, literal] : values) {
            columns += (columns.empty() ? "[" : ", [") + column + "]";
            literals += (literals.empty() ? "" : ", ") + literal;
        }
        return (isMariaDB() ? "set foreign_key_checks = 0;\n" : "set session_replication_role = replica;\n") +
            std::string("insert into [") + name + "] (" + columns + ") values (" + literals + ");\n";
    }
    // insertSql made to insert a row for each number from first to last of the server's own series
    // (MariaDB's sequence table, PostgreSQL's generate_series), the number named seq in the values.
    std::string insertSeriesSql(framework::ModelOfTable* table, int first, int last,
                                std::vector<std::pair<std::string, std::string>> values)
    {
        std::string sql = insertSql(table, std::move(values));
        sql.replace(sql.find(" values ("), 9, " select ");
        const std::string from = std::to_string(first), to = std::to_string(last);
        sql.replace(sql.rfind(");"), 2,
                    isMariaDB() ? " from seq_" + from + "_to_" + to + ";"
                                : " from generate_series(" + from + ", " + to + ") as seq;");
        return sql;
    }
    // The first tick box of the side menus, or null.
    qv::Tick* findTick() const
    {
        qv::Tick* found = nullptr;
        std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
            if (found == nullptr && (found = dynamic_cast<qv::Tick*>(each)) == nullptr)
                if (qv::Glyph::Iterate* children = each->iterate())
                    while (qv::Glyph* child = children->next())
                        walk(child);
        };
        for (qv::MenuFrame* frame = window()->pageManager()->firstFrame(); frame != nullptr; frame = frame->next())
            walk(frame->body());
        return found;
    }

    std::string databaseName;

private:
    // The columns of the table that may not be null, with their types, asked once a server and
    // table: every case's database has the program's one schema, and the catalog's answer cost a
    // case more of the server's time than most of the case's own statements.
    const std::vector<std::pair<std::string, std::string>>& notNull(const std::string& table)
    {
        static std::map<std::pair<testsupport::Server, std::string>, std::vector<std::pair<std::string, std::string>>>
            known;
        auto [at, isNew] = known.try_emplace({GetParam(), table});
        if (isNew) {
            std::stringstream lines(testsupport::runSql(
                GetParam(), databaseName,
                "select column_name, data_type from information_schema.columns where " +
                    (isMariaDB() ? "table_schema = '" + databaseName + "'" : std::string("table_schema = 'public'")) +
                    " and table_name = '" + table + "' and is_nullable = 'NO' and column_name <> '_identity'"));
            std::string line;
            while (std::getline(lines, line)) {
                const size_t split = line.find_first_of("\t|");
                if (split != std::string::npos)
                    at->second.emplace_back(line.substr(0, split), line.substr(split + 1));
            }
        }
        return at->second;
    }
};

}  // namespace viewtest
