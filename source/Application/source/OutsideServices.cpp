#include "Application/OutsideServices.h"

#include <cstring>
#include <string>
#include <strings.h>

#include "core/comException.h"
#include "crypto/RSAPrivateKey.h"
#include "io/filePath.h"

ServiceSettings::ServiceSettings(const char* settingName) : _settingName(settingName)
{
    // Made before the process main, where no pool is open yet.
    com::AutoreleaseScope scope;
    _json = json::JsonObject::create();
}

ServiceSettings::~ServiceSettings() = default;

void ServiceSettings::load(const json::JsonObject* stored)
{
    com::AutoreleaseScope scope;
    if (stored) {
        json::JsonObject* copy = nullptr;
        stored->clone()->isObject(copy);
        _json = copy;
    } else {
        _json = json::JsonObject::create();
    }
    _loaded = true;
}

void ServiceSettings::assign(const ServiceSettings& other)
{
    com::AutoreleaseScope scope;
    json::JsonObject* copy = nullptr;
    other._json->clone()->isObject(copy);
    _json = copy;
    _loaded = true;
}

void ServiceSettings::clear()
{
    com::AutoreleaseScope scope;
    _json = json::JsonObject::create();
}

void XeroSettings::resetWithNewKey()
{
    com::AutoreleaseScope scope;
    // The accounting service signs its requests with this key: 2048 bits is today's smallest
    // length a service accepts for RSA.
    crypto::RSAPrivateKey* key = crypto::RSAPrivateKey::generate(KeyBits);
    com::String pem;
    key->writePKCS8Pem(pem);
    clear();
    json()->addString(PrivateKeyMember, pem);
}

bool XeroSettings::privateKey(com::String& pem) const { return json()->findString(pem, PrivateKeyMember); }

bool USIService::isDevelopmentFolder(const com::String& folder)
{
    const char* text = folder.text();
    std::size_t length = std::strlen(text);
    for (const char* ending : {"/release/", "/debug/", "/signed/"}) {
        std::size_t size = std::strlen(ending);
        if (length >= size && strcasecmp(text + length - size, ending) == 0)
            return true;
    }
    return false;
}

bool USIService::helperPath(file::Path& helper, const com::String& programFolder)
{
    if (!isDevelopmentFolder(programFolder)) {
        helper.setFolderAndName(programFolder, "Vanto.USI.exe");
        return false;
    }
    // The folder above the build folder: the text up to the "/" before the last name.
    com::String above;
    int end = programFolder.length() - 1;
    const char* text = programFolder.text();
    while (end > 0 && text[end - 1] != '/')
        --end;
    above.setLeft(programFolder, end);
    helper.setFolderAndName(above, "USI/bin/Release", "Vanto.USI.exe");
    return true;
}

// ---- Student identifier requests -------------------------------------------------------------

USICreate* USICreate::create() { return com::autorelease(new USICreate()); }

USILocate* USILocate::create() { return com::autorelease(new USILocate()); }

void USILocate::splitMessage(const com::String& text)
{
    message = text;
    messageGivenNames = com::String("");
    messageTrailer = com::String("");
    messageLeadIn = com::String::formatted("The USI is %s for ", usi.text());
    const std::string whole(text.text());
    const std::string leadIn(messageLeadIn.text());
    if (whole.compare(0, leadIn.size(), leadIn) != 0)
        return;
    const std::string rest = whole.substr(leadIn.size());
    const std::string tail = std::string(" ") + surname.text() + ".";
    const size_t at = rest.find(tail);
    if (at == std::string::npos) {
        messageLeadIn = com::String("");
        return;
    }
    messageGivenNames = com::String(rest.substr(0, at).c_str());
    messageTrailer = com::String(rest.substr(at).c_str());
}

USIVerify* USIVerify::create() { return com::autorelease(new USIVerify()); }

USIVerify* USIVerify::createFromContact(const USIContact* contact)
{
    if (contact == nullptr)
        throw e::Assertion("contact", __FILE__, __LINE__);
    USIVerify* made = create();
    made->dateOfBirth = contact->dateOfBirth;
    made->givenName = contact->givenName;
    made->surname = contact->surname;
    made->usi = contact->usi;
    return made;
}
