// Saving a staged enrolment: the enrolment with its funding rows, its module enrolments and
// their events in one transaction on the importer's write command, merged into the enrolment
// that already exists for the same report-to, student, course and date when the options ask.
#include <utility>
#include <vector>

#include "Avetmiss/AvetmissRecord.h"
#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportOptions.h"
#include "Import/ImportWhole.h"
#include "ImportDates.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/raw/RawModuleEnrolmentQuery.h"
#include "system/comUuid.h"

namespace {

// The staged side holds identities unsigned and the record fields take them signed; 0 passes
// through as 0, which the callers below also give for a missing student or report-to.
int32_t referOf(uint32_t identity) { return static_cast<int32_t>(identity); }

// The AVETMISS states the enrolment's fields depend on.
constexpr int NewSouthWales = 1;
constexpr int Victoria = 2;
constexpr int Queensland = 3;
constexpr int WesternAustralia = 5;

// A null column reads as empty text, so the comparisons with "Y" or "F" below need no null check
// of their own.
com::String textOfChars(const odbc::CharT& chars) { return chars.isNull() ? com::String("") : chars.toString(); }

}  // namespace

// Settles which report-to the enrolment is saved under, then hands over to saveRecords. The first
// module that names a report-to replaces the enrolment's own, and every later module that names
// one must name the same. Modules naming A, none, A give A; A then B throws; where none names one,
// the enrolment's own stays, which may be null.
void ImportEnrolment::save(odbc::Command* command)
{
    if (!_course)
        throw e::Assertion("_course", __FILE__, __LINE__);
    com::Object::assertValid(_course.get(), "_course", __FILE__, __LINE__);
    // Later steps test what the record already holds (a default funding, a uuid), so it is reset
    // before anything is decided.
    _record.reset();
    aggregate();
    // Report-tos are compared by pointer, so two modules agree only when they point at the same
    // object, not merely at one with equal values.
    ImportReportTo* chosen = reportTo;
    bool namedByModule = false;
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next()) {
        if (module->reportTo == nullptr)
            continue;
        if (!namedByModule) {
            chosen = module->reportTo;
            namedByModule = true;
        } else if (module->reportTo != chosen) {
            // Source data that reports one enrolment to two states: not ours to choose.
            throw e::Failure("Enrolment reporting to multiple states!");
        }
    }
    // The transaction opens inside this call, so an enrolment refused for its report-tos has
    // written nothing by then.
    saveRecords(command, chosen);
}

// Gives staged modules the rows the enrolment merged into already has, so that saving them updates
// instead of inserting. It needs _record loaded, as the rows are sought by its identity. A row
// whose module is not staged is left alone, and a staged module without a row stays new.
void ImportEnrolment::mergeModuleEnrolments(odbc::Transaction& transaction)
{
    // The rows are read to the end and the query closed before any record is loaded, so no load
    // runs in the transaction while the query is still open.
    std::vector<std::pair<int32_t, int32_t>> rows;  // identity, module
    {
        RawModuleEnrolmentQuery query;
        query.enrolment.whereEquals(_record.identity());
        query.selectInTransaction(transaction);
        while (query.fetch())
            rows.emplace_back(query.identity(), query.module.identityBuffer().value());
        query.close();
    }
    for (const auto& [identity, moduleIdentity] : rows) {
        Iterate each(this);
        while (ImportModuleEnrolment* module = each.next()) {
            if (!module->module || static_cast<int32_t>(module->module->identity) != moduleIdentity)
                continue;
            // A state of the data, not a fault of ours: the existing enrolment lists the module twice.
            if (!module->_record.isNew())
                throw e::Failure(com::String::formatted("The {Enrolment} holds {Module} %s more than once",
                                                        module->module->code.cString()));
            // Loading makes the record no longer new, which is what the check above relies on.
            // With rows 41 and 58 both of module 7, row 41 is loaded into the staged module, and
            // row 58 then meets a record that is not new and throws.
            module->_record.loadInTransaction(transaction, identity);
            module->foundAgain = true;
            ++_modulesFoundAgain;
            break;
        }
    }
}

