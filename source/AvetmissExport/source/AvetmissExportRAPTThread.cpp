/*
 * Collects the data of a RAPT export, checks it and hands it to the collection for saving. The run
 * reads the module enrolments of one report-to body row by row, adds a record for each and has the
 * student collected when that student first appears. Failed checks add errors but do not stop the
 * row, so its record is filled in any case. Students are kept in a map for the length of the run,
 * and the rows share the base thread's command and its current start and end dates. Funding
 * contracts follow the enrolments, and saving comes last.
 */
#include "AvetmissExport/AvetmissExportRAPTThread.h"

#include <initializer_list>

#include "Application/Application.h"
#include "Application/Policy.h"
#include "Avetmiss/RaptStudyReason.h"
#include "AvetmissExport/AvetmissExportInvoice.h"
#include "AvetmissExport/RaptOutcome.h"
#include "AvetmissExportText.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcDatabase.h"
#include "recordclasses/alter/DeliveryLocationAlter.h"
#include "recordclasses/alter/StudentAlter.h"
#include "recordclasses/alter/StudentAvetmissAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"

// The module enrolments of the RAPT export with what their RAPT enrolments and checks read.
class AvetmissRAPTRows : public AvetmissExportBaseThread::ModuleEnrolmentQuery {
public:
    // The delivery codes are columns of the referred delivery method, not of the module enrolment.
    // Each value is therefore bound to this reference as its container, and the same pattern
    // serves the other refer classes here.
    class MethodRefer : public fabrication::ReferValue {
    public:
        explicit MethodRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_deliveryMethod),
              strategy(*this, schema::column::DeliveryMethod_rapt7),
              predominant(*this, schema::column::DeliveryMethod_raptPredominant),
              supplementary1(*this, schema::column::DeliveryMethod_raptSupplementary1),
              supplementary2(*this, schema::column::DeliveryMethod_raptSupplementary2)
        {}
        fabrication::ClassificationValue strategy;
        fabrication::ClassificationValue predominant;
        fabrication::ClassificationValue supplementary1;
        fabrication::ClassificationValue supplementary2;
    };
    // Holds the module's standard hours. They are the fallback when AvetmissRAPTVariation has no
    // hours for the body.
    class ModuleRefer : public fabrication::ReferValue {
    public:
        explicit ModuleRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_module),
              identifier(*this, schema::column::Module_identifier), name(*this, schema::column::Module_name),
              nominalHours(*this, schema::column::Module_nominalHours)
        {}
        fabrication::StringValue identifier;
        fabrication::StringValue name;
        fabrication::NumberValue nominalHours;
    };
    // The outcome code and the mark's type both feed raptOutcome; the reference itself being null
    // tells that the unit has no mark.
    class MarkRefer : public fabrication::ReferValue {
    public:
        explicit MarkRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_mark), outcome(*this, schema::column::Mark_outcome),
              type(*this, schema::column::Mark_type)
        {}
        fabrication::ClassificationValue outcome;
        fabrication::ChoiceValue type;
    };
    // Two facts come from here: whether a reason was given at all, by the reference being null or
    // not, and whether that reason is formal.
    class CancellationRefer : public fabrication::ReferValue {
    public:
        explicit CancellationRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::Enrolment_cancellationReason),
              formal(*this, schema::column::CancellationReason_formal)
        {}
        fabrication::BooleanValue formal;
    };
    // The body's state decides which codes of a state's lists are valid.
    class ReportToRefer : public fabrication::ReferValue {
    public:
        explicit ReportToRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::Enrolment_reportTo), state(*this, schema::column::ReportTo_state)
        {}
        fabrication::AvetmissStateValue state;
    };
    // Four of these columns filter the query in collectEnrolments: the body, the flag to report,
    // the purchasing contract and the acquittal. The rest fill the record or decide which checks
    // apply.
    class TypeRefer : public fabrication::ReferValue {
    public:
        explicit TypeRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::Funding_type),
              intakeNumber(*this, schema::column::FundingType_intakeNumber),
              isAcquitted(*this, schema::column::FundingType_isAcquitted),
              isApprenticeship(*this, schema::column::FundingType_isApprenticeship),
              isFundingRemoved(*this, schema::column::FundingType_isFundingRemoved),
              purchasingContract(*this, schema::column::FundingType_purchasingContract),
              reportTo(*this, schema::column::FundingType_reportTo),
              reportToAvetmiss(*this, schema::column::FundingType_reportToAvetmiss)
        {}
        fabrication::StringValue intakeNumber;
        fabrication::BooleanValue isAcquitted;
        fabrication::BooleanValue isApprenticeship;
        fabrication::BooleanValue isFundingRemoved;
        fabrication::StringValue purchasingContract;
        fabrication::ReferValue reportTo;
        fabrication::BooleanValue reportToAvetmiss;
    };

    // The container given to each value sets the path to its column: *this for the module
    // enrolment, enrolment and funding for the records it refers to. Those two belong to the base
    // query and so exist before the members here are built.
    AvetmissRAPTRows()
        : concessionType(*this, schema::column::ModuleEnrolment_concessionType),
          location(*this, schema::column::ModuleEnrolment_deliveryLocation), method(*this), mark(*this), module(*this),
          proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
          proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
          status(*this, schema::column::ModuleEnrolment_status), cancellation(enrolment),
          completionDate(enrolment, schema::column::Enrolment_completionDate),
          enrolmentStatus(enrolment, schema::column::Enrolment_status), reportTo(enrolment),
          student(enrolment, schema::column::Enrolment_student),
          apprenticeshipContract(funding, schema::column::Funding_apprenticeshipContract), type(funding),
          byIdentity(*this, fabrication::Sort::Identity)
    {}

    fabrication::ClassificationValue concessionType;
    fabrication::ReferValue location;
    MethodRefer method;
    MarkRefer mark;
    ModuleRefer module;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue status;
    CancellationRefer cancellation;
    fabrication::DateValue completionDate;
    fabrication::ChoiceValue enrolmentStatus;
    ReportToRefer reportTo;
    fabrication::ReferValue student;
    fabrication::StringValue apprenticeshipContract;
    TypeRefer type;
    // By identity: the same order on every server.
    fabrication::Sort byIdentity;
};

