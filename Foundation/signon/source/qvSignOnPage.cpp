#include "signon/qvSignOnPage.h"

#include "core/comException.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvWrite.h"

namespace qv {

// The sign-on page's links ask nothing: it edits a data source's definition before anyone signs
// in, and keeps it in this workstation's own store.
class SignOnLinks {
public:
    static Link::Pass pass() { return Link::Pass(); }
};

namespace {

constexpr int Size = 1000;
constexpr int TextLimit = 255;

// A new left-aligned line of plain text (the title above it is centred).
void line(Write* write)
{
    write->nextPara();
    write->setAlignment(Para::Left);
    write->plainFont(Size);
}

}  // namespace

SignOnPage::SignOnPage() : Page(com::String("Sign-on")), _type(0), _mode(0), _prompt(0) {}

SignOnPage* SignOnPage::createNew(odbc::SignOnSet* set)
{
    SignOnPage* page = com::autorelease(new SignOnPage());
    page->_editor.createInSet(set);
    return page;
}

SignOnPage* SignOnPage::createEditing(odbc::SignOnSet* set, odbc::SignOn* member)
{
    SignOnPage* page = com::autorelease(new SignOnPage());
    page->_editor.edit(set, member);
    return page;
}

SignOnPage* SignOnPage::createTemporary()
{
    SignOnPage* page = com::autorelease(new SignOnPage());
    page->_editor.createNew();
    return page;
}

void SignOnPage::dealloc()
{
    _nameEdit = _dataSourceEdit = _serverEdit = _databaseEdit = _userEdit = _passwordEdit = nullptr;
    _typeMenu = _modeMenu = _promptMenu = nullptr;
    Page::dealloc();
}

// ---- The document ---------------------------------------------------------------------------

Edit* SignOnPage::textEdit(Write* write, const char* label, const com::String& value)
{
    line(write);
    write->text(label);
    write->text(" ");
    Edit* edit = write->edit(TextLimit, com::String("A server name of some length"), 0);
    edit->text().setString(value);
    edit->onChange.bind(this, &SignOnPage::editChanged);
    return edit;
}

OptionMenu* SignOnPage::menu(Write* write, const char* label, OptionValue& value, int count,
                             const char* (*name)(int32_t), int selected)
{
    value.removeAll();
    for (int i = 0; i < count; ++i)
        value.addItem(i, com::String(name(i)));
    value.selectByValue(selected);
    line(write);
    write->text(label);
    write->text(" ");
    return write->optionMenuForValue(value);
}

Document* SignOnPage::makeDocument(Glyph*& focus)
{
    Document* document = titleDocument(title());
    com::Retained<Write> write = Write::create();
    write->setPara(document->lastPara());
    const odbc::SignOnEditor& e = _editor;
    const odbc::SignOn::Type type = e.type();

    _nameEdit = textEdit(write, "Name", e.name());
    if (_editor.member() == nullptr) {
        _typeMenu = menu(write, "Type", _type, odbc::SignOn::LocalDB + 1, &odbc::SignOn::typeName, type);
        _typeMenu->changed().bind(this, &SignOnPage::menuChanged);
    } else {
        _typeMenu = nullptr;
        line(write);
        write->text("Type ");
        write->boldFont(Size);
        write->text(e.typeText());
    }
    _modeMenu = menu(write, "Mode", _mode, odbc::SignOn::SingleSignOnShared + 1, &odbc::SignOn::modeName, e.mode());
    _modeMenu->changed().bind(this, &SignOnPage::menuChanged);
    _promptMenu = menu(write, "Prompt", _prompt, odbc::SignOn::Nothing + 1, &odbc::SignOn::promptName, e.prompt());
    _promptMenu->changed().bind(this, &SignOnPage::menuChanged);

    const bool hasServer =
        type == odbc::SignOn::Firebird || type == odbc::SignOn::MySQL || type == odbc::SignOn::SQLServer;
    _dataSourceEdit = type == odbc::SignOn::ODBC ? textEdit(write, "Data source", e.dataSource()) : nullptr;
    _serverEdit = hasServer ? textEdit(write, "Server", e.server()) : nullptr;
    _databaseEdit = type != odbc::SignOn::ODBC ? textEdit(write, "Database", e.database()) : nullptr;
    _userEdit = e.usesSharedUser() ? textEdit(write, "Shared user", e.sharedUser()) : nullptr;
    _passwordEdit = nullptr;
    if (e.usesSharedPassword()) {
        // The stored password is never shown: the masked edit starts empty and a typed one
        // replaces it.
        _passwordEdit = textEdit(write, "Shared password", com::String());
        _passwordEdit->setPassword(true);
    }

    if (type == odbc::SignOn::MySQL) {
        const bool inSet = _editor.signOnSet() != nullptr;
        line(write);
        write->text("Certificate: ");
        write->text(inSet ? (e.sslCert().isEmpty() ? "none " : "loaded ")
                          : (e.sslCertFile().isEmpty() ? "none " : "file set "));
        write->link(SignOnLinks::pass())->action().bind(this, &SignOnPage::certificateClicked);
        write->text("Load...");
        write->endLink();
        write->text("   Key: ");
        write->text(inSet ? (e.sslKey().isEmpty() ? "none " : "loaded ")
                          : (e.sslKeyFile().isEmpty() ? "none " : "file set "));
        write->link(SignOnLinks::pass())->action().bind(this, &SignOnPage::keyClicked);
        write->text("Load...");
        write->endLink();
    }

    line(write);
    write->link(SignOnLinks::pass())->action().bind(this, &SignOnPage::importClicked);
    write->text("Import sign-on file...");
    write->endLink();
    write->text("   ");
    write->link(SignOnLinks::pass())->action().bind(this, &SignOnPage::exportClicked);
    write->text("Export sign-on file...");
    write->endLink();
    if (_editor.signOnSet() != nullptr) {
        write->text("   ");
        write->link(SignOnLinks::pass())->action().bind(this, &SignOnPage::saveClicked);
        write->boldFont(Size);
        write->text("Save");
        write->endLink();
    }
    if (!_message.isEmpty()) {
        line(write);
        write->boldFont(Size);
        write->linesString(_message);
    }
    write->close();
    focus = _nameEdit;
    return document;
}

// ---- Changes --------------------------------------------------------------------------------

void SignOnPage::editChanged(Edit* edit)
{
    const com::String text = edit->text().text();
    if (edit == _nameEdit)
        _editor.setName(text);
    else if (edit == _dataSourceEdit)
        _editor.setDataSource(text);
    else if (edit == _serverEdit)
        _editor.setServer(text);
    else if (edit == _databaseEdit)
        _editor.setDatabase(text);
    else if (edit == _userEdit)
        _editor.setSharedUser(text);
    else if (edit == _passwordEdit)
        _editor.setSharedPassword(text);
}

void SignOnPage::menuChanged(OptionMenu* menu)
{
    int value = 0;
    if (!menu->value().getSelectedValue(value))
        return;
    if (menu == _typeMenu)
        _editor.setType(static_cast<odbc::SignOn::Type>(value));
    else if (menu == _modeMenu)
        _editor.setMode(static_cast<odbc::SignOn::Mode>(value));
    else if (menu == _promptMenu)
        _editor.setPrompt(static_cast<odbc::SignOn::Prompt>(value));
    // What the page shows depends on all three.
    refresh();
}

template <class Work>
bool SignOnPage::attempt(const char* done, Work work)
{
    bool worked = true;
    try {
        work();
        _message = done;
    } catch (const com::Exception& failure) {
        _message = failure.traceText();
        worked = false;
    }
    refresh();
    return worked;
}

// ---- Actions --------------------------------------------------------------------------------

bool SignOnPage::importFile(const file::Path& path)
{
    return attempt("The sign-on file was imported.", [&] {
        // The file goes into a scratch definition first: a file that fails half-way leaves the
        // page's definition as it was.
        odbc::SignOnEditor scratch;
        scratch.createNew();
        scratch.importFile(path);
        if (_editor.member() != nullptr && scratch.type() != _editor.type())
            throw e::Failure("The sign-on file is of another type than this sign-on");
        _editor.setType(scratch.type());
        _editor.setName(scratch.name());
        _editor.setMode(scratch.mode());
        _editor.setPrompt(scratch.prompt());
        _editor.setDataSource(scratch.dataSource());
        _editor.setServer(scratch.server());
        _editor.setDatabase(scratch.database());
        _editor.setSharedUser(scratch.sharedUser());
        // A file carries neither a shared password nor a key unless an older version wrote
        // them: what the page has stays otherwise.
        if (!scratch.sharedPassword().isEmpty())
            _editor.setSharedPassword(scratch.sharedPassword());
        if (_editor.signOnSet() != nullptr) {
            _editor.setSslCert(scratch.sslCert());
            if (!scratch.sslKey().isEmpty())
                _editor.setSslKey(scratch.sslKey());
        }
    });
}

bool SignOnPage::exportFile(const file::Path& path)
{
    return attempt("The sign-on file was exported.", [&] { _editor.copy()->exportFile(path); });
}

// In a set the bodies are stored; a temporary definition names the files the driver reads.
bool SignOnPage::loadCertificate(const file::Path& path)
{
    return attempt("The certificate was loaded.", [&] {
        if (_editor.signOnSet() != nullptr)
            _editor.loadSslCert(path);
        else
            _editor.setSslCertFile(path);
    });
}

bool SignOnPage::loadKey(const file::Path& path)
{
    return attempt("The key was loaded.", [&] {
        if (_editor.signOnSet() != nullptr)
            _editor.loadSslKey(path);
        else
            _editor.setSslKeyFile(path);
    });
}

bool SignOnPage::save()
{
    return attempt("The sign-on was saved.", [&] { _editor.save(); });
}

bool SignOnPage::askFile(file::Path& path, bool save, const char* title, const char* filter, const char* extension)
{
    path = _lastFile;
    Window* window = nullptr;
    PageController* controller = nullptr;
    platform::WindowHandle owner = 0;
    if (findController(controller) && controller != nullptr && (window = controller->window()) != nullptr)
        owner = window->handle();
    try {
        const bool chosen = save ? path.requestFileToSaveAs(owner, title, filter, extension)
                                 : path.requestFileToOpen(owner, title, filter, extension);
        if (chosen)
            _lastFile = path;
        return chosen;
    } catch (const com::Exception& failure) {
        _message = failure.traceText();
        refresh();
        return false;
    }
}

void SignOnPage::importClicked(Link*)
{
    file::Path path;
    if (askFile(path, false, "Import Sign-on", FileFilter, "xml"))
        importFile(path);
}

void SignOnPage::exportClicked(Link*)
{
    file::Path path;
    if (_lastFile.isEmpty()) {
        file::Path name = _editor.name();
        name.makeValidFileName();
        _lastFile.currentFolder();
        _lastFile.appendName(name);
        _lastFile.addDefaultExtension("xml");
    }
    if (askFile(path, true, "Export Sign-on", FileFilter, "xml"))
        exportFile(path);
}

void SignOnPage::certificateClicked(Link*)
{
    file::Path path;
    if (askFile(path, false, "Load Certificate", PemFilter, "pem"))
        loadCertificate(path);
}

void SignOnPage::keyClicked(Link*)
{
    file::Path path;
    if (askFile(path, false, "Load Key", PemFilter, "pem"))
        loadKey(path);
}

}  // namespace qv
