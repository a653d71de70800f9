// A version's stored template as an ordinary file: the page that exports it into a working file,
// opens it in its editor and, on "Save Changes", takes the file back in as a new current version
// of the report; and the page that puts a copy into the documents folder's "Report Templates" and
// opens it.
//
// Each version has its own working folder (the temporary folder's sub-folder named by the
// version's identity), so two versions of one report never share a working file. While the
// editor's lock file (".~lock.<name>#") lies beside a working file the file is in use: it is
// opened again as it is, never rewritten, so edits the user saved but did not take in yet are
// kept; a copy in "Report Templates" that is in use is not replaced and the open fails.
//
// The workers fill the holders they share with their page; the page reads them only after the
// toolkit has reported the worker's end. Working files are never removed by these pages.
#pragma once

#include <cstdint>

#include "entries/EntryPage.h"
#include "io/filePath.h"
#include "toolkit/qvPageController.h"
#include "values/varPointer.h"
#include "values/varVariable.h"

namespace com {
class Progress;
}
namespace framework {
class ModelOfChoiceItem;
}
namespace qv {
class Link;
}

namespace reports {

// The working file's name of a report: the name with each of < > : " / \ | . made "_", then the
// extension of the report's type; e::ShouldNotGetHere for a type that is no report kind.
com::String templateFileName(const com::String& reportName, framework::ModelOfChoiceItem* type);
// The lock file an office program keeps beside a file it has open.
file::Path lockFileOf(const file::Path& path);

using TypeHolder = var::Pointer<framework::ModelOfChoiceItem>;

class EditReportTemplatePage : public fabrication::EntryPage {
public:
    // e::Assertion "result" without one; autoreleased.
    static EditReportTemplatePage* create(std::int32_t version, var::Identity* result);
    void dealloc() override;

    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // Takes the working file in as a new version of the report, in a process of its own.
    void saveChanges();

    const file::Path& workingFile() const { return _workingFile; }
    var::Identity* result() const { return _result; }
    var::Identity* reportIdentity() const { return _reportIdentity; }

private:
    EditReportTemplatePage(std::int32_t version, var::Identity* result);
    void saveClicked(qv::Link*) { saveChanges(); }
    void leaveClicked(qv::Link*) { previousStep(); }
    void versionAdded(qv::Page*, com::Object*, bool&) { nextStep(); }

    file::Path _workingFile;
    std::int32_t _version;
    com::Retained<com::Progress> _progress;
    com::Retained<var::Identity> _reportIdentity;
    com::Retained<var::Identity> _result;
    com::Retained<var::String> _pathHolder;
    com::Retained<TypeHolder> _typeHolder;
    framework::ModelOfChoiceItem* _typeItem = nullptr;
    bool _threadRunning = false;
};

// Exports the version's template into its working file and opens it. Failures gain "Error whilst
// editing report template".
class EditReportTemplateThread : public qv::Thread {
public:
    static EditReportTemplateThread* create(qv::Page* page, com::Progress* progress, std::int32_t version,
                                            var::Identity* reportIdentity, var::String* path, TypeHolder* type);
    void dealloc() override;
    std::int32_t run(com::Progress* progress) override;

private:
    explicit EditReportTemplateThread(qv::Page* page) : qv::Thread(page) {}

    std::int32_t _version = 0;
    com::Retained<var::Identity> _reportIdentity;
    com::Retained<var::String> _path;
    com::Retained<TypeHolder> _type;
};

class OpenReportTemplatePage : public fabrication::EntryPage {
public:
    // Autoreleased.
    static OpenReportTemplatePage* create(std::int32_t version);
    void dealloc() override;

    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    bool done() const { return _done; }

private:
    explicit OpenReportTemplatePage(std::int32_t version);
    void cancelClicked(qv::Link*) { previousStep(); }

    std::int32_t _version;
    com::Retained<com::Progress> _progress;
    bool _threadRunning = false;
    bool _done = false;
};

// Writes the version's template into "Report Templates" and opens it. Failures gain "Error
// opening report template".
class OpenReportTemplateThread : public qv::Thread {
public:
    static OpenReportTemplateThread* create(qv::Page* page, com::Progress* progress, std::int32_t version);
    std::int32_t run(com::Progress* progress) override;

private:
    explicit OpenReportTemplateThread(qv::Page* page) : qv::Thread(page) {}

    std::int32_t _version = 0;
};

}  // namespace reports
