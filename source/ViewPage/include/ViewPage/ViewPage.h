// The base of the pages that show one record read-only with what can be done to it (the view
// pages of the other modules, `View<Table>Page`), and of a few pages that only borrow its frame.
// Beside its EntryPage face it carries what every such page shows:
//
// - the record's system facts (created, modified, archived) in the Details menu, copied from the
//   page's own query by `loadHeader` each time the body is written;
// - the "Archived?" tick of the action menu, which archives or restores the row at once, greyed
//   and refused when the user may not edit the page's entry;
// - the print line ("Print {Table}" as "PDF"), listing the user reports of the record;
// - a report chooser for pages that remember one report for later printing;
// - tabs that split a long body, with a "More" pop-up for tabs kept out of the strip, and for
//   those the strip has no room for: the strip keeps to one line of the page's width as it is
//   drawn.
//
// A subclass, in the order the toolkit builds the page (document first, then the side menus):
//
//     ViewAgentPage::ViewAgentPage(Identity* agent) : ViewPage("{Agent}"), _agent(agent) {}
//     void writeBody(SectWriter& section) override
//     {
//         Query query;                                  // derived from ViewPage::ArchivedByQuery
//         query.load(_agent->value());
//         loadHeader(query);
//         FormWriter form(section, false);   ...        // the record's own rows
//         writeTabs(section, form);                     // only a page with tabs
//     }
//     void writeActionMenu(MenuWriter& menu) override
//     {
//         ...                                           // its own links
//         writeArchivedToggle(menu, schema::Entry_agent);
//         writePrintMenu(menu, "Agent", identity);
//     }
//     void dealloc() override { _agent.clear(); ViewPage::dealloc(); }
//
// Because the header is loaded while the body is written, the menus always show the row as that
// build loaded it. Pages of other modules that a view page opens (the report run page) are found
// through PageFactories, so this module depends on none of them.
//
// The page retains its tabs (through the list) and its header query; a tab keeps a plain pointer
// to its page, which outlives it. GUI thread only.
#pragma once

#include <cstdint>

#include "containers/comContains.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "entries/EntryPage.h"
#include "entries/GridLinkRights.h"
#include "recordclasses/References.h"
#include "records/Query.h"
#include "records/SystemValues.h"
#include "toolkit/qvTick.h"

namespace fabrication {
class FormWriter;
class MenuWriter;
class SectWriter;
}  // namespace fabrication
namespace framework {
class ModelOfChoiceItem;
class ModelOfTable;
}  // namespace framework
namespace qv {
class Link;
class Tick;
}  // namespace qv
namespace odbc {
class Transaction;
}  // namespace odbc

class ViewPage;

// One tab of a view page: a caption in the strip (or in the "More" pop-up) and the content it
// writes while it is the current tab. The caption is a literal, not copied.
class ViewPageTab : public com::Object, public com::Contains<ViewPage, ViewPageTab>::Item {
public:
    ViewPageTab(ViewPage& view, const char* caption);

    // The tab's content, after the page's own body.
    virtual void write(fabrication::SectWriter& section, fabrication::FormWriter& form) {}
    // The tab's own action links.
    virtual void writeActionMenu(fabrication::MenuWriter& menu) {}

    ViewPage& view() const { return *_view; }

    // Offered in the "More" pop-up rather than the strip, unless it is the current tab.
    bool inMore = false;
    const char* caption;
    ViewPage* _view;
    // A tab that is not visible is shown nowhere unless it is the current tab.
    bool visible = true;
    // Left out of the strip at its last writing for want of room: offered under "More" instead.
    bool overflowed = false;
};

class ViewPage : public fabrication::EntryPage, public com::Contains<ViewPage, ViewPageTab> {
public:
    using Tabs = com::Contains<ViewPage, ViewPageTab>;

    // The queries a view page reads its row with: the system values bound to the table given,
    // before the page's own columns.
    class ModifiedQuery : public fabrication::Query {
    public:
        explicit ModifiedQuery(framework::ModelOfTable* table);
        ~ModifiedQuery() override;
        fabrication::CreatedValue created;
        fabrication::ModifiedValue modified;
    };
    class ArchivedQuery : public ModifiedQuery {
    public:
        explicit ArchivedQuery(framework::ModelOfTable* table);
        ~ArchivedQuery() override;
        fabrication::ArchivedValue archived;
    };
    // The table must have the createdBy and modifiedBy references to User (assertion
    // "findFieldByName(field, atom::createdBy) && field->asRefer(refer)" and its twin).
    class ModifiedByQuery : public fabrication::Query {
    public:
        explicit ModifiedByQuery(framework::ModelOfTable* table);
        ~ModifiedByQuery() override;
        fabrication::CreatedValue created;
        UserRefer createdBy;
        fabrication::ModifiedValue modified;
        UserRefer modifiedBy;
    };
    class ArchivedByQuery : public ModifiedByQuery {
    public:
        explicit ArchivedByQuery(framework::ModelOfTable* table);
        ~ArchivedByQuery() override;
        fabrication::ArchivedValue archived;
    };

