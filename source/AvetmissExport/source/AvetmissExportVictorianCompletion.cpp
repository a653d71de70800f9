// The Victorian part of a program completed record: the program status, the supervised teaching
// activity completion date and the unique supervised hours, over the enrolment and every
// enrolment that recommences it.
#include "AvetmissExport/AvetmissExportThread.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "AvetmissExportText.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "values/comCalendar.h"

namespace avetmissexportvictoria {

using namespace avetmissexport;

// Run twice to collect the chain: by identity for the enrolment itself, then by recommence for the
// enrolments that refer to it. Only a direct reference is followed, so a later recommencement
// counts when it refers to this same enrolment.
class ChainMembers : public fabrication::Query {
public:
    ChainMembers()
        : Query(schema::table::Enrolment), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
          recommence(*this, schema::column::Enrolment_recommence)
    {}
    fabrication::DateValue enrolmentDate;
    fabrication::ReferValue recommence;
};

// Selected for one member of the chain at a time. The hours are not on the enrolment: FundingRefer
// reads them through the reference to its default funding.
class ChainRow : public fabrication::Query {
public:
    class FundingRefer : public fabrication::ReferValue {
    public:
        explicit FundingRefer(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::Enrolment_defaultFunding),
              uniqueSupervisedHours(*this, schema::column::Funding_uniqueSupervisedHours)
        {}
        fabrication::NumberValue uniqueSupervisedHours;
    };
    ChainRow()
        : Query(schema::table::Enrolment), completionDate(*this, schema::column::Enrolment_completionDate),
          completionType(*this, schema::column::Enrolment_completionType),
          proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
          status(*this, schema::column::Enrolment_status),
          suspendedDate(*this, schema::column::Enrolment_suspendedDate), uuid(*this, schema::column::Enrolment_uuid),
          funding(*this)
    {}
    fabrication::DateValue completionDate;
    fabrication::ChoiceValue completionType;
    fabrication::DateValue proposedCompletionDate;
    fabrication::ChoiceValue status;
    fabrication::DateValue suspendedDate;
    fabrication::StringValue uuid;
    FundingRefer funding;
};

// Read only for a member that is neither completed, cancelled nor suspended; for those the
// enrolment's own date decides.
class ModuleEnds : public fabrication::Query {
public:
    ModuleEnds()
        : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
          enrolment(*this, schema::column::ModuleEnrolment_enrolment),
          proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
          status(*this, schema::column::ModuleEnrolment_status)
    {}
    fabrication::DateValue actualEndDate;
    fabrication::ReferValue enrolment;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue status;
};

// The one caller tests for a null clock first, so a null never reaches the calendar here.
int yearOf(const com::Clock& clock)
{
    com::Calendar calendar;
    calendar.setClock(clock);
    return calendar.year;
}

// Keeps a running maximum over dates that may be missing. A null candidate never wins and a null
// current loses to a real date; equal dates give false, so the value already held stays.
bool later(const com::Clock& candidate, const com::Clock& current)
{
    return !candidate.isNull() && (current.isNull() || candidate.isGreaterThan(current));
}

// The program status of a latest row from its status and completion type; empty when the type
// does not fit the status (or is missing).
const char* statusCode(const ChainRow& row, int completionKind)
{
    const fabrication::ChoiceValue& type = row.completionType;
    // Comes before the type is looked at, so a suspended row gives "42" whatever its completion
    // type and never comes back empty.
    if (row.status.is(CHOICE(EnrolmentStatus, suspended)))
        return "42";
    // This block returns on every path. Without its last return a successful row of type
    // withdrawnOfficial would fall through and give "40" instead of the empty text that marks a
    // mismatch.
    if (row.status.is(CHOICE(EnrolmentStatus, completedSuccessfully))) {
        // The one type that depends on the course: completion kind 3 gives "20", every other kind
        // "25".
        if (type.is(CHOICE(CompletionType, completed)))
            return completionKind == 3 ? "20" : "25";
        if (type.is(CHOICE(CompletionType, completedLocalSkillSet)))
            return "25";
        if (type.is(CHOICE(CompletionType, completedNested)))
            return "60";
        if (type.is(CHOICE(CompletionType, completedAdditionalStream)))
            return "80";
        return "";
    }
    // For the remaining statuses, such as cancelled or completedUnsuccessfully, only the withdrawn
    // types fit; a type of completed ends in the empty text here.
    if (type.is(CHOICE(CompletionType, withdrawnOfficial)))
        return "40";
    if (type.is(CHOICE(CompletionType, withdrawnApparent)))
        return "41";
    if (type.is(CHOICE(CompletionType, withdrawnDeferred)))
        return "42";
    if (type.is(CHOICE(CompletionType, withdrawnSuperseded)))
        return "70";
    if (type.is(CHOICE(CompletionType, withdrawnLowerLevel)))
        return "50";
    return "";
}

}  // namespace avetmissexportvictoria

