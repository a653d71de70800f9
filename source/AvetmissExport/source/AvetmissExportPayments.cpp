// The Queensland administration payments, each a training activity against one of the two
// pseudo-modules, and the apprenticeship client identifier the activities derive from the
// training contract.
#include "AvetmissExport/AvetmissExportThread.h"

#include <cctype>

#include "AvetmissExportText.h"

#include "Application/Application.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcDatabase.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfTable.h"
#include "system/comProgress.h"

namespace avetmissexportpayments {

using namespace avetmissexport;

// The administration payment events of the period with what their activities read of the event's
// enrolment, its default funding and that funding's type.
class PaymentRows : public fabrication::Query {
public:
    // Last link of the chain from payment to event, enrolment, default funding and funding type.
    // Each link hands itself to its columns as their container, so they are read through that
    // reference and not from the payment's own table.
    class FundingTypeRefer : public fabrication::ReferValue {
    public:
        explicit FundingTypeRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::Funding_type),
              codeNational(*this, schema::column::FundingType_codeNational),
              reportToAvetmiss(*this, schema::column::FundingType_reportToAvetmiss)
        {}
        // Read only for the validity check; the national code written to the activity comes from
        // the loaded funding.
        fabrication::ClassificationValue codeNational;
        fabrication::BooleanValue reportToAvetmiss;
    };
    // The contract and student texts hang on the enrolment's default funding, not on the
    // enrolment, so a row reaches them through one more reference.
    class FundingRefer : public fabrication::ReferValue {
    public:
        explicit FundingRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::Enrolment_defaultFunding),
              apprenticeshipContract(*this, schema::column::Funding_apprenticeshipContract),
              apprenticeshipStudent(*this, schema::column::Funding_apprenticeshipStudent), type(*this)
        {}
        fabrication::StringValue apprenticeshipContract;
        fabrication::StringValue apprenticeshipStudent;
        FundingTypeRefer type;
    };
    class EnrolmentRefer : public fabrication::ReferValue {
    public:
        explicit EnrolmentRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::Event_enrolment),
              attendance(*this, schema::column::Enrolment_attendance), course(*this, schema::column::Enrolment_course),
              deliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
              reportTo(*this, schema::column::Enrolment_reportTo), student(*this, schema::column::Enrolment_student),
              studyReason(*this, schema::column::Enrolment_studyReason),
              vetInSchools(*this, schema::column::Enrolment_vetInSchools), funding(*this)
        {}
        fabrication::ClassificationValue attendance;
        // Course, location and student are plain references because only their identities are
        // needed, as keys for the thread's own look-ups; reportTo serves only as a filter.
        fabrication::ReferValue course;
        fabrication::ReferValue deliveryLocation;
        fabrication::ReferValue reportTo;
        fabrication::ReferValue student;
        fabrication::ClassificationValue studyReason;
        fabrication::BooleanValue vetInSchools;
        FundingRefer funding;
    };
    class EventRefer : public fabrication::ReferValue {
    public:
        explicit EventRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::AdministrationPayment_event),
              date(*this, schema::column::Event_date), type(*this, schema::column::Event_type), enrolment(*this)
        {}
        // Used three ways: it bounds the period, orders the rows, and becomes both dates of the
        // activity.
        fabrication::DateValue date;
        fabrication::ChoiceValue type;
        EnrolmentRefer enrolment;
    };

    PaymentRows()
        : Query(schema::table::AdministrationPayment), event(*this), byDate(*this, fabrication::Sort::Identity),
          _dateTerm(byDate, event.date)
    {}
    EventRefer event;
    // By event date, then identity: the same order on every server.
    fabrication::Sort byDate;

private:
    // Must stay declared after event and byDate: members are constructed in declaration order, and
    // this term takes both.
    fabrication::SortBy _dateTerm;
};

// The name of a funding type, for the message of one that belongs to another report-to body.
class FundingTypeName : public fabrication::Query {
public:
    FundingTypeName() : Query(schema::table::FundingType), name(*this, schema::column::FundingType_name) {}
    fabrication::StringValue name;
};

}  // namespace avetmissexportpayments

using namespace avetmissexportpayments;

