#include "odbc/odbcSignOn.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include <fcntl.h>

#include <sql.h>
#include <sqlext.h>

#include "core/comException.h"
#include "odbc/odbcDataSources.h"
#include "platform/System.h"

namespace odbc {

namespace {

const char* const TypeNames[] = {"Firebird", "MySQL", "ODBC", "SQL Server", "LocalDB"};
const char* const ModeNames[] = {"Server Authentication", "Shared Authentication", "Single Sign-on",
                                 "Single Sign-on (Shared)"};
const char* const PromptNames[] = {"User name and password", "Password only", "Nothing"};

// The Windows drivers first, as the system has always preferred them, then the Linux ones.
const char* const SqlServerDrivers[] = {
    "ODBC Driver 13 for SQL Server",
    "ODBC Driver 11 for SQL Server",
    "SQL Server Native Client 11.0",
    "SQL Server Native Client 10.0",
    "ODBC Driver 18 for SQL Server",
    "ODBC Driver 17 for SQL Server",
    "FreeTDS",
};
const char* const MySqlDrivers[] = {
    "MySQL ODBC 5.3 ANSI Driver", "MySQL ODBC 5.3 Unicode Driver",
    "MySQL ODBC 5.2 ANSI Driver", "MySQL ODBC 5.2 Unicode Driver",
    "MySQL ODBC 5.2a Driver",     "MySQL ODBC 5.2w Driver",
    "MySQL ODBC 5.1 Driver",      "MariaDB Unicode",
    "MariaDB ODBC 3.1 Driver",    "MariaDB ODBC 3.2 Driver",
};
// LocalDB is the user's own MariaDB server here.
const char* const LocalDbDrivers[] = {"MariaDB Unicode", "MariaDB ODBC 3.1 Driver", "MariaDB ODBC 3.2 Driver"};
const char* const FirebirdDrivers[] = {"Firebird/InterBase(r) driver", "Firebird"};

template <class T, int N>
bool parseName(const com::String& text, const char* const (&names)[N], T& value)
{
    for (int i = 0; i < N; ++i)
        if (text.compareIgnoringCase(names[i]) == 0) {
            value = T(i);
            return true;
        }
    return false;
}

struct Settings {
    std::mutex lock;
    com::String hosted[3];
    com::String retired;
    com::String azure = ".database.windows.net";
    com::String sslCa = "/etc/ssl/certs/ca-certificates.crt";
};

Settings& settings()
{
    static Settings* s = new Settings();
    return *s;
}

com::String setting(com::String Settings::*field)
{
    std::lock_guard<std::mutex> guard(settings().lock);
    return settings().*field;
}

// Temporary SSL files still present at exit are removed then.
struct OwnedFiles {
    std::mutex lock;
    std::set<std::string> paths;
};

OwnedFiles& ownedFiles()
{
    static OwnedFiles* files = new OwnedFiles();
    return *files;
}

void removeOwnedFilesAtExit()
{
    std::lock_guard<std::mutex> guard(ownedFiles().lock);
    for (const std::string& path : ownedFiles().paths)
        (void)platform::system::unlink(path);
    ownedFiles().paths.clear();
}

void ownFile(const std::string& path)
{
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(removeOwnedFilesAtExit); });
    std::lock_guard<std::mutex> guard(ownedFiles().lock);
    ownedFiles().paths.insert(path);
}

void dropOwnedFile(const file::Path& path)
{
    std::string native = path.native();
    (void)platform::system::unlink(native);
    std::lock_guard<std::mutex> guard(ownedFiles().lock);
    ownedFiles().paths.erase(native);
}

bool needsBraces(const com::String& value)
{
    int n = value.length();
    if (n == 0)
        return false;
    const char* text = value.cString();
    if (text[0] == ' ' || text[n - 1] == ' ')
        return true;
    for (int i = 0; i < n; ++i)
        if (text[i] == ';' || text[i] == '{' || text[i] == '}' || text[i] == 0)
            return true;
    return false;
}

