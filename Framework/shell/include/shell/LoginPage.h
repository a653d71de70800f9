// Choosing a data source and signing in.
//
// LoginPage is the single step of the process that FrameworkApplication::startLogin starts under
// the console page. It lists the known data sources (the recent ones and "More..." when there are
// more than eight), prefills the user name, enables the user name and password fields as the
// chosen data source's prompt asks, and warns when the SSL certificate of a hosted data source
// expires within 30 days. Logging in runs a second process whose single step, LoggingInPage, shows
// the steps of a LoggingInThread that calls FrameworkApplication::connect off the GUI thread; when
// that process completes, the login page remembers the data source and the user name in the key
// store and completes its own process. SelectDataSourcePage lists every data source when the
// login page lists only the recent ones.
//
// Every page retains what it is given; GUI thread only, but for the thread's run.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "shell/StepsDisplay.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPartOfPara.h"
#include "values/comEditText.h"

namespace odbc {
class SignOn;
}

namespace var {
class String;
}

namespace framework {

class LoginPage : public qv::Page {
public:
    // The registry values under the application's key.
    static constexpr const char* RecentDataSourceValue = "Recent Data Source";
    static constexpr const char* RecentUserNameValue = "Recent User Name";
    // A data source's prompt: what the user types at login.
    enum Prompt : int { UserNameAndPassword = 0, PasswordOnly = 1, Nothing = 2 };

    // The answer of the login process: the data source with the user name and password typed.
    class As : public com::Object {
    public:
        // Asserts "dataSource".
        static As* create(odbc::SignOn* dataSource, const com::String& userName, const com::String& password);
        void dealloc() override;
        odbc::SignOn* dataSource() const { return _dataSource; }
        const com::String& userName() const { return _userName; }
        const com::String& password() const { return _password; }

    private:
        com::Retained<odbc::SignOn> _dataSource;
        com::String _userName;
        com::String _password;
    };

    // Asserts "home"; the defaults are loaded at once.
    static LoginPage* create(qv::Page* home);

    // The name to select: the recent one, or the data-source option's when the set has it; the
    // user name: the user option's, the recent one, or the account's.
    void loadDefaults();
    void logIn();
    // Opens the page that manages the data sources.
    virtual void manageDataSources();
    // Opens the renewal of a data source's SSL certificate.
    virtual void renewCertificate(odbc::SignOn* dataSource);
    // Days from today to the certificate's expiry in local time, when the data source is hosted
    // and has a certificate that can be read.
    static bool daysToExpiry(odbc::SignOn* dataSource, int& days);

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    void didRevokeFore() override {}
    void dealloc() override;

    const com::String& selectedDataSourceName() const { return _selectedDataSourceName; }
    com::EditText& userNameText() { return _userNameText; }
    qv::OptionValue& dataSourceValue() { return _dataSourceValue; }
    qv::OptionMenu* dataSourceField() const { return _dataSourceField; }
    qv::Edit* userNameEdit() const { return _userNameEdit; }
    qv::Edit* passwordEdit() const { return _passwordEdit; }

private:
    explicit LoginPage(qv::Page* home);
    // The selected item's data source and prompt; false when nothing or "More..." is selected.
    bool selected(odbc::SignOn*& dataSource, int& prompt) const;
    void fillList();
    void enableFields();
    void writeCertificateWarning(qv::Write* write);
    void selectionChanged(qv::OptionMenu* menu);
    void dataSourceEntered(qv::OptionMenu* menu);
    void userNameEntered(qv::Edit* edit) { _passwordEdit->setFocus(); }
    void passwordEntered(qv::Edit* edit) { logIn(); }
    void moreChosen(qv::Page* parent, com::Object* answer, bool& accepted);
    void loginFinished(qv::Page* parent, com::Object* answer, bool& accepted);
    void logInFromLink(qv::Link* link) { logIn(); }
    void manageFromLink(qv::Link* link) { manageDataSources(); }
    void renewFromLink(qv::Link* link);

    com::Retained<qv::OptionMenu> _dataSourceField;
    com::Retained<qv::Marker> _certificateWarning;
    com::String _selectedDataSourceName;
    qv::OptionValue _dataSourceValue;
    com::Retained<qv::Edit> _passwordEdit;
    com::Retained<qv::Edit> _userNameEdit;
    com::EditText _userNameText{40};
};

// The page that shows the login's progress while its thread connects.
class LoggingInPage : public StepsPage {
public:
    // Asserts "as".
    static LoggingInPage* create(LoginPage::As* as);
    qv::Menu* makeActionMenu() override { return cancelMenu(nullptr, 27); }
    qv::Thread* makeThread() override;
    // An error shows "Could not log in!" with the error's lines; success moves on.
    void threadDidFinish(e::Trace* trace) override;
    void dealloc() override;

private:
    explicit LoggingInPage(LoginPage::As* as);

    com::Retained<LoginPage::As> _as;
};

class LoggingInThread : public qv::Thread {
public:
    LoggingInThread(qv::Page* page, LoginPage::As* as) : qv::Thread(page), _as(as) {}
    int32_t run(com::Progress* progress) override;
    void dealloc() override;

private:
    com::Retained<LoginPage::As> _as;
};

// Every data source in name order; the one chosen goes to the answer's text.
class SelectDataSourcePage : public qv::Page {
public:
    // Asserts "dataSource".
    static SelectDataSourcePage* create(var::String* answer);
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    void dealloc() override;
    qv::Grid* grid() const { return _grid; }
    void chooseHighlighted();

private:
    explicit SelectDataSourcePage(var::String* answer);
    void gridActivated(qv::Grid* grid) { chooseHighlighted(); }
    void chooseFromLink(qv::Link* link) { chooseHighlighted(); }
    void cancelFromLink(qv::Link* link) { previousStep(); }

    com::Retained<var::String> _answer;
    com::Retained<qv::Grid> _grid;
};

}  // namespace framework
