// Helpers of the page tests: an application of the entries that keeps the page settings it is
// given, a text entry of the tests bound to a string value, the edit and delete pages of the
// Agent and Office tables, and a fixture that shows them in a headless page window over a real
// server's database.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EntriesTestSupport.h"
#include "OdbcServerFixture.h"
#include "RecordTestSupport.h"
#include "ShellPageSupport.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryPage.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcSignOn.h"
#include "records/RecordChildren.h"
#include "records/SuperValue.h"
#include "system/comProcess.h"
#include "toolkit/qvEdit.h"

namespace entriestest {

// The application of the page tests: its database is the test's, its page settings live in a
// map of texts, and a store can be made to fail.
class PageApplication : public fabrication::FabricationApplication {
public:
    PageApplication() : FabricationApplication("Vanto") {}
    int main() override { return 0; }
    void prepareDatabase(odbc::Database*, com::Progress*) override {}
    odbc::Database* openDatabase(odbc::SignOn* signOn) override
    {
        return odbc::Database::open(&critical(), connection.c_str(), signOn->name());
    }
    bool loadPageSettings(json::JsonObject*& out, const com::String& key) override
    {
        auto found = stored.find(text(key));
        if (found == stored.end())
            return false;
        out = json::JsonObject::create();
        out->addString("note", com::String(found->second.c_str()));
        return true;
    }
    void storePageSettings(const com::String& key, json::JsonObject* settings) override
    {
        ++stores;
        if (failStores > 0) {
            --failStores;
            throw e::Failure("The settings table is locked");
        }
        com::String note;
        stored[text(key)] = settings != nullptr && settings->findString(note, "note") ? text(note) : "";
    }
    bool sessionEnded() override { return ended; }
    void writeSessionTerminated(fabrication::SectWriter& writer) override
    {
        writer.writeText(com::String("Your session has ended."));
    }
    bool offersNewWindow() override { return newWindow; }
    // Rights read from the user's: each flag is the test's for the access the right asks, as the
    // user's rights are now.
    std::int32_t rightNow(const fabrication::Right& right) override { return denied[right.access]; }
    com::String rightDenied(const fabrication::Right& right) override
    {
        static const char* const words[] = {"add", "delete", "edit", "view"};
        return com::String::formatted("No right to %s.", words[right.access]);
    }

    std::string connection;
    std::map<std::string, std::string> stored;
    int stores = 0;
    int failStores = 0;
    bool ended = false;
    bool newWindow = true;
    // In the order of the links: add, delete, edit, view.
    std::int32_t denied[4] = {};
};

// A text entry of the tests: an edit of the value's text; a required value left blank fails its
// check with "%s cannot be left blank!"; Enter accepts it and moves on.
class LineEntry : public fabrication::ValueEntry {
public:
    LineEntry(fabrication::EntryContainer& container, fabrication::StringValue& value, const char* caption)
        : ValueEntry(container), _value(value), _caption(caption), _text(40)
    {}

    qv::Field* field() override { return _edit; }
    bool validate(bool) override
    {
        com::String typed;
        typed.setTrimmed(_text.text());
        if (typed.isEmpty() && !mayBeEmpty())
            return showAttentionFormat("%s cannot be left blank!", _caption);
        return true;
    }
    void makeField(qv::Write* write) override
    {
        _edit = write->editText(_text, com::String("Sample"), 20);
        _edit->onReturn.bind(this, &LineEntry::enter);
    }
    void storeField() override
    {
        com::String typed;
        typed.setTrimmed(_text.text());
        if (typed.isEmpty())
            _value.setNull();
        else
            _value.set(typed);
    }
    fabrication::Value& value() override { return _value; }
    const fabrication::Value& value() const override { return _value; }
    void prepare(bool) override { _text.setString(_value.isNull() ? com::String("") : _value.displayText()); }
    void releaseFields() override { _edit.clear(); }
    void refresh() override {}
    void store() override { storeField(); }

    com::EditText& text() { return _text; }

private:
    void enter(qv::Edit*) { validateAndAccept(); }