void appendBraced(com::String& text, const com::String& value)
{
    text.appendCharacter('{');
    for (int i = 0; i < value.length(); ++i) {
        char c = value.cString()[i];
        text.appendCharacter(c);
        if (c == '}')
            text.appendCharacter('}');
    }
    text.appendCharacter('}');
}

// Both strings get " name=value;".
void addPart(com::String& connection, com::String& display, const char* name, const com::String& value)
{
    com::String part;
    part.format(" %s=", name);
    SignOn::appendValue(part, value);
    part.appendCharacter(';');
    connection.append(part);
    display.append(part);
}

void addFixed(com::String& connection, com::String& display, const char* text)
{
    connection.appendText(text);
    display.appendText(text);
}

}  // namespace

SignOn::SignOn(const com::UUID& identity) : _identity(identity) {}

SignOn::SignOn(const SignOn& other)
    : com::Object(), _database(other._database), _dataSource(other._dataSource), _identity(other._identity),
      _mode(other._mode), _name(other._name), _prompt(other._prompt), _server(other._server),
      _sharedPassword(other._sharedPassword), _sharedUser(other._sharedUser), _sslCert(other._sslCert),
      _sslKey(other._sslKey), _type(other._type)
{}

void SignOn::dealloc()
{
    if (_sslCertOwned)
        dropOwnedFile(_sslCertFile);
    if (_sslKeyOwned)
        dropOwnedFile(_sslKeyFile);
    _sslCertOwned = _sslKeyOwned = false;
    com::Object::dealloc();
}

const char* SignOn::typeName(int32_t type) { return type >= 0 && type < 5 ? TypeNames[type] : "<SignOn::Type>"; }

const char* SignOn::modeName(int32_t mode) { return mode >= 0 && mode < 4 ? ModeNames[mode] : "<SignOn::Mode>"; }

const char* SignOn::promptName(int32_t prompt)
{
    return prompt >= 0 && prompt < 3 ? PromptNames[prompt] : "<SignOn::Prompt>";
}

bool SignOn::parseType(const com::String& text, Type& type) { return parseName(text, TypeNames, type); }

bool SignOn::parseMode(const com::String& text, Mode& mode) { return parseName(text, ModeNames, mode); }

bool SignOn::parsePrompt(const com::String& text, Prompt& prompt) { return parseName(text, PromptNames, prompt); }

SignOn::Source SignOn::userSource() const
{
    switch (_mode) {
    case ServerAuthentication: return _prompt == UserNameAndPassword ? Typed : Shared;
    case SharedAuthentication: return Shared;
    default: return None;
    }
}

SignOn::Source SignOn::passwordSource() const
{
    switch (_mode) {
    case ServerAuthentication: return _prompt == Nothing ? Shared : Typed;
    case SharedAuthentication: return Shared;
    default: return None;
    }
}

SignOn::Source SignOn::loginNameSource() const
{
    if (_prompt == UserNameAndPassword)
        return Typed;
    if (_mode == ServerAuthentication || _mode == SingleSignOn)
        return Database;
    return Shared;
}

// ---------------------------------------------------------------------------------------------
// Settings

com::String SignOn::hostedServerName(int index)
{
    if (index < 1 || index > 3)
        return com::String();
    std::lock_guard<std::mutex> guard(settings().lock);
    return settings().hosted[index - 1];
}

void SignOn::setHostedServerName(int index, const com::String& host)
{
    COM_ASSERT(index >= 1 && index <= 3);
    std::lock_guard<std::mutex> guard(settings().lock);
    settings().hosted[index - 1] = host;
}

com::String SignOn::retiredHostedServerName() { return setting(&Settings::retired); }
com::String SignOn::azureSuffix() { return setting(&Settings::azure); }
com::String SignOn::sslCaFile() { return setting(&Settings::sslCa); }

void SignOn::setRetiredHostedServerName(const com::String& host)
{
    std::lock_guard<std::mutex> guard(settings().lock);
    settings().retired = host;
}

