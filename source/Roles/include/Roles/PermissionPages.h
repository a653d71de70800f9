// The permission rules of the roles, kept on four pages: entry, event, feature and report rules.
// A family has a rule table, whose rules name an item (an entry kind, an event type, a feature or
// a report), a role and a value for each right, and a default table, whose rules name a role and
// values and apply to every item of the family. The rules of one item, of all roles together, form
// one numbered group, and so do a family's default rules; the sign-in applies them in that order
// (the last rule of the user's roles that allows or denies a right decides it), so a change
// applies from the next sign-in.
//
// The four families differ only by their tables, where their items come from and their rights:
// one page, grid, row class and four lightboxes are written here over a family's description and
// named for each family below. A page shows the rules of every role, a placeholder row for each
// item (and for the defaults) without a rule, and adds, edits, moves and deletes rules through
// lightboxes and the role selection page.
//
// Changing the rules is how a user would raise their own rights: the push functions and the grid's
// five actions need the signed-in user's edit right on roles and refuse with e::AccessDenied,
// writing nothing, and the links are greyed without it. Every save, delete and move runs in a
// transaction of its own under the administrator guard (AdministratorGuard), so that no change
// leaves nobody able to manage users and roles; a refused move keeps both numbers.
//
// Pages and lightboxes are counted objects made autoreleased by their create functions; a page
// rebuilds its rows from the database every time its grid is written and keeps none between
// builds. GUI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryLightbox.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"
#include "recordclasses/Records.h"
#include "values/varVariable.h"

class AdministratorGuard;

namespace framework {
class ModelOfChoice;
class ModelOfChoiceItem;
class ModelOfTable;
}  // namespace framework
namespace qv {
class Lightbox;
class Link;
}  // namespace qv

namespace permissionpages {

// What a family's pages are told apart by: its texts and tables. The right columns are given in
// the order the grid writes them.
struct Family {
    const char* pageName;
    const char* title;
    const char* itemHeading;
    const char* ruleTable;
    const char* defaultTable;
    // The rule table's item column.
    const char* itemColumn;
    std::vector<const char*> rights;
};

// The item a new rule is for: a choice item, or a report's identity; none for a default rule.
struct RuleItem {
    framework::ModelOfChoiceItem* choice = nullptr;
    std::int32_t report = 0;

    bool isDefault() const { return choice == nullptr && report == 0; }
};

// One row of a page: a rule, or a placeholder (identity 0) of an item, or of the defaults, that has
// no rule yet. A group is the default rows or the rows of one item.
template <int Rights>
class Permission : public com::Object {
public:
    // The rule's values in the grid's order, none in a placeholder.
    std::array<framework::ModelOfChoiceItem*, Rights> rights{};
    bool first = false;
    std::int32_t identity = 0;
    bool last = false;
    com::String roleName;
    std::int32_t sequence = 0;
    // The rule's item: none in a default row.
    RuleItem item;
    // The report's name, on the report page.
    com::String itemName;
};

// The manage page of a family, with its grid.
template <class Traits>
class ManagePermissionsPage : public fabrication::EntryPage {
public:
    using Permission = permissionpages::Permission<Traits::Rights>;

    class Grid : public fabrication::GridEntry {
    public:
        explicit Grid(ManagePermissionsPage& page);

        // What the link "Edit {Permission}" does; a refusal shows in an attention panel.
        void activate() override;
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        // The rows read anew, then written.
        void writeGrid(fabrication::GridWriter& writer) override;

        // The five actions, each on the selected row and refused with e::AccessDenied without the
        // edit right on roles; without a row (or, but for add, a rule) they do nothing.
        // Add starts the role selection page; the row's group gets the rule once a role is chosen.
        void addRule();
        void editRule();
        void moveUp() { move(true); }
        void moveDown() { move(false); }
        void deleteRule();
        // The item edit lightbox of a new rule of the row's group and the role, or the default one.
        void roleChosen(Permission& row, std::int32_t role);

        // The selected row, or none.
        Permission* selectedRow() const;
        // The rows of the last build, in the grid's order.
        const std::vector<com::Retained<Permission>>& rows() const { return _rows; }
        // The lightbox the last action showed, until it closes.
        qv::Lightbox* shownBox() const { return _box; }

