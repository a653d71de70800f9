#include "Application/Application.h"
#include "Application/OutsideServicePages.h"
#include "USI/USIPages.h"
#include "core/comException.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcException.h"
#include "system/comProgress.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageWindow.h"

namespace {

USIService* service() { return Application::singleton()->usiService(); }

// The key store's credentials into the list. The helper's word alone does not make a credential
// logged in: the service must have logged this helper in itself, or a request would find it not
// ready.
void listInto(USICredentialList& list)
{
    USICredentials credentials;
    service()->listCredentials(credentials);
    list.loggedIn = credentials.loggedIn >= 0 && service()->loginReady();
    list.credentials = std::move(credentials);
}

com::String yesNo(bool value) { return com::String(value ? "Yes" : "No"); }

// The header row of a credential grid, then one row per credential through `row`.
template <class Row>
void writeCredentials(fabrication::GridWriter& writer, const USICredentials* list, const char* empty,
                      std::initializer_list<const char*> captions, Row row)
{
    if (list == nullptr || list->list.empty()) {
        writer.addRow();
        writer.writeTextCell(com::String(empty));
        return;
    }
    writer.addHeaderRow();
    for (const char* caption : captions) {
        writer.newCell();
        writer.writeText(com::String(caption));
    }
    for (size_t i = 0; i < list->list.size(); ++i) {
        writer.addRowForIdentity(std::int32_t(i + 1), 0);
        row(list->list[i], int(i));
    }
}

}  // namespace

// ---- The log-in page ---------------------------------------------------------------------------

USILoginPage* USILoginPage::createStep() { return com::autorelease(new USILoginPage(true)); }

USILoginPage* USILoginPage::create() { return com::autorelease(new USILoginPage(false)); }

USILoginPage::USILoginPage(bool step)
    : EntryPage(com::String("{UniqueStudentIdentifier} Log in")), _step(step), _passwordEntry(*this, _search.password),
      _grid(*this)
{
    for (fabrication::Marker& marker : _markers)
        marker.writer().bind(this, &USILoginPage::writeMarker);
}

void USILoginPage::dealloc()
{
    _list.clear();
    _listResult.clear();
    _loginResult.clear();
    _progress.clear();
    EntryPage::dealloc();
}

const USICredential* USILoginPage::selectedCredential() const
{
    if (!_list || _selected < 0 || _selected >= int(_list->credentials.list.size()))
        return nullptr;
    return &_list->credentials.list[size_t(_selected)];
}

qv::Thread* USILoginPage::makeThread()
{
    // The controller asks after every build: one thread at a time.
    if (_running || !_progress)
        return nullptr;
    if (_state == Loading) {
        _selected = -1;
        _list.clear();
        _listResult = USICredentialList::create();
        _wrongPassword = false;
        _running = true;
        return USILoginLoadThread::create(this, _progress, _listResult);
    }
    if (_state == LoggingIn) {
        const USICredential* credential = selectedCredential();
        if (credential == nullptr)
            throw e::Assertion("_credential", __FILE__, __LINE__);
        _loginResult = USILoginResult::create();
        _wrongPassword = false;
        _running = true;
        return USILoginLoginThread::create(this, _progress, credential->alias, _passwordEntry.text(), _loginResult);
    }
    return nullptr;
}

void USILoginPage::threadDidFinish(e::Trace* trace)
{
    _running = false;
    if (trace != nullptr) {
        // A stopped thread leaves the state as it was; a failure shows on the error page.
        EntryPage::threadDidFinish(trace);
        return;
    }
    if (_state == Loading) {
        _state = Ready;
        _list = _listResult;
        _listResult.clear();
        if (_list && _list->credentials.list.size() == 1)
            _selected = 0;
        if (_step && _list && _list->loggedIn) {
            _state = Loading;
            _passed = true;
            nextStep();
            return;
        }
        refresh();
        return;
    }
    if (_state == LoggingIn) {
        _state = Ready;
        const bool loggedIn = _loginResult && _loginResult->loggedIn;
        _loginResult.clear();
        if (!loggedIn) {
            _wrongPassword = true;
            refresh();
            return;
        }
        _state = Loading;
        _passed = true;
        // The password has done its work; it is not kept for a later visit.
        _passwordEntry.buffer().setString(com::String(""));
        _search.password.setNull();
        nextStep();
    }
}

