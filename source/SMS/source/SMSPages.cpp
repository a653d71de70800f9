/*
 * Each page cycles between a progress display and a form. While `_loading` or `_saving` is set,
 * writeBody writes the progress display and makeThread hands out one thread bound to it.
 * threadDidFinish then clears the flags and builds the page again, or leaves it after a successful
 * save. The account page's thread fills a balance object shared with the page, while the settings
 * page's thread works on a snapshot of the entries. Editing from the account page marks it as
 * loading first, so that it reads the balance afresh on return.
 */
#include "SMS/SMSPages.h"

#include "Application/Application.h"
#include "Application/OutsideServicePages.h"
#include "Application/PageFactories.h"
#include "core/comException.h"
#include "core/comText.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "io/filePath.h"
#include "schema/Localize.h"
#include "system/comProgress.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"
#include "values/comMoney.h"

namespace {

// Each value is 16384 plus the letter's character code: 83 for S, 68 for D.
constexpr int CtrlS = 16467;
constexpr int CtrlD = 16452;

// The sender as the account page shows it: the name, the number as typed, or nothing.
com::String senderText(const SMSSettings& settings)
{
    switch (settings.senderKind()) {
    case SMSSettings::SenderName: return settings.senderName();
    case SMSSettings::SenderNumber: return settings.senderNumber();
    default: return com::String("");
    }
}

// True when the text holds nothing but unaccented letters and digits: "Shop1" passes, "My Shop"
// fails at the blank. Bytes from 0x80 up are refused before com::isAlphaNumeric sees them, which
// keeps accented letters out; the casts matter because char may be signed. Empty text passes,
// since allowsNull decides whether a value is required.
bool isAlphaNumericText(const com::String& text)
{
    for (const char* at = text.text(); *at != 0; ++at)
        if (static_cast<unsigned char>(*at) >= 0x80 || !com::isAlphaNumeric(static_cast<unsigned char>(*at)))
            return false;
    return true;
}

}  // namespace

void showSMSManagePage(qv::Page* page) { page->pushPage(SMSManagePage::create()); }

void showSMSSettingsPage(qv::Page* page) { page->pushPage(SMSSettingsPage::create()); }

// Only the account page can be made by name, and it takes no arguments. The settings page is
// reached through showSMSSettingsPage or the account page's edit link.
void registerSMSPages()
{
    PageFactories::addPage("SMSManagePage", [](const PageFactories::Arguments&) { return SMSManagePage::create(); });
}

// ---- The account page ------------------------------------------------------------------------

SMSManagePage* SMSManagePage::create() { return com::autorelease(new SMSManagePage()); }

// The balance object exists from the start, still invalid, so writeBody can test it without a null
// check.
SMSManagePage::SMSManagePage() : EntryPage(com::String("SMS Settings")), _balance(SMSBalance::create()) {}

void SMSManagePage::dealloc()
{
    _progress.clear();
    _balance.clear();
    EntryPage::dealloc();
}

// Loaded once: reading the store again would replace the object a report thread may be reading.
void SMSManagePage::load() { Application::singleton()->smsSettings(); }

void SMSManagePage::writeBody(fabrication::SectWriter& writer)
{
    // The display of the previous build is dropped first. makeThread takes a non-null `_progress`
    // to mean that this build wrote one.
    _progress.clear();
    if (_loading) {
        _progress = writer.writeProgress();
        return;
    }
    const SMSSettings* settings = Application::singleton()->smsSettings();
    fabrication::FormWriter form(writer, false);
    outsidePages::writeService(form, this, "Click Send", SMSService::webSite());
    form.writeFieldLabel(com::String("{SMSSettings.enabled}"), true);
    form.writeText(com::String(settings->enabled() ? "Yes" : "No"));
    form.writeFieldLabel(com::String("{SMSSettings.user}"), true);
    form.writeText(settings->user());
    form.writeSubheading(com::String("Settings"));
    form.writeFieldLabel(com::String("{SMSSettings.senderNumberOrName}"), true);
    form.writeText(senderText(*settings));
    // The balance stays invalid when the service is disabled or the account is refused; the page
    // then ends after the sender.
    if (!_balance->valid)
        return;
    form.writeSubheading(com::String("Balance"));
    form.writeFieldLabel(com::String("Type"), true);
    form.writeText(_balance->type);
    form.writeFieldLabel(com::String("Balance"), true);
    form.writeText(com::String(com::formatMoney(_balance->balance)));
    form.writeFieldLabel(com::String("Credit"), true);
    form.writeFormat("%i SMS", _balance->credit);
}

void SMSManagePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (_loading) {
        writer.link(fabrication::noRight(), com::String("Cancel"));
        writer.linkAction().bind(this, &SMSManagePage::cancelClicked);
        return;
    }
    writer.link(outsidePages::settingsRight(), com::String("Edit SMS Settings"));
    writer.linkAction().bind(this, &SMSManagePage::editClicked);
}

qv::Thread* SMSManagePage::makeThread()
{
    // The toolkit asks after every build: one reading at a time.
    if (!_loading || _running || !_progress)
        return nullptr;
    _running = true;
    return SMSManageThread::create(this, _progress, _balance);
}

void SMSManagePage::threadDidFinish(e::Trace* trace)
{
    _running = false;
    // A terminated reading counts as an ordinary end: the page leaves its loading state and shows
    // the settings, with the balance section only if the balance had become valid.
    if (trace != nullptr && !trace->isTerminated()) {
        // The page stays loading: it asks again the next time its content is built.
        EntryPage::threadDidFinish(trace);
        return;
    }
    _loading = false;
    refresh();
}

void SMSManagePage::cancelClicked(qv::Link*) { previousStep(); }

void SMSManagePage::webSiteClicked(qv::Link*) { file::Path(SMSService::webSite()).openDocument(); }

void SMSManagePage::editClicked(qv::Link*)
{
    // The balance is read again when the settings page returns.
    _loading = true;
    pushPage(SMSSettingsPage::create());
}

// The service copies the application's settings here, before the thread runs, so a later change to
// them does not reach this reading. The balance is the page's own object, not a copy; the page
// leaves it alone while `_loading` is set.
SMSManageThread* SMSManageThread::create(qv::Page* page, com::Progress* progress, SMSBalance* balance)
{
    SMSManageThread* thread = com::autorelease(new SMSManageThread(page));
    thread->_service = SMSService::createForApplication();
    thread->_balance = balance;
    thread->setProgress(progress);
    return thread;
}

int32_t SMSManageThread::run(com::Progress*)
{
    com::AutoreleaseScope scope;
    // Reset first, because loadBalance may return without reading anything, and the figures of an
    // earlier reading would then still pass as valid.
    _balance->reset();
    _service->loadBalance(_balance);
    return 0;
}

void SMSManageThread::dealloc()
{
    _service.clear();
    _balance.clear();
    qv::Thread::dealloc();
}

// ---- The settings page -----------------------------------------------------------------------

SMSSettingsPage* SMSSettingsPage::create() { return com::autorelease(new SMSSettingsPage()); }

// The entries are bound to fields of `_record`, which must therefore stay declared before them in
// the class: members are constructed in declaration order.
SMSSettingsPage::SMSSettingsPage()
    : EntryPage(com::String("Edit SMS Settings")), _enabledEntry(*this, _record.enabled),
      _userEntry(*this, _record.user), _keyEntry(*this, _record.key), _senderEntry(*this, _record.senderNumberOrName),
      _senderNameEntry(*this, _record.senderName), _senderNumberEntry(*this, _record.senderNumber)
{}

void SMSSettingsPage::dealloc()
{
    _toStore.clear();
    _progress.clear();
    EntryPage::dealloc();
}

