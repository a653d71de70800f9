#include "Import/ImportPellamSettings.h"

#include "Application/Application.h"
#include "formats/Json.h"

ImportPellamSettings::ImportPellamSettings() : ServiceSettings(SettingName) { declareSecrets(); }

ImportPellamSettings::ImportPellamSettings(const ImportPellamSettings& other) : ServiceSettings(SettingName)
{
    declareSecrets();
    assign(other);
}

ImportPellamSettings& ImportPellamSettings::operator=(const ImportPellamSettings& other)
{
    if (this != &other)
        assign(other);
    return *this;
}

void ImportPellamSettings::declareSecrets()
{
    for (const char* member : {HostingPassword, SitePassword, DatabasePassword, StorageSecretKey, ConvertApiKey})
        declareSecret(member);
}

com::String ImportPellamSettings::text(const char* member) const
{
    com::String text;
    json()->findString(text, member);
    return text;
}

void ImportPellamSettings::setText(const char* member, const com::String& text) { json()->replaceString(member, text); }

com::String ImportPellamSettings::secret(const char* member) const
{
    com::String text;
    findSecret(text, member);
    return text;
}

bool ImportPellamSettings::hasSecret(const char* member) const
{
    const json::Json* value = nullptr;
    return json()->find(value, member);
}

std::vector<com::String> ImportPellamSettings::names(const char* member) const
{
    std::vector<com::String> names;
    const json::JsonArray* array = nullptr;
    if (!json()->findArray(array, member))
        return names;
    json::JsonArray::IterateConst each(array);
    const json::Json* item = nullptr;
    while (each.next(item)) {
        com::String name;
        if (item->getString(name))
            names.push_back(name);
    }
    return names;
}

void ImportPellamSettings::setNames(const char* member, const std::vector<com::String>& names)
{
    com::AutoreleaseScope scope;
    json::JsonArray* array = json::JsonArray::create();
    for (const com::String& name : names)
        array->appendString(name);
    json()->replace(member, array);
}

std::vector<std::int32_t> ImportPellamSettings::aliasedUsers() const
{
    const json::JsonArray* array = nullptr;
    if (!json()->findArray(array, "aliasedUsers"))
        return {std::begin(DefaultAliasedUsers), std::end(DefaultAliasedUsers)};
    std::vector<std::int32_t> users;
    json::JsonArray::IterateConst each(array);
    const json::Json* item = nullptr;
    while (each.next(item)) {
        std::int32_t user = 0;
        if (item->getNumber(user))
            users.push_back(user);
    }
    return users;
}

std::int32_t ImportPellamSettings::aliasTrainer() const
{
    std::int32_t trainer = DefaultAliasTrainer;
    json()->findNumber(trainer, "aliasTrainer");
    return trainer;
}

void ImportPellamSettings::setTrainerAlias(const std::vector<std::int32_t>& users, std::int32_t trainer)
{
    com::AutoreleaseScope scope;
    json::JsonArray* array = json::JsonArray::create();
    for (std::int32_t user : users)
        array->appendNumber(user);
    json()->replace("aliasedUsers", array);
    json()->replaceNumber("aliasTrainer", trainer);
}

std::int32_t ImportPellamSettings::trainerUserOf(std::int32_t user) const
{
    for (std::int32_t aliased : aliasedUsers())
        if (aliased == user)
            return aliasTrainer();
    return user;
}

void loadPellamSettings(Application& application, ImportPellamSettings& settings)
{
    com::AutoreleaseScope scope;
    json::JsonObject* stored = nullptr;
    application.settingLoad(stored, ImportPellamSettings::SettingName);
    settings.load(stored);
}

void savePellamSettings(Application& application, ImportPellamSettings& settings)
{
    com::AutoreleaseScope scope;
    settings.sealPlainSecrets();
    application.settingSave(ImportPellamSettings::SettingName, settings.json());
}
