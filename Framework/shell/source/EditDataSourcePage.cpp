/*
 * Builds and runs the form on which a data source is added, cloned, edited or given a renewed SSL
 * certificate. The static creators fill the text values, the option values and a SignOnEditor, and
 * makeDocument() then draws rows that depend on the type and on _state. Handlers for the controls
 * set _changed and may copy choices into the editor, while save() validates the form, moves the
 * remaining values into the editor and stores it. Leaving with _changed set is blocked by
 * mayRevokeFore(), which asks a question and lets questionAnswered() finish the move. The option
 * lists must be filled before a creator selects in them, and _changed must be cleared before the
 * page steps on or back.
 */
#include "shell/EditDataSourcePage.h"

#include <cctype>
#include <vector>

#include "ShellCommon.h"
#include "ShellLinks.h"
#include "core/comException.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnStore.h"
#include "shell/DataSourcePages.h"
#include "shell/FrameworkApplication.h"
#include "shell/PageModel.h"
#include "shell/SaveOrDiscardPage.h"
#include "shell/StepsDisplay.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"
#include "values/comCharacterSet.h"

namespace framework {

using namespace shellcommon;

namespace {

// Compares against ASCII ranges, so the result does not depend on the locale as isalpha() would,
// and a char with a negative value is simply not a letter.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Limits which characters the email field takes, not their arrangement: a space, a comma or a
// double quote is outside the set, but text with no @ or with two of them still consists of
// permitted characters.
const com::CharacterSet
    emailCharacters("!#$%&'*+-./0123456789=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ^_`abcdefghijklmnopqrstuvwxyz{|}~");
const com::CharacterSet codeCharacters("0123456789");

}  // namespace

// The type is fixed for the life of the page, because the option lists and most of the rows depend
// on it. fillOptions() runs here so that the creators can select a mode and a prompt straight
// after construction.
EditDataSourcePage::EditDataSourcePage(int type)
    : qv::Page("Edit Data Source"), _emailText(100, &emailCharacters), _codeText(6, &codeCharacters), _type(type)
{
    fillOptions();
    _nameModeValue.addItem(0, "Automatic");
    _nameModeValue.addItem(1, "Custom");
    _nameModeValue.select(0);
}

// Rebuilds both lists from nothing, so it can be called again without doubling the items. Each
// item carries the enum value, which is what selectByValue() and selectedValue() work with, not
// the position in the list.
void EditDataSourcePage::fillOptions()
{
    _modeValue.removeAll();
    // LocalDB has a single possible mode, so createForAdd() must set the editor to that same mode
    // or the menu would have no matching item.
    if (_type == odbc::SignOn::LocalDB) {
        _modeValue.addItem(odbc::SignOn::SingleSignOn, odbc::SignOn::modeName(odbc::SignOn::SingleSignOn));
    } else {
        // The loop counts through the enum, so the modes must stay consecutive and in this order.
        // SQL Server runs on to SingleSignOnShared, whereas the other types stop at
        // SharedAuthentication. A mode inserted between them would turn up in these menus.
        const int last =
            _type == odbc::SignOn::SQLServer ? odbc::SignOn::SingleSignOnShared : odbc::SignOn::SharedAuthentication;
        for (int mode = odbc::SignOn::ServerAuthentication; mode <= last; ++mode)
            _modeValue.addItem(mode, odbc::SignOn::modeName(mode));
    }
    _promptValue.removeAll();
    for (int prompt = odbc::SignOn::UserNameAndPassword; prompt <= odbc::SignOn::Nothing; ++prompt)
        _promptValue.addItem(prompt, odbc::SignOn::promptName(prompt));
}

// Starts a blank entry whose menus show whatever mode and prompt the editor holds once the type is
// set. The variable is required because save() hands the new data source back to the caller
// through it.
EditDataSourcePage* EditDataSourcePage::createForAdd(int type, Answer* dataSourceVariable)
{
    if (!dataSourceVariable)
        throw e::Assertion("dataSourceVariable", __FILE__, __LINE__);
    EditDataSourcePage* page = com::autorelease(new EditDataSourcePage(type));
    page->_dataSourceVariable = dataSourceVariable;
    // Marking the page as changed from the start means that leaving a new, untouched form still
    // brings up the save or discard question.
    page->_adding = page->_changed = true;
    page->_editor.createInSet(dataSources());
    page->_editor.setType(odbc::SignOn::Type(type));
    if (type == odbc::SignOn::LocalDB) {
        page->_editor.setMode(odbc::SignOn::SingleSignOn);
        page->_editor.setPrompt(odbc::SignOn::Nothing);
    }
    page->_modeValue.selectByValue(page->_editor.mode());
    page->_promptValue.selectByValue(page->_editor.prompt());
    page->loadSslState();
    return page;
}

// Copies the connection settings into a new entry, both in the editor and in the visible fields.
// The name is not copied, since save() refuses one already in use, and neither are the shared
// login and password, which have to be typed again.
EditDataSourcePage* EditDataSourcePage::createForClone(odbc::SignOn* source, Answer* dataSourceVariable)
{
    if (!dataSourceVariable)
        throw e::Assertion("dataSourceVariable", __FILE__, __LINE__);
    if (!source)
        throw e::Assertion("dataSource", __FILE__, __LINE__);
    EditDataSourcePage* page = com::autorelease(new EditDataSourcePage(source->type()));
    page->_dataSourceVariable = dataSourceVariable;
    page->_adding = page->_changed = true;
    odbc::SignOnEditor& editor = page->_editor;
    editor.createInSet(dataSources());
    editor.setType(source->type());
    editor.setDataSource(source->dataSource());
    editor.setServer(source->server());
    editor.setDatabase(source->database());
    editor.setMode(source->mode());
    editor.setPrompt(source->prompt());
    editor.setSslCert(source->sslCert());
    editor.setSslKey(source->sslKey());
    page->_odbcText.setString(editor.dataSource());
    page->_serverText.setString(editor.server());
    page->_databaseText.setString(editor.database());
    page->_modeValue.selectByValue(editor.mode());
    page->_promptValue.selectByValue(editor.prompt());
    page->setHostedKind(source->hostedServer());
    page->loadSslState();
    return page;
}

// Loads an existing data source into the fields and opens the editor on that same object, so
// save() updates it rather than adding another. _dataSource also lets the duplicate check in
// save() recognise the entry's own name.
EditDataSourcePage* EditDataSourcePage::createForEdit(odbc::SignOn* dataSource)
{
    if (!dataSource)
        throw e::Assertion("dataSource", __FILE__, __LINE__);
    EditDataSourcePage* page = com::autorelease(new EditDataSourcePage(dataSource->type()));
    page->_dataSource = dataSource;
    page->_nameText.setString(dataSource->name());
    page->_odbcText.setString(dataSource->dataSource());
    page->_serverText.setString(dataSource->server());
    page->_databaseText.setString(dataSource->database());
    page->_modeValue.selectByValue(dataSource->mode());
    page->_promptValue.selectByValue(dataSource->prompt());
    page->_sharedPasswordText.setString(dataSource->sharedPassword());
    page->_sharedLoginText.setString(dataSource->sharedUser());
    page->_editor.edit(dataSources(), dataSource);
    // Remembers the mode and prompt as stored, so that namesShutOut() can tell whether a save has
    // switched either of them.
    page->_checkedMode = dataSource->mode();
    page->_checkedPrompt = dataSource->prompt();
    page->setHostedKind(dataSource->hostedServer());
    page->loadSslState();
    return page;
}

// Builds on the ordinary MySQL page and then overrides mode and prompt. The editor is set first
// and the menus are selected from it, which keeps the two in agreement.
EditDataSourcePage* EditDataSourcePage::createForAddHosted(Answer* dataSourceVariable, int hostedKind)
{
    EditDataSourcePage* page = createForAdd(odbc::SignOn::MySQL, dataSourceVariable);
    page->_editor.setMode(odbc::SignOn::ServerAuthentication);
    page->_editor.setPrompt(odbc::SignOn::Nothing);
    page->_modeValue.selectByValue(page->_editor.mode());
    page->_promptValue.selectByValue(page->_editor.prompt());
    page->setHostedKind(hostedKind);
    return page;
}

// Works as a normal edit; the flag changes the title and the wording of the question asked on
// leaving.
EditDataSourcePage* EditDataSourcePage::createForRenewCertificate(odbc::SignOn* dataSource)
{
    EditDataSourcePage* page = createForEdit(dataSource);
    page->_renew = true;
    return page;
}

void EditDataSourcePage::dealloc()
{
    _dataSource.clear();
    _dataSourceVariable.clear();
    _nameEdit.clear();
    _odbcEdit.clear();
    _serverEdit.clear();
    _databaseEdit.clear();
    _sharedLoginEdit.clear();
    _sharedPasswordEdit.clear();
    _modeMenu.clear();
    _promptMenu.clear();
    _nameModeMenu.clear();
    _databasesMenu.clear();
    _keyMenu.clear();
    _certificateMenu.clear();
    _emailEdit.clear();
    _codeEdit.clear();
    // detach() has to come before the clear() below, after which there is no pointer left to call
    // it through.
    if (_display)
        _display->detach();
    _display.clear();
    _reply.clear();
    _signIn.clear();
    _certificateRequest.clear();
    _connection.clear();
    _signingKey.clear();
    _certificate.clear();
    _databasesValue.removeAll();
    qv::Page::dealloc();
}

// Adding takes precedence over renewing, and the title is worked out afresh on each call, so it
// follows the flags.
void EditDataSourcePage::getTitle(com::String& title, com::String& detail)
{
    title = _adding ? "Add Data Source" : _renew ? "Renew SSL Certificate" : "Edit Data Source";
}

// Adds a labelled edit whose changes go to textChanged(). If its code equals the one noted by
// willRefresh(), the new edit is returned through focus, so the cursor stays in the same field
// after a rebuild. The caller binds onReturn, as the next field differs from row to row.
qv::Edit* EditDataSourcePage::textRow(qv::Lay* lay, qv::Grid* grid, qv::Write* write, const char* label,
                                      com::EditText& text, const char* cue, int focusCode, qv::Glyph*& focus)
{
    writeFormRow(lay, grid, write, label);
    qv::Edit* edit = qv::Edit::createForText(text, cue, 30);
    edit->onChange.bind(this, &EditDataSourcePage::textChanged);
    write->append(edit);
    if (focusCode == _focusCode)
        focus = edit;
    return edit;
}

qv::OptionMenu* EditDataSourcePage::menuField(qv::Write* write, qv::OptionValue& value,
                                              void (EditDataSourcePage::*onChange)(qv::OptionMenu*), int focusCode,
                                              qv::Glyph*& focus)
{
    qv::OptionMenu* menu = qv::OptionMenu::create(value);
    menu->changed().bind(this, onChange);
    write->append(menu);
    if (focusCode == _focusCode)
        focus = menu;
    return menu;
}

// Creates new controls on each call, while the typed text and the selections live in the page's
// value members and so survive a rebuild.
qv::Document* EditDataSourcePage::makeDocument(qv::Glyph*& focus)
{
    // Controls from the previous build are dropped first. Later code reads a null pointer as a row
    // that is not on the form, as enableShared(), nameEntered() and willRefresh() do, so a stale
    // pointer would mislead them.
    for (com::Retained<qv::Edit>* edit : {&_nameEdit, &_odbcEdit, &_serverEdit, &_databaseEdit, &_sharedLoginEdit,
                                          &_sharedPasswordEdit, &_emailEdit, &_codeEdit})
        edit->clear();
    for (com::Retained<qv::OptionMenu>* menu :
         {&_modeMenu, &_promptMenu, &_nameModeMenu, &_databasesMenu, &_keyMenu, &_certificateMenu})
        menu->clear();
    if (_state != Editing && _state != HostedEditing)
        return makeSignInDocument(focus);
    const bool hosted = _state == HostedEditing;
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);
    if (hosted)
        writeHostedRows(lay, grid, write);
    writeFormRow(lay, grid, write, "Type:");
    write->text(hosted ? "Hosted" : odbc::SignOn::typeName(_type));
    if (hosted) {
        writeFormRow(lay, grid, write, "Name:");
        _nameModeMenu = menuField(write, _nameModeValue, &EditDataSourcePage::nameModeChanged, NameModeField, focus);
        write->text(" ");
        _nameEdit = qv::Edit::createForText(_nameText, "Data Source", 30);
        _nameEdit->onChange.bind(this, &EditDataSourcePage::textChanged);
        // Value 0 is Automatic, where the name is shown but cannot be typed; choosing Custom,
        // value 1, opens the field.
        _nameEdit->setEnabled(_nameModeValue.selectedValue() != 0);
        write->append(_nameEdit);
        if (_focusCode == NameField)
            focus = _nameEdit;
    } else {
        _nameEdit = textRow(lay, grid, write, "Name:", _nameText, "Data Source", NameField, focus);
    }
    _nameEdit->onReturn.bind(this, &EditDataSourcePage::nameEntered);
    if (_type == odbc::SignOn::ODBC) {
        _odbcEdit = textRow(lay, grid, write, "ODBC Data Source:", _odbcText, "Data Source", OdbcField, focus);
        _odbcEdit->setButton(true);
        _odbcEdit->onButton.bind(this, &EditDataSourcePage::odbcButton);
        _odbcEdit->onReturn.bind(this, &EditDataSourcePage::odbcEntered);
    } else if (hosted) {
        writeFormRow(lay, grid, write, "Server:");
        write->textString(_serverText.text());
        writeFormRow(lay, grid, write, "Database:");
        _databasesMenu = menuField(write, _databasesValue, &EditDataSourcePage::databaseChosen, DatabaseField, focus);
    } else {
        if (_type != odbc::SignOn::LocalDB) {
            _serverEdit = textRow(lay, grid, write, "Server:", _serverText, "Server", ServerField, focus);
            _serverEdit->onReturn.bind(this, &EditDataSourcePage::serverEntered);
        }
        _databaseEdit = textRow(lay, grid, write, "Database:", _databaseText, "Database", DatabaseField, focus);
        _databaseEdit->onReturn.bind(this, &EditDataSourcePage::databaseEntered);
    }
    if (_type == odbc::SignOn::MySQL)
        writeSslRows(lay, grid, write, focus);
    writeFormRow(lay, grid, write, "Mode:");
    if (hosted) {
        write->text(odbc::SignOn::modeName(_modeValue.selectedValue()));
    } else {
        _modeMenu = menuField(write, _modeValue, &EditDataSourcePage::modeChanged, ModeField, focus);
        _modeMenu->enter().bind(this, &EditDataSourcePage::modeEntered);
    }
    writeFormRow(lay, grid, write, "Prompt for:");
    if (hosted) {
        // A hosted login comes from the sign-in: its user name is never asked.
        qv::OptionItem* first = nullptr;
        // The form can be built many times and the item is removed only once, so the first item's
        // value is checked. Without that check a second build would take away the next prompt as
        // well.
        if (_promptValue.itemAt(0, first) && first->value() == odbc::SignOn::UserNameAndPassword)
            _promptValue.removeItem(first);
        _promptValue.selectByValue(_editor.prompt());
    }
    _promptMenu = menuField(write, _promptValue, &EditDataSourcePage::promptChanged, PromptField, focus);
    _promptMenu->enter().bind(this, &EditDataSourcePage::promptEntered);
    if (hosted) {
        writeFormRow(lay, grid, write, "Shared Login:");
        write->textString(_sharedLoginText.text());
        writeFormRow(lay, grid, write, "Shared Password:");
        write->windingsFont(1000);
        // Draws one mark for each character, so an eight-character password shows eight marks and
        // the password itself never enters the document.
        write->textString(com::String(std::string(_sharedPasswordText.text().length(), '\x9F').c_str()));
    } else {
        _sharedLoginEdit =
            textRow(lay, grid, write, "Shared Login:", _sharedLoginText, "username", SharedLoginField, focus);
        _sharedPasswordEdit =
            textRow(lay, grid, write, "Shared Password:", _sharedPasswordText, "password", SharedPasswordField, focus);
        _sharedPasswordEdit->setPassword(true);
        _sharedLoginEdit->onReturn.bind(this, &EditDataSourcePage::sharedLoginEntered);
        _sharedPasswordEdit->onReturn.bind(this, &EditDataSourcePage::sharedPasswordEntered);
    }
    lay->releaseBlock();
    write->close();
    // Has to follow the creation of the shared fields. On the hosted form both pointers are null
    // and the call does nothing.
    enableShared();
    return document;
}

