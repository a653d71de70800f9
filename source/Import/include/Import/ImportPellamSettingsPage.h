// The page "Pellam Moodle Import Settings": the e-learning import's hosts, user names, database,
// storage bucket and key id, the gateway's answer file and the installation's lists (the staff
// accounts that are also students, the trainer accounts passed by, the placeholder student) as
// edits; each password and key in a masked edit that starts empty, shown only as set or not set,
// and replaced only when one is typed. "Save Changes" stores the settings with every secret sealed
// (refused without the edit right on users, asked again at the click); "Discard Changes" leaves
// them. The lists are typed with their names separated by ";". GUI thread only.
#pragma once

#include <vector>

#include "Import/ImportPellamSettings.h"
#include "core/comObject.h"
#include "toolkit/qvPage.h"

namespace qv {
class Edit;
class Link;
}  // namespace qv

class ImportPellamSettingsPage : public qv::Page {
public:
    // One edit of the page: the settings' member, its label, and whether it holds a secret, a list
    // of names or a text.
    enum class Kind { Text, Secret, Names };
    struct Field {
        const char* member;
        const char* label;
        Kind kind;
    };
    static const std::vector<Field>& fields();
    static constexpr int FieldLength = 255;

    // Autoreleased.
    static ImportPellamSettingsPage* create();
    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;

    // The edit of a member, null when the page shows none.
    qv::Edit* editOf(const char* member) const;
    // Stores what the edits hold: false (nothing stored) without the edit right on users.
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