using namespace avetmissexportvictoria;

// Collects the chain, sorts it, then walks it once while carrying the latest end, the sum of hours
// and the status. These three reach the record only after the walk, because a later member can
// still change them. Missing or unfit values are reported against the member they belong to and
// the walk goes on.
void AvetmissExportThread::buildVictorianCompletion(AvetmissQualification* record, Enrolment* state,
                                                    const com::String& nationalFundingCode, Course* course)
{
    try {
        com::AutoreleaseScope scope;
        const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, enrolment);
        const int release = _detail->release.identity();
        const int year = _detail->year;
        const bool code11 = nationalFundingCode.equalsText("11");
        record->commencementDate = state->_startDate;

        // The enrolment and those that recommence it, oldest enrolment date first, then identity.
        std::vector<std::pair<com::Clock, int32_t>> members;
        ChainMembers self;
        self.setIdentity(state->_identity);
        self.selectUsing(_command, nullptr, nullptr, 1, 0);
        while (self.fetch())
            members.emplace_back(clockOf(self.enrolmentDate), self.identity());
        self.close();
        // Spares the second query for an enrolment that nothing recommences.
        if (state->_inChain) {
            ChainMembers others;
            others.recommence.whereEquals(state->_identity);
            others.selectUsing(_command, nullptr, nullptr, 0, 0);
            while (others.fetch())
                members.emplace_back(clockOf(others.enrolmentDate), others.identity());
            others.close();
        }
        // The order affects the result: of two members with the same end the first one walked
        // stays the latest. The identity settles equal enrolment dates, so the outcome does not
        // hang on the order in which the database returns rows.
        std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
            if (!a.first.equals(b.first))
                return a.first.isLessThan(b.first);
            return a.second < b.second;
        });

        com::Clock latestEnd;
        int32_t hoursSum = 0;
        bool anyHours = false;
        bool stillTraining = false;
        com::String status("");
        bool seenInitial = false;
        for (const auto& [enrolled, identity] : members) {
            ChainRow row;
            row.setIdentity(identity);
            row.selectUsing(_command, nullptr, nullptr, 1, 0);
            // A member no longer found adds no date, hours or status. If it is the enrolment
            // itself, seenInitial stays false and the assertion after the walk is thrown.
            if (!row.fetch()) {
                row.close();
                continue;
            }
            // Closed before the module query further down, which runs on the same command; the
            // fetched values are still read after this.
            row.close();
            const bool initial = identity == state->_identity;
            seenInitial = seenInitial || initial;
            if (year >= 2016) {
                // Whether hours are required hangs on the start of the first enrolment, while the
                // error names the member that lacks them. With code 11 and a start in 2015 nothing
                // is required, even in an export for 2017.
                if (!state->_startDate.isNull() && yearOf(state->_startDate) >= 2016 && code11)
                    requireValue(type, identity, AvetmissTarget{9, 12}, row.funding.uniqueSupervisedHours);
                // Members with 120, null and 80 hours give 200. The flag tells a true sum of 0
                // from no hours at all.
                if (!row.funding.uniqueSupervisedHours.isNull()) {
                    hoursSum += row.funding.uniqueSupervisedHours.storage().value();
                    anyHours = true;
                }
            }
            com::Clock end;
            if (row.status.isOneOf(CHOICE(EnrolmentStatus, completedSuccessfully),
                                   CHOICE(EnrolmentStatus, completedUnsuccessfully),
                                   CHOICE(EnrolmentStatus, cancelled)))
                end = clockOf(row.completionDate);
            else if (row.status.is(CHOICE(EnrolmentStatus, suspended)))
                end = clockOf(row.suspendedDate);
            else {
                // An open enrolment ends on the latest of three dates: its own proposed
                // completion, the last proposed end and the last actual end of its modules. With
                // 30 June, 15 July and 2 July the end is 15 July.
                end = clockOf(row.proposedCompletionDate);
                com::Clock proposedEnd;
                com::Clock actualEnd;
                ModuleEnds modules;
                modules.enrolment.whereEquals(identity);
                modules.selectUsing(_command, nullptr, nullptr, 0, 0);
                while (modules.fetch()) {
                    // The proposed end counts only while the module is proposed or in training;
                    // the actual end below is taken whatever the module's status.
                    if (modules.status.isOneOf(CHOICE(ModuleEnrolmentStatus, proposed),
                                               CHOICE(ModuleEnrolmentStatus, training)) &&
                        later(clockOf(modules.proposedEndDate), proposedEnd))
                        proposedEnd = clockOf(modules.proposedEndDate);
                    if (later(clockOf(modules.actualEndDate), actualEnd))
                        actualEnd = clockOf(modules.actualEndDate);
                }
                modules.close();
                if (later(proposedEnd, end))
                    end = proposedEnd;
                if (later(actualEnd, end))
                    end = actualEnd;
                // No date was found on the enrolment or its modules. Under code 11 that is an
                // error and the end stays null; otherwise the start of the first enrolment is
                // used.
                if (end.isNull()) {
                    if (code11)
                        addError(type, identity, AvetmissTarget{9, 11}, "The %s must not be blank",
                                 row.proposedCompletionDate.model()->title().text());
                    else
                        end = state->_startDate;
                }
            }
            bool isLatest = false;
            // The first member always takes the place, even with a null end. After that a strictly
            // later end is needed: 30 June, 31 May and 31 July make the first and then the third
            // member the latest.
            if (latestEnd.isNull() || latestEnd.isLessThan(end)) {
                latestEnd = end;
                isLatest = true;
            }
            // The identifier is that of the enrolment itself, whichever member turns out to be the
            // latest.
            if (initial && release == ReleaseEight) {
                requireText(type, identity, AvetmissTarget{9, 14}, row.uuid);
                record->setIdentifier(reportedText(row.uuid));
            }
            // By this point the member has already added its hours and its end; only the status
            // part is skipped.
            if (row.status.isOneOf(CHOICE(EnrolmentStatus, enrolled), CHOICE(EnrolmentStatus, didNotStart)))
                continue;
            if (row.status.is(CHOICE(EnrolmentStatus, training))) {
                stillTraining = true;
                continue;
            }
            // There is no skip here: the completion type is still checked and may raise an error,
            // although "30" will replace the status at the end.
            if (!row.completionDate.storage().isNull() && clockOf(row.completionDate).isGreaterThan(_asOfDate))
                stillTraining = true;
            if (!isLatest)
                continue;
            // A code found here replaces the one set by a member that was the latest until now.
            const char* code = statusCode(row, course->_completionKind);
            if (code[0] != '\0') {
                status.setText(code);
            } else if (!row.status.is(CHOICE(EnrolmentStatus, suspended))) {
                // A missing type is reported as a required value, a type that is present but does
                // not fit as a mismatch.
                if (row.completionType.isNull())
                    requireValue(type, identity, AvetmissTarget{9, 13}, row.completionType);
                else
                    addError(type, identity, AvetmissTarget{9, 13}, "The %s does not match the Enrolment Status",
                             row.completionType.model()->title().text());
            }
        }
        if (!seenInitial)
            throw e::Assertion("seenInitial", __FILE__, __LINE__);
        record->proposedCompletionDate = latestEnd;
        if (year >= 2016) {
            // Clearing keeps "no hours recorded" apart from a reported 0.
            if (anyHours)
                record->setUniqueSupervisedHours(hoursSum);
            else
                record->clearUniqueSupervisedHours();
        }
        if (release == ReleaseEight) {
            // One member in training outweighs any code found. A chain of a single didNotStart
            // member has neither, so it gives "85" and no completion date is set here.
            if (stillTraining) {
                record->enrolmentStatus.setText("30");
            } else if (status.isEmpty()) {
                record->enrolmentStatus.setText("85");
            } else {
                record->enrolmentStatus = status;
                record->completionDate = latestEnd;
            }
        }
    } catch (com::Exception& failure) {
        // The context is added to the exception in flight, and the bare throw passes on that same
        // object with its type.
        failure.beginContext();
        failure.add("Unable to export Qualification Victoria");
        throw;
    }
}