// The hours of a module for one report-to body.
class AvetmissRAPTVariation : public fabrication::Query {
public:
    AvetmissRAPTVariation()
        : Query(schema::table::ModuleVariation), module(*this, schema::column::ModuleVariation_module),
          reportTo(*this, schema::column::ModuleVariation_reportTo),
          nominalHours(*this, schema::column::ModuleVariation_nominalHours)
    {}
    fabrication::ReferValue module;
    fabrication::ReferValue reportTo;
    fabrication::NumberValue nominalHours;
};

namespace avetmissexportrapt {

using avetmissexport::clockOf;
using avetmissexport::reportedText;

// The files of the collection's title table and the fields of theirs the checks name.
constexpr int StudentFile = 10;
// The enumerators below are positions in the title table, cast to int by at(). A changed number
// would attach errors to a different field, and the gaps are fields that no check here names.
constexpr int EnrolmentFile = 11;
enum class EnrolmentField {
    ProgramOfStudy = 0,
    Intake = 1,
    UnitCode = 2,
    UnitName = 3,
    UnitHours = 4,
    DeliveryStrategy = 5,
    ConcessionType = 6,
    Outcome = 7,
    EndDate = 9,
    LocationSuburb = 10,
    LocationPostcode = 11,
    TrsNumber = 12,
    CourseFee = 18,
    ResourceFee = 19,
    DeliveryModePredominant = 22,
    DeliveryModeSupplementary1 = 23,
    DeliveryModeSupplementary2 = 24,
    SurveyContactStatus = 28,
};
// Same scheme as EnrolmentField but for file 10, so equal numbers mean different fields: 5 is
// ConcessionType less one there, and Email here.
enum class StudentField {
    Identifier = 0,
    Surname = 1,
    Email = 5,
    ResidentialLine1 = 6,
    ResidentialSuburb = 8,
    PostalLine1 = 11,
    PostalSuburb = 13,
    HomePhone = 16,
    WorkPhone = 17,
    Mobile = 18,
    Country = 19,
    Language = 21,
    Proficiency = 22,
    IndigenousStatus = 23,
    Disability = 24,
    HighestSchoolLevel = 25,
    YearHighestSchoolLevel = 26,
    AtSchool = 27,
    PriorEducation = 28,
    EmploymentStatus = 29,
    StudyReason = 30,
};
// Limits passed to setRaptNumber along with the value. The range check on the module's own hours
// is wider, 0 to 9999, so 1200 hours pass that check and reach setRaptNumber with the limit of
// 999.
constexpr int32_t MaxUnitHours = 999;
constexpr int32_t MaxFee = 99999;

AvetmissTarget at(EnrolmentField field) { return AvetmissTarget{EnrolmentFile, int(field)}; }
AvetmissTarget at(StudentField field) { return AvetmissTarget{StudentFile, int(field)}; }
// The student's line as a whole.
constexpr AvetmissTarget StudentLine{StudentFile, -1};

// Matches a whole code against the list, so an empty code is found only if the list holds an empty
// text.
bool isOneOf(const com::String& code, std::initializer_list<const char*> codes)
{
    for (const char* each : codes)
        if (code.equalsText(each))
            return true;
    return false;
}

// The languages whose speakers report no proficiency in spoken English.
bool isEnglishOrUnknown(const com::String& language)
{
    // This one list decides both whether collectStudent checks the proficiency and whether it
    // reports the fixed "9" instead. Using it for both keeps a student from being asked for a
    // value that is then not reported.
    return isOneOf(language, {"1201", "9700", "9701", "9702", "9799", "@@@@"});
}

// Translates the stored status into the type that raptOutcome works with. Statuses without a line
// of their own, assessed among them, become other.
RaptUnitStatus unitStatusOf(const fabrication::ChoiceValue& status)
{
    if (status.is(CHOICE(ModuleEnrolmentStatus, withdrawn)))
        return RaptUnitStatus::withdrawn;
    if (status.is(CHOICE(ModuleEnrolmentStatus, didNotStart)))
        return RaptUnitStatus::didNotStart;
    if (status.is(CHOICE(ModuleEnrolmentStatus, proposed)))
        return RaptUnitStatus::proposed;
    if (status.is(CHOICE(ModuleEnrolmentStatus, training)))
        return RaptUnitStatus::training;
    return RaptUnitStatus::other;
}

// The value of the lowest code among the stored rows of a list of the details; null for none.
template <class Child>
const fabrication::ClassificationValue* lowestCode(fabrication::RecordChildren_& list,
                                                   fabrication::ClassificationValue Child::*code)
{
    // Codes are compared as text, not as numbers: of "13", "11" and "12" the result is "11". On
    // equal codes the first row stays. The pointer refers into the list, so the record that owns
    // the list must outlive its use.
    const fabrication::ClassificationValue* lowest = nullptr;
    fabrication::RecordChildren_::Children::Iterate walk(&list);
    while (fabrication::RecordChild_* child = walk.next()) {
        // The list starts with a row for every code; only the stored ones are the student's.
        if (child->record().isNew())
            continue;
        // The cast is not checked at run time, so the caller must name the Child class that the
        // list really holds.
        const fabrication::ClassificationValue& each = static_cast<Child*>(child)->*code;
        if (lowest == nullptr || each.code().compare(lowest->code().text()) < 0)
            lowest = &each;
    }
    return lowest;
}

}  // namespace avetmissexportrapt

