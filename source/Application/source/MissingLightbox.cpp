/*
 * Shows the dialog that runs deferMissingAwards on a worker thread for one MissingKind. The page
 * factory turns a number into the kind, and the constructor checks it. writeBody keeps the
 * progress display that makeThread later hands to the thread, so the body must be written first.
 * The permission is looked up before the thread starts and travels along as a plain bool, and
 * threadDidFinish closes the dialog or shows the error.
 */
#include "Application/MissingLightbox.h"

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/SectWriter.h"

MissingLightbox* MissingLightbox::create(MissingKind kind) { return com::autorelease(new MissingLightbox(kind)); }

MissingLightbox::MissingLightbox(MissingKind kind) : _kind(kind)
{
    // The number comes from page arguments through an unchecked cast. The test relies on these two
    // being the first and last kinds, so a new kind belongs between them.
    if (kind < MissingCancelledStatement || kind > MissingParticipation)
        throw e::OutOfBounds(com::String("MissingLightbox::create"));
}

void MissingLightbox::registerFactory()
{
    PageFactories::addLightbox("MissingLightbox", [](const PageFactories::Arguments& arguments) -> qv::Lightbox* {
        return create(static_cast<MissingKind>(arguments.number));
    });
}

void MissingLightbox::dealloc()
{
    _progress.clear();
    EntryLightbox::dealloc();
}

const char* MissingLightbox::headingOf(MissingKind kind)
{
    switch (kind) {
    case MissingCancelledStatement: return "Create Statement of Attainments not issued (Cancelled)";
    case MissingCertificate: return "Create Certificates not issued";
    case MissingStatement: return "Create Statement of Attainments not issued (Complete Successfully)";
    case MissingParticipation: return "Create Statement of Participations not issued (Complete Successfully)";
    }
    throw e::OutOfBounds(com::String("MissingLightbox::headingOf"));
}

void MissingLightbox::writeBody(fabrication::SectWriter& writer)
{
    writer.writeText(com::String(headingOf(_kind)));
    _progress = writer.writeProgress();
}

void MissingLightbox::mayClose(bool& allow)
{
    // allow is only ever turned to false here, so a refusal made elsewhere is kept.
    if (stopThread())
        allow = false;
}

qv::Thread* MissingLightbox::makeThread()
{
    // The right is read here, on the GUI thread, where the sign-in keeps the tables.
    PermissionTables& tables = Application::singleton()->permissions();
    const PermissionEntry* found = nullptr;
    // An event type without an entry of its own falls back on the default event permission.
    const PermissionEntry& rights =
        tables.eventPermissionFind(found, CHOICE(EventType, awardDeferred)) ? *found : tables.defaultEventPermission();
    auto* thread = com::autorelease(new MissingThread(this, _kind, rights.add == 0));
    thread->setProgress(_progress);
    return thread;
}

void MissingLightbox::threadDidFinish(e::Trace* trace)
{
    // A null trace means the run ended without an error.
    if (trace == nullptr)
        accept();
    else
        showErrorObject(trace);
}

MissingThread::MissingThread(MissingLightbox* lightbox, MissingKind kind, bool mayAdd)
    : qv::Thread(lightbox), _kind(kind), _mayAdd(mayAdd)
{}

std::int32_t MissingThread::run(com::Progress* progress)
{
    // Checked before the database is touched, so a refused run writes nothing.
    if (!_mayAdd)
        throw e::Failure(com::String("You are not allowed to add \"Award Deferred\" events."));
    deferMissingAwards(_kind, framework::FrameworkApplication::singleton()->database(), progress);
    return 0;
}
