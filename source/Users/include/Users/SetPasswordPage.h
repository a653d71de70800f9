// The password page on which a user's stored hash is made, and the two trial messages the user
// view sends to a user's person.
//
// A password is never stored: the user row keeps "$0$" (no password asked at sign-in) or the
// MD5-crypt hash "$1$salt$digest" that com::Pass::hash makes under a fresh random salt. The plain
// password lives only in the page's three masked entries and its form record, both emptied when
// the page completes or is left; it is never put into a failure's lines, a log or a file.
//
// For a stored user the page rewrites the hash in a transaction of its own, through the row's
// ordinal test, and checks the typed old password against the hash read in that transaction
// whenever that hash is not "$0$" (so a password set meanwhile by someone else is never replaced
// without it), unless the request is a reset; a reset needs the edit and delete rights on users
// and the edit right on roles, asked again when it saves. For a new user the hash only goes back
// to the user editor, which stores it with the user.
//
// The password is the Vanto user's, checked at sign-in against the hash only where the data
// source hands over what was typed on the login page: not where it asks for nothing, nor where
// the password it asks for is the database server's own (server authentication). There a user
// with a password cannot sign in ("Password not supplied"), so "Required?" starts unticked and the
// page says why; the person who signs in next through it (the first user of a guest-mode
// database, or the signed-in user's own row) may still be given one, and the page names the data
// source's setting that would take it, so that a college moves to a shared login with its own
// users' passwords. Where the password alone checks the login, no user is left without one.
//
// The request is a counted object the page retains and hands back as its answer. GUI thread only.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryPage.h"
#include "entries/TextEntries.h"
#include "recordclasses/alter/PasswordAlter.h"

// The hash stored for a user who signs in without a password.
inline constexpr const char* NoPasswordHash = "$0$";

class SetPassword : public com::Object {
public:
    // A request without identity, with the typed login and the person's names; autoreleased.
    static SetPassword* forNewUser(const com::String& login, const com::String& names);
    // The stored user's login, hash and names; the old password asked unless the hash is "$0$".
    static SetPassword* forUser(std::int32_t identity);
    // The same without asking for the old password.
    static SetPassword* forReset(std::int32_t identity);

    std::int32_t identity = 0;
    com::String login;
    com::String name;
    com::String hash{NoPasswordHash};
    bool askOld = false;
    bool reset = false;
    // The user signs in next through this session's data source: the first of a guest-mode
    // database, or the signed-in user.
    bool signsInHere = false;

private:
    SetPassword() = default;
};

class SetPasswordPage : public fabrication::EntryPage {
public:
    // A new page over the request (assertion "detail" without one); autoreleased.
    static SetPasswordPage* create(SetPassword* request);

    void dealloc() override;
    void defaultAction() override { saveAndFinish(); }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    bool allowsNull(fabrication::Entry* entry) override;
    // The typed passwords are forgotten once the page is left.
    void didRevokeFore() override;

    // Checks, then hashes (and for a stored user writes); true when the page may complete.
    bool save();
    void saveAndFinish();
    fabrication::LinkRule saveRule() const;
    void discard();

    SetPassword& request() const { return *_request; }
    fabrication::PasswordEntry& oldEntry() { return _confirm; }
    fabrication::BooleanEntry& requiredEntry() { return _required; }
    fabrication::PasswordEntry& newEntry() { return _change; }
    fabrication::PasswordEntry& verifyEntry() { return _verify; }
    PasswordAlter& form() { return _form; }

private:
    explicit SetPasswordPage(SetPassword* request);
    void saveClicked(qv::Link*) { saveAndFinish(); }
    void discardClicked(qv::Link*) { discard(); }
    void enableNew();
    // The new password typed twice alike, or the focus on "New Password" and its message.
    bool newPasswordMatches();
    void refuse(fabrication::EntryWithFocus& entry, const com::String& message);
    bool writeStored(const com::String& typedOld, bool required, const com::String& typedNew);
    void forgetTyped();

    com::Retained<SetPassword> _request;
    PasswordAlter _form;
    fabrication::PasswordEntry _confirm;
    fabrication::BooleanEntry _required;
    fabrication::PasswordEntry _change;
    fabrication::PasswordEntry _verify;
};

// The e-mail "Test email from Vanto software" to the person's address, from that address, under
// the name "given surname"; the given name is HTML-escaped in the body. A service that is not
// enabled, or a failed send, raises the client's failure.
void sendTrialEmail(const com::String& given, const com::String& surname, const com::String& address);
// The SMS greeting the given name to the mobile in international form; a number that cannot be
// normalised sends nothing.
void sendTrialSms(const com::String& given, const com::String& mobile);
// The body of the trial e-mail for the given name.
com::String trialEmailBody(const com::String& given);

namespace userlogin {

// Whether the data source this session signed in through makes the next sign-in seek a typed
// login. A session without one (a headless test) counts as doing so.
bool asksUserName();
// Why no user's password could be given at sign-in through that data source (it asks for nothing,
// or the password it asks for is the server's), as one sentence; empty where one can, and for a
// session without a data source.
com::String passwordNeverGiven();
// Whether nothing but the Vanto password checks a login through that data source (a shared server
// login, or a user name typed that the server did not check): a user without a password cannot
// sign in through it. The sentence that says so, empty elsewhere.
bool passwordAloneChecksLogin();
com::String passwordAloneNote();
// Whether the database holds a user, archived or not: once it does, the sign-in refuses every
// login but the users'.
bool databaseHasUsers();
// Whether a user other than the one given (0 for none) has the login and is not archived: one
// that signs in with it.
bool anotherUserHasLogin(const com::String& login, std::int32_t user);
// Whether the data source this session signed in through takes its logins from the database
// server (server authentication): a user's login is then a server login, and its password the
// server's. The note the user editor shows there, empty elsewhere.
bool signsInWithServersLogins();
com::String serversLoginNote();
// While no sign-in has matched a user (guest mode), saving the user (0 while new) with this login
// leaves the present login no user: once saved, the sign-in refuses every login but the users',
// and so the present one. The warning to give before the save, empty where nobody is refused.
com::String lockOutWarning(const com::String& login, std::int32_t user);
// Whether the user being added is the first of a guest-mode database: the session signed in as
// nobody and the database holds no user.
bool addsFirstUser();
// The refusals of a change that would lock its user out at the next start; each is the text of the
// refusal, empty where the change may pass: for the first user of a guest-mode database or the
// signed-in user's own row (firstOrSelf), a login that is not the current one where the data source
// asks for no user name; for any user, no password where the password alone checks the login. A
// password where none could be given passes: the setting that takes it signs its user in.
com::String loginRefusal(bool firstOrSelf, const com::String& login);
com::String passwordRefusal(bool firstOrSelf, bool hasPassword);
// Where that data source takes no Vanto password, the setting that would take one, said to whoever
// signs in next through it before a password is given; empty where it takes one.
com::String passwordElsewhere();
// The login of another user (0 for none), archived or not, that equals this one as the server
// compares text ("Ann" and "ann" on MariaDB); empty when none holds it.
com::String loginHeldByAnother(const com::String& login, std::int32_t user);
// The signed-in user's rights allow edit of roles, and edit and delete of users.
bool mayEditRoles();
// The rights "Reset Password" is written by: editing and deleting users and editing roles.
fabrication::LinkRule resetRule();

}  // namespace userlogin
