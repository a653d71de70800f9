// The pages of the student identifier service: the log-in step that makes sure the helper holds
// the key store and a logged-in credential, the settings page that lists the key store's
// credentials and imports a new key store, the three request steps (create, locate, verify) that
// hand a request to the service on a page thread, and the create and locate forms that fill a
// request and run its process.
//
// Every request runs as a process of two steps, the log-in page and the request step; the
// process's completion receives the request object with the answer that the service wrote into
// it. A page's thread fills an object the page made for it, and the page reads it again only when
// the thread has ended. The password typed on the log-in page goes to the helper and nowhere else:
// no document, dump or diagnostic file shows it. Importing a key store needs the edit right on
// users, as the other outside services' settings do. GUI thread only, but for the threads' runs.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>

#include "Application/OutsideServices.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/DateEntries.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"
#include "entries/TextEntries.h"
#include "io/filePath.h"
#include "recordclasses/alter/SearchAlter.h"
#include "recordclasses/alter/UniqueStudentIdentifierBirthCertificateAlter.h"
#include "recordclasses/alter/UniqueStudentIdentifierContactAlter.h"
#include "recordclasses/alter/UniqueStudentIdentifierCreateAlter.h"
#include "recordclasses/alter/UniqueStudentIdentifierDriversLicenceAlter.h"
#include "recordclasses/alter/UniqueStudentIdentifierLocateAlter.h"
#include "recordclasses/alter/UniqueStudentIdentifierMedicareAlter.h"
#include "recordclasses/alter/UniqueStudentIdentifierPassportAlter.h"
#include "recordclasses/alter/UniqueStudentIdentifierVisaAlter.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"

namespace com {
class Progress;
}
namespace qv {
class Link;
}

// Registers "USISettingsPage", the forms "USICreatePage" and "USILocatePage" (the request as the
// arguments' object) and the steps "USIVerifingPage" (a USIVerify as the object, or none for every
// unverified identifier).
void registerUSIPages();

// Records a valid answer as the student's identifier verification, in a transaction of its own on
// the write connection: the answer's date of birth, given name and surname, verified now by the
// user (0 for none), not by hand.
void storeVerification(std::int32_t student, const USIVerify& answer, std::int32_t user);

// The credentials a thread lists, handed to the page once the thread has ended.
class USICredentialList : public com::Object {
public:
    static USICredentialList* create() { return com::autorelease(new USICredentialList()); }
    USICredentials credentials;
    // Whether the helper reported a logged-in credential.
    bool loggedIn = false;

private:
    USICredentialList() = default;
};

// ---- The log-in step ---------------------------------------------------------------------------

// The answer of a log-in: whether the helper took the password.
class USILoginResult : public com::Object {
public:
    static USILoginResult* create() { return com::autorelease(new USILoginResult()); }
    bool loggedIn = false;

private:
    USILoginResult() = default;
};

class USILoginPage : public fabrication::EntryPage {
public:
    enum State { Loading = 0, Ready = 1, LoggingIn = 2 };

    // A new page that is a step of a request's process, autoreleased.
    static USILoginPage* createStep();
    // A new page that is no step, autoreleased.
    static USILoginPage* create();

    void dealloc() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void defaultAction() override;
    // Once passed, the step is not shown again: going back from the request leaves the process,
    // where a revisited log-in would find the helper logged in and step forward at once.
    bool canBeRevisited() override { return !_passed; }

    // The grid's link: selects the credential of the link's row.
    void selectCredential(qv::Link* link);
    void loginClicked(qv::Link* link);
    void cancelClicked(qv::Link* link);

    int state() const { return _state; }
    bool wrongPassword() const { return _wrongPassword; }
    // The selected credential's index in the list, -1 for none.
    int selected() const { return _selected; }
    const USICredentials* credentials() const { return _list ? &_list->credentials : nullptr; }
    fabrication::PasswordEntry& passwordEntry() { return _passwordEntry; }

