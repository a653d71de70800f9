// The download of the built-in reports: each pending report's latest version fetched from the
// update server and stored as a version of one of the database's reports.
#include <algorithm>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/BuiltinReports.h"
#include "Application/UpdateInfo.h"
#include "TableRows.h"
#include "archives/Gzip.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "http/httpConnection.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/ReportAlter.h"
#include "recordclasses/alter/ReportVersionAlter.h"
#include "records/LikeIgnoringCase.h"
#include "records/RecordChildren.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace {

// The escape character of the name patterns: neither a metacharacter nor an escape of its own in
// a MySQL string literal, as the backslash is.
constexpr char Escape = '!';

// The name as a LIKE pattern that matches it alone: the wildcards, the escape character and the
// bracket SQL Server reads as a set are escaped.
std::string literalPattern(const com::String& name)
{
    std::string pattern;
    for (int i = 0; i < name.length(); ++i) {
        char c = name.characterAtIndex(i);
        if (c == '%' || c == '_' || c == '[' || c == Escape)
            pattern.push_back(Escape);
        pattern.push_back(c);
    }
    return pattern;
}

// "<column> like ? escape '!'", ignoring case on every product.
com::String likeParameter(odbc::Command& command, const char* column)
{
    com::String text;
    fabrication::appendLikeIgnoringCase(text, command.dbmsKind(), column, "?");
    text.appendFormat(" escape '%c'", Escape);
    return text;
}

// Passes bytes on until the limit, and refuses any beyond it, so that an inflated template never
// grows past the size its own trailer states.
class LimitedSink : public com::Sink {
public:
    LimitedSink(com::Sink& target, int64_t limit) : _target(target), _limit(limit) {}
    void write(const void* data, int32_t count, int32_t& taken) override
    {
        if (_written + count > _limit)
            throw e::Failure("Built in report is longer than it states");
        _target.write(data, count, taken);
        _written += taken;
    }
    int64_t written() const { return _written; }

private:
    com::Sink& _target;
    int64_t _limit;
    int64_t _written = 0;
};

// The length of the content a gzip member states in its trailer (modulo 2^32).
int64_t statedLength(const std::string& gzip)
{
    if (gzip.size() < 18)
        return 0;
    const auto* end = reinterpret_cast<const unsigned char*>(gzip.data() + gzip.size() - 4);
    return int64_t(end[0]) | int64_t(end[1]) << 8 | int64_t(end[2]) << 16 | int64_t(end[3]) << 24;
}

struct StoredBuiltin {
    bool found = false;
    std::int32_t report = 0;
    bool hasVersion = false;
    com::Clock latest;
};

StoredBuiltin findStored(odbc::Database* database, const com::String& name)
{
    StoredBuiltin stored;
    odbc::Command* command = database->queryCommand();
    odbc::Char<400> pattern;
    pattern.set(literalPattern(name).c_str());
    command->bindCharParameter(1, applicationrows::Input, pattern);
    com::String sql("select [ReportBuiltin].[report], (select max([ReportVersion].[version]) from [ReportVersion] "
                    "where [ReportVersion].[report] = [ReportBuiltin].[report]) from [ReportBuiltin] where ");
    sql.appendText(likeParameter(*command, "[ReportBuiltin].[name]").text());
    command->execute(sql);
    if (command->fetch()) {
        odbc::Integer report;
        odbc::Time latest;
        command->getInteger(1, report);
        command->getTime(2, latest);
        stored.found = true;
        stored.report = report.value();
        stored.hasVersion = !latest.isNull();
        if (stored.hasVersion)
            stored.latest = latest.clock();
    }
    command->reset();
    return stored;
}

// The name of a new report: the built-in name, else the first "%s (%d)" that the reports already
// named so (ignoring case) leave free, walking them in name order.
com::String freeReportName(odbc::Database* database, const com::String& name)
{
    odbc::Command* command = database->queryCommand();
    odbc::Char<400> bare, numbered;
    bare.set(literalPattern(name).c_str());
    numbered.set((literalPattern(name) + " (_)").c_str());
    command->bindCharParameter(1, applicationrows::Input, bare);
    command->bindCharParameter(2, applicationrows::Input, numbered);
    com::String sql("select [name] from [Report] where ");
    sql.appendText(likeParameter(*command, "[name]").text());
    sql.appendText(" or ");
    sql.appendText(likeParameter(*command, "[name]").text());
    command->execute(sql);
    std::vector<com::String> names;
    while (command->fetch()) {
        odbc::Char<200> each;
        command->getChar(1, each);
        names.push_back(each.toString());
    }
    command->reset();
    // Sorted here rather than by the server, whose collation may weigh blanks and brackets
    // differently.
    std::sort(names.begin(), names.end(),
              [](const com::String& a, const com::String& b) { return a.compareIgnoringCase(b.text()) < 0; });
    com::String candidate(name);
    int number = 0;
    for (const com::String& each : names) {
        if (!each.equalsIgnoringCase(candidate))
            continue;
        candidate = com::String::formatted("%s (%d)", name.text(), ++number);
    }
    return candidate;
}

