/*
 * Lets the user choose a data source, collects the user name and password it asks for, and
 * connects on a background thread. The list selection drives everything: its prompt kind decides
 * which fields are enabled, where focus goes and what is passed on. logIn() packs the input into
 * an As and starts a process whose one step is LoggingInPage; loginFinished() then receives the
 * same As and remembers the choice in the registry. When only recent data sources are listed, a
 * "More..." item leads to SelectDataSourcePage, which hands its choice back as a name. An empty
 * set of data sources sends the user to the manage page instead.
 */
#include "shell/LoginPage.h"

#include "ShellCommon.h"
#include "ShellLinks.h"
#include "core/comException.h"
#include "crypto/RSACertificate.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnStore.h"
#include "shell/EditDataSourcePage.h"
#include "shell/FrameworkApplication.h"
#include "shell/ManageDataSourcesPage.h"
#include "shell/PageModel.h"
#include "system/comRegistry.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace framework {

using namespace shellcommon;

namespace {

// Returns the link after it has been closed, so callers bind its action, or disable it, once the
// text is already written.
qv::Link* menuLink(qv::Write* write, const char* text, int shortCut = 0)
{
    qv::Link* link = write->link(ShellLinks::pass(), shortCut);
    write->text(text);
    write->endLink();
    return link;
}

}  // namespace

// ---- The answer ---------------------------------------------------------------------------------

LoginPage::As* LoginPage::As::create(odbc::SignOn* dataSource, const com::String& userName, const com::String& password)
{
    // LoggingInThread and loginFinished() use the data source without a null check, so a missing
    // one is stopped here.
    if (!dataSource)
        throw e::Assertion("dataSource", __FILE__, __LINE__);
    As* as = com::autorelease(new As());
    as->_dataSource = dataSource;
    as->_userName = userName;
    as->_password = password;
    return as;
}

void LoginPage::As::dealloc()
{
    _dataSource.clear();
    com::Object::dealloc();
}

// ---- The login page -----------------------------------------------------------------------------

LoginPage::LoginPage(qv::Page*) : qv::Page("Log in") {}

// loadDefaults() runs here and not in makeDocument(), so rebuilding the page does not overwrite
// what the user has since chosen or typed.
LoginPage* LoginPage::create(qv::Page* home)
{
    if (!home)
        throw e::Assertion("home", __FILE__, __LINE__);
    LoginPage* page = com::autorelease(new LoginPage(home));
    page->loadDefaults();
    return page;
}

void LoginPage::dealloc()
{
    _dataSourceField.clear();
    _certificateWarning.clear();
    _passwordEdit.clear();
    _userNameEdit.clear();
    qv::Page::dealloc();
}

// Settles the starting selection and user name by precedence. For the data source, the shell's own
// name beats the recent one from the registry. For the user name, the order is the shell's, then
// the registry's, then the Windows user. A registry key that cannot be opened just skips the
// registry values.
void LoginPage::loadDefaults()
{
    FrameworkApplication* shell = application();
    com::Registry* key = com::Registry::create();
    const bool opened = key->openCurrentUser(shell->registryKey());
    com::String recent;
    if (opened && key->getString(recent, RecentDataSourceValue))
        _selectedDataSourceName = recent;
    odbc::SignOn* named = nullptr;
    // The shell's name counts only if the set contains it; an unknown name leaves the recent one
    // from the registry in place.
    if (!shell->dataSourceName().isEmpty() && shell->dataSourceSet() &&
        shell->dataSourceSet()->findByName(shell->dataSourceName(), named))
        _selectedDataSourceName = shell->dataSourceName();
    com::String user = shell->userName();
    if (user.isEmpty() && opened)
        key->getString(user, RecentUserNameValue);
    if (user.isEmpty())
        user = shell->windowsUserName();
    _userNameText.setString(user);
}

void LoginPage::manageDataSources() { pushPage(ManageDataSourcesPage::create()); }

void LoginPage::renewCertificate(odbc::SignOn* dataSource)
{
    pushPage(EditDataSourcePage::createForRenewCertificate(dataSource));
}

// Reads the current choice and fills both out parameters in every case. With no item selected, or
// with "More...", which carries no object, the result is false, dataSource is null and prompt is
// Nothing. Callers can therefore test prompt without having looked at the result first.
bool LoginPage::selected(odbc::SignOn*& dataSource, int& prompt) const
{
    qv::OptionItem* item = _dataSourceValue.selectedItem();
    dataSource = item ? dynamic_cast<odbc::SignOn*>(item->object()) : nullptr;
    prompt = dataSource ? int(dataSource->prompt()) : Nothing;
    return dataSource != nullptr;
}

