/*
 * Saves a new report row, under a given submission, for each unit-of-study enrolment that has not
 * been reported yet or whose mark has changed since its last report. Report rows form a chain per
 * enrolment through their previous link; the query finds the end of the chain and the loop appends
 * to it. The generating thread takes a command and runs that loop, which commits one enrolment at
 * a time, so rows saved before a failure stay. The exporting thread hands its submission's
 * identity to the writer.
 */
#include "StudentLoans/UnitOfStudyCompletions.h"

#include "Application/Application.h"
#include "StudentLoans/HEPCAT_UC.h"
#include "StudentLoansSchema.h"
#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/VetFeeHelpUcAlter.h"
#include "recordclasses/alter/VetFeeHelpUcUnitOfStudyAlter.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "system/comProgress.h"
#include "toolkit/qvPageController.h"

namespace studentloans {

NoticeLineTest::NoticeLineTest(fabrication::ValueContainer& unitOfStudyEnrolment)
    : SubQuery(unitOfStudyEnrolment, schema::column::UnitOfStudyEvent_unitOfStudyEnrolment),
      _line(*this, schema::column::VetFeeHelpInUnitOfStudy_unitOfStudy),
      _creditTransfer(_line, schema::column::VetFeeHelpInUnitOfStudy_creditTransfer)
{}

NoticeLineTest::~NoticeLineTest() = default;

// An enrolment passes when it has an event that in turn has a line whose credit transfer is false.
// The test is nested from the inside out: the line's condition goes into the event's conditions
// before the event's own test goes to the enclosing query. Clearing both levels first keeps a
// second call from piling up conditions.
void NoticeLineTest::require()
{
    _line.Where::clear();
    _line.addBooleanEquals(_creditTransfer, false);
    Where::clear();
    _line.whereExists();
    whereExists();
}

namespace {

// The units the run may report, with the last report of each: the one no later report names.
class CompletionCandidates : public fabrication::Query {
public:
    CompletionCandidates()
        : Query(schema::table::UnitOfStudyEnrolment),
          censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
          mark(*this, schema::column::UnitOfStudyEnrolment_mark),
          status(*this, schema::column::UnitOfStudyEnrolment_status),
          unit(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
          unitIdentifier(unit, schema::column::UnitOfStudy_identifier),
          enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
          student(enrolment, schema::column::Enrolment_student),
          studentIdentifier(student, schema::column::Student_identifier),
          latest(*this, schema::column::VetFeeHelpUcUnitOfStudy_unitOfStudy),
          latestMark(latest, schema::column::VetFeeHelpUcUnitOfStudy_mark),
          latestSubmission(latest, schema::column::VetFeeHelpUcUnitOfStudy_submission), lines(*this)
    {}
    // Sets the whole condition afresh, so it has to run before count() and select(). Each selected
    // enrolment comes with at most its latest report, which is null when it has none.
    void restrict(const com::Clock& date)
    {
        // Where::close ends a bracket (Query::close would end a selection).
        Where::clear();
        // With reports 5, 8 (previous 5) and 12 (previous 8), 5 and 8 are named by a later row, so
        // only 12 is joined.
        latest.whereNotExists(schema::column::VetFeeHelpUcUnitOfStudy_previous);
        addDateCompare(censusDate, fabrication::Comparison(4), date);
        // The argument of open() says how a bracket's terms combine: false where one of them is
        // enough, true where all must hold. The cases below exclude each other on null, so joining
        // them the other way would select nothing.
        open(false);
        {
            // Never reported: taken unless the student did not start.
            open(true);
            addNull(latest);
            addChoiceNotEquals(status, CHOICE(UnitOfStudyEnrolmentStatus, didNotStart));
            Where::close();
            // Reported before: the status is not tested here, only whether the mark differs from
            // the one last reported.
            open(true);
            addNotNull(latest);
            open(false);
            {
                // In SQL a comparison with null is never true, so the inequality alone would miss
                // a mark that was set or withdrawn since the last report. An enrolment reported
                // without a mark and now marked is caught by the second bracket.
                open(true);
                addNull(mark);
                addNotNull(latestMark);
                Where::close();
                open(true);
                addNotNull(mark);
                addNull(latestMark);
                Where::close();
                addChoiceNotEqualsValue(mark, latestMark);
            }
            Where::close();
            Where::close();
        }
        Where::close();
        // Stands outside the brackets, so it applies to new and changed enrolments alike, and
        // after clear(), which would drop it.
        lines.require();
    }

    // Members are constructed in the order declared, so a value reached through another, such as
    // unitIdentifier through unit, must be declared after it.
    fabrication::DateValue censusDate;
    fabrication::ChoiceValue mark;
    fabrication::ChoiceValue status;
    fabrication::ReferValue unit;
    fabrication::IdentifierValue unitIdentifier;
    fabrication::ReferValue enrolment;
    fabrication::ReferValue student;
    fabrication::IdentifierValue studentIdentifier;
    fabrication::ReverseValue latest;
    fabrication::ChoiceValue latestMark;
    fabrication::ReferValue latestSubmission;
    NoticeLineTest lines;
};

}  // namespace

void generateUnitOfStudyCompletions(odbc::Command* command, std::int32_t submission, com::Progress* progress)
{
    VetFeeHelpUcAlter loaded;
    loaded.loadUsing(command, submission);
    CompletionCandidates candidates;
    candidates.restrict(loaded.date.storage().clock());
    // Counted before the selection starts, so that the progress step knows its total from the
    // first item.
    const std::int32_t total = candidates.count();
    com::Progress* step =
        progress != nullptr ? progress->stepOfItems(com::String("Unit of Study"), com::String("#"), total) : nullptr;
    candidates.select();
    fabrication::QueryClosing closing(candidates);
    VetFeeHelpUcUnitOfStudyAlter row;
    while (candidates.fetch()) {
        // Temporaries of one row are released before the next, so a long run does not gather them.
        com::AutoreleaseScope scope;
        if (step != nullptr)
            step->nextItem();
        // Being selected with its latest report in this very submission means that the mark has
        // changed since. Running twice with an unchanged mark selects nothing the second time; if
        // the mark was altered in between, the run stops here.
        if (!candidates.latest.isNull() && candidates.latestSubmission.identity() == submission) {
            e::Failure failure(com::String::formatted("%s is already in this submission with another mark",
                                                      candidates.unitIdentifier.displayText().cString()));
            failure.add(" - Student: %s", candidates.studentIdentifier.displayText().cString());
            throw failure;
        }
        odbc::Transaction transaction(command);
        // One row object serves the whole loop, so the previous enrolment's values must go first.
        row.reset();
        row.mark.assign(candidates.mark);
        row.unitOfStudy.storeIdentity(candidates.identity());
        // A first report ends with its link cleared. A later one names the report it follows,
        // which thereby stops being the latest.
        row.previous.storeIdentity(candidates.latest.isNull() ? 0 : candidates.latest.identity());
        if (candidates.latest.isNull())
            row.previous.clearIdentity();
        row.submission.storeIdentity(submission);
        row.save(transaction);
        transaction.commit();
    }
}

}  // namespace studentloans

// ---- VetFeeHelpUcGenerateThread -----------------------------------------------------------------

VetFeeHelpUcGenerateThread::VetFeeHelpUcGenerateThread(qv::Page* page, std::int32_t submission)
    : qv::Thread(page), _submission(submission)
{}

VetFeeHelpUcGenerateThread* VetFeeHelpUcGenerateThread::create(qv::Page* page, com::Progress* progress,
                                                               std::int32_t submission)
{
    auto* thread = com::autorelease(new VetFeeHelpUcGenerateThread(page, submission));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

void VetFeeHelpUcGenerateThread::dealloc()
{
    // Released before the base's dealloc, after which this object must not be touched.
    _command.clear();
    qv::Thread::dealloc();
}

std::int32_t VetFeeHelpUcGenerateThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    try {
        {
            // A save for each unit of study, on the one command of the run.
            com::AutoreleaseScope taking;
            // The field keeps the command while the inner scope drops what was made in fetching
            // it, before the long run begins.
            _command = Application::singleton()->database()->alterCommandForRun();
        }
        studentloans::generateUnitOfStudyCompletions(_command.get(), _submission, progress);
    } catch (com::Exception& failure) {
        // Adds the context to the caught exception itself; the bare throw then passes on that same
        // object with its original message.
        failure.beginContext();
        failure.add("%s", "Could not check for more Units of Study");
        throw;
    }
    return 0;
}

// ---- VetFeeHelpUcExportThread -------------------------------------------------------------------

VetFeeHelpUcExportThread::VetFeeHelpUcExportThread(qv::Page* page, std::int32_t submission)
    : qv::Thread(page), _submission(submission)
{}

VetFeeHelpUcExportThread* VetFeeHelpUcExportThread::create(qv::Page* page, com::Progress* progress,
                                                           std::int32_t submission)
{
    auto* thread = com::autorelease(new VetFeeHelpUcExportThread(page, submission));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

void VetFeeHelpUcExportThread::dealloc() { qv::Thread::dealloc(); }

// The progress is not used, and a failure of the writer leaves here without added context.
std::int32_t VetFeeHelpUcExportThread::run(com::Progress*)
{
    com::AutoreleaseScope scope;
    HEPCAT_UC writer;
    writer.write(_submission);
    return 0;
}