std::int32_t createReport(odbc::Database* database, const com::String& name)
{
    com::String reportName = freeReportName(database, name);
    ReportAlter report;
    report.name.set(reportName);
    report.type.setByName(CHOICE(ReportType, rtf)->name());
    report.bulkOnly.storage().setBoolean(false);
    report.builtin.setPresent(true);
    report.builtin.name.set(name);
    odbc::Transaction transaction(database->alterCommand());
    report.save(transaction);
    transaction.commit();
    return report.identity();
}

// The template's bytes as the server sends them, refused unless they are those the signed
// manifest describes.
std::string fetchTemplate(const com::String& name, BuiltinReportVersion* version, com::Progress* progress)
{
    com::Calendar when;
    when.setClock(version->time);
    com::String file = com::String::formatted("%04d-%02d-%02d %02d-%02d-%02d %s.rtf.gz", when.year, when.month,
                                              when.day, when.hour, when.minute, when.second, name.text());
    com::Retained<http::Connection> connection = updateServer::open();
    connection->setBodyLimit(version->templateSize);
    std::string bytes = updateServer::body(connection->getStream(updateServer::path("report", file)));
    // A stop asked for while the server answered ends the download here, before anything else.
    progress->checkTerminated();
    if (int64_t(bytes.size()) != version->templateSize ||
        updateServer::sha256(bytes.data(), bytes.size()) != version->templateHash) {
        e::Failure failure("Built in report does not match its details");
        failure.add(" - File: %s", file.text());
        throw failure;
    }
    return bytes;
}

}  // namespace

void BuiltinReports::downloadPending(com::Progress* progress, odbc::Database* database)
{
    try {
        std::vector<BuiltinReport*> pending;
        for (const com::Retained<BuiltinReport>& report : _reports)
            if (report->latest() && report->needsDownload)
                pending.push_back(report.get());
        for (BuiltinReport* report : pending)
            progress->addStep(report->name);
        for (BuiltinReport* report : pending)
            downloadVersion(report, report->latest(), progress->nextStep(), database);
        _pendingCount = 0;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not update built in reports");
        throw;
    }
}

void BuiltinReports::downloadVersion(BuiltinReport* report, BuiltinReportVersion* version, com::Progress* progress,
                                     odbc::Database* database)
{
    com::AutoreleaseScope scope;
    database = Application::databaseOr(database);

    progress->beginStep("Checking...");
    StoredBuiltin builtin = findStored(database, report->name);
    if (builtin.found && builtin.hasVersion && builtin.latest.compare(version->time) == 0) {
        report->needsDownload = false;
        return;
    }
    // A report made here stays when the download fails: the next attempt finds it.
    if (!builtin.found)
        builtin.report = createReport(database, report->name);
    std::string compressed = fetchTemplate(report->name, version, progress);

    progress->beginStep("Downloading...");
    com::MemoryStream* plain = com::MemoryStream::create(0);
    {
        com::Stream::Sink out(plain);
        LimitedSink limited(out, statedLength(compressed));
        GunzipSink gunzip(limited);
        gunzip.writeAll(compressed.data(), int32_t(compressed.size()));
        gunzip.finish();
    }

    progress->beginStep("Compressing...");
    com::MemoryStream* packed = com::MemoryStream::create(plain->size() / 4);
    {
        com::Stream::Sink out(packed);
        GzipSink gzip(out);
        if (plain->size() > 0)
            gzip.writeAll(plain->bytes(), plain->size());
        gzip.finish();
    }

    progress->beginStep("Saving...");
    odbc::Transaction transaction(database->alterCommand());
    ReportVersionAlter row;
    row.report.storeIdentity(builtin.report);
    row.version.storage().setClock(version->time);
    // The report holds this version already when the catalogue went back to it: the one row that
    // the key of report and version allows is written again. Its asks are kept by name (their key
    // is the version and the name), changed to the catalogue's, and the others dropped.
    using Asks = fabrication::RecordChildren<ReportVersionAlter, ReportVersionAlter::Ask>;
    std::vector<ReportVersionAlter::Ask*> old;
    if (row.selectByValues2(transaction.command(), row.report, row.version)) {
        Asks::Iterate each(row.asks);
        while (ReportVersionAlter::Ask* ask = each.next())
            old.push_back(ask);
    }
    row.comment.storage().set(version->summary.text());
    row.rtfGz.set(packed);
    row.rtfSize.storage().set(plain->size());
    for (const com::Retained<BuiltinReportVersionAsk>& ask : version->asks) {
        auto same = std::find_if(old.begin(), old.end(), [&](ReportVersionAlter::Ask* each) {
            return each->name.displayText().equalsIgnoringCase(ask->name);
        });
        ReportVersionAlter::Ask* stored = nullptr;
        if (same != old.end()) {
            stored = *same;
            old.erase(same);
        } else {
            row.asks.addNew(stored);
        }
        stored->name.set(ask->name);
        stored->type.set(ask->type);
        stored->typed.set(ask->typed);
    }
    for (ReportVersionAlter::Ask* dropped : old)
        dropped->record().setPresent(false);
    row.save(transaction);
    ReportAlter current;
    current.loadInTransaction(transaction, builtin.report);
    current.current.storeIdentity(row.identity());
    current.save(transaction);
    transaction.commit();
    report->needsDownload = false;
}
