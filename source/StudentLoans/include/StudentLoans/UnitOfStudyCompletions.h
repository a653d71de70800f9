// The unit-of-study completion runs of a submission (VetFeeHelpUc): the generation run, which
// records in the submission every unit-of-study enrolment whose completion the loan scheme has not
// been told, or whose mark changed since it was told, and the export run, which writes the
// submission's VCU file through HEPCAT_UC.
//
// A unit qualifies only when it has an invoice notice line that is not a credit transfer: an
// existence test over its lines (NoticeLineTest), so that a unit on two notices is one row and a
// unit with a credit-transfer line beside a normal one still counts once.
//
// Both runs are qv::Threads bound to their page. The generation reads through the application's
// query connection and saves each row in a committed transaction of its own on a write command of
// the run, so a stop or a failure keeps the rows made before it; the export writes nothing until
// the whole file is written.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"
#include "toolkit/qvLightbox.h"

namespace com {
class Progress;
}
namespace odbc {
class Command;
}
namespace qv {
class Page;
}

namespace studentloans {

// "The unit-of-study enrolment has a notice line that is not a credit transfer", for a query or
// reference over UnitOfStudyEnrolment.
class NoticeLineTest : public fabrication::SubQuery {
public:
    explicit NoticeLineTest(fabrication::ValueContainer& unitOfStudyEnrolment);
    ~NoticeLineTest() override;
    // Adds the test to the container's conditions.
    void require();

private:
    fabrication::SubQuery _line;
    fabrication::BooleanValue _creditTransfer;
};

// Adds the submission's rows (VetFeeHelpUcUnitOfStudy): every unit whose census date is on or
// before the submission's date and that was never reported (and did start), or whose mark differs
// from the one last reported. One committed transaction a row on `command`; `progress` counts a
// row each (a stop request ends the run there). A unit whose last report is in this very
// submission with another mark stops the run with "%s is already in this submission with another
// mark".
void generateUnitOfStudyCompletions(odbc::Command* command, std::int32_t submission, com::Progress* progress);

}  // namespace studentloans

class VetFeeHelpUcGenerateThread : public qv::Thread {
public:
    static VetFeeHelpUcGenerateThread* create(qv::Page* page, com::Progress* progress, std::int32_t submission);
    void dealloc() override;
    std::int32_t run(com::Progress* progress) override;

private:
    VetFeeHelpUcGenerateThread(qv::Page* page, std::int32_t submission);

    com::Retained<odbc::Command> _command;
    std::int32_t _submission;
};

class VetFeeHelpUcExportThread : public qv::Thread {
public:
    static VetFeeHelpUcExportThread* create(qv::Page* page, com::Progress* progress, std::int32_t submission);
    void dealloc() override;
    std::int32_t run(com::Progress* progress) override;

private:
    VetFeeHelpUcExportThread(qv::Page* page, std::int32_t submission);

    std::int32_t _submission;
};
