// The feedback job: one assignment grading of the site at a time.
#include "Import/ImportPellamFeedback.h"

#include "Import/ImportPellamLog.h"
#include "Import/ImportPellamRubric.h"
#include "ImportPellamSiteRows.h"
#include "io/comStream.h"

namespace {

using pellamsite::Read;

// Its four placeholders are filled in the order restart time, restart time, restart id, day end.
// The joins and conditions are those of FeedbackSelect below, save for that query's left join to
// the comments. A change to a name pattern or the time window must be made in both, or the count
// no longer speaks of the rows that are fetched.
const ImportPellamMarkingJob::Family Feedback = {
    "feedback", "Feedback",
    "select count(*) from mdl_assign_grades inner join mdl_assign on mdl_assign.id = mdl_assign_grades.assignment "
    "inner join mdl_enrol on mdl_enrol.courseid = mdl_assign.course inner join mdl_user_enrolments on "
    "mdl_user_enrolments.enrolid = mdl_enrol.id and mdl_user_enrolments.userid = mdl_assign_grades.userid inner join "
    "mdl_user on mdl_user.id = mdl_assign_grades.userid where mdl_user.username like '0____' and (mdl_assign.name "
    "like 'Submit assessment task for %' OR mdl_assign.name like 'Submit applied assessment task for %') and "
    "(FROM_UNIXTIME(mdl_assign_grades.timemodified) > ? or (FROM_UNIXTIME(mdl_assign_grades.timemodified) = ? and "
    "mdl_assign_grades.id > ?)) and FROM_UNIXTIME(mdl_assign_grades.timemodified) < ?",
    true, "Trainer Feedback"};

// Each call takes the one grading that follows the restart point, ordered by time and then id.
// With the restart at 10:00:00 and id 7, a grading of the same second with id 9 comes next, before
// one of 10:00:01; without the id test, gradings that share a second would be lost. The left join
// keeps a grading without a comment, whose format and text are then null. fetchNext reads the nine
// columns by position, so their order is fixed.
constexpr const char* FeedbackSelect =
    "select mdl_assign_grades.id, FROM_UNIXTIME(mdl_assign_grades.timemodified), mdl_assign.course, mdl_assign.id, "
    "mdl_user.id, mdl_assign_grades.grader, mdl_assign_grades.grade, mdl_assignfeedback_comments.commentformat, "
    "mdl_assignfeedback_comments.commenttext from mdl_assign_grades inner join mdl_assign on mdl_assign.id = "
    "mdl_assign_grades.assignment inner join mdl_enrol on mdl_enrol.courseid = mdl_assign.course inner join "
    "mdl_user_enrolments on mdl_user_enrolments.enrolid = mdl_enrol.id and mdl_user_enrolments.userid = "
    "mdl_assign_grades.userid inner join mdl_user on mdl_user.id = mdl_assign_grades.userid left join "
    "mdl_assignfeedback_comments on mdl_assignfeedback_comments.grade = mdl_assign_grades.id where "
    "mdl_user.username like '0____' and (mdl_assign.name like 'Submit assessment task for %' OR mdl_assign.name like "
    "'Submit applied assessment task for %') and (FROM_UNIXTIME(mdl_assign_grades.timemodified) > ? or "
    "(FROM_UNIXTIME(mdl_assign_grades.timemodified) = ? and mdl_assign_grades.id > ?)) and "
    "FROM_UNIXTIME(mdl_assign_grades.timemodified) < ? order by mdl_assign_grades.timemodified, mdl_assign_grades.id "
    "limit 1";

// The site's course whose assignments are no unit's.
constexpr std::int32_t SkippedCourse = 225;

}  // namespace

ImportPellamFeedbackJob::ImportPellamFeedbackJob(ImportPellamCore* core, ImportPellamEvent* event, ImportPellamLog* log)
    : ImportPellamMarkingJob(core, event, log, Feedback)
{}