namespace rapt = avetmissexportrapt;

// Lets go of the student's record before the object itself is released.
void AvetmissExportRAPTThread::Student::dealloc()
{
    _student.clear();
    com::Object::dealloc();
}

// ---- Frame ------------------------------------------------------------------------------------

AvetmissExportRAPTThread* AvetmissExportRAPTThread::create(qv::Page* page, com::Progress* progress,
                                                           AvetmissExportDetail* detail)
{
    // The detail is required here because the run reads the release, the report-to body and the
    // collection through it or beside it without asking again.
    com::Object::assertValid(detail, "detail", __FILE__, __LINE__);
    auto* thread = new AvetmissExportRAPTThread(page);
    thread->setProgress(progress);
    thread->setDetail(detail);
    return com::autorelease(thread);
}

AvetmissExportRAPTThread::AvetmissExportRAPTThread(qv::Page* page) : AvetmissExportBaseThread(page) {}

AvetmissExportRAPTThread::~AvetmissExportRAPTThread() = default;

// Empties the map first, which gives up the thread's hold on the collected students before the
// base class releases the rest.
void AvetmissExportRAPTThread::dealloc()
{
    _students.clear();
    AvetmissExportBaseThread::dealloc();
}

// Releases are told apart by identity: 2 and below count as before release 8, 3 and above as
// release 8. This decides which fields are checked and filled.
bool AvetmissExportRAPTThread::isRelease8() const { return _detail->release.identity() > 2; }

