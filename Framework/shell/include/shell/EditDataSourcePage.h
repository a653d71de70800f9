// The page on which the user defines one data source: a new one of a chosen type, a copy of an
// existing one, or an existing one to edit. It shows a form whose rows depend on the type, checks
// the entries and stores the definition through the sign-on editor, which keeps it in the
// application's data source set. Leaving with unsaved changes asks the save-or-discard question.
//
// The hosted sign-in states and the SSL key and certificate rows come with the hosted pages;
// here the page has the plain form (Editing).
//
// The page retains the edited data source and the variable that receives the stored one; GUI
// thread only.
#pragma once

#include "core/comString.h"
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

namespace framework {

class EditDataSourcePage : public qv::Page {
public:
    enum State : int { Editing = 0, HostedEditing = 5 };
    // The fields, by the code that gives the focus back after a rebuild.
    enum Focus : int {
        NoFocus = 0,
        NameField = 2,
        OdbcField = 3,
        ServerField = 4,
        DatabaseField = 5,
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
    void saveChanges();
    // Opens the picker of the machine's ODBC data source names; its choice replaces the field.
    void selectOdbcDataSource();

    void getTitle(com::String& title, com::String& detail) override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    void willRefresh() override;
    void mayRevokeFore(bool& allow, qv::PageToBecomeFore* target) override;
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

private:
    explicit EditDataSourcePage(int type);
    void fillOptions();
    void copyFrom(odbc::SignOn* source, bool withIdentity);
    void fail(qv::Edit* field, const char* message);
    void enableShared();
    qv::Edit* textRow(qv::Lay* lay, qv::Grid* grid, qv::Write* write, const char* label, com::EditText& text,
                      const char* cue, int focusCode, qv::Glyph*& focus);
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
    bool _changed = false;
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
    com::Retained<qv::OptionMenu> _modeMenu, _promptMenu;
};

}  // namespace framework
