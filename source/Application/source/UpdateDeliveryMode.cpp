/*
 * Moves the delivery mode codes stored in three tables over to delivery method rows that the
 * tables point at instead. For one table at a time, a grouped select fills _modes with the
 * distinct pairs of code and state. Each pair is then given a name, matched by that name to a
 * method row or given a new one, and written back with one UPDATE. The three tables have separate
 * entry points at the end of the code. The course template one must run last, because it also
 * drops the old columns of the other two tables.
 */
#include "Application/UpdateDeliveryMode.h"

#include "TableRows.h"

#include "core/comException.h"
#include "creation/CreateDatabaseWorker.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/DeliveryMethodAlter.h"
#include "schema/ModelOfClassification.h"
#include "values/AvetmissState.h"

namespace {

using applicationrows::Input;

// Templates without a mode are left out here, so their deliveryMethod is not touched. The other
// two selects keep the NULL codes, which end up at "Not specified".
constexpr const char* CourseTemplateModes =
    "SELECT [CourseTemplate].[deliveryMode], [ReportTo].[state] FROM [CourseTemplate] INNER JOIN [ReportTo] ON "
    "[ReportTo].[_identity] = [CourseTemplate].[reportTo] WHERE [CourseTemplate].[deliveryMode] is not null GROUP BY "
    "[CourseTemplate].[deliveryMode], [ReportTo].[state]";
constexpr const char* EnrolmentModes =
    "SELECT [Enrolment].[defaultDeliveryMode], [ReportTo].[state] FROM [Enrolment] INNER JOIN [ReportTo] ON "
    "[ReportTo].[_identity] = [Enrolment].[reportTo] GROUP BY [Enrolment].[defaultDeliveryMode], [ReportTo].[state]";
// The state is reached through the enrolment and its ReportTo. updateModuleEnrolment follows the
// same path, and the two must stay alike, or a pair read here would update other rows than it came
// from.
constexpr const char* ModuleEnrolmentModes =
    "SELECT [ModuleEnrolment].[deliveryMode], [ReportTo].[state] FROM [ModuleEnrolment] INNER JOIN [Enrolment] ON "
    "[Enrolment].[_identity] = [ModuleEnrolment].[enrolment] INNER JOIN [ReportTo] ON [ReportTo].[_identity] = "
    "[Enrolment].[reportTo] GROUP BY [ModuleEnrolment].[deliveryMode], [ReportTo].[state]";

}  // namespace

// The worker must not be null. The statements here share its one command, so each method finishes
// with its result and parameters before the next one starts.
UpdateDeliveryMode::UpdateDeliveryMode(framework::CreateDatabaseWorker* worker)
    : _worker(*worker), _command(worker->command())
{}

UpdateDeliveryMode::~UpdateDeliveryMode() = default;

// Reads the whole result into _modes before anything is updated, because findOrAddMethod and
// update need the same command that is fetching here.
void UpdateDeliveryMode::read(const char* select)
{
    // As many pairs as the table holds: a fixed number of them would refuse valid data.
    _modes.clear();
    odbc::Transaction transaction(_command);
    _command->execute(select);
    while (_command->fetch()) {
        odbc::Char<2> code;
        odbc::Integer state;
        _command->getChar(1, code);
        _command->getInteger(2, state);
        Mode& mode = _modes.emplace_back();
        // NULL and empty codes both become empty text and share the name "Not specified", but they
        // need different WHERE clauses in update. This flag keeps them apart.
        mode.codeIsNull = code.isNull();
        mode.code = code.isNull() ? com::String() : code.toString();
        mode.state = state.isNull() ? 0 : state.value();
    }
    _command->reset();
    transaction.commit();
}

void UpdateDeliveryMode::readCourseTemplateModes() { read(CourseTemplateModes); }
void UpdateDeliveryMode::readEnrolmentModes() { read(EnrolmentModes); }
void UpdateDeliveryMode::readModuleEnrolmentModes() { read(ModuleEnrolmentModes); }

// Fills in name, invalid and westernAustralia, which findOrAddMethod relies on. The name is the
// key for finding a method: code "10" with the title "Classroom" gives "10 Classroom", and "10
// Invalid" if no title is found. The title depends on the state, so one code can lead to different
// methods in different states.
void UpdateDeliveryMode::describe(Mode& mode)
{
    avetmiss::AvetmissState state;
    state.setChecked(mode.state);
    mode.invalid = false;
    if (mode.code.isEmpty()) {
        mode.name = "Not specified";
    } else {
        // A code that cannot be looked up does not stop the move: it gets a method of its own,
        // marked invalid, and the rows using it still have something to point at.
        try {
            com::String description;
            if (!schema::DeliveryMode_ ||
                !schema::DeliveryMode_->findTitle(mode.code, description, com::State(mode.state)))
                throw e::Assertion("DeliveryMode_->findTitle(code, description, state)", __FILE__, __LINE__);
            mode.name = com::String::formatted("%s %s", mode.code.text(), description.text());
        } catch (com::Exception&) {
            mode.name = com::String::formatted("%s Invalid", mode.code.text());
            mode.invalid = true;
        }
    }
    mode.westernAustralia = state.value() == avetmiss::AvetmissState::WA;
}

