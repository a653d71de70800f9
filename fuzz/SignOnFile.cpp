// libFuzzer target: any bytes as a sign-on file, the XML document that carries one data source
// definition to another installation. It is imported or refused with a com::Exception; a
// definition imported is exported again, and what that file imports must be the same definition
// (the secrets stay behind on export, so they are not compared; values with control characters XML
// cannot carry are not compared either). A MySQL definition's certificate is read too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "crypto/RSACertificate.h"
#include "odbc/odbcSignOnEditor.h"

namespace {

using odbc::SignOn;

std::string field(const char* name, const com::String& value)
{
    return std::string(name) + ": " + fuzz::bytes(value) + "\n";
}

// What the file gave, secrets left out.
std::string describe(const SignOn* signOn)
{
    return std::string("type: ") + SignOn::typeName(signOn->type()) + "\nmode: " + SignOn::modeName(signOn->mode()) +
        "\nprompt: " + SignOn::promptName(signOn->prompt()) + "\n" + field("name", signOn->name()) +
        field("data source", signOn->dataSource()) + field("server", signOn->server()) +
        field("database", signOn->database()) + field("SSL cert", signOn->sslCert()) +
        field("shared user", signOn->sharedUser());
}

// Whether XML can carry every value: the writer writes a control character other than TAB, LF and
// CR (which the reader takes in text, as its classes allow) as U+FFFD, having no other form for it.
bool carriesInXml(const SignOn* signOn)
{
    for (const com::String* value : {&signOn->name(), &signOn->dataSource(), &signOn->server(), &signOn->database(),
                                     &signOn->sslCert(), &signOn->sharedUser()})
        for (unsigned char c : fuzz::bytes(*value))
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
    return true;
}

fuzz::Outcome import(const std::string& path, odbc::SignOnEditor& editor)
{
    editor.createNew();
    return fuzz::attempt([&] {
        editor.importFile(path.c_str());
        return describe(editor.copy());
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::inputFile("fuzz-sign-on.xml", data, size);
    odbc::SignOnEditor editor;
    const fuzz::Outcome first = import(path, editor);
    if (!first.read)
        return 0;
    (void)fuzz::attempt([&] {
        if (crypto::RSACertificate* certificate = editor.copy()->certificate())
            (void)certificate;
        return std::string();
    });
    const std::string exported = platform::privateTemporaryFolder() + "/fuzz-sign-on-exported.xml";
    const fuzz::Outcome written = fuzz::attempt([&] {
        editor.copy()->exportFile(exported.c_str());
        return std::string();
    });
    // A definition the program cannot write may fail to export, clearly.
    if (!written.read || !carriesInXml(editor.copy()))
        return 0;
    odbc::SignOnEditor again;
    fuzz::expectSame(first, import(exported, again), "exported and imported again");
    return 0;
}
