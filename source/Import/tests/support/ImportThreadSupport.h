// A small import over a fixture of source records, for the tests of the import base and of the
// imports built on it. Its run has two steps: the "courses" step reads a table that need not
// exist (a step that fails as a whole), then the "probes" step writes each record as one row of
// the table import_probe, each in its own transaction. A record marked to fail is refused after
// its row was written, so that its rollback shows; a record may also ask for a stop.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Import/ImportBaseThread.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "records/Numbering.h"

namespace importtest {

struct ProbeRecord {
    int key = 0;
    std::string identifier;
    std::string name;  // "\x01" stands for NULL
    int year = 0;  // the start date's parts; 0: NULL
    int month = 0;
    int day = 0;
    bool refuse = false;  // refused after its row was written
    bool stop = false;  // a stop is requested when the record is reached
};

// The table a run writes; both servers read the definition alike.
constexpr const char* ProbeTableSql = "create table import_probe (source_key integer not null, "
                                      "identifier varchar(20) not null, name varchar(60), started date)";
constexpr const char* NullText = "\x01";

class ProbeImportThread : public ImportBaseThread {
public:
    explicit ProbeImportThread(qv::Page* page = nullptr) : ImportBaseThread(page) {}

    int32_t run(com::Progress* progress) override
    {
        const Finishing finishing{*this};
        prepare();
        carryOn([this] { readCourses(); }, [](com::Exception& failure) { failure.add("Unable to import courses"); });
        carryOn([this] { writeProbes(); }, [](com::Exception& failure) { failure.add("Unable to import probes"); });
        return 0;
    }

    std::vector<ProbeRecord> records;
    std::string coursesTable = "import_course_missing";
    int written = 0;
    // Called as each record is reached, before it is written (a test cuts the connection there).
    std::function<void(const ProbeRecord&)> reached;

private:
    void readCourses()
    {
        odbc::Command& source = *command();
        // A failed statement spoils the transaction it ran in (PostgreSQL): leaving this one
        // rolls it back, so that the next step starts clean.
        odbc::Transaction transaction(source);
        source.execute(com::String(("select count(*) from " + coursesTable).c_str()));
        source.closeCursor();
    }
    void writeProbes()
    {
        for (const ProbeRecord& record : records) {
            if (reached)
                reached(record);
            if (record.stop)
                terminate();
            checkTerminated();
            carryOn([&] { writeProbe(record); },
                    [&](com::Exception& failure) {
                        failure.add("Unable to import probe");
                        failure.add(" - Identifier: %s", record.identifier.c_str());
                        failure.add(" - Name: %s", record.name == NullText ? "" : record.name.c_str());
                    });
        }
    }
    void writeProbe(const ProbeRecord& record)
    {
        odbc::Command& target = *command();
        odbc::Transaction transaction(target);
        odbc::Integer key(record.key);
        odbc::Char<20> identifier;
        identifier.setString(com::String(record.identifier.c_str()));
        odbc::Char<60> name;
        if (record.name == NullText)
            name.setNull();
        else
            name.setString(com::String(record.name.c_str()));
        odbc::Date started;
        e::Failure invalid;
        if (record.year != 0) {
            started.setYear(record.year);
            started.setMonth(record.month);
            started.setDay(record.day);
            if (checkDate(invalid, started, "Start Date")) {
                invalid.add(" - Identifier: %s", record.identifier.c_str());
                addError(invalid);
                started.setNull();
            }
        }
        try {
            target.bindIntegerParameter(1, fabrication::InputParameter, key);
            target.bindCharParameter(2, fabrication::InputParameter, identifier);
            target.bindCharParameter(3, fabrication::InputParameter, name);
            target.bindDateParameter(4, fabrication::InputParameter, started);
            target.execute(com::String("insert into import_probe (source_key, identifier, name, started) "
                                       "values (?, ?, ?, ?)"));
            target.resetParameters();
        } catch (...) {
            target.resetQuietly();
            target.resetParametersQuietly();
            throw;
        }
        if (record.refuse)
            throw e::Failure("The probe was refused");
        transaction.commit();
        ++written;
    }
};

// The lines of each recorded error, in order.
inline std::vector<std::vector<std::string>> errorLines(adt::List<e::Trace>* errors)
{
    std::vector<std::vector<std::string>> all;
    adt::List<e::Trace>::Iterate each(errors);
    e::Trace* trace = nullptr;
    while (each.next(trace)) {
        std::vector<std::string> lines;
        for (const e::Trace* line = trace; line != nullptr; line = line->next())
            lines.emplace_back(line->text().text());
        all.push_back(lines);
    }
    return all;
}

// Whether a recorded entry is a warning: what it imported and how, not a record it failed.
inline bool isWarning(const std::vector<std::string>& lines)
{
    return !lines.empty() && lines.front().rfind("Warning: ", 0) == 0;
}

// The lines of each recorded error but the warnings, in order.
inline std::vector<std::vector<std::string>> failureLines(adt::List<e::Trace>* errors)
{
    std::vector<std::vector<std::string>> failures;
    for (std::vector<std::string>& lines : errorLines(errors))
        if (!isWarning(lines))
            failures.push_back(std::move(lines));
    return failures;
}

// What a run counted for its end page: "kind imported/not imported" a kind, then what it refused
// whole.
inline std::vector<std::string> tallyLines(const ImportTally& tally)
{
    std::vector<std::string> found;
    for (const ImportTally::Kind& kind : tally.kinds())
        found.push_back(kind.name + " " + std::to_string(kind.imported) + "/" + std::to_string(kind.notImported));
    for (const com::String& whole : tally.refusedWhole())
        found.push_back(whole.text());
    return found;
}

// The same with the records found again: "kind new/found again/not imported".
inline std::vector<std::string> tallyWithFoundAgain(const ImportTally& tally)
{
    std::vector<std::string> found;
    for (const ImportTally::Kind& kind : tally.kinds())
        found.push_back(kind.name + " " + std::to_string(kind.imported) + "/" + std::to_string(kind.foundAgain) + "/" +
                        std::to_string(kind.notImported));
    return found;
}

}  // namespace importtest
