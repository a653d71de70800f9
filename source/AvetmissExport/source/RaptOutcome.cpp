/*
 * Turns the state of a student's unit into the outcome code of a RAPT enrolment record and
 * supplies other values for that record and the student's. raptOutcome works from the facts it is
 * given alone, deciding by status first and by a table of marks last. The study reason functions
 * both read the student's newest enrolment through withStudyReason, one returning the stored code
 * and the other checking and translating it. Values that fail a check are reported through the
 * export thread and left empty or null.
 */
#include "AvetmissExport/RaptOutcome.h"

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissRecord.h"
#include "Avetmiss/RaptStudyReason.h"
#include "AvetmissExport/AvetmissExportBaseThread.h"
#include "definition/schemaHandles.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTableField.h"

namespace {

struct ByMark {
    const char* outcome;
    const char* code;
    bool recognition;
};

// Each outcome occurs once, so the order of rows is free. "51" gives code "6" with recognition;
// "60" and "65" share code "9".
constexpr ByMark Marks[] = {
    {"20", "1", false}, {"30", "2", false}, {"51", "6", true},    {"52", "7", true},
    {"53", "15", true}, {"54", "16", true}, {"60", "9", true},    {"65", "9", true},
    {"81", "4", false}, {"82", "3", false}, {"42", "100", false},
};

// A student's enrolments, newest enrolment date first, then the highest identity.
class StudyReasons : public fabrication::Query {
public:
    StudyReasons()
        : Query(schema::table::Enrolment), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
          student(*this, schema::column::Enrolment_student), studyReason(*this, schema::column::Enrolment_studyReason),
          newest(*this, fabrication::Sort::Identity, true), _byDate(newest, enrolmentDate, true)
    {}
    fabrication::DateValue enrolmentDate;
    fabrication::ReferValue student;
    fabrication::ClassificationValue studyReason;
    fabrication::Sort newest;

private:
    // Must stay declared after newest and enrolmentDate: members are built in declaration order
    // and this one is given both.
    fabrication::SortBy _byDate;
};

}  // namespace

RaptOutcome raptOutcome(const RaptOutcomeFacts& facts)
{
    switch (facts.status) {
    case RaptUnitStatus::withdrawn:
        // Only an informal cancellation with a reason gives "11"; with no reason recorded the
        // formal flag is not consulted and the code is "10".
        return RaptOutcome{!facts.hasCancellationReason || facts.cancellationIsFormal ? "10" : "11"};
    case RaptUnitStatus::didNotStart: return RaptOutcome{"100"};
    case RaptUnitStatus::proposed: return RaptOutcome{"105"};
    case RaptUnitStatus::training:
        // The mark decides which flag counts. With a mark and no RPL assessment underway the code
        // is "5", even if evidence came by an interim mark.
        if (facts.hasMark ? facts.rplAssessmentUnderway : facts.evidenceViaInterimMark)
            return RaptOutcome{"55"};
        return RaptOutcome{"5"};
    case RaptUnitStatus::other: break;
    }
    for (const ByMark& each : Marks)
        if (facts.outcome.equalsText(each.outcome))
            return RaptOutcome{each.code, each.recognition};
    // An outcome that is not in the table gives an empty code rather than an error.
    return RaptOutcome{"", false, false};
}

// Expects the outcome of the mark, not the code from raptOutcome, which has already turned both
// values into "9".
bool raptOutcomeHasNoFees(const com::String& outcome) { return outcome.equalsText("60") || outcome.equalsText("65"); }

void setRecognitionDelivery(AvetmissRAPTEnrolment& enrolment, bool release8)
{
    enrolment.deliveryStrategy = com::String("90");
    if (!release8)
        return;
    enrolment.deliveryModePredominant = com::String("Z");
    enrolment.deliveryModeSupplementary1 = com::String("@");
    enrolment.deliveryModeSupplementary2 = com::String("@");
}

// Both ends of the range are valid. With a high of 100 the value 100 is stored, while 101 is
// reported and leaves 0 with the null flag set.
void setRaptNumber(AvetmissExportBaseThread& thread, const framework::ModelOfChoiceItem* type, int32_t identity,
                   int field, int32_t value, int32_t high, int32_t& number, bool& isNull)
{
    constexpr int RaptEnrolmentFile = 11;
    if (value < 0 || value > high) {
        thread.addError(type, identity, AvetmissTarget{RaptEnrolmentFile, field},
                        "The %s (%d) must be between %d and %d", AvetmissCollection::field(RaptEnrolmentFile, field),
                        int(value), 0, int(high));
        number = 0;
        isNull = true;
        return;
    }
    number = value;
    isNull = false;
}

namespace {

// The study reason of the student's newest enrolment, handed to `use` while the row is read.
template <class Use>
void withStudyReason(odbc::Command* command, int32_t student, Use use)
{
    com::AutoreleaseScope scope;
    StudyReasons enrolments;
    enrolments.student.whereEquals(student);
    enrolments.selectUsing(command, &enrolments.newest, nullptr, 1, 0);
    // The value belongs to the query, so it is handed over before the close. Without an enrolment
    // a fresh query lends its unset value; that temporary lives until the call returns.
    if (enrolments.fetch())
        use(enrolments.studyReason);
    else
        use(StudyReasons().studyReason);
    enrolments.close();
}

}  // namespace

com::String raptStudentStudyReason(odbc::Command* command, int32_t student)
{
    com::String code("");
    withStudyReason(command, student, [&](const fabrication::ClassificationValue& reason) { code = reason.code(); });
    return code;
}

com::String raptCheckedStudyReason(AvetmissExportBaseThread& thread, int32_t student, AvetmissTarget target)
{
    const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, student);
    com::String rapt("");
    withStudyReason(thread.command(), student, [&](const fabrication::ClassificationValue& reason) {
        // Each early return leaves the result empty, so the caller gets a code only for a reason
        // that is present and known.
        if (!thread.requireText(type, student, target, reason))
            return;
        if (!reason.isKnown()) {
            thread.requireValidCode(type, student, target, reason);
            return;
        }
        rapt = raptStudyReason(reason.code());
    });
    return rapt;
}
