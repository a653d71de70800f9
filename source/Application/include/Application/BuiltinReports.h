// The catalogue of built-in reports: the report templates the maker publishes on the update
// server, compiled from the report elements of the update manifest at start-up and reduced after
// sign-in by the versions the database already holds.
//
// One catalogue exists an application (BuiltinReports::shared()). Compiling runs on the update check's
// thread, marking on the GUI thread after sign-in, and the two never overlap, so nothing is locked.
// Each list retains its items: the catalogue its reports, a report its versions, a version its asks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "values/comClock.h"

namespace com {
class Progress;
}
namespace odbc {
class Database;
}
namespace xml {
class Item;
}

class BuiltinReportVersionAsk : public com::Object {
public:
    com::String name;
    com::String type;
    com::String typed;
};

class BuiltinReportVersion : public com::Object {
public:
    std::vector<com::Retained<BuiltinReportVersionAsk>> asks;
    com::String summary;
    com::Clock time;
    // The template on the server: its SHA-256 in hexadecimal and its compressed size in bytes.
    std::string templateHash;
    int32_t templateSize = 0;
};

class BuiltinReport : public com::Object {
public:
    // The latest version, or null for a report without one.
    BuiltinReportVersion* latest() const { return versions.empty() ? nullptr : versions.back().get(); }

    // Ordered by time, earliest first.
    std::vector<com::Retained<BuiltinReportVersion>> versions;
    com::String name;
    bool needsDownload = true;
};

class BuiltinReports : public com::DisableCopying {
public:
    // The process's catalogue.
    static BuiltinReports& shared();

    // Replaces the catalogue with the reports under the manifest's root. A violation raises the
    // manifest's message with the lines of the report, version and ask being compiled and "Could
    // not compile builtin reports"; the reports compiled before it stay.
    void compile(xml::Item* root);
    // The reports of that name (ignoring case) whose latest version has that time need no
    // download any more.
    void markInstalled(const com::String& name, const com::Clock& time);
    // Empties the catalogue.
    void clear();

    // The body of the download page's thread: the latest version of every report that still needs
    // one, a step each, in list order; then nothing is pending. A failure adds "Could not update
    // built in reports"; the reports stored before it stay done. The rows go to the database given,
    // the application's when null.
    void downloadPending(com::Progress* progress, odbc::Database* database = nullptr);
    // Stores the version as the report's current one, unless the database already holds it as the
    // latest: the report is made on its first download (named apart from the reports there), the
    // template fetched, checked against its size and SHA-256, inflated and stored with its asks.
    void downloadVersion(BuiltinReport* report, BuiltinReportVersion* version, com::Progress* progress,
                         odbc::Database* database = nullptr);

    const std::vector<com::Retained<BuiltinReport>>& reports() const { return _reports; }
    int pendingCount() const { return _pendingCount; }

private:
    BuiltinReport* compileReport(xml::Item* element);
    BuiltinReportVersion* compileVersion(BuiltinReport* report, xml::Item* element);
    BuiltinReportVersionAsk* compileAsk(BuiltinReportVersion* version, xml::Item* element);

    std::vector<com::Retained<BuiltinReport>> _reports;
    int _pendingCount = 0;
};
