// The outcome of a unit in the RAPT enrolment file, from the module enrolment's status and its
// mark, and the delivery fields a recognition outcome reports instead of the delivery method's.
#pragma once

#include <cstdint>

#include "core/comString.h"

class AvetmissExportBaseThread;
struct AvetmissTarget;
class AvetmissRAPTEnrolment;

namespace framework {
class ModelOfChoiceItem;
}

namespace odbc {
class Command;
}

// The module enrolment's status as the outcome reads it: every status not named decides by the
// mark's national outcome.
enum class RaptUnitStatus { withdrawn, didNotStart, proposed, training, other };

struct RaptOutcomeFacts {
    RaptUnitStatus status = RaptUnitStatus::other;
    // The enrolment's cancellation reason, when it has one, and whether it is formal.
    bool hasCancellationReason = false;
    bool cancellationIsFormal = false;
    bool hasMark = false;
    // The mark's type is the RPL assessment under way.
    bool rplAssessmentUnderway = false;
    // The policy's switch: evidence of a unit in training comes through an interim mark.
    bool evidenceViaInterimMark = false;
    // The mark's national outcome code.
    com::String outcome;
};

struct RaptOutcome {
    // Empty when the national outcome has no RAPT outcome.
    const char* code = "";
    bool recognition = false;
    bool valid = true;
};

RaptOutcome raptOutcome(const RaptOutcomeFacts& facts);

// Whether the national outcome reports no fees (the unit was recognised, not trained).
bool raptOutcomeHasNoFees(const com::String& outcome);

// A recognition outcome's delivery: strategy "90" and, from release 8.0 on, predominant mode "Z"
// and both supplementary modes "@".
void setRecognitionDelivery(AvetmissRAPTEnrolment& enrolment, bool release8);

// A number of a RAPT enrolment field (its index in the file) that holds at most `high`: set when
// it lies between 0 and `high`; otherwise the error "The %s (%d) must be between %d and %d" with
// the field's title, held for the record of `type` and `identity`, and the field left empty. The
// run goes on: the file's writer never meets a number wider than its field.
void setRaptNumber(AvetmissExportBaseThread& thread, const framework::ModelOfChoiceItem* type, int32_t identity,
                   int field, int32_t value, int32_t high, int32_t& number, bool& isNull);

// The study reason code that a student's RAPT line reports: that of the student's enrolment with
// the newest enrolment date, then the highest identity, so that every server gives the same;
// empty when the student has no enrolment or that enrolment no study reason.
com::String raptStudentStudyReason(odbc::Command* command, int32_t student);
// The same code checked, "The %s must not be blank" or "The %s must be valid" held for the student
// at `target`, and converted to its RAPT code only when it passed; empty when it did not. A code
// that passed but has no RAPT code fails the conversion.
com::String raptCheckedStudyReason(AvetmissExportBaseThread& thread, int32_t student, AvetmissTarget target);
