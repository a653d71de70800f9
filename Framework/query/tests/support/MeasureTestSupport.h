// Helpers of the measurement tests: a catalogue that answers from recorded rows (for products
// without a driver here, and for failures a real server cannot be made to report), a progress
// display that keeps what the steps showed, and the measured model written as lines to compare.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProcessTestSupport.h"
#include "core/comException.h"
#include "query/MeasureCatalogue.h"
#include "query/MeasureDatabase.h"
#include "system/comProgress.h"
#include "system/comProgressManager.h"

namespace querytest {

// One recorded row: the values of result columns 1, 2, ... as text; nullopt is NULL.
using Value = std::optional<std::string>;
using Row = std::vector<Value>;

// A row of a catalogue function given by the columns it fills (others NULL).
inline Row catalogueRow(const std::map<int, Value>& values)
{
    int width = values.empty() ? 0 : values.rbegin()->first;
    Row row(size_t(width), std::nullopt);
    for (const auto& [column, value] : values)
        row[size_t(column - 1)] = value;
    return row;
}

// Answers every result from rows recorded under its call: "execute <sql>", "tables <type>",
// "columns <table>", "statistics <table>", "foreignKeys <table>", "primaryKeys <table>". A call
// without recorded rows answers none; a call named in `failing` raises e::Failure "Recorded
// failure". `log` keeps every call, "commit" and "rollback" in order.
class RecordedCatalogue : public framework::MeasureCatalogue {
public:
    explicit RecordedCatalogue(std::int32_t dbms) : kind(dbms) {}

    std::int32_t dbmsKind() override { return kind; }
    void inTransaction(const std::function<void()>& work) override
    {
        log.push_back("begin");
        try {
            work();
        } catch (...) {
            log.push_back("rollback");
            throw;
        }
        log.push_back("commit");
    }
    void execute(const com::String& sql) override { open("execute " + text(sql)); }
    void tables(const char* tableType) override { open(std::string("tables ") + tableType); }
    void columns(const com::String& table) override { open("columns " + text(table)); }
    void statistics(const com::String& table) override { open("statistics " + text(table)); }
    void foreignKeys(const com::String& table) override { open("foreignKeys " + text(table)); }
    void primaryKeys(const com::String& table) override { open("primaryKeys " + text(table)); }
    void bindText(std::uint16_t column, odbc::CharT& buffer) override { _texts[column] = &buffer; }
    void bindInteger(std::uint16_t column, odbc::Integer& buffer) override { _integers[column] = &buffer; }
    bool fetch() override
    {
        if (!isOpen)
            throw std::logic_error("fetch without a result");
        if (_next >= _rows.size())
            return false;
        const Row& row = _rows[_next++];
        auto value = [&](std::uint16_t column) -> const Value& {
            static const Value null;
            return column <= row.size() ? row[column - 1] : null;
        };
        // As a driver fills bound buffers: the text cut to the buffer, its whole length told.
        for (auto& [column, buffer] : _texts) {
            const Value& v = value(column);
            if (!v) {
                buffer->setNull();
                continue;
            }
            size_t copied = std::min(v->size(), size_t(buffer->capacity()));
            std::memcpy(buffer->buffer(), v->data(), copied);
            buffer->buffer()[copied] = 0;
            buffer->setIndicator(odbc::Length(v->size()));
        }
        for (auto& [column, buffer] : _integers) {
            const Value& v = value(column);
            if (v)
                buffer->set(std::stoi(*v));
            else
                buffer->setNull();
        }
        return true;
    }
    void reset() override { close(); }
    void abandon() noexcept override { close(); }

    std::int32_t kind;
    std::map<std::string, std::vector<Row>> results;
    std::vector<std::string> failing;
    std::vector<std::string> log;
    bool isOpen = false;

private:
    static std::string text(const com::String& s) { return s.cString() ? s.cString() : ""; }
    void open(const std::string& call)
    {
        if (isOpen)
            throw std::logic_error("a result is still open before " + call);
        log.push_back(call);
        for (const std::string& one : failing)
            if (one == call)
                throw e::Failure("Recorded failure");
        auto found = results.find(call);
        _rows = found == results.end() ? std::vector<Row>() : found->second;
        _next = 0;
        isOpen = true;
    }
    void close()
    {
        isOpen = false;
        _texts.clear();
        _integers.clear();
    }