// Rebuilds the option list from the set and restores the selection by name, since the old items
// are gone after removeAll(). Expects a non-null set, which makeDocument() has checked.
void LoginPage::fillList()
{
    odbc::SignOnSet* set = application()->dataSourceSet();
    _dataSourceValue.removeAll();
    auto add = [&](odbc::SignOn* signOn) {
        qv::OptionItem* item = _dataSourceValue.addItem(int(signOn->prompt()), signOn->name());
        // The attached object is what tells a real data source from "More..." in selected() and
        // selectionChanged().
        item->setObject(signOn);
    };
    const bool recentOnly = set->hasMoreThanEight();
    if (recentOnly) {
        odbc::SignOnSet::IterateRecent recent(set);
        odbc::SignOn* signOn = nullptr;
        while (recent.next(signOn))
            add(signOn);
    } else {
        odbc::SignOnSet::Iterate all(set);
        odbc::SignOn* signOn = nullptr;
        while (all.next(signOn))
            add(signOn);
    }
    // Stays null when the full list is shown; the code that removes it further down runs only if
    // recentOnly is set.
    qv::OptionItem* more = recentOnly ? _dataSourceValue.addItem(-1, "More...") : nullptr;

    if (!_dataSourceValue.selectByText(_selectedDataSourceName)) {
        odbc::SignOn* named = nullptr;
        // With recent entries A and B and the selected name K, the list goes from A, B, More... to
        // A, B, K, More... and K is then selected. A name the set does not know is not added.
        if (recentOnly && !_selectedDataSourceName.isEmpty() && set->findByName(_selectedDataSourceName, named)) {
            // A name chosen through "More..." (or given on the command line) that is not recent
            // yet joins the list before "More...".
            _dataSourceValue.removeItem(more);
            add(named);
            _dataSourceValue.addItem(-1, "More...");
            _dataSourceValue.selectByText(_selectedDataSourceName);
        } else if (_dataSourceValue.itemCount() == 1) {
            _dataSourceValue.select(0);
        }
    }
    odbc::SignOn* dataSource = nullptr;
    int prompt = Nothing;
    // Takes the name back from the list, so that a selection made here rather than by the user
    // also survives the next rebuild.
    if (qv::OptionItem* item = _dataSourceValue.selectedItem())
        _selectedDataSourceName = item->text();
    // Data sources that do not ask for a user name show their shared user in the field, which
    // enableFields() then disables.
    if (selected(dataSource, prompt) && prompt != UserNameAndPassword)
        _userNameText.setString(dataSource->sharedUser());
}

// Builds the form afresh each time. The order matters: the shell is initialized before its data
// sources are read, fillList() runs before the option menu is created on its value, and
// enableFields() runs once both edits exist.
qv::Document* LoginPage::makeDocument(qv::Glyph*& focus)
{
    FrameworkApplication* shell = application();
    shell->initialize();
    // These still refer to the previous document. If the method returns early for an empty set
    // they stay cleared, which enableFields(), logIn() and selectionChanged() allow for.
    _dataSourceField.clear();
    _certificateWarning.clear();
    _passwordEdit.clear();
    _userNameEdit.clear();
    qv::Document* document = qv::Page::makeDocument(focus);
    odbc::SignOnSet* set = shell->dataSourceSet();
    if (!set || set->isEmpty()) {
        manageDataSources();
        return document;
    }
    fillList();

    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);

    writeFormRow(lay, grid, write, "Data Source:");
    _dataSourceField = qv::OptionMenu::create(_dataSourceValue);
    _dataSourceField->changed().bind(this, &LoginPage::selectionChanged);
    _dataSourceField->enter().bind(this, &LoginPage::dataSourceEntered);
    write->append(_dataSourceField);

    lay->addBlock(grid, qv::Block::Band);
    lay->reserve(1, 1);
    write->newPara(lay->cell(), false);
    // The marker is kept even when no warning is written, so that selectionChanged() can rewrite
    // just this part and leave the typed password alone.
    _certificateWarning = write->marker();
    writeCertificateWarning(write);
    write->endMarker();

    writeFormRow(lay, grid, write, "Login:");
    _userNameEdit = qv::Edit::createForText(_userNameText, "username", 20);
    _userNameEdit->onReturn.bind(this, &LoginPage::userNameEntered);
    write->append(_userNameEdit);

    writeFormRow(lay, grid, write, "Password:");
    _passwordEdit = qv::Edit::create(40, "password", 20);
    _passwordEdit->setPassword(true);
    _passwordEdit->onReturn.bind(this, &LoginPage::passwordEntered);
    write->append(_passwordEdit);
    lay->releaseBlock();
    write->close();

    enableFields();
    odbc::SignOn* dataSource = nullptr;
    int prompt = Nothing;
    const bool chosen = selected(dataSource, prompt);
    // Focus goes to the first thing still needed: the list if nothing is chosen or nothing has to
    // be typed, the user name if it is asked for and empty, otherwise the password.
    if (!chosen || prompt == Nothing)
        focus = _dataSourceField;
    else if (prompt == UserNameAndPassword && _userNameText.text().isEmpty())
        focus = _userNameEdit;
    else
        focus = _passwordEdit;
    return document;
}

