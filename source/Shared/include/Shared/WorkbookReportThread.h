// The worker thread of a report page that ends by handing the workbook it saved to the desktop.
// A desktop that cannot open it leaves the workbook where it was saved: the failure is kept for
// the page, which shows the page offering its folder once the run has ended.
//
// The path and the kept failure are written on the worker thread before it ends and read on the
// GUI thread after.
#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>

#include "entries/WrittenDocument.h"
#include "io/filePath.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

namespace com {
class Progress;
}

class WorkbookReportThread : public qv::Thread {
public:
    // Where the workbook of the run went (empty until it is saved).
    const file::Path& written() const { return _written; }
    // A workbook saved that the desktop could not open.
    const fabrication::DocumentNotOpened* notOpened() const { return _notOpened.get(); }

    // On the page, at the end of a run: a clean end whose workbook was not opened shows the page
    // that offers its folder; true when it did. A page whose run was all it held (one whose clean
    // end moves its process on) makes way for it, as that end would, so that "Where am I" leads
    // back to no empty page; a form the person runs again stays under it.
    static bool showNotOpened(qv::Page& page, const WorkbookReportThread* thread, e::Trace* trace,
                              bool pageMakesWay = false);

    // The rows of a run counted on a step of its progress. Every row tests the stop request, so
    // "Cancel" ends the run at the next row; the display moves a block of rows at a time, as
    // telling it of every row would cost more than the row.
    class RowCount {
    public:
        static constexpr std::int32_t Block = 256;
        RowCount(com::Progress* progress, const char* itemCaption, std::int32_t rows);
        void next();

    private:
        com::Progress* _step;
        std::int32_t _rows = 0;
    };

    // A run over records the signed-in user may not view is refused: the page asks, on the GUI
    // thread as it makes the thread, for the view right of each entry ("enrolment", "student");
    // the first one denied refuses the run as it starts, e::AccessDenied "View <caption>" with the
    // right the roles do not give (refuseRight), before anything is read or written.
    struct ViewRight {
        const char* entry;
        const char* caption;
    };
    void requireView(std::initializer_list<ViewRight> rights);

protected:
    explicit WorkbookReportThread(qv::Page* page) : qv::Thread(page) {}
    // On the worker thread, first thing in a run.
    void refuseIfDenied() const;
    // Keeps the saved workbook's path and hands it to the desktop.
    void openWritten(const file::Path& saved);

private:
    file::Path _written;
    // The refusal made on the GUI thread, thrown on the worker.
    std::exception_ptr _refused;
    std::unique_ptr<fabrication::DocumentNotOpened> _notOpened;
};
