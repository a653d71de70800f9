/*
 * Shows one page in two states, steered by _busy: a progress display while the organisation
 * request runs, then a form over the stored settings. load() fills _record and decides whether
 * there is anything to ask; writeBody() obtains the progress display that makeThread() needs
 * before it can start the worker. threadDidFinish() then switches the page to the form. Saving
 * carries the record back into the application's settings, while connecting works on those
 * settings directly and leaves the record alone.
 */
#include "Accounting/XeroIntegration.h"

#include "Accounting/XeroService.h"
#include "Application/Application.h"
#include "Application/OutsideServicePages.h"
#include "Application/PageFactories.h"
#include "core/comException.h"
#include "crypto/RSAPrivateKey.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "io/filePath.h"
#include "system/comClipboard.h"
#include "system/comProgress.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageWindow.h"

void registerAccountingPages()
{
    PageFactories::addPage("XeroIntegrationPage",
                           [](const PageFactories::Arguments&) { return XeroIntegrationPage::create(); });
}

XeroIntegrationPage* XeroIntegrationPage::create() { return com::autorelease(new XeroIntegrationPage()); }

void XeroIntegrationPage::show(qv::Page* fromPage) { fromPage->pushPage(create()); }

namespace {

constexpr int CtrlS = 16467;
constexpr int CtrlD = 16452;

// Empty text becomes null in the record; saveClicked turns a null key back into empty text, so a
// cleared key survives the round trip.
void setText(fabrication::StringValue& value, const com::String& text)
{
    if (text.isEmpty())
        value.setNull();
    else
        value.set(text);
}

}  // namespace

// The entries are bound to fields of _record, which the class declares before them so that it is
// constructed first.
XeroIntegrationPage::XeroIntegrationPage()
    : EntryPage(com::String("Xero Integration")), _enabledEntry(*this, _record.enabled),
      _keyEntry(*this, _record.customerKey), _secretEntry(*this, _record.customerSecret, false, true)
{}

void XeroIntegrationPage::dealloc()
{
    _progress.clear();
    EntryPage::dealloc();
}

void XeroIntegrationPage::load()
{
    const XeroSettings* settings = Application::singleton()->accountingSettings();
    _record.enabled.storage().setBoolean(settings->enabled());
    setText(_record.customerKey, settings->consumerKey());
    // Stays empty when reading the secret throws, so the entry comes up blank and the rest of the
    // page still loads.
    com::String secret("");
    try {
        secret = settings->consumerSecret();
    } catch (const com::Exception&) {
        // A secret this installation cannot open is typed again here; a closed page would leave
        // no way to mend it.
    }
    setText(_record.customerSecret, secret);
    // A link not set up yet has nothing to ask: the page offers to connect at once.
    if (!settings->hasPrivateKey() || settings->consumerKey().isEmpty())
        _busy = false;
}

qv::Thread* XeroIntegrationPage::makeThread()
{
    // The toolkit asks after every build: one request at a time.
    if (!_busy || _running || !_progress)
        return nullptr;
    // Set before the thread exists, so that a rebuild during the request gets no second one.
    _running = true;
    return XeroIntegrationThread::create(this, _progress);
}

// Success is the only outcome that ends the busy state here. _busy is never set to true again, so
// the refresh shows the form and later saves send no request. A terminated run is dropped
// silently; any other failure goes to the base class with the page still busy.
void XeroIntegrationPage::threadDidFinish(e::Trace* trace)
{
    _running = false;
    if (trace == nullptr) {
        _busy = false;
        refresh();
        return;
    }
    if (!trace->isTerminated())
        EntryPage::threadDidFinish(trace);
}