void ImportEnrolment::saveRecords(odbc::Command* command, ImportReportTo* chosen)
{
    odbc::Transaction transaction(command);
    // These four fields (report-to, student, course, date) are what the lookup below searches by,
    // so they must be set before it.
    _record.reportTo.setIdentity(chosen == nullptr ? 0 : referOf(chosen->identity));
    _record.brand.setIdentity(brandIdentity);
    _record.student.setIdentity(student ? referOf(student->identity) : 0);
    _record.course.setIdentity(referOf(_course->identity));
    importdates::setDate(_record.enrolmentDate, _startDate);
    bool found = false;
    _foundAgain = false;
    _modulesFoundAgain = 0;
    if (_options->mergeEnrolments || joinsEnrolmentOfTheDay) {
        found = _record.loadByValues4Using(transaction.command(), _record.reportTo, _record.student, _record.course,
                                           _record.enrolmentDate);
    }
    if (found) {
        // Another enrolment's module enrolments stay its own, each of a module as the other's.
        if (!joinsEnrolmentOfTheDay)
            mergeModuleEnrolments(transaction);
        // The existing enrolment's status and dates replace the staged ones before decideOutcome
        // runs. The commencement date is now the record's own, so it no longer counts as put in,
        // which fillEnrolmentRecord tests for the commencement override.
        _status = _record.status.item();
        _commencementDate = importdates::clockOf(_record.commencementDate);
        _commencementPutIn = false;
        _lastActivityDate = importdates::clockOf(_record.completionDate);
        // The later of the two end dates is kept: 10 May on the record against 1 March staged
        // gives 10 May, against 1 August gives 1 August. A null on the record changes nothing, and
        // a null staged date takes the record's.
        const com::Clock recent = importdates::clockOf(_record.recentDate);
        if (!recent.isNull() && (_endDate.isNull() || recent.isGreaterThan(_endDate)))
            _endDate = recent;
    } else {
        // Defaults for a new enrolment only; one merged into keeps its own methods, concession
        // type and ecafId.
        _record.defaultDeliveryMethod.setIdentity(referOf(_deliveryMethodIdentity));
        _record.defaultAssessmentMethod.setIdentity(0);
        whole(_record.defaultConcessionType).set(_concessionType);
        _record.ecafId.set(com::String(""));
        _status = CHOICE(EnrolmentStatus, enrolled);
    }
    // The outcome and the intake come before the filling, which copies _status and intakeIdentity
    // into the record.
    decideOutcome();
    findIntake.call(*this, _commencementDate.value());
    fillEnrolmentRecord(chosen);
    try {
        _record.save(transaction);
    } catch (e::Duplicate& duplicate) {
        // Said in the words of the student, course and date (fabrication::KeyTaken), never the
        // statement, and with the option that takes the file's enrolment into the one there.
        duplicate.add("Same course enrolled more than once on same date");
        duplicate.add(" - Enrolment Date: %s", _startDate.dateText());
        if (!_options->mergeEnrolments)
            duplicate.add("To bring this enrolment into the one that exists, import again with \"Merge "
                          "Enrolments\" ticked on the page \"Import Options\".");
        throw;
    }
    // Only an empty default is filled, so an enrolment merged into keeps the one it has. This must
    // come before fillModule, which compares each module's funding with the default to set its
    // flag.
    RawEnrolment::Funding* common = nullptr;
    if (_record.defaultFunding.isNull() && _fundingUsage->common(common) && common != nullptr) {
        _record.defaultFunding.setIdentity(common->record().identity());
        // The column alone: the rest of the row and its funding rows were written just now.
        _record.updateValue(transaction, _record.defaultFunding);
    }
    {
        // The new module enrolments go in together, a round trip for the enrolment rather than one
        // for each; those of the enrolment merged into are updated each.
        std::vector<fabrication::Record*> together;
        Iterate each(this);
        while (ImportModuleEnrolment* module = each.next()) {
            fillModule(*module);
            RawModuleEnrolment& record = module->_record;
            if (record.insertsWithOthers(*transaction.command()))
                together.push_back(&record);
            else
                record.save(transaction);
        }
        if (!together.empty())
            fabrication::Record::insertTogether(transaction, together);
    }
    {
        Iterate each(this);
        while (ImportModuleEnrolment* module = each.next())
            for (const ImportStandIn* standIn : ImportStandIn::settled(module->standIns))
                standIn->write(transaction, CHOICE(AvetmissErrorType, moduleEnrolment), module->_record.identity());
    }
    addEvents(transaction);
    // Written once the events are made: the completion's date stands in for a parchment's there.
    for (const ImportStandIn* standIn : ImportStandIn::settled(standIns))
        standIn->write(transaction, CHOICE(AvetmissErrorType, enrolment), _record.identity());
    transaction.commit();
    // Set only after the commit, so a save that fails is not reported as found again.
    _foundAgain = found;
}

