// The module enrolments of the period, each one training activity of the collection: the
// selection by system and period, the checks of the enrolment and module enrolment values, the
// fees of the state checkers, the activity's fields, the superseded course of Victoria and the
// Victorian program completion the activities link to.
#include "AvetmissExport/AvetmissExportThread.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "AvetmissExportText.h"

#include "Application/Application.h"
#include "AvetmissExport/AvetmissExportInvoice.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcDatabase.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

// What the selection, the report-to rule and the rows the collector passes by read of a module
// enrolment, and its student: the whole query of the plan that reads the rows' students before
// them, and the first values of the rows themselves.
class AvetmissModuleEnrolmentSelection : public AvetmissExportBaseThread::ModuleEnrolmentQuery {
public:
    // The first argument of each value says which row its column is read from: *this for the
    // module enrolment, enrolment and funding for the rows it refers to. Those two come from the
    // base class and so exist before any value here is bound to them.
    AvetmissModuleEnrolmentSelection()
        : internalTransfer(*this, schema::column::ModuleEnrolment_internalTransfer),
          proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
          status(*this, schema::column::ModuleEnrolment_status),
          completionDate(enrolment, schema::column::Enrolment_completionDate),
          reportTo(enrolment, schema::column::Enrolment_reportTo),
          enrolmentStatus(enrolment, schema::column::Enrolment_status),
          student(enrolment, schema::column::Enrolment_student),
          commitmentClaimed(funding, schema::column::Funding_commitmentClaimed),
          commitmentId(funding, schema::column::Funding_commitmentId), type(funding, schema::column::Funding_type),
          byIdentity(*this, fabrication::Sort::Identity)
    {}

    // Of the module enrolment.
    fabrication::ReferValue internalTransfer;
    // Used in the selection only when not-started module enrolments are included and there is no
    // actual start. The collector also hands it to moduleStartDate.
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue status;
    // Of its enrolment.
    fabrication::DateValue completionDate;
    // Limits the rows to the bodies of includedReportTos, and is read again for each row by the
    // report-to rule.
    fabrication::ReferValue reportTo;
    fabrication::ChoiceValue enrolmentStatus;
    fabrication::ReferValue student;
    // Of its funding.
    fabrication::BooleanValue commitmentClaimed;
    // Must be present for EReporting, where it also becomes the activity's purchasing contract.
    fabrication::StringValue commitmentId;
    avetmissexport::ExportFundingType type;
    // By identity: the same order on every server.
    fabrication::Sort byIdentity;
};

// The module enrolment query with what the activity and its checks read besides.
class AvetmissModuleEnrolmentRows : public AvetmissModuleEnrolmentSelection {
public:
    // The delivery method with the columns read through it. Which of them are used depends on the
    // release: avetmiss7 alone before Release 8, predominant and the three boxes from it. The
    // Western Australian strategy is read in either case.
    class MethodRefer : public fabrication::ReferValue {
    public:
        explicit MethodRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_deliveryMethod),
              avetmiss7(*this, schema::column::DeliveryMethod_avetmiss7),
              external(*this, schema::column::DeliveryMethod_external),
              internal(*this, schema::column::DeliveryMethod_internal),
              predominant(*this, schema::column::DeliveryMethod_predominant),
              strategy(*this, schema::column::DeliveryMethod_rapt7),
              workplace(*this, schema::column::DeliveryMethod_workplace)
        {}
        fabrication::ClassificationValue avetmiss7;
        fabrication::BooleanValue external;
        fabrication::BooleanValue internal;
        fabrication::ClassificationValue predominant;
        // Read from the column rapt7 in spite of its name here; fillActivity reports it as
        // deliveryModeWA.
        fabrication::ClassificationValue strategy;
        fabrication::BooleanValue workplace;
    };
    // Read for Victoria from 2015, where the subcontractor's ABN takes the place of the
    // organisation's own as the delivery ABN.
    class SubcontractorRefer : public fabrication::ReferValue {
    public:
        explicit SubcontractorRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_subcontractor),
              abn(*this, schema::column::Subcontractor_abn)
        {}
        fabrication::StringValue abn;
    };
    // Bound to a column of the enrolment, so its constructor must be given enrolment; the other
    // two refer classes here are given the module enrolment itself.
    class SchoolRefer : public fabrication::ReferValue {
    public:
        explicit SchoolRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::Enrolment_school), type(*this, schema::column::School_type),
              waSchoolNumber(*this, schema::column::School_waSchoolNumber)
        {}
        fabrication::ClassificationValue type;
        fabrication::StringValue waSchoolNumber;
    };
    // Being derived from the selection, this query can be handed to selectModuleEnrolments and
    // passesModuleEnrolmentBy just as the plan's query is. That is what keeps the planned students
    // and the collected rows in step.
    AvetmissModuleEnrolmentRows()
        : attendedHours(*this, schema::column::ModuleEnrolment_attendedHours),
          concessionType(*this, schema::column::ModuleEnrolment_concessionType),
          deliveryLocation(*this, schema::column::ModuleEnrolment_deliveryLocation),
          methodIsDefault(*this, schema::column::ModuleEnrolment_deliveryMethodIsDefault), method(*this),
          mark(*this, schema::column::ModuleEnrolment_mark), module(*this, schema::column::ModuleEnrolment_module),
          proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
          scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours), subcontractor(*this),
          uuid(*this, schema::column::ModuleEnrolment_uuid),
          attendance(enrolment, schema::column::Enrolment_attendance),
          course(enrolment, schema::column::Enrolment_course),
          eligibilityExemption(enrolment, schema::column::Enrolment_eligibilityExemption),
          enrolmentCategory(enrolment, schema::column::Enrolment_enrolmentCategory),
          recommence(enrolment, schema::column::Enrolment_recommence), school(enrolment),
          studyReason(enrolment, schema::column::Enrolment_studyReason),
          trainingPlanDeveloped(enrolment, schema::column::Enrolment_trainingPlanDeveloped),
          trainingType(enrolment, schema::column::Enrolment_trainingType),
          tuitionFee(enrolment, schema::column::Enrolment_tuitionFee),
          vetFeeHelp(enrolment, schema::column::Enrolment_vetFeeHelp),
          vetInSchools(enrolment, schema::column::Enrolment_vetInSchools),
          apprenticeshipContract(funding, schema::column::Funding_apprenticeshipContract),
          apprenticeshipStudent(funding, schema::column::Funding_apprenticeshipStudent),
          industryCode(funding, schema::column::Funding_industryCode),
          tuitionFeeRate(funding, schema::column::Funding_tuitionFeeRate),
          reportToState(reportTo, schema::column::ReportTo_state)
    {}

    // Of the module enrolment.
    fabrication::NumberValue attendedHours;
    fabrication::ClassificationValue concessionType;
    fabrication::ReferValue deliveryLocation;
    // True when the method was taken from the enrolment; fillDeliveryMode then files its errors on
    // the enrolment instead of the module enrolment.
    fabrication::BooleanValue methodIsDefault;
    MethodRefer method;
    // Looked up in _marks only for a status other than did not start, proposed or withdrawn, which
    // have marks of their own.
    fabrication::ReferValue mark;
    fabrication::ReferValue module;
    fabrication::DateValue proposedEndDate;
    fabrication::NumberValue scheduledHours;
    SubcontractorRefer subcontractor;
    // The identifier of the module enrolment, although fillActivity writes it to a field named
    // enrolmentIdentifier.
    fabrication::StringValue uuid;
    // Of its enrolment.
    fabrication::ClassificationValue attendance;
    fabrication::ReferValue course;
    fabrication::ClassificationValue eligibilityExemption;
    fabrication::ClassificationValue enrolmentCategory;
    // Identity 0 means that the enrolment recommences no other; the collector tests for that
    // before it counts recommencements.
    fabrication::ReferValue recommence;
    SchoolRefer school;
    fabrication::ClassificationValue studyReason;
    fabrication::ClassificationValue trainingPlanDeveloped;
    fabrication::ClassificationValue trainingType;
    // Held in cents: the check multiplies its dollar limit by 100, and fillActivity divides by
    // 100.
    fabrication::MoneyValue tuitionFee;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::BooleanValue vetInSchools;
    // Of its funding.
    fabrication::StringValue apprenticeshipContract;
    fabrication::StringValue apprenticeshipStudent;
    fabrication::ClassificationValue industryCode;
    fabrication::MoneyValue tuitionFeeRate;
    // Of its enrolment's report-to body: its state decides which codes of a state's lists are
    // valid.
    fabrication::AvetmissStateValue reportToState;
};

