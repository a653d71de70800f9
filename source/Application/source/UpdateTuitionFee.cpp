/*
 * Moves the tuition fee events of an existing database over to invoices, then removes the event
 * type and the rate column they used. One command serves all statements, so rows are first
 * collected in batches and the cursor closed before anything is written. The order of the steps
 * matters: modules feed the invoice totals, and the old type marks the remaining events until it
 * is dropped near the end. Rows already moved no longer match the selections, so a run that was
 * cut short can be started again.
 */
#include "Application/UpdateTuitionFee.h"

#include "TableRows.h"

#include <functional>
#include <string>
#include <vector>

#include "core/comException.h"
#include "creation/CreateDatabaseWorker.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "system/comProgress.h"

namespace {

using applicationrows::Input;

// The most rows read before the cursor is closed and they are written: 250 rows take batches of
// 100, 100 and 50, then an empty one that ends the loop.
constexpr int Batch = 100;

// Counting and reading share this text, so both look for the same rows. Its one parameter is the
// event type. NOT EXISTS drops a module event once its invoice module is inserted, which lets the
// batch loop end and keeps a repeated run from adding it twice.
constexpr const char* ModulesToAdd =
    "FROM [ModuleEvent] INNER JOIN [Event] ON [Event].[_identity] = [ModuleEvent].[event] AND [Event].[type] = ? "
    "WHERE NOT EXISTS (SELECT * FROM [InvoiceModule] WHERE [InvoiceModule].[module] = [ModuleEvent].[_identity])";
// Works like ModulesToAdd: an event leaves the selection as soon as it has an invoice.
constexpr const char* EventsToAdd =
    "FROM [Event] WHERE [Event].[type] = ? AND NOT EXISTS (SELECT * FROM [Invoice] WHERE [Invoice].[event] = "
    "[Event].[_identity])";

std::int32_t orZero(const odbc::Integer& value) { return value.isNull() ? 0 : value.value(); }

}  // namespace

UpdateTuitionFee::UpdateTuitionFee(framework::CreateDatabaseWorker* worker)
    : _worker(*worker), _alter(worker->command())
{}

UpdateTuitionFee::~UpdateTuitionFee() = default;

// Looks up the identity of a named row, and returns 0 when there is none; the callers take 0 as
// missing. The table name is put into the SQL text because a parameter can stand just for a value.
std::int32_t UpdateTuitionFee::findChoice(const char* table, const char* name)
{
    odbc::Char<100> text;
    text.set(name);
    odbc::Integer identity;
    odbc::Transaction transaction(_alter);
    _alter->bindCharParameter(1, Input, text);
    _alter->execute(com::String::formatted("SELECT [_identity] FROM [%s] WHERE [name] = ?", table));
    if (_alter->fetch())
        _alter->getInteger(1, identity);
    // The cursor is closed and the parameter unbound before returning, since the next statement
    // uses the same command.
    _alter->reset();
    _alter->resetParameters();
    transaction.commit();
    return orZero(identity);
}

// The SQL must hold exactly one parameter, which gets the tuition fee type.
std::int32_t UpdateTuitionFee::count(const com::String& sql)
{
    odbc::Integer type, found;
    type.set(_tuitionFeeType);
    odbc::Transaction transaction(_alter);
    _alter->bindIntegerParameter(1, Input, type);
    _alter->execute(sql);
    if (!_alter->fetch()) {
        // The command is freed quietly, so that a second failure can't hide the assertion.
        _alter->resetQuietly();
        throw e::Assertion("_alter.fetch()", __FILE__, __LINE__);
    }
    _alter->getInteger(1, found);
    _alter->reset();
    _alter->resetParameters();
    transaction.commit();
    return orZero(found);
}

// Runs a statement whose parameters are all integers, given in the order of its question marks.
void UpdateTuitionFee::runWithNumbers(const com::String& sql, std::initializer_list<std::int32_t> numbers)
{
    // ODBC reads bound parameters when the statement is executed. The vector gets its full size
    // first, so no element moves between binding and execution.
    std::vector<odbc::Integer> values(numbers.size());
    odbc::Transaction transaction(_alter);
    std::uint16_t parameter = 0;
    for (std::int32_t number : numbers) {
        values[parameter].set(number);
        _alter->bindIntegerParameter(parameter + 1, Input, values[parameter]);
        ++parameter;
    }
    bool nothingChanged = false;
    _alter->executeDirect(sql, nothingChanged);
    _alter->resetParameters();
    transaction.commit();
}