    fabrication::StringValue& _value;
    const char* _caption;
    com::EditText _text;
    com::Retained<qv::Edit> _edit;
};

// The edit page of an agent: its name (required) and its note.
class AgentEditPage : public fabrication::EditPage {
public:
    explicit AgentEditPage(Schema& schema)
        : EditPage(agent, com::String("{Add} {Agent}")), agent(schema), name(*this, agent.name, "Name"),
          note(*this, agent.note, "Note")
    {}
    void writeForm(fabrication::SectWriter&, fabrication::FormWriter& form) override
    {
        form.writeEntry(name);
        form.writeEntry(note);
    }
    bool foundExisting() override { return found; }

    Agent agent;
    LineEntry name;
    LineEntry note;
    bool found = false;
};

// An office with its agents, the list made to be deleted.
struct Office : fabrication::Record {
    explicit Office(Schema& schema, fabrication::SuperValue* owner = nullptr);
    fabrication::StringValue name;
};

struct OfficeAgent : fabrication::RecordChild<Office> {
    explicit OfficeAgent(Schema& schema) : RecordChild(schema.agentOffice), name(record(), schema.name) {}
    fabrication::StringValue name;
};

struct OfficeWithAgents : Office {
    explicit OfficeWithAgents(Schema& schema)
        : Office(schema), agents(
                              *this, [&schema] { return new OfficeAgent(schema); }, true)
    {}
    fabrication::RecordChildren<Office, OfficeAgent> agents;
};

inline Office::Office(Schema& schema, fabrication::SuperValue* owner)
    : Record(schema.office, owner), name(*this, schema.officeName)
{}

// An agent whose row extends its office's: a new agent can take over an existing office.
struct AgentOfOffice : fabrication::Record {
    AgentOfOffice(Schema& schema, framework::ModelOfTableRefer* headOffice)
        : Record(schema.agent), office(*this, headOffice, schema), name(*this, schema.name)
    {}
    fabrication::SuperValueOf<Office> office;
    fabrication::StringValue name;
};

class AgentOfOfficePage : public fabrication::EditPage {
public:
    AgentOfOfficePage(Schema& schema, framework::ModelOfTableRefer* headOffice)
        : EditPage(agent, com::String("{Add} {Agent}")), agent(schema, headOffice), name(*this, agent.name, "Name")
    {}
    void writeForm(fabrication::SectWriter&, fabrication::FormWriter& form) override { form.writeEntry(name); }

    AgentOfOffice agent;
    LineEntry name;
};

class OfficeDeletePage : public fabrication::DeletePage {
public:
    explicit OfficeDeletePage(Schema& schema) : DeletePage(office, com::String("Delete {Office}?")), office(schema) {}
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter&) override
    {
        section.writeFormat("Delete the office %s?", office.name.displayText().text());
    }
    Office office;
};

class DeleteAgentsPage : public fabrication::DeleteMultiplePage {
public:
    DeleteAgentsPage(Schema& schema, const char* title)
        : DeleteMultiplePage(office, office.agents, com::String(title)), office(schema)
    {}
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter&) override
    {
        section.writeFormat("Delete the %d agents of %s?", office.agents.count(), office.name.displayText().text());
    }
    OfficeWithAgents office;
};

