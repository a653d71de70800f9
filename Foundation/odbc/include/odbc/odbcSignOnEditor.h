// The sign-on editor: data source pages never change a stored definition directly. They edit a
// private copy field by field, load a client certificate and key from PEM files, and save the
// copy into the set, which writes the registry. Without a set the editor makes a temporary
// definition (the database layer's openers), whose certificate and key are files the driver
// reads directly.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnStore.h"

namespace odbc {

class SignOnEditor : public com::DisableCopying {
public:
    SignOnEditor() = default;
    ~SignOnEditor() override;

    // Starting an edit; each first lets go of what the editor held.
    void createNew();
    void createInSet(SignOnSet* set);
    void edit(SignOnSet* set, SignOn* member);

    // The definition being edited.
    SignOn* copy() const;
    SignOnSet* signOnSet() const { return _signOnSet.get(); }
    SignOn* member() const { return _member.get(); }

    const com::String& database() const { return copy()->database(); }
    const com::String& dataSource() const { return copy()->dataSource(); }
    SignOn::Mode mode() const { return copy()->mode(); }
    const com::String& name() const { return copy()->name(); }
    SignOn::Prompt prompt() const { return copy()->prompt(); }
    const com::String& server() const { return copy()->server(); }
    const com::String& sharedPassword() const { return copy()->sharedPassword(); }
    const com::String& sharedUser() const { return copy()->sharedUser(); }
    SignOn::Type type() const { return copy()->type(); }
    const char* modeText() const { return SignOn::modeName(copy()->mode()); }
    const char* promptText() const { return SignOn::promptName(copy()->prompt()); }
    const char* typeText() const { return SignOn::typeName(copy()->type()); }
    bool usesSharedPassword() const { return copy()->usesSharedPassword(); }
    bool usesSharedUser() const { return copy()->usesSharedUser(); }
    bool isFirebird() const { return copy()->isFirebird(); }
    crypto::RSACertificate* certificate() const { return copy()->certificate(); }
    SignOn* connectionCopy() const { return copy()->connectionCopy(); }
    SignOn* withCredentials(const com::String& user, const com::String& password) const
    {
        return copy()->withCredentials(user, password);
    }
    const com::String& sslCert() const { return copy()->sslCert(); }
    const com::String& sslKey() const { return copy()->sslKey(); }
    const file::Path& sslCertFile() const { return copy()->sslCertFile(); }
    const file::Path& sslKeyFile() const { return copy()->sslKeyFile(); }

    void setDatabase(const com::String& value) { copy()->setDatabase(value); }
    void setDataSource(const com::String& value) { copy()->setDataSource(value); }
    void setMode(SignOn::Mode value) { copy()->setMode(value); }
    void setName(const com::String& value) { copy()->setName(value); }
    void setPrompt(SignOn::Prompt value) { copy()->setPrompt(value); }
    void setServer(const com::String& value) { copy()->setServer(value); }
    void setSharedPassword(const com::String& value) { copy()->setSharedPassword(value); }
    void setSharedUser(const com::String& value) { copy()->setSharedUser(value); }
    void setType(SignOn::Type value) { copy()->setType(value); }

    // Certificate and key: files for a temporary definition, stored bodies for one in a set.
    void setSslCertFile(const file::Path& path);
    void setSslKeyFile(const file::Path& path);
    void setSslCert(const com::String& body);
    void setSslKey(const com::String& body);
    // The body between the PEM begin and end lines of a certificate / PKCS #1 RSA key file.
    void loadSslCert(const file::Path& path);
    void loadSslKey(const file::Path& path);

    // Reads a sign-on file into the copy, which keeps its identity (odbcSignOnFile.cpp). A failure
    // may leave the copy partly changed: the caller discards the editor.
    void importFile(const file::Path& path);

    // Writes the copy into the set; the member that now holds the definition.
    SignOn* save();

    // The body of a PEM block of a file: the lines between the begin and end lines, joined.
    static com::String readPemBody(const file::Path& path, const char* beginLine, const char* endLine);

private:
    void release();
    void loadBody(const file::Path& path, bool key);

    com::Retained<SignOn> _copy;
    com::Retained<SignOn> _member;
    com::Retained<SignOnSet> _signOnSet;
};

}  // namespace odbc