// The editor decides which shared fields apply, so its mode and prompt must be up to date before
// this is called; modeChanged() and promptChanged() set them first.
void EditDataSourcePage::enableShared()
{
    if (_sharedLoginEdit)
        _sharedLoginEdit->setEnabled(_editor.usesSharedUser());
    if (_sharedPasswordEdit)
        _sharedPasswordEdit->setEnabled(_editor.usesSharedPassword());
}

void EditDataSourcePage::modeChanged(qv::OptionMenu*)
{
    _changed = true;
    _editor.setMode(odbc::SignOn::Mode(_modeValue.selectedValue()));
    enableShared();
}

// On the hosted form the mode has no menu and follows from the prompt: Nothing gives
// ServerAuthentication and the other prompts give SharedAuthentication. Menu value and editor are
// both set, because save() reads the mode from the menu value. The refresh is needed since the
// mode is drawn there as plain text.
void EditDataSourcePage::promptChanged(qv::OptionMenu*)
{
    _changed = true;
    _editor.setPrompt(odbc::SignOn::Prompt(_promptValue.selectedValue()));
    if (_state == HostedEditing) {
        // The hosted login shares its password unless the program asks for nothing.
        const int mode = _editor.prompt() == odbc::SignOn::Nothing ? odbc::SignOn::ServerAuthentication
                                                                   : odbc::SignOn::SharedAuthentication;
        _modeValue.selectByValue(mode);
        _editor.setMode(odbc::SignOn::Mode(mode));
        refresh();
        return;
    }
    enableShared();
}

