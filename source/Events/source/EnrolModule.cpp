/*
 * Creates module enrolments for one bound enrolment, working out each module's hours and copying
 * the enrolment's defaults into the new rows. A command has to be set before bindEnrolment, which
 * loads the enrolment that later steps read. One of the module setters then fixes the current
 * module and hours, and enrol saves that row at once, while plan queues it for enrolPlanned to
 * save with others. Hours stay nullable throughout, so null means that no source gave a value.
 * addAssessedEvent records a training event against the module enrolment that findExisting or
 * enrol last left in the shared record.
 */
#include "Events/EnrolModule.h"

#include "Application/Application.h"
#include "Events/EventTemplateCache.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "query/ApplicationDatabase.h"
#include "system/comUuid.h"

namespace enrolmodule {

// Returns a reference to one of its own arguments, so the result lives no longer than they do.
// When both are null the result is b, which is null too, and this lets calls be nested.
const odbc::Integer& firstSet(const odbc::Integer& a, const odbc::Integer& b) { return a.isNull() ? b : a; }

// The module's hours as a new module enrolment reads them.
class ModuleRecord : public fabrication::Record {
public:
    ModuleRecord()
        : Record(schema::table::Module), nominalHours(*this, schema::column::Module_nominalHours),
          scheduledHours(*this, schema::column::Module_scheduledHours)
    {}
    fabrication::NumberValue nominalHours;
    fabrication::NumberValue scheduledHours;
};

// The module's hours for one report-to body.
class VariationRecord : public fabrication::Record {
public:
    VariationRecord()
        : Record(schema::table::ModuleVariation), module(*this, schema::column::ModuleVariation_module),
          reportTo(*this, schema::column::ModuleVariation_reportTo),
          nominalHours(*this, schema::column::ModuleVariation_nominalHours),
          scheduledHours(*this, schema::column::ModuleVariation_scheduledHours)
    {}
    fabrication::ReferValue module;
    fabrication::ReferValue reportTo;
    fabrication::NumberValue nominalHours;
    fabrication::NumberValue scheduledHours;
};

// A null reference is passed on as identity 0, so identity() is read only when there is one.
void copyRefer(fabrication::ReferValue& to, const fabrication::ReferValue& from)
{
    to.storeIdentity(from.isNull() ? 0 : from.identity());
}

void setYes(fabrication::BooleanValue& flag) { flag.storage().set(1); }

// Null is carried across explicitly, so a target that is reused does not keep hours from an
// earlier module.
void copyHours(odbc::Integer& to, const odbc::Integer& from)
{
    if (from.isNull())
        to.setNull();
    else
        to.set(from.value());
}

}  // namespace enrolmodule

// Picks the first value that is not null in the order variation scheduled, variation nominal,
// module scheduled, module nominal. With variation scheduled null, variation nominal 30 and module
// scheduled 50, the result is 30: either variation figure outranks both module figures. The result
// is returned by value, so it does not depend on the arguments afterwards.
odbc::Integer moduleHours(const odbc::Integer& moduleScheduled, const odbc::Integer& moduleNominal,
                          const odbc::Integer& variationScheduled, const odbc::Integer& variationNominal)
{
    using enrolmodule::firstSet;
    return firstSet(variationScheduled, firstSet(variationNominal, firstSet(moduleScheduled, moduleNominal)));
}

odbc::Integer moduleHoursWithOverride(const odbc::Integer& override, const odbc::Integer& moduleScheduled,
                                      const odbc::Integer& moduleNominal, const odbc::Integer& variationScheduled,
                                      const odbc::Integer& variationNominal)
{
    // The test is for null rather than for zero, so any override that is set beats all four stored
    // figures.
    if (!override.isNull())
        return override;
    return moduleHours(moduleScheduled, moduleNominal, variationScheduled, variationNominal);
}

EnrolModule::EnrolmentRecord::EnrolmentRecord()
    : Record(schema::table::Enrolment), course(*this, schema::column::Enrolment_course),
      defaultAssessmentMethod(*this, schema::column::Enrolment_defaultAssessmentMethod),
      defaultDeliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
      defaultDeliveryMethod(*this, schema::column::Enrolment_defaultDeliveryMethod),
      defaultConcessionType(*this, schema::column::Enrolment_defaultConcessionType),
      defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      reportTo(*this, schema::column::Enrolment_reportTo), student(*this, schema::column::Enrolment_student),
      trainer(*this, schema::column::Enrolment_trainer)
{}

