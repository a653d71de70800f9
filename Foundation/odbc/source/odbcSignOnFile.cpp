// Sign-on files: one definition as a small XML document that another installation imports.
//
// The file carries what identifies the data source and how the login works, never a secret: the
// shared password and the private key stay behind and the user enters or loads them again after
// importing. Files of older versions that still hold them are read, and the values are taken over
// (the set stores them protected).

#include "core/comException.h"
#include "core/comObject.h"
#include "crypto/RSACertificate.h"
#include "formats/Base64.h"
#include "formats/xmlItem.h"
#include "formats/xmlWriter.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnEditor.h"

namespace odbc {

namespace {

// One child element of the body: its element name and the name its failures use.
struct Field {
    const char* element;
    const char* display;
};

const Field NameField{"name", "name"};
const Field TypeField{"type", "type"};
const Field ModeField{"mode", "mode"};
const Field PromptField{"prompt", "prompt"};
const Field DataSourceField{"data-source", "data source"};
const Field ServerField{"server", "server"};
const Field DatabaseField{"database", "database"};
const Field SslCertField{"ssl-cert", "SSL cert"};
const Field SslKeyField{"ssl-key", "SSL key"};
const Field SharedPassField{"shared-pass", "shared pass"};
const Field SharedUserField{"shared-user", "shared user"};

void addValue(xml::Item* body, const Field& field, const com::String& value)
{
    xml::Item* element = body->addElement(field.element);
    if (value.isEmpty())
        return;
    // The writer passes references found in a value through; a "&" typed in a name or a server is
    // plain text and must read back as itself.
    com::String text = value;
    xml::escapeAmpersands(text);
    element->addText(text);
}

enum Presence { Required, Optional };
// Values that a definition may hold empty (a Firebird server, a missing certificate, a shared
// user left blank) are written as an element with nothing inside; such an element reads back as
// the empty text, so that every definition that can be exported can be imported again.
enum Emptiness { MustHoldText, MayBeEmpty };

// True with the element's text; false when an optional element is missing.
bool readValue(const xml::Item* body, const Field& field, Presence presence, Emptiness emptiness, com::String& out)
{
    xml::Item* element;
    if (!body->findChild(xml::Element, field.element, element)) {
        if (presence == Required)
            throw e::Failure(com::String::formatted("Missing Sign-on %s", field.display));
        out = com::String();
        return false;
    }
    xml::Item* text = element->first();
    while (text && text->type() != xml::Text)
        text = text->next();
    if (!text) {
        if (emptiness == MayBeEmpty && element->isEmpty()) {
            out = com::String();
            return true;
        }
        throw e::Failure(com::String::formatted("Empty Sign-on %s", field.display));
    }
    if (text != element->first() || text->next())
        throw e::Failure(com::String::formatted("Unexpected Sign-on %s", field.display));
    out = text->value();
    return true;
}

com::String readNotEmpty(const xml::Item* body, const Field& field)
{
    com::String value;
    readValue(body, field, Required, MustHoldText, value);
    if (value.isEmpty())
        throw e::Failure(com::String::formatted("Empty Sign-on %s", field.display));
    return value;
}

}  // namespace

crypto::RSACertificate* SignOn::certificate() const
{
    if (_sslCert.isEmpty())
        return nullptr;
    // The DER bytes hold zeros: they go through a stream, never a text.
    com::MemoryStream* stream = com::MemoryStream::create(0);
    base64::Base64::decodeStringToStream(stream, _sslCert);
    stream->seekFromBeginning(0);
    return crypto::RSACertificate::fromStream(stream);
}

void SignOn::exportFile(const file::Path& path) const
{
    try {
        com::AutoreleaseScope scope;
        bool dataSource = false;
        bool server = false;
        switch (_type) {
        case Firebird:
        case MySQL:
        case SQLServer: server = true; break;
        case ODBC: dataSource = true; break;
        case LocalDB: break;
        default: COM_SHOULD_NOT_GET_HERE();
        }
        xml::Item* document = xml::Item::createDocumentWithProlog("1.0", "utf-8");
        document->addComment(" Sign-on export file ");
        xml::Item* body = document->addElement("sign-on");
        addValue(body, NameField, _name);
        addValue(body, TypeField, typeName(_type));
        addValue(body, ModeField, modeName(_mode));
        addValue(body, PromptField, promptName(_prompt));
        if (dataSource)
            addValue(body, DataSourceField, _dataSource);
        if (server)
            addValue(body, ServerField, _server);
        if (!dataSource)
            addValue(body, DatabaseField, _database);
        if (_type == MySQL)
            addValue(body, SslCertField, _sslCert);
        if (usesSharedUser())
            addValue(body, SharedUserField, _sharedUser);
        document->saveToFile(path);
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Could not save Sign-on to file");
        ex.add(" - File: %s", path.text());
        throw;
    }
}

void SignOnEditor::importFile(const file::Path& path)
{
    try {
        com::AutoreleaseScope scope;
        SignOn* signOn = copy();
        xml::Item* document = xml::Item::readFileStrict(path);
        xml::Item* body = document->body("sign-on");

        com::String text;
        readValue(body, TypeField, Required, MustHoldText, text);
        SignOn::Type type;
        if (!SignOn::parseType(text, type))
            throw e::Failure("Unknown Sign-on type");
        signOn->setType(type);

        signOn->setName(readNotEmpty(body, NameField));

        readValue(body, ModeField, Required, MustHoldText, text);
        SignOn::Mode mode;
        if (!SignOn::parseMode(text, mode))
            throw e::Failure("Unknown Sign-on mode");
        signOn->setMode(mode);

        SignOn::Prompt prompt = mode == SignOn::SingleSignOn ? SignOn::Nothing : SignOn::UserNameAndPassword;
        if (readValue(body, PromptField, Optional, MustHoldText, text) && !SignOn::parsePrompt(text, prompt))
            throw e::Failure("Unknown Sign-on prompt");
        signOn->setPrompt(prompt);

        switch (type) {
        case SignOn::Firebird:
            readValue(body, ServerField, Required, MayBeEmpty, text);
            signOn->setServer(text);
            signOn->setDatabase(readNotEmpty(body, DatabaseField));
            break;
        case SignOn::ODBC: signOn->setDataSource(readNotEmpty(body, DataSourceField)); break;
        case SignOn::LocalDB: signOn->setDatabase(readNotEmpty(body, DatabaseField)); break;
        case SignOn::MySQL:
        case SignOn::SQLServer:
            signOn->setServer(readNotEmpty(body, ServerField));
            signOn->setDatabase(readNotEmpty(body, DatabaseField));
            break;
        }

        if (type == SignOn::MySQL) {
            readValue(body, SslCertField, Required, MayBeEmpty, text);
            signOn->setSslCert(text);
            if (readValue(body, SslKeyField, Optional, MayBeEmpty, text))
                signOn->setSslKey(text);
        }
        if (signOn->usesSharedPassword() && readValue(body, SharedPassField, Optional, MayBeEmpty, text))
            signOn->setSharedPassword(text);
        if (signOn->usesSharedUser()) {
            readValue(body, SharedUserField, Required, MayBeEmpty, text);
            signOn->setSharedUser(text);
        }
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Could not read Sign-on file");
        ex.add(" - File: %s", path.text());
        throw;
    }
}

}  // namespace odbc