// Return moves to the next field that the type has. For ODBC with no data source entered yet, the
// selection page opens straight away.
void EditDataSourcePage::nameEntered(qv::Edit*)
{
    if (trimmedText(_nameText).isEmpty()) {
        fail(_nameEdit, "Name cannot be blank!");
        return;
    }
    if (_type == odbc::SignOn::ODBC) {
        _odbcEdit->setFocus();
        if (trimmedText(_odbcText).isEmpty())
            selectOdbcDataSource();
    } else if (_serverEdit) {
        _serverEdit->setFocus();
    } else {
        _databaseEdit->setFocus();
    }
}

void EditDataSourcePage::serverEntered(qv::Edit*)
{
    // Firebird is the one type that may leave the server empty, and save() makes the same
    // exception.
    if (trimmedText(_serverText).isEmpty() && _type != odbc::SignOn::Firebird) {
        fail(_serverEdit, "Server cannot be blank!");
        return;
    }
    _databaseEdit->setFocus();
}

void EditDataSourcePage::databaseEntered(qv::Edit*)
{
    if (!validateDatabase())
        return;
    // The key menu is present only when the SSL rows have been written, so its pointer decides
    // whether it comes next or is skipped.
    if (_keyMenu)
        _keyMenu->setFocus();
    else
        _modeMenu->setFocus();
}

