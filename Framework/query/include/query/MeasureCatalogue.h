// The rows a database measurement reads: the results of SQL queries and of the ODBC catalogue
// functions, one result at a time, through bound text and integer buffers.
//
// MeasureDatabase reads everything through this one narrow face, so that the catalogue paths of
// products without a driver here (Microsoft SQL Server, Firebird) can be fed recorded rows. The
// face carries no state and is never deleted through itself; MeasureCatalogueOfCommand is the one
// over a live command.
//
// Calling order, as on a command: open a result (execute or a catalogue call), bind its columns,
// fetch until false, then reset (or abandon, when leaving a result because of a failure).
#pragma once

#include <cstdint>
#include <functional>

#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"

namespace framework {

class MeasureCatalogue {
public:
    // The DBMS kind of the connection (odbc::DbmsKind).
    virtual std::int32_t dbmsKind() = 0;
    // Runs the work in one transaction: committed when the work returns, rolled back when it
    // throws (the exception passes on).
    virtual void inTransaction(const std::function<void()>& work) = 0;

    virtual void execute(const com::String& sql) = 0;
    // The tables of one table type, with no catalogue, schema or name filter.
    virtual void tables(const char* tableType) = 0;
    // The catalogue functions for one table, its name taken as it is (not as a pattern).
    virtual void columns(const com::String& table) = 0;
    // Every index of the table, not only the unique ones.
    virtual void statistics(const com::String& table) = 0;
    // The foreign keys of the table as the referring side.
    virtual void foreignKeys(const com::String& table) = 0;
    virtual void primaryKeys(const com::String& table) = 0;

    virtual void bindText(std::uint16_t column, odbc::CharT& buffer) = 0;
    virtual void bindInteger(std::uint16_t column, odbc::Integer& buffer) = 0;
    virtual bool fetch() = 0;
    // Closes the result and unbinds its columns.
    virtual void reset() = 0;
    // The same without raising: for a result left because of a failure.
    virtual void abandon() noexcept = 0;

protected:
    MeasureCatalogue() = default;
    ~MeasureCatalogue() = default;
    MeasureCatalogue(const MeasureCatalogue&) = default;
    MeasureCatalogue& operator=(const MeasureCatalogue&) = default;
};

// The catalogue of the connection a command is on, read through that command, which it retains.
// Table names are taken exactly: where the command reads them as patterns, they are escaped.
class MeasureCatalogueOfCommand final : public MeasureCatalogue {
public:
    explicit MeasureCatalogueOfCommand(odbc::Command* command);
    MeasureCatalogueOfCommand(const MeasureCatalogueOfCommand&) = delete;
    MeasureCatalogueOfCommand& operator=(const MeasureCatalogueOfCommand&) = delete;

    std::int32_t dbmsKind() override;
    void inTransaction(const std::function<void()>& work) override;
    void execute(const com::String& sql) override;
    void tables(const char* tableType) override;
    void columns(const com::String& table) override;
    void statistics(const com::String& table) override;
    void foreignKeys(const com::String& table) override;
    void primaryKeys(const com::String& table) override;
    void bindText(std::uint16_t column, odbc::CharT& buffer) override;
    void bindInteger(std::uint16_t column, odbc::Integer& buffer) override;
    bool fetch() override;
    void reset() override;
    void abandon() noexcept override;

private:
    com::Retained<odbc::Command> _command;
    bool _byPattern;
};

}  // namespace framework
