// The settings of the customer e-learning import, kept as one JSON object in the database's
// settings under "ImportPellamConnections": the hosts and user names of the hosting gateway, the
// site, its database, the cloud storage and the conversion service; their passwords and keys
// (secrets, sealed under the installation's key as the e-mail service's key is, never shown,
// logged or written to a file); the storage bucket; the file that receives the gateway's sign-in
// answer; and what the installation decides of its site: the staff accounts that also appear as
// students, the site users taken as one trainer, the trainer accounts the import passes by and the
// placeholder student.
//
// A settings object is held by value; loadPellamSettings fills it from the database, and
// savePellamSettings stores it with every secret sealed.
#pragma once

#include <cstdint>
#include <vector>

#include "Application/OutsideServices.h"
#include "core/comString.h"

class Application;

class ImportPellamSettings : public ServiceSettings {
public:
    static constexpr const char* SettingName = "ImportPellamConnections";
    // The members holding secrets.
    static constexpr const char* HostingPassword = "hostingPassword";
    static constexpr const char* SitePassword = "sitePassword";
    static constexpr const char* DatabasePassword = "databasePassword";
    static constexpr const char* StorageSecretKey = "storageSecretKey";
    static constexpr const char* ConvertApiKey = "convertApiKey";
    // The site users taken as one trainer, and that trainer, when the setting names none.
    static constexpr std::int32_t DefaultAliasedUsers[] = {2, 3};
    static constexpr std::int32_t DefaultAliasTrainer = 147;
    // The page that keeps these settings, and its two entries that make the stored settings of a
    // first run (the jobs' restart points, the package counter): a run that finds one of those
    // missing names them.
    static constexpr const char* PageTitle = "Pellam Moodle Import Settings";
    static constexpr const char* FirstDayEntry = "First day to import";
    static constexpr const char* FirstPackageEntry = "First package number";

    ImportPellamSettings();
    ImportPellamSettings(const ImportPellamSettings& other);
    ImportPellamSettings& operator=(const ImportPellamSettings& other);

    // A plain text member ("hostingHost", "siteUser", "databaseServer" ...); empty when missing.
    com::String text(const char* member) const;
    void setText(const char* member, const com::String& text);
    // A secret member in clear, empty when there is none; only for the request that sends it.
    com::String secret(const char* member) const;
    void setSecret(const char* member, const com::String& text) { putSecret(member, text); }
    bool hasSecret(const char* member) const;

    // The full names of the staff accounts that are also students on the site, exactly as the
    // site shows them ("exemptStudents").
    std::vector<com::String> exemptStudents() const { return names("exemptStudents"); }
    void setExemptStudents(const std::vector<com::String>& names) { setNames("exemptStudents", names); }
    // The site user names of trainer accounts the import passes by ("skippedTrainerUsers").
    std::vector<com::String> skippedTrainerUsers() const { return names("skippedTrainerUsers"); }
    void setSkippedTrainerUsers(const std::vector<com::String>& names) { setNames("skippedTrainerUsers", names); }
    // The placeholder student's name ("skipStudentName").
    com::String skipStudentName() const { return text("skipStudentName"); }

    // The site users taken as the alias trainer ("aliasedUsers", default 2 and 3) and that
    // trainer's site user ("aliasTrainer", default 147).
    std::vector<std::int32_t> aliasedUsers() const;
    std::int32_t aliasTrainer() const;
    void setTrainerAlias(const std::vector<std::int32_t>& users, std::int32_t trainer);
    // The site user a trainer look-up uses for the user: the alias trainer for an aliased user.
    std::int32_t trainerUserOf(std::int32_t user) const;

private:
    void declareSecrets();
    std::vector<com::String> names(const char* member) const;
    void setNames(const char* member, const std::vector<com::String>& names);
};

// Fills the settings from the stored setting (empty settings when there is none).
void loadPellamSettings(Application& application, ImportPellamSettings& settings);
// Stores the settings, every secret sealed first.
void savePellamSettings(Application& application, ImportPellamSettings& settings);