    private:
        void readRows();
        void readReportRows();
        void move(bool up);
        void showBox(qv::Lightbox* box, bool selectSaved);
        void boxClosed(qv::Lightbox* box, com::Object* answer, bool& accepted);
        void roleReturned(qv::Page* page, com::Object* answer, bool& accepted);
        void addClicked(qv::Link*) { addRule(); }
        void editClicked(qv::Link*) { editRule(); }
        void moveUpClicked(qv::Link*) { moveUp(); }
        void moveDownClicked(qv::Link*) { moveDown(); }
        void deleteClicked(qv::Link*) { deleteRule(); }

        ManagePermissionsPage& _page;
        std::vector<com::Retained<Permission>> _rows;
        // The row an add was started from, while the role is chosen.
        com::Retained<Permission> _adding;
        // The identity a new rule's lightbox hands back, and whether the grid selects it.
        com::Retained<var::Identity> _saved;
        bool _selectSaved = false;
        com::Retained<qv::Lightbox> _box;
    };

    // Autoreleased.
    static ManagePermissionsPage* create();

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    com::String className() const override { return com::String(Traits::family().pageName); }

    Grid& grid() { return _grid; }

private:
    ManagePermissionsPage();

    Grid _grid;
};

// The edit lightbox of a rule (with its item) or of a default rule: item and role as text, a
// choice entry a right. A new rule carries its item and role; its rights start blank.
template <class Traits, bool WithItem>
class EditPermissionLightbox : public fabrication::EditLightbox {
public:
    using Rule = std::conditional_t<WithItem, typename Traits::Rule, typename Traits::Default>;

    // A new rule (the identity holder empty, filled once saved) or the rule of the identity.
    static EditPermissionLightbox* create(var::Identity* identity, const RuleItem& item, std::int32_t role);
    static EditPermissionLightbox* create(var::Identity* identity) { return create(identity, RuleItem(), 0); }

    ~EditPermissionLightbox() override;
    void dealloc() override;
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The edit right on roles, then the guard opened; asked again after the rule is written.
    void beforeSave(odbc::Transaction& transaction) override;
    void afterSaveInTransaction(odbc::Transaction& transaction) override;

    Rule& rule() { return _rule; }
    // The entry of a right, in the grid's order.
    fabrication::ChoiceEntry& rightEntry(int index) { return *_rights.at(index); }

private:
    EditPermissionLightbox(var::Identity* identity, const RuleItem& item, std::int32_t role);

    Rule _rule;
    std::array<std::unique_ptr<fabrication::ChoiceEntry>, Traits::Rights> _rights;
    RuleItem _item;
    std::int32_t _role;
    std::unique_ptr<AdministratorGuard> _guard;
};

// The delete lightbox of a rule or of a default rule: the question with item and role.
template <class Traits, bool WithItem>
class DeletePermissionLightbox : public fabrication::DeleteLightbox {
public:
    using Rule = std::conditional_t<WithItem, typename Traits::Rule, typename Traits::Default>;

    static DeletePermissionLightbox* create(var::Identity* identity);

    ~DeletePermissionLightbox() override;
    void dealloc() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void beforeDelete(odbc::Transaction& transaction) override;
    void afterDeleteInTransaction(odbc::Transaction& transaction) override;

    Rule& rule() { return _rule; }

private:
    explicit DeletePermissionLightbox(var::Identity* identity);