// Calls row once for each record while the cursor is open. The callback should just fetch columns
// and store them: a statement run from it would use the command that is still being read.
void UpdateTuitionFee::readBatch(const com::String& select, const std::function<void()>& row)
{
    odbc::Integer type;
    type.set(_tuitionFeeType);
    odbc::Transaction transaction(_alter);
    _alter->bindIntegerParameter(1, Input, type);
    com::String limited = select;
    _alter->executeLimited(limited, Batch, 0);
    // Batch is tested first, so no record beyond the hundredth is fetched.
    for (int read = 0; read < Batch && _alter->fetch(); ++read)
        row();
    _alter->reset();
    _alter->resetParameters();
    transaction.commit();
}

// Gives each module event of a tuition fee event an invoice module with its hours and fee. It must
// run before the attended hours are cleared, as they are its source.
void UpdateTuitionFee::addInvoiceModules(com::Progress* progress)
{
    // hasColumn takes no table name, so findTable goes first to choose the table. Without the rate
    // column there is nothing to convert, but the announced step is still used up to keep the
    // progress list in line.
    if (!_worker.findTable("Event") || !_worker.hasColumn("tuitionFeeRate")) {
        progress->nextStep();
        return;
    }
    com::Progress* step =
        progress->nextStepOfItems("#", count(com::String::formatted("SELECT count(*) %s", ModulesToAdd)));
    struct Row {
        std::int32_t module;
        odbc::Integer hours;
        std::int32_t fee;
    };
    for (;;) {
        // Each round selects from the start again, because the rows written in the round before
        // have left the selection.
        std::vector<Row> rows;
        readBatch(com::String::formatted(
                      "SELECT [ModuleEvent].[_identity], [ModuleEvent].[attendedHours], [Event].[tuitionFeeRate] %s",
                      ModulesToAdd),
                  [&] {
                      odbc::Integer module, hours, rate;
                      _alter->getInteger(1, module);
                      _alter->getInteger(2, hours);
                      _alter->getInteger(3, rate);
                      // A rate of 50 and 12 hours give a fee of 600. A missing rate or missing
                      // hours count as 0, and the hours keep their NULL until they are written.
                      rows.push_back({module.value(), hours, orZero(rate) * orZero(hours)});
                  });
        if (rows.empty())
            return;
        for (Row& row : rows) {
            step->nextItem();
            // The present column takes no NULL: a module event without attended hours is one of
            // none, and its fee is 0 either way.
            if (row.hours.isNull())
                row.hours.set(0);
            // The numbers fill module, hours, tuitionFee and type; the other fees are 0.
            runWithNumbers("INSERT INTO [InvoiceModule] ([_ordinal], [module], [hours], [otherFee], [resourceFee], "
                           "[rplFee], [tuitionFee], [type]) VALUES (1, ?, ?, 0, 0, 0, ?, ?)",
                           {row.module, row.hours.value(), row.fee, _normalModule});
        }
    }
}

