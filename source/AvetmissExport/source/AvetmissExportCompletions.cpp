// The program completions of the period, and the per-enrolment state the collectors share: the
// enrolment's start and enrolment dates, taken from the enrolment it recommences when it has one.
#include "AvetmissExport/AvetmissExportThread.h"

#include <map>
#include <set>

#include "AvetmissClaimRows.h"
#include "AvetmissExportText.h"

#include "Application/Application.h"
#include "Application/Policy.h"
#include "AvetmissExport/AvetmissExport.h"
#include "AvetmissExport/AvetmissExportInvoice.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcDatabase.h"
#include "recordclasses/alter/AvetmissAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace avetmissexportcompletions {

using namespace avetmissexport;

// A refer value that is also a container: its members are built on *this, so they name columns of
// the funding record that the enrolment's defaultFunding points to, and one enrolment query
// returns them with the row, without a look-up per enrolment.
class DefaultFundingRefer : public fabrication::ReferValue {
public:
    explicit DefaultFundingRefer(fabrication::ValueContainer& container)
        : ReferValue(container, schema::column::Enrolment_defaultFunding),
          commencementOverride(*this, schema::column::Funding_commencementOverride),
          commitmentClaimed(*this, schema::column::Funding_commitmentClaimed),
          commitmentId(*this, schema::column::Funding_commitmentId), type(*this, schema::column::Funding_type)
    {}
    fabrication::DateValue commencementOverride;
    fabrication::BooleanValue commitmentClaimed;
    fabrication::StringValue commitmentId;
    // Reaches one record further, from the funding to its type, so that the query can filter on
    // reportToAvetmiss and the loop can read codeNational.
    avetmissexport::ExportFundingType type;
};

// Enrolment rows with their dates, the values the report-to selection reads and the completion.
class EnrolmentRows : public fabrication::Query {
public:
    EnrolmentRows()
        : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
          commencementOverride(*this, schema::column::Enrolment_commencementOverride),
          completionDate(*this, schema::column::Enrolment_completionDate),
          course(*this, schema::column::Enrolment_course),
          deliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
          enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
          recommence(*this, schema::column::Enrolment_recommence), reportTo(*this, schema::column::Enrolment_reportTo),
          status(*this, schema::column::Enrolment_status), student(*this, schema::column::Enrolment_student),
          funding(*this), dates(commencementDate, enrolmentDate, commencementOverride, funding.commencementOverride),
          byEnrolmentDate(*this, fabrication::Sort::Identity), _dateTerm(byEnrolmentDate, enrolmentDate)
    {}
    fabrication::DateValue commencementDate;
    fabrication::DateValue commencementOverride;
    fabrication::DateValue completionDate;
    fabrication::ReferValue course;
    fabrication::ReferValue deliveryLocation;
    fabrication::DateValue enrolmentDate;
    fabrication::ReferValue recommence;
    fabrication::ReferValue reportTo;
    fabrication::ChoiceValue status;
    fabrication::ReferValue student;
    DefaultFundingRefer funding;
    // Built from the three enrolment dates and the funding's override, so it must stay declared
    // after them and after funding: members are constructed in declaration order, whatever the
    // initialiser list says.
    AvetmissExportBaseThread::Dates dates;
    // Oldest enrolment date first, then identity: the same order on every server.
    fabrication::Sort byEnrolmentDate;

private:
    // Not read anywhere by name. Constructing it puts enrolmentDate into byEnrolmentDate, so it
    // has to be declared after both and live as long as the sort.
    fabrication::SortBy _dateTerm;
};

// Reads only the link from a recommencing enrolment to the one it recommences, for the counts of
// recommencingCount.
class Recommencing : public fabrication::Query {
public:
    Recommencing() : Query(schema::table::Enrolment), recommence(*this, schema::column::Enrolment_recommence) {}
    fabrication::ReferValue recommence;
};

