#include "Application/ProxyAuthenticationPage.h"

#include "Application/Application.h"
#include "core/comException.h"
#include "entries/LinkRule.h"
#include "shell/PageModel.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvWrite.h"

ProxyAuthenticationPage::ProxyAuthenticationPage(var::Boolean* answer)
    : qv::Page(com::String("Internet Proxy Authentication")), _answer(answer)
{}

ProxyAuthenticationPage* ProxyAuthenticationPage::create(var::Boolean* answer)
{
    COM_ASSERT(answer);
    return com::autorelease(new ProxyAuthenticationPage(answer));
}

void ProxyAuthenticationPage::dealloc()
{
    _answer.clear();
    _passwordEdit.clear();
    _userNameEdit.clear();
    qv::Page::dealloc();
}

qv::Document* ProxyAuthenticationPage::makeDocument(qv::Glyph*& focus)
{
    _passwordEdit.clear();
    _userNameEdit.clear();
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);

    framework::writeFormRow(lay, grid, write, "User name:");
    _userNameEdit = qv::Edit::create(FieldLength, "username", 30);
    _userNameEdit->text().setString(_userName);
    _userNameEdit->onReturn.bind(this, &ProxyAuthenticationPage::userNameEntered);
    write->append(_userNameEdit);

    framework::writeFormRow(lay, grid, write, "Password:");
    _passwordEdit = qv::Edit::create(FieldLength, "password", 30);
    _passwordEdit->setPassword(true);
    _passwordEdit->text().setString(_password);
    _passwordEdit->onReturn.bind(this, &ProxyAuthenticationPage::passwordEntered);
    write->append(_passwordEdit);
    lay->releaseBlock();
    write->close();
    focus = _userNameEdit;
    return document;
}

qv::Menu* ProxyAuthenticationPage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("I would like to"));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    // The proxy's login goes with the request that asked for it, and is kept nowhere.
    fabrication::writeLink(*write, fabrication::noRight(), com::String("Continue"))
        ->action()
        .bind(this, &ProxyAuthenticationPage::continueFromLink);
    write->nextPara();
    fabrication::writeLink(*write, fabrication::noRight(), com::String("Cancel"))
        ->action()
        .bind(this, &ProxyAuthenticationPage::cancelFromLink);
    write->close();
    return menu;
}

void ProxyAuthenticationPage::keepTexts()
{
    if (_userNameEdit)
        _userName = _userNameEdit->text().text();
    if (_passwordEdit)
        _password = _passwordEdit->text().text();
}

// An error page over this one takes fore: the texts as typed come back with the next document.
void ProxyAuthenticationPage::didRevokeFore() { keepTexts(); }

void ProxyAuthenticationPage::storeCredentials()
{
    if (!_userNameEdit || !_passwordEdit)
        return;
    keepTexts();
    Application::singleton()->httpClient().setProxyCredentials(_userName, _password);
}

void ProxyAuthenticationPage::carryOn()
{
    try {
        storeCredentials();
    } catch (const com::Exception& failure) {
        showException(failure);
        return;
    }
    _answer->setValue(true);
    nextStep();
}