void EditDataSourcePage::odbcEntered(qv::Edit*)
{
    if (trimmedText(_odbcText).isEmpty())
        selectOdbcDataSource();
    else
        _modeMenu->setFocus();
}

void EditDataSourcePage::modeEntered(qv::OptionMenu*) { _promptMenu->setFocus(); }

// Return here saves at once when no shared field is open for typing; otherwise it goes to the
// first one that the editor says is used.
void EditDataSourcePage::promptEntered(qv::OptionMenu*)
{
    if (_state == HostedEditing)
        saveChanges();
    else if (_editor.usesSharedUser())
        _sharedLoginEdit->setFocus();
    else if (_editor.usesSharedPassword())
        _sharedPasswordEdit->setFocus();
    else
        saveChanges();
}

void EditDataSourcePage::sharedLoginEntered(qv::Edit*) { _sharedPasswordEdit->setFocus(); }

// One string object serves both ways: it starts with the current text, the selection page works on
// it, and the same object comes back to odbcChosen() as the answer.
void EditDataSourcePage::selectOdbcDataSource()
{
    var::String* answer = var::String::create(_odbcText.text());
    qv::Process* process = qv::Process::create(nullptr);
    process->setCompletion(qv::Page::Completion(this, &EditDataSourcePage::odbcChosen), answer);
    process->appendStep(SelectOdbcDataSourcePage::create(answer));
    startProcess(process);
}