void SMSSettingsPage::load()
{
    const SMSSettings* stored = Application::singleton()->smsSettings();
    // Empty text is put as null, so that a setting never filled in counts as missing.
    auto put = [](fabrication::StringValue& value, const com::String& text) {
        if (text.isEmpty())
            value.setNull();
        else
            value.set(text);
    };
    _record.enabled.storage().setBoolean(stored->enabled());
    put(_record.user, stored->user());
    // If key() throws, this stays empty and is put as null. As allowsNull refuses a null key, the
    // form cannot be saved until one is typed.
    com::String key("");
    try {
        key = stored->key();
    } catch (const com::Exception&) {
        // A key this installation cannot open (sealed under another database's key) is typed
        // again here; leaving the page closed would leave no way to mend it.
    }
    put(_record.key, key);
    // Both are cleared first, so only the value of the stored sender kind is loaded; text stored
    // for the other kind does not appear.
    _record.senderName.setNull();
    _record.senderNumber.setNull();
    switch (stored->senderKind()) {
    case SMSSettings::SenderName:
        _record.senderNumberOrName.storage().setBoolean(false);
        put(_record.senderName, stored->senderName());
        break;
    case SMSSettings::SenderNumber:
        _record.senderNumberOrName.storage().setBoolean(true);
        put(_record.senderNumber, stored->senderNumber());
        break;
    default: _record.senderNumberOrName.setNull(); break;
    }
}

// The inverse of the mapping in load: null is no sender, true a number, false a name. It reads the
// record, not the entry on screen.
int SMSSettingsPage::senderKind() const
{
    if (_record.senderNumberOrName.isNull())
        return SMSSettings::SenderNone;
    return _record.senderNumberOrName.storage().isTrue() ? SMSSettings::SenderNumber : SMSSettings::SenderName;
}

void SMSSettingsPage::writeBody(fabrication::SectWriter& writer)
{
    _progress.clear();
    if (_saving) {
        _progress = writer.writeProgress();
        return;
    }
    fabrication::FormWriter form(writer, false);
    outsidePages::writeService(form, this, "Click Send", SMSService::webSite());
    form.writeEntryAutoLabel(_enabledEntry);
    form.writeEntry(_userEntry);
    form.writeEntry(_keyEntry);
    form.writeSubheading(com::String("Settings"));
    form.writeEntry(_senderEntry);
    form.writeEntry(_senderNameEntry);
    form.writeEntry(_senderNumberEntry);
    // The two sender entries start in the state of the stored choice.
    entryChangedOwn(&_senderEntry, false, true);
}

// Only the sender choice affects other entries: it enables the one that matches and disables the
// other, or both when no sender is chosen. writeBody calls this too, after both entries are
// written.
void SMSSettingsPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry != &_senderEntry)
        return;
    const int kind = senderKind();
    _senderNameEntry.setEnabled(kind == SMSSettings::SenderName);
    _senderNumberEntry.setEnabled(kind == SMSSettings::SenderNumber);
}

// The user name and key are required even when the service is disabled. A sender name or number is
// required only while its kind is chosen.
bool SMSSettingsPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &_userEntry || entry == &_keyEntry)
        return false;
    if (entry == &_senderNameEntry)
        return senderKind() != SMSSettings::SenderName;
    if (entry == &_senderNumberEntry)
        return senderKind() != SMSSettings::SenderNumber;
    return EntryPage::allowsNull(entry);
}

// Each sender value is tested only while its kind is chosen, so text left in the other entry
// cannot block a save. The number is converted only to see whether it is a mobile: "0412 345 678"
// gives "+61412345678" and passes, but the converted form is dropped and saveClicked hands on the
// text as typed.
bool SMSSettingsPage::accepts(fabrication::Entry* entry)
{
    if (entry == &_senderNameEntry && senderKind() == SMSSettings::SenderName &&
        !isAlphaNumericText(_senderNameEntry.text()))
        return showAttention(framework::localize(
            com::String("{SMSSettings.senderName} can only contain letters or digits (no spaces)")));
    if (entry == &_senderNumberEntry && senderKind() == SMSSettings::SenderNumber) {
        com::String international;
        if (!formatMobileNumber(international, _senderNumberEntry.text()))
            return showAttention(
                framework::localize(com::String("{SMSSettings.senderNumber} must be an Australian mobile number")));
    }
    return EntryPage::accepts(entry);
}

void SMSSettingsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // While a save runs, only "Discard Changes" is offered; it needs no right, so a user who may
    // not edit can still leave.
    if (!_saving) {
        writer.link(outsidePages::settingsRight(), com::String("Save Changes"));
        writer.setShortcut(CtrlS);
        writer.linkAction().bind(this, &SMSSettingsPage::saveClicked);
    }
    writer.link(fabrication::noRight(), com::String("Discard Changes"));
    writer.setShortcut(CtrlD);
    writer.linkAction().bind(this, &SMSSettingsPage::discardClicked);
}

void SMSSettingsPage::saveClicked(qv::Link*)
{
    if (_saving || !check())
        return;
    // This must precede the reads below, because the enabled flag and senderKind() come from the
    // record rather than from the entries.
    storeAll();
    SMSSettingsToStore* made = SMSSettingsToStore::create();
    SMSSettings& settings = made->settings;
    settings.setEnabled(_record.enabled.storage().isTrue());
    settings.setUser(_userEntry.text());
    settings.setKey(_keyEntry.text());
    settings.setSenderKind(senderKind());
    settings.setSenderName(_senderNameEntry.text());
    settings.setSenderNumber(_senderNumberEntry.text());
    // The thread gets this fresh object instead of the entries or the application's settings.
    // Setting `_saving` before the refresh makes writeBody write the progress display that
    // makeThread waits for.
    _toStore = made;
    _saving = true;
    refresh();
}

qv::Thread* SMSSettingsPage::makeThread()
{
    if (!_saving || _running || !_progress || !_toStore)
        return nullptr;
    _running = true;
    return SMSSettingsThread::create(this, _progress, _toStore);
}

void SMSSettingsPage::threadDidFinish(e::Trace* trace)
{
    // Both flags are cleared before any refresh; otherwise writeBody would write the progress
    // display again instead of the form. A terminated save returns to the form without a report,
    // while any other failure is also passed to the base class.
    _running = false;
    _saving = false;
    if (trace != nullptr) {
        // Nothing was stored: the form comes back with what was typed.
        refresh();
        if (!trace->isTerminated())
            EntryPage::threadDidFinish(trace);
        return;
    }
    // The setting is stored: the process's object takes the values here, where no report thread
    // is being given it.
    Application::singleton()->smsSettings()->copyFrom(_toStore->settings);
    _toStore.clear();
    // Leaving comes after the copy: an account page underneath then makes its service from the new
    // settings when it reads the balance again.
    nextStep();
}

void SMSSettingsPage::discardClicked(qv::Link*) { previousStep(); }

void SMSSettingsPage::webSiteClicked(qv::Link*) { file::Path(SMSService::webSite()).openDocument(); }

SMSSettingsThread* SMSSettingsThread::create(qv::Page* page, com::Progress* progress, SMSSettingsToStore* settings)
{
    SMSSettingsThread* thread = com::autorelease(new SMSSettingsThread(page));
    thread->_settings = settings;
    thread->setProgress(progress);
    return thread;
}

// The order matters. A refused check throws before settingSave is reached, so nothing is stored;
// disabled settings are stored unchecked. Sealing comes before json(), so that the stored text is
// made from the sealed settings. It changes the shared object itself, which is also what the page
// later copies into the application's settings.
int32_t SMSSettingsThread::run(com::Progress*)
{
    com::AutoreleaseScope scope;
    SMSSettings& settings = _settings->settings;
    if (settings.enabled())
        SMSService::create(&settings)->checkAccount();
    settings.sealPlainSecrets();
    Application::singleton()->settingSave(com::String(settings.settingName()), settings.json());
    return 0;
}

void SMSSettingsThread::dealloc()
{
    _settings.clear();
    qv::Thread::dealloc();
}