// Returns the identity of the method with the mode's name, adding it if there is none. Pairs with
// equal names therefore share one row, also across the three tables. A row that is found is
// returned as it stands, without changing its codes.
std::int32_t UpdateDeliveryMode::findOrAddMethod(const Mode& mode)
{
    DeliveryMethodAlter method;
    method.name.set(mode.name);
    if (method.loadByValueUsing(_command, method.name))
        return method.identity();
    odbc::Transaction transaction(_command);
    method.name.set(mode.name);
    // An invalid code is kept in the name alone. Both code fields stay empty and the method is
    // archived.
    if (mode.invalid) {
        method.rapt7.setEmpty();
        method.avetmiss7.setEmpty();
        method.archived.archive();
    } else if (mode.westernAustralia) {
        // A valid code goes into just one of the two fields: rapt7 for Western Australia,
        // avetmiss7 for the other states.
        method.rapt7.set(mode.code);
        method.avetmiss7.setEmpty();
    } else {
        method.rapt7.setEmpty();
        method.avetmiss7.set(mode.code);
    }
    // The old mode says nothing about these fields, so a new method starts with its flags false
    // and its remaining codes empty.
    for (fabrication::BooleanValue* flag : {&method.internal, &method.external, &method.workplace})
        flag->storage().setBoolean(false);
    for (fabrication::ClassificationValue* code :
         {&method.predominant, &method.raptPredominant, &method.raptSupplementary1, &method.raptSupplementary2,
          &method.help})
        code->setEmpty();
    method.key.storage().setEmpty();
    method.save(transaction);
    transaction.commit();
    return method.identity();
}

// Points the rows having this code and state at the method. The head brings the first placeholder,
// the column condition an optional second and the tail the last. For an enrolment the text starts
// "UPDATE [Enrolment] SET [defaultDeliveryMethod] = ? WHERE [defaultDeliveryMode] = ? AND". The
// code itself is bound, not written into the text.
void UpdateDeliveryMode::update(const Mode& mode, std::int32_t method, const char* head, const char* column,
                                const char* tail)
{
    // A NULL code is matched as such, so that its rows point at "Not specified" too: an equality
    // with NULL matches no row, and the column becomes not null after this.
    com::String sql =
        com::String::formatted("%s WHERE [%s] %s AND %s", head, column, mode.codeIsNull ? "is null" : "= ?", tail);
    odbc::Integer identity, state;
    identity.set(method);
    state.set(mode.state);
    odbc::Char<2> code;
    code.setString(mode.code);
    odbc::Transaction transaction(_command);
    // Bindings left from an earlier statement on the shared command would not fit the placeholders
    // of this one.
    _command->resetParameters();
    // The numbers follow the placeholders: method 1, code 2, state 3. For a NULL code the
    // condition has no placeholder, so the state moves up to 2.
    std::uint16_t parameter = 1;
    _command->bindIntegerParameter(parameter++, Input, identity);
    if (!mode.codeIsNull)
        _command->bindCharParameter(parameter++, Input, code);
    _command->bindIntegerParameter(parameter, Input, state);
    bool nothingChanged = false;
    _command->executeDirect(sql, nothingChanged);
    _command->resetParameters();
    transaction.commit();
}

// The state is not a column of the updated table, so the tail finds it with a subselect on
// ReportTo, matching the join used to read the pairs.
void UpdateDeliveryMode::updateCourseTemplate(const Mode& mode, std::int32_t method)
{
    update(
        mode, method, "UPDATE [CourseTemplate] SET [deliveryMethod] = ?", "deliveryMode",
        "[CourseTemplate].[reportTo] IN (SELECT [ReportTo].[_identity] FROM [ReportTo] WHERE [ReportTo].[state] = ?)");
}

void UpdateDeliveryMode::updateEnrolment(const Mode& mode, std::int32_t method)
{
    update(mode, method, "UPDATE [Enrolment] SET [defaultDeliveryMethod] = ?", "defaultDeliveryMode",
           "[Enrolment].[reportTo] IN (SELECT [ReportTo].[_identity] FROM [ReportTo] WHERE [ReportTo].[state] = ?)");
}

void UpdateDeliveryMode::updateModuleEnrolment(const Mode& mode, std::int32_t method)
{
    update(mode, method, "UPDATE [ModuleEnrolment] SET [deliveryMethod] = ?", "deliveryMode",
           "[enrolment] IN (SELECT [Enrolment].[_identity] FROM [Enrolment] INNER JOIN [ReportTo] ON "
           "[ReportTo].[_identity] = [Enrolment].[reportTo] WHERE [ReportTo].[state] = ?)");
}

