// The pages of the SMS gateway: the account page (the gateway, the account's user name, the
// sender and, when the gateway answered, the balance, read on a page thread) and the settings page
// (the enabled flag, the user name, the API key and the sender identifier, checked with the gateway
// on a page thread before they are stored).
//
// The key is a secret: its entry is masked and the pages never write it as text. Opening the
// settings page and "Save Changes" need the edit right on users; without it the links are greyed
// and their actions refused.
//
// Each page retains the object its thread fills and the progress display of the running thread;
// the page reads that object again only when the thread has ended. The save thread stores the
// setting; the application's settings take the new values on the GUI thread once the thread has
// ended well, so a refused check or a failed save changes nothing and no report thread sees a
// half-copied object. GUI thread only.
#pragma once

#include <memory>

#include "SMS/SMSService.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryPage.h"
#include "entries/TextEntries.h"
#include "recordclasses/alter/SMSSettingsAlter.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

namespace qv {
class Link;
}

// Pushes a new account page on the page.
void showSMSManagePage(qv::Page* page);
// Pushes a new settings page on the page.
void showSMSSettingsPage(qv::Page* page);
// Registers "SMSManagePage" with the page factories.
void registerSMSPages();

class SMSManagePage : public fabrication::EntryPage {
public:
    // A new page, autoreleased.
    static SMSManagePage* create();

    void dealloc() override;
    void load() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;

    // Opens the gateway's web address.
    void webSiteClicked(qv::Link* link);
    bool loading() const { return _loading; }
    SMSBalance* balance() const { return _balance; }
    void cancelClicked(qv::Link* link);
    // Opens the settings page; refused without the edit right on users.
    void editClicked(qv::Link* link);

private:
    SMSManagePage();

    bool _loading = true;
    bool _running = false;
    com::Retained<com::Progress> _progress;
    com::Retained<SMSBalance> _balance;
};

class SMSManageThread : public qv::Thread {
public:
    // A thread that reads the application's gateway's balance into the object; autoreleased.
    static SMSManageThread* create(qv::Page* page, com::Progress* progress, SMSBalance* balance);
    int32_t run(com::Progress* progress) override;
    void dealloc() override;

private:
    explicit SMSManageThread(qv::Page* page) : qv::Thread(page) {}

    com::Retained<SMSService> _service;
    com::Retained<SMSBalance> _balance;
};

// The settings to be stored, handed to the save thread and read back on the GUI thread.
class SMSSettingsToStore : public com::Object {
public:
    static SMSSettingsToStore* create() { return com::autorelease(new SMSSettingsToStore()); }
    SMSSettings settings;

private:
    SMSSettingsToStore() = default;
};

class SMSSettingsPage : public fabrication::EntryPage {
public:
    // A new page, autoreleased.
    static SMSSettingsPage* create();

    void dealloc() override;
    void load() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    bool allowsNull(fabrication::Entry* entry) override;
    bool accepts(fabrication::Entry* entry) override;

    void webSiteClicked(qv::Link* link);
    bool saving() const { return _saving; }
    fabrication::BooleanEntry& enabledEntry() { return _enabledEntry; }
    fabrication::BooleanEntry& senderEntry() { return _senderEntry; }
    fabrication::StringEntry& userEntry() { return _userEntry; }
    fabrication::StringEntry& keyEntry() { return _keyEntry; }
    fabrication::StringEntry& senderNameEntry() { return _senderNameEntry; }
    fabrication::StringEntry& senderNumberEntry() { return _senderNumberEntry; }

    // "Save Changes" (refused without the edit right on users) and "Discard Changes".
    void saveClicked(qv::Link* link);
    void discardClicked(qv::Link* link);

private:
    SMSSettingsPage();
    // The sender kind the choice stands for.
    int senderKind() const;

    SMSSettingsAlter _record;
    fabrication::BooleanEntry _enabledEntry;
    fabrication::StringEntry _userEntry;
    fabrication::PasswordEntry _keyEntry;
    fabrication::BooleanEntry _senderEntry;
    fabrication::StringEntry _senderNameEntry;
    fabrication::StringEntry _senderNumberEntry;
    bool _saving = false;
    bool _running = false;
    com::Retained<SMSSettingsToStore> _toStore;
    com::Retained<com::Progress> _progress;
};

class SMSSettingsThread : public qv::Thread {
public:
    // A thread that checks the settings' account when they are enabled, then stores them under
    // "SMS"; the application's settings are the page's to replace. Autoreleased.
    static SMSSettingsThread* create(qv::Page* page, com::Progress* progress, SMSSettingsToStore* settings);
    int32_t run(com::Progress* progress) override;
    void dealloc() override;

private:
    explicit SMSSettingsThread(qv::Page* page) : qv::Thread(page) {}

    com::Retained<SMSSettingsToStore> _settings;
};
