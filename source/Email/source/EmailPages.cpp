#include "Email/EmailPages.h"

#include "Application/Application.h"
#include "Application/OutsideServicePages.h"
#include "Application/PageFactories.h"
#include "core/comException.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "io/filePath.h"
#include "system/comProgress.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace {

constexpr int CtrlS = 16467;
constexpr int CtrlD = 16452;

}  // namespace

void showEmailManagePage(qv::Page* page) { page->pushPage(EmailManagePage::create()); }

void showEmailSettingsPage(qv::Page* page) { page->pushPage(EmailSettingsPage::create()); }

void registerEmailPages()
{
    PageFactories::addPage("EmailManagePage",
                           [](const PageFactories::Arguments&) { return EmailManagePage::create(); });
}

// ---- The account page ------------------------------------------------------------------------

EmailManagePage* EmailManagePage::create() { return com::autorelease(new EmailManagePage()); }

EmailManagePage::EmailManagePage() : EntryPage(com::String("Email Settings")), _statistics(EmailStatistics::create()) {}

void EmailManagePage::dealloc()
{
    _progress.clear();
    _statistics.clear();
    EntryPage::dealloc();
}

void EmailManagePage::load() { Application::singleton()->loadEmailSettings(); }

void EmailManagePage::writeBody(fabrication::SectWriter& writer)
{
    _progress.clear();
    const bool enabled = Application::singleton()->emailSettings()->enabled();
    if (_loading) {
        if (enabled) {
            _progress = writer.writeProgress();
            return;
        }
        // Nothing is read for a service that is not used.
        _loading = false;
    }
    fabrication::FormWriter form(writer, false);
    outsidePages::writeService(form, this, "Mailgun", EmailService::webSite());
    form.writeFieldLabel(com::String("{EmailSettings.enabled}"), true);
    form.writeText(com::String(enabled ? "Yes" : "No"));
    // After a failed reading the error page said why; the key is not called invalid for it.
    if (enabled && !_statistics->_valid && !_failed) {
        form.writeFieldLabel(com::String("{EmailSettings.key}"), true);
        form.writeText(com::String("Invalid"));
        return;
    }
    if (!_statistics->_valid)
        return;
    form.writeSubheading(com::String("Statistics (1 month)"));
    const std::pair<const char*, int32_t> totals[] = {
        {"Accepted", _statistics->_accepted}, {"Delivered", _statistics->_delivered}, {"Failed", _statistics->_failed}};
    for (const auto& [label, total] : totals) {
        form.writeFieldLabel(com::String(label), true);
        form.writeFormat("%i", total);
    }
}

void EmailManagePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (_loading) {
        writer.link(fabrication::noRight(), com::String("Cancel"));
        writer.linkAction().bind(this, &EmailManagePage::cancelClicked);
        return;
    }
    writer.link(outsidePages::settingsRight(), com::String("Edit Email Settings"));
    writer.linkAction().bind(this, &EmailManagePage::editClicked);
}

qv::Thread* EmailManagePage::makeThread()
{
    // The toolkit asks after every build: one reading at a time.
    if (!_loading || _running || !_progress)
        return nullptr;
    _running = true;
    return EmailManageThread::create(this, _progress, _statistics);
}

void EmailManagePage::threadDidFinish(e::Trace* trace)
{
    _running = false;
    _failed = trace != nullptr && !trace->isTerminated();
    _loading = false;
    refresh();
    // A failure shows on the error page. The page does not ask again at once: a service that cannot
    // be reached, or a key that cannot be read, would bring the error back at every build and keep
    // the settings out of reach.
    if (_failed)
        EntryPage::threadDidFinish(trace);
}

void EmailManagePage::cancelClicked(qv::Link*) { previousStep(); }

void EmailManagePage::webSiteClicked(qv::Link*) { file::Path(EmailService::webSite()).openDocument(); }

void EmailManagePage::editClicked(qv::Link*)
{
    // The totals are read again when the settings page returns.
    _loading = true;
    _failed = false;
    pushPage(EmailSettingsPage::create());
}

EmailManageThread* EmailManageThread::create(qv::Page* page, com::Progress* progress, EmailStatistics* statistics)
{
    EmailManageThread* thread = com::autorelease(new EmailManageThread(page));
    thread->_service = EmailService::createForApplication();
    thread->_statistics = statistics;
    thread->setProgress(progress);
    return thread;
}

int32_t EmailManageThread::run(com::Progress*)
{
    com::AutoreleaseScope scope;
    _statistics->reset();
    _service->loadStatistics(_statistics);
    return 0;
}

void EmailManageThread::dealloc()
{
    _service.clear();
    _statistics.clear();
    qv::Thread::dealloc();
}

// ---- The settings page -----------------------------------------------------------------------

EmailSettingsPage* EmailSettingsPage::create() { return com::autorelease(new EmailSettingsPage()); }

EmailSettingsPage::EmailSettingsPage()
    : EntryPage(com::String("Edit Email Settings")), _enabledEntry(*this, _record.enabled),
      _keyEntry(*this, _record.key, true, true), _domainEntry(*this, _record.domain),
      _typedDomainEntry(*this, _record.domain), _domains(com::autorelease(new adt::SortedList<com::String>()))
{
    _marker.writer().bind(this, &EmailSettingsPage::writeMarker);
    _domainMarker.writer().bind(this, &EmailSettingsPage::writeDomain);
}

void EmailSettingsPage::dealloc()
{
    _working.reset();
    _domains.clear();
    _progress.clear();
    EntryPage::dealloc();
}