// Fills the client identifier from a contract that ends in a separator and one digit. "12345/1"
// has length 7, the separator at index 5, and its first 5 characters, "12345", become the
// identifier. "12345/12" gives nothing, as the character before the last is then "1". An
// identifier already present is kept, and a contract of one or two characters is passed over,
// since nothing would stand before the separator.
void AvetmissExportThread::deriveApprenticeshipClient(AvetmissActivity* activity)
{
    const com::String& contract = activity->apprenticeContract;
    const int length = contract.length();
    if (length <= 2 || !activity->apprenticeStudent.isEmpty())
        return;
    const char separator = contract.characterAtIndex(length - 2);
    // The cast matters: isdigit is undefined for negative values, which a signed char gives for
    // characters outside ASCII.
    const auto last = static_cast<unsigned char>(contract.characterAtIndex(length - 1));
    if ((separator == '/' || separator == '\\' || separator == 'T') && std::isdigit(last) != 0)
        activity->apprenticeStudent.setLeft(contract, length - 2);
}

// Returns the loaded funding of a type, or null once an error has been recorded against the given
// identity, so the caller has only to skip the row. A type with no row at all is thrown as a
// failure and ends the collection.
AvetmissExportThread::Funding*
AvetmissExportThread::fundingOfRow(int32_t fundingType, const framework::ModelOfChoiceItem* errorType, int32_t identity)
{
    auto found = _fundings.find(fundingType);
    if (found != _fundings.end())
        return found->second;
    // The loaded fundings are those of the report-to bodies the export takes: a row funded under
    // another body's type is the data's fault, not the run's.
    FundingTypeName row;
    // This select runs on the command shared with the run's other look-ups, so the row is closed
    // on both paths below before anything else happens.
    row.setIdentity(fundingType);
    row.selectUsing(_command, nullptr, nullptr, 1, 0);
    if (!row.fetch()) {
        row.close();
        e::Failure failure("Unable to look up Funding identity");
        failure.add(" - Identity: %d", fundingType);
        throw failure;
    }
    // Taken into a string of its own while the row is still open, because the message is built
    // after the close.
    const com::String name = reportedText(row.name);
    row.close();
    addError(errorType, identity, AvetmissTarget{8, 11}, "The {FundingType} %s belongs to another {ReportTo}",
             name.text());
    return nullptr;
}