void USILoginPage::writeBody(fabrication::SectWriter& writer)
{
    _progress.clear();
    if (_state != Ready) {
        _progress = writer.writeProgress();
        return;
    }
    const bool one = _list && _list->credentials.list.size() == 1;
    if (!one) {
        writer.heading(com::String("Select AUSkey"));
        writer.writeGridEntry(_grid);
    }
    writer.heading(com::String("Please enter your AUSkey password"));
    fabrication::FormWriter form(writer, false);
    for (fabrication::Marker& marker : _markers)
        form.writeMarkerWithLabel(marker);
    if (_wrongPassword)
        form.writeSubheading(com::String("Wrong password, please try again"));
    form.writeEntry(_passwordEntry);
    const USICredential* credential = selectedCredential();
    _passwordEntry.setEnabled(credential != nullptr && credential->isValid);
}

void USILoginPage::writeMarker(fabrication::Marker* marker, fabrication::MarkerWriter& writer)
{
    const USICredential* credential = selectedCredential();
    if (credential == nullptr)
        return;
    const int index = int(marker - _markers);
    switch (index) {
    case 0: writer.text(credential->organisationABN); break;
    case 1: writer.text(credential->organisationLegalName); break;
    case 2: writer.text(credential->deviceName); break;
    case 3: writer.text(yesNo(credential->isValid)); break;
    default: writer.text(credential->notAfter); break;
    }
}

void USILoginPage::rewriteMarkers()
{
    for (fabrication::Marker& marker : _markers)
        marker.rewrite(this);
}

void USILoginPage::CredentialGrid::writeGrid(fabrication::GridWriter& writer)
{
    writeCredentials(writer, _page.credentials(), "No AUSkeys found.", {"ABN", "Legal Name", "Device Name"},
                     [&](const USICredential& credential, int index) {
                         writer.newCell();
                         writer.writeText(credential.organisationABN);
                         writer.newCell();
                         // Chooses the key the service is asked with.
                         writer.writeTextLink(fabrication::noRight(), credential.organisationLegalName);
                         if (qv::Link* link = writer.lastLink()) {
                             fabrication::setLinkNumber(link, index + 1);
                             link->action().bind(&_page, &USILoginPage::selectCredential);
                         }
                         writer.newCell();
                         writer.writeText(credential.deviceName);
                     });
}

void USILoginPage::selectCredential(qv::Link* link)
{
    const int index = fabrication::linkNumber(link) - 1;
    if (_state != Ready || !_list || index < 0 || index >= int(_list->credentials.list.size()))
        return;
    _selected = index;
    rewriteMarkers();
    // Until the next full rewrite the entry is open whatever the credential's validity.
    _passwordEntry.setEnabled(true);
    _passwordEntry.focus();
    refreshActionMenu();
}

void USILoginPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::LinkRule()
                    .greyedIf(_state != Ready, com::String("The AUSkeys are still being read."))
                    .greyedIf(_state == Ready && selectedCredential() == nullptr,
                              com::String("Choose the AUSkey to log in with first.")),
                com::String("Log in"));
    writer.linkAction().bind(this, &USILoginPage::loginClicked);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &USILoginPage::cancelClicked);
}

void USILoginPage::startLogin()
{
    if (_state != Ready || selectedCredential() == nullptr)
        return;
    storeAll();
    _state = LoggingIn;
    refresh();
}

void USILoginPage::loginClicked(qv::Link*) { startLogin(); }

void USILoginPage::defaultAction() { startLogin(); }

void USILoginPage::cancelClicked(qv::Link*)
{
    stopThread();
    if (_state == Ready)
        previousStep();
}

USILoginLoadThread* USILoginLoadThread::create(qv::Page* page, com::Progress* progress, USICredentialList* list)
{
    USILoginLoadThread* thread = com::autorelease(new USILoginLoadThread(page));
    thread->_list = list;
    thread->setProgress(progress);
    return thread;
}

int32_t USILoginLoadThread::run(com::Progress*)
{
    com::AutoreleaseScope scope;
    service()->loadKeyStore();
    listInto(*_list);
    return 0;
}

void USILoginLoadThread::dealloc()
{
    _list.clear();
    qv::Thread::dealloc();
}

USILoginLoginThread* USILoginLoginThread::create(qv::Page* page, com::Progress* progress, const com::String& alias,
                                                 const com::String& password, USILoginResult* result)
{
    USILoginLoginThread* thread = com::autorelease(new USILoginLoginThread(page));
    thread->_alias = alias;
    thread->_password = password;
    thread->_result = result;
    thread->setProgress(progress);
    return thread;
}