void EmailSettingsPage::load()
{
    const EmailSettings* stored = Application::singleton()->emailSettings();
    _record.enabled.storage().setBoolean(stored->enabled());
    com::String key("");
    try {
        key = stored->key();
    } catch (const com::Exception&) {
        // A key this installation cannot open (sealed under another database's key) is typed
        // again here; leaving the page closed would leave no way to mend it.
    }
    if (key.isEmpty())
        _record.key.setNull();
    else
        _record.key.set(key);
    const com::String domain = stored->domain();
    if (domain.isEmpty())
        _record.domain.setNull();
    else
        _record.domain.set(domain);
    if (!key.isEmpty()) {
        _working = std::make_unique<EmailSettings>();
        _working->copyFrom(*stored);
        _listingRequested = true;
    }
}

void EmailSettingsPage::writeBody(fabrication::SectWriter& writer)
{
    _progress.clear();
    if (_listingRequested) {
        _progress = writer.writeProgress();
        return;
    }
    fabrication::FormWriter form(writer, false);
    outsidePages::writeService(form, this, "Mailgun", EmailService::webSite());
    form.writeEntryAutoLabel(_enabledEntry);
    form.writeEntry(_keyEntry);
    form.writeMarker(_marker);
    form.writeEntryLabel(_domainEntry);
    form.writeMarker(_domainMarker);
}

// Only a listing reaches the service: without one (no key yet, no network, a service that
// answers nothing) the sending domain is typed, so that the settings can be saved all the same.
void EmailSettingsPage::writeDomain(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    if (_listed) {
        _typedDomainEntry.releaseFields();
        writer.write(_domainEntry);
        _domainEntry.refresh();
    } else {
        _domainEntry.releaseFields();
        writer.write(_typedDomainEntry);
    }
}

bool EmailSettingsPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &_domainEntry)
        return !_listed || EntryPage::allowsNull(entry);
    if (entry == &_typedDomainEntry)
        return _listed || EntryPage::allowsNull(entry);
    return EntryPage::allowsNull(entry);
}

void EmailSettingsPage::writeMarker(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    if (_listed)
        return;
    writer.breakLine();
    writer.link(outsidePages::settingsRight(), com::String("Check"));
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, &EmailSettingsPage::checkClicked);
}

void EmailSettingsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (!_listingRequested) {
        writer.link(outsidePages::settingsRight(), com::String("Save Changes"));
        writer.setShortcut(CtrlS);
        writer.linkAction().bind(this, &EmailSettingsPage::saveClicked);
    }
    writer.link(fabrication::noRight(), com::String("Discard Changes"));
    writer.setShortcut(CtrlD);
    writer.linkAction().bind(this, &EmailSettingsPage::discardClicked);
}

qv::Thread* EmailSettingsPage::makeThread()
{
    if (!_listingRequested || _running || !_progress || !_working)
        return nullptr;
    _listingRequested = false;
    _running = true;
    _domains = com::autorelease(new adt::SortedList<com::String>());
    return EmailSettingsThread::create(this, _progress, _working.get(), _domains);
}

void EmailSettingsPage::threadDidFinish(e::Trace* trace)
{
    _running = false;
    if (trace != nullptr) {
        // The form comes back without new choices.
        refresh();
        EntryPage::threadDidFinish(trace);
        return;
    }
    adt::SortedList<com::String>::Iterate walk(_domains.get());
    for (com::String name; walk.next(name);) {
        _domainEntry.addOption(name);
        _listed = true;
    }
    refresh();
}

void EmailSettingsPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    // The domain typed follows the one chosen, so that it is there again when the choices go.
    if (entry == &_domainEntry) {
        _typedDomainEntry.buffer().setString(_record.domain.isNull() ? com::String("") : _record.domain.string());
        return;
    }
    // The choices belong to the key they were listed with.
    if (entry != &_keyEntry || !_listed)
        return;
    _listed = false;
    _domainEntry.clearOptions();
    _typedDomainEntry.store();
    _marker.rewrite(this);
    _domainMarker.rewrite(this);
}

void EmailSettingsPage::checkClicked(qv::Link*)
{
    if (!_keyEntry.check())
        return;
    _working = std::make_unique<EmailSettings>();
    _working->setKey(_keyEntry.text());
    _listingRequested = true;
    // The domain typed so far outlives the listing's progress and is chosen if the account has it.
    if (!_listed)
        _typedDomainEntry.store();
    refresh();
}

void EmailSettingsPage::saveClicked(qv::Link*)
{
    if (!check())
        return;
    storeAll();
    EmailSettings settings;
    settings.setEnabled(_record.enabled.storage().isTrue());
    settings.setKey(_keyEntry.text());
    settings.setDomain(_record.domain.displayText());
    Application::singleton()->setEmailSettings(settings);
    nextStep();
}

void EmailSettingsPage::discardClicked(qv::Link*) { previousStep(); }

void EmailSettingsPage::webSiteClicked(qv::Link*) { file::Path(EmailService::webSite()).openDocument(); }

EmailSettingsThread* EmailSettingsThread::create(qv::Page* page, com::Progress* progress, const EmailSettings* settings,
                                                 adt::SortedList<com::String>* list)
{
    EmailSettingsThread* thread = com::autorelease(new EmailSettingsThread(page));
    thread->_service = EmailService::create(settings);
    thread->_list = list;
    thread->setProgress(progress);
    return thread;
}

int32_t EmailSettingsThread::run(com::Progress*)
{
    com::AutoreleaseScope scope;
    _service->listDomains(*_list);
    return 0;
}

void EmailSettingsThread::dealloc()
{
    _service.clear();
    _list.clear();
    qv::Thread::dealloc();
}