// UserNameAndPassword enables both fields, PasswordOnly just the password, Nothing or no selection
// neither. The edits may be absent when the page was built without a form.
void LoginPage::enableFields()
{
    odbc::SignOn* dataSource = nullptr;
    int prompt = Nothing;
    const bool chosen = selected(dataSource, prompt);
    if (_userNameEdit)
        _userNameEdit->setEnabled(chosen && prompt == UserNameAndPassword);
    if (_passwordEdit)
        _passwordEdit->setEnabled(chosen && prompt != Nothing);
}

// Gives the number of calendar days until the certificate ends, not full 24-hour periods: an
// expiry on day 1005 seen on day 1000 gives 5, whatever the hour, and a past expiry gives a
// negative number. On false, days is left as it was.
bool LoginPage::daysToExpiry(odbc::SignOn* dataSource, int& days)
{
    // Only hosted data sources that have a certificate of their own are looked at; for others
    // there is no expiry to report.
    if (!dataSource || dataSource->sslCert().isEmpty() || !dataSource->isHosted())
        return false;
    try {
        crypto::RSACertificate* certificate = dataSource->certificate();
        if (!certificate)
            return false;
        com::Clock expiry = certificate->notAfter;
        // The conversion must come before days() is read, because a change of time zone can move
        // the expiry to a neighbouring date.
        expiry.toLocal();
        days = expiry.days() - com::todayDayNumber();
        return true;
    } catch (const com::Exception&) {
        // A certificate that cannot be read gives no warning: the login itself will tell.
        return false;
    }
}

// Writes at the writer's current position and may write nothing at all. It serves both the first
// build and the later rewrite of the marker, so it reads the selection itself.
void LoginPage::writeCertificateWarning(qv::Write* write)
{
    odbc::SignOn* dataSource = nullptr;
    int prompt = Nothing;
    int days = 0;
    // At 31 days nothing is shown, at 30 the warning appears. daysToExpiry() must come before the
    // comparison, since it sets days.
    if (!selected(dataSource, prompt) || !daysToExpiry(dataSource, days) || days > 30)
        return;
    write->boldFont(1000);
    write->text("WARNING: ");
    write->plainFont(1000);
    if (days > 0)
        write->format("SSL Certificate expires in %d days", days);
    else
        write->text("SSL Certificate has expired!");
    write->lineBreak();
    write->link(ShellLinks::pass())->action().bind(this, &LoginPage::renewFromLink);
    write->text("Renew SSL Certificate");
    write->endLink();
}

// Looks up the selection at the time of the click, so no data source has to be stored with the
// link.
void LoginPage::renewFromLink(qv::Link*)
{
    odbc::SignOn* dataSource = nullptr;
    int prompt = Nothing;
    if (selected(dataSource, prompt))
        renewCertificate(dataSource);
}

// Brings the user name, the enabled fields and the certificate warning in line with the new choice
// without rebuilding the page.
void LoginPage::selectionChanged(qv::OptionMenu*)
{
    qv::OptionItem* item = _dataSourceValue.selectedItem();
    // "More..." is the item without an object. Returning here keeps its text out of
    // _selectedDataSourceName, which still holds the earlier choice until moreChosen() replaces
    // it.
    if (item && !item->object()) {
        var::String* answer = var::String::create();
        pushPageForAnswer(SelectDataSourcePage::create(answer), qv::Page::Completion(this, &LoginPage::moreChosen),
                          answer);
        return;
    }
    odbc::SignOn* dataSource = nullptr;
    int prompt = Nothing;
    if (selected(dataSource, prompt) && prompt != UserNameAndPassword)
        _userNameText.setString(dataSource->sharedUser());
    enableFields();
    if (item)
        _selectedDataSourceName = item->text();
    if (_certificateWarning) {
        // Covers the clearing and rewriting of the marker up to the end of this block. The old
        // warning has to go first, as the new data source may need none.
        qv::ContentChanging changing(this);
        _certificateWarning->clear();
        com::Retained<qv::Write> write = qv::Write::create();
        write->rewriteMarker(_certificateWarning);
        writeCertificateWarning(write);
        write->close();
    }
}