void XeroIntegrationPage::writeBody(fabrication::SectWriter& writer)
{
    // The display of the previous build is dropped first. In the idle state _progress therefore
    // stays null, which also keeps makeThread from starting anything.
    _progress.clear();
    if (_busy) {
        _progress = writer.writeProgress();
        return;
    }
    fabrication::FormWriter form(writer, false);
    outsidePages::writeService(form, this, "Xero", XeroService::webSite());
    form.writeEntryAutoLabel(_enabledEntry);
    form.writeEntry(_keyEntry);
    form.writeEntry(_secretEntry);
}

void XeroIntegrationPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (_busy) {
        writer.link(fabrication::noRight(), com::String("Cancel"));
        writer.linkAction().bind(this, &XeroIntegrationPage::cancelClicked);
        return;
    }
    writer.link(outsidePages::settingsRight(), com::String("Connect to Xero"));
    writer.linkAction().bind(this, &XeroIntegrationPage::connectClicked);
    writer.link(outsidePages::settingsRight(), com::String("Save Changes"));
    writer.setShortcut(CtrlS);
    writer.linkAction().bind(this, &XeroIntegrationPage::saveClicked);
    // As on every page that edits a service's secret: what was typed can be left unsaved.
    writer.link(fabrication::noRight(), com::String("Discard Changes"));
    writer.setShortcut(CtrlD);
    writer.linkAction().bind(this, &XeroIntegrationPage::discardClicked);
}

void XeroIntegrationPage::saveClicked(qv::Link*)
{
    if (!check())
        return;
    try {
        // Moves what was typed into _record, which is read below.
        storeAll();
        com::AutoreleaseScope scope;
        Application* application = Application::singleton();
        XeroSettings settings;
        // Working on a copy carries over what the page does not edit, such as the private key, and
        // a failure before the final set leaves the application's settings as they were.
        settings.copyFrom(*application->accountingSettings());
        settings.setEnabled(_record.enabled.storage().isTrue());
        settings.setConsumerKey(_record.customerKey.isNull() ? com::String("") : _record.customerKey.displayText());
        settings.setConsumerSecret(_secretEntry.text());
        application->setAccountingSettings(settings);
    } catch (com::Exception& failure) {
        showException(failure);
        return;
    }
    // Reached only after a successful save; a failed one returns earlier, without rebuilding the
    // page over the typed values.
    refresh();
}

void XeroIntegrationPage::connect()
{
    com::AutoreleaseScope scope;
    Application* application = Application::singleton();
    // An existing key is kept, so connecting again yields a new certificate for the same public
    // key.
    if (!application->accountingSettings()->hasPrivateKey())
        application->renewAccountingKey();
    crypto::RSAPrivateKey* key = application->accountingSettings()->privateKey();
    if (key == nullptr)
        throw e::Assertion("privateKey", __FILE__, __LINE__);
    // Made before the clipboard is touched, so a failure here leaves the user's clipboard contents
    // alone.
    const com::String text = accounting::certificateText(key);
    com::Clipboard clipboard(controller() ? controller()->window() : nullptr);
    clipboard.empty();
    clipboard.setText(text);
}

void XeroIntegrationPage::connectClicked(qv::Link*)
{
    try {
        connect();
    } catch (com::Exception& failure) {
        showException(failure);
    }
}

void XeroIntegrationPage::cancelClicked(qv::Link*) { previousStep(); }

void XeroIntegrationPage::discardClicked(qv::Link*) { previousStep(); }

void XeroIntegrationPage::webSiteClicked(qv::Link*) { file::Path(XeroService::webSite()).openDocument(); }

XeroIntegrationThread* XeroIntegrationThread::create(qv::Page* page, com::Progress* progress)
{
    XeroIntegrationThread* thread = com::autorelease(new XeroIntegrationThread(page));
    // The same object the page retains, so the worker reports to the display on screen.
    thread->setProgress(progress);
    return thread;
}

int32_t XeroIntegrationThread::run(com::Progress*)
{
    // The service client is autoreleased, and this scope on the worker thread releases it when the
    // run ends.
    com::AutoreleaseScope scope;
    XeroService::createForApplication()->getOrganisation();
    return 0;
}
