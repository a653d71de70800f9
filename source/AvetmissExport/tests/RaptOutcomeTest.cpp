// The RAPT outcome of a unit, one row a case, and the delivery a recognition outcome reports.
#include <gtest/gtest.h>

#include <string>

#include "Avetmiss/AvetmissCollection.h"
#include "AvetmissExport/RaptOutcome.h"
#include "core/comObject.h"

namespace raptoutcometest {

using Status = RaptUnitStatus;

// Runs raptOutcome over a table of facts and compares the code, the recognition flag and the
// validity of each answer. The rows show which fact wins: mark 20 gives "10" for a withdrawn unit
// and "105" for a proposed one, and gives "1" only where the status settles nothing.
TEST(RaptOutcome, TheStatusThenTheMarkDecide)
{
    struct Case {
        const char* what;
        RaptOutcomeFacts facts;
        const char* code;
        bool recognition;
        bool valid;
    };
    // Sets the status and the mark alone; the other facts keep the defaults of RaptOutcomeFacts,
    // so a row names just what it changes.
    auto facts = [](Status status, const char* outcome = "") {
        RaptOutcomeFacts made;
        made.status = status;
        made.outcome = com::String(outcome);
        return made;
    };
    // Takes the facts by value and hands back the changed copy, so one row cannot affect another.
    // The change is a plain function pointer, which a lambda converts to only when it captures
    // nothing.
    auto with = [](RaptOutcomeFacts made, void (*change)(RaptOutcomeFacts&)) {
        change(made);
        return made;
    };
    // In training, evidenceViaInterimMark gives "55" only without a mark; once hasMark is set as
    // well the answer is "5". A blank or unknown mark gives an empty code with valid false, not a
    // null one, since EXPECT_STREQ compares it with "".
    const Case cases[] = {
        {"withdrawn, no reason", facts(Status::withdrawn, "20"), "10", false, true},
        {"withdrawn, formal reason",
         with(facts(Status::withdrawn),
              [](RaptOutcomeFacts& f) { f.hasCancellationReason = f.cancellationIsFormal = true; }),
         "10", false, true},
        {"withdrawn, informal reason",
         with(facts(Status::withdrawn), [](RaptOutcomeFacts& f) { f.hasCancellationReason = true; }), "11", false,
         true},
        {"did not start", facts(Status::didNotStart), "100", false, true},
        {"proposed", facts(Status::proposed, "20"), "105", false, true},
        {"training, RPL under way",
         with(facts(Status::training), [](RaptOutcomeFacts& f) { f.hasMark = f.rplAssessmentUnderway = true; }), "55",
         false, true},
        {"training, no mark, evidence via interim mark",
         with(facts(Status::training), [](RaptOutcomeFacts& f) { f.evidenceViaInterimMark = true; }), "55", false,
         true},
        {"training, a mark of another type under the policy",
         with(facts(Status::training), [](RaptOutcomeFacts& f) { f.hasMark = f.evidenceViaInterimMark = true; }), "5",
         false, true},
        {"training, no mark", facts(Status::training), "5", false, true},
        {"20", facts(Status::other, "20"), "1", false, true},
        {"30", facts(Status::other, "30"), "2", false, true},
        {"51", facts(Status::other, "51"), "6", true, true},
        {"52", facts(Status::other, "52"), "7", true, true},
        {"53", facts(Status::other, "53"), "15", true, true},
        {"54", facts(Status::other, "54"), "16", true, true},
        {"60", facts(Status::other, "60"), "9", true, true},
        {"65", facts(Status::other, "65"), "9", true, true},
        {"81", facts(Status::other, "81"), "4", false, true},
        {"82", facts(Status::other, "82"), "3", false, true},
        {"42", facts(Status::other, "42"), "100", false, true},
        {"blank", facts(Status::other, ""), "", false, false},
        {"unknown", facts(Status::other, "40"), "", false, false},
    };
    for (const Case& each : cases) {
        const RaptOutcome outcome = raptOutcome(each.facts);
        EXPECT_STREQ(outcome.code, each.code) << each.what;
        EXPECT_EQ(outcome.recognition, each.recognition) << each.what;
        EXPECT_EQ(outcome.valid, each.valid) << each.what;
    }
    // Freedom from fees is narrower than recognition: 51 is a recognition outcome in the table
    // above and still has fees.
    for (const char* code : {"60", "65"})
        EXPECT_TRUE(raptOutcomeHasNoFees(com::String(code))) << code;
    for (const char* code : {"20", "51", ""})
        EXPECT_FALSE(raptOutcomeHasNoFees(com::String(code))) << code;
}

TEST(RaptOutcome, RecognitionOverridesTheDeliveryMethod)
{
    com::AutoreleaseScope scope;
    // The mode fields are filled for release 8 and blank otherwise, so the test shows both that
    // given modes are overwritten and that blank ones stay blank.
    for (bool release8 : {false, true}) {
        AvetmissCollection* owner = AvetmissCollection::create();
        AvetmissRAPTEnrolment* enrolment = owner->addRAPTEnrolment();
        enrolment->deliveryStrategy = com::String("10");
        enrolment->deliveryModePredominant = com::String(release8 ? "I" : "");
        enrolment->deliveryModeSupplementary1 = com::String(release8 ? "E" : "");
        enrolment->deliveryModeSupplementary2 = com::String(release8 ? "W" : "");
        setRecognitionDelivery(*enrolment, release8);
        // The three modes are joined to be checked at once, in order: "Z@@" is Z as the
        // predominant mode and @ in both supplementary ones. The strategy becomes 90 in either
        // release.
        const std::string modes = std::string(enrolment->deliveryModePredominant.text()) +
            enrolment->deliveryModeSupplementary1.text() + enrolment->deliveryModeSupplementary2.text();
        EXPECT_STREQ(enrolment->deliveryStrategy.text(), "90") << release8;
        EXPECT_EQ(modes, release8 ? "Z@@" : "") << release8;
    }
}

}  // namespace raptoutcometest
