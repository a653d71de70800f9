// The grade job: one gradebook grade of the site at a time.
#include "Import/ImportPellamGrade.h"

#include "Import/ImportPellamLog.h"
#include "Import/ImportPellamRubric.h"
#include "ImportPellamSiteRows.h"
#include "io/comStream.h"

namespace {

using pellamsite::Read;

// A gradebook entry is joined to the assignment's own grade by user and assignment, so an entry
// without such a grade is not counted. The joins and conditions match those of GradeSelect and
// must be changed together with them. The placeholders are restart time, restart time, restart id
// and day end.
const ImportPellamMarkingJob::Family Grade = {
    "grade", "Grade",
    "select count(*) from mdl_grade_grades inner join mdl_grade_items on mdl_grade_items.id = mdl_grade_grades.itemid "
    "and mdl_grade_items.itemtype = 'mod' and mdl_grade_items.itemmodule = 'assign' inner join mdl_enrol on "
    "mdl_enrol.courseid = mdl_grade_items.courseid inner join mdl_user_enrolments on mdl_user_enrolments.enrolid = "
    "mdl_enrol.id and mdl_user_enrolments.userid = mdl_grade_grades.userid inner join mdl_user on mdl_user.id = "
    "mdl_grade_grades.userid inner join mdl_assign_grades on mdl_assign_grades.userid = mdl_grade_grades.userid and "
    "mdl_assign_grades.assignment = mdl_grade_items.iteminstance where mdl_user.username like '0____' and "
    "(mdl_grade_items.itemname like 'Submit assessment task for %' OR mdl_grade_items.itemname like 'Submit applied "
    "assessment task for %') and mdl_grade_grades.timemodified is not null and "
    "(FROM_UNIXTIME(mdl_grade_grades.timemodified) > ? or (FROM_UNIXTIME(mdl_grade_grades.timemodified) = ? and "
    "mdl_grade_grades.id > ?)) and FROM_UNIXTIME(mdl_grade_grades.timemodified) < ?",
    false, "Trainer Grade"};

// Brings both sides of one grade in a row: column 8 is the assignment's grade and 9 the
// gradebook's, column 6 who last changed the gradebook entry and 7 who graded the assignment.
// fetchNext compares the first pair and chooses from the second. Order and limit give the entry
// next after the restart point, the id deciding between entries of the same second.
constexpr const char* GradeSelect =
    "select mdl_grade_grades.id, FROM_UNIXTIME(mdl_grade_grades.timemodified), mdl_grade_items.courseid, "
    "mdl_assign_grades.assignment, mdl_user.id, mdl_grade_grades.usermodified, mdl_assign_grades.grader, "
    "mdl_assign_grades.grade, mdl_grade_grades.finalgrade, mdl_grade_grades.feedbackformat, mdl_grade_grades.feedback "
    "from mdl_grade_grades inner join mdl_grade_items on mdl_grade_items.id = mdl_grade_grades.itemid and "
    "mdl_grade_items.itemtype = 'mod' and mdl_grade_items.itemmodule = 'assign' inner join mdl_enrol on "
    "mdl_enrol.courseid = mdl_grade_items.courseid inner join mdl_user_enrolments on mdl_user_enrolments.enrolid = "
    "mdl_enrol.id and mdl_user_enrolments.userid = mdl_grade_grades.userid inner join mdl_user on mdl_user.id = "
    "mdl_grade_grades.userid inner join mdl_assign_grades on mdl_assign_grades.userid = mdl_grade_grades.userid and "
    "mdl_assign_grades.assignment = mdl_grade_items.iteminstance where mdl_user.username like '0____' and "
    "(mdl_grade_items.itemname like 'Submit assessment task for %' OR mdl_grade_items.itemname like 'Submit applied "
    "assessment task for %') and mdl_grade_grades.timemodified is not null and "
    "(FROM_UNIXTIME(mdl_grade_grades.timemodified) > ? or (FROM_UNIXTIME(mdl_grade_grades.timemodified) = ? and "
    "mdl_grade_grades.id > ?)) and FROM_UNIXTIME(mdl_grade_grades.timemodified) < ? order by "
    "mdl_grade_grades.timemodified, mdl_grade_grades.id limit 1";

}  // namespace