    std::vector<Row> _rows;
    size_t _next = 0;
    std::map<std::uint16_t, odbc::CharT*> _texts;
    std::map<std::uint16_t, odbc::Integer*> _integers;
};

// Keeps, in order, the caption of every step as it is begun and of every item counted (what the
// fore step shows); `onCaption` may act on each (on the GUI thread).
class StepDisplay : public com::ProgressDisplay {
public:
    void progressDidChange() override
    {
        com::ProgressChange change;
        while (takeChange(change)) {
            if (change.kind == com::ProgressChange::Removed || change.kind == com::ProgressChange::PercentOnly ||
                !change.isFore || change.caption.isEmpty())
                continue;
            std::string caption = change.caption.cString();
            if (change.itemTotal > 0 || change.itemCount > 0)
                caption += " [" + std::string(change.itemCaption.cString() ? change.itemCaption.cString() : "") + " " +
                    std::to_string(change.itemCount) + "/" + std::to_string(change.itemTotal) + "]";
            if (captions.empty() || captions.back() != caption) {
                captions.push_back(caption);
                if (onCaption)
                    onCaption(caption);
            }
        }
    }
    std::vector<std::string> captions;
    std::function<void(const std::string&)> onCaption;
};

// Measures on a worker (through `measure`, given the worker's progress) whose stop is requested
// as soon as the step captioned `stopAt` begins, and serves the GUI thread until the worker's end
// has arrived. Answers the worker, ended, autoreleased; null (and a failure) when it does not end.
inline processtest::Worker* measureStoppedAt(com::Process& process, const std::string& stopAt,
                                             std::function<void(com::Progress*)> measure)
{
    processtest::Worker* worker = com::autorelease(new processtest::Worker(std::move(measure)));
    StepDisplay* display = com::autorelease(new StepDisplay());
    worker->setProgress(display->rootProgress());
    display->onCaption = [worker, stopAt](const std::string& caption) {
        if (caption == stopAt)
            worker->terminate();
    };
    worker->threadStart();
    if (!processtest::pumpUntil(
            process, [&] { return worker->finished.load(); }, 30000)) {
        ADD_FAILURE() << "the measuring worker did not end";
        return nullptr;
    }
    return worker;
}

// The model as lines: "table T", "  column C type T length L null|not null", "  index I primary
// unique -> R", "    key C #N -> RC", "generator G".
inline std::vector<std::string> modelLines(const framework::MeasureDatabase* database)
{
    std::vector<std::string> lines;
    auto text = [](const com::String& s) { return std::string(s.cString() ? s.cString() : ""); };
    framework::MeasureDatabase::Tables::Iterate tables(database);
    while (framework::MeasureTable* table = tables.next()) {
        lines.push_back("table " + text(table->name()));
        framework::MeasureTable::Columns::Iterate columns(table);
        while (framework::MeasureColumn* column = columns.next())
            lines.push_back("  column " + text(column->name()) + " type " + std::to_string(column->type()) +
                            " length " + std::to_string(column->length()) +
                            (column->nullable() ? " null" : " not null"));
        framework::MeasureTable::Indexes::Iterate indexes(table);
        while (framework::MeasureIndex* index = indexes.next()) {
            std::string line = "  index " + text(index->name());
            if (index->primary())
                line += " primary";
            if (index->unique())
                line += " unique";
            if (index->isForeignKey())
                line += " -> " + text(index->referencedTable());
            lines.push_back(line);
            framework::MeasureIndex::Columns::Iterate keys(index);
            while (framework::MeasureIndexColumn* key = keys.next())
                lines.push_back("    key " + text(key->name()) + " #" + std::to_string(key->ordinal()) +
                                (key->referencedColumn().isEmpty() ? "" : " -> " + text(key->referencedColumn())));
        }
    }
    framework::MeasureDatabase::Generators::Iterate generators(database);
    while (framework::MeasureGenerator* generator = generators.next())
        lines.push_back("generator " + text(generator->name()));
    return lines;
}

}  // namespace querytest