    class CredentialGrid : public fabrication::GridEntry {
    public:
        explicit CredentialGrid(USILoginPage& page) : GridEntry(page, com::String("AUSkey"), 1), _page(page) {}
        void writeGrid(fabrication::GridWriter& writer) override;

    private:
        USILoginPage& _page;
    };

private:
    explicit USILoginPage(bool step);
    void writeMarker(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    const USICredential* selectedCredential() const;
    void rewriteMarkers();
    void startLogin();

    int _state = Loading;
    const bool _step;
    bool _running = false;
    bool _passed = false;
    bool _wrongPassword = false;
    int _selected = -1;
    com::Retained<USICredentialList> _list;
    com::Retained<USICredentialList> _listResult;
    com::Retained<USILoginResult> _loginResult;
    com::Retained<com::Progress> _progress;
    SearchAlter _search;
    fabrication::PasswordEntry _passwordEntry;
    fabrication::Marker _markers[5] = {
        fabrication::Marker(com::String("ABN")), fabrication::Marker(com::String("Legal Name")),
        fabrication::Marker(com::String("Device Name")), fabrication::Marker(com::String("Is Valid")),
        fabrication::Marker(com::String("Not After"))};
    CredentialGrid _grid;
};

// Loads the key store into the helper, then lists its credentials into the list.
class USILoginLoadThread : public qv::Thread {
public:
    static USILoginLoadThread* create(qv::Page* page, com::Progress* progress, USICredentialList* list);
    int32_t run(com::Progress* progress) override;
    void dealloc() override;

private:
    explicit USILoginLoadThread(qv::Page* page) : qv::Thread(page) {}
    com::Retained<USICredentialList> _list;
};

class USILoginLoginThread : public qv::Thread {
public:
    static USILoginLoginThread* create(qv::Page* page, com::Progress* progress, const com::String& alias,
                                       const com::String& password, USILoginResult* result);
    int32_t run(com::Progress* progress) override;
    void dealloc() override;

private:
    explicit USILoginLoginThread(qv::Page* page) : qv::Thread(page) {}
    com::String _alias;
    com::String _password;
    com::Retained<USILoginResult> _result;
};

// ---- The settings page -------------------------------------------------------------------------

class USISettingsPage : public fabrication::EntryPage {
public:
    enum State { Loading = 0, Ready = 1, Importing = 2 };

    static USISettingsPage* create();
    // Pushes a new settings page from the page.
    static void push(qv::Page* page);

    void dealloc() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // "Import AUSkey": the open dialog, then the import thread; refused without the edit right on
    // users.
    void importKey(qv::Link* link);
    void cancelClicked(qv::Link* link);

    int state() const { return _state; }
    const USICredentials* credentials() const { return _list ? &_list->credentials : nullptr; }

    class CredentialGrid : public fabrication::GridEntry {
    public:
        explicit CredentialGrid(USISettingsPage& page) : GridEntry(page, com::String("AUSkey"), 1), _page(page) {}
        void writeGrid(fabrication::GridWriter& writer) override;
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;

    private:
        USISettingsPage& _page;
    };

private:
    USISettingsPage();

    int _state = Loading;
    bool _running = false;
    file::Path _path;
    com::Retained<USICredentialList> _list;
    com::Retained<USICredentialList> _listResult;
    com::Retained<com::Progress> _progress;
    CredentialGrid _grid;
};

// Without a path loads the stored key store; with one stores the file's key store (which restarts
// the helper); then lists the credentials. An import refuses to run for a user without the edit
// right on users: the refusal, made on the GUI thread where the rights are read, is thrown as the
// run starts (none: allowed).
class USISettingsThread : public qv::Thread {
public:
    static USISettingsThread* create(qv::Page* page, com::Progress* progress, const file::Path& path,
                                     USICredentialList* list, std::exception_ptr refused);
    int32_t run(com::Progress* progress) override;
    void dealloc() override;

private:
    explicit USISettingsThread(qv::Page* page) : qv::Thread(page) {}
    file::Path _path;
    std::exception_ptr _refused;
    com::Retained<USICredentialList> _list;
};

// ---- The request steps -------------------------------------------------------------------------

// What the three request steps share: a progress display while the thread runs, "Cancel" to go
// back, the process moved on when the thread ends without error and an error page when it fails.
class USIRequestPage : public fabrication::EntryPage {
public:
    void dealloc() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void cancelClicked(qv::Link* link);