EnrolModule::EnrolmentRecord::~EnrolmentRecord() = default;

EnrolModule::EnrolModule() = default;

EnrolModule::~EnrolModule() = default;

void EnrolModule::startTransaction()
{
    com::AutoreleaseScope scope;
    _command = framework::ApplicationDatabase::alterCommandForRun();
}

void EnrolModule::setCommand(odbc::Command* command) { _command = command; }

// Turns a missing command into an assertion at the point of use, before the pointer is
// dereferenced.
odbc::Command& EnrolModule::requireCommand() const
{
    if (!_command)
        throw e::Assertion("_command", __FILE__, __LINE__);
    return *_command;
}

void EnrolModule::bindEnrolment(std::int32_t enrolment)
{
    // What was kept is of the enrolment bound before.
    _planned.clear();
    // Needs the command already set, by startTransaction or setCommand, or requireCommand throws.
    // The plans have been dropped by then even if this load fails.
    _enrolment.loadUsing(&requireCommand(), enrolment);
}

void loadModuleHours(odbc::Command& command, std::int32_t module, std::int32_t reportTo, ModuleHourValues& out)
{
    enrolmodule::ModuleRecord row;
    row.loadUsing(&command, module);
    enrolmodule::VariationRecord variation;
    variation.module.storeIdentity(module);
    variation.reportTo.storeIdentity(reportTo);
    // Without a report-to there is no variation: null never equals a stored body.
    if (reportTo == 0 || !variation.loadByValues2Using(&command, variation.module, variation.reportTo)) {
        // Nulling both fields makes a missed lookup count as no variation, so moduleHours falls
        // through to the module's own figures. With module scheduled null and module nominal 40,
        // the hours become 40.
        variation.nominalHours.storage().setNull();
        variation.scheduledHours.storage().setNull();
    }
    enrolmodule::copyHours(out.moduleScheduled, row.scheduledHours.storage());
    enrolmodule::copyHours(out.moduleNominal, row.nominalHours.storage());
    enrolmodule::copyHours(out.variationScheduled, variation.scheduledHours.storage());
    enrolmodule::copyHours(out.variationNominal, variation.nominalHours.storage());
}

void EnrolModule::loadModule(std::int32_t module)
{
    ModuleHourValues hours;
    // The report-to body comes from the bound enrolment, so bindEnrolment has to run first. The
    // same module can get different hours under another enrolment.
    loadModuleHours(requireCommand(), module, _enrolment.reportTo.isNull() ? 0 : _enrolment.reportTo.identity(), hours);
    _module = module;
    enrolmodule::copyHours(
        _hours,
        moduleHours(hours.moduleScheduled, hours.moduleNominal, hours.variationScheduled, hours.variationNominal));
}

// Does the work of loadModule from figures the caller already holds, without a query. Nominal
// comes before scheduled in this parameter list but after it in moduleHoursWithOverride; all are
// the same type, so a swapped pair would compile unnoticed.
void EnrolModule::setModuleAndHours(std::int32_t module, const odbc::Integer& override,
                                    const odbc::Integer& moduleNominal, const odbc::Integer& moduleScheduled,
                                    const odbc::Integer& variationNominal, const odbc::Integer& variationScheduled)
{
    _module = module;
    enrolmodule::copyHours(
        _hours,
        moduleHoursWithOverride(override, moduleScheduled, moduleNominal, variationScheduled, variationNominal));
}

void EnrolModule::setModuleWithHours(std::int32_t module, const odbc::Integer& hours)
{
    _module = module;
    enrolmodule::copyHours(_hours, hours);
}

// Looks up the row by the pair of bound enrolment and current module. On a hit the shared record
// holds that row, ready for addAssessedEvent.
bool EnrolModule::findExisting(odbc::Transaction& transaction)
{
    _moduleEnrolment.reset();
    _moduleEnrolment.enrolment.storeIdentity(_enrolment.identity());
    _moduleEnrolment.module.storeIdentity(_module);
    return _moduleEnrolment.loadByValues2Using(transaction.command(), _moduleEnrolment.enrolment,
                                               _moduleEnrolment.module);
}

