/*
 * Drives the update step shown at start-up: it looks for newer components on the server, offers
 * them and installs them. _state selects the document, menu, title and thread, so a change of
 * state followed by refresh moves the page on. A check ends at the proxy prompt, at the offer or
 * at the next step; accepting the offer starts the installation, and its success closes the
 * window. Page and workers share one UpdateInfo, filled by the check and read by the installation.
 * The installation downloads every offered package before it replaces a file, and puts the old
 * files back if a replacement fails.
 */
#include "Application/UpdatePage.h"

#include <chrono>
#include <string>
#include <thread>

#include "Application/Application.h"
#include "Application/BuiltinReports.h"
#include "Application/ProxyAuthenticationPage.h"
#include "core/comException.h"
#include "entries/LinkRule.h"
#include "formats/xmlItem.h"
#include "http/httpConnection.h"
#include "http/httpResponse.h"
#include "io/comFileStream.h"
#include "io/comMemoryStream.h"
#include "platform/System.h"
#include "platform/Win32Error.h"
#include "system/comProgress.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvWrite.h"
#include "values/varVariable.h"

namespace {

// The details and their signature are small; a server that sends more is not the maker's.
constexpr int64_t ManifestLimit = 16 * 1024 * 1024;
constexpr int64_t SignatureLimit = 64 * 1024;
// The single byte A0 is the no-break space in Latin-1; UTF-8 would need two bytes for it.
const char NoBreakSpace[] = "\xA0";

void startProgram(const file::Path& program) { program.run(com::String()); }
// The last act of an installation goes through this pointer, so setProgramStarter can put another
// function in the place of a real start.
void (*programStarter)(const file::Path&) = startProgram;

Application* application() { return Application::singleton(); }

// Gives the XML and cabinet readers a stream over bytes already in memory. The length is cast to
// int32_t, so the bytes must stay below 2 GB.
com::MemoryStream* streamOf(const std::string& bytes)
{
    com::MemoryStream* stream = com::MemoryStream::create(int32_t(bytes.size()));
    if (!bytes.empty())
        stream->writeAll(bytes.data(), int32_t(bytes.size()));
    // Writing leaves the position at the end; without the rewind a reader would find nothing.
    stream->seekFromBeginning(0);
    return stream;
}

bool isStatus(const e::Http& failure, int status)
{
    // A failure may carry no response, so the pointer is tested before the status is read.
    return failure.response() && failure.response()->statusCode() == status;
}

// These three codes count as being offline, which lets the check end without an error. Other Win32
// failures are passed on.
bool isUnreachable(const e::Win32& failure)
{
    return failure.code() == e::WinHttp::Timeout || failure.code() == e::WinHttp::NameNotResolved ||
        failure.code() == e::WinHttp::CannotConnect;
}

void writeNoBreakLine(qv::Write* write)
{
    write->text(NoBreakSpace);
    write->lineBreak();
}

// The update page's links ask no right: it runs at start-up, before anyone signs in.
qv::Link* writeLink(qv::Write* write, const char* text)
{
    return fabrication::writeLink(*write, fabrication::noRight(), com::String(text));
}

}  // namespace

// ---- The page -----------------------------------------------------------------------------------

UpdatePage::UpdatePage() : framework::StepsPage("Update"), _info(UpdateInfo::create()) {}

UpdatePage* UpdatePage::create() { return com::autorelease(new UpdatePage()); }

void UpdatePage::setProgramStarter(void (*starter)(const file::Path& program))
{
    // Passing null brings back the real start.
    programStarter = starter ? starter : startProgram;
}

void UpdatePage::dealloc()
{
    _info.clear();
    framework::StepsPage::dealloc();
}

void UpdatePage::getTitle(com::String& title, com::String& detail)
{
    switch (_state) {
    case Checking: title = "Checking for Updates"; return;
    case ProxyAuthentication: title = "Internet Proxy Authentication required"; return;
    case Offer: title = "Update?"; return;
    case Updating: title = "Updating"; return;
    }
    // Each of the four states returns above, so just a value outside them gets here.
    throw e::ShouldNotGetHere("source/Application/UpdatePage", __LINE__);
}