int32_t USILoginLoginThread::run(com::Progress*)
{
    com::AutoreleaseScope scope;
    _result->loggedIn = service()->login(_alias, _password) == 0;
    return 0;
}

void USILoginLoginThread::dealloc()
{
    _password = com::String("");
    _result.clear();
    qv::Thread::dealloc();
}

// ---- The settings page -------------------------------------------------------------------------

USISettingsPage* USISettingsPage::create() { return com::autorelease(new USISettingsPage()); }

void USISettingsPage::push(qv::Page* page) { page->pushPage(create()); }

USISettingsPage::USISettingsPage() : EntryPage(com::String("{UniqueStudentIdentifier} Settings")), _grid(*this) {}

void USISettingsPage::dealloc()
{
    _list.clear();
    _listResult.clear();
    _progress.clear();
    EntryPage::dealloc();
}

qv::Thread* USISettingsPage::makeThread()
{
    if (_state == Ready || _running || !_progress)
        return nullptr;
    _listResult = USICredentialList::create();
    _running = true;
    // An import is decided here, on the GUI thread, where the rights are read.
    std::exception_ptr refused;
    if (_state == Importing) {
        try {
            refuseRight(outsidePages::settingsRight(), "Import AUSkey");
        } catch (const e::AccessDenied&) {
            refused = std::current_exception();
        }
    }
    return USISettingsThread::create(this, _progress, _state == Importing ? _path : file::Path(), _listResult, refused);
}

void USISettingsPage::threadDidFinish(e::Trace* trace)
{
    _running = false;
    if (trace != nullptr) {
        EntryPage::threadDidFinish(trace);
        return;
    }
    _state = Ready;
    _list = _listResult;
    _listResult.clear();
    refresh();
}

void USISettingsPage::writeBody(fabrication::SectWriter& writer)
{
    _progress.clear();
    if (_state != Ready) {
        _progress = writer.writeProgress();
        return;
    }
    writer.heading(com::String("AUSkeys"));
    writer.writeGridEntry(_grid);
}

void USISettingsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (_state == Ready)
        return;
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &USISettingsPage::cancelClicked);
}

void USISettingsPage::CredentialGrid::writeGrid(fabrication::GridWriter& writer)
{
    writeCredentials(
        writer, _page.credentials(), "No AUSkey found.", {"ABN", "Legal Name", "Device Name", "Valid?", "Not After"},
        [&](const USICredential& credential, int) {
            for (const com::String& text : {credential.organisationABN, credential.organisationLegalName,
                                            credential.deviceName, yesNo(credential.isValid), credential.notAfter}) {
                writer.newCell();
                writer.writeText(text);
            }
        });
}

void USISettingsPage::CredentialGrid::writeGridMenu(fabrication::MenuWriter& writer, bool)
{
    writer.link(outsidePages::settingsRight(), com::String("Import AUSkey"));
    writer.linkAction().bind(&_page, &USISettingsPage::importKey);
}

void USISettingsPage::importKey(qv::Link*)
{
    // Not while the helper is loaded or a key goes in: the link is written disabled then.
    if (_state != Ready)
        return;
    qv::PageWindow* window = findWindow();
    file::Path chosen;
    if (!chosen.requestFileToOpen(window != nullptr ? window->handle() : 0, com::String("Select an AUSkey"),
                                  com::String("AUSkey (*.xml)|*.xml"), com::String("xml")))
        return;
    _path = chosen;
    _state = Importing;
    refresh();
}

void USISettingsPage::cancelClicked(qv::Link*) { stopThread(); }

USISettingsThread* USISettingsThread::create(qv::Page* page, com::Progress* progress, const file::Path& path,
                                             USICredentialList* list, std::exception_ptr refused)
{
    USISettingsThread* thread = com::autorelease(new USISettingsThread(page));
    thread->_path = path;
    thread->_list = list;
    thread->_refused = refused;
    thread->setProgress(progress);
    return thread;
}

int32_t USISettingsThread::run(com::Progress*)
{
    com::AutoreleaseScope scope;
    if (_path.length() == 0) {
        service()->loadKeyStore();
    } else {
        if (_refused)
            std::rethrow_exception(_refused);
        service()->saveKeyStore(com::MemoryStream::readFile(_path)->toString());
    }
    listInto(*_list);
    return 0;
}

void USISettingsThread::dealloc()
{
    _list.clear();
    qv::Thread::dealloc();
}
