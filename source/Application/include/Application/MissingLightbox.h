// The console's award deferral commands: a lightbox of one kind of missing award (MissingAwards.h)
// that shows its heading and a progress line and at once runs a MissingThread, which gives every
// enrolment of the kind an "Award Deferred" event. The lightbox closes by itself when the thread
// ends cleanly and shows the failure on an error page otherwise; closing it while the thread runs
// asks the thread to stop, and it goes once the thread has ended. Events written before a stop or
// a failure stay.
//
// Adding events of that type is a right of the signed-in user: the lightbox takes it when it
// makes the thread, and a thread without it fails before it reads or writes anything.
//
// The console opens the lightbox by the name "MissingLightbox" through the page factories, with
// the kind as the number; registerFactory makes that name known. The page that shows the lightbox
// retains it; the lightbox retains its progress display; the thread retains nothing of the
// lightbox and works on commands of its own. GUI thread only, but for the thread's run.
#pragma once

#include "Application/MissingAwards.h"
#include "core/comObject.h"
#include "entries/EntryLightbox.h"
#include "system/comProgress.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

class MissingLightbox : public fabrication::EntryLightbox {
public:
    // A new lightbox of the kind, autoreleased; e::OutOfBounds for a kind outside 0 to 3.
    static MissingLightbox* create(MissingKind kind);
    explicit MissingLightbox(MissingKind kind);
    // Registers the lightbox under "MissingLightbox" with the page factories.
    static void registerFactory();

    void dealloc() override;
    // While the thread runs the close becomes a stop request and waits for its end.
    void mayClose(bool& allow) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void writeBody(fabrication::SectWriter& writer) override;

    MissingKind kind() const { return _kind; }
    // The heading of the kind, as the lightbox shows it.
    static const char* headingOf(MissingKind kind);

private:
    MissingKind _kind;
    com::Retained<com::Progress> _progress;
};

class MissingThread : public qv::Thread {
public:
    // mayAdd: whether the signed-in user may add "Award Deferred" events.
    MissingThread(MissingLightbox* lightbox, MissingKind kind, bool mayAdd);

    std::int32_t run(com::Progress* progress) override;

private:
    MissingKind _kind;
    bool _mayAdd;
};