namespace avetmissexportmoduleenrolments {

using namespace avetmissexport;
using Rows = AvetmissModuleEnrolmentRows;

// The enrolment a Victorian enrolment supersedes, when its default funding is of national code 11.
class SupersedeOf : public fabrication::Query {
public:
    // Gives the link only. The condition on code 11 is set on the SupersededRow query, by
    // settleSupersededCourse.
    SupersedeOf() : Query(schema::table::Enrolment), supersede(*this, schema::column::Enrolment_supersede) {}
    fabrication::ReferValue supersede;
};

// What settleSupersededCourse needs of the superseded enrolment: the dates and recommencement to
// look up its state, the course to report as the associated one, and the funding code to filter
// by.
class SupersededRow : public fabrication::Query {
public:
    class CourseRefer : public fabrication::ReferValue {
    public:
        explicit CourseRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::Enrolment_course),
              identifier(*this, schema::column::Course_identifier), reportAs(*this, schema::column::Course_reportAs),
              basedOn(*this, schema::column::Course_basedOn)
        {}
        fabrication::StringValue identifier;
        fabrication::ChoiceValue reportAs;
        fabrication::ReferValue basedOn;
    };
    class FundingRefer : public fabrication::ReferValue {
    public:
        class TypeRefer : public fabrication::ReferValue {
        public:
            explicit TypeRefer(fabrication::ValueContainer& container)
                : ReferValue(container, schema::column::Funding_type),
                  codeNational(*this, schema::column::FundingType_codeNational)
            {}
            // Serves as a condition of the query; the code of a fetched row is not looked at
            // again.
            fabrication::ClassificationValue codeNational;
        };
        explicit FundingRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::Enrolment_defaultFunding),
              commencementOverride(*this, schema::column::Funding_commencementOverride), type(*this)
        {}
        fabrication::DateValue commencementOverride;
        TypeRefer type;
    };
    SupersededRow()
        : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
          commencementOverride(*this, schema::column::Enrolment_commencementOverride),
          enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
          recommence(*this, schema::column::Enrolment_recommence), course(*this), funding(*this),
          dates(commencementDate, enrolmentDate, commencementOverride, funding.commencementOverride)
    {}
    fabrication::DateValue commencementDate;
    fabrication::DateValue commencementOverride;
    fabrication::DateValue enrolmentDate;
    fabrication::ReferValue recommence;
    CourseRefer course;
    FundingRefer funding;
    // Built from the four date values, so it must stay declared after them: C++ builds members in
    // the order of their declaration, not in that of the initialiser list.
    AvetmissExportBaseThread::Dates dates;
};

// Reads the identifier of the course that a superseded course is based on.
class CourseCode : public fabrication::Query {
public:
    CourseCode() : Query(schema::table::Course), identifier(*this, schema::column::Course_identifier) {}
    fabrication::StringValue identifier;
};

// A box stored false; a box that is null says nothing.
bool isUnticked(const fabrication::BooleanValue& box) { return !box.storage().isNull() && !box.storage().isTrue(); }

// A text made ten characters long with leading zeros.
com::String tenDigits(const com::String& value)
{
    // Ten zeros go in front and the last ten characters are kept: 12345 becomes 0000012345. An
    // empty text gives ten zeros, and a text longer than ten loses its first characters.
    com::String padded("0000000000");
    padded.append(value);
    com::String answer;
    answer.setRight(padded, 10);
    return answer;
}

}  // namespace avetmissexportmoduleenrolments

using namespace avetmissexportmoduleenrolments;

// ---- Selection --------------------------------------------------------------------------------