void EditDataSourcePage::odbcChosen(qv::Page*, com::Object* answer, bool&)
{
    auto* chosen = dynamic_cast<var::String*>(answer);
    if (!chosen)
        return;
    _odbcText.setString(chosen->text());
    _changed = true;
}

// Notes the focused control as a code, because the controls themselves are replaced when the
// document is rebuilt. The plain database field and the hosted database menu share DatabaseField,
// so focus carries over between the two forms. With nothing focused the code stays NoFocus.
void EditDataSourcePage::willRefresh()
{
    struct Field {
        qv::Glyph* glyph;
        int code;
    } fields[] = {{_nameModeMenu, NameModeField},
                  {_nameEdit, NameField},
                  {_odbcEdit, OdbcField},
                  {_serverEdit, ServerField},
                  {_databaseEdit, DatabaseField},
                  {_databasesMenu, DatabaseField},
                  {_keyMenu, SslKeyField},
                  {_certificateMenu, SslCertificateField},
                  {_modeMenu, ModeField},
                  {_promptMenu, PromptField},
                  {_sharedLoginEdit, SharedLoginField},
                  {_sharedPasswordEdit, SharedPasswordField}};
    _focusCode = NoFocus;
    for (const Field& field : fields)
        if (field.glyph && field.glyph->hasFocus())
            _focusCode = field.code;
}