    com::Object* request() const { return _request; }

protected:
    USIRequestPage(const com::String& title, com::Object* request);
    virtual qv::Thread* newThread(com::Progress* progress) = 0;

private:
    com::Retained<com::Object> _request;
    com::Retained<com::Progress> _progress;
    bool _running = false;
    bool _answered = false;
};

class USICreatingPage : public USIRequestPage {
public:
    static qv::Process* createProcess(USICreate* request);
    static USICreatingPage* create(USICreate* request);

protected:
    qv::Thread* newThread(com::Progress* progress) override;

private:
    explicit USICreatingPage(USICreate* request);
};

class USILocatingPage : public USIRequestPage {
public:
    static qv::Process* createProcess(USILocate* request);
    static USILocatingPage* create(USILocate* request);

protected:
    qv::Thread* newThread(com::Progress* progress) override;

private:
    explicit USILocatingPage(USILocate* request);
};

class USIVerifingPage : public USIRequestPage {
public:
    // A null request verifies every unverified identifier.
    static qv::Process* createProcess(USIVerify* request);
    static qv::Process* createProcessForAll() { return createProcess(nullptr); }
    static USIVerifingPage* create(USIVerify* request);

protected:
    qv::Thread* newThread(com::Progress* progress) override;

private:
    explicit USIVerifingPage(USIVerify* request);
};

// The thread of a request step: "Creating USI", "Locating USI" or "Verifying USI" as its progress
// step, then the service's operation on the request.
class USIRequestThread : public qv::Thread {
public:
    enum Operation { Create, Locate, Verify };

    static USIRequestThread* create(qv::Page* page, com::Progress* progress, Operation operation, com::Object* request);
    int32_t run(com::Progress* progress) override;
    void dealloc() override;

    // The pause after each request of the bulk verification, in milliseconds (2,000; tests shorten
    // it).
    static void setBulkPauseForTesting(int milliseconds);

private:
    explicit USIRequestThread(qv::Page* page) : qv::Thread(page) {}
    void verifyAll(com::Progress* progress);

    Operation _operation = Create;
    std::int32_t _user = 0;
    com::Retained<com::Object> _request;
};

using USICreatingThread = USIRequestThread;
using USILocatingThread = USIRequestThread;
using USIVerifingThread = USIRequestThread;

// ---- The create form ---------------------------------------------------------------------------

class USICreatePage : public fabrication::EntryPage {
public:
    static USICreatePage* create(USICreate* request);

    void dealloc() override;
    void defaultAction() override { createUSI(); }
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    bool allowsNull(fabrication::Entry* entry) override;
    bool accepts(fabrication::Entry* entry) override;
    bool numberRange(fabrication::Entry* entry, std::int32_t& minimum, std::int32_t& maximum) override;

    // Checks the entries, fills the request and starts the creating process.
    void createUSI();
    void createClicked(qv::Link*) { createUSI(); }
    void cancelClicked(qv::Link* link);
    // The creating process's completion.
    void created(qv::Page* parent, com::Object* answer, bool& accepted);

    USICreate* request() const { return _request; }
    bool showsFailure() const { return _showFailure; }

    // Which birth certificate entries the state shows: a bit per entry.
    enum Shown {
        RegistrationNumber = 1,
        RegistrationDate = 2,
        RegistrationYear = 4,
        PrintedDate = 8,
        CertificateNumber = 16
    };
    static int shownFor(int state);
    // Whether the entry is shown on the form as the current choices stand.
    bool isShown(fabrication::Entry* entry);