// The other page answers with a name, which is looked up again here; an answer that matches no
// data source changes nothing. Adding it to the recent ones lets fillList() include it in the
// short list.
void LoginPage::moreChosen(qv::Page*, com::Object* answer, bool&)
{
    auto* name = dynamic_cast<var::String*>(answer);
    odbc::SignOnSet* set = application()->dataSourceSet();
    odbc::SignOn* found = nullptr;
    if (!name || !set || !set->findByName(name->text(), found))
        return;
    set->addRecent(name->text());
    _selectedDataSourceName = name->text();
}

// Enter in the list moves on to the first field the data source needs; if it needs neither, the
// login starts at once.
void LoginPage::dataSourceEntered(qv::OptionMenu*)
{
    odbc::SignOnSet* set = application()->dataSourceSet();
    if (!set || set->isEmpty()) {
        manageDataSources();
        return;
    }
    odbc::SignOn* dataSource = nullptr;
    int prompt = Nothing;
    if (!selected(dataSource, prompt)) {
        showAttention("Must select a Data Source!");
        return;
    }
    if (prompt == UserNameAndPassword)
        _userNameEdit->setFocus();
    else if (prompt == PasswordOnly)
        _passwordEdit->setFocus();
    else
        logIn();
}

// Checks what a login needs, then starts the process. The connection is made later on
// LoggingInThread, so this method returns before the outcome is known.
void LoginPage::logIn()
{
    FrameworkApplication* shell = application();
    if (!shell->framework()) {
        showAttention("Catalogue file is out of date!");
        return;
    }
    odbc::SignOnSet* set = shell->dataSourceSet();
    if (!set || set->isEmpty()) {
        manageDataSources();
        return;
    }
    odbc::SignOn* dataSource = nullptr;
    int prompt = Nothing;
    if (!selected(dataSource, prompt)) {
        if (_dataSourceField)
            _dataSourceField->setFocus();
        showAttention("Must select a Data Source!");
        return;
    }
    // Values are taken only from fields the data source asks for; otherwise empty strings are
    // passed. The shared user shown in the disabled field is therefore not sent as if it had been
    // typed.
    com::String password = prompt != Nothing && _passwordEdit ? _passwordEdit->text().text() : com::String();
    com::String userName = prompt == UserNameAndPassword ? _userNameText.text() : com::String();
    As* as = As::create(dataSource, userName, password);
    qv::Process* process = qv::Process::create(nullptr);
    // The same As is the completion's answer and the input of the step, so loginFinished() sees
    // exactly the values used to connect, even if the page's fields have changed.
    process->setCompletion(qv::Page::Completion(this, &LoginPage::loginFinished), as);
    process->appendStep(LoggingInPage::create(as));
    startProcess(process);
}

// Runs when the login process completes. The choice is remembered only if the shell now has a
// database, but nextStep() follows in either case.
void LoginPage::loginFinished(qv::Page*, com::Object* answer, bool&)
{
    FrameworkApplication* shell = application();
    auto* as = dynamic_cast<As*>(answer);
    if (shell->database() && as) {
        com::Registry* key = com::Registry::create();
        // Creates the key where loadDefaults() merely opens it, so a first login has somewhere to
        // store its values.
        key->createCurrentUser(shell->registryKey());
        key->setString(RecentDataSourceValue, as->dataSource()->name());
        // A user name is stored only if it was asked for, so a shared user does not replace the
        // user's own name. The password is not stored.
        if (as->dataSource()->prompt() == odbc::SignOn::UserNameAndPassword)
            key->setString(RecentUserNameValue, as->userName());
        shell->dataSourceSet()->setRecent(as->dataSource()->name());
    }
    nextStep();
}

qv::Menu* LoginPage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("I would like to"));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    qv::Link* logIn = menuLink(write, "Log in");
    logIn->action().bind(this, &LoginPage::logInFromLink);
    // The same condition that logIn() refuses on, shown here as the reason for a disabled link.
    if (application()->framework() == nullptr)
        qv::disableForReason(*logIn, com::String("Log in"),
                             com::String("Catalogue file is out of date: the program cannot log in with it."));
    write->nextPara();
    menuLink(write, "Manage Data Sources")->action().bind(this, &LoginPage::manageFromLink);
    write->close();
    return menu;
}