qv::Document* UpdatePage::makeDocument(qv::Glyph*& focus)
{
    // The two states with a running thread keep the base page's steps display; the two that wait
    // for the user get a document of their own.
    if (_state == Checking || _state == Updating)
        return framework::StepsPage::makeDocument(focus);
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    if (_state == ProxyAuthentication)
        writeProxyPrompt(write);
    else if (_state == Offer)
        writeOffer(write);
    else
        throw e::ShouldNotGetHere("source/Application/UpdatePage", __LINE__);
    write->close();
    return document;
}

// The steps display of the running thread, written by the base page.
void UpdatePage::writeProgress(qv::Write* write) {}

void UpdatePage::writeProxyPrompt(qv::Write* write)
{
    write->setAlignment(qv::Para::Centre);
    write->boldFontByStep(3);
    write->text("Enter ");
    writeLink(write, "Proxy Authentication")->action().bind(this, &UpdatePage::proxyFromLink);
    write->text(" details");
    write->nextPara();
    write->setAlignment(qv::Para::Centre);
    write->plainFont(1000);
    write->text("or");
    write->nextPara();
    write->setAlignment(qv::Para::Centre);
    write->boldFontByStep(3);
    writeLink(write, "Ask me next time")->action().bind(this, &UpdatePage::askNextTimeFromLink);
}

void UpdatePage::writeOffer(qv::Write* write)
{
    write->setAlignment(qv::Para::Centre);
    write->boldFontByStep(3);
    write->text("The following updates are available:");
    write->lineBreak();
    write->text(NoBreakSpace);
    // An offered row becomes a paragraph such as "Program (2.5)", its long name followed by the
    // server's value; the others leave no trace in the list.
    for (int i = 0; i < UpdateInfo::RowCount; ++i) {
        UpdateComponent& row = _info->row(i);
        if (!row.offered())
            continue;
        com::String value;
        row.serverValueText(value);
        write->nextPara();
        write->setAlignment(qv::Para::Centre);
        write->plainFont(1000);
        write->format("%s (%s)", row.longName.text(), value.text());
    }
    write->nextPara();
    write->setAlignment(qv::Para::Centre);
    write->boldFontByStep(3);
    writeNoBreakLine(write);
    writeLink(write, "Update now")->action().bind(this, &UpdatePage::updateNowFromLink);
    write->nextPara();
    write->setAlignment(qv::Para::Centre);
    write->plainFont(1000);
    write->text("or");
    write->nextPara();
    write->setAlignment(qv::Para::Centre);
    write->boldFontByStep(3);
    writeLink(write, "Ask me next time")->action().bind(this, &UpdatePage::askNextTimeFromLink);
    write->nextPara();
    write->setAlignment(qv::Para::Centre);
    write->boldFontByStep(3);
    writeNoBreakLine(write);
    write->plainFont(1000);
    write->text("A list of changes in each version is available at:");
    write->lineBreak();
    writeLink(write, updateServer::versionHistory())->action().bind(this, &UpdatePage::historyFromLink);
}

qv::Menu* UpdatePage::makeActionMenu()
{
    if (_state == Checking || _state == Updating)
        return cancelMenu("I would like to...", 0);
    // No menu here: the links in the document are the choices.
    if (_state == ProxyAuthentication || _state == Offer)
        return nullptr;
    throw e::ShouldNotGetHere("source/Application/UpdatePage", __LINE__);
}

// A null thread means that the page waits for a link. Both workers get the page's own _info, so
// what the check stores is what the installation reads.
qv::Thread* UpdatePage::makeThread()
{
    switch (_state) {
    case Checking: return reporting(new UpdateCheckThread(this, _info));
    case Updating: return reporting(new UpdateThread(this, _info));
    case ProxyAuthentication:
    case Offer: return nullptr;
    }
    throw e::ShouldNotGetHere("source/Application/UpdatePage", __LINE__);
}

void UpdatePage::threadDidFinish(e::Trace* trace)
{
    if (trace) {
        // A trace means the thread failed. The state goes back to Checking even after a failed
        // installation, so the next thread made is a new check and not a second installation.
        _state = Checking;
        framework::StepsPage::threadDidFinish(trace);
        return;
    }
    switch (_state) {
    case Checking:
        // The check reports through two flags: offline and proxyRequired both false means it was
        // completed. When offline, or when nothing is newer, the user is not asked and the next
        // step follows.
        if (!_info->offline() && _info->proxyRequired()) {
            _state = ProxyAuthentication;
            refresh();
        } else if (!_info->offline() && _info->updatesAvailable()) {
            _state = Offer;
            refresh();
        } else {
            nextStep();
        }
        return;
    case Updating:
        // The new program runs: this one ends with the window that shows the page.
        if (qv::PageWindow* window = findWindow())
            window->close();
        return;
    case ProxyAuthentication:
    case Offer: break;
    }
    throw e::ShouldNotGetHere("source/Application/UpdatePage", __LINE__);
}