void AvetmissExportThread::selectModuleEnrolments(AvetmissModuleEnrolmentSelection& rows)
{
    // Only adds conditions; the caller runs the query. Conditions outside a group must all hold.
    // Inside open(false) one of them is enough, inside open(true) all must hold, and each open
    // needs its own Where::close.
    const int system = _detail->system.identity();
    const int release = _detail->release.identity();
    rows.reportTo.whereEqualsAny(includedReportTos());
    // The status rule of each system. Apl takes all but did not start, Bert only assessed, and
    // EReporting sets no condition on this status at all, going by the enrolment's status below.
    // The others leave out did not start, and proposed as well unless not-started ones are
    // included.
    if (system == Apl)
        rows.status.whereNotEquals(CHOICE(ModuleEnrolmentStatus, didNotStart));
    else if (system == Bert)
        rows.status.whereEquals(CHOICE(ModuleEnrolmentStatus, assessed));
    else if (system != EReporting && _detail->includeNotStarted)
        rows.status.whereNotEquals(CHOICE(ModuleEnrolmentStatus, didNotStart));
    else if (system != EReporting)
        rows.status.whereNotIn2(CHOICE(ModuleEnrolmentStatus, didNotStart), CHOICE(ModuleEnrolmentStatus, proposed));
    rows.internalTransfer.whereNull();
    rows.type.reportToAvetmiss.whereEquals(true);
    // These three have no condition on the period. Their rows are narrowed instead by the stored
    // enrolments or fundings that passesRowBy compares them with.
    if (system == Csq || system == Bert || system == Apl)
        return;
    if (system == EReporting) {
        const com::Clock& january2018 = _january2018;
        // EReporting selects by the enrolment's status and completion date, not by the module's
        // dates. Outside Release 8 only ended enrolments count, completed or cancelled.
        if (release != ReleaseEight) {
            rows.completionDate.whereCompare(3, january2018);
            rows.enrolmentStatus.whereIn3(CHOICE(EnrolmentStatus, completedSuccessfully),
                                          CHOICE(EnrolmentStatus, completedUnsuccessfully),
                                          CHOICE(EnrolmentStatus, cancelled));
        } else if (beforeMarch2018()) {
            // One of two is enough: an enrolment in training or suspended, whatever its completion
            // date, or an ended one whose completion date also meets the January 2018 condition.
            // The inner open(true) ties that date to the ended statuses; without it the date alone
            // would let a row in.
            rows.open(false);
            rows.enrolmentStatus.whereIn2(CHOICE(EnrolmentStatus, training), CHOICE(EnrolmentStatus, suspended));
            rows.open(true);
            rows.completionDate.whereCompare(2, january2018);
            rows.enrolmentStatus.whereIn3(CHOICE(EnrolmentStatus, completedSuccessfully),
                                          CHOICE(EnrolmentStatus, completedUnsuccessfully),
                                          CHOICE(EnrolmentStatus, cancelled));
            // Closes the inner group and then the outer. Where::close ends a group of conditions,
            // while the plain close() used elsewhere ends the reading of the query, so the
            // qualifier matters.
            rows.Where::close();
            rows.Where::close();
        } else {
            rows.enrolmentStatus.whereNotIn2(CHOICE(EnrolmentStatus, enrolled), CHOICE(EnrolmentStatus, didNotStart));
        }
        rows.commitmentId.whereNotNull();
        // A claim that is null counts as not claimed, the same as one stored false. Testing for
        // false alone would lose the null rows, since in SQL a null is not equal to false.
        rows.open(false);
        rows.commitmentClaimed.whereNull();
        rows.commitmentClaimed.whereEquals(false);
        rows.Where::close();
        return;
    }
    // Without not-started ones a row needs an actual start, and the limit is the day after the
    // as-of date. With them, the limit below is the start of the next year.
    if (!_detail->includeNotStarted) {
        rows.actualStartDate.whereCompare(3, _dayAfterAsOf);
        rows.open(false);
        rows.actualEndDate.whereNull();
        rows.actualEndDate.whereCompare(2, _yearStart);
        rows.Where::close();
        return;
    }
    // Two ways in, joined by or: the module has an actual start that meets the limit and has no
    // end or one that meets the year-start condition, or it has no actual start and its proposed
    // start meets the limit.
    rows.open(false);
    rows.open(true);
    rows.actualStartDate.whereCompare(3, _nextYearStart);
    rows.open(false);
    rows.actualEndDate.whereNull();
    rows.actualEndDate.whereCompare(2, _yearStart);
    rows.Where::close();
    rows.Where::close();
    rows.open(true);
    // Keeps the proposed date from counting for a module that has started: once there is an actual
    // start, only the first group can let the row in.
    rows.actualStartDate.whereNull();
    rows.proposedStartDate.whereCompare(3, _nextYearStart);
    rows.Where::close();
    rows.Where::close();
}

// True means that the row is skipped, not that it passes a test. The two sets matter only to the
// systems named here; for the others the collector hands them over empty, and they are not looked
// at.
bool AvetmissExportThread::passesRowBy(const FundingFacts& facts, int32_t enrolment, int32_t fundingType,
                                       const std::set<int32_t>& storedEnrolments,
                                       const std::set<int32_t>& storedFundings) const
{
    const int system = _detail->system.identity();
    if (!rowBelongs(facts))
        return true;
    if (system == Apl && storedEnrolments.count(enrolment) == 0)
        return true;
    // For Csq and Bert the funding type must be among the stored ones. With types 3 and 5 stored,
    // a row of type 12 gives true and is left out.
    return (system == Csq || system == Bert) && storedFundings.count(fundingType) == 0;
}

// The one test used by both the plan and the collector. A rule put into the collector's loop
// instead would leave the plan with students the rows never ask for.
bool AvetmissExportThread::passesModuleEnrolmentBy(AvetmissModuleEnrolmentSelection& rows,
                                                   const std::set<int32_t>& storedEnrolments,
                                                   const std::set<int32_t>& storedFundings) const
{
    return passesRowBy(factsOf(rows.reportTo.identity(), rows.type, reportedText(rows.commitmentId)),
                       rows.enrolment.identity(), rows.type.identity(), storedEnrolments, storedFundings);
}

void AvetmissExportThread::planModuleEnrolmentStudents(const std::set<int32_t>& storedEnrolments,
                                                       const std::set<int32_t>& storedFundings)
{
    // The plan only tells the look-ups which students to read together, so it need not be the
    // rows' own order: the rows grouped by what the report-to rule reads of them (an enrolment's
    // few groups, not its every module enrolment) in the order of their enrolments, which is
    // nearly the order the collector meets their students in.
    AvetmissModuleEnrolmentSelection rows;
    selectModuleEnrolments(rows);
    // The values that the skip test and the plan read. The query selects what is listed here, so a
    // further value read in the loop below, or by the report-to rule, has to be added to the list.
    for (fabrication::Value* value : std::initializer_list<fabrication::Value*>{
             &rows.enrolment, &rows.student, &rows.reportTo, &rows.commitmentId, &rows.type, &rows.type.bookingId,
             &rows.type.codeNational, &rows.type.courseSiteId, &rows.type.purchasingContract})
        rows.selectValue(*value);
    std::vector<std::pair<int32_t, int32_t>> met;
    rows.selectUsing(_command.get(), nullptr, nullptr, 0, 0);
    while (rows.fetch()) {
        // The rows the collector passes by meet no student.
        if (!passesModuleEnrolmentBy(rows, storedEnrolments, storedFundings))
            met.emplace_back(rows.enrolment.identity(), rows.student.identity());
    }
    // Pairs sort by enrolment first and then by student, which gives the order described above.
    std::sort(met.begin(), met.end());
    std::vector<int32_t> students;
    std::set<int32_t> planned;
    // Keeps each student at the first place met: the set answers whether the student is new, the
    // vector holds the order. The pairs (10, 7), (11, 3), (12, 7) give the plan 7, 3.
    for (const auto& [enrolment, student] : met)
        if (planned.insert(student).second)
            students.push_back(student);
    planStudents(std::move(students));
}

