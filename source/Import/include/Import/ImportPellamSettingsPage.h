// The page "Pellam Moodle Import Settings": the e-learning import's hosts, user names, database,
// storage bucket and key id, the gateway's answer file and the installation's lists (the staff
// accounts that are also students, the trainer accounts passed by, the placeholder student) as
// edits; each password and key in a masked edit that starts empty, shown only as set or not set,
// and replaced only when one is typed. "Save Changes" stores the settings with every secret sealed
// (refused without the edit right on users, asked again at the click); "Discard Changes" leaves
// them. The lists are typed with their names separated by ";". On an installation's first run,
// "First day to import" and "First package number" make the settings the import needs and have
// none yet (the jobs' restart points, the package counter); what is stored is never overwritten.
// GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Import/ImportPellamSettings.h"
#include "core/comObject.h"
#include "toolkit/qvPage.h"
#include "values/comClock.h"

namespace qv {
class Edit;
class Link;
}  // namespace qv

class Application;

class ImportPellamSettingsPage : public qv::Page {
public:
    // One edit of the page: the settings' member, its label, and whether it holds a secret, a list
    // of names, a text, or a first run's value (Start), applied on save only where the import has
    // none yet.
    enum class Kind { Text, Secret, Names, Start };
    struct Field {
        const char* member;
        const char* label;
        Kind kind;
    };
    static const std::vector<Field>& fields();
    static constexpr int FieldLength = 255;
    static constexpr const char* FirstDay = "firstDay";
    static constexpr const char* FirstPackage = "firstPackage";

    // A first run's settings: "Quernel-Queue" with the package number (unless negative) where it
    // is missing, and "ImportPellam" with every job's restart point at the day (unless null) where
    // the job has none or an empty one; a stored restart point is kept.
    static void createStartSettings(Application& application, const com::Clock& day, std::int32_t package);

    // Autoreleased.
    static ImportPellamSettingsPage* create();
    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;

    // The edit of a member, null when the page shows none.
    qv::Edit* editOf(const char* member) const;
    // Stores what the edits hold (true); refused (e::AccessDenied, nothing stored) without the
    // edit right on users.
    bool save();
    const ImportPellamSettings& settings() const { return _settings; }

private:
    ImportPellamSettingsPage();
    void keepTexts();
    void saveClicked(qv::Link*);
    void discardClicked(qv::Link*) { previousStep(); }

    ImportPellamSettings _settings;
    bool _loaded = false;
    // The texts as typed, kept across a new document (an error page, a refresh).
    std::vector<com::String> _texts;
    std::vector<com::Retained<qv::Edit>> _edits;
};