void UpdatePage::proxyFromLink(qv::Link*)
{
    _state = Checking;
    // The answer is not waited for: back on this page the check runs again either way.
    pushPage(ProxyAuthenticationPage::create(var::Boolean::create(false)));
}

void UpdatePage::updateNowFromLink(qv::Link*)
{
    // The state is set before refresh because document, menu and thread are all chosen by it.
    _state = Updating;
    refresh();
}

void UpdatePage::historyFromLink(qv::Link*) { file::Path(updateServer::versionHistory()).openDocument(); }

// ---- The check ----------------------------------------------------------------------------------

int32_t UpdateWorker::run(com::Progress* progress)
{
    // Objects autoreleased by the work are let go when the thread's work ends, by return or by
    // exception.
    com::AutoreleaseScope scope;
    try {
        work(progress);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("%s", _context);
        // A bare throw passes on the same exception with its own type and the added context;
        // throwing failure by name would cut it down to com::Exception.
        throw;
    }
    return 0;
}

void UpdateWorker::dealloc()
{
    _info.clear();
    _connection.clear();
    qv::Thread::dealloc();
}

// Local facts come first: the installed versions are read and published before any connection, so
// they are known even when the server can't be reached. An unreachable server or a proxy asking
// for a login ends the work by a plain return with a flag set, so threadDidFinish gets no trace
// and picks the next state.
void UpdateCheckThread::work(com::Progress* progress)
{
    Application* app = application();
    // The same _info serves again after the proxy page, so the flags of the earlier check must go
    // first.
    _info->clearFlags();
    progress->beginStep("Check current version");
    file::Path folder;
    app->installationFolder(folder);
    _info->readInstalled(folder);
    app->publishInstalled(_info->program().installedVersion, _info->postcodes().installedVersion,
                          _info->catalogue().installedBuild);
    {
        // The lock covers just the flag and is released at the end of this block, before the slow
        // network work.
        com::Critical::Enter lock(app->critical());
        app->setUpdateCheckPending(false);
    }
    if (app->updateEnabled()) {
        progress->beginStep("Delete previous update");
        deletePreviousUpdate(_info->program().path);
    }
    com::String host = updateServer::host();
    progress->beginStepFormat("Connecting to %s", host.text());
    _connection = updateServer::open();

    progress->beginStep("Request quernel.xml");
    std::string manifest, signature;
    try {
        // The limit is set anew before each request, as the signature is allowed far less than the
        // details.
        _connection->setBodyLimit(ManifestLimit);
        manifest = updateServer::body(_connection->getStream(updateServer::path("quernel.xml")));
        _connection->setBodyLimit(SignatureLimit);
        // The status is looked at here, so an answer such as 404 leaves the signature empty and
        // goes on to verifyManifest. A 407 is turned into an exception so that it takes the same
        // path as one met while getting the details.
        http::Response* answer = _connection->request(updateServer::path("quernel.xml.sig"), nullptr, nullptr);
        if (answer->isProxyAuthenticationRequired())
            throw e::Http(answer);
        // No signature is as bad as a wrong one: the details are refused below.
        if (answer->isSuccess())
            signature = updateServer::body(answer->stream());
    } catch (e::Http& failure) {
        if (!isStatus(failure, 407))
            throw;
        // 407 is HTTP's Proxy Authentication Required. It is a result and not an error: the page
        // asks for the details and checks again.
        _info->setCheckDone(false, true);
        return;
    } catch (e::Win32& failure) {
        if (!isUnreachable(failure))
            throw;
        _info->setCheckDone(true, false);
        return;
    }
    // This has to stay ahead of the parsing: below it the text decides versions, package sizes and
    // hashes, and is compiled into reports. A refusal leaves by exception.
    updateServer::verifyManifest(manifest, signature);

    com::Progress* reading = progress->beginStep("Downloading quernel.xml");
    xml::Item* document = xml::Item::readStrict(streamOf(manifest), reading, nullptr);

    progress->beginStep("Reading quernel.xml");
    xml::Item* root = document->body("quernel");
    _info->readServerValues(root);
    BuiltinReports::shared().compile(root);

    progress->beginStep("Check for update complete.");
    _info->setCheckDone(false, false);
}