// False means that the window holds no further grading. True with skip set means that a row was
// taken but is to be passed over, so the caller has to test skip before it writes anything.
bool ImportPellamFeedbackJob::fetchNext(bool& skip)
{
    _log->reset();
    _log->type = "Trainer Feedback";
    newLists();
    skip = false;
    // The kinds listed stand in the order of the select's columns, nine for nine. The row is then
    // read with positions that start at 1: number(1) is the grading's id and times.at(2) its time.
    const std::vector<pellamsite::SiteRow> rows =
        pellamsite::windowRows(_core->siteQuery(), _restartModified, _restartId, _core->dayEnd(), FeedbackSelect,
                               {Read::Number, Read::Time, Read::Number, Read::Number, Read::Number, Read::Number,
                                Read::Number, Read::Number, Read::Memo});
    if (rows.empty())
        return false;
    const pellamsite::SiteRow& row = rows.front();
    // Comes before the test for the skipped course, so that a row passed over is handed to takeRow
    // as well.
    takeRow(row.number(1), row.times.at(2));
    // Has to stand before moduleById, which throws for a course it does not hold and would turn
    // the skip into a failure.
    if (row.number(3) == SkippedCourse) {
        skip = true;
        return true;
    }
    _log->module = _core->moduleById(row.number(3));
    // Looked up by the assignment's id in column 4. Whether a rubric is found decides the grade,
    // the loading of the remarks and which table writeDocument puts out.
    ImportPellamRubric* rubric = nullptr;
    if (_core->findRubric(rubric, row.number(4)))
        _log->rubric = rubric;
    // Both look-ups throw on an unknown id, so from here on the entry has a student and a trainer.
    _log->student = _core->studentById(row.number(5));
    _log->trainer = _core->trainerById(row.number(6));
    // A rubric's grading is its remarks: no grade of its own.
    _log->grade = _log->rubric != nullptr ? gradeOf(false, 4) : gradeOf(row.isNull(7), row.number(7));
    // The text's column comes first, the format's second: 9 and 8, against their order in the
    // select.
    _message = pellamsite::htmlOf(row, 9, 8);
    _core->loadFiles(*_files, "assignfeedback_file", "feedback_files", _log->itemId);
    if (_log->rubric != nullptr)
        _core->loadRubricRemarks();
    return true;
}

void ImportPellamFeedbackJob::writeDocument(com::Progress* progress)
{
    com::StreamWriter* html = beginHtml("feedback", progress);
    writeHtmlHead(html, "Trainer Feedback");
    beginHtmlTable(html);
    writeDateStudentUnitTrainerRows(html);
    // Either the grade row or the rubric table is written, never both. The table has to wait until
    // endHtmlTable has closed the first one.
    if (_log->rubric == nullptr)
        writeGradeRow(html);
    endHtmlTable(html);
    if (_log->rubric != nullptr)
        writeRubricTable(html);
    writeMessageAndAttachments(html, true);
    writeHtmlTail(html);
    // Comes last, since the conversion needs the page complete with its tail.
    convertHtmlToPdf(progress);
}

void ImportPellamFeedbackJob::writeQueue(com::Progress* progress)
{
    beginDocument("Trainer Feedback", progress);
    // A grade that is neither Competent nor NotYetCompetent falls through to the plain "Feedback",
    // so an ungraded remark still gets its row.
    addTitlePageRow(_log->grade == ImportPellamLog::Competent             ? "Feedback as Competent"
                        : _log->grade == ImportPellamLog::NotYetCompetent ? "Feedback as Not Competent"
                                                                          : "Feedback",
                    progress);
    // The files are gone through twice, with only the flag differing: here before the archive is
    // begun, and below with true once the title page is in it.
    addFiles(progress, false);
    beginArchive(progress);
    addTitlePageToArchive(progress);
    addFiles(progress, true);
    queueArchive(progress);
}