// Builds a complete new row from the bound enrolment and one planned entry, without saving it. The
// current module, folder and hours members are not read here, so single and queued enrolments
// share the same path.
void EnrolModule::fill(RawModuleEnrolment& row, const Planned& planned) const
{
    using enrolmodule::copyRefer;
    using enrolmodule::setYes;
    com::UUID uuid;
    uuid.generate();
    // The record may have held another row, so it is cleared before any field is set.
    row.reset();
    row.enrolment.storeIdentity(_enrolment.identity());
    row.folder.storeIdentity(planned.folder);
    row.module.storeIdentity(planned.module);
    row.moduleDate.setMinimum();
    copyRefer(row.deliveryLocation, _enrolment.defaultDeliveryLocation);
    // Each default is copied together with a flag marking it as default, even when the enrolment's
    // own value is null.
    setYes(row.deliveryLocationIsDefault);
    copyRefer(row.deliveryMethod, _enrolment.defaultDeliveryMethod);
    setYes(row.deliveryMethodIsDefault);
    copyRefer(row.assessmentMethod, _enrolment.defaultAssessmentMethod);
    setYes(row.assessmentMethodIsDefault);
    if (_enrolment.defaultConcessionType.isNull())
        row.concessionType.setNull();
    else
        row.concessionType.setCodeOf(_enrolment.defaultConcessionType);
    setYes(row.concessionTypeIsDefault);
    copyRefer(row.funding, _enrolment.defaultFunding);
    setYes(row.fundingIsDefault);
    enrolmodule::copyHours(row.scheduledHours.storage(), planned.hours);
    row.status.setItem(CHOICE(ModuleEnrolmentStatus, proposed));
    row.uuid.set(uuid.asString());
}

std::int32_t EnrolModule::enrol(odbc::Transaction& transaction)
{
    RawModuleEnrolment& row = _moduleEnrolment;
    fill(row, Planned{_folder, _module, _hours});
    row.save(transaction);
    return row.identity();
}

// Stores the present folder, module and hours by value, so choosing another module afterwards
// leaves this entry unchanged.
void EnrolModule::plan() { _planned.push_back(Planned{_folder, _module, _hours}); }

void EnrolModule::enrolPlanned(odbc::Transaction& transaction)
{
    std::vector<Planned> planned;
    // Takes the queue over before any saving, so a second call does not insert the same entries
    // again. If a save throws, the entries are no longer queued.
    planned.swap(_planned);
    // Row records are kept between calls and only added when short: after a run of three, a run of
    // two refills the first two and leaves the third alone. Holding them by pointer keeps their
    // addresses steady as the vector grows.
    while (_plannedRows.size() < planned.size())
        _plannedRows.push_back(std::make_unique<RawModuleEnrolment>());
    std::vector<fabrication::Record*> rows;
    for (std::size_t at = 0; at < planned.size(); ++at) {
        fill(*_plannedRows[at], planned[at]);
        rows.push_back(_plannedRows[at].get());
    }
    // The size test comes first, so front() is not called on an empty list; with nothing planned
    // the loop below does nothing. A single row, or rows that cannot be inserted together, are
    // saved one by one in planned order.
    if (rows.size() > 1 && rows.front()->insertsWithOthers(*transaction.command()))
        fabrication::Record::insertTogether(transaction, rows);
    else
        for (fabrication::Record* row : rows)
            row->save(transaction);
}

int EnrolModule::addAssessedEvent(odbc::Transaction& transaction, const fabrication::DateStorage& date,
                                  std::int32_t mark)
{
    Application* application = Application::singleton();
    // Without an application object the user identity falls back to 0.
    return addAssessedEvent(transaction, date, mark, EventTemplateCache::assessmentSubject(),
                            application != nullptr ? application->loginIdentity() : 0);
}

int EnrolModule::addAssessedEvent(odbc::Transaction& transaction, const fabrication::DateStorage& date,
                                  std::int32_t mark, const com::String& subject, std::int32_t user)
{
    _event.reset();
    _event.createdBy.storeIdentity(user);
    _event.modifiedBy.storeIdentity(user);
    _event.date.storage().assign(date.date());
    _event.enrolment.storeIdentity(_enrolment.identity());
    _event.subject.set(subject);
    _event.type.setItem(CHOICE(EventType, training));
    EventAlter::Module* assessed = nullptr;
    _event.modules.addNew(assessed);
    // Links to whatever the shared record holds, so enrol or a successful findExisting must come
    // first. enrolPlanned fills separate records and does not change this one.
    assessed->moduleEnrolment.storeIdentity(_moduleEnrolment.identity());
    assessed->type.setItem(CHOICE(ModuleEventType, assessed));
    assessed->mark.storeIdentity(mark);
    _event.save(transaction);
    return 0;
}