// Removes the old program that the previous installation moved aside as ".upgrading". The loop has
// no condition of its own and ends by return or throw: AccessDenied is tried again until the sixth
// attempt, other codes leave at once.
void UpdateCheckThread::deletePreviousUpdate(const file::Path& program)
{
    file::Path upgrading(program);
    upgrading.appendText(".upgrading");
    for (int attempt = 1;; ++attempt) {
        try {
            upgrading.deleteFile();
            return;
        } catch (e::Win32& failure) {
            // The old program may still be ending and hold its file.
            if (failure.code() == platform::win32::AccessDenied && attempt < 6) {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                continue;
            }
            failure.add("Tried 6 times over 3 seconds...");
            throw;
        }
    }
}

// ---- The installation ---------------------------------------------------------------------------

namespace {

// One package on its way in: downloaded and unpacked beside its file, then put in its place.
struct Package {
    // Points into the shared UpdateInfo and is not owned, so that object must outlive the package.
    UpdateComponent* row;
    file::Path downloading;
    file::Path upgrading;
    // Set after the old file has been moved; it stays false when there was no file to replace.
    bool movedAside = false;
    // Tells restore that the file at the row's path is the new one and may be deleted.
    bool placed = false;
};

void download(http::Connection* connection, Package& package, com::Progress* step)
{
    UpdateComponent& row = *package.row;
    step->beginStep("Downloading...");
    com::String value;
    row.serverValueText(value);
    // A short name "Program" with the value "2.5" asks for "Program (2.5).cab".
    com::String name = com::String::formatted("%s (%s).cab", row.shortName.text(), value.text());
    // Never more than the details announce; less, or other bytes, are refused before anything
    // is replaced.
    connection->setBodyLimit(row.packageSize);
    std::string bytes = updateServer::body(connection->getStream(updateServer::path(name)));
    // Both size and SHA-256 come from the verified details, so the signature vouches for the
    // package too. The test comes before extraction, while the bytes are still just in memory.
    if (int64_t(bytes.size()) != row.packageSize ||
        updateServer::sha256(bytes.data(), bytes.size()) != row.packageHash) {
        e::Failure failure("Update package does not match its details");
        failure.add(" - Package: %s", name.text());
        throw failure;
    }
    com::Progress* extracting = step->beginStep("Extracting...");
    {
        // Objects autoreleased during one extraction go at the end of this block instead of piling
        // up over all packages.
        com::AutoreleaseScope scope;
        // The reader writes to package.downloading whatever name an entry has in the cabinet, so a
        // package can't choose its own destination.
        UpdateReader reader(package.downloading, extracting);
        reader.read(streamOf(bytes));
    }
    // The file is created when the reader opens a destination, which a cabinet without entries
    // doesn't ask for.
    if (!package.downloading.fileExists()) {
        e::Failure failure("Update package holds no file");
        failure.add(" - Package: %s", name.text());
        throw failure;
    }
    // 0755 lets everyone read and run the file and the owner write it. It is set before the move,
    // so the program can be run from the moment it takes its place.
    if (row.kind == UpdateComponent::Program)
        if (platform::Result<void> made = platform::system::chmod(package.downloading.native(), 0755); !made) {
            e::Win32 failure(platform::win32FromErrno(made.error().code()), com::String("chmod"));
            failure.add(" - File: %s", package.downloading.text());
            throw failure;
        }
}

// Swaps one file in two moves: path to ".upgrading", then ".downloading" to path. Each flag is set
// just after its move succeeds, so restore knows how far a failed swap got.
void place(Package& package)
{
    UpdateComponent& row = *package.row;
    // A file left aside by an earlier update goes first: a move never replaces.
    package.upgrading.deleteFile();
    if (row.path.fileExists()) {
        try {
            row.path.moveTo(package.upgrading);
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add("Failed to move %s to %s", row.path.text(), package.upgrading.text());
            throw;
        }
        package.movedAside = true;
    }
    try {
        package.downloading.moveTo(row.path);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Failed to move file");
        failure.add(" - From: %s", package.downloading.text());
        failure.add(" - To %s", row.path.text());
        throw;
    }
    package.placed = true;
}

// Puts every replaced file back, newest first; what cannot be put back is added to the failure.
void restore(std::vector<Package>& packages, com::Exception& failure)
{
    // A package whose old file was moved but whose new one failed has movedAside alone and is just
    // moved back. One that was never reached has neither flag and is left as it is.
    for (auto each = packages.rbegin(); each != packages.rend(); ++each) {
        UpdateComponent& row = *each->row;
        try {
            // The new file must go first, since the move back doesn't replace an existing file.
            if (each->placed)
                row.path.deleteFile();
            if (each->movedAside)
                each->upgrading.moveTo(row.path);
        } catch (const com::Exception&) {
            // One file that can't be put back doesn't stop the others; the caller rethrows the
            // failure with these lines added.
            failure.add("Could not restore %s", row.path.text());
        }
    }
}

}  // namespace