// Event rows used in two ways: the first payment of one enrolment, taken through the oldest sort
// with a limit of one row, and the certificates of a period, read without a sort.
class EventDates : public fabrication::Query {
public:
    EventDates()
        : Query(schema::table::Event), date(*this, schema::column::Event_date),
          enrolment(*this, schema::column::Event_enrolment), type(*this, schema::column::Event_type),
          oldest(*this, fabrication::Sort::Identity), _dateTerm(oldest, date)
    {}
    fabrication::DateValue date;
    fabrication::ReferValue enrolment;
    fabrication::ChoiceValue type;
    fabrication::Sort oldest;

private:
    fabrication::SortBy _dateTerm;
};

}  // namespace avetmissexportcompletions

using namespace avetmissexportcompletions;

// ---- Enrolment state --------------------------------------------------------------------------

AvetmissExportThread::Enrolment* AvetmissExportThread::lookupEnrolment(int32_t identity, const Dates& dates,
                                                                       int32_t recommence, int32_t recommenceCount)
{
    auto found = _enrolments.find(identity);
    com::Retained<Enrolment> state;
    if (found != _enrolments.end()) {
        state = found->second;
    } else {
        state.adopt(new Enrolment());
        state->_identity = identity;
        state->_inChain = recommenceCount > 0;
        // Zero means the enrolment recommences nothing, so its own dates are settled. Otherwise
        // they are copied from the original, and the dates passed in are not used.
        if (recommence == 0)
            settleEnrolmentDates(state, dates);
        else
            linkRecommenced(state, recommence);
        _enrolments[identity] = state;
    }
    return state->_recommencedFrom ? state->_recommencedFrom.get() : state.get();
}

// Tells how many enrolments recommence the given one. The first call reads all such links in one
// statement and later calls answer from the counts: if 20 and 21 both recommence 10, the result is
// 2 for 10 and 0 for 20. That first call runs on the run's command, so no other rows may be open
// on it.
int32_t AvetmissExportThread::recommencingCount(int32_t identity)
{
    if (!_recommencingRead) {
        _recommencingRead = true;
        com::AutoreleaseScope scope;
        Recommencing rows;
        rows.recommence.whereNotNull();
        rows.selectUsing(_command, nullptr, nullptr, 0, 0);
        while (rows.fetch())
            ++_recommencingCounts[rows.recommence.identity()];
        rows.close();
    }
    auto found = _recommencingCounts.find(identity);
    return found == _recommencingCounts.end() ? 0 : found->second;
}

// Events are read once per event type and kept, so the completion loop can ask for them on each
// row without a further query.
const std::map<int32_t, AvetmissExportBaseThread::IssuedEvent>&
AvetmissExportThread::issuedEvents(const framework::ModelOfChoiceItem* eventType)
{
    auto known = _issuedEvents.find(eventType);
    if (known == _issuedEvents.end())
        known = _issuedEvents.emplace(eventType, readIssuedEvents(eventType, includedReportTos())).first;
    return known->second;
}

void AvetmissExportThread::linkRecommenced(Enrolment* state, int32_t recommence)
{
    auto found = _enrolments.find(recommence);
    com::Retained<Enrolment> original;
    if (found != _enrolments.end()) {
        original = found->second;
    } else {
        // Settling its dates reads rows on the run's command while this row is open.
        com::Retained<odbc::Command> reading = Application::singleton()->database()->queryCommand();
        EnrolmentRows row;
        row.setIdentity(recommence);
        row.selectUsing(reading.get(), nullptr, nullptr, 1, 0);
        original.adopt(new Enrolment());
        original->_identity = recommence;
        // True without counting: the enrolment being linked already recommences this one.
        original->_inChain = true;
        // When no row is found the original keeps the dates it was constructed with. It is still
        // cached below, so the same identity is not queried again.
        if (row.fetch())
            settleEnrolmentDates(original, row.dates);
        row.close();
        _enrolments[recommence] = original;
    }
    state->_recommencedFrom = original;
    // Copied by value, so the original's dates must be settled before this point; a later change
    // to them would not reach this state.
    state->_startDate = original->_startDate;
    state->_enrolmentDate = original->_enrolmentDate;
}