void SignOn::setAzureSuffix(const com::String& suffix)
{
    std::lock_guard<std::mutex> guard(settings().lock);
    settings().azure = suffix;
}

void SignOn::setSslCaFile(const com::String& path)
{
    std::lock_guard<std::mutex> guard(settings().lock);
    settings().sslCa = path;
}

int SignOn::hostedServer() const
{
    if (_type != MySQL || _server.isEmpty())
        return 0;
    for (int i = 1; i <= 3; ++i)
        if (_server.equals(hostedServerName(i)))
            return i;
    return 0;
}

bool SignOn::isFirebird() const
{
    if (_type == Firebird)
        return true;
    if (_type != ODBC)
        return false;
    DataSource::Iterate iterate;
    DataSource* source;
    while (iterate.next(source))
        if (source->name().equals(_dataSource))
            return source->isFirebird();
    return false;
}

void SignOn::localDBFiles(file::Path& dataFile, file::Path& logFile) const
{
    if (_type != LocalDB)
        throw e::Assertion("_type==LocalDB", __FILE__, __LINE__);
    // The name becomes part of a file name: one with a folder separator could reach, and
    // later delete, files outside the LocalDB folder.
    if (_database.contains('/'))
        checkLocalDBName(_database);
    file::Path folder;
    folder.specialLocalApplicationData();
    // The database's own files are kept here: the user's alone.
    folder.createPrivateFolders();
    dataFile.setFolderAndName(folder, com::String::formatted("%s_data.mdf", _database.cString()));
    logFile.setFolderAndName(folder, com::String::formatted("%s_log.ldf", _database.cString()));
}

void SignOn::setSslCertFile(const file::Path& path)
{
    if (_sslCertOwned)
        dropOwnedFile(_sslCertFile);
    _sslCertOwned = false;
    _sslCertFile = path;
}

void SignOn::setSslKeyFile(const file::Path& path)
{
    if (_sslKeyOwned)
        dropOwnedFile(_sslKeyFile);
    _sslKeyOwned = false;
    _sslKeyFile = path;
}

// ---------------------------------------------------------------------------------------------
// Connection copies and their SSL files

SignOn* SignOn::connectionCopy() const
{
    com::Retained<SignOn> copy;
    copy.adopt(new SignOn(*this));
    if (_type == MySQL) {
        copy->prepareSslFile(*this, false);
        copy->prepareSslFile(*this, true);
    }
    if (_type == LocalDB)
        startLocalDB();
    return com::autorelease(copy.take());
}

SignOn* SignOn::withCredentials(const com::String& user, const com::String& password) const
{
    SignOn* copy = connectionCopy();
    copy->_user = user;
    copy->_password = password;
    return copy;
}

void SignOn::prepareSslFile(const SignOn& source, bool key)
{
    const com::String& body = key ? _sslKey : _sslCert;
    file::Path& path = key ? _sslKeyFile : _sslCertFile;
    bool& owned = key ? _sslKeyOwned : _sslCertOwned;
    const char* kind = key ? "Key" : "Cert";
    const char* label = key ? "RSA PRIVATE KEY" : "CERTIFICATE";
    if (body.isEmpty()) {
        path = key ? source._sslKeyFile : source._sslCertFile;
        owned = false;
        return;
    }
    // The private temporary folder of the process (mode 0700): the key never lies where
    // another user can read it, and whatever is left is removed at exit.
    file::Path folder;
    file::Path name;
    try {
        folder.temporaryFolder();
        platform::FileDescriptor fd;
        for (int i = 0; i < 10 && !fd; ++i) {
            name.setFolderAndName(folder, com::String::formatted("SSL %s #%d.pem", kind, i));
            if (platform::Result<platform::FileDescriptor> made =
                    platform::system::open(name.native(), O_WRONLY | O_CREAT | O_EXCL, 0600))
                fd = std::move(*made);
        }
        if (!fd)
            throw e::Failure("Could not find a temporary file slot");
        ownFile(name.native());
        path = name;
        owned = true;
        com::String text;
        text.format("-----BEGIN %s-----\n", label);
        for (int at = 0; at < body.length(); at += 64) {
            int n = body.length() - at;
            text.appendCharacters(body.cString() + at, n < 64 ? n : 64);
            text.appendCharacter('\n');
        }
        text.appendFormat("-----END %s-----\n", label);
        platform::Result<void> written = platform::system::writeAll(fd.get(), text.cString(), size_t(text.length()));
        if (written)
            written = fd.close();
        if (!written)
            throw e::Win32::fromErrno(written.error().code(), written.error().call());
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Could not create a temporary SSL %s file", kind);
        ex.add(" - File: %s", name.text());
        ex.add(" - Folder: %s", folder.text());
        throw;
    }
}