void UpdateThread::work(com::Progress* progress)
{
    Application* app = application();
    file::Path program = _info->program().path;
    std::vector<Package> packages;
    // Packages are collected in installation order, which is the order of download and of
    // replacement; restore walks it backwards.
    for (int index : UpdateInfo::InstallationOrder) {
        UpdateComponent& row = _info->row(index);
        if (!row.offered())
            continue;
        // All three paths start equal, and the suffixes keep the working files in the same folder
        // as the file they replace.
        Package package{&row, row.path, row.path};
        package.downloading.appendText(".downloading");
        package.upgrading.appendText(".upgrading");
        packages.push_back(package);
    }
    com::String host = updateServer::host();
    progress->addStepFormat("Connect to %s", host.text());
    // The steps are announced up front and must match the nextStep calls below: two packages give
    // four, one to connect, two to update and one to replace.
    for (const Package& package : packages)
        progress->addStepFormat("Update %s", package.row->longName.text());
    progress->addStep("Replacing...");

    progress->nextStep();
    _connection = updateServer::open();
    // A failure in this loop leaves the installed files untouched, as nothing has been moved yet.
    for (Package& package : packages)
        download(_connection, package, progress->nextStep());

    progress->nextStep();
    bool catalogueClosed = false;
    try {
        for (Package& package : packages) {
            // The catalogue is closed just before its own file is moved, so it stays open while
            // the packages ahead of it are placed. The flag tells both the failure path and the
            // normal one that it has to be opened again.
            if (package.row->kind == UpdateComponent::Catalogue && !catalogueClosed) {
                app->closeCatalogue();
                catalogueClosed = true;
            }
            place(package);
        }
    } catch (com::Exception& failure) {
        // The files go back before the catalogue is opened again, so that it opens the old file.
        restore(packages, failure);
        if (catalogueClosed) {
            try {
                app->reopenCatalogue();
            } catch (const com::Exception&) {
                failure.add("Could not open the catalogue again");
            }
        }
        throw;
    }
    // The program's old file is deleted by the next start; the others are not in use.
    for (Package& package : packages)
        if (package.row->kind != UpdateComponent::Program && package.movedAside) {
            try {
                package.upgrading.deleteFile();
            } catch (const com::Exception&) {
            }
        }
    // Every file is in place: the new program opens the catalogue whatever this one manages.
    if (catalogueClosed) {
        try {
            app->reopenCatalogue();
        } catch (const com::Exception&) {
        }
    }

    progress->beginStep("Starting new Version...");
    // The path now holds the new file. This comes after the replacements, and threadDidFinish then
    // closes the window of the old program.
    programStarter(program);
    progress->beginStep("Closing");
}

// ---- The cabinet reader -------------------------------------------------------------------------

com::Stream* UpdateReader::openDestination(const com::String&, int) { return com::FileStream::createAlways(_output); }

void UpdateReader::sourceProgress(int position, int size)
{
    // An empty source has no percentage to show, and a reader without progress is allowed.
    if (_progress && size > 0)
        _progress->setPercent(position, size);
}

void UpdateReader::fileFailed(const com::String& name)
{
    // The exception leaves the reader and ends the download, so a partly extracted file is never
    // moved into place.
    throw e::Failure(com::String::formatted("Failed to extract file %s", name.text()));
}