int32_t AvetmissExportRAPTThread::run(com::Progress* progress)
{
    try {
        // Steps are announced in the order in which they are later taken by nextStep. A step added
        // or moved here needs the same change in the calls below, or the progress shows the wrong
        // caption.
        announceClearSteps(progress);
        progress->addStep(com::String("Collect Enrolments"));
        progress->addStep(com::String("Collect Funding Contracts"));
        announceSaveSteps(progress);
        begin(progress);
        // Students remembered from an earlier run would point to records of that run, so the map
        // starts empty.
        _students.clear();
        collectEnrolments(progress->nextStepOfItems(com::String("#"), 1));
        // Follows the enrolments even when none were found, since collectEnrolments then simply
        // returns.
        _collection->collectRAPTFundings(progress->nextStep());
        warnOfNoActivity();
        save(progress);
    } catch (e::ThreadTerminated&) {
        // A run that was stopped ends quietly with 0, while other failures are given context and
        // thrown on.
        return 0;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Failed to complete AVETMISS RAPT Export");
        throw;
    }
    return 0;
}

// ---- The enrolments ---------------------------------------------------------------------------

void AvetmissExportRAPTThread::collectEnrolments(com::Progress* step)
{
    using E = rapt::EnrolmentField;
    using rapt::at;
    try {
        com::AutoreleaseScope scope;
        // These types say which record an error belongs to. Each is paired below with the identity
        // of that same record, so that an error about a unit's name leads to the module and not to
        // the enrolment.
        const framework::ModelOfChoiceItem* moduleEnrolmentType = CHOICE(AvetmissErrorType, moduleEnrolment);
        const framework::ModelOfChoiceItem* moduleType = CHOICE(AvetmissErrorType, module);
        const framework::ModelOfChoiceItem* enrolmentType = CHOICE(AvetmissErrorType, enrolment);
        const framework::ModelOfChoiceItem* locationType = CHOICE(AvetmissErrorType, deliveryLocation);
        const bool release8 = isRelease8();
        const bool evidenceViaInterimMark = policy().get(Policy::raptEvidenceViaInterimMark);

        AvetmissRAPTRows rows;
        // The conditions must be in place before countOn and selectUsing, since both use this
        // query and the total shown has to match the rows read. A row counts if its funding type
        // belongs to the chosen body, is to be reported, has a purchasing contract and is not
        // acquitted.
        rows.type.reportTo.whereEquals(_detail->reportTo);
        rows.type.reportToAvetmiss.whereEquals(true);
        rows.type.purchasingContract.whereNotNull();
        rows.type.isAcquitted.whereEquals(false);
        const int32_t count = rows.countOn(_command);
        if (count == 0)
            return;
        step->setItemTotal(count);
        // One object serves the whole loop. Its hours and fees are set anew for each row further
        // down.
        InvoiceWA fees(*this, rows);
        // The look-ups of each row run their own statements on the run's command: the rows are
        // read on a command of their own, in blocks.
        com::Retained<odbc::Command> reading = Application::singleton()->database()->bulkQueryCommand();
        rows.selectUsing(reading.get(), &rows.byIdentity, nullptr, 0, 0);
        while (rows.fetch()) {
            step->nextItem();
            const int32_t moduleEnrolment = rows.identity();
            const int32_t module = rows.module.identity();
            const int32_t enrolment = rows.enrolment.identity();
            const int32_t location = rows.location.identity();
            // Comes before the enrolment's own record because that record links to the student's
            // and copies from it. The student is checked on the first row only; later rows get the
            // remembered one.
            Student* student = collectStudent(rows.student.identity());
            // Declared inside the loop so that a row without a location starts from an empty
            // address and does not inherit the one of the row before.
            DeliveryLocationAlter place;
            if (location != 0)
                place.loadUsing(_command, location);
            // Both calls take the actual and the proposed date and leave their results in
            // _moduleStart and _moduleEnd, which the record copies below. They must run for each
            // row, or it would carry the dates of the previous one.
            moduleStartDate(rapt::clockOf(rows.actualStartDate), rapt::clockOf(rows.proposedStartDate));
            moduleEndDate(rapt::clockOf(rows.actualEndDate), rapt::clockOf(rows.proposedEndDate), moduleEnrolment,
                          at(E::EndDate));

            // The checks.
            struct Coded {
                const fabrication::ClassificationValue& value;
                E field;
            };
            // The strategy has to stay first: before release 8 the loop breaks at the first entry
            // that is not the strategy, so an entry placed ahead of it would end the loop before
            // the strategy was checked.
            const Coded delivery[] = {{rows.method.strategy, E::DeliveryStrategy},
                                      {rows.method.predominant, E::DeliveryModePredominant},
                                      {rows.method.supplementary1, E::DeliveryModeSupplementary1},
                                      {rows.method.supplementary2, E::DeliveryModeSupplementary2}};
            for (const Coded& each : delivery) {
                if (&each.value != &rows.method.strategy && !release8)
                    break;
                // Validity is tested only when a code is present, so a blank field does not also
                // count as an invalid one.
                if (requireText(moduleEnrolmentType, moduleEnrolment, at(each.field), each.value))
                    requireValidCode(moduleEnrolmentType, moduleEnrolment, at(each.field), each.value);
            }
            if (requireText(moduleEnrolmentType, moduleEnrolment, at(E::ConcessionType), rows.concessionType))
                requireValidCode(moduleEnrolmentType, moduleEnrolment, at(E::ConcessionType), rows.concessionType);
            const com::String outcome = rows.mark.outcome.code();
            // The mark's code is checked only for assessed units. For units in another status
            // raptOutcome decides below from the status and the other facts.
            if (rows.status.is(CHOICE(ModuleEnrolmentStatus, assessed)))
                requireValidCode(moduleEnrolmentType, moduleEnrolment, at(E::Outcome), rows.mark.outcome);
            // Adds an error but leaves the code as it is; the same code still goes to raptOutcome.
            if (release8 && rapt::isOneOf(outcome, {"53", "54"}))
                addError(moduleEnrolmentType, moduleEnrolment, at(E::Outcome),
                         "Recognition of current competency not allowed in AVETMISS release 8.0");

            requireText(moduleType, module, at(E::UnitCode), rows.module.identifier);
            requireText(moduleType, module, at(E::UnitName), rows.module.name);
            requireValue(moduleType, module, at(E::UnitHours), rows.module.nominalHours);
            requireRange(moduleType, module, at(E::UnitHours), rows.module.nominalHours, 0, 9999);

            requireText(enrolmentType, enrolment, at(E::Intake), rows.type.intakeNumber);
            requireText(enrolmentType, enrolment, at(E::ProgramOfStudy), rows.type.purchasingContract);
            // The contract number is demanded only for apprenticeships, though the record takes it
            // over for any funding type.
            if (rows.type.isApprenticeship.storage().isTrue())
                requireText(enrolmentType, enrolment, at(E::TrsNumber), rows.apprenticeshipContract);

            if (release8) {
                // The status is a value of the student, but it is checked here against the
                // enrolment. collectStudent runs its checks once per student, whereas this reports
                // each affected row under its enrolment.
                const char* survey = schema::column::StudentAvetmiss_surveyContactStatus->title().text();
                if (student->_surveyContactStatus.isEmpty())
                    addError(enrolmentType, enrolment, at(E::SurveyContactStatus), "The %s must not be blank", survey);
                else if (!student->_surveyContactStatusKnown)
                    addError(enrolmentType, enrolment, at(E::SurveyContactStatus), "The %s must be valid", survey);
            }

            requireText(locationType, location, at(E::LocationSuburb), place.address.suburb);
            requireText(locationType, location, at(E::LocationPostcode), place.address.postcode);

            // The record, filled whatever the checks found.
            AvetmissRAPTEnrolment* record = addRecord<AvetmissRAPTEnrolment>(moduleEnrolmentType, moduleEnrolment);
            // Links the record to the shared student record, which several enrolments may use.
            record->setStudent(student->_student);
            record->contractedProgramOfStudy = rapt::reportedText(rows.type.purchasingContract);
            record->intake = rapt::reportedText(rows.type.intakeNumber);
            record->unitCode = rapt::reportedText(rows.module.identifier);
            record->unitName = rapt::reportedText(rows.module.name);
            // The body's own hours where the module varies by body.
            const fabrication::NumberValue* hours = &rows.module.nominalHours;
            // Looks for hours set for this module and this body. With 40 hours on the module and
            // 36 on the variation, 36 is reported; with no variation, or one whose hours are null,
            // it stays 40.
            AvetmissRAPTVariation variation;
            variation.module.whereEquals(module);
            variation.reportTo.whereEquals(_detail->reportTo);
            variation.selectUsing(_command, nullptr, nullptr, 1, 0);
            if (variation.fetch() && !variation.nominalHours.isNull())
                hours = &variation.nominalHours;
            // Read while the variation is still open, because hours may point into it. Null hours
            // count as 0 for the fees, while the record's own hours are left unset by the test
            // that follows.
            const int32_t unitHours = hours->isNull() ? 0 : hours->storage().value();
            if (!hours->isNull())
                setRaptNumber(*this, moduleType, module, int(E::UnitHours), unitHours, rapt::MaxUnitHours,
                              record->unitHours, record->unitHoursNull);
            variation.close();
            record->deliveryStrategy = rows.method.strategy.code();
            record->concessionType = rows.concessionType.code();
            if (release8) {
                record->deliveryModePredominant = rows.method.predominant.code();
                record->deliveryModeSupplementary1 = rows.method.supplementary1.code();
                // An "@" in the first supplementary mode carries over to the second, whatever the
                // delivery method holds there. With "@" and "20" the record gets "@" twice.
                record->deliveryModeSupplementary2 = record->deliveryModeSupplementary1.equalsText("@")
                    ? com::String("@")
                    : rows.method.supplementary2.code();
            }

            // Gathers what the decision depends on, so that raptOutcome works from plain facts and
            // needs no rows. The outcome passed in is the mark's code; the one reported is the
            // code that comes back.
            RaptOutcomeFacts facts;
            facts.status = rapt::unitStatusOf(rows.status);
            facts.hasCancellationReason = !rows.cancellation.isNull();
            facts.cancellationIsFormal = rows.cancellation.formal.storage().isTrue();
            facts.hasMark = !rows.mark.isNull();
            facts.rplAssessmentUnderway = rows.mark.type.is(CHOICE(MarkType, rplAssessmentUnderway));
            facts.evidenceViaInterimMark = evidenceViaInterimMark;
            facts.outcome = outcome;
            const RaptOutcome decided = raptOutcome(facts);
            record->outcome = com::String(decided.code);
            // A refused outcome is still written to the record, and the error tells the user about
            // it.
            if (!decided.valid)
                addError(moduleEnrolmentType, moduleEnrolment, at(E::Outcome), "Outcome is not valid");
            // Must follow the delivery fields filled above, since it works on the same record and
            // those assignments would otherwise overwrite its changes.
            if (decided.recognition)
                setRecognitionDelivery(*record, release8);

            record->startDate = _moduleStart;
            record->endDate = _moduleEnd;
            record->locationSuburb = rapt::reportedText(place.address.suburb);
            record->locationPostcode = rapt::reportedText(place.address.postcode);
            record->trsNumber = rapt::reportedText(rows.apprenticeshipContract);
            // Name and birth date are copied from the student's record, so both files show the
            // same values.
            record->surname = student->_student->surname;
            record->givenNames = student->_student->givenNames;
            record->dateOfBirth = student->_student->dateOfBirth;
            // Asked with the enrolment's identity, so the units of one enrolment are looked up
            // under the same key.
            setHasEvent(enrolment, record, CHOICE(EventType, certificate));
            record->uniqueStudentNumber = student->_uniqueStudentNumber;

            // The fees, in whole dollars once checked.
            fees._hours = unitHours;
            // The test takes the mark's own code and not the decided one in record->outcome, so
            // the two may differ here.
            if (raptOutcomeHasNoFees(outcome))
                fees.zero();
            else
                fees.check(false);
            // A fee that was not set leaves the record's field and its null flag as they were
            // made, which keeps a missing fee distinct from a fee of 0.
            if (!fees._tuitionFee.notSet)
                setRaptNumber(*this, moduleEnrolmentType, moduleEnrolment, int(E::CourseFee), fees._tuitionFee.amount,
                              rapt::MaxFee, record->courseFee, record->courseFeeNull);
            if (!fees._resourceFee.notSet)
                setRaptNumber(*this, moduleEnrolmentType, moduleEnrolment, int(E::ResourceFee),
                              fees._resourceFee.amount, rapt::MaxFee, record->resourceFee, record->resourceFeeNull);
            record->setIncomeContingentLoanLiability(0);

            if (release8) {
                // The date is reported only for an enrolment completed successfully. In other
                // cases the field stays empty even if a date is stored.
                if (rows.enrolmentStatus.is(CHOICE(EnrolmentStatus, completedSuccessfully)))
                    record->completionDate = rapt::clockOf(rows.completionDate);
                // Read after zero or check has run for this row, since the flag belongs to the
                // shared fees object.
                record->employerInvoiced.setText(fees._employerInvoiced ? "Y" : "N");
                record->fundingRemoved.setText(rows.type.isFundingRemoved.storage().isTrue() ? "Y" : "N");
                record->surveyContactStatus = student->_surveyContactStatus;
            }
        }
        rows.close();
    } catch (com::Exception& failure) {
        // Adds to the exception already in flight and throws it on; run then adds its own context
        // to the same one.
        failure.beginContext();
        failure.add("Unable to export Enrolments");
        throw;
    }
}