// Runs for new and merged enrolments alike, after the status and dates are decided. Without a
// report-to the state is 0, which equals none of the states tested, so the fields that belong to
// one state are blanked.
void ImportEnrolment::fillEnrolmentRecord(ImportReportTo* chosen)
{
    const int reportState = chosen == nullptr ? 0 : chosen->avetmissState.value();
    importdates::setDate(_record.commencementDate, _commencementDate);
    importdates::setDate(_record.recentDate, _endDate);
    _record.defaultDeliveryLocation.setIdentity(referOf(_deliveryLocationIdentity));
    _record.employer.setIdentity(referOf(employerIdentity));
    _record.employerContact.setIdentity(referOf(employerContactIdentity));
    _record.school.setIdentity(referOf(schoolIdentity));
    _record.trainer.setIdentity(referOf(trainerIdentity));
    _record.intake.setIdentity(referOf(intakeIdentity));
    _record.employerIsPlacement.storage().setBoolean(false);
    // At most one of the two types below is set, since their statuses exclude each other; with any
    // other status the record's completion type is left as it is.
    _record.status.setItem(_status);
    // The record is written as the import decided it, not through its events: the completion
    // type goes on it here as well.
    if (completionType != nullptr && _status == CHOICE(EnrolmentStatus, completedSuccessfully))
        _record.completionType.setItem(completionType);
    if (withdrawalType != nullptr &&
        (_status == CHOICE(EnrolmentStatus, cancelled) || _status == CHOICE(EnrolmentStatus, completedUnsuccessfully)))
        _record.completionType.setItem(withdrawalType);
    whole(_record.studyReason).set(textOfChars(studyReason));
    // The fee is stored times 100: 1250 becomes 125000. A null fee gives 0, and so does every fee
    // reported to Victoria.
    _record.tuitionFee.storage().set(reportState == Victoria ? 0
                                                             : (tuitionFee.isNull() ? 0 : tuitionFee.value()) * 100);
    _record.vetInSchools.storage().setBoolean(!vetInSchools.isNull() && vetInSchools.value() != 0);
    _record.vetFeeHelp.storage().setBoolean(textOfChars(vetFeeHelp).equals(com::String("Y")));
    _record.trainingPlanDeveloped.set(reportState == NewSouthWales ? textOfChars(trainingPlan) : com::String(""));
    // Two pairs of codes are accepted: Y or F becomes F, N or P becomes P. Other text, or another
    // state, leaves it blank.
    com::String attendance("");
    if (reportState == Queensland) {
        const com::String given = textOfChars(isFullTimeAttendance);
        if (given.equals(com::String("Y")) || given.equals(com::String("F")))
            attendance = com::String("F");
        else if (given.equals(com::String("N")) || given.equals(com::String("P")))
            attendance = com::String("P");
    }
    _record.attendance.set(attendance);
    // The source's own commencement date wins. The proposed one serves only when the decided date
    // is missing, put in or later: proposed 3 February against commenced 10 February is written,
    // against 1 February it is not, and the field then stays as it was.
    if (reportState == Victoria) {
        if (!commencementDate.isNull())
            _record.commencementOverride.storage().assign(commencementDate);
        else if (!proposedCommencementDate.isNull() &&
                 (_commencementDate.isNull() || _commencementPutIn ||
                  proposedCommencementDate.clock().isLessThan(_commencementDate)))
            _record.commencementOverride.storage().assign(proposedCommencementDate);
    } else {
        _record.commencementOverride.setNull();
    }
    com::String exemption = reportState == Victoria ? textOfChars(eligibilityExemption) : com::String("");
    // For Victoria a blank exemption is written as N; for other states it stays blank.
    if (reportState == Victoria && exemption.isEmpty())
        exemption = com::String("N");
    whole(_record.eligibilityExemption).set(exemption);
    _record.trainingType.set(reportState == WesternAustralia ? textOfChars(trainingType) : com::String(""));
    _record.enrolmentCategory.set(com::String(""));
    // A null proposed date is skipped, not written, so it does not clear one the record already
    // holds.
    if (!proposedCommencementDate.isNull())
        _record.proposedCommencementDate.storage().assign(proposedCommencementDate);
    if (!proposedCompletionDate.isNull())
        _record.proposedCompletionDate.storage().assign(proposedCompletionDate);
    // A uuid already on the record is never replaced. Otherwise the source's is used, and one is
    // generated only if that is empty.
    if (!_record.uuid.storage().hasText()) {
        com::String text = uuid;
        if (text.isEmpty()) {
            com::UUID generated;
            generated.generate();
            text = generated.asString();
        }
        whole(_record.uuid).set(text);
    }
}

