#include "query/MeasureCatalogue.h"

#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"

namespace framework {

namespace {

// A table name as a catalogue argument: never null, which would mean every table.
const char* tableArgument(const com::String& table) { return table.cString() ? table.cString() : ""; }

}  // namespace

MeasureCatalogueOfCommand::MeasureCatalogueOfCommand(odbc::Command* command) : _command(command)
{
    COM_ASSERT(command != nullptr);
    _byPattern = command->catalogByPattern();
}

std::int32_t MeasureCatalogueOfCommand::dbmsKind() { return _command->dbmsKind(); }

void MeasureCatalogueOfCommand::inTransaction(const std::function<void()>& work)
{
    odbc::Transaction transaction(_command.get());
    work();
    transaction.commit();
}

void MeasureCatalogueOfCommand::execute(const com::String& sql) { _command->execute(sql); }

void MeasureCatalogueOfCommand::tables(const char* tableType)
{
    _command->tables(nullptr, nullptr, nullptr, tableType);
}

void MeasureCatalogueOfCommand::columns(const com::String& table)
{
    // The table name of SQLColumns is a pattern, where "_" matches any character: the columns of
    // table "a_b" would come with those of "acb". Escaped, it matches only itself. (Taking names
    // as identifiers instead would need a schema, which the measurement does not name.)
    if (_byPattern)
        _command->columns(nullptr, nullptr, _command->escapePattern(tableArgument(table)).cString(), nullptr);
    else
        _command->columns(nullptr, nullptr, tableArgument(table), nullptr);
}

void MeasureCatalogueOfCommand::statistics(const com::String& table)
{
    _command->statistics(nullptr, nullptr, tableArgument(table), false);
}

void MeasureCatalogueOfCommand::foreignKeys(const com::String& table)
{
    _command->foreignKeys(nullptr, nullptr, tableArgument(table));
}

void MeasureCatalogueOfCommand::primaryKeys(const com::String& table)
{
    _command->primaryKeys(nullptr, nullptr, tableArgument(table));
}

void MeasureCatalogueOfCommand::bindText(std::uint16_t column, odbc::CharT& buffer)
{
    _command->bindChar(column, buffer);
}

void MeasureCatalogueOfCommand::bindInteger(std::uint16_t column, odbc::Integer& buffer)
{
    _command->bindInteger(column, buffer);
}

bool MeasureCatalogueOfCommand::fetch() { return _command->fetch(); }

void MeasureCatalogueOfCommand::reset() { _command->reset(); }

void MeasureCatalogueOfCommand::abandon() noexcept { _command->resetQuietly(); }

}  // namespace framework
