/*
 * Puts a stored template version into a working file, opens it for editing and, when the user
 * saves, adds the edited file to the same report as a new version. The page runs one worker at a
 * time, which loads the version, exports it and fills three holders the page gave it: the report's
 * identity, the file's path and the report's type. threadDidFinish copies path and type into the
 * page. Until then _workingFile is empty, and the body, the menu and saveChanges all go by that.
 */
#include "Report/TemplatePages.h"

#include "Report/Execute.h"
#include "Report/ImportPage.h"
#include "Report/VersionPages.h"
#include "ReportTemplate/TemplateFile.h"
#include "core/comException.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "shell/FrameworkApplication.h"
#include "system/comProgress.h"
#include "toolkit/qvProcess.h"

namespace reports {

namespace {

constexpr int CtrlS = 16467;
constexpr int CtrlD = 16452;

}  // namespace

// ---- EditReportTemplatePage ---------------------------------------------------------------------

EditReportTemplatePage::EditReportTemplatePage(std::int32_t version, var::Identity* result)
    : EntryPage(com::String("Edit {Report} Template")), _version(version), _result(result)
{
    _reportIdentity.adopt(new var::Identity(0));
}

EditReportTemplatePage* EditReportTemplatePage::create(std::int32_t version, var::Identity* result)
{
    // saveChanges writes into the result without testing it, so a null is stopped here.
    if (result == nullptr)
        throw e::Assertion("result", __FILE__, __LINE__);
    return com::autorelease(new EditReportTemplatePage(version, result));
}

void EditReportTemplatePage::dealloc()
{
    _progress.clear();
    _reportIdentity.clear();
    _result.clear();
    _pathHolder.clear();
    _typeHolder.clear();
    EntryPage::dealloc();
}

qv::Thread* EditReportTemplatePage::makeThread()
{
    // No worker starts once a working file is known, while another runs, or before writeBody has
    // made the progress it reports to.
    if (!_workingFile.isEmpty() || _threadRunning || !_progress)
        return nullptr;
    _threadRunning = true;
    _pathHolder = var::String::create();
    _typeHolder = TypeHolder::create(nullptr);
    return EditReportTemplateThread::create(this, _progress, _version, _reportIdentity, _pathHolder, _typeHolder);
}

void EditReportTemplatePage::threadDidFinish(e::Trace* trace)
{
    _threadRunning = false;
    if (trace != nullptr) {
        EntryPage::threadDidFinish(trace);
        return;
    }
    // The holders are read only now that the worker has ended. On a failure they are left alone,
    // so _workingFile stays empty and the menu keeps offering Cancel alone.
    _workingFile = _pathHolder->text();
    _typeItem = _typeHolder->object();
    refresh();
}

void EditReportTemplatePage::writeBody(fabrication::SectWriter& writer)
{
    _progress.clear();
    if (_workingFile.isEmpty())
        _progress = writer.writeProgress();
}

void EditReportTemplatePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (_workingFile.isEmpty()) {
        writer.link(fabrication::noRight(), com::String("Cancel"));
        writer.linkAction().bind(this, &EditReportTemplatePage::leaveClicked);
        return;
    }
    writer.link(fabrication::noRight(), com::String("Save Changes"));
    writer.linkAction().bind(this, &EditReportTemplatePage::saveClicked);
    writer.setShortcut(CtrlS);
    writer.link(fabrication::noRight(), com::String("Discard Changes"));
    writer.linkAction().bind(this, &EditReportTemplatePage::leaveClicked);
    writer.setShortcut(CtrlD);
}

void EditReportTemplatePage::saveChanges()
{
    if (_workingFile.isEmpty())
        return;
    // An earlier save may have left a version's identity here, and the version page below is given
    // this same object.
    _result->setIdentity(0);
    // Both steps of the process share this one object: the version page takes the compressed
    // template, its size and its prompts from it.
    ImportReport* import = ImportReport::create();
    import->setPath(_workingFile);
    import->kind = reportTypeIndex(_typeItem);
    qv::Process* process = qv::Process::create(nullptr);
    process->setCompletion(qv::Page::Completion(this, &EditReportTemplatePage::versionAdded), _result);
    process->appendStep(ImportReportPage::create(import));
    // The worker has set _reportIdentity by now. If it holds 12, the version page refers to report
    // 12 and does not save the import's own record as a new report.
    process->appendStep(EditReportVersionPage::createAdding(_result, _reportIdentity, import));
    process->setName(framework::localize(com::String("Add {ReportVersion}")));
    startProcess(process);
}

// ---- EditReportTemplateThread -------------------------------------------------------------------

EditReportTemplateThread* EditReportTemplateThread::create(qv::Page* page, com::Progress* progress,
                                                           std::int32_t version, var::Identity* reportIdentity,
                                                           var::String* path, TypeHolder* type)
{
    auto* thread = com::autorelease(new EditReportTemplateThread(page));
    thread->_version = version;
    thread->_reportIdentity = reportIdentity;
    thread->_path = path;
    thread->_type = type;
    thread->setProgress(progress);
    return thread;
}

void EditReportTemplateThread::dealloc()
{
    _reportIdentity.clear();
    _path.clear();
    _type.clear();
    qv::Thread::dealloc();
}

std::int32_t EditReportTemplateThread::run(com::Progress* progress)
{
    try {
        com::AutoreleaseScope scope;
        ReportVersionAlter version;
        ReportAlter report;
        loadTemplateVersion(progress, _version, version, report);
        _reportIdentity->setIdentity(report.identity());

        file::Path folder;
        framework::FrameworkApplication::singleton()->temporaryFolder(folder);
        // The folder is named by the version, so version 57 is edited in a folder "57" and two
        // versions of one report, whose files have the same name, do not meet.
        folder.appendName(com::String::formatted("%d", _version));
        if (!folder.folderExists())
            folder.createFolder();
        const file::Path path = templateFileIn(folder, report);

        // A working file the editor still has open holds what the user saved there: it is opened
        // again as it is. Linux would let it be deleted under the editor, so the lock file decides.
        bool keep = lockFileOf(path).fileExists();
        if (!keep && path.fileExists()) {
            try {
                path.deleteFile();
            } catch (com::Exception&) {
                keep = true;
            }
        }
        // Either way the second progress step begins once: exportTemplate begins it itself, so a
        // kept file must do so here.
        if (keep)
            progress->nextStep();
        else
            exportTemplate(progress, version, path);
        path.openDocument();

        // Filled only after the file has been opened, so a failure further up leaves the path
        // empty.
        _path->setText(path);
        _type->setObject(report.type.item());
    } catch (com::Exception& failure) {
        failure.add("Error whilst editing report template");
        throw;
    }
    return 0;
}

}  // namespace reports