ImportPellamGradeJob::ImportPellamGradeJob(ImportPellamCore* core, ImportPellamEvent* event, ImportPellamLog* log)
    : ImportPellamMarkingJob(core, event, log, Grade)
{}

// Returns false when the window is empty, and true with skip set for a grade that needs no
// document. In the skipped case rubric, module, student, trainer and grade are not filled in, so
// the entry must not be written out.
bool ImportPellamGradeJob::fetchNext(bool& skip)
{
    _log->reset();
    _log->type = "Trainer Grade";
    // Emptied before the early returns, so that the message of the preceding grade does not stay
    // behind when this call finds no row or skips one.
    _message = com::String();
    skip = false;
    // Eleven kinds for eleven columns, in the select's order; a column added to the one needs its
    // kind in the other.
    const std::vector<pellamsite::SiteRow> rows =
        pellamsite::windowRows(_core->siteQuery(), _restartModified, _restartId, _core->dayEnd(), GradeSelect,
                               {Read::Number, Read::Time, Read::Number, Read::Number, Read::Number, Read::Number,
                                Read::Number, Read::Number, Read::Number, Read::Number, Read::Memo});
    if (rows.empty())
        return false;
    const pellamsite::SiteRow& row = rows.front();
    takeRow(row.number(1), row.times.at(2));
    ImportPellamRubric* rubric = nullptr;
    // Asked before the comparison because a rubric exempts the grade from being skipped.
    const bool hasRubric = _core->findRubric(rubric, row.number(4));
    // Left out before any look-up: a grade the gradebook only copied from the assignment.
    const std::int32_t assignment = row.isNull(8) ? 0 : row.number(8);
    // A null counts as 0 on both sides. Assignment 3 and gradebook 3 are skipped, and so are null
    // and 0; assignment 3 and gradebook 2 go on. With a rubric, 3 and 3 go on too.
    const std::int32_t gradebook = row.isNull(9) ? 0 : row.number(9);
    if (!hasRubric && assignment == gradebook) {
        skip = true;
        return true;
    }
    // Set after the skip test, together with the rest of the entry, and explicitly to null where
    // the assignment has no rubric.
    _log->rubric = hasRubric ? rubric : nullptr;
    // From here on an unknown course, student or trainer throws. As skipped grades have returned
    // by now, a copied grade of an unknown course raises no failure.
    _log->module = _core->moduleById(row.number(3));
    _log->student = _core->studentById(row.number(5));
    // Whoever changed the gradebook entry is preferred if known as a trainer; otherwise the
    // assignment's grader is taken. If that id is unknown too, trainerById throws.
    _log->trainer =
        _core->hasTrainer(row.number(6)) ? _core->trainerById(row.number(6)) : _core->trainerById(row.number(7));
    // The gradebook's grade is what gets reported, not the assignment's. The null test goes along
    // separately, so that gradeOf can tell a missing grade from a 0.
    _log->grade = gradeOf(row.isNull(9), row.number(9));
    // Text from column 11, format from column 10.
    _message = pellamsite::htmlOf(row, 11, 10);
    return true;
}

void ImportPellamGradeJob::writeDocument(com::Progress* progress)
{
    com::StreamWriter* html = beginHtml("grade", progress);
    writeHtmlHead(html, "Trainer Grade");
    beginHtmlTable(html);
    writeDateStudentUnitTrainerRows(html);
    // Written with or without a rubric, unlike in the feedback job: the gradebook's grade stands
    // on its own here, and no rubric table follows.
    writeGradeRow(html);
    endHtmlTable(html);
    writeMessageAndAttachments(html, false);
    writeHtmlTail(html);
    convertHtmlToPdf(progress);
}

void ImportPellamGradeJob::writeQueue(com::Progress* progress)
{
    beginDocument("Trainer Feedback", progress);
    // The wording follows the grade, with the plain "Grade" for anything but the two competence
    // results.
    addTitlePageRow(_log->grade == ImportPellamLog::Competent             ? "Grade as Competent"
                        : _log->grade == ImportPellamLog::NotYetCompetent ? "Grade as Not Competent"
                                                                          : "Grade",
                    progress);
    // The title page is all that is added between beginning and queueing the archive; this job
    // adds no files.
    beginArchive(progress);
    addTitlePageToArchive(progress);
    queueArchive(progress);
}