// ---- The students -----------------------------------------------------------------------------

AvetmissExportRAPTThread::Student* AvetmissExportRAPTThread::collectStudent(int32_t identity)
{
    using S = rapt::StudentField;
    using rapt::at;
    // A student met before is returned at once, so that one student gives one record and one set
    // of errors however many units were taken.
    auto found = _students.find(identity);
    if (found != _students.end())
        return found->second;
    try {
        com::AutoreleaseScope scope;
        const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, student);

        StudentAlter row;
        row.loadUsing(_command, identity);
        PersonAlter& person = row.person.superRecord();
        StudentAvetmissAlter details;
        // False means the student has no details record. The object is still read further down,
        // where its fields then supply whatever an unloaded record holds.
        const bool hasDetails = details.loadThroughReferUsing(_command, details.student, identity);
        // The file has room for one disability and one prior education, so the lowest code stands
        // for the list. Both pointers lead into details, which lives until the record is filled.
        const fabrication::ClassificationValue* disability =
            rapt::lowestCode(details.disabilities, &StudentAvetmissAlter::Disability::disability);
        const fabrication::ClassificationValue* prior =
            rapt::lowestCode(details.priorEducations, &StudentAvetmissAlter::PriorEducation::priorEducation);
        fabrication::AddressValue& residential = person.residentialAddress;
        fabrication::AddressValue& postal = person.postalAddress;

        // These checks concern the student and person themselves and run whether or not there are
        // details.
        requireText(type, identity, at(S::Identifier), row.identifier);
        requireText(type, identity, at(S::Surname), person.name.family);
        requireValidEmail(type, identity, at(S::Email), person.email);
        requireAddress(type, identity, at(S::ResidentialLine1), at(S::ResidentialSuburb), residential);
        requireAddress(type, identity, at(S::PostalLine1), at(S::PostalSuburb), postal);
        requireValidPhone(type, identity, at(S::HomePhone), person.homePhone);
        requireValidPhone(type, identity, at(S::WorkPhone), person.workPhone);
        requireValidPhone(type, identity, at(S::Mobile), person.mobile);
        com::String studyReason("");
        if (!hasDetails) {
            // One error for the whole line takes the place of an error for each blank detail
            // field.
            addError(type, identity, rapt::StudentLine, "AVETMISS details are missing");
            // Unchecked, the code is reported only where it has a RAPT code.
            if (!findRaptStudyReason(raptStudentStudyReason(_command, identity), studyReason))
                studyReason = com::String("");
        } else {
            // Presence is tested first, and only a code that is present is checked for validity,
            // so a blank field gives no second error.
            auto coded = [&](const fabrication::ClassificationValue& value, S field) {
                if (!requireText(type, identity, at(field), value))
                    return false;
                const uint32_t before = errorCount();
                requireValidCode(type, identity, at(field), value);
                return errorCount() == before;
            };
            // A missing row of a list the flag says the student has: its field's own caption.
            auto lowest = [&](const fabrication::ClassificationValue* value, framework::ModelOfTableField* column,
                              S field) {
                if (value != nullptr)
                    coded(*value, field);
                else
                    addError(type, identity, at(field), "The %s must not be blank", column->title().text());
            };
            coded(details.country, S::Country);
            coded(details.language, S::Language);
            // The check is skipped for the languages reported with the fixed "9" below.
            if (!rapt::isEnglishOrUnknown(details.language.code()))
                coded(details.proficiencyInEnglish, S::Proficiency);
            coded(details.indigenousStatus, S::IndigenousStatus);
            // Only "Y" calls for a row in the list. A blank flag or one of "N" or "@" leads to no
            // error about the list here.
            if (details.hasDisability.code().equalsText("Y"))
                lowest(disability, schema::column::StudentDisability_disability, S::Disability);
            coded(details.highestSchoolLevel, S::HighestSchoolLevel);
            // The year is a text and not a code from a list, so only its presence is required.
            requireText(type, identity, at(S::YearHighestSchoolLevel), details.yearOfHighestSchoolLevel);
            coded(details.atSchool, S::AtSchool);
            if (details.hasPriorEducation.code().equalsText("Y"))
                lowest(prior, schema::column::StudentPriorEducation_priorEducation, S::PriorEducation);
            coded(details.employmentStatus, S::EmploymentStatus);
            // A code its check refused has no RAPT code to give: the field stays empty.
            studyReason = raptCheckedStudyReason(*this, identity, at(S::StudyReason));
        }

        AvetmissRAPTStudent* record = addRecord<AvetmissRAPTStudent>(type, identity);
        // From here on the record is filled from the loaded rows alike for students with and
        // without details, and whatever the checks found.
        record->setIdentifier(rapt::reportedText(row.identifier));
        record->surname = rapt::reportedText(person.name.family);
        record->givenNames = person.name.givenNames();
        record->dateOfBirth = rapt::clockOf(person.dob);
        // The file keeps the first character of the gender's title.
        if (!person.gender.isNull())
            record->gender.setLeft(person.gender.itemTitle(), 1);
        record->email = rapt::reportedText(person.email);
        record->residentialLine1 = rapt::reportedText(residential.street1);
        record->residentialLine2 = rapt::reportedText(residential.street2);
        record->residentialSuburb = rapt::reportedText(residential.suburb);
        record->residentialState = residential.state.get();
        record->residentialPostcode = rapt::reportedText(residential.postcode);
        record->postalLine1 = rapt::reportedText(postal.street1);
        record->postalLine2 = rapt::reportedText(postal.street2);
        record->postalSuburb = rapt::reportedText(postal.suburb);
        record->postalState = postal.state.get();
        record->postalPostcode = rapt::reportedText(postal.postcode);
        // The digits are written into the first argument, the record's own field.
        phoneDigits(record->homePhone, rapt::reportedText(person.homePhone));
        phoneDigits(record->workPhone, rapt::reportedText(person.workPhone));
        phoneDigits(record->mobile, rapt::reportedText(person.mobile));
        const com::String language = details.language.code();
        record->country = details.country.code();
        // "1201" gives "Y", "@@@@" gives "@" and other codes give "N", an empty one included.
        record->languageIsEnglish.setText(language.equalsText("1201") ? "Y" : language.equalsText("@@@@") ? "@" : "N");
        record->language = language;
        record->proficiencyInSpokenEnglish =
            rapt::isEnglishOrUnknown(language) ? com::String("9") : details.proficiencyInEnglish.code();
        record->indigenousStatus = details.indigenousStatus.code();
        const com::String hasDisability = details.hasDisability.code();
        // The flag comes before the list: "N" gives "0" and "@" gives "@", even if rows are
        // stored. Otherwise the lowest stored code is taken, so "Y" with rows "15" and "12" gives
        // "12", and without rows the field is empty.
        record->disability = hasDisability.equalsText("N") ? com::String("0")
            : hasDisability.equalsText("@")                ? com::String("@")
            : disability != nullptr                        ? disability->code()
                                                           : com::String("");
        record->highestSchoolLevel = details.highestSchoolLevel.code();
        record->yearHighestSchoolLevel = rapt::reportedText(details.yearOfHighestSchoolLevel);
        record->atSchool = details.atSchool.code();
        const com::String hasPrior = details.hasPriorEducation.code();
        // Works like the disability above, but the fixed codes are three characters long: "000"
        // for "N" and "@@@" for "@".
        record->priorEducation = hasPrior.equalsText("N") ? com::String("000")
            : hasPrior.equalsText("@")                    ? com::String("@@@")
            : prior != nullptr                            ? prior->code()
                                                          : com::String("");
        record->employmentStatus = details.employmentStatus.code();
        record->studyReason = studyReason;

        com::Retained<Student> made;
        // Takes over the reference that new gave without adding another. The map's own hold keeps
        // the student alive once this local one ends.
        made.adopt(new Student());
        made->_student = record;
        made->_uniqueStudentNumber = rapt::reportedText(row.uniqueStudentIdentifier.usi);
        // Code and validity are kept with the student so that each enrolment can be checked
        // without loading the details again.
        made->_surveyContactStatus = details.surveyContactStatus.code();
        made->_surveyContactStatusKnown = details.surveyContactStatus.isKnown();
        // Stored only now that all has succeeded, so a failure above leaves no half-made student
        // in the map.
        _students[identity] = made;
        return made;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to export Student");
        // The identity names the student at fault, which the contexts added by the callers do not.
        failure.add(" - Identity: %d", int(identity));
        throw;
    }
}
