// Sign-ons: the definition of one data source (its kind, where it lies, how the user
// authenticates and what the login page asks for) and the ODBC connection string built from it.
//
// Sign-ons kept in a set never carry typed credentials or prepared files. The login page makes
// a connection copy (withCredentials) that carries what was typed and, for MySQL over SSL, the
// certificate and key written to private temporary files that the copy deletes when it goes.
//
// Connection-string values are written plainly when they are plain words and brace-quoted
// (with "}" doubled) when they hold anything that could end or add an attribute, so a value
// can never change the meaning of the string and a password with ";" still signs in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "system/comUuid.h"

namespace crypto {
class RSACertificate;
}

namespace com {
class Progress;
}

namespace odbc {

class Command;

class SignOn : public com::Object {
public:
    enum Type : int32_t { Firebird = 0, MySQL = 1, ODBC = 2, SQLServer = 3, LocalDB = 4 };
    enum Mode : int32_t {
        ServerAuthentication = 0,
        SharedAuthentication = 1,
        SingleSignOn = 2,
        SingleSignOnShared = 3,
    };
    enum Prompt : int32_t { UserNameAndPassword = 0, PasswordOnly = 1, Nothing = 2 };
    // Where a credential comes from.
    enum Source : int32_t { None = 0, Typed = 1, Database = 2, Shared = 3 };

    explicit SignOn(const com::UUID& identity);
    // Copies the definition, not the typed credentials nor the prepared files.
    SignOn(const SignOn& other);
    void dealloc() override;

    // Enumeration texts; a value outside the range gives the placeholder.
    static const char* typeName(int32_t type);
    static const char* modeName(int32_t mode);
    static const char* promptName(int32_t prompt);
    // Ignoring case; false for any other text.
    static bool parseType(const com::String& text, Type& type);
    static bool parseMode(const com::String& text, Mode& mode);
    static bool parsePrompt(const com::String& text, Prompt& prompt);

    // A new copy, autoreleased; for MySQL its SSL files are prepared, for LocalDB the server started.
    SignOn* connectionCopy() const;
    SignOn* withCredentials(const com::String& user, const com::String& password) const;

    // The connection string and the same with the password written as "...".
    void connectionString(com::String& connection, com::String& display) const;

    Source userSource() const;
    Source passwordSource() const;
    Source loginNameSource() const;
    bool asksAnything() const { return _prompt != Nothing; }
    bool asksUserName() const { return _prompt == UserNameAndPassword; }
    bool hasLoginPassword() const { return _mode != ServerAuthentication && _prompt != Nothing; }
    bool usesSharedPassword() const { return passwordSource() == Shared; }
    bool usesSharedUser() const { return userSource() == Shared || loginNameSource() == Shared; }

    // 1 to 3 for a MySQL sign-on on a hosted server, else 0.
    int hostedServer() const;
    bool isHosted() const { return hostedServer() != 0; }
    // Firebird, or an ODBC data source whose driver is Firebird's.
    bool isFirebird() const;
    // The LocalDB database's data and log files (the folder is made when missing).
    void localDBFiles(file::Path& dataFile, file::Path& logFile) const;

    // LocalDB on the user's own private MariaDB server (odbcLocalDB.cpp; the server itself is
    // platform/LocalDbServer.h). The instance every LocalDB sign-on uses.
    static const char* localDBInstance();
    // Whether a LocalDB database name is acceptable (a letter, then letters, digits or "_"; at
    // most 64 characters; not one of the server's own databases); checkLocalDBName raises
    // e::Failure with the reason otherwise.
    static bool isValidLocalDBName(const com::String& name);
    static void checkLocalDBName(const com::String& name);
    // Starts the instance's server unless it runs (connection copies of LocalDB sign-ons do, and
    // connections of a LocalDB database whose server has gone).
    static void startLocalDB();
    // Whether the instance's server answers (true when that cannot be told).
    static bool localDBAnswers() noexcept;
    // Makes the database when its data file does not exist.
    void ensureLocalDB(com::Progress* progress) const;
    void createLocalDB(com::Progress* progress) const { ensureLocalDB(progress); }
    // Deletes the database: its data file first (so it no longer counts as existing), then the
    // database on the server, then its log file. A database that is not there is no failure.
    void deleteLocalDB(com::Progress* progress) const;
    // Backs the database up into a new file of the "<application> backups" documents folder.
    // `made`, when given, receives the backup file once it is whole.
    void backupLocalDB(com::Progress* progress, file::Path* made = nullptr) const;
    // Replaces the database by the one in a backup file, after checking the whole file. The dump is
    // loaded into a database of its own by a server login that may touch that database alone, and
    // put in the database's place in one step once it is whole, the rows of the `emptied` tables
    // left out (those that stand for the programs signed in, not for records); until then the
    // database is as it was. A failure ends with a line that says what the database holds.
    void restoreLocalDB(com::Progress* progress, const file::Path& backupFile,
                        const std::vector<com::String>& emptied = {}) const;
    // The first error in the messages of the MariaDB client ("ERROR 1142 (42000) at line 12: ..."):
    // its number (0 for one of the client's own), the line of the input it names (0 for none) and
    // its message; `found` stays false when the messages hold none.
    struct LocalDBClientError {
        bool found = false;
        int code = 0;
        int line = 0;
        com::String message;
    };
    static LocalDBClientError readLocalDBClientError(const std::string& messages);
    // What a backup file says of itself, read from its header alone (the dump is checked by the
    // restore): the database it was made of and when, as the person reads a date and time ("2
    // January 2027 07:55:00"), empty when its header holds no date this version reads. A file that is
    // no backup fails as the restore would.
    struct LocalDBBackup {
        com::String database;
        com::String made;
    };
    static LocalDBBackup readLocalDBBackup(const file::Path& backupFile);
    // The messages of a statement and its further result sets as kept progress lines.
    static void reportServerMessages(com::Progress* progress, Command* command);
    // A server message without its leading bracketed prefixes ("[vendor][driver]text").
    static com::String withoutBracketedPrefixes(const char* message);