    explicit ViewPage(const com::String& title);
    // Detaches and releases every tab, then does what EntryPage does. A subclass releases its
    // own objects first.
    void dealloc() override;

    // ---- Header: called by writeBody with the query it loaded ------------------------------
    void loadHeader(ModifiedQuery& query);
    void loadHeader(ArchivedQuery& query);
    void loadHeader(ModifiedByQuery& query);
    void loadHeader(ArchivedByQuery& query);
    // Created, modified and archived facts; nothing before a header was loaded. Subclasses
    // that add details call it first.
    void writeDetailsMenu(fabrication::MenuWriter& writer) override;
    // The "Archived?" tick, when an archivable header was loaded. It is greyed when the user's
    // edit right on the entry denies it (an unknown entry, null, denies too), and a tick that
    // reaches the page anyway changes nothing.
    void writeArchivedToggle(fabrication::MenuWriter& writer, framework::ModelOfChoiceItem* entry);
    // The edit right that governs the tick now: 0 allows, anything else denies.
    int archiveRights() const;
    // The rights whose edit flag governs the tick, saying where it was read so that a refused
    // tick names the right: the entry's (an unknown entry, null, denies with no right to name).
    // A page whose rights are not an entry's (a lookup following an event type) answers its own.
    virtual fabrication::GridLinkRights archiveLinkRights() const;
    // Inside the tick's transaction: before the row is read, and once it is saved (where a
    // guarded table asks its guard, whose failure rolls the change back).
    virtual void archiveBegun(odbc::Transaction& transaction) {}
    virtual void archiveSaved(odbc::Transaction& transaction) {}

    // ---- Print menu -------------------------------------------------------------------------
    // "Print {%s}" as "PDF"; both greyed without an identity. The kind is a choice item (the
    // viewed event's type) or null.
    void writePrintMenu(fabrication::MenuWriter& writer, const char* contextName, std::int32_t identity);
    void writePrintMenu(fabrication::MenuWriter& writer, const char* contextName, framework::ModelOfChoiceItem* kind,
                        std::int32_t identity);

    // ---- Report chooser ---------------------------------------------------------------------
    void setReportType(const com::String& type) { reportType = type; }
    // The label as a link, or the label, a space and the chosen report's name as the link.
    void writeReportChooser(fabrication::SectWriter& writer, const com::String& label);
    // The report whose current version is the one given, asking for the report type and not
    // archived; false, changing nothing, when there is none.
    bool chooseReport(std::int32_t version);
    // The user's right to run the chosen report, as a link that runs it is written by.
    fabrication::Right chosenReportRight() const;
    // After the user picked a report and chooseReport took it; the base does nothing.
    virtual void reportChosen() {}

    // ---- Tabs -------------------------------------------------------------------------------
    // Appends and retains the tab; it becomes current when there is none yet or when select is
    // set (assertions "child!=0", "item->_parent==0").
    void addTab(ViewPageTab* tab, bool select);
    // Assertions "tab" and "this==&tab->_view".
    void selectTab(ViewPageTab* tab);
    // The strip and the current tab's content, at the end of writeBody. The strip keeps to one
    // line: where the page's width holds fewer tabs than it would list, the last ones but the
    // current go under "More".
    void writeTabs(fabrication::SectWriter& section, fabrication::FormWriter& form);
    void writeTabActionMenu(fabrication::MenuWriter& writer);
    ViewPageTab* currentTab() const { return _currentTab; }

    // ---- Event handlers ---------------------------------------------------------------------
    void printClicked(qv::Link* sender);
    void pdfClicked(qv::Link* sender);
    void reportChooserClicked(qv::Link* sender);
    void tabClicked(qv::Link* sender);
    void moreTabsClicked(qv::Link* sender);
    void archivedTicked(qv::Tick* tick);
    void printReportChosen(int version, com::Object* object);
    void pdfReportChosen(int version, com::Object* object);
    void reportItemChosen(int version, com::Object* object);
    void tabChosen(int value, com::Object* object);
    // A creator or modifier in the Details menu: the user's view page.
    void userClicked(qv::Link* sender);

    // ---- State ------------------------------------------------------------------------------
    bool archiveLoaded = false;
    std::int32_t identity = 0;
    // Null: the page offers no archive toggle.
    framework::ModelOfTable* table = nullptr;
    qv::TickValue archivedTick;
    // The facts the Details menu shows; never run as a query.
    ArchivedByQuery header;
    bool headerLoaded = false;
    std::int32_t reportIdentity = 0;
    std::int32_t reportVersion = 0;
    com::String reportName;
    // The ReportAsk type a report must ask for to be offered; empty without a chooser.
    com::String reportType;

private:
    void listReports(qv::Link* sender, bool pdf);
    void runReport(int version, com::Object* object, bool pdf);
    void copyModified(ModifiedQuery& query);
    void copyModifiedBy(ModifiedByQuery& query);
    void copyArchived(fabrication::ArchivedValue& archived, fabrication::Query& query);

    ViewPageTab* _currentTab = nullptr;
    framework::ModelOfChoiceItem* _archiveEntry = nullptr;
    bool _restoringTick = false;
};
