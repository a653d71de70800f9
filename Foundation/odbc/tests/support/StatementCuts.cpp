#include "StatementCuts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "odbc/odbcException.h"

namespace testsupport {

void endSessionsOn(Server server, const std::string& database)
{
    forgetIdleSessions(server);
    const std::string sessions = server == Server::MariaDB
        ? "select id from information_schema.processlist where db = '" + database + "' and id <> connection_id()"
        : "select pid from pg_stat_activity where datname = '" + database + "' and pid <> pg_backend_pid()";
    std::istringstream ids(runSql(server, "", sessions));
    for (std::string id; std::getline(ids, id);) {
        if (id.empty())
            continue;
        // A session may end by itself meanwhile: the server then refuses to end it again.
        try {
            runSql(server, "", server == Server::MariaDB ? "kill " + id : "select pg_terminate_backend(" + id + ")");
        } catch (const std::exception&) {
        }
    }
    for (int i = 0; i < 500 && !runSql(server, "", sessions).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

odbc::cuts::Tally cutAtEveryStatement(Server server, const std::string& database, const std::function<void()>& work,
                                      const std::function<void(const StatementCut&)>& check)
{
    // Far beyond any case small enough to be cut at each of its points.
    constexpr int Limit = 2000;
    odbc::cuts::Tally cuts;
    for (int point = 1; point <= Limit; ++point) {
        odbc::cuts::arm(point, [&](odbc::Connection&, odbc::cuts::Kind) { endSessionsOn(server, database); });
        StatementCut cut{point, false, odbc::cuts::Kind::Text, std::string(), false};
        try {
            work();
        } catch (const e::LostConnection& lost) {
            cut.failure = lost.traceText().cString();
            cut.lost = true;
        } catch (const com::Exception& other) {
            cut.failure = other.traceText().cString();
        }
        const odbc::cuts::Tally tally = odbc::cuts::disarm();
        cut.cut = tally.cut;
        cut.kind = tally.cutKind;
        SCOPED_TRACE(cut.cut
                         ? "cut at point " + std::to_string(point) + ", a " + odbc::cuts::kindName(cut.kind) + " one"
                         : "run whole, " + describe(tally));
        check(cut);
        if (!cut.cut) {
            cuts.points = tally.points;
            return cuts;
        }
        ++cuts.byKind[std::size_t(cut.kind)];
        if (::testing::Test::HasFatalFailure())
            break;
    }
    ADD_FAILURE() << "no run of the work went whole in " << Limit << " runs";
    return cuts;
}

std::string describe(const odbc::cuts::Tally& tally)
{
    std::string text = std::to_string(tally.points) + " points:";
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
