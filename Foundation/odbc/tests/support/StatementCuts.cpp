#include "StatementCuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

#include "SocketRelay.h"
#include "odbc/odbcException.h"

namespace testsupport {

namespace {

// The sessions on the database but the asking one, and the select of them.
std::string sessionsSql(Server server, const std::string& database)
{
    return server == Server::MariaDB
        ? "select id from information_schema.processlist where db = '" + database + "' and id <> connection_id()"
        : "select pid from pg_stat_activity where datname = '" + database + "' and pid <> pg_backend_pid()";
}

std::vector<std::string> sessionsOn(Server server, const std::string& database)
{
    std::vector<std::string> sessions;
    std::istringstream ids(runSql(server, "", sessionsSql(server, database)));
    for (std::string id; std::getline(ids, id);)
        if (!id.empty())
            sessions.push_back(id);
    return sessions;
}

// Returns once none of the sessions is on the server any more (at most a second).
void waitUntilGone(Server server, const std::string& database, const std::vector<std::string>& sessions)
{
    for (int i = 0; i < 500; ++i) {
        const std::vector<std::string> now = sessionsOn(server, database);
        if (std::none_of(sessions.begin(), sessions.end(),
                         [&](const std::string& id) { return std::find(now.begin(), now.end(), id) != now.end(); }))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace

void endSessionsOn(Server server, const std::string& database)
{
    forgetIdleSessions(server);
    for (const std::string& id : sessionsOn(server, database)) {
        // A session may end by itself meanwhile: the server then refuses to end it again.
        try {
            runSql(server, "", server == Server::MariaDB ? "kill " + id : "select pg_terminate_backend(" + id + ")");
        } catch (const std::exception&) {
        }
    }
    for (int i = 0; i < 500 && !runSql(server, "", sessionsSql(server, database)).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

const char* wayName(CutWay way)
{
    switch (way) {
    case CutWay::Before: return "before the call";
    case CutWay::AfterSend: return "after its bytes reached the server";
    case CutWay::MidAnswer: return "in the middle of its answer";
    }
    return "?";
}

odbc::cuts::Tally cutAtEveryStatement(Server server, const std::string& database, const std::function<void()>& work,
                                      const std::function<void(const StatementCut&)>& check, const CutPlan& plan)
{
    // Far beyond any case small enough to be cut at each of its points: runs, not points.
    constexpr int Limit = 20000;
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && std::string(value) == "1";
    };
    const int stride = set("VANTO_CUT_EVERY_POINT") ? 1 : std::max(plan.stride, 1);
    const char* from = std::getenv("VANTO_CUT_FROM");
    const int first = from ? std::max(std::atoi(from), 1) : 1;
    const bool everyWay = set("VANTO_CUT_EVERY_WAY") && plan.relay;
    constexpr CutWay Ways[] = {CutWay::Before, CutWay::AfterSend, CutWay::MidAnswer};
    if (plan.relay)
        plan.relay->setFraming(server == Server::MariaDB ? testing_support::SocketRelay::Framing::MariaDB
                                                         : testing_support::SocketRelay::Framing::PostgreSQL);
    odbc::cuts::Tally cuts;
    int made = 0;
    // Cuts the point (in each way, where every way is asked for); whether a run reached it.
    auto cutAt = [&](int point, odbc::cuts::Tally& reached) {
        for (int turn = 0;; ++turn) {
            CutWay way = CutWay::Before;
            // The sessions a loss through the relay ends: every one of the program's at its point.
            std::vector<std::string> relayed;
            odbc::cuts::arm(point, [&](odbc::Connection&, odbc::cuts::Kind kind) {
                if (plan.relay && odbc::cuts::sends(kind))
                    way = Ways[std::size_t(everyWay ? turn : made % 3)];
                if (way == CutWay::Before) {
                    endSessionsOn(server, database);
                    return;
                }
                forgetIdleSessions(server);
                relayed = sessionsOn(server, database);
                plan.relay->loseNextAnswer(way == CutWay::AfterSend ? testing_support::SocketRelay::Loss::WholeAnswer
                                                                    : testing_support::SocketRelay::Loss::HalfAnswer);
            });
            StatementCut cut{point, false, odbc::cuts::Kind::Text, CutWay::Before, std::string(), false};
            try {
                work();
            } catch (const e::LostConnection& lost) {
                cut.failure = lost.traceText().cString();
                cut.lost = true;
            } catch (const com::Exception& other) {
                cut.failure = other.traceText().cString();
            }
            reached = odbc::cuts::disarm();
            cut.cut = reached.cut;
            cut.kind = reached.cutKind;
            cut.way = way;
            if (cut.cut && way != CutWay::Before) {
                // A loss armed where no bytes followed is given up. The server ends the sessions of
                // the links the loss ended once it reads their end: the check begins after that, as
                // it does after a cut before the call, with the sessions made since left alone.
                if (plan.relay->answerLost())
                    waitUntilGone(server, database, relayed);
                else
                    plan.relay->giveUpLoss();
            }
            SCOPED_TRACE(cut.cut ? "cut at point " + std::to_string(point) + ", a " + odbc::cuts::kindName(cut.kind) +
                                 " one, " + wayName(way)
                                 : "run whole, " + describe(reached));
            check(cut);
            if (!cut.cut)
                return false;
            ++made;
            ++cuts.byKind[std::size_t(cut.kind)];
            if (::testing::Test::HasFatalFailure() || !everyWay || !odbc::cuts::sends(cut.kind) || turn == 2)
                return true;
        }
    };
    // The commits between the stride's points, each cut once a run has reached past it: what a run
    // reached before its cut is what every run reaches there.
    std::vector<int> commits;
    int known = first - 1;
    auto learn = [&](const odbc::cuts::Tally& reached, int upTo) {
        for (int point = known + 1; point <= std::min(upTo, int(reached.kinds.size())); ++point)
            if (plan.everyCommit && (point - first) % stride != 0 &&
                reached.kinds[std::size_t(point - 1)] == odbc::cuts::Kind::Commit)
                commits.push_back(point);
        known = std::max(known, std::min(upTo, int(reached.kinds.size())));
    };
    bool whole = false;
    for (int runs = 0, point = first; runs < Limit; ++runs) {
        odbc::cuts::Tally reached;
        if (!commits.empty()) {
            const int commit = commits.back();
            commits.pop_back();
            cutAt(commit, reached);
        } else if (whole) {
            return cuts;
        } else if (cutAt(point, reached)) {
            learn(reached, point - 1);
            point += stride;
        } else {
            learn(reached, reached.points);
            cuts.points = reached.points;
            whole = true;
        }
        if (::testing::Test::HasFatalFailure())
            return cuts;
    }
    ADD_FAILURE() << "no run of the work went whole in " << Limit << " runs";
    return cuts;
}

std::unique_ptr<testing_support::SocketRelay> relayTo(Server server)
{
    return std::make_unique<testing_support::SocketRelay>(server == Server::MariaDB ? "socket" : ".s.PGSQL.5432",
                                                          socketAt(server, serverAddress(server)));
}

std::string connectionStringThrough(Server server, const testing_support::SocketRelay& relay,
                                    const std::string& database)
{
    return connectionString(server, database, server == Server::MariaDB ? relay.path() : relay.folder());
}

std::string describe(const odbc::cuts::Tally& tally)
{
    int cut = 0;
    for (int count : tally.byKind)
        cut += count;
    std::string text =
        std::to_string(tally.points) + " points" + (cut == tally.points ? "" : ", cut at " + std::to_string(cut)) + ":";
    const char* separator = " ";
    for (int kind = 0; kind < odbc::cuts::KindCount; ++kind) {
        if (tally.byKind[std::size_t(kind)] == 0)
            continue;
        text += separator + std::to_string(tally.byKind[std::size_t(kind)]) + " " +
            odbc::cuts::kindName(odbc::cuts::Kind(kind));
        separator = ", ";
    }
    return text;
}

}  // namespace testsupport
