// The page on which the user defines one data source: a new one of a chosen type, a copy of an
// existing one, an existing one to edit, a new hosted one, or a hosted one whose SSL certificate
// is renewed. It shows a form whose rows depend on the type, checks the entries and stores the
// definition through the sign-on editor, which keeps it in the application's data source set.
// Leaving with unsaved changes asks the save-or-discard question.
//
// A hosted data source is signed in to the hosted service (EditDataSourceHosted.cpp): an e-mailed
// code gives the account's login, password, databases and the names its certificate must carry;
// the page then generates the SSL key and requests the certificate. A MySQL form also has the SSL
// key and certificate rows (EditDataSourceSsl.cpp).
//
// The page retains the edited data source and the variable that receives the stored one; its
// worker threads own copies of what they send and write only their reply holders, which the page
// reads on the GUI thread when they end.
#pragma once

#include <vector>

#include "core/comString.h"
#include "crypto/RSACertificate.h"
#include "crypto/RSAPrivateKey.h"
#include "crypto/RSARequest.h"
#include "http/httpConnection.h"
#include "odbc/odbcSignOnEditor.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPage.h"
#include "values/comEditText.h"
#include "values/varPointer.h"
#include "values/varVariable.h"

namespace qv {
class Lay;
class Write;
}  // namespace qv

namespace json {
class JsonObject;
}

namespace framework {

class StepsDisplay;

// The hosted service's installation settings: its HTTPS port (443 unless changed, as tests do to
// reach a service of their own) and the client signing key (the Base64 text of a PKCS #8 DER RSA
// private key; no key comes with the program).
namespace hosted {
int port();
void setPort(int port);
com::String signingKey();
void setSigningKey(const com::String& pkcs8Base64);
}  // namespace hosted

// One database that a sign-in may use: its name on the server and its display name.
class EditDataSourceDb : public com::Object {
public:
    com::String _code;
    com::String _name;
};

// The answer of one sign-in: the account, its database login and password, the names its SSL
// certificate must carry, and its databases in the reply's order.
class EditDataSourceSignIn : public com::Object {
public:
    // The request whose reply this is.
    static constexpr const char* path = "/api/data-source";

    // Reads the service's "/api/data-source" reply: false without a login; a missing field or a
    // database without its code and name raises e::Failure naming the reply, the field (a
    // database as "dbs[N]" from 0) and the fault.
    bool read(json::JsonObject* object);

    std::vector<com::Retained<EditDataSourceDb>> dbs;
    com::String _email, _issuer, _login, _name, _password, _subject;
};

// What a worker thread hands back: one text, read by the page after the thread ended.
class EditDataSourceReply : public com::Object {
public:
    com::String text;
};

// A running certificate request and the certificate text returned for it.
class EditDataSourceCertificate : public com::Object {
public:
    explicit EditDataSourceCertificate(crypto::RSARequest* request) : _request(request) {}
    com::Retained<crypto::RSARequest> _request;
    com::String _certificate;
};

class EditDataSourcePage : public qv::Page {
public:
    enum State : int {
        Editing = 0,
        NoDatabases = 1,
        WrongSignIn = 2,
        DatabaseNotAvailable = 3,
        GeneratingCertificate = 4,
        HostedEditing = 5,
        EnterEmail = 6,
        SendingCode = 7,
        EnterCode = 8,
        VerifyingCode = 9
    };
    // The items of the SSL key and certificate menus.
    enum SslItem : int { SSL_Current = 0, SSL_Set = 1, SSL_Clear = 2 };
    // The fields, by the code that gives the focus back after a rebuild.
    enum Focus : int {
        NoFocus = 0,
        NameModeField = 1,
        NameField = 2,
        OdbcField = 3,
        ServerField = 4,
        DatabaseField = 5,
        SslKeyField = 7,
        SslCertificateField = 8,
        ModeField = 9,
        PromptField = 10,
        SharedLoginField = 11,
        SharedPasswordField = 12
    };
    using Answer = var::Pointer<odbc::SignOn>;

    // Assert "dataSourceVariable".
    static EditDataSourcePage* createForAdd(int type, Answer* dataSourceVariable);
    // The copy takes everything of the source but its name, shared login and shared password.
    static EditDataSourcePage* createForClone(odbc::SignOn* source, Answer* dataSourceVariable);
    // Asserts "dataSource".
    static EditDataSourcePage* createForEdit(odbc::SignOn* dataSource);
    // A new MySQL data source on the host of a hosted preset (1 to 3), logging in with the shared
    // login and password (mode "Server Authentication", prompt "Nothing"). Asserts
    // "dataSourceVariable".
    static EditDataSourcePage* createForAddHosted(Answer* dataSourceVariable, int hostedKind);
    // The edit of a data source whose SSL certificate is to be renewed.
    static EditDataSourcePage* createForRenewCertificate(odbc::SignOn* dataSource);