// Throws at the first table or column that is absent. Order matters: a column must come after its
// own table in the list.
void UpdateDeliveryMode::require(std::initializer_list<Probe> probes)
{
    // Each probe asks the table made current by the last table probe before it. The tables and
    // columns are the upgraded database's: one it lacks is a fault of that database, named.
    for (const Probe& probe : probes) {
        if (probe.table ? _worker.findTable(probe.name) : _worker.hasColumn(probe.name))
            continue;
        if (probe.table)
            throw e::Failure(com::String::formatted("The database has no table %s", probe.name).text());
        // A column probe carries just the column's name, so the table's name comes from the
        // worker. Without "state" after the "ReportTo" probe, the message is "The table ReportTo
        // has no column state".
        throw e::Failure(
            com::String::formatted("The table %s has no column %s", _worker.currentTableName().text(), probe.name)
                .text());
    }
}

// Runs one table's move with its own pair of read and update methods. The loop walks _modes
// itself, so nothing called from it may refill or extend that list.
void UpdateDeliveryMode::moveModes(void (UpdateDeliveryMode::*collect)(),
                                   void (UpdateDeliveryMode::*point)(const Mode&, std::int32_t))
{
    (this->*collect)();
    for (Mode& mode : _modes) {
        describe(mode);
        (this->*point)(mode, findOrAddMethod(mode));
    }
}

// An absent table or deliveryMode column means there is nothing to move, and the method returns
// quietly. The two enrolment moves throw in that case.
void UpdateDeliveryMode::moveCourseTemplate()
{
    try {
        if (!_worker.findTable("CourseTemplate") || !_worker.hasColumn("deliveryMode"))
            return;
        // The list starts with a column because findTable above has already made CourseTemplate
        // the current table.
        require({{false, "reportTo"}, {true, "ReportTo"}, {false, "state"}});
        moveModes(&UpdateDeliveryMode::readCourseTemplateModes, &UpdateDeliveryMode::updateCourseTemplate);
    } catch (com::Exception& failure) {
        failure.add("Could not move Course Template's Delivery Mode");
        throw;
    }
}

// Needs the old column still in place, and also the new defaultDeliveryMethod, which the UPDATE
// sets but the probes do not cover.
void UpdateDeliveryMode::moveEnrolment()
{
    try {
        require({{true, "Enrolment"},
                 {false, "defaultDeliveryMode"},
                 {false, "reportTo"},
                 {true, "ReportTo"},
                 {false, "state"}});
        moveModes(&UpdateDeliveryMode::readEnrolmentModes, &UpdateDeliveryMode::updateEnrolment);
    } catch (com::Exception& failure) {
        failure.add("Could not move Enrolment's Default Delivery Mode");
        throw;
    }
}

// The probes follow the join from module enrolment to enrolment to ReportTo, checking the linking
// column of each table before going on to the next.
void UpdateDeliveryMode::moveModuleEnrolment()
{
    try {
        require({{true, "ModuleEnrolment"},
                 {false, "deliveryMode"},
                 {false, "enrolment"},
                 {true, "Enrolment"},
                 {false, "reportTo"},
                 {true, "ReportTo"},
                 {false, "state"}});
        moveModes(&UpdateDeliveryMode::readModuleEnrolmentModes, &UpdateDeliveryMode::updateModuleEnrolment);
    } catch (com::Exception& failure) {
        failure.add("Could not move Module Enrolment's Delivery Mode");
        throw;
    }
}

// Moves the course templates only, then drops the old columns of all three tables. Enrolments and
// module enrolments must have been moved by then, or their codes are lost. If the course template
// move throws, no column is dropped.
void UpdateDeliveryMode::moveAndDropModes()
{
    try {
        moveCourseTemplate();
        _worker.dropColumn("CourseTemplate", "deliveryMode");
        _worker.dropColumn("Enrolment", "defaultDeliveryMode");
        _worker.dropColumn("ModuleEnrolment", "deliveryMode");
        // This column goes without being copied anywhere.
        _worker.dropColumn("ModuleEnrolment", "deliveryModeIsDefault");
    } catch (com::Exception& failure) {
        failure.add("Could not move Delivery Mode to Delivery Method");
        throw;
    }
}

// Must run before updateDeliveryModeOfCourseTemplates: once that has dropped defaultDeliveryMode,
// the probes here throw.
void updateDeliveryModeOfEnrolments(framework::CreateDatabaseWorker* worker)
{
    UpdateDeliveryMode migration(worker);
    migration.moveEnrolment();
}

void updateDeliveryModeOfModuleEnrolments(framework::CreateDatabaseWorker* worker)
{
    UpdateDeliveryMode migration(worker);
    migration.moveModuleEnrolment();
}

// The last of the three steps, since it removes the columns the other two read.
void updateDeliveryModeOfCourseTemplates(framework::CreateDatabaseWorker* worker)
{
    UpdateDeliveryMode migration(worker);
    migration.moveAndDropModes();
}