// ---- Per row ----------------------------------------------------------------------------------

int32_t AvetmissExportThread::tuitionFeeLimitDollars() const
{
    // The national field holds four digits before Release 8.0, five in it and always for New
    // South Wales: a fee the field cannot hold is the data's fault, not a value to cut.
    return _detail->release.identity() != ReleaseEight && _detail->system.identity() != NewSouthWales ? 9999 : 99999;
}

// Each check names the record at fault by a type and an identity that belong together:
// enrolmentType with enrolment, moduleType with identity. The funding must not be null, which the
// collector makes sure of by skipping such rows. attendedFits is an output, set on every call and
// handed on to fillActivity.
void AvetmissExportThread::checkModuleEnrolmentRow(AvetmissModuleEnrolmentRows& rows, Funding* funding, bool withdrawn,
                                                   bool& attendedFits)
{
    const int system = _detail->system.identity();
    const bool release8 = _detail->release.identity() == ReleaseEight;
    const framework::ModelOfChoiceItem* enrolmentType = CHOICE(AvetmissErrorType, enrolment);
    const framework::ModelOfChoiceItem* moduleType = CHOICE(AvetmissErrorType, moduleEnrolment);
    const int32_t enrolment = rows.enrolment.identity();
    const int32_t identity = rows.identity();

    requireText(enrolmentType, enrolment, AvetmissTarget{8, 15}, rows.studyReason);
    requireValidCode(enrolmentType, enrolment, AvetmissTarget{8, 15}, rows.studyReason);
    // Asks that the box be answered; the value itself, yes or no, is reported by fillActivity.
    requireText(enrolmentType, enrolment, AvetmissTarget{8, 16}, rows.vetInSchools);
    if (system == WesternAustralia) {
        // The school number is demanded only of a student who is in VET in schools, though
        // fillActivity reports whatever is stored.
        if (rows.vetInSchools.storage().isTrue())
            requireText(enrolmentType, enrolment, AvetmissTarget{8, 47}, rows.school.waSchoolNumber);
        requireText(enrolmentType, enrolment, AvetmissTarget{8, 48}, rows.trainingType);
        requireValidCode(enrolmentType, enrolment, AvetmissTarget{8, 48}, rows.trainingType);
        requireText(enrolmentType, enrolment, AvetmissTarget{8, 51}, rows.enrolmentCategory);
        requireValidCode(enrolmentType, enrolment, AvetmissTarget{8, 51}, rows.enrolmentCategory);
    } else if (system == Apl) {
        requireText(enrolmentType, enrolment, AvetmissTarget{8, 46}, rows.trainingPlanDeveloped);
        requireValidCode(enrolmentType, enrolment, AvetmissTarget{8, 46}, rows.trainingPlanDeveloped);
    } else if (system == Victoria) {
        requireText(enrolmentType, enrolment, AvetmissTarget{8, 34}, rows.eligibilityExemption);
        requireValidCode(enrolmentType, enrolment, AvetmissTarget{8, 34}, rows.eligibilityExemption);
        // Only these three state funding codes demand an industry code, but a code that is present
        // is checked for every Victorian row.
        if (isOneOf(funding->_stateCode, {"LSG", "PSG", "SSG"}))
            requireText(enrolmentType, enrolment, AvetmissTarget{8, 36}, rows.industryCode);
        requireValidCode(enrolmentType, enrolment, AvetmissTarget{8, 36}, rows.industryCode);
    }
    // The fee is in cents and the limit in dollars, hence the factor: a limit of 9999 dollars is
    // checked as 999900 cents. The number of the target field depends on the release, as it does
    // for the concession and the scheduled hours below.
    if (system == NewSouthWales || system == 4 || system >= 7)
        requireMoneyRange(enrolmentType, enrolment, AvetmissTarget{8, release8 ? 22 : 21}, rows.tuitionFee, 0,
                          tuitionFeeLimitDollars() * 100);

    // Queensland demands a concession type only where the funding is listed, yet checks a given
    // code on all its rows. For the other four systems both checks go together.
    const AvetmissTarget concession{8, release8 ? 24 : 23};
    if (system == NewSouthWales || system == Victoria || system == Apl || system == WesternAustralia ||
        (system == Queensland && funding->_queenslandListed))
        requireText(moduleType, identity, concession, rows.concessionType);
    if (system == NewSouthWales || system == Victoria || system == Apl || system == WesternAustralia ||
        system == Queensland)
        requireValidCode(moduleType, identity, concession, rows.concessionType);
    if (system == WesternAustralia) {
        requireText(moduleType, identity, AvetmissTarget{8, 49}, rows.method.strategy);
        requireValidCode(moduleType, identity, AvetmissTarget{8, 49}, rows.method.strategy);
    }
    // The national funding source is written as the type stores it: one outside the national
    // list (a state code kept in its place, say) is refused here, not at lodgement.
    requireValidCode(moduleType, identity, AvetmissTarget{8, 11}, schema::table::FundingType->title(),
                     rows.type.codeNational);
    // Missing hours and hours out of range are both checked here. In the activity, missing hours
    // are written as 0 and hours outside 0 to 9999 are not written.
    const AvetmissTarget scheduled{8, release8 ? 29 : 10};
    requireValue(moduleType, identity, scheduled, rows.scheduledHours);
    requireRange(moduleType, identity, scheduled, rows.scheduledHours, 0, 9999);
    // Stays true unless a withdrawn row has hours that cannot be held, so a row that is not
    // withdrawn, or has no hours, raises no error here.
    attendedFits = true;
    if (withdrawn && !rows.attendedHours.isNull()) {
        const int32_t hours = rows.attendedHours.storage().value();
        if (hours < 0 || hours > 9999) {
            addError(moduleType, identity, AvetmissTarget{8, 27},
                     "The %s (%d) must be between 0 and 9999 when Withdrawn",
                     rows.attendedHours.model()->title().text(), int(hours));
            attendedFits = false;
        }
    }
}