    // The checks of the database name; false (with the message shown) when it fails.
    bool validateDatabase();
    // Checks every entry and stores the definition; false, with the first problem shown and its
    // field focused, when an entry is wrong.
    bool save();
    // Saves; once saved the step ends, unless the save switched the data source to a shared login
    // ("Shared Authentication", "Single Sign-On (Shared)") while users of its database have no
    // password: those cannot sign in through it, the page names them and stays (a save after it
    // ends the step).
    void saveChanges();
    // Opens the picker of the machine's ODBC data source names; its choice replaces the field.
    void selectOdbcDataSource();

    // Hosted sign-in: 1 to 3 start at the e-mail entry with the preset's host as server; any
    // other kind is the plain form.
    void setHostedKind(int kind);
    void sendCode();
    void verifyCode();
    // Fills the form from a verified sign-in; false (with the state saying why) when it cannot.
    bool applySignIn();

    // SSL key and certificate.
    void generateKey();
    int keySize();
    void requestCertificate();
    void loadCertificateNames();
    // Days from today to the certificate's expiry (local days); false beyond 60 days; true with 0
    // without a certificate.
    bool certificateDaysLeft(int& days);
    void updateKeyOptions(bool present);
    void updateCertificateOptions(bool present);
    // A choice of the key or certificate menu (SSL_Set, SSL_Clear), as the menus make it.
    void chooseKey(int item);
    void chooseCertificate(int item);

    void getTitle(com::String& title, com::String& detail) override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    void willRefresh() override;
    void mayRevokeFore(bool& allow, qv::PageToBecomeFore* target) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void didBecomeFore() override;
    void dealloc() override;

    // What the form holds, for the tests.
    com::EditText& nameText() { return _nameText; }
    com::EditText& serverText() { return _serverText; }
    com::EditText& databaseText() { return _databaseText; }
    com::EditText& odbcText() { return _odbcText; }
    com::EditText& sharedLoginText() { return _sharedLoginText; }
    com::EditText& sharedPasswordText() { return _sharedPasswordText; }
    qv::OptionValue& modeValue() { return _modeValue; }
    qv::OptionValue& promptValue() { return _promptValue; }
    odbc::SignOnEditor& editor() { return _editor; }
    bool changed() const { return _changed; }
    bool renewing() const { return _renew; }
    State state() const { return _state; }
    com::EditText& emailText() { return _emailText; }
    com::EditText& codeText() { return _codeText; }
    qv::OptionValue& databasesValue() { return _databasesValue; }
    qv::OptionValue& nameModeValue() { return _nameModeValue; }
    qv::OptionValue& keyValue() { return _keyValue; }
    qv::OptionValue& certificateValue() { return _certificateValue; }
    EditDataSourceSignIn* signIn() const { return _signIn; }
    bool keyPresent() const { return _keyPresent; }
    bool certificatePresent() const { return _certificatePresent; }
    const com::String& issuerText() const { return _issuerText; }
    const com::String& subjectText() const { return _subjectText; }
    qv::Edit* emailEdit() const { return _emailEdit; }
    qv::Edit* codeEdit() const { return _codeEdit; }
    // The last message shown (empty when none).
    const com::String& attention() const { return _attention; }
    qv::Edit* sharedLoginEdit() const { return _sharedLoginEdit; }
    qv::Edit* sharedPasswordEdit() const { return _sharedPasswordEdit; }
    qv::Edit* nameEdit() const { return _nameEdit; }
    qv::Edit* odbcEdit() const { return _odbcEdit; }
    qv::Edit* serverEdit() const { return _serverEdit; }
    qv::Edit* databaseEdit() const { return _databaseEdit; }
    qv::OptionMenu* modeMenu() const { return _modeMenu; }
    qv::OptionMenu* promptMenu() const { return _promptMenu; }
    qv::OptionMenu* keyMenu() const { return _keyMenu; }
    qv::OptionMenu* certificateMenu() const { return _certificateMenu; }

private:
    explicit EditDataSourcePage(int type);
    bool hostedState() const { return _state == HostedEditing || _state == GeneratingCertificate; }
    void loadSslState();
    void rewriteSslItems(qv::OptionValue& value, bool present);
    void writeSslRows(qv::Lay* lay, qv::Grid* grid, qv::Write* write, qv::Glyph*& focus);
    void writeCertificateStatus(qv::Write* write);
    void writeCertificateDetails(qv::Write* write);
    void keyChanged(qv::OptionMenu* menu);
    void certificateChanged(qv::OptionMenu* menu);
    // A PEM key file: PKCS #1 as the editor reads it, or PKCS #8, kept in PKCS #1 form.
    void loadKeyFile(const file::Path& path);
    qv::Document* makeSignInDocument(qv::Glyph*& focus);
    void openConnection();
    void writeHostedRows(qv::Lay* lay, qv::Grid* grid, qv::Write* write);
    com::String expectedName(EditDataSourceDb* db) const;
    EditDataSourceDb* chosenDb() const;
    void nameModeChanged(qv::OptionMenu* menu);
    void databaseChosen(qv::OptionMenu* menu);
    void emailEntered(qv::Edit*) { sendCode(); }
    void codeEntered(qv::Edit*) { verifyCode(); }
    void sendFromLink(qv::Link*) { sendCode(); }
    void verifyFromLink(qv::Link*) { verifyCode(); }
    void normalFromLink(qv::Link* link);
    void fillOptions();
    void copyFrom(odbc::SignOn* source, bool withIdentity);
    void fail(qv::Glyph* field, const char* message);
    void enableShared();
    qv::Edit* textRow(qv::Lay* lay, qv::Grid* grid, qv::Write* write, const char* label, com::EditText& text,
                      const char* cue, int focusCode, qv::Glyph*& focus);
    // An option menu in the writer's paragraph, focused when its code had the focus.
    qv::OptionMenu* menuField(qv::Write* write, qv::OptionValue& value,
                              void (EditDataSourcePage::*onChange)(qv::OptionMenu*), int focusCode, qv::Glyph*& focus);
    void textChanged(qv::Edit* edit) { _changed = true; }
    void modeChanged(qv::OptionMenu* menu);
    // Enter in each field checks it and moves the focus on through the form.
    void nameEntered(qv::Edit* edit);
    void serverEntered(qv::Edit* edit);
    void databaseEntered(qv::Edit* edit);
    void odbcEntered(qv::Edit* edit);
    void modeEntered(qv::OptionMenu* menu);
    void promptEntered(qv::OptionMenu* menu);
    void sharedLoginEntered(qv::Edit* edit);
    void sharedPasswordEntered(qv::Edit* edit) { saveChanges(); }
    void odbcButton(qv::Edit* edit) { selectOdbcDataSource(); }
    void odbcChosen(qv::Page* parent, com::Object* answer, bool& accepted);
    void promptChanged(qv::OptionMenu* menu);
    void saveFromLink(qv::Link* link) { saveChanges(); }
    void discardFromLink(qv::Link* link);
    void questionAnswered(qv::Page* parent, com::Object* answer, bool& accepted);