// A headless page window over a home page, with the application connected to the server's
// database of the test once the tables are made. The Office and Agent tables: the agent's name
// unique, its office a foreign key named "Agent_office".
class PageServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        auto system = std::make_unique<platform::HeadlessWindowSystem>(&loop);
        headless = system.get();
        platform::WindowSystem::install(std::move(system));
        win::Display::installServices();
        theme = std::make_unique<testing_support::TestTheme>();
        try {
            com::AutoreleaseScope scope;
            odbc::Command* command = database->queryCommand();
            recordtest::createTable(*command, isMariaDB(), "Office", "[name] varchar(40) null");
            recordtest::createTable(*command, isMariaDB(), "Agent",
                                    "[name] varchar(40) not null, [note] varchar(40) null, [code] varchar(40) null, "
                                    "[office] integer null, [headOffice] integer null, constraint [Agent_office] "
                                    "foreign key ([office]) references "
                                    "[Office] ([_identity])");
            command->execute("create unique index [Agent_name] on [Agent] ([name])");
            application.connection = applicationConnection();
            com::UUID identity;
            com::Retained<odbc::SignOn> source;
            source.adopt(new odbc::SignOn(identity));
            application.connect(source, "tester", "");
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
        home.adopt(new shelltest::HomePage());
        home->startToInteract();
        pump();
    }
    void TearDown() override
    {
        endWindow();
        home.clear();
        pump();
        platform::WindowSystem::install(nullptr);
        theme->end();
        OdbcServerTest::TearDown();
    }
    // How the application reaches the test's database.
    virtual std::string applicationConnection() { return testsupport::connectionString(server(), databaseName); }
    // The table of commit marks made, and kept by the test's database and the application's.
    void keepApplicationCommitMarks()
    {
        keepCommitMarks();
        application.database()->setCommitMarks("CommitMark");
    }

    // The window gone as the test ends, and with it the pages it showed.
    void endWindow()
    {
        if (qv::PageWindow* shown = window(); shown != nullptr && shown->handle() != 0)
            shown->destroy();
        pump();
        shelltest::unwindChain(home);
    }

    // The window's loop, then the process's (where the toolkit's posted work lands), until the
    // injected input has all been routed.
    bool pump()
    {
        bool quit = false;
        for (int round = 0; round < 1000; ++round) {
            const bool waiting = headless->queuedInput() > 0;
            quit = testing_support::pumpMessages(loop) || quit;
            quit = testing_support::pumpMessages(process.loop()) || quit;
            if (!waiting)
                break;
        }
        return quit;
    }
    qv::PageController* controller() const { return home->controller(); }
    qv::PageWindow* window() const { return controller() ? controller()->window() : nullptr; }
    qv::Page* fore() const { return controller() ? controller()->shownPage() : nullptr; }
    std::string title() const { return window()->document()->title().cString(); }
    std::vector<std::string> document() const { return shelltest::textLines(window()->document()); }
    qv::Body* menu(const std::string& heading) const { return shelltest::sideMenu(window(), heading); }
    // The lines of every side menu shown.
    std::vector<std::string> menuLines() const { return shelltest::sideMenuLines(window()); }
    // The link of that text in the document or a side menu, or null.
    qv::Link* findLink(const std::string& text) const { return shelltest::findWindowLink(window(), text); }
    void click(const std::string& text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(link, nullptr) << text;
        link->click();
        pump();
        pump();
    }
    void typeText(const char* characters)
    {
        for (const char* c = characters; *c != 0; ++c)
            headless->typeCharacter(static_cast<unsigned char>(*c));
        pump();
    }
    void control(char letter)
    {
        headless->typeKey(letter, false, true);
        pump();
        pump();
    }
    // Types the name into the agent's edit page on show and saves it with Ctrl+S.
    void saveAgent(AgentEditPage* page, const char* name)
    {
        ASSERT_NE(nullptr, page);
        page->name.text().selectAll();
        ASSERT_TRUE(page->name.focus());
        pump();
        typeText(name);
        control('S');
    }
    // Pushes the page on the home page and shows it.
    void show(qv::Page* page)
    {
        home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), nullptr);
        pump();
    }
    std::string single(const char* sql) { return recordtest::firstColumn(database, sql); }
    std::string count(const char* table)
    {
        return single((std::string("select count(*) from [") + table + "]").c_str());
    }
    // The errors the window showed, as text.
    std::string shownError() const
    {
        std::string all;
        for (const std::string& line : document())
            all += line + "\n";
        return all;
    }

    platform::MessageLoop loop;
    platform::HeadlessWindowSystem* headless = nullptr;
    std::unique_ptr<testing_support::TestTheme> theme;
    com::Process process;
    com::AutoreleaseScope processScope;
    Schema schema;
    // The office an agent's row extends (a super record must be there).
    framework::ModelOfTableRefer* headOffice = [this] {
        framework::ModelOfTableRefer* field =
            Schema::referField(schema.agent, "headOffice", "Head Office", schema.office);
        field->setNullable(false);
        return field;
    }();
    PageApplication application;
    com::Retained<shelltest::HomePage> home;
};

}  // namespace entriestest