// Runs in two forms by release: a single code before Release 8; from it a predominant mode and a
// combination of three boxes. It is the first to write these fields, and fillActivity replaces
// them afterwards for outcomes without delivery.
void AvetmissExportThread::fillDeliveryMode(AvetmissModuleEnrolmentRows& rows, AvetmissActivity* activity)
{
    const framework::ModelOfChoiceItem* moduleType = CHOICE(AvetmissErrorType, moduleEnrolment);
    Rows::MethodRefer& method = rows.method;
    if (_detail->release.identity() != ReleaseEight) {
        requireText(moduleType, rows.identity(), AvetmissTarget{8, 7}, method.avetmiss7);
        requireValidCode(moduleType, rows.identity(), AvetmissTarget{8, 7}, method.avetmiss7);
        activity->deliveryMode = method.avetmiss7.code();
        return;
    }
    // A delivery method the module enrolment takes from its enrolment is the enrolment's fault,
    // told once however many module enrolments share it.
    const bool shared = rows.methodIsDefault.storage().isTrue();
    const int32_t enrolment = rows.enrolment.identity();
    bool check = true;
    if (shared) {
        // The collector looks up the enrolment's state before the activity is filled, so the state
        // is normally found here. Of three module enrolments sharing the method, the first does
        // the checks and sets the flag, and the other two skip them. Were no state found, the
        // checks would simply run.
        auto found = _enrolments.find(enrolment);
        if (found != _enrolments.end()) {
            check = !found->second->_deliveryChecked;
            found->second->_deliveryChecked = true;
        }
    }
    if (check) {
        // Type and identity are switched by the same flag and must stay in step, or an error would
        // be filed on another record that happens to have the same number.
        const framework::ModelOfChoiceItem* type = shared ? CHOICE(AvetmissErrorType, enrolment) : moduleType;
        const int32_t identity = shared ? enrolment : rows.identity();
        const com::String owner = schema::table::DeliveryMethod->title();
        const AvetmissTarget predominant{8, 30};
        const AvetmissTarget combination{8, 8};
        requireTextOf(type, identity, predominant, owner, method.predominant);
        requireValidCode(type, identity, predominant, owner, method.predominant);
        const com::String& code = method.predominant.code();
        // The box that matches the predominant mode must not be stored as false. A null box gives
        // no error here, although it is not ticked either.
        if (code.equalsText("I") && isUnticked(method.internal))
            addError(type, identity, combination, "%s",
                     "{DeliveryMethod} {DeliveryMethod.internal} must be ticked when {DeliveryMethod.predominant}");
        if (code.equalsText("E") && isUnticked(method.external))
            addError(type, identity, combination, "%s",
                     "{DeliveryMethod} {DeliveryMethod.external} must be ticked when {DeliveryMethod.predominant}");
        if (code.equalsText("W") && isUnticked(method.workplace))
            addError(type, identity, combination, "%s",
                     "{DeliveryMethod} {DeliveryMethod.workplace} must be ticked when {DeliveryMethod.predominant}");
    }
    // Three letters in a fixed order: internal, external, workplace. A method with internal and
    // workplace ticked gives YNY. This is written for every row, whether or not the checks above
    // ran.
    com::String boxes("");
    boxes.appendText(method.internal.storage().isTrue() ? "Y" : "N");
    boxes.appendText(method.external.storage().isTrue() ? "Y" : "N");
    boxes.appendText(method.workplace.storage().isTrue() ? "Y" : "N");
    activity->deliveryModeCombination = boxes;
    activity->predominantDeliveryMode = method.predominant.code();
}

// Works only for funding of national code 11. The superseded enrolment is read once and its date
// and course are kept on the enrolment's state, from where each later activity copies them.
void AvetmissExportThread::settleSupersededCourse(Enrolment* state, const com::String& nationalFundingCode,
                                                  AvetmissActivity* activity)
{
    if (!nationalFundingCode.equalsText("11"))
        return;
    // A recommencing enrolment uses the state of the one it recommenced from, so both report the
    // same superseded course and the reading is done once for the two.
    Enrolment* used = state->_recommencedFrom ? state->_recommencedFrom.get() : state;
    if (used->_supersedePending) {
        // Cleared before reading, so an enrolment that supersedes nothing is not asked about again
        // for each of its modules.
        used->_supersedePending = false;
        SupersedeOf link;
        link.setIdentity(used->_identity);
        link.selectUsing(_command, nullptr, nullptr, 1, 0);
        const int32_t superseded = link.fetch() ? link.supersede.identity() : 0;
        // Frees the run's command, which the look-ups below need for their own statements.
        link.close();
        if (superseded != 0) {
            SupersededRow row;
            row.setIdentity(superseded);
            // A superseded enrolment whose default funding has another national code gives no row.
            // _supersededFound is then not set, and the activity gets no associated course from
            // here.
            row.funding.type.codeNational.whereEquals(com::String("11"));
            // The look-up of its state reads rows on the run's command while this row is open.
            com::Retained<odbc::Command> reading = Application::singleton()->database()->queryCommand();
            row.selectUsing(reading.get(), nullptr, nullptr, 1, 0);
            if (row.fetch()) {
                used->_supersededFound = true;
                const int32_t recommence = row.recommence.identity();
                com::String code = reportedText(row.course.identifier);
                const bool basedOn = row.course.reportAs.is(CHOICE(CourseReportAs, basedOn)) ||
                    row.course.reportAs.is(CHOICE(CourseReportAs, basedOnNoCompletion));
                // Copied out, like the code and the recommencement, because they are used after or
                // beyond the reading of row, which is closed before the based-on course is read.
                const int32_t basedOnCourse = basedOn ? row.course.basedOn.identity() : 0;
                // Needs row still open for its dates. The recommencements are counted only when
                // the superseded enrolment recommences no other; otherwise 0 is passed.
                com::Retained<Enrolment> other = lookupEnrolment(superseded, row.dates, recommence,
                                                                 recommence == 0 ? recommencingCount(superseded) : 0);
                row.close();
                // A course based on another is reported under that other course's code. This goes
                // one step only, and if the other course cannot be fetched the superseded course's
                // own code stays.
                if (basedOnCourse != 0) {
                    CourseCode based;
                    based.setIdentity(basedOnCourse);
                    based.selectUsing(_command, nullptr, nullptr, 1, 0);
                    if (based.fetch())
                        code = reportedText(based.identifier);
                    based.close();
                }
                used->_associatedDate = other->_enrolmentDate;
                used->_associatedCourse = code;
            } else {
                row.close();
            }
        }
    }
    // Outside the block that runs once, since every activity of the enrolment must carry the date
    // and course, not just the first one.
    if (used->_supersededFound) {
        activity->enrolmentDate = used->_associatedDate;
        activity->associatedCourse = used->_associatedCourse;
    }
}

