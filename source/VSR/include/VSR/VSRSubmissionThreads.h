// The road of a register month: starting the month's submission and collecting its students,
// uploading it as the register's student file, and downloading the students' numbers. Each is a
// page that shows its thread's progress and moves its process on when the thread ends; the
// upload and the download follow the proxy convention of VSRProxyPage.
//
// A submission passes through started, collected and uploaded, each marked by a time of its
// row; the next month starts only once the current one is uploaded.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "VSR/VSRThread.h"
#include "recordclasses/alter/VSRSubmissionAlter.h"
#include "values/comCalendar.h"

namespace odbc {
class Command;
}
namespace var {
class Boolean;
class Identity;
}  // namespace var

// "VSR Upload" while the month's submission is started and collected; the identity given is set
// to the submission's.
class VSRStartPage : public qv::Page {
public:
    // Autoreleased; the identity must be valid. The early form starts the next month on its own
    // first day rather than on the first day of the month after it.
    static VSRStartPage* create(var::Identity* submission);
    static VSRStartPage* createEarly(var::Identity* submission);
    void dealloc() override;

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;

private:
    VSRStartPage(var::Identity* submission, bool early);
    void cancelClicked(qv::Link*) { previousStep(); }

    bool _early;
    com::Retained<com::Progress> _progress;
    com::Retained<var::Identity> _submission;
};

// Chooses the current submission (starting the next month's when its time has come) and collects
// its students while it is not collected yet. Its answer is the submission's identity.
class VSRStartThread : public qv::Thread {
public:
    VSRStartThread(qv::Page* page, var::Identity* submission, bool early);
    void dealloc() override;
    int32_t run(com::Progress* progress) override;

    // Memoised over the run; a chain of basedOn that comes back to itself ends not accredited.
    bool isCourseAccredited(std::int32_t course);
    bool isModuleAccredited(std::int32_t module);

private:
    void start(com::Progress* progress);
    void collect(com::Progress* progress);

    std::map<std::int32_t, int> _courses;
    bool _early;
    std::map<std::int32_t, int> _modules;
    VSRSubmissionAlter _record;
    com::Retained<var::Identity> _identity;
    com::Calendar _today;
    odbc::Command* _command = nullptr;
};

// "VSR Upload" of one submission.
class VSRUploadPage : public VSRProxyPage {
public:
    static VSRUploadPage* create(var::Identity* submission);
    void dealloc() override;

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;

private:
    explicit VSRUploadPage(var::Identity* submission);
    void cancelClicked(qv::Link*) { previousStep(); }

    com::Retained<com::Progress> _progress;
    com::Retained<var::Identity> _submission;
};

// Writes the submission's students as the student file ("Student.csv" in the register folder),
// its Base64 form ("Student.txt"), sends it for the submission's month and marks it uploaded.
class VSRUploadThread : public VSRThread {
public:
    VSRUploadThread(qv::Page* page, var::Identity* submission, var::Boolean* proxy);
    void dealloc() override;
    int32_t run(com::Progress* progress) override;

    void encode(com::Progress* progress);
    // The student file's lines, joined by CR LF; a student with a quality issue fails.
    void writeStudents(std::string& file, com::Progress* progress);
    void upload(com::Progress* progress);

    const com::String& data() const { return _data; }

private:
    com::String _data;
    com::Retained<var::Boolean> _proxy;
    com::Retained<var::Identity> _submission;
};

// "VSR Download": the numbers of the students still without one.
class VSRDownloadPage : public VSRProxyPage {
public:
    static VSRDownloadPage* create();
    void dealloc() override;

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;

private:
    VSRDownloadPage();
    void cancelClicked(qv::Link*) { previousStep(); }

    com::Retained<com::Progress> _progress;
};

// Asks the register, student by student, for the numbers of the students listed in a submission
// whose number is not supplied yet, and stores each new one as supplied. The first failure stops
// the run; the students saved before it stay saved.
class VSRDownloadThread : public VSRThread {
public:
    VSRDownloadThread(qv::Page* page, var::Boolean* proxy);
    void dealloc() override;
    int32_t run(com::Progress* progress) override;

    void downloadStudent(std::int32_t student, const com::String& identifier, com::Progress* progress);

private:
    odbc::Command* _command = nullptr;
    com::Retained<var::Boolean> _proxy;
};