// Adds one invoice to each tuition fee event, totalled from the invoice modules of the step
// before. Run earlier, it would find no modules and write empty totals.
void UpdateTuitionFee::addInvoices(com::Progress* progress)
{
    if (!_worker.findTable("Event") || !_worker.hasColumn("tuitionFeeRate")) {
        progress->nextStep();
        return;
    }
    com::Progress* step =
        progress->nextStepOfItems("#", count(com::String::formatted("SELECT count(*) %s", EventsToAdd)));
    struct Row {
        std::int32_t event;
        odbc::Integer rate;
        std::int32_t modules, hours;
    };
    for (;;) {
        std::vector<Row> rows;
        readBatch(
            com::String::formatted(
                "SELECT [Event].[_identity], [Event].[tuitionFeeRate], (SELECT count(*) FROM [ModuleEvent] INNER "
                "JOIN [InvoiceModule] ON [InvoiceModule].[module] = [ModuleEvent].[_identity] WHERE "
                "[ModuleEvent].[event] = [Event].[_identity]), (SELECT sum([InvoiceModule].[hours]) FROM "
                "[ModuleEvent] INNER JOIN [InvoiceModule] ON [InvoiceModule].[module] = [ModuleEvent].[_identity] "
                "WHERE [ModuleEvent].[event] = [Event].[_identity]) %s",
                EventsToAdd),
            [&] {
                odbc::Integer event, rate, modules, hours;
                _alter->getInteger(1, event);
                _alter->getInteger(2, rate);
                _alter->getInteger(3, modules);
                _alter->getInteger(4, hours);
                // SQL's sum over no rows is NULL, so an event without modules gets 0 hours here.
                rows.push_back({event.value(), rate, orZero(modules), orZero(hours)});
            });
        if (rows.empty())
            return;
        for (Row& row : rows) {
            step->nextItem();
            // With a rate of 50 and modules of 12 and 8 hours the total is 50 * 20 = 1000, the
            // same as the sum of the module fees 600 and 400.
            std::int32_t total = orZero(row.rate) * row.hours;
            odbc::Integer values[13];
            // The order is that of the question marks in the INSERT: event; hours, method and
            // modules of the resource fee; the rpl method; total, hours and modules of the
            // invoice; then hours, method, modules, rate and total of the tuition fee.
            const std::int32_t numbers[13] = {row.event,   row.hours, _ratePerHour, row.modules, _ratePerHour,
                                              total,       row.hours, row.modules,  row.hours,   _ratePerHour,
                                              row.modules, 0,         total};
            for (int each = 0; each < 13; ++each)
                values[each].set(numbers[each]);
            // Index 11 is the tuition fee rate, and its 0 in the list is just a placeholder. An
            // unknown rate stays NULL on the invoice although it counted as 0 in the total.
            if (row.rate.isNull())
                values[11].setNull();
            else
                values[11].set(row.rate.value());
            odbc::Transaction transaction(_alter);
            for (int each = 0; each < 13; ++each)
                _alter->bindIntegerParameter(std::uint16_t(each + 1), Input, values[each]);
            // The present invoice's other mandatory columns take the values the fill-ins give old
            // invoices.
            bool nothingChanged = false;
            _alter->executeDirect(
                "INSERT INTO [Invoice] ([_ordinal], [event], [otherFeeRounding], [otherFeeTotal], "
                "[creditTransferFeeModules], [resourceFeeHours], [resourceFeeMethod], [resourceFeeModules], "
                "[resourceFeeRate], [resourceFeeRounding], [resourceFeeTotal], [rplFeeHours], [rplFeeMethod], "
                "[rplFeeModules], [rplFeeRate], [rplFeeRounding], [rplFeeTotal], [svtsCompliance], [total], "
                "[totalHours], [totalModules], [tuitionFeeHours], [tuitionFeeMethod], [tuitionFeeModules], "
                "[tuitionFeeRate], [tuitionFeeRounding], [tuitionFeeTotal], [installmentTotal], "
                "[creditTransferFeeTotal], [employerInvoiced], [reference]) VALUES (1, ?, 0, 0, 0, ?, ?, ?, 0, 0, 0, "
                "0, ?, 0, 0, 0, 0, 1, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0, 0, 0, '')",
                nothingChanged);
            _alter->resetParameters();
            transaction.commit();
        }
    }
}

// Replaces the phrase in the subjects of the tuition fee events. It has to run before the events
// change their type, since the type is what finds them.
void UpdateTuitionFee::renameEvents(com::Progress* progress)
{
    // MariaDB's collation matches the phrase in any letter case, PostgreSQL's does not.
    const char* condition = _worker.dbmsKind() == odbc::PostgreSql ? "lower([subject]) like '%tuition fee%'"
                                                                   : "[subject] LIKE '%Tuition Fee%'";
    com::Progress* step = progress->nextStepOfItems(
        "#", count(com::String::formatted("SELECT count(*) FROM [Event] WHERE [Event].[type] = ? AND %s", condition)));
    // A changed subject no longer matches the condition. One that holds the phrase twice matches
    // again, and loses the second in a later round.
    for (;;) {
        std::vector<std::pair<std::int32_t, std::string>> rows;
        readBatch(com::String::formatted(
                      "SELECT [Event].[_identity], [Event].[subject] FROM [Event] WHERE [Event].[type] = ? AND %s",
                      condition),
                  [&] {
                      odbc::Integer identity;
                      odbc::Char<100> subject;
                      _alter->getInteger(1, identity);
                      _alter->getChar(2, subject);
                      rows.emplace_back(identity.value(), subject.isNull() ? std::string() : subject.toString().text());
                  });
        if (rows.empty())
            return;
        for (const auto& [identity, before] : rows) {
            step->nextItem();
            std::string after;
            try {
                int at = 0;
                // The search ignores case like the condition above. Should the two ever disagree,
                // the assertion stops a loop that would read the same row again and again.
                if (!com::String(before.c_str()).findTextIgnoringCase("Tuition Fee", at))
                    throw e::Assertion("before.findFirsti(tuitionFee, at)", __FILE__, __LINE__);
                // 11 is the length of "Tuition Fee": "Old Tuition Fee 7" has it at 4, so "Old "
                // and " 7" are kept and give "Old Invoice 7". The result is shorter than the
                // subject it replaces, so it fits the same column.
                after = before.substr(0, std::size_t(at)) + "Invoice" + before.substr(std::size_t(at) + 11);
                odbc::Char<100> subject;
                subject.set(after.c_str());
                odbc::Integer event;
                event.set(identity);
                odbc::Transaction transaction(_alter);
                _alter->bindCharParameter(1, Input, subject);
                _alter->bindIntegerParameter(2, Input, event);
                _alter->execute("UPDATE [Event] SET [subject] = ? WHERE [_identity] = ?");
                _alter->resetParameters();
                transaction.commit();
            } catch (com::Exception& failure) {
                // Quietly: a second failure must not take the place of this one.
                _alter->resetParametersQuietly();
                failure.add("Could not change subject");
                failure.add(" - Identity: %d", identity);
                failure.add(" - From: %s", before.c_str());
                failure.add(" - To: %s", after.c_str());
                throw;
            }
        }
    }
}

