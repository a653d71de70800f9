// The regulators' audit activity requests: every qualification, accredited course, skill set,
// unit of competency, other course and other module on scope with its activity, as one workbook.
// The national regulator's form (ASQA) counts the current enrolments and the completions of the
// last twelve months; the Victorian one (VRQA) the enrolments signed up last year and this year.
//
// Courses and modules are read once into maps by identity; a course or module reported as the one
// it is based on hands its counts to the last record of its chain. A chain that comes back to a
// record already on it (records a user may edit so) leaves that record reporting as itself rather
// than following the loop for ever; a row that names a course or module not among those read (one
// added by another workstation during the run) fails the run naming its table and identity.
//
// Progress pages over worker threads that write the workbook into a new temporary folder and hand
// it to the desktop; every row read tests the stop request, so "Cancel" saves and opens nothing.
// GUI thread, apart from the threads' runs.
#pragma once

#include <cstdint>
#include <map>

#include <vector>

#include "Shared/WorkbookReportPage.h"
#include "Shared/WorkbookReportThread.h"
#include "core/comString.h"
#include "io/filePath.h"

namespace audit {

// The sections' kinds.
enum CourseKind { AccreditedCourse = 0, Qualification = 1, SkillSet = 2, OtherCourse = 3 };
enum ModuleKind { OtherModule = 0, UnitOfCompetency = 1 };

// A course or module with its counts: the ASQA form's enrolments and completions, the VRQA form's
// last-year and this-year enrolments.
struct Line {
    bool archived = false;
    // The line receiving this one's counts; null while it reports as itself.
    Line* root = nullptr;
    bool resolved = false;
    std::int32_t basedOnIdentity = 0;
    com::String code{};
    std::int32_t completions = 0;
    std::int32_t enrolments = 0;
    std::int32_t identity = 0;
    com::String name{};
    int kind = 0;

    Line& target() { return root != nullptr ? *root : *this; }
};

// The courses or the modules read, by identity. The report thread's alone.
class Lines {
public:
    explicit Lines(const char* table) : _table(table) {}

    void add(Line line) { _lines.insert_or_assign(line.identity, std::move(line)); }
    // The line of the identity; one not read (a row added after the lines were read) fails the
    // run with e::Failure naming the table and the identity.
    Line& find(std::int32_t identity);
    // Every line's root, in identity order: the last line of its chain of "based on" links. The
    // lines of a chain that comes back to one of them report as themselves, so a chain leading
    // into such a loop ends at the first of them it meets.
    void resolveRoots();
    // The lines of the kind that report as themselves and show activity (or, with keepLive, are
    // not archived), by code compared byte for byte, equal codes in identity order.
    std::vector<const Line*> section(int kind, bool keepLive) const;

private:
    void resolve(Line& line);

    const char* _table;
    std::map<std::int32_t, Line> _lines;
};

}  // namespace audit

class ReportASQAAuditActivityRequestThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "ASQA Audit Activity Request";

    // Autoreleased.
    static ReportASQAAuditActivityRequestThread* create(qv::Page* page, com::Progress* progress);

    int32_t run(com::Progress* progress) override;
    // The workbook as of today, saved into a new temporary folder; the path it was saved at.
    static file::Path writeWorkbook(com::Progress* progress);

private:
    explicit ReportASQAAuditActivityRequestThread(qv::Page* page) : WorkbookReportThread(page) {}
};

class ReportVRQAAuditActivityRequestThread : public WorkbookReportThread {
public:
    static constexpr const char* Title = "VRQA Audit Activity Request";

    // Autoreleased.
    static ReportVRQAAuditActivityRequestThread* create(qv::Page* page, com::Progress* progress);

    int32_t run(com::Progress* progress) override;
    static file::Path writeWorkbook(com::Progress* progress);

private:
    explicit ReportVRQAAuditActivityRequestThread(qv::Page* page) : WorkbookReportThread(page) {}
};

class ReportASQAAuditActivityRequestPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "ReportASQAAuditActivityRequestPage";

    // Autoreleased.
    static ReportASQAAuditActivityRequestPage* create();

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override
    {
        return ReportASQAAuditActivityRequestThread::create(this, progress);
    }

private:
    ReportASQAAuditActivityRequestPage();
};

class ReportVRQAAuditActivityRequestPage : public WorkbookReportPage {
public:
    static constexpr const char* FactoryName = "ReportVRQAAuditActivityRequestPage";

    // Autoreleased.
    static ReportVRQAAuditActivityRequestPage* create();

protected:
    WorkbookReportThread* newThread(com::Progress* progress) override
    {
        return ReportVRQAAuditActivityRequestThread::create(this, progress);
    }

private:
    ReportVRQAAuditActivityRequestPage();
};
