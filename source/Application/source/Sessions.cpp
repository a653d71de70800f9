#include "Application/Sessions.h"

#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/Numbering.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "system/comClosure.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "values/varVariable.h"

namespace {

framework::ModelOfTable* sessionTable()
{
    framework::ModelOfTable* table = nullptr;
    if (!framework::findTable(table, com::Atom::intern("Session")))
        throw e::Assertion("findTable(table, \"Session\")", __FILE__, __LINE__);
    return table;
}

template <class Model>
Model* sessionField(const char* name)
{
    framework::ModelOfTableField* field = nullptr;
    if (!sessionTable()->findFieldByName(field, com::Atom::intern(name)))
        throw e::Assertion("findFieldByName(field, name)", __FILE__, __LINE__);
    auto* typed = dynamic_cast<Model*>(field);
    if (typed == nullptr)
        throw e::Assertion("dynamic_cast<Model*>(field)", __FILE__, __LINE__);
    return typed;
}

// The GUI side of closing a session: the state is the application's, written there only.
struct SessionEnding {
    std::vector<com::String> lines;
    void run() { Application::singleton()->endSession(lines); }
};

// Deletes the row of the identity in a transaction of its own; a row already gone is no failure.
// With `notOf` set, the row must not be that user's.
void deleteSession(std::int32_t identity, std::int32_t notOf)
{
    com::AutoreleaseScope scope;
    odbc::Transaction transaction(Application::singleton()->alterCommand());
    odbc::Command& command = *transaction.command();
    odbc::Integer wanted(identity);
    if (notOf != 0) {
        command.bindIntegerParameter(1, fabrication::InputParameter, wanted);
        command.execute(com::String("select [user] from [Session] where [_identity] = ?"));
        odbc::Integer user;
        const bool found = command.fetch() && command.getInteger(1, user);
        command.reset();
        command.resetParameters();
        if (!found)
            return;
        if (!user.isNull() && user.value() == notOf)
            throw e::Assertion("session_user.asIdentity()!=application.loginIdentity()", __FILE__, __LINE__);
    }
    command.bindIntegerParameter(1, fabrication::InputParameter, wanted);
    bool nothingChanged = false;
    command.executeDirect(com::String("delete from [Session] where [_identity] = ?"), nothingChanged);
    command.resetParameters();
    transaction.commit();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Times

std::int64_t wholeSecondsBetween(const odbc::Time& earlier, const odbc::Time& later)
{
    // File times count 100-nanosecond steps; division truncates towards zero, dropping fractions.
    return (later.toFileTime() - earlier.toFileTime()) / 10'000'000;
}

com::String hoursMinutesSeconds(std::int64_t seconds)
{
    const bool negative = seconds < 0;
    if (negative)
        seconds = -seconds;
    return com::String::formatted("%s%lld:%02lld:%02lld", negative ? "-" : "", static_cast<long long>(seconds / 3600),
                                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
}

com::String sessionLoggedInText(bool started, std::int64_t silent, std::int64_t running, const com::String& start)
{
    if (!started)
        return com::String("");
    if (silent > StalledAfterSeconds)
        return com::String::formatted("Stalled for %ss", hoursMinutesSeconds(silent).text());
    return com::String::formatted("%s (%ss)", start.text(), hoursMinutesSeconds(running).text());
}

// ---------------------------------------------------------------------------------------------
// The session row

SessionRecord::SessionRecord()
    : Record(sessionTable()), heartbeat(*this, sessionField<framework::ModelOfTableTime>("heartbeat")),
      start(*this, sessionField<framework::ModelOfTableTime>("start")),
      user(*this, sessionField<framework::ModelOfTableRefer>("user"))
{}

SessionRecord::~SessionRecord() = default;

// The thread's own record: the heartbeat alone, so that a beat writes nothing else.
class HeartbeatThread::Beat : public fabrication::Record {
public:
    Beat() : Record(sessionTable()), heartbeat(*this, sessionField<framework::ModelOfTableTime>("heartbeat")) {}
    fabrication::TimeValue heartbeat;
};

// ---------------------------------------------------------------------------------------------
// The heartbeat

HeartbeatThread::HeartbeatThread() : _session(std::make_unique<Beat>()) {}

HeartbeatThread::~HeartbeatThread() = default;

bool HeartbeatThread::registerSession()
{
    Application* application = Application::singleton();
    if (application->loginIdentity() == 0)
        return true;
    com::AutoreleaseScope scope;
    SessionRecord record;
    record.user.setIdentity(application->loginIdentity());
    record.start.stampNow();
    record.heartbeat.stampNow();
    odbc::Transaction transaction(application->alterCommand());
    record.save(transaction);
    transaction.commit();
    _session->assign(record);
    return true;
}

std::int32_t HeartbeatThread::run(com::Progress*)
{
    try {
        while (!waitTerminated(beatMilliseconds))
            keepAlive();
        closeSession(nullptr);
        return 0;
    } catch (e::RecordNotFound&) {
        closeSession(nullptr);
        throw;
    } catch (com::Exception& failure) {
        closeSession(failure.trace());
        throw;
    } catch (...) {
        closeSession(nullptr);
        throw;
    }
}

void HeartbeatThread::keepAlive()
{
    Application* application = Application::singleton();
    try {
        com::AutoreleaseScope scope;
        odbc::Command* command = application->queryCommand();
        command->execute(com::String("select [version] from [Framework]"));
        command->fetch();
        command->reset();
    } catch (e::LostConnection&) {
    }
    if (application->loginIdentity() == 0)
        return;
    try {
        com::AutoreleaseScope scope;
        _session->heartbeat.stampNow();
        odbc::Transaction transaction(application->alterCommand());
        _session->save(transaction);
        transaction.commit();
    } catch (e::LostConnection&) {
    }
}

void HeartbeatThread::closeSession(e::Trace* trace)
{
    Application* application = Application::singleton();
    if (application->loginIdentity() != 0 && !_session->isNew()) {
        try {
            deleteSession(_session->identity(), 0);
        } catch (com::Exception&) {
            // The row is left to stall: another program can still take it over.
        }
    }
    // At a stop the window is closing or the program ending, and the GUI thread may be past
    // serving calls: waiting for it would hold the exit up, and nothing reads the state after.
    if (stopRequested())
        return;
    SessionEnding ending;
    for (e::Trace* line = trace; line != nullptr; line = line->next())
        ending.lines.push_back(line->text());
    com::Closure<> closure;
    closure.bind(&ending, &SessionEnding::run);
    com::callInGuiThread(closure);
}

bool startSessionHeartbeat(qv::Page* page)
{
    com::Retained<HeartbeatThread> thread;
    thread.adopt(new HeartbeatThread());
    try {
        thread->registerSession();
    } catch (e::Duplicate&) {
        return false;
    }
    page->startHeartbeat(thread);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The sessions page

SessionsPage* SessionsPage::create() { return com::autorelease(new SessionsPage()); }

SessionsPage::SessionsPage() : EntryPage(com::String("{Session|s}")), _grid(*this) {}

// The page has no right of its own: only the console's "Other {User|s} logged in" opens it, by
// the right to view users, which a page made or drawn before the right went must not outlive: the
// page is built by it.
fabrication::Right SessionsPage::pageRight() { return entryRight("user", fabrication::Right::View); }

void SessionsPage::writeBody(fabrication::SectWriter& writer) { writer.writeGridEntry(_grid); }

SessionsPage::SessionQuery::SessionQuery()
    : Query(schema::table::Session), heartbeat(*this, schema::column::Session_heartbeat),
      start(*this, schema::column::Session_start), now(*this, schema::column::Session_start),
      user(*this, schema::column::Session_user), type(user, schema::column::User_type),
      byName(*this, com::String("{User.name}"), com::Atom::intern("name")), byTypeTerm(byName, type),
      byNameTerm(byName, user.person.name.family, user.person.name.given, user.person.name.middle)
{
    now.serverTime = true;
}

SessionsPage::SessionQuery::~SessionQuery() = default;

std::int64_t SessionsPage::SessionQuery::silentSeconds() const
{
    return heartbeat.isNull() ? 0 : wholeSecondsBetween(heartbeat.storage(), now.storage());
}

// The page has no link that adds, views or edits a session: the rights play no part.
SessionsPage::SessionGrid::SessionGrid(SessionsPage& page)
    : SimpleGridEntry(page, com::String("{Session}"), query, fabrication::GridLinkRights::allLinks, 1, 0), _page(page)
{
    addColumn(query.type);
    addColumn(query.user.person.name);
    addCustomColumn(loggedIn);
}

bool SessionsPage::SessionGrid::rowObject(com::Object*& out)
{
    const bool stalled = !query.start.isNull() && query.silentSeconds() > StalledAfterSeconds;
    out = var::Boolean::create(query.user.identity() != Application::singleton()->loginIdentity() && stalled);
    return true;
}

void SessionsPage::SessionGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(com::String("Logged in"));
}

void SessionsPage::SessionGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    if (query.start.isNull())
        return;
    writer.writeText(sessionLoggedInText(true, query.silentSeconds(),
                                         wholeSecondsBetween(query.start.storage(), query.now.storage()),
                                         query.start.storage().toText()));
}

void SessionsPage::SessionGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights&,
                                           bool focused, int selectionState)
{
    com::Object* object = nullptr;
    int identity = 0;
    const bool one = grid() != nullptr && grid()->findSelectedIdentity(identity) &&
        grid()->findSelectedParameterObject(object) && object != nullptr;
    auto* loggable = one ? dynamic_cast<var::Boolean*>(object) : nullptr;
    writer.link(entryRight("user", fabrication::Right::View), com::String("Log out other user by force"));
    writer.linkAction().bind(this, &SessionGrid::logOutByForce);
    writer.setLinkEnabled(
        {fabrication::aRowHighlighted(one),
         {loggable == nullptr || loggable->value(), "The session highlighted is this program's own, or has ended."}});
    writeSortMenu(writer);
}

void SessionsPage::SessionGrid::logOutByForce(qv::Link*)
{
    int identity = 0;
    if (grid() == nullptr || !grid()->findSelectedIdentity(identity))
        return;
    deleteSession(identity, Application::singleton()->loginIdentity());
    _page.refresh();
}