// Checks first that the new tables and choices are there, so a schema that isn't ready fails
// before any row is changed. Then it converts the data, and removes the old definitions last.
void UpdateTuitionFee::run(com::Progress* progress)
{
    try {
        // A schema without events has no tuition fees either.
        if (!_worker.findTable("EventType") || !_worker.findTable("Event"))
            return;
        _invoiceType = findChoice("EventType", "invoice");
        if (_invoiceType == 0)
            throw e::Assertion("CHOICE(EventType, invoice)", __FILE__, __LINE__);
        _tuitionFeeType = findChoice("EventType", "tuitionFee");
        if (_tuitionFeeType == 0) {
            // The rate goes after the type: a run cut between the two leaves it to the next.
            _worker.dropColumn("Event", "tuitionFeeRate");
            return;
        }
        _ratePerHour = findChoice("FeeMethod", "ratePerHour");
        if (_ratePerHour == 0)
            throw e::Assertion("CHOICE(FeeMethod, ratePerHour)", __FILE__, __LINE__);
        if (!_worker.findTable("InvoiceModule"))
            throw e::Assertion("_worker.tableFind(InvoiceModule)", __FILE__, __LINE__);
        if (!_worker.hasColumn("otherFee"))
            throw e::Assertion("_worker.fieldExist(otherFee)", __FILE__, __LINE__);
        _normalModule = findChoice("FeeModuleType", "normal");
        if (_normalModule == 0)
            throw e::Assertion("CHOICE(FeeModuleType, normal)", __FILE__, __LINE__);
        // Eight steps are announced, and each phase below uses up exactly one, even when it has
        // nothing to do.
        for (const char* step : {"Add Invoice Modules", "Add Invoices", "Clear Attended Hours", "Rename Events",
                                 "Move Events", "Drop Templates", "Drop Tuition Fee type", "Drop Tuition Fee Rate"})
            progress->addStep(step);
        addInvoiceModules(progress);
        addInvoices(progress);
        progress->nextStep();
        // The hours now live in the invoice modules. The old type is still needed here to find the
        // module events.
        runWithNumbers("UPDATE [ModuleEvent] SET [attendedHours] = null WHERE EXISTS (SELECT * FROM [Event] WHERE "
                       "[Event].[_identity] = [ModuleEvent].[event] AND [Event].[type] = ?)",
                       {_tuitionFeeType});
        renameEvents(progress);
        progress->nextStep();
        // From here on the tuition fee selections find no events, so the conversions above must be
        // finished.
        runWithNumbers("UPDATE [Event] SET [type] = ? WHERE [type] = ?", {_invoiceType, _tuitionFeeType});
        progress->nextStep();
        {
            // The template statements are grouped in one transaction, and runWithNumbers opens its
            // own inside it.
            odbc::Transaction transaction(_alter);
            _worker.run("DELETE FROM [EventTemplateBuiltin] WHERE [name] = 'tuitionFee'");
            // The template named 'Tuition Fee' is deleted; others of the old type survive as
            // invoice templates through the next statement. Swapped, the delete would no longer
            // find its row by the old type.
            runWithNumbers("DELETE FROM [EventTemplate] WHERE [type] = ? AND [name] = 'Tuition Fee'",
                           {_tuitionFeeType});
            runWithNumbers("UPDATE [EventTemplate] SET [type] = ? WHERE [type] = ?", {_invoiceType, _tuitionFeeType});
            transaction.commit();
        }
        progress->nextStep();
        // The type goes after events and templates have stopped using it. Its absence is what a
        // later run takes as the sign that the data has been moved.
        _worker.run("DELETE FROM [EventType] WHERE [name] = 'tuitionFee'");
        progress->nextStep();
        _worker.dropColumn("Event", "tuitionFeeRate");
    } catch (com::Exception& failure) {
        failure.add("Could not move Tuition Fee to Invoice");
        throw;
    }
}

void updateTuitionFee(framework::CreateDatabaseWorker* worker, com::Progress* progress)
{
    UpdateTuitionFee migration(worker);
    migration.run(progress);
}
