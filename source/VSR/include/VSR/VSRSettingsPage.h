// The register settings: the login (user name and password) and the day of the month a
// submission is due, kept in the one VSRSettings row. Before the page saves, a modal box proves the
// typed login against the register: its thread logs in with it and sends the organisation's
// contact details. Only a login the register accepted is saved, and the password is stored sealed.
#pragma once

#include "VSR/VSRThread.h"
#include "entries/EditPage.h"
#include "entries/EntryLightbox.h"
#include "entries/NumberEntries.h"
#include "entries/TextEntries.h"
#include "recordclasses/alter/VSRSettingsAlter.h"

namespace var {
class Boolean;
class Identity;
}  // namespace var

class VSRSettingsPage : public fabrication::EditPage {
public:
    fabrication::LinkRule saveRule() override;
    // The page for the row of the identity (0: a new row), autoreleased.
    static VSRSettingsPage* create(var::Identity* identity);
    ~VSRSettingsPage() override;
    void dealloc() override;

    // The stored password opened, so that the entry holds it as it was typed.
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The entries' checks, a user name, then the register's confirmation of the typed login
    // (once within one showing of the form).
    bool check() override;
    // The password sealed before it is saved.
    void afterStore() override;

    // The confirmation box's completion: an accepted login saves and finishes.
    void confirmationDone(qv::Lightbox* box, com::Object* answer, bool& accepted);

    fabrication::StringEntry& userEntry() { return _user; }
    fabrication::PasswordEntry& passEntry() { return _pass; }
    fabrication::NumberEntryAsOption& dayDueEntry() { return _dayDue; }
    VSRSettingsAlter& settings() { return _settings; }
    bool confirmed() const { return _confirmed; }

private:
    VSRSettingsPage();

    VSRSettingsAlter _settings;
    fabrication::StringEntry _user;
    fabrication::PasswordEntry _pass;
    fabrication::NumberEntryAsOption _dayDue;
    bool _confirmed = false;
};

// The box shown while the register is asked: it cannot be closed while its thread runs.
class VSRSettingsConfirm : public fabrication::EntryLightbox {
public:
    // Autoreleased.
    static VSRSettingsConfirm* create(const com::String& user, const com::String& password, var::Boolean* answer);
    void dealloc() override;

    void mayClose(bool& allow) override { allow = false; }
    // "Confirming user and password" and the thread's progress.
    void writeBody(fabrication::SectWriter& writer) override;
    qv::Thread* makeThread() override;
    // Accepted without an error; with one, the error page on the fore page.
    void threadDidFinish(e::Trace* trace) override;

private:
    VSRSettingsConfirm(const com::String& user, const com::String& password, var::Boolean* answer);

    com::Retained<var::Boolean> _answer;
    com::String _pass;
    com::Retained<com::Progress> _progress;
    com::String _user;
    bool _started = false;
};

// Logs in with the typed user name and password and sends the contact details; the answer holds
// true once the register accepted both. A proxy's 407 is an ordinary error here.
class VSRSettingsThread : public VSRThread {
public:
    VSRSettingsThread(qv::Lightbox* lightbox, com::Progress* progress, const com::String& user,
                      const com::String& password, var::Boolean* answer);
    void dealloc() override;
    int32_t run(com::Progress* progress) override;

private:
    com::Retained<var::Boolean> _answer;
};
