#include "toolkit/qvFileDialog.h"

#include <algorithm>
#include <cctype>

#include "core/comException.h"
#include "core/comUnicode.h"
#include "platform/KnownFolders.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "platform/WindowMessages.h"
#include "platform/WindowSystem.h"
#include "qvToolkitLinks.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvWrite.h"
#include "ui/winModalLoop.h"

namespace qv {

namespace {

constexpr int NameLimit = 999;
constexpr int Size = 1000;

// The folder a path names its last part in ("/" for a name at the top), or empty for none.
file::Path folderOf(const com::String& path)
{
    int slash = -1;
    if (!path.findLast('/', slash))
        return file::Path();
    if (slash == 0)
        return file::Path("/");
    return file::Path(com::String(path.cString(), slash));
}

// A folder without its trailing "/" (but "/" itself).
file::Path withoutTrailingSlash(const file::Path& folder)
{
    if (folder.length() > 1 && folder.cString()[folder.length() - 1] == '/')
        return file::Path(com::String(folder.cString(), folder.length() - 1));
    return folder;
}

com::String lastNameOf(const com::String& path)
{
    int slash = -1;
    if (!path.findLast('/', slash))
        return path;
    return com::String(path.cString() + slash + 1, path.length() - slash - 1);
}

bool lessIgnoringCase(const com::String& a, const com::String& b)
{
    const char* x = a.cString();
    const char* y = b.cString();
    return std::lexicographical_compare(x, x + a.length(), y, y + b.length(), [](char l, char r) {
        return std::tolower(static_cast<unsigned char>(l)) < std::tolower(static_cast<unsigned char>(r));
    });
}

// "*" and "?" over the name, any case.
bool wildcard(const char* pattern, const char* name)
{
    for (; *pattern != 0; ++pattern, ++name) {
        if (*pattern == '*') {
            for (const char* rest = name;; ++rest) {
                if (wildcard(pattern + 1, rest))
                    return true;
                if (*rest == 0)
                    return false;
            }
        }
        if (*name == 0)
            return false;
        if (*pattern != '?' &&
            std::tolower(static_cast<unsigned char>(*pattern)) != std::tolower(static_cast<unsigned char>(*name)))
            return false;
    }
    return *name == 0;
}

// Whether something exists at the path; a path that cannot be asked about counts as missing.
bool askExists(const file::Path& path, bool (file::Path::*ask)() const)
{
    try {
        return (path.*ask)();
    } catch (const com::Exception&) {
        return false;
    }
}

win::Window* windowOf(platform::WindowHandle handle)
{
    if (handle == 0)
        return nullptr;
    com::Critical::Enter lock(win::Window::windowListLock());
    for (win::Window* window = win::Window::firstWindow(); window != nullptr; window = window->nextWindow())
        if (window->handle() == handle)
            return window;
    return nullptr;
}

// file::Path's dialogs, drawn.
class DrawnDialogs : public file::Path::Dialogs {
public:
    bool run(Kind kind, file::Path& path, platform::WindowHandle owner, const com::String& title,
             const com::String& filter, const com::String& defaultExtension) override
    {
        return FileDialog::run(kind, path, windowOf(owner), title, filter, defaultExtension);
    }
};

}  // namespace

std::vector<FileDialog::Filter> FileDialog::parseFilter(const com::String& filter)
{
    std::vector<Filter> filters;
    const char* at = filter.cString();
    const char* end = at + filter.length();
    auto field = [&] {
        const char* bar = std::find(at, end, '|');
        com::String text(at, static_cast<int>(bar - at));
        at = bar < end ? bar + 1 : end;
        return text;
    };
    while (at < end) {
        Filter pair;
        pair.description = field();
        pair.patterns = field();
        if (pair.patterns.isEmpty())
            pair.patterns = "*";
        filters.push_back(pair);
    }
    return filters;
}

bool FileDialog::matches(const com::String& name, const com::String& patterns)
{
    const char* at = patterns.cString();
    const char* end = at + patterns.length();
    while (at <= end) {
        const char* semicolon = std::find(at, end, ';');
        std::string pattern(at, semicolon);
        pattern.erase(0, pattern.find_first_not_of(' '));
        pattern.erase(pattern.find_last_not_of(' ') + 1);
        // As on Windows, "*.*" also takes names without a dot.
        if (pattern == "*.*" || pattern == "*" || (!pattern.empty() && wildcard(pattern.c_str(), name.cString())))
            return true;
        at = semicolon + 1;
    }
    return false;
}

FileDialog::FileDialog(Kind kind, const file::Path& start, const com::String& filter,
                       const com::String& defaultExtension)
    : _kind(kind), _defaultExtension(defaultExtension), _filters(parseFilter(filter))
{
    if (kind == Kind::Folder && askExists(start, &file::Path::folderExists)) {
        _folder = start;
    } else {
        _folder = folderOf(start);
        // The save dialog starts from the whole path, however long: its folder and its name.
        if (kind == Kind::SaveAs)
            _typed = lastNameOf(start);
    }
    // Without a folder of its own a dialog opens where the user keeps documents, as the shell's
    // dialogs do; the program's working folder means nothing to a person.
    if (_folder.isEmpty() || !askExists(_folder, &file::Path::folderExists))
        _folder.specialMyDocuments();
    if (!askExists(_folder, &file::Path::folderExists))
        _folder.currentFolder();
    _folder = withoutTrailingSlash(_folder);
    if (!_defaultExtension.isEmpty() && _defaultExtension.cString()[0] == '.')
        _defaultExtension = com::String(_defaultExtension.cString() + 1, _defaultExtension.length() - 1);
    build();
}

std::vector<FileDialog::Entry> FileDialog::listing(const file::Path& folder, bool foldersOnly,
                                                   const com::String& patterns)
{
    std::vector<Entry> folders, files;
    auto opened = platform::Folder::open(folder.native());
    if (!opened)
        return folders;
    std::string name;
    while (opened->next(name)) {
        if (name.empty() || name[0] == '.')
            continue;
        file::Path path;
        path.setFolderAndName(folder, file::Path::fromNative(name));
        Entry entry{file::Path::fromNative(name), askExists(path, &file::Path::folderExists)};
        if (entry.isFolder)
            folders.push_back(entry);
        else if (!foldersOnly && matches(entry.name, patterns))
            files.push_back(entry);
    }
    auto byName = [](const Entry& a, const Entry& b) { return lessIgnoringCase(a.name, b.name); };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

void FileDialog::build()
{
    if (_name != nullptr)
        _typed = _name->text().text();
    _entries = listing(_folder, _kind == Kind::Folder,
                       _filters.empty() ? com::String("*") : _filters[static_cast<size_t>(_filterIndex)].patterns);
    Document* document = Document::create();
    com::Retained<Write> write = Write::create();
    write->newPara(document, false);
    write->plainFont(Size);
    write->text("Look in: ");
    write->boldFont(Size);
    write->textString(_folder);
    write->plainFont(Size);
    write->text("   ");
    write->link(ToolkitLinks::pass())->action().bind(this, &FileDialog::upClicked);
    write->text("Up");
    write->endLink();

    write->newPara(document, false);
    _grid = write->grid(1);
    com::Retained<Lay> lay = Lay::create();
    for (size_t i = 0; i < _entries.size(); ++i) {
        lay->addBlock(_grid, Block::Row, static_cast<int>(i));
        write->newPara(lay->cell(), false);
        if (_entries[i].isFolder) {
            write->boldFont(Size);
            write->textString(_entries[i].name);
            write->text("/");
        } else {
            write->plainFont(Size);
            write->textString(_entries[i].name);
        }
        write->close();
        lay->nextRow();
        lay->releaseBlock();
    }
    _grid->selectionChanged().bind(this, &FileDialog::rowChosen);
    _grid->activation().bind(this, &FileDialog::rowActivated);

    write->newPara(document, false);
    write->plainFont(Size);
    write->text(_kind == Kind::Folder ? "Folder " : "Name ");
    _name = write->edit(NameLimit, com::String("A file name of some length.xls"), 40);
    _name->text().setString(_typed);
    _name->onReturn.bind(this, &FileDialog::nameReturned);

    _filterMenu = nullptr;
    if (_kind != Kind::Folder && !_filters.empty()) {
        write->newPara(document, false);
        write->text("Type ");
        _filterMenu = write->optionMenu(false);
        for (const Filter& each : _filters)
            _filterMenu->value().addItem(each.description);
        _filterMenu->value().select(_filterIndex);
        _filterMenu->changed().bind(this, &FileDialog::filterChanged);
    }

    write->newPara(document, false);
    write->boldFont(Size);
    write->link(ToolkitLinks::pass())->action().bind(this, &FileDialog::okClicked);
    write->text("OK");
    write->endLink();
    write->text("    ");
    write->link(ToolkitLinks::pass())->action().bind(this, &FileDialog::cancelClicked);
    write->text("Cancel");
    write->endLink();
    if (!_message.isEmpty()) {
        write->newPara(document, false);
        write->textString(_message);
    }
    write->close();
    _manager->setDocument(document);
    _manager->setFocus(_name);
}

void FileDialog::setMessage(const char* text)
{
    _message = text;
    build();
}

void FileDialog::enterFolder(const file::Path& folder)
{
    _folder = withoutTrailingSlash(folder);
    if (_name != nullptr)
        _name->text().setString(com::String());
    _message.clear();
    build();
}

void FileDialog::upClicked(Link*)
{
    file::Path parent = folderOf(_folder);
    if (!parent.isEmpty() && parent != _folder)
        enterFolder(parent);
}

FileDialog::Entry* FileDialog::entryOf(Grid* grid)
{
    int index = -1;
    if (!grid->findSelectedIdentity(index) || index < 0 || static_cast<size_t>(index) >= _entries.size())
        return nullptr;
    return &_entries[static_cast<size_t>(index)];
}

void FileDialog::rowChosen(Grid* grid)
{
    Entry* entry = entryOf(grid);
    // Focusing the grid selects its first row: that is no choice of a name yet.
    if (entry != nullptr && _name != nullptr && grid->hasFocus() && (!entry->isFolder || _kind == Kind::Folder))
        _name->text().setString(entry->name);
}

void FileDialog::rowActivated(Grid* grid)
{
    Entry* entry = entryOf(grid);
    if (entry == nullptr)
        return;
    file::Path path;
    path.setFolderAndName(_folder, entry->name);
    if (entry->isFolder) {
        enterFolder(path);
        return;
    }
    _name->text().setString(entry->name);
    ok();
}

void FileDialog::filterChanged(OptionMenu* menu)
{
    _filterIndex = std::max(0, menu->value().selectedIndex());
    build();
}

void FileDialog::ok()
{
    const com::String typed = _name != nullptr ? _name->text().text() : com::String();
    file::Path candidate;
    if (typed.isEmpty())
        candidate = _folder;
    else if (typed.cString()[0] == '/')
        candidate = typed;
    else if (typed.equals("~") || typed.hasPrefix("~/")) {
        // The home folder, as a shell and the desktop's own dialogs read it.
        candidate = file::Path::fromNative(platform::homeFolder());
        candidate.append(com::String(typed.cString() + 1));
    } else
        candidate.setFolderAndName(_folder, typed);
    accept(candidate);
}

bool FileDialog::accept(file::Path candidate)
{
    if (askExists(candidate, &file::Path::folderExists)) {
        if (_kind == Kind::Folder) {
            _chosen = candidate;
            _answer = Ok;
            return true;
        }
        enterFolder(candidate);
        return false;
    }
    if (_kind == Kind::Folder) {
        setMessage("The folder does not exist.");
        return false;
    }
    if (_kind == Kind::Open) {
        if (!askExists(candidate, &file::Path::fileExists)) {
            setMessage("The file does not exist.");
            return false;
        }
    } else {
        if (!_defaultExtension.isEmpty())
            candidate.addDefaultExtension(_defaultExtension);
        if (!askExists(folderOf(candidate), &file::Path::folderExists)) {
            setMessage("The folder does not exist.");
            return false;
        }
        if (askExists(candidate, &file::Path::fileExists)) {
            const std::string name = com::utf8FromAnsi(lastNameOf(candidate).cString());
            const std::string caption = com::utf8FromAnsi(_caption.cString());
            if (platform::messageBox(caption, name + " already exists.\nDo you want to replace it?",
                                     platform::MB_YESNO | platform::MB_ICONWARNING) != platform::IDYES)
                return false;
        }
    }
    _chosen = candidate;
    _answer = Ok;
    return true;
}

bool FileDialog::keyDown(int key)
{
    if (DialogWindow::keyDown(key))
        return true;
    if (key != platform::VK_BACK)
        return false;
    upClicked(nullptr);
    return true;
}

bool FileDialog::run(Kind kind, file::Path& path, win::Window* owner, const com::String& title,
                     const com::String& filter, const com::String& defaultExtension)
{
    com::Retained<FileDialog> dialog;
    dialog.adopt(new FileDialog(kind, path, filter, defaultExtension));
    dialog->_caption = !title.isEmpty() ? title
        : kind == Kind::Folder          ? com::String("Select a Folder")
        : kind == Kind::Open            ? com::String("Open")
                                        : com::String("Save As");
    const bool chosen = dialog->runModal(owner, dialog->_caption, Width, Height, dialog->_name);
    if (chosen)
        path = dialog->_chosen;
    dialog->dismiss();
    return chosen;
}

void FileDialog::install()
{
    static DrawnDialogs dialogs;
    file::Path::installDialogs(&dialogs);
}

}  // namespace qv