    // The stored client certificate, autoreleased; null when there is none.
    crypto::RSACertificate* certificate() const;

    // Writes the definition as a sign-on file that another installation imports. The file never
    // carries the shared password nor the private key (odbcSignOnFile.cpp).
    void exportFile(const file::Path& path) const;

    // Fields.
    const com::UUID& identity() const { return _identity; }
    Type type() const { return _type; }
    Mode mode() const { return _mode; }
    Prompt prompt() const { return _prompt; }
    const com::String& name() const { return _name; }
    const com::String& database() const { return _database; }
    const com::String& dataSource() const { return _dataSource; }
    const com::String& server() const { return _server; }
    const com::String& sharedUser() const { return _sharedUser; }
    const com::String& sharedPassword() const { return _sharedPassword; }
    const com::String& user() const { return _user; }
    const com::String& password() const { return _password; }
    const com::String& sslCert() const { return _sslCert; }
    const com::String& sslKey() const { return _sslKey; }
    const file::Path& sslCertFile() const { return _sslCertFile; }
    const file::Path& sslKeyFile() const { return _sslKeyFile; }

    void setType(Type type) { _type = type; }
    void setMode(Mode mode) { _mode = mode; }
    void setPrompt(Prompt prompt) { _prompt = prompt; }
    void setName(const com::String& name) { _name = name; }
    void setDatabase(const com::String& database) { _database = database; }
    void setDataSource(const com::String& dataSource) { _dataSource = dataSource; }
    void setServer(const com::String& server) { _server = server; }
    void setSharedUser(const com::String& user) { _sharedUser = user; }
    void setSharedPassword(const com::String& password) { _sharedPassword = password; }
    void setSslCert(const com::String& body) { _sslCert = body; }
    void setSslKey(const com::String& body) { _sslKey = body; }
    // A file the driver reads directly (not owned: never deleted by the sign-on).
    void setSslCertFile(const file::Path& path);
    void setSslKeyFile(const file::Path& path);

    // Settings of the system (process-wide). Hosted servers are numbered 1 to 3.
    static com::String hostedServerName(int index);
    static void setHostedServerName(int index, const com::String& host);
    static com::String retiredHostedServerName();
    static void setRetiredHostedServerName(const com::String& host);
    static com::String azureSuffix();
    static void setAzureSuffix(const com::String& suffix);
    // Certificate authorities a MySQL connection over SSL checks the server against.
    static com::String sslCaFile();
    static void setSslCaFile(const com::String& path);

    // The driver part "DRIVER={...};" of the installed driver that comes first in the list.
    static com::String chooseDriver(const char* const* drivers, int count);
    // The preference list of a type (null for ODBC), with its length.
    static const char* const* driverList(int32_t type, int& count);

    // Writes a value as an attribute value: plain, or in braces when it needs them.
    static void appendValue(com::String& text, const com::String& value);

private:
    void prepareSslFile(const SignOn& source, bool key);
    // The parts of a LocalDB connection string after the driver.
    void appendLocalDBParts(com::String& connection, com::String& display) const;

    com::String _database;
    com::String _dataSource;
    com::UUID _identity;
    Mode _mode = ServerAuthentication;
    com::String _name;
    Prompt _prompt = UserNameAndPassword;
    com::String _password;
    com::String _user;
    com::String _server;
    com::String _sharedPassword;
    com::String _sharedUser;
    com::String _sslCert;
    file::Path _sslCertFile;
    bool _sslCertOwned = false;
    com::String _sslKey;
    file::Path _sslKeyFile;
    bool _sslKeyOwned = false;
    Type _type = ODBC;
};

}  // namespace odbc
