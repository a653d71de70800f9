#include "odbc/odbcSignOnEditor.h"

#include "core/comException.h"
#include "io/comFileStream.h"
#include "io/comStream.h"

namespace odbc {

SignOnEditor::~SignOnEditor() = default;

void SignOnEditor::release()
{
    _copy.clear();
    _member.clear();
    _signOnSet.clear();
}

SignOn* SignOnEditor::copy() const
{
    com::Object::assertValid(_copy.get(), "_copy", __FILE__, __LINE__);
    return _copy.get();
}

void SignOnEditor::createNew()
{
    release();
    com::UUID identity;
    identity.generate();
    _copy.adopt(new SignOn(identity));
}

void SignOnEditor::createInSet(SignOnSet* set)
{
    release();
    COM_ASSERT_VALID(set);
    com::UUID identity;
    identity.generate();
    _copy.adopt(new SignOn(identity));
    _signOnSet = set;
}

void SignOnEditor::edit(SignOnSet* set, SignOn* signOn)
{
    release();
    COM_ASSERT_VALID(set);
    COM_ASSERT_VALID(signOn);
    COM_ASSERT(set->has(signOn));
    _copy.adopt(new SignOn(*signOn));
    _member = signOn;
    _signOnSet = set;
}

void SignOnEditor::setSslCertFile(const file::Path& path)
{
    if (_signOnSet)
        throw e::Assertion("Cannot only set SSL Cert file when not part of a Sign-on Set", __FILE__, __LINE__);
    copy()->setSslCertFile(path);
}

void SignOnEditor::setSslKeyFile(const file::Path& path)
{
    if (_signOnSet)
        throw e::Assertion("Cannot only set SSL Key file when not part of a Sign-on Set", __FILE__, __LINE__);
    copy()->setSslKeyFile(path);
}

void SignOnEditor::setSslCert(const com::String& body)
{
    if (!_signOnSet)
        throw e::Assertion("Cannot only set SSL Cert (string) when part of a Sign-on Set", __FILE__, __LINE__);
    copy()->setSslCert(body);
}

void SignOnEditor::setSslKey(const com::String& body)
{
    if (!_signOnSet)
        throw e::Assertion("Cannot only set SSL Key (string) when part of a Sign-on Set", __FILE__, __LINE__);
    copy()->setSslKey(body);
}

com::String SignOnEditor::readPemBody(const file::Path& path, const char* beginLine, const char* endLine)
{
    com::AutoreleaseScope scope;
    com::FileStream* file = com::FileStream::openForRead(path);
    com::StreamReader* reader = file->reader(nullptr);
    for (;;) {
        if (reader->atEnd())
            throw e::Failure("Did not find beginning");
        if (reader->readLine().equalsText(beginLine))
            break;
    }
    com::String body;
    for (;;) {
        if (reader->atEnd())
            throw e::Failure("Did not find ending");
        com::String line = reader->readLine();
        if (line.equalsText(endLine))
            return body;
        body.append(line);
    }
}

void SignOnEditor::loadBody(const file::Path& path, bool key)
{
    try {
        if (!_signOnSet)
            throw e::Assertion(key ? "Cannot only set SSL Key (by file) when part of a Sign-on Set"
                                   : "Cannot only set SSL Cert (by file) when part of a Sign-on Set",
                               __FILE__, __LINE__);
        SignOn* signOn = copy();
        if (key)
            signOn->setSslKey(readPemBody(path, "-----BEGIN RSA PRIVATE KEY-----", "-----END RSA PRIVATE KEY-----"));
        else
            signOn->setSslCert(readPemBody(path, "-----BEGIN CERTIFICATE-----", "-----END CERTIFICATE-----"));
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add(key ? "Cannot extract SSL Key from file" : "Cannot extract SSL Certificate from file");
        ex.add(" - File: %s", path.text());
        throw;
    }
}

void SignOnEditor::loadSslCert(const file::Path& path) { loadBody(path, false); }

void SignOnEditor::loadSslKey(const file::Path& path) { loadBody(path, true); }

SignOn* SignOnEditor::save()
{
    if (!_signOnSet)
        throw e::Assertion("_signOnSet", __FILE__, __LINE__);
    if (!_copy)
        throw e::Assertion("_copy", __FILE__, __LINE__);
    return _signOnSet->save(_member.get(), _copy.get());
}

}  // namespace odbc