// Needs the enrolment saved and its default funding settled, as it copies the identity and
// compares with the defaults. Each "IsDefault" flag set by comparison records that the module's
// value equals the enrolment's.
void ImportEnrolment::fillModule(ImportModuleEnrolment& module)
{
    RawModuleEnrolment& record = module._record;
    record.deliveryLocation.setIdentity(referOf(module.deliveryLocationIdentity));
    record.deliveryLocationIsDefault.storage().setBoolean(module.deliveryLocationIdentity == _deliveryLocationIdentity);
    // A module without a method takes the enrolment's, in the staged module too, so the flag below
    // comes out true for it.
    if (module.deliveryMethodIdentity == 0)
        module.deliveryMethodIdentity = _deliveryMethodIdentity;
    record.deliveryMethod.setIdentity(referOf(module.deliveryMethodIdentity));
    record.deliveryMethodIsDefault.storage().setBoolean(module.deliveryMethodIdentity == _deliveryMethodIdentity);
    record.assessmentMethod.setIdentity(0);
    record.assessmentMethodIsDefault.storage().setBoolean(true);
    const com::String concession = module.concessionType.isNull() ? com::String() : module.concessionType.toString();
    whole(record.concessionType).set(module.concessionType.isNull() ? com::String("") : concession);
    // A null concession type is stored as blank but never flagged as default, even when the
    // enrolment's is blank too.
    record.concessionTypeIsDefault.storage().setBoolean(!module.concessionType.isNull() &&
                                                        concession.equals(_concessionType));
    record.enrolment.setIdentity(_record.identity());
    const uint32_t moduleIdentity = module.module ? module.module->identity : 0;
    record.folder.setIdentity(referOf(_course->folderOfModule(moduleIdentity)));
    record.funding.setIdentity(module._funding == nullptr ? 0 : module._funding->record().identity());
    record.fundingIsDefault.storage().setBoolean(module._funding != nullptr &&
                                                 module._funding->record().identity() ==
                                                     _record.defaultFunding.identityBuffer().value());
    record.module.setIdentity(referOf(moduleIdentity));
    // The module's date is its actual start, else its proposed start, else the fixed 1 January
    // 1900, so it is set in every case.
    if (!record.actualStartDate.isNull())
        record.moduleDate.storage().assign(record.actualStartDate.storage());
    else if (!record.proposedStartDate.isNull())
        record.moduleDate.storage().assign(record.proposedStartDate.storage());
    else {
        record.moduleDate.storage().setYear(1900);
        record.moduleDate.storage().setMonth(1);
        record.moduleDate.storage().setDay(1);
    }
    if (module.scheduledHours.isNull()) {
        // The column takes no null: hours the source gives none of are 0, said where it is written.
        record.scheduledHours.storage().set(0);
        module.standIns.emplace_back(AvetmissActivity::File, "Scheduled Hours", ImportStandIn::writtenNumber(0, 4),
                                     com::String("0, as its source gives no scheduled hours"),
                                     module.scheduledSource.isEmpty() ? com::String("none given by its source")
                                                                      : module.scheduledSource);
    } else {
        record.scheduledHours.storage().set(module.scheduledHours.value());
    }
    record.status.setItem(module._status);
    // The enrolment's trainer fills in for a missing one, but never as assessor: with module
    // trainer 0 and enrolment trainer 12, the trainer is 12 and the assessor is left untouched.
    record.trainer.setIdentity(referOf(module.trainerIdentity != 0 ? module.trainerIdentity : trainerIdentity));
    if (module.trainerIdentity != 0 &&
        (module._status == CHOICE(ModuleEnrolmentStatus, assessed) ||
         module._status == CHOICE(ModuleEnrolmentStatus, withdrawn)))
        record.assessor.setIdentity(referOf(module.trainerIdentity));
}