// ---------------------------------------------------------------------------------------------
// Connection strings

void SignOn::appendValue(com::String& text, const com::String& value)
{
    if (needsBraces(value))
        appendBraced(text, value);
    else
        text.append(value);
}

const char* const* SignOn::driverList(int32_t type, int& count)
{
    switch (type) {
    case SQLServer: count = int(sizeof SqlServerDrivers / sizeof *SqlServerDrivers); return SqlServerDrivers;
    case MySQL: count = int(sizeof MySqlDrivers / sizeof *MySqlDrivers); return MySqlDrivers;
    case LocalDB: count = int(sizeof LocalDbDrivers / sizeof *LocalDbDrivers); return LocalDbDrivers;
    case Firebird: count = int(sizeof FirebirdDrivers / sizeof *FirebirdDrivers); return FirebirdDrivers;
    default: count = 0; return nullptr;
    }
}

com::String SignOn::chooseDriver(const char* const* drivers, int count)
{
    if (!(count > 0))
        throw e::Assertion("driverCount>0", __FILE__, __LINE__);
    int best = count;
    SQLHENV environment = SQL_NULL_HENV;
    try {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
            throw e::Failure("SQLAllocHandle(environment)");
        if (!SQL_SUCCEEDED(
                SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)))
            throw e::Failure("SQLSetEnvAttr(version, 3.0)");
        SQLUSMALLINT direction = SQL_FETCH_FIRST;
        while (best != 0) {
            SQLCHAR description[200];
            SQLCHAR attributes[200];
            SQLSMALLINT descriptionLength = 0;
            SQLSMALLINT attributesLength = 0;
            SQLRETURN r = SQLDrivers(environment, direction, description, sizeof description, &descriptionLength,
                                     attributes, sizeof attributes, &attributesLength);
            if (r == SQL_NO_DATA)
                break;
            if (!SQL_SUCCEEDED(r))
                throw e::Failure("SQLDrivers()");
            direction = SQL_FETCH_NEXT;
            com::String name(reinterpret_cast<char*>(description));
            for (int i = 0; i < best; ++i)
                if (name.compareIgnoringCase(drivers[i]) == 0) {
                    best = i;
                    break;
                }
        }
        SQLFreeHandle(SQL_HANDLE_ENV, environment);
    } catch (com::Exception& ex) {
        if (environment != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, environment);
        ex.beginContext();
        ex.add("Could not find ODBC Drivers");
        throw;
    }
    if (best == count) {
        e::Failure failure("Could not find any of the following ODBC Drivers");
        for (int i = 0; i < count; ++i)
            failure.add(" - %s", drivers[i]);
        throw failure;
    }
    return com::String::formatted("DRIVER={%s};", drivers[best]);
}

