// The sign-on page: a data source definition edited as a drawn page through an
// odbc::SignOnEditor, which holds a private copy until Save writes it into the set.
//
// Option menus choose the type (for a new definition only: a stored one keeps its type), the
// mode and the prompt; edits hold the name and, by type, the data source, the server and the
// database, and the shared user where the mode uses one. A shared password is typed into a
// masked edit and never shown; certificates and keys are loaded from PEM files and only said to
// be there. Sign-on files are imported and exported through the file dialogs; an import is read
// into a scratch definition and taken over only when the whole file was read, so a failed
// import changes nothing. A failure shows on the page as its message. GUI thread only.
#pragma once

#include "io/filePath.h"
#include "odbc/odbcSignOnEditor.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPage.h"

namespace qv {

class Edit;
class Link;
class OptionMenu;
class Write;

class SignOnPage : public Page {
public:
    static constexpr const char* FileFilter = "Sign-on files (*.xml)|*.xml|All files (*.*)|*.*";
    static constexpr const char* PemFilter = "PEM files (*.pem)|*.pem|All files (*.*)|*.*";

    // A new definition for the set; an existing member of it; a temporary one (no set).
    static SignOnPage* createNew(odbc::SignOnSet* set);
    static SignOnPage* createEditing(odbc::SignOnSet* set, odbc::SignOn* member);
    static SignOnPage* createTemporary();
    void dealloc() override;

    Document* makeDocument(Glyph*& focus) override;

    odbc::SignOnEditor& editor() { return _editor; }
    const com::String& message() const { return _message; }

    // The page's actions, also reached through its links (which ask for the files first). Each
    // answers whether it did its work; a failure becomes the message and changes nothing.
    bool importFile(const file::Path& path);
    bool exportFile(const file::Path& path);
    bool loadCertificate(const file::Path& path);
    bool loadKey(const file::Path& path);
    bool save();

    // What the page shows (for its tests).
    Edit* nameEdit() const { return _nameEdit; }
    Edit* sharedPasswordEdit() const { return _passwordEdit; }
    OptionMenu* typeMenu() const { return _typeMenu; }

private:
    SignOnPage();
    // Runs the work; its failure, or the text `done`, becomes the message.
    template <class Work>
    bool attempt(const char* done, Work work);
    Edit* textEdit(Write* write, const char* label, const com::String& value);
    OptionMenu* menu(Write* write, const char* label, OptionValue& value, int count, const char* (*name)(int32_t),
                     int selected);
    void editChanged(Edit* edit);
    void menuChanged(OptionMenu* menu);
    void importClicked(Link*);
    void exportClicked(Link*);
    void certificateClicked(Link*);
    void keyClicked(Link*);
    void saveClicked(Link*) { save(); }
    bool askFile(file::Path& path, bool save, const char* title, const char* filter, const char* extension);

    odbc::SignOnEditor _editor;
    com::String _message;
    OptionValue _type;
    OptionValue _mode;
    OptionValue _prompt;
    file::Path _lastFile;
    Edit* _nameEdit = nullptr;
    Edit* _dataSourceEdit = nullptr;
    Edit* _serverEdit = nullptr;
    Edit* _databaseEdit = nullptr;
    Edit* _userEdit = nullptr;
    Edit* _passwordEdit = nullptr;
    OptionMenu* _typeMenu = nullptr;
    OptionMenu* _modeMenu = nullptr;
    OptionMenu* _promptMenu = nullptr;
};

}  // namespace qv
