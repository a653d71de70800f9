// The pages of the e-mail delivery service: the account page (whether the service is enabled and
// the last month's delivery totals, read on a page thread) and the settings page (the enabled
// flag, the API key and the sending domain, chosen among the account's active domains that a page
// thread lists with the key typed, or typed by hand while no listing has found one).
//
// The key is a secret: its entry is masked and the pages never write it as text. Opening the
// settings page, "Check" and "Save Changes" need the edit right on users; without it the links are
// greyed and their actions refused.
//
// Each page retains its statistics or domain list and the progress display of its running thread;
// the thread retains its service (made on the GUI thread over a copy of the settings) and the
// object it fills, which the page reads again only when the thread has ended. GUI thread only.
#pragma once

#include "Email/EmailService.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryPage.h"
#include "entries/Marker.h"
#include "entries/TextEntries.h"

#include "recordclasses/alter/EmailSettingsAlter.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"
#include <memory>

namespace qv {
class Link;
}

// Pushes a new account page on the page.
void showEmailManagePage(qv::Page* page);
// Pushes a new settings page on the page.
void showEmailSettingsPage(qv::Page* page);
// Registers "EmailManagePage" with the page factories.
void registerEmailPages();

class EmailManagePage : public fabrication::EntryPage {
public:
    // A new page, autoreleased.
    static EmailManagePage* create();

    void dealloc() override;
    void load() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;

    // Opens the service's web address.
    void webSiteClicked(qv::Link* link);
    bool loading() const { return _loading; }
    EmailStatistics* statistics() const { return _statistics; }
    void cancelClicked(qv::Link* link);
    // Opens the settings page; refused without the edit right on users.
    void editClicked(qv::Link* link);

private:
    EmailManagePage();

    bool _loading = true;
    bool _running = false;
    // The last reading failed.
    bool _failed = false;
    com::Retained<com::Progress> _progress;
    com::Retained<EmailStatistics> _statistics;
};

class EmailManageThread : public qv::Thread {
public:
    // A thread that reads the application's service's statistics into the object; autoreleased.
    static EmailManageThread* create(qv::Page* page, com::Progress* progress, EmailStatistics* statistics);
    int32_t run(com::Progress* progress) override;
    void dealloc() override;

private:
    explicit EmailManageThread(qv::Page* page) : qv::Thread(page) {}

    com::Retained<EmailService> _service;
    com::Retained<EmailStatistics> _statistics;
};

class EmailSettingsPage : public fabrication::EntryPage {
public:
    // A new page, autoreleased.
    static EmailSettingsPage* create();

    void dealloc() override;
    void load() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    // The domain entry not shown may stay empty.
    bool allowsNull(fabrication::Entry* entry) override;
    using fabrication::EntryPage::allowsNull;

    void webSiteClicked(qv::Link* link);
    bool listingRequested() const { return _listingRequested; }
    bool listed() const { return _listed; }
    fabrication::StringEntry& keyEntry() { return _keyEntry; }
    fabrication::StringEntryAsOption& domainEntry() { return _domainEntry; }
    // The domain as typed, while no listing of the key typed has found one.
    fabrication::StringEntry& typedDomainEntry() { return _typedDomainEntry; }

    // "Check", "Save Changes" and "Discard Changes"; the first two refused without the edit right
    // on users.
    void checkClicked(qv::Link* link);
    void saveClicked(qv::Link* link);
    void discardClicked(qv::Link* link);

private:
    EmailSettingsPage();
    void writeMarker(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    void writeDomain(fabrication::Marker* marker, fabrication::MarkerWriter& writer);

    EmailSettingsAlter _record;
    fabrication::BooleanEntry _enabledEntry;
    fabrication::StringEntry _keyEntry;
    fabrication::Marker _marker;
    fabrication::StringEntryAsOption _domainEntry;
    fabrication::StringEntry _typedDomainEntry;
    // The domain's field: typed, or chosen among the listed domains.
    fabrication::Marker _domainMarker;
    // The settings a listing asks with (only the key matters).
    std::unique_ptr<EmailSettings> _working;
    com::Retained<adt::SortedList<com::String>> _domains;
    bool _listingRequested = false;
    bool _listed = false;
    bool _running = false;
    com::Retained<com::Progress> _progress;
};

class EmailSettingsThread : public qv::Thread {
public:
    // A thread that lists the active domains of the settings' account into the list; autoreleased.
    static EmailSettingsThread* create(qv::Page* page, com::Progress* progress, const EmailSettings* settings,
                                       adt::SortedList<com::String>* list);
    int32_t run(com::Progress* progress) override;
    void dealloc() override;

private:
    explicit EmailSettingsThread(qv::Page* page) : qv::Thread(page) {}

    com::Retained<EmailService> _service;
    com::Retained<adt::SortedList<com::String>> _list;
};