// ---- The collector ----------------------------------------------------------------------------

void AvetmissExportThread::collectModuleEnrolments(com::Progress* step)
{
    // Prepares the sets, the plan and the fees, then takes the rows one by one. Each row either
    // leaves the loop by a continue or ends as one activity.
    try {
        com::AutoreleaseScope outer;
        const int system = _detail->system.identity();
        const int release = _detail->release.identity();
        const int year = _detail->year;
        const framework::ModelOfChoiceItem* moduleType = CHOICE(AvetmissErrorType, moduleEnrolment);

        Rows rows;
        selectModuleEnrolments(rows);
        // Counts on the same conditions as the reading below. With no rows it returns before
        // anything is planned, so there is no plan to forget.
        const int32_t count = rows.countOn(_command);
        if (count == 0)
            return;
        step->setItemTotal(count);
        // Filled only for the systems whose rows passesRowBy compares with them, so the other
        // exports spend no query on them.
        std::set<int32_t> storedEnrolments;
        std::set<int32_t> storedFundings;
        if (system == Apl)
            storedEnrolments = storedForExport(true);
        if (system == Csq || system == Bert)
            storedFundings = storedForExport(false);
        // The year is tested first, so the exemption is asked about only in an export of 2017, and
        // once for the whole run.
        const bool singleDay = year == 2017 && singleDayExemptionAllowed();
        planModuleEnrolmentStudents(storedEnrolments, storedFundings);
        // Both fee checkers are made once and refer to the one rows object, which changes under
        // them with each fetch. What they hold from one row stays until the next call on them.
        InvoiceQld queensland(*this, rows);
        InvoiceVic victoria(*this, rows, rows.tuitionFeeRate);

        // The look-ups of each row run their own statements on the run's command: the rows are
        // read on a command of their own, in blocks.
        com::Retained<odbc::Command> reading = Application::singleton()->database()->bulkQueryCommand();
        rows.selectUsing(reading.get(), &rows.byIdentity, nullptr, 0, 0);
        while (rows.fetch()) {
            // Counted before any row is skipped, because the total above includes the skipped
            // rows; otherwise the progress would stop short of its end.
            step->nextItem();
            com::AutoreleaseScope scope;
            const int32_t identity = rows.identity();
            const int32_t enrolment = rows.enrolment.identity();
            // Comes before the look-ups, so a skipped row adds no location, course or module to
            // the collection and none of their errors.
            if (passesModuleEnrolmentBy(rows, storedEnrolments, storedFundings))
                continue;

            // 1. The records the activity links; a module reported as nothing gives none.
            AvetmissLocation* location = lookupLocation(rows.deliveryLocation.identity());
            // All four look-ups run before the module is tested for null. A row whose module is
            // not reported can therefore still add its location and course.
            Student* student = lookupStudent(rows.student.identity());
            AvetmissModule* module = lookupModule(rows.module.identity());
            Course* course = lookupCourse(rows.course.identity());
            if (module == nullptr)
                continue;
            // 2. The funding.
            Funding* funding = fundingOfRow(rows.type.identity(), moduleType, identity);
            // No funding, or a funding that is not reported, drops the row here. The code that
            // follows uses the funding without testing it again.
            if (funding == nullptr || !funding->_reportToAvetmiss)
                continue;
            // 3. The mark. Before Release 8.0 there is no not-started mark: a proposed module
            // enrolment has no final mark yet.
            Mark* mark = nullptr;
            const bool withdrawn = rows.status.is(CHOICE(ModuleEnrolmentStatus, withdrawn));
            if (rows.status.isOneOf(CHOICE(ModuleEnrolmentStatus, didNotStart),
                                    CHOICE(ModuleEnrolmentStatus, proposed)))
                mark = _notStartedMark ? _notStartedMark.get() : _noFinalMark.get();
            else if (withdrawn)
                mark = _withdrawnMark;
            else {
                // Any other status needs a mark that is in _marks. A mark identity missing from it
                // ends the whole collection: the exception leaves the loop through the catch
                // below.
                auto found = _marks.find(rows.mark.identity());
                if (found == _marks.end()) {
                    e::Failure failure("Unable to look up Mark identity");
                    failure.add(" - Identity: %d", int(rows.mark.identity()));
                    throw failure;
                }
                mark = found->second;
            }
            // 4. and 5. The dates, and the continuing mark of a module that ends after the period.
            moduleStartDate(clockOf(rows.actualStartDate), clockOf(rows.proposedStartDate));
            // Follows moduleStartDate and must come before the mark is settled: _moduleEnd is read
            // in the next step, and fillActivity copies both _moduleStart and _moduleEnd to the
            // activity.
            moduleEndDate(clockOf(rows.actualEndDate), clockOf(rows.proposedEndDate), identity);
            if (mark != _rplUnderwayMark.get() && mark != _notStartedMark.get() &&
                _moduleEnd.isGreaterOrEqual(_dayAfterAsOf))
                mark = _continuingMark;
            // 6. BERT reports successful outcomes only.
            if (system == Bert && !mark->_isSuccess)
                continue;
            // 7. The enrolment's state.
            const int32_t recommence = rows.recommence.identity();
            // Must be asked before lookupEnrolment, which can add the enrolment. It saves a count:
            // recommencements are counted only for an enrolment met for the first time that itself
            // recommences no other.
            const bool known = _enrolments.count(enrolment) != 0;
            Enrolment* state = lookupEnrolment(enrolment, rows.dates, recommence,
                                               !known && recommence == 0 ? recommencingCount(enrolment) : 0);
            // 8. Commencing program.
            bool reportsStudyReason = true;
            // Code 8 for a blank course, whatever the dates; 4 for an enrolment that started
            // before the year; 3 otherwise. With a year start of 1 January 2018, a start in
            // November 2017 gives 4, and a start in March 2018 or no start date gives 3.
            const char* commencing = "3";
            if (course->_isBlank) {
                commencing = "8";
                // For a blank course the study reason is left out in Release 6, except for
                // Victoria. In all other cases it is reported.
                reportsStudyReason = !(release == ReleaseSix && system != Victoria);
            } else if (!state->_startDate.isNull() && state->_startDate.isLessThan(_yearStart)) {
                commencing = "4";
            }
            // 9. USI exemptions.
            if (year >= 2017) {
                const com::Clock completion = clockOf(rows.completionDate);
                // The first rule that fits decides. In 2017 a course that is completed on the day
                // it commenced exempts the student; otherwise an overseas student at a location
                // outside Australia is exempt; only when neither holds is a missing USI noted.
                if (year == 2017 && singleDay && !completion.isNull() &&
                    completion.equals(clockOf(rows.enrolment.commencementDate)))
                    student->exemptShortCourse();
                else if (student->_overseas && !isAustralianCountry(location->countryIdentifier))
                    student->exemptOffshore();
                else
                    noteMissingUsi(student, rows.student.identity());
            }
            // 10. and 12. Checks.
            bool attendedFits = true;
            // Goes by the mark, not by the status. A withdrawn module that ends after the as-of
            // date has the continuing mark by now, so its attended hours are neither checked here
            // nor written by fillActivity.
            checkModuleEnrolmentRow(rows, funding, mark == _withdrawnMark.get(), attendedFits);
            // 11. Fees.
            if (system == Queensland) {
                if (!funding->_queenslandListed)
                    queensland.clear();
                else if (isOneOf(mark->_outcome, {"60", "65"}))
                    queensland.zero();
                else
                    queensland.check(false);
            } else if (system == Victoria) {
                if (!funding->_victorianCode11)
                    victoria.clear();
                else if (isOneOf(mark->_outcome, {"53", "54", "60"}))
                    victoria.checkCreditTransfer();
                else
                    victoria.check(false);
            }

            // Added only now, after the last continue, so that no skipped row leaves an empty
            // activity behind.
            AvetmissActivity* activity = addRecord<AvetmissActivity>(moduleType, identity);
            // The links are given by position, so their order must match the declaration of
            // ActivityLinks.
            fillActivity(rows, activity, {location, student, module, course, funding, mark, state}, commencing,
                         reportsStudyReason, attendedFits);
            if (system == Queensland) {
                // A contribution above the limit is left out, not cut down. fillActivity writes no
                // tuition fee for Queensland or Victoria, so this is where those two get theirs.
                if (!queensland._studentContributionFee.notSet &&
                    queensland._studentContributionFee.amount <= tuitionFeeLimitDollars())
                    activity->setTuitionFee(queensland._studentContributionFee.amount);
            } else if (system == Victoria) {
                // Here the rate is cut to what the field holds: 12000 is written as 9999. The
                // other fee is treated differently, as one above 99999 is not written at all, and
                // none is written before 2015.
                if (!victoria._tuitionFeeRate.notSet && victoria._tuitionFeeRate.amount >= 0)
                    activity->setTuitionFee(std::min<int32_t>(victoria._tuitionFeeRate.amount, 9999));
                if (year >= 2015 && !victoria._otherFee.notSet && victoria._otherFee.amount >= 0 &&
                    victoria._otherFee.amount <= 99999)
                    activity->setOtherFees(victoria._otherFee.amount);
            }
        }
        rows.close();
        // The planned students are needed only while the rows are read, so they are let go once
        // the loop is through.
        forgetPlannedStudents();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to export Module Enrolments");
        throw;
    }
}

