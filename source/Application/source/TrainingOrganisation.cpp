// The training organisation of the database, its report-to bodies and its brands, read in one
// batch of selects.
#include "Application/Application.h"
#include "Application/Installation.h"
#include "Application/Policy.h"
#include "TableRows.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "records/MultipleCommand.h"
#include "toolkit/qvOptionValue.h"

// The order is fixed: all queries are added before startReading sends the batch, and the command
// is reset once the last result has been read, which leaves it free for other statements.
void Application::reloadTrainingOrganisation()
{
    com::AutoreleaseScope scope;
    fabrication::MultipleCommand batch(database()->batchCommand());
    writeOrganisationQueries(batch);
    batch.startReading();
    readOrganisationRows(batch);
    batch.d().reset();
}

// readOrganisationRows takes these results by position, so the order of the selects and of their
// columns must change in both methods together.
void Application::writeOrganisationQueries(fabrication::MultipleCommand& batch)
{
    batch.add("select [_identity], [identifier], [name] from [TrainingOrganisation]");
    batch.add("select [_identity], [state] from [ReportTo] order by [state]");
    batch.add("select [_identity], [_archived], [name] from [Brand] order by [name]");
}

void Application::readOrganisationRows(fabrication::MultipleCommand& batch)
{
    odbc::Command& rows = batch.d();
    batch.next();
    // One row is enough: any further organisation row is passed over when the batch moves to its
    // next result.
    if (rows.fetch()) {
        odbc::Integer identity;
        odbc::Char<10> identifier;
        odbc::Char<200> name;
        rows.getInteger(1, identity);
        rows.getChar(2, identifier);
        rows.getChar(3, name);
        _organisationIdentity = identity.value();
        _organisationIdentifier = identifier.toString();
        _organisationName = name.toString();
    } else {
        // A database without its organisation (new, or the row deleted) holds none.
        _organisationIdentity = 0;
        _organisationIdentifier = com::String();
        _organisationName = com::String();
    }
    batch.next();
    _reportTo.clear();
    while (rows.fetch()) {
        odbc::Integer identity, state;
        rows.getInteger(1, identity);
        rows.getInteger(2, state);
        // A null state is kept as 0, so the body stays in the list instead of being dropped.
        _reportTo.add(identity.value(), state.isNull() ? 0 : state.value());
    }
    batch.next();
    _brands.clear();
    while (rows.fetch()) {
        odbc::Integer identity;
        odbc::Time archived;
        odbc::Char<200> name;
        rows.getInteger(1, identity);
        rows.getTime(2, archived);
        rows.getChar(3, name);
        // The archive time itself is not kept; having one at all is what marks the brand as
        // archived.
        _brands.add(identity.value(), name.toString(), !archived.isNull());
    }
}

// Decides by the list in memory, so the brands must have been read beforehand. Archived brands are
// in that list too, and a single one is enough to stop a default from being made.
void Application::makeDefaultBrand(odbc::Command* alter)
{
    if (_brands.count() != 0)
        return;
    com::AutoreleaseScope scope;
    odbc::Transaction transaction(alter);
    odbc::Command* command = transaction.command();
    odbc::Integer identity;
    // The identity comes in one of two ways: issued before the insert and then written as a
    // column, or given by the database during the insert and asked for afterwards with
    // lastIdentity.
    bool issuedBefore = command->nextIdentity("Brand", identity);
    odbc::Char<200> name;
    name.set("Default");
    // Columns and values grow side by side and are joined at the end. With timestamps and an
    // issued identity the result is: insert into [Brand] ([_ordinal], [_created], [_modified],
    // [_identity], [name]) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, ?, ?).
    com::String sql("insert into [Brand] ([_ordinal]");
    com::String values(") values (1");
    if (applicationrows::hasTimestamps("Brand")) {
        sql.appendText(", [_created], [_modified]");
        values.appendText(", CURRENT_TIMESTAMP, CURRENT_TIMESTAMP");
    }
    // Parameter numbers must follow the order of the question marks: the name is number 2 after an
    // issued identity, and number 1 without one.
    std::uint16_t parameter = 0;
    if (issuedBefore) {
        sql.appendText(", [_identity]");
        values.appendText(", ?");
        command->bindIntegerParameter(++parameter, applicationrows::Input, identity);
    }
    sql.appendText(", [name]");
    values.appendText(", ?)");
    command->bindCharParameter(++parameter, applicationrows::Input, name);
    sql.appendText(values.text());
    command->execute(sql);
    command->resetParameters();
    if (!issuedBefore)
        command->lastIdentity("Brand", identity);
    transaction.commit();
    // Added after the commit, so a failed insert leaves the list empty and a later call tries
    // again.
    _brands.add(identity.value(), "Default", false);
}

// Asks the database through the given command and not the identifier held in memory, so it works
// before reloadTrainingOrganisation has run.
bool Application::isStudentLoanOrganisation(odbc::Command* command)
{
    odbc::Char<10> identifier;
    try {
        odbc::Transaction transaction(command);
        command->execute("select [identifier] from [TrainingOrganisation]");
        bool found = command->fetch();
        if (found)
            command->getChar(1, identifier);
        command->reset();
        transaction.commit();
        if (!found)
            return false;
    } catch (com::Exception&) {
        // An upgrade asks before the table may exist: no answer is no.
        command->resetQuietly();
        return false;
    }
    return Installation::isStudentLoanOrganisation(identifier.toString());
}

// Switches the policy on but never off, and leaves it alone when it is already on.
void Application::applyStudentLoanPolicy()
{
    if (Installation::isStudentLoanOrganisation(_organisationIdentifier) && !Policy::global().get(Policy::vetFeeHelp))
        Policy::global().switchOnVetFeeHelp();
}

// True means that the table is one of the two handled here, even if no option was added; false
// leaves the options untouched.
bool Application::restrictRows(framework::ModelOfTable* table, qv::OptionValue& options)
{
    if (!table)
        return false;
    if (table == schema::table::ReportTo) {
        const bool reportToNcver = Policy::global().get(Policy::reportToNCVER);
        for (int index = 0; index < _reportTo.count(); ++index) {
            // A true answer from restrictByIndex leaves the body out of the options.
            if (_reportTo.restrictByIndex(index, reportToNcver))
                continue;
            options.addItem(_reportTo.identityByIndex(index), com::String(_reportTo.stateByIndex(index).title()));
        }
        return true;
    }
    if (table == schema::table::Brand) {
        for (int index = 0; index < _brands.count(); ++index) {
            options.addItem(_brands.brand(index), _brands.brandName(index));
        }
        return true;
    }
    return false;
}
