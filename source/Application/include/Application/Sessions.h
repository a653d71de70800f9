// The signed-in user's session: one row of the Session table a user (its unique key "user" keeps
// a second program of the same user out), renewed by a heartbeat thread with the database
// server's clock, and the sessions page that lists every row and logs a stalled one out.
//
// A row whose last beat is more than 60 seconds behind the server's clock is stalled. Every age is
// taken from two server times read in one query (the row's time and CURRENT_TIMESTAMP), never
// from a workstation's clock.
//
// The heartbeat is a toolkit heartbeat: the console window's controller retains it from the
// start and stops it when the window closes. Its session record is touched only by the thread,
// after registration on the GUI thread; each beat takes new commands from the application's
// database, so it shares none with the GUI thread. The session state of the application is
// written only on the GUI thread (com::callInGuiThread).
#pragma once

#include <cstdint>
#include <memory>

#include "core/comString.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/TimeValue.h"
#include "toolkit/qvLightbox.h"

namespace odbc {
class Time;
}

// A row of the Session table with its three values, over the table of the current schema.
class SessionRecord : public fabrication::Record {
public:
    SessionRecord();
    ~SessionRecord() override;

    fabrication::TimeValue heartbeat;
    fabrication::TimeValue start;
    fabrication::ReferValue user;
};

// Seconds the server counts from `earlier` to `later`, fractions dropped.
std::int64_t wholeSecondsBetween(const odbc::Time& earlier, const odbc::Time& later);
// Hours without leading zeros, minutes and seconds in two digits: 75 seconds is "0:01:15".
com::String hoursMinutesSeconds(std::int64_t seconds);
// A session is stalled once its last beat is more than this many seconds old.
constexpr int StalledAfterSeconds = 60;
// The "Logged in" cell of a session row, from the seconds since its last beat and since its start
// (by the server's clock) and the start as text: empty without a start.
com::String sessionLoggedInText(bool started, std::int64_t silent, std::int64_t running, const com::String& start);

class HeartbeatThread : public qv::Heartbeat {
public:
    // The time between beats; tests shorten it.
    static inline int beatMilliseconds = 10000;

    HeartbeatThread();
    ~HeartbeatThread() override;

    // Inserts the user's row (nothing without a signed-in user) and keeps its identity and row
    // version. e::Duplicate when the user has a row already; other failures leave it too.
    bool registerSession();
    std::int32_t run(com::Progress* progress) override;
    // One beat: a query that keeps a connection in use, then the row's heartbeat set to the
    // server's now. A lost connection costs the beat; a row gone (e::RecordNotFound) or changed
    // (e::RecordHasChanged) ends the loop.
    void keepAlive();
    // Deletes the row when it is still there and ends the application's session with the trace's
    // lines (none for a null trace). At a stop request (the window closing or the program ending)
    // the GUI thread may no longer serve calls: the row goes and nothing waits on it.
    void closeSession(e::Trace* trace);

private:
    class Beat;
    std::unique_ptr<Beat> _session;
};

// Registers the session of the signed-in user and starts its heartbeat on the page's window
// controller: true when it runs, false when the user has a row already. Other failures leave it.
bool startSessionHeartbeat(qv::Page* page);

// The page "{Session|s}": every session row with its user and how long it has run or stalled,
// and the forced log-out of another user's stalled session.
class SessionsPage : public fabrication::EntryPage {
public:
    // A new page, autoreleased.
    static SessionsPage* create();

    fabrication::Right pageRight() override;

    // Every session row with the server's now read beside it, and its user with the user's type.
    class SessionQuery : public fabrication::Query {
    public:
        SessionQuery();
        ~SessionQuery() override;

        // Seconds since the row's last beat by the server's clock: 0 without a beat.
        std::int64_t silentSeconds() const;

        fabrication::TimeValue heartbeat;
        fabrication::TimeValue start;
        // The start's column once more, reading the server's current time.
        fabrication::TimeValue now;
        UserRefer user;
        fabrication::ChoiceValue type;
        fabrication::Sort byName;
        fabrication::SortBy byTypeTerm;
        fabrication::SortByNames byNameTerm;
    };

    class SessionGrid : public fabrication::SimpleGridEntry {
    public:
        explicit SessionGrid(SessionsPage& page);

        // True for a row that may be logged out by force: another user's stalled session.
        bool rowObject(com::Object*& out) override;
        // "Log out other user by force", live for one selected row that may be logged out; then the
        // sort menu.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void logOutByForce(qv::Link* link);

        SessionQuery query;
        CustomColumn loggedIn;

    private:
        SessionsPage& _page;
    };

    void writeBody(fabrication::SectWriter& writer) override;
    SessionGrid& grid() { return _grid; }

private:
    SessionsPage();
    SessionGrid _grid;
};