// Fills the activity from the row and the linked records. The order counts: general values are
// written first, and later blocks replace some of them by outcome or by system. A value moved
// below such a block would undo its replacement.
void AvetmissExportThread::fillActivity(AvetmissModuleEnrolmentRows& rows, AvetmissActivity* activity,
                                        const ActivityLinks& links, const char* commencing, bool reportsStudyReason,
                                        bool attendedFits)
{
    const int system = _detail->system.identity();
    const int release = _detail->release.identity();
    const int year = _detail->year;
    const framework::ModelOfChoiceItem* enrolmentType = CHOICE(AvetmissErrorType, enrolment);
    const framework::ModelOfChoiceItem* moduleType = CHOICE(AvetmissErrorType, moduleEnrolment);
    const int32_t enrolment = rows.enrolment.identity();
    Mark* mark = links.mark;
    Funding* funding = links.funding;

    if (release == ReleaseEight)
        activity->setOrganisation(_organisation);
    activity->setLocation(links.location);
    activity->setStudent(links.student->_student);
    activity->setModule(links.module);
    activity->setCourse(links.course->_avetmissCourse);
    activity->startDate = _moduleStart;
    activity->endDate = _moduleEnd;
    // Has to run before the block on outcomes without delivery, which overwrites the mode set
    // here.
    fillDeliveryMode(rows, activity);

    // A copy, because the mark is shared by many rows. Outside Victoria 53 becomes 51 and 54
    // becomes 52; outside Queensland 65 becomes 20. Only the national outcome uses the changed
    // code: the tests further down read mark->_outcome, where a 53 is still 53.
    com::String outcome = mark->_outcome;
    if (system != Victoria && outcome.equalsText("53"))
        outcome.setText("51");
    else if (system != Victoria && outcome.equalsText("54"))
        outcome.setText("52");
    else if (system != Queensland && outcome.equalsText("65"))
        outcome.setText("20");
    activity->outcomeNational = outcome;
    // Hours the field cannot hold have their error from the checks; the field stays blank.
    const int32_t hours = rows.scheduledHours.isNull() ? 0 : rows.scheduledHours.storage().value();
    if (hours >= 0 && hours <= 9999)
        activity->setScheduledHours(hours);
    activity->fundingNational = funding->_nationalCode;
    activity->commencingCourse.setText(commencing);
    activity->apprenticeContract = reportedText(rows.apprenticeshipContract);
    activity->apprenticeStudent = reportedText(rows.apprenticeshipStudent);
    // Called once both apprenticeship texts are on the activity, which is all it is given to work
    // from.
    deriveApprenticeshipClient(activity);
    if (reportsStudyReason)
        activity->studyReason = rows.studyReason.code();
    const bool vetInSchools = rows.vetInSchools.storage().isTrue();
    activity->vetInSchools.setText(vetInSchools ? "Y" : "N");
    activity->outcomeOrganisation = mark->_code;
    activity->fundingState = funding->_stateCode;
    // The same funding value goes to one of two fields by release, and for Victoria to neither.
    if (system != Victoria) {
        if (release == ReleaseSix)
            activity->specialProgram = funding->_specificFunding;
        else
            activity->specificFunding = funding->_specificFunding;
    }
    // For these outcomes there is no delivery to describe, so the mode set by fillDeliveryMode is
    // replaced: NNN and N in Release 8, 90 before it. Outcome 60 also sets the scheduled hours
    // written above back to 0.
    if (isOneOf(mark->_outcome, {"50", "51", "52", "53", "54", "60"})) {
        if (release == ReleaseEight) {
            activity->deliveryModeCombination.setText("NNN");
            activity->predominantDeliveryMode.setText("N");
        } else {
            activity->deliveryMode.setText("90");
        }
        if (mark->_outcome.equalsText("60"))
            activity->setScheduledHours(0);
    }
    // Queensland and Victoria are left out because the collector writes their fees from the fee
    // checkers afterwards. Western Australia and system 6 get no tuition fee here.
    if (system != Queensland && system != Victoria && system != WesternAustralia && system != 6 &&
        !rows.tuitionFee.isNull()) {
        // Whole dollars, the cents dropped; a fee out of the field's range has its error.
        const int32_t cents = rows.tuitionFee.storage().value();
        // The division drops the cents: 12345 cents are written as 123 dollars. A negative fee is
        // not written.
        if (cents >= 0 && cents / 100 <= tuitionFeeLimitDollars())
            activity->setTuitionFee(cents / 100);
    }
    activity->concessionType = rows.concessionType.code();
    activity->purchasingContract = funding->_purchasingContract;
    activity->purchasingSchedule = funding->_purchasingSchedule;
    // Attended hours are written only for the withdrawn mark. Hours that are missing, or were
    // refused by the checks, go out as 0 instead of leaving the field unset.
    if (mark == _withdrawnMark.get())
        activity->setAttendedHours(rows.attendedHours.isNull() || !attendedFits ? 0
                                                                                : rows.attendedHours.storage().value());

    Enrolment* state = links.state;
    if (system == Victoria) {
        activity->commencementDate = state->_startDate;
        activity->eligibilityExemption = rows.eligibilityExemption.code();
        activity->vetFeeHelp.setText(rows.vetFeeHelp.storage().isTrue() ? "Y" : "N");
        activity->industryCode = rows.industryCode.code();
        if (year >= 2015) {
            activity->enrolmentDate = state->_enrolmentDate;
            activity->enrolmentIdentifier = reportedText(rows.uuid);
            // Without a subcontractor the organisation delivers itself and its own ABN is given.
            // With one, its ABN is demanded and only the digits are kept, so spaces typed in it do
            // not reach the export.
            if (rows.subcontractor.isNull()) {
                activity->deliveryABN = _organisationAbn;
            } else {
                requireText(moduleType, rows.identity(), AvetmissTarget{8, 40}, rows.subcontractor.abn);
                digitsOnly(activity->deliveryABN, reportedText(rows.subcontractor.abn));
            }
            // Nested in the 2015 condition on purpose of order: the enrolment date set just above
            // is the enrolment's own, and settleSupersededCourse replaces it when a superseded
            // enrolment was found.
            if (year >= 2016)
                settleSupersededCourse(state, rows.type.codeNational.code(), activity);
        }
        addVictorianCompletion(activity, state, rows.type.codeNational.code(), links);
    } else if (system == Queensland || system == Csq || system == Bert) {
        requireText(enrolmentType, enrolment, AvetmissTarget{8, 43}, rows.attendance);
        // Only the code F counts as full time. Any other code gives N, and so does a blank one, on
        // top of its check above.
        activity->fullTimeAttendance.setText(rows.attendance.code().equalsText("F") ? "Y" : "N");
        // The school type is checked and written in Release 8 only, and only for students in VET
        // in schools.
        if (release == ReleaseEight && vetInSchools) {
            const com::String owner = schema::table::School->title();
            requireTextOf(enrolmentType, enrolment, AvetmissTarget{8, 18}, owner, rows.school.type);
            requireValidCode(enrolmentType, enrolment, AvetmissTarget{8, 18}, owner, rows.school.type);
            activity->schoolType = rows.school.type.code();
        }
    } else if (system == WesternAustralia) {
        activity->enrolledSchool = reportedText(rows.school.waSchoolNumber);
        activity->trainingType = rows.trainingType.code();
        activity->deliveryModeWA = rows.method.strategy.code();
        activity->rollIdentifier.setText("@");
        activity->enrolmentCategory = rows.enrolmentCategory.code();
    } else if (system == Apl) {
        activity->bookingId = tenDigits(funding->_bookingId);
        activity->courseSiteId = tenDigits(funding->_courseSiteId);
        activity->trainingPlanDeveloped = rows.trainingPlanDeveloped.code();
    } else if (system == EReporting) {
        // EReporting reports the enrolment's state in place of the mark's own code, so this must
        // stay after the line that writes the mark's code. Cancelled or completed unsuccessfully
        // gives TNC, suspended gives D, and any other status clears the field.
        if (rows.enrolmentStatus.isOneOf(CHOICE(EnrolmentStatus, cancelled),
                                         CHOICE(EnrolmentStatus, completedUnsuccessfully)))
            activity->outcomeOrganisation.setText("TNC");
        else if (rows.enrolmentStatus.is(CHOICE(EnrolmentStatus, suspended)))
            activity->outcomeOrganisation.setText("D");
        else
            activity->outcomeOrganisation.setText("");
        // Replaces the funding's purchasing contract written above. The selection for EReporting
        // lets in only rows whose commitment identifier is not null.
        activity->purchasingContract = reportedText(rows.commitmentId);
    }
}