    Rule _rule;
    std::unique_ptr<AdministratorGuard> _guard;
};

// ---- The four families ---------------------------------------------------------------------------

struct EntryTraits {
    using Rule = EntryPermissionAlter;
    using Default = DefaultEntryPermissionAlter;
    static constexpr int Rights = 4;
    static constexpr bool Reports = false;
    static const Family& family();
    static framework::ModelOfChoice* items();
    template <class R>
    static std::array<fabrication::ChoiceValue*, Rights> rights(R& rule)
    {
        return {&rule.add, &rule.edit, &rule.drop, &rule.view};
    }
    static fabrication::ChoiceValue& item(Rule& rule) { return rule.entry; }
};

struct EventTraits {
    using Rule = EventPermissionAlter;
    using Default = DefaultEventPermissionAlter;
    static constexpr int Rights = 4;
    static constexpr bool Reports = false;
    static const Family& family();
    static framework::ModelOfChoice* items();
    template <class R>
    static std::array<fabrication::ChoiceValue*, Rights> rights(R& rule)
    {
        return {&rule.add, &rule.edit, &rule.drop, &rule.view};
    }
    static fabrication::ChoiceValue& item(Rule& rule) { return rule.event; }
};

struct FeatureTraits {
    using Rule = FeaturePermissionAlter;
    using Default = DefaultFeaturePermissionAlter;
    static constexpr int Rights = 1;
    static constexpr bool Reports = false;
    static const Family& family();
    static framework::ModelOfChoice* items();
    template <class R>
    static std::array<fabrication::ChoiceValue*, Rights> rights(R& rule)
    {
        return {&rule.execute};
    }
    static fabrication::ChoiceValue& item(Rule& rule) { return rule.feature; }
};

struct ReportTraits {
    using Rule = ReportPermissionAlter;
    using Default = DefaultReportPermissionAlter;
    static constexpr int Rights = 1;
    static constexpr bool Reports = true;
    static const Family& family();
    static framework::ModelOfChoice* items() { return nullptr; }
    template <class R>
    static std::array<fabrication::ChoiceValue*, Rights> rights(R& rule)
    {
        return {&rule.execute};
    }
    static ReportRefer& item(Rule& rule) { return rule.report; }
};

}  // namespace permissionpages

using ManageEntryPermissionsPage = permissionpages::ManagePermissionsPage<permissionpages::EntryTraits>;
using EditEntryPermissionLightbox = permissionpages::EditPermissionLightbox<permissionpages::EntryTraits, true>;
using EditDefaultEntryPermissionLightbox = permissionpages::EditPermissionLightbox<permissionpages::EntryTraits, false>;
using DeleteEntryPermissionLightbox = permissionpages::DeletePermissionLightbox<permissionpages::EntryTraits, true>;
using DeleteDefaultEntryPermissionLightbox =
    permissionpages::DeletePermissionLightbox<permissionpages::EntryTraits, false>;

using ManageEventPermissionsPage = permissionpages::ManagePermissionsPage<permissionpages::EventTraits>;
using EditEventPermissionLightbox = permissionpages::EditPermissionLightbox<permissionpages::EventTraits, true>;
using EditDefaultEventPermissionLightbox = permissionpages::EditPermissionLightbox<permissionpages::EventTraits, false>;
using DeleteEventPermissionLightbox = permissionpages::DeletePermissionLightbox<permissionpages::EventTraits, true>;
using DeleteDefaultEventPermissionLightbox =
    permissionpages::DeletePermissionLightbox<permissionpages::EventTraits, false>;

using ManageFeaturePermissionsPage = permissionpages::ManagePermissionsPage<permissionpages::FeatureTraits>;
using EditFeaturePermissionLightbox = permissionpages::EditPermissionLightbox<permissionpages::FeatureTraits, true>;
using EditDefaultFeaturePermissionLightbox =
    permissionpages::EditPermissionLightbox<permissionpages::FeatureTraits, false>;
using DeleteFeaturePermissionLightbox = permissionpages::DeletePermissionLightbox<permissionpages::FeatureTraits, true>;
using DeleteDefaultFeaturePermissionLightbox =
    permissionpages::DeletePermissionLightbox<permissionpages::FeatureTraits, false>;

using ManageReportPermissionsPage = permissionpages::ManagePermissionsPage<permissionpages::ReportTraits>;
using EditReportPermissionLightbox = permissionpages::EditPermissionLightbox<permissionpages::ReportTraits, true>;
using EditDefaultReportPermissionLightbox =
    permissionpages::EditPermissionLightbox<permissionpages::ReportTraits, false>;
using DeleteReportPermissionLightbox = permissionpages::DeletePermissionLightbox<permissionpages::ReportTraits, true>;
using DeleteDefaultReportPermissionLightbox =
    permissionpages::DeletePermissionLightbox<permissionpages::ReportTraits, false>;

// Each pushes its family's manage page as a child step of the page; e::AccessDenied without the
// signed-in user's edit right on roles.
void pushEntryPermissionsPage(qv::Page& page);
void pushEventPermissionsPage(qv::Page& page);
void pushFeaturePermissionsPage(qv::Page& page);
void pushReportPermissionsPage(qv::Page& page);
