// The submission job: one submitted assessment of the site at a time.
#include "Import/ImportPellamSubmission.h"

#include "Import/ImportPellamLog.h"
#include "ImportPellamSiteRows.h"
#include "io/comStream.h"

namespace {

using pellamsite::Read;

const ImportPellamMarkingJob::Family Submission = {
    "submission", "Submission",
    "select count(*) from mdl_assign_submission inner join mdl_assign on mdl_assign.id = "
    "mdl_assign_submission.assignment inner join mdl_enrol on mdl_enrol.courseid = mdl_assign.course inner join "
    "mdl_user_enrolments on mdl_user_enrolments.enrolid = mdl_enrol.id and mdl_user_enrolments.userid = "
    "mdl_assign_submission.userid inner join mdl_user on mdl_user.id = mdl_assign_submission.userid where "
    "mdl_assign_submission.status = 'submitted' and mdl_user.username like '0____' and "
    "(FROM_UNIXTIME(mdl_assign_submission.timemodified) > ? or (FROM_UNIXTIME(mdl_assign_submission.timemodified) = ? "
    "and mdl_assign_submission.id > ?)) and FROM_UNIXTIME(mdl_assign_submission.timemodified) < ?",
    true, "Assessment Submitted"};

constexpr const char* SubmissionSelect =
    "select mdl_assign_submission.id, FROM_UNIXTIME(mdl_assign_submission.timemodified), mdl_assign.course, "
    "mdl_user.id, mdl_assignsubmission_onlinetext.onlineformat, mdl_assignsubmission_onlinetext.onlinetext from "
    "mdl_assign_submission inner join mdl_assign on mdl_assign.id = mdl_assign_submission.assignment inner join "
    "mdl_enrol on mdl_enrol.courseid = mdl_assign.course inner join mdl_user_enrolments on "
    "mdl_user_enrolments.enrolid = mdl_enrol.id and mdl_user_enrolments.userid = mdl_assign_submission.userid inner "
    "join mdl_user on mdl_user.id = mdl_assign_submission.userid left join mdl_assignsubmission_onlinetext on "
    "mdl_assignsubmission_onlinetext.submission = mdl_assign_submission.id where mdl_assign_submission.status = "
    "'submitted' and mdl_user.username like '0____' and (FROM_UNIXTIME(mdl_assign_submission.timemodified) > ? or "
    "(FROM_UNIXTIME(mdl_assign_submission.timemodified) = ? and mdl_assign_submission.id > ?)) and "
    "FROM_UNIXTIME(mdl_assign_submission.timemodified) < ? order by mdl_assign_submission.timemodified, "
    "mdl_assign_submission.id limit 1";

}  // namespace

ImportPellamSubmissionJob::ImportPellamSubmissionJob(ImportPellamCore* core, ImportPellamEvent* event,
                                                     ImportPellamLog* log)
    : ImportPellamMarkingJob(core, event, log, Submission)
{}

bool ImportPellamSubmissionJob::fetchNext(bool& skip)
{
    _log->reset();
    _log->type = "Assessment Submitted";
    newLists();
    skip = false;
    const std::vector<pellamsite::SiteRow> rows =
        pellamsite::windowRows(_core->siteQuery(), _restartModified, _restartId, _core->dayEnd(), SubmissionSelect,
                               {Read::Number, Read::Time, Read::Number, Read::Number, Read::Number, Read::Memo});
    if (rows.empty())
        return false;
    const pellamsite::SiteRow& row = rows.front();
    takeRow(row.number(1), row.times.at(2));
    _log->module = _core->moduleById(row.number(3));
    _log->student = _core->studentById(row.number(4));
    _message = pellamsite::htmlOf(row, 6, 5);
    _core->loadComments(*_comments, "submission_comments", _log->itemId);
    _core->loadFiles(*_files, "assignsubmission_file", "submission_files", _log->itemId);
    return true;
}

void ImportPellamSubmissionJob::writeDocument(com::Progress* progress)
{
    com::StreamWriter* html = beginHtml("submission", progress);
    writeHtmlHead(html, "Assessment Submitted");
    beginHtmlTable(html);
    writeDateStudentUnitRows(html);
    endHtmlTable(html);
    writeMessageAndAttachments(html, true);
    if (_comments->count() > 0) {
        writeHtmlHeading(html, "Comments");
        beginHtmlTable(html);
        html->writeString("<tr>\n<th>Comment</th>\n<th>Date</th>\n<th>Author</th>\n</tr>\n");
        adt::List<ImportPellamComment>::Iterate each(_comments.get());
        ImportPellamComment* comment = nullptr;
        while (each.next(comment)) {
            html->writeString(com::String::formatted(
                "<tr>\n<td>%s</td>\n<td>%s</td>\n<td>%s</td>\n</tr>\n", comment->text.cString(),
                dateTimeText(comment->created).cString(),
                comment->author() != nullptr ? escapeHtml(comment->author()->name).cString() : ""));
        }
        endHtmlTable(html);
    }
    writeHtmlTail(html);
    convertHtmlToPdf(progress);
}

void ImportPellamSubmissionJob::writeQueue(com::Progress* progress)
{
    beginDocument("Assessments Submitted", progress);
    addTitlePageRow("Submission Cover Sheet", progress);
    addFiles(progress, false);
    beginArchive(progress);
    addTitlePageToArchive(progress);
    addFiles(progress, true);
    queueArchive(progress);
}