// The field may be null when its row is not on the current form; the message is shown all the
// same.
void EditDataSourcePage::fail(qv::Glyph* field, const char* message)
{
    if (field)
        field->setFocus();
    _attention = message;
    showAttention(_attention);
}

// Other types only need a non-empty name. For LocalDB, "sales_2024" passes the checks made here,
// "2024sales" fails on its first character and "my-db" fails at the hyphen.
bool EditDataSourcePage::validateDatabase()
{
    com::String name = trimmedText(_databaseText);
    if (name.isEmpty()) {
        fail(_databaseEdit, "Database cannot be blank!");
        return false;
    }
    if (_type != odbc::SignOn::LocalDB)
        return true;
    if (!isLetter(name.characterAtIndex(0))) {
        fail(_databaseEdit, "Database name must start with a letter (A..Z or a..z)");
        return false;
    }
    // Starts at 1 because the first character has already been held to the stricter letters-only
    // rule.
    for (int i = 1; i < name.length(); ++i) {
        char c = name.characterAtIndex(i);
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '_') {
            fail(_databaseEdit,
                 "Database name can only contain letters (A..Z or a..z), digits (0..9) or "
                 "underscores (_)");
            return false;
        }
    }
    // The server's own rules (the length, its own databases) give their own reason.
    try {
        odbc::SignOn::checkLocalDBName(name);
    } catch (const com::Exception& failure) {
        fail(_databaseEdit, failure.traceText().text());
        return false;
    }
    return true;
}

