// The objects through which the program reaches its outside services: the settings of the e-mail
// delivery service, of the SMS gateway and of the accounting service, each kept as one JSON
// object in the database's settings under its own name, and the student identifier service with
// the placement of its helper program.
//
// The application object owns one of each for the life of the process. A settings object holds
// its stored object (retained) once loaded; the service clients read and add their own members.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "formats/Json.h"

namespace file {
class Path;
}

class ServiceSettings {
public:
    explicit ServiceSettings(const char* settingName);
    virtual ~ServiceSettings();
    ServiceSettings(const ServiceSettings&) = delete;
    ServiceSettings& operator=(const ServiceSettings&) = delete;

    // The name the settings are stored under ("Email", "SMS", "Xero").
    const char* settingName() const { return _settingName; }
    bool isLoaded() const { return _loaded; }
    // Takes a copy of the stored object; null gives empty settings. Marks them loaded.
    void load(const json::JsonObject* stored);
    // A copy of another object's values.
    void assign(const ServiceSettings& other);
    // Empty settings.
    void clear();
    // The values as they are stored (never null).
    json::JsonObject* json() const { return _json; }

private:
    const char* _settingName;
    bool _loaded = false;
    com::Retained<json::JsonObject> _json;
};

class EmailSettings : public ServiceSettings {
public:
    EmailSettings() : ServiceSettings("Email") {}
};

class SMSSettings : public ServiceSettings {
public:
    SMSSettings() : ServiceSettings("SMS") {}
};

class XeroSettings : public ServiceSettings {
public:
    static constexpr int KeyBits = 2048;
    static constexpr const char* PrivateKeyMember = "privateKey";

    XeroSettings() : ServiceSettings("Xero") {}
    // Empty settings that hold a newly generated private key of KeyBits bits (PKCS #8 PEM).
    void resetWithNewKey();
    // The stored private key's PEM text; false when there is none.
    bool privateKey(com::String& pem) const;
};

class USIService {
public:
    USIService() = default;
    USIService(const USIService&) = delete;
    USIService& operator=(const USIService&) = delete;

    // A development build runs from a folder that ends in "/release/", "/debug/" or "/signed/",
    // letters in any case (the folder with its closing "/").
    static bool isDevelopmentFolder(const com::String& folder);
    // Where the helper program lies for a program in that folder: in a development build
    // "USI/bin/Release/Vanto.USI.exe" below the folder above it (answer true), else beside the
    // program (answer false).
    static bool helperPath(file::Path& helper, const com::String& programFolder);
};
