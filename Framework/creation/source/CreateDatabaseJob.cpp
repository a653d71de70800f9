/*
 * Brings a database to the version of the schema it is given, or fills a new one from another data
 * source. The stored version is compared before and again after the lock is taken; then a worker
 * chosen for the database's product makes choice tables, tables and keys, while optional hooks run
 * their upgrades in between. In a transfer those upgrade steps are left out and rows are copied
 * before the keys are made. The version is written last, so a run that fails part-way leaves the
 * old number and the next run goes through the steps again.
 */
#include "creation/CreateDatabaseJob.h"

#include <sql.h>

#include "creation/CreateDatabaseWorker.h"
#include "odbc/odbcAnswers.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfTable.h"
#include "system/comProgress.h"

namespace e {

PleaseUpdateDatabase::PleaseUpdateDatabase(int database, int expected) : _database(database), _expected(expected) {}

void PleaseUpdateDatabase::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Please update!");
    writeLine(list, "The database version is newer than expected");
    writeLine(list, " - Database: %d", _database);
    writeLine(list, " - Expected: %d", _expected);
}

}  // namespace e

namespace framework {

namespace {

// The "Database information" lines of a failure: the product's name and version as its driver
// tells them (empty when it cannot).
void addDatabaseInformation(com::Exception& failure, odbc::Command* command)
{
    com::String name, version;
    // The failure being reported matters more than these two lines, so an error while asking is
    // swallowed here. If the name was read and the version then fails, the name is still shown.
    try {
        if (odbc::Connection* connection = command->connection()) {
            connection->getInfoText(SQL_DBMS_NAME, name);
            connection->getInfoText(SQL_DBMS_VER, version);
        }
    } catch (com::Exception&) {
    }
    failure.beginContext();
    failure.add("Database information");
    failure.add(" - Type: %s", name.text());
    failure.add(" - Version: %s", version.text());
}

// Lets go of the database's lock on every way out of the preparation.
class DatabaseLock : public com::DisableCopying {
public:
    // The lock is taken in the constructor: if that throws, the object was never made and its
    // destructor does not try to unlock.
    explicit DatabaseLock(CreateDatabaseWorker& worker) : _worker(worker) { _worker.lockDatabase(); }
    ~DatabaseLock() override
    {
        // A destructor must not let an exception out, least of all while another failure is
        // passing through: the program would end.
        try {
            _worker.unlockDatabase();
        } catch (com::Exception&) {
            // The session's end lets go of it too.
        }
    }

private:
    CreateDatabaseWorker& _worker;
};

// Ends the making of new tables on every way out of it, so that a failure leaves the session's
// foreign key checks on.
class NewTables : public com::DisableCopying {
public:
    // Nothing is switched off here. The worker does that itself when a key has to refer to a table
    // that is not made yet.
    explicit NewTables(CreateDatabaseWorker& worker) : _worker(worker) {}
    ~NewTables() override
    {
        try {
            _worker.endNewTables();
        } catch (com::Exception&) {
            // The session's end sets them back too.
        }
    }
    // Unlike the destructor, this lets a failure reach the caller. The destructor still runs
    // afterwards, so endNewTables must bear being called twice.
    void end() { _worker.endNewTables(); }

private:
    CreateDatabaseWorker& _worker;
};

// The list's next() returns null at the end. A return inside the passed function goes on to the
// next item and does not leave the loop.
template <class List, class Parent, class Each>
void forEach(Parent* parent, Each each)
{
    typename List::Iterate items(parent);
    while (auto* item = items.next())
        each(item);
}

}  // namespace

void CreateDatabaseJob::run(odbc::Command* command, com::Progress* progress, const com::String& transferSource)
{
    run(command, progress, nullptr, transferSource);
}

// A transfer happens when a source database is given or the name is not empty. With an open source
// the name serves only the failure messages; without one it is the connection string to open.
void CreateDatabaseJob::run(odbc::Command* command, com::Progress* progress, odbc::Database* transferSource,
                            const com::String& transferName)
{
    // Run on the window's thread at sign-in too: a table's change may rightly take minutes.
    const odbc::UnboundedWaits changingTables;
    std::unique_ptr<CreateDatabaseWorker> worker = CreateDatabaseWorker::create(command);
    try {
        // Checked inside the try, so that the failure for an unknown product also gets the lines
        // with its name and version.
        if (!worker)
            throw e::Failure("Cannot work with this database type");
        worker->setHooks(_hooks);
        worker->setStatementLog(_log);
        execute(*worker, progress, transferSource, transferName);
    } catch (e::PleaseUpdateDatabase&) {
        // Handlers are tried in order, so this one must stand before the general one: a version
        // that is too new is passed on without the product lines.
        throw;
    } catch (com::Exception& failure) {
        addDatabaseInformation(failure, command);
        throw;
    }
}

void CreateDatabaseJob::execute(CreateDatabaseWorker& worker, com::Progress* progress, odbc::Database* source,
                                const com::String& transferName)
{
    Framework* schema = _schema;
    int expected = schema->version();
    bool transferring = source || !transferName.isEmpty();
    // True means there is nothing to do. With 12 expected, a stored 12 gives true, 11 or no
    // version row gives false, and 13 throws. The worker is told the stored version at both calls,
    // so it ends up with the one read under the lock.
    auto upToDate = [&] {
        int stored = 0;
        bool found = worker.readVersion(stored);
        worker.setVersion(stored);
        if (stored > expected)
            throw e::PleaseUpdateDatabase(stored, expected);
        // Rows copied into a database that has a version, current or older, would collide with
        // its own or be skipped unseen.
        if (found && transferring) {
            e::Failure failure("Cannot transfer into a database that already holds data");
            failure.add(" - Data Source: %s", transferName.text());
            throw failure;
        }
        return found && stored == expected;
    };
    // This first look takes no lock, so opening a database that is already current does not wait
    // for other programs.
    if (upToDate())
        return;
    // Another program may have prepared it while this one waited for the lock.
    DatabaseLock lock(worker);
    if (upToDate())
        return;
    // Must come before the tables are made: the two framework tables below ask the worker whether
    // it is transferring, and these calls set that.
    if (source)
        worker.setTransferSource(source, expected);
    else if (transferring) {
        odbc::Database* target = nullptr;
        worker.command()->connection()->database(target);
        worker.openTransferSource(target ? target->critical() : nullptr, transferName, expected);
    }

    // The steps are declared here under the same conditions and in the same order as they are
    // taken below. A new step needs its line in both places.
    progress->addStep("Find existing tables");
    progress->addStep("Create system tables");
    if (!transferring && _hooks)
        _hooks->declareChoiceUpgradeSteps(progress);
    progress->addStep("Create choice tables");
    progress->addStep(transferring ? "Transfer choice entries" : "Add choice entries");
    if (!transferring && _hooks)
        _hooks->declareTableUpgradeSteps(progress);
    progress->addStep("Create tables");
    if (transferring)
        progress->addStep("Transfer entries");
    progress->addStep("Create keys");
    if (!transferring && _hooks)
        _hooks->declareDataUpgradeSteps(progress);

    // The worker decides from this snapshot whether a table is created or altered, and the
    // transfer check walks its tables, so it is read before either.
    worker.readExistingTables(progress->nextStep());
    if (transferring)
        worker.checkTransferTarget(transferName);

    com::Progress* step = progress->nextStepOfItems("System Table", 2);
    step->nextItemNamed("Create Framework table");
    createFrameworkTable(worker);
    step->nextItemNamed("Create Framework Identifier table");
    createFrameworkIdentifierTable(worker);

    // Runs before the choice tables are made: a table renamed here is then found under its new
    // name, where otherwise an empty one would be created beside it.
    if (!transferring && _hooks)
        _hooks->upgradeChoices(&worker, progress);

    int choices = schema->Framework::Choices::count();
    step = progress->nextStepOfItems("Choice", choices);
    // Choice tables come before the ordinary tables, so that keys written into a create statement
    // find the lists they refer to.
    forEach<Framework::Choices>(schema, [&](ModelOfChoice* choice) {
        step->nextItemNamedFormat("Create %s table", com::Atom::text(choice->name()));
        worker.createChoiceTable(choice, true);
    });
    step = progress->nextStepOfItems("Choice", choices);
    forEach<Framework::Choices>(schema, [&](ModelOfChoice* choice) {
        step->nextItemNamedFormat("Add %s items", com::Atom::text(choice->name()));
        if (transferring)
            worker.transferChoiceItems(choice);
        else
            worker.addChoiceItems(choice);
    });

    if (!transferring && _hooks)
        _hooks->upgradeTables(&worker, progress);

    int tables = schema->Framework::Tables::count();
    step = progress->nextStepOfItems("Table", tables);
    // The rows of a transfer go in before the keys, as ever: its tables are made bare.
    CreateTable creating(worker);
    NewTables newTables(worker);
    forEach<Framework::Tables>(schema, [&](ModelOfTable* table) {
        step->nextItemNamedFormat("Create %s table", com::Atom::text(table->name()));
        if (table->isMemory())
            return;
        worker.setProgress(progress->currentChild());
        creating.createTable(table, !transferring);
    });
    newTables.end();
    // The progress belonged to the last table's item and must not be used by the steps that
    // follow.
    worker.setProgress(nullptr);

    if (transferring) {
        step = progress->nextStepOfItems("Table", tables);
        forEach<Framework::Tables>(schema, [&](ModelOfTable* table) {
            step->nextItemNamedFormat("Transfer %s entries", com::Atom::text(table->name()));
            if (!table->isMemory())
                worker.transferTable(table, progress->currentChild());
        });
    }

    // For tables created with their keys this pass finds them done. It adds keys that had to wait
    // for a later table, and the keys of existing or transferred tables.
    step = progress->nextStepOfItems("Table", tables);
    ForeignKeys keys(worker);
    forEach<Framework::Tables>(schema, [&](ModelOfTable* table) {
        step->nextItemNamedFormat("Create keys for %s", com::Atom::text(table->name()));
        if (!table->isMemory())
            keys.createKeys(table);
    });

    if (!transferring && _hooks)
        _hooks->upgradeData(&worker, progress);

    // Written last of all: any failure above leaves the old version, and the next run starts the
    // preparation again.
    worker.writeVersion(expected);
}

void CreateDatabaseJob::createFrameworkTable(CreateDatabaseWorker& worker)
{
    worker.createSequence("Framework");
    worker.beginCreateTable("Framework", true);
    worker.addIntegerColumn(nullptr, "_singleton", false);
    worker.addIntegerColumn(nullptr, "version", false);
    worker.finishCreateTable("Framework");
    worker.addSingletonIndex();
    if (worker.transferring()) {
        worker.beginExplicitIdentities("Framework");
        worker.endExplicitIdentities("Framework");
    }
}

void CreateDatabaseJob::createFrameworkIdentifierTable(CreateDatabaseWorker& worker)
{
    worker.createSequence("FrameworkIdentifier");
    worker.beginCreateTable("FrameworkIdentifier", true);
    worker.addStringColumn(nullptr, "name", 200, false);
    worker.addStringColumn(nullptr, "format", 100, false);
    worker.addIntegerColumn(nullptr, "previous", false);
    worker.addIntegerColumn(nullptr, "isEnabled", false);
    worker.addStringColumn(nullptr, "share", 200, true);
    worker.finishCreateTable("FrameworkIdentifier");
    // The key on share refers to name, and a foreign key needs a unique index on the column it
    // refers to, so this index comes first.
    worker.beginUniqueIndex("name", false);
    worker.addIndexColumn("name", false);
    worker.endUniqueIndex();
    // The rows are copied before the key on share is added below.
    if (worker.transferring())
        worker.transferIdentifiers();
    worker.addForeignKeyToColumn("share", "FrameworkIdentifier", "name");
}

}  // namespace framework