// Nothing reaches the editor until all checks have passed, so a false return leaves the stored
// data source as it was and _changed still set. The first failing check ends the method, and focus
// goes to the field concerned if it is on the form.
bool EditDataSourcePage::save()
{
    _attention = com::String();
    com::String name = trimmedText(_nameText);
    if (name.isEmpty()) {
        fail(_nameEdit, "Name cannot be blank!");
        return false;
    }
    switch (_type) {
    case odbc::SignOn::Firebird:
    case odbc::SignOn::LocalDB:
        trimmedText(_serverText);
        if (!validateDatabase())
            return false;
        break;
    case odbc::SignOn::ODBC:
        if (trimmedText(_odbcText).isEmpty()) {
            if (_odbcEdit)
                _odbcEdit->setFocus();
            selectOdbcDataSource();
            return false;
        }
        break;
    default:
        if (trimmedText(_serverText).isEmpty()) {
            fail(_serverEdit, "Server cannot be blank!");
            return false;
        }
        // Ordinary server types leave the switch here. The key and certificate checks below
        // therefore apply to the hosted form alone.
        if (_state != HostedEditing) {
            if (!validateDatabase())
                return false;
            break;
        }
        if (!chosenDb()) {
            fail(_databasesMenu, "Database must be selected!");
            return false;
        }
        if (!_keyPresent) {
            fail(_keyMenu, "SSL Key must be generated!");
            return false;
        }
        if (!_certificatePresent) {
            fail(_certificateMenu, "SSL Certificate must be generated!");
            return false;
        }
        // Issuer and subject can be compared only while there is a sign-in to compare with;
        // without one, a certificate being present is enough.
        if (_signIn && !_issuerText.equals(_signIn->_issuer)) {
            fail(_certificateMenu, "SSL Certificate's issuer is not correct, please generate another!");
            return false;
        }
        if (_signIn && !_subjectText.equals(_signIn->_subject)) {
            fail(_certificateMenu, "SSL Certificate's subject is not correct, please generate another!");
            return false;
        }
        break;
    }
    odbc::SignOn* found = nullptr;
    // Finding the entry being edited is no clash, so saving under an unchanged name works. When
    // _dataSource is null, any match is refused.
    if (dataSources()->findByName(name, found) && found != _dataSource.get()) {
        fail(_nameEdit, "Name already in use!  Please enter an different name.");
        return false;
    }
    _editor.setName(name);
    _editor.setDataSource(_odbcText.text());
    _editor.setServer(_serverText.text());
    // The hosted form takes the database from the _code of the chosen row, which the check above
    // has shown to exist; the other forms use the typed text.
    EditDataSourceDb* db = _state == HostedEditing ? chosenDb() : nullptr;
    _editor.setDatabase(db ? db->_code : _databaseText.text());
    // The editor may still hold a certificate or key loaded from an existing data source, so each
    // one no longer present is blanked before storing.
    if (!_certificatePresent)
        _editor.setSslCert(com::String());
    if (!_keyPresent)
        _editor.setSslKey(com::String());
    _editor.setMode(odbc::SignOn::Mode(_modeValue.selectedValue()));
    _editor.setSharedPassword(_sharedPasswordText.text());
    _editor.setSharedUser(_sharedLoginText.text());
    odbc::SignOn* stored = _editor.save();
    _stored = stored;
    if (_dataSourceVariable)
        _dataSourceVariable->setObject(stored);
    _changed = false;
    return true;
}

// Runs after a successful save and returns true when a warning has been put up, which tells the
// caller to stay on the page. It works from _stored, so it judges what was saved and not what is
// in the fields.
bool EditDataSourcePage::namesShutOut()
{
    if (!_stored)
        return false;
    const int mode = _stored->mode();
    const bool switched = mode != _checkedMode || _stored->prompt() != _checkedPrompt;
    // The baseline moves forward before any return, so one switch is examined once. Going from
    // ServerAuthentication to SharedAuthentication can warn, but a further call with the same mode
    // and prompt returns false.
    _checkedMode = mode;
    _checkedPrompt = _stored->prompt();
    // Where a shared server login connects, the Vanto password alone checks who signs in.
    if (!switched || (mode != odbc::SignOn::SharedAuthentication && mode != odbc::SignOn::SingleSignOnShared))
        return false;
    std::vector<com::String> logins;
    try {
        logins = application()->loginsShutOutBy(*_stored);
    } catch (com::Exception&) {
        // A database not reached, or not made yet, holds no users to name here; the sign-in
        // refuses each of them in words all the same.
        return false;
    }
    if (logins.empty())
        return false;
    com::String names;
    // Joins the logins as quoted names with commas between them, so two logins a and b read "a",
    // "b".
    for (const com::String& login : logins) {
        if (!names.isEmpty())
            names.appendText(", ");
        names.appendFormat("\"%s\"", login.text());
    }
    _attention = com::String::formatted(
        "Saved. This data source leaves the check of a login to its Vanto password, so these Vanto users, who have "
        "none, cannot sign in through it: %s. Give each a password (\"Set Password\" with \"Required?\" ticked), "
        "signed in through a data source that checks the login itself.",
        names.text());
    showAttention(_attention);
    return true;
}

