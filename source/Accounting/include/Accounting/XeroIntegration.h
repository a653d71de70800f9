// The page "Xero Integration": the accounting service, whether the link is enabled, and "Connect
// to Xero", which makes the link's key when there is none and puts the link's certificate on the
// clipboard for the user to give the service. With a private key and a consumer key the page first
// sends the organisation request on its thread (busy, with "Cancel"); without them it is idle at
// once, so that a fresh database can be connected. The idle page edits the consumer key and
// secret the service issued (the secret masked, never written as text) beside the enabled tick,
// saved with "Save Changes" or left with "Discard Changes". "Connect to Xero" and "Save Changes" need the edit right on users:
// without it they are greyed and their actions refused.
//
// The page retains the progress display of its running thread. GUI thread only.
#pragma once

#include "entries/ChoiceEntries.h"
#include "entries/EntryPage.h"
#include "entries/TextEntries.h"
#include "recordclasses/alter/XeroSettingsAlter.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

namespace qv {
class Link;
}

// Registers "XeroIntegrationPage" with the page factories.
void registerAccountingPages();

class XeroIntegrationPage : public fabrication::EntryPage {
public:
    // A new page, autoreleased.
    static XeroIntegrationPage* create();
    // Pushes a new page from the page.
    static void show(qv::Page* fromPage);

    void dealloc() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void load() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    bool busy() const { return _busy; }
    // Makes the key when there is none and puts the certificate on the clipboard; refused without
    // the edit right on users.
    void connect();
    void connectClicked(qv::Link* link);
    // Saves the consumer key and secret and the enabled flag; refused without the edit right on
    // users.
    void saveClicked(qv::Link* link);
    fabrication::StringEntry& keyEntry() { return _keyEntry; }
    fabrication::StringEntry& secretEntry() { return _secretEntry; }
    void cancelClicked(qv::Link* link);
    // Leaves the page with nothing saved.
    void discardClicked(qv::Link* link);
    void webSiteClicked(qv::Link* link);

private:
    XeroIntegrationPage();

    XeroSettingsAlter _record;
    fabrication::BooleanEntry _enabledEntry;
    fabrication::StringEntry _keyEntry;
    fabrication::StringEntry _secretEntry;
    bool _busy = true;
    bool _running = false;
    com::Retained<com::Progress> _progress;
};

class XeroIntegrationThread : public qv::Thread {
public:
    static XeroIntegrationThread* create(qv::Page* page, com::Progress* progress);
    int32_t run(com::Progress* progress) override;

private:
    explicit XeroIntegrationThread(qv::Page* page) : qv::Thread(page) {}
};
