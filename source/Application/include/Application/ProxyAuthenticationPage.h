// The page that asks for the user name and password of the network's proxy after it answered
// 407, and hands them to the process's HTTP client, which keeps them protected in its store and
// offers them when the proxy asks again.
//
// The answer (given by the caller, retained) becomes true once the credentials were taken. The
// typed texts live as long as the page, so a rebuilt document (after an error page) shows them
// again. GUI thread only.
#pragma once

#include "core/comString.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

class ProxyAuthenticationPage : public qv::Page {
public:
    static constexpr int FieldLength = 50;

    // Autoreleased.
    static ProxyAuthenticationPage* create(var::Boolean* answer);

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    void didRevokeFore() override;
    void dealloc() override;

    // Gives the typed texts to the HTTP client; its "Invalid username or password" passes on.
    void storeCredentials();

    var::Boolean* answer() const { return _answer; }
    qv::Edit* userNameEdit() const { return _userNameEdit; }
    qv::Edit* passwordEdit() const { return _passwordEdit; }
    const com::String& userName() const { return _userName; }

private:
    explicit ProxyAuthenticationPage(var::Boolean* answer);
    void keepTexts();
    void continueFromLink(qv::Link*) { carryOn(); }
    void cancelFromLink(qv::Link*) { nextStep(); }
    void userNameEntered(qv::Edit*) { _passwordEdit->setFocus(); }
    void passwordEntered(qv::Edit*) { carryOn(); }
    void carryOn();

    com::Retained<var::Boolean> _answer;
    com::Retained<qv::Edit> _passwordEdit;
    com::Retained<qv::Edit> _userNameEdit;
    com::String _password;
    com::String _userName;
};