// Sets the start date first and derives the enrolment date from it. Outside Victoria the two are
// equal. In Victoria the overrides may move the start, and the enrolment date is then chosen and
// held to be no later than that start.
void AvetmissExportThread::settleEnrolmentDates(Enrolment* state, const Dates& dates)
{
    dates.commencement(state->_startDate);
    state->_enrolmentDate = state->_startDate;
    if (_detail->system.identity() != Victoria)
        return;
    if (!dates.commencementOverride.storage().isNull())
        state->_startDate = dates.commencementOverride.storage().clock();
    // Comes second so that the funding's override wins: with 10 February on the enrolment and 20
    // February on its funding, the start is 20 February.
    if (!dates.fundingCommencementOverride.storage().isNull())
        state->_startDate = dates.fundingCommencementOverride.storage().clock();
    if (_detail->enrolmentDateOrPayment != 0) {
        state->_enrolmentDate = clockOf(dates.enrolmentDate);
    } else {
        // With the setting at zero the date of the earliest received payment stands as the
        // enrolment date, and the start date is used when no payment was received.
        EventDates payments;
        payments.enrolment.whereEquals(state->_identity);
        payments.type.whereEquals(CHOICE(EventType, receivePayment));
        payments.selectUsing(_command, &payments.oldest, nullptr, 1, 0);
        state->_enrolmentDate = payments.fetch() ? clockOf(payments.date) : state->_startDate;
        payments.close();
    }
    // Compares with the start after overrides. With a start of 20 February, a date of 5 February
    // is kept, while 25 February or no date at all becomes 20 February.
    if (state->_enrolmentDate.isNull() || state->_enrolmentDate.isGreaterThan(state->_startDate))
        state->_enrolmentDate = state->_startDate;
}

bool AvetmissExportThread::singleDayExemptionAllowed()
{
    // The organisation's policy as the run began: the policy table holds no rows.
    return policy().get(Policy::usiAllowSingleDayExemption);
}

// Gives the enrolments, or with false the funding types, claimed under this run's history record,
// as a set because passesRowBy is given it for every row.
std::set<int32_t> AvetmissExportThread::storedForExport(bool enrolments)
{
    AvetmissClaimRows rows(enrolments ? AvetmissClaimRows::Enrolments : AvetmissClaimRows::FundingTypes);
    const std::vector<int32_t> claimed = rows.claimedBy(_command.get(), _history->identity());
    return std::set<int32_t>(claimed.begin(), claimed.end());
}

void AvetmissExportThread::noteMissingUsi(Student* student, int32_t identity)
{
    // Only a student still in state 0 is warned about. An exemption recorded earlier is therefore
    // not overwritten, and the state set below silences later completions of the same student.
    if (student->_usiState != 0)
        return;
    student->_usiState = 1;
    // The national collection refuses a record without a USI that no exemption covers: the user
    // learns it here, once per student, rather than from the collection's refusal.
    addWarning(CHOICE(AvetmissErrorType, student), identity, AvetmissTarget{4, 16}, "%s",
               "{UniqueStudentIdentifier} is missing and no exemption applies");
}

// ---- Completions ------------------------------------------------------------------------------