// Turns each reportable payment into one activity, in date order. The run must be for Queensland;
// any other system fails the assertion, which is thrown inside the try and so also gains the
// context added at the end.
void AvetmissExportThread::collectAdministrationPayments(com::Progress* step)
{
    try {
        if (_detail->system.identity() != Queensland)
            throw e::Assertion("SYSTEM_IS(Qld)", __FILE__, __LINE__);
        com::AutoreleaseScope outer;
        const int release = _detail->release.identity();
        const framework::ModelOfChoiceItem* enrolmentType = CHOICE(AvetmissErrorType, enrolment);
        PaymentRows rows;
        // The conditions belong to the query object and serve both the count and the later select,
        // so they must be set before either. That keeps the progress total in line with the rows
        // fetched.
        rows.event.enrolment.reportTo.whereEquals(_detail->reportTo);
        rows.event.enrolment.funding.type.reportToAvetmiss.whereEquals(true);
        rows.event.date.whereCompare(2, _yearStart);
        rows.event.date.whereCompare(3, _dayAfterAsOf);
        const int32_t count = rows.countOn(_command);
        if (count == 0)
            return;
        step->setItemTotal(count);
        // The look-ups of each row run their own statements on the run's command: the rows are
        // read on a command of their own, in blocks.
        com::Retained<odbc::Command> reading = Application::singleton()->database()->bulkQueryCommand();
        rows.selectUsing(reading.get(), &rows.byDate, nullptr, 0, 0);
        while (rows.fetch()) {
            // Counted before any row can be skipped, so that skipped rows still move the progress
            // to its total.
            step->nextItem();
            com::AutoreleaseScope scope;
            PaymentRows::EnrolmentRefer& enrolment = rows.event.enrolment;
            // Errors and activities are recorded under the enrolment's identity, not the
            // payment's: two payments of one enrolment pass the same identity twice.
            const int32_t identity = enrolment.identity();
            AvetmissLocation* location = lookupLocation(enrolment.deliveryLocation.identity());
            Student* student = lookupStudent(enrolment.student.identity());
            AvetmissModule* module = nullptr;
            // The query does not filter on event type. Preparing for training and cancellation
            // share the first pseudo-module and successful completion takes the second; a payment
            // on any other type of event stops the collection instead of being passed over.
            if (rows.event.type.is(CHOICE(EventType, prepareForTraining)) ||
                rows.event.type.is(CHOICE(EventType, cancelled)))
                module = pseudoModule(1);
            else if (rows.event.type.is(CHOICE(EventType, completeSuccessfully)))
                module = pseudoModule(2);
            else
                throw e::ShouldNotGetHere(__FILE__, __LINE__);
            Course* course = lookupCourse(enrolment.course.identity());
            Funding* funding = fundingOfRow(enrolment.funding.type.identity(), enrolmentType, identity);
            // Null means fundingOfRow has already recorded the error; a loaded funding that is not
            // reported is skipped without a message. Either way the checks below are not run for
            // the row.
            if (funding == nullptr || !funding->_reportToAvetmiss)
                continue;
            const bool blankCode = course->_isBlank;
            // False only for a blank course under Release 6; a blank course under Release 8 still
            // reports its study reason.
            const bool reportsStudyReason = !(blankCode && release == ReleaseSix);

            // Nothing here branches on the outcome of these checks: unless one throws, the row
            // goes on to become an activity.
            requireText(enrolmentType, identity, AvetmissTarget{8, 15}, enrolment.studyReason);
            requireValidCode(enrolmentType, identity, AvetmissTarget{8, 15}, enrolment.studyReason);
            requireText(enrolmentType, identity, AvetmissTarget{8, 16}, enrolment.vetInSchools);
            requireText(enrolmentType, identity, AvetmissTarget{8, 43}, enrolment.attendance);
            requireValidCode(enrolmentType, identity, AvetmissTarget{8, 11}, schema::table::FundingType->title(),
                             enrolment.funding.type.codeNational);

            const framework::ModelOfChoiceItem* activityType = CHOICE(AvetmissErrorType, enrolment);
            AvetmissActivity* activity = addRecord<AvetmissActivity>(activityType, identity);
            // Without the organisation link the Release 8.0 simplification would drop every
            // payment, and the export would report none without a word.
            if (release == ReleaseEight)
                activity->setOrganisation(_organisation);
            activity->setLocation(location);
            activity->setStudent(student->_student);
            activity->setModule(module);
            activity->setCourse(course->_avetmissCourse);
            // A payment falls on a single day, so the event's date serves as both start and end.
            const com::Clock date = rows.event.date.storage().clock();
            activity->startDate = date;
            activity->endDate = date;
            // Release 8 fills two delivery fields and leaves deliveryMode alone; other releases
            // fill only deliveryMode.
            if (release == ReleaseEight) {
                activity->deliveryModeCombination.setText("NNN");
                activity->predominantDeliveryMode.setText("N");
            } else {
                activity->deliveryMode.setText("90");
            }
            activity->outcomeNational.setText("81");
            activity->setScheduledHours(0);
            activity->fundingNational = funding->_nationalCode;
            activity->commencingCourse.setText(blankCode ? "8" : "3");
            activity->apprenticeContract = reportedText(enrolment.funding.apprenticeshipContract);
            activity->apprenticeStudent = reportedText(enrolment.funding.apprenticeshipStudent);
            // Has to follow the two assignments above, as it reads both texts from the activity
            // and fills the second only if it is still empty.
            deriveApprenticeshipClient(activity);
            if (reportsStudyReason)
                activity->studyReason = enrolment.studyReason.code();
            // Anything other than true is reported as "N".
            activity->vetInSchools.setText(enrolment.vetInSchools.storage().isTrue() ? "Y" : "N");
            activity->outcomeOrganisation.setText("81");
            activity->fundingState = funding->_stateCode;
            activity->specificFunding = funding->_specificFunding;
            activity->purchasingContract = funding->_purchasingContract;
            activity->purchasingSchedule = funding->_purchasingSchedule;
            // Only the attendance code "F" gives "Y"; every other code gives "N".
            activity->fullTimeAttendance.setText(enrolment.attendance.code().equalsText("F") ? "Y" : "N");
        }
        rows.close();
    } catch (com::Exception& failure) {
        // The context is added to the caught exception itself, and the bare throw passes on that
        // same object with its original type.
        failure.beginContext();
        failure.add("Unable to export Administration Payments");
        throw;
    }
}
