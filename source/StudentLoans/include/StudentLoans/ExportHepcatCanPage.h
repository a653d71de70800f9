// "ExportHepcatCanPage": the HEPCAT export of commonwealth assistance notices, a progress page
// whose thread replaces the provider's notice files with those of the notices it is given, in
// their order, through one HEPCAT_CAN, and completes. While it runs the page shows its progress
// and "Cancel", which stops the thread: a stopped or failed export leaves the earlier files as they
// were (the failure shows on the error page, every field that did not fit named). An export that
// wrote texts cut to their fields shows each warning, with the stored and the written text, and
// completes at "Done".
//
// Opened by name with the enrolment's identity as PageArguments::number and the notice's event as
// a var::Identity object (one notice), or made with a list of notices.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "system/comProgress.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"

namespace qv {
class Link;
}

class ExportHepcatCanThread : public qv::Thread {
public:
    // An enrolment's identity and the notice's event identity.
    using Notice = std::pair<std::int32_t, std::int32_t>;

    // The warnings of the files written, each a located line, read once the thread has ended.
    using Warnings = std::shared_ptr<std::vector<std::string>>;

    static ExportHepcatCanThread* create(qv::Page* page, com::Progress* progress, std::vector<Notice> notices,
                                         Warnings warnings = nullptr);
    std::int32_t run(com::Progress* progress) override;

private:
    ExportHepcatCanThread(qv::Page* page, std::vector<Notice> notices, Warnings warnings);

    std::vector<Notice> _notices;
    Warnings _warnings;
};

class ExportHepcatCanPage : public qv::Page {
public:
    static constexpr const char* FactoryName = "ExportHepcatCanPage";

    static ExportHepcatCanPage* create(std::vector<ExportHepcatCanThread::Notice> notices);
    void dealloc() override;

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    // A clean end completes the page's process, or shows the warnings first.
    void threadDidFinish(e::Trace* trace) override;

private:
    explicit ExportHepcatCanPage(std::vector<ExportHepcatCanThread::Notice> notices);
    void cancelClicked(qv::Link*) { stopThread(); }
    void doneClicked(qv::Link*);

    std::vector<ExportHepcatCanThread::Notice> _notices;
    com::Retained<com::Progress> _progress;
    ExportHepcatCanThread::Warnings _warnings = std::make_shared<std::vector<std::string>>();
    bool _pending = true;
    // The files were written with warnings, which the page now shows.
    bool _written = false;
};