void AvetmissExportThread::collectQualificationCompletions(com::Progress* step)
{
    try {
        com::AutoreleaseScope outer;
        const int system = _detail->system.identity();
        const int release = _detail->release.identity();
        const int year = _detail->year;
        const com::Clock& january2018 = _january2018;

        EnrolmentRows rows;
        rows.reportTo.whereEqualsAny(includedReportTos());
        rows.funding.type.reportToAvetmiss.whereEquals(true);
        std::set<int32_t> storedEnrolments;
        std::set<int32_t> storedFundings;
        std::set<int32_t> certifiedInPeriod;
        if (system == Apl) {
            // The three statuses are alternatives inside one group. An enrolment has a single
            // status, so requiring them all together would match nothing.
            rows.open(false);
            rows.status.whereEquals(CHOICE(EnrolmentStatus, completedSuccessfully));
            rows.status.whereEquals(CHOICE(EnrolmentStatus, completedUnsuccessfully));
            rows.status.whereEquals(CHOICE(EnrolmentStatus, cancelled));
            // Qualified to end the condition group; the plain rows.close() after the loop ends the
            // reading of the rows.
            rows.Where::close();
            storedEnrolments = storedForExport(true);
        } else {
            rows.status.whereEquals(CHOICE(EnrolmentStatus, completedSuccessfully));
        }
        if (system == Csq || system == Bert) {
            storedFundings = storedForExport(false);
        } else if (system == EReporting) {
            // Other releases always limit the completion date by January 2018. Release eight does
            // so only while beforeMarch2018() holds, and otherwise leaves the date open.
            if (release != ReleaseEight)
                rows.completionDate.whereCompare(3, january2018);
            else if (beforeMarch2018())
                rows.completionDate.whereCompare(2, january2018);
        } else if (system != Apl) {
            rows.completionDate.whereCompare(3, _dayAfterAsOf);
            // Collects the enrolments with a certificate event in the period, because a completion
            // from before the year is still reported when its certificate falls inside it. They
            // are read in full and closed here, before the count uses the same command.
            EventDates certificates;
            certificates.type.whereEquals(CHOICE(EventType, certificate));
            certificates.date.whereCompare(2, _yearStart);
            certificates.date.whereCompare(3, _dayAfterAsOf);
            certificates.selectUsing(_command, nullptr, nullptr, 0, 0);
            while (certificates.fetch())
                certifiedInPeriod.insert(certificates.enrolment.identity());
            certificates.close();
        }
        const int32_t count = rows.countOn(_command);
        if (count == 0)
            return;
        step->setItemTotal(count);
        const bool singleDay = year == 2017 && singleDayExemptionAllowed();
        // The look-ups of each row run their own statements on the run's command: the rows are
        // read on a command of their own, in blocks.
        com::Retained<odbc::Command> reading = Application::singleton()->database()->bulkQueryCommand();
        // Rows arrive oldest enrolment first, so records are added in a repeatable order.
        rows.selectUsing(reading.get(), &rows.byEnrolmentDate, nullptr, 0, 0);
        while (rows.fetch()) {
            step->nextItem();
            com::AutoreleaseScope scope;
            const int32_t identity = rows.identity();
            const FundingFacts facts =
                factsOf(rows.reportTo.identity(), rows.funding.type, reportedText(rows.funding.commitmentId));
            // The two sets are filled only for the systems that use them: storedEnrolments for
            // Apl, storedFundings for Csq and Bert. For the others they are passed empty.
            if (passesRowBy(facts, identity, rows.funding.type.identity(), storedEnrolments, storedFundings))
                continue;
            const com::Clock completion = clockOf(rows.completionDate);
            // EReporting takes a completion only under a commitment that has an identifier and has
            // not been claimed yet.
            if (system == EReporting &&
                (facts.commitmentId.isEmpty() || rows.funding.commitmentClaimed.storage().isTrue()))
                continue;
            // With a _yearStart of 1 January 2019, a completion of 15 November 2018 is dropped
            // unless the enrolment is in certifiedInPeriod. The systems excluded here never fill
            // that set.
            if (system != Apl && system != Csq && system != Bert && system != EReporting &&
                completion.isLessThan(_yearStart) && certifiedInPeriod.count(identity) == 0)
                continue;

            Course* course = lookupCourse(rows.course.identity());
            // Apl lets every course through, even one with completion kind 0. For the other
            // systems the kind is non-zero from here on, which the choice of event type below
            // relies on.
            if (!((course->_isVet && course->_completionKind != 0) || system == Apl))
                continue;
            Student* student = lookupStudent(rows.student.identity());
            // The null test has to come before the year is read from the stored value. A
            // completion from 2014 is not checked, even when the export year is 2017 or later.
            if (year >= 2017 && student->_usiState != 5 && !completion.isNull() &&
                rows.completionDate.storage().year() >= 2015) {
                // Uses the row's own commencement date, not the settled start date, which may come
                // from an override or from a recommenced enrolment.
                if (singleDay && completion.equals(clockOf(rows.commencementDate))) {
                    student->exemptShortCourse();
                } else {
                    AvetmissLocation* location =
                        rows.deliveryLocation.isNull() ? nullptr : lookupLocation(rows.deliveryLocation.identity());
                    // Both the overseas student and a known delivery location outside Australia
                    // are needed. Without a location the student gets the warning.
                    if (student->_overseas && location != nullptr && !isAustralianCountry(location->countryIdentifier))
                        student->exemptOffshore();
                    else
                        noteMissingUsi(student, rows.student.identity());
                }
            }
            // Must be read before lookupEnrolment, which adds the entry. It saves counting for a
            // state that already exists, where the count would be ignored. A row that itself
            // recommences another passes 0, since linkRecommenced marks the original as in a chain
            // when it creates it.
            const bool known = _enrolments.count(identity) != 0;
            Enrolment* state = lookupEnrolment(identity, rows.dates, rows.recommence.identity(),
                                               !known && rows.recommence.isNull() ? recommencingCount(identity) : 0);
            AvetmissQualification* record = state->_qualification;
            if (record == nullptr) {
                record = addRecord<AvetmissQualification>(CHOICE(AvetmissErrorType, enrolment), identity);
                record->setOrganisation(_organisation);
                record->setCourse(course->_avetmissCourse);
                record->setStudent(student->_student);
                if (system == Victoria && release != ReleaseSix)
                    buildVictorianCompletion(record, state, rows.funding.type.codeNational.code(), course);
            }
            // This kind is reported as not issued, whatever events exist, so neither the
            // completion date nor the events are looked at.
            if (course->_completionKind == 1) {
                if (release != ReleaseEight)
                    record->year.setText("@@@@");
                record->issued.setText("N");
                continue;
            }
            // A completion on 15 June 2018 gives "2018" and a missing one gives "0". Release eight
            // sends the full date instead.
            const com::String completionYear =
                com::String::formatted("%d", completion.isNull() ? 0 : rows.completionDate.storage().year());
            if (release == ReleaseSix) {
                record->year = completionYear;
            } else {
                if (system == Victoria)
                    record->proposedCompletionDate = completion;
                if (release == ReleaseEight)
                    record->completionDate = completion;
                else
                    record->year = completionYear;
            }
            if (system == Apl) {
                // The Apl query also admits unsuccessful and cancelled enrolments, so the status
                // must be tested here; other systems go by the issued event.
                record->issued.setText(course->_completionKind != 0 &&
                                               rows.status.is(CHOICE(EnrolmentStatus, completedSuccessfully))
                                           ? "Y"
                                           : "N");
            } else {
                const std::map<int32_t, IssuedEvent>& events =
                    issuedEvents(course->_completionKind == 2 ? CHOICE(EventType, statementOfAttainment)
                                                              : CHOICE(EventType, certificate));
                // Looks up the row's own enrolment, not the one it recommences, even though the
                // state may belong to the latter. A null pointer tells setQualificationIssued that
                // no event was found.
                auto newest = events.find(identity);
                setQualificationIssued(newest == events.end() ? nullptr : &newest->second, record);
                // Has to follow setQualificationIssued, since it depends on the issued flag set
                // there. Only status "20" is changed; other statuses stay as they are.
                if (release == ReleaseEight && record->issued.equalsText("Y") &&
                    record->enrolmentStatus.equalsText("20"))
                    record->enrolmentStatus.setText("10");
            }
        }
        rows.close();
    } catch (com::Exception& failure) {
        // Adds which part of the export failed and passes the same exception on, so the failure
        // still ends the collection.
        failure.beginContext();
        failure.add("Unable to export Qualification Completions");
        throw;
    }
}