// The order of the two calls matters, since namesShutOut() needs the data source that save() has
// just stored. A failed check or a warning keeps the page open.
void EditDataSourcePage::saveChanges()
{
    if (save() && !namesShutOut())
        nextStep();
}

// _changed is cleared first, otherwise mayRevokeFore() would ask about the very changes being
// discarded.
void EditDataSourcePage::discardFromLink(qv::Link*)
{
    _changed = false;
    previousStep();
}

// The links follow _state: saving is offered on the two editing forms, sending or verifying the
// code during sign-in, and discarding in every state.
qv::Menu* EditDataSourcePage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("I would like to"));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    auto link = [&](int key, void (EditDataSourcePage::*action)(qv::Link*), const char* text) {
        write->link(ShellLinks::pass(), key)->action().bind(this, action);
        write->text(text);
        write->endLink();
        write->nextPara();
    };
    if (_state == Editing || _state == HostedEditing)
        link(qv::Write::CtrlBit | 'S', &EditDataSourcePage::saveFromLink, "Save Changes");
    else if (_state == EnterEmail)
        link(qv::Write::CtrlBit | 'S', &EditDataSourcePage::sendFromLink, "Send sign in code");
    else if (_state == EnterCode)
        link(qv::Write::CtrlBit | 'V', &EditDataSourcePage::verifyFromLink, "Verify sign in code");
    link(qv::Write::CtrlBit | 'D', &EditDataSourcePage::discardFromLink, "Discard Changes");
    if (_state == HostedEditing)
        link(0, &EditDataSourcePage::normalFromLink, "Return to Normal editing");
    write->close();
    return menu;
}

// Refuses the move whenever there are changes and starts a question instead. The move is not
// resumed by itself; questionAnswered() starts it again once _changed is false.
void EditDataSourcePage::mayRevokeFore(bool& allow, qv::PageToBecomeFore* target)
{
    if (!_changed)
        return;
    allow = false;
    // A target without a page is the window closing (File > Exit, the close box).
    _closingAfterQuestion = target != nullptr && target->page() == nullptr;
    var::Boolean* answer = var::Boolean::create(false);
    qv::Process* process = qv::Process::create(nullptr);
    process->setCompletion(qv::Page::Completion(this, &EditDataSourcePage::questionAnswered), answer);
    process->appendStep(
        SaveOrDiscardPage::create(_renew ? "SSL Certificate" : "Data Source", _adding && !_dataSource, answer));
    startProcess(process);
}

// Only a true answer saves. If that save fails, the page stays open with the message shown and
// _changed still set, so the next attempt to leave asks again.
void EditDataSourcePage::questionAnswered(qv::Page*, com::Object* answer, bool&)
{
    auto* save = dynamic_cast<var::Boolean*>(answer);
    const bool closing = _closingAfterQuestion;
    // Reset at once, so that a failed save does not make a later question about stepping back
    // close the window.
    _closingAfterQuestion = false;
    if (save && save->value()) {
        if (this->save()) {
            // When the window is closing, the warning from namesShutOut() is skipped, because
            // showing it would mean staying on the page.
            if (closing)
                closeWindow();
            else if (!namesShutOut())
                nextStep();
        }
        return;
    }
    // Discarded: the changes go, and the page steps back or the window goes on closing.
    _changed = false;
    if (closing)
        closeWindow();
    else
        previousStep();
}

}  // namespace framework