    UniqueStudentIdentifierContactAlter contact;
    UniqueStudentIdentifierCreateAlter document;
    UniqueStudentIdentifierBirthCertificateAlter birth;
    UniqueStudentIdentifierDriversLicenceAlter licence;
    UniqueStudentIdentifierMedicareAlter medicare;
    UniqueStudentIdentifierPassportAlter passport;
    UniqueStudentIdentifierVisaAlter visa;

    fabrication::ClassificationEntry countryEntry;
    fabrication::StringEntry townEntry;
    fabrication::ChoiceEntry documentEntry;
    fabrication::StateEntry registrationStateEntry;
    fabrication::DateEntry registrationDateEntry;
    fabrication::StringEntry registrationNumberEntry;
    fabrication::StringEntry registrationYearEntry;
    fabrication::DateEntry printedDateEntry;
    fabrication::StringEntry certificateNumberEntry;
    fabrication::StateEntry licenceStateEntry;
    fabrication::StringEntry licenceNumberEntry;
    fabrication::StringEntry cardNumberEntry;
    fabrication::NumberEntry individualNumberEntry;
    fabrication::DateEntry expiryDateEntry;
    fabrication::ChoiceEntry cardColourEntry;
    fabrication::BooleanEntry nameOneLineEntry;
    fabrication::StringEntry nameLine1Entry;
    fabrication::StringEntry nameLine2Entry;
    fabrication::StringEntry nameLine3Entry;
    fabrication::StringEntry nameLine4Entry;
    fabrication::StringEntry passportNumberEntry;
    fabrication::StringEntry visaPassportNumberEntry;

private:
    explicit USICreatePage(USICreate* request);
    // The chosen form of ID's item identifier, "" for none.
    com::String documentKind() const;
    int registrationState() const;
    // For an entry of a form of ID, whether the current choices show it; none for any other entry.
    std::optional<bool> shownOfDocument(fabrication::Entry* entry);
    // Whether the entry of a conditional rule is mandatory: its date on or after the threshold.
    static bool onOrAfter(const fabrication::DateEntry& entry, const com::Clock& threshold);
    void writeBirthCertificate(fabrication::FormWriter& form);
    void writeConditional(fabrication::FormWriter& form, fabrication::ValueEntry& entry, const char* caption,
                          const char* after, const com::Clock& threshold);
    void enableNameLines();

    com::Retained<USICreate> _request;
    bool _showFailure = false;
    com::Clock _queensland;
    com::Clock _tasmania;
    com::Clock _southAustralia;
    com::Clock _northernTerritory;
    com::Clock _capitalTerritory;
};

// ---- The locate form ---------------------------------------------------------------------------

class USILocatePage : public fabrication::EntryPage {
public:
    static USILocatePage* create(USILocate* request);

    void dealloc() override;
    void defaultAction() override { locateUSI(); }
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    bool allowsNull(fabrication::Entry* entry) override;

    // At least one optional detail ticked, then the entry check of every entry.
    bool checkOptionalDetails();
    void locateUSI();
    void locateClicked(qv::Link*) { locateUSI(); }
    void cancelClicked(qv::Link* link);
    void located(qv::Page* parent, com::Object* answer, bool& accepted);

    USILocate* request() const { return _request; }
    bool showsFailure() const { return _showFailure; }

    UniqueStudentIdentifierContactAlter contact;
    UniqueStudentIdentifierLocateAlter send;
    fabrication::BooleanEntry givenNameTick;
    fabrication::BooleanEntry middleNamesTick;
    fabrication::BooleanEntry emailTick;
    fabrication::BooleanEntry mobileTick;
    fabrication::BooleanEntry townTick;
    fabrication::StringEntry townEntry;

private:
    explicit USILocatePage(USILocate* request);

    com::Retained<USILocate> _request;
    bool _showFailure = false;
};
