// The one place where a module enrolment is made for an enrolment (EnrolModule): the event
// editor's save, the enrol-modules thread and the bulk workshop bind an enrolment, name the module
// (with its course folder and hours) and insert one ModuleEnrolment row whose defaults come from
// the enrolment, inside a transaction the caller owns and commits or rolls back.
//
//     EnrolModule enrol;
//     enrol.startTransaction();             // a thread's run; a save: setCommand(its own)
//     enrol.bindEnrolment(enrolment);
//     enrol.loadModule(module);             // or setModuleAndHours / setModuleWithHours
//     if (!enrol.findExisting(transaction))
//         enrol.enrol(transaction);
//
// Several modules of the bound enrolment go in together: plan() keeps the module in hand (with
// its folder and hours) and enrolPlanned inserts every one kept.
//
// Loading and saving raise the database layer's exceptions unchanged; a missing enrolment or
// module raises e::RecordNotFound. One thread at a time; the command taken by startTransaction
// belongs to that thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/comObject.h"
#include "odbc/odbcBuffer.h"
#include "recordclasses/alter/EventAlter.h"
#include "recordclasses/raw/RawModuleEnrolment.h"
#include "records/ClassificationValue.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

namespace odbc {
class Command;
class Transaction;
}  // namespace odbc

// The scheduled hours of a new module enrolment: the first that is set of the variation's
// scheduled and nominal hours and the module's scheduled hours, else the module's nominal hours.
odbc::Integer moduleHours(const odbc::Integer& moduleScheduled, const odbc::Integer& moduleNominal,
                          const odbc::Integer& variationScheduled, const odbc::Integer& variationNominal);
// An override that is set wins over the four.
odbc::Integer moduleHoursWithOverride(const odbc::Integer& override, const odbc::Integer& moduleScheduled,
                                      const odbc::Integer& moduleNominal, const odbc::Integer& variationScheduled,
                                      const odbc::Integer& variationNominal);

// The module's own scheduled and nominal hours and those of its variation for the report-to body
// (null without a report-to or a variation), read on the command.
struct ModuleHourValues {
    odbc::Integer moduleScheduled;
    odbc::Integer moduleNominal;
    odbc::Integer variationScheduled;
    odbc::Integer variationNominal;
};
void loadModuleHours(odbc::Command& command, std::int32_t module, std::int32_t reportTo, ModuleHourValues& out);

class EnrolModule : public com::DisableCopying {
public:
    // The bound enrolment with what a new module enrolment takes from it.
    class EnrolmentRecord : public fabrication::Record {
    public:
        EnrolmentRecord();
        ~EnrolmentRecord() override;

        fabrication::ReferValue course;
        fabrication::ReferValue defaultAssessmentMethod;
        fabrication::ReferValue defaultDeliveryLocation;
        fabrication::ReferValue defaultDeliveryMethod;
        fabrication::ClassificationValue defaultConcessionType;
        fabrication::ReferValue defaultFunding;
        fabrication::DateValue enrolmentDate;
        fabrication::ReferValue reportTo;
        fabrication::ReferValue student;
        fabrication::ReferValue trainer;
    };

    EnrolModule();
    ~EnrolModule() override;

    // A new alter command of the application database (auto-commit off) for the loads, kept for
    // a thread's run (odbc::Database::alterCommandForRun: refused in words while two runs hold
    // theirs). A page's save sets a command of its own transaction instead.
    void startTransaction();
    void setCommand(odbc::Command* command);
    void bindEnrolment(std::int32_t enrolment);
    // The course folder of the next module enrolments; 0 for none.
    void setFolder(std::int32_t folder) { _folder = folder; }
    // The module with its variation for the enrolment's report-to; hours by moduleHours.
    void loadModule(std::int32_t module);
    void setModuleAndHours(std::int32_t module, const odbc::Integer& override, const odbc::Integer& moduleNominal,
                           const odbc::Integer& moduleScheduled, const odbc::Integer& variationNominal,
                           const odbc::Integer& variationScheduled);
    void setModuleWithHours(std::int32_t module, const odbc::Integer& hours);
    // True, with the row loaded, when the enrolment already has a module enrolment of the module.
    bool findExisting(odbc::Transaction& transaction);
    // Inserts the new module enrolment in the transaction; its identity.
    std::int32_t enrol(odbc::Transaction& transaction);
    // Keeps the module in hand, with its folder and hours, for enrolPlanned.
    void plan();
    // Inserts a new module enrolment, as enrol does, of every module kept since the last call, in
    // the transaction: in one statement where the server gives back the identities of the rows
    // of one insert, rather than a round trip for each.
    void enrolPlanned(odbc::Transaction& transaction);
    // After enrol: a training event of the date in which the new module enrolment is assessed
    // with the mark (0 for none). Answers 0.
    int addAssessedEvent(odbc::Transaction& transaction, const fabrication::DateStorage& date, std::int32_t mark);
    // The same with the event's subject and its user given, for a worker: it then reads neither
    // the process-wide template set nor the application object.
    int addAssessedEvent(odbc::Transaction& transaction, const fabrication::DateStorage& date, std::int32_t mark,
                         const com::String& subject, std::int32_t user);

    odbc::Command* command() const { return _command.get(); }
    const EnrolmentRecord& enrolment() const { return _enrolment; }
    const RawModuleEnrolment& moduleEnrolment() const { return _moduleEnrolment; }
    RawModuleEnrolment& moduleEnrolment() { return _moduleEnrolment; }
    std::int32_t module() const { return _module; }
    const odbc::Integer& hours() const { return _hours; }

private:
    odbc::Command& requireCommand() const;
    struct Planned {
        std::int32_t folder;
        std::int32_t module;
        odbc::Integer hours;
    };
    // A new module enrolment of the bound enrolment in the row.
    void fill(RawModuleEnrolment& row, const Planned& planned) const;

    com::Retained<odbc::Command> _command;
    EnrolmentRecord _enrolment;
    EventAlter _event;
    std::int32_t _folder = 0;
    std::int32_t _module = 0;
    odbc::Integer _hours;
    RawModuleEnrolment _moduleEnrolment;
    std::vector<Planned> _planned;
    // The rows of enrolPlanned, kept for the next call.
    std::vector<std::unique_ptr<RawModuleEnrolment>> _plannedRows;
};