void SignOn::connectionString(com::String& connection, com::String& display) const
{
    connection.clear();
    display.clear();
    if (_type < Firebird || _type > LocalDB)
        COM_SHOULD_NOT_GET_HERE();
    if (_type != ODBC) {
        int count = 0;
        const char* const* drivers = driverList(_type, count);
        com::String driver = chooseDriver(drivers, count);
        connection = driver;
        display = driver;
    }

    Source us = userSource();
    Source ps = passwordSource();
    com::String user = us == Typed ? _user : (us == Shared ? _sharedUser : com::String());
    com::String password = ps == Typed ? _password : (ps == Shared ? _sharedPassword : com::String());
    auto addUser = [&](const char* name) {
        if (us != None && !user.isEmpty())
            addPart(connection, display, name, user);
    };
    auto addPassword = [&](const char* name) {
        if (ps == None || password.isEmpty())
            return;
        com::String part;
        part.format(" %s=", name);
        appendValue(part, password);
        part.appendCharacter(';');
        connection.append(part);
        display.appendFormat(" %s=...;", name);
    };

    switch (_type) {
    case Firebird:
        addPart(connection, display, "DATABASE", _database);
        addFixed(connection, display, " CHARSET=ISO8859_1;");
        addFixed(connection, display, " SENSITIVE=Y;");
        addUser("UID");
        addPassword("PWD");
        break;
    case MySQL: {
        int colon;
        if (_server.findLast(':', colon)) {
            com::String host, port;
            host.setLeft(_server, colon);
            port.setFromIndex(_server, colon + 1);
            addPart(connection, display, "SERVER", host);
            addPart(connection, display, "PORT", port);
        } else {
            addPart(connection, display, "SERVER", _server);
        }
        // Several statements per text only where a batch is sent: the database adds the
        // driver's option to those connections alone (odbc::Database::batchCommand).
        addFixed(connection, display, " NO_SSPS=1;");
        // Text crosses as Windows-1252 (MariaDB's latin1); the driver refuses SET NAMES, so the
        // connection string is the one place to state it.
        addFixed(connection, display, " CHARSET=latin1;");
        addPart(connection, display, "DATABASE", _database);
        // File paths always in braces.
        auto addPath = [&](const char* name, const com::String& path) {
            if (path.isEmpty())
                return;
            com::String part;
            part.format(" %s=", name);
            appendBraced(part, path);
            part.appendCharacter(';');
            addFixed(connection, display, part.cString());
        };
        addPath("SSLKEY", _sslKeyFile);
        addPath("SSLCERT", _sslCertFile);
        // Over SSL the server's certificate is checked against the authorities of the setting.
        if (!_sslKeyFile.isEmpty() || !_sslCertFile.isEmpty()) {
            addPath("SSLCA", sslCaFile());
            addFixed(connection, display, " SSLVERIFY=1;");
        }
        addUser("USER");
        addPassword("PASSWORD");
        break;
    }
    case ODBC: {
        com::String part("DSN=");
        appendValue(part, _dataSource);
        part.appendCharacter(';');
        connection = part;
        display = part;
        addUser("UID");
        addPassword("PWD");
        break;
    }
    case SQLServer: {
        com::String suffix = azureSuffix();
        if (!suffix.isEmpty() && _server.hasSuffixIgnoringCase(suffix)) {
            com::String serverPart;
            serverPart.setLeft(_server, _server.length() - suffix.length());
            addPart(connection, display, "Server", com::String::formatted("tcp:%s,1433", _server.cString()));
            addPart(connection, display, "Database", _database);
            addFixed(connection, display, " Encrypt=yes; TrustServerCertificate=no;");
            if (us != None && !user.isEmpty())
                addPart(connection, display, "Uid",
                        com::String::formatted("%s@%s", user.cString(), serverPart.cString()));
            addPassword("Pwd");
        } else {
            addPart(connection, display, "SERVER", _server);
            addPart(connection, display, "DATABASE", _database);
            if (_mode == SingleSignOn || _mode == SingleSignOnShared)
                addFixed(connection, display, " Trusted_Connection=yes;");
            addUser("UID");
            addPassword("PWD");
        }
        break;
    }
    case LocalDB: appendLocalDBParts(connection, display); break;
    }
}

}  // namespace odbc