// ---- Logging in ---------------------------------------------------------------------------------

LoggingInPage::LoggingInPage(LoginPage::As* as) : StepsPage("Logging in..."), _as(as) {}

LoggingInPage* LoggingInPage::create(LoginPage::As* as)
{
    if (!as)
        throw e::Assertion("as", __FILE__, __LINE__);
    return com::autorelease(new LoggingInPage(as));
}

void LoggingInPage::dealloc()
{
    _as.clear();
    StepsPage::dealloc();
}

// The thread is given the As rather than the login page, so it does not read any edit fields while
// it runs.
qv::Thread* LoggingInPage::makeThread() { return reporting(new LoggingInThread(this, _as)); }

// No trace means success, and nextStep() lets the process complete, which leads to
// loginFinished(). A terminated thread shows no message and does not move on. Any other trace is
// shown beneath a general headline, also without moving on.
void LoggingInPage::threadDidFinish(e::Trace* trace)
{
    if (!trace) {
        nextStep();
        return;
    }
    if (trace->isTerminated())
        return;
    showErrorObject(e::Trace::createWithNext("Could not log in!", trace));
}

// Blocks until connect() is done, which is why it has a thread of its own. It catches nothing
// itself.
int32_t LoggingInThread::run(com::Progress* progress)
{
    application()->connect(_as->dataSource(), _as->userName(), _as->password(), progress);
    return 0;
}

void LoggingInThread::dealloc()
{
    _as.clear();
    qv::Thread::dealloc();
}

// ---- Every data source --------------------------------------------------------------------------

SelectDataSourcePage::SelectDataSourcePage(var::String* answer) : qv::Page("Select a Data Source"), _answer(answer) {}

SelectDataSourcePage* SelectDataSourcePage::create(var::String* answer)
{
    if (!answer)
        throw e::Assertion("dataSource", __FILE__, __LINE__);
    return com::autorelease(new SelectDataSourcePage(answer));
}

void SelectDataSourcePage::dealloc()
{
    _answer.clear();
    _grid.clear();
    qv::Page::dealloc();
}

// Lists the whole set, not just the recent entries. With an empty set there is only a message and
// _grid stays cleared, which chooseHighlighted() checks.
qv::Document* SelectDataSourcePage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    odbc::SignOnSet* set = application()->dataSourceSet();
    _grid.clear();
    if (!set || set->isEmpty()) {
        write->text("There are no Data Sources available.");
        write->close();
        return document;
    }
    _grid = write->grid(1);
    _grid->activation().bind(this, &SelectDataSourcePage::gridActivated);
    com::Retained<qv::Lay> lay = qv::Lay::create();
    lay->addBlock(_grid, qv::Block::Band);
    write->newPara(lay->cell(), false);
    write->boldFont(1000);
    write->text("Data Source");
    odbc::SignOnSet::Iterate all(set);
    odbc::SignOn* signOn = nullptr;
    while (all.next(signOn)) {
        // Each row carries its data source as parameter object; the heading block above carries
        // none.
        lay->addBlockWithParameterObject(_grid, qv::Block::Row, signOn, 0);
        write->newPara(lay->cell(), false);
        write->plainFont(1000);
        write->textString(signOn->name());
    }
    lay->releaseBlock();
    write->close();
    focus = _grid;
    return document;
}

// Does nothing unless a data source row is selected: without a grid, a selected block or a data
// source on that block, the page stays open.
void SelectDataSourcePage::chooseHighlighted()
{
    qv::Block* block = nullptr;
    if (!_grid || !_grid->findFirstSelectedBlock(block) || !block)
        return;
    auto* signOn = dynamic_cast<odbc::SignOn*>(block->parameterObject());
    if (!signOn)
        return;
    // The answer must be filled before nextStep(), because the caller's completion reads the name
    // from it.
    _answer->setText(signOn->name());
    nextStep();
}

qv::Menu* SelectDataSourcePage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    menuLink(write, "Select highlighted Data Source")->action().bind(this, &SelectDataSourcePage::chooseFromLink);
    write->nextPara();
    menuLink(write, "Cancel", 27)->action().bind(this, &SelectDataSourcePage::cancelFromLink);
    write->close();
    return menu;
}

}  // namespace framework