void AvetmissExportThread::addVictorianCompletion(AvetmissActivity* activity, Enrolment* state,
                                                  const com::String& nationalFundingCode, const ActivityLinks& links)
{
    Course* course = links.course;
    // One completion is made for each enrolment, by the first of its activities whose course
    // allows it: a VET course with a completion kind other than 0 and an identifier. Later
    // activities find _qualification set and only link to it.
    if (!state->_qualification && course->_isVet && course->_completionKind != 0 &&
        !course->_avetmissCourse->identifier().isEmpty()) {
        const int32_t enrolment = state->_identity;
        AvetmissQualification* record =
            addRecord<AvetmissQualification>(CHOICE(AvetmissErrorType, enrolment), enrolment);
        record->setOrganisation(_organisation);
        record->setCourse(course->_avetmissCourse);
        record->setStudent(links.student->_student);
        // The year and the issued flag get these values before buildVictorianCompletion is called,
        // so whatever that call writes to them has the last word.
        if (_detail->release.identity() != ReleaseEight)
            record->year.setText("@@@@");
        record->issued.setText("N");
        // Kept on the state before the record is built, so the completion already belongs to the
        // enrolment while buildVictorianCompletion works on both.
        state->_qualification = record;
        buildVictorianCompletion(record, state, nationalFundingCode, course);
    }
    // Outside the block above, so that every activity of the enrolment is linked, not just the one
    // that made the record. Before 2018 the completion is still added to the collection, but no
    // activity points to it.
    if (_detail->year >= 2018 && state->_qualification)
        activity->setQualification(state->_qualification);
}