    bool _adding = false;
    bool _renew = false;
    State _state = Editing;
    int _hostedKind = 0;
    bool _notRegistered = false;
    bool _codeIncorrect = false;
    com::String _requestToken, _accessToken;
    com::Retained<EditDataSourceReply> _reply;
    com::Retained<EditDataSourceSignIn> _signIn;
    com::Retained<EditDataSourceCertificate> _certificateRequest;
    com::Retained<http::Connection> _connection;
    com::Retained<crypto::RSAPrivateKey> _signingKey;
    com::Retained<StepsDisplay> _display;
    com::EditText _emailText;
    com::EditText _codeText;
    qv::OptionValue _databasesValue;
    qv::OptionValue _nameModeValue;
    // SSL key and certificate.
    com::Retained<crypto::RSACertificate> _certificate;
    bool _certificatePresent = false, _certificateItems = false, _certificateGenerated = false;
    bool _keyPresent = false, _keyItems = false;
    int _keySize = 0;
    com::String _issuerText, _subjectText;
    qv::OptionValue _keyValue;
    qv::OptionValue _certificateValue;
    bool _changed = false;
    // The mode and prompt of the definition as stored when the page last looked at what they shut
    // out (-1 for a new one), and the definition the last save stored.
    int _checkedMode = -1;
    int _checkedPrompt = -1;
    com::Retained<odbc::SignOn> _stored;
    // After a save: names the users the switch shuts out; false when there are none to name.
    bool namesShutOut();
    // The question was asked because the window was closing: answered, the window closes.
    bool _closingAfterQuestion = false;
    bool _discarding = false;
    int _type;
    int _focusCode = NoFocus;
    com::Retained<odbc::SignOn> _dataSource;
    com::Retained<Answer> _dataSourceVariable;
    odbc::SignOnEditor _editor;
    com::EditText _nameText{100};
    com::EditText _odbcText{50};
    com::EditText _serverText{50};
    com::EditText _databaseText{50};
    com::EditText _sharedLoginText{40};
    com::EditText _sharedPasswordText{40};
    qv::OptionValue _modeValue;
    qv::OptionValue _promptValue;
    com::String _attention;
    com::Retained<qv::Edit> _nameEdit, _odbcEdit, _serverEdit, _databaseEdit, _sharedLoginEdit, _sharedPasswordEdit;
    com::Retained<qv::OptionMenu> _modeMenu, _promptMenu, _nameModeMenu, _databasesMenu, _keyMenu, _certificateMenu;
    com::Retained<qv::Edit> _emailEdit, _codeEdit;
};

}  // namespace framework
